/*
 * Parses XML with libxml2 into a tree while recording the byte range of each element, then answers
 * searches by name, cuts of the original text and reads of values from the two together. Ler wraps
 * the text, runs the parser with the callbacks of Analise and either leaves a complete tree and
 * element list or throws. An element's index is its place in document order, and its node carries
 * index + 1, which is how tree and list refer to each other. Offsets count from the start of
 * m_bytes, not of the wrapped copy. CanonicalizarSubarvore works on any node and writes its
 * canonical form from a private copy.
 */
#include "dfe/DFeXml.h"

#include "dfe/DFeException.h"

#include <libxml/SAX2.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

namespace tavoren::dfe {

namespace {

// The text is read inside an element of its own, so that several elements side by side are one document and a
// DOCTYPE can only stand where the grammar refuses it.
constexpr QByteArrayView kAbertura = "<_>";
constexpr QByteArrayView kFechamento = "</_>";

void IniciarLibxml()
{
    // libxml2's global set-up runs once, however many threads arrive here together.
    static std::once_flag feito;
    std::call_once(feito, [] { xmlInitParser(); });
}

char Maiuscula(char c)
{
    // Only ASCII letters change, whatever the locale; the bytes of multi-byte UTF-8 characters
    // stay as they are.
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool IgualSemCaixa(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Maiuscula(a[i]) != Maiuscula(b[i]))
            return false;
    }
    return true;
}

QByteArray EmMaiusculas(QByteArrayView nome)
{
    QByteArray r(nome.data(), nome.size());
    for (char& c : r)
        c = Maiuscula(c);
    return r;
}

QByteArrayView Local(QByteArrayView nome)
{
    // "ds:Signature" gives "Signature"; a name without a colon comes back whole.
    const qsizetype p = nome.lastIndexOf(':');
    return p < 0 ? nome : nome.sliced(p + 1);
}

qsizetype UltimoMenor(const char* texto, qsizetype antes)
{
    // Searches backwards over the bytes before `antes`, leaving out the one at `antes` itself.
    const void* p = memrchr(texto, '<', size_t(antes));
    return p ? static_cast<const char*>(p) - texto : 0;
}

} // namespace

// State of one parse. It lives on the stack of Ler and the callbacks reach it through the parser
// context, so it is valid only while xmlParseDocument runs.
struct TDocumentoXML::Analise {
    TDocumentoXML* documento;
    const char* texto;
    int profundidade = 0;
    bool doctype = false;
    std::vector<int> abertos;

    static Analise& De(void* ctx) { return *static_cast<Analise*>(static_cast<xmlParserCtxtPtr>(ctx)->_private); }

    static void Abrir(void* ctx, const xmlChar* local, const xmlChar* prefixo, const xmlChar* uri, int nNs,
                      const xmlChar** ns, int nAtributos, int nPadrao, const xmlChar** atributos)
    {
        // The default handler goes first because it creates the node that c->node gives below.
        xmlSAX2StartElementNs(ctx, local, prefixo, uri, nNs, ns, nAtributos, nPadrao, atributos);
        Analise& a = De(ctx);
        const auto c = static_cast<xmlParserCtxtPtr>(ctx);
        // Depth 0 is the wrapping element, which gets no entry in the list; the count goes up for
        // it all the same, so that Fechar stays in step.
        if (a.profundidade++ == 0 || !c->node)
            return;
        // The parser stands on the '>' or "/>" that ends the opening tag; the tag began at the last '<' before
        // it (an attribute value holds no '<').
        const qsizetype p = xmlByteConsumed(c);
        Elemento e;
        e.no = c->node;
        // Taking off the wrapper's 3 bytes gives offsets in m_bytes. For `<a x="1">t</a>` the '>'
        // stands at 11 in the wrapped text, so fimAbertura is 9 and inicio 0.
        e.fimAbertura = (a.texto[p] == '/' ? p + 2 : p + 1) - kAbertura.size();
        e.inicio = UltimoMenor(a.texto, p) - kAbertura.size();
        auto& lista = a.documento->m_elementos;
        e.ultimoDescendente = int(lista.size());
        // Stored as index + 1 so that the first element differs from a null pointer, which Indice
        // reads as "not recorded".
        c->node->_private = reinterpret_cast<void*>(quintptr(lista.size() + 1));
        // Open elements are kept as indices because the list may move its entries in memory as it
        // grows.
        a.abertos.push_back(int(lista.size()));
        lista.push_back(e);
    }

