// The voucher entry screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnFormLancVale.cpp; how to read this: docs/screens.md.

#include "UnFormLancVale.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLancVale()
{
    using F = TFormLancVale;
    using namespace Lookups;
    // Tags: "edicao" the searches usable while inserting or editing; "insercao" the group and the desk, usable while
    // inserting only; "parcela" the installment's due date and collection type.
    static const TDeclaracaoTela t{
        Tela("FormLancVale", "Lançamento de Vales").Dimensoes(860, 520).Margens(4).Fonte("cpr"),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(64).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          // The voucher's prints come with its lists.
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).Oculto().Em(&F::tbImprimir),
          Botao("ToolButton3", "&Buscar").LarguraMinima(64).AoClicar(&F::ToolButton3Click).Em(&F::ToolButton3),
          Botao("tbAjuda", "A&juda").LarguraMinima(64).AoClicar(&F::tbAjudaClick),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "LANÇAMENTO DE VALES"),
        Rotulo("PanelCodigo", " Código => ").LarguraMinima(140),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabLancamento", "Lançamento"),
          Opcoes("RGGrupo", "", "Grupo")
              .Itens({QStringLiteral("Funcionário"), QStringLiteral("R.C.A."), QStringLiteral("Motorista")})
              .Colunas(2).Marca("insercao").Em(&F::RGGrupo).AoMudar(&F::RGGrupoClick),
          Espaco(),
          Linha(),
          Campo("DBEditParCod", "cprparcod", "Funcionário").LarguraMaxima(90).Em(&F::DBEditParCod)
              .Lookup(ParceiroVale, "bbPar", {{"EditParDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditContaCod", "cpr_conta_id", "Conta").LarguraMaxima(90)
              .Lookup(ContaVale, "bbConta", {{"EditContaDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditCCCod", "cpr_cc_id", "Centro de Custo").LarguraMaxima(90).Em(&F::DBEditCCCod)
              .Lookup(CentroCustoNivelMaximo, "bbCC", {{"EditCCDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEdit8", "cprvt", "Valor Total").LarguraMaxima(120),
          Espaco(),
          Linha(),
          Campo("DBEdit11", "cprobs", "Observação").Tamanho(250).Colunas(5),
          Linha(),
          Grupo("GroupBoxParcela", "Parcela").Colunas(6),
            Edit("EditTCCod", "Cob").Tamanho(3).LarguraMaxima(60).Marca("parcela").Em(&F::EditTCCod)
                .Lookup(TipoCobrancaVale, "bbTC", {{"EditTCDes", 2}}).MarcaBotoes("edicao"),
            Edit("MEditVenc", "Dt.Vencimento").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Marca("parcela")
                .Em(&F::MEditVenc),
            Linha(),
            Edit("EditCX", "Caixa").Tamanho(3).LarguraMaxima(60).Marca("insercao").Em(&F::EditCX)
                .Lookup(Caixa, "bbCx", {{"EditCxDes", 2}}).MarcaBotoes("insercao"),
            Edit("MEConciliacao", "Dt.Conciliação").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::MEConciliacao),
          Fim(),
          Esticar(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
