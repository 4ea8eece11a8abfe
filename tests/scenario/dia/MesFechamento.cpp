// The month's end: the payables in the open from their report screen through the report runner (its viewer the
// month's stand-in, which prints the PDF), each desk's printer's month of Sintegra records imported on the fiscal
// printer utilities, the Sintegra file of the month on its screen (the coupons in its records 60), a workstation killed in the middle of the next run
// (the file stays whole, the run after writes the month), the electronic fiscal book, each file checked by the
// fiscal files' checkers and its totals per CFOP and rate against the month's invoices, and the month's REA from
// its menu routine to the desktop file, its groups per month, CFOP and REA item against the month's invoice items.
#include "ConferenciaFechamento.h"
#include "EstacaoImpressora.h"
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"


#include "fiscalbooks/books/LivrosTexto.h"
#include "fiscalbooks/books/UnLivrosFiscais.h"
#include "fiscalbooks/electronicbook/UnLivro_Eletronico.h"
#include "fiscalbooks/sintegra/UnFormSintegra.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "registers/companies/UnFormEmp.h"
#include "reports/UnFormRelCPagAberto.h"
#include "framework/routines/EventosExportacao.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConferenciaArquivosFiscais.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TextoPdf.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

#include <map>

namespace tavoren::cenario {

namespace {

QByteArray Ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The database's side of a file's totals: the rows of `sql` (its first column "key value value ...") sorted.
QStringList Ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// The month's notes as the Sintegra file selects them: species NF, company 1, no adjustment or fiscal coupon
// operation, entries by their registration and exits by their issue within the period, none discarded.
const char* const kNotasSintegra =
    "from nf join opnf on opnfcod = nfopnfcod and opnfesp = 'NF' and opnftopnfcod not in ('AJ','CF') join nfi on "
    "nfinfcod = nfcod where nfempparcod = 1 and nfsta not in ('EX','XX') and case when opnfnat = 'E' then "
    "nfcadhorario else nfdtemi end between cast(:0 as timestamp) and cast(:1 as timestamp)";

} // namespace

void TMesDistribuidora::FimDoMes()
{
    m_inicioMes = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // The reports and the fiscal files read the books and write none of them.
    const QString livros = QStringLiteral(
        "select (select count(*) || '/' || coalesce(sum(nfvl), 0) from nf) || ' ' || (select count(*) || '/' || "
        "coalesce(sum(nfivl), 0) from nfi) || ' ' || (select count(*) || '/' || coalesce(sum(docv), 0) || '/' || "
        "string_agg(docsta, '' order by docempparcod, doccod) from doc) || ' ' || (select count(*) || '/' || "
        "coalesce(sum(estmvqtde), 0) from estmv)");
    regraEntradaMes();
    const QString antes = valor(livros);
    contasPagarAberto();
    cuponsImpressoras();
    sintegraMes();
    sintegraInterrompido();
    livroEletronico();
    reaMes();
    livrosFiscaisMes();
    relatoriosMes();
    romaneiosMes();
    formulariosMes();
    forcaVendasMes();
    conferir(QStringLiteral("fim do mês: notas, títulos e movimentos de estoque como estavam"), valor(livros), antes);
}

// ---- The payables in the open.

// "Relatório de Contas a Pagar em Aberto" for the company in PDF: the report runner starts the desktop viewer, here
// the workstation program standing in for it (on its own connection, the run's artefacts folder its desktop), and
// announces the file when it ends. The PDF's rows are the company's open payable titles, their total the database's.
void TMesDistribuidora::contasPagarAberto()
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    TOperadorDia operador;
    test::TProgramaExternoDuplo visualizador; // the viewer file in the program's folder
    GravarValorRegistro(QStringLiteral("ProgramaJava"), test::CaminhoCompilacao(TAVOREN_ESTACAO_DIA));
    const std::pair<const char*, QString> ambiente[] = {
        {"TAVOREN_DIA_HOST", m_banco.host},           {"TAVOREN_DIA_PORT", QString::number(m_banco.port)},
        {"TAVOREN_DIA_BANCO", m_banco.database},      {"TAVOREN_DIA_USUARIO", m_banco.user},
        {"TAVOREN_DIA_SENHA", m_banco.password},      {"TAVOREN_DIA_LOGIN", QStringLiteral("tavoren")},
        {"TAVOREN_DIA_FUNCIONARIO", QStringLiteral("2")}, {"TAVOREN_DIA_AREA_TRABALHO", m_pastaArtefatos}};
    for (const auto& [nome, v] : ambiente)
        qputenv(nome, v.toUtf8());
    const QString pdf = Artefato(QStringLiteral("tv_conta_pag_aberto.pdf"),
                                 QStringLiteral("o relatório de contas a pagar em aberto da empresa, em PDF, como o "
                                                "visualizador de relatórios o deixa na área de trabalho"));
    {
        auto f = Tela<TFormRelCPagAberto>("formrelcpagaberto");
        Digitar(f.get(), "EditEmp", QStringLiteral("1"));
        Marcar(f.get(), "rgFormato_1", true);
        operador.mensagens.clear();
        Clicar(f.get(), "bbImprimir");
        const QString pronto = QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho.");
        if (!test::TProgramaExternoDuplo::Aguardar(
                [&] {
                    return operador.mensagens.contains(pronto) ||
                           operador.mensagens.filter(QStringLiteral("O relatório não foi gerado")).size() > 0;
                },
                120000) ||
            !operador.mensagens.contains(pronto))
            falha(QStringLiteral("contas a pagar em aberto: ") + operador.mensagens.join(QStringLiteral(" / ")));
    }
    for (const auto& [nome, v] : ambiente)
        qunsetenv(nome);
    GravarValorRegistro(QStringLiteral("ProgramaJava"), QString());
    if (!QFile::exists(pdf))
        return;

