// The reading pass (TLeituraXML, TDocumentoXML) held to libxml2 itself: which texts it reads, what it records of
// each element and the canonical form it writes. libxml2 is asked about the text as the pass reads it: the bytes
// inside a wrapping element (elements side by side are one text), a leading byte-order mark and XML declaration
// blanked. The pass tokenizes the text itself, and has to give libxml2's answers on a table of awkward texts and on
// mutants of a few documents.

#include "dfe/DFeException.h"
#include "dfe/DFeXml.h"
#include "tests/support/RegrasTela.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tavoren::dfe;
using tavoren::test::AcentoTrocado;

namespace {

constexpr int kOpcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
constexpr const char* kDsig = "http://www.w3.org/2000/09/xmldsig#";
const QString kMensagemDoctype = QStringLiteral("XML com declaração DOCTYPE não é aceito.");

using Arvore = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Arvore Ler(const QByteArray& b)
{
    return Arvore(xmlReadMemory(b.constData(), int(b.size()), nullptr, nullptr, kOpcoes), &xmlFreeDoc);
}

bool Branco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text the reader hands libxml2: a leading byte-order mark and XML declaration blanked (same length), all
// inside "<_>...</_>". `declaracao` tells whether a declaration was blanked.
QByteArray Embrulhado(QByteArray b, bool* declaracao = nullptr)
{
    qsizetype i = 0;
    if (b.startsWith("\xEF\xBB\xBF")) {
        b.replace(0, 3, "   ");
        i = 3;
    }
    while (i < b.size() && Branco(b[i]))
        ++i;
    bool apagada = false;
    if (b.sliced(i).startsWith("<?xml") && i + 5 < b.size() && (Branco(b[i + 5]) || b[i + 5] == '?')) {
        const qsizetype f = b.indexOf("?>", i);
        if (f >= 0) {
            b.replace(i, f + 2 - i, QByteArray(f + 2 - i, ' '));
            apagada = true;
        }
    }
    if (declaracao)
        *declaracao = apagada;
    return "<_>" + b + "</_>";
}

// The text as a C++ literal, to paste into a test.
std::string Escapar(QByteArrayView b)
{
    std::string s = "\"";
    bool depoisDeHex = false;
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (depoisDeHex && std::isxdigit(u))
            s += "\"\""; // "\xC3" "a": a hex escape would swallow the digit
        depoisDeHex = false;
        if (c == '\\' || c == '"') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c == '\t') {
            s += "\\t";
        } else if (u < 0x20 || u >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            s += hex;
            depoisDeHex = true;
        } else {
            s += c;
        }
    }
    return s + '"';
}

// The reader's answer: nothing when it read the text, its message when it refused it.
std::optional<QString> Recusa(const QByteArray& b)
{
    try {
        TDocumentoXML doc(b);
        return std::nullopt;
    } catch (const EVUVuDFeException& e) {
        return e.message();
    }
}

// Whether the reader's refusal names the fault as it should: its own message for a DOCTYPE, libxml2's otherwise;
// its accents as written.
bool MensagemDeRecusa(const QByteArray& texto, const QString& mensagem)
{
    if (AcentoTrocado(mensagem))
        return false;
    return texto.contains("<!DOCTYPE") ? mensagem == kMensagemDoctype
                                       : mensagem.startsWith(QStringLiteral("XML inválido: "));
}

QByteArray Texto(const xmlChar* s)
{
    return s ? QByteArray(reinterpret_cast<const char*>(s)) : QByteArray();
}

QByteArray NomeQualificado(const xmlNs* ns, const xmlChar* nome)
{
    return ns && ns->prefix ? Texto(ns->prefix) + ':' + Texto(nome) : Texto(nome);
}

QByteArray Conteudo(const xmlNode* n)
{
    xmlChar* c = xmlNodeGetContent(n);
    QByteArray r = Texto(c);
    xmlFree(c);
    return r;
}

struct NoReferencia {
    xmlNodePtr no;
    int pai;
    int ultimoDescendente;
};

void EmOrdem(xmlNodePtr n, int pai, std::vector<NoReferencia>& lista)
{
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        const int i = int(lista.size());
        lista.push_back({c, pai, i});
        EmOrdem(c, i, lista);
        lista[size_t(i)].ultimoDescendente = int(lista.size()) - 1;
    }
}

