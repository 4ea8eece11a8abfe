#include "ws/NFeEvento.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"
#include "model/NFeException.h"
#include "dfe/DFeMensagens.h"
#include "ws/LeituraResposta.h"

#include <QDir>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;
using namespace resposta;

namespace {

QString DescricaoEvento(dfe::TdfeTipoEvento tipo)
{
    switch (tipo) {
    case dfe::teCCe:
        return u"Carta de Correcao"_s;
    case dfe::teCancelamento:
        return u"Cancelamento"_s;
    case dfe::teManifDestConfirmacao:
        return u"Confirmacao da Operacao"_s;
    case dfe::teManifDestCiencia:
        return u"Ciencia da Operacao"_s;
    case dfe::teManifDestDesconhecimento:
        return u"Desconhecimento da Operacao"_s;
    case dfe::teManifDestOperNaoRealizada:
        return u"Operacao nao Realizada"_s;
    case dfe::teEPECNFe:
        return u"EPEC"_s;
    default:
        return {};
    }
}

const QString kCondicaoUsoCCe =
    u"A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    u"pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    u"esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
    u"aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
    u"cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida."_s;

// The schema of an event type's detail; schErro for a type without one.
TSchemaNFe SchemaDoEvento(dfe::TdfeTipoEvento tipo)
{
    switch (tipo) {
    case dfe::teCCe: return schEnvCCe;
    case dfe::teCancelamento: return schcancNFe;
    case dfe::teCancelamentoPorSubstituicao: return schCancSubst;
    case dfe::teEPECNFe: return schEnvEPEC;
    case dfe::tePedProrrog1: return schPedProrrog1;
    case dfe::tePedProrrog2: return schPedProrrog2;
    case dfe::teCanPedProrrog1: return schCanPedProrrog1;
    case dfe::teCanPedProrrog2: return schCanPedProrrog2;
    case dfe::teManifDestConfirmacao: return schManifDestConfirmacao;
    case dfe::teManifDestCiencia: return schManifDestCiencia;
    case dfe::teManifDestDesconhecimento: return schManifDestDesconhecimento;
    case dfe::teManifDestOperNaoRealizada: return schManifDestOperNaoRealizada;
    case dfe::teComprEntregaNFe: return schCompEntrega;
    case dfe::teCancComprEntregaNFe: return schCancCompEntrega;
    case dfe::teAtorInteressadoNFe: return schAtorInteressadoNFe;
    case dfe::teInsucessoEntregaNFe: return schInsucessoEntregaNFe;
    case dfe::teCancInsucessoEntregaNFe: return schCancInsucessoEntregaNFe;
    case dfe::teConcFinanceira: return schConcFinanceira;
    case dfe::teCancConcFinanceira: return schCancConcFinanceira;
    default: return schErro;
    }
}

QString Elemento(const QString& nome, const QString& valor)
{
    return dfe::ElementoXML(nome, valor);
}

} // namespace

TNFeEnvEvento::TNFeEnvEvento(TVUVuNFe& componente, TEventoNFe& eventos)
    : TNFeWebService(componente, {stNFeEvento, snRecepcaoEventoUF, u"ped-eve"_s, u"eve"_s})
    , Eventos(eventos)
{
}

void TNFeEnvEvento::Limpar()
{
    TNFeWebService::Limpar();
    RetEvento.clear();
}

void TNFeEnvEvento::InicializarServico()
{
    const int quantidade = Eventos.Evento.Count();
    if (quantidade == 0)
        GerarErro(u"ERRO: Nenhum Evento adicionado ao Lote"_s);
    if (quantidade > 20)
        GerarErro(u"ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: "_s +
                  QString::number(quantidade));
    TNFeWebService::InicializarServico();
}

