// The cancellation reversal screen driven by its components: the listing of cancelled invoices, the refusals as one
// table, a reversal that brings back the invoice, its order, its stock and its installments, why the order comes back
// invoiced and not approved, a failing title reversal that leaves everything cancelled, and two stations restoring
// one invoice at once.
#include "FaturamentoTeste.h"
#include "invoicing/billing/UnFaturarCarga.h"
#include "invoicing/cancellation/UnEstCancNF.h"
#include "invoicing/cancellation/UnEstornoCancelamentoNF.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;
using namespace Qt::StringLiterals;

namespace {

class FormEstCancNFTest : public FaturamentoTeste {
protected:
    void TearDown() override
    {
        delete f.data();
        FaturamentoTeste::TearDown();
    }
    // An order of client 50 invoiced and then cancelled as the cancellation screen leaves it: the invoice 'EX', its
    // stock back, its installments 'X' and the order excluded.
    int cancelada(int pedido, const QList<TLinha>& linhas = {{100, "5", "10.00"}, {101, "3", "7.50"}})
    {
        this->pedido(pedido, 50, linhas, 2, 1);
        faturar(pedido);
        const int nota = valor(QStringLiteral("select nfcod from nf where nfpvcod = %1").arg(pedido)).toInt();
        db().exec(QStringLiteral("select f_cancelar_nf(%1, 2, 'DIGITACAO ERRADA');"
                                 "update pv set pvsta = 'EX' where pvcod = %2")
                      .arg(nota)
                      .arg(pedido)
                      .toUtf8()
                      .constData());
        return nota;
    }
    void abrir(int nota)
    {
        f = new TFormEstCancNF;
        MostrarAtiva(f);
        respostas.ResponderDialogo(escolherNaLista("nfcod", nota));
        f->tbBuscar->click();
    }
    // Estornar, answering the question Yes; the last message shown.
    QString estornar(bool pergunta = true)
    {
        if (pergunta)
            respostas.Responder(mrYes);
        f->tbEst->click();
        return respostas.Ultima().mensagem;
    }
    QString situacao(int nota)
    {
        return linhas(QStringLiteral("select nfsta, (select pvsta from pv where pvcod = nfpvcod) from nf where nfcod = %1")
                          .arg(nota))
               + u'|' + linhas("select estprocod, estqtde from est where estprocod in (100, 101) order by 1");
    }

    ScriptedAnswers respostas;
    QPointer<TFormEstCancNF> f;
};

// The company's cancelled outgoing invoices, newest code first; never another company's, a valid one, an incoming
// one or a fiscal coupon's (also one whose species is unset is offered).
TEST_F(FormEstCancNFTest, ListingOffersTheCompanysCancelledOutgoingInvoices)
{
    const int nota = cancelada(1);
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (700, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie) values"
        " (901, 1, 50, 1, '1', 500, 'EX', null), (902, 1, 50, 2, '1', 500, 'FT', 'NF'),"
        " (903, 1, 50, 3, '1', 700, 'EX', 'NF'), (904, 1, 50, 4, 'ECF', 500, 'EX', 'ECF'),"
        " (905, 3, 50, 5, '1', 500, 'EX', 'NF')");
    f = new TFormEstCancNF;
    MostrarAtiva(f);
    QStringList vistas;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            vistas << l.QueryLoc[u"nfcod"].AsString();
        return int(mrCancel);
    });
    f->tbBuscar->click();
    EXPECT_EQ(vistas, (QStringList{"901", QString::number(nota)}));
    EXPECT_FALSE(f->tbEst->isEnabled());
}

