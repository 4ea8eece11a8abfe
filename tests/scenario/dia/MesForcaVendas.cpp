// The month's sales force at the office: the representative's account credited for the month on "Manutenção de
// Movimentações de RCA" (his balance grows by it), a client's complaint about a third-week invoice kept on "Ficha de
// Atendimento" with its product and printed through the report runner's stand-in, the visit diary, a sales
// restriction, the month's commissions on their report and the month's goal against the month's sales; and, in the
// second week, the desk's prospect turned client by its first order.
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "crm/UnFrmManVisitas.h"
#include "crm/clients/UnFormAdmProspect.h"
#include "crm/clients/UnFormFichaAtendimento.h"
#include "crm/clients/UnFormRCAMv.h"
#include "crm/clients/UnFormRestrVenda.h"
#include "crm/goals/UnFormMetaAtac.h"
#include "framework/data/EventosConsulta.h"
#include "reports/UnRelatorioJasper.h"
#include "reports/sales/UnFormRelComissao.h"
#include "tests/support/ProgramaExterno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryFile>

namespace tavoren::cenario {

// Works at the office throughout and gathers one sentence per step in relatorio, which ends up as
// a single semicolon-joined entry of m_relatorioFechamento. It needs m_cargasImpressao and
// m_inicioMes filled beforehand, and prospectVirouCliente run earlier if the prospect's sentence
// is to appear. A helper that gives up returns an empty string, which still takes its place in the
// joined text.
void TMesDistribuidora::forcaVendasMes()
{
    NoEscritorio();
    TOperadorDia operador;
    QStringList relatorio;

    // The representative's month: a credit of 100,00 with its history.
    const QString saldo = QStringLiteral("select cast(cast(f_calc_debcred(1, :0, 'FCC') as numeric(15, 2)) as text)");
    // Read before the credit is saved, because the check below compares against this value plus
    // 100: a balance of 250.50 must become 350.50. The cast to numeric(15, 2) and then to text
    // yields the same two decimals that QString::number gives with 'f' and 2, so the two sides can
    // be compared as strings.
    const double antes = valor(saldo, representante()).toDouble();
    {
        // The screen lives only inside this block, so the balance and the row are read from the
        // database after it is gone, not from its own data.
        auto f = Tela<TFormRCAMv>("formrcamv");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditEmpresa", QStringLiteral("1"));
        Digitar(f.get(), "DBEditRCA", QString::number(representante()));
        Digitar(f.get(), "DBEditValor", QStringLiteral("100,00"));
        f->DTPDtLanc->setDate(QDate::currentDate());
        // This choice is the one the later check expects to find stored as C in rcamvnatureza;
        // another radio button would change both the stored letter and the expected balance.
        Marcar(f.get(), "DBRadioNatureza_0", true);
        Componente<QPlainTextEdit>(f.get(), "MemoHistorico")->setPlainText(QStringLiteral("PREMIO DO MES"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("movimento do representante"));
    }
    conferir(QStringLiteral("movimento do representante: crédito de 100,00 no saldo"),
             valor(saldo, representante()), QString::number(antes + 100, 'f', 2));
    // string_agg takes in all the rcamv rows of the representative, so the check also demands that
    // this credit be his only entry; a second row would add another comma-separated piece.
    // trim_scale turns 100.00 into 100.
    conferir(QStringLiteral("movimento do representante gravado"),
             valor(QStringLiteral("select string_agg(rcamvnatureza || ' ' || trim_scale(rcamvvalor) || ' ' || rcamvsta || "
                                  "' ' || rcamvhistorico, ',') from rcamv where rcamvrcaparcod = :0"),
                   representante()),
             QStringLiteral("C 100 A PREMIO DO MES"));
    relatorio << QStringLiteral("movimento do representante %1: crédito de 100,00, saldo %2 -> %3")
                     .arg(representante())
                     .arg(Decimal(antes), Decimal(valor(saldo, representante()).toDouble()));

    // A client's complaint about a third-week invoice, with the product and its value, printed.
    const QVariantList nota = AbrirConsultaValor(
        QStringLiteral("select nfnum, nfserie, nfparcod, (select nfiprocod from nfi where nfinfcod = nfcod order by "
                       "nfiprocod limit 1) from nf where nfpvcarcod = any(cast(:0 as integer[])) and nfsta <> 'EX' "
                       "order by nfnum limit 1"),
        QVariantList{QStringLiteral("{%1}").arg(m_cargasImpressao.value(0))}).toList();
    // The four values are the invoice number, its series, its client and the lowest product code
    // on it, used below by index. With no such result the complaint is skipped whole and adds
    // nothing to the report.
    if (nota.size() == 4) {
        // Has to exist before the print button is clicked, as it receives the viewer's call, and
        // stands outside the inner block so that its arguments can still be read once the form is
        // closed.
        test::TProgramaExternoDuplo visualizador;
        int ficha = 0;
        {
            auto f = Tela<TFormFichaAtendimento>("formfa");
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "EditProtocolo", QStringLiteral("%1001").arg(QDate::currentDate().year()));
            Digitar(f.get(), "EditCliente", nota[2].toString());
            Digitar(f.get(), "EditConsumidor", nota[2].toString());
            Digitar(f.get(), "EditNota", nota[0].toString());
            Digitar(f.get(), "EditSerie", nota[1].toString().trimmed());
            Digitar(f.get(), "EditDepartamento", valor(QStringLiteral("select min(depecod) from depe")));
            f->DTPEncaminhamento->setDate(QDate::currentDate());
            Digitar(f.get(), "EditReclamante", QStringLiteral("COMPRADOR DA LOJA"));
            Digitar(f.get(), "EditCanal", QStringLiteral("TELEFONE"));
            Digitar(f.get(), "EditProduto", nota[3].toString());
            Digitar(f.get(), "EditVlVenda", QStringLiteral("10,00"));
            Digitar(f.get(), "EditDefeito", QStringLiteral("EMBALAGEM AMASSADA"));
            f->MemoInfoAdicional->setPlainText(QStringLiteral("TROCA NA PROXIMA ENTREGA"));
            // The product joins the record before the save, since the check further down counts it
            // among the rows of fai stored for this record.
            if (!f->IncluirItem())
                falha(QStringLiteral("ficha de atendimento: produto não incluído (%1)")
                          .arg(operador.mensagens.join(QStringLiteral(" / "))));
            // Drops what was said while the product was added, so a failed save reports only its
            // own messages.
            operador.mensagens.clear();
            if (!f->tbGravarClick())
                falha(QStringLiteral("ficha de atendimento não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
            // The code is taken after the save and decides whether to print: while it is 0 the
            // button is left alone, no arguments are awaited, and both checks below fail on their
            // expected text.
            ficha = f->Codigo();
            if (ficha > 0)
                Clicar(f.get(), "tbImprimir");
        }
        const QStringList argumentos = ficha > 0 ? visualizador.Argumentos(3000) : QStringList{};
        // The expected text reads as status AA, one product row and a total of 10, which is the
        // 10,00 typed above after trim_scale. The sum and the count come from a subquery, so a
        // second product row would show in both numbers.
        conferir(QStringLiteral("ficha de atendimento gravada com o produto"),
                 valor(QStringLiteral("select concat_ws(' ', fasta, (select count(*) || ' ' || trim_scale(sum(faiprovl)) "
                                      "from fai where faifacod = facod)) from fa where facod = :0"),
                       ficha),
                 QStringLiteral("AA 1 10"));
        // Argument 3 is the path of the report, of which only the file name is compared, because
        // its folder depends on where the test runs. The report's parameters start at index 6.
        // With fewer than six arguments the whole list is put on the left side, so the failure
        // shows what did arrive.
        conferir(QStringLiteral("ficha de atendimento impressa pelo visualizador"),
                 argumentos.size() >= 6 ? QFileInfo(argumentos[3]).fileName() + u' ' + argumentos.mid(6).join(u' ')
                                        : argumentos.join(u' '),
                 QStringLiteral("tv_ficha_atendimento P_USU=%1 P_FACOD=%2").arg(Sessao().Usuario).arg(ficha));
        relatorio << QStringLiteral("ficha de atendimento %1 da nota %2, impressa").arg(ficha).arg(nota[0].toString());
    }
    // The order matters to the text of the report, and from C++17 on the operands of chained <<
    // are evaluated left to right, so the steps also run in the order written.
    relatorio << visitasMes() << restricaoVenda() << comissoesRelatorio() << metasMes();
    // Filled by prospectVirouCliente; while that has not run the text is empty and is left out, so
    // no blank piece is added.
    if (!m_prospectMesa.isEmpty())
        relatorio << m_prospectMesa;
    m_relatorioFechamento << QStringLiteral("Força de vendas: ") + relatorio.join(QStringLiteral("; "));
}

// The month's visits in the visit diary ("Manutenção de visitas", every client, any visit date): its list and its
// pending count are the visits the month recorded; then the next week's visits scheduled there for the clients of
// the third week's invoices, each client keeping one open visit.
QString TMesDistribuidora::visitasMes()
{
    TOperadorDia operador;
    auto f = Tela<TFrmManVisitas>("frmmanvisitas");
    Marcar(f.get(), "CheckVisitaQualquer", true);
    Clicar(f.get(), "tbSelecionar");
    // Both sides are built as one text: with 12 visits of which 5 have no date of completion, the
    // list's count and the label must together read "12 / Visitas Pendentes: 5". The label's
    // wording is thus part of the check.
    conferir(QStringLiteral("agenda de visitas: visitas listadas e pendentes"),
             QStringLiteral("%1 / %2").arg(f->QueryVisitas.RecordCount()).arg(f->LabelVisitasPendentes->text()),
             valor(QStringLiteral("select count(*) || ' / Visitas Pendentes: ' || count(*) filter (where "
                                  "visitas_data_realizacao is null) from visitas")));
    // Kept before any visit is scheduled, so the closing sentence speaks of the visits the month
    // recorded even if the list is reloaded by the insertion below.
    const QString listadas = QString::number(f->QueryVisitas.RecordCount());
    QStringList clientes;
    {
        // Unlike the complaint, which uses the first load only, this takes the clients of all the
        // loads in m_cargasImpressao, passed as an array literal such as {12,15}. The distinct
        // keeps a client with several invoices from being marked twice, and the order by code
        // matches the order of the string_agg in the check.
        TQuery q{QStringLiteral("select distinct nfparcod from nf where nfpvcarcod = any(cast(:0 as integer[])) and "
                                "nfsta <> 'EX' order by 1")};
        QStringList cargas;
        for (int c : m_cargasImpressao)
            cargas << QString::number(c);
        q.Open(QVariantList{u'{' + cargas.join(u',') + u'}'});
        for (; !q.Eof(); q.Next())
            clientes << q.Fields(0).AsString();
    }
    // A fixed hour with no seconds, so the time can be compared to the minute with what the
    // database returns.
    const QDateTime data(QDate::currentDate().addDays(7), QTime(9, 0));
    f->DataAgendamento->setDateTime(data);
    f->ComboNatureza->setCurrentIndex(0);
    // A client is marked only when the cursor has really moved to him; one who is not in the list
    // is reported and the loop goes on with the others, leaving the check below to fail for him as
    // well.
    for (const QString& c : clientes)
        if (f->QueryClientes.Locate(QStringLiteral("cliparcod"), c.toInt()))
            f->AlternarMarca();
        else
            falha(QStringLiteral("agenda de visitas: cliente %1 fora da lista").arg(c));
    operador.mensagens.clear();
    f->BtnIncluirVisita->click();
    // A client's piece is his code, the date and hour of the open visit, and how many open visits
    // he has, so client 15 must end in "09:00 1". A leftover open visit would show twice: the
    // count would be 2 and the client would have a second piece.
    conferir(QStringLiteral("agenda de visitas: a próxima visita de cada cliente das cargas da semana 3"),
             valor(QStringLiteral("select string_agg(visitas_cliparcod || ' ' || to_char(visitas_data_agendamento, "
                                  "'YYYY-MM-DD HH24:MI') || ' ' || (select count(*) from visitas o where "
                                  "o.visitas_cliparcod = v.visitas_cliparcod and o.visitas_data_realizacao is null), ',' "
                                  "order by visitas_cliparcod) from visitas v where visitas_data_realizacao is null and "
                                  "visitas_cliparcod = any(cast(:0 as integer[]))"),
                   u'{' + clientes.join(u',') + u'}'),
             [&] {
                 QStringList r;
                 for (const QString& c : clientes)
                     r << c + data.toString(QStringLiteral(" yyyy-MM-dd hh:mm")) + QStringLiteral(" 1");
                 return r.join(u',');
             }());
    return QStringLiteral("agenda de visitas: %1 visitas do mês listadas, próxima visita em %2 para %3 cliente(s)")
        .arg(listadas, data.toString(QStringLiteral("dd/MM/yyyy hh:mm")))
        .arg(clientes.size());
}

// The client who bought most of one packaging this month limited to less than that in 30 days on "Restrição de
// Produtos"; a workstation's order of one more has its line cut to nothing at its save (told to the operator), so
// nothing of it is attended or reserved. The list is emptied again after.
QString TMesDistribuidora::restricaoVenda()
{
    // Ties in quantity are settled by client and then product code. Quantities are added per
    // packaging, since the restriction is kept per packaging too, and trunc leaves a whole number
    // for the conversion to int.
    const QVariantList maior = AbrirConsultaValor(
        QStringLiteral("select pvcliparcod, pviprocod, pviuvecod, trunc(sum(pviqtde)) from pvi join pv on pvcod = "
                       "pvipvcod and pvempparcod = pvipvempparcod where pvempparcod = 1 and pvsta not in ('EX', 'AP') and "
                       "pviuvecod is not null and cast(pvcadhorario as date) >= current_date - 30 group by pvcliparcod, "
                       "pviprocod, pviuvecod order by 4 desc, 1, 2 limit 1"))
                                   .toList();
    // At least two units are needed because the limit is one less than the quantity bought: with 2
    // the limit is 1, while with 1 it would be 0. Leaving here is harmless to later steps, as no
    // restriction has been written yet.
    if (maior.size() != 4 || maior[3].toInt() < 2) {
        falha(QStringLiteral("restrição de venda: nenhum cliente comprou duas unidades de uma embalagem no mês"));
        return {};
    }
    const int cliente = maior[0].toInt(), produto = maior[1].toInt(), comprado = maior[3].toInt();
    TOperadorDia operador;
    // Opens the screen anew on both calls, once to add the restriction and once to empty the list,
    // and saves either way. It shares operador with the enclosing method for the texts of its
    // failures.
    const auto restricao = [&](bool incluir) {
        auto f = Tela<TFormRestrVenda>("formrestrvenda");
        f->tbAlterarClick();
        if (incluir) {
            Digitar(f.get(), "EditProcod", QString::number(produto));
            f->EditProcodExit();
            // The packaging as its list gives it (the edit takes no typing).
            f->EditUvecod->setText(maior[2].toString());
            // A client who bought 12 is limited to 11 in 30 days, so what he already has exceeds
            // the limit and even one more unit must be refused.
            Digitar(f.get(), "EditQtde", QString::number(comprado - 1));
            Digitar(f.get(), "EditDias", QStringLiteral("30"));
            if (!f->IncluiRestr())
                falha(QStringLiteral("restrição de venda não incluída: ") + operador.mensagens.join(QStringLiteral(" / ")));
        } else {
            // Empties the whole list, not just the row added above. The loop ends because a
            // deletion leaves one row fewer; a closed query has nothing to delete and is passed
            // over. The deletions are stored by the save that follows.
            while (f->QRestr.Active() && !f->QRestr.IsEmpty())
                f->QRestr.Delete();
        }
        if (!f->tbGravarClick())
            falha(QStringLiteral("restrições de venda não gravadas: ") + operador.mensagens.join(QStringLiteral(" / ")));
    };
    restricao(true);
    // The query has no filter, so it holds only if the table was empty before this step.
    conferir(QStringLiteral("restrição de venda gravada"),
             valor(QStringLiteral("select string_agg(restrvendaprocod || ' ' || restrvendauvecod || ' ' || "
                                  "trim_scale(restrvendaqtde) || ' ' || restrvendadias, ',') from restrvenda")),
             QStringLiteral("%1 %2 %3 30").arg(produto).arg(maior[2].toString()).arg(comprado - 1));
    // The plan for the workstation's process is one line of client, AA, and product:quantity, such
    // as "37 AA 512:1". The object must outlive the process, because QTemporaryFile removes its
    // file when destroyed, and the flush is needed for another process to see the line while the
    // file is still open here.
    QTemporaryFile plano;
    plano.open();
    plano.write(QStringLiteral("%1 AA %2:1\n").arg(cliente).arg(produto).toUtf8());
    plano.flush();
    std::vector<std::unique_ptr<QProcess>> processos;
    const QList<TEstacaoDia> estacao{operadora(2)};
    processos.push_back(iniciarEstacao(estacao.first(), {QStringLiteral("vendas"), plano.fileName()}));
    const QString saida = aguardarEstacoes(processos, estacao).join(u'\n');
    // Splits the first order line of the output into order number, outcome and the remaining text:
    // "PEDIDO 4321 GRAVADO texto" gives 4321, GRAVADO and texto. The dot does not match a line
    // break, so the last part stops at the end of its line. Without a match all three are empty,
    // the number converts to 0 and the checks fail.
    static const QRegularExpression pedido(QStringLiteral("PEDIDO (\\d+) (\\S+) ?(.*)"));
    const QRegularExpressionMatch m = pedido.match(saida);
    // The save keeps the order and cuts the line to what the restriction leaves: nothing.
    conferir(QStringLiteral("pedido acima da restrição de venda: linha cortada pela restrição"),
             m.captured(2) + u' ' +
                 QString::number(m.captured(3).contains(QLatin1String("cortados pela regra de Restri"))),
             QStringLiteral("GRAVADO 1"));
    // The piece is quantity ordered over quantity attended. The line must remain with its 1
    // ordered and 0 attended, and a null attended quantity counts as 0.
    conferir(QStringLiteral("pedido acima da restrição de venda: nada atendido nem reservado"),
             valor(QStringLiteral("select string_agg(trim_scale(pviqtde) || '/' || trim_scale(coalesce(pviqtdeate, 0)), "
                                  "',') from pvi where pvipvcod = :0 and pvipvempparcod = 1"),
                   m.captured(1).toInt()),
             QStringLiteral("1/0"));
    // Done only after the order has been checked; a restriction left in place would go on cutting
    // this client's later orders for the product.
    restricao(false);
    conferir(QStringLiteral("restrições de venda retiradas"), valor(QStringLiteral("select count(*) from restrvenda")),
             QStringLiteral("0"));
    return QStringLiteral("restrição de %1 unidade(s) em 30 dias do produto %2 ao cliente %3 (comprou %4): pedido %5 "
                          "cortado (%6)")
        .arg(comprado - 1)
        .arg(produto)
        .arg(cliente)
        .arg(comprado)
        .arg(m.captured(1), m.captured(3));
}

// Returns the client codes the prospect screen lists with the date filter opened to any date,
// which must be ticked before the selection runs. A query that did not open gives an empty list.
// It only reads, so it can be called both before and after the desk's order.
QList<int> TMesDistribuidora::prospectsListados()
{
    TOperadorDia operador;
    auto f = Tela<TFormAdmProspect>("formadmprospect");
    Marcar(f.get(), "CheckQualquerData", true);
    Clicar(f.get(), "tbSelecionar");
    QList<int> r;
    if (f->QueryCli.Active())
        f->QueryCli.VisitarRegistros([&](bool) { r << f->QueryCli[u"cliparcod"].AsInteger(); });
    return r;
}

// The desk's save of a prospect's first accepted order makes it a client: sales area 2, group 2.
void TMesDistribuidora::prospectVirouCliente(bool listado)
{
    // The caller passes in what the list said before the order, since that state can no longer be
    // read here; this call opens the screen again for the state after it. The expected "1 0" means
    // listed before and absent now.
    const bool depois = prospectsListados().contains(m_clienteMesa);
    conferir(QStringLiteral("prospect da mesa: listado antes do primeiro pedido e não depois"),
             QStringLiteral("%1 %2").arg(int(listado)).arg(int(depois)), QStringLiteral("1 0"));
    // A missing group appears as 0, whereas a missing area makes the whole text null, because ||
    // with null gives null. Either one differs from "2 2".
    conferir(QStringLiteral("prospect da mesa virou cliente: área de venda e grupo"),
             valor(QStringLiteral("select cli_av_codigo || ' ' || coalesce(cli_cg_codigo, 0) from cli where cliparcod = :0"),
                   m_clienteMesa),
             QStringLiteral("2 2"));
    // Only stored here; forcaVendasMes adds it to the month's report later.
    m_prospectMesa = QStringLiteral("prospect %1 da mesa, listado em Administração de Prospects, virou cliente com o "
                                    "pedido %2")
                         .arg(m_clienteMesa)
                         .arg(m_pedidoMesa);
}

// "Relatório de Comissão por RCA" for the month and company 1: each representative's invoiced sales and commission
// are his sale invoices' items (not cancelled, issued in the month) and those items at the rate each carries - the
// rule's, as the evening's check holds. The first
// representative's invoices go to the viewer's stand-in with the screen's period, company and representative.
QString TMesDistribuidora::comissoesRelatorio()
{
    TOperadorDia operador;
    // The period runs to today, not to the end of the month, and the same two dates serve the
    // screen, the comparison query and the expected parameters of the viewer.
    const QDate fim = QDate::currentDate();
    test::TProgramaExternoDuplo visualizador;
    auto f = Tela<TFormRelComissao>("formrelcomissao");
    f->Dti->setDate(m_inicioMes);
    f->Dtf->setDate(fim);
    Digitar(f.get(), "EditEmp", QStringLiteral("1"));
    f->bbSelecionarClick();
    QStringList vendas, relatorio;
    // Zero means that no representative has been seen yet; the first row visited sets it, and it
    // is later the code expected in P_RCA.
    int primeiro = 0;
    if (f->QueryComissao.Active())
        f->QueryComissao.VisitarRegistros([&](bool) {
            TDataSet& q = f->QueryComissao;
            if (primeiro == 0)
                primeiro = q[u"fat_rca_cod"].AsInteger();
            // Two fixed decimals with a point, the same form as round(..., 2) in the query, so
            // amounts can be compared as text. The report lines use Decimal instead and also carry
            // the returned and payable commission, which the check does not cover.
            const auto dinheiro = [&](const char* campo) { return QString::number(q[campo].AsFloat(), 'f', 2); };
            vendas << QStringLiteral("%1: %2 %3").arg(q[u"fat_rca_cod"].AsInteger()).arg(dinheiro("vl_fat"), dinheiro("vl_com_fat"));
            relatorio << QStringLiteral("%1: %2 %3 %4 %5")
                             .arg(q[u"fat_rca_cod"].AsInteger())
                             .arg(Decimal(q[u"vl_fat"].AsFloat()), Decimal(q[u"vl_com_fat"].AsFloat()),
                                  Decimal(q[u"vl_com_dc"].AsFloat()), Decimal(q[u"vl_com_pag"].AsFloat()));
        });
    // Compares order as well as amounts: the query sorts by the representative's parfan, or pardes
    // when that is empty, and the screen's rows must come in that same sequence. Commission is
    // summed item by item, so 200.00 at 5 % and 100.00 at 3 % give 300.00 and 13.00. An item
    // without a rate adds its sale and no commission.
    conferir(QStringLiteral("relatório de comissões do mês: venda e comissão por representante"),
             vendas.join(QStringLiteral(", ")),
             valor(QStringLiteral(
                       "select string_agg(rca || ': ' || round(v, 2) || ' ' || round(c, 2), "
                       "', ' order by nome) from (select n.nfrcaparcod as rca, coalesce(nullif(p.parfan, ''), p.pardes) "
                       "as nome, sum(i.nfivl) as v, sum(i.nfivl * coalesce(i.nfipcrceperccom, 0) / 100) as c from nf n "
                       "join opnf o on o.opnfcod = n.nfopnfcod and o.opnftopnfcod in ('VE', 'VI', 'VV') join nfi i on "
                       "i.nfinfcod = n.nfcod join par p on p.parcod = n.nfrcaparcod where n.nfsta <> 'EX' and "
                       "n.nfempparcod = 1 and cast(n.nfdtemi as date) between cast(:0 as date) and cast(:1 as date) "
                       "group by 1, 2) r"),
                   QVariantList{m_inicioMes.toString(Qt::ISODate), fim.toString(Qt::ISODate)}));
    GravarArtefato(QStringLiteral("comissoes-mes.txt"),
                   QStringLiteral("o relatório de comissão por RCA do mês: por representante a venda, a comissão, a "
                                  "perdida em devoluções e a pagar"),
                   relatorio);
    // Without a representative there are no invoices to print, so the method stops before the
    // click. The artifact has been written by then, even if it has no rows.
    if (primeiro == 0) {
        falha(QStringLiteral("relatório de comissões do mês: nenhum representante"));
        return {};
    }
    // The expected parameters name the first representative, so the screen has to stand on his row
    // at this click, after the rows have been visited above.
    f->bbImprimirDocClick();
    const QStringList argumentos = visualizador.Argumentos(3000);
    conferir(QStringLiteral("notas do representante no relatório de comissões, pelo visualizador"),
             argumentos.size() >= 6 ? QFileInfo(argumentos[3]).fileName() + u' ' + argumentos.mid(6).join(u' ')
                                    : argumentos.join(u' '),
             QStringLiteral("tv_comissao_vendedor_doc P_USU=%1 P_DTDE=%2 P_DTATE=%3 P_EMP=1 P_RCA=%4")
                 .arg(Sessao().Usuario)
                 .arg(m_inicioMes.toString(QStringLiteral("yyyy-MM-dd")), fim.toString(QStringLiteral("yyyy-MM-dd")))
                 .arg(primeiro));
    return QStringLiteral("comissões do mês no relatório (representante: venda, comissão, devolução, a pagar): %1")
        .arg(relatorio.join(QStringLiteral(", ")));
}

// On "Metas do Atacado", shape "Empresa / RCA": the month's goal (its first day to its last) of 5.000,00 in value for
// the representative, 2 % of premium, saved; then copied ("Copiar") to the next month. The screen's indicators are
// those of the month before the goal's period, so on the copy the representative's "Faturado" is this month's
// invoiced lines (sales, bonuses, exchanges and returns of his clients, not cancelled), "Vl.Meta" the goal and
// "Cob.Meta" the one over the other.
QString TMesDistribuidora::metasMes()
{
    TOperadorDia operador;
    const double alvo = 5000;
    auto f = Tela<TFormMetaAtac>("formmetaatac");
    f->cbTipo->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits no change signal when the index is already 0,
    // and the goal's items must be those of this shape.
    f->cbTipoChange();
    // Fills and saves whichever goal is open on the screen, first the new one and then its copy,
    // and returns its code. If the representative is not among the items it reports that and
    // returns 0 without saving.
    const auto metaDoRepresentante = [&](const QDate& inicio, const QDate& fim) {
        f->DataIni->setDate(inicio);
        f->DataFim->setDate(fim);
        if (!f->QItem.Locate(QStringLiteral("itemcod"), representante())) {
            falha(QStringLiteral("metas: representante %1 fora dos itens").arg(representante()));
            return 0;
        }
        // The values are posted to the item's row before the save. V marks the goal as one in
        // value, and the check reads it back along with 5000 and 2.
        f->QItem.Edit();
        f->QItem[u"metaiobjvltipo"].SetValue(QStringLiteral("V"));
        f->QItem[u"metaiobjvl"].SetValue(alvo);
        f->QItem[u"metaiobjvlpremio"].SetValue(2.0);
        f->QItem.Post();
        operador.mensagens.clear();
        if (!f->tbGravarClick())
            falha(QStringLiteral("meta não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return f->Codigo();
    };
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "EditDescricao", QStringLiteral("META DO MES"));
    // One day before the first of the following month, which gives the right last day for months
    // of any length, including February. It relies on m_inicioMes being the first of the month.
    const QDate fimMes = m_inicioMes.addMonths(1).addDays(-1);
    const int meta = metaDoRepresentante(m_inicioMes, fimMes);
    // Shared by the goal and its copy. The header fields are followed by the items as group/item,
    // type, goal and premium, so representative 37 of company 1 must read "1/37 V 5000 2"; any
    // further item would lengthen the text and fail the check.
    const QString gravada = QStringLiteral(
        "select concat_ws(' ', metades, metasta, cast(metadtini as date), cast(metadtfim as date), metagrupo, metaitem, (select string_agg(metaigrupocod "
        "|| '/' || metaiitemcod || ' ' || metaiobjvltipo || ' ' || trim_scale(metaiobjvl) || ' ' || "
        "trim_scale(metaiobjvlpremio), ',') from metai where metaimetacod = metacod)) from meta where metacod = :0");
    const QString representanteMeta = QStringLiteral("1/%1 V 5000 2").arg(representante());
    conferir(QStringLiteral("meta do mês gravada"), valor(gravada, meta),
             QStringLiteral("META DO MES A %1 %2 EMPRESA VENDEDOR %3")
                 .arg(m_inicioMes.toString(Qt::ISODate), fimMes.toString(Qt::ISODate), representanteMeta));
    // Acts on the goal just saved and still open, so it has to come before the dates change. The
    // copy's description must then carry the suffix " - CÓPIA", which the test does not type.
    Clicar(f.get(), "tbCopiar");
    const QDate inicioSeguinte = m_inicioMes.addMonths(1), fimSeguinte = m_inicioMes.addMonths(2).addDays(-1);
    const int copia = metaDoRepresentante(inicioSeguinte, fimSeguinte);
    conferir(QStringLiteral("meta copiada para o mês seguinte"), valor(gravada, copia),
             QStringLiteral("META DO MES - CÓPIA A %1 %2 EMPRESA VENDEDOR %3")
                 .arg(inicioSeguinte.toString(Qt::ISODate), fimSeguinte.toString(Qt::ISODate), representanteMeta));
    // The indicators are read from the copy, so without a separate record with its own code there
    // is nothing more to compare. The checks above have already reported the mismatch.
    if (copia <= 0 || copia == meta)
        return {};
    // Returns to the representative's item after the save, before the indicators are opened.
    f->QItem.Locate(QStringLiteral("itemcod"), representante());
    f->AbrirIndicadores();
    // Sums the lines of the current month, not of the copy's period. Unlike the commission query
    // it also takes the types BV, DC and TR, so the two totals need not agree. With no lines the
    // result is 0.00, not null.
    const QString faturado = valor(
        QStringLiteral("select cast(round(coalesce(sum(nfivl), 0), 2) as text) from nf join opnf on opnfcod = nfopnfcod join nfi on "
                       "nfinfcod = nfcod join cli on cliparcod = nfparcod where opnftopnfcod in ('VE', 'VI', 'VV', 'BV', "
                       "'DC', 'TR') and nfsta <> 'EX' and nfempparcod = 1 and nfrcaparcod = :0 and cast(nfdtemi as date) "
                       "between cast(:1 as date) and cast(:2 as date)"),
        QVariantList{representante(), m_inicioMes.toString(Qt::ISODate), fimMes.toString(Qt::ISODate)});
    // If the indicators did not open or lack the representative, a plain text takes the place of
    // the numbers and makes the check fail readably.
    const QString indicadores =
        f->QRel.Active() && f->QRel.Locate(QStringLiteral("aprcod"), representante())
            ? QStringLiteral("%1 %2 %3")
                  .arg(QString::number(f->QRel[u"fat_vl"].AsFloat(), 'f', 2),
                       QString::number(f->QRel[u"vl_meta"].AsFloat(), 'f', 2),
                       QString::number(f->QRel[u"cob_meta"].AsFloat(), 'f', 2))
            : QStringLiteral("sem indicadores");
    // Coverage is a percentage rounded to two decimals by scaling: 1234.56 over 5000 is 0.246912,
    // times 10000 is 2469.12, rounded to 2469 and divided by 100 gives 24.69.
    conferir(QStringLiteral("metas: faturado do mês, meta e cobertura do representante"), indicadores,
             QStringLiteral("%1 %2 %3")
                 .arg(faturado, QString::number(alvo, 'f', 2),
                      QString::number(qRound64(faturado.toDouble() / alvo * 100 * 100) / 100.0, 'f', 2)));
    return QStringLiteral("meta %1 do mês (5.000,00 ao representante %2) e sua cópia %3 para o mês seguinte: faturado, "
                          "meta e cobertura %4")
        .arg(meta)
        .arg(representante())
        .arg(copia)
        .arg(indicadores);
}

} // namespace tavoren::cenario
