/*
 * Holds a policy and its bands as two linked data sets with cached updates. Scrolling the policy
 * reopens the bands for its code, and the policy's events fill in defaults, check a record before
 * it is posted and refuse to delete one in use. The checks stop an operation by throwing from the
 * "before" event, so whoever posts or deletes has to be ready for the exception. A new policy
 * carries code 0 until its post passes the checks and draws a number.
 */
#include "UnDMDescQtde.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

TDMDescQtde::TDMDescQtde(QObject* parent)
    : QObject(parent),
      UsDescQtde(TUpdateSQL::Table(QStringLiteral("descqtde"), {QStringLiteral("dqcod")})),
      QDescQtde("select * from descqtde where dqcod=:0", {}, &UsDescQtde),
      DsDescQtde(&QDescQtde, false),
      // A band is its policy and its range as read.
      UsIDescQtde(QStringLiteral("update descqtdei set dqidqcod = :dqidqcod, dqiqtde = :dqiqtde, dqiqtate = :dqiqtate, "
                                 "dqitaxa = :dqitaxa, dqivl = :dqivl where dqidqcod = :OLD_dqidqcod and dqiqtde = "
                                 ":OLD_dqiqtde and dqiqtate = :OLD_dqiqtate"),
                  QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values "
                                 "(:dqidqcod, :dqiqtde, :dqiqtate, :dqitaxa, :dqivl)"),
                  QStringLiteral("delete from descqtdei where dqidqcod = :OLD_dqidqcod and dqiqtde = :OLD_dqiqtde and "
                                 "dqiqtate = :OLD_dqiqtate")),
      QIDescQtde("select * from descqtdei where dqidqcod = :0 order by dqiqtde, dqiqtate", {}, &UsIDescQtde),
      DsIDescQtde(&QIDescQtde, false)
{
    QDescQtde.Name = QStringLiteral("QDescQtde");
    QIDescQtde.Name = QStringLiteral("QIDescQtde");
    QIDescQtde.DeclararDinheiro({"dqivl"});
    // Set before any record is touched: posted changes are held in the data sets until they are
    // applied to the database.
    QDescQtde.SetCachedUpdates(true);
    QIDescQtde.SetCachedUpdates(true);
    QDescQtde.OnNewRecord = [this](TDataSet& d) { QDescQtdeNewRecord(d); };
    QDescQtde.BeforePost = [this](TDataSet& d) { QDescQtdeBeforePost(d); };
    QDescQtde.BeforeDelete = [this](TDataSet& d) { QDescQtdeBeforeDelete(d); };
    QDescQtde.AfterScroll = [this](TDataSet& d) { QDescQtdeAfterScroll(d); };
    // A deletion is applied at once, in a transaction, instead of waiting in the cache for a later
    // save.
    QDescQtde.AfterDelete = [this](TDataSet&) { AplicarAtualizacoesTransacao(DsDescQtde); };
}

int TDMDescQtde::Codigo() const
{
    // Gives 0 for a closed or empty data set, the same value as a policy that has no number yet.
    return QDescQtde.Active() && !QDescQtde.IsEmpty() ? QDescQtde[u"dqcod"].AsInteger() : 0;
}

TDMDescQtde::TUtilizacao TDMDescQtde::ConsultarUtilizacao(int Politica) const
{
    // There is no ordering, so with several orders naming the policy any one of them may be
    // returned; it serves as an example for the message. Orders with status 'EX' don't count, and
    // the `> 0` condition keeps code 0, an unsaved policy, from matching items that have no
    // policy.
    const QVariantList linha =
        AbrirConsultaValor(QStringLiteral("select pvcod, pvcliparcod, par.pardes, procod, prodes from pv "
                                          "join par on parcod = pvcliparcod "
                                          "join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
                                          "join pro on procod = pviprocod "
                                          "join uve on uvecod = pviuvecod "
                                          "where pvidescqtdecod > 0 and pvsta <> 'EX' and pvidescqtdecod = :0 limit 1"),
                           Politica)
            .toList();
    TUtilizacao u;
    // Without a row there are no five columns to read, and `u` keeps its Pedido of 0, which
    // callers take as not in use.
    if (linha.size() == 5) {
        u.Pedido = linha[0].toInt();
        u.Cliente = linha[1].toInt();
        u.NomeCliente = linha[2].toString();
        u.Produto = linha[3].toInt();
        u.DescricaoProduto = linha[4].toString();
    }
    return u;
}

