/*
 * Lists the cash movements booked to accounts, with their count and total, and prints them. The
 * form's fields are gathered into a TFiltroDemContas, from which two statements are built over one
 * shared set of joins and conditions: the rows and their sum. ToolButton3Click runs both and keeps
 * the sum in m_total; printing then reuses the open rows and that sum, so it needs a selection
 * made first.
 */
#include "UnDemContas.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// The movements, their account, its group and their title, under the filters (parts 2 to 5 of the list).
TTrechoSQL CondicoesDemonstrativo(const TFiltroDemContas& f)
{
    // The text begins inside the "on" clause of the join to conta that both callers leave open,
    // which is why the first pieces start with "and" and come before the further joins.
    TTrechoSQL s;
    // A code is compared as typed (its leading zeros aside): text that is no number names no group.
    if (!f.Grupo.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(conta_gc_id as varchar(20)) = :0"),
                        {RemoverZerosEsquerda(f.Grupo.trimmed())});
    // The column is cast to text to match what was typed: "007" is compared as "7", and letters
    // simply match no row and cause no conversion error.
    if (!f.Conta.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(conta_id as varchar(20)) = :0"),
                        {RemoverZerosEsquerda(f.Conta.trimmed())});
    // Title and party are joined from the left, so a movement without them is still listed, with
    // those columns empty. The group is an inner join: an account without one drops out.
    s += QStringLiteral(" join grupo_conta on gc_id = conta_gc_id left join doc on doccod = cxmvdoccod "
                        "left join par on parcod = docdevparcod where cxmvsta='B' ");
    // The cast drops the time of day, so both days count whole. A movement with no reconciliation
    // date fails this test and shows up only when any date is accepted.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and (cast(cxmv_d_conc as date) between :0 and :1) "), {f.Inicio, f.Fim});
    return s;
}

QString Dinheiro(double v) { return FormatFloat(QString::fromLatin1(kFormatoDinheiro), v); }

} // namespace

TTrechoSQL SQLDemonstrativoContas(const TFiltroDemContas& f)
{
    // Fixed texts chosen by index, so nothing typed reaches the order clause. They stand in the
    // order of the combo's entries.
    static const char* const ordens[] = {" order by conta_gc_id ", " order by conta_id ", " order by parcod ",
                                         " order by cxmvv ", " order by cxmv_d_conc "};
    TTrechoSQL s(QStringLiteral(
        "select cxmvcod,parcod,pardes,doc_notafiscal,cxmvv,conta_id,conta_descricao,conta_gc_id,gc_descricao,docnum,"
        "cast(docobs as varchar(254)) as docobs,cast(cxmvobs as varchar(254)) as cxmvobs from cxmv join conta on "
        "cxmv_conta_id=conta_id "));
    s += CondicoesDemonstrativo(f);
    // An index out of range is clamped: -1, for no selection, orders by group.
    s += QLatin1String(ordens[qBound(0, f.Ordem, 4)]);
    // Applies to the chosen column alone; the two columns added after it stay ascending in either
    // direction.
    if (!f.Crescente)
        s += QStringLiteral(" desc ");
    // Rows of one value keep one order from one selection to the next.
    return s + QStringLiteral(", cxmvempparcod, cxmvcod");
}

TTrechoSQL SQLTotalDemonstrativoContas(const TFiltroDemContas& f)
{
    // The same joins and conditions as the list, so the sum covers the rows shown. A sum over no
    // rows is null, which coalesce turns into 0.
    return TTrechoSQL(QStringLiteral("select coalesce(sum(cxmvv), 0) from cxmv join conta on cxmv_conta_id=conta_id ")) +
           CondicoesDemonstrativo(f);
}

TFormDemContas::TFormDemContas(QWidget* parent) : TFormBase(parent), DsCxmv(&QueryCxmv, false)
{
    QueryCxmv.Name = QStringLiteral("QueryCxmv");
    QueryCxmv.DeclararDinheiro({QStringLiteral("cxmvv")});
    // Creates the widgets and fills the pointers to them, so the grid and the check box can be
    // used from here on.
    Componentes.Construir(AreaCliente(), DeclaracaoFormDemContas(), {{"cxmv", &DsCxmv}});
    DBGrid3->SetReadOnly(true);
    // A click on a title searches within that column. It is ignored while the query is closed or
    // when the column's field is not in the result, since there would be no field to pass on.
    DBGrid3->OnTitleClick = [this](TDBGrid&, TColumn& c) {
        if (QueryCxmv.Active() && QueryCxmv.FindField(c.FieldName))
            m_busca->BuscarRegistroColuna(&QueryCxmv[c.FieldName]);
    };
    m_busca = new TGridCustomizado(DBGrid3);
    m_busca->TituloBusca = QStringLiteral("Busca de NF");
    m_busca->MensagemNaoEncontrado = QStringLiteral("Mov não encontrada.");
    CheckCrescente->setChecked(true);
}

