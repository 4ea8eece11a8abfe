// The portfolio management: every component, its caption and place. The behaviour is in UnGerCartDoc.cpp; how to
// read this: docs/screens.md.

#include "UnGerCartDoc.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

namespace tavoren {

// ComboCarteiras is declared without entries because preencherCarteiras loads them from the
// database on the first showing. It is the destination of the move, while EditCart, which looks up
// portfolios too, is a filter. tbGravar has no .Em, so mostrarMarcados finds it by its quoted
// name; renaming it here without changing that call would break the enabling of the button.
const TDeclaracaoTela& DeclaracaoFormGerCartDoc()
{
    using F = TFormGerCartDoc;
    using namespace Lookups;
    // The table is joined from three parts because the legend of title situations comes from a
    // shared function. PanelLegenda is opened at the end of the first part and closed by the Fim
    // of the third, so the legend falls inside the panel, with the progress bar after it. The
    // parts are therefore not complete on their own, and their order matters. The entries of
    // ComboData are positional: the constructor selects 1, "Dt. Vencimento". The check column has
    // to stay first, since the form uses column 0 for its title and toggle, and the other column
    // names must match the shared select.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormGerCartDoc", "Gerenciamento de Carteira de Documentos").Dimensoes(1180, 720).Margens(4)
            .Fonte("doc"),
        Faixa("PanelTitulo", "GERENCIAMENTO DE CARTEIRA DE DOCUMENTOS"), Linha(),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(64).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(64),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxEnviar", "Enviar para"),
          Combo("ComboCarteiras", "", "Carteira").LarguraMinima(260).Em(&F::ComboCarteiras),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditDoc", "Doc/Cheque").LarguraMaxima(110).Em(&F::EditDoc),
          Edit("EditNF", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditNN", "N.Número").LarguraMaxima(110).Em(&F::EditNN),
          Edit("EditValor", "Valor").LarguraMaxima(90).Em(&F::EditValor),
          Espaco(),
          Linha(),
          Edit("EditTC", "Tipo de cobrança").LarguraMaxima(80).Em(&F::EditTC)
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 2}}),
          Edit("EditDev", "Devedor").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroRazaoFantasia, "sbDev", {{"EditDevDes", 2}, {"EditDevFan", 1}}),
          Linha(),
          Edit("EditCart", "Carteira").LarguraMaxima(80).Em(&F::EditCart)
              .Lookup(CarteiraTitulo, "sbCart", {{"EditCartDes", 2}}),
          Edit("EditObs", "Obs.").Colunas(2).Em(&F::EditObs),
          Edit("EditObsBol", "Obs. Boleto").Colunas(2).Em(&F::EditObsBol),
          Linha(),
          Combo("ComboSituacao", "", "Situação")
              .Itens({"Todos os Títulos", "Aguardando Baixa", "Aguardando Compensação", "Antecipados",
                      "Devolvidos Reapresentáveis", "Em Custódia"})
              .Colunas(2).Em(&F::ComboSituacao),
          Combo("ComboData", "", "Data").Itens({"Dt. Lançamento", "Dt. Vencimento"}).Em(&F::ComboData),
          SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"),
          SeletorData("DTPVenc2").Em(&F::DTPVenc2),
          Check("CBQData", "", "Qualquer Data").Em(&F::CBQData),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGrid1", "doc",
                       {{"check", " ", 22}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Lanc", 80},
                        {"docdvenc", "Vencimento", 80}, {"pardes", "Parceiro", 200}, {"cob", "Cob", 40},
                        {"doc_notafiscal", "N.Fiscal", 75}, {"docnum", "Doc/Cheque", 90},
                        {"docv", "Valor", 85, ColunaDinheiro}, {"docdescb", "Desc.", 70, ColunaDinheiro},
                        {"docjurosb", "Juros", 70, ColunaDinheiro}, {"valor_pag", "Valor Pag", 85, ColunaDinheiro},
                        {"docdpag", "Dt.Pag", 80}, {"dias_atraso", "Atraso", 50}, {"docbancod", "Cod.Banco", 60},
                        {"banco", "Banco", 120}, {"docag", "Agência", 60}, {"doccc", "Conta Corr.", 80},
                        {"doc_conta_id", "Cod.Conta", 60}, {"conta", "Conta", 140}, {"doctccod", "Cod.Cob", 55},
                        {"cobranca", "Cobrança", 120}, {"doc_cart_codigo", "Carteira", 55},
                        {"vend", "Vendedor", 160}, {"docnn", "N.Número", 90}, {"doccod", "Cod.Doc", 60},
                        {"docsta", "Sta", 35}, {"docdsta", "Dt.Sta", 120}, {"docdesc", "Desconto", 75, ColunaDinheiro},
                        {"docjuros", "Juros Dia", 75, ColunaDinheiro}, {"docdbai", "Dt.Baixa", 80},
                        {"docdevparcod", "Cod.Parceiro", 75}, {"docobs", "Obs.", 160},
                        {"docfunparcod", "Cod.Func", 60}, {"docobsbol", "Obs. Boleto", 160}})
            .Em(&F::DBGrid1).Esticada(),
        Linha(),
        Painel("PanelLegenda"),
    }, LegendaSituacaoTitulos(), {
          Espaco(),
          Controle<QProgressBar>("ProgressBar1").LarguraMinima(200).Em(&F::ProgressBar1),
        Fim(),
    }});
    // The joined table is kept for the life of the program and handed out by reference, so the
    // parts are joined once and not for each form. Values that depend on the menu, such as the
    // window title for receivables or payables, are set in FormShow and do not belong here.
    return t;
}

} // namespace tavoren
