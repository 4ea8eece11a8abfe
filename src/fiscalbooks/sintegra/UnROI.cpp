/*
 * Writes a company's notes of a period to a text file of fixed-width records. GerarArquivoROI
 * builds a TGeracaoROI, whose constructor checks the options and prepares the note filters before
 * a file is opened. Escrever then sends the records in file order to one writer, and the closing
 * record takes its totals from that writer, so it must come last. Records 50, 52 and 53 share
 * Notas for the SQL and Percorrer for folding item rows into groups, while 54 writes a line per
 * item. QSaveFile keeps a failed run from leaving a partial file.
 */
#include "UnROI.h"

#include "RegistroFixo.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/routines/EventosFaixas.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavoren {

using namespace Qt::Literals::StringLiterals;

namespace {

// A null amount counts as 0, so an item without, say, a discount still adds its other values to
// the group.
double Real(const TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }

// The sums of one note for one pair of CFOP and rate; that pair is the key, and each group becomes
// one record 50 or 52.
struct TGrupoValores {
    int Cfop = 0;
    double Aliquota = 0, Total = 0, Base = 0, Icms = 0, Isento = 0, Outros = 0;
};

// The tax-substitution sums of a note are keyed by CFOP alone, so items with different rates share
// one record 53.
struct TGrupoST {
    int Cfop = 0;
    double BaseSt = 0, Retido = 0;
};

// A new group goes to the front: the groups of a note are written in reverse order of their first item.
template <class G, class P> G& Grupo(QList<G>& grupos, P mesmo, const G& novo)
{
    // A linear search is enough because the list holds the groups of a single note. Items with
    // CFOP 5102, 5405 and 5102 leave the list as 5405, 5102: the third item finds the existing
    // group and does not move it.
    const auto g = std::find_if(grupos.begin(), grupos.end(), mesmo);
    if (g != grupos.end())
        return *g;
    // The reference returned points into the list and may dangle after the next insertion, so
    // callers use it for the current row and do not keep it.
    grupos.prepend(novo);
    return grupos.front();
}

// The party's UF: a client's delivery municipality, else the registered one (a client without a delivery
// municipality is still a note of the file).
constexpr auto kJuncaoParte =
    "join par on nfparcod = par.parcod left join cli on cli.cliparcod = nfparcod "
    "left join mun ment on ment.muncod = cli.climuncodent left join mun mcad on mcad.muncod = par.parmuncod ";
// The municipality joins are left joins, so a party with neither municipality gives a null UF and
// keeps its note. The join to par is an inner one: a note whose party is not registered drops out.
constexpr auto kUfParte = "coalesce(ment.munufsigla, mcad.munufsigla) as munufsigla";

// One object serves one generation. It keeps references to the database, the options and the
// events, so these must outlive it; the filters, the models and the moment of the run are settled
// in the constructor and stay the same for the records that use them.
class TGeracaoROI {
public:
    TGeracaoROI(TDatabase& Banco, const TOpcoesROI& o, const TEventosROI& ev) : m_banco(Banco), m_o(o), m_ev(ev)
    {
        // CodigoFinalidadeROI gives 0 for an item outside its list, so a combo with nothing chosen
        // ends in this refusal.
        if (o.Finalidade != 1 && o.Finalidade != 4 && o.Finalidade != 5)
            throw std::runtime_error("Escolha a finalidade do arquivo.");
        m_modelo = Modelo(o.Modelo, "Cod. do Modelo da Nota Fiscal");
        m_modeloDev = Modelo(o.ModeloDevolucao, "Cod. do Modelo da Nota Fiscal de Devolução");
        // The note filters: numbers and series bound, the finality's status a constant.
        if (!o.Numeros.isEmpty()) {
            // The fragments begin with "and" because Notas and Registro54 append them to a join
            // condition already begun. Each numbers its own values from :0, which relies on the +=
            // of TTrechoSQL to keep them apart when they are joined. With DiferentesDe the whole
            // range condition is negated, hence the parentheses.
            TTrechoSQL c = CondicaoFaixas(QStringLiteral("nfnum"), o.Numeros);
            m_filtros += TTrechoSQL(o.DiferentesDe ? QStringLiteral("and (not ") : QStringLiteral("and ")) + c +
                         QString(o.DiferentesDe ? QStringLiteral(") ") : QStringLiteral(" "));
        }
        if (!o.Serie.trimmed().isEmpty())
            m_filtros += TTrechoSQL(QStringLiteral("and nfserie = :0 "), {o.Serie.trimmed()});
        // Finality 5 takes just the notes with status EX; the other two finalities leave out both
        // EX and XX, so no note can appear under both choices while its status is unchanged.
        m_filtros += o.Finalidade == 5 ? QStringLiteral("and nfsta = 'EX' ")
                                       : QStringLiteral("and nfsta not in ('EX','XX') ");
        // Taken once, so the file name and the dates of record 75 come from the same moment even
        // if the run passes midnight. Without a valid time in the options the server's clock is
        // used.
        m_agora = o.Agora.isValid() ? o.Agora : ObterDataHoraServidor(Banco);
    }

