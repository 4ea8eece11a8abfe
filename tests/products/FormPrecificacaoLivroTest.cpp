// The price book pricing screen offscreen: one book's products with the retail figures, the keys over every row,
// the item dialog's write-back, the save row by row (a failure keeping the rows before it, a conflict with another
// station reported) and the two reports through the viewer's stand-in.
#include "products/pricing/UnFormPrecificacaoLivro.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "products/TelasProdutos.h"
#include "products/pricing/UnFormPrecoItemLivro.h"
#include "products/pricing/UnFrameFormPrecoFiltros.h"
#include "tests/support/ProgramaExterno.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class FormPrecificacaoLivroTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren"); // the support login holds every right
        // Product 100's last entry: 100 from supplier 20 with freight 5, its rule keeping the freight as 5 %; an
        // ICMS credit of 12: purchase cost 105, accounting cost 93. Its book row's ideal markup 50. Product 102 is
        // stocked in company 10 only.
        sql("update est set estvlnfultentr = 100, estvlfreteultentr = 5, estforparcodultentr = 20, "
            "estcustocompra = 105, estcustoreal = 93, estvlcredicmsultentr = 12, estaprovcredicms = 'S' "
            "where estprocod = 100;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor) "
            "values (1, 100, 20, 5, 'P');"
            "update preco set precomarkupideal = 50 where precoprocod = 100;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (102, 'ACUCAR 1KG', 1, 1, '17019900');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) values (1020, 102, 'P', 'UNIDADE', 1);"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod) "
            "values (10, 102, 1, 1, '01');"
            // Product 101's last entry: 50 from supplier 20 with freight 2 kept as a value; cost 10.
            "update est set estvlnfultentr = 50, estvlfreteultentr = 2, estforparcodultentr = 20, estcustocompra = 10 "
            "where estprocod = 101;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor) "
            "values (1, 101, 20, 2, 'V')");
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }

    TFormPrecificacaoLivro* abrir()
    {
        f = new TFormPrecificacaoLivro;
        Mostrar(f);
        return f;
    }
    void selecionar(const char* livro = "1")
    {
        f->Filtros->EditLPCod->setText(QString::fromLatin1(livro));
        f->bbSelClick();
        ASSERT_TRUE(f->QueryPreco.Active());
    }
    void alterar()
    {
        f->tbAlterarClick();
        ASSERT_FALSE(f->Consultando());
    }
    TDataSet& produto(int codigo)
    {
        EXPECT_TRUE(f->QueryPreco.Locate("procod", codigo));
        return f->QueryPreco;
    }
    double em(int pro, const char* campo) { return produto(pro)[campo].AsFloat(); }
    // Every row's every value, as the grid holds them; the current row put back.
    QStringList valores()
    {
        TDataSet& q = f->QueryPreco;
        const int atual = q.RecNo();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Fields(i).AsString();
            linhas << l.join(u'|');
        }
        q.SetRecNo(atual);
        return linhas;
    }
    void coluna(const char* campo)
    {
        for (int i = 0; i < f->DBGrid2->ColumnCount(); ++i)
            if (f->DBGrid2->Columns(i)->FieldName == QLatin1String(campo))
                f->DBGrid2->SetSelectedIndex(i);
        ASSERT_EQ(f->CampoSelecionado(), QString::fromLatin1(campo));
    }
    void tecla(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f->DBGrid2, Qt::Key(key), m); }
    void gravar()
    {
        respostas.Responder(mrYes);
        f->tbGravarClick();
    }
    // Whether a cell of the price grid is drawn with red text.
    bool desenhadaEmVermelho(int linha, const char* campo)
    {
        QImage imagem(120, 24, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        TColumn* c = f->DBGrid2->ColumnByFieldName(QString::fromLatin1(campo));
        f->DBGrid2->OnDrawColumnCell(*f->DBGrid2, p, imagem.rect(), linha, c->Index(), *c, false);
        p.end();
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (const QColor cor = imagem.pixelColor(x, y); cor.red() > 180 && cor.green() < 80 && cor.blue() < 80)
                    return true;
        return false;
    }

    TFormPrecificacaoLivro* f = nullptr;
};

