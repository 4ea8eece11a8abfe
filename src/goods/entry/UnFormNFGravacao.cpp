// The goods entry's save: the checked entry written in one transaction with everything it posts - the invoice, its
// items, other documents and NF-e row, the order it closes, its stock movements and last-entry data, its payables
// with their titles, its price suggestions, its tax rules, its release into stock and its blind check. Nothing of
// the cache is confirmed before the commit: a save that fails anywhere leaves the database as it was and the screen
// as typed, and the next save writes each row once.

#include "UnFormNF.h"
#include "UnFormNFAjudantes.h"

#include "config/UnModeloConfig.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "goods/services/UnConferenciaNotaEntrada.h"
#include "goods/services/UnServicoLancarEntradaCega.h"
#include "invoicing/returns/UnDevolucaoCliente.h"
#include "products/policies/UnPoliticaCusto.h"
#include "stock/release/UnServicoAtualizarEntrada.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QScopeGuard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tavoren {

using namespace nfentrada;

namespace {

const char* const kHistoricoEntrada = "LANCAMENTO ENTRADA DE MERCADORIA";

QVariant CodigoOuNulo(const QLineEdit* e)
{
    const int codigo = int(Numero(e));
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

} // namespace

void TFormNF::tbGravarClick()
{
    if (!QueryNF.IsEditing())
        return;
    // An entry its operation ties to a purchase order must match it (the report says where it does not).
    if (m_operacao.CPed && !ValidarEntradaPedido())
        return;
    try {
        if (QueryNFI.IsEditing())
            QueryNFI.Post();
        LerLeiturasItens(ProdutosNota());
        const auto esquecer = qScopeGuard([this] { m_leiturasItens.reset(); });
        ValidarCabecalho();
        // The wait window and the progress bar while the entry is written.
        TAguarde aguarde(2);
        auto* barra = Componentes.Controle<QProgressBar>(QStringLiteral("pBImportar"));
        const auto ocultar = qScopeGuard([barra] { barra->setVisible(false); });
        barra->setMaximum(std::max(10, int(QueryNFI.RecordCount()) + 3));
        barra->setValue(0);
        barra->setVisible(true);
        Gravar();
    } catch (const std::exception& e) {
        if (ChaveUnicaViolada(e) == QLatin1String("nf_entrada_terceiros")) {
            MostrarMensagem(QStringLiteral("Nota Fiscal já cadastrada."), tmAdvertencia);
            return;
        }
        MostrarRecusa(e);
        return;
    }
    GuardarXMLEntrada();
    MostrarMensagem(QStringLiteral("Nota fiscal gravada com sucesso!"), tmInformacao);
}

// The items' taxation rules, ICMS credit switches (with the products' labels), descriptions and cost rules, one
// statement each for the whole entry: the import posts every item, the save's checks and its writing twice.
void TFormNF::LerLeiturasItens(const QList<int>& produtos)
{
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    TLeiturasItens l;
    l.Regras = LerRegrasTributacaoEntrada(empresa, produtos, QueryNF[u"nfparcod"].AsInteger(),
                                          QueryNF[u"nfopnfcod"].AsInteger());
    TQuery q;
    q.SetSQL(QStringLiteral("select estprocod, estaprovcredicms, prodes||' (cod:'||procod||')' from est join pro on "
                            "procod = estprocod where estempparcod = :0 and estprocod = any(cast(:1 as integer[]))"));
    q.Open(QVariantList{empresa, ListaInteiros(produtos)});
    for (q.First(); !q.Eof(); q.Next()) {
        l.CreditoICMS.insert(q.Fields(0).AsInteger(), q.Fields(1).Value());
        l.Rotulos.insert(q.Fields(0).AsInteger(), q.Fields(2).AsString());
    }
    q.SetSQL(QStringLiteral("select procod, uvecod, prodes, uvedes, proref from pro join uve on uveprocod = procod "
                            "where procod = any(cast(:0 as integer[]))"));
    q.Open(ListaInteiros(produtos));
    for (q.First(); !q.Eof(); q.Next())
        l.Descricoes.insert(qMakePair(q.Fields(0).AsInteger(), q.Fields(1).AsInteger()),
                            {q.Fields(2).Value(), q.Fields(3).Value(), q.Fields(4).Value()});
    m_leiturasItens = std::move(l);
    // The supplier's cost rules of every product, for the items' expected costs while they are posted.
    const int fornecedor = QueryNF[u"nfparcod"].AsInteger();
    for (const auto& [produto, regra] : LerRegrasCustoEntrada(produtos, fornecedor))
        m_politicas[qMakePair(produto, fornecedor)] = std::make_shared<TPoliticaCusto>(regra);
}

void TFormNF::Gravar()
{
    const QDateTime momento = ObterDataHoraServidor();
    try {
        TControleTransacao::Executar(this, [&] {
            FecharPedido();
            // The number of an own-issue invoice comes from its layout's sequence, given back by a rollback.
            if (m_operacao.TipoEmissao == 0) {
                const NumeracaoLayoutNota seq =
                    ProximoNumeroLayoutNota(dbkuo(), Sessao().Empresa, QueryNF[u"nfopnfcod"].AsInteger());
                if (seq.Numero <= 0)
                    throw std::runtime_error("Layout de impressão não informado na operação.");
                QueryNF[u"nfnum"].SetAsInteger(seq.Numero);
                QueryNF[u"nfserie"].SetAsString(seq.Serie);
            }
            QueryNF[u"nfcod"].SetAsInteger(int(ObterProximoValorSequencia(QStringLiteral("nf_nfcod_seq"))));
            QueryNF.Post();
            const int nota = QueryNF[u"nfcod"].AsInteger();
            GravarNFe();
            GravarDespesas();
            GravarItens(momento);
            QueryNF.ApplyUpdates();
            // Launched when registered: the fiscal books and the confrontation take entries by their launch date.
            ExecutarComando(QStringLiteral("update nf set nfdlan = coalesce(nfdlan, cast(nfcadhorario as date)), nfhlan "
                                           "= coalesce(nfhlan, cast(nfcadhorario as time)) where nfcod = :0"),
                            nota);
            QueryNFI.ApplyUpdates();
            QueryNFOD.ApplyUpdates();
            QueryNFE.ApplyUpdates();
            LancarSugestoesPreco();
            const int conta = GerarParcelasPagar();
            AtualizarCreditoDevolucao();
            GravarObservacao();
            CadastrarTributacaoItens();
            AtualizarEstoqueEntrada();
            if (ConfSim(QStringLiteral("confusaentradacega")))
                TServicoLancarEntradaCega(nota).Lancar();
            if (m_operacao.Tipo == QLatin1String("DC"))
                ExecutarComando(QStringLiteral("select f_atualizar_nfidet(:0)"), nota);
            m_contaGravada = conta;
            // Last before the commit: the supplier's file written whole, kept only once the entry is committed.
            PrepararXMLEntrada();
        });
    } catch (...) {
        m_xmlGuardado.reset();
        // Nothing was written: the entry goes back to the clerk as typed, its rows still to be inserted (editing
        // the header again lays the operation's account and cost centre over the ones typed: those are kept).
        if (QueryNF.Active() && !QueryNF.IsEditing()) {
            const QList<QLineEdit*> edits{EditCentroCustoCod, EditCentroCustoDes, EditContaCod, EditContaDes};
            QStringList textos;
            for (QLineEdit* e : edits)
                textos << e->text();
            QueryNF.Edit();
            for (int k = 0; k < edits.size(); ++k)
                edits[k]->setText(textos[k]);
        }
        throw;
    }
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFOD, &QueryNFE})
        q->CommitUpdates();
    if (QueryCPRPg.Active())
        QueryCPRPg.CancelUpdates();
    m_observacao = Componentes.Controle<QPlainTextEdit>(QStringLiteral("Mnfobs"))->toPlainText();
    // The saved entry shown as the database holds it.
    const int nota = QueryNF[u"nfcod"].AsInteger();
    QueryNF.Open(nota);
    QueryNFE.Open(nota);
    QueryNFAfterScroll();
    QueryCPRPg.Open(QVariantList{m_contaGravada, Sessao().Empresa});
    DsNFStateChange();
}

