/*
 * Prices packagings for the order screens and judges discounts, partly by running queries and
 * partly by returning SQL text for the product lists to embed. A price lookup turns channel and
 * client into a table name, has the column number checked against that table, and only then joins
 * both names into a statement. The column number comes from the client's payment plan, so a caller
 * resolves it before asking for a price. Lookups are not remembered between calls, which is why
 * RecalcularPrecosItens resolves table, column and book once, ahead of its loop.
 */
#include "UnRegrasPreco.h"

#include "UnAuxiliaresPedido.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The packaging of a product in the logged-in company: packagings are shared by the companies; one of the older
// per-company layout counts only in its company.
const char* const kEmbalagemEmpresa = "coalesce(uveestempparcod, cast(:0 as integer)) = cast(:0 as integer)";

} // namespace

QString ObterTabelaPrecoCanal(const QString& Canal, int Cliente)
{
    // The channel is tested before it can become part of a table name. Callers check for the empty
    // result and then price 0 or return no rows.
    if (!CanalComTabelaPreco(Canal))
        return QString();
    // Just the exact value "N" selects the non-taxpayer table; a client whose clicontricms is null
    // or empty gets the ordinary one.
    return TabelaPrecoCanal(Canal, AbrirConsultaValor(QStringLiteral("select clicontricms from cli where cliparcod =:0"),
                                                      Cliente)
                                           .toString()
                                       == QLatin1String("N"));
}

QString ColunaPrecoCanal(const QString& Canal)
{
    return Canal == QLatin1String("TL") ? QStringLiteral("tp_preco_venda_telem")
                                        : QStringLiteral("tp_preco_venda_balcao");
}

int ColunaPlanoEspecialCliente(int Cliente, int Plano)
{
    // A null clippclpcod comes out of toInt() as 0, the same as no special plan, so callers treat
    // both as having no special column.
    return AbrirConsultaValor(QStringLiteral("select clippclpcod from clipp where clippppcod=:0 and clippcliparcod=:1"),
                              QVariantList{Plano, Cliente})
        .toInt();
}

double DescontoTabelaProduto(int Livro, int Produto)
{
    // An entry whose tp_disp is not 'S' is filtered out, so its discount counts as 0 when
    // DescontoItemPermitido looks for the largest limit.
    return AbrirConsultaValor(QStringLiteral("select tp_desconto_produto from tabelas_preco where tp_lp_codigo=:0 and "
                                             "tp_pro_codigo=:1 and tp_disp = 'S' "),
                              QVariantList{Livro, Produto})
        .toDouble();
}

int ObterColunaPrecoPlano(int Cliente, int Plano)
{
    const int especial = ColunaPlanoEspecialCliente(Cliente, Plano);
    // With column 7 in clipp and 3 in the plan the result is 7; with 0 in clipp it is 3. The plan
    // is queried only in the second case.
    if (especial != 0)
        return especial;
    return ColunaPrecoPlano(Plano);
}

int ColunaPrecoPlano(int Plano)
{
    return AbrirConsultaValor(QStringLiteral("select ppclpcod from pp where ppcod=:0"), Plano).toInt();
}

TCondicaoPrecoPlano ObterCondicaoPrecoPlano(int Cliente, int Plano, int Livro)
{
    // The two values fall back separately, and on null only: a special plan with column 4 and a
    // null clippprorrog keeps column 4 but takes the extension days of the book's row, or 0
    // without one. The lpclp row is joined through the plan's own ppclpcod, so those days belong
    // to that column even when the special plan replaces it.
    const QVariantList linha =
        AbrirConsultaValor(
            QStringLiteral("select case when clippclpcod is null then case when lpclpclpcod is null then ppclpcod else "
                           "lpclpclpcod end else clippclpcod end as clpcod, case when clippprorrog is null then case "
                           "when lpclpprorrog is null then 0 else lpclpprorrog end else clippprorrog end as prorrog "
                           "from pp left join (select clippcliparcod,clippppcod,clippclpcod,clippprorrog from clipp) "
                           "as clipp on clippppcod=ppcod and clippcliparcod=:0 left join (select lpclpclpcod,"
                           "lpclplpcod,lpclpprorrog from lpclp) as lpclp on lpclpclpcod=ppclpcod and lpclplpcod=:1 "
                           "where ppcod=:2"),
            QVariantList{Cliente, Livro, Plano})
            .toList();
    // value() gives an empty QVariant past the end of the list, so an unknown plan yields 0 and 0
    // instead of an out-of-range read.
    return {linha.value(0).toInt(), linha.value(1).toInt()};
}

