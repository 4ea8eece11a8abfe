#pragma once
// A fiscal printer driver that speaks the simulated printer's protocol (ImpressoraSimulada.h): each command is
// STX, two letters and fields separated by '|', ETX; each answer STX, data, ETX, a NAK, or STX "ERRO:" text ETX -
// under a memory command or a guarded read believed only whole.
// Registered in the component's model table as ecfTeste, so tests drive the component and its base over a
// pseudo-terminal as the program would drive a printer.

#include "devices/VUVuECF.h"

#include <memory>

namespace tavoren {
class TDataSet;
}

namespace tavoren::test {

inline constexpr TVUVuECFModelo ecfTeste = TVUVuECFModelo(100);

// Adds ecfTeste to the model table (once).
void RegistrarDriverECFTeste();

// The payment documents a coupon is closed with (TDMEcf::FinalizarCupom): one row, its collection type's name
// (tcdes) and document kind (tctdoc), e.g. "DINHEIRO", "DH".
std::unique_ptr<TDataSet> DocumentoPagamentoCupom(const QString& descricao, const QString& tipoDocumento);

class TVUVuECFTeste : public TVUVuECFClass {
public:
    explicit TVUVuECFTeste(TVUVuECF* Owner);

    // What the driver saw of the component's calls, for tests of the order of steps.
    QStringList Chamadas;

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;

    TVUVuECFEstado GetEstado() override;
    QString GetNumCupom() override;
    QString GetNumSerie() override;
    QString GetNumVersao() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    int GetNumUltimoItem() override;
    // The printer's books, as the RFD writer and the daily closing read them.
    QDateTime GetDataMovimento() override;
    QString GetNumCCF() override;
    QString GetNumCRZ() override;
    QString GetNumCRO() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    void CarregaAliquotas() override;
    void CarregaFormasPagamento() override;
    void CarregaComprovantesNaoFiscais() override;
    void ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao) override;
    void AbreCupom() override;
    void VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                   const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int CodDepartamento) override;
    void SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool ImprimeVinculado,
                         int MeioPagamento) override;
    void FechaCupom(const QString& Observacao, int IndiceBMP) override;
    void CancelaCupom(int NumCOO) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco) override;
    void RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs) override;
    void SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape) override;
    void FechaNaoFiscal(const QString& Observacao, int IndiceBMP) override;
    void CancelaNaoFiscal() override;
    void AbreRelatorioGerencial(int Indice) override;
    void LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString& CodComprovanteNaoFiscal,
                            double Valor) override;
    void LinhaCupomVinculado(const QString& Linha) override;
    void FechaRelatorio() override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& DataHora) override;

private:
    // Each command that changes the printer's memory goes through ExecutarComandoMemoria, told by what the
    // protocol reads: the openings, the readings and the last coupon's cancellation by the COO ("CO"), a sale by the
    // item counter ("UI"), a payment by the amount paid ("TP"), a non-fiscal item by the subtotal ("ST"), the
    // totalling, the closings and an open document's cancellation by the state ("ES") out of it, the Z by the CRZ
    // ("CZ"); a line and the non-fiscal totalling are unknown.
    QString Memoria(const QString& Nome, const QString& Comando, const std::function<TVUVuECFConferencia()>& Conferir,
                    const QString& Verificar);
    std::function<TVUVuECFConferencia()> PeloCOO();
    // Done once the state is none of `Aberto`.
    std::function<TVUVuECFConferencia()> PeloEstado(const QString& Aberto);
    // The reads the conferences make: a state letter, a counter, a value - an answer that is none fails.
    QChar estadoLido();
    int numeroLido(const QString& Comando);
    double valorLido(const QString& Comando);
};

} // namespace tavoren::test
