/*
 * Runs an order line and parts of its header through the sales rules, with selects as its own
 * database statements, and throws at the first rule that fails. ValidarItemPedido is the centre:
 * it turns the typed texts into cents and a number, then takes them through ordered checks, of
 * which the later ones rely on what the earlier ones ruled out. The item's limits, stock,
 * special-discount right and flexible balance arrive inside TItemDigitado, while the attended
 * quantity, the fraction setting and who takes part in the flexible balance are read during the
 * call. The remaining functions stand alone and share no state.
 */
#include "UnRegrasItemPedido.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "sales/discounts/UnServicoAutorizacaoDesconto.h"

#include <cmath>

namespace tavoren {

QString RecusaQuantidadeFracionada(int Produto, int Embalagem, const QString& Quantidade)
{
    // The separator decides, not the value: "2,0" counts as a fraction just as "2,5" does. Text
    // without comma or dot is accepted before the query runs, so whole quantities cost no database
    // read. With a separator, only a stored "S" for this product and packaging accepts it; a null
    // setting refuses.
    if (!(Quantidade.contains(QLatin1Char(',')) || Quantidade.contains(QLatin1Char('.')))
        || AbrirConsultaValor(QStringLiteral("select uvepermitirvendafracionada from uve where uveprocod = :0 and uvecod "
                                             "=:1"),
                              QVariantList{Produto, Embalagem})
                   .toString()
               == QLatin1String("S"))
        return QString();
    return QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras nas vendas.\r\nNão é "
                          "permitido inserir valores fracionados!\r\nSe você deseja trabalhar com quantidades "
                          "fracionadas vá no cadastro de produtos e altere a opção: \r\n\"Vende quantidade "
                          "fracionada.\" ");
}

namespace {

QString dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// Text that ParaCentavos rejects counts as 0 instead of letting its exception out. In
// ValidarItemPedido an unreadable price thus ends in the ordinary refusals for a value not above
// 0.
qint64 centavos(const QString& texto)
{
    try {
        return ParaCentavos(texto);
    } catch (const std::exception&) {
        return 0;
    }
}

// The operation's stock lock over a quantity: the store-1 text, the store-2 text, or '' when it holds. "GC" checks
// store 1 first; the later failure's text wins.
QString regraEstoque(const TItemDigitado& i, double Quantidade)
{
    const QString status = i.StatusOperacao.trimmed();
    QString recusa;
    // The 1e-9 absorbs floating-point noise, so a quantity equal to the stock passes. Each store
    // is tested only when its own lock is on; a status other than "G", "C" or "GC" meets no lock
    // at all.
    if ((status == QLatin1String("G") || status == QLatin1String("GC")) && i.Regras.TravaLoja1
        && Quantidade > i.Preco.EstoqueGerencial + 1e-9)
        recusa = QStringLiteral("Estoque Loja I insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA).");
    if ((status == QLatin1String("C") || status == QLatin1String("GC")) && i.Regras.TravaLoja2
        && i.Preco.EstoqueContabil + 1e-9 < Quantidade)
        recusa = QStringLiteral("Estoque Loja II insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA).");
    return recusa;
}

} // namespace

bool DireitoDescontoEspecial(const QString& Login)
{
    // The support login is answered without a query. For others a privilege row matches when its
    // form name contains the text in any letter case, while the login must match exactly.
    return Login == QLatin1String(LoginSuporte)
           || ExisteRegistro(QStringLiteral("select 1 from priv where lower(privmenuform) like "
                                            "'%formautorizdescespecial%' and privusulogin = :0"),
                             Login);
}

double SaldoFlexivelRepresentante(int Empresa, int Representante)
{
    // The representative goes in twice: as the function's argument and as the filter on its rows.
    // A null balance reads as 0.
    return AbrirConsultaValor(QStringLiteral("select dc_saldo from f_calc_debcred(:0,:1,null,null,null) where "
                                             "dc_rca_cod = :2"),
                              QVariantList{Empresa, Representante, Representante})
        .toDouble();
}

