/*
 * Writes the Dexion book of a period, block by block, from invoices, service orders, freight bills
 * and CT-e. The user is first asked about items whose CFOP the lists do not cover; then the blocks
 * 0, A, B, C, D and E are read and written inside one read-only snapshot, so they agree with one
 * another. Block 0 must come first, because it loads the totals per CFOP that block E also uses
 * and the company's municipality that blocks A and B open with. The statements share fixed
 * markers, and fragments of SQL keep the choice of invoices the same from block to block.
 */
#include "LivroDexion.h"

#include "EventosContabil.h"

#include "fiscalbooks/electronicbook/EscritorLivroFiscal.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"

#include <QDir>
#include <QHash>

#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace tavoren {

// The name depends on the dates alone, so a second run for the same period aims at the same file.
QString NomeArquivoDexion(const QDate& Inicio, const QDate& Fim)
{
    return QStringLiteral("DEXION_%1_%2.txt").arg(CampoData(Inicio), CampoData(Fim));
}

// The three sale kinds are taken whatever the options; the others are added by the parameters. The
// list is bound as marker :4, where kOperacao compares it with the operation's kind.
QStringList TiposOperacaoDexion(const TParametrosLivroDexion& p)
{
    QStringList t{QStringLiteral("VE"), QStringLiteral("VI"), QStringLiteral("VV")};
    if (p.Compras)
        t << QStringLiteral("CO") << QStringLiteral("IM");
    if (p.OutrasSaidas)
        t << QStringLiteral("BO") << QStringLiteral("DF") << QStringLiteral("SR") << QStringLiteral("TF");
    if (p.OutrasEntradas)
        t << QStringLiteral("BO") << QStringLiteral("DC") << QStringLiteral("DB") << QStringLiteral("SR")
          << QStringLiteral("TF") << QStringLiteral("AR");
    // BO, SR and TF belong to both exits and entries. With both options on and purchases off the
    // list is VE, VI, VV, BO, DF, SR, TF, DC, DB, AR.
    t.removeDuplicates();
    return t;
}

namespace {

// Markers of every statement: :0 and :1 the period, :2 the company, :3 the nature ('T' both), :4 the kinds of
// operation; a statement's own values from :5.
//
// The invoices the file takes: species "NF", operations in use but adjustments, the nature and kinds chosen.
const char* const kOperacao =
    " join opnf on nfopnfcod = opnfcod and nfespecie = 'NF' and opnfsta in ('GC','C') and opnftopnfcod <> 'AJ'"
    " and (cast(:3 as text) = 'T' or opnfnat = :3) and opnftopnfcod = any(cast(:4 as text[]))";
// Kept apart from kOperacao because block C must also list cancelled invoices, whereas the sums
// and the party, item and operation tables leave them out.
const char* const kVigente = " and nfsta <> 'EX'";
// The cast drops the time, so an invoice registered at any hour of the last day is inside the
// period. The fragment starts with a blank and has no "where", which the statement around it
// supplies.
const char* const kPeriodo = " cast(nfcadhorario as date) between :0 and :1 and nfempparcod = :2";
// The period is the registration's date: an order of the last day after midnight is of the period.
const char* const kPeriodoServico = " cast(servcadhorario as date) between :0 and :1 and servempparcod = :2";
// Freight bills are chosen by cfrete_demi, the date written as the document's, and not by
// cfrete_dlan, which goes out beside it.
const char* const kPeriodoFrete = " cfrete_demi between :0 and :1 and cfrete_empparcod = :2";
// CT-e of the period with an answer of the authority (authorised, cancelled, denied or disabled).
const char* const kPeriodoCte =
    " coalesce(ctesta,'') <> 'AA' and ctedtemi between :0 and :1 and cteempparcod = :2 and"
    " (coalesce(ctexml_infdeneg_nprot,'') <> '' or coalesce(ctexml_infinut_nprot,'') <> '' or"
    " coalesce(ctexml_infcanc_nprot,'') <> '' or coalesce(ctexml_infprot_nprot,'') <> '')";
// A party's document, state registration and whether it is an ICMS taxpayer.
const char* const kContribuinte =
    "case when length(parcnpjcpf) in (11,14) and parierg is not null and upper(parierg) <> 'ISENTO' then '1' else '0' "
    "end";

// A statement's rows, its columns found by name once (the names are the statement's literals).
class TResultado {
public:
    // Takes over the result, so the rows live as long as this object.
    TResultado(pg::Result r) : m_r(std::move(r)) {}
    int rows() const { return m_r.rows(); }
    QString text(int l, int c) const { return m_r.text(l, c); }
    const pg::Result& Linhas() const { return m_r; }
    // Finds a column's position by name and remembers it, so a loop over thousands of rows
    // searches for a name once.
    int Coluna(const char* nome) const
    {
        // The key is the address of the name, not its letters. That is right for string literals,
        // whose address never changes; a name built in a reused buffer could hit the position of
        // another column. The same literal at two addresses merely costs a second search.
        const auto onde = m_colunas.constFind(nome);
        if (onde != m_colunas.cend())
            return *onde;
        const int c = m_r.columnIndex(nome);
        // A name the statement does not return is a mistake in the code, not in the data, so it is
        // raised at once and does not pass as an empty field.
        if (c < 0)
            throw std::logic_error(std::string("coluna ausente: ") + nome);
        m_colunas.insert(nome, c);
        return c;
    }

private:
    pg::Result m_r;
    // Mutable because looking a column up counts as reading: rows hold the result as const.
    mutable QHash<const void*, int> m_colunas;
};

// A row read in place, its columns by name.
class TLinha {
public:
    // Keeps references to the result, so a row must not outlive it. Building one copies no data,
    // which is why the loops make a new one per row.
    TLinha(const TResultado& r, int l) : m_t(r), m_r(r.Linhas()), m_l(l) {}
    int Coluna(const char* nome) const { return m_t.Coluna(nome); }
    bool Nulo(const char* n) const { return m_r.isNull(m_l, Coluna(n)); }
    // NULL becomes an empty text, never a null pointer, so the number and date readers below can
    // use it without a test of their own.
    const char* Bruto(const char* n) const
    {
        const int c = Coluna(n);
        return m_r.isNull(m_l, c) ? "" : m_r.rawValue(m_l, c);
    }
    QString Texto(const char* n) const
    {
        // The length is passed on with the bytes, and the text is read as UTF-8 before CampoTexto
        // prepares it for the file. NULL gives a null string, written as an empty field.
        const int c = Coluna(n);
        return m_r.isNull(m_l, c) ? QString()
                                  : CampoTexto(QString::fromUtf8(m_r.rawValue(m_l, c), m_r.rawLength(m_l, c)));
    }
    // NULL or an empty text gives 0, and reading stops at the first character that is not a digit,
    // so "12.75" gives 12. Use Centavos for money.
    qint64 Inteiro(const char* n) const { return std::atoll(Bruto(n)); }
    // Money "0.00"; NULL as zero.
    QString Valor(const char* n) const { return CampoNumerico(Bruto(n), 2); }
    // Four decimals, for unit prices and quantities, where two would lose part of the value.
    QString Valor4(const char* n) const { return CampoNumerico(Bruto(n), 4); }
    // The code goes through Inteiro, so a NULL code is formatted as zero.
    QString Codigo(const char* n, int digitos) const { return CampoCodigo(Inteiro(n), digitos); }
    QDate Data(const char* n) const
    {
        // The ten characters are read without looking for the end of the text, so the column must
        // be a date or a timestamp. NULL is caught before that and gives an invalid date.
        const char* t = Bruto(n);
        return *t ? QDate::fromString(QString::fromLatin1(t, 10), Qt::ISODate) : QDate();
    }
    QString Dia(const char* n) const { return CampoData(Data(n)); }
    // A numeric in cents, exactly (its text rounded half away from zero).
    qint64 Centavos(const char* n) const
    {
        // The amount is rounded as text and its comma and sign are removed before it becomes a
        // number, so no floating point is involved: "-12,34" turns into 1234 and then -1234. The
        // sign is put back from the text.
        const QString v = CampoNumerico(Bruto(n), 2);
        const qint64 a = QString(v).remove(u',').remove(u'-').toLongLong();
        return v.startsWith(u'-') ? -a : a;
    }

private:
    // Both references lead to the same result object: one for finding columns, the other for
    // reading cells.
    const TResultado& m_t;
    const pg::Result& m_r;
    int m_l;
};

// Sums are kept as whole cents and turned into reais here, at the last moment, when a field is
// written.
QString Cents(qint64 c) { return CampoValor(double(c) / 100); }

// The ICMS and ST of the period's items of species "NF" per CFOP: the sums of 0450, E340 and E360. The assessment
// takes the same invoices as block C and E310, so its debits are those of the file's own documents.
struct TTotaisCfop {
    // In cents. Whole numbers add up exactly however many items a CFOP has.
    qint64 Icms = 0, St = 0;
};

// One adjustment of the ICMS assessment: the code and text that go to the file and the CFOPs whose
// totals make up its amount.
struct TCodigoAjuste {
    const char* Codigo;
    const char* Descricao;
    QList<int> Lista;
    // Which total the CFOPs contribute: ICMS, ST or both. Digitado takes the amount typed by the
    // user, and its list is empty.
    enum { Icms, St, IcmsSt, Digitado } Montante;
};

// One run of the book. It holds the parameters and events by reference, so they must live until
// Gerar returns, and its totals are added up once, so an object serves for a single run.
class TLivroDexion {
public:
    TLivroDexion(TDatabase& b, const TParametrosLivroDexion& p, const TEventosLivroEletronico& e)
        : m_banco(b), m_p(p), m_ev(e)
    {
    }
    QString Gerar();

private:
    // Runs a statement with the shared values in marker order, followed by the statement's own
    // from :5. Changing the order of the first five would shift the meaning of the markers in
    // every statement of the book.
    TResultado Ler(const QString& sql, const QVariantList& extras = {}) const
    {
        // A null nature is sent as 'T', which the condition in kOperacao reads as both entries and
        // exits.
        QVariantList v{m_p.Inicio, m_p.Fim, m_p.Empresa,
                       m_p.Natureza.isNull() ? QStringLiteral("T") : QString(m_p.Natureza),
                       ListaTextos(TiposOperacaoDexion(m_p))};
        // Appended after the five shared values, so the first extra is :5.
        v += extras;
        return ExecutarSQL(m_banco, sql, ValoresPorNumeroMarcador(sql, v));
    }
    void Aviso(const QString& t) const
    {
        // The events are optional; without a handler the notice is dropped.
        if (m_ev.Aviso)
            m_ev.Aviso(t);
    }
    bool PerguntarCfops();
    void Bloco0(TEscritorLivroFiscal& e);
    void BlocosAB(TEscritorLivroFiscal& e);
    void BlocoC(TEscritorLivroFiscal& e);
    void BlocoD(TEscritorLivroFiscal& e);
    void BlocoE(TEscritorLivroFiscal& e);
    void LerTotais();
    qint64 Somar(const QList<int>& lista, bool icms, bool st) const;
    QList<TCodigoAjuste> Ajustes(bool e340) const;

