/*
 * Turns a declared list of items into the live widgets of a screen and keeps what later actions
 * need. Construir walks the items with a stack of open containers; Criar makes and wires one
 * component, Colocar and Esticar fit it into the innermost container, and Registrar files it by
 * name. The lookups, marks and configuration entries gathered on the way feed the later calls that
 * show, enable, describe or validate controls, so those calls find nothing until Construir has
 * run. The click action of a button item runs through ExecutarSelecao, which compares the grids
 * before and after and tells an empty one which filters were used.
 */
#include "ConstrutorTela.h"
#include "MotivoSemDigitacao.h"

#include "ControlesDados.h"
#include "DBGrid.h"
#include "EventosControle.h"
#include "TaxaEdit.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/TextoDocumento.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace tavoren {

namespace {

const char* const kCorInformacao = "QLineEdit { background: #FFFFE1; }";

// Read-only and without focus, so Tab and clicks pass over it and only the program writes its
// text. Used both for description items and for the names beside a lookup's code.
QLineEdit* NovaDescricao(const QString& nome, bool corInformacao = true)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    MostrarInicioDoTexto(e);
    if (corInformacao)
        e->setStyleSheet(QLatin1String(kCorInformacao));
    return e;
}

// Takes no focus: a click leaves it in the edit being filled in, so that edit is not exited by the
// click.
QToolButton* NovoBotaoAuxiliar(const QString& nome, const QString& texto)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(texto);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A plain option group: a group box of exclusive buttons <name>_0, <name>_1 ... whose property "ItemIndex" is the
// chosen one (-1: none).
QGroupBox* NovasOpcoes(const QString& nome, const QString& titulo, const QStringList& itens)
{
    auto* g = new QGroupBox(titulo);
    g->setObjectName(nome);
    // Kept in step by the buttons' toggled handlers, so whoever reads the property need not look
    // for the checked button.
    g->setProperty("ItemIndex", -1);
    auto* l = new QVBoxLayout(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i]);
        b->setObjectName(nome + QLatin1Char('_') + QString::number(i));
        // Going from button 0 to button 2 makes both signal. The one being unchecked resets the
        // index only while it still holds its own number, so the result is 2 whichever signal
        // comes first: 0, -1, 2 or 0, 2.
        QObject::connect(b, &QRadioButton::toggled, g, [g, i](bool marcado) {
            if (marcado)
                g->setProperty("ItemIndex", i);
            else if (g->property("ItemIndex").toInt() == i)
                g->setProperty("ItemIndex", -1);
        });
        l->addWidget(b);
    }
    return g;
}

// Runs `acao` on the click of a control that is no button but has a clicked() signal (a label acting as a link):
// through an action, whose trigger() slot the signal can reach by its signature.
void LigarClique(QWidget* w, std::function<void()> acao)
{
    // The static type is only QWidget, so the signal is looked up by signature at run time. A
    // control without one simply gets no click action.
    const int sinal = w->metaObject()->indexOfSignal("clicked()");
    if (sinal < 0)
        return;
    auto* gatilho = new QAction(w);
    // Signal and slot are both given as QMetaMethod, a form of connect that cannot take a lambda;
    // the action in between provides the slot. It is a child of the control and goes away with it.
    QObject::connect(w, w->metaObject()->method(sinal), gatilho,
                     gatilho->metaObject()->method(gatilho->metaObject()->indexOfSlot("trigger()")));
    QObject::connect(gatilho, &QAction::triggered, w, std::move(acao));
}

void DefinirGrade(QGridLayout* g, int margens, int espacamento)
{
    // A negative value leaves the layout's own default; zero is a real value and removes the
    // margin or spacing.
    if (margens >= 0)
        g->setContentsMargins(margens, margens, margens, margens);
    if (espacamento >= 0)
        g->setSpacing(espacamento);
}

} // namespace

namespace {

// A plain edit whose text the program writes shows it in one form; what the clerk types stays as typed until he
// leaves it.
void MostrarNaForma(QLineEdit* e, const char* propriedade, std::function<QString(const QString&)> forma)
{
    // The property marks the edit, so other code can tell that its text is kept in this form.
    e->setProperty(propriedade, true);
    // Skipped while the clerk is typing, that is, while the edit has focus and is writable; a
    // read-only edit is formatted even with focus. On Enter editingFinished comes with the focus
    // still there and changes nothing; on leaving, the focus is already gone and the text is
    // formatted.
    const auto formatar = [e, forma = std::move(forma)] {
        if (e->hasFocus() && !e->isReadOnly())
            return;
        // setText fires textChanged and so runs this again. The comparison ends it, provided
        // `forma` leaves its own result alone: "12.5" becomes "12,5", and the second pass finds
        // nothing to change.
        const QString t = forma(e->text());
        if (t != e->text())
            e->setText(t);
    };
    QObject::connect(e, &QLineEdit::textChanged, e, formatar);
    QObject::connect(e, &QLineEdit::editingFinished, e, formatar);
    formatar(); // what it holds already
}

} // namespace

void MostrarComoDinheiro(QLineEdit* e, int casas, int ate)
{
    MostrarNaForma(e, "Dinheiro", [casas, ate](const QString& t) { return TextoDinheiro(t, casas, ate); });
}

// A rate written in the program's own form takes its comma and keeps its places ("12.5" -> "12,5", "10.0000" ->
// "10,0000"): what the screen computes from it reads back the same value.
void MostrarComoTaxa(QWidget* w)
{
    // Matches the whole text, only digits, one point and digits: "-3.10" is converted, while
    // "12,5" and "1.234,50" hold a comma and stay as they are. Being static, it is built once and
    // the lambda can use it without a capture.
    static const QRegularExpression ponto(QStringLiteral("^\\s*-?\\d+\\.\\d+\\s*$"));
    if (auto* e = qobject_cast<QLineEdit*>(w))
        MostrarNaForma(e, "Taxa", [](const QString& t) {
            return ponto.match(t).hasMatch() ? QString(t).replace(u'.', SeparadorDecimal) : t;
        });
}

