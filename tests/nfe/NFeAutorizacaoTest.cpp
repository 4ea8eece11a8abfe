// The authorisation road against the tax authority stand-in: status, synchronous NFC-e, an asynchronous batch
// polled by receipt, the lost answer recovered by consultation, and the limits refused before anything is sent.
#include "ComponenteNFeTeste.h"

#include "dfe/DFeUtil.h"
#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/NFeCadastro.h"
#include "nfe/ws/NFeDistribuicao.h"
#include "nfe/ws/NFeEvento.h"
#include "nfe/ws/NFeInutilizacao.h"
#include "nfe/ws/NFeWebServices.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <zlib.h>

#include <sys/resource.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Adds a note to the component's list and fills it with the complete sample for the model, then
// sets its own number, code and issue time. The reference belongs to the list, so a caller must
// not use it after NotasFiscais().Clear().
NotaFiscal& Nova(TVUVuNFe& nfe, int modelo = 55, int numero = 4321)
{
    NotaFiscal& n = nfe.NotasFiscais().Add();
    // Add() has already put the component's verProc in the note. The assignment of the whole
    // sample below would overwrite it, so it is kept aside and put back.
    const QString verProc = n.NFe.Ide.verProc;
    n.NFe = NFeCompleta(modelo);
    n.NFe.Ide.verProc = verProc;
    n.NFe.Ide.nNF = numero;
    // Number 101 gives code 10000101. Two notes made with the same number therefore share the code
    // too, and a test that wants different keys must change cNF before signing.
    n.NFe.Ide.cNF = 10000000 + numero;
    n.NFe.Ide.dEmi = QDateTime::currentDateTime().addSecs(-60);
    return n;
}

QString Ler(const QString& arquivo)
{
    // A file that can't be opened reads as an empty text, so a missing document shows up as a
    // failed contains() in the caller.
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The processed documents saved under the component's folder.
QStringList Processados(const QString& pasta)
{
    // Only files whose content holds the nfeProc wrapper count. A file ending in "-nfe.xml"
    // without it is left out, so the size of the result is the number of documents saved with
    // their protocol.
    QStringList r;
    QDir d(pasta);
    for (const QString& f : d.entryList({QStringLiteral("*-nfe.xml")}, QDir::Files, QDir::Name))
        if (Ler(d.filePath(f)).contains(QStringLiteral("<nfeProc")))
            r << d.filePath(f);
    // The saved files may lie at any depth, so each subfolder is searched the same way. Without
    // NoDotAndDotDot the entries "." and ".." would make the recursion endless.
    for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        r << Processados(d.filePath(sub));
    return r;
}

} // namespace

TEST(NFeAutorizacao, StatusAndSynchronousNFCe)
{
    ComponenteNFeTeste t(true);
    ASSERT_EQ(t.sefaz->Erro(), QString());
    TWebServices& ws = t.nfe.WebServices();
    ASSERT_TRUE(ws.StatusServico.Executar()) << qPrintable(ws.StatusServico.Msg);
    EXPECT_EQ(ws.StatusServico.cStat, 107);
    EXPECT_EQ(t.nfe.Status(), stIdle);

    // The component's model and the note's own are separate settings: this one configures the
    // component, and the 65 passed to Nova() picks the sample document. Both must name the NFC-e.
    t.nfe.Configuracoes().Geral().setModeloDF(moNFCe);
    NotaFiscal& n = Nova(t.nfe, 65);
    n.Assinar();
    ws.Enviar.Lote = QStringLiteral("1");
    ASSERT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg + u'\n' + ws.Enviar.RetWS);
    // The test never sets Sincrono. The component itself chooses the synchronous mode for the
    // single NFC-e, and the message must say the same in indSinc.
    EXPECT_TRUE(ws.Enviar.Sincrono);
    EXPECT_TRUE(ws.Enviar.DadosMsg.contains(QStringLiteral("<indSinc>1</indSinc>")));
    EXPECT_EQ(ws.Enviar.cStat, 100);
    EXPECT_FALSE(ws.Enviar.Protocolo.isEmpty());
    EXPECT_TRUE(n.Confirmada());
    // The protocol must reach both the service object and the note it belongs to, because later
    // operations read it from the note.
    EXPECT_EQ(n.NFe.procNFe.nProt, ws.Enviar.Protocolo);
    const QStringList salvos = Processados(t.pasta.filePath(QStringLiteral("docs")));
    // An ASSERT and not an EXPECT, since salvos[0] is read next and an empty list would crash the
    // test.
    ASSERT_EQ(salvos.size(), 1);
    const QString proc = Ler(salvos[0]);
    EXPECT_TRUE(proc.contains(QStringLiteral("<nfeProc"))) << qPrintable(proc.left(200));
    // ErrosSchema returns the validation errors as text, so an empty string means the document is
    // valid against the schema.
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procNFe_v4.00.xsd")), QString());
}

