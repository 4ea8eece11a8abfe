/*
 * Registers a factory for each report screen under its class name, so the opener can build a
 * screen from a string without knowing its type. One function does all of it in a single pass,
 * with no conditions and no state of its own; what it registers is kept by the functions it calls.
 * Besides the factories it sets the opener for user reports, runs one further installer and gives
 * a caption to a result column. No screen is built here: the constructors run only when a factory
 * is called.
 */
#include "TelasFiltrosRelatorio.h"

#include "UnFormCriacaoFiltrosJasper.h"
#include "UnFormFiltroJasperArquivo.h"
#include "UnFormImpr.h"
#include "UnFormNavegador.h"
#include "UnFormRelCPagAberto.h"
#include "UnFormRelCPagCentroCusto.h"
#include "UnFormRelCPagGrupoConta.h"
#include "UnFormRelCPagQuitado.h"
#include "UnFormRelCPagResumo.h"
#include "UnFormRelCRecebAberto.h"
#include "UnFormRelCRecebQuitado.h"
#include "UnFormRelCRecebResumo.h"
#include "UnFormRelDebCred.h"
#include "UnFormRelDemonstrativoConta.h"
#include "reports/sales/UnFormRelRelacaoVenda.h"
#include "reports/sales/UnFormRelVenAcum.h"
#include "reports/sales/UnFormRelCompAcum.h"
#include "reports/sales/UnFormRelComissaoViag.h"
#include "reports/sales/UnRelComissaoLiquidez.h"
#include "reports/sales/UnFormRelSugestaoCompra.h"
#include "reports/sales/UnFormRelCliSemVen.h"
#include "reports/sales/UnFormRelClienteSemVenda.h"
#include "reports/sales/UnFormRelComissao.h"
#include "reports/stock/UnFormRelPosicaoEstoque.h"
#include "reports/stock/UnFormRelValorEstoque.h"
#include "reports/stock/UnFormRelControleArmaz.h"
#include "reports/stock/UnFormRelGiroEstoque.h"
#include "reports/stock/UnFormRelSaldoProdArmaz.h"
#include "reports/stock/UnFormRelEntrSaiProduto.h"
#include "reports/stock/UnFormRelMovProduto.h"
#include "reports/logistics/UnFormRelMapaSepConsolidado.h"
#include "reports/logistics/UnFormRelOrdProdCBConsolidado.h"
#include "reports/logistics/UnFormRelPosicaoCarreg.h"
#include "reports/logistics/UnFormRelCTeSaida.h"
#include "reports/logistics/UnFormRelNFServ.h"
#include "reports/logistics/UnFormRelControleAcesso.h"
#include "reports/sales/UnFormRelListaCliente.h"
#include "reports/sales/UnFormRelMapaVenda.h"
#include "reports/sales/UnFormRelMapaVendaFilial.h"
#include "reports/sales/UnFormRelRCA.h"
#include "reports/sales/UnFormRelListaVendaEndereco.h"
#include "reports/sales/UnFormRelListaClienteComodato.h"
#include "reports/sales/UnFormRelDesc.h"
#include "reports/sales/UnFormRelFrete.h"
#include "reports/sales/UnFormRelListaForn.h"
#include "reports/finance/UnFormRelDemFluxoCaixa.h"
#include "reports/finance/UnFormRelApuracaoICMSAnalitico.h"
#include "reports/finance/UnFormRelApuracaoIPI.h"
#include "reports/finance/UnFormRelCRecebAbertoCob.h"
#include "reports/finance/UnFormRelHistTitulos.h"
#include "reports/finance/UnFormRelFatXFinanceiro.h"
#include "reports/production/UnFormRelRelacaoPerdas.h"
#include "reports/production/UnFormRelConsumoMateriaPrima.h"
#include "reports/production/UnFormRelEntradaProducao.h"
#include "reports/production/UnFormRelProConvert.h"
#include "reports/products/UnFormRelCorteProduto.h"
#include "reports/products/UnFormRelEvolPrVenda.h"
#include "reports/products/UnFormRelProdutoSemVenda.h"
#include "reports/products/UnFormRelCadastroProduto.h"
#include "reports/products/UnFormRelEntrFut.h"
#include "reports/finance/UnFormRelFin.h"
#include "reports/sales/UnRelTotalVenCpf.h"
#include "reports/managerial/UnGerencial.h"
#include "reports/managerial/UnBalanco_Gerencial.h"
#include "reports/sales/UnRelCliCompPro.h"
#include "reports/sales/UnRelCliQtdeAnimais.h"
#include "reports/sales/UnRelMetaFat.h"
#include "reports/sales/UnRelPrecMedio.h"
#include "reports/sales/UnRelRefCli.h"
#include "reports/sales/UnRelVenCpf.h"
#include "reports/stock/UnListPro.h"
#include "reports/stock/UnRelEst.h"
#include "reports/stock/UnRelEstPreco.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"

