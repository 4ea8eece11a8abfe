#pragma once
// TGerador writes the XML text of a fiscal document one group and one field at a time, checking every field
// against its kind, size and occurrence. It never raises for bad data: each failed check becomes one line of
// ListaDeAlertas, and the writer decides what the alerts mean. Beside the XML it can fill the document's text
// form from a layout of record lines (LayoutArquivoTXT).

#include <QString>
#include <QStringList>
#include <QDate>
#include <QDateTime>
#include <QAnyStringView>
#include <QStringView>
#include <QTime>
#include <QVariant>

#include "Currency.h"
#include "DFeAuxiliar.h"

#include <cmath>
#include <cstdint>
#include <array>
#include <cstring>
#include <vector>

// The writers' hot path is inlined at every call, where tags and kinds are constants. Past a certain size of
// function the compiler stops inlining even the path's smallest helpers (the buffer's room checks), so writers
// called for every item are flattened (TAVOREN_ACHATAR) and their rare groups kept as calls
// (TAVOREN_FORA_DE_LINHA).
#if defined(__GNUC__)
#define TAVOREN_EM_LINHA inline __attribute__((always_inline))
#define TAVOREN_ACHATAR __attribute__((flatten))
#define TAVOREN_FORA_DE_LINHA __attribute__((noinline))
#else
#define TAVOREN_EM_LINHA inline
#define TAVOREN_ACHATAR
#define TAVOREN_FORA_DE_LINHA
#endif

namespace tavoren::dfe {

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

namespace detalhe {

// Makes `s` longer by `n` characters and gives where they start; the caller writes all of them. While the
// capacity suffices only the size moves; the capacity grows geometrically.
TAVOREN_EM_LINHA char16_t* Alongar(QString& s, qsizetype n)
{
    QString::DataPointer& d = s.data_ptr();
    // The room left is worked out here rather than through QArrayDataPointer's helpers: in the long writer
    // functions the compiler stops inlining those, and this runs for every element.
    using Dados = QTypedArrayData<char16_t>;
    const Dados* a = d.d_ptr();
    constexpr quintptr alinhamento = alignof(Dados::AlignmentDummy);
    const auto inicio = reinterpret_cast<const char16_t*>((quintptr(a) + sizeof(QArrayData) + alinhamento - 1) &
                                                          ~(alinhamento - 1));
    if (Q_UNLIKELY(!a || a->ref_.loadRelaxed() > 1 || inicio + a->alloc - (d.data() + d.size) <= n))
        s.reserve(qMax(2 * s.capacity(), s.size() + n + 1)); // room for the terminating null as well
    char16_t* p = d.data() + d.size;
    d.size += n;
    p[n] = u'\0';
    return p;
}

// Copies `n` characters and gives the end of the copy. Tags and values are short: two overlapping copies of a
// fixed size are plain moves, not a library call.
TAVOREN_EM_LINHA char16_t* Copiar(char16_t* destino, const char16_t* origem, qsizetype n)
{
    if (n >= 4 && n <= 8) {
        std::memcpy(destino, origem, 8);
        std::memcpy(destino + n - 4, origem + n - 4, 8);
    } else if (n > 8 && n <= 16) {
        std::memcpy(destino, origem, 16);
        std::memcpy(destino + n - 8, origem + n - 8, 16);
    } else if (n >= 2 && n < 4) {
        std::memcpy(destino, origem, 4);
        std::memcpy(destino + n - 2, origem + n - 2, 4);
    } else if (n == 1) {
        *destino = *origem;
    } else if (n > 16 && n <= 32) {
        std::memcpy(destino, origem, 32);
        std::memcpy(destino + n - 16, origem + n - 16, 32);
    } else if (n > 32) {
        std::memcpy(destino, origem, size_t(n) * sizeof(char16_t));
    }
    return destino + n;
}

struct TDecimal;

} // namespace detalhe

inline namespace literais {
// A literal as a view whose size is known where it is written: no QString is built for it, and unlike a bare
// array its length is not measured at run time. For the tags, IDs and descriptions of the writers' calls.
constexpr QStringView operator""_v(const char16_t* s, std::size_t n) noexcept
{
    return QStringView(s, qsizetype(n));
}
} // namespace literais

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
    // An amount of the models: the same as its double, but written from its four places without rounding twice.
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

    // The value as a QVariant of its own type (for the kinds and types without a direct path).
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
    QString CaminhoDeGrupos() const { return m_caminho.Vista().toString(); }

    // Opening group tag, or a closing one when `tag` begins with "/"; `tag` may carry attributes after the name.
    // Attribute values are written as given: build them with AtributoXML.
    TAVOREN_EM_LINHA void GerarGrupo(QStringView tag, QAnyStringView ID = {}, bool identar = true)
    {
        if (!GrupoDireto(tag, identar))
            GerarGrupoGeral(tag, ID, identar);
    }
    TAVOREN_EM_LINHA void GerarGrupo(const QString& tag, QAnyStringView ID = {}, bool identar = true)
    {
        GerarGrupo(QStringView(tag), ID, identar);
    }
    // The closing tag of group `tag` (the name without "/").
    TAVOREN_EM_LINHA void FecharGrupo(QStringView tag)
    {
        if (!FechamentoDireto(tag, true))
            FecharGrupoGeral(tag);
    }

    // One field. `ocorrencias`: 1 required (written even when empty), 0 optional (empty is left out), negative:
    // nothing at all. Values: text, integer, double, QDate/QDateTime/QTime (or days since 30/12/1899), bool, or
    // any of them in a QVariant. `tratarTexto` false writes the text as it is (content that is already XML, such
    // as a CDATA section). Date kinds given a value that is not a date raise EVUVuDFeException.
    // ID, tag, description and attribute are taken as views, so that literals cost nothing.
    TAVOREN_EM_LINHA void GerarCampo(TdfeFormatoCampo tipo, QAnyStringView ID, QAnyStringView tag, int min, int max,
                                     int ocorrencias, TValorCampo valor, QAnyStringView descricao = {},
                                     bool tratarTexto = true, QAnyStringView atributo = {})
    {
        if (ocorrencias < 0)
            return;
        if (!atributo.empty() || !CampoDireto(tipo, tag, min, max, ocorrencias, valor, tratarTexto))
            GerarCampoGeral(tipo, ID, tag, min, max, ocorrencias, valor, descricao, tratarTexto, atributo);
    }

