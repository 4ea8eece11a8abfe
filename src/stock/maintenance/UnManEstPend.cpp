/*
 * Lists the products with pending stock and takes typed quantities out of it. The form switches
 * between two modes: in one the filters are open, in the other they are locked and the quantity
 * column can be typed in; a successful listing leads to the second, and saving or a confirmed
 * Escape leads back. Typed quantities live just in the query's cached rows, are checked row by row
 * on posting and are gathered when saved. The destination box then decides whether they are
 * released, another screen is opened, or both. The screens of this folder are also registered here
 * by class name.
 */
#include "UnManEstPend.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"
#include "stock/counts/UnCtrlContagemEst.h"
#include "stock/counts/UnServicoContagemEstoque.h"
#include "stock/maintenance/UnAutRec.h"
#include "stock/maintenance/UnAvarias.h"
#include "stock/maintenance/UnMnQtdeDiverg.h"
#include "stock/maintenance/TelasManutencao.h"
#include "stock/services/UnQuantidadesEstoque.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

using namespace Qt::StringLiterals;

// Valores must come in holding the company as its one entry: its size is passed on as the number
// of the next marker, so the first filter value becomes :1.
QString SQLEstoquePendente(const TFiltroContagem& Filtro, QVariantList& Valores)
{
    TFiltroContagem f = Filtro;
    f.Listagem = true;        // the main supplier of any company
    f.SoDisponiveis = false;  // the report's alone
    // The column qtde is a constant zero in each row, there for the user to type over; it is not
    // stored anywhere.
    return u"select distinct e.estprocod, u.uvecod, p.prodes, u.uvedes, p.proref, u.uvecodbar, u.uveun, u.uvemult, "
           "cast(0 as numeric(14,4)) as qtde, e.estqtdepend from est e join pro p on e.estprocod = p.procod and "
           "e.estempparcod = :0 join uve u on p.procod = u.uveprocod and u.uvetipo = 'P' join marcas on marcascod = "
           "p.promarcascod where e.estempparcod = :0 and e.estqtdepend > 0"_s
           + CondicoesFiltroContagem(f, Valores.size(), Valores) + u" order by p.prodes"_s;
}

TFormManEstPend::TFormManEstPend(QWidget* parent) : TFormBase(parent), DsEst(&QueryEst, false)
{
    DefinirAjudaF1(this, 108);
    setObjectName(u"FormManEstPend"_s);
    QueryEst.Name = u"QueryEst"_s;
    // Never written back: the release hands the typed quantities to the stock functions.
    QueryEst.SetCachedUpdates(true);
    // The rows are those of the listing: the grid may change a quantity but not add or remove a
    // product.
    QueryEst.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryEst.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryEst.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"qtde", "estqtdepend"})
            d[c].SetDisplayFormat(u"#,##0.####"_s);
    };
    // Runs on each row posted and also refuses negative quantities. With 12 units to the packaging
    // and 30 pending, 2.5 passes (30 units) and 3 is refused (36).
    QueryEst.BeforePost = [this](TDataSet& d) {
        if (d[u"qtde"].IsNull())
            return;
        const double qtde = d[u"qtde"].AsFloat();
        // A multiplier of zero counts as 1, or any quantity would pass as zero units.
        const double mult = d[u"uvemult"].AsFloat() == 0 ? 1 : d[u"uvemult"].AsFloat();
        // Compared in base units: the quantity is typed in the main packaging, the pending stock kept in units.
        if (qtde >= 0 && qtde * mult <= d[u"estqtdepend"].AsFloat() + 0.00005)
            return;
        MostrarMensagem(u"As quantidades não pode ser maior que que as quatidades pendentes do produto.\r\nPendente: "_s
                            + FloatToStr(d[u"estqtdepend"].AsFloat()) + u"\r\nContagem: "_s + FloatToStr(qtde),
                        tmAdvertencia);
        DBGrid1->setFocus();
        // Stops the post, so the row stays in editing with the typed value; Gravar catches this
        // abort.
        Abort();
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormManEstPend(), {{"est", &DsEst}});
    setWindowTitle(u"Manutenção de estoque pendente"_s);
    PermitirBuscaProduto(DBGrid1);
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& Key) {
        AvancarColunaEditavelGrade(DBGrid1, Key);
    };
    cbOrdem->setCurrentIndex(1);
    cbCrescente->setChecked(true);
    cbEstFim->setCurrentIndex(0);
    // Per column, on top of the read-only state of the whole grid that AlternarModo switches.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetReadOnly(DBGrid1->Columns(i)->FieldName != QLatin1String("qtde"));
    // Touches the buttons, filters and grid, so it comes after they are built.
    AlternarModo(1);
}

