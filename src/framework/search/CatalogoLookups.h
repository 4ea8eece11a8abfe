#pragma once
// The lookup catalogue: every code lookup of the program (a code and its descriptions in one table or join) is
// defined here once - its FROM, key, description columns, further columns of its list and fixed condition - and
// named by each screen that uses it (TItem::Lookup, DeclaracaoTela.h). From the definition come the keyed SELECT
// that fills the descriptions of a typed code and the search list, which is searched and sorted by the entry's
// columns (TConsultaBusca in parts); the condition's values are bound.
//
//     const TLookup Municipio({.Origem = "mun", .Chave = "muncod",
//                              .Descricoes = {{"mundes", nullptr, bcInicio | bcSemAcento}, "munufsigla"}});
//
//     Lookups::Municipio.Descricoes(4314902)   -> {"Porto Alegre", "RS"}
//     Lookups::Municipio.Listagem()            -> select muncod, mundes, munufsigla from mun
//                                                 where f_texto_comparavel(mundes) like f_texto_comparavel(:0)
//                                                 order by f_texto_comparavel(mundes)
//
// Conventions of the statements: the typed code or the search pattern is :0; the condition's own values are :1,
// :2 ... (Valores, read at each use, or given by the caller for values of the screen). A marker's number names its
// value wherever it stands: a listed column may use them too, though it comes before the pattern's filter.

#include "ConsultaBusca.h"
#include "framework/widgets/DeclaracaoTela.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tavoren {

// Rows of a lookup's list drawn in red: those whose column (its name in the result) holds the value.
struct TDestaqueLookup {
    const char* Coluna = nullptr;
    const char* Valor = nullptr;
};

struct TDefinicaoLookup {
    const char* Origem;                     // the FROM: a table or a join
    TColunaBusca Chave;                     // the code
    std::vector<TColunaBusca> Descricoes;   // what a code fills in, in the order of the description edits
    const char* Condicao = "";              // rows that may be chosen
    std::vector<TColunaBusca> Listagem = {}; // further columns of the list, after the descriptions
    QVariantList (*Valores)() = nullptr;     // values of the condition's :1, :2 ... (the session's, say)
    int Busca = 1;                           // column the list is searched and sorted by first (0 the key)
    bool CodigoTexto = false;                // the code is text (letters): the edit takes any key
    // Values of the condition's :1, :2 ... read from these fields of the record the code edit is bound to, such as
    // the record's own key to leave it out of its own lookup (no record, or a NULL field: 0); Valores, when set,
    // gives the ones after them.
    std::vector<const char*> ValoresRegistro = {};
    // The lookup needs its record's values: while one of them is missing (NULL or 0) the list is not opened and no
    // code is looked for; this message is shown (a warning), the code cleared and the missing field focused.
    const char* MensagemSemRegistro = nullptr;
    // The one field of ValoresRegistro that message speaks of ("Informe o cliente.": the client); the others may be
    // missing, their 0 is part of the condition. nullptr: every one of them is needed.
    const char* CampoSemRegistro = nullptr;
    TDestaqueLookup Destaque = {};           // rows of the list drawn in red ({"clibloq", "S"}: blocked clients)
    bool Descendente = false;                // the list sorted from the last (the newest loads and invoices first)
    // What an empty list tells the clerk to register first and where (a list a new installation leaves empty).
    QString (*MensagemVazia)() = nullptr;
    // The screen key of the register its rows come from ("formcx"): its empty list says where they are registered,
    // by the menu's path (MensagemCadastroVazio; with a condition, after the rule). Left out, the register of the
    // FROM's table (its first, or a party's role joined to "par": the catalogue's table of registers, which every
    // table of a FROM is in); "" for rows no register of the program makes (reference data, invoices).
    const char* Cadastro = nullptr;
    // The rows a list with a condition holds, as the clerk reads them ("clientes pessoa física (C.P.F., até 11
    // dígitos)"): an empty list says it shows only those, not that nothing is registered. Every entry with a
    // condition has one (or its own MensagemVazia).
    const char* Regra = nullptr;
};

// What an empty list of rows chosen by a rule says: the rule, the field it is the list of when one is named, and where
// its rows are registered when a register's screen key is given.
QString MensagemListaFiltradaVazia(const QString& Regra, const QString& Campo = {}, const char* Cadastro = nullptr);
// What an empty list of a register says: nothing registered yet (of the field named, when one is), and where to
// register it - the menu's path of the register's screen key, or "antes de escolher" without one.
QString MensagemCadastroVazio(const QString& Campo = {}, const char* Cadastro = nullptr);