// The refusals, each a warning that writes nothing; equal quantities pass.
TEST_F(FormEstCancNFTest, RefusalsLeaveTheInvoiceCancelled)
{
    respostas.AceitarAvisos();
    const struct {
        const char* caso;
        const char* antes; // %1 the invoice, %2 its order
        QString mensagem;  // '' the reversal goes through
    } casos[] = {
        {"order invoiced again", "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, "
                                 "nfpvcod) values (950, 1, 50, 77, '1', 500, 'FT', %2)",
         QStringLiteral("O pedido: %2 já está faturado na nota: 950")},
        {"free stock below the item", "update est set estqtderes = 96 where estprocod = 100",
         QStringLiteral("O produto: ARROZ não possui quantidade em estoque para estornar esse cancelamento.\r\nQtde "
                        "Disp: 4,00\r\nQtde Item: 5,00\r\n")},
        {"cancellation protocol", "update nfe set nfe_infcanc_nprot = '353260000012345' where nfe_nfcod = %1",
         QStringLiteral("A NF-e da nota fiscal %3 possui protocolo de cancelamento (353260000012345): esse número não "
                        "pode voltar a valer.")},
        {"disablement protocol", "update nfe set nfe_infinut_nprot = '353260000054321' where nfe_nfcod = %1",
         QStringLiteral("A NF-e da nota fiscal %3 possui protocolo de inutilização (353260000054321): esse número não "
                        "pode voltar a valer.")},
        {"denial protocol", "update nfe set nfe_infdeneg_nprot = '353260000099999' where nfe_nfcod = %1",
         QStringLiteral("A NF-e da nota fiscal %3 possui protocolo de denegação (353260000099999): esse número não "
                        "pode voltar a valer.")},
        {"free stock equal to the item", "update est set estqtderes = 95 where estprocod = 100", QString()},
    };
    int pedido = 10;
    for (const auto& c : casos) {
        ++pedido;
        sql("update est set estqtderes = 0");
        const int nota = cancelada(pedido);
        const QString numero = valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(nota));
        const auto preencher = [&](QString t) {
            return t.replace(u"%1"_s, QString::number(nota)).replace(u"%2"_s, QString::number(pedido))
                .replace(u"%3"_s, numero);
        };
        db().exec(preencher(QString::fromUtf8(c.antes)).toUtf8().constData());
        const QString antes = situacao(nota);
        abrir(nota);
        ASSERT_TRUE(f->tbEst->isEnabled()) << c.caso;
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(estornar(), QStringLiteral("Nota Fiscal Estornada.")) << c.caso;
            EXPECT_EQ(valor(QStringLiteral("select nfsta from nf where nfcod = %1").arg(nota)), "SA") << c.caso;
        } else {
            EXPECT_EQ(estornar(false), preencher(c.mensagem)) << c.caso;
            EXPECT_EQ(situacao(nota), antes) << c.caso;
            EXPECT_TRUE(f->tbEst->isEnabled()) << c.caso << ": the invoice stays on view";
        }
        delete f.data();
    }
}

// The invoice valid again with its status row, its order invoiced, one outgoing movement per item with the
// reversal's texts, its installments open again; the screen back to empty.
TEST_F(FormEstCancNFTest, AReversalBringsBackInvoiceOrderStockAndInstallments)
{
    respostas.AceitarAvisos();
    const int nota = cancelada(1);
    sql("update nf set nfobs = 'ENTREGAR PELA MANHA' where nfcod = (select max(nfcod) from nf)");
    abrir(nota);
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_TRUE(f->MemoObs->isReadOnly());
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    FotografarTela(f, {.Textos = {{"DBEdit9", QStringLiteral("MERCADO CENTRAL LTDA")},
                                  {"DBGrid1[0,1]", QStringLiteral("ARROZ")}}});
    const QString antes = valor("select max(estmvcod) from estmv");
    EXPECT_EQ(estornar(), QStringLiteral("Nota Fiscal Estornada."));
    EXPECT_EQ(situacao(nota), QStringLiteral("SA,FT|100,95.0000;101,97.0000"));
    EXPECT_EQ(linhas(QStringLiteral("select estmvprocod, estmvnatcod, estmvqtde, estmvrotina, estmvhistorico, "
                                    "estmvorigem, estmvdoccod from estmv where estmvcod > %1 order by estmvcod")
                         .arg(antes)),
              QStringLiteral("100,S,5.0000,ESTORNO DE CANCELAMENTO DE NOTA FISCAL [V15.5.18.1],ESTORNO DE "
                             "CANCELAMENTO DE NOTA FISCAL,ESTORNO CANCELAMENTO,%1;101,S,3.0000,ESTORNO DE "
                             "CANCELAMENTO DE NOTA FISCAL [V15.5.18.1],ESTORNO DE CANCELAMENTO DE NOTA "
                             "FISCAL,ESTORNO CANCELAMENTO,%1")
                  .arg(nota));
    EXPECT_EQ(linhas(QStringLiteral("select cprpgcod, cprpgsta from cprpg join cpr on cprcod = cprpgcprcod where "
                                    "cprnfcod = %1 order by 1")
                         .arg(nota)),
              QStringLiteral("1,A;2,A"));
    EXPECT_EQ(linhas(QStringLiteral("select nfsnfsta, nfsdhf is null from nfs join nf on nfsnfnum = nfnum and nfsnfserie "
                                    "= nfserie and nfsnfparcod = nfparcod where nfcod = %1 order by nfsdhi, nfsnfsta")
                         .arg(nota))
                  .right(9),
              QStringLiteral("EX,f;SA,t"));
    EXPECT_FALSE(f->QueryNF.Active());
    EXPECT_FALSE(f->tbEst->isEnabled());
    EXPECT_TRUE(f->MemoObs->toPlainText().isEmpty());
}

