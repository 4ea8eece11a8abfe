// The lots of an entry invoice's lines: the invoice chosen from the list, lots typed per line against the product's
// lots, the save refused until they add up to the line, each save reversing what the database holds and entering
// what the screen holds (lot stock and movements), a customer return's pending lot stock, a note released meanwhile
// refused, and two workstations saving one note's lots: the last one's stand, the lot stock matching them.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/widgets/DBGrid.h"
#include "stock/lots/UnEntrLote.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormEntrLoteTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // Product 100 is controlled by lot, 101 is not. Invoice 901 (5001): 10 packages of 12 of product 100 and 5
        // of 101; 902 (5002) a customer return of 10 with 2 pending; 903 released, 904 of another company.
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (900, 'COMPRA', 'E', 'A', 'CO', 'G'), (901, 'DEVOLUCAO DE CLIENTE', 'E', 'A', 'DC', 'G');"
            "update est set estusacontrolelote = 'S' where estprocod = 100;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi,"
            " nfdtsai, nfdtlan, nfvl, nfcadhorario) values"
            " (901, 1, 50, 5001, '1', 900, 'NA', 'T', current_date, current_date, current_date, 600, now()),"
            " (902, 1, 50, 5002, '1', 901, 'NA', 'T', current_date, current_date, current_date, 500, now()),"
            " (903, 1, 50, 5003, '1', 900, 'SA', 'T', current_date, current_date, current_date, 500, now()),"
            " (904, 2, 50, 5004, '1', 900, 'NA', 'T', current_date, current_date, current_date, 500, now());"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod,"
            " nfiuvedes, nfiuveun, nfiqtde, nfiqtdedevolpend, nfiuvemult, nfivl) values"
            " (901, 1, 50, 5001, '1', 1, 100, 1000, 'FARDO', 'FD', 10, 0, 12, 500),"
            " (901, 1, 50, 5001, '1', 2, 101, 1010, 'FARDO', 'FD', 5, 0, 1, 100),"
            " (902, 1, 50, 5002, '1', 1, 100, 1000, 'FARDO', 'FD', 10, 2, 12, 500),"
            " (903, 1, 50, 5003, '1', 1, 100, 1000, 'FARDO', 'FD', 10, 0, 12, 500),"
            " (904, 2, 50, 5004, '1', 1, 100, 1000, 'FARDO', 'FD', 10, 0, 12, 500);"
            "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes) values"
            " (500, 100, 'PA', current_date, current_date + 90, 'LOTE A'),"
            " (501, 100, 'PB', current_date, current_date + 90, 'LOTE B'),"
            " (502, 100, 'PC', current_date, current_date + 90, 'LOTE C'),"
            " (503, 101, 'PD', current_date, current_date + 90, 'LOTE D');");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        delete tela.data();
        FaturamentoTeste::TearDown();
    }
    TFormEntrLote* abrir()
    {
        auto* t = new TFormEntrLote;
        MostrarAtiva(t);
        return t;
    }
    // "&Nova Entrada", the invoice taken from the list.
    void escolher(TFormEntrLote* t, int nota)
    {
        respostas.ResponderDialogo(escolherNaLista("nfcod", nota));
        t->tbBuscar->click();
        ASSERT_TRUE(t->QueryNF.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    // A lot typed in the panel and entered with Enter in the quantity.
    static void lote(TFormEntrLote* t, const char* codigo, const char* qtde, const char* pendente = nullptr)
    {
        Redigitar(t->EditLoteCod, QString::fromLatin1(codigo));
        if (pendente)
            Redigitar(t->EditQtdePend, QString::fromLatin1(pendente));
        Redigitar(t->EditQtde, QString::fromLatin1(qtde));
        QTest::keyClick(t->EditQtde, Qt::Key_Return);
    }
    // The invoice's lot rows: lot:quantity[:pending] by lot.
    QString linhas(int nota = 901)
    {
        return valor(QStringLiteral("select string_agg(nfilotelotecod || ':' || nfiloteqtde::numeric(15,0) || "
                                    "case when nfiloteqtdedevolpend > 0 then ':' || nfiloteqtdedevolpend::numeric(15,0) "
                                    "else '' end, ' ' order by nfilotelotecod) from nfilote where nfilotenfcod = %1")
                         .arg(nota));
    }
    // Each lot's stock (its company's and the lot's own, pending after a slash) next to what its movements add up to.
    QString estoques()
    {
        return valor("select string_agg(lotecod || ':' || coalesce(e.estloteqtde, 0)::numeric(15,0) || '/' ||"
                     " coalesce(e.estloteqtdepend, 0)::numeric(15,0) || '=' || ltestoque::numeric(15,0) || '=' ||"
                     " coalesce((select sum(case estlotemvnatcod when 'E' then 1 else -1 end * estlotemvqtde *"
                     " estlotemvuvemult)::numeric(15,0) from estlotemv where estlotemvlotecod = lotecod and"
                     " estlotemvpendente = 'N'), 0), ' ' order by lotecod) from lote left join estlote e on"
                     " e.estlotelotecod = lotecod and e.estloteempparcod = 1 where loteprocod = 100");
    }
    ScriptedAnswers respostas;
    QPointer<TFormEntrLote> tela;
};

TEST_F(FormEntrLoteTest, TheLotsOfALineAddUpToItBeforeTheyAreSaved)
{
    tela = abrir();
    // The list offers the company's supplier invoices waiting for release with a lot-controlled line.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        l.show();
        EXPECT_EQ(l.QueryLoc.RecordCount(), 2);
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("nfcod"), 901));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    tela->tbBuscar->click();
    ASSERT_TRUE(tela->QueryNF.IsEditing());
    EXPECT_EQ(tela->QueryNFI.RecordCount(), 1) << "only the lot-controlled line";
    EXPECT_TRUE(tela->PanelLote->isEnabled());
    EXPECT_TRUE(tela->EditQtdePend->isHidden()) << "no pending quantity outside a customer return";
    EXPECT_EQ(Achar<QLineEdit>(tela, "EditFornecedorDes")->text(), "MERCADO CENTRAL LTDA");

    // 6 and 3: refused, the message naming both; nothing written.
    lote(tela, "500", "6");
    lote(tela, "501", "3");
    EXPECT_EQ(tela->DBGridNFILote->model()->rowCount(), 2);
    tela->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              "A quantidade em lotes lançada difere com a quantidade do item.\r\nQtde Item: 10,00\r\nQtde Lotes: 9,00");
    EXPECT_EQ(valor("select count(*) from nfilote"), "0");
    EXPECT_TRUE(tela->QueryNF.IsEditing());

    // The lot typed again is the line's row altered, not a second one: 6 and 4 save.
    respostas.Responder(mrYes); // "Alterar"
    Redigitar(tela->EditLoteCod, QStringLiteral("501"));
    QTest::keyClick(tela->EditLoteCod, Qt::Key_Tab);
    ASSERT_TRUE(tela->EditQtde->hasFocus());
    EXPECT_EQ(tela->EditQtde->text(), "3");
    Digitar(tela->EditQtde, QStringLiteral("4"));
    EXPECT_EQ(tela->EditQtde->text(), "4") << "what is typed replaces the quantity loaded";
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    EXPECT_EQ(tela->DBGridNFILote->model()->rowCount(), 2);
    // The picture of docs/stock.md (TAVOREN_CAPTURA): the line's lots typed, before the save.
    FotografarTela(tela, {.Textos = {{"DBGridNFILote[0,0]", "500"}, {"DBGridNFI[0,0]", "100"}, {"DBEdit1", "900"}, {"DBEdit2", "5001"}, {"Label_DBEdit1", "Operação"}}});
    tela->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Lotes gravados com sucesso!");
    EXPECT_FALSE(tela->QueryNF.IsEditing());
    EXPECT_EQ(linhas(), "500:6 501:4");
    EXPECT_EQ(estoques(), "500:72/0=72=72 501:48/0=48=48 502:0/0=0=0") << "6 and 4 packages of 12";
    EXPECT_EQ(valor("select string_agg(concat_ws(':', nfilotenfnum, nfiltnfnum, nfiloteuvecod, nfiloteuvemult::numeric(15,0),"
                    " nfiltuvemult, nfiltnumero, nfiltqtde::numeric(15,0)), ' ' order by nfilotelotecod) from nfilote"),
              "5001:5001:1000:12:12:PA:6 5001:5001:1000:12:12:PB:4")
        << "both column families, as the entry against orders reads them";
    EXPECT_EQ(valor("select string_agg(distinct estlotemvrotina || '|' || estlotemvhistorico || '|' || estlotemvdoccod,"
                    " ',') from estlotemv"),
              "ENTRADA DE LOTE [v15.02.06.01]|ALIMENTANDO LOTE - LANCAMENTO DE ENTRADA DE LOTE|5001");

    // Saved again unchanged: each lot out and in again, its stock where it was.
    escolher(tela, 901);
    EXPECT_EQ(tela->DBGridNFILote->model()->rowCount(), 2) << "the saved lots shown";
    tela->tbGravar->click();
    EXPECT_EQ(linhas(), "500:6 501:4");
    EXPECT_EQ(estoques(), "500:72/0=72=72 501:48/0=48=48 502:0/0=0=0");
    EXPECT_EQ(valor("select string_agg(estlotemvlotecod || estlotemvnatcod, ' ' order by estlotemvcod) from estlotemv"),
              "500E 501E 500S 500E 501S 501E");

    // A lot deleted from the line, another the product's list offers: the deleted one's stock leaves with it.
    escolher(tela, 901);
    ASSERT_TRUE(tela->QueryNFILote.Locate(QStringLiteral("nfilotelotecod"), 501));
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir", confirmed
    tela->DBGridNFILote->OnDblClick(*tela->DBGridNFILote);
    EXPECT_EQ(tela->DBGridNFILote->model()->rowCount(), 1);
    // A code that is no lot of the line's product opens the list of the product's lots.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_EQ(l.QueryLoc.RecordCount(), 3) << "the lots of product 100 only";
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Código"), 502));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    Redigitar(tela->EditLoteCod, QStringLiteral("503"));
    tela->EditQtde->setFocus();
    EXPECT_EQ(tela->EditLoteCod->text(), "502");
    EXPECT_EQ(Achar<QLineEdit>(tela, "EditLoteDes")->text(), "LOTE C");
    Redigitar(tela->EditQtde, QStringLiteral("4"));
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    tela->tbGravar->click();
    EXPECT_EQ(linhas(), "500:6 502:4");
    EXPECT_EQ(estoques(), "500:72/0=72=72 501:0/0=0=0 502:48/0=48=48");
}

