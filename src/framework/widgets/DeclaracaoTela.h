#pragma once
// A screen declared once: one line per component, in the order they stand on the screen. From the lines the
// builder (ConstrutorTela.h) makes each data-aware control, its label and its place, and the declaration gives the
// field definitions of the datasets it owns (Campos), so a field is written in one place only.
//
//     const TDeclaracaoTela& TelaBanco()
//     {
//         static const TDeclaracaoTela t{
//             Tela("FormBanco", "Bancos").Dimensoes(600, 300),
//             Campo("DBEditBanCod", "bancod", "Código").Exibicao("000"),
//             Campo("DBEditBanDes", "bandes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio(),
//             Linha(),
//             Campo("DBEditMunCod", "banmuncod", "Município").Lookup(Lookups::Municipio, "sbMun", {{"EditMunDes", 2}}),
//             Esticar(),
//         };
//         return t;
//     }
//
// Layout: every container (the screen, a page, a group box, a panel) is a grid. Components go left to right in
// the current row of the innermost open container; Linha() starts the next row. A component with a caption takes
// a label cell ("Label_<name>") and then its own cells (Colunas, default 1). A container opens where it stands
// (spanning the rest of the row unless Colunas says otherwise) and runs until its Fim(); pages stand in the open
// Abas. Esticar() gives the container's free height to the space below its rows; Espaco() a stretching empty cell.
//
// Data: a component bound to a field names the field and, when it is not the default one, the data source
// (Fonte: a name the screen maps to a TDataSource when building). Modifiers of the field (Tamanho, Fixo,
// Obrigatorio, Mascara, Exibicao, Edicao, TituloCampo) make the TFieldDef; its Tag is the index of the page the
// control stands on, so a refused field opens its page. Dado() declares a field without a control.
//
// Behaviour stays in the screen class: Em() sets a member pointer of the screen to the control, Ao...() runs a
// member function (or any callable, or a TAcaoItem that receives the screen and the control) on the control's
// event, Marca() tags controls the screen treats alike.

#include "framework/data/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tavoren {

// What the builder asks of a code lookup; the lookup catalogue (CatalogoLookups.h) implements it.
class TLookupTela {
public:
    virtual ~TLookupTela() = default;
    // Ties a code edit (QLineEdit or TDBEdit), its description edits and its search button to the lookup.
    // `registro`: for an edit bound to no field, the source whose record the lookup's condition reads (nullptr: the
    // edit's own, or none).
    virtual void Ligar(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                       TDataSource* registro = nullptr) const = 0;
    // The descriptions of a code, in the order of the description edits ('' each when the code names nothing).
    // `registro`: the dataset the code edit is bound to, whose record a condition may read (nullptr: none).
    virtual QStringList Descricoes(const QVariant& codigo, const TDataSet* registro) const = 0;
    // True when the code names a row that may be chosen.
    virtual bool Existe(const QVariant& codigo, const TDataSet* registro) const = 0;
    // Whether its codes are numbers (else letters): what its code box is as wide as.
    virtual bool CodigoNumerico() const { return true; }
};

enum class TTipoItem {
    Tela, Abas, Pagina, Grupo, Painel, Divisao, Fim, Linha, Esticar, Espaco,
    Campo, Edit, Descricao, Check, Combo, Opcoes, Memo, Botao, Comando, Rotulo, Grade, Dado, Controle
};

// A description edit of a lookup: its name and the cells it takes.
struct TDescricaoLookup {
    const char* nome;
    int colunas = 1;
};

// How a grid's column shows its values: as its field does, or as money ("1.234,50") whatever the field declares.
enum class TFormaColuna { Campo, Dinheiro };

// A column of a grid: field, title, width in pixels (0: the grid's own) and form.
struct TColunaGrade {
    const char* campo;
    const char* titulo;
    int largura = 0;
    TFormaColuna forma = TFormaColuna::Campo;
};
// A money column: {"pvivltotal", "Total", 90, ColunaDinheiro}.
inline constexpr TFormaColuna ColunaDinheiro = TFormaColuna::Dinheiro;

