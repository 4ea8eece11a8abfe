#pragma once
// The common base of every fiscal printer driver: the settings the component copies in, the printer's identity and
// capabilities, the command exchange with the printer (EnviaComando: busy flag, time-outs that restart while bytes
// flow, the retry question, the log), the wait window, and the default of each of the drivers' operations - most of
// which refuse with "not implemented" until a driver that speaks its printer's protocol overrides them.

#include "VUVuECFDados.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <set>

namespace tavoren {

class TVUVuDevice;
class TVUVuECF;
class TVUVuFormMsg;

enum TVUVuECFEstado {
    estNaoInicializada,
    estDesconhecido,
    estLivre,
    estVenda,
    estPagamento,
    estRelatorio,
    estBloqueada,
    estRequerZ,
    estRequerX,
    estNaoFiscal
};
// "estLivre" and so on.
QString NomeEstado(TVUVuECFEstado Estado);

enum TVUVuECFCHQEstado { chqIdle, chqPosicione, chqImprimindo, chqFimImpressao, chqRetire, chqAutenticacao };

// The printer's kinds of document; docTodos in a set stands for all of them, docNaoReconhecido for a code the
// driver does not know.
enum TVUVuECFTipoDocumento {
    docRZ, docLX, docCF, docCFBP, docCupomAdicional, docCFCancelamento, docCCD, docAdicionalCCD, docSegViaCCD,
    docReimpressaoCCD, docEstornoCCD, docCNF, docCNFCancelamento, docSangria, docSuprimento, docEstornoPagto, docRG,
    docLMF, docTodos, docNaoReconhecido
};
using TVUVuECFTipoDocumentoSet = std::set<TVUVuECFTipoDocumento>;
// What a file made by the maker's library is for (finCAT52: the daily CAT 52 file).
enum TVUVuECFFinalizaArqMFD { finMF, finMFD, finTDM, finRZ, finRFD, finNFP, finCAT52, finNFPTDM, finSintegra, finSPED };
enum TVUVuECFTipoContador { tpcCOO, tpcCRZ };
enum TVUVuECFTipoFaixa { tfData, tfCOO, tfCRZ };
enum TVUVuECFTipoBilhete {
    tbRodIntermun, tbFerIntermun, tbAquIntermun, tbRodInterest, tbFerInterest, tbAquInterest, tbRodInternac,
    tbFerInternac, tbAquInternac
};

struct TVUVuECFConfigBarras {
    bool MostrarCodigo = true;
    int Altura = 0;
    int LarguraLinha = 0;
    int Margem = 0;
};

// What the printer's state read back says of a command that changes its memory after its answer was lost, cut or
// garbled (docs/devices.md, "Commands that change the printer's memory").
enum class TVUVuECFConferencia { Feito, NaoFeito, Desconhecido };

class TVUVuECFClass {
public:
    // The owner must be the fiscal printer component (whose device the driver takes and resets); else
    // EVUVuECFErro "Essa Classe deve ser instanciada por TVUVuECF".
    explicit TVUVuECFClass(TVUVuECF* Owner);
    virtual ~TVUVuECFClass();
    TVUVuECFClass(const TVUVuECFClass&) = delete;
    TVUVuECFClass& operator=(const TVUVuECFClass&) = delete;

    // ---- settings (copied from and to the component) ----
    bool ReTentar = true;
    bool ControlePorta = false;
    bool BloqueiaMouseTeclado = true;
    bool ExibeMensagem = true;
    int TempoInicioMsg = 3;
    int IntervaloAposComando = 100;
    QString MsgAguarde = QStringLiteral("Aguardando a resposta da Impressora: %d segundos");
    QString MsgTrabalhando = QStringLiteral("Impressora está trabalhando");
    QString MsgRelatorio = QStringLiteral("Imprimindo %s  %dª Via ");
    int PausaRelatorio = 5;
    int LinhasEntreCupons = 7;
    int MaxLinhasBuffer = 0;
    QString MsgPausaRelatorio = QStringLiteral("Destaque a %dª via, <ENTER> proxima, %d seg.");
    int MsgPoucoPapel = 30;
    bool DescricaoGrande = false;
    QString Operador;
    QString ArqLOG;
    bool ArredondaPorQtd = false;
    bool ArredondaItemMFD = false;
    bool IgnorarTagsFormatacao = false;
    int DecimaisPreco = 3;
    int DecimaisQtd = 3;
    int PaginaDeCodigo = 0;
    int Colunas = 48;
    int NumMaxLinhasRodape = 8;
    QString PathDLL;

