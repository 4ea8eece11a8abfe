/*
 * Keeps a one-month period in m_inicio and m_fim and mirrors it in the checked month button and
 * the year label. Click handlers work in a fixed order: Periodo sets the dates, the display is
 * updated from them, and NotificarPeriodo comes last, so a listener finds the panel already
 * consistent. DefinirMes follows the same path without the notification.
 */
#include "FramePainelMeses.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace tavoren {

TFramePainelMeses::TFramePainelMeses(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FramePainelMeses"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Adds each button to the layout as it is created, so the order of the calls is the order on
    // screen.
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        l->addWidget(b);
        return b;
    };
    sbAntAno = botao("sbAntAno", QStringLiteral("<<"));
    lbAno = new QLabel(this);
    lbAno->setObjectName(QStringLiteral("lbAno"));
    l->addWidget(lbAno);
    sbProxAno = botao("sbProxAno", QStringLiteral(">>"));
    sbAntMes = botao("sbAntMes", QStringLiteral("<<"));
    static const char* const nomes[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                          "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    // Slot 0 is unused, so that the index equals the month number.
    sb[0] = nullptr;
    for (int m = 1; m <= 12; ++m) {
        const QByteArray nome = "sb" + QByteArray::number(m);
        sb[m] = botao(nome.constData(), QString::fromLatin1(nomes[m - 1]));
        sb[m]->setCheckable(true);
        sb[m]->setProperty("Tag", m);
        grupo->addButton(sb[m], m);
        connect(sb[m], &QToolButton::clicked, this, [this, m] { sb1Click(m); });
    }
    sbProxMes = botao("sbProxMes", QStringLiteral(">>"));
    connect(sbAntMes, &QToolButton::clicked, this, [this] { sbAntMesClick(); });
    connect(sbProxMes, &QToolButton::clicked, this, [this] { sbProxMesClick(); });
    connect(sbAntAno, &QToolButton::clicked, this, [this] { sbAntAnoClick(); });
    connect(sbProxAno, &QToolButton::clicked, this, [this] { sbProxAnoClick(); });
    // AoMudarPeriodo cannot be set yet at this point, so the owner reads the starting period from
    // DataInicial and DataFinal.
    DefinirMes(QDate::currentDate());
}

// The last day is found by going to the next month's first day and one day back, which covers leap
// years and December: 10/02/2024 gives 01/02/2024 to 29/02/2024.
void TFramePainelMeses::Periodo(const QDate& qualquerDia)
{
    m_inicio = QDate(qualquerDia.year(), qualquerDia.month(), 1);
    m_fim = m_inicio.addMonths(1).addDays(-1);
}

// The exclusive group unchecks the previous month. setChecked() does not emit clicked, so marking
// a month never runs sb1Click. A number outside 1 to 12 finds no button and changes nothing.
void TFramePainelMeses::MarcarMes(int mes)
{
    if (auto* b = findChild<QToolButton*>(QStringLiteral("sb%1").arg(mes)))
        b->setChecked(true);
}

void TFramePainelMeses::MostrarAno()
{
    lbAno->setText(QString::number(m_inicio.year()));
}

void TFramePainelMeses::NotificarPeriodo()
{
    if (AoMudarPeriodo)
        AoMudarPeriodo(m_inicio, m_fim);
}

void TFramePainelMeses::DefinirMes(const QDate& Data)
{
    Periodo(Data);
    MarcarMes(Data.month());
    MostrarAno();
}

// Affects the user's clicks only; DefinirMes still works on a disabled panel.
void TFramePainelMeses::HabilitarPainel(bool Enabled)
{
    lbAno->setEnabled(Enabled);
    for (int m = 1; m <= 12; ++m)
        sb[m]->setEnabled(Enabled);
    for (QToolButton* b : {sbAntAno, sbProxAno, sbAntMes, sbProxMes})
        b->setEnabled(Enabled);
}

// The year is kept, so its label needs no update.
void TFramePainelMeses::sb1Click(int mes)
{
    Periodo(QDate(m_inicio.year(), mes, 1));
    MarcarMes(mes);
    NotificarPeriodo();
}

void TFramePainelMeses::sbAntMesClick()
{
    // m_inicio is always a first day, so addMonths never has to shorten the date. From January
    // 2024 this goes to December 2023, which is why the year label is refreshed too.
    Periodo(m_inicio.addMonths(-1));
    MarcarMes(m_inicio.month());
    MostrarAno();
    NotificarPeriodo();
}

void TFramePainelMeses::sbProxMesClick()
{
    Periodo(m_inicio.addMonths(1));
    MarcarMes(m_inicio.month());
    MostrarAno();
    NotificarPeriodo();
}

// The month stays the same, so its button remains checked as it is.
void TFramePainelMeses::sbAntAnoClick()
{
    Periodo(m_inicio.addYears(-1));
    MostrarAno();
    NotificarPeriodo();
}

void TFramePainelMeses::sbProxAnoClick()
{
    Periodo(m_inicio.addYears(1));
    MostrarAno();
    NotificarPeriodo();
}

} // namespace tavoren
