#include "UnCabecalhoPedidoCesta.h"

#include "framework/data/EventosConsulta.h"
#include "sales/rules/UnRegrasCredito.h"

#include <QRegularExpression>
#include <QVariant>

namespace tavoren {

namespace {

qint64 centavos(const QVariant& v) { return qRound64(v.toDouble() * 100.0); }

// A database money value in millionths, read from its text so that no binary double rounds it.
qint64 milionesimos(const QVariant& v)
{
    if (v.isNull())
        return 0;
    QString t = v.toString().trimmed();
    return LerNumeroCesta(t.replace(u'.', u','), kUnidadeValor).value_or(0);
}

} // namespace

QString MotivoBloqueioClienteCesta(TDatabase& Banco, int Cliente, int Empresa)
{
    const int dias =
        AbrirConsultaValorPorNumero(Banco, QStringLiteral("select confdiasatraso from conf where confempparcod=:0"),
                                    Empresa)
            .toInt();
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

TClientePedidoCesta ValidarClientePedidoCesta(TDatabase& Banco, int Cliente, int Empresa,
                                              const std::function<bool(const QString&)>& Negociar)
{
    TClientePedidoCesta r;
    r.FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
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
    if (c.value(6).toInt() > 0) {
        r.Plano = c.value(6).toInt();
        r.DescricaoPlano = c.value(7).toString().trimmed();
    }
    if (c.value(5).toString().trimmed() == QLatin1String("S")) {
        const QString motivo = MotivoBloqueioClienteCesta(Banco, Cliente, Empresa);
        if (!motivo.isEmpty()) {
            const bool negocia = c.value(8).toString().trimmed() == QLatin1String("S");
            if (!(negocia && Negociar
                  && Negociar(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para "
                                             "aceitar pedidos nessa situação. Deseja continuar?")))) {
                r = TClientePedidoCesta();
                r.Recusa = motivo;
                r.AbrirAnalise = true;
                r.FiltroOperacao = QStringLiteral(" and eol_vende_cpf = 'S' ");
                return r;
            }
        }
    }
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
    r.Limite = centavos(AbrirConsultaValorPorNumero(Banco, QStringLiteral("Select clilim from cli where cliparcod=:0"),
                                                    Cliente));
    r.LimiteDisponivel = qRound64(ObterLimiteCreditoDisponivel(Cliente, 0, Banco) * 100.0);
    r.Livro = LivroClienteCesta(Banco, Cliente, Empresa);
    QString digitos = r.Documento;
    digitos.remove(QRegularExpression(QStringLiteral("\\D")));
    r.FiltroOperacao = digitos.size() > 11 ? QString() : QStringLiteral(" and eol_vende_cpf = 'S' ");
    return r;
}

TFalhaCabecalhoCesta ValidarCabecalhoPedidoCesta(const TCabecalhoPedidoCesta& c,
                                                  const std::function<bool(int, int)>& PrazoAceito)
{
    if (c.Representante <= 0)
        return {QStringLiteral("Informe o ") + c.RotuloRepresentante + QStringLiteral("."), QStringLiteral("EditRCA")};
    if (c.Cliente <= 0)
        return {QStringLiteral("Informe o Cliente."), QStringLiteral("EditCliente")};
    if (!c.DataProgramada)
        return {QStringLiteral("Informe a Data de Programação."), QStringLiteral("EditDtProg")};
    if (c.Plano <= 0)
        return {QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("EditPlano")};
    if (PrazoAceito && !PrazoAceito(c.Plano, c.Cliente))
        return {QStringLiteral("Prazo maior que o permitido."), QStringLiteral("EditPlano")};
    if (c.Operacao <= 0)
        return {QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("EditOperacao")};
    return {};
}

void RecalcularPrecosPlanoCesta(
    TPedidoCesta& Pedido, const std::function<std::optional<std::pair<qint64, qint64>>(const TLinhaCesta&)>& Precos)
{
    for (TLinhaCesta& l : Pedido.Linhas) {
        if (const auto p = Precos(l)) {
            l.ValorTabela = p->first;
            l.ValorVenda = p->second;
        }
        l.ValorTotal = ValorQuantidadeCesta(l.ValorVenda, l.Quantidade);
    }
    RecalcularTotaisPedido(Pedido);
}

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
    if (r.isEmpty() || r.value(1).isNull())
        return std::nullopt;
    return std::make_pair(milionesimos(r.value(0)), milionesimos(r.value(1)));
}

} // namespace tavoren
