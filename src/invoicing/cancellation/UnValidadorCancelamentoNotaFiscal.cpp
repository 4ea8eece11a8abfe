/*
 * Decides whether an outgoing invoice may be cancelled and reports the first obstacle by throwing.
 * The constructor keeps the invoice code and loads its operation, while each check queries the
 * current rows when it runs. Validar looks first at the invoice itself and the user's right, then
 * at other invoices that depend on it: the entry at the receiving branch and the returns. Nothing
 * is written here.
 */
#include "UnValidadorCancelamentoNotaFiscal.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"

#include <stdexcept>

namespace tavoren {

namespace {
// The text is stored as UTF-8, so whoever catches it must decode what() as UTF-8 to keep the
// accents.
[[noreturn]] void recusar(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}
} // namespace

TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal(int NotaFiscal, int Empresa)
    : m_nota(NotaFiscal), m_empresa(Empresa)
{
    CarregarOperacaoFiscal(AbrirConsultaValor(QStringLiteral("select nfopnfcod from nf where nfcod = :0"), m_nota).toInt(),
                           m_operacao);
}

void TValidadorCancelamentoNotaFiscal::Validar()
{
    ValidarNotaCancelada();
    ValidarPermissao();
    ValidarNotaTransferencia();
    ValidarNotasDevolucao();
}

void TValidadorCancelamentoNotaFiscal::ValidarNotaCancelada()
{
    if (StatusNota(m_nota) == QLatin1String("EX"))
        recusar(QStringLiteral("Esta nota fical já está cancelada"));
}

void TValidadorCancelamentoNotaFiscal::ValidarPermissao()
{
    if (!ModeloPrivAcaoUsuario::PermitirCancelarNF())
        recusar(QStringLiteral("Você não possui permissão para cancelar notas fiscais."));
}

// Only operations of type "TF" go further. The entry has the same number and series with partner
// and company swapped: invoice 120 of company 2 to partner 5 is matched by entry 120 of company 5
// with partner 2. No entry, or one in "EX", lets the cancellation go on.
void TValidadorCancelamentoNotaFiscal::ValidarNotaTransferencia()
{
    const QVariantList nota =
        AbrirConsultaValor(QStringLiteral("select nfnum,nfserie,nfparcod,nfempparcod,opnftopnfcod from nf join opnf on "
                                          "opnfcod = nfopnfcod where nfcod = :0"),
                           m_nota)
            .toList();
    if (nota.value(4).toString().trimmed() != QLatin1String("TF"))
        return;
    // The entry invoice at the receiving branch: the sending branch is its partner, the receiving its company.
    const QVariantList entrada =
        AbrirConsultaValor(QStringLiteral("select nfcod,nfsta,nfnum,nfserie,nfparcod,nfempparcod from nf join opnf on "
                                          "nfopnfcod=opnfcod where opnfnat='E' and nfnum = :0 and nfserie = :1 and "
                                          "nfparcod = :2 and nfempparcod = :3"),
                           QVariantList{nota.value(0), nota.value(1), nota.value(3), nota.value(2)})
            .toList();
    if (entrada.value(0).toInt() <= 0 || entrada.value(1).toString().trimmed() == QLatin1String("EX"))
        return;
    const QString fantasia = NomeFantasiaParceiro(entrada.value(5));
    recusar(QStringLiteral("Para inutilizar/cancelar uma nota de saida de transferencia, é necessário primeiramente "
                           "cancelar a nota de entrada por transferência entre filiais.\r\nNúmero  : ")
            + entrada.value(2).toString() + QStringLiteral("\r\nSérie   : ") + entrada.value(3).toString().trimmed()
            + QStringLiteral("\r\nEmpresa : ") + fantasia);
}

// A return may name the invoice in its header or only in one of its items, so both references are
// searched. The message names one return, even if several stand in the way.
void TValidadorCancelamentoNotaFiscal::ValidarNotasDevolucao()
{
    const QVariantList devolucao =
        AbrirConsultaValor(QStringLiteral("select nfnum,nfserie from nf join opnf on nfopnfcod=opnfcod where "
                                          "nfsta <> 'EX' and (nfdevolnfcod = :0 or exists (select 1 from nfi where "
                                          "nfinfcod = nfcod and nfidevolnfcod = :1))"),
                           QVariantList{m_nota, m_nota})
            .toList();
    if (devolucao.value(0).toInt() > 0)
        recusar(QStringLiteral("Para inutilizar/cancelar uma nota, é necessário primeiramente cancelar quaisquer notas "
                               "de devolução.\r\nNúmero  : ")
                + devolucao.value(0).toString() + QStringLiteral("\r\nSérie   : ")
                + devolucao.value(1).toString().trimmed());
}

} // namespace tavoren
