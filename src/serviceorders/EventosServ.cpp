/*
 * Cancels a service order after checking that its status, its titles and its NF-e allow it. The
 * checks refuse by throwing with the text for the user and allow by returning. CancelarServico
 * runs them before its transaction, then locks the order, marks it 'EX', detaches its nf rows and,
 * for an order of status "FT", cancels the account as well.
 */
#include "EventosServ.h"

#include "finance/services/UnContaParcelas.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace tavoren {

TAcoesNFeServico& AcoesNFeServico()
{
    // Built on the first call and shared by all callers, so a change made through the reference is
    // seen by each of them.
    static TAcoesNFeServico acoes;
    return acoes;
}


namespace {

constexpr int kLimiteHorasCancelamento = 24;

// Whole number with Brazilian grouping, for message text only: 1234.6 gives "1.235". The time
// limit is compared with the unrounded hours.
QString Numero(double valor)
{
    QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    return pt.toString(std::round(valor), 'f', 0);
}

// Compares exactly, so callers pass the status already trimmed.
bool StatusSemFaturamento(const QString& status)
{
    return status == QLatin1String("AA") || status == QLatin1String("SA") || status == QLatin1String("NA");
}

// Titles already finalised keep an invoiced order unless the user holds the right to cancel invoices.
void ValidarTitulosEfetivados(int Codigo)
{
    if (ModeloPrivAcaoUsuario::PermitirCancelarNF())
        return;
    // Titles are matched by order code and company together, so the order's own company is read
    // first.
    const int empresa =
        AbrirConsultaValor(QStringLiteral("select servempparcod from serv where servcod =:0"), Codigo).toInt();
    const int efetivados =
        AbrirConsultaValor(QStringLiteral("select count(*) from cpr join cprpg on cprpgcprcod = cprcod and "
                                          "cprpgcprempparcod = cprempparcod where cprservcod = :0 and "
                                          "cprpgsta = 'E' and cprempparcod = :1"),
                           QVariantList{Codigo, empresa})
            .toInt();
    if (efetivados > 0)
        throw std::runtime_error("Essa nota já possui Títulos que foram efetivados.\r\n"
                                 "Não é possível realizar o cancelamento.");
}

} // namespace

// The order of the checks matters: a status without invoicing ends them at once, and the titles
// are checked before the NF-e, so they can refuse even an order whose NF-e would need no further
// check.
void ValidarCancelamentoServico(int Codigo)
{
    const QString status =
        AbrirConsultaValor(QStringLiteral("select servsta from serv where servcod = :0"), Codigo).toString().trimmed();
    if (StatusSemFaturamento(status))
        return;
    ValidarTitulosEfetivados(Codigo);
    const QVariantList nfe =
        AbrirConsultaValor(QStringLiteral("select nfeserv_infprot_nprot,nfeserv_infinut_nprot,nfeserv_infdeneg_nprot,"
                                          "nfeserv_infprot_dhrecbto from nfeserv join serv on servcod = nfeservservcod "
                                          "and servempparcod = nfeservnfempparcod where nfeservservcod = :0"),
                           Codigo)
            .toList();
    // A number in either column ends the check here, before the protocol and the time limit are
    // looked at.
    if (!nfe.value(1).toString().trimmed().isEmpty() || !nfe.value(2).toString().trimmed().isEmpty())
        return;
    // An order without an nfeserv row lands here too, since the empty list reads as an empty
    // protocol.
    if (nfe.value(0).toString().trimmed().isEmpty())
        throw std::runtime_error("Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário "
                                 "primeiramente enviá-la para receita.");
    // The column holds text in more than one layout: with a slash it is parsed here as
    // day/month/year, otherwise the database converts it.
    const QString texto = nfe.value(3).toString().trimmed();
    QDateTime autorizacao;
    if (texto.contains(QLatin1Char('/')))
        autorizacao = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    else
        // Bound, never spliced: the text came from an answer of the authority.
        autorizacao = AbrirConsultaValor(QStringLiteral("select cast(cast(:0 as text) as timestamp)"), texto).toDateTime();
    // A date without a time, such as "05/03/2024", fails the first format and is taken as
    // midnight, so its hours count from the start of that day.
    if (!autorizacao.isValid())
        autorizacao = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // Measured against the server's clock, so a wrong clock on the workstation changes nothing.
    // Exactly 24 hours (86400 s) still passes; 88200 s gives 24.5 and is refused.
    const double horas = double(autorizacao.secsTo(ObterDataHoraServidor())) / 3600.0;
    if (horas > kLimiteHorasCancelamento)
        throw std::runtime_error(
            (QStringLiteral("Essa nota não pode ser cancelada pois ultrapassou o limite de tempo para cancelamento "
                            "após o envio.\r\nDt. Envio: ") +
             autorizacao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("\r\nDiferença:") +
             Numero(horas) + QStringLiteral(" hora(s).\r\nLimite   : ") + Numero(kLimiteHorasCancelamento) +
             QStringLiteral(" hora(s)."))
                .toStdString());
}

