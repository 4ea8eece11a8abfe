/*
 * Applies the rules of a payment plan through the events of its query. Typing a condition
 * normalises the text, and the change of that field then derives the number of installments and
 * the average term. Posting validates the record and gives a new plan its key, while deleting
 * first looks for clients and orders that use the plan. Posts stay in the cache, whereas a
 * deletion is applied straight away.
 */
#include "UnDMPlpg.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <stdexcept>

namespace tavoren {

namespace {

// The labels hold accented letters, so the bytes are decoded explicitly as UTF-8.
TFieldDef rotulo(const char* nome, const char* texto)
{
    return TFieldDef(nome).DisplayLabel(QString::fromUtf8(texto));
}

} // namespace

TDMPlpg::TDMPlpg(QObject* parent)
    : QObject(parent),
      UPlpg(TUpdateSQL::Table(QStringLiteral("plpg"), {QStringLiteral("plpgcod")})),
      QPlpg("select * from plpg where plpgcod=:0",
            {rotulo("plpgcod", "Código"), rotulo("plpgdes", "Descrição").Size(254).Required(),
             rotulo("plpgcondicao", "Condição").Size(254).Required(),
             rotulo("plpgnumparc", "Número Parc.").Required(), rotulo("plpgpzmedio", "Prazo médio").Required(),
             rotulo("plpgcol", "Coluna").Required(), rotulo("plpgtipo", "Tipo").Size(1).Required(),
             rotulo("plpgpercfin", "%Fin.").DisplayFormat(QStringLiteral("#,##0.00")).Required(),
             rotulo("plpgdisp", "Disponível").Size(1), rotulo("plpgnegociado", "Negociado").Size(1),
             rotulo("plpgdispfv", "Disp. F.V.").Size(1)},
            &UPlpg),
      DsPlpg(&QPlpg, /*autoEdit*/ false)
{
    // Several screens may each have their own module.
    setObjectName(QString());
    QPlpg.Name = QStringLiteral("QPlpg");
    QPlpg.SetCachedUpdates(true);
    QPlpg.OnNewRecord = [this](TDataSet& d) { QPlpgNewRecord(d); };
    QPlpg.BeforePost = [this](TDataSet& d) { QPlpgBeforePost(d); };
    QPlpg.BeforeDelete = [this](TDataSet& d) { QPlpgBeforeDelete(d); };
    QPlpg.AfterDelete = [this](TDataSet& d) { QPlpgAfterDelete(d); };
    // The two handlers belong to the field and not to the query, so they are attached on each
    // opening, once the field can be looked up.
    QPlpg.AfterOpen = [this](TDataSet& d) {
        TField& condicao = d[u"plpgcondicao"];
        condicao.OnSetText = [this](TField& f, const QString& t) { QPlpgplpgcondicaoSetText(f, t); };
        condicao.OnChange = [this](TField& f) { QPlpgplpgcondicaoChange(f); };
    };
}

// Every piece between semicolons counts as an installment, and one that is not a number adds 0
// days: "30;x" gives 2 and 15. The integer division drops the fraction, so "30;45" sums to 75 and
// gives 2 and 37.
void TDMPlpg::CalcularCondicao(const QString& Condicao, int& Parcelas, int& PrazoMedio)
{
    // Splitting an empty text still yields one empty piece, which is why an empty condition has
    // one installment with a term of 0.
    const QStringList partes = Condicao.split(u';');
    long long soma = 0;
    for (const QString& p : partes)
        soma += p.trimmed().toLongLong();
    Parcelas = int(partes.size());
    PrazoMedio = Parcelas > 0 ? int(soma / Parcelas) : 0;
}

// The code stays 0 until QPlpgBeforePost draws the real one.
void TDMPlpg::QPlpgNewRecord(TDataSet& DataSet)
{
    DataSet[u"plpgdes"].FocusControl();
    DataSet[u"plpgcod"].SetAsInteger(0);
    DataSet[u"plpgdisp"].SetAsString(QStringLiteral("S"));
    DataSet[u"plpgdispfv"].SetAsString(QStringLiteral("N"));
    DataSet[u"plpgnegociado"].SetAsString(QStringLiteral("N"));
    DataSet[u"plpgtipo"].SetAsString(QStringLiteral("P"));
    DataSet[u"plpgpercfin"].SetAsFloat(0);
}

void TDMPlpg::QPlpgplpgcondicaoSetText(TField& Sender, const QString& Text)
{
    Sender.SetAsString(OrdenarListaNumeros(Text));
}

void TDMPlpg::QPlpgplpgcondicaoChange(TField& Sender)
{
    // A null condition leaves the installments and the term as they were, instead of recording one
    // installment at 0 days.
    if (Sender.IsNull())
        return;
    int parcelas = 0, prazo = 0;
    CalcularCondicao(Sender.AsString(), parcelas, prazo);
    Sender.DataSet()[u"plpgnumparc"].SetAsInteger(parcelas);
    Sender.DataSet()[u"plpgpzmedio"].SetAsInteger(prazo);
}

void TDMPlpg::QPlpgBeforePost(TDataSet& DataSet)
{
    // Checked before the sequence is read, so a rejected plan uses up no key. An edited plan goes
    // through the same check but keeps its code.
    VerificarCamposObrigatorios(DataSet);
    if (DataSet.State() == TDataSetState::dsInsert)
        DataSet[u"plpgcod"].SetAsInteger(
            AbrirConsultaValor(QStringLiteral("select nextval ('plpg_plpgcod_seq')")).toInt());
}

void TDMPlpg::QPlpgBeforeDelete(TDataSet& DataSet)
{
    // Either exception leaves the handler before the plan is removed. Both lookups stop at the
    // first match, as one use is enough to refuse.
    const int plano = DataSet[u"plpgcod"].AsInteger();
    if (ExisteRegistro(QStringLiteral("select cli_plano_pagamento from cli where cli_plano_pagamento = :0 limit 1"),
                       plano))
        throw std::runtime_error("Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Cliente!");
    if (ExisteRegistro(QStringLiteral("select pvplpgcod from pv where pvplpgcod = :0 limit 1"), plano))
        throw std::runtime_error("Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Pedidos de Venda!");
}

void TDMPlpg::QPlpgAfterDelete(TDataSet& DataSet)
{
    // Without this the removal would remain a pending change in the query's cache.
    AplicarAtualizacoesTransacao(DataSet);
}

} // namespace tavoren
