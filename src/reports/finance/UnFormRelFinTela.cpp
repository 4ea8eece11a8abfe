// The financial report's filters: every component, its caption and place. Behaviour: UnFormRelFin.cpp.

#include "UnFormRelFin.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

#include <QCheckBox>

namespace tavoren {

// Em() takes a member pointer of the form, not an address in one object, so this shared
// declaration can fill the pointers of whichever instance is being built. UnFormRelFin.cpp uses
// those pointers without finding the controls by name; dropping an Em() leaves its member null,
// and the constructor uses EditContaCod and both comparison combos straight away.
const TDeclaracaoTela& DeclaracaoFormRelFin()
{
    using namespace Lookups;
    using F = TFormRelFin;
    // Some positions are relied on in code: item 2 of ComboBoxParceiro is the start value for
    // receivables, and item 2 of ComboFlagVNF and ComboFlagDias shows the second box. ComboBoxTc
    // has no items here because FormShow loads them, and the window title and the Panel5 banner
    // are overwritten there for the mode. The four inner groups each close with their own Fim()
    // before the last one closes GroupFiltros. The cast in Ajuste isn't checked, so it must stay
    // on a component that is a QCheckBox.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar({
        {Tela("FormRelFin", "Lançamento de Conta A Pagar").Dimensoes(780, 640).Margens(4)},
        BarraRelatorioJasper<F>(),
        {Faixa("Panel5", "RELATORIO FINANCEIRO - CONTAS A PAGAR"), Linha(),
         Grupo("GroupFiltros", "Filtros").Colunas(6),
           Grupo("GroupData", "Data").Colunas(6),
             Combo("CBDataAb", "", "").Itens({"D.Lanc", "D.Venc", "D.Sta", "D.Emi"}),
             SeletorData("DTP1Ab").Em(&F::DTP1Ab), SeletorData("DTP2Ab").Em(&F::DTP2Ab),
             Check("CBQDataAb", "", "Qualquer Data"),
           Fim(), Linha(),
           Edit("EditObsAb", "Obs").Colunas(2), Edit("EditObsBoleto", "Obs. Boleto").Colunas(2), Linha(),
           Edit("EditNFAb", "N.Fiscal").LarguraMaxima(100), Edit("EditDocAb", "Doc/Cheque").LarguraMaxima(100),
           Edit("EditNNAb", "N.Número").LarguraMaxima(100), Linha(),
           Edit("EditArqRemessaAb", "Arq. remessa").LarguraMaxima(100), Linha(),
           Combo("ComboBoxSit", "", "Status")
               .Itens({"Todos os Títulos", "Aguard. Baixa", "Aguard. Compen.", "Antecipados", "Devolvidos Reapre."}),
           Combo("ComboBoxTc", "", "Tipo de Cobrança").Em(&F::ComboBoxTc),
           Combo("ComboBoxParceiro", "", "Tipo de Parceiros").Itens({"Todos", "Fornecedores", "Clientes"})
               .Em(&F::ComboBoxParceiro),
           Linha(),
           CodigoRel("EditParCodAb", "Parceiro", Parceiro, "bbParAb", "EditParDesAb"), Linha(),
           CodigoRel("EditTCCodAb", "Cobrança", TipoCobrancaBaixa, "bbTCAb", "EditTCDesAb"), Linha(),
           CodigoRel("EditRcaCod", "Vendedor", VendedorQualquer, "bbRca", "EditRcades"), Linha(),
           CodigoRel("EditContaCod", "Conta", ContaTituloDirecao, "bbContaAber", "EditContaDesAber").Em(&F::EditContaCod),
           Linha(),
           CodigoRel("EditGrupoCod", "Grupo", GrupoCliente, "bbGrupo", "EditGrupoDes"), Linha(),
           CodigoRel("editRelCartCod", "Carteira", CarteiraTitulo, "bbRelCart", "EditRelCartDes"), Linha(),
           CodigoRel("EditMunCodAb", "Município", Municipio, "bbMunAb", "EditMunDesAb"), Linha(),
           CodigoRel("EditRotaCodAb", "Rota", Rota, "bbRotaAb", "EditRotaDesAb"), Linha(),
           Grupo("GBOrdem", "Ordenar por").Colunas(3),
             Combo("CBOrdAb", "", "")
                 .Itens({"Dt.Venc", "Dt. Emi", "Dt.Lan", "Parceiro", "Valor", "N.Fiscal", "Doc/Cheque", "RCA", "Cód Rota",
                         "Município"}),
             Check("CBCrescAb", "", "Crescente").Ajuste([](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(true); }),
           Fim(),
           Grupo("GroupBoxValor", "Valor da Nota Fiscal").Colunas(4),
             Combo("ComboFlagVNF", "", "").Itens({"Maior ou igual a:", "Inferior ou igual a:", "Entre:"})
                 .Em(&F::ComboFlagVNF),
             Edit("Edit4").LarguraMaxima(90), Rotulo("Lblentre", "e").Em(&F::Lblentre),
             Edit("Edit5").LarguraMaxima(90).Em(&F::Edit5),
           Fim(),
           Grupo("GroupBoxAtraso", "Dias de Atrazo").Colunas(4),
             Combo("ComboFlagDias", "", "").Itens({"Maior ou igual a :", "Inferior ou igual a :", "Entre :"})
                 .Em(&F::ComboFlagDias),
             Edit("Edit6").LarguraMaxima(90), Rotulo("Label16", "e").Em(&F::Label16),
             Edit("Edit7").LarguraMaxima(90).Em(&F::Edit7),
           Fim(),
         Fim()},
        OpcoesRelatorioJasper(),
        {Linha(), Esticar()},
    });
    // The reference stays valid for the life of the program, and later instances of the screen get
    // the same declaration; per-instance state such as the mode therefore belongs in FormShow, not
    // here.
    return d;
}

} // namespace tavoren
