#pragma once
// Vocabulary of the fiscal-document layer shared by the NF-e and CT-e families: the enumerations the document
// models hold instead of the layout's codes, and one pair of conversions per enumeration (value -> code written
// in the XML, code read from the XML -> value).
//
// Every conversion is one call of the generic lookups below over a constant table of (value, code[,
// description]) entries. A family adds its own enumerations by declaring its tables and calling the same
// lookups; nothing here is NF-e-specific. All functions are pure and thread-safe.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>

namespace tavoren::dfe {

// One entry of a conversion table: the value, the code the layout carries and, for tables that feed prints,
// the printed description (UTF-8). The order of the entries matters (see the lookups).
template <typename E>
struct TdfeCodigoEnum {
    E valor;
    const char* codigo;
    const char* descricao = nullptr;
};

template <typename E>
using TdfeTabela = std::span<const TdfeCodigoEnum<E>>;

namespace detalhe {
inline bool CodigoIgual(const QString& texto, const char* codigo)
{
    // Every entry of a table is compared: ASCII letters are matched here, as the code is read (it is not measured
    // first), and only a character beyond ASCII goes to Qt's comparison (which folds the case of every script).
    const qsizetype n = texto.size();
    qsizetype i = 0;
    for (; codigo[i] != '\0'; ++i) {
        if (i == n)
            return false;
        const char16_t t = texto[i].unicode();
        const char16_t k = uchar(codigo[i]);
        if (t == k)
            continue;
        if (t >= 0x80 || k >= 0x80)
            return texto.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
        const auto minuscula = [](char16_t x) { return x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x; };
        if (minuscula(t) != minuscula(k))
            return false;
    }
    return i == n;
}
} // namespace detalhe

// Code lookup: every entry is visited (no early stop), the code compared case-insensitively and otherwise exactly
// ("1" is not "01"); the last matching entry decides. `ok` says whether any entry matched; when none did, the
// value of the FIRST entry is the answer.
template <typename E>
E StrToEnumerado(bool& ok, const QString& texto, TdfeTabela<E> tabela)
{
    ok = false;
    E resultado = tabela.empty() ? E{} : tabela.front().valor;
    for (const auto& par : tabela) {
        if (detalhe::CodigoIgual(texto, par.codigo)) {
            resultado = par.valor;
            ok = true;
        }
    }
    return resultado;
}

namespace detalhe {
// The last entry holding `valor`; null when none does.
template <typename E>
const TdfeCodigoEnum<E>* UltimaEntrada(E valor, TdfeTabela<E> tabela)
{
    const TdfeCodigoEnum<E>* entrada = nullptr;
    for (const auto& par : tabela) {
        if (par.valor == valor)
            entrada = &par;
    }
    return entrada;
}
} // namespace detalhe

// Value lookup: the code of the last entry holding `valor`; the empty text when none does.
template <typename E>
QString EnumeradoToStr(E valor, TdfeTabela<E> tabela)
{
    const TdfeCodigoEnum<E>* entrada = detalhe::UltimaEntrada(valor, tabela);
    return entrada ? QString::fromLatin1(entrada->codigo) : QString();
}

namespace detalhe {
// The codes of one table in UTF-16, made once: the QStrings refer to them, so copies allocate nothing. For
// one-byte enumerations the entry answering each value is found once as well.
template <typename E, std::size_t N>
class CodigosDaTabela {
public:
    template <typename T>
    explicit CodigosDaTabela(const T& tabela)
    {
        std::size_t total = 0;
        for (const auto& par : tabela)
            total += std::strlen(par.codigo);
        m_dados = std::make_unique<char16_t[]>(total + 1);
        char16_t* p = m_dados.get();
        for (std::size_t i = 0; i < N; ++i) {
            const char* c = tabela[i].codigo;
            const qsizetype n = qsizetype(std::strlen(c));
            for (qsizetype k = 0; k < n; ++k)
                p[k] = static_cast<unsigned char>(c[k]); // Latin-1, as EnumeradoToStr reads them
            m_textos[i] = QString::fromRawData(reinterpret_cast<const QChar*>(p), n);
            p += n;
        }
        if constexpr (kPorByte) {
            m_entrada.fill(N);
            for (std::size_t i = 0; i < N; ++i) // the last entry of a value decides
                m_entrada[static_cast<std::uint8_t>(tabela[i].valor)] = static_cast<std::uint16_t>(i);
        }
    }

