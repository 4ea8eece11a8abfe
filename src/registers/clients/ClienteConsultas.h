#pragma once
// The client register's "Consulta" page: the loaded client's financial statement and summary, its invoice, item
// and order histories, its pending orders, the products it keeps in stock and its credit movements, and the client
// list ("Relação"). Everything is read only but the client stock marks, which the register's save writes into
// estcli inside its own transaction (GravarEstoque).

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QColor>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TFormCli;

// The client's credit balance (clicred; null when it has none).
QVariant CreditoCliente(int Cliente);
// The credit limit a client (or a representative, as guarantor) still has in a company (f_calc_clilimdisp), on
// dbkuo unless a connection is named.
double LimiteDisponivelCliente(int Empresa, int Cliente, TDatabase& Banco = dbkuo());

// The statement's text colour of a title: overdue and unpaid red, paid green, paid late fuchsia, with a guarantor
// purple (the last that matches wins); invalid when none.
QColor CorTituloExtrato(int Atraso, bool Pago, int Avalista);

// The filters of the client list, as the "Relação" page holds them (0 or '' when not given).
struct TFiltroListaClientes {
    int Empresa = 0; // the company of the available limit
    int Fornecedor = 0, Vendedor = 0, AreaVenda = 0, Localidade = 0, Rota = 0, RamoAtividade = 0, LivroPreco = 0,
        TipoCobranca = 0;
    bool SomenteNovos = false;
    bool QualquerData = true;
    QDate Inicio, Fim;
    int Situacao = 2;  // 0 active, 1 inactive, 2 all
    int Bloqueio = 0;  // 0 unblocked, 1 blocked, 2 all
    int TipoCep = 0;   // 0 registration, 1 billing, 2 delivery
    QString Cep;       // digits
    int Contribuinte = 3; // 0 ICMS, 1 Simples Nacional, 2 neither, 3 all
    int Ordem = 1;     // code, name, trade name, neighbourhood, municipality, locality, branch, document
};
// The client list's statement and its parameters: every filter value is bound, the available limit and the main
// collection type are columns of the one statement.
QString SQLListaClientes(const TFiltroListaClientes& Filtro, QVariantList& Parametros);

class TClienteConsultas : public QWidget {
    Q_OBJECT
public:
    explicit TClienteConsultas(TFormCli& Form, QWidget* parent = nullptr);

    TQuery QDados, QueryExt, QueryNF, QueryNFI, QHistPvItem, QHistPV, QHistPVI, QiPV, QiPVI, QueryEstCli, QCliCred,
        QRelCli;
    TDataSource DsDados, DsExt, DsNF, DsNFI, DsHistPvItem, DsHistPV, DsHistPVI, DsiPV, DsiPVI, DsEstCli, DsCliCred,
        DsRelCli;
    TConstrutorTela Componentes{this};

    // Every consultation of the client again (0: all empty).
    void Abrir(int Cliente);
    // The statement, then the summary (`TFormCli.AbrirExtrato`).
    void AbrirExtrato();
    // Inside the client's save: the stock marks into estcli (the whole list again when the price book changed).
    void GravarEstoque(int Cliente, bool LivroAlterado);
    // The client stock grid accepts its marks and limits while the client is edited.
    void HabilitarEstoque(bool Editando);

    // ---- handlers
    void ComboStaChange() { AbrirExtrato(); }
    void CBAtrasoClick() { AbrirExtrato(); }
    void EditEmpChange() { AbrirExtrato(); }
    void EditEmpHNChange();
    void EditEmpHIChange();
    void EditEmpHPChange();
    void EditEmpPPChange();
    void bbCliCredClick();
    void BitBtn2Click();     // credit movements' export
    void bbSelecionarClick(); // the client list
    void BitBtn1Click();     // the client list's export
    // The client list's print ("ListaCli.RAV", or "ListaCliSintetico.RAV" for the synthetic model) with the
    // representative of the filter and the count; "Nao há o que ser Impresso" for an empty list.
    void bbImprimirClick();

private:
    void estoqueDuploClique();
    void estoqueTitulo(TDBGrid& grade, int coluna);
    int empresa(const char* edit) const;

    TFormCli& m_form;
    int m_cliente = 0;
    bool m_estoqueAlterado = false;
    TDBGrid *DBGridExtrato = nullptr, *DBGridEstCli = nullptr, *DBGridCliCred = nullptr;
};

// Called once by the register's constructor: the page, and the register's hooks that open and save it.
void MontarConsultasCliente(TFormCli& Form);

} // namespace tavoren
