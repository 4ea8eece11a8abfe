/*
 * Lays out a fixed-size dialog whose icons and buttons all exist, hidden, from construction on,
 * and reveals the ones a message kind calls for. PrepararMensagem has to run before the window is
 * shown: it shows and moves the widgets and records BotaoFoco, which FormShow later focuses. The
 * memo's height comes from the line count in LinhasTexto, and the buttons and the form's height
 * follow it. Buttons, Esc and reject() all close through done() with an mr code, which is the
 * answer the caller gets.
 */
#include "FormMens.h"

#include "EventosTela.h"
#include "ProvedorRespostas.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace tavoren {

namespace {

// The smallest layout: the memo ends at 8 + 104 = 112, the buttons run from 120 to 145, and 13
// pixels remain below them up to 158. AjustarBarraRolagem derives its gaps of 8 and 13 from these
// values, so a change here also shifts the grown form.
constexpr int kTopoBotoes = 120;
constexpr int kLarguraBotao = 75;
constexpr int kAlturaBotao = 25;
constexpr int kTopoMemo = 8;
constexpr int kAlturaMemo = 104;
constexpr int kAlturaForm = 158;

// The icons share one rectangle and start hidden, so choosing one only takes a show().
QLabel* CriarImagem(QWidget* pai, const char* nome, QStyle::StandardPixmap icone)
{
    auto* img = new QLabel(pai);
    img->setObjectName(QLatin1String(nome));
    img->setGeometry(12, 12, 40, 40);
    img->setPixmap(pai->style()->standardIcon(icone, nullptr, pai).pixmap(32, 32));
    img->setAlignment(Qt::AlignCenter);
    img->hide();
    return img;
}

// The result code is bound to the button here and stays the same whatever caption the button is
// given later.
QPushButton* CriarBotao(TFormMens* pai, const char* nome, const QString& titulo, int esquerda, int resultado)
{
    auto* bt = new QPushButton(titulo, pai);
    bt->setObjectName(QLatin1String(nome));
    bt->setGeometry(esquerda, kTopoBotoes, kLarguraBotao, kAlturaBotao);
    bt->setAutoDefault(true);
    bt->hide();
    QObject::connect(bt, &QPushButton::clicked, pai, [pai, resultado] { pai->done(resultado); });
    return bt;
}

// Copies x only and reads it at the moment of the call, so a button must serve as source before it
// is moved itself.
void CopiarEsquerda(QPushButton* destino, const QPushButton* origem)
{
    destino->move(origem->x(), destino->y());
}

} // namespace

TFormMens::TFormMens(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMens"));
    setWindowTitle(QStringLiteral("Confirmar Exclusão de Arquivos"));
    setFixedSize(377, kAlturaForm);

    ImgExc = CriarImagem(this, "ImgExc", QStyle::SP_TrashIcon);
    ImgGrav = CriarImagem(this, "ImgGrav", QStyle::SP_DialogSaveButton);
    ImgAdv = CriarImagem(this, "ImgAdv", QStyle::SP_MessageBoxWarning);
    ImgInfo = CriarImagem(this, "ImgInfo", QStyle::SP_MessageBoxInformation);
    ImgConf = CriarImagem(this, "ImgConf", QStyle::SP_MessageBoxQuestion);
    ImgResAEC = CriarImagem(this, "ImgResAEC", QStyle::SP_MessageBoxCritical);

    bbSim = CriarBotao(this, "bbSim", QStringLiteral("&Sim"), 49, mrYes);
    bbNao = CriarBotao(this, "bbNao", QStringLiteral("&Não"), 133, mrNo);
    bbCancel = CriarBotao(this, "bbCancel", QStringLiteral("&Cancelar"), 216, mrCancel);
    bbOk = CriarBotao(this, "bbOk", QStringLiteral("&OK"), 300, mrOk);
    bbSim->setDefault(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(60, kTopoMemo, 309, kAlturaMemo);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->viewport()->setBackgroundRole(QPalette::Button);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormMens::Timer1Timer);

    RegistrarDialogoAberto(TDialogoFrente::Mensagem, this);
}

TFormMens::~TFormMens() = default;

