#pragma once
// The NCR 7167/7197 fiscal printers over a serial line with NCR's packet protocol: a command goes as an SOH packet
// (sequence, command number, parameters each ended by "\", checksum) acknowledged by ACK; its answer is asked for
// with ENQ and comes as an SOH packet whose data the field widths of its command cut into fields, or as a CAN
// packet with an error group and code. DC1 means busy: ask again after a second. This file holds the packets, the
// exchange, the state and the register reads (VUVuECFNCR.cpp); the documents and tables are in
// VUVuECFNCROperacoes.cpp.

#include "devices/VUVuECFClass.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavoren {

class TVUVuECFNCRComando {
public:
    QString Comando;     // the command number in decimal
    QStringList Params;
    int Sequencia = 1;   // 1..255
    int TimeOut = 0;     // the least port time-out this command needs, in seconds; 0: none

    // The next sequence (1 after 255), the parameters emptied, no time-out of its own.
    void SetComando(int Numero);
    void AddParam(const QString& Param) { Params << Param; }
    // SOH, sequence, command, length of the parameter block, the block, the sum of the bytes after SOH.
    QString MontaPacote() const;
};

class TVUVuECFNCRResposta {
public:
    QString Resposta;
    int Sequencia = 0;
    int CodComando = 0;
    int CodErro[2] = {0, 0};  // group and code of a CAN answer, which carries its sequence and command too
    int CheckSum = 0;
    QStringList Params;
    QList<int> Tamanhos;

    void Limpar();
    // Parses an SOH or CAN answer; EVUVuECFErro when it is neither or its checksum is wrong.
    void SetResposta(const QString& Texto);
    // The printer's text of the CAN pair; empty when unknown.
    QString DescricaoErro() const;
    // Field `N` counted from 1; empty when absent.
    QString Campo(int N) const { return Params.value(N - 1); }

    // The field widths of a command's answer; none for an unlisted command.
    static QList<int> TamanhosDoComando(int Comando);
    // The text of an error pair; empty when unknown.
    static QString TextoErro(int Grupo, int Codigo);
};

class TVUVuECFNCR : public TVUVuECFClass {
public:
    explicit TVUVuECFNCR(TVUVuECF* Owner);
    ~TVUVuECFNCR() override;

    QString CacheNumLoja, CacheCNPJ, CacheIE, CacheHorarioVerao;
    bool SuportaCheque = false;
    bool SuportaCMC7 = false;

    TVUVuECFNCRComando& Comando() { return *m_comando; }
    TVUVuECFNCRResposta& Resposta() { return *m_resposta; }
    // Sends the command object's packet and takes its answer (the text given is not sent).
    void Enviar() { EnviaComando(QString()); }
    void Enviar(int Numero, const QStringList& Params = {}, int TimeOut = 0);
    void Sincronizar();

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QDateTime GetDataHora() override;
    bool GetHorarioVerao() override;
    QString GetNumCupom() override;
    QString GetNumCRO() override;
    QString GetNumCCF() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    QString GetNumLoja() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    QDateTime GetDataMovimento() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalIsencao() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentos() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetChequePronto() override;

    // ---- documents and tables (VUVuECFNCROperacoes.cpp) ----
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int MeioPagamento = 0) override;
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaCupom(int NumCOO = 0) override;
    void CancelaItemVendido(int NumItem) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {}) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {}) override;
    void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                                  bool ImprimeVinculado = false) override;
    void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaNaoFiscal() override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void CorrigeEstadoErro(bool ReducaoZ = true) override;

    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void PulaLinhas(int NumLinhas = 0) override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao = {}) override;
    QString LeituraCMC7() override;

    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;

    // The sequence of the first payment of the open coupon in form `Forma` (without one: the first of kind "2");
    // empty when none.
    QString AchaSequenciaPagamento(const QString& Forma = {});
    // The total of an item as the printer computes it: quantity × price in cents, cut, then to two decimals by
    // ABNT NBR 5891.
    static double TotalItem(double Qtd, double ValorUnitario);

private:
    // The document and the payment fields of "64" ("15" free, "04" a coupon, "07" non-fiscal, "14" a report; the
    // payment "04" or above once the document is totalled).
    struct TSituacao {
        QString documento, pagamento;
    };
    TSituacao situacao();
    static TVUVuECFConferencia conferirValor(double Antes, double Agora, double Passo);
    // A command that changes the memory, through ExecutarComandoMemoria.
    void enviarMemoria(const QString& Nome, int Numero, const QStringList& Params,
                       const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar, int TimeOut = 0);
    void abrirDocumento(const QString& Tipo, const QString& Nome);
    void abrirRelatorio(const QString& Nome, int Numero, const QStringList& Params);
    void fecharDocumento();
    double quantia(int Campo) const;
    double totalizador(int Comando, const QString& Param);
    void linhasTexto(const QString& Texto);
    void leituraMemoriaFiscal(int Numero, const QStringList& Params);

    std::unique_ptr<TVUVuECFNCRComando> m_comando;
    std::unique_ptr<TVUVuECFNCRResposta> m_resposta;
    bool m_observacaoEnviada = false;  // the open document's observation went to the printer
};

} // namespace tavoren
