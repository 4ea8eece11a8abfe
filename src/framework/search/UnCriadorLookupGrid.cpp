/*
 * Turns a grid's column, key and scroll events into code lookups. Scrolling memorises the selected
 * cell's text, and leaving a column either recognises that text as unchanged or validates the cell
 * against the by-code SELECT. The space bar opens the list built from the same column entry and
 * the same target fields. m_deixouInalterado links the two column events: SairColuna sets it on an
 * unchanged cell, and the next EntrarColuna on a lookup column memorises again and clears it.
 */
#include "UnCriadorLookupGrid.h"

#include "CatalogoLookups.h"
#include "EventosPesquisa.h"
#include "FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"

namespace tavoren {

TCriadorLookupGrid::TCriadorLookupGrid(TDBGrid* Grid) : QObject(Grid), m_grid(Grid), m_dataSet(Grid->DataSet())
{
    // LigarEventos
    if (!Grid->OnColEnter)
        Grid->OnColEnter = [this](TDBGrid&) { EntrarColuna(); };
    if (!Grid->OnColExit)
        Grid->OnColExit = [this](TDBGrid&) { SairColuna(); };
    if (!TEventosControle::TemOnKeyPress(Grid))
        TEventosControle::De(Grid)->OnKeyPress = [this](QWidget*, QChar& k) { TeclarGrade(k); };
    if (m_dataSet) {
        m_aposRolarTela = m_dataSet->AfterScroll;
        m_dataSet->AfterScroll = [this](TDataSet& d) { AposRolar(d); };
    }
}

TColunaLookup* TCriadorLookupGrid::AdicionarColuna(TColumn* Coluna, const QList<TField*>& CamposAlvo,
                                                   TObterSQLColunaEvento ObterSQL)
{
    auto c = std::make_unique<TColunaLookup>();
    c->Coluna = Coluna;
    // Targets are kept by name and looked up again at each use by Alvos, so no field pointer is
    // held here. Null fields are dropped.
    for (TField* f : CamposAlvo)
        if (f)
            c->CamposAlvo << f->FieldName();
    c->ObterSQL = std::move(ObterSQL);
    // Each entry has its own heap allocation, so the pointer returned stays good when the vector
    // grows.
    m_colunas.push_back(std::move(c));
    return m_colunas.back().get();
}

TColunaLookup* TCriadorLookupGrid::AdicionarColuna(TColumn* Coluna, const QList<TField*>& CamposAlvo,
                                                   const TLookup& Lookup, std::function<QVariantList()> ValoresTela)
{
    TColunaLookup* c = AdicionarColuna(Coluna, CamposAlvo, TObterSQLColunaEvento());
    // Only the address is kept, so the catalogue entry must outlive this object.
    c->Lookup = &Lookup;
    c->ValoresTela = std::move(ValoresTela);
    return c;
}

TColunaLookup* TCriadorLookupGrid::ColunaLookup(int indice) const
{
    // The index is asked of the column at each call, and an entry whose column has been destroyed
    // is skipped.
    for (const auto& c : m_colunas)
        if (c->Coluna && c->Coluna->Index() == indice)
            return c.get();
    return nullptr;
}

QList<TField*> TCriadorLookupGrid::Alvos(const TColunaLookup& c) const
{
    QList<TField*> l;
    TDataSet* ds = m_grid ? m_grid->DataSet() : nullptr;
    // A name the dataset lacks is left out, so the result can be shorter than CamposAlvo.
    for (const QString& nome : c.CamposAlvo)
        if (TField* f = ds ? ds->FindField(nome) : nullptr)
            l << f;
    return l;
}

QString TCriadorLookupGrid::SQL(const TColunaLookup& c, quint8 tipo) const
{
    QString sql;
    // The catalogue entry wins over the event; with neither, the SQL stays empty.
    if (c.Lookup)
        sql = tipo == 1 ? c.Lookup->SQLCodigo() : c.Lookup->Listagem(Valores(c)).SQL();
    else if (c.ObterSQL && c.Coluna)
        c.ObterSQL(m_grid, c.Coluna->Index(), tipo, sql);
    return sql;
}

QVariantList TCriadorLookupGrid::Valores(const TColunaLookup& c) const
{
    if (!c.Lookup)
        return {};
    return c.Lookup->Valores(c.ValoresTela ? c.ValoresTela() : QVariantList());
}

TConsultaBusca TCriadorLookupGrid::Listagem(const TColunaLookup& c) const
{
    return c.Lookup ? c.Lookup->Listagem(Valores(c)) : TConsultaBusca(SQL(c, 2));
}

void TCriadorLookupGrid::AposRolar(TDataSet& DataSet)
{
    // Memorised before the screen's handler runs, so that handler already finds the new row's
    // text.
    if (TField* f = m_grid ? m_grid->SelectedField() : nullptr)
        DefinirCodigoMemorizado(f->AsString());
    if (m_aposRolarTela)
        m_aposRolarTela(DataSet);
}

void TCriadorLookupGrid::SairColuna()
{
    if (!m_grid)
        return;
    TField* selecionado = m_grid->SelectedField();
    const int saindo = m_grid->SelectedIndex();
    for (const auto& c : m_colunas) {
        if (!c->Coluna || !selecionado)
            continue;
        TDataSet& ds = selecionado->DataSet();
        // Outside insert, a cell whose value differs from the stored one is skipped if its text is
        // still the memorised one: stored 10, changed to 20 and memorised as 20, it is not
        // validated again when left with 20. A row being inserted is validated regardless.
        if (ds.State() != TDataSetState::dsInsert && selecionado->OldValue() != selecionado->Value()
            && selecionado->AsString() == CodigoMemorizado()) {
            m_deixouInalterado = true;
            continue;
        }
        if (c->Coluna->Index() == saindo)
            ValidarCodigoGrade(m_grid, Alvos(*c), SQL(*c, 1), Listagem(*c), true, Valores(*c)); // nothing chosen: EAbort
    }
}

void TCriadorLookupGrid::EntrarColuna()
{
    if (!m_grid || !m_deixouInalterado || !ColunaLookup(m_grid->SelectedIndex()))
        return;
    m_deixouInalterado = false;
    if (TField* f = m_grid->SelectedField())
        DefinirCodigoMemorizado(f->AsString());
    TFormPesquisa::Memoria().LookupConcluido = false;
}

void TCriadorLookupGrid::TeclarGrade(QChar& Key)
{
    if (!m_grid)
        return;
    // The column advance gets the key first, and the test for a space reads whatever it leaves in
    // Key.
    AvancarColunaGrade(m_grid, Key);
    if (Key != u' ')
        return;
    TColunaLookup* c = ColunaLookup(m_grid->SelectedIndex());
    if (!c || c->Coluna->ReadOnly() || m_grid->ReadOnly())
        return;
    // The space is consumed here, as it was a command and not text for the cell.
    Key = QChar();
    MostrarPesquisaGrade(m_grid, Alvos(*c), Listagem(*c), false, true);
}

} // namespace tavoren