    static void Fechar(void* ctx, const xmlChar* local, const xmlChar* prefixo, const xmlChar* uri)
    {
        Analise& a = De(ctx);
        // Takes back the increment made in Abrir; it reaches 0 on the wrapping element, which has
        // no entry to finish.
        if (--a.profundidade > 0 && !a.abertos.empty()) {
            const auto c = static_cast<xmlParserCtxtPtr>(ctx);
            auto& lista = a.documento->m_elementos;
            Elemento& e = lista[size_t(a.abertos.back())];
            a.abertos.pop_back();
            const qsizetype p = xmlByteConsumed(c); // just after the closing '>'
            e.fim = p - kAbertura.size();
            // For "<a/>" the parser reports the end right where the opening tag ended, so both
            // offsets are equal and there is no closing tag to look for. In "<a></a>" they differ,
            // 7 against 3.
            e.inicioFechamento = e.fim == e.fimAbertura ? e.fimAbertura : UltimoMenor(a.texto, p) - kAbertura.size();
            // Whatever was appended since this element opened lies inside it. In "<a><b/><c/></a>"
            // a is 0 and the list holds 3 when it closes, giving 2.
            e.ultimoDescendente = int(lista.size()) - 1;
        }
        xmlSAX2EndElementNs(ctx, local, prefixo, uri);
    }

    static void Doctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        // The flag lets Ler tell this stop from a syntax error and choose its message.
        De(ctx).doctype = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
    }
};

TDocumentoXML::TDocumentoXML(const QString& texto)
    : TDocumentoXML(texto.toUtf8())
{
}

TDocumentoXML::TDocumentoXML(QByteArray utf8)
    : m_bytes(std::move(utf8))
{
    // m_bytes is not changed after this point, since every recorded offset points into it.
    Ler();
}

TDocumentoXML::~TDocumentoXML()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

