#pragma once
// Stamps a source document (invoice, service note, transport document) as finalised: its user and moment.

#include "EventosEfetivacao.h"

#include <QDateTime>

namespace tavoren {

class TDatabase;

class TServicoMarcarComoEfetivada {
public:
    TServicoMarcarComoEfetivada();
    explicit TServicoMarcarComoEfetivada(TDatabase& Banco);

    void Marcar(TTipoEfetivacao Tipo, int Codigo, const QDateTime& Data);
    // Stamps the source document of entry (CodigoConta, Empresa) once none of the installments of all its entries
    // is open ('A'); nothing for an entry without source document.
    void MarcarSeSemParcelasAbertas(TTipoEfetivacao Tipo, int CodigoConta, int Empresa, const QDateTime& Data);

private:
    TDatabase& Banco;
};

} // namespace tavoren
