#pragma once
// The save of the pricing screens (TFormPreco, TFormPrecificacaoLivro). The changed rows (atualizado 'N') are
// written in their order, up to 2,500 to a transaction (TControleTransacao::Executar) holding their three
// writes: the price records (preco, GravarPrecosLivro: a stored row compared and updated in the price columns that
// changed on screen, the rows changing the same columns in one statement; a row read without a record inserted
// whole), the stock rows' last-entry values and costs that changed on screen (est, never its quantities)
// and the supplier rules' items that follow from them (fpe, only when the rule exists; none is created). The rows
// are marked 'S' once their transaction commits. A transaction that fails leaves nothing written and its rows are
// written again in halves, the same way, down to the failing row: a failure therefore leaves the rows before it
// saved and marked, the failing row unchanged in preco, est and fpe and still 'N' with the rows after it, and a
// second save goes on from there. A lost connection stops the save at the transaction it undid (the user was told
// so by the recovery): that transaction's rows and those after it stay 'N', nothing of them written.
//
// Every est and fpe column written is checked, in its UPDATE, to still hold what the screen loaded (or what this
// screen wrote since the selection: the same stock row shown in another book). A column changed by another
// station meanwhile stops the save at that row with EPrecificacaoAlterada, naming product and company; columns
// the screen did not change keep what others wrote (a goods entry released meanwhile). Statements run on the
// program's connection; every value is bound.

#include "framework/data/DataSet.h"
#include "products/policies/UnPrecoLivro.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

class QLabel;
class QProgressBar;
class QWidget;

namespace tavoren {


// A stock or supplier-rule column of a row to write, with the value it must still hold.
struct TColunaPrecificacao {
    QString Coluna;
    QVariant Novo;
    QVariant Esperado;
};

// One changed row as it is written.
struct TLinhaPrecificacao {
    TLinhaPrecoLivro Preco;
    int Empresa = 0;                  // the book's company: the stock row's and the rule's
    int Fornecedor = 0;               // the last entry's supplier: the rule's
    bool TemRegra = false;            // a rule was loaded and the row has a purchase value
    QList<TColunaPrecificacao> Est;   // est columns changed on screen
    QList<TColunaPrecificacao> Fpe;   // fpe value and kind columns that follow from them
};

// Another station changed a column this save writes, after the selection.
class EPrecificacaoAlterada : public std::runtime_error {
public:
    EPrecificacaoAlterada(const QString& Mensagem, int Produto, int Empresa);
    const int Produto;
    const int Empresa;
};

// A row of a table to write: its key's values and the columns it writes, with the product and company a conflict
// names.
struct TLinhaConferida {
    QVariantList Chave;
    QList<TColunaPrecificacao> Colunas;
    int Produto = 0;
    int Empresa = 0;
};

// One UPDATE of the lines' columns on `tabela` (integer key columns `chave`), each column written only while it
// still holds its expected value (numbers at four decimals). Several lines' rows are locked first, in the key's
// order. A line not written is another station's change: EPrecificacaoAlterada with `conflito` (%1 the product,
// %2 the company) of the first such line, the caller's transaction to be rolled back. Nothing for no column. On
// the program's connection, in the caller's transaction; every value bound, every name checked. The pricing save
// and the cost adjustment write the stock row through it.
void GravarColunasConferidas(const QString& tabela, const QStringList& chave, const QList<TLinhaConferida>& linhas,
                             const QString& conflito);

// Stock rows (key: company, product) through GravarColunasConferidas: "O custo do produto P na empresa E foi
// alterado por outra estação depois da seleção. Selecione novamente." when another station changed one of them.
void GravarEstoqueConferido(const QList<TLinhaConferida>& Linhas);
void GravarEstoqueConferido(int Produto, int Empresa, const QList<TColunaPrecificacao>& Colunas);

// Whether a row's post changed one of the values that make it unsaved (the price record's, the stock row's entry
// values and costs, the mark), from its values when its edit began; numbers as stored, four decimals.
class TAlteracaoLinhaPreco {
public:
    TAlteracaoLinhaPreco();
    // The row being posted, as it stands now.
    bool Alterou(const TDataSet& Linha);

private:
    TCamposPorNome m_nomes;
};

// Writes the rows in one transaction (joining one already running): the stock rows and rules they change locked
// first, in key order, then their price records, then each row's stock and rule columns. Throws
// EPrecificacaoAlterada for a column changed elsewhere, or the database's error; either way nothing of the rows
// stays written. `Enquanto`, when given, runs once while the server writes the price records (GravarPrecosLivro).
void GravarLinhasPrecificacao(const QList<TLinhaPrecificacao>& Linhas, TVariantePrecoLivro Variante,
                              const std::function<void()>& Enquanto = {});

// The progress of a save on the screen (any of them may be null).
struct TProgressoGravacao {
    QWidget* Painel = nullptr;
    QLabel* Rotulo = nullptr;
    QProgressBar* Barra = nullptr;
};

// A screen's save over its rows: what it wrote since the selection (for the checks of later rows and saves).
class TGravacaoPrecificacao {
public:
    explicit TGravacaoPrecificacao(TVariantePrecoLivro Variante);

    // A new selection: its rows are as loaded.
    void Esquecer() { m_gravadas.clear(); }

    // The row of `Linhas` under the cursor as it would be written.
    TLinhaPrecificacao Linha(const TDataSet& Linhas) const;

    // Saves every row shown by `Linhas` (the caller lifts a range first) whose atualizado is 'N', in their order.
    // A saved row is marked 'S' with `MarcarAlteracao` cleared and becomes as read, a stored record (one the save
    // inserted too); the other rows of the same product and company show the stock columns it wrote where they
    // showed what the stock row held before (as loaded, or as this screen last wrote or copied it), and keep a
    // value changed on screen. Returns the rows saved; the first failure is thrown after the rows before it were
    // saved and marked. The cursor is left where it was.
    int Gravar(TDataSet& Linhas, bool& MarcarAlteracao, const TProgressoGravacao& Progresso = {});

private:
    QVariant Esperado(const QString& chave, const QVariant& carregado) const;
    // Every row of a save is read through the same fields: found once while the rows keep them.
    mutable TCamposPorNome m_camposLinha, m_camposEst, m_camposRegra;
    // What a row writes becomes what later rows and saves check against.
    void Registrar(const TLinhaPrecificacao& Linha);
    TVariantePrecoLivro m_variante;
    QHash<QString, QVariant> m_gravadas; // "est/<product>/<company>/<column>", "fpe/<supplier>/..." -> value written
};

} // namespace tavoren
