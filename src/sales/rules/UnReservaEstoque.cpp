/*
 * Keeps the reserved stock of a sales order in step with its lines and works out how much of each
 * line the stock can serve. Before an edit, the capture routines copy the order's reservation and
 * lines into lists keyed by packaging. After the save, AtualizarReservaEstoquePedido compares the
 * captured reservation with the current lines and sends only the differences as movements, while
 * RegistrarItensExcluidos logs the lines that are gone. The reservation and availability lists
 * hold base units, quantity times multiplier, so that different packagings of one product can be
 * added together. The captured lists must therefore be filled before the lines change and be
 * passed unchanged to the routines that run after the save.
 */
#include "UnReservaEstoque.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace tavoren {

namespace {

// What tells two keys apart: the product, then the packaging's code, or the sub-segment of a line naming none.
std::tuple<int, int, int> identidade(const TChaveEmbalagem& c)
{
    // A packaging code makes the sub-segment irrelevant: product 10 with code 55 gives {10, 55, 0}
    // whether its sub-segment is 2 or 7, while the same product without a code in sub-segment 2
    // gives {10, 0, 2}. A coded and an uncoded key are never equal, even for the same packaging;
    // linhaPresente bridges that case.
    return c.Embalagem > 0 ? std::tuple{c.Produto, c.Embalagem, 0} : std::tuple{c.Produto, 0, c.SubSegmento};
}

// Adds up the packagings of one product without scanning the whole list, relying on the map being
// ordered by product first. INT_MIN as the sub-segment, with no code, sorts before the product's
// other keys, so lowerBound lands on its first entry.
template <class Lista> double somarProduto(const Lista& lista, int produto)
{
    double soma = 0;
    for (auto it = lista.Nos.lowerBound(TChaveEmbalagem(produto, INT_MIN));
         it != lista.Nos.end() && it.key().Produto == produto; ++it)
        soma += it.value();
    return soma;
}

// Null means the key is absent, which a stored 0 does not. The pointer refers to the value inside
// the map, so it must not be used after the list is cleared or its entry removed.
template <class Lista> auto localizar(const Lista& lista, const TChaveEmbalagem& chave)
{
    const auto it = lista.Nos.constFind(chave);
    return it == lista.Nos.constEnd() ? nullptr : &it.value();
}

// The keys of the lines of a dataset, its position kept.
QSet<TChaveEmbalagem> chavesItens(TDataSet& itens)
{
    QSet<TChaveEmbalagem> chaves;
    itens.VisitarRegistros([&](bool) { chaves.insert(ChaveEmbalagemItem(itens)); });
    return chaves;
}

// Whether a line captured before an edit is still among the lines: by its key, or, for a line of the older layout
// that the edit wrote back naming its packaging (or the other way round), by product and sub-segment.
bool linhaPresente(const QSet<TChaveEmbalagem>& atuais, const TChaveEmbalagem& c)
{
    if (atuais.contains(c))
        return true;
    // Without a sub-segment there is nothing to match by other than the code, and the lookup above
    // has already tried it.
    if (c.SubSegmento <= 0)
        return false;
    return std::any_of(atuais.begin(), atuais.end(), [&](const TChaveEmbalagem& a) {
        // Exactly one of the two keys must lack a code. Code 0 against 55 in the same sub-segment
        // is the same line rewritten; 55 against 56 is another packaging, so the old line counts
        // as removed.
        return a.Produto == c.Produto && a.SubSegmento == c.SubSegmento && (a.Embalagem == 0) != (c.Embalagem == 0);
    });
}

// A quantity added to the product's reserved stock (a negative one releases it): the order's movements are made
// together, through the stock functions, each movement row naming the order.
void somarReservado(QList<TMovimentoReserva>& movimentos, int produto, int empresa, double quantidade)
{
    // Only queued here; the stock changes when MoverReservas receives the whole list. The sign of
    // the quantity picks the text of the movement.
    movimentos << TMovimentoReserva{empresa, produto, quantidade,
                                    quantidade >= 0 ? QStringLiteral("RESERVA DO PEDIDO")
                                                    : QStringLiteral("LIBERACAO DA RESERVA DO PEDIDO")};
}

} // namespace

