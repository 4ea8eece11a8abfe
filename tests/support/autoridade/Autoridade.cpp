/*
 * Simulates the tax authority's SOAP services for tests, keeping notes, events, disabled ranges
 * and distributed documents in memory. Atender takes a POST apart into a Mensagem, applies a
 * programmed failure if one is queued, lets Processar or ProcessarCTe answer, checks that answer
 * against its schema and wraps it in an envelope. Processar makes the checks common to the
 * services and then calls the one for the message. Comando changes the behaviour between requests
 * and reads back the log. Comando, Atender and RegistrarRecusa each take m_mutex, so the other
 * methods run on state that does not change under them.
 */
#include "Autoridade.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace autoridade {

const std::string kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
const std::string kVerAplic = "AUTORIDADE-TESTE-1";

namespace {

const std::string kNFe = "http://www.portalfiscal.inf.br/nfe";
// A prefix: an operation belongs to the NF-e family when its namespace starts with this, and to
// the CT-e family when it starts with the next one.
const std::string kWsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";
const std::string kWsdlCTe = "http://www.portalfiscal.inf.br/cte/wsdl/";

struct UF {
    const char* codigo;
    const char* sigla;
};
constexpr std::array<UF, 27> kUFs{{{"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"},
                                   {"17", "TO"}, {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"},
                                   {"26", "PE"}, {"27", "AL"}, {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"},
                                   {"33", "RJ"}, {"35", "SP"}, {"41", "PR"}, {"42", "SC"}, {"43", "RS"}, {"50", "MS"},
                                   {"51", "MT"}, {"52", "GO"}, {"53", "DF"}}};

} // namespace

// A state code the answers can carry: the one given when it is a state's, else São Paulo's.
std::string CodigoUF(const std::string& codigo)
{
    for (const UF& u : kUFs)
        if (codigo == u.codigo)
            return codigo;
    // An answer must carry some state's code even when the request names none or a wrong one.
    return "35";
}

// Empty for an unknown abbreviation; callers use that as the test of whether a state exists.
std::string CodigoDaSigla(const std::string& sigla)
{
    for (const UF& u : kUFs)
        if (sigla == u.sigla)
            return u.codigo;
    return {};
}

// Escapes the value, so it is for plain text. Finished XML, such as a protocol, has to be joined
// to the answer directly.
std::string E(const char* tag, const std::string& valor)
{
    return std::string("<") + tag + ">" + Escapar(valor) + "</" + tag + ">";
}

// The reason text fits the layouts' 255 characters, cut where no UTF-8 character is split.
std::string Motivo(std::string texto)
{
    if (texto.size() > 255) {
        size_t n = 255;
        // Steps back while the first byte cut off is a continuation byte. If "ã" takes bytes 254
        // and 255, byte 255 is one, n becomes 254 and the whole letter goes.
        while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80)
            --n;
        texto.resize(n);
    }
    return texto;
}

// A number as the layouts write it: no leading zeros.
std::string Numero(const std::string& texto)
{
    const std::string d = SomenteDigitos(texto);
    // "007" gives "7"; "000" and a text without digits give "0".
    const size_t p = d.find_first_not_of('0');
    return p == std::string::npos ? "0" : d.substr(p);
}

// Every element `nome` of the text, as written, each carrying the NF-e namespace declaration (which the element
// inherits where it stands in a batch).
std::vector<std::string> Recortar(const std::string& texto, const std::string& nome, const std::string& ns)
{
    // Works on the text and not on the parsed tree, so that a signed document can be stored and
    // handed out again with the characters it came with.
    std::vector<std::string> partes;
    const std::string abre = "<" + nome;
    const std::string fecha = "</" + nome + ">";
    size_t pos = 0;
    while ((pos = texto.find(abre, pos)) != std::string::npos) {
        // The name must end here, or a search for "evento" would also stop at an element whose
        // name merely begins that way.
        const char seguinte = pos + abre.size() < texto.size() ? texto[pos + abre.size()] : '\0';
        if (seguinte != ' ' && seguinte != '>' && seguinte != '\t' && seguinte != '\n' && seguinte != '\r') {
            pos += abre.size();
            continue;
        }
        // Takes the first closing tag, so an element may not contain another of its own name.
        // Without a closing tag the search ends with what was found so far.
        const size_t fim = texto.find(fecha, pos);
        if (fim == std::string::npos)
            break;
        std::string parte = texto.substr(pos, fim + fecha.size() - pos);
        const size_t fimTag = parte.find('>');
        // Looks for a declaration in the opening tag alone, as one on an inner element does not
        // count. Cut out of its batch, the element would lose the inherited namespace and fail
        // both schema and signature.
        if (parte.substr(0, fimTag).find("xmlns=") == std::string::npos)
            parte.insert(abre.size(), " xmlns=\"" + ns + "\"");
        partes.push_back(std::move(parte));
        pos = fim + fecha.size();
    }
    return partes;
}

// A complete envelope with a receiver fault, used for requests refused before a service is reached
// and for simulated server errors.
std::string SoapFault(const std::string& texto)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + kSoap12 +
           "\"><soap:Body><soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
           "<soap:Text xml:lang=\"pt-BR\">" +
           Escapar(texto) + "</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>";
}

namespace {

struct Servico {
    const char* nome;     // the services file's key
    const char* mensagem; // the request's root element
    const char* schema;   // the stem of the request's schema file
    const char* versoes;  // the versions served, separated by '|'
    const char* retorno;  // the answer's schema
};
// Names are compared exactly, and the registry query shows why root and schema stem are separate:
// its root is "ConsCad", its schema file begins "consCad". Distribution accepts two versions and
// answers in one.
constexpr std::array<Servico, 8> kServicos{{
    {"NfeStatusServico", "consStatServ", "consStatServ", "4.00", "retConsStatServ_v4.00.xsd"},
    {"NfeAutorizacao", "enviNFe", "enviNFe", "4.00", "retEnviNFe_v4.00.xsd"},
    {"NfeRetAutorizacao", "consReciNFe", "consReciNFe", "4.00", "retConsReciNFe_v4.00.xsd"},
    {"NfeConsultaProtocolo", "consSitNFe", "consSitNFe", "4.00", "retConsSitNFe_v4.00.xsd"},
    {"RecepcaoEvento", "envEvento", "envEvento", "1.00", "retEnvEvento_v1.00.xsd"},
    {"NfeInutilizacao", "inutNFe", "inutNFe", "4.00", "retInutNFe_v4.00.xsd"},
    {"NfeConsultaCadastro", "ConsCad", "consCad", "2.00", "retConsCad_v2.00.xsd"},
    {"NFeDistribuicaoDFe", "distDFeInt", "distDFeInt", "1.00|1.01", "retDistDFeInt_v1.01.xsd"},
}};

// Finds the service by the root element of the message, not by the path or the SOAP action; null
// when no service takes that root.
const Servico* ServicoDaMensagem(const std::string& raiz)
{
    for (const Servico& s : kServicos)
        if (raiz == s.mensagem)
            return &s;
    return nullptr;
}

// Null for an unknown name, which Comando uses to refuse a mistyped service.
const Servico* ServicoPorNome(const std::string& nome)
{
    for (const Servico& s : kServicos)
        if (nome == s.nome)
            return &s;
    return nullptr;
}

// Compares whole entries of the list: "1.00|1.01" serves "1.00" and "1.01", but not "1.0" or an
// empty version.
bool VersaoServida(const Servico& s, const std::string& versao)
{
    std::stringstream lista(s.versoes);
    std::string v;
    while (std::getline(lista, v, '|'))
        if (v == versao)
            return true;
    return false;
}

// Repeats the namespace the request used for its operation. The distribution service wraps its
// result in two elements, the others in one. The answer goes in as XML, unescaped.
std::string Envelope(const Servico& s, const std::string& nsServico, const std::string& ret)
{
    std::string corpo = std::string(s.nome) == "NFeDistribuicaoDFe"
                            ? "<nfeDistDFeInteresseResponse xmlns=\"" + Escapar(nsServico) +
                                  "\"><nfeDistDFeInteresseResult>" + ret +
                                  "</nfeDistDFeInteresseResult></nfeDistDFeInteresseResponse>"
                            : "<nfeResultMsg xmlns=\"" + Escapar(nsServico) + "\">" + ret + "</nfeResultMsg>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + kSoap12 +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
           "<soap:Body>" +
           corpo + "</soap:Body></soap:Envelope>";
}

// The action travels as a parameter of the content type, quoted or bare: action="a/b" and
// action=a/b; both give a/b. Empty when the parameter is absent.
std::string AcaoSoap(const std::string& tipo)
{
    const size_t p = tipo.find("action=");
    if (p == std::string::npos)
        return {};
    std::string a = tipo.substr(p + 7);
    if (!a.empty() && a.front() == '"') {
        a.erase(0, 1);
        a = a.substr(0, a.find('"'));
    } else {
        a = a.substr(0, a.find(';'));
    }
    return a;
}

std::vector<std::string> Palavras(const std::string& linha)
{
    std::vector<std::string> r;
    std::stringstream s(linha);
    std::string p;
    while (s >> p)
        r.push_back(p);
    return r;
}

} // namespace

