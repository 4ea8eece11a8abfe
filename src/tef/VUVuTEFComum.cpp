/*
 * Turns the values of card-payment answers into exchange-file text and back, and keeps, loads,
 * saves and masks the lines that carry them. GravaInformacao builds a key with ChaveTEF and puts
 * the line in its sorted place; LeLinha and GetLinha parse a stored line into one line object that
 * they share. An answer loads its lines first and then lets ConverterConteudo derive its fields,
 * so the fields follow the lines. A file that cannot be opened or deleted raises EVUVuTEFArquivo,
 * while text that cannot be converted reads as zero or an empty value.
 */
#include "VUVuTEFComum.h"

#include "framework/data/NumeroCartao.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavoren {

// Works in whole hundredths: 0.125 becomes 12.5, which goes to 12 and returns as 0.12.
double ArredondarCentavos(double Valor)
{
    // nearbyint under the default rounding mode sends ties to the even number.
    return std::nearbyint(Valor / 0.01) * 0.01;
}

double ArredondarABNT(double Valor)
{
    // Binary fractions miss the exact half: 1.015 * 100 is 101.49999999999999. Within this margin
    // it still counts as a half, and the odd 101 goes up to give 1.02.
    constexpr double tolerancia = 0.00001;
    const double x = std::fabs(Valor) * 100;
    double inteiro = std::floor(x);
    const double resto = x - inteiro;
    if (resto > 0.5 + tolerancia || (resto >= 0.5 - tolerancia && std::fmod(inteiro, 2) != 0))
        inteiro += 1;
    // The rounding ran on the absolute value, so the sign is put back here and -0.135 gives -0.14
    // just as 0.135 gives 0.14.
    return std::copysign(inteiro / 100, Valor);
}

