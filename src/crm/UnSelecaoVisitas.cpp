/*
 * Builds the SQL for the visit, rescheduling and client lists from one TFiltroManVisitas. Each
 * statement is a chain of fragments: a derived table of clients with their sales, then the
 * municipality, visit figures and overdue days, then the outer conditions, order and limit. Typed
 * values travel as bound parameters beside the text; only fixed names and keywords are written
 * into it. Each fragment numbers its parameters from :0 and relies on TTrechoSQL's += to keep
 * values and placeholders matched. Fragments also depend on their order and on the trailing space
 * each leaves for the next.
 */
#include "UnSelecaoVisitas.h"

namespace tavoren {

namespace {

// Pairs the text shown for an order with the result column it sorts by; the column goes into the
// SQL as written, so it must be a name the statement returns.
struct TOrdem {
    const char* item;
    const char* coluna;
};

// The position in the table is the value OrdemVisitas holds, so inserting or moving an entry
// changes what an index means, including the default 5 (Razão) passed by SQLVisitasManutencao.
constexpr TOrdem kOrdensVisitas[] = {
    {"Código", "visitas_cod"},
    {"Dt. Agendamento", "visitas_data_agendamento"},
    {"Natureza", "visitas_nat"},
    {"Tipo da visita", "tipo"},
    {"Código do cliente", "cliparcod"},
    {"Razão", "razao"},
    {"Tipo do cliente", "tipocli"},
    {"Acumulado de compras", "vt"},
    {"QtdeAnimais", "cli_cabecas_gado"},
    {"Data Ult. Compra", "cliducomp"},
    {"Qtde de visitas realizadas", "qtdev"},
    {"Data Ult. Visita", "dtultvisita"},
    {"Ramo de Atividade", "ramo"},
    {"Dias Atraso", "diasatraso"},
    {"Município", "mundes"},
    {"UF", "munufsigla"},
    {"Localidade", "locdes"},
    {"Dt. Lançamento", "visitas_dlan"},
    {"Vendedor - Lançou", "vendedorlancou"},
    {"Pedido", "visitas_cod_pedido"},
    {"Valor do Pedido", "pvvt"},
    {"Status do Pedido", "pvsta"},
    {"Dt. Realização", "visitas_data_realizacao"},
    {"Vendedor - realizou", "vendedorrealizou"},
};

constexpr TOrdem kOrdensClientes[] = {
    {"Tipo", "tipocli"},
    {"Código", "cliparcod"},
    {"Razão", "razao"},
    {"Acumulado de compras", "vt"},
    {"Data Ult. Compra", "cliducomp"},
    {"Dias Atraso", "diasatraso"},
    {"QtdeAnimais", "cli_cabecas_gado"},
    {"Ramo de Atividade", "ramo"},
    {"Município", "mundes"},
    {"UF", "munufsigla"},
    {"Localidade", "locdes"},
    {"Data Ult. Visita", "dtultvisita"},
    {"Qtde de visitas realizadas", "qtdev"},
};

template <size_t N> QStringList itens(const TOrdem (&ordens)[N])
{
    QStringList l;
    for (const TOrdem& o : ordens)
        l << QString::fromUtf8(o.item);
    return l;
}

// The order column by its item's index: an index out of the list takes the default.
template <size_t N> QString coluna(const TOrdem (&ordens)[N], int indice, int padrao)
{
    // For the 24 visit orders, 0 to 23 are taken as they are, while -1 or 24 falls back to padrao,
    // which must itself be within the table.
    return QString::fromLatin1(ordens[indice >= 0 && size_t(indice) < N ? size_t(indice) : size_t(padrao)].coluna);
}

// A number as the statements compare it: four decimals, bound.
QVariant numero(const std::optional<double>& v)
{
    // 1234.5 becomes "1234.5000", with a point whatever the locale; an absent value becomes
    // "0.0000". The text is turned back into a number by the cast in the statement.
    return QString::number(v.value_or(0), 'f', 4);
}

// Conditions joined with "where " first and " and " after.
class TCondicoes {
public:
    void Somar(const TTrechoSQL& condicao)
    {
        m_sql += m_vazio ? QStringLiteral("where ") : QStringLiteral(" and ");
        m_sql += condicao;
        m_vazio = false;
    }
    // Stays empty when nothing was added, so callers can append it without checking.
    const TTrechoSQL& Sql() const { return m_sql; }
    bool Vazio() const { return m_vazio; }

private:
    TTrechoSQL m_sql;
    bool m_vazio = true;
};

// The range of a number: ">=" the first, "<" the first, or between both; nothing when neither is typed.
std::optional<TTrechoSQL> faixa(const QString& expressao, const TFaixaNumero& f)
{
    const bool entre = f.Comparacao == TComparacaoFaixa::Entre;
    // Segundo counts only for Entre. With Segundo alone at 500 the range runs from 0.0000 to
    // 500.0000; with the other comparisons a lone Segundo gives no condition.
    if (!f.Primeiro && !(entre && f.Segundo))
        return std::nullopt;
    switch (f.Comparacao) {
    case TComparacaoFaixa::MaiorOuIgual:
        return TTrechoSQL(expressao + QStringLiteral(">=cast(:0 as numeric)"), {numero(f.Primeiro)});
    case TComparacaoFaixa::Inferior:
        return TTrechoSQL(expressao + QStringLiteral("<cast(:0 as numeric)"), {numero(f.Primeiro)});
    case TComparacaoFaixa::Entre:
        break;
    }
    return TTrechoSQL(expressao + QStringLiteral(" between cast(:0 as numeric) and cast(:1 as numeric)"),
                      {numero(f.Primeiro), numero(f.Segundo)});
}

TTrechoSQL codigo(const char* condicao, int valor)
{
    return TTrechoSQL(QString::fromLatin1(condicao) + QStringLiteral(":0"), {valor});
}

// Only columns of the client derived table can be tested here, because this "where" sits inside
// it. Municipality, state and visit criteria are applied by the outer joins.
TTrechoSQL condicoesCliente(const TFiltroManVisitas& f)
{
    TCondicoes c;
    if (f.Cliente)
        c.Somar(codigo("cliparcod = ", *f.Cliente));
    if (f.Vendedor)
        c.Somar(codigo("clircaparcod=", *f.Vendedor));
    if (f.Grupo)
        c.Somar(codigo("cli_cg_codigo=", *f.Grupo));
    if (!f.UltimaCompra.QualquerData)
        c.Somar(TTrechoSQL(QStringLiteral("(cliducomp between cast(:0 as date) and cast(:1 as date))"),
                           {f.UltimaCompra.De, f.UltimaCompra.Ate}));
    if (f.Area)
        c.Somar(codigo("cli_av_codigo = ", *f.Area));
    if (f.Localidade)
        c.Somar(codigo("cliloccod = ", *f.Localidade));
    // A null head count is read as 0, so a client without one still meets a condition such as
    // "below 100".
    if (auto animais = faixa(QStringLiteral("cast(case when cli_cabecas_gado is null then 0 else cli_cabecas_gado "
                                            "end as numeric(14,4))"),
                             f.Animais))
        c.Somar(*animais);
    if (f.Ramo)
        c.Somar(codigo("cliracod = ", *f.Ramo));
    return c.Sql();
}

// The inner select of both statements: the clients with their purchases and their locality and branch. The sales are
// summed by client before they meet the clients, so no client row is repeated per invoice and grouped back.
TTrechoSQL clientesAgrupados(const TFiltroManVisitas& f)
{
    // Opens the derived table v that the last fragment closes. The outer statements see only the
    // columns listed here, so a client column they need must be added to this list too.
    TTrechoSQL s(QStringLiteral("(select cliparcod,cliracod,locdes,rades,cli_av_codigo,cliloccod,clidpcomp,cliducomp,"
                                "n.vt,cli_cabecas_gado,climuncodent from "));
    // The "except" takes away every client having a visit with no realisation date; the join then
    // brings back the full client row for those left.
    s += f.SemVisitaAberta ? QStringLiteral("(select cliparcod as codcli from cli except select visitas_cliparcod from "
                                            "visitas where visitas_data_realizacao is null) as sv join cli on "
                                            "codcli=cliparcod ")
                           : QStringLiteral("cli ");
    if (f.VendedorAlternativo)
        s += TTrechoSQL(QStringLiteral("join clirca on cliparcod=clircacliparcod and clircarcaparcod = :0 "),
                        {*f.VendedorAlternativo});
    // Left open on purpose: the period condition, if any, must come before the "group by" that
    // closes the subquery.
    const QString vendas = QStringLiteral("join (select nfparcod, sum(nfvc) as vt from nf join opnf on "
                                          "opnftopnfcod='VE' and opnfnat='S' and opnfcod=nfopnfcod and nfsta<>'EX' ");
    // Without a period the left join keeps clients that have no sales, with a null vt. With one,
    // the inner join drops clients with no sale in it and vt sums only that period's invoices,
    // while condicoesCliente also requires the last purchase date to fall inside it.
    if (f.UltimaCompra.QualquerData)
        s += QStringLiteral("left ") + vendas;
    else
        s += TTrechoSQL(vendas + QStringLiteral("and (nfdlan between cast(:0 as date) and cast(:1 as date)) "),
                        {f.UltimaCompra.De, f.UltimaCompra.Ate});
    s += QStringLiteral("group by nfparcod) as n on nfparcod=cliparcod ");
    s += QStringLiteral("left join ra on cliracod = racod left join loc on cliloccod = loccod ");
    s += condicoesCliente(f);
    s += QStringLiteral(") as v join par on cliparcod=parcod ");
    return s;
}

// As an inner join, its conditions filter clients: one with no matching municipality leaves the
// list. The state is trimmed and uppercased, so " sp " is compared as "SP", and a blank one is
// ignored. It must follow clientesAgrupados, which brings in par and the delivery municipality.
TTrechoSQL juncaoMunicipio(const TFiltroManVisitas& f)
{
    TTrechoSQL s(QStringLiteral("join mun on "));
    if (f.Municipio)
        s += TTrechoSQL(QStringLiteral("muncod = :0 and "), {*f.Municipio});
    if (!f.UF.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral("munufsigla = :0 and "), {f.UF.trimmed().toUpper()});
    s += f.EnderecoEntrega ? QStringLiteral("muncod = climuncodent ") : QStringLiteral("muncod = parmuncod ");
    return s;
}

// The closed-visit figures and the overdue days of each client.
const QString& juncoesVisitasAtraso()
{
    // Both are left joins, so clients without closed visits or overdue documents remain, with
    // nulls. The overdue figure is the largest, not a sum: documents 3 and 10 days late give 10.
    static const QString s = QStringLiteral(
        "left join (select visitas_cliparcod,Cast(max(visitas_data_realizacao) as Date) as dtultvisita,"
        "Cast(count(visitas_cod) as numeric(14,4)) as qtdev from visitas where visitas_data_realizacao is not null "
        "group by visitas_cliparcod) as vr on vr.visitas_cliparcod=cliparcod "
        "left join (select distinct docdevparcod , max(cast(now() as date)-docdvenc) as diasatraso from doc "
        "where (doctipo in ('CRC','CRO')) and (docsta in ('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE')) and "
        "(cast(now() as date)-docdvenc)>0 group by docdevparcod order by docdevparcod) as devedores on "
        "cliparcod = docdevparcod ");
    return s;
}

std::optional<TTrechoSQL> condicaoAcumulado(const TFiltroManVisitas& f)
{
    // The null test is repeated from the select list because a "where" cannot see that list's
    // aliases; a client with no sales thus counts as 0.
    return faixa(QStringLiteral("cast(case when vt is null then 0 else vt end as numeric(14,4))"), f.ValorAcumulado);
}

TTrechoSQL ordemLimite(const QString& coluna, bool decrescente, const std::optional<int>& limite)
{
    TTrechoSQL s(QStringLiteral(" order by ") + coluna + (decrescente ? QStringLiteral(" desc") : QString()));
    // No limit means all rows, while a negative one becomes 0 and returns none.
    if (limite)
        s += TTrechoSQL(QStringLiteral(" limit :0"), {qMax(0, *limite)});
    return s;
}

} // namespace

const QStringList& OrdensVisitas()
{
    static const QStringList l = itens(kOrdensVisitas);
    return l;
}

const QStringList& OrdensClientes()
{
    static const QStringList l = itens(kOrdensClientes);
    return l;
}

TTrechoSQL SQLVisitasManutencao(const TFiltroManVisitas& f)
{
    TTrechoSQL s(QStringLiteral(
        "select Cast(visitas_data_agendamento as date),visitas_cod,cast(case when visitas_tipo='N' then 'Normal' when "
        "visitas_tipo='R' then 'Retorno' when visitas_tipo='P' then 'Pós Venda'  else '' end as varchar(15)) as Tipo ,"
        "visitas_cod_vendedor,visitas_data_realizacao,visitas_cod_vendedor_realizou,visitas_cod_pedido, visitas_dlan,"
        "qtdev,cast(case when cli_av_codigo=1 then 'Prospect' else 'Ativo' end as varchar(8)) as TipoCli, visitas_nat,"
        "cliparcod,cliracod,pardes as Razao,cli_av_codigo,cliloccod,cast(case when vt is null then 0 else vt end as "
        "numeric(14,4)) as vt,cliducomp,mundes,munufsigla,Cast(case when diasatraso is null then 0 else diasatraso end "
        "as integer) as diasatraso,locdes,rades as Ramo,cli_cabecas_gado,pvsta,pvvt,dtultvisita,cast((select pardes "
        "from par where parcod=visitas_cod_vendedor) as varchar(254)) as vendedorlancou,cast((select pardes from par "
        "where parcod=visitas_cod_vendedor_realizou) as varchar(254)) as vendedorrealizou from "));
    s += clientesAgrupados(f);
    s += juncaoMunicipio(f);
    s += QStringLiteral("join visitas on ");
    // The seller is matched to the role that fits the situation: who entered an open visit, who
    // carried out a closed one, or either when both are listed. The last case binds the same code
    // twice.
    if (f.VendedorVisita) {
        const int v = *f.VendedorVisita;
        if (f.Situacao == 0)
            s += TTrechoSQL(QStringLiteral("visitas_cod_vendedor = :0 and "), {v});
        else if (f.Situacao == 1)
            s += TTrechoSQL(QStringLiteral("visitas_cod_vendedor_realizou = :0 and "), {v});
        else
            s += TTrechoSQL(QStringLiteral("((visitas_cod_vendedor = :0) or (visitas_cod_vendedor_realizou = :1)) and "),
                            {v, v});
    }
    s += QStringLiteral("cliparcod=visitas_cliparcod ");
    if (f.Situacao == 0)
        s += QStringLiteral("and (visitas_data_realizacao is null) ");
    else if (f.Situacao == 1)
        s += QStringLiteral("and (visitas_data_realizacao is not null) ");
    if (!f.Visita.QualquerData) {
        static const char* const colunas[] = {"visitas_dlan", "visitas_data_agendamento", "visitas_data_realizacao"};
        // An index outside 0 to 2 uses the entry date. Casting the column to date keeps a visit
        // stamped at 18:40 on the last day inside the range.
        const int i = f.PeriodoVisita >= 0 && f.PeriodoVisita < 3 ? f.PeriodoVisita : 0;
        s += TTrechoSQL(QStringLiteral("and (Cast(") + QString::fromLatin1(colunas[i])
                            + QStringLiteral(" as date) between cast(:0 as date) and cast(:1 as date)) "),
                        {f.Visita.De, f.Visita.Ate});
    }
    static const char* const tipos[] = {"", " and visitas_tipo='N' ", " and visitas_tipo='R' ", " and visitas_tipo='P' "};
    if (f.Tipo > 0 && f.Tipo < 4)
        s += QString::fromLatin1(tipos[f.Tipo]);
    s += juncoesVisitasAtraso();
    // A visit without an order, or whose order belongs to another client or company, is still
    // listed, with null order columns.
    s += TTrechoSQL(QStringLiteral("left join pv on visitas_cod_pedido=pvcod and (pvcliparcod=cliparcod) and "
                                   "pvempparcod = :0 "),
                    {f.Empresa});
    // These conditions wait until after all the joins because qtdev comes from one of them.
    TCondicoes externa;
    if (auto acumulado = condicaoAcumulado(f))
        externa.Somar(*acumulado);
    if (f.QtdeRealizadas)
        externa.Somar(TTrechoSQL(QStringLiteral("qtdev=:0"), {*f.QtdeRealizadas}));
    s += externa.Sql();
    s += ordemLimite(coluna(kOrdensVisitas, f.OrdemVisitas, 5), f.VisitasDecrescente, f.Limite);
    return s;
}

TTrechoSQL SQLVisitasReagendamento(const TFiltroManVisitas& f)
{
    // Works on a copy, so the caller's filter keeps its values. Situation 0 is forced, which
    // limits the list to visits with no realisation date.
    TFiltroManVisitas g = f;
    g.VendedorVisita.reset();
    g.QtdeRealizadas.reset();
    g.Situacao = 0;
    TTrechoSQL s = SQLVisitasManutencao(g);
    // The 7 characters replaced are "select ", so SQLVisitasManutencao must keep starting with
    // exactly that text. The added column has no parameter, which leaves the existing numbering
    // untouched.
    s.Texto.replace(0, 7, QStringLiteral("select cast('' as char(1)) as check,"));
    return s;
}

TTrechoSQL SQLClientesManutencao(const TFiltroManVisitas& f)
{
    TTrechoSQL s(QStringLiteral(
        "select cast(case when cli_av_codigo=1 then 'Prospect' else 'Ativo' end as varchar(8)) as TipoCli,cliparcod,"
        "cliracod,pardes as Razao,cli_av_codigo,cliloccod,cast(case when vt is null then 0 else vt end as "
        "numeric(14,4)) as vt,cliducomp,mundes,munufsigla,Cast(case when diasatraso is null then 0 else diasatraso end "
        "as integer) as diasatraso,locdes,rades as Ramo,cli_cabecas_gado,dtultvisita,qtdev from "));
    s += clientesAgrupados(f);
    // Inactive parties are left out of the clients to schedule, not out of the visits.
    s.Texto.chop(1);
    // Extends the "on" of the par join that ends clientesAgrupados, so it must come before
    // juncaoMunicipio starts another join. The chop removed the trailing space that this text
    // supplies again.
    s += QStringLiteral(" and parsit<>'I' ");
    s += juncaoMunicipio(f);
    s += juncoesVisitasAtraso();
    if (auto acumulado = condicaoAcumulado(f)) {
        TCondicoes c;
        c.Somar(*acumulado);
        s += c.Sql();
    }
    // Default 2 is Razão in the client table, the same column as default 5 in the visit table.
    s += ordemLimite(coluna(kOrdensClientes, f.OrdemClientes, 2), f.ClientesDecrescente, f.Limite);
    return s;
}

} // namespace tavoren