Autoridade::Autoridade(const std::string& pastaSchemas, const std::string& pastaSchemasCTe,
                       const std::string& arquivoCA)
    : m_schemas(pastaSchemas)
    , m_schemasCTe(pastaSchemasCTe)
    , m_verificador(arquivoCA)
{
}

// Takes no lock: the caller already holds m_mutex, and locking a std::mutex twice in one thread is
// not allowed.
void Autoridade::Registrar(const std::string& linha)
{
    m_registro.push_back(linha);
}

// For refusals noted outside a request, where the lock is not held yet.
void Autoridade::RegistrarRecusa(const std::string& motivo)
{
    std::lock_guard<std::mutex> trava(m_mutex);
    Registrar("recusa\t" + motivo);
}

// Runs one control line and returns the lines of the reply, the last being "ok" or a single one
// beginning "erro". Words are separated by blanks, and a service may be "*" for all of them.
std::vector<std::string> Autoridade::Comando(const std::string& linha)
{
    std::lock_guard<std::mutex> trava(m_mutex);
    const std::vector<std::string> p = Palavras(linha);
    const auto servicoValido = [](const std::string& s) { return s == "*" || ServicoPorNome(s) || ServicoCTeValido(s); };
    if (p.empty())
        return {"erro comando vazio"};
    const std::string& c = p[0];
    if (c == "falha" && p.size() >= 3 && servicoValido(p[1]) &&
        (p[2] == "http500" || p[2] == "atraso" || p[2] == "descartar")) {
        // Queues one entry for each request to be hit: "falha NfeAutorizacao http500 2" spoils the
        // next two. A missing, zero or unreadable count means one.
        const int vezes = p.size() > 3 ? std::max(1, std::atoi(p[3].c_str())) : 1;
        for (int i = 0; i < vezes; ++i)
            m_falhas[p[1]].push_back(p[2]);
        return {"ok"};
    }
    if (c == "paralisar" && p.size() >= 2 && servicoValido(p[1])) {
        // Unlike a queued failure this lasts until "retomar" names the same key; resuming one
        // service does not lift a stop set for "*". Anything but 109 gives 108.
        m_paralisados[p[1]] = p.size() > 2 && p[2] == "109" ? 109 : 108;
        return {"ok"};
    }
    if (c == "retomar" && p.size() == 2 && servicoValido(p[1])) {
        m_paralisados.erase(p[1]);
        return {"ok"};
    }
    if (c == "processamento" && p.size() == 2) {
        // How many times a batch is reported as still in processing. Each batch copies the number
        // when it is received, so a change affects later batches.
        m_processamento = std::max(0, std::atoi(p[1].c_str()));
        return {"ok"};
    }
    if (c == "denegar" && p.size() >= 2 && (p.size() == 2 || p[2] == "110" || p[2] == "301" || p[2] == "302")) {
        // Keyed by the recipient's digits, so the document may be given with punctuation. Without
        // a code the denial is 302.
        m_denegacoes[SomenteDigitos(p[1])] = p.size() > 2 ? std::atoi(p[2].c_str()) : 302;
        return {"ok"};
    }
    if (c == "ordem" && p.size() == 2 && (p[1] == "inversa" || p[1] == "normal")) {
        m_ordemInversa = p[1] == "inversa";
        return {"ok"};
    }
    if (c == "cancelamento" && p.size() == 2 &&
        (p[1] == "normal" || p[1] == "extemporaneo" || p[1] == "prazo")) {
        // Decides how a valid cancellation ends: "normal" gives 135, "extemporaneo" 155 and
        // "prazo" the rejection 501.
        m_cancelamento = p[1];
        return {"ok"};
    }
    if (c == "autorizacao" && p.size() == 2 && (p[1] == "prazo" || p[1] == "fora-do-prazo")) {
        m_autorizacaoForaPrazo = p[1] == "fora-do-prazo";
        return {"ok"};
    }
    if (c == "ambiente" && p.size() == 2 && (p[1] == "1" || p[1] == "2")) {
        // Requests must state this same environment, or they are rejected with 252.
        m_ambiente = p[1];
        return {"ok"};
    }
    if (c == "csc" && p.size() == 3) {
        // Setting a CSC also turns on the check of the QR code's hash for model 65 notes; with
        // none set, the hash is not looked at.
        m_idCSC = Numero(p[1]);
        m_csc = p[2];
        return {"ok"};
    }
    if (c == "cadastro" && p.size() >= 6 && !CodigoDaSigla(p[1]).empty()) {
        // The name is the rest of the line, copied from the line and not from the split words, so
        // that blanks inside it stay as typed.
        const size_t inicioNome = linha.find(p[5], linha.find(p[4]) + p[4].size());
        m_cadastro.push_back({p[1], p[2], SomenteDigitos(p[3]), p[4], linha.substr(inicioNome)});
        return {"ok"};
    }
    if (c == "registro" && p.size() == 1) {
        // Each log line gets a prefix, so that it cannot be mistaken for the closing "ok". Reading
        // does not empty the log.
        std::vector<std::string> r;
        for (const std::string& l : m_registro)
            r.push_back("| " + l);
        r.push_back("ok");
        return r;
    }
    return {"erro comando desconhecido: " + linha};
}

// ---- requests --------------------------------------------------------------------------------------------------

