/*
 * Asks where a text print goes and keeps the answer as the text of LabelPorta. The constructor
 * fills the combo and Portas side by side, so an index in one is the same index in the other. A
 * change of the combo puts its port in the label, and a port suggested through a dynamic property
 * enters by event() and takes the same path. bbOkClick accepts once the label holds something, and
 * RegistrarDialogoImpressoras gives the shared routine a factory for the window.
 */
#include "UnFormImpressoras.h"

#include "ImpressaoTexto.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

namespace tavoren {

TFormImpressoras::TFormImpressoras(QWidget* parent) : TFormBase(parent)
{
    using F = TFormImpressoras;
    setWindowFlag(Qt::Tool);
    static const TDeclaracaoTela tela{
        Tela("FormImpressoras", "Imprimir"),
        Rotulo("PanelMensagem", "").Colunas(3).Em(&F::PanelMensagem),
        Linha(),
        Grupo("GroupImpressora", "Impressora").Colunas(3),
          Combo("ComboImpressoras", "").LarguraMinima(320).Colunas(2).Em(&F::ComboImpressoras),
          Linha(),
          Rotulo("LabelPortaTitulo", "Porta :"),
          Rotulo("LabelPorta", "").Em(&F::LabelPorta),
        Fim(),
        Linha(),
        Grupo("GroupCopias", "Cópias").Colunas(3),
          Rotulo("LabelCopias", "Número de cópias"),
          Controle<QSpinBox>("SpinEdit1").Em(&F::SpinEdit1),
        Fim(),
        Linha(),
        Check("CheckArquivo", "", "Imprimir em Arquivo").Colunas(3).Em(&F::CheckArquivo),
        Linha(),
        Rotulo("LabelSemImpressora", "").Colunas(3).Em(&F::LabelSemImpressora),
        Linha(),
        Comando("bbPropriedades", "Pr&opriedades...").AoClicar(&F::bbPropriedadesClick).Em(&F::bbPropriedades),
        Comando("bbOk", "OK").AoClicar(&F::bbOkClick).Em(&F::bbOk),
        Comando("bbCancelar", "Cancelar").AoClicar(&F::bbCancelarClick).Em(&F::bbCancelar),
    };
    // The widget pointers named with Em are null until Construir has run, so the set-up below must
    // stay after it.
    Componentes.Construir(AreaCliente(), tela);
    StatusBar1->hide();
    PanelMensagem->setWordWrap(true);
    SpinEdit1->setRange(1, 999);
    SpinEdit1->setValue(1);
    bbOk->setDefault(true);
    // Registered printers first, then the machine's queues; nothing chosen, so no port.
    for (const TImpressoraTexto& i : ImpressorasTexto()) {
        ComboImpressoras->addItem(QStringLiteral("   ") + i.Nome);
        // One port is added for each combo entry, even an empty one, or the indexes of the two
        // lists would part.
        Portas << i.Porta;
    }
    // QComboBox selects the first entry added to an empty list, so the choice is taken back here.
    ComboImpressoras->setCurrentIndex(-1);
    LabelPorta->clear();
    // Nothing to print on: said, and the file offered in its place.
    LabelSemImpressora->setWordWrap(true);
    LabelSemImpressora->setVisible(Portas.isEmpty());
    if (Portas.isEmpty()) {
        LabelSemImpressora->setText(
            QStringLiteral("Nenhuma impressora cadastrada (%1) nem instalada nesta máquina: a impressão vai para um "
                           "arquivo na Área de Trabalho.")
                .arg(OndeInformar(QStringLiteral("formconf"), QStringLiteral("página \"Impressões automáticas\""))));
        CheckArquivo->setChecked(true);
        ComboImpressoras->setEnabled(false);
    }
    // Connected after the filling, so the index changes made by addItem don't reach the handler.
    connect(ComboImpressoras, &QComboBox::currentIndexChanged, this, &F::ComboImpressorasChange);
    RegistrarDialogoAberto(TDialogoFrente::EscolhaImpressora, this);
}

void TFormImpressoras::FormShow()
{
    TFormBase::FormShow();
    if (QWidget* principal = QApplication::activeWindow(); principal && principal != this)
        move(principal->geometry().center() - rect().center());
}

// Setting the property sends this event at once. With Portas LPT1, LPT2 and a suggestion " LPT2 ",
// the trimmed text gives index 1; an unlisted port gives -1 and leaves the choice alone.
bool TFormImpressoras::event(QEvent* e)
{
    // A port the caller suggests starts chosen when it is one of the list's.
    if (e->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "PortaSugerida")
        if (const int i = int(Portas.indexOf(property("PortaSugerida").toString().trimmed())); i >= 0)
            ComboImpressoras->setCurrentIndex(i);
    return TFormBase::event(e);
}

void TFormImpressoras::ComboImpressorasChange()
{
    // The index is -1 when nothing is chosen, which empties the label and makes OK refuse.
    const int i = ComboImpressoras->currentIndex();
    LabelPorta->setText(i >= 0 && i < Portas.size() ? Portas.at(i) : QString());
}

void TFormImpressoras::bbPropriedadesClick()
{
    // The system's dialog for the chosen printer: what is set there stays with the system, the entry stays chosen.
    QPrinter impressora;
    const int i = ComboImpressoras->currentIndex();
    // Entries carry three leading spaces, which must go before the name reaches QPrinter.
    if (i >= 0)
        impressora.setPrinterName(ComboImpressoras->itemText(i).trimmed());
    QPrintDialog dialogo(&impressora, this);
    ProvedorRespostas().ExecutarModal(dialogo);
}

void TFormImpressoras::bbOkClick()
{
    // The file wins over a chosen printer, as it overwrites the port before the test for an empty
    // one.
    if (CheckArquivo->isChecked())
        LabelPorta->setText(QStringLiteral("<Arquivo>"));
    if (LabelPorta->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Escolha a impressora."), tmInformacao);
        return;
    }
    SetModalResult(mrOk);
}

void TFormImpressoras::bbCancelarClick()
{
    SetModalResult(mrCancel);
}

void TFormImpressoras::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Zeroing the key marks it as used, and the base handler is not called for it.
        Key = 0;
        SetModalResult(mrCancel);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void RegistrarDialogoImpressoras()
{
    DefinirFabricaEscolhaImpressora([] { return std::make_unique<TFormImpressoras>(); });
}

} // namespace tavoren
