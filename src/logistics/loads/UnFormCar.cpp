/*
 * Runs the screen that assembles a load from sales orders: a small filter window picks companies,
 * sellers and customer groups, and the main screen shows the orders as a tree whose nodes are
 * marked in or out of the load. DM.QCar holds the load's record and its state decides nearly
 * everything: browsing shows the load's own orders, inserting or editing shows the free ones that
 * match the last filter. Marking goes through Arvore, whose returned totals are moved into DM, and
 * labels, icons and progress bar are then redrawn from there. Saving validates, hands the data to
 * GravarMontagemCarga and reopens the stored load; the dataset itself is not posted.
 */
#include "UnFormCar.h"

#include "UnFormInfoPedidoCorte.h"
#include "config/UnModeloConfig.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/admin/UnFormExc.h"
#include "sales/admin/UnModeloMotorista.h"
#include "sales/admin/UnServicoMontagemCarga.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

namespace tavoren {

namespace {

QString numero(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// A decimal field: empty is 0.
double valorCampo(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(u'.').replace(u',', u'.');
    return t.toDouble();
}

// Keeps digits and commas and drops the rest, so "12, 15" becomes "12,15". The result is later
// bound as one text value and split by string_to_array in the statement; a blank field gives an
// empty text, which the callers take as "no filter".
QString listaSQL(const QString& lista)
{
    QString r;
    for (const QChar c : lista)
        if (c.isDigit() || c == u',')
            r += c;
    return r;
}

// The codes of a filter field: the one typed, or the codes behind "VÁRIOS".
QString codigosCampo(QLineEdit* codigo)
{
    // With a lookup attached, the field's text may be a caption standing for several codes, so the
    // codes are asked from the lookup. Its answer passes through the same cleaning as typed text,
    // so both ways give the same form of list.
    if (auto* l = codigo->findChild<TCriadorLookup*>()) {
        QString t = l->ObterCodigosSQL();
        return listaSQL(t);
    }
    return listaSQL(codigo->text());
}

} // namespace

// Compares a load with a limit and tells which confirmation is due. With a limit of 1000, a load
// of 1110 is 111% and gives Superior, 890 is 89% and gives Inferior, and 900 to 1100 gives
// Nenhuma, both ends included.
TQuestaoLimite QuestaoLimite(double Limite, double Carga)
{
    // A limit of 0 means none was recorded: the share stays 0, which avoids the division and
    // cannot pass 110, and a load of 0 or more is not below the limit, so no question is asked.
    const double share = Limite > 0 ? Carga * 100 / Limite : 0;
    if (Limite <= Carga && share > 110)
        return TQuestaoLimite::Superior;
    if (Limite > Carga && share < 90)
        return TQuestaoLimite::Inferior;
    return TQuestaoLimite::Nenhuma;
}

// ---- the filter window --------------------------------------------------------------------------------------------

TFormCarNovo::TFormCarNovo(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormCarNovo(), {});
    setWindowTitle(QStringLiteral("Filtro"));
    // Multiple choice is switched on after Construir because the lookups are children of the edits
    // and exist from then on. It is what lets codigosCampo return lists such as "12,15" for the
    // three filters.
    for (QLineEdit* e : {EditEmpCod, EditRcaCod, EditGrupoCod})
        if (auto* l = e->findChild<TCriadorLookup*>())
            l->EscolhaMultipla = true;
}

TFiltroCarga TFormCarNovo::Filtro() const
{
    // The order here is the order of the members of TFiltroCarga: companies, sellers, groups. All
    // three are plain texts, so two of them exchanged would still compile and filter the wrong
    // column.
    return {codigosCampo(EditEmpCod), codigosCampo(EditRcaCod), codigosCampo(EditGrupoCod)};
}

void TFormCarNovo::bbSelecionarClick()
{
    // Set before closing because tbNovoClick reads it after ShowModal returns; a window closed in
    // another way leaves it unset and no load is started.
    Selecionado = true;
    close();
}

// ---- the assembly screen ------------------------------------------------------------------------------------------

TFiltroCarga& TFormCar::UltimoFiltro()
{
    // One filter for the whole program, not one per window: it outlives the screen, so an edit
    // started later offers free orders by the filter of the last new load. Until the first one is
    // confirmed its lists are empty, which means no restriction. The reference is writable, and
    // tbNovoClick assigns through it.
    static TFiltroCarga f;
    return f;
}

TFormCar::TFormCar(QWidget* parent) : TFormBase(parent)
{
    QueryPV.Name = QStringLiteral("QueryPV");
    // Has to come before the wiring below: the widget members are filled here, and TreeView,
    // EditCapacidade and the others are used right after.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCar(), {{"car", &DM.DsCar}});
    setWindowTitle(QStringLiteral("Montagem de Carregamento"));
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    TreeView->setFont(fixa);
    TreeView->setHeaderHidden(true);
    TreeView->setToolTip(QString());
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, [this] { AlternarNo(); });
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] { SelecionarNo(); });
    // The key is blanked before the node is toggled, so the space is consumed here and does not
    // also reach the tree's own handling of it.
    TEventosControle::De(TreeView)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            k = QChar();
            AlternarNo();
        }
    };
    // Follows the record DM.QCar stands on. The totals are computed first because both branches
    // and mostrarTotais display them. With a load, the tree is rebuilt from its orders; without
    // one, query, Arvore and widget are emptied together, since the items carry indexes into
    // Arvore.Nos() that mean nothing once the nodes are gone.
    DM.QCar.AfterScroll = [this](TDataSet&) {
        DM.CalcularTotais();
        const int carga = cargaAtual();
        if (carga > 0) {
            MontarArvoreCarga(QString::number(carga));
        } else {
            MostrarDadosGerais(false);
            MostrarTotaisLivres(false);
            HabilitarCapacidade(false, palette().color(QPalette::Window));
            QueryPV.Close();
            Arvore.Limpar();
            TreeView->clear();
        }
        if (auto* p = findChild<QLabel*>(QStringLiteral("PanelCodigo")))
            p->setText(carga > 0 ? QStringLiteral(" Código => ") + FormatFloat(QStringLiteral("0000000000"), carga)
                                 : QString());
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("EditVeiDes")))
            e->setText(AbrirConsultaValor(QStringLiteral("select veides from vei where veicod=:0"),
                                          DM.QCar.Active() && !DM.QCar.IsEmpty() ? DM.QCar[u"carveicod"].AsInteger() : 0)
                           .toString());
        mostrarTotais();
    };
    DM.DsCar.OnStateChange = [this](TDataSource&) { atualizarEstado(); };
    for (QLineEdit* e : {EditCapacidade, EditVolumeTotal}) {
        // Accepts digits, the comma, backspace and Enter. The point is refused because valorCampo
        // drops points: "12.5" would be read as 125.
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
            if (!k.isDigit() && k != u',' && k != u'\b' && k != u'\r')
                k = QChar();
        };
        connect(e, &QLineEdit::textChanged, this, [this] { AtualizarProgresso(); });
    }
    // Read once for the life of the window; atualizarEstado and the button handlers use this copy,
    // so a permission changed meanwhile takes effect when the screen is opened again.
    m_permissoes = ObterPermissoesTela();
    // Fixed for the screen's life: only orders released by the blind check of kind 0 may be loaded.
    m_conferenciaCega = ExigeConferenciaCega(Sessao().Empresa);
    // Registered last, when widgets, handlers and permissions are in place, so whoever reaches the
    // screen through the interface finds it complete. The destructor withdraws it so that no
    // pointer to a destroyed window is left behind.
    ITelaMontagemCarga::Registrar(this);
}

