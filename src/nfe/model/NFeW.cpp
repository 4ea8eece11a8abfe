// NF-e writer: the document frame, the header groups and the closing groups after the items.

#include "model/NFeW.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"

#include <algorithm>
#include <cstdint>

namespace tavoren::nfe {

namespace {

TLayoutTXTNFe g_layoutTXT = nullptr;

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kMaiorMaximo = QStringLiteral("Tamanho maior que o máximo permitido");
const QString kIsento = QStringLiteral("ISENTO");
const QString kHomologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

const QString dLogradouro = QStringLiteral("Logradouro");
const QString dNumero = QStringLiteral("Número do Logradouro");
const QString dComplemento = QStringLiteral("Complemento");
const QString dBairro = QStringLiteral("Bairro");
const QString dCodMun = QStringLiteral("Código IBGE do município");
const QString dNomeMun = QStringLiteral("Nome do município");
const QString dUF = QStringLiteral("Sigla da UF");
const QString dCEP = QStringLiteral("CEP");
const QString dCodPais = QStringLiteral("Código do País");
const QString dNomePais = QStringLiteral("Nome do País");
const QString dFone = QStringLiteral("Telefone");
const QString dEmail = QStringLiteral("Endereço de E-mail");
const QString dIE = QStringLiteral("Inscrição Estadual");
const QString dNome = QStringLiteral("Razão social ou Nome");
const QString dCodUF = QStringLiteral("Código IBGE da UF");
const QString dModelo = QStringLiteral("Modelo do Documento Fiscal");
const QString dSerie = QStringLiteral("Série do Documento Fiscal");
const QString dNumeroDF = QStringLiteral("Numero do Documento Fiscal");
const QString dAnoMes = QStringLiteral("Ano e Mês");

// The layout's versions as numbers; a hair of tolerance for versions read from text.
bool Desde(double versao, double limite)
{
    return versao >= limite - 1e-6;
}

bool Positivo(const Currency& c)
{
    return c.bruto() > 0;
}

// Text of a QR code: the second version ("?p=") is plain content, escaped; any other is a CDATA section, whose
// own terminator is split so that no text can close it early.
QString TextoQrCode(const QString& qrCode)
{
    if (qrCode.contains(QLatin1String("?p=")))
        return EscaparTextoXML(qrCode);
    QString t = qrCode;
    t.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QLatin1String("<![CDATA[") + t + QLatin1String("]]>");
}

// What `destino += AtributoXML(nome, valor)` appends, without the temporaries.
void AnexarAtributo(QString& destino, QLatin1StringView nome, const QString& valor)
{
    destino += QLatin1Char(' ');
    destino += nome;
    destino += QLatin1String("=\"");
    const auto escapar = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
    };
    if (std::none_of(valor.begin(), valor.end(), escapar)) {
        destino += valor;
        destino += QLatin1Char('"');
        return;
    }
    for (QChar c : valor) {
        switch (c.unicode()) {
        case '&': destino += QLatin1String("&amp;"); break;
        case '<': destino += QLatin1String("&lt;"); break;
        case '>': destino += QLatin1String("&gt;"); break;
        case '"': destino += QLatin1String("&quot;"); break;
        case '\'': destino += QLatin1String("&#39;"); break;
        default: destino += c;
        }
    }
    destino += QLatin1Char('"');
}

QString ElementoTexto(const QString& tag, const QString& valor)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + EscaparTextoXML(valor) + QLatin1String("</") + tag +
           QLatin1Char('>');
}

} // namespace

void RegistrarLayoutTXTNFe(TLayoutTXTNFe layout)
{
    g_layoutTXT = layout;
}

TNFeW::TNFeW(TNFe& nfe) : NFe(nfe)
{
    Gerador.GruposForaDoCaminho = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
    Gerador.Opcoes.QuebraLinha = QStringLiteral("|");
}

QString TNFeW::DataHoraComFusoUF(const QDateTime& dataHora) const
{
    if (!dataHora.isValid())
        return {};
    return DataHoraComFuso(dataHora, NFe.Ide.cUF);
}

void TNFeW::AlertarLimite(const QString& ID, const QString& tag, const QString& descricao, int limite)
{
    Gerador.AdicionarAlerta(ID, tag, descricao,
                            QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
                                QString::number(limite));
}

// ---- the document -------------------------------------------------------------------------------------------

