/*
 * Runs the search lists in which typing filters a grid and a title click sorts it. In
 * TFormPesquisa a key edits the text shown in the status bar, the text becomes a LIKE pattern, and
 * the query is closed, given the pattern and reopened. A change of column first rebuilds the
 * statement, from a TConsultaBusca in parts or by rewriting the SQL text. The derived forms differ
 * in how they open, what a double click does and whether the query stays open for the caller.
 * Memoria() is one static object shared by the lists, so a column remembered by one can decide how
 * the next starts.
 */
#include "FormL.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosString.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <utility>

namespace tavoren {

namespace {

// Tells a whole word from a piece of a longer name: LIKE counts as the operator only when neither
// neighbour passes this test.
bool EhIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Upper case character by character, so positions in the copy are positions in the original.
QString Maiusculas(const QString& texto)
{
    // QString::toUpper may lengthen the text ("ß" becomes "SS"), which would shift each index
    // found in the copy and then used on the original statement.
    QString s = texto;
    for (QChar& c : s)
        c = c.toUpper();
    return s;
}

// The expression that ends at `fim` (exclusive): back to the blank or comma that starts it, parentheses kept
// balanced ("cast(cestdes as varchar(100))").
QString ExpressaoAntes(const QString& texto, qsizetype fim)
{
    // The blanks between the expression and its AS are skipped first, otherwise the scan below
    // would stop at once and return an empty text.
    while (fim > 0 && texto[fim - 1].isSpace())
        --fim;
    qsizetype ini = fim;
    // Read backwards, ")" opens a level and "(" closes it. In "select cast(cestdes as
    // varchar(100)) as des" the level is 2 inside "(100)", 1 at the blanks around the inner "as",
    // and 0 again at the blank after "select", where the scan stops.
    int nivel = 0;
    while (ini > 0) {
        const QChar c = texto[ini - 1];
        if (c == u')')
            ++nivel;
        else if (c == u'(')
            --nivel;
        else if ((c.isSpace() || c == u',') && nivel == 0)
            break;
        --ini;
    }
    return texto.mid(ini, fim - ini);
}

// Index of the last "LIKE" standing as a word (not inside a name such as "LIKED"); -1 when none.
qsizetype UltimoLike(const QString& S)
{
    // The search must end by hand at index 0, since lastIndexOf takes a start of -1 as the end of
    // the text and would begin again.
    for (qsizetype i = S.lastIndexOf(QLatin1String("LIKE")); i >= 0;
         i = i > 0 ? S.lastIndexOf(QLatin1String("LIKE"), i - 1) : -1)
        if ((i == 0 || !EhIdentificador(S[i - 1])) && (i + 4 == S.size() || !EhIdentificador(S[i + 4])))
            return i;
    return -1;
}

// Drops a leading "DESC" (after blanks) of the text that follows the sort expression.
QString SemDesc(const QString& cauda)
{
    qsizetype i = 0;
    while (i < cauda.size() && cauda[i].isSpace())
        ++i;
    // The character after DESC is checked so that a column such as DESCRICAO is left alone: "
    // DESC, muncod" becomes ", muncod", while " DESCRICAO" comes back unchanged.
    if (cauda.mid(i, 4).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0
        && (i + 4 == cauda.size() || !EhIdentificador(cauda[i + 4])))
        return cauda.mid(i + 4);
    return cauda;
}

} // namespace

// Moves the search of a finished statement to another column: the term before the last LIKE and
// the first term of the last ORDER BY are replaced, and the filters between them are kept. The
// result keeps the :0 parameter, and the caller still has to set the SQL and bind the pattern.
QString ReescreverSQLBusca(const QString& sql, const QString& coluna, TOrdemBusca ordem)
{
    // The name is pasted into the statement and into the alias expression below, so only a bare
    // identifier passes: MUNDES does, while mun.mundes or an empty name throws.
    static const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!nomeSimples.match(coluna).hasMatch())
        throw EDatabaseError(QStringLiteral("Coluna de busca inválida: ") + coluna);
    const QString S = Maiusculas(sql);
    QString C = coluna.toUpper();
    // These flags decide which form of comparison is written. When the column is an alias, those
    // registered for its expression are added to its own.
    unsigned busca = BuscaColuna(coluna);

    // A column that is an alias is searched by the expression written before it.
    const QRegularExpression alias(QStringLiteral("\\sAS\\s+") + C + QStringLiteral("(?![A-Z0-9_])"));
    const QRegularExpressionMatch m = alias.match(S);
    if (m.hasMatch()) {
        // The match was made on the upper case copy, but the expression is cut from the original
        // at the same position, so literals inside it keep their case.
        const QString expressao = ExpressaoAntes(sql, m.capturedStart());
        if (!expressao.isEmpty()) {
            C = expressao;
            busca |= BuscaColuna(expressao);
        }
    }
    const bool semAcento = busca & bcSemAcento;

    const qsizetype like = UltimoLike(S);
    const qsizetype order = S.lastIndexOf(QLatin1String("ORDER BY"));
    // A missing ORDER BY gives -1, which is also less than the position of LIKE, so one comparison
    // covers both "none" and "before the LIKE".
    if (like <= 0 || order < like)
        throw EDatabaseError(QStringLiteral("A busca precisa de LIKE :0 e ORDER BY: ") + sql);

