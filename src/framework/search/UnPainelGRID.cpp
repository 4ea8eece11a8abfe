/*
 * Moves rows between a panel of controls and the grid's dataset in both directions, keeping the
 * totals in step. Leaving the key control leads to TratarRegistroExistente, and confirming leads
 * to GravarLinha; both build the key with MontarChave and let Locate place the dataset on the
 * matching row before acting on it. The list m_campos drives all the copying, clearing and key
 * building, so its order of registration is also the order of the key parts. Totals are reduced
 * while a row still holds its old values and increased once the new ones are posted.
 */
#include "UnPainelGRID.h"

#include "UnCriadorLookup.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

namespace {

// Any other kind of widget, or a null one, yields an empty text.
QString TextoPainel(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return QString();
}

} // namespace

TPainelGRID::TPainelGRID(TDBGrid* Grid) : QObject(Grid), m_grid(Grid)
{
    if (!Grid->OnDblClick)
        Grid->OnDblClick = [this](TDBGrid&) { CarregarChavesDaLinha(); };
}

TDataSet* TPainelGRID::DataSet() const
{
    return m_grid ? m_grid->DataSet() : nullptr;
}

QList<const TPainelCampo*> TPainelGRID::Chaves() const
{
    QList<const TPainelCampo*> l;
    // The pointers lead into m_campos and hold only until AdicionarCampo next appends to it.
    for (const TPainelCampo& c : m_campos)
        if (c.Papel == 0)
            l << &c;
    return l;
}

void TPainelGRID::AdicionarCampo(TField* Campo, QWidget* Controle, quint8 Papel, bool ManterAposAdicionar)
{
    if (!Campo || !Controle)
        return;
    m_campos.append({Controle, Campo->FieldName(), Papel, ManterAposAdicionar});
    if (Papel == 0) {
        ++m_quantidadeChaves;
        // Only the first key control gets this exit handler, which replaces one already set. With
        // a lookup defined beforehand it is left out; defined afterwards on the same edit,
        // DefinirLookup would find this handler and run it instead of searching.
        if (m_quantidadeChaves == 1 && !m_lookup)
            TEventosControle::De(Controle)->OnExit = [this](QWidget* w) {
                RestaurarCorCampo(w);
                if (!TextoPainel(w).isEmpty())
                    TratarRegistroExistente();
            };
    } else if (Papel == 2) {
        m_confirmacao = Controle;
        DefinirAvisoEnter(Controle, AvisoEnterIncluiLinha(Campo->DisplayLabel()));
        TKeyPressEvent anterior = TEventosControle::De(Controle)->OnKeyPress;
        // A handler found on the control takes every key in place of this one, so Enter then
        // writes the row only if that handler does so.
        TEventosControle::De(Controle)->OnKeyPress = [this, anterior](QWidget* w, QChar& k) {
            if (anterior) {
                anterior(w, k);
            } else if (k == QChar(13)) {
                // Enter is consumed before the write, which may move the focus or show a message.
                k = QChar();
                GravarLinha();
            }
        };
    }
}

void TPainelGRID::DefinirLookup(TCriadorLookup* Lookup)
{
    m_lookup = Lookup;
    // The lookup's parent is taken as its code edit; with a parent of another kind, the lookup is
    // remembered but no exit is hooked.
    auto* codigo = Lookup ? qobject_cast<QLineEdit*>(Lookup->parent()) : nullptr;
    if (!codigo)
        return;
    TNotifyEvent anterior = TEventosControle::De(codigo)->OnExit;
    TEventosControle::De(codigo)->OnExit = [this, anterior](QWidget* w) {
        if (anterior) {
            anterior(w);
        } else if (m_lookup && m_lookup->Pesquisar(w)) {
            TratarRegistroExistente();
        }
    };
}

void TPainelGRID::AdicionarTotal(TField* Campo, quint8 Tipo)
{
    m_totais.AdicionarCampo(Campo, Tipo);
}

void TPainelGRID::Totalizar()
{
    // The catalogue is a local built for this call, so the handler must not keep a reference to
    // it.
    if (AoTotalizar) {
        const TCatalogoCampo catalogo(m_totais.Campos());
        AoTotalizar(catalogo);
    }
}