// One open container while building: its grid and the cell the next component takes.
struct TConstrutorTela::TNivel {
    // Exactly one of grade, abas, formulario and divisao is set for a level, and it decides how
    // Colocar places things there.
    QWidget* widget;
    QGridLayout* grade;
    QTabWidget* abas; // the container is a tab control: its pages are its children
    // Data source name inherited by items and containers inside that name none of their own.
    QString fonte;
    QFormLayout* formulario = nullptr; // a form instead of the grid
    QSplitter* divisao = nullptr;      // a splitter: what is placed in it is a pane
    // Next free cell. Only a grid level reads them; a form or a splitter just appends.
    int linha = 0, coluna = 0;
};

namespace {

// The builder of each screen, for the actions of its lines (TConstrutorTela::Da).
QHash<const QObject*, TConstrutorTela*>& Construtores()
{
    // Local static, so the table exists by the first call, whenever that comes.
    static QHash<const QObject*, TConstrutorTela*> construtores;
    return construtores;
}

} // namespace

TConstrutorTela::TConstrutorTela(QObject* tela) : m_tela(tela)
{
    // A later builder for the same screen takes the entry over.
    Construtores().insert(tela, this);
}

TConstrutorTela::~TConstrutorTela()
{
    // Removes the entry only if it is still this builder's, so the end of an older builder does
    // not unregister the one that replaced it.
    if (Construtores().value(m_tela) == this)
        Construtores().remove(m_tela);
}

TConstrutorTela* TConstrutorTela::Da(const QObject* tela)
{
    // nullptr for a screen that has no builder.
    return Construtores().value(tela);
}

