#pragma once
// The requests the NF-e and CT-e families run alike, each a frame over the family's own request base (`Base`, a
// TNFeWebService or TCTeWebService: its identity, the component's status, the services file) that the family fills
// with what is its own:
// - TStatusServicoDFe, whether the authority's service runs: the answer's times, average wait and remark, the wait
//   before a receipt query adjusted to the average when configured, the log; the family writes the message and
//   names the answer's elements and success codes.
// - TEnvioLoteDFe, the sending of a batch (asynchronous, answered by a receipt) or of one document (synchronous,
//   answered by its protocol): the batch's number, the receipt, the protocol, the times, the lost answer, the files'
//   prefix; the family writes the message, reads the answer into its documents and says when it sends a batch.
// - TConsultaCadastroDFe, a state's taxpayer registry (ConsCad, in nfeDadosMsg; the body element consultaCadastro
//   with the request wrapped in nfeDadosMsg where ServicoMT says so). The family finds the state (m_uf) and the
//   address, says when Mato Grosso's form applies, names the answer's elements and keeps the query's time.
// - TDistribuicaoDFeFrame, the national distribution (distDFeInt) from the last NSU, by one NSU or by access key:
//   the family names its message (TMensagemDistribuicao) and the answer's elements, gives the key asked for and
//   files each document read (Arquivar); a document not filed is listed in Recusados by its NSU.
// - TConsultaProtocoloDFe, the consultation of one document by its access key: the key kept as its digits (the
//   family's exception for one that is not a key), the answer's protocol and time, the events refused, the files'
//   prefix and the log; the family builds the message, reads the answer into its documents and saves the events.
// - TInutilizacaoDFeFrame, disabling a range of numbers: the range asked for, the answer's protocol and processed
//   document's name, the files' prefix (the digits of the Id) and the log; the family writes and reads the
//   messages and files the processed document.

#include "Configuracoes.h"
#include "DFeDistribuicao.h"
#include "DFeMensagens.h"
#include "DFeResposta.h"
#include "DFeUtil.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

#include <functional>
#include <memory>
#include <utility>

namespace tavoren::dfe {

template <typename Base>
class TStatusServicoDFe : public Base {
public:
    using Base::Base;

    QDateTime dhRecbto;
    int TMed = 0;
    QDateTime dhRetorno;
    QString xObs;

protected:
    void Limpar() override
    {
        Base::Limpar();
        dhRecbto = {};
        TMed = 0;
        dhRetorno = {};
        xObs.clear();
    }
    // The answer `r` (already read) into the request: its header, `recebimento` as its receipt time, the reason
    // and the remark as Msg (on lines broken by `quebra`), and the average wait as the wait before a receipt query
    // when AjustaAguardaConsultaRet is on.
    void LerStatus(const TRetConsStatServ& r, const QDateTime& recebimento, const QString& quebra)
    {
        this->CopiarCabecalho(r);
        dhRecbto = recebimento;
        TMed = r.tMed;
        dhRetorno = r.dhRetorno;
        xObs = r.xObs;
        this->Msg = this->xMotivo + quebra + xObs;
        TWebServicesConf& ws = this->Configuracoes.WebServices();
        if (ws.AjustaAguardaConsultaRet)
            ws.AguardarConsultaRet = quint32(std::max(TMed, 0)) * 1000;
    }
    QString GerarMsgLog() override
    {
        using resposta::DataBR;
        return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2\r\nVersão Aplicativo: %3 \r\nStatus Código: %4\r\n"
                              "Status Descrição: %5\r\nUF: %6\r\nRecebimento: %7\r\nTempo Médio: %8\r\nRetorno: "
                              "%9\r\nObservação: %10\r\n")
            .arg(this->versao, TpAmbToStr(this->TpAmb), this->verAplic, QString::number(this->cStat), this->xMotivo,
                 CUFToUF(this->cUF), DataBR(dhRecbto), QString::number(TMed), DataBR(dhRetorno))
            .arg(xObs);
    }
};

template <typename Base>
class TEnvioLoteDFe : public Base {
public:
    using Base::Base;

    QString Lote;
    QString Recibo;    // nRec of an asynchronous answer
    QDateTime dhRecbto;
    int TMed = 0;
    QString Protocolo; // nProt of a synchronous answer
    bool Sincrono = false;
    // The answer never came: it may have been processed. Consult the documents by key before sending again.
    bool RespostaDesconhecida = false;

