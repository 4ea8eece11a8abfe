// The complement invoice screen driven by its components: an outgoing ICMS complement of invoice 9001 numbered in
// its save's transaction and read back from the tables it writes, a save failing inside that takes no number, a
// supplier's authorised complement taken from its XML with its protocol, hostile or foreign files refused with
// nothing filled nor written, and the edge cases of the screen as one table.
#include "NotasSaidaTeste.h"

#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/FormProcesso.h"
#include "invoicing/outgoing/UnComplICMS.h"
#include "invoicing/outgoing/UnComplICMSListaNF.h"
#include "tests/nfe/ComponenteNFeTeste.h"

#include "nfe/ws/NFeWebServices.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The supplier's complement 4500 of its invoice 4000: the rice's ICMS, 18 % on 100,00.
nfe::TNFe ComplementoFornecedor()
{
    nfe::TNFe n = nfe::teste::NFeCompleta(55);
    n.Ide.nNF = 4500;
    n.Ide.natOp = QStringLiteral("COMPLEMENTO DE ICMS");
    n.Ide.dEmi = QDateTime::currentDateTime().addSecs(-120);
    n.Ide.dSaiEnt = QDateTime::currentDateTime().addSecs(-60);
    n.Det.Clear();
    n.Total.ICMSTot = {};
    nfe::TDetCollectionItem& d = nfe::teste::AdicionarItem(n, QStringLiteral("A1"), 1, 100);
    d.Prod.xProd = QStringLiteral("ARROZ XML");
    n.pag[0].vPag = double(n.Total.ICMSTot.vNF);
    return n;
}

// The complement sent to the tax authority's stand-in and authorised: the processed document the supplier hands over.
QByteArray ComplementoAutorizado(QString& protocolo)
{
    static QByteArray bytes;
    static QString nProt;
    if (bytes.isEmpty()) {
        nfe::teste::ComponenteNFeTeste t(true);
        EXPECT_EQ(t.sefaz->Erro(), QString());
        nfe::NotaFiscal& nota = t.nfe.NotasFiscais().Add();
        const QString verProc = nota.NFe.Ide.verProc;
        nota.NFe = ComplementoFornecedor();
        nota.NFe.Ide.verProc = verProc;
        nota.Assinar();
        nfe::TWebServices& ws = t.nfe.WebServices();
        ws.Enviar.Lote = QStringLiteral("1");
        ws.Enviar.Sincrono = true;
        EXPECT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);
        EXPECT_TRUE(nota.Confirmada()) << nota.CStat();
        bytes = nota.XMLOriginal().toUtf8();
        nProt = nota.NFe.procNFe.nProt;
    }
    protocolo = nProt;
    return bytes;
}

