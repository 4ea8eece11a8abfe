/*
 * Keeps at most one wait window for the program, creating it on the first request and deleting it
 * on close. Its show and close events drive the progress bar, and the constructor registers it
 * among the dialogs that can be brought to the front. Requests are not counted, so the first close
 * ends the window even when several callers asked for it.
 */
#include "FormAguarde.h"

#include "EventosTela.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// Becomes null if the window is destroyed elsewhere, so the next request builds a new one.
QPointer<TFormAguarde> g_formAguarde;

} // namespace

TFormAguarde::TFormAguarde(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormAguarde"));
    setWindowTitle(QStringLiteral("Processando"));
    setFixedSize(347, 98);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);

    auto* layout = new QVBoxLayout(this);
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setAutoFillBackground(true);
    QPalette azul = painel->palette();
    azul.setColor(QPalette::Window, QColor(0, 128, 192));
    azul.setColor(QPalette::WindowText, Qt::white);
    painel->setPalette(azul);
    layout->addWidget(painel);

    auto* conteudo = new QVBoxLayout(painel);
    Label1 = new QLabel(QStringLiteral("Imprimindo Relatório"), painel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Aguarde..."), painel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Animate1 = new QProgressBar(painel);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setTextVisible(false);
    // An idle bar; the range 0 to 0 set on showing is Qt's busy indicator.
    Animate1->setRange(0, 1);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Animate1)})
        conteudo->addWidget(w);

    RegistrarDialogoAberto(TDialogoFrente::Aguarde, this);
}

void TFormAguarde::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormAguarde::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFormAguarde::FormShow()
{
    Animate1->setRange(0, 0); // busy
}

void TFormAguarde::FormClose()
{
    Animate1->setRange(0, 1);
}

TFormAguarde* FormAguarde()
{
    return g_formAguarde;
}

void MostrarAguarde(int Flags)
{
    if (!g_formAguarde)
        g_formAguarde = new TFormAguarde;
    // The flags are tested in turn, so 3 ends with "Processando Dados", while 0 keeps the current
    // text.
    if (Flags & 1)
        g_formAguarde->Label1->setText(QStringLiteral("Imprimindo Relatório"));
    if (Flags & 2)
        g_formAguarde->Label1->setText(QStringLiteral("Processando Dados"));
    g_formAguarde->show();
    g_formAguarde->raise();
    // Paints immediately, because the caller may keep the event loop busy with its work.
    g_formAguarde->repaint();
}

void FecharAguarde()
{
    if (!g_formAguarde)
        return;
    TFormAguarde* form = g_formAguarde;
    form->Tag = 1;
    form->close();
    // Cleared before the delete, so FormAguarde() no longer returns the window while it is being
    // destroyed.
    g_formAguarde = nullptr;
    delete form;
}

} // namespace tavoren
