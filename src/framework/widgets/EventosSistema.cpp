#include "EventosSistema.h"

#include "ProvedorRespostas.h"
#include "framework/data/DataSet.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <stdexcept>

namespace tavoren {

namespace {

const char* const kDicaGerada = "_DicaBalaoGerada";

TFabricaHistoricoDocumento& FabricaHistorico()
{
    static TFabricaHistoricoDocumento fabrica;
    return fabrica;
}

TFabricaExclusaoComMotivo& FabricaExclusao()
{
    static TFabricaExclusaoComMotivo fabrica;
    return fabrica;
}


} // namespace

void RestaurarSeparadores()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

namespace {

// What Qt's catalogue of this release leaves in English on the file dialogs: the kinds of the listed files (their
// context was renamed and the catalogue not followed). Searched after the catalogue, which answers first.
class TTraducoesArquivos : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* fonte, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> textos{
            {"Folder", QStringLiteral("Pasta")},        {"File Folder", QStringLiteral("Pasta de Arquivos")},
            {"Drive", QStringLiteral("Unidade")},       {"File", QStringLiteral("Arquivo")},
            {"%1 File", QStringLiteral("Arquivo %1")},  {"Shortcut", QStringLiteral("Atalho")},
            {"Alias", QStringLiteral("Atalho")},        {"Unknown", QStringLiteral("Desconhecido")}};
        return textos.value(QByteArray(fonte));
    }
};

} // namespace

bool InstalarTraducoesQt()
{
    static QTranslator* traducao = nullptr;
    if (traducao)
        return true;
    static const bool complemento = QCoreApplication::installTranslator(new TTraducoesArquivos(qApp));
    Q_UNUSED(complemento);
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducao = t;
    return true;
}

// ---- balloon hints ---------------------------------------------------------------------------------------------

void PrepararDicasBalao(QWidget* tela)
{
    if (!tela)
        return;
    const QList<QWidget*> controles = tela->findChildren<QWidget*>();
    for (QWidget* controle : controles) {
        // Labels and tool (speed) buttons have no window of their own and keep the ordinary hint.
        if (controle->objectName().isEmpty() || qobject_cast<QLabel*>(controle)
            || qobject_cast<QToolButton*>(controle))
            continue;
        const QString dica = controle->toolTip();
        if (dica.isEmpty() || dica == controle->property(kDicaGerada).toString())
            continue;
        const qsizetype barra = dica.indexOf(QLatin1Char('|'));
        if (barra < 0) {
            CriarDicaBalao(controle, 1, QStringLiteral("Informação"), QColor(), dica);
        } else {
            QString corpo = dica.mid(barra + 1);
            corpo.replace(QLatin1Char('|'), QLatin1Char('\n'));
            CriarDicaBalao(controle, 1, dica.left(barra), QColor(), corpo);
        }
    }
}

void CriarDicaBalao(QWidget* controle, int icone, const QString& titulo, const QColor& cor, const QString& texto)
{
    if (!controle)
        return;
    // A tooltip in the balloon's shape: an information sign and the title in bold over the body.
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'><tr><td><b>");
    if (icone == 1)
        html += QStringLiteral("&#x2139;&nbsp;");
    html += titulo.toHtmlEscaped() + QStringLiteral("</b></td></tr><tr><td>");
    html += texto.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html += QStringLiteral("</td></tr></table>");
    controle->setToolTip(html);
    controle->setProperty(kDicaGerada, html);
    controle->setProperty("DicaBalaoTitulo", titulo);
    controle->setProperty("DicaBalaoTexto", texto);
}

// ---- grids -----------------------------------------------------------------------------------------------------

