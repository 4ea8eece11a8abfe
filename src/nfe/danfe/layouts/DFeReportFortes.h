#pragma once
// The layer between the print component and its layout forms: the shared steps that carry the report settings
// into a report (printer, copies, dialogs, margins, PDF file, logo), and the base forms of the layouts, one per kind
// of print (the DANFE, an event, a disablement), each with its three operations (print or preview, PDF file, PDF
// into a stream). A layout derives from a base form and lays its bands out and fills them when its report is
// prepared; each operation makes one form per document, drives it and frees it, also when an error occurs.

#include "Relatorio.h"
#include "dfe/DFeReport.h"
#include "nfe/model/NFe.h"
#include "nfe/ws/EventoNFe.h"
#include "nfe/ws/NFeInutilizacao.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class QIODevice;

namespace tavoren::nfe {

class TVUVuNFeDANFeRL;

// The alignments the layouts place their texts with.
inline constexpr rl::TAlinhamento Esq = rl::TAlinhamento::Esquerda;
inline constexpr rl::TAlinhamento Cen = rl::TAlinhamento::Centro;
inline constexpr rl::TAlinhamento Dir = rl::TAlinhamento::Direita;

// The shared steps (a class without instances).
class TDFeReportFortes {
public:
    // Progress window and printer dialog flags; with copies above 0 the printer named by Impressora (compared
    // without case, each name up to its first '|'), one-sided printing and the copies.
    static void AplicarImpressao(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente);
    static void AplicarMargens(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente);
    // The file name checked (EVUVuException "Erro ao gerar PDF. Arquivo não informado"), placed in the program's
    // folder when it names none, its folder created ("Erro ao gerar PDF. Diretório: <folder> não pode ser
    // criado"); the filter takes the name and the progress flag.
    static void PrepararArquivoPDF(rl::TFiltroPDF& filtro, const dfe::TVUVuDFeReport& componente,
                                   const QString& arquivo);
    // A file's picture, or the text itself read as picture data; false (and an empty image) when neither is one.
    static bool CarregarImagemLogo(rl::TImagem& imagem, const QString& logo);
    static void AplicarLogoExpandido(rl::TImagem& imagem, const dfe::TExpandeLogoMarcaConfig& config);
    // With AlterarEscalaPadrao, the report scaled by NovaEscala over the screen's pixels per inch.
    static void AplicarEscala(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente);
    // Writes a PDF file whole or not at all.
    static void GravarPDF(const QByteArray& pdf, const QString& arquivo);
    // Writes a PDF into a stream ("Erro ao gerar PDF. O PDF não pôde ser gravado no stream").
    static void GravarPDF(const QByteArray& pdf, QIODevice& stream);
    // The prepared reports to the preview (titled `titulo`) with MostraPreview, else as one job to the current
    // printer, after the printer dialog when the leading report shows it.
    static void ImprimirOuVisualizar(const std::vector<const rl::TDocumentoPreparado*>& documentos,
                                     const rl::TInfoPDF& info, const QString& titulo, const rl::TRelatorio& lider,
                                     const dfe::TVUVuDFeReport& componente);
    // A note's PDF information: title `documento` + " - Nota fiscal nº " + `numero`; keywords "Número:", the
    // number, the emission date, the recipient's name and CNPJ and, `comValor`, the total.
    static void InformacoesNota(rl::TInfoPDF& info, const QString& documento, const TNFe& nota, const QString& numero,
                                bool comValor);
    static QString Autor();
};

// What a layout form is made of: its controls by name, and the routines that make them.
class TFormularioRL {
public:
    TFormularioRL() = default;
    virtual ~TFormularioRL() = default;
    TFormularioRL(const TFormularioRL&) = delete;
    TFormularioRL& operator=(const TFormularioRL&) = delete;

protected:
    // The layout's controls by name, as they were made.
    template <typename T = rl::TControle>
    T* C(const QString& nome) const
    {
        return dynamic_cast<T*>(m_controles.value(nome));
    }
    void Texto(const QString& nome, const QString& texto) const;
    void Mostrar(const QString& nome, bool visivel) const;
    void Registrar(rl::TControle* c) { m_controles.insert(c->nome, c); }

