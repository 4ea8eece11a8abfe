// The import invoice screen offscreen on the test's database: opened from the menu, a declaration of two additions
// read into five items and each completed in the item dialog, saved with its number, blocked stock, last entry,
// payable and NF-e row; the declaration's taxes kept by the panel; a save failing inside its transaction; the
// deletion refused; a pending invoice given up whole; an item left without product; hostile and used files.
#include "DeclaracaoImportacaoTeste.h"
#include "EntradaTeste.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/FormL.h"
#include "framework/crud/UnFormCadastroParceiro.h"
#include "goods/TelasEntrada.h"
#include "registers/TelasCadastros.h"
#include "goods/imports/UnFormNFImportacao.h"
#include "goods/imports/UnFormNFImportacaoIncluiItem.h"
#include "framework/crud/EventosPermissao.h"
#include "products/wholesale/UnFormPro.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/EscolhaLista.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// What a save writes: nf, nfi, nfe, cpr, cprpg, doc, estbloqmv, nfisugpr, and the layout's number.
const char* const kGravado =
    "select (select count(*) from nf) || ' ' || (select count(*) from nfi) || ' ' || (select count(*) from nfe) || ' ' "
    "|| (select count(*) from cpr) || ' ' || (select count(*) from cprpg) || ' ' || (select count(*) from doc) || ' ' "
    "|| (select count(*) from estbloqmv) || ' ' || (select count(*) from nfisugpr) || ' ' || (select elnfnum from el "
    "where elempparcod = 1 and ellaycod = 61)";

class FormNFImportacaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql(kCadastrosEntrada);
        sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'EXPORTER INC', 'EXPORTER', 'A');"
            "insert into forn (forparcod) values (60);"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values"
            " (103, 'ACUCAR', 'AC1', 1, 1, '17019900'), (104, 'SAL', 'SL1', 1, 1, '25010020');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr) values"
            " (7, 103, 'P', 'FARDO', 'FD', 10, 'S'), (8, 104, 'P', 'CAIXA', 'CX', 24, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estcustoreal, estcustocompra) values"
            " (1, 103, 0, 0, 0), (1, 104, 0, 0, 0);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values"
            " (1, 100, 60, 'P', 6), (1, 101, 60, 'P', 12), (1, 102, 60, 'P', 1), (1, 103, 60, 'P', 10),"
            " (1, 104, 60, 'P', 24);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'IMPORTACOES', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id, opnfcpr, opnfcv) values"
            " (910, 'IMPORTACAO', 'E', 'A', 'IM', 'GC', 'NF', 'P', 3, 901, 'S', 'S');"
            "insert into lay (laycod, laydes) values (61, 'IMPORTACAO') on conflict do nothing;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 61, 100, '1');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 910, 61);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "update conf set confusaautorizacaocpag = 'N' where confempparcod = 1");
        respostas.AceitarAvisos();
    }

    TFormNFImportacao* abrir()
    {
        auto* f = new TFormNFImportacao;
        MostrarAtiva(f);
        return f;
    }
    void clicar(TFormNFImportacao* f, const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }
    // A new invoice of the import operation and supplier, with its volume, account and cost centre.
    void nova(TFormNFImportacao* f)
    {
        if (f->DM->QNF.IsEditing())
            f->DM->QNF.Cancel(); // Esc's answer
        clicar(f, "tbNovo");
        TQuery& nf = f->DM->QNF;
        nf[u"nfopnfcod"].SetAsInteger(910);
        f->AplicarOperacao();
        nf[u"nfparcod"].SetAsInteger(60);
        nf[u"nfvol"].SetAsInteger(5);
        nf[u"nfespecievolume"].SetAsString(QStringLiteral("CAIXA"));
        nf[u"nfnumeracaovolume"].SetAsString(QStringLiteral("1 A 5"));
        f->EditCentroCustoCod->setText(QStringLiteral("3"));
        f->EditContaCod->setText(QStringLiteral("901"));
    }
    // The declaration written as `nome` and chosen in the file dialog.
    QString arquivo(const QByteArray& xml, const char* nome = "di.xml", const char* pasta = "")
    {
        const QString dir = m_pasta.path() + QLatin1Char('/') + QString::fromLatin1(pasta);
        QDir().mkpath(dir);
        const QString caminho = dir + QLatin1Char('/') + QString::fromLatin1(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        return caminho;
    }
    void importar(TFormNFImportacao* f, const QString& caminho)
    {
        respostas.EscolherArquivo(caminho);
        clicar(f, "tbImportarXML");
    }
    // The item of that position completed in the dialog with the product (its first packaging for entry); `sim`
    // answers the question for a product another item has (0: none expected).
    void completar(TFormNFImportacao* f, int posicao, int produto, int sim = 0)
    {
        f->DM->QNFI.SetRecNo(posicao);
        respostas.ResponderDialogo([produto, sim, this](QWidget& w) {
            auto& d = static_cast<TFormNFImportacaoIncluiItem&>(w);
            auto* codigo = Achar<QLineEdit>(&d, "EditProCod");
            d.EditProCodEnter();
            codigo->setText(QString::number(produto));
            if (sim)
                respostas.Responder(sim);
            d.EditProCodExit();
            for (const auto& [edit, texto] : {std::pair{"EditCST", "100"}, std::pair{"EditCFOP", "3102"},
                                              std::pair{"EditCSTIPI", "49"}, std::pair{"EditCSTPisCofins", "50"},
                                              std::pair{"EditDICodExport", "EXP01"}, std::pair{"EditDILocal", "SANTOS"},
                                              std::pair{"EditDIDtDesemb", "05/12/2026"}})
                if (Achar<QLineEdit>(&d, edit)->text().isEmpty())
                    Achar<QLineEdit>(&d, edit)->setText(QString::fromLatin1(texto));
            if (d.cbDIUF->currentIndex() < 0)
                d.cbDIUF->setCurrentIndex(TFormNFImportacao::IndiceUFDesembaraco(QStringLiteral("SP")));
            d.btnOKClick();
            return d.ModalResult();
        });
        f->CompletarItemImportado();
    }
    // One installment of the invoice's whole value.
    void parcela(TFormNFImportacao* f)
    {
        Achar<QLineEdit>(f, "Edit1")->setText(QStringLiteral("1"));
        Achar<QLineEdit>(f, "EditTCCod")->setText(QStringLiteral("1"));
        Achar<QLineEdit>(f, "Edit2")->setText(f->DM->QNF[u"nfvl"].AsString().replace(u'.', u','));
        Achar<QLineEdit>(f, "MkVenc")->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
        f->IncluiParcela();
    }
    // A declaration of two additions (three and two goods) imported and every item completed.
    void notaCompleta(TFormNFImportacao* f)
    {
        nova(f);
        importar(f, arquivo(DeclaracaoImportacao({3, 2})));
        int posicao = 0;
        for (int produto : {100, 101, 102, 103, 104})
            completar(f, ++posicao, produto);
        parcela(f);
    }
    // notaCompleta saved; the number it took (0: refused).
    int notaGravada(TFormNFImportacao* f)
    {
        notaCompleta(f);
        respostas.Responder(mrYes);
        clicar(f, "tbGravar");
        return f->DM->QNF[u"nfnum"].AsInteger();
    }
    QString ultimaMensagem() const { return respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1); }

    ScriptedAnswers respostas;
    QTemporaryDir m_pasta;
};

