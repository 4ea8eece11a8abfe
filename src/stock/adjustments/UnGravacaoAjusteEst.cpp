/*
 * Checks a stock adjustment and writes it with its movements as one unit. GravarAjusteEstoque
 * refuses incomplete headers before opening the transaction, then locks the products and runs the
 * lines through LerEstoqueAjuste, ConferirItemAjuste and EstoquePrevistoAjuste, carrying each
 * product's forecast from line to line. Only when every line has passed does it take a key, insert
 * the rows and hand the movements to MoverEstoque. The checks signal refusal by throwing
 * TRecusaAjusteEstoque, which also ends the transaction's work. The stock read must stay behind
 * the lock, or the figures checked could change before the movements are posted.
 */
#include "UnGravacaoAjusteEst.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QHash>
#include <QVariant>

#include <cmath>

namespace tavoren {

QString RotinaAjusteEstoque() { return QStringLiteral("AJUSTE DE ESTOQUE [v24.01.17.01]"); }

// The text is kept as UTF-8 by toStdString, so a reader of what() has to decode it with
// QString::fromUtf8 to keep the accents.
TRecusaAjusteEstoque::TRecusaAjusteEstoque(const QString& Mensagem, int Linha, const QString& Campo)
    : std::runtime_error(Mensagem.toStdString()), Linha(Linha), Campo(Campo)
{
}

TEstoqueAjuste LerEstoqueAjuste(TDatabase& Banco, int Empresa, int Produto)
{
    // When no row comes back the list is empty and value() yields an invalid QVariant, which
    // converts to 0, so a product without a stock row counts as 0 physical and 0 used.
    const QVariantList r = AbrirConsultaValorPorNumero(Banco,
                                              QStringLiteral("select coalesce(estqtde, 0), coalesce(estqtderes, 0) + "
                                                             "coalesce(estqtdebloq, 0) + coalesce(estqtdepend, 0) from "
                                                             "est where estempparcod = :0 and estprocod = :1"),
                                              QVariantList{Empresa, Produto})
                               .toList();
    return {r.value(0).toDouble(), r.value(1).toDouble()};
}

double EstoquePrevistoAjuste(const TEstoqueAjuste& e, const TItemAjusteEstoque& i)
{
    // With 10 units in stock, 2 packages of 12 make 24 base units: "S" gives -14 and "E" gives 34.
    // Any direction other than "S" adds.
    const double base = i.Multiplicador * i.Quantidade;
    return i.Natureza.trimmed() == QLatin1String("S") ? e.Atual - base : e.Atual + base;
}

void ConferirItemAjuste(const TEstoqueAjuste& e, const TItemAjusteEstoque& i, int Linha)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // quantities.
    if (!(i.Quantidade > 0))
        throw TRecusaAjusteEstoque(QStringLiteral("A Quantidade deve ser maior que zero."), Linha,
                                   QStringLiteral("ajusteestiqtde"));
    // The rule holds for entries too: with 5 in stock and 20 used, an entry of 10 leaves 15 and is
    // refused. Rounding keeps binary residue from refusing an exact match: 0.3 - 0.1 falls just
    // under 0.2, yet both sides become 2000.
    const double prevista = EstoquePrevistoAjuste(e, i);
    // Compared to four places, as the stock columns hold them.
    if (std::llround(prevista * 10000) < std::llround(e.Utilizado * 10000))
        throw TRecusaAjusteEstoque(
            QStringLiteral("A quantidade informada resulta em estoque menor que a soma das quantidades reservadas, "
                           "bloqueadas e pendentes para esse produto.\r\nMult: %1\r\nQtde. Atual: %2\r\nQTde. "
                           "Utilizada: %3\r\nQtde. Informada: %4\r\nQtde. Prevista: %5\r\n")
                .arg(FloatToStr(i.Multiplicador), FloatToStr(e.Atual), FloatToStr(e.Utilizado),
                     FloatToStr(i.Quantidade), FloatToStr(prevista)),
            Linha, QStringLiteral("ajusteestiqtde"));
}

