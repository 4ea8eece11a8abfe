#pragma once
// The import item dialog "INCLUIR ITEM IMPORTADO": completes an item the import declaration gave without product -
// product and packaging (the supplier's products only), multiplier, the codes the declaration does not carry (ICMS
// CST, CFOP, IPI CST, PIS/COFINS CST) and the exporter and clearance data. It reads the invoice through the open
// import screen and writes nothing: OK leaves its answers for the screen, which writes them into its current item.
// A product another item already has, answered "Yes", moves the screen's current item to that one. Components in
// UnFormNFImportacaoIncluiItemTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLineEdit;

namespace tavoren {

class TFormNFImportacao;
struct TUltimaDeclaracao;

struct TItemImportadoCompleto {
    int Produto = 0, Embalagem = 0;
    double Multiplicador = 0;
    QString CST, CFOP, CSTIPI, CSTPisCofins, Exportador, UF, Local, DataDesembaraco;
};

class TFormNFImportacaoIncluiItem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFImportacaoIncluiItem(TFormNFImportacao* Tela);

    TConstrutorTela Componentes{this};
    QComboBox* cbDIUF = nullptr;
    bool Resultado = false;

    // The clearance data of the previous item proposed.
    void Propor(const TUltimaDeclaracao& Ultima);
    TItemImportadoCompleto Respostas() const;

    void EditProCodEnter();
    void EditProCodExit();
    // "Pro.": the supplier's products listed; a choice is taken as a typed code.
    void bbProClick();
    // The checks in order, each a warning on its control; all passed, the result is set and the dialog closes.
    void btnOKClick();
    void btnCancelarClick();

private:
    QLineEdit* Ed(const char* Nome) const;
    void CarregarItemExistente();
    // The product and packaging of the edits taken: packaging data, then the invoice's item of that product or the
    // supplier's last entry's CFOP and ICMS CST.
    void AplicarProduto(int Produto, int Embalagem);
    TFormNFImportacao* m_tela;
    QString m_codigoAoEntrar;
    int m_linhaAoEntrar = 0;
    TModoBuscaProduto m_modoBusca;
    TQuery QueryNFIUE;                 // the supplier's last entry of the product
};

const TDeclaracaoTela& DeclaracaoFormNFImportacaoIncluiItem();

} // namespace tavoren
