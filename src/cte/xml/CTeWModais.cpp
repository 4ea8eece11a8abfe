// CT-e writer: the modal groups inside infModal (their ids restart at "#01").

#include "CTeW.h"

#include "CTeWComum.h"

#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace escrita;

namespace {

// The plate and RENAVAM texts serve both GerarRodo and GerarRodoOS, while the register text is
// used by GerarRNTRC. The unnamed namespace keeps them private to this source.
constexpr QStringView dRNTRC = u"Registro Nacional de Transportadores Rodoviários de Carga"_v;
constexpr QStringView dPlaca = u"Placa do veículo"_v;
constexpr QStringView dRENAVAM = u"RENAVAM do veículo"_v;

} // namespace

// Wraps one modal group in infModal. Road, air and water data come from the caller, so that
// different document kinds can supply their own; the remaining modals, and the road group of the
// CT-e OS, are read from CTe.infCTeNorm by their own methods.
void TCTeW::GerarInfModal(const TRodo& rodo, const TAereo& aereo, const TAquav& aquav)
{
    // The modal version goes into the opening tag as an attribute and depends on both the layout
    // version and the modal. As the tag is built at run time, FecharGrupo closes it by name at the
    // end.
    Gerador.GerarGrupo(QStringLiteral("infModal") +
                       AtributoXML(QStringLiteral("versaoModal"), VersaoModalToStr(VersaoDF, CTe.ide.modal)));
    // There is no default branch: a modal not listed here would leave infModal open and closed
    // with nothing inside. A new modal needs its case here as well as its own method.
    switch (CTe.ide.modal) {
    case mdl01:
        // The road modal has two forms. For the CT-e OS the rodo parameter is ignored, since
        // GerarRodoOS takes its data from infCTeNorm.rodoOS.
        if (ModeloDF == moCTeOS)
            GerarRodoOS();
        else
            GerarRodo(rodo);
        break;
    case mdl02: GerarAereo(aereo); break;
    case mdl03: GerarAquav(aquav); break;
    case mdl04: GerarFerrov(); break;
    case mdl05: GerarDuto(); break;
    case mdl06: GerarMultimodal(); break;
    }
    Gerador.FecharGrupo<u"infModal">();
}

// The road register: "ISENTO" exactly as given (6-6), otherwise its digits (8-8).
namespace {
// Serves both the carrier and the vehicle owner, hence the id parameter. It is a free function, so
// the generator has to be passed in.
void GerarRNTRC(TGerador& g, QAnyStringView ID, const QString& rntrc)
{
    // The comparison is exact. "isento" in lower case, or the word with blanks around it, falls
    // into the other branch, where no digit is left to write. A formatted "12.345.678" becomes
    // "12345678" there.
    if (rntrc == QLatin1String("ISENTO"))
        g.GerarCampo<fcTexto, u"RNTRC", 6, 6>(ID, 1, rntrc, dRNTRC);
    else
        g.GerarCampo<fcTexto, u"RNTRC", 8, 8>(ID, 1, SomenteDigitos(rntrc), dRNTRC);
}
} // namespace