bool TNFeW::GerarXml()
{
    Gerador.ListaDeAlertas.clear();
    Gerador.Opcoes.NivelDeRecuo = 0;

    const double versao = Versao();
    // The version as FormatarDecimalXML gives it; the text of the last run is kept when it is the same.
    char16_t buf[32];
    if (const char16_t* inicio = dfe::detalhe::DecimalDeReal(versao, 2, buf + 32)) {
        const QStringView texto(inicio, buf + 32 - inicio);
        if (texto != QStringView(VersaoDF))
            VersaoDF = texto.toString();
    } else {
        VersaoDF = FormatarDecimalXML(versao, 2);
    }
    Usar_tcDe4 = Desde(versao, 3.10);
    FormatoAliquota = Usar_tcDe4 ? fcDec4 : fcDec2;
    TamanhoAliquota = Usar_tcDe4 ? 7 : 5;
    FormatoValor4ou10 = Desde(versao, 2.00) ? fcDec10 : fcDec4;

    const QString emitente = NFe.Avulsa.CNPJ.trimmed().isEmpty() ? NFe.Emit.CNPJCPF : NFe.Avulsa.CNPJ;
    ChaveNFe = GerarChaveAcesso(NFe.Ide.cUF, NFe.Ide.dEmi, emitente, NFe.Ide.serie, NFe.Ide.nNF,
                                TpEmisToStr(NFe.Ide.tpEmis).toInt(), NFe.Ide.cNF, NFe.Ide.modelo);
    NFe.infNFe.Id = QStringLiteral("NFe") + ChaveNFe;
    NFe.Ide.cDV = ExtrairDigitoChave(ChaveNFe);
    NFe.Ide.cNF = ExtrairCodigoChave(ChaveNFe);

    Gerador.LayoutArquivoTXT.clear();
    if (Opcoes.GerarTXTSimultaneamente && g_layoutTXT)
        Gerador.LayoutArquivoTXT = g_layoutTXT(VersaoDF);
    // The buffer of an earlier document is kept; a first one is sized for the items at once.
    Gerador.ArquivoFormatoXML.resize(0);
    Gerador.ArquivoFormatoXML.reserve(4096 + 1280 * qsizetype(NFe.Det.Count()));
    Gerador.ArquivoFormatoTXT.clear();

    const bool processada = !NFe.procNFe.nProt.isEmpty();
    if (processada) {
        QString grupo = QStringLiteral("nfeProc");
        AnexarAtributo(grupo, QLatin1StringView("versao"), VersaoDF);
        AnexarAtributo(grupo, QLatin1StringView("xmlns"), kNamespaceNFe);
        Gerador.GerarGrupo(grupo);
    }

    Gerador.GerarGrupo(u"NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    GerarInfNFe();
    if (!NFe.infNFeSupl.qrCode.isEmpty())
        GerarInfNFeSupl();

    const TSignature& s = NFe.signature;
    const bool preenchida = !s.DigestValue.isEmpty() && !s.SignatureValue.isEmpty() && !s.X509Certificate.isEmpty();
    const bool vazia = s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() && s.X509Certificate.isEmpty();
    bool assinatura = false;
    switch (Opcoes.GerarTagAssinatura) {
    case taNunca: assinatura = false; break;
    case taSempre: assinatura = true; break;
    case taSomenteSeAssinada: assinatura = preenchida; break;
    case taSomenteParaNaoAssinada: assinatura = vazia; break;
    }
    if (assinatura && !Gerador.Opcoes.SomenteValidar) {
        NFe.signature.URI = QStringLiteral("#NFe") + SomenteDigitos(NFe.infNFe.Id);
        NFe.signature.Gerador.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
        NFe.signature.GerarXML();
        Gerador.ArquivoFormatoXML += NFe.signature.Gerador.ArquivoFormatoXML;
    }

    Gerador.GerarGrupo(QStringLiteral("/NFe"));

    if (processada) {
        GerarProtNFe();
        Gerador.GerarGrupo(QStringLiteral("/nfeProc"));
    }

    Gerador.AjustarArquivoTXT(NFe.infNFe.Id);
    return Gerador.ListaDeAlertas.isEmpty();
}

void TNFeW::GerarInfNFe()
{
    const double versao = Versao();
    QString grupo;
    grupo.reserve(32 + VersaoDF.size() + NFe.infNFe.Id.size());
    grupo += QLatin1String("infNFe");
    AnexarAtributo(grupo, QLatin1StringView("versao"), VersaoDF);
    AnexarAtributo(grupo, QLatin1StringView("Id"), NFe.infNFe.Id);
    Gerador.GerarGrupo(grupo);
    GerarIde();
    GerarEmit();
    GerarAvulsa();
    if (!NFe.Dest.CNPJCPF.isEmpty() || !NFe.Dest.idEstrangeiro.isEmpty() ||
        NFe.Dest.EnderDest.UF == QLatin1String("EX") || NFe.Ide.modelo != 65)
        GerarDest();
    GerarRetirada();
    GerarEntrega();
    GerarAutXML();
    GerarDet();
    GerarTotal();
    GerarTransp();
    GerarCobr();
    if (Desde(versao, 4.00) || (Desde(versao, 3.00) && NFe.Ide.modelo != 55))
        GerarPag();
    if (Desde(versao, 4.00))
        GerarInfIntermed();
    GerarInfAdic();
    GerarExporta();
    GerarCompra();
    GerarCana();
    if (Desde(versao, 4.00))
        GerarInfRespTec();
    GerarAgropecuario();
    Gerador.GerarGrupo(QStringLiteral("/infNFe"));
}

void TNFeW::GerarInfNFeSupl()
{
    Gerador.GerarGrupo(QStringLiteral("infNFeSupl"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 100, 600, 1,
                       TextoQrCode(NFe.infNFeSupl.qrCode),
                       QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false);
    if (Desde(Versao(), 4.00))
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 85, 1,
                           EscaparTextoXML(NFe.infNFeSupl.urlChave),
                           QStringLiteral("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"), false);
    Gerador.GerarGrupo(QStringLiteral("/infNFeSupl"));
}

void TNFeW::GerarProtNFe()
{
    const TProcNFe& p = NFe.procNFe;
    QString dhRecbto;
    if (p.dhRecbto.isValid()) {
        dhRecbto = Usar_tcDe4 ? DataHoraComFuso(p.dhRecbto, NFe.Ide.cUF)
                              : DataHoraNaUF(p.dhRecbto, NFe.Ide.cUF).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    QString xml = QStringLiteral("<protNFe") + AtributoXML(QStringLiteral("versao"), VersaoDF) +
                  QStringLiteral("><infProt>");
    xml += ElementoTexto(QStringLiteral("tpAmb"), TpAmbToStr(p.tpAmb));
    xml += ElementoTexto(QStringLiteral("verAplic"), p.verAplic);
    xml += ElementoTexto(QStringLiteral("chNFe"), p.chNFe);
    xml += ElementoTexto(QStringLiteral("dhRecbto"), dhRecbto);
    xml += ElementoTexto(QStringLiteral("nProt"), p.nProt);
    xml += ElementoTexto(QStringLiteral("digVal"), p.digVal);
    xml += ElementoTexto(QStringLiteral("cStat"), QString::number(p.cStat));
    xml += ElementoTexto(QStringLiteral("xMotivo"), p.xMotivo);
    if (p.cMsg > 0 || !p.xMsg.isEmpty()) {
        xml += ElementoTexto(QStringLiteral("cMsg"), QString::number(p.cMsg));
        xml += ElementoTexto(QStringLiteral("xMsg"), p.xMsg);
    }
    xml += QStringLiteral("</infProt></protNFe>");
    Gerador.GerarTexto(xml);
}

// ---- ide ----------------------------------------------------------------------------------------------------

void TNFeW::GerarIde()
{
    const double versao = Versao();
    const TIde& ide = NFe.Ide;
    Gerador.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, ide.cUF, dCodUF);
    if (!ValidarCodigoUF(ide.cUF))
        Gerador.AdicionarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), dCodUF, kConteudoInvalido);
    {
        // FormatarComZeros(codigo, 8), on the stack.
        char16_t digitos[8];
        qint64 codigo = ExtrairCodigoChave(ChaveNFe);
        std::uint64_t n = std::uint64_t(codigo < 0 ? -codigo : codigo);
        for (int k = 7; k >= 0; --k, n /= 10)
            digitos[k] = char16_t(u'0' + n % 10);
        const QString cNF = QString::fromRawData(reinterpret_cast<const QChar*>(digitos), 8);
        Gerador.GerarCampo(fcTexto, u"B03", u"cNF", 8, 8, 1, cNF, u"Código do Documento Fiscal");
    }
    Gerador.GerarCampo(fcTexto, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, ide.natOp,
                       QStringLiteral("Descrição da Natureza da Operação"));
    if (!Desde(versao, 4.00))
        Gerador.GerarCampo(fcTexto, QStringLiteral("B05"), QStringLiteral("indPag"), 1, 1, 1, IndPagToStr(ide.indPag),
                           QStringLiteral("Indicador da forma de pagamento"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B06"), QStringLiteral("mod"), 2, 2, 1, ide.modelo, dModelo);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B07"), QStringLiteral("serie"), 1, 3, 1, ide.serie, dSerie);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B08"), QStringLiteral("nNF"), 1, 9, 1, ide.nNF, dNumeroDF);
    const QString dEmissao = QStringLiteral("Data de emissão");
    const QString dSaida = QStringLiteral("Data de saída ou entrada da mercadoria/produto");
    if (Desde(versao, 3.00)) {
        Gerador.GerarCampo(fcTexto, QStringLiteral("B09"), QStringLiteral("dhEmi"), 25, 25, 1,
                           DataHoraComFusoUF(ide.dEmi), dEmissao);
        if (ide.modelo == 55 && ide.dSaiEnt.isValid())
            Gerador.GerarCampo(fcTexto, QStringLiteral("B10"), QStringLiteral("dhSaiEnt"), 25, 25, 0,
                               DataHoraComFusoUF(ide.dSaiEnt), dSaida);
    } else {
        Gerador.GerarCampo(fcData, QStringLiteral("B09"), QStringLiteral("dEmi"), 10, 10, 1, ide.dEmi, dEmissao);
        Gerador.GerarCampo(fcData, QStringLiteral("B10"), QStringLiteral("dSaiEnt"), 10, 10, 0, ide.dSaiEnt, dSaida);
        if (ide.dSaiEnt.isValid())
            Gerador.GerarCampo(fcHora, QStringLiteral("B10a"), QStringLiteral("hSaiEnt"), 8, 8, 0, ide.hSaiEnt,
                               QStringLiteral("Hora de saída ou entrada da mercadoria/produto"));
    }
    Gerador.GerarCampo(fcTexto, QStringLiteral("B11"), QStringLiteral("tpNF"), 1, 1, 1, TpNFToStr(ide.tpNF),
                       QStringLiteral("Tipo do Documento Fiscal"));
    if (Desde(versao, 3.00))
        Gerador.GerarCampo(fcTexto, QStringLiteral("B11a"), QStringLiteral("idDest"), 1, 1, 1,
                           DestinoOperacaoToStr(ide.idDest), QStringLiteral("Destino da Operação"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B12"), QStringLiteral("cMunFG"), 7, 7, 1, ide.cMunFG,
                       QStringLiteral("Código do Município FG"));
    if (!ValidarCodigoMunicipio(ide.cMunFG))
        Gerador.AdicionarAlerta(QStringLiteral("B12"), QStringLiteral("cMunFG"), QStringLiteral("Código do Município FG"),
                                kConteudoInvalido);
    if (!Desde(versao, 3.00))
        GerarIdeNFref();
    Gerador.IDNivel = QStringLiteral("B01");
    Gerador.GerarCampo(fcTexto, QStringLiteral("B21"), QStringLiteral("tpImp"), 1, 1, 1, TpImpToStr(ide.tpImp),
                       QStringLiteral("Formato de Impressão do Documento Auxiliar"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("B22"), QStringLiteral("tpEmis"), 1, 1, 1, TpEmisToStr(ide.tpEmis),
                       QStringLiteral("Tipo de Emissão"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B23"), QStringLiteral("cDV"), 1, 1, 1, ide.cDV,
                       QStringLiteral("Digito Verificador"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("B24"), QStringLiteral("tpAmb"), 1, 1, 1, TpAmbToStr(ide.tpAmb),
                       QStringLiteral("Identificação do Ambiente"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("B25"), QStringLiteral("finNFe"), 1, 1, 1, FinNFeToStr(ide.finNFe),
                       QStringLiteral("Finalidade de emissão da NFe"));
    if (Desde(versao, 3.00)) {
        Gerador.GerarCampo(fcTexto, QStringLiteral("B25a"), QStringLiteral("indFinal"), 1, 1, 1,
                           ConsumidorFinalToStr(ide.indFinal),
                           QStringLiteral("Indicador de Operação com Consumidor Final"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("B25b"), QStringLiteral("indPres"), 1, 1, 1,
                           PresencaCompradorToStr(ide.indPres),
                           QStringLiteral("Indicador de Presença do Consumidor Final"));
    }
    if (Desde(versao, 4.00))
        Gerador.GerarCampo(fcTexto, QStringLiteral("B25b"), QStringLiteral("indIntermed"), 1, 1, 0,
                           IndIntermedToStr(ide.indIntermed), QStringLiteral("Indicador de Intermediador/marketplace"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("B26"), QStringLiteral("procEmi"), 1, 1, 1, ProcEmiToStr(ide.procEmi),
                       QStringLiteral("Processo de emissão do DF-e"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("B27"), QStringLiteral("verProc"), 1, 20, 1, ide.verProc,
                       QStringLiteral("Versão do processo de emissão"));
    if (ide.dhCont.isValid() || !ide.xJust.isEmpty()) {
        const QString dCont = QStringLiteral("Data e Hora da entrada em contingência");
        if (Desde(versao, 3.00))
            Gerador.GerarCampo(fcTexto, QStringLiteral("B28"), QStringLiteral("dhCont"), 25, 25, 1,
                               DataHoraComFusoUF(ide.dhCont), dCont);
        else
            Gerador.GerarCampo(fcTexto, QStringLiteral("B28"), QStringLiteral("dhCont"), 19, 19, 1,
                               ide.dhCont.isValid() ? ide.dhCont.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                                    : QString(),
                               dCont);
        Gerador.GerarCampo(fcTexto, QStringLiteral("B29"), QStringLiteral("xJust"), 1, 256, 1, ide.xJust,
                           QStringLiteral("Justificativa da entrada em contingência"));
    }
    if (Desde(versao, 3.00))
        GerarIdeNFref();
    Gerador.GerarGrupo(QStringLiteral("/ide"));
}

void TNFeW::GerarIdeNFref()
{
    const auto& lista = NFe.Ide.NFref;
    for (int i = 0; i < lista.Count(); ++i) {
        const TNFrefCollectionItem& r = lista[i];
        Gerador.GerarGrupo(QStringLiteral("NFref"), QStringLiteral("B12a"));
        if (!r.refNFe.isEmpty() || !r.refNFeSig.isEmpty())
            GerarRefNFe(i);
        if (r.RefNF.nNF > 0)
            GerarRefNF(i);
        if (r.RefNFP.nNF > 0)
            GerarRefNFP(i);
        if (!r.refCTe.isEmpty())
            GerarRefCTe(i);
        if (!r.RefECF.nCOO.isEmpty())
            GerarRefECF(i);
        Gerador.GerarGrupo(QStringLiteral("/NFref"));
    }
    if (lista.Count() > 999)
        AlertarLimite(QStringLiteral("B12a"), QStringLiteral("NFref"), QStringLiteral("Quantidade de Documento Fiscal"),
                      999);
}

void TNFeW::GerarRefNFe(int i)
{
    const TNFrefCollectionItem& r = NFe.Ide.NFref[i];
    const QString d = QStringLiteral("Chave de acesso das NF-e referenciadas");
    if (!r.refNFe.isEmpty()) {
        Gerador.GerarCampo(fcDigitos, QStringLiteral("B13"), QStringLiteral("refNFe"), 44, 44, 1,
                           SomenteDigitos(r.refNFe), d);
        if (!ValidarChaveAcessoDFe(r.refNFe))
            Gerador.AdicionarAlerta(QStringLiteral("B13"), QStringLiteral("refNFe"), d, kConteudoInvalido);
    } else {
        Gerador.GerarCampo(fcDigitos, QStringLiteral("B13"), QStringLiteral("refNFeSig"), 44, 44, 1,
                           SomenteDigitos(r.refNFeSig), d);
    }
}

void TNFeW::GerarRefNF(int i)
{
    const TRefNF& r = NFe.Ide.NFref[i].RefNF;
    Gerador.GerarGrupo(QStringLiteral("refNF"), QStringLiteral("B14"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B15"), QStringLiteral("cUF"), 2, 2, 1, r.cUF, dCodUF);
    if (!ValidarCodigoUF(r.cUF))
        Gerador.AdicionarAlerta(QStringLiteral("B15"), QStringLiteral("cUF"), dCodUF, kConteudoInvalido);
    Gerador.GerarCampo(fcDigitos, QStringLiteral("B16"), QStringLiteral("AAMM"), 4, 4, 1, r.AAMM, dAnoMes);
    if (!ValidarAAMM(r.AAMM))
        Gerador.AdicionarAlerta(QStringLiteral("B16"), QStringLiteral("AAMM"), dAnoMes, QStringLiteral("Periodo inválido"));
    Gerador.GerarCampoCNPJ(QStringLiteral("B17"), r.CNPJ, 1058, true);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B18"), QStringLiteral("mod"), 2, 2, 1, r.modelo, dModelo);
    if (!ValidarMod(r.modelo, Versao()))
        Gerador.AdicionarAlerta(QStringLiteral("B18"), QStringLiteral("mod"), dModelo,
                                QStringLiteral("Modelo de documento inválido"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B19"), QStringLiteral("serie"), 1, 3, 1, r.serie, dSerie);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20"), QStringLiteral("nNF"), 1, 9, 1, r.nNF, dNumeroDF);
    Gerador.GerarGrupo(QStringLiteral("/refNF"));
}

void TNFeW::GerarRefNFP(int i)
{
    const TRefNFP& r = NFe.Ide.NFref[i].RefNFP;
    Gerador.GerarGrupo(QStringLiteral("refNFP"), QStringLiteral("B20a"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20b"), QStringLiteral("cUF"), 2, 2, 1, r.cUF, dCodUF);
    if (!ValidarCodigoUF(r.cUF))
        Gerador.AdicionarAlerta(QStringLiteral("B20b"), QStringLiteral("cUF"), dCodUF, kConteudoInvalido);
    Gerador.GerarCampo(fcDigitos, QStringLiteral("B20c"), QStringLiteral("AAMM"), 4, 4, 1, r.AAMM, dAnoMes);
    if (!ValidarAAMM(r.AAMM))
        Gerador.AdicionarAlerta(QStringLiteral("B20c"), QStringLiteral("AAMM"), dAnoMes,
                                QStringLiteral("Periodo inválido"));
    Gerador.GerarCampoCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), r.CNPJCPF, true, true);
    Gerador.GerarCampo(fcTexto, QStringLiteral("B20f"), QStringLiteral("IE"), 1, 14, 1, r.IE, dIE);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20f"), QStringLiteral("mod"), 2, 2, 1, r.modelo.trimmed().toInt(),
                       dModelo);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20g"), QStringLiteral("serie"), 1, 3, 1, r.serie, dSerie);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20h"), QStringLiteral("nNF"), 1, 9, 1, r.nNF, dNumeroDF);
    Gerador.GerarGrupo(QStringLiteral("/refNFP"));
}

void TNFeW::GerarRefCTe(int i)
{
    const QString& chave = NFe.Ide.NFref[i].refCTe;
    const QString d = QStringLiteral("Chave de acesso do CT-e referenciado");
    Gerador.GerarCampo(fcDigitos, QStringLiteral("B20i"), QStringLiteral("refCTe"), 44, 44, 1, SomenteDigitos(chave), d);
    if (!ValidarChaveAcessoDFe(chave))
        Gerador.AdicionarAlerta(QStringLiteral("B20i"), QStringLiteral("refCTe"), d, kConteudoInvalido);
}

void TNFeW::GerarRefECF(int i)
{
    const TRefECF& r = NFe.Ide.NFref[i].RefECF;
    Gerador.GerarGrupo(QStringLiteral("refECF"), QStringLiteral("B20j"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("B20k"), QStringLiteral("mod"), 2, 2, 1, ModECFToStr(r.modelo), dModelo);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20l"), QStringLiteral("nECF"), 3, 3, 1, r.nECF,
                       QStringLiteral("Número de ordem seqüencial do ECF"));
    Gerador.GerarCampo(fcInteiro, QStringLiteral("B20m"), QStringLiteral("nCOO"), 6, 6, 1, r.nCOO,
                       QStringLiteral("Número do Contador de Ordem de Operação - COO"));
    Gerador.GerarGrupo(QStringLiteral("/refECF"));
}

// ---- emit, avulsa -------------------------------------------------------------------------------------------

void TNFeW::GerarEmit()
{
    const TEmit& e = NFe.Emit;
    Gerador.GerarGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    Gerador.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), e.CNPJCPF, true, true);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, e.xNome, dNome);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 0, e.xFant,
                       QStringLiteral("Nome fantasia"));
    GerarEnderEmit();
    Gerador.IDNivel = QStringLiteral("C01");
    const QString ie = e.IE.trimmed() == kIsento ? kIsento : SomenteDigitos(e.IE);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C17"), QStringLiteral("IE"), 0, 14, 1, ie, dIE);
    if (Opcoes.ValidarInscricoes() && NFe.Ide.procEmi != peAvulsaFisco) {
        if (e.IE.trimmed().isEmpty())
            Gerador.AdicionarAlerta(QStringLiteral("C17"), QStringLiteral("IE"), dIE, kNenhumValor);
        else if (!ValidarIE(e.IE, CUFToUF(NFe.Ide.cUF)))
            Gerador.AdicionarAlerta(QStringLiteral("C17"), QStringLiteral("IE"), dIE, kConteudoInvalido);
    }
    Gerador.GerarCampo(fcTexto, QStringLiteral("C18"), QStringLiteral("IEST"), 2, 14, 0, e.IEST,
                       QStringLiteral("Inscrição Estadual do Substituto tributário"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("C19"), QStringLiteral("IM"), 1, 15, 0, e.IM,
                       QStringLiteral("Inscrição Municipal"));
    if (!e.IM.isEmpty())
        Gerador.GerarCampo(fcTexto, QStringLiteral("C20"), QStringLiteral("CNAE"), 7, 7, 0, e.CNAE,
                           QStringLiteral("Classificação Nacional de Atividades Econômicas"));
    if (Desde(Versao(), 2.00))
        Gerador.GerarCampo(fcTexto, QStringLiteral("C21"), QStringLiteral("CRT"), 1, 1, 1, CRTToStr(e.CRT),
                           QStringLiteral("Código de Regime Tributário"));
    Gerador.GerarGrupo(QStringLiteral("/emit"));
}

void TNFeW::GerarEnderEmit()
{
    const TenderEmit& a = NFe.Emit.EnderEmit;
    int cMun = 0;
    QString xMun, UF;
    AjustarMunicipioUF(1058, a.cMun, a.xMun, a.UF, cMun, xMun, UF);
    Gerador.GerarGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 1, a.xLgr, dLogradouro);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 1, a.nro, dNumero);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C08"), QStringLiteral("xCpl"), 1, 60, 0, a.xCpl, dComplemento);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C09"), QStringLiteral("xBairro"), 2, 60, 1, a.xBairro, dBairro);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("C10"), QStringLiteral("cMun"), 1, 7, 1, cMun, dCodMun);
    if (!ValidarCodigoMunicipio(cMun))
        Gerador.AdicionarAlerta(QStringLiteral("C10"), QStringLiteral("cMun"), dCodMun, kConteudoInvalido);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C11"), QStringLiteral("xMun"), 2, 60, 1, xMun, dNomeMun);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C12"), QStringLiteral("UF"), 2, 2, 1, UF, dUF);
    if (!ValidarUF(UF))
        Gerador.AdicionarAlerta(QStringLiteral("C12"), QStringLiteral("UF"), dUF, kConteudoInvalido);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("C13"), QStringLiteral("CEP"), 8, 8, 1, a.CEP, dCEP);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("C14"), QStringLiteral("cPais"), 4, 4, 0, 1058, dCodPais);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C15"), QStringLiteral("xPais"), 1, 60, 0, a.xPais, dNomePais);
    Gerador.GerarCampo(fcTexto, QStringLiteral("C16"), QStringLiteral("fone"), 6, 14, 0, SomenteDigitos(a.fone), dFone);
    Gerador.GerarGrupo(QStringLiteral("/enderEmit"));
}

