#pragma once
// The quantity discount policy screen "Política de Desconto por Quantidade" (dispatcher key "formdescqtde"): a
// policy's product and packaging, validity, status and conditions, and its bands typed in the band panel (Enter in
// "R$ Valor" adds one). Saving writes the policy and its bands in one transaction, in which a policy altered is
// tested again for an order that uses it. The components are declared in UnFormDescQtdeTela.cpp.

#include "UnDMDescQtde.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDateEdit>

namespace tavoren {

class TFormDescQtde : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormDescQtde(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsDescQtde; }

    TDMDescQtde* DM;
    TConstrutorTela Componentes{this};
    QToolButton* tbAtivarDesativar = nullptr;
    QToolButton* tbDuplicar = nullptr;
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr;      // dqdescricao
    TDBEdit* DBEditProcod = nullptr; // dqprocod
    TDBEdit* DBEditEmb = nullptr;    // dquvecod (hidden)
    QLineEdit* EditProDes = nullptr;
    QLineEdit* EditUveDes = nullptr;
    QDateEdit* DTPini = nullptr;
    QDateEdit* DTPfim = nullptr;
    QLineEdit* EditQtDE = nullptr;
    QLineEdit* EditQtAte = nullptr;
    QLineEdit* EditTaxa = nullptr;
    QLineEdit* EditVl = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbAtivarDesativarClick();
    void tbDuplicarClick();
    void tbBuscarClick();
    void bbProClick();
    void DBEditProcodExit();
    void EditQtAteExit();
    void DBGridItensDblClick();

    // The band panel: checks, then writes the band of that range (a new one, or the one found).
    bool AdicionarIntervalo();
    // The panel's range names a band of the list: "Registro já existente. O que deseja fazer?".
    void TratarIntervaloExistente();

    void FormKeyPress(QChar& Key) override;

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
    // The product's packaging: one is taken, several are listed, an unknown product opens the product list.
    void ConferirProdutoEmbalagem();
    void LimparPainel();
    void Gravar();

    bool m_emUso = false;          // the shown policy was in use when it was shown
    QString m_produtoConferido;    // the product code last checked
};

// The screen's components, one line each.
const TDeclaracaoTela& DeclaracaoFormDescQtde();

} // namespace tavoren
