/*
 * Records requests for extra discount in descpv, answers whether an order is still held back by
 * them, and finds and spends discounts granted beforehand in descontopv. Autenticar turns a login
 * and password into a TAutorizadorDesconto, which ConcederAutorizacao needs before it stamps
 * requests as conceded. Both Solicitar methods go through GravarSolicitacao, so the row layout is
 * decided in one place: an order request carries product 0 and sequence 0, and the pending queries
 * tell the two kinds apart by those columns. A request's state is read from the verdict user and
 * the verdict letter together.
 */
#include "UnServicoAutorizacaoDesconto.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <QDateTime>

namespace tavoren {

namespace {

// A request still waiting, or denied: both keep the order blocked.
const char* const kPendenteOuNegada = "(coalesce(descpvparecerusuparcod, 0) = 0 or descpvparecer = 'N')";

} // namespace

// The checks run from credentials to company to screen right and stop at the first that fails.
// Autorizador is filled on the last path alone, so a failed result carries no authoriser that
// could be passed to a concession. The support login skips the company and screen checks but still
// needs credentials that match.
TAutenticacaoDesconto TAutenticacaoDesconto::Autenticar(int Empresa, const QString& Login, const QString& Senha,
                                                        TDatabase& Banco)
{
    TAutenticacaoDesconto r;
    const TUsuarioConferido usuario = ConferirUsuario(Banco, Empresa, Login, Senha);
    const int codigo = usuario.Funcionario;
    const bool suporte = usuario.Login == QLatin1String(LoginSuporte);
    // Resultado is left alone here because it already starts as adSenhaIncorreta. The message
    // doesn't tell which of the two entries was wrong.
    if (codigo <= 0) {
        r.Mensagem = QStringLiteral("Login e/ou senha incorretos!");
        return r;
    }
    if (!suporte && usuario.Empresa <= 0) {
        r.Resultado = adSemAcessoEmpresa;
        r.Mensagem = QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!");
        return r;
    }
    if (!suporte && !ExisteRegistro(Banco,
                                    QStringLiteral("select 1 from priv where lower(privmenuform) = "
                                                   "'formautorizdescespecial' and privusulogin = :0"),
                                    Login)) {
        r.Resultado = adSemAcessoTela;
        r.Mensagem = QStringLiteral("O usuário ") + Login
            + QStringLiteral(" não possui acesso à tela de autorização de desconto!");
        return r;
    }
    r.Resultado = adAutorizado;
    r.Autorizador = TAutorizadorDesconto(codigo, usuario.Login);
    return r;
}

int TServicoAutorizacaoDesconto::SolicitarAutorizacaoPedido(int Pedido, double Permitido, double Solicitado,
                                                           double ValorMinimo, double ValorOferecido)
{
    return GravarSolicitacao(TTipoAutorizacaoDesconto::tadPedido, Pedido, 0, 0, Permitido, Solicitado, ValorMinimo,
                             ValorOferecido);
}

int TServicoAutorizacaoDesconto::SolicitarAutorizacaoItem(int Pedido, int Produto, int Sequencia, double Permitido,
                                                         double Solicitado)
{
    return GravarSolicitacao(TTipoAutorizacaoDesconto::tadItem, Pedido, Produto, Sequencia, Permitido, Solicitado, 0,
                             0);
}

// Deletes the scope's row, draws a new key and inserts, all in one transaction, so a failure in
// between doesn't leave the order without its earlier request. A fresh request has verdict user 0
// and no verdict letter, which is what the queries below read as pending.
int TServicoAutorizacaoDesconto::GravarSolicitacao(TTipoAutorizacaoDesconto Tipo, int Pedido, int Produto,
                                                   int Sequencia, double Permitido, double Solicitado,
                                                   double ValorMinimo, double ValorOferecido)
{
    // The later test wins: an order request with a minimum of 500 ends as POR PEDIDO, one with
    // minimum 0 keeps the plain text. Line requests arrive with minimum 0, so their POR PRODUTO
    // text isn't overwritten.
    QString acao = QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO");
    if (Produto > 0)
        acao = QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO POR PRODUTO");
    if (ValorMinimo > 0)
        acao = QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO POR PEDIDO");
    const bool item = Tipo == TTipoAutorizacaoDesconto::tadItem;
    // The scope's earlier request goes and the new one takes its place; a request another workstation wrote
    // meanwhile is met by the unique index and replaced as well.
    const QString escopo = item ? QStringLiteral("(descpvpvcod, descpvpviprocod, descpvpviseq) where descpvtipo = 'I'")
                                : QStringLiteral("(descpvpvcod) where descpvtipo = 'P'");
    // Declared outside the lambda, which captures it by reference, so the key drawn inside the
    // transaction can be returned afterwards.
    int chave = 0;
    TControleTransacao::Executar(m_banco, this, [&] {
        if (item)
            ExecutarComando(m_banco,
                            QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvpviprocod = :1 and "
                                           "descpvpviseq = :2 and descpvtipo = 'I'"),
                            QVariantList{Pedido, Produto, Sequencia});
        else
            ExecutarComando(m_banco, QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvtipo = 'P'"),
                            Pedido);
        // The key is drawn before the insert and the conflict branch copies it too, so the value
        // returned identifies the stored row whether it was inserted or replaced.
        chave = AbrirConsultaValor(m_banco, QStringLiteral("select nextval('descpv_descpvcod_seq')")).toInt();
        // The where part of the conflict target is what lets PostgreSQL match a partial unique
        // index. The update resets the verdict user, time, letter and note as well: without that a
        // new request would inherit the approval or denial of the one it replaces.
        ExecutarComando(
            m_banco,
            QStringLiteral("insert into descpv (descpvcod, descpvcadusuparcod, descpvcadhorario, descpvacao, descpvtipo, "
                           "descpvpvcod, descpvpviprocod, descpvpviseq, descpvdesctab, descpvdescsolicitado, "
                           "descpvvlmin, descpvvlminsolicitado, descpvparecerusuparcod) values "
                           "(:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11,:12) on conflict ")
                + escopo
                + QStringLiteral(" do update set descpvcod = excluded.descpvcod, descpvcadusuparcod = "
                                 "excluded.descpvcadusuparcod, descpvcadhorario = excluded.descpvcadhorario, descpvacao "
                                 "= excluded.descpvacao, descpvdesctab = excluded.descpvdesctab, descpvdescsolicitado = "
                                 "excluded.descpvdescsolicitado, descpvvlmin = excluded.descpvvlmin, "
                                 "descpvvlminsolicitado = excluded.descpvvlminsolicitado, descpvparecerusuparcod = 0, "
                                 "descpvparecerhorario = null, descpvparecer = null, descpvparecerobs = null"),
            QVariantList{chave, Sessao().Usuario, QDateTime::currentDateTime(), acao,
                         ConverterTipoAutorizacaoDescontoTexto(Tipo), Pedido, Produto, Sequencia, Permitido,
                         Solicitado, ValorMinimo, ValorOferecido, 0});
    });
    return chave;
}

