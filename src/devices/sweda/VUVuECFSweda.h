#pragma once
// The Sweda fiscal printers of the 7000/9000 and ST families over a serial line with Sweda's escape protocol: a
// command goes as ESC "." command "}", the answer comes as ".+" (done, four sequence characters, data) or ".-"
// (refused, or ".-P" with the line's status digits) ended by "}". The printer's generation (1 "A" to 5 "ST") comes
// from its model letter and firmware version and decides most commands' layouts. This file holds the exchange, the
// generation, the state and the register reads (VUVuECFSweda.cpp).

#include "devices/VUVuECFClass.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <set>
#include <tuple>
#include <vector>

namespace tavoren {

class IBibliotecaSweda;

class TVUVuECFSweda : public TVUVuECFClass {
public:
    explicit TVUVuECFSweda(TVUVuECF* Owner);
    ~TVUVuECFSweda() override;

    int Geracao = 0;             // 0 not recognised, 1..4 "A".."D", 5 "ST"
    QChar LetraModelo = u' ';    // the 125th character of the answer to "271"
    QString NomeSubModelo;
    QString CacheVersao, CacheNumECF, CacheNumCRO;
    bool Arredondamento = false;
    QString UltimaSequencia;     // the four characters after ".+" of the last positive answer
    int VinculadosPendentes = 0;
    double TotalPagoCupom = -1;  // -1: unknown
    QString CabecalhoVinculado;
    qint64 AguardarAte = 0;      // devices' clock, ms; 0: none
    bool VinculadoAberto = false;
    bool NaoFiscalAberto = false;  // the whole non-fiscal receipt's opening went through

    // The answer as the operation sees it, its error decided: "FIM DE PAPEL" goes to the paper-end event, another
    // error text raises EVUVuECFSemResposta, a paper-low notice only fires the event.
    QString DecodificaResposta(const QString& Resposta);
    // The frame of an answer holds: ".+" (for a `Comando` that changes the memory, ".+" and its four sequence digits
    // and no more), ".-P" and the line's status digits, or ".-", a four-digit code and its text; ended by "}".
    static bool QuadroInteiro(const QString& Resposta, bool Comando);
    // The error text of an answer (empty when none), with the paper-low notice told apart.
    QString TextoErro(const QString& Resposta, bool& PoucoPapel) const;

    void AguardaEstado(const std::set<TVUVuECFEstado>& Estados, int Ms);
    void DrenaPorta(const QString& Passo);
    int ReconheceGeracao();

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QString GetNumVersao() override;
    QString GetSubModeloECF() override;
    bool GetArredonda() override;
    QString GetNumCupom() override;
    QString GetNumCCF() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCRO() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    int GetNumUltimoItem() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHora() override;
    QDateTime GetDataHoraSB() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalTroco() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    bool GetHorarioVerao() override;
    bool GetPoucoPapel() override;
    bool GetChequePronto() override;
    bool GetGavetaAberta() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetUsuarioAtual() override;
    QString GetCliche() override;
    QString GetNumReducoesZRestantes() override;

    // ---- documents and tables (VUVuECFSwedaOperacoes.cpp) ----
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem = 0) override;
    void CancelaItemVendido(int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void CancelaDescontoAcrescimoSubTotal(QChar TipoAcrescimoDesconto) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int MeioPagamento = 0) override;
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaCupom(int NumCOO = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {}) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {}) override;
    void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto, const QString& Obs,
                           int IndiceBMP = 0) override;
    TVUVuECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& Descricao, bool BuscaExata = false,
                                                   bool IgnorarCase = true) override;
    TVUVuECFComprovanteNaoFiscal* AchaCNFIndice(const QString& Indice) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void RelatorioGerencial(const QStringList& Relatorio, int Vias = 1, int Indice = 0) override;
    void CupomVinculado(const QStringList& Relatorio, int Vias) override;
    void PulaLinhas(int NumLinhas = 0) override;
    void CortaPapel(bool CorteParcial = false) override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void CorrigeEstadoErro(bool ReducaoZ = true) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao = {}) override;
    void CancelaImpressaoCheque() override;
    QString LeituraCMC7() override;

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;

    // ---- readings and the maker's library (VUVuECFSwedaBiblioteca.cpp) ----
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada = false) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada = false) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada = false) override;
    void LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, QStringList& Linhas,
                                 const TVUVuECFTipoDocumentoSet& Documentos) override;
    void LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                const TVUVuECFTipoDocumentoSet& Documentos) override;
    void EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, const QString& NomeArquivo,
                               const TVUVuECFTipoDocumentoSet& Documentos) override;
    void EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                              const TVUVuECFTipoDocumentoSet& Documentos) override;
    void ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, const QString& NomeArquivo,
                               const TVUVuECFTipoDocumentoSet& Documentos, TVUVuECFFinalizaArqMFD Finalidade) override;
    void ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                              const TVUVuECFTipoDocumentoSet& Documentos, TVUVuECFFinalizaArqMFD Finalidade,
                              TVUVuECFTipoContador TipoContador) override;
    void ArquivoMF_Binario_DLL(const QString& NomeArquivo) override;

    // A long answer read in blocks ("++" for each next one, "41" when the reading breaks off), cut into lines.
    void LeituraSerialBlocos(const QString& Comando, QStringList& Linhas);
    // "CONVECF.DLL" under `PathDLL` (the program's folder when none), refused without "Swmfd.dll" beside it.
    void CarregaFuncoesDLL();
    void AbrePortaDLL();

    // An amount times 100, halves to even, in `Digitos` digits.
    static QString Quantia(double Valor, int Digitos);
    // Items this driver sold in the open coupon; -1 when it did not open it.
    int ItensVendidos = -1;

    // The name of a model letter ("???" for one the table lacks).
    static QString NomeLetra(QChar Letra);

