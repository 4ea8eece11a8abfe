/*
 * Defines the job function register: a model for table func, a declaration with a lookup on the
 * occupation codes, and a form without listing or help buttons.
 */
#include "UnFormFunc.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

// No listing statement is given, in keeping with the listing button the form hides. The search
// also returns the abbreviation, though it compares only the description with :0.
ModeloFunc::ModeloFunc(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("func"),
                         .ChaveUnica = {QStringLiteral("funccod")},
                         .Sequencia = QStringLiteral("seq_func"),
                         .CampoChave = QStringLiteral("funccod"),
                         .CampoDescricao = QStringLiteral("funcdes"),
                         .Substantivo = QStringLiteral("a função"),
                         .SQLBusca = QStringLiteral("select funccod, funcdes, funcsigla from func where funcdes like :0 "
                                                    "order by funcdes")})
{
}

const TDeclaracaoTela& DeclaracaoFormFunc()
{
    // One filter serves both the description and the abbreviation; it captures nothing, so keeping
    // it static ties it to no form.
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // The abbreviation has a fixed size of 2. The discount takes decimal input and shows two
    // decimals, and the occupation code is mandatory and can be picked through the CBO lookup.
    static const TDeclaracaoTela t{
        Tela("FormFunc", "Manutenção de Funções").Dimensoes(600, 280),
        Campo("DBEdit1", "funccod", "Código").Exibicao("0000").SomenteLeitura().LarguraMaxima(80),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "funcdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEdit3", "funcsigla", "Sigla").Tamanho(2).Fixo().Obrigatorio().LarguraMaxima(60).Ajuste(maiusculas),
        Campo("DBEdit4", "func_desconto", "Desconto").Exibicao("#,##0.00").LarguraMaxima(100)
            .Ajuste(SoDecimal),
        Linha(),
        Campo("DBEdit5", "funccbocod", "C.B.O.").Obrigatorio().LarguraMaxima(100)
            .Lookup(Lookups::CBO, "bbCBO", {{"EditCBODes", 2}}),
    };
    return t;
}

TFormFunc::TFormFunc(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormFunc(), QStringLiteral("FUNÇÕES"), parent)
{
    // The register has no listing and no help page.
    tbListagem->hide();
    tbAjuda->hide();
    CriarModelo<ModeloFunc>();
}

} // namespace tavoren
