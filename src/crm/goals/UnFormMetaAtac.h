#pragma once
// "ADMINISTRAÇÃO DE METAS / CAMPANHAS": goals of three shapes with the value, products-positivated and
// clients-positivated targets of each item, and the sales indicators of the item at the cursor over the month before
// the goal's period. The save goes through GravarMetaAtac (UnMetaAtac.h); the components are declared in
// UnFormMetaAtacTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormMetaAtac();

class TFormMetaAtac : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMetaAtac(QWidget* parent = nullptr);
    ~TFormMetaAtac() override;

    TQuery QGrupo, QItem, QRel;
    TDataSource DsGrupo, DsItem, DsRel;

    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditDescricao = nullptr, *EditNumeroDias = nullptr;
    QDateEdit *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox* CheckAtiva = nullptr;
    QComboBox *cbTipo = nullptr, *ComboTipoPremio = nullptr;
    TDBGrid *DBGridGrupo = nullptr, *DBGridItem = nullptr, *DBGridRel = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbCopiar = nullptr;

    // The date the indicators take as today (invalid: the server's).
    QDate Hoje;

    int Codigo() const { return m_codigo; }
    bool Editando() const { return m_editando; }
    int Formato() const { return m_formato; }
    // The goal shown (0: none), with the items of its shape.
    void Carregar(int Codigo);
    // The indicators of the item at the cursor read again.
    void AbrirIndicadores();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void tbNovoClick();
    void tbAlterarClick();
    bool tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbCopiarClick();
    void cbTipoChange();
    void DataFimChange();
    // F7 (every item of the group) and F8 (only items without a target): the selected target over the group.
    void RepetirValores(bool Sobrescrever);

private:
    void abrirItens(bool Novos);
    void atualizarEstado();
    QDate hoje() const;
    bool m_editando = false;
    int m_codigo = 0, m_formato = 0;
    double m_valorPremio = 0;
};

} // namespace tavoren