TFormCar::~TFormCar()
{
    ITelaMontagemCarga::Retirar(this);
}

bool TFormCar::editando() const
{
    return DM.QCar.State() == TDataSetState::dsInsert || DM.QCar.State() == TDataSetState::dsEdit;
}

// Gives 0 for "no load", both for a closed query and for an empty one; the callers test for > 0
// before they treat the value as a code.
int TFormCar::cargaAtual() const
{
    return DM.QCar.Active() && !DM.QCar.IsEmpty() ? DM.QCar[u"carcod"].AsInteger() : 0;
}

void TFormCar::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &DM.QCar);
    DM.QCar.Close();
    // Code 0 and company 0 stand for no load: the query is open, so a record can be appended,
    // while the screen starts blank. The same pair is used after a cancelled insertion.
    DM.QCar.Open(QVariantList{0, 0});
    MostrarDadosGerais(false);
    MostrarTotaisLivres(false);
    atualizarEstado();
}

void TFormCar::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // While editing, Escape means giving up the edit. The key is consumed before the question, so
    // even with the answer "no" it goes no further and cannot close the window.
    if (Key == Qt::Key_Escape && editando()) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        // The state must be read before Cancel, which ends it. A cancelled insertion has no record
        // to return to and reopens empty; a cancelled edit rebuilds the tree, which was showing
        // free orders and now has to show the load's own.
        const bool inserindo = DM.QCar.State() == TDataSetState::dsInsert;
        DM.QCar.Cancel();
        DM.QCar.CancelUpdates();
        if (inserindo) {
            DM.QCar.Close();
            DM.QCar.Open(QVariantList{0, 0});
        } else {
            MontarArvoreCarga(QString::number(cargaAtual()));
        }
        return;
    }
    TratarTeclasFormulario(&DM.QCar, Key, Shift, this, nullptr);
}

