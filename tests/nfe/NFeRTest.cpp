// The NF-e reader: every document of the writer's tables written, signed, read into a fresh model and written again
// gives the same bytes; items are read each from its own det; the identity is required.

#include "NFeTeste.h"

#include "dfe/DFeFusoHorario.h"
#include "nfe/model/NFeR.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;
using namespace Qt::StringLiterals;
namespace dfe = tavoren::dfe;

namespace {

// Local midnight, without an offset. Equality compares instants, so the reader must give dates in
// local time too.
QDateTime Dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

// The offsets of the documents' state, as the authority expects them, on a workstation whose clock keeps another
// zone: date-times read and written again must keep their instant and their offset.
class FusoDoEstado {
public:
    // The members are initialised before this body runs, so they already hold the former settings
    // when it replaces them. Tokyo is at +09:00, twelve hours from the -03:00 of Brasília, so a
    // conversion through the workstation's clock shows at once in the text. The change is to the
    // whole process and lasts as long as the object.
    FusoDoEstado()
    {
        qputenv("TZ", "Asia/Tokyo");
        dfe::TimeZoneConfGlobal().ModoDeteccao = dfe::tzDFe;
    }
    ~FusoDoEstado()
    {
        dfe::TimeZoneConfGlobal().ModoDeteccao = m_modo;
        // qgetenv gives a null array for a variable that was not set and an empty one for a
        // variable set to nothing. Writing back an empty TZ in the first case would leave it
        // defined, so it is removed instead.
        if (m_tz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_tz);
    }

private:
    dfe::TTimeZoneModoDeteccao m_modo = dfe::TimeZoneConfGlobal().ModoDeteccao;
    QByteArray m_tz = qgetenv("TZ");
};

// '' when both texts are equal; otherwise where they first differ: the path of the elements open there in the
// first text and a piece of each.
QString PrimeiraDiferenca(const QString& esperado, const QString& obtido)
{
    qsizetype i = 0;
    // Stops at the first unequal character or at the end of the shorter text. The texts are equal
    // only if both end there: for "abc" and "abcd" i is 3, the first text has ended and the second
    // has not, so a difference is reported.
    while (i < esperado.size() && i < obtido.size() && esperado[i] == obtido[i])
        ++i;
    if (i == esperado.size() && i == obtido.size())
        return {};
    QStringList caminho;
    // Group 1 is the slash of a closing tag, group 2 the name and group 3 the slash of an empty
    // element. The lazy middle leaves that last slash to group 3. A declaration does not match, as
    // its name would start with a question mark.
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z_][\w.:-]*)[^>]*?(/?)>)"));
    // Only the part before the difference is walked, as a stack of names: "<a><b/><c>" leaves a/c.
    // A tag cut by the difference has no closing bracket yet and is not counted. The first text
    // has to be well formed, or removeLast could meet an empty list.
    for (auto it = tag.globalMatch(esperado.left(i)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty())
            caminho.removeLast();
        else if (m.captured(3).isEmpty())
            caminho.append(m.captured(2));
    }
    // Up to 40 characters before the difference and 60 from it on; near the start the piece begins
    // at 0.
    const qsizetype de = std::max<qsizetype>(0, i - 40);
    // The three texts go into one call of arg, which fills the places in a single pass; in
    // separate calls, a %2 within a document would be taken for a place to fill.
    return QStringLiteral("first difference inside <%1>\n expected: ...%2\n      got: ...%3")
        .arg(caminho.join(u'/'), esperado.mid(de, 100), obtido.mid(de, 100));
}

// The document as the writer writes it once signed: the signature's values, made by the run's certificate, in the
// model.
QString Assinado(TNFe& nfe)
{
    // The document is written twice. This first text, with the signature tag forced, is what gets
    // signed; LerAssinatura then copies the values into nfe.signature, and the last line writes
    // the model again. The caller's nfe therefore comes back changed.
    const Escrita e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.GerarTagAssinatura = taSempre; });
    EXPECT_TRUE(e.ok) << qPrintable(e.alertas.join(u'\n'));
    QString erro;
    const QString assinado = AssinaturaTeste::Instancia().Assinar(e.xml, erro);
    EXPECT_FALSE(assinado.isEmpty()) << qPrintable(erro);
    LerAssinatura(assinado, nfe.signature);
    // The writer's own text is returned and not the signer's, because IdaEVolta compares it with
    // another text of the writer, byte by byte.
    return Escrever(nfe).xml;
}

