/*
 * Keeps one program-wide memory behind the code edits and the rights tree, and builds the shared
 * form routines around it. AtivarMemoriaCodigo arms a flag; the next MemorizarCodigoCampo or
 * SairCampoCodigo stores the code and disarms it, and GuardarTextosCampos keeps or restores the
 * description texts that belong to that code. Nearly everything that writes to a control goes
 * through DefinirTextoControle, which chooses between the data field and the widget. The rights
 * tree functions reach the users screen through the pointers set by DefinirListaPrivilegios, so
 * that registration has to come before marks can be recorded.
 */
#include "EventosFormulario.h"

#include "ControlesDados.h"
#include "DBGrid.h"
#include "EventosControle.h"
#include "EventosDataSet.h"
#include "EventosMensagem.h"
#include "EventosTela.h"
#include "ProvedorRespostas.h"
#include "UnBase.h"
#include "UnValidacoesUtil.h"
#include "VerificacoesDataSet.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosString.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/TextoDocumento.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTreeWidget>

namespace tavoren {

namespace {

// The state shared by all screens: the remembered code with its flag and text snapshot, and the
// users screen's registration. The two QPointer members turn null by themselves when their widget
// is destroyed; privilegios is a plain pointer to a list owned elsewhere, so it must be withdrawn
// with LiberarNosMenu before that list goes away.
struct Memoria {
    bool ativa = false;
    QString codigo;
    QStringList textos;
    QPointer<QListWidget> chkListUsu;
    QPointer<QWidget> painelPrivilegios;
    std::vector<TEntradaPrivilegio>* privilegios = nullptr;
};

Memoria& M()
{
    static Memoria m;
    return m;
}

// The field behind a data-aware edit, or nullptr for every other control; callers use the null to
// fall back to writing the widget itself.
TField* CampoDe(const QWidget* controle)
{
    if (auto* e = qobject_cast<const TDBEdit*>(controle))
        return e->Field();
    return nullptr;
}

bool SomenteLeitura(const QWidget* controle)
{
    if (auto* e = qobject_cast<const QLineEdit*>(controle))
        return e->isReadOnly();
    return false;
}

} // namespace

// ---- code-edit conventions ------------------------------------------------------------------------------------

void AtivarMemoriaCodigo() { M().ativa = true; }
bool MemoriaCodigoAtiva() { return M().ativa; }
QString CodigoMemorizado() { return M().codigo; }
void DefinirCodigoMemorizado(const QString& codigo) { M().codigo = codigo; }
const QStringList& TextosGuardados() { return M().textos; }

namespace {
const char* const kCaixaDocumento = "CaixaDocumento";
} // namespace

void MarcarCaixaDocumento(QWidget* caixa)
{
    if (caixa)
        caixa->setProperty(kCaixaDocumento, true);
}

void DefinirTextoControle(QWidget* controle, const QString& texto)
{
    if (!controle)
        return;
    // While the record is being edited the field is the target, not the widget, so that the text
    // becomes part of the record. Outside editing, or with a read-only field, the code falls
    // through and changes just what the widget shows.
    if (TField* f = CampoDe(controle)) {
        if (f->DataSet().IsEditing() && !f->ReadOnly()) {
            if (f->Text() != texto)
                f->SetText(texto);
            return;
        }
    }
    // The punctuated form is used for line edits and labels; the branches for combo boxes, memos
    // and the "text" property take the text as given.
    const QString exibido = controle->property(kCaixaDocumento).toBool() ? TextoDocumento(texto) : texto;
    if (auto* e = qobject_cast<QLineEdit*>(controle))
        e->setText(exibido);
    else if (auto* l = qobject_cast<QLabel*>(controle))
        l->setText(exibido);
    else if (auto* c = qobject_cast<QComboBox*>(controle)) {
        if (c->isEditable())
            c->setEditText(texto);
        else
            c->setCurrentIndex(c->findText(texto)); // a text no item has leaves none chosen
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle))
        m->setPlainText(texto);
    else if (auto* t = qobject_cast<QTextEdit*>(controle))
        t->setPlainText(texto);
    else
        controle->setProperty("text", texto);
}

