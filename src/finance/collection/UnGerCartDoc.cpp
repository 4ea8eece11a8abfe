/*
 * Lists the titles to receive or to pay, keeps the user's marks and sends the marked titles to
 * another portfolio. tbSelecionarClick builds the filter and reopens QueryDoc; AlternarMarca and
 * MarcarTodos write "X" or a blank in its check column and keep m_marcados in step; tbGravarClick
 * reads the marks back from the rows, not from the counter, and calls MoverCarteiraTitulos. The
 * marks are cached edits and are never written to the database by this form. mostrarMarcados
 * refreshes the count and the save button, and must follow a change to the rows or marks.
 */
#include "UnGerCartDoc.h"

#include "finance/services/UnCarteiraTitulos.h"
#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>

namespace tavoren {

// The columns and conditions come from the code shared by the title lists; only the order is
// decided here, by due date and then document number.
TTrechoSQL SQLTitulosCarteira(const TFiltroTitulosCobranca& f)
{
    TTrechoSQL s(SQLColunasTitulosCobranca(true));
    s += SQLCondicoesTitulosCobranca(f);
    return s + QStringLiteral(" order by docdvenc,docnum");
}

TFormGerCartDoc::TFormGerCartDoc(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // The marks live in the list only: the move is written by the title service.
    QueryDoc.SetCachedUpdates(true);
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    // The money columns are declared by name, so a column renamed in the shared select must be
    // renamed here too.
    QueryDoc.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("docdescb"), QStringLiteral("docjurosb"),
                               QStringLiteral("valor_pag"), QStringLiteral("docdesc"), QStringLiteral("docjuros")});
    // The control pointers are null before this call, so the statements that use the grid, the
    // combo and the progress bar have to come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormGerCartDoc(), {{"doc", &DsDoc}});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid calls back into the form for both gestures: the first function toggles the current
    // row, the second is for the title of the check column.
    m_busca = LigarGradeTitulosCobranca(DBGrid1, QueryDoc, [this] { AlternarMarca(); }, [this] { MarcarTodos(); });
    // Position 1 is "Dt. Vencimento", so the list filters by due date unless the user changes it.
    ComboData->setCurrentIndex(1);
    ProgressBar1->setVisible(false);
    StatusBar1->DefinirLarguraPainel(0, 260);
    mostrarMarcados();
}

// The property is read at each call and compared without regard to case or outer spaces: " pagar "
// gives false. A missing property gives an empty text and therefore true, to receive.
bool TFormGerCartDoc::Receber() const
{
    return property("Tipo").toString().trimmed().toUpper() != QLatin1String("PAGAR");
}

void TFormGerCartDoc::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    setWindowTitle(Receber() ? QStringLiteral("Gerenciamento de carteira de contas a Receber")
                             : QStringLiteral("Gerenciamento de carteira de contas a Pagar"));
    // Needs the database and the built combo, so it waits for the first showing instead of running
    // in the constructor.
    preencherCarteiras();
    const QDate hoje = ObterDataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    PrepararTela(this);
    mostrarMarcados();
}

// Each entry is the code, a space and the description. tbGravarClick takes the code back out of
// that text, so the code must stay in front: an entry "3 Custódia" has to yield 3.
void TFormGerCartDoc::preencherCarteiras()
{
    ComboCarteiras->clear();
    TQuery q(QStringLiteral("select cart_codigo,cart_descricao from carteiras order by cart_codigo"));
    AbrirDataSet(q);
    for (q.First(); !q.Eof(); q.Next())
        ComboCarteiras->addItem(q[u"cart_codigo"].AsString() + QLatin1Char(' ') + q[u"cart_descricao"].AsString());
    // With no portfolio registered the position is -1, which tbGravarClick refuses as no
    // destination.
    ComboCarteiras->setCurrentIndex(ComboCarteiras->count() > 0 ? 0 : -1);
}

// Direction and company are set after the screen is read, so they come from the menu property and
// the session whatever the controls contain.
TFiltroTitulosCobranca TFormGerCartDoc::Filtro() const
{
    TFiltroTitulosCobranca f = LerFiltroTitulosCobranca(this);
    f.Receber = Receber();
    f.Empresa = Sessao().Empresa;
    return f;
}

void TFormGerCartDoc::tbSelecionarClick()
{
    m_marcados = 0;
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    TFiltroTitulosCobranca f = Filtro();
    // Each call puts the typed code in the filter or refuses a text that is no number. The checks
    // stop at the first refusal, and the query is then not reopened.
    if (!LerCodigoFiltro(EditTC, f.Cobranca) || !LerCodigoFiltro(EditDev, f.Cliente) ||
        !LerCodigoFiltro(EditCart, f.Carteira)) {
        MostrarMensagem(QStringLiteral("Os códigos de cobrança, devedor e carteira aceitam apenas números."),
                        tmAdvertencia);
        return;
    }
    ReabrirDataSet(QueryDoc, SQLTitulosCarteira(f));
    mostrarMarcados();
}

