/*
 * Turns ':' markers into $n parameters, pairs values with them and edits SQL text.
 * FimTrechoInerteSQL is the scanning step that traduzir and SubstituirCondicaoWhere share: both
 * ask it at each stop and jump over literals, comments and quoted bodies. TraduzirSQL keeps the
 * results of traduzir in a cache guarded by a mutex. ValoresPosicionais then pairs values by order
 * and ValoresPorNumeroMarcador by the marker's digits, and CodificarParametro gives one value its
 * text and type.
 */
#include "ComandoSQL.h"

#include "Database.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <limits>

namespace tavoren {

namespace {

// Just past the quote that closes the literal or identifier opened at `inicio` (a doubled quote stands for
// itself; with `escape`, a backslash escapes the next character), or the end of the text when it never closes.
qsizetype fimCitacao(const QChar* s, qsizetype n, qsizetype inicio, QChar aspa, bool escape)
{
    qsizetype j = inicio + 1;
    while (j < n) {
        if (escape && s[j] == u'\\') {
            j += 2;
            continue;
        }
        if (s[j] == aspa) {
            // A doubled quote is content, so both characters are skipped: in 'a''b' the scan
            // passes positions 2 and 3 and stops at the quote at 5, giving 6.
            if (j + 1 < n && s[j + 1] == aspa) {
                j += 2;
                continue;
            }
            break;
        }
        ++j;
    }
    // The clamp covers a text that never closes and a trailing backslash, whose two-character step
    // can leave j past n.
    return std::min(j + 1, n);
}

// Accepts a letter of any alphabet, since it finds where words of the SQL text end; parteNome
// accepts only ASCII, for marker names and generated identifiers.
bool parteIdent(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool parteNome(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// True when the text at `j` reads "is null", "is not null", "isnull" or "notnull" (blanks and case aside).
bool seguidoDeIsNull(const QChar* s, qsizetype j, qsizetype n)
{
    auto pular = [&] {
        while (j < n && s[j].isSpace())
            ++j;
    };
    auto palavra = [&](QLatin1StringView w) {
        const qsizetype k = j + w.size();
        // The word must end here, so "is nullable" is not taken for "is null"; j moves only on a
        // match, which lets the caller try another word at the same place.
        if (k > n || QStringView(s + j, w.size()).compare(w, Qt::CaseInsensitive) != 0 || (k < n && parteIdent(s[k])))
            return false;
        j = k;
        return true;
    };
    pular();
    if (palavra(QLatin1StringView("isnull")) || palavra(QLatin1StringView("notnull")))
        return true;
    if (!palavra(QLatin1StringView("is")))
        return false;
    pular();
    if (palavra(QLatin1StringView("not")))
        pular();
    return palavra(QLatin1StringView("null"));
}

} // namespace

qsizetype FimTrechoInerteSQL(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar* s = sql.constData();
    if (i >= n)
        return i;
    const QChar c = s[i];
    // The E counts only when it stands alone: in date'...' the e before the quote belongs to a
    // longer word, so backslashes there are plain characters.
    if (c == u'\'') {
        // E'..' strings take backslash escapes; standard ones only ''.
        const bool escape = i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e') && (i < 2 || !parteIdent(s[i - 2]));
        return fimCitacao(s, n, i, u'\'', escape);
    }
    if (c == u'"')
        return fimCitacao(s, n, i, u'"', false);
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        qsizetype j = i + 2;
        // Stops at the line break without consuming it, so the caller still sees it as a blank
        // between words.
        while (j < n && s[j] != u'\n')
            ++j;
        return j;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        int nivel = 1;
        qsizetype j = i + 2;
        while (j < n && nivel > 0) {
            if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
                ++nivel;
                j += 2;
            } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                --nivel;
                j += 2;
            } else {
                ++j;
            }
        }
        return j;
    }
    // A '$' right after an identifier character is part of that name and opens nothing.
    if (c == u'$' && !(i > 0 && parteIdent(s[i - 1]))) {
        // $tag$ ... $tag$ (the tag may be empty; it does not start with a digit).
        qsizetype j = i + 1;
        if (j < n && !s[j].isDigit()) {
            while (j < n && parteIdent(s[j]))
                ++j;
        }
        if (j < n && s[j] == u'$' && (j == i + 1 || !s[i + 1].isDigit())) {
            const QStringView delim(s + i, j - i + 1);
            // The whole delimiter is searched for, so $a$ ... $b$ ... $a$ is one body and the
            // inner $b$ is content. A $1 already in the text has no second '$' and does not get
            // this far.
            const qsizetype fim = sql.indexOf(delim, j + 1);
            return fim < 0 ? n : fim + delim.size();
        }
    }
    return i;
}

