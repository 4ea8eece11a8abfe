/*
 * Expands printer tags in one left-to-right pass; both lists are kept in lower case so a lowered
 * candidate can be looked up directly. What a callback returns goes to the output without being
 * scanned again. Blocks recurse, so inner tags are already expanded when the block's callback gets
 * the content.
 */
#include "VUVuTagProcessor.h"

namespace tavoren {

void TVUVuTagProcessor::AdicionaTags(const QStringList& Tags)
{
    for (const QString& t : Tags)
        m_tags << t.toLower();
}

void TVUVuTagProcessor::AdicionaBlocos(const QStringList& Tags)
{
    for (const QString& t : Tags)
        m_blocos << t.toLower();
}

QString TVUVuTagProcessor::DecodificaTags(const QString& Texto) const
{
    QString out;
    int i = 0;
    while (i < Texto.size()) {
        if (Texto[i] != QLatin1Char('<')) {
            out += Texto[i++];
            continue;
        }
        const int fim = int(Texto.indexOf(QLatin1Char('>'), i));
        if (fim < 0) {
            out += Texto.mid(i);
            break;
        }
        const QString tag = Texto.mid(i, fim - i + 1).toLower();
        if (m_blocos.contains(tag)) {
            const QString fecha = QStringLiteral("</") + tag.mid(1);
            const int fimBloco = int(Texto.toLower().indexOf(fecha, fim + 1));
            const QString conteudo = fimBloco < 0 ? Texto.mid(fim + 1) : Texto.mid(fim + 1, fimBloco - fim - 1);
            QString r = conteudo;
            // `r` starts as the raw content, so without a callback the inner tags stay unexpanded.
            if (OnTraduzirTagBloco)
                OnTraduzirTagBloco(tag, DecodificaTags(conteudo), r);
            out += r;
            i = fimBloco < 0 ? int(Texto.size()) : fimBloco + int(fecha.size());
        } else if (m_tags.contains(tag)) {
            QString r;
            if (OnTraduzirTag)
                OnTraduzirTag(tag, r);
            out += r;
            i = fim + 1;
        } else {
            // Only the '<' is passed on, so a tag further in is still found: in "a<b<n>" the
            // candidate "<b<n>" is unknown, but the scan then reaches "<n>".
            out += QLatin1Char('<');
            ++i;
        }
    }
    return out;
}

QString TVUVuTagProcessor::RemoveTags(const QString& Texto) const
{
    QString out = Texto;
    for (const QString& t : m_tags + m_blocos) {
        out.replace(t, QString(), Qt::CaseInsensitive);
        if (m_blocos.contains(t))
            out.replace(QStringLiteral("</") + t.mid(1), QString(), Qt::CaseInsensitive);
    }
    return out;
}

} // namespace tavoren
