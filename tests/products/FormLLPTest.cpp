// The channel-price listing offscreen: a book's columns read from the channel table the screen chose (the
// non-taxpayer twin, a column the table lacks left empty), products not offered in the book left out, the product
// lookup of the older layout, the grid's typed search and the export.
#include "products/pricebooks/UnFormLLP.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/DBGrid.h"
#include "products/TelasProdutos.h"

#include <QCheckBox>
#include <QPushButton>

namespace tavoren::test {
namespace {

class FormLLPTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        // The older layout: products 100 and 101 in section 1, packaged by the unit (sub-segment 10) for company 1.
        // Book 1 prices columns 1 ("A VISTA", 0 days) and 2 ("30 DIAS", 30 days), listed by their days; book 2 has
        // none. 101 is not offered in book 1. The counter's non-taxpayer table lacks column 2.
        sql("insert into seg (segcod, segdes) values (1, 'ARROZ');"
            "insert into sseg (ssegcod, ssegdes) values (10, 'UN');"
            "update pro set prosegcod = 1 where procod in (100, 101);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uveestempparcod, uvessegcod, uvecom, "
            "  uvediv, uveseq, uveun) values (1100, 100, 'A', 'UN', 1, 1, 10, 'S', 1, 1, 'UN'), "
            "  (1101, 101, 'A', 'UN', 1, 1, 10, 'S', 1, 1, 'UN');"
            "update est set estqtde = 30, estqtderes = 5 where estprocod = 100;"
            "insert into clp (clpcod, clpdes, clpqtdedias) values (1, 'A VISTA', 0), (2, '30 DIAS', 30) "
            "  on conflict (clpcod) do update set clpdes = excluded.clpdes, clpqtdedias = excluded.clpqtdedias;"
            "insert into lpclp (lpclplpcod, lpclpclpcod) values (1, 2), (1, 1);"
            "alter table tp_tl add column if not exists tp_cl_1 numeric(15, 4);"
            "alter table tp_tl add column if not exists tp_cl_2 numeric(15, 4);"
            "alter table tp_bl_ncontr add column if not exists tp_cl_1 numeric(15, 4);"
            "alter table tp_bl_ncontr drop column if exists tp_cl_2;"
            "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp) values (1, 100, 'S'), (1, 101, 'N'), "
            "  (2, 100, 'S');"
            "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_1, tp_cl_2) values "
            "  (1, 100, 10, 12.5, 11.9), (1, 101, 10, 7, 6), (2, 100, 10, 9, 8);"
            "insert into tp_bl_ncontr (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_1) values (1, 100, 10, 13.75)");
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    TFormLLP* abrir()
    {
        f = new TFormLLP;
        Mostrar(f);
        return f;
    }
    // Each row as "code description: v1 v2 ..." with the grid's texts.
    QString lista()
    {
        QStringList r;
        for (int linha = 0; linha < f->QueryLoc.RecordCount(); ++linha) {
            QStringList celulas;
            for (int c = 0; c < f->DBGridB->ColumnCount(); ++c)
                if (f->DBGridB->Columns(c)->FieldName.startsWith(u'v'))
                    celulas << f->DBGridB->model()->index(linha, c).data().toString();
            r << f->DBGridB->model()->index(linha, 0).data().toString() + u' '
                     + f->DBGridB->model()->index(linha, 2).data().toString() + u':' + celulas.join(u' ');
        }
        return r.join(QStringLiteral("; "));
    }
    QStringList titulos()
    {
        QStringList t;
        for (int c = 0; c < f->DBGridB->ColumnCount(); ++c)
            t << f->DBGridB->Columns(c)->TitleCaption();
        return t;
    }
    TFormLLP* f = nullptr;
};

TEST_F(FormLLPTest, ABooksColumnsFromTheChosenChannelTable)
{
    abrir();
    respostas.Responder(mrOk);
    clicar("bbSel");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o livro de preço"));
    EXPECT_FALSE(f->QueryLoc.Active());

    // Telemarketing, taxpayer: both columns, by their days; 101 not offered in the book.
    digitarCodigo("EditLP", QStringLiteral("1"), "EditProCod");
    EXPECT_EQ(f->EditLPDes->text(), QStringLiteral("LIVRO SP"));
    clicar("bbSel");
    EXPECT_EQ(titulos(), (QStringList{"Produto", "Referencia", "Descrição", "UN", "Estoque", "Est.Res.", "Est.Bloq.",
                                      "Est. Disp.", "A VISTA", "30 DIAS"}));
    EXPECT_EQ(lista(), QStringLiteral("100 ARROZ MARCA UN:12,50 11,90"));
    EXPECT_EQ(f->QueryLoc["qtdedisp"].AsFloat(), 25);
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por PRODUTO:")) << "searched by its first column";

    // The counter for a non-taxpayer: its twin table, which has no column 2: empty there, not an error.
    clicar("RgCanal_1");
    f->checkContribuinte->setChecked(false);
    EXPECT_EQ(f->TabelaCanal(), QStringLiteral("tp_bl_ncontr"));
    clicar("bbSel");
    EXPECT_EQ(lista(), QStringLiteral("100 ARROZ MARCA UN:13,75 "));
    clicar("RgCanal_2");
    EXPECT_EQ(f->TabelaCanal(), QStringLiteral("tp_av_ncontr"));
    clicar("bbSel");
    EXPECT_TRUE(f->QueryLoc.IsEmpty()) << "no row in the sales force's table";

    // A book without columns lists the products with their stock only.
    clicar("RgCanal_0");
    f->checkContribuinte->setChecked(true);
    digitarCodigo("EditLP", QStringLiteral("2"), "EditProCod");
    clicar("bbSel");
    EXPECT_EQ(titulos().size(), 8);
    EXPECT_EQ(lista(), QStringLiteral("100 ARROZ MARCA UN:"));
}

TEST_F(FormLLPTest, TheProductAndTheSupplierNarrowAndTheGridSearchesAsTyped)
{
    abrir();
    digitarCodigo("EditLP", QStringLiteral("1"), "EditProCod");
    // The product's one packaging for sale taken with it.
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditFornCod");
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("10"));
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("ARROZ MARCA UN"));
    digitarCodigo("EditFornCod", QStringLiteral("20"), "EditLP");
    EXPECT_EQ(achar("EditFornDes")->text(), QStringLiteral("FORNECEDOR A"));
    clicar("bbSel");
    EXPECT_TRUE(f->QueryLoc.IsEmpty()) << "20 supplies nothing yet";
    sql("insert into fae (faeempparcod, faeprocod, faeforparcod) values (1, 100, 20)");
    clicar("bbSel");
    EXPECT_EQ(lista(), QStringLiteral("100 ARROZ MARCA UN:12,50 11,90")) << "an alternative supplier counts";

    // Entering the description's column selects it; the text is matched as typed, blanks kept.
    f->DBGridB->setFocus();
    f->DBGridB->SetSelectedIndex(2);
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Busca por DESCRIÇÃO:"));
    QTest::keyClicks(f->DBGridB, QStringLiteral("marca un"));
    EXPECT_EQ(f->QueryLoc.ParamByName(u"0").Value.toString(), QStringLiteral("%MARCA UN%"));
    EXPECT_EQ(f->QueryLoc.RecordCount(), 1);
    QTest::keyClicks(f->DBGridB, QStringLiteral("x"));
    EXPECT_TRUE(f->QueryLoc.IsEmpty());

    // The export of the list.
    QTest::keyClick(f->DBGridB, Qt::Key_Backspace);
    respostas.ResponderDialogo([](QWidget& w) {
        auto* d = qobject_cast<TFormExportaArq*>(&w);
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(d && d->NomeArquivo.contains(QStringLiteral("\\Cotação de Preço ")));
        EXPECT_EQ(d ? d->DataSet->RecordCount() : 0, 1);
        return int(mrCancel);
    });
    clicar("ToolButton1");
}

TEST_F(FormLLPTest, OpenedFromItsMenuKeyAndRenders)
{
    EXPECT_EQ(valor("select menuform from menu where menudes = 'Cotação de Preço' and menuatalho = '39'"), "formllp");
    InstalarTelasProdutos();
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formllp")));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFormLLP*>(w))
            f = t;
    ASSERT_NE(f, nullptr);
    Mostrar(f);
    EXPECT_EQ(f->windowTitle(), "Cotação de Preço - [TAVOREN]");
    digitarCodigo("EditLP", QStringLiteral("1"), "EditProCod");
    clicar("bbSel");
    FotografarTela(f, {nullptr, 0, {{"DBGridB[0,2]", QStringLiteral("ARROZ MARCA UN")},
                                    {"DBGridB[0,8]", QStringLiteral("12,50")}}});
}

} // namespace
} // namespace tavoren::test
