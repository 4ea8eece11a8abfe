/*
 * Prices, checks, stores and deletes basket proposals, and builds the SQL of an accumulated sales
 * report. The proposal arithmetic runs on whole numbers, with prices and totals in cents and
 * percentages and unit sale values in ten-thousandths; DividirMeioPar does the rounding, and
 * decimal text is made only for the database. GravarPropostaCesta brings the parts together: it
 * verifies the data, spreads the discounted total over the items and writes the proposal and its
 * items in one transaction. The report shares no state with the proposals: it picks a presentation
 * from a fixed table and returns a query whose values the caller binds.
 */
#include "UnServicoPropostaCesta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QMap>

#include <algorithm>
#include <QStringList>

namespace tavoren {

namespace {

constexpr qint64 kMilhao = 1000000; // a percentage in ten-thousandths: 100 % = 1,000,000

// Writes a scaled whole number as text with a point, for a cast to numeric without passing through
// floating point: decimal(12345, 2) is "123.45" and decimal(52500, 4) is "5.2500". The sign is set
// apart because -5 / 100 is 0 in whole numbers and would lose it; decimal(-5, 2) gives "-0.05".
// The fraction is padded with zeros on the left, so 5 cents do not become ".5".
QString decimal(qint64 v, int casas)
{
    qint64 d = 1;
    for (int i = 0; i < casas; ++i)
        d *= 10;
    const bool negativo = v < 0;
    const qint64 a = negativo ? -v : v;
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(a / d) + QLatin1Char('.')
           + QStringLiteral("%1").arg(a % d, casas, 10, QLatin1Char('0'));
}

// Codes of 0 or below mean "not chosen" and are stored as null.
QVariant nuloSeZero(int v) { return v > 0 ? QVariant(v) : QVariant(); }
// No trimming here: a text of blanks only is stored as it is.
QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// Coluna is placed in the SQL text itself, since a column name cannot be bound, so it must be a
// constant of the program and never typed text.
void gravarObservacao(TDatabase& Banco, const char* Coluna, const QString& Texto, const QString& Carregado, int Codigo)
{
    // A note the user did not change is not written, so a change made to it elsewhere since
    // loading survives this save.
    if (Texto == Carregado)
        return;
    ExecutarComando(Banco,
                    QStringLiteral("update cbprop set %1 = :0 where cbpropcod = :1 ").arg(QLatin1String(Coluna)),
                    QVariantList{Texto, Codigo});
}

} // namespace

// Divides rounding to the nearest, halves to the even neighbour: 25 / 10 gives 2, 35 / 10 gives 4
// and 27 / 10 gives 3. d must be above 0, since the correction of the remainder and the
// comparisons count on it.
qint64 DividirMeioPar(qint64 n, qint64 d)
{
    qint64 q = n / d, r = n % d;
    // C++ division cuts towards zero, so a negative n leaves a negative remainder. Moving to the
    // quotient below makes the same test work for both signs: -25 / 10 starts as -2 with remainder
    // -5, becomes -3 with 5, and as an exact half on an odd quotient goes up to -2.
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && (q % 2 != 0)))
        ++q;
    return q;
}

// The full value before discount, in cents; 0 for an empty list.
qint64 ValorPropostaCesta(const QList<TItemPropostaCesta>& Itens)
{
    qint64 total = 0;
    for (const TItemPropostaCesta& i : Itens)
        total += i.Quantidade * i.Preco;
    return total;
}

// Rounds twice. A discount of 5.25 % (52,500) gives the factor 9,475, and 10,001 cents become
// 9,475.9475, stored as 9,476. Decimals of the percentage beyond the second are absorbed by the
// factor: 5.255 % gives 9,474.5, which goes to the even 9,474.
qint64 ValorVendaPropostaCesta(qint64 Valor, qint64 PercentualDesconto)
{
    // The factor in ten-thousandths: (1,000,000 - discount) / 100, halves to even.
    const qint64 fator = DividirMeioPar(kMilhao - PercentualDesconto, 100);
    return DividirMeioPar(fator * Valor, 10000);
}

