// The CT-e events, consultation, disablement, service status and registry against the tax authority stand-in:
// every event type registered with its processed event saved and valid, the consultation of a cancelled CT-e, the
// answers a component must not trust (another key, an Id that is no run of digits), the disablement's request
// rules and its answers 102 and 682, the status and registry requests as the stand-in receives them, the document
// distribution (what is filed and under which name) and the free sending (verified HTTPS only, a fault fails).
#include "ComponenteCTeTeste.h"

#include "cte/model/CTeException.h"
#include "cte/model/RetEventoCTe.h"
#include "cte/ws/CTeWebServices.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeException.h"
#include "dfe/DFeGzip.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/EscritaTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace tavoren;
using namespace tavoren::cte;
using namespace tavoren::cte::teste;
using namespace Qt::Literals::StringLiterals;
using Registro = tavoren::test::AutoridadeFiscalTeste::Registro;

namespace {

// Every file below `pasta` whose name ends with `sufixo`.
QStringList Arquivos(const QString& pasta, const QString& sufixo)
{
    // Full paths are returned in the order the directory gives them, which is not fixed, so
    // callers count the result or sort it before comparing. A folder that does not exist gives an
    // empty list.
    QStringList r;
    for (QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (f.endsWith(sufixo))
            r << f;
    }
    return r;
}

// A file that cannot be opened reads as an empty text, so a missing file shows up as a failed
// content check in the calling test.
QString Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct CTeSefazEventos : ::testing::Test {
    ComponenteCTeTeste t{true};
    void SetUp() override { ASSERT_EQ(t.sefaz->Erro(), QString()); }
    test::AutoridadeFiscalTeste& sefaz() { return *t.sefaz; }

    // A CT-e of the number authorised by the stand-in; its key and protocol.
    std::pair<QString, QString> Autorizado(int numero)
    {
        // Clearing first leaves the new document alone in the list, at index 0. The pair returned
        // holds its own strings, so the key and the protocol remain usable after a later Clear.
        t.cte.Conhecimentos().Clear();
        Conhecimento& c = t.Novo(moCTe);
        c.CTe.ide.nCT = numero;
        EXPECT_TRUE(t.cte.Enviar(QString::number(numero)));
        return {c.GetNumID(), c.GetProtocolo()};
    }

    // The component's event request holding one event of `caso` for the key.
    TInfEventoCollectionItem& Evento(const TEventoTeste& caso, const QString& chave, const QString& protocolo)
    {
        // The component has one event request, and each call empties it and adds a single event.
        // The reference returned is therefore meant for the current event: a later call clears the
        // list it points into.
        TEventoCTe& ev = t.cte.EventoCTe();
        ev.Evento.Clear();
        TInfEventoCollectionItem& item = *ev.Evento.New();
        TInfEvento& e = item.InfEvento;
        e.tpEvento = caso.tipo;
        e.tpAmb = taHomologacao;
        e.chCTe = chave;
        e.CNPJ = u"11222333000181"_s;
        // One minute back, so the event's time does not lie ahead of the moment it is sent.
        e.dhEvento = QDateTime::currentDateTime().addSecs(-60);
        e.nSeqEvento = 1;
        e.versaoEvento = u"4.00"_s;
        // The filler is optional; a case that needs no further fields has none.
        if (caso.preencher)
            caso.preencher(e);
        // The protocol is known only once the CT-e has been authorised, so it cannot be part of
        // the prepared case. Set after the filler, it also replaces any protocol the filler wrote.
        if (caso.tipo == teCancelamento)
            e.detEvento.nProt = protocolo;
        return item;
    }
};

} // namespace