// Writes the road group for two layouts. Both have the register and the collection orders; from
// ve300 on the group ends there, while the older layout adds delivery and lotação data, toll
// vouchers, vehicles, seals and drivers.
void TCTeW::GerarRodo(const TRodo& rodo)
{
    Gerador.GerarGrupo<u"rodo">(u"#01"_v);
    GerarRNTRC(Gerador, u"#02"_v, rodo.RNTRC);
    const bool v200 = !Desde(ve300);
    // These fields sit between RNTRC and the orders in the older layout, so they have a version
    // test of their own instead of joining the rest of the old fields after the early return.
    if (v200) {
        Gerador.GerarCampo<fcData, u"dPrev", 10, 10>(u"#03"_v, 1, rodo.dPrev, u"Data prevista de entrega"_v);
        Gerador.GerarCampo<fcTexto, u"lota", 1, 1>(u"#04"_v, 1, LotacaoToStr(rodo.lota), u"Indicador de lotação"_v);
        Gerador.GerarCampo<fcTexto, u"CIOT", 12, 12>(u"#05"_v, 0, rodo.CIOT,
                                                     u"Código Identificador da Operação de Transporte"_v);
    }
    for (const TOccCollectionItem& o : rodo.occ) {
        Gerador.GerarGrupo<u"occ">(u"#06"_v);
        Gerador.GerarCampo<fcTexto, u"serie", 1, 3>(u"#07"_v, 0, o.serie, u"Série da OCC"_v);
        Gerador.GerarCampo<fcInteiro, u"nOcc", 1, 6>(u"#08"_v, 1, o.nOcc, u"Número da Ordem de coleta"_v);
        Gerador.GerarCampo<fcData, u"dEmi", 10, 10>(u"#09"_v, 1, o.dEmi, u"Data de emissão da ordem de coleta"_v);
        const TEmiOCC& e = o.emiOcc;
        Gerador.GerarGrupo<u"emiOcc">(u"#10"_v);
        Gerador.GerarCampoCNPJ(QStringLiteral("#11"), e.CNPJ, 1058, true);
        Gerador.GerarCampo<fcTexto, u"cInt", 1, 10>(u"#12"_v, 0, e.cInt, u"Código interno de uso da transportadora"_v);
        // The state registration is handled together with its state, so e.UF is passed here
        // although the UF element itself is only written next.
        GerarIEObrigatorio(u"#13"_v, e.IE, e.UF);
        Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#14"_v, 1, e.UF, dUF);
        ValidarSiglaUF(u"#14"_v, u"UF", e.UF);
        Gerador.GerarCampo<fcTexto, u"fone", 7, 12>(u"#15"_v, 0, SomenteDigitos(e.fone), u"Telefone"_v);
        Gerador.GerarGrupo<u"/emiOcc">();
        Gerador.GerarGrupo<u"/occ">();
    }
    AlertarLimite(u"#06"_v, u"occ", rodo.occ.Count(), 10, u"Ordens de Coleta associados"_v);
    // The newer layout ends here. The group must be closed before returning, or rodo would stay
    // open inside infModal. Whatever is added below this point reaches the older layout only.
    if (!v200) {
        Gerador.GerarGrupo<u"/rodo">();
        return;
    }

    for (const TValePedCollectionItem& v : rodo.valePed) {
        Gerador.GerarGrupo<u"valePed">(u"#16"_v);
        Gerador.GerarCampo<fcTexto, u"CNPJForn", 14, 14>(u"#17"_v, 1, v.CNPJForn,
                                                         u"CNPJ da empresa fornecedora do Vale-Pedágio"_v);
        Gerador.GerarCampo<fcTexto, u"nCompra", 1, 20>(u"#18"_v, 1, v.nCompra, u"Número do comprovante de compra"_v);
        Gerador.GerarCampo<fcTexto, u"CNPJPg", 14, 14>(u"#19"_v, 0, v.CNPJPg,
                                                       u"CNPJ do responsável pelo pagamento do Vale-Pedágio"_v);
        Gerador.GerarCampo<fcDec2, u"vValePed", 1, 15>(u"#20"_v, 1, v.vValePed, u"Valor do Vale-Pedagio"_v);
        Gerador.GerarGrupo<u"/valePed">();
    }
    AlertarLimite(u"#16"_v, u"valePed", rodo.valePed.Count(), 990, u"Valor do Vale-Pedagio"_v);

    // Compares the same text code that was written in lota, so the vehicle and driver groups
    // cannot disagree with the indicator in the XML.
    const bool lotacao = LotacaoToStr(rodo.lota) == QLatin1String("1");
    // Vehicles are written only when lota is "1". Otherwise the entries in rodo.veic are ignored,
    // and their limit is not checked either.
    if (lotacao) {
        for (const TVeicCollectionItem& v : rodo.veic) {
            Gerador.GerarGrupo<u"veic">(u"#21"_v);
            Gerador.GerarCampo<fcTexto, u"cInt", 1, 10>(u"#22"_v, 0, v.cInt, u"Código interno do veículo"_v);
            Gerador.GerarCampo<fcTexto, u"RENAVAM", 9, 11>(u"#23"_v, 1, v.RENAVAM, dRENAVAM);
            Gerador.GerarCampo<fcTexto, u"placa", 1, 7>(u"#24"_v, 1, v.placa, dPlaca);
            Gerador.GerarCampo<fcInteiro, u"tara", 1, 6>(u"#25"_v, 1, v.tara, u"Tara em KG"_v);
            Gerador.GerarCampo<fcInteiro, u"capKG", 1, 6>(u"#26"_v, 1, v.capKG, u"Capacidade em KG"_v);
            Gerador.GerarCampo<fcInteiro, u"capM3", 1, 3>(u"#27"_v, 1, v.capM3, u"Capacidade em M3"_v);
            Gerador.GerarCampo<fcTexto, u"tpProp", 1, 1>(u"#28"_v, 1, TpProprietarioToStr(v.tpProp),
                                                         u"Tipo de Propriedade de veículo"_v);
            Gerador.GerarCampo<fcTexto, u"tpVeic", 1, 1>(u"#29"_v, 1, TpVeiculoToStr(v.tpVeic),
                                                         u"Tipo do veículo"_v);
            Gerador.GerarCampo<fcTexto, u"tpRod", 2, 2>(u"#30"_v, 1, TpRodToStr(v.tpRod), u"Tipo do Rodado"_v);
            Gerador.GerarCampo<fcTexto, u"tpCar", 2, 2>(u"#31"_v, 1, TpCarToStr(v.tpCar), u"Tipo de Carroceria"_v);
            Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#32"_v, 1, v.UF, dUF);
            ValidarSiglaUF(u"#32"_v, u"UF", v.UF);
            const TProp& p = v.prop;
            // The owner group opens if any of document, register or name has content. The other
            // owner fields do not open it: an owner with just the UF filled in produces no prop.
            // Once open, the fields are generated even if one of the three is blank.
            if (!Vazio(p.CNPJCPF) || !Vazio(p.RNTRC) || !Vazio(p.xNome)) {
                Gerador.GerarGrupo<u"prop">(u"#33"_v);
                GerarCNPJCPF(u"#34"_v, p.CNPJCPF);
                GerarRNTRC(Gerador, u"#36"_v, p.RNTRC);
                Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#37"_v, 1, p.xNome,
                                                             u"Razão Social ou Nome do proprietário"_v);
                // The owner's registration goes through GerarIEOpcional, whereas the issuer of a
                // collection order uses GerarIEObrigatorio. Here too the state is passed along
                // before its own element is written.
                GerarIEOpcional(u"#38"_v, p.IE, p.UF);
                Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#39"_v, 1, p.UF, dUF);
                ValidarSiglaUF(u"#39"_v, u"UF", p.UF);
                Gerador.GerarCampo<fcTexto, u"tpProp", 1, 1>(u"#40"_v, 1, TpPropToStr(p.tpProp),
                                                             u"Tipo Proprietário"_v);
                Gerador.GerarGrupo<u"/prop">();
            }
            Gerador.GerarGrupo<u"/veic">();
        }
        AlertarLimite(u"#21"_v, u"veic", rodo.veic.Count(), 4, u"Veiculos"_v);
    }
    // Seals do not depend on lotação, yet they stand between the vehicles and the drivers. That is
    // why the lotação test appears twice instead of enclosing all three lists.
    for (const TLacreCollectionItem& l : rodo.lacRodo) {
        Gerador.GerarGrupo<u"lacRodo">(u"#41"_v);
        Gerador.GerarCampo<fcTexto, u"nLacre", 1, 20>(u"#42"_v, 1, l.nLacre, dLacre);
        Gerador.GerarGrupo<u"/lacRodo">();
    }
    AlertarLimite(u"#41"_v, u"lacRodo", rodo.lacRodo.Count(), 990, u"Grupo de lacres"_v);
    if (lotacao) {
        for (const TMotoCollectionItem& m : rodo.moto) {
            Gerador.GerarGrupo<u"moto">(u"#43"_v);
            Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#44"_v, 1, m.xNome, u"Nome do Motorista"_v);
            Gerador.GerarCampo<fcTexto, u"CPF", 11, 11>(u"#45"_v, 1, m.CPF, u"CPF do Motorista"_v);
            Gerador.GerarGrupo<u"/moto">();
        }
        AlertarLimite(u"#43"_v, u"moto", rodo.moto.Count(), 990);
    }
    Gerador.GerarGrupo<u"/rodo">();
}

