/*
 * Holds one purchase order with its items and installments in three datasets whose edits stay in
 * memory until Gravar writes them in one transaction. Positioning on a header reloads both details
 * and records the status and last change it was loaded with. Gravar posts the open rows, gives the
 * details the order's code, checks under a row lock that nobody changed the order meanwhile,
 * applies header before details, and reloads the order. Excluir bypasses the datasets and marks
 * the order 'EX' with a direct update. Both recalculate the purchase stock inside their
 * transaction.
 */
#include "UnDMPC.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The header's required fields with the names the message gives them.
const std::pair<const char16_t*, const char*> kObrigatoriosPC[] = {
    {u"pcsta", "Status"},       {u"pcforparcod", "Fornecedor"},    {u"pcopnfcod", "Operação"},
    {u"pcplpgcod", "Plano de Pagamento"}, {u"pctccod", "Tipo de Cobrança"}, {u"pcvltotal", "Valor Total"},
    {u"pcdtprog", "Dt. Previsão Entrega"}};

// The order's last change to the microsecond, as text ('' never changed): what the save compares under the lock.
constexpr const char* kVersaoPC = "coalesce(to_char(pcalthorario, 'YYYYMMDDHH24MISSUS'), '')";

} // namespace

// Sets up the three queries, each taking the order code as :0, and ties their events to the
// methods below. The key columns given to each update object identify the row to write: an item by
// order and product, an installment by order and number.
TDMPC::TDMPC(QObject* Dono)
    : QObject(Dono),
      // The columns each query reads beside its table's are left out of the generated statements.
      UsPC(TUpdateSQL::Table(QStringLiteral("pc"), {QStringLiteral("pccod")}, true,
                             {QStringLiteral("pesototal"), QStringLiteral("pcversao")})),
      USPCI(TUpdateSQL::Table(QStringLiteral("pci"), {QStringLiteral("pcipccod"), QStringLiteral("pciprocod")}, true,
                              {QStringLiteral("prodes"), QStringLiteral("pesototal"), QStringLiteral("vltotal")})),
      UsPCPg(TUpdateSQL::Table(QStringLiteral("pcpg"), {QStringLiteral("pcpgpccod"), QStringLiteral("pcpgcod")}, true,
                               {QStringLiteral("tcdes")})),
      DsPC(&QueryPC, false), DsPCI(&QueryPCI, false), DsPCPg(&QueryPCPg, false)
{
    setObjectName(QString()); // several may live at once
    QueryPC.Name = QStringLiteral("QueryPC");
    // pcversao uses the same expression as TravarPedidoCarregado, so both texts compare equal
    // while the order is unchanged; a different format in one place would refuse saves of loaded
    // orders. The outer coalesce gives an order without items a weight of 0.
    QueryPC.SetSQL(QStringLiteral("select pc.*, ") + QLatin1String(kVersaoPC)
                   + QStringLiteral(" as pcversao, coalesce((select sum(coalesce(uvepesobruto, 0) * coalesce(pciqtde, 0) "
                                    "* coalesce(pciuvemult, 0)) from pci join uve on uvecod = pciuvecod where pcipccod = "
                                    "pccod), 0) as pesototal from pc where pccod=:0"));
    QueryPC.SetUpdateObject(&UsPC);
    QueryPC.SetCachedUpdates(true);
    QueryPCI.Name = QStringLiteral("QueryPCI");
    // The left join keeps an item without a matching unit in the list, with weight 0. The weight
    // is already for the whole quantity, which AjustarTotaisItem relies on.
    QueryPCI.SetSQL(QStringLiteral("select pci.* ,prodes, coalesce(pcivl, 0) * coalesce(pciqtde, 0) as vltotal, "
                                   "(coalesce(uvepesobruto,0) * "
                                   "(coalesce(pciqtde,0)*coalesce(pciuvemult,0))) as pesoTotal from pci "
                                   "join pro on procod = pciprocod left join uve on uvecod = pciuvecod "
                                   "where (pcipccod= :0) order by pcicadhorario, pciprocod"));
    QueryPCI.SetUpdateObject(&USPCI);
    QueryPCI.SetCachedUpdates(true);
    QueryPCPg.Name = QStringLiteral("QueryPCPg");
    QueryPCPg.SetSQL(QStringLiteral("select pcpg.*, tcdes from pcpg left join tc on tccod = pcpgtccod "
                                    "where pcpgpccod = :0 order by pcpgcod"));
    QueryPCPg.SetUpdateObject(&UsPCPg);
    QueryPCPg.SetCachedUpdates(true);

    // Money as "25,90" wherever the order is shown.
    const auto formatar = [](TDataSet& d, std::initializer_list<const char16_t*> campos, const char* formato) {
        for (const char16_t* c : campos)
            d[c].SetDisplayFormat(QString::fromLatin1(formato));
    };
    // Set after opening, when the fields of the result are there to receive the flags, labels and
    // formats.
    QueryPC.AfterOpen = [formatar](TDataSet& d) {
        for (const auto& [nome, rotulo] : kObrigatoriosPC) {
            d[nome].SetRequired(true);
            d[nome].SetDisplayLabel(QString::fromUtf8(rotulo));
        }
        formatar(d, {u"pcvltotal", u"pcvlfrete", u"pcvlipi", u"pcvlst", u"pcvloutrasdesp", u"pcvldespforn", u"pcvldesc",
                     u"pcvlicms", u"pcvlpiscofins", u"pesototal"},
                 "#,##0.00");
    };
    QueryPCI.AfterOpen = [formatar](TDataSet& d) {
        formatar(d, {u"pcivl", u"vltotal", u"pesototal"}, "#,##0.00");
        formatar(d, {u"pcivlun"}, "#,##0.0000");
        formatar(d, {u"pciqtde", u"pciuvemult"}, "#,##0");
    };
    QueryPCPg.AfterOpen = [formatar](TDataSet& d) {
        formatar(d, {u"pcpgvl"}, "#,##0.00");
        formatar(d, {u"pcpgdtvenc"}, "dd/mm/yyyy");
    };
    QueryPC.OnNewRecord = [this](TDataSet& d) { QueryPCNewRecord(d); };
    QueryPC.BeforePost = [this](TDataSet& d) { QueryPCBeforePost(d); };
    QueryPC.AfterScroll = [this](TDataSet&) { QueryPCAfterScroll(); };
    QueryPCI.OnNewRecord = [this](TDataSet& d) { QueryPCINewRecord(d); };
    // The item's total as the grid shows it, kept with the row in memory.
    QueryPCI.BeforePost = [](TDataSet& d) {
        // Follows the query's own formula, so an item of 25.90 with quantity 3 shows 77.70 before
        // anything is saved.
        d[u"vltotal"].SetAsDecimal(d[u"pcivl"].AsDecimal() * d[u"pciqtde"].AsDecimal());
    };
    QueryPCPg.OnNewRecord = [this](TDataSet& d) { QueryPCPgNewRecord(d); };
}

