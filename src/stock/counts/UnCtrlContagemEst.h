#pragma once
// "Controle da Contagem de Estoque" (TFrmCtrlContagemEst, routine "frmctrlcontagemest"): a company's stock count
// opened (full, or rotating over the filtered products), its product and lot rows typed (count 1 and the
// accounting count, each row written as it is posted) and finalised: closed without effect ("FN") or applied ("FA")
// through TServicoContagemEstoque's FinalizarContagemEstoque, which applies every row of the count whatever the
// filters loaded. Layout: UnCtrlContagemEstTela.cpp. See docs/stock.md.

#include "UnServicoContagemEstoque.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFrmCtrlContagemEst();

// A code filter of the count screens (tagged "filtros", its lookup's button and description tagged alike).
TItem FiltroContagem(const char* nome, const char* legenda, const TLookupTela& lookup, const char* botao,
                     const char* descricao);
// The code filters the screens show, read from their edits by their shared names (EditFornCod, EditAppCod,
// EditDepCod, EditSecCod, EditCatCod, EditSCatCod, EditMarcaCod, EditFamCod; a missing one reads 0).
TFiltroContagem LerFiltroContagem(const TConstrutorTela& Componentes);

class TFrmCtrlContagemEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCtrlContagemEst(QWidget* parent = nullptr);

    TQuery QCtrl, QItemInv, QLoteInv;
    TDataSource DsCtrl, DsItemInv, DsLoteInv;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridItens = nullptr, *DBGridLotes = nullptr;
    QAbstractButton *tbAbrir = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbImpListaProdutos = nullptr,
                    *tbImprInventario = nullptr;
    QCheckBox *cbParcial = nullptr, *cbDispVen = nullptr;
    QWidget *rgCamposVazios = nullptr, *rgCondicao = nullptr, *GroupBoxFiltros = nullptr;

    void tbAbrirClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbImpListaProdutosClick();
    void tbImprInventarioClick();
    void tbSairClick();
    void cbParcialClick();

    // The loaded count (0 when none).
    int Contagem() const;
    // The filters as the screen shows them.
    TFiltroContagem Filtro() const;
    // The rows of the loaded count under the filters and the stock condition.
    void CarregarContagem();
    // 1 ready to open or search, 0 a count loaded.
    int Modo() const { return m_modo; }

    void FormShow() override;

private:
    void AbrirCabecalho(int Contagem);
    void AtualizarModoTela();
    void QItemInvBeforePost();
    void QItemInvAfterPost();
    void QLoteInvBeforePost();
    void QLoteInvAfterPost();
    void FiltrarLotes();
    void ImprimirRelatorio(const QString& Nome);
    int m_modo = 1;
};

void InstalarTelasContagemEstoque();

} // namespace tavoren
