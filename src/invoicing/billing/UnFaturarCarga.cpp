#include "UnFaturarCarga.h"

#include "UnFaturamentoBanco.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "finance/services/UnTitulosNota.h"
#include "framework/widgets/FormAguarde.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QSet>
#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace tavoren {

namespace {

constexpr int kItensPorNota = 990;

// A run: the orders of one condition, client by client, invoice by invoice. The item taxes, the totals and the
// postings are the database's (the functions the database's invoicing calls as well); what the workstation decides
// is how lines are grouped into invoices, the numbering and the batches each item takes.
//
// The invoices are written first (headers, items, totals), holding only the numbering and the run's orders; the
// clients and the stock rows are locked after the last one, just before the postings (batches, stock, receivable,
// the orders "FT", the clients' purchase dates), which are the only part that writes them. An order typed and saved
// meanwhile waits for the postings alone, not for the whole run.
class TExecucao {
public:
    TExecucao(int carga, int empresa, QString w, const TDadosFaturamento& dados, QString origem,
              const TProgressoFaturamento& progresso)
        : m_carga(carga), m_empresa(empresa), m_w(std::move(w)), m_dados(dados), m_origem(std::move(origem)),
          m_progresso(progresso)
    {
    }
    // `Pedidos`: the codes of the orders the run took (locked).
    void Executar(const QStringList& Pedidos);

private:
    // One loaded order line and what groups it: the order and its terms, and the destination state.
    struct TLinha {
        int pedido = 0, seq = 0, produto = 0, operacao = 0, plano = 0, cobranca = 0, prorrogacao = 0, avalista = 0,
            vendedor = 0, embalagem = 0;
        double quantidade = 0, multiplicador = 1;
        QString destino;
        auto grupo() const
        {
            return std::tie(pedido, operacao, plano, cobranca, prorrogacao, avalista, vendedor, destino);
        }
        auto chave() const { return std::tuple_cat(grupo(), std::tie(produto)); }
    };
    struct TLote {
        int id = 0;
        double restante = 0;
    };

    void faturarCliente(int cliente);
    void gerarNotas(const TLinha& grupo, const std::vector<TLinha>& linhas);
    void abrirNota(const TLinha& l);
    void incluirItem(const TLinha& l);
    void gravarItens();
    void fecharNota();
    void distribuirLotes(const TLinha& l, int item, int nota);
    void travar();
    void lancarNotas();
    void liberarReservaNaoCarregados();

    int m_carga, m_empresa;
    QString m_w;
    QStringList m_tomados;
    TDadosFaturamento m_dados;
    QString m_origem;
    TProgressoFaturamento m_progresso;
    QVariant m_usuario;
    QDate m_data;
    QTime m_hora;
    QSet<int> m_observados;
    // The batches met in the run, by product, with what is left of each.
    std::map<int, std::vector<TLote>> m_lotes;
    int m_totalPedidos = 0;
    QSet<int> m_pedidosFeitos;

    // The open invoice: its code, number and series, the order and destination, its items; the lines taken and
    // not written yet, each with its item number.
    int m_nota = 0, m_numero = 0, m_pedido = 0, m_itens = 0;
    QString m_serie, m_destino;
    // The group's guarantor, who owes the open invoice's installments (0: its party).
    int m_devedor = 0;
    std::vector<std::pair<TLinha, int>> m_pendentes;

