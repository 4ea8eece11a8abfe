// NF-e writer: the document frame, the header groups and the closing groups after the items.

#include "NFeW.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {

// Shared by the writers of the whole process and set through RegistrarLayoutTXTNFe. While it is
// null GerarXml writes no text form, even with the option on. It is a plain variable without a
// lock, so it should be registered before documents are generated on several threads.
TLayoutTXTNFe g_layoutTXT = nullptr;

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kMaiorMaximo = QStringLiteral("Tamanho maior que o máximo permitido");
// Compared with the trimmed state registration in capitals exactly as here; "Isento" does not
// match and would be reduced to its digits, that is, to nothing.
const QString kIsento = QStringLiteral("ISENTO");
// Takes the place of the recipient's name in the XML of a test-environment document; see
// GerarDest.
const QString kHomologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// Field descriptions shared by the groups that repeat a field. They reach the user through the
// alerts, so a change here alters the wording for the issuer, the recipient and the places alike.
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
    // A version parsed as 3.0999999 still counts as 3.10. The layouts in use differ by a tenth or
    // more, so a millionth cannot lift a version to the next one.
    return versao >= limite - 1e-6;
}

bool Positivo(const Currency& c)
{
    // Works on the raw amount, without going through double. Zero and negative amounts both count
    // as "not filled", so they do not open the optional groups that ask this.
    return c.bruto() > 0;
}

// Text of a QR code: the second version ("?p=") is plain content, escaped; any other is a CDATA section.
QString TextoQrCode(const QString& qrCode)
{
    return qrCode.contains(QLatin1String("?p=")) ? EscaparTextoXML(qrCode) : SecaoCDATA(qrCode);
}

// Nothing but blanks.
bool Vazio(const QString& texto)
{
    // Trims a view, not a copy, so the test allocates nothing. A null string counts as blank.
    return QStringView(texto).trimmed().isEmpty();
}

// What `destino += AtributoXML(nome, valor)` appends, without the temporaries.
void AnexarAtributo(QString& destino, QLatin1StringView nome, const QString& valor)
{
    // The leading blank lets the attribute be appended straight to a group name: "nfeProc" with
    // versao 4.00 becomes nfeProc versao="4.00". The value is escaped on the way in; the name is
    // written as it is.
    destino += QLatin1Char(' ');
    destino += nome;
    destino += QLatin1String("=\"");
    AnexarTextoEscapado(destino, valor);
    destino += QLatin1Char('"');
}

QString ElementoTexto(const QString& tag, const QString& valor)
{
    // An empty value still produces the element, with nothing between its tags. GerarProtNFe
    // counts on this to keep the fields of the protocol in their places.
    return QLatin1Char('<') + tag + QLatin1Char('>') + EscaparTextoXML(valor) + QLatin1String("</") + tag +
           QLatin1Char('>');
}

// A text as a string list takes it: one entry per line, a line ending at CR, LF or CR LF.
QStringList LinhasDoTexto(const QString& texto)
{
    // "A", CR, LF, "B", LF gives two entries, A and B: the pair counts as one ending, and the
    // ending after B opens no further entry. A blank line in the middle does give an empty entry,
    // so positions in the layout are kept.
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'\r' && texto[i] != u'\n')
            continue;
        linhas.append(texto.mid(inicio, i - inicio));
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        linhas.append(texto.mid(inicio));
    return linhas;
}

// The groups the writer keeps out of the open-group path (see the constructor).
const QString kForaDoCaminho = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");

} // namespace

void RegistrarLayoutTXTNFe(TLayoutTXTNFe layout)
{
    // Replaces whatever was registered before; registering null turns the text form off.
    g_layoutTXT = layout;
}

TNFeW::TNFeW(TNFe& nfe) : NFe(nfe)
{
    // The list spells NFe and infNFe together with the first attribute, the way this writer opens
    // them. If the attributes of infNFe change their order, the list has to follow.
    Gerador.GruposForaDoCaminho = kForaDoCaminho;
    Gerador.Opcoes.QuebraLinha = QStringLiteral("|");
}

QString TNFeW::DataHoraComFusoUF(const QDateTime& dataHora) const
{
    // An invalid date gives an empty text instead of a made-up instant; a mandatory field then
    // shows up as an alert. A valid one is moved to the clock of the issuer's state first and then
    // written with that state's offset, so the digits and the offset agree.
    if (!dataHora.isValid())
        return {};
    return DataHoraComFuso(DataHoraNaUF(dataHora, NFe.Ide.cUF), NFe.Ide.cUF);
}

void TNFeW::AlertarLimite(const QString& ID, const QString& tag, const QString& descricao, int limite)
{
    // An alert and nothing more: the callers write the surplus entries anyway, so the document
    // stays complete and GerarXml reports it by returning false.
    Gerador.AlertarLimite(ID, tag, descricao, QString::number(limite));
}

void TNFeW::AlertarGrupoVazio(const QString& ID, const QString& tag, const QString& descricao)
{
    // For a list the layout requires to have at least one entry. The group itself cannot raise the
    // alert, since nothing is written for an empty list.
    Gerador.AdicionarAlerta(ID, tag, descricao, kNenhumValor);
}

// ---- the document -------------------------------------------------------------------------------------------

