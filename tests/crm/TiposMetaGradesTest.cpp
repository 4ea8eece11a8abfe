// The goal grids' type columns, one table over the wholesale goals and the goals per business line: each takes only
// the items of its pick list. A text the grid receives (typed or pasted) is the item it starts, in any letter case;
// any other is refused with a message and leaves the cell as it was; an item chosen from the open list is written at
// once. And the pictures of the open lists.
#include "crm/goals/UnFormMetaAtac.h"
#include "crm/goals/UnFormMetaRcaDistri.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/widgets/DBGrid.h"

#include <QComboBox>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class TiposMetaGradesTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into par (parcod, pardes, parsit) values (30, 'ANA VENDEDORA', 'A') on conflict do nothing;"
            "insert into rca (rcaparcod) values (30) on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS'), (2, 'BEBIDAS') on conflict do nothing;"
            "update conf set conf_tipo_meta = 1");
    }
    // A new wholesale goal of the company's representatives, on representative 30.
    TFormMetaAtac* metaAtacado()
    {
        auto* f = abrir<TFormMetaAtac>("formmetaatac");
        f->tbNovoClick();
        EXPECT_TRUE(f->QItem.Locate(QStringLiteral("itemcod"), 30));
        return f;
    }
    // March 2027's goals of representative 30 per department, under alteration, on the first department.
    TFormMetaRcaDistri* metaNegocio()
    {
        auto* f = abrir<TFormMetaRcaDistri>();
        digitar(f, "EditRCA", QStringLiteral("30"));
        f->EditAno->setText(QStringLiteral("2027"));
        f->ComboMes->setCurrentIndex(3);
        f->MudouPeriodo();
        EXPECT_TRUE(f->tbSelecionarClick());
        f->tbAlterarClick();
        f->QMetas.First();
        return f;
    }
    // Puts the grid on the dataset's current row and the column of `Campo`.
    static QModelIndex celula(TDBGrid* g, const char* Campo)
    {
        TColumn* c = g->ColumnByFieldName(QString::fromLatin1(Campo));
        if (!c)
            return {};
        const QModelIndex i = g->model()->index(g->DataSet()->RecNo() - 1, c->Index());
        g->setCurrentIndex(i);
        g->SetSelectedIndex(c->Index());
        return i;
    }
};

TEST_F(TiposMetaGradesTest, EachTypeColumnTakesOnlyTheItemsOfItsList)
{
    struct TGradeTipo {
        const char* caso;
        std::function<TDBGrid*()> abrir;
        const char *coluna, *letra; // the grid's column and the field that keeps the letter
    };
    const auto atacado = [this] { return metaAtacado()->DBGridItem; };
    const auto negocio = [this] { return metaNegocio()->DBGrid1; };
    const TGradeTipo grades[] = {
        {"wholesale value target", atacado, "metaiobjvltipo", "metaiobjvltipo"},
        {"wholesale products target", atacado, "metaiobjposprotipo", "metaiobjposprotipo"},
        {"wholesale clients target", atacado, "metaiobjposclitipo", "metaiobjposclitipo"},
        {"business line value premium", negocio, "fat_tipo_premio_des", "mrd_fat_tipo_premio"},
        {"business line mix premium", negocio, "mix_tipo_premio_des", "mrd_mix_tipo_premio"},
    };
    for (const TGradeTipo& g : grades) {
        TDBGrid* grade = g.abrir();
        TDataSet& d = *grade->DataSet();
        const QModelIndex i = celula(grade, g.coluna);
        ASSERT_TRUE(i.isValid()) << g.caso;
        for (const char* outra : {"X", "A", "1"}) {
            respostas.Limpar();
            EXPECT_FALSE(grade->model()->setData(i, QString::fromLatin1(outra), Qt::EditRole)) << g.caso << " " << outra;
            EXPECT_EQ(d[g.letra].AsString(), QString()) << g.caso << ": " << outra << " left the cell as it was";
            ASSERT_EQ(respostas.TextosMensagens().size(), 1) << g.caso;
            EXPECT_TRUE(respostas.TextosMensagens().value(0).startsWith(u'"' + QString::fromLatin1(outra) + u'"'))
                << respostas.TextosMensagens().value(0).toStdString();
        }
        EXPECT_TRUE(grade->model()->setData(i, QStringLiteral("p"), Qt::EditRole)) << g.caso;
        EXPECT_EQ(d[g.letra].AsString(), QStringLiteral("P")) << g.caso << ": a letter typed in lower case";

        // Chosen from the open list: the item starting "V", written as its letter the moment it is picked.
        ASSERT_TRUE(grade->AbrirListaCelula()) << g.caso;
        QComboBox* lista = grade->ListaCelula();
        ASSERT_TRUE(lista) << g.caso;
        EXPECT_EQ(lista->count(), 2) << g.caso;
        const int v = lista->findText(QStringLiteral("V"), Qt::MatchStartsWith);
        ASSERT_GE(v, 0) << g.caso;
        EXPECT_GE(lista->findText(QStringLiteral("P"), Qt::MatchStartsWith), 0) << g.caso;
        lista->hidePopup();
        lista->setCurrentIndex(v);
        emit lista->activated(v);
        EXPECT_EQ(d[g.letra].AsString(), QStringLiteral("V")) << g.caso;
        EXPECT_EQ(grade->ListaCelula(), nullptr) << g.caso << ": the list closes on the choice";
        grade->window()->close();
    }
}

// The pictures: each grid with its type column's list open.
TEST_F(TiposMetaGradesTest, ThePickListsRender)
{
    {
        TFormMetaAtac* f = metaAtacado();
        f->QItem.Edit();
        f->QItem[u"metaiobjvl"].SetValue(1500.0);
        f->QItem[u"metaiobjvltipo"].SetValue(QStringLiteral("V"));
        f->QItem.Post();
        celula(f->DBGridItem, "metaiobjposprotipo");
        ASSERT_TRUE(f->DBGridItem->AbrirListaCelula());
        ASSERT_TRUE(f->DBGridItem->ListaCelula()->view()->isVisible());
        FotografarTela(f, TRetrato{nullptr, -1,
                                   {{"PanelTitulo", QStringLiteral("ADMINISTRAÇÃO DE METAS / CAMPANHAS")},
                                    {"LabelTipos", QStringLiteral("  V = Valor / P = Percentual")}},
                                   true, "metas-atacado-tipos.png"});
        EXPECT_TRUE(f->DBGridItem->ListaCelula()->view()->isVisible()) << "the picture showed the open list";
    }
    {
        TFormMetaRcaDistri* f = metaNegocio();
        celula(f->DBGrid1, "fat_tipo_premio_des");
        ASSERT_TRUE(f->DBGrid1->AbrirListaCelula());
        ASSERT_TRUE(f->DBGrid1->ListaCelula()->view()->isVisible());
        FotografarTela(f, TRetrato{nullptr, -1,
                                   {{"PanelTitulo", QStringLiteral("META RCA/NEGÓCIO")},
                                    {"LabelDica", QStringLiteral("Nos campos Fat. Tipo Prêmio e Mix Tipo Prêmio, "
                                                                 "pressione (F2 + Alt + Seta para baixo), para que a "
                                                                 "lista apareça instantaneamente.")}},
                                   true, "meta-rca-negocio-tipos.png"});
        EXPECT_TRUE(f->DBGrid1->ListaCelula()->view()->isVisible()) << "the picture showed the open list";
    }
}

} // namespace
