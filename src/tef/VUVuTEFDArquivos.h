#pragma once
// The card-payment clients that speak the file-exchange protocol. Each has its request, answer, status and
// temporary files and its program under one configured folder (the setting "TEF/PastaClientes", else the program's
// folder), in the sub-folders the client installs. Twelve differ only in those defaults; Dial/Scope-Getcard and
// PayGo add the automation's identification and capabilities and read their own answer lines; Auttar marks a
// request made while another card is pending.

#include "VUVuTEFDClass.h"

namespace tavoren {

inline constexpr const char* kConfiguracaoPastaClientesTEF = "TEF/PastaClientes";

// The folder under which the file-exchange clients live.
QString PastaClientesTEF();
// A client's file under that folder ("TEF_DIAL/req/intpos.001"); an empty name stays empty.
QString ArquivoPastaClientesTEF(const char* relativo);

// The defaults of one file-exchange client, relative to the clients' folder.
struct TVUVuTEFDPadraoArquivos {
    TVUVuTEFDTipo Tipo;
    const char* Nome;
    const char *ArqReq, *ArqResp, *ArqSTS, *ArqTemp, *GPExeName;
};
// nullptr for a kind that is no file-exchange client.
const TVUVuTEFDPadraoArquivos* PadraoArquivosTEF(TVUVuTEFDTipo Tipo);

// The answers of Dial/Scope-Getcard and PayGo: which copies the client printed, the short customer copy,
// the payment's kind and its confirmation from the 7xx lines.
class TVUVuTEFDRespScopeGetcard : public TVUVuTEFDRespTXT {
public:
    explicit TVUVuTEFDRespScopeGetcard(TVUVuTEFDTipo Tipo = gpTefDialScopeGetcard) { TipoGP = Tipo; }
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    void ConverterConteudo() override;
    void ProcessarTipoInterno(const TVUVuTEFLinha& Linha) override;
};

// PayGo's answer also names the network (by its code in the PayGo networks table) and the card.
class TVUVuTEFDRespPayGo : public TVUVuTEFDRespScopeGetcard {
public:
    TVUVuTEFDRespPayGo() : TVUVuTEFDRespScopeGetcard(gpPayGo) {}
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    void ProcessarTipoInterno(const TVUVuTEFLinha& Linha) override;
};

class TVUVuTEFDDialScopeGetcard : public TVUVuTEFDClassTXT {
public:
    explicit TVUVuTEFDDialScopeGetcard(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo = gpTefDialScopeGetcard);
    bool SuportaViasDiferenciadas = true;

    void AdicionarIdentificacao() override;
    void FinalizarRequisicao() override;
    void ProcessarResposta() override;
    std::unique_ptr<TVUVuTEFDResp> CriarResposta(TVUVuTEFDTipo Tipo) const override;
    // The automation's capabilities of line 706.
    virtual int Capacidades() const;

protected:
    virtual QString CodigoIdentificacao() const { return QStringLiteral("210"); }
};

class TVUVuTEFDPayGo : public TVUVuTEFDDialScopeGetcard {
public:
    explicit TVUVuTEFDPayGo(TVUVuTEFD& Owner);
    bool SuportaReajusteValor = false;
    bool SuportaNSUEstendido = true;

    void Inicializar() override;
    void FinalizarRequisicao() override;
    std::unique_ptr<TVUVuTEFDResp> CriarResposta(TVUVuTEFDTipo Tipo) const override;
    int Capacidades() const override;

protected:
    QString CodigoIdentificacao() const override { return QStringLiteral("225"); }
};

class TVUVuTEFDAuttar : public TVUVuTEFDClassTXT {
public:
    explicit TVUVuTEFDAuttar(TVUVuTEFD& Owner) : TVUVuTEFDClassTXT(Owner, gpTefAuttar) {}
    void FinalizarRequisicao() override;
};

} // namespace tavoren
