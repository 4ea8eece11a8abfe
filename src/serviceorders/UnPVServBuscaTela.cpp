// The service-order search: every component and its place. Behaviour: UnPVServBusca.cpp.

#include "UnPVServBusca.h"

#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>

namespace tavoren {

// Clicking a status box or leaving the note edit runs Selecionar. The client edit has no such
// event here, because the form's constructor watches the text of EditDevDes instead.
const TDeclaracaoTela& DeclaracaoFormPVServBusca()
{
    using F = TFormPVServBusca;
    // Built on the first call and shared by later ones, so it holds member pointers (&F::...) and
    // no widget. The grid's column names must match the names and aliases selected in Selecionar,
    // and "loc" the source name passed to Construir.
    static const TDeclaracaoTela t{
        Tela("FormPVServBusca", "Busca de Notas de Serviço").Dimensoes(1100, 560).Margens(4).Fonte("loc"),
        Check("cbAP", "", "Aberto").Em(&F::cbAP).AoClicar(&F::Selecionar),
        Check("cbFT", "", "Faturado").Em(&F::cbFT).AoClicar(&F::Selecionar),
        Check("cbSA", "", "Entrada").Em(&F::cbSA).AoClicar(&F::Selecionar),
        Edit("EditDev", "Cliente").LarguraMaxima(90).Em(&F::EditDev)
            .Lookup(Lookups::ClienteFantasia, "bbDev", {{"EditDevDes", 3}, {"EditDevFan", 2}}),
        Edit("EditNota", "Nota").LarguraMaxima(90).Em(&F::EditNota).AoSair(&F::Selecionar),
        Linha(),
        Grade("DBGridB", "loc",
              {{"servcod", "Código", 60}, {"servnfnum", "Número", 70}, {"servcadhorario", "Dt.Lan", 120},
               {"cliente", "Cliente", 220}, {"servvltotal", "Total", 90, ColunaDinheiro}, {"cob", "Cob", 40},
               {"plpg", "Pl.Pg", 100}, {"opnf", "Oper", 90}, {"servsta", "Posição", 80},
               {"fantasia", "Fantasia", 150}, {"localidade", "Localidade", 120}, {"cidade", "Cidade", 120},
               {"uf", "UF", 30}})
            .Colunas(14).Esticada().Em(&F::DBGridB),
    };
    return t;
}

} // namespace tavoren
