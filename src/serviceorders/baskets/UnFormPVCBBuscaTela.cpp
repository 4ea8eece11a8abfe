// The basket order search: every component and its place. Behaviour: UnFormPVCBBusca.cpp.

#include "UnFormPVCBBusca.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tavoren {

// Describes the order search as data that a TFormPVCBBusca turns into components. Each Em names
// the member that receives the created component, and AoClicar, AoSair and ComBotao name the
// methods its events call. As this is a free function, those members have to be accessible from
// outside the class.
const TDeclaracaoTela& DeclaracaoFormPVCBBusca()
{
    using F = TFormPVCBBusca;
    // Each status box calls Selecionar on a click, so the list follows the boxes without a search
    // button. EditNota also goes straight to Selecionar on exit, while client, rep and load go
    // through their own exit methods, which have a name to show beside the code. The first text of
    // a grid column is the field name, so it must match a column of the query behind "loc".
    static const TDeclaracaoTela t{
        Tela("FormPVCBBusca", "Busca - v13.11.05.1").Dimensoes(1200, 560).Margens(4).Fonte("loc"),
        Faixa("PanelTitulo", "BUSCA DE PEDIDOS").Colunas(10),
        Linha(),
        Grupo("GroupStatus", "Posição").Colunas(10),
          Check("cbOrcamento", "", "Orçamento").Em(&F::cbOrcamento).AoClicar(&F::Selecionar),
          Check("cbVenda", "", "Venda").Em(&F::cbVenda).AoClicar(&F::Selecionar),
          Check("cbSeparando", "", "Separando").Em(&F::cbSeparando).AoClicar(&F::Selecionar),
          Check("cbNoCaixa", "", "No Caixa").Em(&F::cbNoCaixa).AoClicar(&F::Selecionar),
          Check("cbFaturado", "", "Faturado").Em(&F::cbFaturado).AoClicar(&F::Selecionar),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupFiltro", "Filtro").Colunas(10),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).Em(&F::EditCliente).AoSair(&F::EditClienteExit)
              .ComBotao("bbCliente", "...", &F::bbClienteClick),
          Descricao("EditClienteDes").Colunas(3).Em(&F::EditClienteDes),
          Descricao("EditClienteFan").Colunas(2).Em(&F::EditClienteFan),
          Espaco(),
          Linha(),
          Edit("EditVendedor", "Vendedor").LarguraMaxima(90).Em(&F::EditVendedor).AoSair(&F::EditVendedorExit)
              .ComBotao("bbVendedor", "...", &F::bbVendedorClick),
          Descricao("EditVendedorDes").Colunas(3).Em(&F::EditVendedorDes),
          Edit("EditNota", "Nota").LarguraMaxima(90).Em(&F::EditNota).AoSair(&F::Selecionar),
          Espaco(),
          Linha(),
          Edit("EditCarregamento", "Carregamento").LarguraMaxima(90).Em(&F::EditCarregamento)
              .AoSair(&F::EditCarregamentoExit).ComBotao("bbCarregamento", "...", &F::bbCarregamentoClick),
          Edit("EditMotorista", "Motorista").Colunas(3).SomenteLeitura().Em(&F::EditMotorista),
          Espaco(),
        Fim(),
        Linha(),
        Grade("DBGridB", "loc",
              {{"pvcod", "Número", 70}, {"pvempparcod", "Filial", 50}, {"pvcadhorario", "Dt.Lan", 90},
               {"cliente", "Cliente", 200}, {"pvvltotal", "Total", 90, ColunaDinheiro},
               {"pvvltotalate", "Vl.Atendido", 90, ColunaDinheiro}, {"cob", "Cob", 50}, {"plpg", "Pl.Pg", 100},
               {"sta", "Posição", 90}, {"fantasia", "Fantasia", 140}, {"rca", "Vendedor", 140},
               {"localidade", "Localidade", 120}, {"cidade", "Cidade", 120}, {"uf", "UF", 40}})
            .Colunas(10).Esticada().Em(&F::DBGridB),
        Linha(),
        Comando("BtnFechar", "&Fechar").AoClicar([](QObject* tela, QWidget*) {
            // Closes without choosing: this handler leaves PedidoEscolhido as it was, which is 0
            // in a new dialog.
            if (auto* f = dynamic_cast<TFormPVCBBusca*>(tela))
                f->close();
        }),
    };
    // Static storage keeps the returned reference valid after the function ends.
    return t;
}

} // namespace tavoren