TEST_F(FormPrecificacaoLivroTest, SelectionOfOneBookWithTheRetailFigures)
{
    sql("update conf set confnumcasadecpreco = 3 where confempparcod = 1");
    abrir();
    EXPECT_EQ(f->Filtros->EditLPCod->text(), "1") << "the lowest book to start with";
    EXPECT_EQ(f->Filtros->EditLPDes->text(), "LIVRO SP");

    // Several books (or none) are refused on the filter page.
    f->Filtros->EditLPCod->setText(QStringLiteral("VÁRIOS"));
    f->Filtros->EditLPDes->setText(QStringLiteral("1,2"));
    respostas.Responder(mrOk);
    f->bbSelClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Selecione o livro de preço base");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(f->QueryPreco.Active());

    selecionar();
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(f->QueryPreco.RecordCount(), 2) << "102 is stocked in another company only";
    EXPECT_FALSE(f->QueryPreco.Locate("procod", 102));
    f->QueryPreco.First();
    EXPECT_EQ(f->QueryPreco["prodes"].AsString(), "ARROZ TIPO 1 5KG") << "by description";
    TDataSet& q = produto(100);
    EXPECT_EQ(q["chk"].AsString(), "X");
    EXPECT_EQ(q["tem_trib"].AsString(), "S");
    EXPECT_DOUBLE_EQ(q["custocontabil"].AsFloat(), 93);
    // STP: commission 3 + freight 2 + commercial 1 + ICMS 12 + PIS/COFINS 9,25 + IRPJ 25 + CSLL 9 + fixed 5 = 66,25;
    // markup 50 over 105 is 157,50, whose margin is 100 - (66,25 + 93 / 157,5 x 100).
    EXPECT_NEAR(q["vlvendaideal"].AsFloat(), 157.5, 1e-9);
    EXPECT_EQ(q["vlvendaideal"].DisplayText(), "157,500") << "prices with the company's three decimals";
    EXPECT_EQ(q["precovlvendaatual"].DisplayText(), "20,000");
    EXPECT_EQ(q["custocontabil"].DisplayText(), "93,00");
    EXPECT_NEAR(q["markupatual"].AsFloat(), (20 - 105) / 105.0 * 100, 1e-9);
    TDataSet& semTributacao = produto(101);
    EXPECT_EQ(semTributacao["tem_trib"].AsString(), "N");
    EXPECT_EQ(semTributacao["chk"].AsString(), "");
    EXPECT_TRUE(semTributacao["precoprocod"].IsNull()) << "listed without a price row";
    EXPECT_TRUE(desenhadaEmVermelho(f->QueryPreco.RecNo() - 1, "custocontabil"));
    EXPECT_FALSE(desenhadaEmVermelho(produto(100).RecNo() - 1, "custocontabil"));

    // Only the products offered in the book.
    achar<QCheckBox>("cbPrecodisp")->setChecked(true);
    selecionar();
    EXPECT_EQ(f->QueryPreco.RecordCount(), 1);

    // The packaging simulation over the ideal price: the pack of 6 at -5 % is 5,7 times it.
    achar<QCheckBox>("cbPrecodisp")->setChecked(false);
    selecionar();
    produto(100);
    clicar("bbSim");
    clicar("rgPrecoBase_2");
    ASSERT_TRUE(f->QuerySim.Locate("uvedes", "FARDO 6"));
    EXPECT_NEAR(f->QuerySim["preco"].AsFloat(), 157.5 * 5.7, 1e-4);
}

TEST_F(FormPrecificacaoLivroTest, AnInstallationWithoutBooksOpensWithNoBookChosen)
{
    sql("delete from preco; delete from lp");
    abrir();
    EXPECT_EQ(f->Filtros->EditLPCod->text(), "");
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << "no lookup of a book 0 saying its listing is empty";
    respostas.Responder(mrOk);
    f->bbSelClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Selecione o livro de preço base");
}

