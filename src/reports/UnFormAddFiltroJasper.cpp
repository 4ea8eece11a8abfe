/*
 * Builds the new-filter dialog from its declaration; bbOkClick sets mrOk only after a name and a
 * kind have been read back from the controls.
 */
#include "UnFormAddFiltroJasper.h"

#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

namespace tavoren {

TFormAddFiltroJasper::TFormAddFiltroJasper(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormAddFiltroJasper());
}

QString TFormAddFiltroJasper::Nome() const
{
    return EditNome ? EditNome->text().trimmed() : QString();
}

int TFormAddFiltroJasper::Tipo() const
{
    return rgTipo ? rgTipo->property("ItemIndex").toInt() : -1;
}

void TFormAddFiltroJasper::bbOkClick()
{
    // Nome trims the text, so blanks alone count as no name. One message shows per click, the
    // name's first.
    if (Nome().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o nome do novo filtro"), tmAdvertencia);
        return;
    }
    if (Tipo() < 0) {
        MostrarMensagem(QStringLiteral("Informe o tipo do novo filtro"), tmAdvertencia);
        return;
    }
    SetModalResult(mrOk);
}

void TFormAddFiltroJasper::bbCancelClick()
{
    SetModalResult(mrCancel);
}

} // namespace tavoren
