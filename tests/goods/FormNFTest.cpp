// The goods entry screen offscreen on the test's database: a new entry, its supplier by CNPJ, items by code,
// reference and barcode with their running totals, the item checks, the expected cost per supplier, and the
// header's checks at the save as one table.
#include "CadastroTest.h"
#include "DBGrid.h"
#include "EventosFiscais.h"
#include "EventosConsulta.h"
#include "FormL.h"
#include "ScriptedAnswers.h"
#include "UnFormNF.h"
#include "UnTelas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// An access key of a supplier's NF-e with that series and number (the check digit computed, or a wrong one).
QString chave(const char* serie, const char* numero, bool digitoCerto = true)
{
    const QString base = QStringLiteral("52261211222333000181") + QStringLiteral("55") + QString::fromLatin1(serie) +
                         QString::fromLatin1(numero) + QStringLiteral("1") + QStringLiteral("12345678");
    const int dv = CalcularDigitoModulo11(base).toInt();
    return base + QString::number(digitoCerto ? dv : (dv + 1) % 10);
}

class FormNFTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181'),"
            " (61, 'FORNECEDOR NORTE LTDA', 'NORTE', 'A', '33444555000172'),"
            " (70, 'MERCADO CLIENTE LTDA', 'MERCADO', 'A', '44555666000110');"
            "insert into forn (forparcod) values (60), (61);"
            "insert into cli (cliparcod) values (70);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id) values"
            " (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T', 3, 901),"
            " (501, 'AJUSTE', 'E', 'A', 'AJ', 'G', 'NF', 'T', 3, 901),"
            " (502, 'DEVOLUCAO DE CLIENTE', 'E', 'A', 'DC', 'G', 'NF', 'T', 3, 901);"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 'ARZ5', 1, 1, '10063021'), (101, 'FEIJAO', 'FJ1', 1, 1, '07133319'),"
            " (102, 'OLEO', 'OL9', 1, 1, '15079011');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvecodbar) values"
            " (1, 100, 'P', 'FARDO 5KG', 'FD', 6, 'S', '7891000000011'),"
            " (2, 101, 'P', 'CAIXA', 'CX', 12, 'S', '7891000000028'),"
            " (3, 101, 'V', 'FARDO', 'FD', 6, 'S', '7891000000028'),"
            " (5, 102, 'P', 'CAIXA 6', 'CX', 6, 'N', '7891000000059'),"
            " (6, 102, 'V', 'MEIA UNIDADE', 'UN', 0.5, 'S', '7891000000066');"
            "insert into est (estempparcod, estprocod, estqtde, estcustoreal, estcustocompra) values"
            " (1, 100, 0, 2.5, 0), (1, 101, 0, 4, 0), (1, 102, 0, 1, 0);"
            // Freight enters the cost by the supplier's rule: 10 % of the item's value at the south supplier.
            "update conf set confusafretecustoentr = 'N' where confempparcod = 1;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpefrete, fpefretetipovalor) values"
            " (1, 100, 60, 'P', 6, 10, 'P'), (1, 101, 60, 'P', 12, 0, 'P'), (1, 100, 61, 'S', 6, 0, 'P')");
        respostas.AceitarAvisos();
    }
    TFormNF* abrir()
    {
        auto* f = new TFormNF;
        MostrarAtiva(f);
        return f;
    }
    // A new entry of the operation and supplier (typed by CNPJ).
    void nova(TFormNF* f, int operacao, const char* cnpj)
    {
        if (f->QueryNF.IsEditing())
            f->QueryNF.Cancel(); // Esc's answer
        Achar<QAbstractButton>(f, "tbNovo")->click();
        f->QueryNF[u"nfopnfcod"].SetAsInteger(operacao);
        f->EditCNPJ->setText(QString::fromLatin1(cnpj));
        f->EditCNPJExit();
    }
    // An item typed in the panel: product by the current search mode, then quantity, value and ICMS; Enter in the
    // last edit adds it.
    void item(TFormNF* f, const char* produto, const char* qtde, const char* valor, const char* cst = "000",
              const char* st = "")
    {
        f->Edit10->setText(QString::fromLatin1(produto));
        f->Edit10Exit();
        f->EditQtde->setText(QString::fromLatin1(qtde));
        f->EditValor->setText(QString::fromLatin1(valor));
        f->EditValorExit();
        f->EditCST->setText(QString::fromLatin1(cst));
        f->EditCFOP->setText(QStringLiteral("1102"));
        f->EditBCICMS->setText(QString::fromLatin1(valor));
        f->EditAliqICMS->setText(QStringLiteral("12"));
        f->EditVLICMSST->setText(QString::fromLatin1(st));
        f->EditDespNRat->setFocus();
        QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
    }
    QString total(TFormNF* f, const char* rotulo) { return Achar<QLabel>(f, rotulo)->text(); }
    ScriptedAnswers respostas;
};

