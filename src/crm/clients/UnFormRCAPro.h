#pragma once
// "Restrição de Produtos" (a representative's products): the company's products with their marks, toggled after
// "Alterar" and written by "Gravar" (GravarProdutosRCA, UnRestricoesVenda.h); every filter bound. Components in
// UnFormRCAProTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;
class TCriadorLookUpDepartamentalizacao;

const TDeclaracaoTela& DeclaracaoFormRCAPro();

class TFormRCAPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRCAPro(QWidget* parent = nullptr);
    ~TFormRCAPro() override;

    TQuery QRcaPro;
    TDataSource DsRcaPro;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QLineEdit *EditRCA = nullptr, *EditForn = nullptr, *EditFam = nullptr, *EditMarca = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    TGridCustomizado* Marcacao = nullptr;

    bool Alterando() const { return m_alterando; }
    bool tbSelecionarClick();
    void tbAlterarClick();
    bool tbGravarClick();
    void FormShow() override;

private:
    void modo(bool Alterando);
    QString codigo(const char* Nome) const;
    TCriadorLookUpDepartamentalizacao* m_hierarquia = nullptr;
    bool m_alterando = false;
    int m_rca = 0;
};

} // namespace tavoren
