/*
 * Decides whether an order may go on for a client: whether the plan's term fits the company's and
 * the client's limits, whether credit is left, whether debts block the client, whether a CPF sale
 * is allowed. Two smaller checks cover the representative's commission and the closing of a cash
 * box. The term check runs in layers: ValidarPrazoCredito tests the company's ceiling, then hands
 * over to ValidarPrazoCliente, which picks one of two readings of the plan's term. Answers come
 * back as a bool or as text for the user, but ValidarFaturamentoCPF shows its own message and
 * aborts. Some functions take the company as a parameter and others read it from Sessao(), so the
 * session must be set before those are called.
 */
#include "UnRegrasCredito.h"

#include "UnAuxiliaresPedido.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "registers/clients/ClienteConsultas.h"

namespace tavoren {

// Explains a missing charge type but does not test for it: the text is never empty, so call it
// only once the search for a type has failed. Three cases are told apart: no plan, a client
// without charge types, and types whose term range leaves the plan out.
QString MotivoClienteSemCobranca(int Cliente, int Plano)
{
    const QString onde = OndeInformar(QStringLiteral("formcli"),
                                      QStringLiteral("página \"Dados Gerenciais\", grupo \"Tipos de Cobrança\""));
    const std::optional<TPlanoPrazoMedio> p = ObterPlanoPrazoMedio(Plano);
    if (!p)
        return QStringLiteral("Cobrança: o pedido não tem plano de pagamento, e o tipo de cobrança do cliente é o "
                              "primeiro cuja faixa de prazo médio contém o prazo médio do plano. Informe o plano do "
                              "cliente em %1.")
            .arg(OndeInformar(QStringLiteral("formcli"), QStringLiteral("campo \"Plano de Pagamento\"")));
    const int tipos =
        AbrirConsultaValor(QStringLiteral("select count(*) from clitc where clitccliparcod = :0"), Cliente).toInt();
    const QString plano =
        QStringLiteral("\"%1\" (prazo médio de %2 dia(s))").arg(p->Descricao.trimmed()).arg(p->PrazoMedio);
    if (tipos == 0)
        return QStringLiteral("Cobrança: o cliente não tem tipo de cobrança; para o plano %1 informe um tipo que "
                              "aceite esse prazo médio em %2.")
            .arg(plano, onde);
    // The count fills %1 first; the two-string arg then fills %2 and %3 in one pass, so a percent
    // sign inside the plan's description is not taken for a marker.
    return QStringLiteral("Cobrança: nenhum dos %1 tipo(s) de cobrança do cliente aceita o prazo médio do plano %2; "
                          "informe um tipo cuja faixa de prazo médio o contenha em %3.")
        .arg(tipos)
        .arg(plano, onde);
}

int ObterPrazoMedioPp(int Plano)
{
    return AbrirConsultaValor(QStringLiteral("select pp_pz_medio from pp where ppcod=:0"), Plano).toInt();
}

// The average is a whole number, cut and not rounded: "30;60;90" gives 60, "30;45" gives 37. An
// empty text gives 0, but an empty part, as in "30;", throws ConversionError like any other part
// that is not a number.
int CalcularMediaPrazos(const QString& Prazos)
{
    if (Prazos.isEmpty())
        return 0;
    const QStringList partes = Prazos.split(QLatin1Char(';'));
    qint64 soma = 0;
    for (const QString& parte : partes) {
        bool ok = false;
        const int dias = parte.trimmed().toInt(&ok);
        if (!ok)
            throw ConversionError(QLatin1Char('\'') + parte + QStringLiteral("' is not a valid integer value"));
        soma += dias;
    }
    return int(soma / partes.size());
}

bool ValidarPrazoCredito(int Plano, int Cliente)
{
    const int medio = ObterPrazoMedioPp(Plano);
    bool ok = false;
    int limite = AbrirConsultaValor(QStringLiteral("select confchlimcredpzmaior from conf where confempparcod=:0"),
                                    Sessao().Empresa)
                     .toString()
                     .trimmed()
                     .toInt(&ok);
    // A limit that does not read as a whole number counts as 0, so only a plan whose average term
    // is 0 or less gets past the company's ceiling.
    if (!ok)
        limite = 0;
    if (limite < medio)
        return false;
    return ValidarPrazoCliente(Plano, Cliente);
}

bool ValidarPrazoCliente(int Plano, int Cliente)
{
    const bool pelaCondicao =
        AbrirConsultaValor(QStringLiteral("select confclipz from conf where confempparcod=:0"), Sessao().Empresa)
            .toString()
        == QLatin1String("X");
    // Only an exact "X" chooses the term by payment condition, where a term agreed with the client
    // can replace the plan's own; any other setting compares the plan's plain average term.
    return pelaCondicao ? PrazoPlanoDentroDoMaximoCliente(Plano, Cliente)
                        : PrazoMedioDentroDoMaximoCliente(Plano, Cliente);
}

bool PrazoPlanoDentroDoMaximoCliente(int Plano, int Cliente)
{
    int medio = 0;
    // For a special plan the term comes from the client's own clipp row, so the same plan can pass
    // for one client and fail for another.
    if (PlanoEspecialCliente(Cliente, Plano))
        medio = AbrirConsultaValor(QStringLiteral("select clipp_pp_pz_medio from clipp join clp on clippppcod=:0 and "
                                                  "clippclpcod=clpcod and clippcliparcod=:1"),
                                   QVariantList{Plano, Cliente})
                    .toInt();
    else
        medio = AbrirConsultaValor(QStringLiteral("select pp_pz_medio from pp join clp on ppclpcod=clpcod and ppcod=:0"),
                                   Plano)
                    .toInt();
    return ObterPrazoMaximoCliente(Cliente) >= medio;
}

bool PrazoMedioDentroDoMaximoCliente(int Plano, int Cliente)
{
    return ObterPrazoMaximoCliente(Cliente) >= ObterPrazoMedioPp(Plano);
}

double ObterLimiteCreditoDisponivel(int Cliente, int Representante, TDatabase& Banco)
{
    // A representative above 0 takes the client's place: the limit read is then the
    // representative's.
    return LimiteDisponivelCliente(Sessao().Empresa, Representante > 0 ? Representante : Cliente, Banco);
}

bool ValidarLimiteCreditoDisponivel(int Plano, int Cliente, int Representante)
{
    const double disponivel = ObterLimiteCreditoDisponivel(Cliente, Representante);
    // A plan with an average term of 0 passes even with no credit left. Otherwise something must
    // remain: exactly 0 refuses. The order's value is not compared here.
    return ObterPrazoMedioPp(Plano) <= 0 || disponivel > 0;
}

// An empty text means no block. The returned cheque is looked for first, so a client with both
// problems is told only of the cheque.
QString MotivoBloqueioAutomaticoCliente(int Cliente, int Empresa, bool ComAvalista)
{
    if (ExisteRegistro(QStringLiteral("select 'DEVOLVEU' from doc where docsta='DD' and docdevparcod=:0 and doctipo='CRC'"),
                       Cliente))
        return QStringLiteral("Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a "
                              "movimentação do cliente.");
    // With confdiasatraso at 5, a document due on the 10th blocks from the 15th on. Without
    // ComAvalista, documents that have a guarantor are left out. The left join and the coalesce on
    // tctipo keep documents without a charge type in the count.
    if (ExisteRegistro(QStringLiteral("select docdvenc from doc left join tc on tccod = doctccod where docdevparcod = :0 "
                                      "and docsta not in ('BA','EX','RN') and doctipo in ('CRC','CRO') and "
                                      "coalesce(tctipo,'') not in ('CARTAO_CREDITO','CARTAO_DEBITO','DINHEIRO','OUTRO') "
                                      "and (cast(:1 as boolean) or coalesce(docavalistaparcod,0) = 0) group by docdvenc "
                                      "having current_date - docdvenc >= coalesce((select confdiasatraso from conf where "
                                      "confempparcod = :2),0) limit 1"),
                       QVariantList{Cliente, ComAvalista, Empresa}))
        return QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a "
                              "movimentação do cliente.");
    return QString();
}