// Expects a newly built form: the moves start from the constructor's x positions 49, 133, 216 and
// 300, and no widget is hidden or put back, so a second call would start from places already
// changed.
void TFormMens::PrepararMensagem(const QString& texto, quint8 tipo)
{
    QString exibido = texto;
    exibido.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Memo1->setPlainText(exibido);

    // Tests the eight bits of the quint8 from lowest to highest. If several are set, the last
    // matching case decides the caption and BotaoFoco.
    for (int bit = 1; bit <= 128; bit <<= 1) {
        if (!(tipo & bit))
            continue;
        switch (bit) {
        case tmConfirmaExclusao:
        case tmConfirmacao:
            CopiarEsquerda(bbSim, bbCancel);
            CopiarEsquerda(bbNao, bbOk);
            bbSim->show();
            bbNao->show();
            (bit == tmConfirmaExclusao ? ImgExc : ImgConf)->show();
            setWindowTitle(bit == tmConfirmaExclusao ? QStringLiteral("Mensagem Confirma Exclusão")
                                                     : QStringLiteral("Mensagem de Confirmação"));
            BotaoFoco = bbNao;
            break;
        case tmConfirmaGravacao:
        case tmAlterarExcluir:
            // The order matters: each button takes its right neighbour's x before that neighbour
            // moves, which gives 133, 216 and 300. Done backwards, all three would land on 300.
            CopiarEsquerda(bbSim, bbNao);
            CopiarEsquerda(bbNao, bbCancel);
            CopiarEsquerda(bbCancel, bbOk);
            // Only the captions change: "&Alterar" still closes with mrYes and "&Excluir" with
            // mrNo, so the caller must read the codes in the sense of this kind.
            if (bit == tmAlterarExcluir) {
                bbSim->setText(QStringLiteral("&Alterar"));
                bbNao->setText(QStringLiteral("&Excluir"));
                bbCancel->setText(QStringLiteral("&Cancelar"));
            }
            bbSim->show();
            bbNao->show();
            bbCancel->show();
            (bit == tmConfirmaGravacao ? ImgGrav : ImgResAEC)->show();
            setWindowTitle(bit == tmConfirmaGravacao ? QStringLiteral("Mensagem Confirma Gravação")
                                                     : QStringLiteral("Atenção"));
            // The buttons are autoDefault, so Enter right after opening presses the focused one:
            // bbCancel for tmConfirmaGravacao, bbSim for tmAlterarExcluir.
            BotaoFoco = bit == tmConfirmaGravacao ? bbCancel : bbSim;
            break;
        case tmAdvertencia:
        case tmInformacao:
            bbOk->show();
            (bit == tmAdvertencia ? ImgAdv : ImgInfo)->show();
            setWindowTitle(bit == tmAdvertencia ? QStringLiteral("Mensagem de Advertência")
                                                : QStringLiteral("Mensagem de Informação"));
            BotaoFoco = bbOk;
            break;
        case tmAlterarCancelar:
            CopiarEsquerda(bbSim, bbCancel);
            CopiarEsquerda(bbCancel, bbOk);
            // bbNao stays hidden here, so the answers are mrYes for "&Alterar" or mrCancel.
            bbSim->setText(QStringLiteral("&Alterar"));
            bbCancel->setText(QStringLiteral("&Cancelar"));
            bbSim->show();
            bbCancel->show();
            ImgResAEC->show();
            setWindowTitle(QStringLiteral("Atenção"));
            BotaoFoco = bbCancel;
            break;
        case tmOkCancelar: {
            // OK where Cancel usually sits, Cancel in OK's place at the right.
            const int xOk = bbOk->x();
            // Once bbOk has moved to 216 its old 300 can no longer be read from it, hence the copy
            // in xOk.
            CopiarEsquerda(bbOk, bbCancel);
            bbCancel->move(xOk, bbCancel->y());
            bbCancel->setText(QStringLiteral("&Cancelar"));
            bbOk->show();
            bbCancel->show();
            ImgConf->show();
            setWindowTitle(QStringLiteral("Mensagem de Confirmação"));
            BotaoFoco = bbOk;
            break;
        }
        }
    }
    AjustarBarraRolagem();
}

