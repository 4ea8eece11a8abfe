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
#include "FormatoTXT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace tavoren::dfe {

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

// A text fixed where it is written, taken as a template argument (u"vProd"): the tags of the writers' field and
// group calls, whose sizes, copies and checks the compiler then works out where the call is made.
template <std::size_t N>
struct TTextoFixo {
    char16_t texto[N]{};
    consteval TTextoFixo(const char16_t (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            texto[i] = s[i];
    }
    constexpr QStringView view() const { return QStringView(texto, qsizetype(N - 1)); }
    // Read on the array itself: under AddressSanitizer GCC cannot fold QStringView's pointer check at compile time.
    consteval bool semBrancosEmVolta() const { return N > 1 && texto[0] > u' ' && texto[N - 2] > u' '; }
};

namespace detalhe {

// A decimal value as a whole number and the power of ten of its last digit: ±digitos × 10^expoente, `digitos`
// below 10^16.
struct Decimal {
    std::uint64_t digitos = 0;
    int expoente = 0;
    bool negativo = false;
};

// What a field writes, as its kind makes it: the text, whether it counts as no value (a required field writes
// <tag/>, an optional one nothing), the sizes it is checked against, whether it is prepared for XML on the way, and
// whether kTrechoFixo characters can be read from where the text begins (a number in the call's buffer: copied in
// one fixed stretch).
struct Texto {
    QStringView texto;
    bool vazio;
    int min, max;
    bool preparar;
    bool noBuffer = false;
    bool escrever = true; // false: an optional empty value, left out
};

// The longest decimal text: a double's 309 whole digits, the point, ten places and the sign; with room for the
// zeros in front of a value below 1.
constexpr int kTamanhoDecimal = 340;
// Characters a number written into such a buffer is copied with at once; longer ones are copied as they are.
constexpr int kTrechoFixo = 32;

// The value's 15 significant digits, rounded from its exact binary value (as printf's %.14e).
Decimal DecimalDoReal(double v);
// An amount's value (times 10^4). Below 10^15 its own four places are its double's 15 significant digits; beyond,
// the double's are taken, so that an amount always reads as its double.
inline Decimal DecimalDoFixo(qint64 bruto)
{
    const std::uint64_t q = bruto < 0 ? 0 - std::uint64_t(bruto) : std::uint64_t(bruto);
    if (q >= 1000000000000000ULL)
        return DecimalDoReal(double(bruto) / 10000);
    return {q, -4, bruto < 0};
}
// `d` with exactly `casas` places (at most 10), half away from zero, '.' as separator, ending at `fim` (room for
// kTamanhoDecimal characters before it); gives where it begins.
char16_t* EscreverDecimal(const Decimal& d, int casas, char16_t* fim);
// The digits of `n`, '-' first when negative, at `destino` (room for 20 characters); gives the end.
char16_t* EscreverInteiro(qint64 n, char16_t* destino);

// The document is written into one buffer: Reservar makes room for at most `n` more characters at its end and
// gives where they start; the caller writes them and ends with Concluir at the end of what it wrote. The room
// doubles when it runs out, so a document grows in a few steps.
void Crescer(QString& s, qsizetype n);
inline char16_t* Reservar(QString& s, qsizetype n)
{
    QString::DataPointer& d = s.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= n) // room for the terminating null as well
        Crescer(s, n);
    return d.data() + d.size;
}

inline void Concluir(QString& s, char16_t* fim)
{
    QString::DataPointer& d = s.data_ptr();
    d.size = fim - d.data();
    *fim = u'\0';
}

// A copy whose size is known where it is written (a fixed tag) is a few moves.
inline char16_t* Copiar(char16_t* destino, QStringView s)
{
    return std::copy_n(s.utf16(), s.size(), destino);
}

constexpr bool ComecaCom(QStringView texto, QStringView inicio)
{
    if (texto.size() < inicio.size())
        return false;
    for (qsizetype i = 0; i < inicio.size(); ++i)
        if (texto[i] != inicio[i])
            return false;
    return true;
}

// `texto` trimmed. Most tags and values are empty or begin and end with a printable ASCII character, no blank:
// they are their own result at once.
inline QStringView Aparado(QStringView texto)
{
    const auto visivel = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 127; };
    if (texto.isEmpty() || (visivel(texto.front()) && visivel(texto.back())))
        return texto;
    return texto.trimmed();
}