TEST_F(FormNFTest, ANewEntryTakesItsSupplierAndItemsWithTheirTotals)
{
    QPointer<TFormNF> f = abrir();
    EXPECT_FALSE(Achar<QAbstractButton>(f, "tbGravar")->isEnabled());
    EXPECT_TRUE(Achar<QAbstractButton>(f, "tbNovo")->isEnabled());

    Achar<QAbstractButton>(f, "tbNovo")->click();
    const QDate hoje = ObterDataHoraServidor().date();
    EXPECT_EQ(f->QueryNF[u"nfdtemi"].AsDateTime().date(), hoje);
    EXPECT_EQ(f->QueryNF[u"nfdtsai"].AsDateTime().date(), hoje);
    EXPECT_EQ(f->QueryNF[u"nfcadhorario"].AsDateTime().date(), hoje);
    EXPECT_EQ(f->QueryNF[u"nftipoemissao"].AsString(), QStringLiteral("T"));

    // The operation lays the screen out: its cost centre and account.
    f->QueryNF[u"nfopnfcod"].SetAsInteger(500);
    EXPECT_EQ(f->EditCentroCustoCod->text(), QStringLiteral("3"));
    EXPECT_EQ(f->EditContaCod->text(), QStringLiteral("901"));
    EXPECT_EQ(f->LabelFor->text(), QStringLiteral("Fornecedor"));

    // A client's CNPJ is no supplier's: the supplier list opens, and the row chosen is the invoice's party.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Código"), 60));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->EditCNPJ->setText(QStringLiteral("44555666000110"));
    f->EditCNPJExit();
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 60);
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR SUL LTDA"));

    // ICMS-ST needs a substitution CST; refused, nothing is posted.
    item(f, "100", "1", "10,00", "000", "1,50");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este item possui valor do ICMS de Substituição Tributária, portanto a CST deve estar entre "
                             "('010','030','070') ?"));
    EXPECT_EQ(f->QueryNFI.RecordCount(), 0);

    // By code: the product's one packaging and the supplier's multiplier.
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfiuvecod"].AsInteger(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfiuvemult"].AsFloat(), 6);
    EXPECT_EQ(f->QueryNFI[u"nfivlunit"].AsFloat(), 10);
    EXPECT_EQ(f->QueryNFI[u"nfiforparcod"].AsInteger(), 60);
    EXPECT_EQ(total(f, "lbTotalVlProdutos"), QStringLiteral("100,00"));
    EXPECT_EQ(total(f, "lbTotalBCICMS"), QStringLiteral("100,00"));
    // The expected cost takes the south supplier's freight rule: (100 + 10) / 10.
    EXPECT_NEAR(f->QueryNFI[u"vlCusto"].AsFloat(), 11.0, 1e-9);

    // By reference, then by a barcode two packagings share: each opens the list restricted to the product.
    const auto escolher = [](int embalagem) {
        return [embalagem](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_EQ(l.QueryLoc.RecordCount(), 2);
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Embalagem"), embalagem));
            l.DBGridBDblClick();
            return l.ModalResult();
        };
    };
    f->bbsetaClick();
    respostas.ResponderDialogo(escolher(2));
    item(f, "FJ1", "0", "0");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A quantidade do item deve ser maior que zero!"));
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("2"));
    f->bbsetaClick();
    EXPECT_EQ(f->ModoBusca(), QStringLiteral("C.B."));
    respostas.ResponderDialogo(escolher(3));
    item(f, "7891000000028", "2", "55,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod;nfiuvecod"), QVariantList{101, 3}));
    EXPECT_EQ(total(f, "lbTotalVlProdutos"), QStringLiteral("155,00"));
    f->bbsetaClick();

    // With items the supplier stays.
    f->EditCNPJ->setText(QStringLiteral("33444555000172"));
    f->EditCNPJExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 60);

    // The same product and packaging again: Excluir takes it out of every total.
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir", and yes, delete it
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(total(f, "lbTotalVlProdutos"), QStringLiteral("55,00"));
    EXPECT_EQ(total(f, "lbTotalBCICMS"), QStringLiteral("55,00"));
    EXPECT_EQ(total(f, "lbTotalVLICMS"), QStringLiteral("0,00"));
    delete f;
}

} // namespace

