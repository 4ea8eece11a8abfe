#pragma once
// The fiscal printers of any maker that speak ESC/ECF. A command is a packet (SOH, sequence, command, extension,
// the parameter area's length and its fields each closed by "|", a checksum byte); the printer acknowledges it and
// the driver asks for the answer with status requests (ENQ and the block's number), the printer answering busy
// (DC1), with a short refusal (NAK) or with a block (SOH ... CHK), which may say more blocks follow. On the hook port
// "USB" the commands go through the Epson library's text form instead. The maker, read from the printer, chooses
// the error texts and the formatting tags of that maker's own driver.

#include "devices/ArquivoEstadoECF.h"
#include "devices/VUVuECFClass.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavoren {

class IBibliotecaEpson;
class TVUVuECFEscECF;

// The 4-byte return code of an answer.
class TVUVuECFEscECFRET {
public:
    int RET1 = 0;
    int RET4 = 0;
    int RET2 = 0;
    QString Texto;
    int RET3 = 0;

    void Zera();
    // Nothing when `Raw` is the text held; fewer than 4 bytes raise EVUVuECFErro.
    void SetTexto(const QString& Raw);
};

class TVUVuECFEscECFComando {
public:
    int CMD = 0;
    int EXT = 0;
    int SEQ = 0;
    QStringList Params;  // each escaped: control and high bytes as "\xHH"
    int TimeOut = 0;     // seconds; the port's time-out is raised to it for this command

    // Sets the command; empties the extension, the time-out and the parameters (the sequence stays).
    void Zera(int Cmd);
    void AddParamString(const QString& Texto);
    void AddParamInteger(qint64 Valor);
    void AddParamDouble(int Decimais, double Valor);
    // 'D' "ddmmyyyy", 'H' or 'T' "hhnnss", any other "ddmmyyyyhhnnss"; then `Sufixo`.
    void AddParamDateTime(QChar Tipo, const QDateTime& Valor, const QString& Sufixo = {});

    // The parameters joined, each closed by "|", unescaped, cut to 512 bytes.
    QString AreaParametros() const;
    QString MontaPacote() const;

    static QString Escapar(const QString& Texto);
    // Every "\xHH" with two valid hexadecimal digits back to its byte; anything else unchanged.
    static QString DesEscapar(const QString& Texto);
};

class TVUVuECFEscECFResposta {
public:
    QString Pacote;
    QStringList Params;  // the data fields, kept across the blocks of one command
    TVUVuECFEscECFRET RET;
    int SEQ = 5, CMD = 0, EXT = 0, CAT = 0;
    int TBR = 0;
    QString BRS;
    int CHK = 0;

    void Zera(bool LimparParams);
    // One block as received; a short or damaged one raises EVUVuECFSemResposta.
    void Ler(const QString& Texto);
};

// The serial transport.
class TVUVuECFEscECFProtocolo {
public:
    explicit TVUVuECFEscECFProtocolo(TVUVuECFEscECF* Driver) : ECF(Driver) {}
    virtual ~TVUVuECFEscECFProtocolo() = default;

    virtual void Ativar();
    virtual void Desativar();
    virtual QString EnviaComando(const QString& cmd);
    virtual bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite);

    void Sincronizar();
    // A raw command: its first byte the command, its second the extension, then the parameters one per line.
    void PreparaComando(const QString& Texto);
    void PedirStatus(QString& Retorno, qint64& TempoLimite);

    TVUVuECFEscECF* ECF;
    int Falhas = 0;
    bool ACKRecebido = false;
    int ContaOcupado = 0;
    qint64 LimiteStatus = 0;  // devices' clock, ms; 0 not armed
    bool Sincronizado = false;
    int Reenvios = 0;
    int SeqStatus = 0;

protected:
    void tratarErro(bool Reenviar, const QString& cmd, QString* Resultado);
    QString m_retornoParcial;  // the answer being read, emptied by a status request
};

// The transport through "InterfaceEpson.dll" (the hook port).
class TVUVuECFEscECFProtocoloEpsonDLL : public TVUVuECFEscECFProtocolo {
public:
    // Loads the library and its three routines; EVUVuECFErro naming the first one missing.
    explicit TVUVuECFEscECFProtocoloEpsonDLL(TVUVuECFEscECF* Driver);
    ~TVUVuECFEscECFProtocoloEpsonDLL() override;

