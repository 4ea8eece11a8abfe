/*
 * Starts, edits, saves and excludes an import proposal held in three queries of one data module:
 * the header QPI, its items QPII and its expenses QPIOD. Edits stay pending in those queries until
 * Gravar copies the header's keys down to the detail rows, numbers new expenses and applies all
 * three in one transaction. Stations are kept from overwriting each other by a row lock plus the
 * version counter piversao, compared with the one loaded. Gravar and Excluir end by reopening the
 * proposal, so the next save compares against a fresh version.
 */
#include "UnServicoPropImportacao.h"

#include "UnDMPropImportacao.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <stdexcept>

namespace tavoren {

void TServicoPropImportacao::Novo()
{
    // What was being typed is given up.
    for (TQuery* q : {&m_dm.QPII, &m_dm.QPIOD, &m_dm.QPI})
        if (q->Active()) {
            // An open edit is cancelled first, then the rows already posted but not yet applied
            // are dropped.
            if (q->IsEditing())
                q->Cancel();
            q->CancelUpdates();
        }
    m_dm.Abrir(0);
    m_dm.QPI.Append();
}

void TServicoPropImportacao::Alterar()
{
    if (m_dm.QPI.IsEmpty() || m_dm.QPI[u"picod"].AsInteger() <= 0)
        throw std::runtime_error("Selecione a proposta.");
    // This reads the status as loaded; an exclusion made elsewhere since then is caught by
    // TravarProposta when saving.
    if (m_dm.QPI[u"pista"].AsString().trimmed() == QLatin1String("EX"))
        throw std::runtime_error("Esta proposta já foi excluída!");
    m_dm.QPI.Edit();
}

// Rewrites the keys on every item at each save, so items typed before the header's keys were final
// still end up under the right proposal. The header's picod must be set by then.
void TServicoPropImportacao::CopiarChavesItens()
{
    TQuery& pi = m_dm.QPI;
    TControlesDesligados guarda(m_dm.QPII);
    m_dm.QPII.VisitarRegistros([&](bool) {
        m_dm.QPII.Edit();
        m_dm.QPII[u"piipicod"].SetAsInteger(pi[u"picod"].AsInteger());
        m_dm.QPII[u"piipiempparcod"].SetAsInteger(pi[u"piempparcod"].AsInteger());
        m_dm.QPII[u"piipiparcod"].SetAsInteger(pi[u"piparcod"].AsInteger());
        m_dm.QPII[u"piiforparcod"].SetAsInteger(pi[u"piparcod"].AsInteger());
        m_dm.QPII.Post();
    });
}

void TServicoPropImportacao::NumerarDespesas()
{
    TQuery& pi = m_dm.QPI;
    const int proposta = pi[u"picod"].AsInteger();
    const int maior =
        AbrirConsultaValor(QStringLiteral("select coalesce(max(piodcod), 0) from piod where piodpicod = :0"), proposta)
            .toInt();
    // Numbers taken in this walk too, so two new rows never share one.
    int proximo = maior + 1;
    int i = 1;
    TControlesDesligados guarda(m_dm.QPIOD);
    m_dm.QPIOD.VisitarRegistros([&](bool) {
        m_dm.QPIOD.Edit();
        m_dm.QPIOD[u"piodpicod"].SetAsInteger(proposta);
        m_dm.QPIOD[u"piodpiempparcod"].SetAsInteger(pi[u"piempparcod"].AsInteger());
        m_dm.QPIOD[u"piodpiparcod"].SetAsInteger(pi[u"piparcod"].AsInteger());
        if (m_dm.QPIOD[u"piodcod"].AsInteger() <= 0) {
            // Takes the larger of the row's position and the next free number. With 2 as the
            // highest stored number, a new third row gets 3 and a new fourth row gets 4; rows
            // already numbered keep theirs.
            const int numero = qMax(i, proximo);
            m_dm.QPIOD[u"piodcod"].SetAsInteger(numero);
            proximo = numero + 1;
        }
        m_dm.QPIOD.Post();
        ++i;
    });
}

// Must run inside the save's transaction: the "for update" lock lasts until that transaction ends,
// so the version checked here cannot change before the save raises it.
void TServicoPropImportacao::TravarProposta(int Proposta)
{
    const QVariantList linha = AbrirConsultaValor(QStringLiteral("select pista, piversao from pi where picod = :0 and "
                                                                 "piempparcod = :1 for update"),
                                                  QVariantList{Proposta, m_dm.QPI[u"piempparcod"].AsInteger()})
                                   .toList();
    // A row that is not found gives fewer than two values and is treated like an excluded one.
    if (linha.size() < 2 || linha[0].toString().trimmed() == QLatin1String("EX"))
        throw std::runtime_error("Gravação Cancelada! Esta proposta foi excluída em outra estação.");
    if (linha[1].toInt() != m_dm.VersaoCarregada())
        throw std::runtime_error("Gravação Cancelada! Esta proposta foi gravada em outra estação depois de carregada.\r\n"
                                 "Busque a proposta novamente para alterá-la.");
}

void TServicoPropImportacao::Gravar(const std::function<void()>& NaTransacao)
{
    TQuery& pi = m_dm.QPI;
    const std::vector<TField*> faltando = CamposObrigatoriosFaltando(pi);
    // Only the first missing field is reported, and this happens before anything is posted or
    // numbered.
    if (!faltando.empty())
        throw TExcecaoDataSet(MensagemCampoObrigatorio(*faltando.front()), faltando.front(), true);
    const bool carregada = m_dm.VersaoCarregada() >= 0;
    if (pi.IsEditing())
        pi.Post();
    CopiarChavesItens();
    NumerarDespesas();
    const int proposta = pi[u"picod"].AsInteger();
    TControleTransacao::Executar(this, [&] {
        // A negative loaded version means there is no stored row to lock or compare.
        if (carregada)
            TravarProposta(proposta);
        pi.ApplyUpdates();
        m_dm.QPII.ApplyUpdates();
        m_dm.QPIOD.ApplyUpdates();
        // If two stations loaded version 4, the first save leaves 5 and the second is refused in
        // TravarProposta.
        ExecutarComando(QStringLiteral("update pi set piversao = piversao + 1 where picod = :0"), proposta);
        if (NaTransacao)
            NaTransacao();
        // The costs are calculated last, so they see the applied rows and whatever NaTransacao
        // wrote.
        AbrirConsultaValor(QStringLiteral("select f_calcular_custo_pii(:0)"), proposta);
    });
    // Pending changes are discarded only after the transaction succeeds; an exception above skips
    // this and leaves them in the queries.
    pi.CommitUpdates();
    m_dm.QPII.CommitUpdates();
    m_dm.QPIOD.CommitUpdates();
    m_dm.Abrir(proposta); // what the costs left, with the version the next save compares against
}

// The row is kept and marked 'EX'. Returns false without a message when no proposal is open, and
// with a warning when a check or the database refuses.
bool TServicoPropImportacao::Excluir()
{
    TQuery& pi = m_dm.QPI;
    const int proposta = pi.IsEmpty() ? 0 : pi[u"picod"].AsInteger();
    const int empresa = Sessao().Empresa;
    if (proposta <= 0)
        return false;
    try {
        TControleTransacao::Executar(this, [&] {
            const QString status = AbrirConsultaValor(QStringLiteral("select pista from pi where picod = :0 and "
                                                                     "piempparcod = :1 for update"),
                                                      QVariantList{proposta, empresa})
                                       .toString()
                                       .trimmed();
            if (status.isEmpty() || status == QLatin1String("EX"))
                throw std::runtime_error("Esta proposta já foi excluída!");
            const int pedido = AbrirConsultaValor(QStringLiteral("select pvcod from pv where pvpropcod = :0 and "
                                                                 "pvsta <> 'EX' order by pvcod limit 1"),
                                                  proposta)
                                   .toInt();
            // No matching order gives 0. With orders 12 (excluded), 15 and 20, the message names
            // 15.
            if (pedido > 0)
                throw std::runtime_error(QStringLiteral("Esta proposta está no pedido de venda %1 e não pode ser "
                                                        "excluída.")
                                             .arg(pedido)
                                             .toStdString());
            ExecutarComando(QStringLiteral("update pi set pista = 'EX', piversao = piversao + 1 where picod = :0 and "
                                           "piempparcod = :1"),
                            QVariantList{proposta, empresa});
            AbrirConsultaValor(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa);
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    m_dm.Abrir(proposta);
    return true;
}

} // namespace tavoren
