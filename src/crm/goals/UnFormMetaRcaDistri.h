#pragma once
// "Meta de Rca por Negócio": a representative's month of goals per business line (the company's goal kind), edited
// in one grid after "Alterar" and saved by "Gravar" with their daily split (GravarMetasRcaDistri,
// UnMetaRcaDistri.h). The components are declared in UnFormMetaRcaDistriTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormMetaRcaDistri();

class TFormMetaRcaDistri : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMetaRcaDistri(QWidget* parent = nullptr);
    ~TFormMetaRcaDistri() override;

    TQuery QMetas;
    TDataSource DsMetas;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QLineEdit *EditRCA = nullptr, *EditAno = nullptr, *EditDiasUteis = nullptr;
    QComboBox* ComboMes = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr;

    int TipoMeta() const { return m_tipoMeta; }
    bool Alterando() const { return m_alterando; }

    bool tbSelecionarClick();
    void tbAlterarClick();
    bool tbGravarClick();
    // The month or the year changed: the working days shown again, the list closed.
    void MudouPeriodo();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void alteracao(bool Sim);
    int m_tipoMeta = 0;
    bool m_alterando = false;
};

} // namespace tavoren
