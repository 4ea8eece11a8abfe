#pragma once
// The promotions screen "Administração de Promoção" (menu item "Administrar Promoção"): a promotion's validity,
// scope, kind of value, conditions and, for a promotion "Por Produto", its products priced against the sale price
// of the promotion's book. A promotion in use is replaced by a copy: saving the copy makes the used one inactive in
// the same transaction. Every save tells the active sales representatives by internal message. The components are
// declared in UnFormPromocaoTela.cpp.

#include "UnDMPromocao.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDateEdit>

namespace tavoren {

class TCriadorLookup;

class TFormPromocao : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPromocao(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPro; }

    TDMPromocao* DM;
    TConstrutorTela Componentes{this};
    QToolButton* tbAtivarDesativar = nullptr;
    QLabel* PanelCodigo = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    QDateEdit* DTPini = nullptr;
    QDateEdit* DTPfim = nullptr;
    QLineEdit* EditProCod = nullptr;
    QLineEdit* EditProDes = nullptr;
    QLineEdit* EditUveCod = nullptr;
    QLineEdit* EditUveDes = nullptr;
    QLineEdit* EditValorTabela = nullptr;
    QLineEdit* EditValor = nullptr;
    QLineEdit* EditValorFinal = nullptr;

    enum TMarcaCopiaPromocao { mcNenhuma = 0, mcCopia = 1, mcSubstituicao = 2 };

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbAtivarDesativarClick();
    void tbCopiarClick();
    void tbBuscarClick();

    // The promotion shown copied into a new one in insertion: mcCopia adds " - CÓPIA" to its description,
    // mcSubstituicao keeps it and, once saved, makes the source inactive.
    void CopiarPromocao(TMarcaCopiaPromocao Marca);
    // The sale price of the product and packaging in the panel, in the promotion's book.
    void CarregarDadosDoItem();
    void CalcularValorFinal();
    bool AdicionarItem();
    // Tells every active sales representative of the promotion's company (or of none) about it.
    void EnviarMensagemPromocao();
    // The book the preview prices in: the client's, else the company's default book.
    int LivroDaPromocao() const;
    // Leaving the packaging with a product already listed: load, delete or leave it (PerguntarRegistroExistente).
    void EditUveCodExit();
    void TratarItemExistente();
    void DBGridProdutosDblClick();

    void FormKeyPress(QChar& Key) override;

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
    void AjustarTipo();

    void CarregarItem();
    void LimparPainelProduto();

    TCriadorLookup* m_embalagem = nullptr;
    TMarcaCopiaPromocao m_marca = mcNenhuma;
    int m_origem = 0;
};

const TDeclaracaoTela& DeclaracaoFormPromocao();

} // namespace tavoren