    template <typename T>
    QString Codigo(const T& tabela, E valor) const
    {
        std::size_t indice = N;
        if constexpr (kPorByte) {
            indice = m_entrada[static_cast<std::uint8_t>(valor)];
        } else {
            for (std::size_t i = 0; i < N; ++i) {
                if (tabela[i].valor == valor)
                    indice = i;
            }
        }
        return indice < N ? m_textos[indice] : QString();
    }

private:
    static constexpr bool kPorByte = sizeof(E) == 1 && N < 65535;
    std::unique_ptr<char16_t[]> m_dados;
    QString m_textos[N];
    std::array<std::uint16_t, kPorByte ? 256 : 0> m_entrada{};
};
} // namespace detalhe

// EnumeradoToStr over a table fixed at compile time (the same answer), from texts made once per table: what the
// writers call for every field holding a code.
template <const auto& Tabela>
QString EnumeradoToStrFixo(decltype(Tabela[0].valor) valor)
{
    using E = decltype(Tabela[0].valor);
    static const detalhe::CodigosDaTabela<E, std::size(Tabela)> codigos(Tabela);
    return codigos.Codigo(Tabela, valor);
}

// As EnumeradoToStr, giving the entry's description instead of its code.
template <typename E>
QString EnumeradoToDescricao(E valor, TdfeTabela<E> tabela)
{
    const TdfeCodigoEnum<E>* entrada = detalhe::UltimaEntrada(valor, tabela);
    return entrada && entrada->descricao ? QString::fromUtf8(entrada->descricao) : QString();
}

// What a family's conversion file writes its tables and XxxToStr / StrToXxx / XxxToDescricao with (`using
// namespace tabela;` inside it): a fixed table, a table whose value i has the i-th code (the long tables of
// consecutive values), and the three lookups with the table's type deduced.
namespace tabela {
template <typename E, std::size_t N>
using Tabela = std::array<TdfeCodigoEnum<E>, N>;

template <typename E, std::size_t N>
constexpr Tabela<E, N> Sequencia(const std::array<const char*, N>& codigos)
{
    Tabela<E, N> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i] = {static_cast<E>(i), codigos[i]};
    return t;
}

template <const auto& T>
QString Para(decltype(T[0].valor) v)
{
    return EnumeradoToStrFixo<T>(v);
}

template <typename E, std::size_t N>
E De(bool& ok, const QString& s, const Tabela<E, N>& t)
{
    return StrToEnumerado<E>(ok, s, t);
}

template <typename E, std::size_t N>
QString Descricao(E v, const Tabela<E, N>& t)
{
    return EnumeradoToDescricao<E>(v, t);
}
} // namespace tabela

// The same two lookups over two parallel sequences (codes, values). Sequences of different length are read up
// to the shorter one; with no pair at all the from-text direction gives E{} and a false flag.
template <typename E>
E StrToEnumerado(bool& ok, const QString& texto, const QStringList& codigos, const QList<E>& valores)
{
    ok = false;
    const qsizetype n = qMin(codigos.size(), valores.size());
    E resultado = n > 0 ? valores.front() : E{};
    for (qsizetype i = 0; i < n; ++i) {
        if (texto.compare(codigos[i], Qt::CaseInsensitive) == 0) {
            resultado = valores[i];
            ok = true;
        }
    }
    return resultado;
}

template <typename E>
QString EnumeradoToStr(E valor, const QStringList& codigos, const QList<E>& valores)
{
    QString resultado;
    const qsizetype n = qMin(codigos.size(), valores.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (valores[i] == valor)
            resultado = codigos[i];
    }
    return resultado;
}

// ---- Document header --------------------------------------------------------------------------------------

