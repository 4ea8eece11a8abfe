// The CT-e services of the tax authority stand-in: service status, the synchronous reception of layout 4.00 (one
// document, gzip in Base64), the asynchronous batch of layout 3.00 with its receipt, and the consultation by key.
// Messages and documents of 4.00 are checked against the layout's schemas (the modal group against its own); those
// of 3.00 by their structure, as no 3.00 schemas are shipped.

#include "Autoridade.h"

#include <array>

namespace autoridade {

namespace {

// Serves both ways: ProcessarCTe refuses a message root outside this namespace with 215, and the
// answers built here declare it on their root element.
const std::string kCTe = "http://www.portalfiscal.inf.br/cte";
const std::string kWsdlCTe = "http://www.portalfiscal.inf.br/cte/wsdl/";

std::string MotivoAutorizacaoCTe(int cStat)
{
    return cStat == 150 ? "Autorizado o uso do CT-e, autorização concedida fora de prazo" : "Autorizado o uso do CT-e";
}

// One row ties a message of one layout to its operation, its answer element and the schemas of
// both directions. ServicoCTeDa finds the row again from the message root, so the methods pass no
// row between them.
struct ServicoCTe {
    const char* nome;      // the services file's key, the name faults are scripted by
    const char* mensagem;  // the message's root element
    const char* versao;
    const char* wsdl;      // the operation's namespace under kWsdlCTe
    const char* resultado; // the answer's element in the SOAP body
    const char* schema;    // of the message, '' for 3.00
    const char* retorno;   // of the answer, '' for 3.00
};
// The pair of mensagem and versao identifies a row and must stay unique, since the search stops at
// the first match. A nome may repeat: consSitCTe has a row for 4.00 and one for 3.00, both
// CTeConsultaProtocolo, so pausing that service stops both layouts.
constexpr std::array<ServicoCTe, 10> kServicosCTe{{
    {"CTeRecepcaoEvento", "eventoCTe", "4.00", "CTeRecepcaoEventoV4", "cteRecepcaoEventoResult",
     "eventoCTe_v4.00.xsd", "retEventoCTe_v4.00.xsd"},
    {"CTeInutilizacao", "inutCTe", "3.00", "CteInutilizacao", "cteInutilizacaoCTResult", "", ""},
    {"CTeStatusServico", "consStatServCTe", "4.00", "CTeStatusServicoV4", "cteStatusServicoCTResult",
     "consStatServCTe_v4.00.xsd", "retConsStatServCTe_v4.00.xsd"},
    {"CTeStatusServico", "consStatServCte", "3.00", "CteStatusServico", "cteStatusServicoCTResult", "", ""},
    {"CTeRecepcaoSinc", "CTe", "4.00", "CTeRecepcaoSincV4", "cteRecepcaoSincResult", "cte_v4.00.xsd",
     "retCTe_v4.00.xsd"},
    {"CTeRecepcao", "enviCTe", "3.00", "CteRecepcao", "cteRecepcaoLoteResult", "", ""},
    {"CTeRetRecepcao", "consReciCTe", "3.00", "CteRetRecepcao", "cteRetRecepcaoResult", "", ""},
    // The events' wildcard of the answer is checked against the processed event's schema.
    {"CTeConsultaProtocolo", "consSitCTe", "4.00", "CTeConsultaV4", "cteConsultaCTResult", "consSitCTe_v4.00.xsd",
     "retConsSitCTe_v4.00.xsd+procEventoCTe_v4.00.xsd"},
    {"CTeConsultaProtocolo", "consSitCTe", "3.00", "CteConsulta", "cteConsultaCTResult", "", ""},
    // No schema of the CT-e distribution is shipped: its request is checked by its structure.
    {"CTeDistribuicaoDFe", "distDFeInt", "1.00", "CTeDistribuicaoDFe", "cteDistDFeInteresseResult", "", ""},
}};

// Returns a pointer into the constant table, so it stays valid for the whole run. Null means no
// row matches the name and version; IdentificarCTe turns that into a refusal, and the later
// methods rely on it having done so.
const ServicoCTe* ServicoCTeDa(xmlNodePtr raiz)
{
    if (!raiz)
        return nullptr;
    const std::string nome = reinterpret_cast<const char*>(raiz->name);
    // A document carries its version on infCte, a message on its root.
    const std::string versao = Atributo(nome == "CTe" ? Filho(raiz, "infCte") : raiz, "versao");
    // Both comparisons are exact and case-sensitive. The status request is consStatServCTe in 4.00
    // and consStatServCte in 3.00, so the 4.00 spelling with versao 3.00 finds no row.
    for (const ServicoCTe& s : kServicosCTe)
        if (nome == s.mensagem && versao == s.versao)
            return &s;
    return nullptr;
}

// The modal group's schema by its element.
std::string SchemaModal(xmlNodePtr modal)
{
    static const std::array<std::pair<const char*, const char*>, 6> kModais{{
        {"rodo", "cteModalRodoviario_v4.00.xsd"},
        {"aereo", "cteModalAereo_v4.00.xsd"},
        {"aquav", "cteModalAquaviario_v4.00.xsd"},
        {"duto", "cteModalDutoviario_v4.00.xsd"},
        {"ferrov", "cteModalFerroviario_v4.00.xsd"},
        {"multimodal", "cteMultiModal_v4.00.xsd"},
    }};
    for (const auto& [nome, schema] : kModais)
        if (NomeLocal(modal, nome))
            return schema;
    // An empty name tells ProcessarCTe that the modal is unknown, which it answers with 215 before
    // trying to validate.
    return {};
}

// The text must survive SomenteDigitos unchanged, so a single separator or letter fails it: a CNPJ
// written with dots and a slash is refused even though it holds 14 digits. The limits are
// inclusive.
bool Digitos(const std::string& texto, size_t minimo, size_t maximo)
{
    return texto.size() >= minimo && texto.size() <= maximo && SomenteDigitos(texto) == texto;
}

// What a 3.00 message must hold, as its schema would say; '' when it does.
std::string ConferirEstrutura(const ServicoCTe& s, xmlNodePtr raiz)
{
    const std::string nome = s.mensagem;
    // This message keeps its tpAmb inside infInut, so it returns here, before the check of tpAmb
    // on the root further down would refuse it.
    if (nome == "inutCTe") {
        xmlNodePtr inf = Filho(raiz, "infInut");
        if (!inf || !Filho(raiz, "Signature") || Campo(inf, "xServ") != "INUTILIZAR" ||
            !Digitos(Campo(inf, "CNPJ"), 14, 14) || !Digitos(Campo(inf, "ano"), 2, 2) ||
            !Digitos(Campo(inf, "nCTIni"), 1, 9) || !Digitos(Campo(inf, "nCTFin"), 1, 9) ||
            Campo(inf, "xJust").size() < 15)
            return "infInut incompleto";
        return {};
    }
    if (nome == "distDFeInt") {
        const std::string cnpj = Campo(raiz, "CNPJ"), cpf = Campo(raiz, "CPF");
        // Counts which kinds of query are present, because exactly one is accepted: none gives 0,
        // distNSU together with consNSU gives 2, and both are refused.
        const int consultas = (Filho(raiz, "distNSU") ? 1 : 0) + (Filho(raiz, "consNSU") ? 1 : 0) +
                              (Filho(raiz, "consChCTe") ? 1 : 0);
        if (!Digitos(Campo(raiz, "cUFAutor"), 2, 2) || !(Digitos(cnpj, 14, 14) || Digitos(cpf, 11, 11)) ||
            consultas != 1)
            return "distDFeInt deve ter cUFAutor, CNPJ ou CPF e uma consulta (distNSU, consNSU ou consChCTe)";
        if (Filho(raiz, "consChCTe") && !Digitos(Campo(Filho(raiz, "consChCTe"), "chCTe"), 44, 44))
            return "chCTe deve ter 44 dígitos";
    }
    // A batch is exempt because its environment stands in the ide of each CT-e, where AutorizarCTe
    // compares it with the configured one.
    if (Campo(raiz, "tpAmb") != "1" && Campo(raiz, "tpAmb") != "2" && nome != "enviCTe")
        return "tpAmb ausente ou inválido";
    if (nome == "consStatServCte" && Campo(raiz, "xServ") != "STATUS")
        return "xServ deve ser STATUS";
    // Fifteen digits is the length of the receipts RecepcaoCTe issues: two of the state, a fixed 1
    // and twelve of the sequence.
    if (nome == "consReciCTe" && !Digitos(Campo(raiz, "nRec"), 15, 15))
        return "nRec deve ter 15 dígitos";
    // ConsultaCTe takes the first 43 digits of the key and reads the one at index 43 without
    // testing the length, so a shorter key has to stop here.
    if (nome == "consSitCTe" && (Campo(raiz, "xServ") != "CONSULTAR" || !Digitos(Campo(raiz, "chCTe"), 44, 44)))
        return "xServ CONSULTAR e chCTe de 44 dígitos esperados";
    if (nome == "enviCTe") {
        if (!Digitos(Campo(raiz, "idLote"), 1, 15))
            return "idLote deve ter de 1 a 15 dígitos";
        const size_t n = Filhos(raiz, "CTe").size();
        if (n == 0 || n > 50)
            return "o lote deve ter de 1 a 50 CT-e";
        // One incomplete document refuses the whole batch, before any of its CT-e is authorised or
        // takes a protocol number.
        for (xmlNodePtr cte : Filhos(raiz, "CTe"))
            if (!Filho(cte, "infCte") || !Filho(cte, "Signature"))
                return "CT-e sem infCte ou sem assinatura";
    }
    return {};
}

} // namespace

// Accepts a name that serves either layout; the version plays no part here.
bool Autoridade::ServicoCTeValido(const std::string& nome)
{
    for (const ServicoCTe& s : kServicosCTe)
        if (nome == s.nome)
            return true;
    return false;
}

std::string Autoridade::IdentificarCTe(Mensagem& m, xmlNodePtr operacao, const std::string& corpo,
                                       std::string& recusa)
{
    // The operation element may be cteDadosMsg itself or a wrapper around it; both forms lead to
    // the same message.
    xmlNodePtr dados = NomeLocal(operacao, "cteDadosMsg") ? operacao : Filho(operacao, "cteDadosMsg");
    if (!dados) {
        recusa = "Elemento cteDadosMsg ausente";
        return {};
    }
    m.raiz = PrimeiroElemento(dados);
    // m.texto has to hold the text that m.raiz was parsed from, because Recortar later cuts the
    // documents out of it. For a compressed message Gunzip replaces the SOAP body put here.
    m.texto = corpo;
    if (!m.raiz) {
        // A compressed message: the text of cteDadosMsg is the gzip of the document in Base64.
        std::string zip;
        std::string base64;
        // Line breaks and indentation inside the element are dropped, so Base64 folded over
        // several lines decodes like a single run.
        for (const char c : Conteudo(dados))
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                base64 += c;
        if (!DeBase64(base64, zip) || !Gunzip(zip, m.texto)) {
            recusa = "Conteúdo de cteDadosMsg não é XML nem gzip em Base64";
            return {};
        }
        std::string erro;
        // The unpacked tree is kept in m.zip because m.raiz points into it: the tree must live as
        // long as the message does.
        m.zip = LerXml(m.texto, erro);
        if (!m.zip) {
            recusa = "Mensagem compactada mal formada: " + erro;
            return {};
        }
        m.raiz = xmlDocGetRootElement(m.zip.get());
    }
    const ServicoCTe* s = ServicoCTeDa(m.raiz);
    if (!s) {
        recusa = "Mensagem não reconhecida";
        return {};
    }
    // The operation must belong to the same layout as the message. A consSitCTe of 4.00 sent under
    // CteConsulta, the 3.00 operation, is refused here although its root was recognised.
    if (NameSpace(operacao) != kWsdlCTe + s->wsdl) {
        recusa = "Operação " + NameSpace(operacao) + " não atende " + s->mensagem + " " + s->versao;
        return {};
    }
    m.servico = s->nome;
    return s->retorno;
}

// Here ret goes in as it is, being XML already, while the service's namespace is escaped because
// it lands inside an attribute.
std::string Autoridade::EnvelopeCTe(const Mensagem& m, const std::string& ret) const
{
    // Dereferenced without a test: the caller must have passed IdentificarCTe, which lets through
    // only messages with a row in the table.
    const ServicoCTe& s = *ServicoCTeDa(m.raiz);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + kSoap12 +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
           "<soap:Body><" +
           s.resultado + " xmlns=\"" + Escapar(m.namespaceServico) + "\">" + ret + "</" + s.resultado +
           "></soap:Body></soap:Envelope>";
}

// The checks run in a fixed order and the first to fail decides the code: pause, namespace prefix,
// namespace, schema or structure, environment, transmitter's certificate. A message wrong in two
// ways shows only the earlier code, so moving a check changes what a test observes.
Autoridade::Retorno Autoridade::ProcessarCTe(Mensagem& m)
{
    const ServicoCTe& s = *ServicoCTeDa(m.raiz);
    // The service's own pause is looked up before the one for every service, so with both scripted
    // the specific code is answered.
    for (const std::string& chave : {m.servico, std::string("*")}) {
        auto it = m_paralisados.find(chave);
        if (it != m_paralisados.end())
            return CabecalhoCTe(m, it->second, it->second == 109 ? "Serviço Paralisado sem Previsão"
                                                                 : "Serviço Paralisado Momentaneamente (curto prazo)");
    }
    // Only a prefix on the root element is caught here; a default namespace declaration has no
    // prefix and passes.
    if (m.raiz->ns && m.raiz->ns->prefix)
        return CabecalhoCTe(m, 404, "Rejeição: Uso de prefixo de namespace não permitido");
    if (NameSpace(m.raiz) != kCTe)
        return CabecalhoCTe(m, 215, "Rejeição: Falha no schema XML [namespace " + NameSpace(m.raiz) + "]");
    std::string erro;
    // An empty schema name in the row selects ConferirEstrutura instead of a schema. Both ways
    // answer 215 on failure.
    if (*s.schema) {
        if (!m_schemasCTe.Validar(m.raiz, s.schema, erro))
            return CabecalhoCTe(m, 215, Motivo("Rejeição: Falha no schema XML [" + erro + "]"));
        // The modal is validated on its own, with the schema chosen by its element: rodo leads to
        // cteModalRodoviario_v4.00.xsd. A missing or unlisted modal is refused with its own text,
        // so a test can tell it from a badly filled one.
        if (std::string(s.mensagem) == "CTe") {
            xmlNodePtr modal = PrimeiroElemento(Descendente(m.raiz, "infModal"));
            const std::string schemaModal = SchemaModal(modal);
            if (!modal || schemaModal.empty())
                return CabecalhoCTe(m, 215, "Rejeição: Falha no schema XML [modal ausente]");
            if (!m_schemasCTe.Validar(modal, schemaModal, erro))
                return CabecalhoCTe(m, 215, Motivo("Rejeição: Falha no schema XML do modal [" + erro + "]"));
        }
        if (std::string(s.mensagem) == "eventoCTe") {
            xmlNodePtr detalhe = PrimeiroElemento(Filho(Filho(m.raiz, "infEvento"), "detEvento"));
            // The schema's file name is built from the event's element, so an element evCancCTe
            // asks for evCancCTe_v4.00.xsd. A new event kind needs its schema in the folder and no
            // change here; without the file it is answered as unknown.
            const std::string schemaDetalhe =
                detalhe ? reinterpret_cast<const char*>(detalhe->name) + std::string("_v4.00.xsd") : std::string();
            if (!detalhe || !m_schemasCTe.Existe(schemaDetalhe))
                return CabecalhoCTe(m, 215, "Rejeição: Falha no schema XML [detalhe do evento desconhecido]");
            if (!m_schemasCTe.Validar(detalhe, schemaDetalhe, erro))
                return CabecalhoCTe(m, 215, Motivo("Rejeição: Falha no schema XML do evento [" + erro + "]"));
        }
    } else if (const std::string falta = ConferirEstrutura(s, m.raiz); !falta.empty()) {
        return CabecalhoCTe(m, 215, Motivo("Rejeição: Falha no schema XML [" + falta + "]"));
    }
    const std::string nome = s.mensagem;
    // Events and disablements keep tpAmb inside their signed group, the other messages on the
    // root. Reading the wrong place would give an empty text and a 252 for a valid request.
    const std::string tpAmb = nome == "eventoCTe" ? Campo(Filho(m.raiz, "infEvento"), "tpAmb")
                              : nome == "inutCTe" ? Campo(Filho(m.raiz, "infInut"), "tpAmb")
                                                  : Campo(m.raiz, "tpAmb");
    // Documents and batches are left out because AutorizarCTe compares the environment in each ide
    // and answers 252 in that document's protocol, so one wrong CT-e does not refuse its batch.
    if (nome != "CTe" && nome != "enviCTe" && tpAmb != m_ambiente)
        return CabecalhoCTe(m, 252, "Rejeição: Ambiente informado diverge do Ambiente de recebimento");
    // Past this point cnpjTLS is not empty: RecepcaoCTe stores it in the batch and RetRecepcaoCTe
    // compares its first eight digits.
    if (m.cnpjTLS.empty())
        return CabecalhoCTe(m, 282, "Rejeição: Certificado Transmissor sem CNPJ");
    if (m.servico == "CTeStatusServico")
        return CabecalhoCTe(m, 107, "Serviço em Operação");
    if (m.servico == "CTeDistribuicaoDFe")
        return Distribuicao(m);
    if (m.servico == "CTeRecepcaoSinc" || m.servico == "CTeRecepcao")
        return RecepcaoCTe(m);
    if (m.servico == "CTeRetRecepcao")
        return RetRecepcaoCTe(m);
    if (m.servico == "CTeRecepcaoEvento")
        return EventoCTe(m);
    if (m.servico == "CTeInutilizacao")
        return InutilizarCTe(m);
    // What remains is CTeConsultaProtocolo, the one service in the table without a test above. A
    // service added to the table needs its own branch before this line or it would be answered as
    // a consultation.
    return ConsultaCTe(m);
}

// The answer carrying only its header: a refusal of the whole message (or the status).
Autoridade::Retorno Autoridade::CabecalhoCTe(const Mensagem& m, int cStat, const std::string& motivo)
{
    // The message may have been refused for its content, so what is copied from it below is
    // checked, converted or replaced by a default, to keep the answer well formed for a bad
    // request.
    const ServicoCTe& s = *ServicoCTeDa(m.raiz);
    const std::string nome = s.mensagem;
    const std::string versao = s.versao;
    const std::string t = Campo(m.raiz, "tpAmb");
    // A missing or odd environment in the request is replaced by the configured one, so the answer
    // still carries 1 or 2 when the request did not.
    const std::string tpAmb = t == "1" || t == "2" ? t : m_ambiente;
    // Completes a start tag whose name each branch writes just before it, so every answer gets the
    // request's own layout version.
    const std::string abre = " xmlns=\"" + kCTe + "\" versao=\"" + versao + "\">";
    const std::string situacao = E("cStat", std::to_string(cStat)) + E("xMotivo", motivo);
    Retorno r;
    r.cStat = std::to_string(cStat);
    if (nome == "consStatServCTe" || nome == "consStatServCte") {
        // The two layouts differ in the case of the last letters, and the answer's root follows
        // the spelling of the request's.
        const std::string raiz = nome == "consStatServCTe" ? "retConsStatServCTe" : "retConsStatServCte";
        // tMed goes out only with 107; a paused or refused status request gets an answer without
        // it.
        r.xml = "<" + raiz + abre + E("tpAmb", tpAmb) + E("verAplic", kVerAplic) + situacao +
                E("cUF", CodigoUF(Campo(m.raiz, "cUF"))) + E("dhRecbto", AgoraUTC3()) +
                (cStat == 107 ? E("tMed", "1") : std::string()) + "</" + raiz + ">";
    } else if (nome == "distDFeInt") {
        const std::string zero(15, '0');
        r.xml = "<retDistDFeInt" + abre + E("tpAmb", tpAmb) + E("verAplic", kVerAplic) + situacao +
                E("dhResp", AgoraUTC3()) + E("ultNSU", zero) + E("maxNSU", zero) + "</retDistDFeInt>";
    } else if (nome == "CTe") {
        r.xml = "<retCTe" + abre + E("tpAmb", tpAmb) + E("cUF", CodigoUF(Campo(Descendente(m.raiz, "ide"), "cUF"))) +
                E("verAplic", kVerAplic) + situacao + "</retCTe>";
    } else if (nome == "enviCTe") {
        r.xml = "<retEnviCte" + abre + E("tpAmb", m_ambiente) +
                E("cUF", CodigoUF(Campo(Descendente(m.raiz, "ide"), "cUF"))) + E("verAplic", kVerAplic) + situacao +
                "</retEnviCte>";
    } else if (nome == "eventoCTe") {
        xmlNodePtr inf = Filho(m.raiz, "infEvento");
        // The values 90 and 91 are echoed as they came, while any other passes through CodigoUF.
        // EventoCTe applies the same rule in its own answers.
        const std::string orgao = Campo(inf, "cOrgao");
        r.xml = "<retEventoCTe" + abre + "<infEvento>" + E("tpAmb", tpAmb) + E("verAplic", kVerAplic) +
                E("cOrgao", orgao == "90" || orgao == "91" ? orgao : CodigoUF(orgao)) + situacao + "</infEvento></retEventoCTe>";
    } else if (nome == "inutCTe") {
        xmlNodePtr inf = Filho(m.raiz, "infInut");
        const std::string t2 = Campo(inf, "tpAmb");
        r.xml = "<retInutCTe" + abre + "<infInut>" + E("tpAmb", t2 == "1" || t2 == "2" ? t2 : m_ambiente) +
                E("verAplic", kVerAplic) + situacao + E("cUF", CodigoUF(Campo(inf, "cUF"))) + "</infInut></retInutCTe>";
    } else if (nome == "consReciCTe") {
        // A receipt that does not leave 15 digits is echoed as 15 zeros. The first two digits
        // supply cUF, so 351000000000007 yields 35.
        std::string nRec = SomenteDigitos(Campo(m.raiz, "nRec"));
        if (nRec.size() != 15)
            nRec = std::string(15, '0');
        r.xml = "<retConsReciCTe" + abre + E("tpAmb", tpAmb) + E("verAplic", kVerAplic) + E("nRec", nRec) + situacao +
                E("cUF", CodigoUF(nRec.substr(0, 2))) + "</retConsReciCTe>";
    } else {
        const std::string chave = SomenteDigitos(Campo(m.raiz, "chCTe"));
        r.xml = "<retConsSitCTe" + abre + E("tpAmb", tpAmb) + E("verAplic", kVerAplic) + situacao +
                E("cUF", CodigoUF(chave.substr(0, 2))) + "</retConsSitCTe>";
    }
    return r;
}

// Joins the document as received with its protocol, so c.protCTe must be filled before the call;
// the layout version is read from it as well.
std::string Autoridade::ProcCTe(const ConhecimentoCTe& c)
{
    // Works on a copy, since the XML declaration has to go: it may stand only at the start of a
    // document and not inside cteProc. Searching backwards from position 0 is a test of the
    // prefix.
    std::string cte = c.cte;
    if (cte.rfind("<?xml", 0) == 0)
        cte.erase(0, cte.find("?>") + 2);
    // Skips the 8 characters of the attribute's name, equals sign and opening quote, then takes
    // the 4 of the version, such as 4.00. A version of another length would be cut wrongly.
    const std::string versao = c.protCTe.substr(c.protCTe.find("versao=\"") + 8, 4);
    return "<cteProc xmlns=\"" + kCTe + "\" versao=\"" + versao + "\">" + cte + c.protCTe + "</cteProc>";
}

// ---- reception ---------------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::RecepcaoCTe(Mensagem& m)
{
    const std::string cUF = CodigoUF(Campo(Descendente(m.raiz, "ide"), "cUF"));
    Retorno r;
    // The root's name separates the two ways of reception: a single CTe gets its result in this
    // answer, an enviCTe gets a receipt to ask with later.
    if (std::string(reinterpret_cast<const char*>(m.raiz->name)) == "CTe") {
        const std::string protocolo = AutorizarCTe(m.texto, "4.00", r.cStat);
        r.detalhe = r.cStat;
        // The document's own result is the answer's; its protocol tells the reason.
        const size_t i = protocolo.find("<xMotivo>");
        // Advances 9, the length of the opening tag, and copies up to the closing one. The text
        // comes from finished XML, so it is written between literal tags below instead of going
        // through E a second time.
        const std::string motivo = protocolo.substr(i + 9, protocolo.find("</xMotivo>") - i - 9);
        r.xml = "<retCTe xmlns=\"" + kCTe + "\" versao=\"4.00\">" + E("tpAmb", m_ambiente) + E("cUF", cUF) +
                E("verAplic", kVerAplic) + E("cStat", r.cStat) + "<xMotivo>" + motivo + "</xMotivo>" + protocolo +
                "</retCTe>";
        return r;
    }
    const std::vector<std::string> documentos = Recortar(m.texto, "CTe", kCTe);
    // The documents cut from the text must be as many as the tree holds; otherwise the batch is
    // refused before any is authorised, so no CT-e is lost unnoticed.
    if (documentos.size() != Filhos(m.raiz, "CTe").size())
        return CabecalhoCTe(m, 215, "Rejeição: Falha no schema XML do lote de CT-e");
    std::vector<std::string> protocolos;
    for (const std::string& documento : documentos) {
        std::string cStat;
        // A rejected document does not stop the others. Each leaves its protocol in the order
        // received, and the log detail lists the codes the same way, for instance 100,204.
        protocolos.push_back(AutorizarCTe(documento, "3.00", cStat));
        r.detalhe += (r.detalhe.empty() ? "" : ",") + cStat;
    }
    // With cUF 35 and a sequence number of 7 the receipt is 35, 1 and 000000000007, the 15 digits
    // ConferirEstrutura demands when it is queried.
    const std::string nRec = cUF + "1" + Zeros(std::to_string(++m_sequencia), 12);
    // The results are final at this point; m_processamento only sets how many queries will be told
    // the batch is still in processing.
    m_lotes[nRec] = Lote{m.cnpjTLS, cUF, protocolos, m_processamento};
    r.cStat = "103";
    r.xml = "<retEnviCte xmlns=\"" + kCTe + "\" versao=\"3.00\">" + E("tpAmb", m_ambiente) + E("cUF", cUF) +
            E("verAplic", kVerAplic) + E("cStat", "103") + E("xMotivo", "Lote recebido com sucesso") + "<infRec>" +
            E("nRec", nRec) + E("dhRecbto", AgoraUTC3()) + E("tMed", "1") + "</infRec></retEnviCte>";
    return r;
}

// Answers with a protCTe in every case and puts its code in cStat. The checks come first and
// change nothing; the protocol number, both maps and the distribution are touched only after all
// have passed, so a rejected document can be corrected and sent again with the same number.
std::string Autoridade::AutorizarCTe(const std::string& texto, const std::string& versao, std::string& cStat)
{
    std::string erro;
    Doc doc = LerXml(texto, erro);
    xmlNodePtr raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr inf = Filho(raiz, "infCte");
    xmlNodePtr ide = Filho(inf, "ide");
    xmlNodePtr emit = Filho(inf, "emit");
    // Keeping only the digits drops the letters before the key in the Id; what is left must be the
    // 44 digits of the key.
    std::string chave = SomenteDigitos(Atributo(inf, "Id"));
    // Taken once, so the protocol's dhRecbto and the one stored with the CT-e, quoted later in
    // duplicate rejections, are the same instant.
    const std::string agora = AgoraUTC3();
    // Builds the protocol for both outcomes and sets the caller's cStat on the way. Without nProt
    // it is a rejection, with neither Id nor number; a key that does not have 44 digits is
    // replaced by zeros.
    const auto protocolo = [&](int c, const std::string& motivo, const std::string& nProt = {},
                               const std::string& digVal = {}) {
        cStat = std::to_string(c);
        return "<protCTe versao=\"" + versao + "\"><infProt" +
               (nProt.empty() ? std::string() : " Id=\"CTe" + nProt + "\"") + ">" + E("tpAmb", m_ambiente) +
               E("verAplic", kVerAplic) + E("chCTe", chave.size() == 44 ? chave : std::string(44, '0')) +
               E("dhRecbto", agora) + (nProt.empty() ? std::string() : E("nProt", nProt)) +
               (digVal.empty() ? std::string() : E("digVal", digVal)) + E("cStat", cStat) +
               E("xMotivo", Motivo(motivo)) + "</infProt></protCTe>";
    };
    if (!inf || chave.size() != 44)
        return protocolo(215, "Rejeição: Falha no schema XML do CT-e");
    if (Atributo(inf, "versao") != versao)
        return protocolo(239, "Rejeição: Versão do CT-e não suportada");
    if (Campo(ide, "tpAmb") != m_ambiente)
        return protocolo(252, "Rejeição: Ambiente informado diverge do Ambiente de recebimento");
    // Has to come before the issuer check, which compares with the CNPJ this result brings from
    // the signing certificate. A cStat of zero means the signature was accepted.
    const ResultadoAssinatura assinatura = m_verificador.Verificar(doc.get(), raiz, inf);
    if (assinatura.cStat)
        return protocolo(assinatura.cStat, assinatura.motivo);
    const std::string cnpj = Campo(emit, "CNPJ");
    const std::string emitente = cnpj.empty() ? Campo(emit, "CPF") : cnpj;
    // The first eight digits of a CNPJ are common to a company's branches, so one branch may sign
    // for another. An issuer identified by CPF skips the comparison.
    if (!cnpj.empty() && cnpj.substr(0, 8) != assinatura.cnpj.substr(0, 8))
        return protocolo(213, "Rejeição: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital");
    if (DigitoChave(chave.substr(0, 43)) != chave[43] - '0')
        return protocolo(236, "Rejeição: Chave de Acesso com dígito verificador inválido");
    const std::string dhEmi = Campo(ide, "dhEmi");
    const std::string mod = Campo(ide, "mod");
    const std::string serie = Campo(ide, "serie");
    const std::string nCT = Campo(ide, "nCT");
    // Rebuilds the key from the fields: state 2, year and month 4, issuer 14, model 2, series 3,
    // number 9, tpEmis 1, cCT 8 and cDV 1, which makes 44. Year 2031 and month 07 contribute 3107.
    const std::string montada = Zeros(Campo(ide, "cUF"), 2) + (dhEmi.size() >= 7 ? dhEmi.substr(2, 2) + dhEmi.substr(5, 2) : "") +
                                Zeros(emitente, 14) + Zeros(mod, 2) + Zeros(serie, 3) + Zeros(nCT, 9) +
                                Campo(ide, "tpEmis") + Zeros(Campo(ide, "cCT"), 8) + Campo(ide, "cDV");
    if (montada != chave)
        return protocolo(502, "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
                              "correspondentes");
    const long numero = std::atol(nCT.c_str());
    // A number is blocked when issuer, model, series and two-digit year all match and it lies
    // within the range, both ends included. InutilizarCTe adds its ranges to this list.
    for (const Inutilizacao& i : m_inutilizacoes)
        if (i.documento == Zeros(emitente, 14) && i.mod == mod && i.serie == std::atoi(serie.c_str()) &&
            i.ano == dhEmi.substr(2, 2) && numero >= i.inicio && numero <= i.fim)
            return protocolo(206, "Rejeição: Número de CT-e já está inutilizado na Base de dados da SEFAZ");
    // The index leaves the key out, so it finds a number already used whatever the key. The same
    // key again gives 204; another key for the same number, for instance with a different cCT,
    // gives 539.
    const std::string chaveNumero = Zeros(emitente, 14) + "|" + mod + "|" + Numero(serie) + "|" + Numero(nCT);
    if (auto it = m_numerosCTe.find(chaveNumero); it != m_numerosCTe.end()) {
        // The lookup cannot miss, because the two maps are filled together at the end of this
        // method and hold the same keys.
        const ConhecimentoCTe& primeiro = m_ctes.at(it->second);
        if (it->second == chave)
            return protocolo(204, "Rejeição: Duplicidade de CT-e [nProt:" + primeiro.nProt + "][dhAut:" +
                                      primeiro.dhRecbto + "]");
        return protocolo(539, "Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso [chCTe:" +
                                  primeiro.chave + "][nProt:" + primeiro.nProt + "][dhAut:" + primeiro.dhRecbto + "]");
    }
    ConhecimentoCTe c;
    c.chave = chave;
    c.emitente = emitente;
    c.mod = mod;
    c.serie = serie;
    c.nCT = nCT;
    c.dhEmi = dhEmi;
    c.cUF = Campo(ide, "cUF");
    c.cte = texto;
    c.nProt = NovoProtocolo(c.cUF);
    c.dhRecbto = agora;
    c.digVal = assinatura.digestValue;
    c.cStat = m_autorizacaoForaPrazo ? 150 : 100;
    // The lambda also sets the caller's cStat to 100 or 150. The protocol must be complete before
    // c is copied into the map and before ProcCTe reads the version from it.
    c.protCTe = protocolo(c.cStat, MotivoAutorizacaoCTe(c.cStat), c.nProt, c.digVal);
    m_ctes[chave] = c;
    m_numerosCTe[chaveNumero] = chave;
    Distribuir(emitente, "procCTe_v" + versao + ".xsd", ProcCTe(c), true);
    return c.protCTe;
}

Autoridade::Retorno Autoridade::RetRecepcaoCTe(const Mensagem& m)
{
    const std::string nRec = Campo(m.raiz, "nRec");
    auto it = m_lotes.find(nRec);
    if (it == m_lotes.end())
        return CabecalhoCTe(m, 106, "Lote não localizado");
    // A reference, so the countdown below changes the stored batch and not a copy.
    Lote& lote = it->second;
    if (lote.cnpjTransmissor.substr(0, 8) != m.cnpjTLS.substr(0, 8))
        return CabecalhoCTe(m, 223, "Rejeição: CNPJ do transmissor do lote difere do CNPJ do transmissor da consulta");
    // Each query uses up one pending turn: with m_processamento at 2, two queries get 105 and the
    // third gets 104. The batch is kept, so later queries get the same result again.
    if (lote.pendentes > 0) {
        --lote.pendentes;
        return CabecalhoCTe(m, 105, "Lote em processamento");
    }
    Retorno r;
    r.cStat = "104";
    r.xml = "<retConsReciCTe xmlns=\"" + kCTe + "\" versao=\"3.00\">" + E("tpAmb", m_ambiente) +
            E("verAplic", kVerAplic) + E("nRec", nRec) + E("cStat", "104") + E("xMotivo", "Lote processado") +
            E("cUF", lote.cUF);
    // The protocols were made at reception, so a CT-e can already be found by its key while its
    // batch still answers 105.
    for (const std::string& p : lote.protocolos)
        r.xml += p;
    r.xml += "</retConsReciCTe>";
    return r;
}

// ---- consultation ------------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::ConsultaCTe(const Mensagem& m)
{
    const std::string chave = Campo(m.raiz, "chCTe");
    if (DigitoChave(chave.substr(0, 43)) != chave[43] - '0')
        return CabecalhoCTe(m, 236, "Rejeição: Chave de Acesso com dígito verificador inválido");
    auto it = m_ctes.find(chave);
    if (it == m_ctes.end())
        return CabecalhoCTe(m, 217, "Rejeição: CT-e não consta na base de dados da SEFAZ");
    const ConhecimentoCTe& c = it->second;
    Retorno r;
    // A cancellation takes precedence over the 100 or 150 of the authorisation, but the original
    // protocol is still returned with the answer.
    r.cStat = c.cancelado ? "101" : std::to_string(c.cStat);
    // Both layouts reach this method, so the version is taken from the request instead of being
    // fixed.
    r.xml = "<retConsSitCTe xmlns=\"" + kCTe + "\" versao=\"" + Atributo(m.raiz, "versao") + "\">" +
            E("tpAmb", m_ambiente) + E("verAplic", kVerAplic) + E("cStat", r.cStat) +
            E("xMotivo", c.cancelado ? "Cancelamento de CT-e homologado" : MotivoAutorizacaoCTe(c.cStat)) +
            E("cUF", chave.substr(0, 2)) + c.protCTe;
    for (const Evento& e : c.eventos)
        r.xml += "<procEventoCTe versao=\"4.00\">" + e.procEventoNFe + "</procEventoCTe>";
    r.xml += "</retConsSitCTe>";
    return r;
}

// ---- events ------------------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::EventoCTe(Mensagem& m)
{
    const std::vector<std::string> partes = Recortar(m.texto, "eventoCTe", kCTe);
    if (partes.size() != 1)
        return CabecalhoCTe(m, 215, "Rejeição: Falha no schema XML [um eventoCTe esperado]");
    std::string erro;
    // The event is parsed again from its own text, and the signature is verified on that separate
    // tree and not on the one inside the SOAP envelope.
    Doc doc = LerXml(partes.front(), erro);
    xmlNodePtr evento = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr inf = Filho(evento, "infEvento");
    xmlNodePtr det = PrimeiroElemento(Filho(inf, "detEvento"));
    const std::string tipo = Campo(inf, "tpEvento");
    const std::string chave = Campo(inf, "chCTe");
    const std::string sequencia = Campo(inf, "nSeqEvento");
    const std::string orgao = Campo(inf, "cOrgao");
    const std::string autor = Campo(inf, "CNPJ").empty() ? Campo(inf, "CPF") : Campo(inf, "CNPJ");
    const std::string agora = AgoraUTC3();
    Retorno r;
    // Writes into r, captured by reference, so a refusal can return it at once while the
    // successful path calls this for its effect and goes on using r. Only with nProt does the
    // answer carry the event's data.
    const auto resposta = [&](int c, const std::string& motivo, const std::string& nProt = {},
                              const std::string& xEvento = {}) {
        r.cStat = std::to_string(c);
        r.xml = "<retEventoCTe xmlns=\"" + kCTe + "\" versao=\"4.00\"><infEvento" +
                (nProt.empty() ? std::string() : " Id=\"ID" + nProt + "\"") + ">" + E("tpAmb", m_ambiente) +
                E("verAplic", kVerAplic) + E("cOrgao", orgao == "90" || orgao == "91" ? orgao : CodigoUF(orgao)) +
                E("cStat", r.cStat) + E("xMotivo", Motivo(motivo));
        if (!nProt.empty())
            r.xml += E("chCTe", chave) + E("tpEvento", tipo) + E("xEvento", xEvento) + E("nSeqEvento", Numero(sequencia)) +
                     E("dhRegEvento", agora) + E("nProt", nProt);
        r.xml += "</infEvento></retEventoCTe>";
        return r;
    };
    const ResultadoAssinatura assinatura = m_verificador.Verificar(doc.get(), evento, inf);
    if (assinatura.cStat)
        return resposta(assinatura.cStat, assinatura.motivo);
    // Applies to an author with 14 digits, a CNPJ; one identified by CPF is not compared with the
    // certificate.
    if (autor.size() == 14 && autor.substr(0, 8) != assinatura.cnpj.substr(0, 8))
        return resposta(213, "Rejeição: CNPJ-Base do Autor difere do CNPJ-Base do Certificado Digital");
    // For type 110111 and sequence 1 the Id is the letters ID, 110111, the 44 digits of the key
    // and 001, 55 characters in all.
    if (Atributo(inf, "Id") != "ID" + tipo + chave + Zeros(sequencia, 3))
        return resposta(490, "Rejeição: Id do evento não corresponde à concatenação dos campos correspondentes");
    if (DigitoChave(chave.substr(0, 43)) != chave[43] - '0')
        return resposta(236, "Rejeição: Chave de Acesso com dígito verificador inválido");
    auto it = m_ctes.find(chave);
    // Type 110113 is accepted for a key not yet on record, as an EPEC is registered ahead of its
    // document. The other types need the CT-e to exist.
    const bool epec = tipo == "110113";
    if (it == m_ctes.end() && !epec)
        return resposta(217, "Rejeição: CT-e não consta na base de dados da SEFAZ");
    // Null only for an EPEC without its CT-e, hence the tests of c before each use. The pointer
    // goes to the stored entry, so the changes made through it last.
    ConhecimentoCTe* c = it == m_ctes.end() ? nullptr : &it->second;
    const bool cancelamento = tipo == "110111";
    if (c) {
        // Duplicates are looked for before the cancelled state: repeating a cancellation with the
        // same sequence gives 631, while one with a new sequence gives 218.
        for (const Evento& e : c->eventos)
            if (e.tpEvento == tipo && e.nSeqEvento == sequencia)
                return resposta(631, "Rejeição: Duplicidade de evento");
        if (c->cancelado)
            return resposta(218, "Rejeição: CT-e já está cancelado na base de dados da SEFAZ");
        // A cancellation must quote the protocol that authorised the CT-e, not merely its key.
        if (cancelamento && Campo(det, "nProt") != c->nProt)
            return resposta(222, "Rejeição: Protocolo de Autorização de Uso difere do cadastrado");
    }
    Evento e;
    e.tpEvento = tipo;
    e.nSeqEvento = sequencia;
    e.cOrgao = orgao;
    e.autor = autor;
    // The protocol is numbered under a state code, so 90 and 91 are replaced by 35 for this
    // purpose; the stored cOrgao keeps the value received.
    e.nProt = NovoProtocolo(orgao == "90" || orgao == "91" ? "35" : orgao);
    e.dhRegEvento = agora;
    e.xEvento = Campo(det, "descEvento");
    // An event without a description, or with one under five characters, gets a fixed text, so the
    // answer has an xEvento to show.
    if (e.xEvento.size() < 5)
        e.xEvento = "Evento registrado";
    // Fills r with the successful answer. It has to run once the protocol and the description are
    // set and before the answer is cut from r.xml below.
    resposta(135, "Evento registrado e vinculado a CT-e", e.nProt, e.xEvento);
    std::string texto = partes.front();
    if (texto.rfind("<?xml", 0) == 0)
        texto.erase(0, texto.find("?>") + 2);
    // Drops the namespace declaration by joining what precedes it to what starts at versao. Inside
    // procEventoCTe the element inherits the same namespace from its parent, so its meaning does
    // not change.
    const std::string ret = r.xml.substr(0, r.xml.find(" xmlns=")) + r.xml.substr(r.xml.find(" versao="));
    e.procEventoNFe = "<procEventoCTe xmlns=\"" + kCTe + "\" versao=\"4.00\">" + texto + ret + "</procEventoCTe>";
    if (c) {
        c->eventos.push_back(e);
        // From here on a further event for this CT-e is refused with 218, or with 631 when it
        // repeats one already stored.
        if (cancelamento)
            c->cancelado = true;
        Distribuir(c->emitente, "procEventoCTe_v4.00.xsd", e.procEventoNFe, true);
    }
    return r;
}

// ---- disablement --------------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::InutilizarCTe(Mensagem& m)
{
    const std::vector<std::string> partes = Recortar(m.texto, "inutCTe", kCTe);
    std::string erro;
    // Anything but exactly one inutCTe in the text leaves doc null, and the request ends in the
    // 215 below.
    Doc doc = partes.size() == 1 ? LerXml(partes.front(), erro) : nullptr;
    xmlNodePtr inut = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr inf = Filho(inut, "infInut");
    if (!inf)
        return CabecalhoCTe(m, 215, "Rejeição: Falha no schema XML [um inutCTe esperado]");
    const ResultadoAssinatura assinatura = m_verificador.Verificar(doc.get(), inut, inf);
    if (assinatura.cStat)
        return CabecalhoCTe(m, assinatura.cStat, assinatura.motivo);
    const std::string cnpj = Campo(inf, "CNPJ");
    if (cnpj.substr(0, 8) != assinatura.cnpj.substr(0, 8))
        return CabecalhoCTe(m, 213, "Rejeição: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital");
    const std::string cUF = Zeros(Campo(inf, "cUF"), 2);
    const std::string mod = Zeros(Campo(inf, "mod"), 2);
    // The Id joins the letters ID, state 2, CNPJ 14, model 2, series 3 and the two numbers of 9
    // each, 41 characters in all. The year is not part of it.
    const std::string id = "ID" + cUF + cnpj + mod + Zeros(Campo(inf, "serie"), 3) + Zeros(Campo(inf, "nCTIni"), 9) +
                           Zeros(Campo(inf, "nCTFin"), 9);
    if (Atributo(inf, "Id") != id)
        return CabecalhoCTe(m, 545, "Rejeição: Falha no esquema XML - Id da inutilização não confere");
    Inutilizacao i;
    // ConferirEstrutura has assured 14 digits, the same width to which AutorizarCTe pads the
    // issuer before comparing it with this field.
    i.documento = cnpj;
    i.mod = mod;
    i.ano = Campo(inf, "ano");
    i.serie = std::atoi(Campo(inf, "serie").c_str());
    i.inicio = std::atol(Campo(inf, "nCTIni").c_str());
    i.fim = std::atol(Campo(inf, "nCTFin").c_str());
    // Equal ends are valid and disable a single number.
    if (i.fim < i.inicio)
        return CabecalhoCTe(m, 243, "Rejeição: Faixa de numeração inválida");
    int cStat = 102;
    std::string motivo = "Inutilização de número homologado";
    // Two ranges overlap when each starts no later than the other ends. A new 10 to 20 meets a
    // stored 15 to 30, as 10 is not above 30 and 15 is not above 20; against 21 to 30 the second
    // test fails.
    for (const Inutilizacao& j : m_inutilizacoes)
        if (j.documento == i.documento && j.mod == i.mod && j.serie == i.serie && j.ano == i.ano &&
            i.inicio <= j.fim && j.inicio <= i.fim) {
            cStat = 682;
            motivo = "Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização";
        }
    // Runs even when an overlap was found and returns at once, so 563 outranks 682. Every entry of
    // m_ctes was authorised, cancelled ones included, and each keeps its number from being
    // disabled.
    for (const auto& [chave, c] : m_ctes) {
        const long n = std::atol(c.nCT.c_str());
        if (Zeros(c.emitente, 14) == cnpj && Zeros(c.mod, 2) == mod && std::atoi(c.serie.c_str()) == i.serie &&
            n >= i.inicio && n <= i.fim)
            return CabecalhoCTe(m, 563, "Rejeição: Já existe CT-e autorizado ou denegado na faixa");
    }
    // Only an accepted range is stored; from then on AutorizarCTe answers 206 for the numbers
    // inside it.
    if (cStat == 102)
        m_inutilizacoes.push_back(i);
    Retorno r;
    r.cStat = std::to_string(cStat);
    r.xml = "<retInutCTe xmlns=\"" + kCTe + "\" versao=\"3.00\"><infInut Id=\"ID" + NovoProtocolo(cUF) + "\">" +
            E("tpAmb", m_ambiente) + E("verAplic", kVerAplic) + E("cStat", r.cStat) + E("xMotivo", motivo) +
            E("cUF", cUF) + E("ano", i.ano) + E("CNPJ", cnpj) + E("mod", mod) + E("serie", Campo(inf, "serie")) +
            E("nCTIni", Campo(inf, "nCTIni")) + E("nCTFin", Campo(inf, "nCTFin")) + E("dhRecbto", AgoraUTC3()) +
            E("nProt", NovoProtocolo(cUF)) + "</infInut></retInutCTe>";
    return r;
}

} // namespace autoridade
