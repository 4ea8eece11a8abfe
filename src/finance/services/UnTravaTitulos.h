#pragma once
// The one lock of titles for every writer of a list of titles (settlement and its reversals, cancellation,
// anticipation and its reversal, and the screens to come): the rows locked in code order, whatever the list's order,
// so two lists sharing titles never deadlock and every path takes titles last (the house's lock order), then each
// checked again, as the lock read it, against what the caller allows. A title changed by another workstation since
// the list was read is refused by name instead of being written over.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>

namespace tavoren {

class TDatabase;

// A title as its lock read it.
struct TTituloTravado {
    int Empresa = 0;
    int Codigo = 0;           // doccod
    QString Status;           // docsta, trimmed
    QString Numero;           // docnum
    QString Tipo;             // doctipo, trimmed
    bool SemBaixa = true;     // docdbai empty
};

// What the caller allows of the titles it locks.
struct TCondicaoTitulos {
    QStringList Status;       // the states allowed; empty: any
    bool SemBaixa = false;    // and no settlement date
    // The refusal's text for a title that fails; unset: "O Documento: <docnum> (Cod.Lanc <doccod>) está na situação
    // <docsta> e não pode ser alterado."
    std::function<QString(const TTituloTravado&)> Mensagem;
};

// A title refused by its lock: gone, or not as the caller allows.
class TRecusaTitulo : public std::runtime_error {
public:
    TRecusaTitulo(const QString& Mensagem, TTituloTravado Titulo)
        : std::runtime_error(Mensagem.toStdString()), Titulo(std::move(Titulo)) {}
    TTituloTravado Titulo;
};

// The states a title may still be settled in: every open one but returned for good ('DD').
const QStringList& StatusTitulosBaixaveis();

// The titles a payment takes: still open - one of the settleable states but `Exceto` ('AC' for a payment with an
// own cheque, 'DR' for one with received documents) - and without a settlement date; another is refused with "O
// Documento: <docnum> (Cod.Lanc <doccod>) não está mais em aberto (situação XX): foi alterado em outra estação.
// Pagamento cancelado."
TCondicaoTitulos CondicaoTitulosPagamento(const QString& Exceto);

// Locks the titles (company, code) `for update` to the end of the transaction running on `Banco` (outside one it
// throws std::logic_error: a lock that ends with its statement holds nothing), in code order, and checks them in
// that order: the first that no longer exists ("O Documento de código <doccod> não existe.") or fails `Condicao`
// is refused with TRecusaTitulo, and the caller's transaction is the caller's to roll back. A title listed twice is
// locked once. Returns the titles as read, in code order.
QList<TTituloTravado> TravarTitulos(TDatabase& Banco, QList<std::pair<int, int>> Chaves,
                                    const TCondicaoTitulos& Condicao = {});

} // namespace tavoren
