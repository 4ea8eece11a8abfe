/*
 * Turns an approved basket proposal into stock data and then into a production order. Approving
 * locks the proposal's row, saves it as 'A' and, from one list of items, either builds a new
 * basket product or rewrites the reference basket. Disapproving only puts the status back and
 * switches the mode, so the product made earlier stays and is rewritten by the next approval.
 * Producing reads the stored items again, checks them against free stock and hands one order to
 * the stock's save. The proposal's row lock is what serialises the three, so each takes it before
 * reading any state it decides on.
 */
#include "UnAprovacaoPropostaCesta.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/production/UnServicoProducao.h"

namespace tavoren {

namespace {

// Optional codes taken from the defaults are written as NULL when they are 0, negative or null, so
// that no row points to a code 0 that names nothing.
QVariant nuloSeZero(const QVariant& v) { return v.toInt() > 0 ? v : QVariant(); }

// The stored status, the row locked; refused when the proposal is gone.
QString travarProposta(TDatabase& Banco, int Proposta)
{
    // "for update" holds the row until the caller's transaction ends, so this has to be called
    // inside TControleTransacao::Executar: outside one the status could change again before it is
    // acted on.
    const QString status = AbrirConsultaValor(Banco,
                                              QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 "
                                                             "for update"),
                                              QVariantList{Proposta})
                               .toString()
                               .trimmed();
    // A row that is not there and a blank status both arrive here as empty text and are refused
    // alike.
    if (status.isEmpty())
        throw ERecusaPropostaCesta(QStringLiteral("Proposta não encontrada."));
    // Trimmed, since the callers compare it by equality with one-letter codes and a padded column
    // would never match.
    return status;
}

// Σ whole quantity × unit price, in cents.
qint64 valorItens(const QList<TItemPropostaCesta>& Itens)
{
    // Summed in whole cents, so no binary fraction builds up over the lines: 3 × 1250 plus 2 × 499
    // gives 4748, that is 47.48. An empty list gives 0.
    qint64 v = 0;
    for (const TItemPropostaCesta& i : Itens)
        v += i.Quantidade * i.Preco;
    return v;
}

// Text with a dot and two decimals whatever the user's locale, as the SQL casts it to numeric:
// 4748 becomes "47.48" and 5 becomes "0.05".
QString decimalCentavos(qint64 c) { return QString::number(double(c) / 100.0, 'f', 2); }

// Only inserts. The basket must have no composition yet, either because its code is new or because
// the caller has just deleted the old one; otherwise old and new components would add up.
void inserirComposicao(TDatabase& Banco, int Cesta, const QList<TItemPropostaCesta>& Itens)
{
    for (const TItemPropostaCesta& i : Itens)
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("insert into cbi (cbicbprocod,cbiitemprocod,cbiqtde) values (:0,:1,:2)"),
                                 QVariantList{Cesta, i.Produto, i.Quantidade});
}

