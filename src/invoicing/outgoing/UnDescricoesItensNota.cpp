/*
 * Looks up the description and reference of an invoice line by product and packaging, and keeps
 * each answer in m_lidas for later lines with the same pair.
 */
#include "UnDescricoesItensNota.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

namespace tavoren {

using namespace Qt::StringLiterals;

void TDescricoesItensNota::Preencher(TDatabase& Banco, TDataSet& Linha)
{
    if (Linha[u"nfiprocod"].IsNull())
        return;
    // The separator keeps pairs apart: 1 with 23 gives "1/23", 12 with 3 gives "12/3".
    const QString chave = Linha[u"nfiprocod"].AsString() + u'/' + Linha[u"nfiuvecod"].AsString();
    auto it = m_lidas.find(chave);
    if (it == m_lidas.end()) {
        const QVariantList r = AbrirConsultaValor(Banco,
                                                  u"select prodes,proref from pro      join uve on uveprocod = procod and "
                                                  "                 procod = :0 and uvecod =  :1 "_s,
                                                  QVariantList{Linha[u"nfiprocod"].AsInteger(), Linha[u"nfiuvecod"].AsInteger()})
                                   .toList();
        // A pair without a row is stored as two empty strings, so it too is queried once.
        it = m_lidas.insert(chave, {r.value(0).toString(), r.value(1).toString()});
    }
    Linha[u"ProDes"].SetAsString(it->value(0));
    Linha[u"ProRef"].SetAsString(it->value(1));
}

} // namespace tavoren
