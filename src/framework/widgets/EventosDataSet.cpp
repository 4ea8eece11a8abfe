/*
 * Rebuilds and renumbers the item records of a dataset, tidies field text, shows dataset state and
 * record codes on a screen's bar and panel, and keeps the marks of a rights tree consistent. One
 * static Referencias, reached through R(), holds what outlives a single call: the registered
 * screens, the partner query, the renumbering flag and the Ctrl flag. Screens and the query must
 * be registered before their readers return anything but nullptr. Status and code functions find
 * their target widgets by object name and do nothing, or take another route, when the screen has
 * none.
 */
#include "EventosDataSet.h"

#include "EventosFormulario.h"
#include "UnBase.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosString.h"
#include "framework/data/FormatoNumero.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTreeWidgetItem>

#include <algorithm>

namespace tavoren {

namespace {

struct Referencias {
    // QPointer turns null when the widget is destroyed, so an entry left behind by a closed screen
    // reads as nullptr, not as a dangling pointer.
    QHash<QString, QPointer<QWidget>> telas;
    // Not owned and not tracked: whoever registers a query has to register nullptr before
    // destroying it.
    TQuery* queryParceiro = nullptr;
    bool renumerando = false;
    bool ctrl = false;
};

Referencias& R()
{
    static Referencias r;
    return r;
}

// Orders two key values: numbers as numbers, everything else as text.
int CompararChaves(const QVariant& a, const QVariant& b)
{
    // Text order would put 10 before 9; as numbers 9 against 10 gives -1.
    if (VarianteNumerica(a) && VarianteNumerica(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Invalid and null values count as equal to each other and sort before anything else that
    // reaches this point.
    if (!a.isValid() || a.isNull())
        return (!b.isValid() || b.isNull()) ? 0 : -1;
    if (!b.isValid() || b.isNull())
        return 1;
    if (a.typeId() == b.typeId() && (a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime)) {
        const auto o = QVariant::compare(a, b);
        return o == QPartialOrdering::Less ? -1 : o == QPartialOrdering::Greater ? 1 : 0;
    }
    return QString::compare(a.toString(), b.toString());
}

} // namespace

// Checks first and rebuilds only when needed: if the keys never decrease and the sequence already
// runs 1, 2, 3, no record is touched. Otherwise the records are copied to memory, sorted, deleted
// and appended again. The cursor is not put back where it was.
void RenumerarItensDataSet(TDataSource* Fonte, const QString& CampoSequencia, const QString& CampoChave)
{
    TDataSet* ds = Fonte ? Fonte->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    // The destructor clears the flag on each way out, exceptions included. Being declared before
    // `controles`, it is destroyed after it, so RenumerandoItens() still answers true while that
    // object is released.
    struct Sinal {
        Sinal() { R().renumerando = true; }
        ~Sinal() { R().renumerando = false; }
    } sinal;
    TControlesDesligados controles(*ds);

    TField& sequencia = ds->FieldByName(CampoSequencia);
    TField& chave = ds->FieldByName(CampoChave);

    ds->CheckBrowseMode();
    bool refazer = false;
    QVariant anterior;
    int posicao = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        ++posicao;
        const QVariant atual = chave.Value();
        // Keys 5, 7, 7 numbered 1, 2, 3 pass, as equal keys are in order. Keys 1, 3, 2 fail at the
        // third record (2 against 3 gives -1), and numbers 1, 3 fail at the second. The first
        // record has no predecessor, hence the test on `posicao`.
        if ((posicao > 1 && CompararChaves(atual, anterior) < 0) || sequencia.AsInteger() != posicao) {
            refazer = true;
            break;
        }
        anterior = atual;
    }
    if (!refazer)
        return;

    // Every record's values in field order, ordered by key (a record goes after those with an equal key).
    std::vector<std::vector<QVariant>> registros;
    registros.reserve(size_t(ds->RecordCount()));
    const int n = ds->FieldCount();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        std::vector<QVariant> valores(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            valores[size_t(i)] = ds->Fields(i).Value();
        registros.push_back(std::move(valores));
    }
    // The copied rows follow field order, so the key field's index is also its column in them.
    const size_t iChave = size_t(chave.Index());
    std::stable_sort(registros.begin(), registros.end(), [iChave](const auto& a, const auto& b) {
        return CompararChaves(a[iChave], b[iChave]) < 0;
    });

    // Safe to empty the dataset only now, when `registros` holds the full copy.
    ExcluirTodosRegistros(Fonte);
    // Read-only fields are written too: the rebuilt record is the same record.
    std::vector<int> somenteLeitura;
    for (int i = 0; i < n; ++i)
        if (ds->Fields(i).ReadOnly()) {
            somenteLeitura.push_back(i);
            ds->Fields(i).SetReadOnly(false);
        }
    try {
        int numero = 0;
        for (const auto& valores : registros) {
            ds->Append();
            for (int i = 0; i < n; ++i) {
                TField& f = ds->Fields(i);
                // Calculated fields are not assigned; their values are not part of the stored
                // record.
                if (f.FieldKind() == TFieldKind::fkCalculated)
                    continue;
                // The old number is dropped and the position in key order takes its place,
                // starting at 1.
                if (&f == &sequencia)
                    f.SetAsInteger(++numero);
                else
                    f.SetValue(valores[size_t(i)]);
            }
            ds->Post();
        }
    } catch (...) {
        // The read-only marks have to return on failure too, before the error goes on to the
        // caller.
        for (int i : somenteLeitura)
            ds->Fields(i).SetReadOnly(true);
        throw;
    }
    for (int i : somenteLeitura)
        ds->Fields(i).SetReadOnly(true);
}

void ExcluirTodosRegistros(TDataSource* Fonte)
{
    TDataSet* ds = Fonte ? Fonte->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    TControlesDesligados controles(*ds);
    ds->First();
    // Tests for emptiness and not for the end, so the loop ends only when no record remains, or
    // when Delete throws.
    while (!ds->IsEmpty())
        ds->Delete();
}

QString AjustarEspacosTexto(const QString& Texto)
{
    return RemoverRepeticaoCaractere(Texto.trimmed(), u' ');
}

void AjustarEspacosCampo(TField& Campo)
{
    // A nonzero Tag opts a field out of the adjustment, and the field ususenha keeps its spaces
    // exactly as typed.
    if (Campo.Tag() != 0 || Campo.FieldName().compare(QLatin1String("ususenha"), Qt::CaseInsensitive) == 0)
        return;
    if (!Campo.IsText() || Campo.IsNull() || Campo.ReadOnly() || !Campo.DataSet().IsEditing())
        return;
    const QString texto = Campo.AsString();
    // Assigned only if the text changes, so a field already tidy gets no write.
    const QString ajustado = AjustarEspacosTexto(texto);
    if (ajustado != texto)
        Campo.SetAsString(ajustado);
}

void AtualizarStatusTela(TDataSource* Fonte, QWidget* Tela)
{
    auto* barra = Tela ? Tela->findChild<TBarraStatus*>(QStringLiteral("StatusBar1")) : nullptr;
    if (barra && Fonte)
        MostrarEstadoStatus(*barra, Fonte->State());
}

void MostrarEstadoStatus(TBarraStatus& Barra, TDataSetState Estado)
{
    switch (Estado) {
    case TDataSetState::dsBrowse:
        // Panel 0 is left alone here, so a message put there by AvisarGravacao stays readable
        // after the return to browsing; the next edit or insert clears it.
        Barra.DefinirTextoPainel(1, QStringLiteral("Consultando"));
        break;
    case TDataSetState::dsEdit:
        Barra.DefinirTextoPainel(1, QStringLiteral("Alterando"));
        Barra.DefinirTextoPainel(0, QString());
        break;
    case TDataSetState::dsInsert:
        Barra.DefinirTextoPainel(1, QStringLiteral("Incluindo"));
        Barra.DefinirTextoPainel(0, QString());
        break;
    default:
        break;
    }
}

void AvisarGravacao(QWidget* Tela, const QString& Texto)
{
    if (auto* barra = Tela ? Tela->findChild<TBarraStatus*>(QStringLiteral("StatusBar1")) : nullptr;
        barra && barra->QuantidadePaineis() > 0)
        barra->DefinirTextoPainel(0, Texto);
    else
        AvisarSaida(Texto);
}

void MostrarCodigoRegistro(QWidget* Tela, TDataSet& DataSet)
{
    if (DataSet.Active() && DataSet.FieldCount() > 0)
        MostrarCodigoRegistro(Tela, DataSet.Fields(0));
}

void MostrarCodigoRegistro(QWidget* Tela, const TField& f)
{
    QWidget* painel = Tela ? Tela->findChild<QWidget*>(QStringLiteral("PanelCodigo")) : nullptr;
    if (!painel)
        return;
    // A code of letters is shown as it is.
    const QString texto = QStringLiteral(" Código => ")
                          + (f.IsText() ? f.AsString() : FormatFloat(f.DisplayFormat(), double(f.AsLargeInt())));
    // A widget that isn't a QLabel gets the text through its property "text": a declared property
    // runs its setter, otherwise Qt just stores the value on the object.
    if (auto* rotulo = qobject_cast<QLabel*>(painel))
        rotulo->setText(texto);
    else
        painel->setProperty("text", texto);
}

// ---- program-wide screen references -----------------------------------------------------------------------

void RegistrarTelaGlobal(const QString& Classe, QWidget* Tela)
{
    if (Tela)
        R().telas.insert(Classe, Tela);
    else
        R().telas.remove(Classe);
}

QWidget* TelaGlobal(const QString& Classe)
{
    const auto it = R().telas.constFind(Classe);
    return it == R().telas.cend() ? nullptr : it.value().data();
}

void DefinirQueryParceiro(TQuery* Query) { R().queryParceiro = Query; }
TQuery* QueryParceiro() { return R().queryParceiro; }

void AbrirCadastroParceiro(int Codigo)
{
    // A query being edited is not reopened, so the record in progress stays as it is.
    TQuery* q = R().queryParceiro;
    if (!q || q->IsEditing())
        return;
    q->Open(Codigo);
    // With no record found, AfterScroll is run by hand so that its handler also reacts to the
    // empty result.
    if (q->IsEmpty() && q->AfterScroll)
        q->AfterScroll(*q);
}

// ---- rights tree --------------------------------------------------------------------------------------------

void DesmarcarNoEFilhos(QTreeWidgetItem* No)
{
    // An unmarked node ends the descent: nothing below it is visited.
    if (!No || !NoMarcado(No))
        return;
    DefinirMarcaNo(No, false);
    for (int i = 0; i < No->childCount(); ++i) {
        QTreeWidgetItem* filho = No->child(i);
        if (filho->childCount() > 0)
            DesmarcarNoEFilhos(filho);
        else if (NoMarcado(filho))
            DefinirMarcaNo(filho, false);
    }
}

// Climbs from `No`, unmarking each ancestor left without another marked child. Returns true on
// meeting an ancestor that still has one, which keeps its mark along with those above it; returns
// false at the top or for a null node. The mark of `No` itself is not looked at.
bool DesmarcarNosPais(QTreeWidgetItem* No)
{
    QTreeWidgetItem* atual = No;
    while (atual) {
        QTreeWidgetItem* pai = atual->parent();
        if (!pai)
            return false;
        for (int i = 0; i < pai->childCount(); ++i)
            if (pai->child(i) != atual && NoMarcado(pai->child(i)))
                return true;
        if (NoMarcado(pai))
            DefinirMarcaNo(pai, false);
        atual = pai;
    }
    return false;
}

void GravarMarcasNoEFilhos(QTreeWidgetItem* No)
{
    QListWidget* chk = ChkListUsuAberta();
    if (!No || !chk)
        return;
    // The node and its whole branch receive the marks of the same open list, each under its own
    // absolute index.
    GravarMarcasPrivilegioNo(IndiceAbsolutoNo(No), chk);
    for (int i = 0; i < No->childCount(); ++i) {
        QTreeWidgetItem* filho = No->child(i);
        if (filho->childCount() > 0)
            GravarMarcasNoEFilhos(filho);
        else
            GravarMarcasPrivilegioNo(IndiceAbsolutoNo(filho), chk);
    }
}

// ---- keyboard ---------------------------------------------------------------------------------------------------

bool RenumerandoItens() { return R().renumerando; }

bool TeclaCtrlPressionada() { return R().ctrl; }

void PressionarTeclaCtrl(int Key)
{
    // Press and release must accept the same two codes, or the flag would stay set after the key
    // is let go.
    if (Key == Qt::Key_Control || Key == 17)
        R().ctrl = true;
}

void SoltarTeclaCtrl(int Key)
{
    if (Key == Qt::Key_Control || Key == 17)
        R().ctrl = false;
}

} // namespace tavoren