// The order the entry was checked against is closed with its row locked, and the stock on order follows; both
// within the save, so a failed save leaves the order open.
void TFormNF::FecharPedido()
{
    if (!m_operacao.CPed || QueryNF[u"nfpccod"].AsInteger() <= 0)
        return;
    ExecutarComando(QStringLiteral("update pc set pcsta = 'FT' where pccod = :0"), QueryNF[u"nfpccod"].AsInteger());
    RecalcularEstoqueCompra(dbkuo(), Sessao().Empresa);
}

void TFormNF::GravarNFe()
{
    if (!QueryNFE.Active() || QueryNFE.IsEmpty())
        return;
    if (!QueryNFE.IsEditing())
        QueryNFE.Edit();
    QueryNFE[u"nfenfcod"].SetValue(QueryNF[u"nfcod"].Value());
    QueryNFE[u"nfenfempparcod"].SetAsInteger(Sessao().Empresa);
    QueryNFE[u"nfenfnum"].SetValue(QueryNF[u"nfnum"].Value());
    QueryNFE[u"nfenfserie"].SetValue(QueryNF[u"nfserie"].Value());
    QueryNFE[u"nfenfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
    QueryNFE[u"nfecadhorario"].SetValue(QueryNF[u"nfcadhorario"].Value());
    QueryNFE[u"nfecadusuparcod"].SetValue(QueryNF[u"nfcadusuparcod"].Value());
    // A supplier's document imported from its file is authorised only when the file's own protocol says so.
    if (QueryNF[u"nftipoemissao"].AsString() == QLatin1String("T") && (!XMLImportado() || XMLImportadoAutorizado()))
        QueryNFE[u"nfesituacao"].SetAsString(QStringLiteral("AUTORIZADO"));
    QueryNFE.Post();
}

void TFormNF::GravarDespesas()
{
    GravarDespesasNota(TControleTransacao::ObterDatabase(), QueryNF, QueryNFOD);
}

void TFormNF::GravarItens(const QDateTime& Momento)
{
    // The stock rows of the entry's products locked in product order, as every stock function takes them: two
    // entries of the same products in opposite orders wait for each other instead of deadlocking.
    const QList<int> produtos = ProdutosNota();
    if (MovimentaEstoque())
        TravarEstoqueProdutos(TControleTransacao::ObterDatabase(), QueryNF[u"nfempparcod"].AsInteger(), produtos);
    // The products' cost rules read afresh inside the save, all at once; the item costs and the last entries use them.
    const int fornecedor = QueryNF[u"nfparcod"].AsInteger();
    for (const auto& [produto, regra] : LerRegrasCustoEntrada(produtos, fornecedor))
        m_politicas[qMakePair(produto, fornecedor)] = std::make_shared<TPoliticaCusto>(regra);
    QList<TEntradaEstoqueNota> movimentos;
    QList<TUltimaEntradaItem> ultimasEntradas;
    int sequencia = 0;
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
        QueryNFI.Edit();
        TDataSet& i = QueryNFI;
        i[u"nfiseq"].SetAsInteger(++sequencia);
        i[u"nfinfcod"].SetValue(QueryNF[u"nfcod"].Value());
        i[u"nfinfnum"].SetValue(QueryNF[u"nfnum"].Value());
        i[u"nfinfserie"].SetValue(QueryNF[u"nfserie"].Value());
        i[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
        i[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        i[u"nficadhorario"].SetValue(QueryNF[u"nfcadhorario"].Value());
        i[u"nficadusuparcod"].SetValue(QueryNF[u"nfcadusuparcod"].Value());
        const int produto = i[u"nfiprocod"].AsInteger();
        const QVariantList custos = CalcularCustoItemNota(PoliticaCusto(produto, fornecedor), i, QLatin1Char('T')).toList();
        i[u"nficustocompra"].SetAsFloat(custos.value(0).toDouble());
        i[u"nficustoreal"].SetAsFloat(custos.value(1).toDouble());
        LancarEstoqueItem(movimentos, ultimasEntradas);
        const double quantidade = i[u"nfiqtde"].AsFloat();
        i[u"nfivlvensug"].SetAsFloat(quantidade != 0 ? i[u"nficustoreal"].AsFloat() / quantidade : 0);
        QueryNFI.Post();
        // One step a item; no events run inside the transaction: the bar repaints itself when its figure shows a
        // change.
        if (auto* b = Componentes.Controle<QProgressBar>(QStringLiteral("pBImportar")))
            b->setValue(std::min(b->value() + 1, b->maximum()));
    }
    QueryNFI.First();
    if (!MovimentaEstoque())
        return;
    // The movements in item order, then the last entries: neither reads what the other writes.
    EntrarEstoqueNotas(TControleTransacao::ObterDatabase(), movimentos);
    GravarUltimasEntradas(Momento, ultimasEntradas);
    ExecutarComando(QStringLiteral("update est set estmvbloqest = 'N' where estempparcod = :0 "
                                   "and estprocod = any(cast(:1 as integer[]))"),
                    QVariantList{QueryNF[u"nfempparcod"].AsInteger(), ListaInteiros(produtos)});
}

bool TFormNF::MovimentaEstoque() const
{
    // As the invoicing reads it: only an operation marked "S" keeps its stock still (an unset mark moves it, and the
    // entry's release unblocks it).
    return m_operacao.Tipo != QLatin1String("EF") && m_operacao.NaoMovimentaEstoque != QLatin1String("S");
}

// The entry's products, for their stock rows to be locked in product order before any of them moves.
QList<int> TFormNF::ProdutosNota()
{
    QList<int> produtos;
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next())
        produtos << QueryNFI[u"nfiprocod"].AsInteger();
    QueryNFI.First();
    return produtos;
}

// The current item's stock movement (its pending quantity with it), in the entry's direction or back.
TEntradaEstoqueNota TFormNF::MovimentoEstoqueItem(const QString& Direcao, const QString& Historico,
                                                  const QString& TipoOrigem) const
{
    const TDataSet& i = QueryNFI;
    TEntradaEstoqueNota e;
    e.Empresa = QueryNF[u"nfempparcod"].AsInteger();
    e.Produto = i[u"nfiprocod"].AsInteger();
    e.Embalagem = i[u"nfiuvecod"].AsInteger();
    e.DescricaoEmbalagem = i[u"nfiuvedes"].AsString();
    e.Unidade = i[u"nfiuveun"].AsString();
    e.Multiplicador = i[u"nfiuvemult"].AsFloat() > 0 ? i[u"nfiuvemult"].AsFloat() : 1;
    e.Quantidade = i[u"nfiqtde"].AsFloat();
    e.QuantidadePendente = i[u"nfiqtdedevolpend"].AsFloat();
    e.Direcao = Direcao;
    e.StatusOperacao = m_operacao.Status;
    e.Rotina = windowTitle();
    e.Historico = Historico;
    e.TipoOrigem = TipoOrigem;
    e.Documento = QueryNF[u"nfnum"].AsInteger();
    e.Usuario = Sessao().Usuario;
    e.Parceiro = QueryNF[u"nfparcod"].AsInteger();
    e.Operacao = QueryNF[u"nfopnfcod"].AsInteger();
    return e;
}

void TFormNF::LancarEstoqueItem(QList<TEntradaEstoqueNota>& Movimentos, QList<TUltimaEntradaItem>& UltimasEntradas)
{
    if (!MovimentaEstoque())
        return;
    TDataSet& i = QueryNFI;
    const double mult = i[u"nfiuvemult"].AsFloat() > 0 ? i[u"nfiuvemult"].AsFloat() : 1;
    const double q = i[u"nfiqtde"].AsFloat() * mult;
    if (m_operacao.EstoquePendente == QLatin1String("S"))
        i[u"nfiqtdedevolpend"].SetAsFloat(i[u"nfiqtde"].AsFloat());
    // The goods of a stock operation wait blocked until the entry is released (at once, or on the update screen).
    TEntradaEstoqueNota e = MovimentoEstoqueItem(m_operacao.Natureza, QString::fromLatin1(kHistoricoEntrada),
                                                 QStringLiteral("ENTRADA MERCADORIA"));
    if (BloqueiaEntradaAteLiberacao(m_operacao.Status, m_operacao.Tipo))
        e.QuantidadeBloqueada = e.Quantidade;
    Movimentos.append(e);
    // The product's last entry, with its cost parts per base unit by the supplier's entry-cost rule.
    if (!m_operacao.CV || m_operacao.Tipo != QLatin1String("CO") || q == 0)
        return;
    TFPECusto fpe = PoliticaCusto(e.Produto, QueryNF[u"nfparcod"].AsInteger()).FPECusto;
    LerValoresItemEntrada(fpe, i);
    fpe.Multiplicador = mult;
    TUltimaEntradaItem u;
    u.Produto = e.Produto;
    u.Quantidade = q;
    u.Frete = fpe.CalcularFreteUnitario();
    u.IPI = fpe.CalcularIPIUnitario();
    u.ST = fpe.CalcularSTUnitario();
    u.Outras = fpe.CalcularOutrasDespesasUnitario();
    u.OutrasFornecedor = fpe.CalcularOutrasDespesasFornecedorUnitario();
    i[u"nfivlfretecusto"].SetAsFloat(u.Frete);
    i[u"nfivlipicusto"].SetAsFloat(u.IPI);
    i[u"nfivlicmsstcusto"].SetAsFloat(u.ST);
    i[u"nfivloutrasdespcusto"].SetAsFloat(u.Outras);
    i[u"nfivloutrasdespforncusto"].SetAsFloat(u.OutrasFornecedor);
    const double quantidade = i[u"nfiqtde"].AsFloat();
    u.ValorNota = i[u"nfivl"].AsFloat() / q;
    u.Desconto = i[u"nfivldesc"].AsFloat() / q;
    u.PercCreditoICMS = i[u"nfialiqicms"].AsFloat();
    u.CreditoICMS = i[u"nfivlicms"].AsFloat() / q;
    u.PercCreditoICMSEfetivo = i[u"nfialiqicmsefet"].AsFloat();
    u.CreditoICMSEfetivo = quantidade != 0 ? i[u"nfivlicmsefet"].AsFloat() / quantidade : 0.0;
    u.PercCreditoPisCofins = i[u"nfialiqpis"].AsFloat() + i[u"nfialiqcofins"].AsFloat();
    u.CreditoPisCofins = (i[u"nfivlpis"].AsFloat() + i[u"nfivlcofins"].AsFloat()) / q;
    UltimasEntradas.append(u);
}

// The products' last-entry data in one statement; a product on two items keeps its later item's, as when each item
// wrote its own.
void TFormNF::GravarUltimasEntradas(const QDateTime& Momento, const QList<TUltimaEntradaItem>& Itens)
{
    if (Itens.isEmpty())
        return;
    QList<int> produtos;
    std::array<QList<double>, 14> v;
    for (const TUltimaEntradaItem& u : Itens) {
        produtos << u.Produto;
        const double valores[] = {u.Quantidade, u.ValorNota, u.Desconto, u.Frete, u.IPI, u.ST, u.Outras,
                                  u.OutrasFornecedor, u.PercCreditoICMS, u.CreditoICMS, u.PercCreditoICMSEfetivo,
                                  u.CreditoICMSEfetivo, u.PercCreditoPisCofins, u.CreditoPisCofins};
        for (size_t k = 0; k < v.size(); ++k)
            v[k] << valores[k];
    }
    QVariantList parametros{Momento.date(), QueryNF[u"nfnum"].AsInteger(), QueryNF[u"nfparcod"].AsInteger(),
                            QueryNF[u"nfserie"].AsString(), ListaInteiros(produtos)};
    QStringList colunas;
    for (size_t k = 0; k < v.size(); ++k) {
        colunas << QStringLiteral("cast(:%1 as numeric[])").arg(parametros.size());
        parametros << ListaNumeros(v[k]);
    }
    parametros << QueryNF[u"nfempparcod"].AsInteger();
    ExecutarComando(
        QStringLiteral("update est set estdtultentr = :0, estnfultentr = :1, estforparcodultentr = :2, "
                       "estserieultentr = :3, estqtdeultentr = u.qtde, estvlnfultentr = u.vlnf, "
                       "estvldescultentr = u.vldesc, estvlfreteultentr = u.frete, estvlipiultentr = u.ipi, "
                       "estvlstultentr = u.st, estvloutrosultentr = u.outros, estvloutrosdespfornultentr = u.outrosforn, "
                       "estperccredicmsultentr = u.percicms, estvlcredicmsultentr = u.vlicms, "
                       "estperccredicmsefetultentr = u.percefet, estvlcredicmsefetultentr = u.vlefet, "
                       "estperccredpiscofinsultentr = u.percpiscofins, estvlcredpiscofinsultentr = u.vlpiscofins "
                       "from (select distinct on (produto) * from unnest(cast(:4 as integer[]), ")
            + colunas.join(QStringLiteral(", "))
            + QStringLiteral(") with ordinality as u(produto, qtde, vlnf, vldesc, frete, ipi, st, outros, outrosforn, "
                             "percicms, vlicms, percefet, vlefet, percpiscofins, vlpiscofins, ordem) "
                             "order by produto, ordem desc) u where estprocod = u.produto and estempparcod = :")
            + QString::number(parametros.size() - 1),
        parametros);
}

// One price suggestion per item whose product has a price in book 1 and a price row for its packaging. The invoice's
// code is fresh from its sequence, so no earlier suggestion of it exists to remove (a failed save's went with its
// rollback, and the next save takes a new code).
void TFormNF::LancarSugestoesPreco()
{
    LancarSugestoesPrecoNota(QueryNFI, QueryNF[u"nfcod"].AsInteger(), QueryNF[u"nfempparcod"].AsInteger());
}

// The invoice's payable with one title per installment, through the finance services; an operation that generates
// none discards the installments typed. The account's code, or 0.
int TFormNF::GerarParcelasPagar()
{
    if (!QueryCPRPg.Active() || QueryCPRPg.IsEmpty())
        return 0;
    if (QueryCPRPg.IsEditing())
        QueryCPRPg.Post();
    if (!m_operacao.GeraCPR)
        return 0;
    TContaPagarNota c = ContaPagarNota(QueryNF, CodigoOuNulo(EditContaCod), CodigoOuNulo(EditCentroCustoCod));
    for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next())
        c.Parcelas.append({QueryCPRPg[u"cprpgcod"].AsInteger(), QueryCPRPg[u"cprpgdvenc"].AsDateTime().date(),
                           QueryCPRPg[u"cprpgv"].AsDecimal(), QueryCPRPg[u"cprpgtccod"].AsInteger()});
    QueryCPRPg.First();
    std::sort(c.Parcelas.begin(), c.Parcelas.end(),
              [](const TParcelaContaPagarNota& a, const TParcelaContaPagarNota& b) { return a.Numero < b.Numero; });
    return LancarContaPagarNota(TControleTransacao::ObterDatabase(), c);
}

