/*
 * Runs one filter screen in two modes picked by the dynamic property "Tipo". The constructor
 * builds the controls and wires the two comparison combos; FormShow then applies the mode to the
 * titles and partner type, reloads the charge types and sets both dates to the server's day.
 * Generating just shows a message.
 */
#include "UnFormRelFin.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

TFormRelFin::TFormRelFin(QWidget* parent) : TFormBaseJasper(parent)
{
    setObjectName(QStringLiteral("FormRelFin"));
    setWindowTitle(QStringLiteral("Lançamento de Conta A Pagar"));
    // Fills the control pointers through the declaration's Em() bindings; they are null before
    // this, so the lines below must follow it.
    MontarRelatorio(DeclaracaoFormRelFin());
    // The account search follows the mode the screen was opened in.
    if (auto* conta = EditContaCod->findChild<TCriadorLookup*>())
        conta->ValoresTela = [this] { return QVariantList{Modo()}; };
    connect(ComboFlagVNF, &QComboBox::currentIndexChanged, this, &TFormRelFin::ComboFlagVNFChange);
    connect(ComboFlagDias, &QComboBox::currentIndexChanged, this, &TFormRelFin::ComboFlagDiasChange);
    // The signals fire on a change alone, so the starting state is set by hand: the second value
    // and its label are hidden unless item 2 is chosen.
    ComboFlagVNFChange();
    ComboFlagDiasChange();
}

QString TFormRelFin::Modo() const
{
    // An unset property or any other text counts as PAGAR.
    return property("Tipo").toString() == QLatin1String("RECEBER") ? QStringLiteral("RECEBER") : QStringLiteral("PAGAR");
}

void TFormRelFin::FormShow()
{
    TFormBaseJasper::FormShow();
    const bool receber = Modo() == QLatin1String("RECEBER");
    setWindowTitle(receber ? QStringLiteral("Relatório Financeiro - Contas A Receber")
                           : QStringLiteral("Relatório Financeiro - Contas A Pagar"));
    if (auto* titulo = Tela.Controle<QLabel>(QStringLiteral("Panel5")))
        titulo->setText(receber ? QStringLiteral("RELATORIO FINANCEIRO - CONTAS A RECEBER")
                                : QStringLiteral("RELATORIO FINANCEIRO - CONTAS A PAGAR"));
    ComboBoxParceiro->setCurrentIndex(receber ? 2 : 0);
    // Cleared first, as a second show would otherwise repeat the types.
    ComboBoxTc->clear();
    ComboBoxTc->addItem(QStringLiteral("Todos"));
    TQuery q(QStringLiteral("select distinct tctdoc from tc where tctdoc is not null order by tctdoc"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        ComboBoxTc->addItem(q.Fields(0).AsString());
    ComboBoxTc->setCurrentIndex(0);
    const QDate hoje = ObterDataHoraServidor().date();
    DTP1Ab->setDate(hoje);
    DTP2Ab->setDate(hoje);
}

void TFormRelFin::ComboFlagVNFChange()
{
    // Item 2 is "Entre:"; hiding Edit5 leaves its text in place.
    const bool entre = ComboFlagVNF->currentIndex() == 2;
    Lblentre->setVisible(entre);
    Edit5->setVisible(entre);
}

void TFormRelFin::ComboFlagDiasChange()
{
    const bool entre = ComboFlagDias->currentIndex() == 2;
    Label16->setVisible(entre);
    Edit7->setVisible(entre);
}

void TFormRelFin::GerarRelatorio(QString&)
{
    // No report of the server takes these filters yet: said, so the user does not wait for a page that never comes.
    MostrarMensagem(QStringLiteral("O Relatório Financeiro ainda não tem um relatório no servidor de relatórios: "
                                   "nada foi gerado."),
                    tmInformacao);
}

} // namespace tavoren
