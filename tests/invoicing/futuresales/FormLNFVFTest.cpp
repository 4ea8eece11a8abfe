// The future-sale invoice chooser: which sales a new delivery may take (an NF-e row, none cancelled, denied or
// disabled), the deliveries listed instead in mode 'L', the load filter with its bound code, and the loads the
// company's gatehouse setting allows.
#include "VendaFuturaTeste.h"
#include "invoicing/futuresales/UnLNFVF.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"

#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormLNFVFTest : public VendaFuturaTeste {
protected:
    void TearDown() override
    {
        delete f.data();
        VendaFuturaTeste::TearDown();
    }
    void abrir(QChar modo)
    {
        delete f.data();
        f = new TFormLNFVF;
        f->Modo = modo;
        f->SomenteEmissaoPropria = true;
        if (modo == u'N')
            f->FiltroNFe = QStringLiteral(
                "join nfe on nfenfcod = nfcod and case when opnfsta in ('GC','C') then nfe_infcanc_nprot is null and "
                "nfe_infinut_nprot is null and nfe_infdeneg_nprot is null else true end ");
        respostas.AceitarAvisos(); // an empty list says why
        MostrarAtiva(f);
    }
    QStringList notas()
    {
        QStringList r;
        if (!f->QueryNF.Active())
            return r;
        for (f->QueryNF.First(); !f->QueryNF.Eof(); f->QueryNF.Next())
            r << f->QueryNF[u"nfcod"].AsString();
        f->QueryNF.First();
        return r;
    }

    ScriptedAnswers respostas;
    QPointer<TFormLNFVF> f;
};

TEST_F(FormLNFVFTest, TheSalesANewDeliveryMayTake)
{
    const int comNFe = notaVenda(1), semNFe = notaVenda(2), cancelada = notaVenda(3), outraOperacao = notaVenda(4);
    db().exec(QStringLiteral("delete from nfe where nfenfcod = %1; update nfe set nfe_infcanc_nprot = '1' where "
                             "nfenfcod = %2; update nf set nfopnfcod = 600 where nfcod = %3")
                  .arg(semNFe)
                  .arg(cancelada)
                  .arg(outraOperacao)
                  .toUtf8()
                  .constData());
    const int entrega = 9001;
    db().exec(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, "
                             "opnfusaentregafutura) values (703, 'ENTREGA FUTURA', 'S', 'A', 'SR', 'GC', 'S');"
                             "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, "
                             "nftipoemissao, nfvendfutnfcod, nfvl) values (%1, 1, 50, 1, '3', 'FT', 703, 'P', %2, 10)")
                  .arg(entrega)
                  .arg(comNFe)
                  .toUtf8()
                  .constData());

    abrir(u'N');
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lançamento de Venda Futura"));
    EXPECT_EQ(f->TipoEntrega(), 1) << "Parcial comes chosen";
    EXPECT_EQ(notas(), QStringList{QString::number(comNFe)});
    EXPECT_EQ(f->QueryNFItens.RecordCount(), 2) << "the highlighted sale's items";
    EXPECT_EQ(f->QueryNF[u"ParDes"].AsString(), QStringLiteral("MERCADO CENTRAL LTDA"));
    FotografarTela(f, TRetrato{.Textos = {{"DBGridNF[0,3]", "MERCADO CENTRAL LTDA"}, {"DBGridItens[0,2]", "ARROZ"}}});

    // Without a choice the chooser stays open; with one it takes the sale.
    for (auto* b : f->RGDev->findChildren<QRadioButton*>()) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    respostas.Responder(mrOk);
    f->DBGridNF->setFocus();
    QTest::keyClick(f->DBGridNF, Qt::Key_Return);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione Devolução Total/Parcial"));
    EXPECT_EQ(f->ModalResult(), 0);
    f->RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_0"))->setChecked(true);
    QTest::keyClick(f->DBGridNF, Qt::Key_Return);
    EXPECT_EQ(f->ModalResult(), int(mrOk));
    EXPECT_EQ(f->TipoEntrega(), 0);

    // A title click moves to the first invoice whose field starts with the value asked.
    notaVenda(5);
    f->ListarNotas();
    ASSERT_EQ(f->QueryNF.RecordCount(), 2);
    const QString numero = valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(comNFe));
    respostas.ResponderTexto(numero);
    f->DBGridNFTitleClick(0);
    EXPECT_EQ(f->QueryNF[u"nfcod"].AsInteger(), comNFe);
    ASSERT_FALSE(respostas.Entradas().isEmpty());
    EXPECT_EQ(respostas.Entradas().last().titulo, QStringLiteral("Busca de Notas"));
    respostas.ResponderTexto(QStringLiteral("99999")).Responder(mrOk);
    f->DBGridNFTitleClick(0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota não encontrada."));

    abrir(u'L');
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listando Notas de Venda Futura"));
    EXPECT_EQ(notas(), QStringList{QString::number(entrega)});
    EXPECT_EQ(f->TipoEntrega(), -1);
}