// A customer return worth more than its installments leaves the difference as a credit: on the returned sale
// invoice when the operation validates it, on the return itself otherwise. Run after the return's row is written.
void TFormNF::AtualizarCreditoDevolucao()
{
    if (m_operacao.Tipo != QLatin1String("DC"))
        return;
    double parcelas = 0;
    if (QueryCPRPg.Active() && m_operacao.GeraCPR)
        for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next())
            parcelas += QueryCPRPg[u"cprpgv"].AsFloat();
    const double diferenca = Arredondar(QueryNF[u"nfvl"].AsFloat() - parcelas);
    if (diferenca <= 0)
        return;
    const bool naValidada = OperacaoValidaNotaDevolvida(QueryNF[u"nfopnfcod"].AsInteger());
    CreditarDevolucaoNota(dbkuo(), naValidada ? QueryNF[u"nfdevolnfcod"].AsInteger() : QueryNF[u"nfcod"].AsInteger(),
                          diferenca);
}

void TFormNF::GravarObservacao()
{
    const QString texto = Componentes.Controle<QPlainTextEdit>(QStringLiteral("Mnfobs"))->toPlainText();
    if (texto == m_observacao)
        return;
    GravarObservacaoNota(dbkuo(), QueryNF[u"nfcod"].AsInteger(), texto);
}

// The entry released into stock at once unless the company releases entries on their own screen (a customer
// return always at once); it joins the save's transaction.
void TFormNF::AtualizarEstoqueEntrada()
{
    if (ModeloConfig::UsarAtualizacaoEntrada() && m_operacao.Tipo != QLatin1String("DC"))
        return;
    TServicoAtualizacaoEntrada servico(windowTitle());
    servico.AdicionarNota(QueryNF[u"nfcod"].AsInteger(), QueryNF[u"nfnum"].AsInteger(),
                          m_operacao.Tipo,
                          QueryNF[u"nfopnfcod"].AsInteger(), QueryNF[u"nfparcod"].AsInteger(),
                          QueryNF[u"nfserie"].AsString());
    servico.Atualizar(true, true);
}

} // namespace tavoren
