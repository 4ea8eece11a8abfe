// FormRelHistTitulos's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelHistTitulos.cpp.

#include "UnFormRelHistTitulos.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Parametros() refers to these controls by name, cbQualquerdata included, whose spelling with a
// small d must match on both sides.
const TDeclaracaoTela& DeclaracaoFormRelHistTitulos()
{
    using namespace Lookups;
    using F = TFormRelHistTitulos;
    // GroupBox1 opens in the first block and is closed by the Fim() after Esticar(), so the
    // period, codes and text edits all fall inside it and what FormatoRel adds comes after it.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelHistTitulos", "Histórico de Títulos").Dimensoes(680, 400).Margens(4),
         Faixa("Panel5", "HISTÓRICO DE TÍTULOS").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Parceiro", ParceiroFantasia, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditTcCod", "Cobrança", TipoCobranca, "bbTc", "EditTcDes"), Linha(),
         Edit("EditDoc", "Doc").LarguraMaxima(120), Edit("EditNossoNum", "Nosso Num").LarguraMaxima(120), Linha(),
         Edit("EditNumTitulo", "N° Titulo").LarguraMaxima(120), Edit("EditParc", "Parcela").LarguraMaxima(60)},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    // Built on the first call; later calls return the same object.
    return t;
}

} // namespace tavoren
