#pragma once
// The virtual fiscal printer: a fiscal printer emulated in software. Its driver holds every counter, total and
// table a printer holds, checks each fiscal operation as a printer would and keeps it all in an INI state file in
// the program's data folder ("vuvuecf001.ini"), replaced whole through a temporary file on every change: the file is
// the state of record, and a failure inside an operation reloads memory from it. It prints nothing: every operation
// ends in an empty hook a descendant driver overrides to print or pass the document on. The component
// TVUVuECFVirtual owns the driver and links it to the fiscal printer component, which drives it when its Modelo is
// ecfECFVirtual. The fiscal day follows the device clock (RelogioDispositivo.h).

#include "devices/ArquivoEstadoECF.h"
#include "devices/VUVuECFClass.h"

#include <QObject>

#include <functional>

namespace tavoren {

class IniFile;
class TVUVuECFVirtual;
class TVUVuECFVirtualClass;
class TVUVuECFVirtualClassCupom;

// ---- the coupon --------------------------------------------------------------------------------------------------

class TVUVuECFVirtualClassItemCupom {
public:
    explicit TVUVuECFVirtualClassItemCupom(TVUVuECFVirtualClassCupom* Cupom) : m_cupom(Cupom) {}
    int AliqPos = 0;  // the rate's position in the driver's table
    int CodDepartamento = 0;
    QString Descricao;
    int Sequencia = 0;
    QString Unidade;
    double ValorUnit = 0;
    double Qtd = 0;  // 0: cancelled
    QString Codigo;
    double DescAcres = 0;  // discount (negative) or surcharge (positive)

    double TotalBruto() const;
    double TotalLiquido() const;
    QString AsString() const;
    // Fewer than nine fields leave the item with its zero values.
    void SetAsString(const QString& Texto);

private:
    TVUVuECFVirtualClassCupom* m_cupom;
};

class TVUVuECFVirtualClassPagamentoCupom {
public:
    QString Observacao;
    double Valor = 0;
    int PosFPG = 0;  // the form's position in the driver's table; 0 is "TROCO"
    QString AsString() const;
    void SetAsString(const QString& Texto);
};

class TVUVuECFVirtualClassCNFCupom {
public:
    QString Observacao;
    int Sequencia = 0;
    double Valor = 0;  // 0 once cancelled
    int PosCNF = 0;
    QString AsString() const;
    void SetAsString(const QString& Texto);
};

class TVUVuECFVirtualClassAliquotaCupom {
public:
    int AliqPos = 0;
    double Aliquota = 0;
    double DescAcres = 0;  // this rate's share of the subtotal discount or surcharge
    QChar Tipo;            // 'T', 'S', or none (counts as 'T')
    double Total = 0;
    bool ISSQN() const { return Tipo == u'S'; }
    QString AsString() const;
    void SetAsString(const QString& Texto);
};

// Lists that number their entries as they come (items and non-fiscal entries).
template <class T>
class TVUVuECFVirtualListaCupom : public TVUVuLista<T> {
public:
    template <class... A>
    T* New(A&&... Args)
    {
        T* t = new T(std::forward<A>(Args)...);
        if constexpr (requires { t->Sequencia; })
            t->Sequencia = this->Count() + 1;
        return this->Add(t);
    }
};
using TVUVuECFVirtualClassItensCupom = TVUVuECFVirtualListaCupom<TVUVuECFVirtualClassItemCupom>;
using TVUVuECFVirtualClassPagamentosCupom = TVUVuECFVirtualListaCupom<TVUVuECFVirtualClassPagamentoCupom>;
using TVUVuECFVirtualClassCNFsCupom = TVUVuECFVirtualListaCupom<TVUVuECFVirtualClassCNFCupom>;
class TVUVuECFVirtualClassAliquotasCupom : public TVUVuECFVirtualListaCupom<TVUVuECFVirtualClassAliquotaCupom> {
public:
    TVUVuECFVirtualClassAliquotaCupom* AchaAliqPos(int AliqPos) const;
    int IndiceAliqPos(int AliqPos) const;
};

// The document in progress or the last one closed. Its five totals are fixed-point (ten-thousandths of a real), so
// a long coupon adds up exactly; items, payments and rates hold doubles of two decimals.
class TVUVuECFVirtualClassCupom {
public:
    explicit TVUVuECFVirtualClassCupom(TVUVuECFVirtualClass* Driver);