bool TNFeW::GerarXml()
{
    // Builds the whole document in Gerador's buffer in three stages: the formats that depend on
    // the version, the access key with what derives from it, then the groups from the outside in.
    // The XML is produced even when fields are invalid; the result only tells whether the list of
    // alerts stayed empty. Clearing that list here keeps alerts of an earlier document out of the
    // answer.
    Gerador.ListaDeAlertas.clear();
    Gerador.Opcoes.NivelDeRecuo = 0;

    const double versao = Versao();
    VersaoDF = FormatarDecimalXML(versao, 2);
    // Number formats follow the layout version and have to be settled before the groups are
    // written. Version 4.00 gives rates with 4 decimals and width 7, and values with up to 10
    // decimals; 3.00 gives rates with 2 decimals and width 5, but already the 10-decimal values;
    // below 2.00 the values have 4.
    Usar_tcDe4 = Desde(versao, 3.10);
    FormatoAliquota = Usar_tcDe4 ? fcDec4 : fcDec2;
    TamanhoAliquota = Usar_tcDe4 ? 7 : 5;
    FormatoValor4ou10 = Desde(versao, 2.00) ? fcDec10 : fcDec4;

    // In a note issued by the tax authority itself (avulsa), the key carries the CNPJ of that body
    // and not the one of the issuer in emit. GerarAvulsa makes the same blank test, so the key and
    // the group agree.
    const QString emitente = Vazio(NFe.Avulsa.CNPJ) ? NFe.Emit.CNPJCPF : NFe.Avulsa.CNPJ;
    // The emission read once on the state's clock: the key and the document say the same instant.
    EmissaoNaUF = DataHoraNaUF(NFe.Ide.dEmi, NFe.Ide.cUF);
    // The key must exist before the first group: the Id of infNFe, cNF and cDV in ide, and the
    // hash of the technical contact are taken from it.
    ChaveNFe = GerarChaveAcesso(NFe.Ide.cUF, EmissaoNaUF, emitente, NFe.Ide.serie, NFe.Ide.nNF,
                                TpEmisToStr(NFe.Ide.tpEmis).toInt(), NFe.Ide.cNF, NFe.Ide.modelo);
    NFe.infNFe.Id = QStringLiteral("NFe") + ChaveNFe;
    // Digit and code are read back out of the key and stored in the document, which GerarXml
    // thereby changes. Whatever code the key ended up with is the one kept, so the two cannot
    // disagree.
    NFe.Ide.cDV = ExtrairDigitoChave(ChaveNFe);
    NFe.Ide.cNF = ExtrairCodigoChave(ChaveNFe);

    // An empty layout means that no text form is written. It is cleared first so that a layout
    // loaded for an earlier document does not survive the option being turned off.
    Gerador.LayoutArquivoTXT.clear();
    if (Opcoes.GerarTXTSimultaneamente && g_layoutTXT)
        Gerador.LayoutArquivoTXT = LinhasDoTexto(g_layoutTXT(VersaoDF));
    // The buffer of an earlier document is kept; a first one is sized for the items at once.
    Gerador.ArquivoFormatoXML.resize(0);
    // An estimate, not a limit: ten items reserve 4096 + 12800 = 16896 characters, and a longer
    // document just makes the buffer grow. Resizing to 0 before this empties the text and keeps
    // the memory.
    Gerador.ArquivoFormatoXML.reserve(4096 + 1280 * qsizetype(NFe.Det.Count()));
    Gerador.LimparArquivoTXT();

    // A protocol number is what makes the document a processed one. The answer is kept in a
    // variable because the wrapper is opened here and closed at the end, and both must follow the
    // same decision.
    const bool processada = !NFe.procNFe.nProt.isEmpty();
    if (processada) {
        QString grupo = QStringLiteral("nfeProc");
        AnexarAtributo(grupo, QLatin1StringView("versao"), VersaoDF);
        AnexarAtributo(grupo, QLatin1StringView("xmlns"), kNamespaceNFe);
        Gerador.GerarGrupo(grupo);
    }

    // The namespace is declared here even when nfeProc around it has declared the same one,
    // because NFe has to stand as a document of its own when it is taken out of the wrapper.
    Gerador.GerarGrupo(u"NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    GerarInfNFe();
    if (!NFe.infNFeSupl.qrCode.isEmpty())
        GerarInfNFeSupl();

    // The signature comes after infNFe and infNFeSupl, as a sibling of both. Its reference is
    // "#NFe" followed by the digits of the Id, so it points at the infNFe element written above;
    // an Id changed after this would leave the reference pointing at nothing.
    NFe.signature.GerarNoDocumento(Gerador, Opcoes.GerarTagAssinatura,
                                   QStringLiteral("#NFe") + SomenteDigitos(NFe.infNFe.Id));

    Gerador.GerarGrupo<u"/NFe">();

    // The protocol is a sibling of NFe inside nfeProc, so it is written after NFe has been closed.
    if (processada) {
        GerarProtNFe();
        Gerador.GerarGrupo<u"/nfeProc">();
    }

    Gerador.AjustarArquivoTXT(NFe.infNFe.Id);
    return Gerador.ListaDeAlertas.isEmpty();
}

void TNFeW::GerarInfNFe()
{
    // Writes the signed part of the document. The schema defines these children as a sequence, so
    // the calls stand in the order of the layout and cannot be rearranged. Most optional groups
    // decide for themselves whether they have content; the conditions here are those that depend
    // on the version or the model.
    const double versao = Versao();
    QString grupo = QStringLiteral("infNFe");
    AnexarAtributo(grupo, QLatin1StringView("versao"), VersaoDF);
    AnexarAtributo(grupo, QLatin1StringView("Id"), NFe.infNFe.Id);
    Gerador.GerarGrupo(grupo);
    GerarIde();
    GerarEmit();
    GerarAvulsa();
    // Model 55 gets a recipient whatever its content. For model 65 the group is written when there
    // is a CNPJ or CPF, a foreign document or an address in "EX"; an unidentified consumer leaves
    // it out.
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
    // Version 4.00 writes the payments for both models. From 3.00 up to that they belong to the
    // consumer note: a 3.10 document of model 65 has them, one of model 55 does not.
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
    Gerador.GerarGrupo<u"/infNFe">();
}

void TNFeW::GerarInfNFeSupl()
{
    // Both texts are prepared before they are handed over: the QR code is escaped or wrapped in
    // CDATA by TextoQrCode, the address by EscaparTextoXML. They go with the final false, since
    // escaping them a second time would turn an ampersand into a doubly escaped one.
    Gerador.GerarGrupo<u"infNFeSupl">();
    Gerador.GerarCampo(fcTexto, u"ZX02"_v, u"qrCode"_v, 100, 600, 1,
                       TextoQrCode(NFe.infNFeSupl.qrCode),
                       u"Texto com o QR-Code impresso no DANFE NFC-e."_v, false);
    if (Desde(Versao(), 4.00))
        Gerador.GerarCampo(fcTexto, u"ZX03"_v, u"urlChave"_v, 21, 85, 1,
                           EscaparTextoXML(NFe.infNFeSupl.urlChave),
                           u"URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"_v, false);
    Gerador.GerarGrupo<u"/infNFeSupl">();
}

void TNFeW::GerarProtNFe()
{
    // Puts the protocol together as one text and hands it to Gerador in a single call. The fields
    // do not pass through GerarCampo, so lengths are not checked and no alert arises from them:
    // this is the authority's answer being repeated, not data to be validated.
    const TProcNFe& p = NFe.procNFe;
    QString dhRecbto;
    // An invalid date leaves dhRecbto empty. From 3.10 on the text carries the offset; earlier
    // layouts have local time alone.
    if (p.dhRecbto.isValid()) {
        dhRecbto = Usar_tcDe4 ? DataHoraComFuso(p.dhRecbto, NFe.Ide.cUF)
                              : DataHoraNaUF(p.dhRecbto, NFe.Ide.cUF).toString(u"yyyy-MM-ddTHH:mm:ss"_v);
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
    // Message code and text are optional in the protocol but go as a pair: either one being filled
    // writes both, so a text without a code comes with cMsg 0.
    if (p.cMsg > 0 || !p.xMsg.isEmpty()) {
        xml += ElementoTexto(QStringLiteral("cMsg"), QString::number(p.cMsg));
        xml += ElementoTexto(QStringLiteral("xMsg"), p.xMsg);
    }
    xml += u"</infProt></protNFe>"_v;
    Gerador.GerarTexto(xml);
}

// ---- ide ----------------------------------------------------------------------------------------------------

void TNFeW::GerarIde()
{
    // Identification of the note. In the GerarCampo calls the template numbers are the least and
    // greatest length, the first argument is the field's ID, which also labels its alerts, and the
    // next one says whether the field must appear (1) or may be left out (0). Checks of content,
    // such as the state code, are separate alerts after the field; the field is written either
    // way.
    const double versao = Versao();
    const TIde& ide = NFe.Ide;
    Gerador.GerarGrupo<u"ide">(u"B01"_v);
    Gerador.GerarCampo<fcInteiro, u"cUF", 2, 2>(u"B02"_v, 1, ide.cUF, dCodUF);
    if (!ValidarCodigoUF(ide.cUF))
        Gerador.AdicionarAlerta(u"B02"_v, u"cUF"_v, dCodUF, kConteudoInvalido);
    // Taken from the key and not from ide, and padded to its eight digits: 123 is written as
    // 00000123. The padding matters because the key holds the code at that width.
    Gerador.GerarCampo<fcTexto, u"cNF", 8, 8>(u"B03"_v, 1, FormatarComZeros(ExtrairCodigoChave(ChaveNFe), 8),
                                              u"Código do Documento Fiscal"_v);
    Gerador.GerarCampo<fcTexto, u"natOp", 1, 60>(u"B04"_v, 1, ide.natOp,
                                                 u"Descrição da Natureza da Operação"_v);
    // From 4.00 on this indicator belongs to each payment, where GerarPag writes it.
    if (!Desde(versao, 4.00))
        Gerador.GerarCampo<fcTexto, u"indPag", 1, 1>(u"B05"_v, 1, IndPagToStr(ide.indPag),
                                                     u"Indicador da forma de pagamento"_v);
    Gerador.GerarCampo<fcInteiro, u"mod", 2, 2>(u"B06"_v, 1, ide.modelo, dModelo);
    Gerador.GerarCampo<fcInteiro, u"serie", 1, 3>(u"B07"_v, 1, ide.serie, dSerie);
    Gerador.GerarCampo<fcInteiro, u"nNF", 1, 9>(u"B08"_v, 1, ide.nNF, dNumeroDF);
    const QString dEmissao = QStringLiteral("Data de emissão");
    const QString dSaida = QStringLiteral("Data de saída ou entrada da mercadoria/produto");
    // From 3.00 on date and time form one text of 25 characters with offset, such as
    // 2024-05-10T14:30:00-03:00. EmissaoNaUF is already on the state's clock, so it is formatted
    // directly, while dSaiEnt still needs DataHoraComFusoUF. Model 65 has no departure date.
    if (Desde(versao, 3.00)) {
        Gerador.GerarCampo<fcTexto, u"dhEmi", 25, 25>(u"B09"_v, 1,
                           EmissaoNaUF.isValid() ? DataHoraComFuso(EmissaoNaUF, ide.cUF) : QString(), dEmissao);
        if (ide.modelo == 55 && ide.dSaiEnt.isValid())
            Gerador.GerarCampo<fcTexto, u"dhSaiEnt", 25, 25>(u"B10"_v, 0,
                                                             DataHoraComFusoUF(ide.dSaiEnt), dSaida);
    } else {
        // The older layouts write bare dates, with the departure time as a field of its own that
        // makes sense beside a departure date only.
        Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"B09"_v, 1, EmissaoNaUF, dEmissao);
        Gerador.GerarCampo<fcData, u"dSaiEnt", 10, 10>(u"B10"_v, 0, ide.dSaiEnt, dSaida);
        if (ide.dSaiEnt.isValid())
            Gerador.GerarCampo<fcHora, u"hSaiEnt", 8, 8>(u"B10a"_v, 0, ide.hSaiEnt,
                                                         u"Hora de saída ou entrada da mercadoria/produto"_v);
    }
    Gerador.GerarCampo<fcTexto, u"tpNF", 1, 1>(u"B11"_v, 1, TpNFToStr(ide.tpNF),
                                               u"Tipo do Documento Fiscal"_v);
    if (Desde(versao, 3.00))
        Gerador.GerarCampo<fcTexto, u"idDest", 1, 1>(u"B11a"_v, 1,
                                                     DestinoOperacaoToStr(ide.idDest), u"Destino da Operação"_v);
    Gerador.GerarCampo<fcInteiro, u"cMunFG", 7, 7>(u"B12"_v, 1, ide.cMunFG,
                                                   u"Código do Município FG"_v);
    if (!ValidarCodigoMunicipio(ide.cMunFG))
        Gerador.AdicionarAlerta(u"B12"_v, u"cMunFG"_v, u"Código do Município FG"_v,
                                kConteudoInvalido);
    // The referenced documents change place with the layout: here below 3.00, at the end of ide
    // from 3.00 on. The two conditions exclude each other, so the list is written once.
    if (!Desde(versao, 3.00))
        GerarIdeNFref();
    // The groups of NFref have left their own record as the current one. The text form needs the
    // identification record back before tpImp; where NFref was not written yet this repeats the
    // value already in force.
    Gerador.IDNivel = QStringLiteral("B01");
    Gerador.GerarCampo<fcTexto, u"tpImp", 1, 1>(u"B21"_v, 1, TpImpToStr(ide.tpImp),
                                                u"Formato de Impressão do Documento Auxiliar"_v);
    Gerador.GerarCampo<fcTexto, u"tpEmis", 1, 1>(u"B22"_v, 1, TpEmisToStr(ide.tpEmis),
                                                 u"Tipo de Emissão"_v);
    Gerador.GerarCampo<fcInteiro, u"cDV", 1, 1>(u"B23"_v, 1, ide.cDV,
                                                u"Digito Verificador"_v);
    Gerador.GerarCampo<fcTexto, u"tpAmb", 1, 1>(u"B24"_v, 1, TpAmbToStr(ide.tpAmb),
                                                u"Identificação do Ambiente"_v);
    Gerador.GerarCampo<fcTexto, u"finNFe", 1, 1>(u"B25"_v, 1, FinNFeToStr(ide.finNFe),
                                                 u"Finalidade de emissão da NFe"_v);
    if (Desde(versao, 3.00)) {
        Gerador.GerarCampo<fcTexto, u"indFinal", 1, 1>(u"B25a"_v, 1,
                                                       ConsumidorFinalToStr(ide.indFinal),
                                                       u"Indicador de Operação com Consumidor Final"_v);
        Gerador.GerarCampo<fcTexto, u"indPres", 1, 1>(u"B25b"_v, 1,
                                                      PresencaCompradorToStr(ide.indPres),
                                                      u"Indicador de Presença do Consumidor Final"_v);
    }
    if (Desde(versao, 4.00))
        Gerador.GerarCampo<fcTexto, u"indIntermed", 1, 1>(u"B25b"_v, 0,
                           IndIntermedToStr(ide.indIntermed), u"Indicador de Intermediador/marketplace"_v);
    Gerador.GerarCampo<fcTexto, u"procEmi", 1, 1>(u"B26"_v, 1, ProcEmiToStr(ide.procEmi),
                                                  u"Processo de emissão do DF-e"_v);
    Gerador.GerarCampo<fcTexto, u"verProc", 1, 20>(u"B27"_v, 1, ide.verProc,
                                                   u"Versão do processo de emissão"_v);
    // Either the date or the reason marks the document as issued in contingency. Both fields are
    // then mandatory, so one filled without the other comes out as an alert and does not pass in
    // silence.
    if (ide.dhCont.isValid() || !ide.xJust.isEmpty()) {
        const QString dCont = QStringLiteral("Data e Hora da entrada em contingência");
        if (Desde(versao, 3.00))
            Gerador.GerarCampo<fcTexto, u"dhCont", 25, 25>(u"B28"_v, 1,
                                                           DataHoraComFusoUF(ide.dhCont), dCont);
        else
            Gerador.GerarCampo<fcTexto, u"dhCont", 19, 19>(u"B28"_v, 1,
                               ide.dhCont.isValid() ? ide.dhCont.toString(u"yyyy-MM-ddTHH:mm:ss"_v)
                                                           : QString(),
                                                           dCont);
        Gerador.GerarCampo<fcTexto, u"xJust", 1, 256>(u"B29"_v, 1, ide.xJust,
                                                      u"Justificativa da entrada em contingência"_v);
    }
    if (Desde(versao, 3.00))
        GerarIdeNFref();
    Gerador.GerarGrupo<u"/ide">();
}

void TNFeW::GerarIdeNFref()
{
    // Writes one NFref per entry and lets the entry's content choose the kind. The tests are
    // independent, not a chain of alternatives: an entry with two kinds filled writes both inside
    // the same group. The helpers take the index and fetch the entry again.
    const auto& lista = NFe.Ide.NFref;
    for (int i = 0; i < lista.Count(); ++i) {
        const TNFrefCollectionItem& r = lista[i];
        Gerador.GerarGrupo<u"NFref">(u"B12a"_v);
        // Two forms of the electronic key count as one kind; GerarRefNFe decides between them.
        const bool nfe = !r.refNFe.isEmpty() || !r.refNFeSig.isEmpty();
        if (nfe)
            GerarRefNFe(i);
        if (r.RefNF.nNF > 0)
            GerarRefNF(i);
        if (r.RefNFP.nNF > 0)
            GerarRefNFP(i);
        if (!r.refCTe.isEmpty())
            GerarRefCTe(i);
        if (!r.RefECF.nCOO.isEmpty())
            GerarRefECF(i);
        // Reached when none of the five kinds was written. The empty group stays in the XML and
        // the alert tells why it is invalid.
        if (!nfe && r.RefNF.nNF <= 0 && r.RefNFP.nNF <= 0 && r.refCTe.isEmpty() && r.RefECF.nCOO.isEmpty())
            AlertarGrupoVazio(QStringLiteral("B12a"), QStringLiteral("NFref"),
                              QStringLiteral("Documento Fiscal Referenciado"));
        Gerador.GerarGrupo<u"/NFref">();
    }
    if (lista.Count() > 999)
        AlertarLimite(QStringLiteral("B12a"), QStringLiteral("NFref"), QStringLiteral("Quantidade de Documento Fiscal"),
                      999);
}

void TNFeW::GerarRefNFe(int i)
{
    const TNFrefCollectionItem& r = NFe.Ide.NFref[i];
    const QString d = QStringLiteral("Chave de acesso das NF-e referenciadas");
    // The full key takes precedence: with both filled, refNFeSig is not written. The written text
    // has its punctuation removed, and a key must then have 44 digits. Only refNFe is put through
    // the validation of the access key.
    if (!r.refNFe.isEmpty()) {
        Gerador.GerarCampo<fcDigitos, u"refNFe", 44, 44>(u"B13"_v, 1,
                                                         SomenteDigitos(r.refNFe), d);
        if (!ValidarChaveAcessoDFe(r.refNFe))
            Gerador.AdicionarAlerta(u"B13"_v, u"refNFe"_v, d, kConteudoInvalido);
    } else {
        Gerador.GerarCampo<fcDigitos, u"refNFeSig", 44, 44>(u"B13"_v, 1,
                                                            SomenteDigitos(r.refNFeSig), d);
    }
}

void TNFeW::GerarRefNF(int i)
{
    // A referenced paper invoice. It has no access key, so it is identified by state, month, CNPJ,
    // model, series and number, and the parts that can be checked are checked one by one. The
    // valid models depend on the layout version, which is why ValidarMod receives it.
    const TRefNF& r = NFe.Ide.NFref[i].RefNF;
    Gerador.GerarGrupo<u"refNF">(u"B14"_v);
    Gerador.GerarCampo<fcInteiro, u"cUF", 2, 2>(u"B15"_v, 1, r.cUF, dCodUF);
    if (!ValidarCodigoUF(r.cUF))
        Gerador.AdicionarAlerta(u"B15"_v, u"cUF"_v, dCodUF, kConteudoInvalido);
    Gerador.GerarCampo<fcDigitos, u"AAMM", 4, 4>(u"B16"_v, 1, r.AAMM, dAnoMes);
    if (!ValidarAAMM(r.AAMM))
        Gerador.AdicionarAlerta(QStringLiteral("B16"), QStringLiteral("AAMM"), dAnoMes, QStringLiteral("Periodo inválido"));
    Gerador.GerarCampoCNPJ(QStringLiteral("B17"), r.CNPJ, 1058, true);
    Gerador.GerarCampo<fcInteiro, u"mod", 2, 2>(u"B18"_v, 1, r.modelo, dModelo);
    if (!ValidarMod(r.modelo, Versao()))
        Gerador.AdicionarAlerta(u"B18"_v, u"mod"_v, dModelo,
                                QStringLiteral("Modelo de documento inválido"));
    Gerador.GerarCampo<fcInteiro, u"serie", 1, 3>(u"B19"_v, 1, r.serie, dSerie);
    Gerador.GerarCampo<fcInteiro, u"nNF", 1, 9>(u"B20"_v, 1, r.nNF, dNumeroDF);
    Gerador.GerarGrupo<u"/refNF">();
}

void TNFeW::GerarRefNFP(int i)
{
    // A referenced producer's invoice differs from refNF in the issuer, who may have a CPF and has
    // a state registration. Its model is held as text: " 04 " is trimmed and becomes the number 4,
    // and a text that is no number becomes 0.
    const TRefNFP& r = NFe.Ide.NFref[i].RefNFP;
    Gerador.GerarGrupo<u"refNFP">(u"B20a"_v);
    Gerador.GerarCampo<fcInteiro, u"cUF", 2, 2>(u"B20b"_v, 1, r.cUF, dCodUF);
    if (!ValidarCodigoUF(r.cUF))
        Gerador.AdicionarAlerta(u"B20b"_v, u"cUF"_v, dCodUF, kConteudoInvalido);
    Gerador.GerarCampo<fcDigitos, u"AAMM", 4, 4>(u"B20c"_v, 1, r.AAMM, dAnoMes);
    if (!ValidarAAMM(r.AAMM))
        Gerador.AdicionarAlerta(u"B20c"_v, u"AAMM"_v, dAnoMes,
                                QStringLiteral("Periodo inválido"));
    Gerador.GerarCampoCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), r.CNPJCPF, true, true);
    Gerador.GerarCampo<fcTexto, u"IE", 1, 14>(u"B20f"_v, 1, r.IE, dIE);
    Gerador.GerarCampo<fcInteiro, u"mod", 2, 2>(u"B20f"_v, 1, r.modelo.trimmed().toInt(),
                                                dModelo);
    Gerador.GerarCampo<fcInteiro, u"serie", 1, 3>(u"B20g"_v, 1, r.serie, dSerie);
    Gerador.GerarCampo<fcInteiro, u"nNF", 1, 9>(u"B20h"_v, 1, r.nNF, dNumeroDF);
    Gerador.GerarGrupo<u"/refNFP">();
}