double CalcularPrecoVendaProduto(const QString& Canal, int Cliente, int Livro, bool AplicarPromocao,
                                 int Representante, int Plano, int SubSegmento, int Produto, int Coluna)
{
    const QString tabela = ObterTabelaPrecoCanal(Canal, Cliente);
    if (tabela.isEmpty())
        return 0;
    const QString coluna = ObterColunaPrecoTabela(tabela, Coluna);
    // A column the table lacks becomes a literal 0, which keeps the statement valid and still lets
    // a promotion set the price.
    const QString precoColuna = coluna.isEmpty() ? QStringLiteral("cast(0 as numeric)") : coluna;
    // The values of the fragment below are listed in the order its placeholders appear, although
    // each is written :0: promotion switch, book twice, product, sub-segment, company twice.
    // Moving a condition means moving its value too. MontarJoinPromocao follows with its own
    // values.
    const int empresa = Sessao().Empresa;
    // The decision in one expression, so that the arithmetic is the database's exact decimals.
    const TTrechoSQL sql =
        TTrechoSQL(QStringLiteral("select case when coalesce(popcod, 0) <= 0 then ") + precoColuna
                   + QStringLiteral(" when not cast(:0 as boolean) then ") + ColunaPrecoCanal(Canal)
                   + QStringLiteral(" when pop_tipo <> 0 then valor_promo else ") + ColunaPrecoCanal(Canal)
                   + QStringLiteral(" * coalesce(uvemult, 1) * (1 + coalesce(uvepercdifvv, uvepercdifpreco, 0) / 100)"
                                    " * (1 - coalesce(valor_promo, 0) / 100) end from tabelas_preco join ")
                   + tabela
                   + QStringLiteral(" on tp_cl_lpcod = tp_lp_codigo and tp_lp_codigo = :0 and tp_pro_codigo = "
                                    "tp_cl_procod and tp_disp = 'S' and tp_cl_lpcod = :0 and tp_cl_procod = :0 and "
                                    "tp_cl_ssegcod = :0 join pro on procod = tp_cl_procod join uve on uveprocod = "
                                    "procod and uvessegcod = tp_cl_ssegcod and ")
                   + QLatin1String(kEmbalagemEmpresa),
                   QVariantList{AplicarPromocao, Livro, Livro, Produto, SubSegmento, empresa, empresa})
        + MontarJoinPromocao(Canal, Plano, Cliente, Representante) + QStringLiteral(" order by uvecod limit 1");
    // For a percentage promotion with channel price 10, multiplier 12, packaging difference 5 and
    // promotion 10, the database computes 10 x 12 x 1.05 x 0.90 = 113.40, and only the result
    // becomes a double. If a shared and a company packaging both match, the lowest uvecod decides.
    return AbrirConsultaValor(sql.Texto, sql.Parametros()).toDouble();
}

double CalcularPrecoVendaEmbalagem(const QString& Canal, int Cliente, int Livro, bool AplicarPromocao,
                                   int Representante, int Plano, int TipoCobranca, int SubSegmento, int Embalagem,
                                   int Produto, int Coluna)
{
    // The sub-segment wins when both identifiers are given; Embalagem and TipoCobranca are then
    // ignored.
    if (SubSegmento > 0)
        return CalcularPrecoVendaProduto(Canal, Cliente, Livro, AplicarPromocao, Representante, Plano, SubSegmento,
                                         Produto, Coluna);
    if (Embalagem <= 0 || Livro <= 0)
        return 0;
    // Channel and price column play no part here. f_preco receives the product as text, and the
    // outer filter picks the row of this packaging from what it returns.
    return AbrirConsultaValor(QStringLiteral("select case when cast(:0 as boolean) then fprvlven else fprvltab end "
                                             "from f_preco(:1, :2, :3, :4, :5, cast(:6 as text), null) where "
                                             "fprprocod = :7 and fprembcod = :8"),
                              QVariantList{AplicarPromocao, Livro, Representante, Cliente, Plano, TipoCobranca,
                                           QString::number(Produto), Produto, Embalagem})
        .toDouble();
}

double ObterPrecoColunaTabela(int Livro, int Produto, int SubSegmento, const QString& Tabela, int Coluna)
{
    // Table and column names cannot be bound as values, so this check has to come before they are
    // concatenated; an empty result skips the query.
    const QString coluna = ObterColunaPrecoTabela(Tabela, Coluna);
    if (coluna.isEmpty())
        return 0;
    return AbrirConsultaValor(QStringLiteral("select ") + coluna + QStringLiteral(" from ") + Tabela
                                  + QStringLiteral(" where tp_cl_lpcod = :0 and tp_cl_procod = :1 and tp_cl_ssegcod = :2"),
                              QVariantList{Livro, Produto, SubSegmento})
        .toDouble();
}

QString SQLValorPromocao(const QString& PrecoCanal, int Coluna)
{
    static const QStringList precos{QStringLiteral("tp_preco_venda_telem"), QStringLiteral("tp_preco_venda_balcao"),
                                    QStringLiteral("tp_preco_venda_forca")};
    // PrecoCanal is pasted into the statement as it is, so it must match the list exactly. A
    // negative column would produce text such as tp_cl_-1, which is not a column name.
    if (!precos.contains(PrecoCanal) || Coluna < 0)
        throw std::invalid_argument("Preço de canal inválido na expressão de promoção: " + PrecoCanal.toStdString());
    // With channel price 10 and uvemult 6, a 5 percent promotion gives 60 x 0.95 = 57, and a fixed
    // one of 9 gives 54. The surrounding query must supply popcod, pop_tipo, valor_promo and
    // uvemult, and join MontarSQLPrecoColuna built with the same Coluna.
    return QStringLiteral("(case when popcod > 0 and pop_tipo = 0 then (") + PrecoCanal
        + QStringLiteral(" * uvemult) * (1 - (valor_promo/100)) when popcod > 0 and pop_tipo <> 0 then (valor_promo * "
                         "uvemult) else tp_cl_")
        + QString::number(Coluna) + QStringLiteral(" end) as valor");
}

