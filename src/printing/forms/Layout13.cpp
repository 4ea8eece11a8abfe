// Layout 13: the 88-line invoice form with its stub in condensed pica, every form opened by ESC J 18 (into the file
// too); three installment lines always written; each item followed by the classification lines of its batches,
// which take item lines without a break test of their own; the observation opening with an empty line; the carrier
// the invoice's transporter, or its driver when it has none.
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

// The printed number of the invoice, nfnum through the mask the caller gives. The first header
// line and the stub line both put it before Marca with the mask 000000, so a change here shows at
// the top and at the bottom of the form.
QString Numero(N n, const char* mascara)
{
    return FormatarCampo(n.Nota[u"nfnum"], mascara);
}
// Which form of the invoice this is, as two-digit numbers: form 1 of 2 gives 01/02. It reads Folha
// and Folhas when the field is drawn, so each form of an invoice gets its own mark.
QString Marca(N n)
{
    return FormatFloat(QStringLiteral("00"), n.Folha) + u'/' + FormatFloat(QStringLiteral("00"), n.Folhas);
}

// The installment `i` (1 to 3) of the statement's order, or nothing.
std::function<QString(N)> Parcela(int i, std::function<QString(N, TQuery&)> valor)
{
    // Both captures are by value: the returned function is kept in the static declaration and runs
    // long after this call has ended.
    return [i, valor](N n) {
        // With fewer than `i` installments the field gets an empty text. An invoice with two
        // installments has values in the first two lines and blanks in the third.
        if (n.Parcelas.RecordCount() < i)
            return QString();
        // Record numbers count from 1, as `i` does. The move acts on the cursor of n.Parcelas
        // itself, which the other installment fields share.
        n.Parcelas.SetRecNo(i);
        // The text is taken before the cursor moves back; read after First, it would be the first
        // installment's for every line.
        const QString v = valor(n, n.Parcelas);
        // Leaves the query on its first record, so that whoever reads it next does not start from
        // installment `i`.
        n.Parcelas.First();
        return v;
    };
}

// The batches of the item being printed (by product and packaging).
QStringList Lotes(N n)
{
    // The key, product/packaging, has to be built just as PrepararNota builds it in
    // DeclaracaoLayout13. A pair with no batches finds nothing in the map and gives an empty list.
    // Two item lines of the same product and packaging both get the whole list, as the key does
    // not tell them apart.
    return n.Valor("lotes").toMap().value(n.Itens[u"nfipprocod"].AsString() + u'/' + n.Itens[u"nfipuvessegcod"].AsString())
        .toStringList();
}

