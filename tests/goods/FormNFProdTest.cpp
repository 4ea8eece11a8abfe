// The producer invoice entry offscreen on the test's database: opened from the menu, items and installments typed,
// the save numbered by the company inside its transaction with stock, payable and titles posted, its refusals and
// failures writing nothing, and the deletion giving the stock and this company's costs back, refused for a released
// invoice without the right function or with a title already settled.
#include "EntradaTeste.h"

#include "framework/search/FormL.h"
#include "goods/TelasEntrada.h"
#include "goods/producer/UnFormNFProd.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Stock of product 100 in company 1: sale, accounting and blocked quantities, entry cost, cost before it.
const char* const kEstoque = "select round(estqtde) || ' ' || round(coalesce(estqtdecont, 0)) || ' ' || "
                             "round(coalesce(estqtdebloq, 0)) || ' ' || round(coalesce(estcre, 0), 2) || ' ' || round(coalesce(estcustoant, 0), 2) "
                             "from est where estempparcod = 1 and estprocod = 100";
// What a save writes: nf, nfi, nfpg, cpr, cprpg, doc, the stock movements, and the layout's number.
const char* const kGravado =
    "select (select count(*) from nf) || ' ' || (select count(*) from nfi) || ' ' || (select count(*) from nfpg) "
    "|| ' ' || (select count(*) from cpr) || ' ' || (select count(*) from cprpg) || ' ' || (select count(*) from doc) "
    "|| ' ' || (select count(*) from estmv) || ' ' || (select elnfnum from el where elempparcod = 1 and ellaycod = 62)";

class FormNFProdTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kCadastrosEntrada);
        sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'PRODUTOR RURAL', 'PRODUTOR', 'A');"
            "insert into forn (forparcod) values (60);"
            "update par set parmuncod = (select parmuncod from par where parcod = 1) where parcod = 60;"
            "insert into sseg (ssegcod, ssegdes) values (901, 'SACO 60KG') on conflict do nothing;"
            "insert into unidade (uncod, undes) values ('SC', 'SACO') on conflict do nothing;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvecom, uvessegcod,"
            " uveestempparcod) values (11, 100, 'V', 'SACO', 'SC', 60, 'S', 'S', 901, 1);"
            "update est set estdispven = 'S', estdispcomp = 'S' where estprocod = 100;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values (1, 100, 60, 'P', 60);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnf_cc_id,"
            " opnf_conta_id, opnfcpr, opnfcv) values"
            " (920, 'COMPRA PRODUTOR', 'E', 'A', 'CP', 'G', 'NF', 3, 901, 'S', 'S'),"
            " (921, 'COMPRA PRODUTOR CONTABIL', 'E', 'A', 'CP', 'C', 'NF', 3, 901, 'S', 'N'),"
            " (922, 'COMPRA PRODUTOR GC', 'E', 'A', 'CP', 'GC', 'NF', 3, 901, 'N', 'S');"
            "insert into lay (laycod, laydes) values (62, 'PRODUTOR') on conflict do nothing;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 62, 100, '1');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 920, 62), (1, 921, 62), (1, 922, 62);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values (1101, 'COMPRA', 'E', 'E')"
            " on conflict do nothing;"
            "update conf set confusaautorizacaocpag = 'N' where confempparcod = 1");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    TFormNFProd* abrir()
    {
        f = new TFormNFProd;
        MostrarAtiva(f.data());
        return f;
    }
    void clicar(const char* nome) { Achar<QAbstractButton>(f.data(), nome)->click(); }
    void nova(int operacao = 920, int fornecedor = 60)
    {
        clicar("tbNovo");
        f->QueryNF[u"nfopnfcod"].SetAsInteger(operacao);
        f->DBEditOperacaoExit();
        if (fornecedor > 0) {
            f->QueryNF[u"nfparcod"].SetAsInteger(fornecedor);
            f->DBEditFornExit();
        }
    }
    // An item of product 100 by its code (its one packaging found), typed quantity and total.
    void item(const char* qtde, const char* total, const char* cfop = "1101")
    {
        f->EditProCod->setText(QStringLiteral("100"));
        f->EditProCod->setModified(true);
        f->EditProCodExit();
        f->EditQtde->setText(QString::fromLatin1(qtde));
        f->EditVlTotal->setText(QString::fromLatin1(total));
        f->EditOutros->setText(QString::fromLatin1(total));
        f->EditCFOP->setText(QString::fromLatin1(cfop));
        f->EditCST->setText(QStringLiteral("090"));
        f->IncluirItem();
    }
    void parcela(const char* numero, const char* valor, int dias)
    {
        f->EditParcela->setText(QString::fromLatin1(numero));
        f->EditTipoCobranca->setText(QStringLiteral("1"));
        f->EditValorParcela->setText(QString::fromLatin1(valor));
        f->EditVencimento->setText(QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        f->IncluirParcela();
    }
    ScriptedAnswers respostas;
    QPointer<TFormNFProd> f;
};

