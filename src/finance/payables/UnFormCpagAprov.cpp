/*
 * Runs the approval from filter to refreshed list. The constructor builds the controls and hooks
 * the marking grid to the totals; Selecionar turns the filters into one statement with numbered
 * parameters and opens it into QueryCPRPG. tbGravarClick then narrows that same dataset to the
 * marked rows, hands them one by one to AprovarParcela and calls Selecionar again. Marks and typed
 * due dates live in the open dataset, so a reload discards them and the totals go back to zero.
 */
#include "UnFormCpagAprov.h"

#include "finance/services/UnTitulosContaPagar.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QLocale>

namespace tavoren {

namespace {

const char* const kVersao = "v15.03.13.01";

// The blank check column gives the grid a field to hold the mark, 'X' when set. Partner and charge
// type are left joins, so an installment lacking either still shows. Keep the trailing space:
// Selecionar appends "where" directly.
const char* const kColunas =
    "select cast(' ' as char(1)) as check, p.cprpgcprempparcod, p.cprpgfunparcod, p.cprpg_d_lanc, "
    "p.cprpg_d_competencia, c.cprcod, p.cprpgcprcod, p.cprpgcod, c.cprdocnum, c.cprdocserie, c.cprdevparcod, "
    "par.pardes, par.parfan, p.cprpgdvenc, p.cprpgv, p.cprpgtccod, tc.tcdes, p.cprpgobs, p.cprpg_arq_remessa, "
    "p.cprpgparc, p.cprpg_email_enviado, c.cprtipo, p.cprpgdescv, p.cprpgmoradiav, c.cprobs, c.cpr_cart_codigo, "
    "c.cpr_conta_id, c.cprdemi, c.cpr_cc_id, c.cprrcaparcod, c.cprdlan, c.cprempparcod, c.cprparcod, "
    "p.cprpgdvenco "
    "from cprpg p join cpr c on c.cprcod = p.cprpgcprcod and c.cprempparcod = p.cprpgcprempparcod "
    "left join par on c.cprdevparcod = par.parcod left join tc on tc.tccod = p.cprpgtccod ";

// Indexed by cbOrdem's position, so the order must match the combo's items: index 2, "Valor",
// sorts by p.cprpgv. A column name can't be a bound parameter; taking it from this fixed list
// keeps screen text out of the statement.
const char* const kOrdens[] = {"cast(p.cprpgdvenc as date)", "par.pardes", "p.cprpgv", "c.cpr_notafiscal",
                               "c.cprdocnum"};

} // namespace

TFormCpagAprov::TFormCpagAprov(QWidget* parent) : TFormBase(parent), DsCPRPG(&QueryCPRPG, false)
{
    QueryCPRPG.Name = QStringLiteral("QueryCPRPG");
    // Marks and due dates live in the list only: approving writes through its own statements.
    QueryCPRPG.SetCachedUpdates(true);
    // Rows come from the query alone; the abort stops the grid from adding one.
    QueryCPRPG.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryCPRPG.DeclararDinheiro({"cprpgv"});
    // Set in AfterOpen so that the mask is put on again each time Selecionar reopens the query.
    QueryCPRPG.AfterOpen = [](TDataSet& d) { d[u"cprpgdvenc"].SetEditMask(QStringLiteral("!99/99/0000;1;_")); };
    // Fills the control pointers through the declaration's Em entries; they are null before this,
    // so nothing below may move above it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCpagAprov(), {{"cprpg", &DsCPRPG}});
    DBGridCPRPG = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCPRPG"));
    // Locks the whole grid except the mark and the due date, and paints those two white to show
    // where typing is possible.
    for (int i = 0; i < DBGridCPRPG->ColumnCount(); ++i) {
        TColumn* c = DBGridCPRPG->Columns(i);
        const bool editavel = i == 0 || c->FieldName == QLatin1String("cprpgdvenc");
        c->SetReadOnly(!editavel);
        if (editavel)
            c->SetColor(QColor(Qt::white));
    }
    m_marcas = new TGridCustomizado(DBGridCPRPG);
    m_marcas->DefinirColunaMarcacao(DBGridCPRPG->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // The total of cprpgcod is read as the number of marked rows, not as a sum of codes; that of
    // cprpgv is their value.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        mostrarTotais(int(c.ObterTotal(QStringLiteral("cprpgcod"))), c.ObterTotal(QStringLiteral("cprpgv")));
    };
    m_marcas->AdicionarTotal(QStringLiteral("cprpgv"), 0);
    m_marcas->AdicionarTotal(QStringLiteral("cprpgcod"), 1);
    for (QLineEdit* e : {EditNF, EditDoc, EditNN})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // This looks at single keys; whether the finished text is a valid amount is settled by
    // LerValorDigitado in Selecionar.
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValor->text(), false, false);
    };
    TEventosControle::De(EditObs)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaLetra(k); };
    cbTipoData->setCurrentIndex(0);
    cbOrdem->setCurrentIndex(0);
    CheckCrescente->setChecked(true);
    // Both ends are included in the filter: opened on the 15th, it covers the 8th to the 15th,
    // eight days.
    const QDate hoje = QDate::currentDate();
    DTPInicio->setDate(hoje.addDays(-7));
    DTPFim->setDate(hoje);
    tbGravar->setEnabled(false);
    QueryCPRPG.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(!d.IsEmpty()); };
}

