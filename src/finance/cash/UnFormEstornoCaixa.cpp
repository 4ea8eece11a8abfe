/*
 * Lists posted cash movements of a period and reverses the ones the user marks. bbSelecionarClick
 * loads the list into a cached query, and the marks are edits of its check column. bbGravarClick
 * hands over to estornarMarcados, which filters the query down to the marked rows, asks for
 * confirmation and calls the reversal service for them in one transaction. Whatever the outcome,
 * bbGravarClick then lifts the filter and loads the list again, so marks do not outlive an
 * attempt.
 */
#include "UnFormEstornoCaixa.h"

#include "finance/services/UnServicoEstornoLancamentoMovCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QApplication>
#include <QSet>

namespace tavoren {

TFormEstornoCaixa::TFormEstornoCaixa(QWidget* parent) : TFormBase(parent), DsCxmv(&QueryCxmv, false)
{
    QueryCxmv.Name = QStringLiteral("QueryCxmv");
    // The marks live in memory only: the reversal is written by the service.
    QueryCxmv.SetCachedUpdates(true);
    // Abort stops the insert silently, so the grid cannot grow rows that have no movement behind
    // them.
    QueryCxmv.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryCxmv.DeclararDinheiro({"cxmvv"});
    QueryCxmv.AfterOpen = [](TDataSet& d) { d[u"cxmvcod"].SetDisplayFormat(QStringLiteral("00000")); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstornoCaixa(), {{"cxmv", &DsCxmv}});
    // Starts at 1 because column 0 holds the mark and must stay editable. The grid exists only
    // once Construir has run.
    for (int i = 1; i < DBGridCxmv->ColumnCount(); ++i)
        DBGridCxmv->Columns(i)->SetReadOnly(true);
    m_marcas = new TGridCustomizado(DBGridCxmv);
    m_marcas->DefinirColunaMarcacao(DBGridCxmv->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // Nothing is loaded yet; bbSelecionarClick unlocks the button and the grid when it finds rows.
    bbGravar->setEnabled(false);
    DBGridCxmv->SetReadOnly(true);
}

void TFormEstornoCaixa::FormShow()
{
    TFormBase::FormShow();
    // The period comes from the server's clock, not the workstation's, and returns to today
    // whenever this runs.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    PrepararTela(this);
}

void TFormEstornoCaixa::bbSelecionarClick()
{
    // The posting time is cut to a day before comparing, so a movement at 15:30 on the last day is
    // included. Types R and E show as C; everything else shows as D, including a movement without
    // an account, whose conta_tipo is null after the left join.
    QString sql = QStringLiteral(
        "select cast(' ' as varchar(1)) as check, m.cxmvcod, m.cxmvempparcod, cast(m.cxmvdlanc as date) as cxmvdlanc, "
        "       cast(coalesce(t.tcxmvdes, '') || ' ' || coalesce(m.cxmvnumdoc, '') as varchar(60)) as historico, "
        "       m.cxmvv, cast(case when c.conta_tipo in ('R', 'E') then 'C' else 'D' end as varchar(1)) as tipo, "
        "       x.cxcod, x.cxdes "
        "  from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod join cx x on x.cxcod = m.cxmvcxcod "
        "  left join conta c on c.conta_id = m.cxmv_conta_id "
        " where m.cxmvsta = 'B' and m.cxmvempparcod = :0 and cast(m.cxmvdlanc as date) between :1 and :2");
    QVariantList valores{Sessao().Empresa, DTPInicio->date(), DTPFim->date()};
    // An empty or non-numeric desk gives 0 and leaves the list unrestricted. The condition and its
    // value are added together to keep :3 matched, and before the order by, which must end the
    // statement.
    if (const int caixa = EditCxCod->text().trimmed().toInt(); caixa > 0) {
        sql += QStringLiteral(" and m.cxmvcxcod = :3");
        valores << caixa;
    }
    sql += QStringLiteral(" order by cast(m.cxmvdlanc as date), m.cxmvcod");
    try {
        QueryCxmv.Close();
        QueryCxmv.SetSQL(sql);
        QueryCxmv.SetParams(valores);
        AbrirDataSet(QueryCxmv);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    const bool vazio = QueryCxmv.IsEmpty();
    bbGravar->setEnabled(!vazio);
    DBGridCxmv->SetReadOnly(vazio);
    DBGridCxmv->Columns(0)->SetColor(vazio ? QApplication::palette().color(QPalette::ToolTipBase) : QColor(Qt::white));
    DBGridCxmv->setSelectionBehavior(vazio ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (!vazio) {
        DBGridCxmv->SetSelectedIndex(0);
        DBGridCxmv->setFocus();
    }
}

void TFormEstornoCaixa::bbGravarClick()
{
    try {
        estornarMarcados();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after success, refusal and failure alike; it undoes the filter and the
    // DisableControls left by estornarMarcados.
    QueryCxmv.SetFiltered(false);
    QueryCxmv.EnableControls();
    bbSelecionarClick();
}

void TFormEstornoCaixa::estornarMarcados()
{
    QueryCxmv.DisableControls();
    // With the filter on, an empty query means that nothing is marked, and the loop below meets
    // marked rows only.
    QueryCxmv.SetFilter(QStringLiteral("check = 'X'"));
    QueryCxmv.SetFiltered(true);
    if (QueryCxmv.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhum título marcado para estornar."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja estornar?"), tmConfirmacao) == mrNo)
        return;
    // The codes are copied out first, so the reversals do not depend on the query's position.
    QList<int> marcados;
    for (QueryCxmv.First(); !QueryCxmv.Eof(); QueryCxmv.Next())
        marcados << QueryCxmv[u"cxmvcod"].AsInteger();
    TDatabase& banco = TControleTransacao::ObterDatabase();
    const int empresa = Sessao().Empresa;
    int estornados = 0;
    TControleTransacao::Executar(this, [&] {
        // If 10 and 11 are two legs of one transfer, reversing 10 returns both, 11 is skipped and
        // the count is 2. The count is also 2 when only 10 was marked.
        QSet<int> feitos; // a transfer's other leg, reversed with the first one
        for (int codigo : marcados) {
            if (feitos.contains(codigo))
                continue;
            TServicoEstornoLancamentoMovCaixa estorno(banco);
            estorno.CarimbarUsuario = true;
            for (int c : estorno.Estornar(empresa, codigo, QStringLiteral("Estorno"), 0))
                feitos.insert(c);
        }
        estornados = int(feitos.size());
    });
    MostrarMensagem(QStringLiteral("Número de lançamentos estornados: %1").arg(estornados), tmInformacao);
}

void TFormEstornoCaixa::bbSairClick()
{
    close();
}

} // namespace tavoren
