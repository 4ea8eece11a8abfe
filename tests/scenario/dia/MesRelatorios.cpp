// The month's reports: every report filter screen the menu opens, run for the month through the report runner's
// stand-in (RelatoriosMes.h); what each handed the viewer kept as an artefact, and the payables, receivables, sales
// and stock summaries' totals - their report's view read with the parameters the viewer received - against the same
// totals read from the books.
#include "MesDistribuidora.h"
#include "RelatoriosMes.h"
#include "TelasDia.h"

#include <QComboBox>

namespace tavoren::cenario {

namespace {

// The company typed on the summaries, the payables' by their due date (their view keeps no issue date).
void AjustarResumos(const QString& classe, QWidget* tela)
{
    static const QStringList resumos = {QStringLiteral("TFormRelCPagResumo"), QStringLiteral("TFormRelCRecebResumo"),
                                        QStringLiteral("TFormRelVenAcum"), QStringLiteral("TFormRelValorEstoque")};
    if (!resumos.contains(classe))
        return;
    Digitar(tela, "EditEmp", QStringLiteral("1"));
    if (classe == resumos[0])
        Componente<QComboBox>(tela, "cbTipoDt")->setCurrentIndex(1);
}

} // namespace

void TMesDistribuidora::relatoriosMes()
{
    NoEscritorio();
    const QDate fim = QDate::currentDate();
    const QList<TRelatorioRodado> rodados = RodarTelasRelatorio(m_inicioMes, fim, AjustarResumos);
    QStringList linhas;
    int recusas = 0;
    for (const TRelatorioRodado& r : rodados) {
        linhas << QStringLiteral("%1 (%2, \"%3\"): %4")
                      .arg(r.Chave, r.Classe, r.Legenda,
                           r.Recusa.isEmpty() ? QStringLiteral("%1 %2 %3").arg(r.Relatorio, r.Formato, r.Recebidos.join(u' '))
                                              : QStringLiteral("recusou: ") + r.Recusa);
        if (!r.Falha.isEmpty())
            falha(QStringLiteral("relatório %1 (%2): %3").arg(r.Chave, r.Classe, r.Falha));
        // The month makes no basket production order; every other screen has its choice.
        if (!r.Recusa.isEmpty() && r.Classe != QLatin1String("TFormRelOrdProdCBConsolidado"))
            falha(QStringLiteral("relatório %1 (%2) recusou: %3").arg(r.Chave, r.Classe, r.Recusa));
        recusas += !r.Recusa.isEmpty();
    }
    GravarArtefato(QStringLiteral("relatorios-parametros.txt"),
                   QStringLiteral("cada tela de relatório do menu rodada para o mês: o relatório, o formato e os "
                                  "parâmetros que o visualizador recebeu"),
                   linhas);

    const auto recebidos = [&](const char* classe) -> QStringList {
        for (const TRelatorioRodado& r : rodados)
            if (r.Classe == QLatin1String(classe) && r.Falha.isEmpty() && r.Recusa.isEmpty())
                return r.Recebidos;
        falha(QStringLiteral("resumo %1 não rodou").arg(QString::fromLatin1(classe)));
        return {};
    };
    const QString de = m_inicioMes.toString(Qt::ISODate), ate = fim.toString(Qt::ISODate);
    QStringList resumos;
    const auto resumo = [&](const QString& nome, const QString& relatorio, const QVariantList& parametros,
                            const QString& livros, const QVariantList& periodo) {
        const QString r = valor(relatorio, parametros), l = valor(livros, periodo);
        conferir(QStringLiteral("resumo de %1: total do relatório = livros").arg(nome), r, l);
        resumos << QStringLiteral("%1 %2").arg(nome, r);
    };
    // The payables' reports read the titles (no view of them): a renegotiated one ("RN") stands replaced by its
    // payment's titles.
    if (const QStringList p = recebidos("TFormRelCPagResumo"); !p.isEmpty())
        resumo(QStringLiteral("contas a pagar"),
               QStringLiteral("select coalesce(sum(docv), 0) from doc where doctipo in ('CPF', 'CPO') and docsta <> 'RN' "
                              "and docempparcod = cast(:0 as integer) and docdvenc between cast(:1 as date) and cast(:2 "
                              "as date)"),
               {ParametroRecebido(p, QStringLiteral("P_EMP")), ParametroRecebido(p, QStringLiteral("P_DTDE")),
                ParametroRecebido(p, QStringLiteral("P_DTATE"))},
               QStringLiteral("select coalesce(sum(docv), 0) from doc where doctipo in ('CPF', 'CPO') and docsta <> 'RN' "
                              "and docempparcod = 1 and docdvenc between cast(:0 as date) and cast(:1 as date)"), {de, ate});
    if (const QStringList p = recebidos("TFormRelCRecebResumo"); !p.isEmpty())
        resumo(QStringLiteral("contas a receber"),
               QStringLiteral("select coalesce(sum(creceb_vl), 0) from sd.vw_creceb where creceb_emp_cod = "
                              "any(cast(string_to_array(cast(:0 as text), ',') as integer[])) and creceb_dtemi between cast(:1 as "
                              "date) and cast(:2 as date) and creceb_dtvenc between cast(:3 as date) and cast(:4 as date)"),
               {ParametroRecebido(p, QStringLiteral("P_EMP")), ParametroRecebido(p, QStringLiteral("P_DTDE1")),
                ParametroRecebido(p, QStringLiteral("P_DTATE1")), ParametroRecebido(p, QStringLiteral("P_DTDE2")),
                ParametroRecebido(p, QStringLiteral("P_DTATE2"))},
               QStringLiteral("select coalesce(sum(docv), 0) from doc where doctipo in ('CRC', 'CRO') and docempparcod = 1 "
                              "and docdemi between cast(:0 as date) and cast(:1 as date) and docdvenc between cast(:2 as "
                              "date) and cast(:3 as date)"), {de, ate, de, ate});
    if (const QStringList p = recebidos("TFormRelVenAcum"); !p.isEmpty())
        resumo(QStringLiteral("vendas"),
               QStringLiteral("select coalesce(sum(fat_vl), 0) from sd.vw_fat where fat_opnftipo_cod in ('VE', 'VI', 'VV') "
                              "and fat_nf_sta not in ('EX', 'XX') and fat_emp_cod = cast(:0 as integer) and "
                              "cast(fat_nf_dtemi as date) between cast(:1 as date) and cast(:2 as date)"),
               {ParametroRecebido(p, QStringLiteral("P_EMP")), ParametroRecebido(p, QStringLiteral("P_DTDE")),
                ParametroRecebido(p, QStringLiteral("P_DTATE"))},
               QStringLiteral("select coalesce(sum(nfivl), 0) from nf join opnf on opnfcod = nfopnfcod join nfi on "
                              "nfinfcod = nfcod where opnftopnfcod in ('VE', 'VI', 'VV') and nfsta not in ('EX', 'XX') "
                              "and nfempparcod = 1 and cast(nfdtemi as date) between cast(:0 as date) and cast(:1 as date)"), {de, ate});
    if (const QStringList p = recebidos("TFormRelValorEstoque"); !p.isEmpty())
        // Units: the view gives each product once per packaging, in that packaging.
        resumo(QStringLiteral("estoque"),
               QStringLiteral("select trim_scale(coalesce(sum(q), 0)) from (select distinct est_emp_cod, est_pro_cod, "
                              "round(est_qt * est_uve_mult, 3) as q from sd.vw_est where est_emp_cod = cast(:0 as "
                              "integer)) x"),
               {ParametroRecebido(p, QStringLiteral("P_EMP"))},
               // The report values the goods bought (a packaging available for entry): the baskets made in the
               // house are not among them.
               QStringLiteral("select trim_scale(coalesce(sum(case when estmvnatcod = 'E' then 1 else -1 end * estmvqtde * "
                              "estmvuvemult), 0)) from estmv where estmvempparcod = 1 and exists (select 1 from uve "
                              "where uveprocod = estmvprocod and coalesce(uvedispentr, 'S') <> 'N')"), {});
    m_relatorioFechamento << QStringLiteral("Relatórios: %1 telas do menu rodadas para o mês pelo visualizador "
                                            "substituto, cada uma com os parâmetros que monta (%2 recusaram sem "
                                            "escolha possível); resumos iguais aos livros: %3")
                                 .arg(rodados.size())
                                 .arg(recusas)
                                 .arg(resumos.join(QStringLiteral(", ")));
}

} // namespace tavoren::cenario