// The basket product with its stock row, main packaging, main supplier, composition, price and weights, from the
// company's basket defaults; its code stored in the proposal.
void criarProdutoCesta(TDatabase& Banco, TPropostaCesta& p)
{
    // The defaults and the stock row both belong to the session's company, while the price goes to
    // the proposal's own book.
    const int empresa = Sessao().Empresa;
    // The values below are taken by position in this select, counted from 0: 13 is
    // confcbestappcod, 15 the supplier, 16 and 17 the two availability flags, 18 to 22 the price
    // fields. A column added or moved in the middle shifts every c.value(n) after it.
    const QVariantList c = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral(
                                   "select confcbprodepcod, confcbprosecpcod, confcbprocatcod, confcbproscatcod, "
                                   "confcbpromarcascod, confcbproemb, confcbproun, confcbproembmaster, confcbproncm, "
                                   "confcbuvedes, confcbuveun, confcbuvemult, confcbuvedivunit, confcbestappcod, "
                                   "confcbestcecod, contcbfpeforparcod, contcbestdispven, contcbestdispfv, "
                                   "contcbprecodisp, contcbprecoperccom, contcbprecomargideal, contcbprecodesc, "
                                   "contcbprecoaum from confcb where confcbempparcod = :0"),
                               empresa)
                               .toList();
    // Without the defaults the product would not even be a basket (no 'CB' application): refused, not guessed.
    if (c.isEmpty() || c.value(13).toInt() <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("A empresa não possui a configuração de cesta básica (confcb) "
                                                  "cadastrada. Cadastre-a antes de aprovar a proposta."));
    // A product needs its brand and department; the defaults name none until they are set.
    if (c.value(4).toInt() <= 0 || c.value(0).toInt() <= 0)
        throw ERecusaPropostaCesta(
            QStringLiteral("Informe a marca e o departamento da cesta básica em %1 antes de aprovar a proposta.")
                .arg(OndeInformar(QStringLiteral("formconf"), QStringLiteral("aba \"Cesta Básica\""))));
    // A code no product nor stock row holds (products imported with codes of their own may be ahead of it).
    int produto = 0;
    // Draws from the sequence until a code is free in both tables. With 500 in pro and 501 only in
    // est, the loop passes over both and keeps 502; testing pro alone would take 501 and then meet
    // the stock row already there.
    do
        produto = int(ObterProximoValorSequencia(Banco, QStringLiteral("seq_pro")));
    while (ExisteRegistroPorNumero(Banco,
                                   QStringLiteral("select 1 from pro where procod = :0 union all select 1 from est "
                                                  "where estprocod = :0"),
                                   produto));
    const int usuario = Sessao().Usuario;
    // The product goes in first because every later row carries its code. Both weights start at 0
    // here and stay so: the calculated ones are written to the packaging, not to this row.
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("insert into pro (procadusuparcod,procadhorario,procod,prodes,proemb,proun,proembmaster,proncm,"
                       "propesoliq,propesobruto,promarcascod,prodeppcod,prosecpcod,procatcod,proscatcod,proobs) values "
                       "(:0,now(),:1,:2,:3,:4,:5,:6,0,0,:7,:8,:9,:10,:11,'')"),
        QVariantList{usuario, produto, p.Descricao.trimmed(), c.value(5).toString(), c.value(6).toString(), c.value(7),
                     c.value(8).toString(), nuloSeZero(c.value(4)), nuloSeZero(c.value(0)), nuloSeZero(c.value(1)),
                     nuloSeZero(c.value(2)), nuloSeZero(c.value(3))});
    // c.value(13) is bound without nuloSeZero, as the check above has already refused a value of 0
    // or less; c.value(14) is optional and may become NULL.
    ExecutarComandoPorNumero(Banco,
                             QStringLiteral("insert into est (estempparcod,estprocod,estappcod,estcecod,estdispven,"
                                            "estdispfv) values (:0,:1,:2,:3,:4,:5)"),
                             QVariantList{empresa, produto, c.value(13), nuloSeZero(c.value(14)), c.value(16),
                                          c.value(17)});
    // The packaging is created as type 'P', the one that the weight update below and the
    // free-stock query look for. Its weights are 0 until the composition exists to be summed.
    const int embalagem = int(ObterProximoValorSequencia(Banco, QStringLiteral("uve_uvecod_seq")));
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("insert into uve (uvecod,uvetipo,uveprocod,uvecodbar,uvedes,uveun,uvemult,uvedivunit,uvepesoliq,"
                       "uvepesobruto,uvevolume,uvepercdifpreco,uvedispven,uvedispfv,uvedispentr) values "
                       "(:0,'P',:1,'',:2,:3,:4,:5,0,0,1,0,:6,:7,'N')"),
        QVariantList{embalagem, produto, c.value(9).toString(), c.value(10).toString(), c.value(11), c.value(12),
                     c.value(16), c.value(17)});
    // The main supplier only when the defaults name one (a new installation's do not).
    if (c.value(15).toInt() > 0)
        ExecutarComandoPorNumero(Banco,
                                 QStringLiteral("insert into fpe (fpeempparcod,fpeprocod,fpeforparcod,fpetipo,fpemult,"
                                                "fpecodproforn) values (:0,:1,:2,'P',1,:3)"),
                                 QVariantList{empresa, produto, c.value(15), QString::number(produto)});
    // Has to precede the weight update at the end, which sums the rows of cbi: run the other way
    // round, it would find no component and leave the basket at 0.
    inserirComposicao(Banco, produto, p.Itens);
    // The basket's price is the sum of its components at the proposal's prices, and the one value
    // fills both the future and the current price through the repeated :5.
    const QString valor = decimalCentavos(valorItens(p.Itens));
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("insert into preco (precolpcod,precoprocod,precodisp,precoperccom,precomargideal,"
                       "precovlvendafuturo,precovlvendaatual,precodesc,precoaum) values (:0,:1,:2,:3,:4,cast(:5 as "
                       "numeric),cast(:5 as numeric),:6,:7)"),
        QVariantList{p.LivroPreco, produto, c.value(18), c.value(19), c.value(20), valor, c.value(21), c.value(22)});
    // Links the proposal to its basket. ProduzirPropostaCesta reads this column to know what to
    // produce and refuses the proposal while it is empty.
    ExecutarComandoPorNumero(Banco, QStringLiteral("update cbprop set cbpropcbprocod = :0 where cbpropcod = :1"),
                             QVariantList{produto, p.Codigo});
    // Keeps the object in step with the row just updated. The caller receives it on success, so
    // that a later approval of the same object in another mode rewrites this basket and does not
    // look for another.
    p.CestaReferencia = produto;
    // One basket's weights: each component's line rounded to the cent of a kilo, then summed.
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("update uve set uvepesoliq = w.liq, uvepesobruto = w.bruto from (select "
                       "coalesce(sum(round(cbiqtde * coalesce(u.uvemult, 1) * coalesce(u.uvepesoliq, 0), 2)), 0) as liq, "
                       "coalesce(sum(round(cbiqtde * coalesce(u.uvemult, 1) * coalesce(u.uvepesobruto, 0), 2)), 0) as "
                       "bruto from cbi left join uve u on u.uveprocod = cbiitemprocod and u.uvetipo = 'P' where "
                       "cbicbprocod = :0) w where uveprocod = :0 and uvetipo = 'P'"),
        QVariantList{produto});
}

