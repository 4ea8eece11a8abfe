#pragma once
// What the screen routines (PrepararTela, FecharTela, TratarTeclasFormulario in EventosTela.h) ask of a screen's
// dataset. It lives with the datasets, which implement it, so that they need nothing of the screens.

#include <functional>

namespace tavoren {

class IDadosTela {
public:
    virtual ~IDadosTela() = default;
    virtual bool HaEdicaoPendente() const = 0;   // in edit or insert state
    virtual bool EmInclusao() const = 0;         // in insert state
    virtual void CancelarEdicao() = 0;
    virtual void Fechar() = 0;
    virtual void ReabrirComParametrosZerados() = 0; // close if open, every parameter := integer 0, open
    virtual void ExecutarAposRolagem() = 0;      // run the after-scroll handler again (redraw the record)
};

// An adapter made of functions, for datasets that are not adapted otherwise (and for tests). A missing function
// answers false / does nothing.
class TDadosTelaFuncoes : public IDadosTela {
public:
    std::function<bool()> edicaoPendente;
    std::function<bool()> emInclusao;
    std::function<void()> cancelarEdicao;
    std::function<void()> fechar;
    std::function<void()> reabrirComParametrosZerados;
    std::function<void()> executarAposRolagem;

    bool HaEdicaoPendente() const override { return edicaoPendente && edicaoPendente(); }
    bool EmInclusao() const override { return emInclusao && emInclusao(); }
    void CancelarEdicao() override { if (cancelarEdicao) cancelarEdicao(); }
    void Fechar() override { if (fechar) fechar(); }
    void ReabrirComParametrosZerados() override { if (reabrirComParametrosZerados) reabrirComParametrosZerados(); }
    void ExecutarAposRolagem() override { if (executarAposRolagem) executarAposRolagem(); }
};

} // namespace tavoren
