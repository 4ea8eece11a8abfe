/*
 * Registers a trip's exit and entry at the gatehouse and undoes them, with one row of portaria for
 * each trip. The constructor loads the row that matches the operation; the caller then fills in
 * the event's data and calls Executar, which validates, opens the transaction and runs one of
 * three steps. TDMPortaria holds the row last read, and the validation judges by that copy. Entry
 * and undo therefore read it again under a lock, while a second exit is stopped by a unique key.
 */
#include "UnServicoPortaria.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

// The order of the columns is the order of the indexes in AbrirPorCodigo. The two times are left
// null when absent, while numbers and texts get a default. The condition comes last so that " for
// update" can be appended.
const QString kColunas = QStringLiteral(
    "select portcod, coalesce(portsaidausuparcod, 0), portsaidahorario, coalesce(portsaidakm, 0), "
    "coalesce(portsaidaobs, ''), coalesce(portentradausuparcod, 0), portentradahorario, coalesce(portentradakm, 0), "
    "coalesce(portentradaobs, '') from portaria where portcod = :0");

QString formatar(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// Cuts the fraction of a second: 14:05:09.873 becomes 14:05:09.
QDateTime agora()
{
    QDateTime d = QDateTime::currentDateTime();
    d.setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));
    return d;
}

} // namespace

// With Travar the row stays locked until the transaction ends, so that call has to be made inside
// one.
void TDMPortaria::AbrirPorCodigo(int Codigo, bool Travar)
{
    // Cleared first, so that a code not found leaves an empty record with Codigo 0 and not the
    // data of the previous one.
    m_registro = {};
    const QVariantList v =
        AbrirConsultaValor(m_banco, Travar ? kColunas + QStringLiteral(" for update") : kColunas, Codigo).toList();
    // A missing row gives an empty list, for which value(0) yields 0; past this point the other
    // indexes can be read.
    if (v.value(0).toInt() <= 0)
        return;
    m_registro = {.Codigo = v[0].toInt(),
                  .SaidaUsuario = v[1].toInt(),
                  .SaidaHorario = v[2].toDateTime(),
                  .SaidaKM = v[3].toInt(),
                  .SaidaObs = v[4].toString(),
                  .EntradaUsuario = v[5].toInt(),
                  .EntradaHorario = v[6].toDateTime(),
                  .EntradaKM = v[7].toInt(),
                  .EntradaObs = v[8].toString()};
}

// Finds the row's code and goes on through AbrirPorCodigo. A load that has not left yet gives 0,
// hence an empty record.
void TDMPortaria::AbrirPorCarregamento(int Carga)
{
    AbrirPorCodigo(AbrirConsultaValor(m_banco, QStringLiteral("select portcod from portaria where portcarcod = :0"),
                                      Carga)
                       .toInt());
}

void TDMPortaria::AbrirPorOcorrencia(int Ocorrencia)
{
    AbrirPorCodigo(
        AbrirConsultaValor(m_banco, QStringLiteral("select portcod from portaria where portportocorrcod = :0"),
                           Ocorrencia)
            .toInt());
}

// Needs an open record, since the row is chosen by its Codigo.
void TDMPortaria::GravarObservacao(const QString& Coluna, const QString& Texto)
{
    // A column name cannot be a bound parameter and is joined to the SQL, so only these two are
    // let through. The text itself is bound.
    if (Coluna != QLatin1String("portsaidaobs") && Coluna != QLatin1String("portentradaobs"))
        throw std::invalid_argument("gatehouse observation column");
    ExecutarComando(m_banco, QStringLiteral("update portaria set ") + Coluna + QStringLiteral(" = :0 where portcod =:1 "),
                    QVariantList{Texto, m_registro.Codigo});
    (Coluna == QLatin1String("portsaidaobs") ? m_registro.SaidaObs : m_registro.EntradaObs) = Texto;
}

TServicoPortaria::TServicoPortaria(TTipoViagem Tipo, int Codigo, TOperacaoPortaria Operacao)
    : TServicoPortaria(Tipo, Codigo, Operacao, TControleTransacao::ObterDatabase())
{
}

// The meaning of Codigo depends on the operation: for an exit it is the load or the occurrence, as
// Tipo says, because no gatehouse row exists yet; for entry and undo it is the row's own portcod.
TServicoPortaria::TServicoPortaria(TTipoViagem Tipo, int Codigo, TOperacaoPortaria Operacao, TDatabase& Banco)
    : Usuario(ObterCodigoUsuario().toInt()), Empresa(ObterCodigoEmpresa().toInt()), m_tipo(Tipo), m_codigo(Codigo),
      m_operacao(Operacao), m_dm(Banco)
{
    if (Operacao != TOperacaoPortaria::Saida)
        m_dm.AbrirPorCodigo(Codigo);
    else if (Tipo == TTipoViagem::Carregamento)
        m_dm.AbrirPorCarregamento(Codigo);
    else
        m_dm.AbrirPorOcorrencia(Codigo);
}

