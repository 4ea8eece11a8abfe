// CT-e writer: the content of a normal or substitute CT-e and of a CT-e OS (infCTeNorm), the complement and the
// annulment groups; the cargo, documents, billing and substitution groups the simplified CT-e shares.

#include "CTeW.h"

#include "CTeWComum.h"

#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace escrita;

namespace {

// These texts name a field to the user and are kept once because more than one call needs them:
// dChaveCTe serves both key tags in GerarDocAnt, and dPIN serves the PIN field as well as the
// alert about it. They are views over literals, which live as long as the program, so passing them
// around involves no lifetime question.
constexpr QStringView dChaveCTe = u"Chave de acesso do CT-e referenciado"_v;
constexpr QStringView dDPrev = u"Data prevista de entrega"_v;
constexpr QStringView dPIN = u"Inscrição na SUFRAMA"_v;

} // namespace

// Builds the main content group by calling one writer per subgroup. Groups come out in the order
// of the calls, and the CT-e schema fixes that order, so moving a call changes the document's
// validity even when the data is the same. Other CT-e types, such as complement or annulment,
// leave here with nothing written.
void TCTeW::GerarInfCTeNorm()
{
    const TIde& ide = CTe.ide;
    // This test must stay ahead of the first GerarGrupo. A return after the group is opened would
    // skip the closing call at the end and leave infCTeNorm unclosed.
    if (ide.tpCTe != tcNormal && ide.tpCTe != tcSubstituto)
        return;
    TInfCTeNorm& n = CTe.infCTeNorm;
    // The service type is compared by its code text below, so a change in TpServToStr would also
    // change which groups are written here.
    const QString serv = TpServToStr(ide.tpServ);
    Gerador.GerarGrupo<u"infCTeNorm">(u"#267"_v);
    // Both branches share some writers but not their order: the CT-e OS puts infCteSub before
    // cobr, while the other branch puts cobr before infCteSub. The calls therefore cannot be
    // pulled out of the if as common code.
    if (ModeloDF == moCTeOS) {
        GerarInfServico();
        GerarInfDocRef();
        GerarSeg();
        // In a CT-e OS the modal group depends on two conditions, modal mdl01 and a service code
        // other than 7. The other branch calls GerarInfModal without any condition of its own.
        if (ide.modal == mdl01 && serv != QLatin1String("7"))
            GerarInfModal(n.rodo, n.aereo, n.aquav);
        GerarInfCteSub(n.infCteSub);
        if (serv == QLatin1String("7"))
            GerarChave<u"refCTeCanc">(u"#"_v, 0, n.refCTeCanc, u"Chave de acesso do CT-e original cancelado"_v);
        GerarCobr(n.cobr);
        GerarInfGTVe();
    } else {
        GerarInfCarga(n.infCarga);
        // Service codes 3 and 4 carry no infDoc group. The test on docAnt below is independent of
        // it, so a document with another code and previous issuers gets both groups.
        if (serv != QLatin1String("3") && serv != QLatin1String("4"))
            GerarInfDoc();
        // GerarDocAnt opens docAnt without looking at the list, so the check for an empty list has
        // to be made here.
        if (n.docAnt.emiDocAnt.Count() > 0)
            GerarDocAnt();
        // Insurance and, further down, dangerous goods are both limited to layouts before ve300.
        // The two tests stay separate because the modal group has to come between seg and peri.
        if (!Desde(ve300))
            GerarSeg();
        GerarInfModal(n.rodo, n.aereo, n.aquav);
        if (!Desde(ve300))
            GerarPeri();
        GerarVeicNovos();
        GerarCobr(n.cobr);
        GerarInfCteSub(n.infCteSub);
        // Both writers return without output when their data is empty, so a layout from ve300 on
        // does not imply that either group appears.
        if (Desde(ve300)) {
            GerarInfGlobalizado();
            GerarInfServVinc();
        }
    }
    Gerador.GerarGrupo<u"/infCTeNorm">();
}

// Works only on the cargo object it is given and does not check the document type, so the caller
// decides whether the group belongs in the document. The group is opened even when the cargo has
// no infQ items.
void TCTeW::GerarInfCarga(const TInfCarga& carga)
{
    Gerador.GerarGrupo<u"infCarga">(u"#268"_v);
    Gerador.GerarCampo<fcDec2, u"vCarga", 1, 15>(u"#269"_v, 1, carga.vCarga, u"Valor Total da Carga"_v);
    Gerador.GerarCampo<fcTexto, u"proPred", 1, 60>(u"#270"_v, 1, carga.proPred, u"Produto predominante"_v);
    Gerador.GerarCampo<fcTexto, u"xOutCat", 1, 30>(u"#271"_v, 0, carga.xOutCat,
                                                   u"Outras características da carga"_v);
    for (const TInfQCollectionItem& q : carga.infQ) {
        Gerador.GerarGrupo<u"infQ">(u"#272"_v);
        Gerador.GerarCampo<fcTexto, u"cUnid", 2, 2>(u"#273"_v, 1, CUnidToStr(q.cUnid),
                                                    u"Código da Unidade de Medida"_v);
        Gerador.GerarCampo<fcTexto, u"tpMed", 1, 20>(u"#274"_v, 1, q.tpMed, u"Tipo da Medida"_v);
        Gerador.GerarCampo<fcDec4, u"qCarga", 1, 15>(u"#275"_v, 1, q.qCarga, u"Quantidade"_v);
        Gerador.GerarGrupo<u"/infQ">();
    }
    // The limit is looked at after the loop, so it does not cut the list: with 991 items, 991 infQ
    // groups are written and the count 991 is then handed over with the maximum of 990. The other
    // lists that call AlertarLimite work the same way.
    AlertarLimite(u"#272"_v, u"infQ", carga.infQ.Count(), 990, u"Informações de quantidades da Carga"_v);
    // Before ve300 the cargo value for insurance endorsement has its place in vCarga of the seg
    // group, see GerarSeg. From ve300 on it is a single value of the cargo, written after the
    // quantities.
    if (Desde(ve300))
        Gerador.GerarCampo<fcDec2, u"vCargaAverb", 1, 15>(u"#276"_v, 0, carga.vCargaAverb,
                                                          u"Valor da Carga para efeito de averbação"_v);
    Gerador.GerarGrupo<u"/infCarga">();
}

