// CT-e writer: the document frame, identification, complement, issuer, parties, service value, taxes and the
// closing groups.

#include "CTeW.h"

#include "CTeWComum.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace escrita;

namespace {

// Written as the CNPJ by GerarCNPJCPF for a party whose country code is not 1058; fourteen zeros,
// the field's full length.
const QString kCNPJZeros = QStringLiteral("00000000000000");


// The groups the writer keeps out of the open-group path of the alerts.
const QString kForaDoCaminho = QStringLiteral("|?xml version|CTe xmlns|infCte versao|ObsCont|ObsFisco|");


} // namespace

// Keeps a reference to cte, so the document must outlive the writer. GerarXml also writes back
// into it (Id, cDV, cCT, country codes, the autXML list). The two generator settings made here are
// not touched by GerarXml's reset, so they hold for repeated runs.
TCTeW::TCTeW(TCTe& cte) : CTe(cte)
{
    Gerador.GruposForaDoCaminho = kForaDoCaminho;
    Gerador.Opcoes.QuebraLinha = QStringLiteral("|");
}

// ---- conventions ----------------------------------------------------------------------------------------------

QString TCTeW::DataHoraComFusoUF(const QDateTime& dataHora) const
{
    // The model holds the local time the document states: the state's offset at that time is appended.
    return dataHora.isValid() ? DataHoraComFuso(dataHora, CTe.ide.cUF) : QString();
}

// Chooses between two written forms. Date and time alone take 19 characters; the offset, such as
// -03:00, adds six and makes 25. The short form needs both semFusoEm200 and a layout below 3.00;
// otherwise the value goes out as text already carrying the state's offset, which is why the field
// type changes from fcDataHora to fcTexto. VersaoDF must be settled before the call.
void TCTeW::GerarDataHora(QStringView tag, QAnyStringView ID, int ocorrencias, const QDateTime& valor,
                          QAnyStringView descricao, bool semFusoEm200)
{
    // An empty date-time is no moment: an optional one is left out, a required one written empty (and alerted),
    // never as 30/12/1899 with an offset, which no schema accepts.
    if (semFusoEm200 && !Desde(ve300))
        Gerador.GerarCampo(fcDataHora, ID, tag, 19, 19, ocorrencias, valor, descricao);
    else
        Gerador.GerarCampo(fcTexto, ID, tag, 25, 25, ocorrencias, DataHoraComFusoUF(valor), descricao);
}

// Writes the one identification number of a party. The country decides first: for any code but
// 1058, zero included, the number in the model is ignored and zeros are written. Callers therefore
// have to settle a missing country beforehand, as GerarParte does.
void TCTeW::GerarCNPJCPF(QAnyStringView ID, const QString& cnpjCpf, int cPais)
{
    const QString id = ID.toString();
    if (cPais != 1058) {
        Gerador.GerarCampo<fcTexto, u"CNPJ", 0, 14>(id, 1, kCNPJZeros, u"CNPJ(MF)"_v);
        return;
    }
    // Padding goes to the nearer of the two lengths: 12 or 13 digits become 14, 1 to 10 become 11.
    // So "191" turns into "00000000191" and "123456789012" into "00123456789012". Numbers of
    // exactly 11 or 14 digits, and longer ones, pass unchanged.
    QString n = SomenteDigitos(cnpjCpf.trimmed());
    // Zeros in front up to the length the digits stand for; none for an empty number.
    if (n.size() > 11 && n.size() < 14)
        n = n.rightJustified(14, u'0');
    else if (!n.isEmpty() && n.size() < 11)
        n = n.rightJustified(11, u'0');
    Gerador.GerarCampoCNPJCPF(id, id, n, true, false);
}

// State registration of a party, used by GerarParte. The kIsento text is kept as it is, since
// reducing it to digits would destroy it. Any other content is written as digits in an optional
// field whose minimum length is 0, so a party without a registration raises no length alert here.
void TCTeW::GerarIEParte(QAnyStringView ID, const QString& ie, const QString& uf)
{
    if (ie.trimmed() == kIsento) {
        Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(ID, 1, kIsento, dIE);
        return;
    }
    Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(ID, 0, SomenteDigitos(ie), dIE);
    // The check digits depend on the state, hence uf. Blank registrations are passed over, and a
    // failed check adds an alert without holding back the field already written.
    if (Opcoes.ValidarInscricoes && !Vazio(ie) && !ValidarIE(ie, uf))
        Gerador.AdicionarAlerta(ID, u"IE"_v, dIE, kConteudoInvalido);
}

// Differs from GerarIEParte in that a blank registration ends the method before any field is asked
// for, and a filled one must have at least 2 digits. Because blank is settled at the top, the
// validation below needs no test for it.
void TCTeW::GerarIEOpcional(QAnyStringView ID, const QString& ie, const QString& uf)
{
    if (Vazio(ie))
        return;
    if (ie.trimmed() == kIsento) {
        Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(ID, 1, kIsento, dIE);
        return;
    }
    Gerador.GerarCampo<fcTexto, u"IE", 2, 14>(ID, 1, SomenteDigitos(ie), dIE);
    if (Opcoes.ValidarInscricoes && !ValidarIE(ie, uf))
        Gerador.AdicionarAlerta(ID, u"IE"_v, dIE, kConteudoInvalido);
}

// Writes the address of a party, with the country after the common part. Country 0 counts as
// Brazil here as well, so an address that did not come through GerarParte gets the same treatment
// of municipality and state as one with 1058.
void TCTeW::GerarEndereco(QStringView grupo, QAnyStringView ID, const TEndereco& e)
{
    Gerador.GerarGrupo(grupo, ID);
    GerarLogradouro({e.xLgr, e.nro, e.xCpl, e.xBairro, e.cMun, e.xMun, e.CEP, e.UF}, e.cPais == 1058 || e.cPais == 0,
                    lgParte);
    Gerador.GerarCampo<fcInteiro, u"cPais", 4, 4>(u"#"_v, 0, e.cPais, u"Código do país"_v);
    Gerador.GerarCampo<fcTexto, u"xPais", 2, 60>(u"#"_v, 0, e.xPais, u"Nome do país"_v);
    Gerador.FecharGrupo(grupo);
}

// The issuer's address has no country fields and is treated as Brazilian without looking at a
// code. It carries its own telephone, whereas a party's telephone stands outside the address and
// is written by GerarParte.
void TCTeW::GerarEnderEmit(QStringView grupo, QAnyStringView ID, const TEnderEmit& e)
{
    Gerador.GerarGrupo(grupo, ID);
    GerarLogradouro({e.xLgr, e.nro, e.xCpl, e.xBairro, e.cMun, e.xMun, e.CEP, e.UF}, true, lgEmitente);
    Gerador.GerarCampo<fcTexto, u"fone", 7, 12>(u"#"_v, 0, SomenteDigitos(e.fone), dFone);
    Gerador.FecharGrupo(grupo);
}

// Common body of the address groups; the caller opens and closes the group around it. The form
// changes two things: lgEmitente limits xLgr to 60 characters instead of 255, and lgFerrovia makes
// number and district optional. Municipality and state go through AjustarMunicipioUF into local
// copies, so the model keeps what it held.
void TCTeW::GerarLogradouro(const TLogradouro& l, bool brasileiro, TFormaLogradouro forma)
{
    int cMun = 0;
    QString xMun;
    QString uf;
    AjustarMunicipioUF(brasileiro, l.cMun, l.xMun, l.UF, cMun, xMun, uf);
    if (forma == lgEmitente)
        Gerador.GerarCampo<fcTexto, u"xLgr", 2, 60>(u"#"_v, 1, l.xLgr, u"Logradouro"_v);
    else
        Gerador.GerarCampo<fcTexto, u"xLgr", 2, 255>(u"#"_v, 1, l.xLgr, u"Logradouro"_v);
    // This value is the occurrence count handed to the generator: 1 demands the field, 0 lets it
    // be absent. It governs nro and xBairro alike.
    const int obrigatorio = forma == lgFerrovia ? 0 : 1;
    Gerador.GerarCampo<fcTexto, u"nro", 1, 60>(u"#"_v, obrigatorio, l.nro, u"Número"_v);
    Gerador.GerarCampo<fcTexto, u"xCpl", 1, 60>(u"#"_v, 0, l.xCpl, u"Complemento"_v);
    Gerador.GerarCampo<fcTexto, u"xBairro", 2, 60>(u"#"_v, obrigatorio, l.xBairro, u"Bairro"_v);
    Gerador.GerarCampo<fcInteiro, u"cMun", 7, 7>(u"#"_v, 1, cMun, dCodMun);
    // The check looks at the code from the model, while the field above holds the adjusted one.
    // The state is handled the other way: its check below takes the adjusted abbreviation that was
    // written.
    ValidarMunicipio(u"#"_v, u"cMun", l.cMun, dCodMun);
    Gerador.GerarCampo<fcTexto, u"xMun", 2, 60>(u"#"_v, 1, xMun, u"Nome do município"_v);
    Gerador.GerarCampo<fcInteiro, u"CEP", 8, 8>(u"#"_v, 0, l.CEP, u"CEP"_v);
    Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#"_v, 1, uf, dUF);
    ValidarSiglaUF(u"#"_v, u"UF", uf, dUF);
}

