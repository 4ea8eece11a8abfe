#pragma once
// "Administração de Metas": a goal of one group kind and one item kind, its header and the grid of every group's
// items with this screen's four targets (value, quantity, weight, litre; one per item). The keys
// "formmetarcadistri", "formmetaemprca" and "formmetarcacat" open it configured (AbrirAdministracaoMetas, the
// properties "TipoGrupo", "TipoItem", "MostrarGrupo", "Filtro"); "formmeta" and "frmrelmetafat" open it without
// them and get the representative x category goals. The save goes through GravarMeta (UnTiposMeta.h), which keeps
// what the wholesale goals screen wrote into the same rows. The components are declared in UnFormMetaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormMeta();

class TFormMeta : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMeta(QWidget* parent = nullptr);
    ~TFormMeta() override;

    TQuery QGrupo, QItem;
    TDataSource DsGrupo, DsItem;

    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditDescricao = nullptr, *EditValorPremio = nullptr, *EditNumeroDias = nullptr;
    QDateEdit *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox* CheckAtiva = nullptr;
    QComboBox* ComboTipoPremio = nullptr;
    QGroupBox *GroupBoxGrupo = nullptr, *GroupBoxItem = nullptr;
    TDBGrid *DBGridGrupo = nullptr, *DBGridItem = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr;

    // The kinds, the groups' extra condition (the screen's own, never typed) and the group box's visibility.
    void Configurar(int TipoGrupo, int TipoItem, const QString& Filtro, bool MostrarGrupo);
    int TipoGrupo() const { return m_tipoGrupo; }
    int TipoItem() const { return m_tipoItem; }
    int Codigo() const { return m_codigo; }
    bool Editando() const { return m_editando; }
    // The goal shown (0: none).
    void Carregar(int Codigo);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void tbNovoClick();
    void tbAlterarClick();
    bool tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // F7 (overwriting) and F8 (only items without a target): the selected target over the current group's items.
    void RepetirValores(bool Sobrescrever);

private:
    void abrirItens();
    void atualizarEstado();
    bool m_configurada = false;
    bool m_editando = false;
    int m_tipoGrupo = 1, m_tipoItem = 6, m_codigo = 0;
    QString m_filtroGrupo;
};

} // namespace tavoren
