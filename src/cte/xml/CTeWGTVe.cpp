// CT-e writer: the groups only the GTV-e (origin, destination, valuables) and the simplified CT-e (deliveries,
// its modal, totals) carry.

#include "CTeW.h"

#include "CTeWComum.h"

#include "dfe/DFeUtil.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;
using namespace escrita;

// ---- GTV-e ----------------------------------------------------------------------------------------------------

void TCTeW::GerarOrigemDestino(const TEnderEmit& e, bool origem)
{
    // The street alone decides whether the address is written: without it the other address fields
    // are dropped and no group appears. The test is isEmpty(), not Vazio(), so a street made only
    // of blanks still counts as present. The flag picks both the tag and the id given to
    // GerarEnderEmit, "#01" for origem and "#11" for destino.
    if (!e.xLgr.isEmpty())
        GerarEnderEmit(origem ? u"origem"_v : u"destino"_v, origem ? u"#01"_v : u"#11"_v, e);
}

void TCTeW::GerarDetGTV()
{
    // The order is fixed here: the infEspecie groups, then qCarga, then the infVeiculo groups.
    // Keep qCarga between the two loops, as XML schema sequences depend on element order.
    const TdetGTV& d = CTe.detGTV;
    Gerador.GerarGrupo<u"detGTV">(u"#21"_v);
    for (const TinfEspecieCollectionItem& e : d.infEspecie) {
        Gerador.GerarGrupo<u"infEspecie">(u"#22"_v);
        Gerador.GerarCampo<fcTexto, u"tpEspecie", 1, 1>(u"#23"_v, 1, TpEspecieToStr(e.tpEspecie),
                                                        u"Tipo da Espécie"_v);
        Gerador.GerarCampo<fcDec2, u"vEspecie", 1, 15>(u"#24"_v, 1, e.vEspecie,
                                                       u"Valor Transportada em Espécie indicada"_v);
        Gerador.GerarCampo<fcTexto, u"tpNumerario", 1, 1>(u"#25"_v, 1, TpNumerarioToStr(e.tpNumerario),
                                                          u"Numerário transportado"_v);
        Gerador.GerarCampo<fcTexto, u"xMoedaEstr", 2, 60>(u"#26"_v, 0, e.xMoedaEstr, u"Nome da Moeda"_v);
        Gerador.GerarGrupo<u"/infEspecie">();
    }
    // The count is checked after the loop, so the items are already written whatever the result.
    // With 1000 entries, 1000 groups are generated and then the count is compared against 999.
    AlertarLimite(u"#22"_v, u"infEspecie", d.infEspecie.Count(), 999);
    Gerador.GerarCampo<fcDec4, u"qCarga", 1, 15>(u"#27"_v, 1, d.qCarga, u"Quantidade de volumes/malotes"_v);
    for (const TinfVeiculoCollectionItem& v : d.infVeiculo) {
        Gerador.GerarGrupo<u"infVeiculo">(u"#28"_v);
        Gerador.GerarCampo<fcTexto, u"placa", 1, 7>(u"#29"_v, 1, v.placa, u"Placa do veículo"_v);
        Gerador.GerarCampo<fcTexto, u"UF", 2, 2>(u"#30"_v, 0, v.UF, u"Sigla da UF"_v);
        // The register goes out as given, at exactly 8 characters. The ISENTO case and the digit
        // filter that GerarRNTRC applies for the road modal play no part here.
        Gerador.GerarCampo<fcTexto, u"RNTRC", 8, 8>(u"#31"_v, 0, v.RNTRC,
                                                    u"Registro Nacional de Transportadores Rodoviários de Carga"_v);
        Gerador.GerarGrupo<u"/infVeiculo">();
    }
    AlertarLimite(u"#28"_v, u"infVeiculo", d.infVeiculo.Count(), 999);
    Gerador.GerarGrupo<u"/detGTV">();
}

// ---- simplified CT-e ------------------------------------------------------------------------------------------

