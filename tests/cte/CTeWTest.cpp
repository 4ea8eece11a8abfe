/*
 * Fills TCTe models, has TCTeW write them and checks the XML, the alerts and what the writer puts
 * back in the model. Most tests walk a table of cases: a fresh document is filled by PreencherCTe,
 * changed by the case's ajustar and written by Escrever, in that order, because the change must
 * land on the filled example and before the writing. The result is then compared by element lists
 * and values read back through TDocumentoXML, by pieces of text, or against the schemas where the
 * version is 4.00. Each test holds a FusoDoEstado for its whole body, since the expected
 * date-times carry an offset.
 */
#include "CTeTeste.h"
#include "cte/xml/CTeW.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"
#include "tests/support/EscritaTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tavoren::cte;
using namespace tavoren::cte::teste;
using namespace Qt::Literals::StringLiterals;

namespace {

// The element at `caminho` ("infCte/ide/toma3": names from any level, each the parent of the next), or -1.
int Elemento(const tavoren::dfe::TDocumentoXML& doc, const QString& caminho)
{
    // The path is a suffix: it may start at any depth, so "ide/toma3" also finds infCte/ide/toma3.
    // When several elements fit, the first in document order wins, so a name used in several
    // groups needs enough parents in the path to tell them apart.
    const QStringList partes = caminho.split(u'/');
    for (int i = 0; i < int(doc.Elementos().size()); ++i) {
        int e = i;
        bool igual = true;
        // Compares from the last name upwards, following pai at each step. For "ide/toma3" the
        // candidate itself must be toma3 and its parent ide; the first name that differs ends the
        // climb.
        for (qsizetype p = partes.size() - 1; p >= 0 && igual; --p) {
            // The e >= 0 test must come first: a path with more names than the candidate has
            // ancestors climbs past the root, and Local must not be asked about a negative index.
            igual = e >= 0 && QString::fromUtf8(doc.Local(e).toByteArray()) == partes[p];
            e = igual ? doc.Elementos()[size_t(e)].pai : e;
        }
        if (igual)
            return i;
    }
    return -1;
}

// The names of the children of the element at `caminho`, in order; {"?"} when there is no such element.
QStringList Filhos(const QString& xml, const QString& caminho)
{
    const tavoren::dfe::TDocumentoXML doc(xml);
    const int i = Elemento(doc, caminho);
    // The marker differs from an empty list, so a missing element can't pass for one that is there
    // without children.
    if (i < 0)
        return {u"?"_s};
    QStringList nomes;
    // An element's descendants sit right after it in the list, up to and including
    // ultimoDescendente. That range also holds grandchildren and deeper, so the pai test keeps
    // just the direct children.
    for (int j = i + 1; j <= doc.Elementos()[size_t(i)].ultimoDescendente; ++j)
        if (doc.Elementos()[size_t(j)].pai == i)
            nomes << QString::fromUtf8(doc.Local(j).toByteArray());
    return nomes;
}

// The text of the element at `caminho`; nothing when absent.
std::optional<QString> Valor(const QString& xml, const QString& caminho)
{
    const tavoren::dfe::TDocumentoXML doc(xml);
    const int i = Elemento(doc, caminho);
    if (i < 0)
        return std::nullopt;
    // An element that is present but empty still gives an optional with a value, so a comparison
    // can tell it from an absent one.
    return doc.Conteudo(i);
}

// A valid CPF made from nine digits.
QString CPF(int base)
{
    // Zeros on the left keep the nine positions that the weights below count on: 123 becomes
    // 000000123.
    QString n = QString::number(base).rightJustified(9, u'0');
    // Two passes, one for each check digit; the second also weighs the digit added by the first.
    // For base 100000000 the first sum is 1*10 = 10, remainder 10, digit 1. The second is 1*11 +
    // 1*2 = 13, remainder 2, digit 9, which gives 10000000019.
    for (int tamanho = 9; tamanho <= 10; ++tamanho) {
        int soma = 0;
        for (int i = 0; i < tamanho; ++i)
            soma += n[i].digitValue() * (tamanho + 1 - i);
        const int resto = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        n += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return n;
}

QStringList Nomes(const char* lista)
{
    // Splits on single spaces and drops empty pieces, so a space doubled where two literals are
    // joined adds no empty name to an expected list.
    return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts);
}

using Escrito = tavoren::teste::TEscrito;

// The model is taken by reference and not const because writing changes it: tests below read back
// the Id, the drawn cCT, the corrected country code and the shortened autXML list. The callback
// receives the writer, which lets a case set its options too.
Escrito Escrever(TCTe& cte, const std::function<void(TCTeW&)>& ajustar = {})
{
    return tavoren::teste::EscreverCom<TCTeW>(cte, ajustar);
}

QString Alertas(const Escrito& e)
{
    // One alert per line, used as the message of a failed expectation.
    return e.alertas.join(u'\n');
}

} // namespace

// Every kind of document in 4.00, written without alerts, valid against its schema and its modal schema, and in
// its processed form against the processed schema.
TEST(CTeW, EveryKindIn400IsValidAgainstItsSchemas)
{
    // It has a name so that it lives until the end of the test; an unnamed temporary would be
    // destroyed at the end of this statement.
    const FusoDoEstado fuso;
    for (const TDocumentoTeste& c : DocumentosTeste()) {
        SCOPED_TRACE(c.nome);
        // Each form starts from a new model, so the protocol data of the second pass and whatever
        // the writer stored in the first don't mix.
        for (const bool processado : {false, true}) {
            TCTe cte;
            PreencherCTe(cte, c.modelo, c.modal);
            // Calling an empty std::function throws, so the kinds without an adjustment are
            // skipped here. The tables below leave ajustar empty in the same way.
            if (c.ajustar)
                c.ajustar(cte);
            if (processado) {
                // Filled after the adjustment, because chCTe is worked out from the finished
                // model. A filled nProt is what makes the writer wrap the document with its
                // protocol, as the cases of the KeyIdWrappersAndSignature test show.
                cte.procCTe.tpAmb = taHomologacao;
                cte.procCTe.verAplic = u"SP-CTe-4"_s;
                cte.procCTe.chCTe = ChaveDoExemplo(cte);
                cte.procCTe.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0));
                cte.procCTe.nProt = u"135240000000001"_s;
                cte.procCTe.digVal = u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;
                cte.procCTe.cStat = 100;
                cte.procCTe.xMotivo = u"Autorizado o uso do CT-e"_s;
            }
            const Escrito e = Escrever(cte);
            EXPECT_TRUE(e.ok) << Alertas(e).toStdString();
            // The errors come back as text, empty when there are none. Comparing with "" instead
            // of testing for emptiness makes a failure print the errors themselves.
            EXPECT_EQ(ErrosSchema(e.xml, SchemaDoDocumento(c.modelo, processado)).toStdString(), "")
                << e.xml.toStdString();
            // Takes just the XML, so the modal schema to use has to come from the document's own
            // content.
            EXPECT_EQ(ErrosModal(e.xml).toStdString(), "") << e.xml.toStdString();
        }
    }
}

