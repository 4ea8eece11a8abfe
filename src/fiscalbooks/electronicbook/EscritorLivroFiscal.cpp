/*
 * Writes a fiscal book as lines of fields between bars, in Windows-1252, and counts the records as
 * it goes. The Campo functions turn values into field text; TEscritorLivroFiscal counts each
 * record and writes its line; the closing records take their totals from those counters.
 * GravarLivroFiscal runs the caller's blocks, adds blocks H, 8 and 9 and commits the file. Order
 * matters: a block is closed after its last record, and block 9 comes last because it totals all
 * the others.
 */
#include "EscritorLivroFiscal.h"

#include "framework/routines/ImpressaoTexto.h"

#include <QIODevice>
#include <QSaveFile>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace tavoren {

// A bar or line break inside a value would split the field or the record, so each becomes a space.
// Null gives an empty field.
QString CampoTexto(const QVariant& Valor)
{
    QString t = Valor.isNull() ? QString() : Valor.toString();
    for (QChar& c : t)
        if (c == u'|' || c == u'\r' || c == u'\n')
            c = u' ';
    return t;
}

namespace {

// Casas is 2 or 3, as any value but 2 is scaled by 1000. 0.05 with 2 places is n = 5: the loop
// writes "05", the do-while still gives one "0", and the result is "0,05". NaN and infinity give
// zero.
QString Decimal(double Valor, int Casas)
{
    // Whole units of the last place, then the digits with the comma before the last `Casas`: no "-0,00".
    const qint64 n = std::isfinite(Valor) ? std::llround(Valor * (Casas == 2 ? 100.0 : 1000.0)) : 0;
    quint64 a = n < 0 ? quint64(-n) : quint64(n);
    char texto[32];
    char* p = texto + sizeof texto;
    for (int i = 0; i < Casas; ++i, a /= 10)
        *--p = char('0' + a % 10);
    *--p = ',';
    do {
        *--p = char('0' + a % 10);
        a /= 10;
    } while (a);
    if (n < 0)
        *--p = '-';
    return QString::fromLatin1(p, texto + sizeof texto - p);
}

} // namespace

QString CampoValor(double Valor) { return Decimal(Valor, 2); }
QString CampoQuantidade(double Valor) { return Decimal(Valor, 3); }
// Works on the decimal text itself, so no binary rounding comes in. "2.345" with 2 places keeps
// the digits 234, the next digit 5 rounds up, and the result is "2,35". Null or empty text gives
// "0,00".
QString CampoNumerico(const char* Texto, int Casas)
{
    // Digits on the stack, rounded by hand: a file writes this for every amount of every item.
    const char* t = Texto ? Texto : "";
    const bool negativo = *t == '-';
    if (negativo || *t == '+')
        ++t;
    char d[64];
    int n = 0;
    for (; *t >= '0' && *t <= '9' && n < 40; ++t)
        d[n++] = *t;
    if (n == 0)
        d[n++] = '0';
    int casas = 0;
    bool subir = false;
    if (*t == '.')
        for (++t; *t >= '0' && *t <= '9'; ++t, ++casas) {
            // Only the first digit past the kept places decides the rounding; later ones are just
            // skipped.
            if (casas < Casas)
                d[n++] = *t;
            else if (casas == Casas)
                subir = *t >= '5';
        }
    for (; casas < Casas; ++casas)
        d[n++] = '0';
    if (subir) {
        int i = n - 1;
        for (; i >= 0 && d[i] == '9'; --i)
            d[i] = '0';
        // All digits were 9 and the number grows by one: "9.995" has become 000 and turns into
        // 1000, written "10,00".
        if (i < 0) {
            std::memmove(d + 1, d, size_t(n++));
            d[0] = '1';
        } else {
            ++d[i];
        }
    }
    // Leading zeros of the whole part go, one stays.
    int inicio = 0;
    while (inicio < n - Casas - 1 && d[inicio] == '0')
        ++inicio;
    // A negative amount that rounds to zero loses its sign: "-0.004" gives "0,00".
    bool zero = true;
    for (int i = inicio; i < n; ++i)
        zero = zero && d[i] == '0';
    char r[72];
    int k = 0;
    if (negativo && !zero)
        r[k++] = '-';
    for (int i = inicio; i < n - Casas; ++i)
        r[k++] = d[i];
    if (Casas > 0) {
        r[k++] = ',';
        for (int i = n - Casas; i < n; ++i)
            r[k++] = d[i];
    }
    return QString::fromLatin1(r, k);
}

