/*
 * Builds the two list statements of the cash desk and does its reads and writes on an order,
 * without touching a widget. Handing back, correcting and invoicing each run inside
 * TControleTransacao::Executar, lock the order's row through bloquearPedido and go on from status
 * MP alone; invoicing locks the number table before that row. Re-pricing just reads: it returns
 * new amounts, which the screen keeps in its rows until GravarCorrecoesPedido stores them.
 * Corrections have to be written before the order is invoiced, because RealizarFaturamento is
 * given the order's key and none of its amounts.
 */
#include "UnCaixaBalcao.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "stock/services/UnMovimentoEstoque.h"

namespace tavoren {

namespace {

// The columns of the waiting orders; both SELECTs of the list give them alike.
const char* const ColunasPedidos =
    "select pvempparcod, pvcliparcod, "
    "cast(case when trim(coalesce(pvnomecliente, '')) <> '' then pvnomecliente "
    "when trim(coalesce(pc.parfan, '')) <> '' then pc.parfan else pc.pardes end as varchar(150)) as cliente, "
    "pvcadhorario, pvcod, sum(pvivltotal) as subtotal, pvvlfrete, pvvltotal, pvvltotalate, tccod, "
    "tctdoc as cob, tcdes, plpgcod, plpgdes as plpg, pvcarcod, pvsta, opnfcod, opnfdes, pc.parfan as fantasia, "
    "rca.pardes as rca, locdes as localidade, mundes as cidade, munufsigla as uf, pvcadusuparcod, "
    "fun.pardes as funcionario, pvvltotalatecar, pvcanal, pvbloq, pvvldesc, opnfesp, opnfsta, "
    "pc.parcnpjcpf as parcnpjcpf, pvrcaparcod, pvplpgcod, pvtccod, "
    "cast(case when max(coalesce(pvipromcod, 0)) > 0 then 'S' else 'N' end as varchar(1)) as tempromocao, clipz, "
    "cast(coalesce(tc_usa_cod_operacao, 'N') as varchar(1)) as tc_usa_cod_operacao "
    "from pv "
    "join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
    "join par pc on pc.parcod = pvcliparcod "
    "left join par rca on rca.parcod = pvrcaparcod "
    "left join par fun on fun.parcod = pvcadusuparcod "
    "left join cli on pvcliparcod = cliparcod "
    "left join mun on muncod = climuncodent "
    "left join loc on cliloccod = loccod "
    "left join tc on pvtccod = tccod "
    "left join plpg on pvplpgcod = plpgcod "
    "left join opnf on opnfcod = pvopnfcod ";

// Every column but the item aggregates (6 subtotal, 36 tempromocao).
const char* const AgrupamentoPedidos =
    " group by 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, "
    "29, 30, 31, 32, 33, 34, 35, 37, 38 ";

// The channel condition comes right after "where", so the fragments joined behind it can each
// begin with "and".
QString canais(bool incluirFV)
{
    return incluirFV ? QStringLiteral(" pvcanal in ('BL','BR','FV') ") : QStringLiteral(" pvcanal in ('BL','BR') ");
}

// Empty for all companies, and the statement then holds no :0 at all; the caller must bind no
// company in that case, or values and placeholders stop matching.
QString empresa(bool todasEmpresas)
{
    return todasEmpresas ? QString() : QStringLiteral(" and pvempparcod = :0 ");
}

// Amounts come from the server as text, so no binary floating point touches them. Text that
// DeTexto cannot read becomes a default TDecimal instead of an error.
TDecimal decimal(const QVariant& v)
{
    return TDecimal::DeTexto(v.toString()).value_or(TDecimal());
}

// The order's row locked; its status and blocked flag ('' when it is gone).
QPair<QString, QString> bloquearPedido(TDatabase& banco, int empresa, int pedido)
{
    // The "for update" lock lasts until the surrounding transaction ends, so this has to be called
    // inside one; a second desk that asks for the same row waits here until the first has
    // finished.
    const QVariantList r = AbrirConsultaValor(banco,
                                              QStringLiteral("select pvsta, coalesce(pvbloq, 'N') from pv where pvcod "
                                                             "= :0 and pvempparcod = :1 for update"),
                                              QVariantList{pedido, empresa})
                               .toList();
    // For a missing order value() yields a null QVariant, hence an empty status. That fails the
    // callers' comparison with "MP", so a deleted order is refused like one that has left the
    // desk.
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}

// The callers go on to write right after this call, with no return of their own, so it has to
// leave by exception; noreturn states that.
[[noreturn]] void recusarForaDoCaixa(const QString& status, int pedido)
{
    if (status == QLatin1String("FT"))
        throw EPedidoForaDoCaixa(
            (QStringLiteral("O pedido ") + QString::number(pedido) + QStringLiteral(" já foi faturado.")).toStdString());
    throw EPedidoForaDoCaixa((QStringLiteral("O pedido ") + QString::number(pedido)
                              + QStringLiteral(" não está mais aguardando no caixa."))
                                 .toStdString());
}

} // namespace

// The first half takes the MP orders, the second the AA orders that are still blocked, where FV
// stays out whatever incluirFV says. Each half has its own company condition, so the company is
// bound twice, or not at all with todasEmpresas. The status differs between the halves, so no
// order comes out twice, and the closing "order by" sorts the joined result.
QString SQLPedidosCaixaBalcao(bool incluirFV, bool todasEmpresas)
{
    return QString::fromLatin1(ColunasPedidos) + QStringLiteral(" where ") + canais(incluirFV) + empresa(todasEmpresas)
           + QStringLiteral(" and pvsta in ('MP') ") + QString::fromLatin1(AgrupamentoPedidos) + QStringLiteral(" union ")
           + QString::fromLatin1(ColunasPedidos) + QStringLiteral(" where ") + canais(false) + empresa(todasEmpresas)
           + QStringLiteral(" and pvsta = 'AA' and pvbloq = 'S' ") + QString::fromLatin1(AgrupamentoPedidos)
           + QStringLiteral(" order by pvcod desc");
}

// One company condition, hence one bound value, unlike the list of orders. A blocked AA order in
// that list gets no items from here. The column alterado exists in the result alone: re-pricing
// sets it to "S", and the form picks the lines to store by it.
QString SQLItensCaixaBalcao(bool incluirFV, bool todasEmpresas)
{
    return QStringLiteral("select pvipvcod, pvipvempparcod, pviseq, pviprocod, prodes, proref, pviuvedes, pviuveun, "
                          "pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivltotal, uvecodbar, pvivlfrete, "
                          "pviuvecod, pvivlst, pvivlipi, cast('N' as varchar(1)) as alterado "
                          "from pv "
                          "join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
                          "join pro on procod = pviprocod "
                          "left join uve on uvecod = pviuvecod and uveprocod = pviprocod "
                          "where ")
           + canais(incluirFV) + empresa(todasEmpresas)
           + QStringLiteral(" and pvsta in ('MP') order by pvipvcod, pvcod desc, pviseq");
}

bool UsaFVNoCaixaBalcao(int Empresa)
{
    // Compared with "N" and not with "S", so an empty setting or a company without a conf row
    // counts as yes.
    return AbrirConsultaValor(QStringLiteral("select confusafvnocaixabalcao from conf where confempparcod = :0"), Empresa)
               .toString()
               .trimmed()
           != QLatin1String("N");
}

// A refusal leaves the lambda by return and not by exception: the transaction ends with nothing
// written, and the reason reaches the caller through resultado as a value it can turn into a
// message.
TDevolucao DevolverPedidoVendedor(TDatabase& Banco, int Empresa, int Pedido, int Usuario)
{
    TDevolucao resultado = TDevolucao::Devolvida;
    TControleTransacao::Executar(Banco, &Banco, [&] {
        const QString status = bloquearPedido(Banco, Empresa, Pedido).first;
        if (status != QLatin1String("MP")) {
            // An order that is gone has an empty status and ends up as ForaDoCaixa, like any
            // status other than FT.
            resultado = status == QLatin1String("FT") ? TDevolucao::Faturado : TDevolucao::ForaDoCaixa;
            return;
        }
        ExecutarComando(Banco,
                        QStringLiteral("update pv set pvaltusuparcod = :0, pvalthorario = now(), "
                                       "pvacao = 'DEVOLUCAO DE PEDIDO PARA O VENDEDOR', pvsta = 'AA' "
                                       "where pvcod = :1 and pvempparcod = :2 and pvsta = 'MP'"),
                        QVariantList{Usuario, Pedido, Empresa});
        FecharStatusAbertoPedido(Banco, Empresa, Pedido);
        // The history row is selected from pv itself after the update, so its collection type and
        // pvppcod are those the order holds at this moment.
        ExecutarComando(Banco,
                        QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, "
                                       "pvspvtccod, pvspvppcod) select pvempparcod, pvcod, :0, 'AA', now(), "
                                       "'DEVOLUCAO DE PEDIDO PARA O VENDEDOR', pvtccod, pvppcod from pv where pvcod = :1 "
                                       "and pvempparcod = :2"),
                        QVariantList{Usuario, Pedido, Empresa});
    });
    return resultado;
}