void TDocumentoXML::Ler()
{
    IniciarLibxml();
    QByteArray texto;
    texto.reserve(kAbertura.size() + m_bytes.size() + kFechamento.size());
    texto.append(kAbertura).append(m_bytes).append(kFechamento);
    // A byte-order mark and the XML declaration only stand at the start of a document: blanked (same length, so
    // every offset holds), they do not stop the text from being read inside the wrapping element.
    char* d = texto.data() + kAbertura.size();
    qsizetype i = 0;
    // The mark is looked for in m_bytes, but only the wrapped copy is blanked, so the original
    // text keeps it.
    if (m_bytes.startsWith("\xEF\xBB\xBF")) {
        std::memset(d, ' ', 3);
        i = 3;
    }
    while (i < m_bytes.size() && (d[i] == ' ' || d[i] == '\t' || d[i] == '\r' || d[i] == '\n'))
        ++i;
    // The character after "<?xml" must be a space or '?', otherwise an instruction such as
    // "<?xml-stylesheet" would be blanked too.
    if (m_bytes.sliced(i).startsWith("<?xml") && i + 5 < m_bytes.size() &&
        (d[i + 5] == ' ' || d[i + 5] == '\t' || d[i + 5] == '\r' || d[i + 5] == '\n' || d[i + 5] == '?')) {
        const qsizetype f = m_bytes.indexOf("?>", i);
        // `<?xml version="1.0"?>` has its "?>" at 19, so 21 bytes are blanked. An encoding named
        // there goes with it, and the text is read as UTF-8. Without a "?>" nothing is blanked and
        // the parser reports the error.
        if (f > 0)
            std::memset(d + i, ' ', size_t(f + 2 - i));
    }

    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(texto.constData(), int(texto.size()));
    if (!ctxt)
        throw EVUVuDFeException(QStringLiteral("Falha ao preparar a leitura do XML."));
    // Allocated with xmlMalloc because the context owns the handler from here on and releases it
    // with xmlFree.
    auto* sax = static_cast<xmlSAXHandler*>(xmlMalloc(sizeof(xmlSAXHandler)));
    std::memset(sax, 0, sizeof(xmlSAXHandler));
    // Fills in libxml2's default handlers; the assignments after it must stay after it, or they
    // would be overwritten.
    xmlSAXVersion(sax, 2);
    sax->startElementNs = &Analise::Abrir;
    sax->endElementNs = &Analise::Fechar;
    sax->internalSubset = &Analise::Doctype;
    sax->externalSubset = &Analise::Doctype;
    // With no handler for entity declarations, none is ever stored in the document.
    sax->entityDecl = nullptr;
    xmlFree(ctxt->sax);
    ctxt->sax = sax;
    Analise analise{this, texto.constData(), 0, false, {}};
    ctxt->_private = &analise;
    // No XML_PARSE_NOENT, DTDLOAD or DTDATTR: entities are not expanded, nothing outside is loaded.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlParseDocument(ctxt);

    const bool ok = ctxt->wellFormed && !analise.doctype && ctxt->myDoc;
    QString erro;
    if (!ok) {
        const xmlError& e = ctxt->lastError;
        // Copied now because the message belongs to the context, which is freed below.
        erro = e.message ? QString::fromUtf8(e.message).trimmed() : QStringLiteral("texto incompleto");
        // The wrapper adds no line break, so it does not shift the line count.
        if (e.line > 0)
            erro += QStringLiteral(" (linha %1)").arg(e.line);
    }
    // The tree passes from the context to this object, which frees it in the destructor.
    m_doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    xmlFreeParserCtxt(ctxt);
    if (ok)
        return;
    // Ler runs inside the constructor, and an object whose constructor throws is not destroyed, so
    // the partial tree must be freed here.
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
    m_elementos.clear();
    // Inside the wrapper a DOCTYPE is a plain syntax error and does not reach the callback, so the
    // bytes are searched as well. This only chooses the message: a well-formed text with those
    // characters in a CDATA section has already returned.
    if (analise.doctype || m_bytes.contains("<!DOCTYPE"))
        throw EVUVuDFeException(QStringLiteral("XML com declaração DOCTYPE não é aceito."));
    throw EVUVuDFeException(QStringLiteral("XML inválido: ") + erro);
}

int TDocumentoXML::Indice(xmlNodePtr no) const
{
    // Also gives -1 for the wrapping element, whose node was never numbered, and for nodes of
    // another tree.
    if (!no || no->doc != m_doc || no->type != XML_ELEMENT_NODE || !no->_private)
        return -1;
    return int(reinterpret_cast<quintptr>(no->_private)) - 1;
}

QByteArray TDocumentoXML::Trecho(int i) const
{
    // `i` must be a valid index: the -1 that Indice and PrimeiroNomeado can return has to be ruled
    // out before calling.
    const Elemento& e = m_elementos[size_t(i)];
    return m_bytes.sliced(e.inicio, e.fim - e.inicio);
}

QString TDocumentoXML::Texto(int i) const
{
    const Elemento& e = m_elementos[size_t(i)];
    return QString::fromUtf8(m_bytes.constData() + e.inicio, e.fim - e.inicio);
}

