#include "UnVendFut.h"

#include "UnEntregaVendaFutura.h"
#include "UnLNFVF.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "invoicing/returns/UnGravacaoDevolucao.h"
#include "reports/UnRelatorioJasper.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// The sale item columns a delivery item starts from.
const char* const kColunasItemVenda[] = {
    "nfinfempparcod", "nfinfparcod", "nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult", "nfipuvecod",
    "nfipuvedes", "nfipuveun", "nfipuvemult", "nfipvltabunit", "nfipvlunit", "nfialiqpis", "nfivlpautapis",
    "nfivlpis", "nfibcpis", "nfibcqtpis", "nfialiqcofins", "nfivlpautacofins", "nfivlcofins", "nfibccofins",
    "nfibcqtcofins", "nficustoreal", "nficustocompra", "nfivltabunit", "nfivlunit", "nfivlfrete", "nfivldesc",
    "nfivldesprat", "nfivldespnrat", "nficsosncod", "nfivlpautaicms", "nfivlpautaicmsst", "nfivlpautaipi",
    "nfialiqcredsn", "nfialiqicms", "nfialiqiva", "nfialiqipi", "nfipercredbcicms", "nfipercredbcicmsst"};
const char* const kColunasLoteVenda[] = {"nfiloteprocod", "nfiloteuvecod", "nfiloteuvedes", "nfiloteuveun",
                                         "nfiloteuvemult", "nfilotepuvecod", "nfilotepuvedes", "nfilotepuveun",
                                         "nfilotepuvemult", "nfilotelotecod"};

const char* const kMensagemCFOP =
    "CFOP de devolução não configurado. Verificar:\r\n\r\n1- Se usa CFOP da Operação, Cliente é Contribuinte e "
    "Devolução Estadual, então verificar se CFOP Estadual foi informado.\r\n\r\n2- Se usa CFOP da Operação, Cliente "
    "é Contribuinte e Devolução Interestadual, então verificar se CFOP Interestadual foi informado.\r\n\r\n3- Se usa "
    "CFOP da Operação, Cliente Não Contribuinte então verificar se CFOP Não Contribuinte foi informado.\r\n\r\n4- Se "
    "Não usa CFOP da Operação então verificar se CFOP de Devolução foi informado no cadastro de CFOP.";

// What excludes cancelled, disabled and denied NF-e from the sales listed for a new delivery.
const char* const kFiltroNFe =
    "join nfe on nfenfcod = nfcod             and case when opnfsta in ('GC','C')                      then      "
    "                     nfe_infcanc_nprot is null                           and nfe_infinut_nprot is null         "
    "                  and nfe_infdeneg_nprot is null                      else true                 end ";

} // namespace

