/*
 * Sets up the datasets of the finance registers and gives the editable ones the same life cycle
 * through their events. Registrar builds the select from the key columns and attaches the
 * handlers: opening marks the required fields, a new row gets key 0 and defaults, posting draws
 * the real key from the sequence, and the row is then written out. The constructor lists what
 * differs per table and afterwards wraps the cash desk's post with its bank check. Screens reach
 * the shared instance through DMFin().
 */
#include "UnDMFin.h"

#include "finance/services/UnDMCPR.h"
#include "finance/services/UnDMCaixa.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

namespace {

// The order of the keys fixes the parameter numbers: "cx" with cxcod and cxempparcod gives "select
// * from cx where cxcod = :0 and cxempparcod = :1". Whoever opens the dataset must bind in that
// order.
QString Selecao(const QString& tabela, const QStringList& chaves)
{
    QString sql = QStringLiteral("select * from ") + tabela;
    for (qsizetype i = 0; i < chaves.size(); ++i)
        sql += (i ? QStringLiteral(" and ") : QStringLiteral(" where ")) + chaves[i] + QStringLiteral(" = :%1").arg(i);
    return sql;
}

// Writes the same text to every listed field, "N" as well as "S" despite the name.
void Sim(TDataSet& d, std::initializer_list<const char16_t*> campos, const char* valor)
{
    for (const char16_t* c : campos)
        d[c].SetAsString(QString::fromLatin1(valor));
}

// The cash desk's bank data: a bank with its agency and account, or none of the three.
void ValidarBancoCaixa(TDataSet& d)
{
    const auto vazio = [&d](const char16_t* c) { return d[c].AsString().trimmed().isEmpty(); };
    // Only a null code means no bank; a code of 0 counts as one. An agency "0001" without a bank
    // is refused on cxbancod, while a row with all three empty passes. Spaces alone count as
    // empty.
    if (d[u"cxbancod"].IsNull()) {
        if (!vazio(u"cxag") || !vazio(u"cxcc"))
            throw TExcecaoDataSet(QStringLiteral("Informe o banco."), &d[u"cxbancod"], true);
        return;
    }
    if (vazio(u"cxag"))
        throw TExcecaoDataSet(QStringLiteral("Informe a agência."), &d[u"cxag"], true);
    if (vazio(u"cxcc"))
        throw TExcecaoDataSet(QStringLiteral("Informe a conta corrente."), &d[u"cxcc"], true);
}

} // namespace