    // Returns the number as registered, with its punctuation; the caller strips it for the file
    // name. An unknown company is refused here, before the output file is opened.
    QString Cnpj()
    {
        TQuery q;
        Abrir(q, TTrechoSQL(u"select parcnpjcpf from par where parcod = :0"_s, {m_o.Empresa}));
        if (q.IsEmpty())
            throw std::runtime_error(QStringLiteral("Empresa %1 não cadastrada.").arg(m_o.Empresa).toStdString());
        return q.Fields(0).AsString().trimmed();
    }
    const QDateTime& Agora() const { return m_agora; }

    // The order of the calls is the order of the records in the file. Registro90 asks the writer
    // how many records of each type went out, so a record written after it would be missing from
    // the totals.
    void Escrever(TEscritorRegistrosFixos& e)
    {
        Registro10(e);
        Registro11(e);
        Registro50(e);
        Registro52(e);
        Registro53(e);
        Registro54(e);
        if (m_o.Registro75)
            Registro75(e);
        Registro90(e);
    }

private:
    // Accepts 0 to 99, since the records give the model two positions. Empty text is not a number
    // and is refused like "100" or "1A", with the field's label and the typed text in the message.
    static int Modelo(const QString& t, const char* campo)
    {
        bool ok = false;
        const int m = t.trimmed().toInt(&ok);
        if (!ok || m < 0 || m > 99)
            throw std::runtime_error(
                QStringLiteral("%1 inválido: \"%2\".").arg(QString::fromUtf8(campo), t).toStdString());
        return m;
    }
    // Closes the query before setting the new statement, so the same helper works on a fresh or a
    // used query. The values are bound by Open and not pasted into the text.
    void Abrir(TQuery& q, const TTrechoSQL& s) const
    {
        q.Close();
        q.SetDatabase(&m_banco);
        q.SetSQL(s.Texto);
        q.Open(s.Valores);
    }
    void Progresso(const QString& r, int n) const
    {
        if (m_ev.Progresso)
            m_ev.Progresso(r, n);
    }
    // The note statements' head: notes of the range and company with the filters, their party and UF.
    TTrechoSQL Notas(const QString& colunas, const QString& operacao, const QString& extra = {}) const
    {
        // The type, company, date and filter conditions all sit in the ON part of the join with
        // opnf, which is why they must be added before kJuncaoParte starts the next join. Both
        // ends of the period are included. A party that is no client counts as a contributor and
        // gets C. Callers append their nfi join and the ordering.
        TTrechoSQL s(u"select nfcod, nfnum, nfserie, nfparcod, parcnpjcpf, par.parierg, nfdemi, "_s + kUfParte +
                     u", case when cli.cliparcod is null or cli.clicontricms = 'S' then 'C' else 'F' end as contrib"_s +
                     colunas + u" from nf join opnf on opnfcod = nfopnfcod and opnfsta in ('GC','C') and "_s +
                     operacao + u" and nfempparcod = :0 and (nfdemi between :1 and :2) "_s + extra,
                     {m_o.Empresa, m_o.Inicio, m_o.Fim});
        s += m_filtros;
        s += QString::fromLatin1(kJuncaoParte);
        return s;
    }
    // Walks the notes of a statement ordered by note, each with its item rows: `nota` at each note's first row,
    // `item` at every row, `fim` after its last.
    template <class N, class I, class F> void Percorrer(TQuery& q, const QString& registro, N nota, I item, F fim)
    {
        // No note has been met yet; the test for a value of at least 0 keeps fim from running
        // before the first note and on an empty result.
        qint64 atual = -1;
        int feitos = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 cod = q[u"nfcod"].AsLargeInt();
            // The rows of a note must be adjacent, which the callers' ordering through nfcod
            // ensures; otherwise a note would be closed and opened twice. For rows of notes 7, 7,
            // 9 the calls are nota, item, item, fim, nota, item, fim. The fim of the old note runs
            // before nota, because nota overwrites the header and groups that fim still has to
            // write.
            if (cod != atual) {
                if (atual >= 0)
                    fim();
                atual = cod;
                nota(q);
                Progresso(registro, ++feitos);
            }
            item(q);
        }
        // The last note has no following row to close it, so it is closed here.
        if (atual >= 0)
            fim();
    }
    // Returns and adjustments are excluded by operation type even when the operation's nature is
    // S. Registro54 uses the same two conditions, so its items come from the same choice of
    // operations as records 50 and 52.
    static QString Saidas() { return u"opnfnat = 'S' and opnftopnfcod not in ('DC','AJ')"_s; }
    static QString Devolucoes() { return u"opnfnat = 'E' and opnftopnfcod = 'DC'"_s; }