// Writes the road group of the CT-e OS from infCTeNorm.rodoOS: the carrier's authorisation, then
// the vehicle with its owner, then the charter data. The last two are left out when their
// conditions fail.
void TCTeW::GerarRodoOS()
{
    const TRodoOS& r = CTe.infCTeNorm.rodoOS;
    const QString dTAF = QStringLiteral("Termo de Autorização de Fretamento");
    const QString dNroReg = QStringLiteral("Número do Registro Estadual");
    Gerador.GerarGrupo<u"rodoOS">(u"#01"_v);
    // Exactly one of the two elements is generated, and TAF wins when both are filled in. With
    // both empty the call is made for NroRegEstadual. The test does not trim, so a TAF holding
    // only blanks still selects the TAF branch.
    if (!r.TAF.isEmpty())
        Gerador.GerarCampo<fcTexto, u"TAF", 12, 12>(u"#02"_v, 1, r.TAF, dTAF);
    else
        Gerador.GerarCampo<fcTexto, u"NroRegEstadual", 25, 25>(u"#03"_v, 1, r.NroRegEstadual, dNroReg);
    const TVeicOS& v = r.veic;
    // The plate decides for the whole vehicle. When it is blank, RENAVAM, owner and UF are not
    // written even if they were filled in.
    if (!Vazio(v.placa)) {
        Gerador.GerarGrupo<u"veic">(u"#04"_v);
        Gerador.GerarCampo<fcTexto, u"placa", 1, 7>(u"#05"_v, 1, v.placa, dPlaca);
        Gerador.GerarCampo<fcTexto, u"RENAVAM", 9, 11>(u"#06"_v, 0, v.RENAVAM, dRENAVAM);
        const TPropOS& p = v.prop;
        // Only the document or the name opens the owner group; a TAF or a state registration alone
        // does not. Inside it, TAF and NroRegEstadual exclude each other just as they do for the
        // carrier.
        if (!Vazio(p.CNPJCPF) || !Vazio(p.xNome)) {
            Gerador.GerarGrupo<u"prop">(u"#07"_v);
            GerarCNPJCPF(u"#08"_v, p.CNPJCPF);
            if (!p.TAF.isEmpty())
                Gerador.GerarCampo<fcTexto, u"TAF", 12, 12>(u"#10"_v, 1, p.TAF, dTAF);
            else
                Gerador.GerarCampo<fcTexto, u"NroRegEstadual", 25, 25>(u"#11"_v, 1, p.NroRegEstadual, dNroReg);
            Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#12"_v, 1, p.xNome,
                                                         u"Razão Social ou Nome do proprietário"_v);
            GerarIEOpcional(u"#13"_v, p.IE, p.UF);
            Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#14"_v, 1, p.UF, u"Código IBGE da UF"_v);
            ValidarSiglaUF(u"#14"_v, u"UF", p.UF, u"Código IBGE da UF"_v);
            Gerador.GerarCampo<fcTexto, u"tpProp", 1, 1>(u"#15"_v, 1, TpPropToStr(p.tpProp),
                                                         u"Tipo Proprietário"_v);
            Gerador.GerarGrupo<u"/prop">();
        }
        Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#16"_v, 0, v.UF, dUF);
        // The vehicle's UF may be missing, so the check runs only when there is something to
        // check. The owner's UF above is validated without this condition.
        if (!Vazio(v.UF))
            ValidarSiglaUF(u"#16"_v, u"UF", v.UF);
        Gerador.GerarGrupo<u"/veic">();
    }
    const TinfFretamento& f = r.infFretamento;
    // Two conditions must hold: the service type's text code is "6" and a charter type was chosen.
    // With tfNenhum no group is written, even for that service.
    if (TpServToStr(CTe.ide.tpServ) == QLatin1String("6") && f.tpFretamento != tfNenhum) {
        Gerador.GerarGrupo<u"infFretamento">(u"#17"_v);
        Gerador.GerarCampo<fcTexto, u"tpFretamento", 1, 1>(u"#18"_v, 1, TpFretamentoToStr(f.tpFretamento),
                                                           u"Tipo Fretamento"_v);
        // The trip's date and time belong to the occasional charter alone; for another charter
        // type a filled dhViagem is ignored.
        if (f.tpFretamento == tfEventual)
            GerarDataHora(u"dhViagem", u"#19"_v, 0, f.dhViagem, u"Data e hora da viagem"_v, false);
        Gerador.GerarGrupo<u"/infFretamento">();
    }
    Gerador.GerarGrupo<u"/rodoOS">();
}