void CancelarServico(int Codigo)
{
    // The left join keeps an order without an operation; its opnfsta reads as empty, not "G", so
    // it takes the full check.
    const QVariantList s =
        AbrirConsultaValor(QStringLiteral("select servsta,servempparcod,opnfsta,servnfnum,servnfserie,servcliparcod "
                                          "from serv left join opnf on opnfcod = servopnfcod where servcod = :0 "),
                           Codigo)
            .toList();
    const QString status = s.value(0).toString().trimmed();
    if (status == QLatin1String("EX"))
        throw std::runtime_error("Esta nota já está cancelada");
    const int empresa = s.value(1).toInt();
    // A management-only order has no NF-e to check, but invoicing finalised its titles all the same.
    if (s.value(2).toString().trimmed() != QLatin1String("G"))
        ValidarCancelamentoServico(Codigo);
    else if (!StatusSemFaturamento(status))
        ValidarTitulosEfetivados(Codigo);
    const int dono = 0;
    try {
        TControleTransacao::Executar(&dono, [&] {
            // Locked and read again: of two workstations cancelling one order, the second finds it cancelled.
            if (AbrirConsultaValor(QStringLiteral("select servsta from serv where servcod = :0 for update"), Codigo)
                    .toString()
                    .trimmed() == QLatin1String("EX"))
                throw std::runtime_error("Esta nota já está cancelada");
            ExecutarComando(QStringLiteral("update serv set servsta = 'EX', servacao = 'UPDATE - EXCLUSAO DE SERVICO ', "
                                           "servalthorario = now(), servaltusuparcod = :0 "
                                           "where servcod = :1 and servempparcod = :2"),
                            QVariantList{ObterCodigoUsuario(), Codigo, empresa});
            ExecutarComando(QStringLiteral("update nf set nfservcod = null where nfservcod =:0"), Codigo);
            // Leaves only the lambda: the order stays marked and detached, and the success message
            // below is still shown.
            if (status != QLatin1String("FT"))
                return;
            const int conta = AbrirConsultaValor(QStringLiteral("select cprcod from cpr where cprservcod = :0 and "
                                                                "cprempparcod = :1"),
                                                 QVariantList{Codigo, empresa})
                                  .toInt();
            // Uses the transaction's own connection, so the account is cancelled together with the
            // order. Without an account the query reads as 0 and the step is skipped.
            if (conta > 0)
                CancelarConta(TControleTransacao::ObterDatabase(), empresa, conta, ObterCodigoUsuario().toInt());
            if (s.value(3).toInt() != 0)
                ExecutarComando(QStringLiteral("update cli set cliultnfnum = :0,cliultnfserie=:1 where cliparcod=:2 "),
                                QVariantList{s.value(3), s.value(4), s.value(5)});
        });
    } catch (const std::exception& e) {
        // Failures inside the transaction gain this prefix, even the "já está cancelada" of the
        // second workstation; refusals by the checks above the try reach the caller without it.
        throw std::runtime_error(std::string("Erro ao cancelar Nota Fiscal: ") + e.what());
    }
    MostrarMensagem(QStringLiteral("Nota Fiscal cancelada.\r\n"), 8);
}

} // namespace tavoren
