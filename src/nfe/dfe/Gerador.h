#pragma once
// TGerador writes the XML text of a fiscal document one group and one field at a time, checking every field
// against its kind, size and occurrence. It never raises for bad data: each failed check becomes one line of
// ListaDeAlertas, and the writer decides what the alerts mean. Beside the XML it can fill the document's text
// form from a layout of record lines (LayoutArquivoTXT).

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tavoren::dfe {

// Field kinds, shared by the generator and the tag reader. fcDec7 is written with 7 places and fcDataDMA as
// ddmmyyyy, the forms the reader takes them in.
enum TdfeFormatoCampo : quint8 {
    fcTexto, fcInteiro, fcData, fcDataHora, fcDigitos, fcDec2, fcDec3, fcDec4, fcDec5, fcDec6, fcDec7, fcDec8,
    fcDec10, fcHora, fcDataCompacta, fcHoraCompacta, fcDataBarras, fcDataHoraCompacta, fcLogico, fcTextoIntegral,
    fcTextoNumerico, fcInteiro64, fcDec1, fcDataDMA
};

// Number of decimal places of a decimal kind, -1 for the other kinds.
int CasasDecimais(TdfeFormatoCampo tipo);

class TGeradorOpcoes {
public:
    char DecimalChar = '.';
    bool SomenteValidar = false;     // check and alert, write nothing
    bool IdentarXML = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    int NivelDeRecuo = 0;
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;   // whole decimal values without places
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha;             // replaces each line break inside text content
};

class TGerador {
public:
    TGerador() = default;

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList LayoutArquivoTXT;
    QStringList ListaDeAlertas;
    QString IDNivel;
    TGeradorOpcoes Opcoes;
    QString Prefixo;
    // '|'-separated lists of group-tag prefixes ("|a|b|"): groups kept out of the alert path, and groups that
    // undo one level of indentation.
    QString GruposForaDoCaminho;
    QString GruposSemRecuo;

    // The open groups as "<tag attrs>" one after the other (%TAGNIVEL% of the alerts).
    const QString& CaminhoDeGrupos() const { return m_caminho; }

    // Opening group tag, or a closing one when `tag` begins with "/"; `tag` may carry attributes after the name.
    // Attribute values are written as given: build them with AtributoXML.
    void GerarGrupo(const QString& tag, const QString& ID = {}, bool identar = true);

    // One field. `ocorrencias`: 1 required (written even when empty), 0 optional (empty is left out), negative:
    // nothing at all. Values: text, integer, double, QDate/QDateTime/QTime (or days since 30/12/1899), bool.
    // `tratarTexto` false writes the text as it is (content that is already XML, such as a CDATA section).
    // Date kinds given a value that is not a date raise EVUVuDFeException.
    void GerarCampo(TdfeFormatoCampo tipo, const QString& ID, const QString& tag, int min, int max, int ocorrencias,
                    const QVariant& valor, const QString& descricao = {}, bool tratarTexto = true,
                    const QString& atributo = {});

    void GerarCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& numero, bool obrigatorio = true,
                           bool preencherZeros = true);
    void GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais = 1058, bool obrigatorio = true);

    void AdicionarAlerta(const QString& ID, const QString& tag, const QString& descricao, const QString& mensagem);

    // Ready XML appended as it is.
    void GerarTexto(const QString& texto) { ArquivoFormatoXML += texto; }

    void AjustarArquivoTXT(const QString& idDocumento);

    void IniciarRegistroTXT(const QString& ID);
    void PreencherCampoTXT(const QString& tag, const QString& valor);

private:
    QString Recuo() const;
    static bool Combina(const QString& lista, const QString& tag);

    QString m_caminho;
    QString m_numero; // scratch text of the last decimal field
};

// ` nome="valor"` with the value escaped, for the attribute text of GerarGrupo and GerarCampo.
QString AtributoXML(const QString& nome, const QString& valor);

// Decimal text with exactly `casas` places, '.' as separator, half away from zero on the value's 15
// significant digits (so 2.675 gives 2.68 as written, not as the nearest double).
QString FormatarDecimalXML(double valor, int casas);

} // namespace tavoren::dfe
