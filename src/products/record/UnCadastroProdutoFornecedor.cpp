/*
 * Writes a new product straight to the database in four steps that share one code drawn at the
 * start: the product in pro, its packaging in uve, its stock row in est and the supplier's link in
 * fpe. No step is undone here when a later one fails, so the caller's transaction has to cover the
 * whole call. The statements do not pass through TDMProduto, so whatever its handlers would fill
 * in has to be given in the SQL.
 */
#include "UnCadastroProdutoFornecedor.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

namespace tavoren {

int CadastrarProdutoFornecedor(const TProdutoFornecedorNovo& p, int Fornecedor, int Empresa)
{
    const int produto = int(ObterProximoValorSequencia(QStringLiteral("seq_pro")));
    const int usuario = Sessao().Usuario;
    // Brand and department 1 as the register's defaults; the optional groups (and the stock row's application) only
    // where their row 1 exists.
    const QString pro = QStringLiteral(
            "insert into pro (procod, prodes, prodesreduzida, proref, proespecificacao, promarcascod, prodeppcod, "
            "prosecpcod, procatcod, proscatcod, profamcod, proembmaster, propesoliq, propesobruto, proncm, proncmex, "
            "procest, proobs, protipo, prouvenf, proarqfoto, probalanca, proqtdiavenc, procadusuparcod, procadhorario, "
            "proaltusuparcod, proalthorario, proemb, proun, proaliqipi, prodescimport) values "
            "(:0, :1, cast(:1 as character(30)), :2, :3, 1, 1, (select secpcod from secp where secpcod = 1), "
            "(select catcod from cat where catcod = 1), (select scatcod from scat where scatcod = 1), "
            "(select famcod from fam where famcod = 1), 1, 0, 0, :4, '', :5, '', 'PR', 'V', '', 'N', 0, :6, now(), :6, "
            "now(), '', '', :7, '')");
    // The values stand in the order of the marker numbers, 0 to 7, and ValoresPorNumeroMarcador
    // repeats them where a marker comes twice, as :1 and :6 do. The cast cuts the reduced
    // description at 30 characters, so a longer item description does not overflow the column.
    ExecutarComando(pro, ValoresPorNumeroMarcador(pro, {produto, p.Descricao, p.Referencia, p.Especificacao, p.NCM,
                                                        p.CEST, usuario, p.AliquotaIPI}));
    // The invoice's unit goes whole into uvedes and cut to two characters into uveun: "CAIXA"
    // gives the description CAIXA and the unit CA.
    const QString uve = QStringLiteral(
            "insert into uve (uvetipo, uveprocod, uvecodbar, uvedes, uveun, uvemult, uvedivunit, uvepesoliq, "
            "uvepesobruto, uvevolume, uvepercdifpreco, uvedispven, uvedispfv, uvedispentr, uvedispetiq, uvelitro, "
            "uvepermitirvendafracionada, uvelargura, uvealtura, uveprofundidade, uvedispb2b) values "
            "('P', :0, :1, :2, cast(:2 as character(2)), 1, 1, 1, 1, 1, 0, 'S', 'S', 'S', 'S', 0, 'N', 0, 0, 0, 'S')");
    ExecutarComando(uve, ValoresPorNumeroMarcador(uve, {produto, p.CodigoBarras, p.Unidade}));
    ExecutarComando(QStringLiteral("select f_est_travar(:0, :1)"), QVariantList{Empresa, produto});
    // An update changes nothing when the row is missing, so f_est_travar has to come first.
    ExecutarComando(QStringLiteral("update est set estappcod = (select appcod from app where appcod = 1), estdispven = 'S', estdispfv = 'S', estforalinha = 'N', "
                                   "estcstpiscofinscod = :0, estcstipicod = :1, estmvbloqest = 'N' "
                                   "where estempparcod = :2 and estprocod = :3"),
                    QVariantList{p.CSTPisCofins, p.CSTIPI, Empresa, produto});
    // The product has just been made and has no other supplier, so this one takes type P.
    ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, "
                                   "fpecodproforn, fpeqtmaster, fpeprodes) values (:0, :1, :2, 'P', 1, :3, 1, :4)"),
                    QVariantList{Empresa, produto, Fornecedor, p.Referencia, p.Descricao});
    return produto;
}

} // namespace tavoren