// May run several times on one builder, as ConstruirParte does: sources, controls, marks and
// lookups add up. `area` must have no layout yet, since the first level installs one.
void TConstrutorTela::Construir(QWidget* area, const TDeclaracaoTela& declaracao, const QList<TFonte>& fontes)
{
    // Appended after the earlier ones. FonteDe takes the first match, so a name already known
    // keeps its first source, and the first source ever given stays the fallback.
    for (const TFonte& f : fontes)
        m_fontes << f;
    QList<TNivel> pilha;
    pilha.append({area, new QGridLayout(area), nullptr, QString()});
    // Only lookups added by this call are wired at the end; those of earlier calls are wired
    // already and would otherwise be connected twice.
    const int inicioLookups = int(m_lookups.size());

    for (const TItem& item : declaracao.Itens()) {
        // A reference into the stack, which an append may move in memory. Each case that opens a
        // level therefore finishes with `topo` before appending and then continues with the next
        // item.
        TNivel& topo = pilha.last();
        switch (item.Tipo()) {
        case TTipoItem::Tela: {
            // The screen may be a plain QObject; then it has no title or size to set, but the grid
            // settings and the default source below still count.
            if (auto* w = qobject_cast<QWidget*>(m_tela)) {
                if (!item.Nome().isEmpty())
                    w->setObjectName(item.Nome());
                if (!item.Legenda().isEmpty())
                    w->setWindowTitle(item.Legenda());
                if (item.m_largura > 0)
                    w->resize(item.m_largura, item.m_altura);
            }
            DefinirGrade(topo.grade, item.m_margens, item.m_espacamento);
            topo.fonte = item.NomeFonte();
            continue;
        }
        case TTipoItem::Fim:
            // The root level is never removed, so a surplus Fim does no harm and pilha.last()
            // always exists.
            if (pilha.size() > 1)
                pilha.removeLast();
            continue;
        case TTipoItem::Linha:
            ++topo.linha;
            topo.coluna = 0;
            continue;
        case TTipoItem::Esticar:
            // The empty row below the current one takes the spare height, which keeps the rows
            // above packed at the top.
            if (topo.grade)
                topo.grade->setRowStretch(topo.linha + 1, 1);
            continue;
        case TTipoItem::Espaco:
            // The column itself stays empty and takes the spare width. At column 2, column 2
            // stretches and the next component goes to column 3.
            if (topo.grade)
                topo.grade->setColumnStretch(topo.coluna++, 1);
            continue;
        case TTipoItem::Abas: {
            auto* abas = new QTabWidget;
            abas->setObjectName(item.Nome());
            Registrar(item.Nome(), abas);
            // Its pages scroll, so their contents never make it taller: its own sizes are what it gets.
            Aparencia(item, abas);
            // A column span of -1 reaches to the grid's right edge. Containers default to that,
            // single components to one column.
            Colocar(topo, abas, item.ColunasOcupadas() > 0 ? item.ColunasOcupadas() : -1);
            // Runs before any page exists; a handler here can reach the tab control but not its
            // contents. The same holds for splitters, groups and panels, whose children come with
            // later items.
            if (item.m_em)
                item.m_em(m_tela, abas);
            // A level with no grid: pages enter it through addTab, in the Pagina case.
            pilha.append({abas, nullptr, abas, item.NomeFonte().isEmpty() ? topo.fonte : item.NomeFonte()});
            continue;
        }
        case TTipoItem::Divisao: {
            auto* divisao = new QSplitter(item.m_sentido);
            divisao->setObjectName(item.Nome());
            // Dragging the handle cannot shrink a pane to nothing.
            divisao->setChildrenCollapsible(false);
            Registrar(item.Nome(), divisao);
            Aparencia(item, divisao);
            Colocar(topo, divisao, item.ColunasOcupadas() > 0 ? item.ColunasOcupadas() : -1);
            Esticar(topo, item);
            if (item.m_em)
                item.m_em(m_tela, divisao);
            TNivel nivel{divisao, nullptr, nullptr, item.NomeFonte().isEmpty() ? topo.fonte : item.NomeFonte()};
            nivel.divisao = divisao;
            pilha.append(nivel);
            continue;
        }
        case TTipoItem::Pagina:
        case TTipoItem::Grupo:
        case TTipoItem::Painel: {
            QWidget* w;
            // -2 stands for "not given" and is replaced by the container's own default below:
            // spacing 4 for a page, margin 0 for a panel. Any negative value still left keeps the
            // layout's default.
            int espacamento = item.m_espacamento, margens = item.m_margens;
            if (item.Tipo() == TTipoItem::Pagina) {
                w = new QWidget;
                auto* rolagem = new QScrollArea;
                // The page's contents live in `w`, inside the scroll area that becomes the tab.
                // Names, marks and handlers refer to `w`, so looking a page up by name gives the
                // inner widget.
                rolagem->setWidget(w);
                rolagem->setWidgetResizable(true);
                rolagem->setFrameShape(QFrame::NoFrame);
                if (topo.abas)
                    topo.abas->addTab(rolagem, item.Legenda());
                if (espacamento == -2)
                    espacamento = 4;
            } else if (item.Tipo() == TTipoItem::Grupo) {
                w = new QGroupBox(item.Legenda());
            } else {
                auto* f = new QFrame;
                if (item.m_moldura)
                    f->setFrameShape(QFrame::StyledPanel);
                w = f;
                if (margens == -2)
                    margens = 0;
            }
            w->setObjectName(item.Nome());
            Registrar(item.Nome(), w);
            if (item.m_oculto)
                w->hide();
            if (!item.m_conf.isEmpty())
                m_porConf.append({{w}, item.m_conf});
            // What enters the parent's layout: the container itself, or the scroll area put around
            // it. Size limits and tooltip go to this outer widget, the style sheet to the
            // container.
            QWidget* colocado = w;
            if (!item.m_rolagem.isEmpty()) {
                auto* area = new QScrollArea;
                area->setObjectName(item.m_rolagem);
                area->setWidgetResizable(true);
                area->setWidget(w);
                Registrar(item.m_rolagem, area);
                colocado = area;
            }
            Aparencia(item, colocado);
            if (!item.m_estilo.isEmpty())
                w->setStyleSheet(item.m_estilo);
            // A page already got its place through addTab.
            if (item.Tipo() != TTipoItem::Pagina) {
                Colocar(topo, colocado, item.ColunasOcupadas() > 0 ? item.ColunasOcupadas() : -1);
                Esticar(topo, item);
            }
            QGridLayout* grade = nullptr;
            QFormLayout* formulario = nullptr;
            if (item.m_formulario) {
                formulario = new QFormLayout(w);
                if (margens >= 0)
                    formulario->setContentsMargins(margens, margens, margens, margens);
                if (espacamento >= 0)
                    formulario->setSpacing(espacamento);
            } else {
                grade = new QGridLayout(w);
                DefinirGrade(grade, margens, espacamento);
            }
            for (const QString& m : item.m_marcas)
                m_marcados[m] << w;
            // Adjustments come once the layout is installed, so they can change it, and before the
            // screen's own handler, which sees the adjusted container.
            for (const auto& ajuste : item.m_ajustes)
                ajuste(w);
            if (item.m_em)
                item.m_em(m_tela, w);
            pilha.append({w, grade, nullptr, item.NomeFonte().isEmpty() ? topo.fonte : item.NomeFonte(), formulario});
            continue;
        }
        case TTipoItem::Dado:
            // Builds no widget and takes no cell.
            continue;
        default:
            break;
        }

        // A component: its label, itself, then what follows it on the line (lookup, register button).
        QWidget* w = Criar(item, topo);
        QLabel* rotulo = nullptr;
        // Check boxes, buttons, option groups and plain labels carry the caption themselves; a
        // separate label would show it twice.
        const bool comRotulo = !item.Legenda().isEmpty()
            && (item.Tipo() == TTipoItem::Campo || item.Tipo() == TTipoItem::Edit || item.Tipo() == TTipoItem::Combo
                || item.Tipo() == TTipoItem::Memo || item.Tipo() == TTipoItem::Controle);
        if (comRotulo) {
            rotulo = new QLabel(item.Legenda());
            // SelecaoVazia finds a control's label by this name, and by the same prefix tells it
            // from a label that is an item of its own.
            rotulo->setObjectName(QStringLiteral("Label_") + item.Nome());
            Registrar(rotulo->objectName(), rotulo);
            if (!topo.formulario)
                Colocar(topo, rotulo, 1);
        }
        // In a form the control and its companions share one row widget.
        QHBoxLayout* linhaFormulario = nullptr;
        // Without companions the control goes straight into the form's field column, and no extra
        // row widget is needed.
        if (topo.formulario && (item.m_lookup || !item.m_botoes.isEmpty())) {
            auto* campo = new QWidget;
            linhaFormulario = new QHBoxLayout(campo);
            linhaFormulario->setContentsMargins(0, 0, 0, 0);
            linhaFormulario->addWidget(w);
            if (rotulo)
                topo.formulario->addRow(rotulo, campo);
            else
                topo.formulario->addRow(campo);
        } else if (topo.formulario) {
            if (rotulo)
                topo.formulario->addRow(rotulo, w);
            else
                topo.formulario->addRow(w);
        } else {
            Colocar(topo, w, item.ColunasOcupadas() > 0 ? item.ColunasOcupadas() : 1);
            Esticar(topo, item);
        }
        // Adds a companion next to the component. In a form row `colunas` becomes the stretch
        // factor of an edit, and buttons get 0 and keep their size; in a grid it is the number of
        // columns taken.
        auto acompanhar = [&](QWidget* c, int colunas) {
            if (linhaFormulario)
                linhaFormulario->addWidget(c, qobject_cast<QLineEdit*>(c) ? colunas : 0);
            else
                Colocar(topo, c, colunas);
        };
        // Everything that belongs to this component: control, buttons, descriptions and label.
        // Hiding and the configuration switch act on the whole list, so no orphan label or button
        // stays behind.
        QList<QWidget*> linha{w};
        if (item.m_lookup) {
            TLookupConstruido l{qobject_cast<QLineEdit*>(w), {}, nullptr, item.m_lookup};
            // However the screen wires the lookup (the builder's, its own, a side panel's search), its code box is
            // as wide as its code.
            ManterLarguraCodigo(l.codigo, [lookup = item.m_lookup]() -> std::optional<bool> {
                return lookup->CodigoNumerico();
            });
            // A plain edit is bound to no record, so the lookup is told which source to work with,
            // and only when the item itself names one; the source inherited from the container
            // does not count here.
            if (item.Tipo() == TTipoItem::Edit && !item.NomeFonte().isEmpty())
                l.registro = FonteDe(item.NomeFonte());
            auto* botao = NovoBotaoAuxiliar(item.m_botaoLookup, QStringLiteral("..."));
            Registrar(botao->objectName(), botao);
            // Buttons have marks of their own, apart from the control's, so a screen can switch
            // them separately.
            for (const QString& m : item.m_marcasBotoes)
                m_marcados[m] << botao;
            acompanhar(botao, 1);
            l.botao = botao;
            linha << botao;
            for (const auto& [nome, colunas] : item.m_descricoes) {
                QLineEdit* d = NovaDescricao(nome, DescricoesCorInformacao);
                Registrar(nome, d);
                acompanhar(d, colunas);
                // The room a code box no wider than its code leaves goes to the name beside it, not to the labels.
                if (!linhaFormulario && topo.grade && l.descricoes.isEmpty())
                    topo.grade->setColumnStretch(topo.coluna - 1, std::max(1, topo.grade->columnStretch(topo.coluna - 1)));
                // Appended after the stretch test above, which relies on the list still being
                // empty to pick out the first description.
                l.descricoes << d;
                linha << d;
            }
            m_lookups << l;
        }
        for (const TItem::TBotaoLinha& b : item.m_botoes) {
            auto* botao = NovoBotaoAuxiliar(b.nome, b.texto);
            Registrar(botao->objectName(), botao);
            for (const QString& m : item.m_marcasBotoes)
                m_marcados[m] << botao;
            acompanhar(botao, 1);
            // Runs the action directly, not through ExecutarSelecao, so these buttons never change
            // a grid's empty text. The button is the connection's context, which ends the
            // connection with it.
            if (b.acao)
                QObject::connect(botao, &QToolButton::clicked, botao, [tela = m_tela, botao, acao = b.acao] {
                    acao(tela, botao);
                });
            linha << botao;
        }
        if (rotulo)
            linha << rotulo;
        // Hidden one by one, so showing the parent later does not bring them back. An item that
        // also has a configuration column is shown again by AplicarConfiguracao when that column
        // says yes.
        if (item.m_oculto)
            for (QWidget* x : linha)
                x->hide();
        if (!item.m_conf.isEmpty())
            m_porConf.append({linha, item.m_conf});
        // Only the control gets the mark, not its label or companions.
        for (const QString& m : item.m_marcas)
            m_marcados[m] << w;
        // Last step for the item: the control is placed, and its label, buttons and descriptions
        // are already registered, so the handler can find them by name.
        if (item.m_em)
            item.m_em(m_tela, w);
    }

    // Wiring waits until every item is built. With the flag off, the lookups still stay in
    // m_lookups for descriptions and validation, and the screen connects them itself.
    if (LigarLookups)
        for (int i = inicioLookups; i < m_lookups.size(); ++i) {
            const TLookupConstruido& l = m_lookups[i];
            if (l.codigo)
                l.lookup->Ligar(l.codigo, l.descricoes, l.botao, l.registro);
        }
    // What the built screen shows the clerk reads from its start, under titles it shows whole.
    MostrarInicioDosTextos(area);
    CaberTitulosDe(area);
}