TFormVendFut::TFormVendFut(QWidget* parent)
    : TFormBase(parent),
      QueryDev("select * from nf where nfcod = :0"),
      QueryNFIDev("select *, cast('' as varchar(1)) as temLote from nfi where nfinfcod = :0 order by nfiprocod",
                  {TFieldDef("Des").Calculated(TFieldType::ftString, 254).DisplayLabel("Produto"),
                   TFieldDef("qtde").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.##"),
                   TFieldDef("qtde_restante").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.##"),
                   TFieldDef("proref").Calculated(TFieldType::ftString, 60),
                   TFieldDef("preco").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00")}),
      QueryNfiLoteDev("select * from nfilote where nfilotenfcod = :0 order by nfilotelotecod",
                      {TFieldDef("qtde").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.##"),
                       TFieldDef("lotedes").Calculated(TFieldType::ftString, 254),
                       TFieldDef("qtde_restante").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.##")}),
      QueryNFE("select * from nfe where nfenfcod = :0"),
      QueryNFV("select nf.*, pardes, opnftopnfcod, opnfsta from nf left join par on parcod = nfparcod join opnf on "
               "opnfcod = nfopnfcod where nfcod = :0"),
      QueryNFIV("select *, (select count(nfilotelotecod) from nfilote where nfilotenfcod = nfinfcod and "
                "nfiloteprocod = nfiprocod and nfiloteuvecod = nfiuvecod) as QtdeLotes from nfi where nfinfcod=:0 "
                "order by nfiprocod"),
      QueryNFILoteV("select nfilote.*, lotedes from nfilote join lote on lotecod = nfilotelotecod where "
                    "nfilotenfcod = :0 order by nfilotelotecod"),
      DsDev(&QueryDev, false), DSNFIDev(&QueryNFIDev), DsNfiLotesDev(&QueryNfiLoteDev), DSNFV(&QueryNFV, false)
{
    for (auto [q, nome] : {std::pair{&QueryDev, "QueryDev"}, {&QueryNFIDev, "QueryNFIDev"},
                           {&QueryNfiLoteDev, "QueryNfiLoteDev"}, {&QueryNFE, "QueryNFE"}, {&QueryNFV, "QueryNFV"},
                           {&QueryNFIV, "QueryNFIV"}, {&QueryNFILoteV, "QueryNFILoteV"}})
        q->Name = QString::fromLatin1(nome);
    // The delivery's rows stay in memory until the save writes them (UnEntregaVendaFutura.h).
    QueryDev.OnNewRecord = [](TDataSet& d) {
        d[u"nfcod"].SetAsInteger(0);
        d[u"nfnum"].SetAsInteger(0);
        d[u"nfempparcod"].SetAsInteger(0);
        d[u"nfserie"].SetAsString(QString());
    };
    QueryDev.AfterScroll = [this](TDataSet&) { QueryDevAfterScroll(); };
    QueryDev.AfterCancel = [this](TDataSet&) { QueryNFV.Close(); };
    QueryNFV.AfterOpen = [](TDataSet& d) { d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    QueryNFIDev.AfterScroll = [this](TDataSet&) { QueryNFIDevAfterScroll(); };
    QueryNFIDev.OnCalcFields = [this](TDataSet& d) { QueryNFIDevCalcFields(d); };
    QueryNfiLoteDev.OnCalcFields = [this](TDataSet& d) { QueryNfiLoteDevCalcFields(d); };
    const auto recusarLinha = [this](TDataSet&) {
        if (!Preenchendo)
            Abort();
    };
    QueryNFIDev.BeforeInsert = recusarLinha;
    QueryNFIDev.BeforeDelete = recusarLinha;
    QueryNfiLoteDev.BeforeInsert = recusarLinha;
    QueryNfiLoteDev.BeforeDelete = recusarLinha;
    QueryNFIDev.BeforePost = [this](TDataSet& d) { QueryNFIDevBeforePost(d); };
    QueryNfiLoteDev.BeforePost = [this](TDataSet& d) { QueryNfiLoteDevBeforePost(d); };
    // The items' total in the status bar follows their rows.
    new TTotalColuna(StatusBar1->Painel(2), QueryNFIDev, QStringLiteral("preco"), QStringLiteral("Total: "));

    QueryDev.Open(0);
    QueryNFIDev.Open(0);
    QueryNfiLoteDev.Open(0);
    QueryNFIDev[u"nfiqtde"].OnValidate = [this](TField& f) { QueryNFIDevnfiqtdeValidate(f); };

    Componentes.Construir(AreaCliente(), DeclaracaoFormVendFut(),
                          {{"dev", &DsDev}, {"nfv", &DSNFV}, {"nfi", &DSNFIDev}, {"lote", &DsNfiLotesDev}});
    setWindowTitle(QStringLiteral("Venda Futura"));
    StatusBar1->DefinirLarguraPainel(2, 220);
    bbOpnf = Componentes.Controle<QToolButton>(QStringLiteral("bbOpnf"));
    bbOpnf->setToolTip(QStringLiteral("Listagem de Operações da Nota Fiscal"));
    EditOPNFDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditOPNFDes"));
    DBGridNFIDev = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNFIDev"));
    DBGridNfiLotes = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridNfiLotes"));
    GroupBoxLotes->setVisible(false);
    // Only the quantities are typed: the rows are the sale's.
    for (int i = 0; i < DBGridNFIDev->ColumnCount(); ++i)
        DBGridNFIDev->Columns(i)->SetReadOnly(DBGridNFIDev->Columns(i)->FieldName != QLatin1String("nfiqtde"));
    for (int i = 0; i < DBGridNfiLotes->ColumnCount(); ++i)
        DBGridNfiLotes->Columns(i)->SetReadOnly(DBGridNfiLotes->Columns(i)->FieldName != QLatin1String("nfiloteqtde"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    connect(&DsDev, &TDataSource::stateChanged, this, [this] { DsDevStateChange(); });

    const TPermissoesTela direitos = ObterPermissoesTela();
    m_inserir = direitos.Inserir;
    m_excluir = direitos.Excluir;
    PageControl1->setCurrentIndex(0);
    DsDevStateChange();
}

TFormVendFut::~TFormVendFut() = default;

int TFormVendFut::venda() const
{
    return QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"nfcod"].AsInteger() : 0;
}

int TFormVendFut::nota() const
{
    return QueryDev.Active() && !QueryDev.IsEmpty() && !QueryDev.IsEditing() ? QueryDev[u"nfcod"].AsInteger() : 0;
}

void TFormVendFut::FormShow()
{
    TFormBase::FormShow();
    Preenchendo = false;
    PrepararTela(this, &QueryDev);
    if (!QueryDev.Active())
        QueryDev.Open(0);
    QueryNFE.Close();
    QueryNFE.Open(0);
    DsDevStateChange();
}

void TFormVendFut::FormClose(TCloseAction& Action)
{
    if (!FecharTela(this, &QueryDev)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFE.Close();
    TFormBase::FormClose(Action);
}

void TFormVendFut::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryDev, Key, Shift, this, PageControl1);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormVendFut::DsDevStateChange()
{
    const bool editando = QueryDev.IsEditing();
    const int n = nota();
    tbNovo->setEnabled(!editando && m_inserir);
    tbBuscar->setEnabled(!editando);
    tbGravar->setEnabled(editando && QueryDev.State() == TDataSetState::dsInsert);
    tbImprimir->setEnabled(!editando && n > 0);
    tbExcluir->setEnabled(!editando && n > 0 && m_excluir);
    bbOpnf->setEnabled(editando);
    DBEditOPNFCod->setReadOnly(!editando);
    DBGridNFIDev->SetReadOnly(!editando);
    DBGridNfiLotes->SetReadOnly(!editando);
    Mobs->setReadOnly(!editando);
}

void TFormVendFut::tbNovoClick()
{
    AbrirLancamento(u'N');
}

void TFormVendFut::tbBuscarClick()
{
    AbrirLancamento(u'L');
}

void TFormVendFut::tbSairClick()
{
    close();
}

void TFormVendFut::AbrirLancamento(QChar Modo)
{
    QPointer<TFormLNFVF> l = new TFormLNFVF;
    try {
        l->Modo = Modo;
        l->SomenteEmissaoPropria = true;
        l->FiltroNFe = QString::fromLatin1(kFiltroNFe);
        if (l->ShowModal() == mrOk && l && l->QueryNF.Active() && !l->QueryNF.IsEmpty()) {
            const int escolhida = l->QueryNF[u"nfcod"].AsInteger();
            const int escolha = l->TipoEntrega();
            if (QueryDev.IsEditing())
                QueryDev.Cancel();
            QueryNFV.Close();
            if (Modo == u'L') {
                EditPardes->clear();
                EditOPNFDes->clear();
                MostrarEntrega(escolhida);
            } else {
                QueryNFV.Open(escolhida);
                QueryDev.Close();
                QueryDev.Open(QueryNFV[u"nfvendfutnfcod"].AsInteger());
                StatusOperacaoVenda = AbrirConsultaValor(QStringLiteral("Select opnfsta from opnf where opnfcod = :0"),
                                                         QueryNFV[u"nfopnfcod"].AsInteger())
                                          .toString()
                                          .left(2)
                                          .trimmed();
                PreencherEntrega(escolha);
            }
        }
    } catch (...) {
        delete l.data();
        throw;
    }
    delete l.data();
}

void TFormVendFut::MostrarEntrega(int Nota)
{
    if (QueryDev.IsEditing())
        QueryDev.Cancel();
    // The sale it draws from fills "NF de Venda", and what remains is counted against that sale.
    QueryNFV.Close();
    QueryNFV.Open(AbrirConsultaValor(QStringLiteral("select nfvendfutnfcod from nf where nfcod = :0"), Nota).toInt());
    QueryDev.Close();
    QueryDev.Open(Nota);
    DsDevStateChange();
}

void TFormVendFut::PreencherEntrega(int Escolha)
{
    const int nv = venda();
    const QString especie = AbrirConsultaValor(QStringLiteral("select opnfesp from opnf where opnfcod=:0"),
                                               QueryNFV[u"nfopnfcod"].AsInteger())
                                .toString()
                                .trimmed();
    const bool cupom = especie == QLatin1String("CF");
    const int empresa = QueryNFV[u"nfempparcod"].AsInteger();
    Preenchendo = true;
    try {
        QueryDev.Append();
        QueryDev[u"nfempparcod"].SetValue(QueryNFV[u"nfempparcod"].Value());
        QueryDev[u"nfparcod"].SetValue(cupom ? QueryNFV[u"nfempparcod"].Value() : QueryNFV[u"nfparcod"].Value());
        QueryDev[u"nfsta"].SetValue(QueryNFV[u"nfsta"].Value());
        const QDateTime agora = ObterDataHoraServidor();
        QueryDev[u"nfdtemi"].SetValue(agora);
        QueryDev[u"nfdtsai"].SetValue(agora);
        QueryDev[u"nfcadhorario"].SetValue(agora);
        QueryDev[u"nfcadusuparcod"].SetAsInteger(Sessao().Usuario);
        for (auto [de, para] : {std::pair{"nftipofrete", "nftipofrete"}, {"nfnum", "nfvendfutnum"},
                                {"nfserie", "nfvendfutserie"}, {"nfcod", "nfvendfutnfcod"},
                                {"nfrcaparcod", "nfrcaparcod"}, {"nfrcaauxparcod", "nfrcaauxparcod"},
                                {"nfsupparcod", "nfsupparcod"}, {"nfpvcod", "nfpvcod"}})
            QueryDev[para].SetValue(QueryNFV[de].Value());
        const QString data = QueryNFV[u"nfdtemi"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        Mobs->appendPlainText(
            cupom ? QStringLiteral(" Nota de venda futura referente ao Cupom Fiscal: ") + QueryNFV[u"nfnum"].AsString()
                        + QStringLiteral(" PDV:") + QueryNFV[u"nfserie"].AsString().mid(1, 3) + QStringLiteral(" De:") + data
                  : QStringLiteral(" Nota de venda futura referente à nota: ") + QueryNFV[u"nfnum"].AsString()
                        + QStringLiteral(" Serie:") + QueryNFV[u"nfserie"].AsString() + QStringLiteral(" De:") + data);

        QueryNFIDev.Close();
        QueryNFIDev.Open(0);
        QueryNfiLoteDev.SetFiltered(false);
        QueryNfiLoteDev.Close();
        QueryNfiLoteDev.Open(0);
        QueryNFIV.Close();
        QueryNFIV.Open(nv);
        for (QueryNFIV.First(); !QueryNFIV.Eof(); QueryNFIV.Next()) {
            QueryNFIDev.Append();
            for (const char* c : kColunasItemVenda)
                QueryNFIDev[c].SetValue(QueryNFIV[c].Value());
            const QString cst = QueryNFIV[u"nficstcod"].AsString().trimmed();
            QueryNFIDev[u"nficstcod"].SetAsString(cst.isEmpty() ? QStringLiteral("102") : cst);
            QueryNFIDev[u"nfinfnum"].SetAsInteger(0);
            QueryNFIDev[u"nfinfserie"].SetAsString(QString());
            QueryNFIDev[u"nfiuvenf"].SetAsString(QueryNFIV[u"nfipuvemult"].AsFloat() == QueryNFIV[u"nfiuvemult"].AsFloat()
                                                     ? QStringLiteral("P")
                                                     : QStringLiteral("V"));
            QueryNFIDev[u"temlote"].SetAsString(QueryNFIV[u"qtdelotes"].AsInteger() > 0 ? QStringLiteral("S")
                                                                                         : QStringLiteral("N"));
            if (Escolha == 0)
                QueryNFIDev[u"nfiqtde"].SetAsFloat(QuantidadeRestanteEntrega(
                    TControleTransacao::ObterDatabase(), nv, empresa, QueryNFIV[u"nfiprocod"].AsInteger(),
                    QueryNFIV[u"nfiuvecod"].AsInteger()));
            QueryNFIDev[u"nfiqtdedevolpend"].SetAsFloat(0);
            QueryNFIDev[u"nfiqtdedevolreprocesso"].SetAsFloat(0);
            QueryNFIDev.Post();
        }
        QueryNFILoteV.Close();
        QueryNFILoteV.Open(nv);
        for (QueryNFILoteV.First(); !QueryNFILoteV.Eof(); QueryNFILoteV.Next()) {
            QueryNfiLoteDev.Append();
            for (const char* c : kColunasLoteVenda)
                QueryNfiLoteDev[c].SetValue(QueryNFILoteV[c].Value());
            QueryNfiLoteDev[u"nfiloteuvenf"].SetAsString(
                QueryNFILoteV[u"nfilotepuvemult"].AsFloat() == QueryNFILoteV[u"nfiloteuvemult"].AsFloat()
                    ? QStringLiteral("P")
                    : QStringLiteral("V"));
            QueryNfiLoteDev[u"nfilotenfcod"].SetAsInteger(0);
            if (Escolha == 0)
                QueryNfiLoteDev[u"nfiloteqtde"].SetAsFloat(QuantidadeRestanteLoteEntrega(
                    TControleTransacao::ObterDatabase(), nv, QueryNFILoteV[u"nfiloteprocod"].AsInteger(),
                    QueryNFILoteV[u"nfiloteuvecod"].AsInteger(), QueryNFILoteV[u"nfilotelotecod"].AsInteger()));
            QueryNfiLoteDev.Post();
        }
    } catch (const EAbort&) {
        // A missing return CFOP stops the building at that item; the rows so far stay.
        if (QueryNFIDev.IsEditing())
            QueryNFIDev.Cancel();
    }
    Preenchendo = false;
    QueryNFIDev.First();
    QueryNFIDevAfterScroll();
    DsDevStateChange();
}

void TFormVendFut::QueryDevAfterScroll()
{
    Componentes.PreencherDescricoes(&DsDev);
    const bool vazia = !QueryDev.Active() || QueryDev.IsEmpty();
    const int codigo = vazia ? 0 : QueryDev[u"nfcod"].AsInteger();
    Mobs->clear();
    if (!vazia) {
        const QVariantList chave{QueryDev[u"nfnum"].Value(), QueryDev[u"nfserie"].Value(), QueryDev[u"nfparcod"].Value(),
                                 QueryDev[u"nfempparcod"].Value()};
        EditOPNFDes->setText(
            AbrirConsultaValor(QStringLiteral("select (select opnfdes from opnf where opnfcod = nfopnfcod ) as opnfdes "
                                              "from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and "
                                              "nfempparcod = :3"),
                               chave)
                .toString());
        Mobs->setPlainText(AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfnum=:0 and nfserie=:1 and "
                                                             "nfparcod=:2 and nfempparcod=:3"),
                                              chave)
                               .toString());
    }
    EditPardes->setText(vazia ? QString()
                              : AbrirConsultaValor(QStringLiteral("select pardes from par where parcod=:0"),
                                                   QueryDev[u"nfparcod"].AsInteger())
                                    .toString());
    ObservacaoCarregada = Mobs->toPlainText();
    QueryNFIDev.Close();
    QueryNFIDev.Open(codigo);
    QueryNfiLoteDev.Close();
    QueryNfiLoteDev.Open(codigo);
    QueryNFE.Close();
    QueryNFE.Open(codigo);
    QueryNFIDevAfterScroll();
}

void TFormVendFut::QueryNFIDevAfterScroll()
{
    const bool item = QueryNFIDev.Active() && !QueryNFIDev.IsEmpty();
    const int produto = item ? QueryNFIDev[u"nfiprocod"].AsInteger() : 0;
    const int embalagem = item ? QueryNFIDev[u"nfiuvecod"].AsInteger() : 0;
    if (QueryNfiLoteDev.Active() && produto > 0 && embalagem > 0) {
        QueryNfiLoteDev.SetFilter(QStringLiteral("NFILOTEPROCOD =") + QString::number(produto)
                                  + QStringLiteral(" AND NFILOTEUVECOD =") + QString::number(embalagem));
        QueryNfiLoteDev.SetFiltered(true);
    }
    GroupBoxLotes->setVisible(item && QueryNfiLoteDev.Active() && !QueryNfiLoteDev.IsEmpty());
}

void TFormVendFut::QueryNFIDevCalcFields(TDataSet& d)
{
    const int nv = venda();
    const int empresa = QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"nfempparcod"].AsInteger() : 0;
    const int produto = d[u"nfiprocod"].AsInteger(), embalagem = d[u"nfiuvecod"].AsInteger();
    const QVariantList v =
        AbrirConsultaValorPorNumero(TControleTransacao::ObterDatabase(), QStringLiteral("select prodes as \"Descrição\", v.nfiqtde, proref, v.nfivlunit from pro "
                                          "left join nfi v on v.nfinfcod = :0 and v.nfinfempparcod = :1 and "
                                          "v.nfiprocod = procod and v.nfiuvecod = :3 where procod = :2 limit 1"),
                           QVariantList{nv, empresa, produto, embalagem})
            .toList();
    d[u"Des"].SetValue(v.value(0));
    d[u"qtde"].SetAsFloat(v.value(1).toDouble());
    d[u"proref"].SetValue(v.value(2));
    d[u"qtde_restante"].SetAsFloat(
        nv > 0 ? QuantidadeRestanteEntrega(TControleTransacao::ObterDatabase(), nv, empresa, produto, embalagem) : 0.0);
    d[u"preco"].SetAsFloat(v.value(3).toDouble() * d[u"nfiqtde"].AsFloat());
}

void TFormVendFut::QueryNfiLoteDevCalcFields(TDataSet& d)
{
    const int nv = venda();
    const int produto = d[u"nfiloteprocod"].AsInteger(), embalagem = d[u"nfiloteuvecod"].AsInteger(),
              lote = d[u"nfilotelotecod"].AsInteger();
    const QVariantList v =
        AbrirConsultaValorPorNumero(TControleTransacao::ObterDatabase(), QStringLiteral("select (select lotedes from lote where lotecod = :3), (select "
                                          "sum(nfiloteqtde) from nfilote where nfilotenfcod = :0 and nfiloteprocod = :1 "
                                          "and nfiloteuvecod = :2 and nfilotelotecod = :3)"),
                           QVariantList{nv, produto, embalagem, lote})
            .toList();
    d[u"lotedes"].SetValue(v.value(0));
    d[u"qtde"].SetAsFloat(v.value(1).toDouble());
    d[u"qtde_restante"].SetAsFloat(
        nv > 0 ? QuantidadeRestanteLoteEntrega(TControleTransacao::ObterDatabase(), nv, produto, embalagem, lote) : 0.0);
}

void TFormVendFut::QueryNFIDevnfiqtdeValidate(TField& Campo)
{
    (void)Campo;
    TDataSet& d = QueryNFIDev;
    const int empresa = QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"nfempparcod"].AsInteger() : 0;
    // The delivery's CFOP: the operation's own by the client's contribution and state, else the return CFOP of the
    // sale item's.
    const QVariantList v = AbrirConsultaValorPorNumero(TControleTransacao::ObterDatabase(),
                               QStringLiteral(
                                   "select v.nfivlunit, case when coalesce(o.opnfcfop, 'N') = 'S' then case when "
                                   "coalesce(pc.parcontricms, 'S') <> 'S' then o.opnfcfopcodincontricms when "
                                   "me.munufsigla = mc.munufsigla then o.opnfcfopcode else o.opnfcfopcodi end else "
                                   "c.cfop_devolucao end as cfopdevol from nfi v join pro on procod = v.nfiprocod "
                                   "join nf n on n.nfcod = v.nfinfcod left join par pe on pe.parcod = :2 left join mun me "
                                   "on me.muncod = pe.parmuncod left join par pc on pc.parcod = n.nfparcod left join mun "
                                   "mc on mc.muncod = pc.parmuncod left join cfop c on c.cfopcod = v.nficfopcod left "
                                   "join opnf o on o.opnfcod = :0 where v.nfinfcod = :1 and v.nfiprocod = :3 and "
                                   "v.nfiuvecod = :4 limit 1"),
                               QVariantList{QueryDev.Active() ? QueryDev[u"nfopnfcod"].AsInteger() : 0, venda(),
                                            empresa, d[u"nfiprocod"].AsInteger(), d[u"nfiuvecod"].AsInteger()})
                               .toList();
    if (!d.IsEditing())
        return;
    if (v.value(1).toInt() <= 0) {
        MostrarMensagem(QString::fromUtf8(kMensagemCFOP), tmInformacao);
        d[u"nficfopcod"].Clear();
        Abort();
    }
    d[u"nficfopcod"].SetAsInteger(v.value(1).toInt());
}

void TFormVendFut::QueryNFIDevBeforePost(TDataSet& d)
{
    if (Preenchendo)
        return;
    const auto recusar = [&](const QString& mensagem) {
        DBGridNFIDev->SetSelectedIndex(DBGridNFIDev->ColumnByFieldName(QStringLiteral("nfiqtde"))->Index());
        MostrarMensagem(mensagem, tmAdvertencia);
        Abort();
    };
    const double qtde = d[u"nfiqtde"].AsFloat();
    if (qtde > d[u"qtde_restante"].AsFloat() + 1e-9)
        recusar(QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida."));
    if (qtde < d[u"nfiqtdedevolpend"].AsFloat())
        recusar(QStringLiteral("A Quantidade entregar pendente não pode ser maior que a quantidade vendida."));
    if (qtde < d[u"nfiqtdedevolreprocesso"].AsFloat())
        recusar(QStringLiteral("A Quantidade entregar para Reprocesso não pode ser maior que a quantidade vendida."));
}

void TFormVendFut::QueryNfiLoteDevBeforePost(TDataSet& d)
{
    if (Preenchendo)
        return;
    if (d[u"nfiloteqtde"].AsFloat() > d[u"qtde_restante"].AsFloat() + 1e-9) {
        DBGridNfiLotes->SetSelectedIndex(DBGridNfiLotes->ColumnByFieldName(QStringLiteral("nfiloteqtde"))->Index());
        MostrarMensagem(QStringLiteral("Não se pode devolver mais do que a quantidade restante."), tmAdvertencia);
        Abort();
    }
}

bool TFormVendFut::VerificarQuantidadesEntrega()
{
    bool algum = false;
    if (QueryNFIDev.Active())
        QueryNFIDev.VisitarRegistros([&](bool) {
            if (QueryNFIDev[u"nfiqtde"].AsFloat() > 0)
                algum = true;
        });
    return algum;
}

void TFormVendFut::PageControl1Change(int Pagina)
{
    if (Pagina == 0 || !QueryDev.IsEditing() || !DBEditOPNFCod->text().trimmed().isEmpty())
        return;
    PageControl1->setCurrentIndex(0);
    MostrarMensagem(QStringLiteral("Informe a Operação para prosseguir."), tmInformacao);
}

void TFormVendFut::tbGravarClick()
{
    if (QueryDev.State() != TDataSetState::dsInsert)
        return;
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        QueryDev.UpdateRecord();
        QueryNFIDev.CheckBrowseMode();
        QueryNfiLoteDev.CheckBrowseMode();
        const int operacao = QueryDev[u"nfopnfcod"].AsInteger();
        CarregarOperacaoFiscalAtual(operacao);
        PageControl1->setCurrentIndex(0);
        if (operacao <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe a operação da nota fiscal de venda futura."),
                                  &QueryDev[u"nfopnfcod"], true);
        StatusOperacaoEntrega = StatusOperacaoNota(dbkuo(), operacao).left(2);
        const TAguarde aguarde(1);
        TEntregaVendaFutura e;
        e.Cabecalho = RegistroDevolucao(QueryDev);
        e.Usuario = Sessao().Usuario;
        if (Mobs->toPlainText() != ObservacaoCarregada)
            e.Observacao = Mobs->toPlainText();
        QueryNFIDev.VisitarRegistros([&](bool) { e.Itens << RegistroDevolucao(QueryNFIDev); });
        const bool filtrado = QueryNfiLoteDev.Filtered();
        QueryNfiLoteDev.SetFiltered(false);
        QueryNfiLoteDev.VisitarRegistros([&](bool) { e.Lotes << RegistroDevolucao(QueryNfiLoteDev); });
        QueryNfiLoteDev.SetFiltered(filtrado);
        const int n = GravarEntregaVendaFutura(e);
        Preenchendo = false;
        MostrarEntrega(n);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormVendFut::tbExcluirClick()
{
    const int n = nota();
    if (n <= 0)
        return;
    if (AbrirConsultaValor(QStringLiteral("select nfsta from nf where nfcod = :0 "), n).toString().trimmed()
        == QLatin1String("EX")) {
        MostrarMensagem(QStringLiteral("Esta nota fical já está cancelada"), tmInformacao);
        return;
    }
    // A delivery gives the sale no return credit, so none is checked here; the cancellation screen keeps its own
    // checks.
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    AbrirTela(QStringLiteral("TFormCancNF"));
}

void TFormVendFut::tbImprimirClick()
{
    const int n = nota();
    if (n <= 0)
        return;
    TRelatorioVisualizador r(QStringLiteral("tv_mapa_sep_nf"));
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), n);
    r.Executar(0);
}

} // namespace tavoren