    TVUVuECFVirtualClass& Driver() const { return *m_driver; }
    QString ChaveCupom;  // kept for descendants; nothing here sets it
    TVUVuECFVirtualClassAliquotasCupom& AliquotasCupom() { return m_aliquotas; }
    TVUVuECFVirtualClassItensCupom& Itens() { return m_itens; }
    TVUVuECFVirtualClassPagamentosCupom& Pagamentos() { return m_pagamentos; }
    TVUVuECFVirtualClassCNFsCupom& CNF() { return m_cnfs; }
    const TVUVuECFVirtualClassAliquotasCupom& AliquotasCupom() const { return m_aliquotas; }
    const TVUVuECFVirtualClassItensCupom& Itens() const { return m_itens; }
    const TVUVuECFVirtualClassPagamentosCupom& Pagamentos() const { return m_pagamentos; }
    const TVUVuECFVirtualClassCNFsCupom& CNF() const { return m_cnfs; }

    double TotalPago() const { return Reais(m_totalPago); }
    double Subtotal() const { return Reais(m_subtotal); }
    double SubTotalISSQN() const { return Reais(m_subtotalISSQN); }
    double DescontoAcrescimo() const { return Reais(m_descAcres); }
    double DescontoAcrescimoISSQN() const { return Reais(m_descAcresISSQN); }
    double SubTotalGeral() const { return Reais(m_subtotal + m_subtotalISSQN); }
    double DescAcresGeral() const { return Reais(m_descAcres + m_descAcresISSQN); }

    void Limpar();
    void LerINI(const IniFile& Ini);
    void GravarINI(IniFile& Ini) const;

    // The entry operations; refusals are EVUVuECFErro.
    TVUVuECFVirtualClassItemCupom* AdicionaItem(const QString& Codigo, const QString& Descricao, int Departamento,
                                                const QString& Unidade, const TVUVuECFAliquota& Aliquota, double Qtd,
                                                double ValorUnit);
    void SomaAliquota(const TVUVuECFAliquota& Aliquota, double Valor);
    void SubtraiAliquota(int AliqPos, double Valor);
    void AplicaDescAcresItem(int NumItem, double Valor);
    void CancelaDescAcresItem(int NumItem);
    void CancelaItem(int NumItem);
    // `Valor` in ten-thousandths: the discount (negative) or surcharge shared among the rates in proportion.
    void AplicaDescAcresSubtotal(qint64 Valor);
    TVUVuECFVirtualClassPagamentoCupom* AdicionaPagamento(const QString& Observacao, int PosFPG, double Valor);
    TVUVuECFVirtualClassCNFCupom* AdicionaCNF(const QString& Observacao, int PosCNF, double Valor);
    void CancelaCNF(int NumItem);

    // A value in ten-thousandths, half to even.
    static qint64 Fixo(double Valor);
    static double Reais(qint64 Fixo) { return double(Fixo) / 10000.0; }

private:
    TVUVuECFVirtualClassItemCupom& ItemNaFaixa(int NumItem);
    // The subtotal of the rate entry's kind.
    qint64& SubtotalDoTipo(const TVUVuECFVirtualClassAliquotaCupom* Entrada);

