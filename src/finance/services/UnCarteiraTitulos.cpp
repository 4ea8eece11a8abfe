/*
 * Moves a list of titles to another portfolio in one transaction: the destination is checked, the
 * titles are locked and tested together, and only then is each one updated and given its history
 * row.
 */
#include "UnCarteiraTitulos.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "UnTravaTitulos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

int MoverCarteiraTitulos(TDatabase& Banco, const TMovimentoCarteira& m)
{
    if (m.Titulos.isEmpty())
        throw TRecusaCarteira(QStringLiteral("Selecione ao menos um documento."));
    return TControleTransacao::Executar(Banco, [&] {
        // Checked before any title is locked, so a wrong destination holds up nobody else's work
        // on the titles.
        if (ExecutarSQL(Banco, QStringLiteral("select 1 from carteiras where cart_codigo = :0"), {m.Carteira}).rows() == 0)
            throw TRecusaCarteira(QStringLiteral("A carteira %1 não existe.").arg(m.Carteira));
        // The loop relies on these locks: its update repeats no condition on status or settlement.
        const QList<TTituloTravado> titulos = TravarTitulos(Banco, m.Titulos, {.Status = m.Status, .SemBaixa = true});
        for (const TTituloTravado& t : titulos) {
            ExecutarSQL(Banco,
                        QStringLiteral("update doc set doc_cart_codigo = :0 where docempparcod = :1 and doccod = :2"),
                        {m.Carteira, t.Empresa, t.Codigo});
            GravarHistoricoTituloAgora(Banco, t.Empresa, t.Codigo, m.Usuario);
        }
        return int(titulos.size());
    });
}

} // namespace tavoren