bool operator<(const TChaveEmbalagem& a, const TChaveEmbalagem& b)
{
    // Order, equality and hash all go through identidade. If one of them compared other fields,
    // the ordered maps and the hashed sets would disagree about which lines are the same.
    return identidade(a) < identidade(b);
}

bool operator==(const TChaveEmbalagem& a, const TChaveEmbalagem& b)
{
    return identidade(a) == identidade(b);
}

size_t qHash(const TChaveEmbalagem& Chave, size_t Semente)
{
    const auto [produto, embalagem, subSegmento] = identidade(Chave);
    return qHashMulti(Semente, produto, embalagem, subSegmento);
}

TChaveEmbalagem ChaveEmbalagemItem(const TDataSet& Itens)
{
    // Data sets without pviuvecod are accepted: the code becomes 0 and the line is identified by
    // its sub-segment. The key takes product, sub-segment and code in that order.
    const TField* embalagem = Itens.FindField(QStringLiteral("pviuvecod"));
    return {Itens[u"pviprocod"].AsInteger(), Itens[u"pviuvessegcod"].AsInteger(),
            embalagem ? embalagem->AsInteger() : 0};
}

// ---- statuses and expressions -------------------------------------------------------------------------------------

bool StatusReservaEstoque(const QString& Status)
{
    // The same five codes are written out in SQLStatusReservaEstoque; a status added to one must
    // be added to the other, or queries and code will disagree on which orders hold stock.
    static const QStringList reservam{QStringLiteral("AA"), QStringLiteral("AB"), QStringLiteral("MP"),
                                      QStringLiteral("MT"), QStringLiteral("FN")};
    return reservam.contains(Status.trimmed());
}

bool PedidoReservaEstoque(const QString& StatusOperacao, const QString& Status)
{
    // An operation status of C overrides the order's own status: such an order reserves nothing,
    // even in AA or FN.
    return StatusOperacao.trimmed() != QLatin1String("C") && StatusReservaEstoque(Status);
}

// Reads the order's status and holds its pv row until the transaction on Banco ends, so another
// save of the same order waits. The lock is useful only if the caller goes on within that
// transaction. The opnf row is read but not locked.
TStatusPedidoTravado TravarStatusPedido(int Pedido, int Empresa, TDatabase& Banco)
{
    const QVariantList pv =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select trim(pvsta), coalesce((select trim(opnfsta) from opnf where opnfcod "
                                          "= pvopnfcod),''), 1 from pv where pvcod = :0 and pvempparcod = :1 for update"),
                           QVariantList{Pedido, Empresa})
            .toList();
    // The constant 1 in the select is there to tell an order that was not found from one whose
    // statuses are empty: without a row, value(2) is 0.
    return {pv.value(2).toInt() == 1, pv.value(0).toString(), pv.value(1).toString()};
}

QString StatusPedido(int Pedido, int Empresa, TDatabase& Banco)
{
    // A plain read without a lock: the status may change right after it. Use TravarStatusPedido
    // when a decision depends on it staying put.
    return AbrirConsultaValor(Banco, QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1"),
                              QVariantList{Pedido, Empresa})
        .toString()
        .trimmed();
}

QString SQLStatusReservaEstoque()
{
    // Ready to follow an "in" within a larger statement, hence the parentheses and the surrounding
    // spaces.
    return QStringLiteral(" ('AA','FN','MT','MP','AB') ");
}

QString SQLEstoqueDisponivelEmbalagem()
{
    // Stock is kept in base units and divided by the packaging's multiplier: 100 in stock less 20
    // reserved, 4 blocked and 4 pending leaves 72, or 6 packagings of 12. The surrounding query
    // must join est and uve, and uvemult must not be 0.
    return QStringLiteral("((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg)/uvemult) ");
}