TEST_F(FormNFImportacaoTest, FromTheMenuADeclarationBecomesFiveItemsCompletedAndSaved)
{
    InstalarTelasEntrada();
    TMenuTeste menu;
    auto* f = menu.Rotina<TFormNFImportacao>("Entrada de Importação", "77", "TFormNFImportacao");
    ASSERT_NE(f, nullptr);
    nova(f);
    EXPECT_TRUE(f->tbImportarXML->isEnabled());
    importar(f, arquivo(DeclaracaoImportacao({3, 2})));
    TQuery& i = f->DM->QNFI;
    ASSERT_EQ(i.RecordCount(), 5);
    EXPECT_FALSE(f->tbImportarXML->isEnabled()) << "one declaration an invoice";
    EXPECT_EQ(f->PageControl1->currentIndex(), 2);
    // Every good: PIS/COFINS base 1.000,00, II 140,00, unit value (1.000 + 140) / 2, IPI 5 % of 1.140,00, other
    // expenses PIS + COFINS + Siscomex; its ICMS base its share of the addition's.
    QStringList itens;
    for (i.First(); !i.Eof(); i.Next())
        itens << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(i[u"nfiseq"].AsInteger())
                     .arg(i[u"nfiprocod"].AsInteger())
                     .arg(i[u"nfivl"].AsFloat())
                     .arg(i[u"nfiimpvlii"].AsFloat())
                     .arg(i[u"nfivlipi"].AsFloat())
                     .arg(i[u"nfivlpis"].AsFloat() + i[u"nfivlcofins"].AsFloat())
                     .arg(i[u"nfivloutrasdesp"].AsFloat())
                     .arg(i[u"nfibcicms"].AsFloat())
                     .arg(i[u"nfiimpnumadicao"].AsString());
    EXPECT_EQ(itens.join(u'|'), QStringLiteral("1 0 1140 140 57 117.5 127.5 900 001|2 0 1140 140 57 117.5 127.5 900 001|"
                                               "3 0 1140 140 57 117.5 127.5 900 001|4 0 1140 140 57 117.5 127.5 600 002|"
                                               "5 0 1140 140 57 117.5 127.5 600 002"));
    EXPECT_EQ(Achar<QLabel>(f, "lbTotalProdutos")->text(), QStringLiteral("5.700,00"));
    EXPECT_DOUBLE_EQ(f->DM->QNF[u"nfvl"].AsFloat(), 3900) << "the invoice's value is its ICMS base";
    int posicao = 0;
    for (int produto : {100, 101, 102, 103, 104})
        completar(f, ++posicao, produto);
    i.SetRecNo(2);
    EXPECT_EQ(i[u"nfiuvemult"].AsFloat(), 12) << "the supplier's multiplier";
    EXPECT_EQ(i[u"nfiimpufdesembaraco"].AsString(), QStringLiteral("SP"));
    parcela(f);
    respostas.Responder(mrYes); // "Tem certeza que deseja gravar esta nota fiscal?"
    clicar(f, "tbGravar");
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Nota fiscal gravada com sucesso!"))
        << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(linhas(kGravado), QStringLiteral("1 5 1 1 1 1 5 0 101"));
    EXPECT_EQ(linhas("select nfnum, trim(nfserie), nfsta, nftipoemissao, nfvl, nfvlpro, nfarquivoxml from nf"),
              QStringLiteral("101,1,NA,P,3900.0000,5700.0000,di.xml"));
    // Blocked in base units, with the last entry per base unit (product 100: two bales of six).
    EXPECT_EQ(linhas("select estprocod, estqtdebloq, estnfultentr, estqtdeultentr, round(estcustocompra, 2) from est"
                     " where estempparcod = 1 and estprocod in (100, 104) order by 1"),
              QStringLiteral("100,12.0000,101,12.0000,95.00;104,48.0000,101,48.0000,23.75"));
    EXPECT_EQ(linhas("select cprmodg, cprvt, cpr_conta_id, cpr_cc_id, cprpgv, docsta from cpr join cprpg on cprpgcprcod"
                     " = cprcod and cprpgcprempparcod = cprempparcod join cde on cdecprpgcprcod = cprcod join doc on"
                     " doccod = cdedoccod"),
              QStringLiteral("NF,3900.0000,901,3,3900.0000,LA"));
    EXPECT_EQ(linhas("select nfenfnum, nfenfparcod from nfe"), QStringLiteral("101,60"));
    // Every stock change stands in the product's statement.
    EXPECT_EQ(linhas("select count(distinct estmvprocod) from estbloqmv where estmvdoccod = 101"), QStringLiteral("5"));
    EXPECT_EQ(f->DM->QNF[u"nfnum"].AsInteger(), 101) << "the saved invoice is shown";
}

