#pragma once
// "Manutenção de Movimentações de RCA" (dispatcher key "formrcamv"): one movement of a representative's current
// account at a time - a positive value credited ("C") or debited ("D") on a date, with its history. The movements
// count in the representative's balance (f_calc_debcred, db/functions/debcred.sql). The register's rules live in
// its model TDMRCAMv; the date comes from the picker at each save.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

#include <QDate>
#include <functional>

class QDateEdit;

namespace tavoren {

class TDMRCAMv : public ModeloBase {
public:
    explicit TDMRCAMv(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    void AntesGravar(TDataSet& DataSet) override;
    // The picker's date, read at each save.
    std::function<QDate()> DataLancamento;
};
inline constexpr const char* kValorMaiorQueZero = "O valor deve ser maior que zero.";

const TDeclaracaoTela& DeclaracaoFormRCAMv();

class TFormRCAMv : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormRCAMv(QWidget* parent = nullptr);
    QDateEdit* DTPDtLanc = nullptr;
    void tbNovoClick() override;

protected:
    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
    void DsCadastroStateChange(TDataSource& Sender) override;
};

} // namespace tavoren
