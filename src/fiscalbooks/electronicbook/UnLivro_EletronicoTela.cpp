// The electronic fiscal book screen's components in screen order; the behaviour is in UnLivro_Eletronico.cpp
// (docs/screens.md).

#include "UnLivro_Eletronico.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLivro_Eletronico()
{
    using F = TFormLivro_Eletronico;
    static const TDeclaracaoTela t{
        Tela("FormLivro_Eletronico", "Livro Eletrônico").Dimensoes(777, 471).Margens(4),
        Faixa("PanelTitulo", "LIVRO ELETRÔNICO[v15.03.09.02]").Colunas(4),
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
          Combo("cbOpnfNat", "", "Entrada/Saída").Itens({"Todas", "Entradas", "Saídas"}).LarguraMaxima(120).Em(&F::cbOpnfNat),
          Edit("EditEspecie", "Espécie").Tamanho(6).LarguraMaxima(80).Em(&F::EditEspecie),
          Linha(),
          Combo("ComboFinalidade", "", "Finalidade do Arquivo")
              .Itens({"00 - Remessa regular de arquivo", "01 - Remessa de arquivo substituto"})
              .Colunas(3).LarguraMaxima(260).Em(&F::ComboFinalidade),
          Linha(),
          Check("CBTare", "", "Gerar considerando benefício TARE").Colunas(3).Em(&F::CBTare),
          Linha(),
          Edit("EditCodModeloNF", "Código do Modelo da Nota Fiscal").LarguraMaxima(60).Em(&F::EditCodModeloNF),
          Linha(),
          Edit("EditCodModeloNFDev", "Código do Modelo da Nota Fiscal de Devolução").LarguraMaxima(60)
              .Em(&F::EditCodModeloNFDev),
          Linha(),
          Edit("EditLocal", "Local do Arquivo").SomenteLeitura().Colunas(2).LarguraMaxima(400).Em(&F::EditLocal),
          Botao("bbLocal", "...").Dica("Procurar Diretório").Estilo("color: red; font-weight: bold;")
              .AoClicar(&F::bbLocalClick).Em(&F::bbLocal),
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
        Fim(),
    };
    return t;
}

} // namespace tavoren
