#pragma once
// The CliSiTef vendor library behind one object: the library file loaded with QLibrary from a configured full
// path (never through the system's search path), its eleven entry points, the texts of its return codes, the
// documents typed on the PIN pad, and how the fields the library hands over are stored in an answer and turned
// into the answer's properties.

#include "VUVuTEFDClass.h"

#include <QLibrary>
#include <QString>

#include <cstdint>

namespace tavoren {

// The setting that names the library file; empty: "CliSiTef32I" in the program's folder.
inline constexpr const char* kConfiguracaoBibliotecaCliSiTef = "TEF/CliSiTef";
QString ArquivoBibliotecaCliSiTef();

class TVUVuTEFCliSiTefAPI {
public:
    TVUVuTEFCliSiTefAPI() = default;
    ~TVUVuTEFCliSiTefAPI();
    TVUVuTEFCliSiTefAPI(const TVUVuTEFCliSiTefAPI&) = delete;
    TVUVuTEFCliSiTefAPI& operator=(const TVUVuTEFCliSiTefAPI&) = delete;

    // The library's full path; empty: the configured one (ArquivoBibliotecaCliSiTef).
    QString PathDLL;
    bool Carregada() const { return m_carregada; }
    void SetCarregada(bool Valor);

    int ConfiguraIntSiTefInterativoEx(const QString& EnderecoIP, const QString& CodigoLoja,
                                      const QString& NumeroTerminal, const QString& ParametrosAdicionais);
    int IniciaFuncaoSiTefInterativo(int Modalidade, const QString& Valor, const QString& Documento,
                                    const QString& Data, const QString& Hora, const QString& Operador,
                                    const QString& Restricoes);
    // Buffer: in, the answer to the previous command; out, the library's message or field value.
    int ContinuaFuncaoSiTefInterativo(int& ProximoComando, int& TipoCampo, int& TamanhoMinimo, int& TamanhoMaximo,
                                      QString& Buffer, int Continua);
    void FinalizaFuncaoSiTefInterativo(int Confirma, const QString& Documento, const QString& Data,
                                       const QString& Hora, const QString& ParametrosAdicionais);
    int EscreveMensagemPermanentePinPad(const QString& Mensagem);
    // Kind 1 CPF, 2 CNPJ, 3 cell phone; empty when not read.
    QString ObtemDadoPinPad(int Tipo, const QString& ChaveAcesso, const QString& Identificador);

    static QString TraduzirErroInicializacao(int Codigo);
    static QString TraduzirErroTransacao(int Codigo);

private:
    void carregarDLL();
    void descarregarDLL();
    void garantirCarregada();

    using FConfigura = int32_t (*)(const char*, const char*, const char*, int16_t, const char*);
    using FInicia = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, const char*,
                                const char*);
    using FContinua = int32_t (*)(int16_t*, int32_t*, int16_t*, int16_t*, char*, int32_t, int32_t);
    using FFinaliza = void (*)(int16_t, const char*, const char*, const char*, const char*);
    using FMensagem = int32_t (*)(const char*);
    using FDadoPinPad = int32_t (*)(const char*, const char*, const char*, char*);

    QLibrary m_biblioteca;
    bool m_carregada = false;
    FConfigura m_configura = nullptr;
    FInicia m_inicia = nullptr;
    FContinua m_continua = nullptr;
    FFinaliza m_finaliza = nullptr;
    FMensagem m_mensagem = nullptr;
    void* m_pendentes = nullptr;
    void* m_validaCodigoBarras = nullptr;
    void* m_enviaRecebe = nullptr;
    void* m_presencaPinPad = nullptr;
    FDadoPinPad m_dadoPinPad = nullptr;
    void* m_leDigito = nullptr;
};

// The CliSiTef answer: the fields of the dialogue, one line each, turned into the answer's properties.
class TVUVuTEFDRespCliSiTef : public TVUVuTEFDResp {
public:
    TVUVuTEFDRespCliSiTef() { TipoGP = gpCliSiTef; }
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    void ConverterConteudo() override;
    // One field of the library: repeatable types take the next free sequence from 1; others sequence 0.
    void GravaResposta(int TipoCampo, const QString& Valor);
    QString LeResposta(int TipoCampo, int Sequencia = 0) const;
};

// Characters outside 32..127 as "\x" and two hex digits, and back.
QString EscaparCliSiTef(const QString& Texto);
QString DesescaparCliSiTef(const QString& Texto);

// The answer lines of a client whose receipt the driver keeps itself (D-TEF, Banese, TicketCar): the control number
// as NSU (134), "T.E.F." (102) and the receipt lines joined and escaped as the first via (121).
void GravarComprovanteResposta(TVUVuTEFArquivo& Conteudo, const QString& Controle, const QStringList& Comprovante);
// The payment's internal lines of those clients: header, identifier, amount in cents, network; the document and
// the operator's text when given.
void GravarInternasResposta(TVUVuTEFArquivo& Conteudo, const QString& Header, int ID, double Valor,
                            const QString& Rede, const QString& Documento = {}, const QString& TextoOperador = {});
// Their conversion: the fields of the lines in the field-type form, escapes undone; the first via appended to the
// second, installments from 141/142. Banese reads installments and post-dated dates (505, 506) and its operator
// text (899-130); D-TEF those and its own lines (123-140, 158); TicketCar neither.
void ConverterConteudoComprovante(TVUVuTEFDResp& Resp, TVUVuTEFDTipo Cliente);

// The answer of those clients: always approved (a refusal never becomes an answer), converted as above.
template <TVUVuTEFDTipo Cliente>
class TVUVuTEFDRespComprovante : public TVUVuTEFDResp {
public:
    TVUVuTEFDRespComprovante() { TipoGP = Cliente; }
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override
    {
        return std::make_unique<TVUVuTEFDRespComprovante>(*this);
    }
    bool GetTransacaoAprovada() const override { return true; }
    void ConverterConteudo() override { ConverterConteudoComprovante(*this, Cliente); }
};
using TVUVuTEFDRespCliDTEF = TVUVuTEFDRespComprovante<gpCliDTEF>;
using TVUVuTEFDRespBanese = TVUVuTEFDRespComprovante<gpBanese>;
using TVUVuTEFDRespTicketCar = TVUVuTEFDRespComprovante<gpTicketCar>;

} // namespace tavoren