double ObterQuantidadeDisponivel(const QString& StatusOperacao, const QString& TipoOperacao, int Produto,
                                 int SubSegmento, TDatabase& Banco)
{
    // Both a shared packaging and one of this company can match the sub-segment; the lowest uvecod
    // is taken so that the answer is a single, repeatable row. The company is that of the session.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select f_qtdedisp(estprocod,uvessegcod,estempparcod,:0,:1) from est join uve "
                                             "on uveprocod = estprocod and coalesce(uveestempparcod, estempparcod) = "
                                             "estempparcod and uvessegcod=:2 where estprocod=:3 and estempparcod=:4 "
                                             "order by uvecod limit 1"),
                              QVariantList{StatusOperacao, TipoOperacao, SubSegmento, Produto, Sessao().Empresa})
        .toDouble();
}

double ObterQuantidadeDisponivelEmbalagem(const QString& StatusOperacao, const QString& TipoOperacao, int Embalagem,
                                          TDatabase& Banco)
{
    // Takes the packaging's code directly, so it also serves packagings without a sub-segment,
    // which ObterQuantidadeDisponivel cannot find. A null from the function counts as 0.
    return AbrirConsultaValor(Banco, QStringLiteral("select coalesce(f_qtdedisp_embalagem(:0, :1, :2, :3), 0)"),
                              QVariantList{Embalagem, Sessao().Empresa, StatusOperacao, TipoOperacao})
        .toDouble();
}

bool TravaEstoqueEmpresa(int Empresa, const QString& StatusOperacao, TDatabase& Banco)
{
    // Operations with status C have a setting of their own, so a company can block sales without
    // stock in one kind of operation and not in the other. Any value but "S" means no block.
    const QString coluna = StatusOperacao.trimmed() == QLatin1String("C") ? QStringLiteral("conftravaprodutosemestoquecont")
                                                                           : QStringLiteral("conftravaprodutosemestoque");
    return ValorConf(Banco, coluna, Empresa)
               .toString()
               .trimmed()
           == QLatin1String("S");
}

void BloquearEstoqueProdutos(int Empresa, const QList<int>& Produtos, TDatabase& Banco)
{
    if (Produtos.isEmpty())
        return;
    // The locks are taken in product order and last until the transaction on Banco ends, so the
    // caller must make its stock changes in the same transaction. A product without an est row for
    // the company locks nothing.
    ExecutarComando(Banco,
                    QStringLiteral("select estprocod from est where estempparcod = :0 and estprocod = any(cast(:1 as "
                                   "integer[])) order by estprocod for update"),
                    QVariantList{Empresa, ListaInteiros(Produtos)});
}

// ---- the lists ----------------------------------------------------------------------------------------------------

void RegistrarReservaLista(TListaReserva& Lista, const TChaveEmbalagem& Chave, double Quantidade, double Multiplicador)
{
    // Repeated keys add up: lines of 3 and 2 packagings with multiplier 12 leave 60 base units
    // under one key. A new key starts from 0.
    Lista.Nos[Chave] += Quantidade * Multiplicador;
}

double ObterQuantidadeReservada(const TListaReserva& Lista, const TChaveEmbalagem& Chave)
{
    // An absent key reads as 0; LocalizarReserva is the way to tell it from a key holding 0.
    return Lista.Nos.value(Chave, 0.0);
}

double SomarReservaProduto(const TListaReserva& Lista, int Produto)
{
    return somarProduto(Lista, Produto);
}

const double* LocalizarReserva(const TListaReserva& Lista, const TChaveEmbalagem& Chave)
{
    return localizar(Lista, Chave);
}

void LiberarListaReserva(TListaReserva& Lista)
{
    Lista.Nos.clear();
}

void RegistrarItemLista(TListaItensPedido& Lista, const TChaveEmbalagem& Chave, double Valor, double Quantidade)
{
    // insert replaces, so a repeated packaging keeps the last line's figures instead of a sum. The
    // structure takes quantity first and value second, the reverse of the parameters.
    Lista.Nos.insert(Chave, TItemCapturado{Quantidade, Valor});
}

const TItemCapturado* LocalizarItemLista(const TListaItensPedido& Lista, const TChaveEmbalagem& Chave)
{
    return localizar(Lista, Chave);
}

void LiberarListaItensPedido(TListaItensPedido& Lista)
{
    Lista.Nos.clear();
}

