/*
 * Builds the Sintegra text file of one company and period from its database and keeps the screen's
 * saved choices for it. A generation object checks the configuration first, then writes the
 * fixed-width records in ascending order of type, because later ones depend on earlier ones:
 * record 10 loads the company's state, which the nature filter compares against, and the items,
 * coupons and inventory note each product code that record 75 must then describe. Notes come from
 * one statement per family and side, and a single walker turns its rows into note start, item and
 * note end calls. The closing record counts what the writer has already received. All of it goes
 * through a save file that is committed at the end, so an exception on the way leaves any earlier
 * file untouched.
 */
#include "UnSintegra.h"

#include "RegistroFixo.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosTexto.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavoren {

using namespace Qt::Literals::StringLiterals;

namespace {

// Null counts as zero, so a sum over items never has to test its columns.
double Real(const TField& f) { return f.IsNull() ? 0 : f.AsFloat(); }
// The tax situation code a printer's file gave a total or an item in place of a rate ("F", "CANC"), as it gave it;
// empty for a rate.
QString Situacao(const TField& f) { return f.IsNull() ? QString() : f.AsString().trimmed(); }
// A null date becomes an invalid QDate, which goes on to the record writer as it is.
QDate Dia(const TField& f) { return f.IsNull() ? QDate() : f.AsDate(); }

// Picks the variations of the note statement: 54 refuses cancelled notes and sorts by the party's
// document, 53 keeps only notes and items with substitution tax.
enum class TFamilia { R50, R53, R54 };

// One line of record 50: the sums of a note's items that share a CFOP and a rate. The same CFOP at
// 18 and at 12 gives two lines.
struct TGrupo50 {
    int Cfop = 0;
    double Aliquota = 0, Total = 0, Base = 0, Icms = 0, Isento = 0, Outros = 0;
};

// One line of record 53. Here the CFOP alone is the key, so items at different rates are added
// together.
struct TGrupo53 {
    int Cfop = 0;
    double BaseSt = 0, Retido = 0, Despesas = 0;
};

// What record 75 says of a product, whichever source described it: the notes, the inventory
// closing, the printer's import or the product register.
struct TProdutoSintegra {
    QString Codigo, Descricao, Unidade, Ncm;
    double Aliquota = 0, Reducao = 0, BaseSt = 0;
};

// The group of a note's list that `mesmo` finds; a new one goes to the front, so the groups are written in reverse
// order of their first item.
template <class G, class P> G& Grupo(QList<G>& grupos, P mesmo, const G& novo)
{
    // A linear search is enough for the few groups of a note. The reference returned points into
    // the list, so it must be used before the next call, which may insert and move the elements.
    const auto g = std::find_if(grupos.begin(), grupos.end(), mesmo);
    if (g != grupos.end())
        return *g;
    // Items with CFOPs 5102, 5405 and 5102 leave the list as 5405, 5102: the third item finds its
    // group and does not move it.
    grupos.prepend(novo);
    return grupos.front();
}

// An exit item's ICMS base joins its group at two decimals, halves to even.
double BaseArredondada(double Base) { return std::nearbyint(Base / 0.01) * 0.01; }

// The items of the three note families, read with their notes.
constexpr const char* kColunasItens =
    "nficfopcod, nfiprocod, nfiqtde, nficstcod, nfivl, nfivlipi, nfibcicms, nfivlicms, nfivlisento, nfivldesprat, "
    "nfivldesc, nfivlicmsst, nfivloutros, nfialiqicms, nfivlfrete, nfivlseguro, nfibcicmsst";

// The state registration a document shows for a party (the delivery one of a client unless the company invoices
// at the registered address, or always for "AC"), computed in the statement so no note costs a statement of its
// own. :4 the company's `conf_faturar_end_cad`; `tipo` the operation type's column or constant.
QString SqlInscricao(const QString& tipo, const char* parceiro)
{
    // With 'S' and an ordinary type the registered number is taken; with 'N', or for type AC, the
    // client's delivery number. A party with no row in `cli` falls back to the registered one in
    // both cases. The caller's statement must therefore join `cli` with a left join and bind a
    // value for :4.
    return QStringLiteral("case when (:4 <> 'S' or %1 = 'AC') and cli.cliparcod is not null then cli.cli_ie_ent "
                          "else %2.parierg end")
        .arg(tipo, QLatin1String(parceiro));
}

// State of one run. It keeps references to the database, the options and the events, so the three
// must outlive it, and it gathers the written codes as it goes, so an object serves a single file.
class TGeracaoSintegra {
public:
    // Everything that can be refused before a record exists is refused here, while the caller has
    // not yet opened the file.
    TGeracaoSintegra(TDatabase& Banco, const TOpcoesSintegra& Opcoes, const TEventosSintegra& Eventos)
        : m_banco(Banco), m_o(Opcoes), m_ev(Eventos)
    {
        // One row per company is expected; only the first is read.
        TQuery q;
        Abrir(q, QStringLiteral("select conf_sint_data_nf_sai, conf_faturar_end_cad from conf where "
                                        "confempparcod = :0"),
                         {m_o.Empresa});
        // With no configuration row the text is empty, which is not one of the accepted columns,
        // so the call throws and the run ends here.
        m_dataSaida = ExpressaoDataSaidaSintegra(q.IsEmpty() ? QString() : q.Fields(0).AsString());
        m_faturarCadastro = q.IsEmpty() ? QStringLiteral("N") : q.Fields(1).AsString().trimmed();
        // A blank setting means the same as 'N': parties are shown at their delivery address.
        if (m_faturarCadastro.isEmpty())
            m_faturarCadastro = QStringLiteral("N");
        // The model is chosen as text but written as a number: "01" gives 1, while "1B", a blank
        // or a negative value is refused.
        bool ok = false;
        m_modelo = m_o.Modelo.trimmed().toInt(&ok);
        if (!ok || m_modelo < 0)
            throw std::runtime_error(
                QStringLiteral("Código do Modelo da Nota Fiscal inválido: \"%1\".").arg(m_o.Modelo).toStdString());
        // Brings its own `where` because the note statements keep all their other conditions in
        // the joins. It must be added after the last join and before any `group by` or `order by`.
        // Since 54 and the product query of 75 already exclude 'EX', they find no notes under this
        // finality.
        if (m_o.Finalidade == 3)
            m_finalidade = QStringLiteral(" where nfsta = 'EX' ");
    }

    // The order is part of the logic, not only of the layout. Record 10 sets the company's state,
    // used by 50, 53, 54 and 70; 54, 60 and 74 register the product codes that 75 looks up; 90
    // counts the records before it. Moving 75 ahead of any of those three would lose their
    // products.
    void Escrever(TEscritorRegistrosFixos& e)
    {
        Registro10(e);
        Registro11(e);
        Registro50(e);
        Registro53(e);
        Registro54(e);
        Registro60(e);
        Registro70(e);
        Registro74(e);
        Registro75(e);
        Registro90(e);
    }

private:
    // `porNumero` is indexed by marker number, not by position in the text: its element 4 is the
    // value of :4 even where, as in the note statement, :4 appears before :0. Adding a marker
    // means adding its value at the same index.
    void Abrir(TQuery& q, const QString& sql, const QVariantList& porNumero) const
    {
        // The query is closed before it gets a new statement, so a caller may hand over one that
        // is still open.
        q.Close();
        q.SetDatabase(&m_banco);
        q.SetSQL(sql);
        q.Open(ValoresPorNumeroMarcador(sql, porNumero));
    }
    void Progresso(const QString& registro, int feitos) const
    {
        // The callback is optional; an empty std::function would throw when called.
        if (m_ev.Progresso)
            m_ev.Progresso(registro, feitos);
    }
    // Each side is tested by excluding the other, so the option that is neither Entrada nor Saida
    // makes both answers true.
    bool Entradas() const { return m_o.Lado != TLadoSintegra::Saida; }
    bool Saidas() const { return m_o.Lado != TLadoSintegra::Entrada; }
    // The screen's third item, written as 3 in record 10. It is the only one that brings in the
    // coupons and the freight documents of the company's own state.
    bool Totalidade() const { return m_o.Natureza == 2; }

