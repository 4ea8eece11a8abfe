/*
 * Ties the component's notes, requests, configuration and print component together, and answers
 * the lookups the requests depend on. EnviarEvento completes the events from the loaded notes
 * before running the batch request. Service lookups start from the configured model, layout,
 * environment and state, with the contingency authority replacing the state when the emission form
 * asks for it. The schema and QR code methods turn the same configuration into file paths and
 * consultation addresses.
 */
#include "VUVuNFe.h"

#include "NFeWebServices.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeUtil.h"
#include "nfe/model/NotasFiscais.h"

#include <QCryptographicHash>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

TVUVuNFe::TVUVuNFe(QObject* parent)
    : dfe::TVUVuDFe(parent)
{
    // The notes must exist before the requests, whose constructor asks the component for its note
    // list.
    m_notasFiscais = std::make_unique<TNotasFiscais>(this);
    m_webServices = std::make_unique<TWebServices>(*this);
}

TVUVuNFe::~TVUVuNFe()
{
    // The print component must not keep pointing at a component that is gone.
    if (m_danfe && m_danfe->VUVuNFe() == this)
        m_danfe->setVUVuNFe(nullptr);
}

// Keeps the link mutual. m_danfe changes before either report is told, so a report that calls back
// with the same pointer stops at the first test instead of recursing.
void TVUVuNFe::setDANFE(TVUVuDFeDANFeReport* danfe)
{
    if (danfe == m_danfe)
        return;
    TVUVuDFeDANFeReport* anterior = m_danfe;
    m_danfe = danfe;
    if (anterior && anterior->VUVuNFe() == this)
        anterior->setVUVuNFe(nullptr);
    if (danfe && danfe->VUVuNFe() != this)
        danfe->setVUVuNFe(this);
}

int TVUVuNFe::NotasFiscaisCount() const
{
    return m_notasFiscais->Count();
}

TNFe& TVUVuNFe::NotaFiscalNFe(int indice)
{
    return m_notasFiscais->Items(indice).NFe;
}

bool TVUVuNFe::EmissaoPathNFe() const
{
    return const_cast<TVUVuNFe*>(this)->Configuracoes().Arquivos().EmissaoPathNFe;
}

QString TVUVuNFe::GerarChaveContingencia(const TNFe& documento)
{
    return tavoren::nfe::GerarChaveContingencia(documento);
}

std::unique_ptr<dfe::TConfiguracoes> TVUVuNFe::CriarConfiguracoes()
{
    return std::make_unique<TConfiguracoesNFe>(this);
}

TEventoNFe& TVUVuNFe::EventoNFe()
{
    return m_webServices->EventoNFe;
}

TCartaCorrecao& TVUVuNFe::CartaCorrecao()
{
    return m_webServices->CartaCorrecao;
}

TinutNFe& TVUVuNFe::InutNFe()
{
    return m_webServices->InutNFe;
}

// Fills only what the caller left blank, except the environment, which always comes from the
// configuration. Twenty events pass the size check; twenty-one raise the error.
bool TVUVuNFe::EnviarEvento(qint64 idLote)
{
    TEventoNFe& lista = EventoNFe();
    const int quantidade = lista.Evento.Count();
    if (quantidade == 0)
        GerarErro(u"ERRO: Nenhum Evento adicionado ao Lote"_s);
    if (quantidade > 20)
        GerarErro(u"ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: "_s +
                  QString::number(quantidade));
    TWebServices& ws = WebServices();
    ws.EnvEvento.idLote = idLote;
    lista.idLote = idLote;
    TNotasFiscais& notas = NotasFiscais();
    for (TInfEventoCollectionItem& item : lista.Evento) {
        TInfEvento& e = item.InfEvento;
        if (e.nSeqEvento <= 0)
            e.nSeqEvento = 1;
        e.tpAmb = Configuracoes().WebServices().Ambiente;
        // Without loaded notes there is nothing to complete from: the event keeps the caller's
        // key, author and protocol.
        if (notas.Count() == 0)
            continue;
        const QString chave = SomenteDigitos(e.chNFe);
        NotaFiscal* nota = nullptr;
        // An event without a key takes the first loaded note, so two such events in one batch both
        // refer to that note. With a key, the digits must equal the note's own.
        for (int i = 0; i < notas.Count() && !nota; ++i)
            if (chave.isEmpty() || notas[i].NumID() == chave)
                nota = &notas[i];
        if (!nota) {
            GerarErro(u"Não existe NFe com a chave ["_s + chave + u"] carregada"_s);
            // Reached when GerarErro returns instead of throwing; the event then stays in the
            // batch without being completed.
            continue;
        }
        if (e.CNPJ.trimmed().isEmpty())
            e.CNPJ = nota->NFe.Emit.CNPJCPF;
        if (chave.isEmpty())
            e.chNFe = nota->NumID();
        // A cancellation needs the authorization protocol. The loaded note's is tried first, and
        // only when that is empty is the authority queried, which costs an extra request for each
        // such event.
        if (e.tpEvento == teCancelamento && e.detEvento.nProt.trimmed().isEmpty()) {
            e.detEvento.nProt = nota->NFe.procNFe.nProt;
            if (e.detEvento.nProt.isEmpty()) {
                ws.Consulta.SetNFeChave(e.chNFe);
                if (!ws.Consulta.Executar())
                    GerarErro(ws.Consulta.Msg);
                e.detEvento.nProt = ws.Consulta.Protocolo;
            }
        }
    }
    const bool resultado = ws.EnvEvento.Executar();
    if (!resultado)
        GerarErro(ws.EnvEvento.Msg);
    return resultado;
}