namespace {

std::shared_ptr<TSQLTraduzido> traduzir(const QString& sql)
{
    auto t = std::make_shared<TSQLTraduzido>();
    QString saida;
    saida.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    const QChar* s = sql.constData();
    std::vector<bool> numericos; // per parameter: a numeric marker, never shared
    // A parameter only ever tested with "is null" gets no type from the statement, and the server refuses an
    // untyped one there (a text or NULL value): such markers are cast to text, which every type converts to.
    struct Teste {
        qsizetype posicao; // in `saida`, just after the marker
        int parametro;
    };
    std::vector<Teste> testesNulo;
    std::vector<bool> usoTipado; // per parameter: also used where the statement gives it a type
    qsizetype i = 0;
    auto copiarAte = [&](qsizetype fim) {
        saida.append(s + i, fim - i);
        i = fim;
    };
    while (i < n) {
        const QChar c = s[i];
        if (const qsizetype fim = FimTrechoInerteSQL(sql, i); fim > i) {
            copiarAte(fim);
        } else if (c == u':') {
            if (i + 1 < n && (s[i + 1] == u':' || s[i + 1] == u'=')) {
                // Both characters are copied together; otherwise the second ':' of "::int" would
                // be read as the start of a marker named int.
                copiarAte(i + 2);
            } else if (i + 1 < n && parteNome(s[i + 1]) && !(i > 0 && parteIdent(s[i - 1]))) {
                // The test on the previous character keeps an array slice such as v[1:2] as it is,
                // because its ':' follows a digit. One non-digit makes the whole name a named
                // marker, so ":1a" is named.
                qsizetype j = i + 1;
                bool numerico = true;
                while (j < n && parteNome(s[j])) {
                    if (!s[j].isDigit())
                        numerico = false;
                    ++j;
                }
                const QString nome(s + i + 1, j - i - 1);
                int indice = -1;
                // Only named markers look for an earlier parameter, ignoring case: ":Cod ... :cod"
                // is $1 twice, while ":0 ... :0" gives $1 and $2.
                if (!numerico) {
                    for (size_t k = 0; k < t->nomes.size(); ++k) {
                        if (!numericos[k] && t->nomes[k].compare(nome, Qt::CaseInsensitive) == 0) {
                            indice = int(k);
                            break;
                        }
                    }
                }
                if (indice < 0) {
                    t->nomes.push_back(nome);
                    numericos.push_back(numerico);
                    usoTipado.push_back(false);
                    indice = int(t->nomes.size()) - 1;
                }
                saida += u'$';
                saida += QString::number(indice + 1);
                // The decision waits until the whole text is read, since a later use may still
                // give this parameter a type.
                if (seguidoDeIsNull(s, j, n))
                    testesNulo.push_back(Teste{saida.size(), indice});
                else
                    usoTipado[size_t(indice)] = true;
                i = j;
            } else {
                copiarAte(i + 1);
            }
        } else {
            // Starts at i + 1 because the character at i was already found to open nothing, so a
            // lone '-' or '/' still moves the scan forward. The characters that stop it are those
            // that can open an inert stretch or a marker; one added to FimTrechoInerteSQL must be
            // added here too.
            qsizetype j = i + 1;
            while (j < n) {
                const char16_t u = s[j].unicode();
                if (u == '\'' || u == '"' || u == '-' || u == '/' || u == '$' || u == ':')
                    break;
                ++j;
            }
            copiarAte(j);
        }
    }
    // Inserting from the end keeps the earlier positions valid. ":0 is null or c = :1" becomes
    // "$1::text is null or c = $2"; in ":a is null or c = :a" the second use types $1, so no cast
    // is added.
    for (auto it = testesNulo.rbegin(); it != testesNulo.rend(); ++it)
        if (!usoTipado[size_t(it->parametro)])
            saida.insert(it->posicao, QLatin1StringView("::text"));
    t->texto = saida.toUtf8();
    return t;
}

struct Cache {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const TSQLTraduzido>> mapa;
};

Cache& cache()
{
    static Cache c;
    return c;
}

constexpr qsizetype kLimiteCache = 4096; // texts built with values in them must not grow it without end

} // namespace

