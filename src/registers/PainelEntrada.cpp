/*
 * Drives an entry panel from its declaration to the written row. Construir creates the controls,
 * sorts them into the lookup, description, control and column lists, and installs default
 * handlers; DefinirChave and DefinirConfirmacao then replace or wrap those handlers, so they have
 * to be called after it. Leaving the key edit goes through SairChave, which validates the key,
 * finds its row and loads, deletes or clears. Enter in the confirming edit goes through Confirmar,
 * where the derived panel's Validar and Escrever do the work and exceptions carry refusals back.
 * m_textoEntrada, the key text last seen, decides whether leaving counts as a change.
 */
#include "PainelEntrada.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// Dynamic property with the index a list returns to in Limpar; Construir sets it to 0, and another
// value set afterwards is respected.
const char* const kIndicePadrao = "IndicePadrao";

void Maiusculas(QLineEdit* e)
{
    // textEdited comes only from the user's typing, not from setText, so the rewrite below does
    // not call this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = RemoverAcentos(t).toUpper();
        if (u != t) {
            // setText moves the cursor to the end; without restoring it, typing in the middle of a
            // word would continue at its end.
            const int pos = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(pos);
        }
    });
}

} // namespace

TPainelEntrada::TPainelEntrada(const QString& titulo, const QString& nome, TDataSource& fonte, QWidget* parent)
    : QGroupBox(titulo, parent), m_fonte(fonte)
{
    setObjectName(nome);
    // Leaving the group box for another control of the same window clears the panel; a dialog taking the focus
    // (a question, a search list) does not.
    AoSairDoGrupo(this, [this] { Limpar(); });
}

void TPainelEntrada::Construir(const TDeclaracaoTela& declaracao)
{
    m_componentes.LigarLookups = false; // the panel's own code-edit protocol, below
    m_componentes.DescricoesCorInformacao = false;
    m_componentes.Construir(this, declaracao, {{"tabela", &m_fonte}});
    // Only edits declared with a column enter m_colunas, the list that CarregarColunas and
    // LerColunas walk.
    for (const TItem& item : declaracao.Itens())
        if (item.Tipo() == TTipoItem::Edit && !item.NomeCampo().isEmpty())
            m_colunas.append({m_componentes.Controle<QLineEdit>(item.Nome()), item.NomeCampo()});
    // Buttons and descriptions of the code edits, collected so that the loop over the line edits
    // below skips them. The code edits themselves are not in it and get the common treatment
    // there.
    QList<QWidget*> companheiros;
    for (const TConstrutorTela::TLookupConstruido& l : m_componentes.Lookups()) {
        m_lookups.insert(l.codigo, l);
        companheiros << l.botao;
        for (QLineEdit* d : l.descricoes) {
            companheiros << d;
            m_descricoes << d;
        }
        m_controles << l.botao;
        QLineEdit* e = l.codigo;
        auto* b = l.botao;
        // Typing blanks the description, while a code set by program keeps it. SairChave relies on
        // the blank description to know that a code needs validating again.
        connect(e, &QLineEdit::textEdited, this, [e, d = l.descricoes] {
            LimparDescricaoCodigoAlterado(e, QList<QWidget*>(d.begin(), d.end()));
        });
        // A space is consumed and opens the list instead of being typed, except in a disabled or
        // read-only edit; other keys pass the numeric filter.
        TEventosControle::De(e)->OnKeyPress = [b](QWidget* w, QChar& k) {
            if (k == QChar(u' ')) {
                k = QChar();
                if (w->isEnabled() && !static_cast<QLineEdit*>(w)->isReadOnly())
                    b->click();
                return;
            }
            FiltrarTeclaNumerica(k);
        };
        // The panel is the receiver of this connection, which is how DefinirConfirmacao can remove
        // it later.
        connect(b, &QAbstractButton::clicked, this, [this, e] {
            e->setFocus();
            Pesquisar(e);
        });
    }
    // Edits and lists: cleared with the panel, enabled with it, coloured while focused, their caption as hint.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (companheiros.contains(e))
            continue;
        m_controles << e;
        if (auto* rotulo = m_componentes.Controle<QLabel>(QStringLiteral("Label_") + e->objectName()))
            e->setToolTip(rotulo->text());
        TEventosControle::De(e)->OnEnter = [](QWidget* w) { DestacarCorCampo(w); };
        TEventosControle::De(e)->OnExit = [](QWidget* w) { RestaurarCorCampo(w); };
    }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->setProperty(kIndicePadrao, 0);
        m_controles << c;
    }
    for (QWidget* w : m_componentes.Marcados(QStringLiteral("valor"))) {
        static_cast<QLineEdit*>(w)->setAlignment(Qt::AlignRight);
        TEventosControle::De(w)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    }
    for (QWidget* w : m_componentes.Marcados(QStringLiteral("maiusculas")))
        Maiusculas(static_cast<QLineEdit*>(w));
    // A panel may have no grid. With one, the panel's layout must be a QGridLayout holding the
    // grid directly, and the grid's row takes the spare height.
    if ((Grade = findChild<TDBGrid*>())) {
        Grade->SetReadOnly(true);
        Grade->OnDblClick = [this](TDBGrid&) { CarregarChaveDaGrade(); };
        int linha, coluna, linhas, colunas;
        auto* grade = static_cast<QGridLayout*>(layout());
        grade->getItemPosition(grade->indexOf(Grade), &linha, &coluna, &linhas, &colunas);
        grade->setRowStretch(linha, 1);
    }
}