// Why the order comes back invoiced: left approved, as the cancellation's reversal once did, the counter's
// invoicing takes it again and the one order has two valid invoices.
TEST_F(FormEstCancNFTest, AnOrderLeftApprovedWouldBeInvoicedASecondTime)
{
    const int nota = cancelada(1);
    respostas.AceitarAvisos();
    EstornarCancelamentoNF(dbkuo(), {nota, 1, 2, QStringLiteral("ESTORNO")});
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 1"), StatusPedidoEstornoCancelamento());
    const QString estoque = linhas("select estprocod, estqtde from est order by 1");
    FaturarCarga(0, 1, {1}, TDadosFaturamento{}, QString(), false);
    EXPECT_EQ(valor("select count(*) from nf where nfpvcod = 1 and nfsta <> 'EX'"), "1") << "invoiced 'FT': left alone";
    sql("update pv set pvsta = 'AA' where pvcod = 1");
    FaturarCarga(0, 1, {1}, TDadosFaturamento{}, QString(), false);
    EXPECT_EQ(valor("select count(*) from nf where nfpvcod = 1 and nfsta <> 'EX'"), "2") << "approved: invoiced again";
    EXPECT_NE(linhas("select estprocod, estqtde from est order by 1"), estoque);
}

// A refusal of the title reversal (an installment no longer cancelled) rolls everything back.
TEST_F(FormEstCancNFTest, AFailedTitleReversalLeavesEverythingCancelled)
{
    respostas.AceitarAvisos();
    const int nota = cancelada(1);
    sql("update cprpg set cprpgsta = 'A' where cprpgcod = 2");
    const QString antes = situacao(nota);
    const QString movimentos = valor("select count(*) from estmv");
    abrir(nota);
    EXPECT_EQ(estornar(), QStringLiteral("Erro ao estornar Nota. \r\nO cancelamento não pode ser estornado: a conta não "
                                         "está cancelada."));
    EXPECT_EQ(situacao(nota), antes);
    EXPECT_EQ(valor("select count(*) from estmv"), movimentos);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nfs join nf on nfsnfnum = nfnum and nfsnfparcod = nfparcod "
                                   "where nfcod = %1 and nfsnfsta = 'SA'")
                        .arg(nota)),
              "0");
    EXPECT_TRUE(f->QueryNF.Active()) << "the invoice stays on view";
}

// Two stations restore one invoice (of an operation without receivable) at the same moment, both held at the
// invoice until a third session lets it go: one restores it, the other is refused; the stock leaves once.
TEST_F(FormEstCancNFTest, TwoStationsRestoringOneInvoiceMoveTheStockOnce)
{
    sql("update opnf set opnfcpr = 'N' where opnfcod = 500");
    const int nota = cancelada(1);
    abrir(nota);
    respostas.AceitarAvisos();
    respostas.Responder(mrYes);

    TDatabase outra;
    outra.Open(params());
    QString erroOutra;
    db().exec(QStringLiteral("begin; select nfcod from nf where nfcod = %1 for update").arg(nota).toUtf8().constData());
    std::thread estacao([&] {
        try {
            EstornarCancelamentoNF(outra, {nota, 1, 3, QStringLiteral("OUTRA ESTACAO")});
        } catch (const std::exception& e) {
            erroOutra = QString::fromUtf8(e.what());
        }
    });
    std::thread soltar = QuandoBloquear([&] { db().exec("commit"); }, 2);
    f->tbEst->click();
    soltar.join();
    estacao.join();
    const QString recusa = QStringLiteral("não está cancelada");
    const QString minha = respostas.Ultima().mensagem;
    EXPECT_NE(erroOutra.contains(recusa), minha.contains(recusa)) << erroOutra.toStdString() << " / "
                                                                   << minha.toStdString();
    EXPECT_EQ(situacao(nota), QStringLiteral("SA,FT|100,95.0000;101,97.0000"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from estmv where estmvorigem = 'ESTORNO CANCELAMENTO'")), "2");
}

} // namespace
