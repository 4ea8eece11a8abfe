/*
 * Runs a service order's electronic invoice actions from a small modal window and shows their
 * progress as a coloured log. Each action button goes through Executar, which locks the buttons,
 * clears the log, runs the action and turns an exception into a red line. The service calls back
 * into the window twice: for progress lines, and to hand over each web request, which a worker
 * thread runs while a local event loop keeps the window alive. The busy flag ties this together,
 * since closing is refused while it is set.
 */
#include "UnFormPVServSefaz.h"

#include "framework/data/PastaPrograma.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormProcesso.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "serviceorders/EventosServ.h"
#include "serviceorders/UnServicoPVServFaturar.h"

#include <QCloseEvent>
#include <QDate>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>
#include <thread>

namespace tavoren {

namespace {

QColor CorTipo(int tipo)
{
    switch (tipo) {
    case 1: return QColor(255, 0, 0);
    case 3: return QColor(0, 128, 0);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

TFormPVServSefaz::TFormPVServSefaz(int Codigo, QWidget* parent)
    : QDialog(parent)
    , CodigoServico(Codigo)
{
    setObjectName(QStringLiteral("FormPVServSefaz"));
    setWindowTitle(QStringLiteral("NF - e"));
    resize(690, 479);
    auto* layout = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    MarcarSomenteExibicao(RichEdit1);
    layout->addWidget(RichEdit1, 1);
    PanelFechar = new QWidget(this);
    PanelFechar->setObjectName(QStringLiteral("PanelFechar"));
    auto* botoes = new QHBoxLayout(PanelFechar);
    botoes->setContentsMargins(0, 0, 0, 0);
    const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, void (TFormPVServSefaz::*acao)()) {
        b = new QPushButton(texto, PanelFechar);
        b->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, acao);
    };
    botao(bbGerarXml, "bbGerarXml", QStringLiteral("&Gerar XML"), &TFormPVServSefaz::bbGerarXmlClick);
    botao(bbImprimir, "bbImprimir", QStringLiteral("&Imprimir"), &TFormPVServSefaz::bbImprimirClick);
    botao(bbConsultar, "bbConsultar", QStringLiteral("&Consultar"), &TFormPVServSefaz::bbConsultarClick);
    botao(bbEnviar, "bbEnviar", QStringLiteral("&Enviar"), &TFormPVServSefaz::bbEnviarClick);
    botoes->addStretch(1);
    botao(bbFechar, "bbFechar", QStringLiteral("&Fechar"), &TFormPVServSefaz::bbFecharClick);
    layout->addWidget(PanelFechar);

    RichEdit1->clear();
    // Both callbacks capture this window, which owns Servico, so they cannot outlive it. They are
    // set before Configurar, whose exception leaves the constructor and reaches
    // MostrarFormPVServSefaz.
    Servico.AoProgresso = [this](const QString& texto, int tipo) { MostrarProgresso(texto, tipo); };
    Servico.ExecutorRequisicoes = [this](const std::function<void()>& r) { RequisitarEmSegundoPlano(r); };
    Servico.Configurar();
    AjustarBotoes(false);
}

TFormPVServSefaz::~TFormPVServSefaz() = default;

void TFormPVServSefaz::MostrarProgresso(const QString& Texto, int Tipo)
{
    EscreverLinhaLog(*RichEdit1, Texto, CorTipo(Tipo));
    // Paints at once: database and printing steps run on this thread without returning to the
    // event loop, so a merely scheduled repaint would show their lines late.
    RichEdit1->repaint();
}

void TFormPVServSefaz::AjustarBotoes(bool Ocupado)
{
    m_ocupado = Ocupado;
    for (QPushButton* b : {bbGerarXml, bbImprimir, bbConsultar, bbEnviar, bbFechar})
        b->setEnabled(!Ocupado);
}

void TFormPVServSefaz::RequisitarEmSegundoPlano(const std::function<void()>& Requisicao)
{
    // The loop object belongs to this thread, so the queued quit is delivered here. An exception
    // leaving the worker's function would end the program, so it is kept in erro and thrown again
    // on this thread.
    QEventLoop espera;
    std::exception_ptr erro;
    std::thread trabalho([&] {
        try {
            Requisicao();
        } catch (...) {
            erro = std::current_exception();
        }
        // Queued: the loop ends on this thread, also when the request ended before the loop started.
        QMetaObject::invokeMethod(&espera, [&espera] { espera.quit(); }, Qt::QueuedConnection);
    });
    // User input is refused meanwhile (buttons disabled, closing refused), so nothing starts a second action.
    espera.exec();
    // Joining comes before erro is read and before espera is destroyed, because the worker uses
    // both.
    trabalho.join();
    if (erro)
        std::rethrow_exception(erro);
}

void TFormPVServSefaz::Executar(const std::function<void()>& Acao)
{
    AjustarBotoes(true);
    RichEdit1->clear();
    try {
        Acao();
    } catch (const std::exception& e) {
        MostrarProgresso(QString::fromUtf8(e.what()), 1);
    }
    // Reached after success and after a caught error alike, so a failed action does not leave the
    // window locked.
    AjustarBotoes(false);
}

void TFormPVServSefaz::bbGerarXmlClick()
{
    Executar([this] {
        TServicoPVServFaturar(CodigoServico).Faturar();
        Servico.CodigoServico = CodigoServico;
        Servico.Gerar();
    });
}

void TFormPVServSefaz::bbImprimirClick()
{
    Executar([this] {
        Servico.CodigoServico = CodigoServico;
        Servico.Imprimir();
    });
}

void TFormPVServSefaz::bbConsultarClick()
{
    Executar([this] {
        Servico.CodigoServico = CodigoServico;
        Servico.Consultar();
    });
}

void TFormPVServSefaz::bbEnviarClick()
{
    Executar([this] {
        // Sending invoices the order again first; if that throws, Enviar is skipped. The note sent
        // is the one Gerar left in Servico.
        TServicoPVServFaturar(CodigoServico).Faturar();
        Servico.CodigoServico = CodigoServico;
        Servico.Enviar();
    });
    GravarLog();
}

void TFormPVServSefaz::bbFecharClick()
{
    close();
}

QString TFormPVServSefaz::ArquivoLog(const QDate& Dia)
{
    return ArquivoLogDoDia(QStringLiteral("NFeServico"), Dia);
}

// The day's file keeps every send of the day, one after the other.
void TFormPVServSefaz::GravarLog()
{
    const QString erro = AnexarLogDoDia(QStringLiteral("NFeServico"), RichEdit1->toPlainText());
    // A failure to write the file is added to the log on screen and does not undo the send.
    if (!erro.isEmpty())
        MostrarProgresso(erro, 1);
}

void TFormPVServSefaz::keyPressEvent(QKeyEvent* e)
{
    // Escape takes the same way as the close button, so closeEvent applies the busy check.
    if (e->key() == Qt::Key_Escape) {
        bbFecharClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormPVServSefaz::closeEvent(QCloseEvent* e)
{
    if (m_ocupado) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFormPVServSefaz::reject()
{
    if (!m_ocupado)
        QDialog::reject();
}

void MostrarFormPVServSefaz(int CodigoServico, QWidget* parent)
{
    // Stays empty when the constructor throws, so nothing is shown after the message.
    std::unique_ptr<TFormPVServSefaz> janela;
    try {
        janela = std::make_unique<TFormPVServSefaz>(CodigoServico, parent);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), 4);
        return;
    }
    ProvedorRespostas().ExecutarModal(*janela);
}

void InstalarNFeServico()
{
    // Cancelling opens no window: its service lives for one call, has no callbacks, and therefore
    // sends its requests on the calling thread and lets its exceptions reach the caller.
    AcoesNFeServico().Enviar = [](int codigo, QWidget* pai) { MostrarFormPVServSefaz(codigo, pai); };
    AcoesNFeServico().Cancelar = [](int codigo, const QString& justificativa) {
        TServicoPVServNFe servico;
        servico.CodigoServico = codigo;
        servico.Configurar();
        servico.Cancelar(justificativa);
    };
}

} // namespace tavoren
