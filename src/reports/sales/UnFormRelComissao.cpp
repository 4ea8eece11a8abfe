/*
 * Computes the commission of each representative over a period and lists the invoices behind it.
 * Selecionar fills the summary query, and each move of its cursor fills the detail query for the
 * representative on that row. Both queries take their values from the filter edits, where 0 means
 * no restriction. One print button sends the filters to the print manager, the other opens the
 * document report for the selected representative.
 */
#include "UnFormRelComissao.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioJasper.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace tavoren {

namespace {

// 0 selects every company, supervisor or representative; the values are bound by name.
const char* const kFiltroEmpresa = "(cast(:emp as integer) = 0 or fat_emp_cod = cast(:emp as integer))";

} // namespace

// Works from the inside out: invoice lines are split into sales and returns, summed for each
// representative, then joined to the name and to the unpaid vouchers due in the period. Sales of
// 1000 at 2% and 500 at 4% give 20 + 20 = 40, or 2.6667% of 1500; returns of 200 at 2% plus a
// penalty of 1% take off 6, vouchers of 10 take off 10, and 24 is payable. The t_ columns repeat
// on every row a percentage over all representatives. Someone with vouchers but no invoice lines
// has no row.
QString SQLComissaoResumo()
{
    // A return line carries its value in fat_vl as well: the sales sums take the sale kinds only, so a return is
    // not paid as a sale. The emission is a timestamp: the period takes its day, so the last day's invoices count.
    // The lines are summed by the representative's code alone and his name read once for each (it follows from the
    // code); a commission's percentage divides its sum, not each line.
    return QStringLiteral(
               "select f.fat_rca_cod, "
               "cast(coalesce(nullif(rp.parfan, ''), rp.pardes, '') || ' (Cód: ' || f.fat_rca_cod || ')' "
               "as varchar(254)) as fat_rca_fan, "
               "f.vl_fat, "
               "case when f.vl_fat > 0 then round(f.vl_com_fat / f.vl_fat * 100, 4) else 0.0 end as perc_com_fat, "
               "f.vl_com_fat, f.vl_dc, "
               "case when f.vl_dc > 0 then round(f.vl_com_dc / f.vl_dc * 100, 4) else 0.0 end as perc_com_dc, "
               "f.vl_com_dc, f.fat_penalidade_dc, v.vl_vale, "
               "round(coalesce(f.vl_com_fat, 0) - coalesce(f.vl_com_dc, 0) - coalesce(v.vl_vale, 0), 4) as vl_com_pag, "
               "f.t_perc_com_fat, f.t_perc_com_dc "
               "from (select fat_rca_cod, "
               "round(sum(coalesce(venda, 0)), 4) as vl_fat, "
               "round(sum(coalesce(venda, 0) * coalesce(fat_rca_perccom, 0)) / 100.0, 4) as vl_com_fat, "
               "round(sum(coalesce(fat_vl_dc, 0)), 4) as vl_dc, "
               "round(sum(coalesce(fat_vl_dc, 0) * (coalesce(fat_rca_perccom_dc, 0) + coalesce(fat_penalidade_dc, 0))) "
               "/ 100.0, 2) as vl_com_dc, "
               "round(sum(coalesce(fat_penalidade_dc, 0)), 0) as fat_penalidade_dc, "
               "case when sum(sum(coalesce(venda, 0))) over () > 0 then round(sum(sum(coalesce(venda, 0) * "
               "coalesce(fat_rca_perccom, 0))) over () / 100.0 / sum(sum(coalesce(venda, 0))) over () * 100, 4) "
               "else 0.0 end as t_perc_com_fat, "
               "case when sum(sum(coalesce(fat_vl_dc, 0))) over () > 0 then round(sum(sum(coalesce(fat_vl_dc, 0) * "
               "coalesce(fat_rca_perccom_dc, 0))) over () / 100.0 / sum(sum(coalesce(fat_vl_dc, 0))) over () * 100, 4) "
               "else 0.0 end as t_perc_com_dc "
               "from (select fat_rca_cod, fat_rca_perccom, fat_rca_perccom_dc, fat_penalidade_dc, fat_vl_dc, "
               "case when fat_opnftipo_cod <> 'DC' then fat_vl else 0 end as venda from sd.vw_fat "
               "where fat_nf_sta <> 'EX' and fat_opnftipo_cod in ('VE','VI','VV','DC') "
               "and cast(fat_nf_dtemi as date) between cast(:de as date) and cast(:ate as date) and %1 "
               "and (cast(:sup as integer) = 0 or fat_sup_cod = cast(:sup as integer)) "
               "and (cast(:rca as integer) = 0 or fat_rca_cod = cast(:rca as integer))) l "
               "group by fat_rca_cod) f "
               "left join par rp on rp.parcod = f.fat_rca_cod "
               "left join (select cpr_dev_cod, sum(cpr_vl) as vl_vale from sd.vw_cpr "
               "where cpr_tipo = 'CRV' and cpr_dtpag is null "
               "and (cast(:emp as integer) = 0 or cpr_emp_cod = cast(:emp as integer)) "
               "and cpr_dtvenc between cast(:de as date) and cast(:ate as date) group by cpr_dev_cod) v "
               "on v.cpr_dev_cod = f.fat_rca_cod "
               "order by fat_rca_fan")
        .arg(QLatin1String(kFiltroEmpresa));
}

