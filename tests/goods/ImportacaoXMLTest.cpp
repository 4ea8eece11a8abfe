// A supplier's NF-e file imported into the goods entry screen offscreen: a real NF-e 4.00, authorised by the tax
// authority stand-in, fills the header, merged items and installments and is saved with its protocol and kept under
// the entries folder; the critiques of the check as one table; hostile or broken files as another, each refused with
// a message that says why and nothing filled or written.
#include "EntradaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/dispatch/UnTelas.h"
#include "goods/entry/UnFormNF.h"
#include "tests/nfe/ComponenteNFeTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include "dfe/DFeAuxiliar.h"
#include "nfe/model/NFeW.h"
#include "nfe/ws/NFeWebServices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

#include <csignal>
#include <sys/resource.h>

using namespace tavoren;
using namespace tavoren::test;
using namespace tavoren::nfe;

namespace {

const char* const kEmpresa = "11444777000161"; // the documents' addressee

// Fills an item of the supplier's document: its code, unit, NCM, quantity and value; ICMS 00 at 18 % or exempt.
void Item(TNFe& n, const char* codigo, const char* descricao, const char* unidade, const char* ncm, double qtde,
          double unitario, bool isento = false)
{
    TDetCollectionItem& d = nfe::teste::AdicionarItem(n, QString::fromLatin1(codigo), qtde, unitario);
    d.Prod.xProd = QString::fromLatin1(descricao);
    d.Prod.uCom = d.Prod.uTrib = QString::fromLatin1(unidade);
    d.Prod.NCM = QString::fromLatin1(ncm);
    if (isento) {
        TICMSTot& t = n.Total.ICMSTot;
        t.vBC = double(t.vBC) - double(d.Imposto.ICMS.vBC);
        t.vICMS = double(t.vICMS) - double(d.Imposto.ICMS.vICMS);
        d.Imposto.ICMS.CST = cst40;
        d.Imposto.ICMS.vBC = 0;
        d.Imposto.ICMS.pICMS = 0;
        d.Imposto.ICMS.vICMS = 0;
    }
}

// The supplier's invoice 4321: 10 bales of rice exempt, 2 boxes of beans, 5 more bales of rice taxed (one row with
// the first); 205,00 in two installments.
TNFe NotaFornecedor()
{
    TNFe n = nfe::teste::NFeCompleta(55);
    n.Ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    n.Ide.dEmi = QDateTime::currentDateTime().addSecs(-120);
    n.Ide.dSaiEnt = QDateTime::currentDateTime().addSecs(-60);
    n.Dest.CNPJCPF = QString::fromLatin1(kEmpresa);
    n.Det.Clear();
    n.Total.ICMSTot = {};
    Item(n, "A1", "ARROZ XML", "FD", "10063021", 10, 10, true);
    Item(n, "F1", "FEIJAO XML", "CX", "07133319", 2, 27.5);
    Item(n, "A1", "ARROZ XML", "FD", "10063021", 5, 10);
    const QDate hoje = QDate::currentDate();
    n.Cobr.Fat.nFat = QStringLiteral("4321");
    n.Cobr.Fat.vOrig = 205;
    n.Cobr.Fat.vLiq = 205;
    for (const auto& [numero, dias, valor] : {std::tuple{"001", 30, 100.0}, std::tuple{"002", 60, 105.0}}) {
        TDupCollectionItem& d = *n.Cobr.Dup.Add();
        d.nDup = QString::fromLatin1(numero);
        d.dVenc = QDateTime(hoje.addDays(dias), QTime(0, 0));
        d.vDup = valor;
    }
    n.pag[0].indPag = ipPrazo;
    n.pag[0].tPag = fpBoletoBancario;
    n.pag[0].vPag = 205;
    return n;
}

// The invoice sent to the stand-in and authorised: the processed document (nfeProc) the supplier hands over.
QByteArray NotaAutorizada(QString& protocolo)
{
    static QByteArray bytes;
    static QString nProt;
    if (bytes.isEmpty()) {
        nfe::teste::ComponenteNFeTeste t(true);
        EXPECT_EQ(t.sefaz->Erro(), QString());
        NotaFiscal& nota = t.nfe.NotasFiscais().Add();
        const QString verProc = nota.NFe.Ide.verProc;
        nota.NFe = NotaFornecedor();
        nota.NFe.Ide.verProc = verProc;
        nota.Assinar();
        TWebServices& ws = t.nfe.WebServices();
        ws.Enviar.Lote = QStringLiteral("1");
        ws.Enviar.Sincrono = true;
        EXPECT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);
        EXPECT_TRUE(nota.Confirmada()) << nota.CStat();
        bytes = nota.XMLOriginal().toUtf8();
        nProt = nota.NFe.procNFe.nProt;
        EXPECT_TRUE(bytes.contains("<nfeProc")) << bytes.left(200).constData();
    }
    protocolo = nProt;
    return bytes;
}

