#include "VUVuCTe.h"

#include "CTeWebServices.h"
#include "Conhecimentos.h"
#include "VUVuCTeDACTEClass.h"
#include "cte/model/ProcCTe.h"
#include "dfe/DFeUtil.h"
#include "dfe/DFeXml.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;

TVUVuCTe::TVUVuCTe(QObject* parent)
    : dfe::TVUVuDFe(parent)
{
    m_conhecimentos = std::make_unique<TConhecimentos>(this);
    m_webServices = std::make_unique<TWebServices>(*this);
}

bool TVUVuCTe::Enviar(qint64 lote, bool imprimir, bool sincrono)
{
    return Enviar(QString::number(lote), imprimir, sincrono);
}

bool TVUVuCTe::Enviar(const QString& lote, bool imprimir, bool sincrono)
{
    const int quantidade = Conhecimentos().Count();
    if (quantidade == 0)
        GerarErro(u"ERRO: Nenhum CT-e adicionado ao Lote"_s);
    if (sincrono && quantidade > 1)
        GerarErro(u"ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: "_s +
                  QString::number(quantidade));
    if (!sincrono && quantidade > 50)
        GerarErro(u"ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: "_s +
                  QString::number(quantidade));
    if (quantidade == 0 || (sincrono && quantidade > 1) || quantidade > 50)
        return false;
    Conhecimentos().Assinar();
    Conhecimentos().Validar();
    const bool enviado = Configuracoes().Geral().ModeloDF() == moCTeOS ? WebServices().EnviarSemRetorno(lote)
                                                                       : WebServices().EnviarLote(lote, sincrono);
    if (m_dacte && imprimir)
        for (int i = 0; i < Conhecimentos().Count(); ++i)
            if (Conhecimentos()[i].GetConfirmado())
                Conhecimentos()[i].Imprimir();
    return enviado;
}

bool TVUVuCTe::Consultar(const QString& chave, bool extrairEventos)
{
    if (chave.isEmpty() && Conhecimentos().Count() == 0) {
        GerarErro(u"ERRO: Nenhum CT-e ou Chave Informada!"_s);
        return false;
    }
    TCTeConsulta& consulta = WebServices().Consulta;
    consulta.ExtrairEventos = extrairEventos;
    if (!chave.isEmpty()) {
        Conhecimentos().Clear();
        consulta.SetCTeChave(chave);
        consulta.Executar();
        return true;
    }
    for (int i = 0; i < Conhecimentos().Count(); ++i) {
        consulta.SetCTeChave(Conhecimentos()[i].GetNumID());
        consulta.Executar();
    }
    return true;
}

TVUVuCTe::~TVUVuCTe()
{
    // The layout must not keep pointing at a component that is gone.
    if (m_dacte && m_dacte->VUVuCTE() == this)
        m_dacte->setVUVuCTE(nullptr);
}

TVUVuCTeDACTEClass* TVUVuCTe::DACTE() const
{
    return m_dacte.data();
}

void TVUVuCTe::setDACTE(TVUVuCTeDACTEClass* dacte)
{
    if (dacte == m_dacte.data())
        return;
    TVUVuCTeDACTEClass* anterior = m_dacte.data();
    m_dacte = dacte;
    if (anterior && anterior->VUVuCTE() == this)
        anterior->setVUVuCTE(nullptr);
    if (dacte && dacte->VUVuCTE() != this)
        dacte->setVUVuCTE(this);
}

std::unique_ptr<dfe::TConfiguracoes> TVUVuCTe::CriarConfiguracoes()
{
    return std::make_unique<TConfiguracoesCTe>(this);
}

void TVUVuCTe::SetStatus(TStatusVUVuCTe status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (OnStatusChange)
        OnStatusChange();
}

bool TVUVuCTe::CstatConfirmado(int cStat)
{
    return cStat == 100 || cStat == 150;
}

bool TVUVuCTe::CstatProcessado(int cStat)
{
    return cStat == 100 || cStat == 150;
}

bool TVUVuCTe::CstatCancelado(int cStat)
{
    return cStat == 101 || cStat == 151 || cStat == 155;
}

QString TVUVuCTe::GetUFFormaEmissao()
{
    switch (Configuracoes().Geral().FormaEmissao) {
    case teSVCSP: return u"SVC-SP"_s;
    case teSVCAN: return u"SVC-AN"_s;
    case teSVCRS: return u"SVC-RS"_s;
    case teDPEC: {
        const int uf = Configuracoes().WebServices().UFCodigo();
        if (uf == 26 || uf == 35 || uf == 50 || uf == 51)
            return u"SVC-RS"_s;
        return CUFToUF(uf).isEmpty() ? QString() : u"SVC-SP"_s;
    }
    default: return Configuracoes().WebServices().UF();
    }
}

void TVUVuCTe::LerServicoDeParams(TLayOutCTe layout, double& versao, QString& url)
{
    versao = VersaoCTeToDbl(Configuracoes().Geral().VersaoDF);
    LerServicoDeParams(GetNomeModeloDFe(), GetUFFormaEmissao(), layout, versao, url);
}