class ComplICMSTest : public NotasSaidaTeste {
protected:
    void SetUp() override
    {
        NotasSaidaTeste::SetUp();
        // Supplier 80 (the files' issuer) and its invoice 4000, entered under purchase 501: the rice and the beans, its
        // codes A1 and F1.
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values (80, 'ORVANE DISTRIBUIDORA LTDA',"
            " 'ORVANE', 'A', '11222333000181');"
            "insert into forn (forparcod) values (80);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf)"
            " values (501, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfmodelo,"
            " nfdtemi, nfdtsai, nfcadhorario, nfvlpro, nfvl) values (9101, 1, 80, 4000, '1', 501, 'FT', 'T', '55',"
            " current_date - 3, current_date - 3, now() - interval '2 days', 150, 150);"
            "insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfiuvecod,"
            " nfiuvedes, nfiqtde, nfiuvemult, nfivl, nficfopcod, nficstcod, nfibcicms, nfialiqicms, nfivlicms) values"
            " (9101, 1, 1, 80, 4000, '1', 100, 1000, 'FARDO', 10, 1, 100, 1102, '000', 100, 12, 12),"
            " (9101, 2, 1, 80, 4000, '1', 101, 1010, 'FARDO', 5, 1, 50, 1102, '000', 50, 12, 6);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) values"
            " (1, 100, 80, 'P', 1, 'A1'), (1, 101, 80, 'P', 1, 'F1');"
            "update uve set uvedispentr = 'S'");
    }
    TFormComplICMS* abrir(TFormComplICMS::TModo modo = TFormComplICMS::mSaida)
    {
        TFormComplICMS* f = tela<TFormComplICMS>();
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        Achar<QAbstractButton>(f, modo == TFormComplICMS::mSaida ? "bbSaida" : "bbEntrada")->click();
        return f;
    }
    // Novo, the operation typed and left.
    static void novo(TFormComplICMS* f, int operacao)
    {
        f->tbNovo->click();
        Redigitar(f->DBEdit1, QString::number(operacao));
        f->Mnfobs->setFocus();
    }
    // The base invoice taken from the list; `listadas` receives the codes it showed.
    void base(TFormComplICMS* f, int nota, QStringList* listadas = nullptr)
    {
        respostas.ResponderDialogo([nota, listadas](QWidget& w) {
            auto& l = dynamic_cast<TFormComplICMSListaNF&>(w);
            l.show();
            if (listadas)
                for (l.QueryNF.First(); !l.QueryNF.Eof(); l.QueryNF.Next())
                    *listadas << l.QueryNF[u"nfcod"].AsString();
            if (!l.QueryNF.Locate(QStringLiteral("nfcod"), nota))
                return int(mrCancel);
            l.DBGridNFDblClick();
            return l.ModalResult();
        });
        f->bbLnf->click();
    }
    // A cell of a line typed as the grid writes it, its column entered and left as the clerk does.
    static void celula(TFormComplICMS* f, int linha, const char* campo, const QString& valor)
    {
        TDBGrid* g = f->DBGridNFEntr;
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (g->Columns(c)->FieldName == QLatin1String(campo)) {
                g->setCurrentIndex(g->model()->index(linha, c));
                f->DBGridNFEntrColEnter();
                ASSERT_TRUE(g->model()->setData(g->model()->index(linha, c), valor, Qt::EditRole)) << campo;
                f->DBGridNFEntrColExit();
                return;
            }
        ADD_FAILURE() << campo;
    }
    void gravar(TFormComplICMS* f)
    {
        respostas.Responder(mrYes);
        f->tbGravar->click();
    }
    QString arquivo(const QByteArray& bytes)
    {
        const QString a = m_pasta.filePath(QStringLiteral("complemento-%1.xml").arg(++m_arquivos));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return a;
    }
    static void fecharProcessamento()
    {
        if (TFormProcesso* p = FormProcesso())
            p->close();
    }
    // The incoming complement of invoice 9101 started, under operation 217 of a new installation.
    TFormComplICMS* entrada()
    {
        TFormComplICMS* f = abrir(TFormComplICMS::mEntrada);
        novo(f, 217);
        base(f, 9101);
        EXPECT_EQ(f->QueryNFI.RecordCount(), 2) << respostas.TextosMensagens().join(u'|').toStdString();
        return f;
    }

    QTemporaryDir m_pasta;
    int m_arquivos = 0;
};

} // namespace

