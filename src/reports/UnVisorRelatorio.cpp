/*
 * Fetches a report's address on a detached thread and shows the outcome in one of two stacked
 * pages, the waiting panel or the text browser. Each load has a TEstado of its own, shared by the
 * widget, the thread and the calls posted between them; while m_estado is set, a load is running.
 * Carregar starts the thread, and progredir and concluir come back as queued calls on the widget's
 * thread, so the page is changed only there. concluir ends the load by dropping the state.
 */
#include "UnVisorRelatorio.h"

#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/ClienteHTTP.h"

#include <QDir>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <atomic>
#include <thread>

namespace tavoren {

// Shared with the fetching thread: the widget clears `visor` (under the lock) when it goes, and the thread posts
// to it only while it is there.
struct TVisorRelatorio::TEstado {
    // Held while the thread posts to the widget, so the destructor cannot get past its own lock
    // while a post is under way.
    QMutex trava;
    TVisorRelatorio* visor = nullptr;
    // Atomic because the progress callback reads it before taking the lock.
    std::atomic<bool> cancelado{false};
};

// Starts on the empty browser page; nothing is fetched until Carregar is called.
TVisorRelatorio::TVisorRelatorio(QWidget* parent) : QWidget(parent)
{
    m_pilha = new QStackedLayout(this);
    PanelInfo = new QWidget(this);
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    auto* info = new QVBoxLayout(PanelInfo);
    info->addStretch();
    LabelInfo = new QLabel(QStringLiteral("Gerando Relatório. Aguarde..."), PanelInfo);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setAlignment(Qt::AlignCenter);
    LabelInfo->setWordWrap(true);
    QFont f = LabelInfo->font();
    f.setPointSize(f.pointSize() + 6);
    LabelInfo->setFont(f);
    lbPerc = new QLabel(QStringLiteral("0%"), PanelInfo);
    lbPerc->setObjectName(QStringLiteral("lbPerc"));
    lbPerc->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(PanelInfo);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // A range of 0 to 0 is Qt's busy bar, shown until the size of the answer is known.
    ProgressBar1->setRange(0, 0);
    info->addWidget(LabelInfo);
    info->addWidget(lbPerc);
    info->addWidget(ProgressBar1);
    info->addStretch();
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // A clicked link must not make the browser leave the report and load another page by itself.
    WebBrowser1->setOpenLinks(false);
    m_pilha->addWidget(PanelInfo);
    m_pilha->addWidget(WebBrowser1);
    m_pilha->setCurrentWidget(WebBrowser1);
}

TVisorRelatorio::~TVisorRelatorio()
{
    if (m_estado) {
        // The flag is raised before the lock is taken, so the next progress callback gives up
        // early. Once visor is null the thread can post nothing more to this widget, and Qt
        // discards the calls already queued for a destroyed object.
        m_estado->cancelado = true;
        QMutexLocker l(&m_estado->trava);
        m_estado->visor = nullptr;
    }
}

void TVisorRelatorio::mostrarCarregando(bool carregando)
{
    m_pilha->setCurrentWidget(carregando ? PanelInfo : static_cast<QWidget*>(WebBrowser1));
}

void TVisorRelatorio::Carregar(const QString& Endereco)
{
    if (m_estado) { // a page still loading is given up for the new one
        m_estado->cancelado = true;
        QMutexLocker l(&m_estado->trava);
        m_estado->visor = nullptr;
    }
    m_endereco = Endereco;
    // Emptied at the start, so Arquivo() does not name the previous report's file during this load
    // or after an HTML answer.
    m_arquivo.clear();
    LabelInfo->setText(QStringLiteral("Gerando Relatório. Aguarde..."));
    lbPerc->setText(QStringLiteral("0%"));
    ProgressBar1->setRange(0, 0);
    mostrarCarregando(true);
    // A new state for each load, never the old one reused: comparing the pointers is how a late
    // answer is told from the current one.
    auto estado = std::make_shared<TEstado>();
    estado->visor = this;
    m_estado = estado;
    TPedidoHTTP pedido;
    pedido.Url = Endereco;
    pedido.Opcoes.TempoLimiteMs = TempoLimiteMs;
    pedido.Opcoes.TamanhoMaximo = 256LL * 1024 * 1024;
    // Captures the state and not the widget, which may be gone by the time it is called. It
    // returns false once the load has been given up; otherwise the figures travel as a queued
    // call, because widgets may be touched only on their own thread.
    pedido.Progresso = [estado](qint64 recebido, qint64 total) {
        if (estado->cancelado)
            return false;
        QMutexLocker l(&estado->trava);
        if (estado->visor)
            QMetaObject::invokeMethod(estado->visor, [v = estado->visor, recebido, total] { v->progredir(recebido, total); },
                                      Qt::QueuedConnection);
        return true;
    };
    // The detached thread may outlive the widget, so it works on copies of the state pointer and
    // the request and never captures this.
    std::thread([estado, pedido] {
        int status = 0;
        QByteArray corpo, tipo;
        QString erro;
        try {
            TRespostaHTTP r = EnviarHTTP(pedido);
            status = r.Status;
            corpo = std::move(r.Corpo);
            tipo = std::move(r.TipoConteudo);
        } catch (const EErroHTTP& e) {
            // A cancelled fetch reports nothing: the widget has gone or has already moved on to
            // another load.
            if (e.Tipo() == EErroHTTP::Cancelado)
                return;
            erro = e.Tipo() == EErroHTTP::TempoEsgotado
                       ? QStringLiteral("O servidor de relatórios não respondeu a tempo. Tente novamente mais tarde.")
                       : e.Mensagem();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        QMutexLocker l(&estado->trava);
        if (estado->visor && !estado->cancelado)
            QMetaObject::invokeMethod(
                estado->visor,
                [v = estado->visor, estado, status, corpo, tipo, erro] {
                    // Checked again on delivery, since a new Carregar may have replaced the state
                    // after this answer was queued; the older answer is then dropped.
                    if (v->m_estado == estado)
                        v->concluir(status, corpo, tipo, erro);
                },
                Qt::QueuedConnection);
    }).detach();
}

// Without a known total the bar stays busy and the label keeps its text. Otherwise the bar counts
// thousandths and the label whole percents: 300 of 1200 bytes gives 250 and "25%". Both are capped
// in case more arrives than was announced.
void TVisorRelatorio::progredir(qint64 recebido, qint64 total)
{
    if (!m_estado)
        return;
    if (total > 0) {
        ProgressBar1->setRange(0, 1000);
        ProgressBar1->setValue(int(qMin<qint64>(1000, recebido * 1000 / total)));
        lbPerc->setText(QString::number(qMin<qint64>(100, recebido * 100 / total)) + QLatin1Char('%'));
    }
}

// Ends a load on the widget's thread. Each way out emits Concluido once, as its last step, after
// the page has been updated.
void TVisorRelatorio::concluir(int status, const QByteArray& corpo, const QByteArray& tipo, const QString& erro)
{
    // Dropped first, so Carregando() already answers false while a warning is shown and in
    // whatever is connected to Concluido.
    m_estado.reset();
    QString mensagem = erro;
    // The status counts only when the fetch itself brought no error, since it is still 0 when the
    // request failed. Anything outside 200 to 299 is a failure, so a 404 page is not shown as a
    // report.
    if (mensagem.isEmpty() && (status < 200 || status > 299))
        mensagem = QStringLiteral("O servidor de relatórios respondeu com erro (HTTP %1); o relatório não foi gerado.")
                       .arg(status);
    if (!mensagem.isEmpty()) {
        LabelInfo->setText(mensagem);
        lbPerc->clear();
        // Leaves the busy state: a range of 0 to 1 at value 0 is a still, empty bar.
        ProgressBar1->setRange(0, 1);
        ProgressBar1->setValue(0);
        mostrarCarregando(true);
        MostrarMensagem(mensagem, tmAdvertencia);
        emit Concluido(false);
        return;
    }
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(1000);
    lbPerc->setText(QStringLiteral("100%"));
    const QByteArray t = tipo.toLower();
    // The body's first bytes count as well as the declared type, so a PDF sent under another type
    // is still recognised. "application/vnd.ms-excel" contains "excel" and gives "xls";
    // "text/html" without the PDF mark matches nothing and goes to the text browser.
    const char* extensao = t.contains("pdf") || corpo.startsWith("%PDF") ? "pdf"
                           : t.contains("spreadsheet") || t.contains("excel") || t.contains("xls") ? "xls"
                                                                                                   : nullptr;
    if (!extensao) {
        WebBrowser1->setHtml(QString::fromUtf8(corpo));
        mostrarCarregando(false);
        emit Concluido(true);
        return;
    }
    QTemporaryFile arquivo(QDir::temp().filePath(QStringLiteral("relatorio-XXXXXX.") + QLatin1String(extensao)));
    // The file must outlive this function, because another program opens it; Qt fills in the
    // XXXXXX to make the name unique.
    arquivo.setAutoRemove(false);
    if (!arquivo.open() || arquivo.write(corpo) != corpo.size()) {
        mensagem = QStringLiteral("Não foi possível gravar o relatório no disco (%1).").arg(arquivo.fileName());
        LabelInfo->setText(mensagem);
        MostrarMensagem(mensagem, tmAdvertencia);
        emit Concluido(false);
        return;
    }
    // Closing flushes the buffered bytes before the outside viewer opens the file.
    arquivo.close();
    m_arquivo = arquivo.fileName();
    WebBrowser1->setPlainText(QStringLiteral("O relatório foi aberto no visualizador: %1")
                                  .arg(QDir::toNativeSeparators(m_arquivo)));
    mostrarCarregando(false);
    AbrirEndereco(QUrl::fromLocalFile(m_arquivo));
    emit Concluido(true);
}

} // namespace tavoren
