#pragma once
// The Sweda printers' escape protocol on the simulated printer (ImpressoraSimulada.h): a command comes as ESC "."
// command "}", the printer answers ".+" with four sequence characters and its data by position, ended by "}". The
// model letter (the 125th character of "271"), the version ("27G", or "27H" for the ST family) and the generation
// the fields of "28" are laid out for are the test's to set. A scripted answer goes on the line as it is written.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloSwedaSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloSwedaSimulado : public IProtocoloImpressoraSimulada {
public:
    char Letra = 'C';
    QByteArray Versao = "1.2";        // "27G", characters 28-30
    QByteArray VersaoST = "01.00.05"; // "27H", characters 28-39
    int Geracao = 3;                  // where "28" puts its state: character 7 (0-1) or 10
    // The five users "29H".."29L": CNPJ, IE, IM (blank CNPJ: unused).
    struct TUsuario {
        QByteArray CNPJ, IE, IM;
    };
    TUsuario Usuarios[5] = {{"11222333000181", "0734567890012", "123"}};
    bool Cheque = false;         // a cheque sits in the printer
    bool RetirarCheque = true;   // the user takes it out as soon as it is printed
    int Sequencia = 0;
    // "05" refused while a coupon is open (the driver then pays and closes it first); linked receipts still to be
    // reversed before the last coupon is cancelled ("ESTORNAR CCD").
    bool RecusarCancelamentoAberto = false;
    int Vinculados = 0;

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return ".-P002}"; }
    // The answer is its own frame, with no acknowledgement before it.
    int Confirmacao() const override { return 0; }

    // An answer of `Tamanho` blanks after `Inicio` (its first seven characters), the fields put at their
    // positions from 1, ended by "}".
    static QByteArray Campos(const QByteArray& Inicio, int Tamanho, const std::map<int, QByteArray>& Campos);
    QByteArray Seq();

private:
    QByteArray Documento(const QByteArray& k, TEstadoImpressoraSimulada& e, const QByteArray& ok);
    QByteArray Tabela(const QByteArray& k, TEstadoImpressoraSimulada& e);
    bool m_naoFiscal = false;     // the receipt open ('N', then 'P') is a non-fiscal one
    double m_ajusteSubtotal = 0;  // the totalling's discount (below 0) or surcharge
};

} // namespace tavoren::test