    // ---- model and capabilities ----
    QString ModeloStr = QStringLiteral("Não Definido");
    QString PrefixoArquivoCAT52;
    bool MFD = false;
    bool Termica = false;
    bool IdentificaConsumidorRodape = false;
    bool ModoPreVenda = false;  // the opening-mode flag of the coupon being opened

    // ---- exchange state ----
    bool Ativo() const { return m_ativo; }
    void SetAtivo(bool Valor);
    TVUVuECFEstado Estado = estNaoInicializada;
    QString ComandoLOG;
    QString ComandoEnviado;
    QString RespostaComando;
    bool AguardandoResposta() const { return m_aguardandoResposta; }
    void SetAguardandoResposta(bool Valor);
    bool AguardaImpressao = false;
    int TamanhoRespostaLido = 0;
    bool IgnorarErroSemPapel = false;  // set by the component while it reads the state and the grand total
    qint64 UltimoAvisoPoucoPapel = 0;  // device clock, ms; 0 before any

    // ---- wait window state ----
    bool FormMsgControla = true;
    int EstadoFormMsg() const { return m_estadoFormMsg; }
    void SetEstadoFormMsg(int Valor) { m_estadoFormMsg = Valor; }
    QChar TeclaParaSair() const { return m_teclaParaSair; }
    bool FormMsgAberta() const { return m_formMsg != nullptr; }

    // ---- events ----
    std::function<void(const QString& Mensagem)> OnMsgAguarde;
    std::function<void(TVUVuECFClass* Sender)> OnAguardandoRespostaChange;
    std::function<void(TVUVuECFClass* Sender)> OnMsgPoucoPapel;
    std::function<void(TVUVuECFClass* Sender)> OnErrorSemPapel;
    std::function<void(const QString& Mensagem, const QString& Situacao, bool& Result)> OnMsgRetentar;
    std::function<void(TVUVuECFCHQEstado EstadoAtual, bool& Continuar)> OnChequeEstado;
    std::function<void(const QString& ALogLine, bool& Tratado)> OnGravarLog;

    // ---- owned objects ----
    TVUVuECFConsumidor& Consumidor() { return m_consumidor; }
    TVUVuECFDadosRZ& DadosReducaoZClass() { return m_dadosRZ; }
    TVUVuECFRodape& InfoRodapeCupom() { return m_rodape; }
    TVUVuInformacoes& Informacoes() { return m_informacoes; }
    TVUVuDevice* Device() const { return m_device; }
    TVUVuECF* Owner() const { return m_owner; }

    // ---- lifecycle ----
    virtual void Ativar();
    virtual void Desativar();
    void AtivarPorta();
    void DesativarPorta();

    // ---- command exchange ----
    QString EnviaComando(const QString& cmd);
    QString EnviaComandoComTimeOut(const QString& cmd, int lTimeOut);
    QString EnviaComandoComEspera(const QString& cmd, int lTimeOut, int TempoInicioMsg);
    // Seconds; the device's (0 without one).
    int TimeOut() const;
    void SetTimeOut(int Segundos);