// A handler of a line: receives the screen being built and the line's control.
using TAcaoItem = std::function<void(QObject* tela, QWidget* controle)>;

// One line of a declaration. Made by the functions below and shaped by the modifiers, each returning the line.
class TItem {
public:
    TItem(TTipoItem tipo, const char* nome = "", const char* campo = "", const char* legenda = "");

    // ---- place
    TItem& Colunas(int n) { m_colunas = n; return *this; }
    TItem& Fonte(const char* fonte) { m_fonte = QString::fromUtf8(fonte); return *this; }
    // Containers: margins and spacing of their grid (-1: the style's).
    TItem& Margens(int px) { m_margens = px; return *this; }
    // Containers: a form instead of a grid - each component on a row of its own, its label to the left (components
    // without a label take the whole row; a line's companions stand beside its control).
    TItem& Formulario() { m_formulario = true; return *this; }
    // Containers: their contents scroll, in a scroll area of that name.
    TItem& Rolagem(const char* nomeArea) { m_rolagem = QString::fromUtf8(nomeArea); return *this; }
    // Panels: a sunken frame around them.
    TItem& Moldura() { m_moldura = true; return *this; }
    // The line's row takes the container's free height (Qt::Horizontal: its column the free width).
    TItem& Esticada(Qt::Orientations sentido = Qt::Vertical) { m_esticada = sentido; return *this; }
    TItem& Espacamento(int px) { m_espacamento = px; return *this; }
    // The screen line: its window size.
    TItem& Dimensoes(int largura, int altura) { m_largura = largura; m_altura = altura; return *this; }

    // ---- the field's definition
    // The field's size; a plain edit's most characters.
    TItem& Tamanho(int n) { m_def.Size(n); m_tamanho = n; return *this; }
    TItem& Fixo() { m_def.FixedChar(); return *this; }
    TItem& Obrigatorio() { m_def.Required(); return *this; }
    TItem& Mascara(const char* m)
    {
        m_mascara = QString::fromUtf8(m);
        m_def.EditMask(m_mascara);
        return *this;
    }
    TItem& Exibicao(const char* f) { m_def.DisplayFormat(QString::fromUtf8(f)); return *this; }
    // Money, shown as "1.234,50" wherever it stands: a field's display form; a plain edit shows in that form what
    // the program writes into it ("25.9" -> "25,90") while the clerk is not typing there. A unit value of a screen
    // whose values carry four places: `.Dinheiro(4)` ("1.234,5000"); one that shows its cents and the places it
    // carries: `.Dinheiro(2, 4)` ("25,90", "25,1234").
    TItem& Dinheiro(int casas = 2, int ate = 0)
    {
        m_def.Money(casas, ate);
        m_dinheiro = casas;
        m_dinheiroAte = ate;
        return *this;
    }
    TItem& Edicao(const char* f) { m_def.EditFormat(QString::fromUtf8(f)); return *this; }
    // The field's display label when it differs from the caption (messages name the field by it).
    TItem& TituloCampo(const char* t) { m_tituloCampo = QString::fromUtf8(t); return *this; }
    // The field's value in a new record (TDeclaracaoTela::Padroes).
    TItem& Padrao(const QVariant& valor) { m_padrao = valor; return *this; }
    // A plain edit's column in a dataset its owner copies it to and from (an entry panel's row):
    // the edit stays plain and defines no field.
    TItem& Coluna(const char* campo) { m_campo = QString::fromUtf8(campo); return *this; }