// The main road of the fiscal books: an outgoing ICMS complement of invoice 9001 on the new installation's operation
// 218. Its lines start as the base invoice's; the rice's ICMS base and rate typed work its ICMS out, the beans' other
// expenses alone leave that line out. Saved, it takes the next number of the operation's layout and a code in its
// transaction, points at the base invoice, and its line, header sums and NF-e row are read back as the books read them.
TEST_F(ComplICMSTest, AnOutgoingICMSComplementIsNumberedAndReadBackFromItsTables)
{
    TFormComplICMS* f = abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Complemento de Nota Fiscal de Saída"));
    EXPECT_EQ(Achar<QLabel>(f, "Label_DBEditParCod")->text(), QStringLiteral("Cliente"));
    novo(f, 218);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditOpNFDes")->text(), QStringLiteral("COMPLEMENTO DE ICMS - GC"));
    QStringList listadas;
    base(f, 9001, &listadas);
    EXPECT_EQ(listadas, QStringList{QStringLiteral("9001")});
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 50);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditParDes")->text(), QStringLiteral("MERCADO CENTRAL LTDA"));
    EXPECT_EQ(f->Mnfobs->toPlainText(),
              QStringLiteral("Nota de Complemento de ICMS referente à Nota: 7001  Serie:1  De: ")
                  + QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_TRUE(f->QueryNFI[u"nfiqtde"].IsNull());
    celula(f, 0, "nfibcicms", QStringLiteral("60"));
    celula(f, 0, "nfialiqicms", QStringLiteral("18"));
    EXPECT_EQ(f->QueryNFI[u"nfivlicms"].AsFloat(), 10.8);
    celula(f, 1, "nfivloutrasdesp", QStringLiteral("5"));
    f->QueryNFI.Post();
    f->DBGridNFEntr->scrollTo(f->DBGridNFEntr->model()->index(0, 0));
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 1,
                       .Textos = {{"EditParDes", QStringLiteral("MERCADO CENTRAL LTDA")},
                                  {"DBGridNFEntr[0,3]", QStringLiteral("ARROZ")},
                                  {"DBGridNFEntr[0,7]", QStringLiteral("10,80")}}});

    gravar(f);
    ASSERT_FALSE(f->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    const int nota = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(nota, 0);
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfserie, nfsta, nftipoemissao, nfmodelo, trim(nfespecie), nfopnfcod, "
                                   "nfparcod, nfdevolnfcod, nfdevolnum, nfdevolserie, nfbcicms, nfvlicms, nfvl, nfvlpro "
                                   "from nf where nfcod = %1")
                        .arg(nota)),
              QStringLiteral("1,1,FT,P,55,NF,218,50,9001,7001,1,60.0000,10.8000,0.0000,0.0000"));
    EXPECT_EQ(texto(QStringLiteral("select nfiseq, nfiprocod, nfiuvecod, nfinfnum, nfinfserie, nfinfparcod, nfibcicms, "
                                   "nfialiqicms, nfivlicms, nficstcod, nficfopcod, nfiqtde is null from nfi where "
                                   "nfinfcod = %1")
                        .arg(nota)),
              QStringLiteral("1,100,1000,1,1,50,60.0000,18.0000,10.8000,000,5102,t"));
    EXPECT_EQ(texto(QStringLiteral("select nfenfnum, nfenfserie, nfenfparcod, nfecadusuparcod from nfe where nfenfcod = %1")
                        .arg(nota)),
              QStringLiteral("1,1,50,2"));
    EXPECT_EQ(valor(QStringLiteral("select nfobs from nf where nfcod = %1").arg(nota)), f->Mnfobs->toPlainText());
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 55 and elempparcod = 1"), QStringLiteral("1"));
    // Shown as saved.
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(Achar<QLineEdit>(f, "DBEditVlICMS")->text(), QStringLiteral("10,80"));
}

// A save that fails inside (the NF-e row refused) writes nothing and takes neither the number nor the code's row; the
// complement stays on the screen as typed and its next save takes the number the failed one would have.
TEST_F(ComplICMSTest, ASaveFailingInsideTakesNoNumberAndLeavesTheComplementTyped)
{
    sql("create function f_falhar() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; end $$;"
        "create trigger falhar before insert on nfe for each row when (new.nfenfnum = 1) execute function f_falhar()");
    TFormComplICMS* f = abrir();
    novo(f, 218);
    base(f, 9001);
    celula(f, 0, "nfivlicmsst", QStringLiteral("7,50"));
    gravar(f);
    EXPECT_TRUE(ultima().contains(QStringLiteral("disco cheio"))) << ultima().toStdString();
    EXPECT_TRUE(f->QueryNF.IsEditing());
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), 0);
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 55 and elempparcod = 1"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from nf where nfdevolnfcod = 9001"), QStringLiteral("0"));
    sql("drop trigger falhar on nfe");
    gravar(f);
    ASSERT_FALSE(f->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(texto("select nfnum, nfvlicmsst, nfvl, (select count(*) from nfi where nfinfcod = nfcod) from nf where "
                    "nfdevolnfcod = 9001"),
              QStringLiteral("1,7.5000,7.5000,1"));
}

