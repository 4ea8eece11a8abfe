#pragma once
// Cancelling an outgoing invoice: a manager (one attempt on one invoice) owns its cancellations, each cancellation
// owns its validator. A kind of document brings its own triple by overriding the factories only: the manager's
// CriarCancelamento and the cancellation's CriarValidador. C++ constructors reach only the base's virtual
// functions, so objects are made by Criar<Kind>(), which builds the object and then calls its factory.
//
//     auto g = TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoNotaFiscalEletronica>(nota, motivo);
//     g->Validar();                        // refusals before anything is written
//     g->Cancelar();                       // one transaction: checks again under the invoice's lock, f_cancelar_nf,
//                                          // the order excluded
//     if (g->PodeDisponibilizarPedido() && ...) { g->DisponibilizarPedido(); show g->Mensagem(); }
//
// f_cancelar_nf (db/functions/nf_cancelamento.sql) receives the reason too: it is kept in the invoice's status
// history and NF-e record.

#include "UnValidadorCancelamentoNotaFiscal.h"
#include "sales/orders/UnPedido.h"

#include <QString>

#include <memory>
#include <vector>

namespace tavoren {

class TCancelamentoNotaFiscal {
public:
    TCancelamentoNotaFiscal(int NotaFiscal, int Empresa, bool ControleLote, const QString& Motivo);
    virtual ~TCancelamentoNotaFiscal() = default;

    // The object built and its validator made by its own kind's CriarValidador.
    template <class T = TCancelamentoNotaFiscal>
    static std::unique_ptr<T> Criar(int NotaFiscal, int Empresa, bool ControleLote, const QString& Motivo)
    {
        auto c = std::make_unique<T>(NotaFiscal, Empresa, ControleLote, Motivo);
        TCancelamentoNotaFiscal* base = c.get(); // the override, reached through the base
        c->m_validador = base->CriarValidador(NotaFiscal, Empresa);
        return c;
    }

    void Validar();
    // Inside the caller's transaction: the invoice row locked, the checks again, then f_cancelar_nf. Any error
    // becomes "Erro ao cancelar Nota Fiscal Código: <code>\r\n<message>".
    void Cancelar();
    void ExecutarCancelamento();

    int NotaFiscal() const { return m_nota; }
    int Empresa() const { return m_empresa; }
    bool ControleLote() const { return m_controleLote; }
    const QString& Motivo() const { return m_motivo; }
    TValidadorCancelamentoNotaFiscal* Validador() const { return m_validador.get(); }

protected:
    virtual std::unique_ptr<TValidadorCancelamentoNotaFiscal> CriarValidador(int NotaFiscal, int Empresa) const;

private:
    int m_nota;
    int m_empresa;
    bool m_controleLote;
    QString m_motivo;
    std::unique_ptr<TValidadorCancelamentoNotaFiscal> m_validador;
};

class TGerenteCancelamentoNotaFiscal {
public:
    // Reads the invoice's company and order and the company's batch setting (a missing invoice reads 0 for both).
    TGerenteCancelamentoNotaFiscal(int NotaFiscal, const QString& Motivo);
    virtual ~TGerenteCancelamentoNotaFiscal() = default;

    // The manager built, then one cancellation of its kind appended through its CriarCancelamento.
    template <class T = TGerenteCancelamentoNotaFiscal>
    static std::unique_ptr<T> Criar(int NotaFiscal, const QString& Motivo)
    {
        auto g = std::make_unique<T>(NotaFiscal, Motivo);
        TGerenteCancelamentoNotaFiscal* base = g.get();
        g->m_cancelamentos.push_back(base->CriarCancelamento(NotaFiscal, g->m_empresa, g->m_controleLote, Motivo));
        return g;
    }

    // Every cancellation's checks in order; raises on the first refusal.
    void Validar();
    // One transaction (the caller's when one runs): every cancellation, then the order excluded. True when done;
    // any failure rolls back (when the manager owns the transaction) and raises.
    bool Cancelar();
    bool PodeDisponibilizarPedido() const;
    // The order copied into a new one; its message in Mensagem.
    void DisponibilizarPedido();

    int NotaFiscal() const { return m_nota; }
    int Empresa() const { return m_empresa; }
    int Pedido() const { return m_pedidoCodigo; }
    bool ControleLote() const { return m_controleLote; }
    const QString& Motivo() const { return m_motivo; }
    const QString& Mensagem() const { return m_mensagem; }
    const std::vector<std::unique_ptr<TCancelamentoNotaFiscal>>& Cancelamentos() const { return m_cancelamentos; }

protected:
    virtual std::unique_ptr<TCancelamentoNotaFiscal> CriarCancelamento(int NotaFiscal, int Empresa, bool ControleLote,
                                                                       const QString& Motivo) const;
    void ExcluirPedidoNota();

private:
    int m_nota;
    int m_empresa;
    int m_pedidoCodigo;
    std::unique_ptr<TPedido> m_pedido;
    std::vector<std::unique_ptr<TCancelamentoNotaFiscal>> m_cancelamentos;
    QString m_motivo;
    bool m_controleLote;
    QString m_mensagem;
};

} // namespace tavoren
