// The month's load papers, read back from the warehouse's printer (a pseudo-terminal) as the matrix printer lays
// them out: the delivery manifest of the third week's first load through the print manager's "ROMANEIO" from
// "Imprimir Romaneios de Entrega", its drafts from "Imprimir Rascunho" in the manager's "lay0003", and the daily
// billing report of the month's loads in both layouts of the company's manifest, each set against the load's live
// invoices, receivables and orders' map observations.
#include "ImpressaoMes.h"
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/UnFormImpressoras.h"
#include "invoicing/printing/UnImprRascNF.h"
#include "invoicing/printing/UnRelFatDia.h"
#include "logistics/loads/UnFormImprMapas.h"
#include "tests/support/RespostasImpressao.h"

#include <QDateEdit>
#include <QRegularExpression>

#include <map>

namespace tavoren::cenario {

namespace {

QString Juntar(const std::multimap<int, qint64>& m)
{
    QStringList r;
    for (const auto& [n, v] : m)
        r << QStringLiteral("%1 nota(s) %2").arg(n).arg(v);
    return r.join(QStringLiteral(", "));
}

// The drafts of a "lay0003" print, "number:total" each in the order printed, read where that layout puts them: a
// draft's page opens with the title "RASCUNHO" in double width centred in 40 and the order line ("PEDIDO: " from
// column 1, "CONTROLE: " and the number from column 26); its last page has, under a line of 90 "=", the totals line
// ("QTDE DE ITENS: " from column 1, "VALOR TOTAL: " and the total right-aligned to column 79). A page of another
// layout is listed as such.
QStringList RascunhosLay0003(const QByteArray& bytes)
{
    static const QRegularExpression controle(QStringLiteral("^CONTROLE: (\\d{6}) *$"));
    static const QRegularExpression total(QStringLiteral("^ *VALOR TOTAL: ([\\d.]+,\\d\\d)$"));
    const test::TImpressoEscP p = test::LerEscP(bytes);
    QStringList r;
    for (int pg = 1; pg <= p.Paginas.size(); ++pg) {
        const QStringList& linhas = p.Paginas[pg - 1];
        if (linhas.join(QString()).trimmed().isEmpty())
            continue;
        const auto numero = controle.match(test::TextoEm(p, pg, 2, 26, 25));
        if (!linhas[0].startsWith(QLatin1String("<SO>")) || !test::TextoEm(p, pg, 1, 1, 16).trimmed().isEmpty()
            || test::TextoEm(p, pg, 1, 17, 8) != QLatin1String("RASCUNHO")
            || test::TextoEm(p, pg, 2, 1, 8) != QLatin1String("PEDIDO: ") || !numero.hasMatch()) {
            r << QStringLiteral("(página %1 de outro layout: \"%2\")").arg(pg).arg(linhas[0].trimmed());
            continue;
        }
        for (int l = 2; l <= linhas.size(); ++l)
            if (test::TextoEm(p, pg, l - 1, 1, 91) == QString(90, u'=')
                && test::TextoEm(p, pg, l, 1, 15) == QLatin1String("QTDE DE ITENS: ")) {
                const auto t = total.match(test::TextoEm(p, pg, l, 46, 34));
                r << numero.captured(1) + u':'
                         + (t.hasMatch() && test::TextoEm(p, pg, l, 80, 1).trimmed().isEmpty() ? t.captured(1)
                                                                                                 : QStringLiteral("?"));
            }
    }
    return r;
}

} // namespace

void TMesDistribuidora::romaneiosMes()
{
    if (m_cargasImpressao.isEmpty())
        return;
    NoEscritorio();
    const int carga = m_cargasImpressao.first();
    TOperadorDia operador;
    TImpressoraTerminal deposito(QStringLiteral("ROMANEIOS"));
    RegistrarDialogoImpressoras();
    InstalarGerenciadorImpressao();
    QStringList layouts;
    operador.janelas.insert(QStringLiteral("FormGerImpr"), ImprimirNoGerenciador(layouts));
    operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(deposito.Porta()));
    QStringList relatorio;