// Reads `xml` into a fresh model and writes it again: '' when the bytes are the same.
QString IdaEVolta(const QString& xml)
{
    // The model starts empty, so a field the reader misses is not covered by the value of the
    // original: it is absent from the second text and shows up as the first difference.
    TNFe lido;
    TNFeR leitor(lido);
    leitor.Leitor.Arquivo = xml;
    if (!leitor.LerXml())
        return u"not read"_s;
    if (leitor.Leitor.Arquivo != xml)
        return u"the reader changed Leitor.Arquivo"_s;
    return PrimeiraDiferenca(xml, Escrever(lido).xml);
}

} // namespace

TEST(NFeR, WritersTablesReadBackToTheSameBytes)
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of this line and
    // the old zone would be back before the first document.
    const FusoDoEstado fuso;
    int numero = 700;
    for (const CasoDocumento& caso : CasosDocumento()) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = NFeCompleta(caso.modelo);
        // The counter runs on through both loops, 701, 702 and so forth, so each document gets
        // another number. It is set before preencher, which leaves the last word to the case.
        nfe.Ide.nNF = ++numero;
        if (caso.preencher)
            caso.preencher(nfe);
        const QString diferenca = IdaEVolta(Assinado(nfe));
            EXPECT_TRUE(diferenca.isEmpty()) << qPrintable(diferenca);
    }
    // The braces make one list of the three tables, so the three functions have to return the same
    // type.
    for (const auto& tabela : {CasosIcms(), CasosOutrosImpostos(), CasosDetalhesProduto()}) {
        for (const CasoItem& caso : tabela) {
            SCOPED_TRACE(caso.nome);
            TNFe nfe = NFeCompleta(55);
            nfe.Ide.nNF = ++numero;
            // The case gets the document as well as its first item, so it can also set fields
            // outside det.
            caso.preencher(nfe, nfe.Det[0]);
            const QString diferenca = IdaEVolta(Assinado(nfe));
            EXPECT_TRUE(diferenca.isEmpty()) << qPrintable(diferenca);
        }
    }
}

// A processed document reads its protocol; the same document as a bare NFe gives the same model without it.
TEST(NFeR, ProcessedDocumentAndItsBareNFe)
{
    const FusoDoEstado fuso;
    TNFe nfe = NFeCompleta(55);
    // Called for its effect on nfe: the digest used for digVal below comes from the signature it
    // puts there. The returned text is not needed.
    Assinado(nfe);
    TProcNFe& p = nfe.procNFe;
    p.tpAmb = taHomologacao;
    p.verAplic = u"SP_NFE_PL009_V4"_s;
    // Drops the prefix NFe of the Id and leaves the 44 digits of the key.
    p.chNFe = nfe.infNFe.Id.mid(3);
    // Given without an offset, so it is local time in a process set to Tokyo; the clock has to
    // come back as 10:21:07 all the same.
    p.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 7));
    p.nProt = u"135240000000123"_s;
    p.digVal = nfe.signature.DigestValue;
    p.cStat = 100;
    p.xMotivo = u"Autorizado o uso da NF-e"_s;
    const QString processado = Escrever(nfe).xml;
    ASSERT_TRUE(processado.startsWith(u"<nfeProc"_s));
    const QString diferenca = IdaEVolta(processado);
    EXPECT_TRUE(diferenca.isEmpty()) << qPrintable(diferenca);

    TNFe doProcessado;
    TNFeR r(doProcessado);
    r.Leitor.Arquivo = processado;
    r.LerXml();
    EXPECT_EQ(doProcessado.procNFe.cStat, 100);
    EXPECT_EQ(doProcessado.procNFe.nProt, p.nProt);
    EXPECT_EQ(doProcessado.procNFe.digVal, p.digVal);
    EXPECT_EQ(doProcessado.procNFe.dhRecbto.time(), QTime(10, 21, 7));
    EXPECT_EQ(doProcessado.procNFe.tpAmb, taHomologacao);

    const qsizetype de = processado.indexOf(u"<NFe "_s);
    // The 6 is the length of the closing tag, which belongs to the piece cut out.
    const qsizetype ate = processado.indexOf(u"</NFe>"_s) + 6;
    TNFe doNFe;
    TNFeR s(doNFe);
    s.Leitor.Arquivo = processado.mid(de, ate - de);
    s.LerXml();
    EXPECT_TRUE(doNFe.procNFe.nProt.isEmpty());
    EXPECT_EQ(doNFe.procNFe.cStat, 0);
    // With the protocol cleared, both models must write the same text: the wrapper around the NFe
    // changes nothing else in what is read.
    doProcessado.procNFe = TProcNFe();
    EXPECT_EQ(Escrever(doProcessado).xml, Escrever(doNFe).xml);
}

