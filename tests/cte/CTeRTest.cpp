/*
 * Checks the CT-e reader in two ways: against the writer and against small handwritten documents.
 * The round trip fills a model, writes it, reads the text into a new model, compares the two and
 * writes again. The second test is a table whose entries may preset the model, give an XML text
 * and inspect the result, which shows both what is read and what is left untouched. It ends with
 * documents the reader must refuse by throwing, leaving the model as it was. Reader and writer are
 * each built on a model, and the reader also needs Leitor.Arquivo set before LerXml.
 */
#include "CTeTeste.h"
#include "cte/xml/CTeR.h"
#include "cte/xml/CTeW.h"
#include "dfe/DFeException.h"
#include "tests/support/EscritaTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren::cte;
using namespace tavoren::cte::teste;
using namespace Qt::Literals::StringLiterals;

namespace {

// The text exists only after GerarXml has run, so it is taken from Gerador last. The model is
// passed by non-const reference because the writer is built directly on it.
QString Escrever(TCTe& cte)
{
    TCTeW w(cte);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

// The optional antes runs before the reader is built, so presets are in place when reading starts.
// The result of LerXml is not looked at here: a refused text surfaces as the exception, and a poor
// read surfaces in the caller's comparison.
TCTe Ler(const QString& xml, const std::function<void(TCTe&)>& antes = {})
{
    TCTe cte;
    if (antes)
        antes(cte);
    TCTeR r(cte);
    r.Leitor.Arquivo = xml;
    r.LerXml();
    return cte;
}

// Which top-level groups of two models differ, to say where a read went wrong.
QStringList Diferencas(const TCTe& a, const TCTe& b)
{
    // Names are collected in the order of the checks below. An empty result for two unequal models
    // means the difference lies in a member not compared here, so a new top-level group needs its
    // own line.
    QStringList d;
    const auto conferir = [&d](bool igual, const char* nome) {
        if (!igual)
            d << QString::fromLatin1(nome);
    };
    conferir(a.infCTe == b.infCTe, "infCTe");
    conferir(a.ide == b.ide, "ide");
    conferir(a.Compl == b.Compl, "compl");
    conferir(a.Emit == b.Emit, "emit");
    conferir(a.toma == b.toma, "toma");
    conferir(a.rem == b.rem, "rem");
    conferir(a.exped == b.exped, "exped");
    conferir(a.receb == b.receb, "receb");
    conferir(a.dest == b.dest, "dest");
    conferir(a.vPrest == b.vPrest, "vPrest");
    conferir(a.imp == b.imp, "imp");
    conferir(a.infCTeNorm == b.infCTeNorm, "infCTeNorm");
    // Related groups share one label: a difference in either the single infCteComp or the
    // infCteComp10 list is reported as infCteComp.
    conferir(a.infCteComp == b.infCteComp && a.infCteComp10 == b.infCteComp10, "infCteComp");
    conferir(a.infCteAnu == b.infCteAnu, "infCteAnu");
    conferir(a.autXML == b.autXML, "autXML");
    conferir(a.infRespTec == b.infRespTec, "infRespTec");
    conferir(a.infCTeSupl == b.infCTeSupl, "infCTeSupl");
    conferir(a.origem == b.origem && a.destino == b.destino && a.detGTV == b.detGTV, "GTV-e");
    conferir(a.procCTe == b.procCTe, "procCTe");
    conferir(a.signature == b.signature, "signature");
    conferir(a.infCarga == b.infCarga && a.det == b.det && a.infModal == b.infModal && a.cobr == b.cobr &&
                 a.infCteSub == b.infCteSub && a.total == b.total,
             "simplificado");
    return d;
}

} // namespace

// The writer's documents, plain and processed, in 4.00 and (the CT-e of each modal) in 3.00 and 2.00: read back into
// a model equal to the one written, which writes the same bytes again.
TEST(CTeR, EveryWrittenDocumentReadsBackAndWritesTheSameBytes)
{
    // Named so that it lives until the test ends; an unnamed temporary would be destroyed at the
    // end of this statement, before a document is written.
    const FusoDoEstado fuso;
    struct Caso {
        TDocumentoTeste documento;
        TVersaoCTe versao;
    };
    std::vector<Caso> casos;
    for (const TDocumentoTeste& d : DocumentosTeste())
        casos.push_back({d, ve400});
    // Two versions times six modals add 12 cases to the 4.00 documents. Their last field, ajustar,
    // is left empty.
    for (TVersaoCTe versao : {ve300, ve200})
        for (TdfeModal modal : {mdl01, mdl02, mdl03, mdl04, mdl05, mdl06})
            casos.push_back({{"CT-e de outra versão", moCTe, modal, {}}, versao});
    for (const Caso& c : casos) {
        for (const bool processado : {false, true}) {
            SCOPED_TRACE(std::string(c.documento.nome) + " " + VersaoCTeToStr(c.versao).toStdString() +
                         " modal " + ModalToStr(c.documento.modal).toStdString() + (processado ? " processado" : ""));
            // Built anew for both the plain and the processed pass, so protocol data from one pass
            // cannot reach the other.
            TCTe original;
            PreencherCTe(original, c.documento.modelo, c.documento.modal, c.versao);
            // An empty ajustar must not be called, and the cases added for 3.00 and 2.00 have
            // none.
            if (c.documento.ajustar)
                c.documento.ajustar(original);
            // In homologation the writer puts the environment's text in place of the parties' names.
            original.ide.tpAmb = taProducao;
            if (processado) {
                original.procCTe.tpAmb = taProducao;
                original.procCTe.verAplic = u"SP-CTe-4"_s;
                // The key is derived from the model itself, so this has to come after PreencherCTe
                // and ajustar have filled it.
                original.procCTe.chCTe = ChaveDoExemplo(original);
                original.procCTe.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0));
                original.procCTe.nProt = u"135240000000001"_s;
                original.procCTe.digVal = u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;
                original.procCTe.cStat = 100;
                original.procCTe.xMotivo = u"Autorizado o uso do CT-e"_s;
                original.procCTe.cMsg = 7;
                // The ampersand has to be escaped in the XML and restored on reading, so this text
                // also covers that conversion.
                original.procCTe.xMsg = u"Mensagem & aviso"_s;
            }
            const QString xml = Escrever(original);
            TCTe lido = Ler(xml);
            // A document that carries no delivery group reads as one whose delivery was not informed.
            if (c.documento.modelo != moCTe) {
                // A new model starts with tdSemData and thSemHorario, which these documents have
                // no place to carry. The expectation is changed only after the XML was written, so
                // the text still comes from the model as filled.
                original.Compl.Entrega.TipoData = tdNaoInformado;
                original.Compl.Entrega.TipoHora = thNaoInformado;
            }
            EXPECT_TRUE(lido == original) << Diferencas(original, lido).join(u", "_s).toStdString();
            // Equal models are not enough: writing again also catches a value that compares equal
            // but comes out in another form, such as a different number of decimals.
            EXPECT_EQ(Escrever(lido), xml);
        }
    }
}

