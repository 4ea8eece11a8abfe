// The ROI screen's components in screen order; the behaviour is in UnFormROI.cpp (docs/screens.md).

#include "UnFormROI.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tavoren {

namespace {

// Extended selection lets the clerk mark several files with Ctrl or Shift, which ToolButton1Click
// counts on when it gathers the selected rows. A QListWidget left as it is would allow one row at
// a time. The declaration below passes this function as the maker of FileListBox1.
QWidget* Arquivos()
{
    auto* l = new QListWidget;
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

} // namespace

// The declaration is a flat list whose nesting comes from the order of its entries: the first
// Fim() closes the button panel, the last two close the group and the screen, so a container added
// here needs its own Fim(). Em() names the TFormROI pointer that receives the control; the code in
// UnFormROI.cpp uses those pointers without testing them, so dropping an Em() leaves a null
// pointer there.
const TDeclaracaoTela& DeclaracaoFormROI()
{
    using F = TFormROI;
    // Built once, at the first call, and shared by every form opened later. The items of the
    // combos are used by position: ComboFinalidade's is stored as "FinROI" and turned into a code
    // by CodigoFinalidadeROI, so a stored 1 comes back as the "04" line. An item put in front of
    // it would change what stored choices mean. ComboCond's position 1 is what GerarArquivoROI
    // reads as "Diferentes de".
    static const TDeclaracaoTela t{
        Tela("FormROI", "Gerar Arquivos ROI").Dimensoes(760, 600).Margens(4),
        Painel("ToolBar1").Colunas(4),
          Botao("tbGerar", "&Gerar").LarguraMinima(70).Dica("Gera o arquivo ROI").AoClicar(&F::tbGerarClick)
              .Em(&F::tbGerar),
          Botao("ToolButton1", "&Enviar").LarguraMinima(70).Dica("Envia os arquivos selecionados por FTP")
              .AoClicar(&F::ToolButton1Click).Em(&F::ToolButton1),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBox1", "Arquivos ROI - Validador 11.0.5  - Layout conferido dia 04-04-2006").Colunas(4)
            .Esticada(),
          Rotulo("Label1", "Data Inicial"),
          SeletorData("Dtinicio").LarguraMaxima(120).Em(&F::Dtinicio),
          Rotulo("Label2", "Data Final"),
          SeletorData("Dtfim").LarguraMaxima(120).Em(&F::Dtfim),
          Linha(),
          Combo("ComboFinalidade", "", "Finalidade do Arquivo")
              .Itens({"01 - Normal                                            -   (Notas Que ainda não foram "
                      "enviadas)",
                      "04 - Retificação Corretiva de Arquivo    -   (Correção de notas que já foram enviadas)",
                      "05 - Cancelamento                                -   (Cancelamento de Notas que já foram "
                      "enviadas)"})
              .Colunas(3).LarguraMaxima(560).Em(&F::ComboFinalidade),
          Linha(),
          Edit("EditCodModeloNF", "Cod. do Modelo da Nota Fiscal").Tamanho(2).LarguraMaxima(60)
              .Em(&F::EditCodModeloNF),
          Edit("EditCodModeloNFDev", "Cod. do Modelo da Nota Fiscal de Devolução").Tamanho(2).LarguraMaxima(60)
              .Em(&F::EditCodModeloNFDev),
          Linha(),
          Check("Check75", "", "Gerar Tipo 75 Código de Produto ou Serviço").Colunas(2).Em(&F::Check75),
          Check("CheckItemTARE", "", "Assumir Item TARE do cadastro do produto.").Colunas(2).Em(&F::CheckItemTARE),
          Linha(),
          Combo("ComboCond", "", "Nota Fiscal:").Itens({"Iguais a", "Diferentes de"}).LarguraMaxima(130)
              .Em(&F::ComboCond),
          Edit("EditNum", "").Colunas(2).LarguraMaxima(360)
              .Dica("Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; 12-20; "
                    "25-?\nAssim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que "
                    "25.")
              .Em(&F::EditNum),
          Linha(),
          Edit("EditSerie", "Série").Tamanho(3).LarguraMaxima(60).Em(&F::EditSerie),
          Linha(),
          Edit("EditLocal", "Local do Arquivo").SomenteLeitura().Colunas(2).LarguraMaxima(400).Em(&F::EditLocal),
          Botao("bbLocal", "...").Dica("Procurar Diretório").AoClicar(&F::bbLocalClick).Em(&F::bbLocal),
          Linha(),
          Controle("FileListBox1", &Arquivos).Colunas(4).Esticada().Em(&F::FileListBox1),
          Linha(),
          Edit("EditIP", "Endereço/IP").LarguraMaxima(220).Em(&F::EditIP),
          Edit("EditUsuario", "Usuário").LarguraMaxima(160).Em(&F::EditUsuario),
          Linha(),
          Edit("EditSenha", "Senha").LarguraMaxima(160).Em(&F::EditSenha),
          Linha(),
          Rotulo("Label10", "A receita recebe arquivos com até 2 Mb.").Colunas(4).Em(&F::Label10),
          Linha(),
          Rotulo("Label11", "...").Colunas(4).Em(&F::Label11),
        Fim(),
        Fim(),
    };
    // The reference stays valid after the return because the object is static.
    return t;
}

} // namespace tavoren