    struct TNota {
        QString Origem, Cnpj, Inscricao, Uf, Serie, Contribuinte;
        QDate Data;
        qint64 Numero = 0;
    };
    // Copies the header out of the current row, because by the time fim writes the records the
    // query has already moved to the next note or to the end.
    TNota Nota(TQuery& q) const
    {
        TNota n;
        n.Numero = q[u"nfnum"].AsLargeInt();
        n.Serie = q[u"nfserie"].AsString();
        n.Origem = QStringLiteral("Nota %1 série %2").arg(n.Numero).arg(n.Serie.trimmed());
        n.Cnpj = q[u"parcnpjcpf"].AsString();
        n.Inscricao = ExtrairDigitos(q[u"parierg"].AsString());
        n.Uf = q[u"munufsigla"].AsString();
        // A null date becomes an invalid QDate instead of whatever a null field would convert to.
        n.Data = q[u"nfdemi"].IsNull() ? QDate() : q[u"nfdemi"].AsDate();
        n.Contribuinte = q[u"contrib"].AsString();
        return n;
    }
    // The common start of records 50, 52 and 53. With the date at eight positions it takes 51, and
    // the fields each caller adds bring the line to 126, so a width changed here shifts all three
    // records.
    static TRegistroFixo Cabecalho(const QString& tipo, const TNota& n, int modelo)
    {
        TRegistroFixo r(tipo, n.Origem);
        r.Constante(tipo)
            .Texto("CNPJ", n.Cnpj, 14)
            .Texto("Inscrição Estadual", n.Inscricao, 14)
            .Data("Data", n.Data)
            .Texto("UF", n.Uf, 2)
            .Numero("Modelo", modelo, 2)
            .Texto("Série", n.Serie, 3)
            .Numero("Número", double(n.Numero), 6);
        return r;
    }
    // The item columns that Valores reads. Each name follows a comma and a space and starts with
    // n, a pattern Registro52 relies on when it prefixes them.
    static constexpr auto kItensValores =
        ", nfigtcfopcod, nfivt, nfivbcicms, nfivisento, nfivdesprat, nfivdesc, nfivret, nfivoutros, nfialiqicms";
    // An item row added into its note's group of CFOP and rate.
    static void Valores(TQuery& q, QList<TGrupoValores>& grupos)
    {
        const int cfop = q[u"nfigtcfopcod"].AsInteger();
        const double aliq = Real(q[u"nfialiqicms"]), base = Real(q[u"nfivbcicms"]);
        // The rates are compared exactly, which works because they are values read from the same
        // column and not results of arithmetic. A null rate is read as 0 and joins the group of
        // rate 0.
        TGrupoValores& g = Grupo(
            grupos, [&](const TGrupoValores& x) { return x.Cfop == cfop && x.Aliquota == aliq; },
            TGrupoValores{cfop, aliq});
        // The total is goods plus expenses plus retained tax less discount: 100 + 5 + 8 - 3 gives
        // 110.
        g.Total += Real(q[u"nfivt"]) + Real(q[u"nfivdesprat"]) + Real(q[u"nfivret"]) - Real(q[u"nfivdesc"]);
        g.Base += base;
        // The tax is worked out from rate and base instead of being read from the item: 18 on a
        // base of 200 adds 36. It is not rounded per item, so the group keeps the fractions until
        // it is written.
        g.Icms += aliq / 100 * base;
        g.Isento += Real(q[u"nfivisento"]);
        g.Outros += Real(q[u"nfivoutros"]);
    }