    void Ativar() override;
    void Desativar() override;
    QString EnviaComando(const QString& cmd) override;
    bool VerificaFimLeitura(QString&, qint64&) override { return true; }

private:
    std::unique_ptr<IBibliotecaEpson> m_biblioteca;
};

// The category name and the reason text of an error answer, as data.
QString EscECFNomeCategoria(int Categoria);
QString EscECFMotivo(int Categoria, int Motivo);

class TVUVuECFEscECF : public TVUVuECFClass {
public:
    explicit TVUVuECFEscECF(TVUVuECF* Owner);
    ~TVUVuECFEscECF() override;

    QString PAF;
    QString NumVersao, NumECF, NumCRO, NumLoja;
    QDateTime DataHoraSB;
    QString Marca, SubModelo;
    bool Subtotalizado = false;
    QString ArqInfo;
    QString PortaSalva;

    TVUVuECFEscECFComando& Comando() { return *m_comando; }
    TVUVuECFEscECFResposta& Resposta() { return *m_resposta; }
    TVUVuECFEscECFProtocolo& Protocolo() { return *m_protocolo; }
    bool UsandoDLL() const;

    bool EhBematech() const;
    bool EhDaruma() const;
    bool EhEpson() const;
    QString GetModeloStr() override;
    QString DescreveErro(const TVUVuECFEscECFResposta& R);

    // A register ("16|5"; "|0" added without a "|"): command 26, the data area without its trailing "|".
    QString RetornaInfoECF(const QString& Registrador);
    // Sends the command filled in Comando().
    void Envia();
    // The same for a command that changes the printer's memory: after a lost or unreadable answer `Conferir` reads
    // the printer back (none: unknown), and the command is sent again only when it was not done. True when the
    // answer held is the command's own; false when the printer was read back and found it done (the answer held
    // is then the read's, none of the command's fields).
    bool EnviaMemoria(const QString& Nome, const QString& Verificar,
                      const std::function<TVUVuECFConferencia()>& Conferir = {});
    // Register 16|5, the document state; -1 when not a number.
    int Situacao();
    // A counter of register 1 ("1|1" the COO, "1|4" the closings): EVUVuECFSemResposta when the answer holds none.
    int Contador(const QString& Registrador);

    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    void Ativar() override;
    void Desativar() override;

    // ---- the information kept between commands ----
    // "VUVuECFEscECF" + the printer's number in 3 digits + ".txt" in the data folder.
    QString NomeArqInfo() const;
    // Stores the gross sales first when `Forcar` or when absent, then replaces the file whole.
    void GravaInfo(bool Forcar = false);
    // The file, kept only while the printer's gross sales are those it was written with.
    void LeInfo();
    QString InfoTexto(const QString& Nome) const;  // empty when absent
    double InfoNumero(const QString& Nome) const;  // 0 when absent
    int InfoInteiro(const QString& Nome) const;    // 0 when absent
    void DefineInfo(const QString& Nome, const QString& Valor);
    TArquivoEstadoECF& ArquivoInfo() { return m_arquivoInfo; }

    // ---- registers and state ----
    TVUVuECFEstado GetEstado() override;
    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override { return NumECF; }
    QString GetNumVersao() override { return NumVersao; }
    QString GetSubModeloECF() override { return SubModelo; }
    QString GetPAF() override { return PAF; }
    QString GetNumSerie() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetNumCRZ() override;
    QString GetNumCRO() override;
    QString GetNumCCF() override;
    double GetVendaBruta() override;
    double GetGrandeTotal() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    int GetNumUltimoItem() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetPermiteISS() override { return true; }
    QString GetNumLoja() override;
    QString GetNumReducoesZRestantes() override;
    QString GetCliche() override;
    QString GetUsuarioAtual() override { return QStringLiteral("1"); }
    QDateTime GetDataHoraSB() override;
    QDateTime GetDataMovimento() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCFC() override;
    QString GetNumGNFC() override;
    QString GetNumCFD() override;
    QString GetNumNCN() override;
    QString GetNumCOOInicial() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalTroco() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalIsencao() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalIsencaoISSQN() override;
    TVUVuECFTipoDocumento GetTipoUltimoDocumento() override;
    QString GetDadosUltimaReducaoZ() override;

