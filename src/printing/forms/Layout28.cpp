// Layout 28: the short 68-line invoice form in condensed print, no margin and no installments; the item's
// description is its product's segment and packaging sub-segment (what it has of them: an item of a product without
// a segment still prints). Only items whose product has a brand print, the others still count in the invoice's lines
// against the form's capacity. The reference block names the order's
// payment term and collection type (both or neither) and, when a product's stock row asks for it, the company's
// federal inspection registration.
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

QVariantList Chave(N n)
{
    return {n.Nota[u"nfnum"].AsInteger(), n.Nota[u"nfserie"].AsString(), n.Nota[u"nfparcod"].AsInteger(),
            n.Nota[u"nfempparcod"].AsInteger()};
}

// Per invoice: "sif" - the company's inspection registration when a product of the invoice is flagged for it in
// its stock row.
void Preparar(TNotaFormulario& n)
{
    PrepararSubstitutoNota(n);
    const int marcados =
        AbrirConsultaValor(QStringLiteral("Select count(nfipprocod) from nfi join est on estsif='S' and "
                                          "nfipprocod=estprocod and nfinfempparcod=estempparcod where nfinfnum = :0 and "
                                          "nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                           Chave(n))
            .toInt();
    n.Valores.insert(QStringLiteral("sif"),
                     marcados > 0 ? AbrirConsultaValor(QStringLiteral("select confsif from conf where confempparcod=:0"),
                                                       n.Nota[u"nfempparcod"].AsInteger())
                                        .toString()
                                  : QString());
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        // Header.
        MarcaEntradaSaida(4, 81, 14, false),
        {
            {B::Cabecalho, 4, 95, 38, u'd', true, NumeroNota},
            {B::Cabecalho, 11, 1, 41, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 11, 42, 9, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 11, 51, 29, u'c', true, DosValores("ufie")},
            {B::Cabecalho, 14, 1, 79, u'e', true, ClienteNota},
            {B::Cabecalho, 14, 80, 32, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 14, 112, 24, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 16, 1, 61, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 16, 62, 32, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 16, 94, 18, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 16, 112, 24, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 18, 1, 42, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 18, 43, 32, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 18, 75, 5, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 18, 80, 32, u'c', true, DoCliente("parierg")},

            // An item line.
            {B::Item, 22, 1, 12, u'e', true, DoItem("nfipprocod")},
            {B::Item, 22, 13, 62, u'e', true, DoItem("prodes")},
            {B::Item, 22, 75, 8, u'c', true, DoItem("nfigtcst")},
            {B::Item, 22, 83, 7, u'c', true, DoItem("nfipuveun")},
            {B::Item, 22, 90, 8, u'd', true, MascaraDoItem("nfiqtde", "#0.000")},
            {B::Item, 22, 98, 14, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 22, 112, 19, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 22, 131, 6, u'd', true, MascaraDoItem("nfialiqicms", "#0.00")},
        },
        // The closing block of the invoice's last form.
        ImpostosNota(B::Final, 34, {{1, 24}, {25, 25}, {50, 26}, {76, 26}, {102, 34}}),
        TotaisNota(B::Final, 36, {{1, 24}, {25, 25}, {50, 26}, {76, 26}, {102, 34}}),
        {
            {B::Final, 40, 1, 60, u'e', true, DaTransportadora("pardes")},
            {B::Final, 40, 61, 14, u'd', true, DosValores("frete")},
            {B::Final, 40, 97, 40, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 42, 1, 60, u'e', true, RuaEBairroTransportadoraNota},
            {B::Final, 42, 61, 30, u'c', true, DaTransportadora("mundes")},
            {B::Final, 42, 91, 6, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 42, 97, 40, u'c', true, DaTransportadora("parierg")},
            {B::Final, 44, 1, 12, u'c', true, QuantidadeNota},
            {B::Final, 44, 13, 22, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 44, 35, 26, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 44, 83, 31, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 44, 114, 23, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 47, 1, 56, u'e', true, FolhaNota},
            {B::Final, 0, 1, 56, u'e', true, Rotulado(QStringLiteral("Car.: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 0, 1, 56, u'e', true, Rotulado(QStringLiteral("Fantasia: "), DoCliente("parfan"))},
            {B::Final, 0, 1, 56, u'e', true, Rotulado(QStringLiteral("Ped.Cli.: "), DosValores("pvpedcli"))},
            {B::Final, 0, 1, 56, u'e', true, Rotulado(QStringLiteral("Contato: "), DoCliente("clicontato"))},
            {B::Final, 0, 1, 56, u'e', true, Rotulado(QStringLiteral("F.Pgto: "), DosValores("ppdes"))},
            {B::Final, 0, 1, 56, u'e', true, Rotulado(QStringLiteral("Cob: "), DosValores("tctdoc"))},
            {B::Final, 0, 1, 56, u'e', true, DosValores("sif"), [](N n) { return !TextoValorNota(n, "sif").isEmpty(); }},
            {B::Final, 0, 1, 56, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
            {B::Final, 61, 30, 80, u'e', true, FantasiaNota},
            {B::Final, 62, 1, 132, u'd', true, NumeroNota},
        },
    });
    // The closing block of a continued form: stars where the totals and the references would be.
    for (int linha : {34, 36, 40, 42, 44})
        c.push_back({B::Continuacao, linha, 1, 132, u'e', true, Estrelas(132)});
    c.push_back({B::Continuacao, 47, 1, 53, u'e', true, FolhaNota});
    for (int i = 0; i < 8; ++i)
        c.push_back({B::Continuacao, kLinhaSeguinte, 1, 56, u'e', true, Estrelas(56)});
    c.push_back({B::Continuacao, 61, 30, 80, u'e', true, FantasiaNota});
    c.push_back({B::Continuacao, 62, 1, 132, u'd', true, NumeroNota});
    return c;
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 28;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC C 68, and ESC J 11 once at the start of the run.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x44\x1bJ\x0b");
    r.FolgaItens = 1;
    r.LinhaItens = 22;
    r.LinhaContinua = 31;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(105);
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    r.Mensagens.MensagensItens = TMensagensItens::Todas;
    r.Mensagens.Largura = 136;
    r.SQLCliente = SQLClienteContatoNota();
    r.SQLItens = QStringLiteral(
        "select nfipprocod,proref,cast(trim(coalesce(segdes,'')||' '||coalesce(ssegdes,'')) as varchar(254)) as prodes,"
        "nfigtcst,nfipuveun,nfiqtde,"
        "(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as vun,nfivt,nfivv,nfivdesc,nfialiqicms,nfippcod,"
        "nfigtcfopcod,gtlegenda from nfi join pro on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and "
        "nfinfempparcod = :3 and nfipprocod = procod left join seg on segcod=prosegcod left join sseg on ssegcod = "
        "nfipuvessegcod join marcas on marcascod=promarcascod left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
    r.SQLPedido = QStringLiteral(
        "select pvparcod,pardes,pvpedcli,pvcodrem,parcel,pvdlanc,ppdes,tctdoc from pv join par on pvcod = :0 and "
        "pvempparcod = :1 and pvparcod=parcod join tc on pvtccod=tccod join pp on pvppcod=ppcod");
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout28()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l{Regras(), Campos()};
        l.PrepararNota = Preparar;
        // An item of a product without a brand does not print but counts against the form's capacity.
        l.LinhasExtras = [](TNotaFormulario& n) {
            return AbrirConsultaValor(QStringLiteral("Select count(*) from nfi where nfinfnum=:0 and nfinfserie=:1 and "
                                                     "nfinfparcod=:2 and nfinfempparcod=:3"),
                                      Chave(n))
                       .toInt()
                   - n.Itens.RecordCount();
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout28(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout28(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