QString CampoData(const QDate& Data) { return Data.isValid() ? Data.toString(QStringLiteral("ddMMyyyy")) : QString(); }
// Pads with zeros on the left and never cuts: 53 in 7 digits is "0000053", a longer code keeps all
// its digits.
QString CampoCodigo(qint64 Codigo, int Digitos) { return QStringLiteral("%1").arg(Codigo, Digitos, 10, QLatin1Char('0')); }

// The device is held by reference and must outlive the writer.
TEscritorLivroFiscal::TEscritorLivroFiscal(QIODevice& Saida) : m_saida(Saida) {}

void TEscritorLivroFiscal::Contar(QChar Bloco, const QString& Registro)
{
    const auto onde = m_indice.constFind(Registro);
    if (onde != m_indice.cend()) {
        ++m_contadores[*onde].Quantidade;
        return;
    }
    // New records go to the end, so m_contadores keeps the order of first appearance, which is
    // also the order of the 9900 lines.
    m_indice.insert(Registro, m_contadores.size());
    m_contadores.push_back({Bloco, Registro, 1});
}

void TEscritorLivroFiscal::Gravar(const QStringList& Campos)
{
    m_linha.resize(0); // keeps its room for the next line
    m_linha += '|';
    for (const QString& c : Campos) {
        AcrescentarWindows1252(m_linha, c);
        m_linha += '|';
    }
    m_linha += "\r\n";
    // A short write counts as a failure too, so a cut line never passes unnoticed.
    if (m_saida.write(m_linha) != m_linha.size())
        throw std::runtime_error(("Não foi possível gravar o arquivo: " + m_saida.errorString()).toStdString());
}

void TEscritorLivroFiscal::Escrever(QChar Bloco, const QStringList& Campos)
{
    Contar(Bloco, Campos.value(0));
    Gravar(Campos);
}

void TEscritorLivroFiscal::Encerrar(QChar Bloco)
{
    const QString registro = QString(Bloco) + QStringLiteral("990");
    // Counted before the total is taken, because the closing line includes itself: H001, H020 and
    // H990 give 3.
    Contar(Bloco, registro);
    Gravar({registro, QString::number(TotalBloco(Bloco))});
}

void TEscritorLivroFiscal::EscreverBloco9()
{
    const QChar nove = u'9';
    Escrever(nove, {QStringLiteral("9001"), QStringLiteral("0")});
    // The two 9900 lines of 9990 and 9999 are counted ahead, so the 9900 line of "9900" gives them too.
    Contar(nove, QStringLiteral("9900"));
    Contar(nove, QStringLiteral("9900"));
    // The copy fixes which records get a line, but the quantity is read from m_contadores. "9900"
    // is last in the list, so its count is complete when its turn comes: with 7 kinds of record, 2
    // counted ahead plus 7 in the loop give 9.
    const std::vector<TContadorRegistro> ate = m_contadores;
    for (size_t i = 0; i < ate.size(); ++i) {
        Contar(nove, QStringLiteral("9900"));
        Gravar({QStringLiteral("9900"), ate[i].Registro, QString::number(m_contadores[i].Quantidade)});
    }
    Gravar({QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("1")});
    Contar(nove, QStringLiteral("9990"));
    Gravar({QStringLiteral("9900"), QStringLiteral("9999"), QStringLiteral("1")});
    // The second 9990 stands for the 9999 line, so that 9990 gives every line of the block.
    Contar(nove, QStringLiteral("9990"));
    // In that example the block has one 9001, nine 9900, one 9990 and one 9999 line: 12.
    Gravar({QStringLiteral("9990"), QString::number(TotalBloco(nove))});
    Gravar({QStringLiteral("9999"), QString::number(TotalRegistros())});
}