    TVUVuECFVirtualClass* m_driver;
    TVUVuECFVirtualClassAliquotasCupom m_aliquotas;
    TVUVuECFVirtualClassItensCupom m_itens;
    TVUVuECFVirtualClassPagamentosCupom m_pagamentos;
    TVUVuECFVirtualClassCNFsCupom m_cnfs;
    qint64 m_totalPago = 0, m_subtotal = 0, m_subtotalISSQN = 0, m_descAcres = 0, m_descAcresISSQN = 0;
};

// "Item (007) fora da Faixa." and its kin: the item number in three digits.
QString NumeroItemCupom(int NumItem);

// ---- the driver --------------------------------------------------------------------------------------------------

using TVUVuECFVirtualLerGravarINI = std::function<void(const QStringList& ConteudoINI, bool& Tratado)>;
// The handler fills the list in place when it supplies the state itself.
using TVUVuECFVirtualLerINI = std::function<void(QStringList& ConteudoINI, bool& Tratado)>;
using TVUVuECFVirtualQuandoCancelarCupom =
    std::function<void(int NumCOOCancelar, TVUVuECFVirtualClassCupom& CupomVirtual, bool& PermiteCancelamento)>;
using TVUVuECFVirtualQuandoMudarEstado = std::function<void(TVUVuECFEstado EstadoAtual, TVUVuECFEstado& NovoEstado)>;
using TVUVuECFVirtualQuandoImprimirLinha = std::function<void(const QString& ALinha)>;

class TVUVuECFVirtualClass : public TVUVuECFClass {
public:
    explicit TVUVuECFVirtualClass(TVUVuECFVirtual* Owner);
    ~TVUVuECFVirtualClass() override;

    TVUVuECFVirtual* VirtualOwner() const { return m_virtual; }
    void AtribuiDispositivo(TVUVuDevice* Dispositivo) { AtribuirDispositivo(Dispositivo); }

    // ---- events ----
    TVUVuECFVirtualQuandoCancelarCupom QuandoCancelarCupom;
    TVUVuECFVirtualLerGravarINI QuandoGravarArqINI;
    TVUVuECFVirtualLerINI QuandoLerArqINI;
    TVUVuECFVirtualQuandoMudarEstado QuandoMudarEstado;
    TVUVuECFVirtualQuandoImprimirLinha QuandoImprimirLinha;  // for printing descendants; never called here

    // ---- the printer's memory ----
    TVUVuECFVirtualClassCupom& Cupom() { return m_cupom; }
    QString NomeArqINI;
    QString NumSerie;
    int NumECF = 1;
    QString IE = QStringLiteral("012.345.678.90");
    QString CNPJ = QStringLiteral("01.234.567/0001-22");
    QString PAF;
    QString IM = QStringLiteral("1234-0");
    bool HorarioVerao = false;
    QDateTime DiaMovimento;
    int ReducoesZ = 0;
    int LeiturasX = 0;
    int CuponsCancelados = 0;
    double CuponsCanceladosTotal = 0;
    double CuponsCanceladosTotalISSQN = 0;
    int CNFCancelados = 0;
    double CNFCanceladosTotal = 0;
    int CuponsCanceladosEmAberto = 0;
    double CuponsCanceladosEmAbertoTotal = 0;
    double CuponsCanceladosEmAbertoTotalISSQN = 0;
    int COOInicial = 0;
    int COOFinal = 0;
    int NumCRO = 1;
    int NumCupom = 0;
    int NumGNF = 0;
    int NumGRG = 0;
    int NumCDC = 0;
    int NumCER = 0;
    double GrandeTotal = 0;
    double VendaBruta = 0;
    int NumCCF = 0;
    double TotalDescontos = 0;
    double TotalAcrescimos = 0;
    double TotalDescontosISSQN = 0;
    double TotalAcrescimosISSQN = 0;

