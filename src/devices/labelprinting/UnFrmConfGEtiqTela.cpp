// The label sheet layouts' components in screen order; the behaviour is in UnFrmConfGEtiq.cpp.

#include "UnFrmConfGEtiq.h"
#include "framework/crud/BotoesCadastro.h"

namespace tavoren {

// The form's constructor uses this list twice: Construir makes the controls from it, and
// Campos("conf") takes the dataset's field definitions from it. A column the code needs without a
// control therefore still has to be listed, as a Dado: confgetiqusrid and confgetiqdt are there
// because BeforePost fills them.
const TDeclaracaoTela& DeclaracaoFrmConfGEtiq()
{
    using F = TFrmConfGEtiq;
    // "conf" is the key under which the constructor hands over DsConf, so both places must use the
    // same word. DBComboImpr, DBComboPag, DBComboFonte and tbTestar are also looked up by name at
    // run time; a rename made here alone still compiles, but the lookup no longer matches and the
    // combo is left without its items. The ID is read-only because BeforePost assigns it.
    static const TDeclaracaoTela t{
        Tela("FrmConfGEtiq", "Cadastro Geral de Layouts de Etiquetas").Dimensoes(760, 520).Margens(4).Fonte("conf"),
        Painel("PanelBarra"),
          BotaoCadastro("tbNovo").LarguraMinima(70).AoClicar(&F::tbNovoClick),
          BotaoCadastro("tbAlterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          BotaoCadastro("tbGravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          BotaoCadastro("tbExcluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick),
          BotaoCadastro("tbBuscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbTestar", "&Testar").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) {
              // tbTestarClick returns the path of the PDF while the other click handlers return
              // nothing, so a lambda calls it and drops the result. The cast is unchecked and
              // relies on the target being a TFrmConfGEtiq.
              static_cast<F*>(t)->tbTestarClick();
          }),
          BotaoCadastro("tbAjuda").LarguraMinima(70),
          BotaoCadastro("tbSair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxLayout", "Layout").Formulario(),
          Campo("DBEditId", "confgetiqid", "ID").LarguraMaxima(80).SomenteLeitura(),
          Campo("DBEditDes", "confgetiqdes", "Descrição").Tamanho(254).Obrigatorio(),
          Combo("DBComboImpr", "confgetiqimpr", "Impressora").Tamanho(254).Obrigatorio(),
          Combo("DBComboPag", "confgetiqpag", "Página").Tamanho(60).Obrigatorio(),
          Combo("DBComboFonte", "confgetiqfonte", "Fonte").Tamanho(254).Obrigatorio(),
          Campo("DBEditMS", "confgetiqms", "Margem Superior").Exibicao("#,##0.00").LarguraMaxima(90),
          Campo("DBEditME", "confgetiqme", "Margem Esquerda").Exibicao("#,##0.00").LarguraMaxima(90),
          Campo("DBEditEW", "confgetiqew", "Largura da Etiqueta").Exibicao("#,##0.00").LarguraMaxima(90),
          Campo("DBEditEH", "confgetiqeh", "Altura da Etiqueta").Exibicao("#,##0.00").LarguraMaxima(90),
          Campo("DBEditEMS", "confgetiqems", "Margem Superior da Etiqueta").Exibicao("#,##0.00").LarguraMaxima(90),
          Campo("DBEditEME", "confgetiqeme", "Margem Esquerda da Etiqueta").Exibicao("#,##0.00").LarguraMaxima(90),
          Campo("DBEditEQL", "confgetiqeql", "Qtde de Linhas na Etiqueta").Exibicao("#0").LarguraMaxima(60)
              .TituloCampo("Número de linhas na Etiqueta"),
          Campo("DBEditECar", "confgetiqecar", "Qtde de Caracteres por linha").Exibicao("#0").LarguraMaxima(60)
              .TituloCampo("Qtde de Caracteres"),
          Campo("DBEditLE", "confgetiqle", "Número de Linhas de Etiqueta").Exibicao("#0").LarguraMaxima(60)
              .TituloCampo("Qtde de Linhas de Etiqueta"),
          Campo("DBEditCE", "confgetiqce", "Número de Colunas de Etiqueta").Exibicao("#0").LarguraMaxima(60)
              .TituloCampo("Qtde. de Colunas de Etiqueta"),
          Dado("confgetiqusrid").TituloCampo("Usuário"),
          Dado("confgetiqdt").TituloCampo("Data de Definição"),
        Fim(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
