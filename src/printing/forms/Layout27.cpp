// Layout 27: layout 22's statements and messages, with the observation of the items' order after the company's
// message, on its own 88-line form: every text line after three blanks, ESC J 1 opening every form (in the file
// too), up to six installments three to a line, operation 214 without exit date and print time, the closing block
// from line 51 (pushed down by items that reach it). A form feed at every continuation, in the file too, and after
// each invoice on a printer only; "<Arquivo>" writes "Pedido.txt", marked once delivered as a printer run is.
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using B = TBlocoFormulario;
using N = const TNotaFormulario&;

// Columns below are those of the text after the margin: the page's column 4 is its first.
QString Texto(N n, const char* nome)
{
    return n.Valor(nome).toString();
}
QString Valor(N n, const char* campo)
{
    return FormatarCampo(n.Nota[QString::fromLatin1(campo)], "#,##0.00");
}
QString Numero(N n)
{
    return FormatarCampo(n.Nota[u"nfnum"], "000000");
}
bool Entrada(N n)
{
    return n.Nota[u"opnfnat"].AsString().trimmed() == QLatin1String("E");
}
bool Operacao214(N n)
{
    return !ComSaidaNota(n);
}
// The installments three to a line, at most six.
QStringList Parcelas(N n)
{
    return LinhasEntradasNota(n.Parcelas, 3, 2, [&n](int) {
        TQuery& p = n.Parcelas;
        return AlinharTexto(p[u"cprpgcod"].AsString(), 9, u'e', true)
               + AlinharTexto(DataCampo(p[u"cprpgdvenc"]) + u'-' + p[u"fpgto"].AsString(), 14, u'c', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), 13, u'c', true);
    });
}
QString Canhoto(N n)
{
    return n.Cliente[u"parfan"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

std::vector<TCampoFormulario> Campos()
{
    const QString estrelas134(134, u'*'), estrelas61(61, u'*');
    return {
        // Header, on every form.
        {B::Cabecalho, 1, 87, 13, u'd', false, [](N) { return QStringLiteral("X"); }, Entrada},
        {B::Cabecalho, 1, 87, 13, u'e', false, [](N) { return QStringLiteral("X"); }, [](N n) { return !Entrada(n); }},
        {B::Cabecalho, 1, 100, 33, u'd', true, Numero},
        {B::Cabecalho, 7, 1, 37, u'e', true, [](N n) { return n.Nota[u"opnfdes"].AsString(); }},
        {B::Cabecalho, 7, 38, 6, u'c', true, [](N n) { return Texto(n, "cfop"); }},
        {B::Cabecalho, 7, 44, 30, u'c', true, [](N n) { return Texto(n, "ufie"); }},
        {B::Cabecalho, 11, 1, 85, u'e', true,
         [](N n) { return n.Cliente[u"pardes"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString(); }},
        {B::Cabecalho, 11, 86, 30, u'c', true, [](N n) { return DocumentoNota(n.Cliente[u"parcnpjcpf"]); }},
        {B::Cabecalho, 11, 116, 18, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdemi"]); }},
        {B::Cabecalho, 14, 1, 62, u'e', true, [](N n) { return n.Cliente[u"cliruaent"].AsString(); }},
        {B::Cabecalho, 14, 63, 30, u'c', true, [](N n) { return n.Cliente[u"clibaient"].AsString(); }},
        // Operation 214: narrower postal code and registration, and the line ends there.
        {B::Cabecalho, 14, 93, 20, u'c', true, [](N n) { return n.Cliente[u"clicepent"].AsString(); }, Operacao214},
        {B::Cabecalho, 14, 93, 30, u'c', true, [](N n) { return n.Cliente[u"clicepent"].AsString(); }, ComSaidaNota},
        {B::Cabecalho, 14, 123, 11, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdsai"]); }, ComSaidaNota},
        {B::Cabecalho, 17, 1, 50, u'e', true, [](N n) { return n.Cliente[u"mundes"].AsString(); }},
        {B::Cabecalho, 17, 51, 25, u'c', true, [](N n) { return n.Cliente[u"clifoneent"].AsString(); }},
        {B::Cabecalho, 17, 76, 12, u'c', true, [](N n) { return n.Cliente[u"munufsigla"].AsString(); }},
        {B::Cabecalho, 17, 88, 26, u'c', true, [](N n) { return n.Cliente[u"parierg"].AsString(); }, Operacao214},
        {B::Cabecalho, 17, 88, 34, u'c', true, [](N n) { return n.Cliente[u"parierg"].AsString(); }, ComSaidaNota},
        {B::Cabecalho, 17, 122, 11, u'd', true, [](N n) { return n.Hora; }, ComSaidaNota},
        {B::Cabecalho, 21, 16, 0, u'e', false, {}, {}, Parcelas},

        // An item line.
        {B::Item, 26, 1, 8, u'e', true, [](N n) { return n.Itens[u"nfipprocod"].AsString(); }},
        {B::Item, 26, 9, 61, u'e', true, [](N n) { return n.Itens[u"prodes"].AsString(); }},
        {B::Item, 26, 70, 5, u'c', true, [](N n) { return n.Itens[u"nfigtcfopcod"].AsString(); }},
        {B::Item, 26, 75, 7, u'c', true, [](N n) { return n.Itens[u"nfigtcst"].AsString(); }},
        {B::Item, 26, 82, 4, u'e', true, [](N n) { return n.Itens[u"nfipuveun"].AsString(); }},
        {B::Item, 26, 86, 7, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfiqtde"], "#000"); }},
        {B::Item, 26, 93, 19, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"vun"], "#,##0.00"); }},
        {B::Item, 26, 112, 16, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfivt"], "#,##0.00"); }},
        {B::Item, 26, 128, 5, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfialiqicms"], "#00"); }},

        // The closing block of the invoice's last form, from line 51: the items and messages that reach it push
        // it down.
        {B::Final, 51, 1, 25, u'e', true, FolhaNota},
        {B::Final, 58, 1, 23, u'd', true, [](N n) { return Valor(n, "nfbcicms"); }},
        {B::Final, 58, 24, 23, u'd', true, [](N n) { return Valor(n, "nfvicms"); }},
        {B::Final, 58, 47, 33, u'd', true, [](N n) { return Valor(n, "nfvf"); }},
        {B::Final, 58, 80, 23, u'd', true, [](N) { return DinheiroNota(0); }},
        {B::Final, 58, 103, 25, u'd', true, [](N n) { return Valor(n, "nfvp"); }},
        {B::Final, 61, 1, 23, u'd', true, [](N n) { return Valor(n, "nfbcicmssub"); }},
        {B::Final, 61, 24, 23, u'd', true, [](N n) { return Valor(n, "nfvicmssub"); }},
        {B::Final, 61, 47, 23, u'd', true, [](N n) { return Valor(n, "nfvodesp"); }},
        {B::Final, 61, 70, 28, u'd', true, [](N n) { return Valor(n, "nfvipi"); }},
        {B::Final, 61, 98, 25, u'd', true, [](N n) { return Valor(n, "nfvc"); }},
        {B::Final, 65, 1, 65, u'e', true, [](N n) { return n.Transportadora[u"pardes"].AsString(); }},
        {B::Final, 65, 66, 16, u'd', true, [](N n) { return Texto(n, "frete"); }},
        {B::Final, 65, 105, 21, u'c', true, [](N n) { return DocumentoNota(n.Transportadora[u"parcnpjcpf"]); }},
        {B::Final, 67, 1, 58, u'e', true,
         [](N n) { return n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString(); }},
        {B::Final, 67, 59, 35, u'c', true, [](N n) { return n.Transportadora[u"mundes"].AsString(); }},
        {B::Final, 67, 94, 12, u'c', true, [](N n) { return n.Transportadora[u"munufsigla"].AsString(); }},
        {B::Final, 67, 106, 10, u'c', true, [](N n) { return n.Transportadora[u"parierg"].AsString(); }},
        {B::Final, 70, 1, 23, u'e', true, [](N n) { return DinheiroNota(n.SomaQuantidade); }},
        {B::Final, 70, 24, 19, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 70, 43, 24, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 70, 96, 20, u'c', true, [](N n) { return Valor(n, "nfpesob"); }},
        {B::Final, 70, 116, 18, u'c', true, [](N n) { return Valor(n, "nfpesol"); }},
        {B::Final, 73, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Carregamento: ") + FormatarCampo(n.Nota[u"nfpvcarcod"], "#0000"); }},
        {B::Final, 0, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Ped.Vardel: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
        // Cut to its width as a whole: the seller's name shows its first eight characters.
        {B::Final, 0, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Vendedor: ") + Texto(n, "pardes") + QStringLiteral(" - Cel.: ") + Texto(n, "parcel"); }},
        {B::Final, 0, 1, 25, u'e', true,
         [](N n) {
             return QStringLiteral("Dev.NF:") + FormatarCampo(n.Nota[u"nfdevnum"], "#000000") + u'-'
                    + n.Nota[u"nfdevserie"].AsString();
         },
         [](N n) { return n.Nota[u"nfdevnum"].AsInteger() > 0; }},
        {B::Final, 82, 25, 90, u'e', true, Canhoto},
        {B::Final, 82, 115, 10, u'e', true, Numero},

        // The closing block of a continued form: its targets are passed by the mark at line 71, so it follows the
        // mark directly.
        {B::Continuacao, 54, 1, 25, u'e', true, FolhaNota},
        {B::Continuacao, 58, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 61, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 65, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 67, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
        {B::Continuacao, 70, 1, 61, u'e', true, [estrelas61](N) { return estrelas61; }},
        {B::Continuacao, 82, 25, 90, u'e', true, Canhoto},
        {B::Continuacao, 82, 115, 10, u'e', true, Numero},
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
