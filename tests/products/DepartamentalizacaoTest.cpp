// The hierarchy lookup over plain edits and over the edits of a record: the lists limited by the levels above,
// the cascade on a choice, typed codes checked without it.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"

#include <QGridLayout>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DepartamentalizacaoTest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        // Two departments, each with a section, a category and a sub-category.
        sql("insert into depp values (2, 'LIMPEZA');"
            "insert into secp (secpcod, secpdes, secpdeppcod) values (10, 'GRAOS', 1), (20, 'SABOES', 2);"
            "insert into cat (catcod, catdes, catsecpcod) values (100, 'ARROZ', 10), (200, 'EM BARRA', 20);"
            "insert into scat (scatcod, scatdes, scatcatcod) values (1000, 'TIPO 1', 100), (2000, 'GLICERINA', 200);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (1, 'P', 1, 1, '1')");
        tela = new QWidget;
        tela->setObjectName(QStringLiteral("Tela"));
        auto* grade = new QGridLayout(tela);
        const char* nomes[4] = {"Dep", "Sec", "Cat", "SCat"};
        const char* campos[4] = {"prodeppcod", "prosecpcod", "procatcod", "proscatcod"};
        for (int i = 0; i < 4; ++i) {
            codigo[i] = registro ? static_cast<QLineEdit*>(new TDBEdit(&ds, QString::fromLatin1(campos[i]), tela))
                                 : new QLineEdit(tela);
            codigo[i]->setObjectName(QStringLiteral("Edit") + QLatin1String(nomes[i]));
            descricao[i] = new QLineEdit(tela);
            descricao[i]->setObjectName(QStringLiteral("Edit") + QLatin1String(nomes[i]) + QStringLiteral("Des"));
            botao[i] = new QToolButton(tela);
            botao[i]->setObjectName(QStringLiteral("bb") + QLatin1String(nomes[i]));
            grade->addWidget(codigo[i], i, 0);
            grade->addWidget(descricao[i], i, 1);
            grade->addWidget(botao[i], i, 2);
        }
        new TCriadorLookUpDepartamentalizacao({codigo[0], descricao[0], botao[0]}, {codigo[1], descricao[1], botao[1]},
                                              {codigo[2], descricao[2], botao[2]}, {codigo[3], descricao[3], botao[3]});
        Mostrar(tela);
    }
    void TearDown() override
    {
        Fechar();
        ProdutoTeste::TearDown();
    }
    QString codigos() const
    {
        QStringList l;
        for (QLineEdit* e : codigo)
            l << e->text();
        return l.join(QLatin1Char(','));
    }
    // The list of a level: how many rows it shows, and the row it takes.
    int linhasNaLista(int nivel, const QVariant& escolhido = {})
    {
        int linhas = -1;
        respostas.ResponderDialogo([&linhas, escolhido](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            linhas = l.QueryLoc.RecordCount();
            if (!escolhido.isValid()) {
                l.close();
                return int(mrCancel);
            }
            EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), escolhido));
            QTest::keyClick(l.DBGridB, Qt::Key_Return);
            return l.ModalResult();
        });
        botao[nivel]->click();
        return linhas;
    }

    bool registro = false;
    TQuery query{"select * from pro where procod = :0"};
    TDataSource ds{&query, false};
    QWidget* tela = nullptr;
    QLineEdit* codigo[4]{};
    QLineEdit* descricao[4]{};
    QToolButton* botao[4]{};
};

TEST_F(DepartamentalizacaoTest, AChoiceFillsTheLevelsAboveAndClearsThoseBelow)
{
    // a sub-category with every level empty fills category, section and department
    EXPECT_EQ(linhasNaLista(3, 2000), 2);
    EXPECT_EQ(codigos(), QStringLiteral("2,20,200,2000"));
    EXPECT_EQ(descricao[0]->text(), QStringLiteral("LIMPEZA"));
    EXPECT_EQ(descricao[2]->text(), QStringLiteral("EM BARRA"));
    // with a section filled, the category list shows only its categories
    EXPECT_EQ(linhasNaLista(2), 1);
    // choosing a department clears the three levels below, even those under it
    EXPECT_EQ(linhasNaLista(0, 2), 2);
    EXPECT_EQ(codigos(), QStringLiteral("2,,,"));
    EXPECT_TRUE(descricao[3]->text().isEmpty());
}

TEST_F(DepartamentalizacaoTest, ATypedCodeOfAnotherDepartmentIsNotAccepted)
{
    digitarCodigo("EditDep", QStringLiteral("1"), "EditCat");
    EXPECT_EQ(descricao[0]->text(), QStringLiteral("DEPARTAMENTO"));
    // sub-category 2000 lies under department 2: not found, so its list opens (limited to department 1)
    digitar("EditSCat", QStringLiteral("2000"));
    int linhas = -1;
    respostas.ResponderDialogo([&linhas](QWidget& w) {
        linhas = static_cast<TFormL&>(w).QueryLoc.RecordCount();
        static_cast<TFormL&>(w).close();
        return int(mrCancel);
    });
    codigo[0]->setFocus();
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(descricao[3]->text().isEmpty());
    // a typed code that belongs checks without cascading
    digitarCodigo("EditSCat", QStringLiteral("1000"), "EditDep");
    EXPECT_EQ(descricao[3]->text(), QStringLiteral("TIPO 1"));
    EXPECT_EQ(codigos(), QStringLiteral("1,,,1000"));
}

class DepartamentalizacaoRegistroTest : public DepartamentalizacaoTest {
protected:
    void SetUp() override
    {
        registro = true;
        query.SetCachedUpdates(true);
        DepartamentalizacaoTest::SetUp();
        query.Open(1);
    }
};

TEST_F(DepartamentalizacaoRegistroTest, ARecordNotBeingEditedKeepsItsLevels)
{
    // the product's department limits the list
    EXPECT_EQ(linhasNaLista(3, 1000), 1);
    EXPECT_EQ(query[u"prodeppcod"].AsInteger(), 1);
    EXPECT_TRUE(query[u"procatcod"].IsNull()) << "nothing above changes outside editing";
    query.Edit();
    EXPECT_EQ(linhasNaLista(3, 1000), 1);
    EXPECT_EQ(query[u"procatcod"].AsInteger(), 100);
    EXPECT_EQ(query[u"prosecpcod"].AsInteger(), 10);
    EXPECT_EQ(query[u"proscatcod"].AsInteger(), 1000);
}

} // namespace
