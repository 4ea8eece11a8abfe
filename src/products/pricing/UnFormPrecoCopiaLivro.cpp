/*
 * Lets the user choose a base price book and mark the books that receive a copy, then leaves the
 * choice in public result fields for the opener. The base book's description edit drives the
 * target list: when its text changes, the query is closed and, if a description is present,
 * reopened without the base book. Marks exist only as "X" in the query's check column, so a reload
 * drops them. The result fields are filled only after the user confirms, just before the dialog
 * accepts.
 */
#include "UnFormPrecoCopiaLivro.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace tavoren {

namespace {

const TDeclaracaoTela& DeclaracaoFormPrecoCopiaLivro()
{
    using F = TFormPrecoCopiaLivro;
    // Static, so the declaration is built on the first call and later dialogs share it.
    static const TDeclaracaoTela d{
        Tela("FormPrecoCopiaLivro", "Copiar Precificação [13.10.25.1]").Dimensoes(520, 420),
        Edit("EditLPCod", "Livro  Base").Tamanho(3).Em(&F::EditLPCod)
            .Lookup(Lookups::LivroPreco, "bbLP", {{"EditLPDes", 3}}),
        Linha(),
        Grupo("GroupBoxAlvos", "Copiar para - Livros Alvo").Esticada(),
        Grade("DBGridLP", "lp", {{"check", " ", 30}, {"lpcod", "Código", 70}, {"lpdes", "Descrição", 300}})
            .Em(&F::DBGridLP),
        Linha(),
        Rotulo("lbQtdeProd", "").Em(&F::lbQtdeProd).Colunas(2),
        Comando("bbCopiar", "&Copiar").AoClicar(&F::bbCopiarClick),
        Fim(),
    };
    return d;
}

} // namespace

TFormPrecoCopiaLivro::TFormPrecoCopiaLivro(QWidget* parent)
    : QDialog(parent),
      QueryLP("select cast(' ' as varchar(1)) as check, lpcod, lpdes from lp where lpcod <> :0 order by lpcod"),
      DsLP(&QueryLP, false), Tela(this)
{
    setObjectName("FormPrecoCopiaLivro");
    setWindowTitle(QStringLiteral("Copiar Precificação [13.10.25.1]"));
    // The check column is a constant blank in the select, not a column of lp. Cached updates let a
    // mark be posted to the loaded rows, and nothing here applies those rows to the database.
    QueryLP.SetCachedUpdates(true);
    auto* area = new QWidget(this);
    // Building the screen fills the members bound with Em, so the DBGridLP lines below must come
    // after it.
    Tela.Construir(area, DeclaracaoFormPrecoCopiaLivro(), {{"lp", &DsLP}});
    (new QVBoxLayout(this))->addWidget(area);
    // The description edit comes from the lookup of EditLPCod and has no Em binding, so it is
    // fetched by name.
    EditLPDes = Tela.Controle<QLineEdit>("EditLPDes");
    DBGridLP->SetReadOnly(true);
    // The grid is read-only for typing; a row's mark changes only through these handlers, and only
    // from column 0.
    DBGridLP->OnDblClick = [this](TDBGrid& g) {
        if (g.SelectedIndex() == 0)
            AlternarMarca();
    };
    DBGridLP->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (&c == DBGridLP->Columns(0))
            AlternarTodos();
    };
    // Whenever a base book is taken the targets are every other book, none marked.
    connect(EditLPDes, &QLineEdit::textChanged, this, [this] { CarregarAlvos(); });
}

// Closing first means that an emptied description leaves no list at all. With base 3, the query
// returns every book except 3, each with a blank check.
void TFormPrecoCopiaLivro::CarregarAlvos()
{
    QueryLP.Close();
    if (EditLPDes->text().isEmpty())
        return;
    QueryLP.Open(EditLPCod->text().trimmed().toInt());
}

void TFormPrecoCopiaLivro::AlternarMarca()
{
    if (!QueryLP.Active() || QueryLP.IsEmpty())
        return;
    QueryLP.Edit();
    QueryLP["check"].SetAsString(QueryLP["check"].AsString() == QLatin1String("X") ? " " : "X");
    QueryLP.Post();
}

void TFormPrecoCopiaLivro::AlternarTodos()
{
    TColumn* c = DBGridLP->Columns(0);
    // The column title holds the state, not the rows: a title of "X" makes this click clear the
    // marks, anything else makes it set them. Rows toggled one by one leave the title as it is.
    const QString marca = c->TitleCaption() == QLatin1String("X") ? " " : "X";
    c->SetTitleCaption(marca);
    if (!QueryLP.Active())
        return;
    for (QueryLP.First(); !QueryLP.Eof(); QueryLP.Next()) {
        QueryLP.Edit();
        QueryLP["check"].SetAsString(marca);
        QueryLP.Post();
    }
    // The walk ends past the last row, so the cursor is put back on the first one.
    QueryLP.First();
}

void TFormPrecoCopiaLivro::bbCopiarClick()
{
    // A code without a description counts as no base book, because the target list follows the
    // description.
    if (EditLPCod->text().trimmed().isEmpty() || EditLPDes->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o Livro Base."), tmAdvertencia);
        EditLPCod->setFocus();
        return;
    }
    // The marks are read from the rows in lpcod order, so LivrosAlvo comes out ascending.
    QList<int> alvos;
    if (QueryLP.Active())
        for (QueryLP.First(); !QueryLP.Eof(); QueryLP.Next())
            if (QueryLP["check"].AsString() == QLatin1String("X"))
                alvos << QueryLP["lpcod"].AsInteger();
    if (alvos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o(s) livro(s) onde deseja aplicar a cópia"), tmAdvertencia);
        return;
    }
    // Any answer but yes keeps the dialog open, with the marks in place and the result fields
    // untouched.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja copiar o livro ") + EditLPCod->text().trimmed() +
                            " - " + EditLPDes->text() + " para os livros selecionados?",
                        tmConfirmacao) != mrYes)
        return;
    LivroBase = EditLPCod->text().trimmed().toInt();
    LivrosAlvo = alvos;
    Confirmado = true;
    accept();
}

void TFormPrecoCopiaLivro::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        AbrirAjudaF1(this, 0);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // With a list loaded, Esc gives the base back to be chosen again.
        if (QueryLP.Active() &&
            MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // Closing the query makes the next Esc take the other branch and leave the dialog.
            // Answering no changes nothing, as the list is still active and neither branch acts.
            QueryLP.Close();
            EditLPCod->clear();
            EditLPCod->setFocus();
        } else if (!QueryLP.Active()) {
            reject();
        }
        return;
    }
    // Enter moves to the next control and is kept from QDialog, which would press a default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavoren
