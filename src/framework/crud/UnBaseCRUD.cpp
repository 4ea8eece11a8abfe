/*
 * Runs a register screen as a small state machine: IrParaInsercao, IrParaAlteracao and
 * IrParaConsulta all go through MudarEstado, which also refreshes the buttons and the status text.
 * Inicializar has to run first, because it creates the controller and reads the rights that the
 * button rule combines with the state. Esc and closing ask the user while an edit is open, then
 * hand the cancelling or discarding to the controller; a save on closing goes through the tbGravar
 * button.
 */
#include "UnBaseCRUD.h"

#include "EventosPermissao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

TFormBaseCRUD::TFormBaseCRUD(QWidget* parent)
    : TFormBaseEstado(parent), EstadoCRUD1(new TEstadoCRUD(this))
{
    EstadoCRUD1->setObjectName(QStringLiteral("EstadoCRUD1"));
    // "Ajuda" opens the chain's context unless a screen declares its own.
    DefinirAjudaBotao(this, 63);
}

TFormBaseCRUD::~TFormBaseCRUD() = default;

void TFormBaseCRUD::LerPermissoes(bool& Inserir, bool& Alterar, bool& Excluir)
{
    // The current menu entry's rights, nothing withdrawn.
    ObterPermissoesTela(Inserir, Alterar, Excluir);
}

void TFormBaseCRUD::Inicializar()
{
    // The first show and a descendant's constructor may both call this. The flag is set before the
    // steps, so a step that leads back here does not run them twice.
    if (m_inicializada)
        return;
    m_inicializada = true;
    m_controle = CriarControleCRUD();
    // AoInicializar comes after the controller and the rights, so descendants can already use
    // both; the buttons come last because their rule depends on them.
    LerPermissoes(m_inserir, m_alterar, m_excluir);
    AoInicializar();
    AtualizarBotoes();
}

void TFormBaseCRUD::FormShow()
{
    Inicializar();
    TFormBaseEstado::FormShow();
}

void TFormBaseCRUD::MudarEstado(TEstadoTela novo)
{
    // The hook still finds the old state in estadoAtual(); aoMudarDeEstado below finds the new
    // one.
    AoMudarEstado();
    m_estado = novo;
    AtualizarBotoes();
    if (EstadoCRUD1->aoMudarDeEstado)
        EstadoCRUD1->aoMudarDeEstado(novo);
}

void TFormBaseCRUD::IrParaInsercao()
{
    MudarEstado(TEstadoTela::tetInsercao);
    // Plain edits and lists only: data-aware ones show the new record.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<TDBEdit*>(e) && !qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    // The inner edit of an editable combo box was skipped above because its parent is the combo;
    // the combo goes to its first item here, and one without items is left alone.
    for (QComboBox* c : findChildren<QComboBox*>())
        if (!qobject_cast<TDBComboBox*>(c) && c->count() > 0)
            c->setCurrentIndex(0);
}

void TFormBaseCRUD::IrParaAlteracao()
{
    MudarEstado(TEstadoTela::tetAlteracao);
}

void TFormBaseCRUD::IrParaConsulta()
{
    MudarEstado(TEstadoTela::tetConsulta);
}

bool TFormBaseCRUD::TemRegistro()
{
    return m_controle && m_controle->TemRegistro();
}

void TFormBaseCRUD::AtualizarBotoes()
{
    // Consulting a shown record with only the right to alter enables tbAlterar, tbBuscar,
    // tbImprimir and tbSair; once altering, only tbGravar stays on.
    const bool editando = Editando();
    const bool registro = TemRegistro();
    const struct {
        const char* nome;
        bool habilitado;
    } regras[] = {
        {"tbNovo", !editando && m_inserir},
        {"tbAlterar", !editando && registro && m_alterar},
        {"tbGravar", editando},
        {"tbExcluir", !editando && registro && m_excluir},
        {"tbBuscar", !editando},
        {"tbImprimir", !editando && registro},
        {"tbSair", !editando},
    };
    for (const auto& r : regras)
        if (QWidget* b = findChild<QWidget*>(QLatin1String(r.nome)))
            b->setEnabled(r.habilitado);
    if (StatusBar1 && StatusBar1->QuantidadePaineis() >= 2)
        MostrarEstadoStatus(*StatusBar1, m_estado == TEstadoTela::tetInsercao    ? TDataSetState::dsInsert
                                         : m_estado == TEstadoTela::tetAlteracao ? TDataSetState::dsEdit
                                                                                 : TDataSetState::dsBrowse);
}

void TFormBaseCRUD::Desistir()
{
    if (!Editando()) {
        close();
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes
        && m_controle)
        m_controle->Cancelar();
}

void TFormBaseCRUD::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        try {
            Desistir();
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(this, e);
        }
        return;
    }
    TFormBaseEstado::FormKeyDown(Key, Shift);
}

void TFormBaseCRUD::FormClose(TCloseAction& Action)
{
    if (Editando()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (r == mrCancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == mrYes) {
            // The button's own click is used so that the screen's usual save runs. Qt ignores
            // click() on a disabled button; the edit then stays open and the test below refuses
            // the close.
            auto* gravar = findChild<QAbstractButton*>(QStringLiteral("tbGravar"));
            try {
                if (gravar)
                    gravar->click();
            } catch (const std::exception& e) {
                TratarExcecaoAplicacao(this, e);
            }
            // A save that failed keeps the screen open with the edit.
            if (Editando() || (m_controle && m_controle->DataSet() && m_controle->DataSet()->IsEditing())) {
                Action = TCloseAction::caNone;
                return;
            }
        } else if (m_controle) {
            m_controle->Fechar();
        }
    }
    m_controle.reset();
    TFormBaseEstado::FormClose(Action);
}

void TFormBaseCRUD::tbSairClick()
{
    close();
}

} // namespace tavoren