// The three document kinds are written one list after the other, always in the order infNF,
// infNFe, infOutros, whatever order the user added them in. An empty list adds nothing inside
// infDoc.
void TCTeW::GerarInfDoc()
{
    const TInfDoc& d = CTe.infCTeNorm.infDoc;
    Gerador.GerarGrupo<u"infDoc">(u"#277"_v);
    GerarInfNF(d.infNF);
    GerarInfNFe(d.infNFe);
    GerarInfOutros(d.infOutros);
    Gerador.GerarGrupo<u"/infDoc">();
}

void TCTeW::GerarInfNF(const TInfNFCollection& lista)
{
    for (const TInfNFCollectionItem& nf : lista) {
        Gerador.GerarGrupo<u"infNF">(u"#278"_v);
        Gerador.GerarCampo<fcTexto, u"nRoma", 1, 20>(u"#279"_v, 0, nf.nRoma, u"Número do Romaneio da NF"_v);
        Gerador.GerarCampo<fcTexto, u"nPed", 1, 20>(u"#280"_v, 0, nf.nPed, u"Número do Pedido da NF"_v);
        Gerador.GerarCampo<fcTexto, u"mod", 2, 2>(u"#281"_v, 1, ModeloNFToStr(nf.mod), u"Modelo da Nota Fiscal"_v);
        Gerador.GerarCampo<fcTexto, u"serie", 1, 3>(u"#282"_v, 1, nf.serie, u"Série"_v);
        // The number is reduced to its digits before it goes to a digits field, so a number typed
        // with separators, such as 12.345, is passed on as 12345.
        Gerador.GerarCampo<fcDigitos, u"nDoc", 1, 20>(u"#283"_v, 1, SomenteDigitos(nf.nDoc), u"Número"_v);
        Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#284"_v, 1, nf.dEmi, u"Data de Emissão"_v);
        Gerador.GerarCampo<fcDec2, u"vBC", 1, 15>(u"#285"_v, 1, nf.vBC, u"Valor da Base de Cálculo do ICMS"_v);
        Gerador.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"#286"_v, 1, nf.vICMS, u"Valor Total do ICMS"_v);
        Gerador.GerarCampo<fcDec2, u"vBCST", 1, 15>(u"#287"_v, 1, nf.vBCST,
                                                    u"Valor da Base de Cálculo do ICMS ST"_v);
        Gerador.GerarCampo<fcDec2, u"vST", 1, 15>(u"#288"_v, 1, nf.vST, u"Valor Total do ICMS ST"_v);
        Gerador.GerarCampo<fcDec2, u"vProd", 1, 15>(u"#289"_v, 1, nf.vProd, u"Valor Total dos Produtos"_v);
        Gerador.GerarCampo<fcDec2, u"vNF", 1, 15>(u"#290"_v, 1, nf.vNF, u"Valor Total da NF"_v);
        Gerador.GerarCampo<fcInteiro, u"nCFOP", 4, 4>(u"#291"_v, 1, nf.nCFOP, u"CFOP Predominante"_v);
        Gerador.GerarCampo<fcDec3, u"nPeso", 1, 15>(u"#292"_v, 0, nf.nPeso, u"Peso total em Kg"_v);
        // The PIN goes by address because the shared routine also serves a document kind that has
        // no PIN. The call has to stay last in the group, since the forecast date and the units
        // follow the invoice's own fields.
        GerarPrevisaoEUnidades(&nf.PIN, nf.dPrev, nf.infUnidCarga, nf.infUnidTransp);
        Gerador.GerarGrupo<u"/infNF">();
    }
    AlertarLimite(u"#278"_v, u"infNF", lista.Count(), 990, u"Informações da Nota Fiscal"_v);
}

void TCTeW::GerarInfNFe(const TInfNFeCollection& lista)
{
    // The simplified CT-e's deliveries name the key chNFe.
    const bool simp = ModeloDF == moCTeSimp;
    for (const TInfNFeCollectionItem& nfe : lista) {
        Gerador.GerarGrupo<u"infNFe">(u"#297"_v);
        if (simp)
            GerarChave<u"chNFe">(u"#298"_v, 1, nfe.chave, dChaveNFe);
        else
            GerarChave<u"chave">(u"#298"_v, 1, nfe.chave, dChaveNFe);
        GerarPrevisaoEUnidades(&nfe.PIN, nfe.dPrev, nfe.infUnidCarga, nfe.infUnidTransp);
        Gerador.GerarGrupo<u"/infNFe">();
    }
    AlertarLimite(u"#297"_v, u"infNFe", lista.Count(), 990, u"Informações da Nota Fiscal Eletrônica"_v);
}

