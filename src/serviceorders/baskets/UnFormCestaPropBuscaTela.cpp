// The proposal search: every component and its place. Behaviour: UnFormCestaPropBusca.cpp.

#include "UnFormCestaPropBusca.h"

#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>

namespace tavoren {

// Describes the window once for all its instances: handlers and controls are given as member
// pointers, which are resolved against the form being built.
const TDeclaracaoTela& DeclaracaoFormCestaPropBusca()
{
    using F = TFormCestaPropBusca;
    // Initialised on the first call and reused later. The filter controls sit between Grupo and
    // its Fim, so a control added after Fim() falls outside the filter box; both checks run the
    // same Selecionar.
    static const TDeclaracaoTela t{
        Tela("FormCestaPropBusca", "Busca Proposta").Dimensoes(1100, 560).Margens(4).Fonte("loc"),
        Faixa("PanelTitulo", "BUSCA PROPOSTA").Colunas(8),
        Linha(),
        Grupo("GroupFiltro", "Filtro").Colunas(8),
          Check("cbMinhas", "", "Minhas propostas").Em(&F::cbMinhas).AoClicar(&F::Selecionar),
          Check("cbPendente", "", "Pendente").Em(&F::cbPendente).AoClicar(&F::Selecionar),
          Edit("EditCesta", "Cesta Básica").LarguraMaxima(90).Em(&F::EditCesta).AoSair(&F::EditCestaExit),
          Descricao("EditCestaDes").Colunas(2).Em(&F::EditCestaDes),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).Em(&F::EditCliente)
              .Lookup(Lookups::ClienteAtivo, "bbCliente", {{"EditClienteDes", 2}}),
        Fim(),
        Linha(),
        Grade("DBGridB", "loc",
              {{"cbpropcod", "Cód.Prop", 70}, {"cbpropcadhorario", "Horário", 120}, {"cbpropdes", "Cesta", 200},
               {"cbpropvl", "Valor", 90, ColunaDinheiro}, {"cbproppercdesc", "%Desc", 70},
               {"cbpropvlven", "Vl.Ven", 90, ColunaDinheiro}, {"qtitens", "Qt.Itens", 60}, {"sta", "Status", 80},
               {"cliente", "Cliente", 180}, {"vendedor", "Vendedor", 140}})
            .Colunas(8).Esticada().Em(&F::DBGridB),
        Linha(),
        Comando("BtnFechar", "&Fechar").AoClicar([](QObject* tela, QWidget*) {
            // The handler receives its screen as a plain QObject and captures nothing, so the cast
            // finds the form; an object of another class is left alone.
            if (auto* f = dynamic_cast<TFormCestaPropBusca*>(tela))
                f->close();
        }),
    };
    // Returned by reference to the static object, so no copy is made and it outlives the call.
    return t;
}

} // namespace tavoren