// Each item is read from its own det, in the order the items stand and with the numbers they carry: "01" is 1 and
// reads its own groups, never those of the item before it.
TEST(NFeR, ItemsKeepTheirOrderNumbersAndGroups)
{
    TNFe nfe = NFeCompleta(55);
    AdicionarItem(nfe, u"P3"_s, 2, 5.5).Imposto.ICMS.CST = cst40;
    // The reference is not used after the next AdicionarItem, so nothing here depends on where the
    // list keeps its items as it grows.
    TDetCollectionItem& segundo = AdicionarItem(nfe, u"P2"_s, 3, 7.25);
    segundo.infAdProd = u"Somente do item 2"_s;
    segundo.Imposto.IPI.CST = ipi50;
    segundo.Imposto.IPI.vBC = 21.75;
    segundo.Imposto.IPI.pIPI = 10;
    // 10 percent of 21.75 is 2.175, rounded to 2.18.
    segundo.Imposto.IPI.vIPI = 2.18;
    AdicionarItem(nfe, u"P01"_s, 4, 1.1).Imposto.ICMS.CST = cst41;
    // Numbers and positions are made to disagree. Once the text is edited below, the dets carry 1,
    // 3, 2 and 01, so a reader that looked items up by number would take the first det again for
    // the last one.
    nfe.Det[1].Prod.nItem = 3;
    nfe.Det[2].Prod.nItem = 2;
    nfe.Det[3].Prod.nItem = 4;
    QString xml = Escrever(nfe).xml;
    // A replacement that finds nothing does so silently, so the text is checked first. The edit is
    // made in the XML because nItem is an integer in the model and cannot hold "01".
    ASSERT_TRUE(xml.contains(u"<det nItem=\"4\">"_s));
    xml.replace(u"<det nItem=\"4\">"_s, u"<det nItem=\"01\">"_s);
    // A code written with blanks around it is the same code.
    ASSERT_EQ(xml.count(u"<CST>41</CST>"_s), 1);
    xml.replace(u"<CST>41</CST>"_s, u"<CST> 41 </CST>"_s);

    TNFe lido;
    TNFeR r(lido);
    r.Leitor.Arquivo = xml;
    r.LerXml();
    ASSERT_EQ(lido.Det.Count(), 4);
    const int numeros[] = {1, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lido.Det[i].Prod.nItem, numeros[i]);
        EXPECT_EQ(lido.Det[i].Prod.cProd, nfe.Det[i].Prod.cProd);
        EXPECT_EQ(lido.Det[i].Prod.vProd.bruto(), nfe.Det[i].Prod.vProd.bruto());
        // For the last item this expects cst41 from the code written with blanks around it.
        EXPECT_EQ(lido.Det[i].Imposto.ICMS.CST, nfe.Det[i].Imposto.ICMS.CST);
        EXPECT_EQ(lido.Det[i].Imposto.IPI.CST, nfe.Det[i].Imposto.IPI.CST);
        EXPECT_EQ(lido.Det[i].infAdProd, nfe.Det[i].infAdProd);
    }
    EXPECT_EQ(lido.Det[3].Prod.cProd, u"P01"_s);
    EXPECT_DOUBLE_EQ(double(lido.Det[2].Imposto.IPI.vIPI), 2.18);
    // The det just before this one has an IPI of 2.18; a value carried over from it or searched
    // for outside the item's own det would show here.
    EXPECT_TRUE(lido.Det[3].Imposto.IPI.vIPI.IsZero());
}

