// The NF-e event messages: every event type the batch writer knows written, signed and validated against its
// detail's schema and the batch's, then read back and written again to the same text (every field the reader
// takes survives the trip); the writer's rules and alerts; stored event files and answers read.
#include "NFeTeste.h"

#include "dfe/DFeResposta.h"
#include "dfe/DFeUtil.h"
#include "nfe/ws/EventoNFe.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;
using namespace tavoren::dfe;

namespace {

// Built without a zone, so it is a local time. Checks on written times stop at the seconds and
// leave the offset out.
const QDateTime kQuando(QDate(2024, 3, 5), QTime(10, 20, 30));

// The same arguments give the same key, so a test can rebuild an event's key instead of storing
// it. Series and model are open because the writer's choice of author and the form of the EPEC
// depend on them.
QString Chave(int modelo = 55, int serie = 1)
{
    return GerarChaveAcesso(35, kQuando, QStringLiteral("11222333000181"), serie, 123, 1, 12345678, modelo);
}

// One event of a batch of its own: the key, the author and the time, the rest filled by `preencher`.
TEventoNFe Lote(TdfeTipoEvento tipo, const std::function<void(TInfEvento&)>& preencher, int modelo = 55)
{
    TEventoNFe lote;
    lote.idLote = 42;
    // The reference points into the batch, so all the settings below, and those of `preencher`,
    // land in the event that is returned.
    TInfEvento& e = lote.Evento.New()->InfEvento;
    e.tpEvento = tipo;
    e.chNFe = Chave(modelo);
    e.CNPJ = QStringLiteral("11222333000181");
    e.dhEvento = kQuando;
    // Written with two digits in the Id, which is why the tests expect it to end in "01".
    e.nSeqEvento = 1;
    e.detEvento.cOrgaoAutor = 35;
    e.detEvento.verAplic = QStringLiteral("TAVOREN-1.0");
    // Runs last so that a case can override the defaults above, as the author test does with CNPJ
    // and chNFe. An empty function is allowed, for types that need no more than the defaults.
    if (preencher)
        preencher(e);
    return lote;
}

// The detEvento of a written batch, as the request validates it against the type's schema.
QString Detalhe(const QString& lote)
{
    const qsizetype inicio = lote.indexOf(QStringLiteral("<detEvento"));
    const qsizetype fim = lote.indexOf(QStringLiteral("</detEvento>"));
    // An empty text then fails the schema check, where a cut at a position of -1 would give a
    // misleading fragment.
    if (inicio < 0 || fim < 0)
        return {};
    // 12 is the length of "</detEvento>", so the closing tag is included.
    const QString det = lote.mid(inicio, fim + 12 - inicio);
    // Inside the batch the detail inherits its namespace; cut out, it would have none and the
    // schema would not match. mid(10) skips "<detEvento" and keeps the attributes, so `<detEvento
    // versao="1.00">` becomes the same tag with xmlns in front of versao.
    return QStringLiteral("<detEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\"") + det.mid(10);
}

// The batch with its one event signed.
QString Assinado(const QString& lote, QString& erro)
{
    // Handles the first event only, which is enough for the one-event batches of Lote. 9 is the
    // length of "</evento>". Both positions refer to the unsigned text and are used again for the
    // splice at the end.
    const qsizetype inicio = lote.indexOf(QStringLiteral("<evento "));
    const qsizetype fim = lote.indexOf(QStringLiteral("</evento>")) + 9;
    // The signature is placed within evento and refers to infEvento. The declaration has to go,
    // because XML allows one only at the very start of a document, and this text returns to the
    // middle of the batch.
    const QString evento = dfe::resposta::SemDeclaracao(
        AssinaturaTeste::Instancia().Assinar(lote.mid(inicio, fim - inicio), erro, QStringLiteral("evento"),
                                             QStringLiteral("infEvento")));
    return lote.left(inicio) + evento + lote.mid(fim);
}

// A row is initialised by position, so one that needs naoLido must also spell out the model 55 it
// would otherwise get by default.
struct CasoEvento {
    const char* nome;
    TdfeTipoEvento tipo;
    const char* schema; // the detail's
    std::function<void(TInfEvento&)> preencher;
    int modelo = 55;
    // What the reader leaves out, put back before the text is written again.
    std::function<void(const TInfEvento& original, TInfEvento& lido)> naoLido = {};
};

TEST(EventoNFe, EveryTypeWrittenValidAgainstItsSchemasAndReadBack)
{
    // The lambdas marked [&] capture this by reference; it outlives them, as both are local to the
    // test.
    const auto prot = QStringLiteral("135240000000017");
    const std::vector<CasoEvento> casos = {
        {"correction letter", teCCe, "e110110_v1.00.xsd",
         [](TInfEvento& e) {
             // The "&" must be escaped by the writer and restored by the reader, or the second
             // writing would differ from the first.
             e.detEvento.xCorrecao = QStringLiteral("Peso & volumes corrigidos: 12 caixas");
             e.detEvento.setxCondUso({});
         }},
        {"cancellation", teCancelamento, "e110111_v1.00.xsd",
         [&](TInfEvento& e) {
             e.detEvento.nProt = prot;
             e.detEvento.xJust = QStringLiteral("Pedido desfeito pelo cliente");
         }},
        {"cancellation by substitution", teCancelamentoPorSubstituicao, "e110112_v1.00.xsd",
         [&](TInfEvento& e) {
             e.detEvento.nProt = prot;
             e.detEvento.xJust = QStringLiteral("Substituida por outra nota");
             // The substitute is an NFC-e key, unlike the event's own key of model 55. The reader
             // does not take it, so the row's last function copies it back.
             e.detEvento.chNFeRef = Chave(65);
         },
         55, [](const TInfEvento& o, TInfEvento& l) { l.detEvento.chNFeRef = o.detEvento.chNFeRef; }},
        {"delivery proof", teComprEntregaNFe, "e110130_v1.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             d.dhEntrega = kQuando.addSecs(3600);
             d.nDoc = QStringLiteral("12345678909");
             d.xNome = QStringLiteral("RECEBEDOR DA SILVA");
             // Negative coordinates have to come back with the same sign and decimals for the two
             // texts to match.
             d.latGPS = -23.550520;
             d.longGPS = -46.633308;
             d.hashComprovante = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
             d.dhHashComprovante = kQuando.addSecs(3700);
         }},
        {"delivery proof cancelled", teCancComprEntregaNFe, "e110131_v1.00.xsd",
         [&](TInfEvento& e) { e.detEvento.nProtEvento = prot; }},
        {"EPEC of an NF-e", teEPECNFe, "e110140NFe_v1.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             d.dhEmi = kQuando;
             d.IE = QStringLiteral("110042490114");
             d.dest.UF = QStringLiteral("RJ");
             d.dest.CNPJCPF = QStringLiteral("12345678909");
             d.vNF = 1234.56;
             d.vICMS = 222.22;
             // Amounts are written with two decimals, so 1.5 goes out as 1.50 and, read back,
             // gives the same text again.
             d.vST = 1.5;
         }},
        {"EPEC of an NFC-e", teEPECNFe, "e110140NFCe_v1.00.xsd",
         [](TInfEvento& e) {
             // Same event type as the row above but another schema: the 65 closing this row goes
             // into the key, and the detail is checked against the NFC-e form.
             TDetEvento& d = e.detEvento;
             d.dhEmi = kQuando;
             d.tpNF = tnSaida;
             d.IE = QStringLiteral("110042490114");
             d.dest.UF = QStringLiteral("SP");
             d.dest.CNPJCPF = QStringLiteral("12345678909");
             d.vNF = 50;
             d.vICMS = 9;
         },
         65},
        {"interested party", teAtorInteressadoNFe, "e110150_v1.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             d.tpAutor = tau2;
             d.autXML.New()->CNPJCPF = QStringLiteral("11222333000181");
             // This authorisation value makes the writer add the conditions of use; with taz0 they
             // are left out.
             d.tpAutorizacao = taz1;
         }},
        {"failed delivery", teInsucessoEntregaNFe, "e110192_v1.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             // Written but not read back, hence the copy in naoLido.
             d.UF = QStringLiteral("SP");
             d.dhTentativaEntrega = kQuando;
             d.nTentativa = 2;
             // The justification below is written for this reason only; with another value it
             // would silently disappear from the message.
             d.tpMotivo = tmo4;
             d.xJustMotivo = QStringLiteral("Portao fechado e ninguem atendeu");
             d.hashTentativaEntrega = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBA=");
             d.dhHashTentativaEntrega = kQuando.addSecs(60);
         },
         55, [](const TInfEvento& o, TInfEvento& l) { l.detEvento.UF = o.detEvento.UF; }},
        {"failed delivery cancelled", teCancInsucessoEntregaNFe, "e110193_v1.00.xsd",
         [&](TInfEvento& e) { e.detEvento.nProtEvento = prot; }},
        {"financial reconciliation", teConcFinanceira, "e110750_v1.00.xsd",
         [](TInfEvento& e) {
             // The reader leaves this collection empty, so the whole item is copied back before
             // the second writing.
             TdetPagCollectionItem& p = *e.detEvento.detPag.New();
             p.indPag = ipVista;
             p.tPag = fpCartaoCredito;
             p.vPag = 99.9;
             p.dPag = QDate(2024, 3, 6);
             p.CNPJPag = QStringLiteral("11222333000181");
             p.UFPag = QStringLiteral("SP");
             p.tBand = bc01;
             p.cAut = QStringLiteral("A1B2C3");
         },
         55,
         [](const TInfEvento& o, TInfEvento& l) {
             // Appends to what was read, so it relies on the reader adding no payments of its own:
             // otherwise they would be written twice and the comparison would fail.
             for (const TdetPagCollectionItem& p : o.detEvento.detPag)
                 *l.detEvento.detPag.New() = p;
         }},
        {"financial reconciliation cancelled", teCancConcFinanceira, "e110751_v1.00.xsd",
         [&](TInfEvento& e) { e.detEvento.nProtEvento = prot; }},
        {"extension request", tePedProrrog1, "e111500_v1.00.xsd",
         [&](TInfEvento& e) {
             e.detEvento.nProt = prot;
             for (int i = 1; i <= 2; ++i) {
                 TitemPedidoCollectionItem& item = *e.detEvento.itemPedido.New();
                 item.numItem = i;
                 // Gives 2.5 for item 1 and 5 for item 2, so a swap of items or quantities would
                 // change the text.
                 item.qtdeItem = 2.5 * i;
             }
         },
         55,
         [](const TInfEvento& o, TInfEvento& l) {
             for (const TitemPedidoCollectionItem& i : o.detEvento.itemPedido)
                 *l.detEvento.itemPedido.New() = i;
         }},
        {"extension request cancelled", teCanPedProrrog1, "e111502_v1.00.xsd",
         [&](TInfEvento& e) {
             // The Id of the extension request being cancelled, put together like any event Id:
             // "ID", the six-digit type, the 44-digit key and the two-digit sequence, 54
             // characters in all.
             e.detEvento.idPedidoCancelado = QStringLiteral("ID111500") + Chave() + QStringLiteral("01");
             e.detEvento.nProt = prot;
         },
         55, [](const TInfEvento& o, TInfEvento& l) { l.detEvento.idPedidoCancelado = o.detEvento.idPedidoCancelado; }},
        {"operation confirmed", teManifDestConfirmacao, "e210200_v1.00.xsd", {}},
        {"operation known", teManifDestCiencia, "e210210_v1.00.xsd", {}},
        {"operation unknown", teManifDestDesconhecimento, "e210220_v1.00.xsd", {}},
        {"operation not carried out", teManifDestOperNaoRealizada, "e210240_v1.00.xsd",
         [](TInfEvento& e) { e.detEvento.xJust = QStringLiteral("Mercadoria devolvida na portaria"); }},
    };
    for (const CasoEvento& c : casos) {
        // Names the row in each failure message, since all rows share the same checks.
        SCOPED_TRACE(c.nome);
        TEventoNFe lote = Lote(c.tipo, c.preencher, c.modelo);
        // A failed ASSERT leaves the whole test, so the rows after it are not run; the EXPECT
        // checks let the loop go on.
        ASSERT_TRUE(lote.GerarXml());
        // Comparing the joined list with an empty text prints the alerts themselves when there are
        // some.
        EXPECT_EQ(lote.Gerador.ListaDeAlertas.join(u'\n'), QString());
        const TInfEvento& original = lote.Evento[0].InfEvento;
        // The Id was not set by Lote: GerarXml derives it and stores it in the event, so it can be
        // read only after the writing.
        EXPECT_EQ(original.Id, QStringLiteral("ID") + original.CodigoEvento() + original.chNFe + QStringLiteral("01"));
        EXPECT_FALSE(lote.XmlGerado.contains(u'\n'));
        // The unsigned detail is checked against its own schema first; the batch follows only once
        // signed, the form in which it would be sent.
        EXPECT_EQ(ErrosSchema(Detalhe(lote.XmlGerado), QString::fromLatin1(c.schema)), QString());
        QString erro;
        const QString assinado = Assinado(lote.XmlGerado, erro);
        ASSERT_EQ(erro, QString());
        EXPECT_EQ(ErrosSchema(assinado, QStringLiteral("envEvento_v1.00.xsd")), QString());

        TRetEventoNFe leitor;
        leitor.XmlEntrada = assinado;
        ASSERT_TRUE(leitor.LerXml());
        EXPECT_EQ(leitor.versao, QStringLiteral("1.00"));
        EXPECT_EQ(leitor.idLote, 42);
        // A copy, which naoLido may complete without touching the reader's own result.
        TInfEvento lido = leitor.InfEvento;
        EXPECT_EQ(lido.Id, original.Id);
        EXPECT_EQ(lido.verEvento, QStringLiteral("1.00"));
        // The description is not set by any row; the writer derives it from the type.
        EXPECT_EQ(lido.detEvento.descEvento, original.DescricaoEvento());
        // Comes after the checks on what was read and before the second writing, so the fields put
        // back cannot hide a reading error in those checks.
        if (c.naoLido)
            c.naoLido(original, lido);
        TEventoNFe outra;
        outra.idLote = 42;
        // Only the event's data is carried over, not its signature, so the result is compared with
        // the unsigned batch. Any field the reader lost, and naoLido did not restore, shows as a
        // difference.
        outra.Evento.New()->InfEvento = lido;
        outra.GerarXml();
        EXPECT_EQ(outra.XmlGerado, lote.XmlGerado);
    }
}

