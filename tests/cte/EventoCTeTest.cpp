// The CT-e events: every type written, signed by the run's certificate, valid against eventoCTe and its detail
// against the detail's own schema, then read back into the same event and written again to the same text; the
// request's rules and alerts; and the authority's answers (events, situation, sending) read from hand-written texts.
#include "CTeTeste.h"
#include "cte/model/EventoCTe.h"
#include "cte/model/RetConsSitCTe.h"
#include "cte/model/RetEnvCTe.h"
#include "cte/model/RetEventoCTe.h"
#include "dfe/DFeUtil.h"
#include "tests/support/AssinaturaTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren::cte;
using namespace tavoren::cte::teste;
using namespace Qt::Literals::StringLiterals;
using tavoren::test::AssinaturaTeste;

namespace {

// Built without a zone, so it holds bare clock time. The expected texts below keep the digits
// 10:20:30 whatever the state and change just the offset behind them, -03:00 or -04:00.
const QDateTime kQuando(QDate(2024, 3, 5), QTime(10, 20, 30));
const QString kProt = u"135240000000017"_s;
const QString kHash = u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;

// The defaults give the key whose parts are spelled out near the end of RequestRules: 35, 2403,
// 11222333000181, 57, 001, 000000123, 1, 12345678 and the check digit 5. An issuer is passed with
// its full 14 digits, so a CPF needs three zeros in front.
QString Chave(int uf = 35, int serie = 1, const QString& emitente = u"11222333000181"_s)
{
    return GerarChaveAcesso(uf, kQuando, emitente, serie, 123, 1, 12345678, 57);
}

// One event of a request of its own: the key, the author and the time, the rest filled by `preencher`.
TInfEvento Evento(TdfeTipoEvento tipo, const std::function<void(TInfEvento&)>& preencher = {})
{
    TInfEvento e;
    e.tpEvento = tipo;
    e.tpAmb = taHomologacao;
    e.chCTe = Chave();
    e.CNPJ = u"11222333000181"_s;
    e.dhEvento = kQuando;
    e.nSeqEvento = 1;
    e.versaoEvento = u"4.00"_s;
    // Runs after the defaults, so a case can clear or replace any of them, as the rows without a
    // CNPJ do. An empty std::function throws when called, hence the test; the row for 210200
    // passes none.
    if (preencher)
        preencher(e);
    return e;
}

// What one writing gives back: the text, the alerts raised on the way and the Id that the writer
// put in its own copy of the event.
struct Escrito {
    QString xml;
    QStringList alertas;
    QString id;
};

// Uses a writer of its own for each call, so alerts and items of one event cannot reach the next.
// The event is copied into the request and the caller's stays as it was; that is why the Id has to
// be handed back separately.
Escrito Escrever(const TInfEvento& e, const QString& versao = u"4.00"_s)
{
    TEventoCTe w;
    w.Versao = versao;
    w.Evento.New()->InfEvento = e;
    w.GerarXml();
    // Read after GerarXml, since the alerts and the Id come from the writing itself.
    return {w.XmlEvento, w.Gerador.ListaDeAlertas, w.Evento[0].InfEvento.Id};
}

// The detail group of a written event with the layout's namespace, as its own schema validates it.
QString Detalhe(const QString& xml, const QString& grupo)
{
    const qsizetype inicio = xml.indexOf(u'<' + grupo + u'>');
    const QString fecho = u"</"_s + grupo + u'>';
    const qsizetype fim = xml.indexOf(fecho);
    // A missing group gives an empty text instead of a wrong cut from the positions of -1.
    if (inicio < 0 || fim < 0)
        return {};
    // Cut out of its parents, the group no longer inherits their namespace, so the opening tag is
    // written anew with it. The copy starts behind the old tag: for evCancCTe that skips 11
    // characters, the 9 of the name and the two brackets, and runs to the end of the 12-character
    // closing tag.
    return u"<%1 xmlns=\"http://www.portalfiscal.inf.br/cte\">"_s.arg(grupo) +
           xml.mid(inicio + grupo.size() + 2, fim + fecho.size() - inicio - grupo.size() - 2);
}


} // namespace