QVariant TPainelGRID::MontarChave(QString* nomes) const
{
    QStringList campos;
    QVariantList valores;
    for (const TPainelCampo* c : Chaves()) {
        campos << c->Campo;
        auto* e = qobject_cast<QLineEdit*>(c->Controle.data());
        valores << (e ? e->text() : QString());
    }
    if (nomes)
        *nomes = campos.join(u';');
    // A single key goes out as a bare value and several as a list in the order of the names:
    // fields A and B holding 12 and 3 give "A;B" and the list 12, 3. With no key fields, the names
    // are empty, which callers test before Locate.
    if (valores.size() == 1)
        return valores.first();
    return valores;
}

QWidget* TPainelGRID::ObterControleCampo(const TField* Campo) const
{
    if (!Campo)
        return nullptr;
    for (const TPainelCampo& c : m_campos)
        if (c.Campo.compare(Campo->FieldName(), Qt::CaseInsensitive) == 0)
            return c.Controle;
    return nullptr;
}

void TPainelGRID::CopiarPainelParaCampos()
{
    // The dataset is used without a null test and must already be in edit or insert; GravarLinha
    // ensures both.
    TDataSet& ds = *DataSet();
    for (const TPainelCampo& c : m_campos) {
        TField* f = ds.FindField(c.Campo);
        if (!f || !c.Controle)
            continue;
        const QString texto = TextoPainel(c.Controle);
        switch (f->DataType()) {
        case TFieldType::ftString:
        case TFieldType::ftFixedChar:
        case TFieldType::ftMemo:
            f->SetText(texto); // the field's own text handling (a secret keeps its value when left blank)
            break;
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            f->SetAsString(texto.trimmed()); // a text that is no integer raises the conversion error
            break;
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            f->SetAsFloat(ConverterTextoNumero(texto));
            break;
        case TFieldType::ftDate:
        case TFieldType::ftDateTime:
            // Counts digits only: 01/02/2024 has 8 and passes, 01/02/24 has 6 and is refused. A
            // blank date has none, so it is refused too.
            if (ExtrairDigitos(texto).size() < 8)
                throw TExcecaoDataSet(QStringLiteral("Informe uma data válida no formato DD/MM/YYYY"), f, false);
            f->SetAsString(texto);
            break;
        // Fields of other types are not written from the panel.
        default:
            break;
        }
    }
}

void TPainelGRID::GravarLinha()
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    bool retirada = false;
    try {
        // Keys are checked before the screen's callback and before the dataset is touched, so a
        // missing key leaves the row as it was.
        for (const TPainelCampo* c : Chaves()) {
            auto* e = qobject_cast<QLineEdit*>(c->Controle.data());
            if (!e || e->text().isEmpty()) {
                TField* f = ds->FindField(c->Campo);
                throw TExcecaoDataSet(QStringLiteral("Informe o valor do campo : ")
                                          + (f ? f->DisplayLabel() : c->Campo),
                                      f, false);
            }
        }
        if (AoAntesAdicionar)
            AoAntesAdicionar();
        QString nomes;
        // Built after AoAntesAdicionar, so key texts changed by that callback are the ones
        // searched for.
        const QVariant chave = MontarChave(&nomes);
        if (!nomes.isEmpty() && ds->Locate(nomes, chave)) {
            ds->Edit();
            // A row whose earlier write failed in edit is already out of the totals.
            if (!(m_linhaForaDosTotais.valid() && m_linhaForaDosTotais.id == ds->GetBookmark().id)) {
                // Must come before the new values are copied in. For a summed field with total
                // 100, a row going from 30 to 50 brings it to 70 here and to 120 after Somar.
                m_totais.Subtrair();
                retirada = true;
            }
        } else {
            ds->Append();
        }
        m_linhaForaDosTotais = {};
        CopiarPainelParaCampos();
        ds->Post();
        // Reached only when Post succeeded. On failure the panel is not cleared either, so what
        // was typed can be corrected.
        m_totais.Somar();
        Totalizar();
        LimparPainel();
        if (const auto chaves = Chaves(); !chaves.isEmpty() && chaves.first()->Controle)
            chaves.first()->Controle->setFocus();
    } catch (const TExcecaoDataSet& e) {
        // The cancel comes first, so that Somar below counts the restored values and not the
        // rejected ones.
        if (ds->IsEditing())
            ds->Cancel();
        if (retirada)
            m_totais.Somar(); // the row is back as it was
        if (QWidget* w = ObterControleCampo(e.Campo()))
            w->setFocus();
        MostrarMensagem(e.message(), tmAdvertencia);
    } catch (const std::exception& e) {
        // Unlike the handler above, this one does not cancel: the row may still be in edit with
        // its old values out of the totals, so its bookmark is kept.
        if (retirada && ds->IsEditing())
            m_linhaForaDosTotais = ds->GetBookmark();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TPainelGRID::TratarRegistroExistente()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return;
    // With a lookup, a code without digits counts as nothing typed, as when a masked edit shows
    // just its separators.
    if (m_lookup && ExtrairDigitos(m_lookup->ObterTextoCodigo()).isEmpty())
        return;
    QString nomes;
    const QVariant chave = MontarChave(&nomes);
    // Success leaves the dataset on the found row, the one that the load or the delete below acts
    // on.
    if (ds->IsEmpty() || nomes.isEmpty() || !ds->Locate(nomes, chave))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        CarregarLinhaNosControles();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // Taken out while the row is still current, since after the delete its values are gone. If
        // the delete fails, they are added back and the error goes on to the caller with the panel
        // still filled.
        m_totais.Subtrair();
        try {
            ds->Delete();
        } catch (...) {
            m_totais.Somar();
            throw;
        }
        Totalizar();
    }
    // Reached after a delete and for any answer other than alter.
    LimparPainel();
}