// Expects Construir to have run, since it looks the edit up in m_lookups. A key with a lookup gets
// m_descricaoChave, and that pointer later makes ChaveDigitada validate the code instead of taking
// the text as typed.
void TPainelEntrada::DefinirChave(QLineEdit* e)
{
    m_chave = e;
    if (m_lookups.contains(e)) {
        m_descricaoChave = m_lookups[e].descricoes.value(0);
        m_botaoChave = m_lookups[e].botao;
    }
    // These two handlers replace the ones from Construir, so the colouring is repeated in them.
    TEventosControle::De(e)->OnEnter = [this](QWidget* w) {
        DestacarCorCampo(w);
        m_textoEntrada = m_chave->text();
    };
    TEventosControle::De(e)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        // Focus lost while a search list is open is not treated as leaving the key.
        if (!TFormPesquisa::Memoria().PesquisaAberta)
            SairChave(m_chave->text() != m_textoEntrada);
    };
}

void TPainelEntrada::DefinirConfirmacao(QLineEdit* e, bool EscolhaConfirma)
{
    if (EscolhaConfirma && m_lookups.contains(e)) {
        QAbstractButton* botao = m_lookups[e].botao;
        // Without this the handler from Construir would stay connected and one click would run the
        // search twice.
        disconnect(botao, &QAbstractButton::clicked, this, nullptr);
        connect(botao, &QAbstractButton::clicked, this, [this, e] {
            e->setFocus();
            if (Pesquisar(e))
                Confirmar();
        });
    }
    m_confirmacao = e;
    // Enter here writes the row instead of moving on, and the field says so.
    e->setProperty("EnterComoTab", false);
    const auto* rotulo = m_componentes.Controle<QLabel>(QStringLiteral("Label_") + e->objectName());
    DefinirAvisoEnter(e, AvisoEnterIncluiLinha(rotulo ? rotulo->text() : e->objectName()));
    // The earlier handler is kept for the other keys, so a code edit still opens its list on space
    // and filters its digits.
    TKeyPressEvent anterior = TEventosControle::De(e)->OnKeyPress;
    TEventosControle::De(e)->OnKeyPress = [this, anterior](QWidget* w, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            Confirmar();
            return;
        }
        if (anterior)
            anterior(w, k);
    };
}

void TPainelEntrada::Habilitar(bool editando, bool gerencial)
{
    // The management right counts only for panels with m_gerencial: editando true and gerencial
    // false disables such a panel but enables the others.
    const bool ativo = editando && (!m_gerencial || gerencial);
    for (QWidget* w : m_controles)
        w->setEnabled(ativo);
    for (QLineEdit* d : m_descricoes)
        d->setEnabled(ativo);
    Limpar();
}

// Buttons in m_controles match neither cast and are left alone. The remembered key text is emptied
// too, so leaving the emptied key edit afterwards does not count as a change.
void TPainelEntrada::Limpar()
{
    for (QWidget* w : m_controles) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(c->property(kIndicePadrao).toInt());
    }
    for (QLineEdit* d : m_descricoes)
        d->clear();
    m_textoEntrada.clear();
}

