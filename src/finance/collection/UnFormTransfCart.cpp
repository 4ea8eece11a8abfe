/*
 * Lists a company's open titles, lets the user mark some and hands the marked ones to the title
 * service, which changes their portfolio. Selecionar reads the screen through Filtros, turns the
 * result into SQL with SQLTitulosTransfCart and reopens QueryDoc. The marks are an "X" in the
 * check column of that query, kept in its cache and toggled through m_marcas, which also reports
 * the totals for the status bar. btnTransferirClick collects the marked rows, asks for
 * confirmation, calls MoverCarteiraTitulos and selects again on success. The constructor must
 * build the components before it touches a control, since the pointers are null until then.
 */
#include "UnFormTransfCart.h"

#include "UnTitulosCobranca.h"

#include "finance/services/UnCarteiraTitulos.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

namespace {

// Indexed by TipoData, in the order of the entries of cbTipoDataAntecip: 0 is docdlan and 1 is
// docdvenc. Both lists must change together.
const char* const kColunasData[] = {"docdlan", "docdvenc"};

} // namespace

// Joins three kinds of condition: the fixed ones that make a title open, the filter shared with
// the other title lists, and the portfolio. Each fragment counts its parameters from :0 and
// carries its own values, so a new condition is added as another fragment with its own numbering.
TTrechoSQL SQLTitulosTransfCart(const TFiltrosTransfCart& f)
{
    // The joins to tc, par and carteiras are inner, so a title whose charge type, debtor or
    // portfolio has no row is not listed; cli and cliente_grupo are left joins, so a debtor
    // without a customer record still appears. The check column starts empty, which means
    // unmarked. The invoice shows its docparc when there is one: invoice 123 with docparc 2 reads
    // 123-2, and with a blank docparc just 123.
    TTrechoSQL s(QStringLiteral(
                     "select cast('' as varchar(1)) as check, docempparcod, doccod, docsta, docdsta, docfunparcod, "
                     "doctipo, cast(docdlan as date) as docdlan, cast(docdvenc as date) as docdvenc, "
                     "case when trim(coalesce(docparc, '')) <> '' then cast(doc_notafiscal || '-' || docparc as "
                     "varchar) else doc_notafiscal end as doc_notafiscal, docdevparcod, pardes, docv, docnum, docnn, "
                     "docbancod, docag, doccc, cast(docobs as varchar(254)) as docobs, doctccod, tcdes, doc_conta_id, "
                     "doc_cc_id, docdonocxcod, docdonousuparcod, docdonodt, doc_cart_codigo, cart_descricao "
                     "from doc join tc on doctccod = tccod join par on docdevparcod = parcod "
                     "join carteiras on cart_codigo = doc_cart_codigo left join cli on cliparcod = parcod "
                     "left join cliente_grupo on cli_cg_codigo = cg_codigo "
                     "where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('LA') and docempparcod = :0"),
                 {f.Empresa});
    // A null column stands for any date. Otherwise the position is clamped before it indexes the
    // array: a combo with nothing chosen gives -1, which becomes 0 and filters by docdlan.
    s += SQLFiltroComumTitulos(
        FiltroComumDe(f, f.QualquerData ? nullptr : kColunasData[qBound(0, f.TipoData, 1)]));
    // The portfolio is added here, apart from the shared filter; code 0 leaves titles of every
    // portfolio in the list.
    if (f.Carteira > 0)
        s += TTrechoSQL(QStringLiteral(" and doc_cart_codigo = :0"), {f.Carteira});
    // doccod breaks ties between titles with the same due date and number, so the order stays the
    // same from one selection to the next.
    return s + QStringLiteral(" order by docdvenc, docnum, doccod");
}

// QueryDoc is declared before DsDoc in the class, so the data source receives the address of a
// query that already exists.
TFormTransfCart::TFormTransfCart(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // The marks live in the list only: the move is the title service's.
    QueryDoc.SetCachedUpdates(true);
    // The rows come from the selection alone; an insert started from the grid is aborted before a
    // blank row appears.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.AfterOpen = [](TDataSet& d) { d[u"docv"].SetDisplayFormat(QStringLiteral("#,#00.00")); };
    // Fills the control pointers through the .Em entries of the screen table and ties the name
    // "doc" used by the grid to DsDoc. The lines below dereference those pointers, so they must
    // stay after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormTransfCart(), {{"doc", &DsDoc}});
    gridDocumentos->SetReadOnly(true);
    gridDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_marcas = new TGridCustomizado(gridDocumentos);
    // The mark column is taken by position, so check must remain the first column of the grid in
    // the screen table.
    m_marcas->DefinirColunaMarcacao(gridDocumentos->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de Documentos");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    m_marcas->PerguntarPeloTitulo = true;
    // The names read here must be the ones registered by AdicionarTotal below: the doccod total is
    // shown as the number of marked titles and the docv total as their value.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        mostrarTotais(c.ObterTotal(QStringLiteral("doccod")), c.ObterTotal(QStringLiteral("docv")));
    };
    m_marcas->AdicionarTotal(QStringLiteral("doccod"), 1);
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    TEventosControle::De(EditNFAntecip)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    cbTipoDataAntecip->setCurrentIndex(0);
    // Stays disabled until Selecionar has found at least one title.
    btnTransferir->setEnabled(false);
    mostrarTotais(0, 0);
}

