/*
 * Lets a user edit a report's filter definition, held in memory in m_dados, and saves it together
 * with the report and menu rows of m_dm. The row selected in vlParametros decides m_itemAtual,
 * whose properties fill sgAtributos. A change typed in a cell or in the memo goes back into that
 * item, and the preview is rebuilt from m_dados. m_itemAtual is a bare pointer into m_dados, so it
 * has to be cleared when its item goes and before MostrarFiltros reads its name. m_preenchendo
 * marks the moments when code, not the user, fills the controls.
 */
#include "UnFormCriacaoFiltrosJasper.h"
#include "framework/widgets/EventosDataSet.h"

#include "UnFormAddFiltroJasper.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>

namespace tavoren {

namespace {

// Kept in the hidden third column of sgAtributos for a long-text property; MostrarMemo and
// sgAtributosSetEditText read the mark from there.
const QString kGrande = QStringLiteral("grande");
// Shown in place of an empty long text. sgAtributosSetEditText turns it back into an empty value,
// so the word itself is not stored for such a property.
const QString kVazio = QStringLiteral("vazio");

} // namespace

TFormCriacaoFiltrosJasper::TFormCriacaoFiltrosJasper(QWidget* parent, TDatabase* Banco)
    : TFormCRUD(parent), m_dm(std::make_unique<TDMRelatorio>(Banco))
{
    DefinirAjudaBotao(this, 63);
    // The empty name binds fields to the report row and "menu" those declared with Fonte("menu").
    // The grids and groups used below are null until this call has filled them.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCriacaoFiltrosJasper(),
                          {{"", &m_dm->DsRelatorio}, {"menu", &m_dm->DsMenuRel}});
    for (QToolButton* b : {tbImprimir, tbListagem, tbCopiar})
        b->hide();
    tbExecutar = AdicionarBotao(QStringLiteral("tbExecutar"), {QStringLiteral("Executar")});
    // There is no definition to run yet: a new report, a search or a save enables it, and a
    // deletion disables it again.
    tbExecutar->setEnabled(false);
    connect(tbNovo, &QToolButton::clicked, this, &TFormCriacaoFiltrosJasper::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormCriacaoFiltrosJasper::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormCriacaoFiltrosJasper::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormCriacaoFiltrosJasper::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormCriacaoFiltrosJasper::tbBuscarClick);
    connect(tbExecutar, &QToolButton::clicked, this, &TFormCriacaoFiltrosJasper::tbExecutarClick);
    if (tbSair)
        tbSair->setToolTip(QStringLiteral("Retorna"));
    if (tbAjuda)
        tbAjuda->setToolTip(QStringLiteral("Conteúdo de Ajudas"));
    EditMenuDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditMenuDes"));
    if (auto* b = Componentes.Controle(QStringLiteral("bbMenu")))
        b->setToolTip(QStringLiteral("Listagem de Rotas"));

