#pragma once
// The frame of a family's document list (the NF-e's notes, the CT-e's transport documents), filled by each family
// with its own types. A document (TDocumentoDFe) holds one model with its writer and reader, the XML as generated
// or loaded, the signed XML, the writer's alerts, the result of the schema validation and the name of its file; it
// generates, signs, saves and loads itself the same way in every family. The family's document supplies, by name:
//   Excecao (type)                 its exception
//   Escritor(), Leitor()           its writer and reader (Gerador, Opcoes, IdCSRT, CSRT, GerarXml; Leitor, LerXml)
//   IdDocumento(), CodigoNumerico() the main group's Id and the key's numeric code (an int&)
//   Chave()                        the access key's digits
//   CNPJEmitente(), Assinatura()   the issuer's CNPJ and the model's signature
//   ElementoAssinado()             the document element and the signed group (a pair)
//   OpcoesEscritor(c)              the writer's options of its own family, from its configuration
//   AposAssinar()                  what follows the signature (a QR code, written outside the signed element)
//   SalvarAssinado()               whether the configuration saves a document once signed
//   SufixoArquivo(), CalcularPathArquivo()  its file's name ending and folder
//   Validar()                      its schema validation (RecusarValidacao reports a failure)
// Signing checks the issuer's CNPJ against the certificate first, always. A document once signed keeps its access
// key: generating it again never draws a new numeric code, so a sending whose answer was lost is found again by
// its key instead of becoming a second document with the same number.
//
// The list (TListaDocumentosDFe) owns the documents, generates, signs and validates them all, and loads a file or
// a text of one or more documents; the family's list supplies Add (a new document from the configuration) and
// LoadFromString (where each document of a text ends), and names its generation (GerarNFe, GerarCTe).

#include "DFeFusoHorario.h"
#include "DFeLimites.h"
#include "DFeListaDocumentos.h"
#include "DFeUtil.h"
#include "Leitor.h"

#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace tavoren::dfe {

// The print component linked to a component, or the family's exception "Componente `nome` não associado.".
template <typename Excecao, typename Impressao>
Impressao& ImpressaoAssociada(Impressao* impressao, const QString& nome)
{
    if (!impressao)
        throw Excecao(QStringLiteral("Componente ") + nome + QStringLiteral(" não associado."));
    return *impressao;
}

template <typename Documento, typename Lista>
class TDocumentoDFe {
public:
    TDocumentoDFe(const TDocumentoDFe&) = delete;
    TDocumentoDFe& operator=(const TDocumentoDFe&) = delete;

    QString Alertas;               // the writer's alerts of the last generation, one a line
    QString ErroValidacao;         // of the last validation
    QString ErroValidacaoCompleto; // the same with the validator's text
    QString NomeArq;               // the document's file, once saved or loaded

    // The generated or loaded XML, always with the UTF-8 declaration.
    const QString& XMLOriginal() const { return m_xmlOriginal; }
    // Takes a text as the document's XML (declared UTF-8); it is also the signed XML when it carries a signature.
    void SetXMLOriginal(const QString& xml)
    {
        m_xmlOriginal = ComDeclaracaoUTF8(xml);
        m_xmlAssinado = TemAssinatura(m_xmlOriginal) ? m_xmlOriginal : QString();
    }
    const QString& XMLAssinado() const { return m_xmlAssinado; }
    // The signed XML, signing first when there is none.
    QString GetXMLAssinado()
    {
        if (m_xmlAssinado.isEmpty())
            Proprio().Assinar();
        return m_xmlAssinado;
    }

    // The writer's run with the configuration's options; a document saved under its key follows a new key.
    QString GerarXML()
    {
        Documento& d = Proprio();
        auto& c = Configuracoes();
        auto& w = d.Escritor();
        const QString idAnterior = d.IdDocumento();
        // A signed document keeps its key: a code cleared since is taken back from the key it was signed with.
        if (int& codigo = d.CodigoNumerico(); !m_chaveAssinada.isEmpty() && codigo <= 0)
            codigo = ExtrairCodigoChave(m_chaveAssinada);

        TGeradorOpcoes& g = w.Gerador.Opcoes;
        g.FormatoAlerta = c.Geral().FormatoAlerta();
        g.RetirarAcentos = c.Geral().RetirarAcentos;
        g.RetirarEspacos = c.Geral().RetirarEspacos;
        g.IdentarXML = c.Geral().IdentarXML;
        g.QuebraLinha = c.WebServices().QuebradeLinha;
        w.Opcoes.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
        w.Opcoes.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
        d.OpcoesEscritor(c);
        TimeZoneConfGlobal() = c.WebServices().TimeZoneConf;
        w.IdCSRT = c.RespTec().IdCSRT;
        w.CSRT = c.RespTec().CSRT;

        w.GerarXml();
        SetXMLOriginal(w.Gerador.ArquivoFormatoXML);
        if (!NomeArq.isEmpty() && d.IdDocumento() != idAnterior)
            NomeArq = CalcularNomeArquivoCompleto({}, QFileInfo(NomeArq).path());
        Alertas = w.Gerador.ListaDeAlertas.join(u'\n');
        return m_xmlOriginal;
    }

