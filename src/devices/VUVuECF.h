#pragma once
// The fiscal printer component: the one object the program talks to a fiscal printer (ECF) through. It owns the
// communication device and one driver, chosen by Modelo, forwards every operation to it, names each command for the
// log, fires the caller's events around each fiscal step, keeps the paper-roll mirror of what the printer prints,
// and writes the RFD records and checks the PAF auxiliary file through the links a later module fills.

#include "VUVuECFClass.h"
#include "devices/devicelayer/VUVuTagProcessor.h"
#include "platform/BibliotecaImpressoraFiscal.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

namespace tavoren {

class TVUVuDevice;
class TVUVuECFVirtual;

// Of type int: a test registers a model value of its own beyond the last named one.
enum TVUVuECFModelo : int {
    ecfNenhum, ecfNaoFiscal, ecfBematech, ecfSweda, ecfDaruma, ecfSchalter, ecfMecaf, ecfYanco, ecfDataRegis,
    ecfUrano, ecfICash, ecfQuattro, ecfFiscNET, ecfEpson, ecfNCR, ecfSwedaSTX, ecfEscECF, ecfECFVirtual
};

// The driver a model value makes. The table holds the program's models; a test adds its own value.
using TFabricaDriverECF = std::function<std::unique_ptr<TVUVuECFClass>(TVUVuECF* Owner)>;
void RegistrarModeloECF(int Modelo, TFabricaDriverECF Fabrica);
// The driver of a model of the table; EVUVuECFErro for a value it does not hold.
std::unique_ptr<TVUVuECFClass> CriarDriverECF(int Modelo, TVUVuECF* Owner);
// "ecfBematech" and so on ("ecf<valor>" for a value outside the enumeration).
QString NomeModeloECF(int Modelo);

// A fiscal printer model a clerk may attach, by the name the screens list it under.
struct TModeloECFOferecido {
    TVUVuECFModelo Modelo;
    QString Nome; // "Bematech", "ECF Virtual" ...
};
// Every built fiscal model of the table, then the virtual printer, in the enumeration's order: what the screens
// where a printer is attached offer as a list.
QList<TModeloECFOferecido> ModelosECFOferecidos();
// The offered model of a name (any case, blanks trimmed); ecfNenhum when none is.
TVUVuECFModelo ModeloECFPorNome(const QString& Nome);

// The RFD tape writer and the PAF auxiliary file, as the component calls them (devices/paf: TVUVuRFD, TVUVuAAC).
class IVUVuRFD {
public:
    virtual ~IVUVuRFD() = default;
    virtual bool Ativo() const = 0;
    virtual void Ativar() = 0;
    virtual void Desativar() = 0;
    virtual bool IgnoraEcfMfd() const = 0;
    virtual void VerificaParametros() = 0;
    virtual void AbreCupom() = 0;
    virtual void VendeItem(const QString& Codigo, const QString& Descricao, double Qtd, double ValorUnitario,
                           const QString& Unidade, double ValorDescAcr, const QString& CodAliquota) = 0;
    virtual void SubTotalizaCupom(double DescAcr) = 0;
    virtual void EfetuaPagamento(const QString& DescricaoFormaPagto, double Valor) = 0;
    virtual void FechaCupom() = 0;
    virtual void CancelaCupom(const QString& COO) = 0;
    virtual void Documento(const QString& Denominacao) = 0;
    virtual void ReducaoZ(const QString& DadosReducaoZ) = 0;
};

class IVUVuAAC {
public:
    virtual ~IVUVuAAC() = default;
    virtual void VerificarReCarregarArquivo() = 0;
    // The printer's position in the file, -1 when absent.
    virtual int AchaIndiceECF(const QString& NumSerie) = 0;
    // 0 found and equal, -1 serial number not found, -2 grand total differs (GrandeTotal gets the stored one).
    virtual int VerificarGTECF(const QString& NumSerie, double& GrandeTotal) = 0;
    virtual void AtualizarGTECF(const QString& NumSerie, double GrandeTotal) = 0;
};

// The auxiliary file's failures (devices/paf/VUVuAAC.h raises the others of the family).
class EVUVuAAC : public EVUVuECFErro { using EVUVuECFErro::EVUVuECFErro; };
class EVUVuAAC_NumSerieNaoEncontrado : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };
class EVUVuAAC_ValorGTInvalido : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };

class TVUVuECF : public QObject {
    Q_OBJECT
public:
    explicit TVUVuECF(QObject* parent = nullptr);
    ~TVUVuECF() override;

    // ---- configuration ----
    bool QuebraLinhaRodape = false;
    // The two keys the maker's library signs detail-memory files with (256 hexadecimal digits each), from the
    // workstation's settings; never logged.
    QString ChaveAssinaturaMFD1, ChaveAssinaturaMFD2;
    // Whose records the library's Sintegra and SPED files carry; empty: the logged-in company's.
    TProprietarioArquivoFiscal Proprietario;
    TVUVuECFModelo Modelo() const { return m_modelo; }
    void SetModelo(TVUVuECFModelo Valor);
    QString Porta() const;
    void SetPorta(const QString& Valor);
    bool ReTentar() const { return m_ecf->ReTentar; }
    void SetReTentar(bool v) { m_ecf->ReTentar = v; }
    bool ControlePorta() const { return m_ecf->ControlePorta; }
    void SetControlePorta(bool v) { m_ecf->ControlePorta = v; }
    int TimeOut() const;
    void SetTimeOut(int Segundos);
    int IntervaloAposComando() const { return m_ecf->IntervaloAposComando; }
    void SetIntervaloAposComando(int v) { m_ecf->IntervaloAposComando = v; }
    bool DescricaoGrande() const { return m_ecf->DescricaoGrande; }
    void SetDescricaoGrande(bool v) { m_ecf->DescricaoGrande = v; }
    bool GavetaSinalInvertido = false;
    bool IgnorarTagsFormatacao() const { return m_ecf->IgnorarTagsFormatacao; }
    void SetIgnorarTagsFormatacao(bool v) { m_ecf->IgnorarTagsFormatacao = v; }
    QString Operador() const { return m_ecf->Operador; }
    void SetOperador(const QString& Valor);
    QString MsgAguarde() const { return m_ecf->MsgAguarde; }
    void SetMsgAguarde(const QString& v) { m_ecf->MsgAguarde = v; }
    QString MsgTrabalhando() const { return m_ecf->MsgTrabalhando; }
    void SetMsgTrabalhando(const QString& v) { m_ecf->MsgTrabalhando = v; }
    bool ExibeMensagem() const { return m_ecf->ExibeMensagem; }
    void SetExibeMensagem(bool v) { m_ecf->ExibeMensagem = v; }
    int TempoInicioMsg() const { return m_ecf->TempoInicioMsg; }
    // A value above TimeOut is stored as TimeOut.
    void SetTempoInicioMsg(int Valor);
    bool ArredondaPorQtd() const { return m_ecf->ArredondaPorQtd; }
    void SetArredondaPorQtd(bool v) { m_ecf->ArredondaPorQtd = v; }
    bool ArredondaItemMFD() const { return m_ecf->ArredondaItemMFD; }
    // Kept for every model chosen afterwards; until the program sets it, each driver keeps its own default.
    void SetArredondaItemMFD(bool v)
    {
        m_arredondaItemMFD = v;
        m_ecf->ArredondaItemMFD = v;
    }
    bool BloqueiaMouseTeclado() const { return m_ecf->BloqueiaMouseTeclado; }
    void SetBloqueiaMouseTeclado(bool v) { m_ecf->BloqueiaMouseTeclado = v; }
    int MsgPoucoPapel() const { return m_ecf->MsgPoucoPapel; }
    void SetMsgPoucoPapel(int v) { m_ecf->MsgPoucoPapel = v; }
    QString MsgRelatorio() const { return m_ecf->MsgRelatorio; }
    void SetMsgRelatorio(const QString& v) { m_ecf->MsgRelatorio = v; }
    int PausaRelatorio() const { return m_ecf->PausaRelatorio; }
    void SetPausaRelatorio(int v) { m_ecf->PausaRelatorio = v; }
    QString MsgPausaRelatorio() const { return m_ecf->MsgPausaRelatorio; }
    void SetMsgPausaRelatorio(const QString& v) { m_ecf->MsgPausaRelatorio = v; }
    int LinhasEntreCupons() const { return m_ecf->LinhasEntreCupons; }
    void SetLinhasEntreCupons(int v) { m_ecf->LinhasEntreCupons = v; }
    int MaxLinhasBuffer() const { return m_ecf->MaxLinhasBuffer; }
    void SetMaxLinhasBuffer(int v) { m_ecf->MaxLinhasBuffer = v; }
    int PaginaDeCodigo() const { return m_ecf->PaginaDeCodigo; }
    void SetPaginaDeCodigo(int v) { m_ecf->PaginaDeCodigo = v; }
    int DecimaisPreco() const { return m_ecf->DecimaisPreco; }
    // 0 to 3, else EVUVuECFErro "Valor de DecimaisPreco deve estar entre 0-3".
    void SetDecimaisPreco(int Valor);
    int DecimaisQtd() const { return m_ecf->DecimaisQtd; }
    // 0 to 4, else EVUVuECFErro "Valor de DecimaisQtd deve estar entre 0-4".
    void SetDecimaisQtd(int Valor);
    QWidget* MemoBobina() const { return m_memoBobina; }
    void SetMemoBobina(QWidget* Memo) { m_memoBobina = Memo; }
    QStringList MemoParams() const { return m_memoParams; }
    void SetMemoParams(const QStringList& Linhas) { m_memoParams = Linhas; }
    TVUVuDevice& Device() const { return *m_device; }
    IVUVuRFD* RFD() const { return m_rfd; }
    void SetRFD(IVUVuRFD* Valor);
    IVUVuAAC* AAC() const { return m_aac; }
    void SetAAC(IVUVuAAC* Valor);
    // The virtual printer whose driver serves ecfECFVirtual; a two-way link (its ECF is this component). Refused
    // while active. Set while Modelo is ecfECFVirtual, its driver takes over at once.
    TVUVuECFVirtual* ECFVirtual() const { return m_ecfVirtual; }
    void SetECFVirtual(TVUVuECFVirtual* Valor);
    QString ArqLOG() const { return m_ecf->ArqLOG; }
    void SetArqLOG(const QString& v) { m_ecf->ArqLOG = v; }
    TVUVuECFConfigBarras ConfigBarras;
    TVUVuECFRodape& InfoRodapeCupom() const { return m_ecf->InfoRodapeCupom(); }
    bool VerificarApenasNumeroSerieNoAAC = false;
    // The wait window's look.
    QFont FonteMsg;
    QColor CorMsg;