// After the declaration the panel keeps its PIS, COFINS, ICMS and II; IPI still follows its base.
TEST_F(FormNFImportacaoTest, AfterADeclarationOnlyIPIIsRecomputed)
{
    auto* f = abrir();
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({1})));
    ASSERT_TRUE(f->XMLImportado);
    const struct {
        const char *aliquota, *base, *valor;
        void (TFormNFImportacao::*sair)();
        const char* esperado;
    } casos[] = {{"EditAliqICMS", "EditBCICMS", "EditVLICMS", &TFormNFImportacao::EditAliqICMSExit, ""},
                 {"EditAliqPis", "EditBCPis", "EditVlPis", &TFormNFImportacao::EditAliqPisExit, ""},
                 {"EditAliqCofins", "EditBCCofins", "EditVlCofins", &TFormNFImportacao::EditAliqCofinsExit, ""},
                 {"EditAliqII", "EditBCII", "EditVlII", &TFormNFImportacao::EditAliqIIExit, ""},
                 {"EditAliqIPI", "EditBCIPI", "EditVLIPI", &TFormNFImportacao::EditBCIPIExit, "100,00"}};
    for (const auto& c : casos) {
        Achar<QLineEdit>(f, c.aliquota)->setText(QStringLiteral("10"));
        Achar<QLineEdit>(f, c.base)->setText(QStringLiteral("1000"));
        Achar<QLineEdit>(f, c.valor)->clear();
        (f->*c.sair)();
        EXPECT_EQ(Achar<QLineEdit>(f, c.valor)->text(), QString::fromLatin1(c.esperado)) << c.valor;
    }
    // A typed invoice recomputes them all.
    nova(f);
    f->EditAliqPisExit();
    Achar<QLineEdit>(f, "EditAliqPis")->setText(QStringLiteral("2,1"));
    Achar<QLineEdit>(f, "EditBCPis")->setText(QStringLiteral("1000"));
    f->EditAliqPisExit();
    EXPECT_EQ(Achar<QLineEdit>(f, "EditVlPis")->text(), QStringLiteral("21,00"));
    EXPECT_EQ(Achar<QLineEdit>(f, "EditBCII")->text(), QStringLiteral("1.000,00")) << "the II base follows PIS's";
    delete f;
}

// Items typed in the panel: the declaration data proposed from the previous item, an existing item altered (counted
// once) and removed (the rest renumbered), and the panel's refusals.
TEST_F(FormNFImportacaoTest, TypedItemsAreAlteredRemovedAndChecked)
{
    auto* f = abrir();
    nova(f);
    const auto digitar = [f](const char* produto, const char* valor, const char* cst = "100") {
        f->Edit10->setText(QString::fromLatin1(produto));
        f->Edit10Exit();
        f->EditQtde->setText(QStringLiteral("2"));
        f->EditValor->setText(QString::fromLatin1(valor));
        for (const auto& [edit, texto] : {std::pair{"EditCST", cst}, std::pair{"EditCFOP", "3102"},
                                          std::pair{"EditCSTPisCofins", "50"}, std::pair{"EditDIAdicao", "001"}})
            Achar<QLineEdit>(f, edit)->setText(QString::fromLatin1(texto));
        if (Achar<QLineEdit>(f, "EditDInum")->text().isEmpty()) {
            Achar<QLineEdit>(f, "EditDInum")->setText(QStringLiteral("2312345678"));
            Achar<QLineEdit>(f, "EditDIdtReg")->setText(QStringLiteral("01/12/2026"));
            Achar<QLineEdit>(f, "EditDIDtDesemb")->setText(QStringLiteral("05/12/2026"));
            f->cbDIUF->setCurrentIndex(0); // "AC", the first state
        }
        f->IncluiItem();
    };
    digitar("100", "100,00");
    digitar("102", "50,00");
    TQuery& i = f->DM->QNFI;
    ASSERT_EQ(i.RecordCount(), 2) << respostas.TextosMensagens().join('|').toStdString();
    ASSERT_TRUE(i.Locate(QStringLiteral("nfiprocod"), 102));
    EXPECT_EQ(i[u"nfiimpdecimportnum"].AsString(), QStringLiteral("2312345678")) << "proposed from the first item";
    EXPECT_EQ(i[u"nfiimpufdesembaraco"].AsString(), QStringLiteral("AC"));
    respostas.Responder(mrYes); // "Registro já existente": Alterar
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    EXPECT_EQ(f->EditValor->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f->cbDIUF->currentText(), QStringLiteral("AC"));
    f->EditValor->setText(QStringLiteral("120,00"));
    f->IncluiItem();
    EXPECT_EQ(i.RecordCount(), 2);
    EXPECT_EQ(Achar<QLabel>(f, "lbTotalProdutos")->text(), QStringLiteral("170,00")) << "the altered item counted once";
    respostas.Responder(mrNo).Responder(mrYes); // Excluir, and sure
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    ASSERT_EQ(i.RecordCount(), 1);
    i.First();
    EXPECT_EQ(i[u"nfiprocod"].AsInteger(), 102);
    EXPECT_EQ(i[u"nfiseq"].AsInteger(), 1);
    // By reference and by bar code, as the search mode says.
    for (const auto& [texto, produto] : {std::pair{"AC1", 103}, std::pair{"7891000000011", 100}}) {
        Achar<QAbstractButton>(f, "bbseta")->click();
        f->Edit10->setText(QString::fromLatin1(texto));
        f->Edit10Exit();
        EXPECT_EQ(f->Edit10->text(), QString::number(produto)) << texto;
    }
    Achar<QAbstractButton>(f, "bbseta")->click(); // back to "Pro."
    EXPECT_EQ(Achar<QAbstractButton>(f, "bbPro")->text(), QStringLiteral("Pro."));
    // A product of two packagings for entry: the clerk picks one from the list.
    respostas.ResponderDialogo(EscolherNaLista("Embalagem", {3}));
    f->Edit10->setText(QStringLiteral("101"));
    f->Edit10Exit();
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("3"));
    EXPECT_EQ(f->EditUveDes->text(), QStringLiteral("FARDO"));
    // The panel's refusals write nothing.
    const struct {
        const char *produto, *valor, *cst, *mensagem;
    } recusas[] = {{"104", "10,00", "000", "Informe a CST do ICMS!"},
                   {"104", "0", "100", "O valor total do item deve ser maior que zero!"}};
    for (const auto& r : recusas) {
        digitar(r.produto, r.valor, r.cst);
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(r.mensagem));
        EXPECT_EQ(i.RecordCount(), 1) << r.mensagem;
    }
    delete f;
}

// The header: the invoice's value from its ICMS base or its parts, and the supplier kept while items stand.
TEST_F(FormNFImportacaoTest, TheHeaderKeepsItsValueAndItsSupplier)
{
    auto* f = abrir();
    nova(f);
    TQuery& nf = f->DM->QNF;
    const struct {
        double base, produtos, outras, ipi, icms, valor;
    } casos[] = {{0, 100, 10, 5, 18, 133}, {150, 100, 10, 5, 18, 150}};
    for (const auto& c : casos) {
        nf[u"nfbcicms"].SetAsFloat(c.base);
        nf[u"nfvlpro"].SetAsFloat(c.produtos);
        nf[u"nfvloutrasdesp"].SetAsFloat(c.outras);
        nf[u"nfvlipi"].SetAsFloat(c.ipi);
        nf[u"nfvlicms"].SetAsFloat(c.icms);
        f->DBEdit5Exit();
        EXPECT_DOUBLE_EQ(nf[u"nfvl"].AsFloat(), c.valor) << c.base;
    }
    importar(f, arquivo(DeclaracaoImportacao({1})));
    sql("insert into par (parcod, pardes, parsit) values (61, 'OTHER EXPORTER', 'A');"
        "insert into forn (forparcod) values (61)");
    f->DBEdit1Enter();
    nf[u"nfparcod"].SetAsInteger(61);
    f->DBEdit1Exit();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    EXPECT_EQ(nf[u"nfparcod"].AsInteger(), 60);
    delete f;
}