// A conceded row ends with a verdict user above 0 and a null letter, so it no longer meets
// kPendenteOuNegada. For a denied request the clearing is essential: if the 'N' stayed, the row
// would go on blocking the order even with a user stamped on it.
int TServicoAutorizacaoDesconto::ConcederAutorizacao(int Pedido, const TAutorizadorDesconto& Autorizador)
{
    int concedidas = 0;
    TControleTransacao::Executar(m_banco, this, [&] {
        // The rows are locked as they are read, so another session can't change or delete them
        // before the updates. Reading in key order makes two concessions of one order take their
        // locks in the same sequence.
        TQuery q(QStringLiteral("select descpvcod from descpv where ") + QLatin1String(kPendenteOuNegada)
                 + QStringLiteral(" and descpvpvcod = :0 order by descpvcod for update"));
        q.SetDatabase(&m_banco);
        q.Open(Pedido);
        for (; !q.Eof(); q.Next()) {
            // now() is the start of the transaction in PostgreSQL, so the requests conceded
            // together share one time.
            ExecutarComando(m_banco,
                            QStringLiteral("update descpv set descpvacao = 'CONCESSAO', descpvparecerusuparcod = :0, "
                                           "descpvparecerhorario = now(), descpvparecer = null where descpvcod = :1"),
                            QVariantList{Autorizador.Usuario(), q[u"descpvcod"].AsInteger()});
            ++concedidas;
        }
    });
    return concedidas;
}

// The argument is a request key (descpvcod), such as ObterSolicitacaoPedidoPendente returns, and
// not an order number; an order number passed here would hit whichever request happens to have
// that key.
void TServicoAutorizacaoDesconto::ExcluirSolicitacoesPedido(int Solicitacao)
{
    ExecutarComando(m_banco, QStringLiteral("delete from descpv where descpvcod = :0"), Solicitacao);
}

// Product 0 would match the order-level request, since that is how it is stored, so callers should
// pass a real product.
void TServicoAutorizacaoDesconto::ExcluirSolicitacoesProduto(int Pedido, int Produto)
{
    ExecutarComando(m_banco, QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvpviprocod = :1 "),
                    QVariantList{Pedido, Produto});
}