    void Registro10(TEscritorRegistrosFixos& e);
    void Registro11(TEscritorRegistrosFixos& e);
    QString SqlNotas(TFamilia familia, bool entrada) const;
    // Walks a family's notes of one side in order: `nota` when a note that passes the nature filter starts,
    // `item` for each of its items, `fim` when it ends.
    void Notas(TFamilia familia, const QString& registro, const std::function<void(TQuery&)>& nota,
               const std::function<void(TQuery&, bool entrada)>& item, const std::function<void(bool entrada)>& fim);
    // The fields the note records open with, from the current note.
    TRegistroFixo Cabecalho(const QString& tipo, bool inscricao) const;
    // Those of a group line of records 50 and 53: the note's, the group's CFOP and the issuer.
    TRegistroFixo CabecalhoGrupo(const QString& tipo, int cfop) const
    {
        // The identification fields come first and in full; the CFOP and the issuer follow
        // directly, so the caller continues with the amounts.
        TRegistroFixo r = Cabecalho(tipo, true);
        r.Numero("CFOP", cfop, 4).Constante(m_nota.Emitente);
        return r;
    }
    void Registro50(TEscritorRegistrosFixos& e);
    void Registro53(TEscritorRegistrosFixos& e);
    void Registro54(TEscritorRegistrosFixos& e);
    void Registro60(TEscritorRegistrosFixos& e);
    void Registro70(TEscritorRegistrosFixos& e);
    void Registro74(TEscritorRegistrosFixos& e);
    void Registro75(TEscritorRegistrosFixos& e);
    void Registro90(TEscritorRegistrosFixos& e);
    void Coletar(const QString& sql, const QVariantList& valores, bool sint75);
    // A product code written in 54, 60D, 60I or 74: each gets its record 75.
    void Escrito(const QString& Codigo, const char* Registro);

    // Borrowed from the caller and never released here.
    TDatabase& m_banco;
    const TOpcoesSintegra& m_o;
    const TEventosSintegra& m_ev;
    // `m_dataSaida` is the checked column with its `nf.` prefix and is pasted into statements;
    // `m_faturarCadastro` is bound as :4 and also decides the party's state; `m_finalidade` is
    // empty or a complete `where`.
    QString m_dataSaida, m_faturarCadastro, m_finalidade;
    // The model of the options, put on every note record; the notes' own rows are not asked for
    // one.
    int m_modelo = 1;
    // Empty until record 10 has run, and compared with each party's state from then on.
    QString m_ufEmpresa;

    // The current note.
    struct {
        // Filled by Notas for a note that passes the filter and left alone until the next note
        // starts, so the group lines written at the end of a note still read its own values.
        QString Origem, Documento, Inscricao, Uf, Serie, Emitente, Situacao;
        QDate Data;
        qint64 Numero = 0;
    } m_nota;

