/*
 * Builds the invoice listing's SELECT in text order: the columns and joins, then one "and ..."
 * fragment per filled filter, then the ordering. Each typed value passes through a helper that
 * appends it to the caller's parameter list and returns its marker, so statement and list grow
 * together and have to be executed together. Text taken from the constant tables below goes into
 * the SQL directly, picked by a clamped index. A second function walks the opened result by its
 * column aliases and sums the totals, so renaming an alias in the SELECT breaks the sums.
 */
#include "ConsultaNF.h"

#include "framework/data/DataSet.h"
#include "framework/data/FormatoNumero.h"

#include <cmath>

#include <stdexcept>

namespace tavoren {

namespace {

// Keeps markers and values in step: a marker's number is the position its value has just taken in
// the list, so the third value added returns ":2". It writes to the caller's list through a
// reference, which therefore has to outlive it and be empty at the start for numbering to begin at
// ":0".
class TMontagem {
public:
    explicit TMontagem(QVariantList& p) : m_p(p) {}
    QString valor(const QVariant& v)
    {
        m_p << v;
        return QStringLiteral(":") + QString::number(m_p.size() - 1);
    }
    // Three codes added after two earlier values give "(:2, :3, :4)". An empty list would give
    // "()", which SQL does not accept after "in", so callers check for content first.
    QString lista(const QVariantList& vs)
    {
        QStringList m;
        for (const QVariant& v : vs)
            m << valor(v);
        return QStringLiteral("(") + m.join(QStringLiteral(", ")) + QStringLiteral(")");
    }

private:
    QVariantList& m_p;
};

// The text leaves as UTF-8, the encoding toStdString uses, so whoever shows what() has to decode
// it as UTF-8 to keep the accents. Being noreturn, it lets the callers carry on below it knowing
// their value is good.
[[noreturn]] void recusar(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// Spaces around the number are accepted; an empty text, "12a" or a number beyond 64 bits makes
// toLongLong fail and is refused, with the field's name in the message.
qlonglong inteiro(const QString& texto, const QString& nome)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        recusar(QStringLiteral("Valor inválido em \"") + nome + QStringLiteral("\": ") + texto);
    return v;
}

// One code or several separated by ','.
QVariantList inteiros(const QString& texto, const QString& nome)
{
    QVariantList r;
    // "12, 15" gives 12 and 15, and "12,,15" the same because empty parts are dropped. A part
    // holding only a space is not empty, so "12, ,15" is refused by the number check.
    for (const QString& t : texto.split(u',', Qt::SkipEmptyParts))
        r << inteiro(t, nome);
    // A text such as "," counts as filled yet yields no code; refusing it here keeps an empty "in
    // ()" out of the statement.
    if (r.isEmpty())
        recusar(QStringLiteral("Valor inválido em \"") + nome + QStringLiteral("\": ") + texto);
    return r;
}

// A typed text searched for as it stands inside LIKE: its wild cards and the escape character taken literally.
QString literalLike(const QString& texto)
{
    QString r;
    for (QChar c : texto) {
        // Backslash is PostgreSQL's default escape in LIKE, so it has to be escaped along with the
        // two wild cards. Typed "50%" becomes "%50\%%": the outer signs match any surroundings,
        // the inner one only itself.
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return QStringLiteral("%") + r + QStringLiteral("%");
}

// Decides throughout whether a text filter applies: a field with only spaces is the same as an
// empty one and adds no condition.
bool preenchido(const QString& t)
{
    return !t.trimmed().isEmpty();
}

} // namespace

QString SQLConsultaNF(const TFiltroConsultaNF& f, QVariantList& Parametros)
{
    // Leftovers from an earlier search would shift every marker number. If a value is refused
    // further down, the list stays partly filled and has no statement to go with it.
    Parametros.clear();
    TMontagem m(Parametros);
    QStringList s;
    // The joins to opnf and par are inner, so an invoice without its operation or its party is not
    // listed, nor is one whose operation type is 'AJ' or null. The left joins keep invoices that
    // have no electronic record, client row, carrier or similar.
    s << QStringLiteral(
        "select nfcod, nfnum, nfempparcod, nfserie, nfparcod, nfsta, nfdtemi, nfdtsai, nfcadhorario, nfopnfcod, nfvl, "
        "nfbcicms as bcicms, nfvlicms as vlicms, nfbcicmsst as bcicmsst, nfvlicmsst as vlicmsst, nfvlpro, "
        "nfvlfrete as frete, nfvlseguro as seguro, nfvloutrasdesp as outrasdesp, nfvlipi as vlipi, "
        "nfvlisento as isento, nfvloutros as outros, nftipofrete, nfpesobruto, nfpesoliq, nfvol, nfcadusuparcod, "
        "cad.pardes as cadusupardes, nfvldesc as desc, opnftopnfcod, cast(nfobs as varchar(254)) as nfobs, opnfdes, "
        "par.parierg, par.parcnpjcpf, par.parfan, par.pardes, tccod, tcdes, plpgcod, plpgdes, nfcarcod, nfpvcod, "
        "nfpccod, mot.pardes as motpardes, nfmotparcod, nfechave, nfrcaparcod, nftranspcod, rca.pardes as rca_des, "
        "transp.pardes as transp_des, nfecancusuparcod, canc.pardes as cancpardes, nfecancdthorario, nfecancmotivo "
        "from nf "
        "join opnf on nfopnfcod = opnfcod and (opnftopnfcod <> 'AJ') "
        "join par on par.parcod = nfparcod "
        "left join nfe on nfe_nfcod = nfcod "
        "left join cli on cliparcod = nfparcod ");
    // Here the join itself filters: being inner, it drops invoices whose city is in the wrong
    // state or is missing. Exits alone look at the client's delivery city, which also leaves out
    // parties without a client row; entries, and both kinds together, look at the party's own
    // city.
    if (f.ModoUF != 0 && preenchido(f.UF)) {
        const QString op = f.ModoUF == 1 ? QStringLiteral(" = ") : QStringLiteral(" <> ");
        s << (f.Natureza == 1 ? QStringLiteral("join mun on climuncodent = muncod and munufsigla")
                              : QStringLiteral("join mun on par.parmuncod = muncod and munufsigla"))
                 + op + m.valor(f.UF.trimmed()) + u' ';
    }
    s << QStringLiteral("left join tc on tccod = nftccod left join plpg on plpgcod = nfplpgcod "
                        "left join par cad on cad.parcod = nfcadusuparcod left join par mot on mot.parcod = nfmotparcod "
                        "left join par rca on rca.parcod = nfrcaparcod left join par transp on transp.parcod = "
                        "nftranspcod left join par canc on canc.parcod = nfecancusuparcod "
                        "where 1=1 ");

    if (!f.Empresas.isEmpty())
        s << QStringLiteral("and nfempparcod in ") + m.lista(f.Empresas) + u' ';
    s << (f.Natureza == 0 ? QStringLiteral("and opnfnat in ('E') ")
                          : f.Natureza == 1 ? QStringLiteral("and opnfnat in ('S') ")
                                            : QStringLiteral("and opnfnat in ('E','S') "));
    if (!f.QualquerData) {
        static const char* const colunas[] = {"nfcadhorario", "nfdtemi", "nfdtsai"};
        const QString de = m.valor(f.De), ate = m.valor(f.Ate); // markers in the order of their values
        // Casting to date drops the time of day, so both ends are whole days: with the same day in
        // De and Ate, an invoice launched at 23:50 that day is still found. The column name is
        // filled in before the markers are appended, and an out-of-range choice is clamped into
        // the table.
        s << QStringLiteral("and (cast(%1 as date) between ").arg(QLatin1String(colunas[qBound(0, f.TipoData, 2)]))
                 + de + QStringLiteral(" and ") + ate + QStringLiteral(") ");
    }
    // Value: an unreadable or empty value counts as 0; "Entre :" with only the second starts at 0.
    if (preenchido(f.Valor1) || (f.ModoValor == 2 && preenchido(f.Valor2))) {
        // An invoice with a null value counts as 0, so "below 100" finds it; without the coalesce
        // the comparison would be null and drop it.
        const QString v = QStringLiteral("coalesce(nfvl, 0)");
        const double a = StrToFloatDef(f.Valor1.trimmed(), 0);
        if (f.ModoValor == 0)
            s << QStringLiteral("and ") + v + QStringLiteral(" >= ") + m.valor(a) + u' ';
        else if (f.ModoValor == 1)
            s << QStringLiteral("and ") + v + QStringLiteral(" < ") + m.valor(a) + u' ';
        else {
            const QString de = m.valor(a), ate = m.valor(StrToFloatDef(f.Valor2.trimmed(), 0));
            s << QStringLiteral("and ") + v + QStringLiteral(" between ") + de + QStringLiteral(" and ") + ate + u' ';
        }
    }
    s << (f.Mostrar == 0 ? QStringLiteral("and nfsta <> 'EX' ") : QStringLiteral("and nfsta = 'EX' "));

    // For a single numeric code. The column comes from a literal at the call and cannot be bound,
    // while the code is converted first and then bound as a number.
    auto codigo = [&](const QString& texto, const char* coluna, const char* nome) {
        if (preenchido(texto))
            s << QStringLiteral("and %1 = ").arg(QLatin1String(coluna)) + m.valor(inteiro(texto, QString::fromUtf8(nome)))
                     + u' ';
    };
    // Both sides are trimmed, so a column padded with blanks still equals what was typed.
    auto texto = [&](const QString& t, const char* coluna) {
        if (preenchido(t))
            s << QStringLiteral("and trim(%1) = ").arg(QLatin1String(coluna)) + m.valor(t.trimmed()) + u' ';
    };
    codigo(f.Carregamento, "nfcarcod", "Carregamento");
    if (preenchido(f.Numero))
        s << QStringLiteral("and nfnum in ") + m.lista(inteiros(f.Numero, QStringLiteral("Número"))) + u' ';
    texto(f.Serie, "nfserie");
    codigo(f.Parceiro, "nfparcod", "Parceiro");
    if (!f.Operacoes.isEmpty()) {
        QVariantList ops;
        for (const QString& o : f.Operacoes)
            ops << inteiro(o, QStringLiteral("Operação"));
        s << QStringLiteral("and nfopnfcod in ") + m.lista(ops) + u' ';
    }
    if (!f.TiposOperacao.isEmpty()) {
        QVariantList tipos;
        for (const QString& t : f.TiposOperacao)
            tipos << t.trimmed();
        s << QStringLiteral("and trim(opnftopnfcod) in ") + m.lista(tipos) + u' ';
    }
    texto(f.Especie, "nfespecie");
    // These two columns belong to the left-joined client, so filling either filter also removes
    // invoices whose party has no client row.
    codigo(f.GrupoCliente, "cli_cg_codigo", "Grupo Cliente");
    codigo(f.AreaVenda, "cli_av_codigo", "Área Venda");
    if (preenchido(f.Pedido))
        s << QStringLiteral("and nfpvcod in ") + m.lista(inteiros(f.Pedido, QStringLiteral("Pedido"))) + u' ';
    codigo(f.Representante, "nfrcaparcod", "Vendedor");
    codigo(f.RepresentanteAlternativo, "nfrcaauxparcod", "Vendedor Alternativo");
    codigo(f.DevolucaoNumero, "nfdevolnum", "Nfs de devolução");
    texto(f.DevolucaoSerie, "nfdevolserie");
    codigo(f.Cobranca, "nftccod", "Cobrança");
    codigo(f.Plano, "nfplpgcod", "Plano");
    codigo(f.Transportadora, "nftranspcod", "Transportadora");

    // The items: one of them must meet every item filter at once.
    QStringList itens;
    if (preenchido(f.Produto))
        itens << QStringLiteral("i.nfiprocod = ") + m.valor(inteiro(f.Produto, QStringLiteral("Produto")));
    if (preenchido(f.Embalagem))
        itens << QStringLiteral("i.nfiuvecod = ") + m.valor(inteiro(f.Embalagem, QStringLiteral("Embalagem")));
    if (preenchido(f.CFOP))
        itens << QStringLiteral("i.nficfopcod = ") + m.valor(inteiro(f.CFOP, QStringLiteral("CFOP")));
    // The batch is tied to the same invoice and product as the item row "i", so another product's
    // batch on that invoice does not satisfy it.
    if (preenchido(f.Lote))
        itens << QStringLiteral("exists (select 1 from nfilote l where l.nfilotenfcod = i.nfinfcod and "
                                "l.nfiloteprocod = i.nfiprocod and l.nfilotelotecod = ")
                     + m.valor(inteiro(f.Lote, QStringLiteral("Lote"))) + u')';
    if (preenchido(f.Fornecedor)) {
        // Both markers are taken in separate statements because the order in which the operands of
        // one long "+" are evaluated is not fixed; this way the numbers follow the text.
        const QString fornecedor = m.valor(inteiro(f.Fornecedor, QStringLiteral("Fornecedor")));
        const QString tipo = m.valor(f.TipoFornecedor == 1 ? QStringLiteral("A") : QStringLiteral("P"));
        itens << QStringLiteral("exists (select 1 from fpe where fpeprocod = i.nfiprocod and fpeforparcod = ")
                     + fornecedor + QStringLiteral(" and fpetipo = ") + tipo + u')';
    }
    // Added even when no item filter is filled, so an invoice without any item row is never
    // listed.
    s << QStringLiteral("and exists (select 1 from nfi i where i.nfinfcod = nfcod")
             + (itens.isEmpty() ? QString() : QStringLiteral(" and ") + itens.join(QStringLiteral(" and ")))
             + QStringLiteral(") ");

    auto endereco = [&](const QString& t, const char* coluna) {
        if (preenchido(t) && t.trimmed().compare(QLatin1String("Todos"), Qt::CaseInsensitive) != 0)
            s << QStringLiteral("and exists (select 1 from cliend where cliendcliparcod = nfparcod and "
                                "cast(trim(%1) as varchar) ilike ")
                         .arg(QLatin1String(coluna))
                     + m.valor(literalLike(t.trimmed())) + QStringLiteral(") ");
    };
    endereco(f.Instituicao, "cliendinstituicao");
    endereco(f.Investidor, "cliendinvestidor");

    // The position is the value of SituacaoReceita, so the entries have to keep the order of the
    // choices. Null is tested beside '' in the second entry because an invoice without an nfe row
    // has nulls from the left join and has to count as not authorised.
    static const char* const receita[] = {
        "",
        "and ((nfe_infprot_nprot = '' or nfe_infprot_nprot is null) and (nfe_infinut_nprot = '' or nfe_infinut_nprot "
        "is null) and (nfe_infdeneg_nprot = '' or nfe_infdeneg_nprot is null)) ",
        "and (nfe_infprot_nprot <> '') and (nfe_infcanc_nprot = '' or nfe_infcanc_nprot is null) ",
        "and (nfe_infcanc_nprot <> '') ",
        "and (nfe_infdeneg_nprot <> '') ",
        "and (nfe_infinut_nprot <> '') ",
        "and (nfe_infprot_nprot = '' and nfechave_fsda <> '') ",
        "and (nfe_infprot_nprot = '' and nfe_dpec_nregdpec <> '') "};
    s << QLatin1String(receita[qBound(0, f.SituacaoReceita, 7)]);
    static const char* const status[] = {"('GC','C','G')", "('GC','C')", "('GC','G')", "('G','C')",
                                         "('G')",          "('GC')",     "('C')"};
    // Even the first choice names its three statuses, so an operation with another status or none
    // is left out in every case.
    s << QStringLiteral("and opnfsta in %1 ").arg(QLatin1String(status[qBound(0, f.StatusOperacao, 6)]));
    // A return may point at the invoice from its header or from one of its items, and either is
    // enough. "nf.nfcod" is the outer invoice, as the inner table goes by "d".
    if (f.NotaDevolvida == 1)
        s << QStringLiteral("and exists (select 1 from nf d where d.nfdevolnfcod = nf.nfcod union all select 1 from nfi d "
                            "where d.nfidevolnfcod = nf.nfcod) ");
    else if (f.NotaDevolvida == 2)
        s << QStringLiteral("and not exists (select 1 from nf d where d.nfdevolnfcod = nf.nfcod union all select 1 from nfi d "
                            "where d.nfidevolnfcod = nf.nfcod) ");

    // Number range: "Entre :" with only the second number starts at 0.
    if (preenchido(f.Numero1) || (f.ModoNumero == 2 && preenchido(f.Numero2))) {
        // An empty first number gets this far only in the "between" mode: with "500" as the
        // second, the range is 0 to 500. Unlike the value range, an unreadable number is refused,
        // and "between" needs its second number filled.
        const qlonglong a = preenchido(f.Numero1) ? inteiro(f.Numero1, QStringLiteral("Notas")) : 0;
        if (f.ModoNumero == 0)
            s << QStringLiteral("and nfnum >= ") + m.valor(a) + u' ';
        else if (f.ModoNumero == 1)
            s << QStringLiteral("and nfnum < ") + m.valor(a) + u' ';
        else {
            const QString de = m.valor(a), ate = m.valor(inteiro(f.Numero2, QStringLiteral("Notas")));
            s << QStringLiteral("and nfnum between ") + de + QStringLiteral(" and ") + ate + u' ';
        }
    }
    static const char* const ordem[] = {"nfcadhorario", "nfdtemi", "nfdtsai", "nfparcod", "nfcarcod"};
    // The invoice code breaks ties, so rows with the same date keep a fixed order. "%2" occurs
    // twice and both are replaced: issue date descending gives "order by nfdtemi desc, nfcod
    // desc".
    s << QStringLiteral("order by %1%2, nfcod%2")
             .arg(QLatin1String(ordem[qBound(0, f.Ordem, 4)]), f.Crescente ? QString() : QStringLiteral(" desc"));
    // The fragments are joined with nothing between them, so each one before the ordering has to
    // end in a space.
    return s.join(QString());
}

TTotaisConsultaNF TotalizarConsultaNF(TDataSet& q)
{
    TTotaisConsultaNF t;
    t.Notas = q.RecordCount();
    // The fields are looked up once by alias, and each visit then reads them for the row it is on.
    TField &pro = q[u"nfvlpro"], &isento = q[u"isento"], &outros = q[u"outros"], &vl = q[u"nfvl"], &ipi = q[u"vlipi"],
           &st = q[u"vlicmsst"], &frete = q[u"frete"], &seguro = q[u"seguro"], &desp = q[u"outrasdesp"];
    q.VisitarRegistros([&](bool) {
        t.Produtos += pro.AsFloat();
        t.Isento += isento.AsFloat();
        t.Outros += outros.AsFloat();
        t.Total += vl.AsFloat();
        // A total of 1150 with IPI 50, ST 30, freight 40, insurance 10 and other expenses 20 adds
        // 1000 to the net value.
        t.Liquido += vl.AsFloat() - ipi.AsFloat() - st.AsFloat() - frete.AsFloat() - seguro.AsFloat() - desp.AsFloat();
    });
    // Rounded once after summing rather than per row, which removes binary residue: 0.1 + 0.2 is
    // multiplied by 100, rounded to 30 and becomes 0.3.
    for (double* v : {&t.Produtos, &t.Isento, &t.Outros, &t.Total, &t.Liquido})
        *v = std::round(*v * 100) / 100;
    return t;
}

QString TTotaisConsultaNF::TextoStatus() const
{
    return QStringLiteral("Numero de Notas: ") + QString::number(Notas) + QStringLiteral("   Valor Venda (Produtos): ")
           + FormatFloat(QStringLiteral("#,##0.00"), Produtos) + QStringLiteral("   Valor Total: ")
           + FormatFloat(QStringLiteral("#,##0.00"), Total);
}

} // namespace tavoren
