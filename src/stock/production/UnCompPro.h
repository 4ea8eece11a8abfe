#pragma once
// "Composição de Produto" (TFormCompPro, routine "formcomppro"): a product's composition - the quantity one run
// yields, the raw materials one run consumes (at their accounting cost in the company) and the cost items it
// carries - typed in two panels, totalled in the footers and saved through GravarComposicao, which also prices a
// kit or basket in the books that lack its price. A composition an open order makes is not altered. Layout:
// UnCompProTela.cpp. See docs/production.md.

#include "UnServicoProducao.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCompPro();

class TFormCompPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCompPro(QWidget* parent = nullptr);

    TQuery QProMP, QProICP;
    TDataSource DsProMP, DsProICP;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridProMP = nullptr, *DBGridProICP = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbBuscar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr,
                    *ToolButton1 = nullptr, *tbSair = nullptr;
    QWidget *gbMP = nullptr, *gbICP = nullptr;
    QLineEdit *EditPro = nullptr, *EditProDes = nullptr, *EditEmbDes = nullptr, *EditProRef = nullptr,
              *EditProTipo = nullptr, *DBEdit8 = nullptr, *editMpCod = nullptr, *EditMpDes = nullptr,
              *EditMpEmbDes = nullptr, *EditMPRef = nullptr, *EditMPUvePeso = nullptr, *EditCusto = nullptr,
              *Editqtde = nullptr, *EditICP = nullptr, *EditICPDes = nullptr, *EditValor = nullptr;
    QLabel *LabelItens = nullptr, *LabelTotalPeso = nullptr, *LabelTotalCusto = nullptr, *LabelTotal = nullptr;

    // 0 new, 1 alteration, 2 browse.
    int Modo() const { return m_modo; }
    // The product's stored composition on the screen: `Novo` starts a composition of a product without one.
    bool CarregarProduto(int Produto, bool Novo);
    void bbProClick(bool Novo);
    void tbAlterarClick();
    void tbGravarClick();
    void ToolButton1Click();
    void editMpCodExit();
    void EditICPExit();
    // Enter in "Qtde." / "Valor": the row of the panel written into its grid.
    void GravarMateriaPrima();
    void GravarItemCusto();
    void AtualizarTotais();
    TComposicao Composicao();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void AjustarModo(int Modo);
    void LimparPaineis();
    void AbrirComposicao(int Produto);
    int m_modo = 2;
    int m_produto = 0;
};

void InstalarTelasProducao();

} // namespace tavoren
