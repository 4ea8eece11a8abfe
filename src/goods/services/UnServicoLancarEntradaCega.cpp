/*
 * Builds or refreshes the blind check of one entry invoice, in a single transaction. The header is
 * looked up by invoice and created when absent; its code then keys the item rows, which are first
 * merged from the invoice's lines and then pruned. The order matters: the item rows need the
 * header's code, and the pruning compares against the same invoice lines that the merge read.
 */
#include "UnServicoLancarEntradaCega.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

// Returns the check's code, whether it was found or created. An invoice code of zero or less is
// refused before a transaction starts.
int TServicoLancarEntradaCega::Lancar()
{
    if (m_nota <= 0)
        throw std::runtime_error("Informe a Nota de Entrada");
    int codigo = 0;
    // The merge touches only the invoice quantity of a row already there: with 8 counted of 10, an
    // invoice changed to 12 leaves 8 counted of 12. Two lines of 10 and 5 of one product and
    // packaging arrive as one row of 15. The pruning treats a NULL count like 0.
    TControleTransacao::Executar(this, [&] {
        const QDateTime agora = ObterDataHoraServidor();
        const int usuario = Sessao().Usuario;
        // One check per invoice: saving the invoice again refreshes its invoice quantities and keeps the counts.
        codigo = AbrirConsultaValor(QStringLiteral("select entrcegacodigo from entrcega where entrceganfcod = :0 "
                                                   "for update"),
                                    m_nota).toInt();
        // No header found reads as 0, and sequence codes are positive, so 0 can stand for a
        // missing check.
        if (codigo == 0) {
            codigo = int(ObterProximoValorSequencia(QStringLiteral("entrcega_entrcegacodigo_seq")));
            ExecutarComando(QStringLiteral("insert into entrcega (entrcegacodigo, entrceganfcod, entrcegasta, "
                                           "entrcegacadusuparcod, entrcegacadhorario) values (:0, :1, 'P', :2, :3)"),
                            QVariantList{codigo, m_nota, usuario, agora});
        }
        // A product and packaging typed on two lines is one row of the check, its quantities added.
        ExecutarComando(QStringLiteral("insert into entrcegai (entrcegaientrcegacodigo, entrcegaiprocod, entrcegaiuvecod, "
                                       "entrcegaiqtdenf, entrcegaiqtdeconfer, entrcegaiqtdedevol, entrcegaicadusuparcod, "
                                       "entrcegaicadhorario) "
                                       "select :0, nfiprocod, nfiuvecod, sum(nfiqtde), 0, 0, :1, :2 from nfi where "
                                       "nfinfcod = :3 group by nfiprocod, nfiuvecod "
                                       "on conflict (entrcegaientrcegacodigo, entrcegaiprocod, entrcegaiuvecod) do update "
                                       "set entrcegaiqtdenf = excluded.entrcegaiqtdenf"),
                        QVariantList{codigo, usuario, agora, m_nota});
        // Rows of items gone from the invoice leave unless they were counted.
        ExecutarComando(QStringLiteral("delete from entrcegai where entrcegaientrcegacodigo = :0 and "
                                       "coalesce(entrcegaiqtdeconfer, 0) = 0 and not exists (select 1 from nfi where "
                                       "nfinfcod = :1 and nfiprocod = entrcegaiprocod and nfiuvecod = entrcegaiuvecod)"),
                        QVariantList{codigo, m_nota});
        ExecutarComando(QStringLiteral("update entrcega set entrcegaacao = :0 where entrcegacodigo = :1"),
                        QVariantList{QStringLiteral("INSERÇÃO - CRIAÇÃO DE ENTRADA CEGA"), codigo});
    });
    return codigo;
}

} // namespace tavoren
