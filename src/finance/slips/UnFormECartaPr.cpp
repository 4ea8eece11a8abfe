/*
 * Lets the user pick late-delivery invoices by launch date, and optionally by number, and prints
 * their letters. Selecionar checks the filters, rebuilds the QNF query and decides whether
 * printing is enabled; the filter controls and Imprimir all go through it. Imprimir then asks for
 * the printer and passes the open query, with the date taken at selection, to ImprimirCartas.
 */
#include "UnFormECartaPr.h"

#include "UnCartaProrrogacao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace tavoren {

namespace {

// The characters of a range text, the editing keys and the clipboard's (copy, paste, undo).
bool TeclaFaixa(QChar k)
{
    return k.isDigit() || QStringView(u"-;? ").contains(k) || k == QChar(8) || k == QChar(9) || k == QChar(13) ||
           k == QChar(3) || k == QChar(22) || k == QChar(26);
}

} // namespace

TFormECartaPr::TFormECartaPr(QWidget* parent) : TFormBase(parent), DsNF(&QNF, false)
{
    DefinirAjudaBotao(this, 80);
    QNF.Name = QStringLiteral("QNF");
    // This also fills the control pointers of the form, so no line that uses DBGridNF, Edit1 or
    // the dates can come before it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormECartaPr(), {{"nf", &DsNF}});
    DBGridNF->SetReadOnly(true);
    DBGridNF->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto* b = RGImpr->findChild<QRadioButton*>(QStringLiteral("RGImpr_0")))
        b->setChecked(true);
    TEventosControle::De(Edit1)->OnKeyPress = [](QWidget*, QChar& k) {
        if (!TeclaFaixa(k))
            k = QChar();
    };
    // The dates must be set before RGImprClick at the end, which runs the first selection with
    // them. They come from the server, so the clock of the workstation plays no part.
    const QDate hoje = ObterDataHoraServidor().date();
    Dinicio->setDate(hoje);
    Dfim->setDate(hoje);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Selecionar(); });
    RGImprClick();
}

void TFormECartaPr::RGImprClick()
{
    const bool numeros = RGImpr->property("ItemIndex").toInt() == 1;
    Edit1->setEnabled(numeros);
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, palette().color(numeros ? QPalette::Base : QPalette::Button));
    Edit1->setPalette(p);
    // Choosing all letters selects at once. Choosing by number only opens the edit and waits,
    // since there are no ranges to use yet.
    if (!numeros) {
        Edit1->clear();
        Selecionar();
    }
}

bool TFormECartaPr::Selecionar()
{
    // Closing the query and disabling the button first means that a refused filter leaves no
    // earlier selection to print.
    QNF.Close();
    btnImprimir->setEnabled(false);
    // Equal dates pass and select a single day.
    if (Dfim->date() < Dinicio->date()) {
        MostrarMensagem(QStringLiteral("A data final não pode ser anterior a data inicial."), tmInformacao);
        Dfim->setFocus();
        return false;
    }
    QStringList itens;
    if (RGImpr->property("ItemIndex").toInt() == 1) {
        if (Edit1->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Informe o intervalo das notas."), tmInformacao);
            Edit1->setFocus();
            return false;
        }
        // The key filter does not look at pasted text, so the whole text is checked here, where it
        // is also split into the ranges.
        if (!ValidarFormula(Edit1->text(), itens))
            return false;
    }
    const TTrechoSQL s = SQLSelecaoCartas(Sessao().Empresa, Dinicio->date(), Dfim->date(), itens);
    QNF.SetSQL(s.Texto);
    QNF.Open(s.Parametros());
    btnImprimir->setEnabled(!QNF.IsEmpty());
    DataCartas = ObterDataHoraServidor();
    return true;
}

void TFormECartaPr::Imprimir()
{
    // The selection is run again because the filters may have been changed since the last one
    // without Enter.
    if (!Selecionar() || QNF.IsEmpty())
        return;
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid())
        return; // cancelled: nothing printed
    const QVariantList e = escolha.toList();
    TAguarde aguarde(1);
    // Item 0 is the port and item 3 the number of copies; a missing count becomes 0, which
    // ImprimirCartas raises to one.
    ImprimirCartas(e.value(0).toString(), e.value(3).toInt(), QNF, DataCartas);
}

void TFormECartaPr::Sair() { close(); }

void TFormECartaPr::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Enter in a date or in the ranges rebuilds the selection (and then moves on, as everywhere).
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && (focusWidget() == Dinicio || focusWidget() == Dfim))
        Selecionar();
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormECartaPr::FormClose(TCloseAction& Action)
{
    QNF.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
