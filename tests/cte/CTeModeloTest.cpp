/*
 * Pins down the starting state of a TCTe and of the items its lists create. The first test
 * inspects an untouched model, group by group, and then gathers the list counts into one array.
 * The second grows a few lists through New and Add and works on the pointers they return. Amounts
 * and quantities are mostly compared through bruto(), the stored integer with four implied
 * decimals, so those checks need no floating-point tolerance.
 */
#include "cte/model/CTe.h"

#include <gtest/gtest.h>

using namespace tavoren::cte;

// A new document: every group there and empty, the defaults the layout's readers and writers rely on, and no
// list holding anything.
TEST(CTeModelo, DocumentoNovoTemOsPadroesEListasVazias)
{
    // Being const, the model also proves that the groups and Count can be read without write
    // access.
    const TCTe cte;
    EXPECT_EQ(cte.ide.indGlobalizado, indNao);
    EXPECT_EQ(IndicadorToStr(cte.ide.indGlobalizado), u"0");
    EXPECT_EQ(cte.ide.tpCTe, tcNormal);
    EXPECT_EQ(cte.ide.toma03.toma, tmRemetente);
    EXPECT_EQ(cte.ide.toma4.toma, tmOutros);
    EXPECT_EQ(cte.Compl.Entrega.TipoData, tdSemData);
    EXPECT_EQ(cte.Compl.Entrega.TipoHora, thSemHorario);
    EXPECT_EQ(cte.Emit.CRT, crtNenhum);
    EXPECT_EQ(cte.imp.ICMS.SituacaoICMS, cst00);
    EXPECT_TRUE(cte.ide.dhEmi.isNull());
    EXPECT_TRUE(cte.infCTe.Id.isEmpty());
    EXPECT_EQ(cte.infCTe.versao, 0);
    EXPECT_EQ(cte.vPrest.vTPrest.bruto(), 0);
    EXPECT_EQ(cte.rem.enderReme.cPais, 0);
    EXPECT_TRUE(cte.procCTe.nProt.isEmpty());
    EXPECT_TRUE(cte.signature.DigestValue.isEmpty());

    const TInfCTeNorm& norm = cte.infCTeNorm;
    // infCteSub exists twice, inside infCTeNorm and directly in the document, and each copy needs
    // its own default.
    EXPECT_EQ(norm.infCteSub.indAlteraToma, indNao);
    EXPECT_EQ(cte.infCteSub.indAlteraToma, indNao);
    EXPECT_TRUE(norm.refCTeCanc.isEmpty());
    EXPECT_EQ(norm.duto.vTar, 0.0);
    EXPECT_EQ(norm.infServico.qCarga.bruto(), 0);
    EXPECT_EQ(norm.rodoOS.infFretamento.tpFretamento, tfNenhum);
    EXPECT_EQ(norm.multimodal.indNegociavel, inNaoNegociavel);

    // The position in this array is what a failure prints, counted from 0: "lista 3" is
    // Compl.ObsFisco and "lista 15" is norm.infCarga.infQ. Inserting a count shifts the numbers
    // after it.
    const qsizetype contagens[] = {
        cte.ide.infPercurso.Count(), cte.Compl.fluxo.pass.Count(), cte.Compl.ObsCont.Count(),
        cte.Compl.ObsFisco.Count(), cte.vPrest.Comp.Count(), cte.infCteComp10.Count(), cte.autXML.Count(),
        cte.det.Count(), cte.detGTV.infEspecie.Count(), cte.detGTV.infVeiculo.Count(), cte.infCarga.infQ.Count(),
        cte.cobr.dup.Count(), cte.infModal.rodo.occ.Count(), cte.infModal.aereo.peri.Count(),
        cte.infModal.aquav.detCont.Count(),
        // infCTeNorm
        norm.infCarga.infQ.Count(), norm.infDoc.infNF.Count(), norm.infDoc.infNFe.Count(),
        norm.infDoc.infOutros.Count(), norm.docAnt.emiDocAnt.Count(), norm.seg.Count(), norm.peri.Count(),
        norm.veicNovos.Count(), norm.cobr.dup.Count(), norm.infServVinc.infCTeMultimodal.Count(),
        norm.infDocRef.Count(), norm.infGTVe.Count(),
        // the modals
        norm.rodo.occ.Count(), norm.rodo.valePed.Count(), norm.rodo.veic.Count(), norm.rodo.lacRodo.Count(),
        norm.rodo.moto.Count(), norm.aereo.natCarga.cInfManu.Count(), norm.aereo.peri.Count(),
        norm.aquav.balsa.Count(), norm.aquav.detCont.Count(), norm.ferrov.ferroEnv.Count(),
        norm.ferrov.detVag.Count()};
    for (std::size_t i = 0; i < std::size(contagens); ++i)
        EXPECT_EQ(contagens[i], 0) << "lista " << i;
}

// Items made by New come with their own groups and empty lists, and Add is New where the layout's callers use it.
TEST(CTeModelo, ItensNovosELista)
{
    TCTe cte;
    TdetCollectionItem* det = cte.det.New();
    // One sum covers the three lists, so a failure tells that one of them has items but not which.
    EXPECT_EQ(det->Comp.Count() + det->infNFe.Count() + det->infDocAnt.Count(), 0);
    TInfNFCollectionItem* nf = cte.infCTeNorm.infDoc.infNF.New();
    EXPECT_EQ(nf->mod, moNF011AAvulsa);
    EXPECT_EQ(nf->infUnidTransp.Count() + nf->infUnidCarga.Count(), 0);
    cte.infCTeNorm.infDoc.infNFe.Add()->chave = QStringLiteral("3524");
    cte.infCTeNorm.infCarga.infQ.Add()->qCarga = 12.5;
    cte.infCTeNorm.seg.Add()->respSeg = rsEmitenteCTe;
    EXPECT_EQ(cte.infCTeNorm.infDoc.infNFe.Count(), 1);
    // Assigning 12.5 stores 12.5 x 10000 = 125000. Reading it back through index 0 also shows that
    // Add returned the item held by the list, not a detached one.
    EXPECT_EQ(cte.infCTeNorm.infCarga.infQ[0].qCarga.bruto(), 125000);
}
