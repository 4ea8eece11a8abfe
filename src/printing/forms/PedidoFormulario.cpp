/*
 * Supplies the order slips with their statements, shared field declarations and texts, and with
 * the values those texts read. RegrasPedido puts the statements into a layout's rules.
 * PrepararAbastecimentoExecucao stores the "abastece" setting that PrepararNotaPedido tests for
 * each invoice, so it has to run first; PrepararPedidoFormulario then stores the order the current
 * item belongs to. The text functions only format what is already in the invoice row or in
 * n.Valores.
 */
#include "PedidoFormulario.h"

#include "CamposFormulario.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

QStringList LinhasParcelasPedido(TQuery& Parcelas, int PorLinha)
{
    QStringList linhas;
    // An empty query must leave here, because the line built after the loop is added
    // unconditionally and would print as a blank one.
    if (Parcelas.IsEmpty())
        return linhas;
    QString linha;
    int naLinha = 0;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
        if (naLinha > 0)
            linha += QString(8, u' ');
        // An entry takes 11 + 4 + 11 + 8 = 34 columns, and 8 blanks part it from the one before:
        // three to a line make 34 * 3 + 8 * 2 = 118, within the 127 of the slip. A value of
        // 1,234.56 just fills its 8 columns.
        linha += AlinharTexto(Parcelas[u"cprpgcprcod"].AsString() + u'-' + Parcelas[u"cprpgcod"].AsString(), 11, u'e', true)
                 + AlinharTexto(Parcelas[u"tctdoc"].AsString().trimmed(), 4, u'c', true)
                 + AlinharTexto(DataCampo(Parcelas[u"cprpgdvenc"]), 11, u'e', true)
                 + AlinharTexto(FormatarCampo(Parcelas[u"cprpgv"], "#,##0.00"), 8, u'e', false);
        if (++naLinha == PorLinha) {
            linhas << linha;
            linha.clear();
            naLinha = 0;
        }
    }
    // Added even when the last full line has just been stored: with PorLinha 3, four installments
    // give lines of 3 and 1, and three give one full line followed by an empty one.
    linhas << linha;
    Parcelas.First();
    return linhas;
}

QStringList LinhasObservacaoPedido(const TNotaFormulario& n, int Maximo)
{
    const QString obs = AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfnum = :0 and nfserie = :1 and "
                                                          "nfparcod = :2 and nfempparcod = :3"),
                                           QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(),
                                                        n.Nota[u"nfparcod"].Value(), n.Nota[u"nfempparcod"].Value()})
                            .toString();
    QStringList linhas = QuebrarTextoLinhas(obs, 131, true, true);
    // A Maximo of 0 or less keeps the whole observation, however many lines it wraps to.
    if (Maximo > 0 && linhas.size() > Maximo)
        linhas.resize(Maximo);
    return linhas;
}

void PrepararAbastecimentoExecucao(TNotaFormulario& n)
{
    n.Valores.insert(QStringLiteral("abastece"),
                     ValorConf(QStringLiteral("conf_usa_abastecimento")).toString().trimmed() == QLatin1String("S"));
}

void PrepararNotaPedido(TNotaFormulario& n)
{
    // A client without a location, or a party that SQLClientePedido gives location 0, may find no
    // row; value() on the short list then yields defaults, and LocalidadePedido prints code 0 with
    // no name.
    const QVariantList local = AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                                                  n.Cliente[u"cliloccod"].AsInteger())
                                   .toList();
    n.Valores.insert(QStringLiteral("loccod"), local.value(0).toInt());
    n.Valores.insert(QStringLiteral("locdes"), local.value(1).toString());
    QString linha;
    // The line stays empty when the setting is off, but it is stored all the same, so a field can
    // test it for emptiness to decide whether to print.
    if (n.Valor("abastece").toBool()) {
        const int parte = n.Nota[u"nfparcod"].AsInteger();
        // 0 is the client, 1 the deliverer, and any other code means a named person, looked up
        // below. toInt turns a value that is not a number into 0, so that also prints as the
        // client.
        const int resp = AbrirConsultaValor(QStringLiteral("select clirespabas from cli where cliparcod = :0"), parte).toInt();
        if (resp == 0)
            linha = QStringLiteral("RESP. ABAST.: CLIENTE ");
        else if (resp == 1)
            linha = QStringLiteral("RESP. ABAST.: ENTREGADOR ");
        else {
            const QVariantList f = AbrirConsultaValor(QStringLiteral("select clirespabasfunparcod,pardes from cli join par "
                                                                     "on parcod = clirespabasfunparcod and cliparcod =:0"),
                                                      parte)
                                       .toList();
            linha = QStringLiteral("RESP. ABAST.: ") + QString::number(f.value(0).toInt()) + QStringLiteral(" - ")
                    + f.value(1).toString();
        }
    }
    n.Valores.insert(QStringLiteral("abastecimento"), linha);
}

