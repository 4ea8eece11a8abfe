// A retail order saved approved, finalised and invoiced on the workstation, then its documents printed by the
// company's settings. Every print names the new invoice by its keys: nothing typed or read back reaches a statement
// but as a bound value.

#include "UnPVvarejo.h"

#include "UnFaturamentoPVvarejo.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "printing/maps/UnMapaSeparacaoTexto.h"
#include "reports/EventosRascunho.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "sales/rules/UnGravacaoPedido.h"

namespace tavoren {

namespace {

bool ConfEmpresaSim(const char* Coluna)
{
    return ValorConf(QString::fromLatin1(Coluna)).toString().trimmed() == QLatin1String("S");
}

// The company's printer of a printing service, else the user's choice ('' when cancelled).
QString PortaServico(const char* Servico)
{
    const QString porta = AbrirConsultaValor(QStringLiteral("Select esiimp from esi where esiserv = :0 and esiempparcod "
                                                            "= :1"),
                                             QVariantList{QString::fromLatin1(Servico), Sessao().Empresa})
                              .toString()
                              .trimmed();
    return porta.isEmpty() ? ObterPortaImpressora() : porta;
}

} // namespace

void TFormPVvarejo::FinalizarPedido()
{
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    const QVariantList op =
        AbrirConsultaValor(QStringLiteral("select coalesce(trim(opnfesp), ''), coalesce(trim(opnfsta), ''), pvcliparcod "
                                          "from pv join opnf on opnfcod = pvopnfcod where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{pedido, empresa})
            .toList();
    TFaturamentoPVvarejo faturamento(pedido, empresa);
    if (!faturamento.Finalizar())
        return;
    // A failed billing has told its error and put the order back: nothing is printed, nothing paid.
    if (!faturamento.Faturar(op.value(0).toString()))
        return;
    m_pedidoEfetivacao = pedido;
    const std::optional<TNotaPedidoVarejo> nota = faturamento.Nota();
    if (confSim("conf_efetiva_pvvarejo"))
        CarregarParcelasEfetivacao();
    imprimirDocumentosNota(*nota, op.value(1).toString());
    MarcarBloqueioAutomaticoCliente(dbkuo(), op.value(2).toInt());
}

void TFormPVvarejo::imprimirDocumentosNota(const TNotaPedidoVarejo& Nota, const QString& StatusOperacao)
{
    TSelecaoNotasFormulario notas;
    notas.Empresa = Nota.Empresa;
    notas.Notas = {Nota.Codigo};
    const bool rascunho = ConfEmpresaSim("confimprascauto");
    try {
        if (StatusOperacao.toUpper() != QLatin1String("G") || !rascunho) {
            ImprimirNotasPedido(notas);
        } else {
            // A management invoice with automatic drafts: marked printed, and the draft printed below.
            TSelecaoLayout s = MontarSelecaoLayout(notas, {}, 0);
            s.SQL = QStringLiteral("select * from (") + s.SQL + QStringLiteral(") s where s.nfsta <> 'IM'");
            MarcarNotasImpressas(s, QString());
        }
    } catch (const std::exception&) {
        QueryPV.Close();
        QueryPV.Open(QVariantList{0, 0});
        MostrarMensagem(QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - "
                                       "Utilize o ambiente de ReImpressão da Nota Fiscal."),
                        tmInformacao);
    }
    if (QueryPV.Active() && !QueryPV.IsEmpty()) {
        QueryPV.Close();
        QueryPV.Open(QVariantList{0, 0});
    }
    MostrarPedido();
    mostrarSubTotal();
    // Each of the prints below is told when it fails, and the next one still runs.
    const auto imprimir = [this](const std::function<void()>& impressao) {
        try {
            impressao();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TratarExcecaoAplicacao(this, e);
        }
    };
    if (ConfEmpresaSim("confimpmapauto"))
        imprimir([&] {
            const QString porta = PortaServico("MP");
            if (!porta.isEmpty())
                ImprimirMapaSeparacaoPadrao(Sessao().Empresa, 0, u'(' + QString::number(m_pedidoEfetivacao) + u')',
                                            porta, true);
        });
    if (ConfEmpresaSim("confimpbolauto"))
        imprimir([&] { ImprimirBoletosNota(Nota); });
    if (rascunho)
        imprimir([&] {
            const QString porta = PortaServico("RC");
            if (porta.isEmpty())
                return;
            ImprimirRascunhoNota(ChavesNotas(MontarSelecaoLayout(notas, {}, 0)), porta, false, true);
        });
}

} // namespace tavoren
