#pragma once
// What the tax authority stand-in needs of libxml2, xmlsec1, OpenSSL and zlib: safe parsing of what clients send,
// element look-ups, the layouts' schemas (parsed once each), the enveloped signature checked as an authority
// checks it, the holder's CNPJ of a certificate, Base64, gzip and the texts of the answers.

#include <libxml/tree.h>

#include <openssl/x509.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace autoridade {

struct LiberarDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, LiberarDoc>;

struct LiberarX509 {
    void operator()(X509* c) const { X509_free(c); }
};
using Certificado = std::unique_ptr<X509, LiberarX509>;

// Parses text from a client: entities are not expanded, nothing is fetched, a DOCTYPE is refused. Null with
// `erro` set when the text is not well-formed XML.
Doc LerXml(const std::string& texto, std::string& erro);

bool NomeLocal(xmlNodePtr n, const char* nome);
std::string NameSpace(xmlNodePtr n);
xmlNodePtr PrimeiroElemento(xmlNodePtr pai);
xmlNodePtr Filho(xmlNodePtr pai, const char* nome);
std::vector<xmlNodePtr> Filhos(xmlNodePtr pai, const char* nome);
// The first element of that name in the subtree (the node itself included), depth first.
xmlNodePtr Descendente(xmlNodePtr raiz, const char* nome);
std::string Conteudo(xmlNodePtr n);
std::string Campo(xmlNodePtr pai, const char* filho); // content of the first child of that name, '' when absent
std::string Atributo(xmlNodePtr n, const char* nome);
// The element as libxml2 writes it (for texts the answers carry that the client reads back).
std::string Serializar(xmlNodePtr n);

// The layouts' schemas of one folder, each parsed on first use and kept.
class Schemas {
public:
    explicit Schemas(std::string pasta);
    ~Schemas();
    // True when `elemento` is valid against the schema file `arquivo`; `erro` holds the validator's first message.
    bool Validar(xmlNodePtr elemento, const std::string& arquivo, std::string& erro);
    // The same for a text (an answer of the stand-in itself).
    bool ValidarTexto(const std::string& texto, const std::string& arquivo, std::string& erro);
    bool Existe(const std::string& arquivo) const;

private:
    struct Schema;
    std::string m_pasta;
    std::map<std::string, std::unique_ptr<Schema>> m_schemas;
    std::mutex m_mutex;
};

// The CNPJ of a certificate's holder: the ICP-Brasil otherName 2.16.76.1.3.3, else the digits after ':' in its
// common name; '' when it carries none.
std::string CNPJCertificado(X509* certificado);

// What an authority finds checking the enveloped signature of `assinado` (an element with an Id) inside
// `documento`: the signature's certificate is chained to the trusted authority, carries a CNPJ and is valid
// now, the signature references that element, and digest and value verify.
struct ResultadoAssinatura {
    int cStat = 0;        // 0 when it verifies, else the rejection code
    std::string motivo;   // the rejection's text
    std::string cnpj;     // the CNPJ of the signature's certificate
    std::string digestValue;
};
class VerificadorAssinatura {
public:
    explicit VerificadorAssinatura(const std::string& arquivoCA);
    ~VerificadorAssinatura();
    ResultadoAssinatura Verificar(xmlDocPtr doc, xmlNodePtr documento, xmlNodePtr assinado);
    // Whether a certificate is chained to the trusted authority and valid now (0), else the X509 error.
    int VerificarCadeia(X509* certificado);

private:
    X509_STORE* m_store = nullptr;
};

std::string Base64(const std::string& dados);
bool DeBase64(const std::string& texto, std::string& dados);
std::string Gzip(const std::string& dados);
// gzip or zlib; false when the data does not inflate.
bool Gunzip(const std::string& dados, std::string& saida);
std::string Sha1Hex(const std::string& dados); // upper case

std::string Escapar(const std::string& texto);
// Now on the Brasília clock as the layouts write it: "2024-03-05T10:21:00-03:00"; `yy` the year's two digits.
std::string AgoraUTC3();
std::string DataUTC3(const std::string& formato);
// The access key's check digit (modulo 11 over the first 43 digits), -1 for fewer digits.
int DigitoChave(const std::string& chave43);
std::string SomenteDigitos(const std::string& texto);
std::string Zeros(const std::string& texto, size_t largura); // left-filled with '0'

// Shared by the NF-e and CT-e services of the stand-in.
extern const std::string kSoap12;
extern const std::string kVerAplic;
// A state code the answers can carry: the one given when it is a state's, else São Paulo's.
std::string CodigoUF(const std::string& codigo);
std::string CodigoDaSigla(const std::string& sigla);
// "<tag>valor</tag>", the value escaped.
std::string E(const char* tag, const std::string& valor);
// The reason text fits the layouts' 255 characters, cut where no UTF-8 character is split.
std::string Motivo(std::string texto);
// A number as the layouts write it: no leading zeros.
std::string Numero(const std::string& texto);
// Every element `nome` of the text, as written, each carrying the namespace declaration `ns` (which the element
// inherits where it stands in a batch).
std::vector<std::string> Recortar(const std::string& texto, const std::string& nome, const std::string& ns);
std::string SoapFault(const std::string& texto);

} // namespace autoridade
