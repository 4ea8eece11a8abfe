#pragma once
// "Impressão de Etiquetas Zebra" (key "formimpretiq"): a list of products and packagings with how many labels of
// each, printed on the label printer of a layout of the company (TDMEtiqueta). The list lives in memory only; a
// product the layout's view does not hold is drawn red - no label will come out for it.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QColor>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormImprEtiq();

class TFormImprEtiq : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprEtiq(QWidget* parent = nullptr);

    TQuery QLista;
    TDataSource DsLista;
    TConstrutorTela Componentes{this};

    QLineEdit *EditLayCod = nullptr, *EditLayDes = nullptr, *EditIntervalo = nullptr, *EditProCod = nullptr,
              *EditProDes = nullptr, *EditUveCod = nullptr, *EditUveDes = nullptr, *EditNumCopias = nullptr;
    QToolButton* bbPro = nullptr;
    TDBGrid* DBGridLista = nullptr;
    QPlainTextEdit* MemoComandos = nullptr;

    // The view of the layout taken ('' none).
    QString ViewLayout() const { return m_view; }
    // "Pro.", "Ref." or "C.B.".
    QString ModoBusca() const;

    void tbImprimirClick();
    void tbSairClick() { close(); }
    void bbsetaClick();
    void sbProClick();
    void EditProCodExit();
    // Enter in "Num. Cópias": the product written into the list.
    void AdicionarProduto();
    void DBGridListaDblClick();
    // The colour of a row of the list: red when its product is missing from the layout's view.
    QColor CorLinha(int Linha) const;

private:
    bool localizarProduto();
    void escolherEmbalagem(int Produto);
    void limparProduto();
    QString m_view;
    int m_modo = 2; // 0 Pro., 1 Ref., 2 C.B.
};

} // namespace tavoren