private:
    std::unique_ptr<IBibliotecaSweda> m_biblioteca;
    int TempoLeituraMemoria() const;
    // The library's call with the port handed over and taken back on every path; then `Arquivo` must exist.
    void ChamadaBiblioteca(const std::function<void(IBibliotecaSweda&)>& Chamada, const QString& Arquivo,
                           const QString& Funcao, bool IgnorarReativar = false);
    void EspelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final, const QString& NomeArquivo);
    void ArquivoMFD(const std::function<std::pair<QString, QString>()>& Faixa, const QString& NomeArquivo);
    int Tempo(int Geracao5, int Outras) const;
    QString ComImpressao(const QString& cmd, int Segundos);
    QString Memoria(const QString& Nome, const std::function<QString()>& Enviar,
                    const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    double TotalPagoImpressora();
    // The COO; a failure when the printer's answer does not give it.
    int COO();
    // A document that prints with the next COO opened by `Cmd`, told by the COO moved by one.
    void abrirDocumento(const QString& Nome, const QString& Cmd, int Segundos, const QString& Verificar);
    // "12" or "08" closing the document open: the printer free, done; still in it, not done.
    void fecharDocumento(const QString& Nome, const QString& Cmd, int Segundos);
    // A payment ("10" + form + amount), told by the amount paid moved by `Valor`; with `Segundos`, waiting for printing.
    void enviarPagamento(const QString& Cmd, double Valor, int Segundos = 0);
    void enviarDescontoItem(double Valor, double Quantia_);
    // The printer's state letter says payment.
    bool EmPagamento();
    // "28" as the printer sent it: its state, the coupon's subtotal, rest and item counter where the driver reads
    // them, each field a number; empty when the answer holds none of that.
    QString resposta28();
    // The same, failing as an unclear answer when it does not hold: the reads a conference makes.
    QString estado28();
    TVUVuECFEstado estadoDe(const QString& R28);
    // The state as a conference reads it: never a guess.
    TVUVuECFEstado estadoLido() { return estadoDe(estado28()); }
    // The closings counter; a failure when the printer's answer does not give it.
    int CRZ();
    // An answer a conference read that holds nothing: unclear, so the read is asked again.
    [[noreturn]] void ilegivel(const QString& OQue);
    // The non-fiscal receipts' list, read when absent; a printer that does not give it is refused.
    TVUVuECFComprovantesNaoFiscais* ListaCNFCarregada();
    void baixarLinha(bool Baixar);
    // A register's answer when it begins with `Inicio` (else empty); `Campo` reads from it by position from 1.
    QString registro(const QString& Comando, const QString& Inicio);
    static QString campo(const QString& Resposta, int Posicao, int Tamanho);
    static double valor(const QString& Texto);
    QString contador(const QString& Comando, const QString& Inicio, int Posicao, int Tamanho, int Digitos,
                     int Tentativas);
    double totalRegistro(const QString& Comando, int Posicao, int Tamanho = 12);
    double totalNaoNegativo(const QString& Comando, int Posicao);
    // Of the five users "29H".."29L", the answer of the last one whose 8,22 field is not blank.
    QString ultimoUsuario(QChar* Letra = nullptr);
};

} // namespace tavoren
