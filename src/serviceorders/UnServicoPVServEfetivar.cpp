/*
 * Finalises a service order in two stages: checks that only read, then a single transaction that
 * writes. Efetivar first leaves quietly when product invoices are linked to the order, then reads
 * everything the refusals need in one query. The open installments are marked in memory and handed
 * to the finalisation service, or the order is stamped when there are none. Invoicing also calls
 * it, inside its own transaction, for operations of status "G".
 */
#include "UnServicoPVServEfetivar.h"

#include "framework/data/CaminhoMenu.h"
#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "finance/services/UnServicoMarcarComoEfetivada.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

TServicoPVServEfetivar::TServicoPVServEfetivar(int Codigo)
    : m_codigo(Codigo)
{
    if (Codigo == 0)
        throw std::runtime_error("Informe o código do serviço para faturamento.");
}

void TServicoPVServEfetivar::InformarProgresso(const QString& Texto)
{
    // Calling an empty std::function would throw, so progress is simply dropped when no callback
    // is set.
    if (AoProgresso)
        AoProgresso(Texto, 0);
}

void TServicoPVServEfetivar::Efetivar()
{
    InformarProgresso(QStringLiteral("Buscando notas desse serviço"));
    const int notas =
        AbrirConsultaValor(QStringLiteral("select count(nfcod) from nf where nfservcod = :0 "), m_codigo).toInt();
    InformarProgresso(QStringLiteral("Qtde Notas Associadas à esse serviço: ") + QString::number(notas));
    // Ends without an exception, so a caller's transaction goes on although the order was not
    // finalised here.
    if (notas >= 1)
        return;

    InformarProgresso(QStringLiteral("Tratando efetivação"));
    // The values are read by position, 0 to 5, so a change in the select's column order must be
    // followed below. The left join still returns the order when it has no nfeserv row; the last
    // column is then false.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select conf_usa_nfe,opnfsta,opnfesp,nfeserv_infprot_nprot,"
                                          "confcxefetautomatica,nfeservservcod is not null from serv "
                                          "join conf on confempparcod = servempparcod "
                                          "join opnf on opnfcod = servopnfcod "
                                          "left join nfeserv on nfeservservcod = servcod and "
                                          "nfeservnfempparcod = servempparcod "
                                          "where servcod = :0"),
                           m_codigo)
            .toList();
    // Invoicing makes the record: without it the order was never invoiced, whatever the cash desk.
    if (!c.value(5).toBool())
        throw std::runtime_error("Esse serviço não possui o registro da nota de serviço: fature-o antes de efetivá-lo.");
    // All four conditions must hold to refuse: with "S", a status other than "G", "SE" and a blank
    // protocol it raises, while status "G" passes without a protocol. A null protocol reads as
    // blank.
    if (c.value(0).toString().trimmed() == QLatin1String("S") && c.value(1).toString().trimmed() != QLatin1String("G") &&
        c.value(2).toString().trimmed() == QLatin1String("SE") && c.value(3).toString().trimmed().isEmpty())
        throw std::runtime_error("Esse serviço não pode ser efetivado pois não foi enviado para receita");
    // A null desk reads as 0 and is refused, even when no installment is left to finalise.
    const int caixa = c.value(4).toInt();
    if (caixa <= 0)
        throw std::runtime_error(
            (QStringLiteral("O caixa para efetivação automática não está configurado: informe-o em ")
             + OndeInformar(QStringLiteral("formconf"),
                            QStringLiteral("página \"Financeiro\", \"Caixa Para Efetivação Automática\""))
             + QLatin1Char('.'))
                .toStdString());

    TQuery parcelas(SQLParcelasEfetivacao(TTipoEfetivacao::SE, {m_codigo}));
    // Set before opening, so that the marks posted below stay in the dataset and are not written
    // to the database.
    parcelas.SetCachedUpdates(true);
    parcelas.Open();
    // Each open installment is marked, so the whole remainder goes on to the finalisation.
    for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
        parcelas.Edit();
        parcelas[u"check"].SetAsString(QStringLiteral("X"));
        parcelas.Post();
    }
    TDataSource fonte(&parcelas, false);
    TControleTransacao::Executar(this, [&] {
        if (parcelas.IsEmpty()) {
            InformarProgresso(QStringLiteral("Este serviço não possui parcelas restantes a efetivar."));
            // Stamped only while no user is recorded (null reads as 0), so a second run keeps the
            // first stamp.
            if (AbrirConsultaValor(QStringLiteral("select servefetusuparcod from serv where servcod = :0"), m_codigo)
                    .toInt() <= 0) {
                InformarProgresso(QStringLiteral("Marcando serviço como efetivado"));
                TServicoMarcarComoEfetivada().Marcar(TTipoEfetivacao::SE, m_codigo, ObterDataHoraServidor());
            }
            // Leaves only the lambda; the transaction still ends normally.
            return;
        }
        InformarProgresso(QStringLiteral("Efetivando automaticamente."));
        TServicoEfetivacaoComContas(TTipoEfetivacao::SE).EfetivarSemBaixa(caixa, 0, fonte);
    });
}

} // namespace tavoren