    // The rows as the page shows them: title, creditor, due date, value.
    const QString texto = test::TextoPdf(pdf);
    static const QRegularExpression linha(QStringLiteral("^\\s*(\\d+) .* \\d\\d/\\d\\d/\\d{4} (\\d+),(\\d\\d)\\s*$"),
                                          QRegularExpression::MultilineOption);
    int titulos = 0;
    qint64 total = 0;
    for (auto m = linha.globalMatch(texto); m.hasNext();) {
        const auto r = m.next();
        ++titulos;
        total += r.captured(2).toLongLong() * 100 + r.captured(3).toInt();
    }
    const QString banco = valor(QStringLiteral(
        "select count(*) || ' ' || coalesce(round(sum(docv) * 100)::bigint, 0) from doc where docempparcod = 1 and "
        "doctipo in ('CPF', 'CPO') and docsta = 'LA'"));
    conferir(QStringLiteral("contas a pagar em aberto: títulos e total do PDF = títulos abertos"),
             QStringLiteral("%1 %2").arg(titulos).arg(total), banco);
    conferir(QStringLiteral("contas a pagar em aberto: total de registros do PDF"),
             QString::number(texto.contains(QStringLiteral("Total de registros: %1").arg(titulos))),
             QStringLiteral("1"));
    m_relatorioFechamento << QStringLiteral("Contas a pagar em aberto (relatório em PDF pelo visualizador): %1 "
                                            "títulos, %2; iguais aos títulos abertos")
                                 .arg(titulos)
                                 .arg(Decimal(total / 100.0));
}

// ---- The printers' coupons.

namespace {

// The operator of the day, who also picks the file a file dialog asks for.
class TOperadorArquivo : public TOperadorDia {
public:
    QString arquivo;
    int ExecutarModal(QWidget& janela) override
    {
        if (auto* d = qobject_cast<QFileDialog*>(&janela)) {
            d->selectFile(arquivo);
            return QDialog::Accepted;
        }
        return TOperadorDia::ExecutarModal(janela);
    }
};

// A Sintegra amount or count field as a number, a rate code as the key of the totals per rate ("1800", "F").
QString ChaveAliquota(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? QString::number(n) : codigo.trimmed();
}

} // namespace