// A typed item takes its codes and taxes from the supplier's last entry of the product, and the purchase PIS/COFINS
// CST of the product's.
TEST_F(FormNFImportacaoTest, ATypedItemTakesItsTaxesFromTheLastEntry)
{
    auto* f = abrir();
    ASSERT_EQ(notaGravada(f), 101) << ultimaMensagem().toStdString();
    nova(f);
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    f->EditValor->setText(QStringLiteral("2.280,00"));
    f->EditValorExit();
    // The last entry: ICMS 18 % on 900 of 1.140 (78,95 %), PIS on the whole value.
    for (const auto& [edit, texto] : {std::pair{"EditCFOP", "3102"}, std::pair{"EditCST", "100"},
                                      std::pair{"EditBCICMS", "1.800,00"}, std::pair{"EditVLICMS", "324,00"},
                                      std::pair{"EditCSTIPI", "49"}, std::pair{"EditCSTPisCofins", "50"},
                                      std::pair{"EditBCPis", "2.280,00"}, std::pair{"EditBCII", "2.280,00"}})
        EXPECT_EQ(Achar<QLineEdit>(f, edit)->text(), QString::fromLatin1(texto)) << edit;
    delete f;
}

// "+" beside the supplier: the supplier register as a dialog, the supplier it showed last coming back.
TEST_F(FormNFImportacaoTest, ThePlusOpensTheSupplierRegisterAndTakesItsSupplierBack)
{
    InstalarTelasCadastros();
    sql("insert into par (parcod, pardes, parsit) values (61, 'OTHER EXPORTER', 'A');"
        "insert into forn (forparcod) values (61)");
    auto* f = abrir();
    nova(f);
    respostas.ResponderDialogo([](QWidget& w) {
        auto* cadastro = qobject_cast<TFormCadastroParceiro*>(&w);
        EXPECT_NE(cadastro, nullptr);
        if (cadastro)
            cadastro->Abrir(61);
        return int(mrOk);
    });
    clicar(f, "sbaddfor");
    EXPECT_EQ(f->DM->QNF[u"nfparcod"].AsInteger(), 61);
    delete f;
}

// A save that fails inside its transaction leaves no row, suggestion, stock or number; the next one numbers on.
TEST_F(FormNFImportacaoTest, AFailedSaveLeavesNothingAndTheNextNumbersConsecutively)
{
    sql("create function falhar_nfe() returns trigger language plpgsql as $$ begin raise exception 'falha simulada'; "
        "end $$; create trigger t_falhar before insert on nfe for each row execute function falhar_nfe();");
    auto* f = abrir();
    notaCompleta(f);
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("falha simulada"))) << ultimaMensagem().toStdString();
    EXPECT_EQ(linhas(kGravado), QStringLiteral("0 0 0 0 0 0 0 0 100"));
    EXPECT_EQ(linhas("select sum(estqtdebloq) from est"), QStringLiteral("0.0000"));
    EXPECT_TRUE(f->DM->QNF.IsEditing()) << "the invoice stays as typed";
    EXPECT_EQ(f->DM->QNF[u"nfnum"].AsInteger(), 0);
    sql("drop trigger t_falhar on nfe");
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas(kGravado), QStringLiteral("1 5 1 1 1 1 5 0 101")) << ultimaMensagem().toStdString();
    delete f;
}

// Every saved import invoice is of the company's own issue: its deletion is refused and nothing changes.
TEST_F(FormNFImportacaoTest, ASavedInvoiceIsRefusedForDeletion)
{
    auto* f = abrir();
    notaCompleta(f);
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    // Found again by the search, with the account and cost centre its payable took.
    const int nota = f->DM->Nota();
    f->DM->QNF.Close();
    f->DM->QNF.Open(0);
    f->EditContaCod->clear();
    respostas.ResponderDialogo(escolherNaLista("nfcod", nota));
    clicar(f, "tbBuscar");
    EXPECT_EQ(f->DM->Nota(), nota);
    EXPECT_EQ(f->EditContaCod->text(), QStringLiteral("901"));
    EXPECT_EQ(f->EditCentroCustoCod->text(), QStringLiteral("3"));
    const QString antes = linhas(kGravado) + linhas("select nfsta, sum(estqtdebloq) from nf, est group by nfsta");
    respostas.Responder(mrYes); // "Tem certeza que deseja excluir esta nota fiscal?"
    clicar(f, "tbExcluir");
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina."));
    EXPECT_EQ(linhas(kGravado) + linhas("select nfsta, sum(estqtdebloq) from nf, est group by nfsta"), antes);
    // Nor is it altered.
    clicar(f, "tbAlterar");
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não é possível alterar essa Nota Fiscal"));
    EXPECT_FALSE(f->DM->QNF.IsEditing());
    delete f;
}

// An invoice of another issue kind (none the import saves) is reversed whole through the same owners: stock back,
// last entry reset, payable and titles gone, "EX".
TEST_F(FormNFImportacaoTest, AnInvoiceOfAnotherIssueKindIsReversedWhole)
{
    auto* f = abrir();
    notaCompleta(f);
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    const int nota = f->DM->Nota();
    sql(QStringLiteral("update nf set nftipoemissao = 'T' where nfcod = %1").arg(nota).toUtf8().constData());
    f->DM->QNF.Close();
    f->DM->QNF.Open(nota);
    f->DM->QNFAfterScroll(f->DM->QNF);
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(linhas("select nfsta from nf"), QStringLiteral("EX")) << ultimaMensagem().toStdString();
    EXPECT_EQ(linhas("select (select count(*) from cpr) || ' ' || (select count(*) from cprpg) || ' ' || (select"
                     " count(*) from doc) || ' ' || (select sum(estqtdebloq) from est) || ' ' || (select count(*) from"
                     " est where estnfultentr is not null)"),
              QStringLiteral("0 0 0 0.0000 0"));
    EXPECT_EQ(f->DM->QNF[u"nfsta"].AsString(), QStringLiteral("EX")) << "the deleted invoice is shown";
    delete f;
}

