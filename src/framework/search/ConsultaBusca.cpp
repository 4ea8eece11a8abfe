/*
 * Builds the statement a search list runs and binds its values. A TConsultaBusca counts as being
 * in parts once it has a column; SQL() returns a written text as it stands and composes the parts
 * anew at each call, so a change of search column, order, limit or condition shows at the next
 * Preparar. The typed pattern lives in the TQuery and not in this object: DefinirPadraoBusca puts
 * it there, and Preparar reads it back and binds it again under the new text.
 */
#include "ConsultaBusca.h"

#include "EventosPesquisa.h"
#include "FormL.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <algorithm>

namespace tavoren {

TColunaBusca::TColunaBusca(const char* expressao, const char* nome, unsigned busca, const char* titulo)
    : Expressao(QString::fromUtf8(expressao)), Nome(QString::fromUtf8(nome ? nome : "")), Busca(busca),
      Titulo(QString::fromUtf8(titulo ? titulo : ""))
{
}

TColunaBusca::TColunaBusca(QString expressao, QString nome, unsigned busca, QString titulo)
    : Expressao(std::move(expressao)), Nome(std::move(nome)), Busca(busca), Titulo(std::move(titulo))
{
}

QString TColunaBusca::Selecao() const
{
    if (Nome.isEmpty())
        return Expressao;
    // A caption that is no plain name ("CNPJ/CPF", "Cód. Grupo") is selected as a quoted one.
    const bool simples = std::all_of(Nome.cbegin(), Nome.cend(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; })
                         && !Nome.front().isDigit();
    if (simples)
        return Expressao + QStringLiteral(" as ") + Nome;
    QString nome = Nome;
    nome.replace(u'"', QLatin1String("\"\""));
    return Expressao + QStringLiteral(" as \"") + nome + u'"';
}

TConsultaBusca::TConsultaBusca(QList<TColunaBusca> colunas, QString origem, QString condicao, QVariantList valores,
                               int busca)
    : m_colunas(std::move(colunas)),
      m_origem(std::move(origem)),
      m_condicao(std::move(condicao)),
      m_valores(std::move(valores)),
      m_busca(qBound(0, busca, int(m_colunas.size()) - 1)),
      m_ordem(m_busca)
{
}

int TConsultaBusca::IndiceColuna(const QString& nome) const
{
    for (int i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].NomeResultado().compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TConsultaBusca::SQL() const
{
    if (!EmPartes())
        return m_sql;
    QStringList selecao;
    for (const TColunaBusca& c : m_colunas)
        selecao << c.Selecao();
    // The pattern :0 comes first, so the condition's markers are the parameters after it.
    const TColunaBusca& busca = m_colunas[m_busca];
    // The plain form upper-cases only the column's side, while the accent-free form converts the
    // column and the pattern alike.
    const QString filtro = busca.Busca & bcSemAcento
        ? TextoComparavelSQL(busca.Expressao) + QStringLiteral(" like ") + TextoComparavelSQL(QStringLiteral(":0"))
        : QStringLiteral("upper(cast(") + busca.Expressao + QStringLiteral(" as varchar(254))) like :0");
    QString sql = QStringLiteral("select ") + selecao.join(QStringLiteral(", ")) + QStringLiteral(" from ") + m_origem
        + QStringLiteral(" where ") + filtro;
    // The parentheses keep an "or" inside the condition from bypassing the pattern's filter.
    if (!m_condicao.isEmpty())
        sql += QStringLiteral(" and (") + m_condicao + QLatin1Char(')');
    const TColunaBusca& ordem = m_colunas[m_ordem];
    sql += QStringLiteral(" order by ")
        + (ordem.Busca & bcSemAcento ? TextoComparavelSQL(ordem.Expressao) : ordem.Expressao);
    if (m_descendente)
        sql += QStringLiteral(" desc");
    if (m_limite > 0)
        sql += QStringLiteral(" limit ") + QString::number(m_limite);
    return sql;
}

TConsultaBusca& TConsultaBusca::Limitar(bool limitar, int limite)
{
    // In parts the limit is only noted and can be lifted again by a later call; a written text has
    // it added at once.
    if (EmPartes())
        m_limite = limitar ? limite : 0;
    else
        m_sql = AjustarLimiteSQL(m_sql, limitar, limite);
    return *this;
}

TConsultaBusca& TConsultaBusca::ComColunaInicial(const TColunaBusca& coluna)
{
    if (!EmPartes()) {
        const qsizetype p = m_sql.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
        if (p >= 0)
            m_sql = QStringLiteral("select ") + coluna.Selecao() + QStringLiteral(", ") + m_sql.mid(p + 7);
        return *this;
    }
    m_colunas.prepend(coluna);
    // The new column moves the others one place to the right, so a search column 1 becomes 2 and
    // still names the same expression.
    ++m_busca;
    ++m_ordem;
    return *this;
}

void TConsultaBusca::BuscarPor(int coluna, TOrdemBusca ordem)
{
    if (!EmPartes() || coluna < 0 || coluna >= m_colunas.size())
        return;
    m_busca = coluna;
    m_ordem = coluna;
    // With obManter the list changes its sort column but keeps its direction.
    if (ordem != TOrdemBusca::obManter)
        m_descendente = ordem == TOrdemBusca::obDescendente;
}

TConsultaBusca& TConsultaBusca::OrdenarPor(int coluna, bool descendente)
{
    if (EmPartes() && coluna >= 0 && coluna < m_colunas.size()) {
        m_ordem = coluna;
        m_descendente = descendente;
    }
    return *this;
}

TConsultaBusca& TConsultaBusca::Restringir(const QString& Expressao, const QVariant& Valor)
{
    // The value goes in first, so the list's new size is its marker number: with two values
    // already there, the third is compared with :3.
    m_valores << Valor;
    const QString igual = Expressao + QStringLiteral(" = :") + QString::number(m_valores.size());
    // "a = 1 or b = :1" becomes "(a = 1 or b = :1) and x = :2", so the new test applies to both
    // alternatives.
    m_condicao = m_condicao.isEmpty() ? igual : QLatin1Char('(') + m_condicao + QStringLiteral(") and ") + igual;
    return *this;
}

void TConsultaBusca::Preparar(TQuery& q) const
{
    // Read before SetSQL replaces the statement, then bound again as value 0 below.
    const QVariant padrao = PadraoBusca(q);
    if (m_banco)
        q.SetDatabase(m_banco);
    q.SetSQL(SQL());
    if (!m_dinheiro.isEmpty())
        q.DeclararDinheiro(m_dinheiro);
    // Numbers, not places: the listed columns come before the pattern's filter in the text.
    const QVariantList valores = ValoresPorNumeroMarcador(q.SQL(), QVariantList{padrao} + m_valores);
    // value(i) gives an invalid QVariant past the end of the list, so a parameter without a value,
    // or a pattern not yet set, is left untouched.
    for (int i = 0; i < q.ParamCount(); ++i)
        if (valores.value(i).isValid())
            q.Params(i).Value = valores[i];
}

void DefinirPadraoBusca(TQuery& q, const QVariant& padrao)
{
    bool marcado = false;
    // No break here, because the pattern may stand in the text more than once.
    for (int i = 0; i < q.ParamCount(); ++i)
        if (q.Params(i).Name == QLatin1String("0")) {
            q.Params(i).Value = padrao;
            marcado = true;
        }
    if (!marcado && q.ParamCount() > 0)
        q.Params(0).Value = padrao;
}

QVariant PadraoBusca(TQuery& q)
{
    for (int i = 0; i < q.ParamCount(); ++i)
        if (q.Params(i).Name == QLatin1String("0"))
            return q.Params(i).Value;
    return q.ParamCount() > 0 ? q.Params(0).Value : QVariant();
}

} // namespace tavoren