    // ---- the control
    TItem& SomenteLeitura() { m_somenteLeitura = true; return *this; }
    TItem& Oculto() { m_oculto = true; return *this; }
    TItem& Dica(const char* dica) { m_dica = QString::fromUtf8(dica); return *this; }
    TItem& Senha() { m_senha = true; return *this; }
    // Letters kept as typed, not upper-cased (e-mail and web addresses).
    TItem& Minusculas();
    // A web page's or an e-mail address: letters kept as typed, and a double click opens it (the browser, the mail
    // program).
    TItem& Site() { return Endereco(false); }
    TItem& Email() { return Endereco(true); }
    // The grey text an empty edit shows.
    TItem& TextoIndicativo(const char* texto) { m_indicativo = QString::fromUtf8(texto); return *this; }
    TItem& LarguraMinima(int px) { m_larguraMinima = px; return *this; }
    TItem& LarguraMaxima(int px) { m_larguraMaxima = px; return *this; }
    TItem& AlturaMaxima(int px) { m_alturaMaxima = px; return *this; }
    TItem& AlturaMinima(int px) { m_alturaMinima = px; return *this; }
    TItem& Largura(int px) { return LarguraMinima(px).LarguraMaxima(px); }
    TItem& Estilo(const char* folha) { m_estilo = QString::fromUtf8(folha); return *this; }
    TItem& Alinhamento(Qt::Alignment a) { m_alinhamento = a; return *this; }
    // Items of a list or option group; with values, the field holds the value at the chosen item's position.
    TItem& Itens(const QStringList& itens, const QStringList& valores = {});
    // An option group's items laid out in `n` columns (one by default).
    TItem& ColunasItens(int n);
    // A grid's column edited by choosing one of these texts only (TColumn::PickList).
    TItem& ListaColuna(const char* campo, const QStringList& itens)
    {
        m_listasColunas.emplace_back(QString::fromUtf8(campo), itens);
        return *this;
    }
    // Tags the control: the screen gets every control of a tag (TConstrutorTela::Marcados).
    TItem& Marca(const char* marca) { m_marcas << QString::fromUtf8(marca); return *this; }
    // Tags the line's companion buttons (the lookup's search button and the "+").
    TItem& MarcaBotoes(const char* marca) { m_marcasBotoes << QString::fromUtf8(marca); return *this; }
    // Any further setting of the control.
    TItem& Ajuste(std::function<void(QWidget*)> ajuste);
    // A memo whose column the row's update never writes: a plain memo that the screen's long texts load and save
    // by their own statements (TConstrutorTela::TextosLongos, TextosLongos.h); the field is not the dataset's.
    TItem& TextoLongo() { m_textoLongo = true; return *this; }
    // Shown (with its label and companions) only when the company's setting column holds "S"
    // (TConstrutorTela::AplicarConfiguracao).
    TItem& SeConf(const char* coluna) { m_conf = QString::fromUtf8(coluna); return *this; }

    // A code lookup: after the edit, its search button ("...") and its description edits; the catalogue's entry
    // ties them together (TLookupTela::Ligar) unless the builder leaves that to its owner. On a plain edit, Fonte()
    // names the record the lookup's condition reads.
    TItem& Lookup(const TLookupTela& lookup, const char* botao, std::initializer_list<TDescricaoLookup> descricoes);
    // A button after the line's control (and its lookup): "+" opening another screen, or any other.
    TItem& Cadastro(const char* botao, std::function<void()> abrir) { return ComBotao(botao, "+", std::move(abrir)); }
    template <class F> TItem& ComBotao(const char* botao, const char* texto, F acao)
    {
        m_botoes.append({QString::fromUtf8(botao), QString::fromUtf8(texto), TItem::acao(acao)});
        return *this;
    }

    // ---- behaviour: a member of the screen class set to the control, handlers run on its events
    template <class Tela, class W> TItem& Em(W* Tela::*membro)
    {
        m_em = [membro](QObject* tela, QWidget* w) {
            if (auto* t = dynamic_cast<Tela*>(tela))
                t->*membro = dynamic_cast<W*>(w);
        };
        return *this;
    }
    // Click of a button or check box (or of any control with a clicked() signal).
    template <class F> TItem& AoClicar(F f) { m_aoClicar = acao(f); return *this; }
    // Leaving the control (OnExit).
    template <class F> TItem& AoSair(F f) { m_aoSair = acao(f); return *this; }
    // Entering the control (OnEnter).
    template <class F> TItem& AoEntrar(F f) { m_aoEntrar = acao(f); return *this; }
    // A choice of a list or option group, the text of a plain edit edited.
    template <class F> TItem& AoMudar(F f) { m_aoMudar = acao(f); return *this; }

