#pragma once
// The base of the finalisation services: the kind of source document and the connection they write on (the
// program's, or a second workstation's in the tests).

#include "EventosEfetivacao.h"

#include <QDateTime>

namespace tavoren {

class TDatabase;

class TServicoEfetivacao {
public:
    explicit TServicoEfetivacao(TTipoEfetivacao Tipo);
    TServicoEfetivacao(TTipoEfetivacao Tipo, TDatabase& Banco);

    TTipoEfetivacao Tipo;

protected:
    TDatabase& Banco;
    // The database server's clock, the moment every date of a finalisation takes.
    QDateTime LerDataServidor() const;
};

} // namespace tavoren