// Frame shared by the party groups: number, registration, names, telephone, address, e-mail, in
// that order. What differs between parties comes in through the arguments: a null xFant means the
// group has no such field, antes adds fields ahead of the number, and antesDoEndereco adds them
// between telephone and address. Both callbacks run before this method returns, so the callers'
// lambdas may capture by reference.
void TCTeW::GerarParte(QStringView grupo, QStringView grupoEndereco, TEndereco& endereco, const QString& cnpjCpf,
                       const QString& ie, const QString& xNome, const QString* xFant, const QString& fone,
                       const QString& email, const std::function<void()>& antes,
                       const std::function<void()>& antesDoEndereco)
{
    // A missing country becomes Brazil, and the change stays in the model because endereco is a
    // reference. It must come before GerarCNPJCPF, which takes every code but 1058 as foreign and
    // would replace the party's number with zeros.
    if (endereco.cPais == 0)
        endereco.cPais = 1058;
    Gerador.GerarGrupo(grupo, u"#"_v);
    // An empty std::function tests false; calling one would throw std::bad_function_call, so a
    // party without extra fields depends on this test.
    if (antes)
        antes();
    GerarCNPJCPF(u"#"_v, cnpjCpf, endereco.cPais);
    GerarIEParte(u"#"_v, ie, endereco.UF);
    Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#"_v, 1, xNome, dNome);
    if (xFant)
        Gerador.GerarCampo<fcTexto, u"xFant", 2, 60>(u"#"_v, 0, *xFant, dFantasia);
    Gerador.GerarCampo<fcTexto, u"fone", 7, 12>(u"#"_v, 0, SomenteDigitos(fone), dFone);
    if (antesDoEndereco)
        antesDoEndereco();
    GerarEndereco(grupoEndereco, u"#"_v, endereco);
    Gerador.GerarCampo<fcTexto, u"email", 1, 60>(u"#"_v, 0, email, dEmail);
    Gerador.FecharGrupo(grupo);
}

// For a registration that must be present, as the issuer's. There is no kIsento branch: whatever
// the text is, only its digits remain. With ValidarInscricoes on, the check runs on those digits
// even when none are left.
void TCTeW::GerarIEObrigatorio(QAnyStringView ID, const QString& ie, const QString& uf)
{
    const QString digitos = SomenteDigitos(ie);
    Gerador.GerarCampo<fcTexto, u"IE", 2, 14>(ID, 1, digitos, dIE);
    if (Opcoes.ValidarInscricoes && !ValidarIE(digitos, uf))
        Gerador.AdicionarAlerta(ID, u"IE"_v, dIE, kConteudoInvalido);
}

// Adds an alert and changes nothing in the XML. It does not know whether the field was optional,
// so a caller with an optional municipality has to decide whether to call it, as GerarIde does for
// the CT-e OS.
void TCTeW::ValidarMunicipio(QAnyStringView ID, QStringView tag, int cMun, QAnyStringView descricao)
{
    if (!ValidarCodigoMunicipio(cMun))
        Gerador.AdicionarAlerta(ID, tag, descricao, kConteudoInvalido);
}

// Same contract as ValidarMunicipio: an alert at most. An empty description is replaced by the
// general one for states, so calls need to name a description only when theirs differs.
void TCTeW::ValidarSiglaUF(QAnyStringView ID, QStringView tag, const QString& uf, QAnyStringView descricao)
{
    if (!ValidarUF(uf))
        Gerador.AdicionarAlerta(ID, tag, descricao.isEmpty() ? QAnyStringView(dUF) : descricao, kConteudoInvalido);
}

// Called after a list has been written, so entries past the limit are still in the XML and only
// the alert tells of them. The comparison is strict: with a limit of 10, ten entries are accepted
// and the eleventh raises the alert. textoLimite replaces the number in the message when it is
// filled.
void TCTeW::AlertarLimite(QAnyStringView ID, QStringView tag, qsizetype quantidade, qsizetype limite,
                          QAnyStringView descricao, const QString& textoLimite)
{
    if (quantidade > limite)
        Gerador.AlertarLimite(ID, tag, descricao, textoLimite.isEmpty() ? QString::number(limite) : textoLimite);
}

void TCTeW::AjustarMunicipioUF(bool brasileiro, int cMun, const QString& xMun, const QString& UF, int& cMunOut,
                               QString& xMunOut, QString& UFOut) const
{
    // The dfe:: qualifier is needed: the plain name would find this member and not the shared
    // function. The member only adds the writer's options, and the results go to separate outputs,
    // which leaves the model's address as it was.
    dfe::AjustarMunicipioUF(brasileiro, Opcoes.NormatizarMunicipios, Opcoes.PathArquivoMunicipios, cMun, xMun, UF,
                            cMunOut, xMunOut, UFOut);
}