Resposta Autoridade::Atender(const Pedido& pedido)
{
    // Held for the whole request: requests are served one at a time, and nothing can come between
    // the check for a duplicate number and its recording.
    std::lock_guard<std::mutex> trava(m_mutex);
    Resposta resposta;
    // A log line has tab-separated columns: kind, path, action, service, header, result, detail
    // and the certificate's CNPJ.
    std::string registro = "pedido\t" + pedido.caminho + "\t" + AcaoSoap(pedido.tipo);
    // For refusals before the service is known. The extra tabs leave the service and header
    // columns empty, so result and detail keep their places; after those columns are filled
    // further down, the lines are built without this helper.
    const auto falhar = [&](int status, const std::string& texto, const std::string& resultado) {
        resposta.status = status;
        resposta.corpo = SoapFault(texto);
        Registrar(registro + "\t\t\t" + resultado + "\t" + texto + "\t" + pedido.cnpjTLS);
        return resposta;
    };
    if (pedido.metodo != "POST")
        return falhar(405, "Método não aceito: " + pedido.metodo, "metodo");
    // Compares the beginning only, since the action and charset follow as parameters.
    if (pedido.tipo.rfind("application/soap+xml", 0) != 0)
        return falhar(415, "Tipo de conteúdo não aceito: " + pedido.tipo, "tipo");

    // Owns the parsed documents. m.raiz points into one of them, so it is valid as long as m
    // lives.
    Mensagem m;
    m.cnpjTLS = pedido.cnpjTLS;
    std::string erro;
    m.envelope = LerXml(pedido.corpo, erro);
    if (!m.envelope)
        return falhar(500, "Envelope SOAP mal formado: " + erro, "envelope");
    xmlNodePtr env = xmlDocGetRootElement(m.envelope.get());
    if (!NomeLocal(env, "Envelope") || NameSpace(env) != kSoap12)
        return falhar(500, "Envelope SOAP 1.2 esperado", "envelope");
    // The first element in the body, whatever its name; its namespace decides between the two
    // document families.
    xmlNodePtr operacao = PrimeiroElemento(Filho(env, "Body"));
    const bool cte = operacao && NameSpace(operacao).rfind(kWsdlCTe, 0) == 0;
    if (!operacao || (!cte && NameSpace(operacao).rfind(kWsdl, 0) != 0))
        return falhar(500, "Operação não reconhecida", "envelope");
    m.namespaceServico = NameSpace(operacao);
    m.cte = cte;
    // A missing header does not refuse the request; it is just recorded in the log.
    const bool cabecalho = Filho(env, "Header") != nullptr;
    std::string recusa;
    std::string retorno; // the answer's schema, '' for a layout shipped without schemas
    const Servico* s = nullptr;
    if (cte) {
        retorno = IdentificarCTe(m, operacao, pedido.corpo, recusa);
    } else {
        // The data element may be the body's own child or lie inside an element named after the
        // operation.
        xmlNodePtr dados = NomeLocal(operacao, "nfeDadosMsg") || NomeLocal(operacao, "nfeDadosMsgZip")
                               ? operacao
                               : Filho(operacao, "nfeDadosMsg");
        if (!dados)
            return falhar(500, "Elemento nfeDadosMsg ausente", "envelope");
        // The compressed form: Base64, then gzip, then XML of its own. It needs a second parsed
        // document, and m.texto becomes the unpacked message.
        if (NomeLocal(dados, "nfeDadosMsgZip")) {
            std::string zip;
            if (!DeBase64(Conteudo(dados), zip) || !Gunzip(zip, m.texto))
                return falhar(500, "Conteúdo de nfeDadosMsgZip não é gzip em Base64", "envelope");
            m.zip = LerXml(m.texto, erro);
            if (!m.zip)
                return falhar(500, "Mensagem compactada mal formada: " + erro, "envelope");
            m.raiz = xmlDocGetRootElement(m.zip.get());
        } else {
            m.raiz = PrimeiroElemento(dados);
            // Uncompressed, the text is the whole envelope; Recortar finds the documents in it all
            // the same.
            m.texto = pedido.corpo;
        }
        // A body element of the operation's own around nfeDadosMsg (MT's registry) is logged by its name.
        if (dados != operacao)
            m.elementoCorpo = reinterpret_cast<const char*>(operacao->name);
        // The registry of MT takes the request wrapped once more in nfeDadosMsg.
        if (m.raiz && NomeLocal(m.raiz, "nfeDadosMsg")) {
            m.raiz = PrimeiroElemento(m.raiz);
            m.embrulhoDuplo = true;
        }
        s = m.raiz ? ServicoDaMensagem(reinterpret_cast<const char*>(m.raiz->name)) : nullptr;
        if (!s)
            recusa = "Mensagem não reconhecida";
        else {
            m.servico = s->nome;
            retorno = s->retorno;
        }
    }
    // From here on the service is known, and refusals are given as its own answer with a cStat
    // instead of a SOAP fault.
    if (!recusa.empty())
        return falhar(500, recusa, "envelope");
    registro += "\t" + m.servico + "\t" + (cabecalho ? "cabecalho" : "sem-cabecalho");

    std::string falha;
    // The service's own queue goes before the one for "*". One entry is used up per request, so a
    // failure set twice hits two requests.
    for (const std::string& chave : {m.servico, std::string("*")}) {
        auto it = m_falhas.find(chave);
        if (it != m_falhas.end() && !it->second.empty()) {
            falha = it->second.front();
            it->second.pop_front();
            break;
        }
    }
    if (falha == "http500") {
        resposta.status = 500;
        resposta.corpo = SoapFault("Erro interno do servidor (falha programada)");
        Registrar(registro + "\thttp500\t\t" + pedido.cnpjTLS);
        return resposta;
    }
    // Nothing is processed in this mode: the note is not recorded, and a later query will not find
    // it. Compare "descartar" below, which drops the answer after the work is done.
    if (falha == "atraso") {
        resposta.modo = Resposta::Calar;
        Registrar(registro + "\tatraso\t\t" + pedido.cnpjTLS);
        return resposta;
    }

    const Retorno r = cte ? ProcessarCTe(m) : Processar(m);
    std::string resultado = r.cStat;
    std::string erroSchema;
    // The simulator's own answer must satisfy the official layout; if it does not, the test sees a
    // 500 with the reason. What the service has already recorded stays recorded.
    if (!retorno.empty() && !(cte ? m_schemasCTe : m_schemas).ValidarTexto(r.xml, retorno, erroSchema)) {
        std::fprintf(stderr, "autoridade: resposta fora do schema %s: %s\n%s\n", retorno.c_str(), erroSchema.c_str(),
                     r.xml.c_str());
        resposta.status = 500;
        resposta.corpo = SoapFault("Resposta do simulador fora do schema " + retorno + ": " + erroSchema);
        Registrar(registro + "\tresposta-invalida\t" + erroSchema + "\t" + pedido.cnpjTLS);
        return resposta;
    }
    resposta.corpo = cte ? EnvelopeCTe(m, r.xml) : Envelope(*s, m.namespaceServico, r.xml);
    // The message has taken full effect, and just the answer is lost: a client that sends the note
    // again gets the duplicate rejection 204. The log shows, for instance, "descartada:104".
    if (falha == "descartar") {
        resposta.modo = Resposta::Descartar;
        resultado = "descartada:" + resultado;
    }
    Registrar(registro + "\t" + resultado + "\t" + r.detalhe + m.elementoCorpo +
              (m.embrulhoDuplo ? "nfeDadosMsg duplo" : "") + "\t" + pedido.cnpjTLS);
    return resposta;
}

// Checks from the general to the particular, and the first failure decides the answer. The service
// methods rely on having passed here: several cut keys at fixed positions without testing their
// length.
Autoridade::Retorno Autoridade::Processar(Mensagem& m)
{
    // Not null, since m.servico was set from the same table.
    const Servico& s = *ServicoPorNome(m.servico);
    // A stop of the service itself decides the code before one set for "*".
    for (const std::string& chave : {m.servico, std::string("*")}) {
        auto it = m_paralisados.find(chave);
        if (it != m_paralisados.end())
            return Cabecalho(m, it->second, it->second == 109 ? "Serviço Paralisado sem Previsão"
                                                               : "Serviço Paralisado Momentaneamente (curto prazo)");
    }
    // The documents are later found in the text by their bare names, so a prefixed root is turned
    // away here.
    if (m.raiz->ns && m.raiz->ns->prefix)
        return Cabecalho(m, 404, "Rejeição: Uso de prefixo de namespace não permitido");
    const std::string versao = Atributo(m.raiz, "versao");
    if (!VersaoServida(s, versao))
        return Cabecalho(m, 239, "Rejeição: Cabeçalho - Versão do arquivo XML não suportada");
    // The limit is 512000 bytes, measured on the unpacked text when the message came compressed.
    if (m.servico == "NfeAutorizacao" && m.texto.size() > 500 * 1024)
        return Cabecalho(m, 214, "Rejeição: Tamanho da mensagem excedeu o limite estabelecido");
    // The version comes from the message: "enviNFe" with "4.00" gives "enviNFe_v4.00.xsd".
    const std::string schema = std::string(s.schema) + "_v" + versao + ".xsd";
    std::string erro;
    if (!m_schemas.Validar(m.raiz, schema, erro))
        return Cabecalho(m, m.servico == "NfeAutorizacao" ? 225 : 215,
                         Motivo((m.servico == "NfeAutorizacao" ? "Rejeição: Falha no Schema XML do lote de NFe ["
                                                               : "Rejeição: Falha no schema XML [") +
                                erro + "]"));
    if (m.servico == "RecepcaoEvento") {
        // Each event's detail against the schema of its type.
        for (xmlNodePtr evento : Filhos(m.raiz, "evento")) {
            xmlNodePtr inf = Filho(evento, "infEvento");
            std::string tipo = Campo(inf, "tpEvento");
            // This type has one schema per model. The model stands at positions 20 and 21 of the
            // key, after state, year and month, and issuer: "65" leads to the file with "NFCe" in
            // its name.
            if (tipo == "110140")
                tipo += Campo(inf, "chNFe").substr(20, 2) == "65" ? "NFCe" : "NFe";
            const std::string arquivo = "e" + tipo + "_v" + Campo(inf, "verEvento") + ".xsd";
            // A type without a schema in the folder passes with its detail unchecked.
            if (m_schemas.Existe(arquivo) && !m_schemas.Validar(Filho(inf, "detEvento"), arquivo, erro))
                return Cabecalho(m, 215, Motivo("Rejeição: Falha no schema XML [" + erro + "]"));
        }
    }
    // Batches of notes and events carry the environment in each document, where ProcessarNFe and
    // ProcessarEvento check it, so one wrong document does not refuse the whole batch.
    const bool temAmbiente = m.servico != "NfeAutorizacao" && m.servico != "RecepcaoEvento" &&
                             m.servico != "NfeConsultaCadastro";
    if (temAmbiente) {
        const std::string tpAmb = m.servico == "NfeInutilizacao" ? Campo(Filho(m.raiz, "infInut"), "tpAmb")
                                                                 : Campo(m.raiz, "tpAmb");
        if (tpAmb != m_ambiente)
            return Cabecalho(m, 252, "Rejeição: Ambiente informado diverge do Ambiente de recebimento");
    }
    // The services compare the certificate's first eight digits with those of the issuer, batch or
    // enquirer, so it must have a CNPJ.
    if (m.cnpjTLS.empty())
        return Cabecalho(m, 282, "Rejeição: Certificado Transmissor sem CNPJ");

    if (m.servico == "NfeStatusServico")
        return Status(m);
    if (m.servico == "NfeAutorizacao")
        return Autorizacao(m);
    if (m.servico == "NfeRetAutorizacao")
        return RetAutorizacao(m);
    if (m.servico == "NfeConsultaProtocolo")
        return Consulta(m);
    if (m.servico == "RecepcaoEvento")
        return Eventos(m);
    if (m.servico == "NfeInutilizacao")
        return Inutilizar(m);
    if (m.servico == "NfeConsultaCadastro")
        return ConsultaCadastro(m);
    return Distribuicao(m);
}