// The row lock lasts until the transaction on Banco ends, so it serves only inside an open one; a
// second order locking the same client waits there. To count on the limit, take the lock first and
// read the limit through the same Banco. False means the client has no row.
bool BloquearCreditoCliente(int Cliente, TDatabase& Banco)
{
    return ExisteRegistro(Banco, QStringLiteral("select cliparcod from cli where cliparcod = :0 for update"), Cliente);
}

// Never gives false: it returns true or ends in Abort() after the message. Only operations with
// status "GC" or "C" are limited, and a limit of 0 turns the check off.
bool ValidarFaturamentoCPF(const QString& StatusOperacao, int Cliente, int Empresa, double ValorPedido)
{
    const QString status = StatusOperacao.trimmed();
    if (status != QLatin1String("GC") && status != QLatin1String("C"))
        return true;
    if (AbrirConsultaValor(QStringLiteral("select length(parcnpjcpf) from par where parcod=:0"), Cliente).toInt() > 11)
        return true;
    const double limite =
        AbrirConsultaValor(QStringLiteral("select conf_perc_fat_CPF from conf where confempparcod=:0"), Empresa)
            .toDouble();
    if (limite <= 0)
        return true;
    // The order's value travels as text with four places and a dot, whatever the locale, and
    // becomes numeric on the server.
    const double parcela =
        AbrirConsultaValor(QStringLiteral("select f_perc_fatcpf(:0, cast(:1 as numeric))"),
                           QVariantList{Empresa, FormatFloat(QStringLiteral("0.0000"), ValorPedido, u'.', u',')})
            .toDouble();
    // Reaching the limit is still accepted: with a limit of 10, a share of 10 passes and 10.01 is
    // refused.
    if (limite >= parcela)
        return true;
    MostrarMensagem(QStringLiteral("Pedido não aceito! Este pedido totalizaria : ")
                        + FormatFloat(QStringLiteral("#,##0.00"), parcela) + QStringLiteral("% de Faturamento para CPF\r\n")
                        + QStringLiteral("O LIMITE ATUAL É DE : ") + FormatFloat(QStringLiteral("#,##0.00"), limite)
                        + QLatin1Char('%'),
                    tmAdvertencia);
    Abort();
}

