#pragma once
// The service sheets (fa) and their products (fai). A sheet and its products are written in one transaction on the
// caller's connection (joining the running one): a product that fails to write leaves neither the sheet nor any
// product stored. Deleting a sheet deletes its products with it.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <stdexcept>

namespace tavoren {

class EFichaAtendimento : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TItemFicha {
    int Produto = 0;
    TDecimal Valor;
    QString Defeito, Observacao;
};

struct TFichaAtendimento {
    int Codigo = 0; // 0: new, from seq_fa
    QString Protocolo;
    int Cliente = 0, Consumidor = 0, NotaNumero = 0, Departamento = 0;
    QString NotaSerie, Canal, Reclamante, Url;
    QDate Encaminhamento, Fechamento;
    bool Finalizado = false;
};

// The refusals, in the screen's order, before anything is written ("Informe o protocolo." ... "Informe o produto.").
void ValidarFichaAtendimento(const TFichaAtendimento& Ficha, const QList<TItemFicha>& Itens);
// Stores the sheet and replaces its products; the sheet's code. Company, user and entry date are the session's and
// the server's; a finalised sheet is closed ("FA") with its closing date.
int GravarFichaAtendimento(TDatabase& Banco, const TFichaAtendimento& Ficha, const QList<TItemFicha>& Itens,
                           int Empresa, int Usuario);
void ExcluirFichaAtendimento(TDatabase& Banco, int Codigo);

} // namespace tavoren
