#pragma once
// The re-presentation of cheques ("Reapresentação de Cheques"): the cheque titles of every company waiting to be
// presented to the bank again ('DR') listed, marked, and re-presented by the title service (ReapresentarCheques,
// UnReapresentacaoCheques.h) in one transaction: each becomes 'RE', open again and due today, with its history row
// under its own company. The marks live in the list only; a No to the question or a refusal writes nothing, and a
// later save takes only the rows marked then.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QToolButton>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The cheques waiting to be presented again, of every company.
QString SQLChequesReapresentar();

class TFormReapDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormReapDoc(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QToolButton *tbGravar = nullptr, *tbSelecionar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TBarraStatus* StatusBar2 = nullptr;

    void tbSelecionarClick();
    void tbGravarClick();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarTotal(double Total);

    TGridCustomizado* m_marcas = nullptr;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormReapDoc();

} // namespace tavoren