bool OperacaoAceitaDocumentoCliente(const QString& Documento, int Operacao)
{
    // Only digits count, so a CPF typed as 000.000.000-00 has 11 and goes on to the operation's
    // own permission, while a CNPJ has 14 and passes at once.
    if (ExtrairDigitos(Documento).size() > 11)
        return true;
    return AbrirConsultaValor(QStringLiteral("select eol_vende_cpf from eol where eolempparcod = :0 and eolopnfcod=:1"),
                              QVariantList{Sessao().Empresa, Operacao})
               .toString()
        == QLatin1String("S");
}

// Only representatives with commission type "C" need a crtc row for the charge type in the
// session's company. The row's existence is enough; its percentage is not looked at.
bool ValidarComissaoTipoCobranca(int Representante, int TipoCobranca)
{
    if (AbrirConsultaValor(QStringLiteral("select rca_tipo_comissao from rca where rcaparcod=:0"), Representante)
            .toString()
        != QLatin1String("C"))
        return true;
    return ExisteRegistro(QStringLiteral("Select crtcperccom from rca join crtc on rcaparcod=:0 and crtccrcod=rcacrcod "
                                         "join tc on tccod=:1 and crtctccod=tccod and crtcempparcod=:2"),
                          QVariantList{Representante, TipoCobranca, Sessao().Empresa});
}

QDateTime ObterUltimoFechamentoCaixa(int Caixa)
{
    return UltimoFechamentoCaixaEmpresa(Sessao().Empresa, Caixa);
}

bool CaixaAbertoNaData(int Caixa, const QDate& Data)
{
    // Whole days are compared: a closing at any hour of the 10th closes the 10th, and the 11th is
    // open. An invalid closing date sorts before any valid one, so the cash box then counts as
    // open.
    return ObterUltimoFechamentoCaixa(Caixa).date() < Data;
}

} // namespace tavoren