void TNFeW::GerarRefCTe(int i)
{
    const QString& chave = NFe.Ide.NFref[i].refCTe;
    const QString d = QStringLiteral("Chave de acesso do CT-e referenciado");
    // The digits are what is written, while the validation receives the key as it was filled in.
    Gerador.GerarCampo<fcDigitos, u"refCTe", 44, 44>(u"B20i"_v, 1, SomenteDigitos(chave), d);
    if (!ValidarChaveAcessoDFe(chave))
        Gerador.AdicionarAlerta(u"B20i"_v, u"refCTe"_v, d, kConteudoInvalido);
}

void TNFeW::GerarRefECF(int i)
{
    // A receipt of a fiscal printer, identified by the printer's number and the operation counter.
    // GerarIdeNFref comes here when nCOO is filled, so that field is the one that selects this
    // kind.
    const TRefECF& r = NFe.Ide.NFref[i].RefECF;
    Gerador.GerarGrupo<u"refECF">(u"B20j"_v);
    Gerador.GerarCampo<fcTexto, u"mod", 2, 2>(u"B20k"_v, 1, ModECFToStr(r.modelo), dModelo);
    Gerador.GerarCampo<fcInteiro, u"nECF", 3, 3>(u"B20l"_v, 1, r.nECF,
                                                 u"Número de ordem seqüencial do ECF"_v);
    Gerador.GerarCampo<fcInteiro, u"nCOO", 6, 6>(u"B20m"_v, 1, r.nCOO,
                                                 u"Número do Contador de Ordem de Operação - COO"_v);
    Gerador.GerarGrupo<u"/refECF">();
}

// ---- emit, avulsa -------------------------------------------------------------------------------------------

void TNFeW::GerarEmit()
{
    // The issuer. The address opens a record of its own in the middle of the group, and the fields
    // after it belong to the issuer again.
    const TEmit& e = NFe.Emit;
    Gerador.GerarGrupo<u"emit">(u"C01"_v);
    Gerador.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), e.CNPJCPF, true, true);
    Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"C03"_v, 1, e.xNome, dNome);
    Gerador.GerarCampo<fcTexto, u"xFant", 1, 60>(u"C04"_v, 0, e.xFant,
                                                 u"Nome fantasia"_v);
    GerarEnderEmit();
    // Back to the issuer's record after enderEmit; without this the registrations below would be
    // attached to the address in the text form.
    Gerador.IDNivel = QStringLiteral("C01");
    // The word ISENTO is kept, anything else is reduced to digits: "123.456.789" becomes
    // 123456789. An empty registration is still written, as an empty element.
    const QString ie = e.IE.trimmed() == kIsento ? kIsento : SomenteDigitos(e.IE);
    Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(u"C17"_v, 1, ie, dIE);
    // A check of the option, made against the state of the note (cUF) and not the one in the
    // address. Notes issued by the tax authority itself are left out, as their issuer need not
    // have a registration.
    if (Opcoes.ValidarInscricoes() && NFe.Ide.procEmi != peAvulsaFisco) {
        if (e.IE.trimmed().isEmpty())
            Gerador.AdicionarAlerta(u"C17"_v, u"IE"_v, dIE, kNenhumValor);
        else if (!ValidarIE(e.IE, CUFToUF(NFe.Ide.cUF)))
            Gerador.AdicionarAlerta(u"C17"_v, u"IE"_v, dIE, kConteudoInvalido);
    }
    Gerador.GerarCampo<fcTexto, u"IEST", 2, 14>(u"C18"_v, 0, e.IEST,
                                                u"Inscrição Estadual do Substituto tributário"_v);
    Gerador.GerarCampo<fcTexto, u"IM", 1, 15>(u"C19"_v, 0, e.IM,
                                              u"Inscrição Municipal"_v);
    // CNAE goes with the municipal registration: without IM it is not written, even when filled.
    if (!e.IM.isEmpty())
        Gerador.GerarCampo<fcTexto, u"CNAE", 7, 7>(u"C20"_v, 0, e.CNAE,
                                                   u"Classificação Nacional de Atividades Econômicas"_v);
    if (Desde(Versao(), 2.00))
        Gerador.GerarCampo<fcTexto, u"CRT", 1, 1>(u"C21"_v, 1, CRTToStr(e.CRT),
                                                  u"Código de Regime Tributário"_v);
    Gerador.GerarGrupo<u"/emit">();
}

void TNFeW::GerarEnderEmit()
{
    const TenderEmit& a = NFe.Emit.EnderEmit;
    int cMun = 0;
    QString xMun, UF;
    // The adjusted code, name and state go into local variables. The document's own address is
    // left as it was filled in, and the validations below look at the adjusted values, the ones
    // that are written. The issuer is treated as domestic: 1058 is both passed here and written as
    // cPais, whatever country the address holds.
    AjustarMunicipioUF(1058, a.cMun, a.xMun, a.UF, cMun, xMun, UF);
    Gerador.GerarGrupo<u"enderEmit">(u"C05"_v);
    Gerador.GerarCampo<fcTexto, u"xLgr", 2, 60>(u"C06"_v, 1, a.xLgr, dLogradouro);
    Gerador.GerarCampo<fcTexto, u"nro", 1, 60>(u"C07"_v, 1, a.nro, dNumero);
    Gerador.GerarCampo<fcTexto, u"xCpl", 1, 60>(u"C08"_v, 0, a.xCpl, dComplemento);
    Gerador.GerarCampo<fcTexto, u"xBairro", 2, 60>(u"C09"_v, 1, a.xBairro, dBairro);
    Gerador.GerarCampo<fcInteiro, u"cMun", 1, 7>(u"C10"_v, 1, cMun, dCodMun);
    if (!ValidarCodigoMunicipio(cMun))
        Gerador.AdicionarAlerta(u"C10"_v, u"cMun"_v, dCodMun, kConteudoInvalido);
    Gerador.GerarCampo<fcTexto, u"xMun", 2, 60>(u"C11"_v, 1, xMun, dNomeMun);
    Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"C12"_v, 1, UF, dUF);
    if (!ValidarUF(UF))
        Gerador.AdicionarAlerta(u"C12"_v, u"UF"_v, dUF, kConteudoInvalido);
    Gerador.GerarCampo<fcInteiro, u"CEP", 8, 8>(u"C13"_v, 1, a.CEP, dCEP);
    Gerador.GerarCampo<fcInteiro, u"cPais", 4, 4>(u"C14"_v, 0, 1058, dCodPais);
    Gerador.GerarCampo<fcTexto, u"xPais", 1, 60>(u"C15"_v, 0, a.xPais, dNomePais);
    Gerador.GerarCampo<fcTexto, u"fone", 6, 14>(u"C16"_v, 0, SomenteDigitos(a.fone), dFone);
    Gerador.GerarGrupo<u"/enderEmit">();
}

