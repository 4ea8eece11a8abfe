#include "UnContaParcelas.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

namespace {
QVariant OuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
} // namespace

QList<TParcelaGerada> GerarParcelas(int Quantidade, TDecimal Total, QDate Primeiro, int Intervalo, bool MesmoDia)
{
    QList<TParcelaGerada> parcelas;
    const QList<TDecimal> valores = RatearValor(Quantidade, Total);
    for (int i = 0; i < valores.size(); ++i)
        parcelas.append({i + 1, valores[i], MesmoDia ? Primeiro.addMonths(i) : Primeiro.addDays(qint64(Intervalo) * i)});
    return parcelas;
}

int GerarTituloParcela(TDatabase& Banco, const TTituloParcela& T)
{
    TNovoTitulo t;
    t.Empresa = T.Empresa;
    t.Usuario = T.Usuario;
    t.Parcelas = {{T.Empresa, T.Conta, T.Parcela}};
    t.Colunas = {{QStringLiteral("doctipo"), T.Tipo},
                 {QStringLiteral("docdsta"), T.Lancamento},
                 {QStringLiteral("docfunparcod"), T.Usuario},
                 {QStringLiteral("docdlan"), T.Lancamento},
                 {QStringLiteral("docdvenc"), OuNulo(T.Vencimento)},
                 {QStringLiteral("docv"), T.Valor.Texto()},
                 {QStringLiteral("doctccod"), T.TipoCobranca},
                 {QStringLiteral("docdesc"), T.Desconto.Texto()},
                 {QStringLiteral("docjuros"), T.Juros.Texto()},
                 {QStringLiteral("docdevparcod"), T.Parceiro},
                 {QStringLiteral("docobs"), T.Observacao},
                 {QStringLiteral("docdvenco"), OuNulo(T.VencimentoOriginal)},
                 {QStringLiteral("doc_d_competencia"), OuNulo(T.Competencia)},
                 {QStringLiteral("doc_cart_codigo"), T.Carteira > 0 ? T.Carteira : 1},
                 {QStringLiteral("doc_notafiscal"), T.Documento},
                 {QStringLiteral("docnum"), T.Documento},
                 {QStringLiteral("doc_conta_id"), T.ContaFinanceira},
                 {QStringLiteral("docdemi"), OuNulo(T.Emissao)},
                 {QStringLiteral("doc_cc_id"), T.CentroCusto},
                 {QStringLiteral("docrcaparcod"), T.Vendedor},
                 {QStringLiteral("docparc"), T.Rotulo}};
    return LancarTitulo(Banco, t);
}

void CancelarConta(TDatabase& Banco, int Empresa, int Conta, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        const pg::Result r = ExecutarSQL(
            Banco, QStringLiteral("select trim(docsta) from doc where docempparcod = :0 and doccod in "
                                  "(select cdedoccod from cde where cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2) "
                                  "order by doccod for update"),
            {Empresa, Conta, Empresa});
        for (int i = 0; i < r.rows(); ++i) {
            const QString status = r.text(i, 0);
            if (status == QLatin1String("BA"))
                throw std::runtime_error("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                         "primeiro, deve-se estornar a baixa destas parcelas !");
            if (status == QLatin1String("AN") || status == QLatin1String("CS"))
                throw std::runtime_error("Exclusão cancelada!\r\nEsta conta possui parcelas antecipadas ou em "
                                         "custódia; primeiro, deve-se estornar a antecipação ou a custódia destas "
                                         "parcelas !");
        }
        ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'EX', docdsta = localtimestamp, "
                                          "docobs = left(coalesce(docobs, '') || ' * Documento excluído pela tela "
                                          "Manutenção de contas', 254) where docempparcod = :0 and doccod in (select cdedoccod from cde "
                                          "where cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2)"),
                    {Empresa, Conta, Empresa});
        ExecutarSQL(Banco, QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, "
                                          "docsfunparcod) select distinct docempparcod, doccod, 'EX', localtimestamp, :0 "
                                          "from doc where docempparcod = :1 and doccod in (select cdedoccod from cde "
                                          "where cdecprpgcprcod = :2 and cdecprpgcprempparcod = :3)"),
                    {Usuario, Empresa, Conta, Empresa});
        CancelarParcelasConta(Banco, Empresa, Conta);
    });
}

} // namespace tavoren
