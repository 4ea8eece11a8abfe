// The rates per collection type: the components in screen order; the behaviour is in UnFormCRTC.cpp.

#include "UnFormCRTC.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// Describes the screen as data; the form's builder turns it into widgets. Each Em ties a component
// to the TFormCRTC member that the form's code then uses, so renaming a member means changing it
// here too. EditCRCod stays hidden: it carries the category code and the lookup, while PanelCodigo
// is the visible label.
const TDeclaracaoTela& DeclaracaoFormCRTC()
{
    using F = TFormCRTC;
    using namespace Lookups;
    // A function-local static is built on the first call and shared by later ones, so the entries
    // must hold nothing that belongs to one form. That is why the lambdas take the form as an
    // argument and cast it back to F. They also drop the bool that tbGravarClick and close return,
    // where the void handlers are passed directly.
    static const TDeclaracaoTela t{
        Tela("FormCRTC", "Manutenção de Comissões por Tipo de Cobrança").Dimensoes(720, 520).Margens(4),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "COMISSÕES POR TIPO DE COBRANÇA").Colunas(6),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(2).Em(&F::PanelCodigo),
        Edit("EditCRCod").Oculto().Em(&F::EditCRCod).Lookup(CategoriaComissao, "bbCR", {{"EditCRDes", 2}}),
        Linha(),
        Grupo("GroupBoxEntrada", "Comissão").Colunas(6),
          Edit("EditTC", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTC).AoSair(&F::EditTCExit)
              .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 2}}),
          Linha(),
          Edit("EditPercCom", "% Comissão").LarguraMaxima(90).Em(&F::EditPercCom),
          Edit("EditPercDesc", "% Desconto").LarguraMaxima(90).Em(&F::EditPercDesc),
          Edit("EditPercDed", "% Dedução").LarguraMaxima(90).Em(&F::EditPercDed),
        Fim(),
        Linha(),
        Grade("DBGrid1", "crtc",
              {{"crtctccod", "Tipo Cob.", 70}, {"CrtctcDes", "Descrição", 240}, {"crtcperccom", "% Comissão", 90},
               {"crtcpercdesc", "% Desconto", 90}, {"crtcpercded", "% Dedução", 90}})
            .Colunas(6).Esticada().SomenteLeitura().Em(&F::DBGrid1),
    };
    return t;
}

} // namespace tavoren
