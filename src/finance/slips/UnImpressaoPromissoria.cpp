/*
 * Selects promissory notes and turns the marked ones into printed text or a list of codes. The
 * statement built for the selection names its columns as the printing side looks them up, so an
 * alias can't be renamed on one side alone. A print run walks the dataset once; for each marked
 * row it sends the set-up, gets the company and the debtor through a cache that lives for that
 * run, and draws the note line by line. The place and date text is worked out at the first marked
 * row and shared by the later notes.
 */
#include "UnImpressaoPromissoria.h"

#include "UnImpressaoBoleto.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosTexto.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/search/FormL.h"
#include "reports/UnDMImpressao.h"

#include <QHash>
#include <QLocale>

namespace tavoren {

namespace {

QString E(const QString& t, int w, bool cortar = false) { return AlinharTexto(t, w, u'e', cortar); }

// Filled by position from the seven columns of the queries below: the order of these fields, of
// the select lists and of the Fields indexes must change together.
struct TParte {
    QString pardes, parcnpjcpf, mundes, munufsigla, rua, bairro, parfan;
};

// The rows a run reads, each code once.
class TPartes {
public:
    // The two blank literals hold the places of rua and bairro, which a company's row does not
    // supply, so that both queries share one reader. The town is the partner's own (parmuncod).
    const TParte& Empresa(int codigo)
    {
        return ler(m_empresas, codigo,
                   "select pardes,parcnpjcpf,mundes,munufsigla,'' as cliruacob,'' as clibaicob,parfan from par "
                   "left join mun on muncod = parmuncod where parcod = :0");
    }
    // The town here is the billing one (climuncodcob). The join with cli is an inner one, so a
    // partner without that row comes back with blank fields; a missing town still yields the row.
    const TParte& Devedor(int codigo)
    {
        return ler(m_devedores, codigo,
                   "select pardes,parcnpjcpf,mundes,munufsigla,cliruacob,clibaicob,parfan from par join cli on "
                   "cliparcod = parcod left join mun on climuncodcob = muncod where parcod = :0");
    }

private:
    // Queries only on a miss. A code that is not found is stored too, as a blank TParte, and is
    // not queried again. The reference returned points into the hash: a later insertion in the
    // same hash can invalidate it, so use it before asking for another code there.
    static const TParte& ler(QHash<int, TParte>& cache, int codigo, const char* sql)
    {
        auto i = cache.find(codigo);
        if (i == cache.end()) {
            TQuery q(QString::fromLatin1(sql));
            q.Open(QVariantList{codigo});
            TParte p;
            if (!q.IsEmpty())
                p = {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                     q.Fields(4).AsString(), q.Fields(5).AsString(), q.Fields(6).AsString()};
            i = cache.insert(codigo, p);
        }
        return *i;
    }
    // Both are keyed by parcod, and one partner can be company on one note and debtor on another,
    // with different address columns. Separate hashes also let a note hold one reference from each
    // while the other hash grows.
    QHash<int, TParte> m_empresas, m_devedores;
};

// The boxed lines are 93 columns wide after the two-blank margin, and the widths must keep adding
// up: 10+47+2+32+2 for the number, 2+55+2+33+1 for the value, 2+50+38+3 for the signature. Besides
// the wrapped paragraph the note has 21 lines, which leaves that paragraph 8 of the page's 29.
void Nota(TImpressaoTexto& s, const TDataSet& d, const TParte& emp, const TParte& dev, const QString& localData)
{
    const QString m = QStringLiteral("  ");
    const auto L = [&](const QString& t) { s.Linha(m + t); };
    const auto Q = [&](const QString& t) { L(QStringLiteral("| ") + E(t, 90, true) + u'|'); };
    const QString traco = RepetirCaractere(u'-', 91);
    const QString borda = u'|' + traco + u'|';
    const QString vazia = u'|' + QString(91, u' ') + u'|';
    const QDate venc = d[u"dtvenc"].AsDate();
    // Printed twice from this one value, in figures and in words. The words need a double, so the
    // count of ten-thousandths is divided by 10000: 1234.56 is 12345600 there.
    const TDecimal valor = d[u"valor"].AsDecimal();
    // A fixed locale keeps the month name in Portuguese whatever the desktop is set to.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    L(u' ' + traco);
    L(QStringLiteral("| Numero: ") + E(d[u"nfnum"].AsString(), 47) + QStringLiteral("| ") +
      AlinharTexto(QStringLiteral("Vencimento: ") + br.toString(venc, QStringLiteral("' 'dd' de 'MMMM' de 'yyyy")), 32, u'd', true) +
      QStringLiteral(" |"));
    L(borda);
    L(QStringLiteral("| ") + E(QStringLiteral("R$: ") + ValorBoleto(valor), 55, true) + QStringLiteral("| ") +
      AlinharTexto(QStringLiteral("Vendedor: ") + d[u"rcacod"].AsString() + u'-' + d[u"rcafan"].AsString(), 33, u'c', true) + u'|');
    L(borda);
    L(vazia);
    Q(QStringLiteral("Ao(s) ") + EscreverDataPorExtenso(venc));
    L(vazia);
    Q(QStringLiteral("Pagarei por esta unica via de NOTA PROMISSORIA a ") + emp.pardes);
    // The company's tax number as stored; the debtor's (below) formatted.
    const QString texto = QStringLiteral("CNPJ/CPF: ") + emp.parcnpjcpf + QStringLiteral(" ou a sua ordem a quantia de: ") +
                          EscreverPorExtenso(true, double(valor.Decimilesimos()) / 10000.0) +
                          QStringLiteral(" em moeda corrente desse pais.");
    // Wrapped at the same 90 columns that Q fills, so a long amount in words runs on to further
    // lines instead of being cut at the border.
    for (const QString& l : QuebrarTextoLinhas(texto, 90, true, false))
        Q(l);
    L(borda);
    L(vazia);
    Q(QStringLiteral("Pagavel em: ") + emp.mundes + QStringLiteral(" - ") + emp.munufsigla);
    Q(QStringLiteral("Emitente:   ") + dev.pardes);
    Q(QStringLiteral("CPF/CNPJ:   ") + FormatarCPFCNPJ(dev.parcnpjcpf));
    Q(QStringLiteral("Fantasia:   ") + dev.parfan);
    Q(QStringLiteral("Endereco:   ") + dev.rua + u' ' + dev.bairro + u' ' + dev.mundes + u' ' + dev.munufsigla);
    L(vazia);
    L(QStringLiteral("| ") + E(localData, 50, true) + RepetirCaractere(u'_', 38) + QStringLiteral("  |"));
    L(QStringLiteral("| ") + AlinharTexto(QStringLiteral("Assinatura"), 77, u'd', false) + QString(13, u' ') + u'|');
    L(vazia);
    L(u' ' + traco);
    if (!s.Arquivo())
        s.SaltarPagina();
}

// The selection below delivers chk as a blank, so with that column as the mark nothing prints
// until rows are marked.
bool Marcada(const TDataSet& d, const QString& campo)
{
    return campo.isEmpty() || d[campo].AsString() == QLatin1String("X");
}

} // namespace

// The position in this list is the layout number that ImprimirPromissorias tests, so the order
// matters.
QStringList LayoutsPromissoria()
{
    return {QStringLiteral("Layout Formulario Contínuo 240x140 mm"), QStringLiteral("Layout Jato-Tinta")};
}

// The length is explicit because the third byte is zero, where a plain C string would end. The
// literal is split before "0" and "C" because both are hex digits and would be read into the
// escape. Line spacing must precede the page length (\x1d, 29), which the printer counts in
// current lines.
QByteArray SequenciaPromissoria() { return QByteArray("\x1bx\x00\x1b!\x01\x1b" "0\x1b" "C\x1d\x1bO", 13); }

void ImprimirPromissorias(TImpressaoTexto& Saida, TDataSet& Dados, int Layout, const QString& CampoMarca)
{
    if (Layout != 0)
        return;
    TPartes partes;
    QString localData;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
        if (!Marcada(Dados, CampoMarca))
            continue;
        // Reached only for a marked row, so a run without marks sends no set-up.
        Saida.Preparar(SequenciaPromissoria());
        if (localData.isEmpty())
            localData = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
        Nota(Saida, Dados, partes.Empresa(Dados[u"empcod"].AsInteger()), partes.Devedor(Dados[u"clicod"].AsInteger()),
             localData);
    }
}

