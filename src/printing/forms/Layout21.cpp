// Layout 21: layout 20's 88-line form (every line after three blanks, its totals, carrier and reference blocks)
// with the exit date and the print time on every invoice, and its food basket: the basket of the invoice's first
// basket id as one summary line, the code and description of each of its products under it, then the other items.
// Which items belong to the basket is the order item's (pvi_cesta_id), whether the invoice has one its items'
// (nfi_cesta_id); an item of a basket on an invoice without one, or of a basket id below 0, never prints. ESC J 1 and
// the form feeds on a printer only; "Nota.txt" as the engine marks it (never).
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;


// Per invoice: the basket's summary ("cesta" > 0 when the invoice has one): its model, the rate and CFOP of the
// company's state against the client's, the sum of the basket items' totals and its unit value over the number of
// baskets (blank with no baskets: nothing to divide by).
void PrepararCesta(TNotaFormulario& n)
{
    PrepararSubstitutoNota(n);
    const QVariantList k{n.Nota[u"nfnum"].AsInteger(), n.Nota[u"nfserie"].AsString(), n.Nota[u"nfparcod"].AsInteger(),
                         n.Nota[u"nfempparcod"].AsInteger()};
    const int cesta = AbrirConsultaValor(QStringLiteral("select nfi_cesta_id from nfi where nfinfnum=:0 and nfinfserie=:1 "
                                                        "and nfinfparcod=:2 and nfinfempparcod=:3 and nfi_cesta_id>0 "
                                                        "order by nfiseq limit 1"),
                                         k)
                          .toInt();
    n.Valores.insert(QStringLiteral("cesta"), cesta);
    if (cesta <= 0)
        return;
    const QString estadoEmpresa =
        AbrirConsultaValor(QStringLiteral("select munufsigla from par join mun on parmuncod=muncod where parcod =:0"),
                           n.Nota[u"nfempparcod"].AsInteger())
            .toString()
            .trimmed();
    const bool mesmoEstado = estadoEmpresa == n.Cliente[u"munufsigla"].AsString().trimmed();
    TQuery modelo(QStringLiteral("select cesta_id,cesta_descricao,cesta_cst,cesta_aliq_icmse,cesta_cfope,"
                                 "cesta_aliq_icmsi,cesta_cfopi from cesta where cesta_id = :0"));
    modelo.Open(cesta);
    n.Valores.insert(QStringLiteral("cesta_descricao"), modelo[u"cesta_descricao"].AsString());
    n.Valores.insert(QStringLiteral("cesta_cst"), modelo[u"cesta_cst"].AsString());
    n.Valores.insert(QStringLiteral("cesta_cfop"), modelo[mesmoEstado ? u"cesta_cfope" : u"cesta_cfopi"].AsInteger());
    n.Valores.insert(QStringLiteral("cesta_aliq"),
                     modelo[mesmoEstado ? u"cesta_aliq_icmse" : u"cesta_aliq_icmsi"].AsFloat());
    const double total =
        AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfivt), 0) from nfi where nfinfnum=:0 and nfinfserie=:1 "
                                          "and nfinfparcod=:2 and nfinfempparcod=:3 and nfi_cesta_id>0"),
                           k)
            .toDouble();
    const int cestas = n.Nota[u"nf_qtde_cestas"].AsInteger();
    n.Valores.insert(QStringLiteral("cesta_total"), total);
    n.Valores.insert(QStringLiteral("cesta_qtde"), cestas);
    n.Valores.insert(QStringLiteral("cesta_unitario"),
                     cestas != 0 ? FormatFloat(QStringLiteral("#,##0.00"), total / cestas) : QString());
}