void GravarCorrecoesPedido(TDatabase& Banco, const TCorrecoesPedido& c)
{
    // With nothing to correct no transaction is opened and the order's status is not looked at;
    // the invoicing that follows makes its own check under the lock.
    if (!c.Cliente && !c.Cobranca && !c.Plano && !c.Operacao && c.Itens.isEmpty())
        return;
    TControleTransacao::Executar(Banco, &Banco, [&] {
        const QString status = bloquearPedido(Banco, c.Empresa, c.Pedido).first;
        if (status != QLatin1String("MP"))
            recusarForaDoCaixa(status, c.Pedido);
        // An unset optional writes nothing, so a column the cashier left alone keeps its stored
        // value. The column name is joined into the statement because a name cannot be a bound
        // parameter; it has to come from the literals below.
        const auto coluna = [&](const std::optional<int>& valor, const char* nome) {
            if (valor)
                ExecutarComando(Banco,
                                QStringLiteral("update pv set ") + QString::fromLatin1(nome)
                                    + QStringLiteral(" =:0 where pvcod =:1 and pvempparcod =:2 "),
                                QVariantList{*valor, c.Pedido, c.Empresa});
        };
        coluna(c.Cliente, "pvcliparcod");
        coluna(c.Cobranca, "pvtccod");
        coluna(c.Plano, "pvplpgcod");
        coluna(c.Operacao, "pvopnfcod");
        // Amounts are bound as text, so 12.3456 arrives digit for digit and does not pass through
        // a double.
        for (const TItemCorrigido& i : c.Itens)
            ExecutarComando(Banco,
                            QStringLiteral("update pvi set pvivltab = :0, pvivlven = :1, pvivltotal = :2, pvivlst = :3, "
                                           "pvivlipi = :4 where pvipvcod = :5 and pvipvempparcod = :6 and pviseq = :7"),
                            QVariantList{i.VlTab.Texto(), i.VlVen.Texto(), i.VlTotal.Texto(), i.VlST.Texto(),
                                         i.VlIPI.Texto(), c.Pedido, c.Empresa, i.Sequencia});
    });
}