    void GerarCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& numero, bool obrigatorio = true,
                           bool preencherZeros = true);
    void GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais = 1058, bool obrigatorio = true);

    void AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao, const QString& mensagem);

    // Whether plain fields and groups take the direct path with the options as they are.
    TAVOREN_EM_LINHA bool Direto() const
    {
        return m_opcoesDiretas || (EscritaDireta() && GruposSemRecuo.isEmpty() && Opcoes.DecimalChar == '.' &&
                                   !Opcoes.SuprimirDecimais);
    }

    // A run of elements written as one stretch of text, for groups that are usually plain: the writer puts tags
    // as literal text and values through Texto/Valor, which check what GerarCampo would check on its direct path
    // (sizes, plain characters). Concluir() keeps the stretch when every value passed, so that nothing could have
    // been alerted; otherwise it takes the stretch back and the writer writes the group through GerarCampo. A
    // run opens and closes its own groups: the open-group path and the indentation level stay as they were. Only
    // while Direto() holds.
private:
    // The text of amounts runs wrote lately, by value and places. Within a document the same rate comes on every
    // item and a tax base is most often the product's value: most amounts are then a copy. A text depends on the
    // value and places alone (runs write only with '.' and every place), so an entry never goes stale.
    struct MemoriaDeValores {
        struct Entrada {
            std::int64_t chave;
            int casas = -1; // -1: empty; a double's places are kept apart from an amount's by adding 16
            int tamanho;
            char16_t texto[24];
        };
        Entrada entradas[64];
        MemoriaDeValores() { Limpar(); }
        void Limpar()
        {
            for (Entrada& e : entradas)
                e.casas = -1;
        }
        TAVOREN_EM_LINHA Entrada& Para(std::int64_t chave, int casas)
        {
            return entradas[((std::uint64_t(chave) + unsigned(casas)) * 0x9E3779B97F4A7C15ULL) >> 58];
        }
    };

public:
    class TTrecho {
    public:
        // `maximo`: room for the whole stretch: its literal text and the longest values Texto and Valor take.
        TTrecho(TGerador& g, qsizetype maximo) : TTrecho(g, maximo, nullptr) {}
        // A run inside `pai` (a group of a larger run, such as an item's): it writes where `pai` stands, with room
        // for `maximo` more, and Concluir() moves `pai` past what it kept. `pai` is a run of its own (runs nest one
        // level) and is not written while this lives; without `pai` this is a run of its own.
        TTrecho(TGerador& g, qsizetype maximo, TTrecho* pai) : m_g(g), m_pai(pai)
        {
            if (!pai) {
                m_antes = g.ArquivoFormatoXML.size();
                m_p = m_inicio = g.Reservar(maximo);
                m_fim = m_inicio + maximo;
                return;
            }
            pai->Garantir(maximo);
            m_antes = 0;
            m_p = m_inicio = pai->m_p;
            m_fim = pai->m_fim;
        }
        ~TTrecho()
        {
            if (!m_concluido && !m_pai)
                Devolver();
        }
        TTrecho(const TTrecho&) = delete;
        TTrecho& operator=(const TTrecho&) = delete;

        TAVOREN_EM_LINHA TTrecho& operator<<(QStringView literal)
        {
            m_p = detalhe::Copiar(m_p, reinterpret_cast<const char16_t*>(literal.data()), literal.size());
            return *this;
        }
        // A text field's value, required and written as it is: `min`..`max` characters, nothing to prepare.
        TTrecho& Texto(const QString& valor, int min, int max);
        // A required amount with `casas` places whose text fits `min`..`max` characters (not counting the point).
        TTrecho& Valor(Currency v, int casas, int min, int max);
        // The same for a double (decided on the binary value, as the direct path does).
        TTrecho& Real(double v, int casas, int min, int max);
        // A code from one of the layout's tables, plain by construction: only its size is checked.
        TAVOREN_EM_LINHA TTrecho& Codigo(const QString& codigo, int min, int max)
        {
            const qsizetype n = codigo.size();
            if (n < qMax(1, min) || n > max)
                m_ok = false;
            else
                m_p = detalhe::Copiar(m_p, reinterpret_cast<const char16_t*>(codigo.constData()), n);
            return *this;
        }
        // A required text that may need preparation (escapes, accents, blanks inside): room for six characters
        // for each of its characters.
        TTrecho& Preparado(const QString& valor, int min, int max);
        // Room for `n` more characters (of a run of its own), the stretch growing when it has less.
        void Garantir(qsizetype n)
        {
            if (m_fim - m_p < n)
                Crescer(n);
        }
        // True: the stretch stays. False: it is taken back, nothing written.
        bool Concluir()
        {
            m_concluido = true;
            if (m_pai) {
                if (m_ok)
                    m_pai->m_p = m_p;
                return m_ok;
            }
            if (!m_ok) {
                Devolver();
                return false;
            }
            m_g.Encolher(m_fim - m_p);
            return true;
        }

    private:
        void Devolver() { m_g.Encolher(m_g.ArquivoFormatoXML.size() - m_antes); }
        // An amount's text from the generator's memory, checked against the field's sizes; and the text just
        // written from `inicio` kept there.
        TTrecho& Lembrado(MemoriaDeValores::Entrada& e, int min, int max);
        void Lembrar(MemoriaDeValores::Entrada& e, std::int64_t chave, int casas, const char16_t* inicio);
        // The stretch is the end of the XML text: it grows there, and its pointers follow a move of the text.
        Q_NEVER_INLINE void Crescer(qsizetype n)
        {
            Q_ASSERT(!m_pai);
            const char16_t* base = m_g.ArquivoFormatoXML.data_ptr().data();
            const qsizetype inicio = m_inicio - base, p = m_p - base, fim = m_fim - base;
            const qsizetype mais = qMax(n - (m_fim - m_p), fim - inicio);
            m_g.Reservar(mais);
            char16_t* novo = m_g.ArquivoFormatoXML.data_ptr().data();
            m_inicio = novo + inicio;
            m_p = novo + p;
            m_fim = novo + fim + mais;
        }

        TGerador& m_g;
        TTrecho* m_pai = nullptr;
        qsizetype m_antes;
        char16_t* m_inicio;
        char16_t* m_p;
        char16_t* m_fim;
        bool m_ok = true;
        bool m_concluido = false;
    };

    // Held by a writer while it writes a whole document: the options that decide whether fields and groups can
    // take the direct path are read once, at the start, instead of at every field. Options, Prefixo,
    // GruposSemRecuo and the text layout must not change while it lives.
    class TOpcoesFixas {
    public:
        explicit TOpcoesFixas(TGerador& g) : m_g(g), m_antes(g.m_opcoesDiretas)
        {
            g.m_opcoesDiretas = g.EscritaDireta() && g.GruposSemRecuo.isEmpty() && g.Opcoes.DecimalChar == '.' &&
                                !g.Opcoes.SuprimirDecimais;
            g.m_valores.Limpar(); // each document starts with none
        }
        ~TOpcoesFixas() { m_g.m_opcoesDiretas = m_antes; }
        TOpcoesFixas(const TOpcoesFixas&) = delete;
        TOpcoesFixas& operator=(const TOpcoesFixas&) = delete;

    private:
        TGerador& m_g;
        bool m_antes;
    };

    // Ready XML appended as it is.
    void GerarTexto(const QString& texto) { ArquivoFormatoXML += texto; }

    void AjustarArquivoTXT(const QString& idDocumento);

    void IniciarRegistroTXT(const QString& ID);
    void PreencherCampoTXT(const QString& tag, const QString& valor);