// A supplier's complement received with its authorised XML: its figures fill the rice's line (the beans', absent from
// the file, is left out), the header takes its number, dates and totals, and its protocol goes into the NF-e row with
// its key. Saved as it came: issued by the supplier, its number kept.
TEST_F(ComplICMSTest, ASuppliersAuthorisedComplementIsTakenWithItsProtocol)
{
    QString protocolo;
    const QByteArray xml = ComplementoAutorizado(protocolo);
    ASSERT_FALSE(xml.isEmpty());
    TFormComplICMS* f = entrada();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Complemento de Nota Fiscal de Entrada"));
    EXPECT_EQ(Achar<QLabel>(f, "Label_DBEditParCod")->text(), QStringLiteral("Fornecedor"));
    EXPECT_TRUE(f->tbImportarXML->isEnabled());
    f->ImportarArquivoXML(arquivo(xml));
    ASSERT_NE(FormProcesso(), nullptr);
    const QString log = FormProcesso()->RichEdit1->toPlainText();
    fecharProcessamento();
    EXPECT_TRUE(log.contains(QStringLiteral("1-NF: 4500-"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Leitura de XML finalizada"))) << log.toStdString();
    const nfe::TNFe n = ComplementoFornecedor();
    const nfe::TICMS& icms = n.Det[0].Imposto.ICMS;
    ASSERT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod"), 100));
    EXPECT_EQ(f->QueryNFI[u"alterado"].AsString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfibcicms"].AsFloat(), double(icms.vBC));
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfialiqicms"].AsFloat(), double(icms.pICMS));
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlicms"].AsFloat(), double(icms.vICMS));
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 4500);
    EXPECT_EQ(f->QueryNFE[u"nfe_infprot_nprot"].AsString(), protocolo);

    gravar(f);
    ASSERT_FALSE(f->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    const int nota = f->QueryNF[u"nfcod"].AsInteger();
    EXPECT_EQ(texto(QStringLiteral("select nfnum, nfserie, nftipoemissao, nfparcod, nfdevolnfcod, nfopnfcod, (select "
                                   "string_agg(nfiprocod::text, '/') from nfi where nfinfcod = nfcod) from nf where nfcod "
                                   "= %1")
                        .arg(nota)),
              QStringLiteral("4500,1,T,80,9101,217,100"));
    EXPECT_EQ(texto(QStringLiteral("select nfe_infprot_nprot, nfe_infprot_cstat, left(nfechave, 5) from nfe where "
                                   "nfenfcod = %1")
                        .arg(nota)),
              protocolo + QStringLiteral(",100,NFe35"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 55"), QStringLiteral("0")) << "a supplier's number";
}

// Files that may not be taken: each refused with the reason shown, the lines as copied, nothing of the file on the
// screen and nothing written.
TEST_F(ComplICMSTest, FilesThatMayNotBeTakenAreRefusedAndNothingIsFilled)
{
    QString protocolo;
    const QByteArray autorizada = ComplementoAutorizado(protocolo);
    ASSERT_FALSE(autorizada.isEmpty());
    const QByteArray chave =
        QRegularExpression(QStringLiteral("<chNFe>(\\d{44})</chNFe>")).match(QString::fromLatin1(autorizada)).captured(1).toLatin1();
    ASSERT_FALSE(chave.isEmpty());
    QByteArray outraChave = chave;
    outraChave[30] = outraChave[30] == '9' ? '8' : '9';
    nfe::TNFe outroDestino = ComplementoFornecedor();
    outroDestino.Dest.CNPJCPF = QStringLiteral("04252011000110");
    outroDestino.Dest.xNome = QStringLiteral("OUTRA EMPRESA LTDA");
    const QByteArray paraOutra = nfe::teste::NFeAssinada(outroDestino).toUtf8();
    ASSERT_FALSE(paraOutra.isEmpty());
    const struct {
        const char* nome;
        QByteArray bytes;
        const char* esperado;
    } casos[] = {
        {"edited after signing", QByteArray(autorizada).replace("<vICMS>18.00</vICMS>", "<vICMS>28.00</vICMS>"),
         "A assinatura digital do XML não confere"},
        {"the protocol of another invoice", QByteArray(autorizada).replace("<chNFe>" + chave, "<chNFe>" + outraChave),
         "O protocolo do XML é de outra NF-e"},
        {"addressed to another company", paraOutra,
         "Este XML não está destinada à esta empresa.\r\nDestinatário no XML:04252011000110 - "},
        {"no NF-e", "<?xml version=\"1.0\"?><cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe1\"/></CTe></cteProc>",
         "O arquivo escolhido não é uma NF-e."},
    };
    TFormComplICMS* f = entrada();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(QByteArray(c.bytes), autorizada);
        f->ImportarArquivoXML(arquivo(c.bytes));
        fecharProcessamento();
        EXPECT_TRUE(ultima().contains(QString::fromUtf8(c.esperado))) << ultima().toStdString();
        if (QByteArray(c.bytes) == paraOutra)
            EXPECT_TRUE(ultima().contains(QStringLiteral("\r\nEmpresa Logada :    11444777000161 - "))) << ultima().toStdString();
        f->QueryNFI.VisitarRegistros([&](bool) { EXPECT_EQ(f->QueryNFI[u"alterado"].AsString(), QStringLiteral("N")); });
        EXPECT_TRUE(f->QueryNF[u"nfnum"].IsNull());
        EXPECT_TRUE(f->QueryNFE[u"nfechave"].AsString().isEmpty());
        EXPECT_TRUE(f->QueryNFE[u"nfe_infprot_nprot"].AsString().isEmpty());
    }
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("2"));
    EXPECT_EQ(valor("select count(*) from nfe where nfechave is not null"), QStringLiteral("0"));
}

// ---- the edge cases of the screen, one row each --------------------------------------------------------------------

namespace {

class ComplICMSCasosTest;

struct CasoComplICMS {
    const char* nome;
    std::function<void(ComplICMSCasosTest&)> caso;
};

void PrintTo(const CasoComplICMS& c, std::ostream* os) { *os << c.nome; }

class ComplICMSCasosTest : public ComplICMSTest, public testing::WithParamInterface<CasoComplICMS> {
public:
    using ComplICMSTest::abrir, ComplICMSTest::arquivo, ComplICMSTest::base, ComplICMSTest::celula,
        ComplICMSTest::entrada, ComplICMSTest::gravar, ComplICMSTest::novo, ComplICMSTest::respostas,
        ComplICMSTest::sql, ComplICMSTest::texto, ComplICMSTest::ultima, ComplICMSTest::valor;
};

using T = ComplICMSCasosTest;

const CasoComplICMS kCasos[] = {
    {"LinesCopiedButNoneEditedAreRefused",
     [](T& t) {
         auto* f = t.abrir();
         T::novo(f, 218);
         t.base(f, 9001);
         T::celula(f, 1, "nfivloutrasdesp", QStringLiteral("5"));
         t.gravar(f);
         EXPECT_EQ(t.ultima(),
                   QStringLiteral("É necessário informar pelo menos um item para lançamento da Nota de Complemento"));
         EXPECT_TRUE(f->QueryNF.IsEditing());
         EXPECT_EQ(t.valor("select count(*) from nf"), QStringLiteral("2"));
     }},
    {"NoBaseListBeforeAnOperation",
     [](T& t) {
         auto* f = t.abrir();
         f->tbNovo->click();
         f->bbLnf->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("Selecione a operação de nota fiscal."));
     }},
    {"AnOwnIssueComplementListsOnlyTheCompanysOwnLiveInvoicesOfItsOperationStatus",
     [](T& t) {
         t.sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
               " (502, 'AJUSTE', 'S', 'A', 'AJ', 'GC', 'NF'), (503, 'GERENCIAL', 'S', 'A', 'VE', 'G', 'NF');"
               "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao,"
               " nfcadhorario) values (9002, 1, 51, 7002, '1', 500, 'FT', 'T', now()), (9003, 1, 51, 7003, '1', 500,"
               " 'EX', 'P', now()), (9004, 1, 51, 7004, '1', 500, 'NA', 'P', now()), (9005, 1, 51, 7005, '1', 502,"
               " 'FT', 'P', now()), (9006, 1, 51, 7006, '1', 503, 'FT', 'P', now()), (9007, 2, 51, 7007, '1', 500,"
               " 'FT', 'P', now()), (9008, 1, 51, 7008, '1', 218, 'FT', 'P', now())");
         auto* f = t.abrir();
         T::novo(f, 218);
         QStringList listadas;
         t.base(f, 0, &listadas);
         EXPECT_EQ(listadas, QStringList{QStringLiteral("9001")});
         EXPECT_EQ(f->QueryNFI.RecordCount(), 0) << "the list left without a choice";
     }},
    {"TheOperationStaysOnceLinesAreCopied",
     [](T& t) {
         t.sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf)"
               " values (219, 'OUTRO COMPLEMENTO', 'S', 'A', 'IC', 'GC', 'NF', 'P')");
         auto* f = t.abrir();
         T::novo(f, 218);
         t.base(f, 9001);
         f->bbOpNF->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!"));
         EXPECT_EQ(f->QueryNF[u"nfopnfcod"].AsInteger(), 218);
         EXPECT_TRUE(f->DBEdit1->isReadOnly());
     }},
    {"ARateLeftWorksItsAmountOutToTheEvenCent",
     [](T& t) {
         auto* f = t.abrir();
         T::novo(f, 218);
         t.base(f, 9001);
         T::celula(f, 0, "nfibcicmsst", QStringLiteral("100,5"));
         T::celula(f, 0, "nfialiqicmsst", QStringLiteral("1"));
         EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlicmsst"].AsFloat(), 1.0);
         T::celula(f, 0, "nfialiqicmsst", QStringLiteral("3"));
         EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlicmsst"].AsFloat(), 3.02);
     }},
    {"ALineEditedTwiceStaysInTheComplement",
     [](T& t) {
         auto* f = t.abrir();
         T::novo(f, 218);
         t.base(f, 9001);
         T::celula(f, 0, "nfivlicms", QStringLiteral("3"));
         f->QueryNFI.Post();
         f->QueryNFI.Edit();
         f->QueryNFI.Post();
         EXPECT_EQ(f->QueryNFI[u"alterado"].AsString(), QStringLiteral("S"));
         t.gravar(f);
         EXPECT_EQ(t.valor("select count(*) from nfi join nf on nfcod = nfinfcod where nfdevolnfcod = 9001"),
                   QStringLiteral("1"));
     }},
    {"AnOperationWithoutANumberingIsRefusedAtTheSave",
     [](T& t) {
         t.sql("delete from eol where eolopnfcod = 218");
         auto* f = t.abrir();
         T::novo(f, 218);
         t.base(f, 9001);
         T::celula(f, 0, "nfivlicms", QStringLiteral("3"));
         t.gravar(f);
         EXPECT_EQ(t.ultima(),
                   QStringLiteral("Não foi possível encontrar um layout de numeração de nota para a operação: 218"));
         EXPECT_TRUE(f->QueryNF.IsEditing());
     }},
    {"TheImportAsksForTheBaseAndAFiscalOperationFirst",
     [](T& t) {
         auto* f = t.abrir(TFormComplICMS::mEntrada);
         f->tbNovo->click();
         EXPECT_TRUE(f->tbImportarXML->isEnabled());
         f->tbImportarXML->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("Selecione o Fornecedor da Nota fiscal Base antes de importar o arquivo XML."));
         f->QueryNF.Cancel();
         t.sql("update opnf set opnfsta = 'G' where opnfcod in (217, 501)");
         T::novo(f, 217);
         t.base(f, 9101);
         f->tbImportarXML->click();
         EXPECT_EQ(t.ultima(), QStringLiteral("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou "
                                              "\"Gerencial Contábil\"."));
     }},
    {"AnOutgoingComplementImportsNoXMLAndKeepsItsNumberReadOnly",
     [](T& t) {
         auto* f = t.abrir();
         f->tbNovo->click();
         EXPECT_FALSE(f->tbImportarXML->isEnabled());
         EXPECT_TRUE(f->DBEditNFNum->isReadOnly());
         f->QueryNF.Cancel();
         f->tbSair->click();
         Achar<QAbstractButton>(f, "bbEntrada")->click();
         f->tbNovo->click();
         EXPECT_FALSE(f->DBEditNFNum->isReadOnly());
     }},
    {"BuscarShowsTheComplementsOfTheMode",
     [](T& t) {
         auto* f = t.abrir();
         T::novo(f, 218);
         t.base(f, 9001);
         T::celula(f, 0, "nfivlicms", QStringLiteral("3"));
         t.gravar(f);
         const int nota = f->QueryNF[u"nfcod"].AsInteger();
         f->QueryNF.Close();
         f->QueryNF.Open(0);
         QStringList listadas;
         t.respostas.ResponderDialogo([&listadas, nota](QWidget& w) {
             auto& l = dynamic_cast<TFormL2&>(w);
             l.show();
             for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                 listadas << l.QueryLoc.Fields(0).AsString();
             EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("nfcod"), nota));
             l.DBGridBDblClick();
             return l.ModalResult();
         });
         f->tbBuscar->click();
         EXPECT_EQ(listadas, QStringList{QString::number(nota)});
         EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
         EXPECT_EQ(Achar<QLineEdit>(f, "EditOpNFDes")->text(), QStringLiteral("COMPLEMENTO DE ICMS - GC"));
     }},
};

TEST_P(ComplICMSCasosTest, EdgeCase)
{
    GetParam().caso(*this);
}

INSTANTIATE_TEST_SUITE_P(Casos, ComplICMSCasosTest, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoComplICMS>& i) { return std::string(i.param.nome); });

} // namespace
