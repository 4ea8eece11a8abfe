#pragma once
// The Yanco fiscal printers over a serial line with hardware flow control: a command goes as STX, a four-digit
// sequence, its digits and fields, ETX and the 16-bit sum of the frame (high byte first); the printer acknowledges
// with the byte 20 and answers in a frame of the same kind whose two-character data are its result code. The
// printer does not tell what was paid in the open coupon, so the driver keeps it in "VUVuECFYanco.ini" of the data
// folder.

#include "devices/ArquivoEstadoECF.h"
#include "devices/VUVuECFClass.h"

#include <QString>
#include <QStringList>

namespace tavoren {

class TVUVuECFYanco : public TVUVuECFClass {
public:
    explicit TVUVuECFYanco(TVUVuECF* Owner);
    ~TVUVuECFYanco() override;

    int Sequencia = 0;
    QString CacheNumVersao, CacheNumECF, CacheNumCRO, CacheNumCRZ;
    int ItemAtual = 1;
    bool VendaIniciada = false;
    bool Subtotalizado = false;
    QString ArqINI;
    double TotalPago = 0;

    QString MontaQuadro(const QString& Comando);
    static QString DescricaoErro(const QString& Codigo);
    // The answer's last two bytes are the sum of the bytes before them (high byte first).
    static bool SomaConfere(const QString& Resposta);
    TArquivoEstadoECF& ArquivoEstado() { return m_arquivo; }

    void Ativar() override;
    void Desativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    double GetSubTotal() override;
    double GetTotalPago() override { return TotalPago; }
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QDateTime GetDataMovimento() override;
    double GetGrandeTotal() override;
    QString GetNumCRO() override;
    QString GetNumCRZ() override;
    double GetVendaBruta() override;
    double GetTotalAcrescimos() override;
    double GetTotalDescontos() override;
    double GetTotalCancelamentos() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalIsencao() override;
    bool GetChequePronto() override { return false; }

    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void CancelaItemVendido(int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int MeioPagamento = 0) override;
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaCupom(int NumCOO = 0) override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;
    void IdentificaOperador(const QString& Nome) override;
    void CancelaImpressaoCheque() override {}

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;

private:
    // A command that changes the printer's memory (ExecutarComandoMemoria): never sent again blind.
    QString memoria(const QString& Nome, const QString& Comando, int Segundos,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    // Character 11 of the status, read whole: '0' or '1' no coupon open, '2' a sale, '4' its payment.
    QChar situacaoCupom();
    // Done when the status shows a coupon open (`Aberto`) or none, else not done.
    std::function<TVUVuECFConferencia()> peloCupom(bool Aberto);
    std::function<TVUVuECFConferencia()> peloSubtotal();
    std::function<TVUVuECFConferencia()> peloCOO();
    std::function<TVUVuECFConferencia()> peloCRZ();
    void gravaTotalPago();
    QString status();
    double registro(const char* Numero);
    // A report's or a linked receipt's opening, told by the COO: the document is this driver's to close (unknown ones
    // too) before a coupon's cancellation, since the status shows no report.
    void abrirDocumento(const QString& Nome, const QString& Cmd, const QString& Verificar);
    bool m_documentoAberto = false;
    TArquivoEstadoECF m_arquivo;
};

} // namespace tavoren