private:
    struct Campo;

    // Most fields and groups of a document are plain: no prefix, no indentation, no text form, a value that
    // needs no preparation and fits its sizes, so nothing to alert. Those are written here, inline, where the
    // tag is a constant; anything else takes the general path, which gives the same text for these.
    TAVOREN_EM_LINHA bool EscritaDireta() const
    {
        return Prefixo.isEmpty() && !Opcoes.IdentarXML && !Opcoes.SomenteValidar && LayoutArquivoTXT.isEmpty();
    }
    // Set while a TOpcoesFixas lives and the options allow the direct path for every kind.
    bool m_opcoesDiretas = false;
    MemoriaDeValores m_valores;
    // Drops the last `n` characters of the XML text, reserved by this generator (so not shared).
    TAVOREN_EM_LINHA void Encolher(qsizetype n)
    {
        QString::DataPointer& d = ArquivoFormatoXML.data_ptr();
        d.size -= n;
        d.data()[d.size] = u'\0';
    }
    // The tag as a UTF-16 view when it is written as given (plain characters at both ends), else empty.
    TAVOREN_EM_LINHA static QStringView TagSimples(QAnyStringView tag)
    {
        if (tag.size() == 0 || tag.size_bytes() != 2 * tag.size())
            return {};
        const QStringView t(static_cast<const char16_t*>(tag.data()), tag.size());
        const char16_t primeiro = t.front().unicode();
        const char16_t ultimo = t.back().unicode();
        if (primeiro > u' ' && primeiro < 0x80 && ultimo > u' ' && ultimo < 0x80)
            return t;
        return {};
    }
    // Room for `n` more characters at the end of the XML text; the caller writes all of them.
    TAVOREN_EM_LINHA char16_t* Reservar(qsizetype n)
    {
        return detalhe::Alongar(ArquivoFormatoXML, n);
    }
    TAVOREN_EM_LINHA static char16_t* CopiarN(char16_t* destino, const char16_t* origem, qsizetype n)
    {
        return detalhe::Copiar(destino, origem, n);
    }
    // <tag>conteudo</tag>
    TAVOREN_EM_LINHA void EscreverElemento(QStringView tag, const char16_t* conteudo, qsizetype n)
    {
        const qsizetype k = tag.size();
        char16_t* p = Reservar(5 + 2 * k + n);
        *p++ = u'<';
        p = CopiarN(p, reinterpret_cast<const char16_t*>(tag.data()), k);
        *p++ = u'>';
        p = CopiarN(p, conteudo, n);
        *p++ = u'<';
        *p++ = u'/';
        p = CopiarN(p, reinterpret_cast<const char16_t*>(tag.data()), k);
        *p = u'>';
    }
    // <tag>number</tag>
    void EscreverNumero(QStringView tag, const detalhe::TDecimal& numero);
    bool CampoDireto(TdfeFormatoCampo tipo, QAnyStringView tag, int min, int max, int ocorrencias,
                     const TValorCampo& valor, bool tratarTexto);
    // A text field whose value fits its sizes but needs preparation (escapes, accents, blanks), written straight
    // into the XML text; false, with nothing written, for a value only the general path prepares.
    bool TextoPreparado(QStringView tag, const char16_t* p, qsizetype n);
    bool GrupoDireto(QStringView tag, bool identar);
    // Closes group `nome` (the name without "/").
    bool FechamentoDireto(QStringView nome, bool identar);

    void GerarCampoGeral(TdfeFormatoCampo tipo, QAnyStringView ID, QAnyStringView tag, int min, int max,
                         int ocorrencias, TValorCampo valor, QAnyStringView descricao, bool tratarTexto,
                         QAnyStringView atributo);
    void GerarGrupoGeral(QStringView tag, QAnyStringView ID, bool identar);
    void FecharGrupoGeral(QStringView tag);
    // A '|' list matched against tags; the first characters of its items are kept so that most tags are
    // refused without reading the list.
    struct ListaDePrefixos {
        QString fonte;        // the list they were taken from (a shared copy: any change to it shows)
        quint64 iniciais[2] = {0, 0};
        bool outrasIniciais = false;
        bool Combina(const QString& lista, QStringView tag)
        {
            if (lista.constData() != fonte.constData() || lista.size() != fonte.size())
                Ler(lista);
            if (tag.isEmpty())
                return false;
            const char16_t c = tag.front().unicode();
            if (c < 128 ? !(iniciais[c >> 6] & (quint64(1) << (c & 63))) : !outrasIniciais)
                return false;
            return CombinaItens(tag);
        }
        // Whether an item of the list begins with `c`.
        bool PodeComecarCom(const QString& lista, char16_t c)
        {
            if (lista.constData() != fonte.constData() || lista.size() != fonte.size())
                Ler(lista);
            return c < 128 ? (iniciais[c >> 6] >> (c & 63)) & 1 : outrasIniciais;
        }
        void Ler(const QString& lista);
        // Whether the tag begins with an item of the list read.
        bool CombinaItens(QStringView tag) const;
        // The list's non-empty items, as start and length in `fonte`.
        QList<std::pair<qsizetype, qsizetype>> itens;
    };

    void Grupo(QStringView tratada, bool fechamento, QAnyStringView ID, bool identar);
    void CampoTexto(const Campo& c, QStringView bruto);
    void CampoInteiro(const Campo& c, qint64 n, bool ok);
    void CampoDecimal(const Campo& c, double d);
    void CampoVariante(const Campo& c, const QVariant& valor);
    // `texto` is the value as checked, `conteudo` as written (escaped).
    void Escrever(const Campo& c, QStringView texto, QStringView conteudo, bool vazio, int min, int max);
    void EscreverCompleto(const Campo& c, QStringView tag, QStringView conteudo, bool vazio);
    void AlertarTamanho(const Campo& c, QStringView tag, const QString& mensagem, bool comValor);
    QStringView EscaparTexto(const Campo& c, QStringView texto);
    // The tag as written: Prefixo added, trimmed.
    QStringView TagCompleta(QAnyStringView tag)
    {
        // The usual tag: UTF-16 (two bytes a character) with plain characters at both ends, and no prefix.
        if (Prefixo.isEmpty() && tag.size() > 0 && tag.size_bytes() == 2 * tag.size()) {
            const QStringView t(static_cast<const char16_t*>(tag.data()), tag.size());
            const char16_t primeiro = t.front().unicode();
            const char16_t ultimo = t.back().unicode();
            if (primeiro > u' ' && primeiro < 0x80 && ultimo > u' ' && ultimo < 0x80)
                return t;
        }
        return TagMontada(tag);
    }
    QStringView TagMontada(QAnyStringView tag);
    int TamanhoRecuo() const
    {
        return Opcoes.IdentarXML ? qMax(0, Opcoes.TamanhoIdentacao * Opcoes.NivelDeRecuo) : 0;
    }
    char16_t* Recuo(char16_t* p) const
    {
        for (int n = TamanhoRecuo(); n > 0; --n)
            *p++ = u' ';
        return p;
    }

    // The open groups in a buffer of the generator's own: opening and closing groups are its most frequent
    // steps, and the text is read only when an alert is written.
    struct Caminho {
        std::vector<char16_t> dados = std::vector<char16_t>(256);
        qsizetype tamanho = 0;
        TAVOREN_EM_LINHA char16_t* Alongar(qsizetype n)
        {
            if (Q_UNLIKELY(tamanho + n > qsizetype(dados.size())))
                dados.resize(size_t(2 * (tamanho + n)));
            char16_t* p = dados.data() + tamanho;
            tamanho += n;
            return p;
        }
        QStringView Vista() const { return QStringView(dados.data(), tamanho); }
        void Remover(qsizetype posicao, qsizetype n)
        {
            std::copy(dados.begin() + posicao + n, dados.begin() + tamanho, dados.begin() + posicao);
            tamanho -= n;
        }
    };
    Caminho m_caminho;
    QString m_tag;    // scratch: tag with Prefixo, or given in 8 bits
    QString m_grupo;  // scratch: group tag with Prefixo or "/"
    QString m_texto;  // scratch: text of a field that needs one
    static constexpr qsizetype kTamanhoTratado = 960;
    char16_t m_tratado[kTamanhoTratado] = {}; // scratch: text prepared for XML
    QString m_tratadoLongo;
    ListaDePrefixos m_foraDoCaminho;
    ListaDePrefixos m_semRecuo;
};

