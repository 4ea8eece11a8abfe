// The form print dispatcher over two invoices of two layouts: the printer of each layout (the caller's, the question
// before a layout after the first, each layout's own), the selection's conditions bound as values, cancelled
// invoices never selected, and the series-G rule marking the drafts printed without printing them.
#include "FaturamentoTeste.h"

#include "framework/data/AvisosSaida.h"
#include "framework/routines/UnFormImpressoras.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLabel>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ImpressaoFormularioTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        RegistrarDialogoImpressoras();
        // Order 1 invoiced under 500 (layout 6, the draft), order 2 under 501 (layout 1: no routine of the program;
        // its printer not a port of the machine).
        sql("update conf set conflayrascunho = 1, conf_imprimenotag = 'S' where confempparcod = 1;"
            "insert into lay (laycod, laydes) values (6, 'RASCUNHO') on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
            " (501, 'VENDA FORMULARIO', 'S', 'A', 'VE', 'GC', 'NF', 'S');"
            "update eol set eollaycod = 6 where eolopnfcod = 500;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 501, 1);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp) values (1, 6, 2000, '1', 'fila_teste');"
            "update el set elimp = 'MATRICIAL 2' where ellaycod = 1");
        pedido(1, 50, {{100, "5", "10.00"}});
        faturar(1);
        // The second invoice numbered by layout 1 as the first, then moved to operation 501.
        sql("update eol set eollaycod = 1 where eolopnfcod = 500");
        pedido(2, 50, {{101, "3", "7.50"}});
        faturar(2);
        sql("update nf set nfopnfcod = 501 where nfpvcod = 2; update eol set eollaycod = 6 where eolopnfcod = 500");
    }
    static QString resumo(const QList<TLayoutImpresso>& l)
    {
        QStringList r;
        for (const TLayoutImpresso& i : l)
            r << QStringLiteral("%1:%2:%3").arg(i.Layout).arg(i.Impressora).arg(i.Rotina ? QStringLiteral("S") : QStringLiteral("N"));
        return r.join(u' ');
    }
    // The layouts of the invoices a selection finds, in order.
    static QString layouts(const TSelecaoNotasFormulario& Selecao, const TOpcoesImpressaoFormulario& Opcoes)
    {
        const TSelecaoLayout s = FiltroNotasFormulario(Selecao, Opcoes);
        QStringList l;
        TQuery q(QStringLiteral("select distinct eollaycod ") + s.SQL + QStringLiteral(" order by 1"));
        q.Open(s.Parametros);
        for (q.First(); !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(u' ');
    }
    TSelecaoNotasFormulario selecao() const
    {
        TSelecaoNotasFormulario s;
        s.Empresa = 1;
        s.Pedidos = {1, 2};
        return s;
    }
    TFilaImpressaoDuplo fila;
    ScriptedAnswers respostas;
};

} // namespace

