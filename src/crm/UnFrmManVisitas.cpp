/*
 * Filters visits and clients, shows both lists with totals, and schedules a visit for the clients
 * marked. One reading of the filter controls feeds both queries; the clients' SQL is kept so that
 * the list can be reloaded unchanged after scheduling. Marks are an "X" in the calculated field
 * chk of the client list, so they vanish whenever that list is reopened. Scheduling collects the
 * marked codes, runs them in one transaction and then reloads the clients. The launch controls
 * follow the client list: they are enabled only while it has records.
 */
#include "UnFrmManVisitas.h"

#include "UnFrmManVisitasVisu.h"
#include "UnServicoVisitas.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <algorithm>

namespace tavoren {

namespace {

// Position of the chosen button in a radio group, read from the group's dynamic property; a group
// without the property reads as 0.
int opcao(const QWidget* grupo)
{
    return grupo->property("ItemIndex").toInt();
}

// Finds the button by its name, group name plus "_" plus position: RGPeriodo with 0 looks for
// "RGPeriodo_0". When no such button exists the group is left as it was.
void escolher(QWidget* grupo, int indice)
{
    if (auto* b = grupo->findChild<QAbstractButton*>(grupo->objectName() + QStringLiteral("_") + QString::number(indice)))
        b->setChecked(true);
}

// A code typed (digits only); none when empty.
std::optional<int> codigo(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    // Text that is not a valid int, such as a number too long for it, becomes code 0 and not
    // "none", so the criterion stays present instead of silently widening the search.
    return ok ? std::optional<int>(v) : std::optional<int>(0);
}

// A number typed with a decimal comma; unreadable text reads as 0, nothing typed as none.
std::optional<double> numero(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Dots are thousands separators and must go before the comma turns into the decimal point:
    // "1.234,50" becomes "1234.50". In the reverse order the new point would be removed too.
    t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

// Builds a numeric criterion from a comparison combo and its two edits. An empty edit leaves its
// bound without a value.
TFaixaNumero faixa(const QComboBox* c, const QLineEdit* primeiro, const QLineEdit* segundo)
{
    TFaixaNumero f;
    // The cast relies on the combo's items standing in the order of the enum; the bound turns -1
    // (nothing selected) into 0.
    f.Comparacao = static_cast<TComparacaoFaixa>(qBound(0, c->currentIndex(), 2));
    f.Primeiro = numero(primeiro);
    // The second edit is read only for a range: it is hidden otherwise and may still hold an old
    // number.
    if (f.Comparacao == TComparacaoFaixa::Entre)
        f.Segundo = numero(segundo);
    return f;
}

// Runs a newly built query on a list. The parameters come from the same TTrechoSQL as the text, so
// the two cannot get out of step.
void abrirLista(TQuery& q, const TTrechoSQL& sql)
{
    q.Close();
    q.SetSQL(sql.Texto);
    q.Open(sql.Parametros());
}

} // namespace

// The order matters: field definitions first, then the components, then initial values and
// handlers, which all go through the component pointers.
TFrmManVisitas::TFrmManVisitas(QWidget* parent)
    : TFormBase(parent), DsVisitas(&QueryVisitas, false), DsClientes(&QueryClientes, false)
{
    QueryVisitas.Name = QStringLiteral("QueryVisitas");
    QueryClientes.Name = QStringLiteral("QueryClientes");
    // The marks live only in the screen's copy of the list.
    QueryClientes.SetFieldDefs({TFieldDef("chk").InternalCalc(TFieldType::ftString, 1)});
    QueryVisitas.DeclararDinheiro({QStringLiteral("vt"), QStringLiteral("pvvt")});
    QueryClientes.DeclararDinheiro({QStringLiteral("vt")});
    // Fills the component pointers and connects the grids; the keys "visitas" and "clientes" must
    // match those in the screen's declaration. Nothing above this line may touch a control.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmManVisitas(), {{"visitas", &DsVisitas}, {"clientes", &DsClientes}});

    ComboOrdemVisitas->addItems(OrdensVisitas());
    ComboOrdemVisitas->setCurrentIndex(5);
    ComboOrdemClientes->addItems(OrdensClientes());
    ComboOrdemClientes->setCurrentIndex(2);
    for (QWidget* g : {RGEndereco, RGOrdemClientes, RGOrdemVisitas, RGPeriodo})
        escolher(g, 0);
    ComboAnimais->setCurrentIndex(0);
    ComboValor->setCurrentIndex(0);
    ComboSituacao->setCurrentIndex(2);
    ComboTipo->setCurrentIndex(0);
    ComboNatureza->setCurrentIndex(0);
    CheckCompraQualquer->setChecked(true);
    CheckVisitaQualquer->setChecked(true);
    // One reading of the server's clock serves all the dates, so a workstation with a wrong clock
    // still starts on the right day.
    const QDateTime agora = ObterDataHoraServidor();
    for (QDateEdit* d : {DataCompraIni, DataCompraFim, DataVisitaIni, DataVisitaFim}) {
        d->setDate(agora.date());
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    DataAgendamento->setDateTime(agora);
    // The display format below writes the weekday in full, and this locale makes it Portuguese
    // whatever the workstation's language.
    DataAgendamento->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DataAgendamento->setDisplayFormat(QStringLiteral("dddd  dd/MM/yyyy"));
    DataAgendamento->setCalendarPopup(true);

    // Key filters: codes, counts and the limit take digits, the values a decimal, the state letters.
    for (QLineEdit* e : {EditLocalidade, EditArea, EditVendedor, EditVendedorAlt, EditMunicipio, EditRamo, EditGrupo,
                         EditCliente, EditVendedorVisita, EditAnimais1, EditAnimais2, EditQtdeRealizadas, EditLimite})
        if (!TEventosControle::TemOnKeyPress(e))
            TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    for (QLineEdit* e : {EditValor1, EditValor2})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) { FiltrarTeclaDecimal(k, e->text()); };
    // The key arrives by reference, so what is left in k is what the edit receives: letters typed
    // in lower case enter as capitals, "sp" as "SP".
    TEventosControle::De(EditUF)->OnKeyPress = [](QWidget*, QChar& k) {
        FiltrarTeclaLetra(k);
        k = k.toUpper();
    };
    // Every criterion takes the focus colours (the code edits' lookups give theirs).
    for (QWidget* w : Componentes.Controle(QStringLiteral("TabFiltro"))->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w))
            && !TEventosControle::TemOnEnter(w)) {
            TEventosControle::De(w)->OnEnter = [](QWidget* c) { DestacarCorCampo(c); };
            TEventosControle::De(w)->OnExit = [](QWidget* c) { RestaurarCorCampo(c); };
        }
    // The municipality is looked for in the state typed beside it.
    if (auto* l = EditMunicipio->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{EditUF->text().trimmed().toUpper()}; };

