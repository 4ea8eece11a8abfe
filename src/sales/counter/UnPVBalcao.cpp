/*
 * Runs the counter sale screen, where an order is stored as soon as it is created and then edited
 * line by line against the database. The header lives in QueryPV and the lines are written by
 * their own statements; after each change of lines the header's totals are read back from them and
 * stored. Choosing a client, plan, payment type or operation checks the choice and refreshes the
 * values that the item entry prices with. Saving posts the header, runs the checks and questions,
 * and then hands the order to TGravacaoPVBalcao. AtualizarEstadoControles derives what is enabled
 * from the query's state, so it is called after each change of state.
 */
#include "UnPVBalcao.h"

#include "UnGravacaoPVBalcao.h"
#include "UnPVBalcaoBusca.h"
#include "UnPVBalcaoBuscaPro.h"
#include "UnPVBalcaoBuscaProInsert.h"
#include "UnPedidoBalcao.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/admin/UnFormExc.h"
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"
#include "sales/orders/UnFormPVImgPro.h"
#include "sales/orders/UnPedido.h"
#include "sales/orders/UnPoliticaPVI.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasItemPedido.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cmath>
#include <memory>

namespace tavoren {

namespace {

// For amounts that are shown, with thousands separated: 1234.5 becomes "1.234,50" where the comma
// is the decimal sign.
QString dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// Cents (or hundredths of a percent) as the edits show them: "9,80".
QString textoCentavos(qint64 c)
{
    // 980 is divided to 9.8 and always gets two decimals. The same function serves rates, where
    // 1250 stands for 12,50%.
    return FormatFloat(QStringLiteral("#0.00"), c / 100.0);
}

// Text that cannot be read counts as 0 instead of raising, so the exit handlers below can work on
// a half-typed edit. Where a wrong number must be refused, the raw text is handed on, as
// InserirItem does with price and quantity.
qint64 centavos(const QString& texto)
{
    try {
        return ParaCentavos(texto);
    } catch (const ConversionError&) {
        return 0;
    }
}

} // namespace

// ---- creation -----------------------------------------------------------------------------------------------------

TFormPVBalcao::TFormPVBalcao(QWidget* parent)
    : TFormPedidoBase(
          DeclaracaoFormPVBalcao(),
          // Beside the base's columns: the line's discount value and the debit/credit of what its load attended.
          SQLItensPedido(QStringLiteral("pvivltab - pvivlven as vldesc, coalesce(pviqtdeatecar,0) * pvivltab - "
                                        "coalesce(pviqtdeatecar,0) * pvivlven as vldebcred")),
          // Only a budget and an approved order are the user's to choose; none remembered, "AA" comes back.
          {.UltimaEscolhivel = 1, .Aprovado = 1, .SemLembrado = QStringLiteral("AA"), .TitulosComAvalista = false},
          parent),
      QueryExt(SQLTitulosAbertosCliente(/*ComAvalista*/ false)),
      DsExt(&QueryExt, false),
      QueryNF("select nfcod, nfempparcod, nfdtemi, nfnum, nfserie, nfvl, nfsta, opnfdes from nf left join opnf on "
              "opnfcod = nfopnfcod where nfparcod = :0 order by nfdtemi desc"),
      DsNF(&QueryNF, false),
      QueryNFI("select nfiprocod, prodes, nfiqtde, round(nfivl / nullif(nfiqtde, 0), 2) as vlunit, nfivl from nfi "
               "left join pro on procod = nfiprocod where nfinfcod = :0 order by nfiprocod"),
      DsNFI(&QueryNFI, false)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    // The two computed columns added to the base statement are formatted here together with the
    // discount percentage, each time the lines are opened.
    QueryPVI.AfterOpen = [](TDataSet& d) { FormatarLinhasPedido(d, {"percdesc", "vldesc", "vldebcred"}); };
    QueryExt.Name = QStringLiteral("QueryExt");
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    QueryExt.DeclararDinheiro({"docv", "juros", "valorcomjuros"});
    QueryNF.DeclararDinheiro({"nfvl"});
    QueryNFI.DeclararDinheiro({"vlunit", "nfivl"});

    // Builds the controls from the declaration and ties its data set names to this form's sources.
    // The lines below look controls up by name and attach handlers to them, so this has to come
    // first.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVBalcao(),
                          {{"pv", &DsPV}, {"pvi", &DsPVI}, {"ext", &DsExt}, {"nf", &DsNF}, {"nfi", &DsNFI}});
    setWindowTitle(QStringLiteral("Pedido de Venda Balcão"));
    definirObservacoes({{MemoObsCx, "pvobscx", {}}});

    // The handlers forward to methods of the form. They are in place before an order is opened, so
    // the first one loaded is already shown by QueryPVAfterScroll.
    QueryPV.OnNewRecord = [this](TDataSet& d) { QueryPVNewRecord(d); };
    QueryPV.BeforePost = [this](TDataSet& d) { QueryPVBeforePost(d); };
    QueryPV.AfterScroll = [this](TDataSet& d) { QueryPVAfterScroll(d); };
    QueryPV.AfterCancel = [this](TDataSet& d) { QueryPVAfterCancel(d); };
    DsPV.OnStateChange = [this](TDataSource&) { AtualizarEstadoControles(); };
    // The invoice items follow the selected invoice. An empty invoice list opens them with code 0,
    // so that the items of the previous client's invoice do not stay on the page.
    QueryNF.AfterScroll = [this](TDataSet& d) {
        QueryNFI.Open(d.IsEmpty() ? 0 : d[u"nfcod"].AsInteger());
    };
    DBGridItens->OnDblClick = [this](TDBGrid&) { DBGridItensDblClick(); };
    // A line cut at saving in red; one whose discount request was refused in maroon.
    DBGridItens->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                           TColumn& coluna, bool selecionada) {
        // Reads the row being painted, which is usually not the current record of the query.
        const auto valor = [&](const char16_t* campo) { return QueryPVI.RecordValue(linha, QueryPVI[campo].Index()); };
        QColor cor;
        // The refused request is tested first, so a line that is both refused and cut is painted
        // maroon. Red needs more ordered than attended, as with 10 against 8; the small margin
        // absorbs floating-point noise. Budgets and new orders are left out, because attendance is
        // settled by the save.
        if (valor(u"descpvcod").toInt() > 0 && valor(u"descpvparecer").toString().trimmed() == QLatin1String("N"))
            cor = QColor(0x80, 0x00, 0x00);
        else if (valor(u"pviqtde").toDouble() > valor(u"pviqtdeate").toDouble() + 1e-9
                 && m_statusLembrado != QLatin1String("AP") && !m_pedidoNovo)
            cor = QColor(Qt::red);
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, cor);
    };
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormPVBalcao::PageControl1Change);
    // Enter in the quantity adds the item.
    if (auto* qtde = Componentes.Controle<QLineEdit>(QStringLiteral("EditQtde")))
        TEventosControle::De(qtde)->OnKeyDown = [this](QWidget*, int& Key, Qt::KeyboardModifiers) {
            // Both Enter keys add the item. The key is zeroed first, so it is already consumed
            // when InserirItem shows a message or moves the focus.
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                Key = 0;
                InserirItem();
            }
        };
    // The operations of the order's company its client may buy under, by the statuses the order may switch to.
    if (auto* lookup = DBEditOpnfCod->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [this] { return valoresOperacao(); };

    // 1. The product-code mode (read by the base, as the rights) on its button.
    MostrarModoBusca();
    // 2. Settings.
    lerConfiguracao();
    // 3. Pages 3 to 5 without tabs until the rep and client call for them.
    for (int i = 2; i <= 4; ++i)
        PageControl1->setTabVisible(i, false);
    // Both page controls start on their first page, after the tabs of pages 3 to 5 have been
    // hidden.
    PageControl1->setCurrentIndex(0);
    PageControlObs->setCurrentIndex(0);
    RegistrarTelaGlobal(QStringLiteral("TFormPVBalcao"), this);
    // 4. An order of this user left in typing.
    procurarPedidoDigitacao();
}

// Loads the company settings by name for confSim and confInteiro. Each name those two are asked
// for in this form is in the list, so a setting newly used in the form has to be added here as
// well.
void TFormPVBalcao::lerConfiguracao()
{
    lerConfiguracaoEmpresa({"conf_usa_cortes", "conf_altera_pp", "confusasolicitautorizdesc",
                            "conftravaprodutosemestoque", "conftravaprodutosemestoquecont", "confbloqgrupocliente",
                            "conf_pv_altera_rca", "conf_usa_pv_orc", "conf_cli_pvvarejo", "conf_rca_pvvarejo",
                            "conf_opnf_pvvarejo", "conf_tc_pvvarejo", "conf_pp_pvvarejo", "conf_usa_bloq_pv",
                            "conf_apel_obrig_pvvarejo"});
    // Read once for the logged-in user. The right skips the credit limit check, counts as
    // authorised credit in the save and is passed on to the validation of each item.
    m_descontoEspecial = DireitoDescontoEspecial(Sessao().Login);
}

bool TFormPVBalcao::Editando() const
{
    return QueryPV.IsEditing();
}

QString TFormPVBalcao::statusEscolhido() const
{
    // The radio is bound to pvsta: its choice is the header's status.
    return QueryPV[u"pvsta"].AsString().trimmed();
}

// ---- the draft ------------------------------------------------------------------------------------------------------

