// Layout 2: the order slip in condensed pica on continuous paper, one flowing slip per invoice, the items of grouped
// products summed into a line per group, an unconditional-discount line, the totals and the observation. Layouts 5
// and 3 are this declaration and their differences.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "PedidoFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// Takes amounts already held as a double, such as the divided unit price and a group's sums; an
// item column that prints one field as it stands goes through DinheiroDoItem instead. A group's
// quantity also passes through here, so it shows two decimals like the money. The mask keeps one
// digit before the decimal mark, so an amount below 1 still shows its leading zero.
QString Dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}
// Gives the PR.UNIT. column of item and group lines. For a group it divides the summed total by
// the summed quantity, so the price is a weighted average: 10 units for 20.00 and 30 units for
// 90.00 print 110 / 40 = 2.75, not the 2.50 midway between the prices 2.00 and 3.00.
double Dividir(double total, double quantidade)
{
    // A floating-point division by zero raises no error but yields infinity or NaN, which would go
    // on to the mask. A line without quantity shows a zero price instead.
    return quantidade == 0 ? 0 : total / quantidade;
}

// The slip's fields in printing order. Heading, item and group lines share one column grid, each
// column starting where the one before ends: 1+12=13, 13+51=64, and so on to 121+6=127, so the
// text ends at column 126. A changed width has to be carried through all three lines, and through
// the discount label, whose 107 columns end just before the total column at 108.
std::vector<TCampoFormulario> Campos()
{
    // In the item and group lines the first field opens the line with 0 and the others join it
    // with M, so their order matters. The four "desconto" fields repeat one condition and so
    // appear or vanish together. The closing ESC 0 of the client block hangs on the
    // LocalidadePedido line, which has no condition, so the line spacing returns even when the
    // "abastecimento" line is left out.
    std::vector<TCampoFormulario> c = {
        // Header (its columns count from the text's first, column 9 of the page after the 8-blank margin).
        {B::Cabecalho, 1, 1, 30, u'e', false, [](N n) { return QStringLiteral("PEDIDO: ") + NumeroPedido(n, "pedido", "0000000"); }},
        {B::Cabecalho, 1, 31, 0, u'e', false, Rotulado(QStringLiteral("CONTROLE: "), MascaraDaNota("nfnum", "000000"))},
        {B::Cabecalho, 2, 1, 40, u'e', false, [](N n) { return QStringLiteral("Op: ") + OperacaoPedido(n); }},
        {B::Cabecalho, 4, 1, 30, u'e', false,
         [](N n) { return QStringLiteral("DATA DE EMISSAO: ") + DataCampo(n.Nota[u"nfdemi"]); }},
        {B::Cabecalho, 4, 31, 0, u'e', false, [](N n) { return QStringLiteral("HORA: ") + n.Hora; }},
        {B::Cabecalho, 5, 1, 30, u'e', false,
         Rotulado(QStringLiteral("CARREGAMENTO: "), MascaraDaNota("nfpvcarcod", "0000000"))},
        {B::Cabecalho, 5, 31, 0, u'e', false, Rotulado(QStringLiteral("PESO: "), MascaraDaNota("nfpesob", "#,##0.00"))},
        {B::Cabecalho, 7, 1, 0, u'e', false, VendedorPedido},
        // ESC 2 opens the client block, ESC 0 closes it: line spacing 1/6 inch for it, 1/8 again after.
        {B::Cabecalho, 9, 1, 0, u'e', false,
         [](N n) {
             // The literal is split after \x1b because a hex escape takes every hex digit that
             // follows: joined, the 2 and the C of CLIENTE would be read into it as the single
             // character 0x1B2C, losing the ESC and the start of the label. The "\x1b" "0" endings
             // are split for the same reason.
             return QStringLiteral("\x1b" "2CLIENTE: ") + FormatarCampo(n.Cliente[u"cliparcod"], "000000000")
                    + QStringLiteral(" - ") + n.Cliente[u"pardes"].AsString();
         }},
        Nomeado("apelido", {B::Cabecalho, 0, 1, 0, u'e', false,
                            [](N n) { return QStringLiteral("APELIDO: ") + n.Valor("apelido").toString(); },
                            [](N n) { return !n.Valor("apelido").toString().isEmpty(); }}),
        {B::Cabecalho, 0, 1, 0, u'e', false, Rotulado(QStringLiteral("NOME FANTASIA: "), DoCliente("parfan"))},
        {B::Cabecalho, 0, 1, 0, u'e', false,
         [](N n) {
             // Both labels print even when their fields are empty. The I.E. part follows the
             // document after seven blanks, not at a fixed column, so it moves with the document's
             // length.
             return QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString())
                    + QStringLiteral("       I.E.: ") + n.Cliente[u"parierg"].AsString();
         }},
        {B::Cabecalho, 0, 1, 0, u'e', false,
         [](N n) {
             return QStringLiteral("ENDERECO: ") + n.Cliente[u"cliruaent"].AsString() + u' '
                    + n.Cliente[u"clibaient"].AsString();
         }},
        {B::Cabecalho, 0, 1, 0, u'e', false,
         [](N n) {
             return QStringLiteral("CIDADE: ") + n.Cliente[u"mundes"].AsString() + u'-'
                    + n.Cliente[u"munufsigla"].AsString() + QStringLiteral("    CEP: ")
                    + n.Cliente[u"clicepent"].AsString() + QStringLiteral("    FONE: ")
                    + n.Cliente[u"clifoneent"].AsString();
         }},
        {B::Cabecalho, 0, 1, 0, u'e', false, [](N n) { return LocalidadePedido(n) + QStringLiteral("\x1b" "0"); }},
        Nomeado("abastecimento", {B::Cabecalho, 0, 1, 0, u'e', false,
                                  [](N n) { return n.Valor("abastecimento").toString() + QStringLiteral("\x1b" "0"); },
                                  [](N n) { return !n.Valor("abastecimento").toString().isEmpty(); }}),

        // Payment conditions.
        {B::Cabecalho, 15, 1, 0, u'e', false, Fixo(QStringLiteral("COND. PAGAMENTO"))},
        {B::Cabecalho, 0, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }},
        {B::Cabecalho, 0, 1, 0, u'e', false, {}, {}, [](N n) { return LinhasParcelasPedido(n.Parcelas, 4); }},
        {B::Cabecalho, 0, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }, ComParcelasNota},

        // The item heading, after one filler line, and its blank line.
        Nomeado("titulo-itens", {B::Cabecalho, kLinhaAposUma, 1, 12, u'e', false, Fixo(QStringLiteral("QUANTIDADE"))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 13, 51, u'e', false, Fixo(QStringLiteral("DESCRICAO"))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 64, 9, u'e', false, Fixo(QStringLiteral("UNIDADE"))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 73, 11, u'e', false, Fixo(QStringLiteral("CODIGO"))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 84, 11, u'e', false, Fixo(QStringLiteral("REFERENCIA"))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 95, 13, u'd', false, Fixo(QStringLiteral("PR.UNIT."))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 108, 13, u'd', false, Fixo(QStringLiteral("PR.TOTAL"))}),
        Nomeado("titulo-itens", {B::Cabecalho, M, 121, 6, u'd', false, Fixo(QStringLiteral("CFOP"))}),
        {B::Cabecalho, 0, 1, 0, u'e', false, Fixo(QStringLiteral(" "))},

        // A plain item line.
        {B::Item, 0, 1, 12, u'e', false, DinheiroDoItem("nfiqtde")},
        {B::Item, M, 13, 51, u'e', true, DoItem("prodes")},
        {B::Item, M, 64, 9, u'e', false, DoItem("nfipuveun")},
        {B::Item, M, 73, 11, u'e', false, MascaraDoItem("nfipprocod", "0000000")},
        {B::Item, M, 84, 11, u'e', false, DoItem("proref")},
        Nomeado("unitario", {B::Item, M, 95, 13, u'd', false,
                             [](N n) { return Dinheiro(Dividir(n.Itens[u"nfivt"].AsFloat(), n.Itens[u"nfiqtde"].AsFloat())); }}),
        {B::Item, M, 108, 13, u'd', false, DinheiroDoItem("nfivt")},
        {B::Item, M, 121, 6, u'd', false, DoItem("nfigtcfopcod")},

        // A group line: its description whole (it pushes the rest of the line).
        {B::Grupo, 0, 1, 12, u'e', false, [](N n) { return Dinheiro(n.Grupo->Quantidade); }},
        {B::Grupo, M, 13, 51, u'e', false,
         [](N n) { return n.Grupo->Descricao + u' ' + n.Grupo->Embalagem + u' ' + n.Grupo->Legenda; }},
        {B::Grupo, M, 64, 9, u'e', false, [](N n) { return n.Grupo->Unidade; }},
        {B::Grupo, M, 73, 11, u'e', false, [](N n) { return FormatFloat(QStringLiteral("0000000"), n.Grupo->Codigo); }},
        {B::Grupo, M, 84, 11, u'e', false, [](N n) { return n.Grupo->Referencia; }},
        {B::Grupo, M, 95, 13, u'd', false, [](N n) { return Dinheiro(Dividir(n.Grupo->Total, n.Grupo->Quantidade)); }},
        {B::Grupo, M, 108, 13, u'd', false, [](N n) { return Dinheiro(n.Grupo->Total); }},
        {B::Grupo, M, 121, 6, u'd', false, [](N n) { return QString::number(n.Grupo->CFOP); }},

        // The unconditional discount, when there is one.
        Nomeado("desconto", {B::Final, 25, 1, 0, u'e', false, Fixo(QStringLiteral(" ")),
                             [](N n) { return n.Valor("desconto").toDouble() > 0; }}),
        Nomeado("desconto", {B::Final, 0, 1, 107, u'd', true, Fixo(QStringLiteral(" Desconto Incondicional : ")),
                             [](N n) { return n.Valor("desconto").toDouble() > 0; }}),
        Nomeado("desconto", {B::Final, M, 108, 13, u'd', true,
                             [](N n) { return FormatFloat(QStringLiteral("##,##0.00"), n.Valor("desconto").toDouble()); },
                             [](N n) { return n.Valor("desconto").toDouble() > 0; }}),
        Nomeado("desconto", {B::Final, 0, 1, 0, u'e', false, Fixo(QStringLiteral(" ")),
                             [](N n) { return n.Valor("desconto").toDouble() > 0; }}),

        // The totals.
        {B::Final, 27, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }},
        Nomeado("volumes", {B::Final, 0, 1, 30, u'e', false,
                            Rotulado(QStringLiteral("QTDE DE VOLUMES: "), MascaraDaNota("nfvol", "#0000"))}),
        {B::Final, M, 31, 47, u'e', false,
         [](N n) { return QStringLiteral("QTDE DE ITENS: ") + FormatFloat(QStringLiteral("0000"), n.LinhasItens); }},
        {B::Final, M, 78, 49, u'd', false,
         Rotulado(QStringLiteral("VALOR TOTAL: "), MascaraDaNota("nfvc", "#,##0.00"))},
        {B::Final, 27, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }},
    };
    // The elements are moved out of the returned list, which leaves them gutted, so
    // CamposObservacaoPedido has to hand over a list that belongs to this call. Being appended
    // here, they come after the closing separator of the totals.
    for (TCampoFormulario& f : CamposObservacaoPedido())
        c.push_back(std::move(f));
    return c;
}

