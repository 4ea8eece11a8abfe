#pragma once
// The fiscal printers that speak the FiscNET text protocol (Elgin, DataRegis, Termoprinter and others): a command
// is "{seq;Name;Param=value Param="text";length}", the answer "{seq;code;Name=value ...;length}", code 0 done and
// above 0 the printer's error named by NomeErro and Circunstancia. The printer's data are registers read by name.
// VUVuECFFiscNET.cpp holds the protocol, registers and state; VUVuECFFiscNETOperacoes.cpp the documents, tables and
// readings; VUVuECFFiscNETBiblioteca.cpp the memory files made by the maker's library chosen by brand.

#include "devices/VUVuECFClass.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace tavoren {

class IBibliotecaDLLG2;
class IBibliotecaElgin;
class IBibliotecaLeitura;
class IBibliotecaATO17;

class TVUVuECFFiscNETComando {
public:
    QString NomeComando;
    QStringList Parametros;
    int Sequencia = 0;
    int TempoEspera = 0;

    void IniciaComando(const QString& Nome);
    void AdicionaParamTexto(const QString& Nome, const QString& Texto);
    void AdicionaParamValor(const QString& Nome, double Valor);
    void AdicionaParamInteiro(const QString& Nome, qint64 Valor);
    void AdicionaParamLogico(const QString& Nome, bool Valor);
    void AdicionaParamDataHora(const QString& Nome, QChar Tipo, const QDateTime& Valor);
    QString TextoComando() const;

    static QString EscapaTexto(const QString& Texto);
    static QString FormataValor(double Valor);
};

class TVUVuECFFiscNETResposta {
public:
    QStringList Parametros;
    int NumIdentificacao = 0;
    qint32 CodRetorno = 0;
    int Tamanho = 0;
    QString TextoResposta;

    // Fills the fields from the answer; EVUVuECFErro when its sequence or code is not a number.
    void InterpretaResposta(const QString& Texto = {});
    // The value of the first line of that name; empty when none.
    QString Valor(const QString& Nome) const;
};

class TVUVuECFFiscNET : public TVUVuECFClass {
public:
    explicit TVUVuECFFiscNET(TVUVuECF* Owner);
    ~TVUVuECFFiscNET() override;

    QString CacheVersaoSW, CacheNumECF, CacheNumLoja, TextoPAF;
    int BaseTotalDiaMeioPagamento = 99, BaseTotalDiaNaoFiscal = 99;
    int CacheArredondamento = -1;
    QString ComandoVenda;
    bool CupomSubtotalizado = false;
    QString Marca, Modelo;
    static const QStringList& SequenciasFormatacao();

    TVUVuECFFiscNETComando& Comando() { return *m_comando; }
    TVUVuECFFiscNETResposta& Resposta() { return *m_resposta; }

    // Sends the command built in Comando().
    void Envia();
    void InterpretaTextoComando(const QString& Texto);
    int LeValorInteiro(const QString& Registrador);
    double LeValorMoeda(const QString& Registrador);
    QString LeValorTexto(const QString& Registrador);
    QString LeIndicador(const QString& Nome, const QString& Campo = QStringLiteral("ValorNumericoIndicador"),
                        int TempoEspera = 0);
    QDate LeData(const QString& Nome);
    QTime LeHora(const QString& Nome);

    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    void Ativar() override;
    TVUVuECFEstado GetEstado() override;
    QDateTime GetDataHora() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHoraUltimaReducaoZ() override;
    QString GetNumCupom() override;
    QString GetNumCCF() override;
    QString GetNumReducoesZRestantes() override;
    QString GetNumCRO() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCFC() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    QString GetNumECF() override;
    QString GetNumLoja() override;
    QString GetUsuarioAtual() override;
    int GetNumUltimoItem() override;
    QString GetNumSerie() override;
    QString GetNumSerieMFD() override;
    QString GetNumVersao() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetCliche() override;
    QString GetPAF() override;
    QString GetSubModeloECF() override { return Modelo; }
    double GetSubTotal() override;
    double GetTotalPago() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalTroco() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalIsencao() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalAcrescimosOPNF() override;
    double GetTotalCancelamentosOPNF() override;
    double GetTotalDescontosOPNF() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetChequePronto() override;
    bool GetArredonda() override;
    bool GetPermiteISS() override;
    TVUVuECFTipoDocumento GetTipoUltimoDocumento() override;