    void Registro10(TEscritorRegistrosFixos& e);
    void Registro11(TEscritorRegistrosFixos& e);
    void Registro50(TEscritorRegistrosFixos& e);
    void Registro52(TEscritorRegistrosFixos& e);
    void Registro53(TEscritorRegistrosFixos& e);
    void Registro54(TEscritorRegistrosFixos& e);
    void Registro75(TEscritorRegistrosFixos& e);
    void Registro90(TEscritorRegistrosFixos& e);

    TDatabase& m_banco;
    const TOpcoesROI& m_o;
    const TEventosROI& m_ev;
    TTrechoSQL m_filtros;
    int m_modelo = 1, m_modeloDev = 1;
    QDateTime m_agora;
};

void TGeracaoROI::Registro10(TEscritorRegistrosFixos& e)
{
    TQuery q;
    Abrir(q, TTrechoSQL(u"select parcnpjcpf, parierg, pardes, mundes, munufsigla, parfax from par left join mun on "
                        u"parmuncod = muncod where parcod = :0"_s,
                        {m_o.Empresa}));
    // The municipality is a left join, so an empty result means the company itself is missing, not
    // its address.
    if (q.IsEmpty())
        throw std::runtime_error(QStringLiteral("Empresa %1 não cadastrada.").arg(m_o.Empresa).toStdString());
    e.Escrever(TRegistroFixo(u"10"_s)
                   .Constante(u"10"_s)
                   .Texto("CNPJ", q[u"parcnpjcpf"].AsString(), 14)
                   .Texto("Inscrição Estadual", q[u"parierg"].AsString(), 14)
                   .Texto("Razão Social", q[u"pardes"].AsString(), 35)
                   .Texto("Município", q[u"mundes"].AsString(), 30)
                   .Texto("UF", q[u"munufsigla"].AsString(), 2)
                   .Digitos("Fax", q[u"parfax"].AsString(), 10)
                   .Data("Data Inicial", m_o.Inicio.date())
                   .Data("Data Final", m_o.Fim.date())
                   .Constante(u"00"_s)
                   .Numero("Finalidade", m_o.Finalidade, 1));
}

void TGeracaoROI::Registro11(TEscritorRegistrosFixos& e)
{
    TQuery q;
    Abrir(q, TTrechoSQL(u"select parrua, parbai, parcep, empcontdes from par join emp on empparcod = parcod where "
                        u"parcod = :0"_s,
                        {m_o.Empresa}));
    // The inner join with emp supplies the contact name. The widths 2, 34, 5, 22, 15, 8, 28 and 12
    // add up to 126.
    for (q.First(); !q.Eof(); q.Next())
        e.Escrever(TRegistroFixo(u"11"_s)
                       .Constante(u"11"_s)
                       .Texto("Logradouro", q[u"parrua"].AsString(), 34)
                       .Constante(u"00000"_s)
                       .Brancos(22)
                       .Texto("Bairro", q[u"parbai"].AsString(), 15)
                       .Digitos("CEP", q[u"parcep"].AsString(), 8)
                       .Texto("Nome do Contato", q[u"empcontdes"].AsString(), 28)
                       .Constante(QString(12, u'0')));
}

