// Layout 27: layout 22's statements and messages, with the observation of the items' order after the company's
// message, on its own 88-line form: every text line after three blanks, ESC J 1 opening every form (in the file
// too), up to six installments three to a line, operation 214 without exit date and print time, the closing block
// from line 51 (pushed down by items that reach it). A form feed at every continuation, in the file too, and after
// each invoice on a printer only; "<Arquivo>" writes "Pedido.txt", marked once delivered as a printer run is.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// Columns below are those of the text after the margin: the page's column 4 is its first.
bool Operacao214(N n)
{
    return !ComSaidaNota(n);
}

std::vector<TCampoFormulario> Campos()
{
    const QString estrelas134(134, u'*'), estrelas61(61, u'*');
    return {
        // Header, on every form.
        {B::Cabecalho, 1, 87, 13, u'd', false, Fixo(QStringLiteral("X")), EntradaNota},
        {B::Cabecalho, 1, 87, 13, u'e', false, Fixo(QStringLiteral("X")), SaidaNota},
        {B::Cabecalho, 1, 100, 33, u'd', true, NumeroNota},
        {B::Cabecalho, 7, 1, 37, u'e', true, DaNota("opnfdes")},
        {B::Cabecalho, 7, 38, 6, u'c', true, DosValores("cfop")},
        {B::Cabecalho, 7, 44, 30, u'c', true, DosValores("ufie")},
        {B::Cabecalho, 11, 1, 85, u'e', true, ClienteNota},
        {B::Cabecalho, 11, 86, 30, u'c', true, [](N n) { return DocumentoNota(n.Cliente[u"parcnpjcpf"]); }},
        {B::Cabecalho, 11, 116, 18, u'd', true, DataDaNota("nfdemi")},
        {B::Cabecalho, 14, 1, 62, u'e', true, DoCliente("cliruaent")},
        {B::Cabecalho, 14, 63, 30, u'c', true, DoCliente("clibaient")},
        // Operation 214: narrower postal code and registration, and the line ends there.
        {B::Cabecalho, 14, 93, 20, u'c', true, DoCliente("clicepent"), Operacao214},
        {B::Cabecalho, 14, 93, 30, u'c', true, DoCliente("clicepent"), ComSaidaNota},
        {B::Cabecalho, 14, 123, 11, u'd', true, DataDaNota("nfdsai"), ComSaidaNota},
        {B::Cabecalho, 17, 1, 50, u'e', true, DoCliente("mundes")},
        {B::Cabecalho, 17, 51, 25, u'c', true, DoCliente("clifoneent")},
        {B::Cabecalho, 17, 76, 12, u'c', true, DoCliente("munufsigla")},
        {B::Cabecalho, 17, 88, 26, u'c', true, DoCliente("parierg"), Operacao214},
        {B::Cabecalho, 17, 88, 34, u'c', true, DoCliente("parierg"), ComSaidaNota},
        {B::Cabecalho, 17, 122, 11, u'd', true, HoraNota, ComSaidaNota},
        {B::Cabecalho, 21, 16, 0, u'e', false, {}, {},
         [](N n) { return LinhasParcelasCodigoNota(n, 3, 2, true, 9, 14, 13); }},

        // An item line.
        {B::Item, 26, 1, 8, u'e', true, DoItem("nfipprocod")},
        {B::Item, 26, 9, 61, u'e', true, DoItem("prodes")},
        {B::Item, 26, 70, 5, u'c', true, DoItem("nfigtcfopcod")},
        {B::Item, 26, 75, 7, u'c', true, DoItem("nfigtcst")},
        {B::Item, 26, 82, 4, u'e', true, DoItem("nfipuveun")},
        {B::Item, 26, 86, 7, u'd', true, MascaraDoItem("nfiqtde", "#000")},
        {B::Item, 26, 93, 19, u'd', true, DinheiroDoItem("vun")},
        {B::Item, 26, 112, 16, u'd', true, DinheiroDoItem("nfivt")},
        {B::Item, 26, 128, 5, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

        // The closing block of the invoice's last form, from line 51: the items and messages that reach it push
        // it down.
        {B::Final, 51, 1, 25, u'e', true, FolhaNota},
        {B::Final, 58, 1, 23, u'd', true, DinheiroDaNota("nfbcicms")},
        {B::Final, 58, 24, 23, u'd', true, DinheiroDaNota("nfvicms")},
        {B::Final, 58, 47, 33, u'd', true, DinheiroDaNota("nfvf")},
        {B::Final, 58, 80, 23, u'd', true, [](N) { return DinheiroNota(0); }},
        {B::Final, 58, 103, 25, u'd', true, DinheiroDaNota("nfvp")},
        {B::Final, 61, 1, 23, u'd', true, DinheiroDaNota("nfbcicmssub")},
        {B::Final, 61, 24, 23, u'd', true, DinheiroDaNota("nfvicmssub")},
        {B::Final, 61, 47, 23, u'd', true, DinheiroDaNota("nfvodesp")},
        {B::Final, 61, 70, 28, u'd', true, DinheiroDaNota("nfvipi")},
        {B::Final, 61, 98, 25, u'd', true, DinheiroDaNota("nfvc")},
        {B::Final, 65, 1, 65, u'e', true, DaTransportadora("pardes")},
        {B::Final, 65, 66, 16, u'd', true, DosValores("frete")},
        {B::Final, 65, 105, 21, u'c', true, DocumentoTransportadoraNota},
        {B::Final, 67, 1, 58, u'e', true, EnderecoTransportadoraNota},
        {B::Final, 67, 59, 35, u'c', true, DaTransportadora("mundes")},
        {B::Final, 67, 94, 12, u'c', true, DaTransportadora("munufsigla")},
        {B::Final, 67, 106, 10, u'c', true, DaTransportadora("parierg")},
        {B::Final, 70, 1, 23, u'e', true, QuantidadeNota},
        {B::Final, 70, 24, 19, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 70, 43, 24, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 70, 96, 20, u'c', true, DinheiroDaNota("nfpesob")},
        {B::Final, 70, 116, 18, u'c', true, DinheiroDaNota("nfpesol")},
        {B::Final, 73, 1, 18, u'e', true,
         Rotulado(QStringLiteral("Carregamento: "), MascaraDaNota("nfpvcarcod", "#0000"))},
        {B::Final, 0, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Ped.Vardel: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
        // Cut to its width as a whole: the seller's name shows its first eight characters.
        {B::Final, 0, 1, 18, u'e', true, VendedorNota(QStringLiteral("Vendedor: "))},
        {B::Final, 0, 1, 25, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
        {B::Final, 82, 25, 90, u'e', true, FantasiaNota},
        {B::Final, 82, 115, 10, u'e', true, NumeroNota},

        // The closing block of a continued form: its targets are passed by the mark at line 71, so it follows the
        // mark directly.
        {B::Continuacao, 54, 1, 25, u'e', true, FolhaNota},
        {B::Continuacao, 58, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 61, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 65, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 67, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 70, 1, 61, u'e', true, [estrelas61](N) { return estrelas61; }},
        {B::Continuacao, 82, 25, 90, u'e', true, FantasiaNota},
        {B::Continuacao, 82, 115, 10, u'e', true, NumeroNota},
    };
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout27()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l = DeclaracaoLayout22();
        l.Campos = Campos();
        TRegrasFormulario& r = l.Regras;
        r.Layout = 27;
        r.Arquivo = QStringLiteral("Pedido.txt");
        r.Escritor.Margem = 3;
        r.InicioFormulario = QByteArrayLiteral("\x1bJ\x01"); // ESC J 1
        r.InicioFormularioNoArquivo = true;
        r.SaltoContinuacaoNoArquivo = true;
        r.SaltoSemNotas = false;
        r.LinhaItens = 26;
        r.LinhaMensagens = 31;
        r.LinhaContinua = 71;
        r.Mensagens.ObservacaoPedido = true;
        return l;
    }();
    return d;
}

void ImprimirNotaLayout27(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout27(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
