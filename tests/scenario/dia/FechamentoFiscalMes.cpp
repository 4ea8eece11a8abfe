// The month's fiscal books at its end, after the Sintegra file and the electronic book: the accounting office's exits
// book confronted on "Confronto Fiscal" (one note a cent off and one missing: the critique names exactly those two),
// the entries and exits books by CFOP to the desktop file against the month's invoice items, the ROI file written on
// its screen and sent to the loopback FTP stand-in (received byte for byte), and the accounting book for Dexion
// (its registers recounted, E310 and E360 against its block C and E310 against the month's invoice items).
#include "ConferenciaFechamento.h"
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "fiscalbooks/accounting/EventosContabil.h"
#include "fiscalbooks/accounting/UnAmbienteDexion.h"
#include "fiscalbooks/books/LivrosTexto.h"
#include "fiscalbooks/books/UnLivrosFiscais.h"
#include "fiscalbooks/confrontation/UnFrmConfrontoFiscal.h"
#include "fiscalbooks/sintegra/UnFormROI.h"
#include "fiscalbooks/taxrules/UnFormTribEntrada.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "goods/entry/UnFormNF.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/ConferenciaArquivosFiscais.h"
#include "tests/support/LivroFiscalTeste.h"
#include "tests/support/ServidorFTPTeste.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>

namespace tavoren::cenario {

namespace {

QByteArray LerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An amount as the office's book prints it: "1.234,56".
QString ValorLivro(qint64 centavos)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(centavos) / 100, 'f', 2);
}

QString Periodo(const QDate& inicio) { return inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a hoje"); }

} // namespace

// ---- The entry rule.