// Listeners are told of changes only; the new status is stored first, so a handler that reads it
// sees the current one.
void TVUVuNFe::SetStatus(TStatusVUVuNFe status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (OnStatusChange)
        OnStatusChange();
}

bool TVUVuNFe::CstatConfirmada(int cStat)
{
    return cStat == 100 || cStat == 150;
}

bool TVUVuNFe::CstatProcessado(int cStat)
{
    return cStat == 100 || cStat == 150;
}

bool TVUVuNFe::CstatCancelada(int cStat)
{
    return cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155;
}

// Layout 4.00 answers true for every model and state. At 3.10 the single exception is NFC-e in
// state 13, and any other layout answers false.
bool TVUVuNFe::EhAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int cUF)
{
    if (versao == ve400)
        return true;
    if (versao == ve310)
        return modelo != moNFCe || cUF != 13;
    return false;
}

// An unknown service name gives an empty text, which GerarNomeArqSchema in turn answers with an
// empty path.
QString TVUVuNFe::NomeServicoParaNomeSchema(const QString& nomeServico)
{
    bool ok = false;
    const TdfeServicoNFe servico = StrToServicoNFe(ok, nomeServico);
    return ok ? SchemaNFeToStr(ServicoNFeToSchema(servico)) : QString();
}

QString TVUVuNFe::GerarNomeArqSchema(TdfeServicoNFe servico, double versao)
{
    const QString nome = NomeServicoParaNomeSchema(ServicoNFeToStr(servico));
    if (nome.isEmpty())
        return {};
    QString arquivo;
    LocalizarSchema(nome, versao, arquivo);
    return arquivo;
}

// A version of zero gives an empty path, so callers must be ready for one. Otherwise the path is
// only composed here, without checking that the file exists.
QString TVUVuNFe::GerarNomeArqSchemaEvento(TSchemaNFe schema, double versao)
{
    if (versao == 0)
        return {};
    QString pasta = Configuracoes().Arquivos().PathSchemas();
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    // The EPEC detail has a schema per model, named after the event's ("e110140NFe_v1.00.xsd").
    const QString modelo = schema == schEnvEPEC ? GetNomeModeloDFe() : QString();
    return pasta + TpEventoToNomeSchema(schema) + modelo + u"_v"_s + FormatarVersao(versao) + u".xsd"_s;
}

// Only the two SVC forms replace the state; with any other emission form the caller's value passes
// through.
QString TVUVuNFe::SecaoServicos(const QString& uf) const
{
    switch (const_cast<TVUVuNFe*>(this)->Configuracoes().Geral().FormaEmissao) {
    case teSVCAN: return u"SVC-AN"_s;
    case teSVCRS: return u"SVC-RS"_s;
    default: return uf;
    }
}

void TVUVuNFe::LerServicoDeParams(TdfeServicoNFe servico, double& versao, QString& url, QString& nomeServico,
                                  QString& soapAction)
{
    versao = VersaoDFToDbl(Configuracoes().Geral().VersaoDF);
    LerServicoDeParams(GetNomeModeloDFe(), SecaoServicos(Configuracoes().WebServices().UF()), servico, versao, url,
                       nomeServico, soapAction);
}

// The three texts are emptied first so that an earlier service's address or action cannot survive
// a lookup that finds nothing. versao is left alone because it is also an input: the layout to
// search for.
void TVUVuNFe::LerServicoDeParams(const QString& modelo, const QString& secao, TdfeServicoNFe servico,
                                  double& versao, QString& url, QString& nomeServico, QString& soapAction)
{
    url.clear();
    nomeServico.clear();
    soapAction.clear();
    LerDadosServico(modelo, secao, Configuracoes().WebServices().Ambiente, ServicoNFeToStr(servico), versao, url,
                    nomeServico, soapAction);
}

QString TVUVuNFe::LerVersaoDeParams(TdfeServicoNFe servico)
{
    const TConfiguracoesNFe& c = Configuracoes();
    return FormatarVersao(LerVersaoDeParams(GetNomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                            ServicoNFeToStr(servico), VersaoDFToDbl(c.Geral().VersaoDF)));
}

// Notes up to layout 3.10 get veqr000 whatever is configured. Later ones get the configured
// version but never less than veqr100, so a 4.00 note configured with veqr000 uses veqr100.
TdfeVersaoQrCode TVUVuNFe::VersaoQrCodeEfetiva(double versaoNFe)
{
    bool ok = false;
    if (DblToVersaoDF(ok, versaoNFe) <= ve310)
        return veqr000;
    return std::max(Configuracoes().Geral().VersaoQRCode, veqr100);
}