// Each desk's printer gives its month of Sintegra records (its memory of the coupons and the Z); the file is imported
// on the fiscal printer utilities' Sintegra page as an existing file, for the Z's month and the printer's serial. The
// second desk's printer is registered for the company first, as the first one was in the week.
void TMesDistribuidora::cuponsImpressoras()
{
    if (!m_impressora)
        return;
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    TOperadorArquivo operador;
    const TEstacaoImpressora estacao;
    m_impressoraDaruma->Alterar([](test::TEstadoImpressoraSimulada& e) { e.NumeroOrdem = 2; });
    QStringList resumo;
    for (const auto& [impressora, tipo] : {std::pair{m_impressora.get(), 1}, std::pair{m_impressoraDaruma.get(), 0}}) {
        const test::TEstadoImpressoraSimulada e = impressora->Estado();
        if (e.ReducoesMemoria.empty()) {
            falha(QStringLiteral("cupons do ECF %1: nenhuma redução Z no mês").arg(e.NumSerie));
            continue;
        }
        if (valor(QStringLiteral("select count(*) from maq_ecf where trim(maq_ecf_fab) = :0"), e.NumSerie) == u"0")
            CadastrarImpressora(e.NumSerie, QStringLiteral("MACH 2 FS700"), caixa(), operador);
        const QDate dia = e.ReducoesMemoria.back().Dia;
        const QString arquivo = Artefato(QStringLiteral("sintegra-ecf-%1.txt").arg(e.NumSerie),
                                         QStringLiteral("os registros 60 do mês do ECF %1 como a sua memória os dá, "
                                                        "importados no utilitário ECF")
                                             .arg(e.NumSerie));
        if (!test::GravarSintegraImpressora(e, dia.month(), dia.year(), arquivo)) {
            falha(QStringLiteral("Sintegra do ECF %1 não gravado em %2").arg(e.NumSerie, arquivo));
            continue;
        }
        {
            auto u = Utilitario(*impressora, tipo);
            Componente<QTabWidget>(u.get(), "PageControl1")
                ->setCurrentWidget(Componente<QWidget>(u.get(), "TabSintegra"));
            Escolher(u.get(), "cbMesSintegra", dia.month() - 1);
            Digitar(u.get(), "EditAnoSintegra", QString::number(dia.year()));
            operador.arquivo = arquivo;
            Escolher(u.get(), "cbMFDSintegra", 1);
            operador.mensagens.clear();
            Clicar(u.get(), "bbImportarSintegra");
        }
        if (!operador.mensagens.contains(QStringLiteral("Arquivo importado com sucesso.")))
            falha(QStringLiteral("Sintegra do ECF %1 não importado: %2")
                      .arg(e.NumSerie, operador.mensagens.join(QStringLiteral(" / "))));
        int linhas60 = 0;
        for (const char* t : {"sint60m", "sint60a", "sint60i", "sint60r"})
            linhas60 += valor(QStringLiteral("select count(*) from %1 where %1_arqid = (select max(sint60m_arqid) "
                                             "from sint60m where trim(sint60m_numserie) = :0)")
                                  .arg(QLatin1String(t)),
                              e.NumSerie)
                            .toInt();
        conferir(QStringLiteral("Sintegra do ECF %1: linhas importadas = linhas do arquivo").arg(e.NumSerie),
                 QString::number(linhas60), QString::number(Ler(arquivo).count("\r\n")));
        resumo << QStringLiteral("ECF %1 %2/%3 (%4 linhas)").arg(e.NumSerie).arg(dia.month()).arg(dia.year()).arg(linhas60);
    }
    m_relatorioFechamento << QStringLiteral("Sintegra dos ECF importado no utilitário ECF (arquivo existente): ") +
                                 resumo.join(QStringLiteral("; "));
}

