#pragma once
// "Sequencia de notas fiscais" (key "formel"): the logged-in company's invoice number sequence of each print layout
// (el: current number and series) and the fiscal operations that print with that layout (eol). Novo starts the
// sequence of a layout the company has none of (chosen from the layouts, lay), Alterar changes the shown one; while
// editing, operations are added, changed or removed in the entry line under the grid. Gravar writes the number and
// series through the numbering function (f_gravar_seqnf: the row locked as the invoicing takes it, refused when
// another workstation drew a number since it was read) and the operation rows, in one transaction. An operation
// belongs to one layout of a company: one already under another layout is refused, naming both. See
// docs/invoicing.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormEL : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEL(QWidget* parent = nullptr);
    ~TFormEL() override;

    TQuery QueryEL, QueryEOL;
    TUpdateSQL UsEOL;
    TDataSource DsEL, DsEOL;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbSair = nullptr, *bbEOL = nullptr, *bbLay = nullptr;
    QLabel* PanelCodigo = nullptr;
    QLineEdit *DBEditLayout = nullptr, *DBEditNumero = nullptr, *DBEditSerie = nullptr, *EditCodOPNF = nullptr,
              *EditEolDes = nullptr, *EditVCPF = nullptr;
    QWidget* Panel1 = nullptr;
    TDBGrid* DBGridCP = nullptr;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbSairClick();
    void DsELStateChange();
    void QueryELAfterScroll();
    // Leaving the operation edit with a valid code: an operation already listed asks what to do with it.
    void EditCodOPNFExit();
    // Enter in "Vende Para CPF": the row of the typed operation changed, or added.
    void EditVCPFKeyPress(QChar& Key);
    void DBGridCPDblClick();
    // Leaving the entry line clears it.
    void Panel1Exit();

    // The sequence shown (company and layout; 0 when none).
    int Layout() const;

private:
    void CopiaEOL(int Operacao);
    void LimparEntrada();
    bool Editando() const;
    // A layout of the company already listing the operation, other than the shown one (0: none).
    int LayoutDaOperacao(int Operacao) const;
    QString MensagemOutroLayout(int Operacao, int Outro) const;
    bool m_inserir = false, m_alterar = false;
    int m_numeroLido = 0; // the number the sequence held when it was read (f_gravar_seqnf's check)
    bool m_sairEntrada = true;
};

const TDeclaracaoTela& DeclaracaoFormEL();

} // namespace tavoren
