/*
 * Puts the rules of the holiday table on a cached dataset. The constructor wires QFeriado's events
 * to the handlers, so new records, posts, edits and deletes pass through them, and a handler
 * refuses by throwing. Instancia() gives other code the current module through one shared pointer.
 */
#include "UnDMFeriado.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Feriados.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QPointer>
#include <stdexcept>

namespace tavoren {

namespace {
// The static is built on first use, and as a QPointer it never dangles: it turns null once the
// object is gone.
QPointer<TDMFeriado>& instancia()
{
    static QPointer<TDMFeriado> i;
    return i;
}
} // namespace

TDMFeriado* TDMFeriado::Instancia() { return instancia().data(); }

// fer_ano_inteiro is computed by the select: a null or empty fer_ano gives 0, '2024' gives 2024.
// It is in neither the insert nor the update, hence NoUpdate.
TDMFeriado::TDMFeriado(QObject* parent)
    : QObject(parent),
      UsFeriado(QStringLiteral("update feriados set fer_id=:fer_id, fer_desc=:fer_desc, fer_fixo=:fer_fixo, fer_dia=:fer_dia, "
                               "fer_mes=:fer_mes, fer_ano=:fer_ano where fer_id=:OLD_fer_id"),
                QStringLiteral("insert into feriados (fer_id,fer_desc,fer_fixo,fer_dia,fer_mes,fer_ano) values "
                               "(:fer_id,:fer_desc,:fer_fixo,:fer_dia,:fer_mes,:fer_ano)"),
                QStringLiteral("delete from feriados where fer_id=:OLD_fer_id")),
      QFeriado("select *,cast(coalesce(nullif(fer_ano,''),'0') as integer) as fer_ano_inteiro from feriados "
               "where fer_dia <> '2D'",
               {TFieldDef("fer_id"), TFieldDef("fer_desc").DisplayLabel("Descrição").Size(254),
                TFieldDef("fer_fixo"), TFieldDef("fer_dia").DisplayLabel("Dia"), TFieldDef("fer_mes").DisplayLabel("Mês"),
                TFieldDef("fer_ano"), TFieldDef("fer_ano_inteiro").NoUpdate()},
               &UsFeriado),
      DsFeriado(&QFeriado, false)
{
    setObjectName(QStringLiteral("DMFeriado"));
    instancia() = this;
    QFeriado.Name = QStringLiteral("QFeriado");
    QFeriado.SetCachedUpdates(true);
    QFeriado.OnNewRecord = [this](TDataSet& d) { QFeriadoNewRecord(d); };
    QFeriado.BeforePost = [this](TDataSet& d) { QFeriadoBeforePost(d); };
    QFeriado.BeforeEdit = [this](TDataSet& d) { QFeriadoBeforeEdit(d); };
    QFeriado.BeforeDelete = [this](TDataSet& d) { QFeriadoBeforeDelete(d); };
    // Start-up creates it connected; the movable feasts of the years around this one are made then.
    if (dbkuo().Connected())
        AtualizarFeriadosMoveis();
}

TDMFeriado::~TDMFeriado()
{
    // A module created later has replaced the pointer, so an older one leaves it alone when it is
    // destroyed.
    if (instancia() == this)
        instancia() = nullptr;
}

// The 'S' lets the user edit or delete the row later, since both guards below refuse any other
// value, including an empty one.
void TDMFeriado::QFeriadoNewRecord(TDataSet& d) { d[u"fer_fixo"].SetAsString(QStringLiteral("S")); }

void TDMFeriado::QFeriadoBeforePost(TDataSet& d)
{
    Validar::Preenchido(d[u"fer_mes"], QStringLiteral("Informe o mês"));
    Validar::Preenchido(d[u"fer_dia"], QStringLiteral("Informe o dia"));
    Validar::Preenchido(d[u"fer_desc"], QStringLiteral("Informe uma descrição para o feriado"));
    ValidarCamposObrigatorios(DsFeriado);
    // Drawn after the checks, so a record they refuse by throwing uses up no sequence number. An
    // edited row keeps its fer_id.
    if (d.State() == TDataSetState::dsInsert)
        d[u"fer_id"].SetValue(AbrirConsultaValor(QStringLiteral("select nextval ('seq_feriados')")));
}

void TDMFeriado::QFeriadoBeforeEdit(TDataSet& d)
{
    if (d[u"fer_fixo"].AsString() != QLatin1String("S"))
        throw std::runtime_error("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é "
                                 "possível alterá-lo");
}

void TDMFeriado::QFeriadoBeforeDelete(TDataSet& d)
{
    if (d[u"fer_fixo"].AsString() != QLatin1String("S"))
        throw std::runtime_error("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é "
                                 "possível exclui-lo");
}

} // namespace tavoren
