// Layout 16: the 89-line invoice form in condensed pica at 100/360 inch, every form opened by ESC J 18 on a
// printer. Installments three to a line (nine at most), the plain items, one line per product group, then the
// message lines, which end with the order's observation; a "VV" operation prints its items at their sold values
// and, sold above its stored totals, only its unconditional-discount line in place of the messages. Only the
// products total and the second totals line are filled; the carrier block only for a load with a carrier.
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

bool ComTransportadora(N n)
{
    return n.Transportadora[u"carparcod"].AsInteger() > 0;
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (columns of the text, the page's column 3 its first).
            {B::Cabecalho, 2, 1, 0, u'e', false, [](N) { return QString(); }},
        },
        MarcaEntradaSaida(5, 87, 15),
        {
            {B::Cabecalho, 11, 1, 47, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 11, 48, 9, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 11, 57, 47, u'e', true, DosValores("ufie")},
            {B::Cabecalho, 14, 1, 77, u'e', true, ClienteNota},
            {B::Cabecalho, 14, 78, 23, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 14, 104, 23, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 16, 1, 100, u'e', true,
             [](N n) {
                 return n.Cliente[u"cliruaent"].AsString() + u' ' + n.Cliente[u"clibaient"].AsString() + u' '
                        + n.Cliente[u"clicepent"].AsString();
             }},
            {B::Cabecalho, 16, 104, 23, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 18, 1, 54, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 18, 55, 23, u'e', true, DoCliente("clifoneent")},
            {B::Cabecalho, 18, 78, 5, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 18, 83, 26, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 18, 109, 25, u'c', true, HoraNota},
            {B::Cabecalho, 21, 1, 0, u'e', false, {}, {}, [](N n) { return LinhasParcelasNota(n, 15, 14, 14); }},
            {B::Cabecalho, 26, 1, 75, u'd', true, Fixo(QStringLiteral("CFOP"))},

            // A plain item line; a "VV" operation's at the sold value.
            {B::Item, 28, 1, 9, u'e', true, DoItem("proref")},
            {B::Item, 28, 10, 61, u'e', true,
             [](N n) { return n.Itens[u"prodes"].AsString() + u' ' + n.Itens[u"gtlegenda"].AsString(); }},
            {B::Item, 28, 71, 7, u'c', true, DoItem("nfigtcfopcod")},
            {B::Item, 28, 78, 5, u'c', true, DoItem("nfigtcst")},
            {B::Item, 28, 83, 6, u'c', true, DoItem("nfipuveun")},
            {B::Item, 28, 89, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 28, 95, 16, u'd', true, UnitarioNota},
            {B::Item, 28, 111, 12, u'd', true, TotalItemNota},

            // A group line.
            {B::Grupo, 28, 1, 12, u'e', true, [](N n) { return n.Grupo->Referencia; }},
            {B::Grupo, 28, 13, 49, u'e', true,
             [](N n) { return n.Grupo->Descricao + u' ' + n.Grupo->Embalagem + u' ' + n.Grupo->Legenda; }},
            {B::Grupo, 28, 62, 5, u'c', true, [](N n) { return QString::number(n.Grupo->CFOP); }},
            {B::Grupo, 28, 67, 5, u'c', true, [](N n) { return n.Grupo->CST; }},
            {B::Grupo, 28, 72, 6, u'c', true, [](N n) { return n.Grupo->Unidade; }},
            {B::Grupo, 28, 78, 6, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#000"), n.Grupo->Quantidade); }},
            {B::Grupo, 28, 84, 16, u'd', true,
             [](N n) {
                 const double total = VendaVendidoNota(n) ? n.Grupo->TotalVendido : n.Grupo->Total;
                 return DinheiroNota(n.Grupo->Quantidade == 0 ? 0 : total / n.Grupo->Quantidade);
             }},
            {B::Grupo, 28, 100, 20, u'd', true, TotalGrupoNota},
            {B::Grupo, 28, 120, 5, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#00"), n.Grupo->AliquotaICMS); }},

            // The closing block of the invoice's last form.
            {B::Final, 70, 93, 30, u'd', true, DinheiroDaNota("nfvp")},
        },
        TotaisNota(B::Final, 72, {{1, 19}, {20, 20}, {40, 29}, {69, 24}, {93, 30}}),
        {
            {B::Final, 75, 1, 73, u'e', true, DaTransportadora("pardes"), ComTransportadora},
            {B::Final, 75, 74, 10, u'e', true, DosValores("frete"), ComTransportadora},
            {B::Final, 75, 103, 30, u'c', true, DocumentoTransportadoraNota, ComTransportadora},
            {B::Final, 78, 1, 62, u'e', true, EnderecoTransportadoraNota, ComTransportadora},
            {B::Final, 78, 63, 30, u'e', true, DaTransportadora("mundes"), ComTransportadora},
            {B::Final, 78, 93, 2, u'c', true, DaTransportadora("munufsigla"), ComTransportadora},
            {B::Final, 78, 95, 25, u'c', true, DaTransportadora("parierg"), ComTransportadora},
            {B::Final, 80, 1, 11, u'c', true, [](N n) { return DinheiroNota(n.SomaQuantidade) + u' '; }},
            {B::Final, 80, 12, 30, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 80, 42, 24, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 80, 66, 16, u'c', true, Fixo(QStringLiteral(" "))},
            {B::Final, 80, 82, 28, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 80, 110, 19, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 83, 1, 41, u'e', true, FolhaNota},
            {B::Final, 83, 42, 22, u'e', true, Rotulado(QStringLiteral("Ped Cliente: "), DosValores("pvpedcli"))},
            {B::Final, 0, 1, 41, u'e', true, Fixo(QStringLiteral(" ")), SemCargaNota},
            {B::Final, M, 42, 20, u'e', true, [](N n) { return QStringLiteral("Num NF: ") + NumeroSerieNota(n); },
             SemCargaNota},
            {B::Final, M, 1, 41, u'e', true,
             Rotulado(QStringLiteral("Carregamento: "), MascaraDaNota("nfpvcarcod", "00000000")), ComCargaNota},
            {B::Final, M, 42, 20, u'e', true, [](N n) { return QStringLiteral("Controle: ") + NumeroSerieNota(n); }, ComCargaNota},
            {B::Final, 0, 1, 41, u'e', true,
             [](N n) {
                 return QStringLiteral("Pedido Interno: ")
                        + FormatFloat(QStringLiteral("00000000"), n.Valor("nfippcodultimo").toDouble());
             }},
            {B::Final, M, 42, 22, u'e', true, Rotulado(QStringLiteral("Ped Remoto: "), DosValores("pvcodrem"))},
            {B::Final, 0, 1, 41, u'e', true, Rotulado(QStringLiteral("Cliente: "), DoCliente("parfan"))},
            {B::Final, M, 42, 0, u'e', false, DosValores("pardes")},
            {B::Final, 0, 1, 41, u'e', true, [](N n) { return QStringLiteral("Tipo de Cobr.: ") + TipoCobrancaNota(n, 9); }},
            {B::Final, M, 42, 0, u'e', false, DosValores("parcel")},
            {B::Final, 0, 1, 0, u'e', false, Fixo(QStringLiteral(" "))},
            {B::Final, 0, 1, 0, u'e', false, [](N) { return QString(); }},
        },
        // The closing block of a continued form: stars where the totals would be.
        EstrelasNasLinhas(B::Continuacao, {70, 72, 75, 78, 80}, 1, 120),
        {
            {B::Continuacao, 83, 1, 0, u'e', false, [](N n) { return u' ' + FolhaNota(n); }},
        },
    });
    for (int i = 0; i < 5; ++i)
        c.push_back({B::Continuacao, 0, 1, 51, u'e', true, Estrelas(51)});
    c.push_back({B::Continuacao, 0, 1, 0, u'e', false, [](N) { return QString(); }});
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 16;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC + 100; no page length.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x2b\x64");
    r.Escritor.Margem = 2;
    // ESC J 18 opens every form, on a printer only.
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x12");
    r.FolgaItens = 1;
    r.LinhaItens = 28;
    r.LinhaContinua = 64;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(105);
    r.AgruparItens = true;
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF")};
    r.Mensagens.MensagensItens = TMensagensItens::Contribuintes;
    r.Mensagens.Branco = TBrancoMensagens::AntesDaObservacao;
    r.Mensagens.ObservacaoPedido = true;
    r.Mensagens.Largura = 131;
    r.Mensagens.LinhaInicial = false;
    ConsultasNotaAgrupada(r);
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout16()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = [](TNotaFormulario& n) {
            PrepararSubstitutoNota(n);
            PrepararDescontoVendidoNota(n);
        };
        l.AjustarMensagens = MensagemDescontoNota;
        // The invoice's discount counts a line in its total.
        l.LinhasExtras = [](TNotaFormulario& n) { return n.Nota[u"nfvodesc"].AsFloat() > 0 ? 1 : 0; };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout16(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout16(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