int LivroPrecoClientePedido(int Cliente, int Empresa, const char* SemLivro)
{
    // One row of four values: book, book's state, state of the client's delivery municipality,
    // book's description. The inner select calls f_livro_do_cliente under one alias and the
    // lookups reuse its result. The coalesces turn a missing state into '', so the comparison
    // below works on plain text and never on null.
    const QVariantList lp =
        AbrirConsultaValor(QStringLiteral("select l.lp, coalesce((select trim(lpuf) from lp where lpcod = l.lp),''), "
                                          "coalesce((select munufsigla from cli join mun on muncod = climuncodent where "
                                          "cliparcod = :0),''), coalesce((select lpdes from lp where lpcod = l.lp),'') "
                                          "from (select f_livro_do_cliente(:1,:2) as lp) l"),
                           QVariantList{Cliente, Cliente, Empresa})
            .toList();
    // A null book converts to 0 and is refused here together with 0 and negative codes, before the
    // states are compared.
    const int livro = lp.value(0).toInt();
    if (livro < 1)
        throw EGravacaoPedido(SemLivro);
    const QString ufLivro = lp.value(1).toString().trimmed(), ufVenda = lp.value(2).toString().trimmed();
    if (ufLivro == ufVenda)
        return livro;
    // What the status line says, short enough for it: the book, its state or none, where each is set.
    const QString nome = QStringLiteral("Livro %1 \"%2\"").arg(livro).arg(lp.value(3).toString().trimmed());
    const QString ondeLivro = OndeInformar(QStringLiteral("formlp"));
    // A book of no state serves none: the company's default book takes the company's state once its address is saved.
    const QString detalhe =
        ufLivro.isEmpty()
            ? QStringLiteral("%1 sem UF: informe a UF do livro em %2, ou grave o endereço da empresa em %3.")
                  .arg(nome, ondeLivro, OndeInformar(QStringLiteral("formemp")))
            : QStringLiteral("%1 é da UF %2 e o cliente da UF %3: UF do livro em %4; livro do cliente em %5.")
                  .arg(nome, ufLivro, ufVenda.isEmpty() ? QStringLiteral("(sem município de entrega)") : ufVenda,
                       ondeLivro, OndeInformar(QStringLiteral("formcli"), QStringLiteral("\"Dados da Carteira\"")));
    // Two texts travel in the exception: the long message with both states, and `detalhe`, which
    // fits a status line and says where to correct the setting.
    throw ERecusaLivroPreco(QStringLiteral("UF Venda difere da UF Livro de Preço.\r\nUF Venda: ") + ufVenda
                                + QStringLiteral("\r\nUF Livro: ") + ufLivro
                                + QStringLiteral("\r\nInformar Livro de Preço correto no cadastro de cliente em dados "
                                                 "gerenciais."),
                            detalhe);
}

// The first query decides whether the rule applies at all; for any other operation or company the
// client's data is not even read. A null opnfsta counts as not "G", but a null opnfesp or
// conf_usa_nfe takes the operation out of the check. After that the fields are tested one by one,
// and the first one missing is the one reported.
void ValidarEnderecoNFeCliente(int Operacao, int Empresa, int Cliente)
{
    // Not management-only, of species "NF", in a company that uses NF-e.
    if (!ExisteRegistro(QStringLiteral("select 1 from opnf join conf on confempparcod = :0 where opnfcod = :1 and "
                                       "trim(coalesce(opnfsta,'')) <> 'G' and trim(coalesce(opnfesp,'')) = 'NF' and "
                                       "coalesce(conf_usa_nfe,'N') = 'S'"),
                        QVariantList{Empresa, Operacao}))
        return;
    // Positions in `c` follow the select: 1 street, 2 district, 3 document. Reading past the end
    // of a list gives an empty value, so an empty result ends in the street refusal.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select cliparcod,cliruaent,clibaient,parcnpjcpf from cli join par on parcod = "
                                          "cliparcod where cliparcod = :0"),
                           Cliente)
            .toList();
    if (c.value(1).toString().trimmed().isEmpty())
        throw EGravacaoPedido("Cliente não possui Endereço de Entrega.");
    if (c.value(2).toString().trimmed().isEmpty())
        throw EGravacaoPedido("Cliente não possui Bairro de Entrega.");
    if (c.value(3).toString().trimmed().isEmpty() || c.value(3).toString().trimmed() == QLatin1String("*"))
        throw EGravacaoPedido("Cliente não possui um CNPJ/CPF válido para NF-e.");
}

