/*
 * Resolves a typed product code, reference or bar code into a product and one of its packagings,
 * filling the screen's edits. ValidarProdutoEmbalagem first handles an open search, an empty code
 * and a packaging already given; only then does BuscarProduto query the database. Its count of
 * admitted packagings decides between filling the single one directly and opening a list. The Uso
 * argument selects which packaging column must be 'S' and whether the stock row must be open to
 * sale.
 */
#include "ProdutoEmbalagem.h"

#include "EventosPesquisa.h"
#include "FormL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QAbstractButton>

namespace tavoren {

namespace {

// Null entries are allowed in the list and skipped, so optional controls need no test by the
// caller.
void Limpar(const QList<QWidget*>& controles)
{
    for (QWidget* c : controles)
        if (c)
            DefinirTextoControle(c, QString());
}

// Produto 0 means nothing was found. Embalagens counts the packagings that qualify, while
// Embalagem and EmbalagemDes describe only the first of them, so they settle the choice just when
// the count is 1.
struct TProdutoEncontrado {
    int Produto = 0;
    QString Descricao;
    int Embalagem = 0;
    QString EmbalagemDes;
    int Embalagens = 0;
};

// The first product the text finds that the company may sell; Produto 0 when none. The text is always bound.
// The packaging column that admits a packaging for the use.
QString ColunaUso(TUsoEmbalagem uso)
{
    // Both results are constants, which is why the name can be placed directly in the SQL text,
    // where a column cannot be bound.
    return uso == TUsoEmbalagem::Entrada ? QStringLiteral("uvedispentr") : QStringLiteral("uvecom");
}

TProdutoEncontrado BuscarProduto(const QString& texto, const QString& tipo, int empresa, TUsoEmbalagem uso)
{
    TProdutoEncontrado r;
    // Markers bind in order of appearance: the company, the bar code of the count, the company, the text.
    QVariantList valores{empresa};
    QString contagem;
    // For a bar code the count is limited to packagings carrying it. A product with three
    // packagings, one of which has the scanned code, counts 1 and needs no list; found by "Pro."
    // it counts 3.
    const bool codigoBarras = tipo != QLatin1String("Pro.") && tipo != QLatin1String("Ref.");
    if (codigoBarras) {
        contagem = QStringLiteral(" and u.uve_cod_barras = cast(:1 as varchar(254))");
        valores << texto;
    }
    // The numbers follow how many values are already in the list. For "Pro." and "Ref." it holds
    // one, giving ":1" and ":2"; for a bar code it holds two, giving ":2" and ":3". A marker added
    // to the statement must keep this order of appearance.
    const QString marcaEmpresa = QStringLiteral(":%1").arg(valores.size());
    const QString marcaTexto = QStringLiteral(":%1").arg(valores.size() + 1);
    valores << empresa << texto;
    QString condicao;
    if (tipo == QLatin1String("Pro.")) {
        bool numero = false;
        texto.toInt(&numero);
        // Text that is not an int, out of range included, ends the search here, before the cast to
        // integer could fail in the database. The caller then sees "not found".
        if (!numero)
            return r;
        condicao = QStringLiteral("procod = cast(%1 as integer)").arg(marcaTexto);
    } else if (tipo == QLatin1String("Ref.")) {
        condicao = QStringLiteral("proref = cast(%1 as varchar(254))").arg(marcaTexto);
    } else {
        condicao = QStringLiteral("uve.uve_cod_barras = cast(%1 as varchar(254))").arg(marcaTexto);
    }
    const QString coluna = ColunaUso(uso);
    // Segment is a left join with coalesce, so a product without one is still found; brand,
    // packaging, sub-segment and stock rows are required. Several products may share a reference
    // or bar code: the ordering with limit 1 takes the lowest product code, then its lowest
    // packaging code.
    const QString sql =
        QStringLiteral("select cast(coalesce(segdes,'')||' '||marcasdes as varchar(254)), uve.uvessegcod, ssegdes, "
                       "(select count(*) from uve u where u.uveprocod = procod and u.uveestempparcod = :0 and "
                       "u.%4 = 'S'%1), procod "
                       "from pro left join seg on segcod = prosegcod join marcas on marcascod = promarcascod "
                       "join uve on uve.uveprocod = procod and uve.uveestempparcod = %2 and uve.%4 = 'S' "
                       "join sseg on ssegcod = uve.uvessegcod "
                       "join est on estprocod = procod and estempparcod = uve.uveestempparcod%5 "
                       "where %3 order by procod, uve.uvessegcod limit 1")
            .arg(contagem, marcaEmpresa, condicao, coluna,
                 uso == TUsoEmbalagem::Entrada ? QString() : QStringLiteral(" and estdispven = 'S'"));
    const QVariantList l = AbrirConsultaValor(sql, valores).toList();
    // With no row the list is empty, value(4) is an invalid QVariant and toInt gives 0, the "not
    // found" mark.
    r.Produto = l.value(4).toInt();
    if (r.Produto <= 0)
        return r;
    r.Descricao = l.value(0).toString();
    r.Embalagem = l.value(1).toInt();
    r.EmbalagemDes = l.value(2).toString();
    r.Embalagens = l.value(3).toInt();
    return r;
}

} // namespace

bool ValidarProdutoEmbalagem(QWidget* Codigo, QWidget* Embalagem, QAbstractButton* Botao,
                             const TConsultaBusca& SQLPesquisa, const QList<QWidget*>& Descricoes, TUsoEmbalagem Uso)
{
    // A missing button gives an empty mode, which BuscarProduto treats as a bar code.
    return ValidarProdutoEmbalagem(Codigo, Embalagem, Botao ? Botao->text() : QString(), SQLPesquisa, Descricoes, Uso);
}

bool ValidarProdutoEmbalagem(QWidget* Codigo, QWidget* Embalagem, const QString& Modo,
                             const TConsultaBusca& SQLPesquisa, const QList<QWidget*>& Descricoes, TUsoEmbalagem Uso)
{
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return false;
    const QString codigo = TextoControle(Codigo).trimmed();
    QWidget* descricao = Descricoes.value(0);
    if (codigo.isEmpty()) {
        Limpar({Embalagem});
        Limpar(Descricoes);
        AtivarMemoriaCodigo();
        return false;
    }

    const QString embalagem = TextoControle(Embalagem).trimmed();
    // With a packaging present the code is read as a product code in every mode, because a
    // successful search writes the product code back into the edit. Only the description is
    // refreshed; no row gives an empty text.
    if (!embalagem.isEmpty()) {
        const QVariant des = AbrirConsultaValor(
            QStringLiteral("select cast(coalesce(segdes,'')||' '||marcasdes||' '||ssegdes as varchar(254)) from pro "
                           "left join seg on segcod=prosegcod join marcas on marcascod=promarcascod join sseg on "
                           "ssegcod=cast(:0 as integer) where procod=cast(:1 as integer)"),
            QVariantList{embalagem.toInt(), codigo.toInt()});
        if (descricao)
            DefinirTextoControle(descricao, des.toString());
        return true;
    }

    const int empresa = ObterCodigoEmpresa().toInt();
    const TProdutoEncontrado p = BuscarProduto(codigo, Modo, empresa, Uso);
    // The result stays false even if the user picks a row in the list, so the caller cannot take
    // true as the only sign of filled edits.
    if (p.Produto <= 0) {
        MostrarPesquisa(nullptr, {Codigo, Embalagem}, Descricoes, SQLPesquisa, false, true, true);
        return false;
    }
    // This replaces a typed reference or bar code by the product code, and happens before the
    // packaging is settled, so the code stays even if the list that follows is closed without a
    // choice.
    DefinirTextoControle(Codigo, QString::number(p.Produto));
    if (descricao)
        DefinirTextoControle(descricao, p.Descricao);
    if (p.Embalagens == 1) {
        DefinirTextoControle(Embalagem, QString::number(p.Embalagem));
        if (descricao)
            DefinirTextoControle(descricao, p.Descricao + QLatin1Char(' ') + p.EmbalagemDes);
        return true;
    }
    // An entry screen's list already holds what may be entered (a supplier's products, open to purchase): the
    // product's packagings are its rows of that product.
    if (Uso == TUsoEmbalagem::Entrada && SQLPesquisa.EmPartes())
        return MostrarPesquisa(nullptr, {Codigo, Embalagem}, Descricoes,
                               TConsultaBusca(SQLPesquisa).Restringir(QStringLiteral("procod"), p.Produto), false,
                               true, true);
    // The first three columns match the order of the targets: code, packaging, first description.
    // An entry screen whose own list is not built in parts also ends up here, with uvedispentr as
    // the filter.
    const TConsultaBusca embalagens(
        {TColunaBusca("procod", "código"), TColunaBusca("uvessegcod", "embalagem"),
         TColunaBusca("cast(coalesce(segdes,'')||' '||marcasdes||' '||ssegdes as varchar(254))", "descrição"),
         TColunaBusca("proref", "referência"), TColunaBusca("uve_cod_barras", "código_barras"),
         TColunaBusca("f_qtdedisp(procod, uvessegcod, uveestempparcod, 'GC', 'VE')", "estoque")},
        QStringLiteral("pro left join seg on segcod = prosegcod join marcas on marcascod = promarcascod "
                       "join uve on uveprocod = procod join sseg on ssegcod = uvessegcod"),
        QStringLiteral("procod = :1 and uveestempparcod = :2 and %1 = 'S'").arg(ColunaUso(Uso)),
        QVariantList{p.Produto, empresa}, 2);
    return MostrarPesquisa(nullptr, {Codigo, Embalagem}, Descricoes, embalagens, false, true, true);
}

QString DescricaoProdutoEmbalagem(int Produto, int Embalagem)
{
    // The packaging is matched by uvecod here, whereas the validation above works with uvessegcod;
    // the two codes are not interchangeable.
    return AbrirConsultaValor(QStringLiteral("select prodes from pro join marcas on marcascod = promarcascod join uve on "
                                             "uveprocod = procod where uvecod = :0 and procod = :1"),
                              QVariantList{Embalagem, Produto})
        .toString();
}

} // namespace tavoren