    // ---- tables and readings ----
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao) override;
    void CarregaTotalizadoresNaoTributados() override;
    void LerTotaisTotalizadoresNaoTributados() override { CarregaTotalizadoresNaoTributados(); }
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
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    TVUVuECFFormaPagamento* AchaFPGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase,
                                             bool IgnorarAcentos) override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    TVUVuECFRelatorioGerencial* AchaRGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase) override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    TVUVuECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                   bool IgnorarCase) override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao) override;
    // A description as the printer's tables take it: no accents, printable, at most 15 characters.
    static QString DescricaoImprimivel(const QString& Descricao);

    // ---- non-fiscal receipts ----
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs) override;
    void FechaNaoFiscal(const QString& Observacao, int IndiceBMP) override;
    void Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                 int IndiceBMP) override;
    void Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                    int IndiceBMP) override;

    // ---- files through the maker's own driver ----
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

    // ---- documents ----
    // Wrapped at `Colunas` (0 lines: no limit), each line ended by a line feed, the last by NUL; Bematech-made
    // printers get every line filled to `Colunas`.
    QString FormataTexto(const QString& Texto, int MaxLinhas) const;
    // The line breaks each maker takes.
    QString AjustaQuebrasDeLinha(const QString& Texto) const;
    void IdentificaConsumidor();
    // Reverses linked receipts one by one from `COO`; the count, or the first failure when none was.
    int EstornaCCDs(int COO, bool Avancar);

    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem) override;
    void CancelaItemVendido(int NumItem) override;
    void CancelaItemNaoFiscal(int NumItem) override;
    void CancelaItemVendidoParcial(int NumItem, double Quantidade) override;
    void CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto) override;
    void CancelaDescontoAcrescimoSubTotal(QChar TipoAcrescimoDesconto) override;
    void EstornaPagamento(const QString& CodFormaPagtoEstornar, const QString& CodFormaPagtoEfetivar, double Valor,
                          const QString& Observacao) override;
    void SegundaViaVinculado() override;
    void ReimpressaoVinculado() override;
    void SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool ImprimeVinculado,
                         int MeioPagamento) override;
    void FechaCupom(const QString& Observacao, int IndiceBMP) override;
    void CancelaCupom(int NumCOO) override;
    int EstornaCCD(bool EstornarTodos) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void AbreRelatorioGerencial(int Indice) override;
    void AbreGaveta() override;
    void CortaPapel(bool CorteParcial) override;
    void IdentificaOperador(const QString& Nome) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;


private:
    std::unique_ptr<TVUVuECFEscECFComando> m_comando;
    std::unique_ptr<TVUVuECFEscECFResposta> m_resposta;
    std::unique_ptr<TVUVuECFEscECFProtocolo> m_protocolo;
    TArquivoEstadoECF m_arquivoInfo;
    double registroValor(const QString& Registrador, int Campo);
    void AddConsumidor();
    // Runs `Fabricante` on the maker's own driver with this one inactive, then frees it, puts the port back as it
    // was and activates this driver again, on every path; `Base` when the maker has none.
    void comFabricante(const std::function<void(TVUVuECFClass&)>& Fabricante, const std::function<void()>& Base);
    // "COO", "DataHora", "VendaBruta" (and "NumSerie" unless `Curto`) from the answer's first fields.
    void blocoRecibo(bool Curto);
    // The answer's first fields under those names, when it has more than `Minimo`.
    void camposInfo(const QStringList& Nomes, int Minimo);
    QString registroCampo(const QString& Registrador, int Campo);
    // The fields of a serial reading joined and split into lines.
    void linhasDaResposta(QStringList& Linhas);
    void leituraMemoriaFiscal(bool Serial, bool PorData, const QDateTime& DI, const QDateTime& DF, int RI, int RF,
                              bool Simplificada, QStringList* Linhas);
    // The closing record of counter `CRZ` from the printed fiscal-memory reading.
    void LeDadosRZBematech(int CRZ);
    // The conferences of this printer's memory commands, each made before the command fills the command object
    // (their reads use it): a document that prints takes the next COO; a document closed or cancelled leaves the
    // state (16|5) at 0, still within `De`..`Ate` it was not done.
    std::function<TVUVuECFConferencia()> conferirCOO();
    std::function<TVUVuECFConferencia()> conferirSaida(int De, int Ate);
    // The open coupon or non-fiscal receipt cancelled (command 31).
    void cancelarAberto();
};

} // namespace tavoren
