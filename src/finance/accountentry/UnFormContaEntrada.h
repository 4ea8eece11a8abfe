#pragma once
// What the receivable and payable account entry screens (TFormCPRRec, TFormCPRPag) share: the account (cpr), its
// installments (cprpg) and its apportionment (rateio_conta) cached until the save, the new account's defaults, the
// installment rows written, generated and renumbered, the save's checks and its one transaction, the linked titles'
// statuses, the hand-offs to the settlement and renegotiation screens, printing and closing. Each screen keeps what
// differs: its direction (TDirecaoContaEntrada), its layout, its statements, its rights and its own steps (the
// titles it makes, the installment label, the apportionment's totals, cancelling, the search).

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>
#include <QMap>

#include <vector>

class QLineEdit;

namespace tavoren {

class TDBGrid;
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

// The installment panel's controls (each screen names its own).
struct TPainelParcela {
    QLineEdit *Quantidade = nullptr, *Parcela = nullptr, *Valor = nullptr, *Cobranca = nullptr,
              *DescricaoCobranca = nullptr, *Vencimento = nullptr, *Competencia = nullptr;
    TDBGrid* Grade = nullptr;
    bool ConfirmarExclusao = false; // deleting an installment asks once more
};

// ---- declaration parts the entry screens show alike (TDeclaracaoTela::Juntar) ---------------------------------------

// The toolbar ("PanelBarra"): new, alter, save, delete, settle, the search (named `Buscar`), print, help, the screen's
// own buttons, exit and the code label (its text before an account is shown); buttons at least `Largura` wide.
std::vector<TItem> BarraContaEntrada(int Largura, const char* Buscar, std::initializer_list<TItem> Proprios,
                                     const char* Codigo);
// The installments' grid (source "cprpg"): status, number, value, collection type and its description, due and
// competence dates; read only, taking the free height.
TItem GradeParcelasConta(const char* Nome);
// The company, party, account and cost-centre codes of a receivable entry with their lookups, a row each.
std::vector<TItem> CodigosContaReceber();

class TFormContaEntrada : public TFormBase {
    Q_OBJECT
public:
    TUpdateSQL USCPR, USCPRPg, USRateio;
    TQuery QueryCPR, QueryCPRPg, QueryRateio;
    TDataSource DsCPR, DsCPRPg, DSRateio;
    TConstrutorTela Componentes{this};

    // The toolbar's steps of the screen: new, alter (or hand to renegotiation), save, delete (cancel), settle, search.
    virtual void tbNovoClick() = 0;
    virtual void tbAlterarClick() = 0;
    virtual void tbGravarClick() = 0;
    virtual void tbExcluirClick() = 0;
    virtual void tbBaixarClick() = 0;
    virtual void ToolButton3Click() = 0;

    // Loads the account of that code and company (none: the screen without an account).
    void CarregarConta(int Conta, int Empresa);
    // "&Imprimir": the account, its installments and its apportionment (nothing when no account is saved).
    void tbImprimirClick();
    void tbSairClick();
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
    // Enter in the competence date: the panel checked and recorded.
    virtual void LancarPainelParcela() = 0;
    // The split dialog confirmed: the installments generated.
    virtual void GerarParcelasDivididas(int Quantidade, int Cobranca, QDate Primeiro, int Intervalo, bool MesmoDia) = 0;
    // The panels emptied, the dates today.
    virtual void LimparPainel();

    // ---- shared steps
    // The toolbar's buttons after the account's state and the screen's rights.
    void AtualizarBarraConta();
    // The account shown: its descriptions, its installments and apportionment opened, their count in the quantity.
    void AbrirDependentesConta();
    // A new account appended: its installments and apportionment empty, the panels clear, the focus on the company.
    void NovaConta();
    // Wires the installment panel: digits in the number and the quantity, a decimal value, masked dates; Enter in
    // the quantity splits the value (DividirValorConta), Enter in the competence date records the panel; leaving the
    // number after a change, or a double click on a row, offers that installment.
    void LigarPainelParcela(const TPainelParcela& Painel);
    // Enter in the quantity of a new account: the value checked, the split dialog, the installments generated.
    void DividirValorConta();
    // An installment of the panel's number, while the account is edited, offered to alter (its values to the panel)
    // or delete; a settled one is neither.
    void OferecerParcelaExistente();
    // The defaults of a new account of the direction's kind.
    void PreencherNovaConta(TDataSet& d);
    // The account's value above zero while it is edited; otherwise 0, a warning and the focus on it. False then.
    bool VerificarValorConta();
    // Leaving the emission date of a new account: not after its launch.
    void VerificarEmissao();
    // The installment panel's number, value and collection type; a warning and the focus on the first wrong one.
    bool ValidarPainelParcela();
    // A due date before today confirmed (the focus to `Foco` when not).
    bool VencimentoConfirmado(QDate Vencimento, QLineEdit* Foco);
    // The panel's installment written (altered when its number exists), then the panel emptied and a new account's
    // installments renumbered; an edit refused is cancelled and rethrown.
    void EscreverParcela(QDate Vencimento, QDate Competencia);
    // The installments replaced by those generated, all of one collection type, competence the emission date.
    void AcrescentarParcelas(const QList<TParcelaGerada>& Parcelas, int Cobranca);
    // A new account's installments follow their due dates, numbered from 1; their count to the quantity.
    void RenumerarParcelas();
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
    TPainelParcela m_painel;

private:
    void gravarParcelasNovas(bool Pendentes);
    void gravarRateio();
    void verificarQuantidadeParcelas();

    QString m_parcelaAoEntrar, m_quantidadeAoEntrar;

    const TDirecaoContaEntrada& m_direcao;
    TPermissoesTela m_permissoes;
};

} // namespace tavoren
