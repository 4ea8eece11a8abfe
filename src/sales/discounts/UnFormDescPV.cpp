/*
 * Keeps the rows of descontopv consistent while the register screen inserts, changes and deletes
 * them. The constructor describes the table to ModeloBase and hooks the edit check; the overrides
 * then act at the start of a new row, before saving and before deletion. Editing and deleting
 * share one availability test, and a refusal is a thrown TExcecaoDataSet. The form adds no rule of
 * its own: it joins the screen declaration to this model.
 */
#include "UnFormDescPV.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"

namespace tavoren {

namespace {

// Accepts only 'D' after trimming, so an empty or unknown status is refused just like 'U'. Acao
// opens the message: "Exclusão" gives "Exclusão Rejeitada. ...".
void exigirDisponivel(const TDataSet& DataSet, const QString& Acao)
{
    if (DataSet[u"descpvsta"].AsString().trimmed() != QLatin1String("D"))
        throw TExcecaoDataSet(Acao + QStringLiteral(" Rejeitada. Este Desconto já foi utilizado em pedido de venda!"),
                              nullptr, false);
}

} // namespace

// The left joins keep a discount in the search even when its client, representative or plan is not
// found. The code is cast to text to allow like: the pattern 12% matches 12, 120 and 1234.
TDMDescPV::TDMDescPV(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("descontopv"),
                         .ChaveUnica = {QStringLiteral("descpvcod")},
                         .Sequencia = QStringLiteral("descontopv_descpvcod_seq"),
                         .CampoChave = QStringLiteral("descpvcod"),
                         .CampoDescricao = QString(),
                         .Substantivo = QStringLiteral("o Desconto do Pedido"),
                         .SQLBusca = QStringLiteral(
                             "select d.descpvcod, d.descpvperc, case when d.descpvsta = 'D' then 'Disponível' else "
                             "'Utilizado' end as Situacao, d.descpvcliparcod, c.pardes as cliente, "
                             "d.descpvrcaparcod, r.pardes as rca, d.descpvplpgcod, plpgdes as Descricao_Plano from "
                             "descontopv d left join par c on c.parcod = d.descpvcliparcod left join par r on r.parcod "
                             "= d.descpvrcaparcod left join plpg on plpgcod = d.descpvplpgcod where cast(d.descpvcod "
                             "as text) like :0 order by d.descpvcod"),
                         .TituloListagem = QStringLiteral("Descontos de Pedido de Venda"),
                         .CampoFoco = QStringLiteral("descpvrcaparcod")})
{
    // Whatever screen edits the row: a spent discount stays as it is.
    DataSet()->BeforeEdit = [](TDataSet& d) { exigirDisponivel(d, QStringLiteral("Alteração")); };
}

void TDMDescPV::AoNovoRegistro(TDataSet& DataSet)
{
    // The screen shows this field read-only, so the initial status has to come from here; without
    // it the new row could later be neither edited nor deleted.
    DataSet[u"descpvsta"].SetAsString(QStringLiteral("D"));
}

void TDMDescPV::AntesGravar(TDataSet& DataSet)
{
    if (DataSet[u"descpvperc"].AsFloat() <= 0)
        throw TExcecaoDataSet(QStringLiteral("O Percentual de Desconto deve ser maior que Zero."),
                              &DataSet[u"descpvperc"]);
    const QVariant usuario = ObterCodigoUsuario();
    const QDateTime agora = ObterDataHoraServidor();
    // An insert fills only the creation stamps and a change only the alteration stamps, so who
    // created the row and when survives later edits.
    if (DataSet.State() == TDataSetState::dsInsert) {
        DataSet[u"descpvcadusuparcod"].SetValue(usuario);
        DataSet[u"descpvcadhorario"].SetAsDateTime(agora);
        DataSet[u"descpvacao"].SetAsString(QStringLiteral("LANÇAMENTO DE DESCONTO DE PEDIDO DE VENDA"));
    } else {
        DataSet[u"descpvaltusuparcod"].SetValue(usuario);
        DataSet[u"descpvalthorario"].SetAsDateTime(agora);
        DataSet[u"descpvacao"].SetAsString(QStringLiteral("ALTERAÇÃO DE DESCONTO DE PEDIDO DE VENDA"));
    }
}

void TDMDescPV::AntesExcluir(TDataSet& DataSet)
{
    exigirDisponivel(DataSet, QStringLiteral("Exclusão"));
}

TFormDescPV::TFormDescPV(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormDescPV(), QStringLiteral("DESCONTO DE PEDIDO DE VENDA"), parent)
{
    CriarModelo<TDMDescPV>();
}

} // namespace tavoren
