#pragma once
// The PAF identification and its enciphered auxiliary file: the software house, the application with its profile
// flags, the authorised printers each with its last grand total, and free lines. The file is an INI ended by a
// "CRC:" line, ciphered whole (OnCrypt/OnDeCrypt, or the built-in XOR with the key of OnGetChave or of the
// settings, ChavesPAF.h); it is saved through a temporary file renamed over the old one, the old one kept as ".bak".
// The fiscal printer component checks its printer against it through IVUVuAAC.

#include "devices/VUVuECF.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class EVUVuAAC_SemNomeArquivo : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };
class EVUVuAAC_ArqNaoEncontrado : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };
class EVUVuAAC_ArquivoInvalido : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };
class EVUVuAAC_SemChave : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };
class EVUVuAAC_SemResposta : public EVUVuAAC { using EVUVuAAC::EVUVuAAC; };

// The software house. The setters apply the field rules (digits only, first 14, trimmed; IE "ISENTO" kept).
class TVUVuECFEmpresa {
public:
    QString CNPJ, RazaoSocial, Endereco, Cep, Cidade, Uf, Telefone, Contato, Email, IE, IM;
    void SetCNPJ(const QString& v);
    void SetIE(const QString& v);
    void SetIM(const QString& v);
};

class TVUVuECFArquivo {
public:
    QString Nome, MD5;
    void SetNome(const QString& v) { Nome = v.left(40).trimmed(); }
    void SetMD5(const QString& v) { MD5 = v.left(32).trimmed().toUpper(); }
};

enum TVUVuPAFTipoFuncionamento { tpfStandAlone, tpfEmRede, tpfParametrizavel };
enum TVUVuPAFTipoDesenvolvimento { tpdComercializavel, tpdExclusivoProprio, tpdExclusivoTerceirizado };
enum TVUVuPAFTipoIntegracao { tpiRetaguarda, tpiPED, tpiAmbos, tpiNaoIntegra };

class TVUVuECFInfoPaf {
public:
    // The 31 profile flags, in the file's order; stored and restored unchanged.
    static const std::array<const char*, 31>& NomesFlags();

    QString Nome, Versao, Linguagem, BancoDados, SistemaOperacional, PerfilRequisitos, UFContribuinte;
    TVUVuECFArquivo PrincipalExe;
    TVUVuPAFTipoFuncionamento TipoFuncionamento = tpfStandAlone;
    TVUVuPAFTipoDesenvolvimento TipoDesenvolvimento = tpdComercializavel;
    TVUVuPAFTipoIntegracao IntegracaoPAFECF = tpiRetaguarda;
    std::array<bool, 31> Flags{};
    void SetVersao(const QString& v) { Versao = v.left(10).trimmed(); }
    bool& Flag(const char* Nome);
    bool RecompoeGT() const;
    bool RecompoeNumSerie() const;
};

class TVUVuAACECF {
public:
    QString NumSerie;
    int CRO = 0;
    double ValorGT = 0;  // always rounded to 2 decimals
    QDateTime DataAtualizacao;
    int CNI = 0;
    void SetValorGT(double v);
    // NumSerie|CRO|ValorGT|yyyymmddhhnnss|CNI, the GT as its shortest text with the decimal comma.
    QString AsString() const;
    // With four parts or more; three or fewer set nothing.
    void SetAsString(const QString& Texto);
};

class TVUVuECFIdentificacaoPAF {
public:
    QString NumeroLaudo, NumeroCredencimento, VersaoER;
    QDate DataLaudo;
    TVUVuECFEmpresa Empresa;
    TVUVuECFInfoPaf Paf;
    std::vector<TVUVuAACECF> ECFs;
    TVUVuECFArquivo ArquivoAutenticado;
    TVUVuAACECF& NovoECF() { return ECFs.emplace_back(); }
};

class TVUVuAAC : public IVUVuAAC {
public:
    using TVUVuAACOnCrypt = std::function<void(const QString& Conteudo, QString& Resposta)>;
    using TVUVuAACGetChave = std::function<void(QString& Chave)>;
    using TVUVuAACAntesArquivo = std::function<void(bool& Continua)>;
    using TNotify = std::function<void(TVUVuAAC* Sender)>;

    // A name without a folder is taken in the program's folder.
    QString NomeArquivoAux;
    bool CriarBAK = true;
    bool EfetuarFlush = true;
    bool GravarDadosSH = true;
    bool GravarDadosPAF = true;
    bool GravarConfigApp = true;
    bool GravarTodosECFs = true;
    QString ArqLOG;
    TVUVuECFIdentificacaoPAF IdentPAF;
    QStringList Params;
    TVUVuAACOnCrypt OnCrypt, OnDeCrypt;
    TVUVuAACGetChave OnGetChave;
    TVUVuAACAntesArquivo OnAntesAbrirArquivo, OnAntesGravarArquivo;
    TNotify OnDepoisAbrirArquivo, OnDepoisGravarArquivo;
    std::function<void(const QString& NumSerie, double& ValorGT)> VerificarRecomporValorGT;
    std::function<void(const QString& NumSerie, double ValorGT, int& CRO, int& CNI)> VerificarRecomporNumSerie;

    void AbrirArquivo();
    void GravarArqRegistro();
    bool ArquivoInvalido() const { return !m_dtHrArquivo.isValid(); }
    QString NomeCompletoArquivo() const;

    TVUVuAACECF* AchaECF(const QString& NumSerie);
    void VerificarReCarregarArquivo() override;
    int AchaIndiceECF(const QString& NumSerie) override;
    // 0 listed with the same GT (2 decimals), -1 not listed, -2 differs (ValorGT gets the stored one back).
    int VerificarGTECF(const QString& NumSerie, double& ValorGT) override;
    void AtualizarGTECF(const QString& NumSerie, double ValorGT) override;

    // The built-in cipher: each character XOR its key character, unless the two are equal; it deciphers too.
    static QByteArray Cifrar(const QByteArray& Texto, const QByteArray& Chave);
    // The INI text the file holds, with its "CRC:" line.
    QString MontarTexto() const;

private:
    // The log line, the before event and the name check that open a read and a save; false when the event cancels.
    bool Iniciar(const QString& Operacao, const TVUVuAACAntesArquivo& Antes) const;
    QByteArray chave() const;
    QByteArray cifrar(const QString& Texto) const;
    QString decifrar(const QByteArray& Dados) const;
    void GravarLog(const QString& Texto) const;

    QDateTime m_dtHrArquivo;  // invalid: not loaded, or invalid
};

} // namespace tavoren