// Whether a sale is to be delivered is fixed when it is invoiced: a sale invoiced while its operation was not yet
// "Entrega Futura" is not offered once the operation is marked. An empty list says which invoices it lists and where
// an operation is marked.
TEST_F(FormLNFVFTest, ASaleInvoicedBeforeItsOperationWasMarkedIsNotOffered)
{
    sql("update opnf set opnfusaentregafutura = 'N' where opnfcod = 500");
    const int antes = notaVenda(1);
    sql("update opnf set opnfusaentregafutura = 'S' where opnfcod = 500");
    const int depois = notaVenda(2);
    abrir(u'N');
    EXPECT_EQ(notas(), QStringList{QString::number(depois)}) << "not " << antes;

    db().exec(QStringLiteral("update nf set nfsta = 'EX' where nfcod = %1").arg(depois).toUtf8().constData());
    abrir(u'N');
    EXPECT_TRUE(notas().isEmpty());
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Nenhuma venda futura a entregar. A lista traz "
                                                                      "as notas de saída de emissão própria")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("atalho"))) << "where operations are marked";
}

// A load narrows the list to its invoices; a changed code empties the list at once, a cleared code and Enter list
// everything again; a code that is no number names no load, and nothing typed reaches the statement.
TEST_F(FormLNFVFTest, TheLoadFilter)
{
    const int naCarga = notaVenda(1), fora = notaVenda(2);
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (7, 1, 1, 'FT'), (8, 1, 2, 'AE');");
    db().exec(QStringLiteral("update nf set nfcarcod = 7 where nfcod = %1").arg(naCarga).toUtf8().constData());
    abrir(u'N');
    EXPECT_EQ(notas().size(), 2);
    f->EditCarCod->setFocus();
    QTest::keyClicks(f->EditCarCod, QStringLiteral("7"));
    EXPECT_FALSE(f->QueryNF.Active()) << "a changed code empties the list";
    const auto enter = [this] {
        QChar tecla(13);
        TEventosControle::De(f->EditCarCod)->OnKeyPress(f->EditCarCod, tecla);
    };
    enter();
    EXPECT_EQ(notas(), QStringList{QString::number(naCarga)});
    f->EditCarCod->setText(QStringLiteral("7 or 1=1"));
    f->ListarNotas();
    EXPECT_EQ(notas(), QStringList());
    f->EditCarCod->clear();
    enter();
    EXPECT_EQ(notas(), (QStringList{QString::number(fora), QString::number(naCarga)}));
}

// The loads that may be chosen follow the company's gatehouse: awaiting exit ("AE") with one, invoiced ("FT")
// without.
TEST_F(FormLNFVFTest, AEAndFTLoads)
{
    const int venda = notaVenda(1), outra = notaVenda(2);
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (7, 1, 1, 'FT'), (8, 1, 2, 'AE');");
    db().exec(QStringLiteral("update nf set nfcarcod = 7 where nfcod = %1; update nf set nfcarcod = 8 where nfcod = %2")
                  .arg(venda)
                  .arg(outra)
                  .toUtf8()
                  .constData());
    for (const auto& [portaria, aceita, recusada] : {std::tuple{"N", 7, 8}, std::tuple{"S", 8, 7}}) {
        SCOPED_TRACE(portaria);
        db().exec(QStringLiteral("update conf set confportaria = '%1' where confempparcod = 1").arg(QLatin1String(portaria))
                      .toUtf8()
                      .constData());
        abrir(u'N');
        auto* lookup = f->EditCarCod->findChild<TCriadorLookup*>();
        ASSERT_NE(lookup, nullptr);
        const QVariantList valores = lookup->ValoresTela();
        EXPECT_TRUE(Lookups::CarregamentoDevolucao.Existe(aceita, valores));
        EXPECT_FALSE(Lookups::CarregamentoDevolucao.Existe(recusada, valores));
        f->EditCarCod->setText(QString::number(aceita));
        f->ListarNotas();
        EXPECT_EQ(notas(), QStringList{QString::number(aceita == 7 ? venda : outra)});
    }
}

} // namespace