    // The invoices written and not posted yet, in the order written, each with its items' lines for the batches.
    struct TNotaEscrita {
        int nota = 0, pedido = 0, numero = 0, devedor = 0;
        QString serie;
        std::vector<std::pair<TLinha, int>> itens;
    };
    std::vector<TNotaEscrita> m_escritas;
    bool m_travado = false;
};

QString texto(int n)
{
    return QString::number(n);
}

void TExecucao::Executar(const QStringList& Pedidos)
{
    m_tomados = Pedidos;
    m_usuario = ObterCodigoUsuario();
    const QDateTime agora = ObterDataHoraServidor();
    m_data = agora.date();
    m_hora = QTime(agora.time().hour(), agora.time().minute(), agora.time().second());
    const QString empresa = texto(m_empresa);
    // Clients in route order, then locality sequence, then code; a client without a locality or route comes last
    // and is invoiced all the same.
    TQuery clientes(QStringLiteral("select pvcliparcod from pv join cli on ") + m_w + QStringLiteral("pvempparcod = ")
                    + empresa
                    + QStringLiteral(" and pvvtatecar > 0 and pvcliparcod = cliparcod left join loc on cliloccod="
                                     "loccod left join rota on locrotacod=rotacod group by pvcliparcod,rotacod,locseq "
                                     "order by rotacod,locseq,pvcliparcod"));
    clientes.Open();
    if (clientes.IsEmpty()) {
        travar();
        return;
    }
    m_totalPedidos = AbrirConsultaValor(QStringLiteral("select count(*) from pv where ") + m_w
                                            + QStringLiteral("pvempparcod = ") + empresa
                                            + QStringLiteral(" and pvvtatecar > 0"))
                         .toInt();
    QList<int> codigos;
    for (clientes.First(); !clientes.Eof(); clientes.Next())
        codigos << clientes.Fields(0).AsInteger();
    clientes.Close();
    for (int cliente : codigos)
        faturarCliente(cliente);
    lancarNotas();
    if (m_carga > 0) {
        // The load is invoiced only with every order on it invoiced: one left behind fails the whole run.
        const QString restantes =
            AbrirConsultaValor(QStringLiteral("select string_agg(cast(pvcod as text), ', ' order by pvcod) from pv "
                                              "where pvcarcod = :0 and pvempparcod = :1 and pvsta not in ('FT','EX')"),
                               QVariantList{m_carga, m_empresa})
                .toString();
        if (!restantes.isEmpty())
            throw std::runtime_error((QStringLiteral("O carregamento não foi faturado: pedidos sem nota fiscal: ")
                                      + restantes + QLatin1Char('.'))
                                         .toStdString());
        ExecutarComando(QStringLiteral("select f_mudar_status_carga(:0, :1, 'FT', 'Carregamento Faturado.', :2)"),
                        QVariantList{m_empresa, m_carga, m_usuario});
        if (m_origem.isEmpty())
            ExecutarComando(QStringLiteral("update car set cartf = :0,carparcod = :1 where carcod = :2 "
                                           "and carempparcod = :3"),
                            QVariantList{m_dados.TipoFrete == QLatin1String("F") ? QStringLiteral("F")
                                                                                  : QStringLiteral("C"),
                                         m_dados.Transportadora, m_carga, m_empresa});
    }
    liberarReservaNaoCarregados();
}

// The run's orders' clients (code order), then every stock row of the company (product order), as an order's save
// takes client and stock after its order.
void TExecucao::travar()
{
    if (m_travado)
        return;
    QList<int> pedidos;
    for (const QString& p : m_tomados)
        pedidos << p.toInt();
    TravarPedidosFaturamento(m_empresa, pedidos, dbkuo());
    m_travado = true;
}

void TExecucao::lancarNotas()
{
    travar();
    QSet<int> lancados;
    QList<int> notas;
    for (const TNotaEscrita& n : m_escritas) {
        for (const auto& [l, item] : n.itens)
            distribuirLotes(l, item, n.nota);
        ExecutarComando(QStringLiteral("select f_lancar_nota(:0, :1, :2, :3)"),
                        QVariantList{n.nota, m_usuario, m_dados.CobrancaBoleto, n.devedor});
        notas << n.nota;
        lancados.insert(n.pedido);
        if (m_progresso)
            m_progresso(int(lancados.size()), m_totalPedidos,
                        QStringLiteral("Pedido %1 - Nota Fiscal: %2/%3").arg(n.pedido).arg(n.numero).arg(n.serie));
    }
    // The titles of all the run's invoices at once: the statement that finds them, planned for each invoice, cost
    // a seventh of the posting, under the locks the typing of orders waits on.
    LancarTitulosNotas(dbkuo(), notas, m_usuario.toInt());
    m_escritas.clear();
}

void TExecucao::liberarReservaNaoCarregados()
{
    // The attended quantity of the lines of the run's orders that were left off the load leaves the reservation and
    // becomes divergence; the orders are those the run took (the invoiced ones are "FT" by now).
    if (m_tomados.isEmpty())
        return;
    QList<int> pedidos;
    for (const QString& p : m_tomados)
        pedidos << p.toInt();
    LiberarReservaPedidos(dbkuo(), m_empresa, pedidos, true, true,
                          QStringLiteral("FATURAMENTO DE CARREGAMENTO"),
                          QStringLiteral("PEDIDO FORA DO CARREGAMENTO: RESERVA PARA DIVERGENCIA"), m_usuario.toInt());
}

// ---- one client ---------------------------------------------------------------------------------------------------

void TExecucao::faturarCliente(int cliente)
{
    TQuery itens(QStringLiteral("select pvipvcod,pviseq,pviprocod,pvopnfcod,pvppcod,pvtccod,pvclippprorrog,"
                                "pvavalparcod,pvparcod,pviuvessegcod,pviqtdeatecar,pviuvemult,"
                                "f_uf_destino(pvempparcod,pvcliparcod,pvopnfcod,pvufmf) as destino "
                                "from pv join pvi on pvcliparcod=:0 and ")
                 + m_w + QStringLiteral("pvempparcod = ") + texto(m_empresa)
                 + QStringLiteral(" and pvvtatecar > 0 and pvcod=pvipvcod and pvempparcod=pvipvempparcod and "
                                  "pviqtdeatecar > 0 order by pviprocod,pvipvcod,pviseq"));
    itens.Open(cliente);
    std::vector<TLinha> linhas;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        TLinha l;
        l.pedido = itens.Fields(0).AsInteger();
        l.seq = itens.Fields(1).AsInteger();
        l.produto = itens.Fields(2).AsInteger();
        l.operacao = itens.Fields(3).AsInteger();
        l.plano = itens.Fields(4).AsInteger();
        l.cobranca = itens.Fields(5).AsInteger();
        l.prorrogacao = itens.Fields(6).AsInteger();
        l.avalista = itens.Fields(7).AsInteger();
        l.vendedor = itens.Fields(8).AsInteger();
        l.embalagem = itens.Fields(9).AsInteger();
        l.quantidade = itens.Fields(10).AsFloat();
        l.multiplicador = itens.Fields(11).IsNull() ? 1.0 : itens.Fields(11).AsFloat();
        l.destino = itens.Fields(12).AsString();
        linhas.push_back(l);
    }
    itens.Close();

