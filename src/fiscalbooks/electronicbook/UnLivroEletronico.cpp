/*
 * Builds the electronic fiscal book of one company and period: the invoices and their items are
 * read once into memory, and the registers of blocks 0 and A to E are derived mostly from there.
 * GerarLivroEletronico picks the normal book or the TARE one, which is the same run with other
 * CFOP lists, queries and field rules supplied through virtual hooks. Gerar calls LerPeriodo
 * before anything else, because the block writers and Somar depend on the documents and totals it
 * leaves in the object. Amounts that are summed are held in whole cents, each rounded per item
 * first, so that totals agree with the lines they add up.
 */
#include "UnLivroEletronico.h"

#include "EscritorLivroFiscal.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace tavoren {

namespace {

// Joins the lists in the order given and keeps repeated codes. A repeat does no harm to the sums:
// Somar walks the totals and only asks whether the list contains each CFOP, so nothing is added
// twice.
QList<int> Unir(std::initializer_list<QList<int>> listas)
{
    QList<int> r;
    for (const QList<int>& l : listas)
        r += l;
    return r;
}

// Lists of the TARE book's adjustment codes and assessment.
const QList<int> kTareSaidaInterna{5101, 5102, 5202, 5403, 5405, 5910, 5905, 5914, 5915, 5917, 5927, 5949};
// The codes of kTareSaidaInterestadual without 6919. This list decides whether code 001 appears in
// register 0450; E340 and E360 sum the longer one.
const QList<int> kTareSaidaInterestadual0450{6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949};
const QList<int> kTareSaidaInterestadual{6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949, 6919};
const QList<int> kTareEntradaInterna{1101, 1102, 1118, 1201, 1202, 1209, 1401, 1910, 1914, 1949};
const QList<int> kTareEntradaInterestadual{2101, 2102, 2113, 2201, 2202, 2209, 2401, 2403, 2652, 2910, 2914, 2949};
// kTare102 without 5202, 6201 and 6202. As with the interstate lists, this one serves register
// 0450 and the longer one E340 and E360, so a change to either has to be weighed for both.
const QList<int> kTare102Registro0450{5101, 5102, 5403, 5405, 5910, 5905, 5949, 6101, 6102, 6403, 6404, 6411, 6910,
                                      6949, 6919};
const QList<int> kTare102{5101, 5102, 5202, 5403, 5405, 5910, 5905, 5949, 6101, 6102, 6201, 6202, 6403, 6404, 6411,
                          6910, 6949, 6919};

// The item's accounting value: value less discount, plus ST, IPI, its share of the other expenses, freight and
// insurance. A products total of zero or no other expenses give no share (the division failed the whole run, a
// null dropped the item's value).
const char* const kVcont =
    "coalesce(nfivl,0) - coalesce(nfivldesc,0) + coalesce(nfivlicmsst,0) + coalesce(nfivlipi,0) + "
    "coalesce(nfivl*nfvloutrasdesp/nullif(nfvlpro,0),0) + coalesce(nfivlfrete,0) + coalesce(nfivlseguro,0)";
// An entry item whose ICMS credit is not taken counts zero.
const char* const kIcmsCredito =
    "case when opnfnat='E' and nfiaprovcredicms='N' then 0 else coalesce(nfivlicms,0) end";
// Ten-thousandths rounded to the cent, half away from zero (the server's numeric rounding).
qint64 ArredondarCentavos(qint64 DezMilesimos)
{
    // 12.3450 arrives as 123450, and (123450 + 50) / 100 gives 1235 cents. Integer division
    // truncates towards zero, so a negative amount is turned positive first: -123450 gives -1235,
    // where adding 50 to it directly would give -1234.
    return DezMilesimos >= 0 ? (DezMilesimos + 50) / 100 : -((-DezMilesimos + 50) / 100);
}
// An amount rounded to the cent, in whole cents.
QString Cents(const char* valor) { return QStringLiteral("cast(round(%1,2)*100 as bigint)").arg(QLatin1String(valor)); }
// Documents come in this order; their items by CFOP and sequence.
const char* const kOrdemDocumentos =
    " order by cast(nfempparcod as varchar)||cast(nfparcod as varchar)||cast(nfnum as varchar)||coalesce(nfserie,''), "
    "case when opnfnat='E' then '0' else '1' end, nfnum, nfcod";

double Real(const TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }
QString T(const TField& f) { return CampoTexto(f.IsNull() ? QVariant() : f.Value()); }
QString D(const QDate& d) { return CampoData(d); }
// Cents become money text only here, at the moment of writing: 123450 gives "1234,50". Sums stay
// in integers until then, so no binary error builds up.
QString C(qint64 centavos) { return CampoValor(double(centavos) / 100); }

// A row of a result read in place: the period's tens of thousands of rows go straight into the book's records,
// without a data set. NULL reads as zero, false or empty.
class TLinha {
public:
    // Keeps only a reference to the result and a row number, so it costs nothing to make one per
    // row, but it must not be used after the result is reassigned or destroyed. Columns are
    // addressed by position: a change to a select list has to be carried to the numbers used with
    // it.
    TLinha(const pg::Result& Resultado, int Linha) : m_r(Resultado), m_l(Linha) {}
    bool Nulo(int c) const { return m_r.isNull(m_l, c); }
    int Inteiro(int c) const { return Nulo(c) ? 0 : std::atoi(m_r.rawValue(m_l, c)); }
    // PostgreSQL sends a boolean in text form as "t" or "f", so the first character decides.
    bool Logico(int c) const { return !Nulo(c) && m_r.rawValue(m_l, c)[0] == 't'; }
    double Real(int c) const
    {
        // from_chars takes a decimal point whatever the program's locale, where a locale-aware
        // parser could expect a comma. If the text cannot be read as a number, v stays zero.
        double v = 0;
        if (!Nulo(c))
            std::from_chars(m_r.rawValue(m_l, c), m_r.rawValue(m_l, c) + m_r.rawLength(m_l, c), v);
        return v;
    }
    qint64 Inteiro64(int c) const { return Nulo(c) ? 0 : std::atoll(m_r.rawValue(m_l, c)); }
    // A value of at most four decimals (the amounts' columns), in ten-thousandths, exactly.
    qint64 Decimal4(int c) const
    {
        if (Nulo(c))
            return 0;
        // Reads the digits straight into an integer without passing through a double. "-0.5" sets
        // the sign, reads 0, then 5 as one decimal, and the padding below makes it 5000, returned
        // as -5000.
        const char* t = m_r.rawValue(m_l, c);
        const bool negativo = *t == '-';
        if (negativo)
            ++t;
        qint64 v = 0;
        for (; *t >= '0' && *t <= '9'; ++t)
            v = v * 10 + (*t - '0');
        // Decimals after the fourth are dropped, not rounded, so this suits only columns that hold
        // four at most.
        int casas = 0;
        if (*t == '.')
            for (++t; casas < 4 && *t >= '0' && *t <= '9'; ++t, ++casas)
                v = v * 10 + (*t - '0');
        // Missing decimals are filled with zeros to keep the scale fixed: "7" becomes 70000 and
        // "12.34" becomes 123400.
        for (; casas < 4; ++casas)
            v *= 10;
        return negativo ? -v : v;
    }
    // The same rounded to the cent as the server rounds (half away from zero), in cents.
    qint64 Centavos(int c) const { return ArredondarCentavos(Decimal4(c)); }
    QString Texto(int c) const
    {
        // Cleaned by CampoTexto as it is read, so the text members of a document or item can go
        // into a line as they are.
        return Nulo(c) ? QString() : CampoTexto(QString::fromUtf8(m_r.rawValue(m_l, c), m_r.rawLength(m_l, c)));
    }
    // A date, or a timestamp's date.
    QDate Data(int c) const
    {
        // The first ten characters are the "yyyy-mm-dd" part, with or without a time after it. A
        // null gives an invalid date, which CampoData writes as an empty field.
        return Nulo(c) ? QDate() : QDate::fromString(QString::fromLatin1(m_r.rawValue(m_l, c), 10), Qt::ISODate);
    }

private:
    const pg::Result& m_r;
    int m_l;
};

// What an adjustment code of 0450 or E340 sums, each item's amount rounded to the cent: its ICMS, its ST, the TARE
// debit (value times the item's TARE rate), ICMS and ST together, or the value typed on the screen.
enum class TMontante { Icms, St, Tare, IcmsSt, Digitado };

// An adjustment code: its amount over the items of `Lista`; `Estoque` also asks the product's stock row in the
// item's company.
struct TCodigoAjuste {
    // Codigo and Descricao point at string literals and are not owned. Descricao is decoded as
    // UTF-8 when written, because some descriptions carry accents.
    const char* Codigo;
    TMontante Montante;
    // Empty for TMontante::Digitado, whose value comes from the parameters and not from the items.
    QList<int> Lista;
    const char* Descricao;
    bool Estoque = false;
};

// An ICMS obligation of E350.
struct TObrigacao {
    // Uf stays empty when the obligation is not split by state, and also for the internal ones of
    // the TARE book.
    QString Codigo, Receita, Uf;
    double Valor = 0;
};

// The period's item amounts in cents per CFOP, species ("NF" or another) and whether the product has a stock row in
// the item's company: every sum of 0450, E340, E350 and E360 is added from these.
struct TTotalCfop {
    // The three fields Cfop, EspecieNF and Estoque form the key: a CFOP has up to four of these,
    // one for each combination of the two flags that actually occurs.
    int Cfop = 0;
    bool EspecieNF = false, Estoque = false;
    qint64 Icms = 0, St = 0, Tare = 0;
};

// An item of the period as read once; amounts in cents, each rounded as the book writes it.
struct TItemLivro {
    // Bits combined in Marcas. NaLista is set while the items are read; the others are set later
    // in LerPeriodo, once the codes have been looked up. An item with list, product, packaging and
    // stock row holds 1 + 2 + 4 + 8 = 15.
    enum Marca { NaLista = 1, ComProduto = 2, ComEmbalagem = 4, ComEstoque = 8, ComGrupo = 16, ComCfop = 32 };
    int Produto = 0, Embalagem = 0, Cfop = 0, Marcas = 0;
    double Unitario = 0, Quantidade = 0, Aliquota = 0, AliquotaSt = 0, AliquotaIpi = 0, ReducaoBase = 0;
    QString Unidade, Cst, ItemTare;
    // Icms is the item's full ICMS and goes into the totals per CFOP. Credito is the same amount,
    // or zero for an entry whose credit is not taken, and goes into the document lines and their
    // sums.
    qint64 Desconto = 0, Vcont = 0, Vpro = 0, Base = 0, BaseSt = 0, St = 0, Ipi = 0, Isento = 0, Credito = 0,
           Icms = 0, Tare = 0;
    bool Tem(Marca m) const { return Marcas & m; }
};

// Sums of a document's or a CFOP's items.
struct TSomasLivro {
    // Used at three levels: a whole document, a document's items of one CFOP and rate, and a CFOP
    // over the period. Icms and Tare are absent because they are summed only through TTotalCfop.
    qint64 Vcont = 0, Vpro = 0, Base = 0, BaseSt = 0, St = 0, Ipi = 0, Isento = 0, Credito = 0;
    void Somar(const TItemLivro& i)
    {
        Vcont += i.Vcont;
        Vpro += i.Vpro;
        Base += i.Base;
        BaseSt += i.BaseSt;
        St += i.St;
        Ipi += i.Ipi;
        Isento += i.Isento;
        Credito += i.Credito;
    }
};

// A document of the period with every item it has there.
struct TDocumentoLivro {
    int Codigo = 0;
    bool DoLivro = false; // of an operation of the book
    bool Entrada = false, Cancelada = false, Prazo = false, Cif = false, EspecieNF = false, OperacaoNF = false,
         ComParceiro = false;
    QString Parceiro, Serie, Numero, Operacao;
    QDate Emissao, EntradaSaida;
    qint64 Desconto = 0;
    double Frete = 0, Seguro = 0, OutrasDespesas = 0, IcmsNota = 0;
    // Holds the items outside the book's list too. Code that writes lines has to test NaLista
    // itself, whereas Somas and ItensDaLista already leave those items out.
    QList<TItemLivro> Itens;
    TSomasLivro Somas; // of the items of the book's CFOP list
    int ItensDaLista = 0;