    // Checks the issuer's CNPJ against the certificate, generates, signs, takes the signature's values into the
    // model, lets the family finish the document and saves the signed document when the configuration asks.
    void Assinar()
    {
        Documento& d = Proprio();
        auto& componente = Componente();
        // The issuer must be the certificate's company (its CNPJ root), whatever handlers the component has.
        if (const QString recusa = ConferirEmitenteCertificado(componente.SSL, d.CNPJEmitente()); !recusa.isEmpty())
            throw typename Documento::Excecao(recusa);

        GerarXML();
        const auto [elemento, grupo] = d.ElementoAssinado();
        SetXMLOriginal(componente.SSL.Assinar(m_xmlOriginal, elemento, grupo));
        // The signature's values into the model, so that generating again writes the same signature.
        LerValoresAssinatura(m_xmlAssinado, d.Assinatura());
        m_chaveAssinada = d.Chave();
        d.AposAssinar();

        if (Configuracoes().Arquivos().Salvar && d.SalvarAssinado()) {
            if (NomeArq.isEmpty())
                NomeArq = CalcularNomeArquivoCompleto();
            componente.Gravar(NomeArq, m_xmlAssinado);
        }
    }

    // Loads one document's XML (bare or processed) into the model.
    bool LerXML(const QString& xml)
    {
        Documento& d = Proprio();
        SetXMLOriginal(xml);
        d.Leitor().Leitor.Arquivo = xml;
        d.Leitor().LerXml();
        if (!m_xmlAssinado.isEmpty())
            m_chaveAssinada = d.Chave();
        return true;
    }

    bool GravarXML(const QString& nomeArquivo = {}, const QString& pathArquivo = {})
    {
        if (m_xmlOriginal.isEmpty())
            GerarXML();
        NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
        return Componente().Gravar(NomeArq, m_xmlOriginal);
    }

    // The key + the family's ending ("-nfe.xml"); without a key the family's exception.
    QString CalcularNomeArquivo() const
    {
        const QString id = Proprio().Chave();
        if (id.isEmpty())
            throw typename Documento::Excecao(QStringLiteral("ID Inválido. Impossível Salvar XML"));
        return id + Documento::SufixoArquivo();
    }

    // A name with a folder stands as it is; else in `pathArquivo`, or in the family's folder of the document.
    QString CalcularNomeArquivoCompleto(const QString& nomeArquivo = {}, const QString& pathArquivo = {})
    {
        const QString nome = nomeArquivo.isEmpty() ? CalcularNomeArquivo() : nomeArquivo;
        if (nome.contains(u'/'))
            return nome;
        if (!pathArquivo.isEmpty())
            return (pathArquivo.endsWith(u'/') ? pathArquivo : pathArquivo + u'/') + nome;
        return Proprio().CalcularPathArquivo() + nome;
    }

protected:
    explicit TDocumentoDFe(Lista& lista) : m_lista(lista) {}
    ~TDocumentoDFe() = default;

    auto& Componente() const { return m_lista.Componente(); }
    auto& Configuracoes() const { return m_lista.Configuracoes(); }

    // A folder as the file names are joined to it: with its closing '/'.
    static QString ComBarra(QString pasta)
    {
        if (!pasta.endsWith(u'/'))
            pasta += u'/';
        return pasta;
    }

    // A failed validation: ErroValidacao is `abertura` and the writer's alerts, ErroValidacaoCompleto the same with
    // the validator's `falha`, the lines broken by `quebra`; the family's exception carries either as configured.
    [[noreturn]] void RecusarValidacao(const QString& abertura, const QString& falha, const QString& quebra)
    {
        ErroValidacao = abertura + quebra + Alertas;
        ErroValidacaoCompleto = ErroValidacao + quebra + falha;
        throw typename Documento::Excecao(Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto
                                                                                 : ErroValidacao);
    }
    void ValidacaoAceita()
    {
        ErroValidacao.clear();
        ErroValidacaoCompleto.clear();
    }