// The answer of a service that carries only its header: a refusal of the whole message.
Autoridade::Retorno Autoridade::Cabecalho(const Mensagem& m, int cStat, const std::string& motivo)
{
    // Also the starting point of fuller answers: Eventos, ConsultaCadastro and Distribuicao build
    // on this text and insert their content before a closing tag. Changing the tags or their order
    // here changes those answers as well.
    const std::string c = std::to_string(cStat);
    // Repeats the environment of the request when it is a valid one; otherwise the configured one
    // keeps the answer within its layout.
    const std::string ambiente = [&] {
        const std::string t = m.servico == "NfeInutilizacao" ? Campo(Filho(m.raiz, "infInut"), "tpAmb")
                                                             : Campo(m.raiz, "tpAmb");
        return t == "1" || t == "2" ? t : m_ambiente;
    }();
    const std::string cabecalho = E("tpAmb", ambiente) + E("verAplic", kVerAplic);
    const std::string situacao = E("cStat", c) + E("xMotivo", motivo);
    const std::string xmlns = " xmlns=\"" + kNFe + "\"";
    const std::string agora = AgoraUTC3();
    Retorno r;
    r.cStat = c;
    if (m.servico == "NfeStatusServico") {
        r.xml = "<retConsStatServ" + xmlns + " versao=\"4.00\">" + cabecalho + situacao +
                E("cUF", CodigoUF(Campo(m.raiz, "cUF"))) + E("dhRecbto", agora) +
                (cStat == 107 ? E("tMed", "1") : std::string()) + "</retConsStatServ>";
    } else if (m.servico == "NfeAutorizacao") {
        const std::string cUF = CodigoUF(Campo(Descendente(m.raiz, "ide"), "cUF"));
        r.xml = "<retEnviNFe" + xmlns + " versao=\"4.00\">" + cabecalho + situacao + E("cUF", cUF) +
                E("dhRecbto", agora) + "</retEnviNFe>";
    } else if (m.servico == "NfeRetAutorizacao") {
        // A refused message may hold an unusable number, while the answer still has to satisfy the
        // schema; hence fifteen zeros, whose state part "00" CodigoUF then turns into "35".
        std::string nRec = SomenteDigitos(Campo(m.raiz, "nRec"));
        if (nRec.size() != 15)
            nRec = std::string(15, '0');
        r.xml = "<retConsReciNFe" + xmlns + " versao=\"4.00\">" + cabecalho + E("nRec", nRec) + situacao +
                E("cUF", CodigoUF(nRec.substr(0, 2))) + E("dhRecbto", agora) + "</retConsReciNFe>";
    } else if (m.servico == "NfeConsultaProtocolo") {
        // The same for a key that is not 44 digits long.
        std::string chave = SomenteDigitos(Campo(m.raiz, "chNFe"));
        if (chave.size() != 44)
            chave = std::string(44, '0');
        r.xml = "<retConsSitNFe" + xmlns + " versao=\"4.00\">" + cabecalho + situacao +
                E("cUF", CodigoUF(chave.substr(0, 2))) + E("dhRecbto", agora) + E("chNFe", chave) + "</retConsSitNFe>";
    } else if (m.servico == "RecepcaoEvento") {
        std::string lote = SomenteDigitos(Campo(m.raiz, "idLote"));
        if (lote.empty() || lote.size() > 15)
            lote = "0";
        // 90, 91 and 92 are no states but are valid here, so they pass unchanged; CodigoUF would
        // turn them into "35".
        const std::string orgao = Campo(Descendente(m.raiz, "infEvento"), "cOrgao");
        r.xml = "<retEnvEvento" + xmlns + " versao=\"1.00\">" + E("idLote", lote) + cabecalho +
                E("cOrgao", orgao == "91" || orgao == "90" || orgao == "92" ? orgao : CodigoUF(orgao)) + situacao +
                "</retEnvEvento>";
    } else if (m.servico == "NfeInutilizacao") {
        r.xml = "<retInutNFe" + xmlns + " versao=\"4.00\"><infInut>" + cabecalho + situacao +
                E("cUF", CodigoUF(Campo(Filho(m.raiz, "infInut"), "cUF"))) + E("dhRecbto", agora) +
                "</infInut></retInutNFe>";
    } else if (m.servico == "NfeConsultaCadastro") {
        xmlNodePtr inf = Filho(m.raiz, "infCons");
        // An unknown state becomes "SP", which also gives the cUF further down a value.
        std::string uf = Campo(inf, "UF");
        if (CodigoDaSigla(uf).empty())
            uf = "SP";
        std::string consultado = E("CNPJ", "00000000000000");
        // Repeats what was searched for: the first of the three with 3 to 14 digits, or else a
        // CNPJ of zeros.
        for (const char* campo : {"IE", "CNPJ", "CPF"}) {
            const std::string v = SomenteDigitos(Campo(inf, campo));
            if (!v.empty() && v.size() >= 3 && v.size() <= 14) {
                consultado = E(campo, v);
                break;
            }
        }
        r.xml = "<retConsCad" + xmlns + " versao=\"2.00\"><infCons>" + E("verAplic", kVerAplic) + situacao +
                E("UF", uf) + consultado + E("dhCons", agora) + E("cUF", CodigoDaSigla(uf)) + "</infCons></retConsCad>";
    } else {
        // Distribuicao looks for exactly these zero-filled elements and replaces them, so their
        // text must stay as E writes it.
        const std::string zero(15, '0');
        r.xml = "<retDistDFeInt" + xmlns + " versao=\"1.01\">" + cabecalho + situacao + E("dhResp", agora) +
                E("ultNSU", zero) + E("maxNSU", zero) + "</retDistDFeInt>";
    }
    return r;
}

Autoridade::Retorno Autoridade::Status(const Mensagem& m)
{
    return Cabecalho(m, 107, "Serviço em Operação");
}

// Fifteen digits: "1", the state, the year and a ten-digit sequence. For São Paulo in 2026, with
// the sequence at 6, it gives 135260000000007. Batch receipts draw on the same counter, so
// protocols may have gaps.
std::string Autoridade::NovoProtocolo(const std::string& cUF)
{
    return "1" + CodigoUF(cUF) + DataUTC3("%y") + Zeros(std::to_string(++m_sequencia), 10);
}

// ---- authorisation ---------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::Autorizacao(Mensagem& m)
{
    // Notes are cut from the text to keep them as signed. The count is compared with the parsed
    // tree below: if the two views differ, the batch is refused as a whole.
    const std::vector<std::string> documentos = Recortar(m.texto, "NFe", kNFe);
    const bool sincrono = Campo(m.raiz, "indSinc") == "1";
    if (documentos.size() != Filhos(m.raiz, "NFe").size())
        return Cabecalho(m, 225, "Rejeição: Falha no Schema XML do lote de NFe");
    if (sincrono && documentos.size() > 1)
        return Cabecalho(m, 452, "Rejeição: Solicitada resposta síncrona para Lote com mais de uma NF-e (indSinc=1)");
    const std::string cUF = CodigoUF(Campo(Descendente(m.raiz, "ide"), "cUF"));
    Retorno r;
    std::vector<std::string> protocolos;
    // Every note is decided now, also in the asynchronous mode. The batch merely holds the
    // finished protocols, so Consulta can already find a note while its batch is still reported as
    // in processing.
    for (const std::string& documento : documentos) {
        std::string cStat;
        protocolos.push_back(ProcessarNFe(documento, m.cnpjTLS, cStat));
        r.detalhe += (r.detalhe.empty() ? "" : ",") + cStat;
    }
    const std::string inicio = "<retEnviNFe xmlns=\"" + kNFe + "\" versao=\"4.00\">" + E("tpAmb", m_ambiente) +
                               E("verAplic", kVerAplic);
    // The schema has assured at least one note and the test above at most one, so the first
    // protocol is the answer.
    if (sincrono) {
        r.cStat = "104";
        r.xml = inicio + E("cStat", "104") + E("xMotivo", "Lote processado") + E("cUF", cUF) +
                E("dhRecbto", AgoraUTC3()) + protocolos.front() + "</retEnviNFe>";
        return r;
    }
    // State, "1" and twelve digits make the fifteen that the receipt's layout asks for.
    const std::string nRec = cUF + "1" + Zeros(std::to_string(++m_sequencia), 12);
    m_lotes[nRec] = Lote{m.cnpjTLS, cUF, protocolos, m_processamento};
    r.cStat = "103";
    r.xml = inicio + E("cStat", "103") + E("xMotivo", "Lote recebido com sucesso") + E("cUF", cUF) +
            E("dhRecbto", AgoraUTC3()) + "<infRec>" + E("nRec", nRec) + E("tMed", "1") + "</infRec></retEnviNFe>";
    return r;
}