// Per printer: its 60M of the Z's day is that Z (COO from the day's first coupon in the books to the Z's, CRZ, gross
// sales = its coupons in the books, grand total), its 60A per rate the Z's totals per rate; and the file's totals per
// rate are the notes' and the coupons'.
void TMesDistribuidora::conferirCupons(const QStringList& linhas, const std::map<QString, qint64>& notasPorAliquota,
                                       const QString& onde)
{
    if (!m_impressora)
        return;
    std::map<QString, qint64> arquivo, esperado = notasPorAliquota;
    for (const QString& l : linhas) {
        if (l.startsWith(u"50") && l.mid(125, 1) == u"N")
            arquivo[ChaveAliquota(l.mid(121, 4))] += l.mid(56, 13).toLongLong();
        else if (l.startsWith(u"60A"))
            arquivo[ChaveAliquota(l.mid(31, 4))] += l.mid(35, 12).toLongLong();
    }
    int cupons = 0;
    for (const test::TImpressoraSimulada* impressora : {m_impressora.get(), m_impressoraDaruma.get()}) {
        const test::TEstadoImpressoraSimulada e = impressora->Estado();
        if (!e.DataUltimaZ.isValid())
            continue;
        const QString dia = e.DataUltimaZ.date().toString(u"yyyyMMdd");
        QStringList m60;
        std::map<QString, qint64> a60, z;
        for (const QString& l : linhas) {
            if (l.mid(3, 8) != dia || l.mid(11, 20).trimmed() != e.NumSerie)
                continue;
            if (l.startsWith(u"60M"))
                m60 << QStringLiteral("COO %1-%2 CRZ %3 venda %4 GT %5")
                           .arg(l.mid(36, 6).toInt())
                           .arg(l.mid(42, 6).toInt())
                           .arg(l.mid(48, 6).toInt())
                           .arg(l.mid(57, 16).toLongLong())
                           .arg(l.mid(73, 16).toLongLong());
            else if (l.startsWith(u"60A"))
                a60[ChaveAliquota(l.mid(31, 4))] += l.mid(35, 12).toLongLong();
        }
        QStringList indices{QStringLiteral("FF"), QStringLiteral("II"), QStringLiteral("NN")};
        for (const QString& a : e.Aliquotas.split(u';', Qt::SkipEmptyParts))
            indices << a.left(2);
        for (const QString& i : indices) {
            const auto t = e.TotaisUltimaZ.find(i);
            if (t == e.TotaisUltimaZ.end() || qRound64(t->second * 100) == 0)
                continue;
            z[ChaveAliquota(test::AliquotaSintegra(e, i))] += qRound64(t->second * 100);
            esperado[ChaveAliquota(test::AliquotaSintegra(e, i))] += qRound64(t->second * 100);
        }
        const QVariantList livros =
            AbrirConsultaValor(QStringLiteral("select count(*), coalesce(min(nfecfcupom::int), 0), "
                                              "coalesce(round(sum(nfvl) * 100)::bigint, 0) from nf join nfecf on "
                                              "nfecfnfcod = nfcod where nfserie = 'ECF' and nfsta <> 'EX' and "
                                              "nfecfcupom is not null and nfecfnumserie = :0"),
                               e.NumSerie)
                .toList();
        cupons += livros.value(0).toInt();
        conferir(onde + QStringLiteral(": 60M do ECF %1 = a redução Z (COO, CRZ, venda bruta, grande total)")
                            .arg(e.NumSerie),
                 m60.join(QStringLiteral(", ")),
                 QStringLiteral("COO %1-%2 CRZ %3 venda %4 GT %5")
                     .arg(livros.value(1).toInt())
                     .arg(e.ContadoresUltimaZ.at(QStringLiteral("COO")))
                     .arg(e.CRZ)
                     .arg(livros.value(2).toLongLong())
                     .arg(qRound64(e.TotaisUltimaZ.at(QStringLiteral("GT")) * 100)));
        conferir(onde + QStringLiteral(": 60A do ECF %1 por alíquota = totais da redução Z").arg(e.NumSerie),
                 TextoTotais(a60), TextoTotais(z));
    }
    conferir(onde + QStringLiteral(": totais por alíquota (registros 50 e 60A) = notas do mês + reduções Z"),
             TextoTotais(arquivo), TextoTotais(esperado));
    m_relatorioFechamento << QStringLiteral("%1: registros 60 dos 2 ECF (%2 cupons) iguais às reduções Z; totais por "
                                            "alíquota com os cupons: %3")
                                 .arg(onde)
                                 .arg(cupons)
                                 .arg(TextoTotais(arquivo));
}

// ---- The Sintegra file.

QString TMesDistribuidora::gerarSintegra(TOperadorDia& operador)
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    auto f = Tela<TFormSintegra>("formsintegra");
    f->Dtini->setDateTime(QDateTime(m_inicioMes, QTime(0, 0)));
    f->Dtfim->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    Digitar(f.get(), "EditEspecie", QStringLiteral("NF"));
    f->EditLocal->setText(m_pastaArtefatos);
    Clicar(f.get(), "tbNovo");
    operador.mensagens.clear();
    Clicar(f.get(), "tbGerar");
    if (f->UltimoArquivo().isEmpty())
        falha(QStringLiteral("Sintegra não gerado: ") + operador.mensagens.join(QStringLiteral(" / ")));
    return f->UltimoArquivo();
}

