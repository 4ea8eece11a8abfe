/*
 * Holds a CT-e in three cached datasets, the cte row, its ctexml data and its cteplpg
 * installments, and a company's settings in a fourth. Opening or scrolling the CT-e reopens the
 * other two by its code. Edits stay in memory until Gravar posts them and hands them to
 * TControleTransacao. A new CT-e carries code 0 until its own post draws the code from a sequence,
 * after which Gravar copies it to the details. The handlers wired in the constructors supply
 * defaults, required-field checks and the user and time stamps.
 */
#include "UnDMCTe.h"

#include "finance/services/UnParcelamentoPlano.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <QDateTime>

namespace tavoren {

namespace {

std::vector<TFieldDef> CamposCTe()
{
    const QString data = QStringLiteral("!99/99/0000;1;_");
    std::vector<TFieldDef> campos{
        TFieldDef("ctecod").DisplayLabel(QStringLiteral("Código")),
        TFieldDef("cteempparcod").DisplayLabel(QStringLiteral("Empresa")).Required(),
        TFieldDef("ctedtemi").DisplayLabel(QStringLiteral("Dt.Emissão")).EditMask(data).Required(),
        TFieldDef("ctedtsai").DisplayLabel(QStringLiteral("Dt.Saída")).EditMask(data).Required(),
        TFieldDef("cteopnfcod").DisplayLabel(QStringLiteral("Operação")).Required(),
        TFieldDef("ctecstcod").DisplayLabel(QStringLiteral("CST")).Required(),
        TFieldDef("ctecfopcod").DisplayLabel(QStringLiteral("CFOP")).Required(),
        TFieldDef("ctedestparcod").DisplayLabel(QStringLiteral("Cliente")).Required(),
        TFieldDef("cterespseguro").DisplayLabel(QStringLiteral("Responsável pelo Seguro")).Required()};
    for (const char* nome :
         {"ctecadusuparcod", "ctecadhorario", "ctealtusuparcod", "ctealthorario", "ctenum", "cteserie", "ctesta",
          "ctehrsai", "ctetipoemissao", "ctemodelo", "cteobs", "ctepercredbcicms", "ctealiqicms", "cteplpgcod",
          "ctetccod", "ctesegparcod", "cteefetusuparcod", "cteefetdt"})
        campos.push_back(TFieldDef(nome));
    for (const char* nome : {"ctevl", "ctevlicms", "ctebcicms", "ctevlmerc"})
        campos.push_back(TFieldDef(nome).Money());
    return campos;
}

// This one list feeds both the field definitions and the select, so a column added here reaches
// both and they stay in step.
const char* const ColunasCTeXML[] = {
    "ctexmlctecod", "ctexmlcadusuparcod", "ctexmlcadhorario", "ctexmlaltusuparcod", "ctexmlalthorario",
    "ctexmlchave", "ctexml_xml_id", "ctexml_infprot_id", "ctexml_infprot_nprot", "ctexml_infprot_dhrecbto",
    "ctexml_infprot_msg", "ctexml_infprot_tpamb", "ctexml_infprot_veraplic", "ctexml_infprot_digval",
    "ctexml_infprot_cstat", "ctexml_infprot_recibo", "ctexml_infcanc_nprot", "ctexml_infcanc_dhrecbto",
    "ctexml_infcanc_msg", "ctexml_infinut_nprot", "ctexml_infinut_dhrecbto", "ctexml_infinut_msg",
    "ctexml_infdeneg_nprot", "ctexml_infdeneg_dhrecbto", "ctexml_infdeneg_msg"};

std::vector<TFieldDef> CamposCTeXML()
{
    std::vector<TFieldDef> campos;
    for (const char* nome : ColunasCTeXML)
        campos.push_back(TFieldDef(nome));
    return campos;
}

QString SQLCTeXML()
{
    QStringList colunas;
    for (const char* nome : ColunasCTeXML)
        colunas << QString::fromLatin1(nome);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", "))
           + QStringLiteral(" from ctexml where ctexmlctecod = :0");
}

} // namespace

