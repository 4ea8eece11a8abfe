// The price columns register's components in screen order; the behaviour is in UnFormCLP.cpp (docs/screens.md).

#include "UnFormCLP.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

// The declaration is built on the first call and shared by later ones; being static, the returned
// reference stays valid for the whole run.
const TDeclaracaoTela& DeclaracaoFormCLP()
{
    using F = TFormCLP;
    // Em stores the built control in the form's member. DBEdit1 needs it, since tbAlterarClick
    // focuses that pointer without a null check. The second name of a Campo or Check is a field of
    // the price columns data set, so both must change together.
    static const TDeclaracaoTela t{
        Tela("FormCLP", "Manutenção das Colunas do Livro de Preços").Dimensoes(560, 300).Margens(6),
        Faixa("PanelTitulo", "Cadastro de Colunas do Livro de Preços").Colunas(4),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(4).Em(&F::PanelCodigo),
        Linha(),
        Campo("DBEdit1", "clpdes", "Descrição").Colunas(3).Em(&F::DBEdit1)
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Linha(),
        Campo("DBEdit2", "clpqtdedias", "Qtde. de Dias").LarguraMaxima(90).Em(&F::DBEdit2)
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); }),
        Espaco(),
        Linha(),
        Check("DBCheckBox1", "clp_impr_lp", "Imprimir no Livro de Preço").Colunas(3),
        Linha(),
        Check("DBCheckBox2", "clpcom", "Comercializar").Colunas(3),
        Linha(),
        Check("DBCheckBox3", "clpcomav", "Comercializar no Força de Vendas").Colunas(3),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