// Builds a piece of the screen apart from the main area. It comes back without a parent, so the
// caller has to place it; its controls join the same name table as the rest of the screen.
QWidget* TConstrutorTela::ConstruirParte(const TDeclaracaoTela& declaracao, std::initializer_list<TFonte> fontes)
{
    auto* parte = new QFrame;
    Construir(parte, declaracao, fontes);
    // After Construir, because a Tela item in the declaration may have set margins of its own.
    parte->layout()->setContentsMargins(0, 0, 0, 0);
    return parte;
}

// Makes the control, applies what all kinds share, then connects the handlers. It does not place
// the control: Construir does, because a label may have to come first.
QWidget* TConstrutorTela::Criar(const TItem& item, TNivel& nivel)
{
    // The item's own source name wins over the container's. A name not found ends at the first
    // source (FonteDe).
    const QString fonteNome = item.NomeFonte().isEmpty() ? nivel.fonte : item.NomeFonte();
    TDataSource* fonte = FonteDe(fonteNome);
    // Bound needs a field name. A long text has one too but gets a plain memo, noted in
    // m_textosLongos with its field instead of being tied to the source.
    const bool ligado = !item.NomeCampo().isEmpty() && !item.m_textoLongo;
    QWidget* w = nullptr;
    switch (item.Tipo()) {
    case TTipoItem::Campo: {
        auto* e = new TDBEdit;
        e->setObjectName(item.Nome());
        e->SetDataSource(fonte);
        e->SetDataField(item.NomeCampo());
        w = e;
        break;
    }
    case TTipoItem::Edit:
        w = new QLineEdit;
        break;
    case TTipoItem::Descricao:
        w = NovaDescricao(item.Nome());
        break;
    case TTipoItem::Check:
        if (ligado) {
            auto* c = new TDBCheckBox;
            c->setText(item.Legenda());
            // .Itens({}, {checked, unchecked}): values other than "S" / "N".
            if (item.m_valores.size() == 2) {
                c->ValueChecked = item.m_valores[0];
                c->ValueUnchecked = item.m_valores[1];
            }
            c->SetDataSource(fonte);
            c->SetDataField(item.NomeCampo());
            w = c;
        } else {
            w = new QCheckBox(item.Legenda());
        }
        break;
    case TTipoItem::Combo:
        if (ligado) {
            auto* c = new TDBComboBox;
            c->SetItems(item.m_itens, item.m_valores);
            c->SetDataSource(fonte);
            c->SetDataField(item.NomeCampo());
            w = c;
        } else {
            auto* c = new QComboBox;
            c->addItems(item.m_itens);
            w = c;
        }
        break;
    case TTipoItem::Opcoes:
        if (ligado) {
            auto* r = new TDBRadioGroup(item.Legenda());
            r->setObjectName(item.Nome()); // the buttons are named after it
            r->SetItems(item.m_itens, item.m_valores);
            r->SetDataSource(fonte);
            r->SetDataField(item.NomeCampo());
            w = r;
        } else {
            w = NovasOpcoes(item.Nome(), item.Legenda(), item.m_itens);
        }
        break;
    case TTipoItem::Memo:
        if (ligado) {
            auto* m = new TDBMemo;
            m->SetDataSource(fonte);
            m->SetDataField(item.NomeCampo());
            w = m;
        } else {
            auto* m = new QPlainTextEdit;
            if (item.m_textoLongo)
                m_textosLongos.append({m, item.NomeCampo()});
            w = m;
        }
        break;
    case TTipoItem::Botao: {
        auto* b = new QToolButton;
        b->setText(item.Legenda());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::NoFocus);
        w = b;
        break;
    }
    case TTipoItem::Comando: {
        // Enter moves between controls: no button is a dialog's default one.
        auto* b = new QPushButton(item.Legenda());
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case TTipoItem::Rotulo:
        w = new QLabel(item.Legenda());
        break;
    case TTipoItem::Grade: {
        auto* g = new TDBGrid(fonte);
        // AdicionarColuna hands back the new column, and the money form is set on it for every
        // column, on or off.
        for (const TColunaGrade& c : item.m_colunasGrade)
            g->AdicionarColuna(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura)
                ->SetDinheiro(c.forma == TFormaColuna::Dinheiro);
        // Choice lists go in after all columns exist, since they are matched by field name; a list
        // for a field that has no column is skipped.
        for (const auto& [campo, itens] : item.m_listasColunas)
            if (TColumn* c = g->ColumnByFieldName(campo))
                c->PickList = itens;
        w = g;
        break;
    }
    case TTipoItem::Controle:
        // The factory gives the control; without one, an empty widget still holds the item's name
        // and its place.
        w = item.m_fabrica ? item.m_fabrica() : new QWidget;
        break;
    default:
        w = new QWidget;
        break;
    }
    w->setObjectName(item.Nome());
    Registrar(item.Nome(), w);

    // Declared sizes are set before the automatic width for amounts further down, which only steps
    // in when no width was declared.
    Aparencia(item, w);
    if (!item.m_estilo.isEmpty())
        w->setStyleSheet(item.m_estilo);
    // Other kinds of control ignore a declared alignment.
    if (item.m_alinhamento) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setAlignment(item.m_alinhamento);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setAlignment(item.m_alinhamento);
    }
    // A read-only item is declared for showing: no stop of the clerk's road that must say why it takes no typing.
    if (item.m_somenteLeitura)
        MarcarSomenteExibicao(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (item.m_somenteLeitura)
            e->setReadOnly(true);
        if (item.m_senha)
            e->setEchoMode(QLineEdit::Password);
        if (!item.m_indicativo.isEmpty())
            e->setPlaceholderText(item.m_indicativo);
        // A plain edit's size is the most it takes, its mask what the typing follows (a bound one takes its
        // field's).
        if (!qobject_cast<TDBEdit*>(e)) {
            if (item.m_tamanho > 0)
                e->setMaxLength(item.m_tamanho);
            if (!item.m_mascara.isEmpty())
                e->setProperty("Mascara", item.m_mascara);
            if (item.m_dinheiro)
                MostrarComoDinheiro(e, item.m_dinheiro, item.m_dinheiroAte);
        }
        // An amount shows whole, however many edits share its line: room for "999.999,99" at least; a quantity
        // shown with its thousands ("#,##0") for "999.999".
        const QString exibicao = item.m_def.DisplayFormat();
        if (!item.m_larguraMinima && !item.m_larguraMaxima) {
            // A CNPJ or CPF shows punctuated (TextoDocumento.h): room for the longer, a CNPJ's.
            const bool documento = qobject_cast<TDBEdit*>(e) && exibicao.isEmpty()
                                   && NomeCampoDocumento(item.m_def.FieldName());
            // The order of the tests matters: a display format "#,##0.00" holds both "0.00" and
            // "#,##0", and must get the wider "999.999,99". With no match there is no minimum.
            const char* maior = item.m_dinheiro || exibicao.contains(QLatin1String("0.00")) ? "999.999,99"
                                : exibicao.contains(QLatin1String("#,##0"))                ? "999.999"
                                : documento                                                 ? "00.000.000/0000-00"
                                                                                            : nullptr;
            // The sample's width in the edit's current font plus 16 pixels; a larger minimum
            // already there is kept.
            if (maior)
                e->setMinimumWidth(std::max(e->minimumWidth(),
                                            e->fontMetrics().horizontalAdvance(QLatin1String(maior)) + 16));
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && item.m_somenteLeitura) {
        m->setReadOnly(true);
    }
    // Adjustments run after the declared properties, so they can override them, and before the
    // handlers are connected, so what they change does not set off the screen's actions.
    for (const auto& ajuste : item.m_ajustes)
        ajuste(w);

    // Handlers, each on the event the control has for it.
    QObject* tela = m_tela;
    // Captures copies of the screen and the control, not the builder, so these handlers keep
    // working if the builder is gone.
    auto ligar = [tela, w](const TAcaoItem& acao) { return [tela, w, acao] { acao(tela, w); }; };
    // Only true buttons go through ExecutarSelecao. A label acting as a link runs its action
    // alone, and no grid's empty text is set afterwards.
    if (item.m_aoClicar) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QObject::connect(b, &QAbstractButton::clicked, w,
                             [this, vivo = std::weak_ptr<int>(m_vivo), tela, w, acao = item.m_aoClicar] {
                                 // The button may outlive the builder, and `this` may be used only
                                 // while the builder lives. Once it is gone, the action still
                                 // runs, just without the message for empty lists.
                                 if (vivo.expired())
                                     acao(tela, w);
                                 else
                                     ExecutarSelecao([&] { acao(tela, w); });
                             });
        else
            LigarClique(w, ligar(item.m_aoClicar));
    }
    // Sets the control's one OnEnter handler. TCompCtrl leaves an event that already has a
    // handler, so such a control gets no focus colour on entry; the same goes for OnExit below.
    if (item.m_aoEntrar) {
        const TAcaoItem acao = item.m_aoEntrar;
        TEventosControle::De(w)->OnEnter = [tela, acao](QWidget* controle) { acao(tela, controle); };
    }
    if (item.m_aoSair) {
        const TAcaoItem acao = item.m_aoSair;
        TEventosControle::De(w)->OnExit = [tela, acao](QWidget* controle) { acao(tela, controle); };
    }
    // Combo boxes and edits report only what the clerk does: activated and textEdited stay silent
    // when the program sets a value. Check boxes and option buttons use toggled, which fires for
    // program changes too.
    if (item.m_aoMudar) {
        const auto mudou = ligar(item.m_aoMudar);
        if (auto* c = qobject_cast<QComboBox*>(w))
            QObject::connect(c, qOverload<int>(&QComboBox::activated), w, mudou);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            QObject::connect(e, &QLineEdit::textEdited, w, mudou);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            QObject::connect(c, &QCheckBox::toggled, w, mudou);
        else
            for (QRadioButton* b : w->findChildren<QRadioButton*>())
                QObject::connect(b, &QRadioButton::toggled, w, [mudou](bool marcado) {
                    // One choice toggles two buttons, the old off and the new on; testing for the
                    // checked one makes the action run once.
                    if (marcado)
                        mudou();
                });
    }
    return w;
}