// Each dataset pairs a select by CT-e code with an update object and cached updates, so a Post
// changes memory only. Installments are keyed by CT-e code plus installment number, so a number
// may occur once per CT-e.
TDMCTe::TDMCTe(QObject* Dono)
    : QObject(Dono),
      UsCTe(TUpdateSQL::Table(QStringLiteral("cte"), {QStringLiteral("ctecod")})),
      UsCTeXML(TUpdateSQL::Table(QStringLiteral("ctexml"), {QStringLiteral("ctexmlctecod")})),
      UsCTePlpg(TUpdateSQL::Table(QStringLiteral("cteplpg"),
                                  {QStringLiteral("cteplpgctecod"), QStringLiteral("cteplpgparc")})),
      DsCTe(&QCTe, false), DsCTeXML(&QCTeXML, false), DsCTePlpg(&QCTePlpg, false)
{
    setObjectName(QString()); // several may live at once
    QCTe.Name = QStringLiteral("QCTe");
    QCTe.SetSQL(QStringLiteral("select * from cte where ctecod = :0"));
    QCTe.SetFieldDefs(CamposCTe());
    QCTe.SetUpdateObject(&UsCTe);
    QCTe.SetCachedUpdates(true);
    QCTeXML.Name = QStringLiteral("QCTeXML");
    QCTeXML.SetSQL(SQLCTeXML());
    QCTeXML.SetFieldDefs(CamposCTeXML());
    QCTeXML.SetUpdateObject(&UsCTeXML);
    QCTeXML.SetCachedUpdates(true);
    QCTePlpg.Name = QStringLiteral("QCTePlpg");
    // The inner join means an installment shows only if its billing type exists in tc. The
    // description tcdes is there for display, and NoUpdate keeps it out of what is written.
    QCTePlpg.SetSQL(QStringLiteral("select cteplpg.*,tcdes from cteplpg join tc on tccod = cteplpgtccod where "
                                   "cteplpgctecod = :0 order by cteplpgparc"));
    QCTePlpg.SetFieldDefs({TFieldDef("cteplpgctecod"), TFieldDef("cteplpgparc").DisplayLabel(QStringLiteral("Parcela")),
                           TFieldDef("cteplpgtccod").DisplayLabel(QStringLiteral("Cobrança")),
                           TFieldDef("cteplpgv").DisplayLabel(QStringLiteral("Valor")).Money(),
                           TFieldDef("cteplpgdtvenc").DisplayLabel(QStringLiteral("Vencimento")),
                           TFieldDef("tcdes").NoUpdate()});
    QCTePlpg.SetUpdateObject(&UsCTePlpg);
    QCTePlpg.SetCachedUpdates(true);

    QCTe.OnNewRecord = [this](TDataSet& d) { QCTeNewRecord(d); };
    QCTe.BeforePost = [this](TDataSet& d) { QCTeBeforePost(d); };
    QCTe.AfterScroll = [this](TDataSet&) { QCTeAfterScroll(); };
    QCTeXML.OnNewRecord = [this](TDataSet& d) { QCTeXMLNewRecord(d); };
    QCTeXML.BeforePost = [this](TDataSet& d) { QCTeXMLBeforePost(d); };
    QCTePlpg.BeforePost = [this](TDataSet& d) { QCTePlpgBeforePost(d); };
}

void TDMCTe::Abrir(int CTe)
{
    QCTe.Close();
    QCTe.Open(CTe);
    // Called directly as well as through AfterScroll, so the details are reopened even when the
    // code finds no CT-e.
    QCTeAfterScroll();
}

// The insert post stores number 0, so a saved CT-e still counts as unnumbered until a number above
// zero is written.
bool TDMCTe::PossuiNumero() const
{
    return QCTe.Active() && !QCTe.IsEmpty() && QCTe[u"ctenum"].AsInteger() > 0;
}

// A protocol made of spaces counts as none. The answer concerns the current CT-e, because QCTeXML
// follows its code.
bool TDMCTe::PossuiProtocolo() const
{
    return QCTeXML.Active() && !QCTeXML.IsEmpty() && !QCTeXML[u"ctexml_infprot_nprot"].AsString().trimmed().isEmpty();
}