// The dates are set on the first showing only, so a period chosen by the user survives hiding and
// showing the form. Today comes from the server, not from the clock of the workstation.
void TFormTransfCart::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    const QDate hoje = ObterDataHoraServidor().date();
    DtiAntecip->setDate(hoje);
    DtfAntecip->setDate(hoje);
}

// The company comes from the session and not from a control, so the user cannot widen the list to
// another one. The portfolio read here is EditCarBCod, the filter; the destination, EditCartCod,
// is read in btnTransferirClick.
TFiltrosTransfCart TFormTransfCart::Filtros() const
{
    TFiltrosTransfCart f;
    f.Empresa = Sessao().Empresa;
    f.QualquerData = CheckQData->isChecked();
    f.TipoData = cbTipoDataAntecip->currentIndex();
    f.Inicio = DtiAntecip->date();
    f.Fim = DtfAntecip->date();
    f.NotaFiscal = EditNFAntecip->text().trimmed();
    f.Documento = EditDocAntecip->text().trimmed();
    f.Cliente = CodigoDigitado(EditDevCod);
    f.Grupo = CodigoDigitado(EditGrupoCliCod);
    f.Cobranca = CodigoDigitado(EditTCCod);
    f.Carteira = CodigoDigitado(EditCarBCod);
    return f;
}

// Runs for the button and again after a transfer. The reopened rows come back unmarked, so the
// title of the check column is cleared to agree with them.
void TFormTransfCart::Selecionar()
{
    ReabrirDataSet(QueryDoc, SQLTitulosTransfCart(Filtros()));
    QueryDoc.First();
    gridDocumentos->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    btnTransferir->setEnabled(!QueryDoc.IsEmpty());
}

// The quantity arrives as a double because the grid's totals are doubles; it is rounded before it
// is shown. The third panel counts the listed titles, marked or not, and shows 0 while the query
// is closed, as it is when the constructor calls this.
void TFormTransfCart::mostrarTotais(double Quantidade, double Valor)
{
    StatusBarBoleto->DefinirTextoPainel(0, QStringLiteral("Nº títulos selecionados: %1").arg(qRound(Quantidade)));
    StatusBarBoleto->DefinirTextoPainel(
        1, QStringLiteral("Total títulos selecionados: ") + FormatFloat(QStringLiteral("#,#0.00"), Valor));
    StatusBarBoleto->DefinirTextoPainel(
        2, QStringLiteral("Nº de Títulos: %1").arg(QueryDoc.Active() ? QueryDoc.RecordCount() : 0));
}

// Checks the destination, then the marks, then asks, so that the question appears only when there
// is something to move and somewhere to move it.
void TFormTransfCart::btnTransferirClick()
{
    TMovimentoCarteira m;
    m.Carteira = CodigoDigitado(EditCartCod);
    if (m.Carteira == 0) {
        MostrarMensagem(QStringLiteral("Informe a carteira."), tmAdvertencia);
        EditCartCod->setFocus();
        return;
    }
    // A title is identified by company and code together, so both are collected. The test is for
    // exactly "X"; an empty or blank check is unmarked.
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            if (QueryDoc[u"check"].AsString() == QLatin1String("X"))
                m.Titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger()});
        });
    if (m.Titulos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um Título."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja transfeir de carteira os títulos selecionados?"), tmConfirmacao) !=
        mrYes)
        return;
    m.Usuario = Sessao().Usuario;
    // The same status the list selects by, passed on so the service works with the condition the
    // user saw.
    m.Status = {QStringLiteral("LA")};
    try {
        MoverCarteiraTitulos(TControleTransacao::ObterDatabase(), m);
    } catch (const std::exception& e) {
        // Nothing moved: the list keeps its marks, so the transfer can be repeated.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reads the titles again under the current filter. With the filter on portfolio 3 and a move
    // to 5, the moved titles leave the list; with no portfolio filter they stay and show the new
    // one.
    Selecionar();
}

// SairListaTitulos sees the key first; when it returns true the key has been dealt with and must
// not reach the base form as well.
void TFormTransfCart::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (SairListaTitulos(this, Key, QueryDoc))
        return;
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