// Writes the air group. The two layouts share the opening fields and the tariff but differ in the
// place of the tariff, in the contents of natCarga and in the dangerous goods.
void TCTeW::GerarAereo(const TAereo& a)
{
    // Held in a lambda because both layouts write the same tariff at different points: before
    // natCarga in the older one, after it from ve300 on. Its ids stay "#09" to "#12" in both.
    const auto tarifa = [this, &a]() {
        Gerador.GerarGrupo<u"tarifa">(u"#09"_v);
        Gerador.GerarCampo<fcTexto, u"CL", 1, 2>(u"#10"_v, 1, a.tarifa.CL, u"Classe da tarifa"_v);
        Gerador.GerarCampo<fcTexto, u"cTar", 1, 4>(u"#11"_v, 0, a.tarifa.cTar, u"Código da Tarifa"_v);
        Gerador.GerarCampo<fcDec2, u"vTar", 1, 15>(u"#12"_v, 1, a.tarifa.vTar, u"Valor da Tarifa"_v);
        Gerador.GerarGrupo<u"/tarifa">();
    };
    const QString dDime = QStringLiteral("Dimensão da carga");
    const QString dManu = QStringLiteral("Informações de manuseio");
    Gerador.GerarGrupo<u"aereo">(u"#01"_v);
    Gerador.GerarCampo<fcInteiro, u"nMinu", 9, 9>(u"#02"_v, 0, a.nMinu, u"Número da Minuta"_v);
    Gerador.GerarCampo<fcTexto, u"nOCA", 11, 11>(u"#03"_v, 0, a.nOCA,
                                                 u"Número Operacional do Conhecimento Aéreo"_v);
    Gerador.GerarCampo<fcData, u"dPrevAereo", 10, 10>(u"#04"_v, 0, a.dPrevAereo,
                                                      u"Data prevista da entrega"_v);
    const TNatCarga& n = a.natCarga;
    if (!Desde(ve300)) {
        Gerador.GerarCampo<fcTexto, u"xLAgEmi", 1, 20>(u"#05"_v, 0, a.xLAgEmi,
                                                       u"Assinatura do emissor"_v);
        Gerador.GerarCampo<fcTexto, u"IdT", 1, 14>(u"#06"_v, 0, a.IdT,
                                                   u"Identificação Interna do Tomador"_v);
        tarifa();
        // In the older layout a filled cIMP is enough to open natCarga. The ve300 branch neither
        // tests nor writes it, so there a cargo with cIMP alone yields no group.
        if (!Vazio(n.xDime) || n.cInfManu.Count() > 0 || !Vazio(n.cIMP)) {
            Gerador.GerarGrupo<u"natCarga">(u"#13"_v);
            Gerador.GerarCampo<fcTexto, u"xDime", 5, 14>(u"#14"_v, 0, n.xDime, dDime);
            // Each layout has its own conversion for the handling code, InfManuseioV2ToStr here
            // and InfManuseioToStr from ve300 on, so they must not be swapped. toInt() drops
            // leading zeros, turning "05" into 5, and gives 0 for text that is not a number. The
            // declared size differs too: 1 to 2 here, exactly 2 there.
            for (const TpInfManuCollectionItem& m : n.cInfManu)
                Gerador.GerarCampo<fcInteiro, u"cInfManu", 1, 2>(u"#15"_v, 0, InfManuseioV2ToStr(m.cInfManu).toInt(),
                                                                 dManu);
            Gerador.GerarCampo<fcTexto, u"cIMP", 3, 3>(u"#16"_v, 1, n.cIMP, u"Carga especial"_v);
            Gerador.GerarGrupo<u"/natCarga">();
        }
    } else {
        if (!Vazio(n.xDime) || n.cInfManu.Count() > 0) {
            Gerador.GerarGrupo<u"natCarga">(u"#05"_v);
            Gerador.GerarCampo<fcTexto, u"xDime", 5, 14>(u"#06"_v, 0, n.xDime, dDime);
            for (const TpInfManuCollectionItem& m : n.cInfManu)
                Gerador.GerarCampo<fcInteiro, u"cInfManu", 2, 2>(u"#07"_v, 1, InfManuseioToStr(m.cInfManu).toInt(),
                                                                 dManu);
            Gerador.GerarGrupo<u"/natCarga">();
        }
        // The tariff must follow natCarga in this layout, and must come out even when natCarga was
        // skipped, so the call stays outside the condition above.
        tarifa();
        // Dangerous goods exist in the ve300 branch alone; with the older layout the contents of
        // a.peri are not written.
        for (const TPeriCollectionItem& p : a.peri) {
            Gerador.GerarGrupo<u"peri">(u"#13"_v);
            Gerador.GerarCampo<fcTexto, u"nONU", 1, 4>(u"#14"_v, 1, p.nONU, u"Número ONU/UN"_v);
            Gerador.GerarCampo<fcTexto, u"qTotEmb", 1, 20>(u"#15"_v, 1, p.qTotEmb,
                                                           u"Quantidade total de volumes contendo artigos perigosos"_v);
            // The total quantity and its unit form a nested group of their own, opened and closed
            // once inside each peri.
            Gerador.GerarGrupo<u"infTotAP">(u"#16"_v);
            Gerador.GerarCampo<fcTexto, u"qTotProd", 1, 20>(u"#17"_v, 1, p.qTotProd,
                                                            u"Quantidade total de artigos perigosos"_v);
            Gerador.GerarCampo<fcTexto, u"uniAP", 1, 1>(u"#18"_v, 1, UniArtigoPerigosoToStr(p.uniAP),
                                                        u"Unidade de medida"_v);
            Gerador.GerarGrupo<u"/infTotAP">();
            Gerador.GerarGrupo<u"/peri">();
        }
        AlertarLimite(u"#13"_v, u"peri", a.peri.Count(), 990, u"Produtos Perigosos"_v);
    }
    Gerador.GerarGrupo<u"/aereo">();
}