// An unnumbered own-issue entry left behind, of any operation: "No" gives up its header, items, expense documents
// and installments together.
TEST_F(FormNFImportacaoTest, APendingInvoiceGivenUpLeavesNoneOfItsRows)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
        " (920, 'COMPRA', 'E', 'A', 'CO', 'G');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfdtemi, nfopnfcod, nftipoemissao,"
        " nfcadhorario) values (7001, 1, 60, 0, '0', 'NA', current_date, 920, 'P', now());"
        "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfiuvecod, nfiseq,"
        " nfiqtde, nfivl, nfiimpdecimportnum) values (7001, 1, 60, 0, '0', 100, 1, 1, 1, 10, '1');"
        "insert into nfod (nfodnfcod, nfodnfempparcod, nfodnfnum, nfodnfserie, nfodnfparcod, nfodforparcod, nfodnum,"
        " nfodserie, nfodopnfcod, nfodvc) values (7001, 1, 0, '0', 60, 60, 55, '1', 920, 10);"
        "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprparcod, cprvt) values (1, 9001, 'CPF', 7001, 60, 10);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgdvenc) values"
        " (1, 9001, 1, 10, 'E', current_date)");
    respostas.Responder(mrNo); // "Você possui nota de importação pendente. Deseja continuar digitação?"
    auto* f = abrir();
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Você possui nota de importação pendente. Deseja continuar digitação?"));
    EXPECT_EQ(f->NotaPendente, 0);
    EXPECT_EQ(linhas("select (select count(*) from nf) || ' ' || (select count(*) from nfi) || ' ' || (select count(*)"
                     " from nfod) || ' ' || (select count(*) from cpr) || ' ' || (select count(*) from cprpg)"),
              QStringLiteral("0 0 0 0 0"));
    delete f;
}

// An entry left in typing under the edit mark of a live workstation (another of the same user too) is neither offered
// nor given up; once that workstation is killed (the server ends its connection) it is offered, and taken up under
// this session's mark.
TEST_F(FormNFImportacaoTest, AnEntryTypedOnALiveWorkstationIsOfferedOnlyOnceItsSessionIsGone)
{
    auto conexaoA = std::make_unique<TDatabase>();
    conexaoA->Open(params());
    const qint64 sessaoA = RegistrarSessaoUsuario(1, Sessao().Usuario, QStringLiteral("10.0.0.7"), *conexaoA);
    const qint64 sessaoB = RegistrarSessaoUsuario(1, Sessao().Usuario, QStringLiteral("10.0.0.8"));
    const QString pidA = linhas(QStringLiteral("select usuonlinepid from usuonline where usuonlinesessao = %1").arg(sessaoA));
    struct Volta {
        ~Volta() { Sessao().Numero = 0; }
    } volta;
    Sessao().Numero = sessaoB;
    db().exec(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
                       " (920, 'COMPRA', 'E', 'A', 'CO', 'G');"
                       "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfdtemi, nfopnfcod, nftipoemissao,"
                       " nfcadhorario, nfusuparcodalterando, nfsessaoalterando) values (7001, 1, 60, 0, '0', 'NA', current_date,"
                       " 920, 'P', now(), %1, %2)")
                  .arg(Sessao().Usuario)
                  .arg(sessaoA)
                  .toUtf8());

    auto* f = abrir();
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << qPrintable(respostas.TextosMensagens().join(u'|'));
    EXPECT_EQ(f->NotaPendente, 0);
    EXPECT_EQ(linhas("select nfsta || ' ' || nfsessaoalterando from nf where nfcod = 7001"),
              QStringLiteral("NA %1").arg(sessaoA));
    delete f;

    conexaoA.reset();
    for (int i = 0; i < 100 && linhas("select count(*) from pg_stat_activity where pid = " + pidA) != QLatin1String("0"); ++i)
        QThread::msleep(20);
    respostas.Responder(mrYes);
    f = abrir();
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Você possui nota de importação pendente. Deseja continuar digitação?"));
    EXPECT_EQ(f->NotaPendente, 7001);
    EXPECT_EQ(linhas("select nfsessaoalterando from nf where nfcod = 7001"), QString::number(sessaoB));
    delete f;
    EXPECT_EQ(linhas("select nfsessaoalterando from nf where nfcod = 7001"), QStringLiteral("0")) << "let go on closing";
}

// "Yes" for a product another item has writes the answers to that item; the declaration's item stays without
// product, and the save names it.
TEST_F(FormNFImportacaoTest, AnItemLeftWithoutProductIsNamedAtTheSave)
{
    auto* f = abrir();
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({2})));
    completar(f, 1, 100);
    completar(f, 2, 100, mrYes);
    TQuery& i = f->DM->QNFI;
    i.SetRecNo(2);
    EXPECT_EQ(i[u"nfiprocod"].AsInteger(), 0);
    parcela(f);
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("O item 2 - BEM 001-2 não tem produto. Complete-o (duplo clique no item) antes de gravar."));
    EXPECT_EQ(linhas(kGravado), QStringLiteral("0 0 0 0 0 0 0 0 100"));
    delete f;
}

// A hostile declaration changes nothing; a file whose name a saved invoice took is refused from any folder.
TEST_F(FormNFImportacaoTest, HostileAndUsedFilesChangeNothing)
{
    auto* f = abrir();
    nova(f);
    importar(f, arquivo("<?xml version=\"1.0\"?><!DOCTYPE ListaDeclaracoes [<!ENTITY a \"aaaa\">]><ListaDeclaracoes>"
                        "&a;</ListaDeclaracoes>",
                        "hostil.xml"));
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("DOCTYPE"))) << ultimaMensagem().toStdString();
    EXPECT_TRUE(f->DM->QNFI.IsEmpty());
    EXPECT_DOUBLE_EQ(f->DM->QNF[u"nfvlpro"].AsFloat(), 0);
    f->DM->QNF.Cancel();
    notaCompleta(f);
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({1}), "di.xml", "outra"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("O arquivo: \"di.xml\" já foi utilizado na nota fiscal número: 101"));
    EXPECT_TRUE(f->DM->QNFI.IsEmpty());
    delete f;
}

