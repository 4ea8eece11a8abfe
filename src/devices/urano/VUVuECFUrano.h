#pragma once
// The Urano fiscal printers over a serial line: a command goes as ESC "f", a two- or three-digit code, fixed-width
// fields and the trailer "XXXXX"; the answer is one status character ("!" done) and the number of data bytes the
// command expects (`TamanhoResposta`); the state and paper queries answer without a status. Registers are read with
// "24" and their number.

#include "devices/VUVuECFClass.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavoren {

class TVUVuECFUrano : public TVUVuECFClass {
public:
    explicit TVUVuECFUrano(TVUVuECF* Owner);

    // -1: an answer of free length, whole once the printer has been silent for the command's time-out
    int TamanhoResposta = 0;
    QString NumVersao, NumECF, NumCRO;
    double TotalPago = 0;

    static QString DescricaoStatus(QChar Status);
    // "!" or a status character of the printer's table.
    static bool StatusConhecido(QChar Status);
    double LeValor(const QString& Registro);
    // A register of a table the driver keeps (a rate, a form, a receipt kind), read the same twice.
    QString registroDaTabela(const QString& Registro);

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    QString RetornaInfoECF(const QString& Registrador) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumCRO() override;
    QString GetNumVersao() override;
    QString GetNumSerie() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetNumCRZ() override;
    QString GetNumGNF() override;
    QString GetNumCOOInicial() override;
    double GetSubTotal() override;
    double GetGrandeTotal() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetVendaBruta() override;
    double GetTotalPago() override { return TotalPago; }
    bool GetPoucoPapel() override;
    bool GetGavetaAberta() override { return false; }
    bool GetHorarioVerao() override { return false; }
    bool GetArredonda() override { return false; }

    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void CancelaItemVendido(int NumItem) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int MeioPagamento = 0) override;
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaCupom(int NumCOO = 0) override;
    void AbreGaveta() override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void FechaRelatorio() override;
    void PulaLinhas(int NumLinhas = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int, int, QStringList&, bool = false) override {}
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {}) override;
    void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto, const QString& Obs,
                           int IndiceBMP = 0) override;
    void AbreNaoFiscal(const QString& = {}, const QString& = {}, const QString& = {}) override {}
    void AbreRelatorioGerencial(int = 0) override {}
    void MudaHorarioVerao() override {}
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void MudaArredondamento(bool) override {}
    void ProgramaFormaPagamento(QString&, bool = true, const QString& = {}) override {}
    void ProgramaComprovanteNaoFiscal(QString&, const QString& = {}, const QString& = {}) override {}

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }

private:
    QString enviar(const QString& Cmd, int Tamanho = 0, int TimeOut = 0);
    // A command that changes the printer's memory (ExecutarComandoMemoria): never sent again blind.
    QString memoria(const QString& Nome, const QString& Cmd, int TimeOut,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    // The send of a memory command, whose refusal is believed only when the printer did not do it.
    std::function<QString()> envioDeMemoria(const QString& Cmd, int TimeOut);
    // Done while the state character is among `Feito`, not done among `NaoFeito`, otherwise unknown.
    std::function<TVUVuECFConferencia()> pelaSituacao(const char* Feito, const char* NaoFeito);
    std::function<TVUVuECFConferencia()> peloRegistro(const QString& Registro);
    std::function<TVUVuECFConferencia()> peloContador(const QString& Registro);
    // A numeric register the printer must have answered with a number (never 0 for an answer that is none).
    double valorLido(const QString& Registro);
    // A report's first line or a linked receipt's opening: the document is this driver's to close (unknown ones
    // too), so its closing needs no state read, whose one character has no check of its own.
    void abrirDocumento(const QString& Nome, const QString& Cmd, int TimeOut,
                        const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    bool m_documentoAberto = false;
    bool m_recusa = false;  // the last answer was a refusal's status character
    qint64 m_ultimaChegada = 0;
    int m_tamanhoVisto = 0;
};

} // namespace tavoren