// Decides one note and returns its protocol, with the code in cStat for the log. The checks run in
// a fixed order and the first failure wins. A rejected note leaves no trace, so its number can be
// sent again; an authorised or denied one takes the number.
std::string Autoridade::ProcessarNFe(const std::string& texto, const std::string& cnpjTLS, std::string& cStat)
{
    std::string erro;
    Doc doc = LerXml(texto, erro);
    xmlNodePtr nfe = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr inf = Filho(nfe, "infNFe");
    xmlNodePtr ide = Filho(inf, "ide");
    xmlNodePtr emit = Filho(inf, "emit");
    const std::string chave = SomenteDigitos(Atributo(inf, "Id"));
    const std::string agora = AgoraUTC3();
    // Builds the protocol for both outcomes. Without nProt, as in a rejection, the Id, the number
    // and the digest are left out.
    const auto protocolo = [&](int c, const std::string& motivo, const std::string& nProt = {},
                               const std::string& digVal = {}) {
        cStat = std::to_string(c);
        return "<protNFe versao=\"4.00\"><infProt" + (nProt.empty() ? std::string() : " Id=\"ID" + nProt + "\"") + ">" +
               E("tpAmb", m_ambiente) + E("verAplic", kVerAplic) + E("chNFe", chave) + E("dhRecbto", agora) +
               (nProt.empty() ? std::string() : E("nProt", nProt)) + (digVal.empty() ? std::string() : E("digVal", digVal)) +
               E("cStat", cStat) + E("xMotivo", Motivo(motivo)) + "</infProt></protNFe>";
    };
    // The length is tested before the key is cut at fixed positions further down.
    if (!inf || chave.size() != 44)
        return protocolo(225, "Rejeição: Falha no Schema XML da NFe");
    if (Campo(ide, "tpAmb") != m_ambiente)
        return protocolo(252, "Rejeição: Ambiente informado diverge do Ambiente de recebimento");

    // Verified on the note alone, parsed from its own text. A cStat of zero means that the
    // signature holds; otherwise it is the rejection to give.
    const ResultadoAssinatura assinatura = m_verificador.Verificar(doc.get(), nfe, inf);
    if (assinatura.cStat)
        return protocolo(assinatura.cStat, assinatura.motivo);
    const std::string cnpj = Campo(emit, "CNPJ");
    const std::string emitente = cnpj.empty() ? Campo(emit, "CPF") : cnpj;
    // Only the first eight digits, the company's root, must agree, so a branch may sign with the
    // certificate of another establishment. An issuer identified by CPF is not compared.
    if (!cnpj.empty() && cnpj.substr(0, 8) != assinatura.cnpj.substr(0, 8))
        return protocolo(213, "Rejeição: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital");
    (void)cnpjTLS; // the transmitter may be another company: its certificate is checked at the handshake

    // The last of the 44 digits is computed from the 43 before it.
    if (DigitoChave(chave.substr(0, 43)) != chave[43] - '0')
        return protocolo(236, "Rejeição: Chave de Acesso com dígito verificador inválido");
    const std::string dhEmi = Campo(ide, "dhEmi");
    const std::string mod = Campo(ide, "mod");
    const std::string serie = Campo(ide, "serie");
    const std::string nNF = Campo(ide, "nNF");
    // Rebuilds the key from the fields: 2 digits of state, 4 of year and month, 14 of issuer, 2 of
    // model, 3 of series, 9 of number, 1 of emission type, 8 of code and the check digit, 44 in
    // all. An issue date of 2026-03-15 contributes "2603".
    const std::string montada = Zeros(Campo(ide, "cUF"), 2) + dhEmi.substr(2, 2) + dhEmi.substr(5, 2) +
                                Zeros(emitente, 14) + Zeros(mod, 2) + Zeros(serie, 3) + Zeros(nNF, 9) +
                                Campo(ide, "tpEmis") + Zeros(Campo(ide, "cNF"), 8) + Campo(ide, "cDV");
    if (montada != chave)
        return protocolo(502, "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
                              "correspondentes");

    if (mod == "65") {
        xmlNodePtr supl = Filho(nfe, "infNFeSupl");
        if (!supl)
            return protocolo(394, "Rejeição: Nota Fiscal sem a informação do QR-Code");
        if (!m_csc.empty()) {
            // The QR code's hash: SHA-1 of its parameters up to the last '|', followed by the CSC.
            const std::string qr = Campo(supl, "qrCode");
            const size_t p = qr.find("p=");
            const size_t ultimo = qr.rfind('|');
            // For p=K|2|1|1|H the hash H must be that of "K|2|1|1" followed by the CSC. The
            // position tests come first, as a '|' before "p=" would make the length of the cut
            // wrong.
            if (p == std::string::npos || ultimo == std::string::npos || ultimo < p ||
                Sha1Hex(qr.substr(p + 2, ultimo - p - 2) + m_csc) != qr.substr(ultimo + 1))
                return protocolo(464, "Rejeição: Código de Hash no QR-Code difere do calculado");
        }
    }

    // Each item's CFOP against where the other party is: an operation inside the state (first digit 1 or 5) for a
    // party in the issuer's state, between states (2 or 6) for one in another, abroad (3 or 7) for "EX".
    if (xmlNodePtr dest = Filho(inf, "dest")) {
        const std::string ufEmit = Campo(Filho(emit, "enderEmit"), "UF");
        const std::string ufDest = Campo(Filho(dest, "enderDest"), "UF");
        // Without both states there is nothing to compare, so the items pass.
        if (!ufEmit.empty() && !ufDest.empty())
            for (xmlNodePtr det : Filhos(inf, "det")) {
                const std::string cfop = Campo(Filho(det, "prod"), "CFOP");
                const char d = cfop.empty() ? '0' : cfop[0];
                // With both parties in SP, 5102 passes and 6102 gives 523; from SP to RJ, 5102
                // gives 521. A code starting with another digit falls in no group and passes.
                const bool interna = d == '1' || d == '5', interestadual = d == '2' || d == '6',
                           exterior = d == '3' || d == '7';
                if (interna && ufDest != ufEmit)
                    return protocolo(521, "Rejeição: CFOP de Operação Estadual e UF do emitente difere da UF do "
                                          "destinatário");
                if (interestadual && ufDest == ufEmit)
                    return protocolo(523, "Rejeição: CFOP não é de Operação Estadual e UF emitente igual a UF "
                                          "destinatário");
                if (exterior && ufDest != "EX")
                    return protocolo(520, "Rejeição: CFOP de Operação com Exterior e UF destinatário difere de EX");
            }
    }

    const std::string ano = dhEmi.substr(2, 2);
    // Compared as a number against the disabled ranges, both ends included. The issuer is padded
    // to 14 digits and the series taken as a number, so "1" and "001" are the same series.
    const long numero = std::atol(nNF.c_str());
    for (const Inutilizacao& i : m_inutilizacoes)
        if (i.documento == Zeros(emitente, 14) && i.mod == mod && i.serie == std::atoi(serie.c_str()) && i.ano == ano &&
            numero >= i.inicio && numero <= i.fim)
            return protocolo(206, "Rejeição: NF-e já está inutilizada na Base de dados da SEFAZ");
    // The number's identity leaves out the random code and the date. A second note with the same
    // number is found even when its key differs: the same key gives 204, another one 539.
    const std::string chaveNumero = Zeros(emitente, 14) + "|" + mod + "|" + Numero(serie) + "|" + Numero(nNF);
    if (auto it = m_numeros.find(chaveNumero); it != m_numeros.end()) {
        // The entry exists, because m_numeros and m_notas are filled together below.
        const Nota& primeira = m_notas.at(it->second);
        const std::string dados = "[chNFe:" + primeira.chave + "][nProt:" + primeira.nProt + "][dhAut:" +
                                  primeira.dhRecbto + "]";
        if (it->second == chave)
            return protocolo(204, "Rejeição: Duplicidade de NF-e " + dados);
        return protocolo(539, "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso " + dados);
    }

    Nota nota;
    nota.chave = chave;
    nota.emitente = emitente;
    nota.xNome = Campo(emit, "xNome");
    nota.IE = Campo(emit, "IE");
    nota.mod = mod;
    nota.serie = serie;
    nota.nNF = nNF;
    nota.dhEmi = dhEmi;
    nota.tpNF = Campo(ide, "tpNF");
    nota.vNF = Campo(Descendente(inf, "ICMSTot"), "vNF");
    xmlNodePtr dest = Filho(inf, "dest");
    // CNPJ if there is one, else CPF; empty for a note without an identified recipient.
    nota.destinatario = Campo(dest, "CNPJ").empty() ? Campo(dest, "CPF") : Campo(dest, "CNPJ");
    for (xmlNodePtr a : Filhos(inf, "autXML"))
        nota.autXML.push_back(Campo(a, "CNPJ").empty() ? Campo(a, "CPF") : Campo(a, "CNPJ"));
    // The signed text is stored as received, since ProcNFe hands it out again and the signature
    // must still hold.
    nota.nfe = texto;
    // Drawn after the last check, so rejections use up no protocol.
    nota.nProt = NovoProtocolo(Campo(ide, "cUF"));
    nota.dhRecbto = agora;
    nota.digVal = assinatura.digestValue;
    if (auto d = m_denegacoes.find(nota.destinatario); d != m_denegacoes.end()) {
        // A denied note keeps its number: the authority records it with the denial's protocol.
        nota.denegada = d->second;
        nota.protNFe = protocolo(d->second, d->second == 110 ? "Uso Denegado"
                                            : d->second == 301 ? "Uso Denegado: Irregularidade fiscal do emitente"
                                                               : "Uso Denegado: Irregularidade fiscal do destinatário",
                                 nota.nProt, nota.digVal);
        // A denied note is recorded but not distributed, neither to the recipient nor to third
        // parties.
        m_notas[chave] = nota;
        m_numeros[chaveNumero] = chave;
        return nota.protNFe;
    }
    // The protocol must be in the note before the copy goes into the map: the documents
    // distributed below and later queries contain it.
    nota.protNFe = protocolo(100, "Autorizado o uso da NF-e", nota.nProt, nota.digVal);
    m_notas[chave] = nota;
    m_numeros[chaveNumero] = chave;
    // The recipient gets a summary at first and the whole document after manifesting; third
    // parties named in autXML get the whole document at once.
    if (!nota.destinatario.empty())
        Distribuir(nota.destinatario, "resNFe_v1.01.xsd", ResNFe(nota));
    for (const std::string& terceiro : nota.autXML)
        Distribuir(terceiro, "procNFe_v4.00.xsd", ProcNFe(nota));
    return nota.protNFe;
}

