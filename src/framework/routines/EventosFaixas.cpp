/*
 * Turns typed code ranges into SQL conditions, and opens web and mail addresses through a
 * replaceable opener. A typed formula passes through ValidarFormula, which compacts it, splits it
 * at ';' and warns the user about a bad item; the items it yields suit the condition builders.
 * MontarFiltroFaixas and MontarFiltroFaixasLista write the numbers into the SQL text, while
 * CondicaoFaixas binds them. These builders check the column and the items again and throw instead
 * of warning, because what they accept becomes part of a statement.
 */
#include "EventosFaixas.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosString.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDesktopServices>
#include <QUrl>

#include <stdexcept>
#include <utility>

namespace tavoren {

namespace {

// Empty means that the desktop opens the address. DefinirAbridorEndereco swaps it and
// AbrirEndereco reads it at each call.
TAbridorEndereco g_abridorEndereco;

const char* const kSintaxeIncorreta = "Sintaxe da fórmula incorreta.";

[[noreturn]] void RecusarFaixa(const QString& detalhe)
{
    throw std::invalid_argument(QString(QString::fromUtf8(kSintaxeIncorreta) + QLatin1Char(' ') + detalhe).toStdString());
}

void ExigirColuna(const QString& coluna)
{
    // The name is joined into the SQL text and cannot be bound as a value, so it is checked here.
    // "procod" and "p.procod" have one and two parts and go on to the identifier check; "a.b.c"
    // has three and is refused.
    const QStringList partes = coluna.split(QLatin1Char('.'));
    if (partes.size() > 2)
        RecusarFaixa(coluna);
    for (const QString& p : partes)
        if (!IdentificadorSQL(p))
            RecusarFaixa(coluna);
}

// The single values and the range text of the items, each item checked.
struct TPartesFaixa {
    QStringList valores;
    QString faixas;
};

TPartesFaixa SepararFaixas(const QString& coluna, const QStringList& itens)
{
    ExigirColuna(coluna);
    if (itens.isEmpty())
        RecusarFaixa(QStringLiteral("(nenhum item)"));
    TPartesFaixa r;
    for (const QString& item : itens) {
        if (!ItemFaixaValido(item))
            RecusarFaixa(item);
        // A valid item without '-' can only be a plain number, since the other three shapes all
        // contain a 't'.
        const qsizetype traco = item.indexOf(QLatin1Char('-'));
        if (traco < 0) {
            r.valores << item;
            continue;
        }
        const QString a = item.left(traco), b = item.mid(traco + 1);
        // With column procod, "?-5" gives "procod<5", "20-?" gives "procod>20" and "1-5" gives
        // "procod between 1 and 5".
        const QString condicao = a == QLatin1String("?")   ? coluna + QLatin1Char('<') + b
                                 : b == QLatin1String("?") ? coluna + QLatin1Char('>') + a
                                                           : coluna + QStringLiteral(" between ") + a
                                                                 + QStringLiteral(" and ") + b;
        if (r.faixas.isEmpty()) {
            r.faixas = condicao;
        } else {
            // The first condition is stored bare and gets its parentheses only when a second one
            // arrives: "procod between 1 and 5" followed by "20-?" becomes "(procod between 1 and
            // 5) or (procod>20)". The startsWith test keeps a third item from wrapping the whole
            // text again.
            if (!r.faixas.startsWith(QLatin1Char('(')))
                r.faixas = QLatin1Char('(') + r.faixas + QLatin1Char(')');
            r.faixas += QStringLiteral(" or (") + condicao + QLatin1Char(')');
        }
    }
    return r;
}

QString EntreParenteses(const QString& texto)
{
    // Several ranges already come as "(a) or (b)" and stay as they are, which is enough because
    // the caller puts its own pair around the whole condition. A single bare range is wrapped
    // here.
    return texto.startsWith(QLatin1Char('(')) ? texto : QLatin1Char('(') + texto + QLatin1Char(')');
}

} // namespace

QString FormaItemFaixa(const QString& Item)
{
    QString forma;
    for (const QChar c : Item) {
        // Only ASCII digits count as 'n'. A digit of another script falls into the blank class, so
        // ItemFaixaValido refuses the item.
        const QChar classe = c.isDigit() && c.unicode() < 128 ? u'n'
                             : c == u'-'                      ? u't'
                             : c == u'?'                      ? u'c'
                             : c == u';'                      ? u'p'
                                                              : u' ';
        if (forma.isEmpty() || forma.back() != classe)
            forma += classe;
    }
    return forma;
}

bool ItemFaixaValido(const QString& Item)
{
    const QString forma = FormaItemFaixa(Item);
    return forma == QLatin1String("n") || forma == QLatin1String("ntn") || forma == QLatin1String("ctn")
        || forma == QLatin1String("ntc");
}

QString CompactarFormula(const QString& Formula)
{
    QString t = Formula;
    t.remove(QLatin1Char(' '));
    for (const QChar c : {QChar(u'?'), QChar(u'-'), QChar(u';')})
        t = RemoverRepeticaoCaractere(t, c);
    return t;
}

bool ValidarFormula(const QString& Formula, QStringList& Itens)
{
    QString texto = CompactarFormula(Formula);
    if (texto.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a fórmula corretamente."), tmAdvertencia);
        return false;
    }
    // Together with the cut on the next step, this makes one final ';' optional: "1-5;7" and
    // "1-5;7;" both give the items "1-5" and "7". A leading ';' still leaves an empty first item,
    // which has no valid shape and is refused.
    if (!texto.endsWith(QLatin1Char(';')))
        texto += QLatin1Char(';');
    // Itens is filled before the items are checked, so after a false result it may hold refused
    // items; callers must go by the return value.
    Itens = texto.left(texto.size() - 1).split(QLatin1Char(';'));
    for (const QString& item : std::as_const(Itens))
        if (!ItemFaixaValido(item)) {
            MostrarMensagem(QString::fromUtf8(kSintaxeIncorreta), tmAdvertencia);
            return false;
        }
    return true;
}

void MontarFiltroFaixas(const QString& Coluna, const QStringList& Itens, QString& Filtro)
{
    // Runs before Filtro is assigned, so a refused column or item leaves the caller's text
    // unchanged.
    const TPartesFaixa p = SepararFaixas(Coluna, Itens);
    if (p.valores.isEmpty()) {
        Filtro = QLatin1Char('(') + p.faixas + QStringLiteral(") ");
        return;
    }
    const QString valores = QLatin1Char('(') + Coluna + QStringLiteral(" in (") + p.valores.join(QLatin1Char(','))
        + QStringLiteral("))");
    Filtro = p.faixas.isEmpty()
        ? valores + QLatin1Char(' ')
        : QLatin1Char('(') + valores + QStringLiteral(" or ") + EntreParenteses(p.faixas) + QStringLiteral(") ");
}

TFaixasFormula LerFaixasFormula(const QStringList& Itens)
{
    TFaixasFormula r;
    const auto numero = [](const QString& t) {
        bool ok = false;
        // Any number of 18 digits fits a qint64, whose largest value has 19, so the length test
        // rules out overflow before the conversion.
        const qint64 v = t.size() <= 18 ? t.toLongLong(&ok) : 0;
        if (!ok)
            throw std::invalid_argument(kSintaxeIncorreta);
        return v;
    };
    for (const QString& item : Itens) {
        const QString forma = FormaItemFaixa(item);
        // FormaItemFaixa collapses runs, so "1--5" also has the shape "ntn". It splits into three
        // parts, fails the size tests and ends in the throw.
        const QStringList partes = item.split(QLatin1Char('-'));
        if (forma == QLatin1String("n"))
            r.Valores << numero(item);
        else if (forma == QLatin1String("ntn") && partes.size() == 2)
            r.Entre << qMakePair(numero(partes[0]), numero(partes[1]));
        else if (forma == QLatin1String("ctn") && partes.size() == 2)
            r.Abaixo << numero(partes[1]);
        else if (forma == QLatin1String("ntc") && partes.size() == 2)
            r.Acima << numero(partes[0]);
        else
            throw std::invalid_argument(kSintaxeIncorreta);
    }
    return r;
}

void MontarFiltroFaixasLista(const QString& Coluna, const QStringList& Itens, QString& Filtro)
{
    const TPartesFaixa p = SepararFaixas(Coluna, Itens);
    const QString lista = p.valores.isEmpty() ? QString() : QLatin1Char(' ') + p.valores.join(QLatin1Char(','));
    if (lista.isEmpty())
        Filtro = p.faixas;
    else if (p.faixas.isEmpty())
        Filtro = lista + QLatin1Char(' ');
    else
        Filtro = QLatin1Char('(') + lista + QStringLiteral(" or ") + p.faixas + QStringLiteral(") ");
}

QString MontarParametroURL(const QString& Nome, const QString& Valor)
{
    if (Valor.isEmpty())
        return QString();
    // The closing '&' lets the pairs be joined one after another. Encoding keeps a '&' or '='
    // inside the value from starting a new parameter: "cod" with "1;2" gives "cod=1%3B2&". Nome is
    // written as given.
    return Nome + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(Valor)) + QLatin1Char('&');
}