void TGeracaoROI::Registro50(TEscritorRegistrosFixos& e)
{
    TQuery q;
    // The item join is an inner one, so a note without items yields no row and no record 50. The
    // item sequence at the end of the ordering decides which group is met first, and so the order
    // of the records within the note.
    Abrir(q, Notas(QString::fromLatin1(kItensValores), Saidas()) +
                 u"join nfi on nfinfcod = nfcod order by nfnum, nfserie, nfparcod, nfcod, nfiseq, nfipprocod"_s);
    TNota n;
    QList<TGrupoValores> grupos;
    Percorrer(
        q, u"Registro 50"_s,
        [&](TQuery& q) {
            n = Nota(q);
            grupos.clear();
        },
        [&](TQuery& q) { Valores(q, grupos); },
        [&] {
            // Runs once per note, after its last item: a note with two CFOP and rate pairs gives
            // two records with the same header and separate sums.
            for (const TGrupoValores& g : std::as_const(grupos))
                e.Escrever(Cabecalho(u"50"_s, n, m_modelo)
                               .Numero("CFOP", g.Cfop, 4)
                               .Constante(n.Contribuinte)
                               .Numero("Valor Total", g.Total, 13, 100)
                               .Numero("Base de Cálculo do ICMS", g.Base, 13, 100)
                               .Numero("Valor do ICMS", g.Icms, 13, 100)
                               .Numero("Isenta ou não-tributada", g.Isento, 13, 100)
                               .Numero("Outras", g.Outros, 13, 100)
                               .Numero("Alíquota", g.Aliquota, 4, 100)
                               .Brancos(1));
        });
}

void TGeracaoROI::Registro52(TEscritorRegistrosFixos& e)
{
    TQuery q;
    // The returned note's first CFOP and rate; none when it has no items (or is not in the database). A return
    // that names no party for its note returns a note of its own party.
    Abrir(q, Notas(u", nfdevserie, nfdevnum, nfdevpar, dev.nfigtcfopcod as cfopdev, dev.nfialiqicms as aliqdev"_s +
                       QString::fromLatin1(kItensValores).replace(u", n"_s, u", nfi.n"_s),
                   Devolucoes()) +
                 u"join nfi on nfi.nfinfcod = nfcod left join lateral (select d.nfigtcfopcod, d.nfialiqicms from nfi d "
                 u"where d.nfinfnum = nf.nfdevnum and d.nfinfserie = nf.nfdevserie and d.nfinfparcod = "
                 u"coalesce(nf.nfdevpar, nf.nfparcod) and d.nfinfempparcod = nf.nfempparcod order by d.nfigtcfopcod, d.nfialiqicms limit 1) dev on true "
                 u"order by nfnum, nfserie, nfparcod, nfcod, nfi.nfiseq, nfi.nfipprocod"_s);
    TNota n;
    QList<TGrupoValores> grupos;
    QString serieDev;
    double numeroDev = 0, aliqDev = 0;
    int cfopDev = 0;
    Percorrer(
        q, u"Registro 52"_s,
        [&](TQuery& q) {
            n = Nota(q);
            grupos.clear();
            serieDev = q[u"nfdevserie"].AsString();
            numeroDev = Real(q[u"nfdevnum"]);
            // The left join leaves these columns null when the returned note has no match; the
            // record is still written, with 0 as CFOP and rate.
            cfopDev = q[u"cfopdev"].IsNull() ? 0 : q[u"cfopdev"].AsInteger();
            aliqDev = Real(q[u"aliqdev"]);
        },
        [&](TQuery& q) { Valores(q, grupos); },
        [&] {
            for (const TGrupoValores& g : std::as_const(grupos))
                e.Escrever(Cabecalho(u"52"_s, n, m_modeloDev)
                               .Numero("CFOP", g.Cfop, 4)
                               .Numero("Alíquota", g.Aliquota, 4, 100)
                               .Numero("Valor Total", g.Total, 13, 100)
                               .Numero("Base de Cálculo do ICMS", g.Base, 13, 100)
                               .Numero("Valor do ICMS", g.Icms, 13, 100)
                               .Numero("Modelo da Nota Devolvida", m_modelo, 2)
                               .Texto("Série da Nota Devolvida", serieDev, 3)
                               .Numero("Número da Nota Devolvida", numeroDev, 6)
                               .Numero("CFOP da Nota Devolvida", cfopDev, 4)
                               .Numero("Alíquota da Nota Devolvida", aliqDev, 4, 100)
                               .Brancos(9));
        });
}

