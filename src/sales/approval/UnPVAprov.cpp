/*
 * Finds, alters or creates a sales order, takes the decision on it (approved, pending or rejected)
 * and saves both together. QueryPV holds the order and QueryPVI its lines, both with cached
 * updates, so edits stay in memory until tbGravarClick applies them in one transaction around
 * TAprovacaoPedido. Moving to an order runs MostrarPedido, which fills the unbound edits and the
 * member values (operation, price book, discount limits, weight) that later checks read. An item
 * goes from EditCodProExit through ProdutoEntrado and CarregarPrecoProduto to IncluirItem and
 * LancarItem. The order's total pvvt is adjusted by the methods that change lines, so new code
 * that changes one must adjust it too.
 */
#include "UnPVAprov.h"

#include "framework/search/ModoBuscaProduto.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "registers/clients/ClienteConsultas.h"
#include "sales/admin/UnFormExc.h"
#include "sales/orders/UnDMPVBuscaPro.h"
#include "sales/orders/UnFormPedidoBase.h"
#include "sales/orders/UnPVBuscaPro.h"
#include "sales/orders/UnPedido.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnItemPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasPreco.h"
#include "sales/rules/UnRegrasPrecoControles.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace tavoren {

namespace {

// Groups thousands and shows two decimals. EditSubTotal gets its text from here and is read back
// through valorEdit when the order's discount is worked out, so the pattern has to stay one that
// ConverterTextoNumero can read.
QString dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// Two decimals without grouping, for the prices and percentages placed in edits that the user may
// type over.
QString duasCasas(double v)
{
    return FormatFloat(QStringLiteral("#0.00"), v);
}

double arredondar(double v)
{
    return ArredondarDuasCasas(v);
}

} // namespace

// ---- creation ------------------------------------------------------------------------------------------------------

TFormPVAprov::TFormPVAprov(QWidget* parent)
    : TFormBase(parent),
      UsPV(TUpdateSQL::Table(QStringLiteral("pv"), {QStringLiteral("pvcod"), QStringLiteral("pvempparcod")}, true)),
      QueryPV("select * from pv where pvcod=:0  and pvempparcod=:1", {}, &UsPV),
      DsPV(&QueryPV, false),
      UsPVI(TUpdateSQL::Table(QStringLiteral("pvi"),
                              {QStringLiteral("pvipvempparcod"), QStringLiteral("pvipvcod"), QStringLiteral("pviprocod"),
                               QStringLiteral("pviuvessegcod")},
                              true)),
      QueryPVI("select * from pvi where pvipvcod=:0 and pvipvempparcod=:1 order by pviseq", {}, &UsPVI),
      DsPVI(&QueryPVI, false)
{
    DefinirAjudaBotao(this, 91);
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryPV.SetFieldDefs(DeclaracaoFormPVAprov().Campos(QStringLiteral("pv")));
    // Post only reaches the cache from here on. The database sees the order when tbGravarClick
    // calls ApplyUpdates inside its transaction, which lets a failed save go back to editing with
    // everything still as typed.
    QueryPV.SetCachedUpdates(true);
    QueryPVI.Name = QStringLiteral("QueryPVI");
    // None of these seven is read from pvi: QueryPVICalcFields works them out for each line, so
    // they must not be relied on as stored values.
    QueryPVI.SetFieldDefs({TFieldDef("ProDes").Calculated(TFieldType::ftString, 254),
                           TFieldDef("proref").Calculated(TFieldType::ftString, 40),
                           TFieldDef("ValorTotal").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00"),
                           TFieldDef("VlTotalAte").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00"),
                           TFieldDef("ValorUnit").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00"),
                           TFieldDef("Desconto").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00"),
                           TFieldDef("DescontoPerc").Calculated(TFieldType::ftFloat).DisplayFormat("#,##0.00")});
    QueryPVI.SetCachedUpdates(true);
    // A line is written back by its packaging's code where it names one: packagings made on the product register
    // have no sub-segment, and two of them of one product would share the older key. Its sequence too where it has
    // one: with repeated packagings allowed two lines of one packaging would share the key.
    UsPVI.Gerador = [](TUpdateKind Tipo, const TDataSet& Linha) {
        // The key is chosen from OldValue because the stored row still has the values it was read
        // with. A line read with an empty pviuvecod can be given one by LancarItem; its old value
        // stays null, so the line is still found by pviuvessegcod, the key that matches what is in
        // the table.
        QStringList chave{QStringLiteral("pvipvempparcod"), QStringLiteral("pvipvcod"), QStringLiteral("pviprocod"),
                          Linha[u"pviuvecod"].OldValue().isNull() ? QStringLiteral("pviuvessegcod")
                                                                  : QStringLiteral("pviuvecod")};
        if (!Linha[u"pviseq"].OldValue().isNull())
            chave << QStringLiteral("pviseq");
        return TUpdateSQL::Table(QStringLiteral("pvi"), chave, true).SQL(Tipo, Linha);
    };

    // Creates the controls and ties them to the two data sources. It has to come before the
    // handlers below: they look controls up by name, and findChild gives null for a control that
    // does not exist yet, so its handler would be left out without any error.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVAprov(), {{"pv", &DsPV}, {"pvi", &DsPVI}});
    setWindowTitle(QStringLiteral("Aprovação de Pedidos de Venda - Telemarketing"));

    QueryPV.OnNewRecord = [this](TDataSet& d) { QueryPVNewRecord(d); };
    QueryPV.BeforeEdit = [this](TDataSet& d) { QueryPVBeforeEdit(d); };
    QueryPV.AfterScroll = [this](TDataSet& d) { QueryPVAfterScroll(d); };
    QueryPV.AfterCancel = [this](TDataSet& d) { QueryPVAfterCancel(d); };
    QueryPVI.OnNewRecord = [this](TDataSet& d) { QueryPVINewRecord(d); };
    QueryPVI.OnCalcFields = [this](TDataSet& d) { QueryPVICalcFields(d); };
    DsPV.OnStateChange = [this](TDataSource& s) { DsPVStateChange(s); };
    DBGridItens->OnDblClick = [this](TDBGrid&) { DBGridItensDblClick(); };
    if (auto* q = findChild<QLineEdit*>(QStringLiteral("EditQtde"))) {
        // Enter in the quantity adds the item to the order instead of moving to the next control,
        // so the Enter-as-Tab behaviour is switched off for this edit and the key is handled by
        // EditQtdeKeyPress.
        q->setProperty("EnterComoTab", false);
        TEventosControle::De(q)->OnKeyPress = [this](QWidget*, QChar& k) { EditQtdeKeyPress(k); };
    }
    // The client list follows the order's RCA through the record's twin of pvparcod, kept in step while editing.
    QueryPV[u"pvparcod"].OnChange = [this](TField& rca) {
        if (TField* gemeo = QueryPV.FindField(QStringLiteral("pvrcaparcod")))
            gemeo->SetValue(rca.Value());
    };
    if (auto* lookup = Componentes.Controle<QLineEdit>(QStringLiteral("DBEditOperacao"))->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [this] { return ValoresOperacao(); };
    // After the lookup's own handler has put the chosen code in.
    connect(Componentes.Controle<QAbstractButton>(QStringLiteral("bbCobranca")), &QAbstractButton::clicked, this,
            [this] { bbCobrancaEscolha(); });
    AoSairDoGrupo(GroupBoxItem, [this] { GroupBoxItemExit(); });
    // Enter in "Ped Cli" checks the header and goes to the product.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEditPedCli"))) {
        e->setProperty("EnterComoTab", false);
        TEventosControle::De(e)->OnKeyPress = [this](QWidget*, QChar& k) {
            if (k != QChar(13))
                return;
            k = QChar();
            if (QueryPV.IsEditing() && ValidarCabecalho()) {
                PageControl1->setCurrentIndex(1);
                if (auto* w = findChild<QWidget*>(QStringLiteral("EditCodPro")))
                    w->setFocus();
            }
        };
    }

    // Rights, product-entry mode, the user's category discount, the configuration read once.
    m_permissoes = ObterPermissoesTela();
    // The entry mode is kept as its caption, and the same text goes to the button, to
    // LocalizarProdutoItem and to ColunaBuscaProduto. The Down arrow moves it on through
    // bbsetaClick.
    m_modoBusca = TModoBuscaProduto::Legenda(TModoBuscaProduto::Produto);
    MostrarModoBuscaProduto(bbPro, m_modoBusca);
    // Discount of the category of the user working on the screen, found through the user's own rca
    // row, or 0 if there is none. It is one of the limits that descontoItemExcedido compares,
    // beside the category discount of the order's RCA, which changes with the order.
    m_descontoCategoriaUsuario =
        AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"),
                           ObterCodigoUsuario())
            .toDouble();
    m_conf = TConfiguracaoEmpresa({"confpvstadisp", "conf_per_alt_pv_map", "conf_emi_msg_pp_dife",
                                   "conf_usavalminped_desk", "conf_lay_col_disp_pvi", "conf_usa_qtde_frac",
                                   "conftravaprodutosemestoque", "confdiasatraso", "confsubpvap", "conf_usa_pv_orc"});
    const QString formatoQtde = confSim("conf_usa_qtde_frac") ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
    // The formats are set after each opening because the lines are opened again for each order
    // shown. The lambda takes formatoQtde by value: it runs long after the constructor's local
    // variable is gone.
    QueryPVI.AfterOpen = [formatoQtde](TDataSet& d) {
        d[u"pviqtde"].SetDisplayFormat(formatoQtde);
        d[u"pviqtdeate"].SetDisplayFormat(formatoQtde);
        d[u"pvivv"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"pvivvate"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    MemoCortes->hide();
    PageControl1->setCurrentIndex(0);
    RegistrarTelaGlobal(QStringLiteral("TFormPVAprov"), this);
}

TFormPVAprov::~TFormPVAprov() = default;

bool TFormPVAprov::confSim(const char* coluna) const
{
    return m_conf.Sim(coluna);
}

// Gives 0 both when no order is shown and when a new one has not been numbered, since a new record
// starts with pvcod at 0. A test for more than 0 therefore means an order that has a code.
int TFormPVAprov::CodigoPedido() const
{
    return QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcod"].AsInteger() : 0;
}

// Index 1 is pending and 2 is rejected; index 0, and also a group with nothing chosen, counts as
// approved. DefinirDecisao maps the same numbers the other way round by button name, RGSituacao_0
// to RGSituacao_2, so the two have to be changed together.
TDecisaoAprovacao TFormPVAprov::Decisao() const
{
    switch (RGSituacao->property("ItemIndex").toInt()) {
    case 1:
        return TDecisaoAprovacao::Pendente;
    case 2:
        return TDecisaoAprovacao::Rejeitado;
    default:
        return TDecisaoAprovacao::Aprovado;
    }
}

void TFormPVAprov::DefinirDecisao(TDecisaoAprovacao Decisao)
{
    const int i = Decisao == TDecisaoAprovacao::Pendente ? 1 : Decisao == TDecisaoAprovacao::Rejeitado ? 2 : 0;
    if (auto* b = findChild<QRadioButton*>(QStringLiteral("RGSituacao_") + QString::number(i)))
        b->setChecked(true);
}

QString TFormPVAprov::textoEdit(const char* nome) const
{
    auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome));
    return e ? e->text() : QString();
}

// An edit that does not exist reads as empty text through textoEdit, so a misspelt name shows up
// here as a wrong number and not as an error.
double TFormPVAprov::valorEdit(const char* nome) const
{
    return ConverterTextoNumero(textoEdit(nome));
}

void TFormPVAprov::gravarEdit(const char* nome)
{
    // An edit's exit handler runs before the edit writes what was typed into its field.
    if (auto* e = Componentes.Controle<TDBEdit>(QString::fromLatin1(nome)); e && QueryPV.IsEditing())
        e->GravarCampo();
}

