// The settlement screen: every component, its caption and place. The behaviour is in UnFormBaiRC.cpp; how to read
// this: docs/screens.md.

#include "UnFormBaiRC.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds the component list as data: Em and AoClicar take pointers to members of TFormBaiRC, not
// to an object, so one list can serve every instance of the form, in either direction. Captions
// are fixed text here, so nothing in the list can depend on Direcao(). Em ties a component to the
// member of the form that stands for it, and a member left out of every Em keeps its nullptr
// unless other code sets it. EditCxDes and sbCx are such members: here they appear only as names
// inside the lookup of EditCxCod, so renaming them there must be matched wherever they are looked
// up.
const TDeclaracaoTela& DeclaracaoFormBaiRC()
{
    using F = TFormBaiRC;
    using namespace Lookups;
    // The order of the entries is the layout. Abas, Pagina, Grupo and Painel each open a level
    // that runs to its own Fim(), and Linha() breaks the row inside the current level; the last
    // two Fim() close TabBaixados and then PageControl1, so a missing one would move all that
    // follows into the wrong container. The order of Itens matters too, because a combo's index is
    // its position: index 1 is the due date in both period combos, but index 2 (D.Baixa) exists
    // only in cbTipoDataQ. Add new choices at the end, or change the code that reads the index
    // with them.
    static const TDeclaracaoTela t{
        Tela("FormBaiRC", "Baixa de Títulos a Receber").Dimensoes(1100, 720).Margens(4).Fonte("doc"),
        Faixa("PanelTitulo", "Baixa de Títulos"), Linha(),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Dica("Baixa Parcelas Efetivadas").AoClicar(&F::tbGravarClick),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabAbertos", "Documentos em Aberto"),
          Grupo("GroupBoxFiltro", "Filtro"),
            Combo("cbSituacao", "", "Situação")
                .Itens({QStringLiteral("Todos os Títulos"), QStringLiteral("Aguardando Baixa"),
                        QStringLiteral("Aguardando Compensação"), QStringLiteral("Antecipados"),
                        QStringLiteral("Devolvidos Reapresentáveis"), QStringLiteral("Em Custódia")})
                .Colunas(2).Em(&F::cbSituacao),
            Combo("cbTipoData", "", "Período")
                .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}).Em(&F::cbTipoData),
            SeletorData("DTPInicio").Em(&F::DTPInicio), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
            Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
            Espaco(),
            Linha(),
            Edit("EditTCCod", "Cobrança").LarguraMaxima(80).Em(&F::EditTCCod)
                .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 3}}),
            Edit("EditGrupo", "Grupo Cliente").LarguraMaxima(80).Em(&F::EditGrupo)
                .Lookup(GrupoCliente, "sbGrupo", {{"EditGrupoDes", 3}}),
            Linha(),
            Edit("EditDev", "Parceiro").LarguraMaxima(80).Em(&F::EditDev)
                .Lookup(Parceiro, "sbDev", {{"EditDevDes", 3}}),
            Edit("EditConta", "Conta").LarguraMaxima(80).Em(&F::EditConta)
                .Lookup(ContaTituloDirecao, "sbConta", {{"EditContaDes", 3}}),
            Linha(),
            Edit("EditDoc", "Documento").LarguraMaxima(120).Em(&F::EditDoc),
            Edit("EditNF", "Nota Fiscal").LarguraMaxima(100).Em(&F::EditNF),
            Edit("EditNN", "N.Número").LarguraMaxima(120).Em(&F::EditNN),
            Edit("EditValor", "Valor").LarguraMaxima(100).Em(&F::EditValor),
            Linha(),
            Edit("EditObs", "Obs.").Colunas(3).Em(&F::EditObs),
            Edit("EditObsBol", "Obs. Boleto").Colunas(3).Em(&F::EditObsBol),
          Fim(), Linha(),
          Grupo("GroupBoxBaixa", "Baixa"),
            Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod)
                .Lookup(Caixa, "sbCx", {{"EditCxDes", 3}}),
            Check("CheckDescCheque", "", "Desconto de Cheque").Colunas(2).Em(&F::CheckDescCheque)
                .AoClicar(&F::CheckDescChequeClick),
            Check("CheckAgrupa", "", "Agrupa Lançamento").Colunas(2).SeConf("conf_agrup_doc_baixa")
                .Em(&F::CheckAgrupa).AoClicar(&F::CheckAgrupaClick),
            Check("CheckCobDist", "", "Permite Agrupamento com Cobranças Distintas").Colunas(3)
                .SeConf("conf_permite_agrup_cob_dist").Em(&F::CheckCobDist).AoClicar(&F::CheckCobDistClick),
            Espaco(),
          Fim(), Linha(),
          tavoren::Grade("DBGridDoc", "doc",
                {{"check", " ", 20}, {"doctipo", "Tipo", 40}, {"docdemi", "Dt. Emi.", 80}, {"docdlan", "Dt. Lanc", 80},
                 {"docdvenc", "Dt.Venc", 80}, {"pardes", "Parceiro", 200}, {"cob", "Cob", 40},
                 {"doc_notafiscal", "N.Fiscal", 90}, {"docnum", "Doc/Cheque", 90}, {"docv", "Valor", 80},
                 {"docdescb", "Desc.B", 70}, {"docjurosb", "Juros.B", 70}, {"docmultab", "Multa.B", 70},
                 {"valor_pag", "Valor Pag", 80}, {"docdpag", "Dt.Pag", 85}, {"dias_atraso", "Atraso", 50},
                 {"docbancod", "Cod.Banco", 60}, {"banco", "Banco", 120}, {"docag", "Agência", 60},
                 {"doccc", "Conta", 70}, {"doc_conta_id", "Cod.Conta", 60}, {"conta", "Conta Ger.", 140},
                 {"doctccod", "Cod.Cob", 55}, {"cobranca", "Cobrança", 120}, {"vend", "Vendedor", 140},
                 {"docnn", "N.Número", 90}, {"doccod", "Cod.Doc", 70}, {"docsta", "Sta", 30},
                 {"docdsta", "Dt.Sta", 120}, {"docdesc", "Desc.", 60}, {"docjuros", "Juros", 60},
                 {"docdbai", "Dt.Baixa", 120}, {"docdevparcod", "Cod.Parceiro", 70}, {"docobs", "Obs.", 200},
                 {"docfunparcod", "Cod.Func", 60}, {"docobsbol", "Obs. Boleto", 200}})
              .Esticada(),
          Linha(),
          Painel("PanelTotais"),
            Rotulo("LabelQtde", "Qt Documentos selecionados: 0"),
            Rotulo("LabelTotal", "Valor Total Documentos selecionados: 0,00"),
            Rotulo("LabelTotalPago", "Valor Total Pago Documentos selecionados: 0,00").Estilo("font-weight: bold"),
            Espaco(),
          Fim(), Linha(),
          Painel("PanelLegenda"),
            Rotulo("LabelLegenda", "Legenda - Situação:"),
            Rotulo("LabelAguardando", "Aguardando Baixa").Estilo("color: black"),
            Rotulo("LabelCompensacao", "Aguardando Compensação").Estilo("color: green"),
            Rotulo("LabelDevolvidos", "Devolvidos Reapresentáveis").Estilo("color: red"),
            Rotulo("LabelAntecipados", "Antecipados").Estilo("color: blue"),
            Espaco(),
          Fim(),
        Fim(),
        Pagina("TabBaixados", "Documentos Baixados"),
          Grupo("GroupBoxFiltroQ", "Filtro"),
            Combo("cbTipoDataQ", "", "Período")
                .Itens({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc"), QStringLiteral("D.Baixa"),
                        QStringLiteral("D.Pag"), QStringLiteral("D.Emi")})
                .Em(&F::cbTipoDataQ),
            SeletorData("DTPInicioQ").Em(&F::DTPInicioQ), Rotulo("LabelAQ", "a"),
            SeletorData("DTPFimQ").Em(&F::DTPFimQ), Check("CheckQDataQ", "", "Qualquer Data").Em(&F::CheckQDataQ),
            Espaco(),
            Linha(),
            Edit("EditDevQ", "Parceiro").LarguraMaxima(80).Em(&F::EditDevQ)
                .Lookup(Parceiro, "sbDevQ", {{"EditDevQDes", 2}}),
            Edit("EditDocQ", "Documento").LarguraMaxima(120).Em(&F::EditDocQ),
            Edit("EditNFQ", "Nota Fiscal").LarguraMaxima(100).Em(&F::EditNFQ),
            Comando("bbImprimirRecibo", "Imprimir Recibo").AoClicar(&F::bbImprimirReciboClick),
            Comando("bbEstornar", "Estornar").AoClicar(&F::bbEstornarClick),
            Espaco(),
          Fim(), Linha(),
          tavoren::Grade("DBGridDocQui", "qui",
                {{"check", " ", 20}, {"docdvenc", "Dt.Venc", 80}, {"docdpag", "Dt.Pag", 80}, {"atraso", "Atraso", 50},
                 {"docv", "Valor", 80}, {"docjurosb", "Juros.B", 70}, {"docdescb", "Desc.B", 70},
                 {"montante", "Valor+juros-desc", 100}, {"pardes", "Parceiro", 200}, {"parfone", "Fone", 90},
                 {"doc_notafiscal", "N.Fiscal", 90}, {"cob", "Cob", 40}, {"docnum", "Doc/Cheque", 90},
                 {"docbancod", "Banco", 50}, {"docag", "Agência", 60}, {"doccc", "Conta", 70},
                 {"docsta", "Sta", 30}, {"docobs", "Obs.", 200}, {"docnn", "N.Número", 90},
                 {"docdlan", "Dt.Lanc", 80}, {"docobsbol", "Obs. Boleto", 200}, {"docrcaparcod", "RCA", 50},
                 {"rotacod", "Rota", 50}, {"rotades", "Nome Rota", 120}, {"muncod", "Município", 70},
                 {"mundes", "Nome Município", 140}, {"doccod", "Cod.Doc", 70}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Fim(),
    };
    // The list is a function-local static, so it is built on the first call and every later call
    // returns the same const object; the reference stays valid until the program ends, and nothing
    // about one instance may be stored in it. The first name in each grid column is a field name,
    // so it has to agree with the select behind that grid, while the second is only the heading.
    // DBGridDoc is left editable because the clerk corrects amounts and payment data in it;
    // DBGridDocQui is SomenteLeitura, since settled titles are only listed, printed or reversed.
    // CheckAgrupa and CheckCobDist each hang on a configuration key through SeConf.
    return t;
}

} // namespace tavoren
