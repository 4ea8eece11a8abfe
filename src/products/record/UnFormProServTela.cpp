// The service items register: every component, its field, caption and place, in screen order. The behaviour is in
// UnFormProServ.cpp; how to read this: docs/screens.md.

#include "UnFormProServ.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The screen is a flat list in which Abas, Pagina, Painel and Grupo open a container and Fim
// closes the innermost open one, so a missing or extra Fim moves everything after it to another
// parent. The four at the end close TabResultados, PageControlRelacao, TabRelacao and
// PageControl1, in that order. The form finds widgets such as DBEditValor, EditRelDes and
// EditCadUsuDes by these names at run time, so the compiler does not notice when one is renamed on
// one side only.
const TDeclaracaoTela& DeclaracaoFormProServ()
{
    using F = TFormProServ;
    // Built on the first call and shared by every instance of the form. That is why the clicks and
    // the Em targets are pointers to members of TFormProServ and not to one form's widgets: each
    // form supplies itself when it builds its components.
    static const TDeclaracaoTela t{
        Tela("FormProServ", "Cadastro de Serviços").Dimensoes(820, 560).Margens(4).Fonte("proserv"),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
        Pagina("TabCadastro", "Cadastro").Colunas(6),
          Rotulo("PanelCodigo", "").Colunas(2), Linha(),
          Campo("DBEditDescricao", "proservdes", "Descrição").Tamanho(120).Colunas(5), Linha(),
          Campo("DBEditUN", "proservun", "UN").Tamanho(10),
          Campo("DBEditReferencia", "proservref", "Referência").Tamanho(20), Linha(),
          Campo("DBEditNCM", "proservncm", "NCM").Tamanho(40).LarguraMaxima(120)
              .Lookup(Lookups::NCM, "bbNcm", {{"EditNcmDes", 3}}).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditValor", "proservvl", "Valor").Obrigatorio(), Linha(),
          Memo("MemoObs", "proservobs", "Observação").Colunas(5), Linha(),
          Grupo("GroupBoxCadastro", "Dados de cadastro").Colunas(3),
            Campo("DBEditCadHorario", "proservcadhorario", "Data").SomenteLeitura(),
            Descricao("EditCadUsuDes").Colunas(2),
          Fim(),
          Grupo("GroupBoxAlteracao", "Dados de alteração").Colunas(3),
            Campo("DBEditAltHorario", "proservalthorario", "Data").SomenteLeitura(),
            Descricao("EditAltUsuDes").Colunas(2),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabRelacao", "Relação"),
          Painel("PanelRelacao"),
            Comando("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
            Comando("bbImprimir", "Imprimir").AoClicar(&F::bbImprimirClick),
            Comando("bbExportar", "&Exportar").AoClicar(&F::bbExportarClick),
            Rotulo("Panel20", "").Em(&F::Panel20), Espaco(),
          Fim(), Linha(),
          Abas("PageControlRelacao").Esticada(),
          Pagina("TabFiltros", "Filtros"),
            Edit("EditRelDes", "Descrição contém").Colunas(3), Linha(),
            Esticar(),
          Fim(),
          Pagina("TabResultados", "Resultados"),
            tavoren::Grade("DBGridRelacao", "relserv",
                           {{"proservcod", "Código", 60}, {"proservdes", "Descrição", 260}, {"proservun", "UN", 40},
                            {"proservref", "Referência", 90}, {"proservncm", "NCM", 90}, {"proservvl", "Valor", 80}})
                .SomenteLeitura().Esticada(),
          Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    // The reference stays valid after the return because the declaration is static.
    return t;
}

} // namespace tavoren