    // ---- events ----
    using TEvento = std::function<void(TVUVuECF* Sender)>;
    using TEventoErro = std::function<void(bool& Tratado)>;
    using TEventoDocumento = std::function<void(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)>;
    using TEventoVendeItem = std::function<void(const QString& Codigo, const QString& Descricao,
                                                const QString& AliquotaICMS, double Qtd, double ValorUnitario,
                                                double ValorDescontoAcrescimo, const QString& Unidade,
                                                const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo)>;
    using TEventoSubtotaliza = std::function<void(double DescontoAcrescimo, const QString& MensagemRodape)>;
    using TEventoPagamento = std::function<void(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                                bool ImprimeVinculado)>;
    using TEventoFecha = std::function<void(const QString& Observacao, int IndiceBMP)>;
    using TEventoItem = std::function<void(int NumItem)>;
    using TEventoSangria = std::function<void(double Valor, const QString& Obs, const QString& DescricaoCNF,
                                              const QString& DescricaoFPG)>;
    using TEventoIndice = std::function<void(int Indice)>;

    TEventoDocumento OnAntesAbreCupom, OnDepoisAbreCupom;
    TEventoErro OnErrorAbreCupom;
    std::function<void()> OnAntesAbreBilhetePassagem;
    TEventoVendeItem OnAntesVendeItem, OnDepoisVendeItem;
    TEventoErro OnErrorVendeItem;
    TEventoSubtotaliza OnAntesSubtotalizaCupom, OnDepoisSubtotalizaCupom;
    TEventoErro OnErrorSubtotalizaCupom;
    TEventoPagamento OnAntesEfetuaPagamento, OnDepoisEfetuaPagamento;
    TEventoErro OnErrorEfetuaPagamento;
    TEventoFecha OnAntesFechaCupom, OnDepoisFechaCupom;
    TEventoErro OnErrorFechaCupom;
    TEvento OnAntesCancelaCupom, OnDepoisCancelaCupom;
    TEventoErro OnErrorCancelaCupom;
    TEventoItem OnAntesCancelaItemVendido, OnDepoisCancelaItemVendido;
    TEventoErro OnErrorCancelaItemVendido;
    TEventoDocumento OnAntesAbreNaoFiscal, OnDepoisAbreNaoFiscal;
    TEventoErro OnErrorAbreNaoFiscal;
    TEventoSubtotaliza OnAntesSubtotalizaNaoFiscal, OnDepoisSubtotalizaNaoFiscal;
    TEventoErro OnErrorSubtotalizaNaoFiscal;
    TEventoPagamento OnAntesEfetuaPagamentoNaoFiscal, OnDepoisEfetuaPagamentoNaoFiscal;
    TEventoErro OnErrorEfetuaPagamentoNaoFiscal;
    TEventoFecha OnAntesFechaNaoFiscal, OnDepoisFechaNaoFiscal;
    TEventoErro OnErrorFechaNaoFiscal;
    TEvento OnAntesCancelaNaoFiscal, OnDepoisCancelaNaoFiscal;
    TEventoErro OnErrorCancelaNaoFiscal;
    TEventoItem OnAntesCancelaItemNaoFiscal, OnDepoisCancelaItemNaoFiscal;
    TEventoErro OnErrorCancelaItemNaoFiscal;
    TEventoSangria OnAntesSangria, OnDepoisSangria, OnAntesSuprimento, OnDepoisSuprimento;
    TEventoErro OnErrorSangria, OnErrorSuprimento;
    TEvento OnAntesLeituraX, OnDepoisLeituraX;
    TEventoErro OnErrorLeituraX;
    TEvento OnAntesReducaoZ, OnDepoisReducaoZ;
    TEventoErro OnErrorReducaoZ;
    TEventoIndice OnAntesAbreRelatorioGerencial, OnDepoisAbreRelatorioGerencial;
    std::function<void(bool& Tratado, int Indice)> OnErrorAbreRelatorioGerencial;
    TEvento OnAntesAbreCupomVinculado, OnDepoisAbreCupomVinculado;
    TEventoErro OnErrorAbreCupomVinculado;
    TEvento OnAntesFechaRelatorio, OnDepoisFechaRelatorio;
    TEventoErro OnErrorFechaRelatorio;

