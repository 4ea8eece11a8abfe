/*
 * Edits an account entry and its installments as a master and detail pair held in cached updates.
 * Moving to an entry loads its installments, and new rows on either side start with code 0 in
 * place of the entry's number. Posting the entry checks it against the installment list and draws
 * its number, which is then copied into each installment. Gravar drives this sequence and applies
 * both datasets together. The installments must therefore be posted before the entry, because its
 * checks read them.
 */
#include "UnDMCprCprpg.h"

#include "UnDMCPR.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <QSet>

namespace tavoren {

namespace {

// The entry's columns (all of cpr but cprprovisionado); those its save does not write are read only.
std::vector<TFieldDef> CamposConta()
{
    std::vector<TFieldDef> campos;
    for (const char* nome :
         {"cprcod", "cprempparcod", "cprtipo", "cprmodg", "cprparcod", "cprdocnum", "cprdocserie", "cprprev",
          "cprdemi", "cprdlan", "cprvt", "cprvtpg", "cprobs", "cprfunparcod", "cprnat", "cprrcaparcod", "cprdevparcod",
          "cpr_cart_codigo", "cpr_conta_id", "cpr_cc_id", "cpr_notafiscal", "cprfolhacod", "cprctecod", "cprsta",
          "cpr_d_competencia", "cprnfcod"})
        campos.push_back(TFieldDef(nome));
    for (const char* nome : {"cpr_ccc_id", "cprccpcgcccod", "cprccpcgpcgcod", "cprpcgcod", "cprservcod"})
        campos.push_back(TFieldDef(nome).NoUpdate());
    return campos;
}

std::vector<TFieldDef> CamposParcelas()
{
    // tcdes comes from the join with tc and is not a column of cprpg, hence its exclusion from
    // updates.
    std::vector<TFieldDef> campos{
        TFieldDef("cprpgcod").DisplayLabel(QStringLiteral("Número da Parcela")).Required(),
        TFieldDef("cprpgv").DisplayLabel(QStringLiteral("Valor da Parcela")).Required(),
        TFieldDef("cprpgtccod").DisplayLabel(QStringLiteral("Tipo de Cobrança")).Required(),
        TFieldDef("tcdes").DisplayLabel(QStringLiteral("Cobranca")).NoUpdate()};
    for (const char* nome :
         {"cprpgcprempparcod", "cprpgcprcod", "cprpgdvenc", "cprpgmultav", "cprpgmultaperc", "cprpgmoradiav",
          "cprpgmoradiaperc", "cprpgdescv", "cprpgdescperc", "cprpgsta", "cprpgfunparcod", "cprpgdvenco",
          "cprpg_d_lanc", "cprpg_d_competencia", "cprpgparc", "cprpgtccodo"})
        campos.push_back(TFieldDef(nome));
    return campos;
}

} // namespace

TDMCprCprpg::TDMCprCprpg(QObject* Dono)
    : QObject(Dono),
      UsCPR(TUpdateSQL::Table(QStringLiteral("cpr"), {QStringLiteral("cprempparcod"), QStringLiteral("cprcod")}, true)),
      UsCPRPg(TUpdateSQL::Table(QStringLiteral("cprpg"),
                                {QStringLiteral("cprpgcprempparcod"), QStringLiteral("cprpgcprcod"),
                                 QStringLiteral("cprpgcod")},
                                true)),
      DsCPR(&QCPR, false), DsCPRPg(&QCPRPg, false)
{
    setObjectName(QString()); // several may live at once
    QCPR.Name = QStringLiteral("QCPR");
    QCPR.SetSQL(SQLContaPorCodigo());
    QCPR.SetFieldDefs(CamposConta());
    QCPR.SetUpdateObject(&UsCPR);
    QCPR.SetCachedUpdates(true);
    QCPRPg.Name = QStringLiteral("QCPRPg");
    // Installments with status 'D' or 'X' are left out, as are those with a null status, because
    // the test against null does not hold. The count, sum and numbering checks of AntesGravarConta
    // see only what this query lists.
    QCPRPg.SetSQL(QStringLiteral("select cprpg.*, tcdes from cprpg join tc on cprpgtccod = tccod where cprpgcprcod=:0 "
                                 "and cprpgcprempparcod=:1 and cprpgsta not in ('D','X') order by cprpgcod"));
    QCPRPg.SetFieldDefs(CamposParcelas());
    QCPRPg.SetUpdateObject(&UsCPRPg);
    QCPRPg.SetCachedUpdates(true);

    QCPR.OnNewRecord = [this](TDataSet& d) { NovaConta(d); };
    QCPR.BeforeEdit = [this](TDataSet& d) { AntesEditarConta(d); };
    QCPR.BeforePost = [this](TDataSet& d) { AntesGravarConta(d); };
    QCPR.AfterPost = [this](TDataSet& d) { AposGravarConta(d); };
    // Keeps the detail list in step with the master: each move to another entry reloads the
    // installments.
    QCPR.AfterScroll = [this](TDataSet&) { AbrirParcelas(); };
    QCPR.AfterOpen = [this](TDataSet& d) {
        // A total typed while the entry is edited or inserted must be above zero.
        d[u"cprvt"].OnChange = [this](TField& f) {
            if (m_validandoTotal || !QCPR.IsEditing())
                return;
            if (!f.IsNull() && f.AsFloat() > 0)
                return;
            // Writing 0 fires OnChange again while the dataset is still editing. The flag makes
            // that nested call return at once. After typing -5 the field is left at 0 and the
            // error is raised once.
            m_validandoTotal = true;
            f.SetAsFloat(0);
            m_validandoTotal = false;
            throw TExcecaoDataSet(QStringLiteral("Valor deve ser maior que zero."), &f, true);
        };
    };
    QCPRPg.OnNewRecord = [this](TDataSet& d) { NovaParcela(d); };
    QCPRPg.BeforePost = [this](TDataSet& d) { AntesGravarParcela(d); };
}

// The entry is looked up only in the logged-in company. If the code is not found, the installments
// are opened for code 0.
void TDMCprCprpg::Abrir(int Conta)
{
    QCPR.Close();
    QCPR.Open(QVariantList{Conta, Sessao().Empresa});
    AbrirParcelas();
}

void TDMCprCprpg::AbrirParcelas()
{
    // A new entry has no installments yet: the list starts empty without asking the server (entries written one
    // after another, as the payroll writes them, cost their own rows only).
    if (QCPR.State() == TDataSetState::dsInsert && QCPRPg.Active() && !QCPRPg.IsEditing() && !QCPRPg.UpdatesPending()) {
        // This shortcut needs the list to be open already and free of unsaved work. In other cases
        // the query is closed and opened again below.
        QCPRPg.Esvaziar();
        return;
    }
    const bool temConta = QCPR.Active() && !QCPR.IsEmpty();
    QCPRPg.Close();
    QCPRPg.Open(QVariantList{temConta ? QCPR[u"cprcod"].AsInteger() : 0,
                             temConta ? QCPR[u"cprempparcod"].AsInteger() : Sessao().Empresa});
}

// The code stays 0 until AntesGravarConta draws the real one. Both dates come from a single
// reading of the server's clock, so they agree with each other and do not depend on the station's.
void TDMCprCprpg::NovaConta(TDataSet& d)
{
    const QDateTime agora = ObterDataHoraServidor();
    d[u"cprcod"].SetAsInteger(0);
    d[u"cprempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"cprfunparcod"].SetAsInteger(Sessao().Usuario);
    d[u"cprprev"].SetAsString(QStringLiteral("N"));
    d[u"cprdemi"].SetAsDateTime(agora);
    d[u"cprdlan"].SetAsDateTime(agora);
    d[u"cprnat"].SetAsString(QStringLiteral("A"));
    d[u"cprdevparcod"].SetAsInteger(0);
}

// Raising here stops the edit before it begins. A VerificarEdicao callback replaces the built-in
// test entirely, so whoever sets it takes over the whole decision. Without one, a single title in
// 'BA' or 'LA' is enough to refuse.
void TDMCprCprpg::AntesEditarConta(TDataSet& d)
{
    if (VerificarEdicao) {
        VerificarEdicao(d);
        return;
    }
    if (ExisteRegistro(QStringLiteral("select 1 from cde join doc on docempparcod = cdecprpgcprempparcod and doccod = "
                                      "cdedoccod where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1 and docsta in "
                                      "('BA','LA')"),
                       QVariantList{d[u"cprcod"].AsInteger(), d[u"cprempparcod"].AsInteger()}))
        throw std::runtime_error("Esta conta possui parcelas que já foram efetivadas! Não é possivel alterar as parcelas "
                                 "que já foram efetivadas.");
}

void TDMCprCprpg::NovaParcela(TDataSet& d)
{
    d[u"cprpgcprempparcod"].SetAsInteger(QCPR[u"cprempparcod"].AsInteger());
    // A placeholder: AntesGravarParcela copies the entry's code over it, and AposGravarConta does
    // so again once the number is known.
    d[u"cprpgcprcod"].SetAsInteger(0);
    d[u"cprpgmoradiav"].SetAsFloat(0);
    d[u"cprpgdescv"].SetAsFloat(0);
    // The status depends on the entry: 'A' when it has a cprnfcod above zero, otherwise 'E'.
    d[u"cprpgsta"].SetAsString(QCPR[u"cprnfcod"].AsInteger() > 0 ? QStringLiteral("A") : QStringLiteral("E"));
    d[u"cprpg_d_lanc"].SetValue(QCPR[u"cprdlan"].Value());
}

void TDMCprCprpg::AntesGravarParcela(TDataSet& d)
{
    // A null amount is refused as well as zero or a negative one, provided it reads as 0.
    if (!(d[u"cprpgv"].AsFloat() > 0))
        throw TExcecaoDataSet(QStringLiteral("O valor da parcela deve ser maior que zero."), &d[u"cprpgv"], true);
    if (d[u"cprpgtccod"].AsInteger() < 1)
        throw TExcecaoDataSet(QStringLiteral("Informe o tipo de cobrança da parcela."), &d[u"cprpgtccod"], true);
    ValidarCamposObrigatorios(d);
    d[u"cprpgfunparcod"].SetAsInteger(Sessao().Usuario);
    const QString tipo = QCPR[u"cprtipo"].AsString().trimmed();
    const QString numero = d[u"cprpgcod"].AsString();
    // For types CPO and CPF the text holds number and count, so installment 2 of a list of three
    // becomes "2 / 3"; other types get just "2". The count is the one at the moment of posting,
    // and the second post in AposGravarConta brings it up to date for installments entered early.
    d[u"cprpgparc"].SetAsString(tipo == u"CPO" || tipo == u"CPF"
                                    ? numero + QStringLiteral(" / ") + QString::number(QCPRPg.RecordCount())
                                    : numero);
    d[u"cprpgcprcod"].SetAsInteger(QCPR[u"cprcod"].AsInteger());
}

// The checks come first and the number is drawn last, so an entry refused here uses up no sequence
// value.
void TDMCprCprpg::AntesGravarConta(TDataSet& d)
{
    ValidarCamposObrigatorios(d);
    int quantidade = 0;
    double soma = 0;
    QSet<int> numeros;
    {
        TControlesDesligados guarda(QCPRPg);
        QCPRPg.VisitarRegistros([&](bool) {
            ++quantidade;
            soma += QCPRPg[u"cprpgv"].AsFloat();
            numeros.insert(QCPRPg[u"cprpgcod"].AsInteger());
        });
    }
    if (quantidade == 0)
        throw std::runtime_error("Uma conta deve ter ao menos uma parcela.");
    // Comparing the texts rounded to two places absorbs the binary error of the sum: 0.1 + 0.2 is
    // slightly above 0.3 as a double, yet both sides read "0.30".
    if (FormatFloat(QStringLiteral("#0.00"), soma) != FormatFloat(QStringLiteral("#0.00"), d[u"cprvt"].AsFloat()))
        throw TExcecaoDataSet(QStringLiteral("Valor total da conta não confere com o valor total das parcelas."),
                              &d[u"cprvt"], true);
    // Looking for each number from 1 to the count catches gaps and duplicates alike: 1, 2, 4 fails
    // at 3, and 1, 1, 2 also fails at 3 because the set holds only two values.
    for (int i = 1; i <= quantidade; ++i)
        if (!numeros.contains(i))
            throw std::runtime_error("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de "
                                     "parcelas.\r\nElas devem começar com 1 e ir aumentando de uma em uma.");
    // The search for a copy applies to new entries only. Its "is not distinct from" tests let a
    // missing series match another missing series, which "=" would not. An earlier entry whose
    // installments are all 'X' does not count, so a cancelled entry can be entered again.
    const bool inserindo = d.State() == TDataSetState::dsInsert;
    const int empresa = d[u"cprempparcod"].AsInteger();
    // An entry without a document (a payroll's, one per employee and item; a voucher's, document 0) is no copy of
    // another.
    if (inserindo && !d[u"cprdocnum"].IsNull() && d[u"cprdocnum"].AsInteger() != 0
        && ExisteRegistro(QStringLiteral("select 1 from cpr where cprempparcod = :0 and cprdocnum is not distinct from "
                                         ":1 and cprdocserie is not distinct from :2 and cprparcod is not distinct from "
                                         ":3 and cprvt = :4 and exists (select 1 from cprpg where cprpgcprempparcod = "
                                         "cprempparcod and cprpgcprcod = cprcod and coalesce(cprpgsta, '') <> 'X')"),
                          QVariantList{empresa, d[u"cprdocnum"].Value(), d[u"cprdocserie"].Value(),
                                       d[u"cprparcod"].Value(), d[u"cprvt"].AsDecimal().Texto()}))
        throw std::runtime_error((QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: ")
                                  + d[u"cprparcod"].AsString() + QStringLiteral("\r\nNum Nota: ")
                                  + d[u"cprdocnum"].AsString() + QStringLiteral("\r\nSérie Nota: ")
                                  + d[u"cprdocserie"].AsString() + QStringLiteral("\r\nValor: ")
                                  + FormatFloat(QStringLiteral("#,##0.00"), d[u"cprvt"].AsFloat())
                                  + QStringLiteral("\r\n"))
                                     .toStdString());
    // On an edit the debtor is replaced only if the partner changed, so a different debtor already
    // on the entry survives other corrections.
    if (inserindo || d[u"cprparcod"].Value() != d[u"cprparcod"].OldValue())
        d[u"cprdevparcod"].SetValue(d[u"cprparcod"].Value());
    if (d[u"cpr_notafiscal"].IsNull())
        d[u"cpr_notafiscal"].SetAsString(d[u"cprdocnum"].AsString());
    if (inserindo)
        d[u"cprcod"].SetAsLargeInt(ObterProximoValorSequencia(SequenciaContas(empresa)));
}

// Runs after the entry's post because only then is its code final. Each Edit and Post also passes
// through AntesGravarParcela, which validates the installment again and rebuilds its number text
// with the full count.
void TDMCprCprpg::AposGravarConta(TDataSet& d)
{
    const int codigo = d[u"cprcod"].AsInteger();
    TControlesDesligados guarda(QCPRPg);
    QCPRPg.VisitarRegistros([&](bool) {
        QCPRPg.Edit();
        QCPRPg[u"cprpgcprcod"].SetAsInteger(codigo);
        QCPRPg.Post();
    });
}

void TDMCprCprpg::Gravar()
{
    // A row still being typed is posted first, otherwise the entry's checks would miss its final
    // values. Posting the entry then passes its code down to the list.
    if (QCPRPg.IsEditing())
        QCPRPg.Post();
    if (QCPR.IsEditing())
        QCPR.Post();
    // The entry is listed ahead of its installments, so the row they refer to comes first.
    TControleTransacao::AplicarAtualizacoes(this, {&QCPR, &QCPRPg});
}

} // namespace tavoren
