/*
 * Reads and writes one category manager row, found by employee, category and company. A new row
 * takes the session's company, and a post first runs the base's checks and then looks for another
 * row with the same company and category. A clash that appears only when the row is written
 * surfaces as a violation of the table's key, which MensagemErroGravacao turns into the same
 * message.
 */
#include "UnDMGCE.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"

namespace tavoren {

const char* const TDMGCE::MensagemCategoriaComGerente = "Categoria já possui gerente cadastrado.";

// The parameters are employee, category and company, in that order, and whoever opens the record
// must supply them so. The left join keeps a row whose employee is missing from par; pardes
// belongs to that table, hence its NoUpdate.
TDMGCE::TDMGCE(QObject* Dono)
    : TDataModuleBase({QStringLiteral("select gce.*,pardes from gce left join par on parcod = gcefunparcod "
                                      "where gcefunparcod = :0 and gcecatcod = :1 and gceempparcod = :2"),
                       // The employee first: the code panel shows it.
                       {TFieldDef("gcefunparcod").DisplayLabel(QStringLiteral("Funcionário")).Required(),
                        TFieldDef("gceempparcod").DisplayLabel(QStringLiteral("Empresa")),
                        TFieldDef("gcecatcod").DisplayLabel(QStringLiteral("Categoria")).Required(),
                        TFieldDef("gceddvcat").DisplayLabel(QStringLiteral("Dias de Venda")),
                        TFieldDef("gcemgprevcat").DisplayLabel(QStringLiteral("Margem Prevista"))
                            .DisplayFormat(QStringLiteral("#,##0.00")),
                        TFieldDef("pardes").Size(120).NoUpdate()},
                       TUpdateSQL::Table(QStringLiteral("gce"), {QStringLiteral("gceempparcod"),
                                                                 QStringLiteral("gcefunparcod"),
                                                                 QStringLiteral("gcecatcod")})},
                      Dono)
{
    // The rows are keyed by what the user types: no sequence.
    DefinirSequencia(QString());
}

QString TDMGCE::MensagemErroGravacao(const std::exception& Erro)
{
    // Only this constraint gets the friendly text, so renaming it in the database would let the
    // raw error through. Other errors keep their own text.
    if (ChaveUnicaViolada(Erro) == QLatin1String("gce_pkey"))
        return QString::fromUtf8(MensagemCategoriaComGerente);
    return QString::fromUtf8(Erro.what());
}

void TDMGCE::QNewRecord(TDataSet& DataSet)
{
    // Not the base's: an employee or a category of 0 would be a code typed.
    DataSet[u"gceempparcod"].SetAsInteger(Sessao().Empresa);
    // Typing starts at the employee, the first part of the key that the user has to supply.
    DataSet[u"gcefunparcod"].FocusControl();
}

void TDMGCE::QBeforePost(TDataSet& DataSet)
{
    TDataModuleBase::QBeforePost(DataSet);
    TField& categoria = DataSet[u"gcecatcod"];
    const TField& empresa = DataSet[u"gceempparcod"];
    // The row as read keeps its own category; a new row (nothing read) leaves none out.
    const bool lida = !categoria.OldValue().isNull() && !empresa.OldValue().isNull();
    // Row (company 1, category 7) with only its employee changed finds just itself, which the last
    // condition leaves out, so it passes. Moved to category 9, it is refused if (1, 9) exists.
    if (ExisteRegistro(QStringLiteral("select 1 from gce where gceempparcod = :0 and gcecatcod = :1 and "
                                      "not (gceempparcod = :2 and gcecatcod = :3)"),
                       QVariantList{empresa.AsInteger(), categoria.AsInteger(),
                                    lida ? empresa.OldValue().toInt() : -1, lida ? categoria.OldValue().toInt() : -1}))
        throw TExcecaoDataSet(QString::fromUtf8(MensagemCategoriaComGerente), &categoria, true);
}

void TDMGCE::QAfterDelete(TDataSet& DataSet)
{
    TDataModuleBase::QAfterDelete(DataSet);
    AplicarAtualizacoes();
}

} // namespace tavoren
