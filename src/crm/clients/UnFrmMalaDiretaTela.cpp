// The mailing screen: components in screen order; the behaviour is in UnFrmMalaDireta.cpp.

#include "UnFrmMalaDireta.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

// Several positions here carry meaning for the code that reads them. Item 1 of RGEndereco selects
// the delivery address and item 1 of RGOrdem the descending order, while the blank first item of
// ComboMes makes each index equal its month number. Reordering these items changes the filter
// without any compile error. ComboOrdem is declared without items because the constructor fills it
// from OrdensMalaDireta. The description edits of the lookups, such as EditLocDes, have no member:
// Filtro reads the codes alone.
const TDeclaracaoTela& DeclaracaoFrmMalaDireta()
{
    using F = TFrmMalaDireta;
    using namespace Lookups;
    // Built at the first call and shared by later forms, so it must hold nothing that belongs to
    // one form; the lambdas get theirs as t and cast it to TFrmMalaDireta unchecked.
    // ToolButton1Click and ToolButton4Click return values that a click has no use for, so lambdas
    // drop them, while tbNovoClick is bound directly. The grid's field names must match the
    // columns selected by SQLMalaDireta: renaming an alias there, such as area_venda_des or
    // visitas_obs, means renaming it here too.
    static const TDeclaracaoTela t{
        Tela("FrmMalaDireta", "Mala Direta").Dimensoes(1100, 700).Margens(4),
        Painel("ToolBar1"),
          Botao("ToolButton1", "Selecionar").LarguraMinima(80)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->ToolButton1Click(); }),
          Botao("ToolButton4", "Exportar").LarguraMinima(70)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->ToolButton4Click(); }),
          Botao("tbNovo", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbNovoClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Grupo("PanelFiltro", "").Colunas(8),
          Edit("EditLoc", "Localidade").LarguraMaxima(80).Em(&F::EditLoc)
              .Lookup(Localidade, "bbLoc", {{"EditLocDes", 2}}),
          Edit("EditAV", "Área de Venda").LarguraMaxima(80).Em(&F::EditAV)
              .Lookup(AreaVenda, "bbAV", {{"EditAVDes", 2}}),
          Linha(),
          Edit("EditRca", "Vendedor").LarguraMaxima(80).Em(&F::EditRca)
              .Lookup(Vendedor, "bbRca", {{"EditRcaDes", 2}}),
          Edit("EditRcaAlt", "Vendedor (Alternativo)").LarguraMaxima(80).Em(&F::EditRcaAlt)
              .Lookup(Vendedor, "bbRcaAlt", {{"EditRcaAltDes", 2}}),
          Linha(),
          Edit("EditUF", "UF").Tamanho(2).LarguraMaxima(40).Em(&F::EditUF),
          Edit("EditMun", "Município").LarguraMaxima(80).Em(&F::EditMun)
              .Lookup(MunicipioEstado, "bbMun", {{"EditMunDes", 2}}),
          Opcoes("RGEndereco", "", "").Itens({"Endereço de Cadastro", "Endereço de Entrega"}).ColunasItens(2)
              .Colunas(3).Em(&F::RGEndereco),
          Linha(),
          Edit("EditRa", "Ramo de Atividade").LarguraMaxima(80).Em(&F::EditRa)
              .Lookup(RamoAtividade, "bbRa", {{"EditRaDes", 2}}),
          Edit("EditGrupo", "Grupo").LarguraMaxima(80).Em(&F::EditGrupo)
              .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 2}}),
          Linha(),
          Edit("EditCli", "Cliente").LarguraMaxima(80).Em(&F::EditCli)
              .Lookup(ClienteAtivo, "bbCli", {{"EditCliDes", 2}}),
          Linha(),
          Rotulo("LabelAniversario", "Aniversário"),
          Edit("EditDia", "Dia").LarguraMaxima(40).Em(&F::EditDia),
          Combo("ComboMes", "", "Mês")
              .Itens({"", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
                      "Outubro", "Novembro", "Dezembro"})
              .Em(&F::ComboMes),
          Rotulo("LabelUltCompra", "Últ. Compra"),
          Controle<QDateEdit>("DataIni").Em(&F::DataIni),
          Rotulo("LabelAte", "até"),
          Controle<QDateEdit>("DataFim").Em(&F::DataFim),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
          Linha(),
          Combo("ComboOrdem", "", "Ordenar por").Colunas(2).Em(&F::ComboOrdem),
          Opcoes("RGOrdem", "", "").Itens({"Cresc.", "Decre."}).ColunasItens(2).Colunas(2).Em(&F::RGOrdem),
        Fim(),
        Linha(),
        Grade("DBGrid1", "clientes",
              {{"clidnasc", "Dt. Nascimento", 90}, {"cliparcod", "Cliente", 60}, {"pardes", "Descrição", 200},
               {"parfan", "Fantasia", 160}, {"parrua", "Rua", 180}, {"parbai", "Bairro", 120},
               {"mundes", "Município", 120}, {"munufsigla", "UF", 30}, {"parcep", "CEP", 80},
               {"cli_cabecas_gado", "Qtde de Animais", 80}, {"valor", "Valor Ult Ped", 90, ColunaDinheiro},
               {"cliducomp", "Ult. Compra", 90}, {"clircaparcod", "Vendedor", 60},
               {"vendedor", "Nome do Vendedor", 160}, {"cli_av_codigo", "Area de Venda", 60},
               {"area_venda_des", "Desc. Área de Venda", 140},
               {"visitas_obs", "Obs da Visita", 240}})
            .Colunas(8).Esticada(),
        Linha(),
        Grupo("GroupBoxImpressao", "Impressão").Colunas(8),
          Edit("EditLayout", "LayOut Etiqueta").LarguraMaxima(80).Em(&F::EditLayout)
              .Lookup(LayoutGeralEtiqueta, "sbLayout", {{"EditLayoutDes", 2}})
              .Cadastro("bbCadLayout", [] { AbrirCadastroDialogo(QStringLiteral("TFrmConfGEtiq")); }),
          Rotulo("LabelPosEtiqueta", "Pos. Etiqueta").Dica("Define em qual etiqueta a impressão iniciará"),
          Edit("EditLinha", "Linha").LarguraMaxima(40).Dica("Define em qual etiqueta a impressão iniciará")
              .Em(&F::EditLinha),
          Edit("EditColuna", "Coluna").LarguraMaxima(40).Dica("Define em qual etiqueta a impressão iniciará")
              .Em(&F::EditColuna),
        Fim(),
    };
    // The object is static, so the reference stays valid after the return. The form's constructor
    // passes it to Construir together with the source for "clientes", and only after that call do
    // members such as EditUF and DataIni point to controls.
    return t;
}

} // namespace tavoren