TEST_F(FormPrecificacaoLivroTest, KeysOverEveryRowAndTheSave)
{
    abrir();
    selecionar();
    // Consultation: nothing changes, and a product without taxation takes nothing while altering.
    tecla(Qt::Key_F7);
    EXPECT_DOUBLE_EQ(em(100, "precovlvendafuturo"), 17.316);
    alterar();
    produto(101);
    EXPECT_TRUE(f->DBGrid2->ReadOnly());
    produto(100);
    EXPECT_FALSE(f->DBGrid2->ReadOnly());

    // F9 outside the editable values does nothing: no value of any row changes.
    coluna("custocontabil");
    const QStringList antes = valores();
    ASSERT_GT(antes.size(), 1);
    tecla(Qt::Key_F9);
    EXPECT_EQ(valores(), antes);
    EXPECT_EQ(f->CampoSelecionado(), "custocontabil");

    // F7 then F8: the ideal price into the future and then into the current price of every row.
    respostas.Responder(mrYes);
    tecla(Qt::Key_F7);
    respostas.Responder(mrYes);
    tecla(Qt::Key_F8);
    EXPECT_NEAR(em(100, "precovlvendaatual"), 157.5, 1e-9);
    EXPECT_EQ(produto(100)["atualizado"].AsString(), "N");
    EXPECT_DOUBLE_EQ(em(101, "precovlvendaatual"), 10) << "101's ideal price: its cost, no markup";

    // F11 10 % on the current price of every row, rounded as stored.
    coluna("precovlvendaatual");
    respostas.ResponderTexto("10");
    tecla(Qt::Key_F11);
    EXPECT_DOUBLE_EQ(em(100, "precovlvendaatual"), 173.25);
    EXPECT_DOUBLE_EQ(em(101, "precovlvendaatual"), 11);

    // Esc back to consultation keeps the edited values on screen; closing while altering asks to save.
    respostas.Responder(mrYes);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->Consultando());
    EXPECT_DOUBLE_EQ(em(100, "precovlvendaatual"), 173.25);
    EXPECT_EQ(valor("select precovlvendaatual from preco where precoprocod = 100"), "20.0000");
    alterar();
    respostas.Responder(mrCancel);
    f->close();
    EXPECT_TRUE(f->isVisible());

    // The save writes both rows, 101's price row created; the freight rule keeps its percentage.
    gravar();
    EXPECT_TRUE(f->Consultando());
    EXPECT_EQ(valor("select precovlvendafuturo||' '||precovlvendaatual||' '||precoantvlvenda from preco "
                    "where precolpcod = 1 and precoprocod = 100"),
              "157.5000 173.2500 20.0000");
    EXPECT_EQ(valor("select precovlvendaatual||' '||precodisp from preco where precolpcod = 1 and precoprocod = 101"),
              "11.0000 N");
    EXPECT_EQ(valor("select fpefrete||' '||fpefretetipovalor from fpe where fpeprocod = 100"), "5.0000 P");
    EXPECT_EQ(produto(100)["atualizado"].AsString(), "S");
}

TEST_F(FormPrecificacaoLivroTest, MarkedRowItemDialogAndAConflictWithAnotherStation)
{
    abrir();
    selecionar();
    alterar();
    // A double click marks 101, which has no price row yet: the save creates it, offered in the book.
    produto(101);
    f->DBGrid1->OnDblClick(*f->DBGrid1);
    EXPECT_EQ(f->QueryPreco["chk"].AsString(), "X");
    gravar();
    EXPECT_EQ(valor("select precodisp||' '||acao from preco where precolpcod = 1 and precoprocod = 101"),
              "S INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO");

    // The item dialog opens markup-driven and, accepted, writes the markup, costs and margin back into the row.
    alterar();
    produto(100);
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormPrecoItemLivro&>(w);
        EXPECT_TRUE(d.bbOK->isEnabled());
        EXPECT_EQ(d.E("EditPercMarkupIdeal")->text(), "50,00");
        EXPECT_EQ(d.E("EditVlPrecoIdealMG")->text(), "157,5000");
        EXPECT_EQ(d.E("EditCustoContabil")->text(), "93,0000");
        EXPECT_EQ(d.E("EditPercDespFixa")->text(), "5,00");
        d.E("EditVlFreteNFEntrada")->setText("6,0000");
        TEventosControle::DispararExit(d.E("EditVlFreteNFEntrada"));
        d.E("EditPercMarkupIdeal")->setText("60,0000");
        d.EditPercMarkupIdealExit();
        d.bbOK->click();
        return int(mrOk);
    });
    tecla(Qt::Key_F2);
    TDataSet& q = produto(100);
    EXPECT_EQ(q["atualizado"].AsString(), "N");
    EXPECT_DOUBLE_EQ(q["precomarkupideal"].AsFloat(), 60);
    EXPECT_DOUBLE_EQ(q["estvlfreteultentr"].AsFloat(), 6);
    EXPECT_DOUBLE_EQ(q["estcustocompra"].AsFloat(), 106);
    EXPECT_NEAR(q["vlvendaideal"].AsFloat(), 169.6, 1e-9) << "the markup's price over the new purchase cost";

    // Another station changes 100's freight meanwhile: the save stops at that row, naming product and company, and
    // writes nothing of it.
    sql("update est set estvlfreteultentr = 7 where estprocod = 100");
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "O custo do produto 100 na empresa 1 foi alterado por outra estação depois "
                                           "da seleção. Selecione novamente.");
    EXPECT_EQ(valor("select precomarkupideal||' '||estvlfreteultentr||' '||estcustocompra from preco "
                    "join est on estprocod = precoprocod where precolpcod = 1 and precoprocod = 100"),
              "50.0000 7.000000 105.0000");
    EXPECT_EQ(valor("select fpefrete from fpe where fpeprocod = 100"), "5.0000");
    EXPECT_EQ(produto(100)["atualizado"].AsString(), "N");

    // Without a tax rule, an accepted dialog changes nothing and says why.
    alterar();
    produto(101);
    respostas.ResponderDialogo([](QWidget& w) {
        static_cast<TFormPrecoItemLivro&>(w).bbOK->click();
        return int(mrOk);
    });
    respostas.Responder(mrOk);
    tecla(Qt::Key_F2);
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Não é possível aplicar alterações à esse livro pois esse produto não possui tributação");
    EXPECT_EQ(f->QueryPreco["atualizado"].AsString(), "S");
}

