/*
 * Reads a fiscal file back from disk and reduces it to counts: a shared opening step fills in name
 * and folder and splits the lines, one of two readers counts types and notes, and the last
 * function turns the result into text.
 */
#include "fiscalbooks/ResumoArquivoFiscal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace tavoren {
namespace {

void Contar(TResumoArquivoFiscal& r, const QString& tipo)
{
    // A list is searched, not a hash, so the types keep the order of their first appearance.
    for (auto& [t, n] : r.Registros)
        if (t == tipo) {
            ++n;
            return;
        }
    r.Registros.append({tipo, 1});
}

TResumoArquivoFiscal Inicio(const QString& caminho, QStringList& linhas)
{
    TResumoArquivoFiscal r;
    const QFileInfo info(caminho);
    r.Nome = info.fileName();
    r.Pasta = QDir::toNativeSeparators(info.absolutePath());
    QFile f(caminho);
    // A file that cannot be opened leaves the lines empty, and the summary then shows zero notes
    // and no types.
    if (f.open(QIODevice::ReadOnly))
        linhas = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    return r;
}

} // namespace

TResumoArquivoFiscal ResumirArquivoRegistrosFixos(const QString& Caminho)
{
    QStringList linhas;
    TResumoArquivoFiscal r = Inicio(Caminho, linhas);
    QSet<QString> notas;
    for (const QString& l : linhas) {
        const QString tipo = l.left(2);
        Contar(r, tipo == u"60" || tipo == u"88" ? l.left(3) : tipo);
        // The slices make the note's key, so a note spread over two lines enters the set once.
        if (tipo == u"50")
            notas << l.mid(2, 14) + l.mid(30, 8) + l.mid(40, 11);
    }
    r.Notas = int(notas.size());
    return r;
}

TResumoArquivoFiscal ResumirArquivoDelimitado(const QString& Caminho, const QString& RegistroNota)
{
    QStringList linhas;
    TResumoArquivoFiscal r = Inicio(Caminho, linhas);
    for (const QString& l : linhas) {
        // The line opens with a bar, so field 0 is empty and "|C020|0|" gives C020 from field 1.
        const QString tipo = l.section(u'|', 1, 1);
        Contar(r, tipo);
        if (tipo == RegistroNota)
            ++r.Notas;
    }
    return r;
}

QString TextoResumoArquivoFiscal(const TResumoArquivoFiscal& Resumo)
{
    QStringList tipos;
    for (const auto& [t, n] : Resumo.Registros)
        tipos << QStringLiteral("%1: %2").arg(t).arg(n);
    return QStringLiteral("Arquivo: %1\r\nPasta: %2\r\nNotas: %3\r\nRegistros: %4")
        .arg(Resumo.Nome, Resumo.Pasta)
        .arg(Resumo.Notas)
        .arg(tipos.join(QStringLiteral(", ")));
}

} // namespace tavoren