    // The text of a visit is fetched only for the current row, with one small query at each move
    // through the list. A closed or empty list, or a row without a visit code, empties the memo
    // and runs no query.
    QueryVisitas.AfterScroll = [this](TDataSet& d) {
        const int visita = d.Active() && !d.IsEmpty() ? d[u"visitas_cod"].AsInteger() : 0;
        MemoObs->setPlainText(visita > 0 ? AbrirConsultaValor(QStringLiteral("select visitas_obs from visitas where "
                                                                             "visitas_cod=:0"),
                                                              visita)
                                               .toString()
                                         : QString());
    };
    DBGridClientes->OnDblClick = [this](TDBGrid&) { AlternarMarca(); };
    DBGridClientes->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridClientesTitleClick(c); };
    TEventosControle::De(DBGridClientes)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            AlternarMarca();
            // Clears the key once it has toggled the mark, so the space is not also handled as
            // typing in the grid.
            k = QChar();
        }
    };
    DBGridVisitas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridVisitas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MostrarMenuVisitas(p); });
    // Both need the combos' initial positions set above: the range edits start hidden, and
    // launching starts disabled because no client list is open yet.
    AtualizarFaixas();
    AtualizarLancamento();
    PageControl1->setCurrentIndex(0);
}

TFrmManVisitas::~TFrmManVisitas() = default;

void TFrmManVisitas::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFrmManVisitas::FormClose(TCloseAction& Action)
{
    QueryVisitas.Close();
    QueryClientes.Close();
    TFormBase::FormClose(Action);
}

// Shows the second value and its label only when the combo is at position 2, the range; faixa()
// ignores the second value in the other cases.
void TFrmManVisitas::AtualizarFaixas()
{
    const bool animais = ComboAnimais->currentIndex() == 2, valor = ComboValor->currentIndex() == 2;
    EditAnimais2->setVisible(animais);
    Componentes.Controle(QStringLiteral("LabelAnimaisE"))->setVisible(animais);
    EditValor2->setVisible(valor);
    Componentes.Controle(QStringLiteral("LabelValorE"))->setVisible(valor);
}

