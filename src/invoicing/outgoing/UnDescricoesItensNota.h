#pragma once
// The description and reference of an invoice line's product and packaging (the calculated ProDes and ProRef of the
// screens that list an invoice's lines), each pair read once while the object lives.

#include <QHash>
#include <QStringList>

namespace tavoren {

class TDatabase;
class TDataSet;

class TDescricoesItensNota {
public:
    // ProDes and ProRef of the line the dataset's fields read, from its nfiprocod and nfiuvecod; nothing for a line
    // without a product.
    void Preencher(TDatabase& Banco, TDataSet& Linha);

private:
    QHash<QString, QStringList> m_lidas;
};

} // namespace tavoren
