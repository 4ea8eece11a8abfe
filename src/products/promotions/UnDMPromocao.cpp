/*
 * Holds a promotion and its items as two linked data sets with cached updates. Scrolling the
 * promotion reopens its items, and its events give a new record its defaults, check and number it
 * on post, and refuse to delete one already used in an order. The promotion's kind decides what a
 * post requires: 'G' needs a value on the promotion itself, any other kind needs items. Refusals
 * are exceptions thrown from the "before" events, which stop the operation.
 */
#include "UnDMPromocao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

TDMPromocao::TDMPromocao(QObject* parent)
    : QObject(parent),
      UsPro(TUpdateSQL::Table(QStringLiteral("promocao"), {QStringLiteral("promcod")})),
      QPro("select * from promocao where promcod=:0", {}, &UsPro),
      DsPro(&QPro, false),
      UsIPromocao(QStringLiteral("update promocaoi set promipromcod = :promipromcod, promiprocod = :promiprocod, "
                                 "promiuvecod = :promiuvecod, promivalor = :promivalor, promivalortab = :promivalortab, "
                                 "promivalorfinal = :promivalorfinal where promipromcod = :OLD_promipromcod and "
                                 "promiprocod = :OLD_promiprocod"),
                  QStringLiteral("insert into promocaoi (promipromcod, promiprocod, promiuvecod, promivalor, "
                                 "promivalortab, promivalorfinal) values (:promipromcod, :promiprocod, :promiuvecod, "
                                 ":promivalor, :promivalortab, :promivalorfinal)"),
                  QStringLiteral("delete from promocaoi where promipromcod = :OLD_promipromcod and promiprocod = "
                                 ":OLD_promiprocod")),
      QIPromocao("select promocaoi.*, prodes, uvedes from promocaoi left join pro on procod = promiprocod left join uve "
                 "on uvecod = promiuvecod where promipromcod = :0 order by prodes",
                 {}, &UsIPromocao),
      DsIPromocao(&QIPromocao, false)
{
    QPro.Name = QStringLiteral("QPro");
    QIPromocao.Name = QStringLiteral("QIPromocao");
    // (An item's own value is a percentage or a fixed value by the promotion's kind.)
    QIPromocao.DeclararDinheiro({"promivalortab", "promivalorfinal"});
    // The item statements name the six promocaoi columns one by one because the select also brings
    // prodes and uvedes from other tables. An item is found by promotion and product as they were
    // read, so its product can be changed; the packaging is not part of that key.
    QPro.SetCachedUpdates(true);
    QIPromocao.SetCachedUpdates(true);
    QPro.OnNewRecord = [this](TDataSet& d) { QProNewRecord(d); };
    QPro.BeforePost = [this](TDataSet& d) { QProBeforePost(d); };
    QPro.BeforeDelete = [this](TDataSet& d) { QProBeforeDelete(d); };
    QPro.AfterScroll = [this](TDataSet& d) { QProAfterScroll(d); };
    // Deleting writes to the database right away, in a transaction; other changes stay cached
    // until they are applied.
    QPro.AfterDelete = [this](TDataSet&) { AplicarAtualizacoesTransacao(DsPro); };
}

int TDMPromocao::Codigo() const
{
    // A promotion not yet numbered also gives 0, so 0 doesn't tell it apart from an empty data
    // set.
    return QPro.Active() && !QPro.IsEmpty() ? QPro[u"promcod"].AsInteger() : 0;
}

bool TDMPromocao::PromocaoUtilizada(int Promocao) const
{
    // Two things keep a promotion named by an order from counting as used: the order having status
    // 'EX', or the promotion itself having status 'P'.
    return ExisteRegistro(QStringLiteral("select pvipvcod from pv join pvi on pvcod = pvipvcod and pvsta <> 'EX' "
                                         "join promocao on promcod = pvipromcod and promsta <> 'P' "
                                         "where pvipromcod = :0 limit 1"),
                          Promocao);
}

void TDMPromocao::QProNewRecord(TDataSet& DataSet)
{
    if (TField* f = DataSet.FindField(QStringLiteral("promdes")))
        FocarCampo(*f);
    // The server's day at midnight, used for both start and end, so a new promotion begins as a
    // valid one-day promotion.
    const QDateTime hoje(ObterDataHoraServidor().date(), QTime(0, 0));
    DataSet[u"promcod"].SetAsInteger(0);
    DataSet[u"promtipo"].SetAsString(QStringLiteral("P"));
    DataSet[u"promsta"].SetAsString(QStringLiteral("A"));
    DataSet[u"promtipovalor"].SetAsString(QStringLiteral("P"));
    DataSet[u"promvalor"].SetAsFloat(0);
    DataSet[u"promdtini"].SetAsDateTime(hoje);
    DataSet[u"promdtfim"].SetAsDateTime(hoje);
}

void TDMPromocao::QProBeforePost(TDataSet& DataSet)
{
    ValidarCamposObrigatorios(DsPro);
    // Compares days without their time and refuses just an end before the start: 10 May to 10 May
    // passes, 10 May to 9 May doesn't.
    if (DataSet[u"promdtfim"].AsDateTime().date() < DataSet[u"promdtini"].AsDateTime().date())
        throw TExcecaoDataSet(QStringLiteral("A data de Início deve ser anterior à data de Fim da promoção."),
                              &DataSet[u"promdtini"], false);
    // The item check applies to every kind other than 'G', while the value check is for 'G' alone.
    // Items entered under a general promotion are neither required nor removed here.
    const bool geral = DataSet[u"promtipo"].AsString() == QLatin1String("G");
    if (!geral && QIPromocao.IsEmpty())
        throw std::runtime_error("No tipo 'Por Produto' deve-se lançar pelo menos um item.");
    if (geral && DataSet[u"promvalor"].AsFloat() <= 0)
        throw TExcecaoDataSet(QStringLiteral("No tipo 'Geral' campo 'Valor' deve ser maior do que zero."),
                              &DataSet[u"promvalor"], false);
    // Clears a value typed while the kind was still general, so that a promotion by product takes
    // its values from its items alone. It has to follow the check above, which reads the same
    // field.
    if (DataSet[u"promtipo"].AsString() == QLatin1String("P"))
        DataSet[u"promvalor"].SetAsFloat(0);
    // Reached once every check has passed, so a refused post draws no number from the sequence.
    // User and time are recorded together with the number and are not touched when the promotion
    // is edited later.
    if (DataSet.State() == TDataSetState::dsInsert && DataSet[u"promcod"].AsInteger() <= 0) {
        DataSet[u"promcod"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select nextval ('promocao_promcod_seq')")).toInt());
        DataSet[u"promusuparcod"].SetAsInteger(ObterCodigoUsuario().toInt());
        DataSet[u"promhorario"].SetAsDateTime(ObterDataHoraServidor());
    }
}

void TDMPromocao::QProBeforeDelete(TDataSet& DataSet)
{
    // The exception is thrown before the record is removed, so nothing is deleted or applied.
    if (PromocaoUtilizada(DataSet[u"promcod"].AsInteger()))
        throw std::runtime_error("Exclusão Rejeitada. Promoção já foi utilizada em pedido de venda!");
}

void TDMPromocao::QProAfterScroll(TDataSet& DataSet)
{
    // With no promotion, code 0 is opened in place of leaving the previous promotion's items on
    // display.
    QIPromocao.Open(DataSet.IsEmpty() ? 0 : DataSet[u"promcod"].AsInteger());
}

} // namespace tavoren