void TMesDistribuidora::sintegraMes()
{
    TOperadorDia operador;
    m_sintegra = gerarSintegra(operador);
    if (m_sintegra.isEmpty())
        return;
    Artefato(QFileInfo(m_sintegra).fileName(),
             QStringLiteral("o arquivo Sintegra do mês (registros 10, 11, 50, 54, 60, 75 e 90), gerado na tela Sintegra"));
    m_sintegraAntes = Ler(m_sintegra);
    conferirSintegra(m_sintegraAntes, QStringLiteral("Sintegra do mês"));
}

// The file's records 50 and 53 summed per CFOP and rate against the month's invoice items; every note of the month
// in record 50 once, none twice.
void TMesDistribuidora::conferirSintegra(const QByteArray& arquivo, const QString& onde)
{
    const QStringList faltas = test::ConferirSintegra(arquivo);
    if (!faltas.isEmpty())
        falha(onde + QStringLiteral(": ") + faltas.mid(0, 5).join(QStringLiteral(" | ")));
    struct TSomas {
        qint64 total = 0, base = 0, icms = 0;
    };
    std::map<QString, TSomas> porCfop, st;
    QSet<QString> notas;
    int linhas50 = 0;
    const QStringList linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& l : linhas) {
        if (l.startsWith(u"50") && l.mid(125, 1) == u"N") {
            auto& t = porCfop[l.mid(51, 4) + u'/' + QString::number(l.mid(121, 4).toInt())];
            t.total += l.mid(56, 13).toLongLong();
            t.base += l.mid(69, 13).toLongLong();
            t.icms += l.mid(82, 13).toLongLong();
            notas.insert(l.mid(2, 14) + l.mid(42, 9));
            ++linhas50;
        } else if (l.startsWith(u"53") && l.mid(95, 1) == u"N") {
            auto& t = st[l.mid(51, 4)];
            t.base += l.mid(56, 13).toLongLong();
            t.icms += l.mid(69, 13).toLongLong();
        }
    }
    QStringList arquivoCfop, arquivoSt;
    for (const auto& [chave, t] : porCfop)
        arquivoCfop << chave + u' ' + QString::number(t.total) + u' ' + QString::number(t.base) + u' ' + QString::number(t.icms);
    for (const auto& [chave, t] : st)
        arquivoSt << chave + u' ' + QString::number(t.base) + u' ' + QString::number(t.icms);
    const QVariantList periodo{QDateTime(m_inicioMes, QTime(0, 0)),
                               QDateTime(QDate::currentDate(), QTime(23, 59, 59))};
    const auto doBanco = [&](const QString& sql) {
        QStringList r;
        TQuery q{sql};
        q.Open(periodo);
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return Ordenadas(r);
    };
    const QString notasSql = QString::fromLatin1(kNotasSintegra);
    // Each note's group rounded to the cent, as its line carries it; the total with what the note adds to its items.
    const QStringList bancoCfop = doBanco(QStringLiteral("select cfop || '/' || aliq || ' ' || sum(total) || ' ' || sum(base) || ' ' || "
                                    "sum(icms) from (select nficfopcod as cfop, round(nfialiqicms * 100)::bigint as "
                                    "aliq, round(sum(nfivl + case when opnfnat = 'S' then coalesce(nfivldesprat, 0) "
                                    "else 0 end + coalesce(nfivlipi, 0) + coalesce(nfivlicmsst, 0) + "
                                    "coalesce(nfivlfrete, 0) + coalesce(nfivlseguro, 0) - coalesce(nfivldesc, 0)) * "
                                    "100)::bigint as total, round(sum(nfibcicms) * 100)::bigint as base, "
                                    "round(sum(nfivlicms) * 100)::bigint as icms ") +
                     notasSql +
                     QStringLiteral(" group by nfcod, nficfopcod, nfialiqicms) g group by cfop, aliq"));
    conferir(onde + QStringLiteral(": valor, base e ICMS por CFOP e alíquota = itens das notas do mês"),
             Ordenadas(arquivoCfop).join(QStringLiteral(", ")), bancoCfop.join(QStringLiteral(", ")));
    conferir(onde + QStringLiteral(": ST por CFOP = itens das notas do mês"),
             Ordenadas(arquivoSt).join(QStringLiteral(", ")),
             doBanco(QStringLiteral("select nficfopcod || ' ' || round(sum(nfibcicmsst) * 100)::bigint || ' ' || "
                                    "round(sum(nfivlicmsst) * 100)::bigint ") +
                     notasSql + QStringLiteral(" and nfivlicmsst > 0 group by nficfopcod"))
                 .join(QStringLiteral(", ")));
    conferir(onde + QStringLiteral(": notas no registro 50"), QString::number(notas.size()),
             doBanco(QStringLiteral("select count(distinct nfcod) ") + notasSql).value(0));
    std::map<QString, qint64> notasPorAliquota;
    for (const QString& l : bancoCfop)
        notasPorAliquota[l.section(u' ', 0, 0).section(u'/', 1)] += l.section(u' ', 1, 1).toLongLong();
    conferirCupons(linhas, notasPorAliquota, onde);
    m_relatorioFechamento << QStringLiteral("%1: %2 linhas, %3 notas em %4 registros 50, %5 CFOP/alíquotas; conferido")
                                 .arg(onde)
                                 .arg(arquivo.count("\r\n"))
                                 .arg(notas.size())
                                 .arg(linhas50)
                                 .arg(porCfop.size());
}