// Builds the whole field list: the header, the installment lines, the item and closing fields,
// then the repeated stars and the stub. The functions in it hold no invoice data; each takes the
// invoice as `n` when it is drawn.
std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (columns of the text, the page's column 3 its first).
            {B::Cabecalho, 2, 126, 0, u'e', false,
             [](N n) { return Numero(n, "000000") + QStringLiteral(" - ") + Marca(n); }},
        },
        MarcaEntradaSaida(3, 98, 15),
        {
            {B::Cabecalho, 6, 90, 31, u'c', true, [](N n) { return FormatarCPFCNPJ(TextoValorNota(n, "empresacnpj")); }},
            {B::Cabecalho, 8, 7, 45, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 8, 52, 12, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 8, 64, 33, u'e', true, DosValores("ufie")},
            {B::Cabecalho, 8, 97, 10, u'c', true, DosValores("empresaie")},
            {B::Cabecalho, 11, 7, 89, u'e', true, ClienteNota},
            {B::Cabecalho, 11, 96, 24, u'e', true, DocumentoClienteNota},
            {B::Cabecalho, 11, 123, 10, u'e', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 13, 7, 73, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 13, 80, 27, u'e', true, DoCliente("clibaient")},
            {B::Cabecalho, 13, 107, 16, u'e', true, DoCliente("clicepent")},
            {B::Cabecalho, 13, 123, 10, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 15, 7, 68, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 15, 75, 16, u'e', true, DoCliente("clifoneent")},
            {B::Cabecalho, 15, 91, 2, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 15, 93, 18, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 15, 123, 10, u'd', true, HoraNota},
        },
    });
    // The three installment lines, written blank where there is no installment.
    for (int i = 1; i <= 3; ++i) {
        const int linha = 17 + i;
        // The invoice number and the installment's code, joined by a hyphen. The row's four fields
        // start at 7, 23, 40 and 55, each where the one before ends.
        c.push_back({B::Cabecalho, linha, 7, 16, u'e', true,
                     Parcela(i, [](N n, TQuery& p) { return n.Nota[u"nfnum"].AsString() + u'-' + p[u"cprpgcod"].AsString(); })});
        // The mask ends in a space, which belongs to the text and is counted when the amount is
        // aligned in its 17 columns.
        c.push_back({B::Cabecalho, linha, 23, 17, u'c', true, Parcela(i, [](N, TQuery& p) {
                         return FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat());
                     })});
        c.push_back({B::Cabecalho, linha, 40, 15, u'd', true,
                     Parcela(i, [](N, TQuery& p) { return DataCampo(p[u"cprpgdvenc"]); })});
        // The rest of the line, columns 55 to 126, has no value behind it: the text is empty
        // whether the installment exists or not.
        c.push_back({B::Cabecalho, linha, 55, 72, u'e', true, [](N) { return QString(); }});
    }
    const std::vector<TCampoFormulario> resto = {
        // An item line, then the classification of each of its batches.
        {B::Item, 23, 7, 12, u'e', true, DoItem("nfipprocod")},
        {B::Item, 23, 19, 46, u'e', true, DoItem("prodes")},
        {B::Item, 23, 65, 5, u'c', true, DoItem("nfigtcfopcod")},
        {B::Item, 23, 70, 8, u'c', true, DoItem("nfigtcst")},
        {B::Item, 23, 78, 8, u'c', true, DoItem("nfipuveun")},
        {B::Item, 23, 86, 7, u'd', true, MascaraDoItem("nfiqtde", "#000")},
        {B::Item, 23, 93, 16, u'd', true, DinheiroDoItem("vun")},
        {B::Item, 23, 109, 18, u'd', true, DinheiroDoItem("nfivt")},
        {B::Item, 23, 127, 9, u'd', true, MascaraDoItem("nfialiqicms", "#00")},
        {B::Item, kLinhaSeguinte, 7, 0, u'e', false, {}, {}, [](N n) {
             // One text for each batch, in the order of Lotes, 15 plus 105 characters wide. The
             // number of texts must stay equal to what LinhasDoItem adds to the item's own line:
             // three batches give three texts here and a count of 4 there.
             QStringList l;
             for (const QString& classificacao : Lotes(n))
                 l << AlinharTexto(QStringLiteral("Classificacao: "), 15, u'e', true)
                          + AlinharTexto(classificacao, 105, u'e', true);
             return l;
         }},

        // The closing block of the invoice's last form.
        {B::Final, 57, 7, 22, u'd', true, DinheiroDaNota("nfbcicms")},
        {B::Final, 57, 29, 27, u'd', true, DinheiroDaNota("nfvicms")},
        {B::Final, 57, 56, 26, u'd', true, DinheiroDaNota("nfbcicmssub")},
        {B::Final, 57, 82, 26, u'd', true, DinheiroDaNota("nfvicmssub")},
        {B::Final, 57, 108, 26, u'd', true, DinheiroDaNota("nfvp")},
        {B::Final, 59, 7, 22, u'd', true, DinheiroDaNota("nfvf")},
        {B::Final, 59, 29, 27, u'd', true, DinheiroDaNota("nfvs")},
        {B::Final, 59, 56, 26, u'd', true, DinheiroDaNota("nfvodesp")},
        {B::Final, 59, 82, 26, u'd', true, DinheiroDaNota("nfvipi")},
        {B::Final, 59, 108, 26, u'd', true, DinheiroDaNota("nfvc")},
        {B::Final, 63, 7, 74, u'e', true, DaTransportadora("pardes")},
        {B::Final, 63, 81, 33, u'e', true, DosValores("frete")},
        {B::Final, 63, 114, 18, u'e', true, DocumentoTransportadoraNota},
        {B::Final, 65, 7, 66, u'e', true, EnderecoTransportadoraNota},
        {B::Final, 65, 73, 34, u'e', true, DaTransportadora("mundes")},
        {B::Final, 65, 107, 10, u'e', true, DaTransportadora("munufsigla")},
        {B::Final, 65, 117, 14, u'e', true, DaTransportadora("parierg")},
        {B::Final, 67, 7, 17, u'e', true, QuantidadeNota},
        {B::Final, 67, 24, 50, u'e', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 67, 74, 40, u'e', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 67, 114, 17, u'e', true, DinheiroDaNota("nfpesob")},
        {B::Final, 67, 131, 7, u'e', true, DinheiroDaNota("nfpesol")},
        {B::Final, 70, 7, 0, u'e', false, [](N n) { return u' ' + FolhaNota(n); }},
        {B::Final, 0, 7, 0, u'e', false,
         [](N n) {
             // Load and last order on one line, written only for an invoice with a load, by the
             // condition that follows. An order value that is no number becomes 0 and shows as
             // zeros.
             return QStringLiteral("Carregamento: ") + FormatarCampo(n.Nota[u"nfpvcarcod"], "00000000")
                    + QStringLiteral(" - Pedido Interno: ")
                    + FormatFloat(QStringLiteral("00000000"), n.Valor("nfippcodultimo").toDouble());
         },
         [](N n) { return n.Nota[u"nfpvcarcod"].AsInteger() > 0; }},
        {B::Final, 0, 7, 51, u'e', true, Rotulado(QStringLiteral("Pagto: "), DosValores("ppdes"))},
        {B::Final, 0, 7, 0, u'e', false, Rotulado(QStringLiteral("Pedido Cliente: "), DosValores("pvcodrem"))},
        {B::Final, 0, 7, 0, u'e', false, Rotulado(QStringLiteral("Cliente: "), DoCliente("parfan"))},
        {B::Final, 0, 7, 0, u'e', false, VendedorNota(QStringLiteral("Vend.: "))},
        {B::Final, 0, 7, 0, u'e', false,
         [](N n) { return QStringLiteral("Tipo de Cobr.: ") + TipoCobrancaNota(n, 3); }},
        {B::Final, 0, 7, 0, u'e', false, Fixo(QStringLiteral("-- DEUS É PODER --")), {}, {}, 1, -1, nullptr,
         true},

        // The closing block of a continued form: stars where the totals would be.
        {B::Continuacao, 57, 7, 134, u'e', true, Estrelas(134)},
        {B::Continuacao, 60, 7, 134, u'e', true, Estrelas(134)},
        {B::Continuacao, 62, 7, 134, u'e', true, Estrelas(134)},
        {B::Continuacao, 65, 7, 134, u'e', true, Estrelas(134)},
        {B::Continuacao, 67, 7, 134, u'e', true, Estrelas(134)},
        {B::Continuacao, 69, 7, 134, u'e', true, Estrelas(134)},
        {B::Continuacao, 71, 7, 0, u'e', false, [](N n) { return u' ' + FolhaNota(n); }},
    };
    c.insert(c.end(), resto.begin(), resto.end());
    // Five more lines of stars, 51 wide like the payment term's field in the last form's closing
    // block.
    for (int i = 0; i < 5; ++i)
        c.push_back({B::Continuacao, 0, 7, 51, u'e', true, Estrelas(51)});
    // The stub's number closes both kinds of form.
    for (B bloco : {B::Final, B::Continuacao})
        c.push_back({bloco, 83, 118, 0, u'e', false,
                     [](N n) { return Numero(n, "000000") + QStringLiteral(" - ") + Marca(n); }});
    return c;
}

