// Layout 18: the 88-line invoice form in condensed pica, 141 columns, no margin. Layout 25's addressee block,
// registration choice and message lines, with three rules of its own: each item shows a letter for its product's
// fiscal classification (explained by the legend of the last form, its first six), the seed registry numbers
// (RENASEM) of the products close the message lines, and the receivable titles print four to a line. Every form
// opens with ESC J 11 and its number lines stand between SO and DC4, in the "<Arquivo>" file too.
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

QString Tipo(N n)
{
    return n.Nota[u"opnftopnfcod"].AsString().trimmed().toUpper();
}
std::function<QString(N)> Endereco(const char* proprio, const char* entrega)
{
    return [proprio, entrega](N n) {
        return n.Cliente[QString::fromLatin1(Tipo(n) == QLatin1String("AC") ? entrega : proprio)].AsString();
    };
}
// The number in double width: SO before the line, DC4 after it.
QString NumeroLargo(N n)
{
    return u'\x0e' + AlinharTexto(FormatarCampo(n.Nota[u"nfnum"], "000000"), 69, u'd', false) + u'\x14';
}
// A weight in the general number format ("1,5 kg").
QString Peso(N n, const char* campo)
{
    return FloatToStr(n.Nota[QString::fromLatin1(campo)].AsFloat()) + QStringLiteral(" kg");
}
// The letter of the item's fiscal classification: "A" for the first one met, each new one the next character.
QString Letra(N n)
{
    const qsizetype i = n.Valor("classificacoes").toStringList().indexOf(n.Itens[u"estclfiscal"].AsString());
    return i < 0 ? QString() : QString(QChar(u'A' + int(i)));
}
// A line of the legend: the letter and its classification, while the invoice has that many.
TCampoFormulario Legenda(int Linha, int Indice)
{
    return {B::Final, Linha, 55, 16, u'e', true,
            [Indice](N n) {
                return QString(QChar(u'A' + Indice)) + QStringLiteral(" - ")
                       + n.Valor("classificacoes").toStringList().value(Indice);
            },
            [Indice](N n) { return n.Valor("classificacoes").toStringList().size() > Indice; }};
}
// The titles four to a line, at most twelve.
QStringList Titulos(N n)
{
    return LinhasEntradasNota(n.Parcelas, 4, 3, [&n](int sequencia) {
        TQuery& t = n.Parcelas;
        return AlinharTexto(QStringLiteral("  ") + QString::number(sequencia), 5, u'e', true)
               + AlinharTexto(DataCampo(t[u"docdvenc"]), 11, u'e', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), t[u"docv"].AsFloat()), 14, u'e', true);
    });
}
// The collection kind of the last title printed.
QString FormaPagamento(N n)
{
    TQuery& t = n.Parcelas;
    if (t.IsEmpty())
        return QString();
    t.SetRecNo(std::min(12, t.RecordCount()));
    const QString forma = t[u"fpgto"].AsString();
    t.First();
    return forma;
}
// The delivery address in lines of 69, at most two; "DC" and "DF" give one empty line.
QStringList Entrega(N n)
{
    const QString tipo = Tipo(n);
    const QString texto = tipo == QLatin1String("DC") || tipo == QLatin1String("DF")
                              ? QStringLiteral(" ")
                              : n.Cliente[u"cliruaent"].AsString() + QStringLiteral(", ") + n.Cliente[u"clibaient"].AsString()
                                    + u' ' + n.Cliente[u"mundesent"].AsString() + u'-'
                                    + n.Cliente[u"munufsiglaent"].AsString() + u' ' + n.Cliente[u"clicepent"].AsString()
                                    + QStringLiteral(" Fone: ") + n.Cliente[u"clifoneent"].AsString();
    return QuebrarTextoLinhas(texto, 69, false, true).mid(0, 2);
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header (page columns).
            {B::Cabecalho, 2, 1, 0, u'e', false, NumeroLargo},
        },
        MarcaEntradaSaida(5, 100, 13, false),
        {
            {B::Cabecalho, 10, 1, 44, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 10, 45, 18, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 10, 63, 37, u'c', true, DosValores("ufie")},
            {B::Cabecalho, 13, 1, 94, u'e', true, ClienteNota},
            {B::Cabecalho, 13, 95, 30, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 13, 125, 17, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 15, 1, 78, u'e', true, Endereco("parrua", "cliruaent")},
            {B::Cabecalho, 15, 79, 31, u'c', true, Endereco("parbai", "clibaient")},
            {B::Cabecalho, 15, 110, 15, u'c', true, Endereco("parcep", "clicepent")},
            {B::Cabecalho, 17, 1, 55, u'e', true, Endereco("mundes", "mundesent")},
            {B::Cabecalho, 17, 56, 27, u'c', true, Endereco("parfone", "clifoneent")},
            {B::Cabecalho, 17, 83, 9, u'c', true, Endereco("munufsigla", "munufsiglaent")},
            {B::Cabecalho, 17, 92, 33, u'c', true, DosValores("inscricao")},
            {B::Cabecalho, 20, 1, 0, u'e', false, {}, {}, Titulos},
            {B::Cabecalho, 24, 73, 0, u'e', false, {}, {}, Entrega},

            // An item line: its classification's letter, the sold unit value and total.
            {B::Item, 29, 1, 13, u'e', true, MascaraDoItem("nfipprocod", "#000000")},
            {B::Item, 29, 14, 46, u'e', true, DoItem("prodes")},
            {B::Item, 29, 60, 4, u'c', true, Letra},
            {B::Item, 29, 64, 4, u'c', true, DoItem("nfigtcst")},
            {B::Item, 29, 68, 4, u'c', true, DoItem("nfipuveun")},
            {B::Item, 29, 72, 14, u'd', true, MascaraDoItem("nfiqtde", "#,##0.0000")},
            {B::Item, 29, 86, 17, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 29, 103, 20, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 29, 123, 6, u'd', true, MascaraDoItem("nfialiqicms", "#00")},
            {B::Item, 29, 129, 13, u'e', true, [](N) { return QString(); }},
        },
        // The closing block of the invoice's last form, pushed down by messages past its first line.
        ImpostosNota(B::Final, 58, {{1, 29}, {30, 31}, {61, 30}, {91, 27}, {118, 24}}),
        TotaisNota(B::Final, 60, {{1, 29}, {30, 31}, {61, 30}, {91, 27}, {118, 24}}),
        {
            {B::Final, 63, 1, 70, u'e', true, DaTransportadora("pardes")},
            {B::Final, 63, 71, 16, u'd', true, DosValores("frete")},
            {B::Final, 63, 116, 26, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 65, 1, 71, u'e', true, EnderecoTransportadoraNota, ComTransportadoraNota},
            {B::Final, 65, 72, 34, u'c', true, DaTransportadora("mundes"), ComTransportadoraNota},
            {B::Final, 65, 106, 10, u'c', true, DaTransportadora("munufsigla"), ComTransportadoraNota},
            {B::Final, 65, 116, 26, u'c', true, DaTransportadora("parierg"), ComTransportadoraNota},
            {B::Final, 67, 26, 26, u'c', false, Fixo(QStringLiteral("VOLUMES"))},
            {B::Final, 67, 104, 26, u'c', true, [](N n) { return Peso(n, "nfpesob"); }},
            {B::Final, 67, 130, 12, u'c', true, [](N n) { return Peso(n, "nfpesol"); }},
            {B::Final, 70, 1, 15, u'e', true, FolhaNota},
            {B::Final, 70, 16, 39, u'e', true,
             Rotulado(QStringLiteral("No Carga: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 70, 55, 0, u'e', false, Fixo(QStringLiteral(" Legenda Cl.Fisc"))},
            {B::Final, 0, 1, 15, u'e', true,
             [](N n) { return QStringLiteral("Vendedor: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("pvparcod").toDouble()); }},
            {B::Final, M, 16, 39, u'e', true, Rotulado(QStringLiteral(" "), DosValores("pardes"))},
            Legenda(M, 0),
            {B::Final, 0, 1, 54, u'e', true, Rotulado(QStringLiteral("FANTASIA: "), DoCliente("parfan"))},
            Legenda(M, 1),
            {B::Final, 0, 1, 20, u'e', true,
             [](N n) { return QStringLiteral("Cliente: ") + FormatarCampo(n.Cliente[u"cliparcod"], "#0000"); }},
            {B::Final, M, 21, 34, u'e', true, [](N n) { return QStringLiteral("Forma de Pagto: ") + FormaPagamento(n); }},
            Legenda(M, 2),
            {B::Final, 0, 1, 54, u'e', true, Rotulado(QStringLiteral("Horario de Entrega: "), DoCliente("clihoraent"))},
            Legenda(M, 3),
            {B::Final, 0, 1, 54, u'e', true, Rotulado(QStringLiteral("Recebe Sabado - "), DoCliente("sabado"))},
            Legenda(M, 4),
            {B::Final, 0, 1, 20, u'e', true,
             [](N n) { return QStringLiteral("Pedido: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
            {B::Final, M, 21, 34, u'e', true, Rotulado(QStringLiteral("Pedido do Cliente: "), DosValores("pvpedcli"))},
            Legenda(M, 5),
            {B::Final, 0, 1, 0, u'e', false,
             DevolvidaNota(QStringLiteral("Dev. ref. Nota Fiscal: ")),
             ComDevolucaoNota},
            {B::Final, 83, 1, 0, u'e', false, NumeroLargo},
        },
        // The closing block of a continued form: stars where the totals would be.
        EstrelasNasLinhas(B::Continuacao, {58, 60, 63, 65, 67}, 1, 141),
        {
            {B::Continuacao, 70, 1, 25, u'e', true, FolhaNota},
        },
    });
    for (int i = 0; i < 7; ++i)
        c.push_back({B::Continuacao, 0, 1, 70, u'e', true, Estrelas(70)});
    c.push_back({B::Continuacao, 83, 1, 0, u'e', false, NumeroLargo});
    return c;
}

TRegrasFormulario Regras()
{
    const TRegrasFormulario& irma = DeclaracaoLayout25().Regras;
    TRegrasFormulario r;
    r.Layout = 18;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC 9, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x58");
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x0b"); // ESC J 11
    r.InicioFormularioNoArquivo = true;
    r.FolgaItens = 1;
    r.LinhaItens = 29;
    r.LinhaContinua = 55;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(120, 11);
    r.Mensagens = irma.Mensagens;
    r.SQLCliente = irma.SQLCliente;
    r.SQLParcelas = irma.SQLParcelas;
    // The description is the segment's and the packaging's (an item of a product without them still prints, so
    // no line of the invoice goes missing); the classification and the seed registry number are
    // the product's in the issuing company.
    r.SQLItens = QStringLiteral(
        "select nfipprocod,cast(coalesce(segdes,'')||' '||coalesce(ssegdes,'') as varchar(254)) as prodes,nfigtcst,nfipuveun,nfiqtde,"
        "(nfi_val_vendido) as vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,"
        "gtlegenda,coalesce(estclfiscal,'') as estclfiscal,coalesce(est_renasem,'') as est_renasem from nfi join pro "
        "on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = procod "
        "left join seg on segcod=prosegcod left join sseg on ssegcod = nfipuvessegcod join est on estprocod=nfipprocod and "
        "estempparcod=nfinfempparcod left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
    r.SQLPedido = QStringLiteral(
        "select pvparcod,pardes,pvpedcli,pvcodrem,parcel from pv join par on pvcod = :0 and pvempparcod = :1 and "
        "pvparcod=parcod");
    r.PedidoDoUltimoItem = true;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout18()
{
    static const TDeclaracaoFormulario d = [] {
        const TDeclaracaoFormulario& irma = DeclaracaoLayout25();
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = [irma = &irma](TNotaFormulario& n) {
            PrepararSubstitutoNota(n);
            irma->PrepararNota(n);
            // The classifications in order of first use, and the seed registry numbers, the one met last first.
            QStringList classificacoes, renasem;
            for (n.Itens.First(); !n.Itens.Eof(); n.Itens.Next()) {
                const QString classificacao = n.Itens[u"estclfiscal"].AsString();
                if (!classificacoes.contains(classificacao))
                    classificacoes << classificacao;
                const QString registro = n.Itens[u"est_renasem"].AsString().trimmed();
                if (!registro.isEmpty() && !renasem.contains(registro))
                    renasem.prepend(registro);
            }
            n.Itens.First();
            n.Valores.insert(QStringLiteral("classificacoes"), classificacoes);
            n.Valores.insert(QStringLiteral("renasem"), renasem);
        };
        l.PrepararFormulario = PrepararInscricaoProdutorNota;
        l.AjustarMensagens = [irma = &irma](TNotaFormulario& n, QStringList& m) {
            irma->AjustarMensagens(n, m);
            const QStringList renasem = n.Valor("renasem").toStringList();
            if (!renasem.isEmpty())
                m << QStringLiteral(" ");
            for (const QString& r : renasem)
                m << AlinharTexto(QStringLiteral("RENASEM : ") + r, 130, u'e', true);
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout18(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout18(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
