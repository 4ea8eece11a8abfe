/*
 * Keeps the life of a blind check in the database: it is opened empty, tied to one load or order,
 * counted item by item, completed with zero rows and, if wanted, marked as deleted. Writes to an
 * existing check first pass through Travar, which locks its header row and refuses a deleted one;
 * ExcluirConfCega instead goes straight to a single update. The check's kind, read from its own
 * row, decides whether Documento() is a load or an order, and Itens turns that choice into the SQL
 * shared by the lookups, the limits and the completion. Refusals are thrown as TRecusaConfCega
 * before the function's own write, with the text for the user and the field to focus.
 */
#include "UnConferenciaCega.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"

namespace tavoren {

namespace {

// A search list by its column `coluna`, newest first.
TConsultaBusca Descendente(TConsultaBusca b, int coluna)
{
    // The parameter is a by-value copy, so the order is set on it and the caller's list stays as
    // it was.
    b.BuscarPor(coluna, TOrdemBusca::obDescendente);
    return b;
}

// The picked items of a check: of its order, or of the orders of its load, in the check's company. Parameters:
// :E company, :K 1 per load, :D the load or order.
QString Itens(const QString& E, const QString& K, const QString& D)
{
    // The fragment ends inside an open where clause, so callers put it after "from" and continue
    // with "and ...", never with a second "where". The arguments are placeholder names such as
    // ":0", not values; the numbers are bound later by the query that embeds it. With kind 1 and
    // document 50 it takes the items of all orders whose pvcarcod is 50; with kind 0, those of
    // order 50 alone.
    return QStringLiteral("pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod where pvempparcod = %1 "
                          "and ((%2 = 1 and pvcarcod = %3) or (%2 = 0 and pvcod = %3))")
        .arg(E, K, D);
}

// With Travar set, the select takes a row lock that lasts until the transaction ends, so that form
// is only useful inside TControleTransacao::Executar. The order of the selected columns must match
// the indexes read below.
TConfCega Ler(TDatabase& Banco, int Codigo, bool Travar)
{
    const QVariantList r =
        AbrirConsultaValorPorNumero(Banco,
                           QStringLiteral("select cccod, ccempparcod, cccarcod, ccpvcod, ccsta, cc_tipo_conf_cega, "
                                          "cc_modo_produto from confcega where cccod = :0") +
                               (Travar ? QStringLiteral(" for update") : QString()),
                           Codigo)
            .toList();
    // An empty list gives default values for every index, so an unknown code comes back with
    // Codigo 0 instead of an error.
    TConfCega c;
    c.Codigo = r.value(0).toInt();
    c.Empresa = r.value(1).toInt();
    c.Carga = r.value(2).toInt();
    c.Pedido = r.value(3).toInt();
    // Trimmed so that a value padded with blanks still equals "EX" or the other short codes when
    // compared.
    c.Status = r.value(4).toString().trimmed();
    // Only 1 selects the load kind; 0, null or another number falls back to a check per order. The
    // counting mode below follows the same rule.
    c.PorCarregamento = r.value(5).toInt() == 1;
    c.AcumulaQuantidade = r.value(6).toInt() == 1;
    return c;
}

// The live check, locked; refused when deleted or unknown.
TConfCega Travar(TDatabase& Banco, int Codigo)
{
    // The row is read and locked by the same statement, so the status tested next cannot be
    // changed by another session before this transaction ends.
    TConfCega c = Ler(Banco, Codigo, true);
    if (c.Codigo == 0 || c.Status == QLatin1String("EX"))
        throw TRecusaConfCega(QStringLiteral("Conferência não encontrada."));
    return c;
}

void ExigirDocumento(const TConfCega& c)
{
    // Documento() is 0 from the opening of the check until DefinirDocumentoConfCega stores a code,
    // so this catches a check that has no load or order yet.
    if (c.Documento() > 0)
        return;
    throw TRecusaConfCega(c.PorCarregamento ? QStringLiteral("É necessário escolher um carregamento.")
                                            : QStringLiteral("É necessário escolher um Pedido."),
                          QStringLiteral("documento"));
}

} // namespace

QString TituloLancConfCega() { return QStringLiteral("LANÇAMENTO DE CONFERÊNCIA CEGA [v15.10.07.01]"); }

// The text is kept as UTF-8 in the standard exception, so a handler must read what() with
// QString::fromUtf8 to keep the accents.
TRecusaConfCega::TRecusaConfCega(const QString& Mensagem, const QString& Campo)
    : std::runtime_error(Mensagem.toStdString()), Campo(Campo)
{
}

TConfiguracaoConfCega LerConfiguracaoConfCega(TDatabase& Banco, int Empresa)
{
    const QVariantList r = AbrirConsultaValorPorNumero(Banco,
                                              QStringLiteral("select conf_usa_conf_cega, coalesce(conf_tipo_conf_cega, "
                                                             "0), coalesce(conf_modo_produto, 0) from conf where "
                                                             "confempparcod = :0"),
                                              Empresa)
                               .toList();
    // A company without a row in conf yields an empty list and so three false values: not in use,
    // per order, and typed quantities that replace the previous one.
    return {r.value(0).toString() == QLatin1String("S"), r.value(1).toInt() == 1, r.value(2).toInt() == 1};
}

// Takes no lock and does not refuse anything: a deleted check is returned with its status, an
// unknown one with Codigo 0. Use Travar instead where a write depends on what was read.
TConfCega LerConfCega(TDatabase& Banco, int Codigo) { return Ler(Banco, Codigo, false); }

int AbrirConfCega(TDatabase& Banco, int Empresa, int Usuario)
{
    // The kind and mode are copied into the new row below and read back from there afterwards, so
    // changing the company's settings does not alter checks already open.
    const TConfiguracaoConfCega conf = LerConfiguracaoConfCega(Banco, Empresa);
    return TControleTransacao::Executar(Banco, [&] {
        // The code is drawn from the sequence before the insert so that it can be both stored and
        // returned. A rollback does not give the number back, so gaps in the codes are normal.
        const int codigo = int(ObterProximoValorSequencia(Banco, QStringLiteral("confcega_cccod_seq")));
        // Load and order both start at 0, which is what marks the check as having no document.
        // Parameter :2 is used twice, so the same user becomes the checker and the creator of the
        // row.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("insert into confcega (cccod, ccempparcod, ccfunparcod, cccarcod, ccpvcod, ccsta, "
                                       "ccdata, cc_tipo_conf_cega, cc_modo_produto, cccadusuparcod, cccadhorario) values "
                                       "(:0, :1, :2, 0, 0, 'AA', now(), :3, :4, :2, now())"),
                        QVariantList{codigo, Empresa, Usuario, conf.PorCarregamento ? 1 : 0,
                                     conf.AcumulaQuantidade ? 1 : 0});
        return codigo;
    });
}

