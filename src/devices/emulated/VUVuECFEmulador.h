#pragma once
// The emulated fiscal printer (model ecfNaoFiscal): an ordinary text printer on the component's port that behaves as
// a fiscal printer. Every document is composed as plain text lines and printed; the whole fiscal memory (identity,
// counters, the day's totals, the tables of rates, payment forms and non-fiscal receipts, the open coupon) lives in
// the state file "VUVuECF001.INI" of the data folder, whose header, printer commands and item mask the user may edit.
// A development aid: each activation shows the legal warning unless the state file switches it off.
//
// Memory, state file, activation and layout in VUVuECFEmulador.cpp; coupons and non-fiscal receipts in
// VUVuECFEmuladorCupom.cpp; readings, reports, linked receipts, drawer and cut in VUVuECFEmuladorLeituras.cpp.

#include "devices/ArquivoEstadoECF.h"
#include "devices/VUVuECFClass.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tavoren {

struct TVUVuECFNaoFiscalAliquota {
    double Aliquota = 0;
    bool ISS = false;
    double TotalDia = 0;
    QString Descricao;
};

struct TVUVuECFNaoFiscalFormaPagamento {
    QString Descricao;
    double TotalDia = 0;
    QString Indice;
};

struct TVUVuECFNaoFiscalComprovanteNaoFiscal {
    QString Descricao;
    double TotalDia = 0;
    QString Indice;
};

struct TVUVuECFNaoFiscalItemCupom {
    QString Descricao;
    double ValorUnit = 0;
    double Qtd = 0;  // 0: cancelled
    int PosAliq = 0;
    QString Codigo;
    double BaseICMS = 0;
    double Desconto = 0;
};

struct TVUVuECFNaoFiscalPagamentoCupom {
    double ValorPago = 0;  // negative: the change
    int PosFPG = 0;
};

struct TVUVuECFNaoFiscalCNFCupom {
    double Valor = 0;
    int PosCNF = 0;
};

class TVUVuECFNaoFiscal : public TVUVuECFClass {
public:
    explicit TVUVuECFNaoFiscal(TVUVuECF* Owner);
    ~TVUVuECFNaoFiscal() override;

    // ---- memory ----
    QStringList BufferImpressao;
    QString NomeArqEstado;
    QString NumSerie;
    QString NumECF;
    QString IE = QStringLiteral("012.345.678.90");
    QString CNPJ = QStringLiteral("01.234.567/0001-22");
    QString PAF = QStringLiteral("VUVuMonitor");
    QString IM = QStringLiteral("1234-0");
    int CRO = 1;
    QStringList Cabecalho;
    QStringList Cabecalho_Item;
    QString MascaraItem;
    QString Comando_Abrir_Gaveta;
    QString Comando_Corta_Papel_Completo;
    QString Comando_Corta_Papel_Parcial;
    bool HorarioVerao = false;
    QDateTime DiaMovimento;
    int ReducoesZ = 0;
    int LeiturasX = 0;
    int CuponsCancelados = 0;
    double CuponsCanceladosTotal = 0;
    int COOInicial = 0;
    int COOFinal = 0;
    int NumCupom = 0;
    int NumGNF = 0;
    int NumGRG = 0;
    int NumCDC = 0;
    int NumCER = 0;
    double GrandeTotal = 0;
    double VendaBruta = 0;
    int NumCCF = 0;
    double SubTotal = 0;
    double TotalPago = 0;
    std::vector<TVUVuECFNaoFiscalAliquota> TabelaAliquotas;
    std::vector<TVUVuECFNaoFiscalFormaPagamento> TabelaFormasPagamento;
    std::vector<TVUVuECFNaoFiscalComprovanteNaoFiscal> TabelaComprovantes;
    std::vector<TVUVuECFNaoFiscalItemCupom> ItensCupom;
    int ItensGravados = 0;
    std::vector<TVUVuECFNaoFiscalPagamentoCupom> PagamentosCupom;
    std::vector<TVUVuECFNaoFiscalCNFCupom> ComprovantesCupom;
    QString Comando_Ativar_Condensado = QString(QChar(15));
    QString Comando_Expandido_uma_Linha = QString(QChar(14));
    QString Comando_Fim_Expandido = QString(QChar(20));
    QString Comando_Incializacao = QString(QChar(27)) + QChar(64);

    // The state file and its lock.
    TArquivoEstadoECF& ArquivoEstado() { return m_arquivo; }
    QString NomeArqBuffer() const;