void TCTeW::GerarDet()
{
    const TdetCollection& lista = CTe.det;
    // An index loop, because the position itself is written: nItem is i + 1, so three deliveries
    // are numbered 1, 2 and 3. Reordering the collection renumbers them.
    for (qsizetype i = 0; i < lista.Count(); ++i) {
        const TdetCollectionItem& d = lista[i];
        // The attribute changes with each item, so the opening tag is assembled at run time
        // instead of being a template argument. FecharGrupo closes it with the bare name, without
        // the attribute.
        Gerador.GerarGrupo(QStringLiteral("det") + AtributoXML(QStringLiteral("nItem"), QString::number(i + 1)),
                           u"#01"_v);
        // Both texts are held in variables because the field and the municipality check that
        // follows it must report the same description.
        const QString dIni = QStringLiteral("Código do Município de início da prestação");
        const QString dFim = QStringLiteral("Código do Município de término da prestação");
        Gerador.GerarCampo<fcInteiro, u"cMunIni", 7, 7>(u"#02"_v, 1, d.cMunIni, dIni);
        ValidarMunicipio(u"#02"_v, u"cMunIni", d.cMunIni, dIni);
        Gerador.GerarCampo<fcTexto, u"xMunIni", 2, 60>(u"#03"_v, 1, d.xMunIni,
                                                       u"Nome do Município do início da prestação"_v);
        Gerador.GerarCampo<fcInteiro, u"cMunFim", 7, 7>(u"#04"_v, 1, d.cMunFim, dFim);
        ValidarMunicipio(u"#04"_v, u"cMunFim", d.cMunFim, dFim);
        Gerador.GerarCampo<fcTexto, u"xMunFim", 2, 60>(u"#05"_v, 1, d.xMunFim,
                                                       u"Nome do Município do término da prestação"_v);
        Gerador.GerarCampo<fcDec2, u"vPrest", 1, 15>(u"#06"_v, 1, d.vPrest, u"Valor da Prestação do Serviço"_v);
        Gerador.GerarCampo<fcDec2, u"vRec", 1, 15>(u"#07"_v, 1, d.vRec, u"Valor a Receber"_v);
        // Components, NF-e and earlier documents are lists belonging to this delivery, so they
        // must be written before det is closed.
        GerarComp(d.Comp);
        GerarInfNFe(d.infNFe);
        GerarInfDocAnt(d.infDocAnt);
        Gerador.FecharGrupo<u"det">();
    }
    AlertarLimite(u"#01"_v, u"det", lista.Count(), 999);
}

void TCTeW::GerarInfDocAnt(const TinfDocAntCollection& lista)
{
    for (const TinfDocAntCollectionItem& a : lista) {
        Gerador.GerarGrupo<u"infDocAnt">(u"#20"_v);
        GerarChave<u"chCTe">(u"#21"_v, 1, a.chCTe, u"Chave de acesso do CT-e"_v);
        Gerador.GerarCampo<fcTexto, u"tpPrest", 1, 1>(u"#22"_v, 1, TpPrestacaoToStr(a.tpPrest),
                                                      u"Indica se a prestação é total ou parcial"_v);
        // The partial NF-e are written for whatever the list holds; tpPrest is not consulted. An
        // empty list leaves infDocAnt with just chCTe and tpPrest.
        for (const TinfNFeTranspParcialCollectionItem& p : a.infNFeTranspParcial) {
            Gerador.GerarGrupo<u"infNFeTranspParcial">(u"#23"_v);
            GerarChave<u"chNFe">(u"#24"_v, 1, p.chNFe, u"Chave de acesso da NF-e"_v);
            Gerador.GerarGrupo<u"/infNFeTranspParcial">();
        }
        // This limit applies per earlier document, not to the delivery as a whole: two documents
        // with 600 keys each are checked as 600 and 600, never as 1200.
        AlertarLimite(u"#23"_v, u"infNFeTranspParcial", a.infNFeTranspParcial.Count(), 999,
                      u"Documentos de transporte anterior"_v);
        Gerador.GerarGrupo<u"/infDocAnt">();
    }
    AlertarLimite(u"#20"_v, u"infDocAnt", lista.Count(), 990, u"Emissor do documento anterior"_v);
}

void TCTeW::GerarInfModalSimp()
{
    // For a modal other than these three nothing is written, not even an empty infModal. The
    // return has to come first, because GerarInfModal opens the group before it looks at the
    // modal.
    if (CTe.ide.modal != mdl01 && CTe.ide.modal != mdl02 && CTe.ide.modal != mdl03)
        return;
    // The simplified CT-e keeps its modal data in CTe.infModal, which is why GerarInfModal takes
    // these three structures as parameters.
    GerarInfModal(CTe.infModal.rodo, CTe.infModal.aereo, CTe.infModal.aquav);
}

void TCTeW::GerarTotal()
{
    // Both totals are copied from CTe.total; nothing is summed here. Deliveries of 100.00 and
    // 50.00 give a vTPrest of 150.00 only if whoever filled the document put it there.
    Gerador.GerarGrupo<u"total">(u"#40"_v);
    Gerador.GerarCampo<fcDec2, u"vTPrest", 1, 15>(u"#41"_v, 1, CTe.total.vTPrest,
                                                  u"Valor Total da Prestação do Serviço"_v);
    Gerador.GerarCampo<fcDec2, u"vTRec", 1, 15>(u"#42"_v, 1, CTe.total.vTRec, u"Valor total a receber"_v);
    Gerador.GerarGrupo<u"/total">();
}

} // namespace tavoren::cte
