/*
 * Fills invoices in the sales module's data sets and posts them, so that the sets' own handlers do
 * the postings. FaturarConjuntos owns the transaction: it takes the locks, fixes the run's dates
 * and passes the orders one by one to FaturarPedidoConjuntos. That function splits an order into
 * blocks of lines, asks the database for each block's header and items as JSON, copies them into
 * the sets and posts. The sets and the invoicing context belong to the module and are shared
 * between invoices, so both are prepared anew for each one. A refusal of one order undoes the
 * whole run.
 */
#include "UnFaturamentoConjuntos.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/datamodule/UnDMVen.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

// The record being inserted takes every column of the current row of `origem` that it has (a null one left empty,
// so the column's default applies).
void copiarRegistro(TDataSet& destino, const TDataSet& origem)
{
    // Driven by the destination's columns and matched by name: extra source columns are ignored,
    // and a column the source lacks is cleared like a null one.
    for (int i = 0; i < destino.FieldCount(); ++i) {
        TField& f = destino.Fields(i);
        const TField* o = origem.FindField(f.FieldName());
        if (o && !o->IsNull())
            f.SetValue(o->Value());
        else
            f.Clear();
    }
}

} // namespace

TNotaFaturada FaturarPedidoConjuntos(int Empresa, int Pedido, const TArgumentosFaturamento& A)
{
    TNotaFaturada primeira;
    const QStringList recusas = RecusasFaturamento(Empresa, Pedido);
    if (!recusas.isEmpty()) {
        primeira.Texto = recusas.join(u' ');
        return primeira;
    }
    // Owns a module only when none is open. An existing one is used through the plain pointer and
    // left alive; a temporary one is destroyed on return, also when a posting throws.
    std::unique_ptr<TDMVen> proprio;
    TDMVen* dm = DMVen();
    if (!dm) {
        proprio = std::make_unique<TDMVen>();
        dm = proprio.get();
    }
    // The values are read below by position, from 0 (the operation) to 8 (the guarantor), so a new
    // column belongs at the end of the select.
    const QVariantList p =
        AbrirConsultaValor(QStringLiteral("select pvopnfcod, coalesce(pvppcod, 0), coalesce(pvrcaparcod, 0), "
                                          "coalesce(pvclippprorrog, 0), coalesce(pvvlfrete, 0), "
                                          "coalesce(pvvlseguro, 0), f_uf_destino(pvempparcod, pvcliparcod, "
                                          "pvopnfcod, pvufmf), (select count(*) from pvi where pvipvcod = pvcod "
                                          "and pvipvempparcod = pvempparcod and pviqtdeatecar > 0), "
                                          "coalesce(pvavalparcod, 0) from pv where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{Pedido, Empresa})
            .toList();
    // Rounds up to whole blocks, with at least one: 990 lines give 1979 / 990 = 1, 991 lines give
    // 1980 / 990 = 2, and 0 lines give 0, raised to 1.
    const int blocos = std::max((p.value(7).toInt() + 989) / 990, 1);
    // Populating from a null row of the table gives the result that table's column names and
    // types, which the copy by name relies on.
    TQuery cabecalho(QStringLiteral("select * from jsonb_populate_record(null::nf, cast(:0 as jsonb))"));
    TQuery itens(QStringLiteral("select * from jsonb_populate_recordset(null::nfi, cast(:0 as jsonb))"));
    for (int b = 0; b < blocos; ++b) {
        // Taken once per block and handed to both the header and the items function, so that the
        // two agree on the number.
        const QString numero = AbrirConsultaValor(QStringLiteral("select f_elseqserie(:0, :1)"),
                                                  QVariantList{Empresa, p.value(0)})
                                   .toString();
        cabecalho.Open(AbrirConsultaValor(
            QStringLiteral("select cast(f_nota_pedido_cabecalho(:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, false) "
                           "as text)"),
            QVariantList{A.Usuario, Empresa, Pedido, A.CobrancaBoleto, A.Emissao, A.Saida, A.Transportadora,
                         A.Veiculo, A.Motorista, numero, b == 0}));
        // The block index starts at 0; an order of 991 loaded lines asks for blocks 0 and 1.
        itens.Open(AbrirConsultaValor(QStringLiteral("select cast(f_nota_pedido_itens(:0, :1, :2, :3, :4) as text)"),
                                      QVariantList{Empresa, Pedido, A.Usuario, numero, b}));

        TQuery& nf = dm->QueryNF;
        TQuery& nfi = dm->QueryNFI;
        nf.Open(QVariantList{0, QString(), 0, 0});
        nfi.Open(QVariantList{0, QString(), 0, 0});
        dm->QueryNFILote.Close();
        nf.Append();
        copiarRegistro(nf, cabecalho);
        for (itens.First(); !itens.Eof(); itens.Next()) {
            nfi.Append();
            copiarRegistro(nfi, itens);
            nfi.Post();
        }
        // The context of this invoice: the order's terms, freight and insurance on its first invoice only.
        TContextoFaturamento& c = dm->ContextoFaturamento;
        // The context outlives the invoice. Without this reset, the freight and insurance set for
        // block 0 would be charged again on the next block.
        c = TContextoFaturamento();
        c.Plano = p.value(1).toInt();
        // Read from the header the database built, not from the order, because the run's bank-slip
        // type was given to that function and may have replaced the order's.
        c.Cobranca = cabecalho[u"nftccod"].AsInteger();
        c.Representante = p.value(2).toInt();
        c.DiasAcrescimo = p.value(3).toInt();
        c.Devedor = p.value(8).toInt();
        if (b == 0) {
            c.Frete = TDecimal::DeTexto(p.value(4).toString()).value_or(TDecimal());
            c.Seguro = TDecimal::DeTexto(p.value(5).toString()).value_or(TDecimal());
        }
        c.CobrancaBoleto = A.CobrancaBoleto;
        c.PrimeiraNotaPedido = b == 0;
        c.UfDestino = p.value(6).toString();
        // The header was appended first but is posted last, once its items are in place and the
        // context is complete for the handlers.
        nf.Post();
        // Later blocks leave the result alone, so the caller hears of the order's first invoice
        // only.
        if (primeira.Codigo <= 0) {
            primeira.Codigo = nf[u"nfcod"].AsInteger();
            primeira.Numero = nf[u"nfnum"].AsInteger();
            primeira.Texto = QStringLiteral("Pedido %1 faturado - Nota Fiscal %2/%3")
                                 .arg(Pedido)
                                 .arg(primeira.Numero)
                                 .arg(nf[u"nfserie"].AsString());
        }
    }
    // Runs after each order, with the load looked up from the order itself, so a run started from
    // a list of orders reaches it as well.
    ExecutarComando(QStringLiteral("select f_fechar_carga_faturada(:0, (select pvcarcod from pv where pvcod = :1 and "
                                   "pvempparcod = :2), :3)"),
                    QVariantList{Empresa, Pedido, Empresa, A.Usuario});
    return primeira;
}

bool FaturarConjuntos(int Carga, int Empresa, const QList<int>& Pedidos, const TDadosFaturamento& Dados,
                      bool Mensagem)
{
    TDatabase& banco = dbkuo();
    banco.StartTransaction();
    try {
        // The numbering first, as every invoicing takes it: a second station waits here, then finds the orders
        // invoiced.
        TravarNumeracaoNotas(banco);
        QList<int> pedidos = Pedidos;
        // A load replaces the given list. Its orders are read after the numbering lock, so those
        // invoiced by a run that just finished no longer match the statuses. A given list is not
        // filtered here; its orders meet RecusasFaturamento instead.
        if (Carga > 0) {
            pedidos.clear();
            TQuery q(QStringLiteral("select pvcod from pv where pvcarcod = :0 and pvempparcod = :1 and pvsta in "
                                    "('AA','MP','MT','FN') order by pvcod"));
            q.Open(QVariantList{Carga, Empresa});
            for (; !q.Eof(); q.Next())
                pedidos << q[u"pvcod"].AsInteger();
            ExecutarComando(QStringLiteral("select carcod from car where carcod = :0 and carempparcod = :1 for update"),
                            QVariantList{Carga, Empresa});
        }
        TravarPedidosFaturamento(Empresa, pedidos, banco);
        // Read once, so all the invoices of the run share the same moment.
        const QDateTime agora = ObterDataHoraServidor();
        TArgumentosFaturamento a;
        a.Usuario = ObterCodigoUsuario();
        a.CobrancaBoleto = Dados.CobrancaBoleto;
        // A chosen date takes the server's time of day: at 14:30 the issue is that date at 14:30.
        // Without a date the full clock is used, and for the exit HoraSaida is then ignored.
        a.Emissao = Dados.Emissao.isValid() ? QDateTime(Dados.Emissao, agora.time()) : agora;
        a.Saida = Dados.Saida.isValid() ? QDateTime(Dados.Saida, Dados.HoraSaida.isValid() ? Dados.HoraSaida
                                                                                          : agora.time())
                                        : agora;
        a.Transportadora = Dados.Transportadora;
        a.Veiculo = Dados.Veiculo;
        a.Motorista = Dados.Motorista;
        for (int pedido : pedidos) {
            const TNotaFaturada nota = FaturarPedidoConjuntos(Empresa, pedido, a);
            // Thrown, not skipped: if the third of three orders is refused, the invoices of the
            // first two are rolled back too.
            if (nota.Codigo <= 0)
                throw std::runtime_error(nota.Texto.toStdString());
        }
        RecalcularReservas(banco, Empresa);
        banco.Commit();
    } catch (const EAbort&) {
        // Giving up the wait for the numbering arrives here. It is not reported as an error and
        // returns true, so true alone does not prove that invoices were made.
        banco.Rollback();
        return true;
    } catch (const std::exception& e) {
        banco.Rollback();
        // The shared sets may still hold rows of invoices the rollback has just removed, so they
        // are closed. A temporary module is already gone by now.
        if (TDMVen* dm = DMVen()) {
            dm->QueryNF.Close();
            dm->QueryNFI.Close();
            dm->QueryNFILote.Close();
        }
        MostrarMensagem(QStringLiteral("Problema no faturamento! Contate o suporte técnico.\r\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return false;
    }
    // Shown after the commit, so no lock is held while the user reads it.
    if (Mensagem)
        MostrarMensagem(QStringLiteral("Faturamento realizado."), tmInformacao);
    return true;
}

} // namespace tavoren