    QString GetLote() const { return Lote.trimmed(); }
    QString GetRecibo() const { return Recibo.trimmed(); }

protected:
    void Limpar() override
    {
        Base::Limpar();
        TMed = 0;
        Recibo.clear();
        dhRecbto = {};
        Protocolo.clear();
        RespostaDesconhecida = false;
    }
    // A batch's files are named by its number; a synchronous answer's by the receipt ("pro-rec") or the batch
    // ("pro-lot").
    QString GerarPrefixoArquivo() override
    {
        if (Assincrono())
            return GetLote();
        if (!Recibo.isEmpty()) {
            this->ArqResp = QStringLiteral("pro-rec");
            return GetRecibo();
        }
        this->ArqResp = QStringLiteral("pro-lot");
        return GetLote();
    }
    // The answer was lost on its way (RespostaPerdida): marked RespostaDesconhecida, and true.
    bool MarcarRespostaPerdida()
    {
        if (!this->RespostaPerdida())
            return false;
        RespostaDesconhecida = true;
        return true;
    }
    // The family sends a batch answered by a receipt.
    virtual bool Assincrono() const = 0;
};

template <typename Base>
class TConsultaCadastroDFe : public Base {
public:
    using Base::Base;

    QString UF; // '' asks the configured state
    QString IE;
    QString CNPJ;
    QString CPF;
    TRetConsCad RetConsCad;

protected:
    void Limpar() override
    {
        Base::Limpar();
        RetConsCad = {};
    }
    void InicializarServico() override
    {
        Base::InicializarServico();
        m_elementoCorpo = this->ElementoCorpo;
        this->ElementoCorpo = ServicoMT() ? QStringLiteral("consultaCadastro") : QStringLiteral("nfeDadosMsg");
    }
    void FinalizarServico() override
    {
        Base::FinalizarServico();
        this->ElementoCorpo = m_elementoCorpo;
    }
    void DefinirDadosMsg() override
    {
        TConsCad cons;
        cons.UF = m_uf;
        cons.IE = IE;
        cons.CNPJ = CNPJ;
        cons.CPF = CPF;
        cons.Versao = this->VersaoServico;
        this->DadosMsg = cons.GerarXML();
        if (ServicoMT())
            this->DadosMsg = QStringLiteral("<nfeDadosMsg>") + this->DadosMsg + QStringLiteral("</nfeDadosMsg>");
    }
    // The answer in RetWS read into RetConsCad and its header; true when one or more entries were found (111, 112).
    bool LerCadastro()
    {
        RetConsCad.XmlRetorno = this->RetWS;
        RetConsCad.LerXml();
        this->CopiarCabecalho(RetConsCad);
        return this->cStat == 111 || this->cStat == 112;
    }
    QString GerarMsgLog() override
    {
        return this->LinhasLog({{u"Versão Layout", this->versao},
                                {u"Versão Aplicativo", this->verAplic},
                                {u"Status Código", QString::number(this->cStat)},
                                {u"Status Descrição", this->xMotivo},
                                {u"UF", CUFToUF(this->cUF)},
                                {u"Consulta", resposta::DataBR(RetConsCad.dhCons)}});
    }

    // Mato Grosso's form of the request (from the state found by DefinirURL).
    virtual bool ServicoMT() const = 0;

    QString m_uf; // the state asked, set by the family's DefinirURL

private:
    QString m_elementoCorpo; // the body element before the call
};

// A family's distribution message: the answer's kind ("NFe"), the SOAP body element, the message's namespace
// attribute, its data element and the names of the key's group and field.
struct TMensagemDistribuicao {
    QString Tipo;
    QString ElementoCorpo;
    QString AtributoNameSpace;
    QString ElementoDados;
    QString GrupoChave;
    QString CampoChave;
};