TEST(NFeR, IdentityIsRequired)
{
    TNFe nfe = NFeCompleta(55);
    const QString xml = Escrever(nfe).xml;
    const QString id = nfe.infNFe.Id;
    // Each case spoils one place of a document that is otherwise whole. The first leaves an Id of
    // just "NFe", which counts as no Id at all; the last cuts three characters from the closing
    // tag, so the text is not well formed. QString(xml) makes a copy because replace changes the
    // string it is called on.
    const struct {
        QString xml;
        QString mensagem;
    } casos[] = {
        {QString(xml).replace(u"Id=\""_s + id, u"Id=\"NFe"_s), u"Não encontrei o atributo: Id"_s},
        {QString(xml).replace(u" Id=\""_s + id + u'"', QString()), u"Não encontrei o atributo: Id"_s},
        {QString(xml).replace(u"versao=\"4.00\""_s, u"versao=\"x\""_s), u"Não encontrei o atributo: versao"_s},
        {QString(xml).replace(u"<dhEmi>2"_s, u"<dhEmi>X"_s), u"Tag <DHEMI> com conteúdo inválido. "_s},
        {QString(xml).replace(u"<det nItem=\"1\">"_s, u"<det nItem=\"um\">"_s), u"Valor inteiro inválido em det/nItem: \"um\""_s},
        {xml.left(xml.size() - 3), u"XML inválido: "_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.mensagem));
        // Without this, a replacement that no longer matched the writer's text would leave a valid
        // document and a puzzling failure further on.
        ASSERT_NE(c.xml, xml);
        TNFe lido;
        TNFeR r(lido);
        r.Leitor.Arquivo = c.xml;
        // Only the start is compared, as details may follow. The streamed part is evaluated just
        // when the check fails, and then reads the document a second time.
        EXPECT_TRUE(MensagemDeErro([&r] { r.LerXml(); }).startsWith(c.mensagem))
            << qPrintable(MensagemDeErro([&r] { r.LerXml(); }));
    }
}

namespace {

// The smallest frame the reader accepts: the version and an Id with a full key, both needed,
// around a body that may leave out almost everything else.
QString Documento(const QString& versao, const QString& corpo)
{
    return u"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\""_s + versao +
           u"\" Id=\"NFe35240311222333000181550010000001011123456780\">"_s + corpo + u"</infNFe></NFe>"_s;
}

// The number is fixed at 1, so several of these joined in one document share it and are told apart
// by their position.
QString Item(const QString& imposto)
{
    return u"<det nItem=\"1\"><prod><cProd>1</cProd></prod><imposto>"_s + imposto + u"</imposto></det>"_s;
}

} // namespace

