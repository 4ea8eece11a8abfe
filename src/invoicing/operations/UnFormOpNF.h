#pragma once
// The fiscal operation register "Manutenção de Operações da Nota Fiscal" (key "formopnf"): table opnf, its code typed
// by the user, with the logged-in company's print layout of the operation (eol) and its observation. An operation
// names whether it is an entry or an exit, its type, species, account and cost centre, the CFOPs and tax groups it
// imposes, its PIS/COFINS and IPI, and the switches the ordering, invoicing, stock and entry screens read. Its status
// and layout are kept once notes of it are invoiced; it is never deleted while a note or another expense names it.
#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

class QAbstractButton;
class QLineEdit;

namespace tavoren {

class TFormOpNF;

class ModeloOpNF : public ModeloBase {
public:
    ModeloOpNF(TDataSource* Fonte, TFormOpNF& Tela);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // The CFOPs and tax groups the operation says it uses, then the required fields (the layout among them); each a
    // refusal on its field.
    bool Validar() override;
    // The code, the CFOPs and groups of an operation that imposes them, the apportionment, and the status and layout
    // of an operation with invoiced notes; each a refusal on its field.
    void AntesGravar(TDataSet& DataSet) override;
    // The company's layout row of the operation, in the save's transaction; after it, in a transaction of its own,
    // when only the layout changed (the row had nothing to write).
    void AntesAplicar(TDataSet& DataSet) override;
    void AposGravar(TDataSet& DataSet) override;

private:
    void GravarLayout(TDataSet& DataSet);

    TFormOpNF& m_tela;
    // The layout and "Vende p/ CPF" of the save, as typed when it began (the record is shown again before it ends).
    int m_layout = 0;
    bool m_vendeCPF = false;
    bool m_layoutGravado = false;
};

const TDeclaracaoTela& DeclaracaoFormOpNF();

class TFormOpNF : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormOpNF(QWidget* parent = nullptr);

    QLineEdit* EditLayout = nullptr;
    QAbstractButton* CheckVendeCPF = nullptr;

    // The layout row of the logged-in company as stored (0: none) and as typed.
    int LayoutGravado() const { return m_layoutGravado; }
    int LayoutInformado() const;
    // Puts the stored layout back on the screen; reads it again first.
    void RestaurarLayout();
    void CarregarLayout();
    // The layout's edit on its page, focused (a refusal of the layout).
    void FocarLayout();

    void tbNovoClick() override;
    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
    void DsCadastroStateChange(TDataSource& Sender) override;

private:
    // The "Rateio" choice: only for the types whose expenses are apportioned; emptied for any other type while
    // editing.
    void AjustarRateio();
    // Another nature while the operation imposes its CFOPs: asked, then the CFOPs cleared or the nature put back.
    void NaturezaMudou(TField& Campo);

    int m_layoutGravado = 0;
    QString m_vendeCPFGravado;
    QString m_natureza; // the nature the operation had before the one just chosen
    bool m_voltandoNatureza = false;
};

} // namespace tavoren
