// The retail cash desk: every component, its caption and place, in screen order. The behaviour is in
// UnFrmCxVarejo.cpp; how to read this: docs/screens.md.

#include "UnFrmCxVarejo.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the whole screen as one flat list that is read from top to bottom. Painel, Grupo, Abas
// and Pagina each open a container and Fim() closes the innermost open one, so nesting comes from
// order alone and the indentation is only for the reader. The form is reached through pointers to
// its members: Em names the field that belongs to a component, AoClicar the method for its click.
// This is a free function, so it can name only public members of TFrmCxVarejo; a field or handler
// moved to the private section stops this from compiling.
const TDeclaracaoTela& DeclaracaoFrmCxVarejo()
{
    using F = TFrmCxVarejo;
    using namespace Lookups;
    // Built on the first call and shared by all later ones, so nothing here may depend on one form
    // object; member pointers such as &F::EditValor fit because they belong to the class. A Fim()
    // left out or added shifts everything after it into another container: the last two close the
    // page TabResumo and then PageControl1. In a grid column the first text is the field name and
    // must match the query: "pv_apelido" and "sum" are aliases set in UnResumoCxVarejo.cpp, and
    // renaming one there without changing it here leaves the column without its field.
    static const TDeclaracaoTela t{
        Tela("FrmCxVarejo", "Caixa Varejo").Dimensoes(1000, 680).Margens(4).Fonte("nota"),
        Painel("PanelBarra"),
          Botao("tbReceber", "Receber").LarguraMinima(70).AoClicar(&F::tbReceberClick).Em(&F::tbReceber),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick)
              .Em(&F::tbSelecionar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),

        Pagina("TabRecebimento", "Recebimento"),
          Grupo("GroupBoxCaixa", "Caixa para possíveis baixa de documentos"),
            Edit("EditCxCod", "Caixa").SomenteLeitura().LarguraMaxima(80).Em(&F::EditCxCod),
            Edit("EditCxDes", "").SomenteLeitura().Colunas(3).Em(&F::EditCxDes),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("GBCliente", "Cliente").Em(&F::GBCliente).Esticada(),
            tavoren::Grade("DBGridCli", "nota",
                           {{"check", "X", 30}, {"pv_apelido", "Apelido", 260}, {"nfnum", "Nota", 90},
                            {"nfserie", "Série", 60}, {"nfvc", "Valor", 100, ColunaDinheiro}})
                .Em(&F::DBGridCli).Esticada(),
          Fim(),
          Linha(),
          Grupo("GroupBoxPagamento", "Pagamento").Esticada(),
            tavoren::Grade("DBGridDoc", "doc",
                           {{"docdvenc", "Vencimento", 90}, {"doctccod", "Cod.Cob", 60}, {"cobranca", "Cobrança", 160},
                            {"docv", "Valor", 90, ColunaDinheiro}, {"docnum", "Doc/Cheque", 110},
                            {"docbancod", "Cod.Banco", 70}, {"banco", "Banco", 160}, {"docag", "Agência", 70},
                            {"doccc", "Conta", 90}})
                .Em(&F::DBGridDoc).Esticada(),
          Fim(),
          Linha(),
          Painel("PanelValores"),
            Edit("EditValor", "Valor").Dinheiro().SomenteLeitura().Em(&F::EditValor),
            Edit("EditValorLan", "Valor Lançado").Dinheiro().SomenteLeitura().Em(&F::EditValorLan),
            Edit("EditDesc", "Desconto").Dinheiro().Em(&F::EditDesc),
            Edit("EditDif", "Diferença").Dinheiro().SomenteLeitura().Em(&F::EditDif),
            Edit("EditValorPago", "Valor Pago").Dinheiro().Em(&F::EditValorPago),
            Edit("EditTroco", "Troco").Dinheiro().Em(&F::EditTroco),
          Fim(),
        Fim(),

        Pagina("TabResumo", "Resumo"),
          Grupo("GroupBoxFiltros", ""),
            Edit("EditRCACod", "Representante").LarguraMaxima(80).Em(&F::EditRCACod)
                .Lookup(VendedorNaoInativo, "sbRCA", {{"EditRCADes", 3}}),
            Edit("EditResGCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditResGCxCod)
                .Lookup(Caixa, "sbResGCx", {{"EditResGCxDes", 3}}),
            Linha(),
            Edit("EditFunCod", "Funcionário").LarguraMaxima(80).Em(&F::EditFunCod)
                .Lookup(FuncionarioNaoInativo, "sbFun", {{"EditFunDes", 3}}),
            Rotulo("LabelPeriodo", "Período"),
            SeletorData("DTPI").Em(&F::DTPI),
            Rotulo("LabelA", "a"),
            SeletorData("DTPF").Em(&F::DTPF),
            Comando("BitBtn2", "&Selecionar").AoClicar(&F::BitBtn2Click),
            Comando("BbResImpr", "&Imprimir").AoClicar(&F::BbResImprClick),
            Comando("BitBtn4", "Exportar").AoClicar(&F::BitBtn4Click),
          Fim(),
          Linha(),
          Grupo("GroupBoxEf", "Efetivadas(ACERTADAS)").Esticada(),
            tavoren::Grade("DBGridEf", "ef",
                           {{"parcod", "Cod.", 60}, {"pardes", "Descrição", 200}, {"pv_apelido", "Apelido", 140},
                            {"docv", "Valor", 90, ColunaDinheiro}, {"docjuros", "Juros", 70, ColunaDinheiro},
                            {"docdesc", "Desc.", 70, ColunaDinheiro}, {"docdlan", "Dt. Lanc.", 120},
                            {"docdvenc", "Dt. Venc.", 90}, {"tccod", "Cob.", 45}, {"tctdoc", "Sigla", 45},
                            {"tcdes", "Cobrança", 130}, {"docnum", "Doc/cheque", 100}, {"docbancod", "Banco", 55},
                            {"docag", "Agência", 65}, {"doccc", "C. Corr.", 80}})
                .Em(&F::DBGridEf).Esticada(),
          Fim(),
          Linha(),
          Grupo("GroupBoxNef", "Não Efetivadas(PENDENTES)").Esticada(),
            tavoren::Grade("DBGridNef", "nef",
                           {{"nfnum", "NF.", 70}, {"parcod", "Cod.", 60}, {"pardes", "Descrição", 200},
                            {"pv_apelido", "Apelido", 140}, {"cprpgv", "Valor", 90, ColunaDinheiro},
                            {"cprpgdvenc", "Dt. Venc.", 90}, {"tccod", "Cob.", 45}, {"tctdoc", "Sigla", 45},
                            {"tcdes", "Cobrança", 130}, {"cprpgbancod", "Banco", 55}, {"cprpgag", "Agência", 65},
                            {"cprpgcc", "C.Corr.", 80}})
                .Em(&F::DBGridNef).Esticada(),
          Fim(),
          Linha(),
          Grupo("GroupBoxRes", "Resumo"),
            tavoren::Grade("DBGridRes", "res",
                           {{"tccod", "Cob", 50}, {"tctdoc", "Sigla", 50}, {"tcdes", "Cobrança", 200},
                            {"sum", "Total", 100, ColunaDinheiro}})
                .Em(&F::DBGridRes).Esticada(),
            Painel("PanelTotais"),
              Rotulo("LbResEf", "Total Efetivado:").Em(&F::LbResEf),
              Linha(),
              Rotulo("LbResNef", "Total Não Efetivado:").Em(&F::LbResNef),
              Linha(),
              Rotulo("LbTotal", "Total:").Em(&F::LbTotal),
              Esticar(),
            Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    // The reference stays valid after the return only because t is static; with a plain local the
    // caller would hold a destroyed object. It is const, so a caller cannot adapt the layout for
    // one form through it: what differs between forms, or changes while one is open, such as the
    // two modes of receiving and selecting, has to be set on the form's own widgets after they
    // exist. Two calls give the same object, so holding the reference is enough and no copy is
    // needed.
    return t;
}

} // namespace tavoren