// The invoice signed by the supplier's certificate, without a protocol, after `ajustar`.
QByteArray NotaAssinada(const std::function<void(TNFe&)>& ajustar = {})
{
    TNFe n = NotaFornecedor();
    if (ajustar)
        ajustar(n);
    const QString xml = nfe::teste::NFeAssinada(n);
    EXPECT_FALSE(xml.isEmpty());
    return xml.toUtf8();
}

class ImportacaoXMLTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql(QStringLiteral(
                "update par set parcnpjcpf = '%1' where parcod = 1;"
                "update conf set confdirinst = '%2', confusafretecustoentr = 'N' where confempparcod = 1;")
                .arg(QString::fromLatin1(kEmpresa), m_pasta.path())
                .toUtf8()
                .constData());
        sql("insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181');"
            "insert into forn (forparcod, fortccod) values (60, 1);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id, opnfcpr, opnfcv) values"
            " (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T', 3, 901, 'S', 'S'),"
            " (501, 'AJUSTE', 'E', 'A', 'AJ', 'G', 'NF', 'T', 3, 901, 'N', 'N');");
        sql(kCadastrosEntrada);
        // The oil's box with a barcode a supplier's file may carry.
        sql("update uve set uvecodbar = '7891000000052' where uvecod = 5;"
            "select setval('uve_uvecod_seq', 10);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) values"
            " (1, 100, 60, 'P', 6, 'A1'), (1, 101, 60, 'P', 12, 'F1');"
            "insert into cfop_reverso (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod, cfoprevcfopcodreverso)"
            " values (1, 60, 5102, 1102);");
        respostas.AceitarAvisos();
    }
    TFormNF* abrir()
    {
        auto* f = new TFormNF;
        MostrarAtiva(f);
        return f;
    }
    void nova(TFormNF* f, int operacao = 500)
    {
        if (f->QueryNF.IsEditing())
            f->QueryNF.Cancel();
        Achar<QAbstractButton>(f, "tbNovo")->click();
        f->QueryNF[u"nfopnfcod"].SetAsInteger(operacao);
    }
    // The file chosen in the dialog of "Capturar XML".
    void importar(TFormNF* f, const QByteArray& bytes)
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("fornecedor-%1.xml").arg(++m_arquivos));
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly) && a.write(bytes) == bytes.size());
        a.close();
        respostas.EscolherArquivo(arquivo);
        Achar<QAbstractButton>(f, "bbCapturarXML")->click();
    }
    QString log(TFormNF* f) { return Achar<QTextEdit>(f, "RichEditXML")->toPlainText(); }
    int contar(const char* tabela) { return valor(QStringLiteral("select count(*) from ") + QLatin1String(tabela)).toInt(); }

    QTemporaryDir m_pasta;
    int m_arquivos = 0;
    ScriptedAnswers respostas;
};

const QString kImportado = QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!\r\nConfirme as "
                                          "informações na tela e clique em gravar.");
const QString kCriticas = QStringLiteral("Críticas foram encontradas. O arquivo não foi importado com sucesso!\r\n"
                                         "Verifique o log para mais informações.");