enum TdfeTipoImpressao : std::uint8_t { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum TdfeTipoEmissao : std::uint8_t {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};
enum TdfeTipoAmbiente : std::uint8_t { taProducao, taHomologacao };
enum TdfeProcessoEmissao : std::uint8_t {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco
};
enum TdfeTipoNFe : std::uint8_t { tnEntrada, tnSaida };
// indIEDest of the NF-e recipient and indIEToma of the CT-e taker.
enum TdfeIndicadorIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };

// ---- Item taxes -------------------------------------------------------------------------------------------

enum TdfeOrigemMercadoria : std::uint8_t { oe0, oe1, oe2, oe3, oe4, oe5, oe6, oe7, oe8, oe9, oeVazio };
enum TdfeCSOSNIcms : std::uint8_t {
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900
};
enum TdfeIndicadorIncentivo : std::uint8_t { iiSim, iiNao };
enum TdfeRegTribISSQN : std::uint8_t { rti1, rti2, rti3, rti4, rti5, rti6, rtiNenhum };
enum TdfeIndicadorEx : std::uint8_t { iexVazio, iexSim, iexNao };
enum TdfeTipoIntegracaoPagamento : std::uint8_t { tipVazio, tip1, tip2 };

// The variants cstPart10, cstPart90, cstRep41, cstICMSOutraUF and cstRep60 are written with the plain CST of
// their group but read from markers of their own ("10part", "90part", "41rep", "91", "60rep").
enum TdfeCSTIcms : std::uint8_t {
    cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90,
    cstPart10, cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60, cst02, cst15, cst53, cst61
};

enum TdfeCstPis : std::uint8_t {
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, pis54, pis55,
    pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74, pis75, pis98,
    pis99
};
enum TdfeCstCofins : std::uint8_t {
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, cof54, cof55,
    cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74, cof75, cof98,
    cof99
};

// ---- Transport documents (CT-e, and the distribution reader) ------------------------------------------------

enum TdfeTipoRodado : std::uint8_t { trd00, trd01, trd02, trd03, trd04, trd05, trd06 };
enum TdfeTipoCarroceria : std::uint8_t { tcr00, tcr01, tcr02, tcr03, tcr04, tcr05 };
enum TdfeUnidTransp : std::uint8_t { utr1, utr2, utr3, utr4, utr5, utr6, utr7 };
enum TdfeUnidCarga : std::uint8_t { ucg1, ucg2, ucg3, ucg4 };
enum TdfeTipoProprietario : std::uint8_t { tpp0, tpp1, tpp2 };
enum TdfeUnidMed : std::uint8_t { umd00, umd01, umd02, umd03, umd04, umd05 };
enum TdfeModal : std::uint8_t { mdl01, mdl02, mdl03, mdl04, mdl05, mdl06 };
enum TdfeTipoNavegacao : std::uint8_t { tnv0, tnv1 };
enum TdfeIndicador : std::uint8_t { indSim, indNao };
enum TdfeSituacaoNFe : std::uint8_t { snf1, snf2, snf3, snf4 };

// ---- Declared here for other units, converted nowhere ------------------------------------------------------

