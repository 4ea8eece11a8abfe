/*
 * Lets the user edit one cost column over a cached query, moving between two states, consulting
 * and altering. DefinirEstado is where the state flag, the buttons, the grid's read-only mode and
 * the status bar change together. Selecting opens the list, altering unlocks the grid, and posted
 * rows wait in the cache until saving applies them in one transaction. Esc and closing the window
 * are the other ways out of altering, and both ask first.
 */
#include "UnFormAtuCReal.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QAbstractButton>

namespace tavoren {

// UsPrec, QueryPrec and DsPrec are declared in this order because each takes the address of the
// one before. Only an update statement is given. It finds the row by the OLD_ key values, so the
// key read from the server decides which row is written.
TFormAtuCReal::TFormAtuCReal(QWidget* parent)
    : TFormBase(parent),
      UsPrec(QStringLiteral("update est set estcre = :estcre where estempparcod = :OLD_estempparcod and estprocod = "
                            ":OLD_estprocod"),
             QString(), QString()),
      QueryPrec("select estprocod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as descricao, proref, "
                "estcre, estempparcod from est join pro on estprocod = procod and estempparcod = :0 "
                "join seg on segcod = prosegcod join marcas on marcascod = promarcascod "
                "join sseg on ssegcod = prossegcod order by descricao",
                {}, &UsPrec),
      DsPrec(&QueryPrec, false), Tela(this)
{
    DefinirAjuda(this, 108);
    setObjectName("FormAtuCReal");
    setWindowTitle(QStringLiteral("Atualizar Custo Real"));
    QueryPrec.Name = QStringLiteral("QueryPrec");
    // With cached updates a Post stays in memory, which is what lets Esc discard every row typed
    // since altering began.
    QueryPrec.SetCachedUpdates(true);
    // Construir creates the controls and fills DBGrid1, so everything below that touches the grid
    // has to come after it.
    Tela.Construir(AreaCliente(), DeclaracaoFormAtuCReal(), {{"prec", &DsPrec}});
    // Rows are neither added nor removed.
    QueryPrec.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryPrec.BeforeDelete = [](TDataSet&) { Abort(); };
    // The searches name a field by its column's title.
    QueryPrec.AfterOpen = [this](TDataSet& q) {
        // A column whose field is not in the result is skipped, hence the null test.
        for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
            if (TField* f = q.FindField(DBGrid1->Columns(i)->FieldName))
                f->SetDisplayLabel(DBGrid1->Columns(i)->TitleCaption());
    };
    m_busca = new TGridCustomizado(DBGrid1);
    m_busca->TituloBusca = QStringLiteral("Busca de Produtos");
    m_busca->MensagemNaoEncontrado = QStringLiteral("Produto não encontrado.");
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (TField* f = c.Field())
            m_busca->BuscarRegistroColuna(f);
    };
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (m_alterando)
            AvancarColunaGrade(DBGrid1, Key);
    };
    // Only estcre accepts typing. This column lock is permanent, while the grid's own read-only
    // flag follows the state.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetReadOnly(DBGrid1->Columns(i)->FieldName != QLatin1String("estcre"));
    Tela.Controle<QWidget>(QStringLiteral("tbAlterar"))->setEnabled(false);
    DefinirEstado(false);
}

void TFormAtuCReal::FormShow()
{
    TFormBase::FormShow();
    // The test for " - [" keeps a second showing of the form from appending the login again.
    if (!windowTitle().contains(QLatin1String(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + u']');
}

void TFormAtuCReal::DefinirEstado(bool Alterando)
{
    m_alterando = Alterando;
    const auto botao = [this](const char* nome) { return Tela.Controle<QWidget>(QLatin1String(nome)); };
    botao("tbGravar")->setEnabled(Alterando);
    botao("tbSair")->setEnabled(!Alterando);
    if (Alterando) {
        botao("tbAlterar")->setEnabled(false);
        botao("tbSelecionar")->setEnabled(false);
    } else {
        // Altering needs an open list with at least one row, so an empty result leaves the button
        // disabled.
        botao("tbAlterar")->setEnabled(QueryPrec.Active() && !QueryPrec.IsEmpty());
    }
    DBGrid1->SetReadOnly(!Alterando);
    DBGrid1->setSelectionBehavior(Alterando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->ColumnByFieldName(QStringLiteral("estcre"))
        ->SetColor(Alterando ? QColor(Qt::white) : QColor(QStringLiteral("#FFFFE1")));
    StatusBar1->DefinirTextoPainel(1, Alterando ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

// Also run by the Esc path, to read the stored costs again after the typed ones are dropped.
void TFormAtuCReal::tbSelecionarClick()
{
    QueryPrec.Close();
    QueryPrec.SetParams(Sessao().Empresa);
    AbrirDataSet(QueryPrec);
    // Disabled only after the open, so an exception there leaves the button available for another
    // try.
    Tela.Controle<QWidget>(QStringLiteral("tbSelecionar"))->setEnabled(false);
    DefinirEstado(false);
}

void TFormAtuCReal::tbAlterarClick()
{
    if (!QueryPrec.Active() || QueryPrec.IsEmpty())
        return;
    // The state changes first, because the grid must be writable and selecting single cells before
    // the cursor is put on the cost column.
    DefinirEstado(true);
    DBGrid1->SetSelectedIndex(DBGrid1->ColumnByFieldName(QStringLiteral("estcre"))->Index());
    DBGrid1->setFocus();
}

bool TFormAtuCReal::tbGravarClick()
{
    if (!m_alterando)
        return true;
    try {
        // The row still being typed is not in the cache yet. Without this Post its cost would be
        // left out of the save.
        if (QueryPrec.IsEditing())
            QueryPrec.Post();
        AplicarAtualizacoesTransacao(QueryPrec);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        // The altering state is kept, so the user can correct and save again, and FormClose reads
        // the false as a reason to keep the window open.
        return false;
    }
    DefinirEstado(false);
    return true;
}

void TFormAtuCReal::tbSairClick()
{
    close();
}

void TFormAtuCReal::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_alterando) {
        // The key is consumed even when the answer is no, so Esc never reaches the base form
        // during an alteration.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // Two steps: Cancel drops the row in edit, CancelUpdates the rows already posted to
            // the cache.
            if (QueryPrec.IsEditing())
                QueryPrec.Cancel();
            QueryPrec.CancelUpdates();
            tbSelecionarClick();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormAtuCReal::FormClose(TCloseAction& Action)
{
    if (m_alterando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        // The save runs only on a yes, thanks to the short circuit. A cancel or a failed save both
        // stop the closing, with the typed costs still there.
        if (r == mrCancel || (r == mrYes && !tbGravarClick())) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == mrNo && QueryPrec.IsEditing())
            QueryPrec.Cancel();
    }
    QueryPrec.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
