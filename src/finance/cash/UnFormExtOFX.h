#pragma once
// "Conciliação de Movimentação de Caixa": one movement of a bank account reconciled against its bank statement
// lines. The groups of lines of the movement's desk, direction and day are listed with what is already reconciled
// on each and what remains; the user marks groups (double click) and "&Conciliar" reconciles the movement when their
// remaining amounts cover its value, moving its reconciliation day to the bank's posting day. A refusal keeps the
// window open; the statement (TFrmExtrMovCx) opens it for each such movement it reconciles.

#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The movement the window reconciles, as the statement lists it.
struct TMovimentoConciliacao {
    int Empresa = 0, Codigo = 0, Caixa = 0;
    QString Parceiro, Tipo, TipoCobranca; // Tipo: "CREDITO" or "DEBITO"
    TDecimal Valor;
    QDate Data;                           // the reconciliation day
};

class TFormExtOFX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormExtOFX(QWidget* parent = nullptr);
    ~TFormExtOFX() override;

    // Shows the window modally for the movement and frees it; when one is already open it is brought to the front
    // instead (mrCancel). Returns the modal result: mrOk once reconciled.
    static int Executar(const TMovimentoConciliacao& Movimento);

    TQuery QueryOFX;
    TDataSource DsOFX;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCod = nullptr, *EditParceiro = nullptr, *EditTipo = nullptr, *EditValor = nullptr,
              *EditDtComp = nullptr, *EditTipoCob = nullptr, *EditCaixa = nullptr;
    TDBGrid* DBGridOFX = nullptr;

    void Definir(const TMovimentoConciliacao& Movimento);
    void bbConciliarClick();
    void bbSairClick();
    void FormShow() override;

private:
    TMovimentoConciliacao m_mov;
    TGridCustomizado* m_marcas = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormExtOFX();

} // namespace tavoren