constexpr bool EhTexto(TdfeFormatoCampo t)
{
    return t == fcTexto || t == fcTextoIntegral || t == fcTextoNumerico || t == fcDigitos;
}
constexpr bool EhInteiro(TdfeFormatoCampo t) { return t == fcInteiro || t == fcInteiro64; }
constexpr bool EhDecimal(TdfeFormatoCampo t)
{
    return t == fcDec1 || t == fcDec2 || t == fcDec3 || t == fcDec4 || t == fcDec5 || t == fcDec6 || t == fcDec7 ||
           t == fcDec8 || t == fcDec10;
}

} // namespace detalhe

// The values of one field call of TGerador but the value itself, as the call gives them (the tag already with
// Prefixo and trimmed once it reaches the writing).
struct TCampo {
    TdfeFormatoCampo tipo;
    QAnyStringView ID;
    QStringView tag;
    int min, max, ocorrencias;
    QAnyStringView descricao;
    bool tratarTexto = true;
    QAnyStringView atributo;
    bool temAtributo() const { return !atributo.empty(); }
};

// The same, with kind, tag and sizes fixed where the call is written: the field's writing is made for them.
template <TdfeFormatoCampo Tipo, TTextoFixo Tag, int Min, int Max>
struct TCampoFixo {
    static_assert(Tag.semBrancosEmVolta(), "a tag without blanks around it");
    static constexpr TdfeFormatoCampo tipo = Tipo;
    // Not constexpr: under AddressSanitizer GCC cannot fold QStringView's pointer check at compile time.
    static inline const QStringView tag = Tag.view();
    static constexpr int min = Min, max = Max;
    static constexpr bool tratarTexto = true;
    int ocorrencias;
    QAnyStringView ID, descricao;
    static constexpr QAnyStringView atributo{};
    static constexpr bool temAtributo() { return false; }
};

// A group's name, fixed where the call is written (from character `Inicio` of `Tag`, past a closing "/"), or not.
template <TTextoFixo Tag, int Inicio, bool Fechamento>
struct TNomeFixo {
    static constexpr bool fechamento = Fechamento;
    static constexpr QStringView view() { return QStringView(Tag.texto + Inicio, Tag.view().size() - Inicio); }
    static constexpr bool item() { return detalhe::ComecaCom(view(), u"det"_v); }
};
struct TNomeVariavel {
    QStringView nome;
    bool fechamento;
    QStringView view() const { return nome; }
    bool item() const { return detalhe::ComecaCom(nome, u"det"_v); }
};

class TGerador {
public:
    TGerador() = default;

    QString ArquivoFormatoXML;
    // The text form, made whole by AjustarArquivoTXT (its records are kept apart until then).
    QString ArquivoFormatoTXT;
    // Record templates of the text form ("<KEY> LABEL|FIELD¨..."); empty: no text form.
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
    QString CaminhoDeGrupos() const;
    // Empties that path: a writer starts each document with no group open (a group opened with attributes stays
    // on the path after its close, so a generator used for several documents would carry them all).
    void LimparCaminho()
    {
        m_caminho.clear();
        m_nomesDoCaminho.clear();
    }

    // Opening group tag, or a closing one when `tag` begins with "/"; `tag` may carry attributes after the name.
    // Attribute values are written as given: build them with AtributoXML.
    void GerarGrupo(QStringView tag, QAnyStringView ID = {}, bool identar = true)
    {
        const bool fechamento = !tag.isEmpty() && tag.front() == u'/';
        GrupoVariavel(fechamento ? tag.sliced(1) : tag, fechamento, ID, identar);
    }
    // The same with the tag fixed where the call is written: GerarGrupo<u"prod">(u"I01"_v), GerarGrupo<u"/prod">().
    template <TTextoFixo Tag>
    void GerarGrupo(QAnyStringView ID = {}, bool identar = true)
    {
        constexpr bool fechamento = Tag.texto[0] == u'/';
        if (!Prefixo.isEmpty())
            return GrupoVariavel(Tag.view().sliced(fechamento ? 1 : 0), fechamento, ID, identar);
        Grupo(TNomeFixo<Tag, fechamento ? 1 : 0, fechamento>{}, ID, identar);
    }
    // The closing tag of group `tag` (the name without "/").
    void FecharGrupo(QStringView tag) { GrupoVariavel(tag, true, {}, true); }
    template <TTextoFixo Tag>
    void FecharGrupo()
    {
        if (!Prefixo.isEmpty())
            return GrupoVariavel(Tag.view(), true, {}, true);
        Grupo(TNomeFixo<Tag, 0, true>{}, {}, true);
    }