void TDMPC::Abrir(int Pedido)
{
    QueryPC.Close();
    QueryPC.Open(Pedido);
    // Called directly so the details and the recorded status and change follow this opening
    // whether or not it raises AfterScroll; a second run merely reads the same rows again.
    QueryPCAfterScroll();
}

void TDMPC::QueryPCAfterScroll()
{
    // Without a header the code is 0. The details are still opened, normally empty, so that rows
    // can be added to them for a new order.
    const int pedido = QueryPC.Active() && !QueryPC.IsEmpty() ? QueryPC[u"pccod"].AsInteger() : 0;
    // An empty loaded status is how Gravar recognises a new order, which has no stored row to
    // lock.
    m_statusCarregado = pedido > 0 ? QueryPC[u"pcsta"].AsString() : QString();
    m_versaoCarregada = pedido > 0 ? QueryPC[u"pcversao"].AsString() : QString();
    QueryPCI.Close();
    QueryPCI.Open(pedido);
    QueryPCPg.Close();
    QueryPCPg.Open(pedido);
}

// Fills a new header with defaults. The code 0 and the midnight creation time are provisional,
// since QueryPCBeforePost replaces both. The totals start at zero because AjustarTotaisItem adds
// to them, and AoNovoPedido runs last so that its handler finds the defaults in place and can
// change them.
void TDMPC::QueryPCNewRecord(TDataSet& d)
{
    const QDate hoje = ObterDataHoraServidor().date();
    d[u"pctipofrete"].SetAsString(QStringLiteral("F"));
    d[u"pcempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"pcdtprog"].SetAsDate(hoje);
    d[u"pccadusuparcod"].SetValue(Sessao().Usuario);
    d[u"pccadhorario"].SetAsDateTime(QDateTime(hoje, QTime(0, 0)));
    d[u"pcsta"].SetAsString(QStringLiteral("AA"));
    d[u"pccod"].SetAsInteger(0);
    for (const char16_t* total : {u"pcvltotal", u"pcvlfrete", u"pcvlipi", u"pcvlst", u"pcvloutrasdesp",
                                  u"pcvldespforn", u"pcvldesc", u"pcvlicms", u"pcvlpiscofins", u"pesototal"})
        d[total].SetAsDecimal(TDecimal());
    if (AoNovoPedido)
        AoNovoPedido();
}

// Validates the header and stamps it. The checks come before the sequence is read, so a refused
// post uses up no order number. Items must already be in QueryPCI, which is why Gravar posts the
// details first.
void TDMPC::QueryPCBeforePost(TDataSet& d)
{
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(d);
    if (!faltando.empty())
        throw TExcecaoDataSet(MensagemCampoObrigatorio(*faltando.front()), faltando.front(), true);
    // Compares dates without the time, so an order entered at 15:00 may be scheduled for that same
    // day.
    if (d[u"pccadhorario"].AsDateTime().date() > d[u"pcdtprog"].AsDate())
        throw std::runtime_error("A data de programação para entrega não pode ser anterior à data de lançamento do "
                                 "pedido.");
    if (QueryPCI.IsEmpty())
        throw std::runtime_error("Informe os itens de pedido.");
    const QDateTime agora = ObterDataHoraServidor();
    if (d.State() == TDataSetState::dsInsert) {
        d[u"pccod"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("pc_pccod_seq")));
        d[u"pccadusuparcod"].SetValue(Sessao().Usuario);
        d[u"pccadhorario"].SetAsDateTime(agora);
    } else {
        d[u"pcaltusuparcod"].SetValue(Sessao().Usuario);
        // This time is also what changes pcversao, so another station still holding the earlier
        // one is refused when it saves.
        d[u"pcalthorario"].SetAsDateTime(agora);
    }
}