namespace detalhe {

// "00".."99", two characters a pair.
inline constexpr char16_t kPares[200] = {
    u'0', u'0', u'0', u'1', u'0', u'2', u'0', u'3', u'0', u'4', u'0', u'5', u'0', u'6', u'0', u'7', u'0', u'8', u'0', u'9',
    u'1', u'0', u'1', u'1', u'1', u'2', u'1', u'3', u'1', u'4', u'1', u'5', u'1', u'6', u'1', u'7', u'1', u'8', u'1', u'9',
    u'2', u'0', u'2', u'1', u'2', u'2', u'2', u'3', u'2', u'4', u'2', u'5', u'2', u'6', u'2', u'7', u'2', u'8', u'2', u'9',
    u'3', u'0', u'3', u'1', u'3', u'2', u'3', u'3', u'3', u'4', u'3', u'5', u'3', u'6', u'3', u'7', u'3', u'8', u'3', u'9',
    u'4', u'0', u'4', u'1', u'4', u'2', u'4', u'3', u'4', u'4', u'4', u'5', u'4', u'6', u'4', u'7', u'4', u'8', u'4', u'9',
    u'5', u'0', u'5', u'1', u'5', u'2', u'5', u'3', u'5', u'4', u'5', u'5', u'5', u'6', u'5', u'7', u'5', u'8', u'5', u'9',
    u'6', u'0', u'6', u'1', u'6', u'2', u'6', u'3', u'6', u'4', u'6', u'5', u'6', u'6', u'6', u'7', u'6', u'8', u'6', u'9',
    u'7', u'0', u'7', u'1', u'7', u'2', u'7', u'3', u'7', u'4', u'7', u'5', u'7', u'6', u'7', u'7', u'7', u'8', u'7', u'9',
    u'8', u'0', u'8', u'1', u'8', u'2', u'8', u'3', u'8', u'4', u'8', u'5', u'8', u'6', u'8', u'7', u'8', u'8', u'8', u'9',
    u'9', u'0', u'9', u'1', u'9', u'2', u'9', u'3', u'9', u'4', u'9', u'5', u'9', u'6', u'9', u'7', u'9', u'8', u'9', u'9',
};

// n / 100 by multiplication: in long writer functions the compiler may otherwise keep a division,
// which costs many times more.
TAVOREN_EM_LINHA std::uint64_t Dividir100(std::uint64_t n)
{
#if defined(__SIZEOF_INT128__)
    return std::uint64_t((static_cast<unsigned __int128>(n >> 2) * 0x28F5C28F5C28F5C3ULL) >> 64) >> 2;
#else
    return n / 100;
#endif
}

// n / 100 for 32 bits, by multiplication.
TAVOREN_EM_LINHA std::uint32_t Dividir100(std::uint32_t n)
{
    return std::uint32_t((std::uint64_t(n) * 0x51EB851FULL) >> 37);
}

// Two digits "00".."99" of `par` (below 100) written at `p`.
TAVOREN_EM_LINHA void EscreverPar(char16_t* p, unsigned par)
{
    std::memcpy(p, kPares + 2 * par, 2 * sizeof(char16_t));
}

// The digits of `n` written so that they end at `fim`, at least `minimo` of them (zeros in front); gives where
// they start.
TAVOREN_EM_LINHA char16_t* DigitosAte(std::uint64_t n, char16_t* fim, int minimo = 1)
{
    char16_t* p = fim;
    // Pairs of digits from the right, in 64 bits only while the number needs them.
    while (n > 0xFFFFFFFFULL) {
        const std::uint64_t q = Dividir100(n);
        p -= 2;
        EscreverPar(p, unsigned(n - q * 100));
        n = q;
    }
    std::uint32_t m = std::uint32_t(n);
    while (m >= 100) {
        const std::uint32_t q = Dividir100(m);
        p -= 2;
        EscreverPar(p, m - q * 100);
        m = q;
    }
    if (m >= 10) {
        p -= 2;
        EscreverPar(p, m);
    } else {
        *--p = char16_t(u'0' + m);
    }
    while (fim - p < minimo)
        *--p = u'0';
    return p;
}

// How many decimal digits `q` has (one for zero).
TAVOREN_EM_LINHA int QuantosDigitos(std::uint64_t q)
{
    static constexpr std::uint64_t kPotencias[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                                   10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                                   100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                                   100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                                                   100000000000000000ULL, 1000000000000000000ULL,
                                                   10000000000000000000ULL};
    // log10 from the bit length (1233/4096 ~ log10 2), one less when q is below that power (q | 1 for zero: the
    // powers from 10 on are even).
    const int t = ((64 - __builtin_clzll(q | 1)) * 1233) >> 12;
    return t - ((q | 1) < kPotencias[t]) + 1;
}

// n / 10^8 for n below 10^16.
TAVOREN_EM_LINHA std::uint64_t Dividir1e8(std::uint64_t n)
{
#if defined(__SIZEOF_INT128__)
    // ⌈2^90 / 10^8⌉; its excess over 2^90 / 10^8, times 10^16, stays below 2^90.
    return std::uint64_t((static_cast<unsigned __int128>(n) * 0xABCC77118461CEFDULL) >> 90);
#else
    return n / 100000000;
#endif
}

#if defined(__SSE2__)
// Pairs 0..99 in the even 16-bit lanes (the odd ones zero) split into their digits: the tens where the pair was,
// the units in the lane after it. p × ⌈2^16/10⌉ gives the tens in its high half and, in its low half, the tenths
// left over, which times ten give the units in their high half (exact below 100).
TAVOREN_EM_LINHA __m128i ParesEmDigitos(__m128i pares)
{
    const __m128i decimo = _mm_set1_epi16(6554);
    const __m128i dezenas = _mm_mulhi_epu16(pares, decimo);
    const __m128i unidades = _mm_mulhi_epu16(_mm_mullo_epi16(pares, decimo), _mm_set1_epi16(10));
    return _mm_or_si128(dezenas, _mm_slli_epi32(unidades, 16));
}

// The eight digits of `n` (below 10^8), the most significant first, as eight 16-bit lanes of 0..9. Each step
// splits every value in two by a multiplication in 16-bit lanes: four digits into two pairs, each pair into two
// digits; the quotient keeps its lane and the remainder moves into the lane after it.
TAVOREN_EM_LINHA __m128i OitoDigitos(std::uint32_t n)
{
    // The multiplier 100 kept opaque: GCC otherwise turns the multiplication into five shifts and additions.
    __m128i cem = _mm_set1_epi16(100);
#if defined(__GNUC__)
    __asm__("" : "+x"(cem));
#endif
    // n / 10^4 as n × ⌈2^40 / 10^4⌉ >> 40, exact below 10^8.
    const std::uint32_t alto = std::uint32_t((std::uint64_t(n) * 109951163ULL) >> 40);
    const std::uint32_t baixo = n - alto * 10000;
    // Each half of four digits in the first lane of its 64 bits.
    const __m128i quatro = _mm_set_epi64x(std::int64_t(baixo), std::int64_t(alto));
    // v / 100 = v × 5243 >> 19 for v below 10^4; the remainder two 32-bit lanes on.
    const __m128i centenas = _mm_srli_epi16(_mm_mulhi_epu16(quatro, _mm_set1_epi16(5243)), 3);
    const __m128i pares = _mm_or_si128(
        centenas, _mm_slli_epi64(_mm_sub_epi16(quatro, _mm_mullo_epi16(centenas, cem)), 32));
    return ParesEmDigitos(pares);
}

// The sixteen digits of `n` (below 10^16) as two vectors like OitoDigitos's, the first eight and the last eight,
// with the steps shared: the four halves of four digits split into pairs in one vector, which is then spread
// over two for the split into digits.
TAVOREN_EM_LINHA void DezesseisDigitos(std::uint64_t n, __m128i& primeiros, __m128i& ultimos)
{
    __m128i cem = _mm_set1_epi16(100);
#if defined(__GNUC__)
    __asm__("" : "+x"(cem));
#endif
    const std::uint64_t alto = Dividir1e8(n);
    const auto baixo = std::uint32_t(n - alto * 100000000);
    const auto a1 = std::uint32_t((alto * 109951163ULL) >> 40);
    const auto b1 = std::uint32_t((std::uint64_t(baixo) * 109951163ULL) >> 40);
    const std::uint64_t a = a1 | (std::uint64_t(std::uint32_t(alto) - a1 * 10000) << 32);
    const std::uint64_t b = b1 | (std::uint64_t(baixo - b1 * 10000) << 32);
    // Each half of four digits in the first lane of its 32 bits.
    const __m128i quatro = _mm_set_epi64x(std::int64_t(b), std::int64_t(a));
    const __m128i centenas = _mm_srli_epi16(_mm_mulhi_epu16(quatro, _mm_set1_epi16(5243)), 3);
    const __m128i pares = _mm_or_si128(
        centenas, _mm_slli_epi32(_mm_sub_epi16(quatro, _mm_mullo_epi16(centenas, cem)), 16));
    const __m128i zero = _mm_setzero_si128();
    primeiros = ParesEmDigitos(_mm_unpacklo_epi16(pares, zero));
    ultimos = ParesEmDigitos(_mm_unpackhi_epi16(pares, zero));
}

// Zero digits in front among eight lanes of digits, counted up to lane `ultima` at most (0 to 7).
TAVOREN_EM_LINHA int ZerosNaFrente(__m128i digitos, int ultima)
{
    const unsigned outros = unsigned(_mm_movemask_epi8(_mm_cmpgt_epi16(digitos, _mm_setzero_si128())));
    return __builtin_ctz(outros | (1u << (2 * ultima))) >> 1;
}
#endif

// The digits of `n` (below 10^16) right-aligned at d[0..16); gives how many of them to take: the significant
// ones (one for zero), at least `minimo` (1 to 16). Those are written, with zeros in front where they take
// them; the digits in front of those may be left unwritten. The numbers written are below 10^16: amounts times
// 10^4 below 10^15, doubles times 10^casas below 10^13; all their digits are worked out at once and copied.
TAVOREN_EM_LINHA int Digitos16(std::uint64_t n, char16_t* d, int minimo = 1)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi16(u'0');
    if (n < 100000000) {
        const __m128i b = OitoDigitos(std::uint32_t(n));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_add_epi16(b, zero));
        if (minimo > 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), zero);
            return minimo;
        }
        const int k = 8 - ZerosNaFrente(b, 8 - minimo);
