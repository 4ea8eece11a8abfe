#pragma once
// A day at the distributor, the same for the scenario test and its benchmark: the morning's data, three sales
// workstations typing orders at once (each its own process, connection and login, tavoren_estacao_vendas), the
// approval, the loads, a counter sale invoiced and paid at the counter cash desk, the loads' invoicing, the NF-e, the
// money and the cash desk, then the evening's reconciliation.
// Every step goes through the program's screens (offscreen, by component names) or its services, on dbkuo()
// connected to the day's database. Each step adds what went wrong to Falhas(); the reconciliation's checks too.

#include "PgConnection.h"

#include <QString>
#include <QVariant>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

namespace tavoren::nfe {
class NotaFiscal;
}

namespace tavoren::cenario {

class TDiaDistribuidora {
public:
    // `banco`: how the program's role reaches the day's database (dbkuo() must already be open on it).
    TDiaDistribuidora(const pg::ConnectionParams& banco, int pedidosPorEstacao);

    void Manha();
    void Vendas();
    void Autorizacao();
    void Aprovacao();
    void Cargas();
    void Balcao();
    void Faturamento();
    void NotasEletronicas();
    void Financeiro();
    // Runs every step of the day in order.
    void Executar();

    // What went wrong: a step that failed or a check of the evening that does not reconcile, one line each.
    const QStringList& Falhas() const { return m_falhas; }
    // The evening's checks; each that fails goes to Falhas().
    void Conciliar();
    // Counts and totals of the day, a few lines.
    QString Relatorio() const;

    static constexpr int Estacoes = 3;
    static constexpr int Clientes = 20;
    static constexpr int Produtos = 50;

    // A workstation's login: the user, its employee and its session.
    struct TEstacaoDia {
        const char* login;
        int funcionario;
        qint64 sessao;
    };

private:
    QString valor(const QString& sql, const QVariant& parametros = {}) const;
    void conferir(const QString& verificacao, const QString& obtido, const QString& esperado);
    void falha(const QString& texto) { m_falhas << texto; }
    QString planoEstacao(int estacao) const;
    QList<int> codigos(const QString& sql) const;
    void conferirNFe(nfe::NotaFiscal& nota);
    std::unique_ptr<QProcess> iniciarEstacao(const TEstacaoDia& estacao, const QStringList& argumentos);
    QString aguardarEstacao(QProcess& processo, const TEstacaoDia& estacao);

    pg::ConnectionParams m_banco;
    int m_pedidosPorEstacao;
    QStringList m_falhas;
    QStringList m_saidasEstacoes;
    int m_autorizados = 0, m_aprovados = 0;
    QList<int> m_cargas;
    int m_nfeGeradas = 0, m_nfeAutorizadas = 0, m_danfes = 0, m_notaCancelada = 0, m_notaCheque = 0, m_baixados = 0;
    int m_notaBalcao = 0;
    QString m_troco, m_estornado;
};

} // namespace tavoren::cenario
