// Invoices on their pre-printed forms through the dispatcher: the spool bytes of each text layout against golden
// files (one table, a row per layout, target and case), probes of the position table read through the ESC/P page
// reader, the break rule's cases, the dispatcher's and the order print's edge cases, and the printed marks (after
// delivery only, once, one open period under two connections).
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "platform/PortaDispositivo.h"
#include "printing/forms/FormularioTexto.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "printing/forms/LayoutsFormulario.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormulariosNotaTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        RegistrarDialogoImpressoras();
        DefinirRelogioFormularios([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 20, 30)); });
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Nota.txt"));
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Pedido.txt"));
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Notas.txt"));
        // Company 1 with its telephone and fixed message; client 50 with its delivery block; a payment plan.
        sql("update par set parfone = '6133224455' where parcod = 1;"
            "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
            "update par set parcnpjcpf = '11222333000181', parierg = '0712345600155', parfan = 'MERCADO CENTRAL'"
            " where parcod = 50;"
            "update cli set cliruaent = 'QUADRA 10 LOTE 5', clibaient = 'ASA NORTE', clicepent = '70000000',"
            " clifoneent = '6133001122', clicontato = 'MARIA' where cliparcod = 50;"
            "insert into pp (ppcod, ppdes) values (3, 'PRAZO 30');"
            // 25 more products, for the invoices that take more than one form.
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select 110 + g, 'ITEM ' ||"
            " lpad(g::text, 2, '0'), 1, 1, '10063021', 'R' || g from generate_series(0, 24) g;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (110 + g) * 10, 110 + g, 'V', 'FARDO',"
            " 'FD', 1, 110 + g, 1, 1, 1, 1, 1 from generate_series(0, 24) g;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 110 + g, 100, 100, 0, 0, 0, 0, 10, 11, 1"
            " from generate_series(0, 24) g");
        pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 2);
        faturar(1);
        sql("update pv set pvppcod = 3, pvpedcli = 'PC-77' where pvcod = 1;"
            "update eol set eollaycod = 23 where eolopnfcod = 500;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 23, 0, '1',"
            " 'fila_teste', 23);"
            // The installments keep their terms from the fixed issue date, so the forms print no day of the run.
            "update cprpg set cprpgdvenc = date '2026-03-02' + (cprpgdvenc - nfdemi::date) from cpr join nf on"
            " nfcod = cprnfcod where cprpgcprcod = cprcod and nfdemi::date <> '2026-03-02';"
            "update nf set nfdemi = '2026-03-02', nfdsai = '2026-03-02';"
            "update nfi set nfi_val_vendido = nfivt / nfiqtde");
        m_inicial = valor("select nfsta from nf where nfpvcod = 1");
    }
    void TearDown() override
    {
        DefinirRelogioFormularios({});
        DefinirRelatorioNotas({});
        FaturamentoTeste::TearDown();
    }
    // An invoice of `itens` lines of one unit, invoiced for order `codigo` on layout 23 as the others.
    void notaComItens(int codigo, int itens)
    {
        QList<TLinha> l;
        for (int i = 0; i < itens; ++i)
            l.append({110 + i, "1", "2.00"});
        sql("update eol set eollaycod = 1 where eolopnfcod = 500");
        pedido(codigo, 50, l);
        faturar(codigo);
        sql("update eol set eollaycod = 23 where eolopnfcod = 500;"
            // The installments keep their terms from the fixed issue date, so the forms print no day of the run.
            "update cprpg set cprpgdvenc = date '2026-03-02' + (cprpgdvenc - nfdemi::date) from cpr join nf on"
            " nfcod = cprnfcod where cprpgcprcod = cprcod and nfdemi::date <> '2026-03-02';"
            "update nf set nfdemi = '2026-03-02', nfdsai = '2026-03-02';"
            "update nfi set nfi_val_vendido = nfivt / nfiqtde where nfiqtde <> 0");
    }
    static TSelecaoNotasFormulario pedidos(QList<int> p)
    {
        TSelecaoNotasFormulario s;
        s.Empresa = 1;
        s.Pedidos = std::move(p);
        return s;
    }
    // The desktop file of the last "<Arquivo>" run (the invoice forms' and layout 7's "Nota.txt", the other order
    // slips' "Pedido.txt", layout 19's "Notas.txt"), removed as it is read.
    static QByteArray arquivoDesktop()
    {
        for (const char* nome : {"/Nota.txt", "/Pedido.txt", "/Notas.txt"}) {
            QFile f(ObterPastaDesktop() + QString::fromLatin1(nome));
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                f.remove();
                return bytes;
            }
        }
        return QByteArray("(no file)");
    }
    // An invoice of order `codigo` for client 50 with these lines and payment plan, its dates and installments
    // fixed as SetUp's; its operation's layout left at 23.
    void notaPedido(int codigo, const QList<TLinha>& l, int plano, int cliente = 50)
    {
        sql("update eol set eollaycod = 1 where eolopnfcod = 500");
        pedido(codigo, cliente, l, plano, 2);
        faturar(codigo);
        sql(QStringLiteral("update eol set eollaycod = 23 where eolopnfcod = 500;"
                           "update cprpg set cprpgdvenc = date '2026-03-02' + (cprpgdvenc - nfdemi::date) from cpr join nf"
                           " on nfcod = cprnfcod where cprpgcprcod = cprcod and nfdemi::date <> '2026-03-02';"
                           "update nf set nfdemi = '2026-03-02', nfdsai = '2026-03-02' where nfpvcod = %1;"
                           "update nfi set nfi_val_vendido = nfivt / nfiqtde from nf where nfiqtde <> 0 and nfpvcod = %1"
                           " and nfinfnum = nfnum and nfinfserie = nfserie")
                .arg(codigo)
                .toUtf8()
                .constData());
    }
    // The order slips' settings: their el rows on the test queue (no form capacity: they do not read it), the
    // payment plans of 3 to 9 installments and ten more products (ITEM 25 to ITEM 34).
    void prepararPedidos()
    {
        sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
            " 0 from unnest(array[2, 3, 4, 5, 7]) l on conflict do nothing;"
            "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) select n, n || 'X', n, 'S',"
            " (select string_agg((30 * d)::text, ';') from generate_series(1, n) d) from generate_series(3, 9) n;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select 110 + g, 'ITEM ' ||"
            " lpad(g::text, 2, '0'), 1, 1, '10063021', 'R' || g from generate_series(25, 34) g;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (110 + g) * 10, 110 + g, 'V', 'FARDO',"
            " 'FD', 1, 110 + g, 1, 1, 1, 1, 1 from generate_series(25, 34) g;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 110 + g, 100, 100, 0, 0, 0, 0, 10, 11, 1"
            " from generate_series(25, 34) g");
    }
    // The invoice forms' settings: their el rows on the test queue (13 on forms of 20 item lines, the others of 10),
    // a load of carrier 60 with driver 61 and vehicle 1, a cheque collection type, a plan of ten installments and
    // ITEM 35 to ITEM 39. Runs after prepararPedidos.
    void prepararNotasFiscais()
    {
        sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
            " case when l = 13 then 20 else 10 end from unnest(array[13, 15, 16, 25, 43]) l on conflict do nothing;"
            "insert into par (parcod, pardes, parmuncod, parsit, parcnpjcpf, parrua, parbai, parierg) values"
            " (60, 'TRANSPORTES RAPIDO LTDA', 5300108, 'A', '33444555000166', 'SIA TRECHO 3', 'GUARA', '0744455500"
            "1'), (61, 'JOAO MOTORISTA', 5300108, 'A', '12345678909', 'QNM 20', 'CEILANDIA', '');"
            "insert into mot (motparcod) values (61);"
            "insert into car (carcod, carempparcod, carnum, carsta, carparcod) values (9, 1, 9, 'MT', 60);"
            "insert into vei (veicod, veiplaca, veiufplaca) values (1, 'JKL1234', 'DF');"
            "insert into tc (tccod, tcdes, tctdoc, tccom) values (4, 'CHEQUE', 'CH', 'S');"
            "update par set parcnpjcpf = '11111111000191', parierg = '0700000100188' where parcod = 1;"
            "update pv set pvcodrem = 'REM-9' where pvcod = 1;"
            "delete from plpg where plpgcod = 10;" // the installation's plan at sight gives way to the ten installments
            "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) select 10, '10X', 10, 'S',"
            " (select string_agg((30 * d)::text, ';') from generate_series(1, 10) d);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select 110 + g, 'ITEM ' ||"
            " lpad(g::text, 2, '0'), 1, 1, '10063021', 'R' || g from generate_series(35, 39) g;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (110 + g) * 10, 110 + g, 'V', 'FARDO',"
            " 'FD', 1, 110 + g, 1, 1, 1, 1, 1 from generate_series(35, 39) g;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 110 + g, 100, 100, 0, 0, 0, 0, 10, 11, 1"
            " from generate_series(35, 39) g");
    }
    // `n` lines of one unit at 2,00 from ITEM 00 on.
    static QList<TLinha> itens(int n, int primeiro = 0)
    {
        QList<TLinha> l;
        for (int i = primeiro; i < primeiro + n; ++i)
            l.append({110 + i, "1", "2.00"});
        return l;
    }
    void layout(int codigo)
    {
        sql(QStringLiteral("update eol set eollaycod = %1 where eolopnfcod = 500").arg(codigo).toUtf8().constData());
    }

    // What one run through the dispatcher delivered: the queue's new bytes, or the desktop file.
    QByteArray imprimir(const TSelecaoNotasFormulario& s, const QString& porta, const QString& observacao = {},
                        const QString& filtro = {})
    {
        TOpcoesImpressaoFormulario o;
        o.Impressora = porta;
        o.Observacao = observacao;
        o.FiltroImpressas = filtro;
        o.Interativo = false;
        ImprimirNotasFormulario(s, o);
        if (porta == QLatin1String(kPortaArquivo))
            return arquivoDesktop();
        QByteArray novo = fila.Recebido().mid(m_lidos);
        m_lidos += novo.size();
        return novo;
    }
    // The invoices, their history and the layout's settings as SetUp left them (the program's connection writes
    // outside the test's transactions).
    void restaurar()
    {
        sql("delete from nfs; delete from cars; update nf set nfpvcarcod = null;"
            "update eol set eollaycod = 23 where eolopnfcod = 500;"
            "update conf set conf_imprimenotag = 'S', conf_balcao_nf_escolhe_impr = 'N' where confempparcod = 1;"
            "delete from el where ellaycod = 23;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 23, 0, '1',"
            " 'fila_teste', 23)");
        sql(QStringLiteral("update nf set nfsta = '%1'").arg(m_inicial).toUtf8().constData());
    }
    QString marcas(int pedido)
    {
        return linhas(QStringLiteral("select nfsta || ':' || (select count(*) from nfs where nfsnfnum = nfnum and "
                                     "nfsnfserie = nfserie and nfsnfsta = 'IM') || ':' || (select count(*) from nfs where "
                                     "nfsnfnum = nfnum and nfsnfserie = nfserie and nfsdhf is null) from nf where "
                                     "nfpvcod = %1")
                          .arg(pedido));
    }

    TFilaImpressaoDuplo fila;
    ScriptedAnswers respostas;
    AbridorArquivos abridor;
    qsizetype m_lidos = 0;
    QString m_inicial;
};

} // namespace

