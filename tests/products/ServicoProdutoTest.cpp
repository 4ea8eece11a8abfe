// Saving a product on the real server: its code, the rows of the other companies, one transaction, the stock that
// other workstations move meanwhile, the automatic barcodes, the duplicate and the search.
#include "ProdutoTeste.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/FormL.h"
#include "products/record/UnServicoProduto.h"
#include "tests/support/ScriptedAnswers.h"

#include <QTest>

#include <zint.h>

using namespace tavoren;
using namespace tavoren::test;

namespace {

using ServicoProdutoTest = ProdutoTeste;

// Company 1 is the one being edited, and the expected rows name companies 1, 10, 11 and 12. The
// first save must create the stock and supplier rows of all four, and the second must touch those
// of company 1 alone.
TEST_F(ServicoProdutoTest, NewProductIsNumberedAndReachesEveryCompanyOnce)
{
    // The two-argument setval marks 4 as already used, so the next value handed out is 5. With the
    // conf switch at 'S' that 5 is stored as 515.
    sql("update conf set conf_usa_dv_kuo = 'S' where confempparcod = 1; select setval('seq_pro', 4)");
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    servico.Novo();
    Preencher(dm, QStringLiteral("BISCOITO DE POLVILHO SALGADO 200G"));
    dm.QEst["estendrua"].SetAsInteger(7);
    AcrescentarFornecedor(dm, 21, "A", "B-77", 6);
    dm.QFPE["fpemult"].SetAsFloat(2.00005); // kept to the column's four places, the tie to the even digit
    servico.Gravar();

    // the sequence's 5 with its two check digits
    ASSERT_EQ(dm.CodigoProduto(), 515);
    // linhas joins columns with commas and rows with semicolons, so one comparison checks both the
    // values and the number of rows. The short description is the first 17 characters of the full
    // one.
    EXPECT_EQ(linhas(QStringLiteral("select prodesreduzida, procadusuparcod, proaltusuparcod from pro")),
              QStringLiteral("BISCOITO DE POLVI,30,30"));
    // Comparing with the sequence's last value shows that the packaging took its code from the
    // sequence, without tying the test to a fixed number.
    EXPECT_EQ(linhas(QStringLiteral("select uveprocod, uvecod = (select last_value from uve_uvecod_seq) from uve")),
              QStringLiteral("515,t"));
    const QString estoque = QStringLiteral("select estempparcod, estappcod, estcecod, estendrua, estqtde from est "
                                           "where estprocod = 515 order by 1");
    const QString fornecedores = QStringLiteral("select fpeempparcod, fpeforparcod, fpetipo, fpemult, fpecodproforn, "
                                                "fpeqtmaster from fpe where fpeprocod = 515 order by 1, 2");
    const QString estoques = QStringLiteral("1,1,1,7,0.0000;10,1,1,7,0.0000;11,1,1,7,0.0000;12,1,1,7,0.0000");
    // Two suppliers in four companies give eight rows. The multiplier and the supplier's product
    // code are the same everywhere, but the master quantity (12 and 6) stays in company 1 and is 0
    // in the others.
    const QString linhasFpe = QStringLiteral("1,20,P,1.0000,F-BISCOITO D,12;1,21,A,2.0000,B-77,6;"
                                             "10,20,P,1.0000,F-BISCOITO D,0;10,21,A,2.0000,B-77,0;"
                                             "11,20,P,1.0000,F-BISCOITO D,0;11,21,A,2.0000,B-77,0;"
                                             "12,20,P,1.0000,F-BISCOITO D,0;12,21,A,2.0000,B-77,0");
    EXPECT_EQ(linhas(estoque), estoques);
    EXPECT_EQ(linhas(fornecedores), linhasFpe);
    // the lists show what was saved
    EXPECT_FALSE(dm.QPro.UpdatesPending() || dm.QFPE.UpdatesPending() || dm.QUVE.UpdatesPending());
    // The database holds eight supplier rows, yet the dataset lists the two of the company being
    // edited.
    EXPECT_EQ(dm.QFPE.RecordCount(), 2);

    // saved again, nothing more is copied; a company's own later change is left alone
    sql("update est set estendrua = 9 where estempparcod = 11 and estprocod = 515");
    servico.Alterar();
    dm.QPro["proespecificacao"].SetAsString(QStringLiteral("PACOTE"));
    dm.QEst["estendrua"].SetAsInteger(8);
    servico.Gravar();
    // Company 1 takes the new 8, company 11 keeps its own 9, and 10 and 12 keep the 7 of the first
    // save. A save that copied the settings again would overwrite the 9.
    EXPECT_EQ(linhas(estoque), QStringLiteral("1,1,1,8,0.0000;10,1,1,7,0.0000;11,1,1,9,0.0000;12,1,1,7,0.0000"));
    EXPECT_EQ(linhas(fornecedores), linhasFpe);
    EXPECT_EQ(contar(QStringLiteral("pro")), 1);
}

// Two data modules stand for two screens, each with its own datasets, so the second meets the
// first one's code through the database.
TEST_F(ServicoProdutoTest, TypedCodeInUseIsRefusedAndAProductIsNotComparedWithItself)
{
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    servico.Novo();
    Preencher(dm, QStringLiteral("ACUCAR CRISTAL 5KG"));
    dm.QPro["procod"].SetAsInteger(777);
    servico.Gravar();
    EXPECT_EQ(dm.CodigoProduto(), 777);

    TDMProduto outro;
    TServicoCRUDProduto servicoOutro(outro);
    servicoOutro.Novo();
    Preencher(outro, QStringLiteral("ACUCAR REFINADO 1KG"));
    outro.QPro["procod"].SetAsInteger(777);
    // The refusal names the product that holds the code, so the expected text depends on the
    // description saved above.
    EXPECT_EQ(Recusa([&] { servicoOutro.Gravar(); }),
              QStringLiteral("Este Código de produto já está sendo utilizado: 'ACUCAR CRISTAL 5KG'\r\n"
                             "Caso seja necessário este código pode ser deixado em branco para que o sistema "
                             "preencha automaticamente."));
    EXPECT_EQ(contar(QStringLiteral("pro")), 1);
    // The record stays in insert state after the refusal, so what was typed is still there to be
    // corrected.
    EXPECT_EQ(outro.QPro.State(), TDataSetState::dsInsert);

    // the existing product saved again keeps its code and description
    servico.Alterar();
    dm.QPro["proobs"].SetAsString(QStringLiteral("SEM GLUTEN"));
    servico.Gravar();
    EXPECT_EQ(linhas(QStringLiteral("select procod, prodes, proobs from pro")),
              QStringLiteral("777,ACUCAR CRISTAL 5KG,SEM GLUTEN"));
}

// The failure comes late on purpose: a refusal before the first write would not show that the rows
// already written are rolled back.
TEST_F(ServicoProdutoTest, FailureInsideTheSaveLeavesNoRowAndTheRecordCanBeSavedAgain)
{
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    servico.Novo();
    Preencher(dm, QStringLiteral("OLEO DE SOJA 900ML"));
    // a cut whose item product does not exist: the database refuses it after the product row was written
    dm.QProCorte.Insert();
    dm.QProCorte["procorteitemprocod"].SetAsInteger(99999);
    dm.QProCorte["procortepercdesag"].SetAsFloat(50);
    EXPECT_THROW(servico.Gravar(), std::exception);
    // One query counts the five tables, so a row left behind in any of them changes the single
    // result line.
    EXPECT_EQ(linhas(QStringLiteral("select (select count(*) from pro), (select count(*) from est), "
                                    "(select count(*) from uve), (select count(*) from fpe), "
                                    "(select count(*) from procorte)")),
              QStringLiteral("0,0,0,0,0"));
    // The datasets must still count their changes as unsaved after the rollback, otherwise the
    // second Gravar would have nothing to write.
    EXPECT_TRUE(dm.QPro.UpdatesPending());
    EXPECT_FALSE(dbkuo().InTransaction());

    dm.QProCorte.Delete();
    servico.Gravar();
    // The code is read only after the successful save and not compared with a fixed number,
    // because a PostgreSQL sequence does not give back values taken in a transaction that was
    // rolled back.
    const int codigo = dm.CodigoProduto();
    EXPECT_EQ(contar(QStringLiteral("pro where procod = %1").arg(codigo)), 1);
    EXPECT_EQ(contar(QStringLiteral("est where estprocod = %1").arg(codigo)), 4);
    EXPECT_EQ(contar(QStringLiteral("uve where uveprocod = %1").arg(codigo)), 1);
}

// The save may write the fields edited here but not the quantities loaded earlier, which are out
// of date by the time Gravar runs.
TEST_F(ServicoProdutoTest, StockMovedByAnotherWorkstationMeanwhileIsKept)
{
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    servico.Novo();
    Preencher(dm, QStringLiteral("CAFE TORRADO 500G"));
    servico.Gravar();
    const int codigo = dm.CodigoProduto();

    dm.QPro.Open(codigo);
    servico.Alterar();
    // another workstation sells and reserves between this one's load and save
    sql(QStringLiteral("update est set estqtde = 42, estqtderes = 2 where estempparcod = 1 and estprocod = %1").arg(codigo));
    dm.QEst["estqtdemin"].SetAsFloat(3);
    dm.QEst["estqtdepontoped"].SetAsFloat(5);
    servico.Gravar();
    EXPECT_EQ(linhas(QStringLiteral("select estqtde, estqtderes, estqtdemin, estqtdepontoped from est "
                                    "where estempparcod = 1 and estprocod = %1").arg(codigo)),
              QStringLiteral("42.0000,2.0000,3.0000,5.0000"));
    // 42 in stock less 2 reserved gives 40. The dataset was loaded before the other workstation's
    // update, so this value also shows that the save brings the current quantities back to the
    // screen.
    EXPECT_DOUBLE_EQ(dm.QEst["qtdedisp"].AsFloat(), 40);
}

// zint refuses a number whose check digit is wrong.
bool CodigoBarrasValido(const QString& codigo)
{
    zint_symbol* simbolo = ZBarcode_Create();
    simbolo->symbology = BARCODE_EANX;
    // The named byte array keeps the text alive while zint reads it through the raw pointer.
    const QByteArray texto = codigo.toLatin1();
    const int resultado =
        ZBarcode_Encode(simbolo, reinterpret_cast<const unsigned char*>(texto.constData()), int(texto.size()));
    // The result is already copied into a local, so the symbol is freed on the single way out,
    // whether the number was accepted or refused.
    ZBarcode_Delete(simbolo);
    // zint's warnings rank below ZINT_ERROR, so a number encoded with a warning still counts as
    // valid.
    return resultado < ZINT_ERROR;
}

TEST_F(ServicoProdutoTest, AutomaticBarcodesAreWholeAndValid)
{
    sql("update conf set confgerarcodbarauto = 'S' where confempparcod = 1; select setval('uve_uvecod_seq', 100000);"
        // a packaging of an older product still without a barcode
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (50, 'SAL 1KG', 1, 1, '1');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes) values (5, 50, 'P', 'UN')");
    // The two codes share their first five digits, so cutting them to five would make them look
    // the same.
    for (int codigo : {123456, 123457}) {
        TDMProduto dm;
        TServicoCRUDProduto servico(dm);
        servico.Novo();
        Preencher(dm, QStringLiteral("MACARRAO %1").arg(codigo));
        dm.QPro["procod"].SetAsInteger(codigo);
        servico.Gravar();
        EXPECT_EQ(dm.QUVE["uvecodbar"].AsString().size(), 13) << codigo; // the list shows it after the save
    }
    const QString a = valor(QStringLiteral("select uvecodbar from uve where uveprocod = 123456"));
    const QString b = valor(QStringLiteral("select uvecodbar from uve where uveprocod = 123457"));
    // Saving the other products also fills this older packaging's barcode. It is built as 2, 0,
    // 00050, 00005 and a check digit: the weighted sum is 2 + 3 * (5 + 5) = 32, and 8 more reaches
    // 40.
    const QString antigo = valor(QStringLiteral("select uvecodbar from uve where uvecod = 5"));
    EXPECT_NE(a, b);
    for (const QString& c : {a, b, antigo}) {
        EXPECT_TRUE(c.size() == 13 && c.startsWith(u'2')) << c.toStdString(); // restricted circulation
        EXPECT_TRUE(CodigoBarrasValido(c)) << c.toStdString();
    }
    // The product code and the packaging code, five digits each.
    EXPECT_EQ(antigo, QStringLiteral("2000050000058"));
    // Codes of more than five digits are not cut (123456 and 123457 would both be 12345): the packaging's own code
    // after a 1.
    for (const char* produto : {"123456", "123457"})
        EXPECT_EQ(valor(QStringLiteral("select substr(uvecodbar, 2, 11) = '1' || lpad(cast(uvecod as text), 10, '0') "
                                       "from uve where uveprocod = ") + QLatin1String(produto)),
                  QStringLiteral("t")) << produto;
    // zint does check: a wrong check digit is refused
    EXPECT_FALSE(CodigoBarrasValido(QStringLiteral("2000000000054")));
    EXPECT_THROW(sql("select f_gerar_codbar('123456789012', 'EAN13')"), pg::PgError);
}

TEST_F(ServicoProdutoTest, DuplicateTakesTheSourceSuppliersAndStockSettings)
{
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    servico.Novo();
    Preencher(dm, QStringLiteral("ARROZ AGULHINHA 5KG"));
    dm.QEst["estendrua"].SetAsInteger(4);
    dm.QEst["estaliqipi"].SetAsFloat(5);
    dm.QEst["estqtdemin"].SetAsFloat(2);
    dm.QEst["estqtdepontoped"].SetAsFloat(6);
    AcrescentarFornecedor(dm, 21, "A", "B-5", 10);
    servico.Gravar();
    const int origem = dm.CodigoProduto();
    // Stock is given to the source after its save, so a duplicate that copied quantities would
    // show 30 instead of 0.
    sql(QStringLiteral("update est set estqtde = 30 where estprocod = %1").arg(origem));

    // the screen's copy of the product row keeps the source's code until the user blanks it
    TServicoDuplicarProduto duplicar(dm);
    dm.QPro.Insert();
    for (const char* campo : {"procod", "promarcascod", "prodeppcod", "proncm"})
        dm.QPro[campo].SetValue(valor(QStringLiteral("select %1 from pro where procod = %2")
                                          .arg(QLatin1String(campo))
                                          .arg(origem)));
    dm.QPro["prodes"].SetAsString(QStringLiteral("ARROZ AGULHINHA 5KG - COPIA"));
    // Duplicar must run while the row still carries the source's code, and the code is cleared
    // only afterwards. That way Gravar numbers the copy as a new product.
    duplicar.Duplicar();
    EXPECT_EQ(dm.QFPE.RecordCount(), 2);
    // Two suppliers in four companies make eight rows, all still the source's: the copied
    // suppliers exist only in the dataset until Gravar.
    EXPECT_EQ(contar(QStringLiteral("fpe where fpeprocod = %1").arg(origem)), 8); // nothing written yet
    dm.QPro["procod"].Clear();
    dm.QUVE.Insert();
    dm.QUVE["uvetipo"].SetAsString(QStringLiteral("P"));
    dm.QUVE["uvedes"].SetAsString(QStringLiteral("FARDO"));
    servico.Gravar();

    const int copia = dm.CodigoProduto();
    // The test stops here if the codes are equal, since the queries below would then read the
    // source's own rows.
    ASSERT_NE(copia, origem);
    EXPECT_EQ(linhas(QStringLiteral("select fpeforparcod, fpetipo, fpecodproforn, fpeqtmaster from fpe "
                                    "where fpeempparcod = 1 and fpeprocod = %1 order by 1").arg(copia)),
              QStringLiteral("20,P,F-ARROZ AGUL,12;21,A,B-5,10"));
    // The street 4 and the IPI rate 5 come from the source, while its stock of 30, minimum of 2
    // and reorder point of 6 all start at 0 in the copy.
    EXPECT_EQ(linhas(QStringLiteral("select estendrua, estaliqipi, estqtde, estqtdemin, estqtdepontoped from est "
                                    "where estempparcod = 1 and estprocod = %1").arg(copia)),
              QStringLiteral("4,5.0000,0.0000,0.0000,0.0000"));
    EXPECT_EQ(contar(QStringLiteral("fpe where fpeprocod = %1").arg(origem)), 8);
}

TEST_F(ServicoProdutoTest, SearchPicksAProductOfTheCompanyWithItsMainRows)
{
    TDMProduto dm;
    TServicoCRUDProduto servico(dm);
    servico.Novo();
    Preencher(dm, QStringLiteral("AZEITE EXTRA VIRGEM 500ML"));
    // A second packaging and a second supplier, both of type A, give the search something to leave
    // out: it must come back with the type P row of each.
    dm.QUVE.Append();
    dm.QUVE["uvetipo"].SetAsString(QStringLiteral("A"));
    dm.QUVE["uvedes"].SetAsString(QStringLiteral("CAIXA 12"));
    AcrescentarFornecedor(dm, 21, "A", "B-1", 1);
    servico.Gravar();
    const int codigo = dm.CodigoProduto();
    // a product without a stock row in the company is not offered
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (60, 'AAA SEM ESTOQUE', 1, 1, '1')");

    TDMProduto busca;
    busca.QPro.Open(0);
    ScriptedAnswers respostas;
    int listados = 0;
    // The answer is queued before Buscar is called, because the dialog opens and closes inside
    // that call. The rows are counted before Return picks the current one and ends the dialog.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL2&>(w);
        f.show();
        listados = f.Consulta().RecordCount();
        QTest::keyClick(f.DBGridB, Qt::Key_Return);
        return f.ModalResult();
    });
    // A temporary service is enough here, as what it finds stays in the data module it was given.
    ASSERT_TRUE(TServicoCRUDProduto(busca).Buscar());
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(busca.CodigoProduto(), codigo);
    EXPECT_EQ(busca.QUVE.RecordCount(), 1);
    EXPECT_EQ(busca.QUVE["uvedes"].AsString(), QStringLiteral("PACOTE 1KG"));
    EXPECT_EQ(busca.QFPE.RecordCount(), 1);
    EXPECT_EQ(busca.QFPE["pardes"].AsString(), QStringLiteral("FORNECEDOR A"));
}

} // namespace