void MemorizarCodigoCampo(TField& Campo)
{
    if (!M().ativa)
        return;
    // Taking the code on entry also uses up the flag, so a later SairCampoCodigo finds it cleared
    // and keeps the code the edit was entered with.
    M().codigo = RemoverZerosEsquerda(Campo.AsString());
    M().ativa = false;
}

void SairCampoCodigo(QWidget* Sender, const QList<QWidget*>& Descricoes)
{
    RestaurarCorCampo(Sender);
    if (!M().ativa)
        return;
    // The code is stored before the descriptions are recorded because GuardarTextosCampos looks at
    // it: with an empty code it blanks the snapshot whatever mode is asked for.
    M().codigo = RemoverZerosEsquerda(TextoControle(Sender));
    if (!Descricoes.isEmpty())
        GuardarTextosCampos(Descricoes, M().codigo.isEmpty() ? u'l' : u'r');
    M().ativa = false;
}

void LimparDescricaoCodigoAlterado(QWidget* Codigo, const QList<QWidget*>& Descricoes)
{
    // The first description stands for the whole list: once it is empty the others are taken as
    // empty too, which spares the work on each further keystroke.
    if (Descricoes.isEmpty() || TextoControle(Descricoes.first()).isEmpty())
        return;
    // A data-aware edit also changes when it merely displays its record. Comparing without leading
    // zeros keeps the descriptions in that case: a stored "7" shown as "007" counts as unchanged.
    if (qobject_cast<TDBEdit*>(Codigo)) {
        TField* f = CampoDe(Codigo);
        const QString guardado = f ? RemoverZerosEsquerda(f->AsString()) : QString();
        if (guardado == RemoverZerosEsquerda(TextoControle(Codigo)))
            return;
    }
    for (QWidget* d : Descricoes)
        DefinirTextoControle(d, QString());
}

void GuardarTextosCampos(const QList<QWidget*>& Controles, QChar Modo)
{
    // Without a remembered code there is nothing the texts could belong to, so recording and
    // restoring both turn into blanking. In particular 'p' then leaves the controls themselves as
    // they are.
    if (M().codigo.isEmpty())
        Modo = u'l';
    QStringList& textos = M().textos;
    // A different number of controls means the snapshot came from another list. It is replaced by
    // blanks of the right size, which keeps the indexing below in range; a 'p' at this point
    // therefore writes empty texts into the controls.
    if (textos.size() != Controles.size())
        textos = QStringList(Controles.size());
    for (qsizetype i = 0; i < Controles.size(); ++i) {
        switch (Modo.unicode()) {
        case u'r':
            textos[i] = TextoControle(Controles[i]);
            break;
        case u'p':
            DefinirTextoControle(Controles[i], textos[i]);
            // Each text can be put back once: a second 'p' without an 'r' in between would write
            // blanks.
            textos[i].clear();
            break;
        default:
            textos[i].clear();
            break;
        }
    }
}

void FocarCampo(TField& Campo)
{
    M().codigo.clear();
    Campo.FocusControl();
}

void AcionarPesquisaEspaco(QWidget* Sender, QChar& Key, TDataSet* DataSet, QAbstractButton* Botao)
{
    if (Key != u' ')
        return;
    // The space is swallowed before the button is looked at, so it never reaches the edit, even
    // when the lookup cannot be opened.
    Key = QChar();
    if (!Botao || !Sender)
        return;
    bool clicar;
    if (qobject_cast<TDBEdit*>(Sender))
        clicar = !SomenteLeitura(Sender) && DataSet && DataSet->IsEditing();
    else
        clicar = !SomenteLeitura(Sender);
    if (clicar)
        Botao->click();
}

void EntrarCampoCNPJCPF(QWidget* Sender)
{
    if (TDataSet* par = QueryParceiro(); par && par->IsEditing())
        if (TField* doc = par->FindField(u"parcnpjcpf"))
            doc->SetEditMask(QString());
    DestacarCorCampo(Sender);
}

void RefocarControleAtivo(QWidget* Form)
{
    if (!Form)
        return;
    // An exit handler may destroy the control, so it is held in a QPointer and tested again after
    // DispararExit. Both handlers are fired by hand because setFocus on a widget that already has
    // the focus produces no focus events.
    QPointer<QWidget> ativo = Form->focusWidget();
    if (!ativo)
        return;
    TEventosControle::DispararExit(ativo);
    if (!ativo)
        return;
    ativo->setFocus();
    TEventosControle::DispararEnter(ativo);
}

