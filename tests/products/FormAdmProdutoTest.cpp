// The product administration driven offscreen: what the selection lists (the default not-out-of-line filter, the
// limit, products without a main supplier left out), a brand applied alone also writing the address shown, the
// other-expense type and both credit flags into every marked product, "Principal" for a linked and a new supplier,
// a decimal comma read, a refused value rolling the whole run back, and the export read back.
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/FormExportaArq.h"
#include "products/promotions/UnFormAdmProduto.h"
#include "products/promotions/UnFormAdmProdutoExporta.h"
#include "tests/goods/EntradaTeste.h"
#include "tests/support/CadastroTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

// Each test starts with the form open on three products of company 1, all in line and all with
// supplier 60 as main: 100, 101 and 102. The tests fill the form's edits, click its buttons with
// the answers queued beforehand, and then read the result from the tables rather than from the
// screen, except where the list itself is checked.
class FormAdmProdutoTest : public CadastroTest, public TelaTeste {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Rice, beans and oil in company 1 with supplier 60 as main; beans also from 61; a second brand; rice
        // stored at A-01 with both credits.
        sql(kCadastrosEntrada);
        // Product 101 is the one with two suppliers, 60 as main ('P') and 61 as 'A'. Product 100
        // is the one with an address and both credits at 'S', so a test can tell a copied address
        // from an untouched one and a flag overwritten from one left alone.
        sql("insert into app (appcod, appdes) values (1, 'REVENDA') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (2, 'OUTRA');"
            "insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181'), (61, 'FORNECEDOR NORTE LTDA', '', 'A', '');"
            "insert into forn (forparcod) values (60), (61);"
            "update est set estappcod = 1;"
            "update est set estendresumido = 'A-01', estenddeposito = 2, estendrua = 3, estendpredio = 4,"
            " estendnivel = 5, estendapto = 6, estaprovcredicms = 'S', estaprovcredipi = 'S' where estprocod = 100;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpeoutrasdespforntipovalor) values"
            " (1, 100, 60, 'P', 6, 'V'), (1, 101, 60, 'P', 12, 'V'), (1, 101, 61, 'A', 12, 'V'), (1, 102, 60, 'P', 6, 'V')");
        respostas.AceitarAvisos();
        f = new TFormAdmProduto;
        Mostrar(f);
    }
    // The form is closed before the base fixture is torn down, so it does not outlive what the
    // base set up.
    void TearDown() override
    {
        Fechar();
        CadastroTest::TearDown();
    }
    QList<int> listados()
    {
        QList<int> r;
        f->QueryPro.VisitarRegistros([&](bool) { r << f->QueryPro["procod"].AsInteger(); });
        return r;
    }
    // The products marked, the current row on the first of them.
    void marcar(std::initializer_list<int> produtos)
    {
        for (int p : produtos) {
            ASSERT_TRUE(f->QueryPro.Locate(QStringLiteral("procod"), p));
            f->QueryPro.Edit();
            f->QueryPro["chk"].SetAsString(QStringLiteral("X"));
            f->QueryPro.Post();
        }
        f->QueryPro.Locate(QStringLiteral("procod"), *produtos.begin());
    }
    // The yes is queued before the click, because the question comes up while the click is still
    // being handled.
    void aplicar()
    {
        respostas.Responder(mrYes);
        clicar("bbAplicar");
    }
    // concat_ws skips nulls, so a product without an address yields just the two flags and the
    // rate, as in "N:N:0.0000".
    QString est(int produto)
    {
        return valor(QStringLiteral("select concat_ws(':', estendresumido, estenddeposito, estendrua, estendpredio, "
                                    "estendnivel, estendapto, estaprovcredicms, estaprovcredipi, estaliqipi) from est "
                                    "where estempparcod = 1 and estprocod = %1")
                         .arg(produto)
                         .toUtf8()
                         .constData());
    }
    // One entry per supplier, in supplier order: code, type, multiplier, expense type.
    // "60P:12P,61A:12P" reads as 60 main and 61 not, both with multiplier 12 and expense type P.
    QString fornecedores(int produto)
    {
        return valor(QStringLiteral("select string_agg(fpeforparcod || fpetipo || ':' || fpemult::int || "
                                    "fpeoutrasdespforntipovalor, ',' order by fpeforparcod) from fpe where fpeprocod = %1")
                         .arg(produto)
                         .toUtf8()
                         .constData());
    }
    QPointer<TFormAdmProduto> f;
};

