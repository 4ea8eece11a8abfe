#pragma once
// The Epson fiscal printers, over a serial line in binary frames (STX, sequence, escaped command, extension and
// parameters separated by FS, ETX and a hexadecimal checksum; an ACK before each answer) or, when the port is the
// maker's library's own (the hook port "USB"), through "InterfaceEpson.dll" in its text form. This file holds the
// command and answer objects, the exchange on both transports, activation, the state and the register getters
// (VUVuECFEpson.cpp); the coupons, reports, tables and cheques are in VUVuECFEpsonOperacoes.cpp, the files of the
// fiscal and detail memories in VUVuECFEpsonBiblioteca.cpp.

#include "devices/VUVuECFClass.h"

#include <functional>

#include <QStringList>

#include <memory>

namespace tavoren {

class IBibliotecaEpson;
class TVUVuECFEpson;

class TVUVuECFEpsonComando {
public:
    // The code as 4 hexadecimal digits (two bytes) or as its two characters; moves the sequence on (0x81..0xFF),
    // empties the parameters, the extension and the time-out.
    void SetComando(const QString& Hex);
    void SetExtensao(const QString& Hex);
    void AddParamString(const QString& Texto);
    void AddParamInteger(int Valor);
    void AddParamDouble(int Decimais, double Valor);
    void AddParamBool(bool Valor);
    // 'H' or 'T': "hhnnss"; otherwise "ddmmyyyy".
    void AddParamDateTime(QChar Tipo, const QDateTime& Valor);

    // The serial frame, and the library's text form ("0802|0000|param|...").
    QString Pacote() const;
    QString PacoteDLL() const;

    QString Comando;   // escaped
    QString Extensao;  // escaped
    QStringList Params;  // each escaped
    int Sequencia = 0x81;
    int TimeOut = 0;  // seconds; the port's time-out is raised to it for this command

    static QString Escapar(const QString& Bytes);
    static QString DesEscapar(const QString& Bytes);
    // The upper-case hexadecimal sum of the bytes, at least four digits.
    static QString CheckSum(const QString& Bytes);

private:
    static QString hexParaBytes(const QString& Hex, const QString& Mensagem);
};

class TVUVuECFEpsonResposta {
public:
    explicit TVUVuECFEpsonResposta(TVUVuECFEpson* Driver) : m_driver(Driver) {}
    // Clears the fields and parses a serial or hook answer; a fault raises EVUVuECFErro.
    void SetResposta(const QString& Texto);
    QString DescricaoErro() const;
    QString Campo(int Indice) const { return Campos.value(Indice); }

    QString Resposta;
    int Sequencia = 0;
    int StatusImpressora = 0;
    int StatusFiscal = 0;
    QString CodRetorno;
    QStringList Campos;
    QString CheckSum;

private:
    TVUVuECFEpson* m_driver;
};

// The formatting tags' flags ("<e>", "<n>", "<s>"): one holder for every Epson and ESC/ECF driver of the process.
struct TEpsonFlagsTags {
    bool Expandido = false;   // 4
    bool Negrito = false;     // 1
    bool Sublinhado = false;  // 2
};
TEpsonFlagsTags& EpsonFlagsTags();

// The maker's text for a return code; empty for 0000 and for a code it does not list.
QString EpsonDescricaoErro(int Grupo, int Codigo);
// The bytes of a formatting tag ("<e>", "</n>" ...); empty for another tag. `Hook`: the library's transport.
QString EpsonTraduzirTag(const QString& Tag, bool Hook);
// The barcode or QR code command of a block tag; the content unchanged for another tag. `EscECF`: the ESC/ECF
// driver's form (a zero byte after the content, "{B" before code128's).
QString EpsonTraduzirTagBloco(const QString& Tag, const QString& Conteudo, const TVUVuECFConfigBarras& Barras,
                              bool EscECF);

class TVUVuECFEpson : public TVUVuECFClass {
public:
    explicit TVUVuECFEpson(TVUVuECF* Owner);
    ~TVUVuECFEpson() override;

    TVUVuECFEpsonComando& EpsonComando() { return *m_comando; }
    TVUVuECFEpsonResposta& EpsonResposta() { return *m_resposta; }