void TFormCar::FormClose(TCloseAction& Action)
{
    if (editando()) {
        if (MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmacao) == mrYes) {
            tbGravarClick();
            // tbGravarClick reports its failures by message and returns nothing, so the state
            // tells the result: still editing means the save was refused or failed, and the window
            // stays open with the user's work.
            if (editando()) {
                Action = TCloseAction::caNone;
                return;
            }
        } else {
            DM.QCar.Cancel();
            DM.QCar.CancelUpdates();
        }
    }
    QueryPV.Close();
    Arvore.Limpar();
    TreeView->clear();
    TFormBase::FormClose(Action);
}

void TFormCar::tbSairClick()
{
    close();
}

// Derives buttons and fields anew from the dataset's state, the permissions and the open query, so
// it can be called after any change. VerificarCargaAberta is asked only while browsing a load,
// since && stops before it otherwise. It also empties the two limit fields, by way of
// HabilitarCapacidade.
void TFormCar::atualizarEstado()
{
    const bool edicao = editando();
    const bool navegando = DM.QCar.Active() && !edicao && cargaAtual() > 0;
    const bool aberta = navegando && VerificarCargaAberta(cargaAtual(), DM.QCar[u"carempparcod"].AsInteger());
    tbNovo->setEnabled(!edicao && m_permissoes.Inserir);
    tbAlterar->setEnabled(aberta && m_permissoes.Alterar);
    tbGravar->setEnabled(edicao);
    tbExcluir->setEnabled(aberta && m_permissoes.Excluir);
    tbBuscar->setEnabled(!edicao);
    // Depends on QueryPV as well as on the state, which is why MontarArvoreCarga calls this method
    // again once the query has been reopened.
    tbImprMapa->setEnabled(!edicao && QueryPV.Active() && !QueryPV.IsEmpty());
    tbFaturar->setEnabled(!edicao);
    if (auto* g = findChild<QWidget*>(QStringLiteral("GroupBoxLivres")))
        g->setVisible(edicao);
    HabilitarCapacidade(edicao, edicao ? QColor(Qt::white) : palette().color(QPalette::Window));
    for (QWidget* w : Componentes.Marcados(QStringLiteral("busca")))
        w->setEnabled(edicao);
    for (const char* nome : {"DBEditVei", "DBEditMot", "DBEditTransp", "DBEditConf", "DBEditObs"})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setReadOnly(!edicao);
}

void TFormCar::HabilitarCapacidade(bool Habilitar, const QColor& Cor)
{
    for (QLineEdit* e : {EditCapacidade, EditVolumeTotal}) {
        e->setEnabled(Habilitar);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Cor);
        e->setPalette(p);
        // Clearing makes each call drop the limits shown, even if the fields stay enabled;
        // DBEditVeiExit fills them again from the vehicle. The change of text also fires
        // AtualizarProgresso, and the bar is set to 0 at the end.
        e->clear();
    }
    for (const char* nome : {"Label_EditCapacidade", "Label_EditVolumeTotal"})
        if (auto* l = findChild<QWidget*>(QString::fromLatin1(nome)))
            l->setEnabled(Habilitar);
    ProgressBar->setValue(0);
}

void TFormCar::MostrarDadosGerais(bool Mostrar)
{
    if (auto* g = findChild<QWidget*>(QStringLiteral("GroupBoxDadosGerais")))
        g->setVisible(Mostrar);
}

void TFormCar::MostrarTotaisLivres(bool Mostrar)
{
    for (QLabel* l : findChild<QWidget*>(QStringLiteral("GroupBoxLivres"))->findChildren<QLabel*>())
        l->setVisible(Mostrar);
}

void TFormCar::mostrarTotais()
{
    // Two sources are shown side by side: DM.Totais() for the load being assembled and
    // Arvore.Livres() for what the tree still offers. The load's volume is rounded to a whole
    // number for display, 12.6 showing as 13 with zero decimals, while the free volume keeps its
    // decimals; the stored total is not touched.
    const TTotaisCarga& t = DM.Totais();
    for (const auto& [nome, texto] :
         {std::pair{"EditQtde", FormatFloat(QStringLiteral("00000"), t.Qtde)}, {"EditValor", numero(t.Valor)},
          {"EditPeso", numero(t.Peso)}, {"EditVolume", numero(std::round(t.Volume))},
          {"EditEntregas", QString::number(t.Entregas)}})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setText(texto);
    const TTotaisArvore& l = Arvore.Livres();
    for (const auto& [nome, texto] :
         {std::pair{"LabelLivresQtde", FormatFloat(QStringLiteral("00000"), l.Pedidos)},
          {"LabelLivresEntregas", FormatFloat(QStringLiteral("00000"), l.Entregas)},
          {"LabelLivresValor", numero(l.Valor)}, {"LabelLivresPeso", numero(l.Peso)},
          {"LabelLivresVolume", numero(l.Volume)}})
        if (auto* r = findChild<QLabel*>(QString::fromLatin1(nome)))
            r->setText(texto);
}

