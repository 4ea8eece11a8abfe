#pragma once
// What the two payroll data modules share: one payroll (folha: a month of a year, for all companies) in QFolha and
// its employee list in QIFolha - the employees saved with the payroll, or, for a payroll not saved yet, every active
// employee with the register's defaults - with the advances of the month and each row's computed values.
//
// Writing, always in one transaction owned by the module (TControleTransacao), with the payroll's row locked first
// so that a payroll generated or deleted meanwhile on another workstation is refused instead of written over:
//   Gravar   the row checked and posted (required columns; no other payroll of the month and year, also when another
//            workstation saves one at the same moment: "Já existe uma Folha para esse mês/ano"), written, and the
//            employee rows rewritten (folhai: all deleted, each row of the list inserted, marked or not). A failure
//            writes nothing and leaves the row in edit as typed.
//   deleting the row (QFolha.Delete, ExcluirComConfirmacao): its employee rows and the row.
// The list itself is never applied: rows come from the query only (inserting one is refused), marks and values are
// edited in memory and written by Gravar. The modules hold no widget; the open screen totals the marked rows of
// the list over CamposTotais. Any number may live at once.

#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"

#include <QObject>

#include <functional>

namespace tavoren {

class TDMFolhaPagamentoBase : public QObject {
    Q_OBJECT
public:
    ~TDMFolhaPagamentoBase() override;

    TUpdateSQL UsFolha;
    TQuery QFolha; // the payroll of the key :0
    TDataSource DsFolha;
    TQuery QIFolha; // the employee list
    TDataSource DsIFolha;

    // The list's fields the screen totals over the marked rows, in its totals' order.
    virtual QStringList CamposTotais() const = 0;

    // Reopens QFolha on the key.
    void Abrir(int Folha);
    // Reopens the list for the payroll month and year with the current payroll's key (0: a new payroll), the
    // logged-in company and the advances due in the month's calendar month.
    void AbrirItens(int Mes, int Ano);
    int Mes() const { return m_mes; }
    int Ano() const { return m_ano; }
    // The current payroll's key (0: none, or not saved yet).
    int Codigo() const;
    // A saved payroll still open ('A').
    bool Aberta() const;

    // See the top of this file.
    void Gravar();
    // The payroll's employee rows rewritten from the list, inside the running transaction.
    void GravarItens();
    // Inside the running transaction: locks the payroll's row and refuses, with nothing written, unless it still
    // exists and is open: "Esta Folha de Pagamento já foi gerada." / "Esta Folha de Pagamento foi excluída.".
    static void TravarFolhaAberta(int Folha);

protected:
    // The variant's payroll statement and fields, list statement and fields, and the folhai columns it writes with
    // the list field each one takes (in the insert's order).
    struct TColunaItem {
        const char* Coluna; // of folhai
        const char* Campo;  // of the list
    };
    TDMFolhaPagamentoBase(QObject* Dono, const QString& SQLFolha, std::vector<TFieldDef> CamposFolha,
                          const QString& SQLItens, std::vector<TFieldDef> CamposItens,
                          std::vector<TColunaItem> ColunasItens);
    // The statement of the list: the columns (after the shared ones), a further condition and the order.
    static QString MontarSQLItens(const QString& Colunas, const QString& Condicao, const QString& Ordem);
    // "cast(coalesce(fi.<coluna>, f.<padrao>, 0) as numeric(14,4)) as <campo>" (no default: the folhai value or 0).
    static QString ColunaValor(const char* Coluna, const char* Padrao, const char* Campo);
    // The fields of the list shared by both variants.
    static std::vector<TFieldDef> CamposItensComuns();
    // A value of the list: money, or a rate when its caption starts with "%".
    static TFieldDef CampoValor(const char* Nome, const char* Rotulo);
    static TFieldDef CampoCalculado(const char* Nome, const char* Rotulo);

    // A row's computed fields (OnCalcFields).
    virtual void CalcularItem(TDataSet& d) = 0;
    // The variant's checks before the row is posted, after the shared ones.
    virtual void AntesGravarFolha(TDataSet&) {}

private:
    void AntesGravar(TDataSet& d);
    void Excluir(TDataSet& d);

    std::vector<TColunaItem> m_colunas;
    int m_mes = 0, m_ano = 0;
};

} // namespace tavoren