// Null for an edit without a lookup and for a lookup of another class than TLookup; callers have
// to test it.
const TLookup* TPainelEntrada::LookupDe(QLineEdit* e) const
{
    return m_lookups.contains(e) ? dynamic_cast<const TLookup*>(m_lookups[e].lookup) : nullptr;
}

bool TPainelEntrada::Pesquisar(QLineEdit* e)
{
    const TLookup* l = LookupDe(e);
    if (!l)
        return false;
    const QList<QLineEdit*>& d = m_lookups[e].descricoes;
    return MostrarPesquisaControles({e}, QList<QWidget*>(d.begin(), d.end()), l->Listagem(ValoresLookup()), true,
                                    true, true);
}

bool TPainelEntrada::ValidarCodigo(QLineEdit* e)
{
    const TLookup* l = LookupDe(e);
    if (!l || e->text().trimmed().isEmpty())
        return false;
    const TConstrutorTela::TLookupConstruido& c = m_lookups[e];
    // A list left without a choice would put back the code remembered from an earlier entry of the panel, and that
    // code would then be written as if chosen: nothing is remembered across the panel's rows.
    DefinirCodigoMemorizado(QString());
    const QVariantList valores = l->Valores(ValoresLookup());
    // Success needs the validation, a code still present afterwards and a filled first
    // description, so the lookup must have at least one description edit.
    return ValidarCodigoCampo(nullptr, e, QList<QWidget*>(c.descricoes.begin(), c.descricoes.end()), l->SQLCodigo(),
                              l->Listagem(valores), c.botao, true, false, valores)
        && !e->text().trimmed().isEmpty() && !c.descricoes.first()->text().isEmpty();
}

QString TPainelEntrada::ChaveDigitada()
{
    if (m_descricaoChave)
        return ValidarCodigo(m_chave) ? m_chave->text().trimmed() : QString();
    return m_chave->text().trimmed();
}

void TPainelEntrada::SairChave(bool alterado)
{
    if (!m_chave || m_chave->text().trimmed().isEmpty())
        return;
    // A code edit whose description was blanked by typing is validated again even when its text came back.
    const bool validar = m_descricaoChave && m_descricaoChave->text().isEmpty();
    if (!alterado && !validar)
        return;
    TDataSet* ds = m_fonte.DataSet();
    const QString chave = ChaveDigitada();
    // Taken after validation, which works on the edit itself, so leaving again with the same text
    // does not repeat the question.
    m_textoEntrada = m_chave->text();
    // Localizar comes last because it moves the dataset; the row it finds is the one Carregar
    // reads and Delete removes below.
    if (!alterado || chave.isEmpty() || !ds || !ds->Active() || ds->IsEmpty() || !Localizar(chave))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        Carregar();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        ds->Delete();
        AposExcluir();
    }
    Limpar();
}

void TPainelEntrada::CarregarChaveDaGrade()
{
    TDataSet* ds = m_fonte.DataSet();
    // Habilitar disables the key outside editing, which also turns the double click off.
    if (!m_chave || !m_chave->isEnabled() || !ds || !ds->Active() || ds->IsEmpty())
        return;
    m_chave->setText(ChaveDaLinha());
    DefinirCodigoMemorizado(QString());
    if (m_descricaoChave)
        m_descricaoChave->clear();
    m_chave->setFocus();
    SairChave(true);
    m_chave->setFocus();
}