    bool UsandoDLL = false;
    bool PrimeiraConexao = true;
    bool ModeloFBIII = false;
    bool SuportaCheque = false;
    bool SuportaCMC7 = false;
    bool ChecaCheckSum = true;
    bool Subtotalizado = false;
    double TotalPagoLocal = 0;
    QString CacheNumVersao, CacheSubModelo;
    QString CacheNumECF, CacheNumLoja, CacheCNPJ, CacheIE, CacheIM, CacheCliche, CacheUsuarioAtual;
    QString CacheTotais, CacheContadores, CacheDadosJornada;
    int TamRespostaAnterior = 0;
    int ByteACK = 0;
    QString LinhasPAF[2];
    QString ArqPosCheque = QStringLiteral("poscheque.dat");

    // ---- the library ----
    // Loads the library once and checks the routine; EVUVuECFErro naming it when it cannot be had.
    IBibliotecaEpson& Biblioteca(const char* Rotina);
    void CarregaFuncoesDLL();
    void AbrePortaDLL();
    void FechaPortaDLL(bool Reativar);
    static QString DobraBarras(const QString& Caminho);
    static int DocumentosParaEpson(const TVUVuECFTipoDocumentoSet& Documentos);

    // ---- exchange, activation, state ----
    void Inicializa();
    // Sends the command prepared in EpsonComando().
    void Envia();
    void LimpaCache(bool Informacoes = true);
    void EnviaLinhasPAF();
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    void Ativar() override;
    void Desativar() override;
    TVUVuECFEstado GetEstado() override;
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;

    // ---- registers ----
    QDateTime GetDataHora() override;
    QString GetNumSerie() override;
    QString GetNumSerieMFD() override;
    QString GetNumVersao() override;
    QString GetSubModeloECF() override;
    QDateTime GetDataHoraSB() override;
    QString GetNumLoja() override;
    QString GetNumECF() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetCliche() override;
    QString GetUsuarioAtual() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalAcrescimos() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosOPNF() override;
    double GetTotalDescontosOPNF() override;
    double GetTotalAcrescimosOPNF() override;
    double GetTotalTroco() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    QString GetNumCupom() override;
    QString GetNumCRZ() override;
    QString GetNumCRO() override;
    QString GetNumGNF() override;
    QString GetNumCDC() override;
    QString GetNumGNFC() override;
    QString GetNumGRG() override;
    QString GetNumCCF() override;
    QString GetNumCFC() override;
    QString GetNumCFD() override;
    QString GetNumNCN() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHoraUltimaReducaoZ() override;
    QString GetNumCOOInicial() override;
    QString GetNumReducoesZRestantes() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    int GetNumUltimoItem() override;
    bool GetGavetaAberta() override;
    bool GetHorarioVerao() override;
    bool GetPermiteISS() override;
    bool GetPoucoPapel() override;
    bool GetChequePronto() override;
    TVUVuECFTipoDocumento GetTipoUltimoDocumento() override;
    QString GetPAF() override;

    // ---- fiscal coupon ----
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool ImprimeVinculado,
                         int MeioPagamento) override;
    void FechaCupom(const QString& Observacao, int IndiceBMP) override;
    void CancelaCupom(int NumCOO) override;
    void CancelaItemVendido(int NumItem) override;
    void CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto) override;

    // ---- non-fiscal receipts ----
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs) override;
    void SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                  bool ImprimeVinculado) override;
    void FechaNaoFiscal(const QString& Observacao, int IndiceBMP) override;
    void CancelaNaoFiscal() override;
    void CancelaItemNaoFiscal(int NumItem) override;
    void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto, const QString& Obs,
                           int IndiceBMP) override;
    void Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                    int IndiceBMP) override;
    TVUVuECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                   bool IgnorarCase) override;
    int EstornaCCD(bool EstornarTodos) override;

    // ---- reports, readings ----
    void AbreRelatorioGerencial(int Indice) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void FechaRelatorio() override;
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
    QString GetDadosUltimaReducaoZ() override;

    // ---- tables ----
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao) override;

    // ---- the rest ----
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void AbreGaveta() override;
    void PulaLinhas(int NumLinhas) override;
    void CortaPapel(bool CorteParcial) override;
    void CorrigeEstadoErro(bool ReducaoZ) override;
    void IdentificaOperador(const QString& Nome) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao) override;
    void CancelaImpressaoCheque() override;
    QString LeituraCMC7() override;
    // The fifteen cheque positions of a bank, as read from the position file or the built-in default.
    QString PosicaoCheque(const QString& Banco) const;

    // ---- the library's files ----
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