TEST_F(FormNFProdTest, FromTheMenuAnInvoiceIsNumberedAndPostsStockPayableAndTitles)
{
    InstalarTelasEntrada();
    // While a full stock count is open the menu item refuses the screen.
    sql("insert into inventario (inv_id, inv_empparcod, inv_parcial, inv_sta) values (901, 1, 'N', 'AB')");
    {
        TMenuTeste menu;
        EXPECT_EQ(menu.Rotina<TFormNFProd>("Entrada de Nota Fiscal de Produtor", "81", "TFormNFProd"), nullptr);
    }
    sql("delete from inventario");
    TMenuTeste menu;
    f = menu.Rotina<TFormNFProd>("Entrada de Nota Fiscal de Produtor", "81", "TFormNFProd");
    ASSERT_NE(f.data(), nullptr);
    nova();
    item("2,6", "300,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfiqtde"].AsFloat(), 3) << "whole packages: 2,6 is 3";
    EXPECT_EQ(f->QueryNFI[u"nfipuvemult"].AsInteger(), 60);
    EXPECT_EQ(f->QueryNFI[u"nfipuvessegcod"].AsInteger(), 901);
    // Typed as 5, 2 and 9, the installments follow their due dates.
    parcela("5", "50,00", 60);
    parcela("2", "100,00", 30);
    parcela("9", "25,00", 90);
    QStringList parcelas;
    for (f->QueryNFPg.First(); !f->QueryNFPg.Eof(); f->QueryNFPg.Next())
        parcelas << f->QueryNFPg[u"nfpgcod"].AsString() + u':' + f->QueryNFPg[u"nfpgv"].AsString();
    EXPECT_EQ(parcelas.join(u' '), QStringLiteral("1:100 2:50 3:25"));
    f->MemoObs->setPlainText(QStringLiteral("SAFRA 2026"));
    clicar("tbGravar");
    EXPECT_EQ(valor(kGravado), QStringLiteral("1 1 3 1 3 3 1 101"));
    EXPECT_EQ(valor("select nfnum || ' ' || nfserie || ' ' || nfsta || ' ' || nf_p_form || ' ' || nfdevpar || ' ' || "
                    "nfvc || ' ' || nfobs from nf"),
              QStringLiteral("101 1 NA N 60 300.0000 SAFRA 2026"));
    EXPECT_EQ(valor("select cprvt || ' ' || cprdocnum || ' ' || cprmodg from cpr"), QStringLiteral("175.0000 101 NF"));
    EXPECT_EQ(valor("select string_agg(cprpgcod || ':' || cprpgsta || ':' || cprpgv, ' ' order by cprpgcod) from cprpg"),
              QStringLiteral("1:E:100.0000 2:E:50.0000 3:E:25.0000"));
    EXPECT_EQ(valor("select string_agg(docsta || ':' || doc_notafiscal, ' ' order by doc_notafiscal) from doc"),
              QStringLiteral("LA:101-1 LA:101-2 LA:101-3"));
    EXPECT_EQ(valor("select (select count(*) from cde) || ' ' || (select count(*) from docs)"), QStringLiteral("3 3"));
    // 3 sacks of 60: the sale stock and the blocked stock, the entry cost per unit; each change with its movement.
    EXPECT_EQ(valor(kEstoque), QStringLiteral("180 0 180 1.67 0.00"));
    EXPECT_EQ(valor("select string_agg(estmvnatcod || ':' || round(estmvqtde) || 'x' || round(estmvuvemult), ' ') "
                    "from estmv where estmvprocod = 100"),
              QStringLiteral("E:3x60"));
    EXPECT_EQ(valor("select count(*) from estbloqmv where estmvprocod = 100"), QStringLiteral("1"));
    EXPECT_EQ(valor("select nfsobs from nfs where nfsnfnum = 101"), QStringLiteral("Entrada da Nota fiscal"));
    // Saved, the invoice is shown and can no longer be typed over.
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 101);
    EXPECT_TRUE(f->EditProCod->isReadOnly());
}

