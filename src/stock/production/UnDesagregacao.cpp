/*
 * Runs a screen of three linked grids: invoices, the lines of the current invoice and the cuts of
 * the current line. tbSelecionarClick loads the invoices, and from there each AfterScroll hook
 * reopens the level below, so the lower grids follow the cursor. Marks are kept as "X" in the
 * cached invoice rows. tbLiberarClick gathers the marked codes, passes them to DesagregarNotas and
 * then loads the list afresh.
 */
#include "UnDesagregacao.h"

#include "UnServicoDesagregacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace tavoren {

namespace {

// The invoice's lines with the product's stock row in the invoice's company and the number of its cuts.
const char* const kItens =
    "select proref, nfiprocod, nfiuvecod, prodes, uvedes, nfivl, nfiqtde, nfiuvemult, nfivlunit, estvlnfultentr, "
    "estcustocompra, estvlcredicmsultentr, coalesce(estcustocompra, 0) - coalesce(estvlcredicmsultentr, 0) as "
    "custofuturo, estcustoreal, (select count(distinct procorteitemprocod) from procorte where procorteprincprocod = "
    "nfiprocod) as qtitem from nfi join nf on nfcod = nfinfcod join pro on procod = nfiprocod left join uve on uvecod "
    "= nfiuvecod left join est on estprocod = nfiprocod and estempparcod = nfempparcod where nfinfcod = :0 order by "
    "nfiseq, nfiprocod";

} // namespace

TFormDesagregacao::TFormDesagregacao(QWidget* parent)
    : TFormBase(parent), DsFornNF(&QueryFornNF, false), DsNFI(&QNFI, false), DsProCorte(&QueryProCorte, false)
{
    setObjectName(QStringLiteral("FormDesagregacao"));
    QueryFornNF.Name = QStringLiteral("QueryFornNF");
    QNFI.Name = QStringLiteral("QNFI");
    QueryProCorte.Name = QStringLiteral("QueryProCorte");
    // The marks live in memory only: the cut is written by the database's function.
    QueryFornNF.SetCachedUpdates(true);
    // Abort cancels the insert, so the list holds only invoices returned by the query.
    QueryFornNF.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryFornNF.DeclararDinheiro({"vl"});
    QNFI.DeclararDinheiro({"nfivl", "nfivlunit", "estvlnfultentr", "estcustocompra", "estvlcredicmsultentr",
                           "custofuturo", "estcustoreal"});
    QueryProCorte.DeclararDinheiro({"custocompra", "custoreal"});
    // AbrirCortes closes and reopens this query for every line, and the hook sets the quantity
    // formats again each time.
    QueryProCorte.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"nfiqtde", "qtde", "procortepercdesag"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryFornNF.AfterScroll = [this](TDataSet&) { AbrirItens(); };
    QNFI.AfterScroll = [this](TDataSet&) { AbrirCortes(); };
    // Construir fills the grid and button pointers, which are null until then, so whatever touches
    // them has to come after this call. The keys nf, nfi and procorte are the ones the grids name
    // in the declaration.
    Componentes.Construir(AreaCliente(), DeclaracaoFormDesagregacao(),
                          {{"nf", &DsFornNF}, {"nfi", &DsNFI}, {"procorte", &DsProCorte}});
    setWindowTitle(QStringLiteral("Desagregação"));
    // Starts at 1 because column 0 is the mark column, the one column of this grid left open to
    // editing.
    for (int i = 1; i < DBGridNF->ColumnCount(); ++i)
        DBGridNF->Columns(i)->SetReadOnly(true);
    Marcas = new TGridCustomizado(DBGridNF);
    Marcas->DefinirColunaMarcacao(DBGridNF->Columns(0));
    DBGridItens->SetReadOnly(true);
    DBGridCortes->SetReadOnly(true);
    // Lines of a main product of cuts in blue.
    DBGridItens->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                           TColumn& coluna, bool selecionada) {
        // The row being painted is usually not the current one, so the value is read by row number
        // and not through the field. A line whose product has 3 cuts is drawn blue; one with 0
        // gets the default colour.
        const bool corte = QNFI.RecordValue(linha, QNFI[u"qtitem"].Index()).toInt() > 0;
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, corte ? QColor(Qt::blue) : QColor());
    };
    // The declaration gives tbSair no click handler, so it is connected here.
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    tbLiberar->setEnabled(false);
}

