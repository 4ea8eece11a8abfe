#pragma once
// The groups the NF-e and the CT-e hold alike, field for field, and what both families do with them the same way:
// the billing (fat, dup), the parties allowed the XML (autXML), the technical responsible (infRespTec); the
// readers' shared groups over any of the families' readers (a class with Grupo, Texto, Inteiro, DataHora and
// CNPJCPF, which befriends TGruposLeitor); and an authority's protocol written into, or cleared from, a
// document's processed data.

#include "Currency.h"
#include "Signature.h"

#include <QDateTime>
#include <QString>

namespace tavoren::dfe {

struct TFat {
    QString nFat;
    Currency vOrig;
    Currency vDesc;
    Currency vLiq;
    bool operator==(const TFat&) const = default;
};

struct TDupCollectionItem {
    QString nDup;
    QDateTime dVenc;
    Currency vDup;
    bool operator==(const TDupCollectionItem&) const = default;
};

struct TautXMLCollectionItem {
    QString CNPJCPF;
    bool operator==(const TautXMLCollectionItem&) const = default;
};

struct TinfRespTec {
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    int idCSRT = 0;
    QString hashCSRT;
    bool operator==(const TinfRespTec&) const = default;
};

// The groups read the same way by both families' readers; the reader has cut the group first.
template <typename Leitor>
struct TGruposLeitor {
    static void InfRespTec(Leitor& l, TinfRespTec& r)
    {
        r.CNPJ = l.Texto("CNPJ");
        r.xContato = l.Texto("xContato");
        r.email = l.Texto("email");
        r.fone = l.Texto("fone");
        r.idCSRT = l.Inteiro("idCSRT");
        r.hashCSRT = l.Texto("hashCSRT");
    }
    // The three values of the signature (its reference's URI is read by the family's reader).
    static void Assinatura(Leitor& l, TSignature& s)
    {
        s.DigestValue = l.Texto("DigestValue");
        s.SignatureValue = l.Texto("SignatureValue");
        s.X509Certificate = l.Texto("X509Certificate");
    }
    // The protocol's fields from dhRecbto to xMsg.
    template <typename Proc>
    static void Protocolo(Leitor& l, Proc& p)
    {
        p.dhRecbto = l.DataHora("dhRecbto");
        p.nProt = l.Texto("nProt");
        p.digVal = l.Texto("digVal");
        p.cStat = l.Inteiro("cStat");
        p.xMotivo = l.Texto("xMotivo");
        p.cMsg = l.Inteiro("cMsg");
        p.xMsg = l.Texto("xMsg");
    }
    // A place (withdrawal, delivery, collection): the party and its address up to the state.
    template <typename Lugar>
    static void Local(Leitor& l, Lugar& local)
    {
        local.CNPJCPF = l.CNPJCPF();
        local.xNome = l.Texto("xNome");
        Endereco(l, local);
        local.UF = l.Texto("UF");
    }
    // An address from the street to the municipality's name.
    template <typename Endereco_>
    static void Endereco(Leitor& l, Endereco_& e)
    {
        e.xLgr = l.Texto("xLgr");
        e.nro = l.Texto("nro");
        e.xCpl = l.Texto("xCpl");
        e.xBairro = l.Texto("xBairro");
        e.cMun = l.Inteiro("cMun");
        e.xMun = l.Texto("xMun");
    }
    // Every autXML of the document, the list refilled.
    template <typename Lista>
    static void AutXML(Leitor& l, Lista& lista)
    {
        lista.Clear();
        for (int n = 1; l.Grupo(1, "autXML", n); ++n)
            lista.New()->CNPJCPF = l.CNPJCPF();
    }
};

// An answer's protocol `p` into a document's processed data `proc` (environment, application, receipt, protocol,
// digest, status, reason and the authority's message); the key and the protocol's text are the family's.
template <typename Proc, typename Protocolo>
void CopiarProtocolo(Proc& proc, const Protocolo& p)
{
    proc.tpAmb = p.tpAmb;
    proc.verAplic = p.verAplic;
    proc.dhRecbto = p.dhRecbto;
    proc.nProt = p.nProt;
    proc.digVal = p.digVal;
    proc.cStat = p.cStat;
    proc.xMotivo = p.xMotivo;
    proc.cMsg = p.cMsg;
    proc.xMsg = p.xMsg;
}

// A document's processed data without the protocol a query wrote (the key, as CopiarProtocolo, is the family's).
template <typename Proc>
void LimparProtocolo(Proc& proc)
{
    proc.verAplic.clear();
    proc.dhRecbto = {};
    proc.nProt.clear();
    proc.digVal.clear();
    proc.cStat = 0;
    proc.xMotivo.clear();
    proc.cMsg = 0;
    proc.xMsg.clear();
}

// The protocol's digest against the document's signature, when both are there and the configuration asks: a
// Base64 text, compared exactly (a different letter case is a different digest); the family's exception names the
// document's key.
template <typename Excecao>
void ConferirDigest(bool validar, const QString& digestProtocolo, const QString& digestAssinatura, const QString& chave)
{
    if (validar && !digestProtocolo.isEmpty() && !digestAssinatura.isEmpty() && digestProtocolo != digestAssinatura)
        throw Excecao(QStringLiteral("DigestValue do documento ") + chave + QStringLiteral(" não confere."));
}

} // namespace tavoren::dfe
