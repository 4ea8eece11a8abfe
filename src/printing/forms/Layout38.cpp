// Layout 38: the 88-line invoice form in condensed print, every text after one blank (and the lines from 11 to the
// references after one more), no installments nor print time; the items from line 22 (elqinf - 1 a form), the
// continuation at line 51 (its shorter mark before a message line), the closing block from line 54, the order and
// seller under the form mark and the stub at line 82. "Pedido.txt" for "<Arquivo>", marked and with the form feed
// of every continued form (not between invoices). Columns below are those of the text after the first blank.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

QString Dinheiro(const TField& Campo)
{
    return FormatarCampo(Campo, "#,##0.00");
}
QString Estrelas79(N)
{
    return EstrelasNota(79);
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header, on every form.
            {B::Cabecalho, 1, 91, 6, u'd', true, MascaraDaNota("nfnum", "000000")},
        },
        MarcaEntradaSaida(4, 61, 13, false),
        {
            {B::Cabecalho, 11, 2, 28, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 11, 30, 4, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 14, 2, 56, u'e', true, ClienteNota},
            {B::Cabecalho, 14, 58, 30, u'c', true, [](N n) { return DocumentoNota(n.Cliente[u"parcnpjcpf"]); }},
            {B::Cabecalho, 14, 88, 10, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 16, 2, 46, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 16, 48, 17, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 16, 65, 23, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 16, 88, 10, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 18, 2, 29, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 18, 31, 25, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 18, 56, 3, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 18, 59, 20, u'c', true, DoCliente("parierg")},

            // An item line, right after the margin.
            {B::Item, 22, 1, 9, u'e', true, DoItem("nfipprocod")},
            {B::Item, 22, 10, 47, u'e', true, DoItem("prodes")},
            {B::Item, 22, 57, 5, u'c', true, DoItem("nfigtcfopcod")},
            {B::Item, 22, 62, 5, u'c', true, DoItem("nfigtcst")},
            {B::Item, 22, 67, 3, u'e', true, DoItem("nfipuveun")},
            {B::Item, 22, 70, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 22, 76, 10, u'd', true, [](N n) { return Dinheiro(n.Itens[u"vun"]); }},
            {B::Item, 22, 86, 11, u'd', true, [](N n) { return Dinheiro(n.Itens[u"nfivt"]); }},
            {B::Item, 22, 97, 4, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

            // The closing block of the invoice's last form.
            {B::Final, 54, 2, 18, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfbcicms"]); }},
            {B::Final, 54, 20, 18, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvicms"]); }},
            {B::Final, 54, 38, 20, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfbcicmssub"]); }},
            {B::Final, 54, 58, 18, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvicmssub"]); }},
            {B::Final, 54, 76, 23, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvp"]); }},
            {B::Final, 56, 2, 13, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvf"]); }},
            {B::Final, 56, 15, 14, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvs"]); }},
            {B::Final, 56, 29, 14, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvodesp"]); }},
            {B::Final, 56, 43, 15, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvipi"]); }},
            {B::Final, 56, 58, 16, u'd', true, [](N) { return DinheiroNota(0); }},
            {B::Final, 56, 74, 25, u'd', true, [](N n) { return Dinheiro(n.Nota[u"nfvc"]); }},
            {B::Final, 59, 2, 54, u'e', true, DaTransportadora("pardes")},
            {B::Final, 59, 56, 2, u'd', true, DosValores("frete")},
            {B::Final, 59, 78, 18, u'e', true, DocumentoTransportadoraNota},
            {B::Final, 61, 2, 55, u'e', true,
             [](N n) {
                 return n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString();
             }},
            {B::Final, 61, 57, 15, u'c', true, DaTransportadora("mundes")},
            {B::Final, 61, 72, 5, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 61, 77, 18, u'c', true, DaTransportadora("parierg")},
            {B::Final, 63, 2, 15, u'e', true, QuantidadeNota},
            {B::Final, 63, 17, 20, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 63, 37, 17, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 63, 69, 15, u'c', true, [](N n) { return Dinheiro(n.Nota[u"nfpesob"]); }},
            {B::Final, 63, 84, 15, u'c', true, [](N n) { return Dinheiro(n.Nota[u"nfpesol"]); }},
            {B::Final, 65, 2, 70, u'e', true, FolhaNota},
            {B::Final, 0, 2, 70, u'e', true,
             Rotulado(QStringLiteral("Carregamento: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 0, 2, 70, u'e', true,
             [](N n) {
                 return QStringLiteral("Ped.Vardel: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble());
             }},
            {B::Final, 0, 2, 70, u'e', true,
             [](N n) {
                 return QStringLiteral("Vendedor: ") + n.Valor("pardes").toString() + QStringLiteral(" - Cel.: ")
                        + n.Valor("parcel").toString();
             }},
            {B::Final, 0, 2, 70, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},

            // A continued form: stars where the totals, the carrier, the volumes and the first reference would be.
            {B::Continuacao, 54, 2, 79, u'e', true, Estrelas79},
            {B::Continuacao, 56, 2, 79, u'e', true, Estrelas79},
            {B::Continuacao, 59, 2, 79, u'e', true, Estrelas79},
            {B::Continuacao, 61, 2, 79, u'e', true, Estrelas79},
            {B::Continuacao, 63, 2, 79, u'e', true, Estrelas79},
            {B::Continuacao, 65, 2, 70, u'e', true, FolhaNota},
            {B::Continuacao, 0, 2, 70, u'e', true, Estrelas(70)},
        },
    });
    // The stub closes both kinds of form.
    for (B bloco : {B::Final, B::Continuacao}) {
        c.push_back({bloco, 82, 30, 57, u'e', true,
                     FantasiaNota});
        c.push_back({bloco, 82, 87, 6, u'e', true, MascaraDaNota("nfnum", "000000")});
    }
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 38;
    r.Arquivo = QStringLiteral("Pedido.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC C 88, ESC J 14.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x58\x1bJ\x0e");
    r.Escritor.Margem = 1;
    r.MarcarNoArquivo = true;
    r.SaltoContinuacaoNoArquivo = true;
    r.FolgaItens = 1;
    r.LinhaItens = 22;
    r.LinhaContinua = 51;
    // Layout 20's continuation marks and message lines.
    const TRegrasFormulario& vinte = DeclaracaoLayout20().Regras;
    r.ContinuaItens = vinte.ContinuaItens;
    r.ContinuaMensagens = vinte.ContinuaMensagens;
    r.Mensagens = vinte.Mensagens;
    // Layout 23's client, items and order (the seller's name and mobile) statements; no installments.
    const TRegrasFormulario& irma = DeclaracaoLayout23().Regras;
    r.SQLCliente = irma.SQLCliente;
    r.SQLItens = irma.SQLItens;
    r.SQLPedido = irma.SQLPedido;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout38()
{
    static const TDeclaracaoFormulario d{Regras(), Campos()};
    return d;
}

void ImprimirNotaLayout38(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout38(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
