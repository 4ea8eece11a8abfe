// The desk's "&Gravar" (TFrmApoio): the whole attendance in one transaction on the program's connection — the
// client record when edited, the order when it has items (GravarPedidoApoio), the party made active, and for a new
// attendance the visit served and the next one scheduled. Any refusal or failure rolls everything back and is
// shown; after a save the order is shown again as stored.

#include "UnFrmApoio.h"
#include "UnGravacaoPedidoApoio.h"

#include "crm/UnFrmAddVisita.h"
#include "crm/UnServicoVisitas.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

TPedidoApoio TFrmApoio::PedidoDaTela()
{
    TPedidoApoio p;
    p.Pedido = CodigoPedido();
    p.Empresa = QueryPV[u"pvempparcod"].AsInteger() > 0 ? QueryPV[u"pvempparcod"].AsInteger() : Sessao().Empresa;
    p.Cliente = CodigoCliente();
    p.Vendedor = QueryPV[u"pvparcod"].AsInteger();
    p.Plano = QueryPV[u"pvppcod"].AsInteger();
    p.TipoCobranca = QueryPV[u"pvtccod"].AsInteger();
    p.CanalAtendimento = CBCanal->currentText().section(u' ', 0, 0).toInt();
    p.Status = ObterCodigoSituacao();
    p.CodigoRemoto = QueryPV[u"pvcodrem"].AsString().trimmed();
    p.PedidoCliente = QueryPV[u"pvpedcli"].AsString().trimmed();
    p.Programado = QueryPV[u"pvdprog"].AsDate();
    p.Frete = QueryPV[u"pvfrete"].AsDecimal().Texto();
    p.Seguro = QueryPV[u"pv_seguro"].AsDecimal().Texto();
    const auto texto = [this](const char16_t* Coluna) {
        return TTextoPedidoApoio{QueryPV[Coluna].AsString(), m_textosCarregados.value(QString::fromUtf16(Coluna))};
    };
    p.Observacao = texto(u"pvobs");
    p.DadosCobranca = texto(u"pvdadoscob");
    p.Comentario = texto(u"pvobspv");
    p.ObservacaoMapa = texto(u"pvobsmap");
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
        TItemPedidoApoio i;
        i.Produto = QueryPVI[u"pviprocod"].AsInteger();
        i.SubSegmento = QueryPVI[u"pviuvessegcod"].AsInteger();
        i.Unidade = QueryPVI[u"pviuveun"].AsString();
        i.Multiplicador = QueryPVI[u"pviuvemult"].AsFloat();
        i.Quantidade = QueryPVI[u"pviqtde"].AsFloat();
        i.ValorTabela = QueryPVI[u"pvivv"].AsDecimal().Texto();
        i.ValorVenda = QueryPVI[u"pvivvate"].AsDecimal().Texto();
        p.Itens << i;
    }
    return p;
}