#if defined(__GNUC__)
        // What the count of zeros allows, told to the compiler: the sizes checked on it fold.
        if (k < minimo || k > 8)
            __builtin_unreachable();
#endif
        return k;
    }
    __m128i a, b;
    DezesseisDigitos(n, a, b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_add_epi16(a, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_add_epi16(b, zero));
    // The first eight are not all zero.
    const int k = 16 - ZerosNaFrente(a, minimo > 8 ? 16 - minimo : 7);
#if defined(__GNUC__)
    if (k < minimo || k < 9 || k > 16)
        __builtin_unreachable();
#endif
    return k;
#else
    DigitosAte(n, d + 16, 16);
    return qMax(QuantosDigitos(n), minimo);
#endif
}

// Copiar for at most sixteen characters (the parts of a number).
TAVOREN_EM_LINHA char16_t* CopiarCurto(char16_t* destino, const char16_t* origem, int n)
{
    if (n >= 4 && n <= 8) {
        std::memcpy(destino, origem, 8);
        std::memcpy(destino + n - 4, origem + n - 4, 8);
    } else if (n > 8) {
        std::memcpy(destino, origem, 16);
        std::memcpy(destino + n - 8, origem + n - 8, 16);
    } else if (n >= 2) {
        std::memcpy(destino, origem, 4);
        std::memcpy(destino + n - 2, origem + n - 2, 4);
    } else if (n == 1) {
        *destino = *origem;
    }
    return destino + n;
}

