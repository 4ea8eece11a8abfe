/*
 * Explains in Portuguese text how an item's price was reached, shows that text in a dialog, and
 * sets how quantities are displayed. MontarExplicacaoPreco walks through the book, the channel
 * price, the promotion and the plan's column, adding lines to one text per stage and carrying the
 * price along until the last stage that applies has set it. JustificarPrecoItem puts each text in
 * its panel and hides the panels left empty. The quantity routines share one company setting, read
 * from the database at each call, and change the display only.
 */
#include "UnRegrasPrecoControles.h"

#include "UnRegrasPreco.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/FormDuvida.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// Two decimals for reading only; PrecoFinal keeps the value as it was read, without this rounding.
QString valor(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// Called with an empty string it adds just the line break, which is how the stages leave a blank
// line after their last entry.
QString linha(const QString& texto)
{
    return texto + QLatin1Char('\n');
}

QString descricaoLivro(int livro)
{
    return DescricaoLivroPreco(livro);
}

// Anything but "S", a null setting included, means whole quantities.
bool fracionada()
{
    return AbrirConsultaValor(QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod=:0"),
                              Sessao().Empresa)
               .toString()
        == QLatin1String("S");
}

} // namespace

// The two representatives are separate arguments because one may supply a special book while the
// other decides which promotions apply. Each stage uses the book found in the first, so the order
// of the stages cannot change.
TExplicacaoPreco MontarExplicacaoPreco(int Produto, int SubSegmento, int RepresentanteLivro,
                                       int RepresentantePromocao, const QString& Canal, int Plano, int Cliente)
{
    TExplicacaoPreco e;
    const int empresa = Sessao().Empresa;

    // 1. The book and where it came from.
    int livro = AbrirConsultaValor(QStringLiteral("select rcalpcod from rca where rcaparcod = :0"), RepresentanteLivro)
                    .toInt();
    // The first non-zero book wins: representative, then client, then locality. The else-if below
    // assigns livro inside its condition, so the client's book is already in place when its branch
    // runs.
    if (livro != 0) {
        e.Livro += linha(QStringLiteral("Livro especial ") + QString::number(livro) + QStringLiteral(" - ")
                         + descricaoLivro(livro) + QStringLiteral(" obtido através do RCA ")
                         + QString::number(RepresentanteLivro) + QStringLiteral(" - ") + NomeParceiro(RepresentanteLivro));
    } else if ((livro = AbrirConsultaValor(QStringLiteral("select clilpcod from cli where cliparcod = :0"), Cliente)
                           .toInt())
               != 0) {
        e.Livro += linha(QStringLiteral("Livro ") + QString::number(livro) + QStringLiteral(" - ") + descricaoLivro(livro)
                         + QStringLiteral(" obtido através do Cliente ") + QString::number(Cliente)
                         + QStringLiteral(" - ") + NomeParceiro(Cliente));
    } else {
        // One query brings the locality's code, book and name, read below by position. A client
        // without a locality gives an empty list, and value() then yields book 0 and an empty name
        // instead of failing.
        const QVariantList local =
            AbrirConsultaValor(QStringLiteral("select loccod, loclpcod, locdes from cli join loc on loccod = cliloccod "
                                              "where cliparcod = :0"),
                               Cliente)
                .toList();
        livro = local.value(1).toInt();
        e.Livro += linha(QStringLiteral("Livro ") + QString::number(livro) + QStringLiteral(" - ") + descricaoLivro(livro)
                         + QStringLiteral(" obtido através da Localidade ") + QString::number(local.value(0).toInt())
                         + QStringLiteral(" - ") + local.value(2).toString());
    }

    // 2. The channel's price in the book.
    QString precoLivro = QStringLiteral("tp_preco_venda_forca"), canal = QStringLiteral("Força de Vendas");
    // The channel chooses a column name from fixed texts and is never pasted into the statement
    // itself; a channel other than TL or BL is shown as the sales force.
    if (Canal == QLatin1String("TL")) {
        precoLivro = QStringLiteral("tp_preco_venda_telem");
        canal = QStringLiteral("Telemarketing");
    } else if (Canal == QLatin1String("BL")) {
        precoLivro = QStringLiteral("tp_preco_venda_balcao");
        canal = QStringLiteral("Balcão");
    }
    // This price is informative: the promotion or the column stage below replaces it before it can
    // become the final price.
    double preco = AbrirConsultaValor(QStringLiteral("select ") + precoLivro
                                          + QStringLiteral(" from tabelas_preco where tp_lp_codigo=:0 and tp_pro_codigo=:1"),
                                      QVariantList{livro, Produto})
                       .toDouble();
    e.Livro += linha(QStringLiteral("Canal : ") + canal + QStringLiteral(". "));
    e.Livro += linha(QStringLiteral("Preço obtido no livro: ") + valor(preco)) + linha(QString());

    // 3. The sale's promotion, priced whatever its kind as a percentage of the channel price.
    const TTrechoSQL promocao =
        TTrechoSQL(QStringLiteral("select popcod, ") + ColunaPrecoCanal(Canal)
                       + QStringLiteral(" * coalesce(uvemult, 1) * (1 + coalesce(uvepercdifvv, uvepercdifpreco, 0) / 100)"
                                        " * (1 - coalesce(valor_promo, 0) / 100), valor_promo, coalesce(uvepercdifvv, "
                                        "uvepercdifpreco, 0), uvemult, popdescricao from tabelas_preco join pro on "
                                        "procod = tp_pro_codigo and tp_pro_codigo = :0 and tp_lp_codigo = :0 and "
                                        "tp_disp = 'S' join uve on uveprocod = procod and coalesce(uveestempparcod, "
                                        "cast(:0 as integer)) = cast(:0 as integer) and uvessegcod = :0"),
                   QVariantList{Produto, livro, empresa, empresa, SubSegmento})
        + MontarJoinPromocao(Canal, Plano, Cliente, RepresentantePromocao) + QStringLiteral(" order by uvecod limit 1");
    // The positions follow the select list: 0 promotion code, 1 computed price, 2 promotion
    // percentage, 3 packaging difference, 4 multiplier, 5 description. A new column belongs at the
    // end, or the indexes below shift.
    const QVariantList promo = AbrirConsultaValor(promocao.Texto, promocao.Parametros()).toList();
    // A null or 0 popcod means no promotion for this sale. When one is found, Coluna and Aviso
    // stay empty and their panels are hidden.
    if (promo.value(0).toInt() > 0) {
        preco = promo.value(1).toDouble();
        e.Promocao += linha(QStringLiteral("Promoção encontrada: ") + QString::number(promo.value(0).toInt())
                            + QStringLiteral(" - ") + promo.value(5).toString());
        e.Promocao += linha(QStringLiteral("Multiplicador: ") + FloatToStr(promo.value(4).toDouble()));
        e.Promocao += linha(QStringLiteral("Perc. Dif. Embalagem: ") + valor(promo.value(3).toDouble()));
        e.Promocao += linha(QStringLiteral("Perc. Desc. Promoção: ") + valor(promo.value(2).toDouble()));
        e.Promocao += linha(QStringLiteral("Preço obtido na Promoção: ") + valor(preco)) + linha(QString());
    } else {
        // 4. The column of the client's plan.
        int coluna = ColunaPlanoEspecialCliente(Cliente, Plano);
        // The special plan is asked for on its own instead of through ObterColunaPrecoPlano,
        // because the text has to say which of the two sources gave the column. The choice is the
        // same: a non-zero special column, else the plan's.
        const QString plano = QString::number(Plano) + QStringLiteral(" - ")
            + AbrirConsultaValor(QStringLiteral("select ppdes from pp where ppcod = :0"), Plano).toString();
        // Looks up the name at each call, since the column to describe is known only inside the
        // branches below.
        const auto descricaoColuna = [](int c) {
            return QString::number(c) + QStringLiteral(" - ")
                + AbrirConsultaValor(QStringLiteral("select clpdes from clp where clpcod = :0"), c).toString();
        };
        if (coluna != 0) {
            e.Coluna += linha(QStringLiteral("Coluna ") + descricaoColuna(coluna)
                              + QStringLiteral(" obtida através do Plano especial ") + plano
                              + QStringLiteral(" do Cliente ") + QString::number(Cliente) + QStringLiteral(" - ")
                              + NomeParceiro(Cliente));
        } else {
            // coluna is overwritten here because the notice and the price lookup further down use
            // it, whichever branch chose it.
            coluna = ColunaPrecoPlano(Plano);
            e.Coluna += linha(QStringLiteral("Coluna ") + descricaoColuna(coluna)
                              + QStringLiteral(" obtida através do Plano ") + plano);
        }
        // The book not listing the column only produces a notice; the price is still read, and may
        // come out as 0.
        if (!ExisteRegistro(QStringLiteral("SELECT lpclplpcod FROM LPCLP WHERE lpclplpcod =:0 AND lpclpclpcod =:1 "),
                            QVariantList{livro, coluna}))
            e.Aviso = linha(QStringLiteral("A coluna ") + QString::number(coluna)
                            + QStringLiteral(" utilizada pelo plano não foi encontrada no livro: ") + QString::number(livro))
                + linha(QStringLiteral("Os preços podem aparecer zerados."));
        // The table depends on the client as well as the channel, so two clients on the same plan
        // and book can see different prices if one is not an ICMS taxpayer.
        preco = ObterPrecoColunaTabela(livro, Produto, SubSegmento, ObterTabelaPrecoCanal(Canal, Cliente), coluna);
        const double multiplicador =
            AbrirConsultaValor(QStringLiteral("select uvemult from uve where uveprocod = :0 and uvessegcod = :1 and "
                                              "coalesce(uveestempparcod, cast(:2 as integer)) = cast(:3 as integer) "
                                              "order by uvecod limit 1"),
                               QVariantList{Produto, SubSegmento, empresa, empresa})
                .toDouble();
        // The multiplier is shown for information and does not enter preco: the column price is
        // already that of the packaging.
        e.Coluna += linha(QStringLiteral("Multiplicador: ") + FloatToStr(multiplicador));
        e.Coluna += linha(QStringLiteral("Preço obtido na coluna: ") + valor(preco)) + linha(QString());
    }

    // 5. The final price.
    e.PrecoFinal = preco;
    e.Preco = linha(QStringLiteral("Preço Final: ") + valor(preco)) + linha(QString());
    return e;
}