QList<TCenarioPropostaCesta> CenariosPropostaCesta(qint64 ValorVenda)
{
    // The two tables are read in pairs by position, and the loop and both tables must keep the
    // same length. Adjustments are whole percents and commissions hundredths of a percent.
    static const qint64 ajustes[] = {3, 2, 1, 0, -1, -2, -3};
    static const qint64 comissoes[] = {275, 250, 225, 200, 150, 100, 50};
    QList<TCenarioPropostaCesta> r;
    // The commission is taken on ValorVenda before the adjustment. For 10,000 cents the first row
    // is 10,300 with a commission of 275 (2.75 %), and the last is 9,700 with 50.
    for (int i = 0; i < 7; ++i)
        r << TCenarioPropostaCesta{DividirMeioPar(ValorVenda * (100 + ajustes[i]), 100), comissoes[i],
                                   DividirMeioPar(ValorVenda * comissoes[i], 10000)};
    return r;
}

// The discount that leads from Valor to ValorVenda: 10,000 to 9,500 cents gives 50,000, or 5 %. A
// sale value above Valor gives a negative percentage, a surcharge. The result is rounded, so the
// way back through ValorVendaPropostaCesta may differ by cents: 30,000 to 29,999 gives 33, which
// leads back to 30,000.
qint64 PercentualDescontoPropostaCesta(qint64 Valor, qint64 ValorVenda)
{
    // Without a value there is nothing to take a percentage of, and the division below would be by
    // zero.
    if (Valor <= 0)
        return 0;
    return DividirMeioPar((Valor - ValorVenda) * kMilhao, Valor);
}

void DistribuirValorVendaCesta(QList<TItemPropostaCesta>& Itens, qint64 ValorVenda, qint64 PercentualDesconto)
{
    // The item factor in hundredths; a unit value in ten-thousandths is cents x 100.
    const qint64 fator = DividirMeioPar(kMilhao - PercentualDesconto, 10000);
    qint64 soma = 0;
    for (TItemPropostaCesta& i : Itens) {
        // Set anew from the price on every call, so the correction of an earlier call does not
        // pile up. The value is rounded to whole cents first; only the corrected item can end with
        // a fraction of a cent.
        i.ValorVenda = DividirMeioPar(fator * i.Preco, 100) * 100;
        soma += i.ValorVenda * i.Quantidade;
    }
    const qint64 diferenca = ValorVenda * 100 - soma;
    if (diferenca == 0 || Itens.isEmpty())
        return;
    // Two candidates from one pass: escolhido is the dearest item whose quantity divides the
    // difference without remainder, primeiro the dearest whatever its quantity. On equal unit
    // values the earlier item stays.
    int escolhido = -1, primeiro = -1;
    for (int n = 0; n < Itens.size(); ++n) {
        const TItemPropostaCesta& i = Itens[n];
        // An item without quantity cannot absorb any difference, and would be a zero divisor in
        // the remainder below.
        if (i.Quantidade <= 0)
            continue;
        if (primeiro < 0 || i.ValorVenda > Itens[primeiro].ValorVenda)
            primeiro = n;
        if (diferenca % i.Quantidade == 0 && (escolhido < 0 || i.ValorVenda > Itens[escolhido].ValorVenda))
            escolhido = n;
    }
    // When no quantity divides the difference, the dearest item takes a rounded share and a small
    // rest remains: 100 over 3 units adds 33 to each, leaving 1 ten-thousandth.
    if (escolhido < 0)
        escolhido = primeiro;
    // Still -1 when no item has a quantity above 0; the values then stay as calculated.
    if (escolhido >= 0)
        Itens[escolhido].ValorVenda += DividirMeioPar(diferenca, Itens[escolhido].Quantidade);
}

// To be called after any change of items, quantities, prices or discount. It updates the items'
// ValorVenda only; the totals are not kept in p and are worked out again by whoever needs them.
void CalcularPropostaCesta(TPropostaCesta& p)
{
    const qint64 valor = ValorPropostaCesta(p.Itens);
    DistribuirValorVendaCesta(p.Itens, ValorVendaPropostaCesta(valor, p.PercentualDesconto), p.PercentualDesconto);
}