    // The cut at like - 1 leaves out the one character before LIKE, normally a blank; the new term
    // brings its own trailing blank.
    QString cabeca = RemoverTermoSQL(sql.left(like - 1), u'u');
    // What a filter written as "upper(x like" would leave behind.
    if (Maiusculas(cabeca).trimmed().endsWith(QLatin1String("UPPER("))) {
        cabeca = cabeca.trimmed();
        cabeca.chop(6);
    }
    // The pattern is compared in the column's form: bound as it stands, or in the comparable form.
    static const QRegularExpression padrao(
        QStringLiteral("^(\\s*)(?:") + QRegularExpression::escape(TextoComparavelSQL(QStringLiteral(":0")))
            + QStringLiteral("|:0(?![0-9]))"),
        QRegularExpression::CaseInsensitiveOption);
    // Takes all from after LIKE through the words ORDER BY, eight characters long. Only a pattern
    // standing right after LIKE is replaced, in either of its two forms, so the statement can pass
    // from a plain column to an accent-insensitive one and back. The (?![0-9]) keeps :01 from
    // being read as :0.
    QString depoisLike = sql.mid(like + 4, order + 8 - like - 4);
    depoisLike.replace(padrao, QStringLiteral("\\1") + (semAcento ? TextoComparavelSQL(QStringLiteral(":0"))
                                                                  : QStringLiteral(":0")));
    const QString meio = sql.mid(like, 4) + depoisLike;
    // Nine characters skip ORDER BY and the blank after it. What remains after the old first term
    // is dropped holds its direction and any further sort columns.
    QString cauda = RemoverTermoSQL(sql.mid(order + 9), u'p');
    QString direcao;
    // With obManter an old DESC stays in the tail and so applies to the new column; the other two
    // orders remove it and state their own.
    if (ordem != TOrdemBusca::obManter)
        cauda = SemDesc(cauda);
    // The blanks on both sides matter: ReordenarSQLPesquisa and TFormL::DBGridBTitleClick look for
    // " DESC " with them to learn the current direction.
    if (ordem == TOrdemBusca::obDescendente)
        direcao = QStringLiteral(" DESC ");
    // The cast lets LIKE work on columns that are not text: a numeric 125 is compared as '125' and
    // is found by the pattern "12%".
    const QString termo = semAcento ? TextoComparavelSQL(C) + QLatin1Char(' ')
                                    : QStringLiteral("UPPER(cast(") + C + QStringLiteral(" as varchar(254))) ");
    return cabeca + termo + meio + QLatin1Char(' ') + (semAcento ? TextoComparavelSQL(C) : C) + direcao + cauda;
}

// Puts a backslash before the characters LIKE would read specially, the backslash included:
// "10%_A" becomes "10\%\_A". It must run before any wildcard is added, or the wildcards would be
// escaped too.
QString EscaparLike(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 4);
    for (QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

// Blanks stay as they are here, unlike in MontarPadraoBusca: "A B" gives "%A B%".
QString PadraoContendo(const QString& texto) { return QLatin1Char('%') + EscaparLike(texto) + QLatin1Char('%'); }

namespace {

QHash<QString, unsigned>& buscasColunas()
{
    static QHash<QString, unsigned> buscas;
    return buscas;
}

} // namespace

// Keys are stored in lower case and looked up the same way, so the case of the name does not
// matter. A second definition for the same column replaces the first.
void DefinirBuscaColuna(const QString& coluna, unsigned busca) { buscasColunas().insert(coluna.toLower(), busca); }

namespace {

QHash<QString, QString>& titulosColunas()
{
    static QHash<QString, QString> titulos;
    return titulos;
}

} // namespace

void DefinirTituloColuna(const QString& coluna, const QString& titulo) { titulosColunas().insert(coluna.toLower(), titulo); }

// An unregistered column gives an empty string, which the caller can take as "no caption of its
// own".
QString TituloColuna(const QString& coluna) { return titulosColunas().value(coluna.toLower()); }

void DefinirTitulosColunas(std::initializer_list<std::pair<const char*, const char*>> titulos)
{
    for (const auto& [coluna, titulo] : titulos)
        DefinirTituloColuna(QString::fromUtf8(coluna), QString::fromUtf8(titulo));
}

// A column nobody registered is searched in any part of its text.
unsigned BuscaColuna(const QString& coluna) { return buscasColunas().value(coluna.toLower(), bcQualquerParte); }

// A blank in the typed text stands for any run of characters: "JOAO SIL" gives "JOAO%SIL%", or
// "%JOAO%SIL%" when any position will do. Empty text gives "%" or "%%", which does not narrow the
// list by text.
QString MontarPadraoBusca(const QString& texto, bool qualquerPosicao)
{
    QString padrao = EscaparLike(texto);
    padrao.replace(u' ', u'%');
    padrao += u'%';
    if (qualquerPosicao)
        padrao.prepend(u'%');
    return padrao;
}

// For a type that is neither text nor number it returns false and leaves tipoBusca untouched;
// callers that ignore the result therefore keep the kind of the previous column.
bool TipoBuscaCampo(TFieldType tipo, TTipoBusca& tipoBusca)
{
    if (TipoCampoTexto(tipo))
        tipoBusca = TTipoBusca::tbTexto;
    else if (TipoCampoNumerico(tipo))
        tipoBusca = TTipoBusca::tbNumero;
    else
        return false;
    return true;
}

// ---- TFormPesquisa -----------------------------------------------------------------------------------------------

TFormPesquisa::TFormPesquisa(const QString& titulo, int largura)
{
    // Static, so it is built once for all instances. That works because the controls are bound
    // through pointers to members, which are resolved against the form being built.
    static const TDeclaracaoTela tela{
        Tela("", "").Margens(0),
        Painel("Panel1").Margens(1).Em(&TFormPesquisa::Panel1),
          // The listing of a screen's own records says what its red rows are.
          Rotulo("Label2", "*Linha em vermelho INATIVOS*").Estilo("color: red; font-weight: bold;").Oculto(),
          Linha(),
          // A listing that opens without rows says why, when its caller knows (TFormL2::MostrarVazia).
          Rotulo("LabelVazia", "").Estilo("color: #800000; font-weight: bold;").Oculto(),
          Linha(),
          Controle<TDBGrid>("DBGridB").Estilo("QTableView { background: #FFFFE1; }"
                                              "QHeaderView::section { background: #0080C0; color: white; }")
              .Em(&TFormPesquisa::DBGridB),
        Fim(),
        Linha(),
        Painel("Panel2").Em(&TFormPesquisa::Panel2),
    };
    TConstrutorTela(this).Construir(AreaCliente(), tela);
    setWindowTitle(titulo);
    resize(largura, 487);
    DBGridB->SetReadOnly(true);
    Panel2->setFixedHeight(0);
    StatusBar1->DefinirLarguraPainel(0, 125);
    StatusBar1->DefinirLarguraPainel(1, 90);
    StatusBar1->DefinirLarguraPainel(2, 50);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por CÓDIGO:"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    DsLoc = new TDataSource(nullptr, true, this);

    DBGridB->OnColEnter = [this](TDBGrid&) { DBGridBColEnter(); };
    DBGridB->OnDblClick = [this](TDBGrid&) { DBGridBDblClick(); };
    DBGridB->OnTitleClick = [this](TDBGrid&, TColumn& coluna) { DBGridBTitleClick(coluna.Index()); };
    DBGridB->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int coluna,
                                       TColumn& column, bool selecionada) {
        DesenharCelula(grade, canvas, rect, linha, coluna, column, selecionada);
    };
    TEventosControle::De(DBGridB)->OnKeyPress = [this](QWidget*, QChar& Key) { DBGridBKeyPress(Key); };
    RegistrarDialogoAberto(TDialogoFrente::PesquisaLista1, this);
}