// With an item typed, neither the operation nor the supplier can change: the previous one comes back.
TEST_F(FormNFProdTest, TheHeaderStaysOnceItemsStand)
{
    abrir();
    nova();
    item("1", "100,00");
    const struct {
        const char16_t* campo;
        int novo, anterior;
        void (TFormNFProd::*sair)();
        const char* recusa;
    } casos[] = {
        {u"nfopnfcod", 921, 920, &TFormNFProd::DBEditOperacaoExit,
         "A operação da nota não pode ser alterada quando se tem item lançado!"},
        {u"nfparcod", 1, 60, &TFormNFProd::DBEditFornExit,
         "O fornecedor não pode ser alterado quando se tem item lançado!"},
    };
    for (const auto& c : casos) {
        f->QueryNF[c.campo].SetAsInteger(c.novo);
        (f.data()->*c.sair)();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusa));
        EXPECT_EQ(f->QueryNF[c.campo].AsInteger(), c.anterior);
    }
}

// A space in the product, CFOP or installment number opens that field's list (the collection types' for the
// number) and is never typed; the code fields still take digits only.
TEST_F(FormNFProdTest, ASpaceOpensTheFieldsList)
{
    sql("insert into seg (segcod, segdes) values (901, 'ARROZ') on conflict do nothing;"
        "update pro set prosegcod = 901 where procod = 100");
    abrir();
    nova();
    const struct {
        QLineEdit* TFormNFProd::*edit;
        int pagina;
    } casos[] = {{&TFormNFProd::EditProCod, 1}, {&TFormNFProd::EditCFOP, 1}, {&TFormNFProd::EditParcela, 2}};
    for (const auto& c : casos) {
        QLineEdit* e = f.data()->*c.edit;
        f->PageControl1->setCurrentIndex(c.pagina);
        e->setFocus();
        bool listou = false;
        respostas.ResponderDialogo([&](QWidget&) {
            listou = true;
            return int(mrCancel);
        });
        QTest::keyClick(e, Qt::Key_Space);
        EXPECT_TRUE(listou) << e->objectName().toStdString();
        EXPECT_FALSE(e->text().contains(u' ')) << e->objectName().toStdString();
        e->clear();
        QTest::keyClicks(e, QStringLiteral("1a"));
        EXPECT_EQ(e->text(), QStringLiteral("1")) << e->objectName().toStdString();
        e->clear();
    }
}

// A typed product takes its packaging open to entry: one only sold is neither counted nor offered, and the stock row
// need not be open to sale.
TEST_F(FormNFProdTest, ATypedProductTakesItsPackagingForEntry)
{
    sql("insert into sseg (ssegcod, ssegdes) values (903, 'SACO 1KG') on conflict do nothing;"
        "update uve set uvecom = 'N' where uvecod = 11;"
        "update est set estdispven = 'N' where estprocod = 100;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvecom, uvessegcod,"
        " uveestempparcod) values (12, 100, 'V', 'SACO 1KG', 'SC', 1, 'N', 'S', 903, 1)");
    abrir();
    nova();
    f->EditProCod->setText(QStringLiteral("100"));
    f->EditProCod->setModified(true);
    f->EditProCodExit();
    EXPECT_EQ(f->EditProCod->text(), QStringLiteral("100"));
    EXPECT_EQ(f->EditEmbalagem->text(), QStringLiteral("901"));
    EXPECT_EQ(f->EditMult->text().toDouble(), 60);
}