    // ---- read by the builder
    TTipoItem Tipo() const { return m_tipo; }
    const QString& Nome() const { return m_nome; }
    const QString& NomeCampo() const { return m_campo; }
    const QString& Legenda() const { return m_legenda; }
    const QString& NomeFonte() const { return m_fonte; }
    int ColunasOcupadas() const { return m_colunas; }
    // The field's definition (Tag: the page index given).
    TFieldDef Definicao(int pagina) const;
    bool DefineCampo() const;

private:
    TItem& Endereco(bool email);
    friend class TConstrutorTela;
    friend class TDeclaracaoTela;
    template <class F> static TAcaoItem acao(F f)
    {
        if constexpr (std::is_member_function_pointer_v<F>)
            return [f](QObject* tela, QWidget*) { invocarMembro(tela, f); };
        else if constexpr (std::is_invocable_v<F, QObject*, QWidget*>)
            return f; // an action of the framework's on the screen and the control (TAcaoItem)
        else
            return [f](QObject*, QWidget*) { f(); };
    }
    template <class Tela> static void invocarMembro(QObject* tela, void (Tela::*f)())
    {
        if (auto* t = dynamic_cast<Tela*>(tela))
            (t->*f)();
    }

    TTipoItem m_tipo;
    QString m_nome, m_campo, m_legenda, m_fonte, m_tituloCampo, m_dica, m_estilo, m_indicativo, m_conf, m_mascara;
    TFieldDef m_def;
    QVariant m_padrao;
    int m_colunas = 0; // 0: the line's default
    int m_tamanho = 0;
    int m_margens = -2, m_espacamento = -2; // -2: the container's default
    int m_largura = 0, m_altura = 0, m_larguraMinima = 0, m_larguraMaxima = 0, m_alturaMaxima = 0, m_alturaMinima = 0;
    bool m_somenteLeitura = false, m_oculto = false, m_senha = false, m_textoLongo = false;
    int m_dinheiro = 0, m_dinheiroAte = 0; // money's places (0: no money) and up to how many it shows
    QStringList m_itens, m_valores, m_marcas, m_marcasBotoes;
    Qt::Alignment m_alinhamento;
    QList<std::function<void(QWidget*)>> m_ajustes;
    const TLookupTela* m_lookup = nullptr;
    QString m_botaoLookup;
    QList<QPair<QString, int>> m_descricoes;
    struct TBotaoLinha {
        QString nome, texto;
        TAcaoItem acao;
    };
    QList<TBotaoLinha> m_botoes;
    bool m_formulario = false, m_moldura = false;
    Qt::Orientations m_esticada;
    Qt::Orientation m_sentido = Qt::Vertical;
    QString m_rolagem;
    std::vector<TColunaGrade> m_colunasGrade;
    std::vector<std::pair<QString, QStringList>> m_listasColunas;
    std::function<QWidget*()> m_fabrica;
    TAcaoItem m_em, m_aoClicar, m_aoEntrar, m_aoSair, m_aoMudar;

    friend TItem Grade(const char*, const char*, std::initializer_list<TColunaGrade>);
    friend TItem Grade(const char*, const char*, std::vector<TColunaGrade>);
    friend TItem Divisao(const char*, Qt::Orientation);
    template <class W> friend TItem Controle(const char*);
    friend TItem Controle(const char*, std::function<QWidget*()>);
};

// ---- the lines --------------------------------------------------------------------------------------------------

// The screen itself: its objectName and window title (first line; optional).
TItem Tela(const char* nome, const char* titulo);
// A tab control; its pages follow, each up to its Fim().
TItem Abas(const char* nome);
// A page of the open Abas: its contents scroll. Default spacing 4.
TItem Pagina(const char* nome, const char* legenda);
// A group box with a title (''/nullptr: none).
TItem Grupo(const char* nome, const char* titulo);
// A plain panel (no margins).
TItem Painel(const char* nome);
// A splitter: each container (or component without a caption) in it, up to its Fim(), is a pane the user resizes
// by the handle between them; Esticada() on a pane gives it the size the others do not take. A hidden pane hides
// its handle with it. Vertical: panes one above the other.
TItem Divisao(const char* nome, Qt::Orientation sentido = Qt::Vertical);
// Closes the innermost open container.
TItem Fim();
TItem Linha();
TItem Esticar();
TItem Espaco();

