// Layout 19: the continuous invoice form in condensed print whose printed area starts at column 23 (a margin of 22
// blanks before every text, none before the filler lines), an uncounted empty line under the invoice number, the
// items with their discount, a blank line after them and the observation with the company's message as one
// paragraph. Its form feeds (between invoices, at each break and one after the last, an empty list too) and the
// ESC J 1 of every form reach "Notas.txt" as well; its count shows before the editor opens the file.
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
constexpr int M = kMesmaLinha;

// Columns below are those of the text after the margin: the page's column 23 is its first.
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
    return n.Cliente[u"pardes"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}
bool ComCarga(N n)
{
    return n.Nota[u"nfpvcarcod"].AsInteger() > 0;
}
// The installments three to a line, at most six.
QStringList Parcelas(N n)
{
    return LinhasEntradasNota(n.Parcelas, 3, 2, [&n](int) {
        TQuery& p = n.Parcelas;
        return AlinharTexto(p[u"cprpgcod"].AsString(), 9, u'e', true)
               + AlinharTexto(DataCampo(p[u"cprpgdvenc"]), 11, u'c', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), 18, u'c', true);
    });
}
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
    TCampoFormulario saida{B::Cabecalho, 2, 68, 13, u'e', false, [](N) { return QStringLiteral("X"); },
                           [](N n) { return !Entrada(n); }};
    TCampoFormulario entrada = saida;
    entrada.Alinhamento = u'd';
    entrada.Quando = Entrada;
    saida.Apos = entrada.Apos = QByteArrayLiteral("\r\n");
    std::vector<TCampoFormulario> c = {
        // Header.
        saida,
        entrada,
        {B::Cabecalho, 2, 81, 33, u'd', true, Numero},
        {B::Cabecalho, 6, 1, 29, u'e', true, [](N n) { return n.Nota[u"opnfdes"].AsString(); }},
        {B::Cabecalho, 6, 30, 6, u'c', true, [](N n) { return Texto(n, "cfop"); }},
        {B::Cabecalho, 6, 36, 30, u'c', true, [](N n) { return Texto(n, "ufie"); }},
        {B::Cabecalho, 9, 1, 76, u'e', true, Canhoto},
        {B::Cabecalho, 9, 77, 20, u'c', true, [](N n) { return FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString()); }},
        {B::Cabecalho, 9, 97, 16, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdemi"]); }},
        {B::Cabecalho, 11, 1, 56, u'e', true, [](N n) { return n.Cliente[u"cliruaent"].AsString(); }},
        {B::Cabecalho, 11, 57, 20, u'c', true, [](N n) { return n.Cliente[u"clibaient"].AsString(); }},
        {B::Cabecalho, 11, 77, 20, u'c', true, [](N n) { return n.Cliente[u"clicepent"].AsString(); }},
        {B::Cabecalho, 11, 97, 16, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdsai"]); }},
        {B::Cabecalho, 13, 1, 49, u'e', true, [](N n) { return n.Cliente[u"mundes"].AsString(); }},
        {B::Cabecalho, 13, 50, 18, u'c', true, [](N n) { return n.Cliente[u"clifoneent"].AsString(); }},
        {B::Cabecalho, 13, 68, 6, u'c', true, [](N n) { return n.Cliente[u"munufsigla"].AsString(); }},
        {B::Cabecalho, 13, 74, 21, u'c', true, [](N n) { return n.Cliente[u"parierg"].AsString(); }},
        {B::Cabecalho, 13, 95, 16, u'd', true, [](N n) { return n.Hora; }},
        {B::Cabecalho, 16, 1, 0, u'e', false, {}, {}, Parcelas},
        {B::Cabecalho, 20, 1, 110, u'e', true, [](N n) { return n.Cliente[u"parfan"].AsString(); }},

        // An item line with its discount's percentage and value.
        {B::Item, 25, 1, 8, u'e', true, [](N n) { return n.Itens[u"nfipprocod"].AsString(); }},
        {B::Item, 25, 9, 50, u'e', true, [](N n) { return n.Itens[u"prodes"].AsString(); }},
        {B::Item, 25, 59, 4, u'c', true, [](N n) { return n.Itens[u"nfigtcfopcod"].AsString(); }},
        {B::Item, 25, 63, 5, u'c', true, [](N n) { return n.Itens[u"nfigtcst"].AsString(); }},
        {B::Item, 25, 68, 4, u'c', true, [](N n) { return n.Itens[u"nfipuveun"].AsString(); }},
        {B::Item, 25, 72, 6, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfiqtde"], "#000"); }},
        {B::Item, 25, 78, 8, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"vun"], "#,##0.00"); }},
        {B::Item, 25, 86, 11, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfivt"], "#,##0.00"); }},
        {B::Item, 25, 97, 5, u'd', true, PercentualDesconto},
        {B::Item, 25, 102, 10, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfivdesc"], "#,##0.00"); }},
        {B::Item, 25, 112, 3, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfialiqicms"], "#00"); }},

        // The closing block of the invoice's last form, pushed down by messages past its first line.
        {B::Final, 57, 1, 23, u'd', true, [](N n) { return Valor(n, "nfbcicms"); }},
        {B::Final, 57, 24, 23, u'd', true, [](N n) { return Valor(n, "nfvicms"); }},
        {B::Final, 57, 47, 23, u'd', true, [](N n) { return Valor(n, "nfbcicmssub"); }},
        {B::Final, 57, 70, 23, u'd', true, [](N n) { return Valor(n, "nfvicmssub"); }},
        {B::Final, 57, 93, 21, u'd', true, [](N n) { return Valor(n, "nfvp"); }},
        {B::Final, 59, 1, 23, u'd', true, [](N n) { return Valor(n, "nfvf"); }},
        {B::Final, 59, 24, 23, u'd', true, [](N n) { return Valor(n, "nfvs"); }},
        {B::Final, 59, 47, 23, u'd', true, [](N n) { return Valor(n, "nfvodesp"); }},
        {B::Final, 59, 70, 23, u'd', true, [](N n) { return Valor(n, "nfvipi"); }},
        {B::Final, 59, 93, 21, u'd', true, [](N n) { return Valor(n, "nfvc"); }},
        {B::Final, 62, 1, 58, u'e', true, [](N n) { return n.Transportadora[u"pardes"].AsString(); }},
        {B::Final, 62, 59, 16, u'd', true, [](N n) { return Texto(n, "frete"); }},
        {B::Final, 62, 98, 18, u'c', true, [](N n) { return DocumentoNota(n.Transportadora[u"parcnpjcpf"]); }},
        {B::Final, 64, 1, 58, u'e', true,
         [](N n) { return n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString(); }},
        {B::Final, 64, 59, 35, u'c', true, [](N n) { return n.Transportadora[u"mundes"].AsString(); }},
        {B::Final, 64, 94, 4, u'c', true, [](N n) { return n.Transportadora[u"munufsigla"].AsString(); }},
        {B::Final, 64, 98, 18, u'c', true, [](N n) { return n.Transportadora[u"parierg"].AsString(); }},
        {B::Final, 66, 1, 19, u'e', true, [](N n) { return FormatFloat(QStringLiteral("#,##0"), n.SomaQuantidade); }},
        {B::Final, 66, 20, 19, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 66, 39, 20, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 66, 80, 18, u'c', true, [](N n) { return Valor(n, "nfpesob"); }},
        {B::Final, 66, 98, 18, u'c', true, [](N n) { return Valor(n, "nfpesol"); }},
        {B::Final, 68, 1, 25, u'e', true, FolhaNota},
        {B::Final, 68, 26, 25, u'e', true,
         [](N n) { return QStringLiteral("No Carga: ") + FormatarCampo(n.Nota[u"nfpvcarcod"], "#0000"); }, ComCarga},
        {B::Final, 68, 26, 25, u'e', true, [](N) { return QStringLiteral("No Carga: "); }, [](N n) { return !ComCarga(n); }},
        {B::Final, 0, 6, 20, u'c', true,
         [](N n) { return FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
        {B::Final, 0, 11, 15, u'c', true, DataPedido},
        {B::Final, 0, 7, 20, u'c', true, [](N n) { return FormatarCampo(n.Cliente[u"cliparcod"], "#0000"); }},
        {B::Final, 0, 8, 18, u'e', true, [](N n) { return Texto(n, "pardes"); }},
        {B::Final, 0, 7, 19, u'e', true, [](N n) { return QStringLiteral("Cel.: ") + Texto(n, "parcel"); }},
        {B::Final, 0, 1, 25, u'e', true, [](N n) { return QStringLiteral("Ped.Cli: ") + Texto(n, "pvpedcli"); }},
        {B::Final, 0, 1, 25, u'e', true,
         [](N n) {
             return QStringLiteral("Dev.NF:") + FormatarCampo(n.Nota[u"nfdevnum"], "#000000") + u'-'
                    + n.Nota[u"nfdevserie"].AsString();
         },
         [](N n) { return n.Nota[u"nfdevnum"].AsInteger() > 0; }},
        {B::Final, 81, 33, 61, u'e', true, Canhoto},
        {B::Final, 81, 94, 10, u'e', true, Numero},

        // The closing block of a continued form: stars where the totals and the references would be.
        {B::Continuacao, 57, 1, 114, u'e', true, [](N n) { return Estrelas(n, 114); }},
        {B::Continuacao, 59, 1, 114, u'e', true, [](N n) { return Estrelas(n, 114); }},
        {B::Continuacao, 62, 1, 114, u'e', true, [](N n) { return Estrelas(n, 114); }},
        {B::Continuacao, 64, 1, 114, u'e', true, [](N n) { return Estrelas(n, 114); }},
        {B::Continuacao, 66, 1, 114, u'e', true, [](N n) { return Estrelas(n, 114); }},
        {B::Continuacao, 68, 1, 25, u'e', true, FolhaNota},
    };
    for (int coluna : {6, 11, 7, 8, 7})
        c.push_back({B::Continuacao, 0, coluna, 10, u'e', true, [](N n) { return Estrelas(n, 10); }});
    c.push_back({B::Continuacao, 81, 33, 61, u'e', true, Canhoto});
    c.push_back({B::Continuacao, 81, 94, 10, u'e', true, Numero});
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
    r.ContinuaItens = r.ContinuaMensagens = QString(100, u'*') + QStringLiteral(" Continua ") + QString(6, u'*');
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