    // ---- fiscal operations ----
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem) override;
    void CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto) override;
    void CancelaItemVendido(int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool ImprimeVinculado,
                         int MeioPagamento) override;
    void FechaCupom(const QString& Observacao, int IndiceBMP) override;
    void CancelaCupom(int NumCOO) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs) override;
    void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto, const QString& Obs,
                           int IndiceBMP) override;
    int EstornaCCD(bool EstornarTodos) override;
    void AbreRelatorioGerencial(int Indice) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora) override;
    void AbreGaveta() override;
    void PulaLinhas(int NumLinhas) override;
    void CortaPapel(bool CorteParcial) override;
    void CancelaImpressaoCheque() override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao) override;
    QString LeituraCMC7() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void CorrigeEstadoErro(bool ReducaoZ) override;
    void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada) override;
    void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool Simplificada) override;
    void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                              bool Simplificada) override;
    void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           QStringList& Linhas, bool Simplificada) override;
    void LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, QStringList& Linhas,
                                 const TVUVuECFTipoDocumentoSet& Documentos) override;
    void LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                const TVUVuECFTipoDocumentoSet& Documentos) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    QString GetDadosUltimaReducaoZ() override;
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;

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

    // The FiscNET document type numbers of a set of document kinds; empty for all kinds.
    static QString TiposDocumentoFiscNET(const TVUVuECFTipoDocumentoSet& Documentos);
    // Formatting removed and lines cut at the reading's own width.
    QString LimpaTextoLeitura(const QString& Texto) const;

    // ---- files through the maker's library ----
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
    static QString DescricaoErroDLL(int Codigo);
    void CarregaFuncoesDLL();
    // Elgin only: the library's port, "ELGIN.ini" written and a second try after -4 or -5.
    void AbrePortaElgin(const QString& Porta, const QString& Pasta);
    bool EhDLLG2() const;
    bool EhElgin() const { return Marca == u"elgin"; }

private:
    std::unique_ptr<TVUVuECFFiscNETComando> m_comando;
    std::unique_ptr<TVUVuECFFiscNETResposta> m_resposta;
    std::unique_ptr<IBibliotecaDLLG2> m_dllg2;
    std::unique_ptr<IBibliotecaElgin> m_elgin;
    std::unique_ptr<IBibliotecaLeitura> m_leitura;
    std::unique_ptr<IBibliotecaATO17> m_ato17;

    QString inteiroComZeros(const QString& Registrador, int Largura);
    void vendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento);
    void leTexto(QStringList& Linhas, int PausaInicial);
    void consumidor();
    int baseTotalDia(const QString& Prefixo, int& Base);
    // A command that changes the memory, built by `Montar` anew for each sending, through ExecutarComandoMemoria.
    void enviarMemoria(const QString& Nome, const std::function<void()>& Montar,
                       const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar);
    // A document that prints takes the next COO; a document ended (EncerraDocumento) leaves the fiscal state free,
    // still in it (payment, report, linked or non-fiscal receipt) it was not ended.
    std::function<TVUVuECFConferencia()> conferirCOO();
    std::function<TVUVuECFConferencia()> conferirEncerramento();
    void encerrarDocumento(const QString& Nome, int TempoEspera);
    // The linked receipt of `COO` reversed, and the reversal ended.
    void estornarCCD(int COO);
    // An item's discount or increase worth `Quanto` in money (below 0: not known).
    void descontoItem(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                      const QString& TipoDescontoAcrescimo, int NumItem, double Quanto);
    // The printed fiscal-memory reading, its range given by `Faixa`.
    void leituraMemoriaFiscal(const std::function<void()>& Faixa, int TempoEspera);
    // Runs `Trabalho` with this driver inactive and the port free for the library, and restores the activity on every
    // path.
    void semPorta(const std::function<void()>& Trabalho);
    QString caminhoDLL(const char* Arquivo) const;
};

} // namespace tavoren
