// The gift campaigns screen driven offscreen: products added by their bar codes (a product added twice kept once),
// a sales campaign's name refused for a new campaign, a campaign without bonus products not saved, one without
// required products saved after the information, a save or a deletion that fails leaving nothing written, and a
// deletion answered No still emptying the screen.
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "products/promotions/UnFormBrinde.h"
#include "tests/support/CadastroTest.h"

#include <QDateEdit>
#include <QLabel>

namespace tavoren::test {
namespace {

class FormBrindeTest : public CadastroTest, public TelaTeste {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formbrinde"));
        // Rice and beans, each with one sale packaging of the company found by its bar code; a sales campaign.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'TIO');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into seg (segcod, segdes) values (1, 'ARROZ'), (2, 'FEIJAO');"
            "insert into sseg (ssegcod, ssegdes) values (7, 'FARDO 5KG');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod) values"
            " (100, 'ARROZ TIO', 1, 1, '10063021', 1), (101, 'FEIJAO TIO', 1, 1, '07133319', 2);"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveestprocod, uveestempparcod, uvessegcod, uvecom,"
            " uve_cod_barras) values (1, 100, 'P', 'FARDO', 100, 1, 7, 'S', '7891000000011'),"
            " (2, 101, 'P', 'FARDO', 101, 1, 7, 'S', '7891000000028');"
            "insert into camp (campcod, campdes, campsigla) values (1, 'NATAL', 'N')");
        respostas.AceitarAvisos();
        f = new TFormBrinde;
        Mostrar(f);
    }
    void TearDown() override
    {
        Fechar();
        CadastroTest::TearDown();
    }
    // A product into a list by its bar code and Enter.
    void adicionar(const char* edit, const char* barras)
    {
        digitar(edit, QString::fromLatin1(barras));
        QTest::keyClick(achar(edit), Qt::Key_Return);
    }
    void nova(const char* descricao)
    {
        clicar("tbNovo");
        digitar("DBEdit1", QString::fromLatin1(descricao));
        digitar("DBEdit2", QStringLiteral("10"));
        digitar("DBEdit3", QStringLiteral("1"));
        f->Dti->setDate(QDate(2026, 4, 1));
        f->Dtf->setDate(QDate(2026, 4, 30));
    }
    QString banco()
    {
        return valor("select concat_ws(';', (select string_agg(promo_des || ':' || promo_funparcod || ':' || promo_dini "
                     "|| ':' || promo_dfim || ':' || promo_qtdev, ',') from promo), (select string_agg(promoi_promo_id "
                     "|| '/' || promoi_procod, ',' order by 1) from promoi), (select string_agg(promob_promo_id || '/' || "
                     "promob_procod, ',' order by 1) from promob))");
    }
    QPointer<TFormBrinde> f;
};

TEST_F(FormBrindeTest, ASalesCampaignsNameIsRefusedAndAProductAddedTwiceIsKeptOnce)
{
    nova("NATAL");
    adicionar("EditProReqCod", "7891000000011");
    EXPECT_EQ(f->QueryPromoi.RecordCount(), 1);
    EXPECT_EQ(f->QueryPromoi["Descri"].AsString(), QStringLiteral("ARROZ TIO FARDO 5KG"));
    adicionar("EditProReqCod", "7891000000011");
    EXPECT_EQ(f->QueryPromoi.RecordCount(), 1) << "kept once";
    EXPECT_TRUE(f->EditProReqCod->text().isEmpty());
    adicionar("EditProOfeCod", "7891000000028");
    EXPECT_EQ(f->QueryPromob.RecordCount(), 1);
    QTest::keyClick(f->EditProOfeCod, Qt::Key_Return);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o produto."));

    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Ja existe uma Promoção com esse nome por favor insira outo nome"));
    EXPECT_EQ(banco(), QString());
    EXPECT_EQ(f->Estado(), TFormBrinde::TEstado::Insercao);
    EXPECT_TRUE(achar<QAbstractButton>("tbGravar")->isEnabled());

    digitar("DBEdit1", QStringLiteral("BRINDE VERAO"));
    clicar("tbGravar");
    const int codigo = valor("select promo_id from promo").toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(banco(), QStringLiteral("BRINDE VERAO:2:2026-04-01:2026-04-30:10.0000;%1/100;%1/101").arg(codigo));
    EXPECT_EQ(f->Estado(), TFormBrinde::TEstado::Consulta);
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => %1").arg(codigo));

    // A saved campaign may take a sales campaign's name; its dates stay unless changed.
    clicar("tbAlterar");
    digitar("DBEdit1", QStringLiteral("NATAL"));
    clicar("tbGravar");
    EXPECT_EQ(banco(), QStringLiteral("NATAL:2:2026-04-01:2026-04-30:10.0000;%1/100;%1/101").arg(codigo));
    FotografarTela(f, {.Textos = {{"DBGridProOfe[0,0]", "101"}, {"DBGridProReq[0,0]", "100"}, {"DBEdit1", "NATAL"}, {"DBEdit2", "10"}, {"LabelDtf", "Data Fim"}}});
}