void TCTeW::GerarInfOutros(const TInfOutrosCollection& lista)
{
    for (const TInfOutrosCollectionItem& o : lista) {
        Gerador.GerarGrupo<u"infOutros">(u"#301"_v);
        Gerador.GerarCampo<fcTexto, u"tpDoc", 2, 2>(u"#302"_v, 1, TpDocumentoOutrosToStr(o.tpDoc),
                                                    u"Tipo de documento originário"_v);
        Gerador.GerarCampo<fcTexto, u"descOutros", 1, 100>(u"#303"_v, 0, o.descOutros,
                                                           u"Descrição do documento"_v);
        Gerador.GerarCampo<fcTexto, u"nDoc", 1, 20>(u"#304"_v, 0, o.nDoc, u"Número"_v);
        Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#305"_v, 0, o.dEmi, u"Data de Emissão"_v);
        Gerador.GerarCampo<fcDec2, u"vDocFisc", 1, 15>(u"#306"_v, 0, o.vDocFisc, u"Valor do documento"_v);
        // The null pointer states that infOutros has no PIN field at all, which is different from
        // a PIN that is present but empty.
        GerarPrevisaoEUnidades(nullptr, o.dPrev, o.infUnidCarga, o.infUnidTransp);
        Gerador.GerarGrupo<u"/infOutros">();
    }
    AlertarLimite(u"#301"_v, u"infOutros", lista.Count(), 990, u"informações dos demais documentos"_v);
}

// Writes the tail common to infNF, infNFe and infOutros: PIN, forecast date, then units. PIN may
// be null, and then neither the field nor its validation is reached. The caller must have its
// document group open, since no group of its own is started here.
void TCTeW::GerarPrevisaoEUnidades(const QString* PIN, const QDateTime& dPrev,
                                   const TinfUnidCargaCollection& carga, const TinfUnidTranspNFCollection& transporte)
{
    if (PIN) {
        Gerador.GerarCampo<fcTexto, u"PIN", 2, 9>(u"#"_v, 0, *PIN, dPIN);
        // An invalid registration only adds an alert; the field has already been handed to the
        // generator and is not withdrawn. The check runs only when the option is on, and an empty
        // PIN is skipped because the field is optional.
        if (Opcoes.ValidarInscricoes && !Vazio(*PIN) && !ValidarISUF(*PIN))
            Gerador.AdicionarAlerta(u"#"_v, u"PIN"_v, dPIN, kConteudoInvalido);
    }
    // A QDateTime that was never assigned is invalid, so an unset forecast produces no call at
    // all.
    if (dPrev.isValid())
        Gerador.GerarCampo<fcData, u"dPrev", 10, 10>(u"#"_v, 0, dPrev, dDPrev);
    GerarUnidades(carga, transporte);
}

// Load units given directly for the document come first, then the transport units, each with its
// own load units inside. One direct load unit and one transport unit holding two give
// infUnidCarga, then an infUnidTransp that contains two more infUnidCarga.
void TCTeW::GerarUnidades(const TinfUnidCargaCollection& carga, const TinfUnidTranspNFCollection& transporte)
{
    GerarInfUnidCarga(carga);
    for (const TinfUnidTranspCollectionItem& u : transporte) {
        Gerador.GerarGrupo<u"infUnidTransp">(u"#308"_v);
        Gerador.GerarCampo<fcTexto, u"tpUnidTransp", 1, 1>(u"#309"_v, 1, TpUnidTranspToStr(u.tpUnidTransp),
                                                           u"Tipo da Unidade de Transporte"_v);
        Gerador.GerarCampo<fcTexto, u"idUnidTransp", 1, 20>(u"#310"_v, 1, u.idUnidTransp,
                                                            u"Identificação da Unidade de Transporte"_v);
        for (const TLacreCollectionItem& l : u.lacUnidTransp) {
            Gerador.GerarGrupo<u"lacUnidTransp">(u"#311"_v);
            Gerador.GerarCampo<fcTexto, u"nLacre", 1, 20>(u"#312"_v, 1, l.nLacre, dLacre);
            Gerador.GerarGrupo<u"/lacUnidTransp">();
        }
        // The nested load units use the same writer as the direct ones, so a change to
        // GerarInfUnidCarga affects both levels. They must come between the seals and qtdRat of
        // the transport unit.
        GerarInfUnidCarga(u.infUnidCarga);
        // The number of decimals is part of the field type, a template argument, hence the two
        // calls. From ve400 on the apportioned quantity has three decimals, so 0.125 can be given
        // in full; earlier layouts have room for two.
        if (Desde(ve400))
            Gerador.GerarCampo<fcDec3, u"qtdRat", 1, 5>(u"#313"_v, 0, u.qtdRat, u"Quantidade rateada"_v);
        else
            Gerador.GerarCampo<fcDec2, u"qtdRat", 1, 5>(u"#313"_v, 0, u.qtdRat, u"Quantidade rateada"_v);
        Gerador.GerarGrupo<u"/infUnidTransp">();
    }
}

