#pragma once
// The receivables settlement screen, shown modally by the listing with the titles it marked: per title the payment
// date, discount, interest, paid value, bank, account, collection type, numbers and remark; the cash desk and the
// grouping options. It writes nothing itself: the check and the settlement are the title service's (TDMDoc), in
// one transaction. The titles are read by their codes bound as one integer array; amounts are exact decimals. The
// desk is the user's own unless the support login or the right "PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER"
// lets him choose it: without it the desk settled into is the one filled in when the screen was shown.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tavoren {

class TCriadorLookupGrid;
class TDBGrid;
class TGridCustomizado;

class TFormBaixaCReceb : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaixaCReceb(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    TDBGrid* DBGridDoc = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr;
    QAbstractButton* sbCx = nullptr;
    QCheckBox *CheckAgrupLanc = nullptr, *CheckOutrasCob = nullptr, *CBDescCheque = nullptr;

    // The titles of these codes (digits separated by commas) of the logged-in company.
    void CarregarDocumentos(const QString& Codigos);
    // The settlement went through.
    bool Sucesso() const { return m_sucesso; }
    bool SugereJuros() const { return m_sugValorJuros; }

    void bbBaixarClick();
    void bbCancelarClick() { close(); }
    void CheckAgrupLancClick();
    void CheckOutrasCobClick();
    void CBDescChequeClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void aoMudarDataPagamento();
    void aoMudarDescontoJuros();
    void aoMudarValorPago();
    void totalizar();

    TCriadorLookupGrid* m_celulas = nullptr;
    TGridCustomizado* m_grade = nullptr;
    bool m_celulasLigadas = false;
    bool m_sugValorJuros = false;
    bool m_recalculando = false;
    bool m_sucesso = false;
    bool m_escolheCaixa = false;
    int m_caixaUsuario = 0;
};

const TDeclaracaoTela& DeclaracaoFormBaixaCReceb();

} // namespace tavoren
