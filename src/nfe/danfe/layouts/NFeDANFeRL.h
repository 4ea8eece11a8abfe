#pragma once
// The DANFE print component the program's NF-e data modules link to their NF-e component. It chooses the layout
// by TipoDANFE (landscape, simplified, portrait for every other value), hands it the notes through the report
// layer, names the PDF files and records them in ArquivoPDF. Without a note it prints every document of the
// linked component's list.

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

    // The layout form TipoDANFE chooses.
    TfrlDANFeRL::TFabrica Fabrica() const;
    // The PDF file of a note: PathPDF + the key's digits + "-nfe.pdf", or NomeDocumento.
    QString NomeArquivoPDF(const TNFe& nfe, bool variasNotas);

private:
    QList<TNFe*> Notas(TNFe* nfe) const;

    bool m_exibeEAN = false;
};

} // namespace tavoren::nfe
