#pragma once
// The sales representative register (party role `rca`): the party, the bank and identity data, the management
// data (supervisor, order margin, commission category, price book, the company of the sales force) and the
// representative's debit/credit as the database computes it (f_calc_debcred, docs/debcred.md). A representative
// that a client names as main or alternative representative cannot be deleted. Opened by the dispatcher key
// "formrca". How a party register is built: docs/registers.md.

#include "framework/crud/UnFormCadastroParceiro.h"

class QDateEdit;

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRCA();

class TFormRCA : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormRCA(QWidget* parent = nullptr);

    TQuery& QueryRCA = QueryPapel;
    TDataSource& DsRCA = DsPapel;
    QDateEdit* DTPrca_d_debcred = nullptr; // "Dt.Definição"

    void tbBuscarClick();
    void tbListagemClick();
    // The debit/credit panel: the figures of the representative as stored, "0,00" when it uses none.
    void ExibirDebitoCredito();

protected:
    void AoNovoPapel(TDataSet& DataSet) override;
    void AntesGravarPapel(TDataSet& DataSet) override;
    void AntesGravar() override;
    void AoCarregar(int Codigo) override;
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;
};

} // namespace tavoren
