// Layout 20: the 88-line invoice form at 1/8 inch in condensed print, every line after a margin of three blanks.
// Its message lines take the items' tax-group messages (a contributor's, or a supplier's on "DF" and "AR" with the
// observation first); the invoices of operation 214 print no exit date and no print time. Every form opens with
// ESC J 1 and every form feed (between invoices, at each break, one after the last, an empty list too) reaches
// "Nota.txt" as well; a file run is marked as a printer run is, once delivered.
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

// Columns below are those of the text after the margin: the page's column 4 is its first.
std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        // Header.
        MarcaEntradaSaida(7, 86, 13, false),
        {
            {B::Cabecalho, 7, 99, 33, u'd', true, NumeroNota},
            {B::Cabecalho, 13, 1, 47, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 13, 48, 6, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 13, 54, 30, u'c', true, DosValores("ufie")},
            {B::Cabecalho, 17, 1, 85, u'e', true, ClienteNota},
            {B::Cabecalho, 17, 86, 20, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 17, 106, 23, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 20, 1, 62, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 20, 63, 30, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 20, 93, 20, u'c', true, DoCliente("clicepent")},
            Nomeado("saida", {B::Cabecalho, 20, 113, 16, u'd', true, DataDaNota("nfdsai"), ComSaidaNota}),
            {B::Cabecalho, 23, 1, 50, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 23, 51, 25, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 23, 76, 12, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 23, 88, 26, u'c', true, DoCliente("parierg")},
            Nomeado("hora", {B::Cabecalho, 23, 114, 16, u'd', true, HoraNota, ComSaidaNota}),
            {B::Cabecalho, 26, 16, 0, u'e', false, {}, {},
             [](N n) { return LinhasParcelasCodigoNota(n, 3, 2, true, 9, 14, 18); }},

            // An item line.
            {B::Item, 33, 1, 8, u'e', true, DoItem("nfipprocod")},
            {B::Item, 33, 9, 61, u'e', true, DoItem("prodes")},
            {B::Item, 33, 70, 7, u'c', true, DoItem("nfigtcfopcod")},
            {B::Item, 33, 77, 9, u'c', true, DoItem("nfigtcst")},
            {B::Item, 33, 86, 4, u'e', true, DoItem("nfipuveun")},
            {B::Item, 33, 90, 10, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 33, 100, 14, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 33, 114, 16, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 33, 130, 5, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

            // The closing block of the invoice's last form, pushed down by messages past its first line.
            {B::Final, 56, 1, 25, u'e', true, FolhaNota},
        },
        ImpostosNota(B::Final, 60, {{1, 23}, {24, 23}, {47, 23}, {70, 23}, {93, 25}}),
        TotaisNota(B::Final, 63, {{1, 23}, {24, 23}, {47, 23}, {70, 23}, {93, 25}}),
        {
            {B::Final, 67, 1, 58, u'e', true, DaTransportadora("pardes")},
            {B::Final, 67, 59, 16, u'd', true, DosValores("frete")},
            {B::Final, 67, 98, 18, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 69, 1, 58, u'e', true, EnderecoTransportadoraNota},
            {B::Final, 69, 59, 35, u'c', true, DaTransportadora("mundes")},
            {B::Final, 69, 94, 4, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 69, 98, 18, u'c', true, DaTransportadora("parierg")},
            {B::Final, 72, 1, 23, u'e', true, QuantidadeNota},
            {B::Final, 72, 24, 19, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 72, 43, 24, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 72, 91, 20, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 72, 111, 18, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 75, 1, 18, u'e', true,
             Rotulado(QStringLiteral("Carregamento: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 0, 1, 18, u'e', true,
             [](N n) { return QStringLiteral("Ped.Tavoren: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
            // Cut to its width as a whole: the seller's name shows its first eight characters.
            {B::Final, 0, 1, 18, u'e', true, VendedorNota(QStringLiteral("Vendedor: "))},
            {B::Final, 0, 1, 25, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
            {B::Final, 84, 25, 90, u'e', true, FantasiaNota},
            {B::Final, 84, 115, 10, u'e', true, NumeroNota},

            // The closing block of a continued form: stars where the totals would be.
            {B::Continuacao, 56, 1, 25, u'e', true, FolhaNota},
        },
        EstrelasNasLinhas(B::Continuacao, {60, 63, 67, 69}, 1, 134),
        {
            {B::Continuacao, 72, 1, 61, u'e', true, Estrelas(61)},
            {B::Continuacao, 84, 25, 90, u'e', true, FantasiaNota},
            {B::Continuacao, 84, 115, 10, u'e', true, NumeroNota},
        },
    });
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
    r.ContinuaItens = MarcaContinua(119);
    r.ContinuaMensagens = MarcaContinua(105);
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    r.Mensagens.MensagensItens = TMensagensItens::Contribuintes;
    r.Mensagens.Largura = 134;
    r.Mensagens.LinhaInicial = false;
    const TRegrasFormulario& irma = DeclaracaoLayout19().Regras;
    r.SQLCliente = irma.SQLCliente;
    r.SQLParcelas = irma.SQLParcelas;
    r.SQLItens = SQLItensVendidosNota();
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
