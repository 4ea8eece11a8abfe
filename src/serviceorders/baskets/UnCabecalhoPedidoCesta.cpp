/*
 * Supplies the rules behind the header of a basket order: whether a client may order, which fields
 * are still missing, what the lines cost under a payment plan, and the SQL of the header's
 * searches. Nothing here writes to the database; results go back as values that the screen shows
 * or acts on. The client check also yields the operation filter that the operation search later
 * receives in its context. Within a search, the lookup of a typed code and the list share their
 * conditions, so both accept the same records.
 */
#include "UnCabecalhoPedidoCesta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/FormL.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"

#include <QRegularExpression>
#include <QVariant>

namespace tavoren {

namespace {

// Rounded rather than cut, as a decimal such as 19.99 times 100 may fall just under the whole
// number; 1500.5 gives 150050.
qint64 centavos(const QVariant& v) { return qRound64(v.toDouble() * 100.0); }

// A database money value in millionths, read from its text so that no binary double rounds it.
qint64 milionesimos(const QVariant& v)
{
    // A null price counts as 0, and so does text that cannot be read as a number.
    if (v.isNull())
        return 0;
    // The database writes a dot and LerNumeroCesta is given a comma: "12.34" is passed as "12,34"
    // and comes back as 12340000 millionths.
    QString t = v.toString().trimmed();
    return LerNumeroCesta(t.replace(u'.', u','), kUnidadeValor).value_or(0);
}

} // namespace

// Returns empty text when nothing blocks the client. The company matters only for the number of
// days tolerated; the documents are searched by client alone, whichever company they belong to.
QString MotivoBloqueioClienteCesta(TDatabase& Banco, int Cliente, int Empresa)
{
    // A company without a row in conf gives 0 days. The test is "at least", so with 5 a parcel due
    // five days ago blocks and one due four days ago does not; with 0 a parcel due today already
    // blocks.
    const int dias =
        AbrirConsultaValorPorNumero(Banco, QStringLiteral("select confdiasatraso from conf where confempparcod=:0"),
                                    Empresa)
            .toInt();
    // The second test overwrites the first, so a client with both an overdue parcel and a returned
    // cheque is told of the cheque.
    QString motivo;
    if (ExisteRegistroPorNumero(Banco,
                                QStringLiteral("select 'ATRASOU' from doc where docsta not in ('BA','EX','RN') and "
                                               "docdevparcod=:0 and doctipo='CRC' group by docdvenc having "
                                               "(cast(now() as date) - docdvenc)>=:1 limit 1"),
                                QVariantList{Cliente, dias}))
        motivo = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a "
                                "movimentação do cliente.");
    if (ExisteRegistroPorNumero(Banco,
                                QStringLiteral("select 'DEVOLVEU' from doc where docsta='DD' and docdevparcod=:0 and "
                                               "doctipo='CRC'"),
                                Cliente))
        motivo = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a "
                                "movimentação do cliente.");
    return motivo;
}