void TFormGerCartDoc::AlternarMarca()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    // Tested before the toggle, so a title without an account can never acquire a mark here;
    // MarcarTodos applies the same rule.
    if (QueryDoc[u"doc_conta_id"].IsNull()) {
        MostrarMensagem(QStringLiteral("Esse documento não possui uma conta."), tmAdvertencia);
        return;
    }
    // Whatever is not "X" counts as unmarked, so an empty check and the blank written by an
    // earlier unmarking behave alike.
    const bool marcar = QueryDoc[u"check"].AsString() != QLatin1String("X");
    QueryDoc.Edit();
    QueryDoc[u"check"].SetAsString(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    QueryDoc.Post();
    // The counter moves by one with each toggle: with 2 marked, unmarking one gives 1. It is not
    // recounted from the rows.
    m_marcados += marcar ? 1 : -1;
    mostrarMarcados();
}

void TFormGerCartDoc::MarcarTodos()
{
    if (!QueryDoc.Active() || QueryDoc.IsEmpty())
        return;
    TColumn* coluna = DBGrid1->Columns(0);
    // The title of the column is the state of the toggle: a blank title marks, an "X" unmarks.
    // Marks made row by row do not change it.
    const bool marcar = coluna->TitleCaption() != QLatin1String("X");
    coluna->SetTitleCaption(marcar ? QStringLiteral("X") : QStringLiteral(" "));
    ProgressBar1->setRange(0, QueryDoc.RecordCount());
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    // Each row is rewritten below, so the count restarts from zero. With 5 titles, 2 of them
    // without an account, marking gives 3 and unmarking gives 0.
    m_marcados = 0;
    {
        // The grid is detached from the query while the loop walks the rows, so it does not follow
        // each step. The braces end the guard's life before the final refresh.
        TControlesDesligados guarda(QueryDoc);
        for (QueryDoc.First(); !QueryDoc.Eof(); QueryDoc.Next()) {
            const bool marca = marcar && !QueryDoc[u"doc_conta_id"].IsNull();
            QueryDoc.Edit();
            QueryDoc[u"check"].SetAsString(marca ? QStringLiteral("X") : QStringLiteral(" "));
            QueryDoc.Post();
            m_marcados += marca ? 1 : 0;
            ProgressBar1->setValue(ProgressBar1->value() + 1);
            // Lets the progress bar repaint during the loop. User input is left out, since a click
            // handled here could start another selection or marking on the query being walked.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QueryDoc.First();
    }
    ProgressBar1->setVisible(false);
    mostrarMarcados();
}

// Saving is enabled by the presence of rows, not of marks, which is why tbGravarClick checks for
// marks itself.
void TFormGerCartDoc::mostrarMarcados()
{
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Qt Documentos selecionados: %1").arg(m_marcados));
    Componentes.Controle<QWidget>(QStringLiteral("tbGravar"))->setEnabled(QueryDoc.Active() && !QueryDoc.IsEmpty());
}

// Validates marks and destination before asking for confirmation, and each refusal returns with
// the list untouched.
void TFormGerCartDoc::tbGravarClick()
{
    TMovimentoCarteira m;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
                m.Titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger()});
        });
    if (m.Titulos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    if (ComboCarteiras->currentIndex() < 0) {
        MostrarMensagem(QStringLiteral("Selecione uma Carteira Destino para os documentos selecionados."),
                        tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja enviar esses documentos para esse tipo de carteira?"),
                        tmConfirmacao) != mrYes)
        return;
    // The destination is recovered from the text of the entry, in the format preencherCarteiras
    // gave it.
    m.Carteira = ExtrairCodigoTexto(ComboCarteiras->currentText()).toInt();
    m.Usuario = Sessao().Usuario;
    try {
        MoverCarteiraTitulos(TControleTransacao::ObterDatabase(), m);
    } catch (const std::exception& e) {
        // Nothing moved: the list keeps its marks.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Selecting again clears the marks and the counter, so the same titles are not sent twice by a
    // second click.
    tbSelecionarClick();
}

void TFormGerCartDoc::tbSairClick() { close(); }

// Escape asks before closing only while titles are listed. The key is set to 0 first, so it is
// consumed whether the answer is yes or no; with an empty or closed list it goes to the base form.
void TFormGerCartDoc::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && QueryDoc.Active() && !QueryDoc.IsEmpty()) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            close();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