    vlParametros->setColumnCount(2);
    vlParametros->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Valor")});
    vlParametros->setSelectionBehavior(QAbstractItemView::SelectRows);
    vlParametros->setSelectionMode(QAbstractItemView::SingleSelection);
    // The name cell is the key by which vlParametrosClick finds the item, so it must not be typed
    // over.
    vlParametros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vlParametros->verticalHeader()->hide();
    vlParametros->horizontalHeader()->setStretchLastSection(true);
    vlParametros->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vlParametros, &QTableWidget::itemSelectionChanged, this, &TFormCriacaoFiltrosJasper::vlParametrosClick);
    connect(vlParametros, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        QAction* novo = menu.addAction(QStringLiteral("Novo Filtro"));
        novo->setObjectName(QStringLiteral("NovoFiltro1"));
        // exec returns null when the menu is dismissed, so nothing is added then.
        if (menu.exec(vlParametros->viewport()->mapToGlobal(p)) == novo)
            NovoFiltro1Click();
    });

    sgAtributos->setColumnCount(3);
    sgAtributos->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Valor"), QString()});
    sgAtributos->setColumnWidth(0, 90);
    sgAtributos->setColumnWidth(1, 200);
    sgAtributos->setColumnHidden(2, true);
    sgAtributos->verticalHeader()->hide();
    sgAtributos->horizontalHeader()->setStretchLastSection(false);
    // Qt emits itemChanged for changes made by code as well, so only the value column counts, and
    // only outside a refill.
    connect(sgAtributos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!m_preenchendo && i->column() == 1)
            sgAtributosSetEditText(i->row());
    });
    // A move onto the name column is sent on to the value cell. setCurrentCell emits this signal
    // again, but with column 1, so it goes no deeper. A row of -1, as in an emptied grid, just
    // hides the memo.
    connect(sgAtributos, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna) {
        if (coluna == 0 && linha >= 0)
            sgAtributos->setCurrentCell(linha, 1);
        MostrarMemo(linha);
    });
    // A click on the cell already current opens its memo too.
    connect(sgAtributos, &QTableWidget::cellClicked, this, [this](int linha, int) { MostrarMemo(linha); });
    gbMultiLinha->hide();
    // The memo does not write to the item itself: its text goes into the value cell, and the
    // cell's change applies it. Both ways of editing thus share sgAtributosSetEditText.
    connect(MemoMultLinha, &QPlainTextEdit::textChanged, this, [this] {
        const int linha = sgAtributos->currentRow();
        if (m_preenchendo || linha < 0 || !gbMultiLinha->isVisible())
            return;
        m_modificado = true;
        QTableWidgetItem* i = sgAtributos->item(linha, 1);
        if (i)
            i->setText(MemoMultLinha->toPlainText()); // itemChanged applies it
    });

    m_previa = std::make_unique<TCriadorFiltrosJasper>(this, TbSPreview);
    // Set before Inicializar, so that a change of state or record during it would already reach
    // the screen.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { EstadoMudou(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { RegistroMudou(); };
    Inicializar();
}

TFormCriacaoFiltrosJasper::~TFormCriacaoFiltrosJasper()
{
    // The preview's controls before the definition they read.
    m_previa.reset();
}

TDataSource* TFormCriacaoFiltrosJasper::GetDataSourcePrincipal()
{
    return &m_dm->DsRelatorio;
}

void TFormCriacaoFiltrosJasper::AoInicializar()
{
    // The base goes first; the two calls after it then bring the groups and the filter buttons in
    // line with the starting state and the empty selection.
    TFormCRUD::AoInicializar();
    EstadoMudou(estadoAtual());
    vlParametrosClick();
}

void TFormCriacaoFiltrosJasper::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
}

// ---- state ------------------------------------------------------------------------------------------------------------

void TFormCriacaoFiltrosJasper::EstadoMudou(TEstadoTela Estado)
{
    // Every state but tetConsulta counts as editing, so a new report unlocks the same controls as
    // a changed one. The two buttons are found by name and skipped if absent.
    const bool editando = Estado != TEstadoTela::tetConsulta;
    for (QWidget* w : {static_cast<QWidget*>(gbAtributos), static_cast<QWidget*>(gbFiltros),
                       Componentes.Controle(QStringLiteral("SbDir1")), Componentes.Controle(QStringLiteral("bbMenu"))})
        if (w)
            w->setEnabled(editando);
}

void TFormCriacaoFiltrosJasper::RegistroMudou()
{
    // The group's description is read from its own menu row by the code in menugrupo. While
    // QMenuRel is closed the text stays as it was.
    if (EditMenuDes && m_dm->QMenuRel.Active())
        EditMenuDes->setText(
            AbrirConsultaValor(m_dm->Banco(), QStringLiteral("select menudes from menu where menucod = :0"),
                               m_dm->QMenuRel[u"menugrupo"].AsInteger())
                .toString()
                .toUpper());
}

// ---- the toolbar ------------------------------------------------------------------------------------------------------

void TFormCriacaoFiltrosJasper::tbNovoClick()
{
    m_dm->Novo();
    m_dados.Limpar();
    // Limpar has emptied the definition, and MostrarFiltros starts by reading the current item's
    // name, so the pointer must be null by then.
    m_itemAtual = nullptr;
    MostrarFiltros();
    RefazerPrevia();
    tbExecutar->setEnabled(true);
    if (auto* e = Componentes.Controle(QStringLiteral("DBEdit1")))
        e->setFocus();
}