void TNFeEnvEvento::DefinirURL()
{
    const TInfEventoNFe& primeiro = Eventos.Evento[0];
    TpAmb = primeiro.tpAmb;
    const QString chave = SomenteDigitos(primeiro.chNFe);
    const QString secaoUF = VUVuNFe.SecaoServicos(CUFToUF(chave.left(2).toInt()));
    QString secao = secaoUF;
    TipoServico = snRecepcaoEventoUF;
    switch (primeiro.tpEvento) {
    case dfe::teCCe:
    case dfe::teCancelamento:
    case dfe::teCancelamentoPorSubstituicao:
    case dfe::tePedProrrog1:
    case dfe::tePedProrrog2:
    case dfe::teCanPedProrrog1:
    case dfe::teCanPedProrrog2:
        break;
    case dfe::teInsucessoEntregaNFe:
    case dfe::teCancInsucessoEntregaNFe:
    case dfe::teConcFinanceira:
    case dfe::teCancConcFinanceira:
        secao = u"SVRS"_s;
        break;
    default:
        TipoServico = snRecepcaoEventoAN;
        secao = u"AN"_s;
    }
    // São Paulo takes the EPEC of its NFC-e at a service of its own, in the state's section.
    if (primeiro.tpEvento == dfe::teEPECNFe && ConfiguracoesNFe.WebServices().UFCodigo() == 35 &&
        ConfiguracoesNFe.Geral().ModeloDF() == moNFCe) {
        TipoServico = snEventoEPEC;
        secao = secaoUF;
    }
    LerServico(ModeloDFToPrefixo(ExtrairModeloChaveAcesso(chave)), secao);
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    ServicoPadrao(u"NFeRecepcaoEvento4", u"/nfeRecepcaoEvento");
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    idLote = Eventos.idLote;
    m_eventosAssinados.clear();
    QString eventos;
    for (TInfEventoNFe& e : Eventos.Evento) {
        const QString chave = SomenteDigitos(e.chNFe);
        const int orgao = e.cOrgao > 0 ? e.cOrgao : chave.left(2).toInt();
        const QString tipo = TpEventoToStr(e.tpEvento);
        if (e.nSeqEvento <= 0)
            e.nSeqEvento = 1;
        e.Id = u"ID"_s + tipo + chave + QString::number(e.nSeqEvento).rightJustified(2, u'0');
        const QDateTime quando = e.dhEvento.isValid() ? e.dhEvento : QDateTime::currentDateTime();
        const int uf = orgao == 91 ? chave.left(2).toInt() : orgao;
        const TDetEventoNFe& d = e.detEvento;
        QString detalhe = Elemento(u"descEvento"_s, d.descEvento.isEmpty() ? DescricaoEvento(e.tpEvento) : d.descEvento);
        if (e.tpEvento == dfe::teCancelamento) {
            detalhe += Elemento(u"nProt"_s, d.nProt) + Elemento(u"xJust"_s, d.xJust);
        } else if (e.tpEvento == dfe::teEPECNFe) {
            const auto valor = [](const Currency& v) { return QString::number(double(v), 'f', 2); };
            const QString destino = SomenteDigitos(d.dest.CNPJCPF);
            const QString ie = SomenteDigitos(d.dest.IE);
            const int ufAutor = d.cOrgaoAutor > 0 ? d.cOrgaoAutor : chave.left(2).toInt();
            detalhe += Elemento(u"cOrgaoAutor"_s, QString::number(ufAutor)) +
                       Elemento(u"tpAutor"_s, QString::number(d.tpAutor)) + Elemento(u"verAplic"_s, d.verAplic) +
                       Elemento(u"dhEmi"_s, DataHoraComFuso(DataHoraNaUF(d.dhEmi, ufAutor), ufAutor)) +
                       Elemento(u"tpNF"_s, QString::number(d.tpNF)) + Elemento(u"IE"_s, SomenteDigitos(d.IE)) +
                       u"<dest>"_s + Elemento(u"UF"_s, d.dest.UF) +
                       (!d.dest.idEstrangeiro.isEmpty() ? Elemento(u"idEstrangeiro"_s, d.dest.idEstrangeiro)
                        : destino.size() == 11      ? Elemento(u"CPF"_s, destino)
                                                    : Elemento(u"CNPJ"_s, destino)) +
                       (ie.isEmpty() ? QString() : Elemento(u"IE"_s, ie)) + Elemento(u"vNF"_s, valor(d.dest.vNF)) +
                       Elemento(u"vICMS"_s, valor(d.dest.vICMS)) + Elemento(u"vST"_s, valor(d.dest.vST)) +
                       u"</dest>"_s;
        } else if (e.tpEvento == dfe::teCCe) {
            detalhe += Elemento(u"xCorrecao"_s, d.xCorrecao) + Elemento(u"xCondUso"_s, kCondicaoUsoCCe);
        } else if (!d.xJust.isEmpty()) {
            detalhe += Elemento(u"xJust"_s, d.xJust);
        }
        const QString documento = SomenteDigitos(e.CNPJ);
        const QString evento =
            AberturaNFe(u"evento", VersaoServico) + u"<infEvento"_s +
            AtributoXML(u"Id"_s, e.Id) + u'>' + Elemento(u"cOrgao"_s, QString::number(orgao)) +
            Elemento(u"tpAmb"_s, TpAmbToStr(e.tpAmb)) +
            Elemento(documento.size() == 11 ? u"CPF"_s : u"CNPJ"_s, documento) + Elemento(u"chNFe"_s, chave) +
            Elemento(u"dhEvento"_s, DataHoraComFuso(DataHoraNaUF(quando, uf), uf)) + Elemento(u"tpEvento"_s, tipo) +
            Elemento(u"nSeqEvento"_s, QString::number(e.nSeqEvento)) + Elemento(u"verEvento"_s, e.versaoEvento) +
            u"<detEvento"_s + AtributoXML(u"versao"_s, d.versao) + u'>' + detalhe +
            u"</detEvento></infEvento></evento>"_s;
        const QString assinado =
            Assinado(evento, u"evento"_s, u"infEvento"_s, u"Falha ao assinar o Envio de Evento "_s);
        m_eventosAssinados << assinado;
        eventos += assinado;
    }
    DadosMsg = AberturaNFe(u"envEvento", VersaoServico) + u"<idLote>"_s + QString::number(idLote) + u"</idLote>"_s + eventos + u"</envEvento>"_s;
    Validar();
}

