#pragma once
// The statement of a search list, searched and sorted by the column the user picks. Either written out (a SELECT
// with one filter "<term> LIKE :0" and an ORDER BY, as the routines that take SQL text receive it: a new column is
// put in by rewriting the text, ReescreverSQLBusca) or in parts (the columns, the FROM and a fixed condition, as a
// lookup of the catalogue gives it: the statement is composed from the parts, nothing is read back).
//
// In parts, the statement is
//     select <columns> from <origem> where upper(cast(<searched> as varchar(254))) like :0 [and (<condicao>)]
//     order by <sorted> [desc] [limit n]
// or, for a column searched without regard to accents (bcSemAcento), "<comparable searched> like <comparable :0>"
// and sorted by its comparable form (TextoComparavelSQL, EventosConsulta.h).
// The typed pattern is :0; the condition's own values are :1, :2 ... in `Valores`, always bound. A marker's number
// names its value wherever it stands, so a listed column may use the condition's values too ("case when rcaparcod =
// :1 ..." ahead of the pattern's filter).

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

namespace tavoren {

class TDatabase;
class TQuery;
enum class TOrdemBusca;

// How typed text finds a column's values, as flags: anywhere in them, upper-cased (bcQualquerParte); from their
// first character only (bcInicio: a municipality's name, "SAO" must not find "PASSO"); without regard to case and
// accents on both sides (bcSemAcento: names of places, kept as the reference writes them).
enum TBuscaColuna : unsigned { bcQualquerParte = 0, bcInicio = 1, bcSemAcento = 2 };

// A column of a statement in parts.
struct TColunaBusca {
    TColunaBusca(const char* expressao, const char* nome = nullptr, unsigned busca = bcQualquerParte,
                 const char* titulo = nullptr);
    TColunaBusca(QString expressao, QString nome = {}, unsigned busca = bcQualquerParte, QString titulo = {});
    QString Expressao; // what is selected ("opnfdes || ' - ' || opnfsta")
    QString Nome;      // its name in the result ('': the expression, a plain column); a list's title too
    unsigned Busca;    // TBuscaColuna flags
    QString Titulo;    // a list's title where the name is a column's own ('': the name, TituloColunaPesquisa)
    QString NomeResultado() const { return Nome.isEmpty() ? Expressao : Nome; }
    QString Selecao() const; // "expressao as Nome" or "expressao"
};

class TConsultaBusca {
public:
    TConsultaBusca() = default;
    // A written statement.
    TConsultaBusca(const QString& sql) : m_sql(sql) {}
    TConsultaBusca(const char* sql) : m_sql(QString::fromUtf8(sql)) {}
    // A statement in parts, searched and sorted first by column `busca`.
    TConsultaBusca(QList<TColunaBusca> colunas, QString origem, QString condicao = {}, QVariantList valores = {},
                   int busca = 1);

    bool EmPartes() const { return !m_colunas.isEmpty(); }
    const QList<TColunaBusca>& Colunas() const { return m_colunas; }
    const QVariantList& Valores() const { return m_valores; }
    int ColunaBusca() const { return m_busca; }
    int ColunaOrdem() const { return m_ordem; }
    bool Descendente() const { return m_descendente; }
    // The column's index in the result by its name (case-insensitive), -1 when none.
    int IndiceColuna(const QString& nome) const;
    // True when typed text of the column is found from its start only.
    bool BuscaInicio(int coluna) const
    {
        return coluna >= 0 && coluna < m_colunas.size() && (m_colunas[coluna].Busca & bcInicio);
    }

    // The statement's text; a written one as it stands.
    QString SQL() const;
    // At most `limite` rows (a written statement: AjustarLimiteSQL; nothing when not `limitar`).
    TConsultaBusca& Limitar(bool limitar, int limite);
    // A column put first (the check column of the multiple choice); the search and sort columns follow it.
    TConsultaBusca& ComColunaInicial(const TColunaBusca& coluna);
    // Search and sort by a column: kept (the typed search), ascending or descending. In parts only.
    void BuscarPor(int coluna, TOrdemBusca ordem);
    // The list first sorted by another column than the one searched (the newest first); a column the user picks
    // later sorts it as BuscarPor does. In parts only.
    TConsultaBusca& OrdenarPor(int coluna, bool descendente);
    // The list opens filtered by text the user typed before asking for it, as if typed into the list; a text that
    // finds nothing opens the whole list (TFormL lists).
    TConsultaBusca& ComTextoInicial(QString texto)
    {
        m_textoInicial = std::move(texto);
        return *this;
    }
    const QString& TextoInicial() const { return m_textoInicial; }
    // Only the rows whose `Expressao` equals `Valor`, bound under the condition's next marker (in parts only).
    TConsultaBusca& Restringir(const QString& Expressao, const QVariant& Valor);

    // What the clerk is told when the list has no row ('' : "Listagem vazia!"): a code list names what to register.
    TConsultaBusca& SeVazia(QString mensagem)
    {
        m_vazia = std::move(mensagem);
        return *this;
    }
    QString MensagemVazia() const { return m_vazia.isEmpty() ? QStringLiteral("Listagem vazia!") : m_vazia; }

    // The list's money columns, by name: shown as "1.234,50".
    TConsultaBusca& Dinheiro(QStringList campos)
    {
        m_dinheiro = std::move(campos);
        return *this;
    }

    // The list runs on another connection than the program's (text a user typed: the reporting role's).
    TConsultaBusca& NoBanco(TDatabase* banco)
    {
        m_banco = banco;
        return *this;
    }
    TDatabase* Banco() const { return m_banco; }

    // The query takes the statement, its connection when one is named, and the condition's values, each marker by
    // its number; the pattern the query held stays (DefinirPadraoBusca sets it).
    void Preparar(TQuery& q) const;

private:
    QString m_sql;
    QList<TColunaBusca> m_colunas;
    QString m_origem, m_condicao, m_textoInicial, m_vazia;
    QStringList m_dinheiro;
    QVariantList m_valores;
    TDatabase* m_banco = nullptr;
    int m_busca = 1, m_ordem = 1, m_limite = 0;
    bool m_descendente = false;
};

// The typed pattern into a search query: every marker :0 of the statement (a written statement without one: its first
// parameter). PadraoBusca reads it back (an invalid value when not set).
void DefinirPadraoBusca(TQuery& q, const QVariant& padrao);
QVariant PadraoBusca(TQuery& q);

} // namespace tavoren
