#pragma once
// "Tabela de Preços" (menu "Vendas" > "Livro de Preços", key "formtabpreco"): the price table of one book, for a
// channel and for contributors or not, filtered by suppliers and the product hierarchy, as the report
// "qv_tabpreco_paisagem" of the report server (TFormBaseJasper, AbrirRelatorioNavegador). The screen only gathers
// the choices: every code, and every code of a several-rows choice ("VÁRIOS"), is checked to be a whole number
// before the request is made; nothing is written.

#include "reports/UnFormBaseJasper.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tavoren {

class TFormTabPreco : public TFormBaseJasper {
    Q_OBJECT
public:
    explicit TFormTabPreco(QWidget* parent = nullptr);

    QLineEdit *EditLP = nullptr, *EditLPDes = nullptr;
    QLineEdit *EditForn = nullptr, *EditForDes = nullptr;
    QLineEdit *EditDeppCod = nullptr, *EditDeppDes = nullptr;
    QLineEdit *EditSecpCod = nullptr, *EditSecpDes = nullptr;
    QLineEdit *EditCatCod = nullptr, *EditCatDes = nullptr;
    QLineEdit *EditSCatCod = nullptr, *EditSCatDes = nullptr;
    QComboBox* cbAgrupamento = nullptr;
    QGroupBox* RgCanal = nullptr;
    QCheckBox *checkContribuinte = nullptr, *CheckSemEstoque = nullptr;

    // The parameter text the report gets after the base's pairs; false (with the warning shown) when a field
    // holds what is no code.
    bool MontarParametros(QString& Parametros);

protected:
    void GerarRelatorio(QString& Parametros) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
};

const TDeclaracaoTela& DeclaracaoFormTabPreco();

} // namespace tavoren