void TFormCpagAprov::FormShow()
{
    TFormBase::FormShow();
    const QString titulo = QStringLiteral("APROVAÇÃO DE CONTAS A PAGAR [") + QLatin1String(kVersao) + QLatin1Char(']');
    // The banner is looked up by name and skipped if the declaration has none.
    if (auto* faixa = Componentes.Controle<QLabel>(QStringLiteral("PanelTitulo")))
        faixa->setText(titulo);
    PrepararTela(this);
}

// Keeps the marked count and sum for Quantidade and Total and shows them with at least two digits:
// 3 becomes "03", 5.5 becomes "05,50", and zero gives "00,00", as the labels start out.
void TFormCpagAprov::mostrarTotais(int quantidade, double total)
{
    m_quantidade = quantidade;
    // Going through text with four decimals drops binary noise: 0.1 + 0.2 is stored as 0.3000.
    m_total = TDecimal::DeTexto(QString::number(total, 'f', 4)).value_or(TDecimal());
    LabelQtde->setText(QStringLiteral("%1").arg(quantidade, 2, 10, QLatin1Char('0')));
    const QString valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(total, 'f', 2);
    LabelTotal->setText(total < 10 ? QStringLiteral("0") + valor : valor);
}

// Builds text and values side by side and touches the open query only at the end, so an early
// return leaves the current list and its marks as they were.
void TFormCpagAprov::Selecionar()
{
    QString sql = QString::fromLatin1(kColunas) +
                  QStringLiteral("where c.cprsta = 'P' and p.cprpgsta = 'P' and c.cprtipo in ('CPO','CPF') "
                                 "and c.cprempparcod = :0");
    QVariantList valores{Sessao().Empresa};
    // Stores a value and returns its placeholder. The company already holds :0, so the first
    // filter gets :1. Number and value are made together, so they agree whichever filters are
    // filled in.
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    if (!CheckQData->isChecked()) {
        // The cast drops any time of day; without it, a launch during the last day would fall
        // after the upper limit.
        const QString coluna = cbTipoData->currentIndex() == 1 ? QStringLiteral("p.cprpgdvenc")
                                                               : QStringLiteral("p.cprpg_d_lanc");
        sql += QStringLiteral(" and (cast(%1 as date) between ").arg(coluna) + marcador(DTPInicio->date()) +
               QStringLiteral(" and ") + marcador(DTPFim->date()) + QLatin1Char(')');
    }
    // Text that is not a number becomes 0 in toInt and filters on code 0; a blank field adds no
    // condition.
    if (const QString v = EditParceiro->text().trimmed(); !v.isEmpty())
        sql += QStringLiteral(" and c.cprdevparcod = ") + marcador(v.toInt());
    if (const QString v = EditTC->text().trimmed(); !v.isEmpty())
        sql += QStringLiteral(" and p.cprpgtccod = ") + marcador(v.toInt());
    // Matches anywhere in the column: "12" is bound as "%12%" and finds 9123. A typed % or _ still
    // acts as a wildcard.
    const auto contem = [&](QLineEdit* e, const char* coluna) {
        if (const QString v = e->text().trimmed(); !v.isEmpty())
            sql += QStringLiteral(" and (%1 like ").arg(QLatin1String(coluna)) +
                   marcador(QLatin1Char('%') + v + QLatin1Char('%')) + QLatin1Char(')');
    };
    contem(EditDoc, "cast(c.cprdocnum as varchar(20))");
    contem(EditNF, "c.cpr_notafiscal");
    contem(EditNN, "p.cprpgnn");
    std::optional<TDecimal> valor;
    // An unreadable amount ends the search here; a blank one leaves valor empty and adds no
    // filter.
    if (!LerValorDigitado(EditValor, valor))
        return;
    // The amount travels as text and is cast by the database, so equality is not upset by a
    // double's rounding.
    if (valor)
        sql += QStringLiteral(" and p.cprpgv = cast(") + marcador(valor->Texto()) + QStringLiteral(" as numeric)");
    if (const QString v = EditObs->text().trimmed(); !v.isEmpty())
        sql += QStringLiteral(" and upper(p.cprpgobs) like ") + marcador(QLatin1Char('%') + v.toUpper() + QLatin1Char('%'));
    // A combo with nothing chosen has index -1, which becomes 0, the due date. The 4 is the last
    // index of kOrdens and must grow with it.
    sql += QStringLiteral(" order by ") + QLatin1String(kOrdens[qBound(0, cbOrdem->currentIndex(), 4)]);
    if (!CheckCrescente->isChecked())
        sql += QStringLiteral(" desc");
    QueryCPRPG.Close();
    QueryCPRPG.SetSQL(sql);
    QueryCPRPG.SetParams(valores);
    AbrirDataSet(QueryCPRPG);
    // The reopened rows carry no marks, so the old totals no longer apply.
    mostrarTotais(0, 0);
    tbGravar->setEnabled(!QueryCPRPG.IsEmpty());
}