// Writes the water group. The two layouts share most of it, so the version is tested at the few
// points where they part, which keeps the common elements in a single sequence.
void TCTeW::GerarAquav(const TAquav& a)
{
    const bool v200 = !Desde(ve300);
    Gerador.GerarGrupo<u"aquav">(u"#01"_v);
    Gerador.GerarCampo<fcDec2, u"vPrest", 1, 15>(u"#02"_v, 1, a.vPrest,
                                                 u"Valor da Prestação Base de Cálculo do AFRMM"_v);
    Gerador.GerarCampo<fcDec2, u"vAFRMM", 1, 15>(u"#03"_v, 1, a.vAFRMM, u"AFRMM (Adicional de Frete para "
                                                                           u"Renovação da Marinha Mercante)"_v);
    // Booking and control numbers are written for the older layout only. The ids after them do not
    // shift: xNavio is "#06" in both, so an id in an alert points to the same field whatever the
    // version.
    if (v200) {
        Gerador.GerarCampo<fcTexto, u"nBooking", 1, 10>(u"#04"_v, 0, a.nBooking, u"Número do Booking"_v);
        Gerador.GerarCampo<fcTexto, u"nCtrl", 1, 10>(u"#05"_v, 0, a.nCtrl, u"Número de Controle"_v);
    }
    Gerador.GerarCampo<fcTexto, u"xNavio", 1, 60>(u"#06"_v, 1, a.xNavio, u"Identificação do Navio"_v);
    for (const TBalsaCollectionItem& b : a.balsa) {
        Gerador.GerarGrupo<u"balsa">(u"#07"_v);
        Gerador.GerarCampo<fcTexto, u"xBalsa", 1, 60>(u"#08"_v, 1, b.xBalsa, u"Identificador da Balsa"_v);
        Gerador.GerarGrupo<u"/balsa">();
    }
    AlertarLimite(u"#07"_v, u"balsa", a.balsa.Count(), 3, u"Identificador da Balsa"_v);
    Gerador.GerarCampo<fcTexto, u"nViag", 1, 10>(u"#09"_v, 0, a.nViag, u"Número da Viagem"_v);
    Gerador.GerarCampo<fcTexto, u"direc", 1, 1>(u"#10"_v, 1, DirecaoToStr(a.direc), u"Direção"_v);
    // The ports are limited to the older layout. tpNav exists in both but changes place: here it
    // precedes irin, and from ve300 on it is written after the containers. The two conditions are
    // opposites, so it is generated once.
    if (v200) {
        Gerador.GerarCampo<fcTexto, u"prtEmb", 1, 60>(u"#11"_v, 0, a.prtEmb, u"Porto de Embarque"_v);
        Gerador.GerarCampo<fcTexto, u"prtTrans", 1, 60>(u"#12"_v, 0, a.prtTrans, u"Porto de Transbordo"_v);
        Gerador.GerarCampo<fcTexto, u"prtDest", 1, 60>(u"#13"_v, 0, a.prtDest, u"Porto de Destino"_v);
        Gerador.GerarCampo<fcTexto, u"tpNav", 1, 1>(u"#14"_v, 1, TpNavToStr(a.tpNav), u"Tipo de Navegação"_v);
    }
    Gerador.GerarCampo<fcTexto, u"irin", 1, 10>(u"#15"_v, 1, a.irin, u"Irin do navio sempre deverá ser informado"_v);
    for (const TdetContCollectionItem& c : a.detCont) {
        Gerador.GerarGrupo<u"detCont">(u"#16"_v);
        Gerador.GerarCampo<fcTexto, u"nCont", 1, 20>(u"#17"_v, 1, c.nCont, u"Identificação do Container"_v);
        for (const TLacreCollectionItem& l : c.lacre) {
            Gerador.GerarGrupo<u"lacre">(u"#18"_v);
            Gerador.GerarCampo<fcTexto, u"nLacre", 1, 20>(u"#19"_v, 1, l.nLacre, dLacre);
            Gerador.GerarGrupo<u"/lacre">();
        }
        // Counted per container: two containers with three seals each pass as 3 and 3, not as 6.
        AlertarLimite(u"#18"_v, u"lacre", c.lacre.Count(), 3, u"Número dos Lacres"_v);
        const TInfDocAquav& d = c.infDoc;
        // infDoc is opened only if there is a document to put in it, so a container without any
        // gets no empty group. One kind is enough, and when both lists have items the invoices
        // come first and the NF-e after them in the same group.
        if (d.infNF.Count() > 0 || d.infNFe.Count() > 0) {
            Gerador.GerarGrupo<u"infDoc">(u"#20"_v);
            for (const TInfNFAquavCollectionItem& nf : d.infNF) {
                Gerador.GerarGrupo<u"infNF">(u"#21"_v);
                Gerador.GerarCampo<fcTexto, u"serie", 1, 3>(u"#22"_v, 1, nf.serie, u"Série"_v);
                // The number is reduced to its digits before being written: "1.234" is sent as
                // "1234".
                Gerador.GerarCampo<fcDigitos, u"nDoc", 1, 20>(u"#23"_v, 1, SomenteDigitos(nf.nDoc), u"Número"_v);
                Gerador.GerarCampo<fcDec2, u"unidRat", 1, 5>(u"#24"_v, 0, nf.unidRat,
                                                             u"Unidade de medida rateada"_v);
                Gerador.GerarGrupo<u"/infNF">();
            }
            AlertarLimite(u"#21"_v, u"infNF", d.infNF.Count(), 999, u"Informações da Nota Fiscal"_v);
            for (const TInfNFeAquavCollectionItem& nfe : d.infNFe) {
                Gerador.GerarGrupo<u"infNFe">(u"#25"_v);
                GerarChave<u"chave">(u"#26"_v, 1, nfe.chave, u"Chave de acesso das NF-e referenciadas"_v);
                Gerador.GerarCampo<fcDec2, u"unidRat", 1, 5>(u"#27"_v, 0, nfe.unidRat,
                                                             u"Unidade de medida rateada"_v);
                Gerador.GerarGrupo<u"/infNFe">();
            }
            AlertarLimite(u"#25"_v, u"infNFe", d.infNFe.Count(), 999, u"Informações da Nota Fiscal"_v);
            Gerador.GerarGrupo<u"/infDoc">();
        }
        Gerador.GerarGrupo<u"/detCont">();
    }
    AlertarLimite(u"#16"_v, u"detCont", a.detCont.Count(), 999, u"Detalhamento dos Containers"_v);
    // The newer layout's place for tpNav, after the last container. It is passed with 0 here and
    // with 1 in the older position, so the two calls are not interchangeable.
    if (!v200)
        Gerador.GerarCampo<fcTexto, u"tpNav", 1, 1>(u"#28"_v, 0, TpNavToStr(a.tpNav), u"Tipo de Navegação"_v);
    Gerador.GerarGrupo<u"/aquav">();
}

