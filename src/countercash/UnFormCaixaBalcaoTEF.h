#pragma once
// "Caixa Balcão TEF": the company's counter orders waiting at the card-payment cash desk ("MP", channels "BL" and
// "BR"); a double click opens the receiving screen on the order (TFormCaixaBalcaoRecebTEF). Nothing typed in the
// list is written: a changed operation only recolours its row. See docs/countercash.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TDBGrid;

class TFormCaixaBalcaoTEF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCaixaBalcaoTEF(QWidget* parent = nullptr);
    ~TFormCaixaBalcaoTEF() override;

    TQuery QueryPV;  // cached, never applied
    TDataSource DsPV;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;

    void FormShow() override;
    void tbSelecionarClick() { CarregarPedidos(); }
    void tbSairClick() { close(); }
    // The receiving screen on the current order, shown modally; the list is not read again afterwards.
    void DBGrid1DblClick();
    void CarregarPedidos();
    // The operation's species and status into the row (its colour follows the species).
    void AtualizarOperacao();

    void DBGrid1ColEnter();
    void DBGrid1ColExit();
    void DBGrid1KeyPress(QChar& Key);

private:
    QVariantList valoresOperacao() const;
    QString m_valorEntrada;
};

} // namespace tavoren
