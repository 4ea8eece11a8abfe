/*
 * Signs a file by appending one line computed from its bytes, and finds or removes such a line.
 * AssinarArquivoComEAD drives the work on one open file: it cuts the old line through RemoverEAD
 * when asked, ends the text with a line break, has CalcularEAD sign the content, then writes the
 * result at the end. CalcularEAD gets the key text from TextoChavePrivada and lets lerChave turn
 * it into an OpenSSL key. The cut and the line break have to come before the signing, since both
 * change the signed bytes.
 */
#include "VUVuEAD.h"

#include "ChavesPAF.h"

#include <QFile>
#include <QFileDevice>
#include <QRegularExpression>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include <memory>

namespace tavoren {
namespace {

// One deleter with an overload per OpenSSL type, so that a throw halfway through releases what was
// already built. A type used with Ptr needs its overload here, or the code does not compile.
struct Liberar {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
    void operator()(OSSL_PARAM_BLD* p) const { OSSL_PARAM_BLD_free(p); }
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
template <typename T>
using Ptr = std::unique_ptr<T, Liberar>;

QString conteudoTag(const QString& texto, const QString& tag)
{
    // The greedy match spans line breaks and runs to the last closing tag. "<modulo> A1B2
    // </modulo>" gives "A1B2"; with no match captured(1) is empty, which chaveDeModulo reports as
    // a missing value.
    const QRegularExpression re(QStringLiteral("<%1>(.*)</%1>").arg(tag),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(texto).captured(1).trimmed();
}

BIGNUM* hexParaBN(const QString& hex)
{
    BIGNUM* bn = nullptr;
    const QByteArray h = hex.toLatin1();
    // BN_hex2bn returns how many characters it took, so a smaller count means a character that is
    // not hexadecimal: "12G4" gives 2 against 4 and is refused. On success the caller owns the
    // number.
    if (BN_hex2bn(&bn, h.constData()) != h.size()) {
        BN_free(bn);
        return nullptr;
    }
    return bn;
}

// A key of modulus and public exponent: what the tags hold is a public key.
Ptr<EVP_PKEY> chaveDeModulo(const QString& texto)
{
    const QString modulo = conteudoTag(texto, QStringLiteral("modulo"));
    const QString expoente = conteudoTag(texto, QStringLiteral("expoente_publico"));
    if (modulo.isEmpty())
        throw EVUVuEADException(QStringLiteral("Erro: Modulo não informada"));
    if (expoente.isEmpty())
        throw EVUVuEADException(QStringLiteral("Erro: Expoente não informado"));
    Ptr<BIGNUM> e(hexParaBN(expoente));
    if (!e)
        throw EVUVuEADException(QStringLiteral("Erro: Expoente inválido"));
    Ptr<BIGNUM> n(hexParaBN(modulo));
    if (!n)
        throw EVUVuEADException(QStringLiteral("Erro: Modulo inválido"));
    Ptr<OSSL_PARAM_BLD> bld(OSSL_PARAM_BLD_new());
    EVP_PKEY* chave = nullptr;
    if (bld && OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get())
        && OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get())) {
        // The builder keeps pointers to n and e until this call, so both numbers must still be
        // alive here.
        Ptr<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(bld.get()));
        Ptr<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
        if (params && ctx && EVP_PKEY_fromdata_init(ctx.get()) > 0)
            EVP_PKEY_fromdata(ctx.get(), &chave, EVP_PKEY_PUBLIC_KEY, params.get());
    }
    // chave stays null when a step above failed, so this one test covers them together.
    if (!chave)
        throw EVUVuEADException(QStringLiteral("Erro ao atribuir Chave lida"));
    return Ptr<EVP_PKEY>(chave);
}

Ptr<EVP_PKEY> lerChave(const QString& texto)
{
    if (texto.contains(QLatin1String("<modulo>"), Qt::CaseInsensitive))
        return chaveDeModulo(texto);
    QByteArray pem = texto.trimmed().toLatin1();
    pem.replace("\r\n", "\n");
    // The BIO reads straight from pem without copying it; pem is declared first and is therefore
    // released last.
    Ptr<BIO> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    EVP_PKEY* chave = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!chave)
        throw EVUVuEADException(QStringLiteral("Erro ao ler a Chave"));
    return Ptr<EVP_PKEY>(chave);
}

} // namespace

QString TVUVuEAD::TextoChavePrivada() const
{
    QString chave;
    if (OnGetChavePrivada)
        OnGetChavePrivada(chave);
    if (chave.trimmed().isEmpty())
        chave = ChavePrivadaEADConfigurada();
    return chave;
}

