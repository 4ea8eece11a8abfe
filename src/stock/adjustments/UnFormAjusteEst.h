#pragma once
// "Manutenção de Ajustes de Estoque" (TFormAjusteEst, routine "formajusteest"): an adjustment of a company's stock
// typed as a reason, a kind ("G", "GC", "C") and lines of a product in one of its packagings with a direction and a
// quantity; "&Gravar" hands it to GravarAjusteEstoque, which checks every line in base units under the stock
// locks and posts one movement a line. Saved adjustments are only shown, listed and printed. Layout:
// UnFormAjusteEstTela.cpp. See docs/stock.md.

#include "UnGravacaoAjusteEst.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormAjusteEst();

class TFormAjusteEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAjusteEst(QWidget* parent = nullptr);

    TQuery QAjuste, QAjusteItem;
    TDataSource DsAjuste, DsAjusteItem;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridItens = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbExcluir = nullptr, *tbGravar = nullptr,
                    *tbBuscar = nullptr, *tbListagem = nullptr, *tbImprimir = nullptr, *bbPro = nullptr;
    QWidget *PanelItem = nullptr, *rgEspecie = nullptr, *DBEditMotivo = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditUveCod = nullptr, *EditEmbalagem = nullptr,
              *EditMult = nullptr, *EditUn = nullptr, *EditQtde = nullptr, *EditAtual = nullptr,
              *EditUtilizado = nullptr, *EditDisponivel = nullptr, *EditPrevisto = nullptr;
    QComboBox* cbNatureza = nullptr;

    void tbNovoClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbListagemClick();
    void tbImprimirClick();
    void tbSairClick();
    void EditProCodExit();
    void EditUveCodExit();
    void bbProClick();
    void bbsetaClick();
    void cbNaturezaChange();
    // Enter in "Quantidade": the line added, or the line of the same product and packaging updated.
    void AdicionarItem();
    // The forecast of the panel: "Disponível" and "Previsto" in base units.
    void CalcularPrevisao();
    // "Pro.", "Ref." or "C.B.".
    QString ModoBusca() const;
    // Loads an adjustment of the company with its lines.
    void CarregarAjuste(int Codigo);
    bool Inserindo() const { return m_inserindo; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    // The product of the code typed, by the lookup mode: one packaging taken, several chosen from a list, none
    // found the list by description.
    bool LocalizarProduto();
    // The list of products by description ("Pro." button, or a code no product has).
    bool PesquisarProduto();
    void CarregarEmbalagemEstoque();
    // A line of the product and packaging already there: altered in the panel or deleted, as the user answers.
    void TratarItemExistente();
    void LimparPainel();
    void AtualizarEstado();
    TEstoqueAjuste m_estoque;
    QString m_referencia, m_codigoBarras; // of the panel's product and packaging, for its line
    bool m_inserindo = false;
    int m_modo = 0; // 0 Pro., 1 Ref., 2 C.B.
};

void InstalarTelasAjusteEstoque();

} // namespace tavoren