// A workstation makes the same file and is killed while its run waits for the printers' day table (records 60,
// after the notes' records were written to its provisional file): the file of the earlier run stays as it was, and
// the next run, on the screen, writes the month again.
void TMesDistribuidora::sintegraInterrompido()
{
    if (m_sintegra.isEmpty())
        return;
    const QStringList antes = QDir(m_pastaArtefatos).entryList(QDir::Files);
    const QString linha = matarNaTrava(
        TEstacaoDia{"tavoren", 2, -1},
        {QStringLiteral("sintegra"), m_pastaArtefatos, m_inicioMes.toString(Qt::ISODate),
         QDate::currentDate().toString(Qt::ISODate)},
        QStringLiteral("GERANDO SINTEGRA"), "lock table sint60m in access exclusive mode",
        QStringLiteral("estação morta gerando o Sintegra"));
    semRestos(QStringLiteral("Sintegra interrompido"));
    conferir(QStringLiteral("Sintegra interrompido: o arquivo anterior inteiro"),
             QString::number(qHash(Ler(m_sintegra))), QString::number(qHash(m_sintegraAntes)));
    // What the killed run left beside it: at most its provisional file (an unnamed one leaves nothing), removed.
    QStringList restos = QDir(m_pastaArtefatos).entryList(QDir::Files);
    for (const QString& a : antes)
        restos.removeOne(a);
    for (const QString& r : restos) {
        if (!r.startsWith(QFileInfo(m_sintegra).fileName() + u'.'))
            falha(QStringLiteral("Sintegra interrompido deixou ") + r);
        QFile::remove(QDir(m_pastaArtefatos).filePath(r));
    }
    TOperadorDia operador;
    const QString depois = gerarSintegra(operador);
    if (depois.isEmpty())
        return;
    conferirSintegra(Ler(depois), QStringLiteral("Sintegra refeito"));
    if (!linha.isEmpty())
        m_relatorioFechamento << QStringLiteral("Sintegra interrompido: estação morta esperando os registros 60 "
                                                "(depois dos 10 a 54), o arquivo anterior intacto, %1; refeito na tela")
                                     .arg(restos.isEmpty() ? QStringLiteral("nenhum provisório deixado")
                                                           : QStringLiteral("provisório deixado e apagado: ") +
                                                                 restos.join(QStringLiteral(", ")));
}

// ---- The electronic fiscal book.