// Brings a basket's components into the list by product code. Items already there keep their
// position and description and take the new quantity, price and stock; unknown ones go to the end;
// items absent from Componentes stay untouched. ValorVenda of an existing item is not refreshed,
// so CalcularPropostaCesta must follow.
void MesclarComponentesCesta(QList<TItemPropostaCesta>& Itens, const QList<TItemPropostaCesta>& Componentes)
{
    for (const TItemPropostaCesta& c : Componentes) {
        // Searches the list as it grows, so a product repeated in Componentes updates the item
        // just added instead of creating a second one.
        auto it = std::find_if(Itens.begin(), Itens.end(), [&](const TItemPropostaCesta& i) { return i.Produto == c.Produto; });
        if (it == Itens.end()) {
            Itens << c;
        } else {
            it->Quantidade = c.Quantidade;
            it->Preco = c.Preco;
            it->Disponivel = c.Disponivel;
            if (it->Descricao.isEmpty())
                it->Descricao = c.Descricao;
        }
    }
}

// Stops at the first failure, and the order of the checks is the order in which the user is led
// through the edits. The second argument of each refusal names the edit concerned.
void VerificarPropostaCesta(const TPropostaCesta& p)
{
    if (p.Descricao.trimmed().isEmpty())
        throw ERecusaPropostaCesta(QStringLiteral("Informe a descrição da proposta!"), QStringLiteral("cbpropdes"));
    // "N" asks for a client code and "S" for the client's data typed in the proposal; with another
    // value neither group is checked.
    if (p.ClienteCadastrado == QLatin1String("N") && p.Cliente <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("Para cliente carteira é necessário informá-lo!"),
                                   QStringLiteral("cbpropcliparcod"));
    if (p.ClienteCadastrado == QLatin1String("S")) {
        // The entries refer to the strings of p without copying them, which holds because p
        // outlives the loop.
        const struct {
            const QString& valor;
            const char* mensagem;
            const char* campo;
        } campos[] = {
            {p.ClienteNome, "Informe o nome do cliente!", "cbpropclinome"},
            {p.ClienteCnpj, "Informe o CNPJ do cliente!", "cbpropclicnpj"},
            {p.ClienteEmail, "Informe o email do cliente!", "cbpropecliemail"},
            {p.ClienteUf, "Informe a UF do cliente!", "cbpropcliuf"},
        };
        for (const auto& c : campos)
            if (c.valor.trimmed().isEmpty())
                throw ERecusaPropostaCesta(QString::fromUtf8(c.mensagem), QString::fromLatin1(c.campo));
        if (p.ClienteMunicipio <= 0)
            throw ERecusaPropostaCesta(QStringLiteral("Informe o Município do cliente!"), QStringLiteral("cbpropclimuncod"));
        if (p.ClienteFone.trimmed().isEmpty())
            throw ERecusaPropostaCesta(QStringLiteral("Informe o Fone do cliente!"), QStringLiteral("cbpropclifone"));
        if (p.ClienteContato.trimmed().isEmpty())
            throw ERecusaPropostaCesta(QStringLiteral("Informe o Contato do cliente!"), QStringLiteral("cbpropclicontato"));
    }
    if (p.ModoCadastro == QLatin1String("A") && p.CestaReferencia <= 0)
        throw ERecusaPropostaCesta(QStringLiteral("Informe a cesta de referência!"), QStringLiteral("cbpropcbprocod"));
}

// Only collects warnings and refuses nothing. GravarPropostaCesta does not call it, so it is up to
// the caller to show the texts and decide. One item can appear in both.
TCriticaPropostaCesta CriticarPropostaCesta(const TPropostaCesta& p)
{
    TCriticaPropostaCesta c;
    for (const TItemPropostaCesta& i : p.Itens) {
        // The free stock is cut to a whole number first: 9.8 against 10 asked is insufficient,
        // 10.2 is enough.
        if (qint64(i.Disponivel) < i.Quantidade)
            c.Estoque += QStringLiteral("** Produto ") + i.Descricao + QStringLiteral(" com estoque insuficiente.\r\n");
        if (i.Preco <= 0)
            c.Preco += QStringLiteral("** Produto ") + i.Descricao + QStringLiteral(" sem preço de venda.\r\n");
    }
    return c;
}

