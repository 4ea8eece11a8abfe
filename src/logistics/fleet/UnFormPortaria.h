#pragma once
// "Portaria": the gatehouse registers a vehicle's exit and its entry back, for a load or a gatehouse occurrence,
// with the odometer, the date and time and an observation. The first page chooses the kind of trip; the second shows
// the trip, its visit (not left, out, back) and the actions its state allows. The rules are TServicoPortaria's
// (UnServicoPortaria.h). Opened by the dispatcher key "formportaria".

#include "UnServicoPortaria.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QWidget;

namespace tavoren {

class TWizardPageControl;

const TDeclaracaoTela& DeclaracaoFormPortaria();

class TFormPortaria : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPortaria(QWidget* parent = nullptr);
    ~TFormPortaria() override;

    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QGroupBox *GroupCarregamento = nullptr, *GroupOcorrencia = nullptr, *GroupSaida = nullptr,
              *GroupEntrada = nullptr;
    QWidget* PanelObs = nullptr;
    QLineEdit *EditCarregamento = nullptr, *EditOcorrencia = nullptr, *EditSaidaKM = nullptr, *EditEntradaKM = nullptr;
    QDateEdit *DateSaida = nullptr, *DateEntrada = nullptr;
    QTimeEdit *TimeSaida = nullptr, *TimeEntrada = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QPushButton *btnVoltar = nullptr, *btnDesfazer = nullptr, *btnEntrada = nullptr, *btnSaida = nullptr;

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void btnCarregamentoClick();
    void btnServicoClick();
    void btnVoltarClick();
    void btnSaidaClick();
    void btnEntradaClick();
    void btnDesfazerClick();
    // The typed trip shown with its visit.
    void EditCodigoExit();

    TTipoViagem Tipo() const { return m_tipo; }
    int RegistroPortaria() const { return m_registro; }

private:
    void Iniciar(TTipoViagem Tipo);
    void Limpar();
    void Resetar();
    void MostrarViagem();
    QLineEdit* EditCodigo() const;
    void Concluir(const QString& Mensagem);
    // The action's checks of the screen and its run; a refusal is shown as a warning, the screen left as it was.
    void Executar(TOperacaoPortaria Operacao, const QString& Pergunta);
    void Mostrar(const char* nome, const QString& texto);

    std::unique_ptr<TWizardPageControl> m_wizard;
    TTipoViagem m_tipo = TTipoViagem::Carregamento;
    int m_registro = 0, m_veiculo = 0, m_motorista = 0;
};

} // namespace tavoren