// The reader's own rules, each on a small document.
TEST(CTeR, ReadingRulesOfTheLayout)
{
    const QString ns = u" xmlns=\"http://www.portalfiscal.inf.br/cte\""_s;
    // Wraps a case's content in a root element and an infCte with a fixed, valid Id, so the case
    // states only what it tests. The four values go through a single arg call, which substitutes
    // them in one pass: %1 fills both the opening and closing tag, and a percent sign in the
    // content would not be taken for a placeholder.
    const auto doc = [&ns](const QString& raiz, const QString& versao, const QString& conteudo) {
        return u"<%1%2><infCte versao=\"%3\" Id=\"CTe35240311222333000181570010000001231123456785\">%4</infCte></%1>"_s
            .arg(raiz, ns, versao, conteudo);
    };
    // antes may be empty and is then skipped; conferir is called unconditionally, so each entry
    // must supply it.
    struct Caso {
        const char* nome;
        QString xml;
        std::function<void(TCTe&)> antes;
        std::function<void(const TCTe&)> conferir;
    };
    const Caso casos[] = {
        {"3.10 lido como 2.00",
         doc(u"CTe"_s, u"3.10"_s,
             u"<ide><forPag>1</forPag><mod>57</mod><indGlobalizado>1</indGlobalizado><indIEToma>9</indIEToma>"
             "</ide><toma><xNome>TOMADOR</xNome></toma><imp><ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>"
             "</ICMS></imp>"_s),
         [](TCTe& c) { c.imp.ICMS.ICMSSN.CST = cst41; },
         [](const TCTe& c) {
             // The model keeps the version as written, 3.10, although the fields below follow the
             // rules of 2.00.
             EXPECT_EQ(c.infCTe.versao, 3.10);
             // The same code 1 for forPag means fpAPagar here and fpPago in the 4.00 case further
             // down, so the version has to be known before the code is converted.
             EXPECT_EQ(c.ide.forPag, fpAPagar);
             EXPECT_EQ(c.ide.indGlobalizado, indNao);
             EXPECT_EQ(c.ide.indIEToma, inContribuinte);
             // The document does carry a toma group with a name; under these rules it is left
             // unread.
             EXPECT_TRUE(c.toma.xNome.isEmpty());
             EXPECT_EQ(c.imp.ICMS.SituacaoICMS, cstICMSSN);
             // The preset cst41 survives although the XML says 90, which proves the element was
             // skipped. Without the preset, a skipped element could not be told from one read as
             // the default.
             EXPECT_EQ(c.imp.ICMS.ICMSSN.CST, cst41);
             EXPECT_EQ(c.imp.ICMS.ICMSSN.indSN, 1);
         }},
        {"4.00 lê indGlobalizado, indIEToma e o CST do Simples",
         doc(u"CTe"_s, u"4,00"_s,
             u"<ide><forPag>1</forPag><mod>57</mod><indGlobalizado>1</indGlobalizado><indIEToma>9</indIEToma>"
             "</ide><imp><ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS></imp>"_s),
         {},
         [](const TCTe& c) {
             // The attribute is written "4,00": a decimal comma is accepted as well as a point.
             EXPECT_EQ(c.infCTe.versao, 4.0);
             EXPECT_EQ(c.ide.forPag, fpPago);
             EXPECT_EQ(c.ide.indGlobalizado, indSim);
             EXPECT_EQ(c.ide.indIEToma, inNaoContribuinte);
             EXPECT_EQ(c.imp.ICMS.ICMSSN.CST, cst90);
         }},
        {"GTV-e pelo tpCTe 4, qualquer que seja o mod",
         doc(u"GTVe"_s, u"4.00"_s,
             u"<ide><mod>57</mod><tpCTe>4</tpCTe><toma><toma>3</toma></toma></ide>"
             "<origem><xLgr>RUA A</xLgr></origem><detGTV><qCarga>2.0000</qCarga></detGTV>"_s),
         {},
         [](const TCTe& c) {
             // mod says 57, yet origem and detGTV are filled, so tpCTe 4 decides the layout.
             EXPECT_EQ(c.origem.xLgr, u"RUA A");
             EXPECT_EQ(c.detGTV.qCarga.bruto(), 20000);
             // The element toma sits inside a group also named toma; its code 3 becomes
             // tmDestinatario in toma03.
             EXPECT_EQ(c.ide.toma03.toma, tmDestinatario);
         }},
        {"tpCTe 6: o simplificado, qualquer que seja o mod",
         doc(u"CTe"_s, u"4.00"_s,
             u"<ide><mod>67</mod><tpCTe>6</tpCTe></ide><toma><toma>2</toma><CNPJ>00000000000191</CNPJ>"
             "<xNome>T</xNome></toma><det nItem=\"1\"><xMunIni>A</xMunIni></det><total><vTRec>5.00</vTRec>"
             "</total>"_s),
         {},
         [](const TCTe& c) {
             // Again tpCTe wins over mod: 67 alone would lead to the CT-e OS, but 6 brings in det
             // and total.
             EXPECT_EQ(c.det.Count(), 1);
             EXPECT_EQ(c.total.vTRec.bruto(), 50000);
             // In this layout the taker's code is stored in the document's own toma group, beside
             // its CNPJ, and not in ide.toma03. Code 2 becomes tmRecebedor.
             EXPECT_EQ(c.toma.toma, tmRecebedor);
             EXPECT_EQ(c.toma.CNPJCPF, u"00000000000191");
         }},
        {"mod 67 com tpCTe 0: CT-e OS (tomador, sem remetente)",
         doc(u"CTeOS"_s, u"4.00"_s,
             u"<ide><mod>67</mod><tpCTe>0</tpCTe></ide><toma><xNome>T</xNome></toma><rem><xNome>R</xNome></rem>"_s),
         {},
         [](const TCTe& c) {
             EXPECT_EQ(c.toma.xNome, u"T");
             // The rem group is present in the XML with the name R, so the empty name shows it was
             // ignored and not merely absent.
             EXPECT_TRUE(c.rem.xNome.isEmpty());
         }},
        {"cteProc preenche o protocolo",
         u"<cteProc versao=\"4.00\"%1>"_s.arg(ns) + doc(u"CTe"_s, u"4.00"_s, u"<ide><mod>57</mod></ide>"_s) +
             u"<protCTe versao=\"4.00\"><infProt Id=\"CTe1\"><tpAmb>2</tpAmb><chCTe>3524</chCTe>"
             "<dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><nProt>135240000000001</nProt><cStat>100</cStat>"
             "</infProt><infFisco><cMsg>3</cMsg><xMsg>M</xMsg></infFisco></protCTe></cteProc>"_s,
         {},
         [](const TCTe& c) {
             EXPECT_EQ(c.procCTe.cStat, 100);
             EXPECT_EQ(c.procCTe.nProt, u"135240000000001");
             // The expected value is a plain local time: 10:21:00-03:00 must come back as 10:21,
             // not shifted by the offset, whatever zone the machine runs in.
             EXPECT_EQ(c.procCTe.dhRecbto, QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0)));
             EXPECT_EQ(c.procCTe.tpAmb, taHomologacao);
             // cMsg comes from infFisco, a sibling of infProt, so reading only infProt would lose
             // it.
             EXPECT_EQ(c.procCTe.cMsg, 3);
             EXPECT_EQ(c.procCTe.Id, u"CTe1");
         }},
        {"documento assinado sem protocolo deixa o protocolo como estava",
         doc(u"CTe"_s, u"4.00"_s, u"<ide><mod>57</mod></ide>"_s),
         [](TCTe& c) { c.procCTe.nProt = u"999"_s; },
         [](const TCTe& c) { EXPECT_EQ(c.procCTe.nProt, u"999"); }},
        {"unidade de transporte sem qtdRat própria: 0, não o da carga",
         doc(u"CTe"_s, u"4.00"_s,
             u"<ide><mod>57</mod></ide><infCTeNorm><infDoc><infNFe><chave>1</chave><infUnidTransp>"
             "<tpUnidTransp>1</tpUnidTransp><idUnidTransp>T1</idUnidTransp><infUnidCarga><tpUnidCarga>2</tpUnidCarga>"
             "<idUnidCarga>C1</idUnidCarga><qtdRat>7.5</qtdRat></infUnidCarga></infUnidTransp><infUnidTransp>"
             "<tpUnidTransp>2</tpUnidTransp><idUnidTransp>T2</idUnidTransp><infUnidCarga><idUnidCarga>C2"
             "</idUnidCarga><qtdRat>1.0</qtdRat></infUnidCarga><qtdRat>2.500</qtdRat></infUnidTransp></infNFe>"
             "</infDoc></infCTeNorm>"_s),
         {},
         [](const TCTe& c) {
             const auto& u = c.infCTeNorm.infDoc.infNFe[0].infUnidTransp;
             ASSERT_EQ(u.Count(), 2);
             // The only qtdRat in the first unit is the 7.5 of its nested cargo unit. It must stay
             // there, as 75000, and leave the transport unit at 0.
             EXPECT_EQ(u[0].qtdRat.bruto(), 0);
             EXPECT_EQ(u[0].infUnidCarga[0].qtdRat.bruto(), 75000);
             EXPECT_EQ(u[0].infUnidCarga[0].tpUnidCarga, ucg2);
             // Here the cargo unit's 1.0 comes before the unit's own 2.500. Taking the first
             // qtdRat found would give 10000 instead of 25000.
             EXPECT_EQ(u[1].qtdRat.bruto(), 25000);
             // The document's own cargo units are only read when it has no transport unit.
             EXPECT_EQ(c.infCTeNorm.infDoc.infNFe[0].infUnidCarga.Count(), 0);
         }},
        {"lista de NF-e: cada campo do seu próprio item, unidades só no item que as tem",
         doc(u"CTe"_s, u"4.00"_s,
             u"<ide><mod>57</mod></ide><infCTeNorm><infDoc><infNFe><chave>1</chave></infNFe><infNFe><CHAVE>2</CHAVE>"
             "<PIN>77</PIN><infUnidCarga><tpUnidCarga>1</tpUnidCarga><idUnidCarga>C2</idUnidCarga></infUnidCarga>"
             "</infNFe><infNFe><chNFe>3</chNFe><dPrev>2024-03-09</dPrev></infNFe><infOutros><tpDoc>99</tpDoc>"
             "<PIN>9</PIN></infOutros></infDoc></infCTeNorm>"_s),
         {},
         [](const TCTe& c) {
             const auto& l = c.infCTeNorm.infDoc.infNFe;
             // Asserted, not just expected, because the lines below index up to item 2.
             ASSERT_EQ(l.Count(), 3);
             // The three items spell their key chave, CHAVE and chNFe, and each spelling must end
             // up in the same field.
             EXPECT_EQ(l[0].chave, u"1");
             // Two PINs follow in the XML, 77 in the second item and 9 in infOutros; neither may
             // leak into items without one.
             EXPECT_TRUE(l[0].PIN.isEmpty());
             EXPECT_FALSE(l[0].dPrev.isValid());
             EXPECT_EQ(l[0].infUnidCarga.Count(), 0);
             EXPECT_EQ(l[1].chave, u"2");
             EXPECT_EQ(l[1].PIN, u"77");
             ASSERT_EQ(l[1].infUnidCarga.Count(), 1);
             EXPECT_EQ(l[1].infUnidCarga[0].idUnidCarga, u"C2");
             EXPECT_EQ(l[2].chave, u"3");
             EXPECT_TRUE(l[2].PIN.isEmpty());
             // dPrev has a date but no time; QDateTime turns the null QTime into midnight.
             EXPECT_EQ(l[2].dPrev, QDateTime(QDate(2024, 3, 9), QTime()));
             EXPECT_EQ(l[2].infUnidCarga.Count(), 0);
             EXPECT_EQ(c.infCTeNorm.infDoc.infOutros.Count(), 1);
         }},
        {"remetente com locColeta fica com o próprio nome; destinatário com locEnt",
         doc(u"CTe"_s, u"2.00"_s,
             u"<ide><mod>57</mod></ide><rem><CNPJ>33000167000101</CNPJ><xNome>REMETENTE</xNome><locColeta>"
             "<CNPJ>00000000000191</CNPJ><xNome>COLETA</xNome></locColeta></rem><dest><xNome>DESTINO</xNome>"
             "<locEnt><CPF>52998224725</CPF><xNome>ENTREGA</xNome></locEnt></dest>"_s),
         {},
         [](const TCTe& c) {
             // The nested locColeta has its own CNPJ and xNome under the same element names, so a
             // search by name alone could give the sender the wrong values.
             EXPECT_EQ(c.rem.xNome, u"REMETENTE");
             EXPECT_EQ(c.rem.CNPJCPF, u"33000167000101");
             EXPECT_EQ(c.rem.locColeta.xNome, u"COLETA");
             EXPECT_EQ(c.rem.locColeta.CNPJCPF, u"00000000000191");
             EXPECT_EQ(c.dest.xNome, u"DESTINO");
             // The recipient has no document of its own. The CPF found deeper, in locEnt, must not
             // be lifted into it.
             EXPECT_TRUE(c.dest.CNPJCPF.isEmpty());
             EXPECT_EQ(c.dest.locEnt.CNPJCPF, u"52998224725");
         }},
        {"QR code em CDATA guardado sem os marcadores",
         u"<CTe%1><infCte versao=\"4.00\" Id=\"CTe3524\"><ide><mod>57</mod></ide></infCte><infCTeSupl><qrCodCTe>"
         "<![CDATA[https://q?chCTe=1&tpAmb=2]]></qrCodCTe></infCTeSupl></CTe>"_s.arg(ns),
         {},
         [](const TCTe& c) { EXPECT_EQ(c.infCTeSupl.qrCodCTe, u"https://q?chCTe=1&tpAmb=2"); }},
        {"códigos vazios guardam o que o modelo tinha; desconhecidos dão o primeiro valor",
         doc(u"CTe"_s, u"4.00"_s,
             u"<ide><mod>57</mod><retira></retira><tpServ>5</tpServ></ide><emit><CRT/></emit>"_s),
         [](TCTe& c) {
             // These presets differ from the values an unknown code would give, so a kept value
             // and a fallback can be told apart below.
             c.ide.retira = rtNao;
             c.ide.tpServ = tsGTV;
             c.Emit.CRT = crtTipo2;
         },
         [](const TCTe& c) {
             EXPECT_EQ(c.ide.retira, rtNao);
             // The code 5 is present but unknown, so the preset tsGTV is overwritten with
             // tsNormal, unlike the empty elements around it, which leave their presets alone.
             EXPECT_EQ(c.ide.tpServ, tsNormal);
             EXPECT_EQ(c.Emit.CRT, crtTipo2);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe cte;
        if (c.antes)
            c.antes(cte);
        TCTeR r(cte);
        r.Leitor.Arquivo = c.xml;
        // An exception aborts the whole test, since the model could not be judged, while a false
        // result is only recorded and the checks still run.
        ASSERT_NO_THROW(EXPECT_TRUE(r.LerXml()));
        c.conferir(cte);
    }

    // Without the identity or the version nothing is read.
    struct Recusa {
        QString xml;
        const char16_t* mensagem;
    };
    // The first entry does have an Id, but it is the bare prefix "CTe" with nothing after it, and
    // that counts as missing. The second lacks versao, and the third breaks off inside ide.
    for (const Recusa& c :
         {Recusa{u"<CTe><infCte versao=\"4.00\" Id=\"CTe\"><ide><mod>57</mod></ide></infCte></CTe>"_s,
                 u"Não encontrei o atributo: Id"},
          Recusa{u"<CTe><infCte Id=\"CTe3524\"><ide><mod>57</mod></ide></infCte></CTe>"_s,
                 u"Não encontrei o atributo: versao"},
          Recusa{u"<CTe><infCte versao=\"4.00\" Id=\"CTe3524\"><ide><mod>57</mod>"_s, nullptr}}) {
        TCTe cte;
        TCTeR r(cte);
        r.Leitor.Arquivo = c.xml;
        try {
            r.LerXml();
            // Reached only when LerXml returns normally, which is itself the failure; the XML is
            // printed to identify the entry.
            ADD_FAILURE() << c.xml.toStdString();
        } catch (const tavoren::dfe::EVUVuDFeException& e) {
            if (c.mensagem) {
                EXPECT_EQ(e.message(), QString::fromUtf16(c.mensagem));
            }
        }
        // Each text contains mod 57, so a 0 here shows the refusal happened before ide was stored,
        // even for the text that breaks off just after mod.
        EXPECT_EQ(cte.ide.mod, 0);
    }
}
