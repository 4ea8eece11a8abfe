#pragma once
// The Daruma printers' protocol on the simulated printer (ImpressoraSimulada.h), in its three families: the
// detail-memory printers take FS commands followed by the XOR of their bytes (and a NUL when that byte is 1B, 1C
// or 1D) and answer ':' + error, extended error and warning + data, most values from numbered registers (FS 'R'
// C8 + three digits); the FS-2000 and the older FS-315/FS-345 take ESC commands ended by CR and answer in their own
// layouts (':E' + code for an error). A family that lacks a command stays silent, as the printers do. Every answer
// ends with CR; the long readings end with FF CR.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloDarumaSimulado>(), 10);
//   impressora.AlterarProtocolo<TProtocoloDarumaSimulado>([](auto& p) { p.Familia = TProtocoloDarumaSimulado::FS345; });

#include "tests/support/ImpressoraSimulada.h"

#include <QSet>

namespace tavoren::test {

class TProtocoloDarumaSimulado : public IProtocoloImpressoraSimulada {
public:
    enum TFamilia { MFD, FS2000, FS345 };
    TFamilia Familia = MFD;
    QByteArray CodigoModelo = "010059";  // register 82: the FS-700L
    QByteArray Versao = "010001";        // register 83
    QByteArray Decimais = "32";          // register 139: quantity, price

    void Iniciar(TEstadoImpressoraSimulada& e) override;
    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer goes on the line as it is given.
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return ":E16\r"; }
    // The answers acknowledge nothing apart; a wrong frame is ':' to its CR with a letter where a digit of its fields
    // (or a register's mark) goes.
    int Confirmacao() const override { return 0; }
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;

    // The frame a driver must send for a command, for tests.
    static QByteArray Quadro(const QByteArray& Comando);
    // An answer of a detail-memory printer: error, extended error, warning and data.
    static QByteArray RespostaMFD(int Erro, int Extendido, int Aviso, const QByteArray& Dados = {});
    // A detail-memory printer's answer to the read of a register: ':' C8, the register's three digits, its value.
    static QByteArray RespostaRegistrador(int Registrador, const QByteArray& Valor);

private:
    QByteArray mfd(const QByteArray& c, TEstadoImpressoraSimulada& e);
    QByteArray registrador(int r, TEstadoImpressoraSimulada& e);
    QByteArray ultimaReducao(TEstadoImpressoraSimulada& e);
    QByteArray antiga(const QByteArray& c, TEstadoImpressoraSimulada& e);
    QByteArray fs2000(const QByteArray& c, TEstadoImpressoraSimulada& e);
    void vender(TEstadoImpressoraSimulada& e, const QString& aliquota, double qtd, double preco,
                const QString& codigo = {});
    void totalizar(TEstadoImpressoraSimulada& e, const QByteArray& c);
    void fechar(TEstadoImpressoraSimulada& e);
    void reducaoZ(TEstadoImpressoraSimulada& e);
    // The fiscal memory's reading printed: a document of its own.
    void lerMemoriaFiscal(TEstadoImpressoraSimulada& e);
    // An item of the open coupon cancelled (its number from 1) and the value it had; false when there is none or
    // it was cancelled already.
    bool cancelarItem(TEstadoImpressoraSimulada& e, int numero, double& valor);
    double pago = 0;
    double descontoItens = 0;
    double descontoSubtotal = 0;  // the totalling's (below 0 an increase), given back by its cancellation
    char documento = 0;           // in state 'R': 'V' a linked receipt, 'G' a management report
    bool naoFiscalTotalizado = false;
    QSet<int> estornados;  // the COOs of the linked receipts reversed
};

} // namespace tavoren::test
