#pragma once
// The price books register "Manutenção do Livro de Preço" (dispatcher key "formlp"): a book's description,
// company, state, freight percentage and, for a derived book, its base book, mark-up percentage and apply flags.
// Saving a derived book rebuilds its prices from the base (f_copiar_livro) in the book's own save transaction.
// A book in use cannot be deleted: localities and clients are looked for first, and every other use (prices,
// price columns, client books per company, a company's default book, derived books) is refused by its foreign key
// and named from it. The components are declared in UnFormLPTela.cpp.

#include "framework/crud/UnFormCRUD.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/ControlesDados.h"

#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TFormLP : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormLP(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DsLP; }

    TUpdateSQL UsLP;
    TQuery QueryLP;
    TDataSource DsLP;
    TConstrutorTela Componentes{this};

    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr;      // lpdes
    TDBEdit* DBEditEmpCod = nullptr; // lpempparcod
    TDBEdit* DBEdit6 = nullptr;      // lpuf
    TDBEdit* DBEdit2 = nullptr;      // lppercfrete
    TDBEdit* DBEdit3 = nullptr;      // lplpcod
    TDBEdit* DBEdit4 = nullptr;      // lplpperc

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void QueryLPNewRecord(TDataSet& DataSet);
    void QueryLPBeforePost(TDataSet& DataSet);
    void QueryLPAfterScroll(TDataSet& DataSet);
    void QueryLPAfterCancel(TDataSet& DataSet);
    void QueryLPAfterDelete(TDataSet& DataSet);
    void DsLPStateChange(TDataSource& Fonte);
    // Both percentage edits: digits, one decimal separator, the minus sign.
    void DBEdit2KeyPress(QWidget* Sender, QChar& Key);

    void FormShow() override;

private:
    int codigoLivro() const;
};

// The screen's components, one line each.
const TDeclaracaoTela& DeclaracaoFormLP();

} // namespace tavoren
