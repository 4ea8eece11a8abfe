// The retail product register driven offscreen: a new product saved with its packaging, supplier and stock row; a
// typed code that is used opening the free codes; the quick search (a barcode found, one holding a quote not found);
// duplicate; the stock page's last entry, address and record data with the lots and basket items of each product;
// and its picture for the documentation.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "products/record/UnFormProduto.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormProdutoTest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        DefinirMenuAtual(QStringLiteral("formproduto"));
        // Codes 1 to 5 taken but 3 (4 only by a stock row of another company); the sequence stands at 5.
        sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values "
            " (1, 'FEIJAO', 1, 1, '1'), (2, 'ARROZ', 1, 1, '1'), (5, 'SAL', 1, 1, '1');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod) values (1, 1, 1, 1), (1, 2, 1, 1), "
            " (1, 5, 1, 1), (10, 4, 1, 1);"
            "insert into uve (uveprocod, uvetipo, uvedes, uvecodbar) values (1, 'P', 'PACOTE', '7891234');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpecodproforn, fpefretetipovalor) "
            " values (1, 1, 20, 'P', 'F-1', 'V');"
            "select setval('seq_pro', 5)");
        f = new TFormProduto;
        Mostrar(f);
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    void novo(const QString& descricao)
    {
        clicar("tbNovo");
        Preencher(*f->DM, descricao);
    }
    // Saves; the message it showed, '' when none.
    QString gravar()
    {
        respostas.AceitarAvisos();
        const int antes = respostas.Mensagens().size();
        clicar("tbGravar");
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }
    void buscaRapida(const QString& texto)
    {
        f->EditBuscaRapida->setFocus();
        f->EditBuscaRapida->setText(texto);
        QTest::keyClick(f->EditBuscaRapida, Qt::Key_Return);
    }

    // The rows of a query, the fields of each joined by a space.
    static QStringList conteudo(TQuery& q, std::initializer_list<const char*> campos)
    {
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList valores;
            for (const char* c : campos)
                valores << q[QString::fromLatin1(c)].AsString();
            linhas << valores.join(u' ');
        }
        return linhas;
    }

    QPointer<TFormProduto> f;
};

TEST_F(FormProdutoTest, ANewProductIsSavedWithItsRowsAndATypedCodeMustBeFree)
{
    // Without a code: the sequence's next one free.
    novo(QStringLiteral("MACARRAO"));
    EXPECT_TRUE(f->DBEditProcod->isVisible());
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select procod, uvetipo, fpetipo, fpefretetipovalor, estappcod from pro join uve on uveprocod = "
                     "procod join fpe on fpeprocod = procod and fpeempparcod = 1 join est on estprocod = procod and "
                     "estempparcod = 1 where prodes = 'MACARRAO'"),
              QStringLiteral("6,P,P,P,1"));
    EXPECT_FALSE(f->DBEditProcod->isVisible());

    // A used code typed: the free codes open (3 only: 4 has a stock row), and the one chosen is saved.
    novo(QStringLiteral("FARINHA"));
    escolher(QStringLiteral("Codigo"), 3);
    digitarCodigo("DBEditProcod", QStringLiteral("2"), "DBEditProdes");
    EXPECT_EQ(f->DBEditProcod->text(), QStringLiteral("3"));
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(valor("select prodes from pro where procod = 3"), QStringLiteral("FARINHA"));

    // No free code left (4 has a stock row in another company): the list says so and blanks the code. A used code
    // kept all the same is refused by the save, which keeps the product in insertion.
    novo(QStringLiteral("FUBA"));
    digitarCodigo("DBEditProcod", QStringLiteral("4"), "DBEditProdes");
    EXPECT_TRUE(respostas.TextosMensagens().contains(QStringLiteral("Listagem vazia!")));
    EXPECT_EQ(f->DBEditProcod->text(), QString());
    f->DM->QPro["procod"].SetAsInteger(4);
    EXPECT_TRUE(gravar().startsWith(QStringLiteral("Este Código de produto já está sendo utilizado")));
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);
    EXPECT_EQ(contar("pro where prodes = 'FUBA'"), 0);
}

TEST_F(FormProdutoTest, QuickSearchFindsABarcodeAndTakesAQuoteAsText)
{
    respostas.Responder(mrOk);
    buscaRapida(QStringLiteral("78'9"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não foi possível encontrar o produto com o parâmetro '78'9'"));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(f->DM->CodigoProduto(), 0);

    // Product 1's own rule for SP > RJ stands over its NCM's; the NCM's SP > SP remains.
    sql("insert into gt (gtcod, gtdes, gtaliqicms) values (1, 'NCM', 18), (2, 'PRODUTO', 12);"
        "insert into trib values ('1', 1, 'SP', 'SP', 1), ('1', 1, 'SP', 'RJ', 1);"
        "insert into tribpro values (1, 1, 'SP', 'RJ', 2)");
    buscaRapida(QStringLiteral("7891234"));
    EXPECT_EQ(f->DM->CodigoProduto(), 1);
    EXPECT_EQ(f->cbFPEFreteTipo->currentText(), QStringLiteral("Valor"));
    QStringList regras;
    for (f->QTribE.First(); !f->QTribE.Eof(); f->QTribE.Next())
        regras << f->QTribE["tribufdest"].AsString() + " " + f->QTribE["gtdes"].AsString();
    EXPECT_EQ(regras, QStringList({"RJ PRODUTO", "SP NCM"}));
    EXPECT_TRUE(f->tbCopiar->isEnabled());
}

TEST_F(FormProdutoTest, DuplicateCopiesTheProductUnderANewCode)
{
    EXPECT_FALSE(f->tbCopiar->isEnabled()); // no product loaded
    buscaRapida(QStringLiteral("7891234"));
    clicar("tbAlterar");
    EXPECT_FALSE(f->tbCopiar->isEnabled());
    f->Controle()->Cancelar();

    clicar("tbCopiar");
    EXPECT_EQ(f->DM->QPro["prodes"].AsString(), QStringLiteral("FEIJAO - COPIA"));
    f->DM->QEst["estcstpiscofinscod"].SetAsString(QStringLiteral("01"));
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select procod, fpeforparcod, uvedes, coalesce(uvecodbar, '') from pro join fpe on fpeprocod = "
                     "procod and fpeempparcod = 1 join uve on uveprocod = procod where prodes = 'FEIJAO - COPIA'"),
              QStringLiteral("6,20,PACOTE,"));
    // The source keeps its own.
    EXPECT_EQ(linhas("select uvedes, uvecodbar from uve where uveprocod = 1"), QStringLiteral("PACOTE,7891234"));
}