    // ---- commands that change the printer's memory ----
    // Sale, cancellation, discount, payment, closing, readings: `enviar` sends the command once, under
    // `ComandoMemoria` (the driver then never sends its frame again by itself). A failure whose answer was lost, cut
    // or garbled (the driver set `RespostaIncerta`) reads the printer back with `conferir`: Feito returns as a
    // success and sends nothing; NaoFeito sends the command once more (a second NaoFeito raises that failure);
    // Desconhecido raises EVUVuECFEstadoIncerto naming `verificar`, and sends nothing. A clear answer (a refusal the
    // printer stated) goes to the caller as it was.
    QString ExecutarComandoMemoria(const QString& Nome, const std::function<QString()>& enviar,
                                   const std::function<TVUVuECFConferencia()>& conferir, const QString& verificar);
    // A read that changes nothing in the printer, sent the same way (each frame once, an unclear answer flagged in
    // `RespostaIncerta`): an answer lost, cut or garbled is simply asked again, up to `Vezes` times in all; a
    // refusal the printer stated goes to the caller at once. `conferir` above reads this way too.
    template <typename F>
    auto ExecutarLeitura(F&& ler, int Vezes = 3) -> decltype(ler());
    bool ComandoMemoria = false;
    bool RespostaIncerta = false;
    // While a guarded read runs: a read inside it (a conference's, a table's through the component) is part of it,
    // asked again with it, not on its own.
    bool LeituraGuardada = false;
    // While `enviar` of ExecutarComandoMemoria runs (not its reads): an answer a driver would take from a read
    // only leniently is unclear here.
    bool AlterandoMemoria = false;

    // ---- log ----
    void GravaLog(const QString& AString, bool Traduz = false);

    // ---- notifications and questions ----
    void DoOnMsgPoucoPapel(const QString& Mensagem = {});
    void DoOnErrorSemPapel();
    void DoOnChequeEstado(TVUVuECFCHQEstado EstadoAtual, bool& Continuar);
    bool DoOnMsgRetentar(const QString& Mensagem, const QString& Situacao = {});
    virtual void DoException(std::exception_ptr E);
    [[noreturn]] void ErroAbstract(const QString& NomeProcedure);

    // ---- wait window ----
    void MostraMsgAguarde(const QString& Mensagem);
    bool FormMsgDoProcedure(const std::function<void()>& Procedure, QChar TeclaParaSair);
    void PausarRelatorio(int Via);
    void BloquearMouseTeclado(bool Bloqueia, bool LimparBuffer = true);
    bool MouseTecladoBloqueados() const { return m_inputBloqueado; }

    // ---- helpers for drivers ----
    // Each line of `Texto` (wrapped at `Colunas`) as `Comando` + the line: a line printed in a report or a linked
    // receipt changes the printer's memory and no read tells it, so each goes through ExecutarComandoMemoria and
    // is unknown after an unclear answer. `Enviar` sends one line's command (default: EnviaComandoComTimeOut, 6 s).
    void ImprimirLinhaALinha(const QString& Texto, const QString& Comando,
                             const std::function<QString(const QString&)>& Enviar = {});
    // What to check of a line whose answer was unclear.
    static QString VerificarLinha(const QString& Linha);
    // Under a memory command, whether a refusal byte (`Recusa`: a NAK) had more bytes behind it on the line within
    // 100 ms: a NAK is believed only alone, and with anything behind it, it was noise.
    bool RecusaComRuido(bool Recusa);
    QString GetPathDLL() const;
    // The folder a maker's library is loaded from, with its trailing separator: `PathDLL`, else the program's
    // folder - never a bare name that the system's library path would decide.
    QString PastaDLL() const;
    int GetNumMaxLinhasRodape() const { return NumMaxLinhasRodape; }
    const TVUVuECFConfigBarras& GetConfigBarras() const;
    void IniciaDadosRZ();
    void CupomVinculadoCompleto(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                                double Valor, const QStringList& Relatorio, int Vias);
    double SomaTotalizadorNaoTributadoIndice(const QString& Indice);
    // The conference of a memory command that moves a number the printer shows (its subtotal, the amount paid, a
    // form's total, a counter): `Ler` is read now, before the command (ExecutarLeitura); after an unclear answer it
    // is read again: moved, done; the same, not done.
    std::function<TVUVuECFConferencia()> ConferirPelaMudanca(const std::function<double()>& Ler);
    // The conference of a memory command that moves a counter by one (the COO of a document it opens, the linked
    // receipts' CDC, the reports' GNF or GRG, the closings' CRZ): `Ler` is read now; after an unclear answer, one
    // more is done, the same is not done, anything else - or a counter that could not be read before - unknown.
    std::function<TVUVuECFConferencia()> ConferirPeloContador(const std::function<int()>& Ler);
    // The conference of a document's closing (a report or linked receipt, a non-fiscal receipt): `Aberto` reads
    // whether the printer is still in it - no, done; yes, not done.
    static std::function<TVUVuECFConferencia()> ConferirPeloFechamento(const std::function<bool()>& Aberto);
    // What tells a line printed in a linked receipt or a report: nothing - unknown after an unclear answer.
    static TVUVuECFConferencia LinhaNaoConferida() { return TVUVuECFConferencia::Desconhecido; }
    // The money of an "unknown" message: "28,50".
    static QString Dinheiro(double Valor);

