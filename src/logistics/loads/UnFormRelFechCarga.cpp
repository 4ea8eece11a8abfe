/*
 * Turns a typed list of load codes and ranges into the closing report of the logged-in company.
 * Codes come from the keyboard or from the listing search, both ending in EditCargas; Imprimir
 * validates that text, expands it into loads and prints.
 */
#include "UnFormRelFechCarga.h"

#include "UnFormImprMapas.h"
#include "UnRelFechCarga.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/FormAguarde.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavoren {

TFormRelFechCarga::TFormRelFechCarga(QWidget* parent) : TFormBase(parent)
{
    DefinirAjudaBotao(this, 125);
    Componentes.Construir(AreaCliente(), DeclaracaoFormRelFechCarga(), {});
    setWindowTitle(QStringLiteral("Imprimir Relatório de Fechamento de Carga"));
    TEventosControle::De(EditCargas)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            // Clearing the character keeps the space out of the field; it serves only as a
            // shortcut to the listing.
            k = QChar();
            bbListagemClick();
            return;
        }
        FiltrarTeclaFaixas(k);
    };
}

void TFormRelFechCarga::bbListagemClick()
{
    // A temporary field receives the choice, so a cancelled search leaves EditCargas untouched.
    QLineEdit escolha;
    if (!MostrarPesquisaControles({&escolha}, {}, Lookups::CarregamentoColeta.Listagem(), false, true, true))
        return;
    // Appended as it is, without a separator: the clerk types the ';' or '-' around it.
    EditCargas->setText(EditCargas->text() + escolha.text());
    EditCargas->setCursorPosition(EditCargas->text().size());
}

bool TFormRelFechCarga::Imprimir()
{
    QStringList itens;
    // An invalid list ends here, before the window is disabled.
    if (!ValidarFormula(EditCargas->text(), itens))
        return false;
    setEnabled(false);
    bool impresso = false;
    try {
        // Lives only inside the try block, so it is gone before a message appears, on success and
        // on failure alike.
        TAguarde aguarde(1);
        const TResultadoFechamento r = ImprimirFechamentoCarga(CargasDaFormula(itens), Sessao().Empresa);
        impresso = r.Notas > 0;
    } catch (const std::exception& e) {
        // The window has to be enabled again on this path too, or it would stay locked after an
        // error.
        setEnabled(true);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    setEnabled(true);
    if (!impresso)
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
    return impresso;
}

void TFormRelFechCarga::bbSairClick()
{
    close();
}

} // namespace tavoren