TEST(EventoNFe, WriterRulesAndAlerts)
{
    // 21 events are all written, with the count alert; a key of 43 digits gives a short Id; sequence 100 does not.
    TEventoNFe lote;
    // One more than the 20 a batch may hold.
    for (int i = 0; i < 21; ++i) {
        TInfEvento& e = lote.Evento.New()->InfEvento;
        e.tpEvento = teManifDestCiencia;
        e.chNFe = Chave();
        e.CNPJ = QStringLiteral("11222333000181");
        e.nSeqEvento = i == 1 ? 100 : 1;
    }
    // Shortens the first key from 44 to 43 digits after the loop, leaving the other twenty intact.
    lote.Evento[0].InfEvento.chNFe.chop(1);
    lote.GerarXml();
    EXPECT_EQ(lote.XmlGerado.count(QStringLiteral("<evento ")), 21);
    // 2 for "ID", 6 for the type, 43 for the shortened key and 2 for the sequence make 53.
    EXPECT_EQ(lote.Evento[0].InfEvento.Id.size(), 53);
    // With the full key and the three digits of 100 the sum is 2 + 6 + 44 + 3 = 55.
    EXPECT_EQ(lote.Evento[1].InfEvento.Id.size(), 55);
    const QString alertas = lote.Gerador.ListaDeAlertas.join(u'\n');
    // Exactly one: the Id of 53 characters raises the alert, and the one of 55 does not.
    EXPECT_EQ(alertas.count(QStringLiteral("ID de Evento inválido")), 1) << qPrintable(alertas);
    EXPECT_TRUE(alertas.contains(QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 20")));
    EXPECT_TRUE(alertas.contains(QStringLiteral("Chave de NFe inválida")));

    // The author: taken from the key when empty; a CPF held in a 14-digit field of a series 910-969 key, except for
    // the recipient's manifestations; cOrgao 0 is the key's state.
    struct Autor {
        TdfeTipoEvento tipo;
        const char* autor;
        int serie;
        const char* esperado;
    } autores[] = {{teCancelamento, "", 1, "<CNPJ>11222333000181</CNPJ>"},
                   {teCancelamento, "00012345678909", 920, "<CPF>12345678909</CPF>"},
                   {teManifDestCiencia, "00012345678909", 920, "<CNPJ>00012345678909</CNPJ>"}};
    // The second row shows the conversion: in series 920 the author "00012345678909" loses its
    // three leading zeros and is written as an 11-digit CPF. The third has the same author and
    // series, but as a recipient's manifestation it keeps all 14 digits under CNPJ.
    for (const Autor& a : autores) {
        TEventoNFe l = Lote(a.tipo, [&](TInfEvento& e) {
            // Replaces the author Lote had set; in the first row with nothing, so the number has
            // to be recovered from the key.
            e.CNPJ = QString::fromLatin1(a.autor);
            e.chNFe = Chave(55, a.serie);
        });
        l.GerarXml();
        EXPECT_TRUE(l.XmlGerado.contains(QLatin1String(a.esperado))) << a.serie << qPrintable(l.XmlGerado);
        EXPECT_TRUE(l.XmlGerado.contains(QStringLiteral("<cOrgao>35</cOrgao>")));
        EXPECT_TRUE(l.XmlGerado.contains(QStringLiteral("<dhEvento>2024-03-05T10:20:30")));
    }

    // 110150: the conditions only with authorisation "1", with their accents although accents are removed, and a
    // later event of the batch keeps its accents too.
    TEventoNFe ator = Lote(teAtorInteressadoNFe, [](TInfEvento& e) {
        e.detEvento.autXML.New()->CNPJCPF = QStringLiteral("11222333000181");
        e.detEvento.tpAutorizacao = taz1;
    });
    TInfEvento& cce = ator.Evento.New()->InfEvento;
    // The first event is read through the collection only after New() has added the second, so no
    // earlier reference has to survive the insertion. The copy also brings autXML and the
    // authorisation, which the change of type keeps out of the correction letter.
    cce = ator.Evento[0].InfEvento;
    cce.tpEvento = teCCe;
    cce.detEvento.xCorrecao = QStringLiteral("Correção do endereço de entrega");
    ator.GerarXml();
    EXPECT_TRUE(ator.XmlGerado.contains(QStringLiteral("<xCondUso>O emitente ou destinatário da NF-e")));
    EXPECT_TRUE(ator.XmlGerado.contains(QStringLiteral("<xCorrecao>Correção do endereço")));
    TEventoNFe semAutorizacao = Lote(teAtorInteressadoNFe, [](TInfEvento& e) {
        e.detEvento.autXML.New()->CNPJCPF = QStringLiteral("11222333000181");
        e.detEvento.autXML.New()->CNPJCPF = QStringLiteral("12345678909");
        e.detEvento.tpAutorizacao = taz0;
    });
    semAutorizacao.GerarXml();
    EXPECT_FALSE(semAutorizacao.XmlGerado.contains(QStringLiteral("<xCondUso>")));
    // Going over the limit raises an alert but drops nothing, as with the 21 events above.
    EXPECT_EQ(semAutorizacao.XmlGerado.count(QStringLiteral("<autXML>")), 2);
    EXPECT_TRUE(semAutorizacao.Gerador.ListaDeAlertas.join(u'\n').contains(
        QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 1")));

    // 110192 writes its justification only for reason "4"; an NFC-e EPEC without a recipient document writes no
    // dest, its values still under detEvento; a type without a detail writes none.
    TEventoNFe insucesso = Lote(teInsucessoEntregaNFe, [](TInfEvento& e) {
        e.detEvento.tpMotivo = tmo2;
        e.detEvento.xJustMotivo = QStringLiteral("nao deve sair neste evento aqui");
    });
    insucesso.GerarXml();
    // Searched without "<", so an empty or closing tag would be caught as well.
    EXPECT_FALSE(insucesso.XmlGerado.contains(QStringLiteral("xJustMotivo")));
    TEventoNFe epec = Lote(teEPECNFe, [](TInfEvento& e) { e.detEvento.vNF = 10; }, 65);
    epec.GerarXml();
    EXPECT_FALSE(epec.XmlGerado.contains(QStringLiteral("<dest>")));
    // The adjacent tags show three things at once: 10 is written as 10.00, the unset vICMS still
    // appears as 0.00, and nothing follows it before the detail closes.
    EXPECT_TRUE(epec.XmlGerado.contains(QStringLiteral("<vNF>10.00</vNF><vICMS>0.00</vICMS></detEvento>")));
    TEventoNFe outro = Lote(teVistoriaSuframa, {});
    outro.GerarXml();
    // The bare name rules out an empty detEvento element too.
    EXPECT_FALSE(outro.XmlGerado.contains(QStringLiteral("detEvento")));

    // A required field left empty is written empty with its alert, the batch written all the same.
    TEventoNFe vazio = Lote(teCancelamento, {});
    vazio.GerarXml();
    EXPECT_TRUE(vazio.XmlGerado.contains(QStringLiteral("<nProt/>")));
    EXPECT_TRUE(vazio.Gerador.ListaDeAlertas.join(u'\n').contains(QStringLiteral("nProt")));
}

TEST(EventoNFe, StoredFilesAndAnswersRead)
{
    // An evento file: the event with its detail and its signature, which a new write carries again.
    TEventoNFe lote = Lote(teCancelamento, [](TInfEvento& e) {
        e.detEvento.nProt = QStringLiteral("135240000000017");
        e.detEvento.xJust = QStringLiteral("Pedido desfeito pelo cliente");
    });
    lote.GerarXml();
    QString erro;
    // Must follow GerarXml, since the signature refers to the Id which that call puts into the
    // text.
    const QString assinado = Assinado(lote.XmlGerado, erro);
    ASSERT_EQ(erro, QString());
    const qsizetype inicio = assinado.indexOf(QStringLiteral("<evento "));
    // Cuts the event together with its signature out of the batch; the declaration added below
    // turns it into a document of its own.
    const QString evento = assinado.mid(inicio, assinado.indexOf(QStringLiteral("</evento>")) + 9 - inicio);
    TRetEventoNFe arquivo;
    arquivo.XmlEntrada = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + evento;
    ASSERT_TRUE(arquivo.LerXml());
    EXPECT_EQ(arquivo.InfEvento.tpEvento, teCancelamento);
    EXPECT_EQ(arquivo.InfEvento.detEvento.xJust, QStringLiteral("Pedido desfeito pelo cliente"));
    // The filler sets only nProt and xJust, yet the getter returns the standard text; a non-empty
    // value is therefore no sign that the file contained one.
    EXPECT_EQ(arquivo.InfEvento.detEvento.xCondUso(), kCondicaoUsoCCe);
    // An XML signature refers to the signed element by "#" and its Id, which ties this signature
    // to this event.
    EXPECT_EQ(arquivo.Signature.URI, QStringLiteral("#") + lote.Evento[0].InfEvento.Id);
    EXPECT_FALSE(arquivo.Signature.SignatureValue.isEmpty());
    TEventoNFe denovo;
    TInfEventoCollectionItem& item = *denovo.Evento.New();
    item.InfEvento = arquivo.InfEvento;
    // The signature sits beside InfEvento in the item, so it has to be copied separately. It is
    // reused, not made again, and stays valid only while infEvento is written exactly as it was
    // signed.
    item.Signature = arquivo.Signature;
    denovo.idLote = 42;
    denovo.GerarXml();
    // The signed text closes empty elements with " />" and the writer with "/>", so that
    // difference is levelled first. The replacement works in place, hence the temporary copy of
    // the constant.
    EXPECT_EQ(denovo.XmlGerado, QString(assinado).replace(QStringLiteral(" />"), QStringLiteral("/>")));
    EXPECT_EQ(ErrosSchema(denovo.XmlGerado, QStringLiteral("envEvento_v1.00.xsd")), QString());

    // An answer with two results, the second with three pending keys; a processed event file.
    const QString inf = QStringLiteral("<infEvento Id=\"ID%1\"><tpAmb>2</tpAmb><verAplic>SP-1</verAplic><cOrgao>91</cOrgao>"
                                       "<cStat>%2</cStat><xMotivo>ok</xMotivo><chNFe>%3</chNFe><tpEvento>210210</tpEvento>"
                                       "<xEvento>Ciencia</xEvento><nSeqEvento>1</nSeqEvento><CPFDest>12345678909</CPFDest>"
                                       "<dhRegEvento>2024-03-05T10:21:00-03:00</dhRegEvento><nProt>891240000000001</nProt>%4"
                                       "</infEvento>");
    // A single arg() fills all three places, so the same key occurs three times: the reader is
    // expected to keep repeated keys, not merge them.
    const QString pendentes = QStringLiteral("<chNFePend>%1</chNFePend><chNFePend>%1</chNFePend><chNFePend>%1</chNFePend>")
                                  .arg(Chave(55, 2));
    TRetEventoNFe resposta;
    // Passing all texts in one arg() call replaces the markers in a single pass, so nothing in an
    // inserted text can be taken for a marker. The first result gets an empty %4, the second the
    // pending keys.
    resposta.XmlEntrada =
        QStringLiteral("<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7</idLote>"
                       "<tpAmb>2</tpAmb><verAplic>AN-1</verAplic><cOrgao>91</cOrgao><cStat>128</cStat>"
                       "<xMotivo>Lote processado</xMotivo><retEvento versao=\"1.00\">%1</retEvento>"
                       "<retEvento versao=\"1.00\">%2</retEvento></retEnvEvento>")
            .arg(inf.arg(QStringLiteral("1"), QStringLiteral("135"), Chave(), QString()),
                 inf.arg(QStringLiteral("2"), QStringLiteral("573"), Chave(), pendentes));
    ASSERT_TRUE(resposta.LerXml());
    EXPECT_EQ(resposta.idLote, 7);
    EXPECT_EQ(resposta.cStat, 128);
    // Stops the test here, because the checks below index both results.
    ASSERT_EQ(resposta.retEvento.Count(), 2);
    EXPECT_EQ(resposta.retEvento[0].tpEvento, teManifDestCiencia);
    // The answer has CPFDest, not CNPJDest: both kinds of document end up in this one field.
    EXPECT_EQ(resposta.retEvento[0].CNPJDest, QStringLiteral("12345678909"));
    // The clock time is kept as written and the "-03:00" is not: for a time with an offset, Qt
    // would have appended it to the ISO text.
    EXPECT_EQ(resposta.retEvento[0].dhRegEvento.toString(Qt::ISODate), QStringLiteral("2024-03-05T10:21:00"));
    // Together with the count of three below, this shows that pending keys stay with the result
    // they came in.
    EXPECT_TRUE(resposta.retEvento[0].chNFePend.isEmpty());
    EXPECT_EQ(resposta.retEvento[1].cStat, 573);
    EXPECT_EQ(resposta.retEvento[1].chNFePend.size(), 3);

    TRetEventoNFe processado;
    processado.XmlEntrada = QStringLiteral("<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">") +
                            evento + QStringLiteral("<retEvento versao=\"1.00\">") +
                            inf.arg(QStringLiteral("3"), QStringLiteral("135"), Chave(), QString()) +
                            QStringLiteral("</retEvento></procEventoNFe>");
    ASSERT_TRUE(processado.LerXml());
    // Both parts of the file have an nProt. This one comes from the event's detail, not the
    // 891240000000001 of its retEvento.
    EXPECT_EQ(processado.InfEvento.detEvento.nProt, QStringLiteral("135240000000017"));
    EXPECT_EQ(processado.retEvento.Count(), 1);
    // Unlike the file above whose root is evento, where the same reader did fill the signature.
    EXPECT_TRUE(processado.Signature.URI.isEmpty()) << "the signature inside evento is not read";

    // Texts that are not an answer.
    for (const char* texto : {"", "<retEnvEvento><cStat>128", "<outro/>"}) {
        TRetEventoNFe r;
        r.XmlEntrada = QString::fromLatin1(texto);
        // Empty and truncated texts fail, but "<outro/>" succeeds: well-formed XML with an unknown
        // root counts as read. A true result therefore does not prove that an answer was found,
        // and callers have to look at the fields.
        EXPECT_EQ(r.LerXml(), QByteArrayView(texto) == "<outro/>") << texto;
    }
}

} // namespace