void TFormPVAprov::definirEdit(const char* nome, const QString& texto)
{
    if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
        e->setText(texto);
}

// ---- showing ------------------------------------------------------------------------------------------------------

void TFormPVAprov::FormShow()
{
    TFormBase::FormShow();
    m_modo = QStringLiteral("TELEMARKETING");
    PrepararTela(this, &QueryPV);
    // Called by hand because showing the screen need not change the dataset's state, and without
    // it the buttons and edits would keep the state they were built with.
    DsPVStateChange(DsPV);
}

void TFormPVAprov::QueryPVAfterScroll(TDataSet&)
{
    MostrarPedido();
}

void TFormPVAprov::carregarOperacao(int Operacao)
{
    // These three members describe the last operation accepted for the order. On leaving the
    // operation edit they are replaced only after the new code has passed, because ValoresOperacao
    // filters the permitted operations by the status held here.
    const TOperacaoPedido op = LerOperacaoPedido(Operacao);
    m_operacao = Operacao;
    m_opnfsta = op.Status;
    m_opnftipo = op.Tipo;
}

void TFormPVAprov::MostrarPedido()
{
    // Runs when the dataset moves to another record and after a cancel, also with no order to
    // show. A code of 0 then goes into the queries and empties the edits, the lines and the
    // weight, so that nothing of the previous order stays on the screen.
    const int pedido = CodigoPedido();
    const int empresa = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvempparcod"].AsInteger() : 0;
    // 1. Operation and invoice observation.
    carregarOperacao(QueryPV.Active() ? QueryPV[u"pvopnfcod"].AsInteger() : 0);
    // The text is kept as loaded so that the save can compare it with the memo and run its own
    // update of pvobs only when the user changed it. The memo is not bound to QueryPV.
    m_obsCarregada = pedido > 0 ? AbrirConsultaValor(QStringLiteral("select pvobs from pv where pvcod = :0 and "
                                                                    "pvempparcod = :1"),
                                                     QVariantList{pedido, empresa})
                                      .toString()
                                : QString();
    MemoObs->setPlainText(m_obsCarregada);
    // 2. The code panel.
    if (QueryPV.Active())
        MostrarCodigoRegistro(this, QueryPV);
    // 3-5. Descriptions, document, limits.
    const QVariantList d =
        AbrirConsultaValor(QStringLiteral("Select (select pardes from par where parcod=pvparcod) as rca,(select pardes "
                                          "from par where parcod=pvcliparcod) as cli,(select parcnpjcpf from par where "
                                          "parcod=pvcliparcod) as cnpj,(select clilim from cli where "
                                          "cliparcod=pvcliparcod) as clilim,(select parfan from par where "
                                          "parcod=pvcliparcod) as parfan,(select tcdes from tc where tccod=pvtccod) as "
                                          "tcdes,(select ppdes from pp where ppcod=pvppcod) as ppdes,(select "
                                          "Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) from "
                                          "opnf where opnfcod=pvopnfcod),(select pardes from par where parcod=pvavalparcod) "
                                          "as aval From pv Where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{pedido, empresa})
            .toList();
    // The values are taken by their position in the select above, from 0 for the RCA's name to 8
    // for the guarantor's. A column added in the middle would shift the ones after it. Reading
    // past the end of the list gives an empty value, so an order that is not found simply blanks
    // the edits.
    definirEdit("EditRCADes", d.value(0).toString());
    definirEdit("EditClienteDes", d.value(1).toString());
    const QString documento = d.value(2).toString();
    definirEdit("EditCNPJ", documento.isEmpty() ? QString() : FormatarCPFCNPJ(documento));
    definirEdit("EditLimite", pedido > 0 ? dinheiro(d.value(3).toDouble()) : QString());
    definirEdit("EditFantasia", d.value(4).toString());
    definirEdit("EditCobrancaDes", d.value(5).toString());
    definirEdit("EditPlanoDes", d.value(6).toString());
    definirEdit("EditOperacaoDes", d.value(7).toString());
    definirEdit("EditAvalistaDes", d.value(8).toString());
    if (pedido > 0) {
        const int avalista = QueryPV[u"pvavalparcod"].AsInteger();
        // Credit is judged on the guarantor when the order has one, otherwise on the client: with
        // pvavalparcod at 0 or empty the client's code is used.
        const int devedor = avalista >= 1 ? avalista : QueryPV[u"pvcliparcod"].AsInteger();
        definirEdit("EditLimiteDisp",
                    dinheiro(LimiteDisponivelCliente(Sessao().Empresa, devedor)));
    } else {
        definirEdit("EditLimiteDisp", QString());
    }
    definirEdit("EditRCAAltDes",
                pedido > 0 ? Lookups::Parceiro.Descricao(QueryPV[u"pvrcaaltparcod"].AsInteger()) : QString());
    // 6. Lines and weight.
    QueryPVI.Open(QVariantList{pedido, empresa});
    // The weight is summed afresh here, quantity times the gross weight of each line's packaging,
    // and from then on item entry only adds to it and takes from it. The packaging code goes as a
    // variant so that an empty one reaches f_embalagem_da_linha as null and not as 0, and the
    // function can go by product and sub-segment.
    m_peso = 0;
    QueryPVI.VisitarRegistros([&](bool) {
        m_peso += QueryPVI[u"pviqtde"].AsFloat()
            * AbrirConsultaValor(QStringLiteral("select uvepesobruto from uve where uvecod = f_embalagem_da_linha("
                                                "cast(:0 as integer), :1, :2, :3)"),
                                 QVariantList{QueryPVI[u"pviuvecod"].AsVariant(), QueryPVI[u"pviprocod"].AsInteger(),
                                              QueryPVI[u"pviuvessegcod"].AsInteger(), empresa})
                  .toDouble();
    });
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + QString::number(m_peso));
    // The client's context for editing: price book, plan column and special discount, the RCA's category discount.
    const int cliente = pedido > 0 ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    // The price book belongs to the client, and both the price of a new item and the repricing
    // after a change of plan read it from this member. CarregarCliente sets it again when the
    // client changes.
    m_livro = cliente > 0 ? LivroDoCliente(cliente) : 0;
    m_descontoPlanoEspecial =
        cliente > 0 ? AbrirConsultaValor(QStringLiteral("select clippdesc from clipp where clippcliparcod=:0 and "
                                                        "clippppcod=:1"),
                                         QVariantList{cliente, QueryPV[u"pvppcod"].AsInteger()})
                          .toDouble()
                    : 0;
    m_descontoCategoriaRca =
        pedido > 0 ? AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"),
                                        QueryPV[u"pvparcod"].AsInteger())
                         .toDouble()
                   : 0;
    m_ufObrigatoria = m_opnftipo == QLatin1String("MF");
    // 7. The decision shown by the status.
    const QString status = pedido > 0 ? QueryPV[u"pvsta"].AsString().trimmed() : QString();
    // RJ shows as rejected, a status that reserves stock as approved, and the rest as pending,
    // including the empty status used when no numbered order is shown. tbNovoClick relies on
    // setting its own choice afterwards.
    if (status == QLatin1String("RJ"))
        DefinirDecisao(TDecisaoAprovacao::Rejeitado);
    else if (StatusReservaEstoque(status))
        DefinirDecisao(TDecisaoAprovacao::Aprovado);
    else
        DefinirDecisao(TDecisaoAprovacao::Pendente);
    mostrarTotais();
}

void TFormPVAprov::mostrarTotais()
{
    // "Sub.Total" holds the lines' list total: the order's value before its discount, over which the discount's
    // percentage is read and spread.
    double lista = 0;
    // The sum uses the list price pvivv, not the sale price. Two units at 50 and one at 100 give
    // 200, and a pvdesc of 10 then shows as 5 percent. The discount handlers read this total back
    // from the edit, so it has to be refreshed after a change of quantity, list price or set of
    // lines.
    if (QueryPVI.Active())
        QueryPVI.VisitarRegistros(
            [&](bool) { lista += QueryPVI[u"pviqtde"].AsFloat() * QueryPVI[u"pvivv"].AsFloat(); });
    definirEdit("EditSubTotal", dinheiro(lista));
    const double desconto = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvdesc"].AsFloat() : 0;
    definirEdit("EditPercDesconto", lista > 0 && desconto > 0 ? duasCasas(desconto / lista * 100) : QString());
}

void TFormPVAprov::QueryPVICalcFields(TDataSet& d)
{
    // Runs the lookups below for each line it calculates, so opening or walking the lines costs
    // several queries a line.
    const int produto = d[u"pviprocod"].AsInteger();
    d[u"ProDes"].SetAsString(
        AbrirConsultaValor(QStringLiteral("select cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) from pro "
                                          "join seg on prosegcod=segcod join marcas on promarcascod=marcascod join uve "
                                          "on procod=uveprocod join sseg on uvessegcod=ssegcod where procod=:0 and "
                                          "uvessegcod=:1 limit 1"),
                           QVariantList{produto, d[u"pviuvessegcod"].AsInteger()})
            .toString());
    // The joined description needs a sub-segment. A line whose pviuvessegcod is empty searches
    // with 0 and normally gets nothing, so the product's own name is used instead.
    if (d[u"ProDes"].AsString().trimmed().isEmpty())
        d[u"ProDes"].SetAsString(
            AbrirConsultaValor(QStringLiteral("select prodes from pro where procod=:0"), produto).toString());
    d[u"proref"].SetAsString(AbrirConsultaValor(QStringLiteral("select proref from pro where procod=:0"), produto).toString());
    const double qtde = d[u"pviqtde"].AsFloat(), venda = d[u"pvivvate"].AsFloat(), valor = d[u"pvivv"].AsFloat(),
                 mult = d[u"pviuvemult"].AsFloat();
    d[u"ValorTotal"].SetAsFloat(qtde * venda);
    d[u"VlTotalAte"].SetAsFloat(d[u"pviqtdeate"].AsFloat() * venda);
    // Price of one unit inside the packaging: 24 for a packaging of 12 gives 2.00. A multiplier of
    // 0 or an empty one gives 0 and avoids the division.
    d[u"ValorUnit"].SetAsFloat(mult > 0 ? arredondar(venda / mult) : 0);
    d[u"Desconto"].SetAsFloat(arredondar(valor - venda));
    // The percentage is taken over the list price: 50 sold at 45 gives a discount of 5 and 10
    // percent. A line sold above its list price gives a negative figure in both fields, and a list
    // price of 0 gives 0 here.
    d[u"DescontoPerc"].SetAsFloat(valor > 0 ? arredondar((valor - venda) / valor * 100) : 0);
}

// ---- order list -----------------------------------------------------------------------------------------------------

QString TFormPVAprov::listaVazia(const QStringList& Status) const
{
    // The statuses come in already quoted for the statement, and the message shows them in that
    // form.
    QString texto = QStringLiteral("Listagem vazia! Nenhum pedido da empresa está nos status %1, os que esta lista "
                                   "mostra (\"Status dos Pedidos disponíveis\").")
                        .arg(Status.join(QStringLiteral(", ")));
    // Orders saved approved never wait for the approval: the settings that make them start as a budget.
    if (!confSim("confsubpvap") && !confSim("conf_usa_pv_orc"))
        texto += QStringLiteral(" Os pedidos são gravados já aprovados: \"Submete Pedido de Venda a Aprovação\" e "
                                "\"Inicia o pedido em ORÇAMENTO\" estão desmarcados, e só espera aqui o pedido gravado "
                                "como \"Orçamento\".");
    return texto + QStringLiteral(" Essas opções ficam em %1.")
                       .arg(OndeInformar(QStringLiteral("formconf"), QStringLiteral("aba \"Pedido de Venda\"")));
}

