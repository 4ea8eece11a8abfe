/*
 * Locks the whole list, then takes each cheque from 'DR' to 'RE' and adds its history row, all in
 * one transaction, so a single refused cheque undoes the run.
 */
#include "UnReapresentacaoCheques.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

int ReapresentarCheques(TDatabase& Banco, int Usuario, const QList<std::pair<int, int>>& Titulos)
{
    // An empty list is refused before any transaction starts, not reported as 0 cheques.
    if (Titulos.isEmpty())
        throw std::runtime_error("Selecione ao menos um documento.");
    return TControleTransacao::Executar(Banco, [&] {
        TCondicaoTitulos condicao;
        // SemBaixa is not asked for: a settlement date does not bar a 'DR' cheque, since the
        // update below clears it.
        condicao.Status = {QStringLiteral("DR")};
        condicao.Mensagem = [](const TTituloTravado& t) {
            return QStringLiteral("O Cheque: %1 (Cod.Lanc %2) não está mais aguardando reapresentação (situação %3): "
                                  "foi alterado em outra estação. Reapresentação cancelada.")
                .arg(t.Numero)
                .arg(t.Codigo)
                .arg(t.Status);
        };
        const QList<TTituloTravado> titulos = TravarTitulos(Banco, Titulos, condicao);
        // Goes by the rows the lock returned, which also give the count.
        for (const TTituloTravado& t : titulos) {
            ExecutarSQL(Banco,
                        QStringLiteral("update doc set docsta = 'RE', docdsta = localtimestamp, docfunparcod = :0, "
                                       "docdpag = null, docdbai = null, docdvenc = current_date "
                                       "where docempparcod = :1 and doccod = :2"),
                        {Usuario, t.Empresa, t.Codigo});
            GravarHistoricoTitulo(Banco, t.Empresa, t.Codigo, Usuario);
        }
        return int(titulos.size());
    });
}

} // namespace tavoren