    std::function<void(TVUVuECFEstado EstadoAnterior, TVUVuECFEstado EstadoAtual)> OnChangeEstado;
    std::function<void(const QString& Linhas, const QString& Operacao)> OnBobinaAdicionaLinhas;
    // Kept in the driver.
    void SetOnGravarLog(std::function<void(const QString&, bool&)> e) { m_ecf->OnGravarLog = std::move(e); }
    void SetOnMsgAguarde(std::function<void(const QString&)> e) { m_ecf->OnMsgAguarde = std::move(e); }
    void SetOnMsgPoucoPapel(std::function<void(TVUVuECFClass*)> e) { m_ecf->OnMsgPoucoPapel = std::move(e); }
    void SetOnMsgRetentar(std::function<void(const QString&, const QString&, bool&)> e)
    {
        m_ecf->OnMsgRetentar = std::move(e);
    }
    void SetOnErrorSemPapel(std::function<void(TVUVuECFClass*)> e) { m_ecf->OnErrorSemPapel = std::move(e); }
    void SetOnChequeEstado(std::function<void(TVUVuECFCHQEstado, bool&)> e) { m_ecf->OnChequeEstado = std::move(e); }
    void SetOnAguardandoRespostaChange(std::function<void(TVUVuECFClass*)> e)
    {
        m_ecf->OnAguardandoRespostaChange = std::move(e);
    }