// The form's rules, which have to agree with the lines and columns in Campos. The printer setup
// holds a zero byte: QByteArrayLiteral takes the literal's full length, whereas a conversion from
// a C string would end after ESC x.
TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 13;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x58");
    // Text column 1 falls on the page's column 3, so a field declared at column 7 stands at column
    // 9 of the page.
    r.Escritor.Margem = 2;
    // ESC J 18 opens every form, on the printer and in the file alike.
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x12");
    r.InicioFormularioNoArquivo = true;
    r.FolgaItens = 2;
    // The same line as in the B::Item fields of Campos; the two change together.
    r.LinhaItens = 23;
    r.LinhaContinua = 56;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(119);
    r.CFOPsDistintos = false;
    r.Mensagens.ObservacaoSempre = true;
    r.Mensagens.MensagensItens = TMensagensItens::Nenhuma;
    r.Mensagens.Branco = TBrancoMensagens::AntesDaObservacao;
    r.Mensagens.TiposSemMensagemEmpresa = {QStringLiteral("AC")};
    r.Mensagens.JuntarLinhas = false;
    // As wide as an item line: its nine fields, from column 7 to 135, add up to 129.
    r.Mensagens.Largura = 129;
    r.Mensagens.LinhaInicial = false;
    r.SQLCliente = SQLClientePedido();
    r.SQLParcelas = SQLParcelasPedido();
    // Lotes reads nfipuvessegcod from the item rows, so this statement must go on delivering it.
    r.SQLItens = SQLItensPedido(QStringLiteral("nfippcod,nfigtcfopcod,nfinfnum,nfinfserie,nfinfparcod,nfinfempparcod,"
                                               "nfipuvessegcod"),
                                false);
    // The payment term in the same statement: the order by its number and company, each bound.
    r.SQLPedido = QStringLiteral("select pvparcod,pardes,pvcodrem,parcel,ppdes from pv join par on pvcod = :0 and "
                                 "pvempparcod = :1 and pvparcod=parcod left join pp on ppcod=pvppcod");
    r.Transportadora = TTransportadoraFormulario::TransportadorOuMotorista;
    return r;
}

} // namespace