int TEscritorLivroFiscal::TotalBloco(QChar Bloco) const
{
    int n = 0;
    for (const TContadorRegistro& c : m_contadores)
        if (c.Bloco == Bloco)
            n += c.Quantidade;
    return n;
}

int TEscritorLivroFiscal::TotalRegistros() const
{
    int n = 0;
    for (const TContadorRegistro& c : m_contadores)
        n += c.Quantidade;
    return n;
}

QString PerguntaCfopsForaDoLivro(const QString& Livro, const QList<QPair<QString, QString>>& Cfops)
{
    const QString traco(103, u'-');
    QString pergunta = QStringLiteral("CFOPs não cadastrados para ") + Livro + QStringLiteral(":\r\n") + traco +
                       QStringLiteral("\r\n");
    for (const auto& [codigo, descricao] : Cfops)
        pergunta += codigo + QStringLiteral(" :: ") + descricao + QStringLiteral("\r\n");
    return pergunta + traco + QStringLiteral("\r\nDeseja gerar mesmo assim?");
}

void GravarLivroFiscal(const QString& Caminho, const QDate& Fim, const std::function<void(const QString&)>& Aviso,
                       const std::function<void(TEscritorLivroFiscal&)>& Blocos)
{
    const auto aviso = [&](const QString& t) {
        if (Aviso)
            Aviso(t);
    };
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failure
    // leaves an earlier book as it was.
    QSaveFile arquivo(Caminho);
    try {
        if (!arquivo.open(QIODevice::WriteOnly))
            throw std::runtime_error(
                QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(Caminho, arquivo.errorString()).toStdString());
        TEscritorLivroFiscal e(arquivo);
        Blocos(e);
        aviso(QStringLiteral("REGISTRO H001: ABERTURA DO BLOCO H"));
        e.Escrever(u'H', {QStringLiteral("H001"), QStringLiteral("1")});
        aviso(QStringLiteral("REGISTRO H020: TOTAIS DO INVENTÁRIO"));
        e.Escrever(u'H', {QStringLiteral("H020"), CampoData(Fim), QStringLiteral("0,00")});
        aviso(QStringLiteral("REGISTRO H990: ENCERRAMENTO DO BLOCO H"));
        e.Encerrar(u'H');
        aviso(QStringLiteral("REGISTRO 8001: ABERTURA DO BLOCO 8 - REGISTROS DO DISTRITO FEDERAL"));
        e.Escrever(u'8', {QStringLiteral("8001"), QStringLiteral("1"), QStringLiteral("DF")});
        aviso(QStringLiteral("REGISTRO 8990: ENCERRAMENTO DO BLOCO 8"));
        e.Encerrar(u'8');
        aviso(QStringLiteral("REGISTRO 9001: ABERTURA DO BLOCO 9"));
        aviso(QStringLiteral("REGISTRO 9900: REGISTROS DO ARQUIVO"));
        aviso(QStringLiteral("REGISTRO 9990: ENCERRAMENTO DO BLOCO 9"));
        aviso(QStringLiteral("REGISTRO 9999: ENCERRAMENTO DO ARQUIVO DIGITAL"));
        e.EscreverBloco9();
        if (!arquivo.commit())
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Caminho, arquivo.errorString()).toStdString());
    } catch (const std::exception& erro) {
        // The failure is told through Aviso and then rethrown, so the caller still has to handle
        // it.
        arquivo.cancelWriting();
        aviso(QStringLiteral("Arquivo não gerado: %1").arg(QString::fromUtf8(erro.what())));
        throw;
    }
    aviso(QStringLiteral("ok!"));
    aviso(QStringLiteral("Arquivo gerado com sucesso."));
}

} // namespace tavoren