// Just after the '>' that ends the tag starting at `inicio` (the first one outside quotes), or -1.
qsizetype FimDaTag(const QByteArray& b, qsizetype inicio)
{
    char aspas = 0;
    for (qsizetype i = inicio + 1; i < b.size(); ++i) {
        if (aspas)
            aspas = b[i] == aspas ? 0 : aspas;
        else if (b[i] == '"' || b[i] == '\'')
            aspas = b[i];
        else if (b[i] == '>')
            return i + 1;
    }
    return -1;
}

// Where what TDocumentoXML recorded first departs from libxml2's tree of the wrapped text; empty when nowhere.
std::string Divergencia(const TDocumentoXML& doc, xmlDocPtr ref)
{
    std::vector<NoReferencia> nos;
    EmOrdem(xmlDocGetRootElement(ref), -1, nos);
    const auto& elementos = doc.Elementos();
    if (elementos.size() != nos.size())
        return "elements: " + std::to_string(elementos.size()) + " instead of " + std::to_string(nos.size());
    const QByteArray& b = doc.Bytes();
    for (int i = 0; i < int(nos.size()); ++i) {
        const xmlNodePtr n = nos[size_t(i)].no;
        const TElementoXML& e = elementos[size_t(i)];
        const std::string onde = "element " + std::to_string(i) + ": ";
        if (!(0 <= e.inicio && e.inicio + 1 + e.tamanhoNome < e.fimAbertura && e.fimAbertura <= e.inicioFechamento &&
              e.inicioFechamento <= e.fim && e.fim <= b.size()))
            return onde + "places out of order";
        const QByteArray nome = NomeQualificado(n->ns, n->name);
        if (doc.Nome(i) != nome)
            return onde + "name " + Escapar(doc.Nome(i)) + " instead of " + Escapar(nome);
        const QByteArray uri = n->ns ? Texto(n->ns->href) : QByteArray();
        if (doc.Uri(i) != uri)
            return onde + "namespace " + Escapar(doc.Uri(i)) + " instead of " + Escapar(uri);
        if (e.pai != nos[size_t(i)].pai || e.ultimoDescendente != nos[size_t(i)].ultimoDescendente)
            return onde + "parent or last descendant";

        int atributos = 0;
        for (const xmlNs* ns = n->nsDef; ns; ns = ns->next, ++atributos) {
            const QByteArray nomeNs = ns->prefix ? "xmlns:" + Texto(ns->prefix) : QByteArray("xmlns");
            const QByteArray* v = doc.AtributoBruto(i, nomeNs);
            if (!v || *v != Texto(ns->href))
                return onde + "declaration " + nomeNs.toStdString();
        }
        for (const xmlAttr* a = n->properties; a; a = a->next, ++atributos) {
            const QByteArray nomeAtributo = NomeQualificado(a->ns, a->name);
            const QByteArray valor = Conteudo(reinterpret_cast<const xmlNode*>(a));
            const QByteArray* v = doc.AtributoBruto(i, nomeAtributo);
            if (!v || *v != valor)
                return onde + "attribute " + nomeAtributo.toStdString() + " = " + (v ? Escapar(*v) : "none") +
                       " instead of " + Escapar(valor);
        }
        if (e.nAtributos != atributos)
            return onde + std::to_string(e.nAtributos) + " attributes instead of " + std::to_string(atributos);
        const QByteArray texto = Conteudo(n);
        if (doc.TextoDecodificado(i) != texto)
            return onde + "text " + Escapar(doc.TextoDecodificado(i)) + " instead of " + Escapar(texto);

        // The places: the opening tag ends at its first '>' outside quotes; "<a/>" has no closing tag, any other
        // element's is its name between "</" and '>' with blanks before the '>'.
        if (b[e.inicio] != '<' || e.fimAbertura != FimDaTag(b, e.inicio) || b[e.fim - 1] != '>')
            return onde + "opening tag " + Escapar(b.sliced(e.inicio, e.fimAbertura - e.inicio));
        const char depoisDoNome = b[e.inicio + 1 + nome.size()];
        if (!Branco(depoisDoNome) && depoisDoNome != '/' && depoisDoNome != '>')
            return onde + "name cut short";
        if (b[e.fimAbertura - 2] == '/') {
            if (e.inicioFechamento != e.fimAbertura || e.fim != e.fimAbertura)
                return onde + "an empty-element tag with a closing tag";
        } else {
            const QByteArray fechamento = b.sliced(e.inicioFechamento, e.fim - e.inicioFechamento);
            if (!fechamento.startsWith("</" + nome) ||
                !fechamento.chopped(1).sliced(2 + nome.size()).trimmed().isEmpty())
                return onde + "closing tag " + Escapar(fechamento);
        }
        // Inside its parent, after the element before it.
        if (e.pai >= 0) {
            const TElementoXML& p = elementos[size_t(e.pai)];
            if (e.inicio < p.fimAbertura || e.fim > p.inicioFechamento)
                return onde + "outside its parent";
        }
        if (i > 0 && e.pai != i - 1 && e.inicio < elementos[size_t(i) - 1].fim)
            return onde + "overlaps the element before it";
    }
    return {};
}

