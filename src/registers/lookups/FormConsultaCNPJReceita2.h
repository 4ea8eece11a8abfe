#pragma once
// The company-registry consultation by CNPJ and its import into the party record.
//
//     TFormConsultaCNPJReceita2 form;                 // owned by the caller (also when shown modally)
//     form.Edit_CNPJ->setText(digits);
//     form.ShowModal();
//     if (form.Confirmado) ImportarDadosReceita(form, QueryPar, novo, EditMunDes, EditMunUf);
//
// ConsultarCNPJReceita does all of that for a register screen.

#include "ServicosConsulta.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/DeclaracaoTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QPushButton;

namespace tavoren {

class TFormConsultaCNPJReceita2 : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaCNPJReceita2(QWidget* parent = nullptr);

    QLineEdit* Edit_CNPJ;
    QPushButton* bbComsultar;
    QLineEdit* Edit_Inscricao;
    QLineEdit* Edit_Situacao;
    QLineEdit* Edit_DtSituacao;
    QLineEdit* Edit_DtAbertura;
    QLineEdit* Edit_Nome;
    QLineEdit* Edit_Fantasia;
    QLineEdit* Edit_Endereco;
    QLineEdit* Edit_Numero;
    QLineEdit* Edit_Complemento;
    QLineEdit* Edit_Cep;
    QLineEdit* Edit_Fone;
    QLineEdit* Edit_email;
    QLineEdit* Edit_Bairro;
    QLineEdit* Edit_Minicipio;
    QLineEdit* Edit_UF;
    QPushButton* BitBtn1;

    // Set only by "Importar dados da Receita"; closing otherwise leaves it false.
    bool Confirmado = false;
    // Where the consultation goes (the settings, unless the caller points it elsewhere).
    TServicosConsulta Servicos;

    // Asks the service for the CNPJ's digits and fills the result edits. A failure is shown as a warning (the
    // program's exception handler) and the edits keep what they held.
    void bbComsultarClick();
    // Confirms and closes.
    void BitBtn1Click();
    void FormClose(TCloseAction& Action) override; // the caller frees the dialog

private:
    QList<QLineEdit*> m_resultados; // in the order of CamposConsultaCNPJ()
};

// Writes the confirmed dialog's data into the party record `Par` (fields of `par`), put in edit when browsing:
// for a new client the document (digits of the registration number), then name, trade name, street (street,
// number and complement), area code and phone (the first number given), e-mail, CEP digits, neighbourhood,
// municipality (found by name and state; 0 when none; its description and state also into the two controls when
// given), country 1058 and the opening date. The opening date and the municipality are read first, so a failure
// there changes nothing. Errors pass on to the caller.
void ImportarDadosReceita(const TFormConsultaCNPJReceita2& Form, TDataSet& Par, bool NovoCliente,
                          QWidget* MunicipioDescricao = nullptr, QWidget* MunicipioUf = nullptr);

// The register's "Consultar": the dialog with the digits of parcnpjcpf, shown modally; when confirmed the import
// above. The document field gets the focus afterwards, also when an error passes on. True when imported.
bool ConsultarCNPJReceita(TDataSet& Par, bool NovoCliente, QWidget* MunicipioDescricao = nullptr,
                          QWidget* MunicipioUf = nullptr);

// The same as the click of a declared "Consultar" (TItem::AoClicar) on a party register: the party record is the
// dataset of the screen builder's code edit bound to "parmuncod", whose two descriptions get the municipality and
// its state; a party being inserted is a new one. A failure is shown as the program shows errors.
TAcaoItem AcaoConsultarCNPJReceita();

} // namespace tavoren