void AcumularDisponibilidade(TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave, double Disponivel,
                             double Pedida, double Multiplicador)
{
    // Stores what can be served, in base units: 8 available against 5 asked with multiplier 12
    // gives 60. An earlier figure for the same key is replaced, not added to.
    Lista.Nos.insert(Chave, qMin(Disponivel, Pedida) * Multiplicador);
}

void ZerarDisponibilidade(TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave)
{
    const auto it = Lista.Nos.find(Chave);
    // Just an existing entry is zeroed; a missing one is not created, so LocalizarDisponibilidade
    // still returns null for it.
    if (it != Lista.Nos.end())
        it.value() = 0;
}

double ObterQuantidadeDisponibilidade(const TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave)
{
    return Lista.Nos.value(Chave, 0.0);
}

double SomarDisponibilidadeProduto(const TListaDisponibilidade& Lista, int Produto)
{
    return somarProduto(Lista, Produto);
}

const double* LocalizarDisponibilidade(const TListaDisponibilidade& Lista, const TChaveEmbalagem& Chave)
{
    return localizar(Lista, Chave);
}

void LiberarListaDisponibilidade(TListaDisponibilidade& Lista)
{
    Lista.Nos.clear();
}

// ---- capture and availability -------------------------------------------------------------------------------------

void CapturarReservaPedido(TListaReserva& Lista, TDataSet& Pedido, TDataSet& Itens, const QString& StatusOperacao)
{
    // Cleared before the status test, so an order that reserves nothing ends with an empty list
    // and not with the previous order's reservation.
    LiberarListaReserva(Lista);
    if (!PedidoReservaEstoque(StatusOperacao, Pedido[u"pvsta"].AsString()))
        return;
    Itens.VisitarRegistros([&](bool) {
        // The reservation counts pviqtdeate, not the ordered pviqtde, and
        // AtualizarReservaEstoquePedido multiplies the same two fields; the comparison there holds
        // only while both agree.
        RegistrarReservaLista(Lista, ChaveEmbalagemItem(Itens), Itens[u"pviqtdeate"].AsFloat(),
                              Itens[u"pviuvemult"].AsFloat());
    });
}

void CapturarItensPedido(TListaItensPedido& Lista, TDataSet& Itens)
{
    // Unlike the reservation, the lines are captured whatever the order's status, because removed
    // lines are logged in any case.
    LiberarListaItensPedido(Lista);
    Itens.VisitarRegistros([&](bool) {
        RegistrarItemLista(Lista, ChaveEmbalagemItem(Itens), Itens[u"pvivv"].AsFloat(), Itens[u"pviqtde"].AsFloat());
    });
}

void CalcularDisponibilidadeItens(const TListaReserva& Reserva, TListaDisponibilidade& Disponibilidade, int Pedido,
                                  const QString& TipoOperacao, const QString& StatusOperacao)
{
    LiberarListaDisponibilidade(Disponibilidade);
    // A line is read in the packaging it names (one made on the product register has no sub-segment), one naming
    // none in its sub-segment's.
    TQuery q(QStringLiteral("Select pviprocod,pviuvessegcod,pviuvecod,pviuvemult,pviqtde,f_qtdedisp_embalagem(uvecod,"
                            "estempparcod,:0,:1) as qtdedisp,pvsta from pv join pvi on pvcod = pvipvcod and pvempparcod "
                            "= pvipvempparcod join est on estprocod = pviprocod and estempparcod = pvipvempparcod join "
                            "uve on uveprocod = estprocod and coalesce(uveestempparcod, estempparcod) = estempparcod "
                            "and uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, estempparcod) "
                            "where pvipvcod =:2 and pvipvempparcod =:3 order by pviprocod,pviuvessegcod"));
    // Works from the lines saved in the database for the session's company, not from a data set
    // being edited.
    q.Open(QVariantList{StatusOperacao, TipoOperacao, Pedido, Sessao().Empresa});
    for (; !q.Eof(); q.Next()) {
        const TChaveEmbalagem chave = ChaveEmbalagemItem(q);
        const double multiplicador = q[u"pviuvemult"].AsFloat();
        const double pedida = q[u"pviqtde"].AsFloat();
        // A negative free quantity is raised to 0 before the order's own reservation is added
        // back, so a shortage does not eat into what the order already holds.
        const double livre = qMax(q[u"qtdedisp"].AsFloat(), 0.0);
        // Each line sees what earlier lines took, because the list is filled as the loop advances.
        // With 120 units free and no reservation, a line asking 6 boxes of 12 stores 72; a
        // following line in single units then has 120 - 72 = 48 left, even if it asks for 60.
        double disponivel = qMax(CalcularDisponivelItem(StatusOperacao, q[u"pvsta"].AsString(), Reserva,
                                                        Disponibilidade, chave, multiplicador, livre),
                                 0.0);
        disponivel = qMin(disponivel, pedida);
        AcumularDisponibilidade(Disponibilidade, chave, disponivel, pedida, multiplicador);
    }
}

