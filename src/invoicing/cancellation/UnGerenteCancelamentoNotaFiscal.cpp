/*
 * Cancels an invoice in two layers: the manager owns the transaction and the order, while each
 * cancellation locks its invoice row, validates and calls the database function. The manager's
 * constructor reads the company and order first, since the order object and the batch setting are
 * built from them; the member declaration order in the class must keep that sequence. Validar can
 * run alone beforehand, but Cancelar repeats the checks, so skipping it loses only the early
 * refusal.
 */
#include "UnGerenteCancelamentoNotaFiscal.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/rules/UnAuxiliaresPedido.h"

#include <stdexcept>

namespace tavoren {

// ---- one cancellation -------------------------------------------------------------------------------------------

TCancelamentoNotaFiscal::TCancelamentoNotaFiscal(int NotaFiscal, int Empresa, bool ControleLote, const QString& Motivo)
    : m_nota(NotaFiscal), m_empresa(Empresa), m_controleLote(ControleLote), m_motivo(Motivo)
{
}

// The default kind gets the general checks; Criar calls this through a base pointer once the
// object is complete, so an override takes effect.
std::unique_ptr<TValidadorCancelamentoNotaFiscal> TCancelamentoNotaFiscal::CriarValidador(int NotaFiscal,
                                                                                          int Empresa) const
{
    return std::make_unique<TValidadorCancelamentoNotaFiscal>(NotaFiscal, Empresa);
}

void TCancelamentoNotaFiscal::Validar()
{
    // The constructor leaves the validator null and Criar fills it in, so an object built directly
    // stops here instead of dereferencing null.
    if (!m_validador)
        throw std::logic_error("TCancelamentoNotaFiscal sem validador: crie-o por Criar().");
    m_validador->Validar();
}

void TCancelamentoNotaFiscal::Cancelar()
{
    try {
        // The checks read what another workstation committed: the row is locked before they run again.
        AbrirConsultaValor(QStringLiteral("select nfcod from nf where nfcod = :0 for update"), m_nota);
        Validar();
        ExecutarCancelamento();
    } catch (const std::exception& e) {
        // Whatever exception type came in leaves as a runtime_error, so callers can rely on the
        // text but not on the original type.
        throw std::runtime_error((QStringLiteral("Erro ao cancelar Nota Fiscal Código: ") + QString::number(m_nota)
                                  + QStringLiteral("\r\n") + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

void TCancelamentoNotaFiscal::ExecutarCancelamento()
{
    AbrirConsultaValor(QStringLiteral("select * from f_cancelar_nf(:0, :1, :2)"),
                       QVariantList{m_nota, Sessao().Usuario, m_motivo});
}

// ---- the manager ------------------------------------------------------------------------------------------------

TGerenteCancelamentoNotaFiscal::TGerenteCancelamentoNotaFiscal(int NotaFiscal, const QString& Motivo)
    : m_nota(NotaFiscal),
      m_empresa(AbrirConsultaValor(QStringLiteral("select nfempparcod from nf where nfcod = :0"), NotaFiscal).toInt()),
      m_pedidoCodigo(
          AbrirConsultaValor(QStringLiteral("select nfpvcod from nf where nfcod =:0 limit 1"), NotaFiscal).toInt()),
      m_pedido(std::make_unique<TPedido>(m_pedidoCodigo, m_empresa)),
      m_motivo(Motivo),
      m_controleLote(AbrirConsultaValor(QStringLiteral("select conf_usa_controledelote from conf where confempparcod "
                                                       "=:0 "),
                                        m_empresa)
                         .toString()
                         .trimmed()
                     == QLatin1String("S"))
{
}

std::unique_ptr<TCancelamentoNotaFiscal> TGerenteCancelamentoNotaFiscal::CriarCancelamento(int NotaFiscal, int Empresa,
                                                                                           bool ControleLote,
                                                                                           const QString& Motivo) const
{
    return TCancelamentoNotaFiscal::Criar(NotaFiscal, Empresa, ControleLote, Motivo);
}

void TGerenteCancelamentoNotaFiscal::Validar()
{
    // The first refusal leaves the loop by exception, so later cancellations are not checked.
    for (const auto& c : m_cancelamentos)
        c->Validar();
}

bool TGerenteCancelamentoNotaFiscal::Cancelar()
{
    // Opened before the loop because the row lock taken by each cancellation lasts only as long as
    // the transaction.
    TControleTransacao::Iniciar(this);
    try {
        for (const auto& c : m_cancelamentos)
            c->Cancelar();
        // Runs before the commit, so a failure to exclude the order also undoes the cancellations.
        ExcluirPedidoNota();
        TControleTransacao::Confirmar(this);
    } catch (...) {
        // The rethrow after the rollback hands the caller the original message; false is never
        // returned.
        TControleTransacao::Cancelar(this);
        throw;
    }
    return true;
}

void TGerenteCancelamentoNotaFiscal::ExcluirPedidoNota()
{
    // An invoice without an order reads as code 0 and skips the exclusion.
    if (m_pedidoCodigo > 0)
        ExcluirPedido(m_pedidoCodigo, m_empresa, 0, QString());
}

bool TGerenteCancelamentoNotaFiscal::PodeDisponibilizarPedido() const
{
    return m_pedido->PodeSalvarComo();
}

void TGerenteCancelamentoNotaFiscal::DisponibilizarPedido()
{
    m_mensagem = m_pedido->SalvarComo();
}

} // namespace tavoren
