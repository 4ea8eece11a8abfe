// Layout 23: the 88-line invoice form in condensed print, the number at its top and foot in double width, 21 item
// lines from line 32 (elqinf 23), the continuation at line 53 and the closing block from line 57.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// A party's CPF or CNPJ masked; none when there is none (an invoice without a load has no carrier).
QString Documento(const TField& Campo)
{
    // Trimming comes first, so a column filled only with blanks counts as no document and returns
    // an empty string; FormatarCPFCNPJ is called only with text that has something in it.
    const QString t = Campo.AsString().trimmed();
    return t.isEmpty() ? QString() : FormatarCPFCNPJ(t);
}
// The two fillers are as wide as the fields that print them: 134 from column 1, and 53 from column
// 61 to 113. A field widened in Campos needs its filler lengthened too.
const QString kEstrelas134 = QString(134, u'*');
const QString kEstrelas53 = QString(53, u'*');

// Sheet 2 of 3 reads "FOLHA 02/03". The total is part of the text on the first sheet as well, so
// n.Folhas must already hold the final count when the first form is rendered.
QString Folha(N n)
{
    return QStringLiteral("FOLHA ") + FormatFloat(QStringLiteral("00"), n.Folha) + u'/'
           + FormatFloat(QStringLiteral("00"), n.Folhas);
}