// ---- grids ----------------------------------------------------------------------------------------------------

namespace {

// Tells whether Enter may stop at a column. exigirCampo decides the case of a column without a
// field: AvancarColunaGrade skips it, AvancarColunaEditavelGrade accepts it. A read-only column or
// field is skipped by both.
bool ColunaEditavel(const TColumn& c, bool exigirCampo)
{
    if (c.ReadOnly())
        return false;
    TField* f = c.Field();
    if (!f)
        return !exigirCampo;
    return !f->ReadOnly();
}

// The shared body of both Enter handlers. With columns 0 to 3, column 2 read-only and column 1
// selected, Enter goes to column 3; a further Enter posts a pending edit, moves to the next record
// and selects the first column that passes ColunaEditavel.
void AvancarColuna(TDBGrid* Grade, QChar& Key, bool exigirCampo)
{
    if (!Grade || Key != QChar(13))
        return;
    TDataSet* ds = Grade->DataSet();
    if (!ds || !ds->Active())
        return;
    Key = QChar();
    for (int i = Grade->SelectedIndex() + 1; i < Grade->ColumnCount(); ++i) {
        if (ColunaEditavel(*Grade->Columns(i), exigirCampo)) {
            Grade->SetSelectedIndex(i);
            Grade->setFocus();
            return;
        }
    }
    // Posting comes before moving on: if Post throws, Next is not reached and the user stays on
    // the refused record and column.
    if (ds->IsEditing())
        ds->Post();
    ds->Next();
    // Column 0 is selected when no column at all can be edited.
    int primeira = 0;
    for (int i = 0; i < Grade->ColumnCount(); ++i) {
        if (ColunaEditavel(*Grade->Columns(i), exigirCampo)) {
            primeira = i;
            break;
        }
    }
    Grade->SetSelectedIndex(primeira);
    Grade->setFocus();
}

} // namespace

void AvancarColunaGrade(TDBGrid* Grade, QChar& Key) { AvancarColuna(Grade, Key, true); }
void AvancarColunaEditavelGrade(TDBGrid* Grade, QChar& Key) { AvancarColuna(Grade, Key, false); }

// Replaces the grid's OnKeyDown handler. The handler stays with the grid and refers to Dados
// directly, so the dataset must live as long as the grid can receive keys; Tela is held in a
// QPointer and may go earlier.
void LinhasPeloTeclado(TDBGrid* Grade, TDataSet& Dados, QWidget* Tela)
{
    QPointer<QWidget> tela(Tela);
    TEventosControle::De(Grade)->OnKeyDown = [Grade, &Dados, tela](QWidget*, int& tecla, Qt::KeyboardModifiers mods) {
        if (Grade->ReadOnly())
            return;
        // A closed or empty dataset counts as being on its last row, so Down can add the first
        // one. While a row is being edited Down is left to the grid, whereas Insert appends
        // regardless.
        const bool ultima = !Dados.Active() || Dados.IsEmpty() || Dados.RecNo() == Dados.RecordCount();
        // The key is set to 0 before the dataset is touched, so it stays swallowed even when
        // Append or Delete throws. EAbort is caught ahead of the general case so that a refusal
        // ends silently.
        try {
            if (tecla == Qt::Key_Insert || (tecla == Qt::Key_Down && ultima && !Dados.IsEditing())) {
                tecla = 0;
                Dados.Append();
                Grade->SetSelectedIndex(0);
            } else if (tecla == Qt::Key_Delete && (mods & Qt::ControlModifier)) {
                tecla = 0;
                Dados.Delete();
            }
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(tela.data(), e);
        }
    };
}

// ---- filling controls from a dataset ------------------------------------------------------------------------