// The one element at the top of the wrapped text, with nothing but blanks beside it.
bool UmElementoSo(xmlDocPtr embrulhado)
{
    int elementos = 0;
    for (xmlNodePtr c = xmlDocGetRootElement(embrulhado)->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            ++elementos;
        else if (c->type != XML_TEXT_NODE || !Texto(c->content).trimmed().isEmpty())
            return false;
    }
    return elementos == 1;
}

// The text alone, as libxml2 reads it; `nsBemFormado` tells whether it found every name bound to its namespace.
Arvore LerSozinho(const QByteArray& b, bool* nsBemFormado)
{
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctxt(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    // libxml2 would read the encoding the declaration names; the reader reads UTF-8 whatever it says.
    Arvore doc(xmlCtxtReadMemory(ctxt.get(), b.constData(), int(b.size()), nullptr, nullptr,
                                 kOpcoes | XML_PARSE_IGNORE_ENC),
               &xmlFreeDoc);
    *nsBemFormado = ctxt->nsWellFormed;
    return doc;
}

// The canonical form libxml2 writes of the whole document, or nothing when it refuses to.
std::optional<QByteArray> CanonicoLibxml(xmlDocPtr doc)
{
    // What it refuses (a namespace URI it cannot parse) it would report on stderr.
    const xmlStructuredErrorFunc antes = xmlStructuredError;
    void* const contexto = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
    xmlChar* saida = nullptr;
    const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
    xmlSetStructuredErrorFunc(contexto, antes);
    if (n < 0)
        return std::nullopt;
    QByteArray r(reinterpret_cast<const char*>(saida), n);
    xmlFree(saida);
    return r;
}

// The XML-DSig Signature children of the root taken out of the tree, as the enveloped-signature transform does;
// whether there was one.
bool SemAssinaturaFilha(xmlDocPtr doc)
{
    bool havia = false;
    for (xmlNodePtr c = xmlDocGetRootElement(doc)->children; c;) {
        const xmlNodePtr seguinte = c->next;
        if (c->type == XML_ELEMENT_NODE && c->ns && xmlStrEqual(c->ns->href, BAD_CAST kDsig) &&
            xmlStrEqual(c->name, BAD_CAST "Signature")) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
            havia = true;
        }
        c = seguinte;
    }
    return havia;
}

// The canonical form the reader writes of the top element.
QByteArray CanonicoLeitor(const QByteArray& b, bool semAssinaturaFilha)
{
    QByteArray r;
    const TSaidaCanonica saida = [&r](const char* d, int n) { r.append(d, n); };
    TLeituraXML::Opcoes opcoes;
    opcoes.semAssinaturaFilha = semAssinaturaFilha;
    opcoes.canonicalizar = [&saida](const TInicioElemento& e) { return e.pai == -1 ? &saida : nullptr; };
    TLeituraXML leitura(b, opcoes);
    return r;
}

QByteArray Aninhado(int niveis)
{
    return QByteArray("<a>").repeated(niveis) + QByteArray("</a>").repeated(niveis);
}

QByteArray ComAtributos(int n)
{
    QByteArray e = "<a";
    for (int i = 0; i < n; ++i)
        e += " a" + QByteArray::number(i) + "=\"1\"";
    return e + "/>";
}

struct Caso {
    QByteArray texto;
    bool aceito; // by libxml2, and so by the reader
    // The reader refuses what libxml2 reads: how its message starts.
    const char* recusaPropria = nullptr;
};