void TCTeW::GerarInfUnidCarga(const TinfUnidCargaCollection& lista)
{
    for (const TinfUnidCargaCollectionItem& u : lista) {
        Gerador.GerarGrupo<u"infUnidCarga">(u"#314"_v);
        Gerador.GerarCampo<fcTexto, u"tpUnidCarga", 1, 1>(u"#315"_v, 1, TpUnidCargaToStr(u.tpUnidCarga),
                                                          u"Tipo da Unidade de Carga"_v);
        Gerador.GerarCampo<fcTexto, u"idUnidCarga", 1, 20>(u"#316"_v, 1, u.idUnidCarga,
                                                           u"Identificação da Unidade de Carga"_v);
        for (const TLacreCollectionItem& l : u.lacUnidCarga) {
            Gerador.GerarGrupo<u"lacUnidCarga">(u"#317"_v);
            Gerador.GerarCampo<fcTexto, u"nLacre", 1, 20>(u"#318"_v, 1, l.nLacre, dLacre);
            Gerador.GerarGrupo<u"/lacUnidCarga">();
        }
        // Same rule as for the transport unit: three decimals from ve400 on, two before. Both
        // places must change together if the layout changes.
        if (Desde(ve400))
            Gerador.GerarCampo<fcDec3, u"qtdRat", 1, 5>(u"#319"_v, 0, u.qtdRat, u"Quantidade rateada"_v);
        else
            Gerador.GerarCampo<fcDec2, u"qtdRat", 1, 5>(u"#319"_v, 0, u.qtdRat, u"Quantidade rateada"_v);
        Gerador.GerarGrupo<u"/infUnidCarga">();
    }
}

// Writes a four-level tree: issuer, document set, then paper documents followed by electronic
// ones. The caller guarantees at least one issuer; an empty list here would give an empty docAnt
// group.
void TCTeW::GerarDocAnt()
{
    const TEmiDocAntCollection& emissores = CTe.infCTeNorm.docAnt.emiDocAnt;
    Gerador.GerarGrupo<u"docAnt">(u"#320"_v);
    for (const TEmiDocAntCollectionItem& e : emissores) {
        Gerador.GerarGrupo<u"emiDocAnt">(u"#321"_v);
        GerarCNPJCPF(u"#322"_v, e.CNPJCPF);
        // An exempt issuer has no number to check against the state, so the fixed word is written
        // directly and GerarIEObrigatorio is bypassed. Spaces around the word are tolerated in the
        // comparison, and the constant is written instead of the user's text so that they do not
        // reach the XML.
        if (e.IE.trimmed() == kIsento)
            Gerador.GerarCampo<fcTexto, u"IE", 0, 14>(u"#324"_v, 1, kIsento, dIE);
        else
            GerarIEObrigatorio(u"#324"_v, e.IE, e.UF);
        Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#325"_v, 1, e.UF, u"Sigla da UF"_v);
        ValidarSiglaUF(u"#325"_v, u"UF", e.UF);
        Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#326"_v, 1, e.xNome, u"Razão Social ou Nome do expedidor"_v);
        for (const TIdDocAntCollectionItem& id : e.idDocAnt) {
            Gerador.GerarGrupo<u"idDocAnt">(u"#327"_v);
            for (const TIdDocAntPapCollectionItem& p : id.idDocAntPap) {
                Gerador.GerarGrupo<u"idDocAntPap">(u"#328"_v);
                Gerador.GerarCampo<fcTexto, u"tpDoc", 2, 2>(u"#329"_v, 1, TpDocumentoAnteriorToStr(p.tpDoc),
                                                            u"Tipo do Documento de Transporte Anterior"_v);
                Gerador.GerarCampo<fcTexto, u"serie", 1, 3>(u"#330"_v, 1, p.serie,
                                                            u"Série do Documento Fiscal"_v);
                Gerador.GerarCampo<fcTexto, u"subser", 1, 2>(u"#331"_v, 0, p.subser,
                                                             u"Série do Documento Fiscal"_v);
                Gerador.GerarCampo<fcTexto, u"nDoc", 1, 30>(u"#332"_v, 1, p.nDoc,
                                                            u"Número do Documento Fiscal"_v);
                Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#333"_v, 1, p.dEmi,
                                                            u"Data de emissão (AAAA-MM-DD)"_v);
                Gerador.GerarGrupo<u"/idDocAntPap">();
            }
            AlertarLimite(u"#328"_v, u"idDocAntPap", id.idDocAntPap.Count(), 990,
                          u"Documentos de transporte anterior de Papel"_v);
            for (const TIdDocAntEleCollectionItem& el : id.idDocAntEle) {
                Gerador.GerarGrupo<u"idDocAntEle">(u"#334"_v);
                // The version changes both the tag and the source field: from ve300 on the key is
                // read from chCTe, before that from chave. Whoever fills the item must set the
                // field that matches the layout, because there is no fallback from one to the
                // other.
                if (Desde(ve300))
                    GerarChave<u"chCTe">(u"#335"_v, 1, el.chCTe, dChaveCTe);
                else
                    GerarChave<u"chave">(u"#335"_v, 1, el.chave, dChaveCTe);
                Gerador.GerarGrupo<u"/idDocAntEle">();
            }
            AlertarLimite(u"#334"_v, u"idDocAntEle", id.idDocAntEle.Count(), 990,
                          u"Documentos de transporte anterior eletrônicos"_v);
            Gerador.GerarGrupo<u"/idDocAnt">();
        }
        // This level has a limit of 2 per issuer, unlike the 990 used for the lists around it, and
        // passes its own code to the alert.
        AlertarLimite(u"#327"_v, u"idDocAnt", e.idDocAnt.Count(), 2, u"Documentos de transporte anterior"_v,
                      QStringLiteral("02"));
        Gerador.GerarGrupo<u"/emiDocAnt">();
    }
    AlertarLimite(u"#321"_v, u"emiDocAnt", emissores.Count(), 990, u"Emissor do documento anterior"_v);
    Gerador.GerarGrupo<u"/docAnt">();
}

