#pragma once
// The CRUD screen chain: TFormBase -> TFormBaseEstado -> TFormBaseCRUD -> TFormCRUDDataSet -> TFormCRUD.
// The screen keeps a state (consulting, inserting, altering) that follows its main dataset, enables the toolbar
// buttons found by name ("tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbBuscar", "tbImprimir", "tbSair") by
// that state and the user's rights, shows the state in panel 1 of "StatusBar1", asks before discarding an edit
// (Esc) or leaving with one (close), and carries out new, alter, save and cancel through its TControleCRUD.
//
// Qt calls no descendant's virtual from a constructor: the creation steps (controller, rights, first open,
// chained handlers) run in Inicializar(), which the first show calls; a screen may call it at the end of its own
// constructor.

#include "EstadoCRUD.h"
#include "UnBaseEstado.h"
#include "UnControleCRUD.h"

#include <memory>

namespace tavoren {

class TFormBaseCRUD : public TFormBaseEstado {
    Q_OBJECT
    Q_PROPERTY(int estadoAtual READ EstadoAtualInt)
public:
    explicit TFormBaseCRUD(QWidget* parent = nullptr);
    ~TFormBaseCRUD() override;

    TEstadoCRUD* EstadoCRUD1;
    TEstadoTela estadoAtual() const { return m_estado; }
    int EstadoAtualInt() const { return int(m_estado); }
    bool Editando() const { return m_estado != TEstadoTela::tetConsulta; }

    // The user's rights on the screen, read once at creation.
    bool PodeInserir() const { return m_inserir; }
    bool PodeAlterar() const { return m_alterar; }
    bool PodeExcluir() const { return m_excluir; }

    TControleCRUD* Controle() const { return m_controle.get(); }
    // Runs the creation steps once (see the top of this file).
    void Inicializar();

    // State change: the hook, the new state, the button rule and status text, then aoMudarDeEstado.
    void MudarEstado(TEstadoTela novo);
    // To inserting (every plain edit cleared, every plain combo box on item 0), to altering, to consulting.
    void IrParaInsercao();
    void IrParaAlteracao();
    void IrParaConsulta();
    // The button rule and the status text for the current state.
    void AtualizarBotoes();

    // What Esc does: consulting closes the screen; inserting or altering asks "Deseja realmente desistir da
    // operação?" and cancels on Yes.
    virtual void Desistir();
    // A record is shown (the controller's test).
    virtual bool TemRegistro();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void FormShow() override;

public slots:
    void tbSairClick();

protected:
    virtual std::unique_ptr<TControleCRUD> CriarControleCRUD() = 0;
    // The rights (insert, alter, delete) of the user on this screen: ObterPermissoesTela (EventosPermissao.h).
    virtual void LerPermissoes(bool& Inserir, bool& Alterar, bool& Excluir);
    // The creation steps of the descendants, after the controller exists and the rights were read.
    virtual void AoInicializar() {}

private:
    TEstadoTela m_estado = TEstadoTela::tetConsulta;
    bool m_inserir = false, m_alterar = false, m_excluir = false;
    bool m_inicializada = false;
    std::unique_ptr<TControleCRUD> m_controle;
};

} // namespace tavoren