    // The invoice groups in the order met; an order in which a line repeats another (same product and terms) is
    // invoiced apart, after the others.
    std::vector<const TLinha*> grupos;
    QList<int> separados;
    std::vector<std::decay_t<decltype(linhas[0].chave())>> vistas;
    for (const TLinha& l : linhas) {
        bool repetida = false;
        for (const auto& v : vistas)
            repetida = repetida || v == l.chave();
        if (repetida) {
            if (!separados.contains(l.pedido))
                separados << l.pedido;
        } else {
            vistas.push_back(l.chave());
        }
        bool existe = false;
        for (const TLinha* g : grupos)
            existe = existe || g->grupo() == l.grupo();
        if (!existe)
            grupos.push_back(&l);
    }
    // Newest group first, as the run has always numbered them; the separate orders afterwards, each alone.
    for (auto g = grupos.rbegin(); g != grupos.rend(); ++g)
        if (!separados.contains((*g)->pedido))
            gerarNotas(**g, linhas);
    for (int pedido : separados)
        for (auto g = grupos.rbegin(); g != grupos.rend(); ++g)
            if ((*g)->pedido == pedido)
                gerarNotas(**g, linhas);
}

void TExecucao::gerarNotas(const TLinha& grupo, const std::vector<TLinha>& linhas)
{
    for (const TLinha& l : linhas) {
        if (l.grupo() != grupo.grupo())
            continue;
        // An invoice holds at most 990 items; a longer group goes on in a further one.
        if (m_nota == 0 || m_itens >= kItensPorNota)
            abrirNota(l);
        incluirItem(l);
    }
    fecharNota();
}

// ---- invoices -----------------------------------------------------------------------------------------------------