    // ---- identity, counters and totals ----
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetPAF() override;
    QString GetCliche() override;
    QString GetUsuarioAtual() override;
    QDateTime GetDataHoraSB() override;
    QString GetSubModeloECF() override;
    QDateTime GetDataMovimento() override;
    double GetGrandeTotal() override;
    QString GetNumCRO() override;
    QString GetNumCCF() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    double GetVendaBruta() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalNaoTributado() override;
    double GetTotalIsencao() override;
    int GetNumUltimoItem() override;
    TVUVuECFEstado GetEstado() override;
    bool GetHorarioVerao() override;
    bool GetArredonda() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    QString EnviaComando_ECF(const QString& cmd) override;
    QString CodificarPaginaDeCodigo(const QString& Texto) override { return Texto; }
    QString DecodificarPaginaDeCodigo(const QString& Texto) override { return Texto; }

    void Ativar() override;
    void Desativar() override;

    // ---- tables ----
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    TVUVuECFFormaPagamento* AchaFPGDescricao(const QString& Descricao, bool BuscaExata = false,
                                             bool IgnorarCase = true, bool IgnorarAcentos = false) override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    TVUVuECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& Descricao, bool BuscaExata = false,
                                                   bool IgnorarCase = true) override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;

    // ---- coupons and non-fiscal receipts ----
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void CancelaItemVendido(int NumItem) override;
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int MeioPagamento = 0) override;
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaCupom(int NumCOO = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {}) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {}) override;

    // ---- readings, reports, linked receipts, drawer and cut ----
    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void AbreGaveta() override;
    void CortaPapel(bool CorteParcial = false) override;

    // ---- shared by the documents ----
    void EnviarTexto(const QString& Texto);
    void ImprimirLinhas(const QStringList& Linhas);
    void ImprimirBuffer();
    void LimparBuffer();
    void GravarBufferEmArquivo();
    void SalvarEstado();
    void GuardarCopia();
    void RestaurarCopia();
    void IniciarDocumento(bool NovoDia);
    void InserirCabecalho(QStringList& Lista);
    void AdicionarRodape();
    void AdicionarTituloCupom();
    void MontarRelatorioTotais();
    int ColunasExpandido() const;
    int PosicaoFormaPagamento(const QString& Indice) const;
    int PosicaoComprovante(const QString& Indice) const;
    double CalcularTotalItem(double ValorUnitario, double Qtd) const;

    // Text layout (widths in characters).
    static QString Centralizar(const QString& Texto, int Largura, QChar Preenche = u' ');
    static QString PadDireita(const QString& Texto, int Largura, QChar Preenche = u' ');
    static QString PadEsquerda(const QString& Texto, int Largura, QChar Preenche = u' ');
    static QString Justificar(const QString& Texto, int Largura);
    static QString QuebrarLinhas(const QString& Texto, int Largura);
    QString LinhaExpandida(const QString& Texto, bool Justificada) const;
    // Printer commands as the state file writes them (#27,#64) and back.
    static QString CodificarComando(const QString& Comando);
    static QString DecodificarComando(const QString& Valor);
    // Rounds half to even at 2 (3) decimals, as every amount of this printer.
    static double Arredonda2(double Valor);
    static double Arredonda3(double Valor);

protected:
    // The legal warning; any answer but Yes refuses the activation.
    virtual void ConfirmarAvisoLegal();
    void CarregarEstado();
    void AbrirArquivoBuffer();
    // A failure of a memory change (after its lines were printed, when `Impresso`): the snapshot is put back, the
    // file keeps the memory from before, the failure is logged and raised so the caller can cancel the document.
    [[noreturn]] void FalhaAposImpressao(const QString& Operacao, bool Impresso = true);
    // Rewrites some keys of the state file (the file is replaced whole).
    void SalvarChaves(const std::function<void(IniFile&)>& Alterar);

private:
    struct TCopia {
        bool HorarioVerao = false;
        QDateTime DiaMovimento;
        TVUVuECFEstado Estado = estNaoInicializada;
        int ReducoesZ = 0, LeiturasX = 0, CuponsCancelados = 0;
        double CuponsCanceladosTotal = 0;
        int COOInicial = 0, COOFinal = 0, NumCupom = 0, NumGNF = 0, NumGRG = 0, NumCDC = 0, NumCER = 0;
        double GrandeTotal = 0, VendaBruta = 0;
        int NumCCF = 0;
        double SubTotal = 0, TotalPago = 0;
        std::vector<TVUVuECFNaoFiscalAliquota> TabelaAliquotas;
        std::vector<TVUVuECFNaoFiscalFormaPagamento> TabelaFormasPagamento;
        std::vector<TVUVuECFNaoFiscalComprovanteNaoFiscal> TabelaComprovantes;
        std::vector<TVUVuECFNaoFiscalItemCupom> ItensCupom;
        std::vector<TVUVuECFNaoFiscalPagamentoCupom> PagamentosCupom;
    };

public:
    const TCopia& Copia() const { return m_copia; }

private:
    void EsvaziarCupom();
    QString TextoAliquota(int Posicao) const;

    TCopia m_copia;
    TArquivoEstadoECF m_arquivo;
    std::unique_ptr<QFile> m_arqBuffer;
};

} // namespace tavoren
