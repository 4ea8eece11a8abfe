#pragma once
// The search of receivable entries: live installments of the kinds 'CRC', 'CRO' and 'CRV' under the filters (every
// value bound; the logged-in company's unless another is typed), narrowed by typing into a grid column; the row
// chosen is handed to the caller, which shows its entry.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <functional>

namespace tavoren {

class TColumn;
class TDBGrid;

class TFormCRecebBusca : public TFormBase {
    Q_OBJECT
public:
    // `Escolher` receives the chosen entry's code and company.
    explicit TFormCRecebBusca(std::function<void(int Codigo, int Empresa)> Escolher, QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    QLineEdit *EditDev = nullptr, *EditUsu = nullptr, *EditNota = nullptr, *EditNumDoc = nullptr, *EditNN = nullptr,
              *EditVl = nullptr, *EditEmp = nullptr, *EditCob = nullptr, *EditCobDes = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QCheckBox* CheckQData = nullptr;
    QComboBox* cbTDT = nullptr;
    TDBGrid* DBGridB = nullptr;

    // Runs the list with the filters and the search text of the current column.
    void Selecionar();
    // Makes the grid column the search column (date columns keep the one before).
    void AlteraSQL(TColumn& Coluna);
    // A key typed in the grid: the search text grows or shrinks and the list runs again; Enter chooses.
    void TeclarGrade(QChar& Key);
    // The current row handed to the caller; the dialog closes with OK.
    void Escolher();

    QString TextoBusca() const { return m_texto; }

private:
    std::function<void(int, int)> m_escolher;
    QString m_coluna = QStringLiteral("cprcod"), m_titulo = QStringLiteral("Cod");
    bool m_colunaTexto = false;
    QString m_texto;
};

const TDeclaracaoTela& DeclaracaoFormCRecebBusca();

} // namespace tavoren