// On "Tributação de Entrada" (TFormTribEntrada, "formtribentr") the rule of a product the main supplier delivered
// first, under the purchase operation, typed with another entry CFOP and ICMS rate ("&Selecionar" filtered by the
// product, the supplier's row, "&Alterar", the row's CFOP, rate and CST, "&Gravar"); then that product bought again
// at its current cost (its purchase order on its screen, the supplier's NF-e imported on the goods entry screen, the
// header's ICMS typed as the lines add up, saved and released as Monday's): the entry's line takes the rule's CFOP
// and rate and its ICMS is its base at that rate.
void TMesDistribuidora::regraEntradaMes()
{
    NoEscritorio();
    TOperadorDia operador;
    if (m_compras.isEmpty() || m_compras.first().itens.isEmpty() || !m_compras.first().nota) {
        falha(QStringLiteral("regra de entrada: a semana não recebeu a primeira compra"));
        return;
    }
    // A product of the first purchase still at the cost that purchase gave it: bought again at the same box value,
    // the entry does not differ from the current cost (the company's limit is 0 %).
    const TCompra primeira = m_compras.first();
    const int fornecedor = m_fornecedores.value(primeira.fornecedor);
    TItemCompra item{0, 0, 0, 0};
    for (const TItemCompra& i : primeira.itens)
        if (!item.produto && valor(QStringLiteral("select (abs(estcustocompra * 12 - :0) < 0.00005)::int from est "
                                                  "where estempparcod = 1 and estprocod = :1"),
                                   QVariantList{i.valorCaixa, i.produto}) == QStringLiteral("1"))
            item = i;
    if (!item.produto) {
        falha(QStringLiteral("regra de entrada: nenhum produto da primeira compra ainda no custo que ela deu"));
        return;
    }
    const int cfop = valor(QStringLiteral("select coalesce((select cfopcod from cfop where cfopcod = 1403), (select "
                                          "min(cfopcod) from cfop where cfopcod between 1101 and 1199 and cfopcod <> "
                                          "1102))"))
                         .toInt();
    const int aliquotaAntes = valor(QStringLiteral("select round(nfialiqicms)::int from nfi where nfinfcod = :0 and "
                                                   "nfiprocod = :1"),
                                    QVariantList{primeira.nota, item.produto})
                                  .toInt();
    const int aliquota = aliquotaAntes == 12 ? 7 : 12;
    if (!cfop) {
        falha(QStringLiteral("regra de entrada: nenhum CFOP de entrada além de 1102 cadastrado"));
        return;
    }
    {
        auto f = Tela<TFormTribEntrada>("formtribentr");
        f->Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->setText(QString::number(item.produto));
        Clicar(f.get(), "tbSelecionar");
        if (!f->QForn.Locate(QStringLiteral("parcod"), fornecedor)) {
            falha(QStringLiteral("regra de entrada: o fornecedor %1 fora da lista").arg(fornecedor));
            return;
        }
        bool achou = false;
        for (f->QTribEntr.First(); !f->QTribEntr.Eof() && !achou; f->QTribEntr.Next())
            achou = f->QTribEntr[u"procod"].AsInteger() == item.produto &&
                    (f->QTribEntr[u"tribentropnfcod"].IsNull() ||
                     f->QTribEntr[u"tribentropnfcod"].AsInteger() == m_operacaoEntrada);
        if (!achou || !f->QTribEntr.Locate(QStringLiteral("procod"), item.produto)) {
            falha(QStringLiteral("regra de entrada: o produto %1 sem linha na tela").arg(item.produto));
            return;
        }
        Clicar(f.get(), "tbAlterar");
        f->QTribEntr.Edit();
        f->QTribEntr.FieldByName(QStringLiteral("tribentropnfcod")).SetValue(m_operacaoEntrada);
        f->QTribEntr.FieldByName(QStringLiteral("tribentraliqicms")).SetValue(aliquota);
        f->QTribEntr.FieldByName(QStringLiteral("tribentrcfopcod")).SetValue(cfop);
        f->QTribEntr.FieldByName(QStringLiteral("tribentrcsticms")).SetValue(QStringLiteral("000"));
        f->QTribEntr.Post();
        if (!f->tbGravarClick()) {
            falha(QStringLiteral("regra de entrada não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
            return;
        }
    }
    conferir(QStringLiteral("regra de entrada gravada (CFOP/alíquota)"),
             valor(QStringLiteral("select tribentrcfopcod || '/' || round(tribentraliqicms)::int from tribentr where "
                                  "tribentrempparcod = 1 and tribentrprocod = :0 and tribentrforparcod = :1 and "
                                  "tribentropnfcod = :2"),
                   QVariantList{item.produto, fornecedor, m_operacaoEntrada}),
             QStringLiteral("%1/%2").arg(cfop).arg(aliquota));

    // The installation's folder back on the configuration screen: the month's NF-e runs pointed it at their own.
    pastaInstalacao();
    TCompra c;
    c.fornecedor = primeira.fornecedor;
    c.numero = 7960;
    c.itens << TItemCompra{item.produto, item.embalagem, 2, item.valorCaixa};
    gravarPedidoCompra(c);
    const QString parcelas = valor(QStringLiteral("select count(*) || ' parcelas de ' || coalesce(sum(pcpgvl), 0) || "
                                                  "', pedido de ' || (select pcvltotal from pc where pccod = :0) || ', itens ' "
                                                  "|| (select count(*) || ':' || coalesce(sum(pciqtde * pcivl), 0) from pci "
                                                  "where pcipccod = :1) from pcpg where pcpgpccod = :2"),
                                   QVariantList{c.pedido, c.pedido, c.pedido});
    conferir(QStringLiteral("regra de entrada: pedido de compra %1 com as parcelas do plano (%2)").arg(c.pedido).arg(parcelas),
             parcelas.section(u' ', 0, 0), QStringLiteral("2"));
    // The rule's rate gives the line another ICMS than the supplier's header: the clerk types the header's ICMS as
    // the lines add up, as the entry asks before it saves.
    receber(c, [](TFormNF* f) {
        double icms = 0;
        for (f->QueryNFI.First(); !f->QueryNFI.Eof(); f->QueryNFI.Next())
            icms += f->QueryNFI[u"nfivlicms"].AsFloat();
        Digitar(f, "DBEdit11", Decimal(icms));
        Componente(f, "DBEdit10")->setFocus();
    });
    if (!c.nota)
        return;
    // Released alone: the week's entries are released already.
    const QList<TCompra> semana = m_compras;
    m_compras = {c};
    liberarEntradas();
    m_compras = semana;
    m_compras << c;
    const QString linha = valor(QStringLiteral("select nficfopcod || ' ' || round(nfialiqicms)::int || ' ' || "
                                               "(round(nfivlicms, 2) = round(nfibcicms * nfialiqicms / 100, 2))::int from nfi "
                                               "where nfinfcod = :0 and nfiprocod = :1"),
                                QVariantList{c.nota, item.produto});
    conferir(QStringLiteral("entrada depois da regra: CFOP, alíquota e ICMS da regra"), linha,
             QStringLiteral("%1 %2 1").arg(cfop).arg(aliquota));
    m_relatorioFechamento << QStringLiteral("Regra de entrada: produto %1 do fornecedor %2 com CFOP %3 e ICMS %4 % "
                                            "(antes %5 %); a entrada %6 tomou: %7")
                                 .arg(item.produto)
                                 .arg(fornecedor)
                                 .arg(cfop)
                                 .arg(aliquota)
                                 .arg(aliquotaAntes)
                                 .arg(c.numero)
                                 .arg(linha);
}

// ---- The commissions, each evening.

// Every sale item invoiced in the month carries its order line's commission rate, and an order line that has one
// (orders take it at their approval) has the rule's: the active rate of "Manutenção de Comissões" for the order's
// representative's category and the product's category. Each representative's commission of the month is the
// items' value at those rates.
void TMesDistribuidora::conciliarComissoes()
{
    const QStringList r = valor(QStringLiteral(
        "with i as (select n.nfnum, i.nfiprocod, i.nfivl, coalesce(i.nfipcrceperccom, 0) as nota, coalesce((select "
        "max(pvicrceperccom) from pvi where pvipvempparcod = n.nfempparcod and pvipvcod = n.nfpvcod and pviprocod = "
        "i.nfiprocod), 0) as pedido, (select comissperccom from comissao where comissempparcod = n.nfempparcod and "
        "comisscatcomcod = rca.rcacrcod and comisscecod = e.estcecod and comisssta = 'A' order by comisscod desc "
        "limit 1) as regra, pv.pvrcaparcod as rca from nf n join opnf o on o.opnfcod = n.nfopnfcod and o.opnfnat = "
        "'S' and o.opnftopnfcod in ('VE', 'VI', 'VV') join nfi i on i.nfinfcod = n.nfcod join pv on pv.pvcod = "
        "n.nfpvcod join rca on rca.rcaparcod = pv.pvrcaparcod join est e on e.estempparcod = n.nfempparcod and "
        "e.estprocod = i.nfiprocod where n.nfsta not in ('EX', 'XX') and n.nfempparcod = 1), d as (select * from i "
        "where nota <> pedido or pedido > 0 and pedido <> coalesce(regra, 0)) select (select count(*) from i) || '|' "
        "|| (select count(*) from i where nota > 0) || '|' || (select count(*) from d) || '|' || coalesce((select "
        "string_agg(nfnum || '/' || nfiprocod || ' ' || round(nota, 2) || ' ' || round(pedido, 2) || ' ' || "
        "round(coalesce(regra, 0)::numeric, 2), ', ') from d), '') || '|' || coalesce((select string_agg(rca || ': ' "
        "|| v, ', ') from (select rca, round(sum(nfivl * nota / 100), 2) as v from i group by rca order by rca) c), "
        "'')"))
                              .split(u'|');
    conferir(QStringLiteral("comissões: itens faturados com a taxa do pedido, e a do pedido a da regra"),
             r.value(2) + QStringLiteral(" diferentes ") + r.value(3), QStringLiteral("0 diferentes "));
    m_comissoesMes = QStringLiteral("%1 itens de venda faturados, %2 com comissão; por representante: %3")
                         .arg(r.value(0), r.value(1), r.value(4));
}

void TMesDistribuidora::livrosFiscaisMes()
{
    m_relatorioFechamento << QStringLiteral("Comissões: ") + m_comissoesMes;
    confrontoFiscalMes();
    livrosCfopMes();
    roiMes();
    livroDexionMes();
}

// E310's side of the month's invoice items: per CFOP the book value, ICMS base, ICMS and ST in cents of the
// company's notes of species NF not cancelled, registered in the period, of the CFOPs given and the operations
// `operacoes` (an opnf condition) admits.
QStringList TMesDistribuidora::e310DoBanco(const QString& operacoes, const QList<int>& cfops) const
{
    QStringList codigos;
    for (int c : cfops)
        codigos << QString::number(c);
    QStringList banco;
    TQuery q{QStringLiteral(
                 "select nficfopcod || ' ' || sum(round((coalesce(nfivl, 0) - coalesce(nfivldesc, 0) + "
                 "coalesce(nfivlicmsst, 0) + coalesce(nfivlipi, 0) + coalesce(nfivloutrasdesp, 0) + "
                 "coalesce(nfivlfrete, 0) + coalesce(nfivlseguro, 0)) * 100)) || ' ' || sum(round(nfibcicms * 100)) "
                 "|| ' ' || sum(round(nfivlicms * 100)) || ' ' || sum(round(coalesce(nfivlicmsst, 0) * 100)) from nf "
                 "join opnf on opnfcod = nfopnfcod and ") +
             operacoes +
             QStringLiteral(" join nfi on nfinfcod = nfcod where nfespecie = 'NF' and nfsta <> 'EX' and nfempparcod = 1 "
                            "and nfcadhorario between cast(:0 as timestamp) and cast(:1 as timestamp) and nficfopcod "
                            "= any(cast(:2 as integer[])) group by nficfopcod order by nficfopcod")};
    q.Open(QVariantList{QDateTime(m_inicioMes, QTime(0, 0)), QDateTime(QDate::currentDate(), QTime(23, 59, 59)),
                        u'{' + codigos.join(u',') + u'}'});
    for (q.First(); !q.Eof(); q.Next())
        banco << q.Fields(0).AsString();
    return banco;
}

// ---- The confrontation.

// The office's exits book in "PRN", one line per note, CFOP and rate, written from the month's exits of species NF
// not cancelled (an item without a rate stands at its note's highest, as the office prints a note's lines), then
// the first note of a single line a cent above and the last such note left out. "Confronto Fiscal", layout PRN,
// "Saídas": the critique names that one note among the differences, the other among the notes missing from the
// file, and no other note anywhere.
void TMesDistribuidora::confrontoFiscalMes()
{
    NoEscritorio();
    TOperadorDia operador;
    test::AbridorArquivos abridor;
    TQuery q{QStringLiteral(
        "select nfnum, nfserie, cfop, aliq, round(sum(contabil) * 100)::bigint, round(sum(base) * 100)::bigint, "
        "round(sum(base * aliq / 100) * 100)::bigint, round(sum(isento) * 100)::bigint, round(sum(outros) * "
        "100)::bigint, count(*) over (partition by nfcod) from (select nfcod, nfnum, nfserie, nfigtcfopcod as cfop, "
        "case when coalesce(nfialiqicms, 0) > 0 then nfialiqicms else coalesce(max(nfialiqicms) over (partition by "
        "nfcod), 0) end as aliq, coalesce(nfivt, 0) + coalesce(nfivdesprat, 0) + coalesce(nfivipi, "
        "0) + coalesce(nfivret, 0) + coalesce(nfi_frete, 0) + coalesce(nfi_seguro, 0) - coalesce(nfivdescrat, 0) - "
        "coalesce(nfivdescnrat, 0) - coalesce(nfivdesc, 0) as contabil, coalesce(nfivbcicms, 0) as base, "
        "coalesce(nfivisento, 0) as isento, coalesce(nfivoutros, 0) + coalesce(nfivdesprat, 0) + coalesce(nfivipi, "
        "0) + coalesce(nfivret, 0) + coalesce(nfi_frete, 0) + coalesce(nfi_seguro, 0) as outros from nf join opnf "
        "on opnfcod = nfopnfcod and opnfesp = 'NF' and opnfnat = 'S' join nfi on nfinfcod = nfcod where "
        "nfempparcod = 1 and coalesce(nfsta, '') <> 'EX' and nfdlan between cast(:0 as timestamp) and cast(:1 as "
        "timestamp)) i group by nfcod, nfnum, nfserie, cfop, aliq order by nfnum, nfserie, cfop, aliq")};
    q.Open(QVariantList{QDateTime(m_inicioMes, QTime(0, 0)), QDateTime(QDate::currentDate(), QTime(23, 59, 59))});
    struct TLinha {
        QString nota, serie;
        int numero, cfop;
        qint64 aliquota, contabil, base, icms, isento, outros;
        bool unica;
        QString Texto() const
        {
            return test::NotaSaidaPrn(numero, serie, ValorLivro(contabil), cfop, ValorLivro(base), ValorLivro(aliquota),
                                      ValorLivro(icms), ValorLivro(isento), ValorLivro(outros));
        }
    };
    QList<TLinha> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        const auto n = [&](int i) { return q.Fields(i).AsString().toLongLong(); };
        const QString serie = q.Fields(1).AsString().trimmed();
        linhas.push_back({q.Fields(0).AsString() + u'/' + serie, serie, int(n(0)), int(n(2)),
                          qRound64(q.Fields(3).AsFloat() * 100), n(4), n(5), n(6), n(7), n(8), n(9) == 1});
    }
    int acima = -1, fora = -1;
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].unica) {
            if (acima < 0)
                acima = i;
            fora = i;
        }
    if (acima < 0 || fora == acima) {
        falha(QStringLiteral("confronto fiscal: o mês não tem duas notas de saída de uma linha (%1 linhas)")
                  .arg(linhas.size()));
        return;
    }
    const QString notaAcima = linhas[acima].nota, notaFora = linhas[fora].nota;
    linhas[acima].contabil += 1;
    QStringList livro{test::FolhaSaidasPrn(m_inicioMes), QStringLiteral("ESP  SER NUMERO")};
    for (int i = 0; i < linhas.size(); ++i)
        if (i != fora)
            livro << linhas[i].Texto();
    livro << test::TotalPeriodo();
    const QString arquivo = Artefato(QStringLiteral("livro-saidas-escritorio.PRN"),
                                     QStringLiteral("o livro de saídas do escritório contábil (PRN) com a nota %1 um "
                                                    "centavo acima e a nota %2 fora, para o Confronto Fiscal")
                                         .arg(notaAcima, notaFora));
    if (!test::GravarLivroFiscal(arquivo, livro)) {
        falha(QStringLiteral("confronto fiscal: livro não gravado em ") + arquivo);
        return;
    }

    QString relatorio;
    {
        auto f = Tela<TFrmConfrontoFiscal>("frmconfrontofiscal");
        f->ComboLay->setCurrentIndex(int(TLayoutConfronto::Prn));
        f->EditArq->setText(arquivo);
        Clicar(f.get(), "tbSaidas");
        relatorio = f->UltimoRelatorio();
    }
    const QByteArray critica = LerArquivo(relatorio);
    if (critica.isEmpty()) {
        falha(QStringLiteral("confronto fiscal: sem relatório de críticas: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    QFile::copy(relatorio, Artefato(QStringLiteral("critica-notas-de-saida.txt"),
                                    QStringLiteral("a crítica do Confronto Fiscal das saídas do mês: a nota %1 em "
                                                   "divergência, a %2 não encontrada no arquivo")
                                        .arg(notaAcima, notaFora)));
    const QMap<QString, QStringList> notas = NotasCriticadas(critica);
    QStringList obtido;
    for (auto it = notas.cbegin(); it != notas.cend(); ++it)
        obtido << it.key() + QStringLiteral(": ") + it.value().join(u' ');
    conferir(QStringLiteral("confronto fiscal: a crítica nomeia só a nota um centavo acima e a que falta no livro"),
             obtido.join(QStringLiteral("; ")),
             QStringLiteral("DIVERGENCIA DE VALORES: %1; NOTA NAO ENCONTRADA NO ARQUIVO: %2").arg(notaAcima, notaFora));
    conferir(QStringLiteral("confronto fiscal: o relatório aberto no editor"), abridor.abertos.join(u' '), relatorio);
    m_relatorioFechamento << QStringLiteral("Confronto fiscal: %1 linhas de nota no livro de saídas, críticas: %2")
                                 .arg(livro.size() - 3)
                                 .arg(obtido.join(QStringLiteral("; ")));
}

