#pragma once
// TGerador writes the XML text of a fiscal document one group and one field at a time, checking every field
// against its kind, size and occurrence. It never raises for bad data: each failed check becomes one line of
// ListaDeAlertas, and the writer decides what the alerts mean. Beside the XML it can fill the document's text
// form from a layout of record lines (LayoutArquivoTXT).

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QVariant>

#include "Currency.h"
#include "DFeAuxiliar.h"

#include <array>
#include <vector>

namespace tavoren::dfe {

namespace detalhe {
struct Decimal;
struct Texto;
}

inline namespace literais {
// A literal as a view whose length is known where it is written (a bare u"..." array is measured at run time):
// for the tags, IDs and descriptions of the writers' field calls.
constexpr QStringView operator""_v(const char16_t* s, std::size_t n) noexcept
{
    return QStringView(s, qsizetype(n));
}
} // namespace literais

// Field kinds, shared by the generator and the tag reader. fcDec7 is written with 7 places and fcDataDMA as
// ddmmyyyy, the forms the reader takes them in.
enum TdfeFormatoCampo : quint8 {
    fcTexto, fcInteiro, fcData, fcDataHora, fcDigitos, fcDec2, fcDec3, fcDec4, fcDec5, fcDec6, fcDec7, fcDec8,
    fcDec10, fcHora, fcDataCompacta, fcHoraCompacta, fcDataBarras, fcDataHoraCompacta, fcLogico, fcTextoIntegral,
    fcTextoNumerico, fcInteiro64, fcDec1, fcDataDMA
};

// Number of decimal places of a decimal kind, -1 for the other kinds.
inline int CasasDecimais(TdfeFormatoCampo tipo)
{
    switch (tipo) {
    case fcDec1: return 1;
    case fcDec2: return 2;
    case fcDec3: return 3;
    case fcDec4: return 4;
    case fcDec5: return 5;
    case fcDec6: return 6;
    case fcDec7: return 7;
    case fcDec8: return 8;
    case fcDec10: return 10;
    default: return -1;
    }
}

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

// A field's value as the caller holds it: GerarCampo takes any of these types without building a QVariant. It
// refers to the caller's value and lives only for the call.
class TValorCampo {
public:
    enum Tipo : quint8 { vcTexto, vcReal, vcInteiro, vcLogico, vcDataHora, vcData, vcHora, vcVariante, vcFixo };

    TValorCampo(const QString& v) : m_tipo(vcTexto) { m_texto = &v; }
    TValorCampo(double v) : m_tipo(vcReal) { m_real = v; }
    TValorCampo(int v) : m_tipo(vcInteiro) { m_inteiro = v; }
    TValorCampo(qint64 v) : m_tipo(vcInteiro) { m_inteiro = v; }
    TValorCampo(bool v) : m_tipo(vcLogico) { m_logico = v; }
    // An amount of the models: written as its double is.
    TValorCampo(Currency v) : m_tipo(vcFixo) { m_inteiro = v.bruto(); }
    TValorCampo(const QDateTime& v) : m_tipo(vcDataHora) { m_dataHora = &v; }
    TValorCampo(const QDate& v) : m_tipo(vcData) { m_data = &v; }
    TValorCampo(const QTime& v) : m_tipo(vcHora) { m_hora = &v; }
    // A variant holding text, a number or a truth value is taken as that value.
    TValorCampo(const QVariant& v);
    // A pointer (a C string above all) would otherwise become a truth value: pass a QString.
    template <typename T>
    TValorCampo(T*) = delete;

    Tipo tipo() const { return m_tipo; }
    const QString& texto() const { return *m_texto; }
    double real() const { return m_real; }
    // vcFixo: the value times 10,000.
    qint64 bruto() const { return m_inteiro; }
    qint64 inteiro() const { return m_inteiro; }
    bool logico() const { return m_logico; }

    // The value as a QVariant of its own type (for the kinds that take any value).
    QVariant variante() const;
    // The value as the size alerts quote it: numbers in up to 15 significant digits, true/false.
    QString textoAlerta() const;

private:
    Tipo m_tipo;
    union {
        const QString* m_texto;
        double m_real;
        qint64 m_inteiro;
        bool m_logico;
        const QDateTime* m_dataHora;
        const QDate* m_data;
        const QTime* m_hora;
        const QVariant* m_variante;
    };
};

// The values of one field call of TGerador, as the call gives them.
struct TCampo {
    TdfeFormatoCampo tipo;
    QAnyStringView ID;
    QStringView tag;
    int min, max, ocorrencias;
    TValorCampo valor;
    QAnyStringView descricao;
    bool tratarTexto;
    QAnyStringView atributo;
};

class TGerador {
public:
    TGerador() = default;

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList LayoutArquivoTXT;
    QStringList ListaDeAlertas;
    // Record ID of the text form's current level; kept only while a text layout is set.
    QString IDNivel;
    TGeradorOpcoes Opcoes;
    QString Prefixo;
    // '|'-separated lists of group-tag prefixes ("|a|b|"): groups kept out of the alert path, and groups that
    // undo one level of indentation.
    QString GruposForaDoCaminho;
    QString GruposSemRecuo;

    // The open groups as "<tag attrs>" one after the other (%TAGNIVEL% of the alerts).
    QString CaminhoDeGrupos() const { return m_caminho; }