void TFormManEstPend::FormShow()
{
    TFormBase::FormShow();
    // The test keeps the login from being appended again when the form is shown a second time.
    if (!windowTitle().contains(QLatin1String(" - [")))
        setWindowTitle(windowTitle() + u" - ["_s + Sessao().Login.toUpper() + u"]"_s);
}

// Locking the filters in mode 0 keeps them in step with the rows listed. The enabled state of
// tbGravar also tells FormClose that an entry is open.
void TFormManEstPend::AlternarModo(int Modo)
{
    m_modo = Modo;
    tbNovo->setEnabled(Modo == 1);
    tbImprimir->setEnabled(Modo == 1);
    tbSair->setEnabled(Modo == 1);
    tbGravar->setEnabled(Modo == 0);
    Componentes.Habilitar(u"filtros"_s, Modo == 1);
    DBGrid1->SetReadOnly(Modo == 1);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (DBGrid1->Columns(i)->FieldName == QLatin1String("qtde"))
            DBGrid1->Columns(i)->SetColor(Modo == 0 ? QColor(Qt::white) : palette().color(QPalette::Button));
}

void TFormManEstPend::SelecionarProdutos()
{
    QVariantList valores{Sessao().Empresa};
    const QString sql = SQLEstoquePendente(LerFiltroContagem(Componentes), valores);
    TControlesDesligados semGrade(QueryEst);
    QueryEst.Close();
    QueryEst.SetSQL(sql);
    // The text uses :0 twice, so the values are matched to the markers by number instead of being
    // passed as a plain list.
    QueryEst.Open(ValoresPorNumeroMarcador(sql, valores));
}

void TFormManEstPend::tbNovoClick()
{
    // On failure the form stays in mode 1, with the filters open for another try.
    try {
        SelecionarProdutos();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        return;
    }
    AlternarModo(0);
}

