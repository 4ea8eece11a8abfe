/*
 * Reads fiscal files back and recomputes their counts and sums from their own rows, so each is
 * held against itself. ConferirROI works on fixed character positions; the other three readers cut
 * lines at the bars and tell rows, totals and headings apart mainly by the number of pieces.
 * Amounts pass through Centavos into whole cents, so sums compare exactly. Faults are gathered as
 * text and reading mostly goes on after one, while NotasCriticadas reports none and skips what it
 * cannot place.
 */
#include "ConferenciaFechamento.h"

#include "framework/routines/ImpressaoTexto.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavoren::cenario {

namespace {

bool SoDigitos(const QString& t)
{
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    return digitos.match(t).hasMatch();
}

// "1.234,56" or "-0,50" in cents; false when it is no amount.
bool Centavos(QString t, qint64& valor)
{
    t = t.trimmed().remove(u'.');
    // Exactly two decimals are demanded, so dropping the comma multiplies by 100: "1.234,56" is by
    // now "1234,56" and gives 123456, "-0,50" gives -50. A text that fails leaves valor as the
    // caller set it.
    static const QRegularExpression dinheiro(QStringLiteral("^-?\\d+,\\d\\d$"));
    if (!dinheiro.match(t).hasMatch())
        return false;
    valor = t.remove(u',').toLongLong();
    return true;
}

} // namespace

QStringList ConferirROI(const QByteArray& arquivo)
{
    QStringList faltas;
    if (!arquivo.endsWith("\r\n"))
        faltas << QStringLiteral("the file does not end in CR LF");
    QList<QByteArray> linhas = arquivo.split('\n');
    // A closing line feed leaves one empty piece after the split; kept, it would count as a line
    // and stand as the last record.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    if (linhas.isEmpty())
        return faltas << QStringLiteral("no line");
    static const QByteArray ordem[] = {"10", "11", "50", "52", "53", "54", "75", "90"};
    QMap<QByteArray, int> contagem;
    int posicaoAnterior = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        QByteArray l = linhas[i];
        if (!l.endsWith('\r'))
            faltas << QStringLiteral("line %1 ends without CR").arg(i + 1);
        else
            l.chop(1);
        if (l.size() != 126)
            faltas << QStringLiteral("line %1 has %2 characters").arg(i + 1).arg(l.size());
        const QByteArray tipo = l.left(2);
        const auto* p = std::find(std::begin(ordem), std::end(ordem), tipo);
        if (p == std::end(ordem)) {
            // An unknown type has no place in the order and no count of its own, but its line
            // still enters the total compared with record 90.
            faltas << QStringLiteral("line %1: record type \"%2\"").arg(i + 1).arg(QString::fromLatin1(tipo));
            continue;
        }
        const int posicao = int(p - std::begin(ordem));
        if (posicao < posicaoAnterior)
            faltas << QStringLiteral("line %1: record %2 after record %3")
                          .arg(i + 1)
                          .arg(QString::fromLatin1(tipo), QString::fromLatin1(ordem[posicaoAnterior]));
        // Keeps the furthest type reached, not the last one read: in 50, 54, 53, 54 only the 53 is
        // reported. Repeats of a type pass.
        posicaoAnterior = std::max(posicaoAnterior, posicao);
        ++contagem[tipo];
    }
    for (const char* unico : {"10", "11", "90"})
        if (contagem.value(unico) != 1)
            faltas << QStringLiteral("%1 records %2").arg(contagem.value(unico)).arg(QLatin1String(unico));
    if (!linhas.first().startsWith("10"))
        faltas << QStringLiteral("the first record is not 10");
    if (linhas.size() > 1 && !linhas[1].startsWith("11"))
        faltas << QStringLiteral("the second record is not 11");
    QByteArray r90 = linhas.last();
    if (r90.endsWith('\r'))
        r90.chop(1);
    // All the reads below use fixed offsets, which mean nothing in a line of another type or
    // length, so the check stops here.
    if (!r90.startsWith("90") || r90.size() != 126)
        return faltas << QStringLiteral("the last line is no record 90");
    // 90, CNPJ and state registration (28), then type and count pairs of 2 + 8, 17 zeros, the total, "1".
    int posicao = 30;
    // The seven pairs fill positions 30 to 99: type 10 at 30, type 11 at 40, type 75 at 90. The
    // zeros, the total and the "1" then start at 100, 117 and 125, which closes the 126
    // characters.
    for (const char* tipo : {"10", "11", "50", "52", "53", "54", "75"}) {
        const QByteArray par = r90.mid(posicao, 10);
        posicao += 10;
        if (par.left(2) != tipo || !SoDigitos(QString::fromLatin1(par.mid(2))))
            faltas << QStringLiteral("record 90: \"%1\" where the count of %2 goes")
                          .arg(QString::fromLatin1(par), QLatin1String(tipo));
        else if (par.mid(2).toInt() != contagem.value(tipo))
            faltas << QStringLiteral("record 90 counts %1 records %2, the file has %3")
                          .arg(par.mid(2).toInt())
                          .arg(QLatin1String(tipo))
                          .arg(contagem.value(tipo));
    }
    if (r90.mid(100, 17) != QByteArray(17, '0'))
        faltas << QStringLiteral("record 90: \"%1\" where 17 zeros go").arg(QString::fromLatin1(r90.mid(100, 17)));
    const QByteArray total = r90.mid(117, 8);
    // The total is the five counted families plus 10, 11 and 90: every line of the file.
    if (!SoDigitos(QString::fromLatin1(total)) || total.toInt() != linhas.size())
        faltas << QStringLiteral("record 90's total is \"%1\", the file has %2 lines")
                      .arg(QString::fromLatin1(total))
                      .arg(linhas.size());
    if (r90.mid(125) != "1")
        faltas << QStringLiteral("record 90 does not end in \"1\"");
    return faltas;
}

