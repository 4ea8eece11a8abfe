#pragma once
// What the item price formation dialogs share: the outcome `Confirmado`, the OK and cancel buttons with the
// simulation label, Enter as Tab, Esc, the percent/value pairs and the exits that a dialog fires after being filled.
//
// Only OK accepts: `Confirmado` turns true in bbOK's click and nowhere else, so a key, Esc, "&Cancelar" or the close
// box leave it false and the opener applies nothing. In simulation (SetSimulacao(true)) OK is disabled, so such a
// dialog can never be accepted; Esc after typing there asks "Deseja realmente desistir da operação?" first.

#include "framework/data/UnPoliticaPreco.h"
#include "framework/widgets/ConstrutorTela.h"
#include "products/policies/UnPoliticaPrecoVarejo.h"

#include <QDialog>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoren {

class TFormPrecoItemBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrecoItemBase(QWidget* parent = nullptr);

    bool Confirmado = false;
    QPushButton* bbOK;
    QPushButton* BitBtn1; // "&Cancelar"
    QLabel* lbSimulacao;
    // The entry group's credit switches (LinhasEntradaPrecoItem), checked at start; a dialog without the IPI
    // credit row has no IPI switch (null) and takes no IPI credit.
    QCheckBox* cbAproveitaCred = nullptr;
    QCheckBox* cbAproveitaCredPisCofins = nullptr;
    QCheckBox* cbAproveitaCredIPI = nullptr;
    TConstrutorTela Tela;

    // The full recalculation of the dialog's figures.
    virtual void Calcular() = 0;
    // The product's last entry in the logged-in company into "Dados Última Entrada" (cleared when it has none).
    void CarregarUltimaEntrada();
    // The exits a dialog filled by program fires: the six entry values give their percentages, four sale
    // percentages their values, each followed by a recalculation.
    void RecalcularPares();
    // What the opener runs once the dialog is filled: the pairs' exits, then the full recalculation.
    virtual void CalcularAbertura();

    // "Apresentar valores para STP em relação:": the chosen item (0 the ideal price).
    int Apresentacao() const;
    void SetApresentacao(int item);

    // A "%" button of an entry cost: "%" records it for the supplier as a percentage, "$" as a value.
    void AlternarRegistroPercentual(QAbstractButton* botao);

    // Simulation: OK disabled and the label shown.
    void SetSimulacao(bool simulacao);
    bool Simulacao() const;

    // Fires the exit handlers of `edits` in order, as leaving each would (filled pairs convert and recalculate).
    static void DispararSaidas(std::initializer_list<QLineEdit*> edits);

    // The edit of that name (every figure of the dialogs is a plain edit holding formatted text).
    QLineEdit* E(const char* nome) const;
    // The number an edit's text makes (ConverterTextoNumero).
    double N(const char* nome) const;
    // A value "#,##0.0000" / a percentage "#,##0.00" into the edit.
    void V(const char* nome, double valor) const;
    void P(const char* nome, double percentual) const;
    // The value edit := base x the percentage edit / 100 (AplicarPercentual).
    void Sobre(const char* percentual, const char* valor, double base) const;
    // The font turns red when the reference's number is greater than the edit's, black otherwise.
    void MarcarAbaixoReferencia(const char* nome, const char* referencia) const;

protected:
    // Builds the declaration above the buttons panel, then ties the entry group: the switches, the purchase
    // value carrying the entry costs kept as percentages, and the nine pairs over it.
    // `paresEntrada` false: the dialog makes the entry pairs over bases of its own.
    void Montar(const TDeclaracaoTela& declaracao, bool paresEntrada = true);
    // Purchase and accounting cost of the entry group into their edits (no product and no supplier, so no supplier
    // rule applies); `editICMS` is the edit of the ICMS credit value given to the cost policy, `encargos` further
    // charges of the item (imports). Returns the purchase cost.
    double CalcularCustos(const char* editICMS, double encargos = 0);
    // The entry costs and credits kept as a percentage of the purchase value, recomputed over it.
    void AplicarPercentuaisEntrada();
    // The sale price policy over the accounting cost and the sale percentages of the dialog; `editIPI`: the IPI on
    // sale; `comFuturo` false: no future price.
    TPoliticaPreco PoliticaVenda(double custoCompra, const char* editIPI, bool comFuturo = true) const;
    // The retail price policy over the same edits (no IPI on sale; the caller sets the ideal margin).
    TPoliticaPrecoVarejo PoliticaVarejo(double custoCompra) const;
    // The ideal price with its markup, and the future and current margins and markups, into the hidden price
    // edits. Expenses, taxes and margin of 100 % or more form no ideal price: its figures show 0 and the reason
    // goes to the hint of `editDica`. False then.
    bool EscreverPrecos(const TPoliticaPreco& p, const char* editDica) const;
    // The same for the retail policy; `comMarkupIdeal` false leaves a typed ideal markup as it stands.
    bool EscreverPrecos(const TPoliticaPrecoVarejo& p, const char* editDica, bool comMarkupIdeal) const;
    // Future and current margin, markup and price in red when below the ideal ones.
    void MarcarAvisos(const char* precoIdeal) const;
    // Enables the credit edits by their switches, in the window or button-face colour.
    void HabilitarCreditos();
    // The hidden ICMS credit edits: enabled while the ICMS switch is on and there is no benefit.
    void HabilitarCreditoICMSOculto();
    // Leaving an edit that recalculates: normal colours, Calcular.
    void RecalcularAoSair(std::initializer_list<const char*> nomes);

    // One pair per (percentage edit, value edit) over `base`, recalculating through Calcular.
    void CriarPares(QLineEdit* base, std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> pares);
    // The bottom panel (simulation label, OK, cancel) for the dialog's layout.
    QWidget* PainelBotoes();

    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditVlCompraExit();
    QWidget* m_painel;
    QString m_vlCompraEntrada;
    bool m_digitou = false; // a key reached the dialog since it opened
};

} // namespace tavoren