// The steps run in this order: client found, automatic block, manual block, then the data. A
// refusal rebuilds the result from empty, so the screen never gets half of a refused client's
// data; the caller tells a refusal by Recusa not being empty.
TClientePedidoCesta ValidarClientePedidoCesta(TDatabase& Banco, int Cliente, int Empresa,
                                              const std::function<bool(const QString&)>& Negociar)
{
    TClientePedidoCesta r;
    // The restrictive filter is the starting point and is lifted only at the end, when the
    // document is known. Every early return keeps it or sets it again.
    r.FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
    // No client chosen is not an error here: the result is empty and without a refusal.
    // ValidarCabecalhoPedidoCesta is the one that demands a client.
    if (Cliente <= 0)
        return r;
    const QVariantList c = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("Select clibloq,parcnpjcpf,parfan,clitctccod,tcdes,clibloqauto,"
                                              "cli_plano_pagamento,plpgdes,clinegociacao,cliloccod,cliracod from par "
                                              "join cli on cliparcod=:0 and cliparcod=parcod left join clitc on "
                                              "clitcseq=1 and clitccliparcod=cliparcod left join tc on clitctccod=tccod "
                                              "left join plpg on cli_plano_pagamento = plpgcod"),
                               Cliente)
                               .toList();
    if (c.isEmpty()) {
        r.Recusa = QStringLiteral("Cliente não encontrado.");
        return r;
    }
    // Filled only when the client has a plan of its own; otherwise the plan stays as in an empty
    // result.
    if (c.value(6).toInt() > 0) {
        r.Plano = c.value(6).toInt();
        r.DescricaoPlano = c.value(7).toString().trimmed();
    }
    // The documents are searched only for clients marked for automatic blocking; for the others
    // overdue parcels and returned cheques do not matter here.
    if (c.value(5).toString().trimmed() == QLatin1String("S")) {
        const QString motivo = MotivoBloqueioClienteCesta(Banco, Cliente, Empresa);
        if (!motivo.isEmpty()) {
            const bool negocia = c.value(8).toString().trimmed() == QLatin1String("S");
            // The question is asked only when the client is marked for negotiation and the caller
            // gave a way to ask. Without the callback the client is refused, and so it is when the
            // answer is no.
            if (!(negocia && Negociar
                  && Negociar(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para "
                                             "aceitar pedidos nessa situação. Deseja continuar?")))) {
                // Discards the plan already filled in above. The reset empties the filter too,
                // which is why it is set again before returning.
                r = TClientePedidoCesta();
                r.Recusa = motivo;
                r.AbrirAnalise = true;
                r.FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
                return r;
            }
        }
    }
    // Tested after the automatic block, so a client who was let through by negotiation can still
    // be refused here; this block offers no question.
    if (c.value(0).toString().trimmed() == QLatin1String("S")) {
        r = TClientePedidoCesta();
        r.Recusa = QStringLiteral("Cliente Bloqueado.");
        // The book of no client, as the header shows after clearing it.
        r.Livro = LivroClienteCesta(Banco, 0, Empresa);
        r.FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
        return r;
    }
    r.Documento = c.value(1).toString().trimmed();
    r.Fantasia = c.value(2).toString().trimmed();
    r.Cobranca = c.value(3).toInt();
    r.DescricaoCobranca = c.value(4).toString().trimmed();
    // Both limits end up in cents, so they can be compared with each other.
    // ObterLimiteCreditoDisponivel gives its value in whole currency units, hence the factor 100.
    r.Limite = centavos(AbrirConsultaValorPorNumero(Banco, QStringLiteral("Select clilim from cli where cliparcod=:0"),
                                                    Cliente));
    r.LimiteDisponivel = qRound64(ObterLimiteCreditoDisponivel(Cliente, 0, Banco) * 100.0);
    r.Livro = LivroClienteCesta(Banco, Cliente, Empresa);
    // Punctuation is dropped before counting digits. A CNPJ has 14 and a CPF 11, so more than 11
    // lifts the filter; a CPF, or a client with no document, keeps only the operations marked as
    // sold to a CPF.
    QString digitos = r.Documento;
    digitos.remove(QRegularExpression(QStringLiteral("\\D")));
    r.FiltroOperacao = digitos.size() > 11 ? QString() : QStringLiteral(" and eol_vende_cpf = 'S' ");
    return r;
}

// Stops at the first failure and names the field to go to, so the order of the tests is the order
// in which the user is led through the header.
TFalhaCabecalhoCesta ValidarCabecalhoPedidoCesta(const TCabecalhoPedidoCesta& c,
                                                  const std::function<bool(int, int)>& PrazoAceito)
{
    if (c.Representante <= 0)
        return {QStringLiteral("Informe o ") + c.RotuloRepresentante + QStringLiteral("."), QStringLiteral("EditRCA")};
    if (c.Cliente <= 0)
        return {QStringLiteral("Informe o Cliente."), QStringLiteral("EditCliente")};
    // Only the presence of a date is asked for; whether it is past or future is not judged here.
    if (!c.DataProgramada)
        return {QStringLiteral("Informe a Data de Programação."), QStringLiteral("EditDtProg")};
    if (c.Plano <= 0)
        return {QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("EditPlano")};
    // Asked only after client and plan are known to be above 0, so the callback never gets an
    // empty code. Without a callback the term is not checked.
    if (PrazoAceito && !PrazoAceito(c.Plano, c.Cliente))
        return {QStringLiteral("Prazo maior que o permitido."), QStringLiteral("EditPlano")};
    if (c.Operacao <= 0)
        return {QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("EditOperacao")};
    // Empty message and empty field mean that the header is complete.
    return {};
}