// Writes the rail group. Traffic type and layout version together decide where the freight value
// and the railways involved go: inside trafMut from ve300 on, directly under ferrov before that.
void TCTeW::GerarFerrov()
{
    const TFerrov& f = CTe.infCTeNorm.ferrov;
    // Taken from the same text code that tpTraf is written with, so the presence of trafMut always
    // matches the traffic type in the XML.
    const bool mutuo = TpTrafegoToStr(f.tpTraf) == QLatin1String("1");
    // Shared by the two layouts, which write the railways at different levels. The lambda adds to
    // whatever group is open at the call, so the place of each call decides the parent element.
    const auto ferroEnv = [this, &f]() {
        for (const TFerroEnvCollectionItem& e : f.ferroEnv) {
            // An entry with neither CNPJ nor name is skipped whole, even if it has an address. One
            // of the two is enough to write it.
            if (Vazio(e.CNPJ) && Vazio(e.xNome))
                continue;
            Gerador.GerarGrupo<u"ferroEnv">(u"#10"_v);
            Gerador.GerarCampoCNPJ(QStringLiteral("#11"), e.CNPJ, 1058, true);
            Gerador.GerarCampo<fcTexto, u"cInt", 1, 10>(u"#12"_v, 0, e.cInt, u"Código interno da Ferrovia envolvida"_v);
            // GerarIEObrigatorio is reached only with a filled registration, so a railway without
            // one gets no IE element. The state comes from the address, which is written further
            // down.
            if (!Vazio(e.IE))
                GerarIEObrigatorio(u"#13"_v, e.IE, e.enderFerro.UF);
            Gerador.GerarCampo<fcTexto, u"xNome", 2, 60>(u"#14"_v, 1, e.xNome,
                                                         u"Razão Social ou Nome da Ferrovia"_v);
            const TEnderFerro& a = e.enderFerro;
            Gerador.GerarGrupo<u"enderFerro">(u"#15"_v);
            // The railway address is repacked by position into the common address structure, so
            // the order of these members matters: swapping two texts would compile and put them
            // under the wrong tags.
            GerarLogradouro({a.xLgr, a.nro, a.xCpl, a.xBairro, a.cMun, a.xMun, a.CEP, a.UF}, true, lgFerrovia);
            Gerador.GerarGrupo<u"/enderFerro">();
            Gerador.GerarGrupo<u"/ferroEnv">();
        }
    };
    const QString dFluxo = QStringLiteral("Fluxo Ferroviário");
    const QString dVFrete = QStringLiteral("Valor do Frete do Tráfego Mútuo");
    Gerador.GerarGrupo<u"ferrov">(u"#01"_v);
    Gerador.GerarCampo<fcTexto, u"tpTraf", 1, 1>(u"#02"_v, 1, TpTrafegoToStr(f.tpTraf), u"Tipo de Tráfego"_v);
    if (mutuo) {
        Gerador.GerarGrupo<u"trafMut">(u"#03"_v);
        Gerador.GerarCampo<fcTexto, u"respFat", 1, 1>(u"#04"_v, 1, FerroviaToStr(f.trafMut.respFat),
                                                      u"Responsável pelo Faturamento"_v);
        Gerador.GerarCampo<fcTexto, u"ferrEmi", 1, 1>(u"#05"_v, 1, FerroviaToStr(f.trafMut.ferrEmi),
                                                      u"Ferrovia Emitente do CTe"_v);
        // From ve300 on the freight value, the key of the origin CT-e and the railways belong to
        // mutual traffic. For another traffic type in that layout none of them is written, even
        // when filled in.
        if (Desde(ve300)) {
            Gerador.GerarCampo<fcDec2, u"vFrete", 1, 15>(u"#06"_v, 1, f.vFrete, dVFrete);
            GerarChave<u"chCTeFerroOrigem">(u"#07"_v, 0, f.trafMut.chCTeFerroOrigem, u"Chave do DFe"_v);
            ferroEnv();
        }
        Gerador.GerarGrupo<u"/trafMut">();
    }
    Gerador.GerarCampo<fcTexto, u"fluxo", 1, 10>(u"#08"_v, 1, f.fluxo, dFluxo);
    // In the older layout the freight value and the railways do not depend on mutual traffic; they
    // follow fluxo for every traffic type. Wagons, too, are written in this branch only.
    if (!Desde(ve300)) {
        Gerador.GerarCampo<fcTexto, u"idTrem", 1, 7>(u"#09"_v, 0, f.idTrem, u"Identificação do trem"_v);
        Gerador.GerarCampo<fcDec2, u"vFrete", 1, 15>(u"#09a"_v, 1, f.vFrete, dVFrete);
        ferroEnv();
        for (const TDetVagCollectionItem& v : f.detVag) {
            Gerador.GerarGrupo<u"detVag">(u"#24"_v);
            Gerador.GerarCampo<fcInteiro, u"nVag", 8, 8>(u"#25"_v, 1, v.nVag, u"Número de Identificação do vagão"_v);
            Gerador.GerarCampo<fcDec2, u"cap", 1, 5>(u"#26"_v, 0, v.cap, u"Capacidade em Toneladas do Vagão"_v);
            Gerador.GerarCampo<fcTexto, u"tpVag", 3, 3>(u"#27"_v, 0, v.tpVag, u"Tipo de Vagão"_v);
            Gerador.GerarCampo<fcDec2, u"pesoR", 1, 5>(u"#28"_v, 1, v.pesoR, u"Peso Real em Toneladas"_v);
            Gerador.GerarCampo<fcDec2, u"pesoBC", 1, 5>(u"#29"_v, 1, v.pesoBC, u"Peso Base de Cálculo de Frete em "
                                                                                u"Toneladas"_v);
            Gerador.GerarGrupo<u"/detVag">();
        }
        AlertarLimite(u"#24"_v, u"detVag", f.detVag.Count(), 990, u"Identificação do vagão"_v);
    }
    Gerador.GerarGrupo<u"/ferrov">();
}