// A number with places made ready to write, its length known before anything is written: the sign, the whole
// part (at least one digit), the point, `casas` places from the digits and `zeros` zeros after them.
// Its digits are in the caller's buffer (kept apart, so that the rest stays in registers).
struct TDecimal {
    // Sixteen digits, then room that lets eight characters be read from wherever the whole part starts.
    using Digitos = char16_t[24];
    explicit TDecimal(Digitos& d) : digitos(d) {}

    char16_t* digitos;
    int inteiros;
    int casasDosDigitos; // places the digits hold (the last of them)
    int casas;           // places written from them
    int zeros;
    bool negativo;

    TAVOREN_EM_LINHA qsizetype Tamanho() const
    {
        return qsizetype(negativo) + inteiros + (casas + zeros > 0 ? 1 : 0) + casas + zeros;
    }
    // Writes Tamanho() characters at `p`; gives their end. `folga`: eight characters may be written from where
    // the whole part starts (room that follows), so a whole part of up to eight digits is copied as eight
    // characters and the rest written over.
    TAVOREN_EM_LINHA char16_t* Escrever(char16_t* p, bool folga = false) const
    {
        *p = u'-';
        p += negativo;
        const char16_t* inteiro = digitos + 16 - casasDosDigitos - inteiros;
        if (folga && inteiros <= 8) {
            std::memcpy(p, inteiro, 8 * sizeof(char16_t));
            p += inteiros;
        } else {
            p = CopiarCurto(p, inteiro, inteiros);
        }
        if (casas + zeros > 0) {
            *p++ = u'.';
            p = CopiarCurto(p, digitos + 16 - casasDosDigitos, casas);
            for (int i = 0; i < zeros; ++i)
                *p++ = u'0';
        }
        return p;
    }
};

// `m` (below 10^16) as a number with `casasDosDigitos` places (m = value × 10^casasDosDigitos, at most 15 places)
// of which the first `casas` are written.
TAVOREN_EM_LINHA void PrepararDecimal(TDecimal& r, std::uint64_t m, int casasDosDigitos, int casas, bool negativo,
                                      int zeros = 0)
{
    r.inteiros = Digitos16(m, r.digitos, casasDosDigitos + 1) - casasDosDigitos;
    r.casasDosDigitos = casasDosDigitos;
    r.casas = casas;
    r.zeros = zeros;
    r.negativo = negativo;
}

// An amount of four places with `casas` places (at most 10), half away from zero. Below 10^11 the four places
// are the value's 15 significant digits, so this is the text the general path gives; from 10^11 on, false.
TAVOREN_EM_LINHA bool PrepararFixo(TDecimal& r, std::int64_t bruto, int casas)
{
    std::uint64_t q = bruto < 0 ? 0 - std::uint64_t(bruto) : std::uint64_t(bruto);
    if (q >= 1000000000000000ULL)
        return false;
    if (casas >= 4) {
        PrepararDecimal(r, q, 4, 4, bruto < 0, casas - 4);
        return true;
    }
    // Rounded to fewer places by adding half of the last place kept and leaving out the places after it: the
    // digits are those of the sum, with four places still. It is not zero once the sum reaches that place.
    static constexpr std::uint64_t kMeio[] = {5000, 500, 50, 5};
    q += kMeio[casas];
    PrepararDecimal(r, q, 4, casas, bruto < 0 && q >= 2 * kMeio[casas]);
    return true;
}

// A double with `casas` places (at most 10), half away from zero; false when the value lies too near a half for
// the binary product to decide, or is too large: the general path decides those on the value's 15 significant
// digits. The value must be finite.
TAVOREN_EM_LINHA bool PrepararReal(TDecimal& r, double valor, int casas)
{
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    const double t = std::fabs(valor) * kPotencias[casas];
    if (!(t < 1e13))
        return false;
    // Below 10^13 the signed conversions are exact (and single instructions).
    auto n = std::uint64_t(static_cast<std::int64_t>(t));
    const double fracao = t - double(std::int64_t(n));
    if (std::fabs(fracao - 0.5) <= 1e-14 * t + 1e-15)
        return false;
    if (fracao > 0.5)
        ++n;
    PrepararDecimal(r, n, casas, casas, valor < 0 && n != 0);
    return true;
}

// A double with `casas` places (at most 10) ending at `fim` (32 characters of room), as PrepararReal decides it;
// nullptr for what it leaves to the general path.
TAVOREN_EM_LINHA char16_t* DecimalDeReal(double valor, int casas, char16_t* fim)
{
    TDecimal::Digitos d;
    TDecimal r(d);
    if (!PrepararReal(r, valor, casas))
        return nullptr;
    char16_t* inicio = fim - r.Tamanho();
    r.Escrever(inicio);
    return inicio;
}

// Printable ASCII that XML preparation leaves as it is: nothing to escape, no blank at either end nor (when
// blanks are collapsed) two together.
bool TextoDireto(const char16_t* p, qsizetype n, bool retirarEspacos);

// Printable ASCII but the blank and the five characters XML escapes, as a bit set.
inline constexpr std::uint64_t kSimples[2] = {
    [] {
        std::uint64_t m = 0;
        for (int c = 33; c < 64; ++c)
            if (c != '&' && c != '<' && c != '>' && c != '"' && c != '\'')
                m |= std::uint64_t(1) << c;
        return m;
    }(),
    [] {
        std::uint64_t m = 0;
        for (int c = 64; c < 127; ++c)
            m |= std::uint64_t(1) << (c - 64);
        return m;
    }()};

// ASCII by class for the shortest texts: 1 plain, 2 the blank, 0 anything else.
inline constexpr auto kClasseCurta = [] {
    std::array<std::uint8_t, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[c] = c == ' ' ? 2 : ((kSimples[c >> 6] >> (c & 63)) & 1);
    return t;
}();

