#pragma once
// "Manutenção de Comissões" (menu Comercial > Comissão > Por Produto, key "formcrce"): the rates of one
// representative category per product category and company (`comissao`, through TDMComissao). The entries go to
// the cache; "Gravar" writes them in one transaction, a failure rolled back and shown with the rows kept. The
// components are declared in UnFormCRCETela.cpp.

#include "UnDMComissao.h"

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCRCE();

class TFormCRCE : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCRCE(QWidget* parent = nullptr);
    ~TFormCRCE() override;

    TDMComissao DMComissao;
    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    QLineEdit *EditCRCod = nullptr, *EditCRDes = nullptr;
    QLineEdit *EditCE = nullptr, *EditGrupo = nullptr, *EditGrupoSigla = nullptr, *EditPlano = nullptr,
              *EditEmpresa = nullptr, *EditPercCom = nullptr, *EditPercInter = nullptr, *EditPercMin = nullptr,
              *EditPercMax = nullptr, *EditPercDesc = nullptr, *EditPercDed = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbSair = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    TQuery& Query() { return DMComissao.QComissao; }
    bool Alterando() const { return m_alterando; }
    void MostrarCategoria(int Categoria);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void tbBuscarClick();
    void tbAlterarClick();
    bool tbGravarClick();
    // The company validated with a product category typed: an existing row of that category asks what to do.
    void EditEmpresaExit();
    // Enter in "% Máximo": the entry checked and stored in the cache.
    void GravarEntrada();
    void DBGrid1DblClick();
    void Desistir();

private:
    void habilitarEntrada(bool Sim);
    void limparEntrada();
    bool m_alterando = false;
    QString m_validado; // the category and company last validated
};

} // namespace tavoren
