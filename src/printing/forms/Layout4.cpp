// Layout 4: the order slip twice on one 88-line page, one copy under the other, each of 43 lines counted from its
// own first (a long list pushes the rest of its copy down); only the observation's first three lines; a dotted cut
// line ends each copy.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "PedidoFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

std::vector<TCampoFormulario> Campos()
{
    // The inner lambda keeps the pointer, not the characters, and builds the QString when the
    // field is asked for its text. The entries live in a static declaration, so pass only string
    // literals: a pointer to a temporary text would no longer be valid by then.
    const auto texto = [](const char* t) { return [t](N) { return QString::fromLatin1(t); }; };
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (columns of the text, the page's column 9 its first).
            {B::Cabecalho, 1, 1, 30, u'e', false, [](N n) { return QStringLiteral("PEDIDO: ") + NumeroPedido(n, "pedido", "0000000"); }},
            {B::Cabecalho, 1, 31, 30, u'e', false,
             Rotulado(QStringLiteral("CONTROLE: "), MascaraDaNota("nfnum", "000000"))},
            {B::Cabecalho, 1, 61, 60, u'e', false, [](N n) { return QStringLiteral("Operacao: ") + OperacaoPedido(n); }},
            {B::Cabecalho, 3, 1, 30, u'e', false,
             [](N n) { return QStringLiteral("DATA DE EMISSAO: ") + DataCampo(n.Nota[u"nfdemi"]); }},
            {B::Cabecalho, 3, 31, 30, u'e', false, [](N n) { return QStringLiteral("HORA: ") + n.Hora; }},
            {B::Cabecalho, 3, 61, 30, u'e', false,
             Rotulado(QStringLiteral("CARREGAMENTO: "), MascaraDaNota("nfpvcarcod", "0000000"))},
            {B::Cabecalho, 3, 91, 20, u'e', false,
             Rotulado(QStringLiteral("PESO: "), MascaraDaNota("nfpesob", "#,##0.00"))},
            {B::Cabecalho, 5, 1, 0, u'e', false, VendedorPedido},
            {B::Cabecalho, 7, 1, 65, u'e', false,
             [](N n) {
                 // The code is padded to nine digits, 1234 becoming "000001234". Label, code and
                 // dash take 21 characters, which leaves 44 of the field's 65 columns for the name
                 // before the C.N.P.J. at column 66.
                 return QStringLiteral("CLIENTE: ") + FormatarCampo(n.Cliente[u"cliparcod"], "000000000") + QStringLiteral(" - ")
                        + n.Cliente[u"pardes"].AsString();
             }},
            {B::Cabecalho, 7, 66, 60, u'e', false,
             [](N n) { return QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString()); }},
            {B::Cabecalho, 8, 1, 65, u'e', false, Rotulado(QStringLiteral("NOME FANTASIA: "), DoCliente("parfan"))},
            {B::Cabecalho, 8, 66, 60, u'e', false, Rotulado(QStringLiteral("I.E.: "), DoCliente("parierg"))},
            {B::Cabecalho, 9, 1, 65, u'e', false,
             [](N n) {
                 // The blank between street and district is added even when one of them is empty.
                 return QStringLiteral("ENDERECO: ") + n.Cliente[u"cliruaent"].AsString() + u' ' + n.Cliente[u"clibaient"].AsString();
             }},
            {B::Cabecalho, 9, 66, 49, u'e', false,
             [](N n) {
                 // City and state are joined by a hyphen without blanks. The field covers columns
                 // 66 to 114, right up to the CEP at 115.
                 return QStringLiteral("CIDADE: ") + n.Cliente[u"mundes"].AsString() + u'-' + n.Cliente[u"munufsigla"].AsString();
             }},
            {B::Cabecalho, 9, 115, 14, u'e', true, Rotulado(QStringLiteral("CEP: "), DoCliente("clicepent"))},
            {B::Cabecalho, 10, 1, 65, u'e', false, Rotulado(QStringLiteral("FONE: "), DoCliente("clifoneent"))},
            {B::Cabecalho, 10, 66, 60, u'e', true, LocalidadePedido},

            // Payment conditions.
            {B::Cabecalho, 12, 1, 0, u'e', false, texto("COND. PAGAMENTO")},
            {B::Cabecalho, 0, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }},
            {B::Cabecalho, 0, 1, 0, u'e', false, {}, {}, [](N n) { return LinhasParcelasPedido(n.Parcelas, 4); }},
            {B::Cabecalho, 0, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }, ComParcelasNota},

            // The item heading after one filler line, and its blank line.
            {B::Cabecalho, kLinhaAposUma, 1, 12, u'e', false, texto("QUANTIDADE")},
            {B::Cabecalho, M, 13, 51, u'e', false, texto("DESCRICAO")},
            {B::Cabecalho, M, 64, 9, u'e', false, texto("UNIDADE")},
            {B::Cabecalho, M, 73, 11, u'e', false, texto("CODIGO")},
            {B::Cabecalho, M, 84, 11, u'e', false, texto("REFERENCIA")},
            {B::Cabecalho, M, 95, 13, u'd', false, texto("PR.UNIT.")},
            {B::Cabecalho, M, 108, 13, u'd', false, texto("PR.TOTAL")},
            {B::Cabecalho, M, 121, 6, u'c', false, texto("CFOP")},
            {B::Cabecalho, 0, 1, 0, u'e', false, texto(" ")},
        },
        // An item line, no field cut.
        CamposItemPedido("#,##0.000"),
        {
            // Totals.
            {B::Final, 35, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }},
            {B::Final, 0, 1, 47, u'e', false,
             [](N n) { return QStringLiteral("QTDE DE ITENS: ") + FormatFloat(QStringLiteral("0000"), n.LinhasItens); }},
            {B::Final, M, 48, 79, u'd', false,
             Rotulado(QStringLiteral("VALOR TOTAL: "), MascaraDaNota("nfvc", "#,##0.00"))},
        },
    });
    // The observation's entries go in after the totals and before the cut line, which keeps the
    // list in page order. Each one is moved instead of copied.
    for (TCampoFormulario& f : CamposObservacaoPedido(3))
        c.push_back(std::move(f));
    // The cut line and the copy's last line.
    c.push_back({B::Final, 42, 1, 0, u'e', false, [](N) { return SeparadorPedido(u'.'); }});
    c.push_back({B::Final, 0, 1, 0, u'e', false, texto(" ")});
    return c;
}

