#pragma once
// Opens nothing: while an instance lives, the files the program asks the desktop to open are recorded instead.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace tavoren::test {

class AbridorArquivos : public QObject {
    Q_OBJECT
public:
    AbridorArquivos() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
    ~AbridorArquivos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList abertos;
    std::function<void()> aoAbrir; // runs as each file is opened (what the program has shown by then)
public slots:
    void abrir(const QUrl& url)
    {
        abertos << url.toLocalFile();
        if (aoAbrir)
            aoAbrir();
    }
};

} // namespace tavoren::test