// Each type in 4.00: signed and valid against eventoCTe (which skips the detail) and its detail against the detail's
// schema; read back field for field and written again to the same text. A justification holding "&" and "<" stays
// valid and its signature is verified by xmlsec1.
TEST(EventoCTe, EveryTypeWrittenValidSignedAndReadBack)
{
    // Named so that it lives until the test ends; an unnamed temporary would be destroyed on this
    // very line.
    const FusoDoEstado fuso;
    for (const TEventoTeste& c : EventosTeste()) {
        SCOPED_TRACE(c.nome);
        // Not const: the Id and the issuing body are completed further down, before the comparison
        // with what was read.
        TInfEvento original = Evento(c.tipo, c.preencher);
        const Escrito e = Escrever(original);
        EXPECT_TRUE(e.alertas.isEmpty()) << e.alertas.join(u'\n').toStdString();
        EXPECT_EQ(ErrosSchema(Detalhe(e.xml, QString::fromLatin1(c.grupo)), QString::fromLatin1(c.schema)).toStdString(), "");

        QString erro;
        const QString assinado = AssinaturaTeste::Instancia().Assinar(e.xml, erro, u"eventoCTe"_s, u"infEvento"_s);
        // Ends the whole test and not just this type, because the steps below need the signed
        // text.
        ASSERT_FALSE(assinado.isEmpty()) << erro.toStdString();
        EXPECT_EQ(ErrosSchema(assinado, u"eventoCTe_v4.00.xsd"_s).toStdString(), "");
        if (c.tipo == teCancelamento)
            EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(assinado, erro, u"infEvento"_s)) << erro.toStdString();

        // The answer reader also accepts a bare eventoCTe, with no answer in it; the round trip
        // relies on this.
        TRetEventoCTe r;
        r.XmlRetorno = assinado;
        ASSERT_TRUE(r.LerXml());
        EXPECT_FALSE(r.signature.DigestValue.isEmpty());
        // The signature has to refer to the Id of the infEvento it covers, so a change in how the
        // Id is built shows here too.
        EXPECT_EQ(r.signature.URI, u'#' + e.id);
        TInfEvento lido = r.InfEvento;
        // What the request writes and the reader takes from the text, then what only the request writes.
        EXPECT_EQ(lido.detEvento.descEvento, original.DescEvento());
        // The request derives the description from the type and the original leaves this field
        // alone, while the reader fills it from the text. Left in place it would make the two
        // events differ.
        lido.detEvento.descEvento.clear();
        // Copying these fields takes them out of the equality below, which therefore says nothing
        // about them. A new field that the reader does not bring back needs the same treatment
        // here.
        lido.detEvento.xCondUso = original.detEvento.xCondUso;
        lido.detEvento.xRegistro = original.detEvento.xRegistro;
        lido.detEvento.dhEmi = original.detEvento.dhEmi;
        lido.detEvento.UF = original.detEvento.UF; // the delivery events' zone, not written
        if (c.tipo == teCancPrestDesacordo) // written as nProtEvPrestDes
            lido.detEvento.nProt = original.detEvento.nProt;
        // The original left both to be derived at writing, whereas the reader finds them in the
        // text: the generated Id and the 35 taken from the key.
        original.Id = e.id;
        original.setcOrgao(35);
        EXPECT_TRUE(lido == original);
        // Compared one by one so that a failure names the list; the equality above would report no
        // more than false.
        EXPECT_EQ(lido.detEvento.infCorrecao, original.detEvento.infCorrecao);
        EXPECT_EQ(lido.detEvento.infGTV, original.detEvento.infGTV);
        EXPECT_EQ(lido.detEvento.infEntrega, original.detEvento.infEntrega);
        // The event read back carries its Id and issuing body explicitly, where the original had
        // them derived. Equal texts show that both ways lead to the same output. The comparison is
        // with the unsigned text, as the writer does not sign.
        EXPECT_EQ(Escrever(lido).xml.toStdString(), e.xml.toStdString());
    }
    // Pins the length of the constant, so a character lost or added by accident in that long text
    // fails here.
    EXPECT_EQ(kCondicaoUsoCCe.size(), 572);
}