QStringList LerLivroCFOP(const QByteArray& arquivo, QStringList& faltas)
{
    QStringList grupos;
    qint64 somas[5] = {};
    bool total = false;
    for (const QString& linha : TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList c = linha.split(u'|');
        // Bars at both ends add an empty first and last piece, so code, rate and five amounts make
        // nine. The total line has a single cell before its amounts, hence eight pieces and
        // amounts from index 2 instead of 3.
        if (c.size() == 9 && SoDigitos(c[1].trimmed())) {
            QStringList grupo{c[1].trimmed(), c[2].trimmed()};
            for (int i = 0; i < 5; ++i) {
                qint64 v = 0;
                if (!Centavos(c[3 + i], v))
                    faltas << QStringLiteral("CFOP %1 %2: \"%3\" is no amount").arg(c[1].trimmed(), c[2].trimmed(), c[3 + i]);
                // An unreadable amount adds 0 and the row is still listed, so the total line may
                // be reported as well.
                somas[i] += v;
                grupo << QString::number(v);
            }
            grupos << grupo.join(u' ');
        } else if (c.size() == 8 && c[1].trimmed() == u"TOTAL :") {
            total = true;
            for (int i = 0; i < 5; ++i) {
                qint64 v = 0;
                if (!Centavos(c[2 + i], v) || v != somas[i])
                    faltas << QStringLiteral("total column %1 is \"%2\", its rows add to %3")
                                  .arg(i + 1)
                                  .arg(c[2 + i].trimmed())
                                  .arg(somas[i]);
            }
            // A further total line is held only against the rows that follow this one.
            std::fill(std::begin(somas), std::end(somas), 0);
        }
    }
    if (!total)
        faltas << QStringLiteral("no total line");
    return grupos;
}