// In the test environment the name of a party gives way to the fixed sentence; its spelling
// changes with layout 4.00 from "CT-E" to "CTE". The model keeps the real name. Callers choose
// where it applies: rem, exped, receb and dest use it in every call, toma only in the simplified
// CT-e, while the issuer and toma4 keep their own names.
QString TCTeW::NomeParte(const QString& xNome) const
{
    if (CTe.ide.tpAmb != taHomologacao)
        return xNome;
    return Desde(ve400) ? QStringLiteral("CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                        : QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
}

// ---- the document ---------------------------------------------------------------------------------------------

bool TCTeW::GerarXml()
{
    // Builds the whole document in one pass and returns true when no alert was raised; the XML is
    // completed either way, so a false result still leaves text to inspect. Everything an earlier
    // run left in the generator is cleared first, or old alerts would decide the new result and an
    // unfinished group path would show in new ones.
    Gerador.ListaDeAlertas.clear();
    Gerador.LayoutArquivoTXT.clear();
    // The buffer of an earlier run is kept; a first one is sized for the documents carried at once.
    Gerador.ArquivoFormatoXML.resize(0);
    // Only a starting capacity: a document carrying 100 NF-e asks for 8192 + 80 * 100 = 16192.
    // Longer content still fits, at the cost of growing the buffer.
    Gerador.ArquivoFormatoXML.reserve(8192 + 80 * (CTe.infCTeNorm.infDoc.infNFe.Count() +
                                                   CTe.infCTeNorm.infDoc.infNF.Count() + CTe.det.Count()));
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.LimparCaminho();
    Gerador.Opcoes.NivelDeRecuo = 0;

    TIde& ide = CTe.ide;
    bool ok = false;
    // Model and version have to be settled before the first group is written, because the group
    // methods branch on ModeloDF and on Desde, which reads VersaoDF.
    ModeloDF = StrToModeloCTe(ok, QString::number(ide.mod));
    // The simplified CT-e is told apart by its document type and not by the model number, so tpCTe
    // overrides what ide.mod gave. The number written in the mod field is still ide.mod.
    if (ide.tpCTe == tcCTeSimp || ide.tpCTe == tcSubstCTeSimp)
        ModeloDF = moCTeSimp;
    VersaoDF = DblToVersaoCTe(ok, CTe.infCTe.versao);
    const QString versao = FormatarDecimalXML(CTe.infCTe.versao, 2);

    // The key is built from the identification fields and the issuer's CNPJ, so these must be
    // final before the call. ChaveCTe then serves as the common source for the Id, the check
    // digit, the numeric code and the hash in GerarInfRespTec.
    ChaveCTe = GerarChaveAcesso(ide.cUF, ide.dhEmi, CTe.Emit.CNPJ, ide.serie, ide.nCT, TpEmisToStr(ide.tpEmis).toInt(),
                                ide.cCT, ide.mod);
    CTe.infCTe.Id = QStringLiteral("CTe") + ChaveCTe;
    // Check digit and numeric code are read back out of the key and stored in the model, which
    // keeps ide in agreement with the Id. GerarIde writes the cDV stored here, so this has to
    // precede it.
    ide.cDV = ExtrairDigitoChave(ChaveCTe);
    ide.cCT = ExtrairCodigoChave(ChaveCTe);

    const QString raiz = ModeloCTeToPrefixo(ModeloDF);
    // A protocol number in the model means the document was already authorised: an outer processed
    // group is opened around it, and it is closed at the end after the protocol. Both places test
    // this one flag, so opening and closing stay paired.
    const bool processado = !Vazio(CTe.procCTe.nProt);
    if (processado)
        Gerador.GerarGrupo(ModeloCTeToProcessado(ModeloDF) + AtributoXML(QStringLiteral("versao"), versao) +
                           AtributoXML(QStringLiteral("xmlns"), kNameSpaceCTe));
    QString abertura = raiz + AtributoXML(QStringLiteral("xmlns"), kNameSpaceCTe);
    // The CT-e OS and the GTV-e state the version on their root as well; the other models state it
    // on infCte, which carries it for all of them.
    if (ModeloDF == moCTeOS || ModeloDF == moGTVe)
        abertura += AtributoXML(QStringLiteral("versao"), versao);
    Gerador.GerarGrupo(abertura);

    Gerador.GerarGrupo(QStringLiteral("infCte") + AtributoXML(QStringLiteral("versao"), versao) +
                       AtributoXML(QStringLiteral("Id"), CTe.infCTe.Id));
    GerarInfCTe();
    Gerador.FecharGrupo<u"infCte">();

    // The supplement stands beside infCte, not inside it, and is written only when there is
    // QR-Code text.
    if (!CTe.infCTeSupl.qrCodCTe.isEmpty())
        GerarInfCTeSupl();
    // The signature refers to infCte through its Id, "#CTe" followed by the digits, so the Id must
    // already be the one derived from this run's key. It is written while the root is still open.
    CTe.signature.GerarNoDocumento(Gerador, Opcoes.GerarTagAssinatura,
                                   QStringLiteral("#CTe") + SomenteDigitos(CTe.infCTe.Id));
    Gerador.FecharGrupo(raiz);

    // The protocol follows the closed document as its sibling within the processed group, hence
    // after FecharGrupo(raiz).
    if (processado) {
        GerarProtCTe();
        Gerador.FecharGrupo(ModeloCTeToProcessado(ModeloDF));
    }
    return Gerador.ListaDeAlertas.isEmpty();
}

void TCTeW::GerarInfCTe()
{
    // The order of the calls is the order of the groups in the XML, and each model has its own
    // sequence; moving a call moves its group. Many of the called methods decide for themselves
    // whether there is anything to write, so absent parties or taxes need no test here.
    GerarIde();
    GerarCompl();
    GerarEmit();
    switch (ModeloDF) {
    case moCTeOS:
        GerarToma();
        GerarVPrest();
        GerarImp();
        GerarInfCTeNorm();
        GerarInfCteComp();
        GerarInfCteAnu();
        break;
    case moGTVe:
        GerarRem();
        GerarDest();
        // The flag tells the shared method which end of the journey it writes: true for the
        // origin, false for the destination.
        GerarOrigemDestino(CTe.origem, true);
        GerarOrigemDestino(CTe.destino, false);
        GerarDetGTV();
        break;
    case moCTeSimp:
        GerarToma();
        GerarInfCarga(CTe.infCarga);
        GerarDet();
        GerarInfModalSimp();
        GerarCobr(CTe.cobr);
        GerarInfCteSub(CTe.infCteSub);
        GerarImp();
        GerarTotal();
        break;
    // The ordinary CT-e takes this branch, as would any model value without a case of its own.
    default:
        GerarRem();
        GerarExped();
        GerarReceb();
        GerarDest();
        GerarVPrest();
        GerarImp();
        GerarInfCTeNorm();
        GerarInfCteComp();
        GerarInfCteAnu();
        break;
    }
    GerarAutXML();
    GerarInfRespTec();
}

void TCTeW::GerarAutXML()
{
    // Parties of the document need no authorisation: their entries leave the model.
    const QString partes[] = {CTe.rem.CNPJCPF.trimmed(), CTe.dest.CNPJCPF.trimmed(), CTe.exped.CNPJCPF.trimmed(),
                              CTe.receb.CNPJCPF.trimmed(), CTe.toma.CNPJCPF.trimmed()};
    // Works on the model's own list, since entries are removed from it and not merely skipped. The
    // party numbers were copied beforehand, trimmed, and each entry is trimmed the same way before
    // comparing.
    auto& lista = CTe.autXML;
    // The index advances only after an entry is written. Deleting moves the next entry into
    // position i, so stepping forward there as well would skip it.
    for (qsizetype i = 0; i < lista.Count();) {
        const QString doc = lista[i].CNPJCPF.trimmed();
        if (std::find(std::begin(partes), std::end(partes), doc) != std::end(partes)) {
            lista.Delete(i);
            continue;
        }
        Gerador.GerarGrupo<u"autXML">(u"#415"_v);
        Gerador.GerarCampoCNPJCPF(QStringLiteral("#416"), QStringLiteral("#417"), doc, true, true);
        // A tag with a leading slash closes the group of that name; the writer uses this form and
        // FecharGrupo side by side.
        Gerador.GerarGrupo<u"/autXML">();
        ++i;
    }
    // Counted after the removals, so entries naming a party do not use up the limit: eleven
    // entries, one of them the sender, leave ten and raise no alert.
    AlertarLimite(u"#415"_v, u"autXML", lista.Count(), 10, u"Autorizados para download do XML do DF-e"_v);
}

void TCTeW::GerarInfRespTec()
{
    const TinfRespTec& r = CTe.infRespTec;
    // The group is left out below layout 3.00 and when no CNPJ is given; once it is written, CNPJ,
    // contact, e-mail and telephone are all demanded.
    if (!Desde(ve300) || r.CNPJ.isEmpty())
        return;
    Gerador.GerarGrupo<u"infRespTec">(u"#081"_v);
    Gerador.GerarCampoCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true);
    Gerador.GerarCampo<fcTexto, u"xContato", 2, 60>(u"#083"_v, 1, r.xContato, u"Nome da pessoa a ser contatada"_v);
    Gerador.GerarCampo<fcTexto, u"email", 6, 60>(u"#084"_v, 1, r.email, dEmail);
    Gerador.GerarCampo<fcTexto, u"fone", 7, 12>(u"#085"_v, 1, r.fone, dFone);
    // Identifier and hash go together: with either IdCSRT or CSRT missing, neither is written. The
    // hash is computed over the secret and the access key, so it belongs to this one document and
    // relies on GerarXml having built ChaveCTe. The secret itself does not go into the XML.
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        Gerador.GerarCampo<fcInteiro, u"idCSRT", 3, 3>(u"#086"_v, 1, IdCSRT, u"Identificador do CSRT"_v);
        Gerador.GerarCampo<fcTexto, u"hashCSRT", 28, 28>(
            u"#087"_v, 1, CalcularHashCSRT(CSRT, ChaveCTe),
            u"Hash do token do código de segurança do responsável técnico"_v);
    }
    Gerador.GerarGrupo<u"/infRespTec">();
}

void TCTeW::GerarInfCTeSupl()
{
    Gerador.GerarGrupo<u"infCTeSupl">(u"#194"_v);
    // The text is wrapped in a CDATA section, inside which an ampersand of the address's query
    // needs no entity.
    Gerador.GerarCampo(fcTexto, u"#196"_v, u"qrCodCTe"_v, 50, 1000, 1, SecaoCDATA(CTe.infCTeSupl.qrCodCTe),
                       u"Texto com o QR-Code impresso no DACTE"_v, false);
    Gerador.GerarGrupo<u"/infCTeSupl">();
}

void TCTeW::GerarProtCTe()
{
    // The protocol comes as finished XML from the model's own fields and is inserted as text, not
    // built field by field.
    Gerador.GerarTexto(CTe.procCTe.ProtocoloDosCampos(FormatarDecimalXML(CTe.infCTe.versao, 2), CUFToUF(CTe.ide.cUF)));
}

// ---- ide ------------------------------------------------------------------------------------------------------