void TNFeEnvEvento::Validar()
{
    // The schema of the last event whose type has one stands for the batch, as the layout's single-type batches.
    TSchemaNFe schema = schErro;
    for (const TInfEventoNFe& e : Eventos.Evento)
        if (const TSchemaNFe s = SchemaDoEvento(e.tpEvento); s != schErro)
            schema = s;
    QString erro;
    const QString arquivo = VUVuNFe.GerarNomeArqSchema(TipoServico, VersaoServico.toDouble());
    if (!VUVuNFe.SSL.Validar(DadosMsg, arquivo, erro) || schema == schErro)
        throw EVUVuNFeException(u"Falha na validação da Mensagem do Evento: "_s +
                                (erro.isEmpty() ? u"Schema do Evento não foi definido"_s : erro));
    for (const QString& evento : std::as_const(m_eventosAssinados)) {
        const dfe::TDocumentoXML doc(evento);
        const int det = doc.PrimeiroNomeado("detEvento", 0, int(doc.Elementos().size()) - 1, false);
        if (det < 0)
            continue;
        const dfe::TElementoXML& d = doc.Elementos()[size_t(det)];
        const QString detalhe = u"<detEvento "_s + kAtributoNameSpaceNFe +
                                AtributoXML(u"versao"_s, dfe::TDocumentoXML::Atributo(doc.No(det), "versao")) + u'>' +
                                QString::fromUtf8(doc.Bytes().mid(d.fimAbertura, d.inicioFechamento - d.fimAbertura)) +
                                u"</detEvento>"_s;
        if (!VUVuNFe.SSL.Validar(detalhe, VUVuNFe.GerarNomeArqSchemaEvento(schema, 1.0), erro))
            throw EVUVuNFeException(u"Falha na validação dos dados do Evento: "_s + erro);
    }
}

