#pragma once
// Finalises marked installments (rows of the caller's installment data set whose "check" holds 'X') into titles:
// one title per installment (Efetivar settles it when its collection type says so, EfetivarSemBaixa never does),
// or the payment documents the user typed (EfetivarComDocumentos). Each call is one transaction on the service's
// connection (joined when the caller already runs one): a failure anywhere leaves nothing of the call written.
// The marked installments are locked and must still be open ('A'), so of two workstations finalising one
// installment the second is refused.

#include "UnServicoEfetivacao.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tavoren {

class TDataSet;
class TDataSource;

class TServicoEfetivacaoComContas : public TServicoEfetivacao {
public:
    using TServicoEfetivacao::TServicoEfetivacao;

    int Caixa = 0;
    TDataSource* DsParcelas = nullptr;
    TDataSource* DsDocumentos = nullptr;
    int Carregamento = 0;
    QDateTime Data;

    void Efetivar(int Caixa, int Carregamento, TDataSource& DsParcelas);
    void EfetivarSemBaixa(int Caixa, int Carregamento, TDataSource& DsParcelas);
    void EfetivarComDocumentos(int Caixa, int Carregamento, TDataSource& DsParcelas, TDataSource& DsDocumentos);
    // The titles of company `Empresa` given `Avalista` as their guarantor (docavalistaparcod).
    void AvalizarTitulos(int Empresa, const QList<int>& Titulos, int Avalista);

    // One marked installment as the data set holds it.
    struct TParcela {
        int Empresa = 0, Conta = 0, Codigo = 0, TipoCobranca = 0, Banco = 0;
        TDecimal Valor, Desconto;
        QVariant Vencimento, VencimentoOriginal, DataPagamento, Emissao;
        QString NumDoc, Agencia, ContaCorrente, NossoNumero, Parcela, ArqRemessa, TipoConta, DocNum;
        QVariant Devedor, Representante, Carteira, ContaGerencial, CentroCusto;
    };
    struct TTipoCobranca {
        int Codigo = -1;
        bool Baixa = false, Cancela = false, LancaCaixa = false, Cartao = false;
        QString TDoc;
    };

private:
    void EfetivarParcelas(int Caixa, int Carregamento, TDataSource& DsParcelas, bool Baixar);
    QList<TParcela> LerParcelas(TDataSet& ds) const;
    const TTipoCobranca& LerTipoCobranca(int Codigo);
    void ValidarCreditoDevolucao(const QList<TParcela>& Parcelas);
    void ValidarCheques(TDataSet& ds);
    void TravarParcelas(const QList<TParcela>& Parcelas);
    void GerarDocumentoParcela(const TParcela& P, bool Baixar, bool LancarCaixa, bool Cancelar);
    void LancarMovimentoCaixa(int Empresa, int Documento, const QVariant& Conta, const QVariant& CentroCusto,
                              const QString& NumDoc, QChar Tipo, TDecimal Valor, const QVariant& DataConciliacao);

    // EfetivarComDocumentos' steps
    void ConferirTotais(TDataSet& Parcelas, TDataSet& Documentos);
    void ValidarDocumentos(TDataSet& Documentos);
    TDecimal PrepararDocumentos(TDataSet& Documentos, const QList<TParcela>& Parcelas);
    void LancarCreditoCliente(TDataSet& Documentos);
    void BaixarCreditoCliente(TDataSet& Documentos);
    void InserirDocumento(TDataSet& Documentos, const QList<TParcela>& Parcelas);
    void GerarMovimentosDocumentos(TDataSet& Documentos, const TParcela& Ultima);
    void MarcarParcelasEfetivadas(const QList<TParcela>& Parcelas);
    void AbaterCreditoDevolucao(const TParcela& Ultima, TDecimal Total);
    // Whether the installments are all of one invoice that is on no load.
    bool NotaUnicaSemCarregamento(const QList<TParcela>& Parcelas);

    TTipoCobranca m_tc;
};

// A card's number (13 to 19 digits, blanks or dashes between them allowed) cut to its last four digits, so that a
// card's full number is neither kept in a title nor posted with its cash movement; any other text as it stands.
QString MascararNumeroCartao(const QString& Numero);
// The payment kinds (tc.tctipo) of credit and debit cards.
bool TipoCobrancaCartao(const QString& Tipo);

// Exact amounts of data-set fields and the cent they round to (halves away from zero).
TDecimal DecimalCampo(const TDataSet& ds, const QString& Campo);
TDecimal ArredondarCentavos(TDecimal Valor);
QString FormatarDecimal(TDecimal Valor, const QString& Mascara = QStringLiteral("#,##0.00"));

// The statements of the installment and payment-document data sets the services read: the open installments of
// the source documents `Codigos` of a kind (with the empty mark column "check"), and an empty documents set over
// `doc` with the columns the screen fills.
QString SQLParcelasEfetivacao(TTipoEfetivacao Tipo, const QList<int>& Codigos);
QString SQLDocumentosEfetivacao();

} // namespace tavoren