QVariantList TFormCar::parametrosPedidos(bool DaCarga) const
{
    // The position of a value is its :n in the statement, so this list must match the one
    // SQLPedidosCarga builds from the same filter. Empty lists take no place: with no company,
    // sellers "12,15" and group "3", :0 is "12,15" and :1 is "3". A load's own orders need just
    // its code.
    if (DaCarga)
        return {cargaAtual()};
    QVariantList p;
    const TFiltroCarga& f = UltimoFiltro();
    for (const QString* lista : {&f.Empresas, &f.Vendedores, &f.Grupos})
        if (!lista->isEmpty())
            p << *lista;
    return p;
}

// Reloads the orders and redraws everything that depends on them. Callers set the dataset's state
// first, because the state picks which orders are read. The waiting window is closed on both ways
// out, and an exception still reaches the caller.
void TFormCar::MontarArvoreCarga(const QString& Carga)
{
    MostrarAguarde(2);
    try {
        const int carga = Carga.toInt();
        // The load's own orders are read only in browse state. For load 57 being edited this is
        // false, so the query brings free orders by the last filter, though 57 still goes to
        // Arvore.Montar; a new load comes in as "0" and takes the same way.
        const bool daCarga = DM.QCar.State() == TDataSetState::dsBrowse && carga > 0;
        QueryPV.Close();
        QueryPV.SetSQL(SQLPedidosCarga(daCarga, m_conferenciaCega, UltimoFiltro()));
        QueryPV.Open(parametrosPedidos(daCarga));
        Arvore.Montar(QueryPV, carga);
        desenharArvore();
        MostrarDadosGerais(false);
        MostrarTotaisLivres(!QueryPV.IsEmpty());
        mostrarTotais();
    } catch (...) {
        FecharAguarde();
        throw;
    }
    FecharAguarde();
    atualizarEstado();
}

void TFormCar::desenharArvore()
{
    TreeView->clear();
    QList<QTreeWidgetItem*> itens;
    for (int i = 0; i < Arvore.Nos().size(); ++i) {
        const TNoCarga& n = Arvore.Nos()[i];
        // Relies on a parent standing before its children in Arvore.Nos(): itens grows by one per
        // node, so itens[n.Pai] exists just when Pai is smaller than i. A negative Pai marks a top
        // node.
        auto* item = n.Pai < 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(itens[n.Pai]);
        item->setText(0, n.Texto);
        // The node's index is the only link from widget to Arvore; selecting, toggling and drawing
        // icons go through it. Whatever rebuilds or reorders the nodes has to redraw the tree
        // before the items are used again.
        item->setData(0, Qt::UserRole, i);
        itens << item;
    }
    TreeView->expandAll();
    atualizarImagens();
}

void TFormCar::atualizarImagens()
{
    // Marca is used directly as the index, so it must stay between 0 and 2: no icon, the apply
    // icon, the cancel icon. A further mark needs a further entry here. The whole tree is
    // refreshed, as toggling a group can change many nodes at once.
    static const QIcon marcas[] = {QIcon(), QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton),
                                   QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton)};
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        const int marca = Arvore.Nos()[(*it)->data(0, Qt::UserRole).toInt()].Marca;
        (*it)->setIcon(0, marcas[marca]);
        (*it)->setData(0, Qt::UserRole + 1, marca);
    }
}

void TFormCar::aplicarTotais(const TTotaisArvore& t)
{
    // The values are placed by position in the order deliveries, volume, weight, value, orders;
    // they are all numbers, so a wrong order would compile. AlternarNo, ValidarCarregamento and
    // tbGravarClick all pass here what Arvore returned, which keeps the load's totals in step with
    // the marks.
    DM.MoverTotais({t.Entregas, t.Volume, t.Peso, t.Valor, t.Pedidos}, 1);
    mostrarTotais();
}

void TFormCar::AlternarNo()
{
    // The save button serves as the sign of an edit in progress, since atualizarEstado enables it
    // in just that state; a double click or space while browsing does nothing. Totals are applied
    // before the progress bar is refreshed because the bar reads them.
    if (!tbGravar->isEnabled() || !TreeView->currentItem())
        return;
    aplicarTotais(Arvore.Alternar(TreeView->currentItem()->data(0, Qt::UserRole).toInt()));
    atualizarImagens();
    AtualizarProgresso();
}