void TNFeW::GerarAvulsa()
{
    const TAvulsa& a = NFe.Avulsa;
    // The CNPJ of the issuing body decides on the whole group; other fields filled without it are
    // not written. GerarXml uses the same test to choose whose CNPJ goes into the key.
    if (Vazio(a.CNPJ))
        return;
    Gerador.GerarGrupo<u"avulsa">(u"D01"_v);
    Gerador.GerarCampo<fcTexto, u"CNPJ", 14, 14>(u"D02"_v, 1, a.CNPJ,
                                                 u"CNPJ(MF)"_v);
    Gerador.GerarCampo<fcTexto, u"xOrgao", 1, 60>(u"D03"_v, 1, a.xOrgao,
                                                  u"Orgão emitente"_v);
    Gerador.GerarCampo<fcTexto, u"matr", 1, 60>(u"D04"_v, 1, a.matr,
                                                u"Matrícula do agente"_v);
    Gerador.GerarCampo<fcTexto, u"xAgente", 1, 60>(u"D05"_v, 1, a.xAgente,
                                                   u"Nome do agente"_v);
    Gerador.GerarCampo<fcTexto, u"fone", 6, 14>(u"D06"_v, 0, SomenteDigitos(a.fone), dFone);
    Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"D07"_v, 1, a.UF, dUF);
    if (!ValidarUF(a.UF))
        Gerador.AdicionarAlerta(u"D07"_v, u"UF"_v, dUF, kConteudoInvalido);
    Gerador.GerarCampo<fcTexto, u"nDAR", 1, 60>(u"D08"_v, 0, a.nDAR,
                                                u"Número do Documento Arrecadação de Receita"_v);
    Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"D09"_v, 0, a.dEmi,
                                                u"Data de emissão"_v);
    // The collection amount and its dates are optional: zero or an invalid date leaves the field
    // out, as not every such note has a payment document.
    Gerador.GerarCampo<fcDec2, u"vDAR", 1, 15>(u"D10"_v, 0, double(a.vDAR),
                                               u"Valor total constante no Documento de arrecadação de Receita"_v);
    Gerador.GerarCampo<fcTexto, u"repEmi", 1, 60>(u"D11"_v, 1, a.repEmi,
                                                  u"Repartição Fiscal emitente"_v);
    Gerador.GerarCampo<fcData, u"dPag", 10, 10>(u"D12"_v, 0, a.dPag,
                                                u"Data de pagamento do Documento de Arrecadação"_v);
    Gerador.GerarGrupo<u"/avulsa">();
}

// ---- dest -----------------------------------------------------------------------------------------------------

void TNFeW::GerarDest()
{
    // The recipient, whose fields depend on the model: for 55 the identification and the name are
    // mandatory, for 65 they may be left out. The reference to the recipient is not const because
    // one field is normalised below.
    const double versao = Versao();
    TDest& d = NFe.Dest;
    const int obrigatorio = NFe.Ide.modelo == 55 ? 1 : 0;
    Gerador.GerarGrupo<u"dest">(u"E01"_v);
    // A foreign recipient is recognised by its document or by a country that is filled and is not
    // 1058. The element is then written even when empty, as a foreigner may have no document to
    // state. Country 0 means not filled and leads to CNPJ or CPF.
    if (Desde(versao, 3.00) &&
        (!d.idEstrangeiro.isEmpty() || (d.EnderDest.cPais != 0 && d.EnderDest.cPais != 1058)))
        Gerador.GerarCampo<fcTexto, u"idEstrangeiro", 0, 20>(u"E03a"_v, 1, d.idEstrangeiro,
                                                             u"Documento de Identificação do Estrangeiro"_v);
    else
        Gerador.GerarCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), d.CNPJCPF, obrigatorio == 1, true);
    // In the test environment the given name is replaced in the XML by the fixed warning, so that
    // such a document cannot be taken for a real one. The name in the document object is not
    // changed.
    Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"E04"_v, obrigatorio,
                                                 NFe.Ide.tpAmb == taHomologacao ? kHomologacao : d.xNome, dNome);

    QString ufDest;
    // The address is mandatory for model 55; for 65 it is written when there is a street.
    // GerarEnderDest returns the adjusted state, which the check of the registration below needs,
    // so it has to run first.
    if (NFe.Ide.modelo == 55 || !d.EnderDest.xLgr.isEmpty())
        GerarEnderDest(ufDest);
    Gerador.IDNivel = QStringLiteral("E01");

    // Layouts before 3.10 have no such indicator. Setting it to contributor changes the document
    // object and makes sure the registration below is not skipped because of a value that layout
    // cannot express.
    if (!Desde(versao, 3.10))
        d.indIEDest = inContribuinte;
    else
        Gerador.GerarCampo<fcTexto, u"indIEDest", 1, 1>(u"E16a"_v, 1,
                           IndIEDestToStr(d.indIEDest), u"Indicador da IE do Destinatário"_v);

    // An exempt recipient gets no IE element. Otherwise an empty registration writes an empty
    // element below 3.00 and nothing from then on, ISENTO is written as the word, and other texts
    // as digits. In model 65 a registration of blanks alone is also left out.
    if (d.indIEDest != inIsento) {
        if (d.IE.isEmpty()) {
            if (!Desde(versao, 3.00))
                Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(u"E17"_v, 1, QString(), dIE);
        } else if (d.IE.trimmed() == kIsento) {
            Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(u"E17"_v, 1, kIsento, dIE);
        } else if (!(NFe.Ide.modelo == 65 && d.IE.trimmed().isEmpty())) {
            Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(u"E17"_v, 1, SomenteDigitos(d.IE),
                                                      dIE);
        }
        // The registration is checked as it was filled in, against the recipient's state. Empty
        // and ISENTO are skipped, since there is no check digit to verify in them.
        if (Opcoes.ValidarInscricoes() && !d.IE.isEmpty() && d.IE.trimmed() != kIsento && !ValidarIE(d.IE, ufDest))
            Gerador.AdicionarAlerta(u"E17"_v, u"IE"_v, dIE, kConteudoInvalido);
    }

    const QString dISUF = QStringLiteral("Inscrição na SUFRAMA");
    Gerador.GerarCampo<fcTexto, u"ISUF", 8, 9>(u"E18"_v, 0, d.ISUF, dISUF);
    if (Opcoes.ValidarInscricoes() && !d.ISUF.isEmpty() && !ValidarISUF(d.ISUF))
        Gerador.AdicionarAlerta(u"E18"_v, u"ISUF"_v, dISUF, kConteudoInvalido);
    Gerador.GerarCampo<fcTexto, u"IM", 1, 15>(u"E18a"_v, 0, d.IM,
                                              u"Inscrição Municipal"_v);
    Gerador.GerarCampo<fcTexto, u"email", 1, 60>(u"E19"_v, 0, d.email, dEmail);
    Gerador.GerarGrupo<u"/dest">();
}

void TNFeW::GerarEnderDest(QString& UF)
{
    const TenderDest& a = NFe.Dest.EnderDest;
    int cMun = 0;
    QString xMun;
    // UF is an output: besides being written it goes back to GerarDest, so the registration is
    // checked against the same state that stands in the address. A code 0 for the country is left
    // out and not validated; a filled one is an error when ValidarCodigoPais answers with a
    // negative number.
    AjustarMunicipioUF(a.cPais, a.cMun, a.xMun, a.UF, cMun, xMun, UF);
    Gerador.GerarGrupo<u"enderDest">(u"E05"_v);
    Gerador.GerarCampo<fcTexto, u"xLgr", 2, 60>(u"E06"_v, 1, a.xLgr, dLogradouro);
    Gerador.GerarCampo<fcTexto, u"nro", 1, 60>(u"E07"_v, 1, a.nro, dNumero);
    Gerador.GerarCampo<fcTexto, u"xCpl", 1, 60>(u"E08"_v, 0, a.xCpl, dComplemento);
    Gerador.GerarCampo<fcTexto, u"xBairro", 1, 60>(u"E09"_v, 1, a.xBairro, dBairro);
    Gerador.GerarCampo<fcInteiro, u"cMun", 1, 7>(u"E10"_v, 1, cMun, dCodMun);
    if (!ValidarCodigoMunicipio(cMun))
        Gerador.AdicionarAlerta(u"E10"_v, u"cMun"_v, dCodMun, kConteudoInvalido);
    Gerador.GerarCampo<fcTexto, u"xMun", 2, 60>(u"E11"_v, 1, xMun, dNomeMun);
    Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"E12"_v, 1, UF, dUF);
    if (!ValidarUF(UF))
        Gerador.AdicionarAlerta(u"E12"_v, u"UF"_v, dUF, kConteudoInvalido);
    Gerador.GerarCampo<fcInteiro, u"CEP", 8, 8>(u"E13"_v, 0, a.CEP, dCEP);
    Gerador.GerarCampo<fcInteiro, u"cPais", 2, 4>(u"E14"_v, 0, a.cPais, dCodPais);
    if (a.cPais > 0 && ValidarCodigoPais(a.cPais) < 0)
        Gerador.AdicionarAlerta(u"E14"_v, u"cPais"_v, dCodPais, kConteudoInvalido);
    Gerador.GerarCampo<fcTexto, u"xPais", 2, 60>(u"E15"_v, 0, a.xPais, dNomePais);
    Gerador.GerarCampo<fcTexto, u"fone", 6, 14>(u"E16"_v, 0, SomenteDigitos(a.fone), dFone);
    Gerador.GerarGrupo<u"/enderDest">();
}

// ---- retirada, entrega, autXML, agropecuario ------------------------------------------------------------------

namespace {

// The two places share their fields; `prefixo` is "F" or "G".
void GerarLocal(TGerador& g, const QString& grupo, const QString& prefixo, const TLocal& l, int cMun,
                const QString& xMun, const QString& UF)
{
    // Builds the field's ID from the letter of the group: prefix "F" and "02a" give F02a for the
    // pickup place, and "G" gives G02a for the delivery place. A number changed here changes in
    // both groups.
    const auto id = [&prefixo](const char* sufixo) { return prefixo + QLatin1String(sufixo); };
    g.GerarGrupo(grupo, id("01"));
    g.GerarCampoCNPJCPF(id("02"), id("02a"), l.CNPJCPF, true, false);
    g.GerarCampo<fcTexto, u"xNome", 2, 60>(id("02b"), 0, l.xNome, dNome);
    g.GerarCampo<fcTexto, u"xLgr", 2, 60>(id("03"), 1, l.xLgr, dLogradouro);
    g.GerarCampo<fcTexto, u"nro", 1, 60>(id("04"), 1, l.nro, dNumero);
    g.GerarCampo<fcTexto, u"xCpl", 1, 60>(id("05"), 0, l.xCpl, dComplemento);
    g.GerarCampo<fcTexto, u"xBairro", 1, 60>(id("06"), 1, l.xBairro, dBairro);
    g.GerarCampo<fcInteiro, u"cMun", 1, 7>(id("07"), 1, cMun, dCodMun);
    if (!ValidarCodigoMunicipio(cMun))
        g.AdicionarAlerta(id("07"), u"cMun"_v, dCodMun, kConteudoInvalido);
    g.GerarCampo<fcTexto, u"xMun", 2, 60>(id("08"), 1, xMun, dNomeMun);
    g.GerarCampo<fcTexto, u"UF", 2, 2>(id("09"), 1, UF, dUF);
    if (!ValidarUF(UF))
        g.AdicionarAlerta(id("09"), u"UF"_v, dUF, kConteudoInvalido);
    g.GerarCampo<fcInteiro, u"CEP", 8, 8>(id("10"), 0, l.CEP, dCEP);
    g.GerarCampo<fcInteiro, u"cPais", 2, 4>(id("11"), 0, l.cPais, dCodPais);
    if (l.cPais > 0 && ValidarCodigoPais(l.cPais) < 0)
        g.AdicionarAlerta(id("11"), u"cPais"_v, dCodPais, kConteudoInvalido);
    g.GerarCampo<fcTexto, u"xPais", 2, 60>(id("12"), 0, l.xPais, dNomePais);
    g.GerarCampo<fcTexto, u"fone", 6, 14>(id("13"), 0, SomenteDigitos(l.fone), dFone);
    g.GerarCampo<fcTexto, u"email", 1, 60>(id("14"), 0, l.email, dEmail);
    // ISENTO is written as a mandatory field. Otherwise the registration is optional, and one
    // without digits leaves the element out.
    if (l.IE.trimmed() == kIsento)
        g.GerarCampo<fcTexto, u"IE", 0, 14>(id("15"), 1, kIsento, dIE);
    else
        g.GerarCampo<fcTexto, u"IE", 2, 14>(id("15"), 0, SomenteDigitos(l.IE), dIE);
    g.GerarGrupo(QLatin1Char('/') + grupo);
}

} // namespace