void TFormPVAprov::tbBuscarClick()
{
    if (QueryPV.IsEditing())
        return;
    // The company's list of statuses comes from its configuration: each entry is taken only as two letters, so
    // nothing else reaches the statement.
    QStringList status;
    static const QRegularExpression codigo(QStringLiteral("^[A-Z]{2}$"));
    for (QString s : m_conf.Valor("confpvstadisp").toString().split(u',', Qt::SkipEmptyParts)) {
        // An entry such as a quoted, lower-case ap with blanks around it becomes AP and is
        // accepted, while one with three letters fails the pattern and is left out. Quotes are
        // removed before the test and put back afterwards.
        s = s.trimmed().remove(u'\'').remove(u'"').trimmed().toUpper();
        if (codigo.match(s).hasMatch())
            status << QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    // With nothing usable in the configuration the search falls back to AP alone, which also keeps
    // the in-list of the statement from being empty.
    if (status.isEmpty())
        status << QStringLiteral("'AP'");
    if (confSim("conf_per_alt_pv_map"))
        status << QStringLiteral("'MP'");
    // RCA, client and operation are inner joins, so an order lacking one of them is not listed;
    // the town is a left join and may be missing. The order code is compared as text with like,
    // which lets part of a code be searched for.
    const QString sql =
        QStringLiteral("select pvcod,pvempparcod,par2.pardes as Cliente,par1.pardes as RCA,pvsta,pvvt as Valor,pvdlanc,"
                       "opnftopnfcod as tipo,mundes as Cidade, munufsigla as uf  from pv join par as par1  on "
                       "(pvparcod=par1.parcod) join par as par2 on (pvcliparcod=par2.parcod) join cli on "
                       "pvcliparcod=cliparcod left join mun on muncod = climuncodent join opnf on opnfcod = pvopnfcod "
                       "where cast(pvcod as varchar(254)) like :0 and pvempparcod=")
        + QString::number(Sessao().Empresa) + QStringLiteral(" and ( pvsta in (") + status.join(u',')
        + QStringLiteral(")) and (pvca in ('TA','TP','AV','CC','BL')) order by pvcod");
    // The control that had the focus is remembered before the search opens, so the user returns to
    // the same place whether or not an order was chosen.
    QWidget* ativo = focusWidget();
    // The red rows are the orders waiting for a decision, no inactive ones.
    MostrarPesquisaCampos(TConsultaBusca(sql).Dinheiro({QStringLiteral("Valor")}).SeVazia(listaVazia(status)), &DsPV,
                          QStringLiteral("pvsta"),
                          {QStringLiteral("AP"), QStringLiteral("CA"), QStringLiteral("AA")},
                          {Qt::red, Qt::black, Qt::darkGreen}, nullptr, true, false, false);
    if (ativo)
        ativo->setFocus();
}

// ---- alteration and new orders ----------------------------------------------------------------------------------

void TFormPVAprov::tbAlterarClick()
{
    const int pedido = CodigoPedido();
    if (!m_permissoes.Alterar || pedido <= 0 || QueryPV.IsEditing())
        return;
    if (PedidoEmDigitacao(pedido, QueryPV[u"pvempparcod"].AsInteger(), dbkuo())) {
        MostrarMensagem(QString::fromUtf8(kRecusaPedidoEmDigitacao), tmInformacao);
        return;
    }
    // The answer has three meanings: a positive number is the user who already holds the order, a
    // negative one ends the alteration without a message here, and 0 lets it go on. The mark must
    // be in place before Edit, so that two users do not start on the same order.
    const int dono = m_marca.Marcar(pedido);
    if (dono > 0) {
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + Lookups::Parceiro.Descricao(dono) + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    if (dono < 0)
        return;
    m_novo = false;
    // The lines are captured as they stand before the first change. At the save
    // RegistrarItensExcluidos compares this list with the lines left in QueryPVI to log the
    // removed ones. The list is emptied first so that lines from an earlier alteration are not
    // taken for removals in this order.
    LiberarListaItensPedido(m_itensCapturados);
    if (QueryPVI.Active())
        CapturarItensPedido(m_itensCapturados, QueryPVI);
    QueryPV.Edit();
    QueryPV[u"pvdprog"].SetAsDateTime(ObterDataHoraServidor());
    if (QueryPV[u"pvfrete"].IsNull())
        QueryPV[u"pvfrete"].SetAsFloat(0);
    if (QueryPV[u"pv_seguro"].IsNull())
        QueryPV[u"pv_seguro"].SetAsFloat(0);
    configurarUFManifesto();
}

void TFormPVAprov::QueryPVBeforeEdit(TDataSet& d)
{
    // Takes the values the order had before the user touched it. CarregarPrecoProduto uses the
    // former status to decide whether stock held by this order counts as available, and the former
    // served value goes to TAprovacaoPedido at the save. Read later, the fields might already hold
    // the new values.
    m_statusAnterior = d[u"pvsta"].AsString().trimmed();
    m_statusOperacaoAnterior = m_opnfsta;
    m_valorAtendidoAnterior = d[u"pvvtate"].AsFloat();
}

void TFormPVAprov::tbNovoClick()
{
    if (!m_permissoes.Inserir || QueryPV.IsEditing())
        return;
    // Append needs an open dataset. When no order has been shown yet, it is opened with a key of
    // zeros just to have somewhere to insert.
    if (!QueryPV.Active())
        QueryPV.Open(QVariantList{0, 0});
    m_novo = true;
    LiberarListaItensPedido(m_itensCapturados);
    QueryPV.Append();
    // Cleared because a new order has no earlier state: values left from the last order altered
    // would make the stock check count a reservation that this order does not have.
    m_statusAnterior.clear();
    m_statusOperacaoAnterior.clear();
    m_valorAtendidoAnterior = 0;
    MemoCortes->hide();
    MemoCortes->clear();
    QueryPVI.Open(QVariantList{0, 0});
    MostrarCodigoRegistro(this, QueryPV);
    // Chosen after the append and not before it: a move to the new record runs MostrarPedido,
    // which shows a record without a code as pending.
    DefinirDecisao(TDecisaoAprovacao::Aprovado);
    if (auto* e = findChild<QWidget*>(QStringLiteral("DBEditRCA")))
        e->setFocus();
}

void TFormPVAprov::QueryPVNewRecord(TDataSet& d)
{
    // Starting values of a new order. pvcod stays at 0 until the save, which is how CodigoPedido
    // and tbGravarClick know that the order has no number yet.
    d[u"pvca"].SetAsString(QStringLiteral("TA"));
    d[u"pvempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"pvsta"].SetAsString(QStringLiteral("AA"));
    const QDateTime agora = ObterDataHoraServidor();
    d[u"pvdprog"].SetAsDateTime(agora);
    d[u"pvdlanc"].SetAsDateTime(agora);
    d[u"pvacompanhamento"].SetAsString(QStringLiteral("N"));
    for (const char* c : {"pvcod", "pvvt", "pvqtdetitens", "pvqtdetitensate", "pvvtate", "pvclpcod", "pvclpcodate",
                          "pvclippprorrog", "pv_qtde_cestas", "pvfrete", "pv_seguro"})
        d[c].SetAsInteger(0);
}

void TFormPVAprov::QueryPVINewRecord(TDataSet& d)
{
    // A line takes the key of the order being edited. In a new order that code is still 0, and
    // tbGravarClick writes the real one into the lines before they are applied.
    d[u"pvipvempparcod"].SetAsInteger(QueryPV[u"pvempparcod"].AsInteger());
    d[u"pvipvcod"].SetAsInteger(QueryPV[u"pvcod"].AsInteger());
    for (const char* c : {"pviqtdeate", "pviqtdeatecar", "pvi_cesta_id"})
        d[c].SetAsInteger(0);
}

void TFormPVAprov::QueryPVAfterCancel(TDataSet&)
{
    // The header's cancel does not reach the lines, which have a cache of their own, so their
    // pending changes are dropped here. Resetting m_novo comes before the order is shown again,
    // and MostrarPedido then reopens the lines for the record that is now current.
    QueryPVI.CancelUpdates();
    LiberarListaItensPedido(m_itensCapturados);
    if (m_novo)
        QueryPVI.Close();
    m_novo = false;
    MostrarPedido();
    DsPVStateChange(DsPV);
}

// ---- the save ------------------------------------------------------------------------------------------------------

bool TFormPVAprov::validarAntesDeGravar()
{
    // The first check that fails ends the save with its message. Several steps also write to the
    // order (price columns, empty discount, area, group, supervisor), so this has to run while
    // QueryPV is still in edit, before its Post.
    TDataSet& pv = QueryPV;
    // 2. The operation as it stands now.
    carregarOperacao(pv[u"pvopnfcod"].AsInteger());
    // 3.
    if (pv[u"pvparcod"].AsInteger() > 0 && pv[u"pvparcod"].AsInteger() == pv[u"pvrcaaltparcod"].AsInteger()) {
        MostrarMensagem(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."), tmAdvertencia);
        return false;
    }
    // 4 is re-read under the order's lock inside the transaction (TAprovacaoPedido::Bloquear); read here as well
    // so that the approver is told before anything is posted.
    if (!m_novo
        && !ExisteRegistro(QStringLiteral("Select pvcod from pv where pvcod=:0 and (pvsta in ('AP','AA','MP')) and "
                                          "pvempparcod=:1"),
                           QVariantList{pv[u"pvcod"].AsInteger(), pv[u"pvempparcod"].AsInteger()})) {
        MostrarMensagem(QStringLiteral("Este pedido não mais está disponível para alteração."), tmAdvertencia);
        return false;
    }
    // 5.
    if (QueryPVI.IsEditing())
        QueryPVI.Post();
    if (!QueryPVI.Active() || QueryPVI.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."), tmInformacao);
        return false;
    }
    const int cliente = pv[u"pvcliparcod"].AsInteger();
    const int plano = pv[u"pvppcod"].AsInteger();
    // 6.
    if (confSim("conf_emi_msg_pp_dife")
        && plano != AbrirConsultaValor(QStringLiteral("select cli_plano_pagamento from cli where cliparcod = :0"), cliente)
                        .toInt()
        && MostrarMensagem(QStringLiteral("Esse plano de pagamento não é o plano de pagamento máximo deste cliente. "
                                          "Deseja gravar este pedido mesmo assim ?"),
                           tmConfirmacao)
            != mrYes)
        return false;
    // 7.
    if (m_ufObrigatoria && pv[u"pvufmf"].AsString().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Na Venda Manifesto deve ser informado a UF."), tmInformacao);
        return false;
    }
    // 9.
    if (m_novo && !ValidarCodigoRemoto())
        return false;
    // 10. Price columns.
    pv[u"pvclpcod"].SetAsInteger(ColunaPrecoPlano(plano));
    // pvclpcod is the plan's own column, and pvclpcodate the one that applies to this client in
    // his price book. A column of 0 means that no separate condition was found, and the second
    // then repeats the first.
    const TCondicaoPrecoPlano condicao = ObterCondicaoPrecoPlano(cliente, plano, m_livro);
    if (condicao.Coluna != 0) {
        pv[u"pvclpcodate"].SetAsInteger(condicao.Coluna);
        pv[u"pvclippprorrog"].SetAsInteger(condicao.Prorrogacao);
    } else {
        pv[u"pvclpcodate"].SetAsInteger(pv[u"pvclpcod"].AsInteger());
    }
    // 11 (the document part; credit and bank slip follow the served value inside the transaction).
    if (Decisao() == TDecisaoAprovacao::Aprovado
        && !OperacaoAceitaDocumentoCliente(ExtrairDigitos(textoEdit("EditCNPJ")), pv[u"pvopnfcod"].AsInteger())) {
        // Only an approval is stopped here. The same order can still be saved as pending or
        // rejected, because the check is made just for the approved decision.
        MostrarMensagem(QStringLiteral("Essa operação de nota fiscal não permite venda para cliente CPF.\r\nEsse pedido "
                                       "não pode ser aprovado nessa situação.\r\nPara mais detalhes consulte a rotina "
                                       "de manutenção de operação de vendas de mercadoria."),
                        tmAdvertencia);
        return false;
    }
    // 13. Discount margin over unit prices.
    double lista = 0, venda = 0;
    // Unit prices are added up without their quantities, so a line of one unit weighs as much in
    // the margin as a line of a hundred.
    QueryPVI.VisitarRegistros([&](bool) {
        lista += QueryPVI[u"pvivv"].AsFloat();
        venda += QueryPVI[u"pvivvate"].AsFloat();
    });
    // The margin is measured over the sale total, not the list total: list prices adding up to 100
    // and sale prices to 80 give 25 percent, not 20. The small amount added to the RCA's limit
    // keeps a margin that equals it from being refused because of floating-point residue.
    const double margem = venda > 0 ? (lista - venda) / venda * 100 : 0;
    if (margem > AbrirConsultaValor(QStringLiteral("select rcamargempedido from rca where rcaparcod =:0"),
                                    pv[u"pvparcod"].AsInteger())
                     .toDouble()
                     + 0.00001) {
        MostrarMensagem(QStringLiteral("Esse desconto não é permitido devido a margem de pedido deste esse R.C.A. ."),
                        tmAdvertencia);
        return false;
    }
    // 14.
    if (AbrirConsultaValor(QStringLiteral("select conf_usavalminped_desk from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toString()
        == QLatin1String("S")) {
        // A client without a minimum reads as 0, so an order with a total of 0 or more passes.
        const double minimo =
            AbrirConsultaValor(QStringLiteral("select cli_valorminped from cli where cliparcod =:0"), cliente).toDouble();
        if (pv[u"pvvt"].AsFloat() < minimo) {
            MostrarMensagem(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para "
                                           "pedido , definido nos Dados Gerenciais desse cliente .\r\nValor Mínimo para "
                                           "Pedido atual:")
                                + dinheiro(minimo) + QStringLiteral("."),
                            tmAdvertencia);
            return false;
        }
    }
    // 15.
    if (pv[u"pvdesc"].IsNull())
        pv[u"pvdesc"].SetAsFloat(0);
    // 16. A new order: its key from the one source of order codes, its client's area and group, its supervisor.
    if (m_novo) {
        // Area and group come as a pair in this order. They are stored only for a new order; an
        // existing one keeps what it was given when it was created.
        const QVariantList c = AreaGrupoCliente(cliente);
        pv[u"pv_av_codigo"].SetValue(c.value(0));
        pv[u"pv_cg_codigo"].SetValue(c.value(1));
        pv[u"pvsupparcod"].SetValue(SupervisorRepresentante(pv[u"pvparcod"].AsInteger()));
    }
    // 17. Required fields.
    ValidarCamposObrigatorios(pv);
    return true;
}

// Saves in stages that must keep their order: check, set status and keys, post to the caches, then
// lock, write and decide within one transaction. The caches are marked as written only after the
// commit. When something fails, the transaction is undone first and the handlers at the end bring
// the order back to editing.
void TFormPVAprov::tbGravarClick()
{
    if (!QueryPV.IsEditing())
        return;
    try {
        // A code typed in the focused edit must exist.
        Componentes.ValidarCodigoExistente(focusWidget());
        if (!validarAntesDeGravar())
            return;
        TDataSet& pv = QueryPV;
        // The status the decision asks for. The result of Gravar can carry another, such as RE
        // when no item could be served, which is why the order is opened again after the commit.
        pv[u"pvsta"].SetAsString(StatusDecisao(Decisao()));
        // A code is drawn only while the order has none. If the save fails after this point, the
        // next attempt finds pvcod filled and keeps the same number.
        if (m_novo && pv[u"pvcod"].AsInteger() <= 0)
            pv[u"pvcod"].SetAsInteger(ProximoCodigoPedido());
        const int pedido = pv[u"pvcod"].AsInteger();
        const int empresa = pv[u"pvempparcod"].AsInteger();
        const int cliente = pv[u"pvcliparcod"].AsInteger();
        // New lines carry the order's key and a sequence; the first column set follows the second.
        int sequencia = 0;
        // The highest sequence is found before any is given out. With lines numbered 1, 2 and 5,
        // the next new line gets 6, so a gap left by a removed line is not filled again.
        QueryPVI.VisitarRegistros([&](bool) { sequencia = qMax(sequencia, QueryPVI[u"pviseq"].AsInteger()); });
        QueryPVI.VisitarRegistros([&](bool) {
            // A line is touched only if it has another order's key or no sequence. In a new order
            // that is each line, since their code is still 0; in an existing one the lines already
            // numbered are left alone and do not become updates.
            if (QueryPVI[u"pvipvcod"].AsInteger() != pedido || QueryPVI[u"pviseq"].IsNull()) {
                QueryPVI.Edit();
                QueryPVI[u"pvipvcod"].SetAsInteger(pedido);
                QueryPVI[u"pvipvempparcod"].SetAsInteger(empresa);
                if (QueryPVI[u"pviseq"].IsNull())
                    QueryPVI[u"pviseq"].SetAsInteger(++sequencia);
                QueryPVI.Post();
            }
        });
        pv.Post();

        TAprovacaoPedido aprovacao(pedido, empresa, {Decisao(), m_novo, m_valorAtendidoAnterior});
        TResultadoAprovacao resultado;
        TControleTransacao::Iniciar(this);
        try {
            // A new order has no row to lock until it has been written, so here the write comes
            // first and the lock second, the reverse of an existing order.
            if (m_novo) {
                QueryPV.ApplyUpdates();
                aprovacao.Bloquear();
            } else {
                // Locked and re-read before the row is written: another screen may have moved it on.
                aprovacao.Bloquear();
                QueryPV.ApplyUpdates();
            }
            // The lines are written after the order they refer to, and Gravar comes after both:
            // the approval object was given only the order's key, the decision, whether it is new
            // and its former served value, not the datasets, so it has to find the lines in the
            // database.
            QueryPVI.ApplyUpdates();
            resultado = aprovacao.Gravar();
            // After the reservation: the lines removed from an existing order, logged in this transaction.
            if (!m_novo)
                RegistrarItensExcluidos(m_itensCapturados, QueryPVI, pedido);
            if (MemoObs->toPlainText() != m_obsCarregada)
                ExecutarComando(QStringLiteral("update pv set pvobs = :0 where pvcod = :1 and pvempparcod = :2"),
                                QVariantList{MemoObs->toPlainText(), pedido, empresa});
            MarcarBloqueioAutomaticoCliente(dbkuo(), cliente);
            // The mark is given up within the transaction, while Confirmar below is reached only
            // once the commit has succeeded. After a failure the order goes back to editing and
            // the user still needs it.
            m_marca.LiberarNaGravacao();
            TControleTransacao::Confirmar(this);
        } catch (...) {
            // The rollback comes before the error is passed on, so the handlers outside show their
            // messages with the transaction closed and no lock is held while the user reads them.
            TControleTransacao::Cancelar(this);
            throw;
        }
        m_marca.Confirmar();
        // Clears the pending changes now that they are stored. Done before the commit, it would
        // leave the error handlers with UpdatesPending false, and they could not take the order
        // back to editing.
        QueryPV.CommitUpdates();
        QueryPVI.CommitUpdates();
        LiberarListaItensPedido(m_itensCapturados);
        m_novo = false;
        QueryPV.Open(QVariantList{pedido, empresa});
        if (resultado.Status == QLatin1String("RE"))
            MostrarMensagem(QStringLiteral("Nenhum item foi atendido. Pedido recusado."), tmInformacao);
        // Kept after the reopening of the order: a state change runs DsPVStateChange, which hides
        // the memo of cuts, so a list shown earlier could vanish at once.
        mostrarCortes(resultado);
    } catch (const TExcecaoDataSet& e) {
        // An order that was refused before its Post is still in edit and needs nothing. One that
        // had been posted but not stored has left the edit state with changes pending, and only
        // that case is taken back to editing.
        if (!QueryPV.IsEditing() && QueryPV.UpdatesPending())
            QueryPV.RetomarEdicao();
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
        // An abort ends the save without a message here; the order is only returned to editing.
        if (!QueryPV.IsEditing() && QueryPV.UpdatesPending())
            QueryPV.RetomarEdicao();
    } catch (const std::exception& e) {
        // Nothing was written: the order stays in edit as typed, to be corrected and saved again.
        if (!QueryPV.IsEditing() && QueryPV.UpdatesPending())
            QueryPV.RetomarEdicao();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

bool TFormPVAprov::ValidarCodigoRemoto()
{
    // The remote code has to be unique only within one client: the same code under another client
    // passes, and orders with status EX are not counted. Without a client or a code there is
    // nothing to compare and the check passes.
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    const QString remoto = QueryPV[u"pvcodrem"].AsString().trimmed();
    if (cliente > 0 && !remoto.isEmpty()
        && ExisteRegistro(QStringLiteral("select pvcliparcod,pvcodrem from pv where pvcliparcod=:0 and pvcodrem=:1 and "
                                         "pvsta <> 'EX'"),
                          QVariantList{cliente, remoto})) {
        MostrarMensagem(QStringLiteral("Código Remoto já cadastrado."), tmInformacao);
        return false;
    }
    return true;
}

void TFormPVAprov::mostrarCortes(const TResultadoAprovacao& r)
{
    MemoCortes->clear();
    MemoCortes->hide();
    // These two statuses bring no list of cuts, so a plain message is enough and the memo stays
    // hidden.
    if (r.Status == QLatin1String("AP") || r.Status == QLatin1String("RJ")) {
        MostrarMensagem(QStringLiteral("Pedido gravado com sucesso."), tmInformacao);
        return;
    }
    QStringList linhas;
    if (r.ValorAtendido <= 0)
        linhas << QString() << QStringLiteral("Pedido Recusado.") << QString();
    const auto linha = [](const QString& a, const QString& b, const QString& d, const QString& e) {
        return AlinharTexto(a, 10, u'e', false) + AlinharTexto(b, 42, u'e', false) + AlinharTexto(d, 12, u'e', false)
            + AlinharTexto(e, 12, u'e', false);
    };
    bool cabecalho = false;
    for (const TCorteItem& c : r.Cortes) {
        if (!cabecalho) {
            linhas << QString() << QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :") << QString()
                   << linha(QStringLiteral("Cod."), QStringLiteral("Descrição"), QStringLiteral("Qtde.Pedida"),
                            QStringLiteral("Qtde.Atend."))
                   << QString();
            cabecalho = true;
        }
        linhas << linha(QString::number(c.Produto), c.Descricao, QString::number(c.Pedida), QString::number(c.Atendida));
    }
    // The values are compared in whole cents, so 100.004 against 100.00 gives 10000 on both sides
    // and is no shortfall. The lines gathered above are shown only when the order was served for
    // less than its value; otherwise they are dropped and the success message appears.
    if (std::round(r.ValorPedido * 100) > std::round(r.ValorAtendido * 100)) {
        linhas << QString()
               << AlinharTexto(QStringLiteral("Valor Atendido : "), 30, u'e', false)
                      + AlinharTexto(dinheiro(r.ValorAtendido), 25, u'e', false);
        MemoCortes->setPlainText(linhas.join(u'\n'));
        MemoCortes->show();
    } else {
        MostrarMensagem(QStringLiteral("Pedido gravado com sucesso."), tmInformacao);
    }
}

// ---- deletion, analysis, client, help, close -------------------------------------------------------------------

void TFormPVAprov::tbExcluirClick()
{
    const int pedido = CodigoPedido();
    if (!m_permissoes.Excluir || pedido <= 0 || QueryPV.IsEditing())
        return;
    // An order that another user is altering must not be deleted underneath him, so this is asked
    // before the deletion screen opens.
    if (!PedidoLivreParaAlteracao(pedido)) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")
                            + Lookups::Parceiro.Descricao(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido))
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    TFormExc exclusao;
    exclusao.Origem = QStringLiteral("formpv");
    exclusao.DsOrigem = &DsPV;
    exclusao.ShowModal();
    // The order as it is now.
    QueryPV.Open(QVariantList{pedido, QueryPV[u"pvempparcod"].AsInteger()});
    // Stays off after the deletion screen returns, until the next run of DsPVStateChange decides
    // it again from the order shown.
    tbExcluir->setEnabled(false);
}

void TFormPVAprov::tbExtratoClick()
{
    const int cliente = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    // The client analysis belongs to the party registers: created by its class name, prepared and shown modally.
    QPointer<QWidget> tela = CriarTelaClasse(QStringLiteral("TFormExt"));
    if (!tela)
        return;
    // The screen is known here only by its class name, so its method is called by name as well. A
    // rename or a changed parameter would show up when this runs and not when it is compiled.
    QMetaObject::invokeMethod(tela, "CarregarCliente", Q_ARG(int, cliente));
    if (auto* base = qobject_cast<TFormBase*>(tela.data()))
        base->ShowModal();
    // The guarded pointer becomes null if the screen was already destroyed on closing, and
    // deleting null does nothing, so both ways of closing end well.
    delete tela.data();
}

void TFormPVAprov::sbCliClick()
{
    if (QWidget* aberta = TelaAberta(QStringLiteral("TFormCli"))) {
        TrazerTelaFrente(aberta);
        // Only a new order gives up its client here, because the client of an existing order may
        // not be changed on this screen.
        if (QueryPV.State() == TDataSetState::dsInsert) {
            QueryPV[u"pvcliparcod"].Clear();
            definirEdit("EditClienteDes", QString());
        }
        return;
    }
    DefinirMenuAtual(QStringLiteral("venaprov"));
    AbrirTela(QStringLiteral("TFormCli"));
}

void TFormPVAprov::tbSairClick()
{
    close();
}

void TFormPVAprov::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The Down arrow cycles the product-entry mode, except where it moves within a grid or a memo.
    if (Key == Qt::Key_Down && !qobject_cast<TDBGrid*>(focusWidget()) && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        // Zeroing the key marks it as used, so the arrow does not also act on the focused control.
        Key = 0;
        bbsetaClick();
        return;
    }
    TratarTeclasFormulario(&QueryPV, Key, Shift, this, PageControl1);
}

void TFormPVAprov::FormClose(TCloseAction& Action)
{
    // FecharTelaPedido has the say on closing: it receives both datasets and the mark on the
    // order, and the base class goes on with the close only if it answers true.
    if (FecharTelaPedido(this, QueryPV, QueryPVI, m_marca, Action))
        TFormBase::FormClose(Action);
}

void TFormPVAprov::DsPVStateChange(TDataSource&)
{
    // The one place that decides what is enabled, worked out from the dataset's state, the user's
    // rights and whether the order has a code. FormShow and QueryPVAfterCancel call it directly,
    // so it must give the same result when run again without a change of state.
    const bool editando = QueryPV.IsEditing();
    const bool inserindo = QueryPV.State() == TDataSetState::dsInsert;
    const bool temPedido = CodigoPedido() > 0;
    tbNovo->setEnabled(!editando && m_permissoes.Inserir);
    tbAlterar->setEnabled(!editando && temPedido && m_permissoes.Alterar);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && temPedido && m_permissoes.Excluir);
    tbBuscar->setEnabled(!editando);
    tbImprimir->setEnabled(!editando && temPedido);
    Componentes.Habilitar(QStringLiteral("cabecalho"), editando);
    Componentes.Habilitar(QStringLiteral("item"), editando);
    RGSituacao->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
    // The client and RCA of an existing order stay as they are.
    for (const char* nome : {"DBEditCliente", "DBEditRCA"})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setReadOnly(editando && !inserindo);
    for (const char* nome : {"bbCliente", "bbRCA"})
        if (auto* b = findChild<QWidget*>(QString::fromLatin1(nome)))
            b->setEnabled(inserindo);
    MemoCortes->hide();
}

// ---- header edits ----------------------------------------------------------------------------------------------

void TFormPVAprov::CarregarCliente()
{
    if (!QueryPV.IsEditing())
        return;
    // The typed code has to be in the field before it is read on the next line; otherwise the
    // checks below would judge the previous client.
    gravarEdit("DBEditCliente");
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    // Used when a client is refused. Billing type and payment plan go along with the client
    // because they were chosen for him, and leaving them would let the next client inherit them.
    const auto limpar = [this] {
        QueryPV[u"pvcliparcod"].Clear();
        QueryPV[u"pvtccod"].Clear();
        QueryPV[u"pvppcod"].Clear();
        for (const char* e : {"EditClienteDes", "EditCobrancaDes", "EditPlanoDes", "EditCNPJ", "EditFantasia"})
            definirEdit(e, QString());
        if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditCliente")))
            w->setFocus();
    };
    if (cliente <= 0)
        return;
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("Select clibloq,parcnpjcpf,parfan,clitctccod,tcdes,clibloqauto,"
                                          "length(parcnpjcpf) from par join cli on cliparcod=:0 and cliparcod=parcod "
                                          "left join clitc on clitcseq=1 and clitccliparcod=cliparcod left join tc on "
                                          "clitctccod=tccod "),
                           cliente)
            .toList();
    // The automatic block is checked again and not taken at its word: an empty reason means that
    // nothing holds the client back at the moment, and the entry goes on. With a guarantor on the
    // order, it is the guarantor's situation that is examined.
    if (c.value(5).toString() == QLatin1String("S")) {
        const int avalista = QueryPV[u"pvavalparcod"].AsInteger();
        const QString motivo = MotivoBloqueioAutomaticoCliente(avalista > 0 ? avalista : cliente, Sessao().Empresa);
        if (!motivo.isEmpty()) {
            MostrarMensagem(motivo, tmAdvertencia);
            // Must come before the clearing, because tbExtratoClick reads the client from
            // pvcliparcod and would otherwise open without one.
            tbExtratoClick();
            limpar();
            return;
        }
    }
    // The block set on the client's register is final here: no reason is looked up and the client
    // is refused.
    if (c.value(0).toString() == QLatin1String("S")) {
        MostrarMensagem(QStringLiteral("Cliente Bloqueado."), tmInformacao);
        limpar();
        return;
    }
    const QString documento = c.value(1).toString();
    definirEdit("EditCNPJ", FormatarCPFCNPJ(documento));
    const int avalista = QueryPV[u"pvavalparcod"].AsInteger();
    definirEdit("EditLimite",
                dinheiro(avalista > 0 ? AbrirConsultaValor(QStringLiteral("select rcalim from rca where rcaparcod=:0"),
                                                           avalista)
                                            .toDouble()
                                      : AbrirConsultaValor(QStringLiteral("select clilim from cli where cliparcod=:0"),
                                                           cliente)
                                            .toDouble()));
    definirEdit("EditLimiteDisp", dinheiro(ObterLimiteCreditoDisponivel(cliente)));
    definirEdit("EditFantasia", c.value(2).toString());
    // The client's first billing type is proposed; a client without one leaves the order's field
    // as it was.
    if (c.value(3).toInt() > 0) {
        QueryPV[u"pvtccod"].SetAsInteger(c.value(3).toInt());
        definirEdit("EditCobrancaDes", c.value(4).toString());
    }
    const QVariantList rca =
        AbrirConsultaValor(QStringLiteral("select rcaparcod,pardes from cli join rca on cliparcod = :0 and clircaparcod "
                                          "= rcaparcod join par on parsit='A' and rcaparcod = parcod"),
                           cliente)
            .toList();
    // The RCA comes from the client's register and only if he is active. Writing pvparcod also
    // fires its OnChange, which copies the code to pvrcaparcod, and the category discount is read
    // again because the item limit depends on it. With no such RCA the user is sent to the edit to
    // give one.
    if (rca.value(0).toInt() > 0) {
        QueryPV[u"pvparcod"].SetAsInteger(rca.value(0).toInt());
        definirEdit("EditRCADes", rca.value(1).toString());
        m_descontoCategoriaRca =
            AbrirConsultaValor(QStringLiteral("select crdesc from cr join rca on crcod=rcacrcod where rcaparcod=:0"),
                               rca.value(0).toInt())
                .toDouble();
    } else {
        MostrarMensagem(QStringLiteral("Não existe RCA configurado para este cliente. Informe um!"), tmAdvertencia);
        if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditRCA")))
            w->setFocus();
    }
    m_livro = LivroDoCliente(cliente);
}

void TFormPVAprov::DBEditPlanoExit()
{
    gravarEdit("DBEditPlano");
    if (!QueryPV.IsEditing() || QueryPV[u"pvppcod"].AsInteger() <= 0)
        return;
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    const int plano = QueryPV[u"pvppcod"].AsInteger();
    // A refusal also empties the plan, so that a plan the client may not use cannot stay in the
    // order after the message is closed.
    const auto recusar = [this](const QString& texto, const char* foco) {
        MostrarMensagem(texto, tmAdvertencia);
        QueryPV[u"pvppcod"].Clear();
        definirEdit("EditPlanoDes", QString());
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(foco)))
            w->setFocus();
    };
    if (cliente <= 0)
        return recusar(QStringLiteral("Informe o cliente."), "DBEditCliente");
    if (!ValidarPrazoCredito(plano, cliente))
        return recusar(QStringLiteral("Prazo maior que o permitido."), "DBEditPlano");
    if (!ValidarLimiteCreditoDisponivel(plano, cliente))
        return recusar(QStringLiteral("Sem crédito disponível para compra."), "DBEditPlano");
    // Belongs to the pair of client and plan, so it is read again at each change of plan. No row
    // gives 0. descontoItemExcedido takes it as the sole limit when the plan is a special one for
    // the client.
    m_descontoPlanoEspecial =
        AbrirConsultaValor(QStringLiteral("select clippdesc from clipp where clippcliparcod=:0 and clippppcod=:1"),
                           QVariantList{cliente, plano})
            .toDouble();
    if (QueryPVI.Active() && !QueryPVI.IsEmpty()
        && MostrarMensagem(QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento "
                                          "selecionado?"),
                           tmConfirmacao)
            == mrYes) {
        // The new list price in the plan's column; each line keeps its discount share.
        double total = 0;
        const int coluna = ObterColunaPrecoPlano(cliente, plano);
        QueryPVI.VisitarRegistros([&](bool) {
            const double antigo = QueryPVI[u"pvivv"].AsFloat();
            // The line keeps its share of discount and not its amount: 100 sold at 90 is a share
            // of 0.1, so a new list price of 120 is sold at 108. A line with a list price of 0 has
            // no share to keep and takes the full new price.
            const double parte = antigo > 0 ? (antigo - QueryPVI[u"pvivvate"].AsFloat()) / antigo : 0;
            const double novo = CalcularPrecoVendaEmbalagem(
                Canal(), cliente, m_livro, true, QueryPV[u"pvparcod"].AsInteger(), plano,
                QueryPV[u"pvtccod"].AsInteger(), QueryPVI[u"pviuvessegcod"].AsInteger(),
                QueryPVI[u"pviuvecod"].AsInteger(), QueryPVI[u"pviprocod"].AsInteger(), coluna);
            QueryPVI.Edit();
            QueryPVI[u"pvivv"].SetAsFloat(novo);
            QueryPVI[u"pvivvate"].SetAsFloat(novo * (1 - parte));
            QueryPVI.Post();
            total += QueryPVI[u"pviqtde"].AsFloat() * QueryPVI[u"pvivvate"].AsFloat();
        });
        // The total is replaced by the sum of the repriced lines, and not adjusted by differences,
        // since each line may have changed.
        QueryPV[u"pvvt"].SetAsFloat(total);
        mostrarTotais();
    }
}

