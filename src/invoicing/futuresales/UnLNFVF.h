#pragma once
// The future-sale invoice chooser: the logged-in company's invoices that qualify, newest first, optionally only
// those of one load, with the items of the highlighted one. Mode 'N' (a new delivery) lists the sales under an
// operation with future delivery (types "VE", "VV", "VI") and asks "Total" or "Parcial"; any other mode lists the
// deliveries (type "SR"). Enter or a double click on a grid takes the highlighted invoice; it writes nothing. The
// company and the load are bound values; the caller's filters are its own text, never the user's.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QGroupBox;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormLNFVF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLNFVF(QWidget* parent = nullptr);
    ~TFormLNFVF() override;

    // Set by the caller before showing.
    QChar Modo = u'L';
    bool SomenteEmissaoPropria = false;
    QString FiltroExtra; // appended unchanged
    QString FiltroNFe;   // appended in mode 'N' after the type condition

    TQuery QueryNF, QueryNFItens;
    TDataSource DsNF, DsNFItens;
    TConstrutorTela Componentes{this};

    TDBGrid *DBGridNF = nullptr, *DBGridItens = nullptr;
    QWidget* GroupBoxCar = nullptr;
    QGroupBox* RGDev = nullptr;
    QLineEdit *EditCarCod = nullptr, *EditCarData = nullptr, *EditMotorista = nullptr;
    QToolButton* bbCar = nullptr;

    // The choice of RGDev: 0 "Total", 1 "Parcial", -1 none.
    int TipoEntrega() const;

    void FormShow() override;
    void FormKeyPress(QChar& Key) override;
    void ListarNotas();
    void QueryNFAfterScroll();
    // Enter's work: the highlighted invoice taken (OK) unless refused.
    void TomarNota();
    void DBGridNFTitleClick(int Coluna);
};

const TDeclaracaoTela& DeclaracaoFormLNFVF();

} // namespace tavoren
