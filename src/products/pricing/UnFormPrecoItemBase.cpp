#include "UnFormPrecoItemBase.h"

#include "EventosControle.h"
#include "EventosMensagem.h"
#include "EventosTexto.h"
#include "FormatoNumero.h"
#include "ProvedorRespostas.h"
#include "UnPercValorEdits.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavoren {

TFormPrecoItemBase::TFormPrecoItemBase(QWidget* parent) : QDialog(parent)
{
    m_painel = new QWidget(this);
    m_painel->setObjectName("PanelBotoes");
    lbSimulacao = new QLabel(QStringLiteral("**** MODO DE SIMULAÇÃO ****"), m_painel);
    lbSimulacao->setObjectName("lbSimulacao");
    lbSimulacao->setStyleSheet("color: red; font-weight: bold");
    lbSimulacao->hide();
    bbOK = new QPushButton(QStringLiteral("OK"), m_painel);
    bbOK->setObjectName("bbOK");
    BitBtn1 = new QPushButton(QStringLiteral("&Cancelar"), m_painel);
    BitBtn1->setObjectName("BitBtn1");
    for (QPushButton* b : {bbOK, BitBtn1})
        b->setAutoDefault(false);
    auto* l = new QHBoxLayout(m_painel);
    l->addWidget(lbSimulacao);
    l->addStretch();
    l->addWidget(bbOK);
    l->addWidget(BitBtn1);
    connect(bbOK, &QPushButton::clicked, this, [this] {
        Confirmado = true;
        done(mrOk);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Confirmado = false;
        done(mrCancel);
    });
}

QWidget* TFormPrecoItemBase::PainelBotoes() { return m_painel; }

void TFormPrecoItemBase::SetSimulacao(bool simulacao)
{
    bbOK->setEnabled(!simulacao);
    lbSimulacao->setVisible(simulacao);
}

bool TFormPrecoItemBase::Simulacao() const { return !bbOK->isEnabled(); }

void TFormPrecoItemBase::DispararSaidas(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* e : edits)
        TEventosControle::DispararExit(e);
}

QLineEdit* TFormPrecoItemBase::E(const char* nome) const
{
    auto* e = findChild<QLineEdit*>(QLatin1String(nome));
    Q_ASSERT_X(e, "TFormPrecoItemBase::E", nome);
    return e;
}

double TFormPrecoItemBase::N(const char* nome) const { return ConverterTextoNumero(E(nome)->text()); }

void TFormPrecoItemBase::V(const char* nome, double valor) const
{
    E(nome)->setText(FormatFloat(QStringLiteral("#,##0.0000"), valor));
}

void TFormPrecoItemBase::P(const char* nome, double percentual) const
{
    E(nome)->setText(FormatFloat(QStringLiteral("#,##0.00"), percentual));
}

void TFormPrecoItemBase::Sobre(const char* percentual, const char* valor, double base) const
{
    AplicarPercentual(true, E(percentual), E(valor), base);
}

void TFormPrecoItemBase::MarcarAbaixoReferencia(const char* nome, const char* referencia) const
{
    QLineEdit* e = E(nome);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, N(referencia) > N(nome) ? Qt::red : Qt::black);
    e->setPalette(p);
}

void TFormPrecoItemBase::CriarPares(QLineEdit* base, std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> pares)
{
    for (const auto& [perc, valor] : pares)
        new TPercValorEdits(perc, base, valor, [this] { Calcular(); }, this);
}

void TFormPrecoItemBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The dialog previews its controls' keys: any key but Esc counts as typing.
void TFormPrecoItemBase::showEvent(QShowEvent* event)
{
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    QDialog::showEvent(event);
}

bool TFormPrecoItemBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        m_digitou = true;
    return QDialog::eventFilter(watched, event);
}

// Esc and the close box: never an acceptance. Leaving a simulation after typing is confirmed first.
void TFormPrecoItemBase::reject()
{
    if (Simulacao() && m_digitou &&
        MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
        return;
    Confirmado = false;
    QDialog::reject();
}

} // namespace tavoren