void TCTeW::GerarIde()
{
    // Writes the identification in layout order. The four flags name the model once, and the
    // conditions below combine them with the layout version. Some fields occur at different places
    // depending on the model, so the same tag can appear in more than one branch.
    const TIde& ide = CTe.ide;
    const bool cte = ModeloDF == moCTe;
    const bool os = ModeloDF == moCTeOS;
    const bool gtve = ModeloDF == moGTVe;
    const bool simp = ModeloDF == moCTeSimp;

    Gerador.GerarGrupo<u"ide">(u"#004"_v);
    Gerador.GerarCampo<fcInteiro, u"cUF", 2, 2>(u"#005"_v, 1, ide.cUF, dCodUF);
    if (!ValidarCodigoUF(ide.cUF))
        Gerador.AdicionarAlerta(u"#005"_v, u"cUF"_v, dCodUF, kConteudoInvalido);
    // Taken from the key rather than from ide, so the field cannot differ from the Id. Leading
    // zeros are restored because the code is held as a number: 1234 is written as "00001234".
    Gerador.GerarCampo<fcTexto, u"cCT", 8, 8>(u"#006"_v, 1, FormatarComZeros(ExtrairCodigoChave(ChaveCTe), 8),
                                              u"Código numérico que compõe a Chave de Acesso"_v);
    Gerador.GerarCampo<fcInteiro, u"CFOP", 4, 4>(u"#007"_v, 1, ide.CFOP,
                                                 u"Código Fiscal de Operações e Prestações"_v);
    Gerador.GerarCampo<fcTexto, u"natOp", 1, 60>(u"#008"_v, 1, ide.natOp, u"Natureza da Operação"_v);
    // The form of payment exists only in the layouts before 3.00.
    if (!Desde(ve300))
        Gerador.GerarCampo<fcTexto, u"forPag", 1, 1>(u"#009"_v, 1, FormaPagamentoToStr(ide.forPag),
                                                     u"Forma de Pagamento"_v);
    Gerador.GerarCampo<fcInteiro, u"mod", 2, 2>(u"#010"_v, 1, ide.mod, u"Modelo do documento fiscal"_v);
    Gerador.GerarCampo<fcInteiro, u"serie", 1, 3>(u"#011"_v, 1, ide.serie, u"Série do CT-e"_v);
    Gerador.GerarCampo<fcInteiro, u"nCT", 1, 9>(u"#012"_v, 1, ide.nCT, u"Número do CT-e"_v);
    GerarDataHora(u"dhEmi", u"#013"_v, 1, ide.dhEmi, u"Data e hora de emissão do CT-e"_v);
    Gerador.GerarCampo<fcTexto, u"tpImp", 1, 1>(u"#014"_v, 1, TpImpToStr(ide.tpImp),
                                                u"Formato de impressão do DACTE"_v);
    Gerador.GerarCampo<fcTexto, u"tpEmis", 1, 1>(u"#015"_v, 1, TpEmisToStr(ide.tpEmis),
                                                 u"Forma de emissão do CT-e"_v);
    Gerador.GerarCampo<fcInteiro, u"cDV", 1, 1>(u"#016"_v, 1, ide.cDV, u"Digito Verificador"_v);
    Gerador.GerarCampo<fcTexto, u"tpAmb", 1, 1>(u"#017"_v, 1, TpAmbToStr(ide.tpAmb),
                                                u"Tipo do Ambiente"_v);
    Gerador.GerarCampo<fcTexto, u"tpCTe", 1, 1>(u"#018"_v, 1, TpCTeToStr(ide.tpCTe), u"Tipo do CT-e"_v);
    if (!gtve)
        Gerador.GerarCampo<fcTexto, u"procEmi", 1, 1>(u"#019"_v, 1, ProcEmiToStr(ide.procEmi),
                                                      u"Identificador do processo de emissão do CT-e"_v);
    Gerador.GerarCampo<fcTexto, u"verProc", 1, 20>(u"#020"_v, 1, ide.verProc,
                                                   u"Versão do processo de emissão"_v);
    // Written only when it applies: the indicator has no "no" value in the XML, its absence says
    // so. That is also why the value is the constant "1".
    if (cte && Desde(ve300) && ide.indGlobalizado == indSim)
        Gerador.GerarCampo<fcTexto, u"indGlobalizado", 1, 1>(u"#021"_v, 0, QStringLiteral("1"),
                                                             u"Indicador de CT-e Globalizado"_v);
    // The referenced key belongs to the layouts before 3.00, the reverse of the indicator above,
    // so both can carry the same field number without meeting.
    if (!Desde(ve300))
        GerarChave<u"refCTE">(u"#021"_v, 0, ide.refCTE, u"Chave de acesso do CT-e referenciado"_v);
    const QString dMunEnv = QStringLiteral("Código do Município onde o CT-e está sendo emitido");
    Gerador.GerarCampo<fcInteiro, u"cMunEnv", 7, 7>(u"#022"_v, 1, ide.cMunEnv, dMunEnv);
    ValidarMunicipio(u"#022"_v, u"cMunEnv", ide.cMunEnv, dMunEnv);
    Gerador.GerarCampo<fcTexto, u"xMunEnv", 2, 60>(u"#023"_v, 1, ide.xMunEnv,
                                                   u"Nome do Município onde o CT-e está sendo emitido"_v);
    Gerador.GerarCampo<fcTexto, u"UFEnv", 2, 2>(u"#024"_v, 1, ide.UFEnv, dUF);
    ValidarSiglaUF(u"#024"_v, u"UFEnv", ide.UFEnv);
    Gerador.GerarCampo<fcTexto, u"modal", 2, 2>(u"#025"_v, 1, ModalToStr(ide.modal), u"Modal"_v);
    Gerador.GerarCampo<fcTexto, u"tpServ", 1, 1>(u"#026"_v, 1, TpServToStr(ide.tpServ), u"Tipo do Serviço"_v);
    const QString dIndIEToma = QStringLiteral("Indicador do papel do tomador na prestação do serviço");
    // In the CT-e OS this indicator stands right after the service type. The CT-e and the GTV-e
    // have it further down, after the pick-up fields, and the simplified CT-e has it inside the
    // toma group, written by GerarToma.
    if (os && Desde(ve300))
        Gerador.GerarCampo<fcTexto, u"indIEToma", 1, 1>(u"#026a"_v, 1, IndIEDestToStr(ide.indIEToma), dIndIEToma);
    // The simplified CT-e states only the two states at this level, without municipalities, and
    // both are required and checked.
    if (simp) {
        Gerador.GerarCampo<fcTexto, u"UFIni", 2, 2>(u"#029"_v, 1, ide.UFIni, dUF);
        ValidarSiglaUF(u"#029"_v, u"UFIni", ide.UFIni);
        Gerador.GerarCampo<fcTexto, u"UFFim", 2, 2>(u"#032"_v, 1, ide.UFFim, dUF);
        ValidarSiglaUF(u"#032"_v, u"UFFim", ide.UFFim);
    }
    if (cte || os) {
        // Required and checked in a CT-e; in a CT-e OS only when filled.
        const int occ = cte ? 1 : 0;
        const QString dIni = QStringLiteral("Código do Município de início da prestação");
        const QString dFim = QStringLiteral("Código do Município de término da prestação");
        Gerador.GerarCampo<fcInteiro, u"cMunIni", 7, 7>(u"#027"_v, occ, ide.cMunIni, dIni);
        // The checks alert on whatever value they are given, an empty one included; running them
        // for the CT-e OS would raise alerts for fields it may leave out.
        if (cte)
            ValidarMunicipio(u"#027"_v, u"cMunIni", ide.cMunIni, dIni);
        Gerador.GerarCampo<fcTexto, u"xMunIni", 2, 60>(u"#028"_v, occ, ide.xMunIni,
                                                       u"Nome do Município do início da prestação"_v);
        Gerador.GerarCampo<fcTexto, u"UFIni", 2, 2>(u"#029"_v, occ, ide.UFIni, dUF);
        if (cte)
            ValidarSiglaUF(u"#029"_v, u"UFIni", ide.UFIni);
        Gerador.GerarCampo<fcInteiro, u"cMunFim", 7, 7>(u"#030"_v, occ, ide.cMunFim, dFim);
        if (cte)
            ValidarMunicipio(u"#030"_v, u"cMunFim", ide.cMunFim, dFim);
        Gerador.GerarCampo<fcTexto, u"xMunFim", 2, 60>(u"#031"_v, occ, ide.xMunFim,
                                                       u"Nome do Município do término da prestação"_v);
        Gerador.GerarCampo<fcTexto, u"UFFim", 2, 2>(u"#032"_v, occ, ide.UFFim, dUF);
        if (cte)
            ValidarSiglaUF(u"#032"_v, u"UFFim", ide.UFFim);
    }
    if (cte || simp) {
        Gerador.GerarCampo<fcTexto, u"retira", 1, 1>(u"#033"_v, 1, RetiraToStr(ide.retira),
                                                     u"Indicador se o Recebedor retira no Aeroporto, Filial, Porto "
                                                     u"ou Estação de Destino"_v);
        Gerador.GerarCampo<fcTexto, u"xDetRetira", 1, 160>(u"#034"_v, 0, ide.xDetRetira,
                                                           u"Detalhes do retira"_v);
    }
    if ((cte || gtve) && Desde(ve300))
        Gerador.GerarCampo<fcTexto, u"indIEToma", 1, 1>(u"#035"_v, 1, IndIEDestToStr(ide.indIEToma), dIndIEToma);
    if (gtve) {
        // The false argument turns off the form without offset, so both GTV-e times carry the
        // state's offset in any layout. The offset is that of ide.cUF for the arrival too.
        GerarDataHora(u"dhSaidaOrig", u"#035a"_v, 1, ide.dhSaidaOrig, u"Data e hora de saída da origem"_v, false);
        GerarDataHora(u"dhChegadaDest", u"#035b"_v, 1, ide.dhChegadaDest, u"Data e hora de chegada no destino"_v,
                      false);
    }
    if (cte || gtve)
        GerarToma03e4();
    if (os)
        GerarInfPercurso();
    // Start time and justification of the contingency go with emission code 5 alone; other
    // emission forms leave them out even if the model has them filled. The comparison is on the
    // written code, not on the enumerator.
    if (TpEmisToStr(ide.tpEmis) == QLatin1String("5")) {
        GerarDataHora(u"dhCont", u"#057"_v, 1, ide.dhCont, u"Data e Hora da entrada em contingência"_v);
        Gerador.GerarCampo<fcTexto, u"xJust", 15, 256>(u"#058"_v, 1, ide.xJust,
                                                       u"Justificativa da entrada em contingência"_v);
    }
    Gerador.GerarGrupo<u"/ide">();
}