// Members are built in the order the class declares them: update objects, then queries, then data
// sources. Each data source therefore receives the address of a query that already exists, and the
// queries are destroyed before the update objects they point to.
TDMFin::TDMFin(QObject* Dono)
    : QObject(Dono), DsTB(&QueryTB, false), DsTC(&QueryTC, false), DsTCxMv(&QueryTCxMv, false),
      DsTBon(&QueryTBon, false), DsTDvCh(&QueryTDvCh, false), DsCx(&QueryCx, false), DSCart(&QueryCart, false),
      DsGrupo_Conta(&QueryGrupo_Conta, false), DsConta(&QueryConta, false),
      DsContaBalGerenc(&QueryContaBalGerenc, false), DsCentro_Custo(&QueryCentro_Custo, false),
      DsTDVNF(&QueryTDVNF, false), DSTmex(&QTmex, false), DSRateio(&QueryRateio, false), DsCPR(&QueryCPR, false),
      DsCPRPg(&QueryCPRPg, false), DsCxMv(&QueryCxMv, false)
{
    Registrar(QueryTB, &USTB, QStringLiteral("tb"), {QStringLiteral("tbcod")}, QStringLiteral("seq_tb"),
              {QStringLiteral("tbdes")});
    Registrar(QueryTC, &USTC, QStringLiteral("tc"), {QStringLiteral("tccod")}, QStringLiteral("seq_tc"),
              {QStringLiteral("tcdes"), QStringLiteral("tctdoc"), QStringLiteral("tcbaidoc"), QStringLiteral("tclancx"),
               QStringLiteral("tccancdoc"), QStringLiteral("tccom")},
              &TDMFin::PadroesTipoCobranca);
    Registrar(QueryTCxMv, &USTCxMv, QStringLiteral("tcxmv"), {QStringLiteral("tcxmvcod")}, QStringLiteral("seq_tcxmv"),
              {QStringLiteral("tcxmvdes"), QStringLiteral("tcxmvsigla")});
    Registrar(QueryTBon, &USTBon, QStringLiteral("tbon"), {QStringLiteral("tboncod")}, QStringLiteral("seq_tbon"),
              {QStringLiteral("tbondes")}, &TDMFin::PadroesTipoBonus);
    Registrar(QueryTDvCh, &USTDvCh, QStringLiteral("tdvch"), {QStringLiteral("tdvchcod")}, QStringLiteral("seq_tdvch"),
              {QStringLiteral("tdvchdes")});
    // The key has two columns, but only the first, cxcod, comes from the sequence; the company is
    // taken from the session when the row is created.
    Registrar(QueryCx, &USCx, QStringLiteral("cx"), {QStringLiteral("cxcod"), QStringLiteral("cxempparcod")},
              QStringLiteral("seq_cx"), {QStringLiteral("cxdes"), QStringLiteral("cxtipo")},
              [](TDataSet& d) {
                  d[u"cxempparcod"].SetAsInteger(Sessao().Empresa);
                  d[u"cxtipo"].SetAsString(QStringLiteral("CAIXA"));
                  d[u"cxsta"].SetAsString(QStringLiteral("A"));
              });
    Registrar(QueryCart, &USCart, QStringLiteral("carteiras"), {QStringLiteral("cart_codigo")},
              QStringLiteral("seq_carteira"), {});
    Registrar(QueryGrupo_Conta, &USGrupo_Conta, QStringLiteral("grupo_conta"), {QStringLiteral("gc_id")},
              QStringLiteral("seq_gc"), {QStringLiteral("gc_descricao"), QStringLiteral("gc_codigo")});
    Registrar(QueryConta, &USConta, QStringLiteral("conta"), {QStringLiteral("conta_id")}, QStringLiteral("seq_conta"),
              {QStringLiteral("conta_descricao"), QStringLiteral("conta_codigo"), QStringLiteral("conta_gc_id"),
               QStringLiteral("conta_tipo_conta")},
              &TDMFin::PadroesConta);
    // Without an update object Registrar stops after setting the name and the select, so this
    // dataset gets no defaults, key or write handlers. The same goes for QueryRateio below.
    Registrar(QueryContaBalGerenc, nullptr, QStringLiteral("contabalgerenc"), {QStringLiteral("contabalgerenccod")},
              QString(), {});
    Registrar(QueryCentro_Custo, &USCentro_Custo, QStringLiteral("centro_custo"), {QStringLiteral("cc_id")},
              QStringLiteral("seq_cc"), {QStringLiteral("cc_descricao")});
    Registrar(QueryTDVNF, &USTDVNF, QStringLiteral("tdvnf"), {QStringLiteral("tdvnf_id")}, QStringLiteral("seq_tdvnf"),
              {QStringLiteral("tdvnf_descricao")});
    Registrar(QTmex, &USTmex, QStringLiteral("tme"), {QStringLiteral("tmecod")}, QStringLiteral("seq_tme"),
              {QStringLiteral("tmedes"), QStringLiteral("tmettme")});
    Registrar(QueryRateio, nullptr, QStringLiteral("rateio_conta"),
              {QStringLiteral("rc_cprcod"), QStringLiteral("rc_cprempparcod")}, QString(), {});
    // The last three datasets skip Registrar: they receive only their select here, with no update
    // object or event handlers.
    QueryCPR.SetSQL(SQLContaPorCodigo());
    // A null status compared with 'D' would be null and drop the row, so coalesce keeps
    // installments that have no status yet. The description comes from a subselect, which leaves
    // an installment in the list even when its collection type is not found.
    QueryCPRPg.SetSQL(QStringLiteral("select cprpg.*, (select tcdes from tc where tccod = cprpgtccod) as tcdes "
                                     "from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1 and "
                                     "coalesce(cprpgsta, '') <> 'D'"));
    QueryCxMv.SetSQL(SQLMovimentoCaixaPorCodigo());
    // This must follow Registrar, which assigns BeforePost and would otherwise overwrite the
    // check. The earlier handler is copied into the lambda before being replaced, and it runs
    // second, so a refused cash desk takes no number from the sequence.
    QueryCx.BeforePost = [this, anterior = QueryCx.BeforePost](TDataSet& d) {
        ValidarBancoCaixa(d);
        anterior(d);
    };
}