TEST_F(ImportacaoXMLTest, AnAuthorisedSupplierInvoiceFillsTheEntryAndIsKeptAtTheSave)
{
    // The rice is offered in the company's book: its price suggestion is written at the save.
    sql("insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 100, 20)");
    QString protocolo;
    const QByteArray arquivo = NotaAutorizada(protocolo);
    ASSERT_FALSE(arquivo.isEmpty());
    QPointer<TFormNF> f = abrir();
    EXPECT_FALSE(Achar<QAbstractButton>(f, "bbCapturarXML")->isEnabled());
    nova(f);
    EXPECT_TRUE(Achar<QAbstractButton>(f, "bbCapturarXML")->isEnabled());
    importar(f, arquivo);
    ASSERT_EQ(respostas.Ultima().mensagem, kImportado) << qPrintable(log(f));
    EXPECT_FALSE(Achar<QAbstractButton>(f, "bbCapturarXML")->isEnabled());
    EXPECT_EQ(Achar<QComboBox>(f, "cbModelo")->currentIndex(), 0);
    const QString texto = log(f);
    for (const char* linha : {"1-NF: 4321-", "Ok          |11222333000181 |FORNECEDOR SUL LTDA",
                              "Ok          |A1      |ARROZ XML", " 10 FD * 6 = 60 FD", " 2 CX * 12 = 24 CX",
                              "Tavoren     |101     |FEIJAO", "NÚMERO DE CRÍTICAS ENCONTRADAS: 0", "Inserindo nota"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha << "\n" << qPrintable(texto);

    // The tab as the clerk reads it (docs/entrada-mercadoria-xml.png).
    f->resize(1200, 760);
    f->PageControl1->setCurrentIndex(4);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 4, .Textos = {{"DBEditProt", protocolo}, {"Label_DBEdit28", "Chave"}}});

    // The header, the supplier and the protocol.
    TDataSet& nf = f->QueryNF;
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR SUL LTDA"));
    EXPECT_EQ(nf[u"nfparcod"].AsInteger(), 60);
    EXPECT_EQ(nf[u"nfnum"].AsInteger(), 4321);
    EXPECT_EQ(nf[u"nfserie"].AsString(), QStringLiteral("1"));
    EXPECT_EQ(nf[u"nfdtemi"].AsDateTime().date(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(nf[u"nfvl"].AsFloat(), 205);
    EXPECT_DOUBLE_EQ(nf[u"nfbcicms"].AsFloat(), 105);
    EXPECT_DOUBLE_EQ(nf[u"nfvlisento"].AsFloat(), 100);
    EXPECT_TRUE(f->QueryNFE[u"nfechave"].AsString().startsWith(QStringLiteral("NFe35")));
    EXPECT_EQ(f->QueryNFE[u"nfe_infprot_nprot"].AsString(), protocolo);
    EXPECT_EQ(f->QueryNFE[u"nfe_infprot_cstat"].AsString(), QStringLiteral("100"));

    // Two rows: the rice's two items in one, its exempt value kept though the second is taxed.
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    ASSERT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod;nfiuvecod"), QVariantList{100, 1}));
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfiqtde"].AsFloat(), 15);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivl"].AsFloat(), 150);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfivlisento"].AsFloat(), 100);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfibcicms"].AsFloat(), 50);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"nfiuvemult"].AsFloat(), 6);
    EXPECT_EQ(f->QueryNFI[u"nficfopcod"].AsInteger(), 1102);
    EXPECT_EQ(f->QueryNFI[u"nficstcod"].AsString(), QStringLiteral("000"));
    EXPECT_EQ(Achar<QLabel>(f, "lbTotalVlProdutos")->text(), QStringLiteral("205,00"));
    EXPECT_EQ(Achar<QLabel>(f, "lbTotalIsento")->text(), QStringLiteral("100,00"));
    EXPECT_EQ(Achar<QLabel>(f, "lbTotalParcelas")->text(), QStringLiteral("205,00"));
    EXPECT_EQ(Achar<QLabel>(f, "lbDifTotalNF")->text(), QStringLiteral("0,00"));
    ASSERT_EQ(f->QueryCPRPg.RecordCount(), 2);

    // Nothing was written by the import.
    EXPECT_EQ(contar("nf"), 0);

    // The clerk reviews the entry and chooses its freight type before saving it.
    nf[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
    const QString nota = QString::number(f->QueryNF[u"nfcod"].AsInteger());
    EXPECT_EQ(valor("select nfesituacao || ' ' || nfe_infprot_nprot || ' ' || nfe_infprot_cstat from nfe where nfenfcod = " +
                    nota),
              QStringLiteral("AUTORIZADO ") + protocolo + QStringLiteral(" 100"));
    EXPECT_EQ(valor("select string_agg(nfiprocod || ':' || nfiqtde::float8 || ':' || nfivlisento::float8, ' ' order by "
                    "nfiprocod) from nfi where nfinfcod = " +
                    nota),
              QStringLiteral("100:15:100 101:2:0"));
    EXPECT_EQ(valor("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                    "where cprnfcod = " +
                    nota),
              QStringLiteral("2"));
    EXPECT_EQ(valor("select string_agg(nfisugprseq || ':' || nfisugprprocod || ':' || nfisugpruvecod || ':' || "
                    "nfisugprvlvendaatual::float8, ' ') from nfisugpr where nfisugprnfcod = " +
                    nota),
              QStringLiteral("1:100:1:20"));
    // The file kept as it came, under the entries folder of its issue date.
    QFile guardado(QDir(ObterPastaXMLEntradas(QDate::currentDate()))
                       .filePath(ExtrairDigitos(f->QueryNFE[u"nfechave"].AsString()) + QStringLiteral("-nfe.xml")));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly)) << qPrintable(guardado.fileName());
    EXPECT_EQ(guardado.readAll(), arquivo);
    EXPECT_FALSE(f->XMLImportado());
    delete f;
}

