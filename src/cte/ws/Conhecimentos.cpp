#include "Conhecimentos.h"

#include "VUVuCTe.h"
#include "VUVuCTeDACTEClass.h"
#include "cte/model/ProcCTe.h"
#include "dfe/DFeUtil.h"


namespace tavoren::cte {

using namespace Qt::StringLiterals;

namespace {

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
    : TDocumentoDFe(lista)
{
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

std::pair<QString, QString> Conhecimento::ElementoAssinado() const
{
    return {ModeloCTeToPrefixo(Modelo()), u"infCte"_s};
}

void Conhecimento::AposAssinar()
{
    // The QR code stands outside the signed element: the document is written again with the signature it has.
    CTe.infCTeSupl.qrCodCTe =
        Componente().GetURLQRCode(CTe.ide.cUF, CTe.ide.tpAmb, CTe.ide.tpEmis, CTe.infCTe.Id, CTe.infCTe.versao);
    GerarXML();
}

bool Conhecimento::SalvarAssinado() const
{
    return !Configuracoes().Arquivos().SalvarApenasCTeProcessados;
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
        RecusarValidacao(abertura + QString::number(CTe.ide.nCT), falha, u"\r\n"_s);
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
    ValidacaoAceita();
}

QString Conhecimento::CalcularPathArquivo()
{
    TArquivosConfCTe& a = Configuracoes().Arquivos();
    const QDateTime data = a.EmissaoPathCTe ? CTe.ide.dhEmi : QDateTime::currentDateTime();
    return ComBarra(a.GetPathCTe(data, CTe.Emit.CNPJ, CTe.Emit.IE, 0));
}

void Conhecimento::Imprimir()
{
    dfe::ImpressaoAssociada<EVUVuCTeException>(Componente().DACTE(), u"DACTE"_s).ImprimirDACTE(&CTe);
}

// ---- the list ---------------------------------------------------------------------------------------------------

TConhecimentos::TConhecimentos(QObject* owner)
    : TListaDocumentosDFe(owner, u"TVUVuCTe"_s)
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
    Conhecimento& conhecimento = Novo();
    TCTe& d = conhecimento.CTe;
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
    return conhecimento;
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
    QString resto = SemDeclaracoes(xml);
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
        AdicionarLido(documento, gerarCTe);
    }
    return Count() > 0;
}

} // namespace tavoren::cte