void TFormPVAprov::DBEditCobrancaExit()
{
    gravarEdit("DBEditCobranca");
    if (!QueryPV.IsEditing() || QueryPV[u"pvtccod"].AsInteger() <= 0)
        return;
    const int cobranca = QueryPV[u"pvtccod"].AsInteger();
    if (QueryPV[u"pvcliparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        return;
    }
    // Types whose document is not BO leave here, before the minimum and before the commission
    // check that follows it.
    if (DocumentoTipoCobranca(cobranca) != QLatin1String("BO"))
        return;
    // Cost of one slip times the number of instalments of the plan: 3.50 in 4 instalments gives
    // 14.00. The figure is only told to the user and does not stop the entry.
    const double minimo =
        CustoBoletoCliente(QueryPV[u"pvcliparcod"].AsInteger()) * ContarParcelasPlanoPagamento(QueryPV[u"pvppcod"].AsInteger());
    if (minimo > 0)
        MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), minimo),
                        tmInformacao);
    ValidarComissaoCobranca();
}

void TFormPVAprov::bbCobrancaEscolha()
{
    // Runs on the same click as the lookup. Qt calls the slots of a signal in the order they were
    // connected, and the constructor connects this one after the lookup exists, so the field
    // already holds the chosen code.
    if (!QueryPV.IsEditing() || QueryPV[u"pvtccod"].AsInteger() <= 0)
        return;
    if (QueryPV[u"pvcliparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente"), tmAdvertencia);
        QueryPV[u"pvtccod"].Clear();
        definirEdit("EditCobrancaDes", QString());
        return;
    }
    ValidarComissaoCobranca();
}