// Layouts 3.00 and 2.00 have no schemas here: their groups are checked against the layouts' tables (children
// and their order, what each version writes and in which form).
TEST(CTeW, Versions300And200WriteTheirOwnGroups)
{
    const FusoDoEstado fuso;
    // Each case names one element by caminho and lists its direct children in filhos. The list is
    // exact: an extra child, a missing one or a change of order fails the case.
    struct Caso {
        const char* nome;
        TVersaoCTe versao;
        TdfeModal modal;
        std::function<void(TCTe&)> ajustar;
        QString caminho;
        QStringList filhos;
    };
    // Fills groups whose presence depends on the version: insurance, dangerous goods, vehicle,
    // seals and driver. The same data goes into 3.00 and 2.00 documents. In 3.00 infCTeNorm is
    // expected without seg and peri, and rodo with RNTRC alone; since the model does hold the
    // data, their absence comes from the version and not from an empty model.
    const auto segPeri = [](TCTe& c) {
        TSegCollectionItem* s = c.infCTeNorm.seg.Add();
        s->respSeg = rsRemetente;
        s->nAver = u"AV1"_s;
        TPeriCollectionItem* p = c.infCTeNorm.peri.New();
        p->nONU = u"1203"_s;
        p->xNomeAE = u"GASOLINA"_s;
        p->xClaRisco = u"3"_s;
        p->qTotProd = u"100L"_s;
        // Matters to the 2.00 cases: with ltSim rodo carries veic and moto, while with ltNao the
        // same filled lists are left out and just lacRodo remains after lota.
        c.infCTeNorm.rodo.lota = ltSim;
        TVeicCollectionItem* v = c.infCTeNorm.rodo.veic.New();
        v->RENAVAM = u"123456789"_s;
        v->placa = u"ABC1234"_s;
        v->UF = u"SP"_s;
        c.infCTeNorm.rodo.lacRodo.New()->nLacre = u"L1"_s;
        TMotoCollectionItem* m = c.infCTeNorm.rodo.moto.New();
        m->xNome = u"JOSE DA SILVA"_s;
        m->CPF = u"52998224725"_s;
    };
    const Caso casos[] = {
        {"3.00 ide", ve300, mdl01, {}, u"infCte/ide"_s,
         Nomes("cUF cCT CFOP natOp mod serie nCT dhEmi tpImp tpEmis cDV tpAmb tpCTe procEmi verProc cMunEnv xMunEnv "
               "UFEnv modal tpServ cMunIni xMunIni UFIni cMunFim xMunFim UFFim retira indIEToma toma3")},
        {"3.00 emit: IEST, CRT", ve300, mdl01, [](TCTe& c) { c.Emit.IEST = u"123456"_s; }, u"infCte/emit"_s,
         Nomes("CNPJ IE IEST xNome xFant enderEmit CRT")},
        {"3.00 CRT sem código fica de fora", ve300, mdl01, [](TCTe& c) { c.Emit.CRT = crtNenhum; }, u"infCte/emit"_s,
         Nomes("CNPJ IE xNome xFant enderEmit")},
        {"3.00 infCTeNorm sem seg", ve300, mdl01, segPeri, u"infCte/infCTeNorm"_s,
         Nomes("infCarga infDoc infModal")},
        {"3.00 rodo só com RNTRC e occ", ve300, mdl01, segPeri, u"infCTeNorm/infModal/rodo"_s, Nomes("RNTRC")},
        {"3.00 aereo: natCarga antes de tarifa", ve300, mdl02, {}, u"infModal/aereo"_s,
         Nomes("nMinu dPrevAereo natCarga tarifa")},
        {"3.00 ferroviário mútuo", ve300, mdl04,
         [](TCTe& c) {
             // In 3.00 vFrete is written inside trafMut. The 2.00 case further down fills the same
             // field and expects it directly under ferrov, after idTrem.
             c.infCTeNorm.ferrov.tpTraf = ttMutuo;
             c.infCTeNorm.ferrov.vFrete = 10.0;
         },
         u"infModal/ferrov/trafMut"_s, Nomes("respFat ferrEmi vFrete")},
        {"3.00 aquaviário: tpNav no fim", ve300, mdl03, {}, u"infModal/aquav"_s,
         Nomes("vPrest vAFRMM xNavio nViag direc irin tpNav")},
        {"3.00 substituto com anulação", ve300, mdl01,
         [](TCTe& c) {
             // The document kind brings in infCteSub, and the fields filled decide its second
             // child: refCteAnu here, tomaICMS in the next case, where refNFe is filled instead.
             c.ide.tpCTe = tcSubstituto;
             c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 78);
             c.infCTeNorm.infCteSub.refCteAnu = ChaveTeste(57, 79);
         },
         u"infCTeNorm/infCteSub"_s, Nomes("chCte refCteAnu")},
        {"3.00 substituto com tomaICMS", ve300, mdl01,
         [](TCTe& c) {
             c.ide.tpCTe = tcSubstituto;
             c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 78);
             c.infCTeNorm.infCteSub.tomaICMS.refNFe = ChaveTeste(55, 80);
         },
         u"infCTeNorm/infCteSub"_s, Nomes("chCte tomaICMS")},
        {"3.00 complemento único", ve300, mdl01,
         [](TCTe& c) {
             // The same model data changes its element name with the version: chCTe here, chave in
             // the 2.00 case below.
             c.ide.tpCTe = tcComplemento;
             c.infCteComp.chCTe = ChaveTeste(57, 77);
         },
         u"infCte/infCteComp"_s, Nomes("chCTe")},
        {"3.00 anulação", ve300, mdl01,
         [](TCTe& c) {
             c.ide.tpCTe = tcAnulacao;
             c.infCteAnu.chCte = ChaveTeste(57, 77);
             // A valid date with an invalid QTime makes a QDateTime at midnight, which suits
             // fields that are written as a date alone.
             c.infCteAnu.dEmi = QDateTime(QDate(2024, 3, 1), QTime());
         },
         u"infCte/infCteAnu"_s, Nomes("chCte dEmi")},
        {"2.00 ide", ve200, mdl01, [](TCTe& c) { c.ide.refCTE = ChaveTeste(57, 5); }, u"infCte/ide"_s,
         Nomes("cUF cCT CFOP natOp forPag mod serie nCT dhEmi tpImp tpEmis cDV tpAmb tpCTe procEmi verProc refCTE "
               "cMunEnv xMunEnv UFEnv modal tpServ cMunIni xMunIni UFIni cMunFim xMunFim UFFim retira toma03")},
        {"2.00 emit sem IEST", ve200, mdl01, [](TCTe& c) { c.Emit.IEST = u"123456"_s; }, u"infCte/emit"_s,
         Nomes("CNPJ IE xNome xFant enderEmit CRT")},
        {"2.00 infCTeNorm com seg e peri", ve200, mdl01, segPeri, u"infCte/infCTeNorm"_s,
         Nomes("infCarga infDoc seg infModal peri")},
        {"2.00 rodo por lotação", ve200, mdl01, segPeri, u"infModal/rodo"_s,
         Nomes("RNTRC dPrev lota veic lacRodo moto")},
        {"2.00 rodo sem lotação", ve200, mdl01,
         [segPeri](TCTe& c) {
             // segPeri sets lota to ltSim, so it has to run before the next line replaces that
             // value; in the other order this case would repeat the one above it. The lambda is
             // captured by copy and has no state of its own.
             segPeri(c);
             c.infCTeNorm.rodo.lota = ltNao;
         },
         u"infModal/rodo"_s, Nomes("RNTRC dPrev lota lacRodo")},
        {"2.00 aereo: tarifa antes de natCarga", ve200, mdl02,
         [](TCTe& c) { c.infCTeNorm.aereo.natCarga.cIMP = u"ABC"_s; }, u"infModal/aereo"_s,
         Nomes("nMinu dPrevAereo tarifa natCarga")},
        {"2.00 natCarga com cIMP", ve200, mdl02, [](TCTe& c) { c.infCTeNorm.aereo.natCarga.cIMP = u"ABC"_s; },
         u"aereo/natCarga"_s, Nomes("xDime cInfManu cIMP")},
        {"2.00 aquaviário com portos", ve200, mdl03,
         [](TCTe& c) {
             c.infCTeNorm.aquav.nBooking = u"B1"_s;
             c.infCTeNorm.aquav.prtEmb = u"SANTOS"_s;
         },
         u"infModal/aquav"_s, Nomes("vPrest vAFRMM nBooking xNavio nViag direc prtEmb tpNav irin")},
        {"2.00 ferroviário", ve200, mdl04,
         [](TCTe& c) {
             c.infCTeNorm.ferrov.tpTraf = ttMutuo;
             c.infCTeNorm.ferrov.idTrem = u"T1"_s;
             c.infCTeNorm.ferrov.vFrete = 10.0;
             // One wagon with its weights is enough for detVag to appear at the end of the group.
             TDetVagCollectionItem* v = c.infCTeNorm.ferrov.detVag.New();
             v->nVag = 12345678;
             v->pesoR = 10.0;
             v->pesoBC = 10.0;
         },
         u"infModal/ferrov"_s, Nomes("tpTraf trafMut fluxo idTrem vFrete detVag")},
        {"2.00 substituto de não contribuinte", ve200, mdl01,
         [](TCTe& c) {
             c.ide.tpCTe = tcSubstituto;
             c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 78);
             // In 2.00 the annulment key sits inside tomaNaoICMS, whereas the 3.00 case above has
             // refCteAnu directly under infCteSub.
             c.infCTeNorm.infCteSub.tomaNaoICMS.refCteAnu = ChaveTeste(57, 79);
         },
         u"infCTeNorm/infCteSub"_s, Nomes("chCte tomaNaoICMS")},
        {"2.00 complemento com chave", ve200, mdl01,
         [](TCTe& c) {
             c.ide.tpCTe = tcComplemento;
             c.infCteComp.chCTe = ChaveTeste(57, 77);
         },
         u"infCte/infCteComp"_s, Nomes("chave")},
        {"2.00 sem infRespTec", ve200, mdl01, {}, u"CTe/infCte"_s,
         Nomes("ide compl emit rem dest vPrest imp infCTeNorm")},
        {"3.00 com infRespTec", ve300, mdl01, {}, u"CTe/infCte"_s,
         Nomes("ide compl emit rem dest vPrest imp infCTeNorm infRespTec")},
        {"3.00 infRespTec sem CSRT", ve300, mdl01, {}, u"infCte/infRespTec"_s,
         Nomes("CNPJ xContato email fone")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe cte;
        PreencherCTe(cte, moCTe, c.modal, c.versao);
        if (c.ajustar)
            c.ajustar(cte);
        const Escrito e = Escrever(cte);
        // No case in this table may raise an alert, so an adjustment added here has to leave the
        // document complete for its version.
        EXPECT_TRUE(e.ok) << Alertas(e).toStdString();
        EXPECT_EQ(Filhos(e.xml, c.caminho), c.filhos) << e.xml.toStdString();
    }

    // The forms by version: date-times without zone in 2.00, the versions' texts, the rates of qtdRat.
    TCTe v2;
    // One plain road document per version, differing in nothing but the version passed, so a
    // difference between the values below comes from the version.
    PreencherCTe(v2, moCTe, mdl01, ve200);
    const Escrito e2 = Escrever(v2);
    // Valor gives an optional, so an absent element fails the comparison instead of matching some
    // default text. The 3.00 and 4.00 checks rely on the same.
    EXPECT_EQ(Valor(e2.xml, u"ide/dhEmi"_s), u"2024-03-05T10:20:30");
    EXPECT_EQ(Valor(e2.xml, u"ide/forPag"_s), u"0");
    // The fixed name for the test environment is spelled CT-E in 2.00 and 3.00, and CTE in 4.00.
    EXPECT_EQ(Valor(e2.xml, u"rem/xNome"_s), u"CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    // The piece stops before the closing bracket because the Id attribute follows versao in the
    // same tag.
    EXPECT_TRUE(e2.xml.contains(u"<infCte versao=\"2.00\""_s));
    EXPECT_TRUE(e2.xml.contains(u"<infModal versaoModal=\"2.00\"><rodo>"_s));
    TCTe v3;
    PreencherCTe(v3, moCTe, mdl01, ve300);
    const Escrito e3 = Escrever(v3);
    EXPECT_EQ(Valor(e3.xml, u"ide/dhEmi"_s), u"2024-03-05T10:20:30-03:00");
    EXPECT_EQ(Valor(e3.xml, u"dest/xNome"_s), u"CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    TCTe v4;
    PreencherCTe(v4, moCTe, mdl01, ve400);
    const Escrito e4 = Escrever(v4);
    EXPECT_EQ(Valor(e4.xml, u"dest/xNome"_s), u"CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
}

// The access key: a numeric code drawn when the model has none, written back with the check digit; every kind
// names its Id "CTe" + key, and the QR code and signature placement follow the options.
TEST(CTeW, KeyIdWrappersAndSignature)
{
    const FusoDoEstado fuso;
    TCTe cte;
    PreencherCTe(cte);
    // Zero stands for "no code yet": the writer draws one and stores it in the model, where the
    // checks below find it.
    cte.ide.cCT = 0;
    Escrito e = Escrever(cte);
    ASSERT_TRUE(e.ok) << Alertas(e).toStdString();
    // The Id is "CTe" followed by the 44 digits of the key, 47 characters in all; skipping three
    // leaves the bare key.
    const QString chave = cte.infCTe.Id.mid(3);
    EXPECT_EQ(cte.infCTe.Id.size(), 47);
    // The part of the key known beforehand is 34 digits: state 35, year and month 2403, CNPJ
    // 11222333000181, model 57, series 001 and number 000000123. Then come one digit for the
    // emission type, eight for the drawn code and the check digit, so the code starts at position
    // 35.
    EXPECT_TRUE(cte.infCTe.Id.startsWith(u"CTe3524031122233300018157001000000123"_s));
    EXPECT_TRUE(tavoren::dfe::ValidarChaveAcessoDFe(chave));
    EXPECT_NE(cte.ide.cCT, 0);
    EXPECT_EQ(cte.ide.cCT, chave.mid(35, 8).toInt());
    EXPECT_EQ(cte.ide.cDV, chave.right(1).toInt());
    // Compared as text, unlike the model's integer above, so the zeros on the left of a small code
    // must also be in the XML.
    EXPECT_EQ(Valor(e.xml, u"ide/cCT"_s), chave.mid(35, 8));
    EXPECT_TRUE(e.xml.contains(u"<infCte versao=\"4.00\" Id=\"CTe"_s + chave + u"\">"_s));
    EXPECT_TRUE(e.xml.startsWith(u"<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte"_s));

    // One writer, run again over the same document (signed, with a protocol and an alert), writes the same bytes
    // and the same alert: nothing of a run is left over for the next.
    cte.procCTe.nProt = u"135240000000001"_s;
    // The length is chosen to raise one alert, so that the repeated run has an alert to reproduce
    // and not just bytes.
    cte.Compl.xObs = QString(2001, u'x');
    // Built directly, because the same writer object has to run twice. The code drawn by the first
    // writing is already in cte, so both runs start from the same cCT and no new draw changes the
    // key.
    TCTeW w(cte);
    w.GerarXml();
    // Text and alerts are copied before the second run, which fills the same Gerador members
    // again. If alerts piled up between runs, the second list would hold two entries instead of
    // one.
    const QString primeiro = w.Gerador.ArquivoFormatoXML;
    const QStringList alertas = w.Gerador.ListaDeAlertas;
    ASSERT_EQ(alertas.size(), 1);
    w.GerarXml();
    EXPECT_EQ(w.Gerador.ArquivoFormatoXML, primeiro);
    EXPECT_EQ(w.Gerador.ListaDeAlertas, alertas);

    // Here ajustar receives the writer as well as the model, because the signature placement is an
    // option of the writer. The pieces in contem must all occur in the XML and those in naoContem
    // must not; an empty list checks nothing.
    struct Caso {
        const char* nome;
        TModeloCTe modelo;
        std::function<void(TCTe&, TCTeW&)> ajustar;
        QStringList contem;
        QStringList naoContem;
    };
    const Caso casos[] = {
        {"sem protocolo: sem invólucro", moCTe, {}, {u"</Signature></CTe>"_s}, {u"cteProc"_s, u"protCTe"_s}},
        {"com protocolo: cteProc e protCTe depois da raiz",
         moCTe,
         [](TCTe& c, TCTeW&) {
             // nProt alone is enough for the wrapper. Id adds the attribute on infProt; the next
             // case leaves it out and expects a bare infProt tag.
             c.procCTe.nProt = u"135240000000001"_s;
             c.procCTe.Id = u"CTe135240000000001"_s;
         },
         {u"<cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe xmlns="_s,
          u"</CTe><protCTe versao=\"4.00\"><infProt Id=\"CTe135240000000001\"><tpAmb>1</tpAmb>"_s,
          u"</xMotivo></infProt></protCTe></cteProc>"_s},
         {u"infFisco"_s}},
        {"protocolo com mensagem do fisco",
         moCTe,
         [](TCTe& c, TCTeW&) {
             c.procCTe.nProt = u"135240000000001"_s;
             // A message code other than zero brings in infFisco, which the previous case must not
             // contain. The empty text is still written, as an opening and a closing tag.
             c.procCTe.cMsg = 3;
         },
         {u"</infProt><infFisco><cMsg>3</cMsg><xMsg></xMsg></infFisco></protCTe>"_s, u"<infProt>"_s},
         {}},
        {"simplificado: cteProcSimp",
         moCTeSimp,
         [](TCTe& c, TCTeW&) { c.procCTe.nProt = u"135240000000001"_s; },
         {u"<cteProcSimp versao=\"4.00\""_s, u"<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte"_s},
         {}},
        {"CT-e OS e GTV-e levam versao na raiz", moCTeOS, {},
         {u"<CTeOS xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infCte"_s}, {}},
        {"GTV-e", moGTVe, {}, {u"<GTVe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infCte"_s}, {}},
        {"não assinado e taSomenteSeAssinada: sem Signature",
         moCTe,
         [](TCTe& c, TCTeW&) {
             // The example comes with signature values, as the first case shows by ending in a
             // Signature block, so all three are emptied to make the document count as unsigned.
             c.signature.DigestValue.clear();
             c.signature.SignatureValue.clear();
             c.signature.X509Certificate.clear();
         },
         {u"</infCTeSupl></CTe>"_s}, {u"Signature"_s}},
        {"taSempre: bloco vazio depois de infCTeSupl",
         moCTe,
         [](TCTe& c, TCTeW& w) {
             c.signature.DigestValue.clear();
             c.signature.SignatureValue.clear();
             c.signature.X509Certificate.clear();
             // With taSempre an unsigned document still gets the whole block: the Reference
             // already points at the Id, while DigestValue stays empty.
             w.Opcoes.GerarTagAssinatura = taSempre;
         },
         {u"</infCTeSupl><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"_s, u"<DigestValue></DigestValue>"_s,
          u"<Reference URI=\"#CTe"_s},
         {}},
        {"taNunca", moCTe, [](TCTe&, TCTeW& w) { w.Opcoes.GerarTagAssinatura = taNunca; }, {}, {u"Signature"_s}},
        {"taSomenteParaNaoAssinada com assinatura",
         moCTe, [](TCTe&, TCTeW& w) { w.Opcoes.GerarTagAssinatura = taSomenteParaNaoAssinada; }, {},
         {u"Signature"_s}},
        {"QR code em CDATA",
         moCTe, {},
         {u"<infCTeSupl><qrCodCTe><![CDATA[https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe="_s},
         {u"&amp;tpAmb"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe doc;
        PreencherCTe(doc, c.modelo);
        // Escrever passes just the writer to its callback, so this lambda adds the model by
        // reference. Both must be the ones used in this writing, or the case's changes would not
        // reach the XML.
        const Escrito r = Escrever(doc, [&](TCTeW& w) {
            if (c.ajustar)
                c.ajustar(doc, w);
        });
        EXPECT_TRUE(r.ok) << Alertas(r).toStdString();
        for (const QString& t : c.contem)
            EXPECT_TRUE(r.xml.contains(t)) << t.toStdString() << "\n" << r.xml.toStdString();
        for (const QString& t : c.naoContem)
            EXPECT_FALSE(r.xml.contains(t)) << t.toStdString();
    }
}

// The Parts' edge cases, group by group: what each case writes (or leaves out) and the alerts it raises.
TEST(CTeW, GroupEdgeCases)
{
    const FusoDoEstado fuso;
    // Like the tables above, with the alerts added: each entry of alertas is a piece of the alert
    // at the same position. Entries left out at the end of a case take the defaults, so a short
    // case expects no alerts and, in 4.00, goes through the schemas.
    struct Caso {
        const char* nome;
        TModeloCTe modelo;
        TVersaoCTe versao;
        std::function<void(TCTe&, TCTeW&)> ajustar;
        QStringList contem;
        QStringList naoContem;
        QStringList alertas; // a piece of each alert, in order; none means the document is clean
        bool valido = true;  // a clean 4.00 document is checked against the schemas too
        // Looks at the model after writing, for what the writer changes there. The case of the
        // issuer with a CPF uses it on the key: mid(9, 14) skips "CTe", the state and the year and
        // month, and finds the 11 digits filled up to 14, 00052998224725.
        std::function<void(const TCTe&)> modelo_depois = {};
    };
    // SituacaoICMS selects the group to write and ICMS45.CST gives the code inside it. With cst41
    // that yields ICMS45; with cst10 no group is written and ICMS stays empty.
    const auto icms = [](TdfeCSTIcms cst) {
        // cst is captured by value because the returned function runs long after the parameter is
        // gone.
        return [cst](TCTe& c, TCTeW&) {
            c.imp.ICMS.SituacaoICMS = cst;
            c.imp.ICMS.ICMS45.CST = cst;
        };
    };
    const Caso casos[] = {
        {"autXML com o CNPJ do remetente sai do documento e do modelo",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // The spaces are deliberate: the entry must still be recognised as the sender's CNPJ
             // and removed. Of the two added, one remains in the model, which modelo_depois
             // counts.
             c.autXML.New()->CNPJCPF = u" 33000167000101 "_s;
             c.autXML.New()->CNPJCPF = u"00000000000191"_s;
         },
         {u"<autXML><CNPJ>00000000000191</CNPJ></autXML>"_s}, {u"<autXML><CNPJ>33000167000101"_s}, {}, true,
         [](const TCTe& c) { EXPECT_EQ(c.autXML.Count(), 1); }},
        {"11 autXML: todos escritos e um alerta",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             for (int i = 0; i < 11; ++i)
                 c.autXML.New()->CNPJCPF = CPF(100000000 + i);
         },
         {}, {},
         {u"ID:#415/autXML(Autorizados para download do XML do DF-e) - Número de ocorrências maior que o máximo "
          u"permitido - Máximo 10."_s}},
        {"decimal opcional 0 ausente, obrigatório 0.00",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // Three zeros with two outcomes: vRec is mandatory and is written as 0.00, while the
             // other two are optional and disappear.
             c.vPrest.vRec = 0;
             c.imp.vTotTrib = 0;
             c.infCTeNorm.infCarga.vCargaAverb = 0;
         },
         {u"<vRec>0.00</vRec>"_s}, {u"vTotTrib"_s, u"vCargaAverb"_s}, {}},
        {"destinatário estrangeiro",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // A country other than Brazil replaces several fields: the CNPJ 123 becomes fourteen
             // zeros, the city becomes 9999999 EXTERIOR and the state EX. The country code itself
             // is filled to four digits, 249 giving 0249.
             c.dest.enderDest.cPais = 249;
             c.dest.enderDest.xPais = u"ESTADOS UNIDOS"_s;
             c.dest.CNPJCPF = u"123"_s;
         },
         {u"<dest><CNPJ>00000000000000</CNPJ>"_s, u"<cMun>9999999</cMun><xMun>EXTERIOR</xMun>"_s,
          u"<UF>EX</UF><cPais>0249</cPais>"_s},
         {}, {}},
        {"país 0 vira 1058 no modelo",
         moCTe, ve400, [](TCTe& c, TCTeW&) { c.rem.enderReme.cPais = 0; }, {u"<cPais>1058</cPais>"_s}, {}, {}, true,
         [](const TCTe& c) { EXPECT_EQ(c.rem.enderReme.cPais, 1058); }},
        {"remetente só com nome, expedidor vazio",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // The sender's CNPJ tag stays even when empty, and without an alert; IE is dropped,
             // so xNome follows directly.
             c.rem.CNPJCPF.clear();
             c.rem.IE.clear();
         },
         {u"<rem><CNPJ/><xNome>"_s}, {u"<exped>"_s}, {}},
        {"CST 10 escreve ICMS vazio", moCTe, ve400, icms(cst10), {u"<ICMS></ICMS>"_s}, {}, {}, false},
        {"CST 41 escreve ICMS45", moCTe, ve400, icms(cst41), {u"<ICMS><ICMS45><CST>41</CST></ICMS45></ICMS>"_s}, {},
         {}},
        {"ICMS20 sem desoneração",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             c.imp.ICMS.SituacaoICMS = cst20;
             c.imp.ICMS.ICMS20.CST = cst20;
             c.imp.ICMS.ICMS20.pRedBC = 10;
         },
         {u"<ICMS20><CST>20</CST><pRedBC>10.00</pRedBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS>"
          u"</ICMS20>"_s},
         {u"cBenef"_s}, {}},
        {"ICMS20 com desoneração e cBenef vazio",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             c.imp.ICMS.SituacaoICMS = cst20;
             c.imp.ICMS.ICMS20.CST = cst20;
             // An exempted value above zero brings in both vICMSDeson and cBenef. Since cBenef has
             // no content here it is written empty and raises the alert; in the case above the
             // value is zero and neither appears.
             c.imp.ICMS.ICMS20.vICMSDeson = 12.5;
         },
         {u"<vICMSDeson>12.50</vICMSDeson><cBenef/></ICMS20>"_s}, {}, {u"/cBenef("_s}},
        {"Simples Nacional",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             c.imp.ICMS.SituacaoICMS = cstICMSSN;
             c.imp.ICMS.ICMSSN.indSN = 1;
         },
         {u"<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>"_s}, {}, {}},
        {"partilha com tudo zero entre estados e tomador não contribuinte",
         moCTe, ve400, [](TCTe& c, TCTeW&) { c.ide.indIEToma = inNaoContribuinte; },
         {u"<ICMSUFFim><vBCUFFim>0.00</vBCUFFim><pFCPUFFim>0.00</pFCPUFFim><pICMSUFFim>0.00</pICMSUFFim>"
          u"<pICMSInter>0.00</pICMSInter><vFCPUFFim>0.00</vFCPUFFim><vICMSUFFim>0.00</vICMSUFFim>"
          u"<vICMSUFIni>0.00</vICMSUFIni></ICMSUFFim>"_s},
         {u"pICMSInterPart"_s}, {}},
        {"sem partilha dentro do estado",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // The taxpayer setting is the same as in the previous case, which leaves the equal
             // start and end states as the reason for the group to vanish.
             c.ide.indIEToma = inNaoContribuinte;
             c.ide.UFFim = c.ide.UFIni;
         },
         {}, {u"ICMSUFFim"_s}, {}},
        {"infTribFed de passageiros com tomador empresa", moCTeOS, ve400, {},
         {u"<infTribFed><vINSS>0.00</vINSS></infTribFed>"_s}, {}, {}},
        {"infTribFed ausente sem impostos nem INSS", moCTeOS, ve400,
         [](TCTe& c, TCTeW&) { c.ide.tpServ = tsTransporteValores; }, {}, {u"infTribFed"_s}, {}},
        {"qtdRat com três casas em 4.00",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             TinfUnidTranspCollectionItem* u = c.infCTeNorm.infDoc.infNFe[0].infUnidTransp.New();
             u->tpUnidTransp = utr1;
             u->idUnidTransp = u"ABC1234"_s;
             // Three decimals in 4.00, 1.500; the next case writes the same 1.5 as 1.50 in 3.00.
             u->qtdRat = 1.5;
         },
         {u"<idUnidTransp>ABC1234</idUnidTransp><qtdRat>1.500</qtdRat></infUnidTransp>"_s}, {}, {}},
        {"qtdRat com duas casas em 3.00",
         moCTe, ve300,
         [](TCTe& c, TCTeW&) {
             TinfUnidCargaCollectionItem* u = c.infCTeNorm.infDoc.infNFe[0].infUnidCarga.New();
             u->idUnidCarga = u"C1"_s;
             u->qtdRat = 1.5;
         },
         {u"<idUnidCarga>C1</idUnidCarga><qtdRat>1.50</qtdRat></infUnidCarga>"_s}, {}, {}},
        {"três idDocAnt num emissor: alerta com 02",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             TEmiDocAntCollectionItem* e = c.infCTeNorm.docAnt.emiDocAnt.New();
             e->CNPJCPF = u"00000000000191"_s;
             e->IE = u"ISENTO"_s;
             e->UF = u"SP"_s;
             e->xNome = u"TRANSPORTADORA ANTERIOR"_s;
             // Each idDocAnt gets one valid key of its own, so the alert is about the number of
             // groups alone: three where two are allowed. The maximum appears in the message with
             // two digits, 02.
             for (int i = 0; i < 3; ++i)
                 e->idDocAnt.New()->idDocAntEle.New()->chCTe = ChaveTeste(57, 90 + i);
         },
         {u"<emiDocAnt><CNPJ>00000000000191</CNPJ><IE>ISENTO</IE><UF>SP</UF>"_s}, {},
         {u"/idDocAnt(Documentos de transporte anterior) - Número de ocorrências maior que o máximo permitido - "
          u"Máximo 02."_s}},
        {"991 infQ: alerta com 990",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // Counts from what the example already holds, so the total is exactly 991, one over
             // the limit, however many items PreencherCTe adds. The ObsCont case below tops up to
             // 11 in the same way.
             while (c.infCTeNorm.infCarga.infQ.Count() < 991) {
                 TInfQCollectionItem* q = c.infCTeNorm.infCarga.infQ.Add();
                 q->tpMed = u"VOLUMES"_s;
                 q->qCarga = 1;
             }
         },
         {}, {}, {u"/infQ(Informações de quantidades da Carga) - Número de ocorrências maior que o máximo "
                  u"permitido - Máximo 990."_s}},
        {"11 ObsCont: todas escritas e um alerta",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             while (c.Compl.ObsCont.Count() < 11) {
                 TObsContCollectionItem* o = c.Compl.ObsCont.New();
                 // The ampersand goes into an attribute value and must come out escaped there, as
                 // it would in element text.
                 o->xCampo = u"C&D"_s;
                 o->xTexto = u"T"_s;
             }
         },
         {u"<ObsCont xCampo=\"C&amp;D\"><xTexto>T</xTexto></ObsCont>"_s}, {},
         {u"Observações de interesse do Contribuite) - Número de ocorrências maior que o máximo permitido - "
          u"Máximo 10."_s}},
        {"contingência FS-DA: dhCont e xJust (curta)",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             c.ide.tpEmis = teFSDA;
             c.ide.dhCont = QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0));
             // Too short on purpose: the text is still written as given, and the alert quotes it.
             c.ide.xJust = u"Sem rede"_s;
         },
         {u"<dhCont>2024-03-05T09:00:00-03:00</dhCont><xJust>Sem rede</xJust></ide>"_s}, {},
         {u"/xJust(Justificativa da entrada em contingência) - Tamanho menor que o mínimo permitido [Sem rede]."_s}},
        {"outra contingência sem dhCont",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             c.ide.tpEmis = teDPEC;
             // dhCont is filled here too, but this emission type doesn't write it, so the date
             // must not leak into the XML.
             c.ide.dhCont = QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0));
         },
         {}, {u"dhCont"_s}, {}},
        {"fretamento contínuo sem dhViagem", moCTeOS, ve400,
         [](TCTe& c, TCTeW&) { c.infCTeNorm.rodoOS.infFretamento.tpFretamento = tfContinuo; },
         {u"<infFretamento><tpFretamento>2</tpFretamento></infFretamento>"_s}, {u"dhViagem"_s}, {}},
        {"fretamento eventual sem data: dhViagem opcional vazio fica de fora",
         moCTeOS, ve400, [](TCTe& c, TCTeW&) { c.infCTeNorm.rodoOS.infFretamento.dhViagem = QDateTime(); },
         {u"<infFretamento><tpFretamento>1</tpFretamento></infFretamento>"_s}, {u"1899"_s}, {}},
        {"GTV-e sem saída: dhSaidaOrig obrigatório vazio e alertado",
         moGTVe, ve400, [](TCTe& c, TCTeW&) { c.ide.dhSaidaOrig = QDateTime(); },
         {u"<dhSaidaOrig/><dhChegadaDest>2024-03-05T18:30:00-03:00</dhChegadaDest>"_s}, {u"1899"_s},
         {u"/dhSaidaOrig(Data e hora de saída da origem) - Nenhum valor informado."_s}},
        {"GTV-e sem rua de origem", moGTVe, ve400, [](TCTe& c, TCTeW&) { c.origem.xLgr.clear(); },
         {u"<destino><xLgr>RUA DO BANCO</xLgr>"_s, u"<toma><toma>0</toma></toma>"_s}, {u"<origem>"_s, u"procEmi"_s},
         {}},
        {"GTV-e sem espécies ainda com detGTV", moGTVe, ve400,
         [](TCTe& c, TCTeW&) {
             // Even with no species and a zero quantity detGTV is written, with qCarga at four
             // decimals. The document raises no alert, yet the case is marked as not to be checked
             // against the schema.
             c.detGTV.infEspecie.Clear();
             c.detGTV.qCarga = 0;
         },
         {u"<detGTV><qCarga>0.0000</qCarga><infVeiculo>"_s}, {}, {}, false},
        {"simplificado com três entregas", moCTeSimp, ve400,
         [](TCTe& c, TCTeW&) {
             *c.det.New() = c.det[0];
             *c.det.New() = c.det[0];
         },
         {u"<det nItem=\"1\">"_s, u"<det nItem=\"2\">"_s, u"<det nItem=\"3\">"_s}, {}, {}},
        {"simplificado ferroviário sem infModal", moCTeSimp, ve400,
         [](TCTe& c, TCTeW&) { c.ide.modal = mdl04; }, {}, {u"infModal"_s}, {}, false},
        {"componente sem valor ou sem nome não é escrito",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // Two separate items, one with just a name and the other with just a value. Neither
             // is written, so the example's own last component is followed directly by the end of
             // vPrest.
             c.vPrest.Comp.New()->xNome = u"PEDAGIO"_s;
             c.vPrest.Comp.New()->vComp = 3.5;
         },
         {u"</Comp></vPrest>"_s}, {u"PEDAGIO"_s, u"3.50"_s}, {}},
        {"duto com seis casas", moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // Every document of this table is created with modal mdl01, so a case about another
             // modal has to switch ide.modal itself and fill that modal's group.
             c.ide.modal = mdl05;
             c.infCTeNorm.duto.vTar = 0.123456;
             c.infCTeNorm.duto.dIni = QDateTime(QDate(2024, 3, 5), QTime());
             c.infCTeNorm.duto.dFim = QDateTime(QDate(2024, 3, 6), QTime());
         },
         {u"<duto><vTar>0.123456</vTar><dIni>2024-03-05</dIni>"_s}, {}, {}},
        {"RNTRC ISENTO como dado; com espaço vira dígitos vazios",
         moCTe, ve400, [](TCTe& c, TCTeW&) { c.infCTeNorm.rodo.RNTRC = u" ISENTO"_s; },
         {u"<rodo><RNTRC/></rodo>"_s}, {}, {u"/RNTRC("_s}},
        {"aéreo 4.00 com manuseio 1 e 15", moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             c.ide.modal = mdl02;
             c.infCTeNorm.aereo.dPrevAereo = QDateTime(QDate(2024, 3, 6), QTime());
             c.infCTeNorm.aereo.natCarga.xDime = u"10X20X30"_s;
             // The handling codes are written with two digits, 01 and 15, one element for each
             // item and in the order added.
             c.infCTeNorm.aereo.natCarga.cInfManu.New()->cInfManu = im01;
             c.infCTeNorm.aereo.natCarga.cInfManu.New()->cInfManu = im15;
             c.infCTeNorm.aereo.tarifa.CL = u"G"_s;
         },
         {u"<natCarga><xDime>10X20X30</xDime><cInfManu>01</cInfManu><cInfManu>15</cInfManu></natCarga><tarifa>"_s},
         {}, {}},
        {"tomador com IE e sem nome: os dois grupos",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // IE alone is enough to bring in toma4, and toma3 is still written beside it. The
             // address is copied from the sender so that the missing name is the one alert.
             c.ide.toma4.IE = u"ISENTO"_s;
             c.ide.toma4.CNPJCPF = u"00000000000191"_s;
             c.ide.toma4.enderToma = c.rem.enderReme;
         },
         {u"<toma3><toma>0</toma></toma3><toma4><toma>4</toma><CNPJ>00000000000191</CNPJ><IE>ISENTO</IE><xNome/>"_s},
         {}, {u"/xNome("_s}},
        {"compl sem conteúdo e entrega não informada fica de fora",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             // compl vanishes only if nothing inside it has content, so the remarks are emptied as
             // well as the delivery being marked as not informed.
             c.Compl.xObs.clear();
             c.Compl.ObsCont.Clear();
             c.Compl.Entrega.TipoHora = thNaoInformado;
         },
         {}, {u"<compl>"_s}, {}},
        {"entrega com período e intervalo",
         moCTe, ve400,
         [](TCTe& c, TCTeW&) {
             TEntrega& e = c.Compl.Entrega;
             e.TipoData = tdNoPeriodo;
             e.noPeriodo.tpPer = tdNoPeriodo;
             e.noPeriodo.dIni = QDateTime(QDate(2024, 3, 6), QTime());
             e.noPeriodo.dFim = QDateTime(QDate(2024, 3, 8), QTime());
             e.TipoHora = thNoIntervalo;
             e.noInter.tpHor = thNoIntervalo;
             // The QDateTime carries a day, but hIni and hFim are written as the time alone; dIni
             // and dFim above are the reverse, the date alone.
             e.noInter.hIni = QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0));
             e.noInter.hFim = QDateTime(QDate(2024, 3, 6), QTime(12, 30, 0));
         },
         {u"<Entrega><noPeriodo><tpPer>4</tpPer><dIni>2024-03-06</dIni><dFim>2024-03-08</dFim></noPeriodo>"
          u"<noInter><tpHor>4</tpHor><hIni>08:00:00</hIni><hFim>12:30:00</hFim></noInter></Entrega>"_s},
         {}, {}},
        {"chave referenciada inválida", moCTe, ve400,
         [](TCTe& c, TCTeW&) { c.infCTeNorm.infDoc.infNFe[0].chave = QString(44, u'1'); }, {}, {},
         {u"/chave(Chave de acesso das NF-e referenciadas) - Conteúdo inválido."_s}},
        {"emitente com CPF", moCTe, ve400, [](TCTe& c, TCTeW&) { c.Emit.CNPJ = u"52998224725"_s; },
         {u"<emit><CNPJ>52998224725</CNPJ>"_s}, {},
         {u"Tamanho menor que o mínimo permitido [52998224725]"_s, u"/CNPJ(CNPJ(MF)) - Conteúdo inválido."_s}, true,
         [](const TCTe& c) { EXPECT_EQ(c.infCTe.Id.mid(9, 14), u"00052998224725"); }},
        {"responsável técnico com CSRT",
         moCTe, ve400,
         [](TCTe&, TCTeW& w) {
             // These belong to the writer and not to the model. IdCSRT is written with three
             // digits, 001. With neither set, infRespTec ends at fone, as the 3.00 case in the
             // versions test shows.
             w.IdCSRT = 1;
             w.CSRT = u"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"_s;
         },
         {u"<fone>1133334444</fone><idCSRT>001</idCSRT><hashCSRT>"_s}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCTe doc;
        PreencherCTe(doc, c.modelo, mdl01, c.versao);
        const Escrito r = Escrever(doc, [&](TCTeW& w) {
            if (c.ajustar)
                c.ajustar(doc, w);
        });
        for (const QString& t : c.contem)
            EXPECT_TRUE(r.xml.contains(t)) << t.toStdString() << "\n" << r.xml.toStdString();
        for (const QString& t : c.naoContem)
            EXPECT_FALSE(r.xml.contains(t)) << t.toStdString() << "\n" << r.xml.toStdString();
        // Ties the two results together: ok must be true exactly when the case expects no alerts.
        EXPECT_EQ(r.ok, c.alertas.isEmpty()) << Alertas(r).toStdString();
        // An ASSERT because the loop below indexes r.alertas by the expected count; a shorter list
        // would be read past its end. A failure here also ends the test, so the cases after it
        // don't run.
        ASSERT_EQ(r.alertas.size(), c.alertas.size()) << Alertas(r).toStdString();
        for (qsizetype i = 0; i < c.alertas.size(); ++i)
            EXPECT_TRUE(r.alertas[i].contains(c.alertas[i])) << r.alertas[i].toStdString();
        if (c.modelo_depois)
            c.modelo_depois(doc);
        // Schemas are used just for 4.00 documents that expect no alerts and aren't marked
        // otherwise, since an alerted document may well break the schema by design.
        if (c.versao == ve400 && c.alertas.isEmpty() && c.valido) {
            // The schema follows the tpCTe the document ends up with, not just the case's model:
            // either simplified kind takes the simplified schema.
            const bool simp = doc.ide.tpCTe == tcCTeSimp || doc.ide.tpCTe == tcSubstCTeSimp;
            EXPECT_EQ(ErrosSchema(r.xml, SchemaDoDocumento(simp ? moCTeSimp : c.modelo)).toStdString(), "")
                << r.xml.toStdString();
            EXPECT_EQ(ErrosModal(r.xml).toStdString(), "");
        }
    }
}

