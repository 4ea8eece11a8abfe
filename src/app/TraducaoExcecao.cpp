/*
 * Finds the Portuguese message and the box kind for an error. TraduzirExcecao() handles connection
 * failures by their flag and database errors first by SQLSTATE: condicaoBanco() rewrites them as a
 * text the table knows, restricaoBanco() words broken constraints itself. What neither recognises,
 * and every other exception, goes by its own text through TraduzirMensagemExcecao(), whose last
 * row takes whatever is left.
 */
#include "TraducaoExcecao.h"

#include "framework/search/FormL.h"
#include "platform/PgConnection.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavoren {

namespace {

// The texts of the table, as the errors of the original database engine worded each condition.
const QString kDataInvalida = QStringLiteral("is not a valid date");
// These constants are both what condicaoBanco() returns and what the table searches for. A text
// changed in only one of the two places would send its condition to the general "Ocorreu o
// seguinte erro:" row.
const QString kForaLimites = QStringLiteral("VALUE OUT OF BOUNDS");
const QString kUsuarioSenha = QStringLiteral("Unknown user name or password");
const QString kSemResposta = QStringLiteral("No response from the backend");
const QString kSemConexao = QStringLiteral("could not connect to the server");
const QString kTerminada = QStringLiteral("this connection has been terminated by the administrator");
const QString kValorInvalido = QStringLiteral("is not a valid value");
const QString kOutroErro = QStringLiteral("Ocorreu o seguinte erro:");
const QString kTextoLongo = QStringLiteral("value too long for type");

// The first argument must already be upper-cased, as its name says; only the searched text is
// converted here.
bool contem(const QString& maiusculas, QStringView texto)
{
    return maiusculas.contains(texto.toString().toUpper());
}

// The text between the first two single quotes (to the end when the second is missing; '' without any).
QString entreAspas(const QString& mensagem, QChar aspa)
{
    const qsizetype i = mensagem.indexOf(aspa);
    if (i < 0)
        return {};
    const qsizetype j = mensagem.indexOf(aspa, i + 1);
    return j < 0 ? mensagem.mid(i + 1) : mensagem.mid(i + 1, j - i - 1);
}

// Tells a connection that never opened from one that was lost later, by the wording libpq uses
// while connecting. "invalid " counts only at the start of the text, where libpq complains of a
// connection parameter; elsewhere the word is too common.
bool falhaAbertura(const QString& m)
{
    return m.startsWith(QLatin1String("connection to server"), Qt::CaseInsensitive)
           || m.contains(QLatin1String("could not connect"), Qt::CaseInsensitive)
           || m.contains(QLatin1String("could not translate host name"), Qt::CaseInsensitive)
           || m.startsWith(QLatin1String("invalid "), Qt::CaseInsensitive);
}

// The table row a database error stands for, written as the table's own text; '' when it has none.
QString condicaoBanco(const QString& mensagem, const QString& sqlState, bool conexaoPerdida)
{
    // SQLSTATE is tested before any wording because it stays the same when the server writes its
    // messages in another language.
    if (sqlState == QLatin1String("22007") || sqlState == QLatin1String("22008"))
        return kDataInvalida;
    // Traced for a null in pardes: the first double-quoted name in the server's text is the
    // column, this returns "Field 'pardes' must have a value", and the table turns that into the
    // required-field sentence with "PARDES".
    if (sqlState == QLatin1String("23502")) // libpq names the column in double quotes
        return QStringLiteral("Field '%1' must have a value").arg(entreAspas(mensagem, u'"'));
    if (sqlState == QLatin1String("22003"))
        return kForaLimites;
    if (sqlState == QLatin1String("22001"))
        return kTextoLongo;
    if (sqlState.startsWith(QLatin1String("28")))
        return kUsuarioSenha;
    if (sqlState == QLatin1String("57P01"))
        return kTerminada;
    if (sqlState == QLatin1String("22P02"))
        return kValorInvalido;
    // The two codes for a connection that could not be made come before the test for the whole
    // class 08 below, which would otherwise report them as a lost connection.
    if (sqlState == QLatin1String("08001") || sqlState == QLatin1String("08004"))
        return kSemConexao;
    if (sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P02")
        || sqlState == QLatin1String("57P03"))
        return kSemResposta;
    if (mensagem.contains(QLatin1String("terminating connection due to administrator command"), Qt::CaseInsensitive))
        return kTerminada;
    // With no SQLSTATE only the wording is left. Authentication is tested first, since a refused
    // password may also come in a text that starts with "connection to server", which
    // falhaAbertura() would take for an unreachable server.
    if (conexaoPerdida && sqlState.isEmpty()) {
        if (FalhaAutenticacao(mensagem))
            return kUsuarioSenha;
        return falhaAbertura(mensagem) ? kSemConexao : kSemResposta;
    }
    return {};
}

// The columns of a key as the clerk reads them: each by the caption its owner declared, else as the database
// names it.
QString colunasChave(const QString& colunas)
{
    // For "secedepecod, sececod" the split leaves a space before the second name, hence the trims.
    // Each name or caption is quoted on its own and the results are joined by a comma.
    QStringList nomes;
    for (const QString& c : colunas.split(u',')) {
        const QString t = TituloColuna(c.trimmed());
        nomes << u'"' + (t.isEmpty() ? c.trimmed() : t) + u'"';
    }
    return nomes.join(QStringLiteral(", "));
}

// A key kept unique, a code that names no row, a row others still refer to, a value a rule of the table refuses:
// told in the clerk's words; '' for any other error.
QString restricaoBanco(const QString& mensagem, const QString& sqlState)
{
    // Reads the server's detail, such as "Key (depecod)=(12) already exists": group 1 holds the
    // columns, group 2 the values, group 3 which case it is. The expression is static so that it
    // is compiled once.
    static const QRegularExpression chave(
        QStringLiteral("Key \\((.+)\\)=\\((.*)\\) (already exists|is not present)"));
    const QRegularExpressionMatch m = chave.match(mensagem);
    // Without a readable detail the duplicate is still reported, only without column and value.
    if (sqlState == QLatin1String("23505"))
        return m.hasMatch() ? QStringLiteral("Já existe um registro com %1 igual a \"%2\".")
                                  .arg(colunasChave(m.captured(1)), m.captured(2))
                            : QStringLiteral("Já existe um registro com estes dados.");
    // One code covers both directions of a foreign key. "is not present" means that the row being
    // written points at nothing; a row still referred to has another wording, does not match, and
    // gets the second message.
    if (sqlState == QLatin1String("23503")) {
        if (m.hasMatch() && m.captured(3) == QLatin1String("is not present"))
            return QStringLiteral("O código \"%2\" informado em %1 não está cadastrado.")
                .arg(colunasChave(m.captured(1)), m.captured(2));
        return QStringLiteral("Este registro não pode ser excluído nem ter o código alterado: há outros registros "
                              "ligados a ele.");
    }
    if (sqlState == QLatin1String("23514"))
        return QStringLiteral("Um dos valores informados não é aceito para este registro; confira os campos.");
    return {};
}

} // namespace