void TCTeW::GerarToma03e4()
{
    // The payer of the service is given either as a role, by a code alone, or as a further party
    // with its own data. The name in toma4 is what decides against the role group.
    TIde& ide = CTe.ide;
    const bool gtve = ModeloDF == moGTVe;
    TToma4& t4 = ide.toma4;
    if (Vazio(t4.xNome)) {
        // The role group changes its name: below 3.00 it is "toma03" whatever the model, from 3.00
        // on "toma" in a GTV-e and "toma3" in a CT-e. The chosen name is kept because the same one
        // must close the group.
        const QString grupo = !Desde(ve300) ? QStringLiteral("toma03")
                              : gtve        ? QStringLiteral("toma")
                                            : QStringLiteral("toma3");
        Gerador.GerarGrupo(grupo, u"#036"_v);
        Gerador.GerarCampo<fcTexto, u"toma", 1, 1>(u"#037"_v, 1, TpTomadorToStr(ide.toma03.toma),
                                                   u"Tomador do Serviço"_v);
        Gerador.FecharGrupo(grupo);
    }
    if (Vazio(t4.IE) && Vazio(t4.xNome))
        return;
    // The full party goes through GerarParte; the callback puts the payer code first in the group,
    // ahead of the number. The GTV-e differs only in the group's name.
    GerarParte(gtve ? u"tomaTerceiro"_v : u"toma4"_v, u"enderToma", t4.enderToma, t4.CNPJCPF, t4.IE, t4.xNome,
               &t4.xFant, t4.fone, t4.email, [this, &t4]() {
                   Gerador.GerarCampo<fcTexto, u"toma", 1, 1>(u"#039"_v, 1, TpTomadorToStr(t4.toma),
                                                              u"Tomador do Serviço"_v);
               });
}

void TCTeW::GerarInfPercurso()
{
    const auto& lista = CTe.ide.infPercurso;
    // One group for each state crossed, in the order of the list, which is therefore the order of
    // the route.
    for (const TinfPercursoCollectionItem& p : lista) {
        Gerador.GerarGrupo<u"infPercurso">(u"#035"_v);
        Gerador.GerarCampo<fcTexto, u"UFPer", 2, 2>(u"#036"_v, 1, p.UFPer, u"Sigla das Unidades da Federação do "
                                                                            u"percurso do veículo"_v);
        Gerador.GerarGrupo<u"/infPercurso">();
    }
    AlertarLimite(u"#035"_v, u"infPercurso", lista.Count(), 25);
}

// ---- compl ----------------------------------------------------------------------------------------------------

namespace {

// Tells GerarCompl whether the flow group would have any content. Passing points count by their
// number, so a single entry is enough even if its text is blank.
bool FluxoVazio(const TFluxo& f)
{
    return Vazio(f.xOrig) && Vazio(f.xDest) && Vazio(f.xRota) && f.pass.Count() == 0;
}

// The delivery group needs both a kind of date and a kind of time. If one of them is not informed,
// nothing of the delivery is written, not even the half that is filled.
bool EntregaGerada(const TEntrega& e)
{
    return e.TipoData != tdNaoInformado && e.TipoHora != thNaoInformado;
}

} // namespace

void TCTeW::GerarCompl()
{
    // Decides about all the content before opening the group, since a group once opened cannot be
    // withdrawn and an empty compl would remain.
    const TCompl& c = CTe.Compl;
    const bool cte = ModeloDF == moCTe;
    const bool os = ModeloDF == moCTeOS;
    const bool simp = ModeloDF == moCTeSimp;
    const bool comFluxo = (cte || os || simp) && !FluxoVazio(c.fluxo);
    const bool comEntrega = cte && EntregaGerada(c.Entrega);
    // Each text counts only under the model that writes it below: a simplified CT-e with nothing
    // but xEmi filled gets no compl, because that field is not written there. A field added to the
    // group has to be added to this test under the same condition, or it will be lost when it
    // stands alone.
    const bool textos = !Vazio(c.xCaracAd) || !Vazio(c.xCaracSer) || (!simp && !Vazio(c.xEmi)) || !Vazio(c.xObs) ||
                        (cte && (!Vazio(c.origCalc) || !Vazio(c.destCalc)));
    if (!textos && !comFluxo && !comEntrega && c.ObsCont.Count() == 0 && c.ObsFisco.Count() == 0)
        return;

    Gerador.GerarGrupo<u"compl">(u"#059"_v);
    Gerador.GerarCampo<fcTexto, u"xCaracAd", 1, 15>(u"#060"_v, 0, c.xCaracAd,
                                                    u"Característica adicional do transporte"_v);
    Gerador.GerarCampo<fcTexto, u"xCaracSer", 1, 30>(u"#061"_v, 0, c.xCaracSer,
                                                     u"Característica adicional do serviço"_v);
    if (!simp)
        Gerador.GerarCampo<fcTexto, u"xEmi", 1, 20>(u"#062"_v, 0, c.xEmi, u"Funcionário emissor do CTe"_v);
    if (comFluxo)
        GerarFluxo();
    if (comEntrega)
        GerarEntrega();
    // The calculation municipalities come after flow and delivery, and only in the CT-e; the same
    // condition guards them in the test at the top.
    if (cte) {
        Gerador.GerarCampo<fcTexto, u"origCalc", 2, 40>(u"#087"_v, 0, c.origCalc,
                                                        u"Município de origem para efeito de cálculo do frete"_v);
        Gerador.GerarCampo<fcTexto, u"destCalc", 2, 40>(u"#088"_v, 0, c.destCalc,
                                                        u"Município de destino para efeito de cálculo do frete"_v);
    }
    Gerador.GerarCampo<fcTexto, u"xObs", 1, 2000>(u"#089"_v, 0, c.xObs, u"Observações Gerais"_v);
    GerarObs();
    Gerador.GerarGrupo<u"/compl">();
}

void TCTeW::GerarFluxo()
{
    const TFluxo& f = CTe.Compl.fluxo;
    Gerador.GerarGrupo<u"fluxo">(u"#063"_v);
    Gerador.GerarCampo<fcTexto, u"xOrig", 1, 60>(u"#064"_v, 0, f.xOrig, u"Sigla ou código interno da Filial/Porto/"
                                                                         u"Estação/Aeroporto de Origem"_v);
    // The passing points stand between origin and destination in the order of the list. Each has a
    // required text, unlike the origin, destination and route around them.
    for (const TPassCollectionItem& p : f.pass) {
        Gerador.GerarGrupo<u"pass">(u"#065"_v);
        Gerador.GerarCampo<fcTexto, u"xPass", 1, 15>(u"#066"_v, 1, p.xPass, u"Sigla ou código interno da Filial/Porto/"
                                                                             u"Estação/Aeroporto de Passagem"_v);
        Gerador.GerarGrupo<u"/pass">();
    }
    AlertarLimite(u"#065"_v, u"pass", f.pass.Count(), 990, u"Passagens"_v);
    Gerador.GerarCampo<fcTexto, u"xDest", 1, 60>(u"#067"_v, 0, f.xDest, u"Sigla ou código interno da Filial/Porto/"
                                                                         u"Estação/Aeroporto de Destino"_v);
    Gerador.GerarCampo<fcTexto, u"xRota", 1, 10>(u"#068"_v, 0, f.xRota, u"Código da Rota de Entrega"_v);
    Gerador.GerarGrupo<u"/fluxo">();
}

