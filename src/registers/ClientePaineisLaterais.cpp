/*
 * Builds the client's side panels, where partners, references, banks, credit protections, charge
 * types, alternative reps, payment plans and other addresses are typed into edits and kept as
 * dataset rows. TPainelLateral holds the common path: leaving the key edit looks the key up and
 * asks what to do with an existing row, and Enter in the confirmation edit runs Validar, Escrever
 * and Limpar. The derived panels supply the fields, the key lookup and the writing.
 * TPainelLivrosEmpresa stands apart and edits the book code directly in its grid. The datasets
 * come from the TClienteTabelasLaterais object handed to the constructors.
 */
#include "ClientePaineisLaterais.h"

#include "BuscadorEndereco.h"

#include "DBGrid.h"
#include "EventosConsulta.h"
#include "EventosControle.h"
#include "EventosDataSet.h"
#include "EventosDocumento.h"
#include "EventosEdicao.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "EventosPesquisa.h"
#include "EventosTeclado.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormL.h"
#include "FormatoNumero.h"
#include "UnCriadorLookup.h"
#include "UnExcecaoDataSet.h"
#include "Sessao.h"
#include "VerificacoesDataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace tavoren {

namespace {

// Dynamic property with the index a combo goes back to in Limpar. Combo sets it to 0; the address
// type overrides it with -1, no choice.
const char* const kIndicePadrao = "IndicePadrao";

// Rewrites what is typed as unaccented capitals. It listens to textEdited, which setText does not
// emit, so the rewrite does not trigger itself again.
void Maiusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = RemoverAcentos(t).toUpper();
        if (u != t) {
            // setText moves the cursor to the end, so the position is saved first and put back;
            // otherwise typing in the middle of a text would jump.
            const int pos = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(pos);
        }
    });
}

// A null field reads as empty text, so the loaders can fill the edits without testing for null.
QString Texto(const TField& f) { return f.IsNull() ? QString() : f.AsString().trimmed(); }

// Blank input is stored as null rather than as an empty string; other text loses its outer spaces.
void TextoOuNulo(TField& f, const QString& t)
{
    if (t.trimmed().isEmpty())
        f.Clear();
    else
        f.SetAsString(t.trimmed());
}

} // namespace

// Picks the lookup query by the object name of the code edit, so renaming an edit breaks its
// search. Type 1 finds one row by code and returns the descriptions; type 2 lists rows by
// description, with the code as first column. For an edit name not handled here, sql stays as the
// caller passed it.
void MontarSQLPesquisaLaterais(const QString& edit, quint8 tipo, int repPrincipal, QString& sql)
{
    // Chooses between the two texts by type; a type other than 1 or 2 leaves sql unchanged.
    auto par = [&](const char* codigo, const char* listagem) {
        if (tipo == 1)
            sql = QString::fromUtf8(codigo);
        else if (tipo == 2)
            sql = QString::fromUtf8(listagem);
    };
    if (edit == QLatin1String("Edit28")) {
        par("select bandes from ban where bancod =:0;", "select bancod,bandes from ban where bandes like :0 order by bandes");
    } else if (edit == QLatin1String("Edit34")) {
        par("select pcreddes from pcred where pcredcod =:0;",
            "select pcredcod,pcreddes from pcred where pcreddes like :0 order by pcreddes");
    } else if (edit == QLatin1String("EditDadosTcCod")) {
        par("select tcdes from tc where tccod =:0;", "select tccod,tcdes from tc where tcdes like :0 order by tcdes");
    } else if (edit == QLatin1String("EditCliPlpgCod")) {
        // The same availability and type filter stands in both queries, so a typed code is held to
        // the same plans that the list offers.
        par("select plpgdes from plpg where plpgdisp='S' and plpgtipo = 'E' and plpgcod = :0",
            "select plpgcod,plpgdes from plpg where plpgdisp='S' and plpgtipo = 'E' and plpgdes like :0 order by plpgdes");
    } else if (edit == QLatin1String("EditCliEndMunCod")) {
        // Returns two descriptions, name and state, in the order of the description controls: the
        // municipality's name edit first, then the extra state edit.
        par("select mundes,munufsigla from mun where muncod=:0",
            "select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes");
    } else if (edit == QLatin1String("EditCliEndLocCod")) {
        TCriadorSQL(QStringLiteral("loc"), QStringLiteral("loccod"), QStringLiteral("locdes as Descricao"))
            .ObterSQL(nullptr, tipo, sql);
    } else if (edit == QLatin1String("EditRCARcaAltCod")) {
        // The client's main rep is never offered as an alternative one (an integer of the client row).
        const QString x = repPrincipal > 0 ? QStringLiteral(" and rcaparcod <> %1").arg(repPrincipal) : QString();
        // The exclusion is added to the join condition, before the where. With main rep 7 the text
        // reads "on rcaparcod=parcod and rcaparcod <> 7 and parsit='A' where parcod=:0"; as the
        // join is an inner one, this filters just as a where would. With no main rep (0 or less)
        // the exclusion is left out.
        if (tipo == 1)
            sql = QStringLiteral("select pardes from rca join par on rcaparcod=parcod ") + x
                + QStringLiteral(" and parsit='A' where parcod=:0");
        else if (tipo == 2)
            sql = QStringLiteral("select parcod,pardes from rca join par on rcaparcod=parcod ") + x
                + QStringLiteral(" and parsit='A' where pardes like :0 order by pardes");
    }
}

// ---- the common panel -------------------------------------------------------------------------------------------

TPainelLateral::TPainelLateral(const QString& titulo, const QString& nome, TClienteTabelasLaterais& tabelas,
                               TDataSource& fonte, QWidget* parent)
    : QGroupBox(titulo, parent), T(tabelas), m_fonte(fonte)
{
    setObjectName(nome);
    m_layout = new QGridLayout(this);
    // Focus changes are watched for the whole application because a group box gets no event of its
    // own when a child loses the focus to an outside control. Qt drops the connection when the
    // panel is destroyed.
    connect(qApp, &QApplication::focusChanged, this, &TPainelLateral::FocoMudou);
}

// Runs on each focus change in the application; antes or agora is null when the focus comes from
// or goes to nowhere in this program, and the typed values are then kept.
void TPainelLateral::FocoMudou(QWidget* antes, QWidget* agora)
{
    // Leaving the group box for another control of the same window clears the panel; a dialog taking the focus
    // (a question, a search list) does not.
    if (!antes || !agora || !isAncestorOf(antes) || isAncestorOf(agora) || agora->window() != window())
        return;
    Limpar();
}

// Starts a new line of the layout at column 0. Edit and Combo also call it when a field would not
// fit.
void TPainelLateral::NovaLinha()
{
    ++m_linha;
    m_coluna = 0;
}

// Creates a label and an edit side by side, registers the edit in m_controles, so that Habilitar
// and Limpar reach it, and installs the focus colours. The object name matters beyond styling: the
// lookup queries are chosen by it.
QLineEdit* TPainelLateral::Edit(const char* nome, const QString& rotulo, int colunas)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    e->setToolTip(rotulo);
    auto* l = new QLabel(rotulo, this);
    l->setObjectName(QStringLiteral("Label_") + e->objectName());
    l->setBuddy(e);
    // A line holds 8 columns, label included. At column 4 an edit 3 wide ends at 4 + 1 + 3 = 8 and
    // still fits; at column 6 it would end at 10 and goes to a new line.
    if (m_coluna + 1 + colunas > 8)
        NovaLinha();
    m_layout->addWidget(l, m_linha, m_coluna);
    m_layout->addWidget(e, m_linha, m_coluna + 1, 1, colunas);
    m_coluna += 1 + colunas;
    m_controles << e;
    TEventosControle::De(e)->OnEnter = [](QWidget* w) { DestacarCorCampo(w); };
    TEventosControle::De(e)->OnExit = [](QWidget* w) { RestaurarCorCampo(w); };
    return e;
}

// A date edit takes 10 characters, the length of dd/MM/yyyy; the date itself is checked later, by
// LerData.
QLineEdit* TPainelLateral::EditData(const char* nome, const QString& rotulo)
{
    QLineEdit* e = Edit(nome, rotulo);
    e->setMaxLength(10);
    return e;
}