template <typename Base>
class TDistribuicaoDFeFrame : public Base {
public:
    template <typename Componente, typename Identidade>
    TDistribuicaoDFeFrame(Componente& componente, Identidade identidade, TMensagemDistribuicao mensagem)
        : Base(componente, std::move(identidade))
        , m_mensagem(std::move(mensagem))
        , m_retorno(std::make_unique<TRetDistDFeInt>(m_mensagem.Tipo))
    {
    }

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString NomeArq;       // the file name of the document being filed
    QStringList ListaArqs; // the names formed for the documents
    // Documents not filed (too large, not XML, a key or Id that names no file ...), "NSU: why".
    QStringList Recusados;
    // Told of each document of the answer once it is read and filed, while its XML is held.
    std::function<void(const TdocZipCollectionItem&)> AoDocumento;
    // The answer, made anew for each request.
    TRetDistDFeInt& RetDistDFeInt() { return *m_retorno; }

protected:
    void Limpar() override
    {
        Base::Limpar();
        this->ElementoCorpo = m_mensagem.ElementoCorpo;
        m_retorno = std::make_unique<TRetDistDFeInt>(m_mensagem.Tipo);
        NomeArq.clear();
        ListaArqs.clear();
        Recusados.clear();
    }
    void DefinirDadosMsg() override
    {
        TDistDFeInt pedido(this->VersaoServico, m_mensagem.AtributoNameSpace, m_mensagem.ElementoDados,
                           m_mensagem.GrupoChave, m_mensagem.CampoChave, true);
        this->AjustarOpcoes(pedido.Gerador.Opcoes);
        pedido.tpAmb = this->Configuracoes.WebServices().Ambiente;
        pedido.cUFAutor = cUFAutor;
        pedido.CNPJCPF = CNPJCPF.trimmed();
        pedido.ultNSU = ultNSU.trimmed();
        pedido.NSU = NSU.trimmed();
        pedido.chDFe = ChaveConsultada().trimmed();
        pedido.GerarXML();
        this->DadosMsg = pedido.Gerador.ArquivoFormatoXML;
    }
    // The answer in RetWS read, each document filed by the family and told to AoDocumento.
    bool LerDistribuicao()
    {
        return this->LerRespostaDistribuicao(*m_retorno, Recusados, [this](TdocZipCollectionItem& d) {
            Arquivar(d);
            if (AoDocumento)
                AoDocumento(d);
        });
    }
    QString GerarMsgLog() override { return this->LogDistribuicao(*m_retorno); }

    // The access key asked for (chNFe, chCTe).
    virtual QString ChaveConsultada() const = 0;
    // Files one document read from the answer, or lists it in Recusados.
    virtual void Arquivar(TdocZipCollectionItem& d) = 0;
    // A document refused: "NSU: why" in Recusados.
    void Recusar(const TdocZipCollectionItem& d, const QString& porque) { Recusados << d.NSU + QStringLiteral(": ") + porque; }

private:
    TMensagemDistribuicao m_mensagem;
    std::unique_ptr<TRetDistDFeInt> m_retorno;
};

template <typename Base, typename Excecao>
class TConsultaProtocoloDFe : public Base {
public:
    using Base::Base;

    QString Protocolo;
    QDateTime DhRecbto;
    bool ExtrairEventos = false;  // save each event of the answer as a file of its own
    QStringList EventosRecusados; // events whose Id names no file: not saved

protected:
    void Limpar() override
    {
        Base::Limpar();
        Protocolo.clear();
        DhRecbto = {};
        EventosRecusados.clear();
    }
    // The digits of an access key; the family's exception "Chave \"...\" inválida." for one that is not.
    void DefinirChave(const QString& chave)
    {
        if (chave == m_chave)
            return;
        const QString digitos = SomenteDigitos(chave);
        if (!ValidarChaveAcessoDFe(digitos))
            throw Excecao(QStringLiteral("Chave \"") + chave + QStringLiteral("\" inválida."));
        m_chave = digitos;
    }
    QString GerarPrefixoArquivo() override { return m_chave.trimmed(); }
    QString GerarMsgLog() override
    {
        return this->LinhasLog({{u"Versão Layout", this->versao},
                                {u"Identificador", m_chave},
                                {u"Ambiente", TpAmbToStr(this->TpAmb)},
                                {u"Versão Aplicativo", this->verAplic},
                                {u"Status Código", QString::number(this->cStat)},
                                {u"Status Descrição", this->xMotivo},
                                {u"UF", CUFToUF(this->cUF)},
                                {u"Chave Acesso", m_chave},
                                {u"Recebimento", resposta::DataBR(DhRecbto)},
                                {u"Protocolo", Protocolo},
                                {u"Digest Value", DigestValue()}});
    }
    // The answer's protocol's digest.
    virtual QString DigestValue() const = 0;

    QString m_chave;
};

template <typename Base>
class TInutilizacaoDFeFrame : public Base {
public:
    using Base::Base;

    QString ID; // composed with the request
    QString Protocolo;
    int Modelo = 0;
    int Serie = 0;
    QString CNPJ;
    int Ano = 0;
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    QString NomeArquivo; // the processed document's file

protected:
    QString GerarPrefixoArquivo() override { return SomenteDigitos(ID); }
    QString GerarMsgLog() override
    {
        return this->CabecalhoLog() +
               this->LinhasLog({{u"UF", CUFToUF(this->cUF)}, {u"Recebimento", resposta::DataBR(Recebimento())}});
    }
    // The answer's time of receipt (dhRecbto).
    virtual QDateTime Recebimento() const = 0;
};

} // namespace tavoren::dfe
