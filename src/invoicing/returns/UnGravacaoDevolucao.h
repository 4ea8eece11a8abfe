#pragma once
// What the saves of customer and supplier returns share: their transaction (the controller's, or one of a given
// connection's, a second workstation's), the rows they read as maps and the inserts they write from them. Every
// value is bound.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tavoren {

class TDatabase;
class TDataSet;
struct TEntradaEstoqueNota;

// One transaction on the given connection, or the controller's (joined when one runs there). Rolled back when it
// goes out of scope without Confirmar.
class TTransacaoDevolucao {
public:
    TTransacaoDevolucao(TDatabase* Banco, const void* Dono);
    ~TTransacaoDevolucao();
    TTransacaoDevolucao(const TTransacaoDevolucao&) = delete;
    TTransacaoDevolucao& operator=(const TTransacaoDevolucao&) = delete;
    TDatabase& Banco() const;
    void Confirmar();

private:
    TDatabase* m_banco;
    TDatabase* m_proprio; // a transaction of our own on the given connection
    const void* m_dono;
    bool m_aberta = true;
};

// The saves' small readings: a refusal with the user's message (std::runtime_error), a value as a number (NULL: 0)
// and as a trimmed text, and a party's state (its municipality's; '' without one).
[[noreturn]] void RecusarDevolucao(const QString& Mensagem);
double NumeroDevolucao(const QVariant& Valor);
QString TextoDevolucao(const QVariant& Valor);
QString EstadoParceiroDevolucao(TDatabase& Banco, int Parceiro);

// The stock movement of a saved return line (nfi columns: product, packaging, its texts and multiplier, quantity)
// in `Direcao` under an operation of that status; the caller adds the texts, document, user, party and operation.
TEntradaEstoqueNota MovimentoLinhaDevolucao(const QVariantMap& Linha, int Empresa, const QString& Direcao,
                                            const QString& StatusOperacao);

// The rows of a statement, each column under its lower-case name.
QList<QVariantMap> LerLinhasDevolucao(TDatabase& Banco, const QString& SQL, const QVariant& Parametros);

// The current row of a screen's data set as the saves take it: its columns but the calculated ones, by lower-case
// name.
QVariantMap RegistroDevolucao(TDataSet& DataSet);

// "insert into <Tabela> (<those of the comma-separated `Colunas` that `Valores` holds, not null>) values (:0, :1
// ...)".
void InserirLinhaDevolucao(TDatabase& Banco, const char* Tabela, const char* Colunas, const QVariantMap& Valores);

} // namespace tavoren