void TDMPC::QueryPCINewRecord(TDataSet& d)
{
    // Only the company is copied here; the order code of a new order is not drawn yet, so Gravar
    // fills it in.
    d[u"pcipcempparcod"].SetAsInteger(QueryPC[u"pcempparcod"].AsInteger());
}

void TDMPC::QueryPCPgNewRecord(TDataSet& d)
{
    d[u"pcpgpcempparcod"].SetAsInteger(QueryPC[u"pcempparcod"].AsInteger());
}

// Adds the current item row to the header totals, or takes it out when Sinal is negative. With
// price 25.90 and quantity 3, a total of 100.00 becomes 177.70, or 22.30 when subtracting. To
// replace an item, its old values must be subtracted while the row still holds them, and the new
// ones added afterwards.
void TDMPC::AjustarTotaisItem(int Sinal)
{
    static const std::pair<const char16_t*, const char16_t*> kTotais[] = {
        {u"pcvltotal", u"pcivl"},           {u"pcvlfrete", u"pcivlfrete"},
        {u"pcvlipi", u"pcivlipi"},          {u"pcvlst", u"pcivlst"},
        {u"pcvloutrasdesp", u"pcivloutrasdesp"}, {u"pcvldespforn", u"pcivloutrasdespforn"},
        {u"pcvldesc", u"pcivldesc"},        {u"pcvlicms", u"pcivlcredicms"},
        {u"pcvlpiscofins", u"pcivlcredpiscofins"}};
    // Putting the header in edit also makes Gravar post it, so a change to the items stamps a new
    // change time on the order.
    if (!QueryPC.IsEditing())
        QueryPC.Edit();
    const TDecimal quantidade = QueryPCI[u"pciqtde"].AsDecimal();
    const auto somar = [&](const char16_t* total, TDecimal parcela) {
        QueryPC[total].SetAsDecimal(QueryPC[total].AsDecimal() + (Sinal < 0 ? -parcela : parcela));
    };
    for (const auto& [total, item] : kTotais)
        somar(total, QueryPCI[item].AsDecimal() * quantidade);
    // Not multiplied by the quantity, unlike the amounts above, because the row's weight already
    // includes it.
    somar(u"pesototal", QueryPCI[u"pesototal"].AsDecimal());
}