// Reached from both branches of GerarInfCTeNorm: for the CT-e OS in all layouts, for the other
// models only before ve300. An empty list writes nothing, as each item opens its own seg group.
void TCTeW::GerarSeg()
{
    // The endorsement number and the cargo value belong only to the seg group of model moCTe. For
    // the CT-e OS the group ends after the policy number.
    const bool cte = ModeloDF == moCTe;
    const TSegCollection& lista = CTe.infCTeNorm.seg;
    for (const TSegCollectionItem& s : lista) {
        Gerador.GerarGrupo<u"seg">(u"#360"_v);
        Gerador.GerarCampo<fcTexto, u"respSeg", 1, 1>(u"#361"_v, 1, RespSeguroToStr(s.respSeg),
                                                      u"Responsável pelo seguro"_v);
        Gerador.GerarCampo<fcTexto, u"xSeg", 1, 30>(u"#362"_v, 0, s.xSeg, u"Nome da Seguradora"_v);
        Gerador.GerarCampo<fcTexto, u"nApol", 1, 20>(u"#363"_v, 0, s.nApol, u"Número da Apólice"_v);
        if (cte) {
            Gerador.GerarCampo<fcTexto, u"nAver", 1, 20>(u"#364"_v, 0, s.nAver, u"Número da Averbação"_v);
            Gerador.GerarCampo<fcDec2, u"vCarga", 1, 15>(u"#365"_v, 0, s.vCarga,
                                                         u"Valor da Carga para efeito de averbação"_v);
        }
        Gerador.GerarGrupo<u"/seg">();
    }
    AlertarLimite(u"#360"_v, u"seg", lista.Count(), 990, u"Informações de seguro da carga"_v);
}

// Does not test the version itself; GerarInfCTeNorm calls it only for layouts before ve300. A new
// caller would have to make the same check.
void TCTeW::GerarPeri()
{
    const TPeriCollection& lista = CTe.infCTeNorm.peri;
    for (const TPeriCollectionItem& p : lista) {
        Gerador.GerarGrupo<u"peri">(u"#367"_v);
        Gerador.GerarCampo<fcTexto, u"nONU", 1, 4>(u"#368"_v, 1, p.nONU, u"Número ONU/UN"_v);
        Gerador.GerarCampo<fcTexto, u"xNomeAE", 1, 150>(u"#369"_v, 1, p.xNomeAE,
                                                        u"Nome apropriado para embarque do produto"_v);
        Gerador.GerarCampo<fcTexto, u"xClaRisco", 1, 40>(u"#370"_v, 1, p.xClaRisco, u"Classe e Risco"_v);
        Gerador.GerarCampo<fcTexto, u"grEmb", 1, 6>(u"#371"_v, 0, p.grEmb, u"Grupo de Embalagem"_v);
        Gerador.GerarCampo<fcTexto, u"qTotProd", 1, 20>(u"#372"_v, 1, p.qTotProd,
                                                        u"Quantidade total por produto"_v);
        Gerador.GerarCampo<fcTexto, u"qVolTipo", 1, 60>(u"#373"_v, 0, p.qVolTipo,
                                                        u"Quantidade e Tipo de volumes"_v);
        Gerador.GerarCampo<fcTexto, u"pontoFulgor", 1, 6>(u"#374"_v, 0, p.pontoFulgor, u"Ponto de Fulgor"_v);
        Gerador.GerarGrupo<u"/peri">();
    }
    AlertarLimite(u"#367"_v, u"peri", lista.Count(), 990, u"Produtos Perigosos"_v);
}

// There is no wrapper around the list: each vehicle is a veicNovos group directly under
// infCTeNorm, so cargo without new vehicles leaves no trace in the XML.
void TCTeW::GerarVeicNovos()
{
    const TVeicNovosCollection& lista = CTe.infCTeNorm.veicNovos;
    for (const TVeicNovosCollectionItem& v : lista) {
        Gerador.GerarGrupo<u"veicNovos">(u"#375"_v);
        Gerador.GerarCampo<fcTexto, u"chassi", 17, 17>(u"#376"_v, 1, v.chassi, u"Chassi do veículo"_v);
        Gerador.GerarCampo<fcTexto, u"cCor", 1, 4>(u"#377"_v, 1, v.cCor, u"Cor do veículo"_v);
        Gerador.GerarCampo<fcTexto, u"xCor", 1, 40>(u"#378"_v, 1, v.xCor, u"Descrição da cor"_v);
        Gerador.GerarCampo<fcTexto, u"cMod", 1, 6>(u"#379"_v, 1, v.cMod, u"Código Marca Modelo"_v);
        Gerador.GerarCampo<fcDec2, u"vUnit", 1, 15>(u"#380"_v, 1, v.vUnit, u"Valor Unitário do Veículo"_v);
        Gerador.GerarCampo<fcDec2, u"vFrete", 1, 15>(u"#381"_v, 1, v.vFrete, u"Frete Unitário"_v);
        Gerador.GerarGrupo<u"/veicNovos">();
    }
    AlertarLimite(u"#375"_v, u"veicNovos", lista.Count(), 990, u"Veículos Novos"_v);
}