// Copies the controls into a plain structure, so the SQL builders do not depend on the screen. An
// empty code edit becomes "no value", which is different from code 0.
TFiltroManVisitas TFrmManVisitas::Filtro() const
{
    TFiltroManVisitas f;
    f.Cliente = codigo(EditCliente);
    f.Vendedor = codigo(EditVendedor);
    f.VendedorAlternativo = codigo(EditVendedorAlt);
    f.Grupo = codigo(EditGrupo);
    f.Area = codigo(EditArea);
    f.Localidade = codigo(EditLocalidade);
    f.Ramo = codigo(EditRamo);
    f.Municipio = codigo(EditMunicipio);
    f.UF = EditUF->text().trimmed().toUpper();
    f.EnderecoEntrega = opcao(RGEndereco) == 1;
    f.SemVisitaAberta = CheckSemVisita->isChecked();
    f.Animais = faixa(ComboAnimais, EditAnimais1, EditAnimais2);
    f.OrdemClientes = ComboOrdemClientes->currentIndex();
    f.ClientesDecrescente = opcao(RGOrdemClientes) == 1;
    // With the edit empty the structure keeps its own default limit.
    if (!EditLimite->text().trimmed().isEmpty())
        f.Limite = EditLimite->text().trimmed().toInt();
    f.UltimaCompra = {CheckCompraQualquer->isChecked(), DataCompraIni->date(), DataCompraFim->date()};
    f.ValorAcumulado = faixa(ComboValor, EditValor1, EditValor2);
    f.PeriodoVisita = qMax(0, opcao(RGPeriodo));
    f.Visita = {CheckVisitaQualquer->isChecked(), DataVisitaIni->date(), DataVisitaFim->date()};
    f.Situacao = ComboSituacao->currentIndex();
    f.Tipo = qMax(0, ComboTipo->currentIndex());
    f.QtdeRealizadas = codigo(EditQtdeRealizadas);
    f.VendedorVisita = codigo(EditVendedorVisita);
    f.OrdemVisitas = ComboOrdemVisitas->currentIndex();
    f.VisitasDecrescente = opcao(RGOrdemVisitas) == 1;
    // Not a control: the company comes from the session, so the user cannot choose another here.
    f.Empresa = Sessao().Empresa;
    return f;
}

// Both lists are built from the same f, so they always describe the same criteria. Totals are
// computed as soon as the visits are open, before the page changes to the results.
void TFrmManVisitas::tbSelecionarClick()
{
    const TFiltroManVisitas f = Filtro();
    abrirLista(QueryVisitas, SQLVisitasManutencao(f));
    CalcularTotais();
    // Kept for AbrirClientes(), which runs again after scheduling: the reload then repeats this
    // selection even if the filter controls have been changed since.
    m_sqlClientes = SQLClientesManutencao(f);
    AbrirClientes();
    PageControl1->setCurrentIndex(1);
}

void TFrmManVisitas::AbrirClientes()
{
    abrirLista(QueryClientes, m_sqlClientes);
    // Gives each record a definite blank mark, so a reload starts with no client selected.
    QueryClientes.VisitarRegistros([this](bool) { QueryClientes[u"chk"].SetAsString(QStringLiteral(" ")); });
    // The caption of this column doubles as the state of "mark all", so it has to be reset
    // together with the marks; otherwise the first click on the title would unmark a list that has
    // none marked.
    if (TColumn* c = DBGridClientes->ColumnByFieldName(QStringLiteral("chk")))
        c->SetTitleCaption(QStringLiteral("  "));
    AtualizarLancamento();
}

// Called after each event that can change the client count, and also to give back the controls
// that BtnIncluirVisitaClick() disables when scheduling fails.
void TFrmManVisitas::AtualizarLancamento()
{
    const int n = QueryClientes.Active() ? QueryClientes.RecordCount() : 0;
    LabelQtdeClientes->setText(QStringLiteral("Qtde de clientes : ") + QString::number(n));
    ComboNatureza->setEnabled(n > 0);
    BtnIncluirVisita->setEnabled(n > 0);
}

