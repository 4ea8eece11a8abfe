/*
 * Walks the screen catalogue, drives each report filter screen as a user would and returns one
 * record per screen run. A run sets the menu key, builds and shows the form, types the period,
 * makes the choices the form needs, lets the caller adjust it, and only then takes the expected
 * request and clicks print. The arguments caught by the viewer's double are then compared with
 * that request, and the record ends as a match, a refusal or a failure.
 */
#include "RelatoriosMes.h"

#include "OperadorDia.h"
#include "TelasDia.h"

#include "framework/dispatch/CatalogoTelas.h"
#include "framework/dispatch/UnTelas.h"
#include "printing/manager/UnGerImpr.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/logistics/UnFormRelMapaSepConsolidado.h"
#include "reports/logistics/UnFormRelOrdProdCBConsolidado.h"
#include "framework/data/DataSet.h"
#include "reports/UnFormBaseRelFiltros.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/support/ProgramaExterno.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace tavoren::cenario {

namespace {

// The period typed as a user types it: the "from" dates (Dti, Dti1, dtCadDe ...) on its first day, the "to" dates
// on its last; "any date" unticked, so the dates count.
void DigitarPeriodo(QWidget* tela, const QDate& inicio, const QDate& fim)
{
    // A name that fits neither "from" pattern counts as a "to" date, so a new screen's first date
    // must start with Dti or end in De to get the first day.
    for (QDateTimeEdit* d : tela->findChildren<QDateTimeEdit*>()) {
        const QString n = d->objectName();
        const bool de = n.startsWith(QLatin1String("Dti"), Qt::CaseInsensitive) || n.endsWith(QLatin1String("De"));
        d->setDate(de ? inicio : fim);
    }
    // click() runs the box's clicked handlers as a user's click would, and the isChecked() test
    // matters because a click on an unticked box would tick it.
    for (QCheckBox* c : tela->findChildren<QCheckBox*>())
        if (c->objectName().contains(QLatin1String("qualquer"), Qt::CaseInsensitive) && c->isChecked())
            c->click();
}

// What a user chooses before printing the screens that need a choice: the selection grids' rows marked (each by its
// double click), the first product or price book typed. Without any such row the screen refuses, naming it.
void Escolher(const QString& classe, QWidget* tela)
{
    const auto marcarTodas = [](TSelecaoGradeRel& selecao) {
        selecao.Selecionar();
        for (selecao.Query.First(); !selecao.Query.Eof(); selecao.Query.Next())
            selecao.Alternar();
    };
    // An aggregate without grouping returns one row even from an empty table, so the field is read
    // without an Eof test.
    const auto primeiro = [](const char* sql) {
        TQuery q{QString::fromLatin1(sql)};
        q.Open();
        return q.Fields(0).AsString();
    };
    // The static casts rely on the caller passing the same class name the widget was created from.
    // Classes not listed here need no choice and are left as they are.
    if (classe == QLatin1String("TFormRelMapaSepConsolidado"))
        marcarTodas(static_cast<TFormRelMapaSepConsolidado*>(tela)->Selecao);
    else if (classe == QLatin1String("TFormRelOrdProdCBConsolidado"))
        marcarTodas(static_cast<TFormRelOrdProdCBConsolidado*>(tela)->Selecao);
    else if (classe == QLatin1String("TFormRelEvolPrVenda"))
        Digitar(tela, "EditPro", primeiro("select min(procod) from pro"));
    else if (classe == QLatin1String("TFormRelCadastroProduto"))
        Digitar(tela, "EditLivro", primeiro("select min(lpcod) from lp"));
}

} // namespace

QString ParametroRecebido(const QStringList& recebidos, const QString& nome)
{
    // The equals sign is part of the prefix so that a longer name does not match: asking for CAR
    // skips "CARGA=5" and takes "CAR=7", giving "7".
    const QString prefixo = nome + u'=';
    for (const QString& p : recebidos)
        if (p.startsWith(prefixo))
            return p.mid(prefixo.size());
    return {};
}