void PrepararPedidoFormulario(TNotaFormulario& n, bool Apelido)
{
    // The order is that of the row the items stand at when this runs, so an invoice covering
    // several orders can show a different one on another form. Without items it is 0.
    const int pedido = n.Itens.IsEmpty() ? 0 : n.Itens[u"nfippcod"].AsInteger();
    n.Valores.insert(QStringLiteral("pedido"), pedido);
    // The invoice's company, not the logged-in one: an order code repeats across companies.
    if (Apelido)
        n.Valores.insert(QStringLiteral("apelido"),
                         AbrirConsultaValor(QStringLiteral("select pv_apelido from pv where pvcod =:0 and pvempparcod =:1 "),
                                            QVariantList{pedido, n.Nota[u"nfempparcod"].AsInteger()})
                             .toString()
                             .trimmed());
}

QString SQLItensPedido(const QString& Colunas, bool Legenda)
{
    // The fixed list ends in a comma, so Colunas must hold at least one column and neither start
    // nor end with a comma. The division is guarded so that an item of quantity 0 gets a unit
    // value of 0 instead of failing the statement.
    return QStringLiteral("select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,"
                          "(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as vun,nfivt,nfialiqicms,proref,")
           + Colunas
           + QStringLiteral(" from nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and "
                            "nfinfempparcod = :3 and nfipprocod = procod and uvessegcod is not distinct from "
                            "nfipuvessegcod and estempparcod = nfinfempparcod ")
           + (Legenda ? QStringLiteral("left join gt on nfigtcod=gtcod ") : QString())
           + QStringLiteral("Order by est_agrupamento desc, prodes, nfiseq");
}

QString SQLClientePedido()
{
    // The union pairs columns by position, so a column added to the cli half needs its match at
    // the same place in the par half. A party that is not a client gets its own address, 'S' for
    // clicontricms and 0 for cliloccod. The except keeps a party out of both halves at once, which
    // would double the row.
    return QStringLiteral(
        "Select cliparcod,pardes,parcnpjcpf,parierg,parfan,cliruaent,clibaient,clicepent,mundes,clifoneent,munufsigla,"
        "clicontricms,cliloccod From par join (select cliparcod,cliruaent,clibaient,clicepent,mundes,clifoneent,"
        "munufsigla,clicontricms,cliloccod from cli join mun on climuncodent=muncod union (select p.parcod,p.parrua,"
        "p.parbai,p.parcep,mundes,p.parfone,munufsigla,'S' as c,0 as l from par as p join mun on p.parmuncod=muncod "
        "join (select parcod from par except select cliparcod from cli) as p2 on p.parcod=p2.parcod)) as m on "
        "m.cliparcod=parcod where parcod = :0");
}

QString SQLPedidoVendedorPedido()
{
    // VendedorPedido prints the pvparcod and parfan named here; SQLPedidoRemotoNota selects pardes
    // in place of parfan.
    return QStringLiteral(
        "select pvparcod,parfan,pvcodrem,parcel from pv join par on pvcod = :0 and "
        "pvempparcod = :1 and pvparcod=parcod");
}

