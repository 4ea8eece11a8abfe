/*
 * Reads a fiscal printer's text file for the importers and converts its fields. Errors from
 * InteiroImportacao and DataImportacao travel through the line callback back to LerLinhasArquivo,
 * which adds the line number and ends the read at that first bad line. DecimalImplicito raises
 * nothing and falls back to "0".
 */
#include "LeituraArquivoImpressora.h"

#include "framework/widgets/EventosMensagem.h"

#include <QDate>
#include <QDir>

namespace tavoren {

void LerLinhasArquivo(const QString& Arquivo, const std::function<void(const QString& Linha)>& Linha,
                      const std::function<void(qint64 Lidos, qint64 Total)>& Progresso)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                                     .arg(Arquivo, f.errorString())
                                     .toStdString());
    const qint64 total = f.size();
    qint64 numero = 0;
    while (!f.atEnd()) {
        QByteArray bytes = f.readLine();
        // An empty line still reaches the callback, as an empty text, and still counts in the
        // numbering.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        ++numero;
        // Any std::exception from the callback, not just a conversion error, leaves as
        // ELinhaImportacao, so callers cannot tell the original type.
        try {
            Linha(QString::fromLatin1(bytes));
        } catch (const std::exception& e) {
            throw ELinhaImportacao(
                (QStringLiteral("Linha %1: ").arg(numero) + QString::fromUtf8(e.what())).toStdString());
        }
        if (Progresso && numero % 1000 == 0)
            Progresso(f.pos(), total);
    }
    if (Progresso)
        Progresso(total, total);
}

int InteiroImportacao(const QString& Texto)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    if (!ok)
        throw ELinhaImportacao(QStringLiteral("'%1' não é um valor inteiro válido").arg(Texto).toStdString());
    return v;
}

QDate DataImportacao(int Ano, int Mes, int Dia, const QString& Texto)
{
    // QDate refuses zero parts as well as days such as 31 April; callers can pass 0 for a part
    // they could not read.
    const QDate d(Ano, Mes, Dia);
    if (!d.isValid())
        throw ELinhaImportacao(QStringLiteral("'%1' não é uma data válida").arg(Texto).toStdString());
    return d;
}

QString DecimalImplicito(const QString& Texto, int Casas)
{
    const QString t = Texto.trimmed();
    bool ok = !t.isEmpty();
    // A sign or a point fails this test too, so "-150" gives "0".
    for (QChar c : t)
        ok = ok && c.isDigit();
    if (!ok)
        return QStringLiteral("0");
    // Padding to Casas + 1 digits keeps one before the point: "5" with 2 decimals becomes "005",
    // then "0.05".
    const QString digitos = t.rightJustified(Casas + 1, u'0');
    return digitos.left(digitos.size() - Casas) + u'.' + digitos.right(Casas);
}

bool ConfirmarImportacaoPeriodo(const QDate& Inicio, const QDate& Fim, const std::function<bool()>& JaImportado)
{
    if (MostrarMensagem(QStringLiteral("Deseja prosseguir com a importação dos dados da Impressora Fiscal?"),
                        tmConfirmacao)
        != 6)
        return false;
    // The lookup runs after the first yes, so a refusal costs no query.
    if (!JaImportado())
        return true;
    return MostrarMensagem(QStringLiteral("Já existem dados referentes ao período de: ")
                               + Inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ")
                               + Fim.toString(QStringLiteral("dd/MM/yyyy"))
                               + QStringLiteral("\r\nTem certeza que deseja sobrescrevê-los?"),
                           tmConfirmacao)
           == 6;
}

TPastaTrabalho::TPastaTrabalho() : m_pasta(QDir::tempPath() + QStringLiteral("/tavoren-ecf-XXXXXX"))
{
    // QTemporaryDir makes the folder readable by its owner only.
}

} // namespace tavoren
