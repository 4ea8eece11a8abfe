#pragma once
// The receivables screen: receivable accounts entered by hand ('CRO'), with their installments (split from the
// total or typed one by one), an optional apportionment over cost centres and, when a new account is saved, one
// title per installment with its history row and link - all in one transaction. An account saved is shown read
// only: it may be printed, cancelled ("Excluir": its titles locked and refused while any moved money), or handed to
// the settlement or renegotiation screen.

#include "finance/accountentry/UnFormContaEntrada.h"

#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

class TFrameFormCPRPagResumo;

class TCriadorLookupGrid;
class TDBGrid;

class TFormCPRRec : public TFormContaEntrada {
    Q_OBJECT
public:
    explicit TFormCPRRec(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    TFrameFormCPRPagResumo* FrameFormCPRPagResumo1 = nullptr; // "Resumo de Títulos"
    QLineEdit *EditQtdePar = nullptr, *EditParcela = nullptr, *Edit2 = nullptr, *EditTCCod = nullptr,
              *EditTCDes = nullptr, *MEditVenc = nullptr, *MkEditComp = nullptr;
    TDBGrid *DBGridCP = nullptr, *DBGrid1 = nullptr;

    void tbNovoClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbBaixarClick() override;
    void ToolButton3Click() override;
    // Enter in the quantity: the total split into that many installments (the split dialog asked first).
    void DividirTotal();
    // Enter in the competence date: the installment of the panel checked and written.
    void LancarParcela();
    // Shows the account of that code and company (what the search dialog's choice does).
    void AbrirConta(int Codigo, int Empresa);

    void FormShow() override;

protected:
    void AposRolarConta() override;
    void AtualizarTotaisRateio() override;
    void GerarTitulos() override;
    QString RotuloParcela(int Numero, int Total) const override;
    void LancarPainelParcela() override { LancarParcela(); }
    void GerarParcelasDivididas(int Quantidade, int TipoCobranca, QDate Primeiro, int Intervalo, bool MesmoDia) override;

private:
    void aoMudarEstado();
    void antesGravarConta(TDataSet& d);
    bool validarParcela();

    TCriadorLookupGrid* m_celulasRateio = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormCPRRec();

} // namespace tavoren
