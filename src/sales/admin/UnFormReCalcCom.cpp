/*
 * Runs the commission recalculation for a period and shows what the database answered. The button
 * asks for confirmation and then calls Recalcular, which clears the memo, calls RecalcularComissao
 * and tells three outcomes apart: an exception, a refusal by code and a success. No rate is worked
 * out here; the database function does that.
 */
#include "UnFormReCalcCom.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QDateEdit>
#include <QPlainTextEdit>

namespace tavoren {

TRetornoComissao RecalcularComissao(int Empresa, const QDate& Inicio, const QDate& Fim)
{
    // The row comes back as a list, code first and message second. value() past the end gives an
    // invalid QVariant, so an empty answer becomes code 0 with an empty text, which Recalcular
    // treats as a refusal.
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select codigo,mens from f_recalcular_comissao(:0, :1, :2)"),
                           QVariantList{Empresa, Inicio, Fim})
            .toList();
    return {r.value(0).toInt(), r.value(1).toString()};
}

TFormReCalcCom::TFormReCalcCom(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormReCalcCom"));
    setWindowTitle(QStringLiteral("Recalcular Comissões"));
    Componentes.Construir(AreaCliente(), DeclaracaoFormReCalcCom(), {});
    // The server's date, not the workstation's, fills both ends, so the period starts out as a
    // single day.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPInicial->setDate(hoje);
    DTPFinal->setDate(hoje);
    MemoRetorno->setReadOnly(true);
    MarcarSomenteExibicao(MemoRetorno);
}

void TFormReCalcCom::tbCalcularClick()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente recalcular o percentual de comissão para todos os pedidos e "
                                       "notas fiscais lançados neste período?"),
                        tmConfirmacao)
        == mrYes)
        Recalcular();
}

void TFormReCalcCom::Recalcular()
{
    MemoRetorno->clear();
    TRetornoComissao r;
    try {
        // Local to the try block, so it is destroyed before a message box opens, even when the
        // call throws.
        TAguarde aguarde(2);
        r = RecalcularComissao(Sessao().Empresa, DTPInicial->date(), DTPFinal->date());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // A refusal is no recalculation: its reason is shown, never the success.
    if (r.Codigo <= 0) {
        const QString motivo =
            r.Mensagem.trimmed().isEmpty() ? QStringLiteral("Erro - Sem mensagem de retorno") : r.Mensagem;
        MemoRetorno->setPlainText(motivo);
        MostrarMensagem(QStringLiteral("A comissão não foi recalculada.\r\n") + motivo, tmAdvertencia);
        return;
    }
    MemoRetorno->setPlainText(r.Mensagem);
    MostrarMensagem(QStringLiteral("Comissão recalculada."), tmInformacao);
}

void TFormReCalcCom::tbSairClick()
{
    close();
}

} // namespace tavoren
