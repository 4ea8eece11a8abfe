/*
 * Checks, prices and stores a transfer between two companies. While items are typed,
 * ConferirItemTransferencia refuses what can't be transferred and MontarItemTransferencia builds
 * the item with its packaging and taxes; GravarTransferenciaEstoque later takes the finished list.
 * The save reads the operation again, refuses an incomplete header before it opens the
 * transaction, then writes the outgoing invoice, items, lots and stock, and derives the
 * destination's entry from the rows just written. The order inside the transaction matters:
 * numbering, lots and stock rows are locked in a fixed sequence, and the entry can only be copied
 * once the outgoing rows exist. Refusals travel as TRecusaTransferencia, with the name of the
 * control concerned when there is one.
 */
#include "UnGravacaoTransfEstoque.h"

#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/release/UnServicoAtualizarEntrada.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QVariantMap>

#include <algorithm>

namespace tavoren {

namespace {

// These two go to the stock movements and the next two to the lot movements. They are read with
// fromLatin1, so they must stay plain ASCII: an accented letter in a UTF-8 source would be stored
// as two wrong characters.
const char* const kHistoricoSaida = "SAIDA DE TRANSFERENCIA ENTRE FILIAIS";
const char* const kHistoricoEntrada = "ENTRADA DE TRANSFERENCIA ENTRE FILIAIS";
const char* const kHistoricoLoteSaida = "SAIDA DE MERCADORIA EM LANCAMENTO DE TRANSFERENCIA DE MERCADORIA";
const char* const kHistoricoLoteEntrada = "ENTRADA DE MERCADORIA EM LANCAMENTO DE TRANSFERENCIA DE MERCADORIA";

// TDecimal counts in ten-thousandths, so 125000 becomes 12.5. Used where the stock functions take
// a double; amounts written to the invoice tables go through texto instead.
double real(TDecimal v) { return double(v.Decimilesimos()) / 10000.0; }
// Passes a decimal to the database as text, so that its four decimals arrive without a detour
// through binary floating point.
QVariant texto(TDecimal v) { return v.Texto(); }
// Zero or less means "not informed" and is stored as NULL, so a transfer without a carrier doesn't
// point to a carrier of code 0.
QVariant codigoOuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(); }

// Never returns, so the code after a call can rely on the refused condition being false. Called
// inside the transaction, the exception leaves through TControleTransacao::Executar.
[[noreturn]] void recusar(const QString& mensagem, const QString& campo = QString())
{
    throw TRecusaTransferencia(mensagem, campo);
}

// The columns of an outgoing item as the transfer writes them; the entry copies the same ones.
QVariantMap colunasItem(const TItemTransferencia& i)
{
    // The key set is the same for every item, whatever its values: an absent code or CSOSN is
    // present as NULL. The save depends on this, as it takes the column list from the first item
    // alone. The main quantity nfipqtde is in base units: 3 boxes of 12 give 36.
    const TImpostosItemTransferencia& t = i.Impostos;
    const QVariant zero = QStringLiteral("0");
    return {{"nfiprocod", i.Produto}, {"nfiuvecod", i.Embalagem}, {"nfiuvedes", i.DescricaoEmbalagem},
            {"nfiuveun", i.Unidade}, {"nfiuvemult", texto(i.Multiplicador)}, {"nfiqtde", texto(i.Quantidade)},
            {"nficustoreal", texto(i.CustoTotal())}, {"nficustocompra", texto(i.CustoTotal())},
            {"nfipuvecod", codigoOuNulo(i.EmbalagemPrincipal)}, {"nfipuvedes", i.DescricaoPrincipal},
            {"nfipuveun", i.UnidadePrincipal}, {"nfipuvemult", texto(i.MultiplicadorPrincipal)},
            {"nfiuvenf", i.UnidadeNF}, {"nfipqtde", texto(i.Quantidade * i.Multiplicador)},
            {"nfivl", texto(t.Valor)}, {"nfivlunit", texto(t.ValorUnitario)},
            {"nfivltabunit", texto(t.ValorUnitario)}, {"nfipvlunit", texto(t.ValorUnitarioPrincipal)},
            {"nfipvltabunit", texto(t.ValorUnitarioPrincipal)}, {"nfivldesc", zero}, {"nfivldespnrat", zero},
            {"nfivldesprat", zero}, {"nfivlfrete", zero}, {"nfivlseguro", zero}, {"nfivloutrasdesp", zero},
            {"nficfopcod", codigoOuNulo(t.CFOP)}, {"nficstcod", t.CST}, {"nfivlpautaicms", texto(t.PautaICMS)},
            {"nfialiqicms", texto(t.AliqICMS)}, {"nfipercredbcicms", texto(t.PercentualBaseICMS)},
            {"nfibcicms", texto(t.BaseICMS)}, {"nfivlicms", texto(t.ValorICMS)},
            {"nfivlisento", texto(t.ValorIsento)}, {"nfivloutros", texto(t.ValorOutros)},
            {"nficsosncod", t.CSOSN.isEmpty() ? QVariant() : QVariant(t.CSOSN)},
            {"nfialiqcredsn", texto(t.AliqCreditoSN)}, {"nfivlcredicmssn", texto(t.ValorCreditoSN)},
            {"nfialiqicmsst", texto(t.AliqST)}, {"nfivlpautaicmsst", texto(t.PautaST)},
            {"nfipercredbcicmsst", texto(t.PercentualBaseST)}, {"nfibcicmsst", texto(t.BaseST)},
            {"nfivlicmsst", texto(t.ValorST)}, {"nficstipicod", t.CSTIPI}, {"nfialiqipi", texto(t.AliqIPI)},
            {"nfivlipi", texto(t.ValorIPI)}, {"nficstpiscofinscod", t.CSTPisCofins},
            {"nfialiqpis", texto(t.AliqPIS)}, {"nfivlpautapis", texto(t.PautaPIS)}, {"nfivlpis", texto(t.ValorPIS)},
            {"nfialiqcofins", texto(t.AliqCOFINS)}, {"nfivlpautacofins", texto(t.PautaCOFINS)},
            {"nfivlcofins", texto(t.ValorCOFINS)}, {"nficbenef", t.Beneficio}};
}

// The entry's item columns copied from the outgoing item (numbers left empty become 0).
const char* const kCopiadasItem =
    "nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivltabunit, nfivlunit, nfipuvecod, "
    "nfipuvedes, nfipuveun, nfipuvemult, nfipqtde, nfipvltabunit, nfipvlunit, nfiuvenf, nfivl, nficstcod, "
    "nficsosncod, nfialiqcredsn, nfivlcredicmssn, nfibcicms, nfipercredbcicms, nfialiqicms, nfivlicms, nfibcicmsst, "
    "nfipercredbcicmsst, nfialiqicmsst, nfivlicmsst, nficstipicod, nfialiqipi, nfivlipi, nfialiqpis, nfivlpautapis, "
    "nfivlpis, nfialiqcofins, nfivlpautacofins, nfivlcofins, nfivlfrete, nfivlseguro, nfivldesc, nfivloutrasdesp, "
    "nfivlisento, nfivloutros, nfivldesprat, nfivldespnrat, nficustocompra, nficustoreal, nfivlvensug, "
    "nfiforparcod, nficbenef, nfivlpautaicms, nfivlpautaicmsst";

// a / b brought to four decimals, a tie to the even neighbour: 5 base units of a box of 12 are 0.4167 boxes.
QString exatoDividido(TDecimal a, TDecimal b)
{
    // The numerator is scaled by 10000 so that the integer quotient is itself in ten-thousandths.
    // For 5 / 12: 50000 * 10000 / 120000 gives 4166 with 80000 left over. The 128 bits are needed
    // because the scaled product leaves the 64-bit range from about 92 billion units on.
    const __int128 n = static_cast<__int128>(a.Decimilesimos()) * 10000;
    // A divisor of zero or less counts as 1 (10000 ten-thousandths), which returns the quantity
    // unchanged instead of dividing by zero.
    const __int128 d = b.Decimilesimos() > 0 ? b.Decimilesimos() : 10000;
    __int128 q = n / d;
    // Compares twice the remainder with the divisor to avoid a fraction: 160000 > 120000 lifts
    // 4166 to 4167. On an exact tie only an odd quotient goes up: 0.0003 / 2 becomes 0.0002, while
    // 0.0001 / 2 stays 0. This holds for quantities of zero or more; a negative remainder would
    // never round.
    const __int128 dobro = (n % d) * 2;
    if (dobro > d || (dobro == d && q % 2 != 0))
        ++q;
    return TDecimal::DeDecimilesimos(static_cast<qint64>(q)).Texto();
}

// One lot's share of an item; an item drawn from several lots has several of these. The pointer
// refers to the caller's item list, which must outlive it and stay unchanged meanwhile.
struct TLoteTirado {
    const TItemTransferencia* item;
    int lote;
    TDecimal base; // base units taken from the lot
};

} // namespace

