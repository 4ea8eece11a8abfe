#pragma once
// A day at the distributor, the same for the scenario test and its benchmark: the morning's data, three sales
// workstations typing orders at once (each its own process, connection and login, tavoren_estacao_vendas), the
// approval, the loads, a counter sale invoiced and paid at the counter cash desk, a retail order billed and paid on the
// spot, the loads' invoicing, the NF-e, the money and the cash desk, then the evening's reconciliation.
// Every step goes through the program's screens (offscreen, by component names) or its services, on dbkuo()
// connected to the day's database. Each step adds what went wrong to Falhas(); the reconciliation's checks too.

#include "platform/PgConnection.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

class QProcess;
class QWidget;
class QTemporaryFile;

namespace tavoren {
class TDataSet;
class TQuery;
class TFormUsr;
}
namespace tavoren::test {
class AmbienteNFeTeste;
}
namespace tavoren::nfe {
class NotaFiscal;
}

namespace tavoren::cenario {

// How the day is run beyond its number of orders.
struct TOpcoesDia {
    // The sales workstations typing at once, 3 or more: Ana, Bruno and Carla, then operators "VENDAS 4" ... with
    // users of their own, typed on the same registers in the morning.
    int estacoes = 3;
    // Not empty: the workstations' home folder, whose ~/.odbc.ini names the server by the data source "Tavoren";
    // the workstations are given no connection data but that (a shared server's installation).
    QString home;
    // A second round of orders typed by the workstations but the first two (left for the next day's loads): while
    // those two invoice the loads, or once they have.
    enum class TSegundaRodada { Nenhuma, DuranteFaturamento, DepoisFaturamento };
    TSegundaRodada segundaRodada = TSegundaRodada::Nenhuma;
    // Told each line a workstation prints while the sales and the invoicing run, as it is read ("PEDIDO ...",
    // "FATURANDO ...", "CONEXAO ..."), with the workstation's index in AvisosConexao(): the moment for what a test
    // does meanwhile (a server restart).
    std::function<void(int estacao, const QString& linha)> acompanhar;
};

class TDiaDistribuidora {
public:
    virtual ~TDiaDistribuidora() = default;
    // `banco`: how the program's role reaches the day's database (dbkuo() must already be open on it).
    TDiaDistribuidora(const pg::ConnectionParams& banco, int pedidosPorEstacao, TOpcoesDia opcoes = {});

    void Manha();
    void Vendas();
    void Autorizacao();
    void Aprovacao();
    void Cargas();
    void Balcao();
    // A retail order typed by the first operator on the retail order screen, billed on its save and paid on the spot
    // into the day's cash desk by one document in cash.
    void Varejo();
    void Faturamento();
    void NotasEletronicas();
    // A bank set up for its slips and the first load's slips printed to a file.
    void Boletos();
    // The evening at the invoicing desk: the loads' invoices to their forms and the daily invoicing report.
    void Impressao();
    void Financeiro();
    // Runs every step of the day in order.
    void Executar();

    // What went wrong: a step that failed or a check of the evening that does not reconcile, one line each.
    const QStringList& Falhas() const { return m_falhas; }
    // The evening's checks; each that fails goes to Falhas().
    void Conciliar();
    // Counts and totals of the day, a few lines.
    virtual QString Relatorio() const;
    // The milliseconds a step of Executar() took ("manhã", "vendas" ...).
    qint64 Duracao(const QString& etapa) const { return m_duracoes.value(etapa); }

    int Estacoes() const { return m_opcoes.estacoes; }
    // The orders the sales workstations typed and saved, in both rounds.
    int PedidosGravados() const;
    // A workstation's milliseconds per order typed (from "Novo" to the save), averaged over the workstations of the
    // first round and of the second.
    double MsPorPedido(bool segundaRodada) const;
    // What the workstations printed about the connection to the server ("CONEXAO ..." lines), per workstation in
    // the order they were started, sales then invoicing.
    const QList<QStringList>& AvisosConexao() const { return m_avisosConexao; }
    static constexpr int Clientes = 20;
    static constexpr int Produtos = 50;

