/*
 * Does an order's money, quantity and percentage arithmetic in scaled integers, and carries an
 * item line from the price query through text edits into the order's rows. CarregarPrecoProduto
 * supplies the price row, PreencherLinhaPrecoCesta turns it into text, the two Sair functions keep
 * sale price and discount in step, and GravarItemCesta parses the text back into a row and
 * recomputes the totals. AplicarDescontoPedido starts from SubTotal, so RecalcularTotaisPedido
 * must have run on the current rows first. Rows are only read from the database here; the three
 * order texts are both read and updated.
 */
#include "UnRegistroPedidoCesta.h"

#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"

#include <QVariant>

namespace tavoren {

namespace {

using Largo = __int128;

// n / d to the nearest whole, a half to even (d > 0).
Largo dividir(Largo n, Largo d)
{
    // C++ division truncates toward zero, so a negative n leaves a negative remainder. The
    // correction below turns that into a floor: -7 / 2 starts as q = -3, r = -1 and becomes q =
    // -4, r = 1.
    Largo q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    // The remainder is now in [0, d), so one comparison serves both signs: 5 / 2 stays 2 and 7 / 2
    // becomes 4. The parity test is "!= 0" because q % 2 is -1 for a negative odd q, as when -5 /
    // 2 goes from -3 up to -2.
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

qint64 dividir64(Largo n, Largo d)
{
    // Only the product passed in may exceed 64 bits; callers must keep the quotient within them,
    // since the cast does not check.
    return static_cast<qint64>(dividir(n, d));
}

// A number read from the database (numeric as text or double) in the unit given; NULL or not a number: 0.
qint64 numeroBanco(const QVariant& v, qint64 unidade)
{
    if (v.isNull())
        return 0;
    QString t = v.toString().trimmed();
    // LerNumeroCesta accepts digits only, so a double written as "1e-05" would otherwise end up as
    // 0; it is first rewritten with ten fixed places.
    if (t.contains(u'e') || t.contains(u'E'))
        t = QString::number(v.toDouble(), 'f', 10);
    // The point has to become a comma before parsing, because LerNumeroCesta drops points as
    // thousands separators: "12.5" would be read as 125.
    return LerNumeroCesta(t.replace(u'.', u','), unidade).value_or(0);
}

// Ten-thousandths as the screens show a quantity or stock: up to four places, no trailing zeros ("2,5", "10").
QString textoQuantidade(qint64 q)
{
    const bool negativo = q < 0;
    const qint64 a = negativo ? -q : q;
    QString t = QString::number(a / kUnidadeQuantidade);
    qint64 resto = a % kUnidadeQuantidade;
    if (resto) {
        // Padding to four digits keeps the leading zeros of the fraction: 500 gives "0500", then
        // "05", and the result is "0,05" instead of "0,5". The chop loop stops because resto is
        // not zero.
        QString casas = QStringLiteral("%1").arg(resto, 4, 10, QLatin1Char('0'));
        while (casas.endsWith(u'0'))
            casas.chop(1);
        t += u',' + casas;
    }
    return negativo ? u'-' + t : t;
}

// Ten-thousandths of a percent shown "#0.00".
QString textoPercentual(qint64 p)
{
    // Scales by 100 from percentage units to money units to reuse the two-place formatting: 5 % is
    // 50000, becomes 5000000 and shows "5,00".
    return TextoValorCesta(p * (kUnidadeValor / kUnidadePercentual));
}

qint64 lerValor(const QString& t)
{
    return LerNumeroCesta(t, kUnidadeValor).value_or(0);
}

} // namespace

std::optional<qint64> LerNumeroCesta(const QString& Texto, qint64 Unidade)
{
    QString t = Texto.trimmed();
    // Dots are dropped wherever they stand, so "1.5" reads as 15. Text with a decimal point has to
    // be converted by the caller first.
    t.remove(u'.');
    if (t.isEmpty())
        return std::nullopt;
    bool negativo = false;
    if (t.startsWith(u'-')) {
        negativo = true;
        t.remove(0, 1);
    }
    // The first comma splits the number; a second one stays in the fraction and fails the digit
    // check. "5," and ",5" are both accepted, a lone "," is not.
    const qsizetype virgula = t.indexOf(u',');
    QString inteiros = virgula < 0 ? t : t.left(virgula);
    QString casas = virgula < 0 ? QString() : t.mid(virgula + 1);
    if (inteiros.isEmpty() && casas.isEmpty())
        return std::nullopt;
    for (const QString& parte : {inteiros, casas})
        for (QChar c : parte)
            if (!c.isDigit())
                return std::nullopt;
    // Twelve whole digits at six decimal places stay below 10^18, which fits the 64-bit result.
    if (inteiros.size() > 12)
        return std::nullopt;
    // The places of the unit (6 for money, 4 for quantities), the rest rounded with a half to even.
    int escala = 0;
    // Counts the powers of ten in Unidade, so the unit must itself be a power of ten: 1000000
    // gives 6, 10000 gives 4.
    for (qint64 u = Unidade; u > 1; u /= 10)
        ++escala;
    Largo valor = inteiros.isEmpty() ? 0 : inteiros.toLongLong();
    Largo fracao = 0, divisor = 1;
    for (QChar c : casas) {
        fracao = fracao * 10 + c.digitValue();
        divisor *= 10;
        // Stops at 31 decimal digits, so that fracao times the scale still fits 128 bits; later
        // digits are ignored.
        if (divisor > Largo(1) << 100)
            break;
    }
    Largo escalaU = 1;
    for (int i = 0; i < escala; ++i)
        escalaU *= 10;
    // For "2,5" in millionths this is 2 x 1000000 + 5 x 1000000 / 10 = 2500000. The sign goes on
    // after rounding, which is harmless because half-to-even is symmetric around zero.
    const Largo r = valor * escalaU + dividir(fracao * escalaU, divisor);
    return static_cast<qint64>(negativo ? -r : r);
}

qint64 CentavosValorCesta(qint64 Valor)
{
    return dividir64(Valor, kUnidadeValor / 100);
}

QString TextoValorCesta(qint64 Valor, bool Milhares)
{
    // Rounding comes before the sign is taken, so -4000 millionths becomes 0 cents and shows
    // "0,00", not "-0,00".
    const qint64 centavos = CentavosValorCesta(Valor);
    const bool negativo = centavos < 0;
    const qint64 a = negativo ? -centavos : centavos;
    QString inteiros = QString::number(a / 100);
    // Dots go in from the right, so positions still to be visited do not shift: "1234567" becomes
    // "1234.567", then "1.234.567".
    if (Milhares)
        for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
            inteiros.insert(i, u'.');
    return (negativo ? QStringLiteral("-") : QString()) + inteiros + u','
           + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

qint64 ValorQuantidadeCesta(qint64 Valor, qint64 Quantidade)
{
    // The product carries both scales, hence the wide type and one division by the quantity unit:
    // 17,10 x 2,5 is 17100000 x 25000 / 10000 = 42750000.
    return dividir64(Largo(Valor) * Quantidade, kUnidadeQuantidade);
}

qint64 ValorDescontoLinhaCesta(const TLinhaCesta& Linha)
{
    return Linha.ValorTabela - Linha.ValorVenda;
}

std::optional<qint64> PercentualDescontoLinhaCesta(const TLinhaCesta& Linha)
{
    // An empty result keeps "no percentage" apart from a true 0 %, which DescontoAplicadoCesta
    // alone would not.
    if (Linha.ValorTabela <= 0)
        return std::nullopt;
    return DescontoAplicadoCesta(Linha.ValorTabela, Linha.ValorVenda);
}

qint64 ValorUnitarioLinhaCesta(const TLinhaCesta& Linha)
{
    return ValorUnitarioDivisorCesta(Linha.ValorVenda, Linha.Multiplicador);
}

qint64 DescontoAplicadoCesta(qint64 ValorTabela, qint64 ValorVenda)
{
    if (ValorTabela <= 0)
        return 0;
    // Table price 20,00 sold at 17,10: 2900000 x 100 x 10000 / 20000000 = 145000, that is 14,5 %.
    return dividir64(Largo(ValorTabela - ValorVenda) * 100 * kUnidadePercentual, ValorTabela);
}

qint64 ValorVendaDescontoCesta(qint64 ValorTabela, qint64 DescontoAplicado)
{
    // Inverse of DescontoAplicadoCesta up to rounding: 20000000 x (1000000 - 145000) / 1000000 =
    // 17100000. A negative discount raises the price, which FaixaPrecoCesta uses for its maximum.
    return dividir64(Largo(ValorTabela) * (100 * kUnidadePercentual - DescontoAplicado), 100 * kUnidadePercentual);
}

qint64 ValorUnitarioDivisorCesta(qint64 ValorVenda, qint64 Divisor)
{
    if (Divisor <= 0)
        return ValorVenda;
    // Multiplying by the quantity unit cancels the divisor's scale: 17,10 over 12 is 17100000 x
    // 10000 / 120000 = 1425000, shown as "1,42" by the half-to-even rule.
    return dividir64(Largo(ValorVenda) * kUnidadeQuantidade, Divisor);
}

QString FaixaPrecoCesta(qint64 ValorTabela, qint64 PercentualDesconto, qint64 PercentualAumento)
{
    return QStringLiteral("Vl. Min. : ") + TextoValorCesta(ValorVendaDescontoCesta(ValorTabela, PercentualDesconto), true)
           + QStringLiteral("\r\n") + QStringLiteral("Vl. Max. : ")
           + TextoValorCesta(ValorVendaDescontoCesta(ValorTabela, -PercentualAumento), true);
}

int LivroClienteCesta(TDatabase& Banco, int Cliente, int Empresa)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select f_livro_do_cliente(:0,:1)"), QVariantList{Cliente, Empresa})
        .toInt();
}

TPrecoProdutoCesta CarregarPrecoProduto(TDatabase& Banco, const TConsultaPrecoCesta& Consulta)
{
    // The price book has to be known first: it is the first argument of f_preco.
    const int livro = LivroClienteCesta(Banco, Consulta.Cliente, Consulta.Empresa);
    bool ok = false;
    int produto = Consulta.Produto.trimmed().toInt(&ok);
    if (!ok)
        produto = 0;
    int embalagem = Consulta.Embalagem.trimmed().toInt(&ok);
    if (!ok)
        embalagem = 0;
    // Values are bound by position, so the list order must match the :0 to :7 numbers. Each stock
    // deduction has its own coalesce because one NULL would otherwise make the whole subtraction
    // NULL. The inner joins mean that a product without a stock row in the company, or a packaging
    // not marked for sale, yields no price row.
    const QVariant r = AbrirConsultaValorPorNumero(
        Banco,
        QStringLiteral(
            "select round(fprvltab,2), fprpercdesctab, round(fprvlven,2), fprpercdesc, fprpercaumtab, fprpromcod, "
            "fprmens, coalesce(coalesce((estqtde-coalesce(estqtdebloq,0)-coalesce(estqtderes,0)-coalesce(estqtdediverg,0)"
            "-coalesce(estqtdepend,0)),0)/nullif(uvemult,0),0) as estqtdedisp, uvedivunit, uvemult, estcustocompra, "
            "estcustoreal, fprvltab, appsigla, true as achado "
            "from pro "
            "join est on estprocod = procod and estempparcod = :7 "
            "join uve on uveprocod = procod and uvedispven='S' "
            "join app on appcod = estappcod "
            "join f_preco(:0,:1,:2,:3,:4) on fprprocod = procod and uvecod=fprembcod "
            "where fprprocod = :5 and fprembcod=:6 limit 1"),
        QVariantList{livro, Consulta.Representante, Consulta.Cliente, Consulta.Plano, Consulta.Cobranca, produto,
                     embalagem, Consulta.Empresa});
    TPrecoProdutoCesta p;
    const QVariantList c = r.toList();
    // Columns are taken by position, with the constant "achado" at index 14 as proof that a row
    // came back. A change to the select list must be carried into these indexes.
    if (c.size() < 15 || !c.value(14).toBool())
        return p;
    p.Encontrado = true;
    p.ValorTabelaArredondado = numeroBanco(c.value(0), kUnidadeValor);
    p.PercentualDescontoTabela = numeroBanco(c.value(1), kUnidadePercentual);
    p.ValorVenda = numeroBanco(c.value(2), kUnidadeValor);
    p.PercentualDesconto = numeroBanco(c.value(3), kUnidadePercentual);
    p.PercentualAumento = numeroBanco(c.value(4), kUnidadePercentual);
    p.Promocao = c.value(5).toInt();
    p.Mensagem = c.value(6).toString();
    p.EstoqueDisponivel = numeroBanco(c.value(7), kUnidadeQuantidade);
    p.DivisorUnitario = numeroBanco(c.value(8), kUnidadeQuantidade);
    p.Multiplicador = numeroBanco(c.value(9), kUnidadeQuantidade);
    p.CustoCompra = numeroBanco(c.value(10), kUnidadeValor);
    p.CustoReal = numeroBanco(c.value(11), kUnidadeValor);
    p.ValorTabela = numeroBanco(c.value(12), kUnidadeValor);
    p.Sigla = c.value(13).toString().trimmed();
    return p;
}

void PreencherLinhaPrecoCesta(TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco)
{
    Linha.Sigla = Preco.Sigla;
    Linha.ValorProduto = TextoValorCesta(Preco.ValorTabela);
    Linha.ValorVenda = TextoValorCesta(Preco.ValorVenda);
    // Price and discount base are reread from the text just written, so the percentage agrees with
    // the cents on screen: a table price of 19,996 counts as 20,00.
    const qint64 p = lerValor(Linha.ValorProduto), v = lerValor(Linha.ValorVenda);
    Linha.DescontoAplicado = textoPercentual(p > 0 ? DescontoAplicadoCesta(p, v) : 0);
    // A quantity already typed survives a new price load.
    if (Linha.Quantidade.trimmed().isEmpty())
        Linha.Quantidade = QStringLiteral("1");
    Linha.Estoque = textoQuantidade(Preco.EstoqueDisponivel);
    Linha.PercentualDesconto = textoPercentual(Preco.PercentualDesconto);
    Linha.PercentualAumento = textoPercentual(Preco.PercentualAumento);
    Linha.ValorUnitario = TextoValorCesta(ValorUnitarioDivisorCesta(v, Preco.DivisorUnitario));
}

void SairValorVendaCesta(TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco)
{
    const qint64 p = lerValor(Linha.ValorProduto);
    if (Linha.Produto.trimmed().isEmpty() || p <= 0)
        return;
    if (Linha.ValorVenda.trimmed().isEmpty())
        Linha.ValorVenda = QStringLiteral("0");
    // The discount and unit price use the typed value before it is rewritten at two places. Text
    // that is not a number counts as 0, giving a discount of 100,00.
    const qint64 v = lerValor(Linha.ValorVenda);
    Linha.DescontoAplicado = textoPercentual(DescontoAplicadoCesta(p, v));
    Linha.ValorVenda = TextoValorCesta(v);
    Linha.ValorProduto = TextoValorCesta(p);
    Linha.ValorUnitario = TextoValorCesta(ValorUnitarioDivisorCesta(v, Preco.DivisorUnitario));
}

void SairDescontoAplicadoCesta(TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco)
{
    const qint64 p = lerValor(Linha.ValorProduto);
    if (Linha.Produto.trimmed().isEmpty() || p <= 0)
        return;
    if (Linha.DescontoAplicado.trimmed().isEmpty())
        Linha.DescontoAplicado = QStringLiteral("0");
    const qint64 d = LerNumeroCesta(Linha.DescontoAplicado, kUnidadePercentual).value_or(0);
    const qint64 v = ValorVendaDescontoCesta(p, d);
    Linha.ValorVenda = TextoValorCesta(v);
    Linha.DescontoAplicado = textoPercentual(d);
    Linha.ValorProduto = TextoValorCesta(p);
    // The unit price follows the sale price as shown, not v: 19,99 less 3 % is 19,3903, shown as
    // "19,39", and the division starts from 19390000.
    Linha.ValorUnitario = TextoValorCesta(ValorUnitarioDivisorCesta(lerValor(Linha.ValorVenda), Preco.DivisorUnitario));
}

int GravarItemCesta(TPedidoCesta& Pedido, const TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco, int Empresa)
{
    bool ok = false;
    int produto = Linha.Produto.trimmed().toInt(&ok);
    if (!ok)
        produto = 0;
    int embalagem = Linha.Embalagem.trimmed().toInt(&ok);
    if (!ok)
        embalagem = 0;
    int i = 0;
    // Product and packaging together identify a row; i equal to the size means that no row
    // matches.
    while (i < Pedido.Linhas.size()
           && (Pedido.Linhas[i].Produto != produto || Pedido.Linhas[i].Embalagem != embalagem))
        ++i;
    if (i == Pedido.Linhas.size()) {
        TLinhaCesta nova;
        nova.Empresa = Empresa;
        Pedido.Linhas << nova;
    }
    // The reference is taken after the append, which may move the list's storage. Empresa is set
    // only on a new row, so an edited one keeps its own.
    TLinhaCesta& r = Pedido.Linhas[i];
    r.Produto = produto;
    r.Embalagem = embalagem;
    r.DescricaoEmbalagem = Linha.DescricaoEmbalagem;
    r.Unidade = Linha.Unidade;
    r.Multiplicador = Preco.Multiplicador;
    r.Sigla = Linha.Sigla;
    const qint64 qtde = LerNumeroCesta(Linha.Quantidade, kUnidadeQuantidade).value_or(0);
    // Storing a line overwrites the attended and load quantities with the typed one; unreadable
    // text gives 0.
    r.Quantidade = r.QuantidadeAtendida = r.QuantidadeCarga = qtde;
    // Both prices come from the edits, so they carry whatever precision the text has, while
    // multiplier and costs come unrounded from the price row.
    r.ValorTabela = lerValor(Linha.ValorProduto);
    r.ValorVenda = lerValor(Linha.ValorVenda);
    r.ValorTotal = ValorQuantidadeCesta(r.ValorVenda, qtde);
    r.CustoCompra = Preco.CustoCompra;
    r.CustoReal = Preco.CustoReal;
    RecalcularTotaisPedido(Pedido);
    return i;
}

void RecalcularTotaisPedido(TPedidoCesta& Pedido)
{
    // The products are summed exactly and rounded once, so rounding errors do not build up row by
    // row.
    Largo s = 0, a = 0;
    for (const TLinhaCesta& l : Pedido.Linhas) {
        s += Largo(l.ValorVenda) * l.Quantidade;
        a += Largo(l.ValorVenda) * l.QuantidadeAtendida;
    }
    Pedido.ValorTotal = dividir64(s, kUnidadeQuantidade);
    Pedido.ValorTotalAtendido = Pedido.ValorTotalAtendidoCarga = dividir64(a, kUnidadeQuantidade);
    Pedido.SubTotal = Pedido.ValorTotal;
    Pedido.ValorDesconto = 0;
    Pedido.TextoPercentualDesconto = Pedido.ValorTotal != 0 ? QStringLiteral("0") : QString();
}

void AplicarDescontoPedido(TPedidoCesta& Pedido, qint64 Valor, qint64 Percentual)
{
    Pedido.ValorDesconto = Valor;
    // Starting from SubTotal, and below from each row's table price, makes a second discount
    // replace the first instead of adding to it.
    Pedido.ValorTotal = Pedido.SubTotal - Valor;
    Largo t = 0; // exact: millionths x ten-thousandths
    for (TLinhaCesta& l : Pedido.Linhas) {
        l.ValorVenda = l.ValorTabela - dividir64(Largo(l.ValorTabela) * Percentual, 100 * kUnidadePercentual);
        t += Largo(l.ValorVenda) * l.Quantidade;
    }
    const Largo total = Largo(Pedido.ValorTotal) * kUnidadeQuantidade;
    // Both sides are in millionths times ten-thousandths; the division brings them to whole cents,
    // so smaller differences leave the rows alone.
    if (dividir(total, Largo(kUnidadeValor / 100) * kUnidadeQuantidade)
        != dividir(t, Largo(kUnidadeValor / 100) * kUnidadeQuantidade)) {
        // A row without a quantity cannot carry the difference: the first row that has one does.
        for (TLinhaCesta& l : Pedido.Linhas)
            if (l.Quantidade > 0) {
                // Dividing the signed gap by the quantity gives the change per unit. With 30 units
                // at 10,00, a discount of 100,00 and 33,33 %, the row is 6,667 and sums to 200,01;
                // the gap of -0,01 over 30 changes the price by -333 millionths to 6,666667, which
                // sums to 200,00.
                l.ValorVenda += dividir64(total - t, l.Quantidade);
                break;
            }
    }
}

qint64 ValorDescontoPercentualCesta(qint64 SubTotal, qint64 Percentual)
{
    // Rounds to whole cents before scaling back to millionths: 5 % of 17,10 is 85.5 cents, so 86,
    // returned as 860000.
    return dividir64(Largo(SubTotal) * Percentual, 100 * kUnidadePercentual * (kUnidadeValor / 100))
           * (kUnidadeValor / 100);
}

qint64 PercentualDescontoValorCesta(qint64 SubTotal, qint64 Valor)
{
    if (SubTotal <= 0)
        return 0;
    // Rounds to hundredths of a percent, then scales up: 10,00 of 30,00 gives 3333 and returns
    // 333300. This coarseness is one reason the discounted rows can miss the order total.
    return dividir64(Largo(Valor) * 100 * 100, SubTotal) * (kUnidadePercentual / 100);
}

QList<TLinhaCesta> LerLinhasCesta(TDatabase& Banco, int Pedido, int Empresa, QStringList* Descricoes)
{
    TQuery q(QStringLiteral("select pvicb.*, appsigla, (select prodes from pro where procod = pviprocod) as prodes "
                            "from pvicb join est on estprocod = pviprocod and estempparcod = pvipvempparcod "
                            "left join app on appcod = estappcod "
                            "where pvipvcod = :0 and pvipvempparcod = :1 order by pviprocod, pviuvecod"));
    q.SetDatabase(&Banco);
    q.Open(QVariantList{Pedido, Empresa});
    QList<TLinhaCesta> r;
    for (q.First(); !q.Eof(); q.Next()) {
        TLinhaCesta l;
        l.Empresa = q[u"pvipvempparcod"].AsInteger();
        l.Pedido = q[u"pvipvcod"].AsInteger();
        l.Produto = q[u"pviprocod"].AsInteger();
        l.Embalagem = q[u"pviuvecod"].AsInteger();
        l.DescricaoEmbalagem = q[u"pviuvedes"].AsString();
        l.Unidade = q[u"pviuveun"].AsString();
        l.Sigla = q[u"appsigla"].AsString().trimmed();
        l.Multiplicador = numeroBanco(q[u"pviuvemult"].Value(), kUnidadeQuantidade);
        l.Quantidade = numeroBanco(q[u"pviqtde"].Value(), kUnidadeQuantidade);
        l.QuantidadeAtendida = numeroBanco(q[u"pviqtdeate"].Value(), kUnidadeQuantidade);
        l.QuantidadeCarga = numeroBanco(q[u"pviqtdeatecar"].Value(), kUnidadeQuantidade);
        l.ValorTabela = numeroBanco(q[u"pvivltab"].Value(), kUnidadeValor);
        l.ValorVenda = numeroBanco(q[u"pvivlven"].Value(), kUnidadeValor);
        l.ValorTotal = numeroBanco(q[u"pvivltotal"].Value(), kUnidadeValor);
        l.CustoCompra = numeroBanco(q[u"pvicustocompra"].Value(), kUnidadeValor);
        l.CustoReal = numeroBanco(q[u"pvicustoreal"].Value(), kUnidadeValor);
        r << l;
        // Descriptions are appended without clearing the list, so it must arrive empty for its
        // indexes to match the rows.
        if (Descricoes)
            *Descricoes << q[u"prodes"].AsString();
    }
    return r;
}

namespace {

// The three memo columns with the text of each.
struct TMemoPedido {
    // Member pointers pair each text with its loaded copy, so loading and saving share one table
    // and cannot disagree about columns.
    const char* Coluna;
    QString TObservacoesPedidoCesta::*Texto;
    QString TObservacoesPedidoCesta::*Carregado;
};
const TMemoPedido kMemos[] = {
    {"pvobsped", &TObservacoesPedidoCesta::Pedido, &TObservacoesPedidoCesta::PedidoCarregado},
    {"pvobsmapa", &TObservacoesPedidoCesta::Mapeamento, &TObservacoesPedidoCesta::MapeamentoCarregado},
    {"pvobsnf", &TObservacoesPedidoCesta::NotaFiscal, &TObservacoesPedidoCesta::NotaFiscalCarregada},
};

} // namespace

void CarregarObservacoes(TDatabase& Banco, int Pedido, int Empresa, TObservacoesPedidoCesta& Observacoes)
{
    for (const TMemoPedido& m : kMemos) {
        // A column name cannot be a bound value, so it is inserted from the constant table; the
        // order key stays bound.
        const QString texto =
            Pedido > 0 ? AbrirConsultaValor(Banco,
                                            QStringLiteral("select %1 from pv where pvcod = :0 and pvempparcod = :1")
                                                .arg(QLatin1String(m.Coluna)),
                                            QVariantList{Pedido, Empresa})
                             .toString()
                       : QString();
        Observacoes.*m.Texto = texto;
        Observacoes.*m.Carregado = texto;
    }
}

void GravarObservacoes(TDatabase& Banco, int Pedido, int Empresa, TObservacoesPedidoCesta& Observacoes)
{
    for (const TMemoPedido& m : kMemos) {
        // QString compares a null and an empty string as equal, so a NULL column whose text stays
        // empty is not rewritten.
        if (Observacoes.*m.Texto == Observacoes.*m.Carregado)
            continue;
        ExecutarComando(Banco,
                        QStringLiteral("update pv set %1 = :0 where pvcod = :1 and pvempparcod = :2")
                            .arg(QLatin1String(m.Coluna)),
                        QVariantList{Observacoes.*m.Texto, Pedido, Empresa});
        // Moving the loaded copy forward after the update makes a repeated save skip this text
        // until it is edited again.
        Observacoes.*m.Carregado = Observacoes.*m.Texto;
    }
}

} // namespace tavoren
