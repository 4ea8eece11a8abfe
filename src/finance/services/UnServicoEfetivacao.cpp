/*
 * Binds a finalisation service to its kind and connection, and reads the database server's clock
 * as a QDateTime.
 */
#include "UnServicoEfetivacao.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

TServicoEfetivacao::TServicoEfetivacao(TTipoEfetivacao Tipo)
    : TServicoEfetivacao(Tipo, TControleTransacao::ObterDatabase())
{
}

TServicoEfetivacao::TServicoEfetivacao(TTipoEfetivacao Tipo, TDatabase& Banco) : Tipo(Tipo), Banco(Banco) {}

QDateTime TServicoEfetivacao::LerDataServidor() const
{
    // The text carries a 'T' and three millisecond digits, the form Qt::ISODateWithMs parses; no
    // time zone travels with it.
    const QString t = ExecutarSQL(Banco, QStringLiteral("select to_char(localtimestamp, "
                                                        "'YYYY-MM-DD\"T\"HH24:MI:SS.MS')"))
                          .text(0, 0);
    return QDateTime::fromString(t, Qt::ISODateWithMs);
}

} // namespace tavoren
