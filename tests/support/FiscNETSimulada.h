#pragma once
// The FiscNET text protocol on the simulated printer (ImpressoraSimulada.h): a command comes as
// "{seq;Name;Param=value Param="text";length}" and is answered "{seq;code;Name=value ...;length}". The printer keeps
// its registers by name (integers, money, texts, indicators, dates, times; the test sets any of them) and answers the
// brand and model it is given. A command is listed from its name on ("PagaCupom;CodMeioPagamento=-2 ...;45}"), its
// sequence left out so a script can wait for it by name; the whole frame is among the frames received.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloFiscNETSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

#include <QMap>

#include <deque>

namespace tavoren::test {

class TProtocoloFiscNETSimulado : public IProtocoloImpressoraSimulada {
public:
    struct TErro {
        QString Comando;       // the command it answers (empty: the next command)
        int Codigo = 0;
        QString NomeErro, Circunstancia;
        QString Resposta;      // a whole answer instead, as it goes on the line
    };
    QString Marca = QStringLiteral("Elgin"), Modelo = QStringLiteral("FIT");
    QMap<QString, QString> Inteiros, Moedas, Textos, Indicadores, Datas, Horas;
    int EstadoFiscal = 1;
    // Tax rates by code: percent and whether ICMS; payment forms and non-fiscal kinds by code.
    QMap<int, std::pair<double, bool>> Aliquotas = {{0, {18, true}}, {1, {7, true}}, {2, {5, false}}};
    QMap<int, QString> Formas = {{-2, QStringLiteral("Dinheiro")}, {0, QStringLiteral("Cartao")}};
    QMap<int, QString> NaoFiscais = {{0, QStringLiteral("Sangria")}, {1, QStringLiteral("Suprimento")}};
    QMap<int, QString> Gerenciais = {{0, QStringLiteral("Relatorio Gerencial")}};
    // The first index of TotalDiaMeioPagamento[nn] and TotalDiaNaoFiscal[nn] (below it: 11017).
    int BaseTotais = 1;
    bool SemVendeItem = false;        // only VendaDeItem known
    QList<int> Vinculados;            // linked receipts that stand: the cancellation answers 8086 until reversed
    QStringList TextosLeitura;        // what LeImpressao gives, piece by piece
    std::deque<TErro> Roteiro;
    QMap<QString, TErro> Recusas;     // commands refused every time

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer: a whole frame ("{...}") as it is; else its code and parameters ("8011;NomeErro=...") framed
    // as the answer to the command just received, its sequence and length.
    QByteArray Enquadrar(const QByteArray& dados) override;
    QByteArray Recusar() override { return "{0;1;;6}"; }
    // No acknowledgement apart; a wrong frame: another sequence, or a length that is not the text's.
    int Confirmacao() const override { return 0; }
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;

    // The parameters of a command frame by name (values without their quotes).
    static QMap<QString, QString> Parametros(const QString& Quadro);

private:
    QString m_sequencia;  // of the last command received
    QString responder(const QString& nome, const QMap<QString, QString>& p, TEstadoImpressoraSimulada& e,
                      int& codigo, QString& nomeErro);
};

} // namespace tavoren::test