void TCTeW::GerarCobr(const TCobr& cobr)
{
    const TFat& f = cobr.fat;
    // The invoice counts as present when it has a number or at least one positive amount. With no
    // number, all amounts zero and two installments, the result is cobr with two dup groups and no
    // fat; with nothing filled and no installments, cobr itself is left out.
    const bool fatura = !Vazio(f.nFat) || Positivo(f.vOrig) || Positivo(f.vDesc) || Positivo(f.vLiq);
    if (!fatura && cobr.dup.Count() == 0)
        return;
    Gerador.GerarGrupo<u"cobr">(u"#382"_v);
    if (fatura) {
        Gerador.GerarGrupo<u"fat">(u"#383"_v);
        Gerador.GerarCampo<fcTexto, u"nFat", 1, 60>(u"#384"_v, 0, f.nFat, u"Número da fatura"_v);
        Gerador.GerarCampo<fcDec2, u"vOrig", 1, 15>(u"#385"_v, 0, f.vOrig, u"Valor original da fatura"_v);
        Gerador.GerarCampo<fcDec2, u"vDesc", 1, 15>(u"#386"_v, 0, f.vDesc, u"Valor do desconto da fatura"_v);
        Gerador.GerarCampo<fcDec2, u"vLiq", 1, 15>(u"#387"_v, 0, f.vLiq, u"Valor líquido da fatura"_v);
        Gerador.GerarGrupo<u"/fat">();
    }
    // Items are not filtered: each entry in the list opens a dup group, even one whose fields are
    // all empty. Leaving out unused installments is up to whoever fills the list.
    for (const TDupCollectionItem& d : cobr.dup) {
        Gerador.GerarGrupo<u"dup">(u"#388"_v);
        Gerador.GerarCampo<fcTexto, u"nDup", 1, 60>(u"#389"_v, 0, d.nDup, u"Número da duplicata"_v);
        Gerador.GerarCampo<fcData, u"dVenc", 10, 10>(u"#390"_v, 0, d.dVenc, u"Data de vencimento da duplicata"_v);
        Gerador.GerarCampo<fcDec2, u"vDup", 1, 15>(u"#391"_v, 0, d.vDup, u"Valor da duplicata"_v);
        Gerador.GerarGrupo<u"/dup">();
    }
    Gerador.GerarGrupo<u"/cobr">();
}

// The reference to the replaced document changes with the layout. Before ve300 the taker is
// described by tomaICMS or by a tomaNaoICMS group; from ve300 up to ve400 by tomaICMS or by
// refCteAnu directly; from ve400 on neither is written. The key of the replaced CT-e is common to
// all of them.
void TCTeW::GerarInfCteSub(const TInfCteSub& sub)
{
    // The type is checked here because GerarInfCTeNorm calls this for normal documents too. The
    // simplified substitute type cannot come from there, as that method returns earlier for it; it
    // is accepted for use with the simplified CT-e.
    if (CTe.ide.tpCTe != tcSubstituto && CTe.ide.tpCTe != tcSubstCTeSimp)
        return;
    const QString dAnulacao = QStringLiteral("Chave de acesso do CT-e de Anulação");
    Gerador.GerarGrupo<u"infCteSub">(u"#392"_v);
    // The tag is spelled chCte here, while other groups use chCTe. XML names are case-sensitive,
    // so the spellings must not be unified.
    GerarChave<u"chCte">(u"#393"_v, 1, sub.chCte, u"Chave de acesso do CT-e a ser substituído (original)"_v);
    if (!Desde(ve300)) {
        // Before ve300 the annulment key is read from the nested tomaNaoICMS object, and from
        // ve300 on from sub.refCteAnu. These are two separate fields, and a key stored in the one
        // for the other layout is ignored, which leads to the tomaICMS group instead.
        if (Vazio(sub.tomaNaoICMS.refCteAnu)) {
            GerarTomaICMS(sub.tomaICMS);
        } else {
            Gerador.GerarGrupo<u"tomaNaoICMS">(u"#404"_v);
            GerarChave<u"refCteAnu">(u"#405"_v, 1, sub.tomaNaoICMS.refCteAnu, dAnulacao);
            Gerador.GerarGrupo<u"/tomaNaoICMS">();
        }
    } else if (!Desde(ve400)) {
        if (Vazio(sub.refCteAnu))
            GerarTomaICMS(sub.tomaICMS);
        else
            GerarChave<u"refCteAnu">(u"#394"_v, 1, sub.refCteAnu, dAnulacao);
    }
    // The indicator is written only for indSim and always with the value 1; any other setting
    // leaves the tag out instead of writing a negative value.
    if (Desde(ve300) && sub.indAlteraToma == indSim)
        Gerador.GerarCampo<fcTexto, u"indAlteraToma", 1, 1>(u"#406"_v, 0, QStringLiteral("1"),
                                                            u"Indicador de CT-e Alteração de Tomador"_v);
    Gerador.GerarGrupo<u"/infCteSub">();
}

