#pragma once
// Bordereaux of receivable titles: a numbered list of open titles handed to one representative or driver. Saving one
// writes the bordereau row and takes each of its titles (doc.docbordcod := its code) in one transaction - the
// caller's when one runs on the connection, else one of the call's own; deleting one releases its titles (0) and
// marks it 'EX', also in one. A title is taken only while it is on no bordereau ("where docbordcod = 0"): two
// workstations putting one title on two bordereaux wait on its row, and the second, once the first committed, finds
// it taken and is refused by the title's number; nothing of its save stays. Titles are taken in code order, as every
// writer of titles locks them. Times come from the server's clock.

#include <QList>
#include <QString>

#include <stdexcept>
#include <utility>

namespace tavoren {

class TDatabase;

struct TBorderoNovo {
    int Destinatario = 0;          // bordrespparcod: a representative or a driver
    QString Observacao;            // bordobs
    int Usuario = 0;               // bordcadusuparcod
    QList<std::pair<int, int>> Titulos; // (company, doccod)
};

// A save refused: no title, a title already on a bordereau or gone; nothing was written.
class TRecusaBordero : public std::runtime_error {
public:
    explicit TRecusaBordero(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
};

// Writes the bordereau (its code from bordero_bordcod_seq, status 'AA', action "INSERÇÃO DE BORDERÔ") and takes its
// titles; returns the code. A title no longer free: "O Documento: <docnum> (Cod.Lanc <doccod>) já está no borderô
// <n>: foi incluído em outra estação. Borderô não gravado."; one gone: "O Documento de código <doccod> não existe.".
int GravarBordero(TDatabase& Banco, const TBorderoNovo& Bordero);

// Releases every title on the bordereau and marks it 'EX' with the user and the time of the change; returns how many
// titles it released (0 for one deleted before: it is marked again). An unknown code is refused.
int ExcluirBordero(TDatabase& Banco, int Codigo, int Usuario);

} // namespace tavoren
