// The invoice picker of the return screens: which invoices each mode lists, what is still returnable of the
// highlighted one (cancelled returns give their quantities back), the refusals that keep it open, and the loads the
// company's gatehouse setting allows as a filter.
#include "DevolucaoTeste.h"
#include "invoicing/returns/UnLNF.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the invoice picker against a real query: each test inserts sales, returns or loads
// through SQL, opens the form, and compares the rows of its datasets with the codes expected. The
// helpers share the form held in `f`, so it must be open before a list is read or a key sent.
// `notas` reads the invoices, and `disponivel` the items of whichever invoice is current, so the
// row has to be located first. `enter` then tries to take that row, and the outcome shows in the
// form's modal result and the last message.
class FormLNFTest : public DevolucaoTeste {
protected:
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. The QPointer turns null when the
        // form is deleted, so a test that already deleted it leaves nothing to delete twice.
        delete f.data();
        DevolucaoTeste::TearDown();
    }
    // A return of invoice `venda` taking `qtde` of each of its items.
    void devolucao(int codigo, int venda, const char* status, const char* qtde100, const char* qtde101)
    {
        // The code also serves as the invoice number, so each call needs an unused one. The two
        // integer `arg` calls fill %1 and %2 wherever they occur; the last call fills %3 to %5
        // together. Quantities go in as bare SQL numbers.
        db().exec(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, "
                                 "nfdevolnfcod, nfvl) values (%1, 1, 50, %1, '2', '%3', 600, %2, 1);"
                                 "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) values "
                                 "(%1, 2, 100, 1000, %4), (%1, 3, 101, 1010, %5)")
                      .arg(codigo)
                      .arg(venda)
                      .arg(QLatin1String(status), QLatin1String(qtde100), QLatin1String(qtde101))
                      .toUtf8()
                      .constData());
    }
    void abrir(QChar modo)
    {
        f = new TFormLNF;
        // The mode is set before the form is shown, so that showing it already works with the
        // right letter.
        f->Modo = modo;
        MostrarAtiva(f);
    }
    QStringList notas()
    {
        QStringList r;
        for (f->QueryNF.First(); !f->QueryNF.Eof(); f->QueryNF.Next())
            r << f->QueryNF[u"nfcod"].AsString();
        // Reading the codes leaves the cursor at the end; going back to the first row leaves an
        // invoice current again.
        f->QueryNF.First();
        return r;
    }
    QString disponivel()
    {
        QStringList r;
        for (f->QueryNFItens.First(); !f->QueryNFItens.Eof(); f->QueryNFItens.Next())
            r << f->QueryNFItens[u"nfiprocod"].AsString() + u':' + f->QueryNFItens[u"qtde_disp_devol"].AsString();
        return r.join(u' ');
    }
    void enter()
    {
        f->DBGridNF->setFocus();
        QTest::keyClick(f->DBGridNF, Qt::Key_Return);
    }

    ScriptedAnswers respostas;
    QPointer<TFormLNF> f;
};

