/*
 * Turns a comparison choice and one or two typed values into an SQL condition. The combo's index
 * (0, 1 or 2) drives everything: cbFlagChange shows the second field for 2, Preenchido decides
 * whether there is anything to filter, and MontarFiltro picks the operator. Reordering the combo's
 * items would therefore change the meaning of all three.
 */
#include "FrameValorMinMax.h"

#include "CompCtrl.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// The text is parsed and written out again as a number, so what was typed never enters the
// condition literally. For a nonzero kind, " 42 " gives 42, while "12,5" or a value beyond the int
// range gives 0.
QString ValorSQL(const QString& texto, int tipo)
{
    if (tipo == 0)
        return FormatarFloatSQL(StrToFloatDef(texto, 0));
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return QString::number(ok ? valor : 0);
}

} // namespace

TFrameValorMinMax::TFrameValorMinMax(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameValorMinMax"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cbFlag = new QComboBox(this);
    cbFlag->setObjectName(QStringLiteral("cbFlag"));
    cbFlag->addItems({QStringLiteral("Maior ou igual a:"), QStringLiteral("Inferior ou igual a:"),
                      QStringLiteral("Entre:")});
    cbFlag->setCurrentIndex(0);
    EditVlIni = new QLineEdit(this);
    EditVlIni->setObjectName(QStringLiteral("EditVlIni"));
    Lblentre = new QLabel(QStringLiteral("e"), this);
    Lblentre->setObjectName(QStringLiteral("Lblentre"));
    EditVlFim = new QLineEdit(this);
    EditVlFim->setObjectName(QStringLiteral("EditVlFim"));
    for (QWidget* w : {static_cast<QWidget*>(cbFlag), static_cast<QWidget*>(EditVlIni),
                       static_cast<QWidget*>(Lblentre), static_cast<QWidget*>(EditVlFim)})
        layout->addWidget(w);
    // Matches index 0 by hand, because cbFlagChange is connected only further down and has not run
    // yet.
    Lblentre->hide();
    EditVlFim->hide();
    TCompCtrl::Create(EditVlIni);
    TCompCtrl::Create(EditVlFim);
    connect(cbFlag, &QComboBox::currentIndexChanged, this, &TFrameValorMinMax::cbFlagChange);
}

// Hiding the second field keeps its text; Preenchido and MontarFiltro ignore it until index 2 is
// chosen again.
void TFrameValorMinMax::cbFlagChange()
{
    const bool entre = cbFlag->currentIndex() == 2;
    EditVlFim->setVisible(entre);
    Lblentre->setVisible(entre);
}

bool TFrameValorMinMax::Preenchido() const
{
    if (!EditVlIni->text().isEmpty())
        return true;
    return cbFlag->currentIndex() == 2 && !EditVlFim->text().isEmpty();
}

// Replaces Filtro rather than appending to it, and so empties it when nothing is filled in.
void TFrameValorMinMax::MontarFiltro(const QString& Coluna, int Tipo, QString& Filtro) const
{
    Filtro = MontarFiltro(Coluna, Tipo);
}

QString TFrameValorMinMax::MontarFiltro(const QString& Coluna, int Tipo) const
{
    if (!Preenchido())
        return {};
    const QString primeiro = ValorSQL(EditVlIni->text(), Tipo);
    switch (cbFlag->currentIndex()) {
    case 0:
        return QStringLiteral(" and ") + Coluna + QStringLiteral(" >= ") + primeiro;
    case 1:
        return QStringLiteral(" and ") + Coluna + QStringLiteral(" <= ") + primeiro;
    // A field left empty counts as 0: with only the second value 100 and kind 1, the result is "
    // and <col> between 0 and 100".
    case 2:
        return QStringLiteral(" and ") + Coluna + QStringLiteral(" between ") + primeiro + QStringLiteral(" and ")
            + ValorSQL(EditVlFim->text(), Tipo);
    // Reached when the combo has no current item, index -1.
    default:
        return {};
    }
}

} // namespace tavoren
