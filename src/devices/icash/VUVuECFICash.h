#pragma once
// The ICash fiscal printers over a serial line: a command goes as STX, its text, ETX and the two-byte sum of the
// frame (high byte first), acknowledged by ACK; the answer comes as the status and error bytes, STX, the text, ETX
// and its sum, checked and answered ACK (NAK when the sum is wrong). A long text (readings to a list) ends with FF
// and the two bytes, without a sum.

#include "devices/VUVuECFClass.h"

#include <QString>
#include <QStringList>

namespace tavoren {

class TVUVuECFICash : public TVUVuECFClass {
public:
    explicit TVUVuECFICash(TVUVuECF* Owner);

    int ByteACK = 0, StatusECF = 0, ErroECF = 0;
    QString CacheNumVersao, CacheNumCRO, CacheNumECF, CacheNumLoja;
    bool LeituraLonga = false;

    static QString MontaQuadro(const QString& Comando);
    QString TextoStatus(int Byte) const;
    QString TextoErro(int Byte) const;
    // Status and error bytes a printer sends (the error a blank for none).
    static bool RespostaLegivel(int ByteStatus, int ByteErro);
    // Whether the printer answers the command with data (the registers, the subtotal and amount paid, a sale's item
    // number): its status and error bytes alone are then a refusal, or an answer not whole yet.
    static bool RespondeDados(const QString& Comando);

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumCOOInicial() override;
    QString GetNumCRO() override;
    QString GetNumECF() override;
    QString GetNumLoja() override;
    QString GetNumVersao() override;
    QString GetNumSerie() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetNumCRZ() override;
    QString GetNumGNF() override;
    QString GetNumCCF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    QDateTime GetDataMovimento() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetArredonda() override { return true; }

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
    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {}) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {}) override;
    void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                                  bool ImprimeVinculado = false) override;
    void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaNaoFiscal() override;
    void Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                 int IndiceBMP = 0) override;
    void Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                    int IndiceBMP = 0) override;
    void AbreGaveta() override;
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void PulaLinhas(int NumLinhas = 0) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;
    void IdentificaOperador(const QString& Nome) override;

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;

    // The closing lines of an observation: blocks of four "0" + line (48) entries, at most two.
    QStringList BlocosFechamento(const QString& Observacao) const;

private:
    // A command that changes the printer's memory (ExecutarComandoMemoria): never sent again blind.
    QString memoria(const QString& Nome, const QString& Comando, int Segundos,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    // Done while the status byte is among `Feito`, not done among `NaoFeito`, otherwise unknown.
    std::function<TVUVuECFConferencia()> pelaSituacao(const char* Feito, const char* NaoFeito);
    std::function<TVUVuECFConferencia()> peloSubtotal();
    std::function<TVUVuECFConferencia()> peloCOO();
    // A counter or an amount in cents (the COO, the CRZ, the subtotal, the amount paid) read whole: a field the
    // answer does not hold as a number fails, unclear under a memory command and its reads.
    qint64 numeroLido(const QString& Campo);
    bool m_comDados = false;  // the command being answered answers data
    // The printer's number of the last item this driver sold in the open coupon (-1: unknown).
    int m_ultimoItem = -1;
    void identificaConsumidor();
    // The observation's blocks of the closing (`Comando` "23" or "33"), each a text that no read tells.
    void linhasFechamento(const QString& Comando, const QString& Observacao);
    QString registro(const QString& Numero);
    double soma2(const char* a, const char* b);
    QStringList leituraLonga(const QString& Comando, int TimeOut);
    void movimento(const QString& Comando, double Valor, const QString& Obs, const QString& DescricaoCNF,
                   const QString& DescricaoFPG);
};

} // namespace tavoren
