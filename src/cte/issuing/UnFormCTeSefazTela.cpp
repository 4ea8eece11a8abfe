// The CT-e transmission screen: every component and its place. Behaviour: UnFormCTeSefaz.cpp.

#include "UnFormCTeSefaz.h"

#include <QTextEdit>

namespace tavoren {

// The log fills the full width above one row of buttons, with a spacer setting bbFechar apart from
// the six others.
const TDeclaracaoTela& DeclaracaoFormCTeSefaz()
{
    using F = TFormCTeSefaz;
    // Each Em() fills the pointer that the form's constructor and Bloquear use in their button
    // lists. A new button must be added to both lists as well, or it would stay enabled while an
    // operation runs.
    static const TDeclaracaoTela t{
        Tela("FormCTeSefaz", "CT- e [v16.08.24.01]").Dimensoes(690, 480).Margens(4),
        Controle<QTextEdit>("RichEdit1").Colunas(8).Esticada().Em(&F::RichEdit1),
        Linha(),
        Comando("bbFechar", "&Fechar").Em(&F::bbFechar).AoClicar(&F::bbFecharClick),
        Espaco(),
        Comando("bbEnviar", "&Enviar").Em(&F::bbEnviar).AoClicar(&F::bbEnviarClick),
        Comando("bbConfig", "&Config.").Em(&F::bbConfig).AoClicar(&F::bbConfigClick),
        Comando("bbImprimir", "&Imprimir").Em(&F::bbImprimir).AoClicar(&F::bbImprimirClick),
        Comando("bbGerarXml", "&Gerar XML").Em(&F::bbGerarXml).AoClicar(&F::bbGerarXmlClick),
        Comando("bbConsultar", "&Consultar").Em(&F::bbConsultar).AoClicar(&F::bbConsultarClick),
        Comando("bbCancelar", "&Cancelar").Em(&F::bbCancelar).AoClicar(&F::bbCancelarClick),
    };
    // Static, so it is built once and shared by every form instance.
    return t;
}

} // namespace tavoren
