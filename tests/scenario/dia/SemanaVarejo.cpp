// The week's retail counter: the card-payment desk's daily counter sale paid by card through the file-exchange card
// client stand-in, instead of cash.

#include "SemanaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "countercash/UnFormCaixaBalcaoRecebTEF.h"
#include "devices/UnDMEcf.h"
#include "finance/registers/UnFormTC.h"
#include "tests/support/DriverECFTeste.h"
#include "tests/support/ImpressoraSimulada.h"
#include "tests/tef/DuplosTEF.h"

#include <QTemporaryDir>

namespace tavoren::cenario {

int TSemanaDistribuidora::cobrancaCartao()
{
    if (m_cobrancaCartao)
        return m_cobrancaCartao;
    // A credit card: its document waits for the card company, so it neither settles nor moves the desk's cash.
    TOperadorDia operador;
    auto f = Tela<TFormTC>("formtc");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEdit1", QStringLiteral("CARTAO CREDITO"));
    Digitar(f.get(), "DBEdit2", QStringLiteral("CCR"));
    Marcar(f.get(), "DBCheckBaiDoc", false);
    Marcar(f.get(), "DBCheckLancCx", false);
    Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("tipo de cobrança do cartão"));
    return m_cobrancaCartao = f->QueryCadastro[u"tccod"].AsInteger();
}

bool TSemanaDistribuidora::pagoComCartao(TFormCaixaBalcaoRecebTEF& r, test::TImpressoraSimulada& Impressora, int nota,
                                         const QString& TipoECF)
{
    if (TipoECF != QLatin1String("1"))
        return false;
    const int cartao = cobrancaCartao();
    // The settlement page: each installment the screen proposes on a card line, the card's number typed (the screen
    // keeps its last digits), until none is left open.
    r.CarregarRecebimento();
    r.EditCxCod->setText(QString::number(caixa()));
    for (int i = 0; i < 6 && r.PageControl1->currentIndex() != 3; ++i) {
        if (r.EditDocV->text().isEmpty())
            r.CarregarRecebimento();
        r.EditTCCod->setText(QString::number(cartao));
        r.EditDocNum->setText(QStringLiteral("4111 1111 1111 1111"));
        r.AdicionarPagamento();
    }
    if (r.PageControl1->currentIndex() != 3)
        throw std::runtime_error(
            QStringLiteral("cartão não quitou as parcelas (%1)").arg(r.EditResta->text()).toStdString());

    // The card transaction: the file-exchange client answers its request files in a folder of its own; the card pays
    // on the fiscal printer, the coupon closes with its card payment and the card's vouchers follow in a linked
    // coupon.
    TDMEcf& ecf = *r.DMEcf;
    TVUVuTEFD& tef = ecf.VUVuTEFD1;
    QTemporaryDir pasta;
    TVUVuTEFDClass& driver = *tef.Driver(gpTefDial);
    test::ClienteTEFArquivos cliente(pasta.path());
    // No one reads the card's last message at the desk of the week: it is not held on screen.
    test::CartaoAprovado(tef, driver, cliente);
    const double total = Impressora.Estado().Subtotal;
    const QString indice = ecf.GarantirFormaPagamento(QStringLiteral("CARTAO CREDITO"));
    if (!driver.CRT(total, indice, ecf.VUVuECF1.NumCupom()))
        throw std::runtime_error("cartão recusado");
    if (!ecf.FinalizarCupom(*test::DocumentoPagamentoCupom(QStringLiteral("CARTAO CREDITO"), QStringLiteral("CCR")), nota))
        throw std::runtime_error("cupom do cartão não fechado");
    ecf.ConfigurarECF();
    tef.ImprimirTransacoesPendentes();
    m_vinculados << qMakePair(ecf.VUVuECF1.NumSerie(), ecf.VUVuECF1.NumCupom().toInt());
    ecf.VUVuECF1.Desativar();
    tef.DesInicializar(gpTefDial);

    int crt = 0;
    for (const QString& h : cliente.Headers())
        crt += h == QLatin1String("CRT");
    m_cartoes << QStringLiteral("%1:%2").arg(nota).arg(QString::number(total, 'f', 2).replace(u'.', u','));
    m_totalCartoes += qRound64(total * 100);
    // One request answered per card sale; the card documents of the week wait for the card company at their value.
    conferir(QStringLiteral("cartão do cupom %1: transações").arg(nota),
             QString::number(cliente.Headers().count(QStringLiteral("CRT"))), QStringLiteral("1"));
    conferir(QStringLiteral("cartão do cupom %1: documentos do cartão").arg(nota),
             valor(QStringLiteral("select coalesce(round(sum(docv) * 100), 0)::bigint from doc where doctccod = :0 and "
                                  "docsta = 'LA' and docnum = '1111'"),
                   cartao),
             QString::number(m_totalCartoes));
    return true;
}

int TSemanaDistribuidora::vinculadosEntreCupons() const
{
    // A card's linked coupon takes the printer's next coupon number.
    return numerosEntreCupons(m_vinculados);
}

QString TSemanaDistribuidora::relatorioCartoes() const
{
    return QStringLiteral("Caixa balcão TEF no cartão (terça a quinta): %1 cupons pagos no cartão pelo cliente TEF de "
                          "arquivos (%2)")
        .arg(m_cartoes.size())
        .arg(m_cartoes.join(QStringLiteral(", ")));
}

} // namespace tavoren::cenario