    // One field. `ocorrencias`: 1 required (written even when empty), 0 optional (empty is left out), negative:
    // nothing at all. Values: text, integer, double, QDate/QDateTime/QTime (or days since 30/12/1899), bool, or
    // any of them in a QVariant. `tratarTexto` false writes the text as it is (content that is already XML, such
    // as a CDATA section). Date kinds given a value that is not a date raise EVUVuDFeException.
    void GerarCampo(TdfeFormatoCampo tipo, QAnyStringView ID, QStringView tag, int min, int max, int ocorrencias,
                    TValorCampo valor, QAnyStringView descricao = {}, bool tratarTexto = true,
                    QAnyStringView atributo = {})
    {
        GerarCampo(TCampo{tipo, ID, tag, min, max, ocorrencias, descricao, tratarTexto, atributo}, valor);
    }
    // The same, the call's values gathered (the call above passes them so, read where they stand).
    void GerarCampo(const TCampo& campo, const TValorCampo& valor);
    // The same with kind, tag and sizes fixed where the call is written, which is how the writers call it:
    // GerarCampo<fcDec2, u"vProd", 0, 15>(u"I11"_v, 1, prod.vProd, u"Valor Total Bruto"_v). The value keeps its
    // own type (QString, Currency, double, int, qint64, bool; any other goes through TValorCampo).
    template <TdfeFormatoCampo Tipo, TTextoFixo Tag, int Min, int Max, typename V>
    void GerarCampo(QAnyStringView ID, int ocorrencias, const V& valor, QAnyStringView descricao = {})
    {
        const TCampoFixo<Tipo, Tag, Min, Max> campo{ocorrencias, ID, descricao};
        if (!Prefixo.isEmpty())
            return GerarCampo(TCampo{Tipo, ID, Tag.view(), Min, Max, ocorrencias, descricao, true, {}},
                              TValorCampo(valor));
        Campo(campo, valor);
    }

    void GerarCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& numero, bool obrigatorio = true,
                           bool preencherZeros = true);
    void GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais = 1058, bool obrigatorio = true);

    void AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao, const QString& mensagem);
    // A repeated group holding more entries than the layout allows: "Número de ocorrências maior que o máximo
    // permitido - Máximo " and `maximo` as the layout writes it ("10", "02").
    void AlertarLimite(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao, const QString& maximo);

    // Ready XML appended as it is.
    void GerarTexto(const QString& texto) { ArquivoFormatoXML += texto; }

    // Finishes the text form into ArquivoFormatoTXT (TFormatoTXT::Concluir says how).
    void AjustarArquivoTXT(const QString& idDocumento);
    // Empties the text form and drops the records opened: a writer starts each document with it.
    void LimparArquivoTXT();

    // IDNivel becomes the upper-case ID, and the group's records are opened (none while only validating).
    void IniciarRegistroTXT(const QString& ID);
    // The field `tag` of the newest records of IDNivel takes `valor`.
    void PreencherCampoTXT(const QString& tag, const QString& valor);