void TFrmApoio::tbGravarClick()
{
    const bool pedido = PedidoEditando();
    if (!pedido && !QueryPar.IsEditing() && !QueryCli.IsEditing())
        return;
    const bool novo = QueryPV.EmInclusao();
    const int cliente = CodigoCliente();
    const int usuario = ObterCodigoUsuario().toInt();
    const QString statusVisita = ComboStatus->currentText();
    TResultadoPedidoApoio r;
    bool gravouPedido = false;
    try {
        TControleTransacao::Executar(this, [&] {
            if (novo && ComboAtend->currentText().isEmpty())
                throw ERecusaPedidoApoio(QStringLiteral("Defina o Tipo de Atendimento."));
            if (novo && statusVisita.isEmpty())
                throw ERecusaPedidoApoio(QStringLiteral("Defina o Status da Visita."));
            if (ObterCodigoSituacao().isEmpty())
                throw ERecusaPedidoApoio(QStringLiteral("Defina o Status do Pedido."));
            const bool itens = !QueryPVI.IsEmpty();
            if (novo && itens && statusVisita == u"Reagendar")
                throw ERecusaPedidoApoio(QStringLiteral("A visita deve ser finalizada quando se tem pedido lançado."));
            if (cliente <= 0)
                throw ERecusaPedidoApoio(QStringLiteral("Escolha um Cliente."));
            if (!itens) {
                for (const char16_t* campo : {u"pvpedcli", u"pvtccod", u"pvppcod"})
                    if (pedido && !QueryPV[campo].AsString().trimmed().isEmpty() && QueryPV[campo].AsString() != u"0")
                        throw ERecusaPedidoApoio(QStringLiteral("Informe os Itens do Pedido"));
            } else {
                if (QueryPV[u"pvparcod"].AsInteger() <= 0)
                    throw ERecusaPedidoApoio(QStringLiteral("Informe o Vendedor"));
                if (QueryPV[u"pvtccod"].AsInteger() <= 0)
                    throw ERecusaPedidoApoio(QStringLiteral("Informe o Tipo de Cobrança"));
                if (QueryPV[u"pvppcod"].AsInteger() <= 0)
                    throw ERecusaPedidoApoio(QStringLiteral("Informe o Plano de Pagamento"));
            }
            // The client record edited on the client page is posted with the attendance.
            for (TQuery* q : {&QueryPar, &QueryCli}) {
                if (q->IsEditing())
                    q->Post();
                if (q->UpdatesPending())
                    q->ApplyUpdates();
            }
            if (itens) {
                TPedidoApoio p = PedidoDaTela();
                // An order that goes on to be served: a client in the first sales area moves to the second, and the
                // order tells a returning client (a sales invoice before the order's day) from a first sale.
                const bool comercial = QStringList{"AA", "MP", "MT", "FN"}.contains(p.Status);
                p.TipoVenda.clear();
                if (comercial) {
                    ExecutarComando(QStringLiteral("update cli set cli_av_codigo = 2, cli_cg_codigo = 2 where "
                                                   "cliparcod = :0 and cli_av_codigo = 1"),
                                    cliente);
                    p.TipoVenda = ExisteRegistro(QStringLiteral("select nfnum from nf join opnf on opnftopnfcod = 'VE' "
                                                                "and opnfcod = nfopnfcod and nfsta <> 'EX' where "
                                                                "nfparcod = :0 and nfdemi < coalesce((select "
                                                                "pvdlanc::date from pv where pvcod = :1 and "
                                                                "pvempparcod = :2), current_date) and nfempparcod = "
                                                                ":3 limit 1"),
                                                 QVariantList{cliente, p.Pedido, p.Empresa, p.Empresa})
                                      ? QStringLiteral("A")
                                      : QStringLiteral("P");
                }
                r = GravarPedidoApoio(dbkuo(), p, [](const QString& Pergunta) {
                    return MostrarMensagem(Pergunta, tmConfirmacao) == mrYes;
                });
                if (comercial)
                    ExecutarComando(QStringLiteral("update pv set pv_tipo_venda = :0, (pv_av_codigo, pv_cg_codigo) = "
                                                   "(select cli_av_codigo, cli_cg_codigo from cli where cliparcod = :1) "
                                                   "where pvcod = :2 and pvempparcod = :3"),
                                    QVariantList{p.TipoVenda, cliente, r.Pedido, p.Empresa});
                gravouPedido = true;
            }
            ExecutarComando(QStringLiteral("update par set parsit = 'A' where parcod = :0 and parsit is distinct from 'A'"),
                            cliente);
            if (novo)
                RegistrarVisitaAtendimento(cliente, usuario, r.Pedido, statusVisita);
        });
    } catch (const ERecusaPedidoApoio& e) {
        if (!e.Mensagem().isEmpty())
            MostrarMensagem(e.Mensagem(), e.Tipo() == 8 ? tmInformacao : tmAdvertencia);
        return;
    } catch (const EAbort&) {
        return; // told already (the individuals' share of sales)
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    for (TQuery* q : {&QueryPar, &QueryCli})
        q->CommitUpdates();
    MarcarRegistroEmAlteracao(false, QStringLiteral("cliente"), cliente);
    if (gravouPedido && !novo)
        MarcarRegistroEmAlteracao(false, QStringLiteral("pedido"), r.Pedido);
    LiberarListaReserva(Reserva);
    LiberarListaDisponibilidade(Disponibilidade);
    VisitaEmAtendimento = 0;
    if (gravouPedido)
        MostrarMensagem(r.Cortes.isEmpty() ? QString::fromLatin1(kPedidoGravadoSucesso) : r.Cortes, tmInformacao);
    // The order as stored (none without items), its items and its client.
    const int empresa = Sessao().Empresa;
    QueryPV.Cancel();
    QueryPV.Close();
    QueryPV.Open(QVariantList{gravouPedido ? r.Pedido : 0, empresa});
    AbrirItensPedido();
    LimparLinhaItem();
    TotalizarItensPedido();
    PanelCodigoPedido->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(CodigoPedido(), 8, 10, QLatin1Char('0')));
    QueryPar.Close();
    QueryPar.Open(cliente);
    QueryParAfterScroll();
    DsCliStateChange();
}

