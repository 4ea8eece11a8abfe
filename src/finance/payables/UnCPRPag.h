#pragma once
// The payables screen: an account payable (cpr) with its installments (cprpg) and its apportionment among cost
// centres (rateio_conta), all three cached until "&Gravar" writes them in one transaction together with one 'LA'
// title per installment (GerarTituloParcelaPagar: history row, link, apportionment pointed at it, f_tratar_cpr) - unless
// the company approves its payables and the account is pending, which leaves the installments 'P' and no title
// (the approval screen, or choosing "Aprovado" here, creates them later and sets the installments 'E').
// An account with a live title is not altered here (renegotiation is offered); "&Excluir" cancels the account in
// one transaction over its locked titles, refused while any of them is neither 'LA' nor 'EX'.

#include "finance/accountentry/UnFormContaEntrada.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

class TFrameFormCPRPagResumo;

class TDBGrid;

// The approval status of a payable.
enum class TStatusCPR { scAutorizado = 0, scPendente = 1 };
// 0 "A", 1 "P", anything else ''.
QString ConverterStatusCPRTexto(TStatusCPR Status);
// "A" and '' authorised, "P" pending (case ignored); any other text authorised.
TStatusCPR ConverterTextoStatusCPR(const QString& Texto);

class TFormCPRPag : public TFormContaEntrada {
    Q_OBJECT
public:
    explicit TFormCPRPag(QWidget* parent = nullptr);

    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    TFrameFormCPRPagResumo* FrameFormCPRPagResumo1 = nullptr; // "Resumo de Títulos"
    QLineEdit *EditQtParc = nullptr, *EditParcela = nullptr, *EditValorParc = nullptr, *EditTCCod = nullptr,
              *EditVenc = nullptr, *EditComp = nullptr, *EditRatCC = nullptr, *EditRatValor = nullptr;
    QPlainTextEdit* MemoRatObs = nullptr;
    QGroupBox* rgSituacao = nullptr;
    QLabel *LabelTotalPerc = nullptr, *LabelTotalValor = nullptr;


    void tbNovoClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbBaixarClick() override;
    void ToolButton3Click() override;
    void tbAprovacaoContasAPagarClick();
    void rgSituacaoClick();
    void DBEditValorExit();
    // Leaving the emission date of a new account: not after its launch.
    void DBEditDemiExit();
    // Leaving the installment number after a change: an installment of that number is offered to alter or delete.
    void EditParcelaExit() { OferecerParcelaExistente(); }
    // Leaving the apportionment cost centre after a change: a row of that cost centre is offered to alter or delete.
    void EditRatCCExit();
    // Enter in the competence date: checks and records the installment panel.
    void GravarParcela();
    // Enter in the apportionment note: records the apportionment panel.
    void LancarRateio();
    // Leaving a column of the apportionment grid while its row is edited: the note recomputes the row's percentage
    // from its value, the value column its value from its percentage (both against the account's value).
    void DBGridRateioColExit(const QString& Campo);
    // Enter in "Qt.Parcelas" of a new account: the split dialog, then the value split into that many installments.
    void DividirParcelas() { DividirValorConta(); }

    bool UsaAutorizacao() const { return m_usaAutorizacao; }

    // The party, account and cost-centre code edits may take an alternative code (CNPJ/CPF, accounting codes) while
    // their search button says so; it is turned into the system code before the field takes it.
    struct TCodigoAlternativo {
        QLineEdit* Edit;
        QAbstractButton* Botao;
        QString Codigo, Alternativo; // the button's two captions
        QString SQL;                 // the system code of an alternative one (:0)
        bool SoDigitos;              // the alternative is read by its digits
    };
    // Turns the edit's alternative code into the system code when the button shows the alternative form and the code
    // changed; '' when none matches (the edit is then cleared). False when nothing was to translate.
    bool TraduzirCodigoAlternativo(const TCodigoAlternativo& c);

    void FormShow() override;

protected:
    void AposRolarConta() override;
    void AtualizarTotaisRateio() override;
    void GerarTitulos() override;
    QString RotuloParcela(int Numero, int Total) const override;
    void AoEscreverParcela(TDataSet& d) override;
    void LancarPainelParcela() override { GravarParcela(); }
    void GerarParcelasDivididas(int Quantidade, int Cobranca, QDate Primeiro, int Intervalo, bool MesmoDia) override;
    void LimparPainel() override;

private:
    void QueryCPRNewRecord(TDataSet& d);
    void QueryCPRBeforePost(TDataSet& d);
    void DsCPRStateChange();

    bool m_usaAutorizacao = false, m_lancarPendente = false, m_autorizar = false;
    QString m_statusScroll;
    int m_parceiroAntesEdicao = 0;
    QString m_centroAoEntrar;
    void LigarCodigoAlternativo(const TCodigoAlternativo& c, QAbstractButton* forma);
};

const TDeclaracaoTela& DeclaracaoFormCPRPag();

} // namespace tavoren