    // A workstation's login: the user, its employee and its session.
    struct TEstacaoDia {
        QByteArray login;
        int funcionario;
        qint64 sessao;
    };

protected:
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
    TEstacaoDia operadora(int i) const { return m_pessoas.value(i < 3 ? i : i + 1); }
    TEstacaoDia supervisora() const { return m_pessoas.value(3); }
    int representante() const { return m_representante; }
    int motorista(int i) const { return m_motoristas.value(i); }
    int veiculo(int i) const { return m_veiculos.value(i); }
    int caixa() const { return m_caixa; }
    int plano(int i) const { return m_planos.value(i - 1); }
    // The collection types the register gave: 1 cash, 2 the bank slip, 3 cheque, 4 post-dated cheque.
    int cobranca(int i) const { return m_cobrancas.value(i - 1); }
    // The tax groups the morning typed: the sale inside the state (18 %) and to another state (12 %).
    int grupoEstado() const { return m_grupoEstado; }
    int grupoInterestadual() const { return m_grupoInterestadual; }
    // The morning's cost centre (the level the registers offer), representative and product commission categories.
    int centroCusto() const { return m_centroCusto; }
    int categoriaRepresentante() const { return m_categoriaRepresentante; }
    int categoriaProduto() const { return m_categoriaProduto; }
    // The morning's finance registers (accounts, the float's movement type, collection types, the sale operation)
    // and the fleet (drivers, trucks).
    void cadastrosFinanceiros();
    void frota();
    // An account typed on the chart's register in the day's group, by its purpose in the register's order (0 revenue,
    // 1 expense, 4 credit movement); the code the register gave.
    int cadastrarConta(const QString& descricao, const QString& codigo, int finalidade);
    // A collection type typed on its register, settling in the desk: whether a document of it settles at once
    // ("Baixa Documento") and whether purchases are offered it; the code the register gave.
    int cadastrarCobranca(const QString& descricao, const QString& sigla, const QString& banco, bool baixa, bool compra);
    // A fiscal operation as typed on its register: code, description, type, species, account, layout, entry 0 or
    // exit 1, status (G 0, C 1, GC 2), and what else its screen is given.
    struct TOperacaoDia {
        int codigo;
        QString descricao, tipo, especie;
        int conta;
        QString layout;
        int natureza, status;
        std::function<void(QWidget*)> resto;
    };
    void cadastrarOperacoesFiscais(const QList<TOperacaoDia>& operacoes);
    // Registers typed on their screens (CadastrosTelas.cpp): the invoice numbering of a print layout ("Sequencia de
    // notas fiscais": its last number and series, and the operations that print with it), the commission rate of a
    // representative category on product categories, the main operation of a transfer between two companies.
    void numeracaoNotas(int layout, int numero, const QString& serie, const QList<int>& operacoes = {});
    // A company's party on the company register (new or in edit): CNPJ, state registration, name and fantasy name,
    // its street in São Paulo's centre, the head office or a branch of company 1, the installation's tax regime.
    static void digitarEmpresa(QWidget* f, const QString& cnpj, const QString& ie, const QString& razao,
                               const QString& fantasia, const QString& rua, bool filial);
    // An operation moved to print with another layout (its invoices numbered in that layout's series).
    void moverOperacao(int operacao, int layout);
    // The rights on routines of the menu panel given on the users' register ("formusr"): the user found by "&Buscar",
    // "&Alterar", each routine's node in the menu tree marked (one already marked left so) with "Alterar", "Incluir"
    // and "Excluir" ticked, "&Gravar". `MarcarRotinas` marks them on the register already in edit.
    static void direitosRotinas(const QByteArray& login, const QStringList& rotinas);
    static void MarcarRotinas(TFormUsr* f, const QStringList& rotinas);
    // A tax group typed on "Manutenção de Grupos de Tributações": the same rate, CFOP and CST 000 (national goods,
    // taxed in full), no base reduction and the base on the operation's value for contributors and others; its code.
    int grupoTributacao(const QString& descricao, const QString& aliquota, const QString& cfop);
    // On "Tributação": each NCM's sales from São Paulo to each state given the group; the rows kept.
    void tributacaoPorNCM(const QStringList& ncms, const QList<std::pair<QString, int>>& grupoPorUF);
    void comissoesProdutos(int categoriaRepresentante, const QList<int>& categoriasProduto, double taxa);
    void tributacaoTransferencia(int origem, int destino, int operacao);
    // The settlement screen of one direction ("RECEBER", "PAGAR") listing the open titles of any date: each of
    // `titulos` marked by a double click and corrected by `corrigir`, the day's desk typed, "Gravar"; the messages.
    QStringList baixarNaTela(const QString& tipo, const QList<int>& titulos, const std::function<void(TDataSet&)>& corrigir);

