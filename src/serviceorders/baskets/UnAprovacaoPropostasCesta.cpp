/*
 * Approves a list of pending proposals one after another, each in its own transaction, and gathers
 * the outcome for a closing message. For each entry it locks the row, reads the stored proposal
 * into the same structure the screen uses, approves it and, where baskets were asked for, produces
 * it. Both steps share the entry's transaction, so a proposal that cannot be produced is not left
 * approved either. An exception ends only its own entry: it becomes a line in the result and the
 * loop goes on.
 */
#include "UnAprovacaoPropostasCesta.h"

#include "UnAprovacaoPropostaCesta.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

// Takes no lock of its own; a caller that means to save the result must already hold the row. A
// missing proposal comes back with Codigo 0, which AprovarPropostaCesta refuses.
TPropostaCesta LerPropostaCesta(TDatabase& Banco, int Codigo)
{
    TQuery q;
    q.SetDatabase(&Banco);
    q.SetSQL(QStringLiteral("select * from cbprop where cbpropcod = :0"));
    q.Open(QVariantList{Codigo});
    TPropostaCesta p;
    if (q.IsEmpty())
        return p;
    p.Codigo = Codigo;
    // The one-letter codes are trimmed because they are compared by equality ('P', 'A', 'C'); free
    // texts such as the description are kept as stored.
    p.Status = q[u"cbpropsta"].AsString().trimmed();
    p.Descricao = q[u"cbpropdes"].AsString();
    p.LivroPreco = q[u"cbproplpcod"].AsInteger();
    p.Cobranca = q[u"cbproptccod"].AsInteger();
    p.Plano = q[u"cbpropplpgcod"].AsInteger();
    p.ClienteCadastrado = q[u"cbpropcadcli"].AsString().trimmed();
    p.Cliente = q[u"cbpropcliparcod"].AsInteger();
    p.ClienteNome = q[u"cbpropclinome"].AsString();
    p.ClienteCnpj = q[u"cbpropclicnpj"].AsString();
    p.ClienteUf = q[u"cbpropcliuf"].AsString().trimmed();
    p.ClienteMunicipio = q[u"cbpropclimuncod"].AsInteger();
    p.ClienteEmail = q[u"cbpropecliemail"].AsString();
    p.ClienteFone = q[u"cbpropclifone"].AsString();
    p.ClienteContato = q[u"cbpropclicontato"].AsString();
    p.ModoCadastro = q[u"cbpropcadpro"].AsString().trimmed();
    p.CestaReferencia = q[u"cbpropcbprocod"].AsInteger();
    // Held as a whole number of ten-thousandths, 5.25 becoming 52500. Rounded and not cut, since a
    // product such as 5.1 × 10000 may land just below the whole number.
    p.PercentualDesconto = qRound64(q[u"cbproppercdesc"].AsFloat() * 10000.0);
    p.Programada = q[u"cbpropdtprog"].AsDateTime().date();
    // Each of the three notes is put in two members that start out equal, so a later difference
    // between them means the text was changed after this reading.
    p.Observacao = p.ObservacaoCarregada = q[u"cbpropobs"].AsString();
    p.ObservacaoSeparacao = p.ObservacaoSeparacaoCarregada = q[u"cbpropobssep"].AsString();
    p.ObservacaoNota = p.ObservacaoNotaCarregada = q[u"cbpropobsnf"].AsString();
    // The left joins keep an item that has no packaging or no stock row. Its free stock is then 0,
    // as it also is when one of the stock quantities is null or the packaging's units are 0, which
    // nullif turns into NULL before the division.
    TQuery i;
    i.SetDatabase(&Banco);
    i.SetSQL(QStringLiteral(
        "select cbpropiprocod, prodes, cbpropivl, coalesce(trunc((estqtde - estqtderes - estqtdebloq - estqtdepend - "
        "estqtdediverg) / nullif(uvemult, 0)), 0), cbpropiqtde from cbpropi join pro on procod = cbpropiprocod left "
        "join uve on uveprocod = procod and uvetipo = 'P' left join est on estprocod = procod and estempparcod = :0 "
        "where cbpropicbpropcod = :1 order by prodes"));
    i.Open(QVariantList{Sessao().Empresa, Codigo});
    for (i.First(); !i.Eof(); i.Next()) {
        TItemPropostaCesta t;
        t.Produto = i.Fields(0).AsInteger();
        t.Descricao = i.Fields(1).AsString();
        // Money becomes whole cents, 12.35 giving 1235, which is the unit the basket's price is
        // summed in when the proposal is approved.
        t.Preco = qRound64(i.Fields(2).AsFloat() * 100.0);
        t.Disponivel = i.Fields(3).AsFloat();
        t.Quantidade = qRound64(i.Fields(4).AsFloat());
        p.Itens << t;
    }
    return p;
}

TResultadoAprovacaoPropostas AprovarPropostasCesta(TDatabase& Banco, const QList<TPropostaAprovar>& Propostas,
                                                   const std::function<void(int, int, int)>& Progresso)
{
    TResultadoAprovacaoPropostas r;
    int n = 0;
    for (const TPropostaAprovar& a : Propostas) {
        // The position is advanced only here, as nothing but the progress call uses it. It is told
        // before the work, so a proposal that fails has been announced too.
        if (Progresso)
            Progresso(++n, int(Propostas.size()), a.Proposta);
        try {
            // The approval and the production open their own Executar inside this one. This outer
            // call is what ties them together: if the production is refused for lack of stock, the
            // approval is undone with it.
            TControleTransacao::Executar(Banco, [&] {
                // Locked and read again: another workstation may have approved or changed it since it was listed.
                const QString sta = AbrirConsultaValorPorNumero(
                                        Banco, QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 for update"),
                                        a.Proposta)
                                        .toString()
                                        .trimmed();
                if (sta != QLatin1String("P"))
                    throw ERecusaPropostaCesta(QStringLiteral("Proposta já foi aprovada anteriormente."));
                // Read after the lock, so what is approved is the proposal as it stands now and
                // not as it was when the list was shown.
                TPropostaCesta p = LerPropostaCesta(Banco, a.Proposta);
                AprovarPropostaCesta(Banco, p);
                // Comes after the approval because ProduzirPropostaCesta accepts only status 'A'
                // and needs the basket code that the approval stores.
                if (a.Cestas > 0)
                    ProduzirPropostaCesta(Banco, a.Proposta, a.Cestas);
            });
            // Counted only once the transaction has ended without an exception, so Aprovadas plus
            // the number of failures equals the length of the list.
            ++r.Aprovadas;
        } catch (const std::exception& e) {
            // Catches database errors as well as refusals, so that one bad proposal does not stop
            // those after it. Letting it out of the loop would also lose the count of those
            // already approved.
            r.Falhas << TFalhaAprovacaoProposta{a.Proposta, QString::fromUtf8(e.what())};
        }
    }
    return r;
}

QString MensagemAprovacaoPropostas(const TResultadoAprovacaoPropostas& r)
{
    QString s = QStringLiteral("Número de propostas aprovadas: %1").arg(r.Aprovadas);
    if (!r.Falhas.isEmpty()) {
        s += QStringLiteral("\r\nPropostas não aprovadas:");
        // The message is put in last, so a "%1" inside a reason stays as it is. With three
        // proposals and one refused, the text says 2 approved and then has one line with the
        // refused code and its reason.
        for (const TFalhaAprovacaoProposta& f : r.Falhas)
            s += QStringLiteral("\r\n%1 - %2").arg(f.Proposta).arg(f.Mensagem);
    }
    return s;
}

} // namespace tavoren