void JustificarPrecoItem(int Produto, int SubSegmento, int RepresentanteLivro, int RepresentantePromocao,
                         const QString& Canal, int Plano, int Cliente)
{
    const TExplicacaoPreco e =
        MontarExplicacaoPreco(Produto, SubSegmento, RepresentanteLivro, RepresentantePromocao, Canal, Plano, Cliente);
    TFormDuvida dialogo;
    // The table holds pointers into e and dialogo, so both must outlive the loop; as locals of
    // this function they last until the dialog closes. A new group needs its panel, its memo and
    // its text in one row here.
    const std::pair<QWidget*, std::pair<QPlainTextEdit*, const QString*>> grupos[] = {
        {dialogo.PanelLivro, {dialogo.MemoLivro, &e.Livro}},
        {dialogo.PanelPromocao, {dialogo.MemoPromo, &e.Promocao}},
        {dialogo.PanelColuna, {dialogo.MemoCol, &e.Coluna}},
        {dialogo.PanelInfo, {dialogo.MemoINFO, &e.Aviso}},
        {dialogo.PanelPrecoFinal, {dialogo.MemoPreco, &e.Preco}},
    };
    for (const auto& [painel, memo] : grupos) {
        memo.first->setPlainText(*memo.second);
        // An empty text hides the whole panel, so a sale with a promotion shows no column group
        // and one without shows no promotion group.
        painel->setVisible(!memo.second->isEmpty());
    }
    dialogo.ShowModal();
}

void FormatarColunasQuantidade(TDataSet& Itens)
{
    // The setting is read once for both columns. Stored quantities are untouched: 2.5 stays 2.5
    // even under the whole-number format.
    const QString formato = fracionada() ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
    // A data set lacking one of the fields is accepted, and the other field still gets its format.
    for (const char* campo : {"pviqtde", "pviqtdeate"})
        if (TField* f = Itens.FindField(QString::fromLatin1(campo)))
            f->SetDisplayFormat(formato);
}

void FormatarQuantidade(QLineEdit* Edit, double Quantidade)
{
    // A null edit is accepted and nothing is read from the database for it.
    if (!Edit)
        return;
    // Clamped for display only: -3 is written as 0, and the caller's quantity does not change.
    const double q = qMax(Quantidade, 0.0);
    // The whole-number format has no thousands separator here, unlike the one for the item
    // columns: 1234 appears as 1234.
    Edit->setText(fracionada() ? FormatFloat(QStringLiteral("#,##0.00"), q) : FormatFloat(QStringLiteral("#0"), q));
}

} // namespace tavoren