TEST_F(FormEntrLoteTest, TheChecksOfThePanel)
{
    tela = abrir();
    escolher(tela, 901);
    struct Caso {
        const char* lote;
        const char* qtde;
        const char* mensagem;
    } const casos[] = {
        {"", "6", "Informe o Lote."},
        {"500", "", "Informe a Quantidade."},
        {"500", "0", "A quantidade deve ser maior do que zero."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        tela->EditLoteCod->setText(QString::fromLatin1(c.lote));
        tela->EditQtde->setText(QString::fromLatin1(c.qtde));
        tela->EditQtdeEnter();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(tela->QueryNFILote.RecordCount(), 0);
    }
    // A lot of another product typed past its lookup.
    tela->EditLoteCod->setText(QStringLiteral("503"));
    tela->EditQtde->setText(QStringLiteral("6"));
    tela->EditQtdeEnter();
    EXPECT_EQ(respostas.Ultima().mensagem, "O lote informado não é um lote do produto do item.");
    EXPECT_EQ(tela->QueryNFILote.RecordCount(), 0);
}

TEST_F(FormEntrLoteTest, ACustomerReturnMovesThePendingLotStockToo)
{
    tela = abrir();
    escolher(tela, 902);
    EXPECT_FALSE(tela->EditQtdePend->isHidden());
    lote(tela, "500", "6", "3");
    lote(tela, "501", "4", "5");
    EXPECT_EQ(respostas.Ultima().mensagem, "A quantidade pendente não pode ser maior do que a quantidade.");
    lote(tela, "501", "4", "0");
    tela->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "A quantidade pendente em lotes lançada difere com a quantidade pendente do "
                                           "item.\r\nQtde Pend. Item: 2,00\r\nQtde Pend. Lotes: 3,00");
    respostas.Responder(mrYes); // "Alterar"
    Redigitar(tela->EditLoteCod, QStringLiteral("500"));
    tela->EditQtdePend->setFocus();
    Redigitar(tela->EditQtdePend, QStringLiteral("2"));
    Redigitar(tela->EditQtde, QStringLiteral("6"));
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    tela->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Lotes gravados com sucesso!");
    EXPECT_EQ(linhas(902), "500:6:2 501:4");
    EXPECT_EQ(estoques(), "500:72/24=72=72 501:48/0=48=48 502:0/0=0=0") << "2 pending packages of 12 on lot 500";
    EXPECT_EQ(valor("select count(*) from estlotemv where estlotemvpendente = 'S'"), "1");
}