// ---- The books by CFOP.

// "Registro de Entradas/Saídas por CFOP" to "Arquivo", species NF, entries and then exits: each book recounted (its
// total the sum of its rows) and its rows per CFOP and rate (book value, base, tax, exempt, others) the month's
// invoice items of the nature entered in the period, not cancelled, adjustments left out.
void TMesDistribuidora::livrosCfopMes()
{
    NoEscritorio();
    TOperadorDia operador;
    test::AbridorArquivos abridor;
    const QString desktop = ObterPastaDesktop() + u'/' + ArquivoLivroCFOP(m_inicioMes, QDate::currentDate());
    QStringList resumo;
    for (const auto& [natureza, nome] : {std::pair{"E", "entradas"}, std::pair{"S", "saidas"}}) {
        QFile::remove(desktop);
        {
            auto f = Tela<TFormLFListaCFOP>("formlflistacfop");
            f->Dti->setDate(m_inicioMes);
            f->Dtf->setDate(QDate::currentDate());
            f->EditEspecie->setText(QStringLiteral("NF"));
            Clicar(f.get(), natureza[0] == 'S' ? "RGNatureza_1" : "RGNatureza_0");
            Clicar(f.get(), "RadioGroup1_1");
            Clicar(f.get(), "tbGerar");
        }
        const QByteArray texto = LerArquivo(desktop);
        const QString onde = QStringLiteral("livro por CFOP (%1)").arg(QLatin1String(nome));
        if (texto.isEmpty()) {
            falha(onde + QStringLiteral(": não gravado: ") + operador.mensagens.join(QStringLiteral(" / ")));
            continue;
        }
        QFile::copy(desktop, Artefato(QStringLiteral("livro-cfop-%1.txt").arg(QLatin1String(nome)),
                                      QStringLiteral("o registro de %1 por CFOP do mês, gravado em <Arquivo>")
                                          .arg(QLatin1String(nome))));
        QStringList faltas;
        const QStringList grupos = LerLivroCFOP(texto, faltas);
        if (!faltas.isEmpty())
            falha(onde + QStringLiteral(": ") + faltas.join(QStringLiteral(" | ")));
        QStringList banco;
        TQuery q{QStringLiteral(
            "select nficfopcod || ' ' || to_char(coalesce(nfialiqicms, 0), 'FM9990D00') || ' ' || round(sum(coalesce("
            "nfivl, 0) - coalesce(nfivldesc, 0) + coalesce(nfivlicmsst, 0) + coalesce(nfivlipi, 0) + coalesce("
            "nfivloutrasdesp, 0) + coalesce(nfivlfrete, 0) + coalesce(nfivlseguro, 0)) * 100)::bigint || ' ' || "
            "round(sum(coalesce(nfibcicms, 0)) * 100)::bigint || ' ' || round(sum(coalesce(nfivlicms, 0)) * "
            "100)::bigint from nf join opnf on opnfcod = nfopnfcod and opnfesp = 'NF' and opnfnat = :0 and "
            "opnftopnfcod <> 'AJ' join nfi on nfinfcod = nfcod where nfempparcod = 1 and nfsta not in ('EX', 'XX') "
            "and nfdlan between cast(:1 as timestamp) and cast(:2 as timestamp) group by nficfopcod, "
            "coalesce(nfialiqicms, 0) order by nficfopcod, coalesce(nfialiqicms, 0)")};
        q.Open(QVariantList{QString::fromLatin1(natureza), QDateTime(m_inicioMes, QTime(0, 0)),
                            QDateTime(QDate::currentDate(), QTime(23, 59, 59))});
        for (q.First(); !q.Eof(); q.Next())
            banco << q.Fields(0).AsString().replace(u'.', u',');
        // The book's rows: CFOP, rate, book value, base, tax (exempt and others the items' own split).
        QStringList livro;
        for (const QString& g : grupos)
            livro << g.section(u' ', 0, 4);
        conferir(onde + QStringLiteral(": por CFOP e alíquota (contábil, base, imposto) = itens das notas do mês"),
                 livro.join(QStringLiteral(", ")), banco.join(QStringLiteral(", ")));
        QStringList chaves;
        for (const QString& g : grupos)
            chaves << g.section(u' ', 0, 1);
        resumo << QStringLiteral("%1 %2 grupos (%3)").arg(QLatin1String(nome)).arg(grupos.size()).arg(chaves.join(QStringLiteral(", ")));
    }
    m_relatorioFechamento << QStringLiteral("Livros por CFOP (%1): %2; conferidos")
                                 .arg(Periodo(m_inicioMes), resumo.join(QStringLiteral(", ")));
}

