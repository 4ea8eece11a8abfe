/*
 * Collects the data of one cheque in a small dialog, typed field by field or taken from its CMC7
 * line. Leaving the CMC7 field spreads the line over the bank, agency, number and account fields.
 * Both buttons close the dialog and differ only in the flag and modal result they leave behind;
 * the caller then reads the fields directly from the dialog.
 */
#include "UnFormCaixaBalcaoRecebDetTEF.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/Cmc7.h"

#include <QLineEdit>

namespace tavoren {

namespace {

const TDeclaracaoTela& declaracao()
{
    using F = TFormCaixaBalcaoRecebDetTEF;
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormCaixaBalcaoRecebDetTEF", "DETALHES DO CHEQUE [V14.1.13.1]").Dimensoes(520, 240).Margens(6),
        Grupo("GroupBoxCheque", "Cheque").Colunas(4),
          Edit("EditDtVenc", "Dt.Venc").Mascara("!99/99/0000;1;_").LarguraMaxima(100).Em(&F::EditDtVenc),
          Edit("EditAg", "Agência").LarguraMaxima(80).Em(&F::EditAg),
          Edit("EditNumCheque", "Nº Cheque").LarguraMaxima(100).Em(&F::EditNumCheque),
          Linha(),
          Edit("EditBanco", "Banco").Tamanho(3).LarguraMaxima(60).Em(&F::EditBanco)
              .Lookup(Banco, "bbBanco", {{"EditBancoDes", 3}}),
          Linha(),
          Edit("EditConta", "Conta").LarguraMaxima(140).Em(&F::EditConta),
          Linha(),
          Edit("EditCMC7", "CMC7").Tamanho(34).Colunas(4).Em(&F::EditCMC7).AoSair(&F::EditCMC7Exit),
        Fim(),
        Linha(),
        Painel("PanelBotoes").Colunas(3),
          Espaco(),
          Comando("bbOK", "&OK").AoClicar(&F::bbOKClick),
          Comando("bbCancelar", "&Cancelar").AoClicar(&F::bbCancelarClick),
        Fim(),
    };
    return t;
}

} // namespace

TFormCaixaBalcaoRecebDetTEF::TFormCaixaBalcaoRecebDetTEF(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), declaracao(), {});
    setWindowTitle(QStringLiteral("DETALHES DO CHEQUE [V14.1.13.1]"));
}

void TFormCaixaBalcaoRecebDetTEF::FormShow()
{
    TFormBase::FormShow();
    // The dialog is kept between uses, so an earlier OK must not count for this showing.
    m_confirmado = false;
}

void TFormCaixaBalcaoRecebDetTEF::bbOKClick()
{
    // Set before close(), so that the flag already holds when the caller goes on.
    m_confirmado = true;
    SetModalResult(mrOk);
    close();
}

void TFormCaixaBalcaoRecebDetTEF::bbCancelarClick()
{
    m_confirmado = false;
    SetModalResult(mrCancel);
    close();
}

void TFormCaixaBalcaoRecebDetTEF::EditCMC7Exit()
{
    const QString linha = EditCMC7->text().trimmed();
    // An empty field is normal for a cheque typed by hand and raises no warning.
    if (linha.isEmpty())
        return;
    if (!cmc7::linhaValida(linha)) {
        MostrarMensagem(QStringLiteral("CMC7 inválido."), tmAdvertencia);
        return;
    }
    // Positions count from zero and the leading delimiter is skipped: a line starting with
    // <99912345 gives bank 999 and agency 1234, and the 5 that follows is not used.
    EditBanco->setText(linha.mid(1, 3));
    EditAg->setText(linha.mid(4, 4));
    EditNumCheque->setText(linha.mid(13, 6));
    EditConta->setText(linha.mid(22, 10));
    // The bank checked as a typed one: its description, or its list.
    TEventosControle::DispararExit(EditBanco);
}

} // namespace tavoren