void TMesDistribuidora::livroEletronico()
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    TOperadorDia operador;
    // The accountant of register 0100, on the company register's accountant page.
    {
        auto f = Tela<TFormEmp>("formemp");
        f->Abrir(1);
        Clicar(f.get(), "tbAlterar");
        Digitar(f.get(), "DBEditContDes", QStringLiteral("ESCRITORIO CONTABIL"));
        Digitar(f.get(), "DBEditContNome", QStringLiteral("JOAO CONTADOR"));
        Digitar(f.get(), "DBEditContCPF", QStringLiteral("12345678909"));
        Digitar(f.get(), "DBEditContCRC2", QStringLiteral("SP-123456"));
        Digitar(f.get(), "DBEditContCEP", QStringLiteral("01001-000"));
        Digitar(f.get(), "DBEditContRua", QStringLiteral("RUA DO CONTADOR, 10"));
        Digitar(f.get(), "DBEditContBairro", QStringLiteral("CENTRO"));
        Digitar(f.get(), "DBEditContFone", QStringLiteral("1133330000"));
        Digitar(f.get(), "DBEditContEmail", QStringLiteral("contador@orvane.com.br"));
        Gravar(f.get(), f->QueryPar, operador, QStringLiteral("contador da empresa"));
    }
    // The software house of register 0125, from the installation's settings.
    const std::pair<const char*, const char*> casa[] = {
        {"LivroEletronico/SoftwareHouseNome", "TAVOREN SISTEMAS"},
        {"LivroEletronico/SoftwareHouseCNPJ", "99888777000166"},
        {"LivroEletronico/SoftwareHouseCPFTecnico", "11144477735"},
        {"LivroEletronico/SoftwareHouseFone", "1130000000"},
        {"LivroEletronico/SoftwareHouseEmail", "suporte@tavoren.com.br"}};
    for (const auto& [nome, v] : casa)
        GravarValorRegistro(QString::fromLatin1(nome), QString::fromLatin1(v));

    auto f = Tela<TFormLivro_Eletronico>("formlivro_eletronico");
    f->Dtinicio->setDate(m_inicioMes);
    f->Dtfim->setDate(QDate::currentDate());
    f->EditLocal->setText(m_pastaArtefatos);
    operador.mensagens.clear();
    Clicar(f.get(), "tbGerar");
    m_livro = f->UltimoArquivo();
    if (m_livro.isEmpty()) {
        falha(QStringLiteral("livro eletrônico não gerado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    Artefato(QFileInfo(m_livro).fileName(),
             QStringLiteral("o livro fiscal eletrônico do mês (blocos 0, C, E, H, 8 e 9), gerado na tela Livro "
                            "Eletrônico"));
    const QByteArray arquivo = Ler(m_livro);
    const QStringList faltas = test::ConferirLivroEletronico(arquivo);
    if (!faltas.isEmpty())
        falha(QStringLiteral("livro eletrônico: ") + faltas.mid(0, 5).join(QStringLiteral(" | ")));

    // E310 per CFOP against the month's invoice items the book takes.
    QStringList e310;
    int c020 = 0;
    for (const QString& l : QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList c = l.split(u'|');
        if (c.value(1) == u"E310")
            e310 << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(c.value(2))
                        .arg(Centavos(c.value(3)))
                        .arg(Centavos(c.value(4)))
                        .arg(Centavos(c.value(5)))
                        .arg(Centavos(c.value(6)));
        else if (c.value(1) == u"C020")
            ++c020;
    }
    const QStringList banco = e310DoBanco(QStringLiteral("opnfsta = 'GC' and opnftopnfcod <> 'AJ'"),
                                          TListasCfopLivro::Livro());
    conferir(QStringLiteral("livro eletrônico: E310 (contábil, base, ICMS, ST) por CFOP = itens das notas do mês"),
             e310.join(QStringLiteral(", ")), banco.join(QStringLiteral(", ")));
    m_relatorioFechamento << QStringLiteral("Livro eletrônico: %1 linhas, %2 documentos (C020), %3 CFOP em E310; "
                                            "conferido")
                                 .arg(arquivo.count("\r\n"))
                                 .arg(c020)
                                 .arg(e310.size());
}

// ---- The REA.

// "REA - por Item e CFOP" from its routine of the menu panel, "Arquivo": the month's debits (outgoing notes of
// species NF but adjustments and "DF") and credits (customers' returns) per month, CFOP and REA item, each group's
// base and ICMS at the item's REA rate, against the month's invoice items with a stock row in the company.
void TMesDistribuidora::reaMes()
{
    NoEscritorio();
    TOperadorDia operador;
    test::AbridorArquivos abridor;
    const QString chave = valor(QStringLiteral("select menuform from menu where menudes = 'REA - por Item e CFOP'"));
    conferir(QStringLiteral("REA: a rotina do menu"), chave, QStringLiteral("formlfrea"));
    const QString arquivo = ObterPastaDesktop() + u'/' + ArquivoREA(m_inicioMes, QDate::currentDate());
    QFile::remove(arquivo);
    {
        auto f = Tela<TFormLFREA>("formlfrea");
        f->Dti->setDate(m_inicioMes);
        f->Dtf->setDate(QDate::currentDate());
        Clicar(f.get(), "RadioGroup1_1");
        Clicar(f.get(), "tbGerar");
    }
    const QByteArray texto = Ler(arquivo);
    if (texto.isEmpty()) {
        falha(QStringLiteral("REA não gravado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }
    QFile::copy(arquivo, Artefato(QFileInfo(arquivo).fileName(),
                                  QStringLiteral("o REA do mês por item e CFOP, débitos e créditos, gravado na tela REA")));
    QStringList faltas;
    const TLivroREA rea = LerREA(texto, faltas);
    conferir(QStringLiteral("REA: o arquivo pelas suas regras (resumos e total pelas linhas)"), faltas.join(QStringLiteral(" / ")),
             QString());
    const auto doBanco = [&](const char* natureza) {
        QStringList r;
        TQuery q{QStringLiteral(
                     "select to_char(nfdemi, 'MM/YYYY') || ' ' || nficfopcod || ' ' || coalesce(nfiitem, '') || ' ' || "
                     "round(sum(nfivl) * 100)::bigint || ' ' || round(sum(nfivl * coalesce(nfialiqtare, 0) / 100) * "
                     "100)::bigint from nf join opnf on opnfcod = nfopnfcod join nfi on nfinfcod = nfcod join est on "
                     "estempparcod = nfempparcod and estprocod = nfiprocod where nfempparcod = 1 and opnfesp = 'NF' "
                     "and nfsta not in ('EX', 'XX') and nfdlan between :0 and :1 and nficfopcod not in (5201, 5202, "
                     "6201, 6202) and (exists (select 1 from cli join mun on muncod = climuncodent where cliparcod = "
                     "nfparcod) or not exists (select 1 from cli where cliparcod = nfparcod) and exists (select 1 "
                     "from par join mun on muncod = parmuncod where parcod = nfparcod)) and ") +
                 QLatin1String(natureza) +
                 QStringLiteral(" group by to_char(nfdemi, 'YYYYMM'), to_char(nfdemi, 'MM/YYYY'), nficfopcod, "
                                "coalesce(nfiitem, '') order by to_char(nfdemi, 'YYYYMM'), nficfopcod, "
                                "convert_to(coalesce(nfiitem, ''), 'UTF8')")};
        q.Open(QVariantList{m_inicioMes, QDate::currentDate()});
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString().replace(QStringLiteral("  "), QStringLiteral(" "));
        return r;
    };
    const QStringList bancoDebitos = doBanco("opnfnat = 'S' and opnftopnfcod not in ('AJ', 'DF')");
    const QStringList bancoCreditos = doBanco("opnfnat = 'E' and opnftopnfcod = 'DC'");
    conferir(QStringLiteral("REA: débitos por mês, CFOP e item (base, ICMS) = itens das notas do mês"),
             rea.debitos.join(QStringLiteral(", ")), bancoDebitos.join(QStringLiteral(", ")));
    conferir(QStringLiteral("REA: créditos por mês, CFOP e item = itens das devoluções do mês"),
             rea.creditos.join(QStringLiteral(", ")), bancoCreditos.join(QStringLiteral(", ")));
    qint64 base = 0, icms = 0;
    for (const QString& l : bancoDebitos)
        base += l.section(u' ', -2, -2).toLongLong(), icms += l.section(u' ', -1).toLongLong();
    for (const QString& l : bancoCreditos)
        base -= l.section(u' ', -2, -2).toLongLong(), icms -= l.section(u' ', -1).toLongLong();
    conferir(QStringLiteral("REA: total (débitos menos créditos)"), QStringLiteral("%1 %2").arg(rea.base).arg(rea.icms),
             QStringLiteral("%1 %2").arg(base).arg(icms));
    m_relatorioFechamento << QStringLiteral("REA: %1 linhas, %2 grupos de débito e %3 de crédito; conferido")
                                 .arg(texto.count("\r\n"))
                                 .arg(rea.debitos.size())
                                 .arg(rea.creditos.size());
}

void TMesDistribuidora::conciliarFechamento()
{
    conciliarComissoes();
}

QStringList TMesDistribuidora::relatorioFechamento() const
{
    return m_relatorioFechamento;
}

} // namespace tavoren::cenario
