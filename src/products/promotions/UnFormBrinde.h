#pragma once
// "Manutenção de Campanhas" (menu item "Brindes"): a gift campaign gives a bonus quantity of its bonus products for
// a required quantity of its required products between two dates. The campaign and both lists are kept in the
// screen's cache and written together in one transaction, as is a deletion: a failing statement leaves nothing
// written. A new campaign may not take the name of a sales campaign (camp). The components are declared in
// UnFormBrindeTela.cpp.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormBrinde : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBrinde(QWidget* parent = nullptr);

    enum class TEstado { Consulta, Insercao, Alteracao };

    TQuery QueryPromo, QueryPromoi, QueryPromob;
    TDataSource Dspromo, DsPromoi, DsPromob;
    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLineEdit *EditProReqCod = nullptr, *EditProReqDes = nullptr, *Edit3 = nullptr;
    QLineEdit *EditProOfeCod = nullptr, *EditProOfeDes = nullptr, *Edit6 = nullptr;
    TDBGrid *DBGridProReq = nullptr, *DBGridProOfe = nullptr;

    TEstado Estado() const { return m_estado; }

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();
    void tbSairClick() { close(); }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(TCloseAction& Action) override;

    // One list of products: its code, hidden packaging and description edits, its dataset and column.
    struct TListaProdutos {
        QLineEdit *Codigo, *Embalagem, *Descricao;
        QToolButton* Botao;
        TQuery* Lista;
        QString Campanha, Produto; // the list's columns
        QString CodigoEntrada;     // the code as the edit was entered
    };
    TListaProdutos Devidos, Bonificados;

    // The product check of a list's code edit (the framework's ValidarProdutoEmbalagem in its bar-code mode).
    bool ConferirProduto(TListaProdutos& l);
    // Enter in a list's code edit: the product into its list once (kept once when already there).
    void AdicionarProduto(TListaProdutos& l);
    // A double click on a list's row while inserting or altering: change, remove or leave it.
    void TratarRegistroExistente(TListaProdutos& l);

private:
    void LigarLista(TListaProdutos& l, TDBGrid* grade);
    void AbrirListas(int campanha);
    void MostrarCampanha();
    void DefinirEstado(TEstado e);
    void LimparTela();

    TUpdateSQL m_gravacaoPromo, m_gravacaoPromoi, m_gravacaoPromob;
    TEstado m_estado = TEstado::Consulta;
    TPermissoesTela m_direitos;
};

const TDeclaracaoTela& DeclaracaoFormBrinde();

} // namespace tavoren