TTrechoSQL MontarSQLPrecoColuna(const QString& Canal, int Cliente, int Livro, int Coluna)
{
    // The alias is fixed before the table is known, so that the branches without a table or
    // without a column still expose the name SQLValorPromocao refers to.
    const QString nome = QStringLiteral("tp_cl_") + QString::number(qMax(Coluna, 0));
    const QString tabela = ObterTabelaPrecoCanal(Canal, Cliente);
    // The typed nulls and "where false" keep the shape of the sub-select, so a list joining it
    // still parses and simply finds no column price.
    if (tabela.isEmpty())
        return TTrechoSQL(QStringLiteral("select cast(null as integer) as tp_cL_lpcod, cast(null as integer) as "
                                         "tp_cL_procod, cast(null as integer) as tp_cL_ssegcod, cast(0 as numeric) as ")
                          + nome + QStringLiteral(" where false"));
    const QString coluna = ObterColunaPrecoTabela(tabela, Coluna);
    return TTrechoSQL(QStringLiteral("select tp_cL_lpcod,tp_cL_procod,tp_cL_ssegcod,")
                          + (coluna.isEmpty() ? QStringLiteral("cast(0 as numeric) as ") + nome : coluna)
                          + QStringLiteral(" from ") + tabela + QStringLiteral(" where tp_cl_lpcod = :0"),
                      QVariantList{Livro});
}

QString SQLTemPromocao()
{
    return QStringLiteral("cast(case when popcod > 0 then 'S' else 'N' end as varchar(1))  as Tem_Promocao");
}

void RecalcularPrecosItens(TDataSet& Itens, int Cliente, int Plano, const QString& Canal)
{
    const QString tabela = ObterTabelaPrecoCanal(Canal, Cliente);
    const int coluna = ObterColunaPrecoPlano(Cliente, Plano);
    const int livro = LivroDoCliente(Cliente);
    // The field is optional: without it embalagem stays 0 and every line is priced through the
    // column table.
    const TField* codigo = Itens.FindField(QStringLiteral("pviuvecod"));
    TControlesDesligados controles(Itens);
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        const int produto = Itens[u"pviprocod"].AsInteger();
        const int subSegmento = Itens[u"pviuvessegcod"].AsInteger();
        const int embalagem = codigo ? codigo->AsInteger() : 0;
        // A packaging made on the product register has no sub-segment and no column price: the book's table price.
        const double valor = subSegmento <= 0 && embalagem > 0
            ? CalcularPrecoVendaEmbalagem(Canal, Cliente, livro, false, 0, Plano, 0, 0, embalagem, produto, coluna)
            : ObterPrecoColunaTabela(livro, produto, subSegmento, tabela, coluna);
        // The price replaces whatever pvivv held, including a price typed by hand. Each row needs
        // its own Edit and Post around the assignment.
        Itens.Edit();
        Itens[u"pvivv"].SetAsFloat(valor);
        Itens.Post();
    }
}

bool DescontoDentroDoLimite(bool Verificar, double Desconto, double Limite)
{
    // The limit itself is allowed: with a limit of 5, a discount of 5 passes and 5.01 does not.
    return !Verificar || Desconto <= Limite;
}

bool DescontoItemPermitido(int Cliente, int Plano, int Livro, bool UsaLimiteCliente, double LimiteCliente,
                           double LimiteRepresentante, double LimiteRepresentanteUsuario, double LimitePlanoEspecial,
                           double Desconto, int Produto)
{
    // A special plan settles the question alone: the product's and the representatives' limits are
    // not consulted, even when they are higher.
    if (PlanoEspecialCliente(Cliente, Plano))
        return Desconto <= LimitePlanoEspecial;
    // The most generous limit wins. With product 3, representatives 5 and 4, and client 8, the
    // limit is 8 with UsaLimiteCliente and 5 without, so a discount of 6 passes only in the first
    // case.
    double limite = DescontoTabelaProduto(Livro, Produto);
    limite = qMax(limite, LimiteRepresentante);
    limite = qMax(limite, LimiteRepresentanteUsuario);
    if (UsaLimiteCliente)
        limite = qMax(limite, LimiteCliente);
    return Desconto <= limite;
}

void MarcarPrecisaRefazer()
{
    // There is no where clause, so the rows of all companies are marked. This sets the flag and
    // rebuilds nothing itself.
    ExecutarComando(QStringLiteral("update conf set conf_precisa_refazer = 'S' "));
}

} // namespace tavoren