int GravarPropostaCesta(TDatabase& Banco, TPropostaCesta& p, const QString& Acao)
{
    VerificarPropostaCesta(p);
    // Besides the message, this protects the item deletion further down, whose "not in this list"
    // condition would match every stored item if the list were empty.
    if (p.Itens.isEmpty())
        throw ERecusaPropostaCesta(QStringLiteral("Proposta não possui itens!"), QStringLiteral("cbpropdes"));
    // Recalculated whatever the screen did before, so the totals and unit values written below
    // come from the same prices, quantities and discount. It changes p.Itens even if the save is
    // refused later.
    CalcularPropostaCesta(p);
    const qint64 valor = ValorPropostaCesta(p.Itens);
    const qint64 valorVenda = ValorVendaPropostaCesta(valor, p.PercentualDesconto);
    const bool nova = p.Codigo <= 0;
    return TControleTransacao::Executar(Banco, [&]() -> int {
        int codigo = p.Codigo;
        if (!nova) {
            // The stored row locked: an approval elsewhere since loading is seen here and refuses the alteration.
            const QString status = AbrirConsultaValor(Banco,
                                                      QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 "
                                                                     "for update"),
                                                      QVariantList{codigo})
                                       .toString()
                                       .trimmed();
            // An empty result stands for a missing row, so a stored proposal has to have a status.
            if (status.isEmpty())
                throw ERecusaPropostaCesta(QStringLiteral("Proposta não encontrada."));
            // An approved proposal may be written again only by an action whose text contains
            // "APROVACAO"; changing that wording at the caller would lock it out.
            if (status == QLatin1String("A") && !Acao.contains(QLatin1String("APROVACAO")))
                throw ERecusaPropostaCesta(QString::fromUtf8(kPropostaAprovadaAlterar));
        } else {
            // The code is needed before the insert because the items are stored under it. A
            // sequence does not go back on rollback, so a failed save leaves a gap in the
            // numbering.
            codigo = AbrirConsultaValor(Banco, QStringLiteral("select nextval ('cbprop_cbpropcod_seq')")).toInt();
        }
        // A text given by the caller wins; otherwise the record tells whether it was created or
        // altered.
        const QString acao = !Acao.isEmpty() ? Acao
                             : nova         ? QStringLiteral("INSERT-Tela Proposta Cesta Básica")
                                            : QStringLiteral("UPDATE-Tela Proposta Cesta Básica");
        // One list serves both statements below, and the position of a value is its placeholder
        // number: :17 to :19 are the value, the discount and the sale value as decimal text, :21
        // the user and :22 the code. Adding or moving an entry means renumbering the insert and
        // the update alike.
        const QVariantList colunas{acao,
                                   p.Status,
                                   p.Descricao.trimmed(),
                                   nuloSeZero(p.LivroPreco),
                                   p.ClienteCadastrado,
                                   nuloSeZero(p.Cliente),
                                   textoOuNulo(p.ClienteNome),
                                   textoOuNulo(p.ClienteCnpj),
                                   textoOuNulo(p.ClienteUf),
                                   nuloSeZero(p.ClienteMunicipio),
                                   textoOuNulo(p.ClienteEmail),
                                   textoOuNulo(p.ClienteFone),
                                   textoOuNulo(p.ClienteContato),
                                   nuloSeZero(p.Plano),
                                   nuloSeZero(p.Cobranca),
                                   p.ModoCadastro,
                                   nuloSeZero(p.CestaReferencia),
                                   decimal(valor, 2),
                                   decimal(p.PercentualDesconto, 4),
                                   decimal(valorVenda, 2),
                                   p.Programada.isValid() ? QVariant(p.Programada) : QVariant(),
                                   Sessao().Usuario,
                                   codigo};
        // The statements differ in two ways besides the key: the user goes to the creation columns
        // in the insert and to the alteration columns in the update, and a missing programmed date
        // becomes today in the insert but keeps the stored date in the update.
        if (nova)
            ExecutarComandoPorNumero(
                Banco,
                QStringLiteral("insert into cbprop (cbpropacao, cbpropsta, cbpropdes, cbproplpcod, cbpropcadcli, "
                               "cbpropcliparcod, cbpropclinome, cbpropclicnpj, cbpropcliuf, cbpropclimuncod, "
                               "cbpropecliemail, cbpropclifone, cbpropclicontato, cbpropplpgcod, cbproptccod, "
                               "cbpropcadpro, cbpropcbprocod, cbpropvl, cbproppercdesc, cbpropvlven, cbpropdtprog, "
                               "cbpropcadusuparcod, cbpropcod, cbpropcadhorario) values (:0, :1, :2, :3, :4, :5, :6, "
                               ":7, :8, :9, :10, :11, :12, :13, :14, :15, :16, cast(:17 as numeric), cast(:18 as "
                               "numeric), cast(:19 as numeric), coalesce(cast(:20 as date), current_date), :21, :22, "
                               "now())"),
                colunas);
        else
            ExecutarComandoPorNumero(
                Banco,
                QStringLiteral("update cbprop set cbpropacao = :0, cbpropsta = :1, cbpropdes = :2, cbproplpcod = :3, "
                               "cbpropcadcli = :4, cbpropcliparcod = :5, cbpropclinome = :6, cbpropclicnpj = :7, "
                               "cbpropcliuf = :8, cbpropclimuncod = :9, cbpropecliemail = :10, cbpropclifone = :11, "
                               "cbpropclicontato = :12, cbpropplpgcod = :13, cbproptccod = :14, cbpropcadpro = :15, "
                               "cbpropcbprocod = :16, cbpropvl = cast(:17 as numeric), cbproppercdesc = cast(:18 as "
                               "numeric), cbpropvlven = cast(:19 as numeric), cbpropdtprog = coalesce(cast(:20 as "
                               "date), cbpropdtprog), cbpropaltusuparcod = :21, cbpropalthorario = now() where "
                               "cbpropcod = :22"),
                colunas);
        // The items as they stand: removed ones deleted, the others written with their distributed values.
        QList<int> produtos;
        // These lists run parallel to produtos, one entry per item in the same order, since unnest
        // pairs them by position. Decimals are written with a point, so the comma can separate
        // them: {12.50,3.00}.
        QStringList precos, quantidades, vendas;
        for (const TItemPropostaCesta& i : p.Itens) {
            produtos << i.Produto;
            precos << decimal(i.Preco, 2);
            quantidades << QString::number(i.Quantidade);
            vendas << decimal(i.ValorVenda, 4);
        }
        // Removes the stored items whose product is no longer in the list; the rest are updated in
        // place by the next statement.
        ExecutarComando(Banco,
                        QStringLiteral("delete from cbpropi where cbpropicbpropcod = :0 and cbpropiprocod <> all(cast(:1 "
                                       "as integer[]))"),
                        QVariantList{codigo, ListaInteiros(produtos)});
        // New products are inserted and known ones updated in one statement. Each product may
        // appear only once in p.Itens, because PostgreSQL refuses an "on conflict do update" that
        // meets the same row twice. The proposal's discount is repeated on every item.
        ExecutarComando(
            Banco,
            QStringLiteral("insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, "
                           "cbpropivlven) select :0, i.pro, i.vl, i.qt, cast(:1 as numeric), i.ven from unnest(cast(:2 as "
                           "integer[]), cast(:3 as numeric[]), cast(:4 as numeric[]), cast(:5 as numeric[])) i(pro, vl, "
                           "qt, ven) on conflict (cbpropicbpropcod, cbpropiprocod) do update set cbpropivl = "
                           "excluded.cbpropivl, cbpropiqtde = excluded.cbpropiqtde, cbpropipercdesc = "
                           "excluded.cbpropipercdesc, cbpropivlven = excluded.cbpropivlven"),
            QVariantList{codigo, decimal(p.PercentualDesconto, 4), ListaInteiros(produtos),
                         QLatin1Char('{') + precos.join(QLatin1Char(',')) + QLatin1Char('}'),
                         QLatin1Char('{') + quantidades.join(QLatin1Char(',')) + QLatin1Char('}'),
                         QLatin1Char('{') + vendas.join(QLatin1Char(',')) + QLatin1Char('}')});
        // The notes are in neither the insert nor the update above, so a new proposal gets them
        // here too, once its row exists.
        gravarObservacao(Banco, "cbpropobs", p.Observacao, p.ObservacaoCarregada, codigo);
        gravarObservacao(Banco, "cbpropobssep", p.ObservacaoSeparacao, p.ObservacaoSeparacaoCarregada, codigo);
        gravarObservacao(Banco, "cbpropobsnf", p.ObservacaoNota, p.ObservacaoNotaCarregada, codigo);
        // What was just written becomes the loaded state: a second save of the same p takes the
        // update path and writes only notes changed since.
        p.ObservacaoCarregada = p.Observacao;
        p.ObservacaoSeparacaoCarregada = p.ObservacaoSeparacao;
        p.ObservacaoNotaCarregada = p.ObservacaoNota;
        p.Codigo = codigo;
        return codigo;
    });
}