void TNFeW::GerarRetirada()
{
    const TRetirada& r = NFe.Retirada;
    // The street stands for the whole place: without it nothing is written, even if other fields
    // are filled. GerarEntrega applies the same rule.
    if (Vazio(r.xLgr))
        return;
    int cMun = 0;
    QString xMun, UF;
    // Whether the municipality counts as domestic is decided by the issuer's country, not by the
    // country of the pickup place. The adjusted values are passed beside the place, so the
    // document object stays unchanged.
    AjustarMunicipioUF(NFe.Emit.EnderEmit.cPais, r.cMun, r.xMun, r.UF, cMun, xMun, UF);
    GerarLocal(Gerador, QStringLiteral("retirada"), QStringLiteral("F"), r, cMun, xMun, UF);
}

void TNFeW::GerarEntrega()
{
    const TEntrega& e = NFe.Entrega;
    if (Vazio(e.xLgr))
        return;
    // The delivery place passes its municipality and state as they were filled in, without the
    // adjustment made for the pickup place.
    GerarLocal(Gerador, QStringLiteral("entrega"), QStringLiteral("G"), e, e.cMun, e.xMun, e.UF);
}

void TNFeW::GerarAutXML()
{
    // The ones allowed to download the XML, one group for each. The limit of 10 is reported after
    // the loop and cuts nothing off.
    for (const TautXMLCollectionItem& a : NFe.autXML) {
        Gerador.GerarGrupo<u"autXML">(u"G50"_v);
        Gerador.GerarCampoCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), a.CNPJCPF, true, true);
        Gerador.GerarGrupo<u"/autXML">();
    }
    if (NFe.autXML.Count() > 10)
        AlertarLimite(QStringLiteral("G50"), QStringLiteral("autXML"), QString(), 10);
}

void TNFeW::GerarAgropecuario()
{
    const Tagropecuario& a = NFe.agropecuario;
    // The layout takes one of the two contents. A pesticide prescription wins over a transit guide
    // when both are filled, and the guide is recognised by its type being other than tgVazio. Both
    // branches open and close agropecuario themselves, so a document with neither has no empty
    // group.
    if (!Vazio(a.defensivo.nReceituario)) {
        Gerador.GerarGrupo<u"agropecuario">(u"ZF01"_v);
        Gerador.GerarGrupo<u"defensivo">(u"ZF02"_v);
        Gerador.GerarCampo<fcTexto, u"nReceituario", 1, 20>(u"ZF03"_v, 1,
                                                            a.defensivo.nReceituario,
                           u"Número da Receita ou Receituário de Aplicação do defensivo"_v);
        Gerador.GerarCampo<fcTexto, u"CPFRespTec", 1, 11>(u"ZF03a"_v, 1,
                                                          a.defensivo.CPFRespTec,
                                                          u"CPF do Responsável Técnico, emitente do receituário"_v);
        Gerador.GerarGrupo<u"/defensivo">();
        Gerador.GerarGrupo<u"/agropecuario">();
    } else if (a.guiaTransito.tpGuia != tgVazio) {
        Gerador.GerarGrupo<u"agropecuario">(u"ZF01"_v);
        Gerador.GerarGrupo<u"guiaTransito">(u"ZF04"_v);
        Gerador.GerarCampo<fcTexto, u"tpGuia", 0, 1>(u"ZF06"_v, 1,
                                                     TtpGuiaToStr(a.guiaTransito.tpGuia), u"Tipo da Guia"_v);
        Gerador.GerarCampo<fcTexto, u"UFGuia", 0, 2>(u"ZF05"_v, 0, a.guiaTransito.UFGuia,
                                                     u"UF de emissão da guia"_v);
        Gerador.GerarCampo<fcTexto, u"serieGuia", 1, 9>(u"ZF07"_v, 0,
                                                        a.guiaTransito.serieGuia, u"Série da Guia"_v);
        Gerador.GerarCampo<fcTexto, u"nGuia", 1, 9>(u"ZF08"_v, 1, a.guiaTransito.nGuia,
                                                    u"Número da Guia"_v);
        Gerador.GerarGrupo<u"/guiaTransito">();
        Gerador.GerarGrupo<u"/agropecuario">();
    }
}

// ---- municipalities -------------------------------------------------------------------------------------------

void TNFeW::AjustarMunicipioUF(int cPais, int cMun, const QString& xMun, const QString& UF, int& cMunOut,
                               QString& xMunOut, QString& UFOut) const
{
    // The qualifier is needed: this member hides the function of the same name, and an unqualified
    // call would look among the members. The first argument turns the country into a yes or no,
    // domestic or not; the options say whether names are normalised and where the table of
    // municipalities lies.
    dfe::AjustarMunicipioUF(cPais == 1058, Opcoes.NormatizarMunicipios, Opcoes.PathArquivoMunicipios, cMun, xMun, UF,
                            cMunOut, xMunOut, UFOut);
}

// ---- total ----------------------------------------------------------------------------------------------------

void TNFeW::GerarTotal()
{
    // The ICMS totals are written in every document; the other two groups leave themselves out
    // when they have no amounts. The order is that of the layout.
    Gerador.GerarGrupo<u"total">(u"W01"_v);
    GerarICMSTot();
    GerarISSQNtot();
    GerarRetTrib();
    Gerador.GerarGrupo<u"/total">();
}

void TNFeW::GerarICMSTot()
{
    // Totals marked 1 are written even when they are zero, as the layout wants them present; those
    // marked 0 vanish at zero. A note without freight still has vFrete 0.00, while vTotTrib
    // appears only when there is an amount. The version tests add fields in the middle of the
    // sequence, not at its end, because each has a set place there.
    const double versao = Versao();
    const TICMSTot& t = NFe.Total.ICMSTot;
    static constexpr QStringView dICMS = u"Valor do ICMS"_v;
    static constexpr QStringView dFCPST = u"Valor do FCP retido por Substituição Tributária"_v;
    Gerador.GerarGrupo<u"ICMSTot">(u"W02"_v);
    Gerador.GerarCampo<fcDec2, u"vBC", 1, 15>(u"W03"_v, 1, t.vBC, u"Valor da BC do ICMS"_v);
    Gerador.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"W04"_v, 1, t.vICMS, dICMS);
    // The amounts for the state of destination came with 3.10. They concern interstate sales to
    // final consumers, so they are left out when zero, unlike vICMSDeson.
    if (Desde(versao, 3.10)) {
        Gerador.GerarCampo<fcDec2, u"vICMSDeson", 1, 15>(u"W04a"_v, 1, t.vICMSDeson, u"Valor do ICMS Desoneração"_v);
        Gerador.GerarCampo<fcDec2, u"vFCPUFDest", 1, 15>(u"W04c"_v, 0, t.vFCPUFDest, dICMS);
        Gerador.GerarCampo<fcDec2, u"vICMSUFDest", 1, 15>(u"W04e"_v, 0, t.vICMSUFDest, dICMS);
        Gerador.GerarCampo<fcDec2, u"vICMSUFRemet", 1, 15>(u"W04g"_v, 0, t.vICMSUFRemet, dICMS);
    }
    if (Desde(versao, 4.00))
        Gerador.GerarCampo<fcDec2, u"vFCP", 1, 15>(u"W04h"_v, 1, t.vFCP,
                                                   u"Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"_v);
    Gerador.GerarCampo<fcDec2, u"vBCST", 1, 15>(u"W05"_v, 1, t.vBCST, u"Valor da BC do ICMS ST"_v);
    Gerador.GerarCampo<fcDec2, u"vST", 1, 15>(u"W06"_v, 1, t.vST, u"Valor TOTAL Icms substituição Tributária"_v);
    // In 4.00 the poverty fund amounts are mandatory and written at zero too, while the
    // single-phase amounts appear for the documents that have them.
    if (Desde(versao, 4.00)) {
        Gerador.GerarCampo<fcDec2, u"vFCPST", 1, 15>(u"W06a"_v, 1, t.vFCPST, dFCPST);
        Gerador.GerarCampo<fcDec2, u"vFCPSTRet", 1, 15>(u"W06b"_v, 1, t.vFCPSTRet, dFCPST);
        Gerador.GerarCampo<fcDec2, u"qBCMono", 1, 15>(u"W06b1"_v, 0, t.qBCMono,
                                                      u"Quantidade tributada do ICMS monofásico próprio"_v);
        Gerador.GerarCampo<fcDec2, u"vICMSMono", 1, 15>(u"W06c"_v, 0, t.vICMSMono,
                                                        u"Valor do ICMS monofásico próprio"_v);
        Gerador.GerarCampo<fcDec2, u"qBCMonoReten", 1, 15>(u"W06c1"_v, 0, t.qBCMonoReten,
                           u"Quantidade tributada do ICMS monofásico sujeito a retenção"_v);
        Gerador.GerarCampo<fcDec2, u"vICMSMonoReten", 1, 15>(u"W06d"_v, 0, t.vICMSMonoReten,
                                                             u"Valor do ICMS monofásico sujeito a retenção"_v);
        Gerador.GerarCampo<fcDec2, u"qBCMonoRet", 1, 15>(u"W06d1"_v, 0, t.qBCMonoRet,
                           u"Quantidade tributada do ICMS monofásico retido anteriormente"_v);
        Gerador.GerarCampo<fcDec2, u"vICMSMonoRet", 1, 15>(u"W06e"_v, 0, t.vICMSMonoRet,
                                                           u"Valor do ICMS monofásico retido anteriormente"_v);
    }
    Gerador.GerarCampo<fcDec2, u"vProd", 1, 15>(u"W07"_v, 1, t.vProd, u"Valor Total Bruto dos Produtos ou Serviços"_v);
    Gerador.GerarCampo<fcDec2, u"vFrete", 1, 15>(u"W08"_v, 1, t.vFrete, u"Valor Total do Frete"_v);
    Gerador.GerarCampo<fcDec2, u"vSeg", 1, 15>(u"W09"_v, 1, t.vSeg, u"Valor Total do Seguro"_v);
    Gerador.GerarCampo<fcDec2, u"vDesc", 1, 15>(u"W10"_v, 1, t.vDesc, u"Valor do desconto"_v);
    Gerador.GerarCampo<fcDec2, u"vII", 1, 15>(u"W11"_v, 1, t.vII, u"Valor do Imposto de Importação"_v);
    Gerador.GerarCampo<fcDec2, u"vIPI", 1, 15>(u"W12"_v, 1, t.vIPI,
                                               u"Valor do Imposto sobre Produtos Industrializados"_v);
    if (Desde(versao, 4.00))
        Gerador.GerarCampo<fcDec2, u"vIPIDevol", 1, 15>(u"W12a"_v, 1, t.vIPIDevol, u"Valor do IPI Devolvido"_v);
    Gerador.GerarCampo<fcDec2, u"vPIS", 1, 15>(u"W13"_v, 1, t.vPIS, u"Valor do PIS"_v);
    Gerador.GerarCampo<fcDec2, u"vCOFINS", 1, 15>(u"W14"_v, 1, t.vCOFINS, u"Valor do COFINS"_v);
    Gerador.GerarCampo<fcDec2, u"vOutro", 1, 15>(u"W15"_v, 1, t.vOutro, u"Outras Despesas Acessórias"_v);
    Gerador.GerarCampo<fcDec2, u"vNF", 1, 15>(u"W16"_v, 1, t.vNF, u"Valor Total do DF-e"_v);
    Gerador.GerarCampo<fcDec2, u"vTotTrib", 1, 15>(u"W16a"_v, 0, t.vTotTrib, u"Valor Aproximado Total de Tributos"_v);
    Gerador.GerarGrupo<u"/ICMSTot">();
}

