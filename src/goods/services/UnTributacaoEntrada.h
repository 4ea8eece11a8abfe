#pragma once
// The entry tax rules (tribentr): what a product bought from a supplier under an operation is expected to carry.
// An entry's first item of a product creates its rule from the item when the entry is saved, inside the save's
// transaction - an entry given up leaves none, and two clerks saving the first entry of one product at once end
// with one rule (the later insert finds the earlier and leaves it).

#include <QHash>
#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

struct TRegraTributacaoEntrada {
    bool Existe = false;
    double AliqICMS = 0;
    int CFOP = 0;
    QString CST;
    double AliqICMSST = 0;
    double IVA = 0;
    double AliqICMSEfetiva = 0;
};

// The rule of a company, product, supplier and operation; none reads as zeros and empty texts.
TRegraTributacaoEntrada LerRegraTributacaoEntrada(int Empresa, int Produto, int Fornecedor, int Operacao);
// The rules of these products in one statement, by product (a product without one is missing from the hash).
QHash<int, TRegraTributacaoEntrada> LerRegrasTributacaoEntrada(int Empresa, const QList<int>& Produtos, int Fornecedor,
                                                               int Operacao);

// An item's figures a missing rule is created from.
struct TItemTributacaoEntrada {
    int Produto = 0;
    double AliqICMS = 0;
    int CFOP = 0;
    QString CST;
    double AliqICMSST = 0;
};

// Creates the rules missing for the items of one entry (company, supplier, operation) on the connection, inside the
// transaction running there; a rule another entry created meanwhile is kept. The products whose rule this call
// created, in the items' order.
QList<int> CadastrarTributacaoEntrada(TDatabase& Banco, int Empresa, int Fornecedor, int Operacao,
                                      const QList<TItemTributacaoEntrada>& Itens);
QList<int> CadastrarTributacaoEntrada(int Empresa, int Fornecedor, int Operacao,
                                      const QList<TItemTributacaoEntrada>& Itens);

} // namespace tavoren
