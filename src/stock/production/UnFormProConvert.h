#pragma once
// "Conversão de Estoque" (TFormProConvert, routine "formproconvert"; the pending-stock screen opens it too): the
// user picks a final product of the conversion table, types how much of each origin converts, and the save
// (ConverterEstoque) takes the origins out of stock, puts the converted quantity of the final product in and
// records the operation as a produced order; the second page shows what each product received or lost. Layout:
// UnFormProConvertTela.cpp. See docs/production.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLineEdit;
class QTabWidget;
class QTextEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormProConvert();
QString RotinaConversaoEstoque(); // the screen's heading, the movements' routine text

class TFormProConvert : public TFormBase {
    Q_OBJECT
public:
    explicit TFormProConvert(QWidget* parent = nullptr);

    // The final product and its origins in the company (the typed quantities live in memory only).
    TQuery QueryPro, QProConvert;
    TDataSource DsProConvert;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditPro = nullptr, *EditProDes = nullptr, *EditEmbDes = nullptr, *EditProRef = nullptr,
              *EditEstQtde = nullptr, *EditEstCusto = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    bool Entrada() const { return m_entrada; }
    int UltimaOrdem() const { return m_ordem; }
    // "&Novo": the search of final products, then EscolherProduto.
    void bbProClick();
    // The final product chosen: its data shown, its origins listed, entry mode. False when it is none of the
    // company's final products.
    bool EscolherProduto(int Produto);
    // The typed quantity of an origin (in memory, as the grid takes it).
    void DigitarQuantidade(int Origem, double Quantidade);
    void tbGravarClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void Navegar(bool Entrada);
    void AbrirOrigens();
    void MostrarResumo(double Total);
    bool m_entrada = false;
    int m_ordem = 0;
};

} // namespace tavoren