namespace InformacaoTEF {

namespace {
// A part beyond the end of the text reads as 0, which makes a date invalid but is a valid minute
// or second.
int parte(const QString& d, int inicio, int tamanho)
{
    return d.mid(inicio, tamanho).toInt();
}
} // namespace

// The empty text for 0 matters to GravaInformacaoChave, which removes a line instead of storing an
// empty value.
QString DeInteiro(int Valor) { return Valor == 0 ? QString() : QString::number(Valor); }

int ComoInteiro(const QString& Texto)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString DeInt64(qint64 Valor) { return QString::number(Valor); }

qint64 ComoInt64(const QString& Texto)
{
    bool ok = false;
    const qint64 v = Texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString DeValor(double Valor)
{
    // Rounds half up on the absolute value; the 1e-9 lifts products that fall just short, so 1.005
    // (100.49999999999999) gives 101.
    const qint64 centavos = qint64(std::floor(std::fabs(Valor) * 100 + 0.5 + 1e-9));
    if (centavos == 0)
        return {};
    // The padding keeps a units digit before the two of the cents: 0.05 becomes 005, and -1.5
    // becomes -150.
    const QString d = QString::number(centavos).rightJustified(3, QLatin1Char('0'));
    return Valor < 0 ? QLatin1Char('-') + d : d;
}

double ComoValor(const QString& Texto)
{
    QString t = Texto.trimmed();
    // Marks carry no meaning, the last two digits are the cents: 1.234,56 reads as 123456 and
    // gives 1234.56, while a plain 5 gives 0.05.
    t.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v / 100 : 0;
}

QString DeData(const QDate& Data) { return Data.isValid() ? Data.toString(QStringLiteral("ddMMyyyy")) : QString(); }

QDate ComoData(const QString& Texto)
{
    QString d = DigitosTEF(Texto);
    // The century goes in front of the two-digit year: in a year 20xx, 250324 becomes 25032024.
    if (d.size() == 6)
        d.insert(4, QString::number(QDate::currentDate().year()).left(2));
    const QDate data(parte(d, 4, 4), parte(d, 2, 2), parte(d, 0, 2));
    return data.isValid() ? data : QDate();
}

QString DeHora(const QTime& Hora)
{
    return !Hora.isValid() || Hora == QTime(0, 0) ? QString() : Hora.toString(QStringLiteral("HHmmss"));
}

QTime ComoHora(const QString& Texto)
{
    const QString d = DigitosTEF(Texto);
    const QTime t(parte(d, 0, 2), parte(d, 2, 2), parte(d, 4, 2));
    // An unreadable time becomes midnight, which DeHora writes as the empty text. Missing seconds
    // count as 0, so 1230 is 12:30:00.
    return t.isValid() ? t : QTime(0, 0);
}

QDateTime ComoTimeStampCurto(const QString& Texto)
{
    const QString d = DigitosTEF(Texto);
    // The text has no year, so 29 February gives an invalid QDateTime when the current year is not
    // a leap year.
    const QDate data(QDate::currentDate().year(), parte(d, 2, 2), parte(d, 0, 2));
    const QTime hora(parte(d, 4, 2), parte(d, 6, 2), parte(d, 8, 2));
    return data.isValid() && hora.isValid() ? QDateTime(data, hora) : QDateTime();
}

QDateTime ComoTimeStamp(const QString& Texto)
{
    const QString d = DigitosTEF(Texto);
    const QDate data(parte(d, 0, 4), parte(d, 4, 2), parte(d, 6, 2));
    const QTime hora(parte(d, 8, 2), parte(d, 10, 2), parte(d, 12, 2));
    return data.isValid() && hora.isValid() ? QDateTime(data, hora) : QDateTime();
}

QString DeBoolean(bool Valor) { return Valor ? QStringLiteral("S") : QStringLiteral("N"); }

bool ComoBoolean(const QString& Texto) { return Texto.trimmed().toUpper() == QLatin1String("S"); }

} // namespace InformacaoTEF

QString DigitosTEF(const QString& Texto)
{
    QString d;
    for (QChar c : Texto)
        if (c.isDigit())
            d += c;
    return d;
}

void ApagarArquivoTEF(const QString& Arquivo)
{
    if (Arquivo.isEmpty())
        return;
    QFile::remove(Arquivo);
    // Success is judged by the file being gone, not by the result of remove, so deleting a file
    // that is already absent passes and a retry can repeat the call.
    if (QFile::exists(Arquivo))
        throw EVUVuTEFArquivo(QStringLiteral("Erro ao apagar o arquivo:\r\n") + Arquivo);
}

QStringList LerLinhasTEF(const QString& Arquivo)
{
    QFile f(Arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        throw EVUVuTEFArquivo(QStringLiteral("Arquivo: %1 não encontrado").arg(Arquivo));
    QString texto = TextoDeWindows1252(f.readAll());
    // CR LF must be replaced first; otherwise its CR would turn into a second line break and add
    // blank lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The ending of the last line leaves one empty entry after the split. Blank lines inside the
    // file are kept.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

void GravarLinhasTEF(const QString& Arquivo, const QStringList& Linhas)
{
    QDir().mkpath(QFileInfo(Arquivo).path());
    QFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EVUVuTEFArquivo(QStringLiteral("Erro ao gravar o arquivo:\r\n") + Arquivo);
    for (const QString& l : Linhas)
        f.write(TextoWindows1252(l + QStringLiteral("\r\n")));
}

QString ChaveTEF(int Identificacao, int Sequencia)
{
    // Only the sequence is cut to three characters: 1002 and 0 give 1002-000, and a sequence of
    // 1234 gives 123.
    return QString::number(Identificacao).rightJustified(3, QLatin1Char('0')) + QLatin1Char('-')
           + QString::number(Sequencia).rightJustified(3, QLatin1Char('0')).left(3);
}

// ---- line ------------------------------------------------------------------------------------------------------

QString TVUVuTEFLinha::GetLinha() const
{
    // Once a text was set it takes precedence, so later changes to the public fields do not show
    // here; without a text the line is composed from them.
    if (!m_linha.isEmpty() || Identificacao == 0)
        return m_linha;
    return GetChave() + QStringLiteral(" = ") + Informacao;
}

QString TVUVuTEFLinha::GetChave() const
{
    const int p = m_linha.indexOf(QLatin1String(" = "));
    return p >= 0 ? m_linha.left(p) : ChaveTEF(Identificacao, Sequencia);
}

void TVUVuTEFLinha::SetLinha(const QString& Texto)
{
    // The same text is not parsed again, so a field changed since the last call keeps its changed
    // value.
    if (Texto == m_linha && !Texto.isEmpty())
        return;
    m_linha = Texto;
    // The added space lets a line that ends in " =" count as a key with an empty value.
    const int p = (Texto + QLatin1Char(' ')).indexOf(QLatin1String(" = "));
    if (p < 0) {
        Identificacao = Sequencia = 0;
        Informacao.clear();
        return;
    }
    const QString chave = Texto.left(p);
    Informacao = Texto.mid(p + 3);
    // The identification takes at least the first three characters, so a short key such as 12-3 reads as 0.
    const int d = std::max(int(chave.indexOf(QLatin1Char('-'))), 3);
    // With 1002-000 the dash is at 4, which gives 1002 and 0; the cut follows the dash, so longer
    // identifications work too.
    Identificacao = InformacaoTEF::ComoInteiro(chave.left(d));
    Sequencia = InformacaoTEF::ComoInteiro(chave.mid(d + 1, 3));
}

// ---- exchange file ---------------------------------------------------------------------------------------------

int TVUVuTEFArquivo::achaChave(const QString& Chave) const
{
    // The separator is part of the prefix, so a key never matches a longer one that merely begins
    // with it.
    const QString prefixo = Chave + QStringLiteral(" = ");
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].startsWith(prefixo))
            return i;
    return -1;
}

void TVUVuTEFArquivo::GravaInformacaoChave(const QString& Chave, const QString& Texto)
{
    // The old line goes first: an existing key is replaced, and an empty text amounts to deleting
    // it.
    if (const int i = achaChave(Chave); i >= 0)
        m_linhas.removeAt(i);
    if (Texto.isEmpty())
        return;
    const QString linha = Chave + QStringLiteral(" = ") + Texto;
    // The order is that of the text, not of the numbers: 1002-000 comes before 300-001.
    const auto pos = std::lower_bound(m_linhas.begin(), m_linhas.end(), linha);
    if (pos == m_linhas.end() || *pos != linha)
        m_linhas.insert(pos, linha);
}

void TVUVuTEFArquivo::GravaInformacao(int Identificacao, int Sequencia, const QString& Texto)
{
    GravaInformacaoChave(ChaveTEF(Identificacao, Sequencia), Texto);
}

int TVUVuTEFArquivo::AchaLinha(int Identificacao, int Sequencia) const
{
    return achaChave(ChaveTEF(Identificacao, Sequencia));
}

const TVUVuTEFLinha& TVUVuTEFArquivo::LeLinha(int Identificacao, int Sequencia) const
{
    const int i = AchaLinha(Identificacao, Sequencia);
    if (i >= 0)
        return GetLinha(i);
    // A missing line reads as an empty value (0, the empty date ...).
    m_cursor.SetLinha(ChaveTEF(Identificacao, Sequencia) + QStringLiteral(" =  "));
    // The parse left a blank as the value; clearing it gives the empty value. The returned
    // reference is the shared cursor, which the next lookup overwrites.
    m_cursor.Informacao.clear();
    return m_cursor;
}

QString TVUVuTEFArquivo::LeInformacao(int Identificacao, int Sequencia) const
{
    return LeLinha(Identificacao, Sequencia).Informacao;
}

const TVUVuTEFLinha& TVUVuTEFArquivo::GetLinha(int Indice) const
{
    // An index out of range yields an empty text, hence a line with identification 0.
    m_cursor.SetLinha(m_linhas.value(Indice));
    return m_cursor;
}

void TVUVuTEFArquivo::SetLinhas(const QStringList& Linhas)
{
    m_linhas.clear();
    for (const QString& l : Linhas) {
        // The search relies on the list being sorted after each insertion. Identical lines
        // collapse into one, but two lines with the same key and different values both stay.
        const auto pos = std::lower_bound(m_linhas.begin(), m_linhas.end(), l);
        if (pos == m_linhas.end() || *pos != l)
            m_linhas.insert(pos, l);
    }
}

void TVUVuTEFArquivo::LeArquivo(const QString& Arquivo)
{
    // Cleared before reading, so a file that fails to load leaves no earlier lines behind.
    m_linhas.clear();
    SetLinhas(LerLinhasTEF(Arquivo));
}

void TVUVuTEFArquivo::GravarArquivo(const QString& Arquivo, bool DoFlushToDisk, bool OwnerOnly) const
{
    QByteArray dados;
    for (const QString& l : m_linhas)
        dados += TextoWindows1252(l) + "\r\n";
    const QByteArray nome = QFile::encodeName(Arquivo);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OwnerOnly ? 0600 : 0644);
    bool ok = fd >= 0;
    if (ok) {
        qsizetype feito = 0;
        // A write may take only part of the data, so the loop goes on from the bytes already
        // written.
        while (ok && feito < dados.size()) {
            const ssize_t n = ::write(fd, dados.constData() + feito, size_t(dados.size() - feito));
            ok = n >= 0;
            feito += n > 0 ? n : 0;
        }
        // The mode passed to open applies only when the file is created; this sets it on a file
        // that already existed.
        if (OwnerOnly)
            ::fchmod(fd, 0600);
        if (ok && DoFlushToDisk)
            ok = ::fsync(fd) == 0;
        // The descriptor is closed even after a failed write, and a failing close counts as an
        // error too.
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok)
        throw EVUVuTEFArquivo(QStringLiteral("Erro ao gravar o arquivo:\r\n") + Arquivo);
}