// The same text as the screen's title band. It marks each stock and lot movement and is handed to
// the release service.
QString RotinaTransferenciaEstoque() { return QStringLiteral("TRANSFERENCIA DE MERCADORIA [v24.06.28.01]"); }

// The message is kept as UTF-8 in what(), so it has to be read back as UTF-8 to keep its accents.
// The parameter hides the member Campo, but the initializer still fills the member.
TRecusaTransferencia::TRecusaTransferencia(const QString& Mensagem, const QString& Campo)
    : std::runtime_error(Mensagem.toStdString()), Campo(Campo)
{
}

// The inner join gives no row for a company whose municipality isn't registered. The trimming lets
// the states of two companies be compared letter for letter in LerOperacaoTransferencia.
QString EstadoEmpresa(TDatabase& Banco, int Empresa)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select munufsigla from par join mun on muncod = parmuncod "
                                                    "where parcod = :0"),
                              Empresa)
        .toString()
        .trimmed();
}

// Reads the outgoing operation together with the entry operation it names in opnfcorresp. The two
// companies matter only for the choice of the entry's CFOP, so the result is valid for this pair
// and must be read again when either changes.
TOperacaoTransferencia LerOperacaoTransferencia(TDatabase& Banco, int Operacao, int Origem, int Destino)
{
    // The left join keeps the outgoing operation even when its entry operation is missing; the
    // entry's columns are then NULL and the save refuses by them. Equal states take opnfcfopcode
    // and different ones opnfcfopcodi: SP to SP uses the first, SP to PR the second. The casts
    // give the two parameters a type, which a comparison between bare placeholders lacks.
    TQuery q(QStringLiteral(
        "select o.opnfcod, trim(o.opnfsta) as sta, trim(o.opnfesp) as esp, trim(o.opnftopnfcod) as tipo, "
        "o.opnfestpend, o.opnfcped, coalesce(o.opnfcorresp, 0) as corresp, trim(e.opnfsta) as sta_e, "
        "trim(e.opnfesp) as esp_e, trim(e.opnftopnfcod) as tipo_e, e.opnfestpend as pend_e, "
        "case when cast(:0 as text) = cast(:1 as text) then e.opnfcfopcode else e.opnfcfopcodi end as cfop_e, trim(e.opnfpis_cst) as pis_e "
        "from opnf o left join opnf e on e.opnfcod = o.opnfcorresp where o.opnfcod = :2"));
    q.SetDatabase(&Banco);
    q.Open(QVariantList{EstadoEmpresa(Banco, Origem), EstadoEmpresa(Banco, Destino), Operacao});
    TOperacaoTransferencia o;
    // An unknown operation returns the default object rather than an error; the save then refuses
    // it through its empty Especie.
    if (q.IsEmpty())
        return o;
    const auto s = [&](const char* c) { return q[c].AsString().trimmed(); };
    o.Codigo = q[u"opnfcod"].AsInteger();
    o.Status = s("sta");
    o.Especie = s("esp");
    o.Tipo = s("tipo");
    // Only "S" turns a flag on; NULL, blank or another letter leaves it off.
    o.EstoquePendente = s("opnfestpend") == QLatin1String("S");
    o.ExigePedido = s("opnfcped") == QLatin1String("S");
    o.Entrada = q[u"corresp"].AsInteger();
    o.StatusEntrada = s("sta_e");
    o.EspecieEntrada = s("esp_e");
    o.TipoEntrada = s("tipo_e");
    o.EstoquePendenteEntrada = s("pend_e") == QLatin1String("S");
    o.CFOPEntrada = q[u"cfop_e"].AsInteger();
    o.CSTPisCofinsEntrada = s("pis_e");
    return o;
}

