// The basket order screen's import from a produced order, separation map, print and reservation: the screen's side
// of UnImportacaoPedidoCesta.h, UnMapaPedidoCesta.h, UnImpressaoPedidoCesta.h and UnReservaPedidoCesta.h.

#include "UnFormPVCB.h"
#include "UnImportacaoPedidoCesta.h"
#include "UnImpressaoPedidoCesta.h"
#include "UnMapaPedidoCesta.h"
#include "UnReservaPedidoCesta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosMensagem.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

namespace tavoren {

namespace {

// The printer type the dialog answers, kept for the print that asked it.
struct TTipoImpressoraPedido : ITipoImpressora {
    QString Tipo;
    void DefinirTipoImpressora(const QString& t) override { Tipo = t; }
};

// Two decimals are shown even for whole amounts, so the money edits filled by the import look
// alike.
QString dinheiro(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

} // namespace

// Starts a new order through tbNovoClick, lets the user pick a production order, and fills the
// header and the basket line from it as if they were typed. The result is left in editing and is
// not saved here. Leaving the list without a choice, or an exception while reading or filling,
// undoes the new order through cancelar.
void TFormPVCB::tbImportarOPClick()
{
    if (Editando)
        return;
    tbNovoClick();
    // tbNovoClick reports only through Editando; if no insertion began there is nothing to import
    // into and nothing to undo.
    if (!Editando)
        return;
    // Shared by the dismissed list and the failed import. It drops the order, the production order
    // link and the line, and empties every line edit of the screen.
    const auto cancelar = [this] {
        Editando = false;
        Pedido = TPedidoCesta();
        OrdemProducao = 0;
        limparLinha();
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->clear();
        // Called last, when the flag, the order and the edits are already reset.
        atualizarEstado();
    };
    // These two edits belong to no screen; they only receive the answer of the search, and ordem
    // is read from them afterwards.
    QLineEdit ordem, proposta;
    // Offers the company's production orders with status PD that no sales order uses. The left
    // join with "pvcbopcod is null" keeps those without a match, and an order with status EX does
    // not count as one, so its production order is offered again. The coalesce matters for a null
    // status: compared directly it would not match, and the production order would look free; as
    // '' it differs from EX and counts as used.
    const TConsultaBusca lista(
        {TColunaBusca("opcod", "OP", bcInicio), TColunaBusca("opcbpropcod", "Proposta"),
         TColunaBusca("opcadhorario", "Horario"), TColunaBusca("cliparcod", "CodCli"),
         TColunaBusca("c.parfan", "Cliente"), TColunaBusca("v.parfan", "Vendedor")},
        QStringLiteral("op join cbprop on opcbpropcod = cbpropcod join cli on cliparcod = cbpropcliparcod join par c "
                       "on c.parcod = cliparcod left join par v on v.parcod = cbpropcadusuparcod left join pv on "
                       "pvcbopcod = opcod and pvempparcod = opempparcod and coalesce(pvsta, '') <> 'EX'"),
        QStringLiteral("opempparcod = :1 and pvcbopcod is null and opsta = 'PD'"), QVariantList{Sessao().Empresa}, 1);
    // Empty or non-numeric text converts to 0, so an accepted dialog without a usable number is
    // cancelled like a dismissed one.
    if (!MostrarPesquisaControles({&ordem, &proposta}, {}, lista, false, true, true) || ordem.text().toInt() <= 0) {
        cancelar();
        return;
    }
    // Stored before the read so that the early return below still leaves the link in place;
    // cancelar sets it back to 0 on failure.
    OrdemProducao = ordem.text().toInt();
    try {
        const TImportacaoPedidoCesta i = LerImportacaoPedidoCesta(dbkuo(), OrdemProducao, Sessao().Empresa);
        if (i.Ordem <= 0)
            return; // inserting, with only the production order's link
        // The header as if typed, each edit's exit loading what hangs on it.
        EditRCA->setText(QString::number(i.Representante));
        // Setting text from code does not make the edit lose focus, so the exit method has to be
        // called by hand.
        EditRCAExit();
        EditCliente->setText(QString::number(i.Cliente));
        EditClienteExit();
        // A proposal typed without its conditions keeps the client's own, which the client's exit brought.
        if (i.Cobranca > 0) {
            // Must follow the client's exit, or the conditions that exit brings would replace the
            // proposal's.
            EditCobranca->setText(QString::number(i.Cobranca));
            EditCobrancaExit();
        }
        if (i.Plano > 0) {
            EditPlano->setText(QString::number(i.Plano));
            EditPlanoExit();
        }
        MemoObsPed->setPlainText(i.Observacao);
        MemoObsMapa->setPlainText(i.ObservacaoSeparacao);
        MemoObsNF->setPlainText(i.ObservacaoNota);
        // The line, its price row from the basket's stock row and packaging (no book price: the proposal's).
        const QVariantList u = AbrirConsultaValor(QStringLiteral("select uvedivunit, uvemult, coalesce(estcustocompra, "
                                                                 "0), coalesce(estcustoreal, 0), uvedes, uveun from est "
                                                                 "join uve on uveprocod = estprocod where estprocod = "
                                                                 ":0 and estempparcod = :1 and uvecod = :2"),
                                                  QVariantList{i.Cesta, Sessao().Empresa, i.Embalagem})
                                   .toList();
        // Converts to whole ten-thousandths: 12.5 becomes 125000. Rounding to the nearest keeps a
        // double that falls just below a whole number from losing a unit. When u is empty, value()
        // gives an empty variant, which becomes 0 here and blank text in the edits below.
        const auto dezMil = [](const QVariant& v) { return qint64(std::llround(v.toDouble() * 10000.0)); };
        limparLinha();
        EditProduto->setText(QString::number(i.Cesta));
        EmbalagemLinha = QString::number(i.Embalagem);
        // Replaced as a whole so nothing of an earlier price row remains, then marked as found by
        // hand, since no price lookup ran for this line.
        PrecoLinha = TPrecoProdutoCesta();
        PrecoLinha.Encontrado = true;
        PrecoLinha.DivisorUnitario = dezMil(u.value(0));
        PrecoLinha.Multiplicador = dezMil(u.value(1));
        PrecoLinha.CustoCompra = dezMil(u.value(2));
        PrecoLinha.CustoReal = dezMil(u.value(3));
        PrecoLinha.Sigla = i.Aplicacao;
        PrecoLinha.EstoqueDisponivel = dezMil(i.Disponivel);
        EditEmbalagemDes->setText(u.value(4).toString().trimmed());
        EditUn->setText(u.value(5).toString().trimmed());
        EditEstoque->setText(FormatFloat(QStringLiteral("#,##0.00"), i.Disponivel));
        EditVlProduto->setText(dinheiro(i.Valor));
        EditSigla->setText(i.Aplicacao);
        EditVlVenda->setText(dinheiro(i.ValorVenda));
        // The proposal has one percentage for the line, and all three edits show it.
        for (QLineEdit* e : {EditPercDesc, EditPercDescTab, EditPercAum})
            e->setText(dinheiro(i.PercentualDesconto));
        EditQuantidade->setText(QuantidadeImportacaoPedidoCesta(i.Quantidade, m_qtdeFrac));
        EditQuantidade->setFocus();
        // Takes no arguments, so the edits, EmbalagemLinha and PrecoLinha must all be filled
        // before it is called.
        IncluirItemCesta();
    } catch (const std::exception& e) {
        // An exception with empty text cancels silently; one with text is shown first. Either way
        // the half-filled order is undone.
        if (*e.what())
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        cancelar();
    }
}

// Works on the order by its number, so it needs one that is stored and not being edited. The
// outcome comes back through AoConcluir, not as a return value.
void TFormPVCB::tbMapearClick()
{
    // When both conditions hold, the message about saving is the one shown.
    if (Editando || NumeroPedido <= 0) {
        MostrarMensagem(Editando ? QStringLiteral("Nenhum mapa foi impresso: grave o pedido antes de imprimir o mapa.")
                                 : QStringLiteral("Nenhum mapa foi impresso: busque o pedido antes de imprimir o mapa."),
                        tmInformacao);
        return;
    }
    // Created on the first use and kept, so the callback is attached only once.
    if (!Mapa) {
        Mapa = new TMapaPedidoCesta(this);
        // Only a true answer moves the status held by the screen to MP; otherwise it stays as it
        // was.
        Mapa->AoConcluir = [this](bool mapeado) {
            if (mapeado)
                StatusPedido = QStringLiteral("MP");
        };
    }
    Mapa->Mapear(NumeroPedido, Sessao().Empresa, Sessao().Usuario);
}

void TFormPVCB::tbImprimirClick()
{
    if (Editando) {
        MostrarMensagem(QStringLiteral("Nada foi impresso: grave o pedido antes de imprimi-lo."), tmInformacao);
        return;
    }
    // Disabled while printing so a second click cannot start another print, and enabled again
    // after the catch so a failed print leaves the button usable.
    tbImprimir->setEnabled(false);
    // Passed twice below: as the receiver of the printer type the dialog answers, and as the
    // string where that answer is kept.
    TTipoImpressoraPedido tipo;
    try {
        ImprimirPedidoCesta(tipo, tipo.Tipo, NumeroPedido, Sessao().Empresa);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbImprimir->setEnabled(true);
}

// Returns without a message when the order is being edited or has no number, unlike the map, which
// tells the user why.
void TFormPVCB::tbReservarClick()
{
    if (Editando || NumeroPedido <= 0)
        return;
    tbReservar->setEnabled(false);
    try {
        // The reservation settings are read again at each click, so a change to them counts
        // without reopening the screen. A failure comes as an exception, whose text is shown.
        ReservarPedidoCesta(dbkuo(), NumeroPedido, Sessao().Empresa, LerConfigReservaCesta());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbReservar->setEnabled(true);
}

} // namespace tavoren