void TExecucao::abrirNota(const TLinha& l)
{
    fecharNota();
    const NumeroSerieNota numero = ProximoNumeroSerieNota(Sessao().Empresa, l.operacao);
    m_numero = numero.Numero;
    m_serie = numero.Serie;
    m_pedido = l.pedido;
    m_destino = l.destino;
    m_devedor = l.avalista;
    m_itens = 0;
    const bool primeira = !m_observados.contains(l.pedido);
    QDate emissao = m_data, saida = m_data;
    QTime hora;
    QVariant frete;
    if (!m_origem.isEmpty()) {
        const QTime t = ObterDataHoraServidor().time();
        hora = QTime(t.hour(), t.minute(), t.second());
    } else {
        emissao = m_dados.Emissao.isValid() ? m_dados.Emissao : m_data;
        saida = m_dados.Saida.isValid() ? m_dados.Saida : m_data;
        hora = m_dados.HoraSaida.isValid() ? m_dados.HoraSaida : m_hora;
        if (!m_dados.TipoFrete.isEmpty())
            frete = m_dados.TipoFrete;
    }
    // The header from the order: the collection type the run's bank-slip type replaces where the order's allows it;
    // freight, insurance and the client's bank-slip and other expenses (per installment, on invoices that make a
    // receivable) on the order's first invoice only.
    m_nota =
        AbrirConsultaValor(
            QStringLiteral(
                "with p as (select pv.*, case when :0 > 0 and exists (select 1 from tc where tccod = pvtccod and "
                "(tc_per_alt_fat = 'S' or (tctdoc = 'BO' and coalesce(tcban, 0) = 0))) then :1 else pvtccod end as "
                "tc_nota from pv where pvcod = :2 and pvempparcod = :3), "
                "d as (select case when :4 then f_despesas_cliente_nota(p.pvcod, p.pvempparcod, p.tc_nota) else 0 end "
                "as desp from p) "
                "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfespecie, nfmodelo, "
                "nftipoemissao, nfdtemi, nfdtsai, nfhrsai, nfdtlan, nfhlan, nfcadusuparcod, nfcadhorario, nfrcaparcod, "
                "nfrcaauxparcod, nfsupparcod, nf_av_codigo, nf_cg_codigo, nftranspcod, nfveicod, nfmotparcod, nfpvcod, "
                "nfplpgcod, nfppcod, nftccod, nftipofrete, nfcarcod, nfcarcodorig, nfvlfrete, nfvlseguro, "
                "nfvloutrasdesp, nf_tipo_venda, nf_qtde_cestas, nf_cnpjcpf_ecf, nf_apelido, nf_numserieecf, nf_p_form, "
                "nfqtdediasp, nf_conta_id, nf_cc_id, nfufsigla, nfmuncod) "
                "select p.pvempparcod, p.pvcliparcod, :5, :6, 'FT', p.pvopnfcod, o.opnfesp, '55', 'P', :7, :8, :9, :10, "
                ":11, :12, now(), p.pvrcaparcod, p.pvrcaauxparcod, p.pvsupparcod, p.pv_av_codigo, p.pv_cg_codigo, "
                "nullif(:13, 0), nullif(:14, 0), nullif(:15, 0), p.pvcod, p.pvplpgcod, p.pvppcod, p.tc_nota, "
                "coalesce(cast(:16 as char(1)), f_tipo_frete_pedido(p.pvtipofrete, p.pvempparcod)), "
                "nullif(:17, 0), nullif(:18, 0), case when :19 then coalesce(p.pvvlfrete, 0) else 0 end, case when "
                ":20 then coalesce(p.pvvlseguro, 0) else 0 end, d.desp, p.pv_tipo_venda, p.pv_qtde_cestas, "
                "p.pv_cnpjcpf_ecf, p.pv_apelido, p.pv_numserieecf, case when trim(o.opnfsta) in ('C', 'GC') then 'S' "
                "else 'N' end, 0, o.opnf_conta_id, o.opnf_cc_id, f_uf_empresa(p.pvempparcod), (select parmuncod from "
                "par where parcod = p.pvempparcod) "
                "from p join opnf o on o.opnfcod = p.pvopnfcod cross join d returning nfcod"),
            QVariantList{m_dados.CobrancaBoleto, m_dados.CobrancaBoleto, l.pedido, m_empresa, primeira, m_numero,
                         m_serie, emissao, saida, hora, m_data, m_hora, m_usuario, m_dados.Transportadora,
                         m_dados.Veiculo, m_dados.Motorista, frete, m_carga, m_carga, primeira, primeira})
            .toInt();
    if (m_nota <= 0)
        throw std::runtime_error(QStringLiteral("Pedido %1 não encontrado.").arg(l.pedido).toStdString());
}

void TExecucao::incluirItem(const TLinha& l)
{
    ++m_itens;
    m_pendentes.emplace_back(l, m_itens);
    if (!m_observados.contains(l.pedido))
        m_observados.insert(l.pedido);
}