void TNFeW::GerarISSQNtot()
{
    const TISSQNtot& t = NFe.Total.ISSQNtot;
    // One of the five main totals must be positive for the group to exist; deductions, discounts
    // and withheld tax do not open it by themselves.
    if (!(Positivo(t.vServ) || Positivo(t.vBC) || Positivo(t.vISS) || Positivo(t.vPIS) || Positivo(t.vCOFINS)))
        return;
    // Shortens the calls for amounts of up to 15 characters with two decimals. They are optional,
    // so a zero amount is left out. The form of GerarCampo with ordinary arguments is used because
    // the tag comes in as a parameter and cannot be a template argument.
    const auto campo = [this](const char* id, const char* tag, const Currency& v, const QString& desc) {
        Gerador.GerarCampo(fcDec2, QLatin1String(id), QString::fromLatin1(tag), 1, 15, 0, double(v), desc);
    };
    Gerador.GerarGrupo<u"ISSQNtot">(u"W17"_v);
    campo("W18", "vServ", t.vServ,
          QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"));
    campo("W19", "vBC", t.vBC, QStringLiteral("Valor da BC do ICMS"));
    campo("W20", "vISS", t.vISS, QStringLiteral("Valor do Imposto sobre Serviço"));
    campo("W21", "vPIS", t.vPIS, QStringLiteral("Valor do PIS"));
    campo("W22", "vCOFINS", t.vCOFINS, QStringLiteral("Valor do COFINS"));
    if (Desde(Versao(), 3.10)) {
        // From 3.10 on the date of the service is mandatory inside this group, so an invalid one
        // raises an alert even though the amounts may be in order.
        Gerador.GerarCampo<fcData, u"dCompet", 10, 10>(u"W22a"_v, 1, t.dCompet,
                                                       u"Data da Prestação do Serviço"_v);
        campo("W22b", "vDeducao", t.vDeducao, QStringLiteral("Valor da Dedução"));
        campo("W22c", "vOutro", t.vOutro, QStringLiteral("Valor Outras Deduções"));
        campo("W22d", "vDescIncond", t.vDescIncond, QStringLiteral("Valor Desconto Incondicionado"));
        campo("W22e", "vDescCond", t.vDescCond, QStringLiteral("Valor Desconto Condicionado"));
        campo("W22f", "vISSRet", t.vISSRet, QStringLiteral("Valor Retenção ISS"));
        if (t.cRegTrib != rtiNenhum)
            Gerador.GerarCampo<fcTexto, u"cRegTrib", 1, 1>(u"W22g"_v, 0,
                                                           RegTribISSQNToStr(t.cRegTrib),
                                                           u"Código do Regime Especial de Tributação"_v);
    }
    Gerador.GerarGrupo<u"/ISSQNtot">();
}

void TNFeW::GerarRetTrib()
{
    const TretTrib& t = NFe.Total.retTrib;
    // Any one positive withheld amount or base opens the group; inside it the zero ones are left
    // out again by the optional fields.
    if (!(Positivo(t.vRetPIS) || Positivo(t.vRetCOFINS) || Positivo(t.vRetCSLL) || Positivo(t.vBCIRRF) ||
          Positivo(t.vIRRF) || Positivo(t.vBCRetPrev) || Positivo(t.vRetPrev)))
        return;
    const auto campo = [this](const char* id, const char* tag, const Currency& v, const QString& desc) {
        Gerador.GerarCampo(fcDec2, QLatin1String(id), QString::fromLatin1(tag), 1, 15, 0, double(v), desc);
    };
    Gerador.GerarGrupo<u"retTrib">(u"W23"_v);
    campo("W24", "vRetPIS", t.vRetPIS, QStringLiteral("Valor Retido do PIS"));
    campo("W25", "vRetCOFINS", t.vRetCOFINS, QStringLiteral("Valor Retido do COFINS"));
    campo("W26", "vRetCSLL", t.vRetCSLL, QStringLiteral("Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"));
    campo("W27", "vBCIRRF", t.vBCIRRF, QStringLiteral("Base de Cálculo do IRRF"));
    campo("W28", "vIRRF", t.vIRRF, QStringLiteral("Valor do Imposto de Renda Retido na Fonte"));
    campo("W29", "vBCRetPrev", t.vBCRetPrev, QStringLiteral("Base de Cálculo da Retenção da Previdência Social"));
    campo("W30", "vRetPrev", t.vRetPrev, QStringLiteral("Valor da Retenção da Previdência Social"));
    Gerador.GerarGrupo<u"/retTrib">();
}

// ---- transp ---------------------------------------------------------------------------------------------------

void TNFeW::GerarTransp()
{
    // The group exists in every document, because the freight mode is mandatory even when nothing
    // is carried. The parts after it test their own content and follow the sequence of the layout:
    // carrier, withheld tax, vehicle, trailers, wagon, ferry, volumes.
    const TTransp& t = NFe.Transp;
    Gerador.GerarGrupo<u"transp">(u"X01"_v);
    Gerador.GerarCampo<fcTexto, u"modFrete", 1, 1>(u"X02"_v, 1, ModFreteToStr(t.modFrete), u"Modalidade do Frete"_v);
    GerarTransporta();
    GerarRetTransp();
    GerarVeicTransp();
    GerarReboque();
    Gerador.GerarCampo<fcTexto, u"vagao", 1, 20>(u"X25a"_v, 0, t.vagao,
                                                 u"Identificação do vagão"_v);
    Gerador.GerarCampo<fcTexto, u"balsa", 1, 20>(u"X25b"_v, 0, t.balsa,
                                                 u"Identificação da balsa"_v);
    GerarVol();
    Gerador.GerarGrupo<u"/transp">();
}

void TNFeW::GerarTransporta()
{
    const TTransporta& t = NFe.Transp.Transporta;
    // Six blank fields mean no carrier. One filled field is enough to open the group, and its
    // fields are optional, so a name alone makes a valid group.
    if (Vazio(t.CNPJCPF) && Vazio(t.xNome) && Vazio(t.IE) &&
        Vazio(t.xEnder) && Vazio(t.xMun) && Vazio(t.UF))
        return;
    Gerador.GerarGrupo<u"transporta">(u"X03"_v);
    // Tested here because the call below treats the number as mandatory: a carrier known by name
    // alone would otherwise raise an alert.
    if (!Vazio(t.CNPJCPF))
        Gerador.GerarCampoCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF, true, true);
    Gerador.GerarCampo<fcTexto, u"xNome", 1, 60>(u"X06"_v, 0, t.xNome, dNome);
    if (t.IE.trimmed() == kIsento) {
        Gerador.GerarCampo<fcTexto, u"IE", 2, 14>(u"X07"_v, 0, kIsento, dIE);
    } else {
        Gerador.GerarCampo<fcTexto, u"IE", 2, 14>(u"X07"_v, 0, SomenteDigitos(t.IE), dIE);
        // The registration is checked against the carrier's own state, so a carrier with IE and no
        // UF is checked with an empty one.
        if (Opcoes.ValidarInscricoes() && !t.IE.isEmpty() && !ValidarIE(t.IE, t.UF))
            Gerador.AdicionarAlerta(u"X07"_v, u"IE"_v, dIE, kConteudoInvalido);
    }
    Gerador.GerarCampo<fcTexto, u"xEnder", 1, 60>(u"X08"_v, 0, t.xEnder,
                                                  u"Endereço Completo"_v);
    Gerador.GerarCampo<fcTexto, u"xMun", 1, 60>(u"X09"_v, 0, t.xMun, dNomeMun);
    if (!Vazio(t.UF)) {
        Gerador.GerarCampo<fcTexto, u"UF", 1, 2>(u"X10"_v, 0, t.UF, dUF);
        if (!ValidarUF(t.UF))
            Gerador.AdicionarAlerta(u"X10"_v, u"UF"_v, dUF, kConteudoInvalido);
    }
    Gerador.GerarGrupo<u"/transporta">();
}

void TNFeW::GerarRetTransp()
{
    const TretTransp& r = NFe.Transp.retTransp;
    // A single filled field opens the group, but inside it the fields are mandatory: a document
    // with vServ 100 and nothing else also writes vBCRet 0.00 and gets alerts for CFOP and the
    // municipality.
    if (!(Positivo(r.vServ) || Positivo(r.vBCRet) || Positivo(r.pICMSRet) || Positivo(r.vICMSRet) ||
          !Vazio(r.CFOP) || r.cMunFG > 0))
        return;
    const QString dMunFG = QStringLiteral("Código do Município FG");
    Gerador.GerarGrupo<u"retTransp">(u"X11"_v);
    Gerador.GerarCampo<fcDec2, u"vServ", 1, 15>(u"X12"_v, 1, double(r.vServ),
                       QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / "
                                                "Valor do Serviço"));
    Gerador.GerarCampo<fcDec2, u"vBCRet", 1, 15>(u"X13"_v, 1, double(r.vBCRet),
                                                 u"BC da Retenção do ICMS"_v);
    Gerador.GerarCampo<fcDec2, u"pICMSRet", 1, 5>(u"X14"_v, 1, double(r.pICMSRet),
                                                  u"Alíquota da Retenção"_v);
    Gerador.GerarCampo<fcDec2, u"vICMSRet", 1, 15>(u"X15"_v, 1, double(r.vICMSRet),
                                                   u"Valor do ICMS Retido"_v);
    Gerador.GerarCampo<fcDigitos, u"CFOP", 4, 4>(u"X16"_v, 1, SomenteDigitos(r.CFOP),
                                                 u"CFOP"_v);
    Gerador.GerarCampo<fcTexto, u"cMunFG", 7, 7>(u"X17"_v, 1, QString::number(r.cMunFG),
                                                 dMunFG);
    if (!ValidarCodigoMunicipio(r.cMunFG))
        Gerador.AdicionarAlerta(u"X17"_v, u"cMunFG"_v, dMunFG, kConteudoInvalido);
    Gerador.GerarGrupo<u"/retTransp">();
}

void TNFeW::GerarVeicTransp()
{
    const TveicTransp& v = NFe.Transp.veicTransp;
    // With the plate blank but a state or registration filled the group is still written, and the
    // mandatory plate then shows up as an alert.
    if (Vazio(v.placa) && Vazio(v.UF) && Vazio(v.RNTC))
        return;
    Gerador.GerarGrupo<u"veicTransp">(u"X18"_v);
    Gerador.GerarCampo<fcTexto, u"placa", 6, 7>(u"X19"_v, 1, v.placa,
                                                u"Placa do Veículo"_v);
    Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"X20"_v, 0, v.UF, dUF);
    // The state is optional, so an empty one is not an error; the check is for what was filled in.
    if (!v.UF.isEmpty() && !ValidarUF(v.UF))
        Gerador.AdicionarAlerta(u"X20"_v, u"UF"_v, dUF, kConteudoInvalido);
    Gerador.GerarCampo<fcTexto, u"RNTC", 1, 20>(u"X21"_v, 0, v.RNTC,
                                                u"Registro Nacional de Transportador de Carga (ANTT)"_v);
    Gerador.GerarGrupo<u"/veicTransp">();
}

void TNFeW::GerarReboque()
{
    const auto& lista = NFe.Transp.Reboque;
    // More than five trailers are reported and then written in full, leaving the decision to
    // whoever reads the alerts.
    if (lista.Count() > 5)
        AlertarLimite(QStringLiteral("X22"), QStringLiteral("reboque"), QStringLiteral("Reboque"), 5);
    for (const TreboqueCollectionItem& r : lista) {
        Gerador.GerarGrupo<u"reboque">(u"X22"_v);
        Gerador.GerarCampo<fcTexto, u"placa", 6, 7>(u"X23"_v, 1, r.placa,
                                                    u"Placa do Veículo"_v);
        Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"X24"_v, 0, r.UF, dUF);
        if (!r.UF.isEmpty() && !ValidarUF(r.UF))
            Gerador.AdicionarAlerta(u"X24"_v, u"UF"_v, dUF, kConteudoInvalido);
        Gerador.GerarCampo<fcTexto, u"RNTC", 1, 20>(u"X25"_v, 0, r.RNTC,
                                                    u"Registro Nacional de Transportador de Carga (ANTT)"_v);
        Gerador.GerarGrupo<u"/reboque">();
    }
}