// Must follow Colocar, since it acts on what was placed last: the last pane of a splitter, or the
// column just before the next free one. An edit placed at column 1 over 3 columns leaves the next
// free column at 4, so column 3 stretches.
void TConstrutorTela::Esticar(TNivel& nivel, const TItem& item)
{
    // A splitter has one direction only, so any declared stretch makes the pane the one that
    // grows.
    if (nivel.divisao && item.m_esticada)
        nivel.divisao->setStretchFactor(nivel.divisao->count() - 1, 1);
    if (!nivel.grade)
        return;
    if (item.m_esticada & Qt::Vertical)
        nivel.grade->setRowStretch(nivel.linha, 1);
    if (item.m_esticada & Qt::Horizontal)
        nivel.grade->setColumnStretch(nivel.coluna - 1, 1);
}

// Zero means not declared: the widget keeps its own limits.
void TConstrutorTela::Aparencia(const TItem& item, QWidget* w)
{
    if (!item.m_dica.isEmpty())
        w->setToolTip(item.m_dica);
    if (item.m_larguraMinima > 0)
        w->setMinimumWidth(item.m_larguraMinima);
    if (item.m_larguraMaxima > 0)
        w->setMaximumWidth(item.m_larguraMaxima);
    if (item.m_alturaMaxima > 0)
        w->setMaximumHeight(item.m_alturaMaxima);
    if (item.m_alturaMinima > 0)
        w->setMinimumHeight(item.m_alturaMinima);
}