void TVUVuCTe::LerServicoDeParams(const QString& modelo, const QString& secao, TLayOutCTe layout, double& versao,
                                  QString& url)
{
    url.clear();
    LerURLServico(modelo, secao, Configuracoes().WebServices().Ambiente, LayOutToServico(layout), versao, url);
}

QString TVUVuCTe::LerVersaoServico(TLayOutCTe layout)
{
    const TConfiguracoesCTe& c = Configuracoes();
    return FormatarVersao(LerVersaoDeParams(GetNomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                            LayOutToServico(layout), VersaoCTeToDbl(c.Geral().VersaoDF)));
}

QString TVUVuCTe::GetURLQRCode(int cUF, TdfeTipoAmbiente tipoAmbiente, TdfeTipoEmissao tipoEmissao,
                               const QString& chave, double versao)
{
    QString url = LerURLDeParams(u"CTe"_s, CUFToUF(cUF), tipoAmbiente, u"URL-QRCode"_s, versao);
    if (!url.contains(u'?'))
        url += u'?';
    const QString digitos = SomenteDigitos(chave);
    url += u"chCTe="_s + digitos + u"&tpAmb="_s + TpAmbToStr(tipoAmbiente);
    // A document issued in contingency proves its issuer with the certificate's signature of its key.
    if (tipoEmissao == teDPEC || tipoEmissao == teFSDA)
        url += u"&sign="_s + SSL.AssinarDados(digitos.toLatin1());
    return url;
}

QString TVUVuCTe::NomeServicoParaNomeSchema(const QString& nomeServico)
{
    bool ok = false;
    const TLayOutCTe layout = ServicoToLayOut(ok, nomeServico);
    if (!ok)
        return {};
    const TSchemaCTe schema = LayOutToSchema(layout);
    return schema == schErro ? QString() : SchemaCTeToStr(schema);
}

QString TVUVuCTe::GerarNomeArqSchema(TLayOutCTe layout, double versao)
{
    const QString nome = NomeServicoParaNomeSchema(LayOutToServico(layout));
    if (nome.isEmpty())
        return {};
    QString arquivo;
    LocalizarSchema(nome, versao, arquivo);
    return arquivo;
}

namespace {

QString ArquivoSchema(const QString& pastaSchemas, TSchemaCTe schema, double versao, const QString& formatada)
{
    if (versao == 0 || schema == schErro)
        return {};
    QString pasta = pastaSchemas;
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta + SchemaCTeToStr(schema) + u"_v"_s + formatada + u".xsd"_s;
}

} // namespace

QString TVUVuCTe::GerarNomeArqSchemaModal(const QString& xml, double versao)
{
    return ArquivoSchema(Configuracoes().Arquivos().PathSchemas(), IdentificaSchemaModal(xml), versao,
                         FormatarVersao(versao));
}

QString TVUVuCTe::GerarNomeArqSchemaEvento(TSchemaCTe schema, double versao)
{
    return ArquivoSchema(Configuracoes().Arquivos().PathSchemas(), schema, versao, FormatarVersao(versao));
}

TSchemaCTe TVUVuCTe::IdentificaSchemaModal(const QString& xml)
{
    const qsizetype inicio = xml.indexOf(u"<infModal"_s);
    const qsizetype fim = xml.indexOf(u"</infModal>"_s);
    if (inicio < 0 || fim < inicio)
        return schErro;
    const QString modal = xml.mid(inicio, fim - inicio).trimmed();
    static const std::pair<const char16_t*, TSchemaCTe> kModais[] = {
        {u"<rodo>", schcteModalRodoviario}, {u"<rodoOS>", schcteModalRodoviarioOS},
        {u"<aereo>", schcteModalAereo},     {u"<aquav>", schcteModalAquaviario},
        {u"<duto>", schcteModalDutoviario}, {u"<ferrov>", schcteModalFerroviario},
        {u"<multimodal>", schcteMultiModal},
    };
    for (const auto& [tag, schema] : kModais)
        if (modal.contains(QStringView(tag)))
            return schema;
    return schErro;
}

QString TVUVuCTe::GetNomeModeloDFe()
{
    return ModeloCTeToPrefixo(Configuracoes().Geral().ModeloDF());
}

QString TVUVuCTe::GetNameSpaceURI()
{
    return kNameSpaceCTe;
}

void TVUVuCTe::StatusEmail(bool enviando)
{
    SetStatus(enviando ? stCTeEmail : stCTeIdle);
}

QString TConsSitCTe::GerarXML() const
{
    return u"<consSitCTe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><xServ>CONSULTAR</xServ><chCTe>%4</chCTe>"
           "</consSitCTe>"_s.arg(kNameSpaceCTe, Versao.toHtmlEscaped(), TpAmbToStr(TpAmb), chCTe.toHtmlEscaped());
}

} // namespace tavoren::cte