private:
    // Prepares a command with its extension (empty: 0000).
    TVUVuECFEpsonComando& comando(const QString& Codigo, const QString& Extensao = {});
    // A command that changes the memory, prepared by `Preparar`, through ExecutarComandoMemoria; the reads that tell
    // it: the document bits of "0810" ("0001" a coupon, "0000" none), a counter of "0907", a value of a register.
    void enviarMemoria(const QString& Nome, const std::function<void()>& Preparar,
                       const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    QString documentoAberto();
    int contadorLido(int Campo);
    // A document that prints takes the next COO; a document closed leaves the printer out of every document.
    std::function<TVUVuECFConferencia()> conferirCOO();
    std::function<TVUVuECFConferencia()> conferirFechamento();
    // An amount the command moves (the subtotal "0A03"/"0E03", the amount paid "0A0A"/"0E0B"), read before.
    std::function<TVUVuECFConferencia()> conferirValorLido(const QString& Codigo, int Campo);
    double valorLido(const QString& Codigo, int Campo);
    static TVUVuECFConferencia conferirValor(double Antes, double Agora, double Passo);
    // A payment ("0A05" in the coupon, "0E1A" in a non-fiscal receipt) of `Documento`.
    void pagar(const QString& Codigo, const QString& Nome, const std::function<TVUVuECFConferencia()>& Conferir,
               const QString& Documento, const QString& CodFormaPagto, double Valor, const QString& Observacao);
    void enviarSerial();
    void enviarDLL();
    void verificarRetorno();
    // A register command whose whole answer is kept in `Cache` and parsed again on later reads.
    void lerCache(QString& Cache, const QString& Codigo);
    void lerProprietario();
    void lerVersao();
    double valorCampo(int Indice) const;
    double totais(int Indice);
    QString contadores(int Indice);
    QDateTime dataHoraCampos(int Data, int Hora) const;
    void armazenar(const QString& Nome, int Campo);
    void linhasSerial(const QString& Codigo, const QString& Primeira, const QString& Seguintes,
                      const std::function<void(TVUVuECFEpsonComando&)>& Parametros, QStringList& Linhas);
    void arquivoTexto(const QString& Inicial, const QString& Final, int TipoFaixa, int Mascara, int TipoGeracao,
                      int TipoArquivo, const QString& NomeArquivo, const QString& Sufixo, bool Aspas);
    void arquivoBinario(const char* Rotina, const QString& NomeArquivo, const std::function<int(IBibliotecaEpson&)>& f);

    // A text the document prints before it closes (the consumer, the closing's observation, the PAF lines),
    // prepared by `Preparar`, through LinhaAntesDoFechamento.
    void textoDoDocumento(const QString& Verificar, const std::function<void()>& Preparar);
    void enviarConsumidor(const QString& Extensao);
    void enviarObservacao(const QString& Observacao);
    // An item's discount or increase worth `Quanto` in money (below 0: not known).
    void descontoItem(double Valor, const QString& DescontoAcrescimo, const QString& Tipo, int NumItem, double Quanto);
    void leituraMemoriaFiscal(const QString& Extensao, const std::function<void(TVUVuECFEpsonComando&)>& Faixa);
    // A coupon's cancellation asked once more after the report that refused it was closed.
    bool m_cancelamentoReenviado = false;

    std::unique_ptr<TVUVuECFEpsonComando> m_comando;
    std::unique_ptr<TVUVuECFEpsonResposta> m_resposta;
    std::unique_ptr<IBibliotecaEpson> m_biblioteca;
};

} // namespace tavoren
