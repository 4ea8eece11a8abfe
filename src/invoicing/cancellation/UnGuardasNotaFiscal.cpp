/*
 * Answers whether an invoice may be altered, credited or cancelled, reading its state from the
 * database. RecusaAlteracaoNota only returns the refusal text, empty when there is none, and
 * ValidarAlteracaoNota shows it; the credit guard likewise shows its own warning.
 */
#include "UnGuardasNotaFiscal.h"

#include "UnValidadorCancelamentoNotaFiscalEletronica.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/returns/UnDevolucaoCliente.h"

namespace tavoren {

bool OperacaoEmiteNFePorCodigo(int Operacao)
{
    RegistroOperacaoFiscal r;
    CarregarOperacaoFiscal(Operacao, r);
    // Decided for the logged-in company, whereas RecusaAlteracaoNota uses the company stored in
    // the invoice.
    return OperacaoEmiteNFe(r, Sessao().Empresa);
}

QString RecusaAlteracaoNota(int CodigoNota)
{
    const QVariantList nota =
        AbrirConsultaValor(QStringLiteral("select nfopnfcod,nfempparcod from nf where nfcod =:0"), CodigoNota).toList();
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(nota.value(0).toInt(), operacao);
    if (!OperacaoEmiteNFe(operacao, nota.value(1).toInt()))
        return QString();
    const QVariantList protocolos = ProtocolosNFe(CodigoNota);
    static const char* const motivos[] = {"enviada para receita", "cancelada na receita", "inutilizada na receita",
                                          "denegada receita"};
    // Protocol i pairs with motivos[i], so both orders must match. The first filled one wins: with
    // 0 and 1 both present, the message says "enviada para receita".
    for (int i = 0; i < 4; ++i)
        if (!protocolos.value(i).toString().trimmed().isEmpty())
            return QStringLiteral("Não é possível alterar a nota.\r\nEssa nota já foi ") + QString::fromUtf8(motivos[i])
                   + QLatin1Char('.');
    return QString();
}

bool ValidarAlteracaoNota(int CodigoNota)
{
    const QString recusa = RecusaAlteracaoNota(CodigoNota);
    if (recusa.isEmpty())
        return true;
    MostrarMensagem(recusa, tmAdvertencia);
    return false;
}

bool ValidarCreditoDevolucaoDisponivel(int CodigoNota, double Valor)
{
    const double credito =
        AbrirConsultaValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = :0"), CodigoNota).toDouble();
    // Both are amounts of cents: compared as such, so a credit equal to the value is not refused by a binary residue.
    if (qRound64(credito * 100) >= qRound64(Valor * 100))
        return true;
    MostrarMensagem(MensagemCreditoDevolucao(credito, Valor), tmAdvertencia);
    return false;
}

bool DentroDoPrazoCancelamentoNFe(int& Limite, double& Decorridas, const QDateTime& Autorizacao)
{
    Limite = 24;
    // Fractions count here, unlike the coupon's whole hours: 24 h 30 min is 88200000 ms, giving
    // 24.5, which is over the limit. Both outputs are set whatever the answer.
    Decorridas = Autorizacao.msecsTo(ObterDataHoraServidor()) / 3600000.0;
    return Decorridas <= Limite;
}

bool NotaFiscalAtiva(int Numero, const QString& Serie, int Parceiro, int Empresa)
{
    const QVariant status = AbrirConsultaValor(QStringLiteral("select nfsta from nf where nfparcod=:0 and       nfnum=:1 "
                                                              "and       nfserie=:2 and       nfempparcod=:3"),
                                               QVariantList{Parceiro, Numero, Serie, Empresa});
    // Trimming makes a padded "EX " count as excluded; a missing row reads as empty text and so
    // answers true.
    return status.toString().trimmed() != QLatin1String("EX");
}

} // namespace tavoren