// Adds up the origin's stock rows of the product. The coalesce around the sum turns "no rows" into
// 0, so a product never stocked there is simply unavailable. ContaPendentes picks which of the two
// expressions is summed.
double DisponivelTransferencia(TDatabase& Banco, int Origem, int Produto, bool ContaPendentes)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select coalesce(sum(") +
                                  (ContaPendentes ? SQLEstoqueDisponivelComPendentes() : SQLEstoqueDisponivel()) +
                                  QStringLiteral("), 0) from est where estempparcod = :0 and estprocod = :1"),
                              QVariantList{Origem, Produto})
        .toDouble();
}

// Checks run from the cheapest to the costliest and stop at the first refusal, so the user sees
// one message at a time. `op` must have been read for the operation and companies in `t`, since it
// decides below whether stock is compared at all.
void ConferirItemTransferencia(TDatabase& Banco, const TTransferenciaEstoque& t, const TOperacaoTransferencia& op,
                               int Produto, const QString& QuantidadeTexto, TDecimal Multiplicador,
                               bool PermiteFracionada)
{
    if (t.Operacao <= 0)
        recusar(QStringLiteral("Informe a operação da transferência."), QStringLiteral("DBEdit9"));
    if (t.Origem <= 0)
        recusar(QStringLiteral("Informe a Empresa Origem."), QStringLiteral("EditEmpOrigCod"));
    if (t.Destino <= 0)
        recusar(QStringLiteral("Informe a Empresa Destino."), QStringLiteral("DBEditEmpDestCod"));
    if (t.Origem == t.Destino)
        recusar(QStringLiteral("As Empresas Origem e Destino devem ser diferentes."), QStringLiteral("DBEditEmpDestCod"));
    // Text that isn't a number becomes zero and gets the same refusal as a typed 0 or a negative
    // quantity.
    const TDecimal qtde = TDecimal::DeTextoDigitado(QuantidadeTexto).value_or(TDecimal());
    if (qtde <= TDecimal())
        recusar(QStringLiteral("A quantidade do item deve ser maior que zero!"), QStringLiteral("EditQtde"));
    // Tests the typed text, not the value: with fractions switched off, "2,0" is refused just like
    // "2,5".
    if (!PermiteFracionada && QuantidadeTexto.contains(u','))
        recusar(QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é "
                               "permitido inserir valores fracionados!\r\nSe você deseja trabalhar com quantidades "
                               "fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e marque a "
                               "opção \"usar quantidade fracionada.\" "),
                QStringLiteral("EditQtde"));
    // With a multiplier of 0, 5 boxes would count as 0 base units and could slip past the
    // availability test below; the lots' quantities are also divided by this multiplier at the
    // save.
    if (Multiplicador <= TDecimal())
        recusar(QStringLiteral("O multiplicador do item deve ser maior que zero!"), QStringLiteral("Edit10"));
    // Only an operation whose status moves sales stock is held to the availability and purchase
    // order rules; for others the quantity isn't compared with the stock.
    const bool venda = MovimentaEstoqueVenda(op.Status);
    // The screen has no purchase order: such an operation takes no item.
    if (venda && op.ExigePedido)
        recusar(QStringLiteral("Informe o pedido deste item."));
    // Compared in base units: 3 boxes of 12 need 36, so 35 available refuses the item and exactly
    // 36 accepts it. The operation's pending flag selects the matching availability figure.
    if (venda && real(qtde * Multiplicador) > DisponivelTransferencia(Banco, t.Origem, Produto, op.EstoquePendente))
        recusar(QStringLiteral("A quantidade Disponível é menor que a quantidade informada!"), QStringLiteral("EditQtde"));
    // An empty answer means the product can be taxed for this origin, destination and operation.
    // Otherwise the text is itself the message shown.
    const QString tributacao = ConferirTributacaoOutraNF(Banco, Produto, t.Origem, t.Destino, t.Operacao);
    if (!tributacao.isEmpty())
        recusar(tributacao, QStringLiteral("Edit10"));
}

