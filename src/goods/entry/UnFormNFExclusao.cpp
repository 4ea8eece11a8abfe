// The goods entry's deletion: the entry marked "EX" and what its save posted reversed in one transaction - its
// stock given back through the stock functions, the product's last entry rebuilt from the entries that remain (and
// the last entry of the entry against purchase orders put back to the one before, through the stock functions), its
// batches reversed, its payables and titles removed through the finance services (refused while a title is
// settled), its other documents and blind check removed. The entry's row is locked and its status and the free
// stock read again under the locks, so a release or a sale that came in meanwhile is seen.

#include "UnFormNF.h"
#include "UnFormNFAjudantes.h"

#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/policies/UnPoliticaCusto.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QSet>

#include <stdexcept>

namespace tavoren {

using namespace nfentrada;

namespace {

const char* const kCamposUltimaEntrada = "nfinfnum, nfinfserie, nfinfparcod, nfcod, nfdtemi, nfiqtde, nfiuvemult, nfivl, "
                                         "nfivlfrete, nfivlipi, nfivldesc, nfivlicmsst, nfivloutrasdesp, nfivldespnrat, "
                                         "nfialiqicms, nfivlicms, nfivlseguro, nfialiqpis, nfialiqcofins, nfivlpis, "
                                         "nfivlcofins, nfivloutrasdespforn, nfialiqicmsefet, nfivlicmsefet";

} // namespace

void TFormNF::tbExcluirClick()
{
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    if (nota <= 0 || QueryNF.IsEditing())
        return;
    try {
        Confirmar(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"));
        const QString status = StatusNota(nota);
        if (status == QLatin1String("EX"))
            throw std::runtime_error("Esta Nota Fiscal já foi excluída!");
        if (status != QLatin1String("NA")) {
            const int funcao =
                AbrirConsultaValor(QStringLiteral("select funfunccod from fun where funparcod=:0"), Sessao().Usuario).toInt();
            if (funcao != 1 && funcao != 16)
                throw std::runtime_error("Esta Nota Fiscal já foi atualizada!");
            Confirmar(QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"));
        }
        ExcluirNota(nota, status);
    } catch (const std::exception& e) {
        MostrarRecusa(e);
        return;
    }
    MostrarMensagem(QStringLiteral("Nota Excluída."), tmInformacao);
    QueryNF.Open(nota);
    QueryNFE.Open(nota);
    QueryNFAfterScroll();
    DsNFStateChange();
}

void TFormNF::ExcluirNota(int Nota, const QString& StatusLido)
{
    if (QueryNF[u"nftipoemissao"].AsString().trimmed() != QLatin1String("T"))
        throw std::runtime_error("Não é possível excluir uma nota impressa em próprio formulário nessa rotina.");
    CarregarOperacaoFiscal(QueryNF[u"nfopnfcod"].AsInteger(), m_operacao);
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    TControleTransacao::Executar(this, [&] {
        // The entry's row first, then its products' stock rows in product order: a release or a sale meanwhile
        // waits, or is seen.
        const QString status = TravarStatusNota(dbkuo(), Nota);
        if (status == QLatin1String("EX"))
            throw std::runtime_error("Esta Nota Fiscal já foi excluída!");
        if (status != StatusLido)
            throw std::runtime_error("A situação desta nota fiscal mudou enquanto era excluída (outra estação a "
                                     "atualizou). Consulte-a novamente.");
        const QList<int> produtos = ProdutosNota();
        TravarEstoqueProdutos(TControleTransacao::ObterDatabase(), empresa, produtos);
        // A pending entry's goods are blocked, not free: they leave with the blocked stock.
        if (status != QLatin1String("NA")) {
            ValidarEstoqueExclusao();
            ValidarConhecimentoFrete();
        }
        if (MovimentaEstoque()) {
            EstornarEstoqueItens(status, produtos);
            EstornarLotesNota();
        }
        ExcluirContasPagarNota(TControleTransacao::ObterDatabase(), empresa, Nota);
        ExecutarComando(QStringLiteral("delete from nfod where nfodnfcod = :0 "), Nota);
        ExecutarComando(QStringLiteral("delete from entrcega where entrceganfcod = :0 "), Nota);
        MarcarNotaExcluida(dbkuo(), Nota, empresa);
        // The blocked stock of its products from the entries that still hold it: what a released entry of an
        // operation that keeps its goods blocked held goes with it (the lines above give back a pending entry's).
        CorrigirEstoqueBloqueado(TControleTransacao::ObterDatabase(), empresa, produtos);
    });
}

// Read under the stock locks: what the entry released must still be free (a sale or a production order may hold it).
void TFormNF::ValidarEstoqueExclusao()
{
    if (!MovimentaEstoqueVenda(m_operacao.Status))
        return;
    QList<TItemEstoqueLivre> itens;
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
        const double mult = QueryNFI[u"nfiuvemult"].AsFloat() > 0 ? QueryNFI[u"nfiuvemult"].AsFloat() : 1;
        itens.append({QueryNFI[u"nfiprocod"].AsInteger(), QueryNFI[u"prodes"].AsString(),
                      QueryNFI[u"nfiqtde"].AsFloat() * mult});
    }
    QueryNFI.First();
    ConferirEstoqueLivreExclusao(TControleTransacao::ObterDatabase(), QueryNF[u"nfempparcod"].AsInteger(), itens,
                                 m_operacao.EstoquePendente == QLatin1String("S"));
}

void TFormNF::ValidarConhecimentoFrete()
{
    const int conhecimento = QueryNF[u"nfconhecfretecod"].AsInteger();
    if (conhecimento <= 0)
        return;
    const QString texto =
        AbrirConsultaValor(QStringLiteral("select cast(cfrete_conhecimento||' - '||pardes  as varchar(254)) from cfrete "
                                          "     join par on cfrete_fornecedor_cod = parcod where cfrete_id = :0       and "
                                          "cfrete_empparcod = :1 "),
                           QVariantList{conhecimento, Sessao().Empresa})
            .toString();
    throw std::runtime_error(
        (QStringLiteral("Essa nota já está presente em um Conhecimento de frete. \r\nConhecimento: ") + texto).toStdString());
}

// Every item's stock given back in one call, in item order; then the last entry of each of the entry's products
// rebuilt once (neither reads what the other writes).
void TFormNF::EstornarEstoqueItens(const QString& Status, const QList<int>& Produtos)
{
    QList<TEntradaEstoqueNota> movimentos;
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
        TEntradaEstoqueNota e = MovimentoEstoqueItem(QStringLiteral("S"),
                                                     QStringLiteral("CANCELAMENTO DE ENTRADA DE MERCADORIA"),
                                                     QStringLiteral("CANCELAMENTO"));
        e.HistoricoPendente = QStringLiteral("EXCLUSÃO DE ENTRADA DE MERCADORIA");
        e.DirecaoBloqueio = QStringLiteral("S");
        // A pending entry still holds its goods blocked.
        if (Status == QLatin1String("NA") && BloqueiaEntradaAteLiberacao(m_operacao.Status, m_operacao.Tipo))
            e.QuantidadeBloqueada = e.Quantidade;
        movimentos << e;
    }
    QueryNFI.First();
    EntrarEstoqueNotas(TControleTransacao::ObterDatabase(), movimentos);
    const int empresa = QueryNF[u"nfempparcod"].AsInteger();
    for (int produto : QSet<int>(Produtos.cbegin(), Produtos.cend()))
        RecomporUltimaEntrada(produto, empresa);
    // The last entry an entry against a purchase order keeps goes back to the entry before this one as well (the
    // entry cost stays: this screen's entries carry none).
    if (m_operacao.CV)
        EstornarUltimaEntradaEstoque(TControleTransacao::ObterDatabase(), empresa, Produtos,
                                     QueryNF[u"nfcod"].AsInteger(), false);
}

// The product's last entry after this one is gone: the next of its three latest entries when this one was the
// latest; nothing when another is later; reset when none remains.
void TFormNF::RecomporUltimaEntrada(int Produto, int Empresa)
{
    if (!m_operacao.CV)
        return;
    TQuery ultimas;
    ultimas.SetSQL(QStringLiteral("select ") + QString::fromLatin1(kCamposUltimaEntrada) +
                   QStringLiteral(" from nf join nfi on nfcod = nfinfcod join opnf on nfopnfcod = opnfcod where "
                                  "opnfnat = 'E' and opnftopnfcod <> 'AJ' and opnftopnfcod = 'CO' and opnfsta in "
                                  "('GC','G') and nfsta <> 'EX' and opnfcv = 'S' and nfiprocod = :0 and nfempparcod = :1 "
                                  "order by nfdtemi desc, nfcod desc limit 3"));
    ultimas.Open(QVariantList{Produto, Empresa});
    const int nota = QueryNF[u"nfcod"].AsInteger();
    if (!ultimas.IsEmpty() && ultimas[u"nfcod"].AsInteger() != nota)
        return;
    if (!ultimas.IsEmpty())
        ultimas.Next();
    if (ultimas.IsEmpty() || ultimas.Eof()) {
        ExecutarComando(QStringLiteral("update est set estcustoreal = 0, estvlnfultentr = 0, "
                                       "estvloutrosdespfornultentr = 0, estvlfreteultentr = 0, estvldescultentr = 0, "
                                       "estvlipiultentr = 0, estvlstultentr = 0, estvloutrosultentr = 0, estcustocompra = 0, "
                                       "estperccredicmsultentr = 0, estvlcredicmsultentr = 0, "
                                       "estperccredpiscofinsultentr = 0, estvlcredpiscofinsultentr = 0, "
                                       "estdtultentr = null, estnfultentr = null, estforparcodultentr = 0, "
                                       "estqtdeultentr = 0 where estprocod = :0 and estempparcod = :1"),
                        QVariantList{Produto, Empresa});
        return;
    }
    TDataSet& r = ultimas;
    const double qtde = r[u"nfiqtde"].AsFloat();
    const auto porQtde = [&](double v) { return qtde != 0 ? v / qtde : 0.0; };
    TFPECusto fpe(Produto, r[u"nfinfparcod"].AsInteger());
    LerValoresItemEntrada(fpe, r);
    ExecutarComando(
        QStringLiteral("update est set estvlnfultentr = :0, estvldescultentr = :1, estvlfreteultentr = :2, "
                       "estvlipiultentr = :3, estvlstultentr = :4, estvloutrosultentr = :5, "
                       "estvloutrosdespfornultentr = :6, estperccredicmsultentr = :7, estvlcredicmsultentr = :8, "
                       "estperccredicmsefetultentr = :9, estvlcredicmsefetultentr = :10, "
                       "estperccredpiscofinsultentr = :11, estvlcredpiscofinsultentr = :12, estdtultentr = :13, "
                       "estnfultentr = :14, estforparcodultentr = :15, estserieultentr = :16, estqtdeultentr = :17 "
                       "where estprocod = :18 and estempparcod = :19"),
        QVariantList{porQtde(r[u"nfivl"].AsFloat()), porQtde(r[u"nfivldesc"].AsFloat()), fpe.CalcularFreteUnitario(),
                     fpe.CalcularIPIUnitario(), fpe.CalcularSTUnitario(), fpe.CalcularOutrasDespesasUnitario(),
                     fpe.CalcularOutrasDespesasFornecedorUnitario(), r[u"nfialiqicms"].AsFloat(),
                     porQtde(r[u"nfivlicms"].AsFloat()), r[u"nfialiqicmsefet"].AsFloat(),
                     porQtde(r[u"nfivlicmsefet"].AsFloat()), r[u"nfialiqpis"].AsFloat() + r[u"nfialiqcofins"].AsFloat(),
                     porQtde(r[u"nfivlpis"].AsFloat() + r[u"nfivlcofins"].AsFloat()), r[u"nfdtemi"].AsDateTime().date(),
                     r[u"nfinfnum"].AsInteger(), r[u"nfinfparcod"].AsInteger(), r[u"nfinfserie"].AsString(),
                     qtde * (r[u"nfiuvemult"].AsFloat() > 0 ? r[u"nfiuvemult"].AsFloat() : 1), Produto, Empresa});
}

void TFormNF::EstornarLotesNota()
{
    TQuery lotes;
    lotes.SetSQL(QStringLiteral("select nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, "
                                "nfilotelotecod, nfiloteqtde, nfiloteqtdedevolpend from nfilote where nfilotenfcod = :0 "
                                "order by nfiloteprocod, nfilotelotecod"));
    lotes.Open(QueryNF[u"nfcod"].AsInteger());
    const QString rotina = windowTitle();
    for (lotes.First(); !lotes.Eof(); lotes.Next()) {
        const QVariantList lote{QueryNF[u"nfempparcod"].AsInteger(), lotes[u"nfiloteprocod"].AsInteger(),
                                lotes[u"nfiloteuvecod"].AsInteger(), lotes[u"nfiloteuvedes"].AsString(),
                                lotes[u"nfiloteuveun"].AsString(), lotes[u"nfiloteuvemult"].AsFloat(),
                                lotes[u"nfilotelotecod"].AsInteger(), QStringLiteral("S"), m_operacao.Status};
        const QVariantList resto{rotina, QStringLiteral("BAIXANDO LOTE - EXCLUSÃO DE NOTA DE ENTRADA"),
                                 QueryNF[u"nfnum"].AsInteger(), Sessao().Usuario};
        ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 "
                                       "as numeric),:6, cast(:7 as text), cast(:8 as text), cast(:9 as numeric),cast(:10 "
                                       "as text), cast(:11 as text), :12, :13) "),
                        QVariantList(lote) << lotes[u"nfiloteqtde"].AsFloat() << resto);
        if (lotes[u"nfiloteqtdedevolpend"].AsFloat() > 0)
            ExecutarComando(QStringLiteral("select f_insert_estlotependmv(:0, :1, :2, cast(:3 as text), cast(:4 as text), "
                                           "cast(:5 as numeric),:6, cast(:7 as text), cast(:8 as text), cast(:9 as "
                                           "numeric),cast(:10 as text), cast(:11 as text), :12, :13) "),
                            QVariantList(lote) << lotes[u"nfiloteqtdedevolpend"].AsFloat() << resto);
    }
}

} // namespace tavoren