void TServicoAutorizacaoDesconto::ExcluirSolicitacoesItem(int Pedido, int Produto, int Sequencia)
{
    ExecutarComando(m_banco,
                    QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvpviprocod = :1 and "
                                   "descpvpviseq = :2"),
                    QVariantList{Pedido, Produto, Sequencia});
}

void TServicoAutorizacaoDesconto::LimparSolicitacoesPedido(int Pedido)
{
    ExecutarComando(m_banco, QStringLiteral("delete from descpv where descpvpvcod = :0 "), Pedido);
}

// The order's row is recognised by product 0 and sequence 0. Without a matching row the empty
// value converts to 0.
int TServicoAutorizacaoDesconto::ObterSolicitacaoPedidoPendente(int Pedido)
{
    return AbrirConsultaValor(m_banco,
                              QStringLiteral("select descpvcod from descpv where ") + QLatin1String(kPendenteOuNegada)
                                  + QStringLiteral(" and descpvpvcod = :0 and descpvpviprocod = 0 and descpvpviseq = 0 "
                                                   "order by descpvcod limit 1"),
                              Pedido)
        .toInt();
}

bool TServicoAutorizacaoDesconto::ExisteSolicitacaoItemPendente(int Pedido)
{
    return AbrirConsultaValor(m_banco,
                              QStringLiteral("select descpvcod from descpv where ") + QLatin1String(kPendenteOuNegada)
                                  + QStringLiteral(" and descpvpvcod = :0 and descpvpviprocod > 0 and descpvpviseq > 0 "
                                                   "limit 1"),
                              Pedido)
               .toInt()
        > 0;
}

// A multi-column row comes back as a list: approved, denied, pending. Pending outranks denied, so
// sums of 0, 1 and 2 give 2, and 0, 1 and 0 give 1. A conceded request counts in none of the three
// and so leaves the order released.
int TServicoAutorizacaoDesconto::ObterSituacaoAutorizacao(int Pedido)
{
    const QVariantList somas =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select coalesce(sum(case when descpvparecerusuparcod > 0 and descpvparecer = "
                                          "'A' then 1 else 0 end), 0), coalesce(sum(case when descpvparecerusuparcod > "
                                          "0 and descpvparecer = 'N' then 1 else 0 end), 0), coalesce(sum(case when "
                                          "coalesce(descpvparecerusuparcod, 0) = 0 then 1 else 0 end), 0) from descpv "
                                          "join pv on pvcod = descpvpvcod join pvi on pvipvcod = descpvpvcod and "
                                          "pvipvempparcod = pvempparcod where descpvpvcod = :0 and descpvpviprocod in "
                                          "(0, pviprocod)"),
                           Pedido)
            .toList();
    // The join repeats an order-level request once per order line, so with three lines one pending
    // request sums to 3. The sums therefore serve for comparison with zero and not as numbers of
    // requests.
    if (somas.value(2).toInt() > 0)
        return 2;
    return somas.value(1).toInt() > 0 ? 1 : 0;
}

// A client, representative or plan that is 0 or null in the grant places no condition on the
// order. When several grants fit, the lowest key wins, whatever its percentage: keys 4 (5%) and 9
// (10%) give 4. Without a match the list is empty and both members come out as 0.
TDescontoEspecial TServicoAutorizacaoDesconto::ObterDescontoEspecial(int Cliente, int Representante, int Plano)
{
    const QVariantList linha =
        AbrirConsultaValor(m_banco,
                           QStringLiteral("select descpvcod,descpvperc from descontopv  where descpvsta = 'D' and case "
                                          "when descpvcliparcod > 0 then descpvcliparcod = :0 else true end and case "
                                          "when descpvrcaparcod > 0 then descpvrcaparcod = :1 else true end and case "
                                          "when descpvplpgcod > 0 then descpvplpgcod = :2 else true end order by "
                                          "descpvcod limit 1"),
                           QVariantList{Cliente, Representante, Plano})
            .toList();
    return {linha.value(0).toInt(), linha.value(1).toDouble()};
}

// Test and change are one statement, so two orders saved at the same time can't both spend the
// same grant. The update returns the key when it changed the row; no row means an unknown key or a
// status other than 'D'.
bool TServicoAutorizacaoDesconto::MarcarDescontoEspecialUtilizado(int Codigo)
{
    return AbrirConsultaValor(m_banco,
                              QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = :0 and descpvsta "
                                             "= 'D' returning descpvcod"),
                              Codigo)
               .toInt()
        > 0;
}

} // namespace tavoren