void TExecucao::gravarItens()
{
    if (m_pendentes.empty())
        return;
    // The invoice's items from their order lines in one statement (planned once an invoice, not once an item), taxed
    // by the database's rules for the line's tax group and CFOP; each line keeps the item number it was taken with.
    QList<int> pedidos, linhas, itens;
    for (const auto& [l, item] : m_pendentes) {
        pedidos << l.pedido;
        linhas << l.seq;
        itens << item;
    }
    ExecutarComando(
        QStringLiteral(
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nficadusuparcod, "
            "nficadhorario, nfiseq, nfippcod, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfipuvessegcod, "
            "nfipuveun, nfipuvemult, nfiqtde, nfi_qtde_bon, nfivlunit, nfivltabunit, nfivl, nfivldesc, nficustocompra, "
            "nficustoreal, nfiforparcod, nfivv, nficre, nfipvcfi, nfipvcme, nfipvcmf, nfipvccb, nficecod, "
            "nfi_val_vendido, nfi_vvinculado, nfipcrcecrcod, nfipcrceperccom, nfipcrcepercdesc, nfipcrcepercded, "
            "nfipcrcepercinter, nfipcrcepercmin, nfipcrcecarencia, nfipaltcrcecrcod, nfipaltcrceperccom, "
            "nfipaltcrcepercdesc, nfipaltcrcepercded, nfipaltcrcepercinter, nfipaltcrcepercmin, nfipaltcrcecarencia, "
            "nfipcrtcperccom, nfipcrtcpercdesc, nfipcrtcpercded, nfi_lpclp_perc_com, nfi_tp_perc_cred_extra, "
            "nfi_orig_uvessegcod, nfi_orig_uveun, nfi_orig_uvemult, nfi_orig_qtde, nfi_orig_qtdeate, "
            "nfi_orig_qtdeatecar, nfi_orig_vv, nfi_orig_vvate, nfi_cesta_id, nfiuvenf, nfigtcod, nficfopcod, nficstcod, "
            "nficsosncod, nfigtmens, nfimodbcicms, nfipercredbcicms, nfivlpautaicms, nfibcicms, nfialiqicms, "
            "nfivlicms, nfivlisento, nfivloutros, nfivlipi, nficstipicod, nfialiqipi, nfialiqcredsn, nfivlcredicmssn, "
            "nfimodbcicmsret, nfivlpautaicmsst, nfialiqiva, nfipercredbcicmsst, nfialiqicmsst, nfibcicmsst, "
            "nfivlicmsst, nfipis, nfipis_cst, nfipis_aliqvalor, nfipis_percred, nficofins, nficofins_cst, "
            "nficofins_aliqvalor, nficofins_percred, nficstpiscofinscod, nfibcpis, nfivlpis, nfibccofins, nfivlcofins, "
            "nficcsa, nfiitem, nfialiqtare) "
            // A desk order's line names its packaging by the sub-segment only.
            "select :0, p.pvempparcod, p.pvcliparcod, :1, :2, :3, now(), s.item, l.pvipvcod, l.pviprocod, "
            "f_embalagem_da_linha(l.pviuvecod, l.pviprocod, l.pviuvessegcod, p.pvempparcod), "
            "l.pviuvedes, l.pviuveun, l.pviuvemult, l.pviuvessegcod, l.pviuveun, l.pviuvemult, l.pviqtdeatecar, "
            "l.pvi_qtde_bon, l.pvivvate, l.pvivltab, t.nfivt, t.nfivdesc, l.pvicustocompra, coalesce(l.pvicustoreal, "
            "e.estcustoreal), (select fpeforparcod from fpe where fpeempparcod = p.pvempparcod and fpeprocod = "
            "l.pviprocod order by fpetipo <> 'P', fpeforparcod limit 1), l.pvivv, l.pvivcre, l.pvivcfi, l.pvivcme, "
            "l.pvivcmf, l.pvivccb, l.pvicecod, l.pvi_val_vendido, f_arredondar_par(l.pviqtde * "
            "coalesce(l.pvi_vvinculado, 0)), l.pvicrcecrcod, l.pvicrceperccom, l.pvicrcepercdesc, l.pvicrcepercded, "
            "l.pvicrcepercinter, l.pvicrcepercmin, l.pvicrcecarencia, l.pvialtcrcecrcod, l.pvialtcrceperccom, "
            "l.pvialtcrcepercdesc, l.pvialtcrcepercded, l.pvialtcrcepercinter, l.pvialtcrcepercmin, "
            "l.pvialtcrcecarencia, l.pvicrtcperccom, l.pvicrtcpercdesc, l.pvicrtcpercded, l.pvi_lpclp_perc_com, "
            "(select tp_perc_cred_extra from tabelas_preco where tp_lp_codigo = f_livro_do_cliente(p.pvcliparcod) "
            "and tp_pro_codigo = l.pviprocod), l.pvi_orig_uvessegcod, l.pvi_orig_uveun, l.pvi_orig_uvemult, "
            "l.pvi_orig_qtde, l.pvi_orig_qtdeate, l.pvi_orig_qtdeatecar, l.pvi_orig_vv, l.pvi_orig_vvate, "
            "l.pvi_cesta_id, 'V', t.nfigtcod, t.nfigtcfopcod, t.nfigtcst, t.nfigtcsosncod, t.nfigtmens, "
            "t.nfimodbcicms, t.nfigtpercrbcicms, t.nfigtpauta, t.nfivbcicms, t.nfialiqicms, t.nfivlicms, "
            "t.nfivisento, t.nfivoutros, t.nfivipi, t.nfiipi_cst, t.nfipercipi, t.nfipcredsn, t.nfivcredicmssn, "
            "t.nfimodbcicmsret, t.nfigtpautaret, t.nfigtaliqiva, t.nfigtpercrbcicmsret, t.nfigtaliqicmsret, "
            "t.nfivbcicmsret, t.nfivret, t.nfipis, t.nfipis_cst, t.nfipis_aliqvalor, t.nfipis_percred, t.nficofins, "
            "t.nficofins_cst, t.nficofins_aliqvalor, t.nficofins_percred, left(coalesce(t.nfipis_cst, "
            "t.nficofins_cst), 3), t.nfibcpis, t.nfivlpis, t.nfibccofins, t.nfivlcofins, t.nficcsa, t.nfiitem, "
            "t.nfialiqtare "
            "from unnest(cast(:4 as integer[]), cast(:5 as integer[]), cast(:6 as integer[])) "
            "as s(pedido, seq, item) "
            "join pvi l on l.pvipvcod = s.pedido and l.pvipvempparcod = :7 and l.pviseq = s.seq "
            "join pv p on p.pvcod = l.pvipvcod and p.pvempparcod = l.pvipvempparcod "
            "left join est e on e.estempparcod = l.pvipvempparcod and e.estprocod = l.pviprocod "
            "cross join lateral f_grupo_tributacao_item(p.pvempparcod, p.pvcliparcod, p.pvopnfcod, l.pviprocod, :8) g "
            "cross join lateral f_calcular_impostos_item(p.pvempparcod, p.pvcliparcod, p.pvopnfcod, l.pviprocod, :9, "
            "g.nfigtcod, g.nfigtcfopcod, l.pviqtdeatecar * coalesce(l.pvivvate, 0), l.pviqtdeatecar) t"),
        QVariantList{m_nota, m_numero, m_serie, m_usuario, ListaInteiros(pedidos), ListaInteiros(linhas),
                     ListaInteiros(itens), m_empresa, m_destino, m_destino});
}