void TFrmApoio::RegistrarVisitaAtendimento(int Cliente, int Usuario, int Pedido, const QString& Status)
{
    TDatabase& banco = dbkuo();
    const QString atendimento = CodigoItemVisita(ComboAtend->currentText());
    if (Status == u"Realizada" || Status == u"Tentativa") {
        TRealizacaoVisita v;
        v.Cliente = Cliente;
        v.Vendedor = Usuario;
        v.Pedido = Pedido;
        v.Atendimento = atendimento;
        v.Observacao = MemoObsVisita->toPlainText();
        v.Tentativa = Status == u"Tentativa";
        v.Canal = CBCanal->currentText().section(u' ', 0, 0).toInt();
        const int visita = RealizarVisita(banco, v);
        ExecutarComando(QStringLiteral("update cli set cli_id_ult_visita = :0 where cliparcod = :1"),
                        QVariantList{visita, Cliente});
    }
    if (Status != u"Tentativa" && Status != u"Reagendar")
        return;
    // The next visit: refused while the client has one open (the notice does not end the save).
    if (VisitaAbertaCliente(banco, Cliente) > 0) {
        MostrarMensagem(QString::fromUtf8(kVisitaEmAberto), tmAdvertencia);
        return;
    }
    const QDate hoje = ObterDataHoraServidor().date();
    const double total = AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfvl), 0) from nf join opnf on opnfcod = "
                                                           "nfopnfcod and opnftopnfcod = 'VE' where nfparcod = :0 and "
                                                           "nfsta <> 'EX'"),
                                            Cliente)
                             .toDouble();
    // A client in no band of the criteria is called again the next working day.
    QDate data = ProporDataProximaVisita(banco, ClasseAgendamento, total, hoje);
    if (data <= hoje)
        data = hoje.addDays(1);
    TFrmAddVisita dialogo(this);
    dialogo.DefinirData(QDateTime(ObterProximoDiaUtil(true, data), QTime(8, 0)));
    if (Status == u"Reagendar")
        dialogo.DefinirObservacao(MemoObsVisita->toPlainText());
    if (dialogo.ShowModal() != mrOk)
        return;
    TAgendamentoVisita a;
    a.Cliente = Cliente;
    a.Data = dialogo.Data();
    a.Vendedor = Usuario;
    a.Observacao = dialogo.Observacao();
    a.Tipo = dialogo.Tipo().isEmpty() ? QStringLiteral("N") : dialogo.Tipo();
    AgendarVisita(banco, a);
}

} // namespace tavoren