TEST_F(FormAdmProdutoTest, WhatTheSelectionLists)
{
    // Salt gets a stock row and a package but no row in fpe, so it stays out even when index 2
    // asks for all products. Oil goes out of line, which separates indexes 0 and 1.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (103, 'SAL', 1, 1, '25010020');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes) values (7, 103, 'P', 'PACOTE');"
        "insert into est (estempparcod, estprocod, estappcod, estcstpiscofinscod) values (1, 103, 1, '01');"
        "update est set estforalinha = 'S' where estprocod = 102");
    const struct {
        const char* caso;
        const char* edit;
        const char* texto;
        int foraDeLinha; // cbForadeLinha
        QList<int> esperados;
    } casos[] = {
        {"active ones; salt has no main supplier", nullptr, nullptr, 0, {100, 101}},
        {"out of line", nullptr, nullptr, 1, {102}},
        {"all, limited to one", "EditNumRegistros", "1", 2, {100}},
        {"all, no limit", "EditNumRegistros", "", 2, {100, 101, 102}},
        {"by the start of the description", "EditFBusca", "FEI", 2, {101}},
        {"by the main supplier", "EditFForCod", "61", 2, {}},
    };
    // The three edits go back to their starting values before each case, so that a filter from the
    // previous case cannot narrow the next one.
    for (const auto& c : casos) {
        f->Edit("EditNumRegistros")->setText(QStringLiteral("1000"));
        f->Edit("EditFBusca")->clear();
        f->Edit("EditFForCod")->clear();
        if (c.edit)
            f->Edit(c.edit)->setText(QString::fromLatin1(c.texto));
        f->Combo("cbForadeLinha")->setCurrentIndex(c.foraDeLinha);
        clicar("tbSelecionar");
        EXPECT_EQ(listados(), c.esperados) << c.caso;
        EXPECT_EQ(achar<QWidget>("tbExportar")->isEnabled(), !c.esperados.isEmpty()) << c.caso;
    }
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    // The last case left supplier 61 and index 2 behind; with them the list would be empty and
    // there would be no row to read.
    f->Edit("EditFForCod")->clear();
    f->Combo("cbForadeLinha")->setCurrentIndex(0);
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryPro["situacao"].AsString(), QStringLiteral("Ativo"));
    EXPECT_EQ(f->QueryPro["parfan"].AsString(), QStringLiteral("SUL"));
    EXPECT_EQ(f->QueryPro["genero"].AsString(), QStringLiteral("10"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGrid1[0,1]", "100"}, {"PanelTitulo", "ADMINISTRAÇÃO DE PRODUTOS [v24.08.22.1]"}}});
}

TEST_F(FormAdmProdutoTest, ABrandAloneAlsoWritesTheAddressShownTheExpenseTypeAndBothCreditFlags)
{
    clicar("tbSelecionar");
    marcar({100, 101});
    f->Edit("EditAMarcaCod")->setText(QStringLiteral("2"));
    f->Edit("EditAAliqIPI")->setText(QStringLiteral("1,5"));
    f->ChAproveitaIPI->setChecked(true);
    aplicar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de Produtos alterados: 2"));
    EXPECT_EQ(valor("select string_agg(procod || ':' || promarcascod, ',' order by procod) from pro"),
              QStringLiteral("100:2,101:2,102:1"));
    // Product 100 had both credits at 'S'. The ICMS box was left unchecked, so its flag turns to
    // 'N' although only the IPI box was touched.
    EXPECT_EQ(est(100), QStringLiteral("A-01:2:3:4:5:6:N:S:1.5000"));
    EXPECT_EQ(est(101), QStringLiteral("A-01:2:3:4:5:6:N:S:1.5000")) << "the address of the row shown";
    EXPECT_EQ(est(102), QStringLiteral("N:N:0.0000"));
    EXPECT_EQ(fornecedores(101), QStringLiteral("60P:12P,61A:12P"));
    EXPECT_EQ(fornecedores(102), QStringLiteral("60P:6V"));
    EXPECT_FALSE(f->ChAproveitaIPI->isChecked());
    EXPECT_FALSE(f->ChAproveitaICMS->isChecked());

    // Nothing marked: nothing asked, nothing written.
    clicar("tbSelecionar");
    clicar("bbAplicar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe os Produtos para alteração."));
}

