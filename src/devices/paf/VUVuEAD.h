#pragma once
// The file signature: one last line "EAD" + the RSA signature (PKCS #1 v1.5 over the MD5 digest) of every byte
// before it, in upper-case hexadecimal. Signed with OpenSSL 3's EVP_DigestSign; the key comes from
// OnGetChavePrivada or, when that gives nothing, from the settings (ChavesPAF.h), never from code.

#include "platform/VUVuException.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace tavoren {

class EVUVuEADException : public EVUVuException {
    using EVUVuException::EVUVuException;
};

class TVUVuEAD {
public:
    using TVUVuEADGetChave = std::function<void(QString& Chave)>;
    using TVUVuEADOnProgress = std::function<void(qint64 PosByte, qint64 TotalSize)>;

    int BufferSize() const { return m_bufferSize; }
    // Below 1024 is stored as 1024.
    void SetBufferSize(int Valor) { m_bufferSize = Valor < 1024 ? 1024 : Valor; }
    TVUVuEADGetChave OnGetChavePrivada;
    TVUVuEADGetChave OnGetChavePublica;  // kept for the host; no operation here consults it
    TVUVuEADOnProgress OnProgress;

    // Appends the EAD line to the file (a CR LF first when it does not end in LF) and returns it; with
    // RemoverEADAnterior the line already there is replaced.
    QString AssinarArquivoComEAD(const QString& NomeArquivo, bool RemoverEADAnterior);
    // The signature of the whole stream, read from its start in blocks of BufferSize.
    QString CalcularEAD(QIODevice& Stream);
    // The EAD line that ends the stream (with the line breaks after it), or ''.
    QString ObterEAD(QIODevice& Stream);
    // Cuts that line off a file (the stream must be a QFileDevice open for writing).
    void RemoverEAD(QIODevice& Stream);

    // The key text in use: the event's, else the configured one. A PEM private key; or <modulo> and
    // <expoente_publico> in hexadecimal, which is a public key and cannot sign ("Erro ao ler a Chave").
    QString TextoChavePrivada() const;

private:
    int m_bufferSize = 32768;
};

} // namespace tavoren