    // The latest product found is at the front, and no code appears twice.
    QList<TProdutoSintegra> m_produtos;
    // The codes written, trimmed, in the order first written, with the record that first wrote each.
    QStringList m_escritos;
    // Serves both to tell whether a code was written and to name the record in the error for a
    // product nobody describes.
    QHash<QString, QString> m_registroEscrito;
};

// Must be called for each product code put in a record, before record 75 is written; a code missed
// here gets no description.
void TGeracaoSintegra::Escrito(const QString& Codigo, const char* Registro)
{
    // Trimming makes " 123 " and "123" one code. The first record to write it stays as its origin,
    // and a blank code is ignored, so it never asks for a description.
    const QString c = Codigo.trimmed();
    if (c.isEmpty() || m_registroEscrito.contains(c))
        return;
    m_escritos << c;
    m_registroEscrito.insert(c, QString::fromLatin1(Registro));
}

// The company's identity and the choices of the file. It also loads the state that later records
// depend on, so it has to run even if its text were not needed.
void TGeracaoSintegra::Registro10(TEscritorRegistrosFixos& e)
{
    TQuery q;
        Abrir(q, QStringLiteral("select parcnpjcpf, parierg, pardes, mundes, munufsigla, parfax from par left join "
                                    "mun on parmuncod = muncod where parcod = :0"),
                     {m_o.Empresa});
    // A missing company stops the run here; record 90 reads the same row again and relies on this
    // test.
    if (q.IsEmpty())
        throw std::runtime_error(QStringLiteral("Empresa %1 não cadastrada.").arg(m_o.Empresa).toStdString());
    // Kept as the register gives it, since it is later compared for equality with the states of
    // the parties.
    m_ufEmpresa = q[u"munufsigla"].AsString();
    // The screen's items 0, 1 and 2 become 1, 2 and 3, and item 3 becomes 5: code 4 is never
    // produced.
    const int finalidade = m_o.Finalidade == 3 ? 5 : m_o.Finalidade + 1;
    e.Escrever(TRegistroFixo(QStringLiteral("10"))
                   .Constante(QStringLiteral("10"))
                   .Texto("CNPJ", q[u"parcnpjcpf"].AsString(), 14)
                   .Digitos("Inscrição Estadual", q[u"parierg"].AsString(), 14)
                   .Texto("Razão Social", q[u"pardes"].AsString(), 35)
                   .Texto("Município", q[u"mundes"].AsString(), 30)
                   .Texto("UF", m_ufEmpresa, 2)
                   .Digitos("Fax", q[u"parfax"].AsString(), 10)
                   .Data("Data Inicial", m_o.Inicio.date())
                   .Data("Data Final", m_o.Fim.date())
                   .Numero("Código do Convênio", m_o.Convenio + 1, 1)
                   .Numero("Natureza das Operações", m_o.Natureza + 1, 1)
                   .Numero("Finalidade", finalidade, 1));
}

// The address comes from the party register and the contact from the company's row, joined by the
// same code.
void TGeracaoSintegra::Registro11(TEscritorRegistrosFixos& e)
{
    TQuery q;
        Abrir(q, QStringLiteral("select parrua, parbai, parcep, empcontdes, empconttel from par join emp on "
                                    "empparcod = parcod where parcod = :0"),
                     {m_o.Empresa});
    for (q.First(); !q.Eof(); q.Next())
        e.Escrever(TRegistroFixo(QStringLiteral("11"))
                       .Constante(QStringLiteral("11"))
                       .Texto("Logradouro", q[u"parrua"].AsString(), 34)
                       .Constante(QStringLiteral("00001"))
                       .Brancos(22)
                       .Texto("Bairro", q[u"parbai"].AsString(), 15)
                       .Digitos("CEP", q[u"parcep"].AsString(), 8)
                       .Texto("Nome do Contato", q[u"empcontdes"].AsString(), 28)
                       .Digitos("Telefone", q[u"empconttel"].AsString(), 12));
}

// Builds the statement for one family and one side. The markers are :0 species, :1 and :2 the
// period with both ends included, :3 the company and :4 the invoicing option. There is one row per
// item with the note's columns repeated; as party, municipality and items are inner joins, a note
// lacking one of them does not appear.
QString TGeracaoSintegra::SqlNotas(TFamilia familia, bool entrada) const
{
    // Entries are dated by the time they were registered; exits by the column the company
    // configured. The same expression is selected, filtered and sorted by.
    const QString data = entrada ? QStringLiteral("nf.nfcadhorario") : m_dataSaida;
    // Status 'XX' is out of all families. Status 'EX' stays in 50 and 53, where the record has a
    // field to mark it, and is left out of 54, which has none.
    QString s = QStringLiteral("select nfcod, nfserie, nfnum, nfsta, nfvlicmsst, parcnpjcpf, mun.munufsigla, "
                               "coalesce(ment.munufsigla, mun.munufsigla) as munufsiglaent, opnfnat, opnftopnfcod, "
                               "opnforigem, ") +
                SqlInscricao(QStringLiteral("opnftopnfcod"), "par") + QStringLiteral(" as ieparceiro, ") + data +
                QStringLiteral(" as datanota, ") + QLatin1String(kColunasItens) +
                QStringLiteral(" from opnf join nf on opnfesp = :0 and opnftopnfcod not in ('AJ','CF') and ") +
                (familia == TFamilia::R54 ? QStringLiteral("nfsta not in ('EX','XX')")
                                          : QStringLiteral("nfsta <> 'XX'")) +
                (entrada ? QStringLiteral(" and opnfnat = 'E'") : QStringLiteral(" and opnfnat = 'S'")) +
                QStringLiteral(" and opnfcod = nfopnfcod and (") + data +
                QStringLiteral(" between :1 and :2) and nfempparcod = :3");
    // This extends the join condition of `nf`, the last one at this point, so it has to be added
    // before the next join.
    if (familia == TFamilia::R53)
        s += QStringLiteral(" and nfvlicmsst > 0");
    // A client without a delivery municipality is placed by its registered one.
    s += QStringLiteral(" join par on parcod = nfparcod join mun on mun.muncod = par.parmuncod left join cli on "
                        "cli.cliparcod = nfparcod left join mun as ment on ment.muncod = cli.climuncodent join nfi on "
                        "nfinfcod = nfcod");
    // The note's total being above zero does not make each of its items so; this second test, on
    // the join of `nfi`, drops the items without retained tax.
    if (familia == TFamilia::R53)
        s += QStringLiteral(" and nfivlicmsst > 0");
    // Goes after the last join condition, as it may open a `where`.
    s += m_finalidade;
    // Not unique for certain, which is why the code of the note is added to the order at the end.
    const QString chave = QStringLiteral("nfnum, nfserie, nfparcod, nfempparcod");
    if (familia == TFamilia::R54)
        s += QStringLiteral(" order by parcnpjcpf, ") + chave;
    else if (entrada)
        s += QStringLiteral(" order by nf.nfcadhorario, ") + chave;
    else if (familia == TFamilia::R53)
        s += QStringLiteral(" order by nf.nfdtemi, ") + m_dataSaida + QStringLiteral(", ") + chave;
    else
        s += QStringLiteral(" order by ") + m_dataSaida + QStringLiteral(", ") + chave;
    // `nfcod` keeps the rows of a note together even when two notes share number, series and
    // party. Notas relies on it: it takes any change of `nfcod` for a new note, so interleaved
    // rows would split a note into several. The item sequence then fixes the numbering of record
    // 54.
    return s + QStringLiteral(", nfcod, nfiseq, nfiprocod");
}

// A control break over the ordered rows. For two notes with items a, b and c the calls are nota,
// item a, item b, fim, nota, item c, fim. A note refused by the nature filter causes no call at
// all, and a side without rows makes none either.
void TGeracaoSintegra::Notas(TFamilia familia, const QString& registro, const std::function<void(TQuery&)>& nota,
                             const std::function<void(TQuery&, bool)>& item, const std::function<void(bool)>& fim)
{
    // Declared outside the loop, so the progress count goes on from the entries to the exits.
    int feitos = 0;
    // Entries are written before exits, each side with its own statement and its own date column.
    for (const bool entrada : {true, false}) {
        if ((entrada && !Entradas()) || (!entrada && !Saidas()))
            continue;
        TQuery q;
        // Listed by marker number: the species is :0 and the invoicing option :4.
        Abrir(q, SqlNotas(familia, entrada),
                         {m_o.Especie, m_o.Inicio, m_o.Fim, m_o.Empresa, m_faturarCadastro});
        // The fields are looked up by name once and then read on each row, which spares a search
        // per column and per item.
        TField &cod = q[u"nfcod"], &num = q[u"nfnum"], &serie = q[u"nfserie"], &sta = q[u"nfsta"],
               &st = q[u"nfvlicmsst"], &cnpj = q[u"parcnpjcpf"], &uf = q[u"munufsigla"],
               &ufEnt = q[u"munufsiglaent"], &nat = q[u"opnfnat"], &tipo = q[u"opnftopnfcod"],
               &origem = q[u"opnforigem"], &ie = q[u"ieparceiro"], &data = q[u"datanota"];
        // `aberta` tells the first row apart without reserving a note code for "none"; `aceita`
        // holds the filter's answer for all the rows of the current note.
        bool aberta = false, aceita = false;
        qint64 atual = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            if (!aberta || cod.AsLargeInt() != atual) {
                // The previous note is closed before anything of the new one is stored, since its
                // closing lines still read `m_nota`.
                if (aberta && aceita)
                    fim(entrada);
                aberta = true;
                atual = cod.AsLargeInt();
                // Kept as text because it is compared twice, for the state here and for the issuer
                // below.
                const QString tipoOp = tipo.AsString();
                // The party's UF: "EX" for an import, the delivery one for "AC", else as the company invoices.
                m_nota.Uf = origem.AsString() == u"E"_s ? QStringLiteral("EX")
                            : tipoOp == u"AC"_s          ? ufEnt.AsString()
                            : m_faturarCadastro == u"S"_s ? uf.AsString()
                                                        : ufEnt.AsString();
                // Nature 0 takes notes of other states that have substitution tax, 1 any note of
                // other states, and the rest all notes. For a company in SP, a note to RJ with no
                // substitution tax is refused by 0 and accepted by 1. An import, whose state is
                // "EX", counts as another state.
                switch (m_o.Natureza) {
                case 0: aceita = m_nota.Uf != m_ufEmpresa && Real(st) > 0; break;
                case 1: aceita = m_nota.Uf != m_ufEmpresa; break;
                default: aceita = true;
                }
                // Skips only this first row; the note's other rows reach the `aceita` test below
                // and are ignored there.
                if (!aceita)
                    continue;
                // From here on the note is accepted, and all the fields the records read are set
                // again, so nothing of the previous note remains.
                m_nota.Numero = num.AsLargeInt();
                m_nota.Serie = serie.AsString();
                // The label that goes with each record of the note, so that a message about a
                // value can name the note.
                m_nota.Origem = QStringLiteral("Nota %1 série %2").arg(m_nota.Numero).arg(m_nota.Serie.trimmed());
                m_nota.Documento = cnpj.AsString();
                // Only digits are kept: "123.456" becomes "123456". A registration with no digit
                // at all, null or already written as a word, becomes "ISENTO".
                m_nota.Inscricao = ExtrairDigitos(ie.AsString());
                if (m_nota.Inscricao.isEmpty())
                    m_nota.Inscricao = QStringLiteral("ISENTO");
                m_nota.Data = Dia(data);
                // "P" stands for every exit and for entries of type DC; any other entry gets "T".
                const QString natureza = nat.AsString();
                m_nota.Emitente = natureza == u"S"_s || (natureza == u"E"_s && tipoOp == u"DC"_s) ? QStringLiteral("P")
                                                                                         : QStringLiteral("T");
                // Only status 'EX' gives "S". Record 54 never has such notes and does not write
                // this field.
                m_nota.Situacao = sta.AsString() == u"EX"_s ? QStringLiteral("S") : QStringLiteral("N");
                nota(q);
                // Counts accepted notes, not rows, and is told after the start callback has run.
                Progresso(registro, ++feitos);
            }
            // Runs for the first row as well, so `nota` must not add the item's values itself.
            if (aceita)
                item(q, entrada);
        }
        // The last note has no following row to trigger its closing, so it is closed here; without
        // this its group lines in 50 and 53 would be lost.
        if (aberta && aceita)
            fim(entrada);
    }
}

// Reads `m_nota`, so it is valid only inside the callbacks of Notas. Record 54 passes false and
// goes from the CNPJ straight to the model, without registration, date and state.
TRegistroFixo TGeracaoSintegra::Cabecalho(const QString& tipo, bool inscricao) const
{
    TRegistroFixo r(tipo, m_nota.Origem);
    r.Constante(tipo).Digitos("CNPJ", m_nota.Documento, 14);
    if (inscricao)
        r.Texto("Inscrição Estadual", m_nota.Inscricao, 14).Data("Data", m_nota.Data).Texto("UF", m_nota.Uf, 2);
    // A note number of more than six digits keeps its last six in every record.
    r.Numero("Modelo", m_modelo, 2).Texto("Série", m_nota.Serie, 3).Final("Número", m_nota.Numero, 6);
    return r;
}