    // ---- tables (loaded through the owner on first use) ----
    // A table's first use reads it (a read that fails unclearly is asked again); a read that still fails leaves the
    // table unread, never empty, so its next use reads it again.
    enum class TTabelaECF { Aliquotas, TotalizadoresNaoTributados, FormasPagamento, RelatoriosGerenciais,
                            ComprovantesNaoFiscais, UnidadesMedida };
    void DescartarTabela(TTabelaECF Tabela);
    // A table loaded by `Carregar` through the guarded read (ExecutarLeitura), whoever asks - the first use, the
    // component's Carrega... for the program: so a driver's frame checks hold for it. A read that still fails
    // leaves the table unread.
    void CarregarTabela(TTabelaECF Tabela, const std::function<void()>& Carregar);
    // A table loaded again by the driver's own operations (after programming a rate or a form, before reading its
    // totals) the way its first use loads it: through the component where it drives this driver, else guarded here.
    void RecarregarTabela(TTabelaECF Tabela);
    TVUVuECFAliquotas* Aliquotas();
    TVUVuECFTotalizadoresNaoTributados* TotalizadoresNaoTributados();
    TVUVuECFFormasPagamento* FormasPagamento();
    TVUVuECFRelatoriosGerenciais* RelatoriosGerenciais();
    TVUVuECFComprovantesNaoFiscais* ComprovantesNaoFiscais();
    TVUVuECFUnidadesMedida* UnidadesMedida();

    // =================== the drivers' operations, in order ===================

    // identity, counters and totals
    virtual QString GetModeloStr();
    virtual QDateTime GetDataHora();
    virtual QString GetNumCupom();
    virtual QString GetNumECF();
    virtual QString GetNumLoja();
    virtual QString GetNumSerie();
    virtual QString GetNumSerieMFD();
    virtual QString GetNumVersao();
    virtual double GetSubTotal();
    virtual double GetTotalPago();
    virtual QString GetNumReducoesZRestantes();
    virtual QString GetCNPJ();
    virtual QString GetIE();
    virtual QString GetIM();
    virtual QString GetCliche();
    virtual QString GetUsuarioAtual();
    virtual QDateTime GetDataHoraSB();
    virtual QString GetSubModeloECF();
    virtual QString GetPAF();
    virtual QDateTime GetDataMovimento();
    virtual QDateTime GetDataHoraUltimaReducaoZ();
    virtual double GetGrandeTotal();
    virtual QString GetNumCRO();
    virtual QString GetNumCCF();
    virtual QString GetNumGNF();
    virtual QString GetNumGRG();
    virtual QString GetNumCDC();
    virtual QString GetNumCFC();
    virtual QString GetNumGNFC();
    virtual QString GetNumCRZ();
    virtual QString GetNumCFD();
    virtual QString GetNumNCN();
    virtual QString GetNumCCDC();
    virtual double GetVendaBruta();
    virtual double GetTotalTroco();
    virtual double GetTotalAcrescimos();
    virtual double GetTotalCancelamentos();
    virtual double GetTotalCancelamentosEmAberto();
    virtual double GetTotalDescontos();
    virtual double GetTotalSubstituicaoTributaria();
    virtual double GetTotalNaoTributado();
    virtual double GetTotalIsencao();
    virtual double GetTotalNaoFiscal();
    virtual double GetTotalAcrescimosISSQN();
    virtual double GetTotalCancelamentosISSQN();
    virtual double GetTotalCancelamentosEmAbertoISSQN();
    virtual double GetTotalDescontosISSQN();
    virtual double GetTotalIsencaoISSQN();
    virtual double GetTotalNaoTributadoISSQN();
    virtual double GetTotalSubstituicaoTributariaISSQN();
    virtual double GetTotalAcrescimosOPNF();
    virtual double GetTotalCancelamentosOPNF();
    virtual double GetTotalDescontosOPNF();
    virtual QString GetNumCOOInicial();
    virtual int GetNumUltimoItem();
    virtual QString GetDadosUltimaReducaoZ();
    virtual QString GetDadosReducaoZ();
    virtual TVUVuECFEstado GetEstado();
    virtual bool GetGavetaAberta();
    virtual bool GetPoucoPapel();
    virtual bool GetHorarioVerao();
    virtual bool GetArredonda();
    virtual bool GetChequePronto();
    virtual bool GetPermiteISS();
    virtual TVUVuECFTipoDocumento GetTipoUltimoDocumento();

