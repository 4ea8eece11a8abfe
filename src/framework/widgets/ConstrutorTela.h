#pragma once
// The builder of declared screens (DeclaracaoTela.h): makes every component of a declaration, its label and its
// place, binds data-aware controls to their data sources, sets the screen's members and handlers the lines name,
// and ties code edits to their lookups. The screen keeps it as a member to find its controls afterwards.
//
//     TFormBanco::TFormBanco(QWidget* parent) : TFormBase(parent)
//     {
//         QueryBanco.SetFieldDefs(TelaBanco().Campos("ban"));
//         Tela.Construir(AreaCliente(), TelaBanco(), {{"ban", &DsBanco}});
//     }

#include "ControlesDados.h"
#include "DBGrid.h"
#include "DeclaracaoTela.h"

// The controls a screen's members are declared as (complete types for TItem::Em).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>

class QAbstractButton;

namespace tavoren {

// A plain edit shown as money (what `.Dinheiro()` makes of a declared edit): what the program writes into it shows as
// money; what the clerk types stays as typed until he leaves it. For edits the builder makes itself, a lookup's
// description of an amount.
void MostrarComoDinheiro(QLineEdit* e, int casas = 2, int ate = 0);

class TDataSource;

class TConstrutorTela {
public:
    // `tela`: the object the lines' members and handlers belong to (the screen, a panel ...).
    explicit TConstrutorTela(QObject* tela);
    ~TConstrutorTela();
    TConstrutorTela(const TConstrutorTela&) = delete;
    TConstrutorTela& operator=(const TConstrutorTela&) = delete;

    // A data source the declaration names; the first given is the default of lines that name none.
    struct TFonte {
        const char* nome;
        TDataSource* fonte;
    };
    // Builds the declaration into `area` (which gets a grid layout). May be called again for another area; the
    // controls of every call are found by name.
    void Construir(QWidget* area, const TDeclaracaoTela& declaracao, std::initializer_list<TFonte> fontes = {})
    {
        Construir(area, declaracao, QList<TFonte>(fontes));
    }
    void Construir(QWidget* area, const TDeclaracaoTela& declaracao, const QList<TFonte>& fontes);

    // A part built apart (a row of a list the screen fills at run time): the declaration in a new frame without
    // margins, which the caller names and places.
    QWidget* ConstruirParte(const TDeclaracaoTela& declaracao, std::initializer_list<TFonte> fontes = {});

    // False before Construir: the code edits' lookups are left to the owner (Lookups()).
    bool LigarLookups = true;
    // False before Construir: descriptions of lookups keep the plain colour of edits.
    bool DescricoesCorInformacao = true;

    // The control of that name (labels too: "Label_<name>"), or nullptr.
    template <class T = QWidget> T* Controle(const QString& nome) const { return qobject_cast<T*>(m_controles.value(nome)); }
    // The controls tagged with Marca(), in declaration order.
    QList<QWidget*> Marcados(const QString& marca) const;
    // Shows the lines declared SeConf() when their setting holds "S" and hides them otherwise (read now: a screen
    // calls it when it is shown).
    void AplicarConfiguracao() const;
    // Lets the user change the tagged controls or not: edits and memos become read-only (they still show, select
    // and copy their text), the others disabled.
    void Habilitar(const QString& marca, bool ativo) const;
    // The same, the edits saying `motivo` when entered while they take no typing (MotivoSemDigitacao.h).
    void Habilitar(const QString& marca, bool ativo, const QString& motivo) const;

    struct TLookupConstruido {
        QLineEdit* codigo;
        QList<QLineEdit*> descricoes;
        QAbstractButton* botao;
        const TLookupTela* lookup;
        TDataSource* registro = nullptr; // a plain edit's: the source its Fonte() names
    };
    const QList<TLookupConstruido>& Lookups() const { return m_lookups; }
    // The lookup of the code edit bound to `campo` (of `fonte`, when given); nullptr when none.
    const TLookupConstruido* LookupDoCampo(const QString& campo, const TDataSource* fonte = nullptr) const;
    // The memos declared TextoLongo() with their columns, in declaration order: what TTextosLongos takes.
    const QList<QPair<QPlainTextEdit*, QString>>& TextosLongos() const { return m_textosLongos; }
    // The builder made for `tela` while it exists (the last one made, when several are); nullptr when none. The
    // framework's actions of a line (TAcaoItem) find the screen's other controls through it.
    static TConstrutorTela* Da(const QObject* tela);

    // Fills the description edits of every code edit bound to a field (of `fonte`'s dataset, when given) from its
    // lookup: what a screen does when a record is loaded.
    void PreencherDescricoes(const TDataSource* fonte = nullptr) const;
    // The code typed in a data-aware lookup edit (the focused control at a save) must name a row: otherwise throws
    // std::runtime_error 'Código "<field>" inexistente!'. Any other control passes.
    void ValidarCodigoExistente(QWidget* controle) const;

    // What a selection that left the list empty looked for: 'Nenhum registro em "<its page or group>" atende à
    // seleção (<label>: <value>; ...).', the values of the plain (unbound) fields the clerk filled on the list's
    // page or outside the tab sets, in declaration order. Every declared button's click that opens a declared
    // list's dataset and leaves it empty writes it over the list (TDBGrid::DefinirTextoVazio).
    QString SelecaoVazia(const TDBGrid* Grade) const;
    // Runs a selection of the screen's own (one its declared buttons do not run): the declared lists it opens and
    // leaves empty say what it looked for, as after a declared button's click.
    void ExecutarSelecao(const std::function<void()>& Selecao) const;

private:
    struct TNivel;
    QWidget* Criar(const TItem& item, TNivel& nivel);
    void Colocar(TNivel& nivel, QWidget* w, int colunas);
    static void Aparencia(const TItem& item, QWidget* w);
    static void Esticar(TNivel& nivel, const TItem& item);
    void Registrar(const QString& nome, QWidget* w);
    // Around a declared button's handler: the lists its click opened and left empty say what was looked for.
    QHash<TDBGrid*, quint64> AberturasListas() const;
    void DizerListasVazias(const QHash<TDBGrid*, quint64>& Antes) const;
    TDataSource* FonteDe(const QString& nome) const;

    QObject* m_tela;
    QList<TFonte> m_fontes;
    QHash<QString, QWidget*> m_controles;
    QList<QPointer<QWidget>> m_ordem; // the named controls in declaration order
    // Held by the handlers it connects: a builder made for a moment (a dialog's, on the stack) may go before them.
    std::shared_ptr<int> m_vivo = std::make_shared<int>(0);
    QHash<QString, QList<QWidget*>> m_marcados;
    QList<TLookupConstruido> m_lookups;
    QList<QPair<QPlainTextEdit*, QString>> m_textosLongos;
    QList<QPair<QList<QWidget*>, QString>> m_porConf; // a line's widgets and its setting
};

} // namespace tavoren