void TExecucao::distribuirLotes(const TLinha& l, int item, int nota)
{
    // The item's quantity in base units from the product's batches, earliest expiry first; batches taken earlier
    // in the run count what was taken. The batch rows stay locked to the commit.
    auto it = m_lotes.find(l.produto);
    if (it == m_lotes.end()) {
        TQuery q(QStringLiteral("select ltid, ltestoque from lote where ltprocod=:0 and ltempparcod=:1 and "
                                "ltestoque>0 order by ltvalidade nulls last, ltnumero, lotecod for update"));
        q.Open(QVariantList{l.produto, m_empresa});
        std::vector<TLote> lotes;
        for (q.First(); !q.Eof(); q.Next())
            lotes.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsFloat()});
        it = m_lotes.emplace(l.produto, std::move(lotes)).first;
    }
    double falta = l.quantidade * l.multiplicador;
    for (TLote& lote : it->second) {
        if (falta <= 0)
            break;
        if (lote.restante <= 0)
            continue;
        const double tomado = std::min(lote.restante, falta);
        lote.restante -= tomado;
        falta -= tomado;
        ExecutarComando(
            QStringLiteral(
                "insert into nfilote (nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie, "
                "nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, nfilotelotecod, "
                "nfiloteqtde, nfilotecadusuparcod, nfilotecadhorario, nfiltuvessegcod, nfiltuvemult, nfiltnumero, "
                "nfiltvalidade, nfiltclassificacao) "
                "select nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfiuvecod, coalesce(nfiuvedes, "
                "''), coalesce(nfiuveun, nfipuveun), coalesce(nfiuvemult, nfipuvemult, 1), ltid, :0, :1, now(), nfipuvessegcod, 1, ltnumero, ltvalidade, "
                "ltclassificacao from nfi, lote where nfinfcod = :2 and nfiseq = :3 and ltid = :4"),
            QVariantList{tomado, m_usuario, nota, item, lote.id});
    }
}

