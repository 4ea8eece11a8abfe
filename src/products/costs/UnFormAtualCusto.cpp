/*
 * Runs the single-product cost update: the button handler checks the input, asks for the password
 * and only then calls the database function. The constructor builds the controls from the
 * declaration and starts both dates at the server's current day. The function's answer comes back
 * as a code and a text, which decide between the success message and the warning; both outcomes
 * leave their text in the memo.
 */
#include "UnFormAtualCusto.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

TFormAtualCusto::TFormAtualCusto(QWidget* parent) : TFormBase(parent), Tela(this)
{
    setObjectName("FormAtualCusto");
    setWindowTitle(QStringLiteral("Atualizar Custo"));
    // Has to run before any edit or date is touched: the control pointers are null until Construir
    // fills them.
    Tela.Construir(AreaCliente(), DeclaracaoFormAtualCusto(), {});
    // This edit is created by the product lookup rather than by an entry with .Em, so it is
    // fetched by name.
    EditProDes = Tela.Controle<QLineEdit>(QStringLiteral("EditProDes"));
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {Dtinicio, Dtfim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(hoje);
    }
    // A cost typed for one product is not meant for another.
    connect(EditProCod, &QLineEdit::textChanged, EditCusto, &QLineEdit::clear);
}

bool TFormAtualCusto::ValidarDados()
{
    if (EditProCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto que será atualizado."), tmAdvertencia);
        EditProCod->setFocus();
        return false;
    }
    // Zero and negative values are refused here, before the password is asked for.
    if (ConverterTextoNumero(EditCusto->text()) <= 0) {
        MostrarMensagem(QStringLiteral("Informe um custo válido."), tmAdvertencia);
        EditCusto->setFocus();
        return false;
    }
    return true;
}

bool TFormAtualCusto::AtualizarCusto()
{
    // Cleared first, so that a call ending in an exception doesn't leave the previous answer on
    // screen as if it were the new one.
    MemoRetorno->clear();
    QVariant resposta;
    try {
        // Its scope is the try block: the wait window is gone before any of the messages below is
        // shown, the one in the catch included.
        TAguarde aguarde(2);
        // The cost goes as the text of its four decimals, as the function has always been called.
        resposta = AbrirConsultaValor(
            QStringLiteral("select codigo, mens from f_atualizar_custo(:0, :1, :2, cast(:3 as numeric), :4, :5)"),
            QVariantList{Sessao().Usuario, Sessao().Empresa, EditProCod->text().trimmed().toLongLong(),
                         FormatarFloatSQL(ConverterTextoNumero(EditCusto->text())), Dtinicio->date(),
                         Dtfim->date()});
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    const QVariantList linha = resposta.toList();
    // value() gives an empty QVariant for a position the list lacks, so an answer without columns
    // becomes code 0 and an empty text, and takes the refusal path with the fallback message.
    const int codigo = linha.value(0).toInt();
    const QString mens = linha.value(1).toString();
    if (codigo > 0) {
        MemoRetorno->setPlainText(mens);
        MostrarMensagem(QStringLiteral("Custo Atualizado."), tmInformacao);
        return true;
    }
    const QString recusa = mens.isEmpty() ? QStringLiteral("Erro - Sem mensagem de retorno") : mens;
    MemoRetorno->setPlainText(recusa);
    MostrarMensagem(recusa, tmAdvertencia);
    return false;
}

void TFormAtualCusto::tbCalcularClick()
{
    if (!ValidarDados())
        return;
    if (ConfirmarAcaoSenha(QStringLiteral("Deseja realmente atualizar o custo do produto selecionado no período "
                                          "estipulado?")) != mrYes)
        return;
    AtualizarCusto();
}

} // namespace tavoren
