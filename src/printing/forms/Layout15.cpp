// Layout 15 (and 43): the 96-line invoice form with its stub in condensed pica. Installments three to a line (nine
// at most), the plain items, then one line per product group, then the message lines; a "VV" operation prints its
// items at their sold values and, sold above its stored totals, only its unconditional-discount line in place of
// the messages. The transport block is the invoice's driver's and vehicle's.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"
#include "PedidoFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;


std::vector<TCampoFormulario> Campos()
{
    // The literal lists and the ones built by helpers become one flat table in the order written.
    // That order matters, because entries whose line is 0 or M carry no line number of their own
    // and depend on the entries before them. The table is not const, since the continuation and
    // stub rows are appended below.
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (columns of the text, the page's column 3 its first).
            {B::Cabecalho, 3, 121, 0, u'e', false, NumeroSerieNota},
        },
        MarcaEntradaSaida(4, 81, 15),
        {
            {B::Cabecalho, 9, 1, 37, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 9, 38, 9, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 9, 47, 47, u'e', true, DosValores("ufie")},
            {B::Cabecalho, 12, 1, 77, u'e', true, ClienteNota},
            {B::Cabecalho, 12, 78, 35, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 12, 116, 15, u'c', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 14, 1, 57, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 14, 58, 33, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 14, 91, 22, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 14, 116, 15, u'c', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 16, 1, 50, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 16, 51, 22, u'e', true, DoCliente("clifoneent")},
            {B::Cabecalho, 16, 73, 5, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 16, 78, 26, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 16, 107, 20, u'd', true, HoraNota},
            {B::Cabecalho, 18, 1, 0, u'e', false, {}, {}, [](N n) { return LinhasParcelasNota(n, 18, 12, 12); }},
            {B::Cabecalho, 25, 1, 71, u'd', true, Fixo(QStringLiteral("CFOP"))},

            // A plain item line; a "VV" operation's at the sold value.
            {B::Item, 26, 1, 9, u'e', true, DoItem("proref")},
            {B::Item, 26, 10, 57, u'e', true,
             [](N n) { return n.Itens[u"prodes"].AsString() + u' ' + n.Itens[u"gtlegenda"].AsString(); }},
            {B::Item, 26, 67, 6, u'c', true, DoItem("nfigtcfopcod")},
            {B::Item, 26, 73, 4, u'c', true, DoItem("nfigtcst")},
            {B::Item, 26, 77, 6, u'c', true, DoItem("nfipuveun")},
            {B::Item, 26, 83, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 26, 89, 16, u'd', true, UnitarioNota},
            {B::Item, 26, 105, 23, u'd', true, TotalItemNota},
            {B::Item, 26, 128, 5, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

            // A group line, in the same columns.
            {B::Grupo, 26, 1, 9, u'e', true, [](N n) { return n.Grupo->Referencia; }},
            {B::Grupo, 26, 10, 57, u'e', true,
             [](N n) { return n.Grupo->Descricao + u' ' + n.Grupo->Embalagem + u' ' + n.Grupo->Legenda; }},
            {B::Grupo, 26, 67, 6, u'c', true, [](N n) { return QString::number(n.Grupo->CFOP); }},
            {B::Grupo, 26, 73, 4, u'c', true, [](N n) { return n.Grupo->CST; }},
            {B::Grupo, 26, 77, 6, u'c', true, [](N n) { return n.Grupo->Unidade; }},
            {B::Grupo, 26, 83, 6, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#000"), n.Grupo->Quantidade); }},
            {B::Grupo, 26, 89, 16, u'd', true,
             [](N n) {
                 // The same choice of total has to hold for the unit price here and for the total
                 // column beside it, or quantity times price would not match the printed total.
                 const double total = VendaVendidoNota(n) ? n.Grupo->TotalVendido : n.Grupo->Total;
                 // The unit price is derived from the group's total, so it is an average over the
                 // items merged into the group: a total of 50 over a quantity of 4 gives 12.5. A
                 // quantity of zero gives a price of zero instead of a division by zero.
                 return DinheiroNota(n.Grupo->Quantidade == 0 ? 0 : total / n.Grupo->Quantidade);
             }},
            {B::Grupo, 26, 105, 23, u'd', true, TotalGrupoNota},
            {B::Grupo, 26, 128, 5, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#00"), n.Grupo->AliquotaICMS); }},
        },
        // The closing block of the invoice's last form.
        ImpostosNota(B::Final, 65, {{1, 19}, {20, 20}, {40, 29}, {69, 24}, {93, 30}}),
        TotaisNota(B::Final, 69, {{1, 19}, {20, 20}, {40, 29}, {69, 24}, {93, 30}}),
        {
            {B::Final, 72, 1, 76, u'e', true, DaTransportadora("pardes")},
            {B::Final, 72, 77, 10, u'e', true, DosValores("frete")},
            {B::Final, 72, 87, 14, u'e', true, DosValores("veiplaca")},
            {B::Final, 72, 101, 5, u'e', true, DosValores("veiufplaca")},
            {B::Final, 72, 106, 29, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 74, 1, 62, u'e', true, EnderecoTransportadoraNota},
            {B::Final, 74, 63, 34, u'e', true, DaTransportadora("mundes")},
            {B::Final, 74, 97, 7, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 74, 104, 31, u'c', true, DaTransportadora("parierg")},
            {B::Final, 76, 12, 26, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 76, 38, 17, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 76, 84, 28, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 76, 112, 19, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 79, 1, 0, u'e', false, FolhaNota},
            {B::Final, 0, 1, 41, u'e', true,
             Rotulado(QStringLiteral("Carregamento: "), MascaraDaNota("nfpvcarcod", "00000000")), ComCargaNota},
            {B::Final, M, 42, 10, u'e', true, DosValores("pvpedcli"), ComCargaNota},
            {B::Final, M, 42, 0, u'e', false, DosValores("pvpedcli"), SemCargaNota},
            {B::Final, 0, 1, 0, u'e', false,
             [](N n) {
                 // The mask pads the order number to eight digits, so 1234 prints as 00001234. A
                 // value that is absent or not numeric converts to 0 and prints as eight zeros.
                 return QStringLiteral("Pedido Interno: ")
                        + FormatFloat(QStringLiteral("00000000"), n.Valor("nfippcodultimo").toDouble());
             }},
            {B::Final, 0, 1, 41, u'e', true, Rotulado(QStringLiteral("Cliente: "), DoCliente("parfan"))},
            {B::Final, 0, 1, 41, u'e', true, [](N n) { return QStringLiteral("Tipo de Cobr.: ") + TipoCobrancaNota(n, 9); }},
            {B::Final, M, 42, 10, u'e', true, DosValores("pvcodrem")},
            {B::Final, 0, 1, 0, u'e', false, [](N) { return QString(); }},
            {B::Final, 0, 42, 0, u'e', false, DosValores("pardes")},
            {B::Final, 0, 1, 41, u'e', true, DevolvidaNota(QStringLiteral("Dev. ref. NF: ")), ComDevolucaoNota},
            {B::Final, M, 42, 0, u'e', false, DosValores("parcel")},
        },
        // The closing block of a continued form: stars where the totals would be.
        EstrelasNasLinhas(B::Continuacao, {65, 69, 72, 74, 76}, 1, 134),
        {
            {B::Continuacao, 79, 1, 0, u'e', false, [](N n) { return u' ' + FolhaNota(n); }},
        },
    });
    for (int i = 0; i < 5; ++i)
        c.push_back({B::Continuacao, 0, 1, 58, u'e', true, Estrelas(58)});
    // The stub's number closes both kinds of form.
    for (B bloco : {B::Final, B::Continuacao})
        c.push_back({bloco, 92, 124, 0, u'e', false, NumeroSerieNota});
    return c;
}

// Collects the constants and queries that go with the field table. Lines and columns set here must
// agree with those in Campos, as nothing in this function checks them against each other.
TRegrasFormulario Regras()
{
    // Rules not assigned below keep the defaults of the type.
    TRegrasFormulario r;
    r.Layout = 15;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC C 96.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x60");
    // Field columns count from the text, not from the paper: with a margin of 2, text column 121
    // falls on page column 123.
    r.Escritor.Margem = 2;
    r.FolgaItens = 2;
    // This is the line number that the item and group entries carry in the table; change them
    // together.
    r.LinhaItens = 26;
    r.LinhaContinua = 62;
    // One mark serves both cases, so a form broken among the items and one broken among the
    // messages look alike.
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(105);
    // Grouping relies on the group entries of the table and on the grouped queries requested
    // below.
    r.AgruparItens = true;
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF")};
    r.Mensagens.MensagensItens = TMensagensItens::Contribuintes;
    r.Mensagens.Branco = TBrancoMensagens::AntesDaObservacao;
    r.Mensagens.Largura = 131;
    r.Mensagens.LinhaInicial = false;
    ConsultasNotaAgrupada(r);
    // Assigned after the call above, so this choice stands whatever that call sets in the rules.
    r.Transportadora = TTransportadoraFormulario::Motorista;
    return r;
}

} // namespace