TEST(NFeAutorizacao, SVRSReceiptTimeTakenBackOutsideDaylightSaving)
{
    const QString svrs = QStringLiteral("https://nfe.svrs.rs.gov.br/ws/NfeStatusServico/NfeStatusServico4.asmx");
    const QString sp = QStringLiteral("https://nfe.fazenda.sp.gov.br/ws/nfestatusservico4.asmx");
    // Each text carries its own UTC offset, so the instants compared don't depend on the time zone
    // of the machine running the test.
    const auto em = [](const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); };
    // A fixed "now" is passed to the function, so the cases give the same result on whatever day
    // they run.
    const QDateTime agora = em("2026-06-10T12:00:00-03:00");
    // Against a "now" of 12:00:00, the first case is received at 12:01:10 and must become
    // 11:01:10, while the second, at 11:59:10, is already past and stays. The third is an hour
    // ahead but comes from another authority's address, so it stays too. The 2018 cases turn on
    // the state and the season: RJ keeps its December time and loses an hour in June, and BA loses
    // the hour in December.
    struct Caso {
        QString url;
        int cUF;
        QDateTime recebido;
        QDateTime esperado;
    } casos[] = {
        {svrs, 32, agora.addSecs(70), agora.addSecs(70 - 3600)},
        {svrs, 32, agora.addSecs(-50), agora.addSecs(-50)},
        {sp, 35, agora.addSecs(3600), agora.addSecs(3600)},
        // RJ in summer 2018 kept daylight-saving time; BA never did.
        {svrs, 33, em("2018-12-01T12:00:00-02:00"), em("2018-12-01T12:00:00-02:00")},
        {svrs, 33, em("2018-06-01T12:00:00-03:00"), em("2018-06-01T11:00:00-03:00")},
        {svrs, 29, em("2018-12-01T12:00:00-03:00"), em("2018-12-01T11:00:00-03:00")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CorrigirRecebimentoSVRS(c.url, c.recebido, c.cUF, agora), c.esperado)
            << c.cUF << ' ' << qPrintable(c.recebido.toString(Qt::ISODate));
}

TEST(NFeAutorizacao, BatchPolledByReceiptWithOneRejected)
{
    ComponenteNFeTeste t(true);
    ASSERT_EQ(t.sefaz->Comando(QStringLiteral("processamento 2")), QString());
    TWebServices& ws = t.nfe.WebServices();
    Nova(t.nfe, 55, 101);
    Nova(t.nfe, 55, 102);
    NotaFiscal& terceira = Nova(t.nfe, 55, 101); // the first's number under another key: 539
    // Must happen before signing, because the code is part of the access key. Nova() gave this
    // note 10000101, the same as the first, and with equal keys the refusal would not be the one
    // for a number reused under another key.
    terceira.NFe.Ide.cNF = 33333333;
    t.nfe.NotasFiscais().Assinar();
    ws.Enviar.Lote = QStringLiteral("7");
    ASSERT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);
    // 103 only says that the batch was received. Executar() returns true here though no note is
    // authorised yet; the outcome comes from polling with the 15-digit receipt.
    EXPECT_EQ(ws.Enviar.cStat, 103);
    EXPECT_EQ(ws.Enviar.GetRecibo().size(), 15);
    EXPECT_TRUE(ws.Enviar.DadosMsg.contains(QStringLiteral("<indSinc>0</indSinc>")));

    QList<int> esperas;
    // Replaces the real wait with a record of its length, so the test runs without sleeping and
    // can check the timing exactly.
    ws.Retorno.Aguardar = [&](int ms) { esperas << ms; };
    t.nfe.Configuracoes().WebServices().AguardarConsultaRet = 2500;
    ws.Retorno.Recibo = ws.Enviar.GetRecibo();
    // Polling succeeds as soon as the batch has been processed, even with a rejected note in it.
    // The caller has to look at each note, or at Msg, to learn which ones failed.
    ASSERT_TRUE(ws.Retorno.Executar()) << qPrintable(ws.Retorno.Msg);
    EXPECT_EQ(ws.Retorno.Consultas, 3); // 105, 105, 104
    // The configured 2500 ms is waited once, before the first consultation; the later ones are
    // 1000 ms apart.
    EXPECT_EQ(esperas, (QList<int>{2500, 1000, 1000}));
    EXPECT_EQ(t.nfe.Status(), stIdle);
    TNotasFiscais& notas = t.nfe.NotasFiscais();
    EXPECT_TRUE(notas[0].Confirmada());
    EXPECT_TRUE(notas[1].Confirmada());
    EXPECT_FALSE(notas[2].Confirmada());
    EXPECT_EQ(notas[2].CStat(), 539);
    // Each unconfirmed note is listed as its number, an arrow and its status, so the third note
    // reads 101->539 although the first, confirmed one has the number 101 as well.
    EXPECT_TRUE(ws.Retorno.Msg.startsWith(QStringLiteral("Nota(s) não confirmadas:\n101->539-")))
        << qPrintable(ws.Retorno.Msg);
    // The rejected note leaves no processed document: three were sent and two are saved.
    EXPECT_EQ(Processados(t.pasta.filePath(QStringLiteral("docs"))).size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ErrosSchema(notas[i].XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")), QString());

    // The receipt asked once reads the same result and leaves the documents alone.
    notas[2].NFe.procNFe.cStat = 0;
    // The third note's status was zeroed just above, so that any write by this service would show.
    // It must still be 0 afterwards, though the answer carries all three protocols.
    ws.Recibo.Recibo = ws.Enviar.GetRecibo();
    ASSERT_TRUE(ws.Recibo.Executar()) << qPrintable(ws.Recibo.Msg);
    EXPECT_EQ(ws.Recibo.NFeRetorno.ProtDFe.Count(), 3);
    EXPECT_EQ(notas[2].CStat(), 0);
    EXPECT_TRUE(notas[0].Confirmada());

    // Still in processing after every try: the last answer's status, and false.
    ASSERT_EQ(t.sefaz->Comando(QStringLiteral("processamento 9")), QString());
    // Ends the life of the three notes; `terceira` must not be used from here on. The reference
    // `notas` stays good, since it is the list itself.
    notas.Clear();
    Nova(t.nfe, 55, 200);
    // The zipped message travels in an element of its own and under an action ending in ZIP. Both
    // must change together with the content.
    ws.Enviar.Zipado = true; // as gzip in Base64
    ASSERT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);
    EXPECT_TRUE(ws.Enviar.EnvelopeSoap.contains(QStringLiteral("<nfeDadosMsgZip xmlns=")));
    EXPECT_TRUE(ws.Enviar.SoapAction.endsWith(QStringLiteral("ZIP")));
    ws.Enviar.Zipado = false;
    t.nfe.Configuracoes().WebServices().AguardarConsultaRet = 0;
    // Two tries are counted after the first consultation: one query, then two more with a wait
    // before each, which makes three consultations and two waits.
    t.nfe.Configuracoes().WebServices().setTentativas(2);
    esperas.clear();
    ws.Retorno.Recibo = ws.Enviar.GetRecibo();
    // Running out of tries is reported by the return value and not by an error, and cStat keeps
    // 105, so the caller can tell a batch still pending from one refused.
    EXPECT_FALSE(ws.Retorno.Executar());
    EXPECT_EQ(ws.Retorno.Consultas, 3);
    EXPECT_EQ(ws.Retorno.cStat, 105);
    // With AguardarConsultaRet at 0 there is no first wait at all, not even one recorded as 0, so
    // only the two pauses between consultations remain.
    EXPECT_EQ(esperas, (QList<int>{1000, 1000}));
}