    // ---- lifecycle and tables ----
    void Ativar() override;
    // Releases the state file's lock.
    void Desativar() override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    TVUVuECFAliquota* AchaICMSAliquotaPorTexto(QString& AliquotaICMS) override;
    void ProgramaAliquota(double Aliquota, QChar Tipo = u'T', const QString& Posicao = {}) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado = true, const QString& Posicao = {}) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao = {}) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo = {}, const QString& Posicao = {}) override;

    // ---- getters ----
    QString GetModeloStr() override;
    QDateTime GetDataHora() override;
    QString GetNumCupom() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    QString GetNumReducoesZRestantes() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetUsuarioAtual() override;
    QDateTime GetDataHoraSB() override;
    QString GetSubModeloECF() override;
    QString GetPAF() override;
    QDateTime GetDataMovimento() override;
    double GetGrandeTotal() override;
    QString GetNumCRO() override;
    QString GetNumCCF() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCFC() override;
    QString GetNumGNFC() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    int GetNumUltimoItem() override;
    double GetVendaBruta() override;
    double GetTotalAcrescimos() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalCancelamentos() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalCancelamentosEmAberto() override;
    double GetTotalCancelamentosEmAbertoISSQN() override;
    double GetTotalCancelamentosOPNF() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    TVUVuECFEstado GetEstado() override;
    bool GetHorarioVerao() override;
    bool GetArredonda() override;

    // ---- fiscal operations ----
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                       const QString& TipoDescontoAcrescimo, int NumItem = 0) override;
    void CancelaItemVendido(int NumItem) override;
    void CancelaDescontoAcrescimoItem(int NumItem, const QString& TipoAcrescimoDesconto) override;
    void SubtotalizaCupom(double DescontoAcrescimo = 0, const QString& MensagemRodape = {}) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao = {},
                         bool ImprimeVinculado = false, int MeioPagamento = 0) override;
    void FechaCupom(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void CancelaCupom(int NumCOO = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& Nome = {}, const QString& Endereco = {}) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs = {}) override;
    void CancelaItemNaoFiscal(int NumItem) override;
    void FechaNaoFiscal(const QString& Observacao = {}, int IndiceBMP = 0) override;
    void Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                 int IndiceBMP = 0) override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora = {}) override;
    void AbreRelatorioGerencial(int Indice = 0) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP = 0) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVeraoPara(bool EHorarioVerao) override;
    void IdentificaOperador(const QString& Nome) override;
    void IdentificaPAF(const QString& NomeVersao, const QString& MD5) override;
    void CortaPapel(bool CorteParcial = false) override;
    QString TraduzirTag(const QString& Tag) override;
    QString TraduzirTagBloco(const QString& Tag, const QString& Conteudo) override;

    // ---- the driver's own operations ----
    virtual TVUVuDevice* ObterDispositivo();
    virtual int ObterColunas();
    virtual void ConfereMemoria();
    virtual void INItoClass(const QStringList& ConteudoINI);
    virtual void ClasstoINI(QStringList& ConteudoINI);
    virtual void CriarMemoriaInicial();
    virtual void CarregaArquivoINI(QStringList& ConteudoINI);
    virtual void SalvaArquivoINI(const QStringList& ConteudoINI);
    virtual void AbreDia();
    virtual void AbreDocumento();
    // The hooks: empty here.
    virtual void AoAbrirDocumento() {}
    virtual void AoVenderItem(TVUVuECFVirtualClassItemCupom&) {}
    virtual void AoCancelarItem(int) {}
    virtual void AoDescontoAcrescimoItem(TVUVuECFVirtualClassItemCupom&, double) {}
    virtual void AoCancelarDescontoAcrescimoItem(TVUVuECFVirtualClassItemCupom&, const QString&) {}
    virtual void AoSubtotalizarCupom(const QString&) {}
    virtual void AoEfetuarPagamento(TVUVuECFVirtualClassPagamentoCupom&) {}
    virtual void AoFecharCupom(const QString&, int) {}
    virtual void VerificaPodeCancelarCupom(int NumCOOCancelar);
    virtual void AoCancelarCupom() {}
    virtual void AoLeituraX() {}
    virtual void AoReducaoZ(const QDateTime&) {}
    virtual void AoObterEstado() {}
    virtual void AoAbrirRelatorioGerencial(int) {}
    virtual void AoAbrirCupomVinculado(const QString&, TVUVuECFFormaPagamento&, const QString&, double, double) {}
    virtual void AoFecharRelatorio() {}
    virtual void AoAbrirNaoFiscal(const QString&, const QString&) {}
    virtual void AoRegistrarItemNaoFiscal(TVUVuECFVirtualClassCNFCupom&) {}
    virtual void AoEventoReservado() {}
    virtual void MarcaConsumidorEnviado();

    void IniciaVariaveis();
    void LimpaCupom() { m_cupom.Limpar(); }
    void SetEstadoECFVirtual(TVUVuECFEstado Novo);
    void LeArqINI();
    void GravaArqINI();
    QString CalculaNomeArqINI();
    void CriaAliquotasPadrao();
    void CriaFormasPagamentoPadrao();
    void AjustaAliquotas();
    void AjustaFormasPagamento();
    void VerificaNumItem(int NumItem);
    // Two decimals: by ABNT NBR 5891 while the rounding flag is on (the default), else cut.
    double ArredondaValor(double Valor) const;

    // The rate, payment form and non-fiscal kind at a position of the driver's tables (none outside them).
    TVUVuECFAliquota* AliquotaNaPosicao(int Posicao);
    TVUVuECFFormaPagamento* FormaNaPosicao(int Posicao);
    TVUVuECFComprovanteNaoFiscal* CNFNaPosicao(int Posicao);

