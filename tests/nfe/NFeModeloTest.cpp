/*
 * Exercises the in-memory NF-e document: its starting values, its fixed-point amounts, its item
 * lists and its copying. A TNFe holds its groups by value and its repeated groups in lists that
 * own their items and hand out pointers through New and Add. The tests rely on two guarantees:
 * items stay at their address while a list grows, and a copied document shares nothing with its
 * source. Amounts are checked through bruto, the integer count of ten-thousandths.
 */
#include "nfe/model/NFe.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tavoren::nfe;
using namespace Qt::Literals::StringLiterals;

// The starting values matter because a field that nobody fills in keeps them, for example
// production as the environment and 1058 as the country of both parties.
TEST(NFeModelo, DocumentoNovo)
{
    const TNFe nfe;
    EXPECT_EQ(nfe.infNFe.versao, 0.0);
    EXPECT_EQ(nfe.Det.Count(), 0);
    EXPECT_EQ(nfe.pag.Count(), 0);
    EXPECT_EQ(nfe.pag.vTroco.bruto(), 0);
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Retirada.cPais, 0); // only the two addresses start in Brazil
    EXPECT_EQ(nfe.Emit.CRT, crtRegimeNormal);
    EXPECT_TRUE(nfe.Ide.dEmi.isNull());
    EXPECT_EQ(nfe.Ide.tpEmis, teNormal);
    EXPECT_EQ(nfe.Ide.tpAmb, taProducao);
    EXPECT_TRUE(nfe.procNFe.nProt.isEmpty());
    EXPECT_TRUE(nfe.signature.DigestValue.isEmpty());

    // A second, changeable document is needed because the first is const. New and Add are both
    // tried, as both must deliver an item with the same starting values.
    TNFe outra;
    auto* item = outra.Det.New();
    EXPECT_EQ(item->Prod.indEscala, ieVazio);
    EXPECT_EQ(item->Prod.indTot, itSomaTotalNFe);
    EXPECT_EQ(item->Imposto.ICMS.CST, cst00);
    EXPECT_EQ(item->Imposto.ICMS.modBCST, dbisPrecoTabelado);
    EXPECT_EQ(outra.Det.Add()->Prod.indEscala, ieVazio);
}