// The kept file is the committed entry's, whole: a save whose file is broken off half-way (the workstation's writing
// cut short: here by a file-size limit) and a save rolled back at its commit leave neither the entry nor any file;
// the next save of the same document keeps the supplier's file byte for byte.
TEST_F(ImportacaoXMLTest, TheKeptFileIsWholeAndOnlyTheCommittedEntrys)
{
    QString protocolo;
    const QByteArray arquivo = NotaAutorizada(protocolo);
    ASSERT_GT(arquivo.size(), 2048);
    QPointer<TFormNF> f = abrir();
    const auto pastaEntradas = [] { return QDir(ObterPastaXMLEntradas(QDate::currentDate())); };
    const auto arquivos = [&] { return pastaEntradas().entryList(QDir::Files | QDir::Hidden).join(u' '); };
    const auto digitar = [&] {
        nova(f);
        importar(f, arquivo);
        ASSERT_EQ(respostas.Ultima().mensagem, kImportado) << qPrintable(log(f));
        f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    };

    // 1. The writing of the file broken off after 1 KiB.
    digitar();
    {
        const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
        rlimit antes{};
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        limite.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limite);
        Achar<QAbstractButton>(f, "tbGravar")->click();
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, anterior);
    }
    EXPECT_EQ(contar("nf"), 0) << "an entry whose file could not be written whole is not saved";
    EXPECT_EQ(arquivos(), QString()) << "no part of a file left";

    // 2. Rolled back at its commit: the file written meanwhile goes with it.
    sql("create function falhar_no_commit() returns trigger language plpgsql as $$ begin raise exception "
        "'commit recusado'; end $$;"
        "create constraint trigger falhar_no_commit after insert on nf deferrable initially deferred for each row "
        "execute function falhar_no_commit()");
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("commit recusado")))
        << qPrintable(respostas.Ultima().mensagem);
    EXPECT_EQ(contar("nf"), 0);
    EXPECT_EQ(arquivos(), QString());
    sql("drop trigger falhar_no_commit on nf");

    // 3. The next save of the same document: the entry and the supplier's file as it came, nothing else.
    if (!f->QueryNF.IsEditing())
        digitar();
    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
    EXPECT_EQ(contar("nf"), 1);
    const QString nome = ExtrairDigitos(f->QueryNFE[u"nfechave"].AsString()) + QStringLiteral("-nfe.xml");
    EXPECT_EQ(arquivos(), nome);
    QFile guardado(pastaEntradas().filePath(nome));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(guardado.readAll(), arquivo);
    delete f;
}

