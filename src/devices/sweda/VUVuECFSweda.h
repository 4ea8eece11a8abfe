#pragma once
// The Sweda fiscal printers of the 7000/9000 and ST families over a serial line with Sweda's escape protocol: a
// command goes as ESC "." command "}", the answer comes as ".+" (done, four sequence characters, data) or ".-"
// (refused, or ".-P" with the line's status digits) ended by "}". The printer's generation (1 "A" to 5 "ST") comes
// from its model letter and firmware version and decides most commands' layouts. This file holds the exchange, the
// generation, the state and the register reads (VUVuECFSweda.cpp).

#include "devices/VUVuECFClass.h"

#include <QDateTime>
#include <QString>

#include <set>

namespace tavoren {

class TVUVuECFSweda : public TVUVuECFClass {
public:
    explicit TVUVuECFSweda(TVUVuECF* Owner);

    int Geracao = 0;             // 0 not recognised, 1..4 "A".."D", 5 "ST"
    QChar LetraModelo = u' ';    // the 125th character of the answer to "271"
    QString NomeSubModelo;
    QString CacheVersao, CacheNumECF, CacheNumCRO;
    bool Arredondamento = false;
    QString UltimaSequencia;     // the four characters after ".+" of the last positive answer
    int VinculadosPendentes = 0;
    double TotalPagoCupom = -1;  // -1: unknown
    QString CabecalhoVinculado;
    qint64 AguardarAte = 0;      // devices' clock, ms; 0: none
    bool VinculadoAberto = false;

    // The answer as the operation sees it, its error decided: "FIM DE PAPEL" goes to the paper-end event, another
    // error text raises EVUVuECFSemResposta, a paper-low notice only fires the event.
    QString DecodificaResposta(const QString& Resposta);
    // The error text of an answer (empty when none), with the paper-low notice told apart.
    QString TextoErro(const QString& Resposta, bool& PoucoPapel) const;

    void AguardaEstado(const std::set<TVUVuECFEstado>& Estados, int Ms);
    void DrenaPorta(const QString& Passo);
    int ReconheceGeracao();

    void Ativar() override;
    QString EnviaComando_ECF(const QString& cmd) override;
    bool VerificaFimLeitura(QString& Retorno, qint64& TempoLimite) override;
    bool VerificaFimImpressao(qint64& TempoLimite) override;
    TVUVuECFEstado GetEstado() override;

    QString GetNumVersao() override;
    QString GetSubModeloECF() override;
    bool GetArredonda() override;
    QString GetNumCupom() override;
    QString GetNumCCF() override;
    QString GetNumGNF() override;
    QString GetNumGRG() override;
    QString GetNumCDC() override;
    QString GetNumCRO() override;
    QString GetNumECF() override;
    QString GetNumSerie() override;
    QString GetNumCRZ() override;
    QString GetNumCOOInicial() override;
    int GetNumUltimoItem() override;
    QDateTime GetDataMovimento() override;
    QDateTime GetDataHora() override;
    QDateTime GetDataHoraSB() override;
    double GetGrandeTotal() override;
    double GetVendaBruta() override;
    double GetTotalCancelamentos() override;
    double GetTotalDescontos() override;
    double GetTotalAcrescimos() override;
    double GetTotalAcrescimosISSQN() override;
    double GetTotalCancelamentosISSQN() override;
    double GetTotalDescontosISSQN() override;
    double GetTotalTroco() override;
    double GetTotalIsencao() override;
    double GetTotalNaoTributado() override;
    double GetTotalSubstituicaoTributaria() override;
    double GetTotalIsencaoISSQN() override;
    double GetTotalNaoTributadoISSQN() override;
    double GetTotalSubstituicaoTributariaISSQN() override;
    double GetSubTotal() override;
    double GetTotalPago() override;
    bool GetHorarioVerao() override;
    bool GetPoucoPapel() override;
    bool GetChequePronto() override;
    bool GetGavetaAberta() override;
    QString GetCNPJ() override;
    QString GetIE() override;
    QString GetIM() override;
    QString GetUsuarioAtual() override;
    QString GetCliche() override;
    QString GetNumReducoesZRestantes() override;

    // The name of a model letter ("???" for one the table lacks).
    static QString NomeLetra(QChar Letra);

private:
    void baixarLinha(bool Baixar);
    // A register's answer when it begins with `Inicio` (else empty); `Campo` reads from it by position from 1.
    QString registro(const QString& Comando, const QString& Inicio);
    static QString campo(const QString& Resposta, int Posicao, int Tamanho);
    static double valor(const QString& Texto);
    QString contador(const QString& Comando, const QString& Inicio, int Posicao, int Tamanho, int Digitos,
                     int Tentativas);
    double totalRegistro(const QString& Comando, int Posicao, int Tamanho = 12);
    double totalNaoNegativo(const QString& Comando, int Posicao);
    // Of the five users "29H".."29L", the answer of the last one whose 8,22 field is not blank.
    QString ultimoUsuario(QChar* Letra = nullptr);
};

} // namespace tavoren
