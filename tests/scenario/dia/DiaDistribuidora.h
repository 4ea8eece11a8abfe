#pragma once
// A day at the distributor, the same for the scenario test and its benchmark: the morning's data, three sales
// workstations typing orders at once (each its own process, connection and login, tavoren_estacao_vendas), the
// approval, the loads, a counter sale invoiced and paid at the counter cash desk, the loads' invoicing, the NF-e, the
// money and the cash desk, then the evening's reconciliation.
// Every step goes through the program's screens (offscreen, by component names) or its services, on dbkuo()
// connected to the day's database. Each step adds what went wrong to Falhas(); the reconciliation's checks too.

#include "PgConnection.h"

#include <QByteArray>
#include <QHash>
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
    // The milliseconds a step of Executar() took ("manhã", "vendas" ...).
    qint64 Duracao(const QString& etapa) const { return m_duracoes.value(etapa); }

    static constexpr int Estacoes = 3;
    static constexpr int Clientes = 20;
    static constexpr int Produtos = 50;

    // A workstation's login: the user, its employee and its session.
    struct TEstacaoDia {
        QByteArray login;
        int funcionario;
        qint64 sessao;
    };

private:
    // The morning, in order: the company, its people and what the installation brings; the products with their
    // taxes and prices in the two books; the clients; the counter's defaults; the stock received.
    void empresa();
    void cadastrarClientes();
    void cadastrarProdutos();
    void configurarBalcao();
    void estoqueInicial();
    // The code the morning's registers gave the day's i-th client (1..Clientes) and p-th product (1..Produtos).
    int cliente(int i) const { return m_clientes.value(i - 1); }
    int produto(int p) const { return m_produtos.value(p - 1); }
    // The code the price-book register gave the day's i-th book: 1 "LIVRO SP", 2 "LIVRO RJ".
    int livro(int i) const { return m_livros.value(i - 1); }
    // The day's people as the users and employee registers gave them: operators 0..2 (Ana, Bruno, Carla), the
    // supervisor (Diana); the representative, the drivers and trucks (0, 1), the cash desk, the plans (1 at sight,
    // 2 on 30/60).
    TEstacaoDia operadora(int i) const { return m_pessoas.value(i); }
    TEstacaoDia supervisora() const { return m_pessoas.value(3); }
    int representante() const { return m_representante; }
    int motorista(int i) const { return m_motoristas.value(i); }
    int veiculo(int i) const { return m_veiculos.value(i); }
    int caixa() const { return m_caixa; }
    int plano(int i) const { return m_planos.value(i - 1); }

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
    QList<int> m_clientes, m_produtos;
    QList<int> m_livros;
    QList<TEstacaoDia> m_pessoas;
    QList<int> m_motoristas, m_veiculos, m_planos;
    int m_representante = 0, m_caixa = 0;
    QString m_suprimento; // the opening float entered on the desk, as the statement reads it
    QStringList m_falhas;
    QHash<QString, qint64> m_duracoes;
    QStringList m_saidasEstacoes;
    int m_autorizados = 0, m_aprovados = 0;
    QList<int> m_cargas;
    int m_nfeGeradas = 0, m_nfeAutorizadas = 0, m_danfes = 0, m_notaCancelada = 0, m_notaCheque = 0, m_baixados = 0;
    int m_notaBalcao = 0;
    int m_pedidoMorto = 0; // the order typed on the workstation that was killed
    QString m_troco, m_estornado;
};

} // namespace tavoren::cenario