std::shared_ptr<const TSQLTraduzido> TraduzirSQL(const QString& sql)
{
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto it = c.mapa.constFind(sql);
        if (it != c.mapa.constEnd())
            return it.value();
    }
    // Translated outside the lock, so a long text does not hold up other threads. Two threads may
    // translate the same text at once; the results are equal and the later insert replaces the
    // earlier.
    std::shared_ptr<const TSQLTraduzido> t = traduzir(sql);
    QMutexLocker lock(&c.mutex);
    // Emptying the whole cache is harmless to callers, whose shared_ptr keeps their translation
    // alive.
    if (c.mapa.size() >= kLimiteCache)
        c.mapa.clear();
    c.mapa.insert(sql, t);
    return t;
}

std::vector<QVariant> ValoresPosicionais(const TSQLTraduzido& sql, const QVariant& parametros)
{
    std::vector<QVariant> valores;
    const int n = sql.QuantidadeParametros();
    const int tipo = parametros.typeId();
    // A list is spread over the parameters, so {1, 2} cannot reach a single marker as one value.
    // With no parameters a non-empty list throws, whereas a single value is ignored.
    if (tipo == QMetaType::QVariantList || tipo == QMetaType::QStringList) {
        const QVariantList lista = parametros.toList();
        if (lista.size() > n)
            throw EDatabaseError(QStringLiteral("A instrução tem %1 parâmetro(s) e recebeu %2 valores.")
                                     .arg(n)
                                     .arg(lista.size()));
        valores.assign(lista.cbegin(), lista.cend());
    } else if (parametros.isValid() && n > 0) {
        valores.push_back(parametros);
    }
    return valores;
}

QVariantList ValoresPorNumeroMarcador(const QString& sql, const QVariantList& porNumero)
{
    QVariantList valores;
    // Held here: the cache may replace its entry meanwhile (another thread's statement), and a range over a member
    // of the returned pointer would outlive it.
    const auto traduzido = TraduzirSQL(sql);
    for (const QString& nome : traduzido->nomes) {
        bool numero = false;
        const int n = nome.toInt(&numero);
        // One entry is added per parameter even when no value is found, which keeps the list
        // aligned with $n. A name with a letter fails toInt and gets an invalid value.
        valores << (numero && n >= 0 && n < porNumero.size() ? porNumero[n] : QVariant());
    }
    return valores;
}

bool CodificarParametro(const QVariant& valor, QByteArray& texto, unsigned int& tipo)
{
    // Type 0 leaves the choice to the server; the text cases below keep it.
    tipo = 0;
    switch (valor.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return false;
    case QMetaType::Bool:
        tipo = 16;
        texto = valor.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
        return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        tipo = 23;
        texto = QByteArray::number(valor.toInt());
        return true;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qlonglong v = valor.toLongLong();
        // The value picks the type, not its C++ width: 2147483647 held in a LongLong goes as int4,
        // and 2147483648 as int8.
        tipo = (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) ? 23 : 20;
        texto = QByteArray::number(v);
        return true;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = valor.toDouble();
        // Sent as numeric with the shortest digits that read back to the same double, so 0.1
        // travels as "0.1".
        tipo = 1700;
        if (std::isnan(v))
            texto = QByteArrayLiteral("NaN");
        else if (std::isinf(v))
            texto = v > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
        else
            texto = QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
        return true;
    }
    case QMetaType::QString:
        // A null QString is still a value here: it goes as an empty text, not as NULL. Pass an
        // invalid QVariant for NULL.
        texto = valor.toString().toUtf8();
        return true;
    case QMetaType::QChar:
        texto = QString(valor.toChar()).toUtf8();
        return true;
    case QMetaType::QByteArray:
        tipo = 17;
        // Hex input form of bytea: the bytes 00 and FF become \x00ff, so zero bytes survive the
        // text format.
        texto = QByteArrayLiteral("\\x") + valor.toByteArray().toHex();
        return true;
    case QMetaType::QDate: {
        const QDate d = valor.toDate();
        // An invalid date is reported as NULL; times and timestamps below follow the same rule.
        if (!d.isValid())
            return false;
        tipo = 1082;
        texto = d.toString(Qt::ISODate).toLatin1();
        return true;
    }
    case QMetaType::QTime: {
        const QTime t = valor.toTime();
        if (!t.isValid())
            return false;
        tipo = 1083;
        texto = t.toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        return true;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        if (!dt.isValid())
            return false;
        tipo = 1114;
        // Writes the date and time as the QDateTime shows them, with milliseconds and no offset;
        // its time zone is not sent.
        texto = dt.date().toString(Qt::ISODate).toLatin1() + ' '
                + dt.time().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        return true;
    }
    default:
        if (valor.isNull())
            return false;
        texto = valor.toString().toUtf8();
        return true;
    }
}