TDMFin::~TDMFin() = default;

// The handlers capture their lists and names by value because they run long after the
// constructor's temporaries are gone. The first entry of Chaves must be the integer key that the
// sequence fills.
void TDMFin::Registrar(TQuery& Query, TUpdateSQL* Atualizacao, const QString& Tabela, const QStringList& Chaves,
                       const QString& Sequencia, const QStringList& Obrigatorios,
                       std::function<void(TDataSet&)> Padroes)
{
    Query.Name = QStringLiteral("Query") + Tabela;
    Query.SetSQL(Selecao(Tabela, Chaves));
    if (!Atualizacao)
        return; // read only
    *Atualizacao = TUpdateSQL::Table(Tabela, Chaves);
    Query.SetUpdateObject(Atualizacao);
    Query.SetCachedUpdates(true);
    // Applied after each open, to the fields that open produced; a listed name absent from the
    // result is passed over without an error.
    Query.AfterOpen = [Obrigatorios](TDataSet& d) {
        for (const QString& c : Obrigatorios)
            if (TField* f = d.FindField(c))
                f->SetRequired(true);
    };
    // 0 stands for "no key yet" until the post. It is set before the defaults, so a Padroes
    // function could still override it.
    Query.OnNewRecord = [Chaves, Padroes](TDataSet& d) {
        d[Chaves.first()].SetAsInteger(0);
        if (Padroes)
            Padroes(d);
    };
    Query.BeforePost = [Tabela, Chaves, Sequencia](TDataSet& d) {
        PrepararSQLGravacao(d, Tabela, Chaves);
        // Only a new row without a positive key draws a number: an edited row keeps its key, and
        // so does an insert that already carries, say, 15. A sequence does not take numbers back,
        // so a post that fails later leaves a gap.
        if (d.State() == TDataSetState::dsInsert && !Sequencia.isEmpty() && d[Chaves.first()].AsInteger() <= 0)
            d[Chaves.first()].SetAsInteger(
                AbrirConsultaValor(QStringLiteral("select nextval ('%1')").arg(Sequencia)).toInt());
    };
    // With cached updates on, a post or deletion stays in the dataset's cache; these two handlers
    // send it to the database straight away.
    Query.AfterPost = [](TDataSet& d) { AplicarAtualizacoesPendentes(d, true); };
    Query.AfterDelete = [](TDataSet& d) { AplicarAtualizacoesTransacao(d); };
}

void TDMFin::PadroesTipoCobranca(TDataSet& d)
{
    // Four of these are also required fields in the constructor, so the defaults leave the user
    // only tcdes and tctdoc to fill in; tcstaac gets its value without being required.
    Sim(d, {u"tcbaidoc", u"tclancx", u"tccancdoc", u"tccom", u"tcstaac"}, "N");
}

void TDMFin::PadroesTipoBonus(TDataSet& d)
{
    Sim(d, {u"tbonpp"}, "N");
}

void TDMFin::PadroesConta(TDataSet& d)
{
    // conta_tipo_conta is required but gets no default, so the user has to choose it; DirecaoConta
    // gives a meaning to any text, even an empty one.
    d[u"conta_status"].SetAsString(QStringLiteral("A"));
    Sim(d, {u"conta_showtela_opnf", u"conta_showtela_cpr", u"conta_showtela_cxmv", u"conta_showtela_estorno",
            u"conta_showtela_antecipacao", u"conta_showtela_renegociacao", u"contaapresentafluxocaixa"},
        "S");
}

QChar TDMFin::DirecaoConta(const QString& Tipo)
{
    // Spaces and case are ignored: " r " gives 'C', while empty or unknown text falls through to
    // 'D'.
    const QString t = Tipo.trimmed().toUpper();
    return t == QLatin1String("R") || t == QLatin1String("E") ? QLatin1Char('C') : QLatin1Char('D');
}

TDMFin& DMFin()
{
    // Built once, at the first call, and never deleted, so its destructor does not run at program
    // exit, when objects it relies on may already be gone. It has no owner.
    static TDMFin* modulo = new TDMFin;
    return *modulo;
}

} // namespace tavoren
