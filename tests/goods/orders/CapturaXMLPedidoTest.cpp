// The supplier's NF-e captured into the goods entry against a purchase order, offscreen: a signed file sets the
// order's received quantities, the note is calculated and confronted with the file (merged items, CST 60, no exit
// date, a product outside the order), nothing written until the save, which keeps the log, the protocol of an
// authorised file and the file; the analysis's refusals and the hostile files as one table, each changing nothing.
#include "tests/invoicing/FaturamentoTeste.h"
#include "tests/nfe/NFeTeste.h"

#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "goods/orders/UnNFPedCompra.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include "nfe/model/NFeW.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;
using namespace tavoren::nfe;

namespace {

// The supplier's invoice 4321 for order 1: rice (A1) in two lines of 10 and 5 at 5,00, beans (F1) 30 at 10,50
// with ICMS withheld before (CST 60), oil (X9), registered at the supplier but not ordered, 2 at 7,00 (unless left
// out); no exit date; two duplicates of half the total each. A plain file: no oil, the beans taxed as the rice.
TNFe NotaFornecedor(bool simples = false)
{
    TNFe n = nfe::teste::NFeCompleta(55);
    n.Ide.nNF = 4321;
    n.Ide.dEmi = QDateTime::currentDateTime().addDays(-2);
    n.Ide.dSaiEnt = QDateTime();
    n.Det.Clear();
    n.Total.ICMSTot = {};
    nfe::teste::AdicionarItem(n, QStringLiteral("A1"), 10, 5);
    TDetCollectionItem& f = nfe::teste::AdicionarItem(n, QStringLiteral("F1"), 30, 10.5);
    if (!simples) {
    TICMSTot& t = n.Total.ICMSTot;
    t.vBC = double(t.vBC) - double(f.Imposto.ICMS.vBC);
    t.vICMS = double(t.vICMS) - double(f.Imposto.ICMS.vICMS);
    f.Imposto.ICMS.CST = cst60;
    f.Imposto.ICMS.vBC = 0;
    f.Imposto.ICMS.pICMS = 0;
    f.Imposto.ICMS.vICMS = 0;
    f.Imposto.ICMS.vBCSTRet = 400;
    f.Imposto.ICMS.vICMSSTRet = 36;
    }
    nfe::teste::AdicionarItem(n, QStringLiteral("A1"), 5, 5);
    if (!simples)
        nfe::teste::AdicionarItem(n, QStringLiteral("X9"), 2, 7);
    const double metade = double(n.Total.ICMSTot.vNF) / 2;
    const QDate hoje = QDate::currentDate();
    n.Cobr.Dup.Clear();
    for (const auto& [numero, dias, valor] : {std::tuple{"001", 30, metade}, std::tuple{"002", 60, metade}}) {
        TDupCollectionItem& d = *n.Cobr.Dup.Add();
        d.nDup = QString::fromLatin1(numero);
        d.dVenc = QDateTime(hoje.addDays(dias), QTime(0, 0));
        d.vDup = valor;
    }
    return n;
}

QByteArray NotaAssinada(const std::function<void(TNFe&)>& ajustar = {}, bool simples = false)
{
    TNFe n = NotaFornecedor(simples);
    if (ajustar)
        ajustar(n);
    const QString xml = nfe::teste::NFeAssinada(n);
    EXPECT_FALSE(xml.isEmpty());
    return xml.toUtf8();
}

// The signed document as the authority hands it back: in nfeProc with a protocol authorising its key and digest.
QByteArray Autorizada(QByteArray assinada)
{
    if (assinada.startsWith("<?xml"))
        assinada.remove(0, assinada.indexOf("?>") + 2);
    const QString texto = QString::fromUtf8(assinada);
    const QString chave = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(texto).captured(1);
    const QString digest = QRegularExpression(QStringLiteral("<DigestValue>([^<]+)</DigestValue>")).match(texto).captured(1);
    EXPECT_FALSE(chave.isEmpty() || digest.isEmpty());
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
           assinada +
           ("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS202401</verAplic><chNFe>" + chave +
            "</chNFe><dhRecbto>" + QDateTime::currentDateTime().addDays(-2).toString(Qt::ISODate) +
            "-03:00</dhRecbto><nProt>135260000012345</nProt><digVal>" + digest +
            "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
               .toUtf8();
}

class CapturaXMLPedidoTest : public FaturamentoTeste {
public:
    // The cases of a table set their case up through the fixture.
    using FaturamentoTeste::sql;

protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // The company is the files' addressee; supplier 60 their emitter, with a default collection type; order 1
        // (fiscal and management purchase): 100 of rice at 5,00 and 50 of beans at 10,00.
        sql(QStringLiteral("update par set parcnpjcpf = '11444777000161' where parcod = 1;"
                           "update conf set confdirinst = '%1', confprorrogauto = 'N', conf_critica_tfrete = 'N',"
                           " conf_nf_permite_lancar_valor_in = 'N', confmfparcnf = 1 where confempparcod = 1;")
                .arg(m_pasta.path())
                .toUtf8()
                .constData());
        sql("insert into par (parcod, pardes, parcnpjcpf, parmuncod, parsit) values"
            " (60, 'FORNECEDOR SUL LTDA', '11222333000181', 5300108, 'A'),"
            " (61, 'OUTRO FORNECEDOR', '33000167000101', 5300108, 'A');"
            "insert into forn (forparcod, forpze, fortccod) values (60, 5, 2), (61, 5, 2);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcpr, opnfcped, opnfcv,"
            " opnftrat) values (901, 'COMPRA FISCAL', 'E', 'A', 'CO', 'GC', 'S', 'S', 'S', 'G'),"
            " (902, 'COMPRA GERENCIAL', 'E', 'A', 'CO', 'G', 'S', 'S', 'S', 'G');"
            "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete, pcplpgcod, pctccod,"
            " pcdtprog, pcvltotal, pccadhorario, pcea) values (1, 1, 60, 901, 'AA', 'C', 2, 2, current_date, 1000,"
            " now() - interval '20 days', 'N');"
            "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult,"
            " pciqtde, pcivl) values (1, 1, 100, 1000, 1, 'FD', 1, 100, 5), (1, 1, 101, 1010, 1, 'FD', 1, 50, 10);"
            "insert into pcpg (pcpgpccod, pcpgcod, pcpgpcempparcod, pcpgtccod, pcpgvl, pcpgperc, pcpgdtvenc) values"
            " (1, 1, 1, 2, 500, 50, current_date + 10), (1, 2, 1, 2, 500, 50, current_date + 40);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) values"
            " (1, 100, 60, 'P', 1, 'A1'), (1, 101, 60, 'P', 1, 'F1'), (1, 102, 60, 'P', 1, 'X9');"
            "insert into cfop_reverso (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod, cfoprevcfopcodreverso)"
            " values (1, 60, 5102, 1102);"
            "insert into cst_reverso (cstrevempparcod, cstrevforparcod, cstrevcstcod, cstrevcstreverso)"
            " values (1, 60, '01', '50');");
        respostas.AceitarAvisos();
        tela = new TFormNFPedCompra;
        MostrarAtiva(tela);
        tela->CarregarPedidoCompra(1);
    }
    void TearDown() override
    {
        delete tela.data();
        FaturamentoTeste::TearDown();
    }
    // The file chosen in the dialog of "Capturar XML".
    void capturar(const QByteArray& bytes)
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("fornecedor-%1.xml").arg(++m_arquivos));
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly) && a.write(bytes) == bytes.size());
        a.close();
        respostas.EscolherArquivo(arquivo);
        Achar<QAbstractButton>(tela, "tbCapturarXML")->click();
    }
    QString log() const { return tela->RichEditXML->toPlainText(); }
    double recebido(int produto)
    {
        EXPECT_TRUE(tela->QueryPCI.Locate(QStringLiteral("pciprocod"), produto));
        return tela->QueryPCI[u"pciqtdeent"].AsFloat();
    }

    QTemporaryDir m_pasta;
    int m_arquivos = 0;
    ScriptedAnswers respostas;
    QPointer<TFormNFPedCompra> tela;
};

