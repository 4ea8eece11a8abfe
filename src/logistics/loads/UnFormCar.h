#pragma once
// "Montagem de Carregamento" (screen key "formcar"): a load built out of sales orders. "Novo" asks the filters
// (TFormCarNovo: companies, representatives, client groups) and shows the loadable orders as a tree of routes,
// localities, clients and orders; marked branches go on the load when it is saved (GravarMontagemCarga: one
// transaction, each order moved only while it is still loadable and on no load); "Alterar" adds free orders to an
// open load; "Buscar" finds a load, "Excluir" deletes it with a reason, "Impr.Mapa" prints its separation map and
// "Faturar Carregamento" opens the load invoicing. See docs/loads.md.

#include "UnArvoreCarga.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "sales/admin/UnDMCarregamento.h"
#include "sales/datamodule/UnTelaMontagemCarga.h"

class QLineEdit;
class QProgressBar;
class QToolButton;
class QTreeWidget;

namespace tavoren {

// The weight or volume question of a save: with the vehicle's limit C and the load's P, S = P × 100 / C (0 for C
// not above 0): above 110 % ("SUPERIOR") when C ≤ P, below 90 % ("INFERIOR") when C > P; exactly 90 and 110 ask
// nothing.
enum class TQuestaoLimite { Nenhuma, Superior, Inferior };
TQuestaoLimite QuestaoLimite(double Limite, double Carga);

class TFormCarNovo : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCarNovo(QWidget* parent = nullptr);
    TConstrutorTela Componentes{this};
    QLineEdit *EditEmpCod = nullptr, *EditRcaCod = nullptr, *EditGrupoCod = nullptr;
    // The typed code, or the codes chosen when the field shows "VÁRIOS".
    TFiltroCarga Filtro() const;
    void bbSelecionarClick();
    bool Selecionado = false;
};

class TFormCar : public TFormBase, public ITelaMontagemCarga {
    Q_OBJECT
public:
    explicit TFormCar(QWidget* parent = nullptr);
    ~TFormCar() override;

    TDMCarregamento DM;
    TQuery QueryPV;
    TArvoreCarga Arvore;
    TConstrutorTela Componentes{this};
    QTreeWidget* TreeView = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLineEdit *EditCapacidade = nullptr, *EditVolumeTotal = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbImprMapa = nullptr, *tbFaturar = nullptr;
    // The filters of the last "Novo", kept for the program's run.
    static TFiltroCarga& UltimoFiltro();

    // ITelaMontagemCarga
    void MontarArvoreCarga(const QString& Carga) override;
    void MostrarDadosGerais(bool Mostrar) override;
    void MostrarTotaisLivres(bool Mostrar) override;
    void HabilitarCapacidade(bool Habilitar, const QColor& Cor) override;
    bool ValidarCarregamento() override;
    bool Montando() const override { return editando(); }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprMapaClick();
    void tbFaturarClick();
    void tbSairClick();
    // Space or a double click on the selected node.
    void AlternarNo();
    void SelecionarNo();
    void DBEditVeiExit();
    // A refused driver's code and name are cleared.
    void DBEditMotExit();
    void AtualizarProgresso();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    bool editando() const;
    int cargaAtual() const;
    // The tree widget drawn again from the model (texts, images).
    void desenharArvore();
    void atualizarImagens();
    void mostrarTotais();
    void aplicarTotais(const TTotaisArvore& t);
    void atualizarEstado();
    QVariantList parametrosPedidos(bool DaCarga) const;
    TPermissoesTela m_permissoes;
    bool m_conferenciaCega = false;
};

const TDeclaracaoTela& DeclaracaoFormCar();
const TDeclaracaoTela& DeclaracaoFormCarNovo();

} // namespace tavoren