bool IdentificadorSQL(const QString& nome)
{
    if (nome.isEmpty() || nome[0].isDigit())
        return false;
    // A dot fails, so "pro.procod" is refused and each part has to be checked by itself. Reserved
    // words pass.
    return std::all_of(nome.begin(), nome.end(), parteNome);
}

const QString& ExigirIdentificadorSQL(const QString& nome)
{
    if (!IdentificadorSQL(nome))
        throw std::invalid_argument("Nome inválido em instrução gerada: " + nome.toStdString());
    // Returns the caller's own string by reference; a result taken from a temporary must be copied
    // within the same expression.
    return nome;
}

QString SubstituirCondicaoWhere(const QString& sql, const QString& condicao)
{
    static const QStringList kFimClausula{
        QStringLiteral("group"),  QStringLiteral("order"),     QStringLiteral("limit"),  QStringLiteral("offset"),
        QStringLiteral("having"), QStringLiteral("window"),    QStringLiteral("for"),    QStringLiteral("fetch"),
        QStringLiteral("union"),  QStringLiteral("intersect"), QStringLiteral("except")};
    const qsizetype n = sql.size();
    // With no clause word or ';' found, the condition runs to the end of the text.
    qsizetype inicioWhere = -1, fimWhere = n;
    int nivel = 0;
    qsizetype i = 0;
    while (i < n) {
        if (const qsizetype fim = FimTrechoInerteSQL(sql, i); fim > i) {
            i = fim;
            continue;
        }
        const QChar c = sql[i];
        if (c == u'(') {
            ++nivel;
        } else if (c == u')') {
            --nivel;
        } else if (nivel == 0 && c == u';') {
            fimWhere = i;
            break;
        } else if (c == u':' || parteIdent(c)) {
            // a whole word (a marker's name is no keyword)
            qsizetype j = i + 1;
            while (j < n && parteIdent(sql[j]))
                ++j;
            if (nivel == 0 && c != u':') {
                const QStringView palavra = QStringView(sql).mid(i, j - i);
                // Only the first outer "where" counts, and words inside parentheses are stepped
                // over, so a subquery's where or order does not move the limits.
                if (inicioWhere < 0 && palavra.compare(QLatin1StringView("where"), Qt::CaseInsensitive) == 0) {
                    inicioWhere = i;
                } else if (std::any_of(kFimClausula.begin(), kFimClausula.end(), [&](const QString& k) {
                               return palavra.compare(k, Qt::CaseInsensitive) == 0;
                           })) {
                    fimWhere = i;
                    break;
                }
            }
            i = j;
            continue;
        }
        ++i;
    }
    // "select a from t order by a" with "a = :0" gives "select a from t where a = :0 order by a".
    // Markers in a dropped condition vanish from the numbering, so the values must follow the
    // order of the new text.
    const qsizetype inicio = inicioWhere >= 0 ? inicioWhere : fimWhere;
    QString r = sql.left(inicio);
    if (!r.isEmpty() && !r.back().isSpace())
        r += u' ';
    r += QStringLiteral("where ") + condicao + u' ';
    return r + sql.mid(fimWhere);
}

} // namespace tavoren
