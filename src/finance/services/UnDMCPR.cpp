/*
 * Saves, cancels and reinstates an account entry together with its installments and the titles
 * made from them. On a save the entry's row comes first: its post totals the installments and
 * picks the number sequence, and once the row is applied its key is copied into the installments,
 * which are then applied too. Cancellation and reversal work on the stored rows instead: they lock
 * the entry, change installments and titles through their own modules inside one transaction, then
 * read the entry again. The entry must therefore be open before either is called.
 */
#include "UnDMCPR.h"

#include "UnDMDoc.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {

std::vector<TFieldDef> CamposParcela()
{
    std::vector<TFieldDef> campos{TFieldDef("cprpgcod").DisplayLabel(QStringLiteral("Parcela"))};
    for (const char* nome :
         {"cprpgcprempparcod", "cprpgcprcod", "cprpgdvenc", "cprpgdvenco", "cprpgv", "cprpgmultav", "cprpgmultaperc",
          "cprpgmoradiav", "cprpgmoradiaperc", "cprpgdescv", "cprpgdescperc", "cprpgtccod", "cprpgtccodo", "cprpgobs",
          "cprpgsta", "cprpgcodo", "cprpgefetcod", "cprpgdbai", "cprpgvbai", "cprpgdpag", "cprpgfunparcod",
          "cprpgbancod", "cprpgag", "cprpgcc", "cprpgnumdoc", "cprpgsit", "cprpgdsit", "cprpgobssit", "cprpgcxcod",
          "cprpgtdvchcod", "cprpgreapdvch", "cprpgdevv", "cprpgnn", "cprpgstsequifax", "cprpg_d_lanc",
          "cprpg_d_competencia", "cprpg_arq_remessa", "cprpgobsbol", "cprpg_email_enviado", "cprpgcedparcod",
          "cprpgcedbolagced", "cprpgcedbolccced", "cprpgcedboldvag", "cprpgcedboldvcc"})
        campos.push_back(TFieldDef(nome));
    return campos;
}

std::vector<TFieldDef> CamposConta()
{
    const auto campo = [](const char* nome, const char* rotulo) {
        return TFieldDef(nome).DisplayLabel(QString::fromUtf8(rotulo));
    };
    return {campo("cprcod", "Código"), campo("cprempparcod", "Empresa"), campo("cprtipo", "Tipo"),
            TFieldDef("cprmodg"), campo("cprparcod", "Parceiro"), campo("cprdocnum", "Doc - Nota Fiscal"),
            campo("cprdocserie", "Série"), TFieldDef("cprprev"), campo("cprdemi", "Dt. Emi."),
            campo("cprdlan", "Dt. Lan."), campo("cprvt", "Valor"), campo("cprvtpg", "Valor Pago"),
            campo("cprobs", "Observação"), campo("cprfunparcod", "Funcionário"), campo("cprnat", "Natureza"),
            campo("cprrcaparcod", "RCA"), campo("cprdevparcod", "Devedor"), campo("cpr_cart_codigo", "Carteira"),
            campo("cpr_conta_id", "Conta"), campo("cpr_cc_id", "Centro de Custo"),
            campo("cpr_notafiscal", "Nota Fiscal"), TFieldDef("cprsta")};
}

} // namespace

// The parameters run code then company, the reverse of the key columns given to TUpdateSQL::Table,
// so the lists passed to Abrir must keep this order.
QString SQLContaPorCodigo() { return QStringLiteral("select * from cpr where cprcod = :0 and cprempparcod = :1"); }

// Company 3 gives "seq_cpr3". TDMCprCprpg draws from the same name, so entries saved by either
// module share one numbering per company.
QString SequenciaContas(int Empresa) { return QStringLiteral("seq_cpr") + QString::number(Empresa); }

// ---- one installment ------------------------------------------------------------------------------------------

TDMCprpg::TDMCprpg(QObject* Dono)
    : TDataModuleBase({QStringLiteral("select * from cprpg where cprpgcod =:0 and cprpgcprcod =:1 and "
                                      "cprpgcprempparcod =:2"),
                       CamposParcela(),
                       TUpdateSQL::Table(QStringLiteral("cprpg"),
                                         {QStringLiteral("cprpgcprempparcod"), QStringLiteral("cprpgcprcod"),
                                          QStringLiteral("cprpgcod")},
                                         true)},
                      Dono)
{
    DefinirSequencia({}); // the caller numbers the installments
}

// Whatever user the row held is replaced at each post, so a cancelled or reinstated installment
// carries the user who did that, not the one who entered it.
void TDMCprpg::QBeforePost(TDataSet& DataSet)
{
    TDataModuleBase::QBeforePost(DataSet);
    DataSet[u"cprpgfunparcod"].SetAsInteger(Sessao().Usuario);
}

// Works on the row the query stands on and keeps it in the table with status 'X'. The save goes
// through QBeforePost, which also changes the installment's user.
bool TDMCprpg::Cancelar()
{
    Alterar();
    Q[u"cprpgsta"].SetAsString(QStringLiteral("X"));
    return Gravar();
}

