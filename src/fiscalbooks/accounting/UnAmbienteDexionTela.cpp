// The Dexion accounting screen's components in screen order; the behaviour is in UnAmbienteDexion.cpp
// (docs/screens.md).

#include "UnAmbienteDexion.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAmbienteDexion()
{
    using F = TFormAmbienteDexion;
    static const TDeclaracaoTela t{
        Tela("FormAmbienteDexion", "Ambiente Dexion").Dimensoes(777, 520).Margens(4),
        Faixa("PanelTitulo", "AMBIENTE DEXION").Colunas(4),
        Linha(),
        Painel("PanelBarra").Colunas(4),
          Botao("tbGerar", "&Gerar").LarguraMinima(70).Dica("Gera Arquivos Sintegra").AoClicar(&F::tbGerarClick)
              .Em(&F::tbGerar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(4).Esticada(),
        Pagina("TabSheet1", "Livro Eletrônico"),
          Rotulo("LabelDtinicio", "Data Inicial"), SeletorData("Dtinicio").LarguraMaxima(120).Em(&F::Dtinicio),
          Rotulo("LabelDtfim", "Data Final"), SeletorData("Dtfim").LarguraMaxima(120).Em(&F::Dtfim),
          Linha(),
          Combo("ComboFinalidade", "", "Finalidade do Arquivo")
              .Itens({"00 - Remessa regular de arquivo", "01 - Remessa de arquivo substituto"})
              .Colunas(3).LarguraMaxima(260).Em(&F::ComboFinalidade),
          Linha(),
          Edit("EditCodModeloNF", "Modelo NF Venda").LarguraMaxima(60).Em(&F::EditCodModeloNF),
          Edit("EditEspecie", "Espécie").Tamanho(6).LarguraMaxima(80).Em(&F::EditEspecie),
          Linha(),
          Combo("cbOpnfNat", "", "Entrada/Saída").Itens({"Todas", "Entradas", "Saídas"}).LarguraMaxima(120)
              .Em(&F::cbOpnfNat),
          Linha(),
          Check("CheckVendas", "", "Vendas").Em(&F::CheckVendas),
          Check("CheckCompras", "", "Compras").Em(&F::CheckCompras),
          Check("CheckEntradas", "", "Outras Entradas").Em(&F::CheckEntradas),
          Check("CheckSaidas", "", "Outras Saídas").Em(&F::CheckSaidas),
          Linha(),
          Edit("EditLocal", "Local do Arquivo").SomenteLeitura().Colunas(2).LarguraMaxima(400).Em(&F::EditLocal),
          Botao("bbLocal", "...").Dica("Procurar Diretório").Estilo("color: red; font-weight: bold;")
              .AoClicar(&F::bbLocalClick).Em(&F::bbLocal),
          Linha(),
          Edit("EditCodModeloNFDev", "Modelo NF Devolução").LarguraMaxima(60).Em(&F::EditCodModeloNFDev),
          Linha(),
          Grupo("GroupBoxProcessamento", "Processamento").Colunas(4).Esticada(),
            Memo("Memo1", "", "").Colunas(4).Em(&F::Memo1),
          Fim(),
        Fim(),
        Pagina("TabSheet2", "REGISTRO E360: APURAÇÃO DO ICMS"),
          Edit("Edit06", "06- Valor total de \"Outros créditos\"").LarguraMaxima(120).Em(&F::Edit06),
          Linha(),
          Edit("Edit09", "09- Valor total de \"Saldo credor do período anterior\"").LarguraMaxima(120)
              .Em(&F::Edit09),
          Linha(),
          Esticar(),
        Fim(),
        Pagina("TabSheet3", "Exportação"),
          Opcoes("rgExporta", "", "").Itens({"Centro de custo"}).Colunas(4),
          Linha(),
          Rotulo("LabelExpDe", "De"), SeletorData("dtExpDe").LarguraMaxima(120).Em(&F::dtExpDe),
          Rotulo("LabelExpAte", "Até"), SeletorData("dtExpAte").LarguraMaxima(120).Em(&F::dtExpAte),
          Linha(),
          Edit("EditEmp", "Empresa").LarguraMaxima(90).Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 2}})
              .Em(&F::EditEmp),
          Linha(),
          Edit("EditCxCod", "Caixa").LarguraMaxima(90).Lookup(Lookups::Caixa, "bbCx", {{"EditCxDes", 2}}),
          Linha(),
          Botao("bbGerar", "&Gerar").AoClicar([](QObject* tela, QWidget*) {
              if (auto* f = dynamic_cast<F*>(tela))
                  f->bbGerarClick();
          }).Em(&F::bbGerar),
          Espaco(),
          Linha(),
          Memo("Memo2", "", "").Colunas(4).Esticada().Em(&F::Memo2),
        Fim(),
        Pagina("TabSheet4", "Relatórios"),
          Grupo("GroupBoxConta", "Conta").Colunas(4),
            Rotulo("LabelDti", "De"), SeletorData("Dti").LarguraMaxima(120).Em(&F::Dti),
            Rotulo("LabelDtf", "Até"), SeletorData("Dtf").LarguraMaxima(120).Em(&F::Dtf),
            Linha(),
            Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).Colunas(3),
            Botao("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick).Em(&F::bbImprimir),
          Fim(),
          Linha(),
          Esticar(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
