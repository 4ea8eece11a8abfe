#pragma once
// "Visita": one visit with everything around it (the client's record, addresses, references, portfolio data,
// purchase and payment history, orders and the order taken in the visit) and its comments. Callers create it, give
// it the visit and the mode with Abrir, show it modally and free it: mode "G" (supervisor) shows the visit's
// toolbar ("&Alterar", "&Gravar", "&Excluir") and writes new comments ("Incluir"); any other mode ("V", the
// seller) hides the toolbar and answers the comment under the cursor ("Responder"). Writes go through the visit
// services (UnServicoVisitas.h, UnServicoComentariosVisita.h). The components are declared in
// UnFrmManVisitasVisuTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFrmManVisitasVisu();

class TFrmManVisitasVisu : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmManVisitasVisu(QWidget* parent = nullptr);
    ~TFrmManVisitasVisu() override;

    // The visit and the mode ("G" supervisor, "V" seller); reads the visit and all that hangs on it.
    void Abrir(int Visita, const QString& Modo);
    QString Modo() const { return m_modo; }
    int Visita() const;
    // A comment being written (new or answer).
    bool EscrevendoComentario() const { return m_comentario != TComentario::Nenhum; }
    bool EditandoVisita() const { return m_editandoVisita; }

    // ---- data
    TQuery QueryVisita, QueryComentarios, QueryPar, QueryCli, QueryCliR, QueryCliBan, QueryCliTC, QueryCliRCA,
        QueryCliPCred, QueryVisitasCli, QueryTitulos, QueryNF, QueryNFI, QueryPVPend, QueryPVIPend, QueryPVHist,
        QueryPVIHist, QueryPedido, QueryPedidoItens;
    TDataSource DsComentarios, DsPar, DsCli, DsCliR, DsCliBan, DsCliTC, DsCliRCA, DsCliPCred, DsVisitasCli,
        DsTitulos, DsNF, DsNFI, DsPVPend, DsPVIPend, DsPVHist, DsPVIHist, DsPedido, DsPedidoItens;

    // ---- components
    TConstrutorTela Componentes{this};
    QWidget* ToolBar1 = nullptr;
    QToolButton* tbAlterar = nullptr;
    QToolButton* tbGravar = nullptr;
    QToolButton* tbExcluir = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* EditCodigo = nullptr;
    QDateTimeEdit* DataAgendamento = nullptr;
    QLineEdit* EditVendLancou = nullptr;
    QLineEdit* EditDataRealizacao = nullptr;
    QLineEdit* EditVendRealizou = nullptr;
    QLineEdit* EditDataLancamento = nullptr;
    QComboBox* ComboTipo = nullptr;
    QComboBox* ComboAtendimento = nullptr;
    QComboBox* ComboNatureza = nullptr;
    QPlainTextEdit* MemoVisita = nullptr;
    TDBGrid* DBGridComentarios = nullptr;
    QPlainTextEdit* MemoComentario = nullptr;
    QPlainTextEdit* MemoResposta = nullptr;
    QLabel* LabelDeComentario = nullptr;
    QLabel* LabelDataComentario = nullptr;
    QLabel* LabelDeResposta = nullptr;
    QLabel* LabelDataResposta = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnExcluirComentario = nullptr;
    QPushButton* BtnGravarComentario = nullptr;
    QLabel* PanelCodigoCliente = nullptr;
    QComboBox* CBBeneficio = nullptr;
    QLineEdit* EditLimiteDisponivel = nullptr;
    QLineEdit* EditAcumulado = nullptr;
    QLineEdit* EditVencido = nullptr;
    QLineEdit* EditMaiorCompra = nullptr;
    QLineEdit* EditMaiorAtraso = nullptr;
    QPlainTextEdit* MemoRefEnt = nullptr;
    QPlainTextEdit* MemoRefCob = nullptr;
    QPlainTextEdit* MemoBloqObs = nullptr;
    QPlainTextEdit* MemoObsCli = nullptr;
    QPlainTextEdit* MemoVisitaCli = nullptr;
    QLabel* PanelCodigoPedido = nullptr;
    QLineEdit* EditPedidoOperacao = nullptr;
    QLineEdit* EditPedidoVendedor = nullptr;
    QLineEdit* EditPedidoCobranca = nullptr;
    QLineEdit* EditPedidoPlano = nullptr;
    QPlainTextEdit* MemoObsNF = nullptr;
    QPlainTextEdit* MemoDadosCob = nullptr;
    QLineEdit* EditPedidoTotal = nullptr;

    // ---- handlers
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void CancelarAlteracaoVisita();
    void BtnIncluirClick();
    void BtnGravarComentarioClick();
    void BtnExcluirComentarioClick();
    void CancelarComentario();
    void Navegar(int Passo); // -2 first, -1 prior, 1 next, 2 last

private:
    enum class TComentario { Nenhum, Novo, Resposta };

    void LerVisita();
    void MostrarVisita();
    void LerCliente(int Cliente);
    void LerPedido();
    void LerComentarios(int Manter = 0);
    void MostrarComentario();
    void AtualizarBotoes();

    QString m_modo = QStringLiteral("G");
    int m_visita = 0;
    bool m_alterar = false, m_excluir = false;
    bool m_editandoVisita = false;
    TComentario m_comentario = TComentario::Nenhum;
};

} // namespace tavoren