// The summary line, its products (the items of an order basket), then the items of no basket. The invoice's lines
// against the form's capacity are its item rows and the summary line, printed or not.
QList<TLinhaItemFormulario> LinhasCesta(TNotaFormulario& n)
{
    const bool comCesta = n.Valor("cesta").toInt() > 0;
    QList<TLinhaItemFormulario> componentes, simples;
    TQuery& i = n.Itens;
    for (i.First(); !i.Eof(); i.Next()) {
        const int cesta = i[u"cesta"].AsInteger();
        if (cesta == 0)
            simples << TLinhaItemFormulario{i.RecNo(), B::Item, true};
        else if (cesta > 0 && comCesta)
            componentes << TLinhaItemFormulario{i.RecNo(), B::Componente, true};
    }
    QList<TLinhaItemFormulario> linhas;
    if (comCesta)
        linhas << TLinhaItemFormulario{0, B::Resumo, false};
    linhas << componentes << simples;
    const int rows = AbrirConsultaValor(QStringLiteral("Select count(*) from nfi where nfinfnum=:0 and nfinfserie=:1 and "
                                                       "nfinfparcod=:2 and nfinfempparcod=:3"),
                                        QVariantList{n.Nota[u"nfnum"].AsInteger(), n.Nota[u"nfserie"].AsString(),
                                                     n.Nota[u"nfparcod"].AsInteger(), n.Nota[u"nfempparcod"].AsInteger()})
                         .toInt();
    n.Valores.insert(QStringLiteral("linhas_fora"), rows + (comCesta ? 1 : 0) - int(linhas.size()));
    return linhas;
}

std::vector<TCampoFormulario> CamposCesta()
{
    return {
        {B::Resumo, 33, 1, 8, u'e', true, [](N n) { return FormatFloat(QStringLiteral("#0000"), n.Valor("cesta").toDouble()); }},
        {B::Resumo, 33, 9, 61, u'e', true, DosValores("cesta_descricao")},
        {B::Resumo, 33, 70, 7, u'c', true, [](N n) { return QString::number(n.Valor("cesta_cfop").toInt()); }},
        {B::Resumo, 33, 77, 9, u'c', true, DosValores("cesta_cst")},
        {B::Resumo, 33, 86, 4, u'e', true, Fixo(QStringLiteral("UN"))},
        {B::Resumo, 33, 90, 10, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#000"), n.Valor("cesta_qtde").toDouble()); }},
        {B::Resumo, 33, 100, 14, u'd', true, DosValores("cesta_unitario")},
        {B::Resumo, 33, 114, 16, u'd', true, [](N n) { return DinheiroNota(n.Valor("cesta_total").toDouble()); }},
        {B::Resumo, 33, 130, 5, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#00"), n.Valor("cesta_aliq").toDouble()); }},
        {B::Componente, 33, 1, 8, u'e', true, DoItem("nfipprocod")},
        {B::Componente, 33, 9, 61, u'e', true, DoItem("prodes")},
    };
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout21()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l = DeclaracaoLayout20();
        SubstituirCampos(l, "saida",
                         {{B::Cabecalho, 20, 113, 16, u'd', true, DataDaNota("nfdsai")}});
        SubstituirCampos(l, "hora", {{B::Cabecalho, 23, 114, 16, u'd', true, HoraNota}});
        for (TCampoFormulario& c : CamposCesta())
            l.Campos.push_back(std::move(c));
        TRegrasFormulario& r = l.Regras;
        r.Layout = 21;
        r.InicioFormularioNoArquivo = false;
        r.MarcarNoArquivo = false;
        r.SaltoAposNotaNoArquivo = false;
        r.SaltoContinuacaoNoArquivo = false;
        r.SaltoSemNotas = false;
        r.SQLItens = QStringLiteral(
            "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) "
            "as vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda,"
            "coalesce((select pvi_cesta_id from pvi where pvipvcod=nfippcod and pvipvempparcod=nfinfempparcod and "
            "pviprocod=nfipprocod and pviuvessegcod is not distinct from nfipuvessegcod order by pviseq limit 1), 0) "
            "as cesta from nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and "
            "nfinfempparcod = :3 and nfipprocod = procod and uvessegcod is not distinct from nfipuvessegcod and "
            "estempparcod = nfinfempparcod left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
        l.PrepararNota = PrepararCesta;
        l.LinhasItens = LinhasCesta;
        l.LinhasExtras = [](TNotaFormulario& n) { return n.Valor("linhas_fora").toInt(); };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout21(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout21(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