TEST(NFeAutorizacao, LostAnswerRecoveredByKey)
{
    ComponenteNFeTeste t(true);
    TWebServices& ws = t.nfe.WebServices();
    NotaFiscal& n = Nova(t.nfe, 55, 555);
    n.Assinar();
    // Key and signed text are copied before sending. They are compared afterwards to show that the
    // failed call changed neither, and they outlive the note when the list is cleared below.
    const QString chave = n.NumID();
    const QString assinado = n.XMLAssinado();
    t.sefaz->Falhar(QStringLiteral("NfeAutorizacao"), QStringLiteral("descartar"));
    ws.Enviar.Lote = QStringLiteral("1");
    ws.Enviar.Sincrono = true;
    const QString erro = MensagemDeErro([&] { ws.Enviar.Executar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Resposta desconhecida"))) << qPrintable(erro);
    // This flag tells an unknown outcome from a refusal. The note's status stays 0 and its key and
    // signed text stay as they were, so it can be consulted by the same key rather than issued
    // anew.
    EXPECT_TRUE(ws.Enviar.RespostaDesconhecida);
    EXPECT_EQ(n.CStat(), 0); // not a refusal
    EXPECT_EQ(n.NumID(), chave);
    EXPECT_EQ(n.XMLAssinado(), assinado);

    // The consultation looks for the key among the loaded notes and writes the protocol into the
    // one that has it, which is how `n` becomes confirmed without being sent again.
    ws.Consulta.SetNFeChave(chave);
    ASSERT_TRUE(ws.Consulta.Executar()) << qPrintable(ws.Consulta.Msg);
    EXPECT_EQ(ws.Consulta.cStat, 100);
    EXPECT_TRUE(n.Confirmada());
    const QString protocolo = n.NFe.procNFe.nProt;
    EXPECT_FALSE(protocolo.isEmpty());
    EXPECT_EQ(ErrosSchema(n.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")), QString());

    // The same signed document again: 204 naming the one note the stand-in holds; a consultation recovers it the
    // same way.
    TNotasFiscais& notas = t.nfe.NotasFiscais();
    // Destroys `n`. What follows works with the copied texts and with notas[0], the note loaded
    // again from the signed XML without any protocol.
    notas.Clear();
    ASSERT_TRUE(notas.LoadFromString(assinado));
    // Lote and Sincrono still hold the values set for the first sending. The refusal as a
    // duplicate must leave the note unconfirmed, though Msg already names the existing protocol.
    EXPECT_FALSE(ws.Enviar.Executar());
    EXPECT_EQ(ws.Enviar.cStat, 204);
    EXPECT_TRUE(ws.Enviar.Msg.contains(protocolo)) << qPrintable(ws.Enviar.Msg);
    EXPECT_FALSE(notas[0].Confirmada());
    ws.Consulta.SetNFeChave(chave);
    ASSERT_TRUE(ws.Consulta.Executar());
    EXPECT_EQ(notas[0].NFe.procNFe.nProt, protocolo);

    // A key that is none is refused before anything is sent.
    EXPECT_EQ(MensagemDeErro([&] { ws.Consulta.SetNFeChave(QStringLiteral("123")); }),
              QStringLiteral("Chave \"123\" inválida."));
}

TEST(NFeAutorizacao, LimitsRefusedBeforeSending)
{
    ComponenteNFeTeste t(true);
    TWebServices& ws = t.nfe.WebServices();
    TNotasFiscais& notas = t.nfe.NotasFiscais();
    t.nfe.Configuracoes().Geral().setModeloDF(moNFCe);
    // Two notes are enough to pass the NFC-e limit of one per sending.
    Nova(t.nfe, 65, 1);
    Nova(t.nfe, 65, 2);
    EXPECT_EQ(MensagemDeErro([&] { ws.Enviar.Executar(); }),
              QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2"));

    t.nfe.Configuracoes().Geral().setModeloDF(moNFe);
    notas.Clear();
    // 51 is the smallest number above the limit of 50 and is named back in the message.
    for (int i = 1; i <= 51; ++i)
        Nova(t.nfe, 55, i);
    EXPECT_EQ(MensagemDeErro([&] { ws.Enviar.Executar(); }),
              QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));

    notas.Clear();
    // A single note, so the limit on their number can't be what stops it. The 760 added items
    // swell the message past 500 Kbytes, that is 500 * 1024 = 512000.
    NotaFiscal& grande = Nova(t.nfe, 55, 60);
    for (int i = 0; i < 760; ++i)
        AdicionarItem(grande.NFe, QStringLiteral("P%1").arg(i), 1, 1);
    const QString erro = MensagemDeErro([&] { ws.Enviar.Executar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ")))
        << qPrintable(erro);
    // The size is checked on the finished message, so DadosMsg is already filled when the sending
    // is refused.
    EXPECT_GT(ws.Enviar.DadosMsg.size(), 512000);
    EXPECT_EQ(t.sefaz->Pedidos().size(), 0);
    EXPECT_EQ(t.nfe.Status(), stIdle);
}

TEST(NFeEvento, CorrectionLetterAndCancellation)
{
    ComponenteNFeTeste t(true);
    TWebServices& ws = t.nfe.WebServices();
    NotaFiscal& n = Nova(t.nfe, 55, 700);
    n.Assinar();
    ws.Enviar.Lote = QStringLiteral("1");
    ws.Enviar.Sincrono = true;
    // The events below need an authorised note: the correction refers to its key and the
    // cancellation to its protocol, so the test stops if this sending fails.
    ASSERT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);
    const QString chave = n.NumID();

    // A correction shorter than its schema's 15 characters is refused before anything is sent.
    TEventoNFe& eventos = t.nfe.EventoNFe();
    TInfEvento& curta = eventos.Evento.New()->InfEvento;
    curta.tpEvento = teCCe;
    curta.chNFe = chave;
    curta.detEvento.xCorrecao = QStringLiteral("curta");
    // The authorisation above has already made requests, so the count is compared with the one
    // before the call and not with zero.
    const qsizetype antes = t.sefaz->Pedidos().size();
    EXPECT_TRUE(MensagemDeErro([&] { t.nfe.EnviarEvento(1); })
                    .contains(QStringLiteral("Falha na validação dos dados do Evento: ")));
    EXPECT_EQ(t.sefaz->Pedidos().size(), antes);
    // Takes the refused event out, or it would go along in the next batch and fail it again.
    // `curta` points to nothing after this.
    eventos.Evento.Clear();

    // Caller texts are escaped: a correction with "&" and "<" travels as text, signed.
    TInfEventoCollectionItem& itemCCe = *eventos.Evento.New();
    TInfEvento& cce = itemCCe.InfEvento;
    cce.tpEvento = teCCe;
    cce.chNFe = chave;
    cce.detEvento.xCorrecao = QStringLiteral("Peso & volumes corrigidos: <12> caixas de papelão");
    ASSERT_TRUE(t.nfe.EnviarEvento(1)) << qPrintable(ws.EnvEvento.Msg);
    // 128 is the status of the batch and 135 that of the event inside it. A processed batch can
    // still hold a refused event, so both are checked.
    EXPECT_EQ(ws.EnvEvento.cStat, 128);
    ASSERT_EQ(itemCCe.RetInfEvento.cStat, 135) << qPrintable(itemCCe.RetInfEvento.xMotivo);
    // The Id is "ID", the event type 110110, the 44 digits of the key and the sequence, 54
    // characters in all. The test sets no sequence number, so 01 comes from the component.
    EXPECT_EQ(cce.Id, QStringLiteral("ID110110") + chave + QStringLiteral("01"));
    // Copied now because the item disappears with the Clear() before the cancellation, while the
    // path is needed again near the end of the test.
    const QString arquivoCCe = itemCCe.RetInfEvento.NomeArquivo;
    const QString procCCe = Ler(arquivoCCe);
    EXPECT_TRUE(itemCCe.RetInfEvento.NomeArquivo.endsWith(cce.Id.mid(2) + QStringLiteral("-procEventoNFe.xml")));
    EXPECT_TRUE(procCCe.contains(QStringLiteral("Peso &amp; volumes corrigidos: &lt;12&gt;")));
    QString erro;
    // The signature is checked on the saved file, after the event has been wrapped together with
    // its answer, so a wrapping that altered the signed element would be caught.
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(procCCe, erro, QStringLiteral("infEvento"))) << qPrintable(erro);
    EXPECT_EQ(ErrosSchema(procCCe, QStringLiteral("procCCeNFe_v1.00.xsd")), QString());

    // The cancellation takes the document's protocol.
    eventos.Evento.Clear();
    TInfEventoCollectionItem& itemCanc = *eventos.Evento.New();
    TInfEvento& canc = itemCanc.InfEvento;
    canc.tpEvento = teCancelamento;
    canc.chNFe = chave;
    canc.detEvento.xJust = QStringLiteral("Pedido desfeito pelo cliente & devolvido");
    ASSERT_TRUE(t.nfe.EnviarEvento(2)) << qPrintable(ws.EnvEvento.Msg);
    ASSERT_EQ(itemCanc.RetInfEvento.cStat, 135) << qPrintable(itemCanc.RetInfEvento.xMotivo);
    // The test never fills nProt. The component finds the loaded note with the same key and takes
    // the protocol from it.
    EXPECT_EQ(canc.detEvento.nProt, n.NFe.procNFe.nProt);
    const QString procCanc = Ler(itemCanc.RetInfEvento.NomeArquivo);
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(procCanc, erro, QStringLiteral("infEvento"))) << qPrintable(erro);
    EXPECT_EQ(ErrosSchema(procCanc, QStringLiteral("procEventoCancNFe_v1.00.xsd")), QString());

    // The consultation: cancelled with both events, and the note no longer reads as confirmed.
    ws.Consulta.SetNFeChave(chave);
    ASSERT_TRUE(ws.Consulta.Executar()) << qPrintable(ws.Consulta.Msg);
    EXPECT_EQ(ws.Consulta.cStat, 101);
    EXPECT_EQ(ws.Consulta.procEventoNFe.size(), 2);
    // After a cancellation the protocol reported is the cancellation event's and no longer the
    // authorisation's.
    EXPECT_EQ(ws.Consulta.Protocolo, itemCanc.RetInfEvento.nProt);
    EXPECT_EQ(n.CStat(), 101);
    EXPECT_FALSE(n.Confirmada());
    // The processed note and both events in one document beside it.
    const QString combinado = Ler(n.CalcularPathArquivo() + chave + QStringLiteral("-NFeDFe.xml"));
    EXPECT_EQ(combinado, ws.Consulta.XMLNFeDFe);
    EXPECT_TRUE(combinado.contains(QStringLiteral("<NFeDFe><procNFe versao=\"4.00\"><NFe")));
    EXPECT_EQ(combinado.count(QStringLiteral("<procEventoNFe")), 3); // the outer one around both events
    // Each event saved as a file of its own, named by its Id's digits, valid against its schema.
    QFile::remove(arquivoCCe);
    // Both event files were written when the events were sent. They are removed so that finding
    // them again proves the consultation wrote them.
    QFile::remove(itemCanc.RetInfEvento.NomeArquivo);
    ws.Consulta.ExtrairEventos = true;
    ASSERT_TRUE(ws.Consulta.Executar());
    EXPECT_TRUE(ws.Consulta.EventosRecusados.isEmpty());
    EXPECT_EQ(ErrosSchema(Ler(arquivoCCe), QStringLiteral("procCCeNFe_v1.00.xsd")), QString());
    EXPECT_EQ(ErrosSchema(Ler(itemCanc.RetInfEvento.NomeArquivo), QStringLiteral("procEventoCancNFe_v1.00.xsd")), QString());

    // 21 events are refused before anything is sent.
    const qsizetype pedidos = t.sefaz->Pedidos().size();
    eventos.Evento.Clear();
    // These events hold nothing but a key. The error must still be the one about their number, so
    // the count is checked before the contents.
    for (int i = 0; i < 21; ++i)
        eventos.Evento.New()->InfEvento.chNFe = chave;
    EXPECT_EQ(MensagemDeErro([&] { t.nfe.EnviarEvento(3); }),
              QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
    EXPECT_EQ(t.sefaz->Pedidos().size(), pedidos);
}

TEST(NFeEvento, EPECRoutedByModel)
{
    // São Paulo's NFC-e EPEC goes to its own service; an NF-e's to the national authority.
    struct Caso {
        TdfeModeloDF modelo;
        // The two keys differ only in digits 21 and 22, which hold the model: 65 for the NFC-e and
        // 55 for the NF-e.
        const char* chave;
        TdfeServicoNFe servico;
        const char* url;
    } casos[] = {
        {moNFCe, "35261211222333000181650010000000011000000010", snEventoEPEC,
         "https://homologacao.nfce.epec.fazenda.sp.gov.br/EPECws/RecepcaoEPEC.asmx"},
        {moNFe, "35261211222333000181550010000000011000000010", snRecepcaoEventoAN,
         "https://hom1.nfe.fazenda.gov.br/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"},
    };
    for (const Caso& c : casos) {
        ComponenteNFeTeste t;
        t.nfe.Configuracoes().Geral().setModeloDF(c.modelo);
        TInfEvento& epec = t.nfe.EventoNFe().Evento.New()->InfEvento;
        epec.tpEvento = teEPECNFe;
        epec.chNFe = QString::fromLatin1(c.chave);
        TNFeEnvEvento& envio = t.nfe.WebServices().EnvEvento;
        // The error text is dropped on purpose. The service and its address are chosen before the
        // event is validated, so both can be read after the failure.
        MensagemDeErro([&] { envio.Executar(); }); // the empty detail stops it before anything is sent
        EXPECT_EQ(envio.TipoServico, c.servico) << c.chave;
        EXPECT_EQ(envio.URL, QString::fromLatin1(c.url));
    }
}

TEST(NFeInutilizacao, RangeDisabledAndItsNumbersRefused)
{
    QString id;
    // The Id is "ID", state 35, year 24, the 14 digits of the CNPJ without punctuation, model 55,
    // series 001, then the first and last numbers in nine digits each: 000000010 and 000000012.
    const QString texto = TNFeInutilizacao::GerarInutNFe(taHomologacao, 35, 2024, QStringLiteral("11.222.333/0001-44"),
                                                         55, 1, 10, 12, QStringLiteral("a & b"), QStringLiteral("4.00"),
                                                         id);
    EXPECT_EQ(id, QStringLiteral("ID35241122233300014455001000000010000000012"));
    EXPECT_TRUE(texto.contains(QStringLiteral("<ano>24</ano>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<xJust>a &amp; b</xJust>")));
    // A year already given as 24 is accepted like 2024. A CPF has 11 digits and is filled with
    // zeros on the left to the 14 of a CNPJ; it starts at position 6, after "ID", the state and
    // the year.
    TNFeInutilizacao::GerarInutNFe(taHomologacao, 51, 24, QStringLiteral("52998224725"), 55, 1, 1, 1, {}, {}, id);
    EXPECT_EQ(id.mid(6, 14), QStringLiteral("00052998224725"));

    ComponenteNFeTeste t(true);
    TNFeInutilizacao& inu = t.nfe.WebServices().Inutilizacao;
    inu.CNPJ = QStringLiteral("11222333000181");
    // The model is refused before a request exists, which the empty list of requests confirms. The
    // same object is then corrected and used again.
    inu.Modelo = 57;
    EXPECT_EQ(MensagemDeErro([&] { inu.Executar(); }), QStringLiteral("Modelo Inválido: 57"));
    EXPECT_EQ(t.sefaz->Pedidos().size(), 0);
    inu.Modelo = 55;
    inu.Serie = 1;
    inu.Ano = QDate::currentDate().year();
    inu.NumeroInicial = 10;
    inu.NumeroFinal = 12;
    inu.Justificativa = QStringLiteral("Numeracao pulada por falha & reinicio do sistema");
    ASSERT_TRUE(inu.Executar()) << qPrintable(inu.Msg);
    EXPECT_EQ(inu.cStat, 102);
    EXPECT_FALSE(inu.Protocolo.isEmpty());
    const QString proc = Ler(inu.NomeArquivo);
    // The file is named by the digits of the ID alone, without its "ID" prefix.
    EXPECT_TRUE(inu.NomeArquivo.endsWith(SomenteDigitos(inu.ID) + QStringLiteral("-procInutNFe.xml")));
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procInutNFe_v4.00.xsd")), QString());
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(proc, erro, QStringLiteral("infInut"))) << qPrintable(erro);
    // The answer read into the component's disablement message, as the prints read it.
    TRetInutNFe& ret = t.nfe.InutNFe().RetInutNFe;
    // The raw answer is parsed a second time by another class, so range and protocol must come out
    // the same as those the service object read.
    ret.XmlRetorno = inu.RetWS;
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.nNFIni, 10);
    EXPECT_EQ(ret.nNFFin, 12);
    EXPECT_EQ(ret.nProt, inu.Protocolo);

    // Number 11 is no longer the issuer's to use.
    NotaFiscal& n = Nova(t.nfe, 55, 11);
    // The disablement covers numbers 10 to 12 of model 55, series 1. The note must be in that same
    // series, or its number 11 would still be free.
    n.NFe.Ide.serie = 1;
    TNFeRecepcao& enviar = t.nfe.WebServices().Enviar;
    enviar.Lote = QStringLiteral("3");
    enviar.Sincrono = true;
    EXPECT_FALSE(enviar.Executar());
    EXPECT_EQ(enviar.cStat, 206) << qPrintable(enviar.Msg);
    EXPECT_EQ(n.CStat(), 206);
}

namespace {

// `inicio`, `brancos` blanks and `fim`, gzip-packed in Base64 without ever holding the blanks.
QString Gzip64(const QByteArray& inicio, qsizetype brancos = 0, const QByteArray& fim = {})
{
    z_stream z{};
    // The 31 is zlib's largest window, 15, plus 16, which asks for a gzip header and trailer
    // instead of zlib's own.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    QByteArray saida;
    char bloco[65536];
    const QByteArray espacos(sizeof bloco, ' ');
    // Feeds one piece to the compressor and collects what comes out. A completely filled output
    // block may mean more is waiting, so deflate is called again until it leaves room in the
    // block.
    const auto passar = [&](const char* dados, qsizetype n, int descarga) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados));
        z.avail_in = uInt(n);
        do {
            z.next_out = reinterpret_cast<Bytef*>(bloco);
            z.avail_out = sizeof bloco;
            deflate(&z, descarga);
            saida.append(bloco, qsizetype(sizeof bloco - z.avail_out));
        } while (z.avail_out == 0);
    };
    passar(inicio.constData(), inicio.size(), Z_NO_FLUSH);
    // The same 64 KiB of blanks is fed over and over: 200 MiB take 3200 passes. std::min cuts the
    // last pass short when the amount is no multiple of the block.
    for (; brancos > 0; brancos -= espacos.size())
        passar(espacos.constData(), std::min(brancos, espacos.size()), Z_NO_FLUSH);
    // Needed even when `fim` is empty, because Z_FINISH is what writes out the pending data and
    // the gzip trailer.
    passar(fim.constData(), fim.size(), Z_FINISH);
    deflateEnd(&z);
    return QString::fromLatin1(saida.toBase64());
}

