#pragma once
// The gatehouse's visits: one `portaria` record a trip (a load, "C", or a gatehouse occurrence, "S") is created by
// the vehicle's exit, completed by its entry and removed by an undo. TServicoPortaria runs one such action in one
// transaction of its own on the connection it is given; a refusal (TExcecaoPortaria) comes before anything is
// written. Entry and undo lock the record they change and check it again under the lock; a second exit of one trip
// is refused by the trip's unique key however many workstations register it at once. The load's two gatehouse
// times follow the record through the database (f_portaria_carregamento).

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

class TExcecaoPortaria : public std::runtime_error {
public:
    explicit TExcecaoPortaria(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
    QString Mensagem() const { return QString::fromStdString(what()); }
};

// One gatehouse record as read (Codigo 0: none).
struct TRegistroPortaria {
    int Codigo = 0;
    int SaidaUsuario = 0;
    QDateTime SaidaHorario;
    int SaidaKM = 0;
    QString SaidaObs;
    int EntradaUsuario = 0;
    QDateTime EntradaHorario;
    int EntradaKM = 0;
    QString EntradaObs;
};

class TDMPortaria {
public:
    explicit TDMPortaria(TDatabase& Banco) : m_banco(Banco) {}
    // `Travar`: the row is locked until the running transaction ends.
    void AbrirPorCodigo(int Codigo, bool Travar = false);
    void AbrirPorCarregamento(int Carga);
    void AbrirPorOcorrencia(int Ocorrencia);
    bool SaidaRegistrada() const { return m_registro.SaidaUsuario > 0; }
    bool EntradaRegistrada() const { return m_registro.EntradaUsuario > 0; }
    const TRegistroPortaria& Registro() const { return m_registro; }
    // "portsaidaobs" or "portentradaobs" of the current record; any other column is refused.
    void GravarObservacao(const QString& Coluna, const QString& Texto);
    TDatabase& Banco() const { return m_banco; }

private:
    TDatabase& m_banco;
    TRegistroPortaria m_registro;
};

enum class TTipoViagem { Carregamento = 0, Ocorrencia = 1 };
enum class TOperacaoPortaria { Entrada = 0, Saida = 1, Desfazer = 2 };

class TServicoPortaria {
public:
    // `Codigo`: the load or occurrence for an exit, the gatehouse record for an entry or an undo. The logged-in
    // user and company are taken here, on the caller's thread.
    TServicoPortaria(TTipoViagem Tipo, int Codigo, TOperacaoPortaria Operacao, TDatabase& Banco);
    TServicoPortaria(TTipoViagem Tipo, int Codigo, TOperacaoPortaria Operacao);

    QDateTime DataHoraEvento;
    int KM = 0;
    QString Descricao;
    QString Observacao;
    int Veiculo = 0;
    int Motorista = 0;
    // Set by the tests and by callers acting for another user or company.
    int Usuario = 0;
    int Empresa = 0;

    // The refusals of an entry or an exit, on the record as opened; an undo passes.
    void Validar() const;
    // Validar, then the action in one transaction; a refusal or a server error leaves nothing written.
    void Executar();
    const TDMPortaria& DM() const { return m_dm; }

private:
    void RegistrarSaida();
    void RegistrarEntrada();
    void Desfazer();

    TTipoViagem m_tipo;
    int m_codigo;
    TOperacaoPortaria m_operacao;
    TDMPortaria m_dm;
};

} // namespace tavoren