namespace {

// The header's checks at the save, in their order, over an entry with one item: the supplier's key against the
// number and series typed, its check digit, and the days from issue to exit.
TEST_F(FormNFTest, TheHeaderIsCheckedAtTheSave)
{
    QPointer<TFormNF> f = abrir();
    const struct {
        QString chave;
        const char* numero;
        const char* serie;
        int diasSaida;         // exit this many days after issue (issue that many days ago)
        std::vector<int> respostas;
        const char* mensagem;  // the refusal; '' passes all the checks (the save's posting follows)
    } casos[] = {
        {chave("001", "000001234"), "1234", "1", 0, {}, ""},
        {chave("001", "000001234"), "1234", "01", 0, {},
         "Série da Nota na chave diferente da série informada.\r\nSérie na chave  :1\r\nSérie informada :01"},
        {chave("001", "000001234"), "1235", "1", 0, {},
         "Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :1234\r\nNúmero da "
         "Nota informado :1235"},
        {chave("001", "000001234", false), "1234", "1", 0, {}, "Chave Inválida."},
        {QString(), "1234", "1", 0, {}, "Informe a chave da nota fiscal."},
        {chave("001", "000001234"), "1234", "1", 7, {}, ""},
        {chave("001", "000001234"), "1234", "1", 8, {mrNo}, "Operation aborted"},
        {chave("001", "000001234"), "1234", "1", 8, {mrYes}, ""},
        {chave("001", "000001234"), "1234", "1", 11, {mrNo}, "Operation aborted"},
        {chave("001", "000001234"), "1234", "1", 11, {mrYes}, ""},
    };
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    const QDate hoje = ObterDataHoraServidor().date();
    for (const auto& c : casos) {
        TDataSet& nf = f->QueryNF;
        nf[u"nfnum"].SetAsString(QString::fromLatin1(c.numero));
        nf[u"nfserie"].SetAsString(QString::fromLatin1(c.serie));
        nf[u"nfdtemi"].SetAsDateTime(QDateTime(hoje.addDays(-c.diasSaida), QTime()));
        nf[u"nfdtsai"].SetAsDateTime(QDateTime(hoje, QTime()));
        if (!f->QueryNFE.IsEditing())
            f->QueryNFE.Edit();
        f->QueryNFE[u"nfechave"].SetAsString(c.chave);
        for (int r : c.respostas)
            respostas.Responder(r);
        const qsizetype antes = respostas.TextosMensagens().size();
        Achar<QAbstractButton>(f, "tbGravar")->click();
        const QStringList vistas = respostas.TextosMensagens().mid(antes);
        ASSERT_FALSE(vistas.isEmpty()) << c.numero << "/" << c.serie << " +" << c.diasSaida;
        if (*c.mensagem)
            EXPECT_EQ(vistas.last(), QString::fromUtf8(c.mensagem)) << c.serie << " +" << c.diasSaida;
        else
            EXPECT_EQ(vistas.last(), MensagemTelaNaoConstruida(QStringLiteral("Gravação da Entrada de Mercadoria")))
                << c.serie << " +" << c.diasSaida;
        EXPECT_EQ(f->QueryNF.State(), TDataSetState::dsInsert);
    }
    EXPECT_EQ(f->QueryNF[u"nfsta"].AsString(), QStringLiteral("NA"));
    EXPECT_EQ(f->QueryNF[u"nfmodelo"].AsString(), QStringLiteral("55"));
    delete f;
}

// An adjustment is valued at the product's real cost whatever was typed; another supplier's item of the same
// product gets that supplier's own expected cost; the freight bills' screen is not built yet.
TEST_F(FormNFTest, AdjustmentAtRealCostAndExpectedCostPerSupplier)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 501, "11222333000181");
    f->Edit10->setText(QStringLiteral("100"));
    f->Edit10Exit();
    f->EditQtde->setText(QStringLiteral("4"));
    f->EditValor->setText(QStringLiteral("999,00"));
    f->EditQtde->setFocus();
    QTest::keyClick(f->EditQtde, Qt::Key_Return);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI[u"nfivl"].AsFloat(), 6 * 2.5 * 4); // multiplier x real cost x quantity

    // The south supplier's freight rule made 11,00 of the same item; the north supplier has none.
    nova(f, 500, "11222333000181");
    item(f, "100", "10", "100,00");
    EXPECT_NEAR(f->QueryNFI[u"vlCusto"].AsFloat(), 11.0, 1e-9);
    nova(f, 500, "33444555000172");
    item(f, "100", "10", "100,00");
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_NEAR(f->QueryNFI[u"vlCusto"].AsFloat(), 10.0, 1e-9);

    f->QueryNF.Cancel();
    Achar<QAbstractButton>(f, "tbEntradaFrete")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, MensagemTelaNaoConstruida(QStringLiteral("Conhecimento de Frete")));
    delete f;
}

} // namespace

