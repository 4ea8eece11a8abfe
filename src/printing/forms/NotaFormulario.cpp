/*
 * Turns the invoice row, its items and its installments into the ready texts, lines and statements
 * that several invoice forms place on the page. The preparing functions query the database and
 * store their results by name in n.Valores, so they must run before whatever reads those names:
 * MensagemDescontoNota depends on the "desconto" that PrepararDescontoVendidoNota stores. The
 * installment functions share the one cursor of n.Parcelas, moving it even though the invoice
 * comes in as const, and put it back on the first row before they return. The item functions read
 * the row n.Itens stands at and do not move it.
 */
#include "NotaFormulario.h"
#include "PedidoFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

QString FolhaNota(const TNotaFormulario& n)
{
    return QStringLiteral("FOLHA ") + FormatFloat(QStringLiteral("00"), n.Folha) + u'/'
           + FormatFloat(QStringLiteral("00"), n.Folhas);
}

QString DocumentoNota(const TField& Campo)
{
    // Trimming comes first so that a field holding only blanks counts as no document and is not
    // passed to the mask.
    const QString t = Campo.AsString().trimmed();
    return t.isEmpty() ? QString() : FormatarCPFCNPJ(t);
}

QString DinheiroNota(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

QString EstrelasNota(int Quantidade)
{
    return QString(Quantidade, u'*');
}

void PrepararSubstitutoNota(TNotaFormulario& n)
{
    // The inner union gives each party one municipality: a client that of climuncodent, a party
    // with no cli row that of parmuncod. The except keeps clients out of the second half, so a
    // client's own address never competes with its delivery address.
    n.Valores.insert(
        QStringLiteral("ufie"),
        AbrirConsultaValor(QStringLiteral("Select ufie from uf join (select cliparcod,munufsigla from cli join mun on "
                                          "climuncodent = muncod union (select p.parcod,munufsigla from par as p join "
                                          "mun on p.parmuncod=muncod join (select parcod from par except select "
                                          "cliparcod from cli) as p2 on p.parcod=p2.parcod)) as m on ufsigla = "
                                          "munufsigla where cliparcod=:0"),
                           n.Nota[u"nfparcod"].AsInteger())
            .toString());
}

QStringList LinhasParcelasNota(const TNotaFormulario& n, int Numero, int Valor, int Vencimento)
{
    QStringList linhas;
    QString linha;
    int naLinha = 0;
    TQuery& p = n.Parcelas;
    // Rows past the ninth are not read: with 10 installments the third line fills at the ninth and
    // the loop ends. Seven give lines of 3, 3 and 1, the last one added after the loop.
    for (p.First(); !p.Eof() && linhas.size() < 3; p.Next()) {
        linha += AlinharTexto(n.Nota[u"nfnum"].AsString() + u'-' + p[u"cprpgcod"].AsString(), Numero, u'd', true)
                 + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), Valor, u'd', true)
                 + AlinharTexto(DataCampo(p[u"cprpgdvenc"]), Vencimento, u'd', true);
        if (++naLinha == 3) {
            linhas << linha;
            linha.clear();
            naLinha = 0;
        }
    }
    if (naLinha > 0 && linhas.size() < 3)
        linhas << linha;
    p.First();
    return linhas;
}

bool ComSaidaNota(const TNotaFormulario& n)
{
    return n.Nota[u"nfopnfcod"].AsInteger() != 214;
}

QStringList LinhasEntradasNota(TQuery& q, int PorLinha, int Linhas, const std::function<QString(int)>& Entrada)
{
    QStringList linhas;
    QString linha;
    int naLinha = 0, sequencia = 0;
    // The line limit is tested before each row, so Entrada is called only for rows that get
    // printed. With PorLinha 3 and Linhas 2, eight rows give two full lines and the sequence stops
    // at 6.
    for (q.First(); !q.Eof() && linhas.size() < Linhas; q.Next()) {
        linha += Entrada(++sequencia);
        if (++naLinha == PorLinha) {
            linhas << linha;
            linha.clear();
            naLinha = 0;
        }
    }
    if (naLinha > 0)
        linhas << linha;
    q.First();
    return linhas;
}

QStringList LinhasParcelasCodigoNota(const TNotaFormulario& n, int PorLinha, int Linhas, bool ComForma, int Codigo,
                                     int Vencimento, int Valor)
{
    // The entry text ignores the sequence and reads the row the shared loop stands at, so the
    // lambda must work on the same query that is passed in.
    return LinhasEntradasNota(n.Parcelas, PorLinha, Linhas, [&](int) {
        TQuery& p = n.Parcelas;
        // ComForma needs a statement that selects fpgto; SQLParcelasPedido does not.
        const QString vencimento = DataCampo(p[u"cprpgdvenc"]) + (ComForma ? u'-' + p[u"fpgto"].AsString() : QString());
        return AlinharTexto(p[u"cprpgcod"].AsString(), Codigo, u'e', true)
               + AlinharTexto(vencimento, Vencimento, u'c', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), Valor, u'c', true);
    });
}

