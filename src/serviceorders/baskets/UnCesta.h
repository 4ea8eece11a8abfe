#pragma once
// "Manutenção de Cesta Básica" (TFormCesta, routine "formcesta"): the buyer's register of basket products and their
// composition. A new basket gets its product, stock row, main packaging and main supplier from the company's basket
// defaults; components are typed into the screen and reach the database only with the basket's save
// (UnServicoCesta.h). Layout: UnCestaTela.cpp.

#include "UnServicoCesta.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCesta();

class TFormCesta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCesta(QWidget* parent = nullptr);

    TDataSet Itens; // the components shown: cbiitemprocod, prodes, cbiqtde, estdisp
    TDataSource DsItens;
    TConstrutorTela Construtor{this};
    TDBGrid* DBGridCP = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                    *tbBuscar = nullptr, *tbListagem = nullptr, *tbSair = nullptr, *bbPro = nullptr;
    QWidget* GroupBox2 = nullptr;
    QLabel *LabelCodigo = nullptr, *LabelNumItens = nullptr;
    QLineEdit *EditDescricao = nullptr, *EditProCod = nullptr, *EditProDes = nullptr, *EditQt = nullptr;

    enum TEstado { Consulta, Insercao, Alteracao };
    TEstado Estado() const { return m_estado; }
    const TCestaComposicao& Cesta() const { return m_cesta; }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    void bbProClick();
    // Leaving the component code: a code other than the one on entry is checked; a valid one goes on to the
    // question of a component already in the basket.
    void EditProCodExit();
    // Enter in the quantity: the component checked and written into the basket shown.
    void GravarItemComposicao();
    void CarregarCesta(int Cesta);
    // "Núm.Itens".
    void CalcularSumario();

protected:
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void TratarItemNoPedido(const TComponenteCesta& Componente);
    void atualizarEstado();
    void mostrarItens();
    void limparItem();
    void focar(const QString& Campo);
    TEstado m_estado = Consulta;
    TCestaComposicao m_cesta;
    QString m_codigoEntrada;
};

} // namespace tavoren