TEST(NFeModelo, DecimaisComQuatroCasas)
{
    TProd prod;
    // 1.23456 is 12345.6 ten-thousandths and is rounded on assignment to 12346, so it reads back
    // as 1.2346.
    prod.qCom = 1.23456;
    EXPECT_EQ(prod.qCom.bruto(), 12346);
    EXPECT_DOUBLE_EQ(prod.qCom, 1.2346);
    prod.vUnCom = 1.2345678901;
    EXPECT_DOUBLE_EQ(prod.vUnCom, 1.2345678901); // unit values keep their ten places

    // Halves are rounded away from zero on both sides: 1.00005 gives 10001 and -1.00005 gives
    // -10001. Smaller remainders are dropped, so 2.00004 gives 20000.
    const struct {
        double valor;
        std::int64_t bruto;
    } casos[] = {{1.00005, 10001}, {-1.00005, -10001}, {2.00004, 20000}, {0.00005, 1},
                 {-0.00004, 0},    {123456789.1234, 1234567891234}, {0, 0}};
    for (const auto& c : casos) {
        const Currency v = c.valor;
        EXPECT_EQ(v.bruto(), c.bruto) << c.valor;
    }
    // Inputs without a usable amount have fixed results: not-a-number becomes zero, and a value
    // too large stops at the largest 64-bit integer and does not wrap around.
    EXPECT_EQ(Currency(std::nan("")).bruto(), 0);
    EXPECT_EQ(Currency(1e300).bruto(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Currency(7).bruto(), 70000);
}

TEST(NFeModelo, ListasDonasDosItens)
{
    TDetCollection det;
    auto* primeiro = det.New();
    primeiro->Prod.cProd = u"A"_s;
    // Numbers the new items from 2 to 101; the first item keeps its own number untouched. A
    // hundred additions are enough to make a plain growing array move its elements.
    for (int i = 0; i < 100; ++i)
        det.Add()->Prod.nItem = i + 2;
    // Items keep their address while the list grows.
    EXPECT_EQ(primeiro, det.GetItem(0));
    EXPECT_EQ(det.Count(), 101);
    EXPECT_EQ(det[100].Prod.nItem, 101);
    // With 101 items the valid indexes are 0 to 100, so 101 is the first one past the end.
    // Negative indexes throw as well.
    EXPECT_THROW(det.Items(101), std::out_of_range);
    EXPECT_THROW(det.GetItem(-1), std::out_of_range);
    EXPECT_THROW(det.Delete(101), std::out_of_range);
    // The later items move down by one, so index 0 now holds number 2. The pointer primeiro must
    // not be used after this.
    det.Delete(0);
    EXPECT_EQ(det.Items(0).Prod.nItem, 2);
    int soma = 0;
    for (const auto& item : det)
        soma += item.Prod.nItem;
    // The numbers 2 to 101 remain, and 100 times their mean of 51.5 is 5150.
    EXPECT_EQ(soma, 5150);
    det.Clear();
    EXPECT_EQ(det.Count(), 0);
}

// Fills values at many depths, including lists inside list items, because a copy that is deep at
// the top level could still share the inner lists.
TEST(NFeModelo, DocumentoPreenchidoECopiado)
{
    TNFe nfe;
    nfe.infNFe.versao = 4.0;
    nfe.infNFe.Id = u"NFe35240112345678000195550010000001231000001234"_s;
    nfe.Ide.modelo = 55;
    nfe.Ide.nNF = 123;
    nfe.Ide.dEmi = QDateTime(QDate(2024, 1, 15), QTime(10, 30));
    nfe.Ide.finNFe = fnDevolucao;
    auto* ref = nfe.Ide.NFref.Add();
    ref->refNFe = u"35231212345678000195550010000000991000000991"_s;
    ref->RefECF.modelo = ecf2D;
    nfe.Emit.CNPJCPF = u"12345678000195"_s;
    nfe.Emit.EnderEmit.UF = u"SP"_s;
    nfe.Dest.xNome = u"CLIENTE"_s;
    nfe.Dest.indIEDest = inNaoContribuinte;

    auto* item = nfe.Det.Add();
    item->Prod.nItem = 1;
    item->Prod.qCom = 2;
    item->Prod.vUnCom = 10.5;
    item->Prod.vProd = 21;
    auto* di = item->Prod.DI.New();
    di->nDI = u"DI1"_s;
    di->adi.New()->nAdicao = 1;
    item->Prod.rastro.New()->nLote = u"L1"_s;
    item->Prod.med.New()->vPMC = 9.99;
    item->Prod.arma.New()->tpArma = tarUsoRestrito;
    item->Prod.comb.origComb.New()->pOrig = 100;
    item->Prod.comb.encerrante.nBico = 3;
    item->Prod.NVE.New()->NVE = u"AA0001"_s;
    item->Prod.CredPresumido.New()->cCredPresumido = u"SP000001"_s;
    item->Imposto.ICMS.CST = cst60;
    item->Imposto.ICMS.vICMSSTRet = 1.5;
    item->Imposto.PIS.CST = pis99;
    item->Imposto.ISSQN.cSitTrib = istRetida;
    item->obsCont.xCampo = u"campo"_s;

    nfe.Total.ICMSTot.vNF = 21;
    nfe.Total.ISSQNtot.cRegTrib = rtiNenhum;
    nfe.Transp.modFrete = mfSemFrete;
    auto* vol = nfe.Transp.Vol.Add();
    vol->qVol = 2;
    vol->Lacres.New()->nLacre = u"L-9"_s;
    nfe.Transp.Reboque.New()->placa = u"ABC1D23"_s;
    nfe.Cobr.Fat.nFat = u"123"_s;
    nfe.Cobr.Dup.Add()->vDup = 21;
    auto* pag = nfe.pag.New();
    pag->tPag = fpCartaoCredito;
    pag->tBand = bc02;
    // pag is a list that also carries a field of its own, so copying it has to take the change
    // amount along with the items.
    nfe.pag.vTroco = 0.5;
    nfe.InfAdic.obsCont.Add()->xTexto = u"obs"_s;
    nfe.InfAdic.obsFisco.New()->xCampo = u"fisco"_s;
    nfe.InfAdic.procRef.New()->indProc = iprOutros;
    nfe.autXML.New()->CNPJCPF = u"99999999000191"_s;
    nfe.cana.forDia.New()->dia = 1;
    nfe.cana.deduc.New()->vDed = 2;
    nfe.agropecuario.guiaTransito.tpGuia = tg3;
    nfe.signature.DigestValue = u"abc="_s;
    nfe.procNFe.nProt = u"135240000000001"_s;

    // A copy is deep: changing it leaves the original alone.
    TNFe copia = nfe;
    // Reaches through three nested lists; a shared list at any of these levels would alter the
    // original too.
    copia.Det[0].Prod.DI[0].adi[0].nAdicao = 7;
    copia.Det.Add();
    copia.Transp.Vol[0].Lacres[0].nLacre = u"X"_s;
    copia.pag.vTroco = 1;
    copia.signature.DigestValue = u"outro="_s;

    // Stops the test if the count is wrong, since the next line takes a reference to item 0.
    ASSERT_EQ(nfe.Det.Count(), 1);
    const auto& original = nfe.Det[0];
    EXPECT_EQ(original.Prod.DI[0].adi[0].nAdicao, 1);
    EXPECT_EQ(original.Prod.comb.origComb[0].pOrig.bruto(), 1000000);
    EXPECT_EQ(original.Imposto.ICMS.vICMSSTRet.bruto(), 15000);
    EXPECT_EQ(nfe.Transp.Vol[0].Lacres[0].nLacre, u"L-9");
    EXPECT_EQ(nfe.pag.vTroco.bruto(), 5000);
    EXPECT_EQ(nfe.signature.DigestValue, u"abc=");
    EXPECT_EQ(copia.Det.Count(), 2);
    EXPECT_EQ(copia.Ide.NFref[0].RefECF.modelo, ecf2D);
    EXPECT_EQ(copia.InfAdic.procRef[0].indProc, iprOutros);
    EXPECT_EQ(copia.procNFe.nProt, u"135240000000001");
    EXPECT_EQ(copia.pag[0].tBand, bc02);

    // Clearing a list frees the whole subtree of its items.
    nfe.Det.Clear();
    EXPECT_EQ(nfe.Det.Count(), 0);
    // The copy still has its import declaration after the original list was emptied, which shows
    // that it owns its items.
    EXPECT_EQ(copia.Det[0].Prod.DI.Count(), 1);
}