bool TNFeEnvEvento::TratarResposta()
{
    Eventos.idLote = idLote;
    LerRetWS({"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"});
    const dfe::TDocumentoXML doc(RetWS);
    if (doc.Elementos().empty())
        return false;
    const dfe::TNoXML raiz = doc.No(0);
    CopiarCabecalho(Cabecalho(raiz));
    const int ultimo = int(doc.Elementos().size()) - 1;
    for (const int i : doc.Procurar("retEvento", 0, ultimo, false)) {
        const dfe::TNoXML inf = dfe::TDocumentoXML::Filho(doc.No(i), "infEvento");
        if (!inf)
            continue;
        TRetInfEventoNFe r;
        r.Id = dfe::TDocumentoXML::Atributo(inf, "Id");
        r.tpAmb = Ambiente(Campo(inf, "tpAmb"));
        r.verAplic = Campo(inf, "verAplic");
        r.cOrgao = Inteiro(inf, "cOrgao");
        r.cStat = Inteiro(inf, "cStat");
        r.xMotivo = Campo(inf, "xMotivo");
        r.chNFe = Campo(inf, "chNFe");
        r.tpEvento = Campo(inf, "tpEvento");
        r.nSeqEvento = Inteiro(inf, "nSeqEvento");
        r.CNPJDest = Campo(inf, "CNPJDest");
        r.dhRegEvento = DataHora(inf, "dhRegEvento");
        r.nProt = Campo(inf, "nProt");
        r.XMLretEvento = doc.Texto(i);
        RetEvento << r;
    }
    if (cStat != 128)
        return false;
    // Each event takes the answer of its own key, type and sequence; a batch processed (128) may still hold events
    // the authority refused, which keep their own status.
    for (int i = 0; i < Eventos.Evento.Count(); ++i) {
        TInfEventoNFe& e = Eventos.Evento[i];
        const QString chave = SomenteDigitos(e.chNFe);
        for (TRetInfEventoNFe& r : RetEvento) {
            if (r.chNFe != chave || r.tpEvento != TpEventoToStr(e.tpEvento) || r.nSeqEvento != e.nSeqEvento)
                continue;
            e.RetInfEvento = r;
            if (r.cStat == 135 || r.cStat == 136 || r.cStat == 155) {
                const QString proc =
                    ProcessadoNFe(u"procEventoNFe", VersaoServico, m_eventosAssinados.value(i) + r.XMLretEvento);
                // The file is named by the digits the Id stands for: an Id that is not exactly them names nothing.
                if (DigitosDoIdEvento(e.Id).isEmpty())
                    throw EVUVuNFeException(u"Id de evento inválido: "_s + e.Id);
                if (ConfiguracoesNFe.Arquivos().Salvar) {
                    const QString pasta = ConfiguracoesNFe.Arquivos().GetPathEvento(
                        e.tpEvento, SomenteDigitos(e.CNPJ), e.detEvento.IE, QDateTime::currentDateTime());
                    const QString nome = DigitosDoIdEvento(e.Id) + u"-procEventoNFe.xml"_s;
                    VUVuNFe.Gravar(nome, proc, pasta, true);
                    e.RetInfEvento.NomeArquivo = r.NomeArquivo = QDir(pasta).filePath(nome);
                }
                e.RetInfEvento.XML = r.XML = proc;
            }
            break;
        }
    }
    return true;
}

QString TNFeEnvEvento::GerarPrefixoArquivo()
{
    return QString::number(idLote);
}

QString TNFeEnvEvento::GerarMsgLog()
{
    QString log = CabecalhoLog();
    if (!RetEvento.isEmpty())
        log += LinhasLog({{u"Recebimento", DataBR(RetEvento.first().dhRegEvento)}});
    return log;
}

} // namespace tavoren::nfe