// The pictures of docs/goods.md (TAVOREN_CAPTURA): the items of a declaration, and the item dialog.
TEST_F(FormNFImportacaoTest, PictureScreen)
{
    auto* f = abrir();
    f->resize(1200, 760);
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({3, 2})));
    completar(f, 1, 100);
    f->PageControl1->setCurrentIndex(2);
    FotografarTela(f, {"PageControl1", 2, {{"lbTotalProdutos", QStringLiteral("5.700,00")},
                                           {"DBGridItens[0,4]", QStringLiteral("ARROZ")}}});
    delete f;
}

TEST_F(FormNFImportacaoTest, PictureDialog)
{
    auto* f = abrir();
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({1})));
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormNFImportacaoIncluiItem&>(w);
        d.EditProCodEnter();
        Achar<QLineEdit>(&d, "EditProCod")->setText(QStringLiteral("100"));
        d.EditProCodExit();
        Achar<QLineEdit>(&d, "EditCST")->setText(QStringLiteral("100"));
        Achar<QLineEdit>(&d, "EditCFOP")->setText(QStringLiteral("3102"));
        d.cbDIUF->setCurrentIndex(TFormNFImportacao::IndiceUFDesembaraco(QStringLiteral("SP")));
        Achar<QLineEdit>(&d, "EditDILocal")->setText(QStringLiteral("SANTOS"));
        d.show();
        FotografarTela(&d, {nullptr, -1, {{"EditProDes", QStringLiteral("ARROZ")}, {"EditMult", QStringLiteral("6")}}});
        return int(mrCancel);
    });
    f->CompletarItemImportado();
    EXPECT_EQ(f->DM->QNFI[u"nfiprocod"].AsInteger(), 0) << "Cancel writes nothing";
    delete f;
}

} // namespace

namespace {

// Installments under an operation tied to purchase orders: a number past the list is checked against the order's
// term of the one after those listed, an equal due date passes unasked, and the list follows the due dates.
TEST_F(FormNFImportacaoTest, InstallmentsFollowTheOrdersTermsAndTheirDueDates)
{
    sql("update opnf set opnfcped = 'S' where opnfcod = 910;"
        // The terms are the days from the order's creation to its due dates.
        "insert into pc (pccod, pcempparcod, pccadhorario) values (77, 1, current_date);"
        "insert into pcpg (pcpgpccod, pcpgcod, pcpgpcempparcod, pcpgdtvenc) values (77, 1, 1, current_date + 30),"
        " (77, 2, 1, current_date + 60), (77, 3, 1, current_date + 90)");
    auto* f = abrir();
    nova(f);
    TQuery& nf = f->DM->QNF;
    nf[u"nfpccod"].SetAsInteger(77);
    const QDate emissao = nf[u"nfdtemi"].AsDateTime().date();
    const auto parcela = [&](const char* numero, int dias) {
        f->Componentes.Controle<QLineEdit>(QStringLiteral("Edit1"))->setText(QString::fromLatin1(numero));
        f->Componentes.Controle<QLineEdit>(QStringLiteral("EditTCCod"))->setText(QStringLiteral("1"));
        f->Componentes.Controle<QLineEdit>(QStringLiteral("Edit2"))->setText(QStringLiteral("10,00"));
        f->Componentes.Controle<QLineEdit>(QStringLiteral("MkVenc"))
            ->setText(emissao.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        f->IncluiParcela();
    };
    // Typed at the order's terms: no question.
    const qsizetype antes = respostas.Mensagens().size();
    parcela("1", 30);
    parcela("2", 60);
    EXPECT_EQ(respostas.Mensagens().size(), antes);
    // Number 5 with two listed is the third: term 90 days; 100 days asks, and No leaves the list as it was.
    respostas.Responder(mrNo);
    parcela("5", 100);
    ASSERT_GT(respostas.Mensagens().size(), antes);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Prazo informado no pedido: 90 dia(s).")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(f->DM->QCPRPg.RecordCount(), 2);
    respostas.Responder(mrYes);
    parcela("5", 100);
    // An earlier due date typed last still comes first (the order has no fourth term: asked with 0 days).
    respostas.Responder(mrYes);
    parcela("9", 29);
    QStringList lista;
    TQuery& pg = f->DM->QCPRPg;
    for (pg.First(); !pg.Eof(); pg.Next())
        lista << QStringLiteral("%1:%2").arg(pg[u"cprpgcod"].AsInteger())
                     .arg(emissao.daysTo(pg[u"cprpgdvenc"].AsDateTime().date()));
    EXPECT_EQ(lista.join(u' '), QStringLiteral("1:29 2:30 3:60 4:100"));
    // Leaving "Parcela" on a listed number: Alterar loads it, Excluir removes it and renumbers the rest.
    QLineEdit* numero = Achar<QLineEdit>(f, "Edit1");
    const auto sair = [&](const char* n) {
        f->Edit1Enter();
        numero->setText(QString::fromLatin1(n));
        f->Edit1Exit();
    };
    respostas.Responder(mrYes); // "Alterar"
    sair("3");
    EXPECT_EQ(Achar<QLineEdit>(f, "MkVenc")->text(), emissao.addDays(60).toString(QStringLiteral("dd/MM/yyyy")));
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir", confirmed
    sair("1");
    lista.clear();
    for (pg.First(); !pg.Eof(); pg.Next())
        lista << QStringLiteral("%1:%2").arg(pg[u"cprpgcod"].AsInteger())
                     .arg(emissao.daysTo(pg[u"cprpgdvenc"].AsDateTime().date()));
    EXPECT_EQ(lista.join(u' '), QStringLiteral("1:30 2:60 3:100"));
    delete f;
}

} // namespace

namespace {

// The expense panel: a supplier's document already stored with any invoice of the company is refused even with the
// list empty; one typed without observation is listed with the automatic one, and typed again it is replaced.
TEST_F(FormNFImportacaoTest, ExpensesStoredAreRefusedAndTypedOnesListed)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (920, 'FRETE', 'E', 'A', 'CT', 'G', 'NF');"
        "insert into nfod (nfodnfempparcod, nfodnfnum, nfodnfserie, nfodnfparcod, nfodopnfcod, nfodforparcod, nfodnum,"
        " nfodserie, nfodvc) values (1, 5, '1', 60, 920, 60, 555, 'U', 10)");
    auto* f = abrir();
    nova(f);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const auto despesa = [&](const char* numero, const char* valor) {
        const std::pair<const char*, QString> campos[] = {
            {"EditOPNFCod2", QStringLiteral("920")}, {"EditForCod2", QStringLiteral("60")},
            {"Edit5", QString::fromLatin1(numero)},   {"Edit6", QStringLiteral("U")},
            {"MKDEmi", hoje},                         {"MKDSaid", hoje},
            {"EditTCODCod", QStringLiteral("1")},     {"Edit9", QString::fromLatin1(valor)},
            {"MKVencDesp", QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"))}};
        for (const auto& [c, v] : campos)
            Achar<QLineEdit>(f, c)->setText(v);
        f->IncluiDespesa();
    };
    despesa("555", "10,00");
    EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 2),
              QStringLiteral("Despesa já lançada no Sistema."));
    EXPECT_EQ(f->DM->QNFOD.RecordCount(), 0);
    despesa("556", "12,50");
    despesa("556", "15,00");
    ASSERT_EQ(f->DM->QNFOD.RecordCount(), 1);
    EXPECT_EQ(f->DM->QNFOD[u"nfodvc"].AsFloat(), 15);
    EXPECT_EQ(f->DM->QNFOD[u"nfodobs_1"].AsString(),
              QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    delete f;
}

} // namespace

