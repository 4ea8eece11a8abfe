#pragma once
// "Recalcular Comissões" (key "formrecalccom"): the commission rates of the logged-in company's orders and invoices
// of a period stamped again by the database (f_recalcular_comissao), on the user's Yes, under the wait message. The
// database's answer goes to the memo "Retorno"; only an answer with a code above 0 is reported as done.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QDateEdit;
class QPlainTextEdit;

namespace tavoren {

// The database's answer: code above 0 done, else refused with its reason (or none).
struct TRetornoComissao {
    int Codigo = 0;
    QString Mensagem;
};
// f_recalcular_comissao over the company's orders and invoices of the period, on the shared connection.
TRetornoComissao RecalcularComissao(int Empresa, const QDate& Inicio, const QDate& Fim);

class TFormReCalcCom : public TFormBase {
    Q_OBJECT
public:
    explicit TFormReCalcCom(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QDateEdit *DTPInicial = nullptr, *DTPFinal = nullptr;
    QPlainTextEdit* MemoRetorno = nullptr;

    void tbCalcularClick();
    void tbSairClick();
    void Recalcular();
};

const TDeclaracaoTela& DeclaracaoFormReCalcCom();

} // namespace tavoren