void TNFeW::GerarAvulsa()
{
    const TAvulsa& a = NFe.Avulsa;
    if (a.CNPJ.trimmed().isEmpty())
        return;
    Gerador.GerarGrupo(QStringLiteral("avulsa"), QStringLiteral("D01"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("D02"), QStringLiteral("CNPJ"), 14, 14, 1, a.CNPJ,
                       QStringLiteral("CNPJ(MF)"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("D03"), QStringLiteral("xOrgao"), 1, 60, 1, a.xOrgao,
                       QStringLiteral("Orgão emitente"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("D04"), QStringLiteral("matr"), 1, 60, 1, a.matr,
                       QStringLiteral("Matrícula do agente"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("D05"), QStringLiteral("xAgente"), 1, 60, 1, a.xAgente,
                       QStringLiteral("Nome do agente"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("D06"), QStringLiteral("fone"), 6, 14, 0, SomenteDigitos(a.fone), dFone);
    Gerador.GerarCampo(fcTexto, QStringLiteral("D07"), QStringLiteral("UF"), 2, 2, 1, a.UF, dUF);
    if (!ValidarUF(a.UF))
        Gerador.AdicionarAlerta(QStringLiteral("D07"), QStringLiteral("UF"), dUF, kConteudoInvalido);
    Gerador.GerarCampo(fcTexto, QStringLiteral("D08"), QStringLiteral("nDAR"), 1, 60, 0, a.nDAR,
                       QStringLiteral("Número do Documento Arrecadação de Receita"));
    Gerador.GerarCampo(fcData, QStringLiteral("D09"), QStringLiteral("dEmi"), 10, 10, 0, a.dEmi,
                       QStringLiteral("Data de emissão"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("D10"), QStringLiteral("vDAR"), 1, 15, 0, double(a.vDAR),
                       QStringLiteral("Valor total constante no Documento de arrecadação de Receita"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("D11"), QStringLiteral("repEmi"), 1, 60, 1, a.repEmi,
                       QStringLiteral("Repartição Fiscal emitente"));
    Gerador.GerarCampo(fcData, QStringLiteral("D12"), QStringLiteral("dPag"), 10, 10, 0, a.dPag,
                       QStringLiteral("Data de pagamento do Documento de Arrecadação"));
    Gerador.GerarGrupo(QStringLiteral("/avulsa"));
}

// ---- dest -----------------------------------------------------------------------------------------------------

void TNFeW::GerarDest()
{
    const double versao = Versao();
    TDest& d = NFe.Dest;
    const int obrigatorio = NFe.Ide.modelo == 55 ? 1 : 0;
    Gerador.GerarGrupo(QStringLiteral("dest"), QStringLiteral("E01"));
    if (Desde(versao, 3.00) &&
        (!d.idEstrangeiro.isEmpty() || (d.EnderDest.cPais != 0 && d.EnderDest.cPais != 1058)))
        Gerador.GerarCampo(fcTexto, QStringLiteral("E03a"), QStringLiteral("idEstrangeiro"), 0, 20, 1, d.idEstrangeiro,
                           QStringLiteral("Documento de Identificação do Estrangeiro"));
    else
        Gerador.GerarCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), d.CNPJCPF, obrigatorio == 1, true);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E04"), QStringLiteral("xNome"), 2, 60, obrigatorio,
                       NFe.Ide.tpAmb == taHomologacao ? kHomologacao : d.xNome, dNome);

    QString ufDest;
    if (NFe.Ide.modelo == 55 || !d.EnderDest.xLgr.isEmpty())
        GerarEnderDest(ufDest);
    Gerador.IDNivel = QStringLiteral("E01");

    if (!Desde(versao, 3.10))
        d.indIEDest = inContribuinte;
    else
        Gerador.GerarCampo(fcTexto, QStringLiteral("E16a"), QStringLiteral("indIEDest"), 1, 1, 1,
                           IndIEDestToStr(d.indIEDest), QStringLiteral("Indicador da IE do Destinatário"));

    if (d.indIEDest != inIsento) {
        if (d.IE.isEmpty()) {
            if (!Desde(versao, 3.00))
                Gerador.GerarCampo(fcTexto, QStringLiteral("E17"), QStringLiteral("IE"), 0, 14, 1, QString(), dIE);
        } else if (d.IE.trimmed() == kIsento) {
            Gerador.GerarCampo(fcTexto, QStringLiteral("E17"), QStringLiteral("IE"), 0, 14, 1, kIsento, dIE);
        } else if (!(NFe.Ide.modelo == 65 && d.IE.trimmed().isEmpty())) {
            Gerador.GerarCampo(fcTexto, QStringLiteral("E17"), QStringLiteral("IE"), 0, 14, 1, SomenteDigitos(d.IE),
                               dIE);
        }
        if (Opcoes.ValidarInscricoes() && !d.IE.isEmpty() && d.IE.trimmed() != kIsento && !ValidarIE(d.IE, ufDest))
            Gerador.AdicionarAlerta(QStringLiteral("E17"), QStringLiteral("IE"), dIE, kConteudoInvalido);
    }

    const QString dISUF = QStringLiteral("Inscrição na SUFRAMA");
    Gerador.GerarCampo(fcTexto, QStringLiteral("E18"), QStringLiteral("ISUF"), 8, 9, 0, d.ISUF, dISUF);
    if (Opcoes.ValidarInscricoes() && !d.ISUF.isEmpty() && !ValidarISUF(d.ISUF))
        Gerador.AdicionarAlerta(QStringLiteral("E18"), QStringLiteral("ISUF"), dISUF, kConteudoInvalido);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E18a"), QStringLiteral("IM"), 1, 15, 0, d.IM,
                       QStringLiteral("Inscrição Municipal"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("E19"), QStringLiteral("email"), 1, 60, 0, d.email, dEmail);
    Gerador.GerarGrupo(QStringLiteral("/dest"));
}

void TNFeW::GerarEnderDest(QString& UF)
{
    const TenderDest& a = NFe.Dest.EnderDest;
    int cMun = 0;
    QString xMun;
    AjustarMunicipioUF(a.cPais, a.cMun, a.xMun, a.UF, cMun, xMun, UF);
    Gerador.GerarGrupo(QStringLiteral("enderDest"), QStringLiteral("E05"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("E06"), QStringLiteral("xLgr"), 2, 60, 1, a.xLgr, dLogradouro);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E07"), QStringLiteral("nro"), 1, 60, 1, a.nro, dNumero);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E08"), QStringLiteral("xCpl"), 1, 60, 0, a.xCpl, dComplemento);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E09"), QStringLiteral("xBairro"), 1, 60, 1, a.xBairro, dBairro);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("E10"), QStringLiteral("cMun"), 1, 7, 1, cMun, dCodMun);
    if (!ValidarCodigoMunicipio(cMun))
        Gerador.AdicionarAlerta(QStringLiteral("E10"), QStringLiteral("cMun"), dCodMun, kConteudoInvalido);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E11"), QStringLiteral("xMun"), 2, 60, 1, xMun, dNomeMun);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E12"), QStringLiteral("UF"), 2, 2, 1, UF, dUF);
    if (!ValidarUF(UF))
        Gerador.AdicionarAlerta(QStringLiteral("E12"), QStringLiteral("UF"), dUF, kConteudoInvalido);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("E13"), QStringLiteral("CEP"), 8, 8, 0, a.CEP, dCEP);
    Gerador.GerarCampo(fcInteiro, QStringLiteral("E14"), QStringLiteral("cPais"), 2, 4, 0, a.cPais, dCodPais);
    if (a.cPais > 0 && ValidarCodigoPais(a.cPais) < 0)
        Gerador.AdicionarAlerta(QStringLiteral("E14"), QStringLiteral("cPais"), dCodPais, kConteudoInvalido);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E15"), QStringLiteral("xPais"), 2, 60, 0, a.xPais, dNomePais);
    Gerador.GerarCampo(fcTexto, QStringLiteral("E16"), QStringLiteral("fone"), 6, 14, 0, SomenteDigitos(a.fone), dFone);
    Gerador.GerarGrupo(QStringLiteral("/enderDest"));
}

