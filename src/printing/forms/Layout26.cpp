// Layout 26: the 88-line invoice form in condensed print, no margin and no installment block. Its header changes
// the line spacing twice (ESC 3 27 after line 2, ESC 0 after line 8, in the "<Arquivo>" file too); the items print
// their sold unit value; the message lines open with the discount below the sold values; at the foot the order's
// data and the client's trade name with the invoice number.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;


// Declares the invoice form as data and leaves the printing to a shared routine. The fields give
// position, width and source, the rules give printer codes, line limits and SQL, and both are
// joined once into a declaration that every run reuses. Fields and statements are tied only by
// column name, so a column renamed in the SQL must be renamed in the field that asks for it. Two
// hooks share the "desconto" value: one stores it for the invoice, the other reads it to extend
// the message lines.
std::vector<TCampoFormulario> Campos()
{
    // The "X" is left-aligned in columns 88 to 104, so on an outgoing invoice it lands in column
    // 88.
    TCampoFormulario linha2{B::Cabecalho, 2, 88, 17, u'e', true, Fixo(QStringLiteral("X")),
                            SaidaNota};
    // The last byte is the argument 27, not the start of another sequence. The "3" is written as
    // \x33 because a plain digit after \x1b would be read as part of the hex escape.
    linha2.Apos = QByteArrayLiteral("\x1b\x33\x1b"); // ESC 3 27
    // Copied after Apos is set, so the incoming variant carries the same spacing change; a copy
    // taken earlier would lose it.
    TCampoFormulario linha2Entrada = linha2;
    // Right-aligned in the same 17 columns, the mark moves to column 104, the box for incoming
    // invoices.
    linha2Entrada.Alinhamento = u'd';
    linha2Entrada.Quando = EntradaNota;
    TCampoFormulario linha8{B::Cabecalho, 8, 1, 39, u'e', true, DaNota("opnfdes")};
    linha8.Apos = QByteArrayLiteral("\x1b\x30"); // ESC 0
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (page columns).
            {B::Cabecalho, 1, 1, 135, u'd', true, NumeroNota},
            linha2,
            linha2Entrada,
            linha8,
            {B::Cabecalho, 8, 40, 7, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 12, 1, 70, u'e', true, DoCliente("pardes")},
            {B::Cabecalho, 12, 71, 14, u'c', true, DoCliente("cliparcod")},
            {B::Cabecalho, 12, 85, 33, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 12, 118, 18, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 15, 1, 68, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 15, 69, 29, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 15, 98, 20, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 15, 118, 18, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 18, 1, 50, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 18, 51, 28, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 18, 79, 6, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 18, 85, 33, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 18, 118, 18, u'd', true, HoraNota},

            // An item line: the sold unit value and its total.
            {B::Item, 22, 1, 14, u'e', true, DoItem("proref")},
            {B::Item, 22, 15, 65, u'e', true, DoItem("prodes")},
            {B::Item, 22, 80, 5, u'e', true, DoItem("nfigtcst")},
            {B::Item, 22, 85, 3, u'e', true, DoItem("nfipuveun")},
            {B::Item, 22, 88, 7, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 22, 95, 19, u'd', true, DinheiroDoItem("nfivv")},
            {B::Item, 22, 114, 19, u'd', true,
             [](N n) { return DinheiroNota(n.Itens[u"nfivv"].AsFloat() * n.Itens[u"nfiqtde"].AsFloat()); }},
        },
        // The closing block of the invoice's last form, pushed down by messages past its first line.
        ImpostosNota(B::Final, 60, {{1, 19}, {20, 31}, {51, 29}, {80, 29}, {109, 26}}),
        TotaisNota(B::Final, 63, {{1, 25}, {26, 25}, {51, 29}, {80, 29}, {109, 26}}),
        {
            {B::Final, 67, 1, 66, u'e', true, DaTransportadora("pardes")},
            {B::Final, 67, 67, 15, u'd', true, DosValores("frete")},
            {B::Final, 67, 107, 29, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 69, 1, 66, u'e', true, RuaEBairroTransportadoraNota},
            {B::Final, 69, 67, 34, u'c', true, DaTransportadora("mundes")},
            {B::Final, 69, 101, 6, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 69, 107, 29, u'c', true, DaTransportadora("parierg")},
            {B::Final, 71, 1, 21, u'c', true, QuantidadeNota},
            {B::Final, 71, 22, 27, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 71, 49, 23, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 71, 94, 22, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 71, 116, 22, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 74, 13, 18, u'e', true, FolhaNota},
            {B::Final, 74, 33, 18, u'e', true, Rotulado(QStringLiteral("Car.: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 74, 53, 18, u'e', true, Rotulado(QStringLiteral("Ped.Cli.: "), DosValores("pvpedcli"))},
            {B::Final, 0, 1, 35, u'e', true, Rotulado(QStringLiteral("Pg: "), DosValores("ppdes"))},
            {B::Final, M, 38, 35, u'e', true, Rotulado(QStringLiteral("Cob: "), DosValores("tcdes"))},
            {B::Final, 0, 1, 35, u'e', true, Rotulado(QStringLiteral("Fantasia: "), DoCliente("parfan"))},
            {B::Final, M, 37, 35, u'e', true, Rotulado(QStringLiteral("Vend: "), DosValores("parfan"))},
            {B::Final, 0, 1, 72, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF: ")), ComDevolucaoNota},
            {B::Final, 83, 30, 95, u'e', true, FantasiaNota},
            {B::Final, 83, 125, 10, u'd', true, NumeroNota},
        },
        // The closing block of a continued form: stars where the totals would be.
        EstrelasNasLinhas(B::Continuacao, {60, 63, 67, 69, 71}, 1, 134),
        {
            {B::Continuacao, 74, 13, 60, u'e', true, FolhaNota},
        },
    });
    for (int i = 0; i < 3; ++i)
        c.push_back({B::Continuacao, 0, 1, 72, u'e', true, Estrelas(72)});
    // Added after the loop so that the fields stay in the order of their lines. Line and columns
    // equal those of the last form's footer, so name and number fall in the same place on each
    // form.
    c.push_back({B::Continuacao, 83, 30, 95, u'e', true, FantasiaNota});
    c.push_back({B::Continuacao, 83, 125, 10, u'd', true, NumeroNota});
    return c;
}

// The control bytes include a zero after ESC x. QByteArrayLiteral takes its length from the
// literal, so what follows survives; a conversion from a plain C string would stop there. The
// final \x58 is 88, the page length in lines, and has to agree with the line numbers used in
// Campos.
TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 26;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC 9, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x58");
    // Must equal the line given to the item fields in Campos.
    r.LinhaItens = 22;
    r.LinhaContinua = 54;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(119);
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    r.Mensagens.ObservacaoPedido = true;
    r.Mensagens.Largura = 136;
    r.SQLCliente = SQLClienteContatoNota();
    // Here nfivt is an alias for sold value times quantity, while vun divides the stored nfivt:
    // 30.00 over 4 gives 7.50, and quantity 0 gives 0 instead of a division error. "is not
    // distinct from" also matches null with null, so an item without a sub-segment still finds its
    // product row. Equal descriptions are ordered by nfiseq.
    r.SQLItens = QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as "
        "vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda,nfivv from "
        "nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and "
        "nfipprocod = procod and uvessegcod is not distinct from nfipuvessegcod and estempparcod = nfinfempparcod "
        "left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
    // Payment term and collection type are left joins: an order lacking either still returns its
    // row, with that description null.
    r.SQLPedido = QStringLiteral(
        "select pvparcod,parfan,pvpedcli,pvcodrem,parcel,pvdlanc,ppdes,tcdes from pv join par on pvcod = :0 and "
        "pvempparcod = :1 and pvparcod=parcod left join pp on pvppcod=ppcod left join tc on pvtccod=tccod");
    return r;
}

} // namespace

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const TDeclaracaoFormulario& DeclaracaoLayout26()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = [](TNotaFormulario& n) {
            // Sold total minus the stored nfivt: 10 units at 5.00 with nfivt 45.00 give 5.00. A
            // sum over no rows is null, hence the coalesce to 0. The four values must keep the
            // order of :0 to :3.
            n.Valores.insert(QStringLiteral("desconto"),
                             AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfiqtde*nfivv) - sum(nfivt), 0) as "
                                                               "desconto from nfi where nfinfnum = :0 and nfinfserie = "
                                                               ":1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(),
                                                             n.Nota[u"nfparcod"].Value(), n.Nota[u"nfempparcod"].Value()})
                                 .toDouble());
        };
        // With a discount the lines open with an empty line and its line, before the " " and the wrapped text.
        l.AjustarMensagens = [](TNotaFormulario& n, QStringList& m) {
            // Zero or a negative difference leaves the messages untouched. Otherwise the label
            // fills 113 columns and the amount the next 19, ending at column 132 right under the
            // item totals.
            const double desconto = n.Valor("desconto").toDouble();
            if (desconto > 0)
                m = QStringList{QString(), AlinharTexto(QStringLiteral(" Desconto : "), 113, u'd', true)
                                               + AlinharTexto(FormatFloat(QStringLiteral("##,##0.00"), desconto), 19,
                                                              u'd', true)}
                    + m;
        };
        return l;
    }();
    return d;
}

// Entry point of the layout: only the selection, observation, printer and count option vary
// between runs.
void ImprimirNotaLayout26(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout26(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