bool EnviadaProducaoPropostaCesta(int Codigo)
{
    // Production orders with status 'EX' do not count, nor do those with a null status, for which
    // the comparison is not true.
    return AbrirConsultaValor(QStringLiteral("select count(*) from op where opcbpropcod = :0 and opsta <> 'EX'"), Codigo)
               .toInt()
           > 0;
}

void ExcluirPropostaCesta(TDatabase& Banco, int Codigo)
{
    TControleTransacao::Executar(Banco, [&] {
        // The row is locked before its status is judged, so an approval made elsewhere is either
        // seen here or has to wait until the deletion is over.
        const QString status = AbrirConsultaValor(Banco,
                                                  QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 for "
                                                                 "update"),
                                                  QVariantList{Codigo})
                                   .toString()
                                   .trimmed();
        if (status.isEmpty())
            throw ERecusaPropostaCesta(QStringLiteral("Proposta não encontrada."));
        if (status == QLatin1String("A"))
            throw ERecusaPropostaCesta(QString::fromUtf8(kPropostaAprovadaExcluir));
        // Items before the proposal they belong to, so no item is left without its proposal.
        ExecutarComando(Banco, QStringLiteral("delete from cbpropi where cbpropicbpropcod=:0"), QVariantList{Codigo});
        ExecutarComando(Banco, QStringLiteral("delete from cbprop where cbpropcod=:0"), QVariantList{Codigo});
    });
}