// Adds up the items of each note and writes the groups when the note ends, so a note gives as many
// lines as it has pairs of CFOP and rate.
void TGeracaoSintegra::Registro50(TEscritorRegistrosFixos& e)
{
    // Shared by the three callbacks: emptied at the start of a note, filled by its items and
    // written at its end.
    QList<TGrupo50> grupos;
    Notas(
        TFamilia::R50, QStringLiteral("Registro 50"), [&](TQuery&) { grupos.clear(); },
        [&](TQuery& q, bool entrada) {
            // The CFOP is the item's, not the note's, so one note may spread over several.
            const int cfop = q[u"nficfopcod"].AsInteger();
            // A null rate is read as 0 and falls into the same group as items at zero.
            const double aliquota = Real(q[u"nfialiqicms"]);
            // The extra expenses count only for exits. For entries they are zeroed here, once,
            // which keeps them out of both the total and the "Outras" column.
            const double vl = Real(q[u"nfivl"]), ipi = Real(q[u"nfivlipi"]), st = Real(q[u"nfivlicmsst"]),
                         frete = Real(q[u"nfivlfrete"]), seguro = Real(q[u"nfivlseguro"]),
                         desprat = entrada ? 0 : Real(q[u"nfivldesprat"]);
            // Each exit item is rounded before it is added, so the sum is one of rounded values:
            // 0.125 enters as 0.12 and 0.375 as 0.38. Entries are added as stored.
            const double base = entrada ? Real(q[u"nfibcicms"]) : BaseArredondada(Real(q[u"nfibcicms"]));
            // Rates are compared exactly. That holds because they come straight from one column
            // and are not the result of a calculation.
            TGrupo50& g = Grupo(
                grupos, [&](const TGrupo50& x) { return x.Cfop == cfop && x.Aliquota == aliquota; },
                TGrupo50{cfop, aliquota});
            // For a value of 100, IPI 5, freight 10 and discount 3 the total grows by 112. The
            // discount lowers only this total; "Outras" below receives the 15 of IPI and freight
            // in full, plus the item's own other amount.
            g.Total += vl + desprat + ipi + st + frete + seguro - Real(q[u"nfivldesc"]);
            g.Base += base;
            g.Icms += Real(q[u"nfivlicms"]);
            g.Isento += Real(q[u"nfivlisento"]);
            g.Outros += Real(q[u"nfivloutros"]) + desprat + ipi + st + frete + seguro;
        },
        [&](bool) {
            // The loop follows the list, so the group that appeared last in the note is written
            // first.
            for (const TGrupo50& g : grupos)
                e.Escrever(CabecalhoGrupo(QStringLiteral("50"), g.Cfop)
                               .Numero("Valor Total", g.Total, 13, 100)
                               .Numero("Base de Cálculo do ICMS", g.Base, 13, 100)
                               .Numero("Valor do ICMS", g.Icms, 13, 100)
                               .Numero("Isenta ou não-tributada", g.Isento, 13, 100)
                               .Numero("Outras", g.Outros, 13, 100)
                               .Numero("Alíquota", g.Aliquota, 4, 100)
                               .Constante(m_nota.Situacao));
        });
}

// Same course as record 50, with simpler groups. The statement has already removed notes and items
// without retained tax, so a note that arrives here has at least one group.
void TGeracaoSintegra::Registro53(TEscritorRegistrosFixos& e)
{
    // Cleared at each note start, as a group must not carry amounts from one note to the next.
    QList<TGrupo53> grupos;
    Notas(
        TFamilia::R53, QStringLiteral("Registro 53"), [&](TQuery&) { grupos.clear(); },
        [&](TQuery& q, bool entrada) {
            const int cfop = q[u"nficfopcod"].AsInteger();
            // Two items of one CFOP at 18 and 12 meet in a single group here.
            TGrupo53& g = Grupo(grupos, [&](const TGrupo53& x) { return x.Cfop == cfop; }, TGrupo53{cfop});
            g.BaseSt += Real(q[u"nfibcicmsst"]);
            g.Retido += Real(q[u"nfivlicmsst"]);
            // With freight 10, insurance 2 and other expenses 3, an entry adds 12 and an exit 15,
            // the same side rule as in record 50.
            g.Despesas += (entrada ? 0 : Real(q[u"nfivldesprat"])) + Real(q[u"nfivlfrete"]) + Real(q[u"nfivlseguro"]);
        },
        [&](bool) {
            // Uses the header of the note just ended, which Notas has not yet replaced.
            for (const TGrupo53& g : grupos)
                e.Escrever(CabecalhoGrupo(QStringLiteral("53"), g.Cfop)
                               .Numero("Base de Cálculo do ICMS ST", g.BaseSt, 13, 100)
                               .Numero("ICMS Retido", g.Retido, 13, 100)
                               .Numero("Despesas Acessórias", g.Despesas, 13, 100)
                               .Constante(m_nota.Situacao)
                               .Brancos(30));
        });
}

// One record per item, written as the row arrives, so there is nothing to do when the note ends.
void TGeracaoSintegra::Registro54(TEscritorRegistrosFixos& e)
{
    // A counter of its own, restarted with each note: the items are numbered 1, 2, 3 with no gaps,
    // whatever gaps the stored sequence has. It depends on the statement's order by `nfiseq`.
    int item = 0;
    Notas(
        TFamilia::R54, QStringLiteral("Registro 54"), [&](TQuery&) { item = 0; },
        [&](TQuery& q, bool) {
            // Registers the code so that record 75 will describe it.
            Escrito(q[u"nfiprocod"].AsString(), "54");
            // The product's value carries freight and insurance: 100, 10 and 2 give 112. Discount
            // and IPI are not mixed in, as they have their own fields.
            e.Escrever(Cabecalho(QStringLiteral("54"), false)
                           .Numero("CFOP", q[u"nficfopcod"].AsInteger(), 4)
                           .Texto("CST", q[u"nficstcod"].AsString(), 3)
                           .Numero("Número do Item", ++item, 3)
                           .Texto("Código do Produto", q[u"nfiprocod"].AsString(), 14)
                           .Numero("Quantidade", Real(q[u"nfiqtde"]), 11, 1000)
                           .Numero("Valor do Produto",
                                   Real(q[u"nfivl"]) + Real(q[u"nfivlfrete"]) + Real(q[u"nfivlseguro"]), 12, 100)
                           .Numero("Desconto", Real(q[u"nfivldesc"]), 12, 100)
                           .Numero("Base de Cálculo do ICMS", Real(q[u"nfibcicms"]), 12, 100)
                           .Numero("Base de Cálculo do ICMS ST", Real(q[u"nfibcicmsst"]), 12, 100)
                           .Numero("Valor do IPI", Real(q[u"nfivlipi"]), 12, 100)
                           .Numero("Alíquota do ICMS", Real(q[u"nfialiqicms"]), 4, 100));
        },
        [](bool) {});
}