bool TFormPVAprov::ValidarComissaoCobranca()
{
    // On failure the billing type is emptied and the focus returns to it, so the order cannot go
    // on with a type that has no commission set for the RCA.
    if (ValidarComissaoTipoCobranca(QueryPV[u"pvparcod"].AsInteger(), QueryPV[u"pvtccod"].AsInteger()))
        return true;
    MostrarMensagem(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão "
                                   "para a categoria deste R.C.A. e deste tipo de cobrança!"),
                    tmInformacao);
    QueryPV[u"pvtccod"].Clear();
    definirEdit("EditCobrancaDes", QString());
    if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditCobranca")))
        w->setFocus();
    return false;
}

QVariantList TFormPVAprov::ValoresOperacao() const
{
    const bool temItens = QueryPVI.Active() && !QueryPVI.IsEmpty();
    // The positions are the lookup's parameters: company, client, permitted operation statuses and
    // the type to leave out. The operation edit uses the same list to check a typed code, so
    // typing and searching accept the same operations.
    return {QueryPV.Active() ? QueryPV[u"pvempparcod"].AsInteger() : Sessao().Empresa,
            QueryPV.Active() ? QueryPV[u"pvcliparcod"].AsInteger() : 0, ObterFiltroStatusOperacao(m_opnfsta, temItens),
            0}; // no operation type left out
}

