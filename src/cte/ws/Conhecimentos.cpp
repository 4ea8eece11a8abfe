#include "Conhecimentos.h"

#include "VUVuCTe.h"
#include "VUVuCTeDACTEClass.h"
#include "cte/model/CTeException.h"
#include "cte/model/ProcCTe.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeListaDocumentos.h"
#include "dfe/DFeUtil.h"
#include "dfe/Leitor.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tavoren::cte {

using namespace Qt::StringLiterals;

namespace {

TVUVuCTe& ComponenteCTe(QObject* owner)
{
    auto* c = qobject_cast<TVUVuCTe*>(owner);
    if (!c)
        throw EVUVuCTeException(u"AOwner deve ser do tipo TVUVuCTe"_s);
    return *c;
}

// The modal group's own element of a document's text, with the layout's namespace and declaration, as its modal
// schema validates it; '' without one.
QString TextoModal(const QString& xml, TSchemaCTe schema)
{
    const qsizetype inicio = xml.indexOf(u"<infModal"_s);
    const qsizetype fim = xml.indexOf(u"</infModal>"_s);
    if (inicio < 0 || fim < inicio)
        return {};
    QString modal = xml.mid(inicio, fim - inicio).trimmed();
    modal.remove(u" xmlns=\""_s + kNameSpaceCTe + u'"', Qt::CaseInsensitive);
    static const std::pair<TSchemaCTe, const char16_t*> kElementos[] = {
        {schcteModalRodoviario, u"rodo"},  {schcteModalRodoviarioOS, u"rodoOS"}, {schcteModalAereo, u"aereo"},
        {schcteModalAquaviario, u"aquav"}, {schcteModalDutoviario, u"duto"},     {schcteModalFerroviario, u"ferrov"},
        {schcteMultiModal, u"multimodal"},
    };
    for (const auto& [s, nome] : kElementos) {
        if (s != schema)
            continue;
        const QString elemento = QString::fromUtf16(nome);
        const QString abre = u'<' + elemento + u'>';
        const QString fecha = u"</"_s + elemento + u'>';
        const qsizetype a = modal.indexOf(abre);
        const qsizetype f = modal.lastIndexOf(fecha);
        if (a < 0 || f < a)
            return {};
        return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1 xmlns=\"%2\">"_s.arg(elemento, kNameSpaceCTe) +
               modal.mid(a + abre.size(), f - a - abre.size()) + fecha;
    }
    return {};
}

} // namespace

// ---- one document -----------------------------------------------------------------------------------------------

Conhecimento::Conhecimento(TConhecimentos& lista)
    : m_lista(lista)
{
}

TVUVuCTe& Conhecimento::Componente() const
{
    return m_lista.Componente();
}

TConfiguracoesCTe& Conhecimento::Configuracoes() const
{
    return m_lista.Configuracoes();
}

bool Conhecimento::GetConfirmado() const
{
    return TVUVuCTe::CstatConfirmado(GetcStat());
}

bool Conhecimento::GetProcessado() const
{
    return TVUVuCTe::CstatProcessado(GetcStat());
}

QString Conhecimento::GetNumID() const
{
    return SomenteDigitos(CTe.infCTe.Id).trimmed();
}

TModeloCTe Conhecimento::Modelo() const
{
    if (CTe.ide.tpCTe == tcCTeSimp || CTe.ide.tpCTe == tcSubstCTeSimp)
        return moCTeSimp;
    bool ok = false;
    return StrToModeloCTe(ok, QString::number(CTe.ide.mod));
}

void Conhecimento::SetXMLOriginal(const QString& xml)
{
    m_xmlOriginal = ComDeclaracaoUTF8(xml);
    m_xmlAssinado = TemAssinatura(m_xmlOriginal) ? m_xmlOriginal : QString();
}

QString Conhecimento::GetXMLAssinado()
{
    if (m_xmlAssinado.isEmpty())
        Assinar();
    return m_xmlAssinado;
}

