// The gatehouse registers' screens: every component, its field, caption and lookup, in screen order. The behaviour
// is in UnFormPortariaOcorr.cpp.

#include "UnFormPortariaOcorr.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// Handed to Ajuste as a function, not called here: the declaration holds no widget yet, so the
// filter can be attached only once the screen has built one.
void maiusculas(QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }
void decimal(QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }

} // namespace

// Code is read-only, while description and value are required. The field names must match the
// columns of the record the form edits.
const TDeclaracaoTela& DeclaracaoFormServicoDePortaria()
{
    // Built at the first call and returned by reference afterwards, so all windows share one
    // object. Nothing that belongs to a single window may be kept in it.
    static const TDeclaracaoTela t{
        Tela("FormServicoDePortaria", "Serviço de Portaria").Dimensoes(560, 260),
        Campo("DBEditCodigo", "servportcod", "Código").Exibicao("00000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "servportdes", "Descrição").Colunas(3).Tamanho(200).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEditValor", "servportvl", "Valor").Obrigatorio().Exibicao("#,#00.00").Ajuste(decimal),
        Espaco(),
    };
    return t;
}

// The click and change handlers are pointers to members of TFormPortariaOcorr. They carry no
// instance, which is what lets a shared declaration serve whichever form is being built.
const TDeclaracaoTela& DeclaracaoFormPortariaOcorr()
{
    using namespace Lookups;
    using F = TFormPortariaOcorr;
    // Status is required and read-only together, so the user does not type it and its value has to
    // be set by code. The four Dado entries give a field name without component or caption: they
    // belong to the record but have no place on the screen. The second argument of Lookup names
    // the search button, the third the box that takes the description, so a renamed box must be
    // renamed there too.
    static const TDeclaracaoTela t{
        Tela("FormPortariaOcorr", "Manutenção de Ocorrências de Portaria").Dimensoes(720, 520),
        Campo("DBEditCodigo", "portocorrcod", "Código").Exibicao("00000000").SomenteLeitura(),
        Campo("DBEditStatus", "portocorrsta", "Status").Tamanho(1).Obrigatorio().SomenteLeitura(),
        Botao("btnImprimir", "&Impr.Ocorr.").AoClicar(&F::btnImprimirClick),
        Linha(),
        Campo("DBEditDescricao", "portocorrdes", "Descrição").Colunas(4).Tamanho(254).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEditEmp", "portocorrempparcod", "Empresa").Lookup(Empresa, "sbEmp", {{"EditEmpDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditVei", "portocorrveicod", "Veículo").Obrigatorio().Lookup(Veiculo, "sbVei", {{"EditVeiDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditMot", "portocorrmotparcod", "Motorista").Obrigatorio()
            .Lookup(MotoristaVeiculo, "sbMot", {{"EditMotDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditServico", "portocorrservportcod", "Serviço")
            .Lookup(ServicoPortaria, "sbServico", {{"EditServicoDes", 2}}).MarcaBotoes("edicao")
            .AoMudar(&F::DBEditServicoChange),
        Campo("DBEditValor", "portocorrservportvl", "Valor").Exibicao("#,##0.00").Ajuste(decimal),
        Linha(),
        Dado("portocorrcadusuparcod"), Dado("portocorrcadhorario"),
        Dado("portocorraltusuparcod"), Dado("portocorralthorario"),
        Memo("MemoObs", "portocorrobs", "Observação").TextoLongo().Colunas(4).Esticada(),
    };
    return t;
}

} // namespace tavoren
