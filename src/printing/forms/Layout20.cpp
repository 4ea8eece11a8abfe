// Layout 20: the 88-line invoice form at 1/8 inch in condensed print, every line after a margin of three blanks.
// Its message lines take the items' tax-group messages (a contributor's, or a supplier's on "DF" and "AR" with the
// observation first); the invoices of operation 214 print no exit date and no print time. Every form opens with
// ESC J 1 and every form feed (between invoices, at each break, one after the last, an empty list too) reaches
// "Nota.txt" as well; a file run is marked as a printer run is, once delivered.
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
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
bool Entrada(N n)
{
    return n.Nota[u"opnfnat"].AsString().trimmed() == QLatin1String("E");
}
QString Valor(N n, const char* campo)
{
    return FormatarCampo(n.Nota[QString::fromLatin1(campo)], "#,##0.00");
}
QString Numero(N n)
{
    return FormatarCampo(n.Nota[u"nfnum"], "000000");
}
QString Estrelas(N, int q)
{
    return EstrelasNota(q);
}
QString Canhoto(N n)
{
    return n.Cliente[u"parfan"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}
// The installments three to a line, at most six.
QStringList Parcelas(N n)
{
    return LinhasEntradasNota(n.Parcelas, 3, 2, [&n](int) {
        TQuery& p = n.Parcelas;
        return AlinharTexto(p[u"cprpgcod"].AsString(), 9, u'e', true)
               + AlinharTexto(DataCampo(p[u"cprpgdvenc"]) + u'-' + p[u"fpgto"].AsString(), 14, u'c', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), 18, u'c', true);
    });
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = {
        // Header.
        {B::Cabecalho, 7, 86, 13, u'd', false, [](N) { return QStringLiteral("X"); }, Entrada},
        {B::Cabecalho, 7, 86, 13, u'e', false, [](N) { return QStringLiteral("X"); }, [](N n) { return !Entrada(n); }},
        {B::Cabecalho, 7, 99, 33, u'd', true, Numero},
        {B::Cabecalho, 13, 1, 47, u'e', true, [](N n) { return n.Nota[u"opnfdes"].AsString(); }},
        {B::Cabecalho, 13, 48, 6, u'c', true, [](N n) { return Texto(n, "cfop"); }},
        {B::Cabecalho, 13, 54, 30, u'c', true, [](N n) { return Texto(n, "ufie"); }},
        {B::Cabecalho, 17, 1, 85, u'e', true,
         [](N n) { return n.Cliente[u"pardes"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString(); }},
        {B::Cabecalho, 17, 86, 20, u'c', true, [](N n) { return FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString()); }},
        {B::Cabecalho, 17, 106, 23, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdemi"]); }},
        {B::Cabecalho, 20, 1, 62, u'e', true, [](N n) { return n.Cliente[u"cliruaent"].AsString(); }},
        {B::Cabecalho, 20, 63, 30, u'c', true, [](N n) { return n.Cliente[u"clibaient"].AsString(); }},
        {B::Cabecalho, 20, 93, 20, u'c', true, [](N n) { return n.Cliente[u"clicepent"].AsString(); }},
        Nomeado("saida", {B::Cabecalho, 20, 113, 16, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdsai"]); }, ComSaidaNota}),
        {B::Cabecalho, 23, 1, 50, u'e', true, [](N n) { return n.Cliente[u"mundes"].AsString(); }},
        {B::Cabecalho, 23, 51, 25, u'c', true, [](N n) { return n.Cliente[u"clifoneent"].AsString(); }},
        {B::Cabecalho, 23, 76, 12, u'c', true, [](N n) { return n.Cliente[u"munufsigla"].AsString(); }},
        {B::Cabecalho, 23, 88, 26, u'c', true, [](N n) { return n.Cliente[u"parierg"].AsString(); }},
        Nomeado("hora", {B::Cabecalho, 23, 114, 16, u'd', true, [](N n) { return n.Hora; }, ComSaidaNota}),
        {B::Cabecalho, 26, 16, 0, u'e', false, {}, {}, Parcelas},

        // An item line.
        {B::Item, 33, 1, 8, u'e', true, [](N n) { return n.Itens[u"nfipprocod"].AsString(); }},
        {B::Item, 33, 9, 61, u'e', true, [](N n) { return n.Itens[u"prodes"].AsString(); }},
        {B::Item, 33, 70, 7, u'c', true, [](N n) { return n.Itens[u"nfigtcfopcod"].AsString(); }},
        {B::Item, 33, 77, 9, u'c', true, [](N n) { return n.Itens[u"nfigtcst"].AsString(); }},
        {B::Item, 33, 86, 4, u'e', true, [](N n) { return n.Itens[u"nfipuveun"].AsString(); }},
        {B::Item, 33, 90, 10, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfiqtde"], "#000"); }},
        {B::Item, 33, 100, 14, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"vun"], "#,##0.00"); }},
        {B::Item, 33, 114, 16, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfivt"], "#,##0.00"); }},
        {B::Item, 33, 130, 5, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfialiqicms"], "#00"); }},

        // The closing block of the invoice's last form, pushed down by messages past its first line.
        {B::Final, 56, 1, 25, u'e', true, FolhaNota},
        {B::Final, 60, 1, 23, u'd', true, [](N n) { return Valor(n, "nfbcicms"); }},
        {B::Final, 60, 24, 23, u'd', true, [](N n) { return Valor(n, "nfvicms"); }},
        {B::Final, 60, 47, 23, u'd', true, [](N n) { return Valor(n, "nfbcicmssub"); }},
        {B::Final, 60, 70, 23, u'd', true, [](N n) { return Valor(n, "nfvicmssub"); }},
        {B::Final, 60, 93, 25, u'd', true, [](N n) { return Valor(n, "nfvp"); }},
        {B::Final, 63, 1, 23, u'd', true, [](N n) { return Valor(n, "nfvf"); }},
        {B::Final, 63, 24, 23, u'd', true, [](N n) { return Valor(n, "nfvs"); }},
        {B::Final, 63, 47, 23, u'd', true, [](N n) { return Valor(n, "nfvodesp"); }},
        {B::Final, 63, 70, 23, u'd', true, [](N n) { return Valor(n, "nfvipi"); }},
        {B::Final, 63, 93, 25, u'd', true, [](N n) { return Valor(n, "nfvc"); }},
        {B::Final, 67, 1, 58, u'e', true, [](N n) { return n.Transportadora[u"pardes"].AsString(); }},
        {B::Final, 67, 59, 16, u'd', true, [](N n) { return Texto(n, "frete"); }},
        {B::Final, 67, 98, 18, u'c', true, [](N n) { return DocumentoNota(n.Transportadora[u"parcnpjcpf"]); }},
        {B::Final, 69, 1, 58, u'e', true,
         [](N n) { return n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString(); }},
        {B::Final, 69, 59, 35, u'c', true, [](N n) { return n.Transportadora[u"mundes"].AsString(); }},
        {B::Final, 69, 94, 4, u'c', true, [](N n) { return n.Transportadora[u"munufsigla"].AsString(); }},
        {B::Final, 69, 98, 18, u'c', true, [](N n) { return n.Transportadora[u"parierg"].AsString(); }},
        {B::Final, 72, 1, 23, u'e', true, [](N n) { return DinheiroNota(n.SomaQuantidade); }},
        {B::Final, 72, 24, 19, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 72, 43, 24, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 72, 91, 20, u'c', true, [](N n) { return Valor(n, "nfpesob"); }},
        {B::Final, 72, 111, 18, u'c', true, [](N n) { return Valor(n, "nfpesol"); }},
        {B::Final, 75, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Carregamento: ") + FormatarCampo(n.Nota[u"nfpvcarcod"], "#0000"); }},
        {B::Final, 0, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Ped.Tavoren: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
        // Cut to its width as a whole: the seller's name shows its first eight characters.
        {B::Final, 0, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Vendedor: ") + Texto(n, "pardes") + QStringLiteral(" - Cel.: ") + Texto(n, "parcel"); }},
        {B::Final, 0, 1, 25, u'e', true,
         [](N n) {
             return QStringLiteral("Dev.NF:") + FormatarCampo(n.Nota[u"nfdevnum"], "#000000") + u'-'
                    + n.Nota[u"nfdevserie"].AsString();
         },
         [](N n) { return n.Nota[u"nfdevnum"].AsInteger() > 0; }},
        {B::Final, 84, 25, 90, u'e', true, Canhoto},
        {B::Final, 84, 115, 10, u'e', true, Numero},

        // The closing block of a continued form: stars where the totals would be.
        {B::Continuacao, 56, 1, 25, u'e', true, FolhaNota},
        {B::Continuacao, 60, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 63, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 67, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 69, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 72, 1, 61, u'e', true, [](N n) { return Estrelas(n, 61); }},
        {B::Continuacao, 84, 25, 90, u'e', true, Canhoto},
        {B::Continuacao, 84, 115, 10, u'e', true, Numero},
    };
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 20;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x58");
    r.Escritor.Margem = 3;
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x01"); // ESC J 1
    r.InicioFormularioNoArquivo = true;
    r.MarcarNoArquivo = true;
    r.SaltoAposNotaNoArquivo = true;
    r.SaltoContinuacaoNoArquivo = true;
    r.SaltoSemNotas = true;
    r.LinhaItens = 33;
    r.LinhaContinua = 73;
    r.ContinuaItens = QString(119, u'*') + QStringLiteral(" Continua ") + QString(6, u'*');
    r.ContinuaMensagens = QString(105, u'*') + QStringLiteral(" Continua ") + QString(6, u'*');
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    r.Mensagens.MensagensItens = TMensagensItens::Contribuintes;
    r.Mensagens.Largura = 134;
    r.Mensagens.LinhaInicial = false;
    const TRegrasFormulario& irma = DeclaracaoLayout19().Regras;
    r.SQLCliente = irma.SQLCliente;
    r.SQLParcelas = irma.SQLParcelas;
    r.SQLItens = QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as "
        "vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda from "
        "nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and "
        "nfipprocod = procod and uvessegcod is not distinct from nfipuvessegcod and estempparcod = nfinfempparcod "
        "left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
    r.SQLPedido = irma.SQLPedido;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout20()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = PrepararSubstitutoNota;
        return l;
    }();
    return d;
}

void ImprimirNotaLayout20(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout20(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