Autoridade::Retorno Autoridade::RetAutorizacao(const Mensagem& m)
{
    const std::string nRec = Campo(m.raiz, "nRec");
    auto it = m_lotes.find(nRec);
    if (it == m_lotes.end())
        return Cabecalho(m, 106, "Lote não localizado");
    // A reference, because the count of pending answers is lowered in the stored batch.
    Lote& lote = it->second;
    if (lote.cnpjTransmissor.substr(0, 8) != m.cnpjTLS.substr(0, 8))
        return Cabecalho(m, 223, "Rejeição: CNPJ do transmissor do lote difere do CNPJ do transmissor da consulta");
    // With "processamento 2" the first two queries get 105 and the third the result. The batch is
    // kept, so asking again repeats the result.
    if (lote.pendentes > 0) {
        --lote.pendentes;
        return Cabecalho(m, 105, "Lote em processamento");
    }
    Retorno r;
    r.cStat = "104";
    r.xml = "<retConsReciNFe xmlns=\"" + kNFe + "\" versao=\"4.00\">" + E("tpAmb", m_ambiente) +
            E("verAplic", kVerAplic) + E("nRec", nRec) + E("cStat", "104") + E("xMotivo", "Lote processado") +
            E("cUF", lote.cUF) + E("dhRecbto", AgoraUTC3());
    // The reversed order shows whether a client matches protocols to notes by key and not by
    // position.
    if (m_ordemInversa)
        for (auto p = lote.protocolos.rbegin(); p != lote.protocolos.rend(); ++p)
            r.xml += *p;
    else
        for (const std::string& p : lote.protocolos)
            r.xml += p;
    r.xml += "</retConsReciNFe>";
    return r;
}

// ---- consultation ----------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::Consulta(const Mensagem& m)
{
    const std::string chave = Campo(m.raiz, "chNFe");
    // The schema has already fixed the key's length, so the cuts stay within it.
    if (DigitoChave(chave.substr(0, 43)) != chave[43] - '0')
        return Cabecalho(m, 236, "Rejeição: Chave de Acesso com dígito verificador inválido");
    auto it = m_notas.find(chave);
    if (it == m_notas.end())
        return Cabecalho(m, 217, "Rejeição: NF-e não consta na base de dados da SEFAZ");
    const Nota& nota = it->second;
    Retorno r;
    // A denial goes before a cancellation. The protocol sent along remains the original one, also
    // for a cancelled note; the cancellation itself follows among the events.
    r.cStat = nota.denegada ? std::to_string(nota.denegada) : nota.cancelada ? "101" : "100";
    r.xml = "<retConsSitNFe xmlns=\"" + kNFe + "\" versao=\"4.00\">" + E("tpAmb", m_ambiente) +
            E("verAplic", kVerAplic) + E("cStat", r.cStat) +
            E("xMotivo", Motivo(nota.denegada           ? "Uso Denegado"
                                : nota.cancelada         ? "Cancelamento de NF-e homologado"
                                                         : "Autorizado o uso da NF-e")) +
            E("cUF", chave.substr(0, 2)) + E("dhRecbto", AgoraUTC3()) + E("chNFe", chave) + nota.protNFe;
    for (const Evento& e : nota.eventos)
        r.xml += e.procEventoNFe;
    r.xml += "</retConsSitNFe>";
    return r;
}

// ---- events ----------------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::Eventos(Mensagem& m)
{
    const std::vector<std::string> eventos = Recortar(m.texto, "evento", kNFe);
    // The same comparison as for notes: text and parsed tree must show the same number of events.
    if (eventos.size() != Filhos(m.raiz, "evento").size())
        return Cabecalho(m, 215, "Rejeição: Falha no schema XML");
    Retorno r;
    std::string respostas;
    // Events take effect one after the other, so a later one in the batch sees what an earlier one
    // did, such as a cancellation.
    for (const std::string& e : eventos) {
        std::string cStat;
        respostas += ProcessarEvento(e, cStat);
        r.detalhe += (r.detalhe.empty() ? "" : ",") + cStat;
    }
    Retorno cabecalho = Cabecalho(m, 128, "Lote de Evento Processado");
    r.cStat = "128";
    // The header answer is complete but for the single replies, which go in before its closing
    // tag.
    r.xml = cabecalho.xml.insert(cabecalho.xml.rfind("</retEnvEvento>"), respostas);
    return r;
}

// Decides one event and returns its answer, with the code in cStat for the log. An accepted event
// is stored on the note, may cancel it and is distributed; a refused one changes nothing.
std::string Autoridade::ProcessarEvento(const std::string& texto, std::string& cStat)
{
    std::string erro;
    Doc doc = LerXml(texto, erro);
    xmlNodePtr evento = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr inf = Filho(evento, "infEvento");
    xmlNodePtr det = Filho(inf, "detEvento");
    const std::string tipo = Campo(inf, "tpEvento");
    const std::string chave = Campo(inf, "chNFe");
    const std::string sequencia = Campo(inf, "nSeqEvento");
    const std::string orgao = Campo(inf, "cOrgao");
    const std::string autor = Campo(inf, "CNPJ").empty() ? Campo(inf, "CPF") : Campo(inf, "CNPJ");
    const std::string agora = AgoraUTC3();
    // Points into m_notas and stays null for an unknown key. This is not an error yet, since one
    // event type may precede its note.
    Nota* nota = nullptr;
    if (auto it = m_notas.find(chave); it != m_notas.end())
        nota = &it->second;
    // Serves refusals and registrations. Protocol, Id and the recipient's document appear only
    // when nProt is given; 14 digits make the recipient a CNPJ, another length a CPF.
    const auto resposta = [&](int c, const std::string& motivo, const std::string& nProt = {},
                              const std::string& xEvento = {}) {
        cStat = std::to_string(c);
        std::string destino;
        if (nota && !nota->destinatario.empty() && !nProt.empty())
            destino = E(nota->destinatario.size() == 14 ? "CNPJDest" : "CPFDest", nota->destinatario);
        return "<retEvento versao=\"1.00\"><infEvento" + (nProt.empty() ? std::string() : " Id=\"ID" + nProt + "\"") +
               ">" + E("tpAmb", m_ambiente) + E("verAplic", kVerAplic) + E("cOrgao", orgao) + E("cStat", cStat) +
               E("xMotivo", Motivo(motivo)) + E("chNFe", chave) + E("tpEvento", tipo) +
               (xEvento.empty() ? std::string() : E("xEvento", xEvento)) + E("nSeqEvento", sequencia) + destino +
               E("dhRegEvento", agora) + (nProt.empty() ? std::string() : E("nProt", nProt)) + "</infEvento></retEvento>";
    };
    if (!inf)
        return resposta(215, "Rejeição: Falha no schema XML");
    if (Campo(inf, "tpAmb") != m_ambiente)
        return resposta(252, "Rejeição: Ambiente informado diverge do Ambiente de recebimento");
    const ResultadoAssinatura assinatura = m_verificador.Verificar(doc.get(), evento, inf);
    if (assinatura.cStat)
        return resposta(assinatura.cStat, assinatura.motivo);
    // An author identified by CPF is not compared with the certificate.
    if (autor.size() == 14 && autor.substr(0, 8) != assinatura.cnpj.substr(0, 8))
        return resposta(213, "Rejeição: CNPJ-Base do Autor difere do CNPJ-Base do Certificado Digital");
    // "ID", six digits of type, the 44 of the key and two of sequence: event 110111 with sequence
    // 1 ends in "01".
    if (Atributo(inf, "Id") != "ID" + tipo + chave + Zeros(sequencia, 2))
        return resposta(490, "Rejeição: Id do evento não corresponde à concatenação dos campos correspondentes");
    if (DigitoChave(chave.substr(0, 43)) != chave[43] - '0')
        return resposta(236, "Rejeição: Chave de Acesso com dígito verificador inválido");
    if (!nota && tipo == "110140") {
        // The contingency registration of a note not yet authorised: kept by its key, not bound to a note.
        if (m_epec.count(chave))
            return resposta(573, "Rejeição: Duplicidade de Evento");
        const std::string nProt = NovoProtocolo(orgao);
        m_epec[chave] = nProt;
        return resposta(136, "Evento registrado, mas não vinculado a NF-e", nProt, "Evento registrado");
    }
    if (!nota)
        return resposta(494, "Rejeição: Chave de Acesso inexistente");
    // Both types cancel the note and share the rules below.
    const bool cancelamento = tipo == "110111" || tipo == "110112";
    // A repeat is the same type with the same sequence, or any further cancellation of a cancelled
    // note. Testing the latter inside the loop suffices, because a cancelled note has at least the
    // event that cancelled it.
    for (const Evento& e : nota->eventos)
        if ((e.tpEvento == tipo && e.nSeqEvento == sequencia) || (cancelamento && nota->cancelada))
            return resposta(573, "Rejeição: Duplicidade de Evento");
    if (cancelamento) {
        if (Zeros(autor, 14) != Zeros(nota->emitente, 14))
            return resposta(574, "Rejeição: O autor do evento diverge do emissor da NF-e");
        // The cancellation must quote the protocol of the authorisation, which proves that the
        // client holds the right one.
        if (Campo(det, "nProt") != nota->nProt)
            return resposta(222, "Rejeição: Protocolo de Autorização de Uso difere do cadastrado");
        if (m_cancelamento == "prazo")
            return resposta(501, "Rejeição: Prazo de Cancelamento superior ao previsto na Legislação");
    } else if (tipo == "110110" && nota->cancelada) {
        return resposta(218, "Rejeição: NF-e já está cancelada na base de dados da SEFAZ");
    }

    Evento e;
    e.tpEvento = tipo;
    e.nSeqEvento = sequencia;
    e.dhEvento = Campo(inf, "dhEvento");
    e.cOrgao = orgao;
    e.autor = autor;
    // Drawn once all refusals are behind, so they leave no gap in the sequence.
    e.nProt = NovoProtocolo(orgao);
    e.dhRegEvento = agora;
    e.xEvento = Campo(det, "descEvento");
    // A missing or very short description is replaced, so the answer has a usable text.
    if (e.xEvento.size() < 5)
        e.xEvento = "Evento registrado";
    const bool extemporaneo = cancelamento && m_cancelamento == "extemporaneo";
    const std::string ret = extemporaneo ? resposta(155, "Cancelamento homologado fora de prazo", e.nProt, e.xEvento)
                                         : resposta(135, "Evento registrado e vinculado a NF-e", e.nProt, e.xEvento);
    // Keeps the event as signed together with its answer; Consulta adds this text to its reply
    // unchanged.
    e.procEventoNFe = "<procEventoNFe xmlns=\"" + kNFe + "\" versao=\"1.00\">" + texto + ret + "</procEventoNFe>";
    // Stored before the flag is set: the duplicate test above expects a cancelled note to have an
    // event.
    nota->eventos.push_back(e);
    if (cancelamento)
        nota->cancelada = true;
    // The other party of the note learns of the event; a recipient who confirmed or took note of the operation
    // may now fetch the whole document.
    const std::string outro = Zeros(autor, 14) == Zeros(nota->emitente, 14) ? nota->destinatario : nota->emitente;
    if (!outro.empty())
        Distribuir(outro, "resEvento_v1.01.xsd", ResEvento(*nota, e));
    // The same two types that Manifestou looks for. Here the document is put in the recipient's
    // queue; there it is released for a query by key.
    if ((tipo == "210200" || tipo == "210210") && autor == nota->destinatario)
        Distribuir(autor, "procNFe_v4.00.xsd", ProcNFe(*nota));
    return ret;
}