// Puts a widget into the level in the level's own way. Inside a form it takes a row of its own
// across both columns.
void TConstrutorTela::Colocar(TNivel& nivel, QWidget* w, int colunas)
{
    if (nivel.formulario) {
        nivel.formulario->addRow(w);
        return;
    }
    if (nivel.divisao) {
        nivel.divisao->addWidget(w);
        return;
    }
    if (!nivel.grade)
        return;
    nivel.grade->addWidget(w, nivel.linha, nivel.coluna, 1, colunas);
    // With 3 columns from column 2, cells 2 to 4 are taken and the next is 5. A span of -1 moves
    // on by just one, so whatever should come below the widget needs a new line first.
    nivel.coluna += colunas > 0 ? colunas : 1;
}

void TConstrutorTela::Registrar(const QString& nome, QWidget* w)
{
    // An item without a name cannot be looked up and takes no part in the walks over m_ordem.
    if (nome.isEmpty())
        return;
    // m_ordem keeps the order of declaration, which the hash does not; SelecaoVazia needs it to
    // list the filters as the clerk reads them.
    if (!m_controles.contains(nome))
        m_ordem << w;
    m_controles.insert(nome, w);
}

// ---- what an empty selection looked for --------------------------------------------------------------------------

namespace {

// The page of a tab set a widget stands on, or nullptr.
QWidget* PaginaDe(const QWidget* w)
{
    // QTabWidget keeps its pages in an inner stack, so a page's tab control is its parent's
    // parent, and indexOf confirms that the widget really is a page. The climb starts at the
    // widget itself: a page gives itself, and with nested tab sets the innermost page wins.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (const QWidget* pai = p->parentWidget(); pai && pai->parentWidget()
                                                     && qobject_cast<QTabWidget*>(pai->parentWidget())
                                                     && qobject_cast<QTabWidget*>(pai->parentWidget())->indexOf(
                                                            const_cast<QWidget*>(p)) >= 0)
            return const_cast<QWidget*>(p);
    return nullptr;
}

