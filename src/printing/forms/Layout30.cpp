// Layout 30: the continuous invoice form in elite type (no page length: every form ends with its form feed), its
// printed area from column 19 (a margin of 18 blanks before every text, none before the filler lines), the number
// and the nature mark in double width between SO and DC4, two installments a line, a blank line after the items and
// the observation with the company's message, a reference block with the invoice's CFOP list. Names, addresses and
// messages print without their accents, the stub's client name with them. ESC J 12 opening every form, SO, DC4 and
// every form feed (between invoices, at breaks, one after the last, an empty list's too) reach "Notas.txt" as well;
// its count shows before the editor opens the file.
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

// Columns below are those of the text after the margin: the page's column 19 is its first.
QString Plano(const QString& texto)
{
    return RemoverAcentos(texto);
}
// "FOLHA 01 / 02" on a load, "FOLHA 01/02" without one.
QString FolhaCarga(N n)
{
    return QStringLiteral("FOLHA ") + FormatFloat(QStringLiteral("00"), n.Folha)
           + (ComCargaNota(n) ? QStringLiteral(" / ") : QStringLiteral("/")) + FormatFloat(QStringLiteral("00"), n.Folhas);
}
QString DataPedido(N n)
{
    const QDate data = n.Valor("pvdlanc").toDate();
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
// The installments two to a line, at most four.
QStringList Parcelas(N n)
{
    return LinhasEntradasNota(n.Parcelas, 2, 2, [&n](int) {
        TQuery& p = n.Parcelas;
        return AlinharTexto(FormatarCampo(p[u"cprpgcod"], "#000"), 15, u'd', true)
               + AlinharTexto(DataCampo(p[u"cprpgdvenc"]), 17, u'd', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), 17, u'd', true)
               + u' ';
    });
}

// Per invoice: "cfops" - "CFOP: " and the invoice's codes joined by "/" when it has more than one.
void Preparar(TNotaFormulario& n)
{
    PrepararSubstitutoNota(n);
    TQuery cfops(QStringLiteral("Select distinct nfigtcfopcod from nfi where nfinfnum = :0 and nfinfserie = :1 and "
                                "nfinfparcod = :2 and nfinfempparcod = :3 and nfigtcfopcod is not null order by 1"));
    cfops.Open(QVariantList{n.Nota[u"nfnum"].AsInteger(), n.Nota[u"nfserie"].AsString(), n.Nota[u"nfparcod"].AsInteger(),
                            n.Nota[u"nfempparcod"].AsInteger()});
    QStringList codigos;
    for (cfops.First(); !cfops.Eof(); cfops.Next())
        codigos << QString::number(cfops.Fields(0).AsInteger());
    n.Valores.insert(QStringLiteral("cfops"),
                     codigos.size() > 1 ? QStringLiteral("CFOP: ") + codigos.join(u'/') : QString());
}

TCampoFormulario ComAcentos(TCampoFormulario c)
{
    c.Acentos = true;
    return c;
}