void TGeracaoROI::Registro53(TEscritorRegistrosFixos& e)
{
    TQuery q;
    // A note enters when its own substitution tax is above zero, and then just the items with a
    // retained base count. Sales and returns come from one statement, unlike records 50 and 52, so
    // they are mixed in note order.
    Abrir(q, Notas(u", nfigtcfopcod, nfivbcicmsret, nfivret"_s,
                   u"opnftopnfcod <> 'AJ' and (opnfnat = 'S' or opnftopnfcod = 'DC')"_s, u"and nfvicmssub > 0 "_s) +
                 u"join nfi on nfinfcod = nfcod and nfivbcicmsret > 0 order by nfnum, nfserie, nfparcod, nfcod, "
                 u"nfiseq, nfipprocod"_s);
    TNota n;
    QList<TGrupoST> grupos;
    Percorrer(
        q, u"Registro 53"_s,
        [&](TQuery& q) {
            n = Nota(q);
            grupos.clear();
        },
        [&](TQuery& q) {
            const int cfop = q[u"nfigtcfopcod"].AsInteger();
            TGrupoST& g = Grupo(grupos, [&](const TGrupoST& x) { return x.Cfop == cfop; }, TGrupoST{cfop});
            g.BaseSt += Real(q[u"nfivbcicmsret"]);
            g.Retido += Real(q[u"nfivret"]);
        },
        [&] {
            // The number of items merged does not show in the file: two items of one CFOP with
            // bases 100 and 50 give a single record with base 150.
            for (const TGrupoST& g : std::as_const(grupos))
                e.Escrever(Cabecalho(u"53"_s, n, m_modelo)
                               .Numero("CFOP", g.Cfop, 4)
                               .Constante(n.Contribuinte)
                               .Numero("Base de Cálculo do ICMS ST", g.BaseSt, 13, 100)
                               .Numero("ICMS Retido", g.Retido, 13, 100)
                               .Constante(QString(13, u'0'))
                               .Brancos(31));
        });
}

void TGeracaoROI::Registro54(TEscritorRegistrosFixos& e)
{
    // Both variants name the column nfiitem, so the writing code below does not depend on the
    // option. The subquery must find at most one stock row per product and company, since a scalar
    // subquery with two rows is an SQL error.
    const QString item = m_o.ItemTareProduto
                             ? u"(select estitem from est where estprocod = nfipprocod and estempparcod = "
                               u"nfinfempparcod) as nfiitem"_s
                             : u"nfiitem"_s;
    int feitos = 0;
    // All sales items are written before the first return item. The progress count is kept outside
    // the loop so that it continues through the second pass instead of starting again.
    for (const bool saidas : {true, false}) {
        TQuery q;
        // By note, its rows in their order: an item's number counts the rows of its note.
        TTrechoSQL s(u"select nfcod, nfnum, nfserie, parcnpjcpf, nfipprocod, nfigtcst, nfiqtde, nfivt, nfivdesprat, "
                     u"nfivbcicms, nfivbcicmsret, nfialiqicms, nfigtcfopcod, nfivipi, "_s +
                         item +
                         u" from nf join opnf on opnfcod = nfopnfcod and opnfsta in ('GC','C') and "_s +
                         (saidas ? Saidas() : Devolucoes()) + u" and nfempparcod = :0 and (nfdemi between :1 and :2) "_s,
                     {m_o.Empresa, m_o.Inicio, m_o.Fim});
        s += m_filtros;
        s += u"join nfi on nfinfcod = nfcod join par on nfparcod = par.parcod "
             u"order by nfnum, nfserie, nfparcod, nfcod, nfiseq, nfipprocod"_s;
        Abrir(q, s);
        qint64 nota = -1;
        int numero = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 cod = q[u"nfcod"].AsLargeInt();
            // Item numbers restart with each note: three items of one note and two of the next are
            // numbered 1, 2, 3, 1, 2. This needs the rows of a note to be adjacent, as the
            // ordering by nfcod gives.
            if (cod != nota) {
                nota = cod;
                numero = 0;
                Progresso(u"Registro 54"_s, ++feitos);
            }
            const qint64 num = q[u"nfnum"].AsLargeInt();
            const QString serie = q[u"nfserie"].AsString();
            // The product value is goods plus expenses, without the retained tax and discount that
            // enter the total of record 50, so the two are not expected to agree for such items.
            // The field widths add up to 126.
            e.Escrever(TRegistroFixo(u"54"_s, QStringLiteral("Nota %1 série %2").arg(num).arg(serie.trimmed()))
                           .Constante(u"54"_s)
                           .Texto("CNPJ", q[u"parcnpjcpf"].AsString(), 14)
                           .Numero("Modelo", m_modelo, 2)
                           .Texto("Série", serie, 3)
                           .Numero("Número", double(num), 6)
                           .Numero("CFOP", q[u"nfigtcfopcod"].AsInteger(), 4)
                           .Texto("CST", q[u"nfigtcst"].AsString(), 3)
                           .Numero("Número do Item", ++numero, 3)
                           .Texto("Item TARE", q[u"nfiitem"].AsString(), 2)
                           .Texto("Código do Produto", q[u"nfipprocod"].AsString(), 12)
                           .Numero("Quantidade", Real(q[u"nfiqtde"]), 11, 1000)
                           .Numero("Valor do Produto", Real(q[u"nfivt"]) + Real(q[u"nfivdesprat"]), 12, 100)
                           .Constante(QString(12, u'0'))
                           .Numero("Base de Cálculo do ICMS", Real(q[u"nfivbcicms"]), 12, 100)
                           .Numero("Base de Cálculo do ICMS ST", Real(q[u"nfivbcicmsret"]), 12, 100)
                           .Numero("Valor do IPI", Real(q[u"nfivipi"]), 12, 100)
                           .Numero("Alíquota do ICMS", Real(q[u"nfialiqicms"]), 4, 100));
        }
    }
}