// With an old table price of 10.00, an old sale price of 9.00 and a new table price of 12.00, the
// sale price becomes 12.00 x 9.00 / 10.00 = 10.80. Three units then total 32.40, and an ST index
// of 0.05 gives 3 x 10.80 x 0.05 = 1.62. The total and the taxes start from the sale price already
// rounded to four places. Each use of a value has its own placeholder, so the old table price is
// bound twice and the quantity four times, in the order of the text.
std::optional<TPrecoRecalculado> RecalcularPrecoItem(const TItemPreco& i)
{
    // In numeric on the server: the sale price keeps the old ratio exactly, then the amounts are rounded as kept.
    const QVariantList r =
        AbrirConsultaValor(
            QStringLiteral(
                "with p as (select round(fprvltab, 2) as tab, coalesce(fprindicest, 0) as ist, "
                "coalesce(fprindiceipi, 0) as iipi from f_preco(f_livro_do_cliente(:0, :1), :2, :3, :4, :5, "
                "cast(:6 as text), null) where fprprocod = :7 and fprembcod = :8 limit 1), "
                "v as (select tab, ist, iipi, case when cast(:9 as numeric) = 0 then tab "
                "else f_arredondar_par(tab * cast(:10 as numeric) / cast(:11 as numeric), 4) end as ven from p) "
                "select cast(tab as text), cast(ven as text), cast(f_arredondar_par(ven * cast(:12 as numeric), 4) as text), "
                "cast(f_arredondar_par(cast(:13 as numeric) * ven * ist, 2) as text), "
                "cast(f_arredondar_par(cast(:14 as numeric) * ven * iipi, 2) as text), "
                "cast(tab * cast(:15 as numeric) as text), cast(ven * cast(:16 as numeric) as text), 1 from v"),
            QVariantList{i.Cliente, i.Empresa, i.Vendedor, i.Cliente, i.Plano, i.Cobranca, QString::number(i.Produto),
                         i.Produto, i.Embalagem, i.VlTabAntigo.Texto(), i.VlVenAntigo.Texto(), i.VlTabAntigo.Texto(),
                         i.Qtde.Texto(), i.Qtde.Texto(), i.Qtde.Texto(), i.Qtde.Texto(), i.QtdeAtendida.Texto()})
            .toList();
    // The last column is the constant 1. Without a row it is missing, which tells "the book has no
    // price" from a price that is really zero.
    if (r.value(7).toInt() != 1)
        return std::nullopt;
    TPrecoRecalculado p;
    p.VlTab = decimal(r.value(0));
    p.VlVen = decimal(r.value(1));
    p.VlTotal = decimal(r.value(2));
    p.VlST = decimal(r.value(3));
    p.VlIPI = decimal(r.value(4));
    p.TabelaVezesQtde = decimal(r.value(5));
    p.VendaVezesAtendida = decimal(r.value(6));
    return p;
}