void ValidarSaldoFlexivelGravacao(const TSaldoFlexivelGravacao& s)
{
    // The typed discount goes through centavos, so text it cannot read counts as 0 and leaves
    // here, before the cast to numeric in the query could fail on it.
    if (s.DescontoQtde > 0 || s.Promocao > 0 || centavos(s.Desconto) <= 0)
        return;
    // Gives two booleans: whether client, representative and product all take part, and whether
    // the balance would fall below zero. With a balance of 20.00, a stored discount of 5.00 and
    // 30.00 typed, 20 + 5 - 30 = -5 refuses; 25.00 typed leaves exactly 0 and passes. Without the
    // stored discount added back, saving an order again would charge it twice. A product with a
    // null estcalcdebcred takes part; one with no est row for the company does not.
    const QVariantList r =
        AbrirConsultaValor(QStringLiteral("select coalesce((select clicalcdebcred from cli where cliparcod = :0),'N') = "
                                          "'S' and coalesce((select rcausadebcred from rca where rcaparcod = :1),'N') = "
                                          "'S' and coalesce((select coalesce(estcalcdebcred,'S') from est where "
                                          "estprocod = :2 and estempparcod = :3),'N') = 'S', coalesce((select "
                                          "dc_saldo from f_calc_debcred(:4,:5,null,null,null) where dc_rca_cod = :6 "
                                          "limit 1),0) + coalesce((Select pvvldesc from pv where pvcod = :7 and "
                                          "pvempparcod = :8),0) - cast(:9 as numeric) < 0"),
                           QVariantList{s.Cliente, s.Representante, s.Produto, s.Empresa, s.Empresa, s.Representante,
                                        s.Representante, s.Pedido, s.Empresa, s.Desconto})
            .toList();
    if (r.value(0).toBool() && r.value(1).toBool())
        throw ERecusaItemPedido(QStringLiteral("EditPercDescAplicado"), QStringLiteral("Saldo flexível RCA insuficiente!"));
}

double QuantidadeAtendidaProduto(int Empresa, int Pedido, int Produto)
{
    return AbrirConsultaValor(QStringLiteral("select coalesce(sum(pviqtdeate),0) from pvi where "
                                             "pvipvempparcod = :0 and pvipvcod=:1 and pviprocod=:2"),
                              QVariantList{Empresa, Pedido, Produto})
        .toDouble();
}

QString ItensComSolicitacaoPendente(int Pedido, int Empresa)
{
    // A request is open while no user has given an opinion (descpvparecerusuparcod null or 0) and
    // denied when descpvparecer is 'N'. It is matched by sequence as well as product, so the same
    // product on another line is not reported for it. The exists lists a line once, however many
    // requests it has.
    return AbrirConsultaValor(QStringLiteral("select coalesce(string_agg(pviprocod || ' - ' || coalesce(prodes,'') || "
                                             "E'\\r\\n', '' order by pviseq), '') from pvi left join pro on procod = "
                                             "pviprocod where pvipvempparcod = :0 and pvipvcod = :1 and exists (select "
                                             "1 from descpv where descpvtipo = 'I' and descpvpvcod = pvipvcod and "
                                             "descpvpviprocod = pviprocod and descpvpviseq = pviseq and "
                                             "(coalesce(descpvparecerusuparcod,0) = 0 or descpvparecer = 'N'))"),
                              QVariantList{Empresa, Pedido})
        .toString();
}

double MediaDescontoFlexivelItens(int Pedido, int Empresa)
{
    // Null rates become 0 before the average and so still count in the divisor: 5, null and 10
    // give 5.00, not 7.50.
    return AbrirConsultaValor(QStringLiteral("select round(coalesce(avg(coalesce(pvidescflex,0)),0),2) from pvi where "
                                             "pvipvempparcod = :0 and pvipvcod = :1"),
                              QVariantList{Empresa, Pedido})
        .toDouble();
}

// Prices come in cents, rates in percent. For 10000 cents and a permitted 10, the last line shows
// a minimum of 90.00 for a discount and a maximum of 110.00 for an increase. The applied rate is
// shown without its sign, since an increase carries a negative one.
QString DetalheDesconto(double Permitido, double Aplicado, qint64 Produto, qint64 Venda, bool Aumento)
{
    const double produto = Produto / 100.0;
    return (Aumento ? QStringLiteral("\r\n%Aum.Permitido: ") : QStringLiteral("\r\n%Desc.Permitido: "))
           + dinheiro(Permitido)
           + (Aumento ? QStringLiteral("\r\n%Aum.Aplicado : ") : QStringLiteral("\r\n%Desc.Aplicado : "))
           + dinheiro(std::abs(Aplicado)) + QStringLiteral("\r\nVl.Produto : ") + dinheiro(produto)
           + QStringLiteral("\r\nVl.Venda : ") + dinheiro(Venda / 100.0)
           + (Aumento ? QStringLiteral("\r\nVl.Máx : ") + dinheiro(produto * (1 + Permitido / 100))
                      : QStringLiteral("\r\nVl.Mín : ") + dinheiro(produto * (1 - Permitido / 100)));
}