namespace {

// A customer return: the party is a client found by its CNPJ, the multiplier the packaging's own, a product without
// price in the client's book keeps the typed value, and the item is carried to the main packaging - also from a
// packaging below one unit.
TEST_F(FormNFTest, ACustomerReturnGoesToTheMainPackaging)
{
    QPointer<TFormNF> f = abrir();
    nova(f, 502, "44555666000110");
    EXPECT_EQ(f->LabelFor->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(f->QueryNF[u"nfparcod"].AsInteger(), 70);
    EXPECT_TRUE(f->GroupNFDev->isVisible());
    item(f, "102", "4", "10,00");
    EXPECT_TRUE(respostas.TextosMensagens().contains(
        QStringLiteral("Esse produto não está precificado para o livro desse cliente.\r\nLivro: 0 ")));
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    TDataSet& i = f->QueryNFI;
    EXPECT_EQ(i[u"nfiuvemult"].AsFloat(), 0.5);
    EXPECT_EQ(i[u"nfivl"].AsFloat(), 10);
    EXPECT_EQ(i[u"nfiuvecod"].AsInteger(), 6);
    EXPECT_EQ(i[u"nfipuvecod"].AsInteger(), 5);
    EXPECT_EQ(i[u"nfipqtde"].AsFloat(), 48); // 4 / 0,5 x 6
    EXPECT_NEAR(i[u"nfipvlunit"].AsFloat(), 10.0 / 48, 1e-12);
    EXPECT_EQ(i[u"nfiuvenf"].AsString(), QStringLiteral("V"));
    EXPECT_EQ(i[u"nfibasedebcred"].AsFloat(), 2.5);

    // The sale invoice the return refers to: found, it gives its representative; not found, the group is emptied.
    sql("insert into par (parcod, pardes) values (7, 'VENDEDOR UM'); insert into rca (rcaparcod) values (7);"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values (600, 'VENDA', 'S', 'A',"
        " 'VE', 'G');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfrcaparcod) values"
        " (90, 1, 70, 321, '1', 600, 'SA', 7)");
    f->QueryNF[u"nfdevolnum"].SetAsInteger(321);
    f->QueryNF[u"nfdevolserie"].SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(f->ValidarNotaDevolucao());
    EXPECT_EQ(f->QueryNF[u"nfdevolnfcod"].AsInteger(), 90);
    EXPECT_EQ(f->QueryNF[u"nfrcaparcod"].AsInteger(), 7);
    f->QueryNF[u"nfdevolserie"].SetAsString(QStringLiteral("2"));
    EXPECT_FALSE(f->ValidarNotaDevolucao());
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Não foi possível encontrar a nota de saída informada.\r\nSta.Operação : G\r\nNúmero  : 321\r\n"
                       "Série   : 2\r\nParceiro: 70 - MERCADO CLIENTE LTDA\r\nEmpresa : 1 - ")));
    EXPECT_TRUE(f->QueryNF[u"nfdevolnum"].IsNull());
    EXPECT_TRUE(f->QueryNF[u"nfrcaparcod"].IsNull());
    f->QueryNF.Cancel();
    delete f;
}

// The pictures of docs/goods.md (TAVOREN_CAPTURA): an entry's header, then its items.
class FormNFFotoTest : public FormNFTest {
protected:
    TFormNF* entrada()
    {
        auto* f = abrir();
        f->resize(1200, 760);
        nova(f, 500, "11222333000181");
        f->QueryNF[u"nfnum"].SetAsInteger(1234);
        f->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
        f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        f->QueryNF[u"nfvlpro"].SetAsFloat(155);
        f->QueryNF[u"nfvl"].SetAsFloat(155);
        item(f, "100", "10", "100,00");
        respostas.ResponderDialogo([](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            l.QueryLoc.Locate(QStringLiteral("Embalagem"), 2);
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        item(f, "101", "2", "55,00");
        return f;
    }
};

TEST_F(FormNFFotoTest, PictureHeader)
{
    auto* f = entrada();
    f->PageControl1->setCurrentIndex(0);
    FotografarTela(f);
    delete f;
}

TEST_F(FormNFFotoTest, PictureItems)
{
    auto* f = entrada();
    f->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    FotografarTela(f);
    delete f;
}

} // namespace