// Works only when no installment is loaded and the CT-e value is above zero, so calling it again
// neither duplicates nor replaces installments. The payment plan splits the value into numbered
// parts with due dates. On a CT-e not yet posted the rows take code 0, which Gravar replaces
// later.
void TDMCTe::GerarParcelas()
{
    if (!QCTePlpg.IsEmpty() || !(QCTe[u"ctevl"].AsDecimal() > TDecimal()))
        return;
    const int cobranca = QCTe[u"ctetccod"].AsInteger();
    const QString descricao = DescricaoTipoCobranca(cobranca);
    try {
        const TParcelamentoPlano plano(QCTe[u"cteplpgcod"].AsInteger(), QCTe[u"ctevl"].AsDecimal());
        for (const TParcela& p : plano.Parcelas) {
            QCTePlpg.Append();
            QCTePlpg[u"cteplpgctecod"].SetAsInteger(QCTe[u"ctecod"].AsInteger());
            QCTePlpg[u"cteplpgparc"].SetAsInteger(p.Numero);
            QCTePlpg[u"cteplpgtccod"].SetAsInteger(cobranca);
            // These rows do not come through the join with tc, so the description is filled in by
            // hand.
            QCTePlpg[u"tcdes"].SetAsString(descricao);
            QCTePlpg[u"cteplpgv"].SetAsDecimal(p.Valor);
            QCTePlpg[u"cteplpgdtvenc"].SetAsDate(p.Vencimento.date());
            QCTePlpg.Post();
        }
    } catch (...) {
        // A failure midway must not leave a partial plan. If the third due date is refused by
        // QCTePlpgBeforePost, the row being edited is cancelled, the two already posted to the
        // cache are dropped, and the stored rows are read again before the error goes on to the
        // caller.
        if (QCTePlpg.IsEditing())
            QCTePlpg.Cancel();
        QCTePlpg.CancelUpdates();
        QCTePlpg.Close();
        QCTePlpg.Open(QCTe[u"ctecod"].AsInteger());
        throw;
    }
}

void TDMCTe::QCTeNewRecord(TDataSet& d)
{
    const QDateTime agora = QDateTime::currentDateTime();
    d[u"ctecod"].SetAsInteger(0);
    // With the value starting at zero, GerarParcelas does nothing until one is entered.
    for (const char16_t* nome : {u"ctevl", u"ctevlmerc", u"ctealiqicms", u"ctepercredbcicms", u"ctevlicms", u"ctebcicms"})
        d[nome].SetAsInteger(0);
    d[u"ctemodelo"].SetAsString(QStringLiteral("57"));
    d[u"ctesta"].SetAsString(QStringLiteral("AA"));
    d[u"ctedtemi"].SetAsDate(agora.date());
    d[u"ctedtsai"].SetAsDate(agora.date());
    d[u"ctehrsai"].SetValue(agora.time());
}

// The required fields are checked first, so a post refused there draws nothing from the sequence.
// An insert gets its definitive code here, replacing the 0 of the new record; an edit keeps code,
// number and series and renews only the alteration stamp.
void TDMCTe::QCTeBeforePost(TDataSet& d)
{
    ValidarCamposObrigatorios(d);
    const QDateTime agora = QDateTime::currentDateTime();
    if (d.State() == TDataSetState::dsInsert) {
        d[u"ctecod"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("cte_ctecod_seq")));
        d[u"ctecadusuparcod"].SetAsInteger(Sessao().Usuario);
        d[u"ctecadhorario"].SetAsDateTime(agora);
        d[u"ctenum"].SetAsInteger(0);
        d[u"cteserie"].SetAsString(QStringLiteral("0"));
    } else {
        d[u"ctealtusuparcod"].SetAsInteger(Sessao().Usuario);
        d[u"ctealthorario"].SetAsDateTime(agora);
    }
}

void TDMCTe::QCTeAfterScroll()
{
    // Code 0 covers both an empty CT-e dataset and a new CT-e that has not been posted.
    const int codigo = QCTe.Active() && !QCTe.IsEmpty() ? QCTe[u"ctecod"].AsInteger() : 0;
    QCTeXML.Open(codigo);
    QCTePlpg.Open(codigo);
}

void TDMCTe::QCTeXMLNewRecord(TDataSet& d)
{
    d[u"ctexmlctecod"].SetAsInteger(0); // the caller's CT-e
}

void TDMCTe::QCTeXMLBeforePost(TDataSet& d)
{
    ValidarCamposObrigatorios(d);
    const bool inserindo = d.State() == TDataSetState::dsInsert;
    // The state picks the column pair: an insert fills the creation user and time, an edit fills
    // the alteration ones and leaves the creation stamp as it was.
    d[inserindo ? u"ctexmlcadusuparcod" : u"ctexmlaltusuparcod"].SetAsInteger(Sessao().Usuario);
    d[inserindo ? u"ctexmlcadhorario" : u"ctexmlalthorario"].SetAsDateTime(QDateTime::currentDateTime());
}