// The reference basket's composition, the weights of every packaging of it and its price in the proposal's book
// (a basket without a price there keeps none).
void atualizarComposicaoCesta(TDatabase& Banco, const TPropostaCesta& p)
{
    // No product is created here: the proposal's CestaReferencia says which existing basket is
    // overwritten, whether it was chosen by the user or made by an earlier approval of this
    // proposal.
    const int cesta = p.CestaReferencia;
    // The old composition is removed whole rather than compared, so that a component taken out of
    // the proposal also leaves the basket.
    ExecutarComandoPorNumero(Banco, QStringLiteral("delete from cbi where cbicbprocod=:0"), QVariantList{cesta});
    inserirComposicao(Banco, cesta, p.Itens);
    // Runs after the new composition is in, since it sums from cbi. A component counts its
    // quantity times the units of its main packaging times that packaging's weight: 2 packs of 6
    // at 0.5 kg add 6 kg. One without a main packaging adds 0, and a basket with no component gets
    // 0, not NULL.
    ExecutarComandoPorNumero(
        Banco,
        QStringLiteral("update uve set uvepesoliq = w.liq, uvepesobruto = w.bruto from (select "
                       "coalesce(sum(cbiqtde * coalesce(u.uvemult, 1) * coalesce(u.uvepesoliq, 0)), 0) as liq, "
                       "coalesce(sum(cbiqtde * coalesce(u.uvemult, 1) * coalesce(u.uvepesobruto, 0)), 0) as bruto "
                       "from cbi left join uve u on u.uveprocod = cbiitemprocod and u.uvetipo = 'P' where cbicbprocod "
                       "= :0) w where uveprocod = :0"),
        QVariantList{cesta});
    // The same sum that prices a new basket, so both ways of approving give one price for the same
    // items.
    const QString valor = decimalCentavos(valorItens(p.Itens));
    ExecutarComandoPorNumero(Banco,
                             QStringLiteral("update preco set precovlvendafuturo=cast(:0 as numeric),"
                                            "precovlvendaatual=cast(:0 as numeric) where precolpcod=:1 and "
                                            "precoprocod=:2"),
                             QVariantList{valor, p.LivroPreco, cesta});
}

// One stored item as production needs it. Quantidade is for a single basket, while Disponivel is
// the whole free stock in main packagings, so the two compare only after multiplying by the number
// of baskets.
struct TItemProducao {
    int Produto = 0;
    QString Descricao;
    qint64 Quantidade = 0;
    double Valor = 0, PercentualDesconto = 0, ValorVenda = 0, Disponivel = 0;
};