    // settings and exchange
    virtual void SetDecimaisPreco(int Value);
    virtual void SetDecimaisQtd(int Value);
    virtual QString EnviaComando_ECF(const QString& cmd);
    virtual void LerResposta();
    virtual bool TransmitirComando(const QString& cmd);
    virtual bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite);
    virtual bool VerificaFimImpressao(qint64& TempoLimite);
    virtual void VerEmLinha(int lTimeOut = 3);
    virtual void RelatorioGerencial(const QStringList& Relatorio, int Vias = 1, int Indice = 0);
    virtual void CupomVinculado(const QStringList& Relatorio, int Vias);
    virtual bool EmLinha(int lTimeOut = 1);

    // tables
    virtual void CarregaAliquotas();
    virtual void LerTotaisAliquota();
    virtual TVUVuECFAliquota* AchaICMSAliquotaPorValor(double Aliquota, QChar Tipo = u' ');
    virtual TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS);
    virtual TVUVuECFAliquota* AchaICMSIndice(const QString& Indice);
    virtual void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {});
    virtual void CarregaTotalizadoresNaoTributados();
    virtual void LerTotaisTotalizadoresNaoTributados();
    virtual TVUVuECFTotalizadorNaoTributado* AchaTotalizadorNaoTributadoIndice(const QString& Indice);
    virtual void CarregaFormasPagamento();
    virtual void LerTotaisFormaPagamento();
    virtual TVUVuECFFormaPagamento* AchaFPGDescricao(const QString& Descricao, bool BuscaExata = false,
                                                     bool IgnorarCase = true, bool IgnorarAcentos = false);
    virtual TVUVuECFFormaPagamento* AchaFPGIndice(const QString& Indice);
    virtual void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {});
    virtual void CarregaRelatoriosGerenciais();
    virtual void LerTotaisRelatoriosGerenciais();
    virtual TVUVuECFRelatorioGerencial* AchaRGDescricao(const QString& Descricao, bool BuscaExata = false,
                                                        bool IgnorarCase = true);
    virtual TVUVuECFRelatorioGerencial* AchaRGIndice(const QString& Indice);
    virtual void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao = {});
    virtual void CarregaComprovantesNaoFiscais();
    virtual void LerTotaisComprovanteNaoFiscal();
    virtual TVUVuECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& Descricao, bool BuscaExata = false,
                                                           bool IgnorarCase = true);
    virtual TVUVuECFComprovanteNaoFiscal* AchaCNFIndice(const QString& Indice);
    virtual TVUVuECFComprovanteNaoFiscal* AchaCNFFormaPagamento(const QString& Indice);
    virtual void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {});
    virtual void CarregaUnidadesMedida();
    virtual TVUVuECFUnidadeMedida* AchaUMDDescricao(const QString& Descricao);
    virtual TVUVuECFUnidadeMedida* AchaUMDIndice(const QString& Indice);
    virtual void ProgramaUnidadeMedida(QString& Descricao);

    // fiscal coupon
    virtual void AbreCupom();
    virtual void AbreBilhetePassagem(const QString& Origem, const QString& Destino, const QString& Linha,
                                     const QString& Agencia, const QDateTime& DataHora, const QString& Poltrona,
                                     const QString& Plataforma, TVUVuECFTipoBilhete Tipo, const QString& UFDestino,
                                     const QString& PassageiroRG, const QString& PassageiroNome,
                                     const QString& PassageiroEnd);
    virtual void LegendaInmetroProximoItem();
    virtual void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                           double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                           const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo,
                           int CodDepartamento);
    virtual void VendeItemEx(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                             double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                             const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo,
                             int CodDepartamento);
    virtual void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                               const QString& TipoDescontoAcrescimo, int NumItem = 0);
    virtual void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {});
    virtual void CancelaDescontoAcrescimoSubTotal(QChar TipoAcrescimoDesconto);
    virtual void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                                 bool ImprimeVinculado = false, int MeioPagamento = 0);
    virtual void EstornaPagamento(const QString& CodFormaPagtoEstornar, const QString& CodFormaPagtoEfetivar,
                                  double Valor, const QString& Observacao = {});
    virtual void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0);
    virtual void CancelaCupom(int NumCOO = 0);
    virtual void CancelaItemVendido(int NumItem);
    virtual void CancelaItemVendidoParcial(int NumItem, double Quantidade);
    virtual void CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto);

    // non-fiscal receipts, withdrawal and supply
    virtual void NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                   const QString& Obs, int IndiceBMP = 0);
    virtual void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {});
    virtual void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {});
    virtual void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const QString& MensagemRodape = {});
    virtual void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                                          bool ImprimeVinculado = false);
    virtual void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0);
    virtual void CancelaNaoFiscal();
    virtual void CancelaItemNaoFiscal(int NumItem);
    virtual void Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                         int IndiceBMP = 0);
    virtual void Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                            int IndiceBMP = 0);
    virtual int EstornaCCD(bool EstornarTodos = true);

    // drawer, readings, reports and linked receipts
    virtual void AbreGaveta();
    virtual void LeituraX();
    virtual void LeituraXSerial(QStringList& Linhas);
    virtual void ReducaoZ(const QDateTime& DataHora = {});
    virtual void AbreRelatorioGerencial(int Indice = 0);
    virtual void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0);
    virtual void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto,
                                    const QString& CodComprovanteNaoFiscal, double Valor);
    virtual void LinhaCupomVinculado(const QString& Linha);
    virtual void SegundaViaVinculado();
    virtual void ReimpressaoVinculado();
    virtual void FechaRelatorio();
    virtual void PulaLinhas(int NumLinhas = 0);
    virtual void CortaPapel(bool CorteParcial = false);

    // cheques
    virtual void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                               const QDateTime& Data, const QString& Observacao = {});
    virtual void CancelaImpressaoCheque();
    virtual QString LeituraCMC7();

    // settings and recovery
    virtual void MudaHorarioVerao();
    virtual void MudaHorarioVeraoPara(bool EHorarioVerao);
    virtual void MudaArredondamento(bool Arredondar);
    virtual void RecarregaTabelas();
    virtual void CorrigeEstadoErro(bool ReducaoZ = true);
    virtual void AjustaImpactoAgulhas(int NivelForca = 2);

    // fiscal memory, detail memory and the maker library's files
    virtual void LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                             bool Simplificada = false);
    virtual void LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada = false);
    virtual void LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                   QStringList& Linhas, bool Simplificada = false);
    virtual void LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                      bool Simplificada = false);
    virtual void LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, QStringList& Linhas,
                                         const TVUVuECFTipoDocumentoSet& Documentos);
    virtual void LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                        const TVUVuECFTipoDocumentoSet& Documentos);
    virtual void EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                       const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos);
    virtual void EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                      const TVUVuECFTipoDocumentoSet& Documentos);
    virtual void ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                       const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos,
                                       TVUVuECFFinalizaArqMFD Finalidade);
    virtual void ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                      const TVUVuECFTipoDocumentoSet& Documentos, TVUVuECFFinalizaArqMFD Finalidade,
                                      TVUVuECFTipoContador TipoContador);
    virtual void ArquivoMF_Binario_DLL(const QString& NomeArquivo);
    virtual void ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo, const QString& Inicial,
                                        const QString& Final);
    virtual void GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString& DirArquivos,
                                    const QString& NumSerie = {});

    // PAF, operator, raw registers, text
    virtual void IdentificaOperador(const QString& Nome);
    virtual void IdentificaPAF(const QString& NomeVersao, const QString& MD5);
    virtual QString RetornaInfoECF(const QString& Registrador);
    virtual bool TestaPodeAbrirCupom();
    virtual bool DecodificaTexto(QChar Operacao, const QString& Texto, QString& Resposta);
    virtual void ProgramarBitmapPromocional(int Indice, const QString& NomeArquivoBMP, int Alinhamento);
    virtual QString TraduzirTag(const QString& Tag);
    virtual QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo);
    virtual bool ContemTagCodigoBarras(const QString& Texto);
    virtual QString CodificarPaginaDeCodigo(const QString& Texto);
    virtual QString DecodificarPaginaDeCodigo(const QString& Texto);

