#pragma once
// The register screens over data sets of the sales data module (routes, squares, regions, sales areas, activity
// branches): one screen each, a definition and a declaration of its components. The data module's handlers keep the
// keys, the required fields and the saving; the screen drives its toolbar, asks before a deletion (after the
// register's guard, shown as information) and searches and lists its rows.
//
//     const TDefinicaoTelaVen kRota{.Classe = "TFormRota", .Conjunto = &TDMVen::Rota, .Descricao = "rotades", ...};
//     RegistrarClasseTela("TFormRota", [] { return new TFormCadastroVen(kRota, DeclaracaoFormRota()); });
//
// See docs/sales.md.

#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"
#include "sales/datamodule/UnDMVen.h"

namespace tavoren {

struct TDefinicaoTelaVen {
    const char* Classe;
    TConjuntoVen TDMVen::*Conjunto;
    // What the deletion question names the row by: a field of the data set, or a control of the screen.
    const char* Descricao;
    const char* Substantivo;    // "a Rota"
    const char* Busca;          // search statement, :0 the typed pattern
    const char* FocoBusca;      // the field focused after a search
    const char* TituloListagem;
    const char* Listagem;
    // A use that refuses the deletion: "select ... limit 1" with :0 the key, and its refusal ('' : none).
    const char* Guarda = "";
    const char* Recusa = "";
    // A second guard, asked after the first; with `GuardaEmpresa` both bind :1 to the logged-in company.
    const char* Guarda2 = "";
    const char* Recusa2 = "";
    bool GuardaEmpresa = false;
    int Ajuda = 63; // help context
    bool Exclui = true; // false: "Excluir" does nothing (banks are never deleted here)
};

class TFormCadastroVen : public TFormCRUD {
    Q_OBJECT
public:
    TFormCadastroVen(const TDefinicaoTelaVen& Definicao, const TDeclaracaoTela& Declaracao,
                     QWidget* parent = nullptr);
    ~TFormCadastroVen() override;

    TDataSource* GetDataSourcePrincipal() override;
    TQuery& Query();

    const TDefinicaoTelaVen& Definicao;
    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick();

    void FormShow() override;

private:
    // The first editable control of the declaration.
    QWidget* primeiroCampo() const;
};

// The definitions and declarations of the registers, and their screens registered with the opener.
void InstalarCadastrosVen();
extern const TDefinicaoTelaVen kTelaRota, kTelaPrac, kTelaReg, kTelaArea_Venda, kTelaRA, kTelaBan;
const TDeclaracaoTela& DeclaracaoFormRota();
const TDeclaracaoTela& DeclaracaoFormPrac();
const TDeclaracaoTela& DeclaracaoFormReg();
const TDeclaracaoTela& DeclaracaoFormArea_Venda();
const TDeclaracaoTela& DeclaracaoFormRA();
const TDeclaracaoTela& DeclaracaoFormBan();

} // namespace tavoren