// Built once, at the first call, and the same object is returned ever after. What belongs to one
// invoice therefore goes into the TNotaFormulario handed to the functions, not into the
// declaration.
const TDeclaracaoFormulario& DeclaracaoLayout13()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        // Fills the invoice's Valores with what Campos and LinhasDoItem look up by name:
        // empresacnpj, empresaie and lotes. A name changed here has to change there too.
        l.PrepararNota = [](TNotaFormulario& n) {
            PrepararSubstitutoNota(n);
            // The issuer's block is the invoice's company's.
            const QVariantList empresa = AbrirConsultaValor(QStringLiteral("select parcnpjcpf,parierg from par where "
                                                                           "parcod=:0"),
                                                            n.Nota[u"nfempparcod"].AsInteger())
                                             .toList();
            // The positions follow the select: parcnpjcpf first, parierg second. When the result
            // is no list, value() gives an empty variant and both texts stay empty.
            n.Valores.insert(QStringLiteral("empresacnpj"), empresa.value(0).toString());
            n.Valores.insert(QStringLiteral("empresaie"), empresa.value(1).toString());
            // All batches of the invoice are read at once, by its four-part key, so that Lotes,
            // called for the line count and again for the texts, only looks into a map. The order
            // by decides the order in which an item's batches print.
            TQuery lotes(QStringLiteral("select nfiltprocod, nfiltuvessegcod, nfiltclassificacao from nfilote where "
                                        "nfiltnfnum = :0 and nfiltnfserie = :1 and nfiltnfparcod = :2 and "
                                        "nfiltnfempparcod = :3 order by nfiltid, nfiltclassificacao"));
            lotes.Open(QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(), n.Nota[u"nfparcod"].Value(),
                                    n.Nota[u"nfempparcod"].Value()});
            QVariantMap porItem;
            for (lotes.First(); !lotes.Eof(); lotes.Next()) {
                // A batch without packaging fits no product/packaging pair and is left out of the
                // form.
                if (lotes[u"nfiltuvessegcod"].IsNull())
                    continue;
                // The slash keeps pairs apart: product 12 with packaging 3 is 12/3, product 1 with
                // packaging 23 is 1/23; without it both would be 123.
                const QString k = lotes[u"nfiltprocod"].AsString() + u'/' + lotes[u"nfiltuvessegcod"].AsString();
                // The map holds variants, so the list is copied out, extended and stored again.
                // The first batch of a key starts from an empty list; a second one is added behind
                // it.
                porItem[k] = porItem.value(k).toStringList() << lotes[u"nfiltclassificacao"].AsString();
            }
            n.Valores.insert(QStringLiteral("lotes"), porItem);
        };
        // An item takes its line and one per batch.
        l.LinhasDoItem = [](TNotaFormulario& n) { return 1 + int(Lotes(n).size()); };
        return l;
    }();
    return d;
}

// The routine the dispatcher's RotinaTexto returns for layout 13, so its parameters must keep to
// TRotinaTexto. The dispatcher calls it only with a printer settled, and passes its Interativo
// option as MostrarContagem.
void ImprimirNotaLayout13(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout13(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