private:
    using Texto = detalhe::Texto;

    // A group's opening or closing tag; `nome` is the tag with Prefixo and without the "/" of a closing one. One
    // writing for every group: the name fixed (TNomeFixo) or not (TNomeVariavel).
    template <typename N>
    void Grupo(const N& nome, QAnyStringView ID, bool identar);
    // `tag` without Prefixo.
    void GrupoVariavel(QStringView tag, bool fechamento, QAnyStringView ID, bool identar);
    // The group's tag as written: Prefixo in front.
    QStringView ComPrefixo(QStringView tag);
    // The text form's record of a group, and its attribute's value.
    void GrupoTXT(QStringView nome, bool fechamento, QAnyStringView ID);
    // Groups on the open-group path: put on at the end, taken off by name.
    template <typename N>
    void AbrirNoCaminho(const N& nome);
    template <typename N>
    void FecharNoCaminho(const N& nome);
    void FecharNoCaminhoFora(QStringView nome);

    // One writing for every field: the call's fixed values known where it is written (TCampoFixo) or not
    // (TCampo), the value in its own type. The value is formatted by its kind (numbers into a buffer of the call),
    // checked, and its element written straight into ArquivoFormatoXML.
    template <typename D, typename V>
    void Campo(const D& c, const V& valor);
    template <typename D, typename V>
    void CampoDoValor(const D& c, const V& valor);
    // The text a value makes (Texto::escrever false for an optional empty value, left out). The text stays out of
    // memory the call's other routines reach, so that it lives in registers.
    template <typename D>
    Texto TextoDoTexto(const D& c, QStringView bruto);
    template <typename D>
    Texto TextoDoInteiro(const D& c, qint64 n, bool ok, char16_t* buf);
    template <typename D>
    Texto TextoDoDecimal(const D& c, const detalhe::Decimal& d, char16_t* buf);
    template <typename D>
    Texto TextoDaVarianteDe(const D& c, const QVariant& valor, char16_t* buf)
    {
        Texto t;
        t.escrever = TextoDaVariante(Variavel(c), valor, buf, t);
        return t;
    }
    template <typename D>
    void Elemento(const D& c, const Texto& t);
    // Whether a zero decimal of this optional field is left out.
    template <typename D>
    bool ZeroOmitido(const D& c) const;
    // The less usual pairs of kind and value, through the value as a QVariant.
    bool TextoDaVariante(const TCampo& c, const QVariant& valor, char16_t* buf, Texto& t);
    void AlertarTamanho(const TCampo& c, const TValorCampo& valor, Texto t);
    void AlertarConteudo(const TCampo& c);
    void CampoTXT(QStringView tag, Texto t);
    QStringView AtributoAparado(QAnyStringView atributo);
    // A decimal's text at [inicio, fim) as the options want it: whole values bare (SuprimirDecimais), another
    // separator (DecimalChar); gives the new end.
    char16_t* AjustarDecimal(char16_t* inicio, char16_t* fim) const;
    template <typename D>
    static TCampo Variavel(const D& c)
    {
        return TCampo{c.tipo, c.ID, c.tag, c.min, c.max, c.ocorrencias, c.descricao, c.tratarTexto, c.atributo};
    }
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
        bool Combina(const QString& lista, QStringView nome, bool fechamento)
        {
            if (lista.isEmpty())
                return false;
            if (lista.constData() != fonte.constData() || lista.size() != fonte.size())
                Ler(lista);
            // Most tags begin with a character no item begins with.
            const char16_t primeiro = fechamento ? u'/' : nome.isEmpty() ? u'\0' : nome.front().unicode();
            return (primeiro < iniciais.size() ? iniciais[primeiro] : outrasIniciais) && Procurar(nome, fechamento);
        }
        void Ler(const QString& lista);
        bool Procurar(QStringView nome, bool fechamento) const;
    };

    // The open groups, made text only when an alert is written: each a name fixed where the call is written (its
    // text is the program's), or a name at `inicio` in m_nomesDoCaminho.
    struct GrupoNoCaminho {
        const char16_t* fixo;
        qsizetype tamanho;
        qsizetype inicio;
    };
    std::vector<GrupoNoCaminho> m_caminho;
    QString m_nomesDoCaminho;
    QStringView NomeNoCaminho(const GrupoNoCaminho& g) const
    {
        return g.fixo ? QStringView(g.fixo, g.tamanho) : QStringView(m_nomesDoCaminho).sliced(g.inicio, g.tamanho);
    }
    // Takes the groups from `i` on off the path.
    void CortarCaminho(std::size_t i);
    ListaDePrefixos m_foraDoCaminho;
    ListaDePrefixos m_semRecuo;
    QString m_tag;      // scratch: tag with Prefixo
    QString m_grupo;    // scratch: group tag with Prefixo
    QString m_texto;    // scratch: a value's text padded with zeros
    QString m_valor;    // scratch: a value's text made from a QVariant
    QString m_atributo; // scratch: a field's attribute
    TFormatoTXT m_txt;
};

// ---- the writing of groups and fields, made for each call's fixed values -----------------------------------------