// Lists the invoices of one representative; unlike the summary, a code of 0 is compared as it is
// and does not mean all.
QString SQLComissaoDetalhe()
{
    // The group includes the operation and the penalty, so an invoice with two different penalties
    // gives two rows. The kind then decides which sums fill vl, perc_com and vl_com: those of the
    // return for 'DC', those of the sale otherwise. qt_itens counts distinct products, so one
    // product on two lines counts once. Each division is guarded by a test for a positive sum,
    // giving 0.0 instead of an error.
    return QStringLiteral(
               "select d.fat_rca_cod, d.fat_nf_cod, d.fat_nf_num, d.fat_nf_dtemi, "
               "to_char(d.fat_nf_dtemi, 'DD/MM/YY') as dtemi, d.fat_par_cod, d.fat_par_despadrao, d.qt_itens, "
               "cast(d.fat_opnf_tipo || '-' || d.fat_opnf_cod as varchar(40)) as natureza, "
               "case when d.fat_opnf_tipo = 'DC' then d.vl_dc else d.vl_fat end as vl, "
               "case when d.fat_opnf_tipo = 'DC' then d.perc_com_dc else d.perc_com_fat end as perc_com, "
               "d.fat_penalidade_dc, "
               "case when d.fat_opnf_tipo = 'DC' then d.vl_com_dc else d.vl_com_fat end as vl_com, "
               "d.fat_opnf_cod, d.fat_opnf_tipo "
               "from (select fat_rca_cod, fat_rca_fan, fat_nf_cod, fat_nf_num, fat_nf_dtemi, fat_par_cod, "
               "fat_par_despadrao, fat_opnf_cod, fat_opnf_tipo, round(fat_penalidade_dc, 0) as fat_penalidade_dc, "
               "count(distinct fat_pro_cod) as qt_itens, "
               "round(sum(coalesce(venda, 0)), 2) as vl_fat, "
               "case when sum(coalesce(venda, 0)) > 0 then round(sum(coalesce(venda, 0) * coalesce(fat_rca_perccom, 0) "
               "/ 100.0) / sum(coalesce(venda, 0)) * 100, 4) else 0.0 end as perc_com_fat, "
               "round(sum(coalesce(venda, 0) * coalesce(fat_rca_perccom, 0) / 100.0), 4) as vl_com_fat, "
               "round(sum(coalesce(fat_vl_dc, 0)), 4) as vl_dc, "
               "case when sum(coalesce(fat_vl_dc, 0)) > 0 then round(sum(coalesce(fat_vl_dc, 0) * "
               "coalesce(fat_rca_perccom_dc, 0) / 100.0) / sum(coalesce(fat_vl_dc, 0)) * 100, 4) else 0.0 end "
               "as perc_com_dc, "
               "round(sum(coalesce(fat_vl_dc, 0) * (coalesce(fat_rca_perccom_dc, 0) + coalesce(fat_penalidade_dc, 0)) "
               "/ 100.0), 2) as vl_com_dc "
               "from (select fat_rca_cod, fat_rca_fan, fat_nf_cod, fat_nf_num, fat_nf_dtemi, fat_par_cod, fat_par_despadrao, "
               "fat_opnf_cod, fat_opnf_tipo, fat_pro_cod, fat_rca_perccom, fat_rca_perccom_dc, fat_penalidade_dc, "
               "fat_vl_dc, case when fat_opnf_tipo <> 'DC' then fat_vl else 0 end as venda from sd.vw_fat "
               "where fat_nf_sta <> 'EX' and fat_opnf_tipo in ('VE','VI','VV','DC') and %1 "
               "and cast(fat_nf_dtemi as date) between cast(:de as date) and cast(:ate as date) and fat_rca_cod = cast(:rca as integer)) l "
               "group by fat_rca_cod, fat_rca_fan, fat_nf_cod, fat_nf_num, fat_nf_dtemi, fat_par_cod, "
               "fat_par_despadrao, fat_opnf_cod, fat_opnf_tipo, fat_penalidade_dc) d "
               "order by d.fat_nf_dtemi, d.fat_nf_cod")
        .arg(QLatin1String(kFiltroEmpresa));
}

// Serves both queries: it goes through the parameters the query has and looks each up by name, so
// a value without a parameter is ignored, as "sup" is in the detail. The SQL must be set
// beforehand, and its names written in lower case as here.
void AtribuirParametrosComissao(TQuery& Query, const QDate& De, const QDate& Ate, int Empresa, int Supervisor,
                                int Representante)
{
    const std::pair<const char*, QVariant> valores[] = {
        {"de", De}, {"ate", Ate}, {"emp", Empresa}, {"sup", Supervisor}, {"rca", Representante}};
    for (int i = 0; i < Query.ParamCount(); ++i)
        for (const auto& [nome, valor] : valores)
            if (Query.Params(i).Name == QLatin1String(nome))
                Query.Params(i).Value = valor;
}