// Builds the item from stored packaging data, so the caller supplies only codes, quantity and
// value. Quantity, stock and taxation are not judged here: ConferirItemTransferencia has to run
// first.
TItemTransferencia MontarItemTransferencia(TDatabase& Banco, const TTransferenciaEstoque& t, int Produto,
                                           int Embalagem, TDecimal Quantidade, TDecimal Valor)
{
    TItemTransferencia i;
    i.Produto = Produto;
    i.Embalagem = Embalagem;
    i.Quantidade = Quantidade;
    i.Valor = Valor;
    // The lateral subquery picks one main packaging (type 'P'), the one with the lowest code if
    // there are several, and "on true" keeps the item's row when there is none. Filtering by
    // packaging and product together means that a packaging of another product finds nothing and
    // is refused.
    TQuery q(QStringLiteral(
        "select u.uvedes, u.uveun, u.uvemult, p.uvecod as pcod, p.uvedes as pdes, p.uveun as pun, p.uvemult as pmult, "
        "pro.prouvenf from uve u join pro on pro.procod = u.uveprocod left join lateral (select uvecod, uvedes, "
        "uveun, uvemult from uve x where x.uveprocod = pro.procod and x.uvetipo = 'P' order by x.uvecod limit 1) p "
        "on true where u.uvecod = :0 and u.uveprocod = :1"));
    q.SetDatabase(&Banco);
    q.Open(QVariantList{Embalagem, Produto});
    if (q.IsEmpty())
        recusar(QStringLiteral("Embalagem não encontrada para o produto."), QStringLiteral("Edit10"));
    i.DescricaoEmbalagem = q[u"uvedes"].AsString();
    i.Unidade = q[u"uveun"].AsString();
    i.Multiplicador = q[u"uvemult"].AsDecimal();
    i.EmbalagemPrincipal = q[u"pcod"].AsInteger();
    // Without a main packaging these fields keep their defaults, and colunasItem stores the code
    // as NULL.
    if (i.EmbalagemPrincipal > 0) {
        i.DescricaoPrincipal = q[u"pdes"].AsString();
        i.UnidadePrincipal = q[u"pun"].AsString();
        i.MultiplicadorPrincipal = q[u"pmult"].AsDecimal();
        i.UnidadeNF = q[u"prouvenf"].AsString();
    }
    // Without tax data the item keeps its figures at zero; the item's checks refuse such a product first.
    if (const auto contexto = LerContextoTributacaoOutraNF(Banco, Produto, t.Origem, t.Destino, t.Operacao))
        i.Impostos = CalcularImpostosTransferencia(*contexto, Quantidade, i.Multiplicador, Valor);
    return i;
}

namespace {

// An item's figure to the cent, a half away from zero, as the NF-e states it.
TDecimal centavos(TDecimal v)
{
    // Works on ten-thousandths, 100 to the cent. 1.2350 is 12350: quotient 123, remainder 50, so
    // it becomes 1.24; 1.2345 leaves 45 and stays 1.23. Integer division cuts towards zero, so the
    // remainder has the sign of the amount and -1.2350 becomes -1.24.
    const qint64 d = v.Decimilesimos();
    qint64 q = d / 100;
    const qint64 r = d % 100;
    if ((r < 0 ? -r : r) >= 50)
        q += d < 0 ? -1 : 1;
    return TDecimal::DeDecimilesimos(q * 100);
}

} // namespace

// The invoice's totals are its document's: each item's figures to the cent, as its NF-e states them, so that the
// books and the authority see one total and one ICMS.
TTotaisTransferencia TotaisTransferencia(const QList<TItemTransferencia>& Itens)
{
    // Rounding comes before adding, and the order changes the result: two items of 10.005 total
    // 20.02, while rounding their sum would give 20.01.
    TTotaisTransferencia t;
    for (const TItemTransferencia& i : Itens) {
        const TImpostosItemTransferencia& x = i.Impostos;
        t.Produtos = t.Produtos + centavos(x.Valor);
        // The invoice total is goods plus ST plus IPI: 100.00 + 8.00 + 5.00 = 113.00. ICMS is
        // totalled on its own and not added.
        t.Nota = t.Nota + centavos(x.Valor) + centavos(x.ValorST) + centavos(x.ValorIPI);
        t.BaseICMS = t.BaseICMS + centavos(x.BaseICMS);
        t.ICMS = t.ICMS + centavos(x.ValorICMS);
        t.BaseST = t.BaseST + centavos(x.BaseST);
        t.ST = t.ST + centavos(x.ValorST);
        t.IPI = t.IPI + centavos(x.ValorIPI);
    }
    return t;
}