// Walks the visit list once. Visits are counted by row, while clients, prospects and orders go
// into sets and count once. Two visits of client 7 that both carry order 50, worth 100, give 2
// visits, 1 client, 1 order and a value of 100, not 200.
void TFrmManVisitas::CalcularTotais()
{
    int pendentes = 0, realizadas = 0;
    QSet<int> clientes, prospects, compraram, pedidos;
    double valor = 0;
    QueryVisitas.VisitarRegistros([&](bool) {
        const int cliente = QueryVisitas[u"cliparcod"].AsInteger();
        (QueryVisitas[u"visitas_data_realizacao"].IsNull() ? pendentes : realizadas)++;
        clientes.insert(cliente);
        if (QueryVisitas[u"tipocli"].AsString() == u"Prospect")
            prospects.insert(cliente);
        const int pedido = QueryVisitas[u"visitas_cod_pedido"].AsInteger();
        if (pedido > 0)
            compraram.insert(cliente);
        // An order of another company shows no status: it counts, with value 0.
        static const QStringList fora{QStringLiteral("EX"), QStringLiteral("NC"), QStringLiteral("RJ"), QStringLiteral("RE")};
        // The test on the set must come before the insertion: it is what keeps the value of an
        // order shared by several visits from being added again.
        if (pedido > 0 && !fora.contains(QueryVisitas[u"pvsta"].AsString().trimmed()) && !pedidos.contains(pedido)) {
            pedidos.insert(pedido);
            valor += QueryVisitas[u"pvvt"].AsFloat();
        }
    });
    const auto contagem = [](QLabel* l, const char* titulo, int n) {
        l->setText(QString::fromUtf8(titulo) + QStringLiteral(": ") + FormatFloat(QStringLiteral("#,##0"), n));
    };
    contagem(LabelVisitasSelecionadas, "Visitas Selecionadas", QueryVisitas.RecordCount());
    contagem(LabelVisitasPendentes, "Visitas Pendentes", pendentes);
    contagem(LabelVisitasRealizadas, "Visitas realizadas", realizadas);
    contagem(LabelClientesSelecionados, "Clientes Selecionados", int(clientes.size()));
    contagem(LabelProspects, "Prospects", int(prospects.size()));
    contagem(LabelClientesCompraram, "Clientes que compraram", int(compraram.size()));
    contagem(LabelPedidos, "Pedidos de venda", int(pedidos.size()));
    LabelValorPedidos->setText(QStringLiteral("Valor dos Pedidos: ") + FormatFloat(QStringLiteral("R$ #,##0.00"), valor));
}