// ---- retirada, entrega, autXML, agropecuario ------------------------------------------------------------------

namespace {

// The two places share their fields; `prefixo` is "F" or "G".
void GerarLocal(TGerador& g, const QString& grupo, const QString& prefixo, const TLocal& l, int cMun,
                const QString& xMun, const QString& UF)
{
    const auto id = [&prefixo](const char* sufixo) { return prefixo + QLatin1String(sufixo); };
    g.GerarGrupo(grupo, id("01"));
    g.GerarCampoCNPJCPF(id("02"), id("02a"), l.CNPJCPF, true, false);
    g.GerarCampo(fcTexto, id("02b"), QStringLiteral("xNome"), 2, 60, 0, l.xNome, dNome);
    g.GerarCampo(fcTexto, id("03"), QStringLiteral("xLgr"), 2, 60, 1, l.xLgr, dLogradouro);
    g.GerarCampo(fcTexto, id("04"), QStringLiteral("nro"), 1, 60, 1, l.nro, dNumero);
    g.GerarCampo(fcTexto, id("05"), QStringLiteral("xCpl"), 1, 60, 0, l.xCpl, dComplemento);
    g.GerarCampo(fcTexto, id("06"), QStringLiteral("xBairro"), 1, 60, 1, l.xBairro, dBairro);
    g.GerarCampo(fcInteiro, id("07"), QStringLiteral("cMun"), 1, 7, 1, cMun, dCodMun);
    if (!ValidarCodigoMunicipio(cMun))
        g.AdicionarAlerta(id("07"), QStringLiteral("cMun"), dCodMun, kConteudoInvalido);
    g.GerarCampo(fcTexto, id("08"), QStringLiteral("xMun"), 2, 60, 1, xMun, dNomeMun);
    g.GerarCampo(fcTexto, id("09"), QStringLiteral("UF"), 2, 2, 1, UF, dUF);
    if (!ValidarUF(UF))
        g.AdicionarAlerta(id("09"), QStringLiteral("UF"), dUF, kConteudoInvalido);
    g.GerarCampo(fcInteiro, id("10"), QStringLiteral("CEP"), 8, 8, 0, l.CEP, dCEP);
    g.GerarCampo(fcInteiro, id("11"), QStringLiteral("cPais"), 2, 4, 0, l.cPais, dCodPais);
    if (l.cPais > 0 && ValidarCodigoPais(l.cPais) < 0)
        g.AdicionarAlerta(id("11"), QStringLiteral("cPais"), dCodPais, kConteudoInvalido);
    g.GerarCampo(fcTexto, id("12"), QStringLiteral("xPais"), 2, 60, 0, l.xPais, dNomePais);
    g.GerarCampo(fcTexto, id("13"), QStringLiteral("fone"), 6, 14, 0, SomenteDigitos(l.fone), dFone);
    g.GerarCampo(fcTexto, id("14"), QStringLiteral("email"), 1, 60, 0, l.email, dEmail);
    if (l.IE.trimmed() == kIsento)
        g.GerarCampo(fcTexto, id("15"), QStringLiteral("IE"), 0, 14, 1, kIsento, dIE);
    else
        g.GerarCampo(fcTexto, id("15"), QStringLiteral("IE"), 2, 14, 0, SomenteDigitos(l.IE), dIE);
    g.GerarGrupo(QLatin1Char('/') + grupo);
}

} // namespace

void TNFeW::GerarRetirada()
{
    const TRetirada& r = NFe.Retirada;
    if (r.xLgr.trimmed().isEmpty())
        return;
    int cMun = 0;
    QString xMun, UF;
    AjustarMunicipioUF(NFe.Emit.EnderEmit.cPais, r.cMun, r.xMun, r.UF, cMun, xMun, UF);
    GerarLocal(Gerador, QStringLiteral("retirada"), QStringLiteral("F"), r, cMun, xMun, UF);
}

void TNFeW::GerarEntrega()
{
    const TEntrega& e = NFe.Entrega;
    if (e.xLgr.trimmed().isEmpty())
        return;
    GerarLocal(Gerador, QStringLiteral("entrega"), QStringLiteral("G"), e, e.cMun, e.xMun, e.UF);
}