TEST_F(FormEntrLoteTest, ANoteReleasedOrDeletedMeanwhileKeepsItsLots)
{
    tela = abrir();
    for (const char* outra : {"update nf set nfsta = 'SA' where nfcod = 901", "delete from nfi where nfinfcod = 901;"
                                                                              "delete from nf where nfcod = 901"}) {
        SCOPED_TRACE(outra);
        escolher(tela, 901);
        lote(tela, "500", "6");
        lote(tela, "501", "4");
        sql(outra);
        tela->tbGravar->click();
        EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("A nota fiscal"))) << respostas.Ultima().mensagem.toStdString();
        EXPECT_TRUE(tela->QueryNF.IsEditing()) << "the lots still as typed";
        EXPECT_EQ(tela->QueryNFILote.RecordCount(), 2);
        EXPECT_EQ(valor("select count(*) from nfilote"), "0");
        EXPECT_EQ(valor("select count(*) from estlotemv"), "0");
        tela->QueryNF.Cancel();
        sql("update nf set nfsta = 'NA' where nfcod = 901");
    }
    EXPECT_EQ(respostas.Ultima().mensagem, "A nota fiscal não existe mais (foi excluída em outra estação). Os lotes não "
                                           "foram gravados.");
}

TEST_F(FormEntrLoteTest, TwoWorkstationsSaveOneNotesLotsTheLastOnesStand)
{
    // Both load the note; this one saves 6 and 4, the other one then its 10 of lot 502 from what it loaded.
    tela = abrir();
    QPointer<TFormEntrLote> outra = abrir();
    escolher(outra, 901);
    MostrarAtiva(tela);
    escolher(tela, 901);
    lote(tela, "500", "6");
    lote(tela, "501", "4");
    tela->tbGravar->click();
    MostrarAtiva(outra);
    lote(outra, "502", "10");
    outra->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Lotes gravados com sucesso!");
    EXPECT_EQ(linhas(), "502:10");
    EXPECT_EQ(estoques(), "500:0/0=0=0 501:0/0=0=0 502:120/0=120=120")
        << "what the database held reversed, not what the other screen had loaded";
    delete outra.data();

    // At once on two connections: the second waits for the first's lock on the note, then reverses what it left.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    const auto gravacao = [](QList<TNFILote> lotes) {
        for (TNFILote& l : lotes) {
            l.Produto = 100;
            l.Embalagem = 1000;
            l.Multiplicador = 12;
        }
        return TGravacaoEntrLote{901, lotes, TFormEntrLote::Rotina(), 2};
    };
    QString erro;
    primeira.StartTransaction();
    GravarEntrLote(primeira, gravacao({{.Lote = 500, .Quantidade = 7}, {.Lote = 501, .Quantidade = 3}}));
    std::thread outraEstacao([&] {
        try {
            GravarEntrLote(segunda, gravacao({{.Lote = 501, .Quantidade = 2}, {.Lote = 502, .Quantidade = 8}}));
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outraEstacao.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(linhas(), "501:2 502:8");
    EXPECT_EQ(estoques(), "500:0/0=0=0 501:24/0=24=24 502:96/0=96=96");
}

} // namespace