    // ---- the driver ----
    TVUVuECFClass& ECF() const { return *m_ecf; }
    bool UsaDriver(const TVUVuECFClass* Driver) const { return m_ecf == Driver; }

    // ---- activation ----
    bool Ativo() const { return m_ativo; }
    void SetAtivo(bool Valor) { Valor ? Ativar() : Desativar(); }
    void Ativar();
    void Desativar();
    bool AcharPorta(int TimeOut = 3);

    // ---- information reads ----
    QDateTime DataHora();
    QString NumCupom();
    QString NumECF();
    QString NumLoja();
    QString NumSerie();
    QString NumSerieMFD();
    QString NumVersao();
    QString NumCRO();
    QString NumCCF();
    QString NumGNF();
    QString NumGNFC();
    QString NumGRG();
    QString NumCDC();
    QString NumCFC();
    QString NumCFD();
    QString NumNCN();
    QString NumCCDC();
    QString NumCOOInicial();
    QString NumCRZ();
    int NumUltimoItem();
    QString CNPJ();
    QString IE();
    QDateTime DataMovimento();
    QDateTime DataHoraUltimaReducaoZ();
    TVUVuECFTipoDocumento TipoUltimoDocumento();
    double GrandeTotal();
    double Subtotal();
    double TotalPago();
    double VendaBruta();
    double TotalAcrescimos();
    double TotalCancelamentos();
    double TotalCancelamentosEmAberto();
    double TotalDescontos();
    double TotalSubstituicaoTributaria();
    double TotalIsencao();
    double TotalNaoFiscal();
    double TotalNaoTributado();
    double TotalAcrescimosISSQN();
    double TotalCancelamentosISSQN();
    double TotalDescontosISSQN();
    double TotalSubstituicaoTributariaISSQN();
    double TotalIsencaoISSQN();
    double TotalNaoTributadoISSQN();
    double TotalAcrescimosOPNF();
    double TotalCancelamentosOPNF();
    double TotalDescontosOPNF();
    QString DadosReducaoZ();
    QString DadosUltimaReducaoZ();
    bool Arredonda();
    TVUVuECFEstado Estado();
    QString ModeloStr() const { return m_ecf->ModeloStr; }
    bool MFD() const { return m_ecf->MFD; }
    int Colunas() const { return m_ecf->Colunas; }
    int NumMaxLinhasRodape() const { return m_ecf->NumMaxLinhasRodape; }
    bool IdentificaConsumidorRodape() const { return m_ecf->IdentificaConsumidorRodape; }
    QString RFDID() const { return m_ecf->PrefixoArquivoCAT52; }

