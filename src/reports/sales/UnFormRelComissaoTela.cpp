// The commission per representative: every component, its caption and place. Behaviour: UnFormRelComissao.cpp.

#include "UnFormRelComissao.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Nesting is set by position: Abas, Pagina, Divisao, Grupo and Painel each open a container, and a
// Fim() closes the innermost one still open. The last three Fim() close Panel2, TabSheet2 and
// PageControl1 in that order, so a dropped or extra Fim() moves everything after it into another
// parent. The indentation only shows this depth.
const TDeclaracaoTela& DeclaracaoFormRelComissao()
{
    using namespace Lookups;
    using F = TFormRelComissao;
    // Em(&F::...) names the form member that stands for a component, so the form's methods can
    // reach the dates, the company and the supervisor directly; rgFormato has no such member. The
    // grids name their data source as text, and each column names a field of that source, so a
    // field renamed in the SQL must be renamed here too. Two captions stand twice in DBGrid1 and
    // only the field tells them apart: perc_com_fat and vl_com_fat belong to the sales,
    // perc_com_dc and vl_com_dc to the returns.
    static const TDeclaracaoTela t{
        Tela("FormRelComissao", "Relatório de Comissão por RCA").Dimensoes(1160, 640).Margens(4),
        Faixa("Panel5", "RELATÓRIO DE COMISSÃO POR RCA").Colunas(4),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Colunas(4).Esticada(),
        Pagina("Filtros", "Filtros").Em(&F::Filtros),
          Rotulo("LabelDe", "De"), SeletorData("Dti").Em(&F::Dti), Rotulo("LabelAte", "Até"), SeletorData("Dtf").Em(&F::Dtf),
          Linha(),
          Edit("EditEmp", "Empresa").LarguraMaxima(90).Em(&F::EditEmp).Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}),
          Linha(),
          Edit("EditSup", "Supervisor").LarguraMaxima(90).Em(&F::EditSup)
              .Lookup(SupervisorAtivo, "bbSup", {{"EditSupDes", 3}}),
          Linha(),
          Comando("bbSelecionar", "&Selecionar").LarguraMinima(90).AoClicar(&F::bbSelecionarClick),
          Esticar(),
        Fim(),
        Pagina("TabSheet2", "Comissão").Em(&F::TabSheet2),
          Divisao("Splitter1", Qt::Vertical).Esticada(),
            Grupo("GroupBoxRCA", "RCA"),
              Grade("DBGrid1", "DsComissao",
                    {{"fat_rca_fan", "RCA", 240}, {"vl_fat", "Vl.Faturado", 100, ColunaDinheiro},
                     {"perc_com_fat", "%Comissão", 80, ColunaDinheiro}, {"vl_com_fat", "Vl.Comissão", 100, ColunaDinheiro},
                     {"vl_dc", "Vl.Devolução", 100, ColunaDinheiro}, {"perc_com_dc", "%Comissão", 80, ColunaDinheiro},
                     {"vl_com_dc", "Vl.Comissão", 100, ColunaDinheiro}, {"fat_penalidade_dc", "%Penalidade", 80},
                     {"vl_vale", "Vale", 90, ColunaDinheiro}, {"vl_com_pag", "Vl.Com.Pag", 100, ColunaDinheiro}})
                  .Esticada(),
            Fim(),
            Grupo("GroupBoxNF", "N.Fiscais"),
              Grade("DBGrid2", "DsComissaoDoc",
                    {{"fat_nf_num", "N.Fiscal", 80}, {"fat_nf_dtemi", "Dt.Emissão", 90}, {"fat_par_cod", "Cód", 60},
                     {"fat_par_despadrao", "Cliente", 220}, {"qt_itens", "Qt.Itens", 60}, {"natureza", "Natureza", 90},
                     {"vl", "Valor", 100, ColunaDinheiro}, {"perc_com", "%Comissão", 80, ColunaDinheiro},
                     {"fat_penalidade_dc", "%Penalidade", 80}, {"vl_com", "Vl.Comissão", 100, ColunaDinheiro}})
                  .Esticada(),
            Fim(),
          Fim(),
          Linha(),
          Painel("Panel2").Colunas(4),
            Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).Colunas(3).ColunasItens(3),
            Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
            Comando("bbImprimirDoc", "&Imprimir Det.").LarguraMinima(90).AoClicar(&F::bbImprimirDocClick),
          Fim(),
        Fim(),
        Fim(),
    };
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    return t;
}

} // namespace tavoren
