// The collection contract: every component, its caption and place. The behaviour is in UnContrCob.cpp; how to read
// this: docs/screens.md.

#include "UnContrCob.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>

namespace tavoren {

// The table pairs with the form by member pointers: .Em names the field that receives the built
// control, and .AoClicar and .AoMudar name the method run on a click or a change. A control
// without .Em, such as tbGravar, can be reached just by its quoted name. Painel and Grupo open a
// container and the matching Fim closes it, so a Fim moved or dropped changes the parent of what
// follows.
const TDeclaracaoTela& DeclaracaoFormContrCob()
{
    using F = TFormContrCob;
    using namespace Lookups;
    // The entry order of the combos is part of the filter's meaning: TFiltroContratoNotas holds
    // positions, not captions. TipoData 1 stands for "Dt. Emissão", FlagValor 2 for "Entre :" and
    // Situacao 1 for "Tem Contrato". An entry inserted in the middle would shift the numbers after
    // it, so the header's lists and the code that reads them must change with it. The check column
    // is first in the grid, with a blank title. The status bar is given as a function because this
    // table is shared, while a widget belongs to one screen.
    static const TDeclaracaoTela t{
        Tela("FormContrCob", "Consultar Nota Fiscal").Dimensoes(1120, 700).Margens(4).Fonte("nf"),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
          Edit("Editnfnum", "Número").Tamanho(9).LarguraMaxima(90).Em(&F::Editnfnum),
          Edit("EditSerie", "Série").Tamanho(4).LarguraMaxima(50).Em(&F::EditSerie).Minusculas(),
          Edit("Edit2", "Espécie").Tamanho(5).LarguraMaxima(50).Em(&F::Edit2),
          Edit("EditCarCod", "Carregamento").LarguraMaxima(80).Em(&F::EditCarCod)
              .Lookup(CarregamentoComNota, "bbCar", {}),
          Espaco(),
          Linha(),
          Edit("Editpar", "Parceiro").LarguraMaxima(90).Em(&F::Editpar)
              .Lookup(ParceiroNaturezaNota, "bbpar", {{"EditparDes", 5}}),
          Linha(),
          Edit("EditOpnfCod", "Operação de NF").LarguraMaxima(90).Em(&F::EditOpnfCod)
              .Lookup(OperacaoFiscalAtiva, "bbOPNF", {{"EditOPNFDes", 5}}),
          Linha(),
          Grupo("GroupBoxData", "Data").Colunas(6),
            Combo("ComboData", "").Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída"}).Em(&F::ComboData),
            SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"), SeletorData("Dtf").Em(&F::Dtf),
            Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Fim(),
          Grupo("GroupBoxValor", "Valor da Nota Fiscal").Colunas(5),
            Combo("ComboFlagV", "").Itens({"Maior ou igual a :", "Inferior a   :", "Entre :"}).Em(&F::ComboFlagV)
                .AoMudar(&F::ComboFlagVChange),
            Edit("Edit1", "").Dinheiro().LarguraMaxima(90).Em(&F::Edit1),
            Rotulo("LabelE", "e"),
            Edit("Edit3", "").Dinheiro().LarguraMaxima(90).Em(&F::Edit3),
          Fim(),
          Linha(),
          Opcoes("RGEx", "", "Mostrar").Itens({"Não Excluídas", "Excluídas"}).ColunasItens(2).Colunas(2).Em(&F::RGEx),
          Opcoes("rdNatureza", "", "Natureza").Itens({"Entrada", "Saída"}).ColunasItens(2).Colunas(2)
              .Em(&F::rdNatureza),
          Combo("ComboSit", "", "Situação de Contrato").Itens({"Todas", "Tem Contrato", "Não tem Contrato"})
              .Em(&F::ComboSit),
          Combo("ComboBox1", "", "Ordenar por")
              .Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída", "Parceiro", "Carregamento"}).Em(&F::ComboBox1),
          Check("CheckBox1", "", "Crescente").Em(&F::CheckBox1),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxContrato", "Dados do Contrato"),
          Edit("EditContrato", "Código do Contrato:").Tamanho(254).LarguraMaxima(260).Em(&F::EditContrato).Minusculas(),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNotas", "Notas").Esticada(),
          tavoren::Grade("DBGrid2", "nf",
                         {{"check", " ", 22}, {"nfnum", "Número", 80}, {"nfserie", "Serie", 45},
                          {"nfparcod", "Parceiro", 70}, {"pardes", "Nome", 260}, {"nfsta", "Status", 45},
                          {"nfdemi", "Emissão", 85}, {"nfopnfcod", "Operação", 65},
                          {"opnftopnfcod", "Tipo de Operação", 110}, {"nfvc", "Valor Contábil", 110, ColunaDinheiro}})
              .Em(&F::DBGrid2).Esticada(),
        Fim(),
        Linha(),
        Controle("StatusBarNotas", [] { return new TBarraStatus(nullptr, {110, 70, 90, 140}); })
            .Em(&F::StatusBarNotas),
    };
    // The table is static: it is built on the first call, and the reference stays valid until the
    // program ends, so a caller may keep it without copying. It must hold nothing that belongs to
    // one open form.
    return t;
}

} // namespace tavoren
