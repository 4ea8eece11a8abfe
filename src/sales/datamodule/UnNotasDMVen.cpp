// The invoice data sets of the sales data module: QueryNF (header), QueryNFI (items) and QueryNFILote (lots of an
// item). A billing routine opens them empty, inserts the header and its items (and the lots it chose), sets the
// invoicing context and posts the header inside its own transaction; the handlers below complete the header and post
// the invoice through the postings every invoicing path shares (f_totalizar_nota, f_lancar_nota: status history,
// NF-e record, stock and lots through the stock functions, receivable, the order "FT", the accompanying simple
// shipment) and lay the receivable's titles down through the money's owner. They write no stock and no money
// themselves. Any error raises out of the post: the caller rolls its transaction back.

#include "UnDMVen.h"

#include "finance/services/UnTitulosNota.h"
#include "framework/data/EventosConsulta.h"

namespace tavoren {

namespace {

// Both names of a column the invoice tables keep twice (the trigger copies only one written alone).
void definir(TDataSet& d, const char* a, const char* b, const QVariant& v)
{
    d[a].SetValue(v);
    d[b].SetValue(v);
}

TDecimal valor(const TDataSet& d, const char* a, const char* b)
{
    return d[b].IsNull() ? d[a].AsDecimal() : d[b].AsDecimal();
}

void somar(TDataSet& d, const char* a, const char* b, TDecimal v)
{
    const TDecimal total = valor(d, a, b) + v;
    d[a].SetAsDecimal(total);
    d[b].SetAsDecimal(total);
}

} // namespace

void TDMVen::LigarNotas()
{
    QueryNF.OnNewRecord = [](TDataSet& d) {
        for (const char* c : {"nfvc", "nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp", "nfvf", "nfvs",
                              "nfvodesp", "nfvodesc", "nfvipi", "nfvisento", "nfvoutros", "nfpesob", "nfpesol",
                              "nfvol"})
            d[c].SetAsInteger(0);
        d[u"nfmodelo"].SetAsString(QStringLiteral("55"));
    };
    QueryNFI.OnNewRecord = [this](TDataSet& d) {
        d[u"nfinfempparcod"].SetValue(QueryNF[u"nfempparcod"].Value());
        d[u"nfinfparcod"].SetValue(QueryNF[u"nfparcod"].Value());
        for (const char* c : {"nfivbcicms", "nfialiqicms", "nfivbcicmsret", "nfivret", "nfivisento", "nfivoutros",
                              "nfivdesc", "nfi_frete", "nfi_seguro"})
            d[c].SetAsInteger(0);
    };

    QueryNF.BeforePost = [this](TDataSet& d) {
        TContextoFaturamento& c = ContextoFaturamento;
        if (d[u"nfvodesc"].IsNull() && d[u"nfvldesc"].IsNull())
            definir(d, "nfvodesc", "nfvldesc", 0);
        if (d[u"nfcod"].IsNull())
            d[u"nfcod"].SetValue(AbrirConsultaValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
        const int operacao = d[u"nfopnfcod"].AsInteger();
        if (operacao != c.Operacao) {
            const QVariantList o =
                AbrirConsultaValor(QStringLiteral("select opnfcod, trim(opnfsta), trim(opnftopnfcod), opnfcpr, "
                                                  "opnf_conta_id, opnf_cc_id from opnf where opnfcod = :0"),
                                   operacao)
                    .toList();
            c.Operacao = operacao;
            c.OperacaoStatus = o.value(1).toString();
            c.OperacaoTipo = o.value(2).toString();
            c.GeraReceber = o.value(3).toString();
            c.Conta = o.value(4).toInt();
            c.CentroCusto = o.value(5).toInt();
        }
        if (c.Plano > 0)
            d[u"nfppcod"].SetAsInteger(c.Plano);
        if (c.Cobranca > 0)
            d[u"nftccod"].SetAsInteger(c.Cobranca);
        if (c.Representante > 0)
            d[u"nfrcaparcod"].SetAsInteger(c.Representante);
        d[u"nfqtdediasp"].SetAsInteger(c.DiasAcrescimo);
        if (c.GeraReceber == QLatin1String("S")) {
            // The plan of the installments, the client's own first; the client's bank-slip and other expenses per
            // installment of the order's receivable.
            const QVariantList plano =
                AbrirConsultaValor(QStringLiteral("select tipo, parcelas from f_plano_cliente(:0, :1)"),
                                   QVariantList{d[u"nfparcod"].Value(), d[u"nfppcod"].Value()})
                    .toList();
            c.TipoPlano = plano.value(0).toInt();
            c.Parcelas = plano.value(1).toString();
            const TDecimal despesas = TDecimal::DeTexto(
                AbrirConsultaValor(QStringLiteral("select f_despesas_cliente_nota(:0, :1, :2)"),
                                   QVariantList{d[u"nfpvcod"].Value(), d[u"nfempparcod"].Value(),
                                                d[u"nftccod"].Value()})
                    .toString())
                                          .value_or(TDecimal());
            if (despesas > TDecimal()) {
                somar(d, "nfvodesp", "nfvloutrasdesp", despesas);
                somar(d, "nfvc", "nfvl", despesas);
            }
        }
        if (c.Frete > TDecimal()) {
            somar(d, "nfvc", "nfvl", c.Frete);
            definir(d, "nfvf", "nfvlfrete", c.Frete.Texto());
        }
        if (c.Seguro > TDecimal()) {
            somar(d, "nfvc", "nfvl", c.Seguro);
            definir(d, "nfvs", "nfvlseguro", c.Seguro.Texto());
        }
    };
    QueryNF.AfterPost = [this](TDataSet&) { LancarNota(); };

    // Another header: its items and the lots of its first item, unless the billing routine is still filling them.
    QueryNF.AfterScroll = [this](TDataSet& d) {
        if (d.IsEditing() || QueryNFI.UpdatesPending() || (QueryNFILote.Active() && QueryNFILote.UpdatesPending()))
            return;
        const QVariantList chave{d[u"nfnum"].Value(), d[u"nfserie"].Value(), d[u"nfparcod"].Value(),
                                 d[u"nfempparcod"].Value()};
        QueryNFI.Open(chave);
        if (QueryNFILote.Active()) {
            QVariantList lotes = chave;
            lotes << QueryNFILote.Params(4).Value << QueryNFILote.Params(5).Value;
            QueryNFILote.Open(lotes);
        }
    };
}

void TDMVen::LancarNota()
{
    TDataSet& nf = QueryNF;
    const QVariant codigo = nf[u"nfcod"].Value();
    const QVariant numero = nf[u"nfnum"].Value(), serie = nf[u"nfserie"].Value();
    nf.ApplyUpdates();
    if (QueryNFI.Active() && QueryNFI.UpdatesPending()) {
        TControlesDesligados desligados(QueryNFI);
        for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
            QueryNFI.Edit();
            QueryNFI[u"nfinfcod"].SetValue(codigo);
            QueryNFI[u"nfinfnum"].SetValue(numero);
            QueryNFI[u"nfinfserie"].SetValue(serie);
            QueryNFI.Post();
        }
        QueryNFI.ApplyUpdates();
    }
    const bool lotes = QueryNFILote.Active() && QueryNFILote.UpdatesPending();
    if (lotes) {
        TControlesDesligados desligados(QueryNFILote);
        for (QueryNFILote.First(); !QueryNFILote.Eof(); QueryNFILote.Next()) {
            QueryNFILote.Edit();
            QueryNFILote[u"nfilotenfcod"].SetValue(codigo);
            definir(QueryNFILote, "nfiltnfnum", "nfilotenfnum", numero);
            definir(QueryNFILote, "nfiltnfserie", "nfilotenfserie", serie);
            QueryNFILote.Post();
        }
        QueryNFILote.ApplyUpdates();
    }

    // The postings every invoicing path shares: the observation, the totals with freight, insurance and expenses
    // spread over the items, then status, NF-e record, stock and lots, receivable, the order, the simple shipment.
    const TContextoFaturamento& c = ContextoFaturamento;
    const QVariant usuario = ObterCodigoUsuario();
    if (nf[u"nfpvcod"].AsInteger() > 0)
        ExecutarComando(QStringLiteral("select f_observacao_nota(:0, :1, :2, :3)"),
                        QVariantList{codigo, nf[u"nfempparcod"].Value(), nf[u"nfpvcod"].Value(),
                                     c.PrimeiraNotaPedido});
    ExecutarComando(QStringLiteral("select f_totalizar_nota(:0, :1)"), QVariantList{codigo, c.UfDestino});
    ExecutarComando(QStringLiteral("select f_lancar_nota(:0, :1, :2, :3)"),
                    QVariantList{codigo, usuario, c.CobrancaBoleto, c.Devedor});
    LancarTitulosNotas(dbkuo(), {codigo.toInt()}, usuario.toInt());

    nf.CommitUpdates();
    if (QueryNFI.Active())
        QueryNFI.CommitUpdates();
    if (lotes)
        QueryNFILote.CommitUpdates();
}

} // namespace tavoren
