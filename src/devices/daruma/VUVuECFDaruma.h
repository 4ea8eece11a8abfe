#pragma once
// The Daruma fiscal printers over a serial line, in three families told apart at activation: the detail-memory
// printers (FS-600 to MACH3: FS commands with an XOR check byte, most values in numbered registers), the FS-2000
// and the older FS-315/FS-345 (ESC commands ended by CR, answers of their own layouts). Every answer starts at the
// last ':' of its first run of them. This file holds the exchange, the state and the errors
// (VUVuECFDaruma.cpp); the counters, totals and tables are in VUVuECFDarumaTabelas.cpp, the coupons, reports and
// readings in VUVuECFDarumaOperacoes.cpp, the files the maker's library writes in VUVuECFDarumaBiblioteca.cpp.

#include "devices/VUVuECFClass.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tavoren {

class IBibliotecaDaruma;

class TVUVuECFDaruma : public TVUVuECFClass {
public:
    explicit TVUVuECFDaruma(TVUVuECF* Owner);
    ~TVUVuECFDaruma() override;

    // ---- the driver's state ----
    QString CacheNumVersao, CacheNumECF, CacheNumLoja, CacheUsuarioAtual;
    QString COOAtual, CCFAtual;
    int UltimoItem = 0;
    double SubTotalMFD = 0;
    QChar CacheArredonda = u' ';
    double SaldoPagar = -987654;  // -987654: no value held
    bool EmPagamento = false;
    std::unique_ptr<TVUVuECFComprovantesNaoFiscais> CNFVinculados;
    QChar TipoRelatorio = u' ';
    bool RespostaLonga = false;
    QStringList SequenciasControle;
    int ModeloDaruma = 12;
    QString CacheSubModelo;
    QString CacheRegistradoresF4;
    QString CacheNumCRO;
    int Erro = 0;
    int ErroExtendido = 0;
    int Aviso = 0;

    // Families.
    bool FS2000() const { return CacheNumVersao == QLatin1String("2000"); }
    int NumVersao() const { return CacheNumVersao.trimmed().toInt(); }

    // ---- the driver's own operations ----
    static QString EmpacotaComando(const QString& cmd);
    static QString ExtraiResposta(const QString& Bruta);
    QString EnviaComandoUmaVez(const QString& cmd);
    static QString DescricaoErro(int Codigo);
    static QString DescricaoErroExtendido(int Codigo);
    void ZeraEstadoPagamento();
    bool UsaPreVenda() const;
    void FinalizaAtivacao();
    // Every control sequence of the long readings removed.
    QString RemoveSequenciasControle(const QString& Texto) const;
    QString LeRegistradoresF4();
    TVUVuECFComprovanteNaoFiscal* AchaCNFVinculadoDescricao(const QString& Descricao);
    TVUVuECFComprovanteNaoFiscal* AchaCNFVinculadoIndice(const QString& Indice);
    // The bitmap prefix of a closing text; an index with a barcode in the text becomes 0.
    QString ValidaIndiceBitmap(int Indice, const QString& Texto);
    static QString FlagsDocumentos(const TVUVuECFTipoDocumentoSet& Documentos);

    // ---- exchange, activation, state ----
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    void Ativar() override;
    TVUVuECFEstado GetEstado() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetHorarioVerao() override;
    bool GetArredonda() override;
    bool GetPermiteISS() override;
    QString GetNumVersao() override;
    QString GetSubModeloECF() override;
    QString RetornaInfoECF(const QString& Registrador) override;
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;

    // ---- counters and totals ----
    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumLoja() override;
    QString GetNumSerie() override;
    QString GetNumSerieMFD() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    QString GetNumReducoesZRestantes() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetCliche() override;
    QString GetUsuarioAtual() override;
    QDateTime GetDataHoraSB() override;
    QString GetPAF() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHoraUltimaReducaoZ() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    QString GetNumCRO() override;
    QString GetNumCCF() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCFC() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    int GetNumUltimoItem() override;
    double GetTotalTroco() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalCancelamentos() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalDescontosOPNF() override;
    double GetTotalAcrescimosOPNF() override;
    double GetTotalCancelamentosOPNF() override;
    double GetTotalNaoFiscal() override;
    QString GetDadosUltimaReducaoZ() override;

