// Hostile XML refused before it is parsed: too large for its kind, empty, UTF-16, not UTF-8, an element with a
// flood of attributes. Each is refused with a message that says what is wrong and the reader's model untouched.

#include "dfe/DFeException.h"
#include "dfe/DFeLimites.h"
#include "nfe/model/NFeR.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Inicio = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
                          "Id=\"NFe35240111222333000181550010000008001000008001\"><ide><natOp>";
const QByteArray Fim = "</natOp></ide></infNFe></NFe>";

QByteArray ComAtributos(int n)
{
    QByteArray e = "<ide";
    for (int i = 0; i < n; ++i)
        e += " a" + QByteArray::number(i) + "=\"1\"";
    return e + "/>";
}

// What loading `bytes` into a fresh model says; '' when it loads.
QString Recusa(const QByteArray& bytes, TNFe& nfe)
{
    TNFeR r(nfe);
    try {
        r.CarregarXml(bytes);
    } catch (const EVUVuDFeException& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(XMLRecebido, RefusedBeforeParsingSayingWhy)
{
    const struct {
        const char* caso;
        QByteArray bytes;
        QString mensagem; // a part of it
    } casos[] = {
        {"empty", QByteArray(), u"O XML de NF-e está vazio."_s},
        {"blank", "\xEF\xBB\xBF \r\n", u"O XML de NF-e está vazio."_s},
        {"UTF-16 with its mark", "\xFF\xFE<\0N\0F\0e\0>\0", u"O XML de NF-e está em UTF-16"_s},
        {"UTF-16 without a mark", QByteArray("<\0N\0F\0e\0>\0", 10), u"está em UTF-16"_s},
        {"not UTF-8", Inicio + "Jo\xC3\x28o" + Fim, u"não são UTF-8 válido (a partir do byte %1)"_s.arg(Inicio.size() + 3)},
        {"a surrogate in UTF-8", Inicio + "\xED\xA0\x80" + Fim, u"não são UTF-8 válido"_s},
        {"an overlong form", Inicio + "Jo\xC0\xAFo" + Fim, u"não são UTF-8 válido (a partir do byte %1)"_s.arg(Inicio.size() + 3)},
        {"past U+10FFFF", Inicio + "\xF4\x90\x80\x80" + Fim, u"não são UTF-8 válido"_s},
        {"larger than an NF-e", Inicio + QByteArray(1024 * 1024, 'x') + Fim,
         u"O XML de NF-e tem %1 bytes, mais do que um documento desse tipo pode ter (1.048.576 bytes)"_s.arg(
             QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Inicio.size() + 1024 * 1024 + Fim.size()))},
        {"50,000 attributes on one element", Inicio + Fim.left(8) + ComAtributos(50000) + Fim.mid(8),
         u"O XML tem um elemento com mais de 64 atributos (byte %1)"_s.arg(Inicio.size() + 9)},
        {"a sound one", Inicio + "VENDA" + Fim, QString()},
    };
    for (const auto& c : casos) {
        TNFe nfe;
        const QString recusa = Recusa(c.bytes, nfe);
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(recusa, QString()) << c.caso;
            EXPECT_FALSE(nfe.infNFe.Id.isEmpty()) << c.caso;
        } else {
            EXPECT_TRUE(recusa.contains(c.mensagem)) << c.caso << ": " << qPrintable(recusa);
            EXPECT_TRUE(nfe.infNFe.Id.isEmpty()) << c.caso;
        }
    }
}

TEST(XMLRecebido, FileLargerThanItsKindIsNotRead)
{
    // A file one byte past the limit is refused by its size; an endless device is read to one byte past it only.
    QTemporaryDir pasta;
    QFile f(pasta.filePath(u"grande.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Inicio + QByteArray(LimiteXML(TTipoXML::NFe) + 1 - Inicio.size() - Fim.size(), ' ') + Fim);
    f.close();
    TNFe nfe;
    TNFeR r(nfe);
    for (const QString& arquivo : {f.fileName(), u"/dev/zero"_s}) {
        try {
            r.CarregarArquivo(arquivo);
            ADD_FAILURE() << "loaded " << qPrintable(arquivo);
        } catch (const EVUVuDFeException& e) {
            EXPECT_TRUE(e.message().startsWith(u"O XML de NF-e tem 1.048.577 bytes ("_s + arquivo + u')'))
                << qPrintable(e.message());
        }
    }
    EXPECT_TRUE(r.XMLOriginal.isEmpty());

    QFile vazio(pasta.filePath(u"vazio.xml"_s));
    ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
    vazio.close();
    EXPECT_THROW(r.CarregarArquivo(vazio.fileName()), EVUVuDFeException);
}
