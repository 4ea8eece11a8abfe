/*
 * Fills the requests of a borrowed CT-e component, runs them with Executar and reads the answer
 * back from the same objects. The disablement answers on its own request object, while the
 * cancellation answers on its event item and falls back to the status of the request. The
 * component must outlive this object.
 */
#include "UnAutoridadeCTe.h"

#include "cte/ws/CTeWebServices.h"
#include "cte/ws/VUVuCTe.h"

namespace tavoren {

using namespace cte;

QString TAutoridadeCTe::VersaoLayout() const
{
    return VersaoCTeToStr(m_componente.Configuracoes().Geral().VersaoDF);
}

ICTeAutoridadeCancelamento::TResposta TAutoridadeCTe::Inutilizar(const QString& CNPJ, const QString& Justificativa,
                                                                 int Ano, int Modelo, int Serie, int Inicial,
                                                                 int Final)
{
    TCTeInutilizacao& s = m_componente.WebServices().Inutilizacao;
    s.CNPJ = CNPJ;
    s.Ano = Ano;
    s.Modelo = Modelo;
    s.Serie = Serie;
    s.NumeroInicial = Inicial;
    s.NumeroFinal = Final;
    s.SetJustificativa(Justificativa);
    s.Executar();
    return {s.cStat, s.xMotivo, s.Protocolo, s.DhRecbto};
}

ICTeAutoridadeCancelamento::TResposta TAutoridadeCTe::EnviarCancelamento(const QString& Chave, const QString& Protocolo,
                                                                         const QString& Justificativa)
{
    TEventoCTe& evento = m_componente.EventoCTe();
    // The component holds the event list, so clearing it first leaves this cancellation as its
    // single event.
    evento.Evento.Clear();
    TInfEventoCollectionItem& item = *evento.Evento.New();
    TInfEvento& e = item.InfEvento;
    e.tpEvento = teCancelamento;
    e.tpAmb = m_componente.Configuracoes().WebServices().Ambiente;
    e.chCTe = Chave;
    e.dhEvento = QDateTime::currentDateTime();
    e.nSeqEvento = 1;
    e.detEvento.nProt = Protocolo;
    e.detEvento.xJust = Justificativa;
    TCTeEnvEvento& envio = m_componente.WebServices().EnvEvento;
    envio.idLote = 1;
    envio.Executar();
    const TRetInfEvento& r = item.RetInfEvento;
    // An item with another key, or with status 0, carries no answer for this CT-e.
    if (r.chCTe == Chave && r.cStat != 0)
        return {r.cStat, r.xMotivo, r.nProt, r.dhRegEvento};
    // No answer for this key: the request's own status when it refused, never a registration without a protocol.
    const bool registrado = EventoRegistrado(envio.cStat);
    // A registered status on the request alone is turned into 0; a refusing one passes through
    // with its own text.
    return {registrado ? 0 : envio.cStat,
            registrado ? QStringLiteral("A resposta não registrou o evento do CT-e %1").arg(Chave) : envio.xMotivo,
            {},
            {}};
}

} // namespace tavoren