    // ---- tables ----
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao) override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void CarregaTotalizadoresNaoTributados() override;
    void LerTotaisTotalizadoresNaoTributados() override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao) override;

    // ---- fiscal coupon ----
    void AbreCupom() override;
    void LegendaInmetroProximoItem() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void CancelaDescontoAcrescimoSubTotal(QChar TipoAcrescimoDesconto) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool ImprimeVinculado,
                         int MeioPagamento) override;
    void EstornaPagamento(const QString& De, const QString& Para, double Valor, const QString& Observacao) override;
    void FechaCupom(const QString& Observacao, int IndiceBMP) override;
    void CancelaCupom(int NumCOO) override;
    void CancelaItemVendido(int NumItem) override;
    void CancelaItemVendidoParcial(int NumItem, double Quantidade) override;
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
    void Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                 int IndiceBMP) override;
    void Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                    int IndiceBMP) override;

    // ---- drawer, readings, reports ----
    void AbreGaveta() override;
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora) override;
    void AbreRelatorioGerencial(int Indice) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void SegundaViaVinculado() override;
    void ReimpressaoVinculado() override;
    void FechaRelatorio() override;
    void CortaPapel(bool CorteParcial) override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao) override;
    void CancelaImpressaoCheque() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void MudaArredondamento(bool Arredondar) override;
    void AjustaImpactoAgulhas(int NivelForca) override;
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
    void IdentificaOperador(const QString& Nome) override;
    bool DecodificaTexto(QChar Operacao, const QString& Texto, QString& Resposta) override;

    // ---- the maker's library ----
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
                            const QString& NumSerie) override;
    void ProgramarBitmapPromocional(int Indice, const QString& NomeArquivoBMP, int Alinhamento) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    static QString DescricaoErroDLL(int Codigo);