// The golden spool bytes of the text layouts: a row per layout, target and case, in the order they run (a reprint
// after the first print). Later layouts add their rows.
TEST_F(FormulariosNotaTest, GoldenSpoolOfTheLayouts)
{
    respostas.AceitarAvisos();
    const QString arquivo = QString::fromLatin1(kPortaArquivo);
    const struct {
        const char* golden;
        std::function<void()> preparo;
        QList<int> pedidos;
        QString porta, observacao, filtro;
        QChar natureza = u'S';
    } casos[] = {
        {"layout23-impressora.prn", [] {}, {1}, fila.Fila()},
        {"layout23-arquivo.txt", [] {}, {1}, arquivo},
        {"layout23-reimpressao.prn", [] {}, {1}, fila.Fila(), QStringLiteral("SEGUNDA VIA"), QStringLiteral("S")},
        // 25 items and two message lines on elqinf 23: 21 items, the continuation, 4 items and the messages.
        {"layout23-25-itens.prn", [this] { notaComItens(2, 25); }, {2}, fila.Fila()},
        // 20 items and two message lines on elqinf 12: 10, 10, the messages alone after the shorter mark.
        {"layout23-20-itens-elqinf12.prn", [this] { notaComItens(3, 20); sql("update el set elqinf = 12 where ellaycod = 23"); },
         {3}, fila.Fila()},

        // Layout 2, order 1: its nickname, a discount of 5,00 (ARROZ sold at 11,00), the supply line of an employee,
        // an observation of two lines; the client block between ESC 2 and ESC 0, in the file too.
        {"layout2-impressora.prn", [this] {
             prepararPedidos();
             layout(2);
             sql("update pv set pv_apelido = 'CLIENTE DO SABADO' where pvcod = 1;"
                 "update nfi set nfi_val_vendido = 11 where nfipprocod = 100;"
                 "update conf set conf_usa_abastecimento = 'S' where confempparcod = 1;"
                 "update cli set clirespabas = 2, clirespabasfunparcod = 7 where cliparcod = 50;"
                 "update nf set nfobs = 'ENTREGAR PELA MANHA, PORTAO DOS FUNDOS. ' || repeat('CONFERIR AS CAIXAS ', 7)"
                 " where nfpvcod = 1");
         }, {1}, fila.Fila()},
        {"layout2-arquivo.txt", [] {}, {1}, arquivo},
        // Order 10: nine installments (two full lines and one of one), no nickname (the client lines move up), no
        // discount nor supply line; two ITEM lines of group 7 (2 and 3 at 5,00: 5,00, 5,00, 25,00) and one of group
        // 8, met first and so printed last; a plain description of 60 characters cut at 51, the group's whole.
        {"layout2-nove-parcelas-grupos.prn", [this] {
             sql("insert into agrupamento (agr_id, agr_ref, agr_prodes, agr_embalagem, agr_un, agr_cod_barras) values"
                 " (7, 'G7', 'GRAOS SELECIONADOS DO CERRADO EM EMBALAGEM ECONOMICA', 'FARDO 10X1', 'FD', ''),"
                 " (8, 'G8', 'OLEOS', 'CAIXA', 'CX', '');"
                 "update est set est_agrupamento = 7 where estprocod in (110, 111);"
                 "update est set est_agrupamento = 8 where estprocod = 134;"
                 "update pro set prodes = rpad('DESCRICAO LONGA DO ITEM DOZE', 60, '.') where procod = 112;"
                 "update conf set conf_usa_abastecimento = 'N' where confempparcod = 1");
             layout(23);
             notaPedido(10, {{110, "2", "5.00"}, {111, "3", "5.00"}, {112, "1", "2.00"}, {113, "1", "2.00"},
                             {134, "4", "1.50"}}, 9);
             layout(2);
         }, {10}, fila.Fila()},
        // Layout 5: the same slip, its unit value the statement's and its volumes the quantities printed (a group
        // line's summed quantity among them).
        {"layout5-impressora.prn", [this] { layout(5); }, {10}, fila.Fila()},
        // Order 11, all grouped, eight installments (two full lines, then an empty one): its volumes are the groups'.
        {"layout5-agrupado-oito-parcelas.txt", [this] {
             layout(23);
             notaPedido(11, {{110, "2", "5.00"}, {111, "3", "5.00"}}, 8);
             layout(5);
         }, {11}, arquivo},
        // Layout 3, order 20 of 25 items: 14 on the first form (lines 23 to 36), the rest on a second whose header
        // names order 1 and its nickname, the order of the item that opens it (ITEM 14 on); no form feed in the file.
        {"layout3-impressora.prn", [this] {
             layout(23);
             notaPedido(20, itens(25), 2);
             sql("update pv set pv_apelido = 'VINTE' where pvcod = 20;"
                 "update est set est_agrupamento = null;"
                 "update nfi set nfippcod = 1 from nf where nfpvcod = 20 and nfinfnum = nfnum and nfinfserie = nfserie"
                 " and nfipprocod >= 124");
             layout(3);
         }, {20}, fila.Fila()},
        {"layout3-arquivo.txt", [] {}, {20}, arquivo},
        // Layout 7, order 30 of 30 items and three installments (a line and an empty one): 12 items on the first
        // page, 16 on the continuation (its counter from 11 to 26), 2 on the third; the payment block once.
        {"layout7-impressora.prn", [this] {
             layout(23);
             notaPedido(30, itens(30), 3);
             layout(7);
         }, {30}, fila.Fila()},
        // With the supply line (the deliverer's, ESC 0 after it) the counter stands at 9 after the header: 11, 15
        // and 4 items; every page break and the slip's end a form feed and a line end, in the file too.
        {"layout7-abastecimento.txt", [this] {
             sql("update conf set conf_usa_abastecimento = 'S' where confempparcod = 1;"
                 "update cli set clirespabas = 1 where cliparcod = 50");
         }, {30}, arquivo},
        // Layout 4, order 40: two copies of 43 lines on the page (86 of its 88), five installments (four and one), an
        // observation of one line.
        {"layout4-impressora.prn", [this] {
             sql("update conf set conf_usa_abastecimento = 'N' where confempparcod = 1");
             layout(23);
             notaPedido(40, {{100, "2", "10.00"}, {101, "1.5", "7.50"}}, 5);
             sql("update nf set nfobs = 'OBSERVACAO DO PEDIDO QUARENTA' where nfpvcod = 40");
             layout(4);
         }, {40}, fila.Fila()},
        // Order 41 of 30 items and four installments (a full line, a line of the margin only): the "=" of line 35
        // after the last item; an observation of five lines printing its first three, the cut line after them.
        {"layout4-30-itens.txt", [this] {
             layout(23);
             notaPedido(41, itens(30), 4);
             sql("update nf set nfobs = repeat('OBSERVACAO DO PEDIDO QUARENTA E UM ', 18) where nfpvcod = 41");
             layout(4);
         }, {41}, arquivo},

        // Layout 13, order 50 (elqinf 20): five installments printing three, two batches under ARROZ, the load's
        // carrier the transporter; the observation after an empty line; ESC J 18 opening the form; the footer's
        // "É" one byte of Windows-1252.
        {"layout13-impressora.prn", [this] {
             prepararNotasFiscais();
             notaPedido(50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 5);
             sql("update nf set nfpvcarcod = 9, nftranspcod = 60, nfmotcod = 61, nfobs = 'ENTREGAR NA DOCA 3'"
                 " where nfpvcod = 50;"
                 "insert into nfilote (nfiltnfnum, nfiltnfserie, nfiltnfparcod, nfiltnfempparcod, nfiltprocod,"
                 " nfiltuvessegcod, nfiltqtde, nfiltclassificacao) select nfnum, nfserie, nfparcod, nfempparcod, 100,"
                 " 1, q, c from nf, (values (3, 'TIPO 1 - GRAOS LONGOS'), (2, 'TIPO 2')) l(q, c) where nfpvcod = 50");
             layout(13);
         }, {50}, fila.Fila()},
        // An entry to the file: its "X" on the right; no transporter, so the carrier is the driver; ESC J 18 in the
        // file too, no control string nor form feed.
        {"layout13-entrada-arquivo.txt", [this] {
             sql("update nf set nftranspcod = 0 where nfpvcod = 50; update opnf set opnfnat = 'E' where opnfcod = 500");
         }, {50}, arquivo, {}, {}, u'E'},
        // 17 items and 3 observation lines (20, elqinf 20): one form; 18 and 3: the observation on a second form;
        // 36 and the observation: 18, 18 and the observation on a third.
        {"layout13-17-itens.prn", [this] {
             sql("update opnf set opnfnat = 'S' where opnfcod = 500");
             notaPedido(51, itens(17), 1);
             sql("update nf set nfobs = 'OBSERVACAO' where nfpvcod = 51");
             layout(13);
         }, {51}, fila.Fila()},
        {"layout13-18-itens.txt", [this] {
             notaPedido(52, itens(18), 1);
             sql("update nf set nfobs = 'OBSERVACAO' where nfpvcod = 52");
             layout(13);
         }, {52}, arquivo},
        {"layout13-36-itens.prn", [this] {
             notaPedido(53, itens(36), 1);
             layout(13);
         }, {53}, fila.Fila()},

        // Layout 15, order 60 (elqinf 10): ten installments printing nine, two items of group 7 summed after the
        // plain ones, the items' tax-group message for a contributor, the driver and the vehicle.
        {"layout15-impressora.prn", [this] {
             notaPedido(60, {{100, "5", "10.00"}, {101, "3", "7.50"}, {110, "2", "5.00"}, {111, "3", "5.00"}}, 10);
             sql("update est set est_agrupamento = 7 where estprocod in (110, 111);"
                 "update nf set nfpvcarcod = 9, nfmotcod = 61, nfveicod = 1 where nfpvcod = 60;"
                 "update pv set pvobs = 'ENTREGAR ATE AS 10H' where pvcod = 60;"
                 "update nfi set nfigtmens = 'ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA' from nf where nfpvcod = 60"
                 " and nfinfnum = nfnum and nfinfserie = nfserie");
             layout(15);
         }, {60}, fila.Fila()},
        // Code 43 prints the same bytes.
        {"layout15-impressora.prn", [this] { layout(43); }, {60}, fila.Fila()},
        // A "VV" entry: ARROZ 12,00 x 2 stored at 20,00, its unit and total the sold ones, and only the 4,00
        // discount line in the message area.
        {"layout15-vv-entrada.txt", [this] {
             notaPedido(61, {{100, "2", "10.00"}}, 1);
             sql("update nfi set nfi_val_vendido = 12 from nf where nfpvcod = 61 and nfinfnum = nfnum and"
                 " nfinfserie = nfserie;"
                 "update opnf set opnftopnfcod = 'VV', opnfnat = 'E' where opnfcod = 500");
             layout(15);
         }, {61}, arquivo, {}, {}, u'E'},
        // 12 items and 3 message lines on elqinf 10: 8 items, then 4 and the messages; a client that is not a
        // contributor gets none of its items' tax-group messages.
        {"layout15-12-itens.prn", [this] {
             sql("update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500;"
                 "update est set est_agrupamento = null");
             notaPedido(62, itens(12), 1);
             sql("update cli set clicontricms = 'N' where cliparcod = 50;"
                 "update nfi set nfigtmens = 'NAO SAI: O CLIENTE NAO E CONTRIBUINTE' from nf where nfpvcod = 62"
                 " and nfinfnum = nfnum and nfinfserie = nfserie;"
                 "update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM TRES LINHAS ', 10) where"
                 " confempparcod = 1");
             layout(15);
         }, {62}, fila.Fila()},

        // Layout 16: order 60 again, the carrier block the load's carrier, the order's observation last; ESC J 18
        // on the printer.
        {"layout16-impressora.prn", [this] {
             sql("update cli set clicontricms = 'S' where cliparcod = 50;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
                 "update est set est_agrupamento = 7 where estprocod in (110, 111)");
             layout(16);
         }, {60}, fila.Fila()},
        {"layout16-vv-entrada.txt", [this] {
             sql("update opnf set opnftopnfcod = 'VV', opnfnat = 'E' where opnfcod = 500");
             layout(16);
         }, {61}, arquivo, {}, {}, u'E'},
        // 12 items and 3 message lines on elqinf 10: 9 items, then 3 and the messages (no tax-group message for a
        // client that is not a contributor).
        {"layout16-12-itens.prn", [this] {
             sql("update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500;"
                 "update est set est_agrupamento = null;"
                 "update cli set clicontricms = 'N' where cliparcod = 50;"
                 "update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM TRES LINHAS ', 10) where"
                 " confempparcod = 1");
             layout(16);
         }, {62}, fila.Fila()},
        // Message lines past line 69 push the footer down.
        {"layout16-mensagens-longas.txt", [this] {
             notaPedido(63, itens(3), 1);
             sql("update conf set confmensnf = repeat('MENSAGEM LONGA DA EMPRESA ', 230) where confempparcod = 1");
             layout(16);
         }, {63}, arquivo},

        // Layout 25, order 70 (elqinf 10): a producer's registration printed, the party's own address; the items
        // sold 4,00 above their totals (the discount line first); a cheque title as "CH/DH"; the load's carrier; a
        // returned invoice.
        {"layout25-impressora.prn", [this] {
             sql("update cli set clicontricms = 'S', clihoraent = '08:00 AS 12:00', clientsab = 'S' where cliparcod = 50;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
                 "update par set par_inscr_produtor = 'PR-123456', parrua = 'RODOVIA DF 100 KM 3',"
                 " parbai = 'ZONA RURAL', parcep = '70100000', parfone = '6133330000' where parcod = 50");
             notaPedido(70, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 2);
             sql("update nfi set nfi_val_vendido = 12 from nf where nfpvcod = 70 and nfinfnum = nfnum and"
                 " nfinfserie = nfserie and nfipprocod = 100;"
                 "update nf set nfpvcarcod = 9, nfobs = 'PRODUTO DE ORIGEM RURAL', nfdevolnum = 321,"
                 " nfdevolserie = '1' where nfpvcod = 70;"
                 "insert into doc (docempparcod, doccod, docsta, docdvenc, docv, doctccod) values"
                 " (1, 900, 'AB', date '2026-04-01', 30, 4), (1, 901, 'EX', date '2026-03-15', 30, 2);"
                 "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) select cprempparcod,"
                 " cprcod, 1, d from cpr join nf on nfcod = cprnfcod, unnest(array[900, 901]) d where nfpvcod = 70"
                 " and cprtipo = 'CRC'");
             layout(25);
         }, {70}, fila.Fila()},
        // An "AC" entry whose order asks for the ordinary registration: the delivery address, parierg, no
        // company message.
        {"layout25-ac-entrada.txt", [this] {
             sql("update opnf set opnftopnfcod = 'AC', opnfnat = 'E' where opnfcod = 500;"
                 "update pv set pv_acompanhamento_inscrestadual = 'S' where pvcod = 70");
             layout(25);
         }, {70}, arquivo, {}, {}, u'E'},
        // 12 items and 3 message lines on elqinf 10: 9 items, then 3 and the messages.
        {"layout25-12-itens.prn", [this] {
             sql("update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500");
             notaPedido(71, itens(12), 1);
             sql("update nf set nfobs = 'OBSERVACAO' where nfpvcod = 71;"
                 "update opnf set opnftopnfcod = 'AC' where opnfcod = 500");
             layout(25);
         }, {71}, fila.Fila()},
        // Message lines past line 41 push the footer down.
        {"layout25-mensagens-longas.txt", [this] {
             sql("update opnf set opnftopnfcod = 'VE' where opnfcod = 500;"
                 "update nf set nfobs = repeat('OBSERVACAO LONGA DA NOTA ', 100) where nfpvcod = 63");
             layout(25);
         }, {63}, arquivo},

        // Layout 26, order 80 (elqinf 10): ARROZ sold at 12,00 x 2 (stored 20,00) printing 12,00 and 24,00, the
        // message lines opening with an empty line and the 4,00 discount; the load's carrier; a returned invoice;
        // ESC 3 27 and ESC 0 inside the header.
        {"layout26-impressora.prn", [this] {
             sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1',"
                 " 'fila_teste', case l when 18 then 27 when 19 then 20 when 20 then 30 else 10 end from"
                 " unnest(array[18, 19, 20, 26]) l on conflict do nothing;"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select 110 + g, 'ITEM ' ||"
                 " lpad(g::text, 2, '0'), 1, 1, '10063021', 'R' || g from generate_series(40, 59) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
                 " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (110 + g) * 10, 110 + g, 'V', 'FARDO',"
                 " 'FD', 1, 110 + g, 1, 1, 1, 1, 1 from generate_series(40, 59) g;"
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
                 " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 110 + g, 100, 100, 0, 0, 0, 0, 10, 11, 1"
                 " from generate_series(40, 59) g;"
                 "update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1");
             notaPedido(80, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 2);
             sql("update nfi set nfivv = 12, nfi_val_vendido = 12 from nf where nfpvcod = 80 and nfinfnum = nfnum and"
                 " nfinfserie = nfserie and nfipprocod = 100;"
                 "update nfi set nfivv = 7.5 from nf where nfpvcod = 80 and nfinfnum = nfnum and nfinfserie = nfserie"
                 " and nfipprocod = 101;"
                 "update nf set nfpvcarcod = 9, nfdevolnum = 321, nfdevolserie = '1' where nfpvcod = 80");
             layout(26);
         }, {80}, fila.Fila()},
        // A "DF" entry to the file: its "X" on the right, the observation before the supplier's messages (none: the
        // client is no supplier); the header's spacing bytes in the file, no control string nor form feed.
        {"layout26-df-entrada.txt", [this] {
             sql("update opnf set opnftopnfcod = 'DF', opnfnat = 'E' where opnfcod = 500;"
                 "update nf set nfobs = 'DEVOLUCAO DE MERCADORIA' where nfpvcod = 80");
             layout(26);
         }, {80}, arquivo, {}, {}, u'E'},
        // 8 items and 3 message lines on elqinf 10: the items on the first form, the messages on a second; 7 items
        // and 3 lines: one form.
        {"layout26-8-itens.prn", [this] {
             sql("update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500;"
                 "update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM DUAS LINHAS ', 5) where"
                 " confempparcod = 1");
             notaPedido(81, itens(8), 1);
             notaPedido(82, itens(7), 1);
             layout(26);
         }, {81, 82}, fila.Fila()},

        // Layout 18, order 90 (elqinf 27): classifications X, Y and X giving A, B and A with two legend lines;
        // RENASEM 111, 111 and 222 closing the message lines with 222 then 111; thirteen titles printing twelve;
        // the producer's registration; the delivery address in two lines; SO and DC4 around the numbers.
        {"layout18-impressora.prn", [this] {
             sql("insert into seg (segcod, segdes) values (5, 'SEMENTE DE SOJA') on conflict do nothing;"
                 "insert into sseg (ssegcod, ssegdes) values (1, 'SACO 40 KG') on conflict do nothing;"
                 "update pro set prosegcod = 5;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
                 "update cli set cliruaent = 'RODOVIA BR 020 KM 18 FAZENDA SANTA HELENA GLEBA 4 LOTE 12',"
                 " clihoraent = '07:00 AS 11:00' where cliparcod = 50;"
                 "update est set estclfiscal = 'X', est_renasem = '111' where estprocod in (100, 110);"
                 "update est set estclfiscal = 'Y', est_renasem = '111' where estprocod = 101;"
                 "update est set est_renasem = '222' where estprocod = 110");
             notaPedido(90, {{100, "2", "10.00"}, {101, "3", "7.50"}, {110, "1", "2.00"}}, 2);
             sql("update nf set nfpvcarcod = 9, nfobs = 'SEMENTES CERTIFICADAS' where nfpvcod = 90;"
                 "insert into doc (docempparcod, doccod, docsta, docdvenc, docv, doctccod) select 1, 910 + g, 'AB',"
                 " date '2026-03-02' + 10 * g, 10 + g, case when g = 13 then 4 else 2 end from generate_series(1, 13) g;"
                 "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) select cprempparcod,"
                 " cprcod, 1, 910 + g from cpr join nf on nfcod = cprnfcod, generate_series(1, 13) g where nfpvcod = 90"
                 " and cprtipo = 'CRC'");
             layout(18);
         }, {90}, fila.Fila()},
        // An "AC" entry to the file whose order asks for the ordinary registration: the delivery address in the
        // addressee block, parierg, no company message; ESC J 11, SO and DC4 in the file, no control string.
        {"layout18-ac-entrada.txt", [this] {
             sql("update opnf set opnftopnfcod = 'AC', opnfnat = 'E' where opnfcod = 500;"
                 "update pv set pv_acompanhamento_inscrestadual = 'S' where pvcod = 90");
             layout(18);
         }, {90}, arquivo, {}, {}, u'E'},
        // A "DC" operation of seven classifications: the seventh letter without a legend line, line 24 blank.
        {"layout18-sete-classificacoes.prn", [this] {
             sql("update opnf set opnftopnfcod = 'DC', opnfnat = 'S' where opnfcod = 500;"
                 "update est set estclfiscal = 'C' || (estprocod - 109), est_renasem = null where estprocod between 110"
                 " and 116");
             notaPedido(91, itens(7), 1);
             layout(18);
         }, {91}, fila.Fila()},
        // Four message lines (no discount, observation, company message nor RENASEM) on elqinf 27: 40 items make
        // forms of 26 and 14 with the messages; 23 items one form of 27 lines; 52 items two full forms and the
        // messages on a third.
        {"layout18-40-23-52-itens.prn", [this] {
             sql("update opnf set opnftopnfcod = 'VE' where opnfcod = 500;"
                 "update conf set confmensnf = '' where confempparcod = 1;"
                 "update est set estclfiscal = 'X', est_renasem = null");
             notaPedido(92, itens(40), 1);
             notaPedido(93, itens(23), 1);
             notaPedido(94, itens(52), 1);
             layout(18);
         }, {92, 93, 94}, fila.Fila()},

        // Layout 19, order 100 (elqinf 20): seven installments printing six; ARROZ's discount of 12,50 on 100,00
        // as 12,5 and 12,50, FEIJAO's of an item without total without percentage; no load ("No Carga: "); the
        // margin of 22 before the texts and not before the filler lines, the empty line after line 2.
        {"layout19-impressora.prn", [this] {
             sql("update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1");
             notaPedido(100, {{100, "1", "100.00"}, {101, "2", "5.00"}}, 7);
             sql("update nfi set nfivdesc = 12.5, nfi_val_vendido = 100 from nf where nfpvcod = 100 and nfinfnum ="
                 " nfnum and nfinfserie = nfserie and nfipprocod = 100;"
                 "update nfi set nfivdesc = 1, nfi_val_vendido = 0 from nf where nfpvcod = 100 and nfinfnum = nfnum"
                 " and nfinfserie = nfserie and nfipprocod = 101");
             layout(19);
         }, {100}, fila.Fila()},
        // To "Notas.txt": ESC J 1 and the form feed after the invoice in the file too, no control string.
        {"layout19-arquivo.txt", [] {}, {100}, arquivo},
        // Two message lines on elqinf 20: 40 items in forms of 18, 18 and 4 with the blank line and the messages;
        // 36 items in two full forms, the blank line on the second and the messages opening a third; the form
        // feeds between the invoices, at the breaks and after the last, in the file too.
        {"layout19-40-36-itens.txt", [this] {
             sql("update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM DUAS LINHAS ', 4) where"
                 " confempparcod = 1");
             notaPedido(101, itens(40), 1);
             notaPedido(102, itens(36), 1);
             layout(19);
         }, {101, 102}, arquivo},
        // 19 items and one message line (20 lines): one form.
        {"layout19-19-itens.prn", [this] {
             sql("update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1");
             notaPedido(103, itens(19), 1);
             layout(19);
         }, {103}, fila.Fila()},

        // Layout 20, order 110 (elqinf 30): seven installments printing six, the item messages of a contributor,
        // the seller's line cut to 18 columns as a whole, the load's carrier.
        {"layout20-impressora.prn", [this] {
             sql("update par set pardes = 'VENDEDOR UM DA SILVA', parcel = '61999990000' where parcod = 7");
             notaPedido(110, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 7);
             sql("update nf set nfpvcarcod = 9 where nfpvcod = 110;"
                 "update nfi set nfigtmens = 'ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA' from nf where nfpvcod = 110"
                 " and nfinfnum = nfnum and nfinfserie = nfserie");
             layout(20);
         }, {110}, fila.Fila()},
        // Operation 214 to "Nota.txt": no exit date nor print time; ESC J 1 and the form feed in the file.
        {"layout20-214-arquivo.txt", [this] {
             sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
                 " (214, 'REMESSA', 'S', 'A', 'VE', 'GC', 'NF', 'S') on conflict do nothing;"
                 "update opnf set opnfnat = 'S', opnftopnfcod = 'VE' where opnfcod = 214;"
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 214, 20) on conflict do nothing;"
                 "update eol set eollaycod = 20 where eolempparcod = 1 and eolopnfcod = 214;"
                 "update nf set nfopnfcod = 214 where nfpvcod = 110");
         }, {110}, arquivo},
        // Two message lines on elqinf 30: 60 items in forms of 28, 28 and 4; 56 in two full forms and the first
        // message line opening a third after the shorter mark; 29 items and one line: one form.
        {"layout20-60-56-itens.prn", [this] {
             sql("update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM DUAS LINHAS ', 5) where"
                 " confempparcod = 1");
             notaPedido(111, itens(60), 1);
             notaPedido(112, itens(56), 1);
             layout(20);
         }, {111, 112}, fila.Fila()},
        {"layout20-29-itens.txt", [this] {
             sql("update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1");
             notaPedido(113, itens(29), 1);
             layout(20);
         }, {113}, arquivo},

        // Layout 21, order 120 (elqinf 20) for client 50 in the company's state and 121 for client 51 in another:
        // the basket's summary line first ("UN", 2 baskets, 5102 and 7 inside the state, 6102 and 12 outside), its
        // products with code and description only, then the other items; an item of basket id -1 never prints; the
        // summary adds nothing to the quantity sum.
        {"layout21-cesta-impressora.prn", [this] {
             sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1',"
                 " 'fila_teste', case l when 28 then 10 else 20 end from unnest(array[21, 28, 30]) l on conflict do"
                 " nothing;"
                 "insert into cesta (cesta_id, cesta_descricao, cesta_cst, cesta_aliq_icmse, cesta_cfope,"
                 " cesta_aliq_icmsi, cesta_cfopi) values (7, 'CESTA BASICA FAMILIA', '040', 7, 5102, 12, 6102)");
             for (const auto& [pedido, cliente] : {std::pair{120, 50}, std::pair{121, 51}}) {
                 notaPedido(pedido, {{100, "1", "10.00"}, {110, "2", "3.00"}, {111, "4", "1.50"}, {112, "1", "5.00"},
                                     {101, "3", "7.50"}},
                            2, cliente);
                 sql(QStringLiteral("update pvi set pvi_cesta_id = case pviprocod when 112 then -1 else 7 end where"
                                    " pvipvcod = %1 and pviprocod in (110, 111, 112);"
                                    "update nfi set nfi_cesta_id = 7 from nf where nfpvcod = %1 and nfinfnum = nfnum"
                                    " and nfinfserie = nfserie and nfipprocod in (110, 111);"
                                    "update nf set nf_qtde_cestas = 2, nfpvcarcod = 9 where nfpvcod = %1")
                         .arg(pedido)
                         .toUtf8()
                         .constData());
             }
             layout(21);
         }, {120, 121}, fila.Fila()},
        // To "Nota.txt": no control string, no ESC J 1, no form feeds.
        {"layout21-cesta-arquivo.txt", [] {}, {120}, arquivo},
        // Order 122's basket item on an invoice whose items carry no basket id: neither the summary nor the item;
        // order 123 of 0 baskets: its unit value blank.
        {"layout21-sem-cesta-e-zero-cestas.prn", [this] {
             notaPedido(122, {{100, "1", "10.00"}, {110, "2", "3.00"}}, 1);
             notaPedido(123, {{110, "2", "3.00"}, {111, "4", "1.50"}}, 1);
             sql("update pvi set pvi_cesta_id = 7 where pvipvcod in (122, 123) and pviprocod in (110, 111);"
                 "update nfi set nfi_cesta_id = 7 from nf where nfpvcod = 123 and nfinfnum = nfnum and nfinfserie ="
                 " nfserie;"
                 "update nf set nf_qtde_cestas = 0 where nfpvcod in (122, 123)");
             layout(21);
         }, {122, 123}, fila.Fila()},
        // Two message lines on elqinf 20: 18 items take one form (20 lines), 19 items two (18, then 1 with the
        // messages).
        {"layout21-18-19-itens.prn", [this] {
             sql("update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM DUAS LINHAS ', 5) where"
                 " confempparcod = 1");
             notaPedido(124, itens(18), 1);
             notaPedido(125, itens(19), 1);
             layout(21);
         }, {124, 125}, fila.Fila()},
        // 17 items and four message lines (21 lines) print on one form.
        {"layout21-17-itens.prn", [this] {
             sql("update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM QUATRO LINHAS ', 13) where"
                 " confempparcod = 1");
             notaPedido(126, itens(17), 1);
             layout(21);
         }, {126}, fila.Fila()},

        // Layout 28, order 130 (elqinf 10): ITEM 29 of a product without brand row not printed, its total and weight
        // still the invoice's; ARROZ flagged for inspection: the company's registration on line 54 and the returned
        // invoice on line 55; the segment and sub-segment as the description.
        {"layout28-impressora.prn", [this] {
             sql("update conf set confmensnf = 'MENSAGEM DA EMPRESA', confsif = 'SIF 4321' where confempparcod = 1;"
                 "update est set estsif = 'S' where estprocod = 100");
             notaPedido(130, {{100, "2", "10.00"}, {139, "1", "2.00"}, {101, "3", "7.50"}}, 2);
             // The register now requires a brand; a product of an older register without one is made here by
             // lifting the requirement in this test's own database.
             sql("do $$ declare c text; begin select conname into c from pg_constraint where conrelid = 'pro'::regclass"
                 " and contype = 'f' and conkey = array[(select attnum from pg_attribute where attrelid ="
                 " 'pro'::regclass and attname = 'promarcascod')]; execute format('alter table pro drop constraint %I',"
                 " c); end $$;"
                 "update pro set promarcascod = 999 where procod = 139;"
                 "update nf set nfpvcarcod = 9, nfdevolnum = 55, nfdevolserie = '1' where nfpvcod = 130");
             layout(28);
         }, {130}, fila.Fila()},
        // To "Nota.txt", order 131 without a payment term: "Ped.Cli.: ", "F.Pgto: " and "Cob: " empty, no
        // inspection line, the returned invoice on line 54.
        {"layout28-arquivo.txt", [this] {
             notaPedido(131, {{101, "3", "7.50"}}, 1);
             sql("update pv set pvppcod = null, pvpedcli = 'PC-131' where pvcod = 131;"
                 "update nf set nfdevolnum = 56, nfdevolserie = '1' where nfpvcod = 131");
             layout(28);
         }, {131}, arquivo},
        // Two message lines (" " and the company's) on elqinf 10: 8 items one form, 9 items two (the marks on
        // line 31, the messages on the second).
        {"layout28-8-9-itens.prn", [this] {
             notaPedido(132, itens(8), 1);
             notaPedido(133, itens(9), 1);
             layout(28);
         }, {132, 133}, fila.Fila()},
        // 9 items, ITEM 29 of no brand and the one line " " (no company message): the brand-less item counts, so
        // the invoice's 11 lines are not the form's 10 and the message line opens a second form.
        {"layout28-9-itens-sem-marca.prn", [this] {
             sql("update conf set confmensnf = '' where confempparcod = 1");
             QList<TLinha> l = itens(9);
             l.append({139, "1", "2.00"});
             notaPedido(134, l, 1);
             layout(28);
         }, {134}, fila.Fila()},

        // Layout 30, order 140 (elqinf 20) on a load: five CFOPs ("Diversos", the list cut to 25), the quantity sum
        // without decimals, "FOLHA 01 / 01" and the load; the client's accented name plain on line 13 and with its
        // accents on line 81; the observation's accents removed.
        {"layout30-impressora.prn", [this] {
             sql("update par set pardes = 'MERCADO SÃO JOÃO LTDA' where parcod = 50");
             notaPedido(140, {{100, "2", "10.00"}, {101, "3", "7.50"}, {110, "1", "2.00"}, {111, "1", "2.00"},
                              {112, "1", "2.00"}},
                        7);
             sql("update nfi set nfigtcfopcod = case nfipprocod when 100 then 5102 when 101 then 5405 when 110 then"
                 " 5910 when 111 then 6102 else 6108 end from nf where nfpvcod = 140 and nfinfnum = nfnum and"
                 " nfinfserie = nfserie;"
                 "update nf set nfpvcarcod = 9, nfobs = 'ENTREGA NO GALPÃO' where nfpvcod = 140;"
                 "update pv set pvdlanc = '2026-03-02' where pvcod = 140");
             layout(30);
         }, {140}, fila.Fila()},
        // To "Notas.txt", order 141 without a load ("FOLHA 01/01", "No Carga: "): ESC J 12, SO and DC4 and the
        // form feed after each invoice in the file too.
        {"layout30-arquivo.txt", [this] {
             notaPedido(141, {{101, "3", "7.50"}}, 1);
             sql("update pv set pvdlanc = '2026-03-02' where pvcod = 141");
             layout(30);
         }, {140, 141}, arquivo},
        // One message line on elqinf 20: 19 items one form, 20 items two (19, then 1 with the blank line and the
        // message).
        {"layout30-19-20-itens.prn", [this] {
             sql("update par set pardes = 'MERCADO CENTRAL LTDA' where parcod = 50");
             notaPedido(142, itens(19), 1);
             notaPedido(143, itens(20), 1);
             sql("update pv set pvdlanc = '2026-03-02' where pvcod in (142, 143)");
             layout(30);
         }, {142, 143}, fila.Fila()},

        // Layout 29, order 150 (elqinf 19) on the load with vehicle 1: ARROZ's IPI of 12,50 on 100,00 as 12% and
        // 12,50, FEIJAO without IPI blank there; the client's 2% of a first installment of 150,00 as R$ 3,00 ending
        // in column 111; the client answering for its supply; the invoice total after SO.
        {"layout29-impressora.prn", [this] {
             sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values"
                 " (1, 29, 0, '1', 'fila_teste', 19), (1, 22, 0, '1', 'fila_teste', 27),"
                 " (1, 27, 0, '1', 'fila_teste', 27) on conflict do nothing;"
                 "update par set pardes = 'MERCADO CENTRAL LTDA' where parcod = 50;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
                 "update cli set cli_perc_desc_pontual_bol = 2, clirespabas = 0 where cliparcod = 50");
             notaPedido(150, {{100, "1", "100.00"}, {101, "2", "5.00"}}, 3);
             sql("update nfi set nfivipi = 12.5 from nf where nfpvcod = 150 and nfinfnum = nfnum and nfinfserie ="
                 " nfserie and nfipprocod = 100;"
                 "update cprpg set cprpgv = 150 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
                 " cprtipo = 'CRC' and nfpvcod = 150 and cprpgcod = (select min(p.cprpgcod) from cprpg p where"
                 " p.cprpgcprcod = cpr.cprcod);"
                 "update nf set nfpvcarcod = 9, nfveicod = 1 where nfpvcod = 150");
             layout(29);
         }, {150}, fila.Fila()},
        // To "Nota.txt": no control string and no SO on lines 1 and 83, the SO before the total still there; a
        // negative percentage as R$ 0,00; the deliverer answering for the supply.
        {"layout29-arquivo.txt", [this] {
             sql("update cli set cli_perc_desc_pontual_bol = -2, clirespabas = 1 where cliparcod = 50");
         }, {150}, arquivo},
        // Order 151 without installments: no lines 26 and 27, the three-field order line 30; an employee answering
        // for the supply.
        {"layout29-sem-parcelas-funcionario.prn", [this] {
             sql("update cli set clirespabas = 5, clirespabasfunparcod = 7 where cliparcod = 50");
             notaPedido(151, {{101, "3", "7.50"}}, 1);
             sql("update cprpg set cprpgsta = 'D' from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
                 " cprtipo = 'CRC' and nfpvcod = 151");
             layout(29);
         }, {151}, fila.Fila()},
        // The message lines " " and the company's on elqinf 19: 16 items one form, the 19th item of 19 opening a
        // second form after the starred block.
        {"layout29-16-19-itens.prn", [this] {
             sql("update cli set clirespabas = 0 where cliparcod = 50");
             notaPedido(152, itens(16), 1);
             notaPedido(153, itens(19), 1);
             layout(29);
         }, {152, 153}, fila.Fila()},

        // Layout 22, orders 160 (five installments: four on line 23, one on line 24), 161 (nine printing eight) and
        // 162 (none): the substitute registration, the contributor's item messages without a leading blank line,
        // each invoice followed by a form feed, the control string.
        {"layout22-impressora.prn", [this] {
             sql("update par set pardes = 'VENDEDOR UM DA SILVA', parcel = '61999990000' where parcod = 7;"
                 "update cli set clicontricms = 'S' where cliparcod = 50");
             notaPedido(160, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 5);
             notaPedido(161, {{101, "3", "7.50"}}, 9);
             notaPedido(162, {{100, "1", "10.00"}}, 1);
             sql("update nfi set nfigtmens = 'ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA' from nf where nfpvcod = 160"
                 " and nfinfnum = nfnum and nfinfserie = nfserie;"
                 "update cprpg set cprpgsta = 'D' from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
                 " cprtipo = 'CRC' and nfpvcod = 162;"
                 "update nf set nfpvcarcod = 9 where nfpvcod = 160");
             layout(22);
         }, {160, 161, 162}, fila.Fila()},
        // To "Nota.txt" through the engine: no control string, no form feeds.
        {"layout22-arquivo.txt", [] {}, {160}, arquivo},
        // The company's message on elqinf 27: 30 items in forms of 25 and 5, a form feed at the continuation.
        {"layout22-30-itens.prn", [this] {
             notaPedido(163, itens(30), 1);
             layout(22);
         }, {163}, fila.Fila()},

        // Layout 27, order 170 (elqinf 27): seven installments printing six, the seller's first eight characters,
        // the order's observation after the company's message, every text line after three blanks, ESC J 1 before
        // the form.
        {"layout27-impressora.prn", [this] {
             notaPedido(170, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 7);
             sql("update pv set pvobs = 'OBSERVACAO DO PEDIDO 170' where pvcod = 170;"
                 "update nf set nfpvcarcod = 9 where nfpvcod = 170");
             layout(27);
         }, {170}, fila.Fila()},
        // To "Pedido.txt", 170 of operation 214 (no exit date nor print time, the narrower fields) and 171 of 30
        // items: ESC J 1 before every form, the continuation's form feed, none between invoices; the closing block
        // pushed down by the second form's messages.
        {"layout27-214-arquivo.txt", [this] {
             sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
                 " (214, 'REMESSA', 'S', 'A', 'VE', 'GC', 'NF', 'S') on conflict do nothing;"
                 "update opnf set opnfnat = 'S', opnftopnfcod = 'VE' where opnfcod = 214;"
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 214, 27) on conflict do nothing;"
                 "update eol set eollaycod = 27 where eolempparcod = 1 and eolopnfcod = 214;"
                 "update nf set nfopnfcod = 214 where nfpvcod = 170;"
                 "update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM VARIAS LINHAS ', 12) where"
                 " confempparcod = 1");
             notaPedido(171, itens(30), 1);
             layout(27);
         }, {170, 171}, arquivo},
        // Order 171's 30 items on elqinf 40: one form, the items past line 50 pushing the closing block down.
        {"layout27-30-itens-elqinf40.prn", [this] {
             sql("update el set elqinf = 40 where ellaycod = 27");
             layout(27);
         }, {171}, fila.Fila()},

        // Layout 32, order 320 (elqinf 20) on a load: four bank-slip installments (1/4 to 3/4 on line 21, 4/4 on
        // line 22), CST "060" as it is, an exit's "X" at column 86, the print time on line 18.
        {"layout32-impressora.prn", [this] {
             sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1',"
                 " 'fila_teste', 20 from unnest(array[32, 33, 34, 38]) l on conflict do nothing;"
                 "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) select 13, '13X', 13, 'S',"
                 " (select string_agg((30 * d)::text, ';') from generate_series(1, 13) d) on conflict do nothing;"
                 "update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500;"
                 "update par set pardes = 'MERCADO CENTRAL LTDA' where parcod = 50;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1");
             notaPedido(320, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 4);
             sql("update nf set nfpvcarcod = 9 where nfpvcod = 320;"
                 "update nfi set nfigtcst = '060' from nf where nfpvcod = 320 and nfinfnum = nfnum and nfinfserie ="
                 " nfserie and nfipprocod = 101");
             layout(32);
         }, {320}, fila.Fila()},
        // An entry to "Nota.txt": the "X" at column 104; no control string, no form feed, nothing marked.
        {"layout32-entrada-arquivo.txt", [this] { sql("update opnf set opnfnat = 'E' where opnfcod = 500"); },
         {320}, arquivo, {}, {}, u'E'},
        // Order 321's installments of cash, none of kind 'BO': "  " on line 21, the items still from line 28.
        {"layout32-sem-boleto.prn", [this] {
             sql("update opnf set opnfnat = 'S' where opnfcod = 500");
             notaPedido(321, {{100, "1", "10.00"}}, 4);
             sql("update cprpg set cprpgtccod = 1 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
                 " nfpvcod = 321");
             layout(32);
         }, {321}, fila.Fila()},
        // One message text line and the blank line in front on elqinf 20: 18 items take one form (20 lines, 01/01),
        // 19 items two (19 and the mark, then the messages: 01/02, 02/02).
        {"layout32-18-19-itens.prn", [this] {
             notaPedido(322, itens(18), 1);
             notaPedido(323, itens(19), 1);
             layout(32);
         }, {322, 323}, fila.Fila()},
        // A "DF" operation to "Nota.txt", order 326 of two CFOPs: "Diversos" on line 8, its observation opening the
        // messages, the returned invoice under the contact.
        {"layout32-df-diversos.txt", [this] {
             notaPedido(326, {{100, "1", "10.00"}, {101, "1", "7.50"}}, 1);
             sql("update opnf set opnftopnfcod = 'DF' where opnfcod = 500;"
                 "update nf set nfobs = 'DEVOLUCAO DE MERCADORIA AVARIADA', nfdevolnum = 77, nfdevolserie = '1' where"
                 " nfpvcod = 326;"
                 "update nfi set nfigtcfopcod = 5405 from nf where nfpvcod = 326 and nfinfnum = nfnum and nfinfserie ="
                 " nfserie and nfipprocod = 101");
             layout(32);
         }, {326}, arquivo},

        // Layout 34, order 320: ESC J 5 before each form, the number on line 1, the municipality on line 17, the
        // installments from line 22 (1/4 from column 3, 4/4 from column 5), the items from line 29.
        {"layout34-impressora.prn", [this] {
             sql("update opnf set opnftopnfcod = 'VE' where opnfcod = 500");
             layout(34);
         }, {320}, fila.Fila()},
        // Order 324 of thirteen installments printing twelve on lines 22 to 25; ESC J 5 in the file too.
        {"layout34-treze-parcelas.txt", [this] {
             notaPedido(324, {{100, "1", "10.00"}, {101, "1", "7.50"}}, 13);
             layout(34);
         }, {324}, arquivo},
        // No installment of kind 'BO': no line 22.
        {"layout34-sem-boleto.prn", [this] { layout(34); }, {321}, fila.Fila()},
        {"layout34-entrada-arquivo.txt", [this] { sql("update opnf set opnfnat = 'E' where opnfcod = 500"); },
         {320}, arquivo, {}, {}, u'E'},

        // Layout 33, order 320: elite, one blank of margin, ESC J 77 before each form, four installments after four
        // blanks from line 19, CST "060" printed "60", no print time.
        {"layout33-impressora.prn", [this] {
             sql("update opnf set opnfnat = 'S' where opnfcod = 500");
             layout(33);
         }, {320}, fila.Fila()},
        // Order 325 of ten installments printing nine; ESC J 77 in the file too.
        {"layout33-dez-parcelas.txt", [this] {
             notaPedido(325, {{100, "1", "10.00"}}, 10);
             layout(33);
         }, {325}, arquivo},
        {"layout33-sem-boleto.prn", [this] { layout(33); }, {321}, fila.Fila()},
        {"layout33-entrada-arquivo.txt", [this] { sql("update opnf set opnfnat = 'E' where opnfcod = 500"); },
         {320}, arquivo, {}, {}, u'E'},
        {"layout33-18-19-itens.prn", [this] {
             sql("update opnf set opnfnat = 'S' where opnfcod = 500");
             layout(33);
         }, {322, 323}, fila.Fila()},

        // Layout 38, order 320: no installments, the load, the last item's order and the seller under the form
        // mark; an exit's "X" at column 62 of line 4.
        {"layout38-impressora.prn", [this] {
             sql("update par set pardes = 'VENDEDOR UM DA SILVA', parcel = '61999990000' where parcod = 7");
             layout(38);
         }, {320}, fila.Fila()},
        // An entry to "Pedido.txt", marked: the "X" at column 74.
        {"layout38-entrada-arquivo.txt", [this] { sql("update opnf set opnfnat = 'E' where opnfcod = 500"); },
         {320}, arquivo, {}, {}, u'E'},
        // One message line on elqinf 20: 19 items one form (01/01); 20 items 19 and the item mark, then 1 with the
        // message; 37 items 19, then 18 with the message.
        {"layout38-19-20-37-itens.prn", [this] {
             sql("update opnf set opnfnat = 'S' where opnfcod = 500");
             notaPedido(380, itens(19), 1);
             notaPedido(381, itens(20), 1);
             notaPedido(382, itens(37), 1);
             layout(38);
         }, {380, 381, 382}, fila.Fila()},
        // Three message lines: 18 items and the messages on one form; 19 items fill the first, closed by the
        // message form of the mark, the messages on the second. To "Pedido.txt": the form feed of each break, none
        // between the invoices.
        {"layout38-18-19-itens.txt", [this] {
             sql("update conf set confmensnf = repeat('MENSAGEM DA EMPRESA EM TRES LINHAS ', 10) where"
                 " confempparcod = 1");
             notaPedido(383, itens(18), 1);
             notaPedido(384, itens(19), 1);
             layout(38);
         }, {383, 384}, arquivo},
        // No company message (the blank line alone): 38 items in two forms of 19.
        {"layout38-38-itens.prn", [this] {
             sql("update conf set confmensnf = '' where confempparcod = 1");
             notaPedido(385, itens(38), 1);
             layout(38);
         }, {385}, fila.Fila()},
        // Layout 32 with 22 bank-slip installments: eight lines from line 21, the eighth pushing the items to line 29.
        {"layout32-22-parcelas.txt", [this] {
             sql("insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) select 22, '22X', 22, 'S',"
                 " (select string_agg((10 * d)::text, ';') from generate_series(1, 22) d) on conflict do nothing");
             notaPedido(327, {{100, "1", "10.00"}}, 22);
             layout(32);
         }, {327}, arquivo},
        // Layout 35 (elqinf 20), order 450 of seven installments printing six, on load 9 with transporter 60, its
        // observation not printed for a sale; 451 for party 52, which has no client row: its own address, a blank
        // contact, the driver 61 as carrier. ESC J 5 opens every form.
        {"layout35-impressora.prn", [this] {
             sql("insert into lay (laycod, laydes) select l, 'NOTA FISCAL FORMULARIO ' || l from unnest(array[31, 35,"
                 " 36, 37, 40]) l on conflict (laycod) do update set laydes = excluded.laydes;"
                 "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1',"
                 " 'fila_teste', 20 from unnest(array[31, 35, 36, 37, 40]) l on conflict do nothing;"
                 "update opnf set opnftopnfcod = 'VE', opnfnat = 'S' where opnfcod = 500;"
                 "update est set est_agrupamento = null;"
                 "update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
                 "update cli set clicontato = 'MARIA', clicontricms = 'S' where cliparcod = 50;"
                 "insert into par (parcod, pardes, parmuncod, parsit, parcnpjcpf, parrua, parbai, parcep, parfone,"
                 " parierg, parfan) values (52, 'FEIRA LIVRE DO GAMA', 5300108, 'A', '98765432100', 'SETOR OESTE 4',"
                 " 'GAMA', '72400000', '6133850000', 'ISENTO', 'FEIRA') on conflict do nothing;"
                 "insert into cli (cliparcod, clicontricms, climuncodent, cliruaent, clibaient, clicepent,"
                 " clifoneent, clicontato) values (52, 'N', 5300108, 'RUA DO CLIENTE', 'BAIRRO DO CLIENTE',"
                 " '70000001', '6100000000', 'JOSE') on conflict do nothing");
             notaPedido(450, {{100, "2", "10.00"}, {101, "3", "7.50"}}, 7);
             notaPedido(451, {{101, "1", "7.50"}}, 1, 52);
             sql("delete from cli where cliparcod = 52;"
                 "update pv set pvpedcli = 'PC-450' where pvcod = 450;"
                 "update nf set nfobs = 'OBSERVACAO QUE A VENDA NAO IMPRIME', nfpvcarcod = 9, nftranspcod = 60,"
                 " nfmotcod = 61, nfveicod = 1 where nfpvcod = 450;"
                 "update nf set nfpvcarcod = 9, nftranspcod = 0, nfmotcod = 61 where nfpvcod = 451");
             layout(35);
         }, {450, 451}, fila.Fila()},
        // To "Nota.txt": ESC J 5 at each form, no control string, no form feed.
        {"layout35-arquivo.txt", [] {}, {450, 451}, arquivo},
        // Code 36 prints byte for byte as 35.
        {"layout35-impressora.prn", [this] { layout(36); }, {450, 451}, fila.Fila()},
        // Paging at elqinf 20 with two message lines (" " and an empty company message): 19 items (21 lines) 19 and
        // then the messages alone (01/02, 02/02), 20 items 19 and then 1 with the messages.
        {"layout35-19-20-itens.prn", [this] {
             sql("update conf set confmensnf = '' where confempparcod = 1");
             notaPedido(452, itens(19), 1);
             notaPedido(453, itens(20), 1);
             layout(35);
         }, {452, 453}, fila.Fila()},
        // 38 items: two forms of 19 and the message lines alone on a third; 18 items and two message lines (20
        // lines, the capacity): one form; 18 items and three message lines (21 lines): all on one form too, the
        // message lines not counting as items.
        {"layout35-38-18-itens.prn", [this] {
             notaPedido(454, itens(38), 1);
             notaPedido(455, itens(18), 1);
             notaPedido(456, itens(18), 1);
             sql("update nfi set nfigtmens = repeat('MENSAGEM DO ITEM EM DUAS LINHAS ', 6) from nf where nfpvcod = 455"
                 " and nfinfnum = nfnum and nfinfserie = nfserie");
             layout(35);
         }, {454, 456, 455}, fila.Fila()},

        // Layout 37: invoice 123 (the number on line 86 alone, without zeros) of five installments of 1.000,00
        // printing four, each text of 31 characters losing its leading blank; its observation after the company's
        // message; the vehicle's plate and state; 461 a return showing "Dev.NF:"; 462 whose order has no payment
        // plan row: seller 0000, no client order nor plan.
        {"layout37-impressora.prn", [this] {
             sql("update conf set confmensnf = 'MENSAGEM DA EMPRESA' where confempparcod = 1;"
                 "update el set elnfnum = 122 where elempparcod = 1 and ellaycod = 1");
             notaPedido(460, {{100, "50", "100.00"}}, 5);
             notaPedido(461, {{101, "2", "7.50"}}, 1);
             notaPedido(462, {{101, "1", "7.50"}}, 1);
             sql("update el set elnfnum = (select max(nfnum) from nf where nfnum >= 1000) where elempparcod = 1 and"
                 " ellaycod = 1;"
                 "update pv set pvppcod = 3, pvpedcli = 'PC-460' where pvcod in (460, 461);"
                 "update pv set pvppcod = null, pvpedcli = 'NAO SAI' where pvcod = 462;"
                 "update nf set nfobs = 'OBSERVACAO DA NOTA', nfpvcarcod = 9, nftranspcod = 60, nfveicod = 1 where"
                 " nfpvcod = 460;"
                 "update nf set nfdevolnum = 77, nfdevolserie = '1' where nfpvcod = 461");
             layout(37);
         }, {460, 461, 462}, fila.Fila()},
        {"layout37-arquivo.txt", [] {}, {460, 461}, arquivo},

        // Layout 31, its items at their stored totals: one (columns 40-69), four (40-159) and five installments
        // (the first four from column 5); the reference lines and line 91 on every form.
        {"layout31-impressora.prn", [this] {
             notaPedido(470, {{100, "2", "10.00"}}, 1);
             notaPedido(471, {{100, "4", "10.00"}}, 4);
             notaPedido(472, {{100, "5", "10.00"}, {101, "2", "7.50"}}, 5);
             sql("update nfi set nfi_val_vendido = 99 from nf where nfpvcod in (470, 471, 472) and nfinfnum = nfnum"
                 " and nfinfserie = nfserie;"
                 "update nf set nfpvcarcod = 9, nftranspcod = 60, nfveicod = 1 where nfpvcod = 472;"
                 "update pv set pvppcod = 3 where pvcod in (470, 471, 472)");
             layout(31);
         }, {470, 471, 472}, fila.Fila()},
        // 21 items on elqinf 20: the continuation inside the totals area at line 58, the reference lines naming the
        // order of the item that opens the next form; to "Nota.txt" without control string nor form feeds.
        {"layout31-21-itens-arquivo.txt", [this] {
             notaPedido(473, itens(21), 1);
             sql("update nfi set nfippcod = 1 from nf where nfpvcod = 473 and nfinfnum = nfnum and nfinfserie ="
                 " nfserie and nfipprocod >= 129;"
                 "update pv set pvppcod = 3 where pvcod = 473");
             layout(31);
         }, {473}, arquivo},

        // Layout 40, an incoming invoice to "Nota.txt": the number alone on line 7, the "X" on line 9; a vehicle
        // without state leaving both boxes blank.
        {"layout40-entrada-arquivo.txt", [this] {
             sql("insert into vei (veicod, veiplaca, veiufplaca) values (2, 'ABC0000', '') on conflict do nothing;"
                 "update opnf set opnfnat = 'E' where opnfcod = 500");
             notaPedido(480, {{100, "2", "10.00"}}, 1);
             sql("update nf set nfpvcarcod = 9, nftranspcod = 60, nfveicod = 2 where nfpvcod = 480;"
                 "update pv set pvppcod = 3, pvpedcli = 'PC-480' where pvcod = 480");
             layout(40);
         }, {480}, arquivo, {}, {}, u'E'},
        // Outgoing: the "X" before the number; five installments printing four; the plate state in columns 107
        // and 112, the carrier's the same way; 21 items on elqinf 20: the continuation at line 63.
        {"layout40-impressora.prn", [this] {
             sql("update opnf set opnfnat = 'S' where opnfcod = 500");
             notaPedido(481, {{100, "5", "10.00"}, {101, "2", "7.50"}}, 5);
             notaPedido(482, itens(21), 1);
             sql("update nf set nfpvcarcod = 9, nftranspcod = 60, nfveicod = 1 where nfpvcod = 481;"
                 "update pv set pvppcod = 3 where pvcod in (481, 482)");
             layout(40);
         }, {481, 482}, fila.Fila()},
    };
    for (const auto& c : casos) {
        c.preparo();
        // The orders' date is printed (layout 19): the issue's fixed day, so the goldens hold on any day.
        sql("update pv set pvdlanc = '2026-03-02'");
        TSelecaoNotasFormulario s = pedidos(c.pedidos);
        s.Natureza = c.natureza;
        ConferirGolden(imprimir(s, c.porta, c.observacao, c.filtro),
                       CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(c.golden));
    }
}