TEST_F(FormBrindeTest, WithoutBonusProductsNothingIsSavedWithoutRequiredOnesItIs)
{
    nova("LEVE MAIS");
    adicionar("EditProReqCod", "7891000000011");
    clicar("tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Insira os produtos Bonificados"));
    EXPECT_EQ(banco(), QString());
    EXPECT_EQ(f->Estado(), TFormBrinde::TEstado::Insercao);
    // Take the required one out by its row (double click, "Excluir"), put a bonus one in: saved after the notice.
    respostas.Responder(mrNo).Responder(mrYes);
    f->DBGridProReq->OnDblClick(*f->DBGridProReq);
    EXPECT_EQ(f->QueryPromoi.RecordCount(), 0);
    adicionar("EditProOfeCod", "7891000000028");
    clicar("tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().contains(QStringLiteral("Insira os produtos Requeridos")));
    EXPECT_EQ(valor("select count(*) from promo join promob on promob_promo_id = promo_id"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from promoi"), QStringLiteral("0"));
}

TEST_F(FormBrindeTest, AFailingSaveOrDeletionLeavesNothingWritten)
{
    sql("create function f_recusa() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$;"
        "create trigger promob_recusa before insert on promob for each row execute function f_recusa()");
    nova("BRINDE");
    adicionar("EditProReqCod", "7891000000011");
    adicionar("EditProOfeCod", "7891000000028");
    clicar("tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("recusado"))) << qPrintable(respostas.Ultima().mensagem);
    EXPECT_EQ(banco(), QString()) << "the campaign and its required products rolled back with the bonus one";
    EXPECT_EQ(f->Estado(), TFormBrinde::TEstado::Insercao);
    // Once the database takes it, the same campaign is saved once.
    sql("drop trigger promob_recusa on promob");
    clicar("tbGravar");
    const QString codigo = valor("select promo_id from promo");
    EXPECT_EQ(banco(), QStringLiteral("BRINDE:2:2026-04-01:2026-04-30:10.0000;%1/100;%1/101").arg(codigo));

    // A deletion the database refuses halfway deletes nothing; No keeps the rows and still empties the screen.
    sql("create trigger promo_recusa before delete on promo for each row execute function f_recusa()");
    const QString salvo = banco();
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(banco(), salvo);
    EXPECT_FALSE(f->QueryPromo.Active());
    EXPECT_TRUE(f->PanelCodigo->text().isEmpty());
    sql("drop trigger promo_recusa on promo");
    escolherRegistro(QStringLiteral("promo_id"), codigo.toInt());
    clicar("tbBuscar");
    EXPECT_EQ(f->Dti->date(), QDate(2026, 4, 1)) << "the campaign's own dates";
    respostas.Responder(mrNo);
    clicar("tbExcluir");
    EXPECT_EQ(banco(), salvo);
    EXPECT_FALSE(f->QueryPromo.Active());
    escolherRegistro(QStringLiteral("promo_id"), codigo.toInt());
    clicar("tbBuscar");
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(banco(), QString());
}

} // namespace
} // namespace tavoren::test