TFormRelComissao::TFormRelComissao(QWidget* parent) : TFormBase(parent)
{
    // Links the two data source names used by the declaration to this form's members; the lines
    // below use the components, so this comes first.
    Tela.Construir(AreaCliente(), DeclaracaoFormRelComissao(),
                   {{"DsComissao", &DsComissao}, {"DsComissaoDoc", &DsComissaoDoc}});
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    if (auto* b = findChild<QRadioButton*>(QStringLiteral("rgFormato_0")))
        b->setChecked(true);
    // Without the right to see others' sales, the summary is limited to the user's own code, and
    // the detail follows, since it takes its representative from the summary.
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros())
        m_representante = Sessao().Usuario;
    // Opening a summary with rows places the cursor on the first one, which already fills the
    // detail through this event.
    QueryComissao.AfterScroll = [this](TDataSet&) { SelecionarDoc(); };
    PageControl1->setCurrentIndex(0);
}

// Reads a code edit as a number: " 7 " gives 7, while empty text, letters or a value too large for
// an int give 0, which the queries take as no restriction.
int TFormRelComissao::Numero(const QLineEdit* Edit)
{
    bool ok = false;
    const int n = Edit->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

void TFormRelComissao::bbSelecionarClick()
{
    Selecionar();
    // Moves to the second page after the queries have run; should one throw, the filter page stays
    // in view.
    PageControl1->setCurrentIndex(1);
}

void TFormRelComissao::Selecionar()
{
    // Closed first so that a repeated selection runs again with the current filters instead of
    // keeping the earlier rows.
    QueryComissao.Close();
    QueryComissao.SetSQL(SQLComissaoResumo());
    AtribuirParametrosComissao(QueryComissao, Dti->date(), Dtf->date(), Numero(EditEmp), Numero(EditSup),
                               m_representante);
    QueryComissao.Open();
    // An empty summary moves nowhere: its detail is emptied here.
    if (QueryComissao.IsEmpty())
        SelecionarDoc();
}

// Refills the detail from the summary's current row. It is reached from the cursor event and, for
// an empty summary, straight from Selecionar.
void TFormRelComissao::SelecionarDoc()
{
    // With no current row the code is 0, which matches no representative's invoices, so the detail
    // opens empty instead of keeping the previous one's rows.
    const int rca = QueryComissao.Active() && !QueryComissao.IsEmpty()
                        ? QueryComissao.FieldByName(u"fat_rca_cod").AsInteger()
                        : 0;
    QueryComissaoDoc.Close();
    QueryComissaoDoc.SetSQL(SQLComissaoDetalhe());
    AtribuirParametrosComissao(QueryComissaoDoc, Dti->date(), Dtf->date(), Numero(EditEmp), 0, rca);
    QueryComissaoDoc.Open();
}

// Prints the whole summary by the filters, whether or not a selection was made: nothing is read
// from the queries.
void TFormRelComissao::bbImprimirClick()
{
    try {
        // The two dates go in one arg call, then each number fills the lowest place left, so the
        // order of the calls must follow %3, %4 and %5. With both edits empty the text ends in
        // P_EMP=0&P_SUP=0 and the user's code.
        const QString texto = QStringLiteral("P_DTDE=%1&P_DTATE=%2&P_EMP=%3&P_SUP=%4&P_USU=%5")
                                  .arg(Dti->date().toString(QStringLiteral("dd/MM/yyyy")),
                                       Dtf->date().toString(QStringLiteral("dd/MM/yyyy")))
                                  .arg(Numero(EditEmp))
                                  .arg(Numero(EditSup))
                                  .arg(Sessao().Usuario);
        MostrarGerenciadorImpressao(QStringLiteral("RELATORIO_COMISSAO_VENDEDOR"), texto);
    } catch (const std::exception& e) {
        // Caught here because Qt does not support exceptions that leave an event handler.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Prints the documents of the representative on the summary's current row, in the format chosen on
// the screen.
void TFormRelComissao::bbImprimirDocClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_comissao_vendedor_doc"));
    // An empty QTime beside a valid date makes the moment midnight at the start of that day.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(Dti->date(), QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(Dtf->date(), QTime()));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), Numero(EditEmp));
    r.AdicionarParametroInteiro(QStringLiteral("P_RCA"), QueryComissao.Active() && !QueryComissao.IsEmpty()
                                                             ? QueryComissao.FieldByName(u"fat_rca_cod").AsInteger()
                                                             : 0);
    const auto* formato = findChild<QGroupBox*>(QStringLiteral("rgFormato"));
    // A group with nothing chosen may report -1, which becomes 0, the first format; a missing
    // group or property gives 0 as well.
    r.Executar(qMax(0, formato ? formato->property("ItemIndex").toInt() : 0));
}

} // namespace tavoren