TEST_F(CTeSefazEventos, EveryTypeRegisteredItsProcessedEventSavedAndValid)
{
    const auto [chave, protocolo] = Autorizado(200);
    TCTeEnvEvento& envio = t.cte.WebServices().EnvEvento;
    const QString pastaEventos = t.pasta.filePath(u"eventos"_s);
    // Event files get a folder of their own, where the loop below looks each one up by the digits
    // of its Id.
    t.cte.Configuracoes().Arquivos().PathEvento = pastaEventos;
    // The cancellation last: after it the CT-e takes no other event.
    std::vector<TEventoTeste> casos;
    for (const TEventoTeste& c : EventosTeste())
        if (c.tipo != teCancelamento)
            casos.push_back(c);
    // Two passes keep the other events in their listed order. The order is used twice further
    // down: the i-th recorded request is compared with casos[i], and the event still held by the
    // request after the loop is the cancellation.
    for (const TEventoTeste& c : EventosTeste())
        if (c.tipo == teCancelamento)
            casos.push_back(c);
    qint64 lote = 1;
    for (const TEventoTeste& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TInfEventoCollectionItem& item = Evento(caso, chave, protocolo);
        // The lot number differs from one request to the next, starting at 1.
        envio.idLote = lote++;
        ASSERT_TRUE(envio.Executar()) << qPrintable(envio.Msg);
        EXPECT_EQ(item.RetInfEvento.cStat, 135);
        EXPECT_FALSE(item.RetInfEvento.nProt.isEmpty());
        EXPECT_TRUE(item.RetInfEvento.dhRegEvento.isValid());
        // Dropping the "ID" prefix leaves 53 digits: 6 of the event type, 44 of the key and 3 of
        // the sequence. For a cancellation that is 110111, the key, then 001.
        const QString digitos = item.InfEvento.Id.mid(2);
        ASSERT_EQ(digitos.size(), 53);
        // Exactly one file may carry these digits: none means the event was not saved, two that it
        // was filed under more than one path.
        const QStringList arquivos = Arquivos(pastaEventos, digitos + u"-procEventoCTe.xml"_s);
        ASSERT_EQ(arquivos.size(), 1);
        const QString processado = Ler(arquivos.front());
        EXPECT_TRUE(processado.endsWith(item.RetInfEvento.XML)); // saved behind its XML declaration
        // The schema check returns the errors as text, so an empty text means the saved file is
        // valid.
        EXPECT_EQ(ErrosSchema(processado, u"procEventoCTe_v4.00.xsd"_s), QString());
        // The signature is verified on the text read back from disk, so any change made to the
        // signed infEvento while wrapping or saving it would fail here.
        QString erro;
        EXPECT_TRUE(test::AssinaturaTeste::Instancia().Verificar(processado, erro, u"infEvento"_s)) << qPrintable(erro);
    }
    // The last event's envelope: behind its XML declaration, no SOAP header, the message under cteDadosMsg.
    EXPECT_TRUE(envio.EnvelopeSoap.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "_s));
    EXPECT_TRUE(envio.EnvelopeSoap.contains(u"<soap12:Body><cteDadosMsg xmlns="_s));
    EXPECT_FALSE(envio.EnvelopeSoap.contains(u"Header"_s));
    // An EPEC goes to the national service; the others to the key's state. No event request carries a header.
    QStringList caminhos;
    // The authorisation made at the start is among the recorded requests too, hence the filter by
    // service. The last piece of the path tells which address the event was sent to.
    for (const Registro& p : sefaz().Pedidos())
        if (p.servico == u"CTeRecepcaoEvento"_s) {
            EXPECT_FALSE(p.cabecalho);
            caminhos << p.caminho.section(u'/', -1);
        }
    // One request per event, in sending order, is what allows the comparison by index that
    // follows. The assertion is fatal because a shorter list would be indexed past its end.
    ASSERT_EQ(caminhos.size(), int(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_EQ(caminhos[int(i)], casos[i].tipo == teEPEC ? u"RecepcaoEventoAN"_s : u"RecepcaoEvento"_s)
            << casos[i].nome;

    // Consulted now, the CT-e is cancelled: the cancellation's protocol, never authorised, its events saved.
    t.cte.Conhecimentos().Clear();
    // With the document list emptied, the consultation has just the key to go by.
    EXPECT_TRUE(t.cte.Consultar(chave, true));
    TCTeConsulta& consulta = t.cte.WebServices().Consulta;
    EXPECT_EQ(consulta.cStat, 101);
    // The event request still holds the last event sent, the cancellation, so its protocol is the
    // one the consultation must report and not the authorisation's.
    EXPECT_EQ(consulta.Protocolo, t.cte.EventoCTe().Evento[0].RetInfEvento.nProt);
    // The answer returns every event registered for the key, the cancellation included.
    EXPECT_EQ(consulta.procEventoCTe.Count(), int(casos.size()));
    EXPECT_EQ(consulta.EventosRecusados, QStringList());
}

TEST_F(CTeSefazEventos, ConsultationOfTheDocumentsByTheirAnswers)
{
    const auto [chave, protocolo] = Autorizado(201);
    // The reference stays usable throughout this test because nothing clears the list after
    // Autorizado. The checks below rely on the consultations writing their results into this same
    // document.
    Conhecimento& c = t.cte.Conhecimentos()[0];
    EXPECT_TRUE(t.cte.Consultar());
    EXPECT_TRUE(c.GetConfirmado());
    EXPECT_EQ(c.GetProtocolo(), protocolo);

    // The pointer outlives the loop that sets it, so EventosTeste has to return a list that lives
    // on after the call, not a temporary one.
    const TEventoTeste* cancelamento = nullptr;
    for (const TEventoTeste& e : EventosTeste())
        if (e.tipo == teCancelamento)
            cancelamento = &e;
    Evento(*cancelamento, chave, protocolo);
    t.cte.WebServices().EnvEvento.idLote = 9;
    ASSERT_TRUE(t.cte.WebServices().EnvEvento.Executar());
    // The list still holds the document: cancelled, it never reads as authorised; its XML and events are saved.
    EXPECT_TRUE(t.cte.Consultar({}, true));
    // The consultation moves the document itself from confirmed to cancelled: status 101 replaces
    // the state checked above, and GetConfirmado turns false.
    EXPECT_EQ(c.GetcStat(), 101);
    EXPECT_FALSE(c.GetConfirmado());
    // The document comes first inside the CTeDFe element, and the whole is filed under the key
    // with the suffix -CTeDFe.xml.
    EXPECT_TRUE(t.cte.WebServices().Consulta.XMLCTeDFe.startsWith(u"<CTeDFe><procCTe"_s));
    EXPECT_EQ(Arquivos(t.pasta.path(), chave + u"-CTeDFe.xml"_s).size(), 1);
    // Saved when sent and again from the answer, under the same name in the same folder.
    EXPECT_EQ(Arquivos(t.pasta.path(), u"-procEventoCTe.xml"_s).size(), 1);
}

// Answers a component must not trust, given through the transmit hook in place of the authority.
TEST(CTeRespostas, AnotherKeyFillsNothingAndAnIdOfNoDigitsWritesNothing)
{
    ComponenteCTeTeste t;
    t.cte.Configuracoes().Arquivos().PathEvento = t.pasta.filePath(u"eventos"_s);
    QString resposta;
    // The hook reads resposta by reference, so assigning a new text before a call decides the next
    // answer. HTTP 200 with internal code 0 reports a transport without error, which leaves the
    // content as the one thing that can be refused.
    t.cte.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString& retorno, int& http,
                           int& interno) {
        retorno = resposta;
        http = 200;
        interno = 0;
    };
    // Two keys of the same issuer and model that differ in the document number, 300 and 301.
    const QString chave = ChaveTeste(57, 300, u"11222333000181"_s);
    const QString outra = ChaveTeste(57, 301, u"11222333000181"_s);
    TInfEventoCollectionItem& item = *t.cte.EventoCTe().Evento.New();
    item.InfEvento.tpEvento = teCancelamento;
    item.InfEvento.tpAmb = taHomologacao;
    item.InfEvento.chCTe = chave;
    item.InfEvento.CNPJ = u"11222333000181"_s;
    item.InfEvento.dhEvento = QDateTime::currentDateTime();
    item.InfEvento.nSeqEvento = 1;
    item.InfEvento.detEvento.nProt = u"135240000000017"_s;
    item.InfEvento.detEvento.xJust = u"Emitido com valores errados"_s;
    // The answer reads as a success, with status 135 and a protocol, but its chCTe is the other
    // document's key. That mismatch is what must keep it from being taken over.
    resposta = u"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
               u"<cteRecepcaoEventoResult><retEventoCTe versao=\"4.00\"><infEvento><tpAmb>2</tpAmb>"
               u"<verAplic>X</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
               u"<chCTe>"_s +
               outra +
               u"</chCTe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
               u"<dhRegEvento>2024-03-05T10:00:00-03:00</dhRegEvento><nProt>135240000000099</nProt></infEvento>"
               u"</retEventoCTe></cteRecepcaoEventoResult></soap:Body></soap:Envelope>"_s;
    // The call still returns true, so its result alone does not say that the event was registered.
    // The item's own cStat, left at 0 here, does.
    EXPECT_TRUE(t.cte.WebServices().EnvEvento.Executar());
    EXPECT_EQ(item.RetInfEvento.cStat, 0);
    EXPECT_TRUE(item.RetInfEvento.nProt.isEmpty());
    EXPECT_EQ(Arquivos(t.pasta.path(), u"-procEventoCTe.xml"_s), QStringList());

    // A consultation answer whose event Id climbs out of the folder: nothing written, the Id refused.
    resposta = u"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
               u"<cteConsultaCTResult><retConsSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
               u"<tpAmb>2</tpAmb><verAplic>X</verAplic><cStat>101</cStat><xMotivo>Cancelado</xMotivo><cUF>35</cUF>"
               u"<procEventoCTe versao=\"4.00\"><eventoCTe versao=\"4.00\"><infEvento Id=\"ID../../../fora\">"
               u"<tpEvento>110111</tpEvento><chCTe>"_s +
               chave +
               u"</chCTe></infEvento></eventoCTe><retEventoCTe versao=\"4.00\"><infEvento><cStat>135</cStat>"
               u"<tpEvento>110111</tpEvento><nProt>135240000000098</nProt></infEvento></retEventoCTe></procEventoCTe>"
               u"</retConsSitCTe></cteConsultaCTResult></soap:Body></soap:Envelope>"_s;
    EXPECT_TRUE(t.cte.Consultar(chave, true));
    // The refused Id is reported as it came, which lets a caller show what was left unwritten.
    EXPECT_EQ(t.cte.WebServices().Consulta.EventosRecusados, QStringList{u"ID../../../fora"_s});
    EXPECT_EQ(Arquivos(t.pasta.path(), u"-procEventoCTe.xml"_s), QStringList());
    // Climbs from the test folder through each parent and stops before the root, since an Id with
    // "../" would have placed its file in one of them. Only the files directly in each folder are
    // listed.
    for (QDir acima(t.pasta.path()); acima.cdUp() && acima.path() != u"/"_s;)
        EXPECT_EQ(acima.entryList({u"*fora*"_s}, QDir::Files), QStringList()) << qPrintable(acima.path());
}

TEST(CTeInutilizacao, TheRequestsRules)
{
    // One disablement request: the values given, the Id they must produce, and four fields as the
    // XML must write them.
    struct Caso {
        const char* nome;
        int ano;
        const char16_t* cnpj;
        int serie, inicio, fim;
        const char16_t* id;    // the request's Id
        const char16_t* campos; // what the request writes of ano, CNPJ, serie and nCTIni
    };
    // The first Id reads, after "ID": state 35, the CNPJ, model 57, series 001, then 000000025 and
    // 000000030. The Id pads the series to three digits and the numbers to nine, while the fields
    // stay unpadded ("1" and "25"). The year 2024 is written as 24 and is no part of the Id, and
    // the punctuation of the CNPJ is dropped in both places.
    for (const Caso& c : {
             Caso{"ano de quatro dígitos", 2024, u"11222333000181", 1, 25, 30,
                  u"ID351122233300018157001000000025000000030", u"24|11222333000181|1|25"},
             Caso{"ano de dois dígitos, CNPJ pontuado, série 120", 24, u"11.222.333/0001-81", 120, 7, 7,
                  u"ID351122233300018157120000000007000000007", u"24|11222333000181|120|7"},
         }) {
        SCOPED_TRACE(c.nome);
        TinutCTe inut;
        inut.tpAmb = taHomologacao;
        inut.cUF = 35;
        inut.ano = c.ano;
        inut.CNPJ = QString::fromUtf16(c.cnpj);
        inut.serie = c.serie;
        inut.nCTIni = c.inicio;
        inut.nCTFin = c.fim;
        // The double blank, the line break and the ampersand are there to be normalised: the
        // blanks become one, the CR LF pair becomes ";" and "&" is escaped.
        inut.xJust = u"Numeracao  pulada\r\npor falha & erro"_s;
        inut.versao = u"3.00"_s;
        EXPECT_TRUE(inut.GerarXML()) << qPrintable(inut.Gerador.ListaDeAlertas.join(u'\n'));
        EXPECT_EQ(inut.ID, QString::fromUtf16(c.id));
        const QString xml = inut.Gerador.ArquivoFormatoXML;
        // Takes the text between a tag's opening and closing as it stands in the XML, without
        // undoing escapes, which is why "&amp;" is expected below. A missing tag gives an empty
        // text.
        const auto campo = [&](const QString& tag) {
            return QRegularExpression(u'<' + tag + u">([^<]*)</"_s + tag).match(xml).captured(1);
        };
        EXPECT_EQ(QStringList({campo(u"ano"_s), campo(u"CNPJ"_s), campo(u"serie"_s), campo(u"nCTIni"_s)}).join(u'|'),
                  QString::fromUtf16(c.campos));
        EXPECT_EQ(campo(u"xJust"_s), u"Numeracao pulada;por falha &amp; erro"_s);
    }

    ComponenteCTeTeste t;
    TCTeInutilizacao& s = t.cte.WebServices().Inutilizacao;
    // Blanks at both ends are removed before counting. "catorze letras" has 14 characters, one
    // under the minimum of 15, although the text passed in has 18.
    EXPECT_EQ(Mensagem([&] { s.SetJustificativa(u"  catorze letras  "_s); }),
              u"A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo 15 "
              u"caracteres"_s);
    // Blanks alone trim to nothing and get the message for a missing justification, not the one
    // about its length.
    EXPECT_EQ(Mensagem([&] { s.SetJustificativa(u"   "_s); }),
              u"Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico"_s);
    // "quinze letras!!" has exactly 15 characters, the shortest accepted, and is stored trimmed.
    s.SetJustificativa(u"  quinze letras!!  "_s);
    EXPECT_EQ(s.Justificativa(), u"quinze letras!!"_s);
    // Layout 4.00 discontinued the service: refused before any request is built.
    EXPECT_EQ(Mensagem([&] { s.Executar(); }), u"A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."_s);
    EXPECT_TRUE(s.ID.isEmpty());
}

TEST_F(CTeSefazEventos, DisabledRangeIsFiledAndItsNumbersRefused)
{
    TConfiguracoesCTe& cfg = t.cte.Configuracoes();
    // The service is refused under layout 4.00, so the version is lowered for the disablement and
    // raised again before a document is sent.
    cfg.Geral().VersaoDF = ve300;
    cfg.Arquivos().PathInu = t.pasta.filePath(u"inu"_s);
    TCTeInutilizacao& s = t.cte.WebServices().Inutilizacao;
    s.Modelo = 57;
    s.Serie = 1;
    s.CNPJ = u"11.222.333/0001-81"_s;
    s.Ano = 2024;
    // The range includes both ends: 400 and 401 are the two numbers disabled.
    s.NumeroInicial = 400;
    s.NumeroFinal = 401;
    s.SetJustificativa(u"Numeracao pulada por falha do sistema"_s);
    EXPECT_TRUE(s.Executar()) << qPrintable(s.Msg);
    EXPECT_EQ(s.cStat, 102);
    EXPECT_FALSE(s.Protocolo.isEmpty());
    EXPECT_TRUE(QFile::exists(s.NomeArquivo));
    // The file name takes the digits of the Id, without the "ID" in front.
    EXPECT_TRUE(s.NomeArquivo.endsWith(SomenteDigitos(s.ID) + u"-procInutCTe.xml"_s));
    EXPECT_TRUE(Ler(s.NomeArquivo).contains(u"<ProcInutCTe"_s));

    // The same range again: 682, filed like a success but false.
    EXPECT_FALSE(s.Executar());
    EXPECT_EQ(s.cStat, 682);
    EXPECT_TRUE(QFile::exists(s.NomeArquivo));

    // A number of the range sent afterwards is refused.
    cfg.Geral().VersaoDF = ve400;
    // Number 401 is the last of the range, so the refusal also shows that the upper end counts as
    // disabled.
    t.cte.Conhecimentos().Clear();
    t.Novo(moCTe).CTe.ide.nCT = 401;
    // Sending fails with an exception, and Mensagem hands back its text.
    EXPECT_TRUE(Mensagem([&] { t.cte.Enviar(u"5"_s); }).contains(u"inutilizado"_s));
    QStringList resultados;
    // The recorded requests show that the repeated disablement and the later document both reached
    // the authority: the refusals 682 and 206 are its answers and not checks made before sending.
    for (const Registro& p : sefaz().Pedidos())
        resultados << p.servico + u' ' + p.resultado;
    EXPECT_EQ(resultados, (QStringList{u"CTeInutilizacao 102"_s, u"CTeInutilizacao 682"_s, u"CTeRecepcaoSinc 206"_s}));
}

TEST_F(CTeSefazEventos, StatusAndRegistryAsTheStandInReceivesThem)
{
    TConfiguracoesCTe& cfg = t.cte.Configuracoes();
    // Puts one taxpayer per state into the registry that the consultations below look up. A
    // command that is accepted answers with an empty text.
    ASSERT_EQ(sefaz().Comando(u"cadastro MT 131234567 11222333000181 1 TRANSPORTES DE TESTE"_s), QString());
    ASSERT_EQ(sefaz().Comando(u"cadastro SP 110042490114 33000167000101 1 TRANSPORTADORA PAULISTA"_s), QString());
    const QString nsCadastro = u"http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4"_s;
    // The body of the envelope sent, and its ConsCad checked against the NF-e registry schema.
    const auto corpo = [](const TCTeConsultaCadastro& c) {
        // Takes what lies between the Body tags. An envelope of another form gives an empty text,
        // which then fails the checks on how the body starts.
        return QRegularExpression(u"<soap12:Body>(.*)</soap12:Body>"_s).match(c.EnvelopeSoap).captured(1);
    };
    // ConsCad is cut out first because the body also holds the elements around it, which the
    // schema does not describe. The schema lives in the NF-e folder, reached from the CT-e one,
    // and cleanPath resolves the "..".
    const auto errosConsCad = [](const QString& corpo) {
        const QString consCad = QRegularExpression(u"(<ConsCad .*</ConsCad>)"_s).match(corpo).captured(1);
        return tavoren::teste::ErrosSchemaArquivo(
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + consCad,
            QDir::cleanPath(PastaSchemasCTe() + u"/../../nfe/PL_009_V4/consCad_v2.00.xsd"_s));
    };
    // Both layouts are run because the version changes the status request, which carries a header
    // in 3.00 and none in 4.00, but must leave the registry request as it is.
    for (const TVersaoCTe versao : {ve300, ve400}) {
        cfg.Geral().VersaoDF = versao;
        EXPECT_TRUE(t.cte.WebServices().StatusServico.Executar());
        // The same service object serves both states and both rounds, so UF and IE are set again
        // before each consultation.
        TCTeConsultaCadastro& cad = t.cte.WebServices().ConsultaCadastro;
        cad.UF = u"MT"_s;
        cad.IE = u"131234567"_s;
        EXPECT_TRUE(cad.Executar()) << qPrintable(cad.Msg);
        // One entry in the second round as well shows that each answer replaces the one before and
        // does not add to it.
        EXPECT_EQ(cad.RetConsCad.InfCad.Count(), 1);
        // Mato Grosso's operation element around the request in nfeDadosMsg; the shared envelope, no header.
        const QString mt = corpo(cad);
        EXPECT_TRUE(mt.startsWith(u"<consultaCadastro xmlns=\""_s + nsCadastro + u"\"><nfeDadosMsg><ConsCad "_s))
            << qPrintable(mt);
        EXPECT_TRUE(mt.endsWith(u"</ConsCad></nfeDadosMsg></consultaCadastro>"_s)) << qPrintable(mt);
        EXPECT_FALSE(cad.EnvelopeSoap.contains(u"Header"_s));
        EXPECT_EQ(errosConsCad(mt), QString());
        // The counted text has no closing bracket, so it would also find the element written with
        // a namespace. One hit means that the request is not wrapped twice.
        EXPECT_EQ(cad.EnvelopeSoap.count(u"<nfeDadosMsg"_s), 1);
        // Another state: the request right in nfeDadosMsg, as before.
        cad.UF = u"SP"_s;
        cad.IE = u"110042490114"_s;
        EXPECT_TRUE(cad.Executar()) << qPrintable(cad.Msg);
        const QString sp = corpo(cad);
        EXPECT_TRUE(sp.startsWith(u"<nfeDadosMsg xmlns=\""_s + nsCadastro + u"\"><ConsCad "_s)) << qPrintable(sp);
        EXPECT_EQ(errosConsCad(sp), QString());
    }
    QStringList recebidos;
    for (const Registro& p : sefaz().Pedidos())
        recebidos << p.servico + (p.cabecalho ? u" cabecalho"_s : u" sem"_s) + u' ' + p.resultado + u' ' + p.detalhe;
    // Two rounds of three requests. The detail names the extra element seen for MT and is empty
    // for the rest, whose lines therefore end in a blank.
    EXPECT_EQ(recebidos, (QStringList{u"CTeStatusServico cabecalho 107 "_s,
                                      u"NfeConsultaCadastro sem 111 consultaCadastro"_s,
                                      u"NfeConsultaCadastro sem 111 "_s, u"CTeStatusServico sem 107 "_s,
                                      u"NfeConsultaCadastro sem 111 consultaCadastro"_s,
                                      u"NfeConsultaCadastro sem 111 "_s}));
}

// ---- distribution and free sending ---------------------------------------------------------------------------------

TEST_F(CTeSefazEventos, DistributionHandsTheIssuerItsDocumentAndEventsByNSUAndByKey)
{
    const auto [chave, protocolo] = Autorizado(400);
    for (const TEventoTeste& e : EventosTeste())
        if (e.tipo == teCancelamento)
            Evento(e, chave, protocolo);
    ASSERT_TRUE(t.cte.WebServices().EnvEvento.Executar());
    const QString pasta = t.pasta.filePath(u"recebidos"_s);
    // A separate folder for what is downloaded, so that files saved while sending the document and
    // its event are not counted as distributed.
    t.cte.Configuracoes().Arquivos().DownloadDFe.PathDownload = pasta;
    TDistribuicaoDFe& d = t.cte.WebServices().DistribuicaoDFe;
    d.cUFAutor = 35;
    // The CNPJ is the one the events are sent with, so the issuer asks for its own documents.
    // Starting at "0" asks for everything from the beginning.
    d.CNPJCPF = u"11222333000181"_s;
    d.ultNSU = u"0"_s;
    QList<int> estados;
    // The callback carries no value, so the status is read at the moment of each change. Exactly
    // two changes are expected: into the distribution and back to idle.
    t.cte.OnStatusChange = [&] { estados << t.cte.Status(); };
    ASSERT_TRUE(d.Executar());
    EXPECT_EQ(estados, (QList<int>{stCTeDistDFe, stCTeIdle}));
    EXPECT_EQ(d.cStat, 138);
    const QString idCancelamento = u"110111"_s + chave + u"001"_s;
    // The names come in the order of distribution, the document before the event that cancelled
    // it.
    EXPECT_EQ(d.ListaArqs, (QStringList{chave + u"-cte.xml"_s, idCancelamento + u"-procEventoCTe.xml"_s}));
    EXPECT_EQ(d.Recusados, QStringList());
    // Two items were handed over, so the last number is 2, padded to 15 digits.
    EXPECT_EQ(d.RetDistDFeInt().ultNSU, u"000000000000002"_s);
    const QStringList documentos = Arquivos(pasta, chave + u"-cte.xml"_s);
    ASSERT_EQ(documentos.size(), 1);
    // The filed copy carries the protocol of the authorisation, so it is the processed document
    // and not just the CT-e as it was sent.
    EXPECT_TRUE(Ler(documentos[0]).contains(u"<nProt>"_s + protocolo + u"</nProt>"_s));
    EXPECT_EQ(Arquivos(pasta, idCancelamento + u"-procEventoCTe.xml"_s).size(), 1);

    // Going on from the last number finds nothing new: status 137, still a true result, and the
    // list of files is emptied and not left over from the call before.
    d.ultNSU = d.RetDistDFeInt().ultNSU;
    EXPECT_TRUE(d.Executar());
    EXPECT_EQ(d.cStat, 137);
    EXPECT_EQ(d.ListaArqs, QStringList());

    // The number is cleared so that the request goes by key alone. This answer holds the document
    // without its event.
    d.ultNSU.clear();
    d.chCTe = chave;
    EXPECT_TRUE(d.Executar());
    EXPECT_EQ(d.ListaArqs, QStringList{chave + u"-cte.xml"_s});

    // Layout 4.00 sends no SOAP header; every request went to the national environment.
    QStringList distribuicoes;
    // A "+" would mark a request that came with a header; none is expected. The results follow the
    // three calls: found, nothing new, found by key.
    for (const Registro& p : sefaz().Pedidos())
        if (p.servico == u"CTeDistribuicaoDFe"_s) {
            distribuicoes << p.resultado + (p.cabecalho ? u"+"_s : QString());
            EXPECT_TRUE(p.caminho.startsWith(u"/CTe_AN_H/"_s)) << qPrintable(p.caminho);
        }
    EXPECT_EQ(distribuicoes, (QStringList{u"138"_s, u"137"_s, u"138"_s}));
}

// Distribution answers given through the transmit hook: what is filed, under which name, and what is refused.
TEST(CTeRespostas, DistributionFilesProcessedDocumentsAndEventsUnderTheirDigitsOnly)
{
    ComponenteCTeTeste t;
    const QString pasta = t.pasta.filePath(u"recebidos"_s);
    t.cte.Configuracoes().Arquivos().DownloadDFe.PathDownload = pasta;
    QString resposta;
    t.cte.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString& retorno, int& http,
                           int& interno) {
        retorno = resposta;
        http = 200;
        interno = 0;
    };
    const QString chave = ChaveTeste(57, 500, u"11222333000181"_s);
    // Packs an XML the way the distribution carries it, compressed with gzip and written in
    // Base64, next to its number and schema name.
    const auto doc = [](const QString& nsu, const QString& schema, const QString& xml) {
        return u"<docZip NSU=\""_s + nsu + u"\" schema=\""_s + schema + u"\">"_s + dfe::CompactarGzipBase64(xml) +
               u"</docZip>"_s;
    };
    // The Id is inserted as given, so a case can pass one that is not "CTe" followed by a key.
    const auto processado = [](const QString& id) {
        return u"<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\""_s + id +
               u"\" versao=\"4.00\"><ide><dhEmi>2024-03-05T10:00:00-03:00</dhEmi></ide><emit><CNPJ>11222333000181"
               u"</CNPJ><xNome>EMITENTE</xNome></emit></infCte></CTe><protCTe versao=\"4.00\"><infProt><cStat>100"
               u"</cStat><nProt>135240000000001</nProt></infProt></protCTe></cteProc>"_s;
    };
    // Only the Id changes between events; the type and the key inside stay the same. An event with
    // the Id of type 110110 still says 110111 in tpEvento, so the file name expected below can
    // only come from the Id.
    const auto evento = [&](const QString& id) {
        return u"<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><eventoCTe versao=\"4.00\">"
               u"<infEvento Id=\""_s + id + u"\"><tpEvento>110111</tpEvento><CNPJ>11222333000181</CNPJ><chCTe>"_s +
               chave + u"</chCTe><dhEvento>2024-03-06T10:00:00-03:00</dhEvento></infEvento></eventoCTe>"
                       u"</procEventoCTe>"_s;
    };
    // The reason repeats the status number ("Motivo 138"), which lets the loop check that Msg
    // comes from the answer of the current case.
    const auto envelope = [](int cStat, const QString& lote) {
        return u"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
               u"<cteDistDFeInteresseResponse><cteDistDFeInteresseResult><retDistDFeInt "
               u"xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>X</verAplic>"
               u"<cStat>"_s + QString::number(cStat) + u"</cStat><xMotivo>Motivo "_s + QString::number(cStat) +
               u"</xMotivo><dhResp>2024-03-06T11:00:00-03:00</dhResp><ultNSU>000000000000004</ultNSU>"
               u"<maxNSU>000000000000004</maxNSU>"_s + lote + u"</retDistDFeInt></cteDistDFeInteresseResult>"
               u"</cteDistDFeInteresseResponse></soap:Body></soap:Envelope>"_s;
    };
    const QString id1 = u"ID110111"_s + chave + u"001"_s, id2 = u"ID110110"_s + chave + u"001"_s;
    TDistribuicaoDFe& d = t.cte.WebServices().DistribuicaoDFe;
    d.CNPJCPF = u"11222333000181"_s;
    d.ultNSU = u"0"_s;

    // One answer and what it must lead to: the result of Executar, the file names in the order of
    // ListaArqs, and the count of refused items.
    struct Caso {
        const char* nome;
        int cStat;
        QString lote;
        bool resultado;
        QStringList nomes;
        int recusados;
    };
    // A summary holds just a key. The first case expects one name for its two items and no
    // refusal, so a summary is passed over: neither filed nor counted as refused.
    const QString resumo = u"<resCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.00\"><chCTe>"_s + chave +
                           u"</chCTe></resCTe>"_s;
    for (const Caso& c : {
             Caso{"um resumo e um CT-e processado", 138,
                  u"<loteDistDFeInt>"_s + doc(u"000000000000001"_s, u"resCTe_v1.00.xsd"_s, resumo) +
                      doc(u"000000000000002"_s, u"procCTe_v4.00.xsd"_s, processado(u"CTe"_s + chave)) +
                      u"</loteDistDFeInt>"_s,
                  true, {chave + u"-cte.xml"_s}, 0},
             Caso{"dois eventos pelos seus Ids", 138,
                  u"<loteDistDFeInt>"_s + doc(u"000000000000003"_s, u"procEventoCTe_v4.00.xsd"_s, evento(id1)) +
                      doc(u"000000000000004"_s, u"procEventoCTe_v4.00.xsd"_s, evento(id2)) + u"</loteDistDFeInt>"_s,
                  true, {id1.mid(2) + u"-procEventoCTe.xml"_s, id2.mid(2) + u"-procEventoCTe.xml"_s}, 0},
             Caso{"uma chave com ../ e um Id sem dígitos", 138,
                  u"<loteDistDFeInt>"_s +
                      doc(u"000000000000005"_s, u"procCTe_v4.00.xsd"_s, processado(u"CTe../../../../../tmp/fora"_s)) +
                      doc(u"000000000000006"_s, u"procEventoCTe_v4.00.xsd"_s, evento(u"ID../../fora"_s)) +
                      u"</loteDistDFeInt>"_s,
                  true, {}, 2},
             Caso{"outro status: falso, o documento já lido arquivado", 656,
                  u"<loteDistDFeInt>"_s + doc(u"000000000000007"_s, u"procCTe_v4.00.xsd"_s, processado(u"CTe"_s + chave)) +
                      u"</loteDistDFeInt>"_s,
                  false, {chave + u"-cte.xml"_s}, 0},
         }) {
        SCOPED_TRACE(c.nome);
        // The first and the last case file the same name, so a file left from one would hide a
        // miss in the other. Removing the folder also means the component has to create it again.
        QDir(pasta).removeRecursively();
        resposta = envelope(c.cStat, c.lote);
        EXPECT_EQ(d.Executar(), c.resultado);
        EXPECT_EQ(d.Msg, u"Motivo "_s + QString::number(c.cStat));
        EXPECT_EQ(d.ListaArqs, c.nomes);
        EXPECT_EQ(d.Recusados.size(), c.recusados) << qPrintable(d.Recusados.join(u'\n'));
        QStringList salvos;
        // Lists what is really on disk and compares it with the expected names, so a file written
        // but not reported fails too. Both sides are sorted because the directory order is not
        // fixed.
        for (const QString& f : Arquivos(pasta, u".xml"_s))
            salvos << QFileInfo(f).fileName();
        salvos.sort();
        QStringList esperados = c.nomes;
        esperados.sort();
        EXPECT_EQ(salvos, esperados);
    }
    for (QDir acima(t.pasta.path()); acima.cdUp() && acima.path() != u"/"_s;)
        EXPECT_EQ(acima.entryList({u"*fora*"_s}, QDir::Files), QStringList()) << qPrintable(acima.path());
    // The place the first irregular Id would lead to if its "../" steps were followed, with the
    // usual suffix added.
    EXPECT_FALSE(QFile::exists(u"/tmp/fora-cte.xml"_s));
}

TEST_F(CTeSefazEventos, FreeSendingGoesOnlyToAVerifiedPeerAndAFaultFails)
{
    TCTeEnvioWebService& e = t.cte.WebServices().EnvioWebService;
    const QString status = u"<consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><tpAmb>2"
                           u"</tpAmb><xServ>STATUS</xServ></consStatServCte>"_s;
    // Fills in all three inputs before each send and returns the message of a failure. An empty
    // text means that the send went through.
    const auto enviar = [&](const QString& url, const QString& xml) {
        e.URLEnvio = url;
        e.XMLEnvio = xml;
        e.SoapAction = u"http://www.portalfiscal.inf.br/cte/wsdl/CteStatusServico"_s;
        return Mensagem([&] { e.Executar(); });
    };
    QList<int> estados;
    t.cte.OnStatusChange = [&] { estados << t.cte.Status(); };
    const QString endereco = sefaz().Base() + u"/CTe_SP_H/CTeStatusServico"_s;
    EXPECT_EQ(enviar(endereco, status), QString());
    EXPECT_TRUE(e.RetWS.contains(u"<cStat>107</cStat>"_s)) << qPrintable(e.RetWS);
    // The header's versaoDados is the versao of the XML being sent, here 3.00.
    EXPECT_TRUE(e.EnvelopeSoap.contains(u"<versaoDados>3.00</versaoDados>"_s));
    // Free sending announces no status of its own: whatever changes are reported, the component is
    // idle.
    for (int s : estados)
        EXPECT_EQ(s, stCTeIdle);
    // The count taken here is the base for telling, at the end, which of the three failures that
    // follow got as far as the authority.
    const qsizetype atendidos = sefaz().Pedidos().size();

    // What the stand-in does not know is answered with a fault (HTTP 500): a failure, not an answer.
    EXPECT_NE(enviar(endereco, u"<qualquer versao=\"1.00\"/>"_s), QString());
    // Plain HTTP and a peer whose certificate does not verify are refused before anything is posted.
    EXPECT_NE(enviar(u"http://127.0.0.1:9/CTeStatusServico"_s, status), QString());
    test::AutoridadeTeste outra(u"Outra Autoridade"_s);
    const QString ca = t.pasta.filePath(u"outra-ca.pem"_s);
    QFile arquivo(ca);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(outra.CertificadoPem());
    // Closed before the path is handed over, so that the certificate is completely on disk when
    // the component reads it.
    arquivo.close();
    t.cte.Configuracoes().Certificados().setArquivoCA(ca);
    EXPECT_NE(enviar(endereco, status), QString());
    // Just one more request arrived: the unknown message, answered with a fault. The plain HTTP
    // address and the unverified peer add nothing.
    EXPECT_EQ(sefaz().Pedidos().size(), atendidos + 1);

    // A fault answered with HTTP 200 fails all the same, its reason the message.
    t.cte.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString& retorno, int& http,
                          int& interno) {
        retorno = u"<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault>"
                  u"<soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text "
                  u"xml:lang=\"pt\">Servico indisponivel</soap:Text></soap:Reason></soap:Fault></soap:Body>"
                  u"</soap:Envelope>"_s;
        http = 200;
        interno = 0;
    };
    e.URLEnvio = endereco;
    e.XMLEnvio = status;
    // Called directly and not through enviar, because here the failure is read from the false
    // result and from Msg. The hook supplies the answer, so the authority file changed above plays
    // no part.
    EXPECT_FALSE(e.Executar());
    EXPECT_EQ(e.Msg, u"Servico indisponivel"_s);
}
