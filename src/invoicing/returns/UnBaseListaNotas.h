#pragma once
// What the invoice choosers of the documents made from an invoice share: the return picker (TFormLNF) and the
// future sale's (TFormLNFVF). The logged-in company's invoices over the items of the highlighted one (each with
// what returns not cancelled left of it), a load that narrows the list (the loads the company's gatehouse allows:
// "AE" when it works with one, else "FT"), the "Total"/"Parcial" choice a new document asks for, and Enter or a
// double click on a grid taking the highlighted invoice. Each chooser lists its own invoices (ListarNotas) and may
// refuse one (PodeTomar); the layout both stand on: DeclaracaoListaNotas.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TFormBaseListaNotas : public TFormBase {
    Q_OBJECT
public:
    ~TFormBaseListaNotas() override;

    // Set by the caller before showing: the mode ('N' a new document), the caller's own condition (never user text).
    QChar Modo;
    QString FiltroExtra;

    TQuery QueryNF, QueryNFItens;
    TDataSource DsNF, DsNFItens;
    TConstrutorTela Componentes{this};

    TDBGrid *DBGridNF = nullptr, *DBGridItens = nullptr;
    QWidget *PanelCar = nullptr, *GroupBoxCar = nullptr;
    QGroupBox* RGDev = nullptr;
    QLineEdit *EditCarCod = nullptr, *EditCarData = nullptr, *EditMotorista = nullptr;
    QToolButton* bbCar = nullptr;

    // The invoices of the mode, the load typed narrowing them; the items of the first.
    virtual void ListarNotas() = 0;
    void QueryNFAfterScroll();
    // Enter's work: in mode 'N' a choice of "Total" or "Parcial" first; then the highlighted invoice taken (OK)
    // unless the chooser refuses it.
    void TomarNota();
    void DBGridNFDblClick();
    virtual void DBGridNFTitleClick(int Coluna) = 0;
    void FormKeyPress(QChar& Key) override;

protected:
    // `LarguraParceiro`: the party's name cut at it; `MarcadoresItens`: how many markers of the items' statement
    // take the invoice's code.
    TFormBaseListaNotas(QWidget* parent, QChar Modo, int LarguraParceiro, const QString& SQLItens,
                        int MarcadoresItens);
    // Once the derived chooser built its components: the controls found, the load's lookup and keys, the grids'
    // clicks. `CargaTomada`: the edit whose change tells a load was taken (typed and accepted, or from the list).
    void Preparar(QLineEdit* TFormBaseListaNotas::*CargaTomada);
    // RGDev's choice as shown: 0 "Total", 1 "Parcial", -1 none.
    int Escolha() const;
    void LimparEscolha();
    virtual bool PodeTomar() { return true; }

private:
    int m_marcadoresItens;
};

// The join a chooser of sales adds so that an operation in use ('GC', 'C') lists only its NF-e that were neither
// cancelled, disabled nor denied.
QString JuncaoNFeVigentes();

// The layout of both choosers: the load and the "Total"/"Parcial" choice, the invoices and the items' grid; the
// width of the date columns is each one's.
TDeclaracaoTela DeclaracaoListaNotas(const char* Nome, const char* Titulo, int LarguraEmissao, int LarguraLancamento);

} // namespace tavoren