    rl::TRotulo* Rotulo(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto, int tamanho,
                        bool negrito = false, rl::TAlinhamento alinhamento = rl::TAlinhamento::Esquerda,
                        int tag = 0);
    rl::TMemo* Memo(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto, int tamanho,
                    bool negrito = false, rl::TAlinhamento alinhamento = rl::TAlinhamento::Esquerda, int tag = 0);
    rl::TLinha* Linha(rl::TBanda* b, const QString& nome, const QRectF& r, double espessura = 1);
    rl::TRetangulo* Quadro(rl::TBanda* b, const QString& nome, const QRectF& r, double espessura = 1);
    // The font of a label or memo, none for other controls.
    static rl::TFonteTexto* Fonte(rl::TControle* c);

    QHash<QString, rl::TControle*> m_controles;
};

// Base form of the DANFE layouts.
class TfrlDANFeRL : public TFormularioRL {
public:
    TfrlDANFeRL();

    rl::TRelatorio RLNFe;
    rl::TFiltroPDF RLPDFFilter1;
    TNFe* fpNFe = nullptr;
    TVUVuNFeDANFeRL* fpDANFe = nullptr;
    QColor fpCorDestaqueProdutos{0xE5, 0xE5, 0xE5};
    int fpAuxDiferencaPDF = 0; // 10 while rendering to PDF: marked labels are narrowed by it

    using TFabrica = std::function<std::unique_ptr<TfrlDANFeRL>()>;
    // All notes as one job (preview or printer), each note numbering its own pages.
    static void ImprimirNotas(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, const QList<TNFe*>& notas);
    static void SalvarPDFNota(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TNFe& nota, const QString& arquivo);
    // The notes as one PDF written into the stream, each note numbering its own pages.
    static void SalvarPDFNota(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, const QList<TNFe*>& notas,
                              QIODevice& stream);

protected:
    // Lays the bands out and fills them: the report's before-print event (RLNFeBeforePrint).
    virtual void RLNFeBeforePrint(bool& imprimir) = 0;

    // The note's item at a zero-based index, none outside the list.
    const TDetCollectionItem* Item(int indice) const;

private:
    // The form made and given its note, ready to prepare.
    static std::unique_ptr<TfrlDANFeRL> Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TNFe& nota,
                                              int diferencaPDF);
    void DefinirInformacoes();
};

// Base form of the event layout: one event, with its note when there is one.
class TfrlDANFeEventoRL : public TFormularioRL {
public:
    TfrlDANFeEventoRL();

    rl::TRelatorio RLEvento;
    rl::TFiltroPDF RLPDFFilter1;
    TNFe* fpNFe = nullptr;
    TVUVuNFeDANFeRL* fpDANFe = nullptr;
    TInfEventoCollectionItem* fpEvento = nullptr;

    struct TEventoComNota {
        TInfEventoCollectionItem* evento;
        TNFe* nota; // none: the event prints without its note
    };
    using TFabrica = std::function<std::unique_ptr<TfrlDANFeEventoRL>()>;
    static void ImprimirEvento(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                               TNFe* nota);
    static void SalvarPDFEvento(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                                TNFe* nota, const QString& arquivo);
    // The events as one PDF written into the stream, each numbering its own pages.
    static void SalvarPDFEvento(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, const QList<TEventoComNota>& eventos,
                                QIODevice& stream);

protected:
    virtual void RLEventoBeforePrint(bool& imprimir) = 0;

private:
    static std::unique_ptr<TfrlDANFeEventoRL> Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                                    TInfEventoCollectionItem& evento, TNFe* nota);
};

// Base form of the disablement layout: the NF-e component's disablement with the answer it holds.
class TfrmNFeDAInutRL : public TFormularioRL {
public:
    TfrmNFeDAInutRL();

    rl::TRelatorio RLNFeInut;
    rl::TFiltroPDF RLPDFFilter1;
    TinutNFe* fpInutNFe = nullptr;
    TNFe* fpNFe = nullptr;
    TVUVuNFeDANFeRL* fpDANFe = nullptr;

    using TFabrica = std::function<std::unique_ptr<TfrmNFeDAInutRL>()>;
    static void ImprimirInutilizacao(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TinutNFe& inutilizacao,
                                     TNFe* nota);
    static void SalvarPDFInutilizacao(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TinutNFe& inutilizacao,
                                      TNFe* nota, const QString& arquivo);
    static void SalvarPDFInutilizacao(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TinutNFe& inutilizacao,
                                      TNFe* nota, QIODevice& stream);

protected:
    virtual void RLNFeInutBeforePrint(bool& imprimir) = 0;

private:
    static std::unique_ptr<TfrmNFeDAInutRL> Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                                  TinutNFe& inutilizacao, TNFe* nota, bool paraPDF);
    bool m_paraPDF = false; // rectangles drawn one unit wide
};

} // namespace tavoren::nfe