    // ---- printer tables ----
    TVUVuECFAliquotas* Aliquotas();
    TVUVuECFFormasPagamento* FormasPagamento();
    TVUVuECFRelatoriosGerenciais* RelatoriosGerenciais();
    TVUVuECFComprovantesNaoFiscais* ComprovantesNaoFiscais();
    TVUVuECFUnidadesMedida* UnidadesMedida();
    void CarregaAliquotas();
    void CarregaTotalizadoresNaoTributados();
    void LerTotaisAliquota();
    void LerTotaisFormaPagamento();
    void LerTotaisComprovanteNaoFiscal();
    void CarregaFormasPagamento();
    void CarregaRelatoriosGerenciais();
    void CarregaComprovantesNaoFiscais();
    void CarregaUnidadesMedida();
    TVUVuECFAliquota* AchaICMSAliquota(QString& AliquotaICMS);
    TVUVuECFAliquota* AchaICMSAliquota(double Aliquota, QChar Tipo = u' ');
    TVUVuECFFormaPagamento* AchaFPGDescricao(const QString& Descricao, bool BuscaExata = false,
                                             bool IgnorarCase = true, bool IgnorarAcentos = false);
    TVUVuECFFormaPagamento* AchaFPGIndice(const QString& Indice);
    TVUVuECFComprovanteNaoFiscal* AchaCNFIndice(const QString& Indice);
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {});
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {});
    void IdentificaOperador(const QString& Nome);
    QString RetornaInfoECF(const QString& Registrador);
    void CorrigeEstadoErro(bool ReducaoZ = true);

    // ---- coupon ----
    void AbreCupom(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {},
                   bool ModoPreVenda = false);
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaICMS, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo = 0, const QString& Unidade = {},
                   const QString& TipoDescontoAcrescimo = QStringLiteral("%"),
                   const QString& DescontoAcrescimo = QStringLiteral("D"), int CodDepartamento = -1);
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {});
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int CodMeioPagamento = 0);
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0);
    void CancelaCupom(int NumCOOCancelar = 0);

    // ---- non-fiscal documents, reports, readings and files ----
    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {});
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {});
    void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const QString& MensagemRodape = {});
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                                  bool ImprimeVinculado = false);
    void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0);
    void CancelaNaoFiscal();
    int EstornaCCD(bool Todos = true);
    void AbreRelatorioGerencial(int Indice = 0);
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0);
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, double Valor);
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor);
    void LinhaCupomVinculado(const QString& Linha);
    void FechaRelatorio();
    void PulaLinhas(int NumLinhas = 0);
    void CortaPapel(bool CorteParcial = false);
    void LeituraX();
    void ReducaoZ(const QDateTime& DataHora = {});
    void LeituraMFDSerial(const QDateTime& DataInicial, const QDateTime& DataFinal, QStringList& Linhas,
                          const TVUVuECFTipoDocumentoSet& Documentos = {docTodos});
    void LeituraMFDSerial(int COOInicial, int COOFinal, QStringList& Linhas,
                          const TVUVuECFTipoDocumentoSet& Documentos = {docTodos});
    void LeituraMFDSerialPorDataEmArquivo(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                          const QString& NomeArquivo,
                                          const TVUVuECFTipoDocumentoSet& Documentos = {docTodos});
    void LeituraMFDSerialPorCOOEmArquivo(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                         const TVUVuECFTipoDocumentoSet& Documentos = {docTodos});
    void ArquivoMFD_DLL(const QDateTime& DataInicial, const QDateTime& DataFinal, const QString& NomeArquivo,
                        const TVUVuECFTipoDocumentoSet& Documentos = {docTodos},
                        TVUVuECFFinalizaArqMFD Finalidade = finMFD);
    static QString NomeArqCAT52(const QString& Prefixo, const QString& NumSerie, const QDate& Data);

    // ---- text handling ----
    QString CodificarPaginaDeCodigo(const QString& Texto) const { return m_ecf->CodificarPaginaDeCodigo(Texto); }
    QString DecodificarPaginaDeCodigo(const QString& Texto) const { return m_ecf->DecodificarPaginaDeCodigo(Texto); }
    // Converted to the printer's code page when asked, then its formatting tags replaced.
    QString PreparaTexto(const QString& Texto, bool Codificar = true);

    // The footer text composed from InfoRodapeCupom.
    QString ComporRodape();

    // ---- paper-roll mirror ----
    bool BobinaEmUso() const;
    void BobinaCarregaParametros();
    void BobinaNovoDocumento();
    void BobinaTitulo(const QString& Texto);
    void BobinaSubtotal(double DescontoAcrescimo);
    void BobinaPagamento(const QString& Descricao, const QString& Observacao, double Valor);
    void BobinaAdicionaLinhas(const QString& Texto);
    QString BobinaTrocaCodigos(const QString& Texto);
    QString BobinaOperacao() const { return m_bobina.operacao; }
    int BobinaColunas() const { return m_bobina.colunas; }

    // The default layout of the mirror.
    static QStringList MemoParamsPadrao();