class TLookup final : public TLookupTela {
public:
    explicit TLookup(TDefinicaoLookup definicao);
    ~TLookup() override;
    TLookup(const TLookup&) = delete;
    TLookup& operator=(const TLookup&) = delete;
    // Every lookup of the program, in the order they were made (the catalogue's first).
    static const QList<const TLookup*>& Todos();

    const TDefinicaoLookup& Definicao() const { return m_def; }
    // The register its rows come from: the screen key, '' when no register of the program makes them; `Conhecido`
    // false when the catalogue's table of registers lacks a table of its FROM (the catalogue's test fails it).
    struct TCadastro {
        QString Chave;
        bool Conhecido = false;
    };
    TCadastro Cadastro() const;
    // The keyed SELECT: the descriptions of the code :0.
    QString SQLCodigo() const;
    // The values of the condition: the caller's when given, else the entry's own.
    QVariantList Valores(const QVariantList& daTela = {}) const;
    // The values of the condition for a code edit bound to `registro`: its fields named in ValoresRegistro, or
    // else the entry's own.
    QVariantList ValoresDe(const TDataSet* registro) const;
    // The field of `registro` the lookup still lacks (MensagemSemRegistro), or nullptr.
    TField* CampoFaltando(const TDataSet* registro) const;
    // The search list: key, descriptions and further columns.
    TConsultaBusca Listagem(const QVariantList& valores = {}) const;
    // The descriptions of a code ('' each when it names nothing), as texts; the first alone.
    QStringList Descricoes(const QVariant& codigo, const QVariantList& valores) const;
    QStringList Descricoes(const QVariant& codigo) const { return Descricoes(codigo, QVariantList()); }
    QStringList Descricoes(const QVariant& codigo, const TDataSet* registro) const override
    {
        return Descricoes(codigo, ValoresDe(registro));
    }
    QString Descricao(const QVariant& codigo, const QVariantList& valores = {}) const;
    // True when the code names a row that may be chosen.
    bool Existe(const QVariant& codigo, const QVariantList& valores) const;
    bool Existe(const QVariant& codigo) const { return Existe(codigo, QVariantList()); }
    bool Existe(const QVariant& codigo, const TDataSet* registro) const override
    {
        return Existe(codigo, ValoresDe(registro));
    }

    bool CodigoNumerico() const override { return !m_def.CodigoTexto; }
    // A code lookup (TCriadorLookup) on the edits.
    void Ligar(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
               TDataSource* registro = nullptr) const override;

private:
    QVariant Parametros(const QVariant& codigo, const QVariantList& valores) const;
    TDefinicaoLookup m_def;
};

// The descriptions of codes remembered per lookup and code, for the calculated columns of a list: the lookup is
// read once per code until Esquecer. An empty, 0 or negative code has none.
class TDescricoesLembradas {
public:
    QVariant Descricao(const TLookup& lookup, const QVariant& codigo, int coluna = 0);
    void Esquecer() { m_descricoes.clear(); }

private:
    QHash<QString, QStringList> m_descricoes;
};

// The company of the session, for conditions on it.
QVariantList ValoresEmpresa();
// The company's deepest cost-centre level (read at login), for conditions on it.
QVariantList ValoresNivelCentroCusto();
// The logged-in user's party code, for conditions on the user's own portfolio.
QVariantList ValoresUsuario();

// The municipality of a name and state as a service or a user writes them: "SAO PAULO", "São Paulo" and
// "sao paulo" alike (both sides in the comparable form, TextoComparavelSQL). 0 when none.
int CodigoMunicipioPorNome(const QString& nome, const QString& uf);