TEST_F(CapturaXMLPedidoTest, TheFileFillsTheNoteFromTheOrderAndIsKeptAtTheSave)
{
    const QByteArray arquivo = NotaAssinada();
    capturar(arquivo);
    ASSERT_TRUE(log().contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!")))
        << qPrintable(log()) << qPrintable(respostas.TextosMensagens().join(u'\n'));
    EXPECT_TRUE(tela->XMLCapturado());
    // The two rice lines add up on the order item; the oil is listed as not ordered and becomes no item.
    EXPECT_DOUBLE_EQ(recebido(100), 15);
    EXPECT_DOUBLE_EQ(recebido(101), 30);
    EXPECT_TRUE(log().contains(QStringLiteral("! O produto:X9 - PRODUTO DE TESTE X9 não está presente nesse pedido de "
                                              "compra.")))
        << qPrintable(log());
    TDataSet& nf = tela->QueryNF;
    TDataSet& nfi = tela->QueryNFI;
    ASSERT_EQ(nfi.RecordCount(), 2);
    ASSERT_TRUE(nfi.Locate(QStringLiteral("nfipprocod"), 100));
    EXPECT_DOUBLE_EQ(nfi[u"nfiqtde"].AsFloat(), 15);
    EXPECT_DOUBLE_EQ(nfi[u"nfivt"].AsFloat(), 75);
    EXPECT_DOUBLE_EQ(nfi[u"nfivbcicms"].AsFloat(), 75);
    EXPECT_DOUBLE_EQ(nfi[u"nfialiqicms"].AsFloat(), 18);
    EXPECT_EQ(nfi[u"nfigtcst"].AsString(), QStringLiteral("000"));
    EXPECT_EQ(nfi[u"nfigtcfopcod"].AsInteger(), 1102);
    EXPECT_EQ(nfi[u"nfipis_cst"].AsString().trimmed(), QStringLiteral("50"));
    EXPECT_EQ(nfi[u"nfippcod"].AsInteger(), 1);
    // CST 60: no own ICMS base or rate, the withheld base and value carried; its price differs from the order's.
    ASSERT_TRUE(nfi.Locate(QStringLiteral("nfipprocod"), 101));
    EXPECT_EQ(nfi[u"nfigtcst"].AsString(), QStringLiteral("060"));
    EXPECT_DOUBLE_EQ(nfi[u"nfivbcicms"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(nfi[u"nfialiqicms"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(nfi[u"nfivbcicmsret"].AsFloat(), 400);
    EXPECT_DOUBLE_EQ(nfi[u"nfivret"].AsFloat(), 36);
    EXPECT_DOUBLE_EQ(nfi[u"nfivt"].AsFloat(), 315);
    EXPECT_TRUE(log().contains(QStringLiteral("Divergencia: \"Valor Unitário\""))) << qPrintable(log());
    EXPECT_TRUE(log().contains(QStringLiteral("10,5000"))) << qPrintable(log());
    EXPECT_TRUE(log().contains(QStringLiteral("Divergencia: \"Valor Total\"\nPedido\nNota\n300\n315"))) << qPrintable(log());
    // The header: the file's number, key and dates (no exit date: the issue date), its totals and duplicates.
    EXPECT_EQ(nf[u"nfnum"].AsInteger(), 4321);
    EXPECT_EQ(nf[u"nfparcod"].AsInteger(), 60);
    EXPECT_TRUE(nf[u"nfnfechave"].AsString().startsWith(QStringLiteral("NFe")));
    EXPECT_EQ(nf[u"nfdemi"].AsDate(), QDate::currentDate().addDays(-2));
    EXPECT_EQ(nf[u"nfdsai"].AsDate(), nf[u"nfdemi"].AsDate());
    EXPECT_DOUBLE_EQ(nf[u"nfvp"].AsFloat(), 404);
    EXPECT_TRUE(nf[u"nfs_ws_retorno_infprot_nprot"].AsString().isEmpty());
    ASSERT_EQ(tela->QueryNFPg.RecordCount(), 2);
    tela->QueryNFPg.First();
    EXPECT_DOUBLE_EQ(tela->QueryNFPg[u"nfpgv"].AsFloat(), 202);
    EXPECT_EQ(tela->QueryNFPg[u"nfpgcod"].AsInteger(), 1);
    EXPECT_EQ(tela->QueryNFPg[u"nfpgtccod"].AsInteger(), 2);
    // The picture of docs/entry.md (TAVOREN_CAPTURA): the log on the "Arquivo XML" tab.
    tela->resize(1200, 760);
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 5, .Textos = {{"DBEditForn", "60"}, {"EditCNPJ", "11222333000181"}, {"Label_DBEditChaveXML", "Chave de Acesso"}}});
    // Nothing written before the save.
    EXPECT_EQ(valor("select count(*) from nf"), "0");
    EXPECT_EQ(valor("select count(*) from nfi"), "0");
    EXPECT_EQ(valor("select coalesce(sum(pciqtdeent), 0) from pci").toDouble(), 0);

    // The oil outside the order leaves the header above its items: the save refuses the note and writes nothing.
    tela->cbModelo->setCurrentIndex(0);
    // The file's due dates are not the order's terms: the clerk confirms each.
    respostas.Responder(mrYes).Responder(mrYes);
    Achar<QAbstractButton>(tela, "tbGravar")->click();
    EXPECT_TRUE(respostas.TextosMensagens().join(u'\n').contains(QStringLiteral("O Valor Total do produto não confere.")))
        << qPrintable(respostas.TextosMensagens().join(u'\n'));
    EXPECT_EQ(valor("select count(*) from nf"), "0");

    // A second capture starts over, from a cleared log; the plain file is saved with its log and kept as it came
    // under the entries folder of its issue date.
    const QByteArray semOleo = Autorizada(NotaAssinada({}, true));
    capturar(semOleo);
    EXPECT_EQ(nf[u"nfs_ws_retorno_infprot_nprot"].AsString(), QStringLiteral("135260000012345"));
    ASSERT_TRUE(log().contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!"))) << qPrintable(log());
    EXPECT_FALSE(log().contains(QStringLiteral("X9"))) << qPrintable(log());
    EXPECT_DOUBLE_EQ(recebido(100), 15);
    respostas.Responder(mrYes).Responder(mrYes);
    Achar<QAbstractButton>(tela, "tbGravar")->click();
    ASSERT_EQ(valor("select count(*) from nf where nfnum = 4321 and nfparcod = 60"), "1")
        << qPrintable(respostas.TextosMensagens().join(u'\n'));
    EXPECT_TRUE(valor("select nf_html_importacao from nf where nfnum = 4321")
                    .contains("ARQUIVO IMPORTADO COM SUCESSO!"));
    // Each line keeps the file's own ICMS (the merged rice lines' 9,00 and 4,50), where the fiscal files and the
    // supplier returns read it; the header its total.
    EXPECT_EQ(linhas("select nfiprocod, nfibcicms, nfialiqicms, nfivlicms from nfi order by nfiprocod"),
              QStringLiteral("100,75.0000,18.0000,13.5000;101,315.0000,18.0000,56.7000"));
    EXPECT_EQ(valor("select nfvlicms from nf where nfnum = 4321"), "70.2000");
    EXPECT_EQ(valor("select nfs_ws_retorno_infprot_nprot || '/' || nfs_ws_retorno_infprot_cstat || '/' || "
                    "nfs_ws_retorno_infprot_tpamb from nf where nfnum = 4321"),
              "135260000012345/100/2");
    const QString chave = ExtrairDigitos(nf[u"nfnfechave"].AsString());
    const QString pasta = ObterPastaXMLEntradas(QDate::currentDate().addDays(-2));
    QFile guardado(QDir(pasta).filePath(chave + QStringLiteral("-nfe.xml")));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly)) << qPrintable(guardado.fileName());
    EXPECT_EQ(guardado.readAll(), semOleo);
    EXPECT_FALSE(tela->XMLCapturado());
}

// A product registered as the product screen registers it (its packagings keyed by product only), with a unit and
// the supplier's box of 12: the file's boxes enter in the order item's packaging, each as 12 units, whichever of the
// two packagings the order holds them in.
TEST_F(CapturaXMLPedidoTest, TheSuppliersBoxEntersAsItsUnitsInTheOrderItemsPackaging)
{
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (103, 'MACARRAO', 1, 1, '19021900');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values"
        " (1030, 103, 'P', 'UNIDADE', 'UN', 1), (1031, 103, 'V', 'CAIXA 12', 'CX', 12);"
        "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
        " estqtdediverg, estgtcode, estgtcodi, estcustoreal) values (1, 103, 0, 0, 0, 0, 0, 0, 10, 11, 0);"
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) values"
        " (1, 103, 60, 'P', 12, 'B1');");
    const QByteArray arquivo =
        NotaAssinada([](TNFe& n) { nfe::teste::AdicionarItem(n, QStringLiteral("B1"), 2, 60); }, true);
    const struct {
        const char* nome;
        int embalagem;
        const char* unidade;
    } casos[] = {{"the order in boxes", 1031, "CX"}, {"the order in units of the supplier's box", 1030, "UN"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from pci where pciprocod = 103");
        sql(QStringLiteral("insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun,"
                           " pciuvemult, pciqtde, pcivl) values (1, 1, 103, %1, 0, '%2', 12, 5, 60)")
                .arg(c.embalagem)
                .arg(QString::fromLatin1(c.unidade))
                .toUtf8()
                .constData());
        delete tela.data();
        tela = new TFormNFPedCompra;
        MostrarAtiva(tela);
        tela->CarregarPedidoCompra(1);
        respostas.Limpar();
        capturar(arquivo);
        ASSERT_TRUE(log().contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!")))
            << qPrintable(log()) << qPrintable(respostas.TextosMensagens().join(u'\n'));
        EXPECT_FALSE(log().contains(QStringLiteral("mais de uma embalagem"))) << qPrintable(log());
        EXPECT_TRUE(log().contains(QStringLiteral("* 12 = 24 ") + QString::fromLatin1(c.unidade))) << qPrintable(log());
        EXPECT_DOUBLE_EQ(recebido(103), 2);
        ASSERT_TRUE(tela->QueryNFI.Locate(QStringLiteral("nfipprocod"), 103));
        EXPECT_DOUBLE_EQ(tela->QueryNFI[u"nfipuvemult"].AsFloat(), 12);
        EXPECT_DOUBLE_EQ(tela->QueryNFI[u"nfiqtde"].AsFloat(), 2);
        EXPECT_DOUBLE_EQ(tela->QueryNFI[u"nfivt"].AsFloat(), 120);
    }
}

// A refused file after a good capture leaves the note with that capture: its values, its log and its file at the
// save. The file's texts reach the log as written, never as markup.
TEST_F(CapturaXMLPedidoTest, ARefusedFileKeepsThePreviousCaptureAndTheLogShowsTheFilesTextsAsWritten)
{
    const QString marcacao = QStringLiteral("<b>X</b></table><img src=x>");
    const QByteArray boa = NotaAssinada([&](TNFe& n) { n.Det[0].Prod.xProd = marcacao; }, true);
    capturar(boa);
    ASSERT_TRUE(tela->XMLCapturado()) << qPrintable(log());
    EXPECT_TRUE(log().contains(marcacao)) << qPrintable(log());
    const struct {
        const char* nome;
        QByteArray bytes;
        QString esperado;
    } recusados[] = {
        {"not read", boa.left(boa.size() / 2), QStringLiteral("Arquivo XML não importado: ")},
        {"refused by the analysis", NotaAssinada([&](TNFe& n) {
             n.Dest.CNPJCPF = QStringLiteral("33000167000101");
             n.Dest.xNome = marcacao; // written as it is only outside the test environment
             n.Ide.tpAmb = taProducao;
         }),
         QStringLiteral("Destinatário no XML: ") + marcacao},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.nome);
        capturar(c.bytes);
        EXPECT_TRUE(log().contains(c.esperado)) << qPrintable(log());
        EXPECT_TRUE(log().contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!"))) << qPrintable(log());
        EXPECT_TRUE(tela->XMLCapturado());
        EXPECT_EQ(tela->QueryNF[u"nfnum"].AsInteger(), 4321);
        EXPECT_DOUBLE_EQ(recebido(100), 15);
    }
    respostas.Responder(mrYes).Responder(mrYes);
    Achar<QAbstractButton>(tela, "tbGravar")->click();
    ASSERT_EQ(valor("select count(*) from nf where nfnum = 4321 and nfparcod = 60"), "1")
        << qPrintable(respostas.TextosMensagens().join(u'\n'));
    const QString salvo = valor("select nf_html_importacao from nf where nfnum = 4321");
    EXPECT_TRUE(salvo.contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!")));
    EXPECT_FALSE(salvo.contains(QStringLiteral("não importado")) || salvo.contains(QStringLiteral("Destinatário")));
    const QString chave = ExtrairDigitos(tela->QueryNF[u"nfnfechave"].AsString());
    QFile guardado(QDir(ObterPastaXMLEntradas(QDate::currentDate().addDays(-2))).filePath(chave + QStringLiteral("-nfe.xml")));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly)) << qPrintable(guardado.fileName());
    EXPECT_EQ(guardado.readAll(), boa);
}

TEST_F(CapturaXMLPedidoTest, FilesTheAnalysisRefusesChangeNothing)
{
    const QByteArray assinada = NotaAssinada();
    QByteArray corpo = assinada;
    if (corpo.startsWith("<?xml"))
        corpo.remove(0, corpo.indexOf("?>") + 2);
    const struct {
        const char* nome;
        std::function<void(CapturaXMLPedidoTest&)> preparar;
        QByteArray bytes;
        const char* esperado; // in the log or a message
    } casos[] = {
        {"an entity naming a local file", {},
         "<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
             QByteArray(corpo).replace("PRODUTO DE TESTE A1", "&x;"),
         "Arquivo XML não importado: XML com declaração DOCTYPE não é aceito."},
        {"truncated", {}, assinada.left(assinada.size() / 2), "Arquivo XML não importado: "},
        {"larger than an NF-e can be", {},
         QByteArray(assinada).replace("<NFe", "<!--" + QByteArray(1024 * 1024, 'x') + "--><NFe"),
         "mais do que um documento desse tipo pode ter"},
        {"not an NF-e", {}, "<?xml version=\"1.0\"?><cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe1\"/></CTe></cteProc>",
         "Arquivo XML não importado: O arquivo escolhido não é uma NF-e."},
        {"edited after signing", {}, QByteArray(assinada).replace("<vUnCom>10.5", "<vUnCom>9.5"),
         "! A assinatura digital do XML não confere"},
        {"another addressee", {}, NotaAssinada([](TNFe& n) { n.Dest.CNPJCPF = QStringLiteral("33000167000101"); }),
         "Este XML não está destinada à esta empresa."},
        {"a registered supplier other than the order's", {},
         NotaAssinada([](TNFe& n) { n.Emit.CNPJCPF = QStringLiteral("33000167000101"); }),
         "não é o fornecedor do pedido de compra."},
        {"a supplier not registered", {},
         NotaAssinada([](TNFe& n) { n.Emit.CNPJCPF = QStringLiteral("04252011000110"); }), "NAO CADASTR"},
        {"a product the supplier's codes do not find", {},
         NotaAssinada([](TNFe& n) { n.Det[3].Prod.cProd = QStringLiteral("ZZ"); }), "NAO CADASTR"},
        {"two packagings for entry, neither the order's nor the supplier's package",
         [](CapturaXMLPedidoTest& t) {
             t.sql("update fpe set fpemult = 6 where fpeprocod = 102;"
                   "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values"
                   " (1001, 102, 'V', 'FARDO 2', 'FD', 2)");
         },
         assinada, "possui mais de uma embalagem disponível para entrada."},
        {"no entry CFOP", {}, NotaAssinada([](TNFe& n) { n.Det[1].Prod.CFOP = QStringLiteral("5405"); }),
         "não possui um CFOP de entrada referente ao CFOP:5405"},
        {"no entry PIS/COFINS code", {}, NotaAssinada([](TNFe& n) { n.Det[0].Imposto.PIS.CST = pis04; }),
         "não possui um CST PIS/COFINS de entrada referente ao CST PIS/COFINS:04"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from uve where uvecod = 1001; update fpe set fpemult = 1 where fpeprocod = 102");
        if (c.preparar)
            c.preparar(*this);
        respostas.Limpar();
        capturar(c.bytes);
        const QString esperado = QString::fromUtf8(c.esperado);
        EXPECT_TRUE(log().contains(esperado) || respostas.TextosMensagens().join(u'\n').contains(esperado))
            << qPrintable(log()) << qPrintable(respostas.TextosMensagens().join(u'\n'));
        EXPECT_FALSE(log().contains(QStringLiteral("PREENCHENDO QUANTIDADES"))) << qPrintable(log());
        EXPECT_DOUBLE_EQ(recebido(100), 0);
        EXPECT_EQ(tela->QueryNFI.RecordCount(), 0);
        EXPECT_TRUE(tela->QueryNF[u"nfnum"].IsNull());
        EXPECT_FALSE(tela->XMLCapturado());
    }
    // A management-only operation is refused before the dialog.
    tela->QueryNF[u"nfopnfcod"].SetAsInteger(902);
    respostas.Limpar();
    Achar<QAbstractButton>(tela, "tbCapturarXML")->click();
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    EXPECT_TRUE(respostas.TextosMensagens().join(u'\n').contains(QStringLiteral("Só é possivel importar arquivos XML")));
    EXPECT_EQ(valor("select count(*) from nf"), "0");
}

} // namespace