bool TFormManEstPend::LiberarParaVenda()
{
    QList<TLiberacaoPendente> linhas;
    {
        // This block ends before any message is shown, so the grid is live again by then.
        TControlesDesligados semGrade(QueryEst);
        for (QueryEst.First(); !QueryEst.Eof(); QueryEst.Next()) {
            // Each row starts at zero, so just the products with a typed quantity are sent.
            if (QueryEst[u"qtde"].AsFloat() <= 0)
                continue;
            // The quantity goes as typed, in the main packaging, with its multiplier beside it; it
            // is not converted here.
            linhas.append({QueryEst[u"estprocod"].AsInteger(), QueryEst[u"uvecod"].AsInteger(),
                           QueryEst[u"uvedes"].AsString(), QueryEst[u"uveun"].AsString(),
                           QueryEst[u"uvemult"].AsFloat(), QueryEst[u"qtde"].AsFloat()});
        }
        QueryEst.First();
    }
    try {
        // One transaction: a product refused (its pending taken meanwhile) or any error leaves every product as it was.
        TControleTransacao::Executar(dbkuo(), this, [&] {
            LiberarEstoquePendente(dbkuo(), Sessao().Empresa, linhas, QString::fromUtf8(kTituloManEstPend),
                                   u"LANCAMENTO DE MANUTENÇÃO DE ESTOQUE PENDENTE"_s, Sessao().Usuario);
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    MostrarMensagem(u"Produtos liberados com sucesso!"_s, tmInformacao);
    return true;
}

void TFormManEstPend::AbrirOutrasNotas() { AbrirTela(u"TFormOutrasNFEs"_s); }

void TFormManEstPend::LiberarEConverter() { AbrirTela(u"TFormProConvert"_s); }

// Returns true only when the entry was finished and the form is back in mode 1. False leaves mode
// 0 and the typed quantities as they were, which FormClose relies on to keep the window open.
bool TFormManEstPend::Gravar()
{
    try {
        // The row still being typed in is posted first, otherwise its quantity would miss both the
        // check and the release.
        if (QueryEst.IsEditing())
            QueryEst.Post();
    } catch (const EAbort&) {
        return false;
    }
    if (MostrarMensagem(u"Tem certeza que deseja gravar este lançamento?"_s, tmConfirmacao) != mrYes)
        return false;
    // The positions are those of the entries in the destination box, so reordering them changes
    // what saving does. Text that matches no entry gives -1 and releases nothing.
    switch (cbEstFim->findText(cbEstFim->currentText())) {
    case 0:
        if (!LiberarParaVenda())
            return false;
        break;
    // These two just open the invoice screen; no pending stock is moved here.
    case 1:
    case 3:
        AbrirOutrasNotas();
        break;
    case 2:
        // Release comes first: if it is refused, the conversion screen is not opened.
        if (!LiberarParaVenda())
            return false;
        LiberarEConverter();
        break;
    default:
        break;
    }
    AlternarModo(1);
    return true;
}

void TFormManEstPend::tbGravarClick() { Gravar(); }

// The report gets the company and the raw text of the filter boxes, not the rows of the grid, so
// it can run without a listing.
void TFormManEstPend::tbImprimirClick()
{
    TRelatorioVisualizador r(u"tv_relacao_estoque_pendente"_s);
    r.AdicionarParametro(u"P_EMP"_s, QString::number(Sessao().Empresa));
    for (auto [parametro, edit] : {std::pair{"P_FORN", "EditFornCod"}, {"P_DEPP", "EditDepCod"}, {"P_SECP", "EditSecCod"},
                                   {"P_CAT", "EditCatCod"}, {"P_SCAT", "EditSCatCod"}, {"P_MARCA", "EditMarcaCod"},
                                   {"P_FAM", "EditFamCod"}})
        r.AdicionarParametro(QString::fromLatin1(parametro),
                             Componentes.Controle<QLineEdit>(QString::fromLatin1(edit))->text().trimmed());
    // This filter counts for the report alone, as the listing's SQL switches it off.
    r.AdicionarParametro(u"P_DISPVENDA"_s, cbDispVen->isChecked() ? u"S"_s : u"N"_s);
    r.Executar(0);
}

void TFormManEstPend::tbSairClick() { close(); }

void TFormManEstPend::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Escape works in two steps: the first cancels the row being edited, the next asks whether to
    // give up the whole entry. The key is zeroed so that nothing else acts on it.
    if (Key == Qt::Key_Escape && m_modo == 0) {
        Key = 0;
        if (QueryEst.IsEditing()) {
            QueryEst.Cancel();
            return;
        }
        if (MostrarMensagem(u"Deseja realmente desistir da operação?"_s, tmConfirmacao) == mrYes) {
            // Closing the query discards the typed quantities.
            QueryEst.Close();
            AlternarModo(1);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormManEstPend::FormClose(TCloseAction& Action)
{
    if (tbGravar->isEnabled()) {
        const int r = MostrarMensagem(u"Deseja salvar alterações antes de sair?"_s, tmConfirmaGravacao);
        // The window stays open on Cancel, and on Yes when saving fails or is declined; No goes on
        // and drops the entry.
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    QueryEst.Close();
    TFormBase::FormClose(Action);
}

// Must run before one of these screens is opened by its class name. Each call of a factory makes a
// new form without a parent.
void InstalarTelasManutencaoEstoque()
{
    RegistrarClasseTela(u"TFormManEstPend"_s, [] { return new TFormManEstPend; });
    RegistrarClasseTela(u"TFormMnQtdeDiverg"_s, [] { return new TFormMnQtdeDiverg; });
    RegistrarClasseTela(u"TFormAvarias"_s, [] { return new TFormAvarias; });
    RegistrarClasseTela(u"TFormAutRec"_s, [] { return new TFormAutRec; });
}

} // namespace tavoren
