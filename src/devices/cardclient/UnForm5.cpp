#include "UnForm5.h"

#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tavoren {

TForm5::TForm5(const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, TVUVuTEFDCliSiTefOperacaoCampo Operacao,
               const QString& Resposta, QWidget* parent)
    : TFormClienteTEF(QStringLiteral("Form5"), QStringLiteral("OnObtemCampo"), Titulo, parent), m_minimo(TamanhoMinimo),
      m_maximo(TamanhoMaximo), m_operacao(Operacao)
{
    Edit1 = new QLineEdit(Operacao == tcDouble ? QStringLiteral("0,00") : Resposta, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Montar(Edit1, 420, 160);
}

void TForm5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
}

bool TForm5::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != Edit1 || evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const int k = tecla->key();
    if (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || tecla->text().isEmpty())
        return false;
    const QChar c = tecla->text().at(0);
    if ((m_operacao == tcDouble || m_operacao == tcCMC7) && !c.isDigit() && c != SeparadorDecimal)
        return true;
    if (m_maximo > 0 && Edit1->text().size() >= m_maximo && !Edit1->hasSelectedText())
        return true;
    return false;
}

void TForm5::BitBtn1Click()
{
    if (m_minimo > 0 && Edit1->text().size() < m_minimo) {
        MostrarMensagem(QStringLiteral("O Tamanho Mínimo para este campo e: %1").arg(m_minimo), tmAdvertencia);
        Edit1->setFocus();
        return;
    }
    done(mrOk);
}

void TForm5::Executar(QString& Resposta, bool& Digitado, bool& VoltarMenu)
{
    const int resultado = ProvedorRespostas().ExecutarModal(*this);
    if (resultado == mrOk) {
        Digitado = true;
        Resposta = Edit1->text();
    } else if (resultado == mrRetry) {
        VoltarMenu = true;
    }
}

} // namespace tavoren