void TPainelGRID::CarregarLinhaNosControles()
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    for (const TPainelCampo& c : m_campos) {
        TField* f = ds->FindField(c.Campo);
        if (!f || !c.Controle)
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(c.Controle.data())) {
            e->setText(f->Text());
        } else if (auto* cb = qobject_cast<QComboBox*>(c.Controle.data())) {
            const QString texto = f->AsString();
            int escolhido = -1;
            for (int i = 0; i < cb->count() && escolhido < 0; ++i) {
                // Items are compared only up to the field's size: with size 1, a stored A matches
                // the item "A - Ativo". Size 0 compares the whole text. The first match wins, and
                // with none the combo is left without a selection.
                const QString item = f->Size() > 0 ? cb->itemText(i).left(f->Size()) : cb->itemText(i);
                if (item == texto)
                    escolhido = i;
            }
            cb->setCurrentIndex(escolhido);
        }
    }
}

void TPainelGRID::LimparPainel()
{
    // Only line edits are cleared; combo boxes keep their choice.
    for (const TPainelCampo& c : m_campos)
        if (!c.Manter)
            if (auto* e = qobject_cast<QLineEdit*>(c.Controle.data()))
                e->clear();
}

void TPainelGRID::CarregarChavesDaLinha()
{
    TDataSet* ds = DataSet();
    const auto chaves = Chaves();
    if (!ds || ds->IsEmpty() || chaves.isEmpty() || !chaves.first()->Controle || !chaves.first()->Controle->isEnabled())
        return;
    for (const TPainelCampo* c : chaves)
        if (auto* e = qobject_cast<QLineEdit*>(c->Controle.data()))
            if (TField* f = ds->FindField(c->Campo))
                e->setText(f->Text());
    // Emptied before the focus moves below, as those run the controls' enter and exit handlers.
    DefinirCodigoMemorizado(QString());
    QWidget* ultimo = nullptr;
    // Focusing each key in turn runs the exit of the one before: with two keys, the first one's
    // handler runs when the second takes the focus.
    for (const TPainelCampo* c : chaves)
        if (c->Controle && c->Controle->isEnabled() && c->Controle->focusPolicy() != Qt::NoFocus) {
            c->Controle->setFocus();
            ultimo = c->Controle;
        }
    // Moving on from the last key runs its exit: the existing-row question.
    if (ultimo)
        if (QWidget* proximo = ultimo->nextInFocusChain())
            proximo->setFocus();
}

} // namespace tavoren