QString TVUVuNFe::GetURLConsultaNFCe(int cUF, TdfeTipoAmbiente tipoAmbiente, double versao)
{
    return LerURLDeParams(u"NFCe"_s, CUFToUF(cUF), tipoAmbiente, u"URL-ConsultaNFCe"_s,
                          VersaoQrCodeToDbl(VersaoQrCodeEfetiva(versao)));
}

// Composes the parameters, hashes them with the token identifier and the CSC, and appends the
// hash. The CSC enters only the hash and never the address. Below veqr200 the parameters are named
// pairs; from there on they are values separated by bars.
QString TVUVuNFe::GetURLQRCode(int cUF, TdfeTipoAmbiente tipoAmbiente, const QString& chaveNFe,
                               const QString& destCNPJCPF, const QDateTime& dataHoraEmissao, double valorTotalNF,
                               double valorTotalICMS, const QString& digestValue, double versaoNFe)
{
    const TGeralConfNFe& g = Configuracoes().Geral();
    // A hash made without the taxpayer's secret proves nothing: no QR code without it.
    if (g.CSC().isEmpty() || g.IdCSC().isEmpty())
        throw EVUVuNFeException(u"O QR Code da NFC-e exige o CSC e o seu identificador: informe-os na configuração "
                                u"(Geral.CSC e Geral.IdCSC)."_s);
    const TdfeVersaoQrCode versao = VersaoQrCodeEfetiva(versaoNFe);
    const QString endereco =
        LerURLDeParams(u"NFCe"_s, CUFToUF(cUF), tipoAmbiente, u"URL-QRCode"_s, VersaoQrCodeToDbl(versao));
    const QString chave = SomenteDigitos(chaveNFe);
    const QString destino = destCNPJCPF.trimmed();
    const QString emissao = DataHoraComFuso(dataHoraEmissao, cUF);
    // These states take the hexadecimal fields in lower case, the others in upper case; the final
    // hash is upper case for all of them.
    const bool minusculas = cUF == 35 || cUF == 41 || cUF == 50;
    // Encodes the characters of the text, not a decoded value: Jz becomes 4a7a or 4A7A. The digest
    // is therefore converted as the text it arrives as.
    const auto hexadecimal = [minusculas](const QString& texto) {
        const QByteArray h = texto.toUtf8().toHex();
        return minusculas ? QString::fromLatin1(h) : QString::fromLatin1(h).toUpper();
    };
    const QString digVal = hexadecimal(digestValue);
    // QString::number ignores the system locale, so 1234.5 is written 1234.50 with a point on any
    // machine.
    const QString vNF = QString::number(valorTotalNF, 'f', 2);
    const QString vICMS = QString::number(valorTotalICMS, 'f', 2);
    const QString tpAmb = TpAmbToStr(tipoAmbiente);
    QString parametros;
    QString idToken;
    if (versao < veqr200) {
        idToken = g.IdCSC();
        // Ends with the opening of cIdToken so that the identifier can follow directly, both in
        // the hashed text and in the address. Changing the order of the pairs changes the hash.
        parametros = u"chNFe="_s + chave + u"&nVersao=100&tpAmb="_s + tpAmb +
                     (destino.isEmpty() ? QString() : u"&cDest="_s + destino) + u"&dhEmi="_s + hexadecimal(emissao) +
                     u"&vNF="_s + vNF + u"&vICMS="_s + vICMS + u"&digVal="_s + digVal + u"&cIdToken="_s;
    } else {
        // Drops leading zeros, so 000001 becomes 1; a text that is not a number would become 0.
        idToken = QString::number(g.IdCSC().toLongLong());
        parametros = chave + u"|2|"_s + tpAmb + u'|';
        // Only keys of emission type 9 add the day, the total and the digest. The day is
        // characters 9 and 10 of a text beginning yyyy-mm-dd.
        if (ExtrairTipoEmissaoChave(chave) == 9)
            parametros += emissao.mid(8, 2) + u'|' + vNF + u'|' + digVal + u'|';
    }
    // The hash must cover exactly the parameters and identifier placed in the address, followed by
    // the CSC; any difference between the two makes it fail to match.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((parametros + idToken + g.CSC()).toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
    // The configured address may already hold a query, in which case the parameters join it with
    // an ampersand instead of opening a second one.
    if (versao < veqr200)
        return endereco + (endereco.contains(u'?') ? u'&' : u'?') + parametros + idToken + u"&cHashQRCode="_s + hash;
    // The address may already end its query with ?p=, which must not be repeated.
    return endereco + (endereco.contains(u"?p="_s) ? QString() : u"?p="_s) + parametros + idToken + u'|' + hash;
}

QString TVUVuNFe::GetNomeModeloDFe()
{
    return ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF());
}

QString TVUVuNFe::GetNameSpaceURI()
{
    return dfe::kNameSpaceNFe;
}

void TVUVuNFe::StatusEmail(bool enviando)
{
    SetStatus(enviando ? stNFeEmail : stIdle);
}

} // namespace tavoren::nfe
