/*
 * Connects code columns of a grid to lookup entries, checking edited codes and opening lists on
 * request. Entering a column stores the cell's text, and leaving it compares against that text to
 * decide whether ValidarCodigo runs. Key presses go through TeclarGrade, which shares the column
 * table and the description fields with the validation.
 */
#include "UnCodigosGrade.h"

#include "CatalogoLookups.h"
#include "EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"

namespace tavoren {

// The grid is the QObject parent and deletes this object with itself; it must not be null.
TCodigosGrade::TCodigosGrade(TDBGrid* Grade) : QObject(Grade), m_grade(Grade)
{
    if (!Grade->OnColEnter)
        Grade->OnColEnter = [this](TDBGrid&) { EntrarColuna(); };
    if (!Grade->OnColExit)
        Grade->OnColExit = [this](TDBGrid&) { SairColuna(); };
    if (!TEventosControle::TemOnKeyPress(Grade))
        TEventosControle::De(Grade)->OnKeyPress = [this](QWidget*, QChar& k) { TeclarGrade(k); };
}

void TCodigosGrade::AdicionarColuna(const QString& Campo, const TLookup& Lookup, const QStringList& Descricoes,
                                    std::function<QVariantList()> ValoresTela)
{
    // Only the address of the lookup is kept, so the entry must outlive this object; a temporary
    // would leave a dangling pointer.
    m_colunas.push_back({Campo, &Lookup, Descricoes, std::move(ValoresTela)});
}

QVariantList TCodigosGrade::TColuna::Valores() const
{
    return Lookup->Valores(ValoresTela ? ValoresTela() : QVariantList());
}

const TCodigosGrade::TColuna* TCodigosGrade::Coluna(const QString& campo) const
{
    // The name must match exactly, and if a field was added twice the first entry wins.
    for (const TColuna& c : m_colunas)
        if (c.Campo == campo)
            return &c;
    return nullptr;
}

const TLookup* TCodigosGrade::LookupDoCampo(const QString& Campo) const
{
    const TColuna* c = Coluna(Campo);
    return c ? c->Lookup : nullptr;
}

// One per description, in place (a field the dataset lacks stays a null, so the others keep their column).
QList<TField*> TCodigosGrade::Descricoes(const TColuna& c) const
{
    QList<TField*> l;
    TDataSet* ds = m_grade->DataSet();
    for (const QString& nome : c.Descricoes)
        l << (ds ? ds->FindField(nome) : nullptr);
    return l;
}

void TCodigosGrade::EntrarColuna()
{
    const TField* f = m_grade ? m_grade->SelectedField() : nullptr;
    TextoCelula = f ? f->AsString() : QString();
}

bool TCodigosGrade::CelulaAlterada() const
{
    TDataSet* ds = m_grade ? m_grade->DataSet() : nullptr;
    const TField* f = m_grade ? m_grade->SelectedField() : nullptr;
    // Text changed and restored before leaving counts as unchanged, so no check is run.
    return ds && ds->IsEditing() && f && f->AsString() != TextoCelula;
}

void TCodigosGrade::SairColuna()
{
    if (!CelulaAlterada())
        return;
    // The abort ends here so that leaving the column can go on. Handlers that call ValidarCodigo
    // themselves have to deal with it.
    try {
        ValidarCodigo(*m_grade->SelectedField());
    } catch (const EAbort&) {
    }
}

void TCodigosGrade::ValidarCodigo(TField& Campo)
{
    const TColuna* c = m_grade ? Coluna(Campo.FieldName()) : nullptr;
    if (!c)
        return;
    // The values are taken once, so the code check and the list work with the same screen state.
    const QVariantList valores = c->Valores();
    ValidarCodigoGrade(m_grade, Descricoes(*c), c->Lookup->SQLCodigo(), c->Lookup->Listagem(valores), true, valores);
}

void TCodigosGrade::TeclarGrade(QChar& Key)
{
    if (!m_grade)
        return;
    if (Key == QChar(13)) {
        AvancarColunaGrade(m_grade, Key);
        return;
    }
    if (Key != QLatin1Char(' '))
        return;
    const TField* f = m_grade->SelectedField();
    if (const TColuna* c = f ? Coluna(f->FieldName()) : nullptr) {
        // Clearing the key first keeps the space out of the cell. Without a lookup or AoEspaco the
        // key is left as it was.
        Key = QChar();
        try {
            MostrarPesquisaGrade(m_grade, Descricoes(*c), c->Lookup->Listagem(c->Valores()), false, true);
        } catch (const EAbort&) {
        }
    } else if (AoEspaco) {
        Key = QChar();
        AoEspaco();
    }
}

} // namespace tavoren
