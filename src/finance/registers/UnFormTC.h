#pragma once
// The collection types register "Manutenção de Tipos de Cobrança" (tc): how a title is paid, with the flags the
// settlement, the cash desk and the sales screens read, the party and the cash desk bound to the type and, per
// company, the bank-slip settings of the type (tbe, the "Boleto" edit: empty removes the session company's link,
// other companies' links stay). The link is written inside the save's transaction, so a failed save leaves the type
// and its link as they were. A type used by a purchase order's bonus lines, by its bonuses or by an account's
// installments is not deleted (in that order of messages; the database refuses a use committed meanwhile too). No
// listing and no help.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

#include <QLineEdit>

#include <functional>

namespace tavoren {

class ModeloTC : public ModeloBase {
public:
    explicit ModeloTC(TDataSource* Fonte);
    void AoNovoRegistro(TDataSet& DataSet) override;
    void AntesGravar(TDataSet& DataSet) override;  // the slip code as typed
    void AntesAplicar(TDataSet& DataSet) override; // the company's slip link
    void AposGravar(TDataSet& DataSet) override;   // the link alone, when no column of the type changed
    // The slip settings typed for the session's company (0: none).
    std::function<int()> CodigoBoleto;

private:
    void gravarLink(int Tipo);
    int m_boleto = 0;
    bool m_linkGravado = false;
};

const TDeclaracaoTela& DeclaracaoFormTC();

class TFormTC : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormTC(QWidget* parent = nullptr);

    QLineEdit *EditBolCod = nullptr, *EditBolDes = nullptr;

    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
};

} // namespace tavoren