// Writes exactly one reference, taking the first that is filled: the NF-e key, then the paper
// invoice, then the CT-e key. If both refNFe and refCte are set, only refNFe appears. The last
// branch has no test of its own, so it also receives the case in which nothing is filled.
void TCTeW::GerarTomaICMS(const TTomaICMS& toma)
{
    Gerador.GerarGrupo<u"tomaICMS">(u"#395"_v);
    if (!Vazio(toma.refNFe)) {
        GerarChave<u"refNFe">(u"#396"_v, 1, toma.refNFe, dChaveNFe);
    } else if (!Vazio(toma.refNF.CNPJCPF)) {
        // The paper invoice is chosen by its CNPJ or CPF alone. A number or value entered without
        // that identification does not select this branch.
        const TRefNF& r = toma.refNF;
        Gerador.GerarGrupo<u"refNF">(u"#397"_v);
        GerarCNPJCPF(u"#398"_v, r.CNPJCPF);
        Gerador.GerarCampo<fcTexto, u"mod", 2, 2>(u"#399"_v, 1, r.mod, u"Modelo do Documento Fiscal"_v);
        Gerador.GerarCampo<fcInteiro, u"serie", 1, 3>(u"#400"_v, 1, r.serie, u"Serie do documento fiscal"_v);
        Gerador.GerarCampo<fcInteiro, u"subserie", 1, 3>(u"#401"_v, 0, r.subserie,
                                                         u"Subserie do documento fiscal"_v);
        Gerador.GerarCampo<fcInteiro, u"nro", 1, 6>(u"#402"_v, 1, r.nro, u"Número do documento fiscal"_v);
        Gerador.GerarCampo<fcDec2, u"valor", 1, 15>(u"#403"_v, 1, r.valor, u"Valor do documento fiscal"_v);
        Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#403a"_v, 1, r.dEmi,
                                                    u"Data de emissão do documento fiscal"_v);
        Gerador.GerarGrupo<u"/refNF">();
    } else {
        GerarChave<u"refCte">(u"#403b"_v, 1, toma.refCte, u"Chave de acesso do CT-e emitido pelo tomador"_v);
    }
    Gerador.GerarGrupo<u"/tomaICMS">();
}

void TCTeW::GerarInfGlobalizado()
{
    const TInfGlobalizado& g = CTe.infCTeNorm.infGlobalizado;
    // The observation text decides whether the group exists. Only emptiness is tested here; a text
    // of 10 characters still opens the group and goes to a field declared with 15 to 256.
    if (Vazio(g.xObs))
        return;
    Gerador.GerarGrupo<u"infGlobalizado">(u"#407"_v);
    Gerador.GerarCampo<fcTexto, u"xObs", 15, 256>(u"#408"_v, 1, g.xObs,
                                                  u"Preencher com informações adicionais, legislação do regime "
                                                  u"especial, etc"_v);
    Gerador.GerarGrupo<u"/infGlobalizado">();
}

void TCTeW::GerarInfServVinc()
{
    const TInfCTeMultimodalCollection& lista = CTe.infCTeNorm.infServVinc.infCTeMultimodal;
    // The list is checked before opening because infServVinc wraps all items. Without the check an
    // empty list would leave an empty wrapper, unlike lists whose items each open their own top
    // group.
    if (lista.Count() == 0)
        return;
    Gerador.GerarGrupo<u"infServVinc">(u"#409"_v);
    for (const TInfCTeMultimodalCollectionItem& m : lista) {
        Gerador.GerarGrupo<u"infCTeMultimodal">(u"#410"_v);
        Gerador.GerarCampo<fcTexto, u"chCTeMultimodal", 44, 44>(u"#411"_v, 1, m.chCTeMultimodal,
                                                                u"Chave de acesso do CT-e Multimodal"_v);
        Gerador.GerarGrupo<u"/infCTeMultimodal">();
    }
    AlertarLimite(u"#410"_v, u"infCTeMultimodal", lista.Count(), 999, u"Informações do CT-e Multimodal"_v);
    Gerador.GerarGrupo<u"/infServVinc">();
}

// ---- CT-e OS --------------------------------------------------------------------------------------------------

void TCTeW::GerarInfServico()
{
    // The ids #268 to #271 also occur in GerarInfCarga with another meaning. GerarInfCTeNorm runs
    // only one of the two for a document, so an id has to be read together with the model.
    const TInfServico& s = CTe.infCTeNorm.infServico;
    Gerador.GerarGrupo<u"infServico">(u"#268"_v);
    Gerador.GerarCampo<fcTexto, u"xDescServ", 1, 30>(u"#269"_v, 1, s.xDescServ,
                                                     u"Descrição do Serviço prestado"_v);
    // The quantity is optional as a whole: without a positive value the infQ group is left out,
    // rather than written with a zero inside.
    if (Positivo(s.qCarga)) {
        Gerador.GerarGrupo<u"infQ">(u"#270"_v);
        Gerador.GerarCampo<fcDec4, u"qCarga", 1, 15>(u"#271"_v, 1, s.qCarga, u"Quantidade"_v);
        Gerador.GerarGrupo<u"/infQ">();
    }
    Gerador.GerarGrupo<u"/infServico">();
}

