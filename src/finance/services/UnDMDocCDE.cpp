/*
 * Collects new titles, their installment links and their first history rows in three cached
 * datasets, then writes them together. Posting a title gives it its number, which the links and
 * history rows must carry in order to be matched to it. Applying posts open edits, builds one
 * TNovoTitulo per new title in memory, attaches links and history data by title code, and only
 * then calls LancarTitulo for each inside a transaction. The caches are confirmed after the
 * commit, here when the transaction was this module's own, otherwise by the caller through
 * ConfirmarAtualizacoes.
 */
#include "UnDMDocCDE.h"

#include "UnDMDoc.h"
#include "UnLancamentoTitulo.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QMap>

#include <stdexcept>

namespace tavoren {

namespace {

// Type, due date and value are the columns marked as required; the names in the loop carry no rule
// of their own, so a post does not insist on them through these definitions.
std::vector<TFieldDef> CamposTitulo()
{
    std::vector<TFieldDef> campos{TFieldDef("doccod").DisplayLabel(QStringLiteral("Código")),
                                  TFieldDef("docnum").Size(18),
                                  TFieldDef("doctipo").DisplayLabel(QStringLiteral("Tipo")).Required(),
                                  TFieldDef("docdvenc").DisplayLabel(QStringLiteral("Vencimento")).Required(),
                                  TFieldDef("docv").DisplayLabel(QStringLiteral("Valor")).Required()};
    for (const char* nome :
         {"docempparcod", "docsta", "docdsta", "docfunparcod", "docdlan", "docdemi", "docdvenco", "doctccod",
          "docbancod", "docag", "doccc", "docdesc", "docjuros", "docdescb", "docjurosb", "docdpag", "docdbai",
          "docdevparcod", "docrcaparcod", "docobs", "doc_d_competencia", "doc_cart_codigo", "doc_conta_id",
          "doc_cc_id", "doc_notafiscal", "doc_agrup", "docdonocxcod", "docdonousuparcod", "docdonodt", "docsit",
          "docdsit", "doc_bol_carteira_aux", "doccarcod", "docefetcxcod", "docefetusuparcod", "docefetdt", "docparc"})
        campos.push_back(TFieldDef(nome));
    return campos;
}

[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// The title of the current row: its company, code and status (LA when unset) and every other column that is set,
// amounts as exact decimal text.
TNovoTitulo TituloDoRegistro(TDataSet& d)
{
    TNovoTitulo t;
    t.Empresa = d[u"docempparcod"].AsInteger();
    t.Codigo = d[u"doccod"].AsInteger();
    const QString status = d[u"docsta"].AsString().trimmed();
    // A blank status counts as unset, so the Status of a gathered title is never empty; the
    // history check in AplicarAtualizacoes builds on that.
    t.Status = status.isEmpty() ? QStringLiteral("LA") : status;
    for (int i = 0; i < d.FieldCount(); ++i) {
        const TField& f = d.Fields(i);
        const QString nome = f.FieldName();
        // Calculated and lookup fields are not columns of doc, and null ones are left out instead
        // of being sent as values. Company, code and status already travel in their own members
        // and must not appear a second time in Colunas.
        if (f.FieldKind() != TFieldKind::fkData || f.IsNull() || nome == u"docempparcod" || nome == u"doccod"
            || nome == u"docsta")
            continue;
        if (f.DataType() == TFieldType::ftFloat)
            t.Colunas.insert(nome, f.AsDecimal().Texto());
        else if (f.IsText())
            t.Colunas.insert(nome, f.AsString());
        else
            t.Colunas.insert(nome, f.Value());
    }
    return t;
}

// The pending records of a dataset, in order, with their status (deleted ones are not visible and stay unwritten).
void VisitarPendentes(TDataSet& d, const std::function<void(TUpdateStatus)>& visitar)
{
    // Each record is made current in turn, which is why the callbacks can read their fields
    // straight from the dataset.
    TControlesDesligados guarda(d);
    d.VisitarRegistros([&](bool) {
        const TUpdateStatus s = d.UpdateStatus();
        if (s == TUpdateStatus::usInserted || s == TUpdateStatus::usModified)
            visitar(s);
    });
}

} // namespace

TDMDocCDE::TDMDocCDE(QObject* Dono) : QObject(Dono), DsDoc(&QDoc, false), DsCDE(&QCDE, false), DsDocs(&QDocs, false)
{
    setObjectName(QString()); // several may live at once
    QDoc.Name = QStringLiteral("QDoc");
    QDoc.SetSQL(SQLTituloPorCodigo());
    QDoc.SetFieldDefs(CamposTitulo());
    QDoc.SetCachedUpdates(true);
    QCDE.Name = QStringLiteral("QCDE");
    QCDE.SetSQL(QStringLiteral("select * from cde where cdedoccod = :0 and cdecprpgcprempparcod = :1 and "
                               "cdecprpgcprcod = :2 and cdecprpgcod = :3"));
    QCDE.SetFieldDefs({TFieldDef("cdedoccod").Required(), TFieldDef("cdecprpgcprempparcod").Required(),
                       TFieldDef("cdecprpgcprcod").Required(), TFieldDef("cdecprpgcod").Required()});
    QCDE.SetCachedUpdates(true);
    QDocs.Name = QStringLiteral("QDocs");
    QDocs.SetSQL(QStringLiteral("select * from docs where docsdoccod = :0 and docsdocempparcod = :1"));
    QDocs.SetFieldDefs({TFieldDef("docsdocempparcod"), TFieldDef("docsdoccod"), TFieldDef("docsdocsta"),
                        TFieldDef("docsd"), TFieldDef("docsfunparcod")});
    QDocs.SetCachedUpdates(true);

    QDoc.OnNewRecord = [](TDataSet& d) {
        // 0 marks a title without a number yet; the real one replaces it at the post.
        d[u"doccod"].SetAsInteger(0); // the caller fills them
        d[u"docempparcod"].SetAsInteger(0);
    };
    QDoc.BeforePost = [](TDataSet& d) {
        // Runs before the number is drawn, so a post refused for a missing field uses up no value
        // of seq_doc.
        ValidarCamposObrigatorios(d);
        // Only an insert draws a number. Editing a title again after its post keeps the code that
        // its links and history rows may already hold.
        if (d.State() == TDataSetState::dsInsert)
            d[u"doccod"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("seq_doc")));
    };
    // Keeps the history list on the title that is current, whichever way the caller moves through
    // QDoc.
    QDoc.AfterScroll = [this](TDataSet&) { AbrirHistorico(); };
    // The zero key opens the link dataset so that the caller can insert rows into it; the module
    // does not open it again for an existing title.
    QCDE.Open(QVariantList{0, 0, 0, 0});
}

void TDMDocCDE::Abrir(int Titulo)
{
    QDoc.Close();
    QDoc.Open(QVariantList{Titulo, Sessao().Empresa});
    // Called directly as well, so the history follows the newly opened title without depending on
    // a scroll event, also when the query found no title.
    AbrirHistorico();
}

void TDMDocCDE::AbrirHistorico()
{
    // A new title has no history yet: the list starts empty without asking the server.
    if (QDoc.State() == TDataSetState::dsInsert && QDocs.Active() && !QDocs.IsEditing() && !QDocs.UpdatesPending()) {
        // Reached only while no history row is being edited or waiting to be applied, so emptying
        // the list discards no unsaved row.
        QDocs.Esvaziar();
        return;
    }
    // With QDoc closed or empty there is no key to read, and the query runs for title 0 of company
    // 0.
    const bool temTitulo = QDoc.Active() && !QDoc.IsEmpty();
    QDocs.Open(QVariantList{temTitulo ? QDoc[u"doccod"].AsInteger() : 0,
                            temTitulo ? QDoc[u"docempparcod"].AsInteger() : 0});
}

void TDMDocCDE::AplicarAtualizacoes()
{
    // Rows still in edit are posted first, since the gathering below reads posted records. QDoc
    // leads, so a title still in insertion has its number before links and history are looked at.
    for (TDataSet* d : {static_cast<TDataSet*>(&QDoc), static_cast<TDataSet*>(&QCDE), static_cast<TDataSet*>(&QDocs)})
        if (d->IsEditing())
            d->Post();
    // Everything is gathered and checked before the first write.
    QMap<int, TNovoTitulo> novos;
    // QMap sorts by code, so the order in which the titles stand in QDoc is kept separately: codes
    // 12 and 10 are written as 12, 10, not 10, 12.
    QList<int> ordem;
    VisitarPendentes(QDoc, [&](TUpdateStatus s) {
        if (s != TUpdateStatus::usInserted)
            Recusar(QStringLiteral("O título %1 já existe: aqui só se criam títulos.").arg(QDoc[u"doccod"].AsInteger()));
        TNovoTitulo t = TituloDoRegistro(QDoc);
        // The default author; a history row of the title replaces it further down.
        t.Usuario = Sessao().Usuario;
        ordem << t.Codigo;
        novos.insert(t.Codigo, t);
    });
    VisitarPendentes(QCDE, [&](TUpdateStatus s) {
        const int titulo = QCDE[u"cdedoccod"].AsInteger();
        // The lookup has to come before novos[titulo], which would create an empty title for an
        // unknown code. A link still holding code 0 is refused here, because posted titles are
        // numbered from the sequence.
        if (s != TUpdateStatus::usInserted || !novos.contains(titulo))
            Recusar(QStringLiteral("O vínculo com o título %1 não é de um título novo.").arg(titulo));
        novos[titulo].Parcelas.append({QCDE[u"cdecprpgcprempparcod"].AsInteger(), QCDE[u"cdecprpgcprcod"].AsInteger(),
                                       QCDE[u"cdecprpgcod"].AsInteger()});
    });
    VisitarPendentes(QDocs, [&](TUpdateStatus s) {
        const int titulo = QDocs[u"docsdoccod"].AsInteger();
        if (s != TUpdateStatus::usInserted || !novos.contains(titulo))
            Recusar(QStringLiteral("O histórico do título %1 não é de um título novo.").arg(titulo));
        TNovoTitulo& t = novos[titulo];
        const QString status = QDocs[u"docsdocsta"].AsString().trimmed();
        // For a title in 'BA', a history row of 'LA' or 'BA' is accepted and one of 'EX' is
        // refused. A blank history status is refused too, since the title's own status is never
        // blank.
        if (status != u"LA" && status != t.Status)
            Recusar(QStringLiteral("O histórico do título %1 deve começar pelo seu lançamento.").arg(titulo));
        // The history row decides the date and user the title is laid down with; if a title has
        // several, the last one visited counts.
        t.Data = QDocs[u"docsd"].AsDateTime();
        t.Usuario = QDocs[u"docsfunparcod"].AsInteger();
    });
    bool proprio = false;
    TControleTransacao::Executar(this, [&] {
        // Asked inside the transaction, where it tells whether this call opened it or joined the
        // caller's.
        proprio = TControleTransacao::EhDono(this);
        for (int codigo : ordem)
            LancarTitulo(TControleTransacao::ObterDatabase(), novos[codigo]);
    });
    // Not reached when a write throws, so the cached rows stay pending. In a caller's transaction
    // the commit is still to come, and confirming now would lose the rows if it were rolled back.
    if (proprio)
        ConfirmarAtualizacoes();
}

void TDMDocCDE::ConfirmarAtualizacoes()
{
    // The three belong together: with only QDoc confirmed, the remaining links would be pending
    // for a title no longer counted as new, and the next apply would refuse them.
    QDoc.CommitUpdates();
    QCDE.CommitUpdates();
    QDocs.CommitUpdates();
}

} // namespace tavoren