void TFormDemContas::FormShow()
{
    TFormBase::FormShow();
    // The preparation and today's dates belong to the first showing; later ones keep the period
    // the user has set.
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

// Takes the fields as they stand, without checking them; trimming and the index limits are applied
// when the statements are built.
TFiltroDemContas TFormDemContas::Filtro() const
{
    TFiltroDemContas f;
    f.Grupo = EditGrupo->text();
    f.Conta = EditConta->text();
    f.QualquerData = CBQData->isChecked();
    f.Inicio = Dti->date();
    f.Fim = Dtf->date();
    f.Ordem = ComboBoxOrdenar->currentIndex();
    f.Crescente = CheckCrescente->isChecked();
    return f;
}

void TFormDemContas::ToolButton3Click()
{
    // Read once, so that the list and the total answer the same filter.
    const TFiltroDemContas f = Filtro();
    ReabrirDataSet(QueryCxmv, SQLDemonstrativoContas(f));
    const TTrechoSQL total = SQLTotalDemonstrativoContas(f);
    // Kept for tbImprimirClick, which prints this value and does not add up the rows again.
    m_total = AbrirConsultaValor(total.Texto, total.Parametros()).toDouble();
    PanelSumario->setText(QStringLiteral("Numero de Mov: %1          Valor Total: %2")
                              .arg(QueryCxmv.RecordCount())
                              .arg(Dinheiro(m_total)));
}

void TFormDemContas::tbImprimirClick()
{
    // Covers both a form where nothing was selected yet and a selection that found nothing.
    if (!QueryCxmv.Active() || QueryCxmv.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Impresso!"), tmInformacao);
        return;
    }
    // The rows are turned into text before the report starts, so the drawing code below works on
    // this list and not on the query.
    QList<QStringList> linhas;
    QueryCxmv.VisitarRegistros([&](bool) {
        linhas.append({QueryCxmv[u"cxmvcod"].AsString(), QueryCxmv[u"pardes"].AsString(),
                       QueryCxmv[u"doc_notafiscal"].AsString(), QueryCxmv[u"docnum"].AsString(),
                       QueryCxmv[u"conta_id"].AsString() + QStringLiteral(" - ") + QueryCxmv[u"conta_descricao"].AsString(),
                       QueryCxmv[u"gc_descricao"].AsString(), Dinheiro(QueryCxmv[u"cxmvv"].AsFloat())});
    });
    try {
        // Names and values are paired by position: Data, total, Qtde. The drawing function reads
        // them back by name through e.Parametro.
        DMImpressao().ExecutarProjetoRave(
            QStringLiteral("DemContasDetalhe.RAV"), {QStringLiteral("Data"), QStringLiteral("total"), QStringLiteral("Qtde")},
            {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")), Dinheiro(m_total),
             QString::number(linhas.size())},
            [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
                TPaginaRelatorio pagina(pdf, p);
                pagina.Linha(QStringLiteral("DEMONSTRATIVO DE CONTAS"), true, 13);
                pagina.Linha(e.Parametro(QStringLiteral("EmpDes")));
                pagina.Linha(e.Parametro(QStringLiteral("Data")));
                pagina.Traco();
                // Seven widths, seven headings and the seven cells of each row in linhas go
                // together; a new column must be added in all three places.
                pagina.Tabela({50, 130, 55, 65, 120, 90, 60},
                              {QStringLiteral("Mov."), QStringLiteral("Parceiro"), QStringLiteral("Nota Fiscal"),
                               QStringLiteral("Doc/Cheque"), QStringLiteral("Conta"), QStringLiteral("Grupo"),
                               QStringLiteral("Valor")},
                              linhas, 1, 8);
                pagina.Traco();
                pagina.Linha(QStringLiteral("Movimentos: ") + e.Parametro(QStringLiteral("Qtde")) +
                                 QStringLiteral("     Valor Total: ") + e.Parametro(QStringLiteral("total")),
                             true);
            },
            int(linhas.size()));
    } catch (const std::exception& e) {
        // A failed print ends in a warning and leaves the form and its rows as they were.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormDemContas::tbSairClick() { close(); }

} // namespace tavoren
