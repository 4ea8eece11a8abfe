#pragma once
// "Inserir Produtos Manualmente": the products and quantities of a return by load typed instead of read from the
// supplier's map. A product is the supplier's code typed (or chosen from the supplier's products in the company);
// its free stock and what it still has returnable to the supplier are shown, both in base units against the
// quantity typed in its main packaging, and Enter in the quantity lays it in the list (one row per product).
// "OK" hands the list to the return screen (UnDevFornCar.h).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "purchasing/UnServicoDevFornCar.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormDevFornCarInserir : public QDialog {
    Q_OBJECT
public:
    TFormDevFornCarInserir(int Fornecedor, QWidget* parent = nullptr);

    TQuery QueryProd;
    TDataSource DsProd;
    TConstrutorTela Tela;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditRef = nullptr, *EditCodForn = nullptr,
              *EditEmb = nullptr, *EditQtdeDisp = nullptr, *EditQtdeDispDevol = nullptr, *EditQtdeEntr = nullptr;
    QPushButton *bbOK = nullptr, *bbCancel = nullptr, *bbLimpar = nullptr;
    QToolButton* bbPro = nullptr;
    TDBGrid* DBGridNFEntr = nullptr;

    // The modal run through the answer provider: 1 on "OK".
    int ShowModal();
    const QList<TItemCarga>& Itens() const { return m_itens; }

    void EditProCodExit();
    void bbProClick();
    void MostraDados();
    // The quantity typed laid in the list, or refused with its message (the focus back on the quantity).
    bool IncluiPro();
    void bbLimparClick();
    void DBGridNFEntrDblClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void LimparCampos();
    void MostrarLista();

    int m_fornecedor;
    int m_produto = 0;
    double m_multiplicador = 1, m_livreBase = 0, m_devolvivelBase = 0;
    QList<TItemCarga> m_itens;
};

const TDeclaracaoTela& DeclaracaoFormDevFornCarInserir();

} // namespace tavoren