void TCTeW::GerarEntrega()
{
    const TEntrega& e = CTe.Compl.Entrega;
    const QString dTpPer = QStringLiteral("Tipo de data/período programado para entrega");
    const QString dTpHor = QStringLiteral("Tipo de hora");
    Gerador.GerarGrupo<u"Entrega">(u"#069"_v);
    // TipoData picks the group, but the code inside comes from that group's own tpPer. Whoever
    // fills the model has to set both to the same kind, as nothing here compares them.
    switch (e.TipoData) {
    case tdSemData:
        Gerador.GerarGrupo<u"semData">(u"#070"_v);
        Gerador.GerarCampo<fcTexto, u"tpPer", 1, 1>(u"#071"_v, 1, TpDataPeriodoToStr(e.semData.tpPer), dTpPer);
        Gerador.GerarGrupo<u"/semData">();
        break;
    // On, until and from a date share one group with a single date; the code in tpPer is what
    // tells them apart. With "on the date" and "from the date" the XML differs in that code alone.
    case tdNaData:
    case tdAteData:
    case tdApartirData:
        Gerador.GerarGrupo<u"comData">(u"#072"_v);
        Gerador.GerarCampo<fcTexto, u"tpPer", 1, 1>(u"#073"_v, 1, TpDataPeriodoToStr(e.comData.tpPer), dTpPer);
        Gerador.GerarCampo<fcData, u"dProg", 10, 10>(u"#074"_v, 1, e.comData.dProg, u"Data programada"_v);
        Gerador.GerarGrupo<u"/comData">();
        break;
    case tdNoPeriodo:
        Gerador.GerarGrupo<u"noPeriodo">(u"#075"_v);
        Gerador.GerarCampo<fcTexto, u"tpPer", 1, 1>(u"#076"_v, 1, TpDataPeriodoToStr(e.noPeriodo.tpPer), dTpPer);
        Gerador.GerarCampo<fcData, u"dIni", 10, 10>(u"#077"_v, 1, e.noPeriodo.dIni, u"Data inicial"_v);
        Gerador.GerarCampo<fcData, u"dFim", 10, 10>(u"#078"_v, 1, e.noPeriodo.dFim, u"Data final"_v);
        Gerador.GerarGrupo<u"/noPeriodo">();
        break;
    default: break;
    }
    // Time mirrors the date part and is chosen independently of it, so a delivery without a date
    // may still have an hour or an interval. The uninformed kind does not arrive here, because
    // EntregaGerada has already excluded it.
    switch (e.TipoHora) {
    case thSemHorario:
        Gerador.GerarGrupo<u"semHora">(u"#079"_v);
        Gerador.GerarCampo<fcTexto, u"tpHor", 1, 1>(u"#080"_v, 1, TpHorarioToStr(e.semHora.tpHor), dTpHor);
        Gerador.GerarGrupo<u"/semHora">();
        break;
    case thNoHorario:
    case thAteHorario:
    case thApartirHorario:
        Gerador.GerarGrupo<u"comHora">(u"#081"_v);
        Gerador.GerarCampo<fcTexto, u"tpHor", 1, 1>(u"#082"_v, 1, TpHorarioToStr(e.comHora.tpHor), dTpHor);
        Gerador.GerarCampo<fcHora, u"hProg", 8, 8>(u"#083"_v, 1, e.comHora.hProg, u"Hora programada"_v);
        Gerador.GerarGrupo<u"/comHora">();
        break;
    case thNoIntervalo:
        Gerador.GerarGrupo<u"noInter">(u"#084"_v);
        Gerador.GerarCampo<fcTexto, u"tpHor", 1, 1>(u"#085"_v, 1, TpHorarioToStr(e.noInter.tpHor), dTpHor);
        Gerador.GerarCampo<fcHora, u"hIni", 8, 8>(u"#086"_v, 1, e.noInter.hIni, u"Hora inicial"_v);
        Gerador.GerarCampo<fcHora, u"hFim", 8, 8>(u"#087"_v, 1, e.noInter.hFim, u"Hora final"_v);
        Gerador.GerarGrupo<u"/noInter">();
        break;
    default: break;
    }
    Gerador.GerarGrupo<u"/Entrega">();
}

void TCTeW::GerarObs()
{
    const TCompl& c = CTe.Compl;
    for (const TObsContCollectionItem& o : c.ObsCont) {
        // The field's name travels as an attribute, so it is part of the opening text, while the
        // closing call takes the bare group name. An ObsCont text may have 160 characters, an
        // ObsFisco text only 60.
        Gerador.GerarGrupo(QStringLiteral("ObsCont") + AtributoXML(QStringLiteral("xCampo"), o.xCampo), u"#090"_v);
        Gerador.GerarCampo<fcTexto, u"xTexto", 1, 160>(u"#092"_v, 1, o.xTexto, u"Conteúdo do campo"_v);
        Gerador.FecharGrupo<u"ObsCont">();
    }
    AlertarLimite(u"#090"_v, u"ObsCont", c.ObsCont.Count(), 10, u"Observações de interesse do Contribuite"_v);
    for (const TObsContCollectionItem& o : c.ObsFisco) {
        Gerador.GerarGrupo(QStringLiteral("ObsFisco") + AtributoXML(QStringLiteral("xCampo"), o.xCampo), u"#093"_v);
        Gerador.GerarCampo<fcTexto, u"xTexto", 1, 60>(u"#095"_v, 1, o.xTexto, u"Conteúdo do campo"_v);
        Gerador.FecharGrupo<u"ObsFisco">();
    }
    AlertarLimite(u"#093"_v, u"ObsFisco", c.ObsFisco.Count(), 10, u"Observações de interesse do Fisco"_v);
}

// ---- emit -----------------------------------------------------------------------------------------------------

void TCTeW::GerarEmit()
{
    // The issuer is written without the GerarParte frame: its registration is demanded, its
    // address has another form, and its name is not replaced in the test environment.
    const TEmit& e = CTe.Emit;
    Gerador.GerarGrupo<u"emit">(u"#097"_v);
    Gerador.GerarCampoCNPJ(QStringLiteral("#098"), e.CNPJ, 1058, true);
    // Checked by the rules of the state in the issuer's address, which may differ from ide.cUF,
    // the state that forms part of the key.
    GerarIEObrigatorio(u"#099"_v, e.IE, e.enderEmit.UF);
    if (ModeloDF == moCTe && Desde(ve300))
        Gerador.GerarCampo<fcTexto, u"IEST", 2, 14>(u"#099a"_v, 0, SomenteDigitos(e.IEST),
                                                    u"Inscrição Estadual do Substituto Tributário"_v);
    Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#100"_v, 1, e.xNome, u"Razão social ou Nome do emitente"_v);
    Gerador.GerarCampo<fcTexto, u"xFant", 2, 60>(u"#101"_v, 0, e.xFant, dFantasia);

    GerarEnderEmit(u"enderEmit", u"#102"_v, e.enderEmit);

    // The tax regime becomes required with layout 4.00; before that it is optional, and the GTV-e
    // does not have the field at all.
    if (ModeloDF != moGTVe)
        Gerador.GerarCampo<fcTexto, u"CRT", 1, 1>(u"#112"_v, Desde(ve400) ? 1 : 0, CRTCTeToStr(e.CRT),
                                                  u"Código do Regime Tributário"_v);
    Gerador.GerarGrupo<u"/emit">();
}

// ---- parties --------------------------------------------------------------------------------------------------

void TCTeW::GerarToma()
{
    TToma& t = CTe.toma;
    // The registration or the name brings the group; with both blank it is left out.
    if (Vazio(t.IE) && Vazio(t.xNome))
        return;
    const bool simp = ModeloDF == moCTeSimp;
    // Only the simplified CT-e replaces the payer's name in the test environment; the CT-e OS, the
    // other model that calls this method, keeps the real one.
    GerarParte(u"toma", u"enderToma", t.enderToma, t.CNPJCPF, t.IE, simp ? NomeParte(t.xNome) : t.xNome, &t.xFant,
               t.fone, t.email, [this, &t, simp]() {
                   // The payer code and the registration indicator open the group in the
                   // simplified CT-e. The callback is handed over for either model and simply
                   // writes nothing in the other, so the test sits inside it.
                   if (!simp)
                       return;
                   Gerador.GerarCampo<fcTexto, u"toma", 1, 1>(u"#114"_v, 1, TpTomadorToStr(t.toma),
                                                              u"Tomador do Serviço"_v);
                   Gerador.GerarCampo<fcTexto, u"indIEToma", 1, 1>(
                       u"#115"_v, 1, IndIEDestToStr(t.indIEToma),
                       u"Indicador do papel do tomador na prestação do serviço"_v);
               });
}

void TCTeW::GerarRem()
{
    TRem& r = CTe.rem;
    // A number or a name is enough to bring the group; whatever else is missing then becomes a
    // matter for the field rules in GerarParte.
    if (!Vazio(r.CNPJCPF) || !Vazio(r.xNome))
        GerarParte(u"rem", u"enderReme", r.enderReme, r.CNPJCPF, r.IE, NomeParte(r.xNome), &r.xFant, r.fone, r.email);
}