// Gives the one declaration of this layout, built on the first call and kept until the program
// ends, so callers may hold the reference. Initialization of a local static is thread-safe, and
// the object is const afterwards.
const TDeclaracaoFormulario& DeclaracaoLayout15()
{
    // The lambda is called on the spot, which lets the hooks be filled in before the result
    // becomes const.
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        // The hooks capture nothing, so all that belongs to one invoice has to travel in the note
        // passed to them; the shared declaration holds no invoice data.
        l.PrepararNota = [](TNotaFormulario& n) {
            PrepararSubstitutoNota(n);
            PrepararDescontoVendidoNota(n);
            // The plate and its state are not among the invoice's own fields, so they are looked
            // up by the invoice's vehicle code and stored as named values for the transport block.
            const QVariantList veiculo = AbrirConsultaValor(QStringLiteral("Select veiplaca,veiufplaca from vei where "
                                                                           "veicod=:0"),
                                                            n.Nota[u"nfveicod"].AsInteger())
                                             .toList();
            // Positions follow the select list: 0 is the plate, 1 its state. With no such element,
            // value() returns an empty variant, so the field becomes an empty string and not an
            // out-of-range access. The key must match the name used in the field table.
            n.Valores.insert(QStringLiteral("veiplaca"), veiculo.value(0).toString());
            n.Valores.insert(QStringLiteral("veiufplaca"), veiculo.value(1).toString());
        };
        // Runs on the message list, where the discount line can take the place of the messages.
        l.AjustarMensagens = MensagemDescontoNota;
        // The invoice's discount counts a line in its total.
        l.LinhasExtras = [](TNotaFormulario& n) { return n.Nota[u"nfvodesc"].AsFloat() > 0 ? 1 : 0; };
        return l;
    }();
    return d;
}

// Entry point for printing this layout. It only passes its arguments on with the declaration, so
// changes to the form belong in the table, the rules or the hooks.
void ImprimirNotaLayout15(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout15(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
