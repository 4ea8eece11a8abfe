#pragma once
// What every card-payment client shares: the text forms of a field's value in an exchange file, the line that
// carries one field, the exchange file itself (sorted lines, written in Windows-1252 with CR LF) and the answer
// with its installments, bank-correspondent items and NFC-e card data. File-exchange clients read their answers
// from these files; library clients store what their libraries return in the same lines, so that any answer can be
// backed up, printed, confirmed or undone alike.

#include "platform/VUVuException.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace tavoren {

class EVUVuTEFErro : public EVUVuException {
public:
    explicit EVUVuTEFErro(const QString& Mensagem) : EVUVuException(Mensagem) {}
    QString Mensagem() const { return message(); }
};
class EVUVuTEFArquivo : public EVUVuTEFErro { using EVUVuTEFErro::EVUVuTEFErro; };

// Cents rounded with ties to the even number, as every amount of the card-payment clients is.
double ArredondarCentavos(double Valor);
// Two decimals by the ABNT rule (NBR 5891): above the half up, below down, the exact half to the even digit.
double ArredondarABNT(double Valor);

// The text forms of each kind of value in an exchange-file line.
namespace InformacaoTEF {
QString DeInteiro(int Valor);              // 0 is the empty text
int ComoInteiro(const QString& Texto);     // anything that is no integer gives 0
QString DeInt64(qint64 Valor);
qint64 ComoInt64(const QString& Texto);
QString DeValor(double Valor);             // cents, at least three digits; 0 is the empty text
double ComoValor(const QString& Texto);    // every "," and "." dropped, then hundredths
QString DeData(const QDate& Data);         // DDMMYYYY
QDate ComoData(const QString& Texto);      // DDMMYYYY or DDMMYY of the current century
QString DeHora(const QTime& Hora);         // HHNNSS; midnight is the empty text
QTime ComoHora(const QString& Texto);
QDateTime ComoTimeStampCurto(const QString& Texto);  // DDMMhhmmss of the current year
QDateTime ComoTimeStamp(const QString& Texto);       // YYYYMMDDhhmmss
QString DeBoolean(bool Valor);
bool ComoBoolean(const QString& Texto);
} // namespace InformacaoTEF

// The digits of a text, in order (documents, cheque parts).
QString DigitosTEF(const QString& Texto);

// Deletes a file, raising EVUVuTEFArquivo "Erro ao apagar o arquivo:\r\n" + name when it stays; an empty name does
// nothing.
void ApagarArquivoTEF(const QString& Arquivo);
// A client's text file as lines (Windows-1252, any line ending); a missing file raises EVUVuTEFArquivo
// "Arquivo: %s não encontrado".
QStringList LerLinhasTEF(const QString& Arquivo);
// Lines written with CR LF in Windows-1252, the file's folder made first.
void GravarLinhasTEF(const QString& Arquivo, const QStringList& Linhas);

// The key of a line: the identification with at least three digits, "-", the sequence with exactly three.
QString ChaveTEF(int Identificacao, int Sequencia);

class TVUVuTEFLinha {
public:
    int Identificacao = 0;
    int Sequencia = 0;
    QString Informacao;  // the value as text

    QString GetLinha() const;
    void SetLinha(const QString& Texto);
    QString GetChave() const;

    int AsInteger() const { return InformacaoTEF::ComoInteiro(Informacao); }
    double AsFloat() const { return InformacaoTEF::ComoValor(Informacao); }
    QDate AsDate() const { return InformacaoTEF::ComoData(Informacao); }

private:
    QString m_linha;
};

// An exchange file: line texts kept sorted and unique, and one line that every lookup loads and returns.
class TVUVuTEFArquivo {
public:
    void GravaInformacaoChave(const QString& Chave, const QString& Texto);
    void GravaInformacao(int Identificacao, int Sequencia, const QString& Texto);
    QString LeInformacao(int Identificacao, int Sequencia = 0) const;
    const TVUVuTEFLinha& LeLinha(int Identificacao, int Sequencia = 0) const;
    int AchaLinha(int Identificacao, int Sequencia) const;
    const TVUVuTEFLinha& GetLinha(int Indice) const;
    int Count() const { return int(m_linhas.size()); }
    void Clear() { m_linhas.clear(); }
    const QStringList& Linhas() const { return m_linhas; }
    void SetLinhas(const QStringList& Linhas);
    QString Texto() const { return m_linhas.join(QStringLiteral("\r\n")); }

    // Raises EVUVuTEFArquivo "Arquivo: %s não encontrado" when the file is missing.
    void LeArquivo(const QString& Arquivo);
    // Every line followed by CR LF, in Windows-1252; with DoFlushToDisk the file reaches the disk before returning.
    // OwnerOnly: created readable by its owner only (the backups of answers).
    void GravarArquivo(const QString& Arquivo, bool DoFlushToDisk = false, bool OwnerOnly = false) const;

private:
    int achaChave(const QString& Chave) const;
    QStringList m_linhas;
    mutable TVUVuTEFLinha m_cursor;
};

