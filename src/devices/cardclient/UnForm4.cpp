#include "UnForm4.h"

#include "framework/widgets/ProvedorRespostas.h"

#include <QListWidget>
#include <QPushButton>

namespace tavoren {

TForm4::TForm4(const QString& Titulo, const QStringList& Opcoes, QWidget* parent)
    : TFormClienteTEF(QStringLiteral("Form4"), QStringLiteral("OnExibeMenu"), Titulo, parent)
{
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont fonte = ListBox1->font();
    fonte.setBold(true);
    fonte.setPixelSize(19);
    ListBox1->setFont(fonte);
    ListBox1->addItems(Opcoes);
    if (!Opcoes.isEmpty())
        ListBox1->setCurrentRow(0);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
    Montar(ListBox1, 420, 360);
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ListBox1->setFocus();
    if (ListBox1->count() > 0 && ListBox1->currentRow() < 0)
        ListBox1->setCurrentRow(0);
}

void TForm4::Executar(int& ItemSelecionado, bool& VoltarMenu)
{
    const int resultado = ProvedorRespostas().ExecutarModal(*this);
    if (resultado == mrOk)
        ItemSelecionado = ListBox1->currentRow();
    else if (resultado == mrRetry)
        VoltarMenu = true;
}

} // namespace tavoren