// Layout 35 on elqinf 1 (a form with no room for an item line): the message naming the invoice, nothing written to
// the printer nor to the file, nothing marked.
TEST_F(FormulariosNotaTest, Layout35RefusesAFormWithoutRoomForAnItem)
{
    respostas.AceitarAvisos();
    sql("insert into lay (laycod, laydes) values (35, 'NOTA FISCAL FORMULARIO 35') on conflict (laycod) do update set"
        " laydes = excluded.laydes;"
        "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 35, 0, '1', 'fila_teste',"
        " 1) on conflict do nothing");
    layout(35);
    const QString antes = marcas(1);
    const QString numero = valor("select nfnum from nf where nfpvcod = 1");
    EXPECT_EQ(imprimir(pedidos({1}), fila.Fila()), QByteArray());
    EXPECT_EQ(imprimir(pedidos({1}), QString::fromLatin1(kPortaArquivo)), QByteArray("(no file)"));
    EXPECT_EQ(marcas(1), antes);
    const QStringList textos = respostas.TextosMensagens();
    ASSERT_EQ(textos.size(), 2);
    for (const QString& t : textos)
        EXPECT_TRUE(t.contains(QStringLiteral("A nota %1-1 não pode ser impressa").arg(numero))) << t.toStdString();
}

// The condensed family (35, 36, 37, 31, 40) reads its carrier from the invoice, not from a load: an invoice on no load
// prints its transporter, or its driver when it has none, in the carrier block.
TEST_F(FormulariosNotaTest, CondensedFormsPrintTheCarrierOfAnInvoiceWithoutALoad)
{
    respostas.AceitarAvisos();
    prepararNotasFiscais();
    sql("insert into lay (laycod, laydes) select l, 'NOTA FISCAL FORMULARIO ' || l from unnest(array[31, 35, 36, 37,"
        " 40]) l on conflict (laycod) do update set laydes = excluded.laydes;"
        "insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
        " 20 from unnest(array[31, 35, 36, 37, 40]) l on conflict do nothing");
    notaPedido(490, {{100, "1", "10.00"}}, 1);
    notaPedido(491, {{100, "1", "10.00"}}, 1);
    sql("update nf set nfpvcarcod = null, nftranspcod = 60, nfmotcod = 61 where nfpvcod = 490;"
        "update nf set nfpvcarcod = null, nftranspcod = 0, nfmotcod = 61 where nfpvcod = 491");
    const struct {
        int layout, linha, coluna, linhaEndereco; // where the carrier's name and address start
    } casos[] = {{35, 64, 2, 67}, {36, 64, 2, 67}, {37, 72, 7, 74}, {31, 64, 17, 67}, {40, 72, 1, 74}};
    const struct {
        int pedido;
        QString nome, endereco;
    } notas[] = {{490, QStringLiteral("TRANSPORTES RAPIDO LTDA"), QStringLiteral("SIA TRECHO 3 GUARA")},
                 {491, QStringLiteral("JOAO MOTORISTA"), QStringLiteral("QNM 20 CEILANDIA")}};
    for (const auto& c : casos) {
        layout(c.layout);
        for (const auto& n : notas) {
            const TImpressoEscP p = LerEscP(imprimir(pedidos({n.pedido}), fila.Fila()));
            EXPECT_EQ(TextoEm(p, 1, c.linha, c.coluna, int(n.nome.size())), n.nome) << "layout " << c.layout;
            EXPECT_EQ(TextoEm(p, 1, c.linhaEndereco, c.coluna, int(n.endereco.size())), n.endereco)
                << "layout " << c.layout;
        }
    }
}