// Offsets by the state of ide.cUF, summer time included as the zone data have it.
TEST(CTeW, DateTimesCarryTheOffsetOfTheDocumentsState)
{
    const FusoDoEstado fuso;
    struct Caso {
        int cUF;
        QDateTime emissao;
        const char16_t* esperado;
    };
    // The local time is kept as given and just the offset is added: 10:00 stays 10:00 throughout.
    // State 35 has -02:00 in January 2018, in summer time, and -03:00 in March 2024; state 51 goes
    // from -03:00 in January to -04:00 in July 2018. States 13 and 29 show January dates without
    // summer time.
    const Caso casos[] = {
        {35, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), u"2024-03-05T10:20:30-03:00"},
        {35, QDateTime(QDate(2018, 1, 15), QTime(10, 0, 0)), u"2018-01-15T10:00:00-02:00"},
        {51, QDateTime(QDate(2018, 1, 15), QTime(10, 0, 0)), u"2018-01-15T10:00:00-03:00"},
        {51, QDateTime(QDate(2018, 7, 15), QTime(10, 0, 0)), u"2018-07-15T10:00:00-04:00"},
        {13, QDateTime(QDate(2018, 1, 15), QTime(10, 0, 0)), u"2018-01-15T10:00:00-04:00"},
        {12, QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), u"2024-03-05T10:00:00-05:00"},
        {29, QDateTime(QDate(2018, 1, 15), QTime(10, 0, 0)), u"2018-01-15T10:00:00-03:00"},
    };
    for (const Caso& c : casos) {
        TCTe cte;
        PreencherCTe(cte);
        // Changes the state in ide alone; that is enough to move the offset, and dhEmi is the one
        // value compared.
        cte.ide.cUF = c.cUF;
        cte.ide.dhEmi = c.emissao;
        const Escrito e = Escrever(cte);
        EXPECT_EQ(Valor(e.xml, u"ide/dhEmi"_s), QString::fromUtf16(c.esperado)) << c.cUF;
    }
    // A fixed offset of the configuration wins.
    tavoren::dfe::TimeZoneConfGlobal().ModoDeteccao = tavoren::dfe::tzManual;
    // The example's dhEmi would otherwise end in -03:00, as the versions test expects, so -04:00
    // shows that the configuration takes precedence over the state. The clock time is again left
    // as it is. The object is global, so whatever is set here applies beyond this document.
    tavoren::dfe::TimeZoneConfGlobal().setTimeZoneStr(u"-04:00"_s);
    TCTe cte;
    PreencherCTe(cte);
    EXPECT_EQ(Valor(Escrever(cte).xml, u"ide/dhEmi"_s), u"2024-03-05T10:20:30-04:00");
    tavoren::dfe::TimeZoneConfGlobal().setTimeZoneStr(QString());
}