// One object for the whole program, created on first use. What a list writes here is seen by the
// next one opened, whichever class it is.
TMemoriaPesquisa& TFormPesquisa::Memoria()
{
    static TMemoriaPesquisa memoria;
    return memoria;
}

TFormPesquisa::~TFormPesquisa() = default;

void TFormPesquisa::Timer1Timer()
{
    // The caption asks for attention while the list waits for the user.
    if (!isActiveWindow())
        QApplication::alert(this, 300);
}

// Also empties the typed text, since MostrarColunaBusca clears that panel: a text typed for one
// column is not carried to another.
void TFormPesquisa::MostrarColunaNoStatus(int coluna)
{
    if (coluna < 0 || coluna >= DBGridB->ColumnCount())
        return;
    MostrarColunaBusca(*DBGridB->Columns(coluna), this);
    if (const TField* campo = DBGridB->Columns(coluna)->Field())
        TipoBuscaCampo(campo->DataType(), TipoBusca);
}

void TFormPesquisa::DBGridBColEnter()
{
    MostrarColunaNoStatus(DBGridB->SelectedIndex());
}

// Points the query at another search column and leaves it closed; the caller must follow with
// Reabrir to bind a pattern and get rows. A column index out of range changes nothing.
void TFormPesquisa::Rescrever(int coluna, TOrdemBusca ordem)
{
    if (coluna < 0 || coluna >= DBGridB->ColumnCount())
        return;
    TQuery& q = Consulta();
    const QString nome = DBGridB->Columns(coluna)->FieldName;
    // The kind is read while the query is still open.
    if (const TField* campo = DBGridB->Columns(coluna)->Field())
        TipoBuscaCampo(campo->DataType(), TipoBusca);
    q.Close();
    // A search kept in parts is assembled again from them; otherwise the statement's own text is
    // rewritten, which needs a LIKE and an ORDER BY in it and throws without them.
    if (m_busca.EmPartes()) {
        m_busca.BuscarPor(coluna, ordem);
        m_busca.Preparar(q);
    } else {
        q.SetSQL(ReescreverSQLBusca(q.SQL(), nome, ordem));
    }
    GuardarColunaBusca(coluna);
}

void TFormPesquisa::DefinirBusca(const TConsultaBusca& busca)
{
    m_busca = busca;
    Consulta().Close();
    m_busca.Preparar(Consulta());
}

// Returns false when the search is not kept in parts or has no such column, and the caller then
// rewrites the SQL text. Repeated clicks on one column alternate: ascending, descending,
// ascending.
bool TFormPesquisa::OrdenarBusca(const QString& coluna, bool mesmaColuna)
{
    const int indice = m_busca.IndiceColuna(coluna);
    if (!m_busca.EmPartes() || indice < 0)
        return false;
    const bool descendente = mesmaColuna && !m_busca.Descendente();
    m_busca.BuscarPor(indice, descendente ? TOrdemBusca::obDescendente : TOrdemBusca::obAscendente);
    Consulta().Close();
    m_busca.Preparar(Consulta());
    return true;
}

