// The renegotiation screens: every component, its caption and place. The behaviour is in UnFormRenDoc.cpp; how to
// read this: docs/screens.md.

#include "UnFormRenDoc.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the renegotiation screen as data: a flat list read from top to bottom, where Painel
// and Grupo open a container and Fim closes the innermost one still open. The rows run from the
// buttons through the filters, the old titles and the new titles to the differences between the
// two. Em and AoClicar tie an entry to TFormRenDoc through member pointers, which name a member
// without an object, so one description can serve many forms. Nothing here reads titles or
// computes totals; the zeros in the status labels are only starting texts.
const TDeclaracaoTela& DeclaracaoFormRenDoc()
{
    using F = TFormRenDoc;
    using namespace Lookups;
    // Keep each opener matched by a Fim: StatusSelect and StatusLanc sit inside their groups, so
    // those groups end with two, one for the panel and one for the group. The status labels have
    // no Em and no member in the class, so their quoted name is their only handle; rename one
    // together with its users. DBGrid1 is read-only, so its ticks change through AlternarMarcacao
    // and MarcarTodos, not by typing, while DBGrid2 stays editable for the new titles. Field names
    // differ between the grids: the charge description is tcdes in the first but cobranca in the
    // second.
    static const TDeclaracaoTela t{
        Tela("FormRenDoc", "Renegociação de Títulos").Dimensoes(1150, 760).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("ToolButton4", "&Baixar").LarguraMinima(70).AoClicar(&F::ToolButton4Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("ComboData", "", "Período")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}).Em(&F::ComboData),
          SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"), SeletorData("DTPVenc2").Em(&F::DTPVenc2),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Edit("EditTCCod", "Cobrança").Tamanho(3).LarguraMaxima(70).Em(&F::EditTCCod)
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 2}}),
          Espaco(),
          Linha(),
          Edit("EditDev", "Parceiro").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroFantasia, "sbDev", {{"EditDevDes", 3}, {"EditDevFan", 2}}),
          Edit("EditCxCod", "Caixa").LarguraMaxima(70).Em(&F::EditCxCod).Lookup(Caixa, "sbCx", {{"EditCxDes", 2}}),
          Linha(),
          Edit("EditNF", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditDoc", "Doc/Cheque").LarguraMaxima(120).Em(&F::EditDoc),
          Edit("Editnn", "N.Número").LarguraMaxima(120).Em(&F::Editnn),
          Edit("EditValorAb", "Valor").LarguraMaxima(100).Em(&F::EditValorAb),
          Linha(),
          Edit("EditObs", "Obs.").Colunas(3).Em(&F::EditObs),
          Edit("EditObsBoleto", "Obs. Boleto").Colunas(3).Em(&F::EditObsBoleto),
          Linha(),
          Combo("CBOrdem", "", "Ordem")
              .Itens({QStringLiteral("D.Vencimento"), QStringLiteral("Parceiro"), QStringLiteral("Valor"),
                      QStringLiteral("N.Fiscal"), QStringLiteral("Doc/Cheque")})
              .Em(&F::CBOrdem),
          Check("CBCresc", "", "Crescente").Em(&F::CBCresc),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxAntigos", "Documentos a Renegociar").Esticada(),
          tavoren::Grade("DBGrid1", "doc",
                {{"check", " ", 20}, {"docdvenc", "D.Venc", 80}, {"docparc", "Parcela", 60},
                 {"pardes", "Parceiro", 180}, {"doctccod", "Cod.Cob", 50}, {"tcdes", "Cobrança", 110},
                 {"doctipo", "Tipo", 40}, {"docsta", "Sta", 30}, {"docv", "Valor", 80}, {"docdesc", "Desc", 60},
                 {"docjuros", "Juros", 60}, {"doc_notafiscal", "N.Fiscal", 80}, {"docnum", "Doc/Cheque", 90},
                 {"docbancod", "Cod.Banco", 60}, {"docag", "Agência", 60}, {"doccc", "C.Corr", 70},
                 {"doc_d_competencia", "D.Compet", 80}, {"doc_conta_id", "Cod.Conta", 60},
                 {"conta_descricao", "Des.Conta", 140}, {"doc_cc_id", "Centro de Custo", 60},
                 {"cc_descricao", "Des.C.Custo", 120}, {"docnn", "N.Número", 90}, {"docdemi", "Dt. Emi", 80},
                 {"doc_arq_remessa", "Arq.Remessa", 90}, {"doccod", "Cod.Lanc", 70}, {"docdescb", "Desc.B", 60},
                 {"docjurosb", "Juros.B", 60}, {"doc_cart_codigo", "Carteira", 60}, {"docobs", "Observação", 200},
                 {"docobsbol", "Obs. Boleto", 200}, {"doccxmvcod", "Cod. Mox Caixa", 80}})
              .SomenteLeitura().Esticada(),
          Linha(),
          Painel("StatusSelect"),
            Rotulo("LabelQtSel", "Qt Doc. selecionados: 0"),
            Rotulo("LabelValorSel", "Valor Tot. Doc selecionados: 0,00"),
            Rotulo("LabelDescSel", "Desconto Total: 0,00"),
            Rotulo("LabelJurosSel", "Juros Total: 0,00"),
            Espaco(),
          Fim(),
        Fim(), Linha(),
        Grupo("GroupBoxNovos", "Documentos").Esticada(),
          tavoren::Grade("DBGrid2", "ren",
                {{"docdvenc", "D.Venc", 85}, {"doctccod", "Cod.Cob", 50}, {"cobranca", "Cobrança", 110},
                 {"docv", "Valor", 80}, {"doclanccredcli", "Lanc. Crédito", 80}, {"docbaicredcli", "Bai. Crédito", 80},
                 {"docdesc", "Desc", 60}, {"docjuros", "Juros", 60}, {"doc_notafiscal", "N.Fiscal", 80},
                 {"docbancod", "Cod.Banco", 60}, {"banco", "Banco", 110}, {"docag", "Agência", 60},
                 {"doccc", "C.Corr", 70}, {"docnum", "Doc/Cheque", 90}, {"docnn", "N.Número", 90},
                 {"docobs", "Obs.:", 160}, {"docobsbol", "Obs.Boleto", 160}, {"doc_d_competencia", "Dt.Compet", 85},
                 {"docdemi", "Dt. Emi", 85}, {"doc_arq_remessa", "Arq.Remessa", 90}, {"doc_conta_id", "Cod.Conta", 60},
                 {"conta", "Des.Conta", 140}, {"doc_cc_id", "Centro de Custo", 60}, {"centro_custo", "Des.C.Custo", 120},
                 {"doc_cart_codigo", "Carteira", 60}, {"carteira", "Des.Carteira", 110}, {"docparc", "Parcela", 60},
                 {"doccxmvcod", "Cod. Mov Caixa", 80}})
              .Esticada(),
          Linha(),
          Painel("StatusLanc"),
            Rotulo("LabelQtLanc", "Qt Documentos lançados: 0"),
            Rotulo("LabelValorLanc", "Valor Tot. Doc lançados: 0,00"),
            Rotulo("LabelCredito", "Crédito: 0,00"),
            Rotulo("LabelDescLanc", "Desconto Total: 0,00"),
            Rotulo("LabelJurosLanc", "Juros Total: 0,00"),
            Espaco(),
          Fim(),
        Fim(), Linha(),
        Painel("StatusBar4"),
          Rotulo("LabelDifQtde", "Diferença de Qtdes.: 0"),
          Rotulo("LabelDifTotal", "Diferença dos Totais: 0,00").Estilo("font-weight: bold"),
          Rotulo("LabelDifDesc", "Dif. Desc: 0,00"),
          Rotulo("LabelDifJuros", "Dif. Juros: 0,00"),
          Espaco(),
        Fim(),
    };
    // The reference stays valid after the return because t is static: it is built on the first
    // call and every later call gets the same object. Both directions share this class, so nothing
    // that depends on the direction or on one open form belongs in the list; such texts come
    // through TTextosRenegociacao. Combo items count from 0 in the order listed, so in CBOrdem
    // "Parceiro" is 1 and "Valor" is 2; an item inserted before them would shift both, and any
    // code that goes by index would have to follow.
    return t;
}

} // namespace tavoren
