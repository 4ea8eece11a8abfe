#pragma once
// The Bematech fiscal printers over a serial line: every command in a frame of STX, a little-endian length, the
// command (after its ESC or FS prefix) and a 16-bit checksum; the printer acknowledges the frame with one byte and
// answers the data with its status bytes ST1 and ST2 and, on printers with extended status, the error code ST3.
// Coupons, non-fiscal receipts, reports, readings, the printer's tables and cheques (VUVuECFBematechOperacoes.cpp)
// travel the same frames; the texts of the status bits and codes and the width of each register are tables of
// VUVuECFBematechTabelas.cpp. Every pause and deadline is measured by the devices' clock.

#include "VUVuCHQClass.h"
#include "devices/VUVuECFClass.h"

#include <functional>
#include <memory>
#include <utility>

namespace tavoren {

class IBibliotecaImpressoraFiscal;

class TVUVuECFBematech : public TVUVuECFClass {
public:
    explicit TVUVuECFBematech(TVUVuECF* Owner);
    ~TVUVuECFBematech() override;

    // ---- the driver's state ----
    int ACK = 0;
    quint8 ST1 = 0;
    quint8 ST2 = 0;
    quint16 ST3 = 0;
    bool StatusEstendido = false;
    // Data bytes the next answer carries before its status bytes; -1: variable, ended by ETX.
    int TamanhoResposta = 0;
    int FalhasFimImpressao = 0;
    QString CacheNumVersao, CacheNumECF, CacheNumLoja, CacheNumCRO, CacheSubModelo, CacheUsuarioAtual, CacheCOOInicial;
    QChar CacheArredonda = u' ';
    QString CacheTotalizadores;
    QString TextoPAF;
    double TotalPagoAcumulado = 0;
    QString CNFPendente, FormaPagtoPendente;
    double ValorNaoFiscalPendente = 0;
    TVUVuCHQModelos& Modelos() { return *m_modelos; }

    // ---- the driver's own operations ----
    // The frame of one command (an empty command gives an empty frame).
    QString MontaFrame(const QString& cmd) const;
    static bool AckValido(int Byte) { return Byte == 6 || Byte == 255; }
    // The raw totalizers record, read once and kept until a sale, subtotal, cancellation or receipt.
    QString LerTotalizadores();
    QString UsuarioAtual();
    // The status texts of ST1 and ST2 (bits 0 to 7) and of the ST3 codes 0 to 218.
    static QString TextoST1(int Bit);
    static QString TextoST2(int Bit);
    static QString TextoST3(int Codigo);
    // Data bytes of a register's answer and whether they are BCD.
    static int TamanhoRegistrador(int Registrador, bool* BCD = nullptr);
    // Each byte as two hexadecimal digits, high nibble first.
    static QString BCDParaTexto(const QString& Bytes);
    // "ddmmyy" or "ddmmyyhhnnss" as the printer gives them; invalid when not a date.
    static QDateTime DataHoraImpressora(const QString& Texto);

    // ---- exchange, activation, state ----
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    void Ativar() override;
    TVUVuECFEstado GetEstado() override;
    QString RetornaInfoECF(const QString& Registrador) override;
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;

    // ---- getters ----
    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumLoja() override;
    QString GetNumCRO() override;
    QString GetNumSerie() override;
    QString GetNumSerieMFD() override;
    QString GetNumVersao() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    QString GetNumReducoesZRestantes() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetCliche() override;
    QString GetUsuarioAtual() override;
    QDateTime GetDataHoraSB() override;
    QString GetSubModeloECF() override;
    QString GetPAF() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHoraUltimaReducaoZ() override;
    double GetGrandeTotal() override;
    QString GetNumCCF() override;
    QString GetNumGNF() override;
    QString GetNumCFC() override;
    QString GetNumGNFC() override;
    QString GetNumCRZ() override;
    QString GetNumCFD() override;
    QString GetNumNCN() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCCDC() override;
    double GetVendaBruta() override;
    double GetTotalTroco() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalDescontosOPNF() override;
    double GetTotalAcrescimosOPNF() override;
    double GetTotalCancelamentosOPNF() override;
    QString GetNumCOOInicial() override;
    int GetNumUltimoItem() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetArredonda() override;
    bool GetChequePronto() override;
    bool GetPermiteISS() override;
    QString GetDadosUltimaReducaoZ() override;