void ReabrirPesquisa(TQuery& q, const QString& padrao)
{
    // The guard spans close, bind and open, so the controls do not follow the query through its
    // closed state; it ends with the function, also when opening throws.
    TControlesDesligados controles(q);
    q.Close();
    DefinirPadraoBusca(q, padrao);
    AbrirDataSet(q);
}

void TFormPesquisa::Reabrir(const QString& padrao)
{
    ReabrirPesquisa(Consulta(), padrao);
}

void TFormPesquisa::BuscarPorColuna(int coluna)
{
    Rescrever(coluna, TOrdemBusca::obManter);
}

// Sorting goes through SelecionarColunaBusca, which finds this form's query, rewrites it, reopens
// it with "%" and remembers the column. The field is read afterwards, once the query is open
// again.
void TFormPesquisa::DBGridBTitleClick(int coluna)
{
    if (coluna < 0 || coluna >= DBGridB->ColumnCount())
        return;
    tavoren::SelecionarColunaBusca(*DBGridB->Columns(coluna), this);
    if (const TField* campo = DBGridB->Columns(coluna)->Field())
        TipoBuscaCampo(campo->DataType(), TipoBusca);
    DBGridB->SetSelectedIndex(coluna);
}

// The grid draws the cell itself unless the row has a colour or the column an alignment set by the
// form. Having taken over, this method must paint background, text and selection, since nothing
// else does.
void TFormPesquisa::DesenharCelula(TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int coluna,
                                   TColumn& column, bool selecionada)
{
    const QColor cor = DBGridBDrawColumnCell(linha, coluna);
    const bool alinhada = size_t(coluna) < Alinhamentos.size();
    if (!cor.isValid() && !alinhada) {
        grade.DefaultDrawColumnCell(canvas, rect, linha, column, selecionada);
        return;
    }
    const TField* f = column.Field();
    if (!f)
        return;
    const QPalette& pal = grade.palette();
    const bool foco = selecionada && grade.hasFocus();
    canvas.fillRect(rect, foco ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    canvas.setPen(foco ? pal.color(QPalette::HighlightedText) : cor.isValid() ? cor : pal.color(QPalette::Text));
    Qt::Alignment alinhamento;
    // An alignment set by the form wins. Otherwise numbers go right and everything else left, so a
    // coloured row still lines its numbers up.
    if (alinhada)
        alinhamento = Alinhamentos[size_t(coluna)];
    else {
        TTipoBusca tipo = TTipoBusca::tbTexto;
        alinhamento = TipoBuscaCampo(f->DataType(), tipo) && tipo == TTipoBusca::tbNumero ? Qt::AlignRight
                                                                                          : Qt::AlignLeft;
    }
    canvas.drawText(rect.adjusted(2, 0, -2, 0), int(alinhamento | Qt::AlignVCenter),
                    Consulta().RecordDisplayText(linha, f->Index()));
}

// An invalid colour means "no highlight". The value is read by row number rather than from the
// current record, because rows are painted without being visited.
QColor TFormPesquisa::DBGridBDrawColumnCell(int linha, int /*coluna*/)
{
    if (!DestaqueAtivo || CampoDestaque.isEmpty())
        return {};
    const TField* campo = Consulta().Active() ? Consulta().FindField(CampoDestaque) : nullptr;
    if (!campo)
        return {};
    if (Consulta().RecordValue(linha, campo->Index()).toString() == ValorDestaque)
        return CorDestaque;
    return {};
}

// The codes 8, 13 and 27 are Backspace, Enter and Escape, accepted for both kinds of search.
// Letters are the unaccented A to Z only, and in a number search they pass only if the form allows
// it.
bool AceitaTeclaBusca(QChar c, TTipoBusca tipo, bool numeroAceitaLetras)
{
    const char16_t u = c.unicode();
    if (u == 8 || u == 13 || u == 27 || c.isDigit() || u == u',' || u == u'.')
        return true;
    const bool letra = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    if (tipo == TTipoBusca::tbNumero)
        return letra && numeroAceitaLetras;
    if (letra)
        return true;
    switch (u) {
    case u' ': case u'"': case u'&': case u'-': case u'/': case u'\\': case u'_':
    // Safe since the text is a bound, escaped pattern: found literally.
    case u'%': case u'\'':
        return true;
    default:
        return false;
    }
}

// Returns true when the key was an edit. Enter, Escape and a leading blank return false and leave
// the text alone. Backspace on an empty text is still an edit, and so runs the search again.
bool EditarTextoBusca(QString& texto, QChar c, TTipoBusca tipo)
{
    if (c == QChar(8)) {
        texto.chop(1);
        return true;
    }
    if (c == QChar(13) || c == QChar(27) || (c == u' ' && texto.isEmpty()))
        return false;
    // A decimal comma is turned into a point for numbers, so "12,5" is searched as "12.5"; text is
    // kept in upper case to match the UPPER term of the statement.
    texto += tipo == TTipoBusca::tbNumero && c == u',' ? QChar(u'.') : c.toUpper();
    return true;
}

bool TFormPesquisa::AceitaTecla(QChar c) const
{
    return AceitaTeclaBusca(c, TipoBusca, NumeroAceitaLetras());
}

void TFormPesquisa::DBGridBKeyPress(QChar& Key)
{
    const QChar c = Key;
    Key = QChar(); // the grid itself types nothing
    if (!AceitaTecla(c))
        return;
    QString texto = TextoBusca();
    // Enter and Escape are not edits but have to go on to the branches below; only a leading blank
    // stops here.
    if (!EditarTextoBusca(texto, c, TipoBusca) && c != QChar(13) && c != QChar(27))
        return;
    StatusBar1->DefinirTextoPainel(1, texto);

    if (c == QChar(13)) {
        Confirmar();
        return;
    }
    if (c == QChar(27)) {
        Desistir();
        return;
    }
    const int coluna = DBGridB->SelectedIndex();
    // Numbers are matched from their start, so "12" finds 12 and 125 but not 312. For text, the
    // column's own setting decides whether the match may begin anywhere.
    bool qualquerPosicao = false;
    if (TipoBusca == TTipoBusca::tbTexto) {
        const QString nome = coluna < DBGridB->ColumnCount() ? DBGridB->Columns(coluna)->FieldName : QString();
        qualquerPosicao = m_busca.EmPartes() ? !m_busca.BuscaInicio(coluna) : !(BuscaColuna(nome) & bcInicio);
    }
    const QString padrao = MontarPadraoBusca(texto, qualquerPosicao);
    try {
        // The statement is rewritten only when the cursor is on a column other than the one
        // searched last. Further keys on the same column just bind a new pattern and reopen.
        if (coluna != ColunaBusca())
            BuscarPorColuna(coluna);
        Reabrir(padrao);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPesquisa::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        Desistir();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// The query is closed before the form, so a caller that finds it inactive knows nothing was
// chosen.
void TFormPesquisa::Desistir()
{
    Consulta().Close();
    close();
}

void TFormPesquisa::FormClose(TCloseAction& Action)
{
    Timer1->stop();
    TFormBase::FormClose(Action);
    // The routine that opened the list reads it and releases it.
    if (Action == TCloseAction::caFree)
        Action = TCloseAction::caHide;
}

// ---- TFormL ------------------------------------------------------------------------------------------------------

TFormL::TFormL()
    : TFormPesquisa(QStringLiteral("Pesquisar"), 690)
{
    setObjectName(QStringLiteral("FormL"));
    QueryLoc.Name = QStringLiteral("QueryLoc");
    DsLoc->SetDataSet(&QueryLoc);
    DBGridB->SetDataSource(DsLoc);
}

// Leaves the query closed and sorted ascending by the key column. Resetting the search column to 0
// makes the next title click on column 0 count as a click on the current column.
void TFormL::BuscarPelaColunaChave(const QString& coluna)
{
    QueryLoc.Close();
    if (Busca().EmPartes())
        OrdenarBusca(coluna, false);
    else
        QueryLoc.SetSQL(ReescreverSQLBusca(QueryLoc.SQL(), coluna, TOrdemBusca::obAscendente));
    m_colunaBusca = 0;
}

void TFormL::FormShow()
{
    TFormPesquisa::FormShow();
    Timer1->start();
    // The flag serves one opening only. It is read and cleared before AbrirComTextoInicial runs,
    // so it cannot remain set for the next list when the initial text succeeds.
    const bool ordemDoComando = std::exchange(Memoria().OrdemDoComando, false);
    if (AbrirComTextoInicial() || ordemDoComando)
        return;
    // Selected as if its title were clicked. Column 0 is already the search column, so that click is a second one:
    // the list opens descending by its first column, whatever the statement's ORDER BY; another remembered column
    // opens ascending by it. The lists have always started so; one that must not switches the start off.
    if (IniciarNaColunaLembrada && DBGridB->ColumnCount() > 0) {
        const int coluna = TFormPesquisa::Memoria().ColunaBuscaLembrada < DBGridB->ColumnCount() ? TFormPesquisa::Memoria().ColunaBuscaLembrada : 0;
        try {
            DBGridBTitleClick(coluna);
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(this, e);
        }
    }
}

// Opens the list already filtered by the text the caller supplied. It returns false when there is
// no text, the column is invalid, nothing is found or the query fails, and FormShow then goes on
// with its usual start.
bool TFormL::AbrirComTextoInicial()
{
    const QString texto = Busca().TextoInicial().trimmed().toUpper();
    const int coluna = Busca().ColunaBusca();
    if (texto.isEmpty() || coluna < 0 || coluna >= DBGridB->ColumnCount())
        return false;
    try {
        Rescrever(coluna, TOrdemBusca::obAscendente);
        Reabrir(MontarPadraoBusca(texto, !Busca().BuscaInicio(coluna)));
        if (QueryLoc.IsEmpty())
            return false;
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        return false;
    }
    MostrarColunaNoStatus(coluna);
    DBGridB->SetSelectedIndex(coluna); // entering a column clears the typed text: it is set after
    StatusBar1->DefinirTextoPainel(1, texto);
    return true;
}

void TFormL::DBGridBTitleClick(int coluna)
{
    if (coluna < 0 || coluna >= DBGridB->ColumnCount())
        return;
    const QString S = Maiusculas(QueryLoc.SQL());
    const qsizetype order = S.lastIndexOf(QLatin1String("ORDER BY"));
    // Counted after ORDER BY and with both blanks. Two or more such words make even a click on the
    // current search column sort ascending; with fewer, that click sorts descending.
    const bool duasDesc = order >= 0 && S.mid(order).count(QLatin1String(" DESC ")) >= 2;
    const TOrdemBusca ordem = coluna == m_colunaBusca && !duasDesc ? TOrdemBusca::obDescendente
                                                                   : TOrdemBusca::obAscendente;
    Rescrever(coluna, ordem);
    // A title click drops the typed filter: the pattern "%" is bound in its place.
    Reabrir(QStringLiteral("%"));
    MostrarColunaNoStatus(coluna);
    DBGridB->SetSelectedIndex(coluna);
}

void TFormL::DBGridBDblClick()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // Must be set before close(), because FormClose closes the query when it is false and the
    // caller would lose the chosen record.
    m_escolhida = true;
    close();
}

void TFormL::FormClose(TCloseAction& Action)
{
    if (!m_escolhida)
        QueryLoc.Close();
    TFormPesquisa::FormClose(Action);
}

// ---- TFormL2 -----------------------------------------------------------------------------------------------------

TFormL2::TFormL2()
    : TFormPesquisa(QStringLiteral("Pesquisar"), 750)
{
    setObjectName(QStringLiteral("FormL2"));
    Label2 = Panel1->findChild<QLabel*>(QStringLiteral("Label2"));
    Label2->show();
    LabelVazia = Panel1->findChild<QLabel*>(QStringLiteral("LabelVazia"));
    LabelVazia->setWordWrap(true);
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.SetSQL(QStringLiteral("select muncod from mun"));
    DsLoc->SetDataSet(&QueryLoc);
    DBGridB->SetDataSource(DsLoc);
    RegistrarDialogoAberto(TDialogoFrente::PesquisaLista2, this);
}

// An empty reason hides the label again.
void TFormL2::MostrarVazia(const QString& Motivo)
{
    LabelVazia->setText(Motivo);
    LabelVazia->setVisible(!Motivo.isEmpty());
}

void TFormL2::FormShow()
{
    TFormPesquisa::FormShow();
    Timer1->start();
    try {
        // The remembered column, then the caller's record.
        if (!std::exchange(Memoria().OrdemDoComando, false))
            ReaplicarOrdemPesquisa(DBGridB, FonteChamador);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    QApplication::alert(this, 300);
    if (LayoutFixo) {
        // Alignment and width go by position. Columns after the tenth stay left-aligned and keep
        // their width; a list with fewer columns uses only the first entries.
        static const Qt::Alignment alinhamentos[10] = {
            Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
            Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft};
        static const int larguras[10] = {37, 24, 232, 112, 100, 105, 62, 116, 169, 22};
        Alinhamentos.assign(size_t(DBGridB->ColumnCount()), Qt::AlignLeft);
        for (int i = 0; i < 10 && i < DBGridB->ColumnCount(); ++i) {
            Alinhamentos[size_t(i)] = alinhamentos[i];
            DBGridB->Columns(i)->SetWidth(larguras[i]);
        }
    }
}

QColor TFormL2::ObterCorLinha(int linha) const
{
    const TField* campo = QueryLoc.Active() ? QueryLoc.FindField(CampoCor) : nullptr;
    if (!campo)
        return QColor(Qt::black);
    const QString valor = QueryLoc.RecordValue(linha, campo->Index()).toString();
    // Values and colours are paired by index and the first match wins. The scan ends at the first
    // empty value or after seven; a match without a colour of its own is black, like no match at
    // all.
    for (int i = 0; i < 7 && i < ValoresCor.size() && !ValoresCor[i].isEmpty(); ++i)
        if (ValoresCor[i] == valor)
            return i < CoresValor.size() ? CoresValor[i] : QColor(Qt::black);
    return QColor(Qt::black);
}

QColor TFormL2::DBGridBDrawColumnCell(int linha, int /*coluna*/)
{
    if (!ColorirLinhas || !QueryLoc.Active() || QueryLoc.IsEmpty())
        return {};
    return ObterCorLinha(linha);
}

void TFormL2::DBGridBDblClick()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // The chosen row's leading fields become the caller's parameters by position: a caller with
    // two parameters receives fields 0 and 1, whatever their names. The list's first columns must
    // therefore follow the order of those parameters. The caller's query is then reopened on that
    // record.
    if (auto* chamador = FonteChamador ? dynamic_cast<TQuery*>(FonteChamador->DataSet()) : nullptr) {
        QVariantList valores;
        for (int i = 0; i < chamador->ParamCount() && i < QueryLoc.FieldCount(); ++i)
            valores << QueryLoc.Fields(i).Value();
        chamador->Close();
        chamador->SetParams(valores);
        chamador->Open();
    }
    SetModalResult(mrOk);
    if (isVisible())
        close();
}

void TFormL2::FormClose(TCloseAction& Action)
{
    TFormPesquisa::Memoria().BuscaEmAndamento = false;
    TFormPesquisa::FormClose(Action);
}

// ---- TDMLoc / TFormL4 --------------------------------------------------------------------------------------------

TDMLoc& DMLoc()
{
    // Created on first use and never deleted, so the query outlives each TFormL4 and its rows can
    // be read after the form is gone.
    static TDMLoc* dm = [] {
        auto* d = new TDMLoc;
        d->QueryLoc.Name = QStringLiteral("QueryLoc");
        return d;
    }();
    return *dm;
}

TFormL4::TFormL4()
    : TFormPesquisa(QStringLiteral("Pesquisar"), 728)
{
    setObjectName(QStringLiteral("FormL4"));
    DBGridB->SetDataSource(&DMLoc().DsLoc);
}

void TFormL4::DBGridBDblClick()
{
    if (!Consulta().Active() || Consulta().IsEmpty())
        return;
    Escolhido = true;
    close();
}

// Unlike the base, it leaves the shared query open, so the caller has to test Escolhido rather
// than whether the query is active.
void TFormL4::Desistir()
{
    Escolhido = false;
    close();
}

QColor TFormL4::DBGridBDrawColumnCell(int linha, int coluna)
{
    if (!Consulta().Active())
        return {};
    return TFormPesquisa::DBGridBDrawColumnCell(linha, coluna);
}

void TFormL4::FormClose(TCloseAction& Action)
{
    // Text and column are stored on each close, whether or not a record was chosen.
    TFormPesquisa::Memoria().UltimaBuscaTexto = TextoBusca();
    TFormPesquisa::Memoria().UltimaBuscaColuna = DBGridB->SelectedIndex();
    TFormPesquisa::Memoria().BuscaEmAndamento = false;
    TFormPesquisa::FormClose(Action);
}

// ---- TFormLAvanc -------------------------------------------------------------------------------------------------

TFormLAvanc::TFormLAvanc()
    : TFormPesquisa(QStringLiteral("Localização"), 750)
{
    setObjectName(QStringLiteral("FormLAvanc"));
    StatusBar1->DefinirLarguraPainel(1, 200);
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.SetUpdateObject(&UsLoc);
    QueryLoc.SetCachedUpdates(true);
    DsLoc->SetDataSet(&QueryLoc);
    DBGridB->SetDataSource(DsLoc);
}

void TFormLAvanc::FormShow()
{
    TFormPesquisa::FormShow();
    Timer1->start();
    // Never the check column.
    ReaplicarOrdemPesquisa(DBGridB, nullptr, 1);
}

void TFormLAvanc::AlternarMarca()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    TField& check = QueryLoc.FieldByName(u"check");
    const bool marcado = check.AsString() == QLatin1String("X");
    QueryLoc.Edit();
    check.SetAsString(marcado ? QString() : QStringLiteral("X"));
    QueryLoc.Post();
}

void TFormLAvanc::DBGridBDblClick()
{
    AlternarMarca();
}

void TFormLAvanc::DBGridBKeyPress(QChar& Key)
{
    // Only on the check column does a blank toggle the mark; on the others it belongs to the
    // search text.
    if (Key == u' ' && DBGridB->SelectedIndex() == 0) {
        Key = QChar();
        AlternarMarca();
        return;
    }
    TFormPesquisa::DBGridBKeyPress(Key);
}

void TFormLAvanc::DBGridBTitleClick(int coluna)
{
    if (coluna != 0) {
        TFormPesquisa::DBGridBTitleClick(coluna);
        return;
    }
    if (!QueryLoc.Active())
        return;
    TColumn& c = *DBGridB->Columns(0);
    // The title is the switch for the whole list: empty turns to "X" and each row is marked, "X"
    // turns to empty and each is cleared. Marks set one by one are overwritten.
    const QString titulo = c.TitleCaption() == QLatin1String("X") ? QString() : QStringLiteral("X");
    c.SetTitleCaption(titulo);
    TControlesDesligados controles(QueryLoc);
    TField& check = QueryLoc.FieldByName(u"check");
    for (QueryLoc.First(); !QueryLoc.Eof(); QueryLoc.Next()) {
        QueryLoc.Edit();
        check.SetAsString(titulo);
        QueryLoc.Post();
    }
    QueryLoc.First();
}

// Confirms the marked rows, or the current row when none is marked.
void TFormLAvanc::Confirmar()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // Saved because filtering can move the cursor, and the row to mark is the one the user was on.
    const int atual = QueryLoc.RecNo();
    QueryLoc.SetFilter(QStringLiteral(" check = 'X' "));
    QueryLoc.SetFiltered(true);
    if (QueryLoc.IsEmpty()) {
        QueryLoc.SetFiltered(false);
        QueryLoc.SetRecNo(atual);
        // The filter has just shown that no row is marked, so toggling the current one can only
        // mark it.
        AlternarMarca();
    }
    // Set before close(), since FormClose closes the query when it is false and the marks would be
    // lost to the caller.
    Escolhido = true;
    close();
    QueryLoc.SetFiltered(false);
}

