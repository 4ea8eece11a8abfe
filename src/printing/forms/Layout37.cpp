// Layout 37: layout 35's form and run in condensed elite (ESC ! 1), six blanks before every text, no bytes opening
// the forms; the payment plan, the vehicle and one line of four installments; the observation after the company's
// message, 146 wide; the number only on the stub, without zeros. Its preparation is that of 31 and 40 too.
#include "FamiliaCondensada.h"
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


// The reference line: the form, the client, the load, seller, driver and last order, then the client's order and
// contact, or the returned invoice.
QString Referencia(N n)
{
    // Both endings share this part. The seller's code goes through the mask, so 57 gives "0057",
    // while the last order is a plain integer and 57 stays "57"; an empty value read through toInt
    // gives "0".
    QString t = QStringLiteral("FOLHA:") + MarcaFolhasCondensada(n) + QStringLiteral(" Fant:") + n.Cliente[u"parfan"].AsString()
                + QStringLiteral(" Car:") + CampoNotaCondensada(n, "nfpvcarcod", "#0000") + QStringLiteral(" RCA:")
                + FormatFloat(QStringLiteral("#0000"), n.Valor("pvparcod").toDouble()) + QStringLiteral(" MOT:")
                + CampoNotaCondensada(n, "nfmotcod", "#0000") + QStringLiteral(" Ped.:") + QString::number(n.Valor("nfippcodultimo").toInt());
    if (n.Nota[u"nfdevnum"].AsInteger() > 0)
        return AlinharTexto(t + QStringLiteral(" Dev.NF:") + CampoNotaCondensada(n, "nfdevnum", "#000000") + u'-'
                                + n.Nota[u"nfdevserie"].AsString(),
                            146, u'e', true);
    return AlinharTexto(t + QStringLiteral(" Ped.Cli.:") + n.Valor("pvpedcli").toString() + QStringLiteral(" Contato: ")
                            + n.Cliente[u"clicontato"].AsString(),
                        149, u'e', true);
}

// Columns of the text: the form's column 7 is its first.
std::vector<TCampoFormulario> Campos()
{
    // Each entry gives its block, form line, first text column, width, alignment and the function
    // that yields its text. Widths are tight: on the item line the description takes columns 10 to
    // 83 and the CFOP starts at 85, so widening one field means moving its neighbours. The heading
    // has no entry for the invoice number, which is added with the stub below.
    std::vector<TCampoFormulario> c = JuntarCampos({
        MarcaEntradaSaida(5, 78, 17, false),
        {
            {B::Cabecalho, 7, 100, 0, u'e', false, Fixo(QStringLiteral("D   F"))},
            {B::Cabecalho, 12, 1, 44, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 12, 46, 50, u'c', true, DosValores("ppdes")},
            {B::Cabecalho, 12, 97, 14, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 16, 1, 146, u'e', true, ClienteNota},
            {B::Cabecalho, 18, 1, 146, u'e', true, [](N n) { return n.Cliente[u"cliruaent"].AsString() + QStringLiteral(", ") + n.Cliente[u"clibaient"].AsString(); }},
            {B::Cabecalho, 21, 1, 35, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 21, 37, 26, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 21, 64, 9, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 21, 74, 21, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 21, 97, 29, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 21, 128, 21, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 23, 1, 49, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 23, 51, 50, u'c', true, DocumentoClienteNota},
            // Four installments at most, none leaving the line out.
            Nomeado("parcelas", {B::Cabecalho, 26, 1, 0, u'e', false, [](N n) { return ParcelasCondensadas(n, 4); },
                                 ComParcelasNota}),

            {B::Item, 31, 1, 7, u'e', true, MascaraDoItem("nfipprocod", "#0000")},
            {B::Item, 31, 10, 74, u'e', true, DoItem("prodes")},
            {B::Item, 31, 85, 6, u'd', true, DoItem("nfigtcfopcod")},
            {B::Item, 31, 92, 5, u'd', true, DoItem("nfigtcst")},
            {B::Item, 31, 98, 6, u'c', true, DoItem("nfipuveun")},
            {B::Item, 31, 105, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 31, 113, 9, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 31, 124, 13, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 31, 139, 5, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

            {B::Final, 66, 1, 28, u'd', true, DinheiroDaNota("nfbcicms")},
            {B::Final, 66, 30, 20, u'd', true, DinheiroDaNota("nfvicms")},
            {B::Final, 66, 51, 38, u'd', true, DinheiroDaNota("nfbcicmssub")},
            {B::Final, 66, 90, 28, u'd', true, DinheiroDaNota("nfvicmssub")},
            {B::Final, 66, 119, 30, u'd', true, DinheiroDaNota("nfvp")},
            {B::Final, 68, 1, 28, u'd', true, DinheiroDaNota("nfvf")},
            {B::Final, 68, 30, 20, u'd', true, DinheiroDaNota("nfvs")},
            {B::Final, 68, 51, 38, u'd', true, DinheiroDaNota("nfvodesp")},
            {B::Final, 68, 90, 28, u'd', true, DinheiroDaNota("nfvipi")},
            {B::Final, 68, 119, 30, u'd', true, DinheiroDaNota("nfvc")},
            {B::Final, 72, 1, 52, u'e', true, DaTransportadora("pardes")},
            {B::Final, 72, 54, 15, u'd', true, DosValores("frete")},
            {B::Final, 72, 87, 22, u'd', true, DosValores("veiplaca")},
            {B::Final, 72, 110, 11, u'd', true, DosValores("veiufplaca")},
            {B::Final, 72, 122, 28, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 74, 1, 52, u'e', true, RuaEBairroTransportadoraNota},
            {B::Final, 74, 54, 55, u'c', true, DaTransportadora("mundes")},
            {B::Final, 74, 110, 11, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 74, 122, 28, u'c', true, DaTransportadora("parierg")},
            {B::Final, 76, 1, 15, u'c', true, QuantidadeNota},
            {B::Final, 76, 17, 17, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 76, 35, 17, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 76, 91, 29, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 76, 121, 28, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 79, 1, 0, u'e', false, Referencia},
        },
    });
    // These are the lines where the closing block prints totals (66 and 68), carrier (72 and 74)
    // and volumes (76). A continued form fills them with stars, so no sums show before the last
    // form; a line moved in the closing block must be moved here too.
    for (int linha : {66, 68, 72, 74, 76})
        c.push_back({B::Continuacao, linha, 1, 146, u'e', true, Estrelas(146)});
    c.push_back({B::Continuacao, 79, 1, 55, u'e', true,
                 [](N n) { return QStringLiteral("FOLHA ") + MarcaFolhasCondensada(n); }});
    // The stub is the same on both kinds of form, so each entry is added once per block.
    // QString::number puts no zeros in front: invoice 1234 prints as "1234", starting at text
    // column 33, which the margin of 6 moves to page column 39.
    for (B bloco : {B::Final, B::Continuacao}) {
        c.push_back({bloco, 86, 33, 0, u'e', false, [](N n) { return QString::number(n.Nota[u"nfnum"].AsInteger()); }});
        c.push_back({bloco, 87, 33, 86, u'e', true, StubClienteCondensada});
    }
    return c;
}

} // namespace