protected:
    // A driver that belongs to another object than the fiscal printer component (the virtual printer): no
    // component, no device until one is given.
    struct TSemComponente {};
    explicit TVUVuECFClass(TSemComponente);
    // The fiscal printer component this driver serves: its owner, or for a driver another object owns, the
    // component linked to that object (none while unlinked).
    virtual TVUVuECF* Componente() const;
    // The component; EVUVuECFErro when there is none.
    TVUVuECF& Dono() const;
    // Loads a table through the component when it drives this driver, else directly; either way guarded.
    void CarregarPeloComponente(TTabelaECF Tabela, void (TVUVuECF::*PeloComponente)(), void (TVUVuECFClass::*Direto)());
    void AtribuirDispositivo(TVUVuDevice* Dispositivo);
    void MarcarAtivo(bool Valor) { m_ativo = Valor; }

    // The not-implemented message for an operation of this printer.
    QString MensagemNaoImplementada(const QString& NomeProcedure) const;
    // Formats a "reports" message with ModeloStr and hands it to DoException as EVUVuECFCMDInvalido.
    void Reporta(const QString& Mensagem);
    // The line LerResposta runs (in or out of a wait window).
    void LeituraDaResposta();
    // A whole non-fiscal receipt given up after its step failed (`Falha`) while it was surely still open: cancelled,
    // and EVUVuECFDocumentoCancelado tells the clerk it was not made. A cancellation refused leaves `Falha`, one left
    // unknown its own question.
    [[noreturn]] void CancelarNaoFiscalCompleto(std::exception_ptr Falha);
    // The whole non-fiscal receipt by the component's steps - opened, the item, the totalling, the payment and
    // `Fechar` (a make's own closing) -, every make's: a step that failed leaves the receipt open, and it is cancelled
    // (CancelarNaoFiscalCompleto) after its item or totalling failed, refused or unknown, and after a payment or a
    // closing the printer refused; after a payment or a closing left unknown nothing is sent. `Aberto`, for a make
    // whose receipt opens with its first item, says whether it is surely open: if not, nothing is cancelled.
    void NaoFiscalCompletoPorPassos(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                    const std::function<void()>& Fechar, const std::function<bool()>& Aberto = {});