void TCTeW::GerarInfDocRef()
{
    const TinfDocRefCollection& lista = CTe.infCTeNorm.infDocRef;
    for (const TinfDocRefCollectionItem& d : lista) {
        Gerador.GerarGrupo<u"infDocRef">(u"#272"_v);
        // A referenced document is identified either by its BP-e key or by number, series and
        // date. The key wins: when it is filled, the other fields of the item are not written even
        // if they have values.
        if (!Vazio(d.chBPe)) {
            GerarChave<u"chBPe">(u"#279"_v, 1, d.chBPe, u"Chave do BP-e"_v);
        } else {
            Gerador.GerarCampo<fcDigitos, u"nDoc", 1, 20>(u"#273"_v, 1, SomenteDigitos(d.nDoc),
                                                          u"Número do documento"_v);
            Gerador.GerarCampo<fcTexto, u"serie", 1, 3>(u"#274"_v, 0, d.serie, u"Série do documento"_v);
            Gerador.GerarCampo<fcTexto, u"subserie", 1, 3>(u"#275"_v, 0, d.subserie, u"Subsérie do documento"_v);
            Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#276"_v, 1, d.dEmi, u"Data de Emissão"_v);
            Gerador.GerarCampo<fcDec2, u"vDoc", 1, 15>(u"#277"_v, 0, d.vDoc, u"Valor Transportado"_v);
        }
        Gerador.GerarGrupo<u"/infDocRef">();
    }
    AlertarLimite(u"#272"_v, u"infDocRef", lista.Count(), 990);
}

void TCTeW::GerarInfGTVe()
{
    // The ids from #300 on overlap with those used under infNFe and infOutros, which are written
    // only in the other branch of GerarInfCTeNorm. The list has no wrapper, so a CT-e OS without
    // GTV-e gets no group.
    const TinfGTVeCollection& lista = CTe.infCTeNorm.infGTVe;
    for (const TinfGTVeCollectionItem& g : lista) {
        Gerador.GerarGrupo<u"infGTVe">(u"#300"_v);
        Gerador.GerarCampo<fcTexto, u"chCTe", 44, 44>(u"#301"_v, 1, g.chCTe, u"Chave de acesso da GTV-e"_v);
        // The components follow the key inside the same infGTVe group, so each amount stays tied
        // to the GTV-e it belongs to.
        for (const TinfGTVeCompCollectionItem& c : g.Comp) {
            Gerador.GerarGrupo<u"Comp">(u"#302"_v);
            Gerador.GerarCampo<fcTexto, u"tpComp", 1, 1>(u"#303"_v, 1, TpComponenteGTVToStr(c.tpComp),
                                                         u"Tipo do Componente"_v);
            Gerador.GerarCampo<fcDec2, u"vComp", 1, 15>(u"#304"_v, 1, c.vComp, u"Valor do componente"_v);
            Gerador.GerarCampo<fcTexto, u"xComp", 1, 15>(u"#305"_v, 0, c.xComp, u"Nome do componente"_v);
            Gerador.GerarGrupo<u"/Comp">();
        }
        Gerador.GerarGrupo<u"/infGTVe">();
    }
    AlertarLimite(u"#300"_v, u"infGTVe", lista.Count(), 999, u"Informações do GTVe"_v);
}

// ---- complement and annulment ---------------------------------------------------------------------------------

void TCTeW::GerarInfCteComp()
{
    // This is the counterpart of the type test in GerarInfCTeNorm: a document has one type, so
    // infCTeNorm and infCteComp cannot both be written for it.
    if (CTe.ide.tpCTe != tcComplemento)
        return;
    const QString d = QStringLiteral("Chave do CT-e complementado");
    // From ve400 on a complement can refer to several documents, so the keys come from the list
    // infCteComp10, one group per key and up to 10 expected. The single infCteComp object is not
    // read in this case, and an empty list writes no group.
    if (Desde(ve400)) {
        for (const TInfCteCompCollectionItem& c : CTe.infCteComp10) {
            Gerador.GerarGrupo<u"infCteComp">(u"#412"_v);
            GerarChave<u"chCTe">(u"#413"_v, 1, c.chCTe, d);
            Gerador.GerarGrupo<u"/infCteComp">();
        }
        AlertarLimite(u"#412"_v, u"infCteComp", CTe.infCteComp10.Count(), 10);
        return;
    }
    Gerador.GerarGrupo<u"infCteComp">(u"#412"_v);
    // Only the tag differs between the older layouts. Both calls read the chCTe field, unlike
    // GerarDocAnt, where the item has a separate field for each tag.
    if (Desde(ve300))
        GerarChave<u"chCTe">(u"#413"_v, 1, CTe.infCteComp.chCTe, d);
    else
        GerarChave<u"chave">(u"#413"_v, 1, CTe.infCteComp.chCTe, d);
    Gerador.GerarGrupo<u"/infCteComp">();
}

void TCTeW::GerarInfCteAnu()
{
    // The annulment group exists only in layouts before ve400. From there on the method writes
    // nothing, even for a document of type tcAnulacao.
    if (Desde(ve400) || CTe.ide.tpCTe != tcAnulacao)
        return;
    Gerador.GerarGrupo<u"infCteAnu">(u"#414"_v);
    GerarChave<u"chCte">(u"#415"_v, 1, CTe.infCteAnu.chCte, u"Chave de acesso do CT-e original a ser anulado e "
                                                             u"substituído"_v);
    Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#416"_v, 1, CTe.infCteAnu.dEmi,
                                                u"Data de emissão da declaração do tomador não contribuinte do ICMS"_v);
    Gerador.GerarGrupo<u"/infCteAnu">();
}

} // namespace tavoren::cte