    // The delivery manifest: per client its count of notes and their total, and the load's grand total.
    {
        QPointer<TFormImprRom> f = Abrir<TFormImprRom>("formimprrom");
        f->EditCarga->setText(QString::number(carga));
        Clicar(f, "bbImprimir");
        delete f.data();
    }
    const QByteArray romaneio = deposito.Recebido();
    GravarPaginas(Artefato(QStringLiteral("romaneio-carga-%1.txt").arg(carga),
                           QStringLiteral("o romaneio de entrega da carga %1 pelo gerenciador de impressão "
                                          "(\"ROMANEIO\"), página a página")
                               .arg(carga)),
                  romaneio);
    static const QRegularExpression rodape(QStringLiteral("\\((\\d+) NOTAS?\\)\\s+([\\d.]+,\\d\\d)"));
    static const QRegularExpression geral(QStringLiteral("TOTAL GERAL :\\s+([\\d.]+,\\d\\d)"));
    std::multimap<int, qint64> clientes;
    qint64 totalGeral = -1;
    for (const QString& l : test::LerEscP(romaneio).Linhas()) {
        if (const auto m = rodape.match(l); m.hasMatch() && !l.contains(QLatin1String("LOCALIDADE")))
            clientes.emplace(m.captured(1).toInt(), Centavos(m.captured(2)));
        if (const auto m = geral.match(l); m.hasMatch())
            totalGeral = Centavos(m.captured(1));
    }
    std::multimap<int, qint64> esperados;
    qint64 totalCarga = 0;
    {
        TQuery q{QStringLiteral("select count(*), round(sum(nfvc) * 100)::bigint from nf where nfpvcarcod = :0 and "
                                "nfempparcod = 1 and nfsta <> 'EX' group by nfparcod")};
        q.Open(QVariantList{carga});
        for (; !q.Eof(); q.Next()) {
            esperados.emplace(q.Fields(0).AsInteger(), q.Fields(1).AsLargeInt());
            totalCarga += q.Fields(1).AsLargeInt();
        }
    }
    conferir(QStringLiteral("romaneio da carga %1: notas e total de cada cliente").arg(carga), Juntar(clientes),
             Juntar(esperados));
    conferir(QStringLiteral("romaneio da carga %1: TOTAL GERAL").arg(carga), QString::number(totalGeral),
             QString::number(totalCarga));
    conferir(QStringLiteral("romaneio pelo gerenciador: layout"), layouts.join(u' '), QStringLiteral("tv_romaneio"));
    relatorio << QStringLiteral("romaneio da carga %1: %2 cliente(s), total geral %3").arg(carga).arg(clientes.size())
                     .arg(Decimal(totalGeral / 100.0));