void TGeracaoROI::Registro75(TEscritorRegistrosFixos& e)
{
    TQuery q;
    // A product gives one record for each of its packaging rows in uve. The price join is an inner
    // one, so a product without an available price in table 1 is left out, whereas one without a
    // tax group stays, with its tax fields empty or 0.
    Abrir(q, TTrechoSQL(u"select procod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as descricao, "
                        u"uveun, uvemult, estitem, tp_preco_venda, gtcstcod, gtaliqicms, gtpercredbc, gtaliqicmsret "
                        u"from est join pro on estprocod = procod and estempparcod = :0 join uve on uveprocod = procod "
                        u"join marcas on marcascod = promarcascod join seg on segcod = prosegcod join sseg on ssegcod "
                        u"= uvessegcod join tabelas_preco on tp_lp_codigo = 1 and tp_pro_codigo = procod and tp_disp "
                        u"= 'S' left join gt on estgtcode = gtcod order by procod, uvecod"_s,
                        {m_o.Empresa}));
    const QDate hoje = m_agora.date();
    int feitos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // Halves to even on the decimal value: the binary noise of the product dropped first.
        const double centavos = std::round(Real(q[u"uvemult"]) * Real(q[u"tp_preco_venda"]) * 100 * 1e6) / 1e6;
        // The price is that of the packaging, multiplier times unit price, and is filled in only
        // when the group has a retention rate. A price of 1.015 gives a product just under 101.5
        // cents; cleaned to 101.5 it rounds to 102, so 1.02, where the raw value would give 1.01.
        // A price of 0.125 gives 12.5 cents and, by the default rounding mode, 0.12.
        const double baseSt = Real(q[u"gtaliqicmsret"]) > 0 ? std::nearbyint(centavos) / 100 : 0;
        e.Escrever(TRegistroFixo(u"75"_s, QStringLiteral("Produto %1").arg(q[u"procod"].AsString()))
                       .Constante(u"75"_s)
                       .Data("Data Inicial", hoje)
                       .Data("Data Final", hoje)
                       .Texto("Código do Produto", q[u"procod"].AsString(), 12)
                       .Brancos(8)
                       .Texto("Descrição", q[u"descricao"].AsString(), 53)
                       .Texto("Unidade", q[u"uveun"].AsString(), 6)
                       .Texto("Item TARE", q[u"estitem"].AsString(), 2)
                       .Texto("CST", q[u"gtcstcod"].AsString(), 3)
                       .Constante(u"0000"_s)
                       .Numero("Alíquota do ICMS", Real(q[u"gtaliqicms"]), 4, 100)
                       .Numero("Redução da Base de Cálculo", Real(q[u"gtpercredbc"]), 4, 100)
                       .Numero("Base de Cálculo do ICMS ST", baseSt, 12, 100));
        Progresso(u"Registro 75"_s, ++feitos);
    }
}