TConsultaBusca PesquisaDocumentoConfCega(bool PorCarregamento, int Empresa)
{
    // The company is bound as :1 because :0 is left for the searched code, as
    // DefinirDocumentoConfCega shows when it puts that value first. The "not exists" ignores
    // checks marked "EX", so deleting a check brings its load back into this list.
    if (PorCarregamento)
        return Descendente(TConsultaBusca({TColunaBusca("carcod"), TColunaBusca("carempparcod"), TColunaBusca("carsta")},
                              QStringLiteral("car"),
                              QStringLiteral("carempparcod = :1 and carsta = 'MP' and car_conf_cega_liberado = 'N' and "
                                             "not exists (select 1 from confcega where ccempparcod = carempparcod and "
                                             "cccarcod = carcod and ccsta <> 'EX')"),
                              QVariantList{Empresa}, 0), 0);
    // Same conditions for orders, with the join to opnf also restricting the operation to status
    // 'G' or 'GC'. The join to par supplies the customer's name, so an order without a matching
    // par row is not offered.
    return Descendente(TConsultaBusca({TColunaBusca("pvcod", "Codigo"), TColunaBusca("pvempparcod", "Empresa"),
                           TColunaBusca("pardes", "Cliente")},
                          QStringLiteral("pv join par on parcod = pvcliparcod join opnf on opnfcod = pvopnfcod and "
                                         "trim(opnfsta) in ('G', 'GC')"),
                          QStringLiteral("pvempparcod = :1 and pvsta = 'MP' and pv_conf_cega_liberado = 'N' and not "
                                         "exists (select 1 from confcega where ccempparcod = pvempparcod and ccpvcod = "
                                         "pvcod and ccsta <> 'EX')"),
                          QVariantList{Empresa}, 0), 0);
}