// Being listed and being returnable are separate: a fully returned invoice and one without items
// both appear in the list and are refused when Enter is pressed.
TEST_F(FormLNFTest, WhatCanBeTakenForAReturn)
{
    const int parcial = notaVenda(1), devolvida = notaVenda(2), semItens = 700;
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod) values"
        " (700, 1, 50, 1, '9', 'FT', 500); insert into nfe (nfenfcod) values (700)");
    devolucao(801, devolvida, "FT", "5", "3");
    devolucao(802, parcial, "FT", "2", "0");
    devolucao(803, parcial, "EX", "3", "3"); // cancelled: gives its quantities back

    abrir(u'N');
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lançamento de Devolução de Nota Fiscal"));
    EXPECT_EQ(f->TipoDevolucao(), 1) << "Parcial comes chosen";
    EXPECT_EQ(notas(), (QStringList{QString::number(devolvida), QString::number(parcial), QStringLiteral("700")}));

    struct Caso {
        int nota;
        int escolha;
        QString disponivel;
        QString mensagem; // empty: taken
    };
    // For the partly returned sale, 5 of item 100 less the 2 of return 802 leaves 3, and item 101
    // keeps its 3. Cancelled return 803 takes nothing off; counted, it would bring both to 0. The
    // accepted case comes last.
    const Caso casos[] = {
        {devolvida, 1, QStringLiteral("100:0 101:0"), QStringLiteral("Esta nota já foi devolvida completamente.")},
        {semItens, 1, QString(), QStringLiteral("Esta nota já foi devolvida completamente.")},
        {parcial, -1, QStringLiteral("100:3 101:3"), QStringLiteral("Selecione Devolução Total/Parcial")},
        {parcial, 0, QStringLiteral("100:3 101:3"), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // All cases run on one open form, so the result is cleared first; a 0 afterwards then
        // belongs to this case's refusal.
        f->SetModalResult(0);
        ASSERT_TRUE(f->QueryNF.Locate(QStringLiteral("nfcod"), c.nota));
        EXPECT_EQ(disponivel(), c.disponivel);
        for (auto* b : f->RGDev->findChildren<QRadioButton*>()) {
            // An auto-exclusive group won't let its checked button be unchecked, so exclusivity is
            // lifted while the choice is set. Choice -1 matches no button name and leaves none
            // checked.
            b->setAutoExclusive(false);
            b->setChecked(b->objectName().endsWith(QString::number(c.escolha)));
            b->setAutoExclusive(true);
        }
        // An answer is queued just for the cases that expect a message.
        if (!c.mensagem.isEmpty())
            respostas.Responder(mrOk);
        enter();
        EXPECT_EQ(f->ModalResult(), c.mensagem.isEmpty() ? int(mrOk) : 0);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(respostas.Ultima().mensagem, c.mensagem);
        }
    }
    FotografarTela(f, {.Textos = {{"DBGridItens[0,0]", "100"}, {"Label_EditCarCod", "Código"}}});
}

// Listing returns shows the returns not cancelled; the other letter lists entry invoices under the caller's filter.
TEST_F(FormLNFTest, TheModesListTheirInvoices)
{
    const int venda = notaVenda(1);
    devolucao(801, venda, "FT", "1", "1");
    devolucao(802, venda, "EX", "1", "1");
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
        " (601, 'COMPRA', 'E', 'A', 'CO', 'G');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod) values"
        " (810, 1, 51, 77, '1', 'FT', 601), (811, 1, 50, 78, '1', 'FT', 601), (812, 1, 51, 79, '1', 'NA', 601)");
    abrir(u'L');
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listando Notas Fiscais de Devolução"));
    EXPECT_EQ(notas(), QStringList{QStringLiteral("801")});
    delete f.data();

    f = new TFormLNF;
    // The fragment starts with "and" because it extends an existing condition. Of the three entry
    // invoices, 811 fails on the party and 812 on the status, leaving 810.
    f->FiltroExtra = QStringLiteral(" and nfparcod = 51 and nfsta <> 'NA' ");
    MostrarAtiva(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listando Notas Fiscais de Entrada"));
    EXPECT_EQ(notas(), QStringList{QStringLiteral("810")});
    EXPECT_FALSE(f->PanelCar->isVisible());
}

// A load filters the list; which loads may be chosen follows the company's gatehouse: awaiting exit ("AE") with
// one, invoiced ("FT") without.
TEST_F(FormLNFTest, TheLoadFilter)
{
    const int naCarga = notaVenda(1);
    notaVenda(2);
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (7, 1, 1, 'FT'), (8, 1, 2, 'AE');");
    db().exec(QStringLiteral("update nf set nfcarcod = 7 where nfcod = %1").arg(naCarga).toUtf8().constData());
    // This relies on the first sale having the lowest code; otherwise the update would move it
    // from load 7 to load 8.
    sql("update nf set nfcarcod = 8 where nfcod <> (select min(nfcod) from nf)");
    const auto& cargas = Lookups::CarregamentoDevolucao;
    EXPECT_TRUE(cargas.Existe(7, QVariantList{1, QStringLiteral("FT")}));
    EXPECT_FALSE(cargas.Existe(8, QVariantList{1, QStringLiteral("FT")}));
    EXPECT_TRUE(cargas.Existe(8, QVariantList{1, QStringLiteral("AE")}));

    abrir(u'N');
    f->EditCarCod->setText(QStringLiteral("7"));
    f->CarregarNotas();
    EXPECT_EQ(notas(), QStringList{QString::number(naCarga)});
}

} // namespace