void TFormLAvanc::FormClose(TCloseAction& Action)
{
    if (!Escolhido)
        QueryLoc.Close();
    TFormPesquisa::Memoria().BuscaEmAndamento = false;
    TFormPesquisa::FormClose(Action);
}

// ---- search lists ---------------------------------------------------------------------------------------------

namespace {

struct MemoriaPesquisa {
    std::function<TQuery*(QWidget*)> localizadorQuery;
};

MemoriaPesquisa& M()
{
    static MemoriaPesquisa m;
    return m;
}

} // namespace

// Replaces the previous locator. An empty function switches it off, as QueryPesquisa tests it
// before calling.
void DefinirLocalizadorQueryPesquisa(std::function<TQuery*(QWidget*)> localizador)
{
    M().localizadorQuery = std::move(localizador);
}

QString ReordenarSQLPesquisa(const QString& SQL, const QString& Coluna, bool MesmaColuna)
{
    const qsizetype ordem = SQL.lastIndexOf(QLatin1String("ORDER BY"), -1, Qt::CaseInsensitive);
    // The direction is read from the statement itself: "order by mundes" clicked again becomes
    // "order by MUNDES DESC ", and the next click finds " DESC " and returns to ascending.
    const bool descendente
        = MesmaColuna && ordem >= 0 && !SQL.mid(ordem).contains(QLatin1String(" DESC "), Qt::CaseInsensitive);
    return ReescreverSQLBusca(SQL, Coluna, descendente ? TOrdemBusca::obDescendente : TOrdemBusca::obAscendente);
}