// Packs a text as UTF-8. The overload for bytes takes them as they are, which lets a test pack
// content that is not valid UTF-8.
QString Gzip64(const QString& texto)
{
    return Gzip64(texto.toUtf8());
}

// Wraps the given docZip elements in a successful distribution answer. The last and the highest
// NSU are both fixed at 20, whatever the batch holds.
QString RespostaDistribuicao(const QString& lote)
{
    return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                          "<nfeDistDFeInteresseResponse><nfeDistDFeInteresseResult><retDistDFeInt versao=\"1.01\">"
                          "<tpAmb>2</tpAmb><verAplic>x</verAplic><cStat>138</cStat><xMotivo>ok</xMotivo>"
                          "<ultNSU>000000000000020</ultNSU><maxNSU>000000000000020</maxNSU><loteDistDFeInt>") +
           lote +
           QStringLiteral("</loteDistDFeInt></retDistDFeInt></nfeDistDFeInteresseResult>"
                          "</nfeDistDFeInteresseResponse></soap:Body></soap:Envelope>");
}

// The NSU is padded to 15 digits, so 1 becomes 000000000000001. The content goes in unescaped and
// must already be Base64.
QString DocZip(int nsu, const QString& schema, const QString& conteudo)
{
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">").arg(nsu, 15, 10, QLatin1Char('0')).arg(schema) +
           conteudo + QStringLiteral("</docZip>");
}