bool FalhaAutenticacao(const QString& mensagem)
{
    // The role test needs both pieces: "does not exist" alone is also said of a missing database,
    // which is no refusal of the user.
    return mensagem.contains(QLatin1String("password authentication failed"), Qt::CaseInsensitive)
           || mensagem.contains(QLatin1String("no password supplied"), Qt::CaseInsensitive)
           || mensagem.contains(QLatin1String("authentication failed"), Qt::CaseInsensitive)
           || (mensagem.contains(QLatin1String("role \""), Qt::CaseInsensitive)
               && mensagem.contains(QLatin1String("does not exist"), Qt::CaseInsensitive));
}

TMensagemExcecao TraduzirMensagemExcecao(const QString& mensagem)
{
    // The upper-cased copy serves the comparisons; names and whole sentences are taken from the
    // original text.
    const QString m = mensagem.toUpper();
    if (contem(m, kDataInvalida))
        return {QStringLiteral("Data inválida, proceda a correção."), 4};
    if (contem(m, u"must have a value") || contem(m, u"deve ser informado"))
        return {QStringLiteral("É obrigatório o preenchimento do campo \"%1\".").arg(entreAspas(mensagem, u'\'').toUpper()),
                4};
    // The datasets' own required-field check already speaks the clerk's words.
    if (contem(m, u"É obrigatório o preenchimento do campo"))
        return {mensagem, 4};
    if (contem(m, u"Invalid input value. Use escape key to abandon changes") || contem(m, kForaLimites))
        return {QStringLiteral("Preencha corretamente!"), 8};
    if (contem(m, kUsuarioSenha) || contem(m, u"A password is required"))
        return {QStringLiteral("Usuário ou Senha inválida."), 4};
    if (contem(m, kSemResposta))
        return {QStringLiteral("Perda de conexão."), 4};
    if (contem(m, kSemConexao))
        return {QStringLiteral("Não conseguiu conectar ao servidor."), 4};
    if (contem(m, kTerminada))
        return {QStringLiteral("Conexão terminada pelo administrador."), 4};
    if (contem(m, kTextoLongo))
        return {QStringLiteral("O texto informado é maior do que o campo comporta."), 4};
    if (contem(m, u"is not a valid floating point value") || contem(m, u"is not a valid integer value")
        || contem(m, kValorInvalido))
        return {QStringLiteral("Valor inválido para o campo."), 4};
    // The row for everything else joins the upper-cased text directly to the prefix.
    // TraduzirExcecao() recognises this row by that prefix, so the constant must stay at the
    // start.
    return {kOutroErro + m, 4};
}

TMensagemExcecao TraduzirExcecao(const std::exception& E)
{
    // The text of the connection error is not used: its flag alone picks between the user or
    // password message and the unreachable server.
    if (const auto* c = dynamic_cast<const TErroConexao*>(&E))
        return TraduzirMensagemExcecao(c->autenticacao() ? kUsuarioSenha : kSemConexao);
    if (const auto* p = dynamic_cast<const pg::PgError*>(&E)) {
        const QString condicao = condicaoBanco(p->message(), p->sqlState(), p->connectionLost());
        if (!condicao.isEmpty())
            return TraduzirMensagemExcecao(condicao);
        // Constraint messages are final and do not pass through the table, where a value typed by
        // the user could match one of the rows by accident.
        if (const QString restricao = restricaoBanco(p->message(), p->sqlState()); !restricao.isEmpty())
            return {restricao, 4};
        const TMensagemExcecao m = TraduzirMensagemExcecao(p->message());
        // The server's words are shown as it wrote them, after a space, not upper-cased.
        if (m.Texto.startsWith(kOutroErro))
            return {kOutroErro + u' ' + pg::ServerSentences(p->message()), m.Tipo};
        return m;
    }
    return TraduzirMensagemExcecao(QString::fromUtf8(E.what()));
}

} // namespace tavoren
