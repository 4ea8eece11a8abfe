// Layout 25: the 68-line invoice form in condensed pica. The addressee block shows the party's own address, or the
// client's delivery address for an "AC" operation; its state registration is the producer's where the party has
// one, except for an "AC" operation whose order asks for the ordinary one. The message lines (from line 29) open
// with the discount of the items sold above their totals; then the order and delivery data.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"
#include "PedidoFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// The code is trimmed and upper-cased, so "ac " matches as well. The same "AC" is written again in
// TiposSemMensagemEmpresa in Regras; a change to one probably concerns the other.
bool Acompanhamento(N n)
{
    return n.Nota[u"opnftopnfcod"].AsString().trimmed().toUpper() == QLatin1String("AC");
}
// The party's own address, or for an "AC" operation the delivery one.
std::function<QString(N)> Endereco(const char* proprio, const char* entrega)
{
    // The lambda keeps the two pointers, not copies of the text, so callers must pass string
    // literals or other storage that outlives the field list. The choice is made when the field is
    // printed, not when the list is built, so one list serves both kinds of operation.
    return [proprio, entrega](N n) {
        return n.Cliente[QString::fromLatin1(Acompanhamento(n) ? entrega : proprio)].AsString();
    };
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (columns of the text, the page's column 9 its first).
            {B::Cabecalho, 4, 1, 131, u'd', false, NumeroNota},
        },
        MarcaEntradaSaida(5, 87, 7),
        {
            {B::Cabecalho, 11, 1, 48, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 11, 49, 4, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 14, 1, 89, u'e', true, ClienteNota},
            {B::Cabecalho, 14, 90, 32, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 14, 122, 10, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 16, 1, 70, u'e', true, Endereco("parrua", "cliruaent")},
            {B::Cabecalho, 16, 71, 34, u'c', true, Endereco("parbai", "clibaient")},
            {B::Cabecalho, 16, 105, 11, u'c', true, Endereco("parcep", "clicepent")},
            {B::Cabecalho, 18, 1, 64, u'e', true, Endereco("mundes", "mundesent")},
            {B::Cabecalho, 18, 65, 20, u'c', true, Endereco("parfone", "clifoneent")},
            {B::Cabecalho, 18, 85, 3, u'c', true, Endereco("munufsigla", "munufsiglaent")},
            {B::Cabecalho, 18, 88, 17, u'c', true, DosValores("inscricao")},

            // An item line: the net unit value and the sold total.
            {B::Item, 22, 1, 8, u'e', true, MascaraDoItem("nfipprocod", "#000000")},
            {B::Item, 22, 9, 56, u'e', true, DoItem("prodes")},
            {B::Item, 22, 65, 4, u'c', true, DoItem("nfigtcfopcod")},
            {B::Item, 22, 69, 6, u'c', true, DoItem("nfigtcst")},
            {B::Item, 22, 75, 4, u'c', true, DoItem("nfipuveun")},
            {B::Item, 22, 79, 11, u'd', true, MascaraDoItem("nfiqtde", "#,##0.0000")},
            {B::Item, 22, 90, 10, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 22, 100, 22, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 22, 122, 15, u'd', true, MascaraDoItem("nfialiqicms", "#00")},
            {B::Item, 22, 137, 13, u'e', true, [](N) { return QString(); }},
        },
        // The closing block of the invoice's last form, pushed down by messages past its first line.
        ImpostosNota(B::Final, 42, {{1, 16}, {17, 23}, {40, 29}, {69, 33}, {102, 20}}),
        TotaisNota(B::Final, 44, {{1, 16}, {17, 23}, {40, 29}, {69, 33}, {102, 20}}),
        {
            {B::Final, 47, 1, 45, u'e', true, DaTransportadora("pardes")},
            {B::Final, 47, 46, 34, u'd', true, DosValores("frete")},
            {B::Final, 47, 98, 32, u'c', true, [](N n) { return FormatarCPFCNPJ(n.Transportadora[u"parcnpjcpf"].AsString()); }},
            {B::Final, 49, 1, 45, u'e', true, EnderecoTransportadoraNota, ComTransportadoraNota},
            {B::Final, 49, 46, 57, u'c', true, DaTransportadora("mundes"), ComTransportadoraNota},
            {B::Final, 49, 103, 5, u'c', true, DaTransportadora("munufsigla"), ComTransportadoraNota},
            {B::Final, 49, 108, 16, u'c', true, DaTransportadora("parierg"), ComTransportadoraNota},
            {B::Final, 53, 1, 15, u'e', true, FolhaNota},
            {B::Final, 53, 16, 30, u'e', true,
             Rotulado(QStringLiteral("No Carga: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 53, 46, 0, u'e', false, Fixo(QStringLiteral(" Legenda Cl.Fisc"))},
            {B::Final, 0, 1, 70, u'e', false, Rotulado(QStringLiteral("Cond.Pag.: "), DosValores("ppdes"))},
            {B::Final, 0, 1, 70, u'e', false, [](N n) { return QStringLiteral("T.Cob.: ") + n.Parcelas[u"fpgto"].AsString(); }},
            {B::Final, 0, 1, 15, u'e', true,
             [](N n) { return QStringLiteral("Vendedor: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("pvparcod").toDouble()); }},
            {B::Final, M, 16, 39, u'e', true, Rotulado(QStringLiteral(" "), DosValores("pardes"))},
            {B::Final, 0, 1, 54, u'e', true, Rotulado(QStringLiteral("FANTASIA: "), DoCliente("parfan"))},
            {B::Final, 0, 1, 54, u'e', true, Rotulado(QStringLiteral("Horario de Entrega: "), DoCliente("clihoraent"))},
            {B::Final, 0, 1, 54, u'e', true, Rotulado(QStringLiteral("Recebe Sabado - "), DoCliente("sabado"))},
            {B::Final, 0, 1, 20, u'e', true,
             [](N n) { return QStringLiteral("Pedido: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
            {B::Final, M, 21, 34, u'e', true, Rotulado(QStringLiteral("Pedido do Cliente: "), DosValores("pvpedcli"))},
            {B::Final, 0, 1, 0, u'e', false,
             DevolvidaNota(QStringLiteral("Dev. ref. Nota Fiscal: ")),
             ComDevolucaoNota},
            {B::Final, 65, 90, 75, u'c', true, NumeroNota},
        },
        // The closing block of a continued form: stars where the totals would be.
        EstrelasNasLinhas(B::Continuacao, {58, 60, 63, 65, 67}, 1, 141),
        {
            {B::Continuacao, 0, 1, 24, u'e', true, FolhaNota},
        },
    });
    // These star lines have no fixed row, so they must be pushed after the sheet number and before
    // the invoice number; pushing them in another order would rearrange the foot of the form.
    for (int i = 0; i < 7; ++i)
        c.push_back({B::Continuacao, 0, 1, 70, u'e', true, Estrelas(70)});
    // Same column, width and centring as the number on the last form, but its row follows from the
    // stars above instead of being fixed at 65.
    c.push_back({B::Continuacao, 0, 90, 75, u'c', true, NumeroNota});
    return c;
}

// Starts from the engine's defaults and takes nothing from another layout's declaration. The line
// numbers here and those in Campos describe one page and have to be changed together.
TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 25;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC 9, ESC C 68, ESC J 6.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x44\x1bJ\x06");
    r.Escritor.Margem = 8;
    r.FolgaItens = 1;
    // Must equal the line of the B::Item entries in Campos.
    r.LinhaItens = 22;
    r.LinhaMensagens = 29;
    // The break comes three lines above the first stars of the continued form, at 58. The last
    // form's block starts earlier, at 42, which is why messages can push it down.
    r.LinhaContinua = 55;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(120, 11);
    r.Mensagens.ObservacaoSempre = true;
    r.Mensagens.MensagensItens = TMensagensItens::Nenhuma;
    r.Mensagens.Branco = TBrancoMensagens::Nenhum;
    r.Mensagens.TiposSemMensagemEmpresa = {QStringLiteral("AC")};
    r.Mensagens.JuntarLinhas = false;
    // Wide enough for the discount line that AjustarMensagens builds, which takes 112 columns.
    r.Mensagens.Largura = 130;
    // AjustarMensagens puts its own blank line at the top; a leading one here as well would move
    // the discount down a line.
    r.Mensagens.LinhaInicial = false;
    // The inner union makes sure a party that is not in cli still gets a row: its own address
    // stands in for the delivery one, with 'S' as contributor, locality 0, a blank delivery time
    // and 'NAO' for Saturday. Without that half, the join on m would return nothing for it. A
    // union matches columns by position and takes the names from its first select, so a column
    // must be added to both halves at the same place. mun is joined separately for each address,
    // hence mundes and mundesent.
    r.SQLCliente = QStringLiteral(
        "Select cliparcod,pardes,parcnpjcpf,parierg,par_inscr_produtor,parfan,parrua,parbai,parcep,mundes,munufsigla,"
        "parfone,cliruaent,clibaient,clicepent,mundesent,clifoneent,munufsiglaent,clicontricms,cliloccod,clihoraent,"
        "sabado From par join mun on parmuncod=muncod join (select cliparcod,cliruaent,clibaient,clicepent,mundes as "
        "mundesent,clifoneent,munufsigla as munufsiglaent,clicontricms,cliloccod,clihoraent,cast(case when "
        "clientsab='S' then 'SIM' else 'NAO' end as char(3)) as sabado  from cli join mun on climuncodent=muncod union "
        "(select p.parcod,p.parrua,p.parbai,p.parcep,mundes,p.parfone,munufsigla,'S' as c,0 as l,cast(' ' as "
        "varchar(40)) as h,cast('NAO' as char(3)) as s from par as p join mun on p.parmuncod=muncod join (select "
        "parcod from par except select cliparcod from cli) as p2 on p.parcod=p2.parcod)) as m on m.cliparcod=parcod "
        "where parcod = :0");
    // The titles of the invoice's receivable (not excluded or renegotiated), by due date: their collection type.
    r.SQLParcelas = QStringLiteral(
        "Select doccod,docdvenc,docv,cast(case when tctdoc='CH' then 'CH/DH' else tctdoc end as varchar(5)) as fpgto,"
        "tcdes from cpr join cde on cprtipo='CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and "
        "cprempparcod = :3 and cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod join doc on "
        "cdedoccod=doccod and docempparcod=cprempparcod and (docsta not in ('EX','RN')) join tc on tccod = doctccod "
        "order by docdvenc, doccod");
    // The query is shared with Layout 23, and through it with Layout 22; a column dropped there
    // affects all three.
    r.SQLItens = SQLItensVendidosNota();
    // The left join keeps the order's row when it has no payment plan: ppdes is then null, while
    // the seller and the client's order number are still found. As ppdes comes with the order,
    // PrepararNota needs no lookup for it.
    r.SQLPedido = QStringLiteral("select pvparcod,pardes,pvpedcli,pvcodrem,parcel,ppdes from pv join par on pvcod = :0 "
                                 "and pvempparcod = :1 and pvparcod=parcod left join pp on pvppcod=ppcod");
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout25()
{
    // The declaration is built inside a lambda so that its callbacks can be assigned by name;
    // being static, that happens once, on the first call.
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        // Must run before AjustarMensagens for the same invoice, since that callback reads the
        // "desconto" stored here.
        l.PrepararNota = [](TNotaFormulario& n) {
            // Ten units sold at 5.00 with an item total of 45.00 give 50.00 - 45.00 = 5.00. With
            // no items both sums are null, and coalesce turns the difference into 0.
            n.Valores.insert(QStringLiteral("desconto"),
                             AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfiqtde*nfi_val_vendido) - sum(nfivt), 0) "
                                                               "as desconto from nfi where nfinfnum = :0 and nfinfserie = "
                                                               ":1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(),
                                                             n.Nota[u"nfparcod"].Value(), n.Nota[u"nfempparcod"].Value()})
                                 .toDouble());
        };
        l.PrepararFormulario = PrepararInscricaoProdutorNota;
        // Before the observation: the line " ", with a discount its line and " ", then an empty line.
        l.AjustarMensagens = [](TNotaFormulario& n, QStringList& m) {
            // Without a discount two lines go before the messages, with one four; they take up
            // message lines like any other text.
            QStringList antes{QStringLiteral(" ")};
            const double desconto = n.Valor("desconto").toDouble();
            // Zero or a negative difference, items totalling more than their sold value, prints no
            // discount line. The + binds tighter than <<, so label and amount become a single
            // entry: 93 columns and 19 more, with the amount ending at column 112.
            if (desconto > 0)
                antes << AlinharTexto(QStringLiteral(" Desconto : "), 93, u'd', true)
                             + AlinharTexto(FormatFloat(QStringLiteral("##,##0.00"), desconto), 19, u'd', true)
                      << QStringLiteral(" ");
            antes << QString();
            // The list is changed in place through the reference, and the new lines must go in
            // front to stay above the observation.
            m = antes + m;
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout25(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout25(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