double CalcularDisponivelItem(const QString& StatusOperacao, const QString& Status, const TListaReserva& Reserva,
                              const TListaDisponibilidade& Disponibilidade, const TChaveEmbalagem& Chave,
                              double Multiplicador, double Livre)
{
    // Without a multiplier base units cannot be converted to packagings, so the free quantity is
    // returned unadjusted and the divisions below are avoided.
    if (Multiplicador == 0)
        return Livre;
    // What the product's other packagings were given, turned into this packaging's units. The
    // line's own key is taken out so that it does not compete with itself.
    const double outrasEmbalagens = (SomarDisponibilidadeProduto(Disponibilidade, Chave.Produto)
                                     - ObterQuantidadeDisponibilidade(Disponibilidade, Chave))
        / Multiplicador;
    // The order's own reservation is available to it and is added back. With 2 free, 36 units
    // reserved, multiplier 12 and 12 units given to another packaging, the result is 2 + 3 - 1 =
    // 4. It can be negative, and the caller clamps it.
    if (PedidoReservaEstoque(StatusOperacao, Status))
        return Livre + SomarReservaProduto(Reserva, Chave.Produto) / Multiplicador - outrasEmbalagens;
    return Livre - outrasEmbalagens;
}

// ---- after the save -----------------------------------------------------------------------------------------------