TEST_F(ImpressaoFormularioTest, APrinterPerLayout)
{
    TOpcoesImpressaoFormulario o;
    o.Impressora = fila.Fila();
    // Interactive: the first layout on the given printer, the question before the next; cancelled, it is skipped.
    QString pergunta;
    respostas.ResponderDialogo([&](QWidget& w) {
        for (auto* l : w.findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Prepare")))
                pergunta = l->text();
        return int(mrCancel);
    });
    EXPECT_EQ(resumo(ImprimirNotasFormulario(selecao(), o)), QStringLiteral("1:fila_teste:N"));
    EXPECT_EQ(pergunta, QStringLiteral("Prepare a impressora com o Layout : 6"));
    EXPECT_TRUE(fila.Recebido().isEmpty());

    // Not interactive: both on the given printer, the draft printed.
    o.Interativo = false;
    respostas.AceitarAvisos();
    EXPECT_EQ(resumo(ImprimirNotasFormulario(selecao(), o)), QStringLiteral("1:fila_teste:N 6:fila_teste:S"));
    EXPECT_TRUE(QString::fromLatin1(fila.Recebido()).contains(QStringLiteral("PEDIDO: 0000001")));

    // No printer given: each layout's own.
    o.Impressora.clear();
    EXPECT_EQ(resumo(ImprimirNotasFormulario(selecao(), o)), QStringLiteral("1:MATRICIAL 2:N 6:fila_teste:S"));
}

// A layout with no form prints nothing and says why: the NF-e's (by its number or by its model) names where its
// DANFE is printed.
TEST_F(ImpressaoFormularioTest, ALayoutWithNoFormSaysWhyNothingPrinted)
{
    sql("insert into lay (laycod, laydes, laymodelo) values (55, 'NF-E', '55'), (70, 'NFC-E', '65') "
        "on conflict (laycod) do update set laymodelo = excluded.laymodelo");
    const QString danfe = QStringLiteral("o DANFE é impresso pelo emissor de NF-e, aberto em Faturamento > Nota Fiscal "
                                         "Eletrônica, atalho 189.");
    const struct {
        int layout;
        QString aviso;
    } casos[] = {
        {1, QStringLiteral("Nada foi impresso: o Layout 1 não tem formulário de impressão no programa.")},
        {55, QStringLiteral("Nada foi impresso: o Layout 55 é de nota fiscal eletrônica, que não tem formulário; ") + danfe},
        {70, QStringLiteral("Nada foi impresso: o Layout 70 é de nota fiscal eletrônica, que não tem formulário; ") + danfe},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update eol set eollaycod = %1 where eolopnfcod = 501").arg(c.layout).toUtf8().constData());
        TOpcoesImpressaoFormulario o;
        o.Impressora = fila.Fila();
        TSelecaoNotasFormulario s = selecao();
        s.Pedidos = {2};
        LimparAvisosSaida();
        EXPECT_EQ(resumo(ImprimirNotasFormulario(s, o)), QStringLiteral("%1:fila_teste:N").arg(c.layout));
        EXPECT_EQ(AvisosSaida(), QStringList{c.aviso}) << c.layout;
    }
    EXPECT_TRUE(fila.Recebido().isEmpty());
}

TEST_F(ImpressaoFormularioTest, TheSelectionIsBound)
{
    respostas.AceitarAvisos();
    TOpcoesImpressaoFormulario o;
    o.Impressora = QStringLiteral("<Arquivo>");
    o.Interativo = false;
    const auto so = [&](auto ajuste) {
        TSelecaoNotasFormulario s = selecao();
        ajuste(s);
        return s;
    };
    const struct {
        const char* caso;
        TSelecaoNotasFormulario selecao;
        const char* layouts;
    } casos[] = {
        {"a series carrying SQL", so([](auto& s) { s.Serie = QStringLiteral("1' or '1'='1"); }), ""},
        {"its series", so([](auto& s) { s.Serie = QStringLiteral("1"); }), "1 6"},
        {"another company", so([](auto& s) { s.Empresa = 2; }), ""},
        {"one order", so([](auto& s) { s.Pedidos = {2}; }), "1"},
        {"numbers from", so([](auto& s) { s.NumeroInicial = 1500; }), "6"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(layouts(c.selecao, o), QString::fromLatin1(c.layouts)) << c.caso;
    // Nothing to print is said; a cancelled invoice is never selected.
    sql("update nf set nfsta = 'EX' where nfpvcod = 2");
    const qsizetype antes = respostas.Mensagens().size();
    EXPECT_EQ(ImprimirNotasFormulario(so([](auto& s) { s.Pedidos = {2}; }), o).size(), 0);
    ASSERT_EQ(respostas.Mensagens().size(), antes + 1);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
}

// The printed and load filters read only the histories of the invoices' own company and series, with or without a
// series chosen and alongside every other value bound: order 1's invoice printed; the same number and partner as
// order 2's printed in another series and in another company, and its load effected in another company.
TEST_F(ImpressaoFormularioTest, TheHistoriesAreTheInvoicesOwn)
{
    sql("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) "
        " select 1, nfparcod, nfnum, nfserie, 'IM', now(), now() from nf where nfpvcod = 1"
        " union all select 1, nfparcod, nfnum, '9', 'IM', now(), now() from nf where nfpvcod = 2"
        " union all select 2, nfparcod, nfnum, nfserie, 'IM', now(), now() from nf where nfpvcod = 2;"
        "update nf set nfpvcarcod = 77 where nfpvcod = 2;"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (2, 77, 'EF', now())");
    const struct {
        const char* serie;
        const char* impressas;
        const char* layouts;
    } casos[] = {
        {"", "N", "1"}, {"1", "N", "1"}, {"", "S", "6"}, {"1", "S", "6"}, {"9", "S", ""},
    };
    for (const auto& c : casos) {
        TSelecaoNotasFormulario s = selecao();
        s.Serie = QString::fromLatin1(c.serie);
        s.NumeroInicial = 1;
        TOpcoesImpressaoFormulario o;
        o.FiltroImpressas = QString::fromLatin1(c.impressas);
        o.StatusCarga = QStringLiteral("EF");
        EXPECT_EQ(layouts(s, o), QString::fromLatin1(c.layouts)) << c.serie << c.impressas;
    }
    // Effected in the invoices' own company, the load takes its invoice out.
    sql("update cars set carscarempparcod = 1 where carscarcod = 77");
    TOpcoesImpressaoFormulario o;
    o.FiltroImpressas = QStringLiteral("N");
    o.StatusCarga = QStringLiteral("EF");
    EXPECT_EQ(layouts(selecao(), o), QString());
}

// Printed is whether an invoice's history ever had a printed row, whatever wrote it and in which order: order 1's
// invoice (layout 6) and order 2's (layout 1) through the history's writes, one after the other.
TEST_F(ImpressaoFormularioTest, PrintedIsWhatTheHistorySays)
{
    const struct {
        const char* caso;
        const char* sql;
        const char* naoImpressas;
        const char* impressas;
    } passos[] = {
        {"nothing printed", "", "1 6", ""},
        {"order 1 printed",
         "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) select "
         " nfempparcod, nfparcod, nfnum, nfserie, 'IM', now(), now() from nf where nfpvcod = 1",
         "1", "6"},
        {"a later status over its 'IM'", "update nf set nfsta = 'CA' where nfpvcod = 1", "1", "6"},
        {"its printed row given another status", "update nfs set nfsnfsta = 'RE' where nfsnfsta = 'IM'", "1 6", ""},
        {"and 'IM' again", "update nfs set nfsnfsta = 'IM' where nfsnfsta = 'RE'", "1", "6"},
        {"its printed row deleted", "delete from nfs where nfsnfsta = 'IM'", "1 6", ""},
        {"order 2's printed row written before its invoice",
         "create temp table nota2 as select * from nf where nfpvcod = 2; delete from nf where nfpvcod = 2;"
         "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) select "
         " nfempparcod, nfparcod, nfnum, nfserie, 'IM', now(), now() from nota2;"
         "insert into nf select * from nota2",
         "6", "1"},
        {"a mark written by hand", "update nf set nfimpressa = 'N' where nfpvcod = 2", "6", "1"},
        {"order 1's invoice moved onto order 2's key",
         "update nf set nfparcod = (select nfparcod from nota2), nfnum = (select nfnum from nota2),"
         " nfserie = (select nfserie from nota2), nftipoemissao = 'T' where nfpvcod = 1",
         "", "1 6"},
        {"and onto a key of its own", "update nf set nfnum = nfnum + 1000 where nfpvcod = 1", "6", "1"},
        {"the history emptied", "truncate nfs", "1 6", ""},
    };
    // By their codes, which stay when an invoice moves to another key.
    TSelecaoNotasFormulario notas;
    notas.Empresa = 1;
    for (int pedido : {1, 2})
        notas.Notas << valor(QStringLiteral("select nfcod from nf where nfpvcod = %1").arg(pedido)).toInt();
    for (const auto& p : passos) {
        if (*p.sql)
            sql(p.sql);
        TOpcoesImpressaoFormulario o;
        o.FiltroImpressas = QStringLiteral("N");
        EXPECT_EQ(layouts(notas, o), QString::fromLatin1(p.naoImpressas)) << p.caso;
        o.FiltroImpressas = QStringLiteral("S");
        EXPECT_EQ(layouts(notas, o), QString::fromLatin1(p.impressas)) << p.caso;
    }
}

// Two sessions writing one invoice's printed rows without locking the invoice first: whichever of the two writes
// last waits for the first, and the mark ends as the histories say.
TEST_F(ImpressaoFormularioTest, TwoSessionsWritingOnePrintedHistoryLeaveTheMarkAsItSays)
{
    const QString chave = QStringLiteral("(nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie) = (select nfempparcod, "
                                         "nfparcod, nfnum, nfserie from nf where nfpvcod = 1)");
    const QString impressa = QStringLiteral(
        "insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) select "
        "nfempparcod, nfparcod, nfnum, nfserie, 'IM', now(), now() from nf where nfpvcod = 1");
    // One of the printed rows deleted: the first or the last of them.
    auto apagar = [&](const char* qual) {
        return QStringLiteral("delete from nfs where ctid = (select %1(ctid) from nfs where %2 and nfsnfsta = 'IM')")
            .arg(QLatin1String(qual), chave);
    };
    const struct {
        const char* caso;
        int impressas; // the invoice's printed rows before
        QString primeiro, segundo;
        const char* marca;
    } casos[] = {
        {"the last printed row deleted while another is written", 1, apagar("min"), impressa, "S"},
        {"a printed row written while the last one before it is deleted", 1, impressa, apagar("min"), "S"},
        {"the last two printed rows deleted one by each", 2, apagar("min"), apagar("max"), "N"},
    };
    pg::Connection outra;
    outra.open(params());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db().exec(QStringLiteral("delete from nfs where %1 and nfsnfsta = 'IM'").arg(chave));
        for (int i = 0; i < c.impressas; ++i)
            db().exec(impressa);
        // The first holds its change open until the second waits on it (or, should it not wait, has ended).
        outra.exec("begin");
        outra.exec(c.primeiro);
        std::thread fim = QuandoBloquear([&outra] { outra.exec("commit"); });
        db().exec(c.segundo);
        fim.join();
        EXPECT_EQ(linhas(QStringLiteral("select nfimpressa, f_nf_impressa(nfempparcod, nfparcod, nfnum, nfserie) "
                                        "from nf where nfpvcod = 1")),
                  QStringLiteral("%1,%1").arg(QLatin1String(c.marca)));
    }
}

// Layout 6 of series G while the company prints series G to a file only: the drafts are marked printed and not
// printed unless forced; then the filter of printed invoices tells them apart.
TEST_F(ImpressaoFormularioTest, TheSeriesGRuleMarksTheDrafts)
{
    sql("update conf set conf_imprimenotag = 'N'; update el set elserie = 'G' where ellaycod = 6");
    respostas.AceitarAvisos();
    TOpcoesImpressaoFormulario o;
    o.Impressora = fila.Fila();
    o.Interativo = false;
    TSelecaoNotasFormulario s = selecao();
    s.Pedidos = {1};
    EXPECT_EQ(resumo(ImprimirNotasFormulario(s, o)), QStringLiteral("6:fila_teste:S"));
    EXPECT_TRUE(fila.Recebido().isEmpty());
    EXPECT_EQ(linhas("select nfsta, (select count(*) from nfs where nfsnfnum = nfnum and nfsnfsta = 'IM' and "
                     "nfsdhf is null) from nf where nfpvcod = 1"),
              QStringLiteral("IM,1"));
    o.FiltroImpressas = QStringLiteral("N");
    const qsizetype antes = respostas.Mensagens().size();
    EXPECT_TRUE(ImprimirNotasFormulario(s, o).isEmpty());
    EXPECT_EQ(respostas.Mensagens().size(), antes + 1);
    o.FiltroImpressas = QStringLiteral("S");
    o.ForcarRascunho = true;
    o.Observacao = QStringLiteral("REIMPRESSAO");
    EXPECT_EQ(resumo(ImprimirNotasFormulario(s, o)), QStringLiteral("6:fila_teste:S"));
    EXPECT_FALSE(fila.Recebido().isEmpty());
    EXPECT_EQ(valor("select count(*) from nfs where nfsobs = 'REIMPRESSAO'"), QStringLiteral("1"));
}
