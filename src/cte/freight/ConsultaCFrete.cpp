/*
 * Builds two freight bill queries as SQL text with its bound values. Each function starts from a
 * fixed select that already has a where clause, appends the filters one after another and ends
 * with the order by, since no condition can follow it. Nothing is run here: the caller gets the
 * statement, or an exception raised while a typed filter is read.
 */
#include "ConsultaCFrete.h"

#include "framework/data/Decimal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/FiltrosConsulta.h"

#include <stdexcept>

namespace tavoren {

namespace {

// An empty fragment leaves the dates unrestricted; otherwise one flag picks the column that the
// period limits.
TTrechoSQL periodo(bool qualquer, bool emissao, const QDate& de, const QDate& ate)
{
    if (qualquer)
        return {};
    return CondicaoPeriodo(emissao ? "cfrete_demi" : "cfrete_dlan", de, ate);
}

} // namespace

TTrechoSQL SQLBuscaCFrete(const TFiltroBuscaCFrete& f)
{
    TTrechoSQL s(QStringLiteral("select cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, pardes as "
                                "transp, cfrete_dlan, cfrete_demi, cfrete_comp_totalserv from cfrete join par on "
                                "cfrete_fornecedor_cod = parcod where cfrete_tipo = :0"),
                 {f.Tipo});
    s += periodo(f.QualquerData, f.PorEmissao, f.De, f.Ate);
    s += CondicaoCodigos("cfrete_conhecimento", f.Conhecimento, QStringLiteral("CTe"));
    const QList<int> notas = LerCodigosFiltro(f.Nota, QStringLiteral("NFe"));
    // Using exists and not a join lists a bill once even when several of its invoices match. The
    // numbers go in as a single array, so the text is the same for 1 number or 50.
    if (!notas.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and exists (select 1 from nf where nfconhecfretecod = cfrete_id and nfnum = "
                                       "any(cast(:0 as integer[])))"),
                        {ListaInteiros(notas)});
    // Blank text means no filter. The parsed amount, not the typed text, is bound, and the match
    // is exact equality.
    if (const QString v = f.Valor.trimmed(); !v.isEmpty()) {
        const std::optional<TDecimal> valor = TDecimal::DeTextoDigitado(v);
        if (!valor)
            throw std::runtime_error(QStringLiteral("Valor inválido em \"Valor\": %1").arg(v).toStdString());
        s += TTrechoSQL(QStringLiteral(" and cfrete_comp_totalserv = cast(:0 as numeric)"), {valor->Texto()});
    }
    s += CondicaoCodigos("cfrete_empparcod", f.Empresa, QStringLiteral("Empresa"));
    s += CondicaoCodigos("cfrete_fornecedor_cod", f.Parceiro, QStringLiteral("Parceiro"));
    s += QStringLiteral(" order by cfrete_id desc");
    return s;
}

TTrechoSQL SQLConsultaCFrete(const TFiltroConsultaCFrete& f)
{
    TTrechoSQL s(QStringLiteral(
        "select cfrete_id, cfrete_conhecimento, cfrete_dlan, cfrete_demi, cfrete_fornecedor_cod, t.pardes as t_pardes, "
        "t.parfan as t_parfan, cfrete_remetente_cod, r.pardes as r_pardes, r.parfan as r_parfan, cfrete_valornotas "
        "from cfrete join par t on t.parcod = cfrete_fornecedor_cod left join par r on r.parcod = "
        "cfrete_remetente_cod where true"));
    s += periodo(f.QualquerData, f.PorEmissao, f.De, f.Ate);
    s += CondicaoCodigos("cfrete_conhecimento", f.Numero, QStringLiteral("Número"));
    s += CondicaoTexto("cfrete_serie", f.Serie.toUpper());
    s += CondicaoTexto("cfrete_subserie", f.SubSerie.toUpper());
    // A bill with a null cfrete_valornotas is compared as 0.
    s += CondicaoFaixaValor("coalesce(cfrete_valornotas, 0)", f.ModoValor, f.Valor1, f.Valor2);
    s += CondicaoCodigos("cfrete_opnfcod", f.Operacao, QStringLiteral("Operação"));
    s += CondicaoTexto("cfrete_cfop", f.CFOP);
    s += CondicaoCodigos("cfrete_fornecedor_cod", f.Fornecedor, QStringLiteral("Fornecedor"));
    s += CondicaoCodigos("cfrete_remetente_cod", f.Remetente, QStringLiteral("Remetente"));
    // Column names cannot be bound, so they come from this fixed list and the index is clamped:
    // Ordem 7 sorts by cfrete_valornotas, -1 by cfrete_dlan. Ordem 2 with Crescente false gives
    // "order by cfrete_conhecimento Desc".
    static const char* const ordens[] = {"cfrete_dlan", "cfrete_demi", "cfrete_conhecimento", "cfrete_valornotas"};
    s += QStringLiteral(" order by %1%2")
             .arg(QLatin1String(ordens[qBound(0, f.Ordem, 3)]), f.Crescente ? QString() : QStringLiteral(" Desc"));
    return s;
}

} // namespace tavoren