TEST_F(FormAdmProdutoTest, PrincipalForALinkedAndANewSupplier)
{
    clicar("tbSelecionar");
    marcar({100, 101});
    f->Edit("EditAForCod")->setText(QStringLiteral("61"));
    f->Combo("cbFornTipo")->setCurrentIndex(1);
    aplicar();
    EXPECT_EQ(fornecedores(100), QStringLiteral("60A:6P,61P:1P")) << "inserted as main with multiplier 1";
    EXPECT_EQ(fornecedores(101), QStringLiteral("60A:12P,61P:12P")) << "the linked one made main";
    // Lists products with more than one main supplier; no row gives an empty string.
    EXPECT_EQ(valor("select count(*) from fpe where fpetipo = 'P' group by fpeprocod having count(*) > 1"), QString());
}

TEST_F(FormAdmProdutoTest, ARefusedValueRollsTheWholeRunBack)
{
    clicar("tbSelecionar");
    marcar({100, 101});
    // Whole rows are taken as text, so a change in any column of either table shows up, not just
    // in the fields typed below.
    const QString antes = valor("select string_agg(p::text, ';') from (select pro.*, est.* from pro join est on "
                                "estprocod = procod order by procod) p") + fornecedores(100) + fornecedores(101);
    // Brand 2 and supplier 61 are valid and would be written on their own; the family is what
    // fails, so any trace of the other two would mean a partial run.
    f->Edit("EditAMarcaCod")->setText(QStringLiteral("2"));
    f->Edit("EditAForCod")->setText(QStringLiteral("61"));
    f->Combo("cbFornTipo")->setCurrentIndex(1);
    f->Edit("EditAFamCod")->setText(QStringLiteral("999")); // no such family
    aplicar();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("fam"))) << qPrintable(respostas.Ultima().mensagem);
    EXPECT_EQ(valor("select string_agg(p::text, ';') from (select pro.*, est.* from pro join est on estprocod = "
                    "procod order by procod) p") + fornecedores(100) + fornecedores(101),
              antes);
    // The progress bar and the filter on the query must also be put back when the run fails.
    EXPECT_FALSE(f->Prgss->isVisible());
    EXPECT_FALSE(f->QueryPro.Filtered());
}

TEST_F(FormAdmProdutoTest, TheExportReadBack)
{
    clicar("tbSelecionar");
    QTemporaryDir pasta;
    QString nome;
    // Two dialogs open one inside the other. The outer handler queues the inner one before
    // clicking bbExportar, since that click opens the second dialog and returns after it closes.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = dynamic_cast<TFormAdmProdutoExporta&>(w);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportar"));
        d.EditLocal->setText(pasta.path());
        respostas.ResponderDialogo([&](QWidget& e) {
            auto& x = static_cast<TFormExportaArq&>(e);
            // The suggested name is kept for the check below, then replaced by a known one so the
            // file can be found; the extension is added by the export, as adm becomes adm.txt.
            nome = x.NomeArquivo;
            x.NomeArquivo = pasta.filePath(QStringLiteral("adm"));
            e.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
            x.bbSelAb->click();
            return int(mrOk);
        });
        d.findChild<QAbstractButton*>(QStringLiteral("bbExportar"))->click();
        return int(mrOk);
    });
    clicar("tbExportar");
    EXPECT_TRUE(nome.startsWith(pasta.path() + QStringLiteral("\\Adm_Produtos_"))) << qPrintable(nome);
    QFile texto(pasta.filePath(QStringLiteral("adm.txt")));
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    // The last line also ends in a line break, and skipping empty parts keeps that from counting
    // as a fifth line.
    const QStringList linhas = QString::fromUtf8(texto.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4) << "titles and the listed products, marked or not";
    const QStringList titulos = linhas[0].split(u';');
    EXPECT_EQ(linhas[2].split(u';').value(titulos.indexOf(QStringLiteral("prodes"))), QStringLiteral("FEIJAO"));
}

} // namespace
} // namespace tavoren::test