void TExecucao::fecharNota()
{
    if (m_nota == 0)
        return;
    gravarItens();
    // The tax groups' messages, then the order's observation on its first invoice; the totals from the items. The
    // postings come after the run's last invoice (lancarNotas).
    ExecutarComando(QStringLiteral("update nf set nfobs = x.obs from (select nullif(concat_ws(E'\\r\\n', (select "
                                   "string_agg(m, E'\\r\\n') from (select distinct nfigtmens as m from nfi where "
                                   "nfinfcod = :0 and coalesce(nfigtmens, '') <> '') g), case when :1 then "
                                   "nullif(pvobs, '') end), '') as obs from pv where pvcod = :2 and pvempparcod = :3) "
                                   "x where nfcod = :4 and x.obs is not null"),
                    QVariantList{m_nota, !m_pedidosFeitos.contains(m_pedido), m_pedido, m_empresa, m_nota});
    ExecutarComando(QStringLiteral("select f_totalizar_nota(:0, :1)"), QVariantList{m_nota, m_destino});
    m_escritas.push_back({m_nota, m_pedido, m_numero, m_devedor, m_serie, std::move(m_pendentes)});
    m_pendentes.clear();
    m_pedidosFeitos.insert(m_pedido);
    m_nota = 0;
}

} // namespace

void ConverterEmbalagemAutomatica(const QStringList& Pedidos, int Empresa)
{
    // The loaded lines whose packaging names a conversion packaging that the product has go over to it: quantities
    // scaled by the ratio of the multipliers, prices by its inverse; the former packaging, quantities and prices kept
    // in the pvi_orig_ columns (a line converted before keeps its first ones).
    ExecutarComando(QStringLiteral(
                        "update pvi set pvi_orig_uvessegcod = coalesce(pvi_orig_uvessegcod, pviuvessegcod), "
                        "pvi_orig_uveun = coalesce(pvi_orig_uveun, pviuveun), pvi_orig_uvemult = "
                        "coalesce(pvi_orig_uvemult, pviuvemult), pvi_orig_qtde = coalesce(pvi_orig_qtde, pviqtde), "
                        "pvi_orig_qtdeate = coalesce(pvi_orig_qtdeate, pviqtdeate), pvi_orig_qtdeatecar = "
                        "coalesce(pvi_orig_qtdeatecar, pviqtdeatecar), pvi_orig_vv = coalesce(pvi_orig_vv, pvivv), "
                        "pvi_orig_vvate = coalesce(pvi_orig_vvate, pvivvate), pviuvessegcod = b.uvessegcod, "
                        "pviuvecod = b.uvecod, pviuveun = b.uveun, pviuvemult = b.uvemult, pviqtde = pviqtde * "
                        "a.uvemult / b.uvemult, pviqtdeate = pviqtdeate * a.uvemult / b.uvemult, pviqtdeatecar = "
                        "pviqtdeatecar * a.uvemult / b.uvemult, pvivv = pvivv * b.uvemult / a.uvemult, pvivvate = "
                        "pvivvate * b.uvemult / a.uvemult "
                        "from uve a, uve b where pvipvempparcod = :0 and pvipvcod in (")
                        + Pedidos.join(u',')
                        + QStringLiteral(") and pviqtdeatecar > 0 and a.uveprocod = pviprocod and a.uvessegcod = "
                                         "pviuvessegcod and coalesce(a.uveestempparcod, :1) = :2 and "
                                         "coalesce(a.uve_conv_ssegcod, 0) > 0 and b.uveprocod = pviprocod and "
                                         "b.uvessegcod = a.uve_conv_ssegcod and coalesce(b.uveestempparcod, :3) = :4 "
                                         "and coalesce(b.uvemult, 0) > 0 and coalesce(a.uvemult, 0) > 0"),
                    QVariantList{Empresa, Empresa, Empresa, Empresa, Empresa});
}