// The request's own rules, each on one event.
TEST(EventoCTe, RequestRules)
{
    const FusoDoEstado fuso;
    // One row of the table: fragments the text must hold, fragments it must not hold, and alerts.
    // The last two members have defaults, so a row may stop after ausentes. Alerts that a row does
    // not list are ignored, which lets a case leave out fields its rule does not need.
    struct Caso {
        const char* nome;
        TdfeTipoEvento tipo;
        std::function<void(TInfEvento&)> preencher;
        QStringList presentes;
        QStringList ausentes;
        QStringList alertas = {}; // the messages expected among the alerts
        QString versao = u"4.00"_s;
    };
    const QString chave = Chave();
    // Series 920 with the CPF 52998224725 padded to the 14 digits that the key reserves for its
    // issuer.
    const QString chaveCPF = Chave(35, 920, u"00052998224725"_s);
    // The 55 characters of the first row are "ID", the 6 digits of the type, the 44 of the key and
    // the sequence 1 written as 001. The lambdas that capture by reference use the keys declared
    // above, which outlive this table.
    const Caso casos[] = {
        {"Id de 55 caracteres, cOrgao da chave", teCancelamento,
         [](TInfEvento& e) {
             e.detEvento.nProt = kProt;
             e.detEvento.xJust = u"Justificativa de teste"_s;
         },
         {u"<infEvento Id=\"ID110111"_s + chave + u"001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"_s}, {}},
        {"sem CNPJ: o do emitente, da chave", teCancelamento, [](TInfEvento& e) { e.CNPJ.clear(); },
         {u"<CNPJ>11222333000181</CNPJ>"_s}, {}},
        {"emitente CPF (série 920): o CPF de dentro da chave", teCancelamento,
         [&](TInfEvento& e) {
             // With no author given, the writer takes it from the key. The issuer part is
             // 00052998224725, and in this series the three leading zeros are dropped to leave an
             // 11-digit CPF.
             e.CNPJ.clear();
             e.chCTe = chaveCPF;
         },
         {u"<CPF>52998224725</CPF>"_s}, {u"<CNPJ>"_s}},
        {"manifestação guarda os 14 dígitos", teManifDestCiencia,
         [&](TInfEvento& e) {
             // The same key and the same empty author as in the row before, so the type alone
             // decides that the 14 digits stay together as a CNPJ.
             e.CNPJ.clear();
             e.chCTe = chaveCPF;
         },
         {u"<CNPJ>00052998224725</CNPJ>"_s}, {u"<CPF>"_s}},
        {"cOrgao 91 conta como DF, qualquer que seja a chave", teCancelamento,
         [](TInfEvento& e) {
             e.chCTe = Chave(13); // AM, an hour behind
             // An explicit issuing body wins over the key, and the offset follows it: -03:00 here,
             // against -04:00 in the next row, which has the same key but no explicit body.
             e.setcOrgao(91);
         },
         {u"<cOrgao>91</cOrgao>"_s, u"<dhEvento>2024-03-05T10:20:30-03:00</dhEvento>"_s}, {}},
        {"estado da chave quando cOrgao é 0", teCancelamento, [](TInfEvento& e) { e.chCTe = Chave(13); },
         {u"<cOrgao>13</cOrgao>"_s, u"<dhEvento>2024-03-05T10:20:30-04:00</dhEvento>"_s}, {}},
        {"duas correções antes de xCondUso; item 0 fica de fora", teCCe,
         [](TInfEvento& e) {
             // Item 0 means that no item is given and its element is left out, while 3 is padded
             // to 03. The expected fragment spans both corrections, so it also fixes their order
             // and the place of xCondUso behind the last one.
             for (int item : {0, 3}) {
                 TInfCorrecaoCollectionItem* c = e.detEvento.infCorrecao.New();
                 c->grupoAlterado = u"ide"_s;
                 c->campoAlterado = u"natOp"_s;
                 c->valorAlterado = u"V"_s;
                 c->nroItemAlterado = item;
             }
             e.detEvento.AplicarCondicaoUso();
         },
         {u"<valorAlterado>V</valorAlterado></infCorrecao><infCorrecao><grupoAlterado>ide</grupoAlterado>"
          "<campoAlterado>natOp</campoAlterado><valorAlterado>V</valorAlterado><nroItemAlterado>03"
          "</nroItemAlterado></infCorrecao><xCondUso>A Carta"_s},
         {u"<nroItemAlterado>00"_s}},
        {"EPEC em 2.00: toma04, sem tpCTe nem dhEmi", teEPEC,
         [](TInfEvento& e) {
             // dhEmi is filled on purpose: its absence from the text then comes from version 2.00
             // and not from an empty field. The 14-digit taker is written as CNPJ, the 11-digit
             // one of the next row as CPF.
             TDetEvento& d = e.detEvento;
             d.xJust = u"Sem comunicacao com a SEFAZ"_s;
             d.vTPrest = 10.0;
             d.vCarga = 10.0;
             d.UF = d.UFIni = d.UFFim = u"SP"_s;
             d.CNPJCPF = u"33000167000101"_s;
             d.IE = u"ISENTO"_s;
             d.dhEmi = kQuando;
         },
         {u"<toma04><toma>0</toma><UF>SP</UF><CNPJ>33000167000101</CNPJ><IE>ISENTO</IE></toma04>"_s,
          u"<detEvento versaoEvento=\"2.00\">"_s},
         {u"<tpCTe>"_s, u"<dhEmi>"_s, u"<toma4>"_s}, {}, u"2.00"_s},
        {"EPEC em 4.00: toma4, tpCTe 0 e dhEmi pela UF do tomador", teEPEC,
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             // MT differs from the start and end states and from the 35 of the key, so the -04:00
             // expected in dhEmi can come from the taker's state alone.
             d.UF = u"MT"_s;
             d.UFIni = d.UFFim = u"SP"_s;
             d.CNPJCPF = u"52998224725"_s;
             d.IE = u"123"_s;
             d.dhEmi = kQuando;
         },
         {u"<toma4><toma>0</toma><UF>MT</UF><CPF>52998224725</CPF><IE>123</IE></toma4>"_s,
          u"<tpCTe>0</tpCTe><dhEmi>2024-03-05T10:20:30-04:00</dhEmi>"_s},
         {}, {u"Conteúdo inválido"_s, u"xJust(Justificativa) - Nenhum valor informado"_s}},
        {"insucesso sem o motivo 4 não escreve xJustMotivo", teInsucessoEntregaCTe,
         [](TInfEvento& e) {
             // The justification is filled although the reason is 2, so that its absence shows it
             // being held back and not merely empty.
             e.detEvento.tpMotivo = mtTipo2;
             e.detEvento.xJustMotivo = u"Justificativa que nao vai no evento"_s;
         },
         {u"<tpMotivo>2</tpMotivo>"_s}, {u"xJustMotivo"_s}},
        {"evento de outro documento (210200): detEvento vazio", teManifDestConfirmacao, {},
         {u"<tpEvento>210200</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"4.00\"></detEvento>"_s},
         {}},
        {"chave inválida e tipo sem código", teNaoMapeado, [](TInfEvento& e) { e.chCTe = u"3524"_s; },
         {u"<tpEvento>-99999</tpEvento>"_s}, {},
         {u"Chave de CTe inválida"_s, u"ID de Evento inválido"_s}},
        {"mais de 990 correções", teCCe,
         [](TInfEvento& e) {
             // 991 is the first count above the limit of 990. The row looks at the alert alone and
             // asks nothing of the text.
             for (int i = 0; i < 991; ++i) {
                 TInfCorrecaoCollectionItem* c = e.detEvento.infCorrecao.New();
                 c->grupoAlterado = c->campoAlterado = c->valorAlterado = u"x"_s;
             }
             e.detEvento.AplicarCondicaoUso();
         },
         {}, {}, {u"Número de ocorrências maior que o máximo permitido - Máximo 990"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Evento leaves versaoEvento at 4.00 even for the 2.00 row, yet that row expects
        // versaoEvento="2.00" on the detail. It is the version given to the writer that decides.
        const Escrito e = Escrever(Evento(c.tipo, c.preencher), c.versao);
        for (const QString& p : c.presentes)
            EXPECT_TRUE(e.xml.contains(p)) << p.toStdString() << "\n" << e.xml.toStdString();
        // An empty text would pass this check too, so the rows that list absent fragments also
        // list some that must be present.
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(e.xml.contains(a)) << a.toStdString();
        // Joined into one text, so an expected message may be just a part of a longer alert.
        const QString alertas = e.alertas.join(u'\n');
        for (const QString& a : c.alertas)
            EXPECT_TRUE(alertas.contains(a)) << a.toStdString() << "\n" << alertas.toStdString();
    }

    // The derived values of the event itself.
    TInfEvento e;
    // With no issuing body set, the first two digits of the key are used, here 35.
    e.chCTe = u"35240311222333000181570010000001231123456785"_s;
    EXPECT_EQ(e.cOrgao(), 35);
    e.setcOrgao(91);
    EXPECT_EQ(e.cOrgao(), 91);
    // Zero withdraws the explicit body and the key counts again; as "XX" holds no number, the
    // result is 0 and not an error.
    e.setcOrgao(0);
    e.chCTe = u"XX"_s;
    EXPECT_EQ(e.cOrgao(), 0);
    // The type has not been touched since the event was created, so an untouched event gives the
    // same code as teNaoMapeado in the table above.
    EXPECT_EQ(e.TipoEvento(), u"-99999");
    e.tpEvento = teComprovanteEntregaCTe;
    EXPECT_EQ(e.DescEvento(), u"Comprovante de Entrega do CT-e");
    bool ok = false;
    // The description depends on the type alone: the key is still "XX" at this point. The numeric
    // code 310610 is turned into the type first, the way a reader gets it.
    e.tpEvento = StrToTpEventoCTe(ok, u"310610"_s);
    EXPECT_EQ(e.DescEvento(), u"MDF-e Autorizado");
}

namespace {

// Begins with a space so that it can be put directly behind the last attribute of an opening tag.
const QString kNs = u" xmlns=\"http://www.portalfiscal.inf.br/cte\""_s;

// One answer of the authority, without its envelope. The status, type and protocol vary; the Id
// and the name "Cancelamento" stay fixed, so a test that gets another type back proves that it was
// read from tpEvento and not from xEvento.
QString Resposta(int cStat, const QString& tipo = u"110111"_s, const QString& nProt = kProt)
{
    return u"<infEvento Id=\"ID135240000000017\"><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><cOrgao>35</cOrgao>"
           "<cStat>%1</cStat><xMotivo>Motivo %1</xMotivo><chCTe>%2</chCTe><tpEvento>%3</tpEvento>"
           "<xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2024-03-05T10:21:00-03:00"
           "</dhRegEvento><nProt>%4</nProt></infEvento>"_s.arg(QString::number(cStat), Chave(), tipo, nProt);
}

// The detail goes in as it is, so the caller must pass well-formed, escaped XML. Nothing ties it
// to the type, which lets one case combine a cancellation detail with the code of another event.
QString Pedido(const QString& detalhe, const QString& tipo = u"110111"_s)
{
    return u"<eventoCTe versao=\"4.00\"%1><infEvento Id=\"ID%2%3001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
           "<CNPJ>11222333000181</CNPJ><chCTe>%3</chCTe><dhEvento>2024-03-05T10:20:30-03:00</dhEvento>"
           "<tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"4.00\">%4</detEvento>"
           "</infEvento><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#ID%2%3001\">"
           "<DigestValue>RElHRVNU</DigestValue></Reference></SignedInfo><SignatureValue>U0lH</SignatureValue>"
           "<KeyInfo><X509Data><X509Certificate>Q0VSVA==</X509Certificate></X509Data></KeyInfo></Signature>"
           "</eventoCTe>"_s.arg(kNs, tipo, Chave(), detalhe);
}

// The stored form: request and answer under one root. The same type goes to both halves, and the
// default matches kCancelamento; another detail needs its own code.
QString ProcEvento(const QString& detalhe, const QString& tipo = u"110111"_s)
{
    return u"<procEventoCTe versao=\"4.00\"%1>%2<retEventoCTe versao=\"4.00\">%3</retEventoCTe></procEventoCTe>"_s.arg(
        kNs, Pedido(detalhe, tipo), Resposta(135, tipo));
}

// The protocol ends in 001 while the answer's ends in 017, so a reader that confused the two would
// be noticed. The escaped ampersand must come back as a plain one.
const QString kCancelamento =
    u"<evCancCTe><descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt>"
    "<xJust>Pedido desfeito &amp; refeito</xJust></evCancCTe>"_s;

} // namespace

// The answers to events, as the authority sends them and as they are stored.
TEST(RespostasCTe, EventAnswersAndProcessedEvents)
{
    // The check is a function returning void, as the ASSERT macros require. An ASSERT that fails
    // inside it leaves that function, and the loop goes on with the next row.
    struct Caso {
        const char* nome;
        QString xml;
        std::function<void(const TRetEventoCTe&)> conferir;
    };
    const Caso casos[] = {
        {"duas respostas: dois itens, o estado é o da segunda",
         u"<retEventoCTe versao=\"4.00\"%1>"_s.arg(kNs) + Resposta(135) + Resposta(573, u"110110"_s, {}) +
             u"</retEventoCTe>"_s,
         [](const TRetEventoCTe& r) {
             // Has to hold before the items are indexed below.
             ASSERT_EQ(r.retInfEvento.Count(), 2);
             EXPECT_EQ(r.retInfEvento[0].cStat, 135);
             EXPECT_EQ(r.retInfEvento[0].nProt, kProt);
             EXPECT_EQ(r.retInfEvento[0].tpEvento, teCancelamento);
             EXPECT_EQ(r.retInfEvento[0].dhRegEvento, QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0)));
             EXPECT_TRUE(r.retInfEvento[0].XML.startsWith(u"<infEvento"));
             EXPECT_TRUE(r.retInfEvento[0].XML.endsWith(u"</infEvento>"));
             EXPECT_EQ(r.retInfEvento[1].tpEvento, teCCe);
             // The status, reason and environment at the top repeat those of the last answer read,
             // here 573 after 135. Code that handles several answers must look at the items, or
             // the success of the first goes unseen.
             EXPECT_EQ(r.cStat, 573);
             EXPECT_EQ(r.xMotivo, u"Motivo 573");
             EXPECT_EQ(r.tpAmb, taHomologacao);
             // The answers have an infEvento of their own, which must not end up in the request's
             // fields when the text holds no request.
             EXPECT_TRUE(r.InfEvento.chCTe.isEmpty());
         }},
        {"procEventoCTe: o pedido, o detalhe, a assinatura e uma resposta", ProcEvento(kCancelamento),
         [](const TRetEventoCTe& r) {
             // Taken from the root, procEventoCTe, whose version equals that of the two parts in
             // this text.
             EXPECT_EQ(r.versao, u"4.00");
             EXPECT_EQ(r.InfEvento.tpEvento, teCancelamento);
             EXPECT_EQ(r.InfEvento.cOrgao(), 35);
             EXPECT_EQ(r.InfEvento.CNPJ, u"11222333000181");
             EXPECT_EQ(r.InfEvento.versaoEvento, u"4.00");
             EXPECT_EQ(r.InfEvento.dhEvento, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
             EXPECT_EQ(r.InfEvento.detEvento.nProt, u"135240000000001");
             EXPECT_EQ(r.InfEvento.detEvento.xJust, u"Pedido desfeito & refeito");
             EXPECT_EQ(r.signature.DigestValue, u"RElHRVNU");
             EXPECT_EQ(r.signature.SignatureValue, u"U0lH");
             EXPECT_EQ(r.signature.X509Certificate, u"Q0VSVA==");
             EXPECT_TRUE(r.signature.URI.startsWith(u"#ID110111"));
             // Request and answer both call their group infEvento. The count of 1 shows that the
             // request's group is not taken for an answer.
             ASSERT_EQ(r.retInfEvento.Count(), 1);
             EXPECT_EQ(r.cStat, 135);
         }},
        {"evPrestDesacordo dá o xObs",
         ProcEvento(u"<evPrestDesacordo><descEvento>Prestacao do Servico em Desacordo</descEvento>"
                    "<indDesacordoOper>1</indDesacordoOper><xObs>Servico nao contratado</xObs></evPrestDesacordo>"_s,
                    u"610110"_s),
         [](const TRetEventoCTe& r) {
             EXPECT_EQ(r.InfEvento.tpEvento, tePrestDesacordo);
             EXPECT_EQ(r.InfEvento.detEvento.xObs, u"Servico nao contratado");
         }},
        {"um pedido sem resposta; o detalhe de outro tipo não é lido",
         Pedido(u"<evCancCTe><descEvento>Cancelamento</descEvento><nProt>1</nProt></evCancCTe>"_s, u"110110"_s),
         [](const TRetEventoCTe& r) {
             EXPECT_EQ(r.InfEvento.tpEvento, teCCe);
             // The detail is chosen by tpEvento and not by the group found: under 110110 the
             // evCancCTe group is skipped, along with its nProt of 1.
             EXPECT_TRUE(r.InfEvento.detEvento.nProt.isEmpty());
             EXPECT_EQ(r.retInfEvento.Count(), 0);
             // The signature is read even though there is no answer and the detail was skipped.
             EXPECT_EQ(r.signature.DigestValue, u"RElHRVNU");
         }},
        {"raiz desconhecida: verdadeiro, nada lido", u"<outro><cStat>1</cStat></outro>"_s,
         [](const TRetEventoCTe& r) { EXPECT_EQ(r.cStat, 0); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TRetEventoCTe r;
        r.XmlRetorno = c.xml;
        // True means that the text could be parsed, not that anything known was in it; the row
        // with the unknown root depends on that.
        ASSERT_TRUE(r.LerXml());
        c.conferir(r);
    }
}

// The situation answer and the sending answer.
TEST(RespostasCTe, SituationAndSendingAnswers)
{
    // The infFisco group stands beside infProt inside protCTe, yet its message is expected in the
    // same protocol object as the rest.
    const QString prot =
        u"<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><chCTe>%1</chCTe>"
        "<dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><nProt>135240000000001</nProt><digVal>RElH</digVal>"
        "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt><infFisco><cMsg>7</cMsg>"
        "<xMsg>Aviso</xMsg></infFisco></protCTe>"_s.arg(Chave());
    // The remainder follows cUF unchanged and may be empty, as in the answer that has neither
    // protocol nor events.
    const auto situacao = [](int cStat, const QString& resto) {
        return u"<retConsSitCTe versao=\"4.00\"%1><tpAmb>2</tpAmb><verAplic>SP-CTe-4</verAplic><cStat>%2</cStat>"
               "<xMotivo>Motivo %2</xMotivo><cUF>35</cUF>%3</retConsSitCTe>"_s.arg(kNs, QString::number(cStat), resto);
    };
    // Its protocol, status and day differ from those of the authorisation, so neither record can
    // pass for the other when both come in one answer.
    const QString canc =
        u"<infCanc><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat><xMotivo>Cancelado</xMotivo>"
        "<cUF>35</cUF><chCTe>%1</chCTe><dhRecbto>2024-03-06T08:00:00-03:00</dhRecbto><nProt>135240000000099</nProt>"
        "</infCanc>"_s.arg(Chave());
    struct Caso {
        const char* nome;
        QString xml;
        std::function<void(const TRetConsSitCTe&)> conferir;
    };
    const Caso casos[] = {
        {"100: o protocolo, sem cancelamento", situacao(100, prot),
         [](const TRetConsSitCTe& r) {
             EXPECT_EQ(r.cStat, 100);
             EXPECT_EQ(r.cUF, 35);
             EXPECT_EQ(r.versao, u"4.00");
             EXPECT_EQ(r.protCTe.nProt, u"135240000000001");
             EXPECT_EQ(r.protCTe.chCTe, Chave());
             EXPECT_EQ(r.protCTe.digVal, u"RElH");
             EXPECT_EQ(r.protCTe.cStat, 100);
             EXPECT_EQ(r.protCTe.cMsg, 7);
             EXPECT_EQ(r.protCTe.dhRecbto, QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0)));
             EXPECT_TRUE(r.XMLprotCTe.startsWith(u"<protCTe"));
             // Zero stands for "no cancellation in the answer" and is what a caller can test for.
             EXPECT_EQ(r.retCancCTe.cStat, 0);
             EXPECT_EQ(r.procEventoCTe.Count(), 0);
         }},
        {"101 com protCTe e infCanc: os dois", situacao(101, prot + canc),
         [](const TRetConsSitCTe& r) {
             // A status of 101 at the root does not push out the authorisation: its protocol stays
             // available next to the cancellation.
             EXPECT_EQ(r.protCTe.nProt, u"135240000000001");
             EXPECT_EQ(r.retCancCTe.cStat, 101);
             EXPECT_EQ(r.retCancCTe.nProt, u"135240000000099");
             EXPECT_EQ(r.retCancCTe.dhRecbto, QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0)));
         }},
        {"217 sem protocolo: só a raiz, nenhum evento", situacao(217, {}),
         [](const TRetConsSitCTe& r) {
             EXPECT_EQ(r.cStat, 217);
             EXPECT_EQ(r.xMotivo, u"Motivo 217");
             EXPECT_TRUE(r.protCTe.nProt.isEmpty());
             EXPECT_TRUE(r.XMLprotCTe.isEmpty());
             EXPECT_EQ(r.procEventoCTe.Count(), 0);
         }},
        {"dois eventos, cada um lido como evento processado",
         situacao(100, prot + ProcEvento(kCancelamento) +
                           ProcEvento(u"<evPrestDesacordo><descEvento>Prestacao do Servico em Desacordo</descEvento>"
                                      "<indDesacordoOper>1</indDesacordoOper><xObs>Nao contratado</xObs>"
                                      "</evPrestDesacordo>"_s,
                                      u"610110"_s)),
         [](const TRetConsSitCTe& r) {
             ASSERT_EQ(r.procEventoCTe.Count(), 2);
             EXPECT_EQ(r.procEventoCTe[0].InfEvento.tpEvento, teCancelamento);
             // An item of this list is a complete event reader, with its request and its answers,
             // like the one tested above on its own.
             EXPECT_EQ(r.procEventoCTe[0].retInfEvento.Count(), 1);
             EXPECT_TRUE(r.procEventoCTe[0].XML.startsWith(u"<procEventoCTe"));
             EXPECT_EQ(r.procEventoCTe[1].InfEvento.detEvento.xObs, u"Nao contratado");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TRetConsSitCTe r(u"4.00"_s);
        r.XmlRetorno = c.xml;
        ASSERT_TRUE(r.LerXml());
        c.conferir(r);
    }

    // A later read resets the cancellation and the events, and keeps what it does not carry.
    TRetConsSitCTe r(u"4.00"_s);
    // The first answer fills the protocol, the cancellation and the events, so that the second,
    // which has none of them, shows which ones survive.
    r.XmlRetorno = situacao(101, prot + canc + ProcEvento(kCancelamento));
    ASSERT_TRUE(r.LerXml());
    r.XmlRetorno = situacao(217, {});
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.retCancCTe.cStat, 0);
    EXPECT_EQ(r.procEventoCTe.Count(), 0);
    // The protocol is still that of the first answer although the status is now 217. Whoever
    // reuses a reader must not take it as part of the latest answer.
    EXPECT_EQ(r.protCTe.nProt, u"135240000000001");

    // Both spellings of the sending answer, and one without a receipt.
    for (const QString& raiz : {u"retEnviCte"_s, u"retEnviCTe"_s}) {
        SCOPED_TRACE(raiz.toStdString());
        TretEnvCTe env;
        // This reader takes its text through Leitor.Arquivo, where the other two use XmlRetorno.
        // The root name fills the opening and the closing tag, so both spellings give well-formed
        // text.
        env.Leitor.Arquivo = u"<%1 versao=\"4.00\"%2><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP</verAplic>"
                             "<cStat>103</cStat><xMotivo>Lote recebido</xMotivo><infRec><nRec>351000000000123</nRec>"
                             "<dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><tMed>2</tMed></infRec></%1>"_s.arg(raiz, kNs);
        ASSERT_TRUE(env.LerXml());
        EXPECT_EQ(env.versao, u"4.00");
        EXPECT_EQ(env.cStat, 103);
        EXPECT_EQ(env.cUF, 35);
        EXPECT_EQ(env.tpAmb, taHomologacao);
        EXPECT_EQ(env.infRec.nRec, u"351000000000123");
        EXPECT_EQ(env.infRec.dhRecbto, QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0)));
        EXPECT_EQ(env.infRec.tMed, 2);
    }
    // A refusal without a receipt is still a successful read. The caller has to look at the status
    // or at an empty nRec before asking for the batch, for LerXml alone does not tell. The root
    // has no namespace here and is read all the same.
    TretEnvCTe semRecibo;
    semRecibo.Leitor.Arquivo = u"<retEnviCte versao=\"4.00\"><cStat>215</cStat><xMotivo>Falha</xMotivo></retEnviCte>"_s;
    ASSERT_TRUE(semRecibo.LerXml());
    EXPECT_EQ(semRecibo.cStat, 215);
    EXPECT_TRUE(semRecibo.infRec.nRec.isEmpty());
    EXPECT_FALSE(semRecibo.infRec.dhRecbto.isValid());
    EXPECT_EQ(semRecibo.infRec.tMed, 0);
}