// Returns only when every check has passed; a refusal leaves by exception and the partly filled
// result is lost. A Yes to the authorisation question therefore only sets Solicitar in the result,
// and a later refusal, such as one for stock, discards it. `Avisar` may be empty, but `Perguntar`
// must be callable whenever SolicitaAutorizacao is on.
TItemValidado ValidarItemPedido(const TItemDigitado& i, const std::function<bool(const QString&)>& Perguntar,
                                const std::function<void(const QString&)>& Avisar)
{
    // Always throws, so the code after a call can rely on the refused condition being false.
    const auto recusar = [](const char* campo, const QString& mensagem, bool informacao = false) {
        throw ERecusaItemPedido(QString::fromLatin1(campo), mensagem, informacao);
    };
    const auto avisar = [&](const QString& texto) {
        if (Avisar)
            Avisar(texto);
    };
    TItemValidado v;
    // 1. The entry complete.
    v.Tabela = centavos(i.VlProduto);
    v.Venda = centavos(i.VlVenda);
    if (i.Produto <= 0)
        recusar("EditProCod", QStringLiteral("Informe o produto."));
    if (i.Embalagem <= 0)
        recusar("EditProCod", QStringLiteral("Informe a embalagem de venda."));
    // Must stay ahead of the rate calculation, which divides by Tabela.
    if (v.Tabela <= 0)
        recusar("EditProCod", QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."));
    if (v.Venda <= 0)
        recusar("EditVlVenda", QStringLiteral("Informe o valor ou o desconto do produto."));
    // 3. Negative for an increase.
    v.Aplicado = double(v.Tabela - v.Venda) * 100.0 / double(v.Tabela);
    const double permitido = i.Preco.PercDesc;
    // An empty quantity becomes "0", so it passes through the checks that need a number and is
    // refused in step 8.
    const QString textoQtde = i.Quantidade.trimmed().isEmpty() ? QStringLiteral("0") : i.Quantidade.trimmed();
    bool numero = false;
    // Works on a copy, because replace changes the string in place and the typed form is still
    // needed for the messages. "1.234,5" becomes "1.234.5", which is no number: `numero` turns
    // false and the steps before 8 count the quantity as 0.
    const double quantidade = QString(textoQtde).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    // 4. The discount limit.
    bool excede = false;
    if (i.DescontoQtde < 1) {
        // The 0.005 allows for prices rounded to whole cents: 199.99 sold at 179.99 is 10.0005%,
        // which still passes a limit of 10.
        if (v.Aplicado > permitido + 0.005) {
            // Looked up only once the ordinary rate is exceeded, so DescontoEspecial stays 0 when
            // the item's own limit was enough. With a limit of 10 and a special discount of 15, a
            // line at 12% records the special discount's code; one at 16% counts as beyond the
            // limit.
            const TDescontoEspecial especial =
                TServicoAutorizacaoDesconto().ObterDescontoEspecial(i.Cliente, i.Representante, i.Plano);
            if (especial.Codigo > 0 && v.Aplicado <= especial.Percentual + 0.005)
                v.DescontoEspecial = especial.Codigo;
            else
                excede = true;
        }
    } else {
        // Under a quantity policy the band's rate replaces the item's permitted rate, and no
        // special discount is looked for.
        const TFaixaDescontoQtde* faixa = FaixaDaQuantidade(i.Faixas, numero ? quantidade : 0);
        if (!faixa) {
            avisar(QStringLiteral("Promoção Desconto por Quantidade informado, mas dados não foram encontrados."));
            excede = true;
        } else if (faixa->Taxa < v.Aplicado - 0.005) {
            avisar(QStringLiteral("\r\nPromoção Desconto por Quantidade.\r\nDesconto informado maior que o desconto da "
                                  "promoção para essa quatidade.\r\nDesconto informado   : ")
                   + dinheiro(v.Aplicado) + QStringLiteral("\r\nQuantidade informada : ") + textoQtde
                   + QStringLiteral("\r\nDesc/Qtde : de ") + QString::number(faixa->De) + QStringLiteral(" à ")
                   + QString::number(faixa->Ate) + QStringLiteral(" ") + dinheiro(faixa->Taxa)
                   + QStringLiteral("% de desconto."));
            excede = true;
        }
    }
    // Beyond the limit alone does not refuse. A line at table price or above goes on even when no
    // band was found, having only been warned, and so does a user with the special-discount right.
    if (excede && v.Aplicado > 0 && !i.DireitoDescontoEspecial) {
        // The question is asked only when the company uses requests; otherwise, or on a No, the
        // line is refused with the detail.
        if (i.Regras.SolicitaAutorizacao
            && Perguntar(QStringLiteral("Não é possível inserir este item com o desconto informado.\r\nGostaria de "
                                        "solicitar uma autorização de desconto para esse produto?")))
            v.Solicitar = true;
        else
            recusar("EditPercDescAplicado", QStringLiteral("Desconto não permitido.\r\n")
                                                + DetalheDesconto(permitido, v.Aplicado, v.Tabela, v.Venda, false));
    }
    // 5. The increase limit.
    if (v.Aplicado < 0 && -v.Aplicado > i.Preco.PercAum + 0.005)
        recusar("EditPercDescAplicado", QStringLiteral("Aumento não permitido.\r\n")
                                            + DetalheDesconto(i.Preco.PercAum, v.Aplicado, v.Tabela, v.Venda, true));
    // 6. The stock lock over what the order does not hold yet of the product (not for a budget).
    const double atendido = QuantidadeAtendidaProduto(i.Empresa, i.Pedido, i.Produto);
    // Looks at the status chosen on the screen, whereas step 11 looks at the header's status; the
    // two may differ while an order is being edited.
    if (i.StatusEscolhido.trimmed() != QLatin1String("AP")) {
        // With 10 typed and 4 already attended, only 6 are held against the stock.
        const QString regra = regraEstoque(i, (numero ? quantidade : 0) - atendido);
        if (!regra.isEmpty())
            recusar("EditQtde", regra);
    }
    // 7. Fractions only where the packaging sells them.
    if (const QString recusa = RecusaQuantidadeFracionada(i.Produto, i.Embalagem, textoQtde); !recusa.isEmpty())
        recusar("EditQtde", recusa);
    // 8.
    if (!numero || quantidade <= 0)
        recusar("EditQtde", QStringLiteral("A quantidade deve ser maior que zero!"), true);
    // From here on the quantity is a number above 0; the result carries it with a dot as decimal
    // separator, whichever one was typed.
    v.Quantidade = QString(textoQtde).replace(QLatin1Char(','), QLatin1Char('.'));
    // 9. The available stock of the operation's store.
    if (!i.Regras.UsaCortes) {
        const QString status = i.StatusOperacao.trimmed();
        // Stays 0 for a status other than the three below, which then gets the warning and the
        // refusal. "GC" draws on both stores, so the smaller stock is the limit.
        double disponivel = 0;
        if (status == QLatin1String("C"))
            disponivel = i.Preco.EstoqueContabil;
        else if (status == QLatin1String("G"))
            disponivel = i.Preco.EstoqueGerencial;
        else if (status == QLatin1String("GC"))
            disponivel = std::min(i.Preco.EstoqueGerencial, i.Preco.EstoqueContabil);
        if (disponivel <= 0)
            avisar(QStringLiteral("Este produto precisa ter estoque!"));
        if (disponivel + 1e-9 < quantidade)
            recusar("EditQtde", QStringLiteral("Estoque insuficiente!"), true);
    }
    // 10. The rep's flexible balance.
    if (i.DescontoQtde <= 0 && i.Promocao <= 0 && i.RepresentanteDebCred && v.Aplicado > 0
        && AbrirConsultaValor(QStringLiteral("select coalesce((select clicalcdebcred from cli where cliparcod = :0),'N') "
                                             "= 'S' and coalesce((select coalesce(estcalcdebcred,'S') from est where "
                                             "estprocod = :1 and estempparcod = :2),'S') = 'S'"),
                              QVariantList{i.Cliente, i.Produto, i.Empresa})
               .toBool()) {
        // The line's discount in cents plus the header's. Table 100.00, sale 90.00, quantity 3 and
        // a header discount of 5.00 give 3000 + 500 = 3500: a balance of 35.00 passes and 34.99 is
        // refused. Rounding the balance to cents as well keeps the comparison between whole
        // numbers.
        const qint64 desconto = std::llround(double(v.Tabela - v.Venda) * quantidade) + centavos(i.DescontoCabecalho);
        if (desconto > 0 && desconto - std::llround(i.SaldoFlexivel * 100) > 0)
            recusar("EditPercDescAplicado", QStringLiteral("Saldo flexível insuficiente para incluir o item."));
    }
    // 11. The stock lock over the whole quantity (the header not a budget).
    if (i.StatusPedido.trimmed() != QLatin1String("AP")) {
        // Nothing is subtracted for what is already attended, so this can refuse a line that step
        // 6 let through.
        const QString regra = regraEstoque(i, quantidade);
        if (!regra.isEmpty())
            recusar("EditQtde", regra);
    }
    return v;
}

} // namespace tavoren
