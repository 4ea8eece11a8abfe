/*
 * Offers a bulk price update only when there is something to update. FormShow looks for a
 * differing row and, if it finds one, fills in the company name and enables the button. The click
 * then asks for confirmation and runs one update under the same condition as the check. Success
 * and failure leave the buttons in different states, and the Esc handling relies on the update
 * button's state.
 */
#include "UnFormAtuPre.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// Shared by the check and the update, so the button is offered for exactly the rows that would be
// written. With a base price of 10 and channel prices 10, 12 and 10, the second test selects the
// row and all three become 10. A comparison with NULL is not true, so a NULL price alone selects
// nothing. The terms are joined by "or" without outer parentheses: put them in parentheses before
// adding an "and".
const char* const kDiferentes = "(tp_preco_venda <> tp_preco_venda_balcao) or (tp_preco_venda <> tp_preco_venda_forca) "
                                "or (tp_preco_venda <> tp_preco_venda_telem)";

} // namespace

TFormAtuPre::TFormAtuPre(QWidget* parent) : TFormBase(parent), Tela(this)
{
    DefinirAjuda(this, 55);
    setObjectName("FormAtuPre");
    setWindowTitle(QStringLiteral("Atualização de Preços"));
    Tela.Construir(AreaCliente(), DeclaracaoFormAtuPre());
    Tela.Controle<QWidget>(QStringLiteral("tbAtualizar"))->setEnabled(false);
}

void TFormAtuPre::FormShow()
{
    TFormBase::FormShow();
    const bool diferentes =
        ExisteRegistro(QStringLiteral("select tp_lp_codigo,tp_pro_codigo from tabelas_preco where ") +
                       QLatin1String(kDiferentes) + QStringLiteral(" limit 1"));
    // The name is also a gate: tbAtualizarClick refuses to run while this field is blank. It does
    // not narrow the update, whose condition names no company.
    EditEmpDes->setText(diferentes ? AbrirConsultaValor(QStringLiteral("select pardes from par where parcod=:0"),
                                                        Sessao().Empresa)
                                         .toString()
                                   : QString());
    Tela.Controle<QWidget>(QStringLiteral("tbAtualizar"))->setEnabled(diferentes);
}

void TFormAtuPre::tbAtualizarClick()
{
    if (EditEmpDes->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a empresa."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente atualizar os preços dos produtos?"), tmConfirmacao) != mrYes)
        return;
    auto* atualizar = Tela.Controle<QWidget>(QStringLiteral("tbAtualizar"));
    auto* sair = Tela.Controle<QWidget>(QStringLiteral("tbSair"));
    // Both buttons are disabled before the work starts, so it can be neither started twice nor
    // left through tbSair.
    atualizar->setEnabled(false);
    sair->setEnabled(false);
    try {
        // Declared inside the try, so it is destroyed before either the error or the success
        // message is shown.
        TAguarde aguarde(2);
        TControleTransacao::Executar(dbkuo(), [] {
            ExecutarComando(QStringLiteral("Update tabelas_preco set tp_preco_venda_balcao = tp_preco_venda,"
                                           "tp_preco_venda_forca = tp_preco_venda,tp_preco_venda_telem = "
                                           "tp_preco_venda where ") +
                            QLatin1String(kDiferentes));
        });
    } catch (const std::exception& e) {
        // Both buttons stay disabled: the screen is left with Esc.
        TratarExcecaoAplicacao(this, e);
        return;
    }
    MostrarMensagem(QStringLiteral("Preços atualizados!"), tmInformacao);
    // Only tbSair comes back. The update button stays disabled until FormShow checks the table
    // again.
    sair->setEnabled(true);
    PanelCodigo->setText(QStringLiteral(" Código => 00000000 "));
    EditEmpDes->clear();
}

void TFormAtuPre::tbSairClick()
{
    close();
}

void TFormAtuPre::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    switch (Key) {
    case Qt::Key_Escape:
        Key = 0;
        // Nothing to give up while no update is offered (every channel price already the base one, or the update
        // just done): Esc closes at once.
        if (!Tela.Controle<QWidget>(QStringLiteral("tbAtualizar"))->isEnabled()
            || MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            close();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The direction is read from Key, so the focus must move before Key is zeroed.
        focusNextPrevChild(Key == Qt::Key_Down);
        Key = 0;
        return;
    default:
        TFormBase::FormKeyDown(Key, Shift);
    }
}

} // namespace tavoren
