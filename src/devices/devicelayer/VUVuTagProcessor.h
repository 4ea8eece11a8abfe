#pragma once
// Replaces the formatting tags of a text meant for a printer: a simple tag ("<n>", "</linha_dupla>") by what its
// callback gives; a block tag with its content ("<ad>TOTAL</ad>") by what its callback makes of the content.
// Unknown tags stay as they are; tags are matched without regard to case.

#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TVUVuTagProcessor {
public:
    using TTag = std::function<void(const QString& Tag, QString& Resultado)>;
    using TBloco = std::function<void(const QString& Tag, const QString& Conteudo, QString& Resultado)>;

    // Simple tags, in the order given.
    void AdicionaTags(const QStringList& Tags);
    // Tags that enclose a content up to their closing tag ("</" + the name).
    void AdicionaBlocos(const QStringList& Tags);
    TTag OnTraduzirTag;
    TBloco OnTraduzirTagBloco;

    QString DecodificaTags(const QString& Texto) const;
    // The text without any of the known tags (the content of blocks kept).
    QString RemoveTags(const QString& Texto) const;

private:
    QStringList m_tags, m_blocos;
};

} // namespace tavoren