void TFormCar::SelecionarNo()
{
    QTreeWidgetItem* item = TreeView->currentItem();
    if (!item || !QueryPV.Active())
        return;
    const int no = item->data(0, Qt::UserRole).toInt();
    const TNoCarga& n = Arvore.Nos()[no];
    MostrarDadosGerais(true);
    auto definir = [this](const char* nome, const QString& texto) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(nome)))
            l->setText(texto);
    };
    // Levels 0, 1 and 2 are route, locality and customer and index the captions directly; from 3
    // on the node is an order, and Linha points into Arvore.Pedidos(). A group without totals
    // shows zeros. In an order, the quantity field counts items instead of orders, and the caption
    // changes with it.
    if (n.Nivel < 3) {
        static const char* const legendas[] = {"Rota:", "Localidade:", "Cliente:"};
        definir("LabelDadosTitulo", QString::fromLatin1(legendas[n.Nivel]));
        definir("LabelDadosQtdeTitulo", QStringLiteral("Qtde Pedidos:"));
        const TTotalGrupo* g = Arvore.Grupo(no);
        const TTotaisArvore t = g ? g->Totais : TTotaisArvore{};
        definir("LabelDadosCodigo", FormatFloat(QStringLiteral("00000000"), n.Codigo));
        definir("LabelDadosQtde", FormatFloat(QStringLiteral("000"), t.Pedidos));
        definir("LabelDadosEntregas", FormatFloat(QStringLiteral("000"), t.Entregas));
        definir("LabelDadosValor", numero(t.Valor));
        definir("LabelDadosPeso", numero(t.Peso));
        definir("LabelDadosVolume", numero(t.Volume));
    } else {
        const TPedidoArvore& p = Arvore.Pedidos()[n.Linha];
        definir("LabelDadosTitulo", QStringLiteral("Pedido:"));
        definir("LabelDadosQtdeTitulo", QStringLiteral("Qtde Itens:"));
        definir("LabelDadosCodigo", FormatFloat(QStringLiteral("00000000"), p.Pedido));
        definir("LabelDadosEntregas", p.TipoOperacao == QLatin1String("VE") ? QStringLiteral("001")
                                                                             : QStringLiteral("000"));
        definir("LabelDadosQtde", FormatFloat(QStringLiteral("00000"), p.Itens));
        definir("LabelDadosValor", numero(p.Valor));
        definir("LabelDadosPeso", numero(p.Peso));
        definir("LabelDadosVolume", numero(p.Volume));
    }
}

void TFormCar::AtualizarProgresso()
{
    const double v = valorCampo(EditVolumeTotal), c = valorCampo(EditCapacidade);
    const TTotaisCarga& t = DM.Totais();
    // The bar shows the tighter of the two limits. With 800 of 1000 in weight and 9 of 10 in
    // volume the shares are 80 and 90, and it stands at 90. A limit of 0 counts as 0% instead of
    // dividing by it, and an overload stops at the bar's maximum.
    const double volume = v > 0 ? t.Volume * 100 / v : v;
    const double peso = c > 0 ? t.Peso * 100 / c : c;
    ProgressBar->setValue(std::clamp(int(std::max(volume, peso)), 0, ProgressBar->maximum()));
}

void TFormCar::DBEditVeiExit()
{
    if (!editando())
        return;
    const int veiculo = DM.QCar[u"carveicod"].AsInteger();
    if (veiculo <= 0)
        return;
    const QVariantList v =
        AbrirConsultaValor(QStringLiteral("select coalesce(vei_capacidade,0), coalesce(vei_volume,0) from vei where "
                                          "veicod = :0"),
                           veiculo)
            .toList();
    // Written without thousands separators and with at most two decimals, a form valorCampo reads
    // back unchanged. A vehicle with no capacity recorded gives "0", which neither moves the bar
    // nor raises a question on saving.
    EditCapacidade->setText(FormatFloat(QStringLiteral("0.##"), v.value(0).toDouble()));
    EditVolumeTotal->setText(FormatFloat(QStringLiteral("0.##"), v.value(1).toDouble()));
    AtualizarProgresso();
}

void TFormCar::DBEditMotExit()
{
    if (!editando())
        return;
    const int motorista = DM.QCar[u"carmotparcod"].AsInteger();
    if (motorista <= 0)
        return;
    const int dias = ModeloConfig::LerBloqueioMotoristaPendente();
    QString recusa;
    const ModeloMotorista modelo(motorista);
    // Three conditions together refuse the driver: the check is configured with more than 0 days,
    // he has a settlement pending for that long, and he is blocked. If any fails, the licence is
    // still examined, so a driver without pendings can be refused for that.
    if (dias > 0 && modelo.PossuiPendenciaAcerto(dias) && modelo.EstaBloqueado())
        recusa = ModeloMotorista::MensagemPendencia(dias);
    // A licence with no validity recorded counts as expired.
    else if (AbrirConsultaValor(QStringLiteral("select coalesce(motcnhvalidade, date '1500-01-01') < now() from mot "
                                               "where motparcod = :0"),
                                motorista)
                 .toBool())
        recusa = QStringLiteral("Este motorista esta com a CNH vencida");
    if (recusa.isEmpty())
        return;
    MostrarMensagem(recusa, tmAdvertencia);
    // The code is cleared in the record and the name in its own edit, which is not covered by
    // clearing the field; otherwise the refused driver's name would stay on screen.
    DM.QCar[u"carmotparcod"].Clear();
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("EditMotDes")))
        e->clear();
}

