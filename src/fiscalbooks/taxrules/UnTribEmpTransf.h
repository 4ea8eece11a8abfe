#pragma once
// "Tributação de Transferência entre Filiais" (TFormTribEmpTransf, key "formtribtransf"): the operations a transfer
// between two companies of the group may take (tribtransf: a main one and two alternatives per ordered pair), which
// the transfer screen offers for the pair. The upper grid lists the active companies as origins; the lower one every
// other company as a destination with its three operation codes, editable at once (no edit mode, no save button):
// each posted row replaces its pair in the database, a row without any operation deletes it (and is drawn red).
// F7/F8 repeat the current operation column over every destination / the ones without a row (TGradeRegras).
// Layout: UnTribEmpTransfTela.cpp.

#include "UnGradeRegras.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;

namespace tavoren {

class TDBGrid;
class TCriadorLookupGrid;

const TDeclaracaoTela& DeclaracaoFormTribEmpTransf();

class TFormTribEmpTransf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribEmpTransf(QWidget* parent = nullptr);
    ~TFormTribEmpTransf() override;

    TQuery QEmp, QTribTransf;
    TDataSource DsEmp, DsTribTransf;
    TConstrutorTela Componentes{this};
    QAbstractButton *tbBuscar = nullptr, *tbSair = nullptr;
    TDBGrid *DBGridEmp = nullptr, *DBGridEmpTransf = nullptr;

    TGradeRegras* Grade() const { return m_grade; }
    void tbBuscarClick();
    void tbSairClick();
    void FormShow() override;

private:
    void QEmpAfterScroll(TDataSet& DataSet);
    void QTribTransfBeforePost(TDataSet& DataSet);

    TGradeRegras* m_grade = nullptr;
    TCriadorLookupGrid* m_lookups = nullptr;
    bool m_lookupsLigados = false;
};

} // namespace tavoren