private:
    void limparCaches();
    QString enviar(const QString& cmd, int Segundos = 0);
    // A command that changes the printer's memory (ExecutarComandoMemoria): never sent again blind; `conferir`
    // reads the printer back after an answer lost, cut or garbled.
    QString enviarMemoria(const QString& Nome, const QString& cmd, const std::function<TVUVuECFConferencia()>& conferir,
                          const QString& verificar, int Segundos = 0);
    // Whether the answer `Bruta` (and `r`, its part from the ':') to `cmd` holds as the protocol frames it: ':' to
    // its one CR, the error fields digits, the older printers' memory commands answered by ':' alone.
    bool respostaInteira(const QString& cmd, const QString& Bruta, const QString& r) const;
    // The coupon as the printer tells it now, no cache: 0 free, 1 sale, 2 payment, -1 anything else (the FS-345
    // does not tell payment from sale: 1 for both).
    int estadoCupomLido();
    // The older families' state character (FS-2000: ESC EB, FS-345: ESC EF), read now; one that is no digit is no
    // state.
    QChar letraEstado();
    // The detail-memory printers' document (register 56: 0 none, 1 a coupon, 2 a non-fiscal receipt, 3 a linked
    // receipt, 4 a report) or its phase (57), read now; any other answer is none of them.
    int registradorEstado(int Registrador);
    // The printer's item counter of the open coupon (-1 where the family has none), COO and closings counter, read
    // now.
    int itensLidos();
    int cooLido();
    int crzLido();
    // A counter or an amount in cents of an answer whose frame held: not a number, it is no value (the answer read
    // again, unclear), never 0.
    int contador(const QString& Texto, const QString& Nome);
    double valorLido(const QString& Campo, const QString& Nome);
    [[noreturn]] void semValor(const QString& Nome);
    // The open coupon's subtotal and total paid as the printer tells them now, no cache.
    double subtotalLido();
    double pagoLido();
    // A coupon's cancellation told from the printer (read before it is sent), and what to check when it cannot.
    std::function<TVUVuECFConferencia()> cancelamentoCupom();
    // What tells a document nothing the printer reports shows (a line, the consumer, a copy).
    static TVUVuECFConferencia naoConferido() { return TVUVuECFConferencia::Desconhecido; }
    void leituraMemoriaFiscal(const QString& Faixa, int Espera, bool Simplificada);
    // An item's cancellation, whole or in part, told by the coupon's subtotal read before it is sent; `Valor` what it
    // takes off the subtotal (below 0: not known) - less than the cent the subtotal shows, and the subtotal the same
    // tells nothing.
    std::function<TVUVuECFConferencia()> cancelamentoItem(double Valor);
    // The discount or increase of item `NumItem`, worth `Valor` in money (below 0: not known).
    void descontoItem(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                      const QString& TipoDescontoAcrescimo, int NumItem, double Valor);
    static QString verificarCancelamentoCupom();
    // The conferences of a command that moves the COO by one (a document it prints) and of one that moves the open
    // document's subtotal, read before the command; whether a non-fiscal receipt is open (register 56); a payment
    // form's day total (table 009), each read now.
    std::function<TVUVuECFConferencia()> conferirCOO();
    // `Passo`, when given: what the command moves the subtotal by (below 0: not known); less than a cent, the
    // subtotal the same tells nothing.
    std::function<TVUVuECFConferencia()> conferirSubtotal(std::optional<double> Passo = std::nullopt);
    bool emNaoFiscal();
    double totalFormaLido(const QString& Indice);
    // The items of the open coupon as this driver sold them (-1: not known), what it paid in it since it totalled it
    // (-1: not known - a payment left unknown, a coupon this driver did not total) and what each item it sold is worth now and its unit price, by the item's number.
    int m_itensCupom = -1;
    double m_pagoCupom = -1;
    struct TItemVendido {
        double Valor = 0, Preco = 0;
    };
    std::map<int, TItemVendido> m_itensVendidos;
    QString longa(const QString& cmd, int Segundos);
    void linhasLonga(const QString& cmd, int Segundos, QStringList& Linhas);
    int registradorInt(int Registrador);
    double registradorValor(int Registrador);
    QString respostaEF();
    QString respostaEB();
    QString respostaED();
    QString respostaF0();
    // The library's frame: loaded, configured, the driver off the port; `f` then runs, and the library is freed
    // and the driver's activity restored whatever happens.
    void comBiblioteca(const QString& Pasta, const std::function<void(IBibliotecaDaruma&)>& f);
    void configurarBiblioteca(IBibliotecaDaruma& b, const QString& Pasta);
    void copiarTemporario(const QString& Temporario, const QString& Arquivo);
    void espelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final, const QString& NomeArquivo);
    void relatorioLegal(const QString& Finalidade, const QString& Contador, const QString& Primeiro,
                        const QString& Ultimo, const QString& Arquivo, const QString& NomeTemporario,
                        bool VerificaArquivo);
};

// The texts of the ESC/ECF error codes of the Daruma printers (`Codigo1` does not matter).
QString DarumaDescricaoErroEscECF(int Codigo1, int Codigo2);
// The bytes of a formatting tag; nothing for a tag the printers lack.
QString DarumaTraduzirTag(const QString& Tag);
// The barcode command of a barcode tag; any other tag gives its content unchanged.
QString DarumaTraduzirTagBloco(const QString& Tag, const QString& Conteudo, TVUVuECFClass* Driver);
QString DarumaComandoCodBarras(int Tipo, const QString& Conteudo, TVUVuECFClass* Driver);

} // namespace tavoren
