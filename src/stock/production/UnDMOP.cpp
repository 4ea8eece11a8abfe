/*
 * Holds one production order and its items in two cached data sets, so edits stay in memory until
 * AplicarAlteracoes sends them. The constructor binds both queries to the connection and their
 * update objects and hooks the event handlers, and AbrirOrdem loads the rows. From then on the
 * data sets call the handlers themselves, for defaults on a new order and for checks and numbering
 * before a post. The two BeforePost handlers read each other's data set, so order and items have
 * to live in the same module.
 */
#include "UnDMOP.h"

#include "UnServicoProducao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/CamposObrigatorios.h"

namespace tavoren {

TDMOP::TDMOP(TDatabase& Banco, int Empresa, int Usuario, QObject* parent)
    : QObject(parent),
      UOP(TUpdateSQL::Table(QStringLiteral("op"), {QStringLiteral("opcod")})),
      UOPI(TUpdateSQL::Table(QStringLiteral("opi"), {QStringLiteral("opiopcod"), QStringLiteral("opiprocod")})),
      QOP("select * from op where opcod=:0  and opempparcod=:1",
          {TFieldDef("opcod").Required(), TFieldDef("opempparcod").Required(), TFieldDef("opsta").Required(),
           TFieldDef("opcadusuparcod"), TFieldDef("opcadhorario"), TFieldDef("opaltusuparcod"),
           TFieldDef("opalthorario"), TFieldDef("opacao"), TFieldDef("opcbpropcod")},
          &UOP),
      QOPI("select * from opi where opiopcod=:0 ",
           {TFieldDef("opiopcod"), TFieldDef("opiprocod").Required(), TFieldDef("opiqtde").Required(),
            TFieldDef("opiqtdeate")},
           &UOPI),
      m_banco(Banco), m_empresa(Empresa), m_usuario(Usuario)
{
    // Several screens may each have their own module.
    setObjectName(QString());
    QOP.Name = QStringLiteral("QOP");
    QOPI.Name = QStringLiteral("QOPI");
    for (TQuery* q : {&QOP, &QOPI}) {
        q->SetDatabase(&Banco);
        q->SetCachedUpdates(true);
    }
    QOP.OnNewRecord = [this](TDataSet& d) { QOPNewRecord(d); };
    QOP.BeforePost = [this](TDataSet& d) { QOPBeforePost(d); };
    QOPI.BeforePost = [this](TDataSet& d) { QOPIBeforePost(d); };
}

void TDMOP::AbrirOrdem(int Ordem)
{
    QOP.Open(QVariantList{Ordem, m_empresa});
    QOPI.Open(QVariantList{Ordem});
}

void TDMOP::QOPNewRecord(TDataSet& DataSet)
{
    // Zero marks an order that has no number yet: QOPBeforePost looks for a code below 1 and
    // replaces it.
    DataSet[u"opcod"].SetAsInteger(0);
    DataSet[u"opempparcod"].SetAsInteger(m_empresa);
    DataSet[u"opsta"].SetAsString(QStringLiteral("AA"));
    DataSet[u"opcadhorario"].SetAsDateTime(ObterDataHoraServidor(m_banco));
    DataSet[u"opcadusuparcod"].SetAsInteger(m_usuario);
    DataSet[u"opacao"].SetAsString(QString());
}

void TDMOP::QOPBeforePost(TDataSet& DataSet)
{
    ValidarCamposObrigatorios(DataSet);
    if (QOPI.IsEmpty())
        throw TRecusaProducao(QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado."));
    // The sequence is drawn on the first post only. An order that already has code 57 keeps both
    // the 57 and its opacao when it is edited and posted again.
    if (DataSet[u"opcod"].AsInteger() < 1) {
        DataSet[u"opcod"].SetAsInteger(int(ObterProximoValorSequencia(m_banco, QStringLiteral("op_opcod_seq"))));
        DataSet[u"opacao"].SetAsString(AcaoInsercaoOrdem());
    }
}

void TDMOP::QOPIBeforePost(TDataSet& DataSet)
{
    if (QOP.Active() && !QOP.IsEmpty() && QOP[u"opcod"].AsInteger() > 0)
        DataSet[u"opiopcod"].SetAsInteger(QOP[u"opcod"].AsInteger());
}

void TDMOP::AplicarAlteracoes()
{
    QOP.ApplyUpdates();
    QOPI.ApplyUpdates();
    QOP.CommitUpdates();
    QOPI.CommitUpdates();
}

} // namespace tavoren
