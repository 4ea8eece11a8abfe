// The service desk: every component, its field, caption and place, in screen order. The behaviour is in
// UnFrmApoio.cpp; how to read this: docs/screens.md.

#include "UnFrmApoio.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmApoio()
{
    using F = TFrmApoio;
    static const TDeclaracaoTela t{
        Tela("FrmApoio", "Apoio - Vardel Gestão").Dimensoes(1200, 720).Margens(4).Fonte("pv"),
        Painel("ToolBar1").Colunas(10),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir),
          Botao("tbRejeitar", "Rejeitar").LarguraMinima(70),
          Botao("tbBuscar", "&Buscar Ped.").LarguraMinima(80).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbPedido", "&Pedido").LarguraMinima(70),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxAtendimento", "Atendimento").Colunas(10).Esticada(),
          Abas("PageControlPrincipal").Colunas(10).Esticada().Em(&F::PageControlPrincipal),
            Pagina("TabCliente", "Cliente").Fonte("par"),
              Painel("ToolBarCliente").Colunas(1),
                Botao("tbclinovo", "&Novo").LarguraMinima(70).Em(&F::tbclinovo).AoClicar(&F::tbclinovoClick),
                Linha(),
                Botao("tbclialterar", "&Alterar").LarguraMinima(70).Em(&F::tbclialterar)
                    .AoClicar(&F::tbclialterarClick),
                Linha(),
                Botao("tbclibuscar", "&Buscar").LarguraMinima(70).Em(&F::tbclibuscar).AoClicar(&F::tbclibuscarClick),
                Linha(), Esticar(),
              Fim(),
              Painel("PainelCliente").Colunas(9).Esticada(),
                Rotulo("PanelCodigoCliente", " Código => 00000000").Colunas(3).Em(&F::PanelCodigoCliente), Linha(),
                Abas("PageControlCliente").Colunas(9).Esticada().Em(&F::PageControlCliente),
                  Pagina("TabCadastro", "Cadastro"),
                    Campo("DBEditParCNPJCPF", "parcnpjcpf", "CNPJ/CPF").SomenteLeitura().Colunas(2),
                    Campo("DBEditParDes", "pardes", "Razão Social").SomenteLeitura().Colunas(4), Linha(),
                    Campo("DBEditParFan", "parfan", "Nome Fantasia").SomenteLeitura().Colunas(4),
                    Campo("DBEditParFone", "parfone", "Telefone").SomenteLeitura().Colunas(2), Linha(),
                    Combo("CBBeneficio", "", "Benefício Fiscal").Colunas(4).Em(&F::CBBeneficio),
                    Rotulo("LabelCabecasGado", "Qtde. de Funcionarios").Em(&F::LabelCabecasGado),
                    Campo("DBEditCabecasGado", "cli_cabecas_gado", "").Fonte("cli").SomenteLeitura(), Linha(),
                    Edit("EditLimiteDisponivel", "Limite Disponível").Dinheiro().SomenteLeitura().Em(&F::EditLimiteDisponivel),
                    Esticar(),
                  Fim(),
                  Pagina("TabEnderecos", "Endereços"), Esticar(), Fim(),
                  Pagina("TabReferencias", "Referências"), Esticar(), Fim(),
                  Pagina("TabExtrato", "Extrato do Cliente"),
                    Abas("PageControlExtrato").Esticada().Em(&F::PageControlExtrato),
                      Pagina("TabHistNotas", "Histórico de Notas"), Esticar(), Fim(),
                      Pagina("TabHistPedidos", "Histórico de Pedidos"), Esticar(), Fim(),
                      Pagina("TabExtratoFinanceiro", "Extrato Financeiro"), Esticar(), Fim(),
                      Pagina("TabPedidosPendentes", "Pedidos Pendentes"), Esticar(), Fim(),
                    Fim(),
                  Fim(),
                  Pagina("TabGerencial", "Gerencial"), Esticar(), Fim(),
                  Pagina("TabVisitasCliente", "Visitas"), Esticar(), Fim(),
                Fim(),
              Fim(),
            Fim(),
            Pagina("TabPedido", "Pedido"),
              Rotulo("PanelCodigoPedido", " Código => 00000000").Colunas(3).Em(&F::PanelCodigoPedido), Linha(),
              Combo("CBSituacao", "", "Situação").Colunas(3).Em(&F::CBSituacao),
              Combo("CBCanal", "", "Canal de Atendimento").Colunas(3).Em(&F::CBCanal), Linha(),
              Campo("DBEditVendedor", "pvparcod", "Vendedor").LarguraMaxima(90).Em(&F::DBEditVendedor),
              Edit("EditVendedorDes", "").Colunas(3).SomenteLeitura().Em(&F::EditVendedorDes), Linha(),
              Edit("EditValorTabela", "Valor de Tabela").Dinheiro().SomenteLeitura().Em(&F::EditValorTabela),
              Edit("EditPercDesconto", "%Desconto").SomenteLeitura().Em(&F::EditPercDesconto),
              Esticar(),
            Fim(),
            Pagina("TabVisitas", "Visitas"), Esticar(), Fim(),
            Pagina("TabProspect", "Prospect - Retorno"),
              Combo("CBVendedorProspect", "", "Vendedor").Colunas(4).Em(&F::CBVendedorProspect),
              Esticar(),
            Fim(),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
