/*
 * Maintains the CEST table, whose key is a text number with no sequence behind it. The model
 * describes the table to ModeloBase and checks for a duplicate number before a record is written,
 * while the form joins that model to the layout from DeclaracaoFormCEST.
 */
#include "UnFormCEST.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"

namespace tavoren {

// Both queries cut the description to 50 characters for display, but the search filters on the
// full column, so it can match text the result does not show. The message tied to cest_pkey covers
// a duplicate that AntesGravar cannot see, such as one inserted by another user between its lookup
// and the write.
TDMCest::TDMCest(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("cest"),
                         .ChaveUnica = {QStringLiteral("cestnum")},
                         .CampoChave = QStringLiteral("cestnum"),
                         .CampoDescricao = QStringLiteral("cestdes"),
                         .Substantivo = QStringLiteral("a CEST"),
                         .SQLListagem = QStringLiteral("select cestnum,cast(cestdes as varchar(50)) from cest order by "
                                                       "cestdes"),
                         .SQLBusca = QStringLiteral("select cestnum,cast(cestdes as varchar(50)) as Descricao from cest "
                                                    "where cestdes like :0 order by cestdes"),
                         .TituloListagem = QStringLiteral("CEST"),
                         .CampoFoco = QStringLiteral("cestnum"),
                         .ChaveTexto = true,
                         .ChavesUnicas = {{QStringLiteral("cest_pkey"),
                                           QStringLiteral("Esse número de CEST já está cadastrado.")}}})
{
}

void TDMCest::AntesGravar(TDataSet& DataSet)
{
    TField& numero = DataSet[u"cestnum"];
    // An edit that keeps the number must skip the lookup, which would otherwise find the record
    // itself and refuse it. Numbers compare as text, so changing 0100100 to 100100 counts as a
    // change.
    const bool mudou = DataSet.State() == TDataSetState::dsInsert || numero.OldValue().toString() != numero.AsString();
    if (mudou && ExisteRegistro(QStringLiteral("select cestnum from cest where cestnum = :0"), numero.AsString()))
        throw TExcecaoDataSet(QStringLiteral("O CEST número \"%1\" já está cadastrado.").arg(numero.AsString()), &numero);
}

TFormCEST::TFormCEST(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormCEST(), QStringLiteral("CEST"), parent)
{
    CriarModelo<TDMCest>();
    RecusaAposPergunta = true;
    // The register has no help page.
    tbAjuda->hide();
}

} // namespace tavoren
