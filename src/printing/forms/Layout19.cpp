// Layout 19: the continuous invoice form in condensed print whose printed area starts at column 23 (a margin of 22
// blanks before every text, none before the filler lines), an uncounted empty line under the invoice number, the
// items with their discount, a blank line after them and the observation with the company's message as one
// paragraph. Its form feeds (between invoices, at each break and one after the last, an empty list too) and the
// ESC J 1 of every form reach "Notas.txt" as well; its count shows before the editor opens the file.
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

// Columns below are those of the text after the margin: the page's column 23 is its first.
// The item's discount over its total; an item without total has no percentage.
QString PercentualDesconto(N n)
{
    const double total = n.Itens[u"nfivt"].AsFloat();
    if (total == 0)
        return QString();
    return FormatFloat(QStringLiteral("#,##0.0"), n.Itens[u"nfivdesc"].AsFloat() * 100 / total);
}
// The order's date; none without an order.
QString DataPedido(N n)
{
    const QDate data = n.Valor("pvdlanc").toDate();
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

std::vector<TCampoFormulario> Campos()
{
    // An empty line the form's counter does not count follows the number line.
    TCampoFormulario saida{B::Cabecalho, 2, 68, 13, u'e', false, Fixo(QStringLiteral("X")),
                           SaidaNota};
    TCampoFormulario entrada = saida;
    entrada.Alinhamento = u'd';
    entrada.Quando = EntradaNota;
    saida.Apos = entrada.Apos = QByteArrayLiteral("\r\n");
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header.
            saida,
            entrada,
            {B::Cabecalho, 2, 81, 33, u'd', true, NumeroNota},
            {B::Cabecalho, 6, 1, 29, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 6, 30, 6, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 6, 36, 30, u'c', true, DosValores("ufie")},
            {B::Cabecalho, 9, 1, 76, u'e', true, ClienteNota},
            {B::Cabecalho, 9, 77, 20, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 9, 97, 16, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 11, 1, 56, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 11, 57, 20, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 11, 77, 20, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 11, 97, 16, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 13, 1, 49, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 13, 50, 18, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 13, 68, 6, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 13, 74, 21, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 13, 95, 16, u'd', true, HoraNota},
            {B::Cabecalho, 16, 1, 0, u'e', false, {}, {},
             [](N n) { return LinhasParcelasCodigoNota(n, 3, 2, false, 9, 11, 18); }},
            {B::Cabecalho, 20, 1, 110, u'e', true, DoCliente("parfan")},

            // An item line with its discount's percentage and value.
            {B::Item, 25, 1, 8, u'e', true, DoItem("nfipprocod")},
            {B::Item, 25, 9, 50, u'e', true, DoItem("prodes")},
            {B::Item, 25, 59, 4, u'c', true, DoItem("nfigtcfopcod")},
            {B::Item, 25, 63, 5, u'c', true, DoItem("nfigtcst")},
            {B::Item, 25, 68, 4, u'c', true, DoItem("nfipuveun")},
            {B::Item, 25, 72, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 25, 78, 8, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 25, 86, 11, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 25, 97, 5, u'd', true, PercentualDesconto},
            {B::Item, 25, 102, 10, u'd', true, DinheiroDoItem("nfivdesc")},
            {B::Item, 25, 112, 3, u'd', true, MascaraDoItem("nfialiqicms", "#00")},
        },
        // The closing block of the invoice's last form, pushed down by messages past its first line.
        ImpostosNota(B::Final, 57, {{1, 23}, {24, 23}, {47, 23}, {70, 23}, {93, 21}}),
        TotaisNota(B::Final, 59, {{1, 23}, {24, 23}, {47, 23}, {70, 23}, {93, 21}}),
        {
            {B::Final, 62, 1, 58, u'e', true, DaTransportadora("pardes")},
            {B::Final, 62, 59, 16, u'd', true, DosValores("frete")},
            {B::Final, 62, 98, 18, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 64, 1, 58, u'e', true, EnderecoTransportadoraNota},
            {B::Final, 64, 59, 35, u'c', true, DaTransportadora("mundes")},
            {B::Final, 64, 94, 4, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 64, 98, 18, u'c', true, DaTransportadora("parierg")},
            {B::Final, 66, 1, 19, u'e', true, [](N n) { return FormatFloat(QStringLiteral("#,##0"), n.SomaQuantidade); }},
            {B::Final, 66, 20, 19, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 66, 39, 20, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 66, 80, 18, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 66, 98, 18, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 68, 1, 25, u'e', true, FolhaNota},
            {B::Final, 68, 26, 25, u'e', true,
             Rotulado(QStringLiteral("No Carga: "), MascaraDaNota("nfpvcarcod", "#0000")), ComCargaNota},
            {B::Final, 68, 26, 25, u'e', true, Fixo(QStringLiteral("No Carga: ")), SemCargaNota},
            {B::Final, 0, 6, 20, u'c', true,
             [](N n) { return FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
            {B::Final, 0, 11, 15, u'c', true, DataPedido},
            {B::Final, 0, 7, 20, u'c', true, [](N n) { return FormatarCampo(n.Cliente[u"cliparcod"], "#0000"); }},
            {B::Final, 0, 8, 18, u'e', true, DosValores("pardes")},
            {B::Final, 0, 7, 19, u'e', true, Rotulado(QStringLiteral("Cel.: "), DosValores("parcel"))},
            {B::Final, 0, 1, 25, u'e', true, Rotulado(QStringLiteral("Ped.Cli: "), DosValores("pvpedcli"))},
            {B::Final, 0, 1, 25, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
            {B::Final, 81, 33, 61, u'e', true, ClienteNota},
            {B::Final, 81, 94, 10, u'e', true, NumeroNota},
        },
        // The closing block of a continued form: stars where the totals and the references would be.
        EstrelasNasLinhas(B::Continuacao, {57, 59, 62, 64, 66}, 1, 114),
        {
            {B::Continuacao, 68, 1, 25, u'e', true, FolhaNota},
        },
    });
    for (int coluna : {6, 11, 7, 8, 7})
        c.push_back({B::Continuacao, 0, coluna, 10, u'e', true, Estrelas(10)});
    c.push_back({B::Continuacao, 81, 33, 61, u'e', true, ClienteNota});
    c.push_back({B::Continuacao, 81, 94, 10, u'e', true, NumeroNota});
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 19;
    r.Arquivo = QStringLiteral("Notas.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC + 88 (no page length).
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b+\x58");
    r.Escritor.Margem = 22;
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x01"); // ESC J 1
    r.InicioFormularioNoArquivo = true;
    r.SaltoAposNotaNoArquivo = true;
    r.SaltoContinuacaoNoArquivo = true;
    r.SaltoSemNotas = true;
    r.ContagemAntesDoEditor = true;
    r.LinhaItens = 25;
    r.LinhaContinua = 54;
    r.LinhaAposItens = QStringLiteral(" ");
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(100);
    // The observation, " " and the company's message as one paragraph.
    r.Mensagens.ObservacaoSempre = true;
    r.Mensagens.MensagensItens = TMensagensItens::Nenhuma;
    r.Mensagens.Largura = 115;
    r.Mensagens.LinhaInicial = false;
    r.SQLCliente = QStringLiteral(
        "Select cliparcod,pardes,parcnpjcpf,parierg,parfan,cliruaent,clibaient,clicepent,mundes,clifoneent,munufsigla,"
        "clicontricms,cliloccod,clihoraent,sabado From par join (select cliparcod,cliruaent,clibaient,clicepent,mundes,"
        "clifoneent,munufsigla,clicontricms,cliloccod,clihoraent,cast(case when clientsab='S' then 'SIM' else 'NAO' "
        "end as char(3)) as sabado  from cli join mun on climuncodent=muncod union (select p.parcod,p.parrua,p.parbai,"
        "p.parcep,mundes,p.parfone,munufsigla,'S' as c,0 as l,cast(' ' as varchar(40)) as h,cast('NAO' as char(3)) as "
        "s from par as p join mun on p.parmuncod=muncod join (select parcod from par except select cliparcod from cli) "
        "as p2 on p.parcod=p2.parcod)) as m on m.cliparcod=parcod where parcod = :0");
    r.SQLParcelas = QStringLiteral(
        "Select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cast(case when tctdoc='CH' then 'CH/DH' else tctdoc end as "
        "varchar(5)) as fpgto from cpr join cprpg on cprtipo='CRC' and cprdocnum = :0 and cprdocserie = :1 and "
        "cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and "
        "cprpgsta <> 'D' join tc on tccod = cprpgtccod order by cprpgcprcod,cprpgcod");
    r.SQLItens = QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as "
        "vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda,nfivdesc from "
        "nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and "
        "nfipprocod = procod and uvessegcod is not distinct from nfipuvessegcod and estempparcod = nfinfempparcod "
        "left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
    r.SQLPedido = QStringLiteral(
        "select pvparcod,pardes,pvpedcli,pvcodrem,parcel,pvdlanc from pv join par on pvcod = :0 and pvempparcod = :1 "
        "and pvparcod=parcod");
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout19()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = PrepararSubstitutoNota;
        return l;
    }();
    return d;
}

void ImprimirNotaLayout19(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout19(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
