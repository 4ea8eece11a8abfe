/*
 * Makes the lines of a screen declaration and derives from them the field definitions and default
 * values of each data source. The free functions return a TItem of one type. Its modifiers only
 * record settings, and whatever needs the real widget is kept as a function to run on it later.
 * The list stays flat: nesting exists only as container lines matched by Fim(). PercorrerCampos
 * replays that nesting with a stack to find each field's source and page, and both Campos and
 * Padroes are built on that walk, so they agree on which lines count.
 */
#include "DeclaracaoTela.h"

#include "ControlesDados.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QUrl>
#include <QWidget>

namespace tavoren {

namespace {

// Opens the address an edit holds when it is double-clicked.
class TAbrirEndereco : public QObject {
public:
    // The filter is a child of the control it watches, so it is destroyed with it and nobody else
    // has to delete it.
    TAbrirEndereco(QWidget* controle, bool email) : QObject(controle), m_email(email)
    {
        controle->installEventFilter(this);
    }
    bool eventFilter(QObject* controle, QEvent* evento) override
    {
        auto* edit = qobject_cast<QLineEdit*>(controle);
        // Stays empty when the control is not a QLineEdit, so on any other widget a double click
        // opens nothing.
        const QString endereco = edit ? edit->text().trimmed() : QString();
        if (evento->type() == QEvent::MouseButtonDblClick && !endereco.isEmpty())
            QDesktopServices::openUrl(m_email ? QUrl(QStringLiteral("mailto:") + endereco)
                                              : QUrl::fromUserInput(endereco));
        // Never consumes the event: the edit still gets the double click and selects text as
        // usual.
        return false;
    }

private:
    bool m_email;
};

} // namespace

// Null texts become empty strings. The field name goes both into the line and into its definition,
// and the modifiers then shape that definition.
TItem::TItem(TTipoItem tipo, const char* nome, const char* campo, const char* legenda)
    : m_tipo(tipo),
      m_nome(QString::fromUtf8(nome ? nome : "")),
      m_campo(QString::fromUtf8(campo ? campo : "")),
      m_legenda(QString::fromUtf8(legenda ? legenda : "")),
      m_def(QString::fromUtf8(campo ? campo : ""))
{
}

TItem& TItem::Itens(const QStringList& itens, const QStringList& valores)
{
    m_itens = itens;
    m_valores = valores;
    return *this;
}

TItem& TItem::Minusculas()
{
    return Ajuste([](QWidget* w) { w->setProperty("Minusculas", true); });
}

TItem& TItem::Endereco(bool email)
{
    // `email` is captured by value because the adjustment runs after this call has returned. Each
    // control it runs on gets a filter of its own.
    return Minusculas().Ajuste([email](QWidget* w) { new TAbrirEndereco(w, email); });
}

TItem& TItem::Ajuste(std::function<void(QWidget*)> ajuste)
{
    // Appended, not replaced, so adjustments add up: Endereco() alone leaves two, the property and
    // the filter.
    m_ajustes << std::move(ajuste);
    return *this;
}

TItem& TItem::ColunasItens(int n)
{
    // The data-bound group lays out its own buttons. With n of 0 or less a plain group keeps its
    // layout, which also keeps the divisions below from dividing by zero.
    return Ajuste([n](QWidget* w) {
        if (auto* grupo = dynamic_cast<TDBRadioGroup*>(w)) {
            grupo->DefinirColunas(n);
            return;
        }
        // A plain option group: its buttons laid again in n columns.
        if (auto* grupo = qobject_cast<QGroupBox*>(w); grupo && n > 0) {
            const QList<QRadioButton*> botoes = grupo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            // A widget takes no second layout while it has one, so the old one must go first.
            // Deleting it leaves the buttons alive, as they are children of the group.
            delete grupo->layout();
            auto* l = new QGridLayout(grupo);
            // Fills row by row: with n = 3, the fifth button (i = 4) goes to row 1, column 1.
            for (int i = 0; i < botoes.size(); ++i)
                l->addWidget(botoes[i], i / n, i % n);
        }
    });
}

TItem& TItem::Lookup(const TLookupTela& lookup, const char* botao, std::initializer_list<TDescricaoLookup> descricoes)
{
    // Only the address is kept, so the lookup must outlive this line and its copies.
    m_lookup = &lookup;
    m_botaoLookup = QString::fromUtf8(botao);
    for (const TDescricaoLookup& d : descricoes)
        m_descricoes.append({QString::fromUtf8(d.nome), d.colunas});
    return *this;
}

// A name in m_campo is not enough: an Edit given one by Coluna() defines no field, nor does a long
// text.
bool TItem::DefineCampo() const
{
    switch (m_tipo) {
    case TTipoItem::Campo:
    case TTipoItem::Check:
    case TTipoItem::Combo:
    case TTipoItem::Opcoes:
    case TTipoItem::Memo:
    case TTipoItem::Dado:
        return !m_campo.isEmpty() && !m_textoLongo;
    default:
        return false;
    }
}

TFieldDef TItem::Definicao(int pagina) const
{
    // Works on a copy, so the same line can be asked again with another page without carrying the
    // earlier Tag.
    TFieldDef d = m_def;
    const QString titulo = m_tituloCampo.isEmpty() ? m_legenda : m_tituloCampo;
    if (!titulo.isEmpty())
        d.DisplayLabel(titulo);
    // Page 0 sets no Tag, so a field on the first page and one outside any tab control come out
    // alike.
    if (pagina > 0)
        d.Tag(pagina);
    return d;
}

// ---- the lines --------------------------------------------------------------------------------------------------

TItem Tela(const char* nome, const char* titulo) { return TItem(TTipoItem::Tela, nome, "", titulo); }
TItem Abas(const char* nome) { return TItem(TTipoItem::Abas, nome); }
TItem Pagina(const char* nome, const char* legenda) { return TItem(TTipoItem::Pagina, nome, "", legenda); }
TItem Grupo(const char* nome, const char* titulo) { return TItem(TTipoItem::Grupo, nome, "", titulo); }
TItem Painel(const char* nome) { return TItem(TTipoItem::Painel, nome); }
TItem Divisao(const char* nome, Qt::Orientation sentido)
{
    TItem i(TTipoItem::Divisao, nome);
    i.m_sentido = sentido;
    return i;
}
TItem Fim() { return TItem(TTipoItem::Fim); }
TItem Linha() { return TItem(TTipoItem::Linha); }
TItem Esticar() { return TItem(TTipoItem::Esticar); }
TItem Espaco() { return TItem(TTipoItem::Espaco); }
TItem Campo(const char* nome, const char* campo, const char* legenda) { return TItem(TTipoItem::Campo, nome, campo, legenda); }
TItem Edit(const char* nome, const char* legenda) { return TItem(TTipoItem::Edit, nome, "", legenda); }
TItem Descricao(const char* nome) { return TItem(TTipoItem::Descricao, nome); }
TItem Check(const char* nome, const char* campo, const char* texto) { return TItem(TTipoItem::Check, nome, campo, texto); }
TItem Combo(const char* nome, const char* campo, const char* legenda) { return TItem(TTipoItem::Combo, nome, campo, legenda); }
TItem Opcoes(const char* nome, const char* campo, const char* titulo) { return TItem(TTipoItem::Opcoes, nome, campo, titulo); }
TItem Memo(const char* nome, const char* campo, const char* legenda) { return TItem(TTipoItem::Memo, nome, campo, legenda); }
TItem Botao(const char* nome, const char* texto) { return TItem(TTipoItem::Botao, nome, "", texto); }
TItem Comando(const char* nome, const char* texto) { return TItem(TTipoItem::Comando, nome, "", texto); }
TItem Rotulo(const char* nome, const char* texto) { return TItem(TTipoItem::Rotulo, nome, "", texto); }
TItem Faixa(const char* nome, const char* texto)
{
    return Rotulo(nome, texto)
        .Estilo("QLabel { background: #004080; color: white; font-weight: bold; padding: 4px; }")
        .Alinhamento(Qt::AlignCenter);
}
TItem Dado(const char* campo) { return TItem(TTipoItem::Dado, "", campo); }

TItem Grade(const char* nome, const char* fonte, std::initializer_list<TColunaGrade> colunas)
{
    // The explicit vector selects the other overload; passing the list itself would call this
    // function again without end.
    return Grade(nome, fonte, std::vector<TColunaGrade>(colunas));
}

// The columns hold plain `const char*`, which are not copied, so their texts must live as long as
// the declaration; string literals do.
TItem Grade(const char* nome, const char* fonte, std::vector<TColunaGrade> colunas)
{
    TItem i(TTipoItem::Grade, nome);
    i.Fonte(fonte);
    i.m_colunasGrade = std::move(colunas);
    return i;
}

TItem Controle(const char* nome, std::function<QWidget*()> fabrica)
{
    TItem i(TTipoItem::Controle, nome);
    i.m_fabrica = std::move(fabrica);
    return i;
}

TItem SeletorData(const char* nome)
{
    return Controle<QDateEdit>(nome).Ajuste([](QWidget* w) {
        // The static cast holds because Controle<QDateEdit> makes exactly that widget.
        auto* d = static_cast<QDateEdit*>(w);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    });
}

// ---- the declaration ------------------------------------------------------------------------------------------

namespace {

// The types that Fim() closes. One missing here would open no level, and its Fim() would then
// close the container around it.
bool AbreContainer(TTipoItem t)
{
    return t == TTipoItem::Abas || t == TTipoItem::Pagina || t == TTipoItem::Grupo || t == TTipoItem::Painel
        || t == TTipoItem::Divisao;
}

} // namespace

std::vector<TFieldDef> TDeclaracaoTela::Campos(const QString& fonte) const
{
    std::vector<TFieldDef> r;
    PercorrerCampos(fonte, [&](const TItem& i, int pagina) { r.push_back(i.Definicao(pagina)); });
    return r;
}

QString TDeclaracaoTela::NomeAbas() const
{
    // A nested tab control is declared after the one that holds it, so the first found is never an
    // inner one.
    for (const TItem& i : m_itens)
        if (i.Tipo() == TTipoItem::Abas)
            return i.Nome();
    return QString();
}

QList<QPair<QString, QVariant>> TDeclaracaoTela::Padroes(const QString& fonte) const
{
    QList<QPair<QString, QVariant>> r;
    PercorrerCampos(fonte, [&](const TItem& i, int) {
        // An invalid QVariant means Padrao() was not given. When a field is declared twice, only
        // its first line is looked at, so a default on the second has no effect.
        if (i.m_padrao.isValid())
            r.append({i.NomeCampo(), i.m_padrao});
    });
    return r;
}

void TDeclaracaoTela::PercorrerCampos(const QString& fonte, const std::function<void(const TItem&, int)>& f) const
{
    QSet<QString> vistos;
    // The open containers: their source and, for a page of the outermost tab control, its index.
    struct Nivel {
        QString fonte;
        int pagina;
        bool abas;
        int paginas; // pages seen so far, for a tab control
    };
    QList<Nivel> pilha{{QString(), 0, false, 0}};
    for (const TItem& i : m_itens) {
        Nivel& topo = pilha.last();
        // A line without a source of its own takes that of the innermost open container, which may
        // itself have inherited it.
        const QString propria = i.NomeFonte().isEmpty() ? topo.fonte : i.NomeFonte();
        if (i.Tipo() == TTipoItem::Tela) {
            // Sets the source of the bottom level only. Containers opened earlier already hold
            // their own copy, hence the screen line comes first.
            pilha.first().fonte = i.NomeFonte();
            continue;
        }
        if (i.Tipo() == TTipoItem::Fim) {
            // The bottom level is never removed, so a surplus Fim() is ignored and `pilha.last()`
            // stays valid.
            if (pilha.size() > 1)
                pilha.removeLast();
            continue;
        }
        if (AbreContainer(i.Tipo())) {
            // Inherited unless the container is a page of the outermost tab control. Fields in a
            // group box on its third page get 2, and so do those on every page of a tab control
            // nested there.
            int pagina = topo.pagina;
            // Only the pages of the outermost tab control number the fields.
            const bool externa = std::none_of(pilha.begin(), pilha.end() - 1, [](const Nivel& n) { return n.abas; })
                && topo.abas;
            if (i.Tipo() == TTipoItem::Pagina && topo.abas) {
                if (externa)
                    pagina = topo.paginas;
                // Counted before the append below, which may move the list's storage and leave
                // `topo` dangling.
                ++topo.paginas;
            }
            pilha.append({propria, pagina, i.Tipo() == TTipoItem::Abas, 0});
            continue;
        }
        // The source is checked before the name is recorded, so a field of the same name in
        // another source does not use it up.
        if (!i.DefineCampo() || propria != fonte || vistos.contains(i.NomeCampo()))
            continue;
        vistos.insert(i.NomeCampo());
        f(i, topo.pagina);
    }
}

} // namespace tavoren