// For 1.0003 x 0.5 the product is 10003 x 5000 = 50015000, so q is 5001 and r is 5000: an exact
// tie on an odd q, which goes up to 5002, or 0.5002. For 1.0001 x 0.5 q is 5000, already even, and
// the result stays 0.5000. The 128-bit product cannot overflow, but the scaled result must fit a
// qint64.
TDecimal MultiplicarDecimal(TDecimal a, TDecimal b)
{
    // Ten-thousandths times ten-thousandths: 10^8 scale, brought back to 10^4 with the tie to even.
    const __int128 p = __int128(a.Decimilesimos()) * b.Decimilesimos();
    // Division cuts toward zero and r takes the sign of p, so the size of r is compared and the
    // step follows the sign of p: -1.0003 x 0.5 gives -0.5002.
    const __int128 q = p / 10000, r = p % 10000;
    __int128 v = q;
    const __int128 dobro = (r < 0 ? -r : r) * 2;
    if (dobro > 10000 || (dobro == 10000 && (q % 2) != 0))
        v += p < 0 ? -1 : 1;
    return TDecimal::DeDecimilesimos(qint64(v));
}

bool ClienteComParcelaEmAtraso(int Empresa, int Cliente, int Cobranca)
{
    const QString tipo =
        AbrirConsultaValor(QStringLiteral("select tctipo from tc where tccod = :0"), Cobranca).toString().trimmed();
    // An order paid by one of these kinds leaves before the client's titles are read, whatever the
    // client owes.
    if (QStringList{QStringLiteral("CARTAO_CREDITO"), QStringLiteral("CARTAO_DEBITO"), QStringLiteral("DINHEIRO"),
                    QStringLiteral("OUTRO")}
            .contains(tipo))
        return false;
    // With 5 days and a server date of the 10th, a title due on the 5th counts and one due on the
    // 6th does not. An unset tolerance reads as 0, and then a title due today counts already.
    const int tolerancia =
        AbrirConsultaValor(QStringLiteral("select confdiasatraso from conf where confempparcod=:0"), Empresa).toInt();
    // The coalesce keeps titles whose tctipo is null in the check; "not (null in ...)" would be
    // null and drop them. Grouping by due date lets the day test stand in "having".
    return ExisteRegistro(
        QStringLiteral("select 'ATRASOU' from doc join tc on tccod=doctccod join par on docdevparcod = parcod "
                       "where docsta not in ('BA','EX','RN') and docdevparcod=:0 and doctipo in ('CRC','CRO') "
                       "and (not coalesce(tctipo,'') in ('CARTAO_CREDITO','CARTAO_DEBITO','DINHEIRO','OUTRO')) "
                       "and pardes <> 'CONSUMIDOR FINAL' group by docdvenc "
                       "having (cast(now() as date) - docdvenc)>=:1 limit 1"),
        QVariantList{Cliente, tolerancia});
}