namespace Lookups {
// Places and parties
extern const TLookup Municipio;
extern const TLookup Estado;                // states (UF), by their letters
extern const TLookup Pais;
extern const TLookup PaisExterior;          // every country but Brazil
extern const TLookup RegiaoEstado;          // the regions of the states
extern const TLookup Continente;
extern const TLookup Localidade;
extern const TLookup Rota;
extern const TLookup GrupoMenu;             // the top-level menu groups (menucod = menugrupo)
extern const TLookup AreaVenda;
extern const TLookup AreaVendaCarteira;      // sales areas among the clients of the user's portfolio
extern const TLookup Cesta;                 // food basket models
// Basket products (their stock row's application 'CB') of the session's company, in line, with a brand and a main
// packaging: listed with the packaging, its unit and multiplier.
extern const TLookup CestaBasica;
extern const TLookup Empresa;               // the companies of the group
extern const TLookup EmpresaMatriz;         // the companies but the record's (empparcod), by code
extern const TLookup EmpresaFantasia;       // the companies of the group: name and fantasy name, listed with CNPJ
extern const TLookup Parceiro;              // any party by its code
extern const TLookup ParceiroCNPJ;          // any party: name and CNPJ/CPF
extern const TLookup ParceiroAtivoPapel;    // active parties in a role a bill may be owed to
extern const TLookup ParceiroFantasia;      // any party: name and trade name
extern const TLookup ParceiroDocumento;     // any party by its name, listed with trade name and document
extern const TLookup ParceiroClienteFornecedor; // a party that is a client or a supplier, listed with its document
extern const TLookup ParceiroEndereco;      // any party: name and trade name, listed with document, address and phones
extern const TLookup ParceiroRazaoFantasia; // any party: name and trade name, listed with its document
extern const TLookup Usuario;               // users, by their employee's party
extern const TLookup OutroUsuario;          // users but one (:1), by usuid: name and login
extern const TLookup FuncionarioLivre;      // employees who are no other user's than the record's usuid
extern const TLookup Cliente;
extern const TLookup ClienteAtivo;          // active clients: name and trade name, listed by name
extern const TLookup ClienteDocumento;       // clients by their CNPJ/CPF as typed, listed by name
extern const TLookup ClienteNaoInativo;     // clients not inactive, listed with their document
extern const TLookup ParceiroNaturezaNota;  // the partners of invoices of a nature (:1): 'E' suppliers with products, 'S' clients not inactive
extern const TLookup DestinatarioBordero;   // the parties a bordereau may go to: representatives and drivers
extern const TLookup ClienteMatriz;         // head offices
extern const TLookup Vendedor;              // active reps
extern const TLookup VendedorSituacao;      // reps of the situation :1 ('A' or 'I') the screen gives
extern const TLookup VendedorNaoInativo;    // reps not inactive, by the rep's code
extern const TLookup VendedorNaoInativoCPF; // the same, its list showing each rep's CPF
extern const TLookup VendedorAlternativo;   // active reps but one (:1)
extern const TLookup VendedorQualquer;      // every rep, whatever his situation
extern const TLookup VendedorOuFuncionario; // reps and employees whose party is not inactive (who schedules or serves a visit)
extern const TLookup Promotor;              // active promoters
extern const TLookup ResponsavelAbastecimento; // active employees, promoters and drivers
extern const TLookup GrupoCliente;
extern const TLookup GrupoClienteCarteira;   // client groups among the clients of the user's portfolio
extern const TLookup RamoAtividade;
extern const TLookup CarteiraCliente;
extern const TLookup Supervisor;
extern const TLookup Representante;         // the suppliers' representatives: name, trade name, phones, e-mail
extern const TLookup Funcionario;           // parties with an employment row
extern const TLookup FuncionarioNaoInativo; // employees whose party is not inactive
// Suppliers
extern const TLookup TipoFornecedor;        // by its letters
extern const TLookup Distribuicao;
extern const TLookup ProdutoFornecedor;     // products whose main supplier in a company (:1) is the supplier (:2)
extern const TLookup ProdutoCompraFornecedor; // products a supplier's purchase order may take in a company
extern const TLookup RepresentanteFornecedor; // representatives of the record's supplier (pcforparcod)
extern const TLookup RepresentanteNaoInativo; // the suppliers' representatives whose party is not inactive
extern const TLookup FornecedorPedidoCompra;  // suppliers of type 'RE', 'SE' or 'CO' whose party is not inactive
extern const TLookup MateriaPrimaOrdem;       // raw materials of some production order, stocked by the session's company
extern const TLookup ItemProduzidoOrdem;      // items of some production order, stocked by the session's company
// products an import proposal of a supplier (:2) may take in a company (:1, :3), one row per packaging available
// for entry: a stock row, the supplier's product row (its multiplier)
extern const TLookup ProdutoImportacaoFornecedor;
// Packagings open to entry of the products an invoice's supplier (nfparcod) sells the invoice's company
// (nfempparcod) and that are open to purchase there; any product of the company when the supplier is the company.
extern const TLookup EmbalagemEntradaFornecedor;
extern const TLookup ProdutoDevolucaoFornecedor; // a supplier's products in the company, main packaging for sale
extern const TLookup EmbalagemEntradaProduto; // packagings of a product (:1) available for entry
extern const TLookup TipoDespesaImportacao;   // the expense types of an import process (pitop)
extern const TLookup ProdutoDescricao;      // a product's description by its main packaging's sub-segment
extern const TLookup ProdutoSegmento;       // segment, brand and sub-segment as its text, with the quantity per package
// Products of price list 1 that the session's company sells: segment and sub-segment of a packaging for sale, with
// that packaging's sub-segment code.
extern const TLookup ProdutoSegmentoVenda;
// Products of a packaging the session's company sells and stocks for sale: segment, brand and sub-segment, with that
// packaging's sub-segment code.
extern const TLookup ProdutoMarcaVenda;
extern const TLookup Segmento;              // listed with its subcategory
extern const TLookup FornecedorAlternativoDeProduto; // suppliers of some product as an alternative one (an fae row)
// Staff
extern const TLookup Departamento;
extern const TLookup Secao;                 // sections of the record's department (funsecedepecod), which it needs
extern const TLookup Funcao;
extern const TLookup CBO;
// Sales and finance
extern const TLookup LivroPreco;
extern const TLookup LivroPrecoBase;        // every book but the one of the record (lpcod)
extern const TLookup LivroPrecoEstado;      // books of a company (:2) for a municipality's state (:1)
extern const TLookup MetaTipos;             // goals of one group kind (:1) and item kind (:2), by their texts
extern const TLookup MetaQualquer;           // every goal, whatever its kinds
extern const TLookup LivroPrecoUF;           // books of one state (:1, the screen's UF)
extern const TLookup LivroPrecoClientes;    // books of the active clients of a rep (:1) and/or client group (:2); 0 and 0: every book
extern const TLookup PlanoPagamento;
extern const TLookup PlanoPagamentoDisponivel;
extern const TLookup PlanoPagamentoCobranca; // plans with their condition, once the record has its collection type (ctetccod)
extern const TLookup PlanoPagamentoEspecial;
extern const TLookup TipoCobranca;
// Collection types used on payable titles still open (of suppliers or others: 'CPF', 'CPO').
extern const TLookup TipoCobrancaPagarAberto;
extern const TLookup TipoCobrancaCheque;     // collection types of cheques (kind 'CH')
extern const TLookup TipoCobrancaBaixa;     // listed with whether it settles at once and posts to the desk
extern const TLookup TipoCobrancaComercial;
extern const TLookup TipoCobrancaCompra;    // collection types offered for purchases
extern const TLookup Conta;
extern const TLookup GrupoConta;            // groups of accounts (grupo_conta)
extern const TLookup ContaTituloFinanceiro; // accounts offered on titles: "description (group) - Credito|Debito"
extern const TLookup ContaTituloDirecao;    // the same, of one direction (:1 "RECEBER" or "PAGAR")
extern const TLookup ContaTituloEntrada;    // the same, of the direction of the record's entry kind (cprtipo)
extern const TLookup ContaDirecao;          // active accounts a title of one direction (:1) may take, by code
extern const TLookup CentroCustoAnalitico;  // cost centres of levels 2 and 3
extern const TLookup CentroCustoNivelMaximo; // cost centres of the company's deepest level
extern const TLookup ContaVale;             // accounts a voucher may take: debit accounts of sales expenses or staff
extern const TLookup ContaCredito;          // credit accounts ('R' and 'E'): what a voucher is settled on
extern const TLookup TipoCobrancaVale;      // collection types of vouchers (kind 'VL'), with how they settle and post
extern const TLookup ParceiroVale;          // active employees (:1 "FUN"), reps ("RCA") or drivers ("MOT") a voucher is for
extern const TLookup Zona;
extern const TLookup CategoriaComissao;
extern const TLookup Banco;
extern const TLookup TipoDevolucaoCheque;   // reasons a cheque comes back (alíneas), by code
extern const TLookup ProtecaoCredito;
extern const TLookup Beneficio;
extern const TLookup RegimeTributario;
extern const TLookup Caixa;
extern const TLookup CaixaBanco;            // cash desks that are bank accounts (cxtipo 'BANCO')
extern const TLookup CarteiraTitulo;        // portfolios of titles (carteiras)
extern const TLookup CaixaEmpresa;          // cash desks of the session's company, with their bank data
extern const TLookup CaixaAtivo;            // active cash desks
extern const TLookup CaixaDadosBancarios;   // any cash desk, with its bank data and acronym
extern const TLookup CaixaCheque;           // desks a cheque is drawn on: name, the next number, agency, account
extern const TLookup CaixaDestinoTransferencia; // desks a transfer may go to: any but the sending one (:1)
extern const TLookup ContaDebitoTransferencia;  // active accounts of debit movements ('S')
extern const TLookup ContaCreditoTransferencia; // active accounts of credit movements ('E')
extern const TLookup TipoCobrancaTransferencia; // collection types of transfers (tctransf 'S')
extern const TLookup TipoMovimentoCaixa;    // cash movement types
extern const TLookup ContaMovimentoCaixa;   // accounts of manual cash movements, of the record's direction (cxmvtipo)
extern const TLookup ParceiroMovimentoCaixa; // active clients, suppliers, reps, employees and promoters
extern const TLookup CentroCusto;           // every cost centre
extern const TLookup TipoCobrancaDocumento; // collection types with their document kind
extern const TLookup TipoCobrancaPublica;   // the same, those every user may choose
extern const TLookup ContaAtiva;            // management accounts not inactive
extern const TLookup ContaBalancoGerencial; // management balance-sheet accounts (contabalgerenc)
extern const TLookup ConfiguracaoBoleto;    // bank-slip settings (boleto)
extern const TLookup OperacaoSaidaEmpresa;  // outgoing operations of the session's company
extern const TLookup OperacaoNotaEmpresa;   // active outgoing operations of the session's company, any type: "description - status"
extern const TLookup FornecedorServico;     // suppliers of type 'SE' (services: the carriers of freight bills)
extern const TLookup OperacaoConhecimentoFrete; // operations of freight bills (type 'CT'), any nature
extern const TLookup OperacaoCTe;           // active outgoing CT-e operations of the record's company, once it has its client
extern const TLookup OperacaoVenda;
extern const TLookup OperacaoApoio;          // the desk's outgoing operations; 213 and 223 only for a sales rep
// Active entry operations of the kinds an entry invoice may carry.
extern const TLookup OperacaoEntrada;
extern const TLookup OperacaoNaturezaEntrada; // every operation of nature 'E', active or not (the entry tax rules)
extern const TLookup OperacaoPedidoCompra;    // entry operations of purchase orders
extern const TLookup OperacaoEntradaPedido;   // active entry operations a note against a purchase order may take
extern const TLookup OperacaoDespesaEntrada;  // operations of an entry's other documents (services, freight bills)
extern const TLookup OperacaoServicoEntrada;  // active entry operations of service bills (type 'SE')
extern const TLookup OperacaoImportacao;      // active entry operations of imports (type 'IM'): "description - status"
extern const TLookup OperacaoProdutor;        // entry operations of producer invoices (type 'CP'), not inactive
extern const TLookup OperacaoComplemento;     // complement operations (type 'IC') of a nature (:1 'S' or 'E'), not inactive
// The active outgoing transfer operations (type 'TF') tribtransf offers for the record's pair of companies
// (nfempparcod to nfparcod): the main one and both alternatives.
extern const TLookup OperacaoTransferenciaPar;
// The active outgoing transfer operations (type 'TF') enabled for the origin company (:1) in eol: the choices of a
// pair's operations in tribtransf.
extern const TLookup OperacaoTransferenciaOrigem;
extern const TLookup ServicoItem;             // service items (proserv) with their value
// Taxes
extern const TLookup GrupoTributacaoEntrada;
extern const TLookup CFOP;
extern const TLookup CFOPSaida;
extern const TLookup CFOPEntrada;
extern const TLookup CFOPEntradaServico;    // entry codes of a service bill's supplier's origin (servcliparcod, servempparcod)
extern const TLookup CFOPEntradaFornecedor; // entry codes of an invoice's supplier's origin (nfparcod, nfempparcod)
extern const TLookup CFOPEntradaOrigem; // entry CFOPs of the origin letter :1
extern const TLookup CFOPSaidaOrigem;       // exit codes of an origin (:1 'E', 'I' or 'F'), listed and searched by code
extern const TLookup CSTPisCofins;
extern const TLookup CSTPisCofinsSaida;     // of the company's (:1) tax regime
extern const TLookup CSTPisCofinsEntrada;
extern const TLookup CSTICMS;               // origin and tax situation ("000" .. "890")
extern const TLookup CSOSN;                 // Simples Nacional situations
extern const TLookup CSTIPI;
extern const TLookup CSTIPISaida;           // 50 and above
extern const TLookup CSTIPIEntrada;         // below 50
// Products and their registers
extern const TLookup Marca;
extern const TLookup Familia;
extern const TLookup FamiliaComProduto;     // families some product belongs to
extern const TLookup Unidade;               // by its letters
extern const TLookup DepartamentoProduto;
extern const TLookup SecaoDepartamento;     // a section, then its department
extern const TLookup CategoriaHierarquia;   // a category, then its department and section
extern const TLookup SubCategoria;
extern const TLookup Produto;
extern const TLookup ProdutoEmbalagemPrincipal; // listed with its main packaging
extern const TLookup Aplicacao;
extern const TLookup ComissaoProduto;        // the stock row's commission category
extern const TLookup OutroProduto;          // every product but one (:1)
extern const TLookup NCM;                   // by its digits, as text
extern const TLookup NCMDeProduto;          // the NCMs some product carries
extern const TLookup Cest;
extern const TLookup CCSA;                  // the SPED codes of a tax regime
extern const TLookup Genero;                // genres of goods, by their two digits
extern const TLookup FornecedorDeProduto;   // suppliers of some product (an fpe row)
extern const TLookup Fornecedor;            // suppliers: name, then trade name
extern const TLookup FornecedorEntradaPendente; // suppliers with entries of the company waiting for release
extern const TLookup SupervisorAtivo;       // active supervisors
extern const TLookup Praca;
extern const TLookup SupervisorRegional;    // 'SP' employees heading no region but the record's (regcod)
extern const TLookup EnderecoEntregaCliente; // delivery addresses of the record's client (pvcliparcod)
// An order's choices by its client and representative (pvcliparcod, pvplpgcod, pvrcaparcod): the client's payment
// types for sale within the plan's term, the plans for sale within the client's term or allowed to it, the
// representative's active clients (its own and those that have it as alternative; any without a representative).
extern const TLookup TipoCobrancaCliente;
extern const TLookup PlanoPagamentoPedido;
extern const TLookup ClienteRepresentante;
// The active representatives; with a client, its main one and its alternatives (pvcliparcod), listed as "PRINCIPAL"
// or "ALTERNATIVO". The clients of ClienteRepresentante that are blocked are drawn in red.
extern const TLookup VendedorCliente;
extern const TLookup NotaFiscalCliente;     // invoiced notes of the record's client (pvcliparcod)
// The invoice consultation's filters: the active companies linked to the session's user; every operation with its
// status; the operation types by their letters; batches; the loads that have invoices; packagings, of the screen's
// product (:1) when one is given.
extern const TLookup EmpresaUsuario;
extern const TLookup OperacaoFiscal;
extern const TLookup OperacaoFiscalAtiva;   // operations not inactive: "description - status"
extern const TLookup CarregamentoComNota;   // loads some invoice is on (nfpvcarcod), with their driver
extern const TLookup CarregamentoEmAberto;  // loads with an invoice whose receivable has an open installment
extern const TLookup TipoOperacaoFiscal;
extern const TLookup ContaOperacaoFiscal;   // active accounts shown to fiscal operations, listed with their group
extern const TLookup CFOPNaturezaOperacao;  // CFOPs of the record's nature (opnfnat)
extern const TLookup GrupoTributacao;
extern const TLookup CFOPDevolucao;         // another CFOP than the record's own (cfopcod)
extern const TLookup BeneficioFiscal;       // the tax benefits (beneficios) of the tax groups and of an invoice's lines
extern const TLookup CentroCustoSuperior;   // a parent of the record's cost centre: not below it, above the deepest level
extern const TLookup ProdutoEstoqueEmpresa;
// Products stocked by the session's company, described by segment, brand and sub-segment (the sales quotas).
extern const TLookup ProdutoSegmentoEmpresa;
// Service sheets by protocol, of every company.
extern const TLookup FichaAtendimento;
// Products with each of their packagings: code, packaging, description, packaging's name, unit, multiplier.
extern const TLookup ProdutoEmbalagemRestricao; // products with a principal packaging stocked by the session's company
extern const TLookup ProdutoFinalConversao; // final products of a stock conversion, stocked by the session's company
// One row per packaging of the products a company (:1) stocks and has not put out of line, the description like :2,
// with the packaging's free quantity truncated: the product listing of a transfer's origin.
extern const TLookup ProdutoEmbalagemEstoqueOrigem;
// The packagings of a product (:1) whose bar code is like :2 ('%' for every one): the choice of a packaging.
extern const TLookup EmbalagemProdutoCodigoBarras;
extern const TLookup LayoutEmpresa;         // print layouts the session's company uses
extern const TLookup LayoutImpressao;       // every print layout
extern const TLookup LayoutEtiqueta;        // label printer layouts of the session's company
extern const TLookup LayoutGeralEtiqueta;   // the sheets of labels (confgetiq), any company
extern const TLookup ProdutoEtiqueta;       // products with a saleable packaging and a stock row of the company
extern const TLookup EmbalagemEtiqueta;     // saleable packagings of a product (:2) in stock for sale at a company (:1)
extern const TLookup CSTPisCofinsEmpresa;   // PIS/COFINS situations of the company's (:1) tax regime, either nature
extern const TLookup Lote;
// The lots of the product of the record's line (nfiprocod): description; listed with batch, manufacture and expiry.
extern const TLookup LoteProduto;
extern const TLookup CarregamentoNota;
extern const TLookup Carregamento;          // every load: its number, listed with company and driver
// Customer returns: the reasons, the return operations matching a sale invoice's operation (:1 its status, :2 its
// type) and the loads carrying sale invoices (:1 the company, :2 the load status the company's gatehouse allows).
extern const TLookup MotivoDevolucao;
extern const TLookup OperacaoDevolucaoCliente;
extern const TLookup OperacaoDevolucaoFornecedor; // outgoing operations not inactive returning goods to a supplier
extern const TLookup CarregamentoDevolucao;
extern const TLookup OperacaoEntregaFutura; // active outgoing "SR" operations: a future sale's deliveries
// loads of outgoing invoices with open receivable installments or of operations without receivables: the driver
extern const TLookup CarregamentoDesdobramento;
extern const TLookup EmbalagemProduto;
extern const TLookup EmbalagemVendaEmpresa; // the company's older-layout packagings for sale: sub-segment, description
extern const TLookup ProdutoEmbalagemPrincipalEmpresa; // with a stock row in the company: its main packaging
extern const TLookup PlanoPagamentoVenda;   // pp plans usable in sales
extern const TLookup CarregamentoAberto;    // loads neither deleted nor invoiced: the driver
extern const TLookup ProdutoVendaEmpresa;   // products for sale in the session's company, with their packaging
extern const TLookup PlanoPagamentoPrazo;   // plans whose average term is at most :1 days
extern const TLookup PlanoPagamentoCliente; // pp plans for sale in the record's client's book, within its term
// The retail order's header (pv): plans for sale in the order's book (f_retorna_livro of rep and client) within the
// client's term; collection types for sale, a bank slip only with the company's slip setting, only the client's own
// when the company limits them (conf_pvvarejo_tc_disp); the company's active outgoing operations, to a client with a
// CPF only those sold to individuals, and only 'C' or 'GC' ones once an order of a 'C' operation has items.
extern const TLookup PlanoPagamentoVarejo;
extern const TLookup TipoCobrancaVarejo;
extern const TLookup OperacaoSaidaVarejo;
// The coupon sale's header (pv): clients who are natural persons (a CNPJ/CPF of at most 11 characters, the blocked
// ones drawn in red), the record's client's collection types for sale in the client's order, and the outgoing sale
// operations ('VE', 'VV') not inactive.
extern const TLookup ClientePessoaFisica;
extern const TLookup TipoCobrancaVendaCliente;
extern const TLookup OperacaoVendaCupom;
extern const TLookup PlanoPagamentoLocalidade; // pp plans whose column the book of the client's (:1) locality prices
extern const TLookup ColunaLivroPreco;      // price columns: description and days
extern const TLookup TipoCobrancaTitulosPagar; // collection types of open payable titles
extern const TLookup RepresentanteAvalista; // every representative, as a guarantor
extern const TLookup MotivoExclusaoPedido;  // exclusion reasons of orders ('P')
extern const TLookup MotivoExclusaoCarga;   // of loads ('C')
extern const TLookup CategoriaFrota;        // fleet categories (with their capacity in the list)
extern const TLookup RegiaoFrota;           // the trip commissions' regions
extern const TLookup Combustivel;
extern const TLookup ServicoPortaria;       // gatehouse services, with their value in the list
extern const TLookup TipoServico;           // fleet service types
// The gatehouse's trips of the logged-in company: loads not yet back with a loaded item, and occurrences.
extern const TLookup CarregamentoPortaria;
extern const TLookup OcorrenciaPortaria;
extern const TLookup MotoristaVeiculo;      // any driver: his name
extern const TLookup MotivoExclusaoCaixa;   // of cash movements ('L')
extern const TLookup Motorista;             // active drivers, by trade name
extern const TLookup Veiculo;
extern const TLookup Conferente;            // active checkers, by trade name
// The invoicing data of the invoicing screens: carriers (suppliers of type 'TR') and active drivers by name, and the
// bank-slip collection types for sale that have a slip layout in the session's company.
extern const TLookup Transportadora;
extern const TLookup TransportadoraAtiva;  // active carriers, by trade name
extern const TLookup TransportadoraRazao;  // active carriers, by name
extern const TLookup MotoristaAtivo;
extern const TLookup CobrancaBoleto;
// Collection types of kind bank slip, any company; the invoiced loads of the session's company not deleted or
// expedited, with the date of their assembly, their orders' value, status and number of orders (the slips' print).
extern const TLookup TipoCobrancaBoleto;
extern const TLookup TipoCobrancaPromissoria; // collection types of promissory notes (kind 'NP')
extern const TLookup CarregamentoFaturadoBoleto;
extern const TLookup OperacaoSaidaAtiva;    // outgoing operations not inactive, any company
// Active outgoing operations of the record's company (pvempparcod) that may be sold to the record's client
// (pvcliparcod): one with a CPF of 11 digits or fewer only gets those with eol_vende_cpf 'S'. Given the screen's
// values (company, client, status list " ('C','GC') ", types left out " ('DF','TF') "), only the operations of those
// statuses and of none of those types.
extern const TLookup OperacaoSaidaCliente;
// What the other outgoing invoices name: a client with its name and trade name; a carrier not inactive; a vehicle
// with its plate; the municipalities of a state when the screen gives one (:1, '' for every state).
extern const TLookup ClienteFantasia;
extern const TLookup TransportadoraNaoInativa;
extern const TLookup VeiculoPlaca;
extern const TLookup MunicipioEstado;
// The loads' prints and the assembly by invoices: a vehicle with its capacity and volume; the session company's loads
// neither deleted nor settled (the delivery manifest); orders invoiced ("FT"); orders approved or mapped, of the
// screen's load (:1) when it gives one above 0; the session company's invoiced loads not deleted that have no
// history row of "AT" (a company with a gatehouse, confportaria "S") or "EF" (the others).
extern const TLookup VeiculoCapacidade;
extern const TLookup CarregamentoRomaneio;
extern const TLookup PedidoFaturado;
extern const TLookup PedidoMapeavelCarga;
extern const TLookup CarregamentoColeta;
extern const TLookup CarregamentoMapeado;    // loads of the session's company that were mapped, neither deleted nor 'EF'
// The invoice drafts' choices, of the session's company: a load not deleted holding a live outgoing invoice (listed
// with company, time and driver); an invoiced order ("FT") with a live outgoing invoice; a live invoice of an
// outgoing operation or of one of type "DC" by its number, filling its series and key.
extern const TLookup CarregamentoRascunho;
extern const TLookup PedidoRascunho;
extern const TLookup NotaFiscalRascunho;
// The service orders: clients listed with document, trade name, city and address (blocked ones in red); active
// service operations of the session's company as "description - status" and status; suppliers not inactive as
// providers; the CNAE, service-list and municipal tax codes (text codes).
extern const TLookup ClienteServico;
extern const TLookup OperacaoServico;
extern const TLookup PrestadorServico;
extern const TLookup CNAE;
extern const TLookup ItemListaServico;
extern const TLookup TributacaoMunicipal;
// The report filter screens: points of sale; menu groups and routines; active service operations; brands of
// products still in line; products of the session company's price list.
extern const TLookup PDV;
extern const TLookup AmbienteMenu;
extern const TLookup RotinaMenu;
extern const TLookup OperacaoServicoAtiva;
extern const TLookup MarcaEmLinha;
extern const TLookup ProdutoPrecoEmpresa;
extern const TLookup OrdemProducao; // production orders, their status as the description
} // namespace Lookups

} // namespace tavoren
