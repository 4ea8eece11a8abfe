#pragma once
// New titles (doc) with their links to the installments they pay (cde) and their first history row (docs), cached
// until the caller applies them: for the payroll services. A new title is numbered from seq_doc when it is posted;
// applying lays each new title down through the one title routine (LancarTitulo) with the links and the history row
// cached for it, so titles have one way of being written. The module only creates titles. Any number of instances
// may live at once. See docs/finance.md.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMDocCDE : public QObject {
    Q_OBJECT
public:
    explicit TDMDocCDE(QObject* Dono = nullptr);

    TQuery QDoc;  // SQLTituloPorCodigo
    TQuery QCDE;  // the links: cdedoccod, cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod
    TQuery QDocs; // the history rows of the current title
    TDataSource DsDoc, DsCDE, DsDocs;

    // The title of that code and the logged-in company, its history rows following.
    void Abrir(int Titulo);
    // Every new title laid down with its cached links and history row, in the caller's transaction or in one of its
    // own (whose commit confirms the caches). Refused before anything is written: a title that was read and
    // changed, a link or history row of no new title, a history row of another status than the title's first.
    void AplicarAtualizacoes();
    // The caches confirmed after the caller's commit.
    void ConfirmarAtualizacoes();

private:
    void AbrirHistorico();
};

} // namespace tavoren