void DesenharCelulaGrade(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice,
                         const QColor& corFonte, const QBrush& fundo)
{
    const bool gradeComFoco = opcao.widget && opcao.widget->hasFocus();
    const bool selecionada = opcao.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(opcao.rect, fundo);
    painter->setFont(opcao.font);
    painter->setPen(selecionada && gradeComFoco ? QColor(Qt::white) : corFonte);
    const QString texto = indice.data(Qt::DisplayRole).toString();
    if (VarianteNumerica(indice.data(Qt::EditRole))) {
        const int margem = opcao.font.bold() ? 8 : 2;
        painter->drawText(opcao.rect.adjusted(0, 0, -margem, 0), Qt::AlignRight | Qt::AlignVCenter, texto);
    } else {
        painter->drawText(opcao.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
    }
    painter->restore();
}

// ---- browser ---------------------------------------------------------------------------------------------------

void MostrarHTMLNavegador(QTextBrowser* navegador, const QString& html)
{
    if (!navegador)
        return;
    navegador->clear();
    navegador->setHtml(html);
}

void RolarNavegadorFim(QTextBrowser* navegador)
{
    if (!navegador || navegador->document()->isEmpty())
        return;
    navegador->verticalScrollBar()->setValue(navegador->verticalScrollBar()->maximum());
}

// ---- files, stored values, text ----------------------------------------------------------------------------------

bool BaixarArquivoURL(const QString& endereco, const QString& arquivo)
{
    const QUrl url = QUrl::fromUserInput(endereco);
    if (!url.isValid() || arquivo.isEmpty())
        return false;
    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A server that stops answering must not hold the screen forever: a minute without data ends the download.
    pedido.setTransferTimeout(60000);
    QNetworkReply* resposta = rede.get(pedido);
    QEventLoop laco;
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    if (!resposta->isFinished())
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = resposta->error() == QNetworkReply::NoError;
    const QByteArray dados = ok ? resposta->readAll() : QByteArray();
    resposta->deleteLater();
    if (!ok)
        return false;
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(dados) != dados.size())
        return false;
    return saida.commit();
}

QString CompletarZerosEsquerda(const QString& texto, int tamanho)
{
    QString limpo;
    limpo.reserve(texto.size());
    for (QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            limpo.append(c);
    if (limpo.size() >= tamanho)
        return limpo;
    return QString(tamanho - limpo.size(), QLatin1Char('0')) + limpo;
}

bool CapsLockAtivo()
{
    // The keyboard LEDs follow the lock state whatever the display server; they are readable by every user.
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList nomes = leds.entryList({QStringLiteral("*capslock")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : nomes) {
        QFile brilho(leds.filePath(nome + QStringLiteral("/brightness")));
        if (brilho.open(QIODevice::ReadOnly) && brilho.readAll().trimmed() != "0")
            return true;
    }
    return false;
}

// ---- dashboard panels ------------------------------------------------------------------------------------------

void RegistrarPainel(TListaPaineis& lista, QWidget* painel)
{
    if (!painel)
        return;
    if (TipoPainel* existente = LocalizarPainel(lista, painel)) {
        existente->Painel = painel;
        existente->Nome = painel->objectName();
        return;
    }
    lista.push_front({painel, painel->objectName()});
}

TipoPainel* LocalizarPainel(TListaPaineis& lista, const QWidget* painel)
{
    if (!painel)
        return nullptr;
    const QString nome = painel->objectName();
    for (TipoPainel& entrada : lista)
        if (entrada.Nome == nome)
            return &entrada;
    return nullptr;
}

// ---- document history --------------------------------------------------------------------------------------------

void MostrarHistoricoDocumento(const QVariant& documento)
{
    if (!FabricaHistorico())
        throw std::logic_error("no document history screen registered (DefinirFabricaHistoricoDocumento)");
    std::unique_ptr<QWidget> tela = FabricaHistorico()(documento);
    ProvedorRespostas().ExecutarModal(*tela);
}

void DefinirFabricaHistoricoDocumento(TFabricaHistoricoDocumento fabrica)
{
    FabricaHistorico() = std::move(fabrica);
}

// ---- deletion with a reason --------------------------------------------------------------------------------------

int MostrarExclusaoComMotivo(const QString& origem, TDataSource* fonte)
{
    if (!FabricaExclusao())
        throw std::logic_error("no deletion dialog registered (DefinirFabricaExclusaoComMotivo)");
    std::unique_ptr<QWidget> tela = FabricaExclusao()(origem, fonte);
    return ProvedorRespostas().ExecutarModal(*tela);
}

void DefinirFabricaExclusaoComMotivo(TFabricaExclusaoComMotivo fabrica)
{
    FabricaExclusao() = std::move(fabrica);
}

} // namespace tavoren