// For each printer and day it writes the day's master line, then its totals by rate, its products
// and its coupon items. The detail tables hang on the master row, so a day without one contributes
// nothing.
void TGeracaoSintegra::Registro60(TEscritorRegistrosFixos& e)
{
    // Coupons are exits and have no party whose state could be compared, so they enter only with
    // exits and the whole nature.
    if (!Saidas() || !Totalidade())
        return;
    // The printer data holds no company: a day is the company's when its printer is one of the company's machines.
    TQuery m;
        // `exists` rather than a join, so a serial number registered on two machines of the
        // company does not repeat the day. Both ends are cast to a date, so the hours of the
        // period do not cut its first or last day.
        Abrir(m, QStringLiteral("select * from sint60m where cast(sint60m_dtemi as date) between cast(:0 as date) "
                                    "and cast(:1 as date) and exists (select 1 from maq_ecf where maq_empparcod = :2 "
                                    "and trim(maq_ecf_fab) = trim(sint60m_numserie)) order by sint60m_numserie, "
                                    "sint60m_dtemi, sint60m_numordem, sint60m_contadorz, sint60m_id"),
                     {m_o.Inicio, m_o.Fim, m_o.Empresa});
    // Counts master rows, that is printer days, not the lines written for them.
    int feitos = 0;
    for (m.First(); !m.Eof(); m.Next()) {
        // Kept untrimmed, because the detail statements compare it with their own column as it is;
        // only the label trims it.
        const QString serie = m[u"sint60m_numserie"].AsString();
        const QDate dia = Dia(m[u"sint60m_dtemi"]);
        // Names the printer and day in any message about this master row or its details.
        const QString origem = QStringLiteral("Impressora %1 dia %2").arg(serie.trimmed(), dia.toString(u"dd/MM/yyyy"));
        // Type and subtype are copied from the imported row, here and in the details, rather than
        // set as constants.
        e.Escrever(TRegistroFixo(QStringLiteral("60"), origem)
                       .Texto("Tipo", m[u"sint60m_tip"].AsString(), 2)
                       .Texto("Subtipo", m[u"sint60m_subtip"].AsString(), 1)
                       .Data("Data de Emissão", dia)
                       .Texto("Número de Série", serie, 20)
                       .Numero("Número de Ordem", Real(m[u"sint60m_numordem"]), 3)
                       .Texto("Modelo do Documento", m[u"sint60m_modelodocfiscal"].AsString(), 2)
                       .Numero("Contador Inicial", Real(m[u"sint60m_contadoridia"]), 6)
                       .Numero("Contador Final", Real(m[u"sint60m_contadorfdia"]), 6)
                       .Numero("Contador de Redução Z", Real(m[u"sint60m_contadorz"]), 6)
                       .Numero("Contador de Reinício", Real(m[u"sint60m_contadorreinicio"]), 3)
                       .Numero("Valor da Venda Bruta", Real(m[u"sint60m_valorvendabruta"]), 16, 100)
                       .Numero("Totalizador Geral", Real(m[u"sint60m_totalgeral"]), 16, 100)
                       .Brancos(37));
        // Import, serial number and day together tie the details to their master. The import
        // matters when the same day was imported twice: each copy then finds only its own lines.
        const QVariantList chave{m[u"sint60m_arqid"].AsInteger(), serie, dia};
        // The four tables follow one naming pattern, so the prefix builds the statement. With
        // "sint60a" and "%1_staliq, " the order ends in "sint60a_staliq, sint60a_id". Both
        // arguments are literals of this method, never data, which is why they may be pasted in.
        const auto detalhe = [&](TQuery& q, const char* t, const char* ordem) {
            const QString p = QString::fromLatin1(t);
            Abrir(q, QStringLiteral("select * from %1 where %1_arqid = :0 and %1_numserie = :1 and "
                                        "cast(%1_dtemi as date) = :2 order by %1_numserie, %1_dtemi, %2%1_id")
                             .arg(p, QString::fromLatin1(ordem).arg(p)),
                         chave);
        };
        TQuery a;
        // Sorted by rate ahead of the id, so a day's totals come out grouped by rate and not in
        // the order they were imported.
        detalhe(a, "sint60a", "%1_staliq, ");
        for (a.First(); !a.Eof(); a.Next()) {
            TRegistroFixo r(QStringLiteral("60"), origem);
            r.Texto("Tipo", a[u"sint60a_tip"].AsString(), 2)
                .Texto("Subtipo", a[u"sint60a_subtip"].AsString(), 1)
                .Data("Data de Emissão", Dia(a[u"sint60a_dtemi"]))
                .Texto("Número de Série", a[u"sint60a_numserie"].AsString(), 20);
            // The first that applies wins: the code the printer gave, then cancelled, then exempt,
            // then the rate. A total with the code "F" is written as "F" even if it also has a
            // rate. The exempt constant carries its three blanks because a constant is written
            // with no width of its own, and the field has four columns.
            if (const QString sit = Situacao(a[u"sint60a_sittrib"]); !sit.isEmpty())
                r.Texto("Situação Tributária/Alíquota", sit, 4);
            else if (a[u"sint60a_excluido"].AsString() == u"S"_s)
                r.Constante(QStringLiteral("CANC"));
            else if (a[u"sint60a_isento"].AsString().trimmed() == u"S"_s)
                r.Constante(QStringLiteral("I   "));
            else
                r.Numero("Situação Tributária/Alíquota", Real(a[u"sint60a_staliq"]), 4, 100);
            // Completes the record begun above, so the situation field has to be already in place.
            e.Escrever(r.Numero("Valor Acumulado", Real(a[u"sint60a_totalparcial"]), 12, 100).Brancos(79));
        }
        TQuery d;
        detalhe(d, "sint60d", "");
        for (d.First(); !d.Eof(); d.Next()) {
            // Cut to the 14 columns the record has room for, so that the code registered is the
            // one the file shows and record 75 can match it.
            Escrito(d[u"sint60d_codpro"].AsString().left(14), "60D");
            TRegistroFixo r(QStringLiteral("60"), origem);
            r.Texto("Tipo", d[u"sint60d_tip"].AsString(), 2)
                .Texto("Subtipo", d[u"sint60d_subtip"].AsString(), 1)
                .Data("Data de Emissão", Dia(d[u"sint60d_dtemi"]))
                .Texto("Número de Série", d[u"sint60d_numserie"].AsString(), 20)
                .Texto("Código do Produto", d[u"sint60d_codpro"].AsString(), 14)
                .Numero("Quantidade", Real(d[u"sint60d_qtde"]), 13, 1000)
                .Numero("Valor", Real(d[u"sint60d_valor"]), 16, 100)
                .Numero("Base de Cálculo do ICMS", Real(d[u"sint60d_bcicms"]), 16, 100);
            // A product's daily summary has no cancelled or exempt flag to consult, just the
            // printer's code or the rate.
            if (const QString sit = Situacao(d[u"sint60d_sittrib"]); !sit.isEmpty())
                r.Texto("Situação Tributária/Alíquota", sit, 4);
            else
                r.Numero("Situação Tributária/Alíquota", Real(d[u"sint60d_staliq"]), 4, 100);
            e.Escrever(r.Numero("Valor do ICMS", Real(d[u"sint60d_vicms"]), 13, 100).Brancos(19));
        }
        TQuery i;
        detalhe(i, "sint60i", "");
        for (i.First(); !i.Eof(); i.Next()) {
            // Cut as in the daily summary. A product in both is registered once, with 60D as its
            // origin if that came first.
            Escrito(i[u"sint60i_codpro"].AsString().left(14), "60I");
            TRegistroFixo r(QStringLiteral("60"), origem);
            r.Texto("Tipo", i[u"sint60i_tip"].AsString(), 2)
                .Texto("Subtipo", i[u"sint60i_subtip"].AsString(), 1)
                .Data("Data de Emissão", Dia(i[u"sint60i_dtemi"]))
                .Texto("Número de Série", i[u"sint60i_numserie"].AsString(), 20)
                .Texto("Modelo do Documento", i[u"sint60i_modelodocfiscal"].AsString(), 2)
                .Numero("Número de Ordem do Documento", Real(i[u"sint60i_numordem"]), 6)
                .Numero("Número do Item", Real(i[u"sint60i_numitem"]), 3)
                .Texto("Código do Produto", i[u"sint60i_codpro"].AsString(), 14)
                .Numero("Quantidade", Real(i[u"sint60i_qtde"]), 13, 1000)
                .Numero("Valor", Real(i[u"sint60i_valor"]), 13, 100)
                .Numero("Base de Cálculo do ICMS", Real(i[u"sint60i_bcicms"]), 12, 100);
            // A cancelled item is still written, marked "CANC" in the place of its rate, unless
            // the printer gave a code, which takes precedence.
            if (const QString sit = Situacao(i[u"sint60i_sittrib"]); !sit.isEmpty())
                r.Texto("Situação Tributária/Alíquota", sit, 4);
            else if (i[u"sint60i_excluido"].AsString() == u"S"_s)
                r.Constante(QStringLiteral("CANC"));
            else
                r.Numero("Situação Tributária/Alíquota", Real(i[u"sint60i_staliq"]), 4, 100);
            e.Escrever(r.Numero("Valor do ICMS", Real(i[u"sint60i_vicms"]), 12, 100).Brancos(16));
        }
        // Told after the whole day, details included, has been written.
        Progresso(QStringLiteral("Registro 60"), ++feitos);
    }
}