namespace detalhe {

// The blanks of the current level's indentation: none unless indenting.
inline int Recuo(const TGeradorOpcoes& o)
{
    return o.IdentarXML ? qMax(0, o.TamanhoIdentacao * o.NivelDeRecuo) : 0;
}

// The line break that ends an element or a group's tag when indenting, at `p`; gives the end.
inline char16_t* QuebrarLinha(const TGeradorOpcoes& o, char16_t* p)
{
    if (o.IdentarXML) {
        *p++ = u'\r';
        *p++ = u'\n';
    }
    return p;
}

} // namespace detalhe

template <typename N>
void TGerador::AbrirNoCaminho(const N& nome)
{
    if constexpr (std::is_same_v<N, TNomeVariavel>) {
        m_caminho.push_back({nullptr, nome.nome.size(), m_nomesDoCaminho.size()});
        m_nomesDoCaminho += nome.nome;
    } else {
        m_caminho.push_back({nome.view().utf16(), nome.view().size(), 0});
    }
}

template <typename N>
void TGerador::FecharNoCaminho(const N& nome)
{
    // Most often the group closed is the last one opened. Closing an item (or any "det…" group) and the other
    // cases are handled apart.
    const QStringView n = nome.view();
    if (!nome.item() && !m_caminho.empty()) {
        const GrupoNoCaminho& ultimo = m_caminho.back();
        const QStringView nomeUltimo = NomeNoCaminho(ultimo);
        if (nomeUltimo.size() == n.size() && std::equal(n.begin(), n.end(), nomeUltimo.begin())) {
            if (!ultimo.fixo)
                m_nomesDoCaminho.truncate(ultimo.inicio);
            m_caminho.pop_back();
            return;
        }
    }
    FecharNoCaminhoFora(n);
}

template <typename N>
void TGerador::Grupo(const N& nome, QAnyStringView ID, bool identar)
{
    const QStringView n = nome.view();
    const bool fechamento = nome.fechamento;
    if (!LayoutArquivoTXT.isEmpty())
        GrupoTXT(n, fechamento, ID);
    if (!m_foraDoCaminho.Combina(GruposForaDoCaminho, n, fechamento)) {
        if (fechamento)
            FecharNoCaminho(nome);
        else
            AbrirNoCaminho(nome);
    }

    if (identar && fechamento)
        --Opcoes.NivelDeRecuo;
    if (m_semRecuo.Combina(GruposSemRecuo, n, fechamento))
        --Opcoes.NivelDeRecuo;

    if (!Opcoes.SomenteValidar) {
        const int recuo = detalhe::Recuo(Opcoes);
        char16_t* p = detalhe::Reservar(ArquivoFormatoXML, recuo + n.size() + 5);
        p = std::fill_n(p, recuo, u' ');
        *p++ = u'<';
        if (fechamento)
            *p++ = u'/';
        p = detalhe::Copiar(p, n);
        *p++ = u'>';
        detalhe::Concluir(ArquivoFormatoXML, detalhe::QuebrarLinha(Opcoes, p));
    }

    if (identar && !fechamento)
        ++Opcoes.NivelDeRecuo;
}

template <typename D, typename V>
void TGerador::Campo(const D& c, const V& valor)
{
    using namespace detalhe;
    if constexpr (std::is_same_v<V, TValorCampo>) {
        switch (valor.tipo()) {
        case TValorCampo::vcTexto: return Campo(c, valor.texto());
        case TValorCampo::vcReal: return Campo(c, valor.real());
        case TValorCampo::vcInteiro: return Campo(c, valor.inteiro());
        case TValorCampo::vcLogico: return Campo(c, valor.logico());
        case TValorCampo::vcFixo: return Campo(c, Currency::DeBruto(valor.bruto()));
        default: break;
        }
    } else if constexpr (!std::is_same_v<V, QString> && !std::is_same_v<V, double> && !std::is_same_v<V, int> &&
                         !std::is_same_v<V, qint64> && !std::is_same_v<V, bool> && !std::is_same_v<V, Currency>) {
        return Campo(c, TValorCampo(valor));
    }
    if constexpr (std::is_same_v<V, TValorCampo> || std::is_same_v<V, QString> || std::is_same_v<V, double> ||
                  std::is_same_v<V, int> || std::is_same_v<V, qint64> || std::is_same_v<V, bool> ||
                  std::is_same_v<V, Currency>)
        CampoDoValor(c, valor);
}

