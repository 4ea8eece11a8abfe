/*
 * Invoices a service order through the database function f_realizar_faturamento_nfs. Faturar reads
 * the order's state, refuses when the issuing company's data are incomplete for its own NF-e, and
 * then runs the invoicing, the recalculation of reservations and, for operations of status "G",
 * the finalisation in one transaction.
 */
#include "UnServicoPVServFaturar.h"

#include "UnServicoPVServEfetivar.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <stdexcept>

namespace tavoren {

TServicoPVServFaturar::TServicoPVServFaturar(int Codigo)
    : m_codigo(Codigo)
{
    if (Codigo == 0)
        throw std::runtime_error("Informe o código do serviço para faturamento.");
}

void TServicoPVServFaturar::Faturar()
{
    // Positions: 0 order status, 1 operation status, 2 emission type, 3 whether the company uses
    // NF-e. A null or blank emission type becomes 'P' and " e " becomes 'E'; a company without a
    // conf row counts as 'N'.
    const QVariantList estado =
        AbrirConsultaValor(QStringLiteral("select servsta,opnfsta,coalesce(nullif(upper(trim(opnftipoemissaonf)),''),'P'),"
                                          "coalesce((select conf_usa_nfe from conf where confempparcod = servempparcod),"
                                          "'N') from serv join opnf on opnfcod = servopnfcod where servcod = :0"),
                           m_codigo)
            .toList();
    // A repeated call does nothing, and does not retry the finalisation either.
    if (estado.value(0).toString().trimmed() == QLatin1String("FT"))
        return;
    // A fiscal service's NF-e of the company's own issue (a note typed or a third party's is not the company's), in a
    // company that issues NF-e, is never issued while the company cannot have it authorised.
    if (estado.value(1).toString().trimmed() != QLatin1String("G") && estado.value(2).toString() == QLatin1String("P")
        && estado.value(3).toString().trimmed() == QLatin1String("S"))
        if (const QString emitente = MotivoEmitenteIncompleto(Sessao().Empresa); !emitente.isEmpty())
            throw std::runtime_error(emitente.toStdString());
    // An exception from any step undoes them all: a "G" order whose finalisation is refused is not
    // left invoiced.
    TControleTransacao::Executar(this, [&] {
        const QVariantList r =
            AbrirConsultaValor(QStringLiteral("select * from f_realizar_faturamento_nfs(:0,:1,:2,:3,"
                                              "cast(now() as date),now()) limit 1"),
                               QVariantList{ObterCodigoUsuario(), Sessao().Empresa, m_codigo, 0})
                .toList();
        RecalcularReservas(dbkuo(), Sessao().Empresa);
        // Column 0 must be positive; zero, null or no row is a failure, and column 3 supplies the
        // message.
        if (r.value(0).toInt() <= 0)
            throw std::runtime_error(QStringLiteral("Erro no Faturamento da Nota de Serviço %1 - %2")
                                         .arg(m_codigo)
                                         .arg(r.value(3).toString())
                                         .toStdString());
        // Must follow the invoicing, because Efetivar demands the nfeserv record that invoicing
        // makes. It joins this transaction.
        if (estado.value(1).toString().trimmed() == QLatin1String("G"))
            TServicoPVServEfetivar(m_codigo).Efetivar();
    });
}

} // namespace tavoren