// The list stores functions, not values: each is called with the invoice being printed, so one
// list serves the whole run. On the totals lines each width ends where the next column starts
// (1+31=32, 32+33=65, 65+42=107), so moving one amount means adjusting its neighbours.
std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = {
        // Header, on every form.
        {B::Cabecalho, 2, 1, 67, u'd', true, MascaraDaNota("nfnum", "000000")},
        {B::Cabecalho, 4, 90, 11, u'd', false, Fixo(QStringLiteral("X")),
         [](N n) { return n.Nota[u"opnfnat"].AsString().trimmed() == QLatin1String("E"); }},
        {B::Cabecalho, 4, 90, 11, u'e', false, Fixo(QStringLiteral("X")),
         [](N n) { return n.Nota[u"opnfnat"].AsString().trimmed() != QLatin1String("E"); }},
        {B::Cabecalho, 10, 39, 49, u'e', false, Rotulado(QStringLiteral("Tel. "), DosValores("telefone"))},
        {B::Cabecalho, 13, 2, 71, u'e', true, DaNota("opnfdes")},
        {B::Cabecalho, 13, 73, 18, u'c', true, DosValores("cfop")},
        {B::Cabecalho, 17, 2, 65, u'e', true, DoCliente("pardes")},
        {B::Cabecalho, 17, 67, 23, u'c', true, DoCliente("cliparcod")},
        {B::Cabecalho, 17, 90, 34, u'c', true, [](N n) { return Documento(n.Cliente[u"parcnpjcpf"]); }},
        {B::Cabecalho, 17, 124, 13, u'd', true, DataDaNota("nfdemi")},
        {B::Cabecalho, 20, 2, 65, u'e', true, DoCliente("cliruaent")},
        {B::Cabecalho, 20, 67, 33, u'c', true, DoCliente("clibaient")},
        {B::Cabecalho, 20, 100, 24, u'c', true, DoCliente("clicepent")},
        {B::Cabecalho, 20, 124, 13, u'd', true, DataDaNota("nfdsai")},
        {B::Cabecalho, 23, 2, 44, u'e', true, DoCliente("mundes")},
        {B::Cabecalho, 23, 46, 33, u'c', true, DoCliente("clifoneent")},
        {B::Cabecalho, 23, 79, 12, u'c', true, DoCliente("munufsigla")},
        {B::Cabecalho, 23, 91, 33, u'c', true, DoCliente("parierg")},
        {B::Cabecalho, 23, 124, 13, u'd', true, HoraNota},
        {B::Cabecalho, 27, 1, 22, u'c', true, MascaraDosValores("nfippcod", "#0000")},
        {B::Cabecalho, 27, 24, 22, u'c', true, MascaraDosValores("locrotacod", "#0000")},
        {B::Cabecalho, 27, 47, 22, u'c', true, MascaraDosValores("pvparcod", "#0000")},
        {B::Cabecalho, 27, 70, 22, u'c', true, DosValores("ppdes")},
        {B::Cabecalho, 27, 93, 22, u'c', true, [](N n) { return n.Parcelas[u"tcdes"].AsString(); }, ComParcelasNota},
        {B::Cabecalho, 27, 116, 13, u'd', true, [](N n) { return DataCampo(n.Parcelas[u"cprpgdvenc"]); },
         ComParcelasNota},

        // An item line.
        {B::Item, 32, 2, 10, u'e', true, DoItem("proref")},
        {B::Item, 32, 12, 42, u'e', true, DoItem("prodes")},
        {B::Item, 32, 57, 5, u'c', true, DoItem("nfigtcst")},
        {B::Item, 32, 62, 5, u'c', true, DoItem("nfipuveun")},
        {B::Item, 32, 67, 8, u'd', true, MascaraDoItem("nfiqtde", "#000")},
        {B::Item, 32, 75, 11, u'd', true, DinheiroDoItem("vun")},
        {B::Item, 32, 108, 16, u'd', true, DinheiroDoItem("nfivt")},
        {B::Item, 32, 124, 4, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

        // The closing block of the invoice's last form.
        {B::Final, 57, 1, 31, u'd', true, DinheiroDaNota("nfbcicms")},
        {B::Final, 57, 32, 33, u'd', true, DinheiroDaNota("nfvicms")},
        {B::Final, 57, 65, 42, u'd', true, DinheiroDaNota("nfvipi")},
        {B::Final, 57, 107, 29, u'd', true, DinheiroDaNota("nfvp")},
        {B::Final, 60, 1, 31, u'd', true, DinheiroDaNota("nfvf")},
        {B::Final, 60, 32, 33, u'd', true, DinheiroDaNota("nfvs")},
        {B::Final, 60, 65, 42, u'd', true, DinheiroDaNota("nfvodesp")},
        {B::Final, 60, 107, 29, u'd', true, DinheiroDaNota("nfvc")},
        {B::Final, 64, 1, 64, u'e', true, DaTransportadora("pardes")},
        {B::Final, 64, 65, 12, u'd', true, DosValores("frete")},
        {B::Final, 64, 110, 28, u'c', true,
         [](N n) { return Documento(n.Transportadora[u"parcnpjcpf"]); }},
        {B::Final, 66, 1, 64, u'e', true, RuaEBairroTransportadoraNota},
        {B::Final, 66, 65, 39, u'c', true, DaTransportadora("mundes")},
        {B::Final, 66, 104, 5, u'c', true, DaTransportadora("munufsigla")},
        {B::Final, 66, 109, 39, u'c', true, DaTransportadora("parierg")},
        {B::Final, 68, 1, 18, u'c', true, [](N n) { return FormatFloat(QStringLiteral("#,##0.00"), n.SomaQuantidade); }},
        {B::Final, 68, 19, 21, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 68, 40, 25, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 68, 87, 29, u'c', true, DinheiroDaNota("nfpesob")},
        {B::Final, 68, 116, 11, u'c', true, DinheiroDaNota("nfpesol")},
        {B::Final, 71, 61, 53, u'e', false, Folha},
        {B::Final, 0, 61, 53, u'e', true, Rotulado(QStringLiteral("Car.: "), MascaraDaNota("nfpvcarcod", "#0000"))},
        {B::Final, 0, 61, 53, u'e', true, Rotulado(QStringLiteral("Fantasia: "), DoCliente("parfan"))},
        {B::Final, 0, 61, 53, u'e', true, Rotulado(QStringLiteral("Ped.Cli.: "), DosValores("pvpedcli"))},
        {B::Final, 0, 61, 53, u'e', true, Rotulado(QStringLiteral("Contato: "), DoCliente("clicontato"))},
        {B::Final, 0, 61, 53, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},

        // The closing block of a continued form: stars where the totals would be.
        {B::Continuacao, 57, 1, 134, u'e', true, [](N) { return kEstrelas134; }},
        {B::Continuacao, 60, 1, 134, u'e', true, [](N) { return kEstrelas134; }},
        {B::Continuacao, 64, 1, 134, u'e', true, [](N) { return kEstrelas134; }},
        {B::Continuacao, 66, 1, 134, u'e', true, [](N) { return kEstrelas134; }},
        {B::Continuacao, 68, 1, 134, u'e', true, [](N) { return kEstrelas134; }},
        {B::Continuacao, 71, 61, 53, u'e', false, Folha},
        {B::Continuacao, 0, 61, 53, u'e', true, [](N) { return kEstrelas53; }},
        {B::Continuacao, 0, 61, 53, u'e', true, [](N) { return kEstrelas53; }},
        {B::Continuacao, 0, 61, 53, u'e', true, [](N) { return kEstrelas53; }},
    };
    // The stub and the number again close both kinds of form.
    for (B bloco : {B::Final, B::Continuacao}) {
        c.push_back({bloco, 80, 30, 80, u'e', true,
                     FantasiaNota});
        c.push_back({bloco, 82, 1, 67, u'd', true, MascaraDaNota("nfnum", "000000")});
    }
    return c;
}

