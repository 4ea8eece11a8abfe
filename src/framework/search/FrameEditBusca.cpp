/*
 * Turns the text typed in a framed edit into an SQL condition tested against several fields at
 * once. The typed text is kept in m_texto, apart from what the edit displays, because an edit left
 * empty shows the word PESQUISAR as ordinary text. Typing updates m_texto, entering the edit puts
 * it back on display, and MontarFiltro reads m_texto alone, so the placeholder is not searched
 * for.
 */
#include "FrameEditBusca.h"

#include "FormL.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTela.h"

#include <QHBoxLayout>

namespace tavoren {

// O'B_1 becomes O''B\_1; the caller adds the enclosing quotes and its own '%'.
QString LiteralLike(const QString& texto)
{
    QString r = EscaparLike(texto);
    r.replace(u'\'', QStringLiteral("''"));
    return r;
}

TFrameEditBusca::TFrameEditBusca(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameEditBusca"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Busca Rápida"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    l->addWidget(Label1);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid gray; border-radius: 8px; background: white; }"));
    auto* ls = new QHBoxLayout(Shape1);
    ls->setContentsMargins(6, 2, 6, 2);
    EditBusca = new QLineEdit(Shape1);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->setFrame(false);
    ls->addWidget(EditBusca);
    l->addWidget(Shape1, 1);
    connect(EditBusca, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Upper case as typed, as the edit's own case conversion does.
        if (t != t.toUpper()) {
            // setText leaves the cursor at the end, which would disturb typing in the middle of
            // the text. It does not emit textEdited, so this handler is not entered again.
            const int pos = EditBusca->cursorPosition();
            EditBusca->setText(t.toUpper());
            EditBusca->setCursorPosition(pos);
        }
        // Comes after the conversion, so that m_texto receives the upper-case text.
        EditBuscaKeyUp();
    });
    TEventosControle* ev = TEventosControle::De(EditBusca);
    ev->OnEnter = [this](QWidget*) { EditBuscaEnter(); };
    ev->OnExit = [this](QWidget*) { EditBuscaExit(); };
    MostrarVazio();
}

// Changes only the edit's look and content; m_texto is left alone.
void TFrameEditBusca::MostrarVazio()
{
    QFont f = EditBusca->font();
    f.setBold(true);
    f.setItalic(true);
    EditBusca->setFont(f);
    EditBusca->setStyleSheet(QStringLiteral("color: gray;"));
    EditBusca->setText(QStringLiteral("PESQUISAR"));
}

void TFrameEditBusca::EditBuscaEnter()
{
    QFont f = EditBusca->font();
    f.setBold(false);
    f.setItalic(false);
    EditBusca->setFont(f);
    EditBusca->setStyleSheet(QString());
    DestacarCorCampo(EditBusca);
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid gray; border-radius: 8px; background: #0080C0; }"));
    // Takes the place of the placeholder, or shows the earlier search text again.
    EditBusca->setText(m_texto);
}

void TFrameEditBusca::EditBuscaExit()
{
    RestaurarCorCampo(EditBusca);
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid gray; border-radius: 8px; background: white; }"));
    if (EditBusca->text().trimmed().isEmpty())
        MostrarVazio();
}

void TFrameEditBusca::EditBuscaKeyUp()
{
    m_texto = EditBusca->text();
}

void TFrameEditBusca::MontarFiltro(const QList<TField*>& Fields, QString& Filter) const
{
    Filter.clear();
    if (m_texto.isEmpty())
        return;
    const QString T = LiteralLike(m_texto);
    // The false 1 <> 1 lets every field line start with "or"; with no usable field the filter
    // matches no row.
    QStringList linhas{QStringLiteral(" and ("), QStringLiteral("     1 <> 1 ")};
    for (const TField* f : Fields) {
        if (!f)
            continue;
        const QString F = f->FieldName();
        switch (f->DataType()) {
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            // Compared as formatted text, with the separators of the database's locale: where
            // these are '.' and ',', 1234.5 reads 1.234,5 and is found by "1.23" but not by "123".
            linhas << QStringLiteral(" or to_char(round(") + F + QStringLiteral(",2),'FM999G999G999G999D99') like '") + T
                    + QStringLiteral("%' ");
            break;
        case TFieldType::ftDate:
            // Matches from the day onwards: "25/12" finds that day in any year.
            linhas << QStringLiteral(" or cast(to_char(") + F + QStringLiteral(",'dd/mm/yyyy') as varchar(20))  like '")
                    + T + QStringLiteral("%' ");
            break;
        case TFieldType::ftDateTime:
            linhas << QStringLiteral(" or cast(to_char(") + F
                    + QStringLiteral(",'dd/MM/yyyy hh:mm:ss') as varchar(20))  like '") + T + QStringLiteral("%' ");
            break;
        default:
            // Only the first 20 characters take part, so a longer search text finds nothing here.
            linhas << QStringLiteral(" or cast(") + F + QStringLiteral(" as varchar(20)) like '") + T
                    + QStringLiteral("%' ");
            break;
        }
    }
    linhas << QStringLiteral(")");
    Filter = linhas.join(QLatin1Char('\n'));
}

} // namespace tavoren