void TNFeW::GerarVol()
{
    // Walks by index, not by entry, because GerarLacres needs the position to find the seals of
    // this volume. The seals are written before the volume is closed, as its children.
    const auto& lista = NFe.Transp.Vol;
    for (int i = 0; i < lista.Count(); ++i) {
        const TVolCollectionItem& v = lista[i];
        Gerador.GerarGrupo<u"vol">(u"X26"_v);
        // The quantity is mandatory and written at zero too; description and weights are optional,
        // and a weight of zero is left out.
        Gerador.GerarCampo<fcInteiro, u"qVol", 1, 15>(u"X27"_v, 1, v.qVol,
                                                      u"Quantidade de volumes transportados"_v);
        Gerador.GerarCampo<fcTexto, u"esp", 1, 60>(u"X28"_v, 0, v.esp,
                                                   u"Espécie dos volumes transportados"_v);
        Gerador.GerarCampo<fcTexto, u"marca", 1, 60>(u"X29"_v, 0, v.marca,
                                                     u"Marca dos volumes transportados"_v);
        Gerador.GerarCampo<fcTexto, u"nVol", 1, 60>(u"X30"_v, 0, v.nVol,
                                                    u"Numeração dos volumes transportados"_v);
        Gerador.GerarCampo<fcDec3, u"pesoL", 1, 15>(u"X31"_v, 0, double(v.pesoL),
                                                    u"Peso Líquido (em kg)"_v);
        Gerador.GerarCampo<fcDec3, u"pesoB", 1, 15>(u"X32"_v, 0, double(v.pesoB),
                                                    u"Peso Bruto (em kg)"_v);
        GerarLacres(i);
        Gerador.GerarGrupo<u"/vol">();
    }
}

void TNFeW::GerarLacres(int i)
{
    // The index must be a valid position in the list of volumes; GerarVol passes its loop counter.
    for (const TLacresCollectionItem& l : NFe.Transp.Vol[i].Lacres) {
        Gerador.GerarGrupo<u"lacres">(u"X33"_v);
        Gerador.GerarCampo<fcTexto, u"nLacre", 1, 60>(u"X34"_v, 1, l.nLacre,
                                                      u"Número dos Lacres"_v);
        Gerador.GerarGrupo<u"/lacres">();
    }
}

// ---- cobr -----------------------------------------------------------------------------------------------------

void TNFeW::GerarCobr()
{
    const TFat& f = NFe.Cobr.Fat;
    // The invoice part counts as present with a number or a positive amount. The answer is used
    // twice: instalments without an invoice open cobr without fat, and an invoice without
    // instalments writes fat alone.
    const bool fat = !Vazio(f.nFat) || Positivo(f.vOrig) || Positivo(f.vDesc) || Positivo(f.vLiq);
    if (!fat && NFe.Cobr.Dup.Count() == 0)
        return;
    Gerador.GerarGrupo<u"cobr">(u"Y01"_v);
    if (fat)
        GerarFat();
    GerarDup();
    Gerador.GerarGrupo<u"/cobr">();
}

void TNFeW::GerarFat()
{
    const TFat& f = NFe.Cobr.Fat;
    // Every field of the group is optional: the option writes the amounts even when zero, and an empty invoice
    // number, which the layout cannot carry, is left out.
    const int occ = Opcoes.CamposFatObrigatorios && Desde(Versao(), 4.00) ? 1 : 0;
    // With the option on in 4.00, a fatura without discount writes vDesc 0.00; with it off, or in
    // an earlier layout, vDesc is left out.
    Gerador.GerarGrupo<u"fat">(u"Y02"_v);
    Gerador.GerarCampo<fcTexto, u"nFat", 1, 60>(u"Y03"_v, 0, f.nFat,
                                                u"Número da fatura"_v);
    Gerador.GerarCampo<fcDec2, u"vOrig", 1, 15>(u"Y04"_v, occ, double(f.vOrig),
                                                u"Valor Original da Fatura"_v);
    Gerador.GerarCampo<fcDec2, u"vDesc", 1, 15>(u"Y05"_v, occ, double(f.vDesc),
                                                u"Valor do desconto"_v);
    Gerador.GerarCampo<fcDec2, u"vLiq", 1, 15>(u"Y06"_v, occ, double(f.vLiq),
                                               u"Valor Líquido da Fatura"_v);
    Gerador.GerarGrupo<u"/fat">();
}

void TNFeW::GerarDup()
{
    // From 4.00 on number and due date of an instalment are mandatory; before that they could be
    // left out. The amount is mandatory in either case.
    const int occ = Desde(Versao(), 4.00) ? 1 : 0;
    const auto& lista = NFe.Cobr.Dup;
    for (const TDupCollectionItem& d : lista) {
        Gerador.GerarGrupo<u"dup">(u"Y07"_v);
        Gerador.GerarCampo<fcTexto, u"nDup", 1, 60>(u"Y08"_v, occ, d.nDup,
                                                    u"Número da duplicata"_v);
        Gerador.GerarCampo<fcData, u"dVenc", 10, 10>(u"Y09"_v, occ, d.dVenc,
                                                     u"Data de vencimento"_v);
        Gerador.GerarCampo<fcDec2, u"vDup", 1, 15>(u"Y10"_v, 1, double(d.vDup),
                                                   u"Valor da duplicata"_v);
        Gerador.GerarGrupo<u"/dup">();
    }
    if (lista.Count() > 120)
        AlertarLimite(QStringLiteral("Y07"), QStringLiteral("dup"), QStringLiteral("Numero do item"), 120);
}

// ---- pag ------------------------------------------------------------------------------------------------------

void TNFeW::GerarPag()
{
    // The shape of the group changed with 4.00. Two payments now give one pag holding two detPag,
    // with the change given at its end; in the earlier layouts they give two pag, one after the
    // other, without change. The flag v4 is asked at each opening and closing so that the two stay
    // in pairs.
    const bool v4 = Desde(Versao(), 4.00);
    const auto& lista = NFe.pag;
    if (v4) {
        Gerador.GerarGrupo<u"pag">(u"YA01"_v);
        // In 4.00 the group must hold at least one payment, even for a note without payment. An
        // empty list still writes pag and reports the lack.
        if (lista.Count() == 0)
            AlertarGrupoVazio(QStringLiteral("YA01a"), QStringLiteral("detPag"),
                              QStringLiteral("Grupo Detalhamento do Pagamento"));
    }
    for (const TpagCollectionItem& p : lista) {
        if (v4) {
            Gerador.GerarGrupo<u"detPag">(u"YA01a"_v);
            Gerador.GerarCampo<fcTexto, u"indPag", 1, 1>(u"YA01b"_v, 0,
                                                         IndPagToStr(p.indPag), u"Indicador da forma de pagamento"_v);
        } else {
            Gerador.GerarGrupo<u"pag">(u"YA01"_v);
        }
        Gerador.GerarCampo<fcTexto, u"tPag", 2, 2>(u"YA02"_v, 1, TPagToStr(p.tPag),
                                                   u"Forma de Pagamento"_v);
        Gerador.GerarCampo<fcTexto, u"xPag", 2, 60>(u"YA02a"_v, 0, p.xPag,
                                                    u"Descrição da forma de Pagamento"_v);
        Gerador.GerarCampo<fcDec2, u"vPag", 1, 15>(u"YA03"_v, 1, p.vPag, u"Valor do Pagamento"_v);
        // An optional date left empty writes nothing; only the text form records it.
        if (p.dPag.isValid() || !Gerador.LayoutArquivoTXT.isEmpty())
            Gerador.GerarCampo<fcData, u"dPag", 10, 10>(u"YA03a"_v, 0, p.dPag,
                                                        u"Data de pagamento do Documento de Arrecadação"_v);
        // CNPJ and state of the establishment that took the payment belong together: one of them
        // filled makes both mandatory.
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
            Gerador.GerarCampo<fcTexto, u"CNPJPag", 14, 14>(u"YA03c"_v, 1, p.CNPJPag,
                                                            u"CNPJ Transacional do Pagamento"_v);
            Gerador.GerarCampo<fcTexto, u"UFPag", 2, 2>(u"YA03d"_v, 1, p.UFPag,
                u"UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"_v);
        }
        // Card data is opened by the type of integration alone. With tipVazio the brand,
        // authorisation and terminal are not written, even when filled.
        if (p.tpIntegra != tipVazio) {
            Gerador.GerarGrupo<u"card">(u"YA04"_v);
            Gerador.GerarCampo<fcTexto, u"tpIntegra", 1, 1>(u"YA04a"_v, 1,
                               TpIntegraToStr(p.tpIntegra), u"Tipo de Integração para pagamento"_v);
            Gerador.GerarCampo<fcTexto, u"CNPJ", 14, 14>(u"YA05"_v, 0, p.CNPJ,
                                                         u"CNPJ(MF)"_v);
            Gerador.GerarCampo<fcTexto, u"tBand", 2, 2>(u"YA06"_v, 0, TBandToStr(p.tBand),
                                                        u"Bandeira da Operadora de Cartão"_v);
            Gerador.GerarCampo<fcTexto, u"cAut", 1, 128>(u"YA07"_v, 0, p.cAut,
                                                         u"Número da Autorização"_v);
            Gerador.GerarCampo<fcTexto, u"CNPJReceb", 14, 14>(u"YA07a"_v, 0, p.CNPJReceb,
                                                              u"CNPJ do beneficiário do pagamento"_v);
            Gerador.GerarCampo<fcTexto, u"idTermPag", 0, 40>(u"YA07b"_v, 0, p.idTermPag,
                                                             u"Identificador do terminal de pagamento"_v);
            Gerador.GerarGrupo<u"/card">();
        }
        // Closes what the top of the loop opened: detPag in 4.00, the payment's own pag before it.
        Gerador.GerarGrupo(v4 ? u"/detPag"_v : u"/pag"_v);
    }
    if (v4) {
        // The change belongs to the list and not to one payment. It is written after the last
        // detPag and before pag closes, and left out when zero.
        Gerador.GerarCampo<fcDec2, u"vTroco", 1, 15>(u"YA09"_v, 0, lista.vTroco, u"Valor do troco"_v);
        Gerador.GerarGrupo<u"/pag">();
    }
    if (lista.Count() > 100)
        AlertarLimite(QStringLiteral("YA01"), QStringLiteral("pag"), QString(), 100);
}

void TNFeW::GerarInfIntermed()
{
    const TinfIntermed& i = NFe.infIntermed;
    // Either field opens the group, and both are then mandatory: an intermediary known by CNPJ
    // alone gives an alert for idCadIntTran.
    if (Vazio(i.CNPJ) && Vazio(i.idCadIntTran))
        return;
    Gerador.GerarGrupo<u"infIntermed">(u"YB01"_v);
    Gerador.GerarCampo<fcTexto, u"CNPJ", 14, 14>(u"YB02"_v, 1, i.CNPJ,
                                                 u"CNPJ do Intermediador da Transação"_v);
    Gerador.GerarCampo<fcTexto, u"idCadIntTran", 2, 60>(u"YB03"_v, 1, i.idCadIntTran,
                       u"Nome do usuário ou identificação do perfil do vendedor no site do intermediador"_v);
    Gerador.GerarGrupo<u"/infIntermed">();
}

// ---- infAdic ----------------------------------------------------------------------------------------------------

void TNFeW::GerarInfAdic()
{
    const TInfAdic& a = NFe.InfAdic;
    // Five sources can open the group, two texts and three lists. Testing them together here keeps
    // an empty infAdic out of the document; inside, each part writes nothing when it is empty.
    if (Vazio(a.infAdFisco) && Vazio(a.infCpl) && a.obsCont.Count() == 0 &&
        a.obsFisco.Count() == 0 && a.procRef.Count() == 0)
        return;
    Gerador.GerarGrupo<u"infAdic">(u"Z01"_v);
    Gerador.GerarCampo<fcTexto, u"infAdFisco", 1, 2000>(u"Z02"_v, 0, a.infAdFisco,
                                                        u"Informações adicionais de interesse do Fisco"_v);
    Gerador.GerarCampo<fcTexto, u"infCpl", 1, 5000>(u"Z03"_v, 0, a.infCpl,
                                                    u"Informações complementares de interesse do Contribuinte"_v);
    GerarObsCont();
    GerarObsFisco();
    GerarProcRef();
    Gerador.GerarGrupo<u"/infAdic">();
}