TLivroREA LerREA(const QByteArray& arquivo, QStringList& faltas)
{
    TLivroREA r;
    bool credito = false;
    // Index 0 is the base, 1 the ICMS. secao adds up the section being read; debito and creditos
    // keep its sums once the summary line closes it.
    qint64 secao[2] = {}, debito[2] = {}, creditos[2] = {};
    QStringList resumos;
    // On false the caller drops the whole line: a row is neither listed nor summed, and a summary
    // line is not counted and does not close its section, so one bad amount can bring further
    // faults.
    const auto valores = [&](const QString& onde, const QString& base, const QString& icms, qint64 (&v)[2]) {
        if (!Centavos(base, v[0]) || !Centavos(icms, v[1])) {
            faltas << QStringLiteral("%1: \"%2\" / \"%3\" is no amount").arg(onde, base.trimmed(), icms.trimmed());
            return false;
        }
        return true;
    };
    for (const QString& linha : TextoDeWindows1252(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (linha.contains(u"C R E D I T O"))
            credito = true;
        const QStringList c = linha.split(u'|');
        if (c.size() == 7 && c[1].trimmed() != u"Mes/Ano") {
            QStringList grupo{c[1].trimmed(), c[2].trimmed(), c[3].trimmed()};
            // A null QString equals an empty one, so blank cells go and the join leaves no double
            // blank.
            grupo.removeAll(QString());
            qint64 v[2] = {};
            if (!valores(grupo.join(u' '), c[4], c[5], v))
                continue;
            secao[0] += v[0];
            secao[1] += v[1];
            grupo << QString::number(v[0]) << QString::number(v[1]);
            (credito ? r.creditos : r.debitos) << grupo.join(u' ');
        } else if (const QString rotulo = c.value(1).trimmed();
                   c.size() == 5 && (rotulo == u"Debito :" || rotulo == u"Credito :" || rotulo == u"TOTAL :")) {
            qint64 v[2] = {};
            if (!valores(rotulo, c[2], c[3], v))
                continue;
            resumos << rotulo;
            qint64 esperado[2] = {secao[0], secao[1]};
            if (rotulo == u"Debito :") {
                std::copy(std::begin(secao), std::end(secao), std::begin(debito));
            } else if (rotulo == u"Credito :") {
                std::copy(std::begin(secao), std::end(secao), std::begin(creditos));
            } else {
                // The net needs both sections closed before it: debits of 100000 and credits of
                // 40000 cents want 60000. The result takes the printed figures even when they
                // disagree.
                esperado[0] = debito[0] - creditos[0];
                esperado[1] = debito[1] - creditos[1];
                r.base = v[0];
                r.icms = v[1];
            }
            if (v[0] != esperado[0] || v[1] != esperado[1])
                faltas << QStringLiteral("\"%1\" is %2 / %3, its rows make %4 / %5")
                              .arg(rotulo)
                              .arg(v[0])
                              .arg(v[1])
                              .arg(esperado[0])
                              .arg(esperado[1]);
            secao[0] = secao[1] = 0;
        }
    }
    for (const char* rotulo : {"Debito :", "Credito :", "TOTAL :"})
        if (resumos.count(QLatin1String(rotulo)) != 1)
            faltas << QStringLiteral("%1 lines \"%2\"").arg(resumos.count(QLatin1String(rotulo))).arg(QLatin1String(rotulo));
    return r;
}

QMap<QString, QStringList> NotasCriticadas(const QByteArray& relatorio)
{
    QMap<QString, QStringList> notas;
    QString titulo;
    static const QRegularExpression tracos(QStringLiteral("^[-=\\s]*$"));
    for (const QString& linha : TextoDeWindows1252(relatorio).split(QStringLiteral("\r\n"))) {
        const QString l = linha.trimmed();
        if (!l.startsWith(u'|'))
            continue;
        QStringList c = l.split(u'|');
        c.removeFirst();
        if (!c.isEmpty() && c.last().trimmed().isEmpty())
            c.removeLast();
        if (c.size() == 1) {
            // Rules and blank cells leave the current heading standing, so the rows beneath them
            // still belong to it.
            if (!tracos.match(c[0]).hasMatch())
                titulo = c[0].trimmed();
            continue;
        }
        // Three cells are needed because the series is read at index 2 when the side comes first.
        if (titulo.isEmpty() || c.size() < 3)
            continue;
        // The differences' rows carry the side first ("Arq", "Vardel").
        const int n = SoDigitos(c[0].trimmed()) ? 0 : 1;
        if (!SoDigitos(c[n].trimmed()))
            continue;
        const QString nota = c[n].trimmed() + u'/' + c[n + 1].trimmed();
        // "Arq", "123", "1" and "Vardel", "123", "1" both give "123/1", kept once in report order.
        // A heading without notes gets no entry in the map.
        if (!notas[titulo].contains(nota))
            notas[titulo] << nota;
    }
    return notas;
}

} // namespace tavoren::cenario