    // The load's drafts asked in the print manager's "lay0003": one per live invoice, each known as that layout's by
    // its own lines - the double-width title "RASCUNHO" centred in 40 on line 1, the order line with "CONTROLE: " from
    // column 26, and on its last page the totals line under 90 "=" with "VALOR TOTAL: " ending at column 79 - and
    // each under its number with its total.
    layouts.clear();
    operador.janelas.insert(QStringLiteral("FormGerImpr"), ImprimirNoGerenciador(layouts, QStringLiteral("lay0003")));
    {
        QPointer<TFormImprRascNF> f = Abrir<TFormImprRascNF>("formimprrascnf");
        Digitar(f, "EditCar", QString::number(carga));
        Clicar(f, "tbImprimir");
        delete f.data();
    }
    operador.janelas.insert(QStringLiteral("FormGerImpr"), ImprimirNoGerenciador(layouts));
    const QByteArray rascunhos = deposito.Recebido();
    GravarPaginas(Artefato(QStringLiteral("rascunhos-carga-%1.txt").arg(carga),
                           QStringLiteral("os rascunhos das notas da carga %1 pelo gerenciador de impressão "
                                          "(\"RASCUNHO_NF\", layout \"lay0003\"), página a página")
                               .arg(carga)),
                  rascunhos);
    conferir(QStringLiteral("rascunhos da carga %1: layout escolhido no gerenciador").arg(carga), layouts.join(u' '),
             QStringLiteral("lay0003"));
    QStringList rascunhosLay0003 = RascunhosLay0003(rascunhos);
    rascunhosLay0003.sort();
    QStringList notasVivas;
    {
        TQuery q{QStringLiteral("select nfnum, nfvl from nf where nfpvcarcod = :0 and nfempparcod = 1 and nfsta <> 'EX'")};
        q.Open(QVariantList{carga});
        for (; !q.Eof(); q.Next())
            notasVivas << QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger(), 6, 10, QLatin1Char('0'))
                              .arg(FormatFloat(QStringLiteral("#,##0.00"), q.Fields(1).AsFloat()));
        notasVivas.sort();
    }
    conferir(QStringLiteral("rascunhos da carga %1 no layout lay0003: um por nota viva (número:total)").arg(carga),
             rascunhosLay0003.join(u' '), notasVivas.join(u' '));
    relatorio << QStringLiteral("rascunhos da carga %1: %2 (%3)")
                     .arg(carga)
                     .arg(rascunhosLay0003.size())
                     .arg(layouts.join(u' '));

    // The daily billing report of the day's loads in both layouts: each load's totals per collection type.
    const QString layoutAntes = valor(QStringLiteral("select coalesce(cast(conflayoutrom as text), '') from conf where confempparcod = 1"));
    const auto layoutRomaneio = [&](int indice) {
        TDMConf dm;
        auto f = std::make_unique<TFormConf>(&dm);
        Mostrar(f.get());
        f->tbAlterar->click();
        Marcar(f.get(), QStringLiteral("conflayoutrom_%1").arg(indice).toLatin1().constData(), true);
        Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("layout do romaneio"));
    };
    static const QRegularExpression cabecalhoCarga(QStringLiteral("CARREGAMENTO : (\\d+)"));
    static const QRegularExpression cobranca1(QStringLiteral("^TOTAL EM (.+):\\s+([\\d.]+,\\d\\d)\\s*$"));
    static const QRegularExpression cobranca2(QStringLiteral("^\\s*\\| (.+):\\s+([\\d.]+,\\d\\d) \\|\\s*$"));
    for (int layout : {1, 2}) {
        layoutRomaneio(layout - 1);
        {
            QPointer<TFormRelFatDia> f = Abrir<TFormRelFatDia>("formrelfatdia");
            f->Dinicio->setDate(m_inicioMes);
            f->Dfim->setDate(QDate::currentDate());
            Clicar(f, "tbImprimir");
            delete f.data();
        }
        const QByteArray diario = deposito.Recebido();
        GravarPaginas(Artefato(QStringLiteral("faturamento-diario-layout%1.txt").arg(layout),
                               QStringLiteral("o relatório de faturamento diário das cargas do mês no layout %1 do "
                                              "romaneio, página a página")
                                   .arg(layout)),
                      diario);
        std::map<int, std::map<QString, qint64>> porCarga;
        std::map<int, QStringList> observacoes; // layout 2: each load's "Ped:" lines under its "OBS:"
        int atual = 0;
        bool cobrancas = layout == 1;
        for (const QString& linha : test::LerEscP(diario).Linhas()) {
            QString l = linha;
            l.remove(QStringLiteral("<SO>")).remove(QStringLiteral("<DC4>"));
            if (const auto m = cabecalhoCarga.match(l); m.hasMatch()) {
                atual = m.captured(1).toInt();
                observacoes[atual];
            }
            if (layout == 2 && l.startsWith(QLatin1String("Ped:")))
                observacoes[atual] << l.trimmed();
            if (layout == 2 && l.contains(QLatin1String("TOTAL DOS TIPO DE COBRANCA")))
                cobrancas = true;
            else if (layout == 2 && l.trimmed().startsWith(QLatin1String("---")))
                cobrancas = false;
            else if (const auto m = (layout == 1 ? cobranca1 : cobranca2).match(l); cobrancas && m.hasMatch())
                porCarga[atual][m.captured(1).trimmed()] += Centavos(m.captured(2));
        }
        for (int c : m_cargasImpressao) {
            std::map<QString, qint64> livros;
            TQuery q{QStringLiteral(
                "select trim(tcdes), round(sum(cprpgv) * 100)::bigint from nf join cpr on cprtipo = 'CRC' and cprdocnum "
                "= nfnum and cprdocserie = nfserie and cprparcod = nfparcod and cprempparcod = nfempparcod join cprpg on "
                "cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod join tc on tccod = cprpgtccod where "
                "nfpvcarcod = :0 and nfempparcod = 1 and nfsta <> 'EX' group by trim(tcdes)")};
            q.Open(QVariantList{c});
            for (; !q.Eof(); q.Next())
                livros[q.Fields(0).AsString()] = q.Fields(1).AsLargeInt();
            conferir(QStringLiteral("faturamento diário (layout %1), carga %2: totais por tipo de cobrança = contas a "
                                    "receber da carga")
                         .arg(layout)
                         .arg(c),
                     TextoTotais(porCarga[c]), TextoTotais(livros));
        }
        // Layout 2 closes each load with the map observations of its own orders, one "Ped:" line each (cut to 51),
        // and no other load's: checked for every load of the month the report lists.
        for (auto& [c, impressas] : observacoes) {
            if (layout != 2)
                break;
            QStringList dosPedidos;
            TQuery q{QStringLiteral(
                "select distinct pvcod, coalesce(pvobsmapa, '') from nf join opnf on opnfcod = nfopnfcod join nfi on "
                "nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod "
                "join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod join cli on cliparcod = nfparcod where "
                "nfpvcarcod = :0 and nfempparcod = 1 and nfsta <> 'EX' and opnfsta in ('GC', 'C', 'G')")};
            q.Open(QVariantList{c});
            for (; !q.Eof(); q.Next())
                dosPedidos << (QStringLiteral("Ped:%1-").arg(q.Fields(0).AsInteger()) + q.Fields(1).AsString().simplified())
                                  .left(51)
                                  .trimmed();
            dosPedidos.sort();
            impressas.sort();
            impressas.removeDuplicates();
            conferir(QStringLiteral("faturamento diário (layout 2), carga %1: observações de mapa dos seus pedidos").arg(c),
                     impressas.join(QStringLiteral(" | ")), dosPedidos.join(QStringLiteral(" | ")));
        }
        if (layout == 2) {
            int comTexto = 0;
            for (const auto& [c, impressas] : observacoes)
                for (const QString& o : impressas)
                    comTexto += o.section(u'-', 1).isEmpty() ? 0 : 1;
            if (comTexto == 0)
                falha(QStringLiteral("faturamento diário (layout 2): nenhuma observação de mapa impressa"));
            relatorio << QStringLiteral("observações de mapa no faturamento diário: %1 carga(s), %2 com texto")
                             .arg(observacoes.size())
                             .arg(comTexto);
        }
        relatorio << QStringLiteral("faturamento diário no layout %1: %2 carga(s)").arg(layout).arg(porCarga.size());
    }
    // Put back as it was (a new installation has none: the report takes the second then too).
    layoutRomaneio(layoutAntes.isEmpty() ? 1 : layoutAntes.toInt() - 1);
    m_relatorioFechamento << QStringLiteral("Papéis das cargas: ") + relatorio.join(QStringLiteral("; "));
}

} // namespace tavoren::cenario