// Members not assigned here keep their defaults. Controle holds a zero byte as its third of nine,
// which is why it is built with QByteArrayLiteral: that takes the length from the literal, while a
// plain char pointer would end the sequence after two bytes.
TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 2;
    r.Arquivo = QStringLiteral("Pedido.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30");
    // Shifts the whole grid at once: text column 1 lands on page column 9 and column 126 on page
    // column 134.
    r.Escritor.Margem = 8;
    // Marked once the job is delivered, to the file too.
    r.MarcarNoArquivo = true;
    // Campos declares no Continuacao block to go with a break, so a mode that splits the slip
    // would also need those fields.
    r.Quebra = TQuebraFormulario::Nenhuma;
    // Goes with the Grupo block of Campos, whose functions dereference n.Grupo without a test and
    // so rely on it being set whenever a group line prints.
    r.AgruparItens = true;
    // Called last with r already filled, so whatever it writes replaces a value assigned above; an
    // assignment that must prevail belongs after it. The names passed include nfigtcfopcod, which
    // the CFOP column of the item line reads.
    RegrasPedido(r, QStringLiteral("nfippcod,nfigtcfopcod,gtlegenda,est_agrupamento,nfi_val_vendido"), true);
    return r;
}

} // namespace

// Built on the first call and shared by reference from then on, so it can hold nothing that
// belongs to one invoice or one run; such values go into the TNotaFormulario given to the
// functions.
const TDeclaracaoFormulario& DeclaracaoLayout2()
{
    // The members are filled by position. The last two functions both take a TNotaFormulario&, so
    // swapping them may well compile and only show in the printed slip.
    static const TDeclaracaoFormulario d{
        Regras(), Campos(), PrepararAbastecimentoExecucao,
        [](TNotaFormulario& n) {
            // Runs before "desconto" is inserted, so the value computed here is the one that
            // stays. The query's filter drops items whose total is not below their sold value, so
            // they don't offset the others: 5 units sold at 10.00 with a total of 45.00 add 5.00,
            // and 2 sold at 8.00 with a total of 20.00 add nothing instead of taking 4.00 away.
            // With no such item coalesce gives 0 and the discount lines are skipped.
            PrepararNotaPedido(n);
            // What the items were sold for above their totals.
            n.Valores.insert(QStringLiteral("desconto"),
                             AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfi_val_vendido * nfiqtde - nfivt), 0) "
                                                               "from nfi where nfinfnum = :0 and nfinfserie = :1 and "
                                                               "nfinfparcod = :2 and nfinfempparcod = :3 and "
                                                               "nfi_val_vendido * nfiqtde > nfivt"),
                                                QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(),
                                                             n.Nota[u"nfparcod"].Value(), n.Nota[u"nfempparcod"].Value()})
                                 .toDouble());
        },
        [](TNotaFormulario& n) { PrepararPedidoFormulario(n, true); }};
    return d;
}

// Passes its arguments on unchanged with this layout's declaration; what sets the slip apart lives
// in that declaration, so a change of form belongs there and not here.
void ImprimirNotaLayout2(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout2(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
