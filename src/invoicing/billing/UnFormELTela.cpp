// The invoice number sequences screen's components in screen order; the behaviour is in UnFormEL.cpp.

#include "UnFormEL.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// Describes the screen as data that Construir turns into controls. The sources "el" and "eol" must
// match the keys TFormEL gives Construir, and each Em clause names the member that receives the
// control. Controls without Em, such as "Panel1" and "DBGridCP", are found by name in the
// constructor, so those strings must agree on both sides.
const TDeclaracaoTela& DeclaracaoFormEL()
{
    using F = TFormEL;
    using namespace Lookups;
    // Built on the first call and shared by each later form: it holds pointers to members of
    // TFormEL, not to an instance, so nothing in it may depend on one open screen. "opnfdes" in
    // the grid is the calculated field of QueryEOL, not a column of eol.
    static const TDeclaracaoTela t{
        Tela("FormEL", "Sequencia de notas fiscais").Dimensoes(620, 480).Margens(4).Fonte("el"),
        Faixa("PanelTitulo", "SEQUENCIA DE NOTAS FISCAIS [v23.03.23.01]").Colunas(6),
        Linha(),
        Painel("ToolBar1").Colunas(6),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(6).Em(&F::PanelCodigo),
        Linha(),
        Campo("DBEditLayout", "ellaycod", "Layout").TituloCampo("Layout").Em(&F::DBEditLayout)
            .Lookup(LayoutImpressao, "bbLay", {{"EditLayDes", 3}}),
        Linha(),
        Campo("DBEditNumero", "elnfnum", "Numero").TituloCampo("Numero").Obrigatorio().Em(&F::DBEditNumero),
        Campo("DBEditSerie", "elnfserie", "Serie").TituloCampo("Serie").Tamanho(4).Em(&F::DBEditSerie),
        Espaco(),
        Linha(),
        Painel("Panel1").Colunas(6),
          Edit("EditCodOPNF", "Cod OPNF").Tamanho(3).LarguraMaxima(60).Em(&F::EditCodOPNF)
              .Lookup(OperacaoFiscal, "bbEOL", {{"EditEolDes", 3}}),
          Edit("EditVCPF", "Vende Para CPF").Tamanho(1).LarguraMaxima(40).Em(&F::EditVCPF),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridCP", "eol",
                       {{"eolopnfcod", "Operação", 70}, {"opnfdes", "Descrição", 320},
                        {"eol_vende_cpf", "Vende p/ CPF", 90}})
            .Colunas(6).Esticada(),
    };
    // The reference stays valid after the call because the declaration is static.
    return t;
}

} // namespace tavoren