// The peak of this process's resident memory, in MiB.
long PicoMemoriaMiB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives ru_maxrss in KiB, hence the division. The value is a high-water mark that never
    // falls, so only its growth tells what a call has used.
    return uso.ru_maxrss / 1024;
}

} // namespace

TEST(NFeDistribuicao, DocumentsUnpackedAndFiledByKey)
{
    ComponenteNFeTeste t(true);
    TWebServices& ws = t.nfe.WebServices();
    NotaFiscal& n = Nova(t.nfe, 55, 800);
    // Set before signing, since the recipient is part of the signed document. It must equal the
    // CNPJ that asks below for the note to be distributed to it.
    n.NFe.Dest.CNPJCPF = QStringLiteral("11222333000181"); // the company receives its own note
    n.Assinar();
    ws.Enviar.Lote = QStringLiteral("1");
    ws.Enviar.Sincrono = true;
    ASSERT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);

    TDistribuicaoDFe& dist = ws.DistribuicaoDFe;
    dist.cUFAutor = 35;
    dist.CNPJCPF = QStringLiteral("11222333000181");
    dist.ultNSU = QStringLiteral("0");
    ASSERT_TRUE(dist.Executar()) << qPrintable(dist.Msg);
    EXPECT_EQ(dist.cStat, 138);
    ASSERT_FALSE(dist.RetDistDFeInt().docZip.IsEmpty());
    const QString esperado = n.NumID() + QStringLiteral("-resNFe.xml");
    ASSERT_TRUE(std::any_of(dist.ListaArqs.begin(), dist.ListaArqs.end(),
                            [&](const QString& f) { return f.endsWith(esperado); }))
        << qPrintable(dist.ListaArqs.join(u'\n'));
    for (const QString& f : dist.ListaArqs)
        if (f.endsWith(esperado)) {
            EXPECT_TRUE(Ler(f).contains(n.NumID()));
        }

    // An answer whose key or event Id is no run of digits names no file: nothing is written outside the folder.
    QTemporaryDir fora;
    // An absolute path. Put after the run of ".." in the key and in the event Id, it climbs to the
    // root and comes down in this temporary folder, where a written file would be noticed.
    const QString alvo = QDir(fora.path()).filePath(QStringLiteral("x"));
    const QString resNFe = QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>"
                                          "../../../../../../..") + alvo + QStringLiteral("</chNFe></resNFe>");
    const QString procEvento = QStringLiteral("<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><evento><infEvento "
                                              "Id=\"ID/../../../../../..") + alvo + QStringLiteral("\"><tpEvento>110111</tpEvento>"
                                              "</infEvento></evento></procEventoNFe>");
    // Saving of events is switched on, otherwise the missing event file would prove nothing.
    t.nfe.Configuracoes().Arquivos().SalvarEvento = true;
    t.nfe.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString& resposta, int& http,
                           int& interno) {
        http = 200;
        interno = 0;
        resposta = RespostaDistribuicao(DocZip(1, u"resNFe_v1.01.xsd"_s, Gzip64(resNFe)) +
                                        DocZip(2, u"procEventoNFe_v1.00.xsd"_s, Gzip64(procEvento)));
    };
    ASSERT_TRUE(dist.Executar()) << qPrintable(dist.Msg);
    EXPECT_EQ(dist.RetDistDFeInt().docZip.Count(), 2);
    // A refused document doesn't fail the whole call. Executar() returns true, both documents stay
    // counted in the list, and each refusal is noted in Recusados.
    EXPECT_EQ(dist.Recusados.size(), 2) << qPrintable(dist.Recusados.join(u'\n'));
    EXPECT_TRUE(dist.ListaArqs.isEmpty());
    EXPECT_TRUE(QDir(fora.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(NFeDistribuicao, DocumentsUnpackedOneAtATimeWithinTheirCaps)
{
    ComponenteNFeTeste t(true);
    TDistribuicaoDFe& dist = t.nfe.WebServices().DistribuicaoDFe;
    dist.cUFAutor = 35;
    dist.CNPJCPF = u"11222333000181"_s;
    const QString chave = u"35240111222333000181550010000008001000008001"_s;
    // Left without its closing tag, so that each document below can add its own ending, sound or
    // broken.
    const QByteArray resumo = "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" +
                              chave.toLatin1() + "</chNFe>";
    // A few megabytes packing 16 documents of 200 MB each, one that is no UTF-8, one that is no XML, one sound.
    const QString bomba = Gzip64(resumo, 200 * 1024 * 1024, "</resNFe>");
    QString lote;
    // The blanks stand between the key and the closing tag, so these 16 are well-formed XML and
    // only their unpacked size can refuse them. The packed text is made once and repeated.
    for (int nsu = 1; nsu <= 16; ++nsu)
        lote += DocZip(nsu, u"resNFe_v1.01.xsd"_s, bomba);
    // The byte E3 is a Latin-1 letter; followed by "o" it is no valid UTF-8 sequence.
    lote += DocZip(17, u"resNFe_v1.01.xsd"_s, Gzip64(resumo + "<xNome>Jo\xE3o</xNome></resNFe>"));
    lote += DocZip(18, u"resNFe_v1.01.xsd"_s, Gzip64(resumo + "<xNome>sem fim</resNFe>"));
    lote += DocZip(19, u"resNFe_v1.01.xsd"_s, Gzip64(resumo + "</resNFe>"));
    ASSERT_LT(lote.size(), 8 * 1024 * 1024);
    const QString resposta = RespostaDistribuicao(lote);
    // `resposta` already holds the batch, so this copy is released before the memory is measured.
    lote.clear();
    t.nfe.OnTransmit = [&](const QString&, const QString&, const QString&, const QString&, QString& r, int& http,
                           int& interno) {
        http = 200;
        interno = 0;
        r = resposta;
    };
    QStringList contados;
    // The handler sees the document while its XML is still there. The list checked at the end no
    // longer holds any, so a caller that wants the content must take it here.
    dist.AoDocumento = [&](const dfe::TdocZipCollectionItem& d) { contados << d.NSU + u' ' + d.XML; };

    // The growth of the peak, not the peak itself: under AddressSanitizer the process starts well above a gigabyte.
    const long picoAntes = PicoMemoriaMiB();
    ASSERT_TRUE(dist.Executar()) << qPrintable(dist.Msg);
    EXPECT_EQ(dist.RetDistDFeInt().docZip.Count(), 19);
    // The 16 oversized documents and the two broken ones. Refusals keep the order of arrival, so
    // index 16 is NSU 17, the bad encoding, and index 17 is NSU 18, the unclosed element.
    ASSERT_EQ(dist.Recusados.size(), 18) << qPrintable(dist.Recusados.join(u'\n'));
    EXPECT_TRUE(dist.Recusados.at(0).startsWith(u"000000000000001: maior do que um documento da distribuição"_s))
        << qPrintable(dist.Recusados.at(0));
    EXPECT_TRUE(dist.Recusados.at(16).contains(u"UTF-8"_s)) << qPrintable(dist.Recusados.at(16));
    EXPECT_TRUE(dist.Recusados.at(17).contains(u"XML inválido"_s)) << qPrintable(dist.Recusados.at(17));
    ASSERT_EQ(dist.ListaArqs.size(), 1);
    EXPECT_TRUE(dist.ListaArqs.at(0).endsWith(chave + u"-resNFe.xml"_s));
    EXPECT_TRUE(Ler(dist.ListaArqs.at(0)).contains(chave));
    ASSERT_EQ(contados.size(), 1);
    // The XML declaration was not in the packed bytes; it is put in front of the document before
    // the handler gets it.
    EXPECT_TRUE(contados.at(0).startsWith(u"000000000000019 <?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe"_s))
        << qPrintable(contados.at(0).left(80));
    for (const dfe::TdocZipCollectionItem& d : dist.RetDistDFeInt().docZip)
        EXPECT_TRUE(d.XML.isEmpty()) << qPrintable(d.NSU);
    // Held all at once, the documents took gigabytes; one at a time within its cap, a few megabytes at the most.
    EXPECT_LT(PicoMemoriaMiB() - picoAntes, 400);
}

TEST(NFeCadastro, RegistryAndSecurityCode)
{
    ComponenteNFeTeste t(true);
    ASSERT_EQ(t.sefaz->Comando(QStringLiteral("cadastro SP 110042490114 11222333000181 1 EMPRESA TESTE")), QString());
    TNFeConsultaCadastro& cad = t.nfe.WebServices().ConsultaCadastro;
    cad.CNPJ = QStringLiteral("11222333000181");
    ASSERT_TRUE(cad.Executar()) << qPrintable(cad.Msg);
    EXPECT_EQ(cad.UF, QStringLiteral("SP")); // the configured state
    EXPECT_EQ(cad.cStat, 111);
    ASSERT_EQ(cad.RetConsCad.InfCad.Count(), 1);
    EXPECT_EQ(cad.RetConsCad.InfCad[0].xNome, QStringLiteral("EMPRESA TESTE"));
    cad.CNPJ = QStringLiteral("11444777000161");
    EXPECT_FALSE(cad.Executar());

    // The security code's request and answer carry the secret: their files are the owner's only.
    TAdministrarCSCNFCe& csc = t.nfe.WebServices().AdministrarCSCNFCe;
    t.nfe.Configuracoes().Geral().setModeloDF(moNFCe);
    // Without this the request and the answer would not be written to disk, and there would be no
    // files whose permissions could be checked.
    t.nfe.Configuracoes().WebServices().Salvar = true;
    const QString servicos = t.pasta.filePath(QStringLiteral("csc.ini"));
    // The service's address comes from this file, so its path must be configured before the
    // services are loaded. The address itself is never contacted, because OnTransmit answers
    // instead.
    test::GravarArquivoTeste(servicos, "[NFCe_SP_H]\nAdministrarCSCNFCe_1.00=https://127.0.0.1:1/csc\n");
    t.nfe.Configuracoes().Arquivos().setIniServicos(servicos);
    t.nfe.Configuracoes().WebServices().LerParams();
    t.nfe.CarregarServicos(false);
    t.nfe.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString& resposta, int& http,
                          int& interno) {
        http = 200;
        interno = 0;
        resposta = QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                                  "<admCscNFCeResult><retAdmCscNFCe versao=\"1.00\"><tpAmb>2</tpAmb><indOp>3</indOp>"
                                  "<cStat>152</cStat><xMotivo>Revogado</xMotivo><dadosCsc><idCsc>000001</idCsc>"
                                  "<codigoCsc>SEGREDO-0123</codigoCsc></dadosCsc></retAdmCscNFCe></admCscNFCeResult>"
                                  "</soap:Body></soap:Envelope>");
    };
    csc.RaizCNPJ = QStringLiteral("11222333");
    csc.indOp = ioRevogaCSC;
    // Sent as six digits, so 1 becomes 000001.
    csc.idCsc = 1;
    csc.codigoCsc = QStringLiteral("SEGREDO-0123");
    ASSERT_TRUE(csc.Executar()) << qPrintable(csc.Msg);
    EXPECT_TRUE(csc.DadosMsg.contains(QStringLiteral("<dadosCsc><idCsc>000001</idCsc><codigoCsc>SEGREDO-0123")));
    ASSERT_EQ(csc.dadosCsc.size(), 1);
    EXPECT_EQ(csc.dadosCsc[0].codigoCsc, QStringLiteral("SEGREDO-0123"));
    const QDir pasta(t.nfe.Configuracoes().Arquivos().PathSalvar());
    const QStringList arquivos = pasta.entryList({QStringLiteral("*-csc*.xml")}, QDir::Files);
    // Counted after a single call; the consultation at the end would save files of its own.
    EXPECT_EQ(arquivos.size(), 4) << qPrintable(arquivos.join(u' '));
    // The mask leaves out the owner's write permission, which may be set or not. The owner must be
    // able to read, and any right of the group or of others makes the comparison fail.
    for (const QString& f : arquivos)
        EXPECT_EQ(QFile::permissions(pasta.filePath(f)) &
                      (QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::ReadOwner)
            << qPrintable(f);
    // The code from the revocation is still set in `csc`, yet a consultation must not send it. The
    // handler gives the same answer as before, so only the outgoing message is checked.
    csc.indOp = ioConsultaCSC;
    ASSERT_TRUE(csc.Executar());
    EXPECT_FALSE(csc.DadosMsg.contains(QStringLiteral("dadosCsc")));
}