const std::vector<int>& TDocumentoXML::PorNome(const QByteArray& chave) const
{
    // The index is built on the first search and kept. Elements are visited in order, so each list
    // of indices is ascending, which the binary searches of Procurar and PrimeiroNomeado need.
    if (m_porNome.isEmpty() && !m_elementos.empty()) {
        for (int i = 0; i < int(m_elementos.size()); ++i) {
            const auto* nome = reinterpret_cast<const char*>(m_elementos[size_t(i)].no->name);
            m_porNome[EmMaiusculas(QByteArrayView(nome))].push_back(i);
        }
    }
    // The function returns a reference, so a name that isn't there needs an empty list that
    // outlives the call.
    static const std::vector<int> nenhum;
    const auto it = m_porNome.constFind(chave);
    return it == m_porNome.cend() ? nenhum : *it;
}

std::vector<int> TDocumentoXML::Procurar(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const
{
    std::vector<int> r;
    const std::vector<int>& candidatos = PorNome(EmMaiusculas(Local(nome)));
    // Jumps to the first candidate inside the range and stops past its end: with candidates 2, 5
    // and 9 and the range 3 to 8, only 5 is looked at.
    for (auto it = std::lower_bound(candidatos.begin(), candidatos.end(), primeiro);
         it != candidatos.end() && *it <= ultimo; ++it) {
        // The candidates share the local name without regard to case or prefix; the exact request
        // is checked here.
        if (NomeIgual(m_elementos[size_t(*it)].no, nome, ignorarCaixa))
            r.push_back(*it);
    }
    return r;
}

int TDocumentoXML::PrimeiroNomeado(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const
{
    const std::vector<int>& candidatos = PorNome(EmMaiusculas(Local(nome)));
    for (auto it = std::lower_bound(candidatos.begin(), candidatos.end(), primeiro);
         it != candidatos.end() && *it <= ultimo; ++it) {
        if (NomeIgual(m_elementos[size_t(*it)].no, nome, ignorarCaixa))
            return *it;
    }
    return -1;
}

bool TDocumentoXML::NomeIgual(xmlNodePtr no, QByteArrayView nome, bool ignorarCaixa)
{
    if (!no || no->type != XML_ELEMENT_NODE)
        return false;
    const auto igual = [ignorarCaixa](QByteArrayView a, QByteArrayView b) {
        return ignorarCaixa ? IgualSemCaixa(a, b) : a == b;
    };
    const QByteArrayView local(reinterpret_cast<const char*>(no->name));
    const qsizetype doisPontos = nome.indexOf(':');
    // Without a colon in `nome` the prefix is ignored, so "Signature" also matches "ds:Signature".
    if (doisPontos < 0)
        return igual(local, nome);
    const QByteArrayView prefixo = no->ns && no->ns->prefix ? QByteArrayView(reinterpret_cast<const char*>(no->ns->prefix))
                                                            : QByteArrayView();
    // With a colon the prefix must match as written; the namespace URI behind it is not compared.
    return igual(prefixo, nome.first(doisPontos)) && igual(local, nome.sliced(doisPontos + 1));
}

QString TDocumentoXML::Conteudo(xmlNodePtr no)
{
    if (!no)
        return {};
    // Gathers the text of all descendants too, not just the element's own. The result is a new
    // buffer that has to be released with xmlFree.
    xmlChar* c = xmlNodeGetContent(no);
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(c)).trimmed();
    xmlFree(c);
    return r;
}

QString TDocumentoXML::Atributo(xmlNodePtr no, QByteArrayView nome)
{
    // Absent and empty look the same here; AtributoSe tells them apart.
    return AtributoSe(no, nome).value_or(QString());
}

std::optional<QString> TDocumentoXML::AtributoSe(xmlNodePtr no, QByteArrayView nome)
{
    if (!no || no->type != XML_ELEMENT_NODE)
        return std::nullopt;
    // libxml2 keeps namespace declarations apart from the attributes, so they need their own
    // look-up. Only those written on this element are found, not inherited ones.
    if (nome == "xmlns" || nome.startsWith("xmlns:")) {
        const QByteArrayView prefixo = nome == "xmlns" ? QByteArrayView() : nome.sliced(6);
        for (xmlNsPtr ns = no->nsDef; ns; ns = ns->next) {
            const QByteArrayView p = ns->prefix ? QByteArrayView(reinterpret_cast<const char*>(ns->prefix))
                                                : QByteArrayView();
            if (p == prefixo)
                return QString::fromUtf8(reinterpret_cast<const char*>(ns->href));
        }
        return std::nullopt;
    }
    for (xmlAttrPtr a = no->properties; a; a = a->next) {
        const QByteArrayView local(reinterpret_cast<const char*>(a->name));
        const QByteArrayView prefixo = a->ns && a->ns->prefix ? QByteArrayView(reinterpret_cast<const char*>(a->ns->prefix))
                                                              : QByteArrayView();
        // Compares the qualified name without building it. For "xml:lang" the sizes must add up, 3
        // + 1 + 4 = 8, and that check comes first so that the index of the colon is inside `nome`.
        const bool igual = prefixo.isEmpty()
                               ? local == nome
                               : nome.size() == prefixo.size() + 1 + local.size() && nome.startsWith(prefixo) &&
                                     nome[prefixo.size()] == ':' && nome.endsWith(local);
        if (!igual)
            continue;
        // Joins the pieces of the value and resolves entity references. An empty value still
        // counts as present.
        xmlChar* v = xmlNodeListGetString(no->doc, a->children, 1);
        const QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return r;
    }
    return std::nullopt;
}

xmlNodePtr TDocumentoXML::Filho(xmlNodePtr no, QByteArrayView nome, const char* nameSpace)
{
    // Looks at direct children only and gives the first match. The name is compared with the local
    // part, so `nome` carries no prefix; a null nameSpace accepts any namespace.
    for (xmlNodePtr c = no ? no->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || QByteArrayView(reinterpret_cast<const char*>(c->name)) != nome)
            continue;
        if (nameSpace && !(c->ns && c->ns->href && std::strcmp(reinterpret_cast<const char*>(c->ns->href), nameSpace) == 0))
            continue;
        return c;
    }
    return nullptr;
}