    // In blocks C and E: an invoice of species "NF" with a party and an item of the list.
    bool NoLivro() const { return EspecieNF && ComParceiro && ItensDaLista > 0; }
};

} // namespace

// Built on the first call and shared from then on, so callers get a reference to one unchanging
// list. The same goes for the other functions here that return a reference.
const QList<int>& TListasCfopLivro::EntradaInterna()
{
    static const QList<int> l{1101, 1102, 1117, 1118, 1152, 1201, 1202, 1205, 1209, 1253, 1256, 1303, 1401, 1403, 1407, 1410,
                              1411, 1550, 1551, 1552, 1556, 1652, 1653, 1900, 1902, 1905, 1908, 1909, 1910, 1914, 1922, 1949};
    return l;
}
const QList<int>& TListasCfopLivro::EntradaInterestadual()
{
    static const QList<int> l{2101, 2102, 2113, 2117, 2122, 2126, 2151, 2201, 2202, 2209, 2303, 2401, 2403,
                              2550, 2551, 2556, 2652, 2653, 2908, 2910, 2914, 2920, 2922, 2933, 2949, 3102};
    return l;
}
const QList<int>& TListasCfopLivro::SaidaInterna()
{
    static const QList<int> l{5101, 5102, 5114, 5115, 5151, 5152, 5202, 5405, 5411, 5553, 5556, 5661,
                              5901, 5906, 5908, 5910, 5914, 5915, 5917, 5920, 5921, 5927, 5949};
    return l;
}
const QList<int>& TListasCfopLivro::SaidaInterestadual()
{
    static const QList<int> l{6101, 6102, 6114, 6115, 6201, 6202, 6404, 6411, 6661,
                              6908, 6910, 6914, 6915, 6917, 6921, 6927, 6949};
    return l;
}
const QList<int>& TListasCfopLivro::STInterna()
{
    static const QList<int> l{5403};
    return l;
}
const QList<int>& TListasCfopLivro::STInterestadual()
{
    static const QList<int> l{6403};
    return l;
}
// The combined lists are put together anew at each call and returned by value; the separate lists
// stay the single place where a code is added or removed.
QList<int> TListasCfopLivro::Entrada() { return Unir({EntradaInterna(), EntradaInterestadual()}); }
QList<int> TListasCfopLivro::Saida() { return Unir({SaidaInterna(), SaidaInterestadual()}); }
QList<int> TListasCfopLivro::ST() { return Unir({STInterna(), STInterestadual()}); }
QList<int> TListasCfopLivro::Livro() { return Unir({Entrada(), ST(), Saida()}); }
// Exactly the codes of kTareEntradaInterna, kTareEntradaInterestadual, kTareSaidaInterna and
// kTareSaidaInterestadual. A code added to one of those must be added here as well: the totals
// take every CFOP, so its amounts would be summed in E340 and E360 while its items got no lines in
// blocks C and E.
const QList<int>& TListasCfopLivro::DocumentosTare()
{
    static const QList<int> l{1101, 1102, 1118, 1201, 1202, 1209, 1401, 1910, 1914, 1949, 2101, 2102, 2113, 2201, 2202, 2209,
                              2401, 2403, 2652, 2910, 2914, 2949, 5101, 5102, 5202, 5403, 5405, 5910, 5905, 5914, 5915, 5917,
                              5927, 5949, 6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949, 6919};
    return l;
}

// The code and six fields, of which the fifth, between telephone and e-mail, is written empty. The
// position has to be kept, since a reader of the file tells fields apart only by their order.
QStringList Registro0125(const TSoftwareHouseLivro& s)
{
    return {QStringLiteral("0125"), CampoTexto(s.Nome), CampoTexto(s.Cnpj), CampoTexto(s.CpfTecnico),
            CampoTexto(s.Fone), QString(), CampoTexto(s.Email)};
}

// January 2024 gives "LE_01012024_31012024.txt". The name depends on the period alone, so the
// normal and the TARE book of one period take the same name, and in one folder the later run
// replaces the earlier file.
QString NomeArquivoLivroEletronico(const QDate& Inicio, const QDate& Fim)
{
    return QStringLiteral("LE_%1_%2.txt").arg(CampoData(Inicio), CampoData(Fim));
}

namespace {

// The normal book; the TARE book overrides its hooks.
class TLivroEletronico {
public:
    // Parameters and callbacks are kept by reference and must outlive the object.
    // GerarLivroEletronico meets this by using a temporary that ends with the call.
    TLivroEletronico(TDatabase& Banco, const TParametrosLivroEletronico& P, const TEventosLivroEletronico& Ev)
        : m_banco(Banco), m_p(P), m_ev(Ev)
    {
    }
    virtual ~TLivroEletronico() = default;

