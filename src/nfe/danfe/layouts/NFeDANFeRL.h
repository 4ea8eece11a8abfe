#pragma once
// The DANFE print component the program's NF-e data modules link to their NF-e component. It chooses the layout
// by TipoDANFE (landscape, simplified, portrait for every other value), hands it the notes through the report
// layer, names the PDF files and records them in ArquivoPDF. Without a note it prints every document of the
// linked component's list. It also prints the linked component's events (each with its note when the list holds
// it) and its disablement, with their own layouts.

#include "DFeReportFortes.h"
#include "nfe/danfe/NFeDANFEClass.h"

namespace tavoren::nfe {

enum TNomeFonte : std::uint8_t { nfTimesNewRoman, nfCourierNew, nfArial };

// Font settings of the portrait and landscape layouts (the simplified layout keeps its own).
struct TFonte {
    TNomeFonte Nome = nfTimesNewRoman;
    bool Negrito = false; // value fields in bold
    int TamanhoFonteRazaoSocial = 8;
    int TamanhoFonteEndereco = 0; // 0 or less: the layout's own size
    int TamanhoFonteInformacoesComplementares = 8;
    int TamanhoFonteDemaisCampos = 8;

    QString NomeFace() const;
};

class TVUVuNFeDANFeRL : public TVUVuNFeDANFEClass {
    Q_OBJECT
public:
    explicit TVUVuNFeDANFeRL(QObject* parent = nullptr);

    QString MarcadAgua; // a picture file printed behind the items
    int LarguraCodProd = 54;
    TFonte Fonte;
    int AltLinhaComun = 30;
    int EspacoEntreProdutos = 7;
    bool AlternaCoresProdutos = false;
    bool LogoemCima = false;
    bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;

    // Landscape only: always false while TipoDANFE is tiRetrato.
    bool ExibeEAN() const { return m_exibeEAN; }
    void setExibeEAN(bool v);
    void setTipoDANFE(TdfeTipoImpressao v) override;

    using TVUVuDFeDANFeReport::ImprimirDANFEPDF;
    void ImprimirDANFE(TNFe* nfe = nullptr) override;
    // One file per note; ArquivoPDF lists them. With NomeDocumento and several notes each file carries its note's
    // key after the name, so none overwrites another.
    void ImprimirDANFEPDF(TNFe* nfe = nullptr) override;
    // The PDF of the note, or of every note of the list, into the stream (emptied first when it can be).
    void ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe = nullptr) override;

    // Each event of the linked component, in its own job: without a note each with the first note of the list
    // whose key is the event's (or none), with a note every event with that note. No component, or no event,
    // raises EVUVuNFeException.
    void ImprimirEVENTO(TNFe* nfe = nullptr) override;
    // One file per event (PathPDF + the digits of its Id + "-procEventoNFe.pdf", or NomeDocumento), listed in
    // ArquivoPDF.
    void ImprimirEVENTOPDF(TNFe* nfe = nullptr) override;
    // Into the stream (emptied first when it can be): without a note every event with its note, as one PDF; with
    // a note the first event of that note's key, and when no event is of that key nothing is written and
    // EVUVuNFeException says so.
    void ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe = nullptr) override;
    // The linked component's disablement (InutNFe, with the answer its RetInutNFe holds).
    void ImprimirINUTILIZACAO(TNFe* nfe = nullptr) override;
    // PathPDF + the digits of its Id + "-procInutNFe.pdf", or NomeDocumento; ArquivoPDF names it.
    void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe = nullptr) override;

    // The layout form TipoDANFE chooses.
    TfrlDANFeRL::TFabrica Fabrica() const;
    // The PDF file of a note: PathPDF + the key's digits + "-nfe.pdf", or NomeDocumento.
    QString NomeArquivoPDF(const TNFe& nfe, bool variasNotas);
    // The digits an event's and a disablement's files are named by: their Id's, or, before they were written, the
    // Id their fields make.
    static QString DigitosEvento(const TInfEvento& evento);
    static QString DigitosInutilizacao(const TinutNFe& inutilizacao);

private:
    QList<TNFe*> Notas(TNFe* nfe) const;
    TComponenteNFeDANFe& Componente() const;
    // The events of the linked component, each with its note (pairing as ImprimirEVENTO says).
    QList<TfrlDANFeEventoRL::TEventoComNota> EventosComNotas(TNFe* nfe) const;
    // PathPDF (or NomeDocumento's folder) + `digitos` + `sufixo`, or NomeDocumento; with `varios` the digits go
    // between NomeDocumento's name and its extension, so no file overwrites another.
    QString NomeArquivo(const QString& digitos, const QString& sufixo, bool varios);

    bool m_exibeEAN = false;
};

} // namespace tavoren::nfe