std::vector<TCampoFormulario> Campos()
{
    const auto estrelas = [](int q) { return [q](N) { return EstrelasNota(q); }; };
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header: the number and the nature mark in double width.
            {B::Cabecalho, 2, 1, 0, u'e', false,
             [](N n) { return u'\x0e' + AlinharTexto(NumeroNota(n), 50, u'd', true) + u'\x0e'; }},
            {B::Cabecalho, 4, 1, 0, u'e', false,
             [](N n) {
                 return u'\x0e' + QString(32, u' ') + AlinharTexto(QStringLiteral("X"), 6, EntradaNota(n) ? u'd' : u'e', false)
                        + u'\x14';
             }},
            ComAcentos({B::Cabecalho, 10, 1, 35, u'e', true, DaNota("opnfdes")}),
            {B::Cabecalho, 10, 36, 7, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 10, 43, 20, u'c', true, DosValores("ufie")},
            {B::Cabecalho, 13, 1, 62, u'e', true, [](N n) { return Plano(ClienteNota(n)); }},
            {B::Cabecalho, 13, 63, 23, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 13, 86, 14, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 15, 1, 56, u'e', true, [](N n) { return Plano(n.Cliente[u"cliruaent"].AsString()); }},
            {B::Cabecalho, 15, 57, 20, u'c', true, [](N n) { return Plano(n.Cliente[u"clibaient"].AsString()); }},
            {B::Cabecalho, 15, 77, 9, u'd', true, DoCliente("clicepent")},
            {B::Cabecalho, 15, 86, 14, u'e', true, [](N) { return QString(); }},
            {B::Cabecalho, 17, 1, 35, u'e', true, [](N n) { return Plano(n.Cliente[u"mundes"].AsString()); }},
            {B::Cabecalho, 17, 36, 22, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 17, 58, 5, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 17, 63, 23, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 17, 86, 14, u'e', true, [](N) { return QString(); }},
            {B::Cabecalho, 20, 1, 0, u'e', false, {}, {}, Parcelas},

            // An item line: its description keeps its accents.
            ComAcentos({B::Item, 26, 1, 9, u'd', true, [](N n) { return FormatFloat(QStringLiteral("#00000000"), n.Itens[u"nfipprocod"].AsInteger()); }}),
            {B::Item, 26, 11, 53, u'e', true, DoItem("prodes")},
            {B::Item, 26, 64, 3, u'd', true, DoItem("nfigtcst")},
            {B::Item, 26, 67, 4, u'd', true, DoItem("nfipuveun")},
            {B::Item, 26, 71, 8, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 26, 79, 9, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 26, 88, 9, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 26, 97, 4, u'd', true, MascaraDoItem("nfialiqicms", "#00")},
        },
        // The closing block of the invoice's last form.
        ImpostosNota(B::Final, 56, {{1, 19}, {20, 20}, {40, 20}, {60, 18}, {78, 21}}),
        TotaisNota(B::Final, 58, {{1, 19}, {20, 20}, {40, 20}, {60, 18}, {78, 21}}),
        {
            {B::Final, 61, 1, 51, u'e', true, [](N n) { return Plano(n.Transportadora[u"pardes"].AsString()); }},
            {B::Final, 61, 52, 10, u'd', true, DosValores("frete")},
            {B::Final, 61, 79, 21, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 63, 1, 51, u'e', true,
             [](N n) {
                 return Plano(n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString());
             }},
            {B::Final, 63, 52, 23, u'c', true, [](N n) { return Plano(n.Transportadora[u"mundes"].AsString()); }},
            {B::Final, 63, 75, 4, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 63, 79, 21, u'c', true, DaTransportadora("parierg")},
            {B::Final, 65, 1, 16, u'e', true, [](N n) { return FormatFloat(QStringLiteral("#,##0"), n.SomaQuantidade); }},
            {B::Final, 65, 17, 18, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 65, 35, 12, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 65, 66, 17, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 65, 83, 17, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 68, 1, 1, u'e', true, Fixo(QStringLiteral(" "))},
            {B::Final, 68, 2, 18, u'e', true, FolhaCarga},
            {B::Final, 68, 20, 25, u'e', true,
             [](N n) {
                 return QStringLiteral("No Carga: ")
                        + (ComCargaNota(n) ? FormatarCampo(n.Nota[u"nfpvcarcod"], "#0000") : QString());
             }},
            {B::Final, 0, 1, 18, u'e', true,
             [](N n) { return QStringLiteral(" Pedido: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
            {B::Final, kMesmaLinha, 19, 25, u'e', true, DosValores("cfops")},
            {B::Final, 0, 1, 0, u'e', false, [](N n) { return QStringLiteral(" Data Ped: ") + DataPedido(n); }},
            {B::Final, 0, 1, 39, u'e', true, [](N n) { return Plano(QStringLiteral(" Fantasia: ") + n.Cliente[u"parfan"].AsString()); }},
            {B::Final, 0, 1, 39, u'e', true, [](N n) { return Plano(QStringLiteral(" Vendedor: ") + TextoValorNota(n, "pardes")); }},
            ComAcentos({B::Final, 0, 1, 0, u'e', false, Rotulado(QStringLiteral(" Cel.: "), DosValores("parcel"))}),
            ComAcentos({B::Final, 0, 1, 0, u'e', false, Rotulado(QStringLiteral(" Ped.Cli: "), DosValores("pvpedcli"))}),
            {B::Final, 0, 1, 0, u'e', false, DevolvidaNota(QStringLiteral(" Dev.NF:")), ComDevolucaoNota},
        },
    });
    // The stub: the client's name with its accents, the number in double width.
    const std::vector<TCampoFormulario> canhoto = {
        ComAcentos({B::Final, 81, 15, 70, u'e', true, ClienteNota}),
        {B::Final, 81, 85, 0, u'e', false, [](N n) { return u'\x0e' + AlinharTexto(NumeroNota(n), 8, u'd', true) + u'\x14'; }},
    };
    c.insert(c.end(), canhoto.begin(), canhoto.end());

    // The closing block of a continued form: stars where the totals and the references would be.
    for (int linha : {56, 58, 61, 63, 65})
        c.push_back({B::Continuacao, linha, 1, 99, u'e', true, estrelas(99)});
    c.push_back({B::Continuacao, 68, 1, 25, u'e', true, FolhaNota});
    for (int i = 0; i < 7; ++i)
        c.push_back({B::Continuacao, kLinhaSeguinte, 1, 39, u'e', true, estrelas(39)});
    for (TCampoFormulario f : canhoto) {
        f.Bloco = B::Continuacao;
        c.push_back(f);
    }
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 30;
    r.Arquivo = QStringLiteral("Notas.txt");
    // ESC x 0, ESC M, ESC DC2, ESC 0, ESC O (no page length).
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bM\x1b\x12\x1b\x30\x1bO");
    r.Escritor.Margem = 18;
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x0c"); // ESC J 12
    r.InicioFormularioNoArquivo = true;
    r.SaltoAposNotaNoArquivo = true;
    r.SaltoContinuacaoNoArquivo = true;
    r.SaltoSemNotas = true;
    r.ContagemAntesDoEditor = true;
    r.FolgaItens = 1;
    r.LinhaItens = 26;
    r.LinhaContinua = 53;
    r.LinhaAposItens = QStringLiteral(" ");
    r.ContinuaItens = MarcaContinua(84);
    r.ContinuaMensagens = MarcaContinua(73);
    // The observation, " " and the company's message as one paragraph, whatever the operation.
    r.Mensagens.ObservacaoSempre = true;
    r.Mensagens.MensagensItens = TMensagensItens::Nenhuma;
    r.Mensagens.Largura = 99;
    r.Mensagens.LinhaInicial = false;
    const TRegrasFormulario& irma = DeclaracaoLayout19().Regras;
    r.SQLCliente = irma.SQLCliente;
    r.SQLParcelas = irma.SQLParcelas;
    r.SQLItens = DeclaracaoLayout20().Regras.SQLItens;
    r.SQLPedido = irma.SQLPedido;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout30()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = Preparar;
        // The messages lose their accents before they print.
        l.AjustarMensagens = [](TNotaFormulario&, QStringList& linhas) {
            for (QString& linha : linhas)
                linha = RemoverAcentos(linha);
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout30(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout30(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
