#pragma once
// The window in which a user issues the NF-e of one service order: "&Gerar XML" invoices the order and builds,
// signs and files its note, "&Enviar" sends the note built in this opening of the window, "&Consultar" asks the
// authority about the recorded key, "&Imprimir" prints the filed note's DANFE. The service's progress is a
// coloured, time-stamped log (kind 0 black, 1 red, 3 green).
//
// While an action runs its web-service requests go to a worker thread and the window keeps painting its log; the
// five buttons are disabled and the window refuses to close until the action ends. The database and the printing
// stay on this thread (the program's one connection is never shared between threads). After every send, also a
// failed one, the log is appended to the day's file "yyyy_mm_dd.log" in the program's data folder.

#include "UnServicoPVServNFe.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QTextEdit;
class QWidget;

namespace tavoren {

class TFormPVServSefaz : public QDialog {
    Q_OBJECT
public:
    // Configures the service for the logged-in company; a configuration error is raised, and the window is not
    // to be shown.
    explicit TFormPVServSefaz(int CodigoServico, QWidget* parent = nullptr);
    ~TFormPVServSefaz() override;

    int CodigoServico = 0;
    TServicoPVServNFe Servico;

    QTextEdit* RichEdit1;
    QWidget* PanelFechar;
    QPushButton* bbGerarXml;
    QPushButton* bbImprimir;
    QPushButton* bbConsultar;
    QPushButton* bbEnviar;
    QPushButton* bbFechar;

    void MostrarProgresso(const QString& Texto, int Tipo);
    void AjustarBotoes(bool Ocupado);
    void GravarLog();
    bool Ocupado() const { return m_ocupado; }

    void bbGerarXmlClick();
    void bbImprimirClick();
    void bbConsultarClick();
    void bbEnviarClick();
    void bbFecharClick();

    // The day's log file (created with its folder when missing).
    static QString ArquivoLog(const QDate& Dia);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Clears the log and runs the action with the buttons locked; its error goes to the log in red.
    void Executar(const std::function<void()>& Acao);
    // One web-service request on a worker thread; this thread keeps handling its events until it ends.
    void RequisitarEmSegundoPlano(const std::function<void()>& Requisicao);
    bool m_ocupado = false;
};

// Opens the window modally for a service order; a configuration error is shown as a warning instead.
void MostrarFormPVServSefaz(int CodigoServico, QWidget* parent = nullptr);

// The service-order screen's NF-e actions (AcoesNFeServico, EventosServ.h): this window and the cancellation
// through TServicoPVServNFe. The main window installs them at start.
void InstalarNFeServico();

} // namespace tavoren
