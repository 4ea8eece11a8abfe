// The composition screen's components in screen order; the behaviour is in UnCompPro.cpp.

#include "UnCompPro.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

// Describes the composition form as a table that is built on the first call and handed out by
// reference afterwards. It creates no widget itself: Em names a pointer to member, so the table is
// not tied to one TFormCompPro and the field is filled in the instance being built. Renaming such
// a field in the class breaks this function at compile time, while the quoted control names are
// plain strings the compiler does not check.
const TDeclaracaoTela& DeclaracaoFormCompPro()
{
    using F = TFormCompPro;
    // Order is layout here: Painel and Grupo open a container and the next Fim closes the
    // innermost one still open, so a missing or extra Fim puts the entries after it in the wrong
    // parent. The strings mp and icp name data sources, and the first string of a column names the
    // field it shows; both must match what the form supplies. Of the Edit entries only DBEdit8,
    // editMpCod, Editqtde, EditICP and EditValor accept typing. tbNovo, tbBuscar and tbSair carry
    // no AoClicar, so this table gives them no action.
    static const TDeclaracaoTela t{
        Tela("FormCompPro", "Composição de Produto").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", "COMPOSIÇÃO DE PRODUTO[v24.12.19.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).Em(&F::tbBuscar),
          Botao("tbAlterar", "Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ToolButton1", "Imprimir").LarguraMinima(70).AoClicar(&F::ToolButton1Click).Em(&F::ToolButton1),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("gbPro", "Produto"),
          Edit("EditPro", "Código").LarguraMaxima(90).SomenteLeitura().Em(&F::EditPro),
          Edit("EditProDes", "Descrição").Colunas(3).SomenteLeitura().Em(&F::EditProDes),
          Edit("EditEmbDes", "Embalagem").SomenteLeitura().Em(&F::EditEmbDes),
          Linha(),
          Edit("EditProRef", "Referência").SomenteLeitura().Em(&F::EditProRef),
          Edit("EditProTipo", "Tipo").LarguraMaxima(50).SomenteLeitura().Em(&F::EditProTipo),
          Edit("DBEdit8", "Quantidade").LarguraMaxima(90).Em(&F::DBEdit8),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("gbMP", "Matérias - Primas").Esticada().Em(&F::gbMP),
          Edit("editMpCod", "Materia-Prima").LarguraMaxima(90).AoSair(&F::editMpCodExit).Em(&F::editMpCod),
          Descricao("EditMpDes").Colunas(2).Em(&F::EditMpDes),
          Edit("EditMpEmbDes", "Embalagem").SomenteLeitura().Em(&F::EditMpEmbDes),
          Edit("EditMPRef", "Referência").SomenteLeitura().Em(&F::EditMPRef),
          Edit("EditMPUvePeso", "Peso").LarguraMaxima(70).SomenteLeitura().Em(&F::EditMPUvePeso),
          Edit("EditCusto", "Custo Contabil").LarguraMaxima(90).SomenteLeitura().Dinheiro().Em(&F::EditCusto),
          Edit("Editqtde", "Qtde.").LarguraMaxima(90).Em(&F::Editqtde),
          Linha(),
          tavoren::Grade("DBGridProMP", "mp",
                         {{"prompmpcod", "Código", 70}, {"prodes", "Descrição", 260}, {"uvedes", "Embalagem", 100},
                          {"uvepesobruto", "Peso", 60}, {"proref", "Referência", 90}, {"custo", "Custo Cont.", 90, ColunaDinheiro},
                          {"prompmpqtde", "Qtde", 90}, {"custototal", "Custo Total", 90, ColunaDinheiro}})
              .Colunas(14).Esticada().Em(&F::DBGridProMP),
          Linha(),
          Rotulo("LabelItens", "Itens: 0").Colunas(2).Em(&F::LabelItens),
          Rotulo("LabelTotalPeso", "Peso: 0,000").Colunas(2).Em(&F::LabelTotalPeso),
          Rotulo("LabelTotalCusto", "R$ 0,00").Colunas(2).Em(&F::LabelTotalCusto),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("gbICP", "Ítens de Custo").Em(&F::gbICP),
          Edit("EditICP", "Itens de Custo").LarguraMaxima(90).AoSair(&F::EditICPExit).Em(&F::EditICP),
          Descricao("EditICPDes").Colunas(2).Em(&F::EditICPDes),
          Edit("EditValor", "Valor").LarguraMaxima(90).Em(&F::EditValor),
          Linha(),
          tavoren::Grade("DBGridProICP", "icp",
                         {{"proicpicpcod", "Ítem", 60}, {"icpdes", "Descrição", 260}, {"proicpv", "Valor", 90, ColunaDinheiro}})
              .Colunas(6).AlturaMaxima(140).Em(&F::DBGridProICP),
          Linha(),
          Rotulo("LabelTotal", "Custo total da produção: 0,00").Colunas(4).Em(&F::LabelTotal),
          Espaco(),
        Fim(),
    };
    // The reference stays valid until the program ends, because the table is static; a caller may
    // keep it without copying.
    return t;
}

} // namespace tavoren