// Probes of the position table on the first invoice's form, read as the printer lays the page out.
TEST_F(FormulariosNotaTest, PositionsOnTheForm)
{
    respostas.AceitarAvisos();
    const TImpressoEscP p = LerEscP(imprimir(pedidos({1}), fila.Fila()));
    EXPECT_EQ(p.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC SI"),
                                           QStringLiteral("ESC 0"), QStringLiteral("ESC 9"), QStringLiteral("ESC C 88"),
                                           QStringLiteral("ESC J 9")}));
    ASSERT_EQ(p.Avancos, 1) << "one form, its form feed";
    const QString numero = valor("select lpad(nfnum::text, 6, '0') from nf where nfpvcod = 1");
    const struct {
        int linha, coluna;
        QString texto;
    } sondas[] = {
        {2, 62, numero},
        {4, 90, QStringLiteral("X ")},
        {10, 39, QStringLiteral("Tel. 6133224455")},
        {13, 1, QStringLiteral(" VENDA ")},
        {17, 2, QStringLiteral("MERCADO CENTRAL LTDA")},
        {17, 90, QStringLiteral("        11.222.333/0001-81        ")},
        {17, 124, QStringLiteral("   02/03/2026")},
        {20, 124, QStringLiteral("   02/03/2026")},
        {23, 124, QStringLiteral("     10:20:30")},
        {27, 70, QStringLiteral("       PRAZO 30       ")},
        {27, 93, QStringLiteral("        BOLETO        ")},
        {32, 12, QStringLiteral("ARROZ ")},
        {32, 67, QStringLiteral("     005      10,00")},
        {33, 12, QStringLiteral("FEIJAO ")},
        {57, 107, QStringLiteral("                        72,50")},
        {64, 65, QString(11, u' ') + valor("select case when nftf = 'C' then '1' else '2' end from nf where nfpvcod = 1")},
        {68, 1, QStringLiteral("       8,00       ")},
        {71, 61, QStringLiteral("FOLHA 01/01")},
        {72, 61, QStringLiteral("Car.: 0000")},
        {73, 61, QStringLiteral("Fantasia: MERCADO CENTRAL")},
        {74, 61, QStringLiteral("Ped.Cli.: PC-77")},
        {75, 61, QStringLiteral("Contato: MARIA")},
        {80, 30, QStringLiteral("MERCADO CENTRAL - 50")},
        {82, 62, numero},
    };
    for (const auto& s : sondas)
        EXPECT_EQ(TextoEm(p, 1, s.linha, s.coluna, int(s.texto.size())), s.texto) << "line " << s.linha;
    EXPECT_TRUE(p.Paginas[0][1].startsWith(QStringLiteral("<SO>"))) << "the number in double width";
    EXPECT_TRUE(p.Paginas[0][81].startsWith(QStringLiteral("<SO>")));
    EXPECT_EQ(p.Paginas[0].size(), 82) << "no return line without Dev.NF";
}