// ---- ROI.

// "Gerar Arquivos ROI" for the month (finality 1, every number and series) into the run's artefacts folder, checked
// by its record rules; then the file chosen on the screen's list and sent ("Enviar") to the loopback FTP stand-in:
// received byte for byte as written.
void TMesDistribuidora::roiMes()
{
    NoEscritorio();
    TOperadorDia operador;
    if (!test::TServidorFTPTeste::Disponivel()) {
        falha(QStringLiteral("ROI: o servidor FTP de teste não está instalado (python3-pyftpdlib, scripts/install-deps)"));
        return;
    }
    test::TServidorFTPTeste servidor;
    if (servidor.Porta() <= 0) {
        falha(QStringLiteral("ROI: o servidor FTP de teste não subiu"));
        return;
    }
    const QString pasta = QDir(m_pastaArtefatos).absoluteFilePath(QStringLiteral("roi"));
    QDir().mkpath(pasta);
    auto f = Tela<TFormROI>("formroi");
    f->Dtinicio->setDate(m_inicioMes);
    f->Dtfim->setDate(QDate::currentDate());
    f->ComboFinalidade->setCurrentIndex(0);
    f->EditNum->clear();
    f->EditSerie->clear();
    f->EditLocal->setText(pasta);
    Clicar(f.get(), "tbGerar");
    const QString arquivo = f->UltimoArquivo();
    const QByteArray bytes = LerArquivo(arquivo);
    if (bytes.isEmpty()) {
        falha(QStringLiteral("ROI não gerado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    Artefato(QStringLiteral("roi/") + QFileInfo(arquivo).fileName(),
             QStringLiteral("o arquivo ROI do mês (registros 10, 11, 50, 52, 53, 54 e 90), como enviado ao FTP"));
    const QStringList faltas = ConferirROI(bytes);
    if (!faltas.isEmpty())
        falha(QStringLiteral("ROI: ") + faltas.mid(0, 5).join(QStringLiteral(" | ")));

    f->EditIP->setText(QStringLiteral("127.0.0.1:%1").arg(servidor.Porta()));
    f->EditUsuario->setText(test::TServidorFTPTeste::Usuario());
    f->EditSenha->setText(test::TServidorFTPTeste::Senha());
    const QString nome = QFileInfo(arquivo).fileName();
    const QList<QListWidgetItem*> itens = f->FileListBox1->findItems(nome, Qt::MatchExactly);
    if (itens.size() != 1) {
        falha(QStringLiteral("ROI: o arquivo %1 não está na lista da tela").arg(nome));
        return;
    }
    f->FileListBox1->clearSelection();
    itens.first()->setSelected(true);
    Clicar(f.get(), "ToolButton1");
    conferir(QStringLiteral("ROI: envio"), f->Label11->text(), QStringLiteral("Transmissão concluída."));
    const QByteArray recebido = servidor.Recebido(nome);
    conferir(QStringLiteral("ROI: recebido pelo FTP byte a byte"),
             recebido == bytes ? QStringLiteral("igual") : QStringLiteral("%1 bytes diferentes").arg(recebido.size()),
             QStringLiteral("igual"));
    m_relatorioFechamento << QStringLiteral("ROI: %1, %2 linhas de 126, recebido pelo FTP de teste byte a byte")
                                 .arg(nome)
                                 .arg(bytes.count("\r\n"));
}

// ---- The accounting book for Dexion.

// "Ambiente Dexion", its "Livro Eletrônico" tab, for the month into the artefacts folder: the file through its
// checker (fields per register, x990, 9900 and 9999 recounted, each E310 and E360's ICMS and ST recounted from
// block C: any difference is a fault), and each E310 (book value, ICMS, ST) the month's invoice items of its CFOP
// that the file takes (sales, purchases, other entries and exits as the screen ticks them by default).
void TMesDistribuidora::livroDexionMes()
{
    NoEscritorio();
    TOperadorDia operador;
    const QString pasta = QDir(m_pastaArtefatos).absoluteFilePath(QStringLiteral("dexion"));
    QDir().mkpath(pasta);
    QString caminho;
    {
        auto f = Tela<TFormAmbienteDexion>("formdexion");
        f->Dtinicio->setDate(m_inicioMes);
        f->Dtfim->setDate(QDate::currentDate());
        f->ComboFinalidade->setCurrentIndex(0);
        f->EditLocal->setText(pasta);
        Clicar(f.get(), "tbGerar");
        caminho = f->UltimoArquivo();
    }
    const QByteArray arquivo = LerArquivo(caminho);
    if (arquivo.isEmpty()) {
        falha(QStringLiteral("livro Dexion não gerado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    Artefato(QStringLiteral("dexion/") + QFileInfo(caminho).fileName(),
             QStringLiteral("o livro fiscal adaptado para a contabilidade Dexion do mês"));
    const QStringList faltas = test::ConferirLivroDexion(arquivo);
    if (!faltas.isEmpty())
        falha(QStringLiteral("livro Dexion: ") + faltas.mid(0, 5).join(QStringLiteral(" | ")));

    QStringList e310;
    for (const QString& l : QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList c = l.split(u'|');
        if (c.value(1) == u"E310")
            e310 << QStringLiteral("%1 %2 %3 %4")
                        .arg(c.value(2))
                        .arg(Centavos(c.value(3)))
                        .arg(Centavos(c.value(5)))
                        .arg(Centavos(c.value(6)));
    }
    QStringList banco;
    for (const QString& l : e310DoBanco(QStringLiteral("opnftopnfcod in ('VE', 'VI', 'VV', 'CO', 'IM', 'BO', 'DF', "
                                                       "'SR', 'TF', 'DC', 'DB', 'AR')"),
                                        CfopsAtoCotepe())) {
        const QStringList c = l.split(u' ');
        banco << QStringList{c.value(0), c.value(1), c.value(3), c.value(4)}.join(u' ');
    }
    conferir(QStringLiteral("livro Dexion: E310 (contábil, ICMS, ST) por CFOP = itens das notas do mês"),
             e310.join(QStringLiteral(", ")), banco.join(QStringLiteral(", ")));
    m_relatorioFechamento << QStringLiteral("Livro Dexion: %1 linhas, %2 CFOP em E310; conferido")
                                 .arg(arquivo.count("\r\n"))
                                 .arg(e310.size());
}

} // namespace tavoren::cenario