void TCTeW::GerarExped()
{
    TExped& e = CTe.exped;
    // The null pointer says that this group has no trade name, which is different from passing an
    // empty one: an empty text would still ask for the field as optional.
    if (!Vazio(e.CNPJCPF) || !Vazio(e.xNome))
        GerarParte(u"exped", u"enderExped", e.enderExped, e.CNPJCPF, e.IE, NomeParte(e.xNome), nullptr, e.fone,
                   e.email);
}

void TCTeW::GerarReceb()
{
    TReceb& r = CTe.receb;
    if (!Vazio(r.CNPJCPF) || !Vazio(r.xNome))
        GerarParte(u"receb", u"enderReceb", r.enderReceb, r.CNPJCPF, r.IE, NomeParte(r.xNome), nullptr, r.fone,
                   r.email);
}

void TCTeW::GerarDest()
{
    TDest& d = CTe.dest;
    if (Vazio(d.CNPJCPF) && Vazio(d.xNome))
        return;
    // The empty braces fill the place of the first callback, as the recipient's extra field goes
    // just before the address and not at the head of the group. ISUF is checked only when filled
    // and when ValidarInscricoes is on.
    GerarParte(u"dest", u"enderDest", d.enderDest, d.CNPJCPF, d.IE, NomeParte(d.xNome), nullptr, d.fone, d.email, {},
               [this, &d]() {
                   const QString dISUF = QStringLiteral("Inscrição na SUFRAMA");
                   Gerador.GerarCampo<fcTexto, u"ISUF", 8, 9>(u"#195"_v, 0, d.ISUF, dISUF);
                   if (Opcoes.ValidarInscricoes && !Vazio(d.ISUF) && !ValidarISUF(d.ISUF))
                       Gerador.AdicionarAlerta(u"#195"_v, u"ISUF"_v, dISUF, kConteudoInvalido);
               });
}

// ---- service value and taxes ----------------------------------------------------------------------------------

void TCTeW::GerarVPrest()
{
    // Written without a condition: total and amount receivable are required even when they are
    // zero. The components follow the totals, and no comparison is made between their sum and
    // vTPrest.
    const TVPrest& v = CTe.vPrest;
    Gerador.GerarGrupo<u"vPrest">(u"#208"_v);
    Gerador.GerarCampo<fcDec2, u"vTPrest", 1, 15>(u"#209"_v, 1, v.vTPrest, u"Valor Total da Prestação do Serviço"_v);
    Gerador.GerarCampo<fcDec2, u"vRec", 1, 15>(u"#210"_v, 1, v.vRec, u"Valor a Receber"_v);
    GerarComp(v.Comp);
    Gerador.GerarGrupo<u"/vPrest">();
}

void TCTeW::GerarComp(const TCompCollection& comp)
{
    for (const TCompCollectionItem& c : comp) {
        // A component needs both a name and a value. One with a value of 0.00, or with a value but
        // no name, is skipped without an alert, so a fixed list of components may be kept in the
        // model and only the used ones appear.
        if (Vazio(c.xNome) || c.vComp.IsZero())
            continue;
        Gerador.GerarGrupo<u"Comp">(u"#211"_v);
        Gerador.GerarCampo<fcTexto, u"xNome", 1, 15>(u"#212"_v, 1, c.xNome, u"Nome do componente"_v);
        Gerador.GerarCampo<fcDec2, u"vComp", 1, 15>(u"#213"_v, 1, c.vComp, u"Valor do componente"_v);
        Gerador.GerarGrupo<u"/Comp">();
    }
}

void TCTeW::GerarImp()
{
    // The imp group and its ICMS part are always opened; the parts for the destination state and
    // the federal taxes decide for themselves whether they appear. Federal taxes are asked for
    // only in a CT-e OS from layout 3.00 on.
    const TImp& imp = CTe.imp;
    Gerador.GerarGrupo<u"imp">(u"#214"_v);
    GerarICMS();
    Gerador.GerarCampo<fcDec2, u"vTotTrib", 1, 15>(u"#250"_v, 0, imp.vTotTrib,
                                                   u"Valor Total dos Tributos"_v);
    Gerador.GerarCampo<fcTexto, u"infAdFisco", 1, 2000>(u"#251"_v, 0, imp.infAdFisco,
                                                        u"Informações adicionais de interesse do Fisco"_v);
    GerarICMSUFFim();
    if (ModeloDF == moCTeOS && Desde(ve300))
        GerarInfTribFed();
    Gerador.GerarGrupo<u"/imp">();
}

void TCTeW::GerarICMS()
{
    // SituacaoICMS chooses which tax group is written, while the CST inside it comes from that
    // group's own field. Both must be filled consistently in the model; the other groups' values
    // are ignored.
    const TICMS& icms = CTe.imp.ICMS;
    const QString dCST = QStringLiteral("Classificação Tributária do Serviço");
    const QString dVBC = QStringLiteral("Valor da BC do ICMS");
    const QString dPICMS = QStringLiteral("Alíquota do ICMS");
    const QString dVICMS = QStringLiteral("Valor do ICMS");
    const QString dPRedBC = QStringLiteral("Percentual de redução da BC");
    const QString dVCred = QStringLiteral("Valor do Crédito outorgado/Presumido");
    // The relief follows its group's own fields only when there is a relief.
    const auto desoneracao = [this](const Currency& vICMSDeson, const QString& cBenef) {
        // Without a positive relief neither field appears. With one, the benefit code becomes
        // required beside the amount, so a relief without a code is written and alerted.
        if (!Positivo(vICMSDeson))
            return;
        Gerador.GerarCampo<fcDec2, u"vICMSDeson", 1, 15>(u"#"_v, 1, vICMSDeson, u"Valor do ICMS de desoneração"_v);
        Gerador.GerarCampo<fcTexto, u"cBenef", 8, 10>(u"#"_v, 1, cBenef,
                                                      u"Código de Benefício Fiscal na UF aplicado a prestação"_v);
    };
    Gerador.GerarGrupo<u"ICMS">(u"#215"_v);
    switch (icms.SituacaoICMS) {
    case cst00:
        Gerador.GerarGrupo<u"ICMS00">(u"#216"_v);
        Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#217"_v, 1, CSTICMSToStr(icms.ICMS00.CST), dCST);
        Gerador.GerarCampo<fcDec2, u"vBC", 1, 15>(u"#218"_v, 1, icms.ICMS00.vBC, dVBC);
        Gerador.GerarCampo<fcDec2, u"pICMS", 1, 5>(u"#219"_v, 1, icms.ICMS00.pICMS, dPICMS);
        Gerador.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"#220"_v, 1, icms.ICMS00.vICMS, dVICMS);
        Gerador.GerarGrupo<u"/ICMS00">();
        break;
    case cst20:
        Gerador.GerarGrupo<u"ICMS20">(u"#221"_v);
        Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#222"_v, 1, CSTICMSToStr(icms.ICMS20.CST), dCST);
        Gerador.GerarCampo<fcDec2, u"pRedBC", 1, 5>(u"#223"_v, 1, icms.ICMS20.pRedBC, dPRedBC);
        Gerador.GerarCampo<fcDec2, u"vBC", 1, 15>(u"#224"_v, 1, icms.ICMS20.vBC, dVBC);
        Gerador.GerarCampo<fcDec2, u"pICMS", 1, 5>(u"#225"_v, 1, icms.ICMS20.pICMS, dPICMS);
        Gerador.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"#226"_v, 1, icms.ICMS20.vICMS, dVICMS);
        desoneracao(icms.ICMS20.vICMSDeson, icms.ICMS20.cBenef);
        Gerador.GerarGrupo<u"/ICMS20">();
        break;
    // Three situations share the ICMS45 group, which has no base, rate or tax amount; the CST
    // field is what distinguishes 40, 41 and 51.
    case cst40:
    case cst41:
    case cst51:
        Gerador.GerarGrupo<u"ICMS45">(u"#227"_v);
        Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#228"_v, 1, CSTICMSToStr(icms.ICMS45.CST), dCST);
        desoneracao(icms.ICMS45.vICMSDeson, icms.ICMS45.cBenef);
        Gerador.GerarGrupo<u"/ICMS45">();
        break;
    case cst60:
        Gerador.GerarGrupo<u"ICMS60">(u"#229"_v);
        Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#230"_v, 1, CSTICMSToStr(icms.ICMS60.CST), dCST);
        Gerador.GerarCampo<fcDec2, u"vBCSTRet", 1, 15>(u"#231"_v, 1, icms.ICMS60.vBCSTRet,
                                                       u"Valor da BC do ICMS ST retido"_v);
        Gerador.GerarCampo<fcDec2, u"vICMSSTRet", 1, 15>(u"#232"_v, 1, icms.ICMS60.vICMSSTRet,
                                                         u"Valor do ICMS ST retido"_v);
        Gerador.GerarCampo<fcDec2, u"pICMSSTRet", 1, 5>(u"#233"_v, 1, icms.ICMS60.pICMSSTRet,
                                                        u"Alíquota do ICMS"_v);
        Gerador.GerarCampo<fcDec2, u"vCred", 1, 15>(u"#234"_v, 0, icms.ICMS60.vCred, dVCred);
        desoneracao(icms.ICMS60.vICMSDeson, icms.ICMS60.cBenef);
        Gerador.GerarGrupo<u"/ICMS60">();
        break;
    case cst90:
        Gerador.GerarGrupo<u"ICMS90">(u"#235"_v);
        Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#236"_v, 1, CSTICMSToStr(icms.ICMS90.CST), dCST);
        // The reduction is optional here but required in ICMS20, as situation 90 may apply with or
        // without one.
        Gerador.GerarCampo<fcDec2, u"pRedBC", 1, 5>(u"#237"_v, 0, icms.ICMS90.pRedBC, dPRedBC);
        Gerador.GerarCampo<fcDec2, u"vBC", 1, 15>(u"#238"_v, 1, icms.ICMS90.vBC, dVBC);
        Gerador.GerarCampo<fcDec2, u"pICMS", 1, 5>(u"#239"_v, 1, icms.ICMS90.pICMS, dPICMS);
        Gerador.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"#240"_v, 1, icms.ICMS90.vICMS, dVICMS);
        Gerador.GerarCampo<fcDec2, u"vCred", 1, 15>(u"#241"_v, 0, icms.ICMS90.vCred, dVCred);
        desoneracao(icms.ICMS90.vICMSDeson, icms.ICMS90.cBenef);
        Gerador.GerarGrupo<u"/ICMS90">();
        break;
    case cstICMSOutraUF:
        Gerador.GerarGrupo<u"ICMSOutraUF">(u"#242"_v);
        Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#243"_v, 1, CSTICMSToStr(icms.ICMSOutraUF.CST), dCST);
        Gerador.GerarCampo<fcDec2, u"pRedBCOutraUF", 1, 5>(u"#244"_v, 0, icms.ICMSOutraUF.pRedBCOutraUF, dPRedBC);
        Gerador.GerarCampo<fcDec2, u"vBCOutraUF", 1, 15>(u"#245"_v, 1, icms.ICMSOutraUF.vBCOutraUF, dVBC);
        Gerador.GerarCampo<fcDec2, u"pICMSOutraUF", 1, 5>(u"#246"_v, 1, icms.ICMSOutraUF.pICMSOutraUF, dPICMS);
        Gerador.GerarCampo<fcDec2, u"vICMSOutraUF", 1, 15>(u"#247"_v, 1, icms.ICMSOutraUF.vICMSOutraUF, dVICMS);
        desoneracao(icms.ICMSOutraUF.vICMSDeson, icms.ICMSOutraUF.cBenef);
        Gerador.GerarGrupo<u"/ICMSOutraUF">();
        break;
    // For the simplified tax regime the code is not taken from the model: from layout 3.00 on it
    // is the constant "90", and before that the group holds only the indicator.
    case cstICMSSN:
        Gerador.GerarGrupo<u"ICMSSN">(u"#248"_v);
        if (Desde(ve300))
            Gerador.GerarCampo<fcTexto, u"CST", 2, 2>(u"#248a"_v, 1, QStringLiteral("90"), dCST);
        Gerador.GerarCampo<fcInteiro, u"indSN", 1, 1>(u"#249"_v, 1, icms.ICMSSN.indSN,
                                                      u"Indica se o contribuinte é Simples Nacional"_v);
        Gerador.GerarGrupo<u"/ICMSSN">();
        break;
    default: break;
    }
    Gerador.GerarGrupo<u"/ICMS">();
}