// ---- one entry ------------------------------------------------------------------------------------------------

TDMCPR::TDMCPR(QObject* Dono)
    : TDataModuleBase({SQLContaPorCodigo(), CamposConta(),
                       TUpdateSQL::Table(QStringLiteral("cpr"),
                                         {QStringLiteral("cprempparcod"), QStringLiteral("cprcod")}, true)},
                      Dono)
{
}

TDMCPR::~TDMCPR() = default;

// Without a current row the logged-in company stands in. Together with the 0 from Codigo, this
// lets getCprpg build a filter even when no entry is open.
int TDMCPR::Empresa() const
{
    return Q.Active() && !Q.IsEmpty() ? Q[u"cprempparcod"].AsInteger() : Sessao().Empresa;
}

int TDMCPR::Codigo() const
{
    return Q.Active() && !Q.IsEmpty() ? Q[u"cprcod"].AsInteger() : 0;
}

// The filter takes the code and company at the first call, so the entry has to be open by then.
// Later calls return the same object with its unsaved edits, which the save relies on when it
// totals the installments and gives them their key.
TDMCprpg& TDMCPR::getCprpg()
{
    if (!m_cprpg) {
        m_cprpg = std::make_unique<TDMCprpg>();
        m_cprpg->AbrirComFiltro(QStringLiteral(" cprpgcprcod =:0 and cprpgcprempparcod =:1"),
                                QVariantList{Codigo(), Empresa()});
    }
    return *m_cprpg;
}

// The total is derived, not typed: installments of 100.00 and 50.50 make cprvt 150.50, whatever
// the field held before.
void TDMCPR::QBeforePost(TDataSet& DataSet)
{
    const int empresa = DataSet[u"cprempparcod"].AsInteger();
    // The sequence depends on the row's company, so it is chosen at each post and before the base
    // class's QBeforePost runs.
    DefinirSequencia(SequenciaContas(empresa));
    DataSet[u"cprfunparcod"].SetAsInteger(Sessao().Usuario);
    // The debtor follows the partner on each post here, while TDMCprCprpg leaves it alone on an
    // edit that does not change the partner.
    DataSet[u"cprdevparcod"].SetValue(DataSet[u"cprparcod"].Value());
    TDMCprpg& parcelas = getCprpg();
    TDecimal total;
    {
        TControlesDesligados guarda(parcelas.Q);
        parcelas.Q.VisitarRegistros([&](bool) { total = total + parcelas.Q[u"cprpgv"].AsDecimal(); });
    }
    DataSet[u"cprvt"].SetAsDecimal(total);
    TDataModuleBase::QBeforePost(DataSet);
}

void TDMCPR::AposAplicarAtualizacoes()
{
    // The installments take the entry's key and are saved in its transaction.
    TDMCprpg& parcelas = getCprpg();
    // The key is read only now because a new entry may get its code during the save. An
    // installment added before that could not yet know it.
    const int codigo = Q[u"cprcod"].AsInteger();
    const int empresa = Q[u"cprempparcod"].AsInteger();
    {
        TControlesDesligados guarda(parcelas.Q);
        parcelas.Q.VisitarRegistros([&](bool) {
            parcelas.Q.Edit();
            parcelas.Q[u"cprpgcprcod"].SetAsInteger(codigo);
            parcelas.Q[u"cprpgcprempparcod"].SetAsInteger(empresa);
            parcelas.Q.Post();
        });
    }
    if (parcelas.Q.UpdatesPending())
        parcelas.AplicarAtualizacoes();
}

// The installments' cached changes are confirmed only at this stage, apart from their being
// applied. The pointer is tested directly because getCprpg would open a list just to confirm it.
void TDMCPR::AposConfirmarAtualizacoes()
{
    if (m_cprpg)
        m_cprpg->Q.CommitUpdates();
}

// The row lock lasts until the transaction ends, so this must be called inside
// TControleTransacao::Executar. With no entry open the search is for code 0, and finding no row
// raises the error.
void TDMCPR::BloquearConta()
{
    if (!ExisteRegistro(QStringLiteral("select 1 from cpr where cprcod = :0 and cprempparcod = :1 for update"),
                        QVariantList{Codigo(), Empresa()}))
        throw std::runtime_error("Conta não encontrada.");
}