namespace {

// The listed expenses: a key typed again (or double-clicked in the grid) asks what to do - alter loads it and asks no
// more while it is typed over, delete removes it, cancel clears the panel - the totals follow both lists, and a
// listed freight expense keeps the invoice's freight type for a company that checks it.
TEST_F(FormNFImportacaoTest, ListedExpensesAreAlteredOrRemovedAndKeepTheFreightType)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (920, 'SERVICO', 'E', 'A', 'CT', 'G', 'NF'), (930, 'FRETE CF', 'E', 'A', 'CF', 'G', 'NF');"
        "update conf set conf_critica_tfrete = 'S' where confempparcod = 1");
    auto* f = abrir();
    nova(f);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The freight expense 557 is typed under 930 (freight), 558 under 920.
    const auto chave = [&](const char* numero) {
        for (const auto& [c, v] : {std::pair{"EditOPNFCod2", qstrcmp(numero, "558") ? "930" : "920"},
                                   std::pair{"EditForCod2", "60"},
                                   std::pair{"Edit5", numero}, std::pair{"Edit6", "U"}})
            Achar<QLineEdit>(f, c)->setText(QString::fromLatin1(v));
    };
    const auto despesa = [&](const char* numero, const char* valor) {
        chave(numero);
        for (const auto& [c, v] : {std::pair{"MKDEmi", hoje}, std::pair{"MKDSaid", hoje},
                                   std::pair{"EditTCODCod", QStringLiteral("1")},
                                   std::pair{"Edit9", QString::fromLatin1(valor)},
                                   std::pair{"MKVencDesp", QDate::currentDate().addDays(10).toString(
                                                               QStringLiteral("dd/MM/yyyy"))}})
            Achar<QLineEdit>(f, c)->setText(v);
        f->IncluiDespesa();
    };
    const auto rotulo = [&](const char* nome) { return Achar<QLabel>(f, nome)->text(); };
    despesa("557", "12,50");
    despesa("558", "7,50");
    EXPECT_EQ(rotulo("lbTotalNFOD"), QStringLiteral("20,00"));
    TQuery& od = f->DM->QNFOD;

    // Alter: the listed values come back; leaving the key's edits again asks nothing; Enter rewrites the row.
    chave("557");
    respostas.Responder(mrYes);
    f->DespesaExit();
    EXPECT_EQ(Achar<QLineEdit>(f, "Edit9")->text(), QStringLiteral("12,50"));
    EXPECT_EQ(Achar<QLineEdit>(f, "MKDEmi")->text(), hoje);
    const qsizetype perguntas = respostas.Mensagens().size();
    f->DespesaExit();
    EXPECT_EQ(respostas.Mensagens().size(), perguntas);
    Achar<QLineEdit>(f, "Edit9")->setText(QStringLiteral("30,00"));
    f->IncluiDespesa();
    EXPECT_EQ(od.RecordCount(), 2);
    EXPECT_EQ(rotulo("lbTotalNFOD"), QStringLiteral("37,50"));

    // The grid's double-click types the key and asks; cancel clears the panel and keeps the row.
    ASSERT_TRUE(od.Locate(QStringLiteral("nfodnum"), 558));
    respostas.Responder(mrCancel);
    f->DBGridODDblClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(od.RecordCount(), 2);
    EXPECT_TRUE(Achar<QLineEdit>(f, "Edit5")->text().isEmpty());

    // The freight type stays while the freight expense is listed.
    TQuery& nf = f->DM->QNF;
    nf[u"nftipofrete"].SetAsString(QStringLiteral("F"));
    EXPECT_EQ(nf[u"nftipofrete"].AsString(), QStringLiteral("C"));
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("O Tipo de Frete não pode ser alterado")));

    // Delete, confirmed: the row and its value go, the panel is cleared.
    chave("558");
    respostas.Responder(mrNo).Responder(mrYes);
    f->DespesaExit();
    EXPECT_EQ(od.RecordCount(), 1);
    EXPECT_EQ(rotulo("lbTotalNFOD"), QStringLiteral("30,00"));
    EXPECT_TRUE(Achar<QLineEdit>(f, "Edit5")->text().isEmpty());
    // With the freight expense gone the change is taken.
    respostas.Responder(mrNo).Responder(mrYes);
    chave("557");
    f->DespesaExit();
    EXPECT_TRUE(od.IsEmpty());
    nf[u"nftipofrete"].SetAsString(QStringLiteral("F"));
    EXPECT_EQ(nf[u"nftipofrete"].AsString(), QStringLiteral("F"));

    // Leaving an amount of a listed key asks too.
    despesa("558", "5,00");
    chave("558");
    f->PageControl1->setCurrentIndex(1);
    Achar<QLineEdit>(f, "Edit9")->setFocus();
    respostas.Responder(mrCancel);
    Achar<QLineEdit>(f, "Edit7")->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_TRUE(Achar<QLineEdit>(f, "Edit5")->text().isEmpty());

    // Installments: the total and what they miss of the invoice's value.
    nf[u"nfvl"].SetAsFloat(100);
    Achar<QLineEdit>(f, "Edit1")->setText(QStringLiteral("1"));
    Achar<QLineEdit>(f, "EditTCCod")->setText(QStringLiteral("1"));
    Achar<QLineEdit>(f, "Edit2")->setText(QStringLiteral("60,00"));
    Achar<QLineEdit>(f, "MkVenc")->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    f->IncluiParcela();
    EXPECT_EQ(rotulo("lbTotalParcelas"), QStringLiteral("60,00"));
    EXPECT_EQ(rotulo("lbDifTotalNF"), QStringLiteral("40,00"));
    delete f;
}

} // namespace

