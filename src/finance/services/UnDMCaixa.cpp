/*
 * Gives access to one cash desk and one cash movement, and ties both to the rules for closed days
 * and movement history. The desk module answers whether a date may still receive postings and
 * passes the refusal text to a callback. The movement module stamps the user before a post and,
 * once the row is applied, hands its status to the history routine.
 */
#include "UnDMCaixa.h"

#include "UnBaixaDocumentos.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

TDMCx::TDMCx(QObject* Dono)
    : TDataModuleBase({QStringLiteral("select * from cx where cxcod = :0"),
                       {TFieldDef("cxcod").DisplayLabel(QStringLiteral("Código")),
                        TFieldDef("cxdes").DisplayLabel(QStringLiteral("Descrição")).Required(),
                        TFieldDef("cxempparcod"), TFieldDef("cxbancod"), TFieldDef("cxag").Size(10),
                        TFieldDef("cxcc").Size(10), TFieldDef("cxsigla").Size(2), TFieldDef("cxcheque"),
                        TFieldDef("cxdvcc"), TFieldDef("cxdvag")},
                       TUpdateSQL::Table(QStringLiteral("cx"), {QStringLiteral("cxcod")})},
                      Dono)
{
}

bool TDMCx::DataAposFechamento(int Caixa, QDate Data)
{
    // The namespace must be spelled out: inside the class the member of the same name hides the
    // free function, and the call with three arguments would not compile.
    return tavoren::DataAposFechamento(TControleTransacao::ObterDatabase(), Caixa, Data);
}

// The callback is optional. Without it the caller learns of the refusal only from the false
// result.
bool TDMCx::ValidarDataLancamento(int Caixa, QDate Data)
{
    if (DataAposFechamento(Caixa, Data))
        return true;
    if (Aviso)
        Aviso(MensagemCaixaFechado(Data));
    return false;
}

QString SQLMovimentoCaixaPorCodigo()
{
    return QStringLiteral("select * from cxmv where cxmvcod = :0 and cxmvempparcod = :1");
}

TDMCxmv::TDMCxmv(QObject* Dono)
    : TDataModuleBase(
          {SQLMovimentoCaixaPorCodigo(),
           {TFieldDef("cxmvcod"), TFieldDef("cxmvobs").Size(254), TFieldDef("cxmvempparcod"),
            TFieldDef("cxmvtcxmvcod"), TFieldDef("cxmvnumdoc").Size(18), TFieldDef("cxmvtipo").Size(1),
            TFieldDef("cxmvcxcod"), TFieldDef("cxmvdlanc"), TFieldDef("cxmvdsis"), TFieldDef("cxmvv"),
            TFieldDef("cxmvfunparcod"), TFieldDef("cxmvsta").Size(1), TFieldDef("cxmvdoccod"),
            TFieldDef("cxmv_conta_id"), TFieldDef("cxmv_cc_id"), TFieldDef("cxmv_d_conc"), TFieldDef("cxmvtccod"),
            TFieldDef("cxmv_legado").Size(1), TFieldDef("cxmvtmecod"), TFieldDef("cxmv_aceite").Size(1),
            TFieldDef("cxmv_cheq_id_transf")},
           TUpdateSQL::Table(QStringLiteral("cxmv"), {QStringLiteral("cxmvempparcod"), QStringLiteral("cxmvcod")})},
          Dono)
{
}

void TDMCxmv::QBeforePost(TDataSet& DataSet)
{
    DataSet[u"cxmvfunparcod"].SetAsInteger(Sessao().Usuario);
    TDataModuleBase::QBeforePost(DataSet);
}

// Company, code, status and remark come from the row just applied, so the history follows the
// movement's own company even when another one is logged in.
void TDMCxmv::AposAplicarAtualizacoes()
{
    RegistrarStatusMovimento(Q.Database(), Q[u"cxmvempparcod"].AsInteger(), Q[u"cxmvcod"].AsInteger(),
                             Q[u"cxmvsta"].AsString(), Q[u"cxmvobs"].AsString(), Sessao().Usuario);
}

} // namespace tavoren