// Each critique of the check, on an invoice otherwise fine: the log's line, the run failed, nothing filled or
// written. Warnings do not fail it.
TEST_F(ImportacaoXMLTest, TheCritiquesOfTheCheck)
{
    QPointer<TFormNF> f = abrir();
    // An operation that is only managerial is refused before the dialog; a dialog cancelled changes nothing.
    nova(f, 501);
    Achar<QAbstractButton>(f, "bbCapturarXML")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Só é possivel importar arquivos XML se a operação for "
                                                          "\"Contábil\" ou \"Gerencial Contábil\"."));
    nova(f);
    const int mensagens = respostas.Mensagens().size();
    respostas.ResponderDialogo(int(QDialog::Rejected));
    Achar<QAbstractButton>(f, "bbCapturarXML")->click();
    EXPECT_EQ(respostas.Mensagens().size(), mensagens);
    EXPECT_EQ(log(f), QString());

    const struct {
        const char* nome;
        const char* preparar; // SQL before the import ...
        const char* desfazer; // ... and after it
        std::function<void(TNFe&)> ajustar;
        const char* esperado; // in the log, or the warning shown
        bool importa;
    } casos[] = {
        {"already entered", "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values "
                            "(9000, 1, 60, 4321, '1', 500, 'SA')",
         "delete from nf where nfcod = 9000", {}, "! NOTA: 4321 JÁ CADASTRADA NA BASE DE DADOS.", false},
        {"another addressee", "", "", [](TNFe& n) { n.Dest.CNPJCPF = QStringLiteral("33444555000181"); },
         "Este XML não está destinada à esta empresa.\r\nDestinatário no XML:33444555000181", false},
        {"supplier not registered", "", "", [](TNFe& n) { n.Emit.CNPJCPF = QStringLiteral("77223344000194"); },
         "NAO CADASTR |77223344000194 |", false},
        {"multiplier zero", "update fpe set fpemult = 0 where fpeprocod = 101",
         "update fpe set fpemult = 12 where fpeprocod = 101", {},
         "! O produto: FEIJAO XML possui multiplicador do fornecedor igual a zero.", false},
        {"no entry CFOP", "", "", [](TNFe& n) { n.Det[1].Prod.CFOP = QStringLiteral("5405"); },
         "! O produto: FEIJAO XML não possui um CFOP de entrada referente ao CFOP:5405", false},
        {"no PIS/COFINS code", "update est set estcstpiscofinscod = null where estprocod = 101",
         "update est set estcstpiscofinscod = '01' where estprocod = 101", {},
         "! O produto: FEIJAO XML não possui um CST PIS/COFINS configurado.", false},
        {"no entry IPI code", "", "",
         [](TNFe& n) {
             TIPI& ipi = n.Det[1].Imposto.IPI;
             ipi.cEnq = QStringLiteral("999");
             ipi.CST = ipi50;
             ipi.vBC = 55;
             ipi.pIPI = 10;
             ipi.vIPI = 5.5;
         },
         "! O produto: FEIJAO XML não possui um CST IPI de entrada referente ao CST IPI:50", false},
        {"registered but not the supplier's", "", "",
         [](TNFe& n) {
             n.Det[1].Prod.cProd = QStringLiteral("Z9");
             n.Det[1].Prod.cEAN = QStringLiteral("7891000000052");
         },
         "|7891000000052 ** PRODUTO CADASTRADO MAS NAO VINCULADO A UM FORNECEDOR **", false},
        {"unknown product", "", "", [](TNFe& n) { n.Det[1].Prod.cProd = QStringLiteral("Z8"); },
         "NAO CADASTR |Z8      |FEIJAO XML ", false},
        {"NCM differs: a warning", "", "", [](TNFe& n) { n.Det[1].Prod.NCM = QStringLiteral("07133399"); },
         "! O produto: FEIJAO XML possui NCM divergente do enviado pelo fornecedor (NCM = 07133399 ).", true},
        // The file's codes are looked up together: a code with quotes, a comma and braces is still one code.
        {"a code with list marks", "update fpe set fpecodproforn = 'F\"1,{x}' where fpeprocod = 101",
         "update fpe set fpecodproforn = 'F1' where fpeprocod = 101",
         [](TNFe& n) { n.Det[1].Prod.cProd = QStringLiteral("F\"1,{x}"); }, "Ok          |F\"1,{x} |FEIJAO XML", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparar)
            sql(c.preparar);
        nova(f);
        respostas.Limpar();
        importar(f, NotaAssinada(c.ajustar));
        const QString texto = log(f);
        const QString esperado = QString::fromUtf8(c.esperado);
        EXPECT_TRUE(texto.contains(esperado) || respostas.TextosMensagens().contains(esperado) ||
                    respostas.TextosMensagens().join(u'\n').contains(esperado))
            << qPrintable(texto) << qPrintable(respostas.TextosMensagens().join(u'\n'));
        EXPECT_EQ(respostas.Ultima().mensagem, c.importa ? kImportado : kCriticas);
        EXPECT_EQ(f->QueryNFI.RecordCount(), c.importa ? 2 : 0);
        EXPECT_EQ(f->XMLImportado(), c.importa);
        if (!c.importa)
            EXPECT_TRUE(f->QueryNF[u"nfnum"].IsNull());
        if (*c.desfazer)
            sql(c.desfazer);
    }
    // The supplier not registered ends the check after its line; the invoice already entered skips the addressee.
    EXPECT_EQ(contar("nf"), 0);
    EXPECT_EQ(contar("pro"), 3);
    delete f;
}