void TFormPVAprov::DBEditOperacaoExit()
{
    if (!QueryPV.IsEditing())
        return;
    gravarEdit("DBEditOperacao");
    // Judged by the status of the operation the order had until now: with lines under one reserving no stock ("C"),
    // only "C" or "GC".
    const int operacao = QueryPV[u"pvopnfcod"].AsInteger();
    // A code equal to the one already accepted is not judged again, so passing through the edit
    // does not reject the operation the order came with. After a refusal m_operacao and its status
    // stay at the previous operation, and the next code is judged by them.
    if (operacao > 0 && operacao != m_operacao && !Lookups::OperacaoSaidaCliente.Existe(operacao, ValoresOperacao())) {
        MostrarMensagem(QStringLiteral("Código \"%1\" inexistente!").arg(QueryPV[u"pvopnfcod"].DisplayName()),
                        tmAdvertencia);
        QueryPV[u"pvopnfcod"].Clear();
        definirEdit("EditOperacaoDes", QString());
        if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditOperacao")))
            w->setFocus();
        return;
    }
    carregarOperacao(operacao);
    configurarUFManifesto();
}

void TFormPVAprov::configurarUFManifesto()
{
    // An operation of type MF asks for the state in pvufmf and opens its edit. With another type
    // the edit is read-only and a state left from before is removed, as it could no longer be
    // corrected by hand.
    m_ufObrigatoria = m_opnftipo == QLatin1String("MF");
    if (auto* uf = findChild<QLineEdit*>(QStringLiteral("DBEditUF")))
        uf->setReadOnly(!m_ufObrigatoria);
    if (!m_ufObrigatoria && QueryPV.IsEditing() && !QueryPV[u"pvufmf"].AsString().isEmpty())
        QueryPV[u"pvufmf"].Clear();
}

void TFormPVAprov::DBEditAvalistaExit()
{
    gravarEdit("DBEditAvalista");
    const int avalista = QueryPV.IsEditing() ? QueryPV[u"pvavalparcod"].AsInteger() : 0;
    if (avalista <= 0)
        return;
    // Registered limit and available limit of the guarantor come in one row, in that order, and
    // take the place of the client's figures on the screen.
    const QVariantList l = AbrirConsultaValor(QStringLiteral("Select rcalim,(select f_calc_clilimdisp(:0,rcaparcod)) from "
                                                             "rca where rcaparcod=:1"),
                                              QVariantList{Sessao().Empresa, avalista})
                               .toList();
    definirEdit("EditLimite", dinheiro(l.value(0).toDouble()));
    definirEdit("EditLimiteDisp", dinheiro(l.value(1).toDouble()));
}

bool TFormPVAprov::ValidarCabecalho()
{
    // Shows the message, puts the focus on the edit to be filled and gives false, so a check can
    // refuse with a single return. The checks stop at the first failure, and the client and plan
    // are tested before the term, which needs both.
    const auto recusar = [this](const QString& texto, const char* foco) {
        MostrarMensagem(texto, tmAdvertencia);
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(foco)))
            w->setFocus();
        return false;
    };
    if (QueryPV[u"pvparcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe o R.C.A.."), "DBEditRCA");
    if (QueryPV[u"pvcliparcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe o Cliente."), "DBEditCliente");
    if (QueryPV[u"pvppcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe o Plano de Pagamento."), "DBEditPlano");
    if (!ValidarPrazoCliente(QueryPV[u"pvppcod"].AsInteger(), QueryPV[u"pvcliparcod"].AsInteger()))
        return recusar(QStringLiteral("Prazo maior que o permitido."), "DBEditPlano");
    if (QueryPV[u"pvopnfcod"].AsInteger() <= 0)
        return recusar(QStringLiteral("Informe a Operação da Nota Fiscal."), "DBEditOperacao");
    if (m_ufObrigatoria && QueryPV[u"pvufmf"].AsString().trimmed().isEmpty())
        return recusar(QStringLiteral("Informe a UF."), "DBEditUF");
    ValidarCodigoRemoto();
    return true;
}

// ---- item entry --------------------------------------------------------------------------------------------------

void TFormPVAprov::bbProClick()
{
    if (QueryPV.IsEditing())
        PesquisarProduto(QStringLiteral("procod"), QString());
}

void TFormPVAprov::bbsetaClick()
{
    m_modoBusca = ProximoModoBuscaProduto(m_modoBusca);
    MostrarModoBuscaProduto(bbPro, m_modoBusca);
}

void TFormPVAprov::limparItem()
{
    // Leaves no product chosen. The multiplier goes back to 1 and not to 0 because
    // CarregarPrecoProduto divides by it; a divisor of 0 is allowed, since its users test it and
    // then leave the unit price blank.
    for (const char* e : {"EditCodPro", "EditEmb", "EditProDes", "EditValor", "EditDesconto", "EditVUn", "EditVunvend",
                          "EditEstoque", "EditQtde", "EditPercDesc", "EditPercAum", "EditPromocao"})
        definirEdit(e, QString());
    m_produto = m_embalagem = m_subSegmento = 0;
    m_multiplicador = 1;
    m_divisor = m_pesoUnitario = m_disponivel = 0;
}

void TFormPVAprov::GroupBoxItemExit()
{
    // An item that was typed but not added is lost on leaving the group, so a later visit cannot
    // add it by mistake.
    limparItem();
}

void TFormPVAprov::EditCodProExit()
{
    if (!QueryPV.IsEditing())
        return;
    const QString texto = textoEdit("EditCodPro").trimmed();
    if (texto.isEmpty())
        return;
    // Three outcomes follow. No product opens the full search, a product with one packaging is
    // taken at once, and one with several, or with none, opens the search narrowed to the typed
    // text so that the user picks the packaging.
    const TProdutoItem p = LocalizarProdutoItem(m_modoBusca, texto, QueryPV[u"pvempparcod"].AsInteger());
    if (p.Produto <= 0) {
        PesquisarProduto(QStringLiteral("procod"), QString());
        return;
    }
    if (p.Embalagens != 1) {
        PesquisarProduto(ColunaBuscaProduto(m_modoBusca), texto);
        return;
    }
    ProdutoEntrado(p.Produto, p.Embalagem, p.Descricao);
}

bool TFormPVAprov::PesquisarProduto(const QString& Coluna, const QString& Valor)
{
    TContextoBuscaPro contexto;
    contexto.Cliente = QueryPV[u"pvcliparcod"].AsInteger();
    contexto.Representante = QueryPV[u"pvparcod"].AsInteger();
    contexto.TipoCobranca = QueryPV[u"pvtccod"].AsInteger();
    // Without a value the column is left empty too, and the search opens without a filter.
    auto busca = std::make_unique<TFormPVBuscaPro>(contexto, Valor, Valor.isEmpty() ? QString() : Coluna,
                                                   QueryPV[u"pvempparcod"].AsInteger());
    busca->ShowModal();
    if (!busca->Escolhido) {
        limparItem();
        if (auto* w = findChild<QWidget*>(QStringLiteral("EditCodPro")))
            w->setFocus();
        return false;
    }
    // The choice is the current row of a query shared with the search screen, so the three values
    // are copied before the query may be closed below. Read afterwards, they would be gone.
    TQuery& q = DMPVBuscaPro().QueryPro;
    const int produto = q[u"procod"].AsInteger(), embalagem = q[u"uvecod"].AsInteger();
    const QString descricao = q[u"prodes"].AsString();
    if (!Valor.isEmpty())
        q.Close();
    ProdutoEntrado(produto, embalagem, descricao);
    return true;
}

