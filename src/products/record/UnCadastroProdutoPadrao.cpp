/*
 * Fills a product through the register's data module, so that its event handlers check and
 * complete it as they do for a typed one. Novo comes first, then the fields of the four record
 * sets, then Gravar, which the returned code depends on.
 */
#include "UnCadastroProdutoPadrao.h"

#include "UnDMProduto.h"
#include "UnServicoProduto.h"

#include <QtGlobal>

namespace tavoren {

namespace {

// Null, zero, negative and non-numeric values become null; a positive one passes unchanged.
QVariant nuloSeZero(const QVariant& v) { return v.toInt() > 0 ? v : QVariant(); }

} // namespace

int CadastrarProdutoPadrao(const TProdutoPadrao& p)
{
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    // A product of another register lives in the company whose defaults made it.
    servico.ReplicarEmpresas = false;
    // The lines below set fields of QEst, QUVE and QFPE without inserting a row, so they depend on
    // Novo having run.
    servico.Novo();
    // QProBeforePost checks the required fields of QEst and would refuse the empty code. The
    // change touches this local module alone.
    if (p.SemCodigosFiscais)
        dm.QEst["estcstpiscofinscod"].SetRequired(false);

    TQuery& pro = dm.QPro;
    pro["prodes"].SetAsString(p.Descricao);
    pro["proemb"].SetAsString(p.Embalagem);
    pro["proun"].SetAsString(p.Unidade);
    pro["proembmaster"].SetAsFloat(p.EmbalagemMaster);
    pro["proncm"].SetAsString(p.NCM);
    pro["promarcascod"].SetValue(nuloSeZero(p.Marca));
    pro["prodeppcod"].SetValue(nuloSeZero(p.Departamento));
    pro["prosecpcod"].SetValue(nuloSeZero(p.Secao));
    pro["procatcod"].SetValue(nuloSeZero(p.Categoria));
    pro["proscatcod"].SetValue(nuloSeZero(p.SubCategoria));
    pro["propesoliq"].SetAsFloat(0);
    pro["propesobruto"].SetAsFloat(0);
    pro["proobs"].SetAsString(QString());

    TQuery& est = dm.QEst;
    est["estappcod"].SetValue(nuloSeZero(p.Aplicacao));
    est["estcecod"].SetValue(nuloSeZero(p.CategoriaComissao));
    est["estdispven"].SetAsString(p.DisponivelVenda);
    est["estdispfv"].SetAsString(p.DisponivelForcaVendas);

    TQuery& uve = dm.QUVE;
    uve["uvetipo"].SetAsString(QStringLiteral("P"));
    uve["uvedes"].SetAsString(p.EmbalagemDescricao);
    uve["uveun"].SetAsString(p.EmbalagemUnidade);
    // Both factors are rounded to whole numbers: 11.6 is written as 12.
    uve["uvemult"].SetAsFloat(double(qRound64(p.EmbalagemMultiplo)));
    uve["uvedivunit"].SetAsFloat(double(qRound64(p.EmbalagemDivisor)));
    uve["uvevolume"].SetAsFloat(1);
    uve["uvepercdifpreco"].SetAsFloat(0);

    TQuery& fpe = dm.QFPE;
    // Without a supplier the field stays null, which QFPEBeforePost refuses.
    fpe["fpeforparcod"].SetValue(p.Fornecedor > 0 ? QVariant(p.Fornecedor) : QVariant());
    fpe["fpetipo"].SetAsString(QStringLiteral("P"));
    fpe["fpemult"].SetAsFloat(1);
    fpe["fpeqtmaster"].SetAsFloat(1);
    const bool codigoProprio = p.CodigoFornecedor.trimmed().isEmpty();
    // The product's own code is known once the record is posted; until then the row carries a stand-in.
    fpe["fpecodproforn"].SetAsString(codigoProprio ? QStringLiteral("0") : p.CodigoFornecedor);
    // A code of blanks counts as empty. The function refers to dm, which outlives servico because
    // it is declared before it.
    if (codigoProprio)
        servico.AntesDaTransacao = [&dm, &fpe] {
            fpe.First();
            fpe.Edit();
            fpe["fpecodproforn"].SetAsString(QString::number(dm.CodigoProduto()));
            fpe.Post();
        };

    servico.Gravar();
    return dm.CodigoProduto();
}

} // namespace tavoren