namespace {

// Control i gets field i (by the names given); false when nothing was filled.
bool Preencher(TDataSource* Fonte, const QList<QWidget*>& Controles, const QStringList& Campos)
{
    // The first control decides for the whole list: if it is disabled nothing is written, and the
    // callers then skip their handlers and focus changes as well.
    if (Controles.isEmpty() || !Controles.first()->isEnabled())
        return false;
    TDataSet* ds = Fonte ? Fonte->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return false;
    // The shorter list sets the limit, so surplus controls or field names are ignored.
    const qsizetype n = std::min(Controles.size(), Campos.size());
    for (qsizetype i = 0; i < n; ++i)
        DefinirTextoControle(Controles[i], ds->FieldByName(Campos[i]).AsString());
    return true;
}

void EnviarEnter(QWidget* controle)
{
    QChar enter(13);
    if (auto* ev = TEventosControle::Existente(controle); ev && ev->OnKeyPress) {
        // The handler is copied before the call, so it stays intact if it replaces the control's
        // OnKeyPress while running. The key is a local variable, so what the handler does to it
        // has no further effect.
        TKeyPressEvent handler = ev->OnKeyPress;
        handler(controle, enter);
    }
}

// isVisible is also false for a control whose parent is hidden, such as one on a page not being
// shown; the callers then focus the first control instead.
bool Focavel(const QWidget* w) { return w->isEnabled() && w->isVisible(); }

} // namespace

void PreencherControlesDataSet(TDataSource* Fonte, const QList<QWidget*>& Controles, const QStringList& Campos)
{
    if (!Preencher(Fonte, Controles, Campos))
        return;
    // Forgotten before the exit handler runs, so that the handler does not take the newly filled
    // code for the one remembered earlier.
    M().codigo.clear();
    QWidget* primeiro = Controles.first();
    TEventosControle::DispararExit(primeiro);
    primeiro->setFocus();
}

void PreencherValidarControlesDataSet(TDataSource* Fonte, const QList<QWidget*>& Controles, bool PularEnter,
                                      const QStringList& Campos)
{
    if (!Preencher(Fonte, Controles, Campos))
        return;
    // The exit handlers start after every control has been filled, so one that reads a
    // neighbouring control already finds its new text.
    for (QWidget* c : Controles)
        TEventosControle::DispararExit(c);
    QWidget* ultimo = Controles.last();
    if (!PularEnter)
        EnviarEnter(ultimo);
    (Focavel(ultimo) ? ultimo : Controles.first())->setFocus();
}

void PreencherAvancarControlesDataSet(TDataSource* Fonte, const QList<QWidget*>& Controles, bool PularEnter,
                                      const QStringList& Campos)
{
    if (!Preencher(Fonte, Controles, Campos))
        return;
    QWidget* ultimo = Controles.last();
    if (!PularEnter)
        EnviarEnter(ultimo);
    QWidget* alvo = Focavel(ultimo) ? ultimo : Controles.first();
    alvo->setFocus();
    // The focus chain is circular, so a control alone in it is its own successor; the comparison
    // leaves the focus in place then.
    if (QWidget* proximo = alvo->nextInFocusChain(); proximo && proximo != alvo)
        proximo->setFocus(Qt::TabFocusReason);
}

void PreencherCamposConsulta(const QString& SQL, const QVariant& Parametros, const QList<QWidget*>& Controles)
{
    PreencherControlesConsulta(SQL, Parametros, Controles);
}

// ---- products -------------------------------------------------------------------------------------------------

