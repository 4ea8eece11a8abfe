#pragma once
// "Incluir Notas": the client's authorised outgoing product invoices (operations "GC" and "C", issued by the company,
// neither disabled nor denied nor cancelled) that no other service order holds, chosen by a mark for the service
// order to carry. Filters: a date (issue, entry or exit) between two days unless any date, an invoice number range,
// a load. Those already listed on the order's screen are drawn green. Every filter reaches the statement bound. The
// components are declared in UnFormPVServIncluirNFTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

const TDeclaracaoTela& DeclaracaoFormPVServIncluirNF();

class TFormPVServIncluirNF : public TFormBase {
    Q_OBJECT
public:
    // The order's client, the order (0 while new), the codes of the invoices listed on its screen.
    TFormPVServIncluirNF(int Cliente, int Servico, const QStringList& NotasListadas, QWidget* parent = nullptr);

    TQuery QueryNF; // the invoices found, with the mark column "check"
    TDataSource DsNF;
    TConstrutorTela Componentes{this};
    QLineEdit *EditCliCod = nullptr, *EditCliDes = nullptr, *EditCliFan = nullptr, *EditNumIni = nullptr,
              *EditNumFim = nullptr, *EditCar = nullptr;
    QDateEdit *DTPIni = nullptr, *DTPFim = nullptr;
    QCheckBox* CheckBoxQualquerData = nullptr;
    TDBGrid* DBGridNFIncluir = nullptr;

    void bbSelecionarClick();
    void bbIncluirItemClick();
    void bbCancelarClick();
    void bbCarClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // True once "Incluir" closed it.
    bool Incluir() const { return m_incluir; }

private:
    int m_cliente, m_servico;
    QStringList m_notas;
    bool m_incluir = false;
    TGridCustomizado* m_grade = nullptr;
};

} // namespace tavoren
