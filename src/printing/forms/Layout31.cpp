// Layout 31: layout 37's preparation on layout 35's run, on a 90-line form without margin; the items at their
// stored totals; the continuation written inside the totals area (line 58) and the reference lines on every form,
// the form ending with line 91; the installments behind 39 columns, moving left when the invoice has a fifth.
#include "FamiliaCondensada.h"
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

QString Seis(double v)
{
    return FormatFloat(QStringLiteral("#000000"), v);
}

// With a fifth installment the first four move left by 35 columns; the fifth and later are not printed.
QString Parcelas(N n)
{
    // The blanks are part of the text because the field itself starts at column 1: they alone set
    // where the installments begin. Four records keep the 39 blanks, five bring them down to 4.
    // The 4 passed on is the limit of installments and has nothing to do with the 4 blanks.
    return QString(n.Parcelas.RecordCount() >= 5 ? 4 : 39, u' ') + ParcelasCondensadas(n, 4);
}

// The order of the item the next form opens with (the last item on the invoice's last form).
QString PedidoCorrente(N n, bool Continua)
{
    // One order code per item, in the order the items print, stored by this layout's PrepararNota.
    // Without that entry the list is empty.
    const QVariantList pedidos = n.Valor("pedidositens").toList();
    // LinhasItens, the count of items printed so far, doubles as the zero-based index of the next
    // one: with 18 of 25 items printed, index 18 is the 19th item. When a form continues after its
    // items have run out, the index falls back to the last item.
    const int i = Continua && n.LinhasItens < pedidos.size() ? n.LinhasItens : int(pedidos.size()) - 1;
    // An empty list makes the index -1. QVariantList::value then returns an empty QVariant instead
    // of failing, and the order prints as 000000.
    return Seis(pedidos.value(i).toDouble());
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = {
        {B::Cabecalho, 7, 93, 20, u'e', false, Fixo(QStringLiteral("XX")), SaidaCondensada},
        {B::Cabecalho, 7, 93, 20, u'd', false, Fixo(QStringLiteral("XX")), SemSaidaCondensada},
        {B::Cabecalho, 7, 113, 33, u'd', true, MascaraDaNota("nfnum", "000000")},
        {B::Cabecalho, 17, 16, 33, u'e', true, DaNota("opnfdes")},
        {B::Cabecalho, 17, 49, 6, u'e', true, DosValores("cfop")},
        {B::Cabecalho, 20, 16, 80, u'e', true, ClienteNota},
        {B::Cabecalho, 20, 96, 18, u'e', true, DocumentoClienteNota},
        {B::Cabecalho, 20, 114, 25, u'd', true, DataDaNota("nfdemi")},
        {B::Cabecalho, 23, 16, 63, u'e', true, DoCliente("cliruaent")},
        {B::Cabecalho, 23, 79, 30, u'e', true, DoCliente("clibaient")},
        {B::Cabecalho, 23, 109, 12, u'e', true, DoCliente("clicepent")},
        {B::Cabecalho, 23, 121, 18, u'd', true, DataDaNota("nfdsai")},
        {B::Cabecalho, 25, 16, 50, u'e', true, DoCliente("mundes")},
        {B::Cabecalho, 25, 66, 20, u'e', true, DoCliente("clifoneent")},
        {B::Cabecalho, 25, 86, 8, u'e', true, DoCliente("munufsigla")},
        {B::Cabecalho, 25, 94, 25, u'e', true, DoCliente("parierg")},
        {B::Cabecalho, 26, 1, 0, u'e', false, Parcelas},

        {B::Item, 30, 17, 9, u'e', true, MascaraDoItem("nfipprocod", "#000000")},
        {B::Item, 30, 26, 50, u'e', true, DoItem("prodes")},
        {B::Item, 30, 76, 5, u'd', true, DoItem("nfigtcfopcod")},
        {B::Item, 30, 81, 6, u'd', true, DoItem("nfigtcst")},
        {B::Item, 30, 87, 9, u'c', true, DoItem("nfipuveun")},
        {B::Item, 30, 96, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
        {B::Item, 30, 102, 14, u'd', true, DinheiroDoItem("vun")},
        {B::Item, 30, 116, 20, u'd', true, DinheiroDoItem("nfivt")},
        {B::Item, 30, 136, 5, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

        {B::Final, 58, 1, 37, u'd', true, DinheiroDaNota("nfbcicms")},
        {B::Final, 58, 38, 25, u'd', true, DinheiroDaNota("nfvicms")},
        {B::Final, 58, 63, 25, u'd', true, DinheiroDaNota("nfbcicmssub")},
        {B::Final, 58, 88, 25, u'd', true, DinheiroDaNota("nfvicmssub")},
        {B::Final, 58, 113, 25, u'd', true, DinheiroDaNota("nfvp")},
        {B::Final, 60, 1, 37, u'd', true, DinheiroDaNota("nfvf")},
        {B::Final, 60, 38, 25, u'd', true, DinheiroDaNota("nfvs")},
        {B::Final, 60, 63, 25, u'd', true, DinheiroDaNota("nfvodesp")},
        {B::Final, 60, 88, 25, u'd', true, DinheiroDaNota("nfvipi")},
        {B::Final, 60, 113, 25, u'd', true, DinheiroDaNota("nfvc")},
        {B::Final, 64, 17, 72, u'e', true, DaTransportadora("pardes")},
        {B::Final, 64, 89, 4, u'd', true, DosValores("frete")},
        {B::Final, 64, 93, 10, u'd', true, DosValores("veiplaca")},
        {B::Final, 64, 103, 4, u'c', true, DosValores("veiufplaca")},
        {B::Final, 64, 107, 30, u'd', true, DocumentoTransportadoraNota},
        {B::Final, 67, 17, 61, u'e', true, RuaEBairroTransportadoraNota},
        {B::Final, 67, 78, 33, u'e', true, DaTransportadora("mundes")},
        {B::Final, 67, 111, 4, u'c', true, DaTransportadora("munufsigla")},
        {B::Final, 67, 115, 18, u'd', true, DaTransportadora("parierg")},
        {B::Final, 69, 17, 11, u'c', true, QuantidadeNota},
        {B::Final, 69, 28, 23, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 69, 51, 18, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 69, 69, 45, u'd', true, DinheiroDaNota("nfpesob")},
        {B::Final, 69, 114, 25, u'd', true, DinheiroDaNota("nfpesol")},

        // A continued form: its mark inside the totals area.
        {B::Continuacao, 58, 17, 0, u'e', false, [](N) { return QString(110, u'*') + QStringLiteral(" Continua"); }},
    };
    // These are the lines of the last form's totals, carrier and volumes; the stars fill columns
    // 17 to 136 there.
    for (int linha : {60, 64, 67, 69})
        c.push_back({B::Continuacao, linha, 17, 120, u'e', true, [](N) { return QString(120, u'*'); }});
    // The reference and stub lines close every form, the last line past the 90-line page.
    for (B bloco : {B::Final, B::Continuacao}) {
        const bool continua = bloco == B::Continuacao;
        c.push_back({bloco, 77, 17, 90, u'e', true, [](N n) {
                         return QStringLiteral("FOLHA:") + MarcaFolhasCondensada(n) + QStringLiteral("  Fantasia:")
                                + n.Cliente[u"parfan"].AsString();
                     }});
        // The labels take 44 characters and the four six-digit codes 24, so the text is 68 wide
        // and fits the field's 90.
        c.push_back({bloco, 78, 17, 90, u'e', true, [continua](N n) {
                         return QStringLiteral("Carregamento: ") + Seis(n.Nota[u"nfpvcarcod"].AsFloat())
                                + QStringLiteral("  RCA: ") + Seis(n.Valor("pvparcod").toDouble())
                                + QStringLiteral("  Motorista: ") + Seis(n.Nota[u"nfmotcod"].AsFloat())
                                + QStringLiteral("  Pedido: ") + PedidoCorrente(n, continua);
                     }});
        // The client starts at column 36 and takes 85 columns, which puts the invoice number right
        // after it at 121.
        c.push_back({bloco, 89, 36, 85, u'e', true, StubClienteCondensada});
        c.push_back({bloco, 89, 121, 18, u'd', true, MascaraDaNota("nfnum", "000000")});
        c.push_back({bloco, 91, 1, 0, u'e', false, Fixo(QStringLiteral(" "))});
    }
    return c;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout31()
{
    // Built once, on the first call, and shared by every later run. Nothing of a single invoice
    // may be kept here; that goes into the TNotaFormulario.
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{RegrasCondensadaElite(31, 90), Campos()};
        TRegrasFormulario& r = l.Regras;
        // The columns in Campos count from the paper's edge and already include the left offset,
        // so a margin would shift every field.
        r.Escritor.Margem = 0;
        // Has to agree with the line given to the Item fields, also 30.
        r.LinhaItens = 30;
        r.LinhaMensagens = 31;
        r.ContinuaItens.clear();
        r.ContinuaMensagens.clear();
        // Its items at their stored totals (a quantity of 0 a unit value of 0).
        r.SQLItens = QStringLiteral(
            "select nfipprocod,proref,prodes,nfigtcst,nfipuveun,nfiqtde,"
            "(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as vun,nfivt,nfivv,nfivdesc,nfialiqicms,"
            "nfippcod,nfigtcfopcod,gtlegenda from nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and "
            "nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = procod and estempparcod = nfinfempparcod and "
            "uvessegcod is not distinct from nfipuvessegcod left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
        l.PrepararNota = [](TNotaFormulario& n) {
            PrepararVeiculoCondensada(n);
            QVariantList pedidos;
            // Repeated orders stay in the list: items of orders 12, 12 and 15 give three entries.
            // Dropping the repeats would break the match between index and item that
            // PedidoCorrente relies on.
            for (n.Itens.First(); !n.Itens.Eof(); n.Itens.Next())
                pedidos << n.Itens[u"nfippcod"].AsInteger();
            // The loop leaves the query at its end; this puts it back on the first item for
            // whatever reads it next.
            n.Itens.First();
            n.Valores.insert(QStringLiteral("pedidositens"), pedidos);
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout31(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout31(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