// ---- disablement -----------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::Inutilizar(Mensagem& m)
{
    const std::vector<std::string> partes = Recortar(m.texto, "inutNFe", kNFe);
    std::string erro;
    // Anything but exactly one request in the text leaves no document, and the missing infInut
    // then gives the 215 below.
    Doc doc = partes.size() == 1 ? LerXml(partes.front(), erro) : nullptr;
    xmlNodePtr inut = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr inf = Filho(inut, "infInut");
    if (!inf)
        return Cabecalho(m, 215, "Rejeição: Falha no schema XML");
    const std::string cUF = Campo(inf, "cUF");
    const std::string ano = Campo(inf, "ano");
    const std::string cnpj = Campo(inf, "CNPJ");
    const std::string documento = cnpj.empty() ? Campo(inf, "CPF") : cnpj;
    const std::string mod = Campo(inf, "mod");
    const std::string serie = Campo(inf, "serie");
    const long inicio = std::atol(Campo(inf, "nNFIni").c_str());
    const long fim = std::atol(Campo(inf, "nNFFin").c_str());
    const ResultadoAssinatura assinatura = m_verificador.Verificar(doc.get(), inut, inf);
    if (assinatura.cStat)
        return Cabecalho(m, assinatura.cStat, assinatura.motivo);
    if (!cnpj.empty() && cnpj.substr(0, 8) != assinatura.cnpj.substr(0, 8))
        return Cabecalho(m, 213, "Rejeição: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital");
    // Rebuilt from the fields, with the numbers padded: "ID", then 2 digits of state, 2 of year,
    // 14 of issuer, 2 of model, 3 of series and 9 for each end of the range.
    const std::string id = "ID" + cUF + ano + Zeros(documento, 14) + Zeros(mod, 2) + Zeros(serie, 3) +
                           Zeros(std::to_string(inicio), 9) + Zeros(std::to_string(fim), 9);
    if (Atributo(inf, "Id") != id)
        return Cabecalho(m, 250, "Rejeição: Id da inutilização não corresponde à concatenação dos campos correspondentes");
    if (inicio > fim)
        return Cabecalho(m, 251, "Rejeição: Número inicial maior que o número final");
    Inutilizacao nova{Zeros(documento, 14), mod, ano, std::atoi(serie.c_str()), inicio, fim};
    for (const Inutilizacao& i : m_inutilizacoes) {
        // Ranges meet only within the same issuer, model, series and year.
        if (i.documento != nova.documento || i.mod != mod || i.serie != nova.serie || i.ano != ano)
            continue;
        // The identical range is told apart first, because it would also count as an overlap.
        if (i.inicio == inicio && i.fim == fim)
            return Cabecalho(m, 563, "Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização");
        // Two ranges overlap when each begins before the other ends: 15 to 30 against a stored 10
        // to 20 gives 256, while 21 to 30 passes.
        if (inicio <= i.fim && i.inicio <= fim)
            return Cabecalho(m, 256, "Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ");
    }
    // Denied and cancelled notes count as well, since they stay in m_notas and keep their numbers.
    for (const auto& [chave, nota] : m_notas) {
        const long n = std::atol(nota.nNF.c_str());
        if (Zeros(nota.emitente, 14) == nova.documento && nota.mod == mod && std::atoi(nota.serie.c_str()) == nova.serie &&
            n >= inicio && n <= fim)
            return Cabecalho(m, 241, "Rejeição: Um número da faixa já foi utilizado");
    }
    // From now on ProcessarNFe rejects a number of this range with 206. Recorded after the last
    // check, so a refused request disables nothing.
    m_inutilizacoes.push_back(nova);
    const std::string nProt = NovoProtocolo(cUF);
    Retorno r;
    r.cStat = "102";
    r.xml = "<retInutNFe xmlns=\"" + kNFe + "\" versao=\"4.00\"><infInut Id=\"ID" + nProt + "\">" +
            E("tpAmb", m_ambiente) + E("verAplic", kVerAplic) + E("cStat", "102") +
            E("xMotivo", "Inutilização de número homologado") + E("cUF", cUF) + E("ano", ano) +
            (cnpj.empty() ? std::string() : E("CNPJ", cnpj)) + E("mod", mod) + E("serie", Numero(serie)) +
            E("nNFIni", std::to_string(inicio)) + E("nNFFin", std::to_string(fim)) + E("dhRecbto", AgoraUTC3()) +
            E("nProt", nProt) + "</infInut></retInutNFe>";
    return r;
}

// ---- registry --------------------------------------------------------------------------------------------------

Autoridade::Retorno Autoridade::ConsultaCadastro(const Mensagem& m)
{
    xmlNodePtr inf = Filho(m.raiz, "infCons");
    const std::string uf = Campo(inf, "UF");
    const std::string ie = Campo(inf, "IE");
    // Joins the two fields, of which a request fills at most one; the digits are then compared
    // with the stored document.
    const std::string documento = SomenteDigitos(Campo(inf, "CNPJ") + Campo(inf, "CPF"));
    std::vector<const Cadastro*> achados;
    // A match on either the IE or the document is enough, within the state asked for. The
    // emptiness tests keep a blank field from matching a blank entry.
    for (const Cadastro& c : m_cadastro)
        if (c.uf == uf && ((!ie.empty() && c.ie == ie) || (!documento.empty() && c.documento == documento)))
            achados.push_back(&c);
    // The code tells what was searched for: 258 for an IE, 259 for a document.
    if (achados.empty())
        return Cabecalho(m, ie.empty() ? 259 : 258,
                         ie.empty() ? "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"
                                    : "Rejeição: IE não cadastrada");
    Retorno r = Cabecalho(m, achados.size() == 1 ? 111 : 112,
                          achados.size() == 1 ? "Consulta cadastro com uma ocorrência"
                                              : "Consulta cadastro com mais de uma ocorrência");
    std::string cadastros;
    for (const Cadastro* c : achados)
        cadastros += "<infCad>" + E("IE", c->ie) + E(c->documento.size() == 11 ? "CPF" : "CNPJ", c->documento) +
                     E("UF", c->uf) + E("cSit", c->cSit) + E("indCredNFe", "1") + E("indCredCTe", "4") +
                     E("xNome", c->xNome) + "</infCad>";
    // The registrations belong inside infCons, after the header fields that Cabecalho wrote.
    r.xml.insert(r.xml.rfind("</infCons>"), cadastros);
    return r;
}

