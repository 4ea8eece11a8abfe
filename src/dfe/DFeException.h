#pragma once
// Exceptions of the fiscal-document layer; the NF-e and CT-e families derive their own from EVUVuDFeException.

#include "platform/VUVuException.h"

namespace tavoren::dfe {

class EVUVuDFeException : public EVUVuException {
public:
    // Messages are Unicode text here, so the converting and the non-converting constructor give the same message.
    explicit EVUVuDFeException(const QString& msg) : EVUVuException(msg) {}
    static EVUVuDFeException CreateSemConversao(const QString& msg) { return EVUVuDFeException(msg); }
};

// The text is XML but not the document its reader reads: the main group (infNFe, infCte) has no Id with digits.
class EVUVuDFeExceptionSemId : public EVUVuDFeException {
public:
    using EVUVuDFeException::EVUVuDFeException;
};

// The certificate chosen for signing carries no private key.
class EVUVuDFeExceptionNoPrivateKey : public EVUVuDFeException {
public:
    using EVUVuDFeException::EVUVuDFeException;
};

} // namespace tavoren::dfe
