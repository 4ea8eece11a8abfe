#include "NotasFiscais.h"

#include "NFeException.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeListaDocumentos.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeUtil.h"
#include "dfe/Leitor.h"
#include "nfe/ws/VUVuNFe.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {

TVUVuNFe& ComponenteNFe(QObject* owner)
{
    auto* c = qobject_cast<TVUVuNFe*>(owner);
    if (!c)
        throw EVUVuNFeException(u"AOwner deve ser do tipo TVUVuNFe"_s);
    return *c;
}

} // namespace

// ---- one document -----------------------------------------------------------------------------------------------

NotaFiscal::NotaFiscal(TNotasFiscais& lista)
    : m_lista(lista)
{
}

TVUVuNFe& NotaFiscal::Componente() const
{
    return m_lista.Componente();
}

TConfiguracoesNFe& NotaFiscal::Configuracoes() const
{
    return m_lista.Configuracoes();
}

bool NotaFiscal::Confirmada() const
{
    return TVUVuNFe::CstatConfirmada(CStat());
}

bool NotaFiscal::Processada() const
{
    return TVUVuNFe::CstatProcessado(CStat());
}

QString NotaFiscal::NumID() const
{
    return SomenteDigitos(NFe.infNFe.Id);
}

void NotaFiscal::SetXMLOriginal(const QString& xml)
{
    m_xmlOriginal = ComDeclaracaoUTF8(xml);
    m_xmlAssinado = TemAssinatura(m_xmlOriginal) ? m_xmlOriginal : QString();
}

QString NotaFiscal::GetXMLAssinado()
{
    if (m_xmlAssinado.isEmpty())
        Assinar();
    return m_xmlAssinado;
}

QString NotaFiscal::GerarXML()
{
    TConfiguracoesNFe& c = Configuracoes();
    const QString idAnterior = NFe.infNFe.Id;
    // A signed document keeps its key: a code cleared since is taken back from the key it was signed with.
    if (!m_chaveAssinada.isEmpty() && NFe.Ide.cNF <= 0)
        NFe.Ide.cNF = ExtrairCodigoChave(m_chaveAssinada);

    dfe::TGeradorOpcoes& g = NFeW.Gerador.Opcoes;
    g.FormatoAlerta = c.Geral().FormatoAlerta();
    g.RetirarAcentos = c.Geral().RetirarAcentos;
    g.RetirarEspacos = c.Geral().RetirarEspacos;
    g.IdentarXML = c.Geral().IdentarXML;
    g.QuebraLinha = c.WebServices().QuebradeLinha;
    NFeW.Opcoes.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    NFeW.Opcoes.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    NFeW.Opcoes.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios;
    NFeW.Opcoes.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938;
    NFeW.Opcoes.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906;
    NFeW.Opcoes.GerarTXTSimultaneamente = false;
    TimeZoneConfGlobal() = c.WebServices().TimeZoneConf;
    NFeW.IdCSRT = c.RespTec().IdCSRT;
    NFeW.CSRT = c.RespTec().CSRT;

    NFeW.GerarXml();
    SetXMLOriginal(NFeW.Gerador.ArquivoFormatoXML);
    if (!NomeArq.isEmpty() && NFe.infNFe.Id != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto({}, QFileInfo(NomeArq).path());
    Alertas = NFeW.Gerador.ListaDeAlertas.join(u'\n');
    return m_xmlOriginal;
}

void NotaFiscal::Assinar()
{
    TVUVuNFe& componente = Componente();
    TConfiguracoesNFe& c = Configuracoes();
    // The issuer must be the certificate's company (its CNPJ root), whatever handlers the component has.
    if (const QString recusa = ConferirEmitenteCertificado(componente.SSL, NFe.Emit.CNPJCPF); !recusa.isEmpty())
        throw EVUVuNFeException(recusa);

    GerarXML();
    SetXMLOriginal(componente.SSL.Assinar(m_xmlOriginal, u"NFe"_s, u"infNFe"_s));

    // The signature's values into the model, so that generating again writes the same signature.
    TSignature& s = NFe.signature;
    LerValoresAssinatura(m_xmlAssinado, s);
    m_chaveAssinada = NumID();

    if (NFe.Ide.modelo == 65) {
        const QString destinatario = !NFe.Dest.idEstrangeiro.isEmpty() ? NFe.Dest.idEstrangeiro
                                                                       : SomenteDigitos(NFe.Dest.CNPJCPF).trimmed();
        NFe.infNFeSupl.qrCode = componente.GetURLQRCode(NFe.Ide.cUF, NFe.Ide.tpAmb, NumID(), destinatario, NFe.Ide.dEmi,
                                                        NFe.Total.ICMSTot.vNF, NFe.Total.ICMSTot.vICMS, s.DigestValue,
                                                        NFe.infNFe.versao);
        if (NFe.infNFe.versao >= 4.00)
            NFe.infNFeSupl.urlChave = componente.GetURLConsultaNFCe(NFe.Ide.cUF, NFe.Ide.tpAmb, NFe.infNFe.versao);
        // The supplementary group stands outside the signed element: the document is written again with the
        // signature it has.
        GerarXML();
    }

    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasNFeProcessadas) {
        if (NomeArq.isEmpty())
            NomeArq = CalcularNomeArquivoCompleto();
        componente.Gravar(NomeArq, m_xmlAssinado);
    }
}

