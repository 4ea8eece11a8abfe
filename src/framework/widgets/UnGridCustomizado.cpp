/*
 * Gives a grid row marking with "X", totals, a search by title click and the setting of one value
 * down a column. The constructor hooks the grid's double click, title click and key press, which
 * lead to AlternarMarcacao, MarcarTodos or BuscarRegistroColuna. Each TTotalColuna reports through
 * AoMudar into its entry of m_campos, and Totalizar then passes the catalogue on. The loops over
 * the rows run with the dataset's controls disabled, so the totals follow once at the end.
 */
#include "UnGridCustomizado.h"

#include "DBGrid.h"
#include "EventosControle.h"
#include "EventosMensagem.h"
#include "TotalColuna.h"

namespace tavoren {

namespace {

const QString kMarca = QStringLiteral("X");

// Controls of the dataset enabled again however the walk ends.
struct ControlesDesligados {
    TDataSet& ds;
    explicit ControlesDesligados(TDataSet& d) : ds(d) { ds.DisableControls(); }
    ~ControlesDesligados() { ds.EnableControls(); }
};

} // namespace

void AtribuirValorMarcados(TDBGrid& Grade, const QString& CampoMarca, const std::function<void(const QString&)>& Aviso)
{
    TColumn* coluna = Grade.SelectedColumn();
    TDataSet* ds = Grade.DataSet();
    if (!coluna || coluna->ReadOnly() || !coluna->Field() || coluna->Field()->ReadOnly() || !ds || !ds->Active() ||
        ds->IsEmpty())
        return;
    QString valor;
    if (!PerguntarTexto(QStringLiteral("Mesmo valor"),
                        QStringLiteral("Atribuir para ") + coluna->TitleCaption() + QStringLiteral(" o Valor: "), valor))
        return;
    if (Aviso)
        Aviso(QStringLiteral("Atribuindo para ") + coluna->TitleCaption() + QStringLiteral(" o Valor: ") + valor);
    const QString campo = coluna->FieldName;
    {
        ControlesDesligados desligados(*ds);
        try {
            for (ds->First(); !ds->Eof(); ds->Next())
                if (ds->FieldByName(CampoMarca).AsString() == kMarca) {
                    ds->Edit();
                    ds->FieldByName(campo).SetAsString(valor);
                    ds->Post();
                }
        } catch (...) {
            // Only the row that failed is cancelled; rows posted before it keep the new value. The
            // error still goes on to the caller.
            if (ds->IsEditing())
                ds->Cancel();
            if (Aviso)
                Aviso(QString());
            throw;
        }
        // The walk ends on the first row, not on the one that was current before it. The closing
        // Aviso comes after this block, when the controls are enabled again.
        ds->First();
    }
    if (Aviso)
        Aviso(QString());
}

TGridCustomizado::TGridCustomizado(TDBGrid* Grid) : QObject(Grid), m_grid(Grid)
{
    // A handler already set on the grid is kept, and that gesture then doesn't reach this class by
    // itself. The same holds for the other two.
    if (!Grid->OnDblClick)
        Grid->OnDblClick = [this](TDBGrid&) { DuploClique(); };
    if (!Grid->OnTitleClick)
        Grid->OnTitleClick = [this](TDBGrid&, TColumn& c) { ClicarTitulo(c); };
    if (!TEventosControle::TemOnKeyPress(Grid))
        TEventosControle::De(Grid)->OnKeyPress = [this](QWidget*, QChar& k) { TeclarGrade(k); };
}

void TGridCustomizado::DefinirColunaMarcacao(TColumn* Coluna)
{
    if (!Coluna)
        return;
    m_marcacao = true;
    Coluna->SetTitleCaption(QString());
    m_campoMarcacao = Coluna->FieldName;
    // Totals added before the marking column was known take the mark here; those added later take
    // it in AdicionarTotal, so either order of calls works.
    for (TTotalColuna* t : m_colunas)
        t->DefinirMarca(m_campoMarcacao, kMarca);
}

TField* TGridCustomizado::CampoMarcacao() const
{
    TDataSet* ds = m_grid ? m_grid->DataSet() : nullptr;
    return ds && ds->Active() && !m_campoMarcacao.isEmpty() ? ds->FindField(m_campoMarcacao) : nullptr;
}

bool TGridCustomizado::CampoMarcacaoEditavel() const
{
    TField* f = CampoMarcacao();
    return f && !f->ReadOnly();
}

void TGridCustomizado::AdicionarTotal(const QString& Campo, quint8 Tipo)
{
    TDataSet* ds = m_grid ? m_grid->DataSet() : nullptr;
    if (!ds)
        return;
    // One total per field and dataset, ignoring case: after "Valor", adding "VALOR" does nothing,
    // even with another Tipo.
    for (const TCampoTotal& c : m_campos)
        if (c.DataSet == ds && c.Campo.compare(Campo, Qt::CaseInsensitive) == 0)
            return;
    auto* t = new TTotalColuna(this, *ds, Campo);
    if (Tipo == 1)
        t->DefinirContagem();
    if (m_marcacao)
        t->DefinirMarca(m_campoMarcacao, kMarca);
    // The callback keeps the index, not a pointer, since the entry could move as more are added.
    // It is set only after the entry exists, because the passes made while the total is being set
    // up would otherwise write to an entry not yet there; their result is taken from Total().
    const size_t i = m_campos.size();
    m_campos.push_back({ds, Campo, t->Total(), Tipo});
    m_colunas.push_back(t);
    t->AoMudar = [this, i](double Total) {
        m_campos[i].Total = Total;
        Totalizar();
    };
    Totalizar();
}

void TGridCustomizado::Totalizar()
{
    if (AoTotalizar)
        AoTotalizar(Catalogo());
}

void TGridCustomizado::AlternarMarcacao()
{
    TField* f = CampoMarcacao();
    if (!f || f->ReadOnly() || f->DataSet().IsEmpty())
        return;
    TDataSet& ds = f->DataSet();
    // The mark's edit and post told to the controls as one change: the totals pass over the rows once per mark.
    ControlesDesligados desligados(ds);
    ds.Edit();
    // Anything other than "X" counts as unmarked, including the " " that MarcarTodos writes, so
    // the next toggle marks the row.
    f->SetAsString(f->AsString() == kMarca ? QString() : kMarca);
    ds.Post();
}

void TGridCustomizado::TeclarGrade(QChar& Key)
{
    // The space marks only while column 0 is selected; in other columns it is left as typed.
    if (Key == u' ' && m_marcacao && m_grid && m_grid->SelectedIndex() == 0) {
        Key = QChar();
        AlternarMarcacao();
    }
}

void TGridCustomizado::DuploClique()
{
    if (m_marcacao && CampoMarcacaoEditavel())
        AlternarMarcacao();
}

void TGridCustomizado::ClicarTitulo(TColumn& Coluna)
{
    if (m_marcacao && Coluna.FieldName.compare(m_campoMarcacao, Qt::CaseInsensitive) == 0) {
        if (CampoMarcacaoEditavel())
            MarcarTodos(Coluna);
        return;
    }
    TField* f = Coluna.Field();
    // Only a stored field (fkData) is searched; a click on another kind of column does nothing.
    if (f && f->FieldKind() == TFieldKind::fkData)
        BuscarRegistroColuna(f, PerguntarPeloTitulo ? Coluna.TitleCaption() : QString());
}

void TGridCustomizado::MarcarTodos(TColumn& Coluna)
{
    // The field is used without a null test, so a caller must check CampoMarcacaoEditavel() first,
    // as ClicarTitulo does.
    TField* f = CampoMarcacao();
    TDataSet& ds = f->DataSet();
    const TBookmark posicao = ds.GetBookmark();
    {
        ControlesDesligados desligados(ds);
        ds.First();
        // The title itself holds the state. DefinirColunaMarcacao leaves it empty, so the first
        // click writes "X" to the title and every row, the second writes " " to both, and the
        // third marks again. Marking single rows doesn't change it.
        const QString valor = Coluna.TitleCaption() == kMarca ? QStringLiteral(" ") : kMarca;
        Coluna.SetTitleCaption(valor);
        try {
            while (!ds.Eof()) {
                ds.Edit();
                f->SetAsString(valor);
                ds.Post();
                ds.Next();
            }
        } catch (...) {
            // The failed edit is dropped first, so the jump back starts from a row that is not
            // being edited.
            if (ds.IsEditing())
                ds.Cancel();
            if (ds.BookmarkValid(posicao))
                ds.GotoBookmark(posicao);
            throw;
        }
        if (ds.BookmarkValid(posicao))
            ds.GotoBookmark(posicao);
    } // the totals are made once, as the controls come back
}

void TGridCustomizado::BuscarRegistroColuna(TField* Campo, const QString& Rotulo)
{
    QString valor;
    if (!PerguntarTexto(TituloBusca,
                        QStringLiteral("Informe (o/a) ") + (Rotulo.isEmpty() ? Campo->DisplayLabel() : Rotulo)
                            + QStringLiteral("."),
                        valor))
        return;
    TDataSet& ds = Campo->DataSet();
    bool achou = false;
    if (Campo->IsText()) {
        achou = ds.Locate(Campo->FieldName(), valor, loCaseInsensitive | loPartialKey);
    } else {
        // A number or a date is found by the start of its text, as typed ("12" finds 12,50).
        const TBookmark posicao = ds.GetBookmark();
        {
            ControlesDesligados desligados(ds);
            // The break leaves the cursor on the first match from the top: "12" also stops at 120
            // if that row comes first. Without a match the cursor goes back to where it was.
            for (ds.First(); !ds.Eof(); ds.Next())
                if ((achou = Campo->AsString().startsWith(valor.trimmed(), Qt::CaseInsensitive)))
                    break;
        }
        if (!achou && ds.BookmarkValid(posicao))
            ds.GotoBookmark(posicao);
    }
    if (!achou)
        MostrarMensagem(MensagemNaoEncontrado, tmInformacao);
}

void TGridCustomizado::AtribuirValorColuna()
{
    TColumn* coluna = m_grid ? m_grid->SelectedColumn() : nullptr;
    TField* f = coluna ? coluna->Field() : nullptr;
    if (!f || f->ReadOnly() || coluna->ReadOnly())
        return;
    QString valor;
    if (!PerguntarTexto(QStringLiteral("Mesmo valor"),
                        QStringLiteral("Atribuir para ") + f->DisplayLabel() + QStringLiteral(" o Valor: "), valor))
        return;
    TDataSet& ds = f->DataSet();
    const TBookmark posicao = ds.GetBookmark();
    // Lives until the method returns, so the cursor is back on the starting row before the
    // controls are enabled. Unlike AtribuirValorMarcados, the loop below writes to every row it
    // visits, marked or not.
    ControlesDesligados desligados(ds);
    try {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ds.Edit();
            f->SetAsString(valor);
            ds.Post();
        }
    } catch (...) {
        if (ds.IsEditing())
            ds.Cancel();
        if (ds.BookmarkValid(posicao))
            ds.GotoBookmark(posicao);
        throw;
    }
    if (ds.BookmarkValid(posicao))
        ds.GotoBookmark(posicao);
}

} // namespace tavoren