    QString valor(const QString& sql, const QVariant& parametros = {}) const;
    void conferir(const QString& verificacao, const QString& obtido, const QString& esperado);
    // Said at once as well, so a run that stops further on still shows what went wrong first.
    void falha(const QString& texto)
    {
        m_falhas << texto;
        std::fprintf(stderr, "falha: %s\n", qPrintable(texto));
    }
    QString planoEstacao(int estacao) const;
    QList<int> codigos(const QString& sql) const;
    void conferirNFe(nfe::NotaFiscal& nota);
    // `quais`: which invoices besides the cancelled ones left out (by default the clients' and the supplier returns).
    static QString SelecaoNFe(const QString& quais = QStringLiteral("(cliparcod is not null or opnftopnfcod = 'DF')"));
    int GerarEnviarNFes(test::AmbienteNFeTeste& ambiente, TQuery& notas, int& Geradas);
    // The signed event (its `elemento`, "evento" or "eventoCTe") of a processed event verified by xmlsec1.
    bool eventoVerificado(const QString& processado, const QString& elemento, QString& erro) const;
    QString planoSegundaRodada(int estacao) const;
    std::unique_ptr<QProcess> iniciarEstacao(const TEstacaoDia& estacao, const QStringList& argumentos);
    // What a workstation printed up to its first whole line (the step it has reached), or all it printed when it
    // ended first or no line came in the bound: a new workstation process on a loaded machine may take minutes to
    // start, connect and type before it prints anything.
    static QString primeiraLinha(QProcess& p);
    // Waits for every workstation, reading what each prints as it prints it (TOpcoesDia::acompanhar); their
    // outputs in order.
    QStringList aguardarEstacoes(std::vector<std::unique_ptr<QProcess>>& processos, const QList<TEstacaoDia>& estacoes);
    std::vector<std::unique_ptr<QProcess>> iniciarVendas(int primeira, int ultima, bool segundaRodada,
                                                         std::vector<std::unique_ptr<QTemporaryFile>>& planos,
                                                         QList<TEstacaoDia>& estacoes);