QString CodigosPromissorias(TDataSet& Dados, const QString& CampoMarca)
{
    // The leading "0" keeps the list from being empty when nothing is marked. Repeats stay: two
    // marked installments of entry 17 give "0,17,17".
    QStringList c{QStringLiteral("0")};
    Dados.VisitarRegistros([&](bool) {
        if (Marcada(Dados, CampoMarca))
            c << QString::number(Dados[u"codigo"].AsInteger());
    });
    return c.join(u',');
}

// The two parts meet in a "union all", which matches columns by position: a column added to one
// must be added to the other at the same place. The outer select lets filters and order use the
// aliases, and "where 1 = 1" lets each filter start with "and".
TTrechoSQL SQLSelecaoPromissorias(const TFiltrosPromissoria& f)
{
    // The columns both parts share: the collection type, the debtor with his billing address, the representative.
    const QString comuns = QStringLiteral(
        "tccod, tctdoc, tcdes, tcban, c.parcod as clicod, c.parrua as clirua, c.pardes as clides, c.parfan as clifan, "
        "c.parcnpjcpf as clicnpj, c.parierg as clirg, cliruacob, clibaicob, clifonecob, clicepcob, mundes as climundes, "
        "munufsigla as cliuf, locdes, r.parcod as rcacod, r.parfan as rcafan ");
    // Inner joins: a debtor without a cli, loc or mun row drops the document from the selection.
    const QString cliente = QStringLiteral("join cli on c.parcod = cliparcod join loc on cliloccod = loccod "
                                           "join mun on muncod = climuncodcob ");
    // For a "CRC" with note 1234 and part 2 this gives "1234-2"; a blank or null part gives the
    // note number alone.
    const auto numero = [](const char* tipo, const char* parc, const char* nota) {
        return QStringLiteral("case when (%1 in ('CRC','CRO') and trim(%2) <> '') then cast(%3 || '-' || %2 as varchar) "
                              "when (%1 in ('CPF','CPO') and trim(%2) <> '') then cast(%3 || '  ' || %2 as varchar) "
                              "else %3 end as nfnum, ")
            .arg(QLatin1String(tipo), QLatin1String(parc), QLatin1String(nota));
    };
    TTrechoSQL s(QStringLiteral("select * from (select cast(' ' as char(1)) as chk, cast('A' as char(1)) as sta, "
                                "cprempparcod as empcod, cprdemi as dtemi, cast(cprdocnum as varchar) as documento, ") +
                 numero("cprtipo", "cprpgparc", "cpr_notafiscal") +
                 QStringLiteral("cprpgcprcod as codigo, cprpgcod as parcela, cprpgdvenc as dtvenc, cprpgv as valor, "
                                "nfcarcod as carcod, ") +
                 comuns +
                 QStringLiteral("from cpr join cprpg on cprpgcprcod = cprcod and cprempparcod = cprpgcprempparcod "
                                "join tc on cprpgtccod = tccod join par c on cprdevparcod = c.parcod ") +
                 cliente +
                 // The entry's own invoice (by its code), when it has one.
                 QStringLiteral("join par r on cprrcaparcod = r.parcod left join nf on cprnfcod = nfcod and nfempparcod = "
                                "cprempparcod where cprtipo in ('CRC','CRO') and cprpgsta in ('A') "
                                "union all select cast(' ' as char(1)) as chk, cast('E' as char(1)) as sta, "
                                "docempparcod as empcod, docdlan as dtemi, cast(doc_notafiscal as varchar) as documento, ") +
                 numero("doctipo", "docparc", "doc_notafiscal") +
                 QStringLiteral("doccod as codigo, 1 as parcela, docdvenc as dtvenc, docv as valor, doccarcod as carcod, ") +
                 comuns + QStringLiteral("from doc join tc on doctccod = tccod join par c on docdevparcod = c.parcod ") +
                 cliente +
                 QStringLiteral("join par r on docrcaparcod = r.parcod where doctipo in ('CRC','CRO') and docsta not in "
                                "('RN','EX','BA')) as c where 1 = 1"));
    // The cast drops any time of day, so the last day counts in full. For titles dtemi is docdlan.
    // Each piece counts its placeholders from :0 and carries its own values, so append it whole,
    // not as plain text.
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1")
                            .arg(f.PorVencimento ? QStringLiteral("dtvenc") : QStringLiteral("dtemi")),
                        {f.Inicio, f.Fim});
    s += f.Efetivados ? QStringLiteral(" and sta = 'E'") : QStringLiteral(" and sta = 'A'");
    if (f.Cliente > 0)
        s += TTrechoSQL(QStringLiteral(" and clicod = :0"), {f.Cliente});
    // An installment's carcod comes from its optional invoice; without one it is null and this
    // filter drops the row.
    if (f.Carga > 0)
        s += TTrechoSQL(QStringLiteral(" and carcod = :0"), {f.Carga});
    // Compares with the composed number, so typing "1234-2" finds that installment.
    if (!f.Numero.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(nfnum as varchar) like :0"),
                        {PadraoContendo(f.Numero.trimmed())});
    if (f.Cobranca > 0)
        s += TTrechoSQL(QStringLiteral(" and tccod = :0"), {f.Cobranca});
    // A document that is not a number sorts after the numbered ones, by its text, instead of failing the cast.
    const QString doc = QStringLiteral("case when documento ~ '^[0-9]{1,18}$' then cast(documento as numeric) end, documento");
    // The numeric key puts 9 before 10. Each order ends in codigo and parcela, so equal rows keep
    // a steady sequence.
    switch (f.Ordem) {
    case 1: s += QStringLiteral(" order by dtvenc, clifan, ") + doc + QStringLiteral(", codigo, parcela"); break;
    case 2: s += QStringLiteral(" order by clifan, ") + doc + QStringLiteral(", dtvenc, codigo, parcela"); break;
    default: s += QStringLiteral(" order by ") + doc + QStringLiteral(", dtvenc, clifan, codigo, parcela"); break;
    }
    return s;
}

} // namespace tavoren