void PrepararInscricaoProdutorNota(TNotaFormulario& n)
{
    // The producer's registration is the default when filled in, parierg the fallback. The order
    // is consulted only when there is a producer's registration to give up, which spares the query
    // for other parties.
    const QString produtor = n.Cliente[u"par_inscr_produtor"].AsString().trimmed();
    QString inscricao = produtor.isEmpty() ? n.Cliente[u"parierg"].AsString() : produtor;
    if (!produtor.isEmpty() && n.Nota[u"opnftopnfcod"].AsString().trimmed().toUpper() == QLatin1String("AC")) {
        const QString ordinaria =
            AbrirConsultaValor(QStringLiteral("select pv_acompanhamento_inscrestadual from pv where pvcod=:0 and "
                                              "pvempparcod=:1"),
                               QVariantList{n.Itens.IsEmpty() ? 0 : n.Itens[u"nfippcod"].AsInteger(),
                                            n.Nota[u"nfempparcod"].AsInteger()})
                .toString()
                .trimmed();
        if (ordinaria == QLatin1String("S"))
            inscricao = n.Cliente[u"parierg"].AsString();
    }
    n.Valores.insert(QStringLiteral("inscricao"), inscricao);
}

QString TipoCobrancaNota(const TNotaFormulario& n, int Impressas)
{
    TQuery& p = n.Parcelas;
    if (p.IsEmpty())
        return QString();
    // Record numbers start at 1, so Impressas + 1 is the first installment not yet printed: after
    // 9 of 12 it is record 10, while with 5 in all the minimum holds it at record 5.
    p.SetRecNo(std::min(Impressas + 1, p.RecordCount()));
    const QString tipo = p[u"tctdoc"].AsString();
    p.First();
    return tipo;
}

bool VendaVendidoNota(const TNotaFormulario& n)
{
    return n.Nota[u"opnftopnfcod"].AsString().trimmed().toUpper() == QLatin1String("VV");
}

QString UnitarioNota(const TNotaFormulario& n)
{
    // In the statement of SQLItensPedido vun is the stored total divided by the quantity, or 0 for
    // a zero quantity, so it is not a price read from the item.
    return DinheiroNota(VendaVendidoNota(n) ? n.Itens[u"nfi_val_vendido"].AsFloat() : n.Itens[u"vun"].AsFloat());
}

QString TotalItemNota(const TNotaFormulario& n)
{
    return DinheiroNota(VendaVendidoNota(n) ? n.Itens[u"nfi_val_vendido"].AsFloat() * n.Itens[u"nfiqtde"].AsFloat()
                                            : n.Itens[u"nfivt"].AsFloat());
}

QString TotalGrupoNota(const TNotaFormulario& n)
{
    // Reads through n.Grupo, so it may be used only while a group is set; TotalItemNota is the
    // counterpart for a single item.
    return DinheiroNota(VendaVendidoNota(n) ? n.Grupo->TotalVendido : n.Grupo->Total);
}

void PrepararDescontoVendidoNota(TNotaFormulario& n)
{
    double desconto = 0;
    // The where clause leaves out items sold at or below their stored total, so they do not lower
    // the sum: an item sold for 120 and stored at 100 counts 20, one sold for 45 and stored at 50
    // counts nothing, and the discount is 20, not 15.
    if (VendaVendidoNota(n))
        desconto = AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfi_val_vendido * nfiqtde - nfivt), 0) from nfi "
                                                     "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and "
                                                     "nfinfempparcod = :3 and nfi_val_vendido * nfiqtde > nfivt"),
                                      QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(),
                                                   n.Nota[u"nfparcod"].Value(), n.Nota[u"nfempparcod"].Value()})
                       .toDouble();
    n.Valores.insert(QStringLiteral("desconto"), desconto);
}

void MensagemDescontoNota(TNotaFormulario& n, QStringList& Mensagens)
{
    const double desconto = n.Valor("desconto").toDouble();
    if (desconto <= 0)
        return;
    // Assigning the list drops the messages already in it. The label's 104 columns and the value's
    // 23 add up to 127.
    Mensagens = {QString(),
                 AlinharTexto(QStringLiteral(" Desconto Incondicional : "), 104, u'd', true)
                     + AlinharTexto(FormatFloat(QStringLiteral("##,##0.00"), desconto), 23, u'd', true)};
}

QString SQLPedidoRemotoNota()
{
    return QStringLiteral(
        "select pvparcod,pardes,pvcodrem,pvpedcli,parcel from pv join par on pvcod = :0 and "
        "pvempparcod = :1 and pvparcod=parcod");
}

void ConsultasNotaAgrupada(TRegrasFormulario& r)
{
    r.SQLCliente = SQLClientePedido();
    r.SQLParcelas = SQLParcelasPedido();
    // nfi_val_vendido must stay in this list for UnitarioNota and TotalItemNota, and gtlegenda
    // needs the join that the true argument adds.
    r.SQLItens = SQLItensPedido(QStringLiteral("nfippcod,nfigtcfopcod,gtlegenda,est_agrupamento,nfi_val_vendido"), true);
    r.SQLPedido = SQLPedidoRemotoNota();
    r.PedidoDoUltimoItem = true;
}

} // namespace tavoren