// Rules of the reading that the writer's documents do not show: version branches, codes taken from the document's
// direction, required numbers, and what an absent group leaves.
TEST(NFeR, ReadingRules)
{
    const struct {
        const char* nome;
        QString xml;
        // Empty in the cases that expect an error, where it must not be called.
        std::function<void(const TNFe&)> verificar;
        QString erro = {}; // the start of the message when the reading stops
    } casos[] = {
        {"IPI without its sub-group in an entry", Documento(u"4.00"_s, u"<ide><tpNF>0</tpNF></ide>"_s + Item(u"<IPI><cEnq>999</cEnq></IPI>"_s)),
         [](const TNFe& n) { EXPECT_EQ(n.Det[0].Imposto.IPI.CST, ipi53); }},
        {"IPI without its sub-group in an exit", Documento(u"4.00"_s, u"<ide><tpNF>1</tpNF></ide>"_s + Item(u"<IPI><cEnq>999</cEnq></IPI>"_s)),
         [](const TNFe& n) { EXPECT_EQ(n.Det[0].Imposto.IPI.CST, ipi03); }},
        {"2.00 dates, exit time, payments untouched",
         Documento(u"2.00"_s, u"<ide><dEmi>2010-05-10</dEmi><dSaiEnt>2010-05-11</dSaiEnt><hSaiEnt>08:30:00</hSaiEnt>"
                               "<dhEmi>2019-01-01T00:00:00-02:00</dhEmi></ide><pag><tPag>03</tPag></pag>"_s),
         [](const TNFe& n) {
             // The document also has a dhEmi of 2019, which layout 2.00 must not take in place of
             // dEmi.
             EXPECT_EQ(n.Ide.dEmi, Dia(2010, 5, 10));
             EXPECT_EQ(n.Ide.dSaiEnt, Dia(2010, 5, 11));
             EXPECT_EQ(n.Ide.hSaiEnt.time(), QTime(8, 30));
             EXPECT_EQ(n.pag.Count(), 1); // what the model held
         }},
        {"date-times keep the offset written, UTC for Z, the clock time without one",
         Documento(u"4.00"_s, u"<ide><dhEmi>2024-03-05T10:20:30.125-03:00</dhEmi><dhSaiEnt>2024-03-06T01:02:03Z"
                               "</dhSaiEnt><dhCont>2024-03-07T04:05:06</dhCont></ide>"_s),
         [](const TNFe& n) {
             // The written .125 is dropped: a time with milliseconds would not equal 10:20:30.
             EXPECT_EQ(n.Ide.dEmi.time(), QTime(10, 20, 30));
             EXPECT_EQ(n.Ide.dEmi.offsetFromUtc(), -3 * 3600);
             EXPECT_EQ(n.Ide.dSaiEnt.time(), QTime(1, 2, 3));
             EXPECT_EQ(n.Ide.dSaiEnt.timeSpec(), Qt::TimeZone);
             EXPECT_EQ(n.Ide.dSaiEnt.offsetFromUtc(), 0);
             EXPECT_EQ(n.Ide.dhCont.timeSpec(), Qt::LocalTime);
             EXPECT_EQ(n.Ide.dhCont.time(), QTime(4, 5, 6));
         }},
        {"3.10 payments are pag groups",
         Documento(u"3.10"_s, u"<pag><tPag>01</tPag><vPag>1.00</vPag></pag><pag><tPag>04</tPag><vPag>2.00</vPag></pag>"_s),
         [](const TNFe& n) {
             // Two and not three: the payment the model held before the reading is replaced, not
             // added to. ASSERT_EQ leaves only this lambda, so the cases after it still run.
             ASSERT_EQ(n.pag.Count(), 2);
             EXPECT_EQ(n.pag[1].tPag, fpCartaoDebito);
         }},
        {"service totals without regime",
         Documento(u"3.10"_s, u"<total><ISSQNtot><vServ>10.00</vServ><dCompet>2015-04-01</dCompet></ISSQNtot></total>"_s),
         [](const TNFe& n) {
             EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, rtiNenhum);
             EXPECT_EQ(n.Total.ISSQNtot.dCompet, Dia(2015, 4, 1));
         }},
        {"no code", Documento(u"4.00"_s, u"<ide><nNF>7</nNF></ide>"_s),
         [](const TNFe& n) { EXPECT_EQ(n.Ide.cNF, -2); }},
        {"fuel without its own consumption state",
         Documento(u"4.00"_s, u"<det nItem=\"1\"><prod><comb><cProdANP>320102001</cProdANP><UFCons>PR</UFCons>"
                               "</comb></prod></det>"_s),
         [](const TNFe& n) { EXPECT_EQ(n.Det[0].Prod.comb.ICMSCons.UFcons, u"PR"_s); }},
        {"relief deducted, not deducted, unset",
         Documento(u"4.00"_s, Item(u"<ICMS><ICMS20><indDeduzDeson>1</indDeduzDeson></ICMS20></ICMS>"_s) +
                                  Item(u"<ICMS><ICMS20><indDeduzDeson>0</indDeduzDeson></ICMS20></ICMS>"_s) +
                                  Item(u"<ICMS><ICMS20><CST>20</CST></ICMS20></ICMS>"_s)),
         [](const TNFe& n) {
             ASSERT_EQ(n.Det.Count(), 3);
             EXPECT_EQ(n.Det[0].Imposto.ICMS.indDeduzDeson, iexSim);
             EXPECT_EQ(n.Det[1].Imposto.ICMS.indDeduzDeson, iexNao);
             // A flag that is absent stays apart from one written as 0.
             EXPECT_EQ(n.Det[2].Imposto.ICMS.indDeduzDeson, iexVazio);
         }},
        {"fields of a group whose names begin alike, found past the one before them",
         Documento(u"4.00"_s, Item(u"<ICMS><ICMS61><orig>0</orig><CST>61</CST><vICMSMonoRet>2.00</vICMSMonoRet>"
                                   "<qBCMonoRet>3.0000</qBCMonoRet><vICMSMono>1.00</vICMSMono></ICMS61></ICMS>"_s)),
         [](const TNFe& n) {
             const TICMS& i = n.Det[0].Imposto.ICMS;
             // In the text vICMSMono comes after vICMSMonoRet, so a search that matched the start
             // of a name would stop at the longer one and give 2.
             EXPECT_DOUBLE_EQ(double(i.vICMSMono), 1);
             EXPECT_DOUBLE_EQ(double(i.vICMSMonoRet), 2);
             EXPECT_DOUBLE_EQ(double(i.qBCMonoRet), 3);
             // The reverse trap: this name merely begins with that of a field that is present, and
             // has to stay zero.
             EXPECT_TRUE(i.vICMSMonoReten.IsZero());
             EXPECT_TRUE(i.vICMSMonoOp.IsZero());
         }},
        {"transit guide number without its zeros",
         Documento(u"4.00"_s, u"<agropecuario><guiaTransito><UFGuia>MT</UFGuia><tpGuia>1</tpGuia>"
                               "<nGuia>000123</nGuia></guiaTransito></agropecuario>"_s),
         [](const TNFe& n) {
             // The field is text, yet the leading zeros of 000123 are gone.
             EXPECT_EQ(n.agropecuario.guiaTransito.nGuia, u"123"_s);
             EXPECT_EQ(n.agropecuario.guiaTransito.tpGuia, tg1);
         }},
        {"sugar-cane day", Documento(u"4.00"_s, u"<cana><safra>2024</safra><forDia dia='5'><qtde>1000.0000000000</qtde></forDia></cana>"_s),
         [](const TNFe& n) {
             ASSERT_EQ(n.cana.forDia.Count(), 1);
             EXPECT_EQ(n.cana.forDia[0].dia, 5);
             EXPECT_DOUBLE_EQ(double(n.cana.forDia[0].qtde), 1000);
         }},
        {"transit guide of a type outside the table",
         Documento(u"4.00"_s, u"<agropecuario><guiaTransito><tpGuia>9</tpGuia><nGuia>1</nGuia></guiaTransito></agropecuario>"_s),
         {}, u"Valor string inválido para TtpGuia: 9"_s},
        {"retained freight ICMS without its municipality",
         Documento(u"4.00"_s, u"<transp><modFrete>0</modFrete><retTransp><vServ>1.00</vServ></retTransp></transp>"_s), {},
         u"Valor inteiro inválido em retTransp/cMunFG"_s},
        {"sugar-cane day that is no number", Documento(u"4.00"_s, u"<cana><forDia dia=\"x\"><qtde>1</qtde></forDia></cana>"_s),
         {}, u"Valor inteiro inválido em forDia/dia"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe nfe;
        nfe.pag.New(); // a payment the document may or may not replace
        TNFeR r(nfe);
        r.Leitor.Arquivo = c.xml;
        const QString erro = MensagemDeErro([&r] { r.LerXml(); });
        // An expected error ends the case here, before the call of verificar, which is empty in
        // these entries. Without one, any message is a failure.
        if (!c.erro.isEmpty()) {
            EXPECT_TRUE(erro.startsWith(c.erro)) << qPrintable(erro);
            continue;
        }
        ASSERT_TRUE(erro.isEmpty()) << qPrintable(erro);
        c.verificar(nfe);
    }
}
