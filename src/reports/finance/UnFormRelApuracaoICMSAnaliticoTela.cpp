// FormRelApuracaoICMSAnalitico's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelApuracaoICMSAnalitico.cpp.

#include "UnFormRelApuracaoICMSAnalitico.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The declaration is built on the first call and the same object is returned afterwards, so
// callers may keep the reference.
const TDeclaracaoTela& DeclaracaoFormRelApuracaoICMSAnalitico()
{
    using namespace Lookups;
    using F = TFormRelApuracaoICMSAnalitico;
    // The lists are joined in order, which lets the group opened in the first stay open until
    // Fim(); a new filter belongs between the two. cbTipoDt and cbApresentacao are coded by
    // C::IndiceMais1 in the parameter table, so the order of their items is part of what the
    // report receives.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelApuracaoICMSAnalitico", "Relatório Apuração de ICMS Analítico").Dimensoes(680, 340).Margens(4),
         Faixa("Panel5", "RELATÓRIO APURAÇÃO DE ICMS ANALÍTICO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Lançamento"})},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(), CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Produto", "NCM", "Data"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
