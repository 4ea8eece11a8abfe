#pragma once
// The layer between the print component and its layout forms: the shared steps that carry the report settings
// into a report (printer, copies, dialogs, margins, PDF file, logo), and the base form of the DANFE layouts with
// its three operations (print or preview, PDF file, PDF into a stream). A layout derives from TfrlDANFeRL and
// lays its bands out and fills them when its report is prepared; each operation makes one form per note, drives
// it and frees it, also when an error occurs.

#include "Relatorio.h"
#include "dfe/DFeReport.h"
#include "nfe/model/NFe.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class QIODevice;

namespace tavoren::nfe {

class TVUVuNFeDANFeRL;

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
    static QString Autor();
};

// Base form of the DANFE layouts.
class TfrlDANFeRL {
public:
    TfrlDANFeRL();
    virtual ~TfrlDANFeRL() = default;
    TfrlDANFeRL(const TfrlDANFeRL&) = delete;
    TfrlDANFeRL& operator=(const TfrlDANFeRL&) = delete;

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
    // The note's item at a zero-based index, none outside the list.
    const TDetCollectionItem* Item(int indice) const;

    QHash<QString, rl::TControle*> m_controles;

private:
    // The form made and given its note, ready to prepare.
    static std::unique_ptr<TfrlDANFeRL> Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TNFe& nota,
                                              int diferencaPDF);
    void DefinirInformacoes();
};

} // namespace tavoren::nfe