void TServicoPortaria::Validar() const
{
    // Undo needs no event data, so none of the rules below apply to it.
    if (m_operacao == TOperacaoPortaria::Desfazer)
        return;
    if (KM < 0)
        throw TExcecaoPortaria(QStringLiteral("Informe um valor válido para KM (maior que zero)."));
    const TRegistroPortaria& r = m_dm.Registro();
    if (m_operacao == TOperacaoPortaria::Saida) {
        if (m_dm.SaidaRegistrada())
            throw TExcecaoPortaria(QStringLiteral("Este carregamento já saiu."));
        return;
    }
    if (!m_dm.SaidaRegistrada())
        throw TExcecaoPortaria(QStringLiteral("Este carregamento não saiu."));
    if (m_dm.EntradaRegistrada())
        throw TExcecaoPortaria(QStringLiteral("Este carregamento já entrou."));
    // An entry at the very second of the exit passes; one second earlier is refused.
    if (r.SaidaHorario > DataHoraEvento)
        throw TExcecaoPortaria(QStringLiteral("A Data da Entrada deve ser Posterior à Data da Saída.\r\nData da Entrada: ")
                               + formatar(DataHoraEvento) + QStringLiteral("\r\nData da Saída  : ")
                               + formatar(r.SaidaHorario));
    // Equal readings pass: with 1000 at the exit, 1000 is accepted and 999 is refused.
    if (r.SaidaKM > KM)
        throw TExcecaoPortaria(QStringLiteral("O KM da Entrada deve ser maior do que o KM da Saída.\r\nKM Entrada: ")
                               + QString::number(KM) + QStringLiteral("\r\nKM Saída  : ") + QString::number(r.SaidaKM));
}

void TServicoPortaria::Executar()
{
    // Runs before the transaction, so plain refusals open none. What it saw may be out of date by
    // the time of the write, which is why entry validates again.
    Validar();
    try {
        TControleTransacao::Executar(m_dm.Banco(), this, [&] {
            switch (m_operacao) {
            case TOperacaoPortaria::Entrada: RegistrarEntrada(); break;
            case TOperacaoPortaria::Saida: RegistrarSaida(); break;
            case TOperacaoPortaria::Desfazer: Desfazer(); break;
            }
        });
    } catch (const std::exception& e) {
        // Another workstation registered this trip's exit first.
        if (m_operacao == TOperacaoPortaria::Saida && !ChaveUnicaViolada(e).isEmpty())
            throw TExcecaoPortaria(QStringLiteral("Este carregamento já saiu."));
        // Other failures keep their own type and message.
        throw;
    }
}

// No row exists to lock at this point, so two simultaneous exits of a trip are told apart by the
// unique key, which Executar turns into a message.
void TServicoPortaria::RegistrarSaida()
{
    const bool carga = m_tipo == TTipoViagem::Carregamento;
    // One instant for both the creation and the launch stamps. The time of the event is separate,
    // given by the caller in DataHoraEvento.
    const QDateTime lancamento = agora();
    // Just one of the two trip columns is filled, the other going from 0 to null. Load 57 gives
    // type "C" with portcarcod 57 and a null portportocorrcod; occurrence 57 gives "S" and the
    // reverse.
    const int codigo =
        AbrirConsultaValor(
            m_dm.Banco(),
            QStringLiteral(
                "insert into portaria (portcadusuparcod, portcadhorario, portempparcod, portdes, porttipooper, "
                "portcarcod, portportocorrcod, portveicod, portmotparcod, portsaidahorariolan, portsaidahorario, "
                "portsaidausuparcod, portsaidakm) values (:0, :1, :2, :3, :4, nullif(:5, 0), nullif(:6, 0), :7, :8, :9, :10, :11, :12) "
                "returning portcod"),
            QVariantList{Usuario, lancamento, Empresa, Descricao, carga ? QStringLiteral("C") : QStringLiteral("S"),
                         carga ? m_codigo : 0, carga ? 0 : m_codigo, Veiculo, Motorista,
                         lancamento, DataHoraEvento, Usuario, KM})
            .toInt();
    // Loads the new row first, because GravarObservacao writes to the record that is open.
    m_dm.AbrirPorCodigo(codigo);
    m_dm.GravarObservacao(QStringLiteral("portsaidaobs"), Observacao);
}

void TServicoPortaria::RegistrarEntrada()
{
    // Under the record's lock: another workstation's entry or undo, committed meanwhile, is seen here.
    m_dm.AbrirPorCodigo(m_codigo, true);
    // Judges the row just read. A refusal here leaves by exception, before anything is written.
    Validar();
    const QDateTime lancamento = agora();
    ExecutarComando(m_dm.Banco(),
                    QStringLiteral("update portaria set portentradahorariolan = :0, portentradahorario = :1, "
                                   "portentradausuparcod = :2, portentradakm = :3, portaltusuparcod = :4, "
                                   "portalthorario = :5 where portcod = :6"),
                    QVariantList{lancamento, DataHoraEvento, Usuario, KM, Usuario, lancamento, m_codigo});
    m_dm.GravarObservacao(QStringLiteral("portentradaobs"), Observacao);
}

// Removes the whole row, exit and entry alike, after which the trip can register an exit again.
void TServicoPortaria::Desfazer()
{
    m_dm.AbrirPorCodigo(m_codigo, true);
    // A row already removed by another workstation reads as Codigo 0, and the undo ends without an
    // error.
    if (m_dm.Registro().Codigo > 0)
        ExecutarComando(m_dm.Banco(), QStringLiteral("delete from portaria where portcod = :0"), m_dm.Registro().Codigo);
    // Empties the record in memory, so it no longer shows the deleted row.
    m_dm.AbrirPorCodigo(0);
}

} // namespace tavoren