// A typed product of several packagings open to entry is chosen from the screen's list of that product: the
// supplier's products open to purchase only.
TEST_F(FormNFProdTest, SeveralPackagingsAreChosenFromTheSuppliersList)
{
    sql("insert into seg (segcod, segdes) values (901, 'ARROZ') on conflict do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (904, 'FARDO 30KG') on conflict do nothing;"
        "update pro set prosegcod = 901 where procod in (100, 101);"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvecom, uvessegcod,"
        " uveestempparcod) values (13, 100, 'V', 'FARDO 30KG', 'FD', 30, 'S', 'S', 904, 1),"
        " (14, 101, 'V', 'SACO', 'SC', 60, 'S', 'S', 901, 1), (15, 101, 'V', 'FARDO 30KG', 'FD', 30, 'S', 'S', 904, 1)");
    abrir();
    nova();
    QStringList embalagens;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            embalagens << l.QueryLoc.Fields(0).AsString() + u'/' + l.QueryLoc.Fields(1).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Embalagem"), 904));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->EditProCod->setText(QStringLiteral("100"));
    f->EditProCod->setModified(true);
    f->EditProCodExit();
    EXPECT_EQ(embalagens.join(u' '), QStringLiteral("100/904 100/901"));
    EXPECT_EQ(f->EditEmbalagem->text(), QStringLiteral("904"));
    // 101 is not the supplier's: nothing to choose, and the empty list says which packagings it offers.
    f->EditProCod->setText(QStringLiteral("101"));
    f->EditProCod->setModified(true);
    f->EditProCodExit();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Listagem vazia! Esta lista mostra só embalagens de entrada dos produtos que o fornecedor da"
                             " nota vende à empresa, abertos a compra, e nenhum registro cadastrado atende a isso; o cadastro fica"
                             " em Produtos > Produtos Varejo, atalho 28."));
    EXPECT_TRUE(f->EditEmbalagem->text().isEmpty());
}

TEST_F(FormNFProdTest, StockColumnsByTheOperationsStatus)
{
    abrir();
    const struct {
        int operacao;
        const char* estoque; // after one sack: sale, accounting, blocked
        const char* contas;  // payables
    } casos[] = {
        {920, "60 0 60", "1"},
        {921, "60 60 60", "2"},
        {922, "120 120 120", "2"}, // no payable: its operation generates none
    };
    for (const auto& c : casos) {
        nova(c.operacao);
        item("1", "100,00");
        parcela("1", "100,00", 30);
        clicar("tbGravar");
        EXPECT_EQ(valor("select round(estqtde) || ' ' || round(coalesce(estqtdecont, 0)) || ' ' || round(coalesce(estqtdebloq, 0)) from est "
                        "where estempparcod = 1 and estprocod = 100"),
                  QString::fromLatin1(c.estoque))
            << c.operacao;
        EXPECT_EQ(valor("select count(*) from cpr"), QString::fromLatin1(c.contas)) << c.operacao;
    }
    // Each change of the stock with its movement row.
    EXPECT_EQ(valor("select count(*) from estmv where estmvprocod = 100"), QStringLiteral("3"));
}

TEST_F(FormNFProdTest, RefusedOrFailedSavesUseNoNumberAndKeepTheInvoiceAsTyped)
{
    abrir();
    // No items; no supplier: refused before the number is taken.
    nova();
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe os itens da nota fiscal."));
    item("1", "100,00");
    f->QueryNF[u"nfparcod"].Clear();
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O campo \"Parceiro\" deve ser informado."));
    EXPECT_EQ(valor(kGravado), QStringLiteral("0 0 0 0 0 0 0 100"));
    // A failure inside the transaction: said, nothing written, the invoice and its items still there.
    f->QueryNF[u"nfparcod"].SetAsInteger(60);
    sql("create function f_falhar() returns trigger language plpgsql as $$ begin raise exception 'falha do teste'; "
        "end $$; create trigger nfs_falhar before insert on nfs for each row execute function f_falhar()");
    clicar("tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("falha do teste"))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor(kGravado), QStringLiteral("0 0 0 0 0 0 0 100"));
    EXPECT_EQ(valor(kEstoque), QStringLiteral("0 0 0 0.00 0.00"));
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_FALSE(f->EditProCod->isReadOnly()) << "still being typed";
    // Saved again, without installments: the next number and no payable.
    sql("drop trigger nfs_falhar on nfs");
    clicar("tbGravar");
    EXPECT_EQ(valor(kGravado), QStringLiteral("1 1 0 0 0 0 1 101"));
}

