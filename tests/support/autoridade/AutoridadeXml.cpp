/*
 * Parses XML messages, validates them against XSD schemas, checks their digital signatures, and
 * supplies the text, encoding and date helpers this work needs. Text becomes a libxml2 tree first;
 * the null-tolerant lookup functions then walk that tree, so a chain of lookups over absent
 * elements ends in an empty string. Schema validation and signature checks both work on nodes of
 * the parsed tree, and compiled schemas are cached under a mutex. Signature checking decodes the
 * embedded certificate, tests its chain, extracts the CNPJ and only then verifies the signature
 * with that certificate's key, giving each failure a status code and message.
 */
#include "AutoridadeXml.h"

#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlschemas.h>

#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

#include <zlib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

namespace autoridade {

namespace {

const char* const kDSig = "http://www.w3.org/2000/09/xmldsig#";

// libxml2 calls this for each error it reports, with destino pointing at the caller's std::string.
// Only the first message is kept, because a filled string is left alone, so the string must be
// empty before parsing or validating starts.
void PrimeiroErro(void* destino, xmlErrorPtr erro)
{
    auto* texto = static_cast<std::string*>(destino);
    if (texto->empty() && erro && erro->message) {
        *texto = erro->message;
        while (!texto->empty() && (texto->back() == '\n' || texto->back() == ' '))
            texto->pop_back();
        if (erro->line > 0)
            *texto += " (linha " + std::to_string(erro->line) + ")";
    }
}

std::string Texto(const xmlChar* t)
{
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

} // namespace

// Returns null and fills erro on failure; on success erro is empty. The DOCTYPE test is a plain
// search over the whole text, so the same characters inside a comment or CDATA section are refused
// too.
Doc LerXml(const std::string& texto, std::string& erro)
{
    erro.clear();
    // A DOCTYPE could declare entities that name local files or expand without bound: refused unread.
    if (texto.find("<!DOCTYPE") != std::string::npos || texto.find("<!ENTITY") != std::string::npos) {
        erro = "declaração DOCTYPE não aceita";
        return nullptr;
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        erro = "sem memória";
        return nullptr;
    }
    Doc doc(xmlCtxtReadMemory(ctxt, texto.data(), int(texto.size()), "mensagem.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR));
    if (!doc || !ctxt->wellFormed) {
        // The error belongs to the parser context, so its message is copied before the context is
        // freed below.
        const xmlError* e = xmlCtxtGetLastError(ctxt);
        erro = e && e->message ? e->message : "XML mal formado";
        while (!erro.empty() && (erro.back() == '\n' || erro.back() == ' '))
            erro.pop_back();
        doc.reset();
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

// Compares the name without prefix and ignores the namespace; a caller that depends on the
// namespace must also test NameSpace, as Verificar does for Signature.
bool NomeLocal(xmlNodePtr n, const char* nome)
{
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0;
}

std::string NameSpace(xmlNodePtr n)
{
    return n && n->ns ? Texto(n->ns->href) : std::string();
}

xmlNodePtr PrimeiroElemento(xmlNodePtr pai)
{
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return c;
    return nullptr;
}

// Looks at direct children only and returns the first match; Descendente is the one that searches
// deeper.
xmlNodePtr Filho(xmlNodePtr pai, const char* nome)
{
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (NomeLocal(c, nome))
            return c;
    return nullptr;
}

std::vector<xmlNodePtr> Filhos(xmlNodePtr pai, const char* nome)
{
    std::vector<xmlNodePtr> r;
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (NomeLocal(c, nome))
            r.push_back(c);
    return r;
}

// Depth-first search in document order that tests raiz itself before its children, so the result
// may be raiz. It recurses once per nesting level.
xmlNodePtr Descendente(xmlNodePtr raiz, const char* nome)
{
    if (!raiz)
        return nullptr;
    if (NomeLocal(raiz, nome))
        return raiz;
    for (xmlNodePtr c = raiz->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            if (xmlNodePtr d = Descendente(c, nome))
                return d;
    return nullptr;
}

// xmlNodeGetContent joins the text of all nested elements and returns an allocated string, which
// is copied and then freed here.
std::string Conteudo(xmlNodePtr n)
{
    if (!n)
        return {};
    xmlChar* t = xmlNodeGetContent(n);
    std::string r = Texto(t);
    xmlFree(t);
    return r;
}

std::string Campo(xmlNodePtr pai, const char* filho)
{
    return Conteudo(Filho(pai, filho));
}

// An absent attribute and an empty one both come back as an empty string, so callers cannot tell
// them apart.
std::string Atributo(xmlNodePtr n, const char* nome)
{
    if (!n)
        return {};
    xmlChar* t = xmlGetProp(n, BAD_CAST nome);
    std::string r = Texto(t);
    xmlFree(t);
    return r;
}

// Writes the node with no added indentation, so the whitespace is that of the tree. Namespace
// declarations sitting on ancestors are not repeated in the output. The node must not be null.
std::string Serializar(xmlNodePtr n)
{
    xmlBufferPtr b = xmlBufferCreate();
    xmlNodeDump(b, n->doc, n, 0, 0);
    std::string r(reinterpret_cast<const char*>(xmlBufferContent(b)), size_t(xmlBufferLength(b)));
    xmlBufferFree(b);
    return r;
}

// ---- schemas ---------------------------------------------------------------------------------------------------

struct Schemas::Schema {
    // Owned by this wrapper, which the cache holds through unique_ptr; it stays null until parsing
    // succeeds, and xmlSchemaFree accepts null.
    xmlSchemaPtr schema = nullptr;
    ~Schema() { xmlSchemaFree(schema); }
};

// Adds the trailing slash once so that file names can simply be appended; an empty folder stays
// empty, leaving names relative to the working directory.
Schemas::Schemas(std::string pasta)
    : m_pasta(std::move(pasta))
{
    if (!m_pasta.empty() && m_pasta.back() != '/')
        m_pasta += '/';
}

// Defined after Schema is complete, since destroying a unique_ptr to it needs the full type.
Schemas::~Schemas() = default;

// Tests whether the file can be opened for reading. The name is taken literally: a '+' is not
// split as in Validar.
bool Schemas::Existe(const std::string& arquivo) const
{
    std::FILE* f = std::fopen((m_pasta + arquivo).c_str(), "rb");
    if (f)
        std::fclose(f);
    return f != nullptr;
}

// Compiles the schema on first use, then validates just the subtree rooted at elemento. Returns
// false with erro filled both when the schema cannot be loaded and when the element does not
// conform.
bool Schemas::Validar(xmlNodePtr elemento, const std::string& arquivo, std::string& erro)
{
    erro.clear();
    xmlSchemaPtr schema = nullptr;
    {
        // The lock covers lookup and compilation, so two threads cannot compile the same entry at
        // once. Validation runs outside it with its own context, which works because a loaded
        // entry is not erased or replaced by this method.
        std::lock_guard<std::mutex> trava(m_mutex);
        // operator[] inserts an empty slot when the name is new; the key is the whole string,
        // including any '+'.
        std::unique_ptr<Schema>& s = m_schemas[arquivo];
        if (!s) {
            auto novo = std::make_unique<Schema>();
            // "a.xsd+b.xsd": one schema of both files, so that a wildcard of one finds the elements of the other.
            std::string composto;
            if (arquivo.find('+') != std::string::npos) {
                composto = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                           "targetNamespace=\"http://www.portalfiscal.inf.br/cte\" elementFormDefault=\"qualified\">";
                std::stringstream partes(arquivo);
                std::string parte;
                while (std::getline(partes, parte, '+'))
                    composto += "<xs:include schemaLocation=\"" + m_pasta + parte + "\"/>";
                composto += "</xs:schema>";
            }
            // The in-memory parser context refers to composto's buffer without copying it, so the
            // string must live until xmlSchemaParse returns.
            xmlSchemaParserCtxtPtr p = composto.empty()
                                           ? xmlSchemaNewParserCtxt((m_pasta + arquivo).c_str())
                                           : xmlSchemaNewMemParserCtxt(composto.data(), int(composto.size()));
            std::string erroSchema;
            xmlSchemaSetParserStructuredErrors(p, PrimeiroErro, &erroSchema);
            novo->schema = xmlSchemaParse(p);
            xmlSchemaFreeParserCtxt(p);
            if (!novo->schema) {
                // Removes the empty slot so that a later call tries to load again. The reference s
                // is dangling from here on and must not be touched.
                m_schemas.erase(arquivo);
                erro = "schema " + arquivo + " não carregado: " + erroSchema;
                return false;
            }
            s = std::move(novo);
        }
        schema = s->schema;
    }
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(v, PrimeiroErro, &erro);
    // Zero means valid, a positive value a schema violation and a negative one an internal
    // failure; the last may report no message, hence the generic text below.
    const int r = xmlSchemaValidateOneElement(v, elemento);
    xmlSchemaFreeValidCtxt(v);
    if (r != 0 && erro.empty())
        erro = "falha no schema " + arquivo;
    return r == 0;
}

bool Schemas::ValidarTexto(const std::string& texto, const std::string& arquivo, std::string& erro)
{
    Doc doc = LerXml(texto, erro);
    if (!doc)
        return false;
    return Validar(xmlDocGetRootElement(doc.get()), arquivo, erro);
}

// ---- certificates and signatures -------------------------------------------------------------------------------

std::string CNPJCertificado(X509* certificado)
{
    // Prefers the subjectAltName otherName with the OID below and falls back to the common name
    // only if that yields no digits. A result without exactly 14 digits is returned as empty, so
    // digits of another length found in the extension do not trigger the fallback.
    std::string cnpj;
    auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificado, NID_subject_alt_name, nullptr, nullptr));
    if (nomes) {
        const ASN1_OBJECT* oidCNPJ = OBJ_txt2obj("2.16.76.1.3.3", 1);
        for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && cnpj.empty(); ++i) {
            const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, i);
            if (g->type != GEN_OTHERNAME || OBJ_cmp(g->d.otherName->type_id, oidCNPJ) != 0)
                continue;
            const ASN1_TYPE* v = g->d.otherName->value;
            // These string types share the ASN1_STRING layout, so one read covers them all; other
            // types are skipped.
            if (v && (v->type == V_ASN1_UTF8STRING || v->type == V_ASN1_OCTET_STRING ||
                      v->type == V_ASN1_PRINTABLESTRING || v->type == V_ASN1_IA5STRING)) {
                const ASN1_STRING* s = v->value.asn1_string;
                cnpj = SomenteDigitos(std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                                                  size_t(ASN1_STRING_length(s))));
            }
        }
        ASN1_OBJECT_free(const_cast<ASN1_OBJECT*>(oidCNPJ));
        GENERAL_NAMES_free(nomes);
    }
    if (cnpj.empty()) {
        char cn[512] = {};
        if (X509_NAME_get_text_by_NID(X509_get_subject_name(certificado), NID_commonName, cn, sizeof cn) > 0) {
            // Takes what follows the last colon: "EMPRESA:12345678000195" gives "12345678000195".
            const char* p = std::strrchr(cn, ':');
            if (p)
                cnpj = SomenteDigitos(p + 1);
        }
    }
    return cnpj.size() == 14 ? cnpj : std::string();
}

VerificadorAssinatura::VerificadorAssinatura(const std::string& arquivoCA)
    : m_store(X509_STORE_new())
{
    X509_STORE_load_file(m_store, arquivoCA.c_str());
}

VerificadorAssinatura::~VerificadorAssinatura()
{
    X509_STORE_free(m_store);
}

// Returns 0 for a valid chain, otherwise a nonzero OpenSSL code, even if the failure recorded
// none. No extra certificates are passed in, so intermediates must come from the store.
int VerificadorAssinatura::VerificarCadeia(X509* certificado)
{
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    X509_STORE_CTX_init(ctx, m_store, certificado, nullptr);
    const int ok = X509_verify_cert(ctx);
    const int erro = ok == 1 ? 0 : X509_STORE_CTX_get_error(ctx);
    X509_STORE_CTX_free(ctx);
    return ok == 1 ? 0 : (erro == 0 ? X509_V_ERR_UNSPECIFIED : erro);
}

// The order of checks decides which code is reported when several things are wrong. documento must
// not be null, and assinado must belong to doc. The tree's ID table may be changed by the call.
ResultadoAssinatura VerificadorAssinatura::Verificar(xmlDocPtr doc, xmlNodePtr documento, xmlNodePtr assinado)
{
    ResultadoAssinatura r;
    // Fills r in place, so a rejection still carries the digest and CNPJ gathered before it.
    const auto rejeitar = [&r](int cStat, const char* motivo) {
        r.cStat = cStat;
        r.motivo = motivo;
        return r;
    };
    xmlNodePtr sig = nullptr;
    for (xmlNodePtr c = documento->children; c; c = c->next)
        if (NomeLocal(c, "Signature") && NameSpace(c) == kDSig)
            sig = c;
    const std::string id = Atributo(assinado, "Id");
    // Safe to compute before sig is tested, since the lookups accept null and yield an empty URI.
    xmlNodePtr referencia = Descendente(sig, "Reference");
    if (!sig || id.empty() || Atributo(referencia, "URI") != "#" + id)
        return rejeitar(298, "Rejeição: Assinatura difere do padrão do Sistema");
    r.digestValue = Conteudo(Descendente(referencia, "DigestValue"));

    std::string der;
    if (!DeBase64(Conteudo(Descendente(sig, "X509Certificate")), der))
        return rejeitar(290, "Rejeição: Certificado Assinatura inválido");
    // d2i_X509 advances the pointer it is given, so it gets a separate one and der can be reused
    // for the key below.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
    Certificado cert(d2i_X509(nullptr, &p, long(der.size())));
    if (!cert)
        return rejeitar(290, "Rejeição: Certificado Assinatura inválido");
    // Validity dates are separated from other chain errors because they have their own status
    // code.
    const int cadeia = VerificarCadeia(cert.get());
    if (cadeia == X509_V_ERR_CERT_HAS_EXPIRED || cadeia == X509_V_ERR_CERT_NOT_YET_VALID)
        return rejeitar(291, "Rejeição: Certificado Assinatura Data Validade");
    if (cadeia != 0)
        return rejeitar(293, "Rejeição: Certificado Assinatura - erro Cadeia de Certificação");
    r.cnpj = CNPJCertificado(cert.get());
    if (r.cnpj.empty())
        return rejeitar(292, "Rejeição: Certificado Assinatura sem CNPJ");

    // The referenced element becomes an ID for the reference to find it; a second element with the same Id
    // makes the reference ambiguous.
    xmlAttrPtr atributoId = xmlHasProp(assinado, BAD_CAST "Id");
    // A repeated call on the same document finds the attribute already registered, which is
    // accepted and not added again.
    xmlAttrPtr existente = xmlGetID(doc, BAD_CAST id.c_str());
    if (existente && existente != atributoId)
        return rejeitar(298, "Rejeição: Assinatura difere do padrão do Sistema");
    if (!existente)
        xmlAddID(nullptr, doc, BAD_CAST id.c_str(), atributoId);

    // The key is loaded from the very bytes whose chain and CNPJ were just checked, and presetting
    // it as signKey keeps xmlsec from choosing another from KeyInfo.
    xmlSecKeyPtr chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(der.data()),
                                                      static_cast<xmlSecSize>(der.size()), xmlSecKeyDataFormatCertDer, nullptr,
                                                      nullptr, nullptr);
    if (!chave)
        return rejeitar(290, "Rejeição: Certificado Assinatura inválido");
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = chave; // freed with the context
    // Restricts references to fragments of this document, so none can make xmlsec fetch a file or
    // a URL.
    ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    const int resultado = xmlSecDSigCtxVerify(ctx, sig);
    const bool valida = resultado == 0 && ctx->status == xmlSecDSigStatusSucceeded;
    xmlSecDSigCtxDestroy(ctx);
    // A negative result means the signature could not be processed; one that was processed but
    // does not match gets 297 instead.
    if (resultado < 0)
        return rejeitar(298, "Rejeição: Assinatura difere do padrão do Sistema");
    if (!valida)
        return rejeitar(297, "Rejeição: Assinatura difere do calculado");
    return r;
}

// ---- encodings -------------------------------------------------------------------------------------------------

std::string Base64(const std::string& dados)
{
    // Four characters per started group of three bytes, plus one for the terminator
    // EVP_EncodeBlock writes: 4 bytes need 9, and resize then trims to 8.
    std::string saida(4 * ((dados.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()),
                                  reinterpret_cast<const unsigned char*>(dados.data()), int(dados.size()));
    saida.resize(size_t(n));
    return saida;
}

// Whitespace is dropped first, as base64 in XML may be wrapped. Empty text or a length that is not
// a multiple of 4 returns false with dados untouched.
bool DeBase64(const std::string& texto, std::string& dados)
{
    std::string limpo;
    for (char c : texto)
        if (!std::isspace(static_cast<unsigned char>(c)))
            limpo += c;
    if (limpo.empty() || limpo.size() % 4 != 0)
        return false;
    dados.assign(limpo.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(dados.data()),
                                  reinterpret_cast<const unsigned char*>(limpo.data()), int(limpo.size()));
    if (n < 0)
        return false;
    // EVP_DecodeBlock counts padding as zero bytes, so one is removed per '=': "TQ==" decodes to 3
    // bytes and is cut to 1.
    size_t tamanho = size_t(n);
    if (limpo.back() == '=')
        --tamanho;
    if (limpo[limpo.size() - 2] == '=')
        --tamanho;
    dados.resize(tamanho);
    return true;
}

std::string Gzip(const std::string& dados)
{
    z_stream z{};
    // Adding 16 to the 15-bit window asks zlib for a gzip header and trailer.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, a single deflate call with Z_FINISH can write the entire
    // stream.
    std::string saida(deflateBound(&z, uLong(dados.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(z.total_out);
    deflateEnd(&z);
    return saida;
}

// Adding 32 to the window bits accepts gzip or zlib headers. Only a stream that reaches its end
// returns true; truncated or empty input stops on Z_BUF_ERROR. saida may hold partial output after
// a failure.
bool Gunzip(const std::string& dados, std::string& saida)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = uInt(dados.size());
    saida.clear();
    char bloco[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        saida.append(bloco, sizeof bloco - z.avail_out);
        // Checked after each block, so output exceeds 64 MiB by at most one block before the loop
        // stops.
        if (saida.size() > 64u * 1024 * 1024)
            r = Z_DATA_ERROR; // a bomb, not a batch
    }
    inflateEnd(&z);
    return r == Z_STREAM_END;
}

// Produces uppercase hexadecimal, high nibble first: byte 0xAF becomes "AF".
std::string Sha1Hex(const std::string& dados)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(dados.data(), dados.size(), md, &n, EVP_sha1(), nullptr);
    static const char* const hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned int i = 0; i < n; ++i) {
        r += hex[md[i] >> 4];
        r += hex[md[i] & 15];
    }
    return r;
}

// Escapes character by character, so text already escaped is escaped again. Apostrophes are left
// as they are, so attribute values must be delimited by double quotes.
std::string Escapar(const std::string& texto)
{
    std::string r;
    r.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

std::string DataUTC3(const std::string& formato)
{
    // Shifting the clock by three hours and then formatting as UTC gives a fixed -03:00 time
    // independent of the machine's zone: 01:30 UTC on the 10th becomes 22:30 on the 9th.
    const std::time_t agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) - 3 * 3600;
    std::tm partes{};
    gmtime_r(&agora, &partes);
    char texto[64];
    std::strftime(texto, sizeof texto, formato.c_str(), &partes);
    return texto;
}

std::string AgoraUTC3()
{
    return DataUTC3("%Y-%m-%dT%H:%M:%S") + "-03:00";
}

// Modulo 11 check digit over the first 43 characters, which must be digits; anything beyond them
// is ignored, and a shorter key returns -1.
int DigitoChave(const std::string& chave43)
{
    if (chave43.size() < 43)
        return -1;
    int soma = 0;
    int peso = 2;
    // Weights run 2 to 9 from the rightmost digit and then restart at 2.
    for (int i = 42; i >= 0; --i) {
        soma += (chave43[size_t(i)] - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they map to 0. A
    // key of 42 zeros followed by 2 sums to 4 and yields 7.
    return resto < 2 ? 0 : 11 - resto;
}

std::string SomenteDigitos(const std::string& texto)
{
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

// Pads on the left and never truncates: "7" with width 3 gives "007", while "1234" stays whole.
std::string Zeros(const std::string& texto, size_t largura)
{
    return texto.size() >= largura ? texto : std::string(largura - texto.size(), '0') + texto;
}

} // namespace autoridade
