#include "UnDMPC.h"

#include "CamposObrigatorios.h"
#include "EventosConsulta.h"
#include "Sessao.h"
#include "UnControleTransacao.h"
#include "UnExcecaoDataSet.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The header's required fields with the names the message gives them.
const std::pair<const char16_t*, const char*> kObrigatoriosPC[] = {
    {u"pcsta", "Status"},       {u"pcforparcod", "Fornecedor"},    {u"pcopnfcod", "Operação"},
    {u"pcplpgcod", "Plano de Pagamento"}, {u"pctccod", "Tipo de Cobrança"}, {u"pcvltotal", "Valor Total"},
    {u"pcdtprog", "Dt. Previsão Entrega"}};

// Columns a query reads beside its table's: left out of the generated statements.
TUpdateSQL Atualizacao(const QString& Tabela, const QStringList& Chave, const QStringList& Lidas)
{
    TUpdateSQL u = TUpdateSQL::Table(Tabela, Chave, true);
    u.ExcludedFields = Lidas;
    return u;
}

} // namespace

TDMPC::TDMPC(QObject* Dono)
    : QObject(Dono),
      UsPC(Atualizacao(QStringLiteral("pc"), {QStringLiteral("pccod")}, {QStringLiteral("pesototal")})),
      USPCI(Atualizacao(QStringLiteral("pci"), {QStringLiteral("pcipccod"), QStringLiteral("pciprocod")},
                        {QStringLiteral("prodes"), QStringLiteral("pesototal")})),
      UsPCPg(Atualizacao(QStringLiteral("pcpg"), {QStringLiteral("pcpgpccod"), QStringLiteral("pcpgcod")},
                         {QStringLiteral("tcdes")})),
      DsPC(&QueryPC, false), DsPCI(&QueryPCI, false), DsPCPg(&QueryPCPg, false)
{
    setObjectName(QString()); // several may live at once
    QueryPC.Name = QStringLiteral("QueryPC");
    QueryPC.SetSQL(QStringLiteral(
        "select pc.*, coalesce((select sum(coalesce(uvepesobruto, 0) * coalesce(pciqtde, 0) * coalesce(pciuvemult, 0)) "
        "from pci join uve on uvecod = pciuvecod where pcipccod = pccod), 0) as pesototal from pc where pccod=:0"));
    QueryPC.SetUpdateObject(&UsPC);
    QueryPC.SetCachedUpdates(true);
    QueryPCI.Name = QStringLiteral("QueryPCI");
    QueryPCI.SetSQL(QStringLiteral("select pci.* ,prodes,(coalesce(uvepesobruto,0) * "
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

    QueryPC.AfterOpen = [](TDataSet& d) {
        for (const auto& [nome, rotulo] : kObrigatoriosPC) {
            d[nome].SetRequired(true);
            d[nome].SetDisplayLabel(QString::fromUtf8(rotulo));
        }
    };
    QueryPC.OnNewRecord = [this](TDataSet& d) { QueryPCNewRecord(d); };
    QueryPC.BeforePost = [this](TDataSet& d) { QueryPCBeforePost(d); };
    QueryPC.AfterScroll = [this](TDataSet&) { QueryPCAfterScroll(); };
    QueryPCI.OnNewRecord = [this](TDataSet& d) { QueryPCINewRecord(d); };
    QueryPCPg.OnNewRecord = [this](TDataSet& d) { QueryPCPgNewRecord(d); };
}

void TDMPC::Abrir(int Pedido)
{
    QueryPC.Close();
    QueryPC.Open(Pedido);
    QueryPCAfterScroll();
}

void TDMPC::QueryPCAfterScroll()
{
    const int pedido = QueryPC.Active() && !QueryPC.IsEmpty() ? QueryPC[u"pccod"].AsInteger() : 0;
    QueryPCI.Close();
    QueryPCI.Open(pedido);
    QueryPCPg.Close();
    QueryPCPg.Open(pedido);
}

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

void TDMPC::QueryPCBeforePost(TDataSet& d)
{
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(d);
    if (!faltando.empty())
        throw TExcecaoDataSet(MensagemCampoObrigatorio(*faltando.front()), faltando.front(), true);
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
        d[u"pcalthorario"].SetAsDateTime(agora);
    }
}

void TDMPC::QueryPCINewRecord(TDataSet& d)
{
    d[u"pcipcempparcod"].SetAsInteger(QueryPC[u"pcempparcod"].AsInteger());
}

void TDMPC::QueryPCPgNewRecord(TDataSet& d)
{
    d[u"pcpgpcempparcod"].SetAsInteger(QueryPC[u"pcempparcod"].AsInteger());
}

void TDMPC::AjustarTotaisItem(int Sinal)
{
    static const std::pair<const char16_t*, const char16_t*> kTotais[] = {
        {u"pcvltotal", u"pcivl"},           {u"pcvlfrete", u"pcivlfrete"},
        {u"pcvlipi", u"pcivlipi"},          {u"pcvlst", u"pcivlst"},
        {u"pcvloutrasdesp", u"pcivloutrasdesp"}, {u"pcvldespforn", u"pcivloutrasdespforn"},
        {u"pcvldesc", u"pcivldesc"},        {u"pcvlicms", u"pcivlcredicms"},
        {u"pcvlpiscofins", u"pcivlcredpiscofins"}};
    if (!QueryPC.IsEditing())
        QueryPC.Edit();
    const TDecimal quantidade = QueryPCI[u"pciqtde"].AsDecimal();
    const auto somar = [&](const char16_t* total, TDecimal parcela) {
        QueryPC[total].SetAsDecimal(QueryPC[total].AsDecimal() + (Sinal < 0 ? -parcela : parcela));
    };
    for (const auto& [total, item] : kTotais)
        somar(total, QueryPCI[item].AsDecimal() * quantidade);
    somar(u"pesototal", QueryPCI[u"pesototal"].AsDecimal());
}

void TDMPC::Gravar()
{
    for (TDataSet* d : {static_cast<TDataSet*>(&QueryPCI), static_cast<TDataSet*>(&QueryPCPg)})
        if (d->IsEditing())
            d->Post();
    if (QueryPC.IsEditing())
        QueryPC.Post();
    const int pedido = QueryPC[u"pccod"].AsInteger();
    const int empresa = QueryPC[u"pcempparcod"].AsInteger();
    // The items and installments of a new order learn its code now that its post drew it.
    for (auto [d, chave] : {std::pair<TDataSet*, const char16_t*>{&QueryPCI, u"pcipccod"},
                            std::pair<TDataSet*, const char16_t*>{&QueryPCPg, u"pcpgpccod"}}) {
        TControlesDesligados guarda(*d);
        d->VisitarRegistros([&](bool) {
            if ((*d)[chave].AsInteger() == pedido)
                return;
            d->Edit();
            (*d)[chave].SetAsInteger(pedido);
            d->Post();
        });
    }
    bool dono = false;
    TControleTransacao::Executar(this, [&] {
        dono = TControleTransacao::EhDono(this);
        QueryPC.ApplyUpdates();
        QueryPCI.ApplyUpdates();
        QueryPCPg.ApplyUpdates();
        ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(:0)"), empresa);
    });
    if (dono) {
        QueryPC.CommitUpdates();
        QueryPCI.CommitUpdates();
        QueryPCPg.CommitUpdates();
    }
}

} // namespace tavoren