// Every layout's key fields where its form has them, read as the printer lays the page out: the invoice number, the
// party's name and document, the first item's code, quantity, unit value and total, and the invoice total, each at
// the line and column of the layout's table of positions (the margin included; fields padded as the table says).
// Written from the forms' tables, not from the goldens, so a field recorded in the wrong box fails here. Order 1 of
// SetUp: MERCADO CENTRAL LTDA (50), ARROZ 5 x 10,00 first in description order, two bank-slip installments, no load.
TEST_F(FormulariosNotaTest, KeyFieldsWhereEachFormHasThem)
{
    respostas.AceitarAvisos();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
        " 20 from unnest(array[2, 3, 4, 5, 7, 13, 15, 16, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,"
        " 35, 36, 37, 38, 40, 43]) l on conflict do nothing;"
        "update conf set conf_usa_abastecimento = 'N' where confempparcod = 1;"
        "update pv set pv_apelido = '' where pvcod = 1;"
        "update pro set proref = 'A-100' where procod = 100;"
        // Layouts 18 and 28 describe an item by its segment and packaging.
        "insert into seg (segcod, segdes) values (5, 'ARROZ TIPO 1'), (6, 'FEIJAO CARIOCA') on conflict do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'SACO 40 KG') on conflict do nothing;"
        "update pro set prosegcod = procod - 95 where procod in (100, 101)");
    const QString num = valor("select lpad(nfnum::text, 6, '0') from nf where nfpvcod = 1");
    const QString numSimples = valor("select nfnum from nf where nfpvcod = 1");
    const QString total = FormatFloat(QStringLiteral("#,##0.00"), valor("select nfvc from nf where nfpvcod = 1").toDouble());
    ASSERT_EQ(total, QStringLiteral("72,50")) << "the fixture's order";
    const QString doc = QStringLiteral("11.222.333/0001-81");
    const QString nome = QStringLiteral("MERCADO CENTRAL LTDA");
    const QString nomeCodigo = nome + QStringLiteral(" - 50");
    const QString ref = QStringLiteral("A-100");

    struct TSonda {
        const char* campo;
        int linha, coluna, largura;
        char alinhamento; // 'e' left, 'd' right, 'c' centred, as the forms pad
        QString texto;
    };
    const struct {
        QList<int> codigos; // codes printed by the one routine
        QList<TSonda> sondas;
    } layouts[] = {
        {{2, 5}, {{"number", 1, 39, 16, 'e', QStringLiteral("CONTROLE: ") + num},
                  {"name", 9, 9, 41, 'e', QStringLiteral("CLIENTE: 000000050 - ") + nome},
                  {"document", 11, 9, 35, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
                  {"item code", 22, 81, 11, 'e', QStringLiteral("0000100")},
                  {"quantity", 22, 9, 12, 'e', QStringLiteral("5,00")},
                  {"unit value", 22, 103, 13, 'd', QStringLiteral("10,00")},
                  {"item total", 22, 116, 13, 'd', QStringLiteral("50,00")},
                  {"total", 28, 86, 49, 'd', QStringLiteral("VALOR TOTAL: ") + total}}},
        {{3}, {{"number", 1, 39, 16, 'e', QStringLiteral("CONTROLE: ") + num},
               {"name", 9, 9, 41, 'e', QStringLiteral("CLIENTE: 000000050 - ") + nome},
               {"document", 11, 9, 35, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
               {"item code", 22, 80, 11, 'e', QStringLiteral("0000100")},
               {"quantity", 22, 9, 12, 'e', QStringLiteral("5,00")},
               {"unit value", 22, 102, 13, 'd', QStringLiteral("10,00")},
               {"item total", 22, 115, 13, 'd', QStringLiteral("50,00")},
               {"total", 28, 56, 79, 'd', QStringLiteral("VALOR TOTAL: ") + total}}},
        {{7}, {{"number", 3, 68, 48, 'e', QStringLiteral("CONTROLE: ") + num},
               {"name", 5, 1, 67, 'e', QStringLiteral("CLIENTE: 000000050   - ") + nome},
               {"document", 7, 1, 37, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
               {"item code", 15, 73, 11, 'e', QStringLiteral("0000100")},
               {"quantity", 15, 1, 12, 'e', QStringLiteral("5,00")},
               {"unit value", 15, 95, 13, 'd', QStringLiteral("10,00")},
               {"item total", 15, 108, 13, 'd', QStringLiteral("50,00")},
               {"total", 18, 48, 79, 'd', QStringLiteral("VALOR TOTAL: ") + total}}},
        // Two copies of 43 lines on the page: the second copy's number on line 44.
        {{4}, {{"number", 1, 39, 30, 'e', QStringLiteral("CONTROLE: ") + num},
               {"name", 7, 9, 65, 'e', QStringLiteral("CLIENTE: 000000050 - ") + nome},
               {"document", 7, 74, 60, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
               {"item code", 19, 81, 11, 'e', QStringLiteral("0000100")},
               {"quantity", 19, 9, 12, 'e', QStringLiteral("5,000")},
               {"unit value", 19, 103, 13, 'd', QStringLiteral("10,00")},
               {"item total", 19, 116, 13, 'd', QStringLiteral("50,00")},
               {"total", 36, 56, 79, 'd', QStringLiteral("VALOR TOTAL: ") + total},
               {"second copy's number", 44, 39, 30, 'e', QStringLiteral("CONTROLE: ") + num}}},
        {{13}, {{"number", 2, 128, 6, 'e', num},
                {"name", 11, 9, 89, 'e', nomeCodigo},
                {"document", 11, 98, 24, 'e', doc},
                {"item code", 23, 9, 12, 'e', QStringLiteral("100")},
                {"quantity", 23, 88, 7, 'd', QStringLiteral("005")},
                {"unit value", 23, 95, 16, 'd', QStringLiteral("10,00")},
                {"item total", 23, 111, 18, 'd', QStringLiteral("50,00")},
                {"total", 59, 110, 26, 'd', total},
                {"stub number", 83, 120, 6, 'e', num}}},
        {{15, 43}, {{"number", 3, 123, 8, 'e', num + QStringLiteral("-1")},
                    {"name", 12, 3, 77, 'e', nomeCodigo},
                    {"document", 12, 80, 35, 'c', doc},
                    {"item code", 26, 3, 9, 'e', ref},
                    {"quantity", 26, 85, 6, 'd', QStringLiteral("005")},
                    {"unit value", 26, 91, 16, 'd', QStringLiteral("10,00")},
                    {"item total", 26, 107, 23, 'd', QStringLiteral("50,00")},
                    {"total", 69, 95, 30, 'd', total},
                    {"stub number", 92, 126, 8, 'e', num + QStringLiteral("-1")}}},
        // No load: the number after "Num NF: " on the line after the page mark.
        {{16}, {{"number", 84, 44, 20, 'e', QStringLiteral("Num NF: ") + num + QStringLiteral("-1")},
                {"name", 14, 3, 77, 'e', nomeCodigo},
                {"document", 14, 80, 23, 'c', doc},
                {"item code", 28, 3, 9, 'e', ref},
                {"quantity", 28, 91, 6, 'd', QStringLiteral("005")},
                {"unit value", 28, 97, 16, 'd', QStringLiteral("10,00")},
                {"item total", 28, 113, 12, 'd', QStringLiteral("50,00")},
                {"total", 72, 95, 30, 'd', total}}},
        {{25}, {{"number", 4, 9, 131, 'd', num},
                {"name", 14, 9, 89, 'e', nomeCodigo},
                {"document", 14, 98, 32, 'c', doc},
                {"item code", 22, 9, 8, 'e', QStringLiteral("000100")},
                {"quantity", 22, 87, 11, 'd', QStringLiteral("5,0000")},
                {"unit value", 22, 98, 10, 'd', QStringLiteral("10,00")},
                {"item total", 22, 108, 22, 'd', QStringLiteral("50,00")},
                {"total", 44, 110, 20, 'd', total},
                {"stub number", 65, 98, 75, 'c', num}}},
        {{26}, {{"number", 1, 1, 135, 'd', num},
                {"name", 12, 1, 70, 'e', nome},
                {"document", 12, 85, 33, 'c', doc},
                {"item code", 22, 1, 14, 'e', ref},
                {"quantity", 22, 88, 7, 'd', QStringLiteral("005")},
                {"unit value", 22, 95, 19, 'd', QStringLiteral("10,00")},
                {"item total", 22, 114, 19, 'd', QStringLiteral("50,00")},
                {"total", 63, 109, 26, 'd', total},
                {"stub number", 83, 125, 10, 'd', num}}},
        // The numbers between SO and DC4, which take no column.
        {{18}, {{"number", 2, 1, 69, 'd', num},
                {"name", 13, 1, 94, 'e', nomeCodigo},
                {"document", 13, 95, 30, 'c', doc},
                {"item code", 29, 1, 13, 'e', QStringLiteral("000100")},
                {"quantity", 29, 72, 14, 'd', QStringLiteral("5,0000")},
                {"unit value", 29, 86, 17, 'd', QStringLiteral("10,00")},
                {"item total", 29, 103, 20, 'd', QStringLiteral("50,00")},
                {"total", 60, 118, 24, 'd', total},
                {"stub number", 83, 1, 69, 'd', num}}},
        // The empty line after line 2 puts every later target one physical line lower.
        {{19}, {{"number", 2, 103, 33, 'd', num},
                {"name", 10, 23, 76, 'e', nomeCodigo},
                {"document", 10, 99, 20, 'c', doc},
                {"item code", 26, 23, 8, 'e', QStringLiteral("100")},
                {"quantity", 26, 94, 6, 'd', QStringLiteral("005")},
                {"unit value", 26, 100, 8, 'd', QStringLiteral("10,00")},
                {"item total", 26, 108, 11, 'd', QStringLiteral("50,00")},
                {"total", 60, 115, 21, 'd', total},
                {"stub number", 82, 116, 10, 'e', num}}},
        {{20, 21}, {{"number", 7, 102, 33, 'd', num},
                    {"name", 17, 4, 85, 'e', nomeCodigo},
                    {"document", 17, 89, 20, 'c', doc},
                    {"item code", 33, 4, 8, 'e', QStringLiteral("100")},
                    {"quantity", 33, 93, 10, 'd', QStringLiteral("005")},
                    {"unit value", 33, 103, 14, 'd', QStringLiteral("10,00")},
                    {"item total", 33, 117, 16, 'd', QStringLiteral("50,00")},
                    {"total", 63, 96, 25, 'd', total},
                    {"stub number", 84, 118, 10, 'e', num}}},
        {{22}, {{"number", 2, 1, 135, 'd', num},
                {"name", 13, 1, 136, 'e', nomeCodigo},
                {"document", 16, 86, 20, 'c', doc},
                {"item code", 29, 1, 14, 'e', QStringLiteral("100")},
                {"quantity", 29, 90, 11, 'd', QStringLiteral("005")},
                {"unit value", 29, 101, 13, 'd', QStringLiteral("10,00")},
                {"item total", 29, 114, 14, 'd', QStringLiteral("50,00")},
                {"total", 61, 109, 28, 'd', total},
                {"stub number", 83, 120, 10, 'e', num}}},
        {{23}, {{"number", 2, 1, 67, 'd', num},
                {"name", 17, 2, 65, 'e', nome},
                {"document", 17, 90, 34, 'c', doc},
                {"item code", 32, 2, 10, 'e', ref},
                {"quantity", 32, 67, 8, 'd', QStringLiteral("005")},
                {"unit value", 32, 75, 11, 'd', QStringLiteral("10,00")},
                {"item total", 32, 108, 16, 'd', QStringLiteral("50,00")},
                {"total", 60, 107, 29, 'd', total},
                {"stub number", 82, 1, 67, 'd', num}}},
        // The form's columns three further right on paper, after the margin.
        {{27}, {{"number", 1, 103, 33, 'd', num},
                {"name", 11, 4, 85, 'e', nomeCodigo},
                {"document", 11, 89, 30, 'c', doc},
                {"item code", 26, 4, 8, 'e', QStringLiteral("100")},
                {"quantity", 26, 89, 7, 'd', QStringLiteral("005")},
                {"unit value", 26, 96, 19, 'd', QStringLiteral("10,00")},
                {"item total", 26, 115, 16, 'd', QStringLiteral("50,00")},
                {"total", 61, 101, 25, 'd', total},
                {"stub number", 82, 118, 10, 'e', num}}},
        {{28}, {{"number", 4, 95, 38, 'd', num},
                {"name", 14, 1, 79, 'e', nomeCodigo},
                {"document", 14, 80, 32, 'c', doc},
                {"item code", 22, 1, 12, 'e', QStringLiteral("100")},
                {"quantity", 22, 90, 8, 'd', QStringLiteral("5,000")},
                {"unit value", 22, 98, 14, 'd', QStringLiteral("10,00")},
                {"item total", 22, 112, 19, 'd', QStringLiteral("50,00")},
                {"total", 36, 102, 34, 'd', total},
                {"stub number", 62, 1, 132, 'd', num}}},
        // The total after an SO, which takes no column.
        {{29}, {{"number", 1, 1, 67, 'd', num},
                {"name", 18, 1, 63, 'e', nome},
                {"document", 18, 87, 34, 'c', doc},
                {"item code", 35, 1, 10, 'e', ref},
                {"quantity", 35, 70, 8, 'd', QStringLiteral("0005")},
                {"unit value", 35, 78, 12, 'd', QStringLiteral("10,00")},
                {"item total", 35, 90, 33, 'd', QStringLiteral("50,00")},
                {"total", 60, 107, 14, 'd', total},
                {"stub number", 83, 1, 67, 'd', num}}},
        {{30}, {{"number", 2, 19, 50, 'd', num},
                {"name", 13, 19, 62, 'e', nomeCodigo},
                {"document", 13, 81, 23, 'c', doc},
                {"item code", 26, 19, 9, 'd', QStringLiteral("00000100")},
                {"quantity", 26, 89, 8, 'd', QStringLiteral("005")},
                {"unit value", 26, 97, 9, 'd', QStringLiteral("10,00")},
                {"item total", 26, 106, 9, 'd', QStringLiteral("50,00")},
                {"total", 58, 96, 21, 'd', total},
                {"stub number", 81, 103, 8, 'd', num}}},
        {{31}, {{"number", 7, 113, 33, 'd', num},
                {"name", 20, 16, 80, 'e', nomeCodigo},
                {"document", 20, 96, 18, 'e', doc},
                {"item code", 30, 17, 9, 'e', QStringLiteral("000100")},
                {"quantity", 30, 96, 6, 'd', QStringLiteral("005")},
                {"unit value", 30, 102, 14, 'd', QStringLiteral("10,00")},
                {"item total", 30, 116, 20, 'd', QStringLiteral("50,00")},
                {"total", 60, 113, 25, 'd', total},
                {"stub number", 89, 121, 18, 'd', num}}},
        {{32}, {{"number", 2, 105, 32, 'd', num},
                {"name", 12, 1, 82, 'e', nomeCodigo},
                {"document", 12, 83, 34, 'c', doc},
                {"item code", 28, 1, 7, 'e', QStringLiteral("100")},
                {"quantity", 28, 100, 10, 'd', QStringLiteral("005")},
                {"unit value", 28, 110, 10, 'd', QStringLiteral("10,00")},
                {"item total", 28, 120, 14, 'd', QStringLiteral("50,00")},
                {"total", 68, 104, 32, 'd', total},
                {"stub number", 91, 118, 19, 'd', num}}},
        {{33}, {{"number", 1, 76, 23, 'd', num},
                {"name", 11, 2, 59, 'e', nomeCodigo},
                {"document", 11, 61, 23, 'c', doc},
                {"item code", 25, 2, 6, 'e', QStringLiteral("100")},
                {"quantity", 25, 73, 6, 'd', QStringLiteral("005")},
                {"unit value", 25, 79, 7, 'd', QStringLiteral("10,00")},
                {"item total", 25, 86, 10, 'd', QStringLiteral("50,00")},
                {"total", 60, 75, 23, 'd', total},
                {"stub number", 81, 81, 17, 'd', num}}},
        {{34}, {{"number", 1, 105, 32, 'd', num},
                {"name", 12, 1, 82, 'e', nomeCodigo},
                {"document", 12, 83, 34, 'c', doc},
                {"item code", 29, 1, 7, 'e', QStringLiteral("100")},
                {"quantity", 29, 100, 10, 'd', QStringLiteral("005")},
                {"unit value", 29, 110, 10, 'd', QStringLiteral("10,00")},
                {"item total", 29, 120, 14, 'd', QStringLiteral("50,00")},
                {"total", 68, 104, 32, 'd', total},
                {"stub number", 91, 118, 19, 'd', num}}},
        {{35, 36}, {{"number", 2, 102, 35, 'd', num},
                    {"name", 13, 2, 77, 'e', nomeCodigo},
                    {"document", 13, 79, 37, 'c', doc},
                    {"item code", 27, 2, 13, 'e', QStringLiteral("0100")},
                    {"quantity", 27, 93, 10, 'd', QStringLiteral("005")},
                    {"unit value", 27, 103, 15, 'd', QStringLiteral("10,00")},
                    {"item total", 27, 118, 16, 'd', QStringLiteral("50,00")},
                    {"total", 60, 108, 29, 'd', total},
                    {"stub number", 83, 114, 22, 'd', num}}},
        // The number only on line 86, without zeros.
        {{37}, {{"number", 86, 39, int(numSimples.size()), 'e', numSimples},
                {"name", 16, 7, 146, 'e', nomeCodigo},
                {"document", 23, 57, 50, 'c', doc},
                {"item code", 31, 7, 7, 'e', QStringLiteral("0100")},
                {"quantity", 31, 111, 6, 'd', QStringLiteral("005")},
                {"unit value", 31, 119, 9, 'd', QStringLiteral("10,00")},
                {"item total", 31, 130, 13, 'd', QStringLiteral("50,00")},
                {"total", 68, 125, 30, 'd', total}}},
        {{38}, {{"number", 1, 92, 6, 'd', num},
                {"name", 14, 3, 56, 'e', nomeCodigo},
                {"document", 14, 59, 30, 'c', doc},
                {"item code", 22, 2, 9, 'e', QStringLiteral("100")},
                {"quantity", 22, 71, 6, 'd', QStringLiteral("005")},
                {"unit value", 22, 77, 10, 'd', QStringLiteral("10,00")},
                {"item total", 22, 87, 11, 'd', QStringLiteral("50,00")},
                {"total", 56, 75, 25, 'd', total},
                {"stub number", 82, 88, 6, 'e', num}}},
        {{40}, {{"number", 7, 97, 53, 'd', num},
                {"name", 17, 19, 100, 'e', nomeCodigo},
                {"document", 22, 1, 45, 'c', doc},
                {"item code", 31, 1, 7, 'e', QStringLiteral("0100")},
                {"quantity", 31, 10, 6, 'd', QStringLiteral("005")},
                {"unit value", 31, 107, 14, 'd', QStringLiteral("10,00")},
                {"item total", 31, 123, 17, 'd', QStringLiteral("50,00")},
                {"total", 68, 116, 33, 'd', total},
                {"stub number", 85, 1, int(numSimples.size()), 'e', numSimples}}},
    };
    // The field as the form pads it (blanks after, before, or half before and the odd one after), compared without
    // the blanks that end it: a line need not run on in blanks to the end of its last field.
    const auto campo = [](const QString& t, int largura, char alinhamento) {
        const int folga = std::max<int>(0, largura - int(t.size()));
        QString r = alinhamento == 'd'   ? QString(folga, u' ') + t
                    : alinhamento == 'c' ? QString(folga / 2, u' ') + t + QString(folga - folga / 2, u' ')
                                         : t + QString(folga, u' ');
        while (r.endsWith(u' '))
            r.chop(1);
        return r;
    };
    const auto lido = [](QString t) {
        while (t.endsWith(u' '))
            t.chop(1);
        return t;
    };
    for (const auto& l : layouts)
        for (int codigo : l.codigos) {
            layout(codigo);
            const TImpressoEscP p = LerEscP(imprimir(pedidos({1}), fila.Fila()));
            for (const TSonda& s : l.sondas)
                EXPECT_EQ(lido(TextoEm(p, 1, s.linha, s.coluna, s.largura)), campo(s.texto, s.largura, s.alinhamento))
                    << "layout " << codigo << ", " << s.campo << " at line " << s.linha << " column " << s.coluna;
        }
}

// The form's variants, one row each (each state left for the next): the order line without installments, the
// returned invoice's line (its number and series through nf's twins), a return's messages led by its observation,
// the entry mark of an incoming invoice.
TEST_F(FormulariosNotaTest, VariantsOfTheForm)
{
    respostas.AceitarAvisos();
    const struct {
        const char* caso;
        const char* preparo;
        QChar natureza;
        int linha, coluna, largura; // a width past the line's end reads what the line has
        QString texto;
    } casos[] = {
        {"no installments: the order line ends after the plan",
         "update cprpg set cprpgsta = 'D' where cprpgcprcod in (select cprcod from cpr where cprtipo = 'CRC')", u'S',
         27, 70, 40, QStringLiteral("       PRAZO 30       ")},
        {"a returned invoice", "update nf set nfdevolnum = 123, nfdevolserie = '2'", u'S', 76, 61, 15,
         QStringLiteral("Dev.NF:000123-2")},
        {"a return's operation type leads its messages with the invoice's observation",
         "update opnf set opnftopnfcod = 'DF' where opnfcod = 500; update nf set nfobs = 'DEVOLUCAO DA NF 5'", u'S', 35,
         1, 17, QStringLiteral("DEVOLUCAO DA NF 5")},
        {"an incoming invoice: X in column 100", "update opnf set opnfnat = 'E' where opnfcod = 500", u'E', 4, 90, 20,
         QStringLiteral("          X")},
    };
    for (const auto& c : casos) {
        restaurar();
        sql(c.preparo);
        TSelecaoNotasFormulario s = pedidos({1});
        s.Natureza = c.natureza;
        const TImpressoEscP p = LerEscP(imprimir(s, fila.Fila()));
        EXPECT_EQ(TextoEm(p, 1, c.linha, c.coluna, c.largura), c.texto) << c.caso;
    }
}

// The frame's grouping, on a layout 23 that groups: the plain items first, then one line per group, the group met
// last first, each summing its items.
TEST_F(FormulariosNotaTest, GroupedItemsPrintOneLinePerGroup)
{
    sql("insert into agrupamento (agr_id, agr_ref, agr_prodes, agr_embalagem, agr_un, agr_cod_barras) values"
        " (1, 'G1', 'GRAOS', 'SACO', 'SC', ''), (2, 'G2', 'OLEOS', 'CAIXA', 'CX', '');"
        "update est set est_agrupamento = 1 where estprocod in (110, 112);"
        "update est set est_agrupamento = 2 where estprocod = 111");
    notaComItens(2, 4);
    TDeclaracaoFormulario d = DeclaracaoLayout23();
    d.Regras.AgruparItens = true;
    d.Regras.SQLItens.replace(QStringLiteral("gtlegenda from nfi"), QStringLiteral("gtlegenda,est_agrupamento from nfi"));
    using B = TBlocoFormulario;
    d.Campos.push_back({B::Grupo, 32, 2, 10, u'e', true, [](const TNotaFormulario& n) { return n.Grupo->Referencia; }});
    d.Campos.push_back({B::Grupo, 32, 12, 42, u'e', true, [](const TNotaFormulario& n) { return n.Grupo->Descricao; }});
    d.Campos.push_back({B::Grupo, 32, 67, 8, u'd', true,
                        [](const TNotaFormulario& n) { return FormatFloat(QStringLiteral("#000"), n.Grupo->Quantidade); }});
    d.Campos.push_back({B::Grupo, 32, 108, 16, u'd', true,
                        [](const TNotaFormulario& n) { return FormatFloat(QStringLiteral("#,##0.00"), n.Grupo->Total); }});
    ImprimirFormularioTexto(d, MontarSelecaoLayout(pedidos({2}), {}, 23), QString(), QString::fromLatin1(kPortaArquivo),
                            false);
    QFile f(ObterPastaDesktop() + QStringLiteral("/Nota.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TImpressoEscP p = LerEscP(f.readAll());
    const struct {
        int linha;
        QString referencia, descricao, quantidade, total;
    } linhas[] = {
        {32, QStringLiteral("R3"), QStringLiteral("ITEM 03"), QStringLiteral("001"), QStringLiteral("2,00")},
        {33, QStringLiteral("G2"), QStringLiteral("OLEOS"), QStringLiteral("001"), QStringLiteral("2,00")},
        {34, QStringLiteral("G1"), QStringLiteral("GRAOS"), QStringLiteral("002"), QStringLiteral("4,00")},
    };
    for (const auto& l : linhas) {
        EXPECT_EQ(TextoEm(p, 1, l.linha, 2, 10).trimmed(), l.referencia) << l.linha;
        EXPECT_EQ(TextoEm(p, 1, l.linha, 12, 42).trimmed(), l.descricao) << l.linha;
        EXPECT_EQ(TextoEm(p, 1, l.linha, 67, 8).trimmed(), l.quantidade) << l.linha;
        EXPECT_EQ(TextoEm(p, 1, l.linha, 108, 16).trimmed(), l.total) << l.linha;
    }
    EXPECT_EQ(TextoEm(p, 1, 35, 1, 5).trimmed(), QString()) << "the message block's first line";
    EXPECT_EQ(TextoEm(p, 1, 68, 1, 18).trimmed(), QStringLiteral("4,00")) << "the quantity of every line";
}

// The break rule: the form count of the dry run and where each line lands.
TEST(PaginacaoFormularioTest, TheBreakRule)
{
    const struct {
        const char* caso;
        TPaginacao p;
        int formularios;
        const char* itensPorFormulario; // the item and message lines of each form: "items+messages ..."
    } casos[] = {
        {"25 items, 2 messages, elqinf 23", {25, 2, 23, 21}, 2, "21+0 4+2"},
        {"lines equal to elqinf: one form", {22, 1, 23, 21}, 1, "22+1"},
        {"18 items, 4 messages, elqinf 12", {18, 4, 12, 10}, 2, "10+0 8+4"},
        {"20 items, 2 messages, elqinf 12", {20, 2, 12, 10}, 3, "10+0 10+0 0+2"},
        {"items fill the form: the messages open the next", {10, 3, 12, 10}, 2, "10+0 0+3"},
        {"no items", {0, 5, 12, 10}, 1, "0+5"},
        {"limit elqinf - 1: 7 items, 3 messages", {7, 3, 10, 9}, 1, "7+3"},
        {"limit elqinf - 1: 11 items", {11, 0, 10, 9}, 2, "9+0 2+0"},
        {"limit elqinf - 1: 18 items", {18, 0, 10, 9}, 2, "9+0 9+0"},
        {"limit elqinf - 1: 18 items, 1 message", {18, 1, 10, 9}, 3, "9+0 9+0 0+1"},
        {"limit elqinf - 1: 5 items, 8 messages", {5, 8, 10, 9}, 1, "5+8"},
        // Items that carry lines under them (layout 13's batches, limit elqinf - 2): the lines move the counter and
        // count in the total, but take no test of their own.
        {"an item with two batches on the last line carries them past it", {4, 1, 5, 3, {}, {1, 1, 3, 1}}, 2,
         "3+0 1+1"},
        {"batch lines in the total: lines equal to elqinf, one form", {3, 2, 8, 3, {}, {2, 2, 2}}, 1, "3+2"},
        // An extra line of the total (layouts 15 and 16's invoice discount) makes it equal to elqinf.
        {"an extra line makes the total elqinf: one form", {8, 1, 10, 8, {}, {}, 1}, 1, "8+1"},
        {"without it the message opens a form", {8, 1, 10, 8}, 2, "8+0 0+1"},
    };
    for (const auto& c : casos) {
        QList<QPair<int, int>> formularios{{0, 0}};
        const int n = PaginarNota(c.p, [&](bool item, int, bool novo) {
            if (novo)
                formularios.append({0, 0});
            (item ? formularios.last().first : formularios.last().second) += 1;
        });
        QStringList t;
        for (const auto& [i, m] : formularios)
            t << QStringLiteral("%1+%2").arg(i).arg(m);
        EXPECT_EQ(n, c.formularios) << c.caso;
        EXPECT_EQ(PaginarNota(c.p), c.formularios) << c.caso << ": the dry run";
        EXPECT_EQ(t.join(u' '), QString::fromLatin1(c.itensPorFormulario)) << c.caso;
    }
}

// The break rule on a form's line counter (the order slips'): a line prints while the counter is at most the
// limit; a header already past it still takes one line a form, never an empty form.
TEST(PaginacaoFormularioTest, TheBreakRuleOnALineCounter)
{
    const struct {
        const char* caso;
        int cabecalho, limite, itens; // the counter after a form's header
        const char* itensPorFormulario;
    } casos[] = {
        {"header at 22, limit 35: 14 lines a form", 22, 35, 30, "14 14 2"},
        {"header at 11, limit 26: 16 lines a form", 11, 26, 16, "16"},
        {"header past the limit: one line a form", 40, 35, 3, "1 1 1"},
    };
    for (const auto& c : casos) {
        int contador = c.cabecalho;
        QList<int> formularios{0};
        const TPaginacao p{c.itens, 0, 0, c.limite, [&contador] { return contador; }};
        const int n = PaginarNota(p, [&](bool, int, bool novo) {
            if (novo) {
                formularios.append(0);
                contador = c.cabecalho;
            }
            ++formularios.last();
            ++contador;
        });
        QStringList t;
        for (int f : formularios)
            t << QString::number(f);
        EXPECT_EQ(t.join(u' '), QString::fromLatin1(c.itensPorFormulario)) << c.caso;
        EXPECT_EQ(n, formularios.size()) << c.caso;
    }
}

// The dispatcher's cases, one row each on a fresh invoice state: what is selected, printed, reported and marked.
TEST_F(FormulariosNotaTest, DispatcherCases)
{
    QStringList relatorios;
    const auto comRelatorio = [&] {
        DefinirRelatorioNotas([&](int layout, const QList<TChaveNota>& notas, const QString& impressora) {
            relatorios << QStringLiteral("%1:%2:%3").arg(layout).arg(notas.size()).arg(impressora);
            return true;
        });
    };
    const struct {
        const char* caso;
        std::function<void()> preparo;
        std::function<void(TSelecaoNotasFormulario&, TOpcoesImpressaoFormulario&)> ajuste;
        const char* marcas;      // nfsta:'IM' rows:open rows of order 1's invoice
        const char* relatorios;
        const char* mensagem;    // the last message shown ('' none)
        bool impresso;
    } casos[] = {
        {"a first print marks it", [] {}, {}, "IM:1:1", "", "", true},
        {"never-printed filter after a print: nothing", [this] { sql("update nf set nfsta = 'IM'; insert into nfs"
            " (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi) select nfempparcod, nfparcod, nfnum,"
            " nfserie, 'IM', now() from nf"); },
         [](auto&, auto& o) { o.FiltroImpressas = QStringLiteral("N"); }, "IM:1:1", "", "Não existe nada a ser impresso.", false},
        {"a load of the status left out", [this] { sql("update nf set nfpvcarcod = 9; insert into cars (carscarempparcod,"
            " carscarcod, carscarsta, carsdhi) values (1, 9, 'EF', now())"); },
         [](auto&, auto& o) { o.StatusCarga = QStringLiteral("EF"); }, "AB:0:0", "", "Não existe nada a ser impresso.", false},
        {"without a load the status filter selects it", [] {},
         [](auto&, auto& o) { o.StatusCarga = QStringLiteral("EF"); }, "IM:1:1", "", "", true},
        {"a cancelled invoice is never selected", [this] { sql("update nf set nfsta = 'EX'"); }, {}, "EX:0:0", "",
         "Não existe nada a ser impresso.", false},
        {"layout 39 is reported, not marked", [&] { comRelatorio(); sql("update eol set eollaycod = 39"); }, {},
         "AB:0:0", "39:1:fila_teste", "", false},
        {"layout 41 is reported and marked once", [&] { comRelatorio(); sql("update eol set eollaycod = 41"); }, {},
         "IM:1:1", "41:1:fila_teste", "", false},
        {"layout 42 with no report: said, nothing marked", [this] { sql("update eol set eollaycod = 42"); }, {},
         "AB:0:0", "", "O Layout 42 de impressão de notas ainda não está disponível; nada foi impresso nem marcado.",
         false},
        {"series G with no printer: said, nothing written", [this] {
             sql("update conf set conf_imprimenotag = 'N'; update el set elserie = 'G' where ellaycod = 23"); },
         [](auto&, auto& o) { o.Impressora.clear(); }, "AB:0:0", "", "Nenhuma impressora informada para o Layout : 23",
         false},
        {"no el row: said before anything is written", [this] { sql("delete from el where ellaycod = 23"); }, {},
         "AB:0:0", "", "A nota %1-1 não pode ser impressa: o Layout 23 da empresa precisa da quantidade de itens por "
                       "formulário de pelo menos 3 (está 0). Nada foi impresso.", false},
        {"an elqinf too small: the same", [this] { sql("update el set elqinf = 2 where ellaycod = 23"); }, {},
         "AB:0:0", "", "A nota %1-1 não pode ser impressa: o Layout 23 da empresa precisa da quantidade de itens por "
                       "formulário de pelo menos 3 (está 2). Nada foi impresso.", false},
        {"a reprint keeps the status and adds a row with its reason", [this] { sql("update nf set nfsta = 'FT'"); },
         [](auto&, auto& o) { o.Observacao = QStringLiteral("PAPEL ENROSCOU"); }, "FT:1:1", "", "", true},
    };
    const QString numero = valor("select nfnum from nf where nfpvcod = 1");
    for (const auto& c : casos) {
        restaurar();
        relatorios.clear();
        respostas.AceitarAvisos();
        const qsizetype mensagens = respostas.Mensagens().size();
        c.preparo();
        TSelecaoNotasFormulario s = pedidos({1});
        TOpcoesImpressaoFormulario o;
        o.Impressora = fila.Fila();
        o.Interativo = false;
        if (c.ajuste)
            c.ajuste(s, o);
        const qsizetype antes = fila.Recebido().size();
        ImprimirNotasFormulario(s, o);
        EXPECT_EQ(marcas(1), QString::fromLatin1(c.marcas).replace(QStringLiteral("AB:"), m_inicial + u':')) << c.caso;
        EXPECT_EQ(relatorios.join(u' '), QString::fromLatin1(c.relatorios)) << c.caso;
        const QString esperada = QString::fromUtf8(c.mensagem).replace(QStringLiteral("%1"), numero);
        EXPECT_EQ(respostas.Mensagens().size() > mensagens ? respostas.Ultima().mensagem : QString(), esperada) << c.caso;
        EXPECT_EQ(fila.Recebido().size() > antes, c.impresso) << c.caso;
        DefinirRelatorioNotas({});
    }
}

// The order print: the logged-in company's setting decides whether the printer is asked and the count shown.
TEST_F(FormulariosNotaTest, OrderPrintCases)
{
    const struct {
        const char* caso;
        const char* escolhe;
        bool perguntada;
        const char* contagem;
        int logada; // the logged-in company; the invoices are company 1's
    } casos[] = {
        {"'S': the printer asked, the count shown", "S", true, "Foi impressa 1 Nota Fiscal.", 1},
        {"'N': the layout's own printer, silently", "N", false, "", 1},
        {"empty: as 'N'", "", false, "", 1},
        {"the logged-in company's 'S' for another company's invoices", "S", true, "Foi impressa 1 Nota Fiscal.", 2},
    };
    for (const auto& c : casos) {
        restaurar();
        sql("insert into emp (empparcod) values (2) on conflict do nothing;"
            "insert into conf (confempparcod) values (2) on conflict do nothing");
        sql(QStringLiteral("update conf set conf_balcao_nf_escolhe_impr = '%1' where confempparcod = %2")
                .arg(QString::fromLatin1(c.escolhe))
                .arg(c.logada)
                .toUtf8()
                .constData());
        Sessao().Empresa = c.logada;
        QString pergunta;
        if (c.perguntada)
            respostas.ResponderDialogo(impressora(fila.Fila(), &pergunta));
        respostas.AceitarAvisos();
        const qsizetype mensagens = respostas.Mensagens().size();
        const qsizetype antes = fila.Recebido().size();
        TSelecaoNotasFormulario s;
        s.Empresa = 1;
        s.Pedidos = {1};
        ImprimirNotasPedido(s);
        EXPECT_EQ(!pergunta.isEmpty(), c.perguntada) << c.caso;
        if (c.perguntada)
            EXPECT_EQ(pergunta, QStringLiteral("Prepare a impressora com o Layout : 23")) << c.caso;
        EXPECT_GT(fila.Recebido().size(), antes) << c.caso;
        EXPECT_EQ(respostas.Mensagens().size() > mensagens ? respostas.Ultima().mensagem : QString(),
                  QString::fromLatin1(c.contagem))
            << c.caso;
        EXPECT_EQ(marcas(1), QStringLiteral("IM:1:1")) << c.caso;
        Sessao().Empresa = 1;
    }
}

// The invoice forms mark once the job is delivered to a printer: a refused port marks nothing, a file run never.
TEST_F(FormulariosNotaTest, InvoiceFormsMarkOnAPrinterOnceDelivered)
{
    respostas.AceitarAvisos();
    prepararPedidos();
    prepararNotasFiscais();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
        " 27 from unnest(array[18, 19, 21, 26, 28, 29, 30, 32, 33, 34]) l on conflict do nothing");
    for (int codigo : {13, 15, 16, 18, 19, 21, 25, 26, 28, 29, 30, 32, 33, 34, 43}) {
        restaurar();
        layout(codigo);
        const QString antes = marcas(1);
        EXPECT_THROW(imprimir(pedidos({1}), QStringLiteral("/tmp/nao-listada.prn")), EPortaRecusada) << codigo;
        EXPECT_EQ(marcas(1), antes) << codigo << ": a port not listed";
        const QByteArray arquivo = imprimir(pedidos({1}), QString::fromLatin1(kPortaArquivo));
        // Layout 18 describes an item by its segment and packaging: its product code then; layout 28 prints the
        // item of a product without a segment by its packaging alone ("100" and the blank description).
        EXPECT_TRUE(arquivo.contains(codigo == 18 ? "000100" : codigo == 28 ? "\r\n100         " : "ARROZ")) << codigo;
        EXPECT_EQ(marcas(1), antes) << codigo << ": the file";
        imprimir(pedidos({1}), fila.Fila());
        EXPECT_EQ(marcas(1), QStringLiteral("IM:1:1")) << codigo << ": the printer";
    }
}

// A port the settings do not list is refused before anything is written or marked; a quantity of 0 prints a unit
// value of 0.
TEST_F(FormulariosNotaTest, ARefusedJobMarksNothing)
{
    respostas.AceitarAvisos();
    const QString antes = marcas(1);
    EXPECT_THROW(imprimir(pedidos({1}), QStringLiteral("/tmp/nao-listada.prn")), EPortaRecusada);
    EXPECT_EQ(marcas(1), antes);

    sql("update nfi set nfiqtde = 0 where nfipprocod = 101");
    const TImpressoEscP p = LerEscP(imprimir(pedidos({1}), fila.Fila()));
    EXPECT_EQ(TextoEm(p, 1, 33, 67, 19), QStringLiteral("     000       0,00")) << p.Paginas[0].value(32).toStdString();
    EXPECT_EQ(marcas(1), QStringLiteral("IM:1:1"));
}

// The order slips' refused jobs, each layout to a port the settings do not list and to a desktop file that cannot
// be written (a folder in its place): an error, and no slip of the run marked, the file target's too.
TEST_F(FormulariosNotaTest, ARefusedSlipJobMarksNothing)
{
    respostas.AceitarAvisos();
    prepararPedidos();
    notaPedido(2, itens(3), 2);
    const struct {
        int layout;
        const char* arquivo;
    } layouts[] = {{2, "Pedido.txt"}, {3, "Pedido.txt"}, {4, "Pedido.txt"}, {5, "Pedido.txt"}, {7, "Nota.txt"}};
    for (const auto& l : layouts) {
        layout(l.layout);
        const QString antes = marcas(1) + marcas(2);
        EXPECT_THROW(imprimir(pedidos({1, 2}), QStringLiteral("/tmp/nao-listada.prn")), EPortaRecusada) << l.layout;
        EXPECT_EQ(marcas(1) + marcas(2), antes) << l.layout << ": a port not listed";
        const QString pasta = ObterPastaDesktop() + u'/' + QString::fromLatin1(l.arquivo);
        ASSERT_TRUE(QDir().mkpath(pasta));
        EXPECT_THROW(imprimir(pedidos({1, 2}), QString::fromLatin1(kPortaArquivo)), std::runtime_error) << l.layout;
        EXPECT_EQ(marcas(1) + marcas(2), antes) << l.layout << ": a desktop file that cannot be written";
        QDir(pasta).removeRecursively();
        // Delivered, the file run marks both.
        imprimir(pedidos({1, 2}), QString::fromLatin1(kPortaArquivo));
        EXPECT_EQ(marcas(1) + marcas(2), QStringLiteral("IM:1:1IM:1:1")) << l.layout << ": delivered";
        restaurar();
    }
}

// The order slips' count counts invoices (layout 4's two copies each one), in the short wording; their layouts in
// the layout register; the nickname of the invoice's company, whichever is logged in.
TEST_F(FormulariosNotaTest, OrderSlipCountsAndNickname)
{
    respostas.AceitarAvisos();
    prepararPedidos();
    notaPedido(2, itens(1), 1);
    notaPedido(3, itens(2), 1);
    const struct {
        int layout;
        QList<int> pedidos;
        const char* mensagem;
        int copias; // "PEDIDO: " lines in the spool
    } casos[] = {
        {4, {1, 2, 3}, "Foram impressas 3", 6},
        {2, {1}, "Foi impressa uma", 1},
        {7, {1, 2}, "Foram impressas 2", 2},
    };
    for (const auto& c : casos) {
        layout(c.layout);
        const qsizetype antes = fila.Recebido().size();
        ImprimirNotasFormulario(pedidos(c.pedidos), [] {
            TOpcoesImpressaoFormulario o;
            o.Impressora = QStringLiteral("fila_teste");
            o.Interativo = true;
            return o;
        }());
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromLatin1(c.mensagem)) << c.layout;
        EXPECT_EQ(fila.Recebido().mid(antes).count("PEDIDO: "), c.copias) << c.layout;
    }
    EXPECT_EQ(valor("select string_agg(laycod::text, ',' order by laycod) from lay where laycod in (2, 3, 4, 5, 7)"),
              QStringLiteral("2,3,4,5,7"));

    sql("insert into emp (empparcod) values (2) on conflict do nothing;"
        "insert into conf (confempparcod) values (2) on conflict do nothing;"
        "update pv set pv_apelido = 'DA EMPRESA UM' where pvcod = 1");
    Sessao().Empresa = 2;
    layout(2);
    const QByteArray slip = imprimir(pedidos({1}), QString::fromLatin1(kPortaArquivo));
    Sessao().Empresa = 1;
    EXPECT_TRUE(slip.contains("APELIDO: DA EMPRESA UM")) << slip.left(600).toStdString();

    // A quantity of 0 prints a unit value of 0, its own computed (2) or the statement's (3), and ends no run.
    sql("update nfi set nfiqtde = 0 where nfipprocod = 101");
    for (int codigo : {2, 3}) {
        layout(codigo);
        const QByteArray b = imprimir(pedidos({1}), QString::fromLatin1(kPortaArquivo));
        const qsizetype feijao = b.indexOf("FEIJAO");
        ASSERT_GE(feijao, 0) << codigo;
        EXPECT_TRUE(b.mid(feijao, b.indexOf('\r', feijao) - feijao).contains("0,00        22,50")) << codigo;
    }
}

// A run over no invoice (called by itself): on a printer the control string alone, and the plural count with 0.
TEST_F(FormulariosNotaTest, AnEmptyListSendsTheControlStringOnly)
{
    respostas.AceitarAvisos();
    ImprimirNotaLayout23(MontarSelecaoLayout(pedidos({999}), {}, 23), QString(), fila.Fila(), true);
    EXPECT_EQ(fila.Recebido(), QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x58\x1bJ\x09"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Foram impressas 0 Notas Fiscais."));
}

// Layouts 19, 20 and 30 end every list with a form feed, an empty one too, on a printer (after the control string) and
// into the desktop file.
TEST_F(FormulariosNotaTest, AnEmptyListStillFeedsTheForm)
{
    respostas.AceitarAvisos();
    const struct {
        int layout;
        void (*rotina)(const TSelecaoLayout&, const QString&, const QString&, bool);
        const char* arquivo;
        QByteArray controle;
        QByteArray noArquivo = QByteArrayLiteral("\x0c");
    } casos[] = {
        // Layout 22 feeds the form on a printer only.
        {22, &ImprimirNotaLayout22, "/Nota.txt", QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x58"), {}},
        {19, &ImprimirNotaLayout19, "/Notas.txt", QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b+\x58")},
        {20, &ImprimirNotaLayout20, "/Nota.txt", QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x58")},
        {30, &ImprimirNotaLayout30, "/Notas.txt", QByteArrayLiteral("\x1bx\x00\x1bM\x1b\x12\x1b\x30\x1bO")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        const qsizetype antes = fila.Recebido().size();
        c.rotina(MontarSelecaoLayout(pedidos({999}), {}, c.layout), QString(), fila.Fila(), false);
        EXPECT_EQ(fila.Recebido().mid(antes), c.controle + QByteArrayLiteral("\x0c"));
        c.rotina(MontarSelecaoLayout(pedidos({999}), {}, c.layout), QString(), QString::fromLatin1(kPortaArquivo), false);
        QFile f(ObterPastaDesktop() + QString::fromLatin1(c.arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.noArquivo);
        f.remove();
    }
}

// Layouts 19 and 30 to "<Arquivo>" show their count once "Notas.txt" is written, before the editor opens it; the
// other forms after.
TEST_F(FormulariosNotaTest, Layout19CountsBeforeTheEditor)
{
    respostas.AceitarAvisos();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
        " 20 from unnest(array[19, 20, 30]) l on conflict do nothing");
    for (const int codigo : {19, 20, 30}) {
        SCOPED_TRACE(codigo);
        layout(codigo);
        respostas.Limpar();
        qsizetype mensagens = -1;
        bool escrito = false;
        const bool antes = codigo != 20;
        const QString nome = antes ? QStringLiteral("/Notas.txt") : QStringLiteral("/Nota.txt");
        abridor.aoAbrir = [&] {
            mensagens = respostas.Mensagens().size();
            escrito = QFile::exists(ObterPastaDesktop() + nome);
        };
        const auto rotina = codigo == 19 ? &ImprimirNotaLayout19 : codigo == 30 ? &ImprimirNotaLayout30 : &ImprimirNotaLayout20;
        rotina(MontarSelecaoLayout(pedidos({1}), {}, codigo), QString(), QString::fromLatin1(kPortaArquivo), true);
        abridor.aoAbrir = {};
        EXPECT_TRUE(escrito);
        EXPECT_EQ(mensagens, antes ? 1 : 0);
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Foi impressa 1 Nota Fiscal."));
        QFile::remove(ObterPastaDesktop() + nome);
    }
    restaurar();
}

// Layout 20 to "<Arquivo>": the file on the desktop, nothing sent to a device, and the invoice marked once the file
// is delivered (a printer run is marked the same way).
TEST_F(FormulariosNotaTest, Layout20WritesItsFileAndMarksOnceDelivered)
{
    respostas.AceitarAvisos();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 20, 0, '1', 'fila_teste',"
        " 30) on conflict do nothing");
    layout(20);
    const QString inicial = marcas(1);
    EXPECT_THROW(imprimir(pedidos({1}), QStringLiteral("/tmp/nao-listada.prn")), EPortaRecusada);
    EXPECT_EQ(marcas(1), inicial) << "a port not listed";
    const qsizetype antes = fila.Recebido().size();
    const QByteArray arquivo = imprimir(pedidos({1}), QString::fromLatin1(kPortaArquivo));
    EXPECT_TRUE(arquivo.startsWith(QByteArrayLiteral("\x1bJ\x01"))) << arquivo.left(20).toHex().constData();
    EXPECT_TRUE(arquivo.endsWith(QByteArrayLiteral("\x0c")));
    EXPECT_EQ(fila.Recebido().size(), antes);
    EXPECT_EQ(abridor.abertos.size(), 1);
    EXPECT_EQ(marcas(1), QStringLiteral("IM:1:1"));
    restaurar();
    // The layout register offers the four forms.
    EXPECT_EQ(valor("select string_agg(laycod::text, ',' order by laycod) from lay where laycod in (18, 19, 20, 26)"),
              QStringLiteral("18,19,20,26"));
    EXPECT_EQ(valor("select string_agg(laycod::text, ',' order by laycod) from lay where laycod in (21, 28, 30)"),
              QStringLiteral("21,28,30"));
}

// Layout 29's own values on order 1's form: the punctual-payment discount ending in column 111 (none below 0), the
// item's IPI rate and value (blank without IPI; a rate of an item without total blank, not a division by 0).
TEST_F(FormulariosNotaTest, Layout29DiscountAndIPI)
{
    respostas.AceitarAvisos();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 29, 0, '1', 'fila_teste',"
        " 19) on conflict do nothing;"
        "update cprpg set cprpgv = 150 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and cprtipo ="
        " 'CRC' and nfpvcod = 1 and cprpgcod = (select min(p.cprpgcod) from cprpg p where p.cprpgcprcod = cpr.cprcod)");
    layout(29);
    const struct {
        double percentual, ipi, vendido;
        QString desconto, colunasIPI;
    } casos[] = {
        {2, 6, 10, QStringLiteral("R$ 3,00"), QStringLiteral(" 12%  6,00")},
        {-2, 0, 10, QStringLiteral("R$ 0,00"), QString(10, u' ')},
        {0, 6, 0, QStringLiteral("R$ 0,00"), QStringLiteral("      6,00")},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update cli set cli_perc_desc_pontual_bol = %1 where cliparcod = 50;"
                           "update nfi set nfivipi = %2, nfi_val_vendido = %3 from nf where nfpvcod = 1 and nfinfnum ="
                           " nfnum and nfinfserie = nfserie and nfipprocod = 100")
                .arg(c.percentual)
                .arg(c.ipi)
                .arg(c.vendido)
                .toUtf8()
                .constData());
        const TImpressoEscP p = LerEscP(imprimir(pedidos({1}), fila.Fila()));
        EXPECT_EQ(TextoEm(p, 1, 26, 105, 8), c.desconto + u' ') << c.percentual;
        EXPECT_EQ(TextoEm(p, 1, 35, 11, 5), QStringLiteral("ARROZ"));
        EXPECT_EQ(TextoEm(p, 1, 35, 128, 10), c.colunasIPI) << c.ipi << " on " << c.vendido;
    }
}

// Layouts 22 and 27 to "<Arquivo>": the engine's desktop file ("Nota.txt", "Pedido.txt"), nothing opened as a device
// nor sent to the queue, the invoice marked once the file is written; a port not listed marks nothing.
TEST_F(FormulariosNotaTest, Layouts22And27WriteTheirFilesAndMarkOnceDelivered)
{
    respostas.AceitarAvisos();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
        " 27 from unnest(array[22, 27]) l on conflict do nothing");
    for (const auto& [codigo, nome] : {std::pair{22, "/Nota.txt"}, std::pair{27, "/Pedido.txt"}}) {
        restaurar();
        layout(codigo);
        const QString inicial = marcas(1);
        EXPECT_THROW(imprimir(pedidos({1}), QStringLiteral("/tmp/nao-listada.prn")), EPortaRecusada) << codigo;
        EXPECT_EQ(marcas(1), inicial) << codigo << ": a port not listed";
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/nao-listada.prn")));
        const qsizetype antes = fila.Recebido().size();
        const qsizetype abertos = abridor.abertos.size();
        TOpcoesImpressaoFormulario o;
        o.Impressora = QString::fromLatin1(kPortaArquivo);
        o.Interativo = false;
        ImprimirNotasFormulario(pedidos({1}), o);
        QFile f(ObterPastaDesktop() + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << codigo;
        EXPECT_TRUE(f.readAll().contains("ARROZ")) << codigo;
        f.remove();
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(QString::fromLatin1(kPortaArquivo)))) << codigo;
        EXPECT_EQ(fila.Recebido().size(), antes) << codigo;
        EXPECT_EQ(abridor.abertos.size(), abertos + 1) << codigo;
        EXPECT_EQ(marcas(1), QStringLiteral("IM:1:1")) << codigo;
    }
    restaurar();
    EXPECT_EQ(valor("select string_agg(laycod::text, ',' order by laycod) from lay where laycod in (22, 27, 29)"),
              QStringLiteral("22,27,29"));
}