namespace {

// The product code: a space opens the supplier's product list instead of being typed; "+" opens the product register
// under its own menu entry; the declaration's texts fold to upper case.
TEST_F(FormNFImportacaoTest, SpaceListsTheSuppliersProductsAndPlusOpensTheRegister)
{
    auto* f = abrir();
    nova(f);
    bool listou = false;
    respostas.ResponderDialogo([&](QWidget& w) {
        listou = qobject_cast<TFormL*>(&w) != nullptr;
        return listou ? EscolherNaLista("Embalagem", {8})(w) : int(mrCancel);
    });
    f->PageControl1->setCurrentIndex(2);
    f->Edit10->setFocus();
    QTest::keyClick(f->Edit10, Qt::Key_Space);
    EXPECT_TRUE(listou);
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("104"));
    EXPECT_EQ(f->EditUveDes->text(), QStringLiteral("CAIXA"));
    // The declaration's texts are typed in upper case without accents.
    QLineEdit* local = Achar<QLineEdit>(f, "EditDILocal");
    local->setFocus();
    QTest::keyClicks(local, QStringLiteral("s"));
    QKeyEvent acento(QEvent::KeyPress, Qt::Key_Atilde, Qt::NoModifier, QStringLiteral("ã"));
    QApplication::sendEvent(local, &acento);
    QTest::keyClicks(local, QStringLiteral("o paulo"));
    EXPECT_EQ(local->text(), QStringLiteral("SAO PAULO"));

    Achar<QAbstractButton>(f, "sbaddpro")->click();
    QPointer<TFormPro> produtos;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFormPro*>(w); p && p->isVisible())
            produtos = p;
    ASSERT_FALSE(produtos.isNull());
    EXPECT_EQ(MenuAtual(), QStringLiteral("copropro"));
    delete produtos.data();
    delete f;
}

} // namespace

namespace {

// The "Despesas" page with a listed expense and the list's total.
TEST_F(FormNFImportacaoTest, PictureExpenses)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (920, 'FRETE INTERNACIONAL', 'E', 'A', 'CT', 'G', 'NF')");
    auto* f = abrir();
    f->resize(1200, 760);
    nova(f);
    f->PageControl1->setCurrentIndex(1);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const auto& [c, v] : {std::pair{"EditOPNFCod2", QStringLiteral("920")}, std::pair{"EditForCod2", QStringLiteral("60")},
                               std::pair{"Edit5", QStringLiteral("4410")}, std::pair{"Edit6", QStringLiteral("1")},
                               std::pair{"MKDEmi", hoje}, std::pair{"MKDSaid", hoje},
                               std::pair{"EditTCODCod", QStringLiteral("1")}, std::pair{"Edit9", QStringLiteral("1.250,00")},
                               std::pair{"MKVencDesp", QDate::currentDate().addDays(20).toString(
                                                           QStringLiteral("dd/MM/yyyy"))}})
        Achar<QLineEdit>(f, c)->setText(v);
    f->IncluiDespesa();
    FotografarTela(f, {"PageControl1", 1, {{"lbTotalNFOD", QStringLiteral("1.250,00")},
                                           {"DBGridOD[0,0]", QStringLiteral("FRETE INTERNACIONAL")},
                                           {"DBGridOD[0,1]", QStringLiteral("EXPORTER INC")},
                                           {"DBGridOD[0,9]", QStringLiteral("BOLETO")},
                                           {"DBGridOD[0,10]", QStringLiteral("1.250,00")}}});
    delete f;
}

} // namespace

namespace {

// The item dialog's product: by reference in its own search mode (not kept for the next dialog), and a space lists
// the supplier's products, the chosen one taken with its packaging and multiplier.
TEST_F(FormNFImportacaoTest, TheDialogFindsProductsByItsModeAndListsThemOnASpace)
{
    auto* f = abrir();
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({1})));
    QStringList vistos;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormNFImportacaoIncluiItem&>(w);
        d.show();
        auto* codigo = Achar<QLineEdit>(&d, "EditProCod");
        Achar<QAbstractButton>(&d, "bbseta")->click();
        vistos << Achar<QAbstractButton>(&d, "bbPro")->text();
        d.EditProCodEnter();
        codigo->setText(QStringLiteral("AC1"));
        d.EditProCodExit();
        vistos << codigo->text() + u'/' + Achar<QLineEdit>(&d, "EditUveDes")->text() + u'/'
                      + Achar<QLineEdit>(&d, "EditMult")->text();
        codigo->clear();
        codigo->setFocus();
        respostas.ResponderDialogo(EscolherNaLista("Código", {104}));
        QTest::keyClick(codigo, Qt::Key_Space);
        vistos << codigo->text() + u'/' + Achar<QLineEdit>(&d, "EditUveDes")->text() + u'/'
                      + Achar<QLineEdit>(&d, "EditMult")->text();
        return int(mrCancel);
    });
    f->CompletarItemImportado();
    respostas.ResponderDialogo([&](QWidget& w) {
        vistos << Achar<QAbstractButton>(&w, "bbPro")->text();
        return int(mrCancel);
    });
    f->CompletarItemImportado();
    EXPECT_EQ(vistos.join(u' '), QStringLiteral("Ref. 103/FARDO/10 104/CAIXA/24 Pro."));
    EXPECT_EQ(f->DM->QNFI[u"nfiprocod"].AsInteger(), 0) << "cancelled: the item keeps no product";
    delete f;
}

} // namespace

namespace {

// A product taken in the dialog that no item has proposes the CFOP and ICMS CST of the supplier's last entry of it.
TEST_F(FormNFImportacaoTest, TheDialogProposesTheLastEntrysCodes)
{
    auto* f = abrir();
    ASSERT_EQ(notaGravada(f), 101) << ultimaMensagem().toStdString();
    sql("update nfi set nficfopcod = 3101, nficstcod = '090' where nfiprocod = 100");
    nova(f);
    importar(f, arquivo(DeclaracaoImportacao({1}), "di2.xml"));
    QString codigos;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormNFImportacaoIncluiItem&>(w);
        d.EditProCodEnter();
        Achar<QLineEdit>(&d, "EditProCod")->setText(QStringLiteral("100"));
        d.EditProCodExit();
        codigos = Achar<QLineEdit>(&d, "EditCFOP")->text() + u' ' + Achar<QLineEdit>(&d, "EditCST")->text();
        return int(mrCancel);
    });
    f->CompletarItemImportado();
    EXPECT_EQ(codigos, QStringLiteral("3101 090"));
    delete f;
}

} // namespace