bool FaturarCarga(int Carga, int Empresa, const QList<int>& Pedidos, const TDadosFaturamento& Dados,
                  const QString& Origem, bool Mensagem, const TProgressoFaturamento& Progresso)
{
    TDatabase& banco = dbkuo();
    banco.StartTransaction();
    try {
        if (Carga <= 0 && Pedidos.isEmpty()) {
            banco.Commit();
            return true;
        }
        QStringList codigos;
        for (int p : Pedidos)
            codigos << QString::number(p);
        // A load's orders are also taken as the load by order screen leaves them ("MT", assembled on it).
        const QString w = Carga > 0 ? QStringLiteral("pvcarcod=") + QString::number(Carga)
                                          + QStringLiteral(" and pvsta in ('AA','MP','MT','FN') and ")
                                    : QStringLiteral("pvcod in (") + codigos.join(u',')
                                          + QStringLiteral(") and pvsta in ('AA','MP','FN') and ");
        // Locks in the order every invoicing takes them: the number table, the orders, the load; the stock and
        // batch rows come after. A run on the same orders elsewhere waits, and then finds them invoiced.
        TravarNumeracaoNotas(banco, QStringLiteral(" LOCK TABLE el IN ACCESS EXCLUSIVE MODE; "));
        // The orders of the run as they were taken: the reservation release below reads them by code, since the
        // invoiced ones are "FT" by then.
        QStringList tomados;
        {
            TQuery pedidos(QStringLiteral("select pvcod from pv where ") + w + QStringLiteral("pvempparcod = ")
                           + QString::number(Empresa) + QStringLiteral(" order by pvcod for update"));
            pedidos.Open();
            for (pedidos.First(); !pedidos.Eof(); pedidos.Next())
                tomados << pedidos.Fields(0).AsString();
        }
        if (Carga > 0
            && !ExisteRegistro(QStringLiteral("Select carcod from car where carcod=:0 and carempparcod=:1 and "
                                              "carsta<>'EX' and ((select count(carscarcod) from cars where "
                                              "carscarcod=carcod and carscarsta='FT' and "
                                              "carscarempparcod=carempparcod)=0) for update"),
                               QVariantList{Carga, Empresa})) {
            banco.Rollback();
            FecharAguarde();
            MostrarMensagem(QStringLiteral("Este carregamento não mais está disponível para faturamento."),
                            tmAdvertencia);
            return true;
        }
        // Under blind checking a load is invoiced only once its check is released; the list of loads filters on it,
        // but a load taken before a release was undone, or a caller of its own, reaches this point too.
        if (Carga > 0
            && ExisteRegistro(QStringLiteral("select carcod from car join conf on confempparcod = carempparcod "
                                             "where carcod = :0 and carempparcod = :1 and "
                                             "coalesce(conf_usa_conf_cega, 'N') = 'S' and "
                                             "coalesce(car_conf_cega_liberado, 'N') <> 'S'"),
                              QVariantList{Carga, Empresa})) {
            banco.Rollback();
            FecharAguarde();
            MostrarMensagem(QStringLiteral("Este carregamento não foi liberado pela conferência cega."),
                            tmAdvertencia);
            return true;
        }
        // An order of the load with nothing loaded would be left without its invoice on an invoiced load: it
        // leaves the load (and the run), and the user is told once the run is committed.
        QList<int> retirados;
        if (Carga > 0) {
            retirados = TServicoCarregamento(Carga, Empresa, banco).RetirarPedidosSemCarga();
            for (int p : retirados)
                tomados.removeAll(QString::number(p));
        }
        // The clients and the stock rows are locked by the run after its invoices are written, before their
        // postings.
        if (!tomados.isEmpty() && ConfSim(QStringLiteral("conf_conversao_de_emb_auto")))
            ConverterEmbalagemAutomatica(tomados, Empresa);
        TExecucao(Carga, Empresa, w, Dados, Origem, Progresso).Executar(tomados);
        // The invoiced orders hold no stock any more: the reservations recomputed from the orders, as the other
        // invoicing paths do once after their last invoice.
        RecalcularReservas(dbkuo(), Empresa);
        banco.Commit();
        if (!retirados.isEmpty())
            MostrarMensagem(TServicoCarregamento::AvisoRetirados(retirados), tmInformacao);
    } catch (const EAbort&) {
        banco.Rollback();
        FecharAguarde();
        return true;
    } catch (const std::exception& e) {
        banco.Rollback();
        FecharAguarde();
        MostrarMensagem(QStringLiteral("Problema no faturamento! Contate o suporte técnico.\r\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return false;
    }
    FecharAguarde();
    if (Mensagem)
        MostrarMensagem(QStringLiteral("Faturamento realizado."), tmInformacao);
    return true;
}

} // namespace tavoren