QList<TRelatorioRodado> RodarTelasRelatorio(const QDate& inicio, const QDate& fim,
                                            const std::function<void(const QString&, QWidget*)>& Ajustar)
{
    QList<TRelatorioRodado> rodados;
    InstalarTelasFiltrosRelatorio();
    InstalarGerenciadorImpressao();
    test::TProgramaExternoDuplo visualizador;
    // Remembers classes that turned out not to be filter screens, so another catalogue key with
    // the same class does not build it again.
    QSet<QString> naoRelatorio;
    for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i) {
        const TTelaCatalogo& linha = kCatalogoTelas[i];
        const QString classe = QString::fromLatin1(linha.classe);
        // The report screens' classes name themselves so; the others are not built here.
        if (!*linha.chave || !classe.contains(QLatin1String("Rel")) || naoRelatorio.contains(classe) ||
            !TelaConstruida(classe))
            continue;
        // One operator per screen keeps messages apart; being declared before the widget, it is
        // destroyed after it and still answers whatever the closing form asks.
        TOperadorDia operador;
        bool gerenciador = false;
        QString textoGerenciador;
        operador.janelas.insert(QStringLiteral("FormGerImpr"), [&](QWidget& w) {
            auto& g = dynamic_cast<TFormGerImpr&>(w);
            gerenciador = true;
            textoGerenciador = g.Parametros;
            g.bbImpr->click();
            return g.ModalResult();
        });
        DefinirMenuAtual(QString::fromLatin1(linha.chave));
        std::unique_ptr<QWidget> w(CriarTelaClasse(classe));
        auto* f = dynamic_cast<TFormBaseRelFiltros*>(w.get());
        if (!f) {
            naoRelatorio.insert(classe);
            continue;
        }
        Mostrar(f);
        TRelatorioRodado r{QString::fromLatin1(linha.chave), QString::fromUtf8(linha.legenda), classe};
        DigitarPeriodo(f, inicio, fim);
        Escolher(classe, f);
        if (Ajustar)
            Ajustar(classe, f);
        // Built after the caller's adjustments so that it reflects them. The messages are cleared
        // next, so those left below come from the print click alone.
        const auto linhas = f->MontarParametros(TCaminhoRelatorio::Visualizador);
        operador.mensagens.clear();
        try {
            Clicar(f, "bbImprimir");
        } catch (const std::exception& e) {
            r.Falha = QStringLiteral("\"&Imprimir\": ") + QString::fromUtf8(e.what());
        }
        const QStringList argumentos = r.Falha.isEmpty() && linhas ? visualizador.Argumentos(3000) : QStringList{};
        if (gerenciador) {
            // The print manager's pairs, then the user; the screen's own text is what it handed over.
            const auto texto = f->TextoGerenciador();
            if (!texto || *texto != textoGerenciador)
                r.Falha = QStringLiteral("o gerenciador de impressão recebeu \"%1\", a tela monta \"%2\"")
                              .arg(textoGerenciador, texto.value_or(QString()));
            r.Esperados = MontarParametrosRelatorio(textoGerenciador, Sessao().Usuario);
        } else if (linhas) {
            TRelatorioJasper requisicao(QStringLiteral("?"));
            f->PreencherRequisicao(requisicao);
            r.Esperados = requisicao.Parametros();
        }
        // The report path is at index 3, the format at 4 and the parameters start at 6; exactly
        // six arguments means a report without parameters.
        if (argumentos.size() >= 6) {
            r.Relatorio = QFileInfo(argumentos[3]).fileName();
            r.Formato = argumentos[4];
            r.Recebidos = argumentos.mid(6);
        }
        static const QRegularExpression data(QStringLiteral("=(\\d{4}-\\d\\d-\\d\\d|\\d\\d/\\d\\d/\\d{4})"));
        const QString recebidos = r.Recebidos.join(u' ');
        // The empty branch keeps a failure already recorded, by the click or the print manager
        // comparison, from being overwritten. A screen that built no request, started no viewer
        // and showed a message counts as a refusal.
        if (!r.Falha.isEmpty()) {
        } else if (argumentos.isEmpty() && !linhas && !operador.mensagens.isEmpty())
            r.Recusa = operador.mensagens.join(QStringLiteral(" / "));
        else if (argumentos.isEmpty())
            r.Falha = QStringLiteral("o visualizador não foi chamado: ") + operador.mensagens.join(QStringLiteral(" / "));
        else if (argumentos.size() < 6 || argumentos[0] != QLatin1String("-jar"))
            r.Falha = QStringLiteral("argumentos do visualizador fora da ordem: ") + argumentos.join(u' ');
        else if (r.Recebidos != r.Esperados)
            r.Falha = QStringLiteral("o visualizador recebeu [%1], a tela pede [%2]").arg(recebidos, r.Esperados.join(u' '));
        else
            // A screen's dates are the typed period's.
            for (auto m = data.globalMatch(recebidos); m.hasNext();) {
                const QString d = m.next().captured(1);
                // An impossible date such as 31/02/2024 parses to an invalid QDate, which equals
                // neither end of a valid period and is reported.
                const QDate dia = d.contains(u'/') ? QDate::fromString(d, QStringLiteral("dd/MM/yyyy"))
                                                   : QDate::fromString(d, Qt::ISODate);
                // The test is equality with either end, not a range: for 1 to 31 March, a
                // parameter of 15/03 fails too.
                if (dia != inicio && dia != fim)
                    r.Falha = QStringLiteral("a data %1 não é do período digitado: ").arg(d) + recebidos;
            }
        rodados << r;
    }
    return rodados;
}

} // namespace tavoren::cenario