private:
    friend class TVUVuFormMsg;
    // The component decodes a table it loaded, without loading it again when the load left it absent.
    friend class TVUVuECF;
    TVUVuECF* m_owner;
    TVUVuDevice* m_device;
    bool m_ativo = false;
    bool m_aguardandoResposta = false;
    int m_estadoFormMsg = 0;
    QChar m_teclaParaSair;
    QString m_falhaFormMsg;
    bool m_inputBloqueado = false;
    TVUVuFormMsg* m_formMsg = nullptr;

    TVUVuECFConsumidor m_consumidor;
    TVUVuECFDadosRZ m_dadosRZ;
    TVUVuECFRodape m_rodape;
    TVUVuInformacoes m_informacoes;

    std::unique_ptr<TVUVuECFAliquotas> m_aliquotas;
    std::unique_ptr<TVUVuECFTotalizadoresNaoTributados> m_totalizadores;
    std::unique_ptr<TVUVuECFFormasPagamento> m_formasPagamento;
    std::unique_ptr<TVUVuECFRelatoriosGerenciais> m_relatorios;
    std::unique_ptr<TVUVuECFComprovantesNaoFiscais> m_cnfs;
    std::unique_ptr<TVUVuECFUnidadesMedida> m_unidades;

    QStringList m_vinculadoLinhas;
    int m_vinculadoVias = 0;

