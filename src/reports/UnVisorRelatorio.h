#pragma once
// A report server's page inside a screen: the address fetched through the program's HTTP client off the user's
// thread, the progress ("Gerando Relatório. Aguarde...", the percentage and the bar) while it arrives, then an HTML
// page in a text browser, or a PDF / spreadsheet saved in the temporary folder and handed to the desktop's viewer
// (AbrirEndereco). An HTTP error, a server that cannot be reached or one that stalls is a message on the page and a
// warning, never a blank page. Destroying the widget (its window closed) mid-load cancels the fetch, and its end
// touches nothing. The fetch later report screens use.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QStackedLayout;
class QTextBrowser;

namespace tavoren {

class TVisorRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit TVisorRelatorio(QWidget* parent = nullptr);
    ~TVisorRelatorio() override;

    QWidget* PanelInfo = nullptr;
    QLabel* LabelInfo = nullptr;
    QLabel* lbPerc = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;

    int TempoLimiteMs = 120000; // the whole answer; a server silent longer is reported as stalled

    void Carregar(const QString& Endereco);
    void Recarregar() { if (!m_endereco.isEmpty()) Carregar(m_endereco); }
    bool Carregando() const { return static_cast<bool>(m_estado); }
    const QString& Endereco() const { return m_endereco; }
    // The file a PDF or spreadsheet answer was saved to ('' for HTML).
    const QString& Arquivo() const { return m_arquivo; }

signals:
    void Concluido(bool sucesso);

private:
    struct TEstado;
    void progredir(qint64 recebido, qint64 total);
    void concluir(int status, const QByteArray& corpo, const QByteArray& tipo, const QString& erro);
    void mostrarCarregando(bool carregando);
    std::shared_ptr<TEstado> m_estado;
    QStackedLayout* m_pilha = nullptr;
    QString m_endereco, m_arquivo;
};

} // namespace tavoren