// The freight documents posted in the period. The statement grows piece by piece, and each
// condition belongs to the join just before it.
void TGeracaoSintegra::Registro70(TEscritorRegistrosFixos& e)
{
    // The operation type is the constant 'CF', so the "AC" exception never applies and the
    // registration depends only on the invoicing option and on the carrier being a client too.
    QString s = QStringLiteral("select parcod, parcnpjcpf, ") + SqlInscricao(QStringLiteral("'CF'"), "par") +
                QStringLiteral(" as ieparceiro, cfrete_dlan, munufsigla, cfrete_modelo, cfrete_serie, "
                               "cfrete_subserie, cfrete_conhecimento, cfrete_cfop, cfrete_comp_totalserv, "
                               "cfrete_comp_bcicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros, "
                               "cfrete_frete, cfrete_situacao from cfrete join par on (cfrete_dlan between :0 and :1) "
                               "and cfrete_empparcod = :2 and cfrete_fornecedor_cod = parcod join mun on parmuncod = "
                               "muncod ");
    // Other natures than the whole: carriers of other states only.
    if (!Totalidade())
        s += QStringLiteral("and munufsigla <> :3 ");
    // Placed after the state condition, which extends the join of `mun`; the other way round, the
    // condition would fall on this left join and filter no rows.
    s += QStringLiteral("left join cli on cli.cliparcod = parcod ");
    // The side is known only through the nature of the CFOP. When both sides are wanted the table
    // is not joined, so a document whose CFOP is not registered still appears.
    if (m_o.Lado == TLadoSintegra::Entrada)
        s += QStringLiteral("join cfop on cast(cfrete_cfop as integer) = cfopcod and cfopnat = 'E' ");
    else if (m_o.Lado == TLadoSintegra::Saida)
        s += QStringLiteral("join cfop on cast(cfrete_cfop as integer) = cfopcod and cfopnat = 'S' ");
    s += QStringLiteral("order by cfrete_dlan, cfrete_demi, cfrete_conhecimento");
    TQuery q;
        // The company's state keeps index 3 even when the statement has no :3, because the
        // invoicing option must remain at index 4.
        Abrir(q, s, {m_o.Inicio, m_o.Fim, m_o.Empresa, m_ufEmpresa, m_faturarCadastro});
    for (q.First(); !q.Eof(); q.Next()) {
        bool ok = false;
        // The stored model is free text: " 08 " gives 8, while "8B" or a blank gives 0 and the
        // record is still written.
        int modelo = q[u"cfrete_modelo"].AsString().trimmed().toInt(&ok);
        if (!ok)
            modelo = 0;
        // Unlike in the note records, a registration without digits is left blank here and not
        // replaced by "ISENTO".
        e.Escrever(TRegistroFixo(QStringLiteral("70"),
                                 QStringLiteral("Conhecimento %1").arg(q[u"cfrete_conhecimento"].AsString()))
                       .Constante(QStringLiteral("70"))
                       .Digitos("CNPJ", q[u"parcnpjcpf"].AsString(), 14)
                       .Texto("Inscrição Estadual", ExtrairDigitos(q[u"ieparceiro"].AsString()), 14)
                       .Data("Data", Dia(q[u"cfrete_dlan"]))
                       .Texto("UF", q[u"munufsigla"].AsString(), 2)
                       .Numero("Modelo", modelo, 2)
                       .Texto("Série", q[u"cfrete_serie"].AsString(), 1)
                       .Texto("Subsérie", q[u"cfrete_subserie"].AsString(), 2)
                       .Numero("Número", Real(q[u"cfrete_conhecimento"]), 6)
                       .Digitos("CFOP", q[u"cfrete_cfop"].AsString(), 4)
                       .Numero("Valor Total", Real(q[u"cfrete_comp_totalserv"]), 13, 100)
                       .Numero("Base de Cálculo do ICMS", Real(q[u"cfrete_comp_bcicms"]), 14, 100)
                       .Numero("Valor do ICMS", Real(q[u"cfrete_comp_vicms"]), 14, 100)
                       .Numero("Isenta ou não-tributada", Real(q[u"cfrete_comp_isento"]), 14, 100)
                       .Numero("Outras", Real(q[u"cfrete_comp_outros"]), 14, 100)
                       .TextoInteiro("Modalidade do Frete", q[u"cfrete_frete"].AsString(), 1)
                       .TextoInteiro("Situação", q[u"cfrete_situacao"].AsString(), 1));
    }
}

// Writes the inventory lines handed over in the options; the stock closing itself is not read
// here. They go in whatever side or nature the file has.
void TGeracaoSintegra::Registro74(TEscritorRegistrosFixos& e)
{
    if (!m_o.EnviarInventario)
        return;
    for (const TLinhaInventarioSintegra& l : m_o.Inventario) {
        // Written as a negation so that a NaN is skipped along with zero and negative quantities.
        if (!(l.Quantidade > 0))
            continue;
        // The inventory's code may come formatted: "12.345" is registered as "12345", the same
        // digits the record writes. The cut to 14 keeps the two equal.
        Escrito(ExtrairDigitos(l.Produto).left(14), "74");
        // The product appears in the label as it was given, so a message can be matched with the
        // list on the screen.
        e.Escrever(TRegistroFixo(QStringLiteral("74"), QStringLiteral("Produto %1 do inventário").arg(l.Produto))
                       .Constante(QStringLiteral("74"))
                       .Data("Data do Inventário", m_o.DataInventario)
                       .Texto("Código do Produto", ExtrairDigitos(l.Produto), 14)
                       .Numero("Quantidade", l.Quantidade, 13, 1000)
                       .Numero("Valor do Produto", l.ValorTotal, 13, 100)
                       .Constante(QStringLiteral("1"))
                       .Constante(QString(14, u'0'))
                       .Brancos(14)
                       .Texto("UF", l.Uf, 2)
                       .Brancos(45));
    }
}

// Runs a product query and adds its rows to the list. `sint75` tells which column names to expect:
// those of the printer's import or those shared by the note and inventory queries.
void TGeracaoSintegra::Coletar(const QString& sql, const QVariantList& valores, bool sint75)
{
    TQuery q;
        Abrir(q, sql, valores);
    for (q.First(); !q.Eof(); q.Next()) {
        TProdutoSintegra p;
        // Both layouts fill the fields in the order they are declared, as this is positional
        // initialisation; a field added to the struct in the middle would shift the values.
        if (sint75) {
            p = {q[u"sint75_codpro"].AsString(),       q[u"sint75_desc"].AsString(),
                 q[u"sint75_un"].AsString(),           q[u"proncm"].AsString(),
                 Real(q[u"sint75_aliqicms"]),          Real(q[u"sint75_percredbcicms"]),
                 Real(q[u"sint75_bcicmsst"])};
        } else {
            p = {q[u"procod"].AsString(),   q[u"descricao"].AsString(),   q[u"uveun"].AsString(),
                 q[u"proncm"].AsString(),   Real(q[u"gtaliqicms"]),       Real(q[u"gtpercredbc"]),
                 Real(q[u"nfibcicmsst"])};
        }
        // Trimmed before the comparison, since printer codes may carry padding. The note query
        // sorts by substitution base within product and unit, so of two rows with bases 0 and 50
        // the one with 0 is kept.
        p.Codigo = p.Codigo.trimmed();
        // The first row of a code wins; a new product goes to the front.
        if (std::none_of(m_produtos.begin(), m_produtos.end(),
                         [&](const TProdutoSintegra& x) { return x.Codigo == p.Codigo; }))
            m_produtos.prepend(p);
    }
}