// Reprices an order after its plan changed. The prices come from the callback, so that this
// function stays free of the database; PrecoPlanoLinhaCesta has the matching result type.
void RecalcularPrecosPlanoCesta(
    TPedidoCesta& Pedido, const std::function<std::optional<std::pair<qint64, qint64>>(const TLinhaCesta&)>& Precos)
{
    for (TLinhaCesta& l : Pedido.Linhas) {
        // A line for which no price is found keeps its old table and sale prices and does not fall
        // to zero.
        if (const auto p = Precos(l)) {
            l.ValorTabela = p->first;
            l.ValorVenda = p->second;
        }
        // Done for every line, repriced or not, so that the total agrees with the price and
        // quantity the line now holds.
        l.ValorTotal = ValorQuantidadeCesta(l.ValorVenda, l.Quantidade);
    }
    // Has to follow the loop, as the order's totals depend on the line totals just set.
    RecalcularTotaisPedido(Pedido);
}

// The price function works out the prices for the book, rep, client, plan and collection type, and
// the where clause picks this line's product and packaging. Prices are rounded to cents in SQL and
// returned in millionths: 12.346 becomes 12.35 and then 12350000.
std::optional<std::pair<qint64, qint64>> PrecoPlanoLinhaCesta(TDatabase& Banco, const TLinhaCesta& Linha, int Livro,
                                                              int Representante, int Cliente, int Plano, int Cobranca)
{
    const QVariantList r = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral("select round(fprvltab,2),round(fprvlven,2) from f_preco(:0,:1,:2,:3,:4) "
                                              "where fprprocod=:5 and fprembcod=:6"),
                               QVariantList{Livro, Representante, Cliente, Plano, Cobranca, Linha.Produto,
                                            Linha.Embalagem})
                               .toList();
    // No row and a null sale price both mean "no price", which makes the recalculation keep the
    // old values. A null table price alone does not: it comes back as 0 beside the sale price.
    if (r.isEmpty() || r.value(1).isNull())
        return std::nullopt;
    return std::make_pair(milionesimos(r.value(0)), milionesimos(r.value(1)));
}

namespace {

// The client's reps: its main one and its alternatives, :1 the client.
const char* const kRepresentantesCliente =
    "(select clircaparcod as rcaparcod, cast('PRINCIPAL' as char(12)) as sta from cli where cliparcod = :1 union "
    "select clircarcaparcod, cast('ALTERNATIVO' as char(12)) from clirca where clircacliparcod = :1) r join rca on "
    "rca.rcaparcod = r.rcaparcod join par on parsit='A' and rca.rcaparcod=parcod";

// The rep's clients: those it serves as main rep or as an alternative, :1 the rep.
const char* const kClientesRepresentante =
    "(clircaparcod = :1 or exists (select 1 from clirca where clircacliparcod = cliparcod and clircarcaparcod = :1))";

// The client's collection types that take commission; a bank slip only where the company has its layout. :1 the
// client, :2 the company.
const char* const kCobrancasCliente =
    "clitccliparcod = :1 and (tccom = 'S') and case when tctdoc = 'BO' then coalesce((select tbebolcod from tbe "
    "where tbetccod = tccod and tbeempparcod = :2 limit 1), 0) > 0 else true end";

// Kept in one place because the typed-code lookup and the list both show it, and an operation must
// read the same either way.
const char* const kDescricaoOperacao = "Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))";

// Texts go through fromUtf8 because the titles have accents. A name or title left out becomes an
// empty string, and each column is searched by any part of its text.
TColunaBusca coluna(const char* expressao, const char* nome = nullptr, const char* titulo = nullptr)
{
    return TColunaBusca(QString::fromUtf8(expressao), nome ? QString::fromUtf8(nome) : QString(), bcQualquerParte,
                        titulo ? QString::fromUtf8(titulo) : QString());
}

} // namespace