// The stored items in the list's order, with their free stock in main packagings (none counts as 0).
QList<TItemProducao> itensProducao(TDatabase& Banco, int Proposta)
{
    // Free stock is the quantity less what is reserved, blocked, pending and divergent, divided by
    // the packaging's units and cut down to whole packs: 100 with 10 reserved, in packs of 12, is
    // 90 / 12 = 7.5, so 7. Only a main packaging with uvedispven 'S' counts; a product without one
    // shows 0 and fails the critique for any quantity above 0.
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral(
        "select cbpropiprocod, prodes, round(cbpropiqtde) as qtde, coalesce(cbpropivl, 0) as vl, "
        "coalesce(cbpropipercdesc, 0) as perc, coalesce(cbpropivlven, 0) as ven, coalesce((select "
        "trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)-"
        "coalesce(estqtdediverg,0))/uvemult) from est join uve on "
        "uveprocod = estprocod and uvedispven='S' and uvetipo='P' where estprocod = procod and estempparcod = :0 "
        "limit 1), 0) as disp from cbpropi join pro on procod = cbpropiprocod where cbpropicbpropcod = :1 "
        "order by prodes, cbpropiprocod"));
    // Bound in the order the markers appear.
    q.Open(QVariantList{Sessao().Empresa, Proposta});
    // Fields are read by position, in the order of the select above and of the members of
    // TItemProducao; the three have to change together.
    QList<TItemProducao> l;
    for (q.First(); !q.Eof(); q.Next())
        l << TItemProducao{q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed(), qint64(q.Fields(2).AsFloat()),
                           q.Fields(3).AsFloat(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat(), q.Fields(6).AsFloat()};
    return l;
}

// Empty text is the pass signal: ProduzirPropostaCesta goes on only when nothing is returned. All
// the short items are gathered before returning, so that the user sees the whole list at once.
QString critica(const QList<TItemProducao>& Itens, int Cestas)
{
    QString linhas;
    for (const TItemProducao& i : Itens) {
        // Needed in total, not per basket: 3 of an item for 50 baskets is 150. A free stock of
        // exactly 150 passes, 149 is reported.
        const double necessario = double(i.Quantidade) * Cestas;
        if (necessario > i.Disponivel)
            linhas += QStringLiteral("** Produto (%1) %2 com estoque insuficiente.\r\n[Qt.Ven: %3, Qt.Estoque: %4]\r\n")
                          .arg(QString::number(i.Produto), i.Descricao, FormatFloat(QStringLiteral("0"), necessario),
                               FormatFloat(QStringLiteral("0"), i.Disponivel));
    }
    return linhas;
}

} // namespace

// Orders with opsta 'EX' do not count, so once its order is deleted a proposal can be produced or
// disapproved again. The answer holds for a decision only while the proposal's row is locked;
// without the lock it is just information for the screen.
bool EnviadaProducaoPropostaCesta(TDatabase& Banco, int Proposta)
{
    return ExisteRegistroPorNumero(Banco,
                                   QStringLiteral("select opcbpropcod from op where opcbpropcod=:0 and opsta <> 'EX' "),
                                   Proposta);
}

// Saves what the caller passes, not what is stored, so a caller holding an old copy writes old
// values over newer ones. AprovarPropostasCesta therefore reads the proposal under the lock just
// before calling.
void AprovarPropostaCesta(TDatabase& Banco, TPropostaCesta& Proposta)
{
    if (Proposta.Codigo <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("Seleciona a proposta."));
    // All the work is done on a copy. If anything throws, the transaction is undone and the
    // caller's object still shows the pending proposal, as the database does.
    TPropostaCesta p = Proposta;
    TControleTransacao::Executar(Banco, [&] {
        if (travarProposta(Banco, p.Codigo) != QLatin1String("P"))
            throw ERecusaPropostaCesta(QStringLiteral("Proposta já foi aprovada anteriormente."));
        p.Status = QStringLiteral("A");
        // The status is changed before this save, so that the row is written as approved. The
        // basket comes after it, as creating one updates the saved row with the new product's
        // code.
        GravarPropostaCesta(Banco, p, QString::fromUtf8(kAcaoAprovacaoPropostaTela));
        // The mode is left as it is: a proposal approved in mode 'C' keeps 'C' until it is
        // disapproved.
        if (p.ModoCadastro == QLatin1String("C"))
            criarProdutoCesta(Banco, p);
        else
            atualizarComposicaoCesta(Banco, p);
    });
    // Reached only when Executar returned without an exception; from here the caller's object
    // carries the new status and, for a new basket, its code.
    Proposta = p;
}