void AbrirEnderecoInternet(const QString& Endereco, const QString& Tipo)
{
    QUrl url;
    if (Tipo == QLatin1String("H")) {
        url = QUrl(QStringLiteral("http://") + Endereco.trimmed(), QUrl::StrictMode);
        // An address without a host, such as an empty one, is turned into an invalid URL so that
        // the check below drops it.
        if (url.host().isEmpty())
            url = QUrl();
    } else {
        url.setScheme(QStringLiteral("mailto"));
        // DecodedMode takes the text literally, so a '?' in the address is encoded as part of the
        // path and cannot open a query ahead of the one set next.
        url.setPath(Endereco.trimmed(), QUrl::DecodedMode);
        url.setQuery(QStringLiteral("subject=&body="));
    }
    if (!url.isValid())
        return;
    AbrirEndereco(url);
}

void AbrirEndereco(const QUrl& Endereco)
{
    if (g_abridorEndereco)
        g_abridorEndereco(Endereco);
    else
        QDesktopServices::openUrl(Endereco);
}

TAbridorEndereco DefinirAbridorEndereco(TAbridorEndereco Abridor)
{
    return std::exchange(g_abridorEndereco, std::move(Abridor));
}

TTrechoSQL CondicaoFaixas(const QString& Coluna, const QStringList& Itens)
{
    QString filtro;
    // The text built here is thrown away; the call is kept for its exceptions. LerFaixasFormula
    // checks neither the column, which goes into the SQL below, nor an empty list.
    MontarFiltroFaixas(Coluna, Itens, filtro); // checks the column and every item
    const TFaixasFormula f = LerFaixasFormula(Itens);
    QStringList valores;
    for (qint64 v : f.Valores)
        valores << QString::number(v);
    // All single values travel as one array text: 7 and 9 bind "{7,9}". With no single values the
    // array is "{}", which matches nothing, so the ranges that follow decide alone and can each
    // start with " or ". The first parenthesis stays open until the last range is added.
    TTrechoSQL t(QStringLiteral("(%1 = any(cast(:0 as bigint[]))").arg(Coluna),
                 {QStringLiteral("{") + valores.join(u',') + u'}'});
    for (const auto& [de, ate] : f.Entre)
        t += TTrechoSQL(QStringLiteral(" or %1 between :0 and :1").arg(Coluna), {de, ate});
    for (qint64 v : f.Abaixo)
        t += TTrechoSQL(QStringLiteral(" or %1 < :0").arg(Coluna), {v});
    for (qint64 v : f.Acima)
        t += TTrechoSQL(QStringLiteral(" or %1 > :0").arg(Coluna), {v});
    // The outer pair keeps the "or" terms together when the caller joins the condition to others
    // with "and".
    t += QStringLiteral(")");
    return t;
}

} // namespace tavoren