void TFormCar::tbNovoClick()
{
    if (editando() || !m_permissoes.Inserir)
        return;
    TFormCarNovo filtro(this);
    filtro.ShowModal();
    if (!filtro.Selecionado)
        return;
    // Kept before the orders are looked for, as the query below and MontarArvoreCarga both read it
    // from here; it stays in force even if no order is found and no load is started.
    UltimoFiltro() = filtro.Filtro();
    try {
        const TFiltroCarga& f = UltimoFiltro();
        // A look ahead, before any record is created: it reads the orders the filter would offer,
        // blocked ones included, and pvbloq separates them row by row. If none is free the method
        // stops with nothing to undo.
        QString sql = QStringLiteral("select pvcod, coalesce(pvbloq, 'N') as pvbloq from pv join opnf on opnfcod = "
                                     "pvopnfcod join cli on cliparcod = pvcliparcod where coalesce(pvdtprog, now()) <= "
                                     "now() and coalesce(pvcarcod, 0) = 0 and pvvltotalate > 0 and coalesce(pvsit, '') "
                                     "<> 'DIGITANDO' and ")
                      + CondicaoPedidoCarregavel(m_conferenciaCega, false);
        QVariantList p;
        for (const auto& [lista, coluna] : {std::pair{&f.Empresas, "pvempparcod"}, {&f.Vendedores, "pvrcaparcod"},
                                             {&f.Grupos, "cli_cg_codigo"}})
            if (!lista->isEmpty()) {
                // The number comes from p.size() before the value is added, so the first list used
                // is :0. With sellers "12,15" alone, the clause tests pvrcaparcod against :0, and
                // the array cast makes 12 and 15 of the text. Column names come from the fixed
                // list above; what the user chose is bound.
                sql += QStringLiteral("and %1 = any(cast(string_to_array(:%2, ',') as integer[])) ")
                           .arg(QLatin1String(coluna))
                           .arg(p.size());
                p << *lista;
            }
        TQuery q(sql + QStringLiteral("order by pvcod"));
        q.Open(p);
        QStringList bloqueados;
        int livres = 0;
        for (; !q.Eof(); q.Next()) {
            if (q[u"pvbloq"].AsString().trimmed() == QLatin1String("N"))
                ++livres;
            else
                bloqueados << QStringLiteral(" ") + q[u"pvcod"].AsString();
        }
        if (livres == 0) {
            MostrarMensagem(QStringLiteral("Não existe pedido disponível para carregamento."), tmAdvertencia);
            return;
        }
        if (!bloqueados.isEmpty())
            MostrarMensagem(QStringLiteral("Existem pedidos bloqueados para essa configuração de busca.\r\nPedidos: ")
                                + bloqueados.join(QString()),
                            tmInformacao);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (!DM.QCar.Active())
        DM.QCar.Open(QVariantList{0, 0});
    // The insertion starts before the tree is built, since MontarArvoreCarga looks at the state to
    // bring free orders.
    DM.QCar.Append();
    const bool aguardaCega =
        AbrirConsultaValor(QStringLiteral("select coalesce(conf_usa_conf_cega,'N') = 'S' and "
                                          "coalesce(conf_tipo_conf_cega,0) <> 0 from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toBool();
    // "N" leaves the load waiting for the blind check, when the company uses it with a kind other
    // than 0; in the other cases it starts as "S", already released. The creation time below is
    // the server's, so workstation clocks do not matter.
    DM.QCar[u"car_conf_cega_liberado"].SetAsString(aguardaCega ? QStringLiteral("N") : QStringLiteral("S"));
    DM.QCar[u"carsta"].SetAsString(QStringLiteral("MT"));
    DM.QCar[u"carcadhorario"].SetAsDateTime(ObterDataHoraServidor());
    MontarArvoreCarga(QStringLiteral("0"));
    if (auto* w = findChild<QWidget*>(QStringLiteral("DBEditVei")))
        w->setFocus();
}

void TFormCar::tbAlterarClick()
{
    const int carga = cargaAtual();
    if (editando() || carga <= 0 || !m_permissoes.Alterar)
        return;
    // Asked again although the button was enabled: that was decided at the last refresh, and the
    // load may have been closed by someone else since then.
    if (!VerificarCargaAberta(carga, DM.QCar[u"carempparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Este carregamento não mais está disponível para alteração."), tmInformacao);
        return;
    }
    // Must precede the tree: in browse state MontarArvoreCarga would list the load's own orders
    // instead of the free ones.
    DM.QCar.Edit();
    // The load keeps its orders; the tree offers the free ones to add.
    MontarArvoreCarga(QString::number(carga));
}

// The result is reversed from what the name suggests: true means stop, false means the load may be
// saved. It is true with no order, after an answer other than yes to a limit question, or when a
// marked order is no longer available.
bool TFormCar::ValidarCarregamento()
{
    const TTotaisCarga& t = DM.Totais();
    if (t.Qtde <= 0) {
        MostrarMensagem(QStringLiteral("O carregamento deve ter ao menos um pedido marcado!"), tmAdvertencia);
        return true;
    }
    const struct {
        QLineEdit* campo;
        double carga;
        const char* superior;
        const char* inferior;
    } limites[] = {
        {EditCapacidade, t.Peso,
         "O peso do carregamento está SUPERIOR em mais de 10% ao limite estabelecido.\r\nDeseja realmente continuar?",
         "O peso do carregamento está INFERIOR em mais de 10% do limite estabelecido.\r\nDeseja realmente continuar?"},
        {EditVolumeTotal, t.Volume,
         "O volume do carregamento está SUPERIOR em mais de 10% ao limite estabelecido.\r\nDeseja realmente continuar?",
         "O volume do carregamento está INFERIOR em mais de 10% ao limite estabelecido.\r\nDeseja realmente continuar?"},
    };
    for (const auto& l : limites) {
        // A blank limit is not checked. A filled one is judged by QuestaoLimite: with a capacity
        // of 10000, a weight of 11500 is 115% and asks, 9500 is 95% and passes without a word.
        if (l.campo->text().trimmed().isEmpty())
            continue;
        const TQuestaoLimite q = QuestaoLimite(valorCampo(l.campo), l.carga);
        if (q != TQuestaoLimite::Nenhuma
            && MostrarMensagem(QString::fromUtf8(q == TQuestaoLimite::Superior ? l.superior : l.inferior),
                               tmConfirmacao)
                   != mrYes)
            return true;
    }
    // The free marked orders judged again: one loaded, blocked or sent elsewhere meanwhile is shown unavailable.
    QList<int> indisponiveis;
    const QString sql = QStringLiteral("select pvcod from pv join opnf on opnfcod = pvopnfcod where pvcod = :0 and "
                                       "coalesce(pvcarcod, 0) = 0 and ")
                        + CondicaoPedidoCarregavel(m_conferenciaCega);
    for (int pedido : Arvore.PedidosMarcados(true))
        if (!ExisteRegistro(sql, pedido)) {
            // Besides changing the mark, this takes the order out of the load's totals, which is
            // why icons and bar are refreshed below. The save stops even if other orders remain,
            // so the user sees the smaller load before saving again.
            aplicarTotais(Arvore.MarcarIndisponivel(pedido));
            indisponiveis << pedido;
        }
    if (!indisponiveis.isEmpty()) {
        atualizarImagens();
        AtualizarProgresso();
        MostrarMensagem(EPedidosIndisponiveis::Mensagem(indisponiveis), tmInformacao);
        return true;
    }
    return false;
}

void TFormCar::tbGravarClick()
{
    if (!editando())
        return;
    // Taken once, before the validation, and still right when it is written: a validation that
    // finds an unavailable order ends the save, so the list never goes on with one that was
    // unmarked there.
    const QList<int> novos = Arvore.PedidosMarcados(true);
    TFormInfoPedidoCorte corte(this);
    for (int p : Arvore.PedidosMarcados(false))
        corte.AdicionarPedido(p);
    if (!corte.Confirmar())
        return;
    try {
        // The field in focus has not been left yet, so its code is checked here, before
        // UpdateRecord brings its text into the record that the tests below read.
        Componentes.ValidarCodigoExistente(focusWidget());
        // What is typed in the field still focused counts.
        DM.QCar.UpdateRecord();
        const QVariantList conf =
            AbrirConsultaValor(QStringLiteral("select trim(confcarregpvsta), coalesce(confbloqmotefetpend,0) from conf "
                                              "where confempparcod = :0"),
                               Sessao().Empresa)
                .toList();
        const bool faturados = conf.value(0).toString() == QLatin1String("F");
        // Returns true when the field is missing, after focusing its control and showing the
        // message, so callers simply return. With confcarregpvsta "F" both vehicle and driver are
        // required; a confbloqmotefetpend above 0 requires the driver alone.
        const auto exigir = [this](const char* campo, const char* controle, const char* mensagem) {
            if (DM.QCar[QString::fromLatin1(campo)].AsInteger() > 0)
                return false;
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(controle)))
                w->setFocus();
            MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
            return true;
        };
        if (faturados && exigir("carveicod", "DBEditVei", "Informe o Veículo!"))
            return;
        if ((faturados || conf.value(1).toInt() > 0) && exigir("carmotparcod", "DBEditMot", "Informe o Motorista!"))
            return;
        if (ValidarCarregamento())
            return;
        TMontagemCarga m;
        // 0 asks for a new load; an edit passes the code of the current one, to which the newly
        // marked orders are added.
        m.Carga = DM.QCar.State() == TDataSetState::dsEdit ? cargaAtual() : 0;
        m.Empresa = Sessao().Empresa;
        m.Veiculo = DM.QCar[u"carveicod"].AsInteger();
        m.Motorista = DM.QCar[u"carmotparcod"].AsInteger();
        m.Transportadora = DM.QCar[u"cartranspparcod"].AsInteger();
        m.Conferente = DM.QCar[u"carconferenteparcod"].AsInteger();
        m.Observacao = DM.QCar[u"carobs"].AsString();
        m.ConferenciaCegaLiberada = DM.QCar[u"car_conf_cega_liberado"].AsString();
        m.Pedidos = novos;
        const TCargaGravada gravada = GravarMontagemCarga(m);
        // The service has written the load, so the edit held by the dataset is discarded instead
        // of posted, which would write it a second time. This comes after GravarMontagemCarga on
        // purpose: if that throws, the record is still being edited and nothing typed is lost.
        // Reopening by the returned code shows what was stored, including the number of a new
        // load.
        DM.QCar.Cancel();
        DM.QCar.CancelUpdates();
        DM.QCar.Close();
        DM.QCar.Open(QVariantList{gravada.Carga, m.Empresa});
    } catch (const EPedidosIndisponiveis& e) {
        // Taken meanwhile by another workstation: shown unavailable, nothing written; the user saves again.
        for (int p : e.Pedidos())
            aplicarTotais(Arvore.MarcarIndisponivel(p));
        atualizarImagens();
        AtualizarProgresso();
        MostrarMensagem(EPedidosIndisponiveis::Mensagem(e.Pedidos()), tmInformacao);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, nullptr);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCar::tbBuscarClick()
{
    if (editando())
        return;
    // Excluded loads ('EX') stay out, and those in 'MP' appear just when confexccarmap is on. The
    // searched text goes to :0; the company is an integer from the session. The pieces are joined
    // as they stand, so the blanks at their ends matter.
    const QString sql =
        QStringLiteral("select carcod,carempparcod,carnum as Numero,cast(to_char(carcadhorario,'dd/mm/yyyy') as "
                       "varchar) as Cadastro,carsta, carobs as Observacao, pardes as motorista ,veides as veiculo from "
                       "car left join vei on veicod = carveicod left join par on carmotparcod = parcod where "
                       "carsta<>'EX' and carempparcod=")
        + QString::number(Sessao().Empresa) + QStringLiteral(" and cast(carcod as varchar(20)) like :0 ")
        + (ConfSim(QStringLiteral("confexccarmap")) ? QString() : QStringLiteral("and carsta<>'MP' "))
        + QStringLiteral("order by carcod");
    MostrarPesquisaDataSource(TConsultaBusca(sql), &DM.DsCar, nullptr, true);
}

void TFormCar::tbExcluirClick()
{
    // Tested first, before the load is looked at, because one exclusion window at a time is
    // allowed in the program.
    if (TFormExc::Aberta()) {
        MostrarMensagem(QStringLiteral("Apenas uma exclusão com motivo pode ser efetuada por vez!"), tmAdvertencia);
        return;
    }
    if (cargaAtual() <= 0 || editando())
        return;
    TFormExc exclusao;
    // Origin and data source are set before ShowModal, which returns when the window is closed;
    // the exclusion itself is left to that form.
    exclusao.Origem = QStringLiteral("formcar");
    exclusao.DsOrigem = &DM.DsCar;
    exclusao.ShowModal();
}

void TFormCar::tbImprMapaClick()
{
    if (!QueryPV.Active() || QueryPV.IsEmpty())
        return;
    // Blocks the toolbar while the print manager is being called, so no second command starts
    // meanwhile. The buttons are not restored one by one: atualizarEstado works out which are due
    // again from state and permissions.
    for (QToolButton* b : {tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprMapa, tbFaturar})
        b->setEnabled(false);
    MostrarGerenciadorImpressao(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("P_CARCOD=")
                                                                  + QString::number(cargaAtual())
                                                                  + QStringLiteral("&P_EMP=")
                                                                  + QString::number(Sessao().Empresa));
    atualizarEstado();
}

void TFormCar::tbFaturarClick()
{
    // Opened by its registered name, so this unit does not depend on the invoicing screen's
    // header; a wrong name would show up when the button is used, not when compiling.
    AbrirTela(QStringLiteral("TFormFat"));
}

} // namespace tavoren