    // ---- fiscal coupon ----
    void AbreCupom() override;
    void AbreBilhetePassagem(const QString& Origem, const QString& Destino, const QString& Linha,
                             const QString& Agencia, const QDateTime& DataHora, const QString& Poltrona,
                             const QString& Plataforma, TVUVuECFTipoBilhete Tipo, const QString& UFDestino,
                             const QString& PassageiroRG, const QString& PassageiroNome,
                             const QString& PassageiroEnd) override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void VendeItemEx(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                     double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                     const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo,
                     int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem) override;
    void CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto) override;
    void CancelaItemVendido(int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool ImprimeVinculado,
                         int MeioPagamento) override;
    void FechaCupom(const QString& Observacao, int IndiceBMP) override;
    void CancelaCupom(int NumCOO) override;

    // ---- non-fiscal receipts ----
    void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto, const QString& Obs,
                           int IndiceBMP) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs) override;
    void SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                  bool ImprimeVinculado) override;
    void FechaNaoFiscal(const QString& Observacao, int IndiceBMP) override;
    void CancelaNaoFiscal() override;

    // ---- reports, linked receipts, readings ----
    void AbreRelatorioGerencial(int Indice) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void CortaPapel(bool CorteParcial) override;
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada) override;
    void LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, QStringList& Linhas,
                                 const TVUVuECFTipoDocumentoSet& Documentos) override;
    void LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                const TVUVuECFTipoDocumentoSet& Documentos) override;

    // ---- tables ----
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    TVUVuECFFormaPagamento* AchaFPGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase,
                                             bool IgnorarAcentos) override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao) override;

    // ---- other operations ----
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void MudaArredondamento(bool Arredondar) override;
    void AjustaImpactoAgulhas(int NivelForca) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    void CorrigeEstadoErro(bool ReducaoZ) override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao) override;
    void CancelaImpressaoCheque() override;

    // ---- the memory files made through the maker's library (VUVuECFBematechBiblioteca.cpp) ----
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
    void ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo, const QString& Inicial,
                                const QString& Final) override;
    void GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString& DirArquivos,
                            const QString& NumSerie = {}) override;
    // Binds the library under `PathDLL` and checks its version; unbinds it.
    void CarregaFuncoesDLL();
    void DescarregaDLL();
    // Writes "BemaFI32.INI" for the port and the folder of the file being made.
    void PreparaINI(const QString& Pasta);
    // Hands the port to the library (the driver deactivated) and takes it back.
    void AbrePortaDLL(const QString& Pasta);
    void FechaPortaDLL(bool Reativar);
    // "Cod.: " and the code, with " - " and its message when the code is one of the library's (naming `Porta`
    // for a code of the line to the printer).
    static QString TextoErroDLL(int Codigo, const QString& Porta);