// Shown when its page is: not hidden by itself or a container up to the window (the pages of tab sets aside).
bool Mostrado(const QWidget* w)
{
    // isHidden tells of a widget hidden on its own account, while isVisible would also be false
    // whenever the window is not shown. A tab set hides the pages not in front, which says nothing
    // about the filter, so pages are let through.
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden() && PaginaDe(p) != p)
            return false;
    return true;
}

} // namespace

// Composes the sentence shown in an empty grid from its title and the filters in use, such as:
// Nenhum registro em "Pedidos" atende à seleção (Cliente: 12; Valor: 10 a 20). The values are read
// at the moment of the call.
QString TConstrutorTela::SelecaoVazia(const TDBGrid* Grade) const
{
    QWidget* pagina = PaginaDe(Grade);
    QString assunto;
    if (pagina) {
        auto* abas = qobject_cast<QTabWidget*>(pagina->parentWidget()->parentWidget());
        assunto = LegendaSemSinais(abas->tabText(abas->indexOf(pagina)));
    }
    // Without a tab title the nearest titled group box around the grid names it; the climb stops
    // at the grid's page, so a box outside the tab set is not taken.
    for (const QWidget* p = Grade->parentWidget(); assunto.isEmpty() && p && p != pagina; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p))
            assunto = LegendaSemSinais(g->title());
    QStringList partes;
    QString rotuloPendente;
    bool continua = false; // the last part takes a value without a label of its own
    for (QWidget* w : m_ordem) {
        // Filters on another tab page do not concern this grid, while those outside any tab set
        // count for every grid. A control deleted meanwhile reads as null and is passed over.
        if (!w || w == Grade || !Mostrado(w) || !w->isEnabled() || (PaginaDe(w) && PaginaDe(w) != pagina))
            continue;
        QString valor;
        bool proprioRotulo = false;
        // Bound controls show the data of a record, not something the clerk is searching for.
        if (qobject_cast<TDBEdit*>(w) || qobject_cast<TDBComboBox*>(w) || qobject_cast<TDBCheckBox*>(w))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
            valor = e->text().trimmed();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            valor = c->currentText().trimmed();
        else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
            valor = d->text().trimmed();
        else if (auto* k = qobject_cast<QCheckBox*>(w); k && k->isChecked()) {
            // Only a checked box says something, and its caption is the whole statement.
            valor = LegendaSemSinais(k->text());
            proprioRotulo = true;
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !w->objectName().startsWith(u"Label_")) {
            // A free-standing label waits for the next value. An edit "Valor" with 10, a label "a"
            // and an unlabelled edit with 20 give "Valor: 10 a 20".
            rotuloPendente = LegendaSemSinais(l->text());
            continue;
        } else
            continue;
        if (valor.isEmpty()) {
            // The label belonged to this empty filter; kept, it would be attached to the next
            // value.
            rotuloPendente.clear();
            continue;
        }
        const auto* rotulo = qobject_cast<const QLabel*>(m_controles.value(QStringLiteral("Label_") + w->objectName()));
        if (proprioRotulo)
            partes << valor;
        else if (rotulo)
            partes << LegendaSemSinais(rotulo->text()) + QStringLiteral(": ") + valor;
        else if (continua)
            // A value without a label of its own goes on with the one before it ("03/01/2027 a 31/01/2027").
            partes.last() += (rotuloPendente.isEmpty() ? QStringLiteral(" ") : u' ' + rotuloPendente + u' ') + valor;
        else
            partes << (rotuloPendente.isEmpty() ? valor : rotuloPendente + QStringLiteral(": ") + valor);
        // True only once a part has been added, so partes.last() above always exists. A check box
        // closes its part: the value after it starts a new one.
        continua = !proprioRotulo;
        rotuloPendente.clear();
    }
    // Only the title passes through arg(); the filters are joined on afterwards, so a "%1" typed
    // by the clerk appears as typed.
    return (assunto.isEmpty() ? QStringLiteral("Nenhum registro atende à seleção")
                              : QStringLiteral("Nenhum registro em \"%1\" atende à seleção").arg(assunto))
           + (partes.isEmpty() ? QString() : QStringLiteral(" (") + partes.join(QStringLiteral("; ")) + u')') + u'.';
}

// Wraps a click: notes each grid's count, runs the selection, then gives a message to the grids
// that it opened and left empty.
void TConstrutorTela::ExecutarSelecao(const std::function<void()>& Selecao) const
{
    const QHash<TDBGrid*, quint64> antes = AberturasListas();
    // The selection may close the screen, and with it the builder.
    const std::weak_ptr<int> vivo = m_vivo;
    // Both are locals, because `this` may be gone when Selecao returns. Members are touched again
    // only if the screen and the builder are both still there.
    const QPointer<QObject> viva(m_tela);
    Selecao();
    if (viva && !vivo.expired())
        DizerListasVazias(antes);
}