void TFormCriacaoFiltrosJasper::tbAlterarClick()
{
    if (!Controle()->TemRegistro())
        return;
    m_dm->Alterar();
    if (auto* e = Componentes.Controle(QStringLiteral("DBEdit1")))
        e->setFocus();
}

void TFormCriacaoFiltrosJasper::tbGravarClick()
{
    TQuery& q = m_dm->QRelatorio;
    if (!q.IsEditing())
        return;
    // A lookup's SELECT runs for every user who opens the report: refused before anything is written.
    if (const QString recusa = ValidarDefinicao(m_dados); !recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    // Tells a failure after Post from one in Post itself: only the former needs RetomarEdicao to
    // bring the row back to edit.
    bool postado = false;
    // A dataset exception has its own message routine, an EAbort ends the save without a message,
    // and other standard exceptions show their text.
    try {
        q.Post();
        postado = true;
        // GravarDefinicao is evaluated first, as the argument, so Gravar receives the text with
        // the name, report file and memo already applied.
        m_dm->Gravar(GravarDefinicao());
        q.ExecutarAposRolagem();
        tbExecutar->setEnabled(true);
        setWindowTitle(m_dados.Arquivo);
        AvisarGravacao(this);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing reached the database: the report is back in edit as typed, to be saved again.
        if (postado)
            m_dm->RetomarEdicao();
        const auto* pg = dynamic_cast<const pg::PgError*>(&e);
        MostrarMensagem(pg ? pg->message() : QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

QString TFormCriacaoFiltrosJasper::GravarDefinicao()
{
    // The name follows the menu key: report code 42 gives "rel42.xml".
    m_dados.Arquivo = m_dm->ChaveMenu() + QStringLiteral(".xml");
    m_dados.Jasper = m_dm->QRelatorio[u"relatorioarqjasper"].AsString();
    if (gbMultiLinha->isVisible())
        if (QTableWidgetItem* i = sgAtributos->item(sgAtributos->currentRow(), 1)) {
            // With signals blocked, setText does not apply the value through itemChanged; the
            // direct call below does it once. With no current row, item() gives null and this step
            // is skipped.
            const QSignalBlocker b(sgAtributos);
            i->setText(MemoMultLinha->toPlainText());
            sgAtributosSetEditText(i->row());
        }
    m_modificado = false;
    return m_dados.Salvar();
}

void TFormCriacaoFiltrosJasper::tbExcluirClick()
{
    // A report being edited must be saved or cancelled before it can be deleted.
    if (!Controle()->TemRegistro() || m_dm->QRelatorio.IsEditing())
        return;
    const QString nome = m_dm->QRelatorio[u"relatoriodes"].AsString();
    if (MostrarMensagem(QStringLiteral("tem certeza que deseja excluir o Relatório\r\n\"%1\"?").arg(nome),
                        tmConfirmaExclusao)
        != mrYes)
        return;
    try {
        // The screen is emptied only after Excluir returns. If it throws, the definition, the
        // grids and the preview stay as they were.
        m_dm->Excluir();
        m_dados.Limpar();
        m_itemAtual = nullptr;
        MostrarFiltros();
        RefazerPrevia();
        tbExecutar->setEnabled(false);
    } catch (const std::exception& e) {
        const auto* pg = dynamic_cast<const pg::PgError*>(&e);
        MostrarMensagem(pg ? pg->message() : QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCriacaoFiltrosJasper::tbBuscarClick()
{
    // When the search returns false, the definition on screen is left untouched.
    if (!MostrarPesquisaDataSource(
            TConsultaBusca("select relatoriocod,relatoriodes,relatorioarqjasper from relatorio where relatoriodes like "
                           ":0 order by relatoriodes")
                .NoBanco(&m_dm->Banco()),
            &m_dm->DsRelatorio, &m_dm->QRelatorio[u"relatoriodes"], true))
        return;
    // A definition that cannot be loaded does not stop the search: whatever was read is dropped,
    // and the report found is shown with an empty filter list.
    try {
        TDMXMLRelatorio::CarregarDefinicao(m_dm->Banco(), m_dm->Codigo(), m_dados);
    } catch (const std::exception& e) {
        m_dados.Limpar();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Set after loading, so the current menu key wins over any name in the loaded text, and also
    // after Limpar. MostrarFiltros uses it as the window title.
    m_dados.Arquivo = m_dm->ChaveMenu() + QStringLiteral(".xml");
    m_itemAtual = nullptr;
    MostrarFiltros();
    RefazerPrevia();
    tbExecutar->setEnabled(true);
}

void TFormCriacaoFiltrosJasper::tbExecutarClick()
{
    // What the screen shows, saved or not, as users will run it.
    if (m_dm->QRelatorio.Active())
        m_dados.Jasper = m_dm->QRelatorio[u"relatorioarqjasper"].AsString();
    auto* f = new TFormFiltroJasperArquivo;
    try {
        // The definition is handed over as text and parsed into the other screen's own copy, so
        // later edits here do not change a screen already open.
        f->MontarFiltros(m_dados.Salvar());
    } catch (...) {
        // The new form has no parent to delete it, so it is freed here before the exception goes
        // on; Execucao keeps its former value.
        delete f;
        throw;
    }
    Execucao = f;
    f->show();
}

void TFormCriacaoFiltrosJasper::SbDir1Click()
{
    const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o Arquivo Jasper"),
                                                         PastaPrograma(),
                                                         QStringLiteral("Arquivos Jasper (*.jasper);;Todos os Arquivos (*.*)"));
    // The dialog gives an empty name when cancelled, and the field then keeps its value.
    if (arquivo.isEmpty())
        return;
    if (m_dm->DsRelatorio.Edit())
        m_dm->QRelatorio[u"relatorioarqjasper"].SetAsString(arquivo);
}

// ---- the filters ------------------------------------------------------------------------------------------------------

void TFormCriacaoFiltrosJasper::MostrarFiltros()
{
    setWindowTitle(m_dados.Arquivo.isEmpty() ? QStringLiteral("Manutenção de Filtros de Relatórios") : m_dados.Arquivo);
    // The name is taken before the grid is rebuilt, because rows may have moved: the selection is
    // restored by name, not by row number.
    const QString atual = m_itemAtual ? m_itemAtual->Nome() : QString();
    {
        // Without this, refilling and selecting would run vlParametrosClick on a half-built grid.
        // It is called once at the end instead.
        const QSignalBlocker b(vlParametros);
        vlParametros->setRowCount(int(m_dados.Items.size()));
        for (size_t i = 0; i < m_dados.Items.size(); ++i) {
            vlParametros->setItem(int(i), 0, new QTableWidgetItem(m_dados.Items[i]->Nome()));
            vlParametros->setItem(int(i), 1, new QTableWidgetItem(DescreverTipoItem(m_dados.Items[i].get())));
        }
        const int linha = m_dados.IndiceItem(atual);
        vlParametros->clearSelection();
        if (linha >= 0)
            vlParametros->selectRow(linha);
    }
    vlParametrosClick();
}

void TFormCriacaoFiltrosJasper::vlParametrosClick()
{
    const int linha = vlParametros->currentRow();
    // After clearSelection the table can still have a current row, so a selected cell is required
    // too.
    const bool selecionada = linha >= 0 && !vlParametros->selectedItems().isEmpty();
    m_itemAtual = selecionada && vlParametros->item(linha, 0)
        ? m_dados.LocalizarItem(vlParametros->item(linha, 0)->text())
        : nullptr;
    MostrarAtributos(m_itemAtual);
    const int n = vlParametros->rowCount();
    if (auto* b = Componentes.Controle(QStringLiteral("bbExcluir")))
        b->setEnabled(m_itemAtual);
    // With three filters, row 0 can only go down (0 < 2), row 1 both ways and row 2 only up.
    if (auto* b = Componentes.Controle(QStringLiteral("bbSubir")))
        b->setEnabled(m_itemAtual && linha > 0);
    if (auto* b = Componentes.Controle(QStringLiteral("bbDescer")))
        b->setEnabled(m_itemAtual && linha < n - 1);
    if (auto* b = Componentes.Controle(QStringLiteral("bbNovo")))
        b->setEnabled(true);
}

void TFormCriacaoFiltrosJasper::MostrarAtributos(TItemRelatorioJasper* Item)
{
    const QSignalBlocker b(sgAtributos);
    m_preenchendo = true;
    gbMultiLinha->hide();
    sgAtributos->setRowCount(0);
    if (!Item) {
        gbAtributos->setTitle(QStringLiteral("Atributos"));
        // The signal blocker ends by itself but this flag does not: left true, it would make the
        // change handlers ignore what the user types.
        m_preenchendo = false;
        return;
    }
    gbAtributos->setTitle(QStringLiteral("Atributos - ") + Item->Nome());
    QStringList propriedades = Item->Propriedades();
    // The name is left out because the filter grid finds items by it; in this screen it is given
    // only when the filter is created.
    propriedades.removeAll(QStringLiteral("Nome"));
    std::sort(propriedades.begin(), propriedades.end());
    sgAtributos->setRowCount(int(propriedades.size()));
    for (int i = 0; i < propriedades.size(); ++i) {
        const QString& p = propriedades[i];
        const bool grande = TItemRelatorioJasper::PropriedadeGrande(p);
        const QString valor = Item->ObterPropriedade(p);
        auto* nome = new QTableWidgetItem(p);
        // Enabled only, so the property name can be neither edited nor selected.
        nome->setFlags(Qt::ItemIsEnabled);
        sgAtributos->setItem(i, 0, nome);
        // An empty long text shows "vazio", while an empty short value shows an empty cell.
        auto* v = new QTableWidgetItem(grande && valor.isEmpty() ? kVazio : valor);
        if (grande)
            v->setBackground(palette().toolTipBase());
        sgAtributos->setItem(i, 1, v);
        sgAtributos->setItem(i, 2, new QTableWidgetItem(grande ? kGrande : QString()));
    }
    m_preenchendo = false;
}

void TFormCriacaoFiltrosJasper::MostrarMemo(int Linha)
{
    const QTableWidgetItem* marca = Linha >= 0 ? sgAtributos->item(Linha, 2) : nullptr;
    // A long text with a value opens in the memo; an empty one ("vazio") is typed in its cell.
    if (!marca || marca->text() != kGrande || !m_itemAtual
        || m_itemAtual->ObterPropriedade(sgAtributos->item(Linha, 0)->text()).isEmpty()) {
        gbMultiLinha->hide();
        return;
    }
    // The memo may still be visible from the row before. Without the flag, filling it would pass
    // for typing, mark the definition as modified and rebuild the preview.
    m_preenchendo = true;
    MemoMultLinha->setPlainText(m_itemAtual->ObterPropriedade(sgAtributos->item(Linha, 0)->text()));
    m_preenchendo = false;
    gbMultiLinha->show();
}

void TFormCriacaoFiltrosJasper::sgAtributosSetEditText(int Linha)
{
    if (!m_itemAtual || Linha < 0 || Linha >= sgAtributos->rowCount())
        return;
    const QString propriedade = sgAtributos->item(Linha, 0)->text();
    QString valor = sgAtributos->item(Linha, 1)->text();
    const bool grande = sgAtributos->item(Linha, 2) && sgAtributos->item(Linha, 2)->text() == kGrande;
    // Only a long text is translated back: "vazio" typed in a short property is stored as that
    // word.
    if (grande && valor == kVazio)
        valor.clear();
    m_itemAtual->AtribuirPropriedade(propriedade, valor);
    m_modificado = true;
    // Runs on each applied change, so typing in the memo rebuilds the preview with every
    // keystroke.
    RefazerPrevia();
}

void TFormCriacaoFiltrosJasper::RefazerPrevia()
{
    m_previa->CriarFiltros(m_dados);
    m_previa->Montar();
}

void TFormCriacaoFiltrosJasper::NovoFiltro1Click()
{
    TFormAddFiltroJasper dialogo;
    if (dialogo.ShowModal() != mrOk)
        return;
    TItemRelatorioJasper* item = nullptr;
    // The dialog's type index picks the kind of filter; an index outside 0 to 4 adds nothing.
    switch (dialogo.Tipo()) {
    case 0:
        item = m_dados.AdicionarCampoValor();
        break;
    case 1:
        item = m_dados.AdicionarCampoData();
        break;
    case 2:
        item = m_dados.AdicionarCampoBusca();
        break;
    case 3:
        item = m_dados.AdicionarCampoSelecao();
        break;
    case 4:
        item = m_dados.AdicionarCampoRadio();
        break;
    default:
        return;
    }
    // The name must be set before MostrarFiltros, which lists the item and selects it again by
    // name.
    item->AtribuirPropriedade(QStringLiteral("Nome"), dialogo.Nome());
    // Properties are set as text. Each new filter starts at the same position and width, to be
    // adjusted in the attribute grid.
    item->AtribuirPropriedade(QStringLiteral("PosX"), QStringLiteral("50"));
    item->AtribuirPropriedade(QStringLiteral("PosY"), QStringLiteral("100"));
    item->AtribuirPropriedade(QStringLiteral("Largura"), QStringLiteral("50"));
    m_modificado = true;
    m_itemAtual = item;
    MostrarFiltros();
    RefazerPrevia();
}

void TFormCriacaoFiltrosJasper::bbExcluirClick()
{
    if (!m_itemAtual)
        return;
    // Copied now, since the pointer is cleared before RemoverItem needs the name.
    const QString nome = m_itemAtual->Nome();
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja remover o filtro: ") + nome + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // The preview's filters read the item: they go first.
    m_previa->Limpar();
    m_itemAtual = nullptr;
    m_dados.RemoverItem(nome);
    MostrarFiltros();
    RefazerPrevia();
    m_modificado = true;
}

void TFormCriacaoFiltrosJasper::SelecionarLinha(int Linha)
{
    if (Linha < 0 || Linha >= vlParametros->rowCount())
        return;
    // Both calls are needed: vlParametrosClick reads the current row and also asks for a
    // selection.
    vlParametros->setCurrentCell(Linha, 1);
    vlParametros->selectRow(Linha);
    vlParametros->setFocus();
}

void TFormCriacaoFiltrosJasper::bbSubirClick()
{
    if (!m_itemAtual)
        return;
    m_dados.SubirItem(m_itemAtual->Nome());
    MostrarFiltros();
    RefazerPrevia();
    m_modificado = true;
    // The row is looked up again after the move: the last of three filters goes from row 2 to row
    // 1. MostrarFiltros sets m_itemAtual anew, hence the test for null.
    SelecionarLinha(m_dados.IndiceItem(m_itemAtual ? m_itemAtual->Nome() : QString()));
}

void TFormCriacaoFiltrosJasper::bbDescerClick()
{
    if (!m_itemAtual)
        return;
    m_dados.DescerItem(m_itemAtual->Nome());
    MostrarFiltros();
    RefazerPrevia();
    m_modificado = true;
    // The mirror of bbSubirClick: the first of three filters goes from row 0 to row 1.
    SelecionarLinha(m_dados.IndiceItem(m_itemAtual ? m_itemAtual->Nome() : QString()));
}

// ---- keys ---------------------------------------------------------------------------------------------------------------

void TFormCriacaoFiltrosJasper::FormKeyPress(QChar& Key)
{
    QWidget* foco = focusWidget();
    // A cell being edited has the focus in a child editor of the grid, so ancestors are checked as
    // well. For these controls the base never sees the key.
    for (QWidget* w : {static_cast<QWidget*>(sgAtributos), static_cast<QWidget*>(MemoMultLinha),
                       Componentes.Controle(QStringLiteral("DBEdit1")), Componentes.Controle(QStringLiteral("DBEdit2"))})
        if (w && foco && (foco == w || w->isAncestorOf(foco)))
            return;
    TFormCRUD::FormKeyPress(Key);
}

void TFormCriacaoFiltrosJasper::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Ctrl+S saves only while the report is being edited; otherwise the base handles it. Key is
    // zeroed to mark it as used.
    if (Key == Qt::Key_S && (Shift & Qt::ControlModifier) && m_dm->QRelatorio.IsEditing()) {
        Key = 0;
        tbGravarClick();
        return;
    }
    TFormCRUD::FormKeyDown(Key, Shift);
}

} // namespace tavoren
