/*
 * Reads invoice items and freight bills from the database and sums them into the same kind of list
 * the book readers fill. Each query binds the period's start, its end and the company, and its
 * rows become entries that AcumularLancamento merges by key. Row order matters: the first line of
 * a key fixes the fields that are not summed, and exits need an invoice's items together with the
 * highest rate first. The two exits readers share LerSaidas and differ in their SQL and in a
 * callback that fills extra fields.
 */
#include "LeitoresBanco.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"

#include <charconv>
#include <cstdlib>

namespace tavoren {

namespace {

// A result's values read in place (NULL as zero or empty): a month's tens of thousands of items go straight into
// the list.
struct TLeitor {
    // Held by reference, so the result must outlive the reader.
    const pg::Result& r;
    int linha = 0;
    int Inteiro(int c) const { return r.isNull(linha, c) ? 0 : std::atoi(r.rawValue(linha, c)); }
    double Real(int c) const
    {
        // from_chars expects a decimal point whatever the locale, and leaves v at 0 when the text
        // is not a number.
        double v = 0;
        if (!r.isNull(linha, c))
            std::from_chars(r.rawValue(linha, c), r.rawValue(linha, c) + r.rawLength(linha, c), v);
        return v;
    }
    QString Texto(int c) const
    {
        return r.isNull(linha, c) ? QString() : QString::fromUtf8(r.rawValue(linha, c), r.rawLength(linha, c));
    }
};

// The item columns every reader takes, from column 0 on; kColunasItem of them.
const char* const kItem =
    "nfnum, nfserie, nfparcod, parcnpjcpf, nfempparcod, nfigtcfopcod, nfivt, nfivbcicms, nfialiqicms, nfivisento,"
    " nfivoutros, nfivdesc, nfi_frete, nfi_seguro, nfivret, nfivipi, nfivdesprat, nfivdescrat, nfivdescnrat";
// Must equal the number of columns in kItem, since the exits queries add their own columns from
// this position on. A column inserted in the middle of kItem also shifts the positions read in
// Item.
constexpr int kColunasItem = 19;

// Turns one row into an entry by column position. The amounts are per item, and the sum per key is
// left to the list.
TLancamentoLivro Item(const TLeitor& l)
{
    TLancamentoLivro e;
    e.numero = l.Inteiro(0);
    e.serie = l.Texto(1);
    e.parceiro = l.Inteiro(2);
    e.cnpj = l.Texto(3).trimmed();
    e.empresa = l.Inteiro(4);
    e.codigoCfop = l.Inteiro(5);
    // With a total of 100, IPI of 10, freight of 5 and a discount of 3, the accounting value is
    // 112. The same IPI and freight also go into the others, which become 15 when the item has
    // none of its own.
    const double total = l.Real(6), desconto = l.Real(11), frete = l.Real(12), seguro = l.Real(13),
                 retido = l.Real(14), ipi = l.Real(15), despesas = l.Real(16), descontoRateado = l.Real(17),
                 descontoNaoRateado = l.Real(18);
    e.valorContabil = total + despesas + ipi + retido + frete + seguro - descontoRateado - descontoNaoRateado - desconto;
    e.baseIcms = l.Real(7);
    e.aliquota = l.Real(8);
    // Calculated rather than read: a rate of 18 on a base of 200 gives 36.
    e.icms = e.aliquota / 100 * e.baseIcms;
    e.isento = l.Real(9);
    e.outros = l.Real(10) + despesas + ipi + retido + frete + seguro;
    return e;
}

// The order is that of the placeholders :0, :1 and :2 in the queries of this reader, so a new
// query must number them alike.
QVariantList Valores(const TContextoConfronto& c, const TPeriodoConfronto& p) { return {p.Inicio, p.Fim, c.Empresa}; }

// The exits' items in their invoices' order, each invoice's items from the highest rate down: an item without a
// rate takes the first item's when that is above zero.
template <class Extra>
void LerSaidas(const TContextoConfronto& c, const TPeriodoConfronto& p, const QString& sql, TChaveLancamento chave,
               TListaLancamentos& lista, Extra extra)
{
    // The statement must select nfcod right after the kItem columns and keep the rows of one nfcod
    // together, highest rate first; otherwise the rate remembered below is not the invoice's
    // highest.
    const pg::Result r = ExecutarSQL(c.Conexao(), sql, Valores(c, p));
    int nota = -1;
    double aliquotaNota = 0;
    for (int i = 0; i < r.rows(); ++i) {
        const TLeitor l{r, i};
        TLancamentoLivro e = Item(l);
        const int nfcod = l.Inteiro(kColunasItem);
        // A new invoice starts here, and its first item, having the highest rate, supplies the
        // rate to lend.
        if (nfcod != nota) {
            nota = nfcod;
            aliquotaNota = e.aliquota;
        }
        // Items at 18, 12 and 0 become 18, 12 and 18, so under the exits key the third joins the
        // first if their other key fields agree. The ICMS was already worked out in Item from the
        // item's own rate and is not recalculated.
        if (!(e.aliquota > 0) && aliquotaNota > 0)
            e.aliquota = aliquotaNota;
        // Runs before the entry is summed, because the list copies the situation, day and state
        // from the first line of a key and ignores them on later lines.
        extra(l, e);
        AcumularLancamento(lista, chave, e);
    }
}

} // namespace

void LerBancoEntradas(const TContextoConfronto& contexto, const TPeriodoConfronto& periodo, TListaLancamentos& lista)
{
    contexto.Informar(1, QStringLiteral("Lendo Banco de Dados..."));
    // Of the items of one key, the rate kept is that of the one with the smallest others.
    const pg::Result r = ExecutarSQL(
        contexto.Conexao(),
        QStringLiteral("select %1 from opnf"
                       " join nf on opnfesp = 'NF' and opnfnat = 'E' and opnfcod = nfopnfcod"
                       " and nfdlan between :0 and :1 and coalesce(nfsta, '') <> 'EX' and nfempparcod = :2"
                       " join nfi on nfinfcod = nfcod"
                       " join par on nfparcod = parcod"
                       " order by nfivoutros, nfcod, nfiseq, nfipprocod")
            .arg(QLatin1String(kItem)),
        Valores(contexto, periodo));
    for (int i = 0; i < r.rows(); ++i)
        AcumularLancamento(lista, TChaveLancamento::Entradas, Item(TLeitor{r, i}));

    // Freight bills come after the invoices, into the same list and key: one that shares an
    // invoice's key is added to it, and the others stand in front of the invoices. Their ICMS is
    // read as stored, not calculated.
    const pg::Result f = ExecutarSQL(
        contexto.Conexao(),
        QStringLiteral("select cfrete_conhecimento, cfrete_serie, cfrete_comp_totalserv, cfrete_comp_bcicms,"
                       " cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros, cfrete_cfop,"
                       " parcod, parcnpjcpf"
                       " from cfrete join par on cfrete_fornecedor_cod = parcod"
                       " where cfrete_dlan between :0 and :1 and cfrete_empparcod = :2"
                       " order by cfrete_dlan, cfrete_demi, cfrete_conhecimento, cfrete_id"),
        Valores(contexto, periodo));
    for (int i = 0; i < f.rows(); ++i) {
        const TLeitor l{f, i};
        TLancamentoLivro e;
        e.numero = l.Inteiro(0);
        e.serie = l.Texto(1);
        e.valorContabil = l.Real(2);
        e.baseIcms = l.Real(3);
        e.aliquota = l.Real(4);
        e.icms = l.Real(5);
        e.isento = l.Real(6);
        e.outros = l.Real(7);
        // The CFOP is a text ("1353", "1.353"): its digits.
        e.codigoCfop = ExtrairDigitos(l.Texto(8)).left(9).toInt();
        e.parceiro = l.Inteiro(9);
        e.cnpj = l.Texto(10).trimmed();
        // The query filters by the company but does not select it, so it is taken from the
        // context; without it the key would not match the file's entries.
        e.empresa = contexto.Empresa;
        AcumularLancamento(lista, TChaveLancamento::Entradas, e);
    }
}

void LerBancoSaidas(const TContextoConfronto& contexto, const TPeriodoConfronto& periodo, TListaLancamentos& lista)
{
    contexto.Informar(1, QStringLiteral("Lendo Banco de Dados..."));
    // The callback is empty because this layout compares neither situation, day nor state, and
    // cancelled invoices are already left out by the query.
    LerSaidas(contexto, periodo,
              QStringLiteral("select %1, nfcod from opnf"
                             " join nf on opnfesp = 'NF' and opnfnat = 'S' and opnfcod = nfopnfcod"
                             " and nfdlan between :0 and :1 and coalesce(nfsta, '') <> 'EX' and nfempparcod = :2"
                             " join par on nfparcod = parcod"
                             " join nfi on nfinfcod = nfcod"
                             " order by nfnum, nfcod, coalesce(nfialiqicms, 0) desc, nfipprocod, nfiseq")
                  .arg(QLatin1String(kItem)),
              TChaveLancamento::Saidas, lista, [](const TLeitor&, TLancamentoLivro&) {});
}

void LerBancoSaidasRTF(const TContextoConfronto& contexto, const TPeriodoConfronto& periodo, TChaveLancamento chave,
                       TListaLancamentos& lista)
{
    contexto.Informar(1, QStringLiteral("Lendo Banco de Dados..."));
    // The state: a client's delivery address's, else the party's own; an invoice whose party has neither still
    // counts, with no state.
    LerSaidas(contexto, periodo,
              QStringLiteral("select %1, nfcod, case when nfsta = 'EX' then 'EX' else '' end,"
                             " cast(extract(day from nfdlan) as integer),"
                             " coalesce(me.munufsigla, mp.munufsigla, '')"
                             " from opnf"
                             " join nf on opnfesp = 'NF' and opnfnat = 'S' and opnfcod = nfopnfcod"
                             " and nfdlan between :0 and :1 and nfempparcod = :2"
                             " join par on nfparcod = parcod"
                             " left join cli on cliparcod = nfparcod"
                             " left join mun me on me.muncod = cli.climuncodent"
                             " left join mun mp on mp.muncod = par.parmuncod"
                             " join nfi on nfinfcod = nfcod"
                             " order by nfnum, nfcod, coalesce(nfialiqicms, 0) desc, nfipprocod, nfiseq")
                  .arg(QLatin1String(kItem)),
              chave, lista, [&contexto](const TLeitor& l, TLancamentoLivro& e) {
                  // These positions follow nfcod, which stands at kColunasItem: situation, day of
                  // entry and state, in the order of the select. A change in that list must be
                  // repeated here.
                  e.situacao = l.Texto(kColunasItem + 1);
                  e.diaDocumento = l.Inteiro(kColunasItem + 2);
                  e.siglaUf = l.Texto(kColunasItem + 3).trimmed();
                  // Called for each item, so an invoice of several items reports its number
                  // several times.
                  contexto.Informar(2, QString::number(e.numero));
              });
}

} // namespace tavoren