QString Conhecimento::GerarXML()
{
    TConfiguracoesCTe& c = Configuracoes();
    const QString idAnterior = CTe.infCTe.Id;
    // A signed document keeps its key: a code cleared since is taken back from the key it was signed with.
    if (!m_chaveAssinada.isEmpty() && CTe.ide.cCT <= 0)
        CTe.ide.cCT = ExtrairCodigoChave(m_chaveAssinada);

    dfe::TGeradorOpcoes& g = CTeW.Gerador.Opcoes;
    g.FormatoAlerta = c.Geral().FormatoAlerta();
    g.RetirarAcentos = c.Geral().RetirarAcentos;
    g.RetirarEspacos = c.Geral().RetirarEspacos;
    g.IdentarXML = c.Geral().IdentarXML;
    g.QuebraLinha = c.WebServices().QuebradeLinha;
    CTeW.Opcoes.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    CTeW.Opcoes.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    TimeZoneConfGlobal() = c.WebServices().TimeZoneConf;
    CTeW.IdCSRT = c.RespTec().IdCSRT;
    CTeW.CSRT = c.RespTec().CSRT;

    CTeW.GerarXml();
    SetXMLOriginal(CTeW.Gerador.ArquivoFormatoXML);
    if (!NomeArq.isEmpty() && CTe.infCTe.Id != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto({}, QFileInfo(NomeArq).path());
    Alertas = CTeW.Gerador.ListaDeAlertas.join(u'\n');
    return m_xmlOriginal;
}

void Conhecimento::Assinar()
{
    TVUVuCTe& componente = Componente();
    TConfiguracoesCTe& c = Configuracoes();
    // The issuer must be the certificate's company (its CNPJ root), whatever handlers the component has.
    if (const QString recusa = ConferirEmitenteCertificado(componente.SSL, CTe.Emit.CNPJ); !recusa.isEmpty())
        throw EVUVuCTeException(recusa);

    GerarXML();
    // The document's own kind names the element signed, whatever model the component is set to.
    SetXMLOriginal(componente.SSL.Assinar(m_xmlOriginal, ModeloCTeToPrefixo(Modelo()), u"infCte"_s));
    LerValoresAssinatura(m_xmlAssinado, CTe.signature);
    m_chaveAssinada = GetNumID();

    // The QR code stands outside the signed element: the document is written again with the signature it has.
    CTe.infCTeSupl.qrCodCTe =
        componente.GetURLQRCode(CTe.ide.cUF, CTe.ide.tpAmb, CTe.ide.tpEmis, CTe.infCTe.Id, CTe.infCTe.versao);
    GerarXML();

    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasCTeProcessados) {
        if (NomeArq.isEmpty())
            NomeArq = CalcularNomeArquivoCompleto();
        componente.Gravar(NomeArq, m_xmlAssinado);
    }
}

