/*
 * Fills, checks and records a cash movement typed by hand, through the overrides of ModeloBase. A
 * new record gets its defaults, AntesGravar settles the reconciliation date, the account and the
 * direction, and AntesAplicar adds the history row. A check that fails throws, so the steps after
 * it do not run.
 */
#include "UnModeloLancCXMV.h"

#include "UnConciliacaoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"

namespace tavoren {

void ValidarDiaAbertoCaixa(int Empresa, int Caixa, QDate Dia)
{
    // A desk with no closing gives an invalid date and the day passes. The closing day itself is
    // refused: with the desk closed on the 10th, the 10th fails and the 11th passes.
    const QDate fechado = UltimoFechamentoCaixaEmpresa(Empresa, Caixa).date();
    if (fechado.isValid() && fechado >= Dia)
        throw EDiaFechadoConciliacao();
}

ModeloLancCXMV::ModeloLancCXMV(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("cxmv"),
                         .ChaveUnica = {QStringLiteral("cxmvcod"), QStringLiteral("cxmvempparcod")},
                         .Sequencia = QStringLiteral("seq_cxmv"),
                         .CampoChave = QStringLiteral("cxmvcod"),
                         .CampoDescricao = QStringLiteral("cxmvnumdoc"),
                         .Substantivo = QStringLiteral("o Movimento de Caixa"),
                         .SQLBusca = QStringLiteral(
                             "select cxmvcod,cxmvempparcod,tcxmvdes as Movimentação,cxdes as Caixa,cxmvv,"
                             "cxmvparcod as Parceiro,cxmvcxcod as CodCaixa,cxmvnumdoc as Documento from cxmv "
                             "join tcxmv on tcxmvcod=cxmvtcxmvcod join cx on cxcod=cxmvcxcod and cxmvsta <> 'X' "
                             "where cxdes like :0 order by cxdes"),
                         .CampoFoco = QStringLiteral("cxmvtcxmvcod")})
{
}

void ModeloLancCXMV::AoNovoRegistro(TDataSet& DataSet)
{
    // One server reading feeds the posting, reconciliation and system dates, so they agree even
    // around midnight and do not depend on the station's clock.
    const QDateTime agora = ObterDataHoraServidor();
    DataSet[u"cxmvempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"cxmvfunparcod"].SetAsInteger(Sessao().Usuario);
    DataSet[u"cxmvdlanc"].SetAsDateTime(agora);
    DataSet[u"cxmv_d_conc"].SetAsDate(agora.date());
    DataSet[u"cxmvdsis"].SetAsDateTime(agora);
    DataSet[u"cxmvsta"].SetAsString(QStringLiteral("B"));
}

void ModeloLancCXMV::AntesGravar(TDataSet& DataSet)
{
    // Must precede the closed-day check, which reads this field. Without the callback the date
    // already in the record stands.
    if (DataConciliacao)
        DataSet[u"cxmv_d_conc"].SetAsDate(DataConciliacao());
    TField& conta = DataSet[u"cxmv_conta_id"];
    if (conta.AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a Conta."), &conta, true);
    ValidarDiaAbertoCaixa(DataSet[u"cxmvempparcod"].AsInteger(), DataSet[u"cxmvcxcod"].AsInteger(),
                          DataSet[u"cxmv_d_conc"].AsDate());
    // The direction follows the account and replaces what the record held: types 'E' and 'R' give
    // 'C', other types 'D'.
    DataSet[u"cxmvtipo"].SetAsString(
        AbrirConsultaValor(QStringLiteral("select case when conta_tipo in ('E','R') then 'C' else 'D' end from conta "
                                          "where conta_id=:0"),
                           conta.AsInteger())
            .toString());
}

void ModeloLancCXMV::AntesAplicar(TDataSet& DataSet)
{
    // Start and end are the same instant, so the row is born closed; a later save adds another row
    // instead of changing this one.
    ExecutarComando(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsdhf,"
                                   "cxmvsobs,cxmvsparcod) values (:0,:1,:2,localtimestamp,localtimestamp,:3,:4)"),
                    QVariantList{DataSet[u"cxmvempparcod"].AsInteger(), DataSet[u"cxmvcod"].AsInteger(),
                                 DataSet[u"cxmvsta"].AsString(), QStringLiteral("Lancamento no Caixa"),
                                 Sessao().Usuario});
}

} // namespace tavoren