void TFrmManVisitas::BtnIncluirVisitaClick()
{
    if (!QueryClientes.Active())
        return;
    // The codes are copied out first, so the transaction works on a fixed list and does not depend
    // on the grid's current record.
    QList<int> marcados;
    QueryClientes.VisitarRegistros([&](bool) {
        if (QueryClientes[u"chk"].AsString() == u"X")
            marcados << QueryClientes[u"cliparcod"].AsInteger();
    });
    if (marcados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque algum cliente."), tmAdvertencia);
        return;
    }
    // In code order, so two workstations scheduling overlapping lists take the clients' visits in one order.
    std::sort(marcados.begin(), marcados.end());
    // Read once before the loop: all the clients of this run get the same date, text and kind,
    // even though events are processed between them.
    TAgendamentoVisita a;
    a.Data = DataAgendamento->dateTime();
    a.Vendedor = Sessao().Usuario;
    a.Observacao = MemoTexto->toPlainText();
    a.Tipo = QStringLiteral("N");
    // Position 1 gives "E"; any other position, including none selected, gives "I".
    a.Natureza = ComboNatureza->currentIndex() == 1 ? QStringLiteral("E") : QStringLiteral("I");
    // Disabled before the loop, which processes events, so that a second run cannot start inside
    // the first; repaint() shows it at once.
    ComboNatureza->setEnabled(false);
    BtnIncluirVisita->setEnabled(false);
    repaint();
    {
        // All the marked clients or none: a failure rolls back the whole list and is reported.
        TAguarde aguarde(2);
        int feitos = 0;
        try {
            TControleTransacao::Executar(this, [&] {
                for (int cliente : marcados) {
                    AgendarOuReagendarVisita(dbkuo(), {cliente, a.Data, a.Vendedor, a.Observacao, a.Tipo, a.Natureza});
                    ++feitos;
                    const QString progresso = QStringLiteral("Agendando: %1 de %2").arg(feitos).arg(marcados.size());
                    StatusBar1->DefinirTextoPainel(0, progresso);
                    if (TFormAguarde* w = FormAguarde())
                        w->Label2->setText(progresso);
                    // Lets the progress text be painted while the transaction is open; user input
                    // is held back, so no click or key can reach the screen halfway through.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
            });
        } catch (const std::exception& e) {
            // The list is not reopened on failure: the marks stay, and the user can try again
            // without marking the clients anew.
            AtualizarLancamento();
            StatusBar1->DefinirTextoPainel(0, QString());
            MostrarMensagem(QStringLiteral("Nenhuma visita foi agendada.\n") + QString::fromUtf8(e.what()), tmAdvertencia);
            return;
        }
    }
    StatusBar1->DefinirTextoPainel(0, QString::number(marcados.size()) + QStringLiteral(" cliente(s) agendado(s)."));
    // Reloading clears the marks, so a second click does not schedule the same clients again, and
    // it enables the launch controls if clients remain. With "no open visit" in the filter, the
    // clients just scheduled can leave the list.
    AbrirClientes();
}

void TFrmManVisitas::AlternarMarca()
{
    if (!QueryClientes.Active() || QueryClientes.IsEmpty())
        return;
    TField& chk = QueryClientes[u"chk"];
    // Only "X" counts as marked; any other content, blank or null, turns into "X".
    chk.SetAsString(chk.AsString() == u"X" ? QStringLiteral(" ") : QStringLiteral("X"));
}

// On the mark column the click marks or unmarks the whole list; on another column it asks for a
// text and moves to the first client whose value begins with it.
void TFrmManVisitas::DBGridClientesTitleClick(TColumn& Coluna)
{
    if (!QueryClientes.Active())
        return;
    if (Coluna.FieldName.compare(QLatin1String("chk"), Qt::CaseInsensitive) == 0) {
        // The caption tells which way to go: "X" means all were marked, so this click clears them;
        // anything else marks them all. Single marks changed since do not alter it.
        const QString nova = Coluna.TitleCaption() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
        TAguarde aguarde(2);
        QueryClientes.VisitarRegistros([&](bool) { QueryClientes[u"chk"].SetAsString(nova); });
        Coluna.SetTitleCaption(nova == u"X" ? nova : QStringLiteral(" "));
        DBGridClientes->viewport()->update();
        return;
    }
    TField* campo = QueryClientes.FindField(Coluna.FieldName);
    if (!campo)
        return;
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Busca de Cliente"),
                        QStringLiteral("Informe (o/a) ") + Coluna.TitleCaption() + QStringLiteral("."), texto))
        return;
    // Searches from the first record and stops with the cursor on the match. Case and outer blanks
    // are ignored, but the match is on the beginning: "sil" finds "Silva" and not "Da Silva". An
    // empty answer matches the first record.
    for (QueryClientes.First(); !QueryClientes.Eof(); QueryClientes.Next())
        if (campo->AsString().trimmed().startsWith(texto.trimmed(), Qt::CaseInsensitive))
            return;
    // The loop ended past the last record, so the cursor is brought back to a real one before the
    // message.
    QueryClientes.First();
    MostrarMensagem(QStringLiteral("Cliente não encontrado."), tmInformacao);
}

// The caption depends on the current visit's client: "Expurgar" for a prospect, "Lista Marrom"
// otherwise, also when no visit is listed.
QString TFrmManVisitas::SegundoItemMenu() const
{
    const bool prospect = QueryVisitas.Active() && !QueryVisitas.IsEmpty()
                          && QueryVisitas[u"tipocli"].AsString() == u"Prospect";
    return prospect ? QStringLiteral("Expurgar") : QStringLiteral("Lista Marrom");
}

void TFrmManVisitas::MostrarMenuVisitas(const QPoint& Posicao)
{
    // No menu without a current visit: its items refer to the current record, which needs a code
    // of at least 1.
    if (!QueryVisitas.Active() || QueryVisitas.IsEmpty() || QueryVisitas[u"visitas_cod"].AsInteger() < 1)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupVisitas"));
    connect(menu.addAction(QStringLiteral("Visualizar")), &QAction::triggered, this, [this] { VisualizarClick(); });
    menu.addAction(SegundoItemMenu());
    // Blocks until the menu closes, so the menu can live on the stack; a chosen action runs before
    // this returns.
    menu.exec(DBGridVisitas->viewport()->mapToGlobal(Posicao));
}

void TFrmManVisitas::VisualizarClick()
{
    if (!QueryVisitas.Active() || QueryVisitas.IsEmpty() || QueryVisitas[u"visitas_cod"].AsInteger() < 1)
        return;
    // The QPointer becomes null if the window is destroyed while it is shown, and the delete below
    // then does nothing; with a raw pointer it would delete twice.
    QPointer<TFrmManVisitasVisu> v = new TFrmManVisitasVisu;
    v->Abrir(QueryVisitas[u"visitas_cod"].AsInteger(), QStringLiteral("G"));
    v->ShowModal();
    delete v.data();
}

} // namespace tavoren