    template <typename, typename, typename, typename>
    friend class TListaDocumentosDFe;

    Lista& m_lista;
    QString m_xmlOriginal;
    QString m_xmlAssinado;
    QString m_chaveAssinada; // the key the document was signed with

private:
    Documento& Proprio() { return static_cast<Documento&>(*this); }
    const Documento& Proprio() const { return static_cast<const Documento&>(*this); }
};

template <typename Lista, typename Documento, typename Componente_, typename Excecao>
class TListaDocumentosDFe {
public:
    TListaDocumentosDFe(const TListaDocumentosDFe&) = delete;
    TListaDocumentosDFe& operator=(const TListaDocumentosDFe&) = delete;

    Documento& Items(int i) { return *m_itens.at(size_t(i)); }
    Documento& operator[](int i) { return Items(i); }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }

    // Takes every document out, in order, leaving the list empty; Devolver puts documents taken from this list back
    // at its end (one of another list raises the family's exception). A sending request takes the whole list, so a
    // list longer than one batch is sent a part at a time this way.
    std::vector<std::unique_ptr<Documento>> Retirar() { return std::exchange(m_itens, {}); }
    void Devolver(std::vector<std::unique_ptr<Documento>> documentos)
    {
        // A document answers to its own list's component and configuration.
        for (const std::unique_ptr<Documento>& d : documentos)
            if (!d || &d->m_lista != static_cast<const Lista*>(this))
                throw Excecao(QStringLiteral("Documento de outra lista."));
        for (std::unique_ptr<Documento>& d : documentos)
            m_itens.push_back(std::move(d));
    }

    void Assinar()
    {
        for (auto& d : m_itens)
            d->Assinar();
    }
    void Validar()
    {
        for (auto& d : m_itens)
            d->Validar();
    }

    // Reads a file holding one or more documents (bare or processed, one after another); each document added gets
    // the file's name. True when the list then holds a document.
    bool LoadFromFile(const QString& caminhoArquivo, bool gerar = false)
    {
        const int antes = Count();
        const bool ok = static_cast<Lista&>(*this).LoadFromString(
            TextoXML(LerArquivoXML(caminhoArquivo, Lista::kTipoXML)), gerar);
        if (ok)
            for (int i = antes; i < Count(); ++i)
                Items(i).NomeArq = caminhoArquivo;
        return ok;
    }

    Componente_& Componente() const { return m_componente; }

protected:
    // `owner` must be the family's component (`nomeComponente`); anything else raises the family's exception.
    TListaDocumentosDFe(QObject* owner, const QString& nomeComponente) : m_componente(ComponenteDe(owner, nomeComponente)) {}
    ~TListaDocumentosDFe() = default;

    // A new document at the end, made by the family's list.
    Documento& Novo()
    {
        m_itens.push_back(std::make_unique<Documento>(static_cast<Lista&>(*this)));
        return *m_itens.back();
    }
    void Excluir(int i) { m_itens.erase(m_itens.begin() + i); }
    void GerarTodos()
    {
        for (auto& d : m_itens)
            d->GerarXML();
    }

    // A text of documents as LoadFromString splits it: without byte-order mark or XML declarations, trimmed.
    static QString SemDeclaracoes(const QString& xml)
    {
        static const QRegularExpression declaracoes(QStringLiteral(R"(<\?xml[^>]*\?>)"));
        QString resto = xml;
        if (resto.startsWith(QChar(0xFEFF)))
            resto.remove(0, 1);
        resto.remove(declaracoes);
        return resto.trimmed();
    }
    // One document of a loaded text added (through the family's Add) and read, generated again when asked.
    void AdicionarLido(const QString& documento, bool gerar)
    {
        Documento& d = static_cast<Lista&>(*this).Add();
        try {
            d.LerXML(documento);
            if (gerar)
                d.GerarXML();
        } catch (...) {
            // A document that cannot be read leaves nothing half-read in the list.
            m_itens.pop_back();
            throw;
        }
    }

    Componente_& m_componente;
    std::vector<std::unique_ptr<Documento>> m_itens;

private:
    static Componente_& ComponenteDe(QObject* owner, const QString& nome)
    {
        auto* c = qobject_cast<Componente_*>(owner);
        if (!c)
            throw Excecao(QStringLiteral("AOwner deve ser do tipo ") + nome);
        return *c;
    }
};

} // namespace tavoren::dfe
