/*
 * Holds a bill and its service lines in two cached queries and ties them together through the
 * bill's events. Scrolling to a bill reopens the lines by its code, and posting a bill checks it
 * against the lines in memory and stamps its code, user and time. A post reaches only the cache;
 * the screen applies both sets itself, the bill first. The lines of a new bill are entered under
 * code 0 and get the real code from the screen after the bill's post.
 */
#include "UnDMServ.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <stdexcept>

namespace tavoren {

namespace {

// Labels are UTF-8 literals and are decoded as such, so that accented letters survive.
TFieldDef rotulo(const char* nome, const char* texto)
{
    return TFieldDef(nome).DisplayLabel(QString::fromUtf8(texto));
}

TFieldDef valor(const char* nome, const char* texto)
{
    return rotulo(nome, texto).Format(QStringLiteral("#,##0.00"));
}

} // namespace

// The update objects are declared before the queries in the class, so they are already built when
// the queries receive their addresses. Fields marked NoUpdate stay out of the generated
// statements: proservdes belongs to the joined table, and servobs is written by the screen on its
// own. The lines' key is bill plus service, so a bill can hold a service only once.
TDMServ::TDMServ(QObject* parent)
    : QObject(parent),
      UsServ(TUpdateSQL::Table(QStringLiteral("serv"), {QStringLiteral("servcod")})),
      UsServI(TUpdateSQL::Table(QStringLiteral("servi"), {QStringLiteral("serviservcod"), QStringLiteral("serviproservcod")})),
      QServ("select *\nfrom serv\nwhere servcod = :0\n      and servsta <> 'EX'",
            {rotulo("servcod", "Código"), rotulo("servopnfcod", "Operação").Required(),
             rotulo("servtccod", "Cobrança").Required(), rotulo("servnfnum", "Numero").Required(),
             rotulo("servnfserie", "Serie").Size(4).Required(), rotulo("servnfsubserie", "Sub- Série").Size(4),
             rotulo("servdtemi", "Emissão").DisplayFormat(QStringLiteral("dd/mm/yyyy")),
             rotulo("servdtentsai", "Entrada").DisplayFormat(QStringLiteral("dd/mm/yyyy")),
             valor("servvltotal", "Valor Total :"), rotulo("servobs", "Observação").NoUpdate(),
             TFieldDef("servempparcod"), TFieldDef("servsta").Size(2), TFieldDef("servcliparcod"),
             TFieldDef("servmodelo").Size(2), TFieldDef("servcodconsumo").Size(2), TFieldDef("servcodtipoligacao"),
             TFieldDef("servcodgrupotensao").Size(2), valor("servbcicms", "BC ICMS"), valor("servvlicms", "Vl. ICMS"),
             valor("servbcicmsst", "BC ICMS ST"), valor("servvlicmsst", "Vl. ICMS ST"), TFieldDef("servnumped"),
             TFieldDef("servcadusuparcod"), TFieldDef("servcadhorario"), TFieldDef("servaltusuparcod"),
             TFieldDef("servalthorario")},
            &UsServ),
      QServI("select servi.*,proservdes\nfrom servi\n  join proserv on serviproservcod = proservcod\nwhere serviservcod = :0",
             {rotulo("serviproservcod", "Código"), rotulo("proservdes", "Serviço").NoUpdate(),
              valor("servivltotal", "Vl.Venda"), rotulo("serviqtde", "Qtde"), rotulo("serviobs", "Obs.:").Size(254),
              TFieldDef("serviservempparcod"), TFieldDef("serviservcod"), TFieldDef("servicfopcod"),
              TFieldDef("servicstcod").Size(3), TFieldDef("servicstpiscofinscod").Size(2), valor("servialiqicms", ""),
              valor("servibcicms", ""), valor("servivlicms", ""), valor("servialiqicmsst", ""),
              valor("servibcicmsst", ""), valor("servivlicmsst", ""), valor("servialiqpis", ""),
              valor("servibcpis", ""), valor("servivlpis", ""), valor("servialiqcofins", ""),
              valor("servibccofins", ""), valor("servivlcofins", "")},
             &UsServI),
      DsServ(&QServ, /*autoEdit*/ false),
      DsServI(&QServI, /*autoEdit*/ false)
{
    setObjectName(QString());
    QServ.Name = QStringLiteral("QServ");
    QServI.Name = QStringLiteral("QServI");
    // With cached updates a posted row stays in memory until ApplyUpdates, which lets the screen
    // write the bill, its lines and the payable in one transaction.
    QServ.SetCachedUpdates(true);
    QServI.SetCachedUpdates(true);
    QServ.OnNewRecord = [this](TDataSet& d) { QServNewRecord(d); };
    QServ.BeforePost = [this](TDataSet& d) { QServBeforePost(d); };
    QServ.AfterScroll = [this](TDataSet& d) { QServAfterScroll(d); };
    QServ.AfterCancel = [this](TDataSet& d) { QServAfterScroll(d); }; // an abandoned bill may show no record
}

// Code 0 marks a bill not yet posted; the first post replaces it. The total starts at 0 rather
// than NULL because the screen adds and subtracts line amounts on it.
void TDMServ::QServNewRecord(TDataSet& DataSet)
{
    DataSet[u"servsta"].SetAsString(QStringLiteral("AA"));
    DataSet[u"servcod"].SetAsInteger(0);
    DataSet[u"servnumped"].SetAsInteger(0);
    DataSet[u"servempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"servvltotal"].SetAsFloat(0);
}

// An exception here stops the post, and the screen shows its text to the user. All checks come
// before the code is drawn, so a refused bill uses up no sequence number.
void TDMServ::QServBeforePost(TDataSet& DataSet)
{
    VerificarCamposObrigatorios(DataSet);
    if (!QServI.Active() || QServI.IsEmpty())
        throw std::runtime_error("Informe os itens da nota fiscal.");
    // The connection type is tested for NULL and the voltage group for blank text, so the screen
    // must clear an unchosen type instead of writing 0.
    if (DataSet[u"servmodelo"].AsString() == QLatin1String("06")) {
        if (DataSet[u"servcodtipoligacao"].IsNull())
            throw std::runtime_error("Informe o Tipo de Ligação");
        if (DataSet[u"servcodgrupotensao"].AsString().trimmed().isEmpty())
            throw std::runtime_error("Informe o Grupo de Tensão");
    }
    // Read once from the server, so the stamp does not depend on the workstation's clock.
    const QVariant agora = ObterDataHoraServidor();
    if (DataSet[u"servcod"].AsInteger() <= 0) {
        DataSet[u"servcod"].SetAsInteger(ObterProximoValorSequencia(QStringLiteral("serv_servcod_seq")));
        DataSet[u"servcadusuparcod"].SetAsInteger(Sessao().Usuario);
        DataSet[u"servcadhorario"].SetValue(agora);
    } else {
        DataSet[u"servaltusuparcod"].SetAsInteger(Sessao().Usuario);
        DataSet[u"servalthorario"].SetValue(agora);
    }
}

// Keeps the line set in step with the bill shown. It also runs after a cancel, when the bill is no
// longer being edited and its pending lines must go.
void TDMServ::QServAfterScroll(TDataSet& DataSet)
{
    // The lines of a bill being entered stay; those of an abandoned one are dropped with it.
    if (DataSet.IsEditing() && QServI.Active() && QServI.UpdatesPending())
        return;
    // Pending lines are discarded before the set is closed and reopened for another bill.
    if (QServI.Active())
        QServI.CancelUpdates();
    QServI.Close();
    // With no bill the set is still opened, under code 0, so that it is active and a new bill can
    // take lines at once.
    QServI.Open(DataSet.Active() && !DataSet.IsEmpty() ? DataSet[u"servcod"].AsInteger() : 0);
}

} // namespace tavoren