TEST_F(FormNFProdTest, DeletionGivesBackTheStockAndThisCompanysCosts)
{
    abrir();
    // Three entries of 60 units at 1, 2 and 3 a unit, emitted a day apart.
    for (int n = 1; n <= 3; ++n) {
        nova();
        f->QueryNF[u"nfdemi"].SetAsDateTime(QDateTime(QDate::currentDate().addDays(n - 4), QTime(0, 0)));
        item("1", QByteArray::number(60 * n).append(",00").constData());
        clicar("tbGravar");
    }
    EXPECT_EQ(valor(kEstoque), QStringLiteral("180 0 180 3.00 2.00"));
    // Another company's later entry of the product never gives this company its cost.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi) values"
        " (9901, 2, 60, 7, '1', 920, 'NA', current_date);"
        "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, nfiqtde,"
        " nfipuvemult, nficre) values (9901, 2, 60, 7, '1', 100, 1, 1, 99)");
    // The latest shown: its deletion gives the second's and third's costs.
    ASSERT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 103);
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota Excluída."));
    EXPECT_EQ(valor(kEstoque), QStringLiteral("120 0 120 2.00 1.00"));
    EXPECT_EQ(valor("select nfsta from nf where nfnum = 103 and nfempparcod = 1"), QStringLiteral("EX"));
    EXPECT_EQ(valor("select count(*) from nfs where nfsnfnum = 103 and nfsnfsta = 'EX'"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from estmv where estmvprocod = 100 and estmvnatcod = 'S'"), QStringLiteral("1"));
}

TEST_F(FormNFProdTest, DeletionRefusals)
{
    abrir();
    nova();
    item("1", "100,00");
    parcela("1", "100,00", 30);
    clicar("tbGravar");
    const QString antes = valor(kEstoque);
    // Released, for a user whose function is neither 1 nor 16.
    sql("update nf set nfsta = 'SA'; update fun set funfunccod = 5 where funparcod = 2");
    f->QueryNF.Close();
    f->QueryNF.Open(QVariantList{101, QStringLiteral("1"), 60, 1});
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esta Nota Fiscal já foi atualizada!"));
    // Pending again, with its title settled meanwhile: refused under the titles' locks, nothing changed.
    sql("update nf set nfsta = 'NA'; update doc set docsta = 'BA'");
    f->QueryNF.Close();
    f->QueryNF.Open(QVariantList{101, QStringLiteral("1"), 60, 1});
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Ocorreu erro ao tentar excluir nota.")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select nfsta from nf"), QStringLiteral("NA"));
    EXPECT_EQ(valor(kEstoque), antes);
    EXPECT_EQ(valor("select count(*) from cpr"), QStringLiteral("1"));
}

// "&Imprimir": the printer chosen, the invoice on its operation's form (here the draft layout) in the spool.
TEST_F(FormNFProdTest, TheFormPrintReachesTheSpool)
{
    RegistrarDialogoImpressoras();
    TFilaImpressaoDuplo fila;
    sql("insert into lay (laycod, laydes) values (6, 'RASCUNHO') on conflict do nothing;"
        "update conf set conflayrascunho = 1 where confempparcod = 1;"
        "update eol set eollaycod = 6 where eolopnfcod = 920;"
        "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 6, 300, '1')");
    abrir();
    nova();
    item("2", "200,00");
    clicar("tbGravar");
    ASSERT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 301);
    respostas.ResponderDialogo(impressora(fila.Fila()));
    clicar("tbImprimir");
    const QString impresso = QString::fromLatin1(fila.Recebido());
    EXPECT_TRUE(impresso.contains(QStringLiteral("CONTROLE: 000301"))) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("COMPRA PRODUTOR"))) << impresso.toStdString();
}

TEST_F(FormNFProdTest, Screenshot)
{
    abrir();
    nova();
    item("3", "300,00");
    parcela("1", "300,00", 30);
    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f.data(), {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridNFI[0,0]", "100"}, {"Label_EditAliqICMS", "Aliq. ICMS"}}}); // docs/entrada-produtor.png: the item typed in whole sacks over its grid
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"ProDes"].AsString(), QStringLiteral("ARROZ MARCA SACO 60KG"));
}

} // namespace