TEST_F(FormProdutoTest, StockPageShowsTheLastEntryAddressAndRecordDataAndTheLotsAndBasketItemsFollowTheProduct)
{
    sql("update est set estdtultentr = '2026-03-02 10:00', estqtdeultentr = 12, estnfultentr = 4512, "
        " estvlnfultentr = 99.5, estforparcodultentr = 21, estcustoreal = 8.25, estendrua = 7, "
        " estaprovcredicms = 'S', estperccredicmsultentr = 12, estdtultcompra = '2026-03-01', "
        " estforparcodultcompra = 20, estcstpiscofinscod = '01' where estprocod = 1 and estempparcod = 1;"
        "update pro set procadusuparcod = 30, procadhorario = '2026-01-05 08:30', protipo = 'CB' where procod = 1;"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values "
        " (1, 1, 'A1', '2026-01-01', 'A1'), (2, 1, 'B2', '2026-02-01', 'B2'), (3, 2, 'C3', '2026-02-01', 'C3');"
        "insert into estlote values (1, 1, 1, 40), (10, 1, 2, 5);"
        "insert into cbi values (1, 2, 3), (1, 5, 1), (2, 5, 9)");
    buscaRapida(QStringLiteral("7891234"));
    // Lot 2's stock is another company's; lot 3 is another product's.
    EXPECT_EQ(conteudo(f->QLote, {"lotecod", "estloteqtde"}), QStringList({"1 40", "2 "}));
    EXPECT_EQ(conteudo(f->QueryItens, {"prodes", "cbiqtde"}), QStringList({"ARROZ 3", "SAL 1"}));

    const QList<std::pair<const char*, QString>> esperados{
        {"DBEditEstDtUltEntr", "02/03/2026"}, {"DBEditEstNFUltEntr", "4512"},
        {"DBEditEstVlNFUltEntr", "99,50"}, {"EditForUltEntrDes", "FORNECEDOR B"},
        {"DBEditEstCustoReal", "8,25"},     {"DBEditEstEndRua", "7"},
        {"EditForUltCompraDes", "FORNECEDOR A"}, {"DBEditProCadHorario", "05/01/2026 08:30"},
        {"EditCadUsuDes", "VENDEDOR"},        {"EditAltUsuDes", ""}};
    for (const auto& [nome, texto] : esperados)
        EXPECT_EQ(achar(nome)->text(), texto) << nome;
    EXPECT_TRUE(achar("DBEditEstPercCredICMS")->isEnabled());
    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBEditCustoRealEntrada", "99,50"}, {"DBEditEstCustoCompra", "0,00"}, {"Label_DBEditCustoRealEntrada", "Entrada"}, {"cbOpcaoBusca", "por Cód. Barras"}}});

    // While editing the last entry stays read-only and the address takes what is typed.
    clicar("tbAlterar");
    EXPECT_TRUE(achar("DBEditEstVlNFUltEntr")->isReadOnly());
    f->DM->QEst["estendrua"].SetAsInteger(9);
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select estendrua, estvlnfultentr from est where estprocod = 1 and estempparcod = 1"),
              QStringLiteral("9,99.5000"));

    // Another product: its own (no) lots and items, the credit off.
    sql("insert into uve (uveprocod, uvetipo, uvedes, uvecodbar) values (2, 'P', 'FARDO', '7895555')");
    buscaRapida(QStringLiteral("7895555"));
    EXPECT_EQ(conteudo(f->QLote, {"lotecod"}), QStringList({"3"}));
    EXPECT_EQ(conteudo(f->QueryItens, {"prodes"}), QStringList({"SAL"}));
    EXPECT_FALSE(achar("DBEditEstPercCredICMS")->isEnabled());
    EXPECT_EQ(achar("EditForUltEntrDes")->text(), QString());
}

TEST_F(FormProdutoTest, ATypedDepartmentIsCheckedByItsLookup)
{
    clicar("tbNovo");
    digitarCodigo("DBEditDepp", QStringLiteral("1"), "DBEditMarca");
    EXPECT_EQ(achar("EditDeppDes")->text(), QStringLiteral("DEPARTAMENTO"));
    // A code that names no department opens the list.
    int listas = 0;
    respostas.ResponderDialogo([&listas](QWidget&) {
        ++listas;
        return int(mrCancel);
    });
    respostas.AceitarAvisos();
    digitarCodigo("DBEditDepp", QStringLiteral("9"), "DBEditMarca");
    EXPECT_EQ(listas, 1);
}

TEST_F(FormProdutoTest, ScreenRenders)
{
    buscaRapida(QStringLiteral("7891234"));
    FotografarTela(f, {nullptr, -1, {{"DBEditProdes", QStringLiteral("FEIJAO")}}});
}

} // namespace