namespace {

// One obsCont or obsFisco: the group carries xCampo as its attribute (always escaped).
void GerarObservacao(TGerador& g, const QString& grupo, const QString& idGrupo, const QString& idAlerta,
                     const QString& idTexto, const QString& xCampo, const QString& xTexto)
{
    // The attribute is glued to the group's name for the opening tag, while the closing one at the
    // end uses the bare name. That is why the group is passed without the attribute.
    g.GerarGrupo(grupo + AtributoXML(QStringLiteral("xCampo"), xCampo), idGrupo);
    const QString campo = xCampo.trimmed();
    const QString d = QStringLiteral("Identificação do Campo");
    // The length is measured without outer blanks: "  ABC " counts as 3. A name of 21 characters
    // raises the alert and is still written in full, as the attribute does not pass through the
    // length check of GerarCampo.
    if (campo.size() > 20)
        g.AdicionarAlerta(idAlerta, u"xCampo"_v, d, kMaiorMaximo);
    if (campo.isEmpty())
        g.AdicionarAlerta(idAlerta, u"xCampo"_v, d, kNenhumValor);
    g.GerarCampo<fcTexto, u"xTexto", 1, 60>(idTexto, 1, xTexto, u"Conteúdo do Campo"_v);
    g.GerarGrupo(QLatin1Char('/') + grupo);
}

} // namespace

void TNFeW::GerarObsCont()
{
    const auto& lista = NFe.InfAdic.obsCont;
    if (lista.Count() > 10)
        AlertarLimite(QStringLiteral("Z04"), QStringLiteral("obsCont"),
                      QStringLiteral("Observações de interesse do Contribuite"), 10);
    // The name of the field goes in as it was filled, outer blanks included; GerarObsFisco trims
    // it first.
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
        Gerador.GerarGrupo<u"procRef">(u"Z10"_v);
        Gerador.GerarCampo<fcTexto, u"nProc", 1, 60>(u"Z11"_v, 1, p.nProc,
                                                     u"Identificador do processo ou ato concessório"_v);
        Gerador.GerarCampo<fcTexto, u"indProc", 1, 1>(u"Z12"_v, 1, IndProcToStr(p.indProc),
                                                      u"Indicador da origem do processo"_v);
        // The type of act is optional and has an explicit "none" value, which is tested here so
        // that its code is not written.
        if (p.tpAto != tacVazio)
            Gerador.GerarCampo<fcTexto, u"tpAto", 2, 2>(u"Z13"_v, 0, TipoAtoToStr(p.tpAto),
                                                        u"Tipo do Ato Concessório"_v);
        Gerador.GerarGrupo<u"/procRef">();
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
    // The layouts name different fields for the same thing, held in separate members: UFEmbarq and
    // xLocEmbarq below 3.10, UFSaidaPais and xLocExporta from then on. A document filled for one
    // version writes nothing here under the other. The branches open the group themselves and
    // share the closing at the end, so a return must come before the opening.
    if (!Desde(Versao(), 3.10)) {
        if (Vazio(e.UFEmbarq) && e.xLocEmbarq.isEmpty())
            return;
        Gerador.GerarGrupo<u"exporta">(u"ZA01"_v);
        Gerador.GerarCampo<fcTexto, u"UFEmbarq", 2, 2>(u"ZA02"_v, 1, e.UFEmbarq, dUFEmbarque);
        if (!ValidarUF(e.UFEmbarq))
            Gerador.AdicionarAlerta(u"ZA02"_v, u"UFEmbarq"_v, dUFEmbarque, kConteudoInvalido);
        Gerador.GerarCampo<fcTexto, u"xLocEmbarq", 1, 60>(u"ZA03"_v, 1, e.xLocEmbarq,
                                                          dLocal);
    } else {
        // xLocDespacho does not open the group: filled alone it is not written.
        if (Vazio(e.UFSaidaPais) && Vazio(e.xLocExporta))
            return;
        Gerador.GerarGrupo<u"exporta">(u"ZA01"_v);
        Gerador.GerarCampo<fcTexto, u"UFSaidaPais", 2, 2>(u"ZA02"_v, 1, e.UFSaidaPais,
                                                          dUFEmbarque);
        if (!ValidarUF(e.UFSaidaPais))
            Gerador.AdicionarAlerta(u"ZA02"_v, u"UFSaidaPais"_v, dUFEmbarque,
                                    kConteudoInvalido);
        Gerador.GerarCampo<fcTexto, u"xLocExporta", 1, 60>(u"ZA03"_v, 1, e.xLocExporta,
                                                           dLocal);
        Gerador.GerarCampo<fcTexto, u"xLocDespacho", 1, 60>(u"ZA04"_v, 0, e.xLocDespacho,
                                                            u"Local de Despacho"_v);
    }
    Gerador.GerarGrupo<u"/exporta">();
}

void TNFeW::GerarCompra()
{
    const TCompra& c = NFe.compra;
    // The three fields are optional and so is the group; the test keeps an empty compra out.
    if (Vazio(c.xNEmp) && Vazio(c.xPed) && Vazio(c.xCont))
        return;
    Gerador.GerarGrupo<u"compra">(u"ZB01"_v);
    Gerador.GerarCampo<fcTexto, u"xNEmp", 1, 22>(u"ZB02"_v, 0, c.xNEmp,
                                                 u"Nota de Empenho"_v);
    Gerador.GerarCampo<fcTexto, u"xPed", 1, 60>(u"ZB03"_v, 0, c.xPed, u"Pedido"_v);
    Gerador.GerarCampo<fcTexto, u"xCont", 1, 60>(u"ZB04"_v, 0, c.xCont,
                                                 u"Contrato"_v);
    Gerador.GerarGrupo<u"/compra">();
}

void TNFeW::GerarCana()
{
    const TCana& c = NFe.cana;
    // Harvest, reference month, daily supplies or deductions open the group; totals by themselves
    // do not. Once open, the daily supplies are expected and GerarForDia reports an empty list.
    if (Vazio(c.safra) && Vazio(c.ref) && c.forDia.Count() == 0 && c.deduc.Count() == 0)
        return;
    Gerador.GerarGrupo<u"cana">(u"ZC01"_v);
    Gerador.GerarCampo<fcTexto, u"safra", 4, 9>(u"ZC02"_v, 1, c.safra,
                                                u"Identificação da safra"_v);
    Gerador.GerarCampo<fcTexto, u"ref", 4, 9>(u"ZC03"_v, 1, c.ref,
                                              u"Mês e ano de referência"_v);
    // The layout puts the lists between the scalar fields: daily supplies, quantities, deductions,
    // values. Both lists open records of their own, so IDNivel is put back after each of them.
    GerarForDia();
    Gerador.IDNivel = u"ZC01"_s; // the totals go back to the sugar-cane record
    Gerador.GerarCampo<fcDec10, u"qTotMes", 1, 21>(u"ZC07"_v, 1, c.qTotMes,
                                                   u"Quantidade Total do Mês"_v);
    Gerador.GerarCampo<fcDec10, u"qTotAnt", 1, 21>(u"ZC08"_v, 1, c.qTotAnt,
                                                   u"Quantidade Total Anterior"_v);
    Gerador.GerarCampo<fcDec10, u"qTotGer", 1, 21>(u"ZC09"_v, 1, c.qTotGer,
                                                   u"Quantidade Total Geral"_v);
    GerarDeduc();
    // As after the daily supplies: the values below belong to the sugar-cane record and not to the
    // last deduction.
    Gerador.IDNivel = u"ZC01"_s;
    Gerador.GerarCampo<fcDec2, u"vFor", 1, 15>(u"ZC13"_v, 1, double(c.vFor),
                                               u"Valor dos Fornecimentos"_v);
    Gerador.GerarCampo<fcDec2, u"vTotDed", 1, 15>(u"ZC14"_v, 1, double(c.vTotDed),
                                                  u"Valor Total da Dedução"_v);
    Gerador.GerarCampo<fcDec2, u"vLiqFor", 1, 15>(u"ZC15"_v, 1, double(c.vLiqFor),
                                                  u"Valor Líquido dos Fornecimentos"_v);
    Gerador.GerarGrupo<u"/cana">();
}

void TNFeW::GerarForDia()
{
    const auto& lista = NFe.cana.forDia;
    // A month has at most 31 days, one entry for each. Too many and none at all are both reported,
    // the entries being written in either case.
    if (lista.Count() > 31)
        AlertarLimite(QStringLiteral("ZC04"), QStringLiteral("forDia"),
                      QStringLiteral("Grupo de Fornecimento diário de cana"), 31);
    if (lista.Count() == 0)
        AlertarGrupoVazio(QStringLiteral("ZC04"), QStringLiteral("forDia"),
                          QStringLiteral("Grupo de Fornecimento diário de cana"));
    for (const TForDiaCollectionItem& f : lista) {
        // The day is an attribute of the group and not a field inside it, so it is built into the
        // opening text: day 5 opens forDia dia="5".
        Gerador.GerarGrupo(QStringLiteral("forDia") + AtributoXML(QStringLiteral("dia"), QString::number(f.dia)),
                           u"ZC04"_v);
        Gerador.GerarCampo<fcDec10, u"qtde", 11, 21>(u"ZC06"_v, 1, double(f.qtde),
                                                     u"Quantidade"_v);
        Gerador.GerarGrupo<u"/forDia">();
    }
}

void TNFeW::GerarDeduc()
{
    const auto& lista = NFe.cana.deduc;
    // Unlike the daily supplies, deductions may be absent without an alert; more than 10 are
    // reported and still written.
    if (lista.Count() > 10)
        AlertarLimite(QStringLiteral("ZC10"), QStringLiteral("deduc"),
                      QStringLiteral("Grupo de Deduções – Taxas e Contribuições"), 10);
    for (const TDeducCollectionItem& d : lista) {
        Gerador.GerarGrupo<u"deduc">(u"ZC10"_v);
        Gerador.GerarCampo<fcTexto, u"xDed", 1, 60>(u"ZC11"_v, 1, d.xDed,
                                                    u"Descrição da Dedução"_v);
        Gerador.GerarCampo<fcDec2, u"vDed", 1, 15>(u"ZC12"_v, 1, double(d.vDed),
                                                   u"Valor da Dedução"_v);
        Gerador.GerarGrupo<u"/deduc">();
    }
}

void TNFeW::GerarInfRespTec()
{
    const TinfRespTec& r = NFe.infRespTec;
    // The CNPJ decides on the group: the other contact fields without it are not written, and with
    // it they are mandatory.
    if (r.CNPJ.isEmpty())
        return;
    Gerador.GerarGrupo<u"infRespTec">(u"#081"_v);
    Gerador.GerarCampoCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true);
    Gerador.GerarCampo<fcTexto, u"xContato", 2, 60>(u"#083"_v, 1, r.xContato,
                                                    u"Nome da pessoa a ser contatada"_v);
    Gerador.GerarCampo<fcTexto, u"email", 6, 60>(u"#084"_v, 1, r.email, dEmail);
    Gerador.GerarCampo<fcTexto, u"fone", 7, 12>(u"#085"_v, 1, r.fone, dFone);
    // IdCSRT and CSRT belong to the writer and not to the document, so they have to be set before
    // GerarXml. Both are needed: with an identifier of 0 or no code, the two fields are left out
    // together.
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        Gerador.GerarCampo<fcInteiro, u"idCSRT", 2, 2>(u"#086"_v, 1, IdCSRT,
                           u"Identificador do código de segurança do responsável técnico"_v);
        // The hash covers the code and this document's access key, so it differs from note to note
        // and can be computed only after GerarXml has made the key. The code itself is not written
        // to the XML, just its hash of 28 characters.
        Gerador.GerarCampo<fcTexto, u"hashCSRT", 28, 28>(u"#087"_v, 1,
                                                         CalcularHashCSRT(CSRT, ChaveNFe),
                           u"Hash do token do código de segurança do responsável técnico"_v);
    }
    Gerador.GerarGrupo<u"/infRespTec">();
}

} // namespace tavoren::nfe