// Layout 32 on a form of one line (elqinf 1, which would leave a continued form no item line): refused with the
// invoice named before anything is written or marked. Layout 38 marks its "Pedido.txt" run once it is written, and
// the register offers the four forms.
TEST_F(FormulariosNotaTest, Layouts32And38RefuseOneLineFormsAndMarkTheirFile)
{
    respostas.AceitarAvisos();
    sql("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) select 1, l, 0, '1', 'fila_teste',"
        " case l when 32 then 1 else 20 end from unnest(array[32, 38]) l on conflict do nothing");
    layout(32);
    const QString inicial = marcas(1);
    const QString numero = valor("select nfnum from nf where nfpvcod = 1");
    const qsizetype antes = fila.Recebido().size();
    const qsizetype mensagens = respostas.Mensagens().size();
    imprimir(pedidos({1}), fila.Fila());
    EXPECT_EQ(fila.Recebido().size(), antes);
    ASSERT_GT(respostas.Mensagens().size(), mensagens);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A nota %1-1 não pode ser impressa: o Layout 32 da empresa precisa da quantidade de itens "
                             "por formulário de pelo menos 2 (está 1). Nada foi impresso.")
                  .arg(numero));
    EXPECT_EQ(arquivoDesktop(), QByteArray("(no file)"));
    EXPECT_EQ(marcas(1), inicial);

    layout(38);
    EXPECT_THROW(imprimir(pedidos({1}), QStringLiteral("/tmp/nao-listada.prn")), EPortaRecusada);
    EXPECT_EQ(marcas(1), inicial) << "a port not listed";
    const QByteArray arquivo = imprimir(pedidos({1}), QString::fromLatin1(kPortaArquivo));
    EXPECT_TRUE(arquivo.contains("ARROZ"));
    EXPECT_FALSE(arquivo.contains('\x0c')) << "no form feed after the invoice";
    EXPECT_EQ(marcas(1), QStringLiteral("IM:1:1"));
    restaurar();
    EXPECT_EQ(valor("select string_agg(laycod::text, ',' order by laycod) from lay where laycod in (32, 33, 34, 38)"),
              QStringLiteral("32,33,34,38"));
}