// ---- answer ----------------------------------------------------------------------------------------------------

void TVUVuTEFResp::Clear()
{
    // Resets the fields of this class, Conteudo included; fields added by a derived class are not
    // touched by this assignment.
    const TVUVuTEFResp vazio;
    *this = vazio;
}

void TVUVuTEFResp::Assign(const TVUVuTEFResp& Origem)
{
    if (&Origem != this)
        TVUVuTEFResp::operator=(Origem);
    ConverterConteudo();
}

void TVUVuTEFResp::LeArquivo(const QString& Arquivo)
{
    // Starting from empty fields matters because ProcessarTipoInterno adds to ValorTotal instead
    // of replacing it.
    Clear();
    Conteudo.LeArquivo(Arquivo);
    ConverterConteudo();
}

void TVUVuTEFResp::SetCNFEnviado(bool Valor)
{
    // Line and field change together, so a later conversion of the lines does not bring back the
    // old flag. Nothing is saved to disk here.
    Conteudo.GravaInformacao(899, 1, InformacaoTEF::DeBoolean(Valor));
    CNFEnviado = Valor;
}

void TVUVuTEFResp::ProcessarTipoInterno(const TVUVuTEFLinha& Linha)
{
    if (Linha.Identificacao != 899)
        return;
    switch (Linha.Sequencia) {
    case 1: CNFEnviado = InformacaoTEF::ComoBoolean(Linha.Informacao); break;
    case 100: Header = Linha.Informacao; break;
    case 101: ID = Linha.AsInteger(); break;
    case 102: DocumentoVinculado = Linha.Informacao; break;
    // Repeated lines add up: values 1050 and 200 give 12.50.
    case 103: ValorTotal += Linha.AsFloat(); break;
    case 104: Rede = Linha.Informacao; break;
    case 503: Estabelecimento = Linha.Informacao; break;
    default: break;
    }
}