void Conhecimento::Validar()
{
    TVUVuCTe& componente = Componente();
    const QString xml = m_xmlAssinado.isEmpty() ? m_xmlOriginal : m_xmlAssinado;
    const TModeloCTe modelo = Modelo();
    TLayOutCTe layout = layRecepcao;
    switch (modelo) {
    case moGTVe: layout = layRecepcaoGTVe; break;
    case moCTeOS: layout = layRecepcaoOS; break;
    case moCTeSimp: layout = layRecepcaoSimp; break;
    default: break;
    }
    const QString nomeElemento = ModeloCTeToPrefixo(modelo);
    const auto falhou = [this](const QString& abertura, const QString& falha) {
        ErroValidacao = abertura + QString::number(CTe.ide.nCT) + u"\r\n"_s + Alertas;
        ErroValidacaoCompleto = ErroValidacao + u"\r\n"_s + falha;
        throw EVUVuCTeException(Configuracoes().Geral().ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
    };

    const QString elemento = ExtrairGrupoDFe(xml, nomeElemento, kNameSpaceCTe);
    if (elemento.isEmpty())
        falhou(u"Falha na validação dos dados do Conhecimento: "_s, nomeElemento + u" não encontrada no XML"_s);

    const TTipoCTe tipo = CTe.ide.tpCTe;
    const bool comModal =
        (CTe.ide.mod == 57 && (tipo == tcNormal || tipo == tcSubstituto || tipo == tcCTeSimp || tipo == tcSubstCTeSimp)) ||
        (CTe.ide.mod == 67 && CTe.ide.modal == mdl01 && TpServToStr(CTe.ide.tpServ) != u"6");
    QString falha;
    if (comModal) {
        const TSchemaCTe schema = TVUVuCTe::IdentificaSchemaModal(xml);
        const QString arquivo = componente.GerarNomeArqSchemaModal(xml, CTe.infCTe.versao);
        if (!componente.SSL.Validar(TextoModal(xml, schema), arquivo, falha))
            falhou(u"Falha na validação do Modal do Conhecimento: "_s, falha);
    }
    if (!componente.SSL.Validar(elemento, componente.GerarNomeArqSchema(layout, CTe.infCTe.versao), falha))
        falhou(u"Falha na validação dos dados do Conhecimento: "_s, falha);
    ErroValidacao.clear();
    ErroValidacaoCompleto.clear();
}

bool Conhecimento::LerXML(const QString& xml)
{
    SetXMLOriginal(xml);
    CTeR.Leitor.Arquivo = xml;
    CTeR.LerXml();
    if (!m_xmlAssinado.isEmpty())
        m_chaveAssinada = GetNumID();
    return true;
}

bool Conhecimento::GravarXML(const QString& nomeArquivo, const QString& pathArquivo)
{
    if (m_xmlOriginal.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pathArquivo);
    return Componente().Gravar(NomeArq, m_xmlOriginal);
}

QString Conhecimento::CalcularNomeArquivo() const
{
    const QString id = GetNumID();
    if (id.isEmpty())
        throw EVUVuCTeException(u"ID Inválido. Impossível Salvar XML"_s);
    return id + u"-cte.xml"_s;
}

QString Conhecimento::CalcularPathArquivo()
{
    TArquivosConfCTe& a = Configuracoes().Arquivos();
    const QDateTime data = a.EmissaoPathCTe ? CTe.ide.dhEmi : QDateTime::currentDateTime();
    QString pasta = a.GetPathCTe(data, CTe.Emit.CNPJ, CTe.Emit.IE, 0);
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

QString Conhecimento::CalcularNomeArquivoCompleto(const QString& nomeArquivo, const QString& pathArquivo)
{
    const QString nome = nomeArquivo.isEmpty() ? CalcularNomeArquivo() : nomeArquivo;
    if (nome.contains(u'/'))
        return nome;
    if (!pathArquivo.isEmpty())
        return (pathArquivo.endsWith(u'/') ? pathArquivo : pathArquivo + u'/') + nome;
    return CalcularPathArquivo() + nome;
}

void Conhecimento::Imprimir()
{
    TVUVuCTeDACTEClass* dacte = Componente().DACTE();
    if (!dacte)
        throw EVUVuCTeException(u"Componente DACTE não associado."_s);
    dacte->ImprimirDACTE(&CTe);
}

// ---- the list ---------------------------------------------------------------------------------------------------

TConhecimentos::TConhecimentos(QObject* owner)
    : m_componente(ComponenteCTe(owner))
{
}

TConhecimentos::~TConhecimentos() = default;

TConfiguracoesCTe& TConhecimentos::Configuracoes() const
{
    return m_componente.Configuracoes();
}

Conhecimento& TConhecimentos::Add()
{
    const TConfiguracoesCTe& c = Configuracoes();
    m_itens.push_back(std::make_unique<Conhecimento>(*this));
    TCTe& d = m_itens.back()->CTe;
    d.ide.mod = c.Geral().ModeloDFCodigo();
    d.infCTe.versao = VersaoCTeToDbl(c.Geral().VersaoDF);
    d.ide.tpCTe = tcNormal;
    d.ide.verProc = ProgramaEmissor();
    d.ide.indGlobalizado = indNao;
    d.infCTeNorm.infCteSub.indAlteraToma = indNao;
    d.ide.tpAmb = c.WebServices().Ambiente;
    d.ide.tpEmis = c.Geral().FormaEmissao;
    if (const TVUVuCTeDACTEClass* dacte = m_componente.DACTE())
        d.ide.tpImp = dacte->TipoDACTE;
    return *m_itens.back();
}

void TConhecimentos::GerarCTe()
{
    for (auto& c : m_itens)
        c->GerarXML();
}

void TConhecimentos::Assinar()
{
    for (auto& c : m_itens)
        c->Assinar();
}

void TConhecimentos::Validar()
{
    for (auto& c : m_itens)
        c->Validar();
}

bool TConhecimentos::LoadFromFile(const QString& caminhoArquivo, bool gerarCTe)
{
    const int antes = Count();
    const bool ok = LoadFromString(TextoXML(LerArquivoXML(caminhoArquivo, TTipoXML::CTe)), gerarCTe);
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = caminhoArquivo;
    return ok;
}

bool TConhecimentos::LoadFromString(const QString& xml, bool gerarCTe)
{
    struct Tipo {
        QString fim;
        QString abertura; // the next document of the text
        QStringList processados;
    };
    static const Tipo kTipos[] = {
        {u"</CTeOS>"_s, u"<CTeOS"_s, {u"</cteOSProc>"_s, u"</procCTeOS>"_s}},
        {u"</GTVe>"_s, u"<GTVe"_s, {u"</GTVeProc>"_s, u"</procGTVe>"_s}},
        {u"</CTeSimp>"_s, u"<CTeSimp"_s, {u"</cteProcSimp>"_s, u"</cteSimpProc>"_s, u"</procCTeSimp>"_s}},
        {u"</CTe>"_s, u"<CTe"_s, {u"</cteProc>"_s, u"</procCTe>"_s}},
    };
    static const QRegularExpression declaracoes(QStringLiteral(R"(<\?xml[^>]*\?>)"));
    QString resto = xml;
    if (resto.startsWith(QChar(0xFEFF)))
        resto.remove(0, 1);
    resto.remove(declaracoes);
    resto = resto.trimmed();
    const Tipo* tipo = &kTipos[3];
    for (const Tipo& t : kTipos) {
        if (resto.contains(t.fim)) {
            tipo = &t;
            break;
        }
    }
    while (true) {
        const qsizetype p = resto.indexOf(tipo->fim);
        if (p < 0)
            break;
        qsizetype fim = p + tipo->fim.size();
        // The processed wrapper that closes after this document, and before any next one, holds it.
        const qsizetype proximo = resto.indexOf(tipo->abertura, fim);
        for (const QString& processado : tipo->processados) {
            const qsizetype q = resto.indexOf(processado, fim);
            if (q >= 0 && (proximo < 0 || q < proximo)) {
                fim = q + processado.size();
                break;
            }
        }
        const QString documento = resto.left(fim);
        resto = resto.mid(fim).trimmed();
        Conhecimento& c = Add();
        try {
            c.LerXML(documento);
            if (gerarCTe)
                c.GerarXML();
        } catch (...) {
            // A document that cannot be read leaves nothing half-read in the list.
            m_itens.pop_back();
            throw;
        }
    }
    return Count() > 0;
}

} // namespace tavoren::cte