void TFormPVBalcao::procurarPedidoDigitacao()
{
    // Zero or less means that no order was left in typing, and the screen then opens without
    // asking.
    const int pedido = ProcurarPedidoDigitacao(ObterCodigoUsuario().toInt(), Sessao().Empresa);
    if (pedido <= 0)
        return;
    // Fetches what the question shows. The values are taken by position below: 1 is the total, 2
    // the client, 3 the company's description and 4 its code.
    const QVariantList d =
        AbrirConsultaValor(QStringLiteral("select pvcod,pvvltotal,cli.pardes||' (Cód: '||cli.parcod||')' as clipardes, "
                                          "emp.pardes||' (Cód: '||emp.parcod||')' as emppardes, pvempparcod from pv "
                                          "join par cli on pvcliparcod = cli.parcod join par emp on pvempparcod = "
                                          "emp.parcod where pvcod=:0 and pvempparcod=:1"),
                           QVariantList{pedido, Sessao().Empresa})
            .toList();
    // On a yes the order is only noted here; FormShow resumes it once the screen is ready. On a no
    // it is discarded below.
    if (perguntarRetomarPedido(pedido, d.value(4).toInt(), d.value(3).toString(), d.value(2).toString(),
                               d.value(1).toDouble()))
        return;
    try {
        DescartarPedidoDigitacao(pedido, Sessao().Empresa);
    } catch (const std::exception& e) {
        // A draft that cannot be discarded is reported but does not keep the screen from opening.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- showing --------------------------------------------------------------------------------------------------------

void TFormPVBalcao::FormShow()
{
    // The base form is shown first, then the screen is prepared and its controls set. Resuming the
    // draft comes last, because it puts an order on a screen that must already be complete.
    TFormBase::FormShow();
    PrepararTela(this, &QueryPV);
    AtualizarEstadoControles();
    retomarPedidoDigitacao();
}

void TFormPVBalcao::QueryPVAfterScroll(TDataSet&)
{
    MostrarPedido();
}

// Shows the current order from top to bottom: operation, client data, descriptions, lines, totals,
// rep and tabs. It also runs with no order open, when the codes are 0 and the fields come out
// empty. The lines are opened before the rest that depends on them, and the price book is read
// before the descriptions because they show its name.
void TFormPVBalcao::MostrarPedido()
{
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    MostrarCodigoPedido();
    lerOperacaoPedido(QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvopnfcod"].AsInteger() : 0);
    // The client's price book, locality and praça, as the item entry prices with them.
    const int cliente = Cliente();
    // The left join keeps a client without a locality, whose locality and praça then read 0.
    // Without a client row the list is empty, and reading past its end gives 0 for all three.
    const QVariantList c = AbrirConsultaValor(QStringLiteral("select f_livro_do_cliente(:0,:1), coalesce(cliloccod,0), "
                                                             "coalesce(locpraccod,0) from cli left join loc on loccod "
                                                             "= cliloccod where cliparcod = :2"),
                                              QVariantList{cliente, empresa, cliente})
                               .toList();
    m_livro = c.value(0).toInt();
    m_localidade = c.value(1).toInt();
    m_praca = c.value(2).toInt();
    mostrarDescricoes();
    mostrarObservacoes(/*SemAcentos*/ true, "#FFFF00");
    QueryPVI.Open(QVariantList{pedido, empresa});
    // Remembered only outside an edit. While editing, the radio changes pvsta itself, and the save
    // needs the status the order had before the user touched it.
    if (!QueryPV.IsEditing())
        m_statusLembrado = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvsta"].AsString().trimmed() : QString();
    mostrarTotais();
    carregarDadosRCA();
    // The client's pages only for a client other than the company's counter client.
    const bool outro = cliente > 0 && cliente != confInteiro("conf_cli_pvvarejo");
    PageControl1->setTabVisible(3, outro);
    PageControl1->setTabVisible(4, outro);
}

// Fills the read-only texts around the codes. The small helper skips an edit that is not on the
// screen, so the method does not depend on every name being declared.
void TFormPVBalcao::mostrarDescricoes()
{
    const auto texto = [this](const char* nome, const QString& valor) {
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
            e->setText(valor);
    };
    Componentes.PreencherDescricoes(&DsPV);
    const int cliente = Cliente();
    // The partner is the main table and the client is joined to it, so a partner without a client
    // row still shows its name and document. Plan and price book come from subqueries and stay
    // empty when their code is 0.
    const QVariantList d =
        AbrirConsultaValor(QStringLiteral("select parcnpjcpf, clilim, parfan, pardes, (select plpgpzmedio from plpg "
                                          "where plpgcod = :0), (select lpdes from lp where lpcod = :1) from par left "
                                          "join cli on cliparcod = parcod where parcod = :2"),
                           QVariantList{Plano(), m_livro, cliente})
            .toList();
    texto("EditCliCNPJ", FormatarCPFCNPJ(d.value(0).toString()));
    // Without a client both limit fields are blank and not "0,00", which would read as a client
    // with no credit. The available limit is calculated separately from the stored one.
    texto("EditLimite", cliente > 0 ? dinheiro(d.value(1).toDouble()) : QString());
    texto("EditLimiteDisp", cliente > 0 ? dinheiro(ObterLimiteCreditoDisponivel(cliente)) : QString());
    texto("EditCliFan", d.value(2).toString());
    texto("EditResCliDes", d.value(3).toString());
    texto("EditResFan", d.value(2).toString());
    texto("EditPzMedio", d.value(4).toString());
    texto("EditLivro", m_livro > 0 ? QStringLiteral("LIVRO DE PRECO ") + d.value(5).toString() : QString());
}

// The table value comes from the lines, while discount and total come from the header. The header
// therefore has to be brought up to date before this is called, as seguirLinhas does.
void TFormPVBalcao::mostrarTotais()
{
    const auto texto = [this](const char* nome, const QString& valor) {
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->setText(valor);
    };
    // Each line is rounded to the cent before the sum. The weight multiplies the quantity by the
    // packaging's gross weight, and a line without a known packaging weighs 0.
    const QVariantList s =
        AbrirConsultaValor(QStringLiteral("select coalesce(sum(round(pvivltab * pviqtde,2)),0), "
                                          "coalesce(sum(pviqtde * coalesce(uvepesobruto,0)),0) from pvi left join uve "
                                          "on uvecod = pviuvecod where pvipvempparcod = :0 and pvipvcod = :1"),
                           QVariantList{Empresa(), CodigoPedido()})
            .toList();
    const double tabela = s.value(0).toDouble();
    const double desconto = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvvldesc"].AsFloat() : 0;
    const double total = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvvltotal"].AsFloat() : 0;
    texto("EditVlTabela", dinheiro(tabela));
    texto("EditSubTotal", dinheiro(tabela - desconto));
    texto("EditTotal", dinheiro(total));
    texto("EditPeso", FormatFloat(QStringLiteral("#,##0.0000"), s.value(1).toDouble()));
    // A table value of 200,00 with 30,00 off shows a subtotal of 170,00 and 15,00 here. Without
    // lines or without a discount the field is blank, which also avoids dividing by zero.
    texto("EditTotalPercDesc", tabela > 0 && desconto > 0 ? dinheiro(desconto / tabela * 100) : QString());
}

// Fills the debit and credit page. Without a rep the list stays empty and the fields are cleared,
// so the figures of the previous order's rep do not remain.
void TFormPVBalcao::mostrarDebitoCreditoRCA()
{
    const auto texto = [this](const char* nome, const QString& valor) {
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->setText(valor);
    };
    const int rca = Representante();
    // The calculated part is left-joined, so the rep's own date and limit are shown even when the
    // function returns nothing for him.
    const QVariantList d =
        rca > 0 ? AbrirConsultaValor(QStringLiteral("select r.rca_d_debcred, r.rcadclimite, d.dc_pv_vldebcred, "
                                                    "d.dc_fat_vldebcred, d.dc_devol_vldebcred, d.dc_saldo from rca r "
                                                    "left join f_calc_debcred(:0,:1,null,null,null) d on d.dc_rca_cod = "
                                                    "r.rcaparcod where r.rcaparcod = :2"),
                                     QVariantList{Empresa(), rca, rca})
                      .toList()
                : QVariantList{};
    const QDate definicao = d.value(0).toDate();
    texto("EditDtDefinicao", definicao.isValid() ? definicao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    texto("EditLimiteEspecial", rca > 0 ? dinheiro(d.value(1).toDouble()) : QString());
    texto("EditDebCredPedido", rca > 0 ? dinheiro(d.value(2).toDouble()) : QString());
    texto("EditDebCredFaturado", rca > 0 ? dinheiro(d.value(3).toDouble()) : QString());
    texto("EditDebCredDevolvido", rca > 0 ? dinheiro(d.value(4).toDouble()) : QString());
    texto("EditSaldo", rca > 0 ? dinheiro(d.value(5).toDouble()) : QString());
    // The style is set on every call, so the red of a negative balance goes away again when the
    // next rep's balance is not negative.
    Componentes.Controle<QLineEdit>(QStringLiteral("EditSaldo"))
        ->setStyleSheet(d.value(5).toDouble() < 0 ? QStringLiteral("color: red;") : QString());
}

// Reads whether the rep works with debit and credit, and his flexible balance. The item validation
// and the header discount both use these two members, so this has to run whenever the rep changes.
void TFormPVBalcao::carregarDadosRCA()
{
    const int rca = Representante();
    // Reset before the query, so that a missing rep, or one without the setting, does not keep the
    // balance of the one before.
    m_rcaUsaDebCred = false;
    m_saldoFlexivel = 0;
    if (rca > 0) {
        const QVariantList r = AbrirConsultaValor(QStringLiteral("select rcausadebcred, rca_d_debcred from rca where "
                                                                 "rcaparcod=:0"),
                                                  rca)
                                   .toList();
        m_rcaUsaDebCred = r.value(0).toString().trimmed() == QLatin1String("S");
        if (m_rcaUsaDebCred) {
            // The missing date is only announced. The balance is still read and the page still
            // shown.
            if (r.value(1).isNull())
                MostrarMensagem(QStringLiteral("Este RCA está configurado para usar Débito e Crédito, mas a Data de "
                                               "Débito e Crédito não foi definida."),
                                tmInformacao);
            m_saldoFlexivel = SaldoFlexivelRepresentante(Empresa(), rca);
        }
    }
    mostrarDebitoCreditoRCA();
    // The page and the debit/credit column of the grid appear and disappear together.
    PageControl1->setTabVisible(2, m_rcaUsaDebCred);
    if (TColumn* col = DBGridItens->ColumnByFieldName(QStringLiteral("vldebcred")))
        col->SetVisible(m_rcaUsaDebCred);
}

// ---- new order, persistence ---------------------------------------------------------------------------------------

void TFormPVBalcao::gravarNovoPedido()
{
    PersistirPedido();
}

// Continues a new order once it exists: controls by state, the counter defaults, then the focus.
void TFormPVBalcao::aposNovoPedido()
{
    AtualizarEstadoControles();
    AplicarPadroesBalcao();
    // The first empty field takes the focus.
    for (auto [coluna, campo] : {std::pair{u"pvrcaparcod", static_cast<QWidget*>(DBEditRcaCod)},
                                 {u"pvcliparcod", DBEditCliCod}, {u"pvopnfcod", DBEditOpnfCod},
                                 {u"pvplpgcod", DBEditPlpgCod}, {u"pvtccod", DBEditTcCod}, {u"pvempparcod", DBEditEmpCod}})
        if (QueryPV[coluna].AsInteger() <= 0 && campo->isEnabled()) {
            // This overrides the focus that AplicarPadroesBalcao has just set. Disabled fields are
            // passed over, and when none of the fields is empty the focus stays on the client's
            // name.
            campo->setFocus();
            break;
        }
}

// Default values of a new header. With the budget setting on the order starts as a budget,
// otherwise as an approved order.
void TFormPVBalcao::QueryPVNewRecord(TDataSet& d)
{
    d[u"pvsta"].SetAsString(confSim("conf_usa_pv_orc") ? QStringLiteral("AP") : QStringLiteral("AA"));
    d[u"pvsit"].SetAsString(QStringLiteral("DIGITANDO"));
    // The channel marks the order as a counter sale; the save creates its load only for orders
    // that carry this value.
    d[u"pvcanal"].SetAsString(QStringLiteral("BL"));
    d[u"pvempparcod"].SetAsInteger(Sessao().Empresa);
    zerarNovoPedido(d);
}

// Numbers the order when needed and stamps who altered it and when. The stamp is written only in
// dsEdit, so posting an insert does not record an alteration.
void TFormPVBalcao::QueryPVBeforePost(TDataSet& d)
{
    numerarNovoPedido(d);
    if (d.State() == TDataSetState::dsEdit) {
        d[u"pvaltusuparcod"].SetValue(ObterCodigoUsuario());
        d[u"pvalthorario"].SetAsDateTime(ObterDataHoraServidor());
    }
}

// Stores the header and leaves it open for editing. It is used after each change of lines or
// header discount, so that the stored totals keep up with lines that are already in the database.
void TFormPVBalcao::PersistirPedido()
{
    TControleTransacao::GravarEmEdicao(this, {&QueryPV});
}

// Fills a new order from the company's settings: rep, client, operation, plan and payment type.
// Loading the client comes after all of them, because the client's own plan, operation and payment
// type may replace the company's.
void TFormPVBalcao::AplicarPadroesBalcao()
{
    const auto descricao = [this](const char* nome, const QString& valor) {
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->setText(valor);
    };
    // 1. The rep: the company's, else the logged-in user when he is a rep.
    m_rcaAutomatico = false;
    // A configured rep comes first. Otherwise, unless reps may be changed freely, the logged-in
    // user is taken. The flag set here makes AtualizarEstadoControles keep the rep's field
    // read-only.
    if (const int rca = confInteiro("conf_rca_pvvarejo"); rca > 0) {
        QueryPV[u"pvrcaparcod"].SetAsInteger(rca);
        m_rcaAutomatico = true;
    } else if (!confSim("conf_pv_altera_rca")) {
        const int usuario = ObterCodigoUsuario().toInt();
        if (ParceiroRepresentante(usuario)) {
            QueryPV[u"pvrcaparcod"].SetAsInteger(usuario);
            m_rcaAutomatico = true;
        } else {
            // Told, but not refused: the rep stays empty, and validarCabecalho asks for one before
            // an item is entered or the order saved.
            MostrarMensagem(QStringLiteral("O usuário logado não é Vendedor"), tmAdvertencia);
        }
    }
    // 2-3. The counter client and operation.
    if (const int cli = confInteiro("conf_cli_pvvarejo"); cli > 0)
        QueryPV[u"pvcliparcod"].SetAsInteger(cli);
    if (const int op = confInteiro("conf_opnf_pvvarejo"); op > 0)
        QueryPV[u"pvopnfcod"].SetAsInteger(op);
    // 4. Without a client the rest waits for one.
    if (Cliente() > 0) {
        // Given only when there is a client, since a plan without one would be cleared again on
        // leaving its field.
        if (const int pp = confInteiro("conf_pp_pvvarejo"); pp > 0)
            QueryPV[u"pvplpgcod"].SetAsInteger(pp);
        if (const int tc = confInteiro("conf_tc_pvvarejo"); tc > 0)
            QueryPV[u"pvtccod"].SetAsInteger(tc);
    }
    Componentes.PreencherDescricoes(&DsPV);
    lerOperacaoPedido(QueryPV[u"pvopnfcod"].AsInteger());
    if (Cliente() > 0) {
        // A default client that is refused, for example a blocked one, must not stop the new
        // order. The client's fields are emptied and the reason is shown, and the user goes on
        // from there.
        try {
            carregarCliente(Cliente());
        } catch (const std::exception& e) {
            limparCliente();
            MostrarMensagem(QString::fromUtf8(e.what()), tmInformacao);
        }
    }
    carregarDadosRCA();
    // Copied after the client was loaded or cleared, so the summary shows the same description as
    // the header.
    descricao("EditResCliDes", Componentes.Controle<QLineEdit>(QStringLiteral("EditCliDes"))->text());
    AtualizarEstadoControles();
    if (Cliente() <= 0)
        DBEditCliCod->setFocus();
    else
        DBEditNomeCliente->setFocus();
}

// ---- alteration, deletion -----------------------------------------------------------------------------------------

bool TFormPVBalcao::verificarStatusAlteracao(const QString& Acao)
{
    // Asks the database and not the screen, because another workstation may have separated or
    // invoiced the order since it was shown. The action's name is put into the message, which lets
    // alteration and deletion share this check.
    const QString status = StatusPedido(CodigoPedido(), Empresa());
    // Only the right to alter mapped orders opens a separated one. An invoiced order is refused
    // with or without it.
    if (status == QLatin1String("MP") && !m_alterarMapeado) {
        MostrarMensagem(QStringLiteral("Pedido já foi Separado. Solicite ao supervisor a %1 do pedido.").arg(Acao),
                        tmAdvertencia);
        return false;
    }
    if (status == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Pedido já foi Faturado. Solicite ao supervisor a %1 do pedido.").arg(Acao),
                        tmAdvertencia);
        return false;
    }
    return true;
}

// Puts the order into alteration and returns false, with the reason already shown, when it may not
// be. The status is checked first and the order marked second, so a refused order is not left
// marked.
bool TFormPVBalcao::colocarEmAlteracao()
{
    const int pedido = CodigoPedido();
    if (pedido <= 0 || !verificarStatusAlteracao(QStringLiteral("alteração")))
        return false;
    // Read and set in one statement: of two workstations asking at once, one takes the mark.
    if (!m_marca.MarcarOuAvisar(pedido, QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo "
                                                       "usuário :")))
        return false;
    // Status and lines are captured before the edit starts. The save compares against them: the
    // status as it was, and the lines to log those removed in the meantime.
    m_statusLembrado = QueryPV[u"pvsta"].AsString().trimmed();
    capturarItensPedido();
    QueryPV.Edit();
    AtualizarEstadoControles();
    return true;
}

void TFormPVBalcao::tbExcluirClick()
{
    const int pedido = CodigoPedido();
    if (!m_permissoes.Excluir || pedido <= 0 || QueryPV.IsEditing())
        return;
    // Checked before the question, so the user is not asked about an order that cannot be deleted.
    if (!verificarStatusAlteracao(QStringLiteral("exclusão")))
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse pedido?"), tmConfirmacao) != mrYes)
        return;
    // Order and company are kept in variables so that the order can be opened again by its key
    // after the deletion.
    const int empresa = Empresa();
    try {
        MostrarExclusaoComMotivo(QStringLiteral("formpvbalcao"), &DsPV);
        RecalcularReservas(dbkuo(), empresa);
        QueryPV.Open(QVariantList{pedido, empresa});
        // Comes after the reopening, which runs the handlers that set the controls.
        tbExcluir->setEnabled(false);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// ---- saving ---------------------------------------------------------------------------------------------------------

void TFormPVBalcao::tbGravarClick()
{
    // The save has two levels of handling. The inner block returns the order to edit on any
    // failure and passes the exception on; the outer one turns it into a message and moves the
    // focus to where the user can correct it.
    if (!QueryPV.IsEditing())
        return;
    try {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este pedido?"), tmConfirmacao) != mrYes)
            return;
        // The edit that still has the focus has not been left yet, so its code is checked here
        // explicitly.
        Componentes.ValidarCodigoExistente(focusWidget());
        const QString status = statusEscolhido();
        const int pedido = CodigoPedido();
        const int empresa = Empresa();
        TResultadoGravacaoBalcao resultado;
        bool gravado = false;
        // The header is stored first, so the checks read the order as typed.
        QueryPV.Post();
        // Tests the state first, since a failure may come at a point where the query is still in
        // edit.
        auto voltarEdicao = [this] {
            if (!QueryPV.IsEditing())
                QueryPV.RetomarEdicao();
        };
        try {
            // The header's values are collected in a plain structure, so the validation works on
            // the order as posted and needs no access to the screen.
            TCabecalhoPVBalcao cab;
            cab.Pedido = pedido;
            cab.Empresa = empresa;
            cab.Status = status;
            cab.Representante = QueryPV[u"pvrcaparcod"].AsInteger();
            cab.Cliente = QueryPV[u"pvcliparcod"].AsInteger();
            cab.TipoCobranca = QueryPV[u"pvtccod"].AsInteger();
            cab.Plano = QueryPV[u"pvplpgcod"].AsInteger();
            cab.Operacao = QueryPV[u"pvopnfcod"].AsInteger();
            cab.NomeConsumidor = QueryPV[u"pvnomecliente"].AsString();
            cab.DocumentoConsumidor = QueryPV[u"pvecfcpf"].IsNull() ? QString() : QueryPV[u"pvecfcpf"].AsString();
            cab.Indice = QueryPV[u"pvindice"].AsFloat();
            // The lines are in the database, the header's totals follow them before the checks.
            TControleTransacao::Executar(this, [&] { QueryPV.ApplyUpdates(); });
            // Clears the cached changes once they have been sent. The header is now stored, so a
            // refusal further down leaves it stored while the order goes back to edit.
            QueryPV.CommitUpdates();
            ValidarGravacaoPVBalcao(cab);
            validarCabecalho();
            bool creditoSolicitado = false;
            // A budget needs neither the credit limit nor the flexible balance. The limit check
            // may also raise a request, and its answer is needed for the options below.
            if (status != QLatin1String("AP")) {
                creditoSolicitado = verificarLimiteCredito(status);
                validarSaldoFlexivelGravacao(status);
            }
            TOpcoesGravacaoBalcao opcoes;
            opcoes.StatusEscolhido = status;
            opcoes.StatusLembrado = m_statusLembrado;
            opcoes.Novo = m_pedidoNovo;
            opcoes.AlterarMapeado = m_alterarMapeado;
            // Either a request raised a moment ago or the user's special right lets the save skip
            // its own credit check.
            opcoes.CreditoAutorizado = creditoSolicitado || m_descontoEspecial;
            opcoes.ItensCapturados = m_itensCapturados;
            // Asked before the transaction, so that no row stays locked while the user answers.
            opcoes.BloquearSeparacao = status != QLatin1String("AP") && confSim("conf_usa_bloq_pv")
                                       && MostrarMensagem(QStringLiteral("Deseja gravar pedido de venda bloqueado para "
                                                                         "separação?"),
                                                          tmConfirmacao)
                                              == mrYes;
            TResultadoGravacaoBalcao r;
            // Gravar joins this transaction. Observations and the release of the alteration mark
            // are written by the callback, under the order's lock, and are undone with everything
            // else if a later step fails.
            TControleTransacao::Executar(this, [&] {
                r = TGravacaoPVBalcao(pedido, empresa, opcoes).Gravar([&] {
                    gravarObservacoes(/*SemAcentos*/ true);
                    m_marca.LiberarNaGravacao();
                });
            });
            // Only now is the release final, because the transaction has ended. On a failure this
            // is not reached and the form still holds the mark.
            m_marca.Confirmar();
            LiberarListaItensPedido(m_itensCapturados);
            // Cleared before the reopening below, whose handlers use it to decide on colours and
            // on what may be edited.
            m_pedidoNovo = false;
            PageControl1->setCurrentIndex(0);
            // Read again because the save changed the status and the attended quantities in the
            // database, not in this query.
            QueryPV.Open(QVariantList{pedido, empresa});
            resultado = r;
            gravado = true;
        } catch (...) {
            // Catches everything, restores the edit and rethrows unchanged, so the typed handlers
            // below still see the original exception.
            voltarEdicao();
            throw;
        }
        if (gravado)
            aposGravar(status, resultado);
    } catch (const ERecusaPVBalcao& e) {
        // The refusal names a column, and the edit bound to it gets the focus. The page is
        // switched first, because a control on a hidden page cannot take it.
        for (TDBEdit* w : findChildren<TDBEdit*>())
            if (!e.Campo.isEmpty() && w->DataField() == e.Campo) {
                PageControl1->setCurrentIndex(0);
                w->setFocus();
            }
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    } catch (const ERecusaItemPedido& e) {
        // An item refusal names a control instead of a column and leads to the items page.
        PageControl1->setCurrentIndex(1);
        if (auto* w = Componentes.Controle(e.Campo))
            w->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPVBalcao::aposGravar(const QString& Status, const TResultadoGravacaoBalcao& r)
{
    // The order is committed: what follows only tells and prints; a failure here is shown and changes nothing.
    try {
        // Runs after the commit, outside the save's transaction.
        RecalcularReservas(dbkuo(), Empresa());
        if (r.CortadoRestricao)
            MostrarMensagem(QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\n"
                                           "Verifique a guia Itens para mais informações."),
                            tmInformacao);
        if (r.CortadoEstoque)
            MostrarMensagem(QStringLiteral("Houve cortes em alguns produtos, verifique a guia de itens para mais "
                                           "informações."),
                            tmInformacao);
        if (!r.MensagemBloqueio.isEmpty()) {
            MostrarMensagem(r.MensagemBloqueio, tmInformacao);
            // Status is what the user chose. A budget with waiting requests gets the first message
            // only.
            if (Status != QLatin1String("AP"))
                MostrarMensagem(QStringLiteral("Pedido pendente de autorização de desconto!"), tmInformacao);
        }
        // Printed only for an order that was handed over, so a budget or a blocked order prints no
        // map.
        if (r.Mapear)
            imprimir("MAPA_SEP_PED");
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Returns true only when an authorisation request was raised. False means that no check was needed
// or that the value fits the limit, and a refusal is thrown. It runs before the save's transaction
// because it may ask the user a question.
bool TFormPVBalcao::verificarLimiteCredito(const QString& Status)
{
    // Skipped when the order holds no stock in this status, when the plan's average term is 0 or
    // when the user has the special right.
    if (!PedidoReservaEstoque(m_opnfsta, Status) || ObterPrazoMedioPlpg(Plano()) <= 0 || m_descontoEspecial)
        return false;
    // Payment types paid on the spot skip the check, by their kind.
    const QString tipo =
        AbrirConsultaValor(QStringLiteral("select trim(tctdoc) from tc where tccod = :0"), TipoCobranca()).toString();
    if (TiposCobrancaSemCredito().contains(tipo))
        return false;
    // Measured on the quantities ordered, since the lines have not been attended yet, at table
    // price less the header's discount.
    const double disponivel = ObterLimiteCreditoDisponivel(Cliente());
    const double subtotal = AbrirConsultaValor(QStringLiteral("select coalesce(sum(round(pvivltab * pviqtde,2)),0) from "
                                                              "pvi where pvipvempparcod = :0 and pvipvcod = :1"),
                                               QVariantList{Empresa(), CodigoPedido()})
                                .toDouble()
                            - QueryPV[u"pvvldesc"].AsFloat();
    // The order's own stored value, while its status holds stock, is part of what the limit already counts.
    const double proprio = AbrirConsultaValor(QStringLiteral("select case when pvsta in %1 then coalesce(pvvltotalate,0) "
                                                             "else 0 end from pv where pvcod = :0 and pvempparcod = :1")
                                                  .arg(SQLStatusReservaEstoque()),
                                              QVariantList{CodigoPedido(), Empresa()})
                               .toDouble();
    // With 500,00 available and 200,00 of its own already counted, the order may reach 700,00; at
    // 700,01 it is over. Both sides are compared in whole cents, so floating-point noise cannot
    // refuse an order exactly at the limit.
    if (std::llround(subtotal * 100) <= std::llround((disponivel + proprio) * 100))
        return false;
    // Prepared once, because the same refusal is used when requests are switched off and when the
    // user declines to make one.
    const QString recusa = QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não "
                                          "possui nenhum limite disponível.\r\nValor:  ")
                           + dinheiro(subtotal) + QStringLiteral("\r\nLimite: ") + dinheiro(disponivel + proprio)
                           + QStringLiteral("\r\n");
    if (!confSim("confusasolicitautorizdesc"))
        throw EGravacaoPedido(recusa.toStdString());
    if (MostrarMensagem(QStringLiteral("Valor do pedido ultrapassa o limite de crédito disponivel para esse cliente.\r\n"
                                       "Valor do pedido: ")
                            + dinheiro(subtotal) + QStringLiteral("\r\nValor limite de crédito: ")
                            + dinheiro(disponivel + proprio)
                            + QStringLiteral("\r\nDeseja requisitar autorização para esse pedido?"),
                        tmConfirmacao)
        != mrYes)
        throw EGravacaoPedido(recusa.toStdString());
    // A whole-order request replaces the order's earlier ones; the save then blocks the order while it waits.
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(CodigoPedido(), 0, 0, disponivel + proprio, subtotal);
    // The caller passes this on as authorised credit.
    return true;
}

// Collects the order's figures for the rule on the rep's flexible balance, which throws when it
// refuses. The first two conditions are those of the credit check, but neither the special right
// nor the payment type is looked at here.
void TFormPVBalcao::validarSaldoFlexivelGravacao(const QString& Status)
{
    if (!PedidoReservaEstoque(m_opnfsta, Status) || ObterPrazoMedioPlpg(Plano()) <= 0)
        return;
    // An empty or unreadable edit gives 0, which stands for no quantity discount and no promotion.
    const auto inteiro = [this](const char* nome) {
        return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->text().toInt();
    };
    TSaldoFlexivelGravacao s;
    s.Pedido = CodigoPedido();
    s.Empresa = Empresa();
    s.Cliente = Cliente();
    s.Representante = Representante();
    s.TipoCobranca = TipoCobranca();
    // The product is the one on the grid's current line, or 0 for an order without lines.
    s.Produto = QueryPVI.Active() && !QueryPVI.IsEmpty() ? QueryPVI[u"pviprocod"].AsInteger() : 0;
    s.DescontoQtde = inteiro("EditDescQtdeCod");
    s.Promocao = inteiro("EditPromocao");
    s.Desconto = DeCentavos(std::llround(QueryPV[u"pvvldesc"].AsFloat() * 100));
    ValidarSaldoFlexivelGravacao(s);
}

// Checks that the five header codes are filled, in the order in which they are entered, and stops
// at the first one missing. Both the save and the item entry rely on it; the latter through
// validarCabecalhoItem, which turns the exception into a message.
void TFormPVBalcao::validarCabecalho()
{
    // Shows the page before setting the focus and throws last, so the user is already at the field
    // when the message appears.
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        PageControl1->setCurrentIndex(0);
        campo->setFocus();
        throw EGravacaoPedido(mensagem.toStdString());
    };
    // The name in the message is taken from the label on the screen, so both say the same.
    if (Representante() <= 0)
        recusar(DBEditRcaCod, QStringLiteral("Informe o ")
                                  + findChild<QLabel*>(QStringLiteral("Label_DBEditRcaCod"))->text()
                                  + QStringLiteral("."));
    if (Cliente() <= 0)
        recusar(DBEditCliCod, QStringLiteral("Informe o Cliente."));
    if (QueryPV[u"pvopnfcod"].AsInteger() <= 0)
        recusar(DBEditOpnfCod, QStringLiteral("Informe a Operação da Nota Fiscal."));
    if (Plano() <= 0)
        recusar(DBEditPlpgCod, QStringLiteral("Informe o Plano de Pagamento."));
    if (TipoCobranca() <= 0)
        recusar(DBEditTcCod, QStringLiteral("Informe a Cobrança."));
    // These two checks need operation, company and client together, which is why they follow the
    // tests for empty fields. Their own exceptions pass through unchanged after the focus was
    // moved to the client.
    try {
        ValidarEnderecoNFeCliente(QueryPV[u"pvopnfcod"].AsInteger(), Empresa(), Cliente());
        ValidarUFClienteNFCe(QueryPV[u"pvopnfcod"].AsInteger(), Empresa(), Cliente());
    } catch (const std::exception&) {
        PageControl1->setCurrentIndex(0);
        DBEditCliCod->setFocus();
        throw;
    }
}

// ---- giving up, search, keys, closing -------------------------------------------------------------------------------

void TFormPVBalcao::desistirPedido(int pedido, int empresa)
{
    // Read before Cancel, which ends the edit and would lose the answer.
    const bool editando = QueryPV.State() == TDataSetState::dsEdit;
    // A new order is already in the database, so cancelling the query alone would leave it behind;
    // it has to be discarded there too.
    if (m_pedidoNovo && pedido > 0) {
        DescartarPedidoDigitacao(pedido, empresa);
        m_pedidoNovo = false;
    }
    QueryPV.Cancel();
    // Opened again so the screen shows the order as stored and not what was typed into it.
    if (editando && pedido > 0)
        QueryPV.Open(QVariantList{pedido, empresa});
    limparAreaItem();
    AtualizarEstadoControles();
}

std::unique_ptr<TFormPVBuscaBase> TFormPVBalcao::criarBuscaPedido()
{
    return std::make_unique<TFormPVBalcaoBusca>(QueryPV);
}

void TFormPVBalcao::aposBuscarPedido()
{
    carregarDadosRCA();
}

void TFormPVBalcao::imprimir(const char* Chave)
{
    // Both printouts go through here and differ only by the report's key. The order's code is
    // handed over as a named parameter, for example P_PVCOD=123.
    const int pedido = CodigoPedido();
    if (pedido < 1) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido"), tmInformacao);
        return;
    }
    MostrarGerenciadorImpressao(QString::fromLatin1(Chave), QStringLiteral("P_PVCOD=") + QString::number(pedido));
}

void TFormPVBalcao::tbImprPedidoClick()
{
    imprimir("PEDIDO_BALCAO");
}

void TFormPVBalcao::tbImprMapearClick()
{
    imprimir("MAPA_SEP_PED");
}

void TFormPVBalcao::tbCaixaBalcaoClick()
{
    // Opened by its registered name: the cash desk lives in another library.
    try {
        AbrirTela(QStringLiteral("TFormCaixaBalcao"));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPVBalcao::bbDetalhesBloqClick()
{
    mostrarSituacaoAutorizacao();
}

// Handles the screen's own keys and leaves the rest to the base. A handled key is set to 0 and the
// method returns, so the base does not act on it a second time.
void TFormPVBalcao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    switch (Key) {
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9: {
        // The pages open by their keys even when their tabs are hidden.
        const int pagina = Key - Qt::Key_F5;
        Key = 0;
        PageControl1->setCurrentIndex(pagina);
        // Selecting a hidden page may not take effect, so the index is read back. If it did not
        // change, the tab is made visible and selected again.
        if (PageControl1->currentIndex() != pagina) {
            PageControl1->setTabVisible(pagina, true);
            PageControl1->setCurrentIndex(pagina);
        }
        // On the items page the user can start typing a product at once.
        if (pagina == 1)
            Componentes.Controle(QStringLiteral("EditProCod"))->setFocus();
        return;
    }
    case Qt::Key_F11: {
        Key = 0;
        // The product in the entry has priority; with none there, the grid's current line is used.
        int produto = Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->text().toInt();
        if (produto <= 0 && QueryPVI.Active() && !QueryPVI.IsEmpty())
            produto = QueryPVI[u"pviprocod"].AsInteger();
        if (produto <= 0) {
            MostrarMensagem(QStringLiteral("Selecione um produto na busca de produto ou no grid de Itens do Pedido"),
                            tmAdvertencia);
            return;
        }
        TFormPVImgPro imagem;
        imagem.MostrarImagem(produto);
        return;
    }
    case Qt::Key_Down:
        // Opens the search only from the product code. Elsewhere the key goes on to the base.
        if (focusWidget() == Componentes.Controle(QStringLiteral("EditProCod"))) {
            Key = 0;
            bbsetaClick();
            return;
        }
        break;
    default:
        break;
    }
    TFormPedidoBase::FormKeyDown(Key, Shift);
}

// Loads a page's data when the page is opened, so rep, statement and invoice history are not
// queried for orders where nobody looks at them. The data is read again at each visit.
void TFormPVBalcao::PageControl1Change(int Pagina)
{
    try {
        if (Pagina == 2)
            carregarDadosRCA();
        else if (Pagina == 3)
            abrirExtrato();
        else if (Pagina == 4)
            abrirHistorico();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVBalcao::abrirExtrato()
{
    const int cliente = Cliente();
    QueryExt.Open(cliente);
    Componentes.Controle<QLineEdit>(QStringLiteral("EditExtCli"))->setText(Lookups::Parceiro.Descricao(cliente));
    // Sums the client's open titles already due. One that falls due today is included.
    Componentes.Controle<QLineEdit>(QStringLiteral("EditExtVencido"))
        ->setText(dinheiro(AbrirConsultaValor(QStringLiteral("select coalesce(sum(docv),0) from doc where docdevparcod = "
                                                             ":0 and docsta in ('LA','DD','DR','RE','EP','PT') and "
                                                             "docdvenc <= current_date"),
                                              cliente)
                               .toDouble()));
}

void TFormPVBalcao::abrirHistorico()
{
    // Opening the invoices scrolls to the first one, and the AfterScroll handler set in the
    // constructor opens its items.
    QueryNF.Open(Cliente());
}

// ---- controls by state ----------------------------------------------------------------------------------------------

void TFormPVBalcao::AtualizarEstadoControles()
{
    // Computes the facts once and then sets each control from them, with no memory of the previous
    // state. It can therefore be called repeatedly and from any handler.
    const bool editando = QueryPV.IsEditing();
    const bool inserindo = QueryPV.State() == TDataSetState::dsInsert;
    const bool temPedido = CodigoPedido() > 0;
    // An empty text when no order is shown, so the comparisons below hold without further tests.
    const QString status = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvsta"].AsString().trimmed() : QString();
    const bool temItens = QueryPVI.Active() && !QueryPVI.IsEmpty();
    tbNovo->setEnabled(!editando && m_permissoes.Inserir);
    tbAlterar->setEnabled(!editando && temPedido && m_permissoes.Alterar);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && temPedido && m_permissoes.Excluir && status != QLatin1String("EX"));
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    AtualizarStatusTela(&DsPV, this);
    // The order is editable when new (stored at once, so in edit) or altered with conf_altera_pp.
    const bool editavel = editando && (m_pedidoNovo || confSim("conf_altera_pp"));
    // A single line with a promotion is enough to lock the header block, even on an order that may
    // otherwise be altered.
    const bool promocao =
        temPedido && ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvempparcod = :0 and pvipvcod = :1 and "
                                                   "pvipromcod > 0"),
                                    QVariantList{Empresa(), CodigoPedido()});
    Componentes.Habilitar(QStringLiteral("cabecalho"), editavel && !promocao);
    // The company can be changed only while the order has no lines, because the lines are stored
    // under it.
    DBEditEmpCod->setReadOnly(!(editando && !temItens));
    // A partner whose document is '*' is a generic client. It may be replaced by the real one even
    // when the rest of the header is not editable.
    const bool clienteGenerico =
        Cliente() > 0 && ExisteRegistro(QStringLiteral("select 1 from par where parcod = :0 and trim(parcnpjcpf) = '*'"),
                                        Cliente());
    DBEditCliCod->setReadOnly(!(editavel || (editando && clienteGenerico)));
    // A rep filled in by AplicarPadroesBalcao stays fixed for the whole order.
    DBEditRcaCod->setReadOnly(!(editavel && !m_rcaAutomatico));
    tbAutorizacao->setEnabled(editando && !inserindo);
    // Looked up by name and tested, as the button need not be on the form. The register opens only
    // for support or for a user with the privilege.
    if (auto* b = findChild<QWidget*>(QStringLiteral("bbCadCli")))
        b->setEnabled(editando
                      && (Sessao().Suporte()
                          || ExisteRegistro(QStringLiteral("select 1 from priv where lower(privmenuform) = 'formcli' "
                                                           "and privusulogin = :0"),
                                            Sessao().Login)));
    bbDetalhesBloq->setEnabled(temPedido);
    for (QPlainTextEdit* m : {MemoObsNF, MemoObsPed, MemoObsMapa, MemoObsCx})
        m->setReadOnly(!editando);
    // Entry and discount fields follow the edit alone, unlike the header, so lines can be changed
    // on an order whose header is locked.
    Componentes.Habilitar(QStringLiteral("item"), editando);
    Componentes.Habilitar(QStringLiteral("desconto"), editando);
    const bool bloqueado = QueryPV.Active() && !QueryPV.IsEmpty() && QueryPV[u"pvbloq"].AsString() == QLatin1String("S");
    // The map is for an order that can go to separation, so it is off for a budget, a deleted
    // order and one blocked by discount requests.
    tbImprMapear->setEnabled(!editando && temPedido && !bloqueado && status != QLatin1String("AP")
                             && status != QLatin1String("EX"));
    tbImprPedido->setEnabled(!editando && temPedido && status != QLatin1String("EX"));
    tbCaixaBalcao->setEnabled(!editando && status != QLatin1String("EX"));
    // The privilege decides whether the button is there at all, and the order's state whether it
    // can be pressed.
    tbCaixaBalcao->setVisible(Sessao().Suporte()
                              || ExisteRegistro(QStringLiteral("select 1 from priv where lower(privmenuform) = "
                                                               "'formcaixabalcao' and privusulogin = :0"),
                                                Sessao().Login));
    RGSituacao->setEnabled(editando);
}

// ---- header choices -----------------------------------------------------------------------------------------------

void TFormPVBalcao::bbCadCliClick()
{
    // An open client register is brought forward instead of opening a second one. On a new order
    // the client is emptied, so that the code registered there can be entered.
    if (QWidget* aberta = TelaAberta(QStringLiteral("TFormCli"))) {
        TrazerTelaFrente(aberta);
        if (QueryPV.IsEditing() && m_pedidoNovo) {
            QueryPV[u"pvcliparcod"].Clear();
            Componentes.PreencherDescricoes(&DsPV);
        }
        return;
    }
    // Set before the register is opened, naming this screen as the one it is called from.
    DefinirMenuAtual(QStringLiteral("formpvbalcao"));
    try {
        AbrirTela(QStringLiteral("TFormCli"));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// A new rep brings a different balance, so his data is read again. An empty field is ignored here
// and refused later by validarCabecalho.
void TFormPVBalcao::DBEditRcaCodExit()
{
    if (QueryPV.IsEditing() && Representante() > 0)
        carregarDadosRCA();
}

void TFormPVBalcao::DBEditCliCodExit()
{
    if (!QueryPV.IsEditing())
        return;
    // Writes the typed text into the field first; Cliente() below reads the field and would
    // otherwise still give the old client.
    DBEditCliCod->GravarCampo();
    const int cliente = Cliente();
    if (cliente <= 0)
        return;
    try {
        // The rep has to be known before a client is accepted.
        if (Representante() <= 0) {
            QueryPV[u"pvcliparcod"].Clear();
            DBEditRcaCod->setFocus();
            throw EGravacaoPedido("Informe o R.C.A..");
        }
        carregarCliente(cliente);
    } catch (const std::exception& e) {
        // Whatever refused the client, the plan, payment type and price data that depend on it are
        // cleared with it, so no half-loaded client remains.
        limparCliente();
        const QString texto = QString::fromUtf8(e.what());
        // An empty text comes from the refused client group and shows no second message here.
        if (!texto.isEmpty())
            MostrarMensagem(texto, tmAdvertencia);
    }
}

// Takes a client into the order, in numbered steps that may each refuse it by throwing. The header
// fields are changed along the way, so callers must catch the exception and call limparCliente, as
// both of them do.
void TFormPVBalcao::carregarCliente(int Cliente)
{
    const int empresa = Empresa();
    // By position: the client's plan, its usual operation and the kind of its first payment type.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select coalesce(cli_plano_pagamento,0), coalesce(cliopnfcod,0), (select "
                                          "trim(tctdoc) from clitc join tc on tccod = clitctccod where clitccliparcod = "
                                          "cliparcod and clitcseq = 1) from cli where cliparcod = :0"),
                           Cliente)
            .toList();
    // 2. The client's plan.
    if (c.value(0).toInt() > 0)
        QueryPV[u"pvplpgcod"].SetAsInteger(c.value(0).toInt());
    // 3. A blocked client. 4. Blocked automatically by its titles (budgets and payments on the spot excepted): told,
    // its analysis shown and its payment type cleared, the client kept.
    const TRecusaCliente recusa =
        recusaCliente(Cliente, QueryPV[u"pvsta"].AsString().trimmed() != QLatin1String("AP"), false);
    // Two kinds of refusal. A block set on the client itself throws; one that comes from its
    // titles only warns and lets the order go on.
    if (!recusa.Motivo.isEmpty() && !recusa.PorTitulos) {
        DBEditCliCod->setFocus();
        throw EGravacaoPedido(recusa.Motivo.toStdString());
    }
    if (recusa.PorTitulos) {
        MostrarMensagem(recusa.Motivo, tmAdvertencia);
        mostrarAnaliseCliente(Cliente);
        QueryPV[u"pvtccod"].Clear();
    }
    // 5. The client's group.
    if (confSim("confbloqgrupocliente") && !aceitarGrupoCliente(Cliente)) {
        DBEditCliCod->setFocus();
        // Thrown without text, which DBEditCliCodExit recognises and shows nothing for.
        throw EGravacaoPedido("");
    }
    // 6. The client's first payment type valid for its plan, unless it pays by bank slip.
    if (c.value(2).toString() != QLatin1String("BO")) {
        const int tc =
            AbrirConsultaValor(QStringLiteral("select tccod,tcdes from cli join plpg on cli_plano_pagamento = plpgcod "
                                              "join clitc on clitccliparcod = cliparcod join tc on clitctccod=tccod and "
                                              "plpgpzmedio between tcpzmediomin and tcpzmediomax where cliparcod = :0 "
                                              "order by clitcseq limit 1"),
                               Cliente)
                .toInt();
        if (tc <= 0) {
            // The status bar receives the detailed reason, while the exception carries the short
            // message.
            StatusBar1->showMessage(MotivoClienteSemCobranca(
                Cliente, AbrirConsultaValor(QStringLiteral("select coalesce(cli_plano_pagamento, 0) from cli where "
                                                           "cliparcod = :0"),
                                            Cliente)
                             .toInt()));
            throw EGravacaoPedido("Esse cliente não possui Cobrança configurada");
        }
        StatusBar1->clearMessage();
        QueryPV[u"pvtccod"].SetAsInteger(tc);
    }
    // 7. The price book, of the client's delivery state.
    try {
        m_livro = LivroPrecoClientePedido(Cliente, empresa);
    } catch (const ERecusaLivroPreco& e) {
        // The detail goes to the status bar and the exception passes on, since without a price
        // book no item can be priced.
        StatusBar1->showMessage(e.Detalhe);
        throw;
    }
    const QVariantList l = AbrirConsultaValor(QStringLiteral("select coalesce(cliloccod,0), coalesce(locpraccod,0) from "
                                                             "cli left join loc on loccod = cliloccod where cliparcod = :0"),
                                              Cliente)
                               .toList();
    // Price book, locality and praça are kept in members because the item entry needs them for
    // each product when it reads the quantity discounts.
    m_localidade = l.value(0).toInt();
    m_praca = l.value(1).toInt();
    // 9. The client's operation.
    // Only when the operation lookup would offer it to this client (to a CPF only one sold to a CPF); refused, it
    // leaves the order's operation when that one is offered, else an empty field for the user to choose.
    if (const int operacao = c.value(1).toInt(); operacao > 0) {
        // The same values feed the lookup on the screen, so an operation set here is one the user
        // could have chosen himself.
        if (Lookups::OperacaoSaidaCliente.Existe(operacao, valoresOperacao()))
            QueryPV[u"pvopnfcod"].SetAsInteger(operacao);
        else if (!Lookups::OperacaoSaidaCliente.Existe(QueryPV[u"pvopnfcod"].AsInteger(), valoresOperacao()))
            QueryPV[u"pvopnfcod"].Clear();
    }
    Componentes.PreencherDescricoes(&DsPV);
    lerOperacaoPedido(QueryPV[u"pvopnfcod"].AsInteger());
    // Called after the members above were set, as it shows the price book and the limits of the
    // new client.
    mostrarDescricoes();
    // The statement and the invoice history stay hidden for the company's counter client.
    const bool outro = Cliente != confInteiro("conf_cli_pvvarejo");
    PageControl1->setTabVisible(3, outro);
    PageControl1->setTabVisible(4, outro);
}

// Parameters of the operation lookup, in the order it expects. The status filter depends on
// whether the order already has lines, so the list offered may change once the first item is in.
QVariantList TFormPVBalcao::valoresOperacao() const
{
    const bool temItens = QueryPVI.Active() && !QueryPVI.IsEmpty();
    return QVariantList{Empresa(), Cliente(), ObterFiltroStatusOperacao(m_opnfsta, temItens),
                        QStringLiteral(" ('DF','TF','CT','SE','ST') ")};
}

void TFormPVBalcao::limparCliente()
{
    for (const char* coluna : {"pvcliparcod", "pvplpgcod", "pvtccod"})
        QueryPV[coluna].Clear();
    // Cleared along with the fields; otherwise the next item would be priced with the book of the
    // client just removed.
    m_livro = m_localidade = m_praca = 0;
    Componentes.PreencherDescricoes(&DsPV);
    for (const char* nome : {"EditCliFan", "EditCliCNPJ", "EditLimite", "EditLimiteDisp", "EditLivro", "EditResCliDes",
                             "EditResFan", "EditPzMedio"})
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))->clear();
    DBEditCliCod->setFocus();
}

void TFormPVBalcao::DBEditPlpgCodExit()
{
    if (!QueryPV.IsEditing() || Plano() <= 0)
        return;
    if (Cliente() <= 0) {
        QueryPV[u"pvplpgcod"].Clear();
        MostrarMensagem(QStringLiteral("Informe o Cliente"), tmAdvertencia);
        return;
    }
    // The payment type was chosen for the previous plan, so a new plan empties it and the user
    // chooses again.
    QueryPV[u"pvtccod"].Clear();
    Componentes.PreencherDescricoes(&DsPV);
    mostrarDescricoes();
}

void TFormPVBalcao::DBEditTcCodExit()
{
    if (!QueryPV.IsEditing() || TipoCobranca() <= 0)
        return;
    const int tc = TipoCobranca();
    try {
        // Client and plan must come first, and the message names the first one missing.
        if (Cliente() <= 0 || Plano() <= 0)
            throw EGravacaoPedido(Cliente() <= 0 ? "Informe o Cliente" : "Informe o Plano de Pagamento");
        const QVariantList b =
            AbrirConsultaValor(QStringLiteral("select coalesce((select trim(tctdoc) from tc where tccod = :0),''), "
                                              "coalesce((select clidespbol from cli where cliparcod = :1),0)"),
                               QVariantList{tc, Cliente()})
                .toList();
        // The client's minimum per slip times the plan's instalments: 50,00 with 3 instalments
        // gives 150,00. It is only announced for bank slips and does not refuse the order.
        const double minimo = b.value(1).toDouble() * ObterNumeroParcelasPlpg(Plano());
        if (b.value(0).toString() == QLatin1String("BO") && minimo > 0)
            MostrarMensagem(QStringLiteral("Valor mínimo para boleto: ") + FormatFloat(QStringLiteral("#,#00.00"), minimo),
                            tmInformacao);
        // Without a commission for the rep's category and this payment type the choice is refused,
        // and the handler below empties the field and returns the focus to it.
        if (!ValidarComissaoTipoCobranca(Representante(), tc))
            throw EGravacaoPedido("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão "
                                  "para a categoria deste R.C.A. e deste tipo de cobrança!");
    } catch (const std::exception& e) {
        QueryPV[u"pvtccod"].Clear();
        Componentes.PreencherDescricoes(&DsPV);
        DBEditTcCod->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPVBalcao::DBEditOpnfCodExit()
{
    if (!QueryPV.IsEditing())
        return;
    // The typed code must be in the field before it is read in the next line.
    DBEditOpnfCod->GravarCampo();
    if (QueryPV[u"pvopnfcod"].AsInteger() <= 0)
        return;
    if (Cliente() <= 0) {
        QueryPV[u"pvopnfcod"].Clear();
        Componentes.PreencherDescricoes(&DsPV);
        DBEditCliCod->setFocus();
        MostrarMensagem(QStringLiteral("Informe o cliente."), tmAdvertencia);
        return;
    }
    lerOperacaoPedido(QueryPV[u"pvopnfcod"].AsInteger());
    // The index only for management operations.
    const bool gerencial = m_opnfsta == QLatin1String("G");
    // Field and label are shown or hidden together.
    Componentes.Controle(QStringLiteral("DBEditIndice"))->setVisible(gerencial);
    if (auto* l = findChild<QWidget*>(QStringLiteral("Label_DBEditIndice")))
        l->setVisible(gerencial);
    // A hidden index must not keep the value typed under an earlier operation, so it is set to 0.
    if (!gerencial)
        QueryPV[u"pvindice"].SetAsFloat(0);
}

// ---- item entry -----------------------------------------------------------------------------------------------------

bool TFormPVBalcao::validarCabecalhoItem()
{
    // The header must be complete before a product is looked up, because client, plan and payment
    // type go into its price. On a refusal the code is cleared, so leaving the edit again does not
    // repeat the message.
    try {
        validarCabecalho();
        return true;
    } catch (const std::exception& e) {
        editItem("EditProCod")->clear();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

void TFormPVBalcao::bbProClick()
{
    if (!QueryPV.IsEditing() || !validarCabecalhoItem())
        return;
    AbrirBuscaProduto(QStringLiteral("procod"), QString());
}

void TFormPVBalcao::EditProCodExit()
{
    QLineEdit* codigo = editItem("EditProCod");
    const QString texto = codigo->text().trimmed();
    // The property holds the code last loaded. Leaving the edit without having changed it does not
    // look the product up again, which would overwrite a price already typed.
    if (!QueryPV.IsEditing() || texto.isEmpty() || texto == codigo->property("textoCarregado").toString())
        return;
    if (!validarCabecalhoItem())
        return;
    // A newly typed code starts a new entry, so a line taken up for alteration before is
    // forgotten.
    m_seqAlterando = 0;
    for (const char* nome : {"EditProDes", "EditEmbDes", "EditUn", "EditMaster", "EditUVECod"})
        editItem(nome)->clear();
    // "Pro." takes digits only.
    if (m_modoBusca == QLatin1String("Pro.") && !texto.toInt()) {
        codigo->clear();
        return;
    }
    const TProdutoItem p = LocalizarProdutoItem(m_modoBusca, texto, Empresa(), Representante());
    // An unknown code opens the search without a filter, so the user can choose from the whole
    // list.
    if (p.Produto <= 0) {
        codigo->clear();
        AbrirBuscaProduto(QStringLiteral("procod"), QString());
        return;
    }
    // A product with several packagings cannot be entered by its code alone. The search opens on
    // the typed text, and the user picks the packaging there.
    if (p.Embalagens != 1) {
        AbrirBuscaProduto(ColunaBuscaProduto(m_modoBusca), texto);
        return;
    }
    codigo->setText(QString::number(p.Produto));
    editItem("EditProDes")->setText(p.Descricao);
    editItem("EditUVECod")->setText(QString::number(p.Embalagem));
    editItem("EditEmbDes")->setText(p.EmbalagemDes);
    editItem("EditUn")->setText(p.Unidade);
    editItem("EditMaster")->setText(QString::number(p.Master));
    // Set from the resolved product code, which may differ from the text typed, for example from a
    // reference.
    codigo->setProperty("textoCarregado", codigo->text());
    // The price is loaded first, since the check for an existing line looks at the product left in
    // the entry and a tax refusal empties it.
    CarregarPrecoProduto();
    VerificarItemExistente();
}

bool TFormPVBalcao::AbrirBuscaProduto(const QString& Campo, const QString& Valor)
{
    // The search prices its list for this client, rep, plan and payment type.
    TContextoBuscaPro contexto;
    contexto.Cliente = Cliente();
    contexto.Representante = Representante();
    contexto.Plano = Plano();
    contexto.TipoCobranca = TipoCobranca();
    // With nothing to search for the column is left empty too, so the search starts unfiltered.
    auto busca = std::make_unique<TFormPVBalcaoBuscaPro>(*this, contexto, Valor, Valor.isEmpty() ? QString() : Campo);
    busca->ShowModal();
    // The products were put into the order from inside the search.
    return preencherProdutoEscolhido(busca->Escolhido, Valor);
}

// Takes the product selected in the search into the item entry, as if it had been typed, and lets
// the user finish it in the item dialog. It is called while the search is still open, so several
// products can be added in one visit.
void TFormPVBalcao::InserirProdutoBusca(TQuery& Lista)
{
    for (const auto& [edit, campo] : {std::pair{"EditProCod", u"procod"}, std::pair{"EditProDes", u"prodes"},
                                      std::pair{"EditUVECod", u"uvecod"}, std::pair{"EditEmbDes", u"uvedes"},
                                      std::pair{"EditUn", u"uveun"}, std::pair{"EditMaster", u"proembmaster"}})
        editItem(edit)->setText(Lista[campo].AsString());
    // The code as chosen: leaving the edit does not look it up again.
    editItem("EditProCod")->setProperty("textoCarregado", editItem("EditProCod")->text());
    CarregarPrecoProduto();
    VerificarItemExistente();
    // A product still in the entry and not a line taken again: the item dialog on it.
    if (m_seqAlterando <= 0 && !editItem("EditProCod")->text().trimmed().isEmpty()) {
        auto dialogo = std::make_unique<TFormPVBalcaoBuscaProInsert>(*this);
        dialogo->ShowModal();
    }
}

// Reads the price of the product in the entry and fills the fields that depend on it, up to the
// final value. It expects product and packaging codes to be in their edits already.
void TFormPVBalcao::CarregarPrecoProduto()
{
    const int produto = editItem("EditProCod")->text().toInt();
    const int embalagem = editItem("EditUVECod")->text().toInt();
    // Reset first, because the flag belongs to the quantity discount of the previous product.
    m_descontoQtdeAplicado = false;
    m_preco = LerPrecoItem(Empresa(), Cliente(), Representante(), Plano(), TipoCobranca(), produto, embalagem);
    const auto texto = [this](const char* nome, const QString& valor) { editItem(nome)->setText(valor); };
    texto("EditEstoqueGerencial", FormatFloat(QStringLiteral("#0.###"), m_preco.EstoqueGerencial));
    texto("EditEstoqueContabil", FormatFloat(QStringLiteral("#0.###"), m_preco.EstoqueContabil));
    texto("EditEstoqueReservado",
          FormatFloat(QStringLiteral("#0.000"),
                      QuantidadeAtendidaProduto(Empresa(), CodigoPedido(), produto)));
    // The table price and the sale price start out equal, which is why the applied discount starts
    // at 0,00.
    const qint64 venda = centavos(m_preco.VlVenda);
    texto("EditVlProduto", textoCentavos(venda));
    texto("EditVlVenda", textoCentavos(venda));
    texto("EditPromocao", m_preco.Promocao > 0 ? QString::number(m_preco.Promocao) : QString());
    texto("EditPercDesc", FormatFloat(QStringLiteral("#0.00"), m_preco.PercDesc));
    texto("EditPercAum", FormatFloat(QStringLiteral("#0.00"), m_preco.PercAum));
    texto("EditPercDescAplicado", QStringLiteral("0,00"));
    // A quantity already typed is kept; only an empty one becomes 1.
    if (editItem("EditQtde")->text().trimmed().isEmpty())
        texto("EditQtde", QStringLiteral("1"));
    // The tax data the line needs.
    if (const QString recusa = RecusaTributacaoItem(Empresa(), QueryPV[u"pvopnfcod"].AsInteger(), Cliente(),
                                                    m_preco.Livro, produto);
        !recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        // Emptying the code is the sign to the callers that the product was refused: their next
        // steps do nothing without one.
        editItem("EditProCod")->clear();
        return;
    }
    editItem("EditPercDescAplicado")->setFocus();
    // The bands depend on product, packaging, company, place, plan and price book, so they are
    // read anew for each product. The button is enabled only when there is at least one.
    m_faixas = LerFaixasDescontoQuantidade({produto, embalagem, Empresa(), m_localidade, Plano(), m_praca, m_livro,
                                            ObterPrazoMedioPlpg(Plano())});
    if (auto* b = findChild<QWidget*>(QStringLiteral("bbDescQtde")))
        b->setEnabled(!m_faixas.isEmpty());
    // A band may change the sale price, so it is applied before the final value is calculated.
    AplicarDescontoQuantidade();
    CalcularValorFinal();
}

void TFormPVBalcao::AplicarDescontoQuantidade()
{
    // The counter prices every band by its rate.
    aplicarFaixaQuantidade({.Texto = textoCentavos, .SemDesconto = "0,0000", .ValorFixo = false});
}

// Shows the line's total and unit value from what the edits hold at the moment. It only displays:
// the values stored are those that ValidarItemPedido returns.
void TFormPVBalcao::CalcularValorFinal()
{
    const int produto = editItem("EditProCod")->text().toInt();
    TPoliticaPVI politica;
    try {
        // A decimal comma is turned into a point for the conversion, so "2,5" is read as 2.5.
        const QString quantidade =
            editItem("EditQtde")->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        const QString venda = DeCentavos(ParaCentavos(editItem("EditVlVenda")->text()));
        bool ok = false;
        politica.Quantidade = quantidade.toDouble(&ok);
        politica.ValorVenda = venda.toDouble();
        politica.ValorTabela = DeCentavos(ParaCentavos(editItem("EditVlProduto")->text())).toDouble();
        // The tax substitution value is asked for only with a product and a readable quantity.
        if (produto > 0 && ok)
            politica.ValorST = ValorSTItem(Empresa(), m_livro, produto, quantidade, venda).toDouble();
    } catch (const std::exception&) {
        // a value half typed shows no final value yet
    }
    politica.DivisorUnidade = m_preco.DivisorUnidade;
    editItem("EditPviVlFinal")
        ->setText(FormatFloat(QStringLiteral("#,##0.00"), politica.CalcularValorTotal()));
    editItem("EditVlUnit")->setText(FormatFloat(QStringLiteral("#0.00"), politica.CalcularValorUnitario()));
}

// A typed price sets the discount rate, and EditPercDescAplicadoExit does the reverse. Both start
// from the table price, so the two fields agree whichever one was typed.
void TFormPVBalcao::EditVlVendaExit()
{
    const qint64 produto = centavos(editItem("EditVlProduto")->text());
    // Without a product or a table price there is no base for a rate, and this also keeps the
    // division below from having a zero divisor.
    if (editItem("EditProCod")->text().toInt() <= 0 || produto <= 0)
        return;
    if (editItem("EditVlVenda")->text().trimmed().isEmpty())
        editItem("EditVlVenda")->setText(QStringLiteral("0"));
    const qint64 venda = centavos(editItem("EditVlVenda")->text());
    // In hundredths of a percent: from 20,00 to 18,00 it is 200 * 10000 / 2000 = 1000, shown as
    // 10,00. A price above the table gives a negative rate.
    editItem("EditPercDescAplicado")->setText(textoCentavos(MultiplicarDividir(produto - venda, 10000, produto)));
    CalcularValorFinal();
}

void TFormPVBalcao::EditPercDescAplicadoExit()
{
    const qint64 produto = centavos(editItem("EditVlProduto")->text());
    if (editItem("EditProCod")->text().toInt() <= 0 || produto <= 0)
        return;
    if (editItem("EditPercDescAplicado")->text().trimmed().isEmpty())
        editItem("EditPercDescAplicado")->setText(QStringLiteral("0"));
    const qint64 taxa = centavos(editItem("EditPercDescAplicado")->text());
    // The reverse calculation: 20,00 at 10,00% is 2000 * (10000 - 1000) / 10000 = 1800 cents.
    // Working in integers keeps the price at whole cents.
    editItem("EditVlVenda")->setText(textoCentavos(MultiplicarDividir(produto, 10000 - taxa, 10000)));
    CalcularValorFinal();
}

void TFormPVBalcao::EditQtdeChange()
{
    // A text that ends in a comma, such as "2,", is still being typed, so the quantity bands wait
    // for the next digit.
    if (!editItem("EditQtde")->text().endsWith(QLatin1Char(',')))
        AplicarDescontoQuantidade();
    CalcularValorFinal();
}

void TFormPVBalcao::bbOrigemPrecoClick()
{
    if (validarOrigemPreco(Representante(), Cliente(), Plano()))
        MostrarMensagem(m_preco.Mensagem, tmInformacao);
}

// Offers the choice when the product is already in the order. With no such line, or with the line
// taken up for alteration, the entry stays as it is; deleting the line or any other answer ends
// with the entry cleared.
void TFormPVBalcao::VerificarItemExistente()
{
    const int produto = editItem("EditProCod")->text().toInt();
    if (!QueryPV.IsEditing() || produto <= 0)
        return;
    const TLinhaOferecida linha = oferecerLinhaExistente(produto, 0, /*EmCentavos*/ true);
    if (linha.Escolha.isEmpty() || linha.Escolha == QLatin1String("mrAlterar"))
        return;
    if (linha.Escolha == QLatin1String("mrExcluir")) {
        try {
            // The line is removed first, then the totals are read from those that remain, and only
            // then is the header stored.
            excluirLinha(produto, linha.Sequencia);
            seguirLinhas();
            PersistirPedido();
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
        editItem("EditProCod")->setFocus();
    }
    // Also reached after a failed deletion, so the entry does not keep a product the user has
    // already dealt with.
    limparAreaItem();
}

// Validates the item in the entry, writes its line and brings the header up to date. The edits are
// passed as text where ValidarItemPedido has to judge what was typed, and its result supplies the
// quantity and prices that are stored.
void TFormPVBalcao::InserirItem()
{
    if (!QueryPV.IsEditing())
        return;
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    try {
        ValidarUFClienteNFCe(QueryPV[u"pvopnfcod"].AsInteger(), empresa, Cliente());
        TItemDigitado item;
        item.Pedido = pedido;
        item.Empresa = empresa;
        item.Cliente = Cliente();
        item.Representante = Representante();
        item.Plano = Plano();
        item.StatusOperacao = m_opnfsta;
        item.StatusEscolhido = statusEscolhido();
        item.StatusPedido = QueryPV[u"pvsta"].AsString().trimmed();
        item.Produto = editItem("EditProCod")->text().toInt();
        item.Embalagem = editItem("EditUVECod")->text().toInt();
        item.VlProduto = editItem("EditVlProduto")->text();
        item.VlVenda = editItem("EditVlVenda")->text();
        item.Quantidade = editItem("EditQtde")->text();
        item.DescontoQtde = editItem("EditDescQtdeCod")->text().toInt();
        item.Promocao = editItem("EditPromocao")->text().toInt();
        // The price data read when the product was loaded goes along, so the validation judges
        // against the same prices the user saw.
        item.Preco = m_preco;
        item.Faixas = m_faixas;
        item.DescontoCabecalho = DeCentavos(std::llround(QueryPV[u"pvvldesc"].AsFloat() * 100));
        // A rep who does not work with debit and credit has no balance to spend, and the flag
        // beside it tells that from a real balance of 0.
        item.SaldoFlexivel = m_rcaUsaDebCred ? m_saldoFlexivel : 0;
        item.RepresentanteDebCred = m_rcaUsaDebCred;
        item.DireitoDescontoEspecial = m_descontoEspecial;
        item.Regras.UsaCortes = confSim("conf_usa_cortes");
        item.Regras.TravaLoja1 = confSim("conftravaprodutosemestoque");
        item.Regras.TravaLoja2 = confSim("conftravaprodutosemestoquecont");
        item.Regras.SolicitaAutorizacao = confSim("confusasolicitautorizdesc");
        // Greater than 0 when an existing line was taken up for alteration.
        item.Sequencia = m_seqAlterando;
        // The line already in the order for this product and packaging is the one written again.
        if (item.Sequencia <= 0)
            item.Sequencia = AbrirConsultaValor(QStringLiteral("select coalesce(min(pviseq),0) from pvi where "
                                                               "pvipvempparcod = :0 and pvipvcod = :1 and pviprocod = "
                                                               ":2 and pviuvecod = :3"),
                                                QVariantList{empresa, pedido, item.Produto, item.Embalagem})
                                 .toInt();
        // The validation decides and this form only provides the dialogs: one function asks and
        // returns the answer, the other informs. Both run before the transaction below, so no line
        // is locked while the user reads.
        const TItemValidado v = ValidarItemPedido(
            item, [](const QString& pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; },
            [](const QString& aviso) { MostrarMensagem(aviso, tmInformacao); });
        if (v.DescontoEspecial > 0)
            QueryPV[u"pvdescpvcod"].SetAsInteger(v.DescontoEspecial);
        TComplementoItem complemento;
        complemento.Livro = m_preco.Livro;
        complemento.IndiceIPI = m_preco.IndiceIPI;
        complemento.Promocao = item.Promocao;
        complemento.DescontoQuantidade = item.DescontoQtde;
        complemento.PercDescFlex = QString::number(m_preco.PercDesc, 'f', 2);
        // The line, its channel and the discount request are written together. If the request
        // fails, the line is not left in the order without it.
        TControleTransacao::Executar(this, [&] {
            int sequencia = item.Sequencia;
            // An existing sequence is altered. Otherwise the insert returns the new one, which the
            // two steps below need.
            if (sequencia > 0)
                AlterarItemPedido(pedido, empresa, sequencia, v.Quantidade, DeCentavos(v.Tabela), DeCentavos(v.Venda),
                                  complemento);
            else
                sequencia = IncluirItemPedido(pedido, empresa, item.Produto, item.Embalagem, v.Quantidade,
                                              DeCentavos(v.Tabela), DeCentavos(v.Venda), complemento);
            // The coalesce keeps the user and time of the first entry when the line is written
            // again.
            ExecutarComando(QStringLiteral("update pvi set pvicanal = 'BL', pvicadusuparcod = coalesce(pvicadusuparcod, "
                                           ":0), pvicadhorario = coalesce(pvicadhorario, now()) where pvipvempparcod "
                                           "= :1 and pvipvcod = :2 and pviseq = :3"),
                            QVariantList{ObterCodigoUsuario(), empresa, pedido, sequencia});
            if (v.Solicitar)
                TServicoAutorizacaoDesconto().SolicitarAutorizacaoItem(pedido, item.Produto, sequencia,
                                                                       m_preco.PercDesc, v.Aplicado);
        });
        // Told only once the request is stored.
        if (v.Solicitar)
            MostrarMensagem(QStringLiteral("Foi envidada uma solicitação para autorização de desconto.\r\nAguarde "
                                           "aprovação."),
                            tmInformacao);
        // Reads the totals back from the lines and clears the entry; the header is stored after
        // that, and the focus returns to the code for the next product.
        seguirLinhas();
        PersistirPedido();
        editItem("EditProCod")->setFocus();
    } catch (const ERecusaItemPedido& e) {
        // The refusal may name the control to correct. The entry keeps its contents, so the user
        // changes only what was wrong.
        if (!e.Campo.isEmpty())
            if (auto* w = Componentes.Controle(e.Campo))
                w->setFocus();
        MostrarMensagem(QString::fromUtf8(e.what()), e.Informacao ? tmInformacao : tmAdvertencia);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- header discount ------------------------------------------------------------------------------------------------

void TFormPVBalcao::EditTotalPercDescEnter()
{
    // Keeps the text as it was on entry. The exit handler compares against it to see whether
    // something was typed and restores it after a refusal.
    m_descontoEntrada = editItem("EditTotalPercDesc")->text();
}

void TFormPVBalcao::DBEditVlDescEnter()
{
    // Kept in the same member as the percentage, but as a money text taken from the field.
    m_descontoEntrada = QueryPV.Active() && !QueryPV.IsEmpty() ? DeCentavos(std::llround(QueryPV[u"pvvldesc"].AsFloat() * 100))
                                                                : QStringLiteral("0");
}

void TFormPVBalcao::EditTotalPercDescExit()
{
    QLineEdit* edit = editItem("EditTotalPercDesc");
    if (!QueryPV.IsEditing() || edit->text() == m_descontoEntrada)
        return;
    // The first function does the work and may throw; the second puts the old percentage back when
    // the discount does not stand.
    julgarDescontoCabecalho(
        [&] {
            const qint64 tabela = centavos(editItem("EditVlTabela")->text());
            exigirLinhasParaDesconto();
            // An emptied field means no discount and not an error.
            const qint64 percentual = centavos(edit->text().trimmed().isEmpty() ? QStringLiteral("0") : edit->text());
            // 10000 is 100,00% here, so 99,99% is the highest rate accepted.
            if (percentual >= 10000)
                throw EGravacaoPedido("Só é possível conceder um desconto menor que 100%");
            // 7,50% of 200,00 is 20000 * 750 / 10000 = 1500 cents, so both handlers hand over an
            // amount.
            return aplicarDescontoCabecalho(MultiplicarDividir(tabela, percentual, 10000), percentual / 100.0,
                                            edit->text(), false);
        },
        [&] {
            edit->setText(m_descontoEntrada);
            edit->setFocus();
        });
}

void TFormPVBalcao::DBEditVlDescExit()
{
    if (!QueryPV.IsEditing())
        return;
    auto* edit = Componentes.Controle<TDBEdit>(QStringLiteral("DBEditVlDesc"));
    edit->GravarCampo(); // the typed value is in the field before it is judged
    const qint64 valor = std::llround(QueryPV[u"pvvldesc"].AsFloat() * 100);
    // Compared in cents, so that a different spelling of the same amount, such as 15 and 15,00,
    // does not apply the discount again.
    if (valor == centavos(m_descontoEntrada))
        return;
    julgarDescontoCabecalho(
        [&] {
            const qint64 tabela = centavos(editItem("EditVlTabela")->text());
            exigirLinhasParaDesconto();
            // A discount equal to the table value is refused as well, so something is left to pay.
            if (valor >= tabela)
                throw EGravacaoPedido("Só é possível conceder um desconto menor que o valor do pedido");
            return aplicarDescontoCabecalho(valor, double(valor) * 100.0 / double(tabela), DeCentavos(valor), true);
        },
        [&] {
            // The field already holds the refused value, so it is put back before the totals are
            // shown from it.
            QueryPV[u"pvvldesc"].SetAsString(m_descontoEntrada);
            mostrarTotais();
            edit->setFocus();
        });
}

void TFormPVBalcao::EditTotalExit()
{
    if (!QueryPV.IsEditing())
        return;
    QLineEdit* total = editItem("EditTotal");
    const qint64 tabela = centavos(editItem("EditVlTabela")->text());
    const qint64 digitado = centavos(total->text());
    // The discount is what the total typed leaves off the table value; the value path checks and spreads it.
    if (digitado <= 0 || digitado == std::llround(QueryPV[u"pvvltotal"].AsFloat() * 100))
        return;
    // With a table value of 200,00 a typed total of 185,00 becomes a discount of 15,00.
    QueryPV[u"pvvldesc"].SetAsString(DeCentavos(tabela - digitado));
    DBEditVlDescExit();
}

// Checks a header discount and spreads it over the lines. It returns false, with nothing spread,
// when the user declines to request an authorisation, and throws when the discount is refused
// outright. Both exit handlers come here, so amount and percentage follow the same rules.
bool TFormPVBalcao::aplicarDescontoCabecalho(qint64 Valor, double Percentual, const QString& Texto, bool PorValor)
{
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    // Comes first, before balances are calculated or earlier requests cleared.
    recusarDescontoComSolicitacoes();
    // The rep's balance after this discount, the order's own discount as stored given back.
    if (m_rcaUsaDebCred) {
        // Read from the database, because the field may already hold the newly typed value.
        const qint64 armazenado = std::llround(
            AbrirConsultaValor(QStringLiteral("select coalesce(pvvldesc,0) from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{pedido, empresa})
                .toDouble()
            * 100);
        // With a balance of 100,00 and a stored discount of 30,00, a new one of 120,00 leaves
        // 10,00 and passes, while 140,00 would leave -10,00 and is refused.
        if (std::llround(m_saldoFlexivel * 100) + armazenado - Valor < 0)
            throw EGravacaoPedido((QStringLiteral("Não é possível aplicar o %1 de desconto:")
                                       .arg(PorValor ? QStringLiteral("valor") : QStringLiteral("percentual"))
                                   + Texto + QStringLiteral("\r\nO desconto informado resulta no Saldo flexível Final "
                                                            "negativo"))
                                      .toStdString());
    }
    const double media = MediaDescontoFlexivelItens(pedido, empresa);
    TServicoAutorizacaoDesconto servico;
    // The margin of half a hundredth lets a percentage through that exceeds the average only by
    // rounding. Anything above it needs an authorisation, which the company's setting must allow
    // and the user must confirm.
    if (Percentual > media + 0.005) {
        MostrarMensagem(QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.\r\nPercentual "
                                       "Desconto Informado: ")
                            + dinheiro(Percentual) + QStringLiteral("\r\nMédia Itens: ") + dinheiro(media),
                        tmInformacao);
        if (!confSim("confusasolicitautorizdesc")
            || MostrarMensagem(QStringLiteral("Deseja requisitar autorização de desconto para esse pedido?"),
                               tmConfirmacao)
                   != mrYes)
            return false;
        // The earlier requests are removed before the new one is raised, so only the current
        // discount waits for an answer.
        servico.LimparSolicitacoesPedido(pedido);
        QueryPV[u"descpvcod"].SetAsInteger(servico.SolicitarAutorizacaoPedido(pedido, media, Percentual, 0, 0));
    } else if (PorValor && Valor == 0) {
        servico.LimparSolicitacoesPedido(pedido);
        QueryPV[u"descpvcod"].SetAsInteger(0);
    }
    // The lines receive the discount first; then the header is stored and the totals are shown
    // from it.
    espalharDescontoCabecalho(DeCentavos(Valor));
    PersistirPedido();
    mostrarTotais();
    m_descontoEntrada.clear();
    return true;
}

// Brings grid and header in line with the lines in the database, and is needed after each
// insertion, alteration or deletion. It changes the header's fields without storing them, so the
// callers follow it with PersistirPedido.
void TFormPVBalcao::seguirLinhas()
{
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    // Sequences may refer to other lines now, so none is considered under alteration any more.
    m_seqAlterando = 0;
    QueryPVI.Close();
    QueryPVI.Open(QVariantList{pedido, empresa});
    // The header's totals and discount follow the lines, in numeric by the server.
    const QVariantList t =
        AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtde*pvivlven),0), coalesce(round(sum(pviqtde*pvivltab) "
                                          "- sum(pviqtde*pvivlven), 2),0) from pvi where pvipvempparcod = :0 and "
                                          "pvipvcod = :1"),
                           QVariantList{empresa, pedido})
            .toList();
    const double frete = QueryPV[u"pvvlfrete"].AsFloat();
    QueryPV[u"pvvldesc"].SetAsFloat(t.value(1).toDouble());
    QueryPV[u"pvvltotal"].SetAsFloat(t.value(0).toDouble() + frete);
    QueryPV[u"pvvltotalate"].SetAsFloat(t.value(0).toDouble() + frete);
    QueryPV[u"pvvltotalatecar"].SetAsFloat(t.value(0).toDouble() + frete + QueryPV[u"pvvlseguro"].AsFloat());
    mostrarTotais();
    limparAreaItem();
    AtualizarEstadoControles();
}

// Empties the whole item entry together with the data behind it. Texts, loaded code, price and
// bands have to go together, or the next product would be judged with those of the last one.
void TFormPVBalcao::limparAreaItem()
{
    for (const char* nome : {"EditProCod", "EditProDes", "EditUVECod", "EditEmbDes", "EditUn", "EditMaster",
                             "EditEstoqueGerencial", "EditEstoqueContabil", "EditEstoqueReservado", "EditQtde",
                             "EditVlProduto", "EditVlVenda", "EditPercDesc", "EditPercDescAplicado", "EditPercAum",
                             "EditDescQtdeCod", "EditPromocao", "EditVlUnit", "EditPviVlFinal"})
        editItem(nome)->clear();
    // Without this, typing the same product again would be taken as already loaded and would not
    // be looked up.
    editItem("EditProCod")->setProperty("textoCarregado", QString());
    m_preco = {};
    m_faixas.clear();
    m_descontoQtdeAplicado = false;
}

void TFormPVBalcao::DBGridItensDblClick()
{
    if (!QueryPV.IsEditing() || !QueryPVI.Active() || QueryPVI.IsEmpty())
        return;
    // Copies the line's product into the entry. Marking the code as loaded keeps the exit handler
    // from looking it up a second time; price and existing-line check then run as for a typed
    // product.
    preencherProdutoDaLinha();
    editItem("EditProCod")->setProperty("textoCarregado", editItem("EditProCod")->text());
    CarregarPrecoProduto();
    VerificarItemExistente();
}

} // namespace tavoren