// The pipeline group is the same in both layouts, so no version is tested. The tariff uses fcDec6,
// unlike the air tariff of the same tag name, which uses fcDec2.
void TCTeW::GerarDuto()
{
    const TDuto& d = CTe.infCTeNorm.duto;
    Gerador.GerarGrupo<u"duto">(u"#01"_v);
    Gerador.GerarCampo<fcDec6, u"vTar", 1, 15>(u"#02"_v, 0, d.vTar, u"Valor da tarifa"_v);
    Gerador.GerarCampo<fcData, u"dIni", 10, 10>(u"#03"_v, 1, d.dIni, u"Data de Início da prestação do serviço"_v);
    Gerador.GerarCampo<fcData, u"dFim", 10, 10>(u"#04"_v, 1, d.dFim, u"Data de Fim da prestação do serviço"_v);
    Gerador.GerarGrupo<u"/duto">();
}

void TCTeW::GerarMultimodal()
{
    const TMultimodal& m = CTe.infCTeNorm.multimodal;
    Gerador.GerarGrupo<u"multimodal">(u"#01"_v);
    Gerador.GerarCampo<fcTexto, u"COTM", 1, 255>(u"#02"_v, 1, m.COTM,
                                                 u"Número do Certificado do Operador de Transporte Multimodal"_v);
    Gerador.GerarCampo<fcTexto, u"indNegociavel", 1, 1>(u"#03"_v, 1, IndNegociavelToStr(m.indNegociavel),
                                                        u"Indicador Negociável"_v);
    // The insurance group needs the newer layout and an insurer's name. A policy or endorsement
    // number without xSeg is not written. The name is tested untrimmed, so blanks alone would open
    // the group.
    if (Desde(ve300) && !m.xSeg.isEmpty()) {
        Gerador.GerarGrupo<u"seg">(u"#04"_v);
        Gerador.GerarGrupo<u"infSeg">(u"#05"_v);
        Gerador.GerarCampo<fcTexto, u"xSeg", 1, 30>(u"#06"_v, 0, m.xSeg, u"Nome da Seguradora"_v);
        Gerador.GerarCampoCNPJ(QStringLiteral("#07"), m.CNPJ, 1058, true);
        // infSeg holds just the insurer's name and CNPJ. It has to be closed here, because nApol
        // and nAver are children of seg and not of infSeg.
        Gerador.GerarGrupo<u"/infSeg">();
        Gerador.GerarCampo<fcTexto, u"nApol", 1, 20>(u"#08"_v, 0, m.nApol, u"Número da Apólice"_v);
        Gerador.GerarCampo<fcTexto, u"nAver", 1, 20>(u"#09"_v, 0, m.nAver, u"Número da Averbação"_v);
        Gerador.GerarGrupo<u"/seg">();
    }
    Gerador.GerarGrupo<u"/multimodal">();
}

} // namespace tavoren::cte