TConsultaBusca BuscaConfCega(bool PorCarregamento, int Empresa)
{
    // Searched by the load or order, the newest check first; the company is a number of the session.
    const QString empresa = QString::number(Empresa);
    // Codes are cast to text because "like" compares strings. Joining to the document and asking
    // for 'MP' means a live check disappears from this search once its load or order moves to
    // another status, and a check still without a document is not found either.
    if (PorCarregamento)
        return QStringLiteral("select cccod, carcod as Carregamento, carsta as Sta from confcega join car on cccarcod = "
                              "carcod and ccempparcod = carempparcod where cast(carcod as varchar(254)) like :0 and "
                              "ccempparcod = %1 and ccsta <> 'EX' and carsta = 'MP' order by cccod desc")
            .arg(empresa);
    return QStringLiteral("select cccod, pvcod as Pedido, pardes as Cliente from confcega join pv on ccpvcod = pvcod and "
                          "ccempparcod = pvempparcod join par on parcod = pvcliparcod where cast(pvcod as varchar(254)) "
                          "like :0 and ccempparcod = %1 and ccsta <> 'EX' and pvsta = 'MP' order by cccod desc")
        .arg(empresa);
}

void DefinirDocumentoConfCega(TDatabase& Banco, int Checagem, int Codigo, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        const TConfCega c = Travar(Banco, Checagem);
        // Setting the same code again is accepted even when items were counted, so this test must
        // stay ahead of the next one. For a check on order 120 with rows in cci, 120 returns
        // quietly while 121 is refused.
        if (Codigo == c.Documento())
            return;
        // Rows in cci were counted against the items of the current document and would lose their
        // meaning under another. Rows at 0 added by GravarConfCega block the change as well.
        if (ExisteRegistroPorNumero(Banco, QStringLiteral("select 1 from cci where ccicccod = :0"), Checagem))
            throw TRecusaConfCega(QStringLiteral("O código não pode ser alterado depois de lançado um item."),
                                  QStringLiteral("documento"));
        // Reuses the list offered to the user, so a typed code obeys the same rules as a picked
        // one and a new condition needs to be written only once.
        const TConsultaBusca lista = PesquisaDocumentoConfCega(c.PorCarregamento, c.Empresa);
        // The list's SQL is wrapped as a subquery just to test for a row. The code goes first, as
        // text, to fill :0, and the list's own values follow from :1; reversing them would search
        // for the company number.
        if (!ExisteRegistroPorNumero(Banco, QStringLiteral("select 1 from (%1) x").arg(lista.SQL()),
                                     QVariantList{QString::number(Codigo)} + lista.Valores()))
            throw TRecusaConfCega(QStringLiteral("Código \"%1\" inexistente!")
                                      .arg(c.PorCarregamento ? QStringLiteral("Carregamento") : QStringLiteral("Pedido")),
                                  QStringLiteral("documento"));
        // The partial unique index keeps a second live check of the same order or load out under concurrency.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update confcega set cccarcod = :0, ccpvcod = :1, ccaltusuparcod = :2, "
                                       "ccalthorario = now() where cccod = :3"),
                        QVariantList{c.PorCarregamento ? Codigo : 0, c.PorCarregamento ? 0 : Codigo, Usuario, Checagem});
    });
}

