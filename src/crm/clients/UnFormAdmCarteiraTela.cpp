// The client portfolio administration: its components in screen order; the behaviour is in UnFormAdmCarteira.cpp.

#include "UnFormAdmCarteira.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAdmCarteira()
{
    using F = TFormAdmCarteira;
    using namespace Lookups;
    static const QStringList comparacoes{"Maior ou igual a :", "Inferior a   :", "Entre :"};
    static const TDeclaracaoTela t{
        Tela("FormAdmCarteira", "Administração de Clientes").Dimensoes(1180, 720).Margens(4),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE CLIENTES [v22.11.29.01]"),
        Linha(),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbExportar", "Exportar").LarguraMinima(80).Em(&F::tbExportar).AoClicar(&F::tbExportarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(80).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabFiltro", "Filtro"),
            Grupo("GroupBoxFiltro", "Clientes").Colunas(8),
              Edit("EditFLoc", "Localidade").LarguraMaxima(80).Em(&F::EditFLoc)
                  .Lookup(Localidade, "bbFLoc", {{"EditFLocDes", 2}}),
              Edit("EditFRota", "Rota").LarguraMaxima(80).Em(&F::EditFRota)
                  .Lookup(Rota, "bbFRota", {{"EditFRotaDes", 2}}),
              Linha(),
              Edit("EditFArea", "Área de Venda").LarguraMaxima(80).Em(&F::EditFArea)
                  .Lookup(AreaVenda, "bbFArea", {{"EditFAreaDes", 2}}),
              Edit("EditFSup", "Supervisor").LarguraMaxima(80).Em(&F::EditFSup)
                  .Lookup(Supervisor, "bbFSup", {{"EditFSupDes", 2}}),
              Linha(),
              Edit("EditFRCA", "Vendedor").LarguraMaxima(80).Em(&F::EditFRCA)
                  .Lookup(VendedorNaoInativo, "bbFRCA", {{"EditFRCADes", 2}}),
              Edit("EditFRCAAlt", "Vendedor (Alternativo)").LarguraMaxima(80).Em(&F::EditFRCAAlt)
                  .Lookup(VendedorNaoInativo, "bbFRCAAlt", {{"EditFRCAAltDes", 2}}),
              Linha(),
              Edit("EditFUF", "UF").Tamanho(2).LarguraMaxima(40).Em(&F::EditFUF).AoMudar(&F::EditFUFKeyUp),
              Edit("EditFMun", "Município").LarguraMaxima(80).Em(&F::EditFMun)
                  .Lookup(MunicipioEstado, "bbFMun", {{"EditFMunDes", 2}}),
              Opcoes("RGEndereco", "", "").Itens({"Endereço de Cadastro", "Endereço de Entrega"}).ColunasItens(2)
                  .Colunas(3).Em(&F::RGEndereco),
              Linha(),
              Edit("EditFRamo", "Ramo de Atividade").LarguraMaxima(80).Em(&F::EditFRamo)
                  .Lookup(RamoAtividade, "bbFRamo", {{"EditFRamoDes", 2}}),
              Edit("EditFGrupo", "Grupo").LarguraMaxima(80).Em(&F::EditFGrupo)
                  .Lookup(GrupoCliente, "bbFGrupo", {{"EditFGrupoDes", 2}}),
              Linha(),
              Edit("EditFCli", "Cliente").LarguraMaxima(80).Em(&F::EditFCli)
                  .Lookup(ClienteNaoInativo, "bbFCli", {{"EditFCliDes", 2}}),
              Edit("EditFProm", "Promotor").LarguraMaxima(80).Em(&F::EditFProm)
                  .Lookup(Promotor, "bbFProm", {{"EditFPromDes", 2}}),
              Linha(),
              Edit("EditFLP", "Livro de Preços").LarguraMaxima(80).Em(&F::EditFLP)
                  .Lookup(LivroPreco, "bbFLP", {{"EditFLPDes", 2}}),
              Edit("EditFCart", "Carteira").LarguraMaxima(80).Em(&F::EditFCart)
                  .Lookup(CarteiraCliente, "bbFCart", {{"EditFCartDes", 2}}),
              Linha(),
              Combo("ComboSituacao", "", "Situação").Itens({"Todos", "Ativo", "Inativo", "Bloqueado"})
                  .Em(&F::ComboSituacao),
              Combo("ComboTipoPessoa", "", "Tipo Pessoa")
                  .Itens({"Todos", "CPF (Pessoa Física)", "CNPJ (Pessoa Jurídica)"}).Em(&F::ComboTipoPessoa),
              Combo("ComboSemVenda", "", "Cliente sem venda").Itens({"Todos", "Sim", "Não"}).Em(&F::ComboSemVenda),
              Linha(),
              Combo("ComboAnimais", "", "Qtde de Animais").Itens(comparacoes).Em(&F::ComboAnimais)
                  .AoMudar(&F::AtualizarFaixas),
              Edit("EditAnimais1").LarguraMaxima(80).Em(&F::EditAnimais1),
              Rotulo("LabelAnimaisE", "e"),
              Edit("EditAnimais2").LarguraMaxima(80).Em(&F::EditAnimais2),
              Linha(),
              Combo("ComboBusca", "", "Busca Avançada").Itens({"Razão", "Fantasia", "CNPJ/CPF"}).Em(&F::ComboBusca),
              Edit("EditBusca").Colunas(3).Em(&F::EditBusca),
              Linha(),
              Combo("ComboOrdem", "", "Ordenar")
                  .Itens({"Código", "Razão", "Qtde. Animais", "Valor Acumulado", "Data Ult. Compra",
                          "Qtde Dias de Atraso", "Ramo de Atividade", "Município", "UF", "Localidade"})
                  .Colunas(2).Em(&F::ComboOrdem),
              Check("CheckCrescente", "", "Crescente").Em(&F::CheckCrescente),
              Edit("EditLimite", "Limitar Número de Registros").LarguraMaxima(80).Em(&F::EditLimite),
            Fim(),
            Linha(),
            Grupo("GroupBoxCompras", "Compras").Colunas(8),
              Rotulo("LabelPeriodo", "Período"),
              SeletorData("DataIni").Em(&F::DataIni),
              Rotulo("LabelPeriodoAte", "até"),
              SeletorData("DataFim").Em(&F::DataFim),
              Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
              Linha(),
              Combo("ComboCompra", "", "Valor Acumulado").Itens(comparacoes).Em(&F::ComboCompra)
                  .AoMudar(&F::AtualizarFaixas),
              Edit("EditCompra1").LarguraMaxima(100).Em(&F::EditCompra1),
              Rotulo("LabelCompraE", "e"),
              Edit("EditCompra2").LarguraMaxima(100).Em(&F::EditCompra2),
            Fim(),
            Linha(),
            Esticar(),
          Fim(),
          Pagina("TabClientes", "Clientes"),
            Grade("DBGridCli", "clientes",
                  {{"chk", "  ", 24}, {"cliparcod", "Cod.Cliente", 70}, {"pardes", "Cliente", 220},
                   {"parfan", "Nome Fantasia", 160}, {"parcnpjcpf", "CNPJ/CPF", 120},
                   {"clilim", "Limite Credito", 90, ColunaDinheiro}, {"cli_cabecas_gado", "Qt.Animais", 70},
                   {"vc_qt_ped", "Qt.Ped", 60}, {"acumulado", "Acumulado", 100, ColunaDinheiro},
                   {"med_venda", "Med.Comp.Ped", 100, ColunaDinheiro},
                   {"uc_venda", "Valor.Ult.Compra", 100, ColunaDinheiro}, {"cliducomp", "Dt.Ult.Compra", 90},
                   {"diasatraso", "Maior Atraso", 70}, {"ramo", "Ramo de Atividade", 140}, {"parfone", "Fone", 100},
                   {"paremail", "e-mail", 140}, {"endcad", "Endereço de Cadastro", 220}, {"mundes", "Município", 140},
                   {"munufsigla", "UF", 30}, {"locdes", "Localidade", 120}, {"vendedor", "Vendedor", 160},
                   {"av_descricao", "Área de Venda", 120}, {"cg_descricao", "Grupo do Cliente", 120},
                   {"clidnasc", "Dt. Nasc.", 90}, {"clicartdes", "Carteira", 120}})
                .Colunas(8).Esticada().Em(&F::DBGridCli),
            Linha(),
            Grupo("GroupBoxVendedores", "Vendedores").Colunas(8),
              Grade("DBGridVendedores", "vendedores",
                    {{"classificacao", "Classificação", 110}, {"parcod", "Cod.Vendedor", 90},
                     {"pardes", "Vendedor", 300}})
                  .Colunas(8).AlturaMaxima(120).Em(&F::DBGridVendedores),
            Fim(),
          Fim(),
          Pagina("TabAplicar", "Aplicar"),
            Grupo("GroupBoxAplicar", "Valores a aplicar nos clientes marcados").Colunas(8),
              Edit("EditALoc", "Localidade").LarguraMaxima(80).Em(&F::EditALoc)
                  .Lookup(Localidade, "bbALoc", {{"EditALocDes", 2}}),
              Edit("EditARota", "Rota").LarguraMaxima(80).Em(&F::EditARota)
                  .Lookup(Rota, "bbARota", {{"EditARotaDes", 2}}),
              Linha(),
              Edit("EditAArea", "Área de Venda").LarguraMaxima(80).Em(&F::EditAArea)
                  .Lookup(AreaVenda, "bbAArea", {{"EditAAreaDes", 2}}),
              Edit("EditARamo", "Ramo de Atividade").LarguraMaxima(80).Em(&F::EditARamo)
                  .Lookup(RamoAtividade, "bbARamo", {{"EditARamoDes", 2}}),
              Linha(),
              Edit("EditARCA", "Vendedor").LarguraMaxima(80).Em(&F::EditARCA)
                  .Lookup(VendedorNaoInativo, "bbARCA", {{"EditARCADes", 2}}),
              Edit("EditARCAAlt", "Vendedor (Alternativo)").LarguraMaxima(80).Em(&F::EditARCAAlt)
                  .Lookup(VendedorNaoInativo, "bbARCAAlt", {{"EditARCAAltDes", 2}}),
              Check("CheckApagarRCAAlt", "", "Apagar").Em(&F::CheckApagarRCAAlt),
              Linha(),
              Edit("EditAGrupo", "Grupo").LarguraMaxima(80).Em(&F::EditAGrupo)
                  .Lookup(GrupoCliente, "bbAGrupo", {{"EditAGrupoDes", 2}}),
              Edit("EditAProm", "Promotor").LarguraMaxima(80).Em(&F::EditAProm)
                  .Lookup(Promotor, "bbAProm", {{"EditAPromDes", 2}}),
              Check("CheckApagarProm", "", "Apagar").Em(&F::CheckApagarProm),
              Linha(),
              Edit("EditALP", "Livro").LarguraMaxima(80).Em(&F::EditALP)
                  .Lookup(LivroPrecoUF, "bbALP", {{"EditALPDes", 2}}),
              Check("CheckApagarLP", "", "Apagar").Em(&F::CheckApagarLP),
              Edit("EditATC", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditATC)
                  .Lookup(TipoCobranca, "bbATC", {{"EditATCDes", 2}}),
              Check("CheckApagarTC", "", "Apagar").Em(&F::CheckApagarTC),
              Linha(),
              Edit("EditACart", "Carteira").LarguraMaxima(80).Em(&F::EditACart)
                  .Lookup(CarteiraCliente, "bbACart", {{"EditACartDes", 2}}),
              Linha(),
              Edit("EditValorMinBol", "Valor Mínimo p/ Boleto").LarguraMaxima(100).Em(&F::EditValorMinBol),
              Edit("EditValorMinPed", "Valor Mínimo p/ Pedido").LarguraMaxima(100).Em(&F::EditValorMinPed),
              Linha(),
              Edit("EditLimiteCred", "Limite de Crédito").LarguraMaxima(100).Em(&F::EditLimiteCred),
              Edit("EditPercBonif", "% Bonif/Troca por Pedido").LarguraMaxima(100).Em(&F::EditPercBonif),
              Linha(),
              Check("CheckInativar", "", "Inativar").Em(&F::CheckInativar),
              Comando("bbAplicar", "Aplicar").AoClicar(&F::bbAplicarClick),
            Fim(),
            Linha(),
            Controle<QProgressBar>("ProgressBar1").Colunas(8).Em(&F::ProgressBar1),
            Linha(),
            Esticar(),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