// The issue date is read from the current CT-e row, so it has to be set before installments are
// posted. With issue on 10/03, a due date of 09/03 raises and 10/03 passes; when either date is
// missing the comparison is skipped.
void TDMCTe::QCTePlpgBeforePost(TDataSet& d)
{
    // Due on the issue date passes; a day before is refused.
    const QDate emissao = QCTe.Active() && !QCTe.IsEmpty() ? QCTe[u"ctedtemi"].AsDate() : QDate();
    const QDate vencimento = d[u"cteplpgdtvenc"].AsDate();
    if (emissao.isValid() && vencimento.isValid() && emissao > vencimento)
        throw TExcecaoDataSet(QStringLiteral("A data de Vencimento deve ser maior que a data de emissão"),
                              &d[u"cteplpgdtvenc"], true);
}

// The CT-e is posted last and its code read only afterwards, because a new one receives its code
// during that post. For example, a new CT-e with three installments has them posted with code 0,
// draws 42 from the sequence, and the loop then rewrites the three rows to 42.
void TDMCTe::Gravar()
{
    for (TDataSet* d : {&QCTePlpg, &QCTeXML, &QCTe})
        if (d->IsEditing())
            d->Post();
    const int codigo = QCTe[u"ctecod"].AsInteger();
    for (TQuery* d : {&QCTeXML, &QCTePlpg}) {
        const char16_t* campo = d == &QCTeXML ? u"ctexmlctecod" : u"cteplpgctecod";
        TControlesDesligados guarda(*d);
        d->VisitarRegistros([&](bool) {
            // Rows that already carry a code are skipped, so saving an existing CT-e does not edit
            // its unchanged details.
            if ((*d)[campo].AsInteger() > 0)
                return;
            d->Edit();
            (*d)[campo].SetAsInteger(codigo);
            // This post runs the BeforePost handlers again, so each relinked installment has its
            // due date compared once more with the issue date.
            d->Post();
        });
    }
    // The three caches go in a single call, with the CT-e listed ahead of the rows that carry its
    // code.
    TControleTransacao::AplicarAtualizacoes(this, {&QCTe, &QCTeXML, &QCTePlpg});
}

// The company code is the whole key of confcte, so a company has one settings row. A new row takes
// the company of the session.
TDMConfCTe::TDMConfCTe(QObject* Dono)
    : QObject(Dono), UsConfCTe(TUpdateSQL::Table(QStringLiteral("confcte"), {QStringLiteral("confcteempparcod")})),
      DsConfCTe(&QConfCTe, false)
{
    setObjectName(QString());
    QConfCTe.Name = QStringLiteral("QConfCTe");
    QConfCTe.SetSQL(QStringLiteral("select * from confcte where confcteempparcod = :0"));
    QConfCTe.SetFieldDefs({TFieldDef("confcteempparcod").DisplayLabel(QStringLiteral("Empresa")).Required(),
                           TFieldDef("confcte_dir_arq_xml").DisplayLabel(QStringLiteral("Arquivos XML")),
                           TFieldDef("confcte_dir_arq_pdf"), TFieldDef("confcte_cert_num_serie"),
                           TFieldDef("confcte_nfe_uf"), TFieldDef("confcte_ambiente"),
                           TFieldDef("confcte_dir_schemas").DisplayLabel(QStringLiteral("Pasta Schemas"))});
    QConfCTe.SetUpdateObject(&UsConfCTe);
    QConfCTe.SetCachedUpdates(true);
    QConfCTe.OnNewRecord = [](TDataSet& d) { d[u"confcteempparcod"].SetAsInteger(Sessao().Empresa); };
    QConfCTe.BeforePost = [](TDataSet& d) { ValidarCamposObrigatorios(d); };
}

void TDMConfCTe::Abrir(int Empresa)
{
    QConfCTe.Close();
    QConfCTe.Open(Empresa);
}

// A pending edit is posted first, so the required-field check can stop an incomplete row before
// anything is applied to the database.
void TDMConfCTe::Gravar()
{
    if (QConfCTe.IsEditing())
        QConfCTe.Post();
    TControleTransacao::AplicarAtualizacoes(this, {&QConfCTe});
}

} // namespace tavoren