TProdutoConfCega LocalizarProdutoRomaneio(TDatabase& Banco, int Checagem, const QString& CodigoBarras)
{
    // Cut to 254 characters to agree with the varchar(254) casts in the query, where both sides
    // are compared as text.
    const QString codigo = CodigoBarras.trimmed().left(254);
    // A plain read without a lock, since this function only looks up and writes nothing.
    const TConfCega c = LerConfCega(Banco, Checagem);
    ExigirDocumento(c);
    // Comes after the document test, so a blank scan on a check without a load or order is still
    // refused; with a document it simply returns an empty product.
    if (codigo.isEmpty())
        return {};
    // :0 company, :1 kind, :2 document, :3 barcode
    const QString itens = Itens(QStringLiteral(":0"), QStringLiteral(":1"), QStringLiteral(":2"));
    // One row is returned, the lowest product and then the lowest packaging, together with the
    // number of that product's sale packagings that carry the barcode among the document's items.
    // If packagings 1 and 6 both match, the row is for 1 and the count is 2, which tells the
    // reader of the result that a choice is needed. The packaging filter is repeated inside the
    // count because a packaging not on the document must not make the scan look ambiguous.
    return LerProdutoCodigoBarras(
        AbrirConsultaValorPorNumero(
            Banco,
            QStringLiteral("select procod, prodes, uvecod, uvedes, uvecodbar, (select count(distinct pviuvecod) from %1 "
                           "and pviprocod = procod and pviuvecod in (select x.uvecod from uve x where x.uveprocod = "
                           "procod and x.uvedispven = 'S' and cast(x.uvecodbar as varchar(254)) = cast(:3 as varchar(254)))) from pro join "
                           "uve on uveprocod = procod and uvedispven = 'S' and cast(uvecodbar as varchar(254)) = cast(:3 as varchar(254)) "
                           "join est on estprocod = procod and estempparcod = :0 and estdispven = 'S' where exists "
                           "(select 1 from %1 and pviprocod = procod and pviuvecod = uvecod) order by procod, uvecod "
                           "limit 1")
                .arg(itens),
            QVariantList{c.Empresa, c.PorCarregamento ? 1 : 0, c.Documento(), codigo})
            .toList());
}

TProdutoConfCega LerEmbalagemRomaneio(TDatabase& Banco, int Checagem, int Produto, int Embalagem)
{
    const TConfCega c = LerConfCega(Banco, Checagem);
    // Meant for a packaging already chosen, so the last column is a constant 1 in place of the
    // count used by LocalizarProdutoRomaneio. The pair must still belong to the document's items,
    // but neither the barcode nor the sale flags are tested again.
    return LerProdutoCodigoBarras(
        AbrirConsultaValorPorNumero(Banco,
                           QStringLiteral("select procod, prodes, uvecod, uvedes, uvecodbar, 1 from pro join uve on "
                                          "uveprocod = procod where procod = :3 and uvecod = :4 and exists (select 1 "
                                          "from %1 and pviprocod = :3 and pviuvecod = :4)")
                               .arg(Itens(QStringLiteral(":0"), QStringLiteral(":1"), QStringLiteral(":2"))),
                           QVariantList{c.Empresa, c.PorCarregamento ? 1 : 0, c.Documento(), Produto, Embalagem})
            .toList());
}

double QuantidadeRequisitada(TDatabase& Banco, const TConfCega& Conf, int Produto, int Embalagem)
{
    // Adds up the attended quantity over all matching items: two orders of a load with 4 and 6
    // give 10. A product or packaging outside the document gives 0, so LancarItemConfCega refuses
    // any count of it.
    return AbrirConsultaValorPorNumero(Banco,
                              QStringLiteral("select coalesce(sum(pviqtdeate), 0) from %1 and pviprocod = :3 and "
                                             "pviuvecod = :4")
                                  .arg(Itens(QStringLiteral(":0"), QStringLiteral(":1"), QStringLiteral(":2"))),
                              QVariantList{Conf.Empresa, Conf.PorCarregamento ? 1 : 0, Conf.Documento(), Produto,
                                           Embalagem})
        .toDouble();
}

double LancarItemConfCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem, double Quantidade, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The check's lock serialises its scanners: the count read below is the last one written.
        const TConfCega c = Travar(Banco, Checagem);
        if (c.Documento() <= 0)
            throw TRecusaConfCega(c.PorCarregamento ? QStringLiteral("Informe o Carregamento da conferência.")
                                                    : QStringLiteral("Informe o Pedido da conferência."),
                                  QStringLiteral("documento"));
        if (Produto == 0)
            throw TRecusaConfCega(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
        if (Embalagem == 0)
            throw TRecusaConfCega(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("produto"));
        // Written as a negation so that a NaN, which fails every comparison, is refused along with
        // zero and negative numbers.
        if (!(Quantidade > 0))
            throw TRecusaConfCega(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("quantidade"));
        // With no row yet the value converts to 0, so the first count needs no separate case.
        const double atual = AbrirConsultaValorPorNumero(Banco,
                                                QStringLiteral("select cciqtde from cci where ccicccod = :0 and "
                                                               "cciprocod = :1 and cciuvecod = :2"),
                                                QVariantList{Checagem, Produto, Embalagem})
                                 .toDouble();
        // With 3 already stored and 2 informed, the accumulating mode gives 5 and the other gives
        // 2.
        const double novo = c.AcumulaQuantidade ? atual + Quantidade : Quantidade;
        // The resulting total is compared, not the amount just scanned. With 10 attended and 8
        // counted, adding 3 makes 11 and is refused, while adding 2 reaches exactly 10 and passes.
        if (QuantidadeRequisitada(Banco, c, Produto, Embalagem) < novo)
            throw TRecusaConfCega(QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"),
                                  QStringLiteral("produto"));
        // On conflict :4 is assigned, not added, because it already holds the new total; adding it
        // here would count the earlier quantity twice. The creator's columns stay as first written
        // and only the change columns are updated.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("insert into cci (ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde, "
                                       "ccicadusuparcod, ccicadhorario) values (:0, :1, :2, :3, :4, :5, now()) on "
                                       "conflict (ccicccod, cciprocod, cciuvecod) do update set cciqtde = :4, "
                                       "ccialtusuparcod = :5, ccialthorario = now()"),
                        QVariantList{Checagem, c.Empresa, Produto, Embalagem, novo, Usuario});
        return novo;
    });
}

void ExcluirItemConfCega(TDatabase& Banco, int Checagem, int Produto, int Embalagem)
{
    TControleTransacao::Executar(Banco, [&] {
        // The returned check is not needed; the call is made for the lock and for the refusal of a
        // deleted check. Removing the last row also lets the document be changed again.
        Travar(Banco, Checagem);
        ExecutarComandoPorNumero(Banco, QStringLiteral("delete from cci where ccicccod = :0 and cciprocod = :1 and cciuvecod = :2"),
                        QVariantList{Checagem, Produto, Embalagem});
    });
}

void GravarConfCega(TDatabase& Banco, int Checagem, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        const TConfCega c = Travar(Banco, Checagem);
        // Must come before the insert below, which would itself create rows and make this test
        // pass for a check nobody counted.
        if (!ExisteRegistroPorNumero(Banco, QStringLiteral("select 1 from cci where ccicccod = :0"), Checagem))
            throw TRecusaConfCega(QStringLiteral("É necessário lançar pelo menos um item na conferência."),
                                  QStringLiteral("produto"));
        ExigirDocumento(c);
        // "distinct" is needed because the same product and packaging can occur in several orders
        // of a load, and "do nothing" keeps quantities already counted. If a document has products
        // A, B and C and only A was counted with 5, A stays at 5 while B and C gain rows at 0.
        // Saving a second time adds only pairs that still have no row.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("insert into cci (ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde, "
                                       "ccicadusuparcod, ccicadhorario) select distinct :3, :0, pviprocod, pviuvecod, "
                                       "0, :4, now() from %1 on conflict do nothing")
                            .arg(Itens(QStringLiteral(":0"), QStringLiteral(":1"), QStringLiteral(":2"))),
                        QVariantList{c.Empresa, c.PorCarregamento ? 1 : 0, c.Documento(), Checagem, Usuario});
        // Only the user and time of the change are recorded; the status stays as it was, so the
        // check can still be counted after saving.
        ExecutarComandoPorNumero(Banco,
                        QStringLiteral("update confcega set ccaltusuparcod = :0, ccalthorario = now() where cccod = :1"),
                        QVariantList{Usuario, Checagem});
    });
}

void ExcluirConfCega(TDatabase& Banco, int Checagem, int Empresa)
{
    // The company is part of the condition, so a code belonging to another company matches no row.
    // The rows in cci are left in place.
    ExecutarComandoPorNumero(Banco, QStringLiteral("update confcega set ccsta = :0 where cccod = :1 and ccempparcod = :2 "),
                    QVariantList{QStringLiteral("EX"), Checagem, Empresa});
}

} // namespace tavoren
