#pragma once
// What the receivable and payable account entry screens (TFormCPRRec, TFormCPRPag) share: the account (cpr), its
// installments (cprpg) and its apportionment (rateio_conta) cached until the save, the new account's defaults, the
// installment rows written, generated and renumbered, the save's checks and its one transaction, the linked titles'
// statuses, the hand-offs to the settlement and renegotiation screens, printing and closing. Each screen keeps what
// differs: its direction (TDirecaoContaEntrada), its layout, its statements, its rights and its own steps (the
// titles it makes, the installment label, the apportionment's totals, cancelling, the search).

#include "ConstrutorTela.h"
#include "DataSet.h"
#include "UnBase.h"

#include <QDate>
#include <QMap>

#include <vector>

class QLineEdit;

namespace tavoren {

class TFormRenDoc;
struct TParcelaGerada;

// What a direction's entry screen calls by its own name.
struct TDirecaoContaEntrada {
    QString Tipo;                 // a new account's cprtipo
    QString Baixa;                // the settlement screen's mode ("Tipo")
    QString PerguntaBaixa;        // the question before it opens
    QString TelaRenegociacao;     // the renegotiation screen's class
    QString PerguntaRenegociacao; // the question before it opens
    QString ProjetoImpressao, TituloImpressao;
    int Ajuda = 0; // help context

    static const TDirecaoContaEntrada& Receber();
    static const TDirecaoContaEntrada& Pagar();
};

// The statements of a screen's three datasets (key :0 account, :1 company) and their extra fields.
struct TConsultasContaEntrada {
    QString Conta, Parcelas, Rateio;
    std::vector<TFieldDef> CamposParcelas, CamposRateio;
    bool SoAlterados = false; // updates write only the changed columns
};

class TFormContaEntrada : public TFormBase {
    Q_OBJECT
public:
    TUpdateSQL USCPR, USCPRPg, USRateio;
    TQuery QueryCPR, QueryCPRPg, QueryRateio;
    TDataSource DsCPR, DsCPRPg, DSRateio;
    TConstrutorTela Componentes{this};

    // "&Imprimir": the account, its installments and its apportionment (nothing when no account is saved).
    void tbImprimirClick();
    void tbSairClick();
    void tbAjudaClick();
    // F1 the direction's help; Esc cancels the apportionment row or the account being edited (when confirmed), or
    // closes the screen.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

protected:
    TFormContaEntrada(const TDirecaoContaEntrada& Direcao, const TConsultasContaEntrada& Consultas,
                      QWidget* parent = nullptr);
    const TDirecaoContaEntrada& Direcao() const { return m_direcao; }

    // ---- the screen's steps
    // The account shown (after scrolling, loading or cancelling): descriptions, installments, apportionment.
    virtual void AposRolarConta() = 0;
    // The apportionment's totals shown (not while the save writes its rows).
    virtual void AtualizarTotaisRateio() = 0;
    // The installments' titles, inside the save's transaction.
    virtual void GerarTitulos() = 0;
    // The label a new installment is saved with.
    virtual QString RotuloParcela(int Numero, int Total) const = 0;
    // An installment row about to be posted by EscreverParcela or AcrescentarParcelas.
    virtual void AoEscreverParcela(TDataSet&) {}

    // ---- shared steps
    // The defaults of a new account of the direction's kind.
    void PreencherNovaConta(TDataSet& d);
    // The account's value above zero while it is edited; otherwise 0, a warning and the focus on it. False then.
    bool VerificarValorConta();
    // Leaving the emission date of a new account: not after its launch.
    void VerificarEmissao();
    // Leaving the quantity of installments of a new account after a change: the value must be above zero.
    void VerificarQuantidadeParcelas(QLineEdit* Quantidade, QString& AoEntrar);
    // The installment panel's number, value and collection type; a warning and the focus on the first wrong one.
    bool ValidarPainelParcela(QLineEdit* Parcela, QLineEdit* Valor, QLineEdit* Cobranca);
    // A due date before today confirmed (the focus to `Foco` when not).
    bool VencimentoConfirmado(QDate Vencimento, QLineEdit* Foco);
    // The installment of that number written (altered when it exists); an edit refused is cancelled and rethrown.
    void EscreverParcela(int Numero, double Valor, QDate Vencimento, QDate Competencia, int Cobranca);
    // The installments replaced by those generated, all of one collection type, competence the emission date.
    void AcrescentarParcelas(const QList<TParcelaGerada>& Parcelas, int Cobranca);
    // A new account's installments follow their due dates, numbered from 1; their count to `Quantidade`.
    void RenumerarParcelas(QLineEdit* Quantidade);
    // The save's installment checks: at least one, adding up to the account's value, numbered 1 to n.
    void VerificarParcelasConta();
    // No account alike (party, document, series, value) or the user saves it anyway.
    bool ContaDuplicadaConfirmada();
    // One transaction: the posted account, its new installments (pending ones 'P'), the apportionment, and the
    // titles when asked; the caches committed. Nothing written when a step fails.
    void GravarContaNaTransacao(bool ParcelasPendentes, bool Titulos);
    // The loaded account's linked titles: status -> count.
    QMap<QString, int> StatusTitulos();
    // The settlement screen of the direction, filtered on the account's party and document (on `Dia` unless any
    // date), once the user confirms.
    void AbrirBaixaConta(bool QualquerData, QDate Dia);
    // The renegotiation screen of the direction, filtered on the account's party, document and launch day, once the
    // user confirms.
    void AbrirRenegociacaoConta();

    bool m_gravandoRateio = false;

private:
    void gravarParcelasNovas(bool Pendentes);
    void gravarRateio();

    const TDirecaoContaEntrada& m_direcao;
};

} // namespace tavoren