struct TVUVuTEFRespParcela {
    QDate Vencimento;
    double Valor = 0;
    QString NSUParcela;
};
using TVUVuTEFRespParcelas = QList<TVUVuTEFRespParcela>;

struct TVUVuTEFRespCB {
    double Acrescimo = 0;
    QDate DataPagamento, DataVencimento;
    double Desconto = 0;
    QString Documento, NSUCancelamento, NSUTransacaoCB;
    int TipoDocumento = 0;
    double ValorOriginal = 0, ValorPago = 0;
};
struct TVUVuTEFRespListaCB {
    QList<TVUVuTEFRespCB> Itens;
    double TotalTitulos = 0, TotalTitulosNaoPago = 0;
    void Clear() { *this = {}; }
};

struct TVUVuTEFRespNFCeSAT {
    QString CodCredenciadora, Autorizacao, Bandeira, CNPJCredenciadora, DonoCartao, DataExpiracao,
        UltimosQuatroDigitos;
};

enum TVUVuTEFRespParceladoPor { parcNenhum, parcADM, parcLoja };
enum TVUVuTEFRespTipoOperacao { opOutras, opAvista, opParcelado, opPreDatado };

// An answer: its lines and the fields derived from them.
class TVUVuTEFResp {
public:
    virtual ~TVUVuTEFResp() = default;

    virtual bool GetTransacaoAprovada() const { return TransacaoAprovada; }
    // A copy of another answer, whose fields are then derived again from the copied lines.
    virtual void Assign(const TVUVuTEFResp& Origem);
    virtual void ConverterConteudo() {}
    virtual void ProcessarTipoInterno(const TVUVuTEFLinha& Linha);
    virtual void Clear();

    void LeArquivo(const QString& Arquivo);
    QString LeInformacao(int Identificacao, int Sequencia = 0) const { return Conteudo.LeInformacao(Identificacao, Sequencia); }
    void SetCNFEnviado(bool Valor);
    void SetArqBackup(const QString& Valor) { ArqBackup = Valor.trimmed(); }

    QString Agencia, AgenciaDC, Autenticacao, ArqBackup, ArqRespPendente;
    bool ViaClienteReduzida = false;
    QString Banco, Cheque, ChequeDC, CMC7;
    bool CNFEnviado = false;
    QString CodigoAutorizacaoTransacao, CodigoOperadoraCelular, Conta, ContaDC;
    TVUVuTEFArquivo Conteudo;
    TVUVuTEFRespListaCB CorrespondentesBancarios;
    QDate DataCheque;
    QDateTime DataHoraTransacaoCancelada, DataHoraTransacaoComprovante, DataHoraTransacaoHost,
        DataHoraTransacaoLocal;
    QDate DataPreDatado;
    QString DocumentoPessoa, Finalizacao, Header;
    int ID = 0;
    int Moeda = 0;
    QString NomeAdministradora, NomeOperadoraCelular, NSU, NSUTransacaoCancelada;
    qint64 NumeroLoteTransacao = 0;
    QString NumeroRecargaCelular;
    int QtdLinhasComprovante = 0;
    int QtdParcelas = 0;
    QString Rede, StatusTransacao, TextoEspecialCliente, TextoEspecialOperador;
    QChar TipoPessoa = QLatin1Char(' ');
    int TipoTransacao = 0;
    QString Trailer, BIN;
    double ValorTotal = 0, ValorOriginal = 0, ValorRecargaCelular = 0, Saque = 0, Desconto = 0, TaxaServico = 0;
    QString DocumentoVinculado;
    int TipoParcelamento = 0;
    TVUVuTEFRespParcelas Parcelas;
    QStringList ImagemComprovante1aVia, ImagemComprovante2aVia;
    QDate DataVencimento;
    QString Instituicao, ModalidadePagto, ModalidadePagtoDescrita, ModalidadePagtoExtenso, CodigoRedeAutorizada;
    bool Debito = false, Credito = false, Voucher = false, Digitado = false;
    TVUVuTEFRespParceladoPor ParceladoPor = parcNenhum;
    TVUVuTEFRespTipoOperacao TipoOperacao = opOutras;
    TVUVuTEFRespNFCeSAT NFCeSAT;
    QString Estabelecimento, CodigoBandeiraPadrao;
    bool Confirmar = false;
    QString QRCode, ReferenciaExterna, IdentificacaoTransacao;
    bool TransacaoAprovada = false;

protected:
    TVUVuTEFResp() = default;
    TVUVuTEFResp(const TVUVuTEFResp&) = default;
    TVUVuTEFResp& operator=(const TVUVuTEFResp&) = default;
};

// The texts of an answer's lines fit for a log: a card holder's name, its expiry and the typed fields' values
// blanked, card numbers cut to their last four digits. `Sensiveis`: further keys ("1002-000") to blank.
QString TextoArquivoParaLog(const TVUVuTEFArquivo& Arquivo, const QStringList& Sensiveis = {});

// A value the operator typed, fit for a log: a card number keeps its last four digits, anything else none of
// its characters.
QString MascararDigitadoTEF(const QString& Texto);

} // namespace tavoren