// A right-aligned edit whose typed keys pass the numeric filter. The filter is a key handler, so
// DefinirConfirmacao has to keep it when it adds its own.
QLineEdit* TPainelLateral::EditValor(const char* nome, const QString& rotulo)
{
    QLineEdit* e = Edit(nome, rotulo);
    e->setAlignment(Qt::AlignRight);
    TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    return e;
}

// Creates a code edit with a search button and a read-only description. A filled description is
// the sign, used by the Validar methods, that the code was looked up. The three take 5 columns
// while the wrap in Edit counts just the label and the edit, so start this field at the beginning
// of a line.
QLineEdit* TPainelLateral::EditCodigo(const char* nome, const QString& rotulo, const char* nomeDescricao,
                                      const char* nomeBotao)
{
    QLineEdit* e = Edit(nome, rotulo);
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nomeBotao));
    b->setText(QStringLiteral("..."));
    // The button takes no focus, so clicking it does not by itself leave the edit and start the
    // exit handling.
    b->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(b, m_linha, m_coluna++);
    auto* d = new QLineEdit(this);
    d->setObjectName(QString::fromLatin1(nomeDescricao));
    d->setReadOnly(true);
    d->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(d, m_linha, m_coluna, 1, 2);
    m_coluna += 2;
    m_controles << b;
    // The description goes to its own list: it is enabled and cleared with the panel. The derived
    // constructors pick it up with m_descricoes.last() right after this call, before another
    // description is added.
    m_descricoes << d;
    // The edit carries its companions as properties, stored as QObject pointers; DefinirChave and
    // ValidarCodigo read them back from there.
    e->setProperty("EditDescricao", QVariant::fromValue<QObject*>(d));
    e->setProperty("BotaoPesquisa", QVariant::fromValue<QObject*>(b));
    // Typing over a code drops the description of the former one, so an old name does not stay
    // beside a new code.
    connect(e, &QLineEdit::textEdited, this, [e, d] { LimparDescricaoCodigoAlterado(e, {d}); });
    // Space opens the search list instead of being typed: the key is emptied first, and the button
    // is clicked just when the edit accepts input. Other keys go through the numeric filter.
    TEventosControle::De(e)->OnKeyPress = [b](QWidget* w, QChar& k) {
        if (k == QChar(u' ')) {
            k = QChar();
            if (w->isEnabled() && !static_cast<QLineEdit*>(w)->isReadOnly())
                b->click();
            return;
        }
        FiltrarTeclaNumerica(k);
    };
    connect(b, &QToolButton::clicked, this, [this, e, d] {
        QString sql;
        MontarSQLPesquisaLaterais(e->objectName(), 2, T.RepPrincipal ? T.RepPrincipal() : 0, sql);
        QList<QWidget*> descricoes{d};
        // The extra descriptions are read at click time, so a derived panel can attach them after
        // the edit is created. They follow the main description, in the column order of the query.
        for (QObject* x : e->property("DescricoesExtras").value<QList<QObject*>>())
            descricoes << static_cast<QWidget*>(x);
        // The list starts from the code edit, so the edit gets the focus before the list opens.
        e->setFocus();
        MostrarPesquisaControles({e}, descricoes, sql, true, true, true);
    });
    return e;
}

// Creates a label and a combo, which need 2 columns, and sets the first item as the index restored
// by Limpar.
QComboBox* TPainelLateral::Combo(const char* nome, const QString& rotulo, const QStringList& itens)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setProperty(kIndicePadrao, 0);
    auto* l = new QLabel(rotulo, this);
    l->setObjectName(QStringLiteral("Label_") + c->objectName());
    if (m_coluna + 2 > 8)
        NovaLinha();
    m_layout->addWidget(l, m_linha, m_coluna);
    m_layout->addWidget(c, m_linha, m_coluna + 1);
    m_coluna += 2;
    m_controles << c;
    return c;
}

// Makes the edit the panel's key. Call it after the edit is complete: it reads the description and
// the button from the edit's properties, which are null for a plain edit, and ChaveDigitada then
// takes the text as it is. Its handlers replace those installed by Edit, which is why they repeat
// the colour calls.
void TPainelLateral::DefinirChave(QLineEdit* e)
{
    m_chave = e;
    m_descricaoChave = qobject_cast<QLineEdit*>(e->property("EditDescricao").value<QObject*>());
    m_botaoChave = qobject_cast<QToolButton*>(e->property("BotaoPesquisa").value<QObject*>());
    TEventosControle::De(e)->OnEnter = [this](QWidget* w) {
        DestacarCorCampo(w);
        // The text on entry is kept so that leaving the edit can tell whether the key was changed.
        m_textoEntrada = m_chave->text();
    };
    TEventosControle::De(e)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        // Opening the search list takes the focus away too; treating that as leaving the key would
        // validate a half-typed code behind the list.
        if (!TFormPesquisa::Memoria().PesquisaAberta)
            SairChave(m_chave->text() != m_textoEntrada);
    };
}

// Makes Enter in this edit write the row. The handler already there is kept and called for other
// keys, so a numeric edit such as the charge type's sequence still filters its input; set the
// edit's own handlers before this call.
void TPainelLateral::DefinirConfirmacao(QLineEdit* e)
{
    m_confirmacao = e;
    // Enter here writes the row instead of moving on.
    e->setProperty("EnterComoTab", false);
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

// Creates the read-only grid over the panel's dataset, with field name and title for each column,
// on a line of its own below the fields. Double click brings the row's key to the edits.
void TPainelLateral::CriarGrade(const char* nome, const QList<QPair<QString, QString>>& colunas)
{
    Grade = new TDBGrid(&m_fonte, this);
    Grade->setObjectName(QString::fromLatin1(nome));
    Grade->SetReadOnly(true);
    for (const auto& c : colunas)
        Grade->AdicionarColuna(c.first, c.second);
    Grade->OnDblClick = [this](TDBGrid&) { CarregarChaveDaGrade(); };
    NovaLinha();
    m_layout->addWidget(Grade, m_linha, 0, 1, 9);
    // The grid's line takes the spare height, so the lines of fields keep theirs.
    m_layout->setRowStretch(m_linha, 1);
}

// Enables the fields while the client is being edited; panels marked m_gerencial also need the
// second permission. The grid is not in the list and can still be browsed. The fields are cleared
// in both directions, so half-typed input does not outlive a change of state.
void TPainelLateral::Habilitar(bool editando, bool gerencial)
{
    const bool ativo = editando && (!m_gerencial || gerencial);
    for (QWidget* w : m_controles)
        w->setEnabled(ativo);
    for (QLineEdit* d : m_descricoes)
        d->setEnabled(ativo);
    Limpar();
}

// Empties the fields without touching the dataset. Buttons are also in m_controles and fall
// through both casts. The remembered entry text is cleared as well, so that the empty key is not
// taken for a change.
void TPainelLateral::Limpar()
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

// Looks the code up and returns true just when both the code and its description are filled at the
// end. An empty code returns false with no message. Both queries go along, so that a code not
// found can lead to the list, and the main rep is passed for the query that excludes it.
bool TPainelLateral::ValidarCodigo(QLineEdit* e)
{
    auto* d = qobject_cast<QLineEdit*>(e->property("EditDescricao").value<QObject*>());
    if (e->text().trimmed().isEmpty())
        return false;
    QString chave, listagem;
    const int rep = T.RepPrincipal ? T.RepPrincipal() : 0;
    MontarSQLPesquisaLaterais(e->objectName(), 1, rep, chave);
    MontarSQLPesquisaLaterais(e->objectName(), 2, rep, listagem);
    TControles descricoes{d};
    for (QObject* x : e->property("DescricoesExtras").value<QList<QObject*>>())
        descricoes << static_cast<QWidget*>(x);
    // The button is handed to the validation together with the descriptions; a plain edit without
    // these properties gives null pointers, which the final test on d covers.
    auto* botao = qobject_cast<QAbstractButton*>(e->property("BotaoPesquisa").value<QObject*>());
    // A list left without a choice would put back the code remembered from an earlier entry of the panel, and that
    // code would then be written as if chosen: nothing is remembered across the panel's rows.
    DefinirCodigoMemorizado(QString());
    return ValidarCodigoCampo(nullptr, e, descricoes, chave, listagem, botao, true, false)
        && !e->text().trimmed().isEmpty() && d && !d->text().isEmpty();
}

// The key for Localizar, or empty when it is not valid. A key with a description is looked up
// first, which may replace its text, so the text is read after the validation. TPainelSocios
// overrides this with the CPF check.
QString TPainelLateral::ChaveDigitada()
{
    if (m_descricaoChave)
        return ValidarCodigo(m_chave) ? m_chave->text().trimmed() : QString();
    return m_chave->text().trimmed();
}

// Decides what leaving the key edit does. A changed key found in the dataset opens the question:
// change loads the row into the fields, delete removes it, and another answer clears the panel. A
// key not found leaves the fields open for a new row.
void TPainelLateral::SairChave(bool alterado)
{
    if (!m_chave || m_chave->text().trimmed().isEmpty())
        return;
    // A code edit whose description was blanked by typing is validated again even when its text came back.
    const bool validar = m_descricaoChave && m_descricaoChave->text().isEmpty();
    if (!alterado && !validar)
        return;
    TDataSet* ds = m_fonte.DataSet();
    const QString chave = ChaveDigitada();
    // Taken after the validation, which may have changed the code, so that leaving the edit again
    // without typing does not ask twice.
    m_textoEntrada = m_chave->text();
    // Localizar is last because it moves the dataset's cursor: from here on the current row is the
    // one the question is about, and Carregar and Delete rely on that.
    if (!alterado || chave.isEmpty() || !ds || !ds->Active() || ds->IsEmpty() || !Localizar(chave))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        Carregar();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        ds->Delete();
        // Lets the panel renumber the remaining rows, as references and charge types do, before
        // the fields are cleared.
        AposExcluir();
    }
    Limpar();
}