private:
    // The steps of one document operation, run in this order: the command name, the preparing steps (checks, text
    // and the before event), the driver call guarded by the error event (a handler that sets Tratado lets the
    // rest run), then the concluding steps (mirror, RFD, auxiliary file, after event).
    struct TOperacao {
        QString Comando;
        std::vector<std::function<void()>> Preparar;
        std::function<void()> Driver;
        std::function<void(bool& Tratado)> Erro;
        std::vector<std::function<void()>> Concluir;
    };
    void Executar(const TOperacao& Operacao);
    // Replaces the driver by the one `Criar` makes (owned) or, without it, by `Alheio` (a virtual printer's, never
    // freed here), carrying the settings that live in the driver over.
    void TrocarDriver(const std::function<std::unique_ptr<TVUVuECFClass>()>& Criar, TVUVuECFClass* Alheio);
    friend class TVUVuECFVirtual;
    // The virtual printer goes: forgotten, and its driver no longer used.
    void EsquecerECFVirtual();

    void NomearComando(const QString& Comando, bool SempreNomear = true);
    bool RFDAtivo() const;
    void VerificaAAC();                 // the printer check at a document's opening
    void RecarregaAAC();                // the reload check
    void AtualizaGTAAC();               // the grand-total update
    void LimparPorCupom();              // the pending footer message, the consumer and the per-coupon footer data
    QString TabelaLinha(const QString& Esquerda, const QString& Direita) const;
    // The mirror's new document under the operation's name: header, the consumer's document when given, the title.
    void BobinaDocumento(const QString& Operacao, const QString& Titulo, const QString& CPF_CNPJ = {});
    void RFDDocumento(const QString& Denominacao);
    // The payment form of `Codigo`; EVUVuECFErro when the printer lacks it or it takes no linked receipt asked.
    TVUVuECFFormaPagamento* FormaPagamentoValida(const QString& Codigo, bool ImprimeVinculado);
    void BobinaItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaICMS, double Qtd,
                    double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                    const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo);
    void ProcessarTag(const QString& Tag, QString& Resultado);
    void ProcessarBloco(const QString& Tag, const QString& Conteudo, QString& Resultado);
    template <typename R>
    R Ler(const QString& Comando, bool SempreNomear, const std::function<R()>& Leitura);

    TVUVuECFModelo m_modelo = ecfNenhum;
    std::optional<bool> m_arredondaItemMFD;  // as the program set it
    std::unique_ptr<TVUVuDevice> m_device;
    std::unique_ptr<TVUVuECFClass> m_driverProprio;
    TVUVuECFClass* m_ecf = nullptr;  // the owned driver, or the virtual printer's
    TVUVuECFVirtual* m_ecfVirtual = nullptr;
    TVUVuTagProcessor m_tags;
    QPointer<QWidget> m_memoBobina;
    QStringList m_memoParams;
    IVUVuRFD* m_rfd = nullptr;
    IVUVuAAC* m_aac = nullptr;

    bool m_ativo = false;
    bool m_procurandoPorta = false;
    QString m_mensagemRodape;
    bool m_operadorAlterado = true;
    int m_indiceRelatorioGerencial = 0;
    TVUVuECFEstado m_ultimoEstado = estNaoInicializada;
    QString m_numSerieCache;

    struct {
        int colunas = 48;
        bool html = true;
        int tamanhoTitulo = 2;
        QString fonte = QStringLiteral("<font size=\"2\" face=\"Lucida Console\">");
        QString cabecalho, rodape, cabecalhoItem;
        QString mascaraItem = QStringLiteral(
            "III CCCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDQQQQQQQQ UU x VVVVVVVVVVVVV AAAAAA TTTTTTTTTTTTT");
        int itens = 0;
        double subtotal = 0;
        double totalPago = 0;
        QString operacao;
    } m_bobina;
};

} // namespace tavoren
