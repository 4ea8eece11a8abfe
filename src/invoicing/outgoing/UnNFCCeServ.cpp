/*
 * Supplies the shared correction letter screen with a service order and its items, where
 * TFormNFCCe supplies an invoice and its lines. The SELECT adds an empty cfop_novo beside each
 * item's present CFOP; ItensCarta passes both on, and CarregarLinhaItem restores them from a
 * recorded letter. Descriptions are read from the service catalogue once per service and kept for
 * the life of the form.
 */
#include "UnNFCCeServ.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// cfop_novo and cfop_atual exist only as aliases in the constructor's SELECT and must be spelled
// alike in both. No CST pair is declared, as an item's CFOP is all that can be corrected.
std::vector<TFieldDef> CamposItensNFCCeServ()
{
    std::vector<TFieldDef> campos;
    for (const char* c : {"serviservcod", "serviproservcod", "serviqtde", "cfop_novo", "cfop_atual"})
        campos.emplace_back(c);
    campos.push_back(TFieldDef("servivltotal").Money());
    campos.push_back(TFieldDef("ProDes").Calculated(TFieldType::ftString, 120));
    campos.push_back(TFieldDef("ProRef").Calculated(TFieldType::ftString, 254));
    return campos;
}

} // namespace

TFormNFCCeServ::TFormNFCCeServ(QWidget* parent, TDatabase* Banco)
    : TFormCartaCorrecaoBase(TDocumentoCarta::Servico, parent, Banco)
{
    QueryServ.Name = u"QueryServ"_s;
    // A cancelled service order is no record of this screen.
    QueryServ.SetSQL(u"select *\nfrom serv\nwhere servcod=:0\nand servsta <> 'EX'"_s);
    // The header's fields come from the screen's declaration: a column taken out there, even a
    // Dado without a control, is no longer defined here.
    QueryServ.SetFieldDefs(DeclaracaoFormNFCCeServ().Campos(u"serv"_s));
    QueryServI.Name = u"QueryServI"_s;
    QueryServI.SetSQL(u"select *, cast(null as integer) as cfop_novo, servicfopcod as cfop_atual\nfrom servi\n"
                      "where serviservcod = :0\norder by serviproservcod"_s);
    QueryServI.SetFieldDefs(CamposItensNFCCeServ());
    QueryServI.OnCalcFields = [this](TDataSet& d) { QueryServICalcFields(d); };
    // After the queries are set up, since Montar builds the screen on them.
    Montar(DeclaracaoFormNFCCeServ(), u"serv"_s, u"servi"_s);
    setWindowTitle(u"Carta de Correção Eletrônica  de Nota de Serviço - NFCCe"_s);
}

QString TFormNFCCeServ::CampoCodigo() const
{
    return u"servcod"_s;
}

// Novo: the company's invoiced service orders; Buscar: any of them, whatever its status.
TConsultaBusca TFormNFCCeServ::BuscaNovo() const
{
    return TConsultaBusca({{"servcod", "servcod"},
                           {"servnfnum", "servnfnum"},
                           {"servnfserie", "servnfserie"},
                           {"pardes", "Cliente"},
                           {"servcadhorario", "servcadhorario"},
                           {"servvltotal", "servvltotal"}},
                          u"serv join opnf on opnfcod = servopnfcod join par on parcod = servcliparcod"_s,
                          u"servempparcod = :1 and servsta = 'FT'"_s, {m_empresa}, 1);
}

TConsultaBusca TFormNFCCeServ::BuscaBuscar() const
{
    return TConsultaBusca({{"servcod", "servcod"},
                           {"servnfnum", "servnfnum"},
                           {"servnfserie", "servnfserie"},
                           {"servcliparcod", "servcliparcod"},
                           {"pardes", "Razao"},
                           {"servcadhorario", "servcadhorario"},
                           {"servvltotal", "servvltotal"}},
                          u"serv join par on parcod = servcliparcod join opnf on opnfcod = servopnfcod"_s,
                          u"servempparcod = :1"_s, {m_empresa}, 1);
}

QString TFormNFCCeServ::SQLCabecalho() const
{
    // The columns come in the order of TFormNFCCe's statement: tax number, name, operation. Left
    // joins still give a row when the client or the operation is missing. With a null opnfsta the
    // whole operation text is null, as || yields null for a null part.
    return u"select parcnpjcpf,pardes, Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) "
           "from serv left join par on parcod = servcliparcod left join opnf on opnfcod = servopnfcod where servcod = :0"_s;
}

QString TFormNFCCeServ::Relatorio() const
{
    return u"tv_carta_correcao_nfcce_serv"_s;
}

QList<TItemCarta> TFormNFCCeServ::ItensCarta()
{
    QList<TItemCarta> itens;
    // The CST members of TItemCarta are not set: a service item has none to correct.
    QueryServI.VisitarRegistros([&](bool) {
        TItemCarta i;
        i.Codigo = QueryServI[u"serviproservcod"].AsInteger();
        i.CFOPAtual = QueryServI[u"cfop_atual"].AsInteger();
        i.CFOPNovo = QueryServI[u"cfop_novo"].AsInteger();
        itens << i;
    });
    return itens;
}

void TFormNFCCeServ::CarregarLinhaItem(const TLinhaCarta& Linha)
{
    // The kind is tested first, so a line that is no CFOP correction does not move the cursor; a
    // service no longer on the order is passed over too.
    if (Linha.Item != u"CFOP"_s || !QueryServI.Locate(u"serviproservcod"_s, Linha.ItemCod))
        return;
    QueryServI.Edit();
    // Shows the CFOP the letter recorded, even if the item's own has changed since. Blank or
    // non-numeric text gives 0.
    QueryServI[u"cfop_atual"].SetAsInteger(Linha.Anterior.trimmed().toInt());
    QueryServI[u"cfop_novo"].SetAsInteger(Linha.Atual.trimmed().toInt());
    QueryServI.Post();
}

void TFormNFCCeServ::QueryServICalcFields(TDataSet& d)
{
    const int servico = d[u"serviproservcod"].AsInteger();
    // No service on the row yet: both texts stay blank and no query is run.
    if (servico <= 0)
        return;
    // Calculated fields are worked out again and again as the grid is drawn and scrolled, so each
    // service is queried once. A description changed in the catalogue meanwhile is not seen until
    // the form is created anew.
    auto it = m_servicos.find(servico);
    if (it == m_servicos.end()) {
        const QVariantList r =
            AbrirConsultaValor(banco(), u"select proservdes,proservref from proserv where proservcod = :0"_s, servico)
                .toList();
        // A service that is not found gives an empty list, whose value(0) and value(1) are blank;
        // that answer is kept as well, so the search is not repeated.
        it = m_servicos.insert(servico, {r.value(0).toString(), r.value(1).toString()});
    }
    d[u"ProDes"].SetAsString(it->value(0));
    d[u"ProRef"].SetAsString(it->value(1));
}

} // namespace tavoren