TRegrasFormulario Regras()
{
    // Starts from the type's defaults and not from another layout's rules, so a change to a
    // sibling layout does not reach this one through here.
    TRegrasFormulario r;
    r.Layout = 4;
    r.Arquivo = QStringLiteral("Pedido.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x58");
    // Eight blanks put text column 1 at page column 9; the right edge of items and totals, text
    // column 126, falls at page column 134.
    r.Escritor.Margem = 8;
    r.MarcarNoArquivo = true;
    r.Copias = 2;
    r.Quebra = TQuebraFormulario::Nenhuma;
    // Works on the rules already filled in above, so whatever it sets has the last word; moving
    // the call up would reverse that.
    RegrasPedido(r, QStringLiteral("nfippcod,nfigtcfopcod"), false);
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout4()
{
    // The members are given by position: rules, fields, one left empty, then the two preparation
    // functions. The empty braces must stay, or the functions would shift into the wrong members.
    // The lambda is there to supply the second argument, false, to PrepararPedidoFormulario.
    static const TDeclaracaoFormulario d{Regras(), Campos(), {}, PrepararNotaPedido,
                                         [](TNotaFormulario& n) { PrepararPedidoFormulario(n, false); }};
    return d;
}

void ImprimirNotaLayout4(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem)
{
    // Nothing particular to this layout happens here; both copies come from the declaration's
    // rules.
    ImprimirFormularioTexto(DeclaracaoLayout4(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