void TGeracaoROI::Registro90(TEscritorRegistrosFixos& e)
{
    TQuery q;
    // No test for an empty result is needed in this order of calls, because Registro10 has already
    // refused an unknown company.
    Abrir(q, TTrechoSQL(u"select parcnpjcpf, parierg from par where parcod = :0"_s, {m_o.Empresa}));
    TRegistroFixo r(u"90"_s);
    // The two ten-digit constants have the shape of the pairs added in the loop, a type of two
    // digits and a count of eight: types 10 and 11 with one record each.
    r.Constante(u"90"_s)
        .Texto("CNPJ", q[u"parcnpjcpf"].AsString(), 14)
        .Texto("Inscrição Estadual", q[u"parierg"].AsString(), 14)
        .Constante(u"1000000001"_s)
        .Constante(u"1100000001"_s);
    // Starts at the records 10, 11 and this one, which the loop does not count. With 4, 0, 1, 7
    // and 0 records of the five types the total is 3 + 12 = 15.
    int total = 3;
    // A type with no records is still listed with a count of 0, as type 75 is when the option is
    // off, so the line keeps its fixed length of 126.
    for (const char* tipo : {"50", "52", "53", "54", "75"}) {
        const int n = e.Contagem(QString::fromLatin1(tipo));
        total += n;
        r.Constante(QString::fromLatin1(tipo)).Numero("Total de Registros", n, 8);
    }
    e.Escrever(r.Constante(QString(17, u'0')).Numero("Total Geral", total, 8).Constante(u"1"_s));
}

} // namespace

// Maps the position in the list of finalities to the code of the file: 0, 1 and 2 become 1, 4 and
// 5. The 0 for any other position is no valid code and makes the TGeracaoROI constructor refuse
// the run.
int CodigoFinalidadeROI(int Item)
{
    switch (Item) {
    case 0: return 1;
    case 1: return 4;
    case 2: return 5;
    default: return 0;
    }
}

// The time is written day first with a 24-hour clock, down to the second, so two runs for one
// company within the same second get the same name. The CNPJ is used as passed apart from
// trimming; GerarArquivoROI removes its punctuation beforehand.
QString NomeArquivoROI(const QString& Cnpj, const QDateTime& Agora)
{
    return u"ROI"_s + Cnpj.trimmed() + Agora.toString(u"ddMMyyyyhhmmss"_s) + u".txt"_s;
}

QString GerarArquivoROI(TDatabase& Banco, const TOpcoesROI& Opcoes, const TEventosROI& Eventos)
{
    // Invalid options throw here, while there is no file to undo.
    TGeracaoROI geracao(Banco, Opcoes, Eventos);
    // The CNPJ goes into a file name: only its digits and letters.
    QString cnpj = geracao.Cnpj();
    // The slash of a formatted CNPJ would otherwise be taken as a folder separator in the path.
    cnpj.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    const QString caminho = QDir(Opcoes.Pasta).filePath(NomeArquivoROI(cnpj, geracao.Agora()));
    // QSaveFile writes to a temporary file and puts it in place at commit, so an existing file of
    // that name stays intact until the new one is complete.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    try {
        TEscritorRegistrosFixos e(arquivo);
        geracao.Escrever(e);
        if (!arquivo.commit())
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString())
                    .toStdString());
    } catch (...) {
        // Reached by an error in any record and by a failed commit alike: the temporary data is
        // discarded and the same exception goes on to the caller, so a returned path means that
        // the commit succeeded.
        arquivo.cancelWriting();
        throw;
    }
    return caminho;
}

} // namespace tavoren