enum TdfeTagAssinatura : std::uint8_t { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum TPosRecibo : std::uint8_t { prCabecalho, prRodape, prEsquerda };
enum TPosReciboLayout : std::uint8_t { prlPadrao, prlBarra };
enum TdfeTamanhoPapel : std::uint8_t { tpA4, tpA4_2vias, tpA5 };
// Kind of a document delivered by the distribution service; the value names are data (StrToSchemaDFe).
enum TSchemaDFe : std::uint8_t {
    schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS, schprocEventoCTe,
    schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe, schprocEventoBPe, schprocGTVe
};

// ---- Conversions (from-text: `ok` false and the table's default for an unknown code; never raise) ------------

QString TpImpToStr(TdfeTipoImpressao v);
TdfeTipoImpressao StrToTpImp(bool& ok, const QString& s);
QString TpEmisToStr(TdfeTipoEmissao v);
TdfeTipoEmissao StrToTpEmis(bool& ok, const QString& s);
QString TpAmbToStr(TdfeTipoAmbiente v);
TdfeTipoAmbiente StrToTpAmb(bool& ok, const QString& s);
QString ProcEmiToStr(TdfeProcessoEmissao v);
TdfeProcessoEmissao StrToProcEmi(bool& ok, const QString& s);
QString TpNFToStr(TdfeTipoNFe v);
TdfeTipoNFe StrToTpNF(bool& ok, const QString& s);
QString IndIEDestToStr(TdfeIndicadorIEDest v);
TdfeIndicadorIEDest StrToIndIEDest(bool& ok, const QString& s);

QString OrigToStr(TdfeOrigemMercadoria v);
TdfeOrigemMercadoria StrToOrig(bool& ok, const QString& s);
QString CSOSNToStr(TdfeCSOSNIcms v);
TdfeCSOSNIcms StrToCSOSN(bool& ok, const QString& s);
QString CSTICMSToStr(TdfeCSTIcms v);
TdfeCSTIcms StrToCSTICMS(bool& ok, const QString& s);
QString CSTPISToStr(TdfeCstPis v);
TdfeCstPis StrToCSTPIS(bool& ok, const QString& s);
QString CSTCOFINSToStr(TdfeCstCofins v);
TdfeCstCofins StrToCSTCOFINS(bool& ok, const QString& s);
QString IndIncentivoToStr(TdfeIndicadorIncentivo v);
TdfeIndicadorIncentivo StrToIndIncentivo(bool& ok, const QString& s);
QString RegTribISSQNToStr(TdfeRegTribISSQN v);
TdfeRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s);
QString IndicadorExToStr(TdfeIndicadorEx v);
QString TpIntegraToStr(TdfeTipoIntegracaoPagamento v);
TdfeTipoIntegracaoPagamento StrToTpIntegra(bool& ok, const QString& s);

QString TpRodToStr(TdfeTipoRodado v);
TdfeTipoRodado StrToTpRod(bool& ok, const QString& s);
QString TpCarToStr(TdfeTipoCarroceria v);
TdfeTipoCarroceria StrToTpCar(bool& ok, const QString& s);
QString TpUnidTranspToStr(TdfeUnidTransp v);
TdfeUnidTransp StrToTpUnidTransp(bool& ok, const QString& s);
QString TpUnidCargaToStr(TdfeUnidCarga v);
TdfeUnidCarga StrToTpUnidCarga(bool& ok, const QString& s);
QString TpPropToStr(TdfeTipoProprietario v);
TdfeTipoProprietario StrToTpProp(bool& ok, const QString& s);
QString CUnidToStr(TdfeUnidMed v);
TdfeUnidMed StrToCUnid(bool& ok, const QString& s);
QString ModalToStr(TdfeModal v);
TdfeModal StrToModal(bool& ok, const QString& s);
QString TpNavToStr(TdfeTipoNavegacao v);
TdfeTipoNavegacao StrToTpNav(bool& ok, const QString& s);
QString IndicadorToStr(TdfeIndicador v);
TdfeIndicador StrToIndicador(bool& ok, const QString& s);
TdfeSituacaoNFe StrToCSitNFe(bool& ok, const QString& s);

// Suffix of the layout ID of the ICMS group of a CST (the writer prefixes "N"); '' for cst45, cstVazio,
// cstICMSOutraUF and cstICMSSN.
QString CSTICMSToIdGrupo(TdfeCSTIcms v);
// Suffix of the ICMSSN group name ("ICMSSN" + it) and of its layout ID ("N" + it); '' for csosnVazio.
QString CSOSNToGrupo(TdfeCSOSNIcms v);
QString CSOSNToIdGrupo(TdfeCSOSNIcms v);

// Two-letter abbreviation of an IBGE state code (35 -> "SP"); '' for a code that is no state.
QString CUFToUF(int codigo);
// The IBGE code of a state's two letters ("SP" -> 35); 0 for letters that name no state ('', "EX").
int UFToCUF(const QString& uf);

// Kind of a distributed document from its schema name ("procNFe_v4.00.xsd" -> schprocNFe). Throws
// EVUVuException ("\"schX\" não é um valor TSchemaDFe válido.") for a name that is no kind.
TSchemaDFe StrToSchemaDFe(const QString& schema);

} // namespace tavoren::dfe
