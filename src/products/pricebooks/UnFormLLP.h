#pragma once
// "Cotação de Preço" (dispatcher key "formllp"): for one price book and one sales channel, the packagings for sale
// of the products the book offers (tabelas_preco, tp_disp 'S') with their stock and their price in every price
// column of the book, for taxpayer or non-taxpayer clients, exported to a file. Read-only.
//
// The channel table is one of the fixed list ("tp_tl" telemarketing, "tp_bl" counter, "tp_av" sales force, with
// "_ncontr" for non-taxpayers: TabelaPrecoCanal); a price column is read only where that table has it
// (ObterColunaPrecoTabela), an empty column otherwise. Every value of the statement is bound. The list is searched
// as typed in the grid (TBuscaIncrementalGrade: entering a column selects it, the text matched as typed).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QLineEdit;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

class TFormLLP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLLP(QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Tela;
    QLineEdit *EditLP = nullptr, *EditLPDes = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *Edit1 = nullptr;
    QLineEdit *EditFornCod = nullptr;
    QWidget* RgCanal = nullptr;
    QCheckBox* checkContribuinte = nullptr;
    TDBGrid* DBGridB = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    // The channel's table for the screen's choice: "tp_tl", "tp_bl" or "tp_av", "_ncontr" appended for
    // non-taxpayers.
    QString TabelaCanal() const;

    void bbSelClick();
    void ToolButton1Click();
    void tbSairClick();
    void EditProCodExit();
    void bbProClick();
    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFormLLP();

} // namespace tavoren