QString TVUVuEAD::CalcularEAD(QIODevice& Stream)
{
    // The key and the signing context are set up before the stream is touched, so an unusable key
    // fails without reading the file.
    Ptr<EVP_PKEY> chave = lerChave(TextoChavePrivada());
    Ptr<EVP_MD_CTX> ctx(EVP_MD_CTX_new());
    // A key without its private half (modulus and exponent) is refused here.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_md5(), nullptr, chave.get()) <= 0)
        throw EVUVuEADException(QStringLiteral("Erro ao ler a Chave"));
    const qint64 tamanho = Stream.size();
    if (!Stream.seek(0))
        throw EVUVuEADException(Stream.errorString());
    if (OnProgress)
        OnProgress(0, tamanho);
    // SetBufferSize keeps the size at 1024 or more; an empty buffer would end the loop at its
    // first read. For 70000 bytes and full reads of 32768, OnProgress reports 0, 32768, 65536 and
    // 70000.
    QByteArray bloco(m_bufferSize, Qt::Uninitialized);
    qint64 lidos = 0;
    while (lidos < tamanho) {
        const qint64 n = Stream.read(bloco.data(), bloco.size());
        if (n <= 0)
            break;
        if (EVP_DigestSignUpdate(ctx.get(), bloco.constData(), size_t(n)) <= 0)
            throw EVUVuEADException(QStringLiteral("Erro ao calcular o resumo MD5"));
        lidos += n;
        if (OnProgress)
            OnProgress(lidos, tamanho);
    }
    // The first call, without a buffer, asks for the largest possible length; the second writes
    // the signature and sets the real length, to which the array is then cut. A signature of 128
    // bytes becomes 256 hexadecimal digits.
    size_t comprimento = 0;
    if (EVP_DigestSignFinal(ctx.get(), nullptr, &comprimento) <= 0)
        throw EVUVuEADException(QStringLiteral("Erro ao ler a Chave"));
    QByteArray assinatura(int(comprimento), Qt::Uninitialized);
    if (EVP_DigestSignFinal(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &comprimento) <= 0)
        throw EVUVuEADException(QStringLiteral("Erro ao ler a Chave"));
    assinatura.resize(int(comprimento));
    return QString::fromLatin1(assinatura.toHex().toUpper());
}

QString TVUVuEAD::ObterEAD(QIODevice& Stream)
{
    qint64 fim = Stream.size();
    QString quebras;
    char c = 0;
    // Walks back over the line breaks at the end and keeps them in their order, so that the
    // returned text has the exact length RemoverEAD has to cut.
    while (fim > 0 && Stream.seek(fim - 1) && Stream.getChar(&c) && (c == '\n' || c == '\r')) {
        quebras.prepend(QLatin1Char(c));
        --fim;
    }
    // 259 is the three letters EAD plus 256 hexadecimal digits. A stream with fewer bytes before
    // its final breaks cannot hold such a line and gives an empty text.
    const qint64 inicio = fim - 259;
    if (inicio < 0 || !Stream.seek(inicio))
        return {};
    const QString linha = QString::fromLatin1(Stream.read(259)).trimmed().toUpper();
    if (!linha.startsWith(QLatin1String("EAD")))
        return {};
    return linha + quebras;
}

void TVUVuEAD::RemoverEAD(QIODevice& Stream)
{
    const QString ead = ObterEAD(Stream);
    if (ead.isEmpty())
        return;
    auto* arquivo = qobject_cast<QFileDevice*>(&Stream);
    // One character of ead is one byte of the file. In a file of 1000 bytes that ends in a
    // 259-character line and CR LF, 261 bytes go and 739 stay, among them the break before the
    // line.
    if (!arquivo || !arquivo->resize(arquivo->size() - ead.size()))
        throw EVUVuEADException(QStringLiteral("Erro ao remover o EAD anterior"));
}

QString TVUVuEAD::AssinarArquivoComEAD(const QString& NomeArquivo, bool RemoverEADAnterior)
{
    QFile f(NomeArquivo);
    if (!f.open(QIODevice::ReadWrite))
        throw EVUVuEADException(QStringLiteral("Erro ao abrir o arquivo: ") + NomeArquivo + QStringLiteral(" - ")
                                + f.errorString());
    if (RemoverEADAnterior)
        RemoverEAD(f);
    char ultimo = 0;
    // An empty file gets no break, so its EAD line becomes the first one. Otherwise the break is
    // written before the signing and is part of the signed content.
    if (f.size() > 0 && f.seek(f.size() - 1) && f.getChar(&ultimo) && ultimo != '\n') {
        if (!f.seek(f.size()) || f.write("\r\n", 2) != 2)
            throw EVUVuEADException(QStringLiteral("Erro ao gravar LineBreak"));
    }
    f.flush();
    const QString ead = QStringLiteral("EAD") + CalcularEAD(f);
    // CalcularEAD moved the file position, so the write seeks the end again. No line break follows
    // the EAD line.
    if (!f.seek(f.size()) || f.write(ead.toLatin1()) != ead.size() || !f.flush())
        throw EVUVuEADException(QStringLiteral("Erro ao gravar o EAD: ") + f.errorString());
    return ead;
}

} // namespace tavoren