// An empty or unreadable answer gives false and leaves every reader as it was.
TEST(RespostasCTe, EmptyOrUnreadableTextChangesNothing)
{
    for (const QString& texto : {QString(), u"  "_s, u"<retEventoCTe><infEvento>"_s, u"não é XML"_s}) {
        SCOPED_TRACE(texto.toStdString());
        TRetEventoCTe ev;
        // Set to 9 because 0 is what a fresh reader holds: a reset would go unnoticed if the field
        // started at its default.
        ev.cStat = 9;
        ev.retInfEvento.New()->cStat = 9;
        ev.XmlRetorno = texto;
        EXPECT_FALSE(ev.LerXml());
        EXPECT_EQ(ev.cStat, 9);
        // The item added above is still there, so the list is not emptied before the text is known
        // to be readable.
        EXPECT_EQ(ev.retInfEvento.Count(), 1);

        TRetConsSitCTe sit(u"4.00"_s);
        sit.cStat = 9;
        // A readable answer without a cancellation sets this to 0, as the test before shows. Here
        // 101 must stay, so the parsing has to come before the reset.
        sit.retCancCTe.cStat = 101;
        sit.XmlRetorno = texto;
        EXPECT_FALSE(sit.LerXml());
        EXPECT_EQ(sit.cStat, 9);
        EXPECT_EQ(sit.retCancCTe.cStat, 101);

        TretEnvCTe env;
        env.cStat = 9;
        env.Leitor.Arquivo = texto;
        EXPECT_FALSE(env.LerXml());
        EXPECT_EQ(env.cStat, 9);
    }
}