    // Opening group tag, or a closing one when `tag` begins with "/"; `tag` may carry attributes after the name.
    // Attribute values are written as given: build them with AtributoXML.
    void GerarGrupo(QStringView tag, QAnyStringView ID = {}, bool identar = true)
    {
        const bool fechamento = !tag.isEmpty() && tag.front() == u'/';
        Grupo(fechamento ? tag.sliced(1) : tag, fechamento, ID, identar);
    }
    // The closing tag of group `tag` (the name without "/").
    void FecharGrupo(QStringView tag) { Grupo(tag, true, {}, true); }

    // One field. `ocorrencias`: 1 required (written even when empty), 0 optional (empty is left out), negative:
    // nothing at all. Values: text, integer, double, QDate/QDateTime/QTime (or days since 30/12/1899), bool, or
    // any of them in a QVariant. `tratarTexto` false writes the text as it is (content that is already XML, such
    // as a CDATA section). Date kinds given a value that is not a date raise EVUVuDFeException.
    void GerarCampo(TdfeFormatoCampo tipo, QAnyStringView ID, QStringView tag, int min, int max, int ocorrencias,
                    TValorCampo valor, QAnyStringView descricao = {}, bool tratarTexto = true,
                    QAnyStringView atributo = {})
    {
        GerarCampo(TCampo{tipo, ID, tag, min, max, ocorrencias, valor, descricao, tratarTexto, atributo});
    }
    // The same, the call's values gathered (the call above passes them so, read where they stand).
    void GerarCampo(const TCampo& campo);

    void GerarCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& numero, bool obrigatorio = true,
                           bool preencherZeros = true);
    void GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais = 1058, bool obrigatorio = true);

    void AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao, const QString& mensagem);

    // Ready XML appended as it is.
    void GerarTexto(const QString& texto) { ArquivoFormatoXML += texto; }

    void AjustarArquivoTXT(const QString& idDocumento);

    void IniciarRegistroTXT(const QString& ID);
    void PreencherCampoTXT(const QString& tag, const QString& valor);

private:
    // A group's opening or closing tag; `tag` is the tag without Prefixo and without the "/" of a closing one.
    void Grupo(QStringView tag, bool fechamento, QAnyStringView ID, bool identar);
    // The group's tag as written: Prefixo in front.
    QStringView ComPrefixo(QStringView tag);
    // The text form's record of a group, and its attribute's value.
    void GrupoTXT(QStringView nome, bool fechamento, QAnyStringView ID);
    // Groups on the open-group path: put on at the end, taken off by name.
    void AbrirNoCaminho(QStringView nome);
    void FecharNoCaminho(QStringView nome);
    using Texto = detalhe::Texto;
    // The text of a field's value as its kind makes it (numbers formatted into `buf`, kTamanhoDecimal characters),
    // and how it is checked; false for an optional empty value, which is left out.
    bool Formatar(const TCampo& c, char16_t* buf, Texto& t);
    bool TextoDaVariante(const TCampo& c, const QVariant& valor, char16_t* buf, Texto& t);
    bool TextoDoTexto(const TCampo& c, QStringView bruto, Texto& t);
    bool TextoDoInteiro(const TCampo& c, qint64 n, bool ok, char16_t* buf, Texto& t);
    bool TextoDoDecimal(const TCampo& c, const detalhe::Decimal& d, char16_t* buf, Texto& t);
    void AlertarTamanho(const TCampo& c, QStringView tag, const Texto& t);
    // The tag as written: Prefixo added, trimmed.
    QStringView TagCompleta(QStringView tag);
    // `texto` with zeros in front up to `tamanho` characters (in m_texto).
    QStringView ComZeros(QStringView texto, int tamanho);

    // A '|' list of group-tag prefixes, its items read again whenever its text changes.
    struct ListaDePrefixos {
        QString fonte; // the text read, shared with the list: a change to the list makes it another text
        std::vector<QStringView> itens;
        std::array<bool, 128> iniciais{}; // the first characters of the items, those below 128
        bool outrasIniciais = false;      // an item begins with another
        // Whether the tag `nome` ('/' + `nome` when closing) begins with one of the items of `lista`.
        bool Combina(const QString& lista, QStringView nome, bool fechamento);
        void Ler(const QString& lista);
        bool Procurar(QStringView nome, bool fechamento) const;
    };

    QString m_caminho;  // the open groups, read only when an alert is written
    ListaDePrefixos m_foraDoCaminho;
    ListaDePrefixos m_semRecuo;
    QString m_tag;      // scratch: tag with Prefixo
    QString m_grupo;    // scratch: group tag with Prefixo
    QString m_texto;    // scratch: a value's text padded with zeros
    QString m_valor;    // scratch: a value's text made from a QVariant
    QString m_atributo; // scratch: a field's attribute
};

// ` nome="valor"` with the value escaped, for the attribute text of GerarGrupo and GerarCampo.
QString AtributoXML(const QString& nome, const QString& valor);

// Decimal text with exactly `casas` places, '.' as separator, half away from zero on the value's 15
// significant digits (so 2.675 gives 2.68 as written, not as the nearest double).
QString FormatarDecimalXML(double valor, int casas);

} // namespace tavoren::dfe
