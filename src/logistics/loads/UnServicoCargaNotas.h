#pragma once
// The load assembly by invoices saved in one transaction (TControleTransacao::Executar on the connection given): a
// new load numbered by the company's one load numbering (ProximoNumeroCarga), born invoiced with its "MT" and "FT"
// history rows at the load's date; or the shown load locked and judged again under its lock. Each chosen invoice is
// moved by one statement that matches only while it is still on the load it was listed with and not cancelled, so
// an invoice taken by another workstation since the list was read refuses the whole save: everything rolls back and
// the invoices are named (ENotasIndisponiveis). An invoice moved gets its load, carrier, vehicle, driver and delivery
// order, a status-history row (RegistrarStatusNotaFiscal) and its sales order the load; one taken off gets them
// cleared. Locks in the shared order: the numbering, the load, then the invoices in list order. See docs/loads.md.

#include "framework/data/Database.h"
#include "sales/admin/UnServicoMontagemCarga.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tavoren {

// An invoice of the list, by its natural key, with the load it was on when listed (0: none).
struct TNotaCarga {
    int Numero = 0;
    QString Serie;
    int Empresa = 0;
    int Parceiro = 0;
    int Ordem = 0;     // nf_car_ordenacao, the delivery order typed ("Ordem"); 0: none
    int CargaLida = 0; // nfpvcarcod as listed
};

// Invoices that changed load (or were cancelled) since the list was read; nothing was written.
class ENotasIndisponiveis : public ECarregamento {
public:
    explicit ENotasIndisponiveis(const QList<TNotaCarga>& Notas);
    const QList<TNotaCarga>& Notas() const { return m_notas; }
    // "A nota fiscal 123/1 foi alterada por outra estação ..." or "As notas fiscais 123/1, 124/1 foram ...".
    static QString Mensagem(const QList<TNotaCarga>& Notas);

private:
    QList<TNotaCarga> m_notas;
};

struct TCargaNotas {
    int Carga = 0; // 0: a new load
    int Empresa = 0;
    int Veiculo = 0, Transportadora = 0, Motorista = 0;
    QDateTime DataCarregamento; // the history rows of a new load ("Data do Carregamento")
    QList<TNotaCarga> Incluir;  // the marked invoices, each moved onto the load
    QList<TNotaCarga> Retirar;  // unmarked invoices that were on this load when listed
};

// Saves the assembly and returns the load's code and number. Refuses an empty choice ("Marque ao menos uma nota
// fiscal"), a shown load deleted or expedited meanwhile ("Este carregamento não mais está disponível para
// alteração."), and invoices taken meanwhile (ENotasIndisponiveis), each after rolling back.
TCargaGravada GravarCargaNotas(const TCargaNotas& Carga, TDatabase& Banco = dbkuo());

} // namespace tavoren