    pg::ConnectionParams m_banco;
    int m_pedidosPorEstacao;
    TOpcoesDia m_opcoes;
    QStringList m_saidasSegundaRodada;
    QList<QStringList> m_avisosConexao;
    QList<int> m_clientes, m_produtos;
    QList<int> m_livros;
    QList<TEstacaoDia> m_pessoas;
    QList<int> m_motoristas, m_veiculos, m_planos;
    int m_representante = 0, m_caixa = 0;
    int m_grupoEstado = 0, m_grupoInterestadual = 0;
    int m_centroCusto = 0, m_categoriaRepresentante = 0, m_categoriaProduto = 0;
    QList<int> m_cobrancas;
    // When set, the first load's first installment is finalised as a client's post-dated cheque of this collection
    // type (one that does not settle at once), its title open until the cheque is deposited.
    int m_chequePreDatado = 0;
    int m_grupoContas = 0, m_contaVendas = 0, m_contaTroco = 0, m_contaSuprimento = 0;
    QString m_suprimento; // the opening float entered on the desk, as the statement reads it
    QStringList m_falhas;
    QHash<QString, qint64> m_duracoes;
    QStringList m_saidasEstacoes;
    int m_autorizados = 0, m_aprovados = 0;
    QList<int> m_cargas;
    int m_nfeGeradas = 0, m_nfeAutorizadas = 0, m_danfes = 0, m_notaCancelada = 0, m_notaCheque = 0, m_baixados = 0;
    int m_notaBalcao = 0;
    int m_notaVarejo = 0;
    int m_boletos = 0; // slips printed of the first load
    // An order whose workstation was killed while it was saved: the side of the save's commit the day made the kill
    // land on and, decided from the database afterwards, the side it landed on ("antes" or "depois").
    struct TPedidoMorto {
        int pedido = 0;
        QString operadora, status;
        bool antesDoCommit = true;
        QString lado;
    };
    QList<TPedidoMorto> m_pedidosMortos;
    // The workstation of operator `estacao` types the order of the plan line `linha` (client, status, lines) and
    // saves it, and is killed while the save waits for the row lock `trava` (one "select ... for update" with its
    // value) that the day holds on a connection of its own: a lock the save takes inside its transaction makes the
    // kill land before the commit, one it takes after it, after. `preparo` (with the same value), when given, runs
    // and commits first. Then the side is read from the database.
    void matarGravando(int estacao, const QString& linha, const QString& status, bool antesDoCommit,
                       const QByteArray& trava, const QVariant& valorTrava, const QByteArray& preparo = {});
    // A workstation waiting at its input let go, and killed once a connection is blocked by the backend `pidTrava`
    // (whose lock it was let go to meet), or after two minutes, or when it ended; the blocked backend's pid ('' if
    // none).
    QString soltarAteTrava(QProcess& p, const QString& pidTrava);
    // The orders killed before their commit: left in typing, nothing of them saved.
    QList<int> pedidosMortosAntesDoCommit() const;
    QString m_troco, m_estornado;
    // A week runs the day's sales steps on several days: the day of the week (0 alone) varies the orders, the NF-e
    // step takes only the invoices not yet authorised, and the desk is closed by the week.
    int m_diaSemana = 0;
    // The orders of a round carry a map observation each ("ENTREGAR PELA DOCA n", n the plan's order): the loads'
    // papers that print them are checked against their own orders'.
    bool m_observacoesMapa = false;
    bool m_fecharCaixa = true;
    int m_cargasPorDia = 2;
    int m_eventosVerificados = 0; // the NF-e events registered, valid and verified
    QList<int> m_notasCanceladas;
    QList<int> m_fornecedores; // the suppliers' codes as the supplier register gave them
    // The day's checks of the books but the desk's closing, and the desk's.
    void conciliarDocumentos();
    void conciliarCaixa();
    void fecharCaixa();
    void conciliarExtrato();
    // The orders approved by the supervisor on the approval screen, one by one.
    void aprovar(const QList<int>& pedidos);
    // A client's management data typed on the client register: its credit, 60 days of term, plan 30/60, the sale
    // operation, the bank slip first and the book.
    void dadosGestaoCliente(QWidget* f, const QString& limite, int livro);
    // A counter order typed on the counter order screen by the first operator and saved for the cash desk; its code
    // (0, with the failure told, when it did not reach the desk).
    int digitarPedidoBalcao(const QList<std::pair<int, int>>& itens);
    // Types a supplier on the supplier register (an industry in São Paulo); its code.
    int cadastrarFornecedor(const QString& cnpj12, const QString& ie, const QString& nome, const QString& fantasia);
};

} // namespace tavoren::cenario
