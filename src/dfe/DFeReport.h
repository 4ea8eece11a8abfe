#pragma once
// What every printed auxiliary document of the fiscal-document family shares (the NF-e DANFE and its event and
// disablement prints, the transport document's print): printer, copies, preview and dialog switches, page margins
// in millimetres, the PDF folder and file name, the footer texts, the logo, and the decimal places of quantities,
// unit values and rates with the Brazilian number formatting the layouts print. It prints nothing itself: the
// report layer reads these settings at each print.

#include <QObject>
#include <QString>

#include <cstdint>

namespace tavoren::dfe {

enum TDetFormato : std::uint8_t { tdetInteger, tdetMascara };

// Decimal places of the item lines: by counts (tdetInteger) or by format masks (tdetMascara).
class TCasasDecimais {
public:
    TDetFormato Formato = tdetInteger;
    QString MaskqCom = QStringLiteral(",0.00");
    QString MaskvUnCom = QStringLiteral(",0.00");
    QString MaskAliquota = QStringLiteral(",0.00");

    int qCom() const { return m_qCom; }
    void setqCom(int v); // 0..4
    int vUnCom() const { return m_vUnCom; }
    void setvUnCom(int v); // 0..10
    int Aliquota() const { return m_aliquota; }
    void setAliquota(int v); // 0..4

private:
    int m_qCom = 2;
    int m_vUnCom = 2;
    int m_aliquota = 2;
};

// Box and scaling of an expanded logo, in the layout's pixels; all zero keeps the layout's box.
struct TExpandeLogoMarcaConfig {
    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    bool Dimensionar = false; // scaled keeping its proportions
    bool Esticar = true;      // stretched to the box
};

// ",0.00" for 2 decimals ("1.234,50"), "0" below 1.
QString MascaraCasasDecimais(int casas);
// The value by a format mask in the Brazilian form (',' decimals, '.' thousands) whatever the machine's locale;
// an empty mask is ",0.00".
QString FormatarNumeroBR(double valor, const QString& mascara = {});

class TVUVuDFeReport : public QObject {
    Q_OBJECT
public:
    explicit TVUVuDFeReport(QObject* parent = nullptr);

    QString Impressora; // empty keeps the current printer
    bool MostraPreview = true;
    bool MostraSetup = false; // the printer dialog, only without preview
    bool MostraStatus = true;
    bool UsaSeparadorPathPDF = false;
    QString Logo; // a file name, or the picture's data itself
    QString Sistema;
    QString Usuario;
    QString Site;
    QString Email;
    double MargemInferior = 8;
    double MargemSuperior = 8;
    double MargemEsquerda = 6;
    double MargemDireita = 5.1;
    bool ExpandeLogoMarca = false;
    TExpandeLogoMarcaConfig ExpandeLogoMarcaConfig;
    TCasasDecimais CasasDecimais;
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    // Pre-printed continuous form (published by the DANFE base).
    bool FormularioContinuo = false;
    // The document a multi-document export is naming now, for ComplementarPathPDF.
    int IndiceDocumentoAtual = 0;

    int NumCopias() const { return m_numCopias; }
    void setNumCopias(int v); // a negative value is ignored

    // A name with a folder puts the folder into the PDF folder; ".pdf" is added to a name without extension; an
    // empty name keeps the stored one.
    QString NomeDocumento() const { return m_nomeDocumento; }
    void setNomeDocumento(const QString& v);

    // The PDF folder, ending in '/': the stored one, or the program's folder + "pdf/"; with UsaSeparadorPathPDF
    // the current document's sub-folder (ComplementarPathPDF) is added. Assigning a file path stores its folder and
    // makes its name the NomeDocumento.
    QString PathPDF();
    void setPathPDF(const QString& v);

    // The files of the last PDF export, one per line ("\r\n" between them).
    QString ArquivoPDF() const { return m_arquivoPDF; }

    virtual QString ComplementarPathPDF(const QString& pasta);
    // Decimals (by CasasDecimais) when the value has a fractional part or `forcarDecimais`; otherwise the plain
    // number (5, -1,5).
    virtual QString FormatarQuantidade(double valor, bool forcarDecimais = true);
    virtual QString FormatarValorUnitario(double valor);
    virtual QString FormatarAliquota(double valor);

protected:
    QString m_arquivoPDF;

private:
    int m_numCopias = 1;
    QString m_nomeDocumento;
    QString m_pathPDF;
};

} // namespace tavoren::dfe