    QString Gerar();

protected:
    // ---- hooks of the variant ----
    virtual QList<int> ListaDocumentos() const { return TListasCfopLivro::Livro(); }
    // When true, BlocosAD writes the two C005 registers and the extra field of C020; the extra
    // fields of C300 come from CamposTareC300. These have to agree, since C005 announces the
    // others.
    virtual bool Tare() const { return false; }
    virtual QString InscricaoEstadual(const QString& Ie) const { return RemoverAcentos(Ie, false, false); }
    // The participants of 0150: ":0" their codes.
    virtual QString Registro0150() const;
    // Whether 0150 takes only the parties of invoices with an item of the list.
    virtual bool ParticipantesDaLista() const { return false; }
    // The items of 0200: ":0" the products, ":1" the company, ":2" the items' packagings (pairs with ":0").
    virtual QString Registro0200() const;
    // Looks at the species of the operation, not of the invoice as most other registers do, and
    // asks for an existing product row.
    virtual bool Item0200(const TDocumentoLivro& d, const TItemLivro& i) const
    {
        return d.OperacaoNF && i.Tem(TItemLivro::NaLista) && i.Tem(TItemLivro::ComProduto);
    }
    virtual QList<TCodigoAjuste> Codigos0450() const;
    // Party 4711 is written "00000004711".
    virtual QString ParticipanteC020(const TDocumentoLivro& d) const { return CampoCodigo(d.Parceiro.toLongLong(), 11); }
    // Invoices without a sales order or plan (supplier entries among them) are kept, their payment "0".
    virtual QString PagamentoC020(const TDocumentoLivro& d) const { return d.Prazo ? QStringLiteral("1") : QStringLiteral("0"); }
    // The sum over the items of the list, with zero for entries whose credit is not taken, so it
    // matches the ICMS that E020 writes for the same document.
    virtual QString IcmsC020(const TDocumentoLivro& d) const { return C(d.Somas.Credito); }
    virtual bool ItemC300(const TItemLivro& i) const
    {
        return i.Tem(TItemLivro::ComProduto) && i.Tem(TItemLivro::ComEmbalagem) && i.Tem(TItemLivro::ComEstoque);
    }
    virtual void CamposTareC300(QStringList&, const TItemLivro&) const {}
    virtual QList<TCodigoAjuste> CodigosE340() const;
    virtual QList<TObrigacao> ObrigacoesE350() const;
    virtual QList<double> ValoresE360() const;

    // ---- shared ----
    // The book's operations: their status and kind and the nature chosen.
    QString CondicaoOperacao() const;
    // The invoices of those operations.
    QString De() const;
    // The period goes by nfcadhorario, not by the issue date, so an invoice issued in one month
    // and recorded in the next belongs to the next. Its placeholders :0, :1 and :2 are the first
    // values supplied by Abrir and Ler.
    static QString Periodo() { return QStringLiteral(" where nfcadhorario between :0 and :1 and nfempparcod = :2"); }
    TQuery& Abrir(TQuery& q, const QString& sql, const QVariantList& extras = {}) const;
    // The same values, the rows read in place.
    pg::Result Ler(const QString& sql) const;
    // Gives the text form that the statements cast to integer[], so one placeholder carries a list
    // of any length.
    QString Lista(const QList<int>& l) const { return ListaInteiros(l); }
    // The period's documents and items (m_documentos), read once, and the amounts per CFOP (m_totais).
    void LerPeriodo();
    // The amount of the items of `lista` in money; `especie`: of invoices of species "NF" only; `estoque`: of
    // products with a stock row only.
    double Somar(TMontante montante, const QList<int>& lista, bool especie = true, bool estoque = false) const;
    // The one place where a typed value and a summed one meet. Summed codes count only invoices of
    // species "NF"; Estoque narrows them further to products with a stock row.
    double Valor(const TCodigoAjuste& c) const
    {
        return c.Montante == TMontante::Digitado ? m_p.OutrosCreditos : Somar(c.Montante, c.Lista, true, c.Estoque);
    }
    void Aviso(const QString& t) const
    {
        if (m_ev.Aviso)
            m_ev.Aviso(t);
    }

    void Bloco0(TEscritorLivroFiscal& e);
    void BlocosAD(TEscritorLivroFiscal& e);
    void BlocoE(TEscritorLivroFiscal& e);

