#include "ChavesPAF.h"

#include "framework/data/PastaPrograma.h"
#include "platform/FileUtil.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavoren {
namespace {

const QString kSecao = QStringLiteral("PAF");

// The signer's default key: the value of the setting when nothing else is configured, so files signed before keep
// verifying with the public key readers already hold.
const char* const kChavePadraoEAD =
    "-----BEGIN RSA PRIVATE KEY-----\n"
    "MIICXQIBAAKBgQCSryM5O5tTWMyesX5NavthHg3aUaZpKuaVTbB7g9luuAa5hZV3\n"
    "l0bHwspJKU1t+l2I/ommgat4Zimua38MDGpf6PRRfZtMyf/9sMYNsjqaMnUTX2Rb\n"
    "Z65ADoQ3SgOIBH6b6NUx1Z04QR5wE4lJ5gtOKBm+v/C1iOP6LNa9aYNyuQIDAQAB\n"
    "AoGAB3LdVwqv2Iup2GUrBMNqAISGL4/142FKVEqdq6gGYpj1vnYKIQiNj5dUrmJq\n"
    "jCsqlMpYMxximLqXY0QSL4px3FlJvEHFMbyEkywMgZh+yPjnNqWutAKa58CEgPGt\n"
    "H3CIRwTESPLvCxlxqbxdU5weASVl+WcDnJA2SiOHk9EHUAECQQDCNpVXTm4T07gU\n"
    "XzRiOS4htpbGIMllIEjJDZBKV4CrTSKPDeJZFF87ODi7qE+pcRzcI0Hu7bqf87Jy\n"
    "tNMVwJ6VAkEAwVmdueGF9usQo8+lPEixoLrUONo1mgXI2qyxmaq2TEq9RTd8eDo6\n"
    "1OrlCJD6vbV64ZGoIAK0dkHyDHZF+Q8OlQJBALbv+1Q1yHJcp7RoyUsMWWvgNb2C\n"
    "/LGI64aWhCfCrKyvB7KAfYkzK1D48FezfvY4WdrySxToUTaBssFhmsOOoNECQQC0\n"
    "chl0f9gRsCGQb9rK3yD/Wz1ybZu2yg1AoAkD28FUhDAN6BG+9sEvMqVbkEqiQDuV\n"
    "RuW8MioPb84g+USmgvndAkAAxuNs/TjaU0JIbsvol6qpymWmK9QFTBvZtFXiKBqL\n"
    "fZgnGXYHgemCTIUzxg/7H3bWiDnN+2aiBpWPrHaSg7eL\n"
    "-----END RSA PRIVATE KEY-----\n";

QString ler(const QString& chave)
{
    return IniFile(ArquivoChavesPAF()).readString(kSecao, chave);
}

} // namespace

QString ArquivoChavesPAF()
{
    QDir().mkpath(QFileInfo(ArquivoPastaDados(QStringLiteral("paf/x"))).absolutePath());
    return ArquivoPastaDados(QStringLiteral("paf/chaves.ini"));
}

QString ChavePrivadaEADConfigurada()
{
    QString arquivo = ler(QStringLiteral("ArquivoChavePrivada"));
    if (arquivo.isEmpty()) {
        arquivo = ArquivoPastaDados(QStringLiteral("paf/ead.pem"));
        if (!QFile::exists(arquivo))
            writeFileAtomically(arquivo, QByteArray(kChavePadraoEAD), true);
    }
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

QString ChaveAACConfigurada() { return ler(QStringLiteral("ChaveAAC")); }
QString ChaveHashRFDConfigurada() { return ler(QStringLiteral("ChaveHashRFD")); }

void GravarChavePAF(const QString& Nome, const QString& Valor)
{
    IniFile ini(ArquivoChavesPAF());
    ini.setOwnerOnly(true);
    ini.writeString(kSecao, Nome, Valor);
}

} // namespace tavoren