void AtualizarEspecieOperacao(TDataSet& Pedido)
{
    const QVariantList r = AbrirConsultaValor(QStringLiteral("select opnfesp, opnfsta from opnf where opnfcod =:0"),
                                              Pedido[u"opnfcod"].AsInteger())
                               .toList();
    // Both fields have to be writable, which the form's AfterOpen sees to. An unknown operation
    // gives an empty list, and both fields then become empty texts.
    if (!Pedido.IsEditing())
        Pedido.Edit();
    Pedido[u"opnfesp"].SetAsString(r.value(0).toString());
    Pedido[u"opnfsta"].SetAsString(r.value(1).toString());
}

// FaturarPedidoBalcao and MarcarPedidoNoPDV call this before they open their transaction, so an
// unknown code is refused while no row is locked yet.
void ExigirOperacaoCadastrada(TDatabase& Banco, int Operacao)
{
    if (!ExisteRegistro(Banco, QStringLiteral("select 1 from opnf where opnfcod = :0"), Operacao))
        throw std::runtime_error(QStringLiteral("A operação %1 não está cadastrada.").arg(Operacao).toStdString());
}

TNotaBalcao FaturarPedidoBalcao(TDatabase& Banco, int Empresa, int Pedido, const QString& Autorizacao, int Usuario,
                                int EmpresaSessao, int Operacao)
{
    if (Operacao > 0)
        ExigirOperacaoCadastrada(Banco, Operacao);
    // Declared outside the lambda to bring the database's answer out of the transaction, as a
    // refusal is not thrown in there.
    int nfcod = 0;
    QString mensagem;
    TControleTransacao::Executar(Banco, &Banco, [&] {
        // The number table first, as every invoicing takes it, then the order: a second cashier waits here and
        // finds the order invoiced.
        TravarNumeracaoNotas(Banco);
        const auto [status, bloqueado] = bloquearPedido(Banco, Empresa, Pedido);
        if (status != QLatin1String("MP"))
            recusarForaDoCaixa(status, Pedido);
        if (bloqueado == QLatin1String("S"))
            throw EPedidoForaDoCaixa("Pedido pendente de autorização de desconto!");
        // The authorisation number and the operation have to be in the row before
        // RealizarFaturamento runs, because neither is passed to it.
        if (!Autorizacao.isEmpty())
            ExecutarComando(Banco,
                            QStringLiteral("update pv set pvnumautorizacao = :0 where pvcod =:1 and pvempparcod =:2 "),
                            QVariantList{Autorizacao, Pedido, Empresa});
        if (Operacao > 0)
            ExecutarComando(Banco, QStringLiteral("update pv set pvopnfcod = :0 where pvcod =:1 and pvempparcod = :2"),
                            QVariantList{Operacao, Pedido, Empresa});
        TArgumentosFaturamento a;
        a.Usuario = Usuario;
        // The text "now" goes in for both dates, so the workstation's clock plays no part.
        a.Emissao = a.Saida = QStringLiteral("now");
        const TNotaFaturada r = RealizarFaturamento(Banco, Empresa, Pedido, a);
        // This takes the company of the session, which differs from the order's when the cashier
        // invoices for another company.
        RecalcularReservas(Banco, EmpresaSessao);
        nfcod = r.Codigo;
        mensagem = r.Texto;
    });
    // This test has to stay behind Executar: thrown inside the body, the error would also undo the
    // authorisation number stored above.
    if (nfcod <= 0)
        throw std::runtime_error((QStringLiteral("Erro no faturamento: ") + mensagem).toStdString());
    TNotaBalcao nota;
    nota.NfCod = nfcod;
    nota.Especie = EspecieNota(Banco, nfcod);
    return nota;
}

// Goes by the invoice's own operation, nfopnfcod, and not by the order's pvopnfcod. The join is an
// inner one, so an invoice without an operation also gives an empty text.
QString EspecieNota(TDatabase& Banco, int Nota)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select opnfesp from nf join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                              Nota)
        .toString()
        .trimmed();
}

} // namespace tavoren
