#pragma once
// The DataRegis fiscal printers over a serial line: a command goes as 0xFE, a sequence 1..250, the command letter,
// the length of its parameters, the parameters and a checksum, handed once to the line; the printer acknowledges
// (EOT, or ACK and an "R" status exchange) and answers in blocks ended SUB CR, each acknowledged with EOT. The
// printer keeps no record of the open coupon the driver needs (its items, what was paid, the subtotal adjustment),
// so the driver keeps one in a state file of the data folder. This file holds the exchange, the state file, the
// state and the registers (VUVuECFDataRegis.cpp); the coupon, tables, reports and cheques are in
// VUVuECFDataRegisOperacoes.cpp.

#include "devices/ArquivoEstadoECF.h"
#include "devices/VUVuECFClass.h"

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

namespace tavoren {

class TVUVuECFDataRegis : public TVUVuECFClass {
public:
    explicit TVUVuECFDataRegis(TVUVuECF* Owner);
    ~TVUVuECFDataRegis() override;

    QString CacheVersao, CacheNumECF, CacheNumSerie;
    int Sequencia = 0;
    QStringList ItensVendidos;
    double TotalAcumulado = 0;
    double DescontoAcrescimoSubtotal = 0;
    double TotalPagoCupom = 0;
    QString IndiceF, IndiceN, IndiceI;
    QStringList TabelaBancos;

    TArquivoEstadoECF& ArquivoEstado() { return m_arquivo; }
    // "03", "04", "05" (versions ending "05" or "06") or "" for the others.
    QString Familia();
    bool Familia34() { const QString f = Familia(); return f == u"03" || f == u"04"; }

    // The frame of a command: takes the next sequence.
    QString MontaQuadro(const QString& Comando);
    // The data of an answer's blocks from `Inicio`: each 0xFE, the `Sequencia` and the `Letra` of the command it
    // answers, the length of its data, the data and their checksum (as a command's), CR between two blocks and SUB CR
    // after the last; nothing when a block does not hold.
    static std::optional<QString> DadosDosBlocos(const QString& Resposta, int Inicio, int Sequencia, int Letra);
    static QString DescricaoErro(QChar Codigo);

    void GravaEstado();
    void CarregaEstado();
    void LimpaCupom();
    // Sends with the wait for printing and at least `t` seconds of time-out.
    QString EnviaImprimindo(const QString& Comando, int t);

    void Ativar() override;
    void Desativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QString GetNumVersao() override;
    double GetTotalPago() override;
    double GetSubTotal() override;
    int GetNumUltimoItem() override { return int(ItensVendidos.size()); }
    bool GetChequePronto() override { return true; }
    bool GetArredonda() override { return true; }
    QDateTime GetDataHora() override;
    QDateTime GetDataMovimento() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetNumCRO() override;
    QString GetNumCCF() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalCancelamentos() override;
    double GetTotalAcrescimos() override;
    double GetTotalDescontos() override;
    bool GetHorarioVerao() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalIsencao() override;

    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;
    void IdentificaOperador(const QString& Nome) override;

    // ---- coupon, tables, reports, cheques (VUVuECFDataRegisOperacoes.cpp) ----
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
    void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto, const QString& Obs,
                           int IndiceBMP = 0) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao = {}) override;
    void CancelaImpressaoCheque() override;

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;
    void CarregaUnidadesMedida() override;
    void ProgramaUnidadeMedida(QString& Descricao) override;

    void CarregaTabelaBancos();

private:
    double totalDeAliquota(const QString& Indice);
    void rodape(const QString& Texto);
    QString registro(const QString& Cmd, int De, int Tamanho);
    // The reads that tell a command that changes the memory: the state letter of "R" and what is left to pay of "C"
    // (the subtotal while the coupon is in sale); each fails rather than give a value it did not read.
    QChar letraEstado();
    QString respostaC();
    double restoLido();
    [[noreturn]] void ilegivel(const QString& OQue);
    // The coupon's subtotal from what is left to pay, what was paid and the subtotal's adjustment.
    double subtotalLido();
    // A counter of the printer (the COO, the CRZ) read whole, never 0 for an answer that holds none.
    int contador(const QString& Texto);
    std::function<TVUVuECFConferencia()> peloCOO();
    std::function<TVUVuECFConferencia()> peloItem(QChar Documento, double Valor);
    std::function<TVUVuECFConferencia()> peloRelatorio(bool Abrindo);
    QString memoria(const QString& Nome, const std::function<QString()>& Enviar,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    void pagar(const QString& Comando, double Valor, double Ajuste);
    TArquivoEstadoECF m_arquivo;
    int m_sequenciaStatus = 0;  // of the status "R" asked after an acknowledgement
};

} // namespace tavoren
