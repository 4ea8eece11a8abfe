// The freight bill screen reached as a user reaches it: from the menu panel, outgoing, and from the goods entry's
// "Frete - Entrada", incoming; a typed bill photographed for the documentation.
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "app/UnMenuArvore.h"
#include "app/UnMenuPrincipal.h"
#include "cte/freight/TelasCFrete.h"
#include "cte/freight/UnFrmCFrete.h"
#include "framework/dispatch/UnTelas.h"
#include "goods/entry/UnFormNF.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>

#include <memory>

namespace tavoren::test {
namespace {

// Both ways in share one fixture because they end in the same screen class: Tipo() tells them
// apart, 1 from the menu and 0 from the goods entry.
class AberturaCFreteTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        InstalarTelasCFrete();
        // Carrier 60 and operation 30 are the codes typed further down. Rows already present are
        // kept as they are, since the inserts skip conflicts.
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values (60, 'TRANSPORTES SUL', 'SUL', 'A', "
            "'12345678000195') on conflict do nothing;"
            "insert into forn (forparcod) values (60) on conflict do nothing;"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta, opnfesp, opnfcpr, opnfcv) "
            "values (30, 'FRETE ENTRADA', 'CT', 'A', 'E', 'C', 'CT', 'S', 'S') on conflict do nothing");
    }
    void TearDown() override
    {
        // The screen goes before the menu and the base fixture. With no screen open, a null result
        // makes this delete do nothing.
        delete TelaAberta(QStringLiteral("TFrmCFrete"));
        menu.reset();
        RegistrosTest::TearDown();
    }
    std::unique_ptr<TMenuPrincipal> menu;
};

TEST_F(AberturaCFreteTest, OpenedFromTheMenuPanelAndFromTheGoodsEntry)
{
    menu = std::make_unique<TMenuPrincipal>();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("Conhecimento de Frete - Saída"), QStringLiteral("249")));
    QPointer<TFrmCFrete> saida = qobject_cast<TFrmCFrete*>(TelaAberta(QStringLiteral("TFrmCFrete")));
    ASSERT_TRUE(saida) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(saida->Tipo(), 1);
    // The cut is at " - [" with its bracket, so the " - " before Saída stays in the compared
    // title.
    EXPECT_EQ(saida->windowTitle().section(QStringLiteral(" - ["), 0, 0), u"CONHECIMENTO DE FRETE - Saída");
    // Both openings are looked up by the same name, so the outgoing screen must be gone or the
    // second lookup could return it.
    delete saida.data();

    auto* nf = abrir<TFormNF>("formnf");
    Achar<QAbstractButton>(nf, "tbEntradaFrete")->click();
    QPointer<TFrmCFrete> f = qobject_cast<TFrmCFrete*>(TelaAberta(QStringLiteral("TFrmCFrete")));
    ASSERT_TRUE(f) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->Tipo(), 0);
    EXPECT_EQ(f->windowTitle().section(QStringLiteral(" - ["), 0, 0), u"CONHECIMENTO DE FRETE - Entrada");

    // A bill being typed, for the picture.
    MostrarAtiva(f);
    clicar(f, "tbNovo");
    digitar(f, "DBEditNum", QStringLiteral("15"));
    digitar(f, "DBEditSerie", QStringLiteral("1"));
    f->ComboBoxModelo->setCurrentIndex(1);
    digitar(f, "DBEditOpNF", QStringLiteral("30"));
    digitar(f, "DBEditForn", QStringLiteral("60"));
    // Focus leaves the carrier field and comes back, so whatever its exit triggers has run before
    // the description is checked and the picture taken.
    f->DBEditOpNF->setFocus();
    f->DBEditForn->setFocus();
    EXPECT_EQ(texto(f, "EditFornDes"), u"TRANSPORTES SUL");
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEditForn", "60"}, {"DBEditNum", "15"}, {"Label_ComboBoxModelo", "Modelo"}, {"ComboBoxModelo", "08 - CT"}}});
}

} // namespace
} // namespace tavoren::test
