// The desk's "&Gravar" (TFrmApoio): every check, question and scheduling dialog answered first, then the whole
// attendance in one transaction on the program's connection, taking its locks in one order (order, client, stock
// rows) — the client record when edited, the order when it has items (GravarPedidoApoio), the party made active,
// and for a new attendance the visits under the client's lock. Any refusal or failure rolls everything back and is
// shown; after a save the order is shown again as stored.

#include "UnAtendimentoApoio.h"
#include "UnFrmApoio.h"
#include "UnGravacaoPedidoApoio.h"

#include "crm/UnFrmAddVisita.h"
#include "crm/UnServicoVisitas.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/rules/UnReservaEstoque.h"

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
    p.VendedorAlternativo = QueryPV[u"pvrcaaltparcod"].AsInteger();
    p.Plano = QueryPV[u"pvppcod"].AsInteger();
    p.TipoCobranca = QueryPV[u"pvtccod"].AsInteger();
    p.Operacao = QueryPV[u"pvopnfcod"].AsInteger();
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
    if (!pedido && !ClienteEditando())
        return;
    const bool novo = QueryPV.EmInclusao();
    const QString statusVisita = ComboStatus->currentText();
    const bool itens = !QueryPVI.IsEmpty();
    const auto recusar = [](const char* Mensagem) { MostrarMensagem(QString::fromUtf8(Mensagem), tmAdvertencia); };

    // Every check and question first: nothing is locked while the user reads or answers.
    if (novo && ComboAtend->currentText().isEmpty())
        return recusar("Defina o Tipo de Atendimento.");
    if (novo && statusVisita.isEmpty())
        return recusar("Defina o Status da Visita.");
    if (ObterCodigoSituacao().isEmpty())
        return recusar("Defina o Status do Pedido.");
    if (novo && itens && statusVisita == u"Reagendar")
        return recusar("A visita deve ser finalizada quando se tem pedido lançado.");
    // The code typed in the focused lookup edit names a row.
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
    } catch (const std::runtime_error& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    if (!itens) {
        for (const char16_t* campo : {u"pvpedcli", u"pvtccod", u"pvppcod"})
            if (pedido && !QueryPV[campo].AsString().trimmed().isEmpty() && QueryPV[campo].AsString() != u"0")
                return recusar("Informe os Itens do Pedido");
    } else {
        if (!ClienteEditando() && CodigoCliente() <= 0)
            return recusar("Escolha um Cliente.");
        if (QueryPV[u"pvopnfcod"].AsInteger() <= 0)
            return recusar("Informe a Operação da Nota Fiscal");
        // An operation the user may not use (a sales rep: 213 and 223 only), however it was typed.
        if (!Lookups::OperacaoApoio.Existe(QueryPV[u"pvopnfcod"].AsInteger()))
            return recusar("Código \"Operação\" inexistente!");
        if (QueryPV[u"pvparcod"].AsInteger() <= 0)
            return recusar("Informe o Vendedor");
        if (QueryPV[u"pvtccod"].AsInteger() <= 0)
            return recusar("Informe o Tipo de Cobrança");
        if (QueryPV[u"pvppcod"].AsInteger() <= 0)
            return recusar("Informe o Plano de Pagamento");
    }
    // The client record's own rules (and a new party's code) before anything is written.
    const bool clienteEditado = ClienteEditando();
    if (!PostarRegistroCliente())
        return;
    const int cliente = CodigoCliente();
    if (cliente <= 0) {
        RetomarRegistroCliente(clienteEditado);
        return recusar("Escolha um Cliente.");
    }
    TPedidoApoio p;
    if (itens) {
        p = PedidoDaTela();
        p.Cliente = cliente;
        p.RcaExterno = novo && VisitaExterna;
        if (const QString pergunta = PerguntaPlanoPedidoApoio(dbkuo(), p);
            !pergunta.isEmpty() && MostrarMensagem(pergunta, tmConfirmacao) != mrYes) {
            RetomarRegistroCliente(clienteEditado);
            return;
        }
    }
    TVisitasAtendimentoApoio visitas;
    bool aviso = false;
    if (novo && !PrepararVisitasAtendimento(visitas, cliente, aviso)) {
        RetomarRegistroCliente(clienteEditado);
        return;
    }

    TResultadoPedidoApoio r;
    bool gravouPedido = false;
    try {
        TControleTransacao::Executar(this, [&] {
            // One lock order for every desk: the order's row, the client's, then the stock rows (the posting's).
            if (itens && p.Pedido > 0)
                TravarStatusPedido(p.Pedido, p.Empresa, dbkuo());
            TravarClienteApoio(dbkuo(), cliente);
            GravarRegistroCliente(cliente);
            if (itens) {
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
                // The plan's question was answered above.
                r = GravarPedidoApoio(dbkuo(), p, [](const QString&) { return true; });
                if (comercial)
                    ExecutarComando(QStringLiteral("update pv set pv_tipo_venda = :0, (pv_av_codigo, pv_cg_codigo) = "
                                                   "(select cli_av_codigo, cli_cg_codigo from cli where cliparcod = :1) "
                                                   "where pvcod = :2 and pvempparcod = :3"),
                                    QVariantList{p.TipoVenda, cliente, r.Pedido, p.Empresa});
                gravouPedido = true;
            }
            ExecutarComando(QStringLiteral("update par set parsit = 'A' where parcod = :0 and parsit is distinct from 'A'"),
                            cliente);
            if (novo) {
                visitas.Pedido = r.Pedido;
                if (!GravarVisitasAtendimentoApoio(dbkuo(), visitas))
                    aviso = true;
            }
        });
    } catch (const ERecusaPedidoApoio& e) {
        RetomarRegistroCliente(clienteEditado);
        if (!e.Mensagem().isEmpty())
            MostrarMensagem(e.Mensagem(), e.Tipo() == 8 ? tmInformacao : tmAdvertencia);
        return;
    } catch (const EAbort&) {
        RetomarRegistroCliente(clienteEditado);
        return; // told already (the individuals' share of sales)
    } catch (const std::exception& e) {
        // Nothing of the attendance stays; the record is typed again as it was.
        RetomarRegistroCliente(clienteEditado);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    for (TQuery* q : {&QueryPar, &QueryCli, &QueryCliR, &QueryCliBan})
        q->CommitUpdates();
    MarcarRegistroEmAlteracao(false, QStringLiteral("cliente"), cliente);
    if (gravouPedido && !novo)
        MarcarRegistroEmAlteracao(false, QStringLiteral("pedido"), r.Pedido);
    LiberarListaReserva(Reserva);
    LiberarListaDisponibilidade(Disponibilidade);
    VisitaEmAtendimento = 0;
    VisitaExterna = false;
    if (aviso)
        MostrarMensagem(QString::fromUtf8(kVisitaEmAberto), tmAdvertencia);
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
    FiltrarVisitas();
    FiltrarProspects();
    AbrirComentarioVisitaPedido();
    DsCliStateChange();
}

bool TFrmApoio::PrepararVisitasAtendimento(TVisitasAtendimentoApoio& v, int Cliente, bool& Aviso)
{
    TDatabase& banco = dbkuo();
    const int usuario = ObterCodigoUsuario().toInt();
    v.Cliente = Cliente;
    v.Usuario = usuario;
    v.Visita = VisitaEmAtendimento;
    v.Status = ComboStatus->currentText();
    v.Atendimento = CodigoItemVisita(ComboAtend->currentText());
    v.Observacao = MemoObsVisita->toPlainText();
    v.Canal = CBCanal->currentText().section(u' ', 0, 0).toInt();
    const QDateTime agora = ObterDataHoraServidor();
    // What the dialog answered, as a visit of the client scheduled by the user.
    const auto agendamento = [&](const TFrmAddVisita& d) {
        TAgendamentoVisita a;
        a.Cliente = Cliente;
        a.Data = d.Data();
        a.Vendedor = usuario;
        a.Observacao = d.Observacao();
        a.Tipo = d.Tipo().isEmpty() ? QStringLiteral("N") : d.Tipo();
        return a;
    };
    // The served visit moved to a new date.
    if (v.Visita > 0 && v.Status == u"Reagendar") {
        TFrmAddVisita dialogo(this);
        dialogo.DefinirData(agora);
        dialogo.DefinirObservacao(v.Observacao);
        if (dialogo.ShowModal() != mrOk)
            return false;
        v.Reagendamento = agendamento(dialogo);
    }
    if (!AgendaProximaVisita(v))
        return true;
    // Another open visit than the one served: nothing is scheduled (told after the save).
    if (const int aberta = VisitaAbertaCliente(banco, Cliente); aberta > 0 && aberta != v.Visita) {
        Aviso = true;
        return true;
    }
    const double total = AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfvl), 0) from nf join opnf on opnfcod = "
                                                           "nfopnfcod and opnftopnfcod = 'VE' where nfparcod = :0 and "
                                                           "nfsta <> 'EX'"),
                                            Cliente)
                             .toDouble();
    // A client in no band of the criteria is called again the next working day.
    const QDate hoje = agora.date();
    QDate data = ProporDataProximaVisita(banco, ClasseAgendamento, total, hoje);
    if (data <= hoje)
        data = hoje.addDays(1);
    TFrmAddVisita dialogo(this);
    dialogo.DefinirData(QDateTime(ObterProximoDiaUtil(true, data), QTime(8, 0)));
    if (v.Visita <= 0 && v.Status == u"Reagendar")
        dialogo.DefinirObservacao(v.Observacao);
    // Giving the next visit up leaves the attendance to be saved without one.
    if (dialogo.ShowModal() != mrOk)
        return true;
    v.Proxima = agendamento(dialogo);
    return true;
}

} // namespace tavoren