// Describes each product code the file has used, in three steps: gather descriptions from all the
// sources, keep those of written codes, and ask the product register for what is left. Gathering
// more than is needed does no harm; a code left without any description ends the run.
void TGeracaoSintegra::Registro75(TEscritorRegistrosFixos& e)
{
    // Items without stock row, unit, brand or taxation by NCM drop out in the inner joins; if
    // their code was written, the register query below takes them up. Only the taxation row whose
    // origin and destination states are equal is used.
    const auto notas = [this](bool entrada) {
        const QString data = entrada ? QStringLiteral("nf.nfcadhorario") : m_dataSaida;
        return QStringLiteral("select procod, uvecod, prodes as descricao, proref, uveun, uvemult, nfibcicmsst, "
                              "gtcstcod, gtaliqicms, gtpercredbc, proncm from opnf join nf on opnfesp = :0 and "
                              "(opnftopnfcod not in ('AJ','CF')) and (nfsta not in ('EX','XX')) and opnfnat = '") +
               (entrada ? u'E' : u'S') + QStringLiteral("' and opnfcod = nfopnfcod and (") + data +
               QStringLiteral(" between :1 and :2) and nfempparcod = :3 join nfi on nfinfcod = nfcod join est on "
                              "estprocod = nfiprocod and estempparcod = nfempparcod join pro on procod = nfiprocod "
                              "join uve on uveprocod = nfiprocod and uvecod = nfiuvecod join marcas on marcascod = "
                              "promarcascod join trib on tribncm = proncm and tribufdest = tribuforig join regtrib on "
                              "regtribcod = tribregtribcod join emp on empregtribcod = regtribcod and empparcod = "
                              "nfempparcod join gt on gtcod = tribgtcod") +
               m_finalidade +
               QStringLiteral(" group by procod, uvecod, marcasdes, proref, proncm, uveun, uvemult, nfibcicmsst, "
                              "gtcstcod, gtaliqicms, gtpercredbc order by procod, uvecod, nfibcicmsst");
    };
    // One list for both sides, as their statements have the same four markers and differ only in
    // nature and date column.
    const QVariantList valores{m_o.Especie, m_o.Inicio, m_o.Fim, m_o.Empresa};
    // The inventory's products, whichever side the file takes: the company's own closing of the inventory date,
    // as the grid shows it (after the entries' products, or after the exits' in a file of exits alone).
    const auto inventario = [&] {
        // The closing is found again from company and date, and 0 is passed when that day has
        // none. A quantity of 0.04 rounds to 0.0 and is left out.
        if (m_o.EnviarInventario)
            Coletar(QStringLiteral("select procod, uvecod, prodes as descricao, proref, uveun, uvemult, 0 as "
                                   "nfibcicmsst, gtcstcod, gtaliqicms, gtpercredbc, proncm from estfech join estfechi "
                                   "on estfechcod = estfechiestfechcod join pro on procod = estfechiprocod join uve on "
                                   "uveprocod = procod and uvetipo = 'P' join trib on tribncm = proncm and tribufdest "
                                   "= tribuforig join regtrib on regtribcod = tribregtribcod join emp on empregtribcod "
                                   "= regtribcod and empparcod = :0 join gt on gtcod = tribgtcod where estfechcod = :1 "
                                   "and round(estfechiqtde,1) > 0 order by procod, uvecod"),
                    {m_o.Empresa, FechamentoInventarioSintegra(m_banco, m_o.Empresa, m_o.DataInventario)}, false);
    };
    // The order of the calls sets the precedence, because the first description of a code stays:
    // entries, inventory, exits, coupons. A product bought and sold keeps the data of its entry.
    if (Entradas()) {
        Coletar(notas(true), valores, false);
        inventario();
    }
    // Without entries, the exits come first and the inventory last, after the coupons.
    if (Saidas()) {
        Coletar(notas(false), valores, false);
        // The coupons' products as the company's printers described them, from any import whose period meets
        // the file's (a month's import serves a file of part of it); the code compared as the printer wrote it.
        if (Totalidade())
            Coletar(QStringLiteral("select sint75.*, coalesce(nullif(trim(sint75_codncm), ''), proncm) as proncm "
                                   "from sint75 left join pro on cast(procod as text) = trim(sint75_codpro) where "
                                   "cast(sint75_dti as date) <= cast(:1 as date) and cast(sint75_dtf as date) >= "
                                   "cast(:0 as date) and exists (select 1 from sint60m join maq_ecf on "
                                   "trim(maq_ecf_fab) = trim(sint60m_numserie) and maq_empparcod = :2 where "
                                   "sint60m_arqid = sint75_arqid) order by sint75_dti, sint75_dtf, sint75_id, "
                                   "sint75_codpro"),
                    {m_o.Inicio, m_o.Fim, m_o.Empresa}, true);
        // Only when the entries did not already bring the inventory in, so it is collected once in
        // any combination of sides.
        if (!Entradas())
            inventario();
    }
    // Exactly one record 75 for each code written in 54, 60D, 60I or 74, and none for a code written nowhere.
    QList<TProdutoSintegra> produtos;
    // Codes with a description so far; what is missing from it goes to the register.
    QSet<QString> feitos;
    for (const TProdutoSintegra& p : std::as_const(m_produtos)) {
        const QString c = p.Codigo.trimmed();
        // The queries return products that no record mentions, such as those of coupons in a
        // period wider than the file's; they are dropped here.
        if (m_registroEscrito.contains(c) && !feitos.contains(c)) {
            feitos.insert(c);
            produtos << p;
        }
    }
    // A code no row above describes (a product without taxation by NCM, a coupon's product the printer's import
    // did not describe) is described by its product register.
    QStringList faltam;
    // Follows the order in which the codes were written, so the register's products come out in
    // that order too.
    for (const QString& c : std::as_const(m_escritos))
        if (!feitos.contains(c))
            faltam << c;
    // Spares the statement when every code is already described.
    if (!faltam.isEmpty()) {
        TQuery q;
        // One statement for all the missing codes. The left lateral joins keep a product that has
        // no unit or taxation, with nulls that become a zero rate. False sorts before true, so
        // `uvetipo <> 'P'` puts the 'P' unit first and `tribuforig <> :2` the company's own state;
        // `limit 1` then leaves one row per product.
        Abrir(q,
              QStringLiteral("select cast(procod as text) as codigo, prodes, proncm, u.uveun, g.gtaliqicms, "
                             "g.gtpercredbc from pro left join lateral (select uveun from uve where uveprocod = "
                             "procod order by uvetipo <> 'P', uvecod limit 1) u on true left join lateral (select "
                             "gtaliqicms, gtpercredbc from trib join emp on empregtribcod = tribregtribcod and "
                             "empparcod = :1 join gt on gtcod = tribgtcod where tribncm = proncm and tribufdest = "
                             "tribuforig order by tribuforig <> :2, tribuforig limit 1) g on true where "
                             "cast(procod as text) = any(cast(:0 as text[]))"),
              {ListaTextos(faltam), m_o.Empresa, m_ufEmpresa});
        // Indexed by code, because the rows come in no stated order and the list of missing codes
        // sets the order of writing.
        QHash<QString, TProdutoSintegra> cadastro;
        for (q.First(); !q.Eof(); q.Next())
            cadastro.insert(q[u"codigo"].AsString(),
                            {q[u"codigo"].AsString(), q[u"prodes"].AsString(), q[u"uveun"].AsString(),
                             q[u"proncm"].AsString(), Real(q[u"gtaliqicms"]), Real(q[u"gtpercredbc"]), 0});
        for (const QString& c : std::as_const(faltam)) {
            const auto p = cadastro.constFind(c);
            // The codes are compared as text, so a coupon's code with leading zeros does not match
            // a product code without them. If the printer's import did not describe it either, the
            // exception discards the whole file and names the record that first used the code.
            if (p == cadastro.constEnd())
                throw std::runtime_error(
                    QStringLiteral("O produto \"%1\" do registro %2 não tem cadastro nem registro 75 importado da "
                                   "impressora fiscal: o seu registro 75 não pode ser escrito.")
                        .arg(c, m_registroEscrito.value(c))
                        .toStdString());
            produtos << *p;
        }
    }
    // Writing starts only after every code has been resolved. The period is the file's, whatever
    // period the printer's import covered.
    for (const TProdutoSintegra& p : std::as_const(produtos))
        e.Escrever(TRegistroFixo(QStringLiteral("75"), QStringLiteral("Produto %1").arg(p.Codigo.trimmed()))
                       .Constante(QStringLiteral("75"))
                       .Data("Data Inicial", m_o.Inicio.date())
                       .Data("Data Final", m_o.Fim.date())
                       .Texto("Código do Produto", p.Codigo.trimmed(), 14)
                       .TextoInteiro("Código NCM", p.Ncm.trimmed(), 8)
                       .Texto("Descrição", p.Descricao, 53)
                       .Texto("Unidade", p.Unidade, 6)
                       .Constante(QStringLiteral("00000"))
                       .Numero("Alíquota do ICMS", p.Aliquota, 4, 100)
                       .Numero("Redução da Base de Cálculo", p.Reducao, 5, 100)
                       .Numero("Base de Cálculo do ICMS ST", p.BaseSt, 13, 100));
    // The descriptions are of no use after this record; the list of written codes is left as it
    // was.
    m_produtos.clear();
}

// Must be the last call: it asks the writer how many records of each type it has received, so
// anything written afterwards would be missing from the totals.
void TGeracaoSintegra::Registro90(TEscritorRegistrosFixos& e)
{
    TQuery q;
        // Read without a test for an empty result, since record 10 has already refused an unknown
        // company.
        Abrir(q, QStringLiteral("select parcnpjcpf, parierg from par where parcod = :0"), {m_o.Empresa});
    TRegistroFixo r(QStringLiteral("90"));
    r.Constante(QStringLiteral("90"))
        .Texto("CNPJ", ExtrairDigitos(q[u"parcnpjcpf"].AsString()), 14)
        .Texto("Inscrição Estadual", ExtrairDigitos(q[u"parierg"].AsString()), 14);
    // The three are records 10, 11 and 90 itself, which have no total of their own. With 5 of 50,
    // 12 of 54 and 4 of 75 the overall total is 24.
    int total = 3;
    // Each type gets its total even when it is zero, 51 among them, although no method here writes
    // that record.
    for (const char* tipo : {"50", "51", "53", "54", "60", "70", "74", "75"}) {
        const int n = e.Contagem(QString::fromLatin1(tipo));
        total += n;
        r.Constante(QString::fromLatin1(tipo)).Numero("Total de Registros", n, 8);
    }
    // The overall total goes in under the code 99, after the totals by type have been added to it.
    e.Escrever(
        r.Constante(QStringLiteral("99")).Numero("Total Geral", total, 8).Brancos(5).Constante(QStringLiteral("1")));
}

} // namespace

