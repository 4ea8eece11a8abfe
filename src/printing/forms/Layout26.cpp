// Layout 26: the 88-line invoice form in condensed print, no margin and no installment block. Its header changes
// the line spacing twice (ESC 3 27 after line 2, ESC 0 after line 8, in the "<Arquivo>" file too); the items print
// their sold unit value; the message lines open with the discount below the sold values; at the foot the order's
// data and the client's trade name with the invoice number.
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
QString Rodape(N n)
{
    return n.Cliente[u"parfan"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

std::vector<TCampoFormulario> Campos()
{
    TCampoFormulario linha2{B::Cabecalho, 2, 88, 17, u'e', true, [](N) { return QStringLiteral("X"); },
                            [](N n) { return !Entrada(n); }};
    linha2.Apos = QByteArrayLiteral("\x1b\x33\x1b"); // ESC 3 27
    TCampoFormulario linha2Entrada = linha2;
    linha2Entrada.Alinhamento = u'd';
    linha2Entrada.Quando = Entrada;
    TCampoFormulario linha8{B::Cabecalho, 8, 1, 39, u'e', true, [](N n) { return n.Nota[u"opnfdes"].AsString(); }};
    linha8.Apos = QByteArrayLiteral("\x1b\x30"); // ESC 0
    std::vector<TCampoFormulario> c = {
        // Header (page columns).
        {B::Cabecalho, 1, 1, 135, u'd', true, Numero},
        linha2,
        linha2Entrada,
        linha8,
        {B::Cabecalho, 8, 40, 7, u'c', true, [](N n) { return Texto(n, "cfop"); }},
        {B::Cabecalho, 12, 1, 70, u'e', true, [](N n) { return n.Cliente[u"pardes"].AsString(); }},
        {B::Cabecalho, 12, 71, 14, u'c', true, [](N n) { return n.Cliente[u"cliparcod"].AsString(); }},
        {B::Cabecalho, 12, 85, 33, u'c', true, [](N n) { return FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString()); }},
        {B::Cabecalho, 12, 118, 18, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdemi"]); }},
        {B::Cabecalho, 15, 1, 68, u'e', true, [](N n) { return n.Cliente[u"cliruaent"].AsString(); }},
        {B::Cabecalho, 15, 69, 29, u'c', true, [](N n) { return n.Cliente[u"clibaient"].AsString(); }},
        {B::Cabecalho, 15, 98, 20, u'c', true, [](N n) { return n.Cliente[u"clicepent"].AsString(); }},
        {B::Cabecalho, 15, 118, 18, u'd', true, [](N n) { return DataCampo(n.Nota[u"nfdsai"]); }},
        {B::Cabecalho, 18, 1, 50, u'e', true, [](N n) { return n.Cliente[u"mundes"].AsString(); }},
        {B::Cabecalho, 18, 51, 28, u'c', true, [](N n) { return n.Cliente[u"clifoneent"].AsString(); }},
        {B::Cabecalho, 18, 79, 6, u'c', true, [](N n) { return n.Cliente[u"munufsigla"].AsString(); }},
        {B::Cabecalho, 18, 85, 33, u'c', true, [](N n) { return n.Cliente[u"parierg"].AsString(); }},
        {B::Cabecalho, 18, 118, 18, u'd', true, [](N n) { return n.Hora; }},

        // An item line: the sold unit value and its total.
        {B::Item, 22, 1, 14, u'e', true, [](N n) { return n.Itens[u"proref"].AsString(); }},
        {B::Item, 22, 15, 65, u'e', true, [](N n) { return n.Itens[u"prodes"].AsString(); }},
        {B::Item, 22, 80, 5, u'e', true, [](N n) { return n.Itens[u"nfigtcst"].AsString(); }},
        {B::Item, 22, 85, 3, u'e', true, [](N n) { return n.Itens[u"nfipuveun"].AsString(); }},
        {B::Item, 22, 88, 7, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfiqtde"], "#000"); }},
        {B::Item, 22, 95, 19, u'd', true, [](N n) { return FormatarCampo(n.Itens[u"nfivv"], "#,##0.00"); }},
        {B::Item, 22, 114, 19, u'd', true,
         [](N n) { return DinheiroNota(n.Itens[u"nfivv"].AsFloat() * n.Itens[u"nfiqtde"].AsFloat()); }},

        // The closing block of the invoice's last form, pushed down by messages past its first line.
        {B::Final, 60, 1, 19, u'd', true, [](N n) { return Valor(n, "nfbcicms"); }},
        {B::Final, 60, 20, 31, u'd', true, [](N n) { return Valor(n, "nfvicms"); }},
        {B::Final, 60, 51, 29, u'd', true, [](N n) { return Valor(n, "nfbcicmssub"); }},
        {B::Final, 60, 80, 29, u'd', true, [](N n) { return Valor(n, "nfvicmssub"); }},
        {B::Final, 60, 109, 26, u'd', true, [](N n) { return Valor(n, "nfvp"); }},
        {B::Final, 63, 1, 25, u'd', true, [](N n) { return Valor(n, "nfvf"); }},
        {B::Final, 63, 26, 25, u'd', true, [](N n) { return Valor(n, "nfvs"); }},
        {B::Final, 63, 51, 29, u'd', true, [](N n) { return Valor(n, "nfvodesp"); }},
        {B::Final, 63, 80, 29, u'd', true, [](N n) { return Valor(n, "nfvipi"); }},
        {B::Final, 63, 109, 26, u'd', true, [](N n) { return Valor(n, "nfvc"); }},
        {B::Final, 67, 1, 66, u'e', true, [](N n) { return n.Transportadora[u"pardes"].AsString(); }},
        {B::Final, 67, 67, 15, u'd', true, [](N n) { return Texto(n, "frete"); }},
        {B::Final, 67, 107, 29, u'c', true, [](N n) { return DocumentoNota(n.Transportadora[u"parcnpjcpf"]); }},
        {B::Final, 69, 1, 66, u'e', true,
         [](N n) { return n.Transportadora[u"parrua"].AsString() + u' ' + n.Transportadora[u"parbai"].AsString(); }},
        {B::Final, 69, 67, 34, u'c', true, [](N n) { return n.Transportadora[u"mundes"].AsString(); }},
        {B::Final, 69, 101, 6, u'c', true, [](N n) { return n.Transportadora[u"munufsigla"].AsString(); }},
        {B::Final, 69, 107, 29, u'c', true, [](N n) { return n.Transportadora[u"parierg"].AsString(); }},
        {B::Final, 71, 1, 21, u'c', true, [](N n) { return DinheiroNota(n.SomaQuantidade); }},
        {B::Final, 71, 22, 27, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 71, 49, 23, u'c', true, [](N) { return QStringLiteral("Diversas"); }},
        {B::Final, 71, 94, 22, u'c', true, [](N n) { return Valor(n, "nfpesob"); }},
        {B::Final, 71, 116, 22, u'c', true, [](N n) { return Valor(n, "nfpesol"); }},
        {B::Final, 74, 13, 18, u'e', true, FolhaNota},
        {B::Final, 74, 33, 18, u'e', true,
         [](N n) { return QStringLiteral("Car.: ") + FormatarCampo(n.Nota[u"nfpvcarcod"], "#0000"); }},
        {B::Final, 74, 53, 18, u'e', true, [](N n) { return QStringLiteral("Ped.Cli.: ") + Texto(n, "pvpedcli"); }},
        {B::Final, 0, 1, 35, u'e', true, [](N n) { return QStringLiteral("Pg: ") + Texto(n, "ppdes"); }},
        {B::Final, M, 38, 35, u'e', true, [](N n) { return QStringLiteral("Cob: ") + Texto(n, "tcdes"); }},
        {B::Final, 0, 1, 35, u'e', true, [](N n) { return QStringLiteral("Fantasia: ") + n.Cliente[u"parfan"].AsString(); }},
        {B::Final, M, 37, 35, u'e', true, [](N n) { return QStringLiteral("Vend: ") + Texto(n, "parfan"); }},
        {B::Final, 0, 1, 72, u'e', true,
         [](N n) {
             return QStringLiteral("Dev.NF: ") + FormatarCampo(n.Nota[u"nfdevnum"], "#000000") + u'-'
                    + n.Nota[u"nfdevserie"].AsString();
         },
         [](N n) { return n.Nota[u"nfdevnum"].AsInteger() > 0; }},
        {B::Final, 83, 30, 95, u'e', true, Rodape},
        {B::Final, 83, 125, 10, u'd', true, Numero},

        // The closing block of a continued form: stars where the totals would be.
        {B::Continuacao, 60, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 63, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 67, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 69, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 71, 1, 134, u'e', true, [](N n) { return Estrelas(n, 134); }},
        {B::Continuacao, 74, 13, 60, u'e', true, FolhaNota},
    };
    for (int i = 0; i < 3; ++i)
        c.push_back({B::Continuacao, 0, 1, 72, u'e', true, [](N n) { return Estrelas(n, 72); }});
    c.push_back({B::Continuacao, 83, 30, 95, u'e', true, Rodape});
    c.push_back({B::Continuacao, 83, 125, 10, u'd', true, Numero});
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 26;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC 9, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x58");
    r.LinhaItens = 22;
    r.LinhaContinua = 54;
    r.ContinuaItens = r.ContinuaMensagens = QString(119, u'*') + QStringLiteral(" Continua ") + QString(6, u'*');
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    r.Mensagens.ObservacaoPedido = true;
    r.Mensagens.Largura = 136;
    r.SQLCliente = QStringLiteral(
        "Select cliparcod,pardes,parcnpjcpf,parierg,parfan,cliruaent,clibaient,clicepent,mundes,clifoneent,munufsigla,"
        "clicontricms,cliloccod,clicontato,clihoraent,sabado From par join (select cliparcod,cliruaent,clibaient,"
        "clicepent,mundes,clifoneent,munufsigla,clicontricms,cliloccod,clicontato,clihoraent,cast(case when "
        "clientsab='S' then 'SIM' else 'NAO' end as char(3)) as sabado  from cli join mun on climuncodent=muncod union "
        "(select p.parcod,p.parrua,p.parbai,p.parcep,mundes,p.parfone,munufsigla,'S' as c,0 as l,cast(' ' as "
        "varchar(40)) as contato,cast(' ' as varchar(40)) as h,cast('NAO' as char(3)) as s from par as p join mun on "
        "p.parmuncod=muncod join (select parcod from par except select cliparcod from cli) as p2 on "
        "p.parcod=p2.parcod)) as m on m.cliparcod=parcod where parcod = :0");
    r.SQLItens = QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as "
        "vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda,nfivv from "
        "nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and "
        "nfipprocod = procod and uvessegcod is not distinct from nfipuvessegcod and estempparcod = nfinfempparcod "
        "left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
    r.SQLPedido = QStringLiteral(
        "select pvparcod,parfan,pvpedcli,pvcodrem,parcel,pvdlanc,ppdes,tcdes from pv join par on pvcod = :0 and "
        "pvempparcod = :1 and pvparcod=parcod left join pp on pvppcod=ppcod left join tc on pvtccod=tccod");
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout26()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = [](TNotaFormulario& n) {
            n.Valores.insert(QStringLiteral("desconto"),
                             AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfiqtde*nfivv) - sum(nfivt), 0) as "
                                                               "desconto from nfi where nfinfnum = :0 and nfinfserie = "
                                                               ":1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                QVariantList{n.Nota[u"nfnum"].Value(), n.Nota[u"nfserie"].Value(),
                                                             n.Nota[u"nfparcod"].Value(), n.Nota[u"nfempparcod"].Value()})
                                 .toDouble());
        };
        // With a discount the lines open with an empty line and its line, before the " " and the wrapped text.
        l.AjustarMensagens = [](TNotaFormulario& n, QStringList& m) {
            const double desconto = n.Valor("desconto").toDouble();
            if (desconto > 0)
                m = QStringList{QString(), AlinharTexto(QStringLiteral(" Desconto : "), 113, u'd', true)
                                               + AlinharTexto(FormatFloat(QStringLiteral("##,##0.00"), desconto), 19,
                                                              u'd', true)}
                    + m;
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout26(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout26(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