TEST_F(FormPrecificacaoLivroTest, FailureMidSaveKeepsTheRowsBeforeItAndASecondSaveContinues)
{
    // 101's supplier rule refused: the last of its row's three writes, after its price row and stock row.
    RecusarGravacao("fpe", "fpeprocod", 101);
    abrir();
    selecionar();
    alterar();
    // 100 (the first row) and 101 with a new price and freight.
    for (int p : {100, 101}) {
        TDataSet& q = produto(p);
        q.Edit();
        q["precovlvendaatual"].SetAsFloat(30);
        q["estvlfreteultentr"].SetAsFloat(8);
        q.Post();
    }
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_NE(respostas.Ultima().mensagem.indexOf("recusado"), -1);
    EXPECT_EQ(valor("select precovlvendaatual||' '||estvlfreteultentr||' '||fpefrete||fpefretetipovalor from preco "
                    "join est on estprocod = precoprocod join fpe on fpeprocod = precoprocod where precoprocod = 100"),
              "30.0000 8.000000 8.0000P")
        << "the row before the failure saved, its rule still a percentage";
    EXPECT_EQ(produto(100)["atualizado"].AsString(), "S");
    EXPECT_EQ(contar("preco where precoprocod = 101"), 0);
    EXPECT_EQ(valor("select estvlfreteultentr||' '||fpefrete||fpefretetipovalor from est join fpe on fpeprocod = "
                    "estprocod where estprocod = 101"),
              "2.000000 2.0000V")
        << "the failing row unchanged in preco, est and fpe: its writes rolled back together";
    EXPECT_EQ(produto(101)["atualizado"].AsString(), "N");

    // A second save goes on with it; 100 is not written again.
    LiberarPreco();
    sql("update est set estdtultentr = '2025-01-02' where estprocod = 100");
    alterar();
    gravar();
    EXPECT_EQ(valor("select string_agg(precoprocod||':'||precovlvendaatual||':'||estvlfreteultentr||':'||fpefrete, ' ' "
                    "order by precoprocod) from preco join est on estprocod = precoprocod "
                    "join fpe on fpeprocod = precoprocod"),
              "100:30.0000:8.000000:8.0000 101:30.0000:8.000000:8.0000");
    EXPECT_EQ(produto(101)["atualizado"].AsString(), "S");
}