// Two connections mark one invoice at once: both periods recorded, one left open, the status 'IM'.
TEST_F(FormulariosNotaTest, TwoConnectionsPrintOneInvoice)
{
    const TChaveNota k{1, 50, valor("select nfnum from nf where nfpvcod = 1").toInt(), QStringLiteral("1")};
    std::string erros[2];
    const auto estacao = [&](int i) {
        return [&, i] {
            TDatabase banco;
            banco.Open(params());
            try {
                MarcarNotasImpressas(banco, {k}, QString());
            } catch (const std::exception& e) {
                erros[i] = e.what();
            }
            banco.Close();
        };
    };
    CorrerBloqueados("select 1 from nf where nfpvcod = 1 for update", estacao(0), estacao(1));
    EXPECT_EQ(erros[0] + erros[1], "");
    EXPECT_EQ(marcas(1), QStringLiteral("IM:2:1"));
}

// A pseudo-terminal as the printer's device receives the bytes the queue would, unchanged.
TEST_F(FormulariosNotaTest, APseudoTerminalGetsTheBytesUnchanged)
{
    int mestre = -1, escravo = -1;
    char nome[128] = {};
    ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    termios t{};
    tcgetattr(escravo, &t);
    cfmakeraw(&t);
    tcsetattr(escravo, TCSANOW, &t);
    sql(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('TERMINAL', '%1')")
            .arg(QString::fromLatin1(nome))
            .toUtf8()
            .constData());
    respostas.AceitarAvisos();
    const QByteArray esperado = imprimir(pedidos({1}), fila.Fila());
    sql("update nfs set nfsdhf = now() where nfsdhf is null; update nf set nfsta = 'AB'");
    QByteArray lido;
    std::thread leitor([&] {
        char b[4096];
        fcntl(mestre, F_SETFL, O_NONBLOCK);
        for (int vazias = 0; vazias < 100 && lido.size() < esperado.size();) {
            const ssize_t n = read(mestre, b, sizeof b);
            if (n > 0)
                lido.append(b, n);
            else
                ++vazias, std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    imprimir(pedidos({1}), QString::fromLatin1(nome));
    leitor.join();
    close(escravo);
    close(mestre);
    EXPECT_EQ(lido, esperado);
}