// Layout 22 copies this declaration and overrides only part of the rules. The file name,
// FolgaItens, the continuation marks, TiposComObservacao and the four queries reach it unchanged,
// so an edit to one of those alters both layouts.
TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 23;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC 9, ESC C 88, ESC J 9.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x58\x1bJ\x09");
    // These are the lines where Campos puts the invoice number, and they must move with it. A
    // double-width character takes two columns, so the field's width of 67 covers 134, the same
    // span as the star lines.
    r.Escritor.LinhasLarguraDupla = {2, 82};
    // The capacity of 23 less this 2 gives the 21 item lines; Layout 22 inherits the 2, and its 27
    // gives 25.
    r.FolgaItens = 2;
    // Must equal the line of the B::Item entries in Campos.
    r.LinhaItens = 32;
    r.LinhaContinua = 53;
    r.ContinuaItens = MarcaContinua(119);
    r.ContinuaMensagens = MarcaContinua(105);
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    // The query has to return the client columns named in Campos, clicontato and parfan among
    // them, and cliloccod, which the route lookup below reads.
    r.SQLCliente = SQLClienteContatoNota();
    // The parameters are invoice number, series, party and company, in that order. "CH/DH" exactly
    // fills the varchar(5). A null cprpgsta fails the comparison with 'D', so such a row is left
    // out too. This layout reads only tcdes and cprpgdvenc; cprpgcod, cprpgv and fpgto are for
    // Layout 22, which prints the installments from this same text.
    r.SQLParcelas = QStringLiteral(
        "Select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cast(case when tctdoc='CH' then 'CH/DH' else tctdoc end as "
        "varchar(5)) as fpgto,tcdes from cpr join cprpg on cprtipo='CRC' and cprdocnum = :0 and cprdocserie = :1 and "
        "cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and "
        "cprpgsta <> 'D' join tc on tccod = cprpgtccod order by cprpgcprcod,cprpgcod");
    // A quantity of 0 gives a unit value of 0 rather than a division error that would end the run. The item's row of
    // the product view is its packaging's in the invoice's company.
    r.SQLItens = SQLItensVendidosNota();
    // pvppcod is not printed; it is selected for the payment plan lookup in DeclaracaoLayout23.
    r.SQLPedido = QStringLiteral("select pvparcod,pardes,pvpedcli,pvcodrem,parcel,pvdlanc,pvppcod from pv join par on "
                                 "pvcod = :0 and pvempparcod = :1 and pvparcod=parcod");
    return r;
}

} // namespace

// Built once, on the first call, and handed out as a const reference. Layout 22 takes a copy
// before changing anything, so its edits do not show here.
const TDeclaracaoFormulario& DeclaracaoLayout23()
{
    // The members are set by position. The two lambdas have the same signature, so swapping them
    // would still compile, but the telephone and the per-invoice lookups would then run at each
    // other's moment.
    static const TDeclaracaoFormulario d{
        Regras(), Campos(),
        // The issuing company's telephone, of the first invoice's company.
        [](TNotaFormulario& n) {
            n.Valores.insert(QStringLiteral("telefone"),
                             AbrirConsultaValor(QStringLiteral("Select parfone from par where parcod = :0"),
                                                n.Nota[u"nfempparcod"].AsInteger()));
        },
        // The payment plan of the order and the route of the client's locality.
        [](TNotaFormulario& n) {
            // Needs the order's pvppcod among the values already; without it toInt gives 0 and the
            // lookup asks for plan 0.
            n.Valores.insert(QStringLiteral("ppdes"), AbrirConsultaValor(QStringLiteral("select ppdes from pp where ppcod=:0"),
                                                                         n.Valor("pvppcod").toInt()));
            n.Valores.insert(QStringLiteral("locrotacod"),
                             AbrirConsultaValor(QStringLiteral("select locrotacod from loc where loccod=:0"),
                                                n.Cliente[u"cliloccod"].AsInteger()));
        }};
    return d;
}

void ImprimirNotaLayout23(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout23(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
