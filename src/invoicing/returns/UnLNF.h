#pragma once
// The invoice picker of the return screens: the logged-in company's invoices of one kind (mode 'N' outgoing invoices
// to return, 'L' customer returns, any other letter entry invoices), never cancelled ones, newest number first, and
// under them the items of the highlighted invoice with what is still returnable. Enter or a double click takes the
// highlighted invoice; an invoice whose items were all returned by returns not cancelled cannot be taken. In modes
// 'N' and 'L' a load narrows the list; in mode 'N' the user chooses a "Total" or "Parcial" return.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TCriadorLookup;
class TDBGrid;

class TFormLNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLNF(QWidget* parent = nullptr);
    ~TFormLNF() override;

    // Set by the caller before showing.
    QChar Modo = u'F';
    QString FiltroExtra;  // appended to the WHERE clause (the caller's own condition, never user text)
    QString JuncaoExtra;  // a join after the operation's, in mode 'N' only
    int Parceiro = 0;     // only this party's invoices (bound), when above 0

    TQuery QueryNF, QueryNFItens;
    TDataSource DsNF, DsNFItens;
    TConstrutorTela Componentes{this};

    TDBGrid *DBGridNF = nullptr, *DBGridItens = nullptr;
    QWidget* PanelCar = nullptr;
    QGroupBox* RGDev = nullptr;
    QLineEdit *EditCarCod = nullptr, *EditCarData = nullptr, *EditMotorista = nullptr;
    QToolButton* bbCar = nullptr;

    // The choice of RGDev: 0 "Total", 1 "Parcial", -1 none.
    int TipoDevolucao() const;

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void QueryNFAfterScroll();
    void DBGridNFDblClick();
    void DBGridNFKeyPress(QChar& Key);
    void DBGridNFColEnter();
    void DBGridNFTitleClick(int Coluna);
    void CarregarNotas();
    // Enter's work: takes the highlighted invoice (OK) unless refused.
    void TomarNota();

private:
    void OrdenarPorColuna(const QString& Coluna);
    void reabrir();
    QString m_coluna = QStringLiteral("nfnum");
    bool m_colunaTexto = false;
    QString m_texto;
};

const TDeclaracaoTela& DeclaracaoFormLNF();

// The quantity of an invoice's items still returnable: each item's quantity less what returns not cancelled took of
// its product and packaging (an invoice without items has none).
double QuantidadeRestanteNota(int Nota);
// The lines of an invoice as the invoice pickers list them, both markers :0 and :1 its code: nfiprocod, proref,
// prodes, nfiuvedes, nficstcod, nficfopcod, qtde, what is still returnable (qtde_disp_devol) and valor.
QString SQLItensRestantesNota();

} // namespace tavoren