// ---- the accumulated sales ----------------------------------------------------------------------------------------

namespace {

// One way of grouping the report, as pieces of SQL for SQLVendasAcumuladas. Apart from the title
// the pieces are read as Latin-1, so they must stay plain ASCII.
struct TApresentacao {
    // Both the key the caller passes back and a text set between quotes in the query, cut at 30
    // characters there; it must not contain an apostrophe.
    const char* titulo;
    const char* codigo;
    const char* descricao;
    // The join the description needs when the name is not in the view; empty when it is. A left
    // join, so sales without a matching name still count.
    const char* juncao;
};

// The order is the one offered to the user, and the first entry also serves unknown titles. For
// people and companies, the name in the "fan" column is preferred and an empty one falls back to
// "des".
const TApresentacao kApresentacoes[] = {
    {"Data", "to_char(fat_nf_dtemi, 'dd/mm/yyyy')", "to_char(fat_nf_dtemi, 'dd/mm/yyyy')", ""},
    {"Vendedor", "cast(fat_rca_cod as text)", "coalesce(nullif(rca.parfan, ''), rca.pardes)",
     "left join par rca on rca.parcod = fat_rca_cod"},
    {"Localidade", "cast(fat_loc_cod as text)", "fat_loc_des", ""},
    {"Pl.Pagamento", "cast(fat_plpg_cod as text)", "fat_plpg_des", ""},
    {"Cobrança", "cast(fat_tc_cod as text)", "fat_tc_des", ""},
    {"Cliente", "cast(fat_par_cod as text)", "coalesce(nullif(fat_par_fan, ''), fat_par_des)", ""},
    {"Departamento", "cast(fat_depp_cod as text)", "fat_depp_des", ""},
    {"Seção", "cast(fat_secp_cod as text)", "fat_secp_des", ""},
    {"Categoria", "cast(fat_cat_cod as text)", "fat_cat_des", ""},
    {"SubCategoria", "cast(fat_scat_cod as text)", "fat_scat_des", ""},
    {"Fornecedor", "cast(fat_forn_cod as text)", "coalesce(nullif(forn.parfan, ''), forn.pardes)",
     "left join par forn on forn.parcod = fat_forn_cod"},
    {"Operação de Venda", "cast(fat_opnf_tipo as text)", "topnfdes",
     "left join topnf on topnfcod = fat_opnf_tipo"},
};

} // namespace

QStringList ApresentacoesVendasAcumuladas()
{
    QStringList l;
    for (const TApresentacao& a : kApresentacoes)
        l << QString::fromUtf8(a.titulo);
    return l;
}

