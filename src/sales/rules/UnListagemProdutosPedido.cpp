#include "UnListagemProdutosPedido.h"

#include "UnRegrasPreco.h"
#include "UnReservaEstoque.h"
#include "framework/data/EventosFiscais.h"

namespace tavoren {

QString NumerarMarcadoresBusca(const TTrechoSQL& Trecho, QVariantList& Valores)
{
    const QString& t = Trecho.Texto;
    QString r;
    int proximo = 0;
    for (qsizetype i = 0; i < t.size();) {
        if (const qsizetype fim = FimTrechoInerteSQL(t, i); fim > i) {
            r += t.mid(i, fim - i);
            i = fim;
        } else if (t[i] == u':' && i + 1 < t.size() && t[i + 1] == u':') {
            r += QLatin1String("::");
            i += 2;
        } else if (t[i] == u':' && i + 1 < t.size() && t[i + 1].isDigit()) {
            for (++i; i < t.size() && t[i].isDigit(); ++i) {
            }
            Valores << Trecho.Valores.value(proximo++);
            r += u':' + QString::number(Valores.size());
        } else {
            r += t[i++];
        }
    }
    return r;
}

TConsultaBusca ListagemProdutosPedido(const TContextoListagemProdutos& c)
{
    // :1 the company, :2 the order's book, :3 the rep; the pieces' own values after them. A packaging of no company
    // or of this one, said as such: the planner reads from the column's statistics that most have none, where it
    // takes the same test written as a coalesce for a rare one and walks every packaging into nested loops.
    QVariantList valores{c.Empresa, c.Livro, c.Representante};
    QString origem = QStringLiteral(
        "pro join uve on uveprocod = procod and uvedispven = 'S' and (uveestempparcod is null or uveestempparcod = :1) "
        "join est on "
        "estprocod = procod and estempparcod = :1 and estdispven = 'S' join tabelas_preco on tp_lp_codigo = :2 and "
        "tp_pro_codigo = procod and tp_disp = 'S'");
    origem += NumerarMarcadoresBusca(MontarJoinPromocao(c.Canal, c.Plano, c.Cliente, c.Representante), valores);
    // A rep with a product restriction lists only his products, as he finds them by code.
    QString condicao = QStringLiteral("(not exists (select 1 from rcapro where rcaprorcaparcod = :3) or exists (select "
                                      "1 from rcapro where rcaprorcaparcod = :3 and rcaproprocod = procod))");
    const auto coluna = [](const char* expressao, const char* nome, const char* titulo) {
        return TColunaBusca(QString::fromUtf8(expressao), QString::fromUtf8(nome), bcQualquerParte,
                            QString::fromUtf8(titulo));
    };
    QList<TColunaBusca> colunas{coluna("procod", "procod", "Código"), coluna("uvecod", "Embalagem", "Embalagem"),
                                coluna("cast(prodes || ' ' || coalesce(uvedes, '') as varchar(254))", "Descricao",
                                       "Descrição"),
                                coluna("proref", "Referencia", "Referência")};
    const QString livre = QStringLiteral("trunc(") + SQLEstoqueDisponivelEmbalagem() + QLatin1Char(')');
    const TColunaBusca promocao =
        coluna("cast(case when popcod > 0 then 'S' else 'N' end as varchar(1))", "Tem_Promocao", "Promoção");
    if (c.Produto > 0) {
        // The packagings of one product.
        valores << c.Produto;
        condicao += QStringLiteral(" and procod = :") + QString::number(valores.size());
        colunas << coluna("uvecodbar", "Codigo_Barras", "Código Barras")
                << coluna("f_qtdedisp_embalagem(uvecod, estempparcod, 'GC', 'VE')", "Estoque", "Estoque");
    } else if (c.Layout == 1) {
        // The price of the plan's column for the client, with the promotion, and the free stock.
        const int colunaPlano = ObterColunaPrecoPlano(c.Cliente, c.Plano);
        QString preco = SQLValorPromocao(c.PrecoCanal, colunaPlano);
        preco.truncate(preco.lastIndexOf(QLatin1String(" as valor")));
        origem += QStringLiteral(" join (")
            + NumerarMarcadoresBusca(MontarSQLPrecoColuna(c.Canal, c.Cliente, c.Livro, colunaPlano), valores)
            + QStringLiteral(") as t on t.tp_cL_lpcod = tp_lp_codigo and t.tp_cL_procod = estprocod and t.tp_cL_ssegcod "
                             "= uvessegcod");
        colunas << TColunaBusca(preco, QStringLiteral("Preco"), bcQualquerParte, QStringLiteral("Preço"))
                << TColunaBusca(livre, QStringLiteral("Estoque"), bcQualquerParte, QStringLiteral("Estoque"));
    } else {
        // The stock as it stands and the free stock.
        colunas << coluna("estqtde", "qtde", "Qtde") << coluna("estqtderes", "qtderes", "Reservado")
                << coluna("estqtdebloq", "qtdebloq", "Bloqueado") << coluna("estqtdediverg", "qtdediverg", "Divergente")
                << TColunaBusca(livre, QStringLiteral("Estoque"), bcQualquerParte, QStringLiteral("Estoque"));
    }
    colunas << promocao;
    return TConsultaBusca(colunas, origem, condicao, valores, 2);
}

} // namespace tavoren