namespace {

// The registered locator is asked first and may return null to pass; then come the form's own
// interface and the TFormPesquisa base. Null means the form has no search query, and sorting does
// nothing.
TQuery* QueryPesquisa(QWidget* Form)
{
    if (M().localizadorQuery)
        if (TQuery* q = M().localizadorQuery(Form))
            return q;
    if (auto* f = dynamic_cast<IFormPesquisa*>(Form))
        return f->QueryLoc();
    if (auto* f = dynamic_cast<TFormPesquisa*>(Form))
        return &f->Consulta();
    return nullptr;
}

} // namespace

void OrdenarPesquisaColuna(const QString& Coluna, QWidget* Form)
{
    TQuery* q = QueryPesquisa(Form);
    if (!q)
        return;
    const QString coluna = Coluna.toUpper();
    q->Close();
    auto* lista = dynamic_cast<TFormPesquisa*>(Form);
    // The form's parts are used only if they drive this very query, since the locator may have
    // returned a different one. In that case, or when OrdenarBusca refuses, the SQL text is
    // rewritten instead.
    if (!lista || &lista->Consulta() != q || !lista->OrdenarBusca(coluna, coluna == TFormPesquisa::Memoria().ColunaPesquisa.nome))
        q->SetSQL(ReordenarSQLPesquisa(q->SQL(), coluna, coluna == TFormPesquisa::Memoria().ColunaPesquisa.nome));
    // Stored only after the comparisons above; earlier, each click would look like a second one on
    // the same column. The name is in upper case on both sides.
    TFormPesquisa::Memoria().ColunaPesquisa.nome = coluna;
    ReabrirPesquisa(*q, QStringLiteral("%"));
}

