// The category managers register driven by its components' names: managers saved, found again and altered; a
// second manager of a category refused on insertion, on alteration and when another station saves one at the same
// moment; another company names its own.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/registers/UnFormGCE.h"

#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormGCETest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren"); // the support login holds every right
        DefinirMenuAtual(QStringLiteral("formgce"));
        sql("insert into par (parcod, pardes, parcnpjcpf) values (40, 'ANA GERENTE', '11111111111'), "
            "(41, 'BRUNO GERENTE', '22222222222');"
            "insert into fun (funparcod, funempparcod) values (40, 1), (41, 1);"
            "insert into secp (secpcod, secpdes, secpdeppcod) values (1, 'MERCEARIA', 1);"
            "insert into cat (catcod, catdes, catsecpcod) values (1, 'BEBIDAS', 1), (2, 'LIMPEZA', 1), "
            "(3, 'HIGIENE', 1)");
        f = new TFormGCE;
        Mostrar(f);
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    // A manager typed as the user types it (the save left to the caller).
    void digitarGerente(int funcionario, int categoria, const char* dias, const char* margem)
    {
        clicar("tbNovo");
        digitarCodigo("DBEdit6", QString::number(funcionario), "DBEdit4");
        digitar("DBEdit4", QString::fromLatin1(dias));
        digitar("DBEdit5", QString::fromLatin1(margem));
        digitarCodigo("DBEdit3", QString::number(categoria), "DBEdit6");
    }
    QString gerentes() { return linhas("select gceempparcod, gcefunparcod, gcecatcod from gce order by 1, 3"); }
    // The refusal of a second manager, the row still in edit as typed.
    void esperarRecusa(int categoria)
    {
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Categoria já possui gerente cadastrado."));
        EXPECT_TRUE(f->DMGCE->QGCE.IsEditing());
        EXPECT_EQ(achar("DBEdit3")->text(), QString::number(categoria));
    }

    QPointer<TFormGCE> f;
};

TEST_F(FormGCETest, AManagerPerCategoryAndCompany)
{
    EXPECT_FALSE(achar<QToolButton>("bbCat")->isEnabled()) << "search buttons only while editing";
    EXPECT_FALSE(achar<QToolButton>("tbExcluir")->isVisible()) << "the register deletes nothing";
    digitarGerente(40, 1, "30", "12,5");
    EXPECT_TRUE(achar<QToolButton>("bbCat")->isEnabled());
    EXPECT_EQ(achar("EditGCEDes")->text(), QStringLiteral("ANA GERENTE"));
    EXPECT_EQ(achar("EditCatDes")->text() + '|' + achar("EditSecPDes")->text() + '|' + achar("EditDepPDes")->text(),
              QStringLiteral("BEBIDAS|MERCEARIA|DEPARTAMENTO"));
    clicar("tbGravar");
    EXPECT_EQ(linhas("select gceempparcod, gcefunparcod, gcecatcod, gceddvcat, gcemgprevcat from gce"),
              QStringLiteral("1,40,1,30,12.5000"));
    EXPECT_FALSE(f->DMGCE->QGCE.IsEditing());

    // The same employee manages another category; the category taken is refused to another one.
    digitarGerente(40, 3, "15", "8");
    clicar("tbGravar");
    digitarGerente(41, 1, "20", "10");
    respostas.Responder(mrOk);
    clicar("tbGravar");
    esperarRecusa(1);
    digitarCodigo("DBEdit3", QStringLiteral("2"), "DBEdit6");
    clicar("tbGravar");
    EXPECT_EQ(gerentes(), QStringLiteral("1,40,1;1,41,2;1,40,3"));

    // Found again and moved onto a category another manager holds: refused, nothing changes.
    escolherRegistro(QStringLiteral("gcefunparcod"), 41);
    clicar("tbBuscar");
    EXPECT_EQ(achar("EditCatDes")->text(), QStringLiteral("LIMPEZA"));
    clicar("tbAlterar");
    digitarCodigo("DBEdit3", QStringLiteral("3"), "DBEdit6");
    respostas.Responder(mrOk);
    clicar("tbGravar");
    esperarRecusa(3);
    digitar("DBEdit4", QStringLiteral("45"));
    digitarCodigo("DBEdit3", QStringLiteral("2"), "DBEdit6");
    clicar("tbGravar");
    EXPECT_EQ(linhas("select gcecatcod, gceddvcat from gce where gcefunparcod = 41"), QStringLiteral("2,45"));

    // Another company names its own manager of the same category; its search lists its managers only.
    Sessao().Empresa = 10;
    digitarGerente(41, 1, "20", "10");
    clicar("tbGravar");
    EXPECT_EQ(gerentes(), QStringLiteral("1,40,1;1,41,2;1,40,3;10,41,1"));
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        EXPECT_EQ(l.QueryLoc.RecordCount(), 1);
        EXPECT_EQ(l.QueryLoc[u"Empresa"].AsInteger(), 10);
        return int(mrCancel);
    });
    clicar("tbBuscar");
    EXPECT_TRUE(respostas.TextosMensagens().size() == 2) << respostas.TextosMensagens().join('|').toStdString();
}

// Both stations find the category free; the one that saves second is told so, and its row stays to be corrected.
TEST_F(FormGCETest, TwoStationsSavingAManagerOfOneCategoryAtOnce)
{
    digitarGerente(40, 1, "30", "12");
    // The other station has inserted its manager of the category and not committed when this one checks.
    sql("begin; insert into gce (gceempparcod, gcefunparcod, gcecatcod) values (1, 41, 1)");
    std::thread outra = QuandoBloquear([this] { sql("commit"); });
    respostas.Responder(mrOk);
    clicar("tbGravar");
    outra.join();
    esperarRecusa(1);
    EXPECT_EQ(gerentes(), QStringLiteral("1,41,1"));
    // Corrected, it saves.
    digitarCodigo("DBEdit3", QStringLiteral("2"), "DBEdit6");
    clicar("tbGravar");
    EXPECT_EQ(gerentes(), QStringLiteral("1,41,1;1,40,2"));
}

} // namespace