// In every Chave the marker :0 is the typed code, and Valores holds what follows from :1 on. The
// lists have no typed code but keep their markers starting at :1, which lets one SQL fragment
// serve both; renumbering a fragment means changing both uses.
TSQLPesquisaCesta MontarSQLPesquisa(TCampoPesquisaCesta Campo, const TContextoPesquisaCesta& c)
{
    TSQLPesquisaCesta r;
    switch (Campo) {
    case TCampoPesquisaCesta::Representante:
        // With a client chosen only its own reps are accepted, and the extra column tells the main
        // one from the alternatives. Without one any active rep will do, and the lookup needs no
        // value besides the code.
        if (c.Cliente > 0) {
            r.Chave = QStringLiteral("select pardes from ") + QLatin1String(kRepresentantesCliente)
                + QStringLiteral(" where rca.rcaparcod = :0");
            r.Valores = {c.Cliente};
            r.Lista = TConsultaBusca({coluna("rca.rcaparcod", "rcaparcod", "Código"), coluna("pardes", "Descrição"),
                                      coluna("parcnpjcpf", "CNPJ_CPF"), coluna("r.sta", "STA")},
                                     QString::fromUtf8(kRepresentantesCliente), {}, {c.Cliente});
        } else {
            r.Chave = QStringLiteral("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod");
            r.Lista = TConsultaBusca({coluna("rcaparcod", nullptr, "Código"), coluna("pardes", "Descrição"),
                                      coluna("parcnpjcpf", "CNPJCPF")},
                                     QStringLiteral("par join rca on parsit='A' and rcaparcod=parcod"));
        }
        break;
    case TCampoPesquisaCesta::Cliente:
        // Accepts an active client only if the context's rep serves it, so typing a code cannot
        // get round what the list leaves out.
        r.Chave = QStringLiteral("select pardes from par join cli on cliparcod = parcod where cli.cliparcod =:0 and "
                                 "parsit='A' and ")
            + QLatin1String(kClientesRepresentante);
        r.Valores = {c.Representante};
        r.Lista = TConsultaBusca({coluna("cliparcod", nullptr, "Código"), coluna("pardes", "Descrição"),
                                  coluna("parcnpjcpf", "CNPJCPF"), coluna("parfan", "Fantasia"), coluna("clibloq")},
                                 QStringLiteral("par join cli on cliparcod = parcod"),
                                 QStringLiteral("parsit='A' and ") + QLatin1String(kClientesRepresentante),
                                 {c.Representante});
        break;
    case TCampoPesquisaCesta::Plano:
        // The join on clipz is what limits the plans: for a client with clipz 30, a plan with
        // plpgpzmedio 28 is found and one with 45 is not.
        r.Chave = QStringLiteral("select plpgdes from plpg join cli on cliparcod = :1 and plpgpzmedio <= clipz where "
                                 "plpgdisp='S' and plpgcod = :0");
        r.Valores = {c.Cliente};
        r.Lista = TConsultaBusca({coluna("plpgcod", nullptr, "Código"), coluna("plpgdes", nullptr, "Descrição")},
                                 QStringLiteral("plpg join cli on cliparcod = :1 and plpgpzmedio <= clipz"),
                                 QStringLiteral("plpgdisp='S'"), {c.Cliente});
        break;
    case TCampoPesquisaCesta::Cobranca:
        // Both values are needed: :1 picks the client's rows, and :2 the company in which a 'BO'
        // type must have its tbe row.
        r.Chave = QStringLiteral("select tcdes from clitc join tc on tccod = clitctccod where tccod = :0 and ")
            + QLatin1String(kCobrancasCliente);
        r.Valores = {c.Cliente, c.Empresa};
        r.Lista = TConsultaBusca({coluna("clitctccod", nullptr, "Código"), coluna("tcdes", "Descrição")},
                                 QStringLiteral("clitc join tc on tccod = clitctccod"),
                                 QString::fromUtf8(kCobrancasCliente), {c.Cliente, c.Empresa});
        break;
    case TCampoPesquisaCesta::Operacao: {
        // Both pieces are of fixed sets: the status list ObterFiltroStatusOperacao gives and the document's filter.
        const QString filtro = c.FiltroOperacao.trimmed().isEmpty() ? QString() : QStringLiteral(" and eol_vende_cpf = 'S' ");
        // One condition for lookup and list alike. The caller's filter text is only tested for
        // being empty and never copied into the SQL, so changing its wording there has no effect
        // here.
        const QString condicao = QStringLiteral("opnfsit = 'A' and opnfsta in ")
            + ObterFiltroStatusOperacao(c.StatusOperacao, c.TemLinha) + QStringLiteral(" and opnfnat='S' ") + filtro;
        r.Chave = QStringLiteral("select ") + QLatin1String(kDescricaoOperacao)
            + QStringLiteral(" as Descrição from opnf join eol on eolopnfcod = opnfcod and eolempparcod = :1 where "
                             "opnfcod=:0 and ")
            + condicao;
        r.Valores = {c.Empresa};
        r.Lista = TConsultaBusca({coluna("opnfcod", nullptr, "Código"), coluna(kDescricaoOperacao, "Descrição")},
                                 QStringLiteral("opnf join eol on eolopnfcod = opnfcod and eolempparcod = :1"), condicao,
                                 {c.Empresa});
        break;
    }
    // Has only a list and no Chave, so a typed order code has no lookup here. The left join to pv
    // with "pvcbopcod is null" keeps just the orders that no sales order refers to.
    case TCampoPesquisaCesta::OrdemProducao:
        // Produced orders of the company not yet turned into a sales order, newest first.
        r.Lista = TConsultaBusca({coluna("opcbpropcod", "Proposta"), coluna("cast(opcod as varchar(60))", "OP"),
                                  coluna("opcadhorario", "Horario"), coluna("cliparcod", "CodCli"),
                                  coluna("c.parfan", "Cliente"), coluna("r.parfan", "Vendedor")},
                                 QStringLiteral("op join cbprop on cbpropcod = opcbpropcod join cli on cliparcod = "
                                                "cbpropcliparcod join par c on c.parcod = cliparcod join par r on "
                                                "r.parcod = cbpropcadusuparcod left join pv on pvcbopcod = opcod"),
                                 QStringLiteral("opempparcod = :1 and pvcbopcod is null and opsta = 'PD'"),
                                 {c.Empresa});
        r.Lista.BuscarPor(1, TOrdemBusca::obDescendente);
        // Keeps the list to 100 rows; with the descending order set just before, those are the
        // latest ones.
        r.Lista.Limitar(true, 100);
        break;
    }
    return r;
}

// Empty text means no restriction: a rep without any row in rcapro may sell every product, while a
// single row there limits it to the products listed.
QString FiltroProdutosRCA(TDatabase& Banco, int Representante, const QString& Marcador)
{
    // The test for 0 comes first and saves the query when no rep is chosen.
    if (Representante <= 0
        || !ExisteRegistroPorNumero(Banco, QStringLiteral("select rcaprorcaparcod from rcapro where rcaprorcaparcod =:0"),
                                    Representante))
        return {};
    // Starts with " and", so it has to be appended to an existing where clause of a query in which
    // procod can be seen. Marcador goes into the SQL as it is: it must be a parameter marker such
    // as ":3", to which the caller binds the rep.
    return QStringLiteral(" and exists (select 1 from rcapro where rcaproprocod = procod and rcaprorcaparcod = ")
        + Marcador + QStringLiteral(")");
}

} // namespace tavoren