// Everything that can be refused from the header and the operation is refused before the
// transaction starts, so such a refusal uses up no invoice number and holds no lock. The result
// carries the number, the series and the codes of both invoices.
TTransferenciaGravada GravarTransferenciaEstoque(TDatabase& Banco, const TTransferenciaEstoque& t)
{
    if (t.Operacao <= 0)
        recusar(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("DBEdit9"));
    if (t.Origem <= 0 || t.Destino <= 0 || t.Origem == t.Destino)
        recusar(QStringLiteral("As Empresas Origem e Destino devem ser diferentes."), QStringLiteral("DBEditEmpDestCod"));
    // Read from the database again instead of being taken from the caller, so the save follows the
    // operation's present settings.
    const TOperacaoTransferencia op = LerOperacaoTransferencia(Banco, t.Operacao, t.Origem, t.Destino);
    const QString codigo = QString::number(t.Operacao);
    if (op.Especie.isEmpty())
        recusar(QStringLiteral("A operação de Saída: ") + codigo + QStringLiteral(" não possui Espécie."));
    // The entry invoice is written in the same run, so its operation, Especie, CFOP and PIS/COFINS
    // CST must be known before the first row is stored. A correspondence to an operation that
    // doesn't exist passes this test but fails the next one, on the empty Especie.
    if (op.Entrada < 1)
        recusar(QStringLiteral("Não foi encontrada uma operação de Entrada correspondente à operação: ") + codigo);
    const QString entrada = QString::number(op.Entrada);
    if (op.EspecieEntrada.isEmpty())
        recusar(QStringLiteral("A operação de Entrada correspondente: ") + entrada + QStringLiteral(" não possui Espécie."));
    if (op.CFOPEntrada < 1)
        recusar(QStringLiteral("Não foi encontrada um CFOP de Entrada na operação: ") + entrada);
    if (op.CSTPisCofinsEntrada.isEmpty())
        recusar(QStringLiteral("Não foi encontrada um CST Pis/Cofins de Entrada na operação: ") + entrada);
    if (t.Itens.isEmpty())
        recusar(QStringLiteral("Informe os itens da nota fiscal."));
    {
        // The server's clock decides what "today" is, so a workstation with a wrong date can't let
        // a future date through.
        const QDateTime agora = ObterDataHoraServidor(Banco);
        const QDate inicio = (t.Inicio.isValid() ? t.Inicio : agora).date();
        // A date left empty falls back to the day the transfer was started, and to the server's
        // day when no start is known.
        const QDate emissao = t.Emissao.isValid() ? t.Emissao : inicio, saida = t.Saida.isValid() ? t.Saida : inicio;
        if (emissao > saida)
            recusar(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
        if (emissao > agora.date())
            recusar(QStringLiteral("Data de emissão não pode ser posterior à data atual."));
        if (saida > agora.date())
            recusar(QStringLiteral("A data de saída não pode ser posterior à data atual."));
        // Can't be negative, since an issue after the exit was refused above. A gap of 0 to 3 days
        // passes in silence, 4 to 10 asks the milder question and 11 or more the stronger: issued
        // on the 1st, leaving on the 4th asks nothing, on the 5th it does.
        const qint64 dias = emissao.daysTo(saida);
        const QString pergunta =
            dias >= 11 ? QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja "
                                        "lançar mesmo assim?")
                       : QStringLiteral("A data de saída pode estar errada. Ela supera em três dias a data de emissão. "
                                        "Deseja continuar?");
        // A caller that supplies no Confirmar is treated as having answered no. The question comes
        // before the transaction, so no row stays locked while the user decides.
        if (dias > 3 && !(t.Confirmar && t.Confirmar(pergunta)))
            throw EAbort();
    }
    // The release service is created below without a connection of its own to use. On another
    // connection it wouldn't see the entry's uncommitted rows, hence an error for the programmer
    // and not a refusal for the user.
    if (op.EstoquePendenteEntrada && &Banco != &TControleTransacao::ObterDatabase())
        throw std::logic_error("the release of a transfer's entry runs on the transaction controller's connection");

    // The lambda holds all the writing, so an exception at any step abandons both invoices and
    // their stock together.
    return TControleTransacao::Executar(Banco, [&] {
        TTransferenciaGravada g;
        const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(Banco, t.Origem, t.Operacao);
        if (seq.Numero <= 0)
            recusar(QStringLiteral("Não foi encontrado um número de nota para a operação :") + codigo +
                    QStringLiteral(" e Empresa: ") + QString::number(t.Origem) + QStringLiteral(" - ") +
                    AbrirConsultaValor(Banco, QStringLiteral("select pardes from par where parcod = :0"), t.Origem)
                        .toString());
        // Both invoices carry this number and series: the entry copies them from the outgoing row.
        g.Numero = seq.Numero;
        g.Serie = seq.Serie;
        // PostgreSQL doesn't take sequence values back on a rollback, so gaps in nfcod are normal.
        g.Nota = int(ObterProximoValorSequencia(Banco, QStringLiteral("nf_nfcod_seq")));
        // Read again because the confirmation may have taken a while. `inicio` is stored as the
        // invoice's registration time, `agora` as that of its items and lots.
        const QDateTime agora = ObterDataHoraServidor(Banco);
        const QDateTime inicio = t.Inicio.isValid() ? t.Inicio : agora;

        // Items in product order: the order every stock function locks rows in.
        QList<const TItemTransferencia*> porProduto;
        // Pointers are sorted instead of the items, so that t.Itens keeps the typed order, which
        // numbers the invoice lines further down.
        for (const TItemTransferencia& i : t.Itens)
            porProduto << &i;
        std::stable_sort(porProduto.begin(), porProduto.end(),
                         [](const auto* a, const auto* b) { return a->Produto < b->Produto; });
        QList<int> produtos;
        for (const auto* i : porProduto)
            produtos << i->Produto;

        // Locks: the numbering (taken above), the lots drawn, then the stock rows of both companies.
        QList<TLoteTirado> lotes;
        // Products without lot control at the origin add nothing here and move stock only.
        for (const auto* i : porProduto) {
            if (!UsaControleLote(Banco, t.Origem, i->Produto))
                continue;
            // Lots are asked for in base units, and one item may need several: 2 boxes of 12 are
            // 24 units, perhaps 20 from one lot and 4 from the next. Each share is brought to four
            // decimals before it becomes a TDecimal.
            for (const TLoteApontado& a : ApontarLotes(Banco, t.Origem, i->Produto, real(i->Quantidade * i->Multiplicador)))
                if (a.Quantidade > 0)
                    lotes << TLoteTirado{i, a.Lote, TDecimal::DeTexto(QString::number(a.Quantidade, 'f', 4)).value()};
        }
        // The lower company code is locked first, whichever side it is on. Transfers from 1 to 2
        // and from 2 to 1 at the same moment thus queue up instead of each waiting for rows the
        // other holds.
        TravarEstoqueProdutos(Banco, std::min(t.Origem, t.Destino), produtos);
        TravarEstoqueProdutos(Banco, std::max(t.Origem, t.Destino), produtos);

        const TTotaisTransferencia totais = TotaisTransferencia(t.Itens);
        // The origin is the invoice's own company (nfempparcod) and the destination its partner
        // (nfparcod); the entry swaps them. Values are bound by position and the literals 'FT' and
        // 'P' take no placeholder, so a new column needs its place in all three lists.
        ExecutarComando(
            Banco,
            QStringLiteral("insert into nf (nfcod, nfcadusuparcod, nfcadhorario, nfempparcod, nfparcod, nfnum, nfserie, "
                           "nfsta, nfdtemi, nfdtsai, nfopnfcod, nfespecie, nftipoemissao, nfmodelo, nfvl, nfvlpro, "
                           "nftipofrete, nftranspcod, nfveicod, nfobs, nfbcicms, nfvlicms, nfbcicmsst, nfvlicmsst, "
                           "nfvlipi) values (:0, :1, :2, :3, :4, :5, :6, 'FT', :7, :8, :9, :10, 'P', :11, :12, :13, "
                           ":14, :15, :16, :17, :18, :19, :20, :21, :22)"),
            QVariantList{g.Nota, t.Usuario, inicio, t.Origem, t.Destino, g.Numero, g.Serie,
                         t.Emissao.isValid() ? t.Emissao : inicio.date(), t.Saida.isValid() ? t.Saida : inicio.date(),
                         t.Operacao, op.Especie, t.Modelo.left(2), texto(totais.Nota),
                         texto(totais.Produtos), t.TipoFrete, codigoOuNulo(t.Transportadora), codigoOuNulo(t.Veiculo),
                         t.Observacao, texto(totais.BaseICMS), texto(totais.ICMS), texto(totais.BaseST),
                         texto(totais.ST), texto(totais.IPI)});
        const QString nfe = QStringLiteral(
            "insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie, nfecadusuparcod, "
            "nfecadhorario) values (:0, :1, :2, :3, :4, :5, :6)");
        // The same command text serves the entry invoice later, with the companies swapped.
        ExecutarComando(Banco, nfe, QVariantList{g.Nota, t.Origem, t.Destino, g.Numero, g.Serie, t.Usuario, agora});

        QList<QVariantMap> itens;
        int seqItem = 0;
        // Runs over the items as typed, not in product order, so nfiseq 1, 2, 3 matches the grid.
        for (const TItemTransferencia& i : t.Itens) {
            QVariantMap m = colunasItem(i);
            m.insert({{"nficadusuparcod", t.Usuario}, {"nficadhorario", agora}, {"nfialtusuparcod", t.Usuario},
                      {"nfialthorario", agora}, {"nfinfempparcod", t.Origem}, {"nfinfparcod", t.Destino},
                      {"nfinfnum", g.Numero}, {"nfinfserie", g.Serie}, {"nfinfcod", g.Nota}, {"nfiseq", ++seqItem},
                      {"nfiforparcod", t.Destino}});
            itens << m;
        }
        // first() is valid because an empty transfer was refused before the transaction.
        const QString colunas = QStringList(itens.first().keys()).join(QStringLiteral(", "));
        // All items go in with one command. The table's row type converts each JSON text to its
        // column's type, and since only the listed columns are inserted, the others keep their
        // table defaults. The single arg() fills both %1, which keeps the two lists in the same
        // order.
        ExecutarComando(Banco,
                        QStringLiteral("insert into nfi (%1) select %1 from jsonb_populate_recordset(null::nfi, "
                                       "cast(:0 as jsonb))")
                            .arg(colunas),
                        ListaRegistros(itens));

        QList<QVariantMap> linhasLote;
        for (const TLoteTirado& l : lotes) {
            const TItemTransferencia& i = *l.item;
            // Converts the lot's base units back to the item's packaging: 4 units of a box of 12
            // are stored as 0.3333.
            const QString qtde = exatoDividido(l.base, i.Multiplicador);
            linhasLote << QVariantMap{
                {"nfilotecadusuparcod", t.Usuario}, {"nfilotecadhorario", agora}, {"nfilotenfempparcod", t.Origem},
                {"nfilotenfparcod", t.Destino}, {"nfilotenfnum", g.Numero}, {"nfilotenfserie", g.Serie},
                {"nfilotenfcod", g.Nota}, {"nfiloteprocod", i.Produto}, {"nfiloteuvecod", i.Embalagem},
                {"nfiloteuvedes", i.DescricaoEmbalagem}, {"nfiloteuveun", i.Unidade},
                {"nfiloteuvemult", texto(i.Multiplicador)}, {"nfilotelotecod", l.lote}, {"nfiloteqtde", qtde},
                {"nfilotepqtde", qtde}, {"nfilotepuvecod", codigoOuNulo(i.EmbalagemPrincipal)},
                {"nfilotepuvedes", i.DescricaoPrincipal}, {"nfilotepuveun", i.UnidadePrincipal},
                {"nfilotepuvemult", texto(i.MultiplicadorPrincipal)}, {"nfiloteuvenf", i.UnidadeNF}};
        }
        // A transfer without lot-controlled products has no rows, and first() on an empty list
        // isn't allowed, hence the early return.
        const auto inserirLotes = [&](const QList<QVariantMap>& linhas) {
            if (linhas.isEmpty())
                return;
            const QString c = QStringList(linhas.first().keys()).join(QStringLiteral(", "));
            ExecutarComando(Banco,
                            QStringLiteral("insert into nfilote (%1) select %1 from "
                                           "jsonb_populate_recordset(null::nfilote, cast(:0 as jsonb))")
                                .arg(c),
                            ListaRegistros(linhas));
        };
        inserirLotes(linhasLote);

        const QString rotina = RotinaTransferenciaEstoque();
        // Describes one item's movement for either side, so that both come from the same figures.
        // It sees `g` by reference: for the entry it may only be called once g.Entrada has its
        // code, or the movement would be tied to no invoice.
        const auto linhaEstoque = [&](const TItemTransferencia& i, bool saida) {
            TEntradaEstoqueNota e;
            e.Empresa = saida ? t.Origem : t.Destino;
            e.Produto = i.Produto;
            e.Embalagem = i.Embalagem;
            e.DescricaoEmbalagem = i.DescricaoEmbalagem;
            e.Unidade = i.Unidade;
            e.Multiplicador = real(i.Multiplicador);
            e.Quantidade = real(i.Quantidade);
            e.Direcao = saida ? QStringLiteral("S") : QStringLiteral("E");
            e.StatusOperacao = saida ? op.Status : op.StatusEntrada;
            // The side's own operation decides this, so the exit can be immediate while the entry
            // stays pending, or the reverse. The whole quantity is pending, never a part.
            if (saida ? op.EstoquePendente : op.EstoquePendenteEntrada)
                e.QuantidadePendente = real(i.Quantidade);
            // Only the destination's side can be blocked, for the kinds of entry that wait for a
            // release.
            if (!saida && BloqueiaEntradaAteLiberacao(op.StatusEntrada, op.TipoEntrada))
                e.QuantidadeBloqueada = real(i.Quantidade);
            e.Rotina = rotina;
            e.Historico = QString::fromLatin1(saida ? kHistoricoSaida : kHistoricoEntrada);
            e.TipoOrigem = saida ? QStringLiteral("SAIDA TRANSFERENCIA") : QStringLiteral("ENTRADA TRANSFERENCIA");
            e.Documento = saida ? g.Nota : g.Entrada;
            e.Usuario = t.Usuario;
            e.Parceiro = t.Destino;
            e.Operacao = saida ? t.Operacao : op.Entrada;
            return e;
        };
        // Uses the same drawn lots for both sides, so what leaves a lot at the origin arrives
        // under the same lot code at the destination. The quantity is base units divided by the
        // multiplier, unrounded: 5 of 12 is 0.41666..., where the invoice row has 0.4167.
        const auto movimentarLotes = [&](bool saida) {
            QList<TLoteEstoqueNota> m;
            for (const TLoteTirado& l : lotes) {
                TLoteEstoqueNota x;
                x.Empresa = saida ? t.Origem : t.Destino;
                x.Produto = l.item->Produto;
                x.Embalagem = l.item->Embalagem;
                x.Lote = l.lote;
                x.DescricaoEmbalagem = l.item->DescricaoEmbalagem;
                x.Unidade = l.item->Unidade;
                x.Multiplicador = real(l.item->Multiplicador);
                x.Quantidade = real(l.base) / x.Multiplicador;
                x.Direcao = saida ? QStringLiteral("S") : QStringLiteral("E");
                x.StatusOperacao = saida ? op.Status : op.StatusEntrada;
                x.Rotina = rotina;
                x.Historico = QString::fromLatin1(saida ? kHistoricoLoteSaida : kHistoricoLoteEntrada);
                x.Documento = saida ? g.Nota : g.Entrada;
                x.Usuario = t.Usuario;
                m << x;
            }
            MoverLotesNota(Banco, m);
        };
        // Follows the product order in which the stock rows were locked above.
        QList<TEntradaEstoqueNota> saida;
        for (const auto* i : porProduto)
            saida << linhaEstoque(*i, true);
        EntrarEstoqueNotas(Banco, saida);
        movimentarLotes(true);

        // The destination's entry invoice.
        g.Entrada = int(ObterProximoValorSequencia(Banco, QStringLiteral("nf_nfcod_seq")));
        // The entry is dated with the server's present time; the issue and exit dates typed for
        // the outgoing invoice aren't carried over.
        const QDateTime entrada_ = ObterDataHoraServidor(Banco);
        // Copies number, series, model and totals from the stored outgoing row, so the two
        // invoices can't differ in them. The companies change places, the operation and Especie
        // are the entry's, and the remark, freight type, carrier and vehicle start out blank or
        // zero.
        ExecutarComando(
            Banco,
            QStringLiteral(
                "insert into nf (nfcod, nfcadusuparcod, nfcadhorario, nfempparcod, nfparcod, nfnum, nfserie, nfsta, "
                "nfdtemi, nfdtsai, nfhrsai, nfopnfcod, nfespecie, nftipoemissao, nfmodelo, nfvl, nfvlpro, nfpesobruto, "
                "nfpesoliq, nfvol, nfnumvol, nftipofrete, nfobs, nfpvcod, nfplpgcod, nftccod, nfrcaparcod, nfsupparcod, "
                "nfrcaauxparcod, nfcarcod, nftranspcod, nfveicod, nfmotparcod, nfbcicms, nfvlicms, nfbcicmsst, "
                "nfvlicmsst, nfvlipi) select :0, :1, :2, :3, :4, nfnum, "
                "nfserie, 'NA', :5, :6, :7, :8, :9, 'T', nfmodelo, coalesce(nfvl, 0), coalesce(nfvlpro, 0), "
                "coalesce(nfpesobruto, 0), coalesce(nfpesoliq, 0), coalesce(nfvol, 0), coalesce(nfnumvol, 0), '0', '', "
                "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nfbcicms, nfvlicms, nfbcicmsst, nfvlicmsst, nfvlipi from nf where nfcod = "
                ":10"),
            QVariantList{g.Entrada, t.Usuario, entrada_, t.Destino, t.Origem, entrada_, entrada_, entrada_.time(),
                         op.Entrada, op.EspecieEntrada, g.Nota});
        ExecutarComando(Banco, nfe,
                        QVariantList{g.Entrada, t.Destino, t.Origem, g.Numero, g.Serie, t.Usuario, entrada_});
        // One constant feeds both the insert list and the select list, so each value lands in the
        // column it came from. A new item column reaches the entry only if it is added there too.
        const QString copiadas = QString::fromLatin1(kCopiadasItem);
        // CFOP and PIS/COFINS CST are the exception to the copy: they come from the entry
        // operation, because the outgoing codes describe an exit.
        ExecutarComando(
            Banco,
            QStringLiteral("insert into nfi (nficadusuparcod, nficadhorario, nfinfempparcod, nfinfparcod, nfinfnum, "
                           "nfinfserie, nfinfcod, nficfopcod, nficstpiscofinscod, %1) select :0, :1, :2, :3, nfinfnum, "
                           "nfinfserie, :4, :5, :6, %2 from nfi where nfinfcod = :7 order by nfiseq")
                .arg(copiadas, copiadas),
            QVariantList{t.Usuario, entrada_, t.Destino, t.Origem, g.Entrada, op.CFOPEntrada, op.CSTPisCofinsEntrada,
                         g.Nota});
        // Copies the lot rows as stored, with quantities already rounded; without lots the select
        // is empty and nothing is inserted.
        ExecutarComando(
            Banco,
            QStringLiteral(
                "insert into nfilote (nfilotecadusuparcod, nfilotecadhorario, nfilotenfempparcod, nfilotenfparcod, "
                "nfilotenfnum, nfilotenfserie, nfilotenfcod, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, "
                "nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvedes, "
                "nfilotepuveun, nfilotepuvemult, nfiloteuvenf, nfilotepqtde) select :0, :1, :2, :3, nfilotenfnum, "
                "nfilotenfserie, :4, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, "
                "nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvedes, nfilotepuveun, nfilotepuvemult, "
                "nfiloteuvenf, nfilotepqtde from nfilote where nfilotenfcod = :5 order by nfiloteprocod, "
                "nfilotelotecod"),
            QVariantList{t.Usuario, entrada_, t.Destino, t.Origem, g.Entrada, g.Nota});
        // g.Entrada is set by now, so these movements refer to the entry invoice.
        QList<TEntradaEstoqueNota> entradas;
        for (const auto* i : porProduto)
            entradas << linhaEstoque(*i, false);
        EntrarEstoqueNotas(Banco, entradas);
        movimentarLotes(false);
        // Runs after the entry's stock and lots have been posted, for the destination alone, since
        // only its side can receive blocked quantities.
        CorrigirEstoqueBloqueado(Banco, t.Destino, produtos);

        // A pending entry is released at once, within the same transaction, so a failure here
        // undoes the whole transfer. It comes last because the release works on the entry's
        // invoice and stock, which must already be recorded.
        if (op.EstoquePendenteEntrada) {
            TServicoAtualizacaoEntrada liberacao(rotina);
            liberacao.AdicionarNota(g.Entrada, g.Numero, op.TipoEntrada, op.Entrada, t.Origem, g.Serie);
            liberacao.Atualizar(true, false);
        }
        return g;
    });
}

} // namespace tavoren