// Two workstations on product 100's row of book 1, step by step: the previous price a save keeps is the stored
// one its update replaced (another workstation's meanwhile), not the one this screen loaded, and the other's
// commission stays.
TEST_F(FormPrecificacaoLivroTest, TwoWorkstationsStepByStepKeepThePriceEachSaveReplacedAsThePrevious)
{
    abrir();
    selecionar();
    auto mudar = [&](double atual) {
        alterar();
        TDataSet& q = produto(100);
        q.Edit();
        q["precovlvendaatual"].SetAsFloat(atual);
        q.Post();
        gravar();
        EXPECT_TRUE(f->Consultando());
    };
    auto outra = [&](const char* sets) {
        sql(QStringLiteral("update preco set %1 where precolpcod = 1 and precoprocod = 100").arg(QLatin1String(sets)));
    };
    const struct {
        const char* caso;
        std::function<void()> fazer;
        const char* preco; // current / previous / commission
    } passos[] = {
        {"the other: the current price 20 to 22", [&] { outra("precovlvendaatual = 22"); }, "22.00/-/3.00"},
        {"this one: 25 over the 20 it loaded", [&] { mudar(25); }, "25.00/22.00/3.00"},
        {"the other: 26 and the commission", [&] { outra("precovlvendaatual = 26, precoperccom = 4"); },
         "26.00/22.00/4.00"},
        {"this one: 30 over the 25 it saved", [&] { mudar(30); }, "30.00/26.00/4.00"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caso);
        p.fazer();
        EXPECT_EQ(valor("select precovlvendaatual::numeric(8, 2) || '/' || coalesce(precoantvlvenda::numeric(8, 2)::text, "
                        "'-') || '/' || precoperccom::numeric(8, 2) from preco where precolpcod = 1 and precoprocod = 100"),
                  QString::fromLatin1(p.preco));
    }
}

TEST_F(FormPrecificacaoLivroTest, ReportsThroughTheViewerWithTheFiltersInOrder)
{
    TProgramaExternoDuplo viewer;
    abrir();
    respostas.Responder(mrOk);
    f->bbImprListaClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Não há nada a ser exportado");

    selecionar();
    f->Filtros->EditFamCod->setText(QStringLiteral("7"));
    f->Filtros->CBQ->setChecked(false);
    f->Filtros->DTI_Prod->setDate(QDate(2025, 1, 2));
    f->Filtros->DTF_Prod->setDate(QDate(2025, 1, 31));
    clicar("rgFormato_1");
    respostas.Responder(mrOk); // the PDF lies on the desktop
    clicar("bbImprimirAlteracaoPreco");
    const QStringList a = viewer.Argumentos();
    ASSERT_GE(a.size(), 6);
    EXPECT_TRUE(a[3].endsWith("relatorios/tv_atualizacao_preco_produto")) << a[3].toStdString();
    EXPECT_EQ(a[4], "PDF");
    EXPECT_EQ(a.mid(6), (QStringList{"P_USU=30", "P_DTQD=N", "P_DTDE=2025-01-02", "P_DTATE=2025-01-31", "P_FORN=0",
                                     "P_LPCOD=1", "P_FAMCOD=7", "P_DEPPCOD=0", "P_SECPCOD=0", "P_CATCOD=0",
                                     "P_SCATCOD=0", "P_MARCASCOD=0", "P_UF=0", "P_EMPCOD=0",
                                     "P_UDTDE=" + QDate::currentDate().toString("yyyy-MM-dd"),
                                     "P_UDTATE=" + QDate::currentDate().toString("yyyy-MM-dd"), "P_UDTQD=S",
                                     "P_ALT=S"}));
    TRegistroWindows registro;
    const QDateTime exportado =
        TRegistroWindows::RealParaData(registro.LerTexto("DataHoraUltimaExportacaoPrecificacao").toDouble());
    EXPECT_LE(std::abs(exportado.secsTo(QDateTime::currentDateTime())), 60);
    // The PDF's place is told when the viewer has ended, which a loaded machine announces late.
    EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return !respostas.Pendentes(); }, 15000));

    clicar("rgFormato_0");
    clicar("bbImprLista");
    EXPECT_EQ(viewer.Argumentos().mid(4, 1), QStringList{"VIS"});
}

TEST_F(FormPrecificacaoLivroTest, OpenedFromItsMenuKeyAndRenders)
{
    EXPECT_EQ(valor("select menuform from menu where menudes = 'Precificação Livro'"), "formprecificacaolivro");
    InstalarTelasProdutos();
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formprecificacaolivro")));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFormPrecificacaoLivro*>(w))
            f = t;
    ASSERT_NE(f, nullptr);
    Mostrar(f);
    EXPECT_EQ(f->windowTitle(), "Precificação Livro - [TAVOREN]");
    selecionar();
    produto(100);
    FotografarTela(f, {"PageControl1", 1, {{"DBGrid1[0,4]", QStringLiteral("ARROZ TIPO 1 5KG")},
                                           {"DBGrid1[1,4]", QStringLiteral("FEIJAO CARIOCA 1KG")}}});
}

} // namespace
} // namespace tavoren::test
