#pragma once
// "Incluir Notas no Conhecimento de Frete": the client's outgoing invoices a CT-e may carry, chosen by a mark. An
// operation of status "G" is offered the client's "G" invoices; any other the "GC" and "C" ones with an NF-e
// authorisation that was neither disabled nor denied; never a cancelled one. Filters: a date (issue, entry or exit)
// between two days unless any date, an invoice number range, a load. The invoices already on the CT-e are drawn
// green. Every filter reaches the statement as a bound value. The components are declared in
// UnFormCTeIncluirNFTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

const TDeclaracaoTela& DeclaracaoFormCTeIncluirNF();

class TFormCTeIncluirNF : public TFormBase {
    Q_OBJECT
public:
    // The CT-e's operation status, the codes of the invoices on it, its client.
    TFormCTeIncluirNF(const QString& StatusOperacao, const QStringList& NotasCTe, int Cliente,
                      QWidget* parent = nullptr);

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
    QString m_status;
    QStringList m_notas;
    int m_cliente;
    bool m_incluir = false;
    TGridCustomizado* m_grade = nullptr;
};

} // namespace tavoren