namespace {

// The product code of a reference; '' when none. Supplier and company are bound, never written into the text.
QString CodigoDaReferencia(const QString& referencia, int Fornecedor, int Empresa)
{
    QVariant v;
    if (Fornecedor > 0)
        v = AbrirConsultaValor(
            QStringLiteral("Select procod from pro join (select fpeprocod from fpe where fpeforparcod=:1 and "
                           "fpeempparcod=:2 union select faeprocod from fae where faeforparcod=:3 and "
                           "faeempparcod=:4) as produto on proref = :0 and produto.fpeprocod=procod"),
            // markers bind in order of appearance
            QVariantList{Fornecedor, Empresa, Fornecedor, Empresa, referencia});
    else
        v = AbrirConsultaValor(QStringLiteral("Select procod from pro where proref = :0"), referencia);
    return v.toInt() > 0 ? v.toString() : QString();
}

// Whole numbers with an optional sign pass; "A12" and "12.5" do not. The callers use this to tell
// a possible product code from a mistyped reference.
bool Numero(const QString& texto)
{
    bool ok = false;
    texto.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

void ConverterReferenciaProduto(QWidget* Controle, int Fornecedor, int Empresa)
{
    const QString texto = TextoControle(Controle);
    if (texto.isEmpty())
        return;
    // The reference is looked up even when the text is a number, so a typed "500" that is some
    // product's reference becomes that product's code. It stays "500" when no such reference is
    // found.
    const QString codigo = CodigoDaReferencia(texto, Fornecedor, Empresa);
    if (!codigo.isEmpty()) {
        DefinirTextoControle(Controle, codigo);
    } else if (!Numero(texto)) {
        MostrarMensagem(QStringLiteral("Refência não cadastrada."), tmAdvertencia);
        DefinirTextoControle(Controle, QString());
    }
}

void ConverterReferenciaProduto(TField& Campo, int Fornecedor, int Empresa)
{
    const QString texto = Campo.AsString();
    if (texto.isEmpty())
        return;
    const QString codigo = CodigoDaReferencia(texto, Fornecedor, Empresa);
    if (!codigo.isEmpty()) {
        Campo.SetAsString(codigo);
    } else if (!Numero(texto)) {
        MostrarMensagem(QStringLiteral("Refência não cadastrada."), tmAdvertencia);
        Campo.Clear();
    }
}

// ---- dialogs and utilities ------------------------------------------------------------------------------------

namespace {

// Delivers a chosen path. A data-aware edit gets it through its field, and the dataset is put into
// edit state first if necessary, so choosing a file can start an edit of the record. Edit must not
// be null.
void EntregarEscolha(QWidget* Edit, const QString& escolha)
{
    if (TField* f = CampoDe(Edit)) {
        if (!f->DataSet().IsEditing())
            f->DataSet().Edit();
        f->SetAsString(escolha);
    } else {
        DefinirTextoControle(Edit, escolha);
    }
    Edit->setFocus();
}

} // namespace

void EscolherDiretorio(QWidget* Edit)
{
    QCoreApplication::processEvents();
    QFileDialog dialogo(Edit ? Edit->window() : nullptr, QStringLiteral("Diretórios"));
    dialogo.setObjectName(QStringLiteral("DialogoDiretorios"));
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    if (Edit && !TextoControle(Edit).isEmpty())
        dialogo.setDirectory(TextoControle(Edit));
    if (ProvedorRespostas().ExecutarModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    if (Edit)
        EntregarEscolha(Edit, dialogo.selectedFiles().first());
    if (QWidget* janela = Edit ? Edit->window() : nullptr)
        janela->activateWindow();
}

QString EscolherArquivoAbrir(QWidget* Janela, const QString& Filtro, const QString& Titulo, const QString& Atual)
{
    QFileDialog dialogo(Janela ? Janela->window() : nullptr, Titulo);
    dialogo.setObjectName(QStringLiteral("DialogoArquivo"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // The classic filter "Text|*.txt|All|*.*" becomes Qt's "Text (*.txt)" list.
    const QStringList partes =
        (Filtro.isEmpty() ? QStringLiteral("All files (*.*)|*.*") : Filtro).split(u'|');
    QStringList filtros;
    // Parts are taken in pairs, description then pattern, with ";" turned into the blank Qt
    // expects: "Text|*.txt;*.csv" gives "Text (*.txt *.csv)". A last part without a partner is
    // dropped.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i] + QLatin1String(" (") + QString(partes[i + 1]).replace(u';', u' ') + u')';
    // A filter without any "|" forms no pair and is handed to Qt as it stands.
    if (filtros.isEmpty())
        filtros << partes.value(0);
    dialogo.setNameFilters(filtros);
    if (!Atual.isEmpty()) {
        dialogo.setDirectory(QFileInfo(Atual).absolutePath());
        dialogo.selectFile(QFileInfo(Atual).fileName());
    }
    if (ProvedorRespostas().ExecutarModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}

void EscolherArquivo(QWidget* Edit, const QString& Filtro, const QString& Titulo)
{
    const QString escolhido = EscolherArquivoAbrir(Edit, Filtro, Titulo, Edit ? TextoControle(Edit) : QString());
    // An empty result means the dialog was cancelled, so the edit keeps its text and the focus is
    // not moved.
    if (Edit && !escolhido.isEmpty())
        EntregarEscolha(Edit, escolhido);
}

QString ObterNomeMes(int Mes)
{
    static const char* const nomes[] = {"janeiro", "fevereiro", "marco",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    if (Mes < 1 || Mes > 12)
        return {};
    return QLatin1String(nomes[Mes - 1]);
}

double CalcularProporcional(double a, double b, double c)
{
    // Guards the division; for example a = 4, b = 10, c = 6 gives 10 / 4 x 6 = 15.
    if (a == 0)
        return 0;
    return b / a * c;
}

void SimularTeclas(const QList<int>& Teclas)
{
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo)
        return;
    // The control focused at the start receives the whole sequence even if a key moves the focus.
    // A key may also destroy it, hence the QPointer and the test before each event; the remaining
    // keys are then dropped.
    QPointer<QWidget> vivo(alvo);
    for (int tecla : Teclas) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        if (vivo)
            QApplication::sendEvent(vivo, &e);
    }
    for (auto it = Teclas.crbegin(); it != Teclas.crend(); ++it) {
        QKeyEvent e(QEvent::KeyRelease, *it, Qt::NoModifier);
        if (vivo)
            QApplication::sendEvent(vivo, &e);
    }
}

// The vertical position y is the text's baseline, not its top. Besides the documented style
// letters, 'n' also gives bold and 's' underline, in either case. A size of zero or less becomes
// 10 points, and the painter's own font is restored at the end.
void ImprimirTextoRave(QPainter& Pintor, const QString& Texto, const QString& Fonte, int Tamanho, QChar Alinhamento,
                       const QString& Estilo, double x, double y)
{
    QFont fonte(Fonte);
    fonte.setPointSize(Tamanho > 0 ? Tamanho : 10);
    const QString estilo = Estilo.toLower();
    fonte.setBold(estilo.contains(u'b') || estilo.contains(u'n'));
    fonte.setItalic(estilo.contains(u'i'));
    fonte.setUnderline(estilo.contains(u'u') || estilo.contains(u's'));
    Pintor.save();
    Pintor.setFont(fonte);
    // Measured after setFont, since the width depends on the font. For x = 100 and a width of 40
    // the text starts at 80 when centred and at 60 when right-aligned.
    const double largura = Pintor.fontMetrics().horizontalAdvance(Texto);
    double esquerda = x;
    switch (Alinhamento.toLower().unicode()) {
    case u'c':
        esquerda = x - largura / 2;
        break;
    case u'd':
        esquerda = x - largura;
        break;
    default:
        break;
    }
    Pintor.drawText(QPointF(esquerda, y), Texto);
    Pintor.restore();
}

// ---- rights tree of the users screen -------------------------------------------------------------------------

namespace {
constexpr int PapelImagem = Qt::UserRole + 100;
}

void DefinirListaPrivilegios(QListWidget* ChkListUsu, std::vector<TEntradaPrivilegio>* Lista, QWidget* Painel)
{
    M().chkListUsu = ChkListUsu;
    M().privilegios = Lista;
    M().painelPrivilegios = Painel;
}

void LiberarNosMenuUsuario()
{
    if (M().privilegios)
        M().privilegios->clear();
    if (M().painelPrivilegios)
        M().painelPrivilegios->hide();
}

void LiberarNosMenu()
{
    // The list is emptied and the panel hidden first, because LiberarNosMenuUsuario reaches both
    // through the registration that the next step removes.
    LiberarNosMenuUsuario();
    DefinirListaPrivilegios(nullptr, nullptr, nullptr);
}

QListWidget* ChkListUsuAberta() { return M().privilegios ? M().chkListUsu.data() : nullptr; }

bool NoMarcado(const QTreeWidgetItem* No) { return No && No->data(0, PapelImagem).toInt() == 1; }

// Writes the mark twice: the number under PapelImagem is what NoMarcado reads, the check state is
// what the user sees. Setting one without the other would let the display and the logic drift
// apart.
void DefinirMarcaNo(QTreeWidgetItem* No, bool Marcado)
{
    if (!No)
        return;
    No->setData(0, PapelImagem, Marcado ? 1 : 0);
    // Shown as the check of the node (the node itself is not user-checkable: marking goes through the screen).
    No->setData(0, Qt::CheckStateRole, Marcado ? Qt::Checked : Qt::Unchecked);
}

// Climbs from the node to the top, adding what precedes it at each level. With top nodes A
// (children A1, A2) and B (child B1), B1 counts 1 for its parent and then 3 for A's subtree,
// giving 4. The result depends on the tree's present shape, so positions stored in the rights list
// hold only while no node is inserted, removed or moved before them.
int IndiceAbsolutoNo(const QTreeWidgetItem* No)
{
    if (!No)
        return -1;
    // Everything before the node in a pre-order walk: earlier siblings with their subtrees, then the parent.
    auto tamanho = [](const QTreeWidgetItem* n, auto&& self) -> int {
        int total = 1;
        for (int i = 0; i < n->childCount(); ++i)
            total += self(n->child(i), self);
        return total;
    };
    int indice = 0;
    const QTreeWidgetItem* atual = No;
    while (atual) {
        const QTreeWidgetItem* pai = atual->parent();
        if (pai) {
            const int pos = pai->indexOfChild(const_cast<QTreeWidgetItem*>(atual));
            for (int i = 0; i < pos; ++i)
                indice += tamanho(pai->child(i), tamanho);
            indice += 1; // the parent itself
        } else if (QTreeWidget* arvore = atual->treeWidget()) {
            const int pos = arvore->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(atual));
            for (int i = 0; i < pos; ++i)
                indice += tamanho(arvore->topLevelItem(i), tamanho);
        }
        atual = pai;
    }
    return indice;
}

void GravarMarcasPrivilegioNo(int IndiceAbsoluto, QListWidget* ChkListUsu)
{
    std::vector<TEntradaPrivilegio>* lista = M().privilegios;
    if (!lista || !ChkListUsu)
        return;
    // Items 0, 1 and 2 of the check list are read as alter, insert and delete, so their order must
    // not change. An item that does not exist counts as not ticked.
    auto letra = [ChkListUsu](int i) {
        QListWidgetItem* item = ChkListUsu->item(i);
        return item && item->checkState() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N");
    };
    // The loop does not stop at the first match: every entry with this position receives the
    // letters.
    for (TEntradaPrivilegio& e : *lista) {
        if (e.posicao == IndiceAbsoluto) {
            e.priva = letra(0);
            e.privi = letra(1);
            e.prive = letra(2);
        }
    }
}

void MarcarNoEFilhos(QTreeWidgetItem* No)
{
    // An already marked node ends the walk, so nothing below it is visited and its recorded rights
    // stay as they are. To give such a branch new ticks it has to be unmarked first.
    if (!No || NoMarcado(No))
        return;
    DefinirMarcaNo(No, true);
    // Marking also works without the users screen; the rights are recorded when both its check
    // list and its rights list are registered.
    const bool telaUsuarios = M().chkListUsu && M().privilegios;
    if (telaUsuarios)
        GravarMarcasPrivilegioNo(IndiceAbsolutoNo(No), M().chkListUsu);
    for (int i = 0; i < No->childCount(); ++i) {
        QTreeWidgetItem* filho = No->child(i);
        if (filho->childCount() > 0) {
            MarcarNoEFilhos(filho);
        } else {
            // A leaf is handled here rather than by recursion, which would return at once for a
            // marked one; this way it takes the current ticks even if it was marked before.
            DefinirMarcaNo(filho, true);
            if (telaUsuarios)
                GravarMarcasPrivilegioNo(IndiceAbsolutoNo(filho), M().chkListUsu);
        }
    }
}

void MarcarNosPais(QTreeWidgetItem* No)
{
    for (QTreeWidgetItem* pai = No ? No->parent() : nullptr; pai; pai = pai->parent()) {
        // Stopping here relies on a marked node having its own parents marked already.
        // MarcarNoEFilhos does not look upwards, so this has to be called as well for a node below
        // an unmarked parent.
        if (NoMarcado(pai))
            return;
        DefinirMarcaNo(pai, true);
    }
}

} // namespace tavoren