std::vector<Caso> Casos()
{
    return {
        // Tags.
        {"<a/>", true},
        {"<a><b></a></b>", false},
        {"<a>", false},
        // The wrapping element's name closes nothing of it.
        {"</_><_>", false},
        {"<a  b = \"1\" />", true},
        {"<a\n\tb\r\n=\n'1'\r></a\n>", true},
        {"<a></a >", true},
        {"< a/>", false},
        {"<a/ >", false},
        {"<a b=\"1\"c=\"2\"/>", false},
        // Attributes.
        {"<a b=\"1\" b=\"2\"/>", false},
        {"<a b=1/>", false},
        {"<a b='1\"/>", false},
        {"<a b/>", false},
        {"<a b=\"<\"/>", false},
        {"<a b=\">\"/>", true},
        {"<a b=\"&\"/>", false},
        {"<a b=\"&foo;\"/>", false},
        // A '&' decoded is not decoded again.
        {"<a b=\"&amp;&lt;&gt;&quot;&apos;\" c=\"&#38;#38;\" d=\"&amp;amp;\" e=\"&#38;&#38;\"/>", true},
        // Tab, CR and LF become spaces (CR LF one space); written as references they stay.
        {"<a b=\"x\ty\nz\r\nw\rv\" c=\"&#9;&#10;&#13;&#32;\"/>", true},
        {"<a b=\"\x01\"/>", false},
        {"<a b=\"\x0B\"/>", false},
        // References in text.
        {"<a>&foo;</a>", false},
        {"<a>a & b</a>", false},
        {"<a>&amp</a>", false},
        {"<a>&lt;&gt;&amp;&apos;&quot; &#65;&#x42;&#x00043;&#128512;</a>", true},
        {"<a>&#0;</a>", false},
        {"<a>&#1;</a>", false},
        {"<a>&#xD800;</a>", false},
        {"<a>&#xFFFE;</a>", false},
        {"<a>&#x110000;</a>", false},
        {"<a>&#99999999999;</a>", false},
        {"<a>&#;</a>", false},
        {"<a>&#65</a>", false},
        // Text.
        {"<a>> ]] ]></a>", true},
        {"<a>]]></a>", false},
        {"<a>x\r\ny\rz\r\r\n</a>", true},
        {"<a>\x01</a>", false},
        {"<a>\x0B</a>", false},
        // DEL and NEL are characters, and so is U+FEFF past the start.
        {"<a>a\xC3\xA7\xC3\xA3o \xE4\xB8\xAD \xF0\x9F\x98\x80 \x7F\xC2\x85\xEF\xBB\xBF</a>", true},
        // UTF-8 that is not: cut short, a lone continuation byte, overlong, a surrogate, past U+10FFFF, U+FFFF.
        {"<a>\xC3</a>", false},
        {"<a>\x80</a>", false},
        {"<a>\xC0\xAF</a>", false},
        {"<a>\xE0\x80\xAF</a>", false},
        {"<a>\xED\xA0\x80</a>", false},
        {"<a>\xF4\x90\x80\x80</a>", false},
        {"<a>\xEF\xBF\xBF</a>", false},
        {"<a b=\"\xFF\"/>", false},
        {"<a\xFF/>", false},
        // CDATA.
        {"<a><![CDATA[<b>&amp;</b>]]><![CDATA[]]><![CDATA[x]]]></a>", true},
        {"<a><![CDATA[x\r\ny]]></a>", true},
        {"<a><![CDATA[x</a>", false},
        {"<a><![cdata[x]]></a>", false},
        // Comments.
        {"<a><!-- x - y --><!----></a>", true},
        {"<a><!-- a--b --></a>", false},
        {"<a><!-- x ---></a>", false},
        // Processing instructions; libxml2 only warns about other targets starting with "xml".
        {"<a><?pi?><?pi dados  com espaço ?><?xml-stylesheet href=\"x\"?><?xmlfoo x?></a>", true},
        {"<a><?xml version=\"1.0\"?></a>", false},
        {"<a><?XML x?></a>", false},
        {"<a><? pi?></a>", false},
        {"<a><?pi?x?></a>", false},
        // Names.
        {"<1a/>", false},
        {"<-a/>", false},
        {"<_a1-.b/>", true},
        {"<\xC3\xA9 \xC3\xA7=\"1\">x</\xC3\xA9>", true},
        {"<中文 属性=\"值\">文字</中文>", true},
        // Namespaces. libxml2 reports namespace faults (an undeclared prefix, xmlns:p="", binding xmlns or xml
        // elsewhere, one attribute twice through two prefixes, a name that is no QName) and still calls the text
        // well-formed, leaving out the declarations it refuses: the reader reads them as libxml2 does.
        {"<p:a xmlns:p=\"urn:p\" xmlns=\"urn:d\"><p:b p:c=\"1\" c=\"2\"/><b/></p:a>", true},
        {"<p:a/>", true},
        {"<a p:b=\"1\"/>", true},
        {"<a xmlns:p=\"\"/>", true},
        {"<a xmlns:xmlns=\"urn:x\"/>", true},
        {"<a xmlns:xml=\"urn:x\"/>", true},
        {"<a xmlns:xml=\"http://www.w3.org/XML/1998/namespace\" xml:lang=\"pt\"/>", true},
        {"<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:b=\"1\" q:b=\"2\"/>", true},
        {"<:a/>", true},
        {"<a:b:c xmlns:a=\"urn:a\"/>", true},
        {"<a xmlns:p=\"urn:x\" xmlns:p=\"urn:y\"/>", false},
        {"<a xmlns=\"urn:x\" xmlns=\"urn:y\"/>", false},
        {"<p:a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\"></q:a>", false},
        {"<a xmlns=\"urn:x\"><b xmlns=\"\"><c xmlns=\"urn:x\"/></b></a>", true},
        // What stands beside the elements: the wrapping element makes any of it content.
        {"", true},
        {" \r\n\t", true},
        {"<a/><b/>", true},
        {"texto <a/> mais", true},
        {"<!-- c --><a/><?pi x?>", true},
        {"<![CDATA[x]]>", true},
        // The declaration and byte-order mark at the start, blanked unread: one libxml2 would refuse (after
        // blanks, garbage, values it does not know, bytes that are no UTF-8) is read, and the encoding it names is
        // not: the text is UTF-8.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", true},
        {"\xEF\xBB\xBF<a/>", true},
        {"\xEF\xBB\xBF \n<?xml version=\"1.0\"?>\n<a/>", true},
        {"<?xml garbage?><a/>", true},
        {"<?xml version=\"1.0\xFF\" standalone=\"talvez\"?><a/>", true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>", false},
        {"<?xml version=\"1.0\"", false},
        {"<a/><?xml version=\"1.0\"?>", false},
        {"x<?xml version=\"1.0\"?><a/>", false},
        {"<?xml version=\"1.0\"?><?xml version=\"1.0\"?><a/>", false},
        // DOCTYPE, refused with its own message; written in a comment it is only text.
        {"<!DOCTYPE a><a/>", false},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", false},
        {"<a><!-- <!DOCTYPE a> --></a>", true},
        // libxml2 nests 257 elements at most (without XML_PARSE_HUGE) and the wrapping element is one of them:
        // the reader refuses 257 levels that libxml2 reads alone, and anything deeper.
        {Aninhado(256), true},
        {Aninhado(257), false},
        {Aninhado(300), false},
        {"<a b=\"" + QByteArray(20000, 'x') + "\"/>", true},
        {"<a b=\"" + QByteArray("x&amp;&#233;\t").repeated(2000) + "\">" +
             QByteArray("y&lt;&#x4E2D;\r\n").repeated(2000) + "</a>",
         true},
        // Deliberately: a start tag's attributes are bounded before parsing (see DFeLimites.h).
        {ComAtributos(65), true, "O XML tem um elemento com mais de 64 atributos"},
    };
}

// The documents mutated. An NF-e with its signature (a default namespace, an Id, the dsig namespace below it).
const QByteArray kNFe =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe35240512345678000195550010000012341000012345\" "
    "versao=\"4.00\"><ide><cUF>35</cUF><cNF>00001234</cNF><natOp>Venda de mercadoria</natOp><mod>55</mod>"
    "<serie>1</serie><nNF>1234</nNF><dhEmi>2024-05-10T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
    "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
    "</ide><emit><CNPJ>12345678000195</CNPJ><xNome>Comércio &amp; Indústria São João Ltda</xNome><enderEmit>"
    "<xLgr>Rua das Flores</xLgr><nro>100</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>São Paulo</xMun>"
    "<UF>SP</UF><CEP>01001000</CEP></enderEmit><IE>111222333444</IE><CRT>3</CRT></emit>\n"
    "<det nItem=\"1\"><prod><cProd>001</cProd><cEAN>SEM GTIN</cEAN>"
    "<xProd>Parafuso sextavado 1/4&quot; x 2&quot;</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
    "<qCom>10.0000</qCom><vUnCom>1.5000000000</vUnCom>"
    "<vProd>15.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC>"
    "<pICMS>18.00</pICMS><vICMS>2.70</vICMS></ICMS00></ICMS></imposto></det>\n"
    "<total><ICMSTot><vBC>15.00</vBC><vICMS>2.70</vICMS><vProd>15.00</vProd><vNF>15.00</vNF></ICMSTot></total>"
    "<infAdic><infCpl>Pedido 123; entrega &lt;urgente&gt; às 8h</infCpl></infAdic></infNFe>"
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference "
    "URI=\"#NFe35240512345678000195550010000012341000012345\"><Transforms><Transform "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>q1w2e3r4t5y6u7i8o9p0aSdFgHj=</DigestValue>"
    "</Reference></SignedInfo><SignatureValue>AbCdEfGh0123456789+/==</SignatureValue><KeyInfo><X509Data>"
    "<X509Certificate>MIIBszCCARygAwIBAgIJAK</X509Certificate></X509Data></KeyInfo></Signature></NFe>\n";

// Prefixes, xml: attributes, CDATA, comments, instructions, references and text beyond ASCII.
const QByteArray kEnvelope =
    "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" xml:lang=\"pt-BR\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "  <env:Header><?processar modo=\"rapido\"?><!-- cabeçalho --></env:Header>\n"
    "  <env:Body>\n"
    "    <ret:retConsSitNFe xmlns:ret=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\" ret:tpAmb=\"2\">\n"
    "      <ret:xMotivo>Autorizado o uso &#x2014; S&#227;o Paulo &#169; 日本語</ret:xMotivo>\n"
    "      <ret:obs><![CDATA[<b>negrito</b> & \"aspas\" ]]]><!-- fim --></ret:obs>\n"
    "      <texto xmlns=\"urn:outro\" a='um \"dois\"' b=\"x&#9;y&#10;z\" xsi:nil=\"false\">ação</texto>\n"
    "      <vazio xmlns=\"\"/>\n"
    "    </ret:retConsSitNFe>\n"
    "  </env:Body>\n"
    "</env:Envelope>";

// A byte-order mark and a declaration before the element, CR LF lines, blanks inside tags and values to normalise.
const QByteArray kLote = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                         "<lote\r\n  id = \"7\"\tdesc='linha1\r\nlinha2\tfim' >\r\n"
                         "  <item n=\"1\" >a &lt; b &gt; c</item >\r\n  <item n=\"2\"/>\r\n"
                         "  <item\r\n n=\"3\">x\ry</item>\r\n</lote>\r\n";

// Several documents of a file side by side, with what stands between them.
const QByteArray kArquivo = "<!-- arquivo de eventos -->\n<evento id=\"1\"><tpEvento>110111</tpEvento></evento>\n"
                            "texto solto &amp; mais\n<evento id=\"2\" xmlns=\"urn:e\"/><?fim?>\n";

// A fixed-seed generator: the mutants are the same on every run.
struct SplitMix64 {
    quint64 estado;
    quint64 operator()()
    {
        quint64 z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    qsizetype Ate(qsizetype n) { return qsizetype((*this)() % quint64(n)); }
};

// Each document with one to three bytes deleted, inserted or replaced, the new ones mostly what XML's syntax is
// made of.
const std::vector<QByteArray>& Mutantes()
{
    static const std::vector<QByteArray> mutantes = [] {
        static constexpr char kBytes[] = "<>&;\"'=/!?[]-:#aZx09 \n\r\xC3\xA9\x80\xFF\xE2";
        std::vector<QByteArray> r;
        SplitMix64 g{20240510};
        for (const QByteArray* semente : {&kNFe, &kEnvelope, &kLote, &kArquivo}) {
            for (int m = 0; m < 1000; ++m) {
                QByteArray t = *semente;
                for (int n = 1 + int(g.Ate(3)); n > 0; --n) {
                    const char byte = kBytes[g.Ate(sizeof kBytes - 1)];
                    switch (g.Ate(3)) {
                    case 0:
                        if (!t.isEmpty())
                            t.remove(g.Ate(t.size()), 1);
                        break;
                    case 1: t.insert(g.Ate(t.size() + 1), byte); break;
                    default:
                        if (!t.isEmpty())
                            t[g.Ate(t.size())] = byte;
                    }
                }
                r.push_back(t);
            }
        }
        return r;
    }();
    return mutantes;
}

// The texts the reader reads: those of the table it accepts, the documents and their mutants it accepts.
std::vector<QByteArray> Aceitos()
{
    std::vector<QByteArray> r;
    for (const Caso& c : Casos()) {
        if (c.aceito && !c.recusaPropria)
            r.push_back(c.texto);
    }
    for (const QByteArray* t : {&kNFe, &kEnvelope, &kLote, &kArquivo})
        r.push_back(*t);
    for (const QByteArray& t : Mutantes()) {
        if (Ler(Embrulhado(t)))
            r.push_back(t);
    }
    return r;
}

// A fault shown for a few texts, not for every mutant that meets it.
constexpr int kFalhasMostradas = 20;

} // namespace

TEST(LeituraXML, AcceptsWhatLibxml2Accepts)
{
    xmlInitParser();
    for (const Caso& c : Casos()) {
        EXPECT_EQ(bool(Ler(Embrulhado(c.texto))), c.aceito) << "libxml2 on " << Escapar(c.texto.left(200));
        const std::optional<QString> recusa = Recusa(c.texto);
        EXPECT_EQ(!recusa, c.aceito && !c.recusaPropria) << Escapar(c.texto.left(200)) << ": "
                                                         << recusa.value_or(QString()).toStdString();
        if (!recusa)
            continue;
        EXPECT_TRUE(c.recusaPropria ? recusa->startsWith(QString::fromUtf8(c.recusaPropria))
                                    : MensagemDeRecusa(c.texto, *recusa))
            << Escapar(c.texto.left(200)) << ": " << recusa->toStdString();
    }

    int falhas = 0;
    for (const QByteArray& t : Mutantes()) {
        const bool libxml2 = bool(Ler(Embrulhado(t)));
        const std::optional<QString> recusa = Recusa(t);
        if (libxml2 == !recusa && (!recusa || MensagemDeRecusa(t, *recusa)))
            continue;
        ADD_FAILURE() << "libxml2 " << (libxml2 ? "accepts" : "refuses") << ", the reader "
                      << (recusa ? recusa->toStdString() : std::string("accepts")) << ": " << Escapar(t);
        if (++falhas == kFalhasMostradas)
            break;
    }
}

// A text cut off inside each construct is refused naming it, its accents as written.
TEST(LeituraXML, ARefusalNamesWhereTheTextEndsWithItsAccents)
{
    const struct {
        const char* texto;
        const char* motivo;
    } casos[] = {
        {"<a><", "o texto termina dentro de uma marcação"},
        {"<a><!-- sem fim", "o texto termina dentro de um comentário"},
        {"<a><![CDATA[sem fim", "o texto termina dentro de uma seção CDATA"},
        {"<a><?pi sem fim", "o texto termina dentro de uma instrução de processamento"},
        {"<a b='1'", "o texto termina dentro de uma tag"},
    };
    for (const auto& c : casos) {
        const std::optional<QString> recusa = Recusa(c.texto);
        ASSERT_TRUE(recusa) << c.texto;
        EXPECT_TRUE(recusa->startsWith(QStringLiteral("XML inválido: ") + QString::fromUtf8(c.motivo)))
            << c.texto << ": " << recusa->toStdString();
        EXPECT_FALSE(AcentoTrocado(*recusa)) << recusa->toStdString();
    }
}

TEST(LeituraXML, RecordsWhatLibxml2TreeHolds)
{
    xmlInitParser();
    int falhas = 0;
    for (const QByteArray& t : Aceitos()) {
        const Arvore ref = Ler(Embrulhado(t));
        ASSERT_TRUE(ref) << Escapar(t);
        const TDocumentoXML doc(t);
        const std::string divergencia = Divergencia(doc, ref.get());
        if (divergencia.empty())
            continue;
        ADD_FAILURE() << divergencia << " in " << Escapar(t);
        if (++falhas == kFalhasMostradas)
            break;
    }
}

TEST(LeituraXML, CanonicalFormAsLibxml2WritesIt)
{
    xmlInitParser();
    // What the canonical form weighs beyond the documents: declarations sorted, superfluous ones dropped, the
    // default undone and done again, attributes sorted by namespace, values and text escaped, instructions kept
    // and comments not, and only the root's XML-DSig Signature children left out of the enveloped form.
    std::vector<QByteArray> textos = {
        "<a xmlns:z=\"urn:z\" xmlns=\"urn:d\" xmlns:b=\"urn:b\" z:y=\"1\" b:y=\"2\" x=\"3\" b:a=\"4\">"
        "<b xmlns=\"urn:d\" xmlns:z=\"urn:z\"/><c xmlns=\"\"><d xmlns=\"urn:d\"/><e xmlns=\"\"/></c></a>",
        "<a xmlns=\"\"><b xmlns=\"urn:d\"><c xmlns=\"\"/></b></a>",
        "<a b=\"&lt;&amp;&gt;&quot;'&#9;&#10;&#13;\">&lt;&amp;&gt;\"'&#13;\r\n<![CDATA[<&>]]><?p  d ?><?q?>"
        "<!-- c --></a>",
        "<a><Signature xmlns=\"urn:outro\"/><b><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></b> "
        "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><x/></ds:Signature> "
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">y</Signature></a>",
    };
    for (QByteArray& t : Aceitos())
        textos.push_back(std::move(t));

    // Where a name is not bound the two differ: libxml2 sorts an attribute whose prefix it could not bind by its
    // qualified name, the reader by its local name; of one attribute named through two prefixes of a namespace
    // libxml2 writes the last first, the reader keeps them in order.
    const struct {
        QByteArray texto;
        QByteArray leitor;
        QByteArray libxml2;
    } soltos[] = {
        {"<a p:b=\"1\" c=\"2\"/>", "<a p:b=\"1\" c=\"2\"></a>", "<a c=\"2\" p:b=\"1\"></a>"},
        {"<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:b=\"1\" q:b=\"2\"/>",
         "<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:b=\"1\" q:b=\"2\"></a>",
         "<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" q:b=\"2\" p:b=\"1\"></a>"},
    };
    for (const auto& s : soltos) {
        bool nsBemFormado = true;
        const Arvore ref = LerSozinho(s.texto, &nsBemFormado);
        ASSERT_TRUE(ref);
        EXPECT_FALSE(nsBemFormado);
        EXPECT_EQ(CanonicoLibxml(ref.get()), s.libxml2);
        EXPECT_EQ(CanonicoLeitor(s.texto, false), s.leitor);
    }

    int falhas = 0;
    for (const QByteArray& t : textos) {
        bool declaracao = false;
        const Arvore embrulhado = Ler(Embrulhado(t, &declaracao));
        ASSERT_TRUE(embrulhado) << Escapar(t);
        if (!UmElementoSo(embrulhado.get()))
            continue;
        bool nsBemFormado = false;
        const Arvore ref = LerSozinho(t, &nsBemFormado);
        if (!ref) {
            // Only a declaration the reader blanked unread may stop libxml2 reading the text alone.
            if (!declaracao) {
                ADD_FAILURE() << "libxml2 reads it only wrapped: " << Escapar(t);
                ++falhas;
            }
            continue;
        }
        // The canonical form is defined for namespace-well-formed documents only, and the two differ on others.
        if (!nsBemFormado)
            continue;
        std::string divergencia;
        // libxml2 writes none where a namespace URI is relative or does not parse (a mutant may make one).
        if (std::optional<QByteArray> c = CanonicoLibxml(ref.get())) {
            const QByteArray leitor = CanonicoLeitor(t, false);
            if (leitor != *c)
                divergencia = Escapar(leitor) + " instead of " + Escapar(*c);
            if (SemAssinaturaFilha(ref.get()))
                c = CanonicoLibxml(ref.get());
            const QByteArray semAssinatura = CanonicoLeitor(t, true);
            if (divergencia.empty() && c && semAssinatura != *c)
                divergencia = "without the signature " + Escapar(semAssinatura) + " instead of " + Escapar(*c);
        }
        if (divergencia.empty())
            continue;
        ADD_FAILURE() << divergencia << " for " << Escapar(t);
        if (++falhas >= kFalhasMostradas)
            break;
    }
}
