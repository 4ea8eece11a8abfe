/*
 * Checks a typed code against its table and fills the descriptions beside it, or opens a search
 * list to choose from. TCriadorSQL turns a table and its columns, or one SELECT, into the two
 * statements needed; TCriadorLookup takes them from a callback or from a catalogue entry. Leaving
 * the edit and clicking a button without a handler of its own meet in ClicarBotao and go on to
 * Pesquisar, which opens the list for the button and validates for the edit. m_ultimoCodigo, set
 * on entering and emptied by typing, tells whether the code needs checking again; the shared
 * PesquisaAberta flag stops a check while a search is open.
 */
#include "UnCriadorLookup.h"
#include "framework/widgets/MotivoSemDigitacao.h"

#include "CatalogoLookups.h"
#include "FormL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosString.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QEvent>
#include <QLabel>

#include <memory>

namespace tavoren {

namespace {

// Stands in the code edit in place of several chosen codes; ObterCodigosSQL then reads the codes
// themselves from the first description edit.
const QString kVarios = QStringLiteral("VÁRIOS");

// Whether the list has no row at all, whatever is searched.
bool ListagemSemLinhas(TConsultaBusca listagem)
{
    // The form is never shown: it lends its query, limited to one row and searched with "%", so
    // the test costs one short read.
    TFormL form;
    form.DefinirBusca(listagem.Limitar(true, 1));
    DefinirPadraoBusca(form.QueryLoc, QStringLiteral("%"));
    AbrirDataSet(form.QueryLoc);
    return form.QueryLoc.IsEmpty();
}

// Upper case character by character: positions in the copy are positions in the original.
QString Maiusculas(const QString& texto)
{
    // QString::toUpper on the whole text may lengthen it ("ß" becomes "SS"), and an index found in
    // the copy would then cut the original in the wrong place.
    QString s = texto;
    for (QChar& c : s)
        c = c.toUpper();
    return s;
}

// A column without its " as " alias.
QString SemAlias(const QString& coluna)
{
    // "cestnum as CEST" has " AS " at 7, so the first 7 characters, "cestnum", are kept.
    const qsizetype p = Maiusculas(coluna).indexOf(QLatin1String(" AS "));
    return (p >= 0 ? coluna.left(p) : coluna).trimmed();
}

// QObject::receivers is protected; the using-declaration makes it nameable from outside. No object
// of this type is ever created.
struct AcessoBotao : QAbstractButton {
    using QObject::receivers;
};

bool TemClique(QAbstractButton* botao)
{
    // The using-declaration names the base's member, so the pointer has QObject's type and can be
    // applied to any button without casting it to AcessoBotao.
    int (QObject::*receptores)(const char*) const = &AcessoBotao::receivers;
    return (botao->*receptores)(SIGNAL(clicked(bool))) > 0;
}

// The data source of a bound edit; nullptr for a plain QLineEdit, which the search calls receive
// as "no record to write to".
TDataSource* FonteDe(QLineEdit* e)
{
    auto* db = qobject_cast<TDBEdit*>(e);
    return db ? db->Ligacao().DataSource() : nullptr;
}

} // namespace

// ---- TCriadorSQL -------------------------------------------------------------------------------------------------

QString IncluirCondicaoWhere(const QString& sql, const QString& condicao)
{
    // The position counts from 1, with 0 for "not found"; hence the p - 1 below.
    const int p = ObterUltimaPosicao(QStringLiteral("WHERE"), Maiusculas(sql));
    if (p == 0)
        return sql + QStringLiteral(" WHERE ") + QLatin1Char(' ') + condicao;
    // Cuts just after the 5 letters of WHERE. In "select a from t where x = 1" p is 17, so the
    // first 21 characters end with "where" and "x = 1" remains; with condition c the result is
    // "select a from t where c and x = 1".
    const QString antes = sql.left(p - 1 + 5).trimmed();
    const QString depois = sql.mid(p - 1 + 5).trimmed();
    QString r = antes + QLatin1Char(' ') + condicao;
    if (!depois.isEmpty())
        r += QStringLiteral(" and ") + depois;
    return r;
}

TCriadorSQL::TCriadorSQL(const QString& tabela, const QString& colunaChave, const QString& colunasDescricao)
    : m_tabela(tabela), m_chave(colunaChave), m_descricoes(colunasDescricao)
{
    // A key with an alias keeps it in the listing's columns, one without gets "Codigo". The
    // conditions use the bare column, because SQL does not know a column's alias inside WHERE.
    const bool comAlias = Maiusculas(colunaChave).contains(QLatin1String(" AS "));
    const QString chave = comAlias ? SemAlias(colunaChave) : colunaChave;
    m_sqlCodigo = QStringLiteral(" select ") + colunasDescricao + QStringLiteral(" from ") + tabela
        + QStringLiteral(" ") + QStringLiteral(" where ") + chave + QStringLiteral(" = :0 ");
    // The key is cast to text so that LIKE also works on a numeric column; the order stays that of
    // the column itself, so 9 comes before 10 when it is a number.
    m_sqlListagem = QStringLiteral("select ") + colunaChave + (comAlias ? QString() : QStringLiteral(" as Codigo"))
        + QStringLiteral(",") + colunasDescricao + QStringLiteral(" ") + QStringLiteral(" from ") + tabela
        + QStringLiteral(" ") + QStringLiteral(" where cast(") + chave + QStringLiteral(" as varchar(20)) like :0 ")
        + QStringLiteral(" order by ") + chave;
}

TCriadorSQL TCriadorSQL::CreateSelect(const QString& select)
{
    TCriadorSQL c;
    const QString S = Maiusculas(select);
    // The key is the text between SELECT and the first comma, so it must hold no comma of its own.
    // In "select id, nome from t" the comma is at 9 and the 3 characters from 6 on give "id".
    const qsizetype ps = S.indexOf(QLatin1String("SELECT"));
    const qsizetype pv = ps >= 0 ? S.indexOf(u',', ps) : -1;
    QString chave;
    if (ps >= 0 && pv >= 0)
        chave = SemAlias(select.mid(ps + 6, pv - ps - 6).trimmed());
    c.m_chave = chave;
    // Built on the text as written: literals keep their case.
    c.m_sqlListagem = IncluirCondicaoWhere(select, QStringLiteral(" cast(") + chave + QStringLiteral(" as varchar(20)) like :0 "))
        + QStringLiteral(" order by ") + chave;
    // The by-code statement drops the key column, leaving the descriptions first: "SELECT nome
    // from t" plus the condition on id. With no comma in the SELECT it stays empty.
    if (ps >= 0 && pv >= 0)
        c.m_sqlCodigo = IncluirCondicaoWhere(QStringLiteral("SELECT ") + select.mid(pv + 1).trimmed(),
                                             QStringLiteral(" ") + chave + QStringLiteral(" = :0"));
    return c;
}

void TCriadorSQL::ObterSQL(QWidget* /*Sender*/, quint8 Kind, QString& SQL) const
{
    if (Kind == 1)
        SQL = m_sqlCodigo;
    else if (Kind == 2)
        SQL = m_sqlListagem;
}

TObterSQLEvento TCriadorSQL::Callback() const
{
    // The callback carries its own copy, so it goes on working after the builder, often a local of
    // the screen, is gone.
    const TCriadorSQL copia = *this;
    return [copia](QWidget* Sender, quint8 Kind, QString& SQL) { copia.ObterSQL(Sender, Kind, SQL); };
}

// ---- TCriadorLookup ----------------------------------------------------------------------------------------------


TCriadorLookup::TCriadorLookup(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                               TObterSQLEvento callback)
    : QObject(codigo), m_codigo(codigo), m_botao(botao), m_callback(std::move(callback))
{
    // Its code box as wide as its code; several codes (a multiple choice) keep their box's width.
    ManterLarguraCodigo(codigo, [eu = QPointer<TCriadorLookup>(this)]() -> std::optional<bool> {
        // Asked again at each call, because the switches are set after the constructor returns;
        // the QPointer covers a call made once the lookup no longer exists.
        if (!eu || eu->EscolhaMultipla)
            return std::nullopt;
        return eu->FiltroNumerico;
    });
    for (QLineEdit* d : descricoes) {
        m_descricoes << d;
        MostrarInicioDoTexto(d);
    }
    TEventosControle* ev = TEventosControle::De(codigo);
    if (!ev->OnEnter)
        ev->OnEnter = [this](QWidget*) { EntrarCodigo(); };
    if (!ev->OnExit)
        ev->OnExit = [this](QWidget*) { SairCodigo(); };
    if (!ev->OnKeyPress)
        ev->OnKeyPress = [this](QWidget*, QChar& Key) { TeclarCodigo(Key); };
    // textEdited comes from the user's typing and not from setText, so a code written by the
    // program does not wipe the descriptions written with it.
    connect(codigo, &QLineEdit::textEdited, this, [this] { AlterarCodigo(); });
    if (m_botao) {
        // Must be read before the connect below, which would otherwise count as the button's own
        // handler. The answer is fixed here: a handler the screen connects later runs beside the
        // lookup's.
        m_botaoProprio = TemClique(m_botao);
        if (!m_botaoProprio)
            connect(m_botao, &QAbstractButton::clicked, this, [this] {
                // Qt does not support exceptions leaving a slot, so a failed statement is reported
                // here and goes no further.
                try {
                    ClicarBotao(m_botao);
                } catch (const std::exception& e) {
                    TratarExcecaoAplicacao(m_botao, e);
                }
            });
    }
}

TCriadorLookup::TCriadorLookup(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                               const TLookup& lookup)
    : TCriadorLookup(codigo, descricoes, botao, TObterSQLEvento())
{
    // Keeps the address, not a copy: the catalogue entry must outlive the lookup. From here on
    // m_lookup takes precedence over the callback, which is empty.
    m_lookup = &lookup;
}

void TCriadorLookup::DefinirCamposAdicionais(const QList<QLineEdit*>& edits)
{
    // Replaces the earlier list. These edits are emptied along with the descriptions when the code
    // is typed over, but the lookup writes no row's values into them.
    m_adicionais.clear();
    for (QLineEdit* e : edits) {
        m_adicionais << e;
        MostrarInicioDoTexto(e);
    }
}

void TCriadorLookup::DefinirDestaque(const QString& campo, const QString& valor, const QColor& cor)
{
    m_destaque = std::make_unique<TLookupDestaque>(TLookupDestaque{campo, valor, cor});
}

QString TCriadorLookup::SQL(quint8 tipo) const
{
    // With a catalogue entry every kind other than 1 gives the listing; with a callback an unknown
    // kind leaves the text empty.
    if (m_lookup)
        return tipo == 1 ? m_lookup->SQLCodigo() : m_lookup->Listagem().SQL();
    QString sql;
    if (m_callback)
        m_callback(m_codigo, tipo, sql);
    return sql;
}

TConsultaBusca TCriadorLookup::Listagem() const
{
    // A catalogue listing already carries the values of its condition; a callback's is a written
    // statement with the pattern as its parameter.
    TConsultaBusca listagem = m_lookup ? m_lookup->Listagem(Valores()) : TConsultaBusca(SQL(2));
    // The empty list of a field the record cannot go without names what the clerk registers first, by the field's
    // caption.
    QString nome;
    auto* campo = qobject_cast<TDBEdit*>(m_codigo.data());
    if (campo && campo->Field() && campo->Field()->Required())
        nome = LegendaSemSinais(campo->Field()->DisplayLabel());
    // Holds the bytes that the pointer below refers to, so it must live until the message has been
    // built.
    const QByteArray chave = m_lookup ? m_lookup->Cadastro().Chave.toLatin1() : QByteArray();
    const char* cadastro = chave.isEmpty() ? nullptr : chave.constData();
    // A list of rows chosen by a rule says the rule, naming the field when it is one the record needs, and where its
    // rows are registered.
    if (m_lookup && m_lookup->Definicao().Regra && !m_lookup->Definicao().MensagemVazia) {
        listagem.SeVazia(MensagemListaFiltradaVazia(QString::fromUtf8(m_lookup->Definicao().Regra), nome, cadastro));
    } else if (cadastro) {
        // A register's list names where it is registered, and the field it is for by its caption or its label.
        if (nome.isEmpty() && campo && campo->Field())
            nome = LegendaSemSinais(campo->Field()->DisplayLabel());
        // Last resort for a name: the label in the same window called "Label_" followed by the
        // edit's object name.
        if (nome.isEmpty() && m_codigo && m_codigo->window())
            if (auto* rotulo = m_codigo->window()->findChild<QLabel*>(QStringLiteral("Label_") + m_codigo->objectName()))
                nome = LegendaSemSinais(rotulo->text());
        listagem.SeVazia(MensagemCadastroVazio(nome, cadastro));
    } else if (!nome.isEmpty() && listagem.MensagemVazia() == TConsultaBusca().MensagemVazia()) {
        // Comparing with the message of a default-made query shows whether the listing has one of
        // its own, which is then kept.
        listagem.SeVazia(MensagemCadastroVazio(nome));
    }
    return listagem.NoBanco(Banco);
}

QVariantList TCriadorLookup::Valores() const
{
    if (!m_lookup)
        return {};
    // ValoresTela, when set, replaces the record completely. Both are read at each call, so a list
    // follows what the screen holds at that moment.
    return ValoresTela ? m_lookup->Valores(ValoresTela()) : m_lookup->ValoresDe(RegistroValores());
}

TControles TCriadorLookup::Descricoes() const
{
    // An edit already destroyed stays in the list as a null entry, so the others keep their place
    // against the columns.
    TControles r;
    for (const auto& d : m_descricoes)
        r << d.data();
    return r;
}

TDataSet* TCriadorLookup::DataSet() const
{
    TDataSource* fonte = FonteDe(m_codigo);
    return fonte ? fonte->DataSet() : nullptr;
}

TDataSet* TCriadorLookup::RegistroValores() const
{
    // The edit's own record goes first; Registro counts when the edit is bound to no dataset.
    if (TDataSet* proprio = DataSet())
        return proprio;
    return Registro ? Registro->DataSet() : nullptr;
}

QString TCriadorLookup::ObterTextoCodigo() const
{
    return m_codigo ? m_codigo->text() : QString();
}

bool TCriadorLookup::VerificarCodigoAlterado() const
{
    // Typing empties m_ultimoCodigo, so 7 typed again over 7 counts as changed. For text set by
    // the program the zeros matter: entered with "7", a later "007" is stripped to "7" and counts
    // as unchanged.
    return RemoverZerosEsquerda(ObterTextoCodigo()) != m_ultimoCodigo;
}

QString TCriadorLookup::ObterCodigosSQL() const
{
    QString texto = ObterTextoCodigo();
    if (texto == kVarios)
        texto = m_descricoes.isEmpty() || !m_descricoes.first() ? QString() : m_descricoes.first()->text();
    // No code gives an empty string without quotes; the caller must test for it before writing an
    // IN list.
    if (texto.isEmpty())
        return {};
    // Each code becomes a quoted literal: a quote typed into a code can never end it.
    texto.replace(u'\'', QStringLiteral("''"));
    // Comes after the doubling, which would otherwise also double the quotes added here. The text
    // a'b,12 becomes a''b,12, then a''b','12, and the outer quotes complete it: 'a''b','12'.
    texto.replace(u',', QStringLiteral("','"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QList<QWidget*> TCriadorLookup::Widgets(const QList<QPointer<QLineEdit>>& edits) const
{
    QList<QWidget*> r;
    for (const auto& e : edits)
        r << e.data();
    return r;
}

void TCriadorLookup::EntrarCodigo()
{
    SairCampoCodigo(m_codigo, Widgets(m_descricoes));
    TFormPesquisa::Memoria().LookupConcluido = false;
    DestacarCorCampo(m_codigo);
    // The baseline for Pesquisar: a code left as it was found, with its description present, is
    // not looked up again.
    m_ultimoCodigo = m_codigo->text();
}

void TCriadorLookup::AlterarCodigo()
{
    LimparDescricaoCodigoAlterado(m_codigo, Widgets(m_descricoes));
    // An empty baseline forces the check on leaving, even when the user types the old code back,
    // because its descriptions have just been cleared.
    m_ultimoCodigo.clear();
    if (!m_adicionais.isEmpty())
        LimparDescricaoCodigoAlterado(m_codigo, Widgets(m_adicionais));
}

void TCriadorLookup::TeclarCodigo(QChar& Key)
{
    // The space is handled before the numeric filter, since it asks for the list and is not part
    // of a code.
    if (Key == u' ') {
        try {
            AcionarPesquisaEspaco(m_codigo, Key, DataSet(), m_botao);
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(m_codigo, e);
        }
        return;
    }
    if (FiltroNumerico) {
        // Set at a key press and not in the constructor, because FiltroNumerico may be switched
        // off after it; a text the screen defined earlier is kept.
        if (TeclasAceitas(m_codigo).isEmpty())
            DefinirTeclasAceitas(m_codigo, QStringLiteral("números (o código; a barra de espaço abre a lista)"));
        FiltrarTeclaNumerica(Key);
    }
}

void TCriadorLookup::SairCodigo()
{
    RestaurarCorCampo(m_codigo);
    if (m_codigo->text().isEmpty() || !ValidarAoSair)
        return;
    try {
        // Goes through ClicarBotao with the edit as sender, so that a button with its own handler
        // gets to run its rules for typed codes too.
        ClicarBotao(m_codigo);
    } catch (const std::exception& e) {
        // A failed validation never leaves an unchecked code behind.
        m_codigo->clear();
        TratarExcecaoAplicacao(m_codigo, e);
    }
}

void TCriadorLookup::ClicarBotao(QObject* Sender)
{
    // The signal is emitted directly, which also reaches the handler of a disabled button, where
    // click() would do nothing. That handler must call Pesquisar and not ClicarBotao, which would
    // emit the signal again without end.
    if (m_botaoProprio && m_botao) {
        m_botao->setProperty("RemetenteLookup", QVariant::fromValue<QObject*>(Sender));
        emit m_botao->clicked(false);
        m_botao->setProperty("RemetenteLookup", QVariant());
        return;
    }
    Pesquisar(Sender);
}

bool TCriadorLookup::RecusarSemRegistro()
{
    // Values supplied by the screen need no record, so nothing can be missing then, and neither
    // can it for a callback lookup.
    TField* faltando = m_lookup && !ValoresTela ? m_lookup->CampoFaltando(RegistroValores()) : nullptr;
    if (!faltando)
        return false;
    DefinirTextoControle(m_codigo, QString());
    m_codigo->clear();
    for (const auto& d : m_descricoes)
        if (d)
            DefinirTextoControle(d, QString());
    faltando->FocusControl();
    MostrarMensagem(QString::fromUtf8(m_lookup->Definicao().MensagemSemRegistro), tmAdvertencia);
    return true;
}

bool TCriadorLookup::Pesquisar(QObject* Sender)
{
    if (!m_codigo)
        return false;
    // The second test keeps a null Sender from passing for a button that no longer exists.
    if (Sender == m_botao && Sender) {
        // The order matters: a missing value is refused first, then the screen may object, and
        // only then does a statement run.
        if (RecusarSemRegistro())
            return false;
        if (AntesDaLista && !AntesDaLista())
            return false;
        const TConsultaBusca sql = Listagem();
        // The extra read is made only when the screen has its own message for an empty list.
        if (ListaVazia && ListagemSemLinhas(sql)) {
            MostrarMensagem(ListaVazia(), tmInformacao);
            return false;
        }
        TDataSource* fonte = FonteDe(m_codigo);
        if (EscolhaMultipla)
            return MostrarPesquisaMultipla(fonte, {m_codigo}, Descricoes(), sql, true, true, false);
        if (m_destaque)
            return MostrarPesquisaFiltro(fonte, {m_codigo}, Descricoes(), sql, true, true, m_destaque->Campo,
                                         m_destaque->Valor, m_destaque->Cor, true);
        return MostrarPesquisa(fonte, {m_codigo}, Descricoes(), sql, true, true, true);
    }
    RestaurarCorCampo(m_codigo);
    if (m_codigo->text().isEmpty()) {
        ConcluirLookup();
        return false;
    }
    // A code the program filled in without its description is checked even though the user did not
    // change it.
    const bool descricaoVazia = !m_descricoes.isEmpty() && m_descricoes.first()
        && m_descricoes.first()->text().isEmpty();
    if (RemoverZerosEsquerda(m_codigo->text()) != m_ultimoCodigo || descricaoVazia)
        return Validar();
    // Nothing to look up: the code is as it was on entering and its description is there. False
    // here means that no row was taken, not that the code is wrong.
    GuardarTextosCampos(Widgets(m_descricoes), u'p');
    ConcluirLookup();
    return false;
}

bool TCriadorLookup::Validar()
{
    if (RecusarSemRegistro())
        return false;
    // Tested before EscolhaMultipla, so a lookup set to check by its listing does so for a
    // multiple choice as well.
    if (!ValidarPeloCodigo)
        return ValidarPelaListagem(Listagem());
    if (EscolhaMultipla)
        return ValidarCodigoCampoMultiplo(FonteDe(m_codigo), m_codigo, Descricoes(), SQL(1), Listagem(), m_botao,
                                          true, false, Valores());
    return ValidarCodigo(SQL(1), Listagem());
}

bool TCriadorLookup::MostrarPesquisaDestaque(const TConsultaBusca& listagem, bool moverProximo)
{
    // Without a highlight rule the empty field, value and colour are passed, so the same call
    // serves both kinds of list.
    return MostrarPesquisaFiltro(FonteDe(m_codigo), {m_codigo}, Descricoes(), listagem, moverProximo, true,
                                 m_destaque ? m_destaque->Campo : QString(), m_destaque ? m_destaque->Valor : QString(),
                                 m_destaque ? m_destaque->Cor : QColor(), true);
}

bool TCriadorLookup::ValidarCodigo(const QString& sqlCodigo, const TConsultaBusca& listagem)
{
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return false;
    // Either answer, true or false, ends the check; no answer at all leads to the list below.
    if (const std::optional<bool> conhecido
        = PreencherDescricoesCodigo(m_codigo->text(), Descricoes(), sqlCodigo, Valores(), Banco))
        return *conhecido;
    // When Tab has carried the focus from the code to the button, the choice should move on past
    // it; focus the user put elsewhere is left alone.
    const bool mover = m_botao && m_codigo->window()->focusWidget() == m_botao;
    return MostrarPesquisaDestaque(listagem, mover);
}

bool TCriadorLookup::ValidarPelaListagem(TConsultaBusca listagem)
{
    const QString codigo = m_codigo->text();
    if (codigo.isEmpty() || TFormPesquisa::Memoria().PesquisaAberta)
        return false;
    // Lowers the flag on every way out, exceptions included. Resetting it to false is right
    // because the test above has already returned if it was up. The form, declared later, is
    // destroyed first, so the flag outlasts the window.
    struct Guarda {
        Guarda() { TFormPesquisa::Memoria().PesquisaAberta = true; }
        ~Guarda() { TFormPesquisa::Memoria().PesquisaAberta = false; }
    } guarda;
    auto form = std::make_unique<TFormL>();
    form->DefinirBusca(listagem.Limitar(true, 50));
    // The key column: the list's first column (of a written statement: its text without the alias).
    if (listagem.EmPartes()) {
        form->BuscarPelaColunaChave(listagem.Colunas().first().NomeResultado());
    } else {
        const QString sql = listagem.SQL();
        const QString S = Maiusculas(sql);
        const qsizetype ps = S.indexOf(QLatin1String("SELECT"));
        const qsizetype pv = ps >= 0 ? S.indexOf(u',', ps) : -1;
        if (ps >= 0 && pv >= 0)
            form->BuscarPelaColunaChave(SemAlias(sql.mid(ps + 6, pv - ps - 6).trimmed()));
    }
    TQuery& q = form->QueryLoc;
    // The typed code matches itself only: its wildcards are escaped.
    DefinirPadraoBusca(q, EscaparLike(codigo));
    AbrirDataSet(q);
    // The code matched no row: the same query is opened again with "%", offering the whole list
    // within its limit of 50.
    if (q.IsEmpty()) {
        q.Close();
        DefinirPadraoBusca(q, QStringLiteral("%"));
        AbrirDataSet(q);
    }
    TDBEdit* db = qobject_cast<TDBEdit*>(m_codigo);
    // Empty even with "%", so there is nothing to choose: the code and its descriptions are
    // cleared and the focus returns to the edit.
    if (q.IsEmpty()) {
        MostrarMensagem(ListaVazia ? ListaVazia() : listagem.MensagemVazia(), tmInformacao);
        DefinirTextoControle(m_codigo, QString());
        for (const auto& d : m_descricoes)
            if (d)
                DefinirTextoControle(d, QString());
        if (db && db->Field())
            db->Field()->FocusControl();
        else if (m_codigo->isVisible())
            m_codigo->setFocus();
        return false;
    }
    // A single row is taken without showing the window, whether it matches the typed code or is
    // the only one in the whole list.
    if (q.RecordCount() > 1) {
        form->IniciarNaColunaLembrada = false;
        form->DBGridB->LimparColunas();
        for (int i = 0; i < q.FieldCount(); ++i)
            form->DBGridB->AdicionarColuna(q.Fields(i).FieldName(),
                                           ObterTituloCampo(FonteDe(m_codigo), q.Fields(i).FieldName()));
        const int r = form->ShowModal();
        Q_UNUSED(r);
        if (form->isVisible())
            form->close();
        // The window's result is ignored: a query still open means that its current row is the
        // choice, a closed one that nothing was chosen.
        if (!q.Active()) {
            if (m_codigo->isVisible())
                m_codigo->setFocus();
            return false;
        }
    }
    // A bound edit gets the code only while its record is being edited; the descriptions below are
    // filled in either case.
    if (!db || (DataSet() && DataSet()->IsEditing()))
        DefinirTextoControle(m_codigo, ConverterVarianteTexto(q.Fields(0).Value()));
    // Column 0 is the key, so description i takes column i + 1. With two descriptions and four
    // columns, columns 1 and 2 are used and column 3 is ignored; with too few columns the
    // remaining edits are left as they are.
    for (int i = 0; i < m_descricoes.size() && i + 1 < q.FieldCount(); ++i)
        if (m_descricoes[i])
            DefinirTextoControle(m_descricoes[i], ConverterVarianteTexto(q.Fields(i + 1).Value()));
    ConcluirLookup();
    return true;
}

} // namespace tavoren