// With the company's automatic registration, an unknown product is registered with its packaging, stock row and the
// supplier's link, the run still fails, and the next import of the same file takes it.
TEST_F(ImportacaoXMLTest, AnUnknownProductIsRegisteredAndTheNextImportTakesIt)
{
    sql("update conf set conf_cadastra_pro_nf_entr = 'S' where confempparcod = 1");
    const QByteArray arquivo = NotaAssinada([](TNFe& n) {
        n.Det[1].Prod.cProd = QStringLiteral("N'1");
        n.Det[1].Prod.xProd = QStringLiteral("LENTILHA XML");
        n.Det[1].Prod.cEAN = QStringLiteral("7890000000017");
    });
    QPointer<TFormNF> f = abrir();
    nova(f);
    importar(f, arquivo);
    EXPECT_EQ(respostas.Ultima().mensagem, kCriticas);
    const QString codigo = valor("select procod from pro where prodes = 'LENTILHA XML'");
    ASSERT_FALSE(codigo.isEmpty()) << qPrintable(log(f));
    EXPECT_TRUE(log(f).contains(QStringLiteral("PROD CADASTR|") + codigo.leftJustified(8, u' ') +
                                QStringLiteral("|LENTILHA XML")))
        << qPrintable(log(f));
    EXPECT_EQ(valor("select uvedes || ' ' || uvecodbar || ' ' || uvemult::float8 from uve where uveprocod = " + codigo),
              QStringLiteral("CX 7890000000017 1"));
    EXPECT_EQ(valor("select fpecodproforn || ' ' || fpemult::float8 || ' ' || fpeforparcod from fpe where fpeprocod = " +
                    codigo),
              QStringLiteral("N'1 1 60"));
    EXPECT_EQ(valor("select estqtde::float8 || ' ' || estcstpiscofinscod from est where estprocod = " + codigo),
              QStringLiteral("0 01"));
    EXPECT_EQ(f->QueryNFI.RecordCount(), 0);

    nova(f);
    importar(f, arquivo);
    EXPECT_EQ(respostas.Ultima().mensagem, kImportado) << qPrintable(log(f));
    EXPECT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod"), codigo.toInt()));
    EXPECT_EQ(valor("select count(*) from pro where prodes = 'LENTILHA XML'"), QStringLiteral("1"));
    delete f;
}