// Also works before the window is shown, since isHidden() reflects an explicit hide, while
// isVisible() stays false until the parent is visible. The sort is needed because buttons change
// places: for tmOkCancelar they are gathered as bbCancel (300), bbOk (216) and returned as "&OK",
// "&Cancelar".
QStringList TFormMens::BotoesVisiveis() const
{
    QList<QPushButton*> botoes;
    for (QPushButton* bt : {bbSim, bbNao, bbCancel, bbOk})
        if (!bt->isHidden())
            botoes.append(bt);
    std::stable_sort(botoes.begin(), botoes.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QStringList titulos;
    for (QPushButton* bt : botoes)
        titulos.append(bt->text());
    return titulos;
}

int TFormMens::LinhasTexto() const
{
    const QTextDocument* doc = Memo1->document();
    // The scroll bar's width is taken off whether or not the bar is shown, so the count cannot
    // change when AjustarBarraRolagem switches it. With no frame, a margin of 4 and a 17-pixel
    // bar, this gives 309 - 8 - 17 = 284.
    const qreal largura = std::max<qreal>(
        1, Memo1->width() - 2 * Memo1->frameWidth() - 2 * doc->documentMargin() - Memo1->verticalScrollBar()->sizeHint().width());
    const QFont fonte = Memo1->font();
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int linhas = 0;
    for (QTextBlock bloco = doc->begin(); bloco.isValid(); bloco = bloco.next()) {
        QTextLayout layout(bloco.text(), fonte);
        layout.setTextOption(opcao);
        layout.beginLayout();
        int n = 0;
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            // The width must be set before the next createLine(), which begins where this line
            // ends.
            linha.setLineWidth(largura);
            ++n;
        }
        layout.endLayout();
        // An empty paragraph still takes up one line.
        linhas += std::max(1, n);
    }
    return linhas;
}

// Computes from constants and the memo's unchanged top, so repeated calls do not drift. With
// 15-pixel lines and 12 of margins, 3 lines need 57, so the memo stays at 104 and the form at 158;
// 10 lines need 162, which puts the buttons at 178 and the form's height at 216.
void TFormMens::AjustarBarraRolagem()
{
    // A text longer than the box grows the box downwards, as far as the display leaves room; only what still does
    // not fit scrolls. The buttons follow the text's foot.
    const int linhas = LinhasTexto();
    const int entrelinha = Memo1->fontMetrics().lineSpacing();
    const int margens = 2 * Memo1->frameWidth() + 2 * int(Memo1->document()->documentMargin()) + 4;
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // The max() keeps the upper bound from falling below 104 on a very low display, since
    // std::clamp requires its low bound not to exceed the high one.
    const int alturaMaxima = std::max(kAlturaMemo, (tela ? tela->availableGeometry().height() : 768) - 120);
    const int altura = std::clamp(linhas * entrelinha + margens, kAlturaMemo, alturaMaxima);
    Memo1->setGeometry(Memo1->x(), Memo1->y(), Memo1->width(), altura);
    const int topo = Memo1->y() + altura + (kTopoBotoes - kTopoMemo - kAlturaMemo);
    for (QPushButton* bt : {bbSim, bbNao, bbCancel, bbOk})
        bt->move(bt->x(), topo);
    setFixedSize(width(), topo + kAlturaBotao + (kAlturaForm - kTopoBotoes - kAlturaBotao));
    Memo1->setVerticalScrollBarPolicy(linhas * entrelinha + margens > altura ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAlwaysOff);
}

// QDialog's own reject() would end with QDialog::Rejected; this way the result is mrCancel, even
// for kinds that show no bbCancel.
void TFormMens::reject()
{
    done(mrCancel);
}

void TFormMens::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormMens::FormShow()
{
    // Measured again because the font or the screen may differ from those at PrepararMensagem.
    AjustarBarraRolagem();
    // BotaoFoco is still null when no known kind bit was set; Qt's own choice of focus then
    // stands.
    if (BotaoFoco && !BotaoFoco->isHidden())
        BotaoFoco->setFocus(Qt::OtherFocusReason);
    Timer1->start();
}

// alert() acts only while the window is not the active one, and its 500 ms end before the next
// tick at 1000 ms.
void TFormMens::Timer1Timer()
{
    // The nearest this platform offers to flashing the taskbar entry.
    QApplication::alert(this, 500);
}

void TFormMens::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        done(mrCancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Enter in the memo clicks bbSim if it is shown, else bbOk, whichever button BotaoFoco names.
// Going through click() gives the same result code as the mouse, and the key is consumed even if
// neither button is shown.
bool TFormMens::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (!bbSim->isHidden())
                bbSim->click();
            else if (!bbOk->isHidden())
                bbOk->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tavoren