// Works on the row the cursor stands on. An empty due date goes on as an invalid QDate, and errors
// are left to the loop in tbGravarClick.
bool TFormCpagAprov::AprovarParcela()
{
    TDataSet& d = QueryCPRPG;
    return AprovarParcelaPagar(TControleTransacao::ObterDatabase(), d[u"cprpgcprempparcod"].AsInteger(),
                               d[u"cprpgcprcod"].AsInteger(), d[u"cprpgcod"].AsInteger(),
                               d[u"cprpgdvenc"].IsNull() ? QDate() : d[u"cprpgdvenc"].AsDate(), Sessao().Usuario);
}

void TFormCpagAprov::tbGravarClick()
{
    if (!ModeloPrivAcaoUsuario::PermitirAutorizarContasAPagarPendente()) {
        MostrarMensagem(QStringLiteral("Você não possui autorização para aprovar contas a pagar."), tmAdvertencia);
        return;
    }
    // Posts a mark or date still being edited, so that the filter below sees it.
    if (QueryCPRPG.IsEditing())
        QueryCPRPG.Post();
    int aprovadas = 0, outras = 0;
    bool falhou = false;
    // Stops the grid from following the filter and the loop; each way out has to clear the filter
    // and enable the controls again.
    QueryCPRPG.DisableControls();
    QueryCPRPG.SetFilter(QStringLiteral("check = 'X'"));
    QueryCPRPG.SetFiltered(true);
    if (QueryCPRPG.IsEmpty()) {
        QueryCPRPG.SetFiltered(false);
        QueryCPRPG.EnableControls();
        MostrarMensagem(QStringLiteral("Nenhum documento foi marcado para aprovação."), tmInformacao);
        return;
    }
    try {
        // The loop leaves check untouched, so rows don't drop out of the filter while it advances.
        // An exception ends it, but installments approved before that stay approved. With three
        // marked and one already approved elsewhere, the counts are 2 and 1.
        for (QueryCPRPG.First(); !QueryCPRPG.Eof(); QueryCPRPG.Next())
            (AprovarParcela() ? aprovadas : outras)++;
    } catch (const TExcecaoDataSet& e) {
        falhou = true;
        MostrarExcecaoDataSet(e);
    } catch (const std::exception& e) {
        falhou = true;
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    QueryCPRPG.SetFiltered(false);
    QueryCPRPG.EnableControls();
    if (!falhou) {
        if (outras == 0)
            MostrarMensagem(QStringLiteral("Documentos APROVADOS com sucesso."), tmInformacao);
        else
            MostrarMensagem(QStringLiteral("Documentos APROVADOS com sucesso: %1.\r\n"
                                           "Já aprovados em outra estação: %2.")
                                .arg(aprovadas)
                                .arg(outras),
                            tmInformacao);
    }
    // Reloads after a failure too, since part of the rows may have been approved. The try keeps an
    // error in the reload from leaving the click handler.
    try {
        Selecionar();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCpagAprov::tbSairClick()
{
    close();
}

} // namespace tavoren