// A data-aware edit of a field (TDBEdit), with its label when the caption is not empty.
TItem Campo(const char* nome, const char* campo, const char* legenda = "");
// A plain edit (QLineEdit).
TItem Edit(const char* nome, const char* legenda = "");
// A read-only edit in the information colour that shows a description.
TItem Descricao(const char* nome);
// A check box (TDBCheckBox bound to the field, or a plain QCheckBox when the field is '').
TItem Check(const char* nome, const char* campo, const char* texto);
// A list (TDBComboBox bound to the field, or a plain QComboBox when the field is ''); items with Itens().
TItem Combo(const char* nome, const char* campo, const char* legenda = "");
// An option group (TDBRadioGroup bound to the field, or a plain group whose buttons are <name>_0, <name>_1 ... and
// whose property "ItemIndex" follows the choice); items with Itens().
TItem Opcoes(const char* nome, const char* campo, const char* titulo);
// A multi-line text (TDBMemo bound to the field, or a plain QPlainTextEdit when the field is '').
TItem Memo(const char* nome, const char* campo, const char* legenda = "");
// A tool button (toolbars, buttons beside edits: they never take the focus).
TItem Botao(const char* nome, const char* texto);
// A push button that takes the focus (a dialog's buttons).
TItem Comando(const char* nome, const char* texto);
TItem Rotulo(const char* nome, const char* texto);
// The screen's title band: its heading with the version tag, centred, white on blue.
TItem Faixa(const char* nome, const char* texto);
// A grid (TDBGrid) of a data source with its columns.
TItem Grade(const char* nome, const char* fonte, std::initializer_list<TColunaGrade> colunas);
// The same with columns a function composes (grids of one list that show it with columns of their own).
TItem Grade(const char* nome, const char* fonte, std::vector<TColunaGrade> colunas);
// A field of the dataset without a control.
TItem Dado(const char* campo);
// Any other widget, made by its default constructor or by a function.
template <class W> TItem Controle(const char* nome)
{
    TItem i(TTipoItem::Controle, nome);
    i.m_fabrica = [] { return static_cast<QWidget*>(new W); };
    return i;
}
TItem Controle(const char* nome, std::function<QWidget*()> fabrica);
// A date picker (QDateEdit) showing "dd/MM/yyyy", with its calendar.
TItem SeletorData(const char* nome);

// ---- the declaration ------------------------------------------------------------------------------------------

class TDeclaracaoTela {
public:
    TDeclaracaoTela(std::initializer_list<TItem> itens) : m_itens(itens) {}
    // Lines made from a table of the screen.
    explicit TDeclaracaoTela(std::vector<TItem> itens) : m_itens(std::move(itens)) {}
    // Lines made of parts, in order: the screen's own and the parts registers share (a group several registers
    // show alike).
    static TDeclaracaoTela Juntar(std::initializer_list<std::vector<TItem>> partes)
    {
        std::vector<TItem> itens;
        for (const std::vector<TItem>& p : partes)
            itens.insert(itens.end(), p.begin(), p.end());
        return TDeclaracaoTela(std::move(itens));
    }

    const std::vector<TItem>& Itens() const { return m_itens; }
    // The field definitions of a data source's dataset, in the order declared, each with the index of the page
    // it stands on as its Tag. Fields of other sources, and lines without a field, are not in it.
    std::vector<TFieldDef> Campos(const QString& fonte) const;
    // The outermost tab control's name (the first declared), whose page indexes the fields' Tags are; '' when none.
    QString NomeAbas() const;
    // The values of that source's fields in a new record (Padrao), field by field.
    QList<QPair<QString, QVariant>> Padroes(const QString& fonte) const;

private:
    // Each line defining a field of `fonte`, once per field, with the index of its page.
    void PercorrerCampos(const QString& fonte, const std::function<void(const TItem&, int pagina)>& f) const;
    std::vector<TItem> m_itens;
};

} // namespace tavoren
