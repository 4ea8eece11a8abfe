#pragma once
// The Sweda fiscal printers that speak Sweda's STX block protocol over a serial line. A command goes as STX, a
// sequence byte (43 to 254, kept across activations), the command text ("34|A4"), ETX and the sum of those bytes; the
// printer acknowledges it (ACK) and answers in blocks of the same frame: "+" done, "-" refused, "!" a change of state
// or a progress notice, ">" a reading's text, each with a 4-digit code, acknowledged one by one (NAK when the sum is
// wrong). The registers read by command "34" are kept until a command other than "34" changes the printer.
// VUVuECFSwedaSTX.cpp holds the exchange, registers and state; VUVuECFSwedaSTXOperacoes.cpp the documents, tables
// and readings; VUVuECFSwedaSTXBiblioteca.cpp the files written by "CONVECF.DLL".

#include "devices/VUVuECFClass.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class IBibliotecaSweda;

class TVUVuECFSwedaInfo34 {
public:
    QString Registrador;
    QString Dados;
};

// The answers of the information command "34", by register name (case-sensitive).
class TVUVuECFSwedaCache {
public:
    int Acha(const QString& Registrador) const;
    void Adiciona(const QString& Registrador, const QString& Dados);
    void Remove(const QString& Registrador);
    TVUVuECFSwedaInfo34& Item(int i) { return *m_itens[size_t(i)]; }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }

private:
    std::vector<std::unique_ptr<TVUVuECFSwedaInfo34>> m_itens;
};

class TVUVuECFSwedaSTX : public TVUVuECFClass {
public:
    explicit TVUVuECFSwedaSTX(TVUVuECF* Owner);
    ~TVUVuECFSwedaSTX() override;

    int Sequencia = 42;
    QString LetraModelo;
    TVUVuECFSwedaCache& CacheInfo() { return *m_cache; }
    QString RespostaCompleta;
    int FalhasCheckSum = 0;
    bool PoucoPapelDetectado = false;
    QString CacheSubModelo;
    QString PastaAplicacao;  // the program's folder with its trailing separator

    // ---- the frame and the answers ----
    QString MontaPacote(const QString& Comando);
    static int CalculaCheckSum(const QString& Texto);
    // The printer's text for an answer's code: empty for 0, the interpretation error for -1.
    static QString DescricaoErro(int Codigo);
    static QString RemoveBlocosEstado(const QString& Texto);
    static QString ExpandeRepeticoes(const QString& Texto);
    static QString TextoBlocosRelatorio(const QString& Texto);
    // Exactly `Decimais` decimals after a ",", whatever the locale.
    static QString FormataValor(double Valor, int Decimais);
    static QString LimpaTexto(const QString& Texto);

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    QString RetornaInfoECF(const QString& Registrador) override;

    // ---- registers and state ----
    TVUVuECFEstado GetEstado() override;
    bool GetGavetaAberta() override;
    bool GetPoucoPapel() override;
    bool GetChequePronto() override { return true; }
    bool GetPermiteISS() override;
    bool GetHorarioVerao() override;
    QDateTime GetDataHora() override;
    QDateTime GetDataHoraSB() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHoraUltimaReducaoZ() override;
    QString GetNumCRO() override;
    QString GetNumCRZ() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCCF() override;
    QString GetNumCFD() override;
    QString GetNumCupom() override;
    QString GetNumCDC() override;
    QString GetNumNCN() override;
    QString GetNumGNFC() override;
    QString GetNumCFC() override;
    QString GetNumLoja() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    QString GetSubModeloECF() override;
    QString GetNumSerieMFD() override;
    QString GetUsuarioAtual() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetCliche() override;
    QString GetPAF() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalTroco() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    double GetTotalAcrescimos() override;
    double GetTotalDescontos() override;
    double GetTotalCancelamentos() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalAcrescimosOPNF() override;
    double GetTotalDescontosOPNF() override;
    double GetTotalCancelamentosOPNF() override;
    int GetNumUltimoItem() override;
    QString GetNumReducoesZRestantes() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalIsencao() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalIsencaoISSQN() override;
    QString GetNumCOOInicial() override;
    QString GetDadosUltimaReducaoZ() override;

    // ---- the coupon and the non-fiscal receipt ----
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
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs) override;
    void SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                  bool ImprimeVinculado) override;
    void FechaNaoFiscal(const QString& Observacao, int IndiceBMP) override;
    void CancelaNaoFiscal() override;
    void AbreGaveta() override;
    void IdentificaOperador(const QString& Nome) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void CortaPapel(bool CorteParcial) override;

    // ---- reports, linked receipts, cheque ----
    void AbreRelatorioGerencial(int Indice) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                       const QDateTime& Data, const QString& Observacao) override;
    void CancelaImpressaoCheque() override;
    QString LeituraCMC7() override;

    // ---- readings ----
    void LeituraX() override;
    void LeituraXSerial(QStringList& Linhas) override;
    void ReducaoZ(const QDateTime& DataHora) override;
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
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao) override;

    // ---- tags ----
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;
    QString MontaCodigoBarras(QChar Tipo, const QString& Codigo, int Tamanho);

    // ---- files written by the maker's library ----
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
    static QString DescricaoErroDLL(int Codigo);
    void CarregaFuncoesDLL();
    void AbrePortaDLL();

private:
    std::unique_ptr<TVUVuECFSwedaCache> m_cache;
    std::unique_ptr<IBibliotecaSweda> m_biblioteca;
    int m_blocosRecebidos = 0;

    QString registro(const QString& Nome, bool Aparar = false, bool Limpar = false);
    QString campo(const QString& Nome, int Inicio, int Tamanho, bool Aparar = true);
    double valor(const QString& Nome, int Inicio, int Tamanho, bool Aparar = true);
    // Characters `Inicio` to `Inicio + Tamanho - 1` of a register read as a whole number (a counter, an amount in
    // cents): a field that is none fails (`ilegivel`: unclear under a memory command, the register read anew when
    // asked again).
    qint64 numeroLido(const QString& Nome, int Inicio, int Tamanho);
    [[noreturn]] void ilegivel(const QString& Nome, const QString& Campo);
    int cooLido() { return int(numeroLido(QStringLiteral("A4"), 33, 6)); }
    int crzLido() { return int(numeroLido(QStringLiteral("A4"), 5, 4)); }
    int itensLidos() { return int(numeroLido(QStringLiteral("L2"), 1, 4)); }
    // An item's discount or surcharge, `ValorItem` the item's worth when this driver knows it (below 0: not known).
    void descontoItem(double Valor, const QString& DescontoAcrescimo, const QString& Tipo, int NumItem, double ValorItem);
    void leituraMemoriaFiscal(const QString& Comando);
    // A command that changes the printer's memory: never sent again blind after a lost answer.
    QString memoria(const QString& Nome, const QString& Comando, const std::function<TVUVuECFConferencia()>& Conferir,
                    const QString& Verificar, int TimeOutSegundos = 0);
    void enviaConsumidor(const QString& Final);
    // The payment bit of the coupon's or the non-fiscal receipt's byte of "34".
    bool emPagamento();
    void leituraSerial(const QString& Comando, int TimeOutSegundos, QStringList& Linhas);
    void reducaoZ(const QDateTime& DataHora, qint64 Limite);
    // The library's frame around `Trabalho`: the port handed over and back, this driver's activity restored.
    void chamadaBiblioteca(const std::function<void(IBibliotecaSweda&)>& Trabalho, bool IgnorarReativar,
                           const QString& ArquivoConferir, const QString& FuncaoConferir);
};

} // namespace tavoren
