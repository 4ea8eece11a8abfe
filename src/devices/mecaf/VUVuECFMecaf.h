#pragma once
// The Mecaf fiscal printers over a serial line: a command goes as STX ESC "$" command ETX, its answer as STX, "+"
// (done) or "-" (refused), four characters, a two-digit code (where a register's value starts), ETX. Registers are
// read with "34M" and their number. Firmware "201", "301", "400" and "302" take other field layouts.

#include "devices/VUVuECFClass.h"

#include <functional>

#include <QString>
#include <QStringList>

namespace tavoren {

class TVUVuECFMecaf : public TVUVuECFClass {
public:
    explicit TVUVuECFMecaf(TVUVuECF* Owner);

    QString CacheNumVersao, CacheNumCRO, CacheCNPJ, CacheIE, CacheNumECF;
    QChar CacheArredonda = u' ';
    bool VinculadoPendente = false;

    bool NovaGeracao() const;
    // The frame of an answer holds: STX, "+" or "-" and its fields, ETX; for a refusal or the answer to a
    // `Comando` that changes the memory, the two-digit code and nothing more.
    static bool RespostaInteira(const QString& Resposta, bool Comando);
    static QString DescricaoErro(int Codigo);
    // Accented letters plain, anything not printable but BS, LF and CR a blank.
    static QString Limpa(const QString& Texto);
    // The date of register 83, in either of the layouts the printer writes it ("dd/mm/yy" or "ddmmyy").
    static QDate DataRegistro83(const QString& Resposta);
    // A register's answer ("34M" + its number); empty when refused.
    QString Registro(int Numero);

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumCCF() override;
    QString GetNumCOOInicial() override;
    QString GetNumCRO() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    QString GetNumCRZ() override;
    QString GetNumGNF() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QDateTime GetDataMovimento() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetChequePronto() override;
    bool GetArredonda() override;

    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void MudaArredondamento(bool Arredondar) override;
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
    void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaNaoFiscal() override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao = {}) override;
    void CancelaImpressaoCheque() override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;

private:
    double quantia(int Numero, int De = 6, int Tamanho = 15);
    int hexa(const QString& Resposta, int De) const;
    QString status();
    // The reads that tell a command that changes the memory: a coupon open (bit 0 of "32") and in payment (its bits
    // 1, 4, 5 of D), the COO, the closings counter; each fails rather than give a value it did not read.
    bool cupomAberto(bool* EmPagamento = nullptr);
    int contador(int Registrador);
    // A register's amount (characters 6-20), read whole or not at all; `Resposta` the answer it came in.
    double valorLido(int Registrador, QString* Resposta = nullptr);
    struct TPagamentoLido {
        double Subtotal = 0, Pago = 0;
    };
    TPagamentoLido pagamentoLido();
    // A document of its own (register 84's bits 0-2 while it is open): opened, it takes the next COO.
    void abrirDocumento(const QString& Nome, const QString& Cmd, int TimeOut, const QString& Verificar);
    void fecharDocumento(const QString& Nome, const QString& Cmd, int TimeOut, const QString& Verificar);
    // Register 84's document bits: 0x01 a report, 0x02 a linked receipt, 0x04 a non-fiscal receipt open.
    int bitsDocumento();
    bool documentoAberto();
    static TVUVuECFConferencia conferirValor(double Antes, double Agora, double Passo);
    QString memoria(const QString& Nome, const QString& Cmd, int TimeOut,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    void cancelar();
};

} // namespace tavoren