// TextoDireto for the short codes most fields hold: up to three characters cannot hold two blanks side by side
// with none at either end.
TAVOREN_EM_LINHA bool TextoCurtoDireto(const char16_t* p, qsizetype n, bool retirarEspacos)
{
#if defined(__SSE2__)
    // Four to eight characters in one vector step, read exactly: eight at once, or the first four and the last
    // four (which overlap below eight).
    if (n > 3 && n <= 8) {
        const __m128i x = n == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
                                 : _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 4)));
        unsigned brancos;
        if (CaracteresEspeciais(x, brancos))
            return false;
        if (p[0] == u' ' || p[n - 1] == u' ')
            return false;
        // Blanks side by side within each half; below eight the fourth and fifth lanes are not neighbours.
        unsigned juntos = brancos & (brancos >> 2);
        if (n < 8)
            juntos &= ~0xC0u;
        return !(retirarEspacos && juntos);
    }
    // Nine to sixteen characters: the first and the last eight, which overlap or (at sixteen) meet in the middle.
    if (n > 8 && n <= 16) {
        unsigned brancosA, brancosB;
        if (CaracteresEspeciais(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), brancosA) |
            CaracteresEspeciais(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 8)), brancosB))
            return false;
        if (p[0] == u' ' || p[n - 1] == u' ')
            return false;
        return !(retirarEspacos && ((brancosA & (brancosA >> 2)) || (brancosB & (brancosB >> 2)) ||
                                    (n == 16 && p[7] == u' ' && p[8] == u' ')));
    }
#endif
    if (n > 3)
        return TextoDireto(p, n, retirarEspacos);
    // Both ends must be plain; a middle character (of three) may also be a blank. Below three, the "middle" read
    // is an end.
    const unsigned a = p[0], b = p[n - 1], c = p[n >> 1];
    if ((a | b | c) >= 128)
        return false;
    return kClasseCurta[a] & kClasseCurta[b] & 1 && kClasseCurta[c];
}

TAVOREN_EM_LINHA bool SoDigitosDireto(const char16_t* p, qsizetype n)
{
#if defined(__SSE2__)
    // Four to eight characters (NCM, CFOP, CEST) in one step, read exactly as TextoCurtoDireto reads them: a
    // character is a digit when its distance above '0', taken without sign, is at most 9.
    if (n >= 4 && n <= 8) {
        const __m128i x = n == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
                                 : _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 4)));
        const __m128i acima = _mm_subs_epu16(_mm_sub_epi16(x, _mm_set1_epi16(u'0')), _mm_set1_epi16(9));
        return _mm_movemask_epi8(_mm_cmpeq_epi16(acima, _mm_setzero_si128())) == 0xFFFF;
    }
#endif
    for (qsizetype i = 0; i < n; ++i)
        if (char16_t(p[i] - u'0') > 9)
            return false;
    return true;
}

} // namespace detalhe