template <typename D, typename V>
void TGerador::CampoDoValor(const D& c, const V& valor)
{
    using namespace detalhe;
    if (c.ocorrencias < 0)
        return;
    char16_t buf[kTamanhoDecimal + kTrechoFixo];
    // The usual pairs of kind and value go straight to their formatting; the rest through the value as a QVariant.
    Texto t;
    if constexpr (std::is_same_v<V, QString>) {
        t = EhTexto(c.tipo) ? TextoDoTexto(c, valor) : TextoDaVarianteDe(c, TValorCampo(valor).variante(), buf);
    } else if constexpr (std::is_same_v<V, TValorCampo>) {
        t = TextoDaVarianteDe(c, valor.variante(), buf);
    } else {
        if (EhDecimal(c.tipo)) {
            if constexpr (std::is_same_v<V, Currency>) {
                if (valor.bruto() == 0 && ZeroOmitido(c))
                    return;
                t = TextoDoDecimal(c, DecimalDoFixo(valor.bruto()), buf);
            } else {
                t = TextoDoDecimal(c, DecimalDoReal(double(valor)), buf);
            }
        } else if (EhInteiro(c.tipo)) {
            if constexpr (std::is_same_v<V, double>) {
                const bool ok = std::isfinite(valor) && std::fabs(valor) < 9.2e18;
                t = TextoDoInteiro(c, ok ? std::llround(valor) : 0, ok, buf);
            } else if constexpr (std::is_same_v<V, Currency>) {
                t = TextoDoInteiro(c, std::llround(double(valor.bruto()) / 10000), true, buf);
            } else {
                t = TextoDoInteiro(c, qint64(valor), true, buf);
            }
        } else {
            t = TextoDaVarianteDe(c, TValorCampo(valor).variante(), buf);
        }
    }
    if (!t.escrever)
        return;
    const qsizetype tamanho = t.texto.size();
    if (tamanho > t.max || (tamanho != 0 && tamanho < t.min) || (t.vazio && c.ocorrencias == 1 && t.min > 0))
        AlertarTamanho(Variavel(c), TValorCampo(valor), t);
    if (Opcoes.SomenteValidar)
        return;
    if (!LayoutArquivoTXT.isEmpty())
        CampoTXT(c.tag, t);
    if (t.vazio && c.ocorrencias != 1)
        return;
    Elemento(c, t);
}

template <typename D>
detalhe::Texto TGerador::TextoDoTexto(const D& c, QStringView bruto)
{
    QStringView texto = c.tipo == fcTextoIntegral ? bruto : detalhe::Aparado(bruto);
    const bool vazio = texto.isEmpty();
    // An optional field left empty is simply left out: nothing to check, nothing to write.
    if (vazio && c.ocorrencias == 0 && c.max >= 0 && LayoutArquivoTXT.isEmpty())
        return Texto{{}, true, 0, 0, false, false, false};
    if (c.tipo == fcTextoNumerico && !vazio && texto.size() < c.min)
        texto = ComZeros(texto, c.min);
    bool preparar = c.tratarTexto;
    if (c.tipo == fcDigitos) {
        const bool digitos = std::all_of(texto.begin(), texto.end(), [](QChar ch) {
            return ch.unicode() >= u'0' && ch.unicode() <= u'9';
        });
        if (vazio ? c.ocorrencias == 1 : !digitos)
            AlertarConteudo(Variavel(c));
        // Digits need neither cleaning nor escaping (keys are written by the thousand).
        if (digitos)
            preparar = false;
    }
    return Texto{texto, vazio, c.min, c.max, preparar};
}

template <typename D>
detalhe::Texto TGerador::TextoDoInteiro(const D& c, qint64 n, bool ok, char16_t* buf)
{
    if (!ok || (c.tipo == fcInteiro && (n < std::numeric_limits<qint32>::min() ||
                                        n > std::numeric_limits<qint32>::max())))
        n = 0;
    // An optional zero is left out; "0" padded to min is the only text that could have been alerted.
    if (n == 0 && c.ocorrencias == 0 && qMax(1, c.min) <= c.max && LayoutArquivoTXT.isEmpty())
        return Texto{{}, true, 0, 0, false, false, false};
    QStringView texto(buf, detalhe::EscreverInteiro(n, buf));
    const bool noBuffer = texto.size() >= c.min;
    if (!noBuffer) // zeros in front, of the whole text as written
        texto = ComZeros(texto, c.min);
    return Texto{texto, n == 0 && c.ocorrencias == 0, c.min, c.max, false, noBuffer};
}

