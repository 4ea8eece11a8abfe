#include "UnContaParcelas.h"

#include "UnMovimentoCaixa.h"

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
    const int codigo = ExecutarSQL(Banco, QStringLiteral("select nextval('seq_doc')")).text(0, 0).toInt();
    ExecutarSQL(Banco,
                QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, "
                               "docdvenc, docv, doctccod, docdesc, docjuros, docdevparcod, docobs, docdvenco, "
                               "doc_d_competencia, doc_cart_codigo, doc_notafiscal, docnum, doc_conta_id, docdemi, "
                               "doc_cc_id, docrcaparcod, docparc) values (:0, :1, :2, 'LA', :3, :4, :5, :6, :7, :8, "
                               ":9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21, :22)"),
                {T.Empresa, codigo, T.Tipo, T.Lancamento, T.Usuario, T.Lancamento, OuNulo(T.Vencimento),
                 T.Valor.Texto(), T.TipoCobranca, T.Desconto.Texto(), T.Juros.Texto(), T.Parceiro, T.Observacao,
                 OuNulo(T.VencimentoOriginal), OuNulo(T.Competencia), T.Carteira > 0 ? T.Carteira : 1, T.Documento,
                 T.Documento, T.ContaFinanceira, OuNulo(T.Emissao), T.CentroCusto, T.Vendedor, T.Rotulo});
    ExecutarSQL(Banco, QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) "
                                      "values (:0, :1, 'LA', :2, :3)"),
                {T.Empresa, codigo, T.Lancamento, T.Usuario});
    ExecutarSQL(Banco, QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) "
                                      "values (:0, :1, :2, :3)"),
                {T.Empresa, T.Conta, T.Parcela, codigo});
    return codigo;
}

void CancelarConta(TDatabase& Banco, int Empresa, int Conta, int Usuario)
{
    EmTransacao(Banco, [&] {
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
        ExecutarSQL(Banco, QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprcod = :0 and "
                                          "cprpgcprempparcod = :1"),
                    {Conta, Empresa});
        return 0;
    });
}

} // namespace tavoren
