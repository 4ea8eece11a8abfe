#pragma once
// The Schalter fiscal printers over a serial line with even parity: a command goes as ESC "f", its bytes and a
// checksum byte that makes the frame's sum a multiple of 256 (a text line as ESC "n"... CR, without one); a command
// without data is answered by one byte (0 done, else an error code), a data answer repeats the frame form and is
// checked again. The length of the answer each command expects is the driver's to know (`TamanhoResposta`; -1: free
// length ended by EOT). This file holds the exchange, the state and the register reads (VUVuECFSchalter.cpp); the
// documents and tables are in VUVuECFSchalterOperacoes.cpp.

#include "devices/VUVuECFClass.h"

#include <functional>

#include <QString>
#include <QStringList>

namespace tavoren {

class TVUVuECFSchalter : public TVUVuECFClass {
public:
    explicit TVUVuECFSchalter(TVUVuECF* Owner);

    int TamanhoResposta = 1;
    QString CacheNumVersao, CacheNumECF;
    double TotalPagoLocal = 0;
    bool EmPagamento = false;
    QString CacheDadosUsuario, CacheDadosLeituraX;

    static QString MontaComando(const QString& Comando);
    static QString DescricaoErro(int Codigo, const QString& Modelo);
    // A number of the printer's answers: thousands dots dropped, "," before the decimals; 0 when unreadable.
    static double Numero(const QString& Campo);
    // The firmware version as a number (2.04 when unknown).
    double Versao();
    bool Firmware3() { return Versao() > 3; }
    // Sends `Comando` expecting `Tamanho` bytes, with at least `TimeOut` seconds, waiting for printing when asked.
    QString Enviar(const QString& Comando, int Tamanho = 1, int TimeOut = 0, bool Aguarda = false);
    QString Status();
    QString DadosLeituraX();
    QString DadosUsuario();
    void CancelaVinculosPendentes();

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    double GetSubTotal() override;
    double GetGrandeTotal() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    int GetNumUltimoItem() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetNumLoja() override;
    QString GetNumCRO() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    QDateTime GetDataMovimento() override;
    double GetVendaBruta() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalPago() override { return TotalPagoLocal; }
    bool GetArredonda() override { return true; }
    bool GetHorarioVerao() override { return false; }
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;

    // ---- documents and tables (VUVuECFSchalterOperacoes.cpp) ----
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
    void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override {}
    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void PulaLinhas(int NumLinhas = 0) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void CorrigeEstadoErro(bool ReducaoZ = true) override;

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

    // The one-byte codes the printer names (any other is taken for noise on the line).
    static bool CodigoConhecido(int Codigo);

private:
    QString operador() const;
    void consumidor(const QString& Documento);
    // The reads that tell a command that changes the memory: the item counter (E8), the state letter of the status,
    // the COO as the printer gives it (E0: outside a sale the next one) and the closings counter of the reading data.
    int itensLidos();
    QChar letraEstado();
    int cooLido();
    int crzLido();
    double subtotalLido();
    // A number of an answer whose frame held: none there, it is no value (read again, unclear), never 0.
    double numeroLido(const QString& Campo, const QString& Nome);
    static bool emVenda(QChar Letra) { return Letra == u'A' || Letra == u'Z'; }
    static bool emPagamento(QChar Letra) { return Letra == u'{' || Letra == u'|'; }
    static bool livre(QChar Letra);
    static TVUVuECFConferencia conferirValor(double Antes, double Agora, double Passo);
    QString memoria(const QString& Nome, const std::function<QString()>& Enviar,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    void fechar(int TimeOut, bool Aguarda = true);
    void linha(const QString& Linha);
    // The paper fed after a document the printer has done: a failure of the feed leaves the document as it is,
    // logged, never reported as the document's.
    void avancarPapel();
    void leituraMemoriaFiscal(const QString& Comando, int TimeOut);
    // A report ('z') or linked receipt ('|') opened: that state letter; not done while the printer is as before
    // (free, or in the sale its header opened).
    std::function<TVUVuECFConferencia()> peloDocumento(QChar Letra, bool DaVenda);
};

} // namespace tavoren