void TFormPVAprov::ProdutoEntrado(int Produto, int Embalagem, const QString& Descricao)
{
    const QVariantList uve = AbrirConsultaValor(QStringLiteral("select uvessegcod, uvemult, uvediv, uvepesobruto from uve "
                                                               "where uvecod = :0"),
                                                Embalagem)
                                 .toList();
    m_produto = Produto;
    // A packaging that is not found leaves 0 here, and ValidarItem then refuses the item. The
    // multiplier falls back to 1 for the same case, because it is used as a divisor.
    m_embalagem = uve.isEmpty() ? 0 : Embalagem;
    m_subSegmento = uve.value(0).toInt();
    m_multiplicador = uve.value(1).toDouble() > 0 ? uve.value(1).toDouble() : 1;
    m_divisor = uve.value(2).toDouble();
    m_pesoUnitario = uve.value(3).toDouble();
    definirEdit("EditCodPro", QString::number(Produto));
    definirEdit("EditEmb", QString::number(m_subSegmento));
    definirEdit("EditProDes", Descricao);
    // The product already in the order: Alterar loads the line, Excluir removes it, Cancelar clears the entry.
    if (LocalizarLinhaEmbalagem()) {
        const QString escolha = PerguntarRegistroExistente();
        if (escolha == QLatin1String("mrExcluir")) {
            // The line's value and weight are taken off while QueryPVI still stands on it, where
            // LocalizarLinhaEmbalagem left it. After Delete another line is current, and the wrong
            // amounts would be subtracted.
            QueryPV[u"pvvt"].SetAsFloat(QueryPV[u"pvvt"].AsFloat()
                                        - QueryPVI[u"pviqtde"].AsFloat() * QueryPVI[u"pvivvate"].AsFloat());
            m_peso -= std::round(QueryPVI[u"pviqtde"].AsFloat() * m_pesoUnitario * 10000) / 10000;
            QueryPVI.Delete();
            QueryPV[u"pvqtdetitens"].SetAsInteger(QueryPV[u"pvqtdetitens"].AsInteger() - 1);
            limparItem();
            mostrarTotais();
            return;
        }
        if (escolha != QLatin1String("mrAlterar")) {
            limparItem();
            return;
        }
        // An altered line comes back with its own prices, discount and quantity. The return below
        // skips CarregarPrecoProduto, which would put newly calculated prices over what was agreed
        // for the line.
        definirEdit("EditVUn", duasCasas(QueryPVI[u"ValorUnit"].AsFloat()));
        definirEdit("EditValor", duasCasas(QueryPVI[u"pvivv"].AsFloat()));
        definirEdit("EditVunvend", duasCasas(QueryPVI[u"pvivvate"].AsFloat()));
        definirEdit("EditDesconto", duasCasas(QueryPVI[u"DescontoPerc"].AsFloat()));
        definirEdit("EditQtde", QString::number(QueryPVI[u"pviqtde"].AsFloat()));
        definirEdit("EditPromocao", QString::number(QueryPVI[u"pvipopcod"].AsInteger()));
        return;
    }
    CarregarPrecoProduto();
}

bool TFormPVAprov::LocalizarLinhaEmbalagem()
{
    if (!QueryPVI.Active() || m_embalagem <= 0)
        return false;
    // The packaging's own code is tried first, and the sub-segment is the second way, for lines
    // stored without that code. On success the dataset is left on the line found, and both callers
    // go on to read or change that line.
    if (QueryPVI.Locate(QStringLiteral("pviprocod;pviuvecod"), QVariantList{m_produto, m_embalagem}))
        return true;
    return m_subSegmento > 0
        && QueryPVI.Locate(QStringLiteral("pviprocod;pviuvessegcod"), QVariantList{m_produto, m_subSegmento});
}

void TFormPVAprov::CarregarPrecoProduto()
{
    if (m_produto <= 0)
        return;
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    const int plano = QueryPV[u"pvppcod"].AsInteger();
    // Availability: free stock, plus what this order holds of the product when it holds stock.
    double livre = qMax(m_subSegmento > 0 ? ObterQuantidadeDisponivel(m_opnfsta, m_opnftipo, m_produto, m_subSegmento)
                                          : ObterQuantidadeDisponivelEmbalagem(m_opnfsta, m_opnftipo, m_embalagem),
                        0.0);
    // Stock already held by this order is available to it. The held quantity is summed in single
    // units and divided by the packaging being entered: 2 boxes of 12 are 24 units, which is 4
    // more packagings of 6. The former status decides, because that is the one the stored lines
    // were reserved under.
    if (PedidoReservaEstoque(m_opnfsta, m_statusAnterior))
        livre += AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtdeate*pviuvemult),0) from pvi where "
                                                   "pvipvcod=:0 and pvipvempparcod=:1 and pviprocod=:2"),
                                    QVariantList{CodigoPedido(), QueryPV[u"pvempparcod"].AsInteger(), m_produto})
                     .toDouble()
            / m_multiplicador;
    m_disponivel = livre;
    definirEdit("EditEstoque", FormatFloat(confSim("conf_usa_qtde_frac") ? QStringLiteral("#,##0.00") : QStringLiteral("#0"),
                                           qMax(livre, 0.0)));
    if (m_opnfsta != QLatin1String("C") && Decisao() == TDecisaoAprovacao::Aprovado) {
        if (livre > 0) {
            MostrarMensagem(QStringLiteral("Existe no estoque! ") + FormatFloat(QStringLiteral("#,##0"), livre)
                                + QStringLiteral(" unidades deste produto."),
                            tmInformacao);
        } else {
            // Lack of stock is only a warning by default. With conftravaprodutosemestoque set, the
            // entry is cleared and no price is loaded, so the item cannot be added.
            MostrarMensagem(QStringLiteral("Não existe estoque deste produto."), tmAdvertencia);
            if (confSim("conftravaprodutosemestoque")) {
                limparItem();
                return;
            }
        }
    }
    const int coluna = ObterColunaPrecoPlano(cliente, plano);
    const int rca = QueryPV[u"pvparcod"].AsInteger();
    const int cobranca = QueryPV[u"pvtccod"].AsInteger();
    // The two calls differ only in the fourth argument: false brings the list price and true the
    // price to sell at. A list price of 50 and a sale price of 45 show a discount of 10 percent.
    const double valor = CalcularPrecoVendaEmbalagem(Canal(), cliente, m_livro, false, rca, plano, cobranca,
                                                     m_subSegmento, m_embalagem, m_produto, coluna);
    const double venda = CalcularPrecoVendaEmbalagem(Canal(), cliente, m_livro, true, rca, plano, cobranca,
                                                     m_subSegmento, m_embalagem, m_produto, coluna);
    definirEdit("EditValor", duasCasas(valor));
    definirEdit("EditVunvend", duasCasas(venda));
    definirEdit("EditDesconto", valor > 0 ? duasCasas((valor - venda) * 100 / valor) : QStringLiteral("0,00"));
    // A quantity the user already typed is kept; only an empty one becomes 1.
    if (textoEdit("EditQtde").trimmed().isEmpty())
        definirEdit("EditQtde", QStringLiteral("1"));
    const QVariantList tp = AbrirConsultaValor(QStringLiteral("select tp_desconto_produto, tp_acrescimo_produto from "
                                                              "tabelas_preco where tp_lp_codigo=:0 and tp_pro_codigo=:1"),
                                               QVariantList{m_livro, m_produto})
                                .toList();
    definirEdit("EditPercDesc", duasCasas(tp.value(0).toDouble()));
    definirEdit("EditPercAum", duasCasas(tp.value(1).toDouble()));
    definirEdit("EditVUn", m_divisor > 0 ? duasCasas(venda / m_divisor) : QString());
}

void TFormPVAprov::bbJustificarClick()
{
    const int rca = QueryPV.Active() ? QueryPV[u"pvparcod"].AsInteger() : 0;
    const int cliente = QueryPV.Active() ? QueryPV[u"pvcliparcod"].AsInteger() : 0;
    const int plano = QueryPV.Active() ? QueryPV[u"pvppcod"].AsInteger() : 0;
    // Only the first thing missing is named, in the order in which the screen is filled. The price
    // depends on RCA, client, plan, product and packaging, so it cannot be explained without them.
    QString falta;
    if (rca <= 0)
        falta = QStringLiteral("Selecione o RCA.");
    else if (cliente <= 0)
        falta = QStringLiteral("Selecione o Cliente.");
    else if (plano <= 0)
        falta = QStringLiteral("Selecione o plano de pagamento.");
    else if (m_produto <= 0)
        falta = QStringLiteral("Selecione o Produto.");
    else if (m_embalagem <= 0)
        falta = QStringLiteral("Selecione a Embalagem.");
    if (!falta.isEmpty()) {
        MostrarMensagem(falta, tmAdvertencia);
        return;
    }
    if (m_subSegmento > 0) {
        JustificarPrecoItem(m_produto, m_subSegmento, rca, rca, Canal(), plano, cliente);
        return;
    }
    // A packaging without a sub-segment is priced by the book: where its price comes from, as the entry screen tells.
    MostrarMensagem(AbrirConsultaValor(QStringLiteral("select fprmens from f_preco(:0,:1,:2,:3,:4,cast(:5 as text),"
                                                      "null) where fprprocod = :6 and fprembcod = :7"),
                                       QVariantList{m_livro, rca, cliente, plano, QueryPV[u"pvtccod"].AsInteger(),
                                                    QString::number(m_produto), m_produto, m_embalagem})
                        .toString(),
                    tmInformacao);
}

void TFormPVAprov::EditVunvendExit()
{
    // The counterpart of EditDescontoExit: 45 typed against a list price of 50 gives 10 percent
    // here, and 10 percent typed there gives 45. Setting an edit's text does not run its exit
    // handler, so the two do not call each other in a loop. A list price of 0 leaves the edits
    // alone and avoids the division.
    const double valor = valorEdit("EditValor");
    if (valor <= 0)
        return;
    const double venda = valorEdit("EditVunvend");
    definirEdit("EditDesconto", duasCasas((valor - venda) * 100 / valor));
    definirEdit("EditVUn", m_divisor > 0 ? duasCasas(venda / m_divisor) : QString());
}

void TFormPVAprov::EditDescontoExit()
{
    const double venda = valorEdit("EditValor") * (1 - valorEdit("EditDesconto") / 100);
    definirEdit("EditVunvend", duasCasas(venda));
    definirEdit("EditVUn", m_divisor > 0 ? duasCasas(venda / m_divisor) : QString());
}

void TFormPVAprov::EditQtdeKeyPress(QChar& Key)
{
    if (Key == QChar(13)) {
        Key = QChar();
        IncluirItem();
    }
}

bool TFormPVAprov::descontoItemExcedido(double Desconto)
{
    // An item under a promotion is not held to the discount limits.
    if (ConverterTextoNumero(textoEdit("EditPromocao")) >= 1)
        return false;
    const int cliente = QueryPV[u"pvcliparcod"].AsInteger();
    const int plano = QueryPV[u"pvppcod"].AsInteger();
    double limite;
    // A special plan has its own limit, which counts alone even if another would allow more.
    // Otherwise the highest of three applies: with 5 for the product, 8 for the RCA's category and
    // 3 for the user's, the limit is 8.
    if (PlanoEspecialCliente(cliente, plano))
        limite = m_descontoPlanoEspecial;
    else
        limite = qMax(qMax(DescontoTabelaProduto(m_livro, m_produto), m_descontoCategoriaRca),
                      m_descontoCategoriaUsuario);
    // Compared in whole hundredths, so 10.004 against a limit of 10 passes as 1000 to 1000, while
    // 10.01 is refused as 1001.
    return std::round(Desconto * 100) > std::round(limite * 100);
}

