#pragma once
// "Produção de Cestas Básicas" (TFormCestaOP, routine "formcestaop"): the production orders that assemble food
// baskets from their components, created here or from a proposal sent to production. The order is held on the
// screen and saved through the stock's order save (GravarOrdemProducao: the order locked and its version compared,
// the components' stock rows locked in product order, the reservations recomputed in base units and a shortage
// refused by name); deletion through ExcluirOrdemProducao. A basket entering the order takes its composition
// (cbi); a stored basket keeps its own components and their proposal prices. Layout: UnFormCestaOPTela.cpp.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "stock/production/UnServicoProducao.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaOP();

class TFormCestaOP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaOP(QWidget* parent = nullptr);
    ~TFormCestaOP() override;

    // The typed basket's composition, the order's baskets and the selected basket's components.
    TDataSet Composicao, Cestas, Componentes;
    TDataSource DsComposicao, DsCestas, DsComponentes;
    TConstrutorTela Construtor{this};
    TDBGrid *DBGridProMP = nullptr, *DBGridOPI = nullptr, *DBGridOPIMP = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                    *tbBuscar = nullptr, *tbImprMapa = nullptr, *tbImprProd = nullptr, *tbSair = nullptr,
                    *bbPro = nullptr, *bbseta = nullptr;
    QTabWidget *PageControl = nullptr, *PageControlOrdem = nullptr;
    QWidget* PanelProduto = nullptr;
    QLabel *LabelCodigo = nullptr, *LabelItens = nullptr;
    QLineEdit *EditData = nullptr, *EditPardes = nullptr, *EditProposta = nullptr, *Editcodpro = nullptr,
              *EditProDes = nullptr, *EditEmbDes = nullptr, *EditEstoque = nullptr, *Editqtderes = nullptr,
              *EditqtdeBloq = nullptr, *EditqtdeDisp = nullptr, *EditQtde = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    // "Relação": the company's orders by status, creation days, code and proposal, read only.
    TQuery QueryRelacao, QueryRelacaoCestas, QueryRelacaoItens;
    TDataSource DsRelacao, DsRelacaoCestas, DsRelacaoItens;
    TDBGrid *DBGridRelacao = nullptr, *DBGridRelacaoCestas = nullptr, *DBGridRelacaoItens = nullptr;
    QComboBox *cbSta = nullptr, *cbOrdem = nullptr;
    QCheckBox *CBQData = nullptr, *cbCresc = nullptr;
    QLineEdit *DTP1 = nullptr, *DTP2 = nullptr, *EditOpCod = nullptr, *EditOpPropCod = nullptr;
    // "&Selecionar": every filter a bound value; the order column one of the list's own.
    void SelecionarClick();

    enum TEstado { Consulta, Insercao, Alteracao };
    TEstado Estado() const { return m_estado; }
    int Ordem() const { return m_ordem; }
    const QList<TItemOrdem>& Itens() const { return m_itens; }

    // The user's rights on the screen (insert, alter, delete), read when it is created.
    TPermissoesTela Permissoes;
    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    // The company's open orders, those of a proposal and those made here.
    void tbBuscarClick();
    // "Impr.&Sep" and "Impr.&Prod": the report server's separation and production maps of the order shown.
    void tbImprMapaClick();
    void tbImprProdClick();
    void bbsetaClick();
    // Leaving the basket code: its stock and composition; a basket already in the order asks to alter or drop it.
    void EditcodproExit();
    // Enter in "Quantidade": the basket's whole number of baskets checked against each component's free stock
    // (less what the order's other baskets take) and entered into the order.
    void AdicionarCesta();
    void CarregarOrdem(int Ordem);

protected:
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void imprimir(const QString& Relatorio, const char* MensagemEdicao, const char* MensagemSemOrdem);
    void atualizarEstado();
    void limparPainel();
    void mostrarItens();
    void mostrarComponentes();
    void calcularQuantidades();
    // What the order as typed takes of a component, in its main packagings, leaving out one basket (0: none).
    double consumoSessao(int Componente, int CestaExcluida) const;
    TEstado m_estado = Consulta;
    int m_ordem = 0;
    QString m_status, m_versao;
    QList<TItemOrdem> m_itens;
    // What the stored order reserved of each component, in main packagings (given back to the availability shown).
    QHash<int, double> m_guardado;
    QHash<int, double> m_atendida; // baskets produced of each stored basket
    int m_cesta = 0; // the basket the panel shows
};

} // namespace tavoren
