// The transport control's components in screen order; the behaviour is in UnFormCtrlTranspNF.cpp (docs/screens.md).

#include "UnFormCtrlTranspNF.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

// The declaration is a local static: it is built on the first call and the same object is returned
// afterwards, so nothing that varies by form instance or by session belongs in it. The form's own
// controls and handlers are named through member pointers, which Construir can apply to whichever
// form is being built.
const TDeclaracaoTela& DeclaracaoFormCtrlTranspNF()
{
    using F = TFormCtrlTranspNF;
    using namespace Lookups;
    // Several orders here are relied on by the form's code. "Entre :" must stay third in
    // ComboValor, since index 2 shows and reads the second value. "check" must stay the first grid
    // column, since the marking is attached to column 0. The items of ComboData and ComboOrdem
    // reach the query as positions: "Dt. Emissão" is 1 in both, and "Carregamento" is 4 in the
    // order. The grid's "nf" must match the source name the constructor gives to Construir. Each
    // Grupo runs until its Fim.
    static const TDeclaracaoTela t{
        Tela("FormCtrlTranspNF", "Controle do Transporte de Notas Fiscais").Dimensoes(1100, 700).Margens(4),
        Faixa("PanelTitulo", "CONTROLE DO TRANSPORTE DE NOTAS FISCAIS").Colunas(12),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(12),
          Edit("EditNumero", "Número").LarguraMaxima(90).Em(&F::EditNumero),
          Edit("EditSerie", "Série").LarguraMaxima(50).Em(&F::EditSerie),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).Em(&F::EditCliente)
              .Lookup(ClienteAtivo, "bbCliente", {{"EditClienteDes", 3}}),
          Linha(),
          Edit("EditMotorista", "Motorista").LarguraMaxima(90).Em(&F::EditMotorista)
              .Lookup(MotoristaAtivo, "bbMotorista", {{"EditMotoristaDes", 3}}),
          Edit("EditCarga", "Carregamento").LarguraMaxima(90).Em(&F::EditCarga)
              .Lookup(CarregamentoEmAberto, "bbCarga", {{"EditCargaDes", 2}}),
          Linha(),
          Combo("ComboValor", "", "Valor").Itens({"Maior ou igual a :", "Inferior a   :", "Entre :"})
              .AoMudar(&F::ComboValorChange).Em(&F::ComboValor),
          Edit("EditValor1", "").LarguraMaxima(100).Em(&F::EditValor1),
          Rotulo("LabelE", "e").Em(&F::LabelE),
          Edit("EditValor2", "").LarguraMaxima(100).Em(&F::EditValor2),
          Espaco(),
          Linha(),
          Combo("ComboData", "", "Data").Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída"}).Em(&F::ComboData),
          SeletorData("DTPInicio").Em(&F::DTPInicio),
          Rotulo("LabelA", "a"),
          SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
          Espaco(),
          Linha(),
          Combo("ComboOrdem", "", "Ordem")
              .Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída", "Parceiro", "Carregamento"}).Em(&F::ComboOrdem),
          Check("CheckCrescente", "", "Crescente").Em(&F::CheckCrescente),
          Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick),
          Comando("bbSair", "Sair").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridNotas", "nf",
                       {{"check", " ", 20}, {"nfnum", "Número", 70}, {"nfserie", "Série", 40},
                        {"nfparcod", "Cód. Cliente", 70}, {"pardes", "Cliente", 240}, {"nfdemi", "Emissão", 80},
                        {"nfvc", "Valor", 90}, {"nfpvcarcod", "Carregamento", 80}, {"motdes", "Motorista", 200}})
            .Colunas(12).Esticada().Em(&F::DBGridNotas),
        Linha(),
        Grupo("GroupBoxAlteracoes", "Alterações").Colunas(12),
          Edit("EditNovoMotorista", "Novo Motorista").LarguraMaxima(90).Em(&F::EditNovoMotorista)
              .Lookup(MotoristaAtivo, "bbNovoMotorista", {{"EditNovoMotoristaDes", 3}}),
          Comando("bbAplicar", "&aplicar").AoClicar(&F::bbAplicarClick),
          Espaco(),
        Fim(),
    };
    // Returning a reference is sound because the static lives until the program ends.
    return t;
}

} // namespace tavoren