QString TextoArquivoParaLog(const TVUVuTEFArquivo& Arquivo, const QStringList& Sensiveis)
{
    // The holder's name and the card's expiry (file-exchange and library answers alike).
    static const QStringList sempre = {QStringLiteral("300-001"), QStringLiteral("300-002"),
                                       QStringLiteral("715-017"), QStringLiteral("1002-000"),
                                       QStringLiteral("1003-000")};
    // Matches a digit that still has four digits after it, whatever stands between them: 1234 5678
    // becomes **** 5678.
    static const QRegularExpression digitos(QStringLiteral("\\d(?=(?:\\D*\\d){4})"));
    QStringList linhas;
    for (const QString& l : Arquivo.Linhas()) {
        const int p = l.indexOf(QLatin1String(" = "));
        const QString chave = p >= 0 ? l.left(p) : l;
        if (sempre.contains(chave) || Sensiveis.contains(chave))
            linhas << chave + QStringLiteral(" = ***");
        else if (chave == QLatin1String("715-018"))  // the card's number: its last four digits only
            linhas << chave + QStringLiteral(" = ") + QString(l.mid(p + 3)).replace(digitos, QStringLiteral("*"));
        else
            linhas << MascararCartoesTexto(l);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

QString MascararDigitadoTEF(const QString& Texto)
{
    // An unchanged text means that no card number was masked, so the whole value is hidden.
    const QString m = MascararCartoesTexto(Texto);
    return m != Texto ? m : QStringLiteral("***");
}

} // namespace tavoren