// Where a tag's length is counted at run time GCC cannot bound it through the inlined copies, and warns of reads
// past the tag that the length rules out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
TAVOREN_EM_LINHA void TGerador::EscreverNumero(QStringView tag, const detalhe::TDecimal& numero)
{
    const qsizetype k = tag.size();
    char16_t* p = Reservar(5 + 2 * k + numero.Tamanho());
    *p++ = u'<';
    p = CopiarN(p, reinterpret_cast<const char16_t*>(tag.data()), k);
    *p++ = u'>';
    // The whole part is followed by at least its point, a place and the closing tag (3 + k characters).
    p = numero.Escrever(p, numero.casas > 0 && k >= 2);
    *p++ = u'<';
    *p++ = u'/';
    p = CopiarN(p, reinterpret_cast<const char16_t*>(tag.data()), k);
    *p = u'>';
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TAVOREN_EM_LINHA bool TGerador::CampoDireto(TdfeFormatoCampo tipo, QAnyStringView tagDada, int min, int max,
                                            int ocorrencias, const TValorCampo& valor, bool tratarTexto)
{
    if (!m_opcoesDiretas && !EscritaDireta())
        return false;
    const QStringView tag = TagSimples(tagDada);
    if (tag.isEmpty())
        return false;
    switch (tipo) {
    case fcTexto: case fcDigitos: {
        if (valor.tipo() != TValorCampo::vcTexto)
            return false;
        const QString& s = valor.texto();
        const qsizetype n = s.size();
        if (n == 0)
            return ocorrencias == 0 && max >= 0; // an optional empty field is left out
        if (n < min || n > max)
            return false;
        const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
        if (tipo == fcDigitos) {
            if (!detalhe::SoDigitosDireto(p, n))
                return false;
        } else if (!detalhe::TextoCurtoDireto(p, n, Opcoes.RetirarEspacos)) {
            return tratarTexto && TextoPreparado(tag, p, n);
        }
        EscreverElemento(tag, p, n);
        return true;
    }
    case fcInteiro: case fcInteiro64: {
        if (valor.tipo() != TValorCampo::vcInteiro)
            return false;
        const qint64 n = valor.inteiro();
        if (n == 0 && ocorrencias == 0)
            return qMax(1, min) <= max;
        if (n < 0 || (tipo == fcInteiro && n > 2147483647) || min > 20)
            return false;
        char16_t buf[24];
        char16_t* fim = buf + 24;
        const char16_t* inicio;
        if (n < 10000000000000000 && min <= 16)
            inicio = fim - detalhe::Digitos16(std::uint64_t(n), fim - 16, qMax(min, 1));
        else
            inicio = detalhe::DigitosAte(std::uint64_t(n), fim, min);
        if (fim - inicio > max)
            return false;
        EscreverElemento(tag, inicio, fim - inicio);
        return true;
    }
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10: {
        if (!m_opcoesDiretas && (Opcoes.DecimalChar != '.' || Opcoes.SuprimirDecimais))
            return false;
        const int casas = CasasDecimais(tipo);
        detalhe::TDecimal::Digitos digitos;
        detalhe::TDecimal r(digitos);
        if (valor.tipo() == TValorCampo::vcFixo) {
            if (valor.bruto() == 0 && ocorrencias == 0)
                return qMax(casas + 2, min + 1) <= max + 1;
            if (!detalhe::PrepararFixo(r, valor.bruto(), casas))
                return false;
        } else if (valor.tipo() == TValorCampo::vcReal) {
            const double d = valor.real();
            if (!std::isfinite(d))
                return false;
            if (d == 0 && ocorrencias == 0)
                return qMax(casas + 2, min + 1) <= max + 1;
            if (!detalhe::PrepararReal(r, d, casas))
                return false;
        } else {
            return false;
        }
        // The general path pads to the minimum, and alerts past the maximum (both counting the point).
        const qsizetype tamanho = r.Tamanho();
        if (tamanho < min + 1 || tamanho > max + 1)
            return false;
        EscreverNumero(tag, r);
        return true;
    }
    default:
        return false;
    }
}

TAVOREN_EM_LINHA TGerador::TTrecho& TGerador::TTrecho::Texto(const QString& valor, int min, int max)
{
    const qsizetype n = valor.size();
    const auto* p = reinterpret_cast<const char16_t*>(valor.constData());
    if (n < qMax(1, min) || n > max || !detalhe::TextoCurtoDireto(p, n, m_g.Opcoes.RetirarEspacos))
        m_ok = false;
    else
        m_p = detalhe::Copiar(m_p, p, n);
    return *this;
}

TAVOREN_EM_LINHA TGerador::TTrecho& TGerador::TTrecho::Lembrado(MemoriaDeValores::Entrada& e, int min, int max)
{
    if (e.tamanho < min + 1 || e.tamanho > max + 1)
        m_ok = false;
    else
        m_p = detalhe::Copiar(m_p, e.texto, e.tamanho);
    return *this;
}

TAVOREN_EM_LINHA void TGerador::TTrecho::Lembrar(MemoriaDeValores::Entrada& e, std::int64_t chave, int casas,
                                                 const char16_t* inicio)
{
    const qsizetype n = m_p - inicio;
    if (n > qsizetype(std::size(e.texto)))
        return;
    e.chave = chave;
    e.casas = casas;
    e.tamanho = int(n);
    detalhe::Copiar(e.texto, inicio, n);
}

TAVOREN_EM_LINHA TGerador::TTrecho& TGerador::TTrecho::Valor(Currency v, int casas, int min, int max)
{
    MemoriaDeValores::Entrada& e = m_g.m_valores.Para(v.bruto(), casas);
    if (e.casas == casas && e.chave == v.bruto())
        return Lembrado(e, min, max);
    detalhe::TDecimal::Digitos digitos;
    detalhe::TDecimal r(digitos);
    if (!detalhe::PrepararFixo(r, v.bruto(), casas)) {
        m_ok = false;
    } else if (const qsizetype tamanho = r.Tamanho(); tamanho < min + 1 || tamanho > max + 1) {
        m_ok = false;
    } else {
        char16_t* inicio = m_p;
        m_p = r.Escrever(m_p, max >= 8); // the stretch has room for max + 1 characters here
        Lembrar(e, v.bruto(), casas, inicio);
    }
    return *this;
}

TAVOREN_EM_LINHA TGerador::TTrecho& TGerador::TTrecho::Real(double v, int casas, int min, int max)
{
    std::int64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    MemoriaDeValores::Entrada& e = m_g.m_valores.Para(bits, casas + 16);
    if (e.casas == casas + 16 && e.chave == bits)
        return Lembrado(e, min, max);
    detalhe::TDecimal::Digitos digitos;
    detalhe::TDecimal r(digitos);
    if (!std::isfinite(v) || !detalhe::PrepararReal(r, v, casas)) {
        m_ok = false;
    } else if (const qsizetype tamanho = r.Tamanho(); tamanho < min + 1 || tamanho > max + 1) {
        m_ok = false;
    } else {
        char16_t* inicio = m_p;
        m_p = r.Escrever(m_p, max >= 8);
        Lembrar(e, bits, casas + 16, inicio);
    }
    return *this;
}

TAVOREN_EM_LINHA TGerador::TTrecho& TGerador::TTrecho::Preparado(const QString& valor, int min, int max)
{
    const qsizetype n = valor.size();
    const auto* p = reinterpret_cast<const char16_t*>(valor.constData());
    // The general path checks the sizes on the value as given, trimmed: only a value with nothing to trim.
    if (n < qMax(1, min) || n > max || QChar::isSpace(p[0]) || QChar::isSpace(p[n - 1])) {
        m_ok = false;
        return *this;
    }
    // A short plain text is copied; a long one goes straight to the preparation, which copies what needs nothing.
    if (n <= 16 && detalhe::TextoCurtoDireto(p, n, m_g.Opcoes.RetirarEspacos)) {
        m_p = detalhe::Copiar(m_p, p, n);
        return *this;
    }
    if (char16_t* fim = TratarTextoXMLEm(m_p, QStringView(p, n), m_g.Opcoes.RetirarEspacos, m_g.Opcoes.RetirarAcentos))
        m_p = fim;
    else
        m_ok = false;
    return *this;
}

TAVOREN_EM_LINHA bool TGerador::GrupoDireto(QStringView tag, bool identar)
{
    if ((!m_opcoesDiretas && (!EscritaDireta() || !GruposSemRecuo.isEmpty())) || tag.size() < 2)
        return false;
    if (tag.front() == u'/')
        return FechamentoDireto(tag.sliced(1), identar);
    if (!m_foraDoCaminho.Combina(GruposForaDoCaminho, tag)) {
        const qsizetype k = tag.size();
        char16_t* p = m_caminho.Alongar(k + 2);
        *p++ = u'<';
        p = CopiarN(p, reinterpret_cast<const char16_t*>(tag.data()), k);
        *p = u'>';
    }
    const qsizetype k = tag.size();
    char16_t* p = Reservar(k + 2);
    *p++ = u'<';
    p = CopiarN(p, reinterpret_cast<const char16_t*>(tag.data()), k);
    *p = u'>';
    if (identar)
        ++Opcoes.NivelDeRecuo;
    return true;
}

TAVOREN_EM_LINHA bool TGerador::FechamentoDireto(QStringView nome, bool identar)
{
    if ((!m_opcoesDiretas && (!EscritaDireta() || !GruposSemRecuo.isEmpty())) || nome.isEmpty())
        return false;
    const qsizetype k = nome.size();
    const char16_t* n = reinterpret_cast<const char16_t*>(nome.data());
    // Groups left out of the path are matched with their "/" (the general rule), so only a list item that
    // begins with "/" could: those take the general path.
    if (m_foraDoCaminho.PodeComecarCom(GruposForaDoCaminho, u'/'))
        return false;
    const qsizetype t = m_caminho.tamanho;
    const char16_t* c = m_caminho.dados.data();
    if (k >= 3 && n[0] == u'd' && n[1] == u'e' && n[2] == u't') {
        // Closing an item (or any "det…" group) cuts the path where the first item group opened.
        qsizetype i = 0;
        while (i + 4 <= t && !(c[i] == u'<' && c[i + 1] == u'd' && c[i + 2] == u'e' && c[i + 3] == u't'))
            ++i;
        if (i + 4 <= t)
            m_caminho.tamanho = i;
    } else if (t >= k + 2 && c[t - 1] == u'>' && c[t - k - 2] == u'<' &&
               std::memcmp(c + t - k - 1, n, size_t(k) * 2) == 0) {
        m_caminho.tamanho -= k + 2;
    } else {
        return false;
    }
    if (identar)
        --Opcoes.NivelDeRecuo;
    char16_t* p = Reservar(k + 3);
    *p++ = u'<';
    *p++ = u'/';
    p = CopiarN(p, n, k);
    *p = u'>';
    return true;
}

// Appends the decimal digits of `numero` (with "-" when negative).
void AnexarInteiro(QString& destino, qint64 numero);

// ` nome="valor"` with the value escaped, for the attribute text of GerarGrupo and GerarCampo.
QString AtributoXML(const QString& nome, const QString& valor);

// Decimal text with exactly `casas` places, '.' as separator, half away from zero on the value's 15
// significant digits (so 2.675 gives 2.68 as written, not as the nearest double).
QString FormatarDecimalXML(double valor, int casas);

} // namespace tavoren::dfe