#include <memory>

namespace tavoren {

// A new screen needs two edits in this source, its header in the include list and one registration
// below. The keys are all different and no registration uses the result of another, so the
// grouping serves the reader only.
void InstalarTelasFiltrosRelatorio()
{
    // The key is plain text that the compiler can't compare with the class beside it: a misspelled
    // key still builds, but the screen is then registered under a name nobody asks for. Copying a
    // line means changing the name in both places.
    RegistrarClasseTela(QStringLiteral("TFormRelCPagAberto"), [] { return new TFormRelCPagAberto; });
    // The lambda captures nothing and makes a new object on each call, so opening a screen twice
    // gives two independent instances. No parent is passed to the constructor, so the object's
    // lifetime is in the hands of whoever calls the factory.
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebAberto"), [] { return new TFormRelCRecebAberto; });
    // Creating the object needs the complete class, which is why every screen's header is included
    // above; a forward declaration would not compile here.
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebQuitado"), [] { return new TFormRelCRecebQuitado; });
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebResumo"), [] { return new TFormRelCRecebResumo; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagQuitado"), [] { return new TFormRelCPagQuitado; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagCentroCusto"), [] { return new TFormRelCPagCentroCusto; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagGrupoConta"), [] { return new TFormRelCPagGrupoConta; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagResumo"), [] { return new TFormRelCPagResumo; });
    RegistrarClasseTela(QStringLiteral("TFormRelDemonstrativoConta"), [] { return new TFormRelDemonstrativoConta; });
    RegistrarClasseTela(QStringLiteral("TFormRelDebCred"), [] { return new TFormRelDebCred; });
    RegistrarClasseTela(QStringLiteral("TFormNavegador"), [] { return new TFormNavegador; });
    RegistrarClasseTela(QStringLiteral("TFormCriacaoFiltrosJasper"), [] { return new TFormCriacaoFiltrosJasper; });
    // This class is reached in two ways. Through this key it is only constructed, and no report is
    // loaded by the factory; through the user report opener set next, the same class also receives
    // a report's code and description.
    RegistrarClasseTela(QStringLiteral("TFormFiltroJasperArquivo"), [] { return new TFormFiltroJasperArquivo; });
    // A user report's key ("rel<code>") opens its filter screen from the report's row.
    DefinirAberturaRelatorioUsuario([](int Codigo, const QString& Descricao) -> QWidget* {
        // Held by a unique_ptr while the report is loaded, so if AbrirRelatorio throws, the
        // half-prepared screen is destroyed instead of leaking.
        auto f = std::make_unique<TFormFiltroJasperArquivo>();
        // The report must be loaded before the screen is handed over, since the caller sees just a
        // QWidget and has no typed way to name the report afterwards.
        f->AbrirRelatorio(Codigo, Descricao);
        // Ownership leaves the unique_ptr here and passes to the caller with the raw pointer.
        // Returning get() instead would hand out a screen that is deleted as the lambda ends.
        return f.release();
    });
    // This part has an installer of its own, so what it sets up is not in the list below and is
    // changed there, not here.
    InstalarTelaListagemImpressao();
    // Sales, commission, purchase, stock, logistics and access reports.
    RegistrarClasseTela(QStringLiteral("TFormRelRelacaoVenda"), [] { return new TFormRelRelacaoVenda; });
    RegistrarClasseTela(QStringLiteral("TFormRelVenAcum"), [] { return new TFormRelVenAcum; });
    // This key and TFormRelVenAcum above differ by a few letters but belong to separate classes
    // with separate headers.
    RegistrarClasseTela(QStringLiteral("TFormRelCompAcum"), [] { return new TFormRelCompAcum; });
    RegistrarClasseTela(QStringLiteral("TFormRelComissaoViag"), [] { return new TFormRelComissaoViag; });
    // The one key in this function without Form or Frm in it. It follows the class name exactly,
    // so it must not be brought into line with its neighbours unless the class is renamed as well.
    RegistrarClasseTela(QStringLiteral("TRelComissaoLiquidez"), [] { return new TRelComissaoLiquidez; });
    RegistrarClasseTela(QStringLiteral("TFormRelSugestaoCompra"), [] { return new TFormRelSugestaoCompra; });
    RegistrarClasseTela(QStringLiteral("TFormRelCliSemVen"), [] { return new TFormRelCliSemVen; });
    // Not a duplicate of TFormRelCliSemVen just above: the two are different classes from
    // different headers, and each needs its own key.
    RegistrarClasseTela(QStringLiteral("TFormRelClienteSemVenda"), [] { return new TFormRelClienteSemVenda; });
    RegistrarClasseTela(QStringLiteral("TFormRelComissao"), [] { return new TFormRelComissao; });
    RegistrarClasseTela(QStringLiteral("TFormRelPosicaoEstoque"), [] { return new TFormRelPosicaoEstoque; });
    RegistrarClasseTela(QStringLiteral("TFormRelValorEstoque"), [] { return new TFormRelValorEstoque; });
    RegistrarClasseTela(QStringLiteral("TFormRelControleArmaz"), [] { return new TFormRelControleArmaz; });
    RegistrarClasseTela(QStringLiteral("TFormRelGiroEstoque"), [] { return new TFormRelGiroEstoque; });
    RegistrarClasseTela(QStringLiteral("TFormRelSaldoProdArmaz"), [] { return new TFormRelSaldoProdArmaz; });
    RegistrarClasseTela(QStringLiteral("TFormRelEntrSaiProduto"), [] { return new TFormRelEntrSaiProduto; });
    RegistrarClasseTela(QStringLiteral("TFormRelMovProduto"), [] { return new TFormRelMovProduto; });
    RegistrarClasseTela(QStringLiteral("TFormRelMapaSepConsolidado"), [] { return new TFormRelMapaSepConsolidado; });
    RegistrarClasseTela(QStringLiteral("TFormRelOrdProdCBConsolidado"), [] { return new TFormRelOrdProdCBConsolidado; });
    RegistrarClasseTela(QStringLiteral("TFormRelPosicaoCarreg"), [] { return new TFormRelPosicaoCarreg; });
    RegistrarClasseTela(QStringLiteral("TFormRelCTeSaida"), [] { return new TFormRelCTeSaida; });
    RegistrarClasseTela(QStringLiteral("TFormRelNFServ"), [] { return new TFormRelNFServ; });
    RegistrarClasseTela(QStringLiteral("TFormRelControleAcesso"), [] { return new TFormRelControleAcesso; });
    // Client, sales map, supplier, finance, fiscal, production and product reports.
    RegistrarClasseTela(QStringLiteral("TFormRelListaCliente"), [] { return new TFormRelListaCliente; });
    RegistrarClasseTela(QStringLiteral("TFormRelMapaVenda"), [] { return new TFormRelMapaVenda; });
    // The key begins with the whole of TFormRelMapaVenda, so a text replacement of the shorter
    // name would change this line too.
    RegistrarClasseTela(QStringLiteral("TFormRelMapaVendaFilial"), [] { return new TFormRelMapaVendaFilial; });
    RegistrarClasseTela(QStringLiteral("TFormRelRCA"), [] { return new TFormRelRCA; });
    RegistrarClasseTela(QStringLiteral("TFormRelListaVendaEndereco"), [] { return new TFormRelListaVendaEndereco; });
    RegistrarClasseTela(QStringLiteral("TFormRelListaClienteComodato"), [] { return new TFormRelListaClienteComodato; });
    RegistrarClasseTela(QStringLiteral("TFormRelDesc"), [] { return new TFormRelDesc; });
    RegistrarClasseTela(QStringLiteral("TFormRelFrete"), [] { return new TFormRelFrete; });
    RegistrarClasseTela(QStringLiteral("TFormRelListaForn"), [] { return new TFormRelListaForn; });
    RegistrarClasseTela(QStringLiteral("TFormRelDemFluxoCaixa"), [] { return new TFormRelDemFluxoCaixa; });
    RegistrarClasseTela(QStringLiteral("TFormRelApuracaoICMSAnalitico"), [] { return new TFormRelApuracaoICMSAnalitico; });
    RegistrarClasseTela(QStringLiteral("TFormRelApuracaoIPI"), [] { return new TFormRelApuracaoIPI; });
    // The same holds for TFormRelCRecebAberto from the first group: this longer name is another
    // class, declared under reports/finance, and both registrations are needed.
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebAbertoCob"), [] { return new TFormRelCRecebAbertoCob; });
    RegistrarClasseTela(QStringLiteral("TFormRelHistTitulos"), [] { return new TFormRelHistTitulos; });
    RegistrarClasseTela(QStringLiteral("TFormRelFatXFinanceiro"), [] { return new TFormRelFatXFinanceiro; });
    RegistrarClasseTela(QStringLiteral("TFormRelRelacaoPerdas"), [] { return new TFormRelRelacaoPerdas; });
    RegistrarClasseTela(QStringLiteral("TFormRelConsumoMateriaPrima"), [] { return new TFormRelConsumoMateriaPrima; });
    RegistrarClasseTela(QStringLiteral("TFormRelEntradaProducao"), [] { return new TFormRelEntradaProducao; });
    RegistrarClasseTela(QStringLiteral("TFormRelProConvert"), [] { return new TFormRelProConvert; });
    RegistrarClasseTela(QStringLiteral("TFormRelCorteProduto"), [] { return new TFormRelCorteProduto; });
    RegistrarClasseTela(QStringLiteral("TFormRelEvolPrVenda"), [] { return new TFormRelEvolPrVenda; });
    RegistrarClasseTela(QStringLiteral("TFormRelProdutoSemVenda"), [] { return new TFormRelProdutoSemVenda; });
    RegistrarClasseTela(QStringLiteral("TFormRelCadastroProduto"), [] { return new TFormRelCadastroProduto; });
    RegistrarClasseTela(QStringLiteral("TFormRelEntrFut"), [] { return new TFormRelEntrFut; });
    // The financial report in its two modes and the total of sales to individuals.
    RegistrarClasseTela(QStringLiteral("TFormRelFin"), [] { return new TFormRelFin; });
    // The key takes the spelling of the class, with CPF in capitals, although the included header
    // is written with Cpf. Text keys that differ in case are different strings.
    RegistrarClasseTela(QStringLiteral("TFormRelTotalVenCPF"), [] { return new TFormRelTotalVenCPF; });
    RegistrarClasseTela(QStringLiteral("TFormGerencial"), [] { return new TFormGerencial; });
    // The underscore is part of the class name and so part of the key.
    RegistrarClasseTela(QStringLiteral("TFormBalanco_Gerencial"), [] { return new TFormBalanco_Gerencial; });
    // The older report screens of sales and stock.
    RegistrarClasseTela(QStringLiteral("TFrmRelCliCompPro"), [] { return new TFrmRelCliCompPro; });
    // The keys of this group start with TFrm, not TForm, apart from the last one. Anything that
    // refers to these screens by name has to keep the shorter prefix.
    RegistrarClasseTela(QStringLiteral("TFrmRelCliQtdeAnimais"), [] { return new TFrmRelCliQtdeAnimais; });
    RegistrarClasseTela(QStringLiteral("TFrmRelEst"), [] { return new TFrmRelEst; });
    RegistrarClasseTela(QStringLiteral("TFrmRelEstPreco"), [] { return new TFrmRelEstPreco; });
    RegistrarClasseTela(QStringLiteral("TFrmRelPrecMedio"), [] { return new TFrmRelPrecMedio; });
    // No include above is named after this class; its declaration arrives through one of the other
    // headers. Take care when removing an include that seems to have no user, as this line may be
    // what needs it.
    RegistrarClasseTela(QStringLiteral("TFrmRelNFI"), [] { return new TFrmRelNFI; });
    RegistrarClasseTela(QStringLiteral("TFrmRelMetaFat"), [] { return new TFrmRelMetaFat; });
    RegistrarClasseTela(QStringLiteral("TFrmRelRefCli"), [] { return new TFrmRelRefCli; });
    // Here too the class and key have CPF in capitals while the header's name has Cpf.
    RegistrarClasseTela(QStringLiteral("TFrmRelVenCPF"), [] { return new TFrmRelVenCPF; });
    // Back to the TForm prefix, and without Rel, unlike the rest of the group.
    RegistrarClasseTela(QStringLiteral("TFormListPro"), [] { return new TFormListPro; });
    // Pairs a column's name with the caption to show for it; a further column would be another
    // pair in the same list. It does not depend on any registration above.
    DefinirTitulosColunas({{"relatoriocod", "Código"}});
}

} // namespace tavoren
