/*
 * Builds fixed-width text records and writes them to a device. Each field call on TRegistroFixo
 * appends to the same line and returns the record, so the order of the calls is the layout. Values
 * that would lose meaning if cut go to Recusar, which throws; Texto and Final shorten theirs
 * instead. TEscritorRegistrosFixos then checks the length of the whole line, encodes it and counts
 * it by type.
 */
#include "RegistroFixo.h"

#include "framework/data/EventosTexto.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QIODevice>

#include <cmath>

namespace tavoren {

namespace {

// The whole number of a scaled amount: the binary noise of the stored decimals dropped before halves go away
// from zero (2.675 × 100 is 267.5, not 267.4999...).
qint64 Escalar(double Valor, double Escala)
{
    const double v = std::round(Valor * Escala * 1e6) / 1e6;
    // 267.5 becomes 268 and -267.5 becomes -268.
    return static_cast<qint64>(std::llround(v));
}

QString SemQuebras(QString t)
{
    // One space for each character keeps the length, so widths measured before the replacement
    // still hold; a line break left in would split the record.
    for (QChar& c : t)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return t;
}

} // namespace

TRegistroFixo::TRegistroFixo(const QString& Tipo, const QString& Origem) : m_tipo(Tipo), m_origem(Origem) {}

// Does not return: the field methods rely on the throw to stop before they append.
void TRegistroFixo::Recusar(const char* Campo, const QString& Motivo) const
{
    QString m = m_origem.isEmpty() ? QString() : m_origem + QStringLiteral(", ");
    m += QStringLiteral("registro %1, campo \"%2\": %3").arg(m_tipo, QString::fromUtf8(Campo), Motivo);
    throw TErroRegistroFixo(m.toStdString());
}

TRegistroFixo& TRegistroFixo::Numero(const char* Campo, double Valor, int Largura, double Escala)
{
    // Must precede Escalar, since llround has no defined result for NaN or infinity.
    if (!std::isfinite(Valor))
        Recusar(Campo, QStringLiteral("valor inválido."));
    const qint64 n = Escalar(Valor, Escala);
    // Tested after rounding: at scale 100, -0.004 becomes 0 and is accepted, while -0.01 is
    // refused.
    if (n < 0)
        Recusar(Campo, QStringLiteral("valor negativo (%1).").arg(Valor, 0, 'f', Escala >= 1000 ? 3 : 2));
    const QString d = QString::number(n);
    if (d.size() > Largura)
        Recusar(Campo, QStringLiteral("o valor %1 não cabe em %2 dígitos.")
                           .arg(QString::number(Valor, 'f', Escala >= 1000 ? 3 : Escala >= 100 ? 2 : 0))
                           .arg(Largura));
    // 12.5 at scale 100 and width 8 gives 00001250.
    m_linha += d.rightJustified(Largura, u'0');
    return *this;
}

TRegistroFixo& TRegistroFixo::Digitos(const char* Campo, const QString& Texto, int Largura)
{
    QString d = ExtrairDigitos(Texto);
    // Leading zeros do not count towards the width, so "0001234" fits in 4 positions. Text without
    // digits ends as all zeros.
    while (d.size() > 1 && d.front() == u'0')
        d.remove(0, 1);
    if (d.size() > Largura)
        Recusar(Campo, QStringLiteral("\"%1\" não cabe em %2 dígitos.").arg(Texto).arg(Largura));
    m_linha += d.rightJustified(Largura, u'0');
    return *this;
}

TRegistroFixo& TRegistroFixo::Texto(const char* Campo, const QString& Valor, int Largura)
{
    Q_UNUSED(Campo);
    m_linha += SemQuebras(Valor).leftJustified(Largura, u' ', true);
    return *this;
}

TRegistroFixo& TRegistroFixo::TextoInteiro(const char* Campo, const QString& Valor, int Largura)
{
    if (Valor.size() > Largura)
        Recusar(Campo, QStringLiteral("\"%1\" não cabe em %2 posições.").arg(Valor).arg(Largura));
    return Texto(Campo, Valor, Largura);
}

TRegistroFixo& TRegistroFixo::Final(const char* Campo, qint64 Valor, int Largura)
{
    if (Valor < 0)
        Recusar(Campo, QStringLiteral("valor negativo (%1).").arg(Valor));
    // Keeps the last digits: 1234567 in 6 positions gives 234567.
    m_linha += QString::number(Valor).rightJustified(Largura, u'0').right(Largura);
    return *this;
}

TRegistroFixo& TRegistroFixo::Data(const char* Campo, const QDate& Valor)
{
    Q_UNUSED(Campo);
    m_linha += Valor.isValid() ? Valor.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
    return *this;
}

TRegistroFixo& TRegistroFixo::Brancos(int Largura)
{
    m_linha += QString(Largura, u' ');
    return *this;
}

TRegistroFixo& TRegistroFixo::Constante(const QString& Texto)
{
    m_linha += Texto;
    return *this;
}

// A QIODevice cannot be copied, so the device must outlive the writer.
TEscritorRegistrosFixos::TEscritorRegistrosFixos(QIODevice& Saida, int Largura) : m_saida(Saida), m_largura(Largura)
{
}

void TEscritorRegistrosFixos::Escrever(const TRegistroFixo& Registro)
{
    // Catches a field left out or a Constante of the wrong size before anything is written;
    // `m_largura` excludes the line end.
    if (Registro.Linha().size() != m_largura) {
        QString m = Registro.Origem().isEmpty() ? QString() : Registro.Origem() + QStringLiteral(", ");
        throw TErroRegistroFixo((m + QStringLiteral("registro %1: a linha tem %2 posições em vez de %3.")
                                         .arg(Registro.Tipo())
                                         .arg(Registro.Linha().size())
                                         .arg(m_largura))
                                    .toStdString());
    }
    const QByteArray bytes = TextoWindows1252(Registro.Linha() + QStringLiteral("\r\n"));
    if (m_saida.write(bytes) != bytes.size())
        throw std::runtime_error(("Não foi possível gravar o arquivo: " + m_saida.errorString()).toStdString());
    // Reached only after a complete write, so refused lines are not counted.
    ++m_contagem[Registro.Tipo()];
}

int TEscritorRegistrosFixos::Contagem(const QString& Tipo) const
{
    const auto i = m_contagem.find(Tipo);
    return i == m_contagem.end() ? 0 : i->second;
}

} // namespace tavoren
