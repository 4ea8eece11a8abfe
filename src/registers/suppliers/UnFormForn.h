#pragma once
// The supplier register (party role `forn`): the party and the supplier's purchasing, accounting, bank-slip and
// bank data, its negotiation conditions (a long text written by a statement of its own), its side lists (products
// with their entry tax group, representatives, reverse CFOP and situation codes: FornecedorListas.h) and the list
// of suppliers. The save writes party, supplier, conditions and side lists in one transaction; a failure is shown
// and everything typed stays for another attempt. A supplier that products, purchase orders, invoices, their
// expenses or titles name cannot be deleted; its representatives go with it. Opened from the menu item
// "Fornecedores". How a party register is built: docs/registers.md.

#include "FornecedorListas.h"
#include "framework/crud/UnFormCadastroParceiro.h"

#include <memory>
#include <optional>

class QPlainTextEdit;

namespace tavoren {

class TCriadorLookupGrid;

const TDeclaracaoTela& DeclaracaoFormForn();

class TFormForn : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormForn(QWidget* parent = nullptr);
    ~TFormForn() override;

    TQuery& QueryForn = QueryPapel;
    TDataSource& DsForn = DsPapel;
    TFornecedorListas Listas;
    // The list of suppliers ("Relação").
    TQuery QRelFor;
    TDataSource DsRelFor{&QRelFor, false};

    QPlainTextEdit* MemoCondNeg = nullptr; // "Condições de Negociação"

    void tbBuscarClick();
    void tbListagemClick();
    // "Consultar": the company-registry data of the CNPJ imported into the party.
    void bbCNPJClick();
    // Leaving a party edit: a new 14-digit CNPJ starts the consultation once.
    void DBEdit1Exit();
    void DBEditParCNPJCPFEnter();
    // Leaving the payment terms: the day counts sorted, one ';' between them.
    void DBEdit3Exit();
    // Leaving the CEP: the address of the CEP while the street is empty.
    void DBEdit13Exit();
    // "Relação": the list with its filters (the type bound), its print and its export.
    void bbSelQuiClick();
    void bbImprTitCobClick();
    void BitBtn2Click();

protected:
    void AntesGravarPapel(TDataSet& DataSet) override;
    void AntesGravar() override;
    QList<TCadastroParceiro::TDetalhe> Detalhes() override { return Listas.Detalhes(); }
    void AoCarregar(int Codigo) override;
    void AoMudarEstado(bool Editando) override;
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
    void AntesExcluir(int Codigo) override;

private:
    QList<TPainelEntrada*> m_paineis;
    TCriadorLookupGrid* m_lookupRepresentantes = nullptr;
    QString m_documento; // the document's digits when loaded or entered
};

} // namespace tavoren