void TDMDescQtde::VerificarUtilizacao(int Politica) const
{
    const TUtilizacao u = ConsultarUtilizacao(Politica);
    if (u.Pedido > 0)
        throw std::runtime_error((QStringLiteral("Essa Política já está sendo utilizada.\r\nPedido : ")
                                  + QString::number(u.Pedido) + QStringLiteral("\r\n") + QStringLiteral("Produto: ")
                                  + QString::number(u.Produto) + QStringLiteral(" - ") + u.DescricaoProduto)
                                     .toStdString());
}

int TDMDescQtde::PoliticaConflitante(int Politica, int Produto, int Embalagem, int Livro) const
{
    // The statement the partial unique index stands behind: no book is book 0.
    return AbrirConsultaValor(QStringLiteral("select coalesce(dqcod,0) from descqtde where dqsta = 'A' and dqprocod "
                                             "= :0 and dquvecod = :1 and dqcod <> :2 and coalesce(dqlpcod, 0) = :3"),
                              QVariantList{Produto, Embalagem, Politica, Livro})
        .toInt();
}

int TDMDescQtde::PoliticaConflitante() const
{
    return PoliticaConflitante(QDescQtde[u"dqcod"].AsInteger(), QDescQtde[u"dqprocod"].AsInteger(),
                               QDescQtde[u"dquvecod"].AsInteger(), QDescQtde[u"dqlpcod"].AsInteger());
}

void TDMDescQtde::QDescQtdeNewRecord(TDataSet& DataSet)
{
    if (TField* f = DataSet.FindField(QStringLiteral("dqdescricao")))
        FocarCampo(*f);
    // Code 0 marks the record as not numbered yet; QDescQtdeBeforePost looks for it.
    DataSet[u"dqcod"].SetAsInteger(0);
    DataSet[u"dqcadusuparcod"].SetAsInteger(ObterCodigoUsuario().toInt());
    DataSet[u"dqsta"].SetAsString(QStringLiteral("A"));
    DataSet[u"dqtipo"].SetAsString(QStringLiteral("A"));
    DataSet[u"dqfv"].SetAsString(QStringLiteral("S"));
}

void TDMDescQtde::QDescQtdeBeforePost(TDataSet& DataSet)
{
    // All checks come before the number is drawn, so a rejected post uses none up. The bands must
    // already be in QIDescQtde when the policy is posted. When a post fails both of the next
    // checks, the missing band is reported and not the conflict.
    ValidarCamposObrigatorios(DsDescQtde);
    const int conflito = PoliticaConflitante();
    if (QIDescQtde.IsEmpty())
        throw std::runtime_error("Informe pelo menos um intervalo com sua respectiva taxa.");
    if (conflito > 0)
        throw std::runtime_error(
            (QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: ") + QString::number(conflito))
                .toStdString());
    // Both conditions matter: a policy that already has its code keeps it when posted again. The
    // return leaves the alteration user and time unset on a new policy; any other post goes on to
    // stamp them. Times come from the server, so stations with different clocks agree.
    if (DataSet.State() == TDataSetState::dsInsert && DataSet[u"dqcod"].AsInteger() == 0) {
        DataSet[u"dqcod"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select nextval ('descqtde_dqcod_seq')")).toInt());
        DataSet[u"dqcadhorario"].SetAsDateTime(ObterDataHoraServidor());
        return;
    }
    DataSet[u"dqaltusuparcod"].SetAsInteger(ObterCodigoUsuario().toInt());
    DataSet[u"dqalthorario"].SetAsDateTime(ObterDataHoraServidor());
}

void TDMDescQtde::QDescQtdeBeforeDelete(TDataSet& DataSet)
{
    // Throwing here cancels the deletion before the record leaves the data set, so the AfterDelete
    // apply is not reached.
    VerificarUtilizacao(DataSet[u"dqcod"].AsInteger());
}

void TDMDescQtde::QDescQtdeAfterScroll(TDataSet& DataSet)
{
    // Code 0 is opened for an empty data set so that the bands of the policy shown before don't
    // stay on screen.
    QIDescQtde.Open(DataSet.IsEmpty() ? 0 : DataSet[u"dqcod"].AsInteger());
}

} // namespace tavoren