protected:
    // For drivers that load their tables: the lists they fill.
    std::unique_ptr<TVUVuECFAliquotas>& ListaAliquotas() { return m_aliquotas; }
    std::unique_ptr<TVUVuECFTotalizadoresNaoTributados>& ListaTotalizadores() { return m_totalizadores; }
    std::unique_ptr<TVUVuECFFormasPagamento>& ListaFormasPagamento() { return m_formasPagamento; }
    std::unique_ptr<TVUVuECFRelatoriosGerenciais>& ListaRelatoriosGerenciais() { return m_relatorios; }
    std::unique_ptr<TVUVuECFComprovantesNaoFiscais>& ListaComprovantesNaoFiscais() { return m_cnfs; }
    std::unique_ptr<TVUVuECFUnidadesMedida>& ListaUnidadesMedida() { return m_unidades; }

public:
    // ---- commands that change the memory: what the drivers share besides the conferences ----
    // A line a document prints before it closes (the observation of its closing, the consumer, a footer): `Enviar`
    // through ExecutarComandoMemoria, never sent again. No read tells a line, and the closing still has to follow or
    // the document would stay open with its total taken, so an unclear answer is logged and the caller goes on.
    void LinhaAntesDoFechamento(const QString& Verificar, const std::function<QString()>& Enviar);
    // The printer out of paper in the answer to a command (`Mensagem` its text): the paper-out event, or
    // EVUVuECFSemPapel. The command that changes the memory being sent is then unclear - the paper may have run out
    // before or after the printer acted - and its conference tells which; any other command goes on as before.
    void SemPapelNaResposta(const QString& Mensagem);
    // A sale worth less than the cent a subtotal shows (the printer may keep it at 0,00): the subtotal read before and
    // after it tells nothing.
    static bool AbaixoDoCentavo(double Valor) { return Valor < 0.01 - 1e-9; }
};

template <typename F>
auto TVUVuECFClass::ExecutarLeitura(F&& ler, int Vezes) -> decltype(ler())
{
    if (LeituraGuardada)
        return ler();
    for (int vez = 1;; ++vez) {
        struct Volta {
            bool& b;
            bool valor;
            ~Volta() { b = valor; }
        } volta{ComandoMemoria, ComandoMemoria}, guardada{LeituraGuardada, false};
        ComandoMemoria = true;
        LeituraGuardada = true;
        RespostaIncerta = false;
        try {
            return ler();
        } catch (...) {
            if (!RespostaIncerta || vez >= Vezes)
                throw;
        }
        RespostaIncerta = false;
        GravaLog(QStringLiteral("   leitura sem resposta clara, lida de novo"));
    }
}

} // namespace tavoren