void TNFeW::GerarAutXML()
{
    for (const TautXMLCollectionItem& a : NFe.autXML) {
        Gerador.GerarGrupo(QStringLiteral("autXML"), QStringLiteral("G50"));
        Gerador.GerarCampoCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), a.CNPJCPF, true, true);
        Gerador.GerarGrupo(QStringLiteral("/autXML"));
    }
    if (NFe.autXML.Count() > 10)
        AlertarLimite(QStringLiteral("G50"), QStringLiteral("autXML"), QString(), 10);
}

void TNFeW::GerarAgropecuario()
{
    const Tagropecuario& a = NFe.agropecuario;
    if (!a.defensivo.nReceituario.trimmed().isEmpty()) {
        Gerador.GerarGrupo(QStringLiteral("agropecuario"), QStringLiteral("ZF01"));
        Gerador.GerarGrupo(QStringLiteral("defensivo"), QStringLiteral("ZF02"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZF03"), QStringLiteral("nReceituario"), 1, 20, 1,
                           a.defensivo.nReceituario,
                           QStringLiteral("Número da Receita ou Receituário de Aplicação do defensivo"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZF03a"), QStringLiteral("CPFRespTec"), 1, 11, 1,
                           a.defensivo.CPFRespTec,
                           QStringLiteral("CPF do Responsável Técnico, emitente do receituário"));
        Gerador.GerarGrupo(QStringLiteral("/defensivo"));
        Gerador.GerarGrupo(QStringLiteral("/agropecuario"));
    } else if (a.guiaTransito.tpGuia != tgVazio) {
        Gerador.GerarGrupo(QStringLiteral("agropecuario"), QStringLiteral("ZF01"));
        Gerador.GerarGrupo(QStringLiteral("guiaTransito"), QStringLiteral("ZF04"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZF06"), QStringLiteral("tpGuia"), 0, 1, 1,
                           TtpGuiaToStr(a.guiaTransito.tpGuia), QStringLiteral("Tipo da Guia"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZF05"), QStringLiteral("UFGuia"), 0, 2, 0, a.guiaTransito.UFGuia,
                           QStringLiteral("UF de emissão da guia"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZF07"), QStringLiteral("serieGuia"), 1, 9, 0,
                           a.guiaTransito.serieGuia, QStringLiteral("Série da Guia"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZF08"), QStringLiteral("nGuia"), 1, 9, 1, a.guiaTransito.nGuia,
                           QStringLiteral("Número da Guia"));
        Gerador.GerarGrupo(QStringLiteral("/guiaTransito"));
        Gerador.GerarGrupo(QStringLiteral("/agropecuario"));
    }
}

// ---- municipalities -------------------------------------------------------------------------------------------

void TNFeW::AjustarMunicipioUF(int cPais, int cMun, const QString& xMun, const QString& UF, int& cMunOut,
                               QString& xMunOut, QString& UFOut) const
{
    if (cPais == 1058) {
        cMunOut = cMun;
        xMunOut = xMun;
        UFOut = UF;
    } else {
        cMunOut = 9999999;
        xMunOut = QStringLiteral("EXTERIOR");
        UFOut = QStringLiteral("EX");
    }
    if (!Opcoes.NormatizarMunicipios)
        return;
    if (cMunOut == 0 && xMunOut != QLatin1String("EXTERIOR")) {
        cMunOut = ObterCodigoMunicipio(xMunOut, UFOut, Opcoes.PathArquivoMunicipios);
    } else if (xMunOut.isEmpty() && cMunOut != 9999999) {
        ObterMunicipioPorCodigo(cMunOut, xMunOut, Opcoes.PathArquivoMunicipios, false, UFOut);
    }
}

// ---- total ----------------------------------------------------------------------------------------------------

void TNFeW::GerarTotal()
{
    Gerador.GerarGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    GerarICMSTot();
    GerarISSQNtot();
    GerarRetTrib();
    Gerador.GerarGrupo(QStringLiteral("/total"));
}

void TNFeW::GerarICMSTot()
{
    const double versao = Versao();
    const TICMSTot& t = NFe.Total.ICMSTot;
    // Literal tags and the amounts themselves: each field is written inline.
    static constexpr QStringView dICMS = u"Valor do ICMS";
    static constexpr QStringView dFCPST = u"Valor do FCP retido por Substituição Tributária";
    Gerador.GerarGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
    Gerador.GerarCampo(fcDec2, u"W03", u"vBC", 1, 15, 1, t.vBC, u"Valor da BC do ICMS");
    Gerador.GerarCampo(fcDec2, u"W04", u"vICMS", 1, 15, 1, t.vICMS, dICMS);
    if (Desde(versao, 3.10)) {
        Gerador.GerarCampo(fcDec2, u"W04a", u"vICMSDeson", 1, 15, 1, t.vICMSDeson, u"Valor do ICMS Desoneração");
        Gerador.GerarCampo(fcDec2, u"W04c", u"vFCPUFDest", 1, 15, 0, t.vFCPUFDest, dICMS);
        Gerador.GerarCampo(fcDec2, u"W04e", u"vICMSUFDest", 1, 15, 0, t.vICMSUFDest, dICMS);
        Gerador.GerarCampo(fcDec2, u"W04g", u"vICMSUFRemet", 1, 15, 0, t.vICMSUFRemet, dICMS);
    }
    if (Desde(versao, 4.00))
        Gerador.GerarCampo(fcDec2, u"W04h", u"vFCP", 1, 15, 1, t.vFCP,
                           u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    Gerador.GerarCampo(fcDec2, u"W05", u"vBCST", 1, 15, 1, t.vBCST, u"Valor da BC do ICMS ST");
    Gerador.GerarCampo(fcDec2, u"W06", u"vST", 1, 15, 1, t.vST, u"Valor TOTAL Icms substituição Tributária");
    if (Desde(versao, 4.00)) {
        Gerador.GerarCampo(fcDec2, u"W06a", u"vFCPST", 1, 15, 1, t.vFCPST, dFCPST);
        Gerador.GerarCampo(fcDec2, u"W06b", u"vFCPSTRet", 1, 15, 1, t.vFCPSTRet, dFCPST);
        Gerador.GerarCampo(fcDec2, u"W06b1", u"qBCMono", 1, 15, 0, t.qBCMono,
                           u"Quantidade tributada do ICMS monofásico próprio");
        Gerador.GerarCampo(fcDec2, u"W06c", u"vICMSMono", 1, 15, 0, t.vICMSMono, u"Valor do ICMS monofásico próprio");
        Gerador.GerarCampo(fcDec2, u"W06c1", u"qBCMonoReten", 1, 15, 0, t.qBCMonoReten,
                           u"Quantidade tributada do ICMS monofásico sujeito a retenção");
        Gerador.GerarCampo(fcDec2, u"W06d", u"vICMSMonoReten", 1, 15, 0, t.vICMSMonoReten,
                           u"Valor do ICMS monofásico sujeito a retenção");
        Gerador.GerarCampo(fcDec2, u"W06d1", u"qBCMonoRet", 1, 15, 0, t.qBCMonoRet,
                           u"Quantidade tributada do ICMS monofásico retido anteriormente");
        Gerador.GerarCampo(fcDec2, u"W06e", u"vICMSMonoRet", 1, 15, 0, t.vICMSMonoRet,
                           u"Valor do ICMS monofásico retido anteriormente");
    }
    Gerador.GerarCampo(fcDec2, u"W07", u"vProd", 1, 15, 1, t.vProd, u"Valor Total Bruto dos Produtos ou Serviços");
    Gerador.GerarCampo(fcDec2, u"W08", u"vFrete", 1, 15, 1, t.vFrete, u"Valor Total do Frete");
    Gerador.GerarCampo(fcDec2, u"W09", u"vSeg", 1, 15, 1, t.vSeg, u"Valor Total do Seguro");
    Gerador.GerarCampo(fcDec2, u"W10", u"vDesc", 1, 15, 1, t.vDesc, u"Valor do desconto");
    Gerador.GerarCampo(fcDec2, u"W11", u"vII", 1, 15, 1, t.vII, u"Valor do Imposto de Importação");
    Gerador.GerarCampo(fcDec2, u"W12", u"vIPI", 1, 15, 1, t.vIPI, u"Valor do Imposto sobre Produtos Industrializados");
    if (Desde(versao, 4.00))
        Gerador.GerarCampo(fcDec2, u"W12a", u"vIPIDevol", 1, 15, 1, t.vIPIDevol, u"Valor do IPI Devolvido");
    Gerador.GerarCampo(fcDec2, u"W13", u"vPIS", 1, 15, 1, t.vPIS, u"Valor do PIS");
    Gerador.GerarCampo(fcDec2, u"W14", u"vCOFINS", 1, 15, 1, t.vCOFINS, u"Valor do COFINS");
    Gerador.GerarCampo(fcDec2, u"W15", u"vOutro", 1, 15, 1, t.vOutro, u"Outras Despesas Acessórias");
    Gerador.GerarCampo(fcDec2, u"W16", u"vNF", 1, 15, 1, t.vNF, u"Valor Total do DF-e");
    Gerador.GerarCampo(fcDec2, u"W16a", u"vTotTrib", 1, 15, 0, t.vTotTrib, u"Valor Aproximado Total de Tributos");
    Gerador.GerarGrupo(QStringLiteral("/ICMSTot"));
}

void TNFeW::GerarISSQNtot()
{
    const TISSQNtot& t = NFe.Total.ISSQNtot;
    if (!(Positivo(t.vServ) || Positivo(t.vBC) || Positivo(t.vISS) || Positivo(t.vPIS) || Positivo(t.vCOFINS)))
        return;
    const auto campo = [this](const char* id, const char* tag, const Currency& v, const QString& desc) {
        Gerador.GerarCampo(fcDec2, QLatin1String(id), QLatin1String(tag), 1, 15, 0, double(v), desc);
    };
    Gerador.GerarGrupo(QStringLiteral("ISSQNtot"), QStringLiteral("W17"));
    campo("W18", "vServ", t.vServ,
          QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"));
    campo("W19", "vBC", t.vBC, QStringLiteral("Valor da BC do ICMS"));
    campo("W20", "vISS", t.vISS, QStringLiteral("Valor do Imposto sobre Serviço"));
    campo("W21", "vPIS", t.vPIS, QStringLiteral("Valor do PIS"));
    campo("W22", "vCOFINS", t.vCOFINS, QStringLiteral("Valor do COFINS"));
    if (Desde(Versao(), 3.10)) {
        Gerador.GerarCampo(fcData, QStringLiteral("W22a"), QStringLiteral("dCompet"), 10, 10, 1, t.dCompet,
                           QStringLiteral("Data da Prestação do Serviço"));
        campo("W22b", "vDeducao", t.vDeducao, QStringLiteral("Valor da Dedução"));
        campo("W22c", "vOutro", t.vOutro, QStringLiteral("Valor Outras Deduções"));
        campo("W22d", "vDescIncond", t.vDescIncond, QStringLiteral("Valor Desconto Incondicionado"));
        campo("W22e", "vDescCond", t.vDescCond, QStringLiteral("Valor Desconto Condicionado"));
        campo("W22f", "vISSRet", t.vISSRet, QStringLiteral("Valor Retenção ISS"));
        if (t.cRegTrib != rtiNenhum)
            Gerador.GerarCampo(fcTexto, QStringLiteral("W22g"), QStringLiteral("cRegTrib"), 1, 1, 0,
                               RegTribISSQNToStr(t.cRegTrib),
                               QStringLiteral("Código do Regime Especial de Tributação"));
    }
    Gerador.GerarGrupo(QStringLiteral("/ISSQNtot"));
}

void TNFeW::GerarRetTrib()
{
    const TretTrib& t = NFe.Total.retTrib;
    if (!(Positivo(t.vRetPIS) || Positivo(t.vRetCOFINS) || Positivo(t.vRetCSLL) || Positivo(t.vBCIRRF) ||
          Positivo(t.vIRRF) || Positivo(t.vBCRetPrev) || Positivo(t.vRetPrev)))
        return;
    const auto campo = [this](const char* id, const char* tag, const Currency& v, const QString& desc) {
        Gerador.GerarCampo(fcDec2, QLatin1String(id), QLatin1String(tag), 1, 15, 0, double(v), desc);
    };
    Gerador.GerarGrupo(QStringLiteral("retTrib"), QStringLiteral("W23"));
    campo("W24", "vRetPIS", t.vRetPIS, QStringLiteral("Valor Retido do PIS"));
    campo("W25", "vRetCOFINS", t.vRetCOFINS, QStringLiteral("Valor Retido do COFINS"));
    campo("W26", "vRetCSLL", t.vRetCSLL, QStringLiteral("Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"));
    campo("W27", "vBCIRRF", t.vBCIRRF, QStringLiteral("Base de Cálculo do IRRF"));
    campo("W28", "vIRRF", t.vIRRF, QStringLiteral("Valor do Imposto de Renda Retido na Fonte"));
    campo("W29", "vBCRetPrev", t.vBCRetPrev, QStringLiteral("Base de Cálculo da Retenção da Previdência Social"));
    campo("W30", "vRetPrev", t.vRetPrev, QStringLiteral("Valor da Retenção da Previdência Social"));
    Gerador.GerarGrupo(QStringLiteral("/retTrib"));
}

// ---- transp ---------------------------------------------------------------------------------------------------

void TNFeW::GerarTransp()
{
    const TTransp& t = NFe.Transp;
    Gerador.GerarGrupo(QStringLiteral("transp"), QStringLiteral("X01"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("X02"), QStringLiteral("modFrete"), 1, 1, 1, ModFreteToStr(t.modFrete),
                       QStringLiteral("Modalidade do Frete"));
    GerarTransporta();
    GerarRetTransp();
    GerarVeicTransp();
    GerarReboque();
    Gerador.GerarCampo(fcTexto, QStringLiteral("X25a"), QStringLiteral("vagao"), 1, 20, 0, t.vagao,
                       QStringLiteral("Identificação do vagão"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("X25b"), QStringLiteral("balsa"), 1, 20, 0, t.balsa,
                       QStringLiteral("Identificação da balsa"));
    GerarVol();
    Gerador.GerarGrupo(QStringLiteral("/transp"));
}

void TNFeW::GerarTransporta()
{
    const TTransporta& t = NFe.Transp.Transporta;
    if (t.CNPJCPF.trimmed().isEmpty() && t.xNome.trimmed().isEmpty() && t.IE.trimmed().isEmpty() &&
        t.xEnder.trimmed().isEmpty() && t.xMun.trimmed().isEmpty() && t.UF.trimmed().isEmpty())
        return;
    Gerador.GerarGrupo(QStringLiteral("transporta"), QStringLiteral("X03"));
    if (!t.CNPJCPF.trimmed().isEmpty())
        Gerador.GerarCampoCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF, true, true);
    Gerador.GerarCampo(fcTexto, QStringLiteral("X06"), QStringLiteral("xNome"), 1, 60, 0, t.xNome, dNome);
    if (t.IE.trimmed() == kIsento) {
        Gerador.GerarCampo(fcTexto, QStringLiteral("X07"), QStringLiteral("IE"), 2, 14, 0, kIsento, dIE);
    } else {
        Gerador.GerarCampo(fcTexto, QStringLiteral("X07"), QStringLiteral("IE"), 2, 14, 0, SomenteDigitos(t.IE), dIE);
        if (Opcoes.ValidarInscricoes() && !t.IE.isEmpty() && !ValidarIE(t.IE, t.UF))
            Gerador.AdicionarAlerta(QStringLiteral("X07"), QStringLiteral("IE"), dIE, kConteudoInvalido);
    }
    Gerador.GerarCampo(fcTexto, QStringLiteral("X08"), QStringLiteral("xEnder"), 1, 60, 0, t.xEnder,
                       QStringLiteral("Endereço Completo"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("X09"), QStringLiteral("xMun"), 1, 60, 0, t.xMun, dNomeMun);
    if (!t.UF.trimmed().isEmpty()) {
        Gerador.GerarCampo(fcTexto, QStringLiteral("X10"), QStringLiteral("UF"), 1, 2, 0, t.UF, dUF);
        if (!ValidarUF(t.UF))
            Gerador.AdicionarAlerta(QStringLiteral("X10"), QStringLiteral("UF"), dUF, kConteudoInvalido);
    }
    Gerador.GerarGrupo(QStringLiteral("/transporta"));
}

void TNFeW::GerarRetTransp()
{
    const TretTransp& r = NFe.Transp.retTransp;
    if (!(Positivo(r.vServ) || Positivo(r.vBCRet) || Positivo(r.pICMSRet) || Positivo(r.vICMSRet) ||
          !r.CFOP.trimmed().isEmpty() || r.cMunFG > 0))
        return;
    const QString dMunFG = QStringLiteral("Código do Município FG");
    Gerador.GerarGrupo(QStringLiteral("retTransp"), QStringLiteral("X11"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("X12"), QStringLiteral("vServ"), 1, 15, 1, double(r.vServ),
                       QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / "
                                      "Valor do Serviço"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("X13"), QStringLiteral("vBCRet"), 1, 15, 1, double(r.vBCRet),
                       QStringLiteral("BC da Retenção do ICMS"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("X14"), QStringLiteral("pICMSRet"), 1, 5, 1, double(r.pICMSRet),
                       QStringLiteral("Alíquota da Retenção"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("X15"), QStringLiteral("vICMSRet"), 1, 15, 1, double(r.vICMSRet),
                       QStringLiteral("Valor do ICMS Retido"));
    Gerador.GerarCampo(fcDigitos, QStringLiteral("X16"), QStringLiteral("CFOP"), 4, 4, 1, SomenteDigitos(r.CFOP),
                       QStringLiteral("CFOP"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("X17"), QStringLiteral("cMunFG"), 7, 7, 1, QString::number(r.cMunFG),
                       dMunFG);
    if (!ValidarCodigoMunicipio(r.cMunFG))
        Gerador.AdicionarAlerta(QStringLiteral("X17"), QStringLiteral("cMunFG"), dMunFG, kConteudoInvalido);
    Gerador.GerarGrupo(QStringLiteral("/retTransp"));
}

void TNFeW::GerarVeicTransp()
{
    const TveicTransp& v = NFe.Transp.veicTransp;
    if (v.placa.trimmed().isEmpty() && v.UF.trimmed().isEmpty() && v.RNTC.trimmed().isEmpty())
        return;
    Gerador.GerarGrupo(QStringLiteral("veicTransp"), QStringLiteral("X18"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("X19"), QStringLiteral("placa"), 6, 7, 1, v.placa,
                       QStringLiteral("Placa do Veículo"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("X20"), QStringLiteral("UF"), 2, 2, 0, v.UF, dUF);
    if (!v.UF.isEmpty() && !ValidarUF(v.UF))
        Gerador.AdicionarAlerta(QStringLiteral("X20"), QStringLiteral("UF"), dUF, kConteudoInvalido);
    Gerador.GerarCampo(fcTexto, QStringLiteral("X21"), QStringLiteral("RNTC"), 1, 20, 0, v.RNTC,
                       QStringLiteral("Registro Nacional de Transportador de Carga (ANTT)"));
    Gerador.GerarGrupo(QStringLiteral("/veicTransp"));
}

void TNFeW::GerarReboque()
{
    const auto& lista = NFe.Transp.Reboque;
    if (lista.Count() > 5)
        AlertarLimite(QStringLiteral("X22"), QStringLiteral("reboque"), QStringLiteral("Reboque"), 5);
    for (const TreboqueCollectionItem& r : lista) {
        Gerador.GerarGrupo(QStringLiteral("reboque"), QStringLiteral("X22"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("X23"), QStringLiteral("placa"), 6, 7, 1, r.placa,
                           QStringLiteral("Placa do Veículo"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("X24"), QStringLiteral("UF"), 2, 2, 0, r.UF, dUF);
        if (!r.UF.isEmpty() && !ValidarUF(r.UF))
            Gerador.AdicionarAlerta(QStringLiteral("X24"), QStringLiteral("UF"), dUF, kConteudoInvalido);
        Gerador.GerarCampo(fcTexto, QStringLiteral("X25"), QStringLiteral("RNTC"), 1, 20, 0, r.RNTC,
                           QStringLiteral("Registro Nacional de Transportador de Carga (ANTT)"));
        Gerador.GerarGrupo(QStringLiteral("/reboque"));
    }
}

void TNFeW::GerarVol()
{
    const auto& lista = NFe.Transp.Vol;
    for (int i = 0; i < lista.Count(); ++i) {
        const TVolCollectionItem& v = lista[i];
        Gerador.GerarGrupo(QStringLiteral("vol"), QStringLiteral("X26"));
        Gerador.GerarCampo(fcInteiro, QStringLiteral("X27"), QStringLiteral("qVol"), 1, 15, 1, v.qVol,
                           QStringLiteral("Quantidade de volumes transportados"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("X28"), QStringLiteral("esp"), 1, 60, 0, v.esp,
                           QStringLiteral("Espécie dos volumes transportados"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("X29"), QStringLiteral("marca"), 1, 60, 0, v.marca,
                           QStringLiteral("Marca dos volumes transportados"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("X30"), QStringLiteral("nVol"), 1, 60, 0, v.nVol,
                           QStringLiteral("Numeração dos volumes transportados"));
        Gerador.GerarCampo(fcDec3, QStringLiteral("X31"), QStringLiteral("pesoL"), 1, 15, 0, double(v.pesoL),
                           QStringLiteral("Peso Líquido (em kg)"));
        Gerador.GerarCampo(fcDec3, QStringLiteral("X32"), QStringLiteral("pesoB"), 1, 15, 0, double(v.pesoB),
                           QStringLiteral("Peso Bruto (em kg)"));
        GerarLacres(i);
        Gerador.GerarGrupo(QStringLiteral("/vol"));
    }
}

void TNFeW::GerarLacres(int i)
{
    for (const TLacresCollectionItem& l : NFe.Transp.Vol[i].Lacres) {
        Gerador.GerarGrupo(QStringLiteral("lacres"), QStringLiteral("X33"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("X34"), QStringLiteral("nLacre"), 1, 60, 1, l.nLacre,
                           QStringLiteral("Número dos Lacres"));
        Gerador.GerarGrupo(QStringLiteral("/lacres"));
    }
}

// ---- cobr -----------------------------------------------------------------------------------------------------

void TNFeW::GerarCobr()
{
    const TFat& f = NFe.Cobr.Fat;
    const bool fat = !f.nFat.trimmed().isEmpty() || Positivo(f.vOrig) || Positivo(f.vDesc) || Positivo(f.vLiq);
    if (!fat && NFe.Cobr.Dup.Count() == 0)
        return;
    Gerador.GerarGrupo(QStringLiteral("cobr"), QStringLiteral("Y01"));
    if (fat)
        GerarFat();
    GerarDup();
    Gerador.GerarGrupo(QStringLiteral("/cobr"));
}

void TNFeW::GerarFat()
{
    const TFat& f = NFe.Cobr.Fat;
    const int occ = Opcoes.CamposFatObrigatorios && Desde(Versao(), 4.00) ? 1 : 0;
    Gerador.GerarGrupo(QStringLiteral("fat"), QStringLiteral("Y02"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("Y03"), QStringLiteral("nFat"), 1, 60, occ, f.nFat,
                       QStringLiteral("Número da fatura"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("Y04"), QStringLiteral("vOrig"), 1, 15, occ, double(f.vOrig),
                       QStringLiteral("Valor Original da Fatura"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("Y05"), QStringLiteral("vDesc"), 1, 15, occ, double(f.vDesc),
                       QStringLiteral("Valor do desconto"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("Y06"), QStringLiteral("vLiq"), 1, 15, occ, double(f.vLiq),
                       QStringLiteral("Valor Líquido da Fatura"));
    Gerador.GerarGrupo(QStringLiteral("/fat"));
}

void TNFeW::GerarDup()
{
    const int occ = Desde(Versao(), 4.00) ? 1 : 0;
    const auto& lista = NFe.Cobr.Dup;
    for (const TDupCollectionItem& d : lista) {
        Gerador.GerarGrupo(QStringLiteral("dup"), QStringLiteral("Y07"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("Y08"), QStringLiteral("nDup"), 1, 60, occ, d.nDup,
                           QStringLiteral("Número da duplicata"));
        Gerador.GerarCampo(fcData, QStringLiteral("Y09"), QStringLiteral("dVenc"), 10, 10, occ, d.dVenc,
                           QStringLiteral("Data de vencimento"));
        Gerador.GerarCampo(fcDec2, QStringLiteral("Y10"), QStringLiteral("vDup"), 1, 15, 1, double(d.vDup),
                           QStringLiteral("Valor da duplicata"));
        Gerador.GerarGrupo(QStringLiteral("/dup"));
    }
    if (lista.Count() > 120)
        AlertarLimite(QStringLiteral("Y07"), QStringLiteral("dup"), QStringLiteral("Numero do item"), 120);
}

// ---- pag ------------------------------------------------------------------------------------------------------

void TNFeW::GerarPag()
{
    const bool v4 = Desde(Versao(), 4.00);
    const auto& lista = NFe.pag;
    if (v4)
        Gerador.GerarGrupo(QStringLiteral("pag"), QStringLiteral("YA01"));
    for (const TpagCollectionItem& p : lista) {
        if (v4) {
            Gerador.GerarGrupo(QStringLiteral("detPag"), QStringLiteral("YA01a"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA01b"), QStringLiteral("indPag"), 1, 1, 0,
                               IndPagToStr(p.indPag), QStringLiteral("Indicador da forma de pagamento"));
        } else {
            Gerador.GerarGrupo(QStringLiteral("pag"), QStringLiteral("YA01"));
        }
        Gerador.GerarCampo(fcTexto, QStringLiteral("YA02"), QStringLiteral("tPag"), 2, 2, 1, TPagToStr(p.tPag),
                           QStringLiteral("Forma de Pagamento"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("YA02a"), QStringLiteral("xPag"), 2, 60, 0, p.xPag,
                           QStringLiteral("Descrição da forma de Pagamento"));
        Gerador.GerarCampo(fcDec2, u"YA03", u"vPag", 1, 15, 1, p.vPag, u"Valor do Pagamento");
        // An optional date left empty writes nothing; only the text form records it.
        if (p.dPag.isValid() || !Gerador.LayoutArquivoTXT.isEmpty())
            Gerador.GerarCampo(fcData, QStringLiteral("YA03a"), QStringLiteral("dPag"), 10, 10, 0, p.dPag,
                               QStringLiteral("Data de pagamento do Documento de Arrecadação"));
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA03c"), QStringLiteral("CNPJPag"), 14, 14, 1, p.CNPJPag,
                               QStringLiteral("CNPJ Transacional do Pagamento"));
            Gerador.GerarCampo(
                fcTexto, QStringLiteral("YA03d"), QStringLiteral("UFPag"), 2, 2, 1, p.UFPag,
                QStringLiteral("UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
        }
        if (p.tpIntegra != tipVazio) {
            Gerador.GerarGrupo(QStringLiteral("card"), QStringLiteral("YA04"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA04a"), QStringLiteral("tpIntegra"), 1, 1, 1,
                               TpIntegraToStr(p.tpIntegra), QStringLiteral("Tipo de Integração para pagamento"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA05"), QStringLiteral("CNPJ"), 14, 14, 0, p.CNPJ,
                               QStringLiteral("CNPJ(MF)"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA06"), QStringLiteral("tBand"), 2, 2, 0, TBandToStr(p.tBand),
                               QStringLiteral("Bandeira da Operadora de Cartão"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA07"), QStringLiteral("cAut"), 1, 128, 0, p.cAut,
                               QStringLiteral("Número da Autorização"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA07a"), QStringLiteral("CNPJReceb"), 14, 14, 0, p.CNPJReceb,
                               QStringLiteral("CNPJ do beneficiário do pagamento"));
            Gerador.GerarCampo(fcTexto, QStringLiteral("YA07b"), QStringLiteral("idTermPag"), 0, 40, 0, p.idTermPag,
                               QStringLiteral("Identificador do terminal de pagamento"));
            Gerador.GerarGrupo(QStringLiteral("/card"));
        }
        Gerador.GerarGrupo(v4 ? QStringLiteral("/detPag") : QStringLiteral("/pag"));
    }
    if (v4) {
        Gerador.GerarCampo(fcDec2, u"YA09", u"vTroco", 1, 15, 0, lista.vTroco, u"Valor do troco");
        Gerador.GerarGrupo(QStringLiteral("/pag"));
    }
    if (lista.Count() > 100)
        AlertarLimite(QStringLiteral("YA01"), QStringLiteral("pag"), QString(), 100);
}

void TNFeW::GerarInfIntermed()
{
    const TinfIntermed& i = NFe.infIntermed;
    if ((i.CNPJ.trimmed() + i.idCadIntTran.trimmed()).isEmpty())
        return;
    Gerador.GerarGrupo(QStringLiteral("infIntermed"), QStringLiteral("YB01"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("YB02"), QStringLiteral("CNPJ"), 14, 14, 1, i.CNPJ,
                       QStringLiteral("CNPJ do Intermediador da Transação"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("YB03"), QStringLiteral("idCadIntTran"), 2, 60, 1, i.idCadIntTran,
                       QStringLiteral("Nome do usuário ou identificação do perfil do vendedor no site do intermediador"));
    Gerador.GerarGrupo(QStringLiteral("/infIntermed"));
}

// ---- infAdic ----------------------------------------------------------------------------------------------------

void TNFeW::GerarInfAdic()
{
    const TInfAdic& a = NFe.InfAdic;
    if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty() && a.obsCont.Count() == 0 &&
        a.obsFisco.Count() == 0 && a.procRef.Count() == 0)
        return;
    Gerador.GerarGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("Z02"), QStringLiteral("infAdFisco"), 1, 2000, 0, a.infAdFisco,
                       QStringLiteral("Informações adicionais de interesse do Fisco"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("Z03"), QStringLiteral("infCpl"), 1, 5000, 0, a.infCpl,
                       QStringLiteral("Informações complementares de interesse do Contribuinte"));
    GerarObsCont();
    GerarObsFisco();
    GerarProcRef();
    Gerador.GerarGrupo(QStringLiteral("/infAdic"));
}

namespace {

// One obsCont or obsFisco: the group carries xCampo as its attribute (always escaped).
void GerarObservacao(TGerador& g, const QString& grupo, const QString& idGrupo, const QString& idAlerta,
                     const QString& idTexto, const QString& xCampo, const QString& xTexto)
{
    g.GerarGrupo(grupo + AtributoXML(QStringLiteral("xCampo"), xCampo), idGrupo);
    const QString campo = xCampo.trimmed();
    const QString d = QStringLiteral("Identificação do Campo");
    if (campo.size() > 20)
        g.AdicionarAlerta(idAlerta, QStringLiteral("xCampo"), d, kMaiorMaximo);
    if (campo.isEmpty())
        g.AdicionarAlerta(idAlerta, QStringLiteral("xCampo"), d, kNenhumValor);
    g.GerarCampo(fcTexto, idTexto, QStringLiteral("xTexto"), 1, 60, 1, xTexto, QStringLiteral("Conteúdo do Campo"));
    g.GerarGrupo(QLatin1Char('/') + grupo);
}

} // namespace

void TNFeW::GerarObsCont()
{
    const auto& lista = NFe.InfAdic.obsCont;
    if (lista.Count() > 10)
        AlertarLimite(QStringLiteral("Z04"), QStringLiteral("obsCont"),
                      QStringLiteral("Observações de interesse do Contribuite"), 10);
    for (const TobsContCollectionItem& o : lista)
        GerarObservacao(Gerador, QStringLiteral("obsCont"), QStringLiteral("Z04"), QStringLiteral("ZO5"),
                        QStringLiteral("Z06"), o.xCampo, o.xTexto);
}

void TNFeW::GerarObsFisco()
{
    const auto& lista = NFe.InfAdic.obsFisco;
    if (lista.Count() > 10)
        AlertarLimite(QStringLiteral("Z07"), QStringLiteral("obsFisco"),
                      QStringLiteral("Observações de interesse do Fisco"), 10);
    for (const TobsFiscoCollectionItem& o : lista)
        GerarObservacao(Gerador, QStringLiteral("obsFisco"), QStringLiteral("Z07"), QStringLiteral("ZO8"),
                        QStringLiteral("Z09"), o.xCampo.trimmed(), o.xTexto);
}

void TNFeW::GerarProcRef()
{
    const auto& lista = NFe.InfAdic.procRef;
    for (const TprocRefCollectionItem& p : lista) {
        Gerador.GerarGrupo(QStringLiteral("procRef"), QStringLiteral("Z10"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("Z11"), QStringLiteral("nProc"), 1, 60, 1, p.nProc,
                           QStringLiteral("Identificador do processo ou ato concessório"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("Z12"), QStringLiteral("indProc"), 1, 1, 1, IndProcToStr(p.indProc),
                           QStringLiteral("Indicador da origem do processo"));
        if (p.tpAto != tacVazio)
            Gerador.GerarCampo(fcTexto, QStringLiteral("Z13"), QStringLiteral("tpAto"), 2, 2, 0, TipoAtoToStr(p.tpAto),
                               QStringLiteral("Tipo do Ato Concessório"));
        Gerador.GerarGrupo(QStringLiteral("/procRef"));
    }
    if (lista.Count() > 100)
        AlertarLimite(QStringLiteral("Z10"), QStringLiteral("procRef"), QString(), 100);
}

// ---- exporta, compra, cana, infRespTec ----------------------------------------------------------------------------

void TNFeW::GerarExporta()
{
    const TExporta& e = NFe.exporta;
    const QString dUFEmbarque = QStringLiteral("Sigla da UF onde ocorrerá o embarque dos produtos");
    const QString dLocal = QStringLiteral("Local onde ocorrerá o embarque dos produtos");
    if (!Desde(Versao(), 3.10)) {
        if ((e.UFEmbarq.trimmed() + e.xLocEmbarq).isEmpty())
            return;
        Gerador.GerarGrupo(QStringLiteral("exporta"), QStringLiteral("ZA01"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZA02"), QStringLiteral("UFEmbarq"), 2, 2, 1, e.UFEmbarq, dUFEmbarque);
        if (!ValidarUF(e.UFEmbarq))
            Gerador.AdicionarAlerta(QStringLiteral("ZA02"), QStringLiteral("UFEmbarq"), dUFEmbarque, kConteudoInvalido);
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZA03"), QStringLiteral("xLocEmbarq"), 1, 60, 1, e.xLocEmbarq,
                           dLocal);
    } else {
        if ((e.UFSaidaPais + e.xLocExporta).trimmed().isEmpty())
            return;
        Gerador.GerarGrupo(QStringLiteral("exporta"), QStringLiteral("ZA01"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZA02"), QStringLiteral("UFSaidaPais"), 2, 2, 1, e.UFSaidaPais,
                           dUFEmbarque);
        if (!ValidarUF(e.UFSaidaPais))
            Gerador.AdicionarAlerta(QStringLiteral("ZA02"), QStringLiteral("UFSaidaPais"), dUFEmbarque,
                                    kConteudoInvalido);
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZA03"), QStringLiteral("xLocExporta"), 1, 60, 1, e.xLocExporta,
                           dLocal);
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZA04"), QStringLiteral("xLocDespacho"), 1, 60, 0, e.xLocDespacho,
                           QStringLiteral("Local de Despacho"));
    }
    Gerador.GerarGrupo(QStringLiteral("/exporta"));
}

void TNFeW::GerarCompra()
{
    const TCompra& c = NFe.compra;
    if ((c.xNEmp.trimmed() + c.xPed.trimmed() + c.xCont.trimmed()).isEmpty())
        return;
    Gerador.GerarGrupo(QStringLiteral("compra"), QStringLiteral("ZB01"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("ZB02"), QStringLiteral("xNEmp"), 1, 22, 0, c.xNEmp,
                       QStringLiteral("Nota de Empenho"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("ZB03"), QStringLiteral("xPed"), 1, 60, 0, c.xPed, QStringLiteral("Pedido"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("ZB04"), QStringLiteral("xCont"), 1, 60, 0, c.xCont,
                       QStringLiteral("Contrato"));
    Gerador.GerarGrupo(QStringLiteral("/compra"));
}

void TNFeW::GerarCana()
{
    const TCana& c = NFe.cana;
    if (c.safra.trimmed().isEmpty() && c.ref.trimmed().isEmpty() && c.forDia.Count() == 0 && c.deduc.Count() == 0)
        return;
    Gerador.GerarGrupo(QStringLiteral("cana"), QStringLiteral("ZC01"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("ZC02"), QStringLiteral("safra"), 4, 9, 0, c.safra,
                       QStringLiteral("Identificação da safra"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("ZC03"), QStringLiteral("ref"), 4, 9, 0, c.ref,
                       QStringLiteral("Mês e ano de referência"));
    GerarForDia();
    Gerador.GerarCampo(fcDec10, QStringLiteral("ZC07"), QStringLiteral("qTotMes"), 1, 21, 1, c.qTotMes,
                       QStringLiteral("Quantidade Total do Mês"));
    Gerador.GerarCampo(fcDec10, QStringLiteral("ZC08"), QStringLiteral("qTotAnt"), 1, 21, 1, c.qTotAnt,
                       QStringLiteral("Quantidade Total Anterior"));
    Gerador.GerarCampo(fcDec10, QStringLiteral("ZC09"), QStringLiteral("qTotGer"), 1, 21, 1, c.qTotGer,
                       QStringLiteral("Quantidade Total Geral"));
    GerarDeduc();
    Gerador.GerarCampo(fcDec2, QStringLiteral("ZC13"), QStringLiteral("vFor"), 1, 15, 1, double(c.vFor),
                       QStringLiteral("Valor dos Fornecimentos"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("ZC14"), QStringLiteral("vTotDed"), 1, 15, 1, double(c.vTotDed),
                       QStringLiteral("Valor Total da Dedução"));
    Gerador.GerarCampo(fcDec2, QStringLiteral("ZC15"), QStringLiteral("vLiqFor"), 1, 15, 1, double(c.vLiqFor),
                       QStringLiteral("Valor Líquido dos Fornecimentos"));
    Gerador.GerarGrupo(QStringLiteral("/cana"));
}

void TNFeW::GerarForDia()
{
    const auto& lista = NFe.cana.forDia;
    if (lista.Count() > 31)
        AlertarLimite(QStringLiteral("ZC04"), QStringLiteral("forDia"),
                      QStringLiteral("Grupo de Fornecimento diário de cana"), 31);
    for (const TForDiaCollectionItem& f : lista) {
        Gerador.GerarGrupo(QStringLiteral("forDia") + AtributoXML(QStringLiteral("dia"), QString::number(f.dia)),
                           QStringLiteral("ZC04"));
        Gerador.GerarCampo(fcDec10, QStringLiteral("ZC06"), QStringLiteral("qtde"), 11, 21, 1, double(f.qtde),
                           QStringLiteral("Quantidade"));
        Gerador.GerarGrupo(QStringLiteral("/forDia"));
    }
}

void TNFeW::GerarDeduc()
{
    const auto& lista = NFe.cana.deduc;
    if (lista.Count() > 10)
        AlertarLimite(QStringLiteral("ZC10"), QStringLiteral("deduc"),
                      QStringLiteral("Grupo de Deduções – Taxas e Contribuições"), 10);
    for (const TDeducCollectionItem& d : lista) {
        Gerador.GerarGrupo(QStringLiteral("deduc"), QStringLiteral("ZC10"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("ZC11"), QStringLiteral("xDed"), 1, 60, 1, d.xDed,
                           QStringLiteral("Descrição da Dedução"));
        Gerador.GerarCampo(fcDec2, QStringLiteral("ZC12"), QStringLiteral("vDed"), 1, 15, 1, double(d.vDed),
                           QStringLiteral("Valor da Dedução"));
        Gerador.GerarGrupo(QStringLiteral("/deduc"));
    }
}

void TNFeW::GerarInfRespTec()
{
    const TinfRespTec& r = NFe.infRespTec;
    if (r.CNPJ.isEmpty())
        return;
    Gerador.GerarGrupo(QStringLiteral("infRespTec"), QStringLiteral("#081"));
    Gerador.GerarCampoCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true);
    Gerador.GerarCampo(fcTexto, QStringLiteral("#083"), QStringLiteral("xContato"), 2, 60, 1, r.xContato,
                       QStringLiteral("Nome da pessoa a ser contatada"));
    Gerador.GerarCampo(fcTexto, QStringLiteral("#084"), QStringLiteral("email"), 6, 60, 1, r.email, dEmail);
    Gerador.GerarCampo(fcTexto, QStringLiteral("#085"), QStringLiteral("fone"), 7, 12, 1, r.fone, dFone);
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        Gerador.GerarCampo(fcInteiro, QStringLiteral("#086"), QStringLiteral("idCSRT"), 2, 2, 1, IdCSRT,
                           QStringLiteral("Identificador do código de segurança do responsável técnico"));
        Gerador.GerarCampo(fcTexto, QStringLiteral("#087"), QStringLiteral("hashCSRT"), 28, 28, 1,
                           CalcularHashCSRT(CSRT, ChaveNFe),
                           QStringLiteral("Hash do token do código de segurança do responsável técnico"));
    }
    Gerador.GerarGrupo(QStringLiteral("/infRespTec"));
}

} // namespace tavoren::nfe