void TFormDesagregacao::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    tbSelecionarClick();
}

void TFormDesagregacao::tbSelecionarClick()
{
    // Closed from the lowest level up, so that no grid goes on showing details of an invoice that
    // is being replaced.
    QueryProCorte.Close();
    QNFI.Close();
    QueryFornNF.Close();
    QueryFornNF.SetSQL(SQLNotasDesagregacao());
    AbrirDataSet(QueryFornNF);
    // An empty list turns off both releasing and marking; a later selection that finds invoices
    // turns them on again.
    const bool vazio = QueryFornNF.IsEmpty();
    tbLiberar->setEnabled(!vazio);
    DBGridNF->SetReadOnly(vazio);
    if (!vazio)
        DBGridNF->SetSelectedIndex(0);
}

void TFormDesagregacao::AbrirItens()
{
    QNFI.Close();
    QNFI.SetSQL(QString::fromLatin1(kItens));
    // Without an invoice the query is still opened, with key 0, and not left closed.
    QNFI.Open(QueryFornNF.IsEmpty() ? 0 : QueryFornNF[u"nfcod"].AsInteger());
}

void TFormDesagregacao::AbrirCortes()
{
    QueryProCorte.Close();
    QueryProCorte.SetSQL(SQLCortesNota());
    // Cuts are looked up by invoice and product, so two lines of the same product in one invoice
    // show the same cuts.
    QueryProCorte.Open(QVariantList{QueryFornNF.IsEmpty() ? 0 : QueryFornNF[u"nfcod"].AsInteger(),
                                    QNFI.IsEmpty() ? 0 : QNFI[u"nfiprocod"].AsInteger()});
}

void TFormDesagregacao::Marcar(int Nota, bool Marcada)
{
    // An invoice that is not in the list is ignored. A successful Locate also moves the cursor,
    // which stays on that invoice afterwards.
    if (!QueryFornNF.Locate(QStringLiteral("nfcod"), Nota))
        return;
    QueryFornNF.Edit();
    QueryFornNF[u"check"].SetAsString(Marcada ? QStringLiteral("X") : QStringLiteral(" "));
    QueryFornNF.Post();
}

void TFormDesagregacao::tbLiberarClick()
{
    QList<int> notas;
    {
        // The inner block limits how long the controls are detached: they come back when it ends,
        // before any message is shown.
        TControlesDesligados desligados(QueryFornNF);
        // Completes a row still being edited, so that a mark just made is seen by the filter.
        QueryFornNF.CheckBrowseMode();
        QueryFornNF.SetFilter(QStringLiteral("check = 'X' "));
        QueryFornNF.SetFiltered(true);
        for (QueryFornNF.First(); !QueryFornNF.Eof(); QueryFornNF.Next())
            notas << QueryFornNF[u"nfcod"].AsInteger();
        QueryFornNF.SetFiltered(false);
    }
    // Returns before the reload below, so the list stays as it is.
    if (notas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque as entradas que serão desagregadas."), tmAdvertencia);
        return;
    }
    TResultadoDesagregacao r;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desagregar as notas?"), tmConfirmacao) == mrYes) {
        tbSair->setEnabled(false);
        {
            TAguarde aguarde(2);
            r = DesagregarNotas(dbkuo(), notas, Sessao().Usuario, [](int feitas, int total) {
                if (TFormAguarde* a = FormAguarde()) {
                    a->Label2->setText(QStringLiteral("Nota %1 de %2").arg(feitas).arg(total));
                    // Lets the wait window repaint during the run while holding back clicks and
                    // keys, which could otherwise start another action halfway through.
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
            });
        }
        // The error does not replace the count: if the third of five invoices fails, the reason is
        // shown first and then how many were done.
        if (!r.Erro.isEmpty())
            MostrarMensagem(r.Erro, tmAdvertencia);
    }
    MostrarMensagem(QStringLiteral("Notas desagregadas: %1").arg(r.Desagregadas), tmInformacao);
    // The marks exist only in the cached rows, so closing and reloading drops them all; invoices
    // still to be done must be marked again.
    QueryProCorte.Close();
    QNFI.Close();
    QueryFornNF.Close();
    tbLiberar->setEnabled(false);
    tbSair->setEnabled(true);
    tbSelecionarClick();
}

void TFormDesagregacao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Zeroing Key marks Escape as handled; other keys go on to the base form.
        Key = 0;
        close();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