// Locks the stored order and confirms it is still the one loaded. It must run inside the
// transaction that writes, since "for update" holds the row only until that transaction ends.
void TDMPC::TravarPedidoCarregado(int Pedido, int Empresa)
{
    const QVariantList linha =
        AbrirConsultaValor(QStringLiteral("select pcsta, ") + QString::fromLatin1(kVersaoPC)
                               + QStringLiteral(" from pc where pccod = :0 and pcempparcod = :1 for update"),
                           QVariantList{Pedido, Empresa})
            .toList();
    // A missing row yields fewer than two values and gets the same message as an order no longer
    // in status 'AA'.
    if (linha.size() < 2 || linha[0].toString().trimmed() != QLatin1String("AA"))
        throw std::runtime_error("Gravação Cancelada! Este pedido foi excluído ou faturado em outra estação e não "
                                 "está mais disponível para alteração.");
    // If two stations load a never changed order, both hold ''. The first save stores a time, and
    // the second finds it different and stops here.
    if (linha[1].toString() != m_versaoCarregada)
        throw std::runtime_error("Gravação Cancelada! Este pedido foi alterado em outra estação depois de carregado.\r\n"
                                 "Busque o pedido novamente para alterá-lo.");
}

// Marks the order 'EX' instead of removing its row, replaces its observation, and returns whether
// an order was changed.
bool TDMPC::Excluir(int Pedido, int Empresa)
{
    bool excluido = false;
    TControleTransacao::Executar(this, [&] {
        // The status test is part of the update, so no other station can change the order between
        // check and write. An order not in 'AA' returns no code, which reads as 0 and leaves
        // excluido false.
        excluido = AbrirConsultaValor(QStringLiteral("update pc set pcsta = 'EX', pcobs = :0, pcaltusuparcod = :1, "
                                                      "pcalthorario = now() where pccod = :2 and pcempparcod = :3 and "
                                                      "pcsta = 'AA' returning pccod"),
                                       QVariantList{QStringLiteral("Pedido Excluido na tela de Pedido de compra."),
                                                    Sessao().Usuario, Pedido, Empresa})
                       .toInt()
                   > 0;
        if (excluido)
            RecalcularEstoqueCompra(dbkuo(), Empresa);
    });
    return excluido;
}

// Saves the whole order. NaTransacao, when given, runs after the three datasets are applied and
// before the stock is recalculated, so an exception from it prevents the save from completing.
void TDMPC::Gravar(const std::function<void()>& NaTransacao)
{
    for (TDataSet* d : {static_cast<TDataSet*>(&QueryPCI), static_cast<TDataSet*>(&QueryPCPg)})
        if (d->IsEditing())
            d->Post();
    // For a new order this post draws the code, so pccod can be read only after it.
    if (QueryPC.IsEditing())
        QueryPC.Post();
    const int pedido = QueryPC[u"pccod"].AsInteger();
    const int empresa = QueryPC[u"pcempparcod"].AsInteger();
    // The items and installments of a new order learn its code now that its post drew it.
    for (auto [d, chave] : {std::pair<TDataSet*, const char16_t*>{&QueryPCI, u"pcipccod"},
                            std::pair<TDataSet*, const char16_t*>{&QueryPCPg, u"pcpgpccod"}}) {
        // Keeps the bound controls from following the walk through the rows.
        TControlesDesligados guarda(*d);
        d->VisitarRegistros([&](bool) {
            // Rows that already carry the code are skipped, so unchanged ones are not marked as
            // modified and written again. New rows are filled in, including those added to an
            // existing order.
            if ((*d)[chave].AsInteger() == pedido)
                return;
            d->Edit();
            (*d)[chave].SetAsInteger(pedido);
            d->Post();
        });
    }
    const bool carregado = !m_statusCarregado.isEmpty();
    bool dono = false;
    TControleTransacao::Executar(this, [&] {
        dono = TControleTransacao::EhDono(this);
        // The lock comes before the first write, and the header is applied before the rows that
        // carry its code.
        if (carregado)
            TravarPedidoCarregado(pedido, empresa);
        QueryPC.ApplyUpdates();
        QueryPCI.ApplyUpdates();
        QueryPCPg.ApplyUpdates();
        if (NaTransacao)
            NaTransacao();
        // Runs last so that it counts the items just written.
        RecalcularEstoqueCompra(dbkuo(), empresa);
    });
    // Reached only when Executar did not throw; otherwise the changes stay pending in the
    // datasets. They also stay pending when an outer transaction owns the work, because that one
    // can still be rolled back.
    if (dono) {
        QueryPC.CommitUpdates();
        QueryPCI.CommitUpdates();
        QueryPCPg.CommitUpdates();
        Abrir(pedido); // the order as saved, with the change the next save compares against
    }
}

} // namespace tavoren