QHash<TDBGrid*, quint64> TConstrutorTela::AberturasListas() const
{
    QHash<TDBGrid*, quint64> aberturas;
    for (const QPointer<QWidget>& w : m_ordem)
        if (auto* g = qobject_cast<TDBGrid*>(w.data()))
            aberturas.insert(g, g->Aberturas());
    return aberturas;
}

// `Antes` must come from AberturasListas, taken before the selection ran.
void TConstrutorTela::DizerListasVazias(const QHash<TDBGrid*, quint64>& Antes) const
{
    for (auto it = Antes.cbegin(); it != Antes.cend(); ++it) {
        // Still one of the screen's (the click may have rebuilt a part).
        TDBGrid* g = nullptr;
        // The stored pointer is only compared until it is found among the living controls, since
        // its grid may have been deleted; a deleted one is null in m_ordem and never matches.
        for (const QPointer<QWidget>& w : m_ordem)
            if (w.data() == it.key())
                g = it.key();
        if (!g)
            continue;
        const TDataSet* ds = g->DataSet();
        // A changed count shows that this click touched the list, even if it was empty before as
        // well. Grids the click left alone keep the text they had.
        if (g->Aberturas() != it.value() && ds && ds->Active() && ds->IsEmpty())
            g->DefinirTextoVazio(SelecaoVazia(g));
    }
}

TDataSource* TConstrutorTela::FonteDe(const QString& nome) const
{
    // An unknown or empty name falls back to the first source, so a screen with a single source
    // need not name it. Without sources the result is nullptr.
    for (const TFonte& f : m_fontes)
        if (nome == QLatin1String(f.nome))
            return f.fonte;
    return m_fontes.isEmpty() ? nullptr : m_fontes.first().fonte;
}

QList<QWidget*> TConstrutorTela::Marcados(const QString& marca) const
{
    return m_marcados.value(marca);
}

// Has to be called by the screen, and again whenever the configuration changes: Construir only
// collects the entries. It sets both ways, so it also decides over items declared hidden.
void TConstrutorTela::AplicarConfiguracao() const
{
    for (const auto& [widgets, coluna] : m_porConf) {
        const bool sim = ConfSim(coluna);
        for (QWidget* w : widgets)
            w->setVisible(sim);
    }
}

void TConstrutorTela::Habilitar(const QString& marca, bool ativo) const
{
    for (QWidget* w : m_marcados.value(marca)) {
        // Text controls turn read-only instead of disabled, so their contents can still be
        // selected and copied. With `ativo` true an item declared read-only becomes writable too
        // if it carries the mark.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!ativo);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(!ativo);
        else
            w->setEnabled(ativo);
    }
}

void TConstrutorTela::Habilitar(const QString& marca, bool ativo, const QString& motivo) const
{
    Habilitar(marca, ativo);
    // The reason is stored whatever `ativo` is, and only on text controls; the others are disabled
    // outright and can take no typing.
    for (QWidget* w : m_marcados.value(marca))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            DefinirMotivoSemDigitacao(w, motivo);
}

// Refills the names beside bound codes from the record's current values; nullptr covers every
// source. Codes in plain edits are left alone, having no field to read.
void TConstrutorTela::PreencherDescricoes(const TDataSource* fonte) const
{
    for (const TLookupConstruido& l : m_lookups) {
        auto* e = qobject_cast<TDBEdit*>(l.codigo);
        if (!e || (fonte && e->DataSource() != fonte))
            continue;
        const TField* f = e->Field();
        // A numeric 0 counts as no code, so nothing is looked up and the names are cleared. The
        // test for a missing field comes first, and `f` is used below only when this is false.
        const bool vazio = !f || f->IsNull() || (f->IsNumeric() && f->AsInteger() == 0);
        const QStringList textos = vazio ? QStringList() : l.lookup->Descricoes(f->Value(), &f->DataSet());
        // value(i) gives an empty text past the end of the list, so a code without descriptions
        // also clears the names of the record shown before.
        for (int i = 0; i < l.descricoes.size(); ++i)
            l.descricoes[i]->setText(textos.value(i));
    }
}

// Gives the first bound code with this field, from any source when `fonte` is nullptr. The pointer
// leads into m_lookups, so do not keep it across another Construir, which may add entries and move
// the list.
const TConstrutorTela::TLookupConstruido* TConstrutorTela::LookupDoCampo(const QString& campo,
                                                                          const TDataSource* fonte) const
{
    for (const TLookupConstruido& l : m_lookups)
        if (auto* e = qobject_cast<TDBEdit*>(l.codigo);
            e && e->DataField() == campo && (!fonte || e->DataSource() == fonte))
            return &l;
    return nullptr;
}

void TConstrutorTela::ValidarCodigoExistente(QWidget* controle) const
{
    auto* edit = qobject_cast<TDBEdit*>(controle);
    // An empty code passes: whether a value is required is not decided here. A control that is no
    // lookup's code passes as well.
    if (!edit || edit->text().isEmpty())
        return;
    // Checks the text on screen rather than the field's value, so a code just typed and not yet
    // stored is covered.
    for (const TLookupConstruido& l : m_lookups)
        if (l.codigo == edit && !l.lookup->Existe(edit->text(), edit->Field() ? &edit->Field()->DataSet() : nullptr)) {
            const QString nome = edit->Field() ? edit->Field()->DisplayName() : edit->objectName();
            // The message goes out as UTF-8. The caller must catch it, since an exception must not
            // travel through Qt's event loop.
            throw std::runtime_error(QStringLiteral("Código \"%1\" inexistente!").arg(nome).toStdString());
        }
}

} // namespace tavoren
