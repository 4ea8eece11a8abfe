// The voucher settlement screen: every component, its caption and place. The behaviour is in UnFormBaiVale.cpp; how
// to read this: docs/screens.md.

#include "UnFormBaiVale.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Declares the settlement screen's layout as one object that the form's constructor hands to
// Componentes.Construir. Em ties edits, dates, the combo and the check box to the form's pointers,
// and AoClicar ties buttons to its methods; controls without either are looked up by name when
// needed. The names are therefore a contract with the form: tbGravar, EditContaDes, DBGrid1, the
// three total labels and the grid's field names must match what the form and its query use. Each
// Painel or Grupo stays open until its Fim, so the nesting follows the order of the entries.
const TDeclaracaoTela& DeclaracaoFormBaiVale()
{
    using F = TFormBaiVale;
    using namespace Lookups;
    // Built once, on the first call, and static, so the returned reference stays valid afterwards.
    // Two positions matter to the form: check must be the first grid column, as Columns(0) is
    // taken for the mark, and the entry date must stay item 0 of ComboData, as that index selects
    // docdlan.
    static const TDeclaracaoTela t{
        Tela("FormBaiVale", "Baixa de Vales").Dimensoes(1100, 620).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::ToolButton3Click),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Dica("Baixa Parcelas Efetivadas").AoClicar(&F::tbGravarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditTCCod", "Tipo de cobrança").Tamanho(3).LarguraMaxima(70).Em(&F::EditTCCod)
              .Lookup(TipoCobrancaVale, "bbTC", {{"EditTCDes", 2}}),
          Edit("EditDev", "Devedor").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroRazaoFantasia, "bbDev", {{"EditDevDes", 3}}),
          Edit("EditValorAb", "Valor").LarguraMaxima(100).Em(&F::EditValorAb),
          Linha(),
          Grupo("GroupBoxData", "Data"),
            Combo("ComboData", "", "Data")
                .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}).Em(&F::ComboData),
            SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"), SeletorData("DTPVenc2").Em(&F::DTPVenc2),
            Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Fim(),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGrid1", "doc",
              {{"check", " ", 20}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Emissão", 80}, {"docdvenc", "Dt.Venc", 80},
               {"docdevparcod", "Cod.Parceiro", 70}, {"pardes", "Parceiro", 200}, {"cob", "Cob", 40},
               {"docv", "Valor", 80}, {"valor_pag", "Valor Pag", 80}, {"docdpag", "Dt.Pag", 85},
               {"dias_atraso", "Dias_Atraso", 70}, {"docbancod", "Banco", 50}, {"docag", "Agência", 50},
               {"doccc", "Conta", 60}, {"doc_conta_id", "Cod.Conta", 50}, {"doctccod", "Cod.Cob", 55},
               {"cobranca", "Cobrança", 120}, {"docsta", "Sta", 30}, {"docobs", "Observação", 240}})
            .Esticada(),
        Linha(),
        Painel("StatusLanc"),
          Rotulo("LabelQtde", "Qt Documentos selecionados: 0"),
          Rotulo("LabelTotal", "Valor Total Documentos selecionados: 00,00"),
          Rotulo("LabelTotalPago", "Valor Total Pago Documentos selecionados: 00,00"), Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxBaixa", "Dados da Baixa"),
          Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod).Lookup(Caixa, "bbCx", {{"EditCxDes", 3}}),
          Edit("Editconta", "Conta").LarguraMaxima(80).Em(&F::Editconta)
              .Lookup(ContaCredito, "bbConta", {{"EditContaDes", 5}}),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
