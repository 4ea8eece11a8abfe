#include "UnFormClienteTEF.h"

#include "framework/widgets/ProvedorRespostas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavoren {

TFormClienteTEF::TFormClienteTEF(const QString& Nome, const QString& Caption, const QString& Titulo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(Nome);
    setWindowTitle(Caption);
    Panel1 = new QLabel(Titulo, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Reiniciar"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(mrRetry); });
}

void TFormClienteTEF::Montar(QWidget* Controle, int Largura, int Altura)
{
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Controle);
    layout->addLayout(botoes);
    resize(Largura, Altura);
}

} // namespace tavoren