void TCTeW::GerarICMSUFFim()
{
    const TICMSUFFim& f = CTe.imp.ICMSUFFim;
    // Six of the seven values can bring the group by themselves. The interstate rate pICMSInter is
    // not among them, so a rate filled alone does not.
    const bool valores = !f.vBCUFFim.IsZero() || !f.pFCPUFFim.IsZero() || !f.pICMSUFFim.IsZero() ||
                         !f.vFCPUFFim.IsZero() || !f.vICMSUFFim.IsZero() || !f.vICMSUFIni.IsZero();
    // The group is also due with all values at zero when the service ends in another state and the
    // payer's indicator is code 9. From SP to RJ with code 9 it is written with zeros; from SP to
    // SP, or with another code, only a value that is not zero brings it.
    const bool devido = CTe.ide.UFIni != CTe.ide.UFFim && IndIEDestToStr(CTe.ide.indIEToma) == QLatin1String("9");
    if (!valores && !devido)
        return;
    Gerador.GerarGrupo<u"ICMSUFFim">(u"#252"_v);
    Gerador.GerarCampo<fcDec2, u"vBCUFFim", 1, 15>(u"#253"_v, 1, f.vBCUFFim,
                                                   u"Valor da BC do ICMS na UF de término"_v);
    Gerador.GerarCampo<fcDec2, u"pFCPUFFim", 1, 5>(u"#254"_v, 1, f.pFCPUFFim,
                                                   u"Percentual do ICMS relativo ao Fundo de Combate à pobreza (FCP) "
                                                   u"na UF de término"_v);
    Gerador.GerarCampo<fcDec2, u"pICMSUFFim", 1, 5>(u"#255"_v, 1, f.pICMSUFFim,
                                                    u"Alíquota interna da UF de término"_v);
    Gerador.GerarCampo<fcDec2, u"pICMSInter", 1, 5>(u"#256"_v, 1, f.pICMSInter,
                                                    u"Alíquota interestadual das UF envolvidas"_v);
    Gerador.GerarCampo<fcDec2, u"vFCPUFFim", 1, 15>(u"#258"_v, 1, f.vFCPUFFim,
                                                    u"Valor do ICMS relativo ao Fundo de Combate á Pobreza (FCP) "
                                                    u"da UF de término"_v);
    Gerador.GerarCampo<fcDec2, u"vICMSUFFim", 1, 15>(u"#259"_v, 1, f.vICMSUFFim,
                                                     u"Valor do ICMS de partilha para a UF de término"_v);
    Gerador.GerarCampo<fcDec2, u"vICMSUFIni", 1, 15>(u"#260"_v, 1, f.vICMSUFIni,
                                                     u"Valor do ICMS de partilha para a UF de início"_v);
    Gerador.GerarGrupo<u"/ICMSUFFim">();
}

void TCTeW::GerarInfTribFed()
{
    const TinfTribFed& t = CTe.imp.infTribFed;
    const TToma& toma = CTe.toma;
    // Fourteen digits mark the payer as a company; otherwise a foreign country has the same
    // effect. Country 0 counts as Brazil, so the result does not depend on GerarToma having
    // already replaced it with 1058.
    const bool empresaOuExterior = SomenteDigitos(toma.CNPJCPF).size() == 14 ||
                                   (toma.enderToma.cPais != 1058 && toma.enderToma.cPais != 0);
    const QString serv = TpServToStr(CTe.ide.tpServ);
    // INSS is demanded only for service codes 6 and 8 and only for such a payer. An 11-digit payer
    // in Brazil leaves it optional whatever the service.
    const bool inssObrigatorio = empresaOuExterior && (serv == QLatin1String("6") || serv == QLatin1String("8"));
    // One positive tax is enough to bring the group, and so is the INSS obligation by itself: a
    // company with service code 6 and every tax at zero still gets infTribFed, with vINSS as its
    // required field.
    if (!Positivo(t.vPIS) && !Positivo(t.vCOFINS) && !Positivo(t.vIR) && !Positivo(t.vINSS) && !inssObrigatorio &&
        !Positivo(t.vCSLL))
        return;
    Gerador.GerarGrupo<u"infTribFed">(u"#261"_v);
    Gerador.GerarCampo<fcDec2, u"vPIS", 1, 15>(u"#262"_v, 0, t.vPIS, u"Valor do PIS"_v);
    Gerador.GerarCampo<fcDec2, u"vCOFINS", 1, 15>(u"#263"_v, 0, t.vCOFINS, u"Valor do COFINS"_v);
    Gerador.GerarCampo<fcDec2, u"vIR", 1, 15>(u"#264"_v, 0, t.vIR, u"Valor de Imposto de Renda"_v);
    // The occurrence follows the same flag that may have opened the group, so a group opened for
    // that reason alone is not left without a required field.
    Gerador.GerarCampo<fcDec2, u"vINSS", 1, 15>(u"#265"_v, inssObrigatorio ? 1 : 0, t.vINSS, u"Valor do INSS"_v);
    Gerador.GerarCampo<fcDec2, u"vCSLL", 1, 15>(u"#266"_v, 0, t.vCSLL, u"Valor do CSLL"_v);
    Gerador.GerarGrupo<u"/infTribFed">();
}

} // namespace tavoren::cte