// Treats a double click on the grid as if the row's key had been typed, so the same question
// follows. A disabled key edit stops it, which keeps a panel that is not being edited from
// changing or deleting rows.
void TPainelLateral::CarregarChaveDaGrade()
{
    TDataSet* ds = m_fonte.DataSet();
    if (!m_chave || !m_chave->isEnabled() || !ds || !ds->Active() || ds->IsEmpty())
        return;
    m_chave->setText(ChaveDaLinha());
    DefinirCodigoMemorizado(QString());
    // setText does not emit textEdited, so the former description would stay beside the new code;
    // it is emptied by hand and the lookup fills it again.
    if (m_descricaoChave)
        m_descricaoChave->clear();
    m_chave->setFocus();
    // Passes true because the text set above became the entry text when the edit got the focus,
    // and a comparison would find no change. The focus is set again afterwards, since the question
    // or the lookup may have moved it.
    SairChave(true);
    m_chave->setFocus();
}

// Writes the panel's fields as one row: checks first, then the write, then an empty panel with the
// focus on the key, ready for the next row. On a refusal or failure the row in edit is cancelled,
// a message is shown if there is one, and the typed fields are not cleared here.
void TPainelLateral::Confirmar()
{
    TDataSet* ds = m_fonte.DataSet();
    if (!ds || !ds->Active())
        return;
    // Common to the three handlers: drops the flag and cancels a row left in edit or insert, so a
    // refused write does not leave the dataset open.
    auto desfazer = [&] {
        m_adicionando = false;
        if (ds->IsEditing())
            ds->Cancel();
    };
    try {
        Validar();
        // Up while Escrever moves through the dataset. The references panel loads its fields when
        // the row changes; without the flag, finding or appending a row would overwrite the typed
        // values before they are stored.
        m_adicionando = true;
        Escrever();
        m_adicionando = false;
        Limpar();
        if (m_chave)
            m_chave->setFocus();
    } catch (const TRecusaPainel& r) {
        desfazer();
        // An empty message means that the warning was already given, as with LerData; then just
        // the focus moves.
        if (!r.mensagem.isEmpty())
            MostrarMensagem(r.mensagem, tmAdvertencia);
        if (r.controle)
            r.controle->setFocus();
    } catch (const TExcecaoDataSet& e) {
        desfazer();
        MostrarMensagem(e.message(), tmAdvertencia);
        if (e.Campo())
            if (QWidget* w = property(("Controle_" + e.Campo()->FieldName()).toLatin1().constData()).value<QWidget*>())
                w->setFocus();
    } catch (const std::exception& e) {
        desfazer();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Returns a null date for an edit without digits, which stands for a date left blank, and the
// completed date otherwise. An invalid date throws, so call it where TRecusaPainel is caught: in
// Validar or Escrever, under Confirmar.
QDate TPainelLateral::LerData(QLineEdit* e)
{
    if (ExtrairDigitos(e->text()).isEmpty())
        return QDate();
    const QString completa = CompletarData(e->text());
    if (!ValidarData(completa))
        throw TRecusaPainel{QString(), e}; // the date check has warned
    return QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
}

// The reverse of LerData: the same dd/MM/yyyy format, and empty text for a null field.
QString TPainelLateral::TextoData(const TField& f)
{
    return f.IsNull() ? QString() : f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// ---- "Sócios" ---------------------------------------------------------------------------------------------------

TPainelSocios::TPainelSocios(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Sócios"), QStringLiteral("GroupBoxSocios"), t, t.DsCliSoc, parent)
{
    EditSocCPF = Edit("EditSocCPF", QStringLiteral("CPF"));
    EditSocNome = Edit("EditSocNome", QStringLiteral("Sócio"), 3);
    EditSocDtNasc = EditData("EditSocDtNasc", QStringLiteral("Dt.Nasc"));
    // The CPF is the key, without a description, and Enter on the birth date, the last field,
    // writes the partner.
    DefinirChave(EditSocCPF);
    DefinirConfirmacao(EditSocDtNasc);
    CriarGrade("DBGridSoc", {{QStringLiteral("clisoccpf"), QStringLiteral("CPF")},
                             {QStringLiteral("clisocdes"), QStringLiteral("Sócio")},
                             {QStringLiteral("clisocdnasc"), QStringLiteral("Dt.Nasc")}});
}

// The key is stored as digits, so the typed CPF is checked as a person's number and returned
// without its punctuation; an invalid one gives an empty key and SairChave stops there.
QString TPainelSocios::ChaveDigitada()
{
    if (!ValidarCPFCNPJEdit(EditSocCPF, u'F'))
        return QString();
    return ExtrairDigitos(EditSocCPF->text());
}

void TPainelSocios::Validar()
{
    if (ExtrairDigitos(EditSocCPF->text()).isEmpty())
        Recusar(QStringLiteral("Informe o CPF do Sócio."), EditSocCPF);
    if (EditSocNome->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe o nome do Sócio."), EditSocNome);
    // Called for its check: an invalid birth date throws here, before the dataset is touched. The
    // date is read again in Escrever.
    LerData(EditSocDtNasc);
}

bool TPainelSocios::Localizar(const QString& chave)
{
    return T.QueryCliSoc.Locate(QStringLiteral("clisoccpf"), chave);
}

// One row per CPF: an existing one is edited, otherwise a row is appended. CPF and date are read
// before the row enters edit.
void TPainelSocios::Escrever()
{
    TQuery& q = T.QueryCliSoc;
    const QString cpf = ExtrairDigitos(EditSocCPF->text());
    const QDate data = LerData(EditSocDtNasc);
    if (Localizar(cpf))
        q.Edit();
    else
        q.Append();
    q["clisoccpf"].SetAsString(cpf);
    q["clisocdes"].SetAsString(EditSocNome->text().trimmed());
    // A blank birth date clears the field, so changing a partner can also remove a stored date.
    if (data.isValid())
        q["clisocdnasc"].SetAsDate(data);
    else
        q["clisocdnasc"].Clear();
    q.Post();
}

// Fills the fields from the current row, which Localizar has just positioned. The CPF is stored as
// digits and shown formatted.
void TPainelSocios::Carregar()
{
    TQuery& q = T.QueryCliSoc;
    EditSocCPF->setText(FormatarCPFCNPJ(Texto(q["clisoccpf"])));
    EditSocNome->setText(Texto(q["clisocdes"]));
    EditSocDtNasc->setText(TextoData(q["clisocdnasc"]));
}

QString TPainelSocios::ChaveDaLinha() { return Texto(T.QueryCliSoc["clisoccpf"]); }

// ---- "Comerciais / Pessoais" --------------------------------------------------------------------------------------

TPainelReferencias::TPainelReferencias(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Comerciais / Pessoais"), QStringLiteral("GroupBoxReferencias"), t, t.DsCliR,
                     parent)
{
    EditRefNumero = EditValor("EditRefNumero", QStringLiteral("Número"));
    ComboRefTipo = Combo("ComboRefTipo", QStringLiteral("Tipos de Referência"),
                         {QStringLiteral("Comercial"), QStringLiteral("Pessoal")});
    EditRefLocal = Edit("EditRefLocal", QStringLiteral("Local"), 3);
    NovaLinha();
    EditRefFone = Edit("EditRefFone", QStringLiteral("Fone"));
    EditRefContato = Edit("EditRefContato", QStringLiteral("Informante/ Contato"), 3);
    EditRefCelular = Edit("EditRefCelular", QStringLiteral("Celular"));
    NovaLinha();
    EditRefDesde = EditData("EditRefDesde", QStringLiteral("Cliente Desde:"));
    EditRefMaiorCompra = EditValor("EditRefMaiorCompra", QStringLiteral("Maior Compra"));
    EditRefUltCompra = EditData("EditRefUltCompra", QStringLiteral("Ult. Compra"));
    EditRefFormaPag = Edit("EditRefFormaPag", QStringLiteral("Forma de Pagamento"));
    NovaLinha();
    EditRefLimite = EditValor("EditRefLimite", QStringLiteral("Limite"));
    EditRefMediaAtraso = EditValor("EditRefMediaAtraso", QStringLiteral("Média Atraso"));
    EditRefEmail = Edit("EditRefEmail", QStringLiteral("e-mail"));
    EditRefObs = Edit("EditRefObs", QStringLiteral("Obs."));
    // The number is the key and Enter on the last field writes the reference. The number has no
    // description, so ChaveDigitada returns it as typed.
    DefinirChave(EditRefNumero);
    DefinirConfirmacao(EditRefObs);
    CriarGrade("DBGridRef", {{QStringLiteral("clircod"), QStringLiteral("Cod")},
                             {QStringLiteral("clirtipo"), QStringLiteral("Tipo")},
                             {QStringLiteral("clirlocal"), QStringLiteral("Local")},
                             {QStringLiteral("clircontato"), QStringLiteral("Informante/ Contato")},
                             {QStringLiteral("clirfone"), QStringLiteral("Fone")}});
    // This panel follows the grid: moving to another reference shows it in the fields. The handler
    // stays quiet while Escrever is filling a row, during the save and while rows are renumbered,
    // when the cursor moves for the program's own reasons.
    t.QueryCliR.AfterScroll = [this](TDataSet&) {
        if (!m_adicionando && !T.Gravando() && !RenumerandoItens())
            CarregarReferencia();
    };
}

// Copies the current reference to the fields. With no open dataset or no rows it returns and the
// fields keep what they had.
void TPainelReferencias::CarregarReferencia()
{
    TQuery& q = T.QueryCliR;
    if (!q.Active() || q.IsEmpty())
        return;
    // Amounts are shown with separators and two decimals; a null amount stays blank instead of
    // showing as zero.
    auto valor = [](const TField& f) { return f.IsNull() ? QString() : FormatFloat(QStringLiteral("#,##0.00"), f.AsFloat()); };
    EditRefNumero->setText(QString::number(q["clircod"].AsInteger()));
    // "P" selects the second item; another value, null included, shows as the first one, which
    // Escrever stores as "C".
    ComboRefTipo->setCurrentIndex(Texto(q["clirtipo"]) == QLatin1String("P") ? 1 : 0);
    EditRefLocal->setText(Texto(q["clirlocal"]));
    EditRefFone->setText(Texto(q["clirfone"]));
    EditRefContato->setText(Texto(q["clircontato"]));
    EditRefCelular->setText(Texto(q["clircel"]));
    EditRefDesde->setText(TextoData(q["clir_cli_desde"]));
    EditRefMaiorCompra->setText(valor(q["clir_maior_compra"]));
    EditRefUltCompra->setText(TextoData(q["clir_ult_compra"]));
    EditRefFormaPag->setText(Texto(q["clir_forma_pag"]));
    EditRefLimite->setText(valor(q["clir_limite_credito"]));
    EditRefMediaAtraso->setText(valor(q["clir_media_atraso"]));
    EditRefEmail->setText(Texto(q["cliremail"]));
    EditRefObs->setText(Texto(q["clir_obs"]));
}

// Requires the number and checks both dates, whose results are dropped here; the other fields are
// optional.
void TPainelReferencias::Validar()
{
    if (EditRefNumero->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe o número da referência."), EditRefNumero);
    LerData(EditRefDesde);
    LerData(EditRefUltCompra);
}

// A text that is not a whole number counts as not found. Escrever then appends, and the conversion
// on storing the number refuses it.
bool TPainelReferencias::Localizar(const QString& chave)
{
    bool ok = false;
    const int n = chave.trimmed().toInt(&ok);
    return ok && T.QueryCliR.Locate(QStringLiteral("clircod"), n);
}

void TPainelReferencias::Escrever()
{
    TQuery& q = T.QueryCliR;
    const QString numero = EditRefNumero->text().trimmed();
    // Both dates are read before the cursor moves, so a refused date leaves the dataset as it was.
    const QDate desde = LerData(EditRefDesde), ultima = LerData(EditRefUltCompra);
    if (Localizar(numero))
        q.Edit();
    else
        q.Append();
    q["clircod"].SetAsString(numero); // a malformed number stops here with the conversion error
    q["clirtipo"].SetAsString(ComboRefTipo->currentIndex() == 1 ? QStringLiteral("P") : QStringLiteral("C"));
    TextoOuNulo(q["clirlocal"], EditRefLocal->text());
    TextoOuNulo(q["clirfone"], EditRefFone->text());
    TextoOuNulo(q["clircontato"], EditRefContato->text());
    TextoOuNulo(q["clircel"], EditRefCelular->text());
    TextoOuNulo(q["cliremail"], EditRefEmail->text());
    TextoOuNulo(q["clir_forma_pag"], EditRefFormaPag->text());
    TextoOuNulo(q["clir_obs"], EditRefObs->text());
    // A blank date is stored as null, so emptying the edit removes a date stored before.
    for (const auto& [campo, data] : {std::pair{"clir_cli_desde", desde}, std::pair{"clir_ult_compra", ultima}}) {
        if (data.isValid())
            q[campo].SetAsDate(data);
        else
            q[campo].Clear();
    }
    q["clir_maior_compra"].SetAsFloat(ConverterTextoNumero(EditRefMaiorCompra->text()));
    q["clir_limite_credito"].SetAsFloat(ConverterTextoNumero(EditRefLimite->text()));
    q["clir_media_atraso"].SetAsFloat(ConverterTextoNumero(EditRefMediaAtraso->text()));
    q.Post();
    // Runs after the post, so the new row takes part in the reordering; AposExcluir does the same
    // after a deletion.
    T.ReordenarReferencias();
}

void TPainelReferencias::AposExcluir() { T.ReordenarReferencias(); }

QString TPainelReferencias::ChaveDaLinha() { return QString::number(T.QueryCliR["clircod"].AsInteger()); }

// ---- "Bancárias" ------------------------------------------------------------------------------------------------

TPainelBancos::TPainelBancos(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Bancárias"), QStringLiteral("GroupBoxBancos"), t, t.DsCliBan, parent)
{
    Edit28 = EditCodigo("Edit28", QStringLiteral("Banco"), "EditBanDes", "sbBanco");
    // EditCodigo has just added the bank's description, so it is the last one in the list.
    EditBanDes = m_descricoes.last();
    EditBanAg = Edit("EditBanAg", QStringLiteral("Agência"));
    NovaLinha();
    EditBanCC = Edit("EditBanCC", QStringLiteral("Conta Corrente"));
    EditBanFone = Edit("EditBanFone", QStringLiteral("Fone"));
    EditBanContato = Edit("EditBanContato", QStringLiteral("Contato"), 3);
    NovaLinha();
    // The label and 7 columns make 8, so the observation takes a whole line.
    EditBanObs = Edit("EditBanObs", QStringLiteral("Observação"), 7);
    for (QLineEdit* e : {EditBanAg, EditBanCC, EditBanFone})
        Maiusculas(e);
    DefinirChave(Edit28);
    DefinirConfirmacao(EditBanObs);
    CriarGrade("DBGridBan", {{QStringLiteral("clibanbancod"), QStringLiteral("Banco")},
                             {QStringLiteral("CliBanDes"), QStringLiteral("Nome")},
                             {QStringLiteral("clibanag"), QStringLiteral("Agência")},
                             {QStringLiteral("clibancc"), QStringLiteral("Conta Corrente")},
                             {QStringLiteral("clibanfone"), QStringLiteral("Fone")},
                             {QStringLiteral("clibancontato"), QStringLiteral("Contato")}});
}

// An empty description means that the code was not confirmed by the lookup, so a typed code alone
// is refused. Branch and account are also required.
void TPainelBancos::Validar()
{
    if (Edit28->text().trimmed().isEmpty() || EditBanDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o Banco."), Edit28);
    if (EditBanAg->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe a Agência."), EditBanAg);
    if (EditBanCC->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe a Conta Corrente."), EditBanCC);
}

bool TPainelBancos::Localizar(const QString& chave)
{
    return T.QueryCliBan.Locate(QStringLiteral("clibanbancod"), chave.toInt());
}

// The code goes through an integer before the search, so "007" and "7" both find bank 7 and do not
// create two rows.
void TPainelBancos::Escrever()
{
    TQuery& q = T.QueryCliBan;
    const int banco = Edit28->text().trimmed().toInt();
    if (Localizar(QString::number(banco)))
        q.Edit(); // one reference per bank
    else
        q.Append();
    q["clibanbancod"].SetAsInteger(banco);
    TextoOuNulo(q["clibanag"], EditBanAg->text());
    TextoOuNulo(q["clibancc"], EditBanCC->text());
    TextoOuNulo(q["clibanfone"], EditBanFone->text());
    TextoOuNulo(q["clibancontato"], EditBanContato->text());
    TextoOuNulo(q["clibanobs"], EditBanObs->text());
    q.Post();
}

// Fills the fields beside the key. The bank code and its name are already on the panel, put there
// by the lookup in SairChave.
void TPainelBancos::Carregar()
{
    TQuery& q = T.QueryCliBan;
    EditBanAg->setText(Texto(q["clibanag"]));
    EditBanCC->setText(Texto(q["clibancc"]));
    EditBanFone->setText(Texto(q["clibanfone"]));
    EditBanContato->setText(Texto(q["clibancontato"]));
    EditBanObs->setText(Texto(q["clibanobs"]));
}

QString TPainelBancos::ChaveDaLinha() { return QString::number(T.QueryCliBan["clibanbancod"].AsInteger()); }

// ---- "Proteções ao Crédito" ---------------------------------------------------------------------------------------

TPainelProtecaoCredito::TPainelProtecaoCredito(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Proteções ao Crédito"), QStringLiteral("GroupBoxProtecaoCredito"), t,
                     t.DsCliPCred, parent)
{
    // With this flag, editing the client is not enough: Habilitar also wants its second permission
    // before it enables the fields.
    m_gerencial = true;
    Edit34 = EditCodigo("Edit34", QStringLiteral("Código"), "EditPCredDes", "sbPCred");
    EditPCredDes = m_descricoes.last();
    NovaLinha();
    EditPCredObs = Edit("EditPCredObs", QStringLiteral("Obs."), 7);
    DefinirChave(Edit34);
    DefinirConfirmacao(EditPCredObs);
    CriarGrade("DBGridPCred", {{QStringLiteral("clipcredpcredcod"), QStringLiteral("Código")},
                               {QStringLiteral("CliPCredDes"), QStringLiteral("Descrição")},
                               {QStringLiteral("clipcredobs"), QStringLiteral("Observação")}});
}

// As with the bank, a filled description is the proof that the code was looked up.
void TPainelProtecaoCredito::Validar()
{
    if (Edit34->text().trimmed().isEmpty() || EditPCredDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o Código."), Edit34);
}

bool TPainelProtecaoCredito::Localizar(const QString& chave)
{
    return T.QueryCliPCred.Locate(QStringLiteral("clipcredpcredcod"), chave.toInt());
}

// One row per code: an existing one has just its observation changed, otherwise a row is appended.
void TPainelProtecaoCredito::Escrever()
{
    TQuery& q = T.QueryCliPCred;
    const int codigo = Edit34->text().trimmed().toInt();
    if (Localizar(QString::number(codigo)))
        q.Edit();
    else
        q.Append();
    q["clipcredpcredcod"].SetAsInteger(codigo);
    TextoOuNulo(q["clipcredobs"], EditPCredObs->text());
    q.Post();
}

void TPainelProtecaoCredito::Carregar() { EditPCredObs->setText(Texto(T.QueryCliPCred["clipcredobs"])); }

QString TPainelProtecaoCredito::ChaveDaLinha()
{
    return QString::number(T.QueryCliPCred["clipcredpcredcod"].AsInteger());
}

// ---- "Tipos de Cobrança" ------------------------------------------------------------------------------------------

TPainelTiposCobranca::TPainelTiposCobranca(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Tipos de Cobrança"), QStringLiteral("PainelTiposCobranca"), t, t.DsCliTC, parent)
{
    m_gerencial = true;
    EditDadosTcCod = EditCodigo("EditDadosTcCod", QStringLiteral("Código"), "EditDadosTcDes", "sbTc");
    EditDadosTcDes = m_descricoes.last();
    EditDadosTcSeq = EditValor("EditDadosTcSeq", QStringLiteral("Sequência"));
    DefinirChave(EditDadosTcCod);
    // Enter on the sequence writes the row; the edit keeps its numeric filter because
    // DefinirConfirmacao passes the other keys on.
    DefinirConfirmacao(EditDadosTcSeq);
    CriarGrade("DBGridTC", {{QStringLiteral("clitcseq"), QStringLiteral("seq.")},
                            {QStringLiteral("clitctccod"), QStringLiteral("Código")},
                            {QStringLiteral("CliTCTCDes"), QStringLiteral("Descrição")}});
}

void TPainelTiposCobranca::Validar()
{
    if (EditDadosTcCod->text().trimmed().isEmpty() || EditDadosTcDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o código."), EditDadosTcCod);
    // The sequence is judged by its digits, the same extraction that Escrever uses, so what passes
    // here can be converted there.
    if (ExtrairDigitos(EditDadosTcSeq->text()).isEmpty())
        Recusar(QStringLiteral("Informe a sequência."), EditDadosTcSeq);
}

bool TPainelTiposCobranca::Localizar(const QString& chave)
{
    return T.QueryCliTC.Locate(QStringLiteral("clitctccod"), chave.toInt());
}

// The write goes through the tables object, which gets the code and the sequence together, instead
// of editing the dataset here.
void TPainelTiposCobranca::Escrever()
{
    T.GravarTipoCobranca(EditDadosTcCod->text().trimmed().toInt(), ExtrairDigitos(EditDadosTcSeq->text()).toInt());
}

void TPainelTiposCobranca::Carregar()
{
    EditDadosTcSeq->setText(QString::number(T.QueryCliTC["clitcseq"].AsInteger()));
}

// A deletion leaves a gap in the sequence, so the tables object renumbers the rows that remain.
void TPainelTiposCobranca::AposExcluir() { T.RenumerarTiposCobranca(); }

QString TPainelTiposCobranca::ChaveDaLinha() { return QString::number(T.QueryCliTC["clitctccod"].AsInteger()); }

// ---- "Vendedores Alternativos" ------------------------------------------------------------------------------------

TPainelRCAAlternativos::TPainelRCAAlternativos(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Vendedores Alternativos"), QStringLiteral("PainelRCAAlternativos"), t, t.DsCliRCA,
                     parent)
{
    EditRCARcaAltCod = EditCodigo("EditRCARcaAltCod", QStringLiteral("Código"), "EditRCARcaAltDes", "sbRcaAlt");
    EditRCARcaAltDes = m_descricoes.last();
    // Comes before the handlers below: it sets m_botaoChave, used further down, and the exit
    // handling of the key. This panel has no confirmation edit, because the code is its one input.
    DefinirChave(EditRCARcaAltCod);
    // Enter adds or removes the rep at once, without moving on first.
    EditRCARcaAltCod->setProperty("EnterComoTab", false);
    // The handler kept here comes from EditCodigo, so space still opens the list and other keys
    // are still filtered.
    TKeyPressEvent anterior = TEventosControle::De(EditRCARcaAltCod)->OnKeyPress;
    TEventosControle::De(EditRCARcaAltCod)->OnKeyPress = [this, anterior](QWidget* w, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            AlternarRCA();
            return;
        }
        anterior(w, k);
    };
    // A rep taken from the search list is added or removed at once.
    auto* botao = m_botaoChave;
    // Removes the click handler that EditCodigo connected; with both in place one click would open
    // the search list twice.
    disconnect(botao, &QToolButton::clicked, this, nullptr);
    connect(botao, &QToolButton::clicked, this, [this] {
        QString sql;
        MontarSQLPesquisaLaterais(EditRCARcaAltCod->objectName(), 2, T.RepPrincipal ? T.RepPrincipal() : 0, sql);
        // Without a choice in the list nothing is added or removed.
        if (MostrarPesquisaControles({EditRCARcaAltCod}, {EditRCARcaAltDes}, sql, false, true, true))
            AlternarRCA();
    });
    CriarGrade("DBGridRCA", {{QStringLiteral("clircarcaparcod"), QStringLiteral("Código")},
                             {QStringLiteral("CliRCAParDes"), QStringLiteral("Nome")}});
}

// Works as a switch: a rep not yet listed is appended, and one already listed is deleted after
// confirmation. It depends on Localizar leaving the cursor on the row found, since Delete acts on
// the current one. A disabled edit or a code that does not validate ends it before the dataset is
// touched.
void TPainelRCAAlternativos::AlternarRCA()
{
    if (!EditRCARcaAltCod->isEnabled() || !ValidarCodigo(EditRCARcaAltCod))
        return;
    TQuery& q = T.QueryCliRCA;
    const int rep = EditRCARcaAltCod->text().trimmed().toInt();
    if (Localizar(QString::number(rep))) {
        if (MostrarMensagem(QStringLiteral("R.C.A. alternativo já cadastrado. Deseja excluí-lo?"), tmConfirmacao) == mrYes)
            q.Delete();
    } else {
        q.Append();
        q["clircarcaparcod"].SetAsInteger(rep);
        q.Post();
    }
    // Also clears the remembered key, so leaving the edit afterwards does not ask about the rep
    // just added.
    Limpar();
    EditRCARcaAltCod->setFocus();
}

// Nothing to check here: AlternarRCA validates the code itself.
void TPainelRCAAlternativos::Validar() {}

void TPainelRCAAlternativos::Escrever() { AlternarRCA(); }

bool TPainelRCAAlternativos::Localizar(const QString& chave)
{
    return T.QueryCliRCA.Locate(QStringLiteral("clircarcaparcod"), chave.toInt());
}

QString TPainelRCAAlternativos::ChaveDaLinha() { return QString::number(T.QueryCliRCA["clircarcaparcod"].AsInteger()); }

// ---- "Planos de Pagamento Especiais" ------------------------------------------------------------------------------

TPainelPlanosEspeciais::TPainelPlanosEspeciais(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Planos de Pagamento Especiais"), QStringLiteral("GroupBoxPlanosEspeciais"), t,
                     t.DsCliPlPg, parent)
{
    m_gerencial = true;
    EditCliPlpgCod = EditCodigo("EditCliPlpgCod", QStringLiteral("Código"), "EditCliPlpgDes", "sbCliPlpg");
    EditCliPlpgDes = m_descricoes.last();
    // Holds no data: Escrever does not read it. It gives the panel a last field where Enter can
    // confirm the plan, as the code edit uses its exit for the lookup.
    EditCliPlpgConfirma = Edit("EditCliPlpgConfirma", QStringLiteral("Confirmar (Enter)"));
    DefinirChave(EditCliPlpgCod);
    DefinirConfirmacao(EditCliPlpgConfirma);
    CriarGrade("DBGridPlPg", {{QStringLiteral("cliplpgplpgcod"), QStringLiteral("Código")},
                              {QStringLiteral("plpgdes"), QStringLiteral("Descrição")}});
}

void TPainelPlanosEspeciais::Validar()
{
    if (EditCliPlpgCod->text().trimmed().isEmpty() || EditCliPlpgDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o plano de pagamento."), EditCliPlpgCod);
}

bool TPainelPlanosEspeciais::Localizar(const QString& chave)
{
    return T.QCliPlPg.Locate(QStringLiteral("cliplpgplpgcod"), chave.toInt());
}

// The row keeps who touched it and when. A new plan fills the registration user and time; choosing
// a plan already listed changes just the alteration user and time, and the action text tells the
// two cases apart.
void TPainelPlanosEspeciais::Escrever()
{
    TQuery& q = T.QCliPlPg;
    const int plano = EditCliPlpgCod->text().trimmed().toInt();
    // The server's time is read before the row enters edit, so a failure to get it leaves no row
    // open.
    const QDateTime agora = ObterDataHoraServidor();
    if (Localizar(QString::number(plano))) {
        q.Edit();
        q["cliplpgaltusuparcod"].SetAsInteger(Sessao().Usuario);
        q["cliplpgalthorario"].SetAsDateTime(agora);
        q["cliplpgacao"].SetAsString(QStringLiteral("Alteracao de plano"));
    } else {
        q.Append();
        q["cliplpgplpgcod"].SetAsInteger(plano);
        q["cliplpgcadusuparcod"].SetAsInteger(Sessao().Usuario);
        q["cliplpgcadhorario"].SetAsDateTime(agora);
        q["cliplpgacao"].SetAsString(QStringLiteral("Insercao de plano"));
    }
    q.Post();
}

QString TPainelPlanosEspeciais::ChaveDaLinha() { return QString::number(T.QCliPlPg["cliplpgplpgcod"].AsInteger()); }

// ---- "Outros Endereços" ---------------------------------------------------------------------------------------------

TPainelOutrosEnderecos::TPainelOutrosEnderecos(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Outros Endereços"), QStringLiteral("GroupBoxOutrosEnderecos"), t, t.DsCliEnd,
                     parent)
{
    EditCliEndSeq = EditValor("EditCliEndSeq", QStringLiteral("Sequência"));
    ComboCliEndTipo = Combo("ComboCliEndTipo", QStringLiteral("Tipo"), {QStringLiteral("Entrega"), QStringLiteral("Cobrança")});
    // The address type has no default: Limpar returns the combo to no choice, so the type has to
    // be picked for each address.
    ComboCliEndTipo->setProperty("IndicePadrao", -1);
    ComboCliEndTipo->setCurrentIndex(-1);
    EditCliEndRua = Edit("EditCliEndRua", QStringLiteral("Rua"), 3);
    NovaLinha();
    EditCliEndNro = Edit("EditCliEndNro", QStringLiteral("Número"));
    EditCliEndBai = Edit("EditCliEndBai", QStringLiteral("Bairro"), 2);
    EditCliEndInstituicao = Edit("EditCliEndInstituicao", QStringLiteral("Instituição"), 3);
    NovaLinha();
    EditCliEndLocCod = EditCodigo("EditCliEndLocCod", QStringLiteral("Localidade"), "EditCliEndLocDes", "sbCliEndLoc");
    EditCliEndLocDes = m_descricoes.last();
    NovaLinha();
    EditCliEndMunCod = EditCodigo("EditCliEndMunCod", QStringLiteral("Município"), "EditCliEndMunDes", "sbCliEndMun");
    EditCliEndMunDes = m_descricoes.last();
    EditCliEndMunUf = new QLineEdit(this);
    EditCliEndMunUf->setObjectName(QStringLiteral("EditCliEndMunUf"));
    EditCliEndMunUf->setReadOnly(true);
    EditCliEndMunUf->setFocusPolicy(Qt::NoFocus);
    EditCliEndMunUf->setMaximumWidth(40);
    // Added by hand because EditCodigo knows just one description; from here on it is enabled and
    // cleared with the others. It also changes what m_descricoes.last() returns, so the name edit
    // is taken before it.
    m_descricoes << EditCliEndMunUf;
    // Makes the search and the validation fill the state with the query's second description.
    EditCliEndMunCod->setProperty("DescricoesExtras", QVariant::fromValue(QList<QObject*>{EditCliEndMunUf}));
    // Runs after the connection made in EditCodigo, since Qt calls slots in the order they were
    // connected: if that one blanked the name, the state goes too.
    connect(EditCliEndMunCod, &QLineEdit::textEdited, EditCliEndMunUf, [this] {
        if (EditCliEndMunDes->text().isEmpty())
            EditCliEndMunUf->clear();
    });
    NovaLinha();
    EditCliEndCep = Edit("EditCliEndCep", QStringLiteral("CEP"));
    EditCliEndFone = Edit("EditCliEndFone", QStringLiteral("Fone"));
    EditCliEndInvestidor = Edit("EditCliEndInvestidor", QStringLiteral("Investidor"), 3);
    // These codes are not the panel's key, so they get their own exit handler, which fills the
    // description on leaving. It replaces the one from Edit and so restores the colour itself, and
    // it stays out while the search list is open.
    for (QLineEdit* e : {EditCliEndLocCod, EditCliEndMunCod})
        TEventosControle::De(e)->OnExit = [this](QWidget* w) {
            RestaurarCorCampo(w);
            if (!TFormPesquisa::Memoria().PesquisaAberta)
                ValidarCodigo(static_cast<QLineEdit*>(w));
        };
    TEventosControle::De(EditCliEndCep)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        ConsultarCEP();
    };
    DefinirChave(EditCliEndSeq);
    DefinirConfirmacao(EditCliEndInvestidor);
    // Where a refusal of the row's checks sends the focus.
    const std::pair<const char*, QWidget*> controles[] = {
        {"cliendseq", EditCliEndSeq}, {"cliendtipo", ComboCliEndTipo}, {"cliendrua", EditCliEndRua},
        {"cliendbai", EditCliEndBai}, {"cliendmuncod", EditCliEndMunCod}, {"cliendloccod", EditCliEndLocCod}};
    // Confirmar builds the same "Controle_" name from the field in the exception, so these names
    // must match the dataset's field names.
    for (const auto& [campo, w] : controles)
        setProperty((QByteArray("Controle_") + campo).constData(), QVariant::fromValue(w));
    CriarGrade("DBGridCliEnd", {{QStringLiteral("cliendseq"), QStringLiteral("Seq.")},
                                {QStringLiteral("cliendtipo"), QStringLiteral("Tipo")},
                                {QStringLiteral("cliendrua"), QStringLiteral("Rua")},
                                {QStringLiteral("cliendnro"), QStringLiteral("Número")},
                                {QStringLiteral("cliendbai"), QStringLiteral("Bairro")},
                                {QStringLiteral("mundes"), QStringLiteral("Município")},
                                {QStringLiteral("munufsigla"), QStringLiteral("UF")},
                                {QStringLiteral("locdes"), QStringLiteral("Localidade")},
                                {QStringLiteral("cliendcep"), QStringLiteral("CEP")},
                                {QStringLiteral("cliendinstituicao"), QStringLiteral("Instituição")},
                                {QStringLiteral("cliendinvestidor"), QStringLiteral("Investidor")}});
}

// Fills the address from the postal code. It asks just for a complete code of 8 digits and an
// empty street, so an address already typed or loaded from a row is not replaced.
void TPainelOutrosEnderecos::ConsultarCEP()
{
    const QString cep = ExtrairDigitos(EditCliEndCep->text());
    if (!EditCliEndCep->isEnabled() || cep.size() != 8 || !EditCliEndRua->text().trimmed().isEmpty())
        return;
    // The worker only asks the service; this runs back on the interface thread, and not at all once the panel
    // is gone. A street typed meanwhile is kept.
    new TThreadBuscadorEndereco(
        cep.toInt(), EditCliEndCep,
        [this](TBuscadorEndereco& b, QWidget*) {
            if (!b.Encontrado || !EditCliEndRua->text().trimmed().isEmpty())
                return;
            EditCliEndRua->setText(b.Logradouro.toUpper());
            EditCliEndBai->setText(b.Bairro.toUpper());
            if (b.CodigoMunicipio > 0) {
                EditCliEndMunCod->setText(QString::number(b.CodigoMunicipio));
                // setText does not emit textEdited, so the former municipality's name is cleared
                // by hand; the validation then brings the name and the state for the new code.
                EditCliEndMunDes->clear();
                ValidarCodigo(EditCliEndMunCod);
            }
        },
        Servicos ? *Servicos : ServicosConsulta());
}

// An empty or non-numeric sequence counts as not found, so Escrever goes on to a new row.
bool TPainelOutrosEnderecos::Localizar(const QString& chave)
{
    bool ok = false;
    const int n = chave.trimmed().toInt(&ok);
    return ok && T.QCliEnd.Locate(QStringLiteral("cliendseq"), n);
}

// Finds the address by sequence and edits it, or appends a new one. The panel makes no checks of
// its own before this; a refusal raised by the row comes back as an exception, and Confirmar moves
// the focus to the field's control.
void TPainelOutrosEnderecos::Escrever()
{
    TQuery& q = T.QCliEnd;
    const QString seq = EditCliEndSeq->text().trimmed();
    if (Localizar(seq))
        q.Edit();
    else
        q.Append();
    TextoOuNulo(q["cliendseq"], seq);
    const int tipo = ComboCliEndTipo->currentIndex();
    // Item 0 is stored as "E" and item 1 as "C"; with no choice the index is -1 and the text is
    // empty. Carregar reverses this.
    q["cliendtipo"].SetAsString(tipo == 0 ? QStringLiteral("E") : tipo == 1 ? QStringLiteral("C") : QString());
    TextoOuNulo(q["cliendrua"], EditCliEndRua->text());
    TextoOuNulo(q["cliendnro"], EditCliEndNro->text());
    TextoOuNulo(q["cliendbai"], EditCliEndBai->text());
    TextoOuNulo(q["cliendinstituicao"], EditCliEndInstituicao->text());
    // A code is stored just when its description is filled; one that was typed but not found is
    // stored as null. The municipality below follows the same rule.
    TextoOuNulo(q["cliendloccod"], EditCliEndLocDes->text().isEmpty() ? QString() : EditCliEndLocCod->text());
    // The names and the state are stored in the row beside the codes because the grid has columns
    // for them and Carregar reads them back.
    q["locdes"].SetAsString(EditCliEndLocDes->text());
    TextoOuNulo(q["cliendmuncod"], EditCliEndMunDes->text().isEmpty() ? QString() : EditCliEndMunCod->text());
    q["mundes"].SetAsString(EditCliEndMunDes->text());
    q["munufsigla"].SetAsString(EditCliEndMunUf->text());
    TextoOuNulo(q["cliendcep"], EditCliEndCep->text());
    TextoOuNulo(q["cliendfone"], EditCliEndFone->text());
    TextoOuNulo(q["cliendinvestidor"], EditCliEndInvestidor->text());
    q.Post();
}

// Fills the fields from the current row. Codes and descriptions are set together, so the loaded
// codes count as looked up and are kept by the next Escrever.
void TPainelOutrosEnderecos::Carregar()
{
    TQuery& q = T.QCliEnd;
    const QString tipo = Texto(q["cliendtipo"]);
    ComboCliEndTipo->setCurrentIndex(tipo == QLatin1String("E") ? 0 : tipo == QLatin1String("C") ? 1 : -1);
    EditCliEndRua->setText(Texto(q["cliendrua"]));
    EditCliEndNro->setText(Texto(q["cliendnro"]));
    EditCliEndBai->setText(Texto(q["cliendbai"]));
    EditCliEndInstituicao->setText(Texto(q["cliendinstituicao"]));
    EditCliEndLocCod->setText(Texto(q["cliendloccod"]));
    EditCliEndLocDes->setText(Texto(q["locdes"]));
    EditCliEndMunCod->setText(Texto(q["cliendmuncod"]));
    EditCliEndMunDes->setText(Texto(q["mundes"]));
    EditCliEndMunUf->setText(Texto(q["munufsigla"]));
    EditCliEndCep->setText(Texto(q["cliendcep"]));
    EditCliEndFone->setText(Texto(q["cliendfone"]));
    EditCliEndInvestidor->setText(Texto(q["cliendinvestidor"]));
}

QString TPainelOutrosEnderecos::ChaveDaLinha() { return QString::number(T.QCliEnd["cliendseq"].AsInteger()); }

// ---- "Livro por Empresa" ------------------------------------------------------------------------------------------

TPainelLivrosEmpresa::TPainelLivrosEmpresa(TClienteTabelasLaterais& t, QWidget* parent)
    : QGroupBox(QStringLiteral("Livro por Empresa"), parent), T(t)
{
    setObjectName(QStringLiteral("GroupBoxLivroEmpresa"));
    auto* l = new QGridLayout(this);
    DBGridLP = new TDBGrid(&t.DsCliLP, this);
    DBGridLP->setObjectName(QStringLiteral("DBGridLP"));
    DBGridLP->AdicionarColuna(QStringLiteral("empparcod"), QStringLiteral("Cód.Emp"));
    DBGridLP->AdicionarColuna(QStringLiteral("parfan"), QStringLiteral("Empresa"));
    DBGridLP->AdicionarColuna(QStringLiteral("lpcod"), QStringLiteral("Cód.Livro"));
    DBGridLP->AdicionarColuna(QStringLiteral("lpdes"), QStringLiteral("Livro"));
    DBGridLP->AdicionarColuna(QStringLiteral("lpuf"), QStringLiteral("UF"));
    // Just the book code can be typed; the other columns show data. The grid as a whole starts
    // read-only and is opened by Habilitar.
    for (int i = 0; i < DBGridLP->ColumnCount(); ++i)
        DBGridLP->Columns(i)->SetReadOnly(DBGridLP->Columns(i)->FieldName != QLatin1String("lpcod"));
    DBGridLP->SetReadOnly(true);
    l->addWidget(DBGridLP, 0, 0);

    // Tells whether the selected cell is the book's. There may be no selected field, hence the
    // first test.
    auto colunaLivro = [this] {
        return DBGridLP->SelectedField() && DBGridLP->SelectedField()->FieldName() == QLatin1String("lpcod");
    };
    DBGridLP->OnColExit = [this, colunaLivro](TDBGrid&) {
        if (colunaLivro())
            ValidarLivro(false);
    };
    // In the book column space opens the search and is not typed. Enter checks the code first and
    // then moves on, because moving may post the row and the code has to be settled by then.
    TEventosControle::De(DBGridLP)->OnKeyPress = [this, colunaLivro](QWidget*, QChar& k) {
        if (k == QChar(u' ') && colunaLivro()) {
            k = QChar();
            ValidarLivro(true);
        } else if (k == QChar(13)) {
            if (colunaLivro())
                ValidarLivro(false);
            AvancarColunaGrade(DBGridLP, k);
        }
    };
    // Rows without a book in red.
    DBGridLP->OnDrawColumnCell = [](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c, bool sel) {
        TDataSet* ds = g.DataSet();
        // Reads the value of the line being painted, which is often not the dataset's current row;
        // the cursor does not move while painting.
        if (!ds || ds->RecordDisplayText(linha, ds->FieldByName(QStringLiteral("presente")).Index()) == QLatin1String("S")) {
            g.DefaultDrawColumnCell(p, r, linha, c, sel);
            return;
        }
        // The red text is drawn by hand, so the background has to be painted too, with the
        // selection colour just while the grid has the focus.
        p.fillRect(r, sel && g.hasFocus() ? g.palette().color(QPalette::Highlight) : g.palette().color(QPalette::Base));
        p.setPen(Qt::red);
        if (TField* f = c.Field())
            p.drawText(r.adjusted(2, 0, -2, 0), int(Qt::AlignLeft | Qt::AlignVCenter), ds->RecordDisplayText(linha, f->Index()));
    };
    // Remembers the book of the row just entered; ValidarLivro compares with it to skip cells that
    // were not changed.
    t.QCliLP.AfterScroll = [this](TDataSet& ds) { m_livroEntrada = ds["lpcod"].Value(); };
    connect(qApp, &QApplication::focusChanged, this, &TPainelLivrosEmpresa::FocoMudou);
}

// Both conditions are needed, as in the panels marked m_gerencial. AutoEdit and the grid's
// read-only state change together, and the book column turns white when it can be typed.
void TPainelLivrosEmpresa::Habilitar(bool editando, bool gerencial)
{
    const bool ativo = editando && gerencial;
    T.DsCliLP.AutoEdit = ativo;
    DBGridLP->SetReadOnly(!ativo);
    if (TColumn* c = DBGridLP->ColumnByFieldName(QStringLiteral("lpcod")))
        c->SetColor(ativo ? QColor(Qt::white) : palette().color(QPalette::ToolTipBase));
}

// Settles the book of the current row. With pesquisar it opens the list; otherwise it clears the
// row's book for a code of zero or less and looks up another code. An unchanged code returns at
// once, so passing through the column asks nothing.
void TPainelLivrosEmpresa::ValidarLivro(bool pesquisar)
{
    TQuery& q = T.QCliLP;
    if (!q.Active() || q.IsEmpty())
        return;
    TField& livro = q["lpcod"];
    if (!pesquisar && livro.AsInteger() == m_livroEntrada.toInt())
        return;
    // The book cannot be chosen before the delivery municipality is known; a missing callback
    // counts as none. The row's edit is cancelled, so the typed code does not stay unchecked.
    if ((T.MunicipioEntrega ? T.MunicipioEntrega() : 0) <= 0) {
        MostrarMensagem(QStringLiteral("Primeiro selecione o município de entrega."), tmInformacao);
        if (q.IsEditing())
            q.Cancel();
        return;
    }
    // The lookups work on the grid's selected cell: the book's.
    if (TColumn* c = DBGridLP->ColumnByFieldName(QStringLiteral("lpcod")); c && DBGridLP->SelectedColumn() != c) {
        // Changing the column fires OnColExit, which would call this method again in the middle of
        // its work; the handler is taken out for the move and put back.
        const auto aviso = DBGridLP->OnColExit;
        DBGridLP->OnColExit = nullptr;
        DBGridLP->SetSelectedIndex(c->Index());
        DBGridLP->OnColExit = aviso;
    }
    TField& descricao = q["lpdes"];
    // The description is normally read-only and the lookups write to it, so it is opened for this
    // call.
    descricao.SetReadOnly(false);
    // Closes the description again however the method ends, including the return after a cancelled
    // search and an exception.
    struct Restaurar {
        TField& f;
        ~Restaurar() { f.SetReadOnly(true); }
    } restaurar{descricao};
    if (pesquisar) {
        if (!q.IsEditing())
            q.Edit();
        if (!MostrarPesquisaGrade(DBGridLP, {&descricao}, T.SQLLivroListagem(), true, true)) {
            // Leaving the list without a choice cancels the row's edit, along with a code typed
            // there but not yet posted.
            q.Cancel();
            return;
        }
    } else if (livro.AsInteger() <= 0) {
        if (!q.IsEditing())
            q.Edit();
        // Zero or an emptied cell means no book: code and description are cleared together, so
        // that no name is left without a code.
        livro.Clear();
        descricao.Clear();
    } else {
        ValidarCodigoGrade(DBGridLP, {&descricao}, T.SQLLivroCodigo(), T.SQLLivroListagem(), true);
    }
    // The row stays in edit: posting here, while the grid is changing its column, would rebuild the grid under
    // it. Enter posts it (AvancarColunaGrade), as do moving to another row, leaving the group and the save.
    m_livroEntrada = livro.Value();
}

// Checks the books when the focus leaves the group for another control of the same window; dialogs
// do not count. On a refusal the focus goes back to the grid. That move does not start a new
// check, because the control losing the focus is then outside the group.
void TPainelLivrosEmpresa::FocoMudou(QWidget* antes, QWidget* agora)
{
    if (!antes || !agora || !isAncestorOf(antes) || isAncestorOf(agora) || agora->window() != window())
        return;
    try {
        T.ValidarLivrosEmpresa();
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(e.message(), tmAdvertencia);
        DBGridLP->setFocus();
    }
}

} // namespace tavoren