// Builds the rules from layout 35's and changes only what differs, so any setting not touched here
// follows layout 35 when that one changes. Margin, item line, continuation line and continuation
// marks are left to the calling declaration. `Linhas` is the form length and must fit the single
// byte that ends the control string.
TRegrasFormulario RegrasCondensadaElite(int Layout, int Linhas)
{
    // This is a copy, so the assignments below leave layout 35's shared declaration as it was.
    TRegrasFormulario r = DeclaracaoLayout35().Regras;
    r.Layout = Layout;
    // ESC x 0, ESC ! 1, ESC SI, ESC 0, ESC C n.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1b!\x01\x1b\x0f\x1b\x30\x1b\x43") + QByteArray(1, char(Linhas));
    // The copy brings layout 35's opening bytes and its flag for the file; both are reset here.
    r.InicioFormulario.clear();
    r.InicioFormularioNoArquivo = false;
    // Only these three message settings change; the others stay as copied. The width of 146
    // matches the client lines and the rows of stars.
    r.Mensagens.Branco = TBrancoMensagens::AntesDaObservacao;
    r.Mensagens.ObservacaoPorUltimo = true;
    r.Mensagens.Largura = 146;
    // The order with its payment plan: an order whose plan has no row gives no values at all.
    r.SQLPedido = QStringLiteral("select pvparcod,pardes,pvpedcli,pvcodrem,parcel,pvdlanc,pvppcod,ppdes from pv join par "
                                 "on pvcod = :0 and pvempparcod = :1 and pvparcod=parcod join pp on ppcod = pvppcod");
    return r;
}

// Puts the vehicle's plate and its state among the note's values, where the carrier fields look
// them up as "veiplaca" and "veiufplaca". It reads the vehicle code from the invoice, so `n.Nota`
// must already be on the right row.
void PrepararVeiculoCondensada(TNotaFormulario& n)
{
    // The two columns are taken as a list, plate first and state second, so the order in the
    // select matters.
    const QVariantList v =
        AbrirConsultaValor(QStringLiteral("select veiplaca,veiufplaca from vei where veicod=:0"), n.Nota[u"nfveicod"].AsInteger())
            .toList();
    // `value` returns an empty QVariant past the end of the list, so an invoice whose vehicle is
    // not found gets two empty texts instead of an index error. Both keys are written in either
    // case.
    n.Valores.insert(QStringLiteral("veiplaca"), v.value(0).toString());
    n.Valores.insert(QStringLiteral("veiufplaca"), v.value(1).toString());
}

const TDeclaracaoFormulario& DeclaracaoLayout37()
{
    // Built once, on the first call, and shared by reference afterwards. The lambda allows the
    // members to be adjusted before the result becomes const.
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{RegrasCondensadaElite(37, 88), Campos()};
        // Six blanks put text column 1 at page column 7, so a text 146 wide ends at page column
        // 152.
        l.Regras.Escritor.Margem = 6;
        // Must agree with the form line of the item entries in Campos, also 31.
        l.Regras.LinhaItens = 31;
        l.Regras.LinhaContinua = 63;
        // One mark serves items and messages: 136 stars and the nine characters of " Continua"
        // make 145, within the 146 of the text.
        l.Regras.ContinuaItens = l.Regras.ContinuaMensagens = EstrelasNota(136) + QStringLiteral(" Continua");
        l.PrepararNota = PrepararVeiculoCondensada;
        return l;
    }();
    return d;
}

void ImprimirNotaLayout37(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout37(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
