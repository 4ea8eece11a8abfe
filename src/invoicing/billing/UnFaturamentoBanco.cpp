/*
 * Carries an order from its checks to its invoice through database functions, and holds the locks
 * and small lookups that the invoicing runs share. FaturarPedidoBanco gathers the arguments and
 * calls RealizarFaturamento, which checks the issuing company, lets the database write the invoice
 * and then posts its titles. Nothing here commits or rolls back, so a refusal or an exception
 * leaves that decision to the caller. A run takes its locks with TravarNumeracaoNotas first and
 * TravarPedidosFaturamento after it. The last functions start the issuer program and warn about a
 * missing certificate.
 */
#include "UnFaturamentoBanco.h"

#include <QDateTime>

#include "finance/services/UnTitulosNota.h"
#include "framework/data/DataSet.h"
#include "framework/data/EsperaBloqueio.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <stdexcept>

namespace tavoren {

QString TNotaFaturada::LinhaLog() const
{
    return QStringLiteral("Nota Fiscal: ") + QString::number(Numero) + QStringLiteral(" - ") + Texto;
}

// Each row returned becomes one refusal, so the test for approval is an empty list and not the
// content of a text.
QStringList RecusasFaturamento(int Empresa, int Pedido)
{
    QStringList recusas;
    TQuery q(QStringLiteral("select f_validar_faturamento(pvempparcod,pvcod) as mensagem from pv "
                            "where pvcod = :0 and pvempparcod = :1 "));
    q.SetDatabase(&TControleTransacao::ObterDatabase());
    q.Open(QVariantList{Pedido, Empresa});
    for (; !q.Eof(); q.Next())
        recusas << q[u"mensagem"].AsString();
    return recusas;
}

QList<int> NotasPedido(TDatabase& Banco, int Empresa, int Pedido)
{
    TQuery q(QStringLiteral("select nfcod from nf where nfpvcod = :0 and nfempparcod = :1 and nfsta <> 'EX' "
                            "order by nfcod"));
    // Must be the database the invoices were written on: inside a running transaction, rows not
    // yet committed can be read only through it.
    q.SetDatabase(&Banco);
    q.Open(QVariantList{Pedido, Empresa});
    QList<int> notas;
    for (; !q.Eof(); q.Next())
        notas << q[u"nfcod"].AsInteger();
    return notas;
}

QString RecusaEmitenteFaturamento(TDatabase& Banco, int Empresa, int Pedido)
{
    // The electronic model of the operation's layout in the company, for an operation that is not management-only.
    const QString modelo =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select coalesce((select case when l.laycod = 55 then '55' else "
                                          "trim(l.laymodelo) end from pv join opnf on opnfcod = pvopnfcod join eol on "
                                          "eolempparcod = pvempparcod and eolopnfcod = pvopnfcod join lay l on l.laycod = "
                                          "eollaycod where pvcod = :0 and pvempparcod = :1 and trim(coalesce(opnfsta, "
                                          "'')) <> 'G' and coalesce(upper(trim(opnftipoemissaonf)), 'P') <> 'T' limit 1), "
                                          "'')"),
                           QVariantList{Pedido, Empresa})
            .toString()
            .trimmed();
    // Only the two electronic models depend on the company's issuer data; for other models there
    // is nothing to check.
    if (modelo != QLatin1String("55") && modelo != QLatin1String("65"))
        return {};
    return MotivoEmitenteIncompleto(Banco, Empresa, modelo == QLatin1String("65") ? QStringLiteral("NFC-e")
                                                                                   : QStringLiteral("NF-e"));
}

QString RecusaEmitenteFaturamento(int Empresa, const QList<int>& Pedidos)
{
    // Stops at the first order refused, so later orders are not checked and the user gets one
    // reason at a time.
    for (int p : Pedidos)
        if (QString r = RecusaEmitenteFaturamento(dbkuo(), Empresa, p); !r.isEmpty())
            return r;
    return {};
}

TNotaFaturada RealizarFaturamento(TDatabase& Banco, int Empresa, int Pedido, const TArgumentosFaturamento& A)
{
    // An NF-e the authority can never authorise is not issued: nothing is written, the refusal says what the
    // company lacks and where.
    if (const QString recusa = RecusaEmitenteFaturamento(Banco, Empresa, Pedido); !recusa.isEmpty())
        return TNotaFaturada{0, 0, recusa};
    // A single row is read although an order may end up with several invoices; that is why the
    // titles below are posted for the whole list from NotasPedido and not for this one code.
    TQuery q(QStringLiteral("select nfcod, nfnum, mensagem from f_realizar_faturamento(:0,:1,:2,:3,:4,:5,:6,:7,:8) "
                            "limit 1"));
    q.SetDatabase(&Banco);
    q.Open(QVariantList{A.Usuario, Empresa, Pedido, A.CobrancaBoleto, A.Emissao, A.Saida, A.Transportadora,
                        A.Veiculo, A.Motorista});
    // Starts with code 0, so a call that returns no row comes back looking like a refusal, with an
    // empty text, and posts no titles.
    TNotaFaturada nota;
    if (!q.IsEmpty()) {
        nota.Codigo = q[u"nfcod"].AsInteger();
        nota.Numero = q[u"nfnum"].AsInteger();
        nota.Texto = q[u"mensagem"].AsString();
    }
    // The titles of the order's invoices at once, for a company that finalises automatically.
    if (nota.Codigo > 0)
        LancarTitulosNotas(Banco, NotasPedido(Banco, Empresa, Pedido), A.Usuario.toInt());
    return nota;
}

TNotaFaturada FaturarPedidoBanco(int Empresa, int Pedido, const TDadosFaturamento& Dados)
{
    TArgumentosFaturamento a;
    a.Usuario = ObterCodigoUsuario();
    a.CobrancaBoleto = Dados.CobrancaBoleto;
    // The issue is the server's clock, not Dados.Emissao; only the exit date and time come from
    // the screen.
    a.Emissao = ObterDataHoraServidor();
    a.Saida = QDateTime(Dados.Saida, Dados.HoraSaida);
    a.Transportadora = Dados.Transportadora;
    a.Veiculo = Dados.Veiculo;
    a.Motorista = Dados.Motorista;
    const TNotaFaturada nota = RealizarFaturamento(TControleTransacao::ObterDatabase(), Empresa, Pedido, a);
    RecalcularReservas(dbkuo(), Empresa);
    // A refusal becomes an exception here, unlike in RealizarFaturamento, which returns it. A
    // caller that gets a value back can rely on a code above 0, but must be ready to roll back on
    // the throw.
    if (nota.Codigo <= 0)
        throw std::runtime_error((QStringLiteral("Erro no Faturamento do Pedido: ") + QString::number(Pedido)
                                  + QStringLiteral(" - ") + nota.Texto)
                                     .toStdString());
    return nota;
}

int PedidoIndice(int Empresa, int Pedido)
{
    // Tested first because GerarPedidoIndice may create an order: one without an index, or not of
    // this company, must leave with 0 before that call.
    if (!ExisteRegistro(QStringLiteral("select pvcod from pv where pvindice>0 and pvcod=:0 and pvempparcod=:1"),
                        QVariantList{Pedido, Empresa}))
        return 0;
    return GerarPedidoIndice(Pedido);
}

int GerarPedidoIndice(int Pedido)
{
    return AbrirConsultaValor(QStringLiteral("select f_gerar_pedido_indice(:0)"), Pedido).toInt();
}

// The load gets two identifiers: carnum, from the company's numbering, and carcod, from a database
// sequence. The code is the one returned and used to tie the order. A rollback does not give a
// sequence value back, so gaps in carcod are normal.
int CriarCargaPedido(int Empresa, int Pedido, const QString& NomeCliente)
{
    const int numero = ProximoNumeroCarga(Empresa, TControleTransacao::ObterDatabase());
    const int carga =
        AbrirConsultaValor(
            QStringLiteral("insert into car (carcadusuparcod, carcadhorario, caracao, carempparcod, carcod, carsta, "
                           "cartmecod, cartf, carparcod, carveicod, carmotparcod, car_conf_cega_liberado, carobs, "
                           "carnum) values (:0, now(), ' INSERT - FATURAMENTO DE PEDIDO.', :1, "
                           "nextval('car_carcod_seq'), 'MT', null, 'F', null, null, null, 'N', :2, :3) "
                           "returning carcod"),
            QVariantList{ObterCodigoUsuario(), Empresa,
                         QStringLiteral(" ") + NomeCliente + QStringLiteral(" - CARREGAMENTO VIA FATURAMENTO DE PEDIDO."),
                         numero})
            .toInt();
    // Needs the code returned by the insert, so it cannot move above it.
    LigarPedidoCarga(carga, Pedido, Empresa);
    return carga;
}

void TravarNumeracaoNotas(TDatabase& Banco, const QString& Comando)
{
    // The callback is asked while the lock is held elsewhere: true keeps waiting, and any answer
    // other than yes gives up.
    TravarComEspera(Banco, Comando, EsperaNumeracaoMs(), [] {
        return MostrarMensagem(QStringLiteral("Outra estação de trabalho está faturando: a numeração das notas "
                                              "fiscais está em uso.\r\nDeseja continuar aguardando?"),
                               tmConfirmacao)
               == mrYes;
    });
}

void TravarPedidosFaturamento(int Empresa, const QList<int>& Pedidos, TDatabase& Banco)
{
    QStringList codigos;
    for (int p : Pedidos)
        codigos << QString::number(p);
    // The codes travel as one text parameter that the SQL splits into an integer array: orders 12
    // and 7 are sent as "12,7". The order by inside each query, not the order of this list,
    // decides the locking order.
    const QString lista = codigos.join(u',');
    // The count around the subquery makes the database lock all the selected rows while sending
    // back a single number. The inner order by must stay: two runs that locked the same orders in
    // different sequences could block each other.
    ExecutarComando(Banco,
                    QStringLiteral("select count(*) from (select pvcod from pv where pvempparcod = :0 and pvcod = "
                                   "any(string_to_array(:1, ',')::integer[]) order by pvcod for update) t"),
                    QVariantList{Empresa, lista});
    ExecutarComando(Banco, QStringLiteral("select f_travar_clientes_pedidos(:0, string_to_array(:1, ',')::integer[])"),
                    QVariantList{Empresa, lista});
    // Then every stock row of the company, in product order: the reservation correction after each invoice locks
    // whichever row it finds off its orders, and one taken then, after the first invoice's own rows, could wait for
    // a save of another client's order that in turn waits for those rows (a deadlock).
    ExecutarComando(Banco,
                    QStringLiteral("select count(*) from (select estprocod from est where estempparcod = :0 order by "
                                   "estprocod for update) t"),
                    Empresa);
}

int MotoristaVeiculo(int Veiculo)
{
    return AbrirConsultaValor(QStringLiteral("select veimotcod from vei where veicod =:0"), Veiculo).toInt();
}

int TitulosEmAtraso(int Empresa, int Cliente)
{
    // Overdue is judged by the database's clock, not the workstation's, and titles in the four
    // listed statuses are left out of the count.
    return AbrirConsultaValor(QStringLiteral("select count(doccod) from doc where docempparcod = :0 and docdevparcod = "
                                             ":1 and docsta not in ('FT','EX','BA','RN') and docdvenc < now()"),
                              QVariantList{Empresa, Cliente})
        .toInt();
}

QString IniciarEmissorNFe()
{
    return IniciarEmissor(QStringLiteral("NFe.exe"));
}

QString AvisoNFeSemCertificado()
{
    // Looks only at the configured serial number; one made of blanks counts as missing. Whether
    // the certificate itself is installed or valid is not tested here.
    if (!ValorConf(QStringLiteral("conf_cert_num_serie")).toString().trimmed().isEmpty())
        return {};
    return QStringLiteral("A NF-e não foi assinada nem enviada: a empresa não tem certificado digital. Informe o número "
                          "de série do certificado na Configuração da Empresa (aba \"Notas Fiscais - Saída\") e emita "
                          "a nota pelo emissor de NF-e; até lá ela não está autorizada e não pode ser cancelada.");
}

void AvisarNFeSemCertificado(const std::function<void(const QString&)>& registrar)
{
    const QString aviso = AvisoNFeSemCertificado();
    if (aviso.isEmpty())
        return;
    // Logged before the message box, which waits for the user, so the warning is already recorded
    // while the box is open. The callback must be set: calling an empty std::function throws.
    registrar(aviso);
    MostrarMensagem(aviso, tmAdvertencia);
}

QString IniciarEmissor(const QString& emissor)
{
    // An issuer already running is left alone, so repeated invoicing does not open a second one.
    if (VerificarProcessoExecucao(emissor))
        return {};
    // A failed start is returned as text instead of thrown, so the caller can report it without
    // treating the invoicing itself as failed.
    try {
        ExecutarAplicativoExterno(emissor, QString());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace tavoren