bool TFormPVAprov::ValidarItem()
{
    // Refuses with a message and the focus on the edit at fault. The cheap checks on the entry
    // come first and the queries on commission and taxation last.
    const auto recusar = [this](const QString& texto, int tipo, const char* foco) {
        MostrarMensagem(texto, tipo);
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(foco)))
            w->setFocus();
        return false;
    };
    if (m_produto <= 0)
        return recusar(QStringLiteral("Informe o produto."), tmAdvertencia, "EditCodPro");
    if (m_embalagem <= 0)
        return recusar(QStringLiteral("Informe a embalagem de venda."), tmAdvertencia, "EditCodPro");
    if (valorEdit("EditValor") == 0)
        return recusar(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), tmAdvertencia,
                       "EditCodPro");
    if (textoEdit("EditVunvend").trimmed().isEmpty() && textoEdit("EditDesconto").trimmed().isEmpty())
        return recusar(QStringLiteral("Informe o valor ou o desconto do produto."), tmAdvertencia, "EditVunvend");
    if (textoEdit("EditDesconto").trimmed().isEmpty())
        definirEdit("EditDesconto", QStringLiteral("0"));
    if (descontoItemExcedido(valorEdit("EditDesconto")))
        return recusar(QStringLiteral("Desconto não permitido."), tmAdvertencia, "EditDesconto");
    if (valorEdit("EditQtde") <= 0)
        return recusar(QStringLiteral("A quantidade deve ser maior que zero!"), tmInformacao, "EditQtde");
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // Commission has to be set for the combination of the RCA's category, the product's stock
    // category and the order's company. A missing row in any of the joined tables refuses the item
    // too.
    if (!ExisteRegistro(QStringLiteral("Select crceperccom from rca join crce on rcaparcod=:0 and crcecrcod=rcacrcod join "
                                       "est on estprocod=:1 and crcececod=estcecod and crceempparcod=:2"),
                        QVariantList{QueryPV[u"pvparcod"].AsInteger(), m_produto, empresa}))
        return recusar(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a "
                                      "categoria deste R.C.A. e deste produto!"),
                       tmInformacao, "EditCodPro");
    const QVariantList gt = AbrirConsultaValor(QStringLiteral("select estgtcode,estgtcodi from est where estprocod=:0 and "
                                                              "estempparcod=:1"),
                                               QVariantList{m_produto, empresa})
                                .toList();
    // Both codes must be filled for the product in the order's company. A product without a stock
    // row there reads as 0 and is refused in the same way.
    if (gt.value(0).toInt() == 0 || gt.value(1).toInt() == 0)
        return recusar(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"),
                       tmInformacao, "EditCodPro");
    return true;
}

void TFormPVAprov::IncluirItem()
{
    if (!QueryPV.IsEditing() || !ValidarItem())
        return;
    LancarItem();
}

void TFormPVAprov::LancarItem()
{
    // The typed values are read once at the start, since limparItem empties the edits at the end.
    // The order's total, its number of lines and the weight are all brought in step here, because
    // they are not derived from the lines afterwards.
    const double qtde = valorEdit("EditQtde");
    const double valor = valorEdit("EditValor");
    const double venda = valorEdit("EditVunvend");
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    // Fills the current line and is shared by both branches below, so it may only be called
    // between Edit or Append and the Post.
    const auto preencher = [&] {
        QueryPVI[u"pviprocod"].SetAsInteger(m_produto);
        // A packaging made on the product register has no sub-segment: the column stays empty, as the register
        // leaves it.
        if (m_subSegmento > 0)
            QueryPVI[u"pviuvessegcod"].SetAsInteger(m_subSegmento);
        else
            QueryPVI[u"pviuvessegcod"].SetValue(QVariant());
        QueryPVI[u"pvivv"].SetAsFloat(valor);
        QueryPVI[u"pvivvate"].SetAsFloat(venda);
        QueryPVI[u"pvi_val_vendido"].SetAsFloat(venda);
        // The entry screen's columns of the same line: list and sale value, total.
        QueryPVI[u"pvivltab"].SetAsFloat(valor);
        QueryPVI[u"pvivlven"].SetAsFloat(venda);
        QueryPVI[u"pvivltotal"].SetAsFloat(qtde * venda);
        const QVariantList uve =
            (m_subSegmento > 0
                 ? AbrirConsultaValor(QStringLiteral("select uveun, uvemult, uvecod, uvedes from uve where "
                                                     "uveprocod=:0 and uvessegcod=:1 order by uvecod limit 1"),
                                      QVariantList{m_produto, m_subSegmento})
                 : AbrirConsultaValor(QStringLiteral("select uveun, uvemult, uvecod, uvedes from uve where uvecod=:0"),
                                      m_embalagem))
                .toList();
        QueryPVI[u"pviuveun"].SetValue(uve.value(0));
        QueryPVI[u"pviuvemult"].SetAsFloat(m_multiplicador);
        QueryPVI[u"pviuvecod"].SetValue(uve.value(2));
        QueryPVI[u"pviuvedes"].SetValue(uve.value(3));
        QueryPVI[u"pviqtde"].SetAsFloat(qtde);
        QueryPVI[u"pvipopcod"].SetAsInteger(ObterParteInteira(valorEdit("EditPromocao")));
        const QVariantList custos = AbrirConsultaValor(QStringLiteral("select estcre,estcfi,estcme,estcmf,estccb from est "
                                                                      "where estprocod=:0 and estempparcod=:1"),
                                                       QVariantList{m_produto, empresa})
                                        .toList();
        // The target columns follow the order of the select above, and one list cannot be changed
        // without the other. The costs are copied into the line, so later changes in the stock
        // register do not reach it; a product without a stock row gets zeros.
        const char* const colunas[] = {"pvivcre", "pvivcfi", "pvivcme", "pvivcmf", "pvivccb"};
        for (int i = 0; i < 5; ++i)
            QueryPVI[colunas[i]].SetAsFloat(arredondar(custos.value(i).toDouble()));
    };
    if (LocalizarLinhaEmbalagem()) {
        m_peso -= QueryPVI[u"pviqtde"].AsFloat() * m_pesoUnitario;
        // The line's old value has to come off before preencher overwrites it, and the new one is
        // added afterwards. With a total of 300 and a line of 2 at 50 changed to 3 at 45, the
        // total goes to 200 and then to 335. The number of lines does not change.
        QueryPV[u"pvvt"].SetAsFloat(QueryPV[u"pvvt"].AsFloat()
                                    - QueryPVI[u"pviqtde"].AsFloat() * QueryPVI[u"pvivvate"].AsFloat());
        QueryPVI.Edit();
        preencher();
        QueryPV[u"pvvt"].SetAsFloat(QueryPV[u"pvvt"].AsFloat() + qtde * venda);
    } else {
        QueryPVI.Append();
        preencher();
        QueryPV[u"pvqtdetitens"].SetAsInteger(QueryPV[u"pvqtdetitens"].AsInteger() + 1);
        QueryPV[u"pvvt"].SetAsFloat(QueryPV[u"pvvt"].AsFloat() + venda * qtde);
    }
    // Common to both branches: the old weight of an altered line has already been taken off, so
    // adding the new one is right for either.
    m_peso += qtde * m_pesoUnitario;
    QueryPVI.Post();
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Qtde de Ítens: ") + QString::number(QueryPV[u"pvqtdetitens"].AsInteger()));
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + QString::number(m_peso));
    limparItem();
    mostrarTotais();
    if (auto* w = findChild<QWidget*>(QStringLiteral("EditCodPro")))
        w->setFocus();
}

void TFormPVAprov::DBGridItensDblClick()
{
    if (!QueryPV.IsEditing() || !QueryPVI.Active() || QueryPVI.IsEmpty())
        return;
    // The text put in the edit is a product code, whatever mode the user left the entry in, so the
    // mode is swapped for the length of the call and then put back. The entry then finds the line
    // in the order and asks what to do with it.
    const QString modo = std::exchange(m_modoBusca, QStringLiteral("Pro."));
    definirEdit("EditCodPro", QString::number(QueryPVI[u"pviprocod"].AsInteger()));
    EditCodProExit();
    m_modoBusca = modo;
}

// ---- the order's discount -----------------------------------------------------------------------------------

void TFormPVAprov::DBEditDescExit()
{
    if (!QueryPV.IsEditing())
        return;
    // The subtotal is the list value shown by mostrarTotais, not pvvt, which already has discounts
    // taken off.
    const double subTotal = valorEdit("EditSubTotal");
    const double desconto = QueryPV[u"pvdesc"].AsFloat();
    if (!QueryPVI.Active() || QueryPVI.IsEmpty()) {
        if (desconto != 0)
            MostrarMensagem(QStringLiteral("Não há nenhum valor a ser descontado"), tmInformacao);
        // A discount needs lines to be spread over, so without them it goes back to 0.
        QueryPV[u"pvdesc"].SetAsFloat(0);
        definirEdit("EditPercDesconto", QString());
        return;
    }
    if (desconto >= subTotal) {
        MostrarMensagem(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), tmAdvertencia);
        // A discount equal to the subtotal is refused as well, since it would bring the order to
        // zero. The field returns to the value it had before this edit of the order began.
        QueryPV[u"pvdesc"].SetValue(QueryPV[u"pvdesc"].OldValue());
        return;
    }
    // The percentage goes on to the lines unrounded and only its display is rounded. A discount of
    // 10 on 200 gives 5 percent, and each line is then sold at 95 percent of its list price.
    const double percentual = subTotal > 0 ? desconto / subTotal * 100 : 0;
    definirEdit("EditPercDesconto", duasCasas(percentual));
    RatearDescontoItens(percentual);
}

void TFormPVAprov::EditPercDescontoExit()
{
    if (!QueryPV.IsEditing())
        return;
    const double percentual = valorEdit("EditPercDesconto");
    if (!QueryPVI.Active() || QueryPVI.IsEmpty()) {
        QueryPV[u"pvdesc"].SetAsFloat(0);
        definirEdit("EditPercDesconto", QString());
        return;
    }
    // Nothing is written on refusal: the order's discount and the lines stay as they were.
    if (percentual >= 100) {
        MostrarMensagem(QStringLiteral("Só é possível conceder um desconto menor que 100%"), tmAdvertencia);
        return;
    }
    // The reverse of DBEditDescExit: 5 percent of 200 becomes a discount of 10, rounded to the
    // cent because it is the amount stored.
    QueryPV[u"pvdesc"].SetAsFloat(arredondar(percentual * valorEdit("EditSubTotal") / 100));
    RatearDescontoItens(percentual);
}

void TFormPVAprov::RatearDescontoItens(double Percentual)
{
    // Every line at its list value less the percentage; the first line takes what the lines miss of the order's
    // value at the cent.
    const double subTotal = valorEdit("EditSubTotal");
    const double valor = arredondar(subTotal - QueryPV[u"pvdesc"].AsFloat());
    // The order's total is set from subtotal and discount, and the lines are then brought to it,
    // not the other way round.
    QueryPV[u"pvvt"].SetAsFloat(valor);
    double soma = 0;
    QueryPVI.VisitarRegistros([&](bool) {
        QueryPVI.Edit();
        // Works from the list price, so a second discount replaces the first instead of adding to
        // it, and the sale price agreed on a single line is replaced as well. The result is not
        // rounded.
        QueryPVI[u"pvivvate"].SetAsFloat(QueryPVI[u"pvivv"].AsFloat() * (1 - Percentual / 100));
        QueryPVI[u"pvivlven"].SetAsFloat(QueryPVI[u"pvivvate"].AsFloat());
        QueryPVI.Post();
        soma += QueryPVI[u"pvivvate"].AsFloat() * QueryPVI[u"pviqtde"].AsFloat();
    });
    const double diferenca = valor - arredondar(soma);
    QueryPVI.First();
    // Less than half a cent is floating-point residue and is ignored. The quantity is tested
    // because the difference is divided by it: 0.02 missing on a first line of 4 units raises its
    // sale price by 0.005. With a quantity of 0 the difference stays.
    if (std::abs(diferenca) >= 0.005 && QueryPVI[u"pviqtde"].AsFloat() > 0) {
        QueryPVI.Edit();
        QueryPVI[u"pvivvate"].SetAsFloat(QueryPVI[u"pvivvate"].AsFloat() + diferenca / QueryPVI[u"pviqtde"].AsFloat());
        QueryPVI[u"pvivlven"].SetAsFloat(QueryPVI[u"pvivvate"].AsFloat());
        QueryPVI.Post();
    }
}

} // namespace tavoren