void NotaFiscal::Validar()
{
    TVUVuNFe& componente = Componente();
    const QString xml = m_xmlAssinado.isEmpty() ? m_xmlOriginal : m_xmlAssinado;
    bool ok = false;
    const TdfeVersaoDF versao = DblToVersaoDF(ok, NFe.infNFe.versao);
    const bool autorizacao =
        TVUVuNFe::EhAutorizacao(versao, NFe.Ide.modelo == 65 ? moNFCe : moNFe, NFe.Ide.cUF);
    const QString elemento = ExtrairGrupoDFe(xml, u"NFe"_s, kNameSpaceNFe);
    QString falha;
    bool valido = false;
    if (elemento.isEmpty()) {
        falha = u"NFe não encontrada no XML"_s;
    } else {
        const QString schema = componente.GerarNomeArqSchema(autorizacao ? snAutorizacao : snRecepcao, NFe.infNFe.versao);
        valido = componente.SSL.Validar(elemento, schema, falha);
    }
    if (valido) {
        ErroValidacao.clear();
        ErroValidacaoCompleto.clear();
        return;
    }
    ErroValidacao = u"Falha na validação dos dados da nota: "_s + QString::number(NFe.Ide.nNF) + u'\n' + Alertas;
    ErroValidacaoCompleto = ErroValidacao + u'\n' + falha;
    throw EVUVuNFeException(Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

bool NotaFiscal::LerXML(const QString& xml)
{
    SetXMLOriginal(xml);
    NFeR.Leitor.Arquivo = xml;
    NFeR.LerXml();
    if (!m_xmlAssinado.isEmpty())
        m_chaveAssinada = NumID();
    return true;
}

bool NotaFiscal::GravarXML(const QString& nomeArquivo, const QString& pathArquivo)
{
    if (m_xmlOriginal.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    return Componente().Gravar(NomeArq, m_xmlOriginal);
}

QString NotaFiscal::CalcularNomeArquivo() const
{
    const QString id = NumID();
    if (id.isEmpty())
        throw EVUVuNFeException(u"ID Inválido. Impossível Salvar XML"_s);
    return id + u"-nfe.xml"_s;
}

QString NotaFiscal::CalcularPathArquivo()
{
    TArquivosConfNFe& a = Configuracoes().Arquivos();
    const QDateTime data = a.EmissaoPathNFe ? NFe.Ide.dEmi : QDateTime::currentDateTime();
    QString pasta = a.GetPathNFe(data, NFe.Emit.CNPJCPF, NFe.Emit.IE, NFe.Ide.modelo);
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

QString NotaFiscal::CalcularNomeArquivoCompleto(const QString& nomeArquivo, const QString& pathArquivo)
{
    const QString nome = nomeArquivo.isEmpty() ? CalcularNomeArquivo() : nomeArquivo;
    QString pasta;
    if (nome.contains(u'/'))
        return nome;
    if (!pathArquivo.isEmpty())
        pasta = pathArquivo.endsWith(u'/') ? pathArquivo : pathArquivo + u'/';
    else
        pasta = CalcularPathArquivo();
    return pasta + nome;
}

TVUVuDFeDANFeReport& NotaFiscal::DANFE() const
{
    TVUVuDFeDANFeReport* danfe = Componente().DANFE();
    if (!danfe)
        throw EVUVuNFeException(u"Componente DA"_s + (NFe.Ide.modelo == 65 ? u"NFCe"_s : u"NFe"_s) + u" não associado."_s);
    return *danfe;
}

void NotaFiscal::Imprimir()
{
    DANFE().ImprimirDANFE(&NFe);
}

void NotaFiscal::ImprimirPDF()
{
    DANFE().ImprimirDANFEPDF(&NFe);
}

// ---- the list ---------------------------------------------------------------------------------------------------

TNotasFiscais::TNotasFiscais(QObject* owner)
    : m_componente(ComponenteNFe(owner))
{
}

TNotasFiscais::~TNotasFiscais() = default;

TConfiguracoesNFe& TNotasFiscais::Configuracoes() const
{
    return m_componente.Configuracoes();
}

std::vector<std::unique_ptr<NotaFiscal>> TNotasFiscais::Retirar()
{
    return std::exchange(m_itens, {});
}

void TNotasFiscais::Devolver(std::vector<std::unique_ptr<NotaFiscal>> notas)
{
    // A document answers to its own list's component and configuration.
    for (const std::unique_ptr<NotaFiscal>& n : notas)
        if (!n || &n->m_lista != this)
            throw EVUVuNFeException(u"Documento de outra lista."_s);
    for (std::unique_ptr<NotaFiscal>& n : notas)
        m_itens.push_back(std::move(n));
}

NotaFiscal& TNotasFiscais::Add()
{
    const TConfiguracoesNFe& c = Configuracoes();
    m_itens.push_back(std::make_unique<NotaFiscal>(*this));
    TNFe& n = m_itens.back()->NFe;
    n.Ide.tpNF = tnSaida;
    n.Ide.indPag = ipVista;
    n.Ide.verProc = ProgramaEmissor();
    n.Emit.EnderEmit.nro = u"SEM NUMERO"_s;
    n.Ide.modelo = c.Geral().ModeloDFCodigo();
    n.infNFe.versao = VersaoDFToDbl(c.Geral().VersaoDF);
    n.Ide.tpAmb = c.WebServices().Ambiente;
    n.Ide.tpEmis = c.Geral().FormaEmissao;
    if (const TVUVuDFeDANFeReport* danfe = m_componente.DANFE())
        n.Ide.tpImp = danfe->TipoDANFE();
    return *m_itens.back();
}

void TNotasFiscais::GerarNFe()
{
    for (auto& n : m_itens)
        n->GerarXML();
}

void TNotasFiscais::Assinar()
{
    for (auto& n : m_itens)
        n->Assinar();
}

void TNotasFiscais::Validar()
{
    for (auto& n : m_itens)
        n->Validar();
}

TVUVuDFeDANFeReport& TNotasFiscais::DANFE() const
{
    TVUVuDFeDANFeReport* danfe = m_componente.DANFE();
    if (!danfe)
        throw EVUVuNFeException(u"Componente DANFE não associado."_s);
    return *danfe;
}

void TNotasFiscais::Imprimir()
{
    DANFE().ImprimirDANFE(nullptr);
}

void TNotasFiscais::ImprimirPDF()
{
    DANFE().ImprimirDANFEPDF(static_cast<TNFe*>(nullptr));
}

bool TNotasFiscais::LoadFromFile(const QString& caminhoArquivo, bool gerarNFe)
{
    const int antes = Count();
    const bool ok = LoadFromString(TextoXML(LerArquivoXML(caminhoArquivo, TTipoXML::NFe)), gerarNFe);
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = caminhoArquivo;
    return ok;
}

bool TNotasFiscais::LoadFromString(const QString& xml, bool gerarNFe)
{
    static const QRegularExpression declaracoes(QStringLiteral(R"(<\?xml[^>]*\?>)"));
    QString resto = xml;
    if (resto.startsWith(QChar(0xFEFF)))
        resto.remove(0, 1);
    resto.remove(declaracoes);
    resto = resto.trimmed();
    while (resto.contains(u"</NFe>"_s)) {
        // A document ends with the processed document that holds it, or with the NFe itself.
        QString fim = resto.startsWith(u"<nfeProc"_s) ? u"</nfeProc>"_s
                      : resto.startsWith(u"<procNFe"_s) ? u"</procNFe>"_s
                                                        : u"</NFe>"_s;
        qsizetype p = resto.indexOf(fim);
        if (p < 0) {
            fim = u"</NFe>"_s;
            p = resto.indexOf(fim);
        }
        const QString documento = resto.left(p + fim.size());
        resto = resto.mid(p + fim.size()).trimmed();
        NotaFiscal& n = Add();
        try {
            n.LerXML(documento);
            if (gerarNFe)
                n.GerarXML();
        } catch (...) {
            // A document that cannot be read leaves nothing half-read in the list.
            m_itens.pop_back();
            throw;
        }
    }
    return Count() > 0;
}

} // namespace tavoren::nfe
