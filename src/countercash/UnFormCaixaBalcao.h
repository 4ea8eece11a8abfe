#pragma once
// "Caixa Balcão": the counter orders waiting at the cash desk ("MP"), with their items and cash observation; the
// cashier corrects an order's client, collection type, plan and operation in the grid (written only when it is
// invoiced), invoices it with a double click (the database's invoicing, then the issuer of its species), hands it
// back to the seller, settles the installments on page 1 (a panel of its own) and prints the settlement summary on
// page 2. See docs/countercash.md.

#include "IPainelDesdobramento.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TField;
class TLookup;

class TFormCaixaBalcao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCaixaBalcao(QWidget* parent = nullptr);
    ~TFormCaixaBalcao() override;

    // The waiting orders and their items: cached, never applied (corrections are written by statements).
    TQuery QueryPV;
    TQuery QPvi;
    TDataSource DsPV;
    TDataSource DsPvi;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    TDBGrid* DBGridB = nullptr;
    TDBGrid* DBGrid3 = nullptr;
    QPlainTextEdit* MemoObsCX = nullptr;
    QDateEdit* DtEfet = nullptr;
    QLineEdit* EditEmp = nullptr;
    QToolButton* tbGravar = nullptr;
    QWidget* TabDesdobramento = nullptr;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    void tbSelecionarClick();
    void tbGravarClick();
    void ToolButton4Click(); // "&Devolver"
    void tbSairClick();
    void bbImprimirClick();
    void PageControl1Change(int Pagina);
    void DBGridBDblClick();  // invoicing
    // The corrections typed in the orders grid (client, collection type, plan, operation), by right.
    void DBGridBColEnter();
    void DBGridBColExit();
    void DBGridBKeyPress(QChar& Key);

    void SelecionarPedidos();
    // Re-prices the current order's items for its plan, keeping each item's discount ratio, and its totals.
    void RecalcularPrecosPedido();
    // The operation's species and kind into the row (colours and the hand-over follow it).
    void AtualizarOperacaoPedido();
    // Writes the current row's corrections (the order still waiting at the cash desk).
    void GravarCorrecoesPedido();
    // Asks for the authorisation number until one is typed; false when cancelled or only blanks were typed.
    bool SolicitarNumeroAutorizacao(QString& Numero);
    // The invoice's hand-over by the species of its operation: the NF-e issuer ("NF"), the NFC-e issuer ("CF"), the
    // invoice draft ("G").
    void AbrirEmissor(const QString& Especie, int NfCod);
    void abrirNFE();
    void abrirECF();

    IPainelDesdobramento* PainelDesdobramento() const { return m_painel; }

    // The screen's state (read when created and shown).
    bool UsaDesdobramento() const { return m_contexto.UsaDesdobramento; }

private:
    void montarPagina1();
    void QueryPVAfterScroll();
    bool recusarPromocao();
    // The lookup of a correction column, the fields its descriptions fill and its condition's values.
    QVariantList valoresLookup(int coluna, const TLookup*& lookup, QList<TField*>& alvos);
    void depoisDeEscolher(int coluna);
    void faturar();
    QString m_valorEntrada;
    int paginaAnterior = 0;
    TContextoCaixaBalcao m_contexto;
    IPainelDesdobramento* m_painel = nullptr;
    bool m_verOutrasEmpresas = false;
    bool m_alterarPromocao = false;
    bool m_perguntarRecalculo = false;
};

const TDeclaracaoTela& DeclaracaoFormCaixaBalcao();

} // namespace tavoren