std::vector<xmlNodePtr> Ancestrais(xmlNodePtr no)
{
    std::vector<xmlNodePtr> r;
    // The nearest ancestor comes first, an order CanonicalizarSubarvore depends on, and the walk
    // ends at the document node.
    for (xmlNodePtr p = no ? no->parent : nullptr; p && p->type == XML_ELEMENT_NODE; p = p->parent)
        r.push_back(p);
    return r;
}

QByteArray CanonicalizarSubarvore(xmlNodePtr no, const std::vector<xmlNodePtr>& ancestraisDados, xmlNodePtr excluir)
{
    IniciarLibxml();
    // A caller's list replaces the node's real ancestors and must run from the nearest outwards as
    // well.
    const std::vector<xmlNodePtr> ancestrais = ancestraisDados.empty() ? Ancestrais(no) : ancestraisDados;

    // The enveloped signature is taken out while the subtree is copied and put back in its place afterwards.
    xmlNodePtr paiExcluido = nullptr;
    xmlNodePtr seguinteExcluido = nullptr;
    if (excluir) {
        bool dentro = false;
        for (xmlNodePtr p = excluir; p; p = p->parent)
            dentro = dentro || p == no;
        // A node outside the subtree needs no removal, and the apex itself is never taken out.
        if (dentro && excluir != no) {
            // Parent and next sibling are noted first because unlinking clears both. The source
            // tree is altered until the node is back, so nothing else may use it meanwhile.
            paiExcluido = excluir->parent;
            seguinteExcluido = excluir->next;
            xmlUnlinkNode(excluir);
        }
    }
    // The copy gets a document of its own, so the declarations and attributes added to its root
    // below do not touch the caller's tree.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> copia(xmlNewDoc(BAD_CAST "1.0"), &xmlFreeDoc);
    xmlNodePtr raiz = xmlDocCopyNode(no, copia.get(), 1);
    if (paiExcluido) {
        // A null next sibling means the node was the last child, so appending puts it back in
        // place. This is done before the copy is checked, so the throw below leaves the tree
        // whole.
        if (seguinteExcluido)
            xmlAddPrevSibling(seguinteExcluido, excluir);
        else
            xmlAddChild(paiExcluido, excluir);
    }
    if (!raiz)
        throw EVUVuDFeException(QStringLiteral("Falha ao copiar o elemento a canonicalizar."));
    // From here the new document owns the copy, and a later throw frees both.
    xmlDocSetRootElement(copia.get(), raiz);

    // Namespaces in scope: the apex's own (and those the copy declared for the names it uses) win over the
    // ancestors', the nearest ancestor over the farther ones; an undeclared default stays undeclared.
    std::set<QByteArray> vistos;
    // An empty prefix in the set stands for the default namespace.
    for (xmlNsPtr ns = raiz->nsDef; ns; ns = ns->next)
        vistos.insert(ns->prefix ? QByteArray(reinterpret_cast<const char*>(ns->prefix)) : QByteArray());
    std::set<QByteArray> atributosXml;
    for (xmlAttrPtr a = raiz->properties; a; a = a->next) {
        if (a->ns && a->ns->href && xmlStrEqual(a->ns->href, XML_XML_NAMESPACE))
            atributosXml.insert(QByteArray(reinterpret_cast<const char*>(a->name)));
    }
    xmlNsPtr nsXml = nullptr;
    for (xmlNodePtr anc : ancestrais) {
        for (xmlNsPtr ns = anc->nsDef; ns; ns = ns->next) {
            const QByteArray prefixo = ns->prefix ? QByteArray(reinterpret_cast<const char*>(ns->prefix)) : QByteArray();
            // insert fails when the apex or a nearer ancestor has already settled this prefix.
            if (!vistos.insert(prefixo).second)
                continue;
            // xmlns="" is marked as seen but not written. With xmlns="" on the parent and
            // xmlns="urn:a" above it, the outer default therefore doesn't reach the apex.
            if (ns->href && *ns->href)
                xmlNewNs(raiz, ns->href, ns->prefix);
        }
        for (xmlAttrPtr a = anc->properties; a; a = a->next) {
            if (!(a->ns && a->ns->href && xmlStrEqual(a->ns->href, XML_XML_NAMESPACE)))
                continue;
            // Nearest wins here too: an xml:lang on the apex or on a closer ancestor hides one
            // farther out.
            if (!atributosXml.insert(QByteArray(reinterpret_cast<const char*>(a->name))).second)
                continue;
            if (!nsXml)
                nsXml = xmlSearchNsByHref(copia.get(), raiz, XML_XML_NAMESPACE);
            xmlChar* v = xmlNodeListGetString(anc->doc, a->children, 1);
            // The value is copied into the new attribute, so the buffer can be freed right after.
            xmlSetNsProp(raiz, nsXml, a->name, v);
            xmlFree(v);
        }
    }

    xmlChar* saida = nullptr;
    // A null node set takes in the whole copied document, and the 0 leaves comments out. Inclusive
    // canonical form carries inherited namespaces and xml: attributes on the apex, which is why
    // they were gathered above.
    const int n = xmlC14NDocDumpMemory(copia.get(), nullptr, XML_C14N_1_0, nullptr, 0, &saida);
    if (n < 0 || !saida)
        throw EVUVuDFeException(QStringLiteral("Falha ao canonicalizar o XML."));
    // The bytes are copied by the returned length before libxml2's buffer is released.
    QByteArray r(reinterpret_cast<const char*>(saida), n);
    xmlFree(saida);
    return r;
}

} // namespace tavoren::dfe
