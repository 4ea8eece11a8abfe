#pragma once
// The sales data module: created once at start-up (the module list of the main window) and alive for the run. It
// holds data sets of the registers and records that sales rely on, each a parameterised query with cached updates,
// its update object and its data source:
//   - the registers (regions, routes, squares, activity branches, sales areas, service channels, campaigns,
//     commission categories), which their screens edit through the module: its handlers give a new row its key 0
//     and defaults, check the required fields, draw the key from the register's sequence, write only the changed
//     columns and apply each post and each deletion in a transaction of its own;
//   - the rows edited in grids by their screens (client plans, rates by collection type, tax groups by state),
//     whose handlers only compute descriptions and fill defaults;
//   - the search data sets the lookups of many screens position on the chosen row (localities, client groups,
//     clients, representatives, drivers, vehicles, plans, price columns and books, tax groups, exclusion reasons,
//     loads);
//   - the invoice data sets (header, items, lots) a billing routine fills and posts inside its own transaction:
//     their handlers complete the header from the invoicing context and post the invoice through the postings every
//     invoicing path shares (UnNotasDMVen.cpp).
// A handler that acts on a screen finds it through its global reference (RegistrarTelaGlobal, EventosDataSet.h): a
// screen that is not open is left alone and the data is still saved. See docs/sales.md.

#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace tavoren {

// A data set of the module: update object, query and data source, named after the query.
class TConjuntoVen {
public:
    TConjuntoVen(const char* nome, const char* sql, std::vector<TFieldDef> campos, TUpdateSQL atualizacao = {},
                 bool autoEdit = false);
    TConjuntoVen(const TConjuntoVen&) = delete;
    TConjuntoVen& operator=(const TConjuntoVen&) = delete;

    TUpdateSQL Us;
    TQuery Query;
    TDataSource Ds;
};

// A register of the common pattern: its table and key, the sequence its keys come from, the field a new row
// focuses and the screen class whose toolbar, code panel and labels the handlers refresh.
struct TRegraCadastroVen {
    const char* Tabela;
    const char* Chave;
    const char* Sequencia;
    const char* CampoFoco;
    const char* Tela;
};

// What the billing routine tells the invoice data sets about the invoice it posts next.
struct TContextoFaturamento {
    // The current fiscal operation (loaded again when the header names another): its stock behaviour ("C", "G",
    // "GC"), type, whether it makes a receivable ('S'), account and cost centre.
    int Operacao = 0;
    QString OperacaoStatus, OperacaoTipo, GeraReceber;
    int Conta = 0, CentroCusto = 0;
    // Per group of collection type: the plan (pp), collection type, representative and days added to every due date.
    int Plano = 0, Cobranca = 0, Representante = 0, DiasAcrescimo = 0;
    // The party that owes the installments (the order's guarantor); below 1 the invoice's party.
    int Devedor = 0;
    // Added to the invoice when above 0.
    TDecimal Frete, Seguro;
    // Set by the header's before-post: the plan's type and its ';'-separated days (the client's own plan first).
    int TipoPlano = 0;
    QString Parcelas;
    // The run's bank-slip type (0: none), which replaces a collection type that allows it.
    int CobrancaBoleto = 0;
    // The order's first invoice (its observation goes on it) and the destination state of its items.
    bool PrimeiraNotaPedido = true;
    QString UfDestino;
};

class TDMVen : public QObject {
    Q_OBJECT
public:
    explicit TDMVen(QObject* parent = nullptr);
    ~TDMVen() override;

    // ---- registers of the common pattern
    TConjuntoVen Reg, Rota, Prac, RA, Area_Venda, Canal_Atendimento, Camp, CR, CE, PCred;
    // ---- banks: the code is the bank's official number, typed by the user (LigarBanco)
    TConjuntoVen Ban;
    // ---- edited in grids by their screens
    TConjuntoVen CliPP, CRTC, EstGT;
    // ---- search data sets
    TConjuntoVen Loc, Cliente_Grupo, Cli, CliTC, RCA, Mot, Vei, PP, CLP, LP, GT, TME, Car;
    // ---- the invoice data sets
    TConjuntoVen NF, NFI, NFILote;
    TContextoFaturamento ContextoFaturamento;

    // The names the screens know them by.
    TQuery &QueryReg, &QueryRota, &QueryPrac, &QueryRA, &QueryArea_Venda, &QCanal_Atendimento, &QueryCamp,
        &QueryCR, &QueryCE, &QueryCliPP, &QueryCRTC, &QueryEstGT, &QueryLoc, &QueryCliente_Grupo, &QueryCli,
        &QueryCliTC, &QueryRCA, &QueryMot, &QueryVei, &QueryPP, &QueryCLP, &QueryLP, &QueryGT, &QueryTME, &QueryCar,
        &QueryNF, &QueryNFI, &QueryNFILote, &QueryPCred, &QueryBan;
    TDataSource &DsReg, &DsRota, &dsPrac, &DsRA, &DsArea_Venda, &DSCanal_Atendimento, &DsCamp, &DsCR, &DsCE,
        &DsCliPP, &DsCRTC, &DsEstGT, &DsLoc, &DsCliente_Grupo, &DsCli, &DsCliTC, &DsRCA, &DsMot, &DsVei, &DsPP,
        &DSCLP, &DSLP, &DsGT, &DsTME, &DsCar, &DsNF, &DsNFI, &DsNFILote, &DsPCred, &DsBan;

    // The register rule of a data set of the common pattern (nullptr for the others).
    const TRegraCadastroVen* Regra(const TDataSet& DataSet) const;

private:
    // The common pattern's handlers; `extra` runs the register's own steps where the pattern allows them.
    void LigarCadastro(TConjuntoVen& c, const TRegraCadastroVen& regra);
    void LigarRegiao();
    // A typed code is refused when taken ("Código do Banco já cadastrado.", the bank left in edit): checked before
    // the post and again, under the one lock of the banks, with the write.
    void LigarBanco();
    void LigarCalculados();
    void LigarCarga();
    void LigarNotas();
    // The invoice's postings once its header is posted (the header's after-post), inside the caller's transaction.
    void LancarNota();

    std::vector<std::pair<const TDataSet*, const TRegraCadastroVen*>> m_regras;
};

// The module of the run (nullptr before start-up creates it and after it is freed).
TDMVen* DMVen();

// The open screen registered under a class name (RegistrarTelaGlobal), or nullptr.
QWidget* TelaVen(const char* Classe);

} // namespace tavoren