// The automatic registration writes one product a supplier's code, all of a run or none, and nothing for a file
// the check refuses as already entered or addressed to another company.
TEST_F(ImportacaoXMLTest, TheAutomaticRegistrationIsOneProductACodeAllOrNone)
{
    sql("update conf set conf_cadastra_pro_nf_entr = 'S' where confempparcod = 1;"
        "create function teste_recusar_fpe() returns trigger language plpgsql as $$ begin"
        " if new.fpecodproforn = 'Z6' then raise exception 'vinculo recusado'; end if; return new; end $$;"
        "create trigger recusar_fpe before insert on fpe for each row execute function teste_recusar_fpe()");
    const struct {
        const char* nome;
        const char* preparar;
        std::function<void(TNFe&)> ajustar;
        const char* codigo; // the supplier's code registered ...
        int produtos;       // ... as so many products
        const char* esperado;
    } casos[] = {
        {"two lines of one code", "",
         [](TNFe& n) { n.Det[0].Prod.cProd = n.Det[2].Prod.cProd = QStringLiteral("Z7"); }, "Z7", 1,
         "NAO CADASTR |Z7      |ARROZ XML"},
        {"the second registration fails", "",
         [](TNFe& n) {
             n.Det[0].Prod.cProd = QStringLiteral("Z5");
             n.Det[1].Prod.cProd = QStringLiteral("Z6");
         },
         "Z5", 0, "! Produtos não cadastrados: "},
        {"already entered",
         "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values "
         "(9000, 1, 60, 4321, '1', 500, 'SA')",
         [](TNFe& n) { n.Det[1].Prod.cProd = QStringLiteral("Z8"); }, "Z8", 0,
         "! NOTA: 4321 JÁ CADASTRADA NA BASE DE DADOS."},
        {"another addressee", "delete from nf where nfcod = 9000",
         [](TNFe& n) {
             n.Dest.CNPJCPF = QStringLiteral("33444555000181");
             n.Det[1].Prod.cProd = QStringLiteral("Z9");
         },
         "Z9", 0, "NAO CADASTR |Z9      |FEIJAO XML"},
    };
    QPointer<TFormNF> f = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparar)
            sql(c.preparar);
        const int produtos = contar("pro");
        nova(f);
        respostas.Limpar();
        importar(f, NotaAssinada(c.ajustar));
        EXPECT_EQ(respostas.Ultima().mensagem, kCriticas);
        EXPECT_TRUE(log(f).contains(QString::fromUtf8(c.esperado))) << qPrintable(log(f));
        EXPECT_EQ(contar("pro") - produtos, c.produtos) << qPrintable(log(f));
        EXPECT_EQ(valor(QStringLiteral("select count(*) from fpe where fpecodproforn = '%1'")
                            .arg(QLatin1String(c.codigo))),
                  QString::number(c.produtos));
    }
    EXPECT_EQ(valor("select count(*) from uve left join pro on procod = uveprocod where procod is null"),
              QStringLiteral("0"));
    delete f;
}

// The save marks the entry authorised only for the key its file's protocol authorises: not for a signed file
// without a protocol, nor once the clerk has typed another key over the file's.
TEST_F(ImportacaoXMLTest, TheSaveMarksAuthorisedOnlyTheKeyTheFilesProtocolAuthorises)
{
    QString protocolo;
    const QByteArray autorizada = NotaAutorizada(protocolo);
    ASSERT_FALSE(autorizada.isEmpty());
    // Another valid key of the same invoice number and series: another cNF, its check digit worked out again.
    const auto outraChave = [](const QString& id) {
        QString chave = ExtrairDigitos(id).left(43);
        chave[40] = chave[40] == u'9' ? u'8' : u'9';
        int digito = 0;
        EXPECT_TRUE(dfe::CalcularDigitoChave(chave, digito));
        return chave + QString::number(digito);
    };
    const struct {
        const char* nome;
        QByteArray arquivo;
        bool trocarChave;
        const char* situacao;
    } casos[] = {
        {"authorised, another key typed", autorizada, true, ""},
        {"signed without a protocol", NotaAssinada([](TNFe& n) { n.Ide.nNF = 4322; }), false, ""},
    };
    QPointer<TFormNF> f = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The entry taxation a save registers would tax the next entry's exempt rice.
        sql("delete from tribentr");
        nova(f);
        respostas.Limpar();
        importar(f, c.arquivo);
        ASSERT_EQ(respostas.Ultima().mensagem, kImportado) << qPrintable(log(f));
        if (c.trocarChave)
            f->QueryNFE[u"nfechave"].SetAsString(outraChave(f->QueryNFE[u"nfechave"].AsString()));
        f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        Achar<QAbstractButton>(f, "tbGravar")->click();
        ASSERT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"))
            << qPrintable(respostas.TextosMensagens().join(u'\n'));
        EXPECT_EQ(valor("select coalesce(nfesituacao, '') from nfe where nfenfcod = " +
                        QString::number(f->QueryNF[u"nfcod"].AsInteger())),
                  QString::fromLatin1(c.situacao));
    }
    delete f;
}