int GravarAjusteEstoque(TDatabase& Banco, const TAjusteEstoque& a)
{
    if (a.Itens.isEmpty())
        throw TRecusaAjusteEstoque(QStringLiteral("Informe pelo menos um produto para ajuste."));
    if (a.Motivo.trimmed().isEmpty())
        throw TRecusaAjusteEstoque(QStringLiteral("É obrigatório o preenchimento do campo Motivo"), -1,
                                   QStringLiteral("ajusteestmotivo"));
    // Normalised once, so "gc " is accepted and the header and the movements both carry "GC".
    const QString especie = a.Especie.trimmed().toUpper();
    if (especie != QLatin1String("G") && especie != QLatin1String("C") && especie != QLatin1String("GC"))
        throw TRecusaAjusteEstoque(QStringLiteral("É obrigatório o preenchimento do campo Espécie"), -1,
                                   QStringLiteral("ajusteestesp"));
    return TControleTransacao::Executar(Banco, [&] {
        QList<int> produtos;
        for (const TItemAjusteEstoque& i : a.Itens)
            produtos << i.Produto;
        TravarEstoqueProdutos(Banco, a.Empresa, produtos);
        // Each product's stock as the lines before leave it.
        QHash<int, TEstoqueAjuste> estoque;
        // Lines are judged in order against a running balance. With 10 in stock and 4 used, two
        // exits of 4 would each pass alone, but the first leaves 6 and the second 2, so the second
        // is refused. An exit listed before the entry that would cover it is refused for the same
        // reason.
        for (int n = 0; n < a.Itens.size(); ++n) {
            const TItemAjusteEstoque& i = a.Itens[n];
            auto e = estoque.find(i.Produto);
            if (e == estoque.end())
                e = estoque.insert(i.Produto, LerEstoqueAjuste(Banco, a.Empresa, i.Produto));
            ConferirItemAjuste(*e, i, n);
            e->Atual = EstoquePrevistoAjuste(*e, i);
        }
        // Taken after the checks so that a refused adjustment uses up no number; a failure further
        // on still leaves a gap, as sequences do not roll back.
        const int codigo = int(ObterProximoValorSequencia(Banco, QStringLiteral("ajusteest_ajusteestcod_seq")));
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("insert into ajusteest (ajusteestcod, ajusteestempparcod, ajusteestcadusuparcod, "
                                       "ajusteestcadhorario, ajusteestmotivo, ajusteestesp, ajusteestacao) values (:0, "
                                       ":1, :2, now(), :3, :4, 'INSERCAO - inserindo ajuste de estoque')"),
                        QVariantList{codigo, a.Empresa, a.Usuario, a.Motivo.trimmed().toUpper(), especie});
        QList<TMovimentoEstoque> movimentos;
        for (const TItemAjusteEstoque& i : a.Itens) {
            ExecutarComandoPorNumero(Banco,
                            QStringLiteral("insert into ajusteesti (ajusteestiajusteestcod, ajusteestiprocod, "
                                           "ajusteestiuvecod, ajusteestiuvedes, ajusteestiuveun, ajusteestiuvemult, "
                                           "ajusteestinatureza, ajusteestiqtde) values (:0, :1, :2, :3, :4, :5, :6, :7)"),
                            QVariantList{codigo, i.Produto, i.Embalagem, i.DescricaoEmbalagem, i.Unidade,
                                         i.Multiplicador, i.Natureza.trimmed(), i.Quantidade});
            TMovimentoEstoque m;
            m.Empresa = a.Empresa;
            m.Produto = i.Produto;
            m.Embalagem = i.Embalagem;
            m.DescricaoEmbalagem = i.DescricaoEmbalagem;
            m.Unidade = i.Unidade;
            m.Multiplicador = i.Multiplicador;
            m.Direcao = i.Natureza.trimmed();
            m.Especie = especie;
            m.Quantidade = i.Quantidade;
            m.Historico = QStringLiteral("AJUSTE DE ESTOQUE");
            // The header's key ties each movement back to its adjustment.
            m.Documento = codigo;
            m.Usuario = a.Usuario;
            movimentos << m;
        }
        MoverEstoque(Banco, movimentos, RotinaAjusteEstoque());
        return codigo;
    });
}

} // namespace tavoren