void MostrarColunaBusca(const TColumn& Column, QWidget* Form)
{
    MostrarColunaBusca(Column, Form ? Form->findChild<TBarraStatus*>(QStringLiteral("StatusBar1")) : nullptr);
}

void MostrarColunaBusca(const TColumn& Column, TBarraStatus* barra)
{
    if (!barra)
        return;
    barra->DefinirTextoPainel(0, QLatin1String("Busca por ") + Column.TitleCaption().toUpper() + QLatin1Char(':'));
    if (barra->QuantidadePaineis() > 1) {
        barra->DefinirTextoPainel(1, QString());
        // The panel grows with the field: a display width of 10 gives 140, and a width of 1 is
        // raised to the minimum of 20.
        if (const TField* f = Column.Field())
            barra->DefinirLarguraPainel(1, qMax(20, f->DisplayWidth() * 14));
    }
}

void SelecionarColunaBusca(TColumn& Column, QWidget* Form)
{
    if (Column.FieldName.isEmpty())
        return;
    // The field is examined before the sort closes and reopens the query. A column without a field
    // counts as text.
    const TField* f = Column.Field();
    const bool texto = !f || f->IsText() || f->DataType() == TFieldType::ftBlob;
    OrdenarPesquisaColuna(Column.FieldName, Form);
    MostrarColunaBusca(Column, Form);
    TFormPesquisa::Memoria().ColunaBuscaLembrada = Column.Index();
    TFormPesquisa::Memoria().ColunaPesquisa.texto = texto;
}