// The name depends on the period alone, so generating the same period again in the same folder
// replaces the file.
QString NomeArquivoSintegra(const QDate& Inicio, const QDate& Fim)
{
    return QStringLiteral("Sintegra") + Inicio.toString(u"dd-MM-yyyy") + QStringLiteral("ate") +
           Fim.toString(u"dd-MM-yyyy") + QStringLiteral(".txt");
}

// The only columns accepted as the date of exit notes. Built once and shared, so callers get a
// reference that stays valid.
const QStringList& ColunasDataSaidaSintegra()
{
    // In lower case because the configured name is lowered before it is looked up; an entry with
    // capitals would never match.
    static const QStringList c{QStringLiteral("nfdtemi"), QStringLiteral("nfdtsai"), QStringLiteral("nfcadhorario"),
                               QStringLiteral("nfdtlan"), QStringLiteral("nfefetdt"), QStringLiteral("nfdemi"),
                               QStringLiteral("nfdsai"), QStringLiteral("nfdlan")};
    return c;
}

// Turns the configured text into an expression fit to paste into SQL, or throws with the list of
// valid columns. A column name cannot be bound as a parameter, hence the closed list.
QString ExpressaoDataSaidaSintegra(const QString& Configurada)
{
    // Blanks, capitals and an existing prefix are tolerated: " NF.NfDtSai " becomes "nfdtsai" and
    // is returned as "nf.nfdtsai".
    QString c = Configurada.trimmed().toLower();
    if (c.startsWith(u"nf."))
        c = c.mid(3);
    // Pasted into the statements: only a column of the list ever gets there.
    if (!ColunasDataSaidaSintegra().contains(c))
        throw std::runtime_error(QStringLiteral("A data das notas de saída configurada para o Sintegra "
                                                "(conf_sint_data_nf_sai = \"%1\") não é uma destas datas da "
                                                "nota: %2.")
                                     .arg(Configurada.trimmed(), ColunasDataSaidaSintegra().join(QStringLiteral(", ")))
                                     .toStdString());
    // The prefix is put back for every column, as the statements join several tables and call this
    // one `nf`.
    return QStringLiteral("nf.") + c;
}

// Ties the run together: checks the configuration, opens the file, writes and commits. It returns
// the full path only after the commit has succeeded; any failure reaches the caller as an
// exception.
QString GerarArquivoSintegra(TDatabase& Banco, const TOpcoesSintegra& Opcoes, const TEventosSintegra& Eventos)
{
    // Built before the file is opened, so a bad model or date setting throws before anything is
    // created in the folder.
    TGeracaoSintegra geracao(Banco, Opcoes, Eventos);
    const QString caminho =
        QDir(Opcoes.Pasta).filePath(NomeArquivoSintegra(Opcoes.Inicio.date(), Opcoes.Fim.date()));
    // QSaveFile writes to a temporary file and puts it under the final name on commit, so a reader
    // never finds half a file there.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, arquivo.errorString())
                .toStdString());
    // Catches everything only to drop the temporary file; the exception is passed on unchanged.
    try {
        TEscritorRegistrosFixos e(arquivo);
        geracao.Escrever(e);
        // A full disk may show itself only here, so the result has to be tested before the path is
        // given as done.
        if (!arquivo.commit())
            throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                         .arg(caminho, arquivo.errorString())
                                         .toStdString());
    } catch (...) {
        // Marks the write as abandoned, and an earlier file of the same name stays as it was.
        arquivo.cancelWriting();
        throw;
    }
    return caminho;
}

// Finds the company's stock closing of a day. Of several on one day, the highest code is taken.
// The join leaves out a closing without items, and 0 means there is none.
int FechamentoInventarioSintegra(TDatabase& Banco, int Empresa, const QDate& Data)
{
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select estfechcod from estfech join estfechi on estfechiestfechcod = estfechcod where "
                            "estfechempparcod = :0 and cast(estfechdt as date) = :1 order by estfechcod desc limit 1"));
    // The day is compared with the closing's date without its time.
    q.Open(QVariantList{Empresa, Data});
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

// The inventory list of one closing, with :0 the company and :1 the closing's code. State and CNPJ
// are the company's own, as `par` is joined by the company's code. The filter tests the unrounded
// quantity, so 0.04 passes and shows as 0.0; record 74 skips a line with quantity zero.
QString SqlInventarioSintegra()
{
    return QStringLiteral("select\ndistinct procod,prodes,proref,uveun,uvedes,\nround(estfechiqtde,1) as qtde,\n"
                          "round(estfechicustocompra,2) as VL_UNIT\n,munufsigla,parcnpjcpf\nfrom estfech\n"
                          "join estfechi on estfechcod         = estfechiestfechcod\n"
                          "join pro      on estfechiprocod     = procod\n"
                          "join est      on estfechiprocod     = estprocod\n"
                          "and estfechempparcod  = estempparcod\n"
                          "join emp      on empparcod          = estempparcod\n"
                          "join par      on parcod             = empparcod\n"
                          "join mun      on muncod             = parmuncod\n"
                          "join uve      on estprocod          = uveprocod\n"
                          "and uvetipo = 'P'\nwhere estfechempparcod = :0\nand estfechcod = :1\n"
                          "and estfechiqtde > 0\norder by procod");
}

// Reads the saved choices of the screen. A company without a configuration row gets the struct's
// own defaults.
TConfiguracaoSintegra LerConfiguracaoSintegra(TDatabase& Banco, int Empresa)
{
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select confAnoSintegra,confConvSintegra,confDirSintegra,confEspSintegra,confFinSintegra,"
                            "confMesSintegra,confModNFdevSintegra,confModNFSintegra,confNatSintegra,confdtisintegra,"
                            "confdtfsintegra,confsintegraparcial from conf where confempparcod=:0"));
    q.Open(Empresa);
    TConfiguracaoSintegra c;
    if (q.IsEmpty())
        return c;
    // These choices are read as text and turned into list positions. A blank or non-numeric value
    // gives the default of that list, while a number is taken as it is, with no check of its
    // range.
    const auto indice = [&](const char* campo, int padrao) {
        bool ok = false;
        const int i = q[campo].AsString().trimmed().toInt(&ok);
        return ok ? i : padrao;
    };
    // Field names are given in lower case, though the statement writes them with capitals.
    c.Ano = q[u"confanosintegra"].AsInteger();
    c.Convenio = indice("confconvsintegra", 2);
    c.Pasta = q[u"confdirsintegra"].AsString();
    c.Especie = q[u"confespsintegra"].AsString();
    c.Finalidade = indice("conffinsintegra", 0);
    c.Mes = indice("confmessintegra", 0);
    c.ModeloDevolucao = q[u"confmodnfdevsintegra"].AsString();
    c.Modelo = q[u"confmodnfsintegra"].AsString();
    c.Natureza = indice("confnatsintegra", 2);
    c.Inicio = q[u"confdtisintegra"].AsDateTime();
    c.Fim = q[u"confdtfsintegra"].AsDateTime();
    c.Mensal = q[u"confsintegraparcial"].AsString() == u"S"_s;
    // A blank model would be refused when the file is generated, so it becomes "01" already on
    // reading; the returns' model gets the same treatment below.
    if (c.Modelo.trimmed().isEmpty())
        c.Modelo = QStringLiteral("01");
    if (c.ModeloDevolucao.trimmed().isEmpty())
        c.ModeloDevolucao = QStringLiteral("01");
    return c;
}

// Saves the choices into the company's existing row. It is an update alone, so a company without
// that row has nothing stored.
void GravarConfiguracaoSintegra(TDatabase& Banco, int Empresa, const TConfiguracaoSintegra& c)
{
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("update conf set confAnoSintegra=:0,confConvSintegra=:1,confDirSintegra=:2,"
                            "confEspSintegra=:3,confFinSintegra=:4,confMesSintegra=:5,confModNFdevSintegra=:6,"
                            "confModNFSintegra=:7,confNatSintegra=:8,confdtisintegra=:9,confdtfsintegra=:10 where "
                            "confempparcod=:11"));
    // The values follow the markers from :0 to :11, with the company last for the `where`.
    // Convenio, Finalidade and Natureza are sent as text, the form in which the reading function
    // takes them.
    q.SetParams(QVariantList{c.Ano, QString::number(c.Convenio), c.Pasta, c.Especie, QString::number(c.Finalidade),
                             c.Mes, c.ModeloDevolucao, c.Modelo, QString::number(c.Natureza), c.Inicio, c.Fim,
                             Empresa});
    q.ExecSQL();
}

} // namespace tavoren