// The caller binds :emp (0 takes all companies), :ini and :fim, both dates included. Rows come per
// group and company, then one 'T' total row, which sorts after the 'D' rows in both orders.
// Cancelled invoices ('EX') count only in vl_canc. A group with 250 sold of a total of 1,000 has
// part 25.00; with 80 in 'DC' operations its vl_ven_apurada is 170. When the total is not above 0,
// part is 0 instead of a division error.
QString SQLVendasAcumuladas(const QString& Apresentacao, bool PorParticipacao)
{
    // An unknown title keeps this first entry, so the function returns a valid query for any text.
    const TApresentacao* a = &kApresentacoes[0];
    for (const TApresentacao& x : kApresentacoes)
        if (QString::fromUtf8(x.titulo) == Apresentacao)
            a = &x;
    // The presentation is one of the program's own; nothing typed reaches the text. Values are bound.
    const QString venda = QStringLiteral("fat_opnf_tipo in ('VE','VV')");
    // Summed once per group, company, operation type and status over the invoice lines, then spread into the
    // columns over those few rows; the names are joined to the groups afterwards.
    return QStringLiteral(
               "with linhas as (select %2 as codigo, %3 as descricao, fat_emp_cod, fat_opnf_tipo, fat_nf_sta, "
               "sum(round(fat_vl, 2)) as vl, sum(round(fat_custo, 2)) as custo from sd.vw_fat %4 "
               "where (cast(:emp as integer) = 0 or fat_emp_cod = :emp) and fat_nf_dtemi between :ini and :fim "
               "group by 1, 2, 3, 4, 5), "
               "grupos as (select codigo, descricao, fat_emp_cod, "
               "sum(case when %5 and fat_nf_sta <> 'EX' then vl else 0 end) as vl_fat, "
               "sum(case when %5 and fat_nf_sta <> 'EX' then custo else 0 end) as custo_fat, "
               "sum(case when fat_opnf_tipo = 'DC' and fat_nf_sta <> 'EX' then vl else 0 end) as vl_dc, "
               "sum(case when fat_opnf_tipo in ('BO','BV') and fat_nf_sta <> 'EX' then vl else 0 end) as vl_bo, "
               "sum(case when fat_opnf_tipo = 'TR' and fat_nf_sta <> 'EX' then vl else 0 end) as vl_tr, "
               "sum(case when %5 and fat_nf_sta = 'EX' then vl else 0 end) as vl_canc "
               "from linhas group by 1, 2, 3), "
               "total as (select coalesce(sum(vl_fat), 0) as t from grupos) "
               "select tipo, titulo, codigo, descricao, emp_des, emp_fan, part, part as part_classif, vl_fat, custo_fat, "
               "0 as cmv, 0 as marg, vl_dc, vl_fat - vl_dc as vl_ven_apurada, 0 as marg_apurada, vl_bo, vl_tr, vl_canc "
               "from (select 'D' as tipo, cast('%1' as varchar(30)) as titulo, g.codigo, left(g.descricao, 25) as "
               "descricao, emp.pardes as emp_des, emp.parfan as emp_fan, g.vl_fat, g.custo_fat, g.vl_dc, g.vl_bo, "
               "g.vl_tr, g.vl_canc, case when total.t > 0 then round(g.vl_fat * 100 / total.t, 2) else 0 end as part "
               "from grupos g cross join total left join par emp on emp.parcod = g.fat_emp_cod "
               "union all select 'T', 'Total', '', 'Total', '', '', coalesce(sum(vl_fat), 0), coalesce(sum(custo_fat), 0), "
               "coalesce(sum(vl_dc), 0), coalesce(sum(vl_bo), 0), coalesce(sum(vl_tr), 0), coalesce(sum(vl_canc), 0), "
               "case when max(total.t) > 0 then 100 else 0 end from grupos cross join total) r ")
               .arg(QString::fromUtf8(a->titulo), QString::fromLatin1(a->codigo), QString::fromLatin1(a->descricao),
                    QString::fromLatin1(a->juncao), venda)
           + (PorParticipacao ? QStringLiteral("order by tipo, part desc") : QStringLiteral("order by tipo, descricao"));
}

} // namespace tavoren
