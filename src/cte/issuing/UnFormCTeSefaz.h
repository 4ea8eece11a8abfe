#pragma once
// "CT- e": the transmission of one CT-e, opened modally by the entry screen's "CT-e" button. Each button runs one
// operation of the issuing service (TServicoCTe) for this CT-e — "&Enviar" (generate, send, then consult and
// store the authorisation), "&Gerar XML", "&Consultar", "&Imprimir", "&Cancelar" (after asking the justification) —
// with the seven buttons disabled meanwhile, and shows the service's messages in a time-stamped log (kind 0 black,
// 1 red, 3 green) painted as each arrives. After every sending the log is appended to the day's transmission log.
// "&Config." opens the settings screen and loads the settings again. A plain dialog; its components are declared in
// UnFormCTeSefazTela.cpp.

#include "UnServicoCTeEmissao.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosControle.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPushButton;
class QTextEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCTeSefaz();

class TFormCTeSefaz : public QDialog, public IPreviaTeclado {
    Q_OBJECT
public:
    // The CT-e it works on; the settings are loaded at once (a missing or invalid one is shown in red).
    explicit TFormCTeSefaz(int CTe, QWidget* parent = nullptr);
    ~TFormCTeSefaz() override;

    int CTe = 0;
    std::unique_ptr<TServicoCTe> Servico;
    TConstrutorTela Componentes{this};
    QTextEdit* RichEdit1 = nullptr;
    QPushButton *bbFechar = nullptr, *bbEnviar = nullptr, *bbConfig = nullptr, *bbImprimir = nullptr,
                *bbGerarXml = nullptr, *bbConsultar = nullptr, *bbCancelar = nullptr;

    void bbEnviarClick();
    void bbGerarXmlClick();
    void bbImprimirClick();
    void bbConsultarClick();
    void bbCancelarClick();
    void bbConfigClick();
    void bbFecharClick();

    // The service's message callback: one log line in the colour of its kind, painted at once.
    void ExibirMensagem(const QString& Texto, int Tipo);
    // All seven buttons disabled (true) or enabled together.
    void Bloquear(bool Bloqueado);
    // The log appended to the day's transmission log.
    void SalvarLog();
    // The modal run through the answer provider.
    int ShowModal();

protected:
    bool PreviaTecladoAtiva() const override { return true; }
    void TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers Shift) override;
    void CaracterePrevia(QChar&) override {}
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Clears the log and runs the operation for this CT-e alone with the buttons locked; an error that escapes it
    // is written red.
    void Executar(const std::function<void()>& Operacao);
    void Configurar();
    bool m_ocupado = false;
};

} // namespace tavoren
