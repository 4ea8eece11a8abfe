/*
 * Runs the issuing service's operations for one CT-e and shows their progress in a log. The button
 * handlers pass a lambda to Executar, which locks the form, loads the CT-e into the service and
 * turns exceptions into red lines. Messages come back through OnMensagem to ExibirMensagem, which
 * processes events in mid-operation; m_ocupado therefore guards closing until the operation ends.
 */
#include "UnFormCTeSefaz.h"

#include "UnFormCTeConfig.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormProcesso.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace tavoren {

namespace {

// Kinds other than 1 and 3, including 2, fall to black.
QColor CorTipo(int Tipo)
{
    switch (Tipo) {
    case 1: return QColor(255, 0, 0);
    case 3: return QColor(0, 128, 0);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

TFormCTeSefaz::TFormCTeSefaz(int Codigo, QWidget* parent)
    : QDialog(parent), CTe(Codigo)
{
    auto* area = new QWidget(this);
    Componentes.Construir(area, DeclaracaoFormCTeSefaz());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(area);
    setObjectName(QStringLiteral("FormCTeSefaz"));
    setWindowTitle(QStringLiteral("CT- e [v16.08.24.01]"));
    resize(690, 480);
    RichEdit1->setReadOnly(true);
    for (QPushButton* b : {bbFechar, bbEnviar, bbConfig, bbImprimir, bbGerarXml, bbConsultar, bbCancelar})
        b->setAutoDefault(false);

    RichEdit1->clear();
    Servico = std::make_unique<TServicoCTe>();
    // Set after the widgets exist, since the callback writes to RichEdit1, and before
    // Configurar(), so messages sent while the settings load are shown too.
    Servico->OnMensagem = [this](const QString& Texto, int Tipo) { ExibirMensagem(Texto, Tipo); };
    Configurar();
    Bloquear(false);
}

TFormCTeSefaz::~TFormCTeSefaz() = default;

int TFormCTeSefaz::ShowModal()
{
    return ProvedorRespostas().ExecutarModal(*this);
}

// A missing or invalid setting is shown in red; the buttons stay usable (the settings screen mends it).
void TFormCTeSefaz::Configurar()
{
    try {
        Servico->Configurar();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8(e.what()), 1);
    }
}

void TFormCTeSefaz::ExibirMensagem(const QString& Texto, int Tipo)
{
    EscreverLinhaLog(*RichEdit1, Texto, CorTipo(Tipo));
    repaint();
    // Operations run on the interface thread, so without this the log would not be painted until
    // they ended. It also delivers clicks and keys, which is why the buttons are disabled and
    // closeEvent and reject check m_ocupado.
    QCoreApplication::processEvents();
}

void TFormCTeSefaz::Bloquear(bool Bloqueado)
{
    m_ocupado = Bloqueado;
    for (QPushButton* b : {bbFechar, bbEnviar, bbConfig, bbImprimir, bbGerarXml, bbConsultar, bbCancelar})
        b->setEnabled(!Bloqueado);
}

void TFormCTeSefaz::Executar(const std::function<void()>& Operacao)
{
    Bloquear(true);
    RichEdit1->clear();
    try {
        // Emptied first because the service keeps its list between operations; otherwise a second
        // click would add the same CT-e again.
        Servico->CTes.clear();
        Servico->AdicionarCTe(CTe);
        Operacao();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8(e.what()), 1);
    }
    // Also reached after a caught exception, so a failed operation gives the buttons back.
    Bloquear(false);
}

void TFormCTeSefaz::bbEnviarClick()
{
    // If Enviar throws, Consultar is skipped. Executar does not rethrow, so the log is saved
    // either way, red line included.
    Executar([this] {
        Servico->Enviar();
        Servico->Consultar();
    });
    SalvarLog();
}

void TFormCTeSefaz::bbGerarXmlClick()
{
    Executar([this] { Servico->GerarXML(); });
}

void TFormCTeSefaz::bbImprimirClick()
{
    Executar([this] { Servico->Imprimir(); });
}

void TFormCTeSefaz::bbConsultarClick()
{
    Executar([this] { Servico->Consultar(); });
}

void TFormCTeSefaz::bbCancelarClick()
{
    Executar([this] {
        QString justificativa;
        // Asked inside Executar, with the CT-e already loaded and the buttons locked. Declining
        // just ends the lambda, and the service cancels nothing.
        if (!PerguntarTexto(QStringLiteral("Justificativa"), QStringLiteral("Informe a Justificativa para cancelamento"),
                            justificativa))
            return;
        Servico->Cancelar(CTe, justificativa);
    });
}

void TFormCTeSefaz::bbConfigClick()
{
    TFormCTeConfig config(this);
    config.ShowModal();
    RichEdit1->clear();
    // Loaded again even when the dialog was closed without saving.
    Configurar();
}

void TFormCTeSefaz::bbFecharClick()
{
    close();
}

void TFormCTeSefaz::SalvarLog()
{
    // Returns an error text, empty on success. The error is shown after the log was taken, so that
    // line is on screen only.
    const QString erro = TServicoCTe::SalvarLog(RichEdit1->toPlainText());
    if (!erro.isEmpty())
        ExibirMensagem(erro, 1);
}

void TFormCTeSefaz::TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        bbFecharClick();
    }
}

// Not while an operation runs: the log repaints meanwhile, and the service must finish what it began.
void TFormCTeSefaz::closeEvent(QCloseEvent* e)
{
    if (m_ocupado) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFormCTeSefaz::reject()
{
    // Covers the paths that reach reject() without a close event.
    if (!m_ocupado)
        QDialog::reject();
}

} // namespace tavoren