template <typename D>
detalhe::Texto TGerador::TextoDoDecimal(const D& c, const detalhe::Decimal& d, char16_t* buf)
{
    const int casas = CasasDecimais(c.tipo);
    // The separator counts in the sizes.
    const int separador = Opcoes.SuprimirDecimais ? 0 : 1;
    const int min = c.min + separador;
    const int max = c.max + separador;
    const bool zero = d.digitos == 0;
    if (zero && ZeroOmitido(c))
        return Texto{{}, true, 0, 0, false, false, false};
    char16_t* fim = buf + detalhe::kTamanhoDecimal;
    char16_t* const inicio = detalhe::EscreverDecimal(d, casas, fim);
    if (Opcoes.SuprimirDecimais || Opcoes.DecimalChar != '.')
        fim = AjustarDecimal(inicio, fim);
    QStringView texto(inicio, fim);
    const bool noBuffer = texto.size() >= min;
    if (!noBuffer)
        texto = ComZeros(texto, min);
    // Digits, sign and separator need no preparation, unless the separator is an odd one.
    const bool simples = Opcoes.DecimalChar == '.' || Opcoes.DecimalChar == ',';
    return Texto{texto, zero && c.ocorrencias == 0, min, max, !simples && c.tratarTexto, noBuffer};
}

template <typename D>
bool TGerador::ZeroOmitido(const D& c) const
{
    // An optional zero is left out: "0.00" (or "0") padded to min is the only text that could have been alerted.
    const int separador = Opcoes.SuprimirDecimais ? 0 : 1;
    return c.ocorrencias == 0 && LayoutArquivoTXT.isEmpty() &&
           qMax(Opcoes.SuprimirDecimais ? 1 : CasasDecimais(c.tipo) + 2, c.min + separador) <= c.max + separador;
}

template <typename D>
void TGerador::Elemento(const D& c, const Texto& t)
{
    using namespace detalhe;
    // The indented form leaves the attribute of an empty element out.
    QStringView atributo;
    if (c.temAtributo() && !(t.vazio && Opcoes.IdentarXML))
        atributo = AtributoAparado(c.atributo);
    const int recuo = Recuo(Opcoes);
    const qsizetype conteudo = t.vazio      ? 0
                               : t.preparar ? TamanhoMaximoTextoXML(t.texto.size(), Opcoes.QuebraLinha.size())
                                            : t.texto.size() + kTrechoFixo;
    char16_t* p = Reservar(ArquivoFormatoXML, recuo + 2 * c.tag.size() + atributo.size() + conteudo + 8);
    p = std::fill_n(p, recuo, u' ');
    *p++ = u'<';
    p = Copiar(p, c.tag);
    if (!atributo.isEmpty()) {
        *p++ = u' ';
        p = Copiar(p, atributo);
    }
    if (t.vazio && Opcoes.TagVaziaNoFormatoResumido) {
        *p++ = u'/';
    } else {
        *p++ = u'>';
        if (!t.vazio) {
            if (t.preparar)
                p = PrepararTextoXML(p, t.texto, Opcoes.RetirarEspacos, Opcoes.RetirarAcentos, true,
                                     Opcoes.QuebraLinha);
            else if (t.noBuffer && t.texto.size() <= kTrechoFixo) { // a number: one fixed stretch of its buffer
                std::memcpy(p, t.texto.utf16(), kTrechoFixo * sizeof(char16_t));
                p += t.texto.size();
            }
            else
                p = Copiar(p, t.texto);
        }
        *p++ = u'<';
        *p++ = u'/';
        p = Copiar(p, c.tag);
    }
    *p++ = u'>';
    Concluir(ArquivoFormatoXML, QuebrarLinha(Opcoes, p));
}


// ` nome="valor"` with the value escaped, for the attribute text of GerarGrupo and GerarCampo.
QString AtributoXML(const QString& nome, const QString& valor);

// Decimal text with exactly `casas` places, '.' as separator, half away from zero on the value's 15
// significant digits (so 2.675 gives 2.68 as written, not as the nearest double).
QString FormatarDecimalXML(double valor, int casas);

} // namespace tavoren::dfe