void AtualizarReservaEstoquePedido(const TListaReserva& Reserva, TDataSet& Pedido, TDataSet& Itens,
                                   const QString& StatusOperacaoAntes, const QString& StatusOperacao,
                                   const QString& StatusAntes, TDatabase& Banco)
{
    const bool operacaoAntesC = StatusOperacaoAntes.trimmed() == QLatin1String("C");
    const bool operacaoAgoraC = StatusOperacao.trimmed() == QLatin1String("C");
    // With status C before and after, there was no reservation and there will be none, so nothing
    // is locked or moved.
    if (operacaoAntesC && operacaoAgoraC)
        return;
    const int empresa = Pedido[u"pvempparcod"].AsInteger();
    // The order named by the movements (a data set of the header without its key names none).
    const TField* codigo = Pedido.FindField(QStringLiteral("pvcod"));
    const int pedido = codigo ? codigo->AsInteger() : 0;

    // The rows this change touches, locked in product order first: two saves never wait on each other in a circle.
    QList<int> produtos;
    // Products of the old reservation and of the current lines are both needed, since a removed
    // line appears only in the former and a new one only in the latter.
    for (auto it = Reserva.Nos.begin(); it != Reserva.Nos.end(); ++it)
        produtos << it.key().Produto;
    Itens.VisitarRegistros([&](bool) { produtos << Itens[u"pviprocod"].AsInteger(); });
    std::sort(produtos.begin(), produtos.end());
    // unique drops only neighbouring repeats, so the sort has to come first.
    produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
    BloquearEstoqueProdutos(empresa, produtos, Banco);

    QList<TMovimentoReserva> movimentos;
    const auto mover = [&] {
        MoverReservas(Banco, movimentos, QStringLiteral("PEDIDO DE VENDA"), pedido, Sessao().Usuario);
    };
    // Returns the captured quantities, not those of the current lines, which may have been edited
    // since. Entries at 0 or below hold nothing to release.
    const auto liberarTudo = [&] {
        for (auto it = Reserva.Nos.begin(); it != Reserva.Nos.end(); ++it)
            if (it.value() > 0)
                somarReservado(movimentos, it.key().Produto, empresa, -it.value());
    };
    // An order passing to status C gives up its whole reservation, whatever its own status says.
    if (!operacaoAntesC && operacaoAgoraC) {
        liberarTudo();
        mover();
        return;
    }
    // The operation can no longer be C at this point, so the order's own status alone decides
    // whether it reserves.
    const bool reservaAgora = StatusReservaEstoque(Pedido[u"pvsta"].AsString());
    // Leaving the reserving statuses releases everything at once; comparing line by line would be
    // pointless, as no line keeps a reservation.
    if (StatusReservaEstoque(StatusAntes) && !reservaAgora) {
        liberarTudo();
        mover();
        return;
    }
    TControlesDesligados controles(Itens);
    if (reservaAgora) {
        // Per packaging: lines that repeat one are summed, as the reservation was captured.
        QMap<TChaveEmbalagem, QPair<double, int>> agora; // base units, the lines' company
        Itens.VisitarRegistros([&](bool) {
            auto& no = agora[ChaveEmbalagemItem(Itens)];
            no.first += Itens[u"pviqtdeate"].AsFloat() * Itens[u"pviuvemult"].AsFloat();
            no.second = Itens[u"pvipvempparcod"].AsInteger();
        });
        for (auto it = agora.cbegin(); it != agora.cend(); ++it) {
            // Only the difference moves: 60 units now against 36 captured reserves 24 more, and 24
            // against 36 releases 12. For an order that held nothing, the captured quantity is 0
            // and the full amount is reserved.
            const double diferenca = it.value().first - ObterQuantidadeReservada(Reserva, it.key());
            // Differences that round to 0 at two decimals are skipped, so floating-point residue
            // such as 0.0001 does not create a movement.
            if (std::round(diferenca * 100.0) != 0)
                somarReservado(movimentos, it.key().Produto, it.value().second, diferenca);
        }
    }
    // Packagings no longer among the lines are released in full. A line whose key changed from
    // sub-segment to code passes through both steps: 36 reserved under the new key and 36 released
    // under the old, so the product's total stays the same.
    if (!operacaoAntesC) {
        const QSet<TChaveEmbalagem> atuais = chavesItens(Itens);
        for (auto it = Reserva.Nos.begin(); it != Reserva.Nos.end(); ++it)
            if (!atuais.contains(it.key()) && it.value() > 0)
                somarReservado(movimentos, it.key().Produto, empresa, -it.value());
    }
    mover();
}

void RegistrarItensExcluidos(const TListaItensPedido& Lista, TDataSet& Itens, int Pedido, TDatabase& Banco)
{
    TControlesDesligados controles(Itens);
    // The current keys are gathered once, and each captured line is then checked against them. A
    // line that merely gained or lost its packaging code is not logged as removed.
    const QSet<TChaveEmbalagem> atuais = chavesItens(Itens);
    QDateTime agora;
    for (auto it = Lista.Nos.begin(); it != Lista.Nos.end(); ++it) {
        // Lines still in the order are skipped before the server's time is asked for, so a save
        // that removes nothing runs no statement here.
        if (linhaPresente(atuais, it.key()))
            continue;
        // One time for every line of the save, read once.
        if (!agora.isValid())
            agora = ObterDataHoraServidor(Banco);
        // A packaging made on the product register has no sub-segment: logged empty, not as 0.
        ExecutarComando(Banco, QStringLiteral("insert into pvix values (:0,:1,:2,:3,:4,:5,:6,:7)"),
                        QVariantList{Sessao().Empresa, Pedido, it.key().Produto,
                                     it.key().SubSegmento > 0 ? QVariant(it.key().SubSegmento) : QVariant(),
                                     it.value().Quantidade, it.value().Valor, Sessao().Usuario, agora});
    }
}

} // namespace tavoren
