// The desk's order print ("&Pedido") and deletion ("&Excluir").

#include "UnFrmApoio.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnDMImpressao.h"
#include "sales/admin/UnFormExc.h"
#include "sales/rules/UnAuxiliaresPedido.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

void TFrmApoio::tbImprimirClick()
{
    // Controls are looked up by object name; one not found gives an empty text, so the report
    // still receives a value for that parameter.
    const auto texto = [this](const char* nome) {
        const auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome));
        return e ? e->text().trimmed() : QString();
    };
    const auto memo = [this](const char* nome) {
        const auto* m = findChild<QPlainTextEdit*>(QString::fromLatin1(nome));
        return m ? m->toPlainText() : QString();
    };
    // The company's four lines and the place and date, as every project of the program gets them.
    const QStringList empresa = CabecalhoVorizira();
    // The button stays off while the run lasts, whatever becomes of it.
    struct Reativar {
        QToolButton* b;
        // Runs on each way out, including the early return for an order without a code.
        ~Reativar() { b->setEnabled(true); }
    } reativar{tbPedido};
    tbPedido->setEnabled(false);
    // Lets the screen repaint with the button already off; a click still waiting in the queue then
    // finds it disabled and does not start a second print.
    QCoreApplication::processEvents();
    const int pedido = CodigoPedido();
    if (pedido <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const QString data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    // Code and description joined, such as "12-Venda"; an operation not found leaves just the code
    // and the dash.
    const QString operacao =
        QueryPV[u"pvopnfcod"].AsString() + QStringLiteral("-")
        + AbrirConsultaValor(QStringLiteral("select opnfdes from opnf where opnfcod=:0"), QueryPV[u"pvopnfcod"].AsInteger())
              .toString()
              .trimmed();
    // Names and values are paired by position, 24 of each, so a parameter added to one list needs
    // its value at the same place in the other.
    const QStringList nomes{
        "Data", "Vendedor", "FormaPag", "TipoCob", "Quelmar1", "Quelmar2", "Quelmar3", "Quelmar4", "municipio", "UF",
        "municipioent", "UFent", "RefEnt", "municipiocob", "UFcob", "RefCob", "Operacao", "ObsCli", "ObsPed",
        "ObsPedCom", "ObsPedMap", "ObsCob", "RamoAtividade", "Beneficio"};
    // value() gives an empty text when the company has fewer than four lines, which keeps the
    // positions aligned.
    const QStringList valores{
        data, texto("EditVendedorDes"), texto("EditPlanoDes"), texto("EditTipoCobrancaDes"), empresa.value(0),
        empresa.value(1), empresa.value(2), empresa.value(3), texto("EditMunParDes"),
        texto("EditMunParUF"), texto("EditMunEntDes"), texto("EditMunEntUF"), memo("MemoRefEnt"),
        texto("EditMunCobDes"), texto("EditMunCobUF"), memo("MemoRefCob"), operacao, memo("MemoObsCli"),
        QueryPV[u"pvobs"].AsString(), QueryPV[u"pvobspv"].AsString(), QueryPV[u"pvobsmap"].AsString(),
        QueryPV[u"pvdadoscob"].AsString(), texto("EditRamoDes"), CBBeneficio->currentText()};
    DMImpressao().ExecutarProjetoRave(QStringLiteral("Pedido.RAV"), nomes, valores, &QueryPVI);
}

// Deletes through a modal form that works on the order shown, then reloads it. Without permission,
// without a saved order or during editing the click does nothing.
void TFrmApoio::tbExcluirClick()
{
    const int pedido = CodigoPedido();
    if (!PodeExcluir || pedido <= 0 || QueryPV.IsEditing())
        return;
    // An order held by another user is refused, with that user's name in the message.
    if (!PedidoLivreParaAlteracao(pedido)) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")
                            + Lookups::Parceiro.Descricao(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido))
                            + QStringLiteral("!"),
                        tmInformacao);
        return;
    }
    {
        TFormExc exclusao;
        exclusao.Origem = QStringLiteral("formpv");
        exclusao.DsOrigem = &DsPV;
        // Its result is not read: the order is queried again whether or not it was deleted.
        exclusao.ShowModal();
    }
    // The page read again: a deleted order ("EX") is no longer shown.
    const int empresa = QueryPV[u"pvempparcod"].AsInteger();
    QueryPV.Close();
    QueryPV.Open(QVariantList{pedido, empresa});
    tbExcluir->setEnabled(false);
}

} // namespace tavoren