// Files that are no document to take in, refused before anything of them is used: the reason said, nothing filled,
// nothing written, nothing kept for the save.
TEST_F(ImportacaoXMLTest, HostileAndBrokenFilesAreRefused)
{
    QString protocolo;
    const QByteArray autorizada = NotaAutorizada(protocolo);
    ASSERT_FALSE(autorizada.isEmpty());
    QByteArray corpo = autorizada;
    if (corpo.startsWith("<?xml"))
        corpo.remove(0, corpo.indexOf("?>") + 2);
    const QByteArray chave = QRegularExpression(QStringLiteral("<chNFe>(\\d{44})</chNFe>"))
                                 .match(QString::fromLatin1(autorizada))
                                 .captured(1)
                                 .toLatin1();
    const auto trocar = [&](const QByteArray& de, const QByteArray& para) {
        QByteArray b = autorizada;
        const qsizetype p = b.lastIndexOf(de);
        EXPECT_GE(p, 0) << de.constData();
        return b.replace(p, de.size(), para);
    };
    QByteArray outraChave = chave;
    outraChave[30] = outraChave[30] == '9' ? '8' : '9';
    const QByteArray digest = QRegularExpression(QStringLiteral("<digVal>([^<]+)</digVal>"))
                                  .match(QString::fromLatin1(autorizada))
                                  .captured(1)
                                  .toLatin1();
    ASSERT_FALSE(digest.isEmpty());
    QByteArray outroDigest = digest;
    outroDigest[0] = outroDigest[0] == 'A' ? 'B' : 'A';

    const struct {
        const char* nome;
        QByteArray bytes;
        const char* esperado;
    } casos[] = {
        {"an entity naming a local file",
         "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
             QByteArray(corpo).replace("ARROZ XML", "&x;"),
         "Arquivo XML não importado: XML com declaração DOCTYPE não é aceito."},
        {"nested entities",
         "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;\">]>" +
             QByteArray(corpo).replace("ARROZ XML", "&c;"),
         "Arquivo XML não importado: XML com declaração DOCTYPE não é aceito."},
        {"truncated", autorizada.left(autorizada.size() / 2), "Arquivo XML não importado: "},
        {"larger than an NF-e can be",
         QByteArray(autorizada).replace("<nfeProc", "<!--" + QByteArray(1024 * 1024, 'x') + "--><nfeProc"),
         "mais do que um documento desse tipo pode ter"},
        {"not an NF-e", "<?xml version=\"1.0\"?><cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe1\"/></CTe></cteProc>",
         "Arquivo XML não importado: O arquivo escolhido não é uma NF-e."},
        {"edited after signing", QByteArray(autorizada).replace("<vUnCom>27.5", "<vUnCom>25.5"),
         "! A assinatura digital do XML não confere"},
        {"another invoice's protocol", trocar("<chNFe>" + chave, "<chNFe>" + outraChave),
         "! O protocolo do XML é de outra NF-e"},
        {"a protocol of another signed version", trocar("<digVal>" + digest, "<digVal>" + outroDigest),
         "! O protocolo do XML é de outra versão assinada da NF-e"},
        {"a protocol that does not authorise", trocar("<cStat>100</cStat>", "<cStat>110</cStat>"),
         "! O protocolo do XML não autoriza a NF-e: 110"},
    };
    QPointer<TFormNF> f = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        nova(f);
        respostas.Limpar();
        importar(f, c.bytes);
        const QString esperado = QString::fromUtf8(c.esperado);
        EXPECT_TRUE(log(f).contains(esperado) || respostas.TextosMensagens().join(u'\n').contains(esperado))
            << qPrintable(log(f)) << qPrintable(respostas.TextosMensagens().join(u'\n'));
        EXPECT_FALSE(log(f).contains(QStringLiteral("2-FORNECEDOR"))) << qPrintable(log(f));
        EXPECT_EQ(f->QueryNFI.RecordCount(), 0);
        EXPECT_TRUE(f->QueryNF[u"nfnum"].IsNull());
        EXPECT_TRUE(f->QueryNFE[u"nfechave"].AsString().isEmpty());
        EXPECT_FALSE(f->XMLImportado());
    }
    EXPECT_EQ(contar("nf"), 0);
    EXPECT_EQ(contar("pro"), 3);
    delete f;
}

} // namespace