private:
    void limparCaches();
    // A command with `Tamanho` data bytes (-1 variable) and a time-out of at least `Segundos` (0: the port's);
    // `Imprime` waits for the end of printing.
    QString enviar(const QString& cmd, int Tamanho = 0, int Segundos = 0, bool Imprime = false);
    // A command that changes the printer's memory (ExecutarComandoMemoria): never sent again blind; `conferir`
    // reads the printer back after an answer lost, cut or garbled.
    QString enviarMemoria(const QString& Nome, const QString& cmd, const std::function<TVUVuECFConferencia()>& conferir,
                          const QString& verificar, int Tamanho = 0, int Segundos = 0, bool Imprime = false);
    // BCD data as digits; within a memory command or its reads a byte that is no BCD is a garbled answer.
    QString bcdLido(const QString& Dados);
    // Register 17's coupon bits: 0x01 open, 0x02 in payment, 0x20 with items.
    int estadoCupom();
    // The COO read now, and the conferences of a command that moves it by one (a document it prints) and of one that
    // moves the open document's subtotal, read before the command.
    int cooLido();
    // A coupon (or passenger ticket) opened: open with no items, done; free, not done.
    TVUVuECFConferencia conferirAbertura();
    std::function<TVUVuECFConferencia()> conferirCOO();
    std::function<TVUVuECFConferencia()> conferirSubtotal();
    // A sale: the item counter against the items this driver sold in the coupon (one more, done; the same, not done).
    std::function<TVUVuECFConferencia()> conferirVenda();
    // Register 65's non-fiscal and report bits on a detail-memory thermal printer (0x01 non-fiscal receipt, 0x06 a
    // report or linked receipt); -1 where the printer has no such register.
    int documentoLido();
    // A document's closing or cancellation told by register 65 (`Bits` the document's): still set, not done; clear,
    // done; unknown where the printer has no such register.
    std::function<TVUVuECFConferencia()> conferirSaida(int Bits);
    // A line of a report (ESC/FS 20) or of a linked receipt ("C"): each block or line through ExecutarComandoMemoria.
    void enviarLinha(const QString& cmd, int Segundos, bool Imprime);
    // A detail-memory printer's register; empty without detail memory or when the read fails.
    QString registradorMFD(int Registrador);
    // A register's byte (the first of its answer; 0 when it holds none).
    int byteRegistrador(int Registrador);
    // `ReTentar` off for one read.
    template <typename F>
    auto semRetentar(F&& f) -> decltype(f());
    // The BCD value of digits `De` to `Ate` (from 1) of a BCD text divided by `Divisor`; 0 beyond its end.
    static double valorBCD(const QString& Digitos, int De, int Ate, double Divisor = 100);
    // 7 bytes of BCD at byte `Posicao` (from 1) of the totalizers record, divided by 100.
    double totalizador(int Posicao);
    double firmware();
    void linhas(const QString& Texto, const QString& Prefixo, bool Relatorio);
    // The printed fiscal memory reading of a range of dates or closings (`Faixa`, as command 8 takes it).
    void leituraMemoriaFiscal(const QString& Faixa, bool Simplificada, int Segundos);
    QString consumidorAbertura();
    // The non-fiscal receipt collected on an older printer, emptied.
    void esquecerNaoFiscal();

    QString arquivoINI() const;
    // Deletes the target (unless kept), hands the port over, runs `f`, and takes the port back on every path.
    void comBiblioteca(const QString& Pasta, const std::function<void(IBibliotecaImpressoraFiscal&)>& f);
    // The keys the files are signed with; fails before any call when they are not configured.
    std::pair<QString, QString> chavesAssinatura() const;

    std::unique_ptr<TVUVuCHQModelos> m_modelos;
    std::shared_ptr<IBibliotecaImpressoraFiscal> m_biblioteca;
    QString m_portaDLL;
    bool m_comandoStatus = false;
    // While the driver reads the printer's state for itself (before and after a command that changes its memory),
    // a status of paper low or out raises no notice or event: the command's own status does.
    bool m_lendoEstado = false;
    template <typename F>
    auto lendoEstado(F&& f) -> decltype(f())
    {
        struct Volta {
            bool& b;
            bool valor;
            ~Volta() { b = valor; }
        } volta{m_lendoEstado, m_lendoEstado};
        m_lendoEstado = true;
        return f();
    }
    // One of the flags below set while it lives.
    struct TMarca {
        bool& b;
        explicit TMarca(bool& Flag) : b(Flag) { b = true; }
        ~TMarca() { b = false; }
        TMarca(const TMarca&) = delete;
        TMarca& operator=(const TMarca&) = delete;
    };
    // A refusal the driver expects of the command being sent (the closing sent blind after a cancellation, where
    // nothing may be open): believed on the older printers too.
    bool m_recusaEsperada = false;
    // The items of the open coupon as this driver sold them (-1: not known, the coupon was not opened here).
    int m_itensCupom = -1;
    // FechaNaoFiscal closing a non-fiscal receipt through FechaCupom, EfetuaPagamentoNaoFiscal paying one through
    // EfetuaPagamento.
    bool m_fechandoNaoFiscal = false;
    bool m_pagandoNaoFiscal = false;
};

} // namespace tavoren