// ---- distribution ----------------------------------------------------------------------------------------------

void Autoridade::Distribuir(const std::string& interessado, const std::string& schema, const std::string& xml,
                            bool cte)
{
    (cte ? m_distribuicaoCTe : m_distribuicao)[interessado].push_back({schema, xml});
}

// Puts the note as received and its protocol side by side, without parsing or rewriting either.
std::string Autoridade::ProcNFe(const Nota& nota)
{
    return "<nfeProc xmlns=\"" + kNFe + "\" versao=\"4.00\">" + nota.nfe + nota.protNFe + "</nfeProc>";
}

// The situation is that of the moment of the call: a summary queued at authorisation says 1, while
// one made for a query after a cancellation says 3.
std::string Autoridade::ResNFe(const Nota& nota) const
{
    return "<resNFe xmlns=\"" + kNFe + "\" versao=\"1.01\">" + E("chNFe", nota.chave) +
           E(nota.emitente.size() == 11 ? "CPF" : "CNPJ", nota.emitente) + E("xNome", nota.xNome) +
           E("IE", nota.IE) + E("dhEmi", nota.dhEmi) + E("tpNF", nota.tpNF) + E("vNF", nota.vNF) +
           E("digVal", nota.digVal) + E("dhRecbto", nota.dhRecbto) + E("nProt", nota.nProt) +
           E("cSitNFe", nota.cancelada ? "3" : "1") + "</resNFe>";
}

std::string Autoridade::ResEvento(const Nota& nota, const Evento& e) const
{
    return "<resEvento xmlns=\"" + kNFe + "\" versao=\"1.01\">" + E("cOrgao", e.cOrgao) +
           E(e.autor.size() == 11 ? "CPF" : "CNPJ", e.autor) + E("chNFe", nota.chave) + E("dhEvento", e.dhEvento) +
           E("tpEvento", e.tpEvento) + E("nSeqEvento", e.nSeqEvento) + E("xEvento", e.xEvento) +
           E("dhRecbto", e.dhRegEvento) + E("nProt", e.nProt) + "</resEvento>";
}

// True once the recipient itself has registered one of the two events that release the whole
// document.
bool Autoridade::Manifestou(const Nota& nota) const
{
    for (const Evento& e : nota.eventos)
        if ((e.tpEvento == "210200" || e.tpEvento == "210210") && e.autor == nota.destinatario)
            return true;
    return false;
}

// Answers three kinds of query: everything after a given NSU, one NSU, or one document by its key.
// The first element found decides which, and the reply is the header with numbers and documents
// put in afterwards.
Autoridade::Retorno Autoridade::Distribuicao(const Mensagem& m)
{
    // The CT-e family answers in its own namespace, with its own documents.
    const auto cabecalho = [&](int cStat, const std::string& motivo) {
        return m.cte ? CabecalhoCTe(m, cStat, motivo) : Cabecalho(m, cStat, motivo);
    };
    const std::string cnpj = Campo(m.raiz, "CNPJ");
    const std::string interessado = cnpj.empty() ? Campo(m.raiz, "CPF") : cnpj;
    if (!cnpj.empty() && cnpj.substr(0, 8) != m.cnpjTLS.substr(0, 8))
        return cabecalho(593, "Rejeição: CNPJ-Base consultado difere do CNPJ-Base do Certificado Digital");
    // An NSU is the position in this list plus one, so documents may only be added at the end;
    // removing one would renumber the rest. An interested party not seen before gets an empty
    // list.
    const std::vector<Documento>& todos = (m.cte ? m_distribuicaoCTe : m_distribuicao)[interessado];
    std::vector<std::pair<size_t, Documento>> achados; // NSU, document
    size_t ultimo = 0;
    if (xmlNodePtr dist = Filho(m.raiz, "distNSU")) {
        ultimo = size_t(std::atoll(Campo(dist, "ultNSU").c_str()));
        // At most 50 per answer: with 120 documents and ultNSU 50 the reply holds 51 to 100, with
        // ultNSU 100 and maxNSU 120, and the client goes on from there.
        for (size_t nsu = ultimo + 1; nsu <= todos.size() && achados.size() < 50; ++nsu)
            achados.emplace_back(nsu, todos[nsu - 1]);
        if (!achados.empty())
            ultimo = achados.back().first;
    } else if (xmlNodePtr cons = Filho(m.raiz, "consNSU")) {
        const size_t nsu = size_t(std::atoll(Campo(cons, "NSU").c_str()));
        if (nsu >= 1 && nsu <= todos.size())
            achados.emplace_back(nsu, todos[nsu - 1]);
        // Repeats the number asked for, also when there is no such document.
        ultimo = nsu;
    } else if (m.cte) {
        // By key: the issuer gets its processed document.
        auto it = m_ctes.find(Campo(Filho(m.raiz, "consChCTe"), "chCTe"));
        // Anyone but the issuer gets the same "nothing found" as for an unknown key, and so does a
        // document without a protocol.
        if (it != m_ctes.end() && it->second.emitente == interessado && !it->second.nProt.empty())
            achados.emplace_back(0, Documento{"procCTe_v4.00.xsd", ProcCTe(it->second)});
    } else {
        // By key: the issuer, a third party the note authorises, or a recipient that manifested gets the whole
        // document; a recipient that did not, its summary.
        const std::string chave = Campo(Filho(m.raiz, "consChNFe"), "chNFe");
        auto it = m_notas.find(chave);
        if (it != m_notas.end()) {
            const Nota& nota = it->second;
            const bool terceiro = std::find(nota.autXML.begin(), nota.autXML.end(), interessado) != nota.autXML.end();
            // The whole document comes first among the tests, so a recipient that is also a third
            // party is not left with the summary. Somebody unrelated to the note finds nothing.
            if (interessado == nota.emitente || terceiro || (interessado == nota.destinatario && Manifestou(nota)))
                achados.emplace_back(0, Documento{"procNFe_v4.00.xsd", ProcNFe(nota)});
            else if (interessado == nota.destinatario)
                achados.emplace_back(0, Documento{"resNFe_v1.01.xsd", ResNFe(nota)});
        }
    }
    Retorno r = cabecalho(achados.empty() ? 137 : 138,
                          achados.empty() ? "Nenhum documento localizado" : "Documento(s) localizado(s)");
    const std::string ult = Zeros(std::to_string(ultimo), 15);
    // Not below ultNSU, even when the client asks from a point beyond the end of the list.
    const std::string max = Zeros(std::to_string(std::max(todos.size(), ultimo)), 15);
    const std::string zero(15, '0');
    // The header holds both numbers as zeros, and these exact elements are swapped for the real
    // ones. They must be present in the text for this to work, in the CT-e header too.
    r.xml.replace(r.xml.find(E("ultNSU", zero)), E("ultNSU", zero).size(), E("ultNSU", ult));
    r.xml.replace(r.xml.find(E("maxNSU", zero)), E("maxNSU", zero).size(), E("maxNSU", max));
    if (!achados.empty()) {
        std::string lote = "<loteDistDFeInt>";
        for (const auto& [nsu, d] : achados) {
            std::string erro;
            Schemas& schemas = m.cte ? m_schemasCTe : m_schemas;
            // A stored document that breaks its own schema turns the reply into 999 and a line on
            // stderr, so the test fails here and not later in the client. Documents without a
            // schema in the folder go out unchecked.
            if (schemas.Existe(d.schema) && !schemas.ValidarTexto(d.xml, d.schema, erro)) {
                std::fprintf(stderr, "autoridade: documento distribuído fora do schema %s: %s\n", d.schema.c_str(),
                             erro.c_str());
                return cabecalho(999, Motivo("Documento distribuído fora do schema " + d.schema + ": " + erro));
            }
            // NSU 0 marks a document found by key, which has no place in the queue and so no
            // attribute. The content is gzip, then Base64.
            lote += "<docZip" + (nsu ? " NSU=\"" + Zeros(std::to_string(nsu), 15) + "\"" : std::string()) +
                    " schema=\"" + d.schema + "\">" + Base64(Gzip(d.xml)) + "</docZip>";
        }
        lote += "</loteDistDFeInt>";
        r.xml.insert(r.xml.rfind("</retDistDFeInt>"), lote);
        r.detalhe = std::to_string(achados.size());
    }
    return r;
}

} // namespace autoridade