void TDMCPR::CancelarTitulo()
{
    // Both values are kept from the start, so the filters, the title search and the final reading
    // all refer to the same entry.
    const int codigo = Codigo(), empresa = Empresa();
    TControleTransacao::Executar(this, [&] {
        BloquearConta();
        TDMCprpg& parcelas = getCprpg();
        // The list is read again once the lock is held, so the loop works on the stored
        // installments and not on what was loaded earlier.
        parcelas.AbrirComFiltro(QStringLiteral(" cprpgcprcod =:0 and cprpgcprempparcod =:1"),
                                QVariantList{codigo, empresa});
        for (parcelas.Q.First(); !parcelas.Q.Eof(); parcelas.Q.Next())
            parcelas.Cancelar();
        // The entry's live titles, locked in code order (as the title services lock them).
        TQuery titulos(QStringLiteral("select docempparcod, doccod from doc where doccod in (select distinct "
                                      "cdedoccod from cde where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1) "
                                      "and docempparcod = :2 and coalesce(docsta, '') <> 'EX' order by doccod for update"));
        // The coalesce keeps titles whose status is null, since a bare comparison with null would
        // drop them. Titles already 'EX' are left out, so one cancelled earlier on its own is not
        // cancelled twice.
        titulos.Open(QVariantList{codigo, empresa, empresa});
        for (; !titulos.Eof(); titulos.Next()) {
            TDMDoc titulo;
            titulo.Abrir(QVariantList{titulos[u"doccod"].AsInteger(), empresa});
            titulo.Cancelar();
        }
    });
    // The changes were written through other queries or a refiltered list, so the entry and, if it
    // was ever opened, the installment list are loaded again.
    Abrir(QVariantList{codigo, empresa});
    if (m_cprpg)
        m_cprpg->AbrirComFiltro(QStringLiteral(" cprpgcprcod =:0 and cprpgcprempparcod =:1"),
                                QVariantList{codigo, empresa});
}

// Runs in three stages: read the installments with their titles, check them all, then write.
// Nothing is changed until both the installments and the titles have passed.
void TDMCPR::EstornarCancelamento()
{
    const int codigo = Codigo(), empresa = Empresa();
    TControleTransacao::Executar(this, [&] {
        BloquearConta();
        // The left join keeps an installment that has no title, as a row with cdedoccod 0. The
        // status to restore is worked out here: an installment tied to title 1001 gets 'E', and
        // one without a title gets 'A' because null > 0 is not true.
        TQuery linhas(QStringLiteral(
            "select cprpgcprempparcod, cprpgcprcod, cprpgcod, coalesce(cprpgsta, '') as cprpgsta, "
            "coalesce(cdedoccod, 0) as cdedoccod, case when cdedoccod > 0 then 'E' else 'A' end as sta "
            "from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
            "left join cde on cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and "
            "cdecprpgcod = cprpgcod where cprcod = :0 and cprempparcod = :1 order by cprpgcod"));
        linhas.Open(QVariantList{codigo, empresa});
        // An entry without installments counts as not cancelled and is refused. Otherwise one
        // exception is enough: statuses X, X, E leave the flag false.
        bool cancelada = !linhas.IsEmpty();
        linhas.VisitarRegistros([&](bool) { cancelada = cancelada && linhas[u"cprpgsta"].AsString() == u"X"; });
        if (!cancelada)
            throw std::runtime_error("O cancelamento não pode ser estornado: a conta não está cancelada.");
        // Its titles locked in code order and each still as the cancellation left it.
        TQuery titulos(QStringLiteral("select doccod, docnum, coalesce(trim(docsta), '') as docsta from doc where "
                                      "docempparcod = :0 and doccod in (select cdedoccod from cde where "
                                      "cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2) order by doccod for update"));
        // The status is selected rather than filtered on, so a title that has left 'EX' is found
        // and named instead of being silently skipped. The locks hold that answer until the
        // writing below is done.
        titulos.Open(QVariantList{empresa, codigo, empresa});
        for (; !titulos.Eof(); titulos.Next())
            if (titulos[u"docsta"].AsString() != u"EX")
                throw std::runtime_error(
                    (QStringLiteral("O cancelamento não pode ser estornado: o documento %1 (Cod.Lanc %2) mudou de "
                                    "situação depois do cancelamento da conta (situação %3).")
                         .arg(titulos[u"docnum"].AsString().trimmed(), titulos[u"doccod"].AsString(),
                              titulos[u"docsta"].AsString()))
                        .toStdString());
        // The second walk uses the rows already read, including their computed status, so the
        // updates made on the way do not alter what is restored.
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            if (const int doc = linhas[u"cdedoccod"].AsInteger(); doc > 0) {
                TDMDoc titulo;
                titulo.Abrir(QVariantList{doc, empresa});
                titulo.EstornarCancelamento();
            }
            // A separate module opened by the full key is used for each row, which leaves the
            // installment list held by m_cprpg untouched until it is reloaded at the end.
            TDMCprpg parcela;
            parcela.Abrir(QVariantList{linhas[u"cprpgcod"].AsInteger(), codigo, empresa});
            parcela.Alterar();
            parcela.Q[u"cprpgsta"].SetAsString(linhas[u"sta"].AsString());
            parcela.Q[u"cprpgobs"].Clear();
            parcela.Gravar();
        }
    });
    Abrir(QVariantList{codigo, empresa});
    if (m_cprpg)
        m_cprpg->AbrirComFiltro(QStringLiteral(" cprpgcprcod =:0 and cprpgcprempparcod =:1"),
                                QVariantList{codigo, empresa});
}

} // namespace tavoren