    TDatabase& m_banco;
    const TParametrosLivroDexion& m_p;
    const TEventosLivroEletronico& m_ev;
    // Filled by LerTotais at the start of block 0 and read by block 0 and block E. The map is
    // ordered, but the sums do not depend on it.
    std::map<int, TTotaisCfop> m_totais; // per CFOP
    // Set while register 0000 is written and repeated in the opening registers of blocks A and B.
    QString m_municipioEmpresa;
};

bool TLivroDexion::PerguntarCfops()
{
    // Every item of the company's period, cancelled and of any operation, whose CFOP the file leaves out.
    const TResultado r = Ler(QStringLiteral(
                                 "select cfopcod, case when length(cfopdes) > 50 then cast(cfopdes as varchar(50))||'...' "
                                 "else cast(cfopdes as varchar(50)) end as cfopdes from nf join nfi on nfcod = nfinfcod "
                                 "join cfop on nficfopcod = cfopcod where cast(nfcadhorario as date) between :0 and :1 "
                                 "and nfempparcod = :2 and not (cfopcod = any(cast(:5 as integer[]))) group by cfopcod, "
                                 "cfopdes order by cfopcod"),
                             {ListaInteiros(CfopsAtoCotepe())});
    // Nothing is left out, so there is nothing to ask.
    if (r.rows() == 0)
        return true;
    QList<QPair<QString, QString>> cfops;
    for (int l = 0; l < r.rows(); ++l)
        cfops.append({r.text(l, 0), r.text(l, 1)});
    // The answer counts as no when there is no handler to ask, so a caller that wants a file in
    // this case has to supply Confirmar.
    return m_ev.Confirmar && m_ev.Confirmar(PerguntaCfopsForaDoLivro(QStringLiteral("ATO_COTEPE"), cfops));
}

// The transaction every block reads in, undone at the end (nothing is written).
class TInstantaneo {
public:
    explicit TInstantaneo(TDatabase& b) : m_b(b)
    {
        // A transaction already open belongs to someone else, and the rollback below would undo it
        // too.
        if (m_b.InTransaction())
            throw std::runtime_error("O arquivo não pode ser gerado durante outra operação em andamento no banco.");
        // Repeatable read makes the later statements see the data as the first one saw it. An
        // invoice registered while the file is being made cannot appear in block E and be missing
        // from block C.
        m_b.Exec("begin transaction isolation level repeatable read, read only");
    }
    ~TInstantaneo()
    {
        // An exception may already be on its way when this runs, so an error in the rollback must
        // not leave the destructor.
        try {
            m_b.Rollback();
        } catch (...) {
        }
    }

private:
    TDatabase& m_b;
};

// Gives the path of the written file, or an empty string when the user does not accept the CFOPs
// left out. Errors travel on to the caller.
QString TLivroDexion::Gerar()
{
    try {
        // Asked before the snapshot is opened, so no transaction is held while the user thinks
        // about the answer.
        if (!PerguntarCfops())
            return {};
    } catch (const std::exception& erro) {
        // An error at this point comes before GravarLivroFiscal has started, so it is told here
        // and then thrown again.
        Aviso(QStringLiteral("Arquivo não gerado: %1").arg(QString::fromUtf8(erro.what())));
        throw;
    }
    // The earlier notices are cleared once the run is certain to go on; a refusal leaves them as
    // they were.
    if (m_ev.Limpar)
        m_ev.Limpar();
    Aviso(QStringLiteral("Exportando ATO COTEPE ADAPTADO para Dexion no período %1 a %2...")
              .arg(m_p.Inicio.toString(QStringLiteral("dd/MM/yyyy")), m_p.Fim.toString(QStringLiteral("dd/MM/yyyy"))));
    const QString caminho = QDir(m_p.Pasta).filePath(NomeArquivoDexion(m_p.Inicio, m_p.Fim));
    GravarLivroFiscal(caminho, m_p.Fim, m_ev.Aviso, [this](TEscritorLivroFiscal& e) {
        // The object needs a name: an unnamed one would be destroyed at the end of this statement,
        // and the blocks would then read outside the snapshot.
        const TInstantaneo instantaneo(m_banco);
        Bloco0(e);
        BlocosAB(e);
        BlocoC(e);
        BlocoD(e);
        BlocoE(e);
    });
    return caminho;
}

// ---- block 0 ---------------------------------------------------------------------------------------------------

void TLivroDexion::Bloco0(TEscritorLivroFiscal& e)
{
    // Before any register, since 0450 at the end of this block already needs the totals. Being
    // inside the snapshot, they match the documents listed later.
    LerTotais();
    Aviso(QStringLiteral("REGISTRO 0000: ABERTURA DO ARQUIVO DIGITAL E IDENTIFICACAO DO CONTRIBUINTE"));
    {
        const TResultado r = Ler(QStringLiteral(
            "select pardes, parcnpjcpf, parierg, munufsigla, muncod, muncodibge, parfan, parcep, parrua, parbai, parfone, "
            "parfax, paremail from par join mun on parmuncod = muncod and parcod = :2"));
        // Without a company row the fields are written empty, and row 0 of an empty result is not
        // touched.
        const bool tem = r.rows() > 0;
        const auto c = [&](const char* n) { return tem ? TLinha(r, 0).Texto(n) : QString(); };
        // Kept for A001 and B001, which is why this block has to run before them.
        m_municipioEmpresa = c("muncodibge");
        e.Escrever(u'0', {QStringLiteral("0000"), QStringLiteral("LFPD"), QStringLiteral("003"), QStringLiteral("002"),
                          m_p.Finalidade, CampoData(m_p.Inicio), CampoData(m_p.Fim), QStringLiteral("0"),
                          QStringLiteral("0"), c("pardes"), c("parcnpjcpf"), QString(), QString(), c("munufsigla"),
                          c("parierg"), c("muncodibge"), QString(), QString(), QStringLiteral("N")});
        Aviso(QStringLiteral("REGISTRO 0001: ABERTURA DO BLOCO 0"));
        e.Escrever(u'0', {QStringLiteral("0001"), QStringLiteral("0")});
        Aviso(QStringLiteral("REGISTRO 0005: DADOS COMPLEMENTARES DO CONTRIBUINTE"));
        e.Escrever(u'0', {QStringLiteral("0005"), c("parfan"), ExtrairDigitos(c("parcep")), c("parrua"), QString(),
                          QString(), c("parbai"), QString(), QString(), c("parfone"), c("parfax"), c("paremail")});
    }
    Aviso(QStringLiteral("REGISTRO 0100: DADOS DO CONTABILISTA"));
    {
        const TResultado r = Ler(QStringLiteral(
            "select emp_cont_nome, emp_cont_cnpj, emp_cont_cpf, emp_cont_crc, emp_cont_uf, emp_cont_cep, emp_cont_rua, "
            "emp_cont_bairro, emp_cont_fone, emp_cont_fax, emp_cont_email from emp where empparcod = :2"));
        // Same approach as for the company: a company without accountant data still gets its 0100,
        // with empty fields.
        const bool tem = r.rows() > 0;
        const auto k = [&](const char* n) { return tem ? TLinha(r, 0).Texto(n) : QString(); };
        e.Escrever(u'0', {QStringLiteral("0100"), k("emp_cont_nome"), k("emp_cont_cnpj"), k("emp_cont_cpf"),
                          k("emp_cont_crc"), k("emp_cont_uf"), k("emp_cont_cep"), k("emp_cont_rua"), QString(),
                          QString(), k("emp_cont_bairro"), QString(), QString(), k("emp_cont_fone"),
                          k("emp_cont_fax"), k("emp_cont_email")});
    }
    Aviso(QStringLiteral("REGISTRO 0125: DADOS DO TECNICO/EMPRESA"));
    e.Escrever(u'0', Registro0125(m_p.SoftwareHouse));

    Aviso(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE"));
    Aviso(QStringLiteral("REGISTRO 0175: ENDERECO POR PARTICIPANTE"));
    {
        // The parties of the invoices, of the freight bills and CT-e, and the clients of the service orders.
        const TResultado r = Ler(
            QStringLiteral("select parcod, pardes, parcnpjcpf, mundes, case when cast(muncodibge as text) = '9999999' "
                           "then '' else munufsigla end as munufsigla, parierg, case when cast(muncodibge as text) = "
                           "'9999999' then 0 else cast(muncodibge as bigint) end as muncodibge, parcep, parrua, "
                           "parbai, parfone, parfax, case when length(parcnpjcpf) = 11 then parcnpjcpf else '' end as "
                           "cpf, case when length(parcnpjcpf) = 14 then parcnpjcpf else '' end as cnpj, ") +
            QLatin1String(kContribuinte) +
            QStringLiteral(" as contribicms, paiscodibge from par left join mun on parmuncod = muncod left join pais on "
                           "paiscod = parpaiscod where parcod in (select nfparcod from nf") +
            QLatin1String(kOperacao) + QStringLiteral(" where") + QLatin1String(kPeriodo) + QLatin1String(kVigente) +
            QStringLiteral(" union select cfrete_remetente_cod from cfrete where") + QLatin1String(kPeriodoFrete) +
            QStringLiteral(" union select ctedestparcod from cte join ctexml on ctexmlctecod = ctecod where") +
            QLatin1String(kPeriodoCte) +
            QStringLiteral(" union select servcliparcod from serv join opnf on opnfcod = servopnfcod where") +
            QLatin1String(kPeriodoServico) + QStringLiteral(") order by parcod"));
        // The codes come from a union used inside "in", so a party with invoices, freight bills
        // and service orders gives one 0150 with its 0175.
        for (int l = 0; l < r.rows(); ++l) {
            const TLinha q(r, l);
            // A document of 14 digits fills the CNPJ field and one of 11 the CPF field; with
            // another length both stay empty. A municipality coded 9999999 sends an empty state
            // and a zero code.
            e.Escrever(u'0', {QStringLiteral("0150"), q.Codigo("parcod", 10), q.Texto("pardes"),
                              q.Codigo("paiscodibge", 5), q.Texto("cnpj"), q.Texto("cpf"), QString(), QString(),
                              q.Texto("munufsigla"), q.Texto("parierg"), QString(), q.Codigo("muncodibge", 7), QString(),
                              QString()});
            // Reduced to digits before it becomes a number, so 70.000-000 is read as 70000000. An
            // empty postal code gives 0.
            e.Escrever(u'0', {QStringLiteral("0175"),
                              CampoCodigo(ExtrairDigitos(q.Texto("parcep")).toLongLong(), 8), q.Texto("parrua"),
                              QString(), QString(), q.Texto("parbai"), QString(), QString(), q.Texto("parfone"),
                              q.Texto("parfax"), q.Texto("mundes"), QStringLiteral("1"), q.Texto("contribicms"),
                              QStringLiteral("0"), QString()});
        }
    }

    Aviso(QStringLiteral("REGISTRO 0200: TABELA DE IDENTIFICACAO DO ITEM"));
    {
        // The regime's federal code as the items' registers take it (the same in REG3).
        const QString regime = QStringLiteral(
            "case regtribtipo when 'LR' then case %1 when '02' then '3' when '03' then '4' else '2' end when 'LP' then "
            "'1' else '' end");
        // Products of the invoices and services of the orders share this table. The regime's
        // expression is filled in twice, with the product's code in the first half and the
        // operation's in the second: under 'LR' a code of '03' gives 4 and '01' gives 2, while
        // 'LP' gives 1 for any code. The grouping is by position, so a new column in the first
        // half must be added to "group by" and to the second half as well.
        const TResultado r = Ler(
            QStringLiteral("select cast(procod as varchar(20)) as cod, prodes as des, uveun as un, proncm as ncm, "
                           "estgenero as genero, gtaliqicms, gtpercredbc, gtcstcod, estcstpiscofinscod as cst, "
                           "cstpiscofins_cstdevol as devol, estnatreceita as natureza, case when estcustocompra > 0 "
                           "then estcustocompra else coalesce(estcustoreal,0) end as custo, ") +
            regime.arg(QStringLiteral("estcstpiscofinscod")) +
            QStringLiteral(" as regime from nf") + QLatin1String(kOperacao) +
            QStringLiteral(" join nfi on nfcod = nfinfcod join pro on nfiprocod = procod join est on procod = estprocod "
                           "and estempparcod = nfinfempparcod left join app on estappcod = appcod left join marcas on "
                           "promarcascod = marcascod join emp on empparcod = nfempparcod left join regtrib on "
                           "regtribcod = empregtribcod join uve on nfiprocod = uveprocod and uvetipo = 'P' left join "
                           "cstpiscofins on cstpiscofins_cod = estcstpiscofinscod and cstpiscofins_regtribcod = "
                           "regtribcod left join trib on tribregtribcod = regtribcod and tribncm = proncm and "
                           "tribuforig = 'DF' and tribufdest = 'DF' left join gt on gtcod = tribgtcod where") +
            QLatin1String(kPeriodo) + QLatin1String(kVigente) +
            QStringLiteral(" group by 1,2,3,4,5,6,7,8,9,10,11,12,13 union select distinct cast(proservcod as "
                           "varchar(20)), proservdes, proservun, proservncm, '', gtaliqicms, gtpercredbc, gtcstcod, "
                           "opnfpis_cst, '98', '', 0, ") +
            regime.arg(QStringLiteral("opnfpis_cst")) +
            QStringLiteral(" from serv join opnf on opnfcod = servopnfcod join servi on serviservcod = servcod join "
                           "proserv on proservcod = serviproservcod join emp on empparcod = servempparcod join par pe on "
                           "pe.parcod = empparcod left join mun me on me.muncod = pe.parmuncod left join cli on "
                           "cliparcod = servcliparcod left join mun mc on mc.muncod = climuncodent left join gt on "
                           "gtcod = case when me.munufsigla = mc.munufsigla then opnfgtcode else opnfgtcodi end left "
                           "join regtrib on regtribcod = empregtribcod where") +
            QLatin1String(kPeriodoServico) + QStringLiteral(" order by 1"));
        for (int l = 0; l < r.rows(); ++l) {
            // The rows are in the order of the code as text, so 10 comes before 9.
            const TLinha q(r, l);
            e.Escrever(u'0', {QStringLiteral("0200"), q.Codigo("cod", 10), q.Texto("des"), q.Texto("genero"), QString()});
            // The register's name counts as field 1, and this first list ends at field 24. The
            // order is the whole meaning of a field here, so a value may be replaced but not left
            // out.
            QStringList g{QStringLiteral("REG4"), q.Texto("un"), q.Valor("custo"), QStringLiteral("0,00"),
                          ExtrairDigitos(q.Texto("ncm")), QStringLiteral("0"), QStringLiteral("9"),
                          QStringLiteral("0,00"), QString(), QStringLiteral("0"), QString(), QString(), QString(),
                          q.Texto("gtcstcod"), q.Valor("gtaliqicms"), q.Valor("gtpercredbc"), QStringLiteral("0"),
                          QString(), QStringLiteral("0"), QString(), QString(), QString(), QStringLiteral("52"),
                          QStringLiteral("0")};
            // Fields 25 to 42 are empty; the loop's numbers are the positions in the register,
            // which makes them easy to check.
            for (int i = 25; i <= 42; ++i)
                g << QString();
            // Fields 43 to 59. The regime goes out twice, in 48 and 49, and so does the pair of
            // cst and devol, in 51 to 54.
            g << QStringLiteral("0") << QStringLiteral("0") << QString() << QString() << QString() << q.Texto("regime")
              << q.Texto("regime") << QString() << q.Texto("cst") << q.Texto("devol") << q.Texto("cst")
              << q.Texto("devol") << QStringLiteral("01") << q.Texto("natureza") << QString() << QString()
              << QStringLiteral("0");
            e.Escrever(u'0', g);
            e.Escrever(u'0', {QStringLiteral("REG5"), QStringLiteral("DF"), QStringLiteral("0"), q.Valor("gtaliqicms")});
        }
    }

    Aviso(QStringLiteral("REGISTRO 0400: TABELA DE NATUREZA DA OPERACAO"));
    {
        // Operations come from four sources: invoices, freight bills, CT-e and service orders.
        // Those of invoices count when at least one item has a CFOP the file handles, hence the
        // list as :5; the other three have no such test.
        const TResultado r = Ler(
            QStringLiteral("select opnfcod, opnfdes from nf") + QLatin1String(kOperacao) +
            QStringLiteral(" join nfi on nfcod = nfinfcod and nficfopcod = any(cast(:5 as integer[])) join cfop on "
                           "nficfopcod = cfopcod where") +
            QLatin1String(kPeriodo) + QLatin1String(kVigente) +
            QStringLiteral(" group by opnfcod, opnfdes union select opnfcod, opnfdes from opnf where opnfcod in (select "
                           "cfrete_opnfcod from cfrete where") +
            QLatin1String(kPeriodoFrete) +
            QStringLiteral(" union select cteopnfcod from cte join ctexml on ctexmlctecod = ctecod where") +
            QLatin1String(kPeriodoCte) +
            QStringLiteral(" union select servopnfcod from serv where") + QLatin1String(kPeriodoServico) +
            QStringLiteral(") order by opnfcod"),
            {ListaInteiros(CfopsAtoCotepe())});
        for (int l = 0; l < r.rows(); ++l) {
            const TLinha q(r, l);
            e.Escrever(u'0', {QStringLiteral("0400"), q.Texto("opnfcod"), q.Texto("opnfdes")});
        }
    }

    Aviso(QStringLiteral("REGISTRO 0450: TABELA DE INFORMAÇÃO COMPLEMENTAR/OBSERVAÇÃO"));
    // The same codes as in E340, but without 499, whose typed amount has no CFOP behind it, and
    // with ST counted in 599.
    for (const TCodigoAjuste& a : Ajustes(false)) {
        // The two tests turn the kind into flags: Icms gives ICMS alone, St gives ST alone and
        // IcmsSt gives both.
        const qint64 v = Somar(a.Lista, a.Montante != TCodigoAjuste::St, a.Montante != TCodigoAjuste::Icms);
        // The amount only decides whether the code is listed; it is not written in this register.
        if (v > 0)
            e.Escrever(u'0', {QStringLiteral("0450"), QLatin1String(a.Codigo), QString::fromUtf8(a.Descricao)});
    }
    Aviso(QStringLiteral("REGISTRO 0990: ENCERRAMENTO DO BLOCO 0"));
    // Closing comes after the block's last register, here as in the other blocks.
    e.Encerrar(u'0');
}

// Must run before Somar is used. It adds to the map without emptying it, so a second call would
// double the totals.
void TLivroDexion::LerTotais()
{
    // The items of the period's invoices per CFOP; each amount rounded to the cent.
    const TResultado r = Ler(QStringLiteral("select nficfopcod as cfop, sum(round(coalesce(nfivlicms,0),2)) as icms, "
                                            "sum(round(coalesce(nfivlicmsst,0),2)) as st from nf") +
                             QLatin1String(kOperacao) + QStringLiteral(" join nfi on nfcod = nfinfcod where") +
                             QLatin1String(kPeriodo) + QLatin1String(kVigente) + QStringLiteral(" group by 1"));
    // Rounding happens per item and before the sum, as in E310: two items of 10.005 give 20.02,
    // not the 20.01 of a sum rounded at the end. The two registers would otherwise differ by
    // cents.
    for (int l = 0; l < r.rows(); ++l) {
        const TLinha q(r, l);
        // A CFOP not yet in the map starts from zero.
        TTotaisCfop& t = m_totais[int(q.Inteiro("cfop"))];
        t.Icms += q.Centavos("icms");
        t.St += q.Centavos("st");
    }
}

// Adds the totals, in cents, of the CFOPs in the list. A code with no items in the period adds
// nothing, and an empty list gives 0.
qint64 TLivroDexion::Somar(const QList<int>& lista, bool icms, bool st) const
{
    qint64 v = 0;
    // The loop goes over the totals and not over the list, so a code repeated in the list would
    // still be counted once.
    for (const auto& [cfop, t] : m_totais)
        if (lista.contains(cfop))
            v += (icms ? t.Icms : 0) + (st ? t.St : 0);
    return v;
}

QList<TCodigoAjuste> TLivroDexion::Ajustes(bool e340) const
{
    // In the order of their codes, in 0450 and E340 alike.
    QList<TCodigoAjuste> a{
        {"000", e340 ? "Debito: saídas internas" : "Debito: saidas internas", CfopsSaidasInternas(), TCodigoAjuste::Icms},
        {"001", e340 ? "Debito: saídas interestaduais" : "Debito: saidas interestaduais", CfopsSaidasInterestaduais(),
         TCodigoAjuste::Icms},
        {"002", "Debito: saidas internas com ICMS da substituicao tributaria", CfopSTInterna(), TCodigoAjuste::St},
        {"003", "Debito: saidas interestaduais com ICMS da substituicao tributaria", CfopSTInterestadual(),
         TCodigoAjuste::St},
        {"299", "Outros estornos de creditos - Estorno das Entradas", CfopsEntradas(), TCodigoAjuste::Icms},
        {"300", "Credito: entradas internas", CfopsEntradasInternas(), TCodigoAjuste::Icms},
        {"301", "Credito: entradas interestaduais", CfopsEntradasInterestaduais() + CfopsEntradasExterior(),
         TCodigoAjuste::Icms},
    };
    // Added between 301 and 599 to keep the codes ascending. Its list is empty, so the amount must
    // be taken from the parameters and not from Somar.
    if (e340)
        a << TCodigoAjuste{"499", "Outros créditos", {}, TCodigoAjuste::Digitado};
    // E340 reverses the exits' ICMS alone; 0450 lists the code whenever their ICMS or ST is there.
    a << TCodigoAjuste{"599", "Outros estornos de debitos - Estorno das Saidas", CfopsSaidas(),
                       e340 ? TCodigoAjuste::Icms : TCodigoAjuste::IcmsSt};
    return a;
}

// ---- blocks A and B --------------------------------------------------------------------------------------------

void TLivroDexion::BlocosAB(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO A001: ABERTURA DO BLOCO A"));
    e.Escrever(u'A', {QStringLiteral("A001"), QStringLiteral("1"), m_municipioEmpresa});
    Aviso(QStringLiteral("A020: DOCUMENTO - NOTA FISCAL DE SERVIÇOS"));
    {
        // One line per order and ISS rate, by order and then the higher rate first.
        const TResultado r = Ler(
            QStringLiteral("select servcliparcod, servsta, servnfserie, servnfnum, servdtemi, p.parmuncod, servopnfcod, "
                           "servvltotal, servvldesc, s.base, s.iss from serv join (select serviservcod, servialiqissqn, "
                           "sum(case when servialiqissqn > 0 then coalesce(servibasecalc,0) else 0 end) as base, "
                           "sum(case when servialiqissqn > 0 then coalesce(servivlissqn,0) else 0 end) as iss from "
                           "servi group by serviservcod, servialiqissqn) s on s.serviservcod = servcod join par p on "
                           "servcliparcod = p.parcod join opnf on servopnfcod = opnfcod and opnfsta in ('C','GC') "
                           "where") +
            QLatin1String(kPeriodoServico) +
            QStringLiteral(" order by servcod, s.servialiqissqn desc nulls last"));
        const QString zero = QStringLiteral("0,00");
        for (int l = 0; l < r.rows(); ++l) {
            // An order with items at 5% and at 2% gives two lines, the 5% one first, each with the
            // base and ISS of its own rate. Items without a rate add nothing to base or ISS, but
            // their line is still written.
            const TLinha q(r, l);
            // A cancelled order stays in the list with status 02; the others go out with 00. The
            // same servnfserie fills two neighbouring fields.
            e.Escrever(u'A', {QStringLiteral("A020"), QStringLiteral("1"), QStringLiteral("0"),
                              q.Codigo("servcliparcod", 10), QStringLiteral("55"),
                              q.Texto("servsta") == u"EX" ? QStringLiteral("02") : QStringLiteral("00"),
                              q.Texto("servnfserie"), q.Texto("servnfserie"), q.Texto("servnfnum"), q.Dia("servdtemi"),
                              QStringLiteral("9101"), q.Texto("parmuncod"), q.Texto("servopnfcod"),
                              q.Valor("servvltotal"), QStringLiteral("0"), zero, q.Valor("servvldesc"),
                              q.Valor("servvltotal"), zero, zero, zero, q.Valor("base"), q.Valor("iss"), zero, zero,
                              QString()});
        }
    }
    Aviso(QStringLiteral("REGISTRO A990: ENCERRAMENTO DO BLOCO A"));
    e.Encerrar(u'A');
    Aviso(QStringLiteral("REGISTRO B001: ABERTURA DO BLOCO B"));
    e.Escrever(u'B', {QStringLiteral("B001"), QStringLiteral("1"), m_municipioEmpresa});
    Aviso(QStringLiteral("REGISTRO B990: ENCERRAMENTO DO BLOCO B"));
    // The block has no documents, so it is closed right after it is opened.
    e.Encerrar(u'B');
}

// ---- block C ---------------------------------------------------------------------------------------------------

void TLivroDexion::BlocoC(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO C001: ABERTURA DO BLOCO C"));
    e.Escrever(u'C', {QStringLiteral("C001"), QStringLiteral("0")});
    // The invoices with an electronic-invoice row, cancelled ones too, in the order they were registered; their
    // bills, installments and items read once for all of them and met by the invoice's code.
    const TResultado notas = Ler(
        QStringLiteral("select nfcod, opnfnat, opnftopnfcod, cast(nfcadhorario as date) as cadastro, cast(nfdtsai as "
                       "date) as saida, nfparcod, nfsta, nfmodelo, nfserie, nfnum, nfdtemi, nfopnfcod, nfechave, ") +
        QLatin1String(kContribuinte) +
        QStringLiteral(" as contribicms, nfvldesc, sum(round(coalesce(nfivl,0),2)) as vpro, nftipofrete, "
                       "sum(round(coalesce(nfivlicmsst,0),2)) as st, coalesce(max(pz.n),0) as prazo from nf join nfe on "
                       "nfenfcod = nfcod") +
        QLatin1String(kOperacao) +
        QStringLiteral(" join nfi on nfcod = nfinfcod join par on nfparcod = parcod join emp on empparcod = "
                       "nfempparcod left join (select cprnfcod, count(*) as n from cpr join cprpg on cprcod = "
                       "cprpgcprcod and cprpgcprempparcod = cprempparcod where cprempparcod = :2 and cast(cprdemi as "
                       "date) < cprpgdvenc group by cprnfcod) pz on pz.cprnfcod = nfcod where") +
        QLatin1String(kPeriodo) +
        QStringLiteral(" group by nfcod, opnfnat, opnftopnfcod, nfcadhorario, nfdtsai, nfparcod, nfsta, nfmodelo, "
                       "nfserie, nfnum, nfdtemi, nfopnfcod, nfechave, parcnpjcpf, parierg, nfvldesc, nftipofrete "
                       "order by nfcod"));
    // The codes of the invoices just read are the key of the next three statements. Bills,
    // installments and items therefore belong to the listed invoices, and no statement is run per
    // invoice.
    QList<int> codigos;
    for (int l = 0; l < notas.rows(); ++l)
        codigos << int(TLinha(notas, l).Inteiro("nfcod"));
    const QString lista = ListaInteiros(codigos);
    // The bills: each entry with its own first installment's collection type.
    const TResultado titulos = Ler(
        QStringLiteral("select cprnfcod, cprcod, cprtipo, count(*) as parcelas, cprvt, t.tctdoc, t.tcdes from cpr join "
                       "cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod left join lateral (select "
                       "tctdoc, tcdes from cprpg p1 join tc on tccod = p1.cprpgtccod where p1.cprpgcprcod = cprcod and "
                       "p1.cprpgcprempparcod = cprempparcod order by p1.cprpgcod limit 1) t on true where cprempparcod "
                       "= :2 and cprnfcod = any(cast(:5 as integer[])) group by cprnfcod, cprcod, cprtipo, cprvt, "
                       "t.tctdoc, t.tcdes order by cprnfcod, cprcod"),
        {lista});
    // Ordered by entry and then by installment. The search below relies on the rows of an entry
    // being next to each other.
    const TResultado parcelas = Ler(
        QStringLiteral("select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv from cprpg join cpr on cprcod = cprpgcprcod "
                       "and cprempparcod = cprpgcprempparcod where cprpgcprempparcod = :2 and cprnfcod = any(cast(:5 as "
                       "integer[])) order by cprpgcprcod, cprpgcod"),
        {lista});
    // Some amounts are settled in the statement. The reduction is turned round: with CST 020 and
    // 58.82 in nfipercredbcicms, percrb is 41.18 and reducao is 1; without a percentage, or with a
    // CST other than 020 and 070, both are 0. The PIS and COFINS base is the item's value for
    // codes 01 to 03 with a PIS rate above zero, and 0 otherwise. Cancelled invoices are excluded,
    // so they have no items here.
    const TResultado itens = Ler(
        QStringLiteral(
            "select nfinfcod, nfiprocod, round(nfivlunit,4) as vun, nfiqtde, uveun, nfivl, nfivldesc, nficstcod as cst, "
            "nficfopcod as cfop, case when nficstcod = '060' and coalesce(nfialiqicms,0) = 0 then nfivl else nfibcicms "
            "end as vbc, coalesce(nfivl,0) + coalesce(nfivloutrasdesp,0) as vbcout, nfialiqicms, round(nfivlicms,2) as "
            "vicms, nfibcicmsst, nfivlicmsst, nfivl as vbcipi, nfialiqipi, nfivlipi, coalesce(nficstipicod,'99') as "
            "cstipi, nfivloutrasdesp, nfivlfrete, nfivlseguro, case when nfipercredbcicms > 0 and nficstcod in "
            "('020','070') then 100 - round(nfipercredbcicms,2) else 0 end as percrb, case when nfipercredbcicms > 0 "
            "and nficstcod in ('020','070') then '1' else '0' end as reducao, case when nficstpiscofinscod in "
            "('01','02','03') and nfialiqpis > 0 then nfivl else 0 end as basepc, nficstpiscofinscod as cstpc, "
            "nfialiqpis, nfialiqcofins, nfivlpis, nfivlcofins, estnatreceita, proncm, case regtribtipo when 'LR' then "
            "case estcstpiscofinscod when '02' then '3' when '03' then '4' else '2' end when 'LP' then '1' else '' end "
            "as regime, case when nficstpiscofinscod in ('04','05') then '0' else '1' end as recolhest from nf join "
            "emp on empparcod = nfempparcod left join regtrib on regtribcod = empregtribcod") +
            QLatin1String(kOperacao) +
            QStringLiteral(" join nfi on nfcod = nfinfcod join uve on uveprocod = nfiprocod and uvetipo = 'P' join est "
                           "on estprocod = nfiprocod and estempparcod = nfinfempparcod join pro on procod = nfiprocod "
                           "where nfcod = any(cast(:5 as integer[])) and nfsta <> 'EX' order by nfinfcod, nficfopcod, "
                           "nfiseq"),
        {lista});
    // Where each invoice's bills and items begin.
    QHash<qint64, int> inicioTitulos, inicioItens, inicioParcelas;
    // Going from the last row to the first, the final write for a key is its first row: with
    // invoices 7, 7 and 9 in rows 0 to 2, the map ends with 7 at 0 and 9 at 2.
    for (int l = titulos.rows() - 1; l >= 0; --l)
        inicioTitulos[TLinha(titulos, l).Inteiro("cprnfcod")] = l;
    for (int l = itens.rows() - 1; l >= 0; --l)
        inicioItens[TLinha(itens, l).Inteiro("nfinfcod")] = l;
    // The installments are found by entry and not by invoice, since an invoice may have several
    // entries.
    for (int l = parcelas.rows() - 1; l >= 0; --l)
        inicioParcelas[TLinha(parcelas, l).Inteiro("cprpgcprcod")] = l;

    Aviso(QStringLiteral("REGISTRO C020: DOCUMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    Aviso(QStringLiteral("REGISTRO C030: COMPLEMENTO DO DOCUMENTO - FATURA"));
    Aviso(QStringLiteral("REGISTRO C035: VENCIMENTO DA FATURA"));
    Aviso(QStringLiteral("REGISTRO C300: ITENS DO DOCUMENTO"));
    const QString zero = QStringLiteral("0,00");
    for (int l = 0; l < notas.rows(); ++l) {
        const TLinha n(notas, l);
        // Joins the invoice to its bills and items in the two maps built above.
        const qint64 nf = n.Inteiro("nfcod");
        const bool entrada = n.Texto("opnfnat") == u"E";
        // Cancelled invoices keep their C020 and REG2, with the party blank and the amounts zero,
        // so their numbers still appear in the book.
        const bool cancelada = n.Texto("nfsta") == u"EX";
        const QString tipo = n.Texto("opnftopnfcod");
        // Wider than its name: CO, the kind added when purchases are asked for, counts as well as
        // the three sale kinds.
        const bool venda = tipo == u"CO" || tipo == u"VE" || tipo == u"VI" || tipo == u"VV";
        // An invoice is on credit when an installment falls due after its entry's issue date.
        // Issued on 10/03 with installments on 10/03 and 10/04, it has a count of 1 and is on
        // credit; paid in full on 10/03, it has 0.
        const bool prazo = venda && n.Inteiro("prazo") > 0;
        // Sixteen fields with the register's name as the first. An entry takes its second date
        // from the registration and an exit from nfdtsai. Field 13 tells cash from credit, with 0
        // also standing for a cancelled invoice.
        QStringList c{QStringLiteral("C020"),
                      entrada ? QStringLiteral("0") : QStringLiteral("1"),
                      cancelada ? QStringLiteral("0") : entrada ? QStringLiteral("1") : QStringLiteral("0"),
                      cancelada ? QString() : n.Codigo("nfparcod", 10),
                      n.Texto("nfmodelo"),
                      cancelada ? QStringLiteral("02") : QStringLiteral("00"),
                      n.Texto("nfserie"),
                      n.Texto("nfnum"),
                      n.Dia("nfdtemi"),
                      entrada ? n.Dia("cadastro") : n.Dia("saida"),
                      n.Texto("nfopnfcod"),
                      cancelada ? zero : n.Valor("vpro"),
                      cancelada ? QStringLiteral("0") : prazo ? QStringLiteral("1") : QStringLiteral("0"),
                      cancelada ? zero : n.Valor("nfvldesc"),
                      cancelada ? zero : n.Valor("vpro"),
                      cancelada ? QStringLiteral("0") : n.Texto("nftipofrete") == u"C" ? QStringLiteral("0")
                                                                                         : QStringLiteral("1")};
        // Positions 17 to 25 are empty, which puts the taxpayer flag in field 26.
        for (int i = 17; i <= 25; ++i)
            c << QString();
        c << n.Texto("contribicms");
        e.Escrever(u'C', c);

        // REG2 completes the C020 just written, so the two must stay together and in this order.
        QStringList r2{QStringLiteral("REG2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("N"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        for (int i = 8; i <= 14; ++i)
            r2 << QString();
        r2 << QStringLiteral("0") << QString() << QString() << QString();
        for (int i = 19; i <= 25; ++i)
            r2 << QStringLiteral("0");
        r2 << QStringLiteral("N");
        for (int i = 27; i <= 32; ++i)
            r2 << QString();
        // Field 35 sums the invoice up in a letter: C cancelled, P sale or purchase on credit, V
        // the same without later installments, O other operations. The cancelled case is tested
        // first, so it wins over the others. Field 36 turns to 1 when the items' ST adds up to at
        // least one cent.
        r2 << QStringLiteral("1") << QStringLiteral("0")
           << (cancelada ? QStringLiteral("C") : venda ? (prazo ? QStringLiteral("P") : QStringLiteral("V")) : QStringLiteral("O"))
           << (n.Centavos("st") > 0 ? QStringLiteral("1") : QStringLiteral("N")) << QString() << QString() << QString()
           << QStringLiteral("00") << ExtrairDigitos(n.Texto("nfechave")) << QString() << QString();
        e.Escrever(u'C', r2);

        // Starts at the invoice's first bill and ends when the code changes. An invoice without
        // bills gets the number of rows as its start, so the loop does not run.
        for (int t = inicioTitulos.value(nf, titulos.rows()); t < titulos.rows(); ++t) {
            const TLinha q(titulos, t);
            if (q.Inteiro("cprnfcod") != nf)
                break;
            const QString tipoTitulo = q.Texto("cprtipo");
            const QString doc = q.Texto("tctdoc");
            // Four collection kinds have a code of their own; the rest, including an entry whose
            // first installment has no kind, goes out as 99.
            const QString indTit = doc == u"DP"   ? QStringLiteral("00")
                                   : doc == u"CH" ? QStringLiteral("01")
                                   : doc == u"PR" ? QStringLiteral("02")
                                   : doc == u"RE" ? QStringLiteral("03")
                                                  : QStringLiteral("99");
            // The number of installments and the total are the whole entry's, while the collection
            // kind is that of its first installment.
            e.Escrever(u'C', {QStringLiteral("C030"),
                              tipoTitulo == u"CPF" || tipoTitulo == u"CPO" ? QStringLiteral("1") : QStringLiteral("0"),
                              indTit, q.Texto("tcdes"), q.Texto("cprcod"), q.Texto("parcelas"), q.Valor("cprvt")});
            const qint64 cpr = q.Inteiro("cprcod");
            // The same search one level down: the rows of this entry lie together, so the first
            // foreign code ends it. The C035 lines thus follow directly after their C030.
            for (int p = inicioParcelas.value(cpr, parcelas.rows()); p < parcelas.rows(); ++p) {
                const TLinha k(parcelas, p);
                if (k.Inteiro("cprpgcprcod") != cpr)
                    break;
                e.Escrever(u'C', {QStringLiteral("C035"), k.Texto("cprpgcod"), k.Dia("cprpgdvenc"), k.Valor("cprpgv")});
            }
        }

        // The item number restarts at 1 in each invoice and follows the order of the rows, by CFOP
        // and then by nfiseq, so it may differ from nfiseq.
        int seq = 0;
        // A cancelled invoice has no rows in this result and writes no items.
        for (int i = inicioItens.value(nf, itens.rows()); i < itens.rows(); ++i) {
            const TLinha q(itens, i);
            if (q.Inteiro("nfinfcod") != nf)
                break;
            // For these CSTs the base field carries the item's value plus its other expenses: a
            // CST 041 item of 100.00 with 5.00 of expenses shows 105,00. With CST 000 it shows the
            // recorded ICMS base.
            static const QStringList semBase{"060", "160", "260", "040", "140", "240", "041", "141", "241", "090", "190", "290"};
            const QString cst = q.Texto("cst");
            // Prices and quantities have four decimals and the amounts two. The reduction flag and
            // percentage at the end come ready from the statement, and go together: 1 with a
            // percentage, 0 with zero.
            QStringList l{QStringLiteral("C300"), QString::number(++seq), q.Codigo("nfiprocod", 10), q.Valor4("vun"),
                          q.Valor4("nfiqtde"), q.Texto("uveun"), q.Valor("nfivl"), q.Valor("nfivldesc"),
                          QStringLiteral("0"), q.Texto("proncm"), QString(), QString(), cst, q.Texto("cfop"),
                          semBase.contains(cst) ? q.Valor("vbcout") : q.Valor("vbc"), q.Valor("nfialiqicms"),
                          q.Valor("vicms"), q.Valor("nfibcicmsst"), zero, q.Valor("nfivlicmsst"), q.Texto("cstipi"),
                          q.Valor("vbcipi"), q.Valor("nfialiqipi"), q.Valor("nfivlipi"), q.Texto("reducao"), QString(),
                          q.Valor("percrb")};
            e.Escrever(u'C', l);
            // Regime 1 is what the statement gives for 'LP'. Any other value, an empty one
            // included, takes the branch with filled-in fields.
            const bool presumido = q.Texto("regime") == u"1";
            // Fields 15 to 18 are empty for regime 1 and zero otherwise, as fields 5 and 6 also
            // depend on it.
            const QString vazioOu = presumido ? QString() : QStringLiteral("0");
            QStringList r3{QStringLiteral("REG3"), q.Valor("nfivloutrasdesp"), q.Valor("nfivlfrete"),
                           q.Valor("nfivlseguro"), presumido ? QString() : QStringLiteral("02"),
                           presumido ? QString() : QStringLiteral("1")};
            for (int k = 7; k <= 14; ++k)
                r3 << QString();
            for (int k = 15; k <= 18; ++k)
                r3 << vazioOu;
            // COFINS comes before PIS. Both use the same code and the same base and differ in rate
            // and amount, so swapping the two groups would go unnoticed until the amounts were
            // compared.
            r3 << QStringLiteral("0") << QStringLiteral("0") << q.Texto("regime") << QString() << QString()
               << q.Texto("cstpc") << q.Valor("basepc") << q.Valor("nfialiqcofins") << q.Valor("nfivlcofins")
               << q.Texto("cstpc") << q.Valor("basepc") << q.Valor("nfialiqpis") << q.Valor("nfivlpis")
               << QStringLiteral("01") << q.Texto("estnatreceita") << q.Texto("recolhest") << QStringLiteral("1")
               << QStringLiteral("0") << QString() << QString() << QString() << QString();
            e.Escrever(u'C', r3);
        }
    }
    Aviso(QStringLiteral("REGISTRO C990: ENCERRAMENTO DO BLOCO C"));
    e.Encerrar(u'C');
}

// ---- block D ---------------------------------------------------------------------------------------------------

void TLivroDexion::BlocoD(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO D001: ABERTURA DO BLOCO D"));
    e.Escrever(u'D', {QStringLiteral("D001"), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO D020: DOCUMENTO - NOTA FISCAL DE SERVIÇO DE TRANSPORTE (CÓDIGO"));
    Aviso(QStringLiteral("07), CONHECIMENTOS DE TRANSPORTE RODOVIÁRIO DE CARGAS (CÓDIGO 08),"));
    Aviso(QStringLiteral("AQUAVIÁRIO DE CARGAS (CÓDIGO 09), AÉREO (CÓDIGO 10), FERROVIÁRIO DE CARGAS"));
    Aviso(QStringLiteral("(CÓDIGO 11) E MULTIMODAL DE CARGAS (CÓDIGO 26)"));
    // The freight bills entered, by date and entry; then the CT-e issued, in the order of their codes.
    const TResultado r = Ler(
        QStringLiteral(
            "select * from (select 0 as origem, cfrete_demi as ordem, cfrete_id as chave, 0 as ind_oper, 1 as ind_emit, "
            "cfrete_remetente_cod as cod_part, cfrete_modelo as cod_mod, '00' as cod_sit, cfrete_serie as ser, "
            "cfrete_subserie as sub, cast(cfrete_conhecimento as text) as num_doc, cfrete_demi as dt_doc, cfrete_dlan "
            "as dt_a_p, cfrete_opnfcod as cod_nat, cfrete_comp_totalserv as vl_doc, cast(cfrete_frete as text) as "
            "ind_frt, cast(cfrete_cst as text) as cst, cast(cfrete_cfop as text) as cfop, cfrete_comp_bcicms as vl_bc, "
            "cfrete_comp_aliqicms as aliq, cfrete_comp_vicms as vl_icms, cfrete_comp_isento as vl_isentas, "
            "cfrete_comp_outros as vl_outras from cfrete where") +
        QLatin1String(kPeriodoFrete) +
        QStringLiteral(
            " union all select 1, ctedtemi, ctecod, 1, 0, ctedestparcod, ctemodelo, case when "
            "coalesce(ctexml_infdeneg_nprot,'') <> '' then '04' when coalesce(ctexml_infinut_nprot,'') <> '' then '05' "
            "when coalesce(ctexml_infcanc_nprot,'') <> '' then '02' else '01' end, cteserie, '', cast(ctenum as text), "
            "ctedtemi, ctedtsai, cteopnfcod, ctevl, case when cterespseguro in (0,1,4) then '0' else '1' end, "
            "cast(cast(ctecstcod as varchar(5)) as text), cast(cast(ctecfopcod as varchar(10)) as text), ctebcicms, "
            "ctealiqicms, ctevlicms, 0, 0 from cte join ctexml on ctexmlctecod = ctecod where") +
        QLatin1String(kPeriodoCte) + QStringLiteral(") d order by origem, ordem, chave"));
    // Freight bills come before CT-e because origem, 0 or 1, leads the order; within each source
    // the date and then the key decide. The two halves of the union are matched by position, so a
    // column added to one must be added to the other at the same place.
    for (int l = 0; l < r.rows(); ++l) {
        const TLinha q(r, l);
        // The status of a CT-e is the first that applies: denied 04, disabled 05, cancelled 02,
        // otherwise 01. One that was authorised and later cancelled therefore goes out as 02.
        // Freight bills carry 00.
        e.Escrever(u'D', {QStringLiteral("D020"), q.Texto("ind_oper"), q.Texto("ind_emit"), q.Texto("cod_part"),
                          q.Texto("cod_mod"), q.Texto("cod_sit"), q.Texto("ser"), q.Texto("sub"), q.Texto("num_doc"),
                          q.Dia("dt_doc"), q.Dia("dt_a_p"), q.Texto("cod_nat"), q.Valor("vl_doc"),
                          QStringLiteral("0,00"), q.Texto("ind_frt"), q.Valor("vl_doc"), q.Texto("cst"),
                          q.Texto("cfop"), q.Valor("vl_bc"), q.Valor("aliq"), q.Valor("vl_icms"), QString(),
                          q.Valor("vl_isentas"), q.Valor("vl_outras")});
    }
    Aviso(QStringLiteral("REGISTRO D990: ENCERRAMENTO DO BLOCO D"));
    e.Encerrar(u'D');
}

// ---- block E ---------------------------------------------------------------------------------------------------

void TLivroDexion::BlocoE(TEscritorLivroFiscal& e)
{
    Aviso(QStringLiteral("REGISTRO E001: ABERTURA DO BLOCO E"));
    e.Escrever(u'E', {QStringLiteral("E001"), QStringLiteral("0")});
    Aviso(QStringLiteral("REGISTRO E300: PERIODO DA APURACAO DO ICMS"));
    e.Escrever(u'E', {QStringLiteral("E300"), CampoData(m_p.Inicio), CampoData(m_p.Fim)});
    Aviso(QStringLiteral("REGISTRO E310: CONSOLIDAÇÃO DOS VALORES DO ICMS POR CFOP"));
    {
        // The accounting value is the item's value less discount plus ST, IPI, other expenses,
        // freight and insurance: 100.00 - 10.00 + 18.00 + 5.00 + 0 + 7.00 + 0 gives 120,00. Each
        // item is rounded before the sum, as in LerTotais, so the ICMS here and in the assessment
        // agree to the cent.
        const TResultado r = Ler(
            QStringLiteral("select nficfopcod as cfop, sum(round(coalesce(nfivl,0) - coalesce(nfivldesc,0) + "
                           "coalesce(nfivlicmsst,0) + coalesce(nfivlipi,0) + coalesce(nfivloutrasdesp,0) + "
                           "coalesce(nfivlfrete,0) + coalesce(nfivlseguro,0),2)) as vcont, "
                           "sum(round(coalesce(nfibcicms,0),2)) as vbc, sum(round(coalesce(nfivlicms,0),2)) as vicms, "
                           "sum(round(coalesce(nfivlicmsst,0),2)) as vst, sum(round(coalesce(nfivlisento,0) + "
                           "coalesce(nfivloutros,0),2)) as visento from nf") +
            QLatin1String(kOperacao) + QStringLiteral(" join nfi on nfcod = nfinfcod where") + QLatin1String(kPeriodo) +
            QLatin1String(kVigente) + QStringLiteral(" group by nficfopcod order by nficfopcod"));
        for (int l = 0; l < r.rows(); ++l) {
            const TLinha q(r, l);
            e.Escrever(u'E', {QStringLiteral("E310"), q.Texto("cfop"), q.Valor("vcont"), q.Valor("vbc"),
                              q.Valor("vicms"), q.Valor("vst"), QStringLiteral("0,00"), q.Valor("visento"),
                              QStringLiteral("0,00")});
        }
    }
    // "Outros créditos" as typed, with its cents, in E340 and E360 alike.
    const qint64 outros = qint64(std::llround(m_p.OutrosCreditos * 100));
    // Rounded and not cut off, since 0.29 times 100 can come out just below 29 in floating point
    // and would lose a cent.
    const qint64 saldoAnterior = qint64(std::llround(m_p.SaldoCredorAnterior * 100));
    Aviso(QStringLiteral("REGISTRO E340: AJUSTES DA APURAÇÃO DO ICMS"));
    // The same table as in 0450, now with the amounts.
    for (const TCodigoAjuste& a : Ajustes(true)) {
        // 499 has no CFOPs and would sum to 0, so its typed amount is taken directly.
        const qint64 v = a.Montante == TCodigoAjuste::Digitado
                             ? outros
                             : Somar(a.Lista, a.Montante != TCodigoAjuste::St, a.Montante != TCodigoAjuste::Icms);
        // Codes without an amount are left out, so the register may be missing altogether in an
        // empty period.
        if (v > 0)
            e.Escrever(u'E', {QStringLiteral("E340"), QLatin1String(a.Codigo), Cents(v), QString(), QString(),
                              QStringLiteral("0"), QString::fromUtf8(a.Descricao), QLatin1String(a.Codigo)});
    }
    Aviso(QStringLiteral("REGISTRO E350: OBRIGAÇÕES DO ICMS A RECOLHER"));
    {
        // The ST of the period's sales per destination state (a client's delivery place, any other party's own);
        // the internal code first, each by state. Due the 21st of the month after the period.
        const TResultado r = Ler(
            QStringLiteral("select case when nficfopcod = 5403 then '002' else '999' end as codigo, "
                           "coalesce(case when cliparcod is not null then mc.munufsigla else mp.munufsigla end, '') as "
                           "uf, sum(round(coalesce(nfivlicmsst,0),2)) as valor from nf") +
            QLatin1String(kOperacao) +
            QStringLiteral(" join nfi on nfcod = nfinfcod and nficfopcod in (5403, 6403) join par on parcod = nfparcod "
                           "left join mun mp on mp.muncod = parmuncod left join cli on cliparcod = parcod left join mun "
                           "mc on mc.muncod = climuncodent where") +
            QLatin1String(kPeriodo) + QLatin1String(kVigente) + QStringLiteral(" group by 1, 2 order by 1, 2"));
        // Starting from the first of the month avoids the short months: a period ending on
        // 31/01/2024 goes to 01/01, then 01/02, then 21/02/2024. A period ending in December moves
        // on to January of the next year.
        const QString vencimento = CampoData(QDate(m_p.Fim.year(), m_p.Fim.month(), 1).addMonths(1).addDays(20));
        for (int l = 0; l < r.rows(); ++l) {
            const TLinha q(r, l);
            // A state whose ST is zero owes nothing and gets no line.
            if (q.Centavos("valor") <= 0)
                continue;
            // '002' marks CFOP 5403 and '999' stands for 6403. The state is written for the
            // interstate case alone, and the revenue code changes with it.
            const bool interna = q.Texto("codigo") == u"002";
            e.Escrever(u'E', {QStringLiteral("E350"), q.Texto("codigo"), q.Valor("valor"), vencimento,
                              interna ? QStringLiteral("1350") : QStringLiteral("100048"),
                              interna ? QString() : q.Texto("uf"), QString(), QStringLiteral("0"),
                              QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado"),
                              QStringLiteral("000")});
        }
    }
    Aviso(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    {
        // The own ICMS of exits and of entries, from the totals read in block 0. ST is kept apart
        // and goes to two fields of its own further on.
        const qint64 s = Somar(CfopsSaidas(), true, false), en = Somar(CfopsEntradas(), true, false);
        const qint64 st5403 = Somar(CfopSTInterna(), false, true);
        const qint64 st6403 = Somar(CfopSTInterestadual(), false, true);
        // Entries are added to the debits as a reversal, and exits to the credits, matching codes
        // 299 and 599 of E340. With exits of 500.00, entries of 300.00, other credits of 20.00 and
        // a previous balance of 50.00, v4 is 800.00, v8 is 820.00 and v10 is 870.00.
        const qint64 v4 = s + en, v8 = s + en + outros, v10 = v8 + saldoAnterior;
        // The difference goes to one side only: v11 is the credit carried forward, v12 the balance
        // due, and at least one of them is zero. In the example above v11 is 70.00 and v12 is 0.
        const qint64 v11 = v10 - v4 > 0 ? v10 - v4 : 0, v12 = v4 - v10 > 0 ? v4 - v10 : 0;
        QStringList c{QStringLiteral("E360")};
        // The order of this list is the layout of the register, zeros included: 21 amounts after
        // the name. v12 appears twice, with a zero between, and the ST of 5403 and 6403 sits in
        // the 16th and the last amount.
        for (qint64 v : {s, qint64(0), en, v4, en, outros, s, v8, saldoAnterior, v10, v11, v12, qint64(0), v12,
                         qint64(0), st5403, qint64(0), qint64(0), qint64(0), qint64(0), st6403})
            c << Cents(v);
        e.Escrever(u'E', c);
    }
    Aviso(QStringLiteral("REGISTRO E990: ENCERRAMENTO DO BLOCO E"));
    e.Encerrar(u'E');
}

} // namespace

QString GerarArquivoDexion(TDatabase& Banco, const TParametrosLivroDexion& Parametros,
                           const TEventosLivroEletronico& Eventos)
{
    // The temporary lives until Gerar has returned, which covers the references it holds to the
    // parameters and events. An empty path means that the user declined and no file was written.
    return TLivroDexion(Banco, Parametros, Eventos).Gerar();
}

} // namespace tavoren