void RegrasPedido(TRegrasFormulario& r, const QString& ColunasItens, bool Legenda)
{
    // Only these seven rules are set, the rest stay as the layout left them. ConsultasNotaAgrupada
    // writes the same four statements, so whichever of the two is called last decides them.
    r.LinhasMensagem = false;
    r.ContagemNotasFiscais = false;
    r.CFOPsDistintos = false;
    r.SQLCliente = SQLClientePedido();
    r.SQLParcelas = SQLParcelasPedido();
    r.SQLItens = SQLItensPedido(ColunasItens, Legenda);
    r.SQLPedido = SQLPedidoVendedorPedido();
}

std::vector<TCampoFormulario> CamposItemPedido(const char* MascaraQuantidade)
{
    using B = TBlocoFormulario;
    constexpr int M = kMesmaLinha;
    // Each column starts where the one before ends (1 + 12 = 13, 13 + 51 = 64, up to 121 + 6 =
    // 127), so a changed width moves the columns after it, and the heading of layout 7 repeats the
    // same positions. The CFOP is not in the fixed list of SQLItensPedido: the layout must ask for
    // nfigtcfopcod in its extra columns.
    return {
        {B::Item, 0, 1, 12, u'e', false, MascaraDoItem("nfiqtde", MascaraQuantidade)},
        {B::Item, M, 13, 51, u'e', false, DoItem("prodes")},
        {B::Item, M, 64, 9, u'e', false, DoItem("nfipuveun")},
        {B::Item, M, 73, 11, u'e', false, MascaraDoItem("nfipprocod", "0000000")},
        {B::Item, M, 84, 11, u'e', false, DoItem("proref")},
        {B::Item, M, 95, 13, u'd', false, DinheiroDoItem("vun")},
        {B::Item, M, 108, 13, u'd', false, DinheiroDoItem("nfivt")},
        {B::Item, M, 121, 6, u'c', false, DoItem("nfigtcfopcod")},
    };
}

QString SQLParcelasPedido()
{
    // The condition on cprpgsta leaves out installments marked 'D', and a null status too, since
    // the comparison is then not true. The final order is the one in which the installments are
    // printed and counted.
    return QStringLiteral(
        "Select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,tctdoc from cpr join cprpg on cprtipo='CRC' and cprdocnum = :0 "
        "and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and "
        "cprpgcprcod = cprcod and cprpgsta <> 'D' join tc on cprpgtccod=tccod order by cprpgcprcod,cprpgcod");
}

std::vector<TCampoFormulario> CamposObservacaoPedido(int Maximo)
{
    using B = TBlocoFormulario;
    const auto branco = [](const TNotaFormulario&) { return QStringLiteral(" "); };
    return {
        {B::Final, 0, 1, 0, u'e', false, branco},
        {B::Final, 0, 1, 0, u'e', false, branco},
        {B::Final, 0, 1, 0, u'e', false, [](const TNotaFormulario&) { return QStringLiteral(" Observacao:"); }},
        {B::Final, 0, 1, 0, u'e', false, branco},
        {B::Final, 0, 1, 0, u'e', false, {}, {},
         [Maximo](const TNotaFormulario& n) { return LinhasObservacaoPedido(n, Maximo); }},
    };
}

QString SeparadorPedido(QChar c)
{
    // 127 is the slip's full line width, the same in which the item columns are laid out.
    return QString(127, c);
}

QString OperacaoPedido(const TNotaFormulario& n)
{
    return n.Nota[u"nfopnfcod"].AsString() + u'-' + n.Nota[u"opnfdes"].AsString();
}

QString VendedorPedido(const TNotaFormulario& n)
{
    return QStringLiteral("VENDEDOR: ") + QString::number(n.Valor("pvparcod").toInt()) + QStringLiteral(" - ")
           + n.Valor("parfan").toString();
}

QString LocalidadePedido(const TNotaFormulario& n)
{
    return QStringLiteral("LOCALIDADE: ") + QString::number(n.Valor("loccod").toInt()) + QStringLiteral(" - ")
           + n.Valor("locdes").toString();
}

QString NumeroPedido(const TNotaFormulario& n, const char* Nome, const char* Mascara)
{
    // The named value must already be stored, as "pedido" is by PrepararPedidoFormulario; order
    // 123 with the mask "0000000" prints as 0000123.
    return FormatFloat(QString::fromLatin1(Mascara), n.Valor(Nome).toDouble());
}

} // namespace tavoren
