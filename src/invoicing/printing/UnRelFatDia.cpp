/*
 * Prints one report over the loads invoiced in a span of days. The form checks the dates, asks for
 * a printer, and only then queries the load codes and passes them with a fixed title to the
 * manifest printing. The query is a free function that needs no form, just the logged-in company
 * from the session.
 */
#include "UnRelFatDia.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "printing/manifests/UnRomaneioTexto.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

QList<int> CargasFaturadasPeriodo(const QDate& Inicio, const QDate& Fim)
{
    const QString fechamento =
        AbrirConsultaValor(QStringLiteral("select confportaria from conf where confempparcod = :0"), Sessao().Empresa)
                .toString()
                .trimmed()
            == QLatin1String("S")
            ? QStringLiteral("AT")
            : QStringLiteral("EF");
    // Using exists instead of a join lists a load once even if it has several 'FT' rows. The cast
    // drops the time, so a row at 23:50 on the last day still counts. The closing row is looked
    // for at any date: a load invoiced on the 3rd and closed on the 8th is absent from a report
    // for the 1st to the 5th.
    TQuery q(QStringLiteral("select carcod from car where carempparcod = :0 and carsta <> 'EX' and exists (select 1 from "
                            "cars where carscarcod = carcod and carscarempparcod = carempparcod and (carscarsta = 'FT') "
                            "and cast(carsdhi as date) between :1 and :2) and not exists (select 1 from cars where "
                            "carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = :3) order by "
                            "carcod"));
    q.Open(QVariantList{Sessao().Empresa, Inicio, Fim, fechamento});
    QList<int> cargas;
    for (q.First(); !q.Eof(); q.Next())
        cargas << q[u"carcod"].AsInteger();
    return cargas;
}

TFormRelFatDia::TFormRelFatDia(QWidget* parent) : TFormBase(parent)
{
    DefinirAjudaBotao(this, 125);
    Componentes.Construir(AreaCliente(), DeclaracaoFormRelFatDia(), {});
    setWindowTitle(QStringLiteral("Imprimir Relatório de Faturamento Diário"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

TFormRelFatDia::~TFormRelFatDia() = default;

void TFormRelFatDia::FormShow()
{
    TFormBase::FormShow();
    // Today comes from the server, so a wrong workstation clock does not shift the default period,
    // which is this single day.
    const QDate hoje = ObterDataHoraServidor().date();
    Dinicio->setDate(hoje);
    Dfim->setDate(hoje);
}

void TFormRelFatDia::tbImprimirClick()
{
    QWidget* pagina = Componentes.Controle<QWidget>(QStringLiteral("PageControl1"));
    const auto habilitar = [&](bool sim) {
        for (QWidget* w : std::initializer_list<QWidget*>{pagina, tbImprimir, tbSair})
            w->setEnabled(sim);
    };
    const QDate inicio = Dinicio->date(), fim = Dfim->date();
    // Equal dates pass and give a one-day report. This check returns before the controls are
    // disabled, so it has nothing to restore.
    if (inicio > fim) {
        MostrarMensagem(QStringLiteral("A data inicial deve ser anterior a data final."), tmAdvertencia);
        return;
    }
    habilitar(false);
    struct TReabilitar {
        std::function<void()> f;
        ~TReabilitar() { f(); }
    } reabilitar{[&] { habilitar(true); }};
    // Asked before the query, so cancelling costs no database work.
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid() || escolha.toList().isEmpty())
        return;
    const QString porta = escolha.toList().first().toString();
    const TAguarde aguarde(1);
    const QList<int> cargas = CargasFaturadasPeriodo(inicio, fim);
    ImprimirRomaneio(cargas, porta, QString::fromLatin1(kTituloFaturamentoDiario));
}

void TFormRelFatDia::tbSairClick()
{
    close();
}

} // namespace tavoren