void ReaplicarOrdemPesquisa(TDBGrid* Grade, TDataSource* Origem, int PrimeiraColuna)
{
    if (!Grade || Grade->ColumnCount() <= PrimeiraColuna)
        return;
    int indice = TFormPesquisa::Memoria().ColunaBuscaLembrada;
    // The remembered index may come from a list with more columns, so one outside this grid falls
    // back to the first allowed column.
    if (indice < PrimeiraColuna || indice >= Grade->ColumnCount())
        indice = PrimeiraColuna;
    // Not taken as a second click on the same column, which would turn the order around: ascending.
    const QString nome = TFormPesquisa::Memoria().ColunaPesquisa.nome;
    TFormPesquisa::Memoria().ColunaPesquisa.nome.clear();
    Grade->ClicarTitulo(indice);
    // If the click did not get as far as sorting, the old name is put back so the memory is not
    // left empty.
    if (TFormPesquisa::Memoria().ColunaPesquisa.nome.isEmpty())
        TFormPesquisa::Memoria().ColunaPesquisa.nome = nome;
    TDataSet* ds = Grade->DataSet();
    TDataSet* origem = Origem ? Origem->DataSet() : nullptr;
    // Places the list on the caller's record by looking for the value of the caller's first field
    // in the list's first field, so both must start with the same key. A closed or empty caller,
    // or a null key, leaves the cursor where the sort put it.
    if (ds && ds->Active() && ds->FieldCount() > 0 && origem && origem->Active() && !origem->IsEmpty()
        && origem->FieldCount() > 0 && !origem->Fields(0).IsNull())
        ds->Locate(ds->Fields(0).FieldName(), origem->Fields(0).Value());
}

} // namespace tavoren