// Composition, weights and price of the basket are not touched; only the proposal goes back to
// pending.
void DesaprovarPropostaCesta(TDatabase& Banco, TPropostaCesta& Proposta)
{
    if (Proposta.Codigo <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("Seleciona a proposta."));
    TPropostaCesta p = Proposta;
    TControleTransacao::Executar(Banco, [&] {
        if (travarProposta(Banco, p.Codigo) != QLatin1String("A"))
            throw ERecusaPropostaCesta(QStringLiteral("Proposta já está pendente."));
        // Checked under the row lock that ProduzirPropostaCesta also takes, so no order can appear
        // between this test and the save.
        if (EnviadaProducaoPropostaCesta(Banco, p.Codigo))
            throw ERecusaPropostaCesta(QStringLiteral("Proposta já enviada para produção!"));
        p.Status = QStringLiteral("P");
        // The basket already exists by now. Left at 'C', the next approval would create a second
        // product for the same proposal; with 'A' it takes the rewriting branch.
        p.ModoCadastro = QStringLiteral("A");
        GravarPropostaCesta(Banco, p, QString::fromUtf8(kAcaoDesaprovacaoPropostaTela));
    });
    Proposta = p;
}

// A preview without a lock, for showing the shortages beforehand. Stock may change afterwards, so
// an empty answer promises nothing and ProduzirPropostaCesta makes the same check again.
QString CriticarProducaoPropostaCesta(TDatabase& Banco, int Proposta, int Cestas)
{
    return critica(itensProducao(Banco, Proposta), Cestas);
}

// The checks run from cheap to costly: arguments, status, existing order, stock, basket. All but
// the first are made under the lock, and a refusal at any of them leaves no order behind.
int ProduzirPropostaCesta(TDatabase& Banco, int Proposta, int Cestas)
{
    if (Proposta <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("Seleciona a proposta."));
    if (Cestas <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("Informe uma quantidade inteira maior que zero."));
    int ordem = 0;
    TControleTransacao::Executar(Banco, [&] {
        if (travarProposta(Banco, Proposta) != QLatin1String("A"))
            throw ERecusaPropostaCesta(QStringLiteral("Proposta ainda não foi aprovada."));
        // Read again under the lock: a second workstation producing the same proposal finds the first's order.
        if (EnviadaProducaoPropostaCesta(Banco, Proposta))
            throw ERecusaPropostaCesta(QStringLiteral("Proposta já enviada para produção!"));
        // Read once and used both for the critique and for the raw materials, so the order holds
        // the very quantities that were checked.
        const QList<TItemProducao> itens = itensProducao(Banco, Proposta);
        const QString linhas = critica(itens, Cestas);
        if (!linhas.isEmpty())
            throw ERecusaPropostaCesta(QStringLiteral("Crítica: \r\n") + linhas
                                       + QStringLiteral("\r\nÉ necessário substituir o item para prosseguir."));
        // Taken from the locked row, as this function gets only the proposal's code. A NULL
        // becomes 0 and is refused just below.
        const int cesta = AbrirConsultaValorPorNumero(Banco,
                                                      QStringLiteral("select coalesce(cbpropcbprocod, 0) from cbprop "
                                                                     "where cbpropcod = :0"),
                                                      Proposta)
                              .toInt();
        if (cesta <= 0)
            throw ERecusaPropostaCesta(QStringLiteral("A proposta não possui cesta básica cadastrada."));
        TOrdemProducao o;
        o.Empresa = Sessao().Empresa;
        o.Usuario = Sessao().Usuario;
        o.Proposta = Proposta;
        o.Acao = QString::fromUtf8(kAcaoOrdemProposta);
        o.Observacao = QStringLiteral("LANCADO AUTOMATICAMENTE");
        // The order has a single item, the basket itself; the proposal's items become the raw
        // materials of that item.
        TItemOrdem item;
        item.Produto = cesta;
        item.Quantidade = Cestas;
        for (const TItemProducao& i : itens) {
            TMateriaPrimaOrdem m;
            m.Produto = i.Produto;
            // The quantity of one basket, not multiplied: for 50 baskets with 3 of a product, the
            // item carries 50 and this raw material 3. Multiplying here as the critique does would
            // state the need twice over.
            m.Quantidade = double(i.Quantidade);
            m.Valor = i.Valor;
            m.PercentualDesconto = i.PercentualDesconto;
            m.ValorVenda = i.ValorVenda;
            item.MateriasPrimas << m;
        }
        o.Itens << item;
        // A refusal by the stock's save is rethrown as the proposal's own type, so callers handle
        // one kind of refusal. It still leaves the lambda as an exception, which is what undoes
        // the transaction; other errors pass through unchanged.
        try {
            ordem = GravarOrdemProducao(Banco, o);
        } catch (const TRecusaProducao& e) {
            throw ERecusaPropostaCesta(QString::fromUtf8(e.what()));
        }
    });
    return ordem;
}

} // namespace tavoren
