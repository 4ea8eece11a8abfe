#pragma once
// The cash closing "Fechamento de Caixa" (key "formfechcx"): "Fechar" closes a desk of the company up to a date after
// the questions of the clock and the date (FecharCaixa: the desk locked, every day from the last closing with its
// running balance, refused while a movement of the period is not reconciled); "Relação de Fechamentos" lists one row
// per day of a period (" CAIXA ABERTO " and red for a day without closing), prints it through the project
// "RelFechamentos.RAV" and exports it. The reversal of closings is TFormEstFechCX ("Estorno de Fechamento de Caixa").

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>

namespace tavoren {

class TDBGrid;

class TFormFechCX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFechCX(QWidget* parent = nullptr);

    TQuery QueryFech;
    TDataSource DsFech;
    TConstrutorTela Componentes{this};
    QDateEdit *DTPDataFech = nullptr, *DTPDe = nullptr, *DTPAte = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *EditCxRelCod = nullptr;
    QCheckBox* CheckCrescente = nullptr;
    TDBGrid* DBGridFech = nullptr;

    // The questions a closing of `Data` asks at the server's time `Agora`, in order: before 18:00 of today, and a
    // date other than today.
    static QStringList Confirmacoes(QDate Data, const QDateTime& Agora);

    void bbFecharClick();
    void bbSelecionarClick();
    void bbImprimirClick();
    void bbExportarClick();
    void FormShow() override;
};

class TFormEstFechCX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstFechCX(QWidget* parent = nullptr);

    TConstrutorTela Componentes{this};
    QDateEdit* DTPDataFech = nullptr;
    QLineEdit* EditCxCod = nullptr;

    void bbEstornarClick();
    void FormShow() override;
};

const TDeclaracaoTela& DeclaracaoFormFechCX();
const TDeclaracaoTela& DeclaracaoFormEstFechCX();

} // namespace tavoren
