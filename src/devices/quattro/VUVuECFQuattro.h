#pragma once
// The Quattro fiscal printers over a serial line: a command goes as ESC "." command "}", the answer comes as ".+"
// (done, four sequence characters, data by position) or ".-" (refused with a three-digit code, or ".-P" with the
// line's status digits) ended by "}"; most values are read from numbered registers. This file holds the exchange,
// the state and the register reads (VUVuECFQuattro.cpp); the documents, tables and cheques are in
// VUVuECFQuattroOperacoes.cpp.

#include "devices/VUVuECFClass.h"

#include <functional>

#include <QString>
#include <QStringList>

namespace tavoren {

class TVUVuECFQuattro : public TVUVuECFClass {
public:
    explicit TVUVuECFQuattro(TVUVuECF* Owner);

    QChar CacheArredonda = u' ';
    QString CacheVersao, CacheNumCRO, CacheNumECF;
    QString UltimaSequencia;
    bool CupomSubtotalizado = false;
    QStringList FormatosCheque;

    // The frame of an answer holds: ".+" (for a `Comando` that changes the memory, ".+" and its four sequence digits
    // and no more), ".-P" and the line's status digits, or ".-", four digits, a text and its code; ended by "}".
    static bool QuadroInteiro(const QString& Resposta, bool Comando);
    // The error text of a refused answer or of the line's status; empty when none. `PoucoPapel`: only paper low.
    QString TextoErro(const QString& Resposta, bool& PoucoPapel, int& Codigo);
    static QString DescricaoErro(int Codigo);

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumCCF() override;
    QString GetNumCRO() override;
    QString GetNumECF() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    int GetNumUltimoItem() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QDateTime GetDataMovimento() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalAcrescimos() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetArredonda() override;
    bool GetChequePronto() override { return true; }

    // ---- documents, tables, cheques (VUVuECFQuattroOperacoes.cpp) ----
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
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                                  bool ImprimeVinculado = false) override;
    void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void AbreGaveta() override;
    void PulaLinhas(int NumLinhas = 0) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void MudaArredondamento(bool Arredondar) override;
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

    void CarregaFormatosCheque();
    QString LayoutCheque(const QString& Banco);
    // A reading the printer gives in blocks: the command, then "++" until ".]}", as lines.
    void LeituraEmBlocos(const QString& Comando, QStringList& Linhas);

private:
    QString registro(const QString& Cmd);
    double valorC(const QString& Cmd, int De, int Tamanho);
    QString dono(bool CNPJ);
    QString imprimindo(const QString& Cmd, int t);
    // A command that changes the memory (sent by `Enviar`), through ExecutarComandoMemoria.
    QString memoria(const QString& Nome, const std::function<QString()>& Enviar,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    // A coupon or non-fiscal receipt open ("5606"); a report open ("5605").
    bool documentoAberto() { return sinal(QStringLiteral("5606"), 5); }
    bool relatorioAberto() { return sinal(QStringLiteral("5605"), 5); }
    // The reads a conference makes, each failing as an unclear answer rather than give what it did not read: a
    // flag "S" or "N" of a "56" register, a counter ("5609" the COO, "5601" the CRZ), the state "28".
    bool sinal(const QString& Cmd, int Posicao);
    int contador(const QString& Cmd, const QString& OQue);
    int cooLido() { return contador(QStringLiteral("5609"), QStringLiteral("COO")); }
    QString estado28();
    // A part of a table ("29" and its letter): an answer that is none leaves the table unread, never short.
    QString parteDaTabela(const QString& Cmd);
    [[noreturn]] void ilegivel(const QString& OQue);
    static TVUVuECFConferencia conferirValor(double Antes, double Agora, double Passo);
    void pagar(const QString& CodFormaPagto, double Valor, const QString& Observacao);
    void fechar(const QString& Cmd);
    QString cancelar();
    void leituraMemoriaFiscal(const QString& Cmd, int t);
};

} // namespace tavoren