    TDatabase& m_banco;
    // References to the caller's objects, see the constructor.
    const TParametrosLivroEletronico& m_p;
    const TEventosLivroEletronico& m_ev;
    // Filled by LerPeriodo and only read afterwards. It covers every CFOP found in the documents
    // of the book's operations, in the list or not; Somar does the choosing.
    QList<TTotalCfop> m_totais;
    QList<TDocumentoLivro> m_documentos;
    // The CFOPs of the period's items, of any operation, that the book's list leaves out.
    QList<int> m_foraDoLivro;
};

// Fixed SQL fragments only. A nature other than 'E' or 'S' adds no condition, so both entries and
// exits come. With a null opnftopnfcod the condition is null and not true: LerPeriodo turns that
// into false, and in De the join does not match.
QString TLivroEletronico::CondicaoOperacao() const
{
    QString s = QStringLiteral("opnfsta = 'GC' and opnftopnfcod <> 'AJ'");
    if (m_p.Natureza == u'E')
        s += QStringLiteral(" and opnfnat = 'E'");
    else if (m_p.Natureza == u'S')
        s += QStringLiteral(" and opnfnat = 'S'");
    return s;
}

QString TLivroEletronico::De() const
{
    return QStringLiteral("from nf join opnf on nfopnfcod = opnfcod and ") + CondicaoOperacao();
}

// Runs a statement with the common values :0 start, :1 end of the last day, :2 company and :3 the
// book's CFOP list; the extras follow from :4 on. The values are matched to the numbers that
// appear in the statement, so one that does not use :3 can still use :4.
TQuery& TLivroEletronico::Abrir(TQuery& q, const QString& sql, const QVariantList& extras) const
{
    QVariantList valores{QDateTime(m_p.Inicio, QTime(0, 0)), QDateTime(m_p.Fim, QTime(23, 59, 59)), m_p.Empresa,
                         Lista(ListaDocumentos())};
    valores += extras;
    q.Close();
    q.SetDatabase(&m_banco);
    q.SetSQL(sql);
    q.Open(ValoresPorNumeroMarcador(sql, valores));
    return q;
}

// Supplies the same :0 to :3 as Abrir, and the two must stay alike because Periodo is used with
// both.
pg::Result TLivroEletronico::Ler(const QString& sql) const
{
    const QVariantList valores{QDateTime(m_p.Inicio, QTime(0, 0)), QDateTime(m_p.Fim, QTime(23, 59, 59)), m_p.Empresa,
                               Lista(ListaDocumentos())};
    return ExecutarSQL(m_banco, sql, ValoresPorNumeroMarcador(sql, valores));
}

// Works in four steps: the period's invoices, their items, the lookups of products, CFOPs, stock
// rows and packagings by the codes found, then the marks and sums. Invoices of every operation are
// read at first, because the question about left-out CFOPs covers them all; those outside the book
// are dropped once the items are in.
void TLivroEletronico::LerPeriodo()
{
    // Cancelled invoices come too: C020 lists them, with no values.
    pg::Result r = Ler(QStringLiteral("select nfcod, opnfnat = 'E', nfparcod, nfsta = 'EX', nfserie, nfnum, nfdtemi, "
                            "nfcadhorario, nfopnfcod, coalesce(plpgpzmedio, 0) > 0, nfvldesc, nftipofrete = "
                            "'C', nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvicms, coalesce(nfespecie = 'NF', false), "
                            "coalesce(opnfesp = 'NF', false), parcod is not null, coalesce(") + CondicaoOperacao() +
                 QStringLiteral(", false) from nf left join opnf on nfopnfcod = opnfcod") +
                 QStringLiteral(" left join par on parcod = nfparcod left join pv on pvcod = nfpvcod and pvempparcod = "
                                "nfempparcod left join plpg on pvplpgcod = plpgcod") +
                 Periodo() + QLatin1String(kOrdemDocumentos));
    // Invoice code to position in m_documentos. The positions hold only until the removal further
    // down, which shifts the list.
    QHash<int, qsizetype> indice;
    m_documentos.reserve(r.rows());
    for (int l = 0; l < r.rows(); ++l) {
        const TLinha q(r, l);
        TDocumentoLivro d;
        d.Codigo = q.Inteiro(0);
        d.Entrada = q.Logico(1);
        d.Parceiro = q.Texto(2);
        d.Cancelada = q.Logico(3);
        d.Serie = q.Texto(4);
        d.Numero = q.Texto(5);
        d.Emissao = q.Data(6);
        d.EntradaSaida = q.Data(7);
        d.Operacao = q.Texto(8);
        d.Prazo = q.Logico(9);
        d.Desconto = q.Centavos(10);
        d.Cif = q.Logico(11);
        d.Frete = q.Real(12);
        d.Seguro = q.Real(13);
        d.OutrasDespesas = q.Real(14);
        d.IcmsNota = q.Real(15);
        d.EspecieNF = q.Logico(16);
        d.OperacaoNF = q.Logico(17);
        d.ComParceiro = q.Logico(18);
        d.DoLivro = q.Logico(19);
        indice.insert(d.Codigo, m_documentos.size());
        m_documentos << d;
    }
    // Every item of those invoices, each amount rounded to the cent as the item's line and the sums take it; the
    // registers the lines name (product, packaging, stock row, CFOP) looked up afterwards by their codes.
    r = Ler(QStringLiteral("select nfinfcod, nfiprocod, nfiuvecod, round(nfivlunit/coalesce(nullif(nfiuvemult,0),1),4), "
                           "nfiqtde, nfivldesc, nficstcod, nficfopcod, nfialiqicms, nfialiqicmsst, nfialiqipi, nfiitem, ") +
            Cents(kVcont) +
            QStringLiteral(", nfivl, nfibcicms, nfibcicmsst, nfivlicmsst, nfivlipi, nfivlisento, nfivloutros, opnfnat = "
                           "'E' and nfiaprovcredicms = 'N', nfivlicms, ") +
            Cents("coalesce(nfivl*nfialiqtare/100,0)") +
            QStringLiteral(", nficfopcod = any(cast(:3 as integer[])) from nf left join opnf on nfopnfcod = opnfcod "
                           "join nfi on nfcod = nfinfcod") +
            Periodo() +
            QStringLiteral(" order by nfinfcod, nficfopcod, nfiseq"));
    QSet<int> produtos, cfops;
    for (int l = 0; l < r.rows(); ++l) {
        const TLinha q(r, l);
        // Invoices and items come from two separate statements, so an item is matched by its
        // invoice's code and passed over when the first one did not bring that invoice.
        const auto onde = indice.constFind(q.Inteiro(0));
        if (onde == indice.cend())
            continue;
        TItemLivro i;
        i.Produto = q.Inteiro(1);
        i.Embalagem = q.Inteiro(2);
        i.Unitario = q.Real(3);
        i.Quantidade = q.Real(4);
        i.Desconto = q.Centavos(5);
        i.Cst = q.Texto(6);
        i.Cfop = q.Inteiro(7);
        i.Aliquota = q.Real(8);
        i.AliquotaSt = q.Real(9);
        i.AliquotaIpi = q.Real(10);
        i.ItemTare = q.Texto(11);
        // This column and the TARE one are already whole cents, made so by Cents in the statement.
        // Reading them with Centavos would scale them again and turn 1235 into 123500.
        i.Vcont = q.Inteiro64(12);
        i.Vpro = q.Centavos(13);
        i.Base = q.Centavos(14);
        i.BaseSt = q.Centavos(15);
        i.St = q.Centavos(16);
        i.Ipi = q.Centavos(17);
        // Exempt and other values are added before rounding: 0.0050 + 0.0050 makes one cent, while
        // rounding each first would make two.
        i.Isento = ArredondarCentavos(q.Decimal4(18) + q.Decimal4(19));
        i.Icms = q.Centavos(21);
        // Column 20 is true for an entry marked as not taking the credit. Icms keeps the full
        // amount beside it.
        i.Credito = q.Logico(20) ? 0 : i.Icms;
        i.Tare = q.Inteiro64(22);
        // Column 23 is the server's test against the book's list. Without a CFOP that test is null
        // and reads as false, so the null check below keeps code 0 out of the question; the
        // contains check keeps each code there once.
        if (q.Logico(23))
            i.Marcas |= TItemLivro::NaLista;
        else if (!q.Nulo(7) && !m_foraDoLivro.contains(i.Cfop))
            m_foraDoLivro << i.Cfop;
        // Placed after the CFOP check on purpose: an item of an operation outside the book still
        // counts for the question, but goes no further.
        if (!m_documentos[*onde].DoLivro)
            continue;
        produtos.insert(i.Produto);
        cfops.insert(i.Cfop);
        m_documentos[*onde].Itens << i;
    }
    // Releases the result, which can hold tens of thousands of rows, before the lookups run.
    r = {};
    // Only the invoices of the book's operations go on.
    m_documentos.removeIf([](const TDocumentoLivro& d) { return !d.DoLivro; });
    TQuery q;

    const QString listaProdutos = Lista(QList<int>(produtos.cbegin(), produtos.cend()));
    // Every lookup shares one query object, so each result has to be copied out before the next
    // call closes it. The codes are always :0 and the company :1, whether or not the statement
    // uses the second.
    const auto abrirPorCodigos = [this, &q](const QString& sql, const QString& codigos) {
        q.Close();
        q.SetDatabase(&m_banco);
        q.SetSQL(sql);
        q.Open(ValoresPorNumeroMarcador(sql, {codigos, m_p.Empresa}));
    };
    QSet<int> comProduto, comCfop;
    abrirPorCodigos(QStringLiteral("select procod from pro where procod = any(cast(:0 as integer[]))"), listaProdutos);
    for (q.First(); !q.Eof(); q.Next())
        comProduto.insert(q.Fields(0).AsInteger());
    abrirPorCodigos(QStringLiteral("select cfopcod from cfop where cfopcod = any(cast(:0 as integer[]))"),
                    Lista(QList<int>(cfops.cbegin(), cfops.cend())));
    for (q.First(); !q.Eof(); q.Next())
        comCfop.insert(q.Fields(0).AsInteger());
    // The stock row of the item's company and its tax group.
    struct TEstoque {
        bool ComGrupo = false;
        double ReducaoBase = 0;
    };
    // One entry per product is enough, because the statement is limited to the book's company. A
    // row without a tax group still counts as a stock row, with ComGrupo false and a reduction of
    // zero.
    QHash<int, TEstoque> estoques;
    abrirPorCodigos(QStringLiteral("select estprocod, gtcod is not null, gtpercrbcicms from est left join gt on gtcod = "
                                   "estgtcode where estempparcod = :1 and estprocod = any(cast(:0 as integer[]))"),
                    listaProdutos);
    for (q.First(); !q.Eof(); q.Next())
        estoques.insert(q.Fields(0).AsInteger(), {q.Fields(1).AsBoolean(), Real(q.Fields(2))});
    // Keyed by product and packaging together, as a packaging code is looked up within its
    // product.
    QHash<std::pair<int, int>, QString> unidades;
    abrirPorCodigos(QStringLiteral("select uveprocod, uvecod, uveun from uve where uveprocod = any(cast(:0 as "
                                   "integer[]))"),
                    listaProdutos);
    for (q.First(); !q.Eof(); q.Next())
        unidades.insert({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()}, T(q.Fields(2)));

    // Finds the total for the three-part key or appends an empty one. The reference it returns may
    // be invalidated by the next append, so it is used at once and never kept across calls.
    const auto total = [this](int cfop, bool especie, bool estoque) -> TTotalCfop& {
        for (TTotalCfop& t : m_totais)
            if (t.Cfop == cfop && t.EspecieNF == especie && t.Estoque == estoque)
                return t;
        m_totais << TTotalCfop{cfop, especie, estoque};
        return m_totais.last();
    };
    for (TDocumentoLivro& d : m_documentos)
        for (TItemLivro& i : d.Itens) {
            if (comProduto.contains(i.Produto))
                i.Marcas |= TItemLivro::ComProduto;
            if (comCfop.contains(i.Cfop))
                i.Marcas |= TItemLivro::ComCfop;
            // No match leaves Unidade empty and ComEmbalagem unset; either book then writes no
            // C300 line for the item.
            const auto un = unidades.constFind({i.Produto, i.Embalagem});
            if (un != unidades.cend()) {
                i.Marcas |= TItemLivro::ComEmbalagem;
                i.Unidade = *un;
            }
            const auto est = estoques.constFind(i.Produto);
            if (est != estoques.cend()) {
                i.Marcas |= TItemLivro::ComEstoque;
                if (est->ComGrupo)
                    i.Marcas |= TItemLivro::ComGrupo;
                i.ReducaoBase = est->ReducaoBase;
            }
            // Cancelled invoices add nothing to the totals, so 0450, E340, E350 and E360 need no
            // check of their own for them.
            if (!d.Cancelada) {
                TTotalCfop& t = total(i.Cfop, d.EspecieNF, i.Tem(TItemLivro::ComEstoque));
                t.Icms += i.Icms;
                t.St += i.St;
                t.Tare += i.Tare;
            }
            // Done for cancelled invoices too, because NoLivro needs their ItensDaLista before
            // C020 can list them. Their Somas are therefore not zero, and whoever writes them has
            // to test Cancelada.
            if (i.Tem(TItemLivro::NaLista)) {
                d.Somas.Somar(i);
                ++d.ItensDaLista;
            }
        }
}

double TLivroEletronico::Somar(TMontante montante, const QList<int>& lista, bool especie, bool estoque) const
{
    // Adds in whole cents and divides once at the end. With especie true, an invoice of another
    // species is left out; with it false, both kinds count. The same holds for estoque, and the
    // two filters apply together.
    qint64 centavos = 0;
    for (const TTotalCfop& t : m_totais) {
        if ((especie && !t.EspecieNF) || (estoque && !t.Estoque) || !lista.contains(t.Cfop))
            continue;
        switch (montante) {
        case TMontante::Icms: centavos += t.Icms; break;
        case TMontante::St: centavos += t.St; break;
        case TMontante::Tare: centavos += t.Tare; break;
        case TMontante::IcmsSt: centavos += t.Icms + t.St; break;
        // A typed value is not in the items; Valor takes it from the parameters and does not come
        // here for it.
        case TMontante::Digitado: break;
        }
    }
    return double(centavos) / 100;
}

// Returns the path written, or an empty string when the question is refused. The order matters:
// the reading yields the CFOPs to ask about, and only after a yes is the progress cleared and the
// file begun, so a refusal leaves both untouched.
QString TLivroEletronico::Gerar()
{
    try {
        LerPeriodo();
    } catch (const std::exception& erro) {
        // Told here because the reading happens outside GravarLivroFiscal, which announces its own
        // errors. The exception goes on to the caller in both cases.
        Aviso(QStringLiteral("Arquivo não gerado: %1").arg(QString::fromUtf8(erro.what())));
        throw;
    }
    // The CFOPs of the period's items this book leaves out, asked about first.
    if (!m_foraDoLivro.isEmpty()) {
        TQuery q;
        q.SetDatabase(&m_banco);
        q.SetSQL(QStringLiteral("select cfopcod, case when length(cfopdes) > 50 then cast(cfopdes as varchar(50))||'...' "
                                "else cfopdes end as cfopdes from cfop where cfopcod = any(cast(:0 as integer[])) order "
                                "by cfopcod"));
        // Only codes present in the cfop table come back, with descriptions over 50 characters cut
        // and ended by "...". If none of the left-out codes is there, the run goes on without a
        // question.
        q.Open(QVariantList{Lista(m_foraDoLivro)});
        if (!q.IsEmpty()) {
            QList<QPair<QString, QString>> cfops;
            for (q.First(); !q.Eof(); q.Next())
                cfops.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
            // Having no Confirmar callback counts as a no, so a caller without a screen must
            // supply one if such books are to be written.
            if (!m_ev.Confirmar || !m_ev.Confirmar(PerguntaCfopsForaDoLivro(QStringLiteral("Livro Eletrônico"), cfops)))
                return {};
        }
    }
    if (m_ev.Limpar)
        m_ev.Limpar();
    Aviso(QStringLiteral("Gerando livro Eletrônico no período %1 a %2...")
              .arg(m_p.Inicio.toString(QStringLiteral("dd/MM/yyyy")), m_p.Fim.toString(QStringLiteral("dd/MM/yyyy"))));
    const QString caminho = QDir(m_p.Pasta).filePath(NomeArquivoLivroEletronico(m_p.Inicio, m_p.Fim));
    // The blocks must be written in this order, and each closes itself before the next begins.
    // GravarLivroFiscal adds the remaining blocks once this function returns.
    GravarLivroFiscal(caminho, m_p.Fim, m_ev.Aviso, [this](TEscritorLivroFiscal& e) {
        Bloco0(e);
        BlocosAD(e);
        BlocoE(e);
    });
    return caminho;
}

// ---- block 0 ---------------------------------------------------------------------------------------------------

QString TLivroEletronico::Registro0150() const
{
    // Bloco0 reads these columns by name, so an override has to give the same names. The join to
    // mun is an inner one: a party without a matching municipality gives no row.
    return QStringLiteral("select parcod, pardes, parcnpjcpf, munufsigla, parierg, muncodibge, parcep, parrua, parbai, "
                          "parfone, parfax from par join mun on parmuncod = muncod where parcod = any(cast(:0 as "
                          "integer[])) order by parcod");
}

QString TLivroEletronico::Registro0200() const
{
    // Takes a product only if it has a brand, a stock row in the company and a packaging of type
    // 'P'. The pairs passed in repeat a product sold in two packagings, but any() still yields its
    // row once. The packaging list :2 is not used here.
    return QStringLiteral("select procod, prodes, estgenero from pro join marcas on promarcascod = marcascod join est on "
                          "procod = estprocod and estempparcod = :1 where procod = any(cast(:0 as integer[])) and exists "
                          "(select 1 from uve where uveprocod = procod and uvetipo = 'P') order by procod");
}

QList<TCodigoAjuste> TLivroEletronico::Codigos0450() const
{
    using L = TListasCfopLivro;
    // Each row is a candidate: Bloco0 writes the code only if its amount over the period is above
    // zero. CFOPs 5403 and 6403 are in neither exit list, so they count only under 002 and 003, by
    // their ST.
    return {
        {"000", TMontante::Icms, L::SaidaInterna(), "Debito: saidas internas"},
        {"001", TMontante::Icms, L::SaidaInterestadual(), "Debito: saidas interestaduais"},
        {"002", TMontante::St, L::STInterna(), "Debito: saidas internas com ICMS da substituicao tributaria"},
        {"003", TMontante::St, L::STInterestadual(), "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
        {"300", TMontante::Icms, L::EntradaInterna(), "Credito: entradas internas"},
        {"301", TMontante::Icms, L::EntradaInterestadual(), "Credito: entradas interestaduais"},
    };
}

// Writes the opening, the company, the accountant and the software house, then the tables of
// parties, items, operations and adjustment codes that the later blocks refer to. The tables are
// drawn from m_documentos, so they name what the period used and not the whole registers.
void TLivroEletronico::Bloco0(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO 0000: ABERTURA DO ARQUIVO DIGITAL E IDENTIFICACAO DO CONTRIBUINTE"));
    const QVariantList emp =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select pardes, parcnpjcpf, parierg, munufsigla, muncod, muncodibge, parfan, "
                                          "parcep, parrua, parbai, parfone, parfax, paremail from par join mun on "
                                          "parmuncod = muncod and parcod = :0"),
                           m_p.Empresa)
            .toList();
    // QList::value returns an empty QVariant for an index past the end, so a short or empty row
    // gives blank fields instead of an out-of-range access.
    const auto c = [&](int i) { return CampoTexto(emp.value(i)); };
    e.Escrever(u'0', {QStringLiteral("0000"), QStringLiteral("LFPD"), QStringLiteral("002"), QString(), m_p.Finalidade,
                      CampoData(m_p.Inicio), CampoData(m_p.Fim), QStringLiteral("0"), QStringLiteral("0"), c(0), c(1),
                      QString(), QString(), c(3), InscricaoEstadual(c(2)), c(5), QString(), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO 0001: ABERTURA DO BLOCO 0"));
    e.Escrever(u'0', {QStringLiteral("0001"), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO 0005: DADOS COMPLEMENTARES DO CONTRIBUINTE"));
    e.Escrever(u'0', {QStringLiteral("0005"), c(6), ExtrairDigitos(c(7)), c(8), QString(), QString(), c(9), QString(),
                      QString(), c(10), c(11), c(12)});
    Aviso(QStringLiteral("REGISTRO 0020: BENEFICIO FISCAL"));
    e.Escrever(u'0', {QStringLiteral("0020"), QStringLiteral("DF001"), QString()});
    Aviso(QStringLiteral("REGISTRO 0100: DADOS DO CONTABILISTA"));
    const QVariantList cont =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select emp_cont_nome, emp_cont_cnpj, emp_cont_cpf, emp_cont_crc, emp_cont_uf, "
                                          "emp_cont_cep, emp_cont_rua, emp_cont_bairro, emp_cont_fone, emp_cont_fax, "
                                          "emp_cont_email from emp where empparcod = :0"),
                           m_p.Empresa)
            .toList();
    const auto k = [&](int i) { return CampoTexto(cont.value(i)); };
    e.Escrever(u'0', {QStringLiteral("0100"), k(0), k(1), k(2), k(3), k(4), k(5), k(6), QString(), QString(), k(7),
                      QString(), QString(), k(8), k(9), k(10)});
    Aviso(QStringLiteral("REGISTRO 0125: DADOS DO TECNICO/EMPRESA"));
    e.Escrever(u'0', Registro0125(m_p.SoftwareHouse));

    Aviso(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE"));
    Aviso(QStringLiteral("REGISTRO 0175: ENDERECO POR PARTICIPANTE"));
    {
        TQuery q;
        // Each party once: vistos answers the repeat check quickly, codigos carries the codes to
        // the query. Cancelled invoices and other species bring no party. Without
        // ParticipantesDaLista, one item of whatever CFOP is enough.
        QList<int> codigos;
        QSet<int> vistos;
        for (const TDocumentoLivro& d : m_documentos)
            if (d.EspecieNF && !d.Cancelada && (ParticipantesDaLista() ? d.ItensDaLista > 0 : !d.Itens.isEmpty())) {
                const int c = d.Parceiro.toInt();
                if (!vistos.contains(c)) {
                    vistos.insert(c);
                    codigos << c;
                }
            }
        const QString sql = Registro0150();
        q.SetDatabase(&m_banco);
        q.SetSQL(sql);
        q.Open(ValoresPorNumeroMarcador(sql, {Lista(codigos)}));
        // The fields are looked up by name once after opening and then read at each row the loop
        // moves to.
        TField &cod = q[u"parcod"], &des = q[u"pardes"], &doc = q[u"parcnpjcpf"], &uf = q[u"munufsigla"],
               &ie = q[u"parierg"], &ibge = q[u"muncodibge"], &cep = q[u"parcep"], &rua = q[u"parrua"],
               &bai = q[u"parbai"], &fone = q[u"parfone"], &fax = q[u"parfax"];
        for (q.First(); !q.Eof(); q.Next()) {
            // The length tells the kind of document: 14 characters go to the company field and 11
            // to the person field. With another length both stay empty, so a number stored with
            // punctuation would appear in neither.
            const QString d = T(doc);
            e.Escrever(u'0', {QStringLiteral("0150"), T(cod), T(des), QStringLiteral("01058"),
                              d.size() == 14 ? d : QString(), d.size() == 11 ? d : QString(), QString(), QString(), T(uf),
                              T(ie), QString(), T(ibge), QString(), QString()});
            // The address line follows its party's 0150 directly, as it carries no party code of
            // its own. The postal code is reduced to digits and filled to eight: "1234567" gives
            // "01234567", and an empty one gives eight zeros.
            const QString digitos = ExtrairDigitos(T(cep));
            e.Escrever(u'0', {QStringLiteral("0175"),
                              digitos.isEmpty() ? QStringLiteral("00000000") : CampoCodigo(digitos.toLongLong(), 8),
                              T(rua), QString(), QString(), T(bai), QStringLiteral("00000000"), QString(), T(fone),
                              T(fax)});
        }
    }
    Aviso(QStringLiteral("REGISTRO 0200: TABELA DE IDENTIFICACAO DO ITEM"));
    {
        // Two parallel lists: position n of both belongs to the same pair, which is how the TARE
        // query reads them, so they must grow together. A pair is added once, a product once for
        // each packaging.
        QList<int> produtos, embalagens;
        QSet<std::pair<int, int>> vistos;
        for (const TDocumentoLivro& d : m_documentos)
            if (!d.Cancelada)
                for (const TItemLivro& i : d.Itens)
                    if (Item0200(d, i) && !vistos.contains({i.Produto, i.Embalagem})) {
                        vistos.insert({i.Produto, i.Embalagem});
                        produtos << i.Produto;
                        embalagens << i.Embalagem;
                    }
        TQuery q;
        const QString sql = Registro0200();
        q.SetDatabase(&m_banco);
        q.SetSQL(sql);
        q.Open(ValoresPorNumeroMarcador(sql, {Lista(produtos), m_p.Empresa, Lista(embalagens)}));
        TField &cod = q[u"procod"], &des = q[u"prodes"], &gen = q[u"estgenero"];
        for (q.First(); !q.Eof(); q.Next())
            e.Escrever(u'0', {QStringLiteral("0200"), CampoCodigo(cod.AsString().toLongLong(), 10), T(des), T(gen),
                              QString()});
    }
    Aviso(QStringLiteral("REGISTRO 0400: TABELA DE NATUREZA DA OPERACAO"));
    {
        // An operation is listed as soon as one of its invoices has an item of the list whose CFOP
        // exists in the cfop table; the remaining items need no look, hence the break. The
        // statement sorts the codes, so the order of discovery does not show.
        QList<int> operacoes;
        for (const TDocumentoLivro& d : m_documentos)
            if (d.EspecieNF && !d.Cancelada && !operacoes.contains(d.Operacao.toInt()))
                for (const TItemLivro& i : d.Itens)
                    if (i.Tem(TItemLivro::NaLista) && i.Tem(TItemLivro::ComCfop)) {
                        operacoes << d.Operacao.toInt();
                        break;
                    }
        TQuery q;
        const QString sql =
            QStringLiteral("select opnfcod, opnfdes from opnf where opnfcod = any(cast(:0 as integer[])) order by opnfcod");
        q.SetDatabase(&m_banco);
        q.SetSQL(sql);
        q.Open(QVariantList{Lista(operacoes)});
        for (q.First(); !q.Eof(); q.Next())
            e.Escrever(u'0', {QStringLiteral("0400"), T(q.Fields(0)), T(q.Fields(1))});
    }
    Aviso(QStringLiteral("REGISTRO 0450: TABELA DE INFORMAÇÃO COMPLEMENTAR/OBSERVAÇÃO"));
    // A code whose amount is zero or negative is not listed. Valor gives the amount of the whole
    // period, so this relies on m_totais alone.
    for (const TCodigoAjuste& c : Codigos0450())
        if (Valor(c) > 0)
            e.Escrever(u'0', {QStringLiteral("0450"), QLatin1String(c.Codigo), QString::fromUtf8(c.Descricao)});
    Aviso(QStringLiteral("REGISTRO 0990: ENCERRAMENTO DO BLOCO 0"));
    e.Encerrar(u'0');
}

// ---- blocks A to D ---------------------------------------------------------------------------------------------

void TLivroEletronico::BlocosAD(TEscritorLivroFiscal& e)
{
    const QString ibge = CampoTexto(AbrirConsultaValor(m_banco,
                                                       QStringLiteral("select muncodibge from par join mun on "
                                                                      "parmuncod = muncod where parcod = :0"),
                                                       m_p.Empresa));
    // Both blocks are only opened and closed: the "1" in the opening register goes with a block
    // without content here, as in D001, while C001 and E001 carry "0".
    for (QChar b : {u'A', u'B'}) {
        Aviso(QStringLiteral("REGISTRO %1001: ABERTURA DO BLOCO %1").arg(b));
        e.Escrever(b, {QString(b) + QStringLiteral("001"), QStringLiteral("1"), ibge});
        Aviso(QStringLiteral("REGISTRO %1990: ENCERRAMENTO DO BLOCO %1").arg(b));
        e.Encerrar(b);
    }
    Aviso(QStringLiteral("REGISTRO C001: ABERTURA DO BLOCO C"));
    e.Escrever(u'C', {QStringLiteral("C001"), QStringLiteral("0")});
    // Announces the fields the TARE book appends: one in C020 from position 26, three in C300 from
    // position 25. The plain registers have 25 and 24 elements counting the code, so a field added
    // to either has to be matched here.
    if (Tare()) {
        Aviso(QStringLiteral("REGISTRO C005: BENEFICIO FISCAL - CAMPOS ADICIONAIS"));
        e.Escrever(u'C', {QStringLiteral("C005"), QStringLiteral("DF"), QStringLiteral("C020"), QStringLiteral("26"),
                          QStringLiteral("1")});
        e.Escrever(u'C', {QStringLiteral("C005"), QStringLiteral("DF"), QStringLiteral("C300"), QStringLiteral("25"),
                          QStringLiteral("3")});
    }
    Aviso(QStringLiteral("REGISTRO C020: DOCUMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    Aviso(QStringLiteral("REGISTRO C300: ITENS DO DOCUMENTO"));
    const QString zero = CampoValor(0);
    for (const TDocumentoLivro& d : m_documentos) {
        if (!d.NoLivro())
            continue;
        const bool normal = !d.Cancelada;
        // A cancelled invoice keeps its line, number and dates, but every amount passes through
        // here and becomes "0,00".
        const auto val = [&](const QString& v) { return normal ? v : zero; };
        const TSomasLivro& s = d.Somas;
        QStringList c;
        c.reserve(27);
        // Exit and entry have a flag each: an exit gives "1" and "0", an entry "0" and "1", and a
        // cancelled invoice "0" in both, with no party and status "02" in place of "00".
        c << QStringLiteral("C020") << (normal && !d.Entrada ? QStringLiteral("1") : QStringLiteral("0"))
          << (normal && d.Entrada ? QStringLiteral("1") : QStringLiteral("0"))
          << (normal ? ParticipanteC020(d) : QString()) << QStringLiteral("55")
          << (normal ? QStringLiteral("00") : QStringLiteral("02")) << d.Serie << d.Numero << D(d.Emissao)
          << D(d.EntradaSaida) << d.Operacao << val(C(s.Vcont)) << (normal ? PagamentoC020(d) : QStringLiteral("0"))
          << val(C(d.Desconto)) << val(C(s.Vpro)) << (normal && !d.Cif ? QStringLiteral("1") : QStringLiteral("0"))
          << val(CampoValor(d.Frete)) << val(CampoValor(d.Seguro)) << val(CampoValor(d.OutrasDespesas))
          << val(C(s.Base)) << val(IcmsC020(d)) << val(C(s.BaseSt)) << val(C(s.St)) << val(C(s.Ipi)) << QString();
        // The 26th element, the one C005 announced.
        if (Tare())
            c << QStringLiteral("1");
        e.Escrever(u'C', c);
        // A cancelled invoice has no item lines.
        if (!normal)
            continue;
        // Counts the lines written, not the items read, so the numbering runs 1, 2, 3 without gaps
        // when an item is skipped.
        int item = 0;
        for (const TItemLivro& i : d.Itens) {
            if (!i.Tem(TItemLivro::NaLista) || !ItemC300(i))
                continue;
            // The IPI base written is the item's value.
            QStringList l;
            l.reserve(27);
            l << QStringLiteral("C300") << QString::number(++item) << CampoCodigo(i.Produto, 10)
              << CampoQuantidade(i.Unitario) << CampoQuantidade(i.Quantidade) << i.Unidade << C(i.Vpro)
              << C(i.Desconto) << QStringLiteral("0") << QString() << QString() << QString() << i.Cst
              << QString::number(i.Cfop) << C(i.Base) << CampoValor(i.Aliquota) << C(i.Credito) << C(i.BaseSt)
              << CampoValor(i.AliquotaSt) << C(i.St) << QString() << C(i.Vpro) << CampoValor(i.AliquotaIpi)
              << C(i.Ipi);
            // Adds nothing in the normal book. It must stay last, as C005 states the position at
            // which these fields begin.
            CamposTareC300(l, i);
            e.Escrever(u'C', l);
        }
    }
    Aviso(QStringLiteral("REGISTRO C990: ENCERRAMENTO DO BLOCO C"));
    e.Encerrar(u'C');
    Aviso(QStringLiteral("REGISTRO D001: ABERTURA DO BLOCO D"));
    e.Escrever(u'D', {QStringLiteral("D001"), QStringLiteral("1")});
    Aviso(QStringLiteral("REGISTRO D990: ENCERRAMENTO DO BLOCO D"));
    e.Encerrar(u'D');
}

// ---- block E ---------------------------------------------------------------------------------------------------

QList<TCodigoAjuste> TLivroEletronico::CodigosE340() const
{
    using L = TListasCfopLivro;
    // The rows of Codigos0450 plus 499, the value typed on the screen. A row is written only when
    // above zero, so 499 disappears when nothing was typed.
    return {
        {"000", TMontante::Icms, L::SaidaInterna(), "Debito: saídas internas"},
        {"001", TMontante::Icms, L::SaidaInterestadual(), "Debito: saídas interestaduais"},
        {"002", TMontante::St, L::STInterna(), "Debito: saidas internas com ICMS da substituicao tributaria"},
        {"003", TMontante::St, L::STInterestadual(), "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
        {"300", TMontante::Icms, L::EntradaInterna(), "Credito: entradas internas"},
        {"301", TMontante::Icms, L::EntradaInterestadual(), "Credito: entradas interestaduais"},
        {"499", TMontante::Digitado, {}, "Outros créditos"},
    };
}

QList<TObrigacao> TLivroEletronico::ObrigacoesE350() const
{
    using L = TListasCfopLivro;
    // One obligation for each kind of ST, summed over the whole period with no state given. BlocoE
    // skips the one that is zero.
    return {{QStringLiteral("002"), QStringLiteral("1350"), QString(), Somar(TMontante::St, L::STInterna())},
            {QStringLiteral("999"), QStringLiteral("100048"), QString(), Somar(TMontante::St, L::STInterestadual())}};
}

QList<double> TLivroEletronico::ValoresE360() const
{
    using L = TListasCfopLivro;
    // The exits and their ST whatever the invoice's species; the entries of species "NF".
    const double saida = Somar(TMontante::Icms, L::Saida(), false), entrada = Somar(TMontante::Icms, L::Entrada());
    // With exits of 1000, entries of 600, other credits of 50 and a previous balance of 100, the
    // credits are 650, the total 750, the credit balance 0 and the amount due 250.
    const double debitos = saida;
    const double creditos = entrada + m_p.OutrosCreditos;
    const double total = creditos + m_p.SaldoCredorAnterior;
    // At most one of the two balances is above zero, and both are zero when debits equal the total
    // of credits.
    const double credor = total - debitos > 0 ? total - debitos : 0;
    const double devedor = debitos - total > 0 ? debitos - total : 0;
    // The 21 values follow the field order of the register, and BlocoE writes them as they come.
    // Values this book does not have stay as zeros to hold their places.
    return {saida, 0, 0, debitos, entrada, m_p.OutrosCreditos, 0, creditos, m_p.SaldoCredorAnterior, total, credor,
            devedor, 0, devedor, 0, Somar(TMontante::St, L::SaidaInterna(), false), 0, 0, 0, 0,
            Somar(TMontante::St, L::SaidaInterestadual(), false)};
}

// Makes one pass over the documents, writing each entry with its partial values while gathering
// the sums per CFOP, and then writes the period's registers: the consolidation, the adjustments,
// the obligations and the assessment.
void TLivroEletronico::BlocoE(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO E001: ABERTURA DO BLOCO E"));
    e.Escrever(u'E', {QStringLiteral("E001"), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO E020: LANCAMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    Aviso(QStringLiteral("REGISTRO E025: VALORES PARCIAIS DO LANCAMENTO"));
    // The documents of C020 but the cancelled ones; their partial values per CFOP and rate, and the period's per CFOP.
    std::map<int, TSomasLivro> porCfop;
    const QString zero = CampoValor(0);
    for (const TDocumentoLivro& d : m_documentos) {
        if (!d.NoLivro() || d.Cancelada)
            continue;
        const TSomasLivro& s = d.Somas;
        e.Escrever(u'E', {QStringLiteral("E020"), d.Entrada ? QStringLiteral("0") : QStringLiteral("1"),
                          QStringLiteral("0"), d.Parceiro, QStringLiteral("01"), QStringLiteral("00"), d.Serie, d.Numero,
                          D(d.Emissao), QString(), D(d.EntradaSaida), C(s.Vcont), C(s.Base), C(s.Credito), C(s.St), zero,
                          QStringLiteral("00"), C(s.Isento), zero, C(s.Vpro), C(s.Ipi), zero, zero, QString()});
        // An invoice with items of CFOP 5102 at 12% and at 17% gives two E025 lines, while two
        // items both at 12% share one. The map also sorts them, by CFOP and then by rate.
        std::map<std::pair<int, double>, TSomasLivro> parciais;
        for (const TItemLivro& i : d.Itens)
            if (i.Tem(TItemLivro::NaLista)) {
                parciais[{i.Cfop, i.Aliquota}].Somar(i);
                // Gathered from the same items as E025, so the E310 lines add up to the partial
                // values above them.
                porCfop[i.Cfop].Somar(i);
            }
        for (const auto& [chave, p] : parciais)
            e.Escrever(u'E', {QStringLiteral("E025"), QString::number(chave.first), C(p.Vcont), C(p.Base),
                              CampoValor(chave.second), C(p.Credito), C(p.St), QString(), C(p.Isento), QString(),
                              C(p.Vpro), C(p.Ipi), QString(), QString()});
    }
    Aviso(QStringLiteral("REGISTRO E300: PERIODO DA APURACAO DO ICMS"));
    e.Escrever(u'E', {QStringLiteral("E300"), CampoData(m_p.Inicio), CampoData(m_p.Fim)});
    Aviso(QStringLiteral("REGISTRO E310: CONSOLIDAÇÃO DOS VALORES DO ICMS POR CFOP"));
    // Has to wait for the end of the document loop, when the sums are complete. The map gives the
    // CFOPs in ascending order.
    for (const auto& [cfop, s] : porCfop)
        e.Escrever(u'E', {QStringLiteral("E310"), QString::number(cfop), C(s.Vcont), C(s.Base), C(s.Credito), C(s.St),
                          zero, C(s.Isento), zero});
    Aviso(QStringLiteral("REGISTRO E340: AJUSTES DA APURAÇÃO DO ICMS"));
    // Entries that come to zero or less are left out. The code is written twice, as the
    // adjustment's own code and again as the last field, where it names the observation of the
    // same code.
    for (const TCodigoAjuste& c : CodigosE340())
        if (Valor(c) > 0)
            e.Escrever(u'E', {QStringLiteral("E340"), QLatin1String(c.Codigo), CampoValor(Valor(c)), QString(),
                              QString(), QStringLiteral("0"), QString::fromUtf8(c.Descricao), QLatin1String(c.Codigo)});
    Aviso(QStringLiteral("REGISTRO E350: OBRIGAÇÕES DO ICMS A RECOLHER"));
    {
        // Due the 21st of the month after the period, whenever the book is made.
        const QString vencimento = CampoData(QDate(m_p.Fim.year(), m_p.Fim.month(), 1).addMonths(1).addDays(20));
        for (const TObrigacao& o : ObrigacoesE350())
            if (o.Valor > 0)
                e.Escrever(u'E', {QStringLiteral("E350"), o.Codigo, CampoValor(o.Valor), vencimento, o.Receita, o.Uf,
                                  QString(), QStringLiteral("0"),
                                  QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado"),
                                  QStringLiteral("000")});
    }
    Aviso(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    {
        // Written even when every value is zero, unlike the adjustments and obligations before it.
        QStringList c{QStringLiteral("E360")};
        for (double v : ValoresE360())
            c << CampoValor(v);
        e.Escrever(u'E', c);
    }
    Aviso(QStringLiteral("REGISTRO E990: ENCERRAMENTO DO BLOCO E"));
    e.Encerrar(u'E');
}


// ---- the TARE book ---------------------------------------------------------------------------------------------

class TLivroEletronicoTare : public TLivroEletronico {
public:
    using TLivroEletronico::TLivroEletronico;

protected:
    // Becomes :3 of the items' statement, so it decides which items are marked NaLista and which
    // CFOPs the question names.
    QList<int> ListaDocumentos() const override { return TListasCfopLivro::DocumentosTare(); }
    bool Tare() const override { return true; }
    QString InscricaoEstadual(const QString& Ie) const override { return Ie; }
    // The code as stored, without the leading zeros of the normal book.
    QString ParticipanteC020(const TDocumentoLivro& d) const override { return d.Parceiro; }
    QString PagamentoC020(const TDocumentoLivro&) const override { return QStringLiteral("1"); }
    // The ICMS recorded on the invoice itself, not the sum of its items.
    QString IcmsC020(const TDocumentoLivro& d) const override { return CampoValor(d.IcmsNota); }
    bool ItemC300(const TItemLivro& i) const override
    {
        // Asks for the tax group because CamposTareC300 writes the group's base reduction. The
        // product row that the normal book requires is not tested here.
        return i.Tem(TItemLivro::ComEmbalagem) && i.Tem(TItemLivro::ComEstoque) && i.Tem(TItemLivro::ComGrupo);
    }
    bool ParticipantesDaLista() const override { return true; }
    bool Item0200(const TDocumentoLivro& d, const TItemLivro& i) const override
    {
        // Goes by the invoice's species, where the normal book looks at the operation's.
        return d.EspecieNF && i.Tem(TItemLivro::NaLista);
    }

    QString Registro0150() const override
    {
        // Codes as text: they come in the order of their text.
        return QStringLiteral("select cast(parcod as varchar(254)) as parcod, pardes, parcnpjcpf, munufsigla, parierg, "
                              "muncodibge, parcep, parrua, parbai, parfone, parfax from par join mun on parmuncod = "
                              "muncod where parcod = any(cast(:0 as integer[])) order by 1");
    }

    QString Registro0200() const override
    {
        // The item code is the product's followed by its sub-segment's (wide enough for any two codes).
        return QStringLiteral("select cast(cast(procod as varchar(254))||cast(ssegcod as varchar(254)) as bigint) as "
                              "procod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(50)) as prodes, "
                              "estgenero from unnest(cast(:0 as integer[]), cast(:2 as integer[])) as k(produto, "
                              "embalagem) join pro on procod = k.produto join seg on prosegcod = segcod join marcas on "
                              "promarcascod = marcascod join sseg on ssegcod = k.embalagem join est on procod = "
                              "estprocod and estempparcod = :1 group by procod, ssegcod, segdes, marcasdes, ssegdes, "
                              "estgenero order by 1");
    }

    QList<TCodigoAjuste> Codigos0450() const override
    {
        // Codes 299 and 599 cover the same CFOPs as the entry and exit codes, since this book
        // reverses both sides. Only the presence of an amount matters here; the amounts themselves
        // are written by E340 from its own list.
        return {
            {"000", TMontante::Icms, kTareSaidaInterna, "Debito: saidas internas"},
            {"001", TMontante::Icms, kTareSaidaInterestadual0450, "Debito: saidas interestaduais"},
            {"002", TMontante::St, {5403}, "Debito: saidas internas com ICMS da substituicao tributaria"},
            {"003", TMontante::St, {6403}, "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
            {"102", TMontante::Tare, kTare102Registro0450, "Outro debito: pagamento de debito proprio - TARE"},
            {"299", TMontante::Icms, Unir({kTareEntradaInterna, kTareEntradaInterestadual}),
             "Outros estornos de creditos - Estorno das Entradas"},
            {"300", TMontante::Icms, kTareEntradaInterna, "Credito: entradas internas"},
            {"301", TMontante::Icms, kTareEntradaInterestadual, "Credito: entradas interestaduais"},
            {"599", TMontante::IcmsSt,
             Unir({kTareSaidaInterna, kTareSaidaInterestadual}), "Outros estornos de debitos - Estorno das Saidas"},
        };
    }

    void CamposTareC300(QStringList& l, const TItemLivro& i) const override
    {
        // The three elements C005 announces from position 25: a "1", the item's TARE code and the
        // base reduction of the product's tax group.
        l << QStringLiteral("1") << i.ItemTare << CampoValor(i.ReducaoBase);
    }

    QList<TCodigoAjuste> CodigosE340() const override
    {
        // Code 102 also asks for a stock row, as the TARE debit of E360 does, so both registers
        // show the same amount. Code 299 equals 300 and 301 together, because the credit taken on
        // entries is reversed in full.
        return {
            {"000", TMontante::Icms, kTareSaidaInterna, "Debito: saídas internas"},
            {"001", TMontante::Icms, kTareSaidaInterestadual, "Debito: saídas interestaduais"},
            {"002", TMontante::St, {5403}, "Debito: saidas internas com ICMS da substituicao tributaria"},
            {"003", TMontante::St, {6403}, "Debito: saidas interestaduais com ICMS da substituicao tributaria"},
            {"102", TMontante::Tare, kTare102, "Outro debito: pagamento de debito proprio - TARE", true},
            {"299", TMontante::Icms, Unir({kTareEntradaInterna, kTareEntradaInterestadual}),
             "Outros estornos de creditos - Estorno das Entradas"},
            {"300", TMontante::Icms, kTareEntradaInterna, "Credito: entradas internas"},
            {"301", TMontante::Icms, kTareEntradaInterestadual, "Credito: entradas interestaduais"},
            {"499", TMontante::Digitado, {}, "Outros créditos"},
            {"599", TMontante::Icms, Unir({kTareSaidaInterna, kTareSaidaInterestadual}),
             "Outros estornos de debitos - Estorno das Saidas"},
        };
    }

    QList<TObrigacao> ObrigacoesE350() const override
    {
        // One row per destination state: a client's delivery municipality, any other party's own; the internal
        // one's state field left empty.
        const QString estado =
            QStringLiteral(" join (select munufsigla, cliparcod from mun join cli on climuncodent = muncod union "
                           "(select munufsigla, p.parcod from mun join par as p on p.parmuncod = muncod join (select "
                           "parcod from par except select cliparcod from cli) as p2 on p.parcod = p2.parcod)) as m on "
                           "m.cliparcod = nfparcod");
        QList<TObrigacao> r;
        // One query for each CFOP, with the code and revenue written for it: 5403 is the internal
        // one and 6403 the interstate one.
        for (const auto& [codigo, receita, cfop] : {std::tuple{"002", "1350", 5403}, std::tuple{"999", "100048", 6403}}) {
            TQuery q;
            // The CFOP list is the only extra value, hence :4. ST is rounded per item before
            // summing, like the cents LerPeriodo holds, and cancelled invoices are excluded here
            // because this statement does not go through m_totais.
            Abrir(q,
                  QStringLiteral("select m.munufsigla, sum(round(nfivlicmsst,2)) ") + De() +
                      QStringLiteral(" join nfi on nfcod = nfinfcod and nficfopcod = any(cast(:4 as integer[]))") +
                      estado + Periodo() +
                      QStringLiteral(" and nfsta <> 'EX' and nfespecie = 'NF' group by m.munufsigla order by "
                                     "m.munufsigla"),
                  {Lista({cfop})});
            for (q.First(); !q.Eof(); q.Next())
                r << TObrigacao{QLatin1String(codigo), QLatin1String(receita),
                                cfop == 5403 ? QString() : T(q.Fields(0)), Real(q.Fields(1))};
        }
        return r;
    }

    QList<double> ValoresE360() const override
    {
        // The ICMS of exits and entries stands on both sides and cancels out. With exits of 1000,
        // entries of 600 and a TARE debit of 30, debits are 1630 and credits 1600, leaving 30 due
        // before other credits and the previous balance.
        const double saida = Somar(TMontante::Icms, Unir({kTareSaidaInterna, kTareSaidaInterestadual}), false);
        // The same list and stock condition as code 102 of E340; change the two together.
        const double tare = Somar(TMontante::Tare, kTare102, true, true);
        const double entrada = Somar(TMontante::Icms, Unir({kTareEntradaInterna, kTareEntradaInterestadual}));
        const double debitos = saida + tare + entrada;
        const double creditos = entrada + m_p.OutrosCreditos + saida;
        const double total = creditos + m_p.SaldoCredorAnterior;
        const double credor = total - debitos > 0 ? total - debitos : 0;
        const double devedor = debitos - total > 0 ? debitos - total : 0;
        // The same 21 positions as in the normal book, with the TARE debit and the two reversals
        // in places that are zero there.
        return {saida, tare, entrada, debitos, entrada, m_p.OutrosCreditos, saida, creditos, m_p.SaldoCredorAnterior,
                total, credor, devedor, 0, devedor, 0, Somar(TMontante::St, {5403}, false), 0, 0, 0, 0,
                Somar(TMontante::St, {6403}, false)};
    }
};

} // namespace


QString GerarLivroEletronico(TDatabase& Banco, const TParametrosLivroEletronico& Parametros,
                             const TEventosLivroEletronico& Eventos)
{
    // The chosen object lives for this one call, so nothing read for one book carries over to
    // another. The result is the path, empty after a refusal, and errors reach the caller as
    // exceptions.
    if (Parametros.Tare)
        return TLivroEletronicoTare(Banco, Parametros, Eventos).Gerar();
    return TLivroEletronico(Banco, Parametros, Eventos).Gerar();
}

} // namespace tavoren