void TPainelEntrada::Confirmar()
{
    TDataSet* ds = m_fonte.DataSet();
    if (!ds || !ds->Active())
        return;
    // Cancels a row left half written by Escrever, so a refusal leaves no pending edit in the
    // dataset.
    auto desfazer = [&] {
        m_adicionando = false;
        if (ds->IsEditing())
            ds->Cancel();
    };
    try {
        // Validar runs before the dataset is touched, and Limpar only after Escrever succeeds, so
        // a refusal keeps the typed values.
        Validar();
        m_adicionando = true;
        Escrever();
        m_adicionando = false;
        Limpar();
        if (m_chave)
            m_chave->setFocus();
    } catch (const TRecusaPainel& r) {
        desfazer();
        if (!r.mensagem.isEmpty())
            MostrarMensagem(r.mensagem, tmAdvertencia);
        if (r.controle)
            r.controle->setFocus();
    } catch (const TExcecaoDataSet& e) {
        desfazer();
        MostrarMensagem(e.message(), tmAdvertencia);
        // The control is found through a dynamic property of the panel: a field named parcod looks
        // for Controle_parcod. Without that property the focus stays where it is.
        if (e.Campo())
            if (QWidget* w = property(("Controle_" + e.Campo()->FieldName()).toLatin1().constData()).value<QWidget*>())
                w->setFocus();
    } catch (const std::exception& e) {
        desfazer();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

QDate TPainelEntrada::LerData(QLineEdit* e)
{
    // Text without digits, such as a mask showing only its slashes, counts as empty.
    if (ExtrairDigitos(e->text()).isEmpty())
        return QDate();
    const QString completa = CompletarData(e->text());
    if (!ValidarData(completa))
        throw TRecusaPainel{QString(), e}; // the date check has warned
    return QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
}

QString TPainelEntrada::TextoData(const TField& f)
{
    return f.IsNull() ? QString() : f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

namespace {

enum class TTipoColuna { Texto, Data, Numero };

// Shared by loading and reading so both treat a column alike. Types not listed, integers among
// them, travel as plain text without number formatting.
TTipoColuna TipoColuna(const TField& f)
{
    switch (f.DataType()) {
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
        return TTipoColuna::Data;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return TTipoColuna::Numero;
    default:
        return TTipoColuna::Texto;
    }
}

} // namespace

void TPainelEntrada::CarregarColunas()
{
    TDataSet& d = *m_fonte.DataSet();
    for (const TEditColuna& c : m_colunas) {
        const TField& f = d[c.Coluna];
        switch (TipoColuna(f)) {
        case TTipoColuna::Data:
            c.Edit->setText(TextoData(f));
            break;
        case TTipoColuna::Numero:
            c.Edit->setText(f.IsNull() ? QString() : FormatFloat(QStringLiteral("#,##0.00"), f.AsFloat()));
            break;
        case TTipoColuna::Texto:
            c.Edit->setText(f.IsNull() ? QString() : f.AsString().trimmed());
            break;
        }
    }
}

// Reads everything before a row is opened, because LerData can throw; an empty date or text stays
// a null value.
QList<TPainelEntrada::TValorColuna> TPainelEntrada::LerColunas()
{
    TDataSet& d = *m_fonte.DataSet();
    QList<TValorColuna> valores;
    for (const TEditColuna& c : m_colunas) {
        QVariant valor;
        switch (TipoColuna(d[c.Coluna])) {
        case TTipoColuna::Data:
            if (const QDate data = LerData(c.Edit); data.isValid())
                valor = data;
            break;
        case TTipoColuna::Numero:
            valor = ConverterTextoNumero(c.Edit->text());
            break;
        case TTipoColuna::Texto:
            if (const QString texto = c.Edit->text().trimmed(); !texto.isEmpty())
                valor = texto;
            break;
        }
        valores.append({c.Coluna, valor});
    }
    return valores;
}

void TPainelEntrada::EscreverColunas(const QList<TValorColuna>& Valores)
{
    TDataSet& d = *m_fonte.DataSet();
    // The type of the value, not of the column, picks the setter, and null is tested first so it
    // clears the field. The dataset must already be in edit or insert state.
    for (const TValorColuna& v : Valores) {
        TField& f = d[v.Coluna];
        if (v.Valor.isNull())
            f.Clear();
        else if (v.Valor.typeId() == QMetaType::QDate)
            f.SetAsDate(v.Valor.toDate());
        else if (v.Valor.typeId() == QMetaType::Double)
            f.SetAsFloat(v.Valor.toDouble());
        else
            f.SetAsString(v.Valor.toString());
    }
}

void ColocarPainel(QWidget* Onde, QWidget* Painel, int Linha)
{
    auto* g = qobject_cast<QGridLayout*>(Onde->layout());
    if (!g)
        return;
    // An empty QGridLayout still reports one row, hence the separate case for row 0. With 4 rows
    // and 3 columns and no Linha given, the panel goes to row index 4 across 3 columns.
    g->addWidget(Painel, Linha >= 0 ? Linha : g->isEmpty() ? 0 : g->rowCount(), 0, 1, qMax(1, g->columnCount()));
}

} // namespace tavoren