protected:
    TVUVuECF* Componente() const override;
    // Runs `Passo`; a failure in it reloads memory from the state file and goes on.
    void Protegido(const std::function<void()>& Passo);
    // Runs after the temporary state file is whole, before it replaces the old one (for descendants that keep a
    // copy elsewhere); an exception leaves the old file in place.
    virtual void AntesDeSubstituirArquivoINI(const QString& Temporario) { Q_UNUSED(Temporario); }

private:
    void Log(const QString& Nome, const QString& Valor);
    template <class T>
    T LogValor(const char* Nome, T Valor);
    void LogComando() { GravaLog(ComandoLOG); }
    // A new entry of a programmable table: index = count + Deslocamento, unless the description is there already.
    template <class Lista, class Completar>
    void ProgramarEntrada(Lista& Tabela, QString& Descricao, int Deslocamento, Completar&& Completa);
    // The closing step of a coupon or a non-fiscal receipt.
    void FecharDocumento(const QString& Observacao, int IndiceBMP);

    TVUVuECFVirtual* m_virtual;
    TVUVuECFVirtualClassCupom m_cupom;
    TArquivoEstadoECF m_arquivo;
};

// ---- the component -----------------------------------------------------------------------------------------------

class TVUVuECFVirtual : public QObject {
    Q_OBJECT
public:
    explicit TVUVuECFVirtual(QObject* parent = nullptr);
    ~TVUVuECFVirtual() override;

    TVUVuECF* ECF() const { return m_ecf; }
    // A fiscal printer component, or nothing; any other object is refused ("VUVuVirtual.ECF deve ser do tipo
    // TVUVuECF") and the link stays. The linked component's ECFVirtual becomes this one, and the driver takes its
    // device.
    virtual void SetECF(QObject* Valor);
    TVUVuECFVirtualClass& Driver() const { return *m_driver; }

    // The driver's events, kept there.
    void SetQuandoGravarArqINI(TVUVuECFVirtualLerGravarINI e) { m_driver->QuandoGravarArqINI = std::move(e); }
    void SetQuandoLerArqINI(TVUVuECFVirtualLerINI e) { m_driver->QuandoLerArqINI = std::move(e); }
    void SetQuandoCancelarCupom(TVUVuECFVirtualQuandoCancelarCupom e) { m_driver->QuandoCancelarCupom = std::move(e); }
    void SetQuandoMudarEstado(TVUVuECFVirtualQuandoMudarEstado e) { m_driver->QuandoMudarEstado = std::move(e); }
    void SetQuandoImprimirLinha(TVUVuECFVirtualQuandoImprimirLinha e) { m_driver->QuandoImprimirLinha = std::move(e); }

protected:
    // Makes the driver; a descendant component makes a descendant driver. Called by the constructor through
    // Iniciar, so a descendant calls Iniciar() in its own constructor.
    virtual std::unique_ptr<TVUVuECFVirtualClass> CriarECFVirtualClass();
    void Iniciar();

private:
    friend class TVUVuECF;
    // The fiscal printer component goes: the link and the device it lent are forgotten.
    void EsquecerECF();

    TVUVuECF* m_ecf = nullptr;
    std::unique_ptr<TVUVuECFVirtualClass> m_driver;
};

} // namespace tavoren
