/*
 * Builds the same invoice for a given item count on each run, since the date, document number,
 * parties and prices are constants and an item varies only with its number. DocumentoNFe is the
 * full path: it creates an empty TNFe, has PreencherNFe fill the header and parties, PreencherItem
 * fill each item, and then serialises the result through TNFeW. The two filling functions write
 * into the object they are given, so a caller can also use them without producing XML.
 */
#pragma once
// The NF-e the NF-e benchmarks write, sign and read: a sale of `itens` items, each with ICMS (with and without ST),
// IPI, PIS and COFINS, texts to escape and additional information (50 items are about 57 KB).
#include "nfe/model/NFe.h"
#include "nfe/model/NFeW.h"

namespace tavoren::bench {

using namespace tavoren::nfe;

inline void PreencherItem(TDetCollectionItem& det, int n)
{
    TProd& p = det.Prod;
    p.nItem = n;
    // Zero-padded to five digits: item 7 becomes PRD00007.
    p.cProd = QStringLiteral("PRD%1").arg(n, 5, 10, QLatin1Char('0'));
    p.cEAN = QStringLiteral("7891000315507");
    p.xProd = QStringLiteral("ARROZ TIPO 1 & FEIJÃO CARIOCA <PACOTE> 5KG ITEM %1").arg(n);
    p.NCM = QStringLiteral("10063021");
    p.CEST = QStringLiteral("1700700");
    p.CFOP = QStringLiteral("5102");
    p.uCom = QStringLiteral("UN");
    // Quantity grows with the item number so that amounts differ between items: item 1 has 13
    // units, 13 * 23.4567 = 304.9371.
    p.qCom = 12.0 + n;
    p.vUnCom = 23.4567;
    p.vProd = (12.0 + n) * 23.4567;
    p.cEANTrib = p.cEAN;
    p.uTrib = QStringLiteral("UN");
    p.qTrib = p.qCom;
    p.vUnTrib = p.vUnCom;
    p.vDesc = 1.25;
    p.xPed = QStringLiteral("PED-4471");
    p.nItemPed = QString::number(n);

    TImposto& t = det.Imposto;
    t.vTotTrib = 42.17;
    t.ICMS.orig = oe0;
    // Odd items take cst00 and even ones cst10; the ST fields below are filled for both.
    t.ICMS.CST = n % 2 ? cst00 : cst10;
    t.ICMS.modBC = dbiValorOperacao;
    t.ICMS.vBC = p.vProd;
    t.ICMS.pICMS = 18;
    t.ICMS.vICMS = double(p.vProd) * 0.18;
    t.ICMS.modBCST = dbisMargemValorAgregado;
    t.ICMS.pMVAST = 40;
    t.ICMS.vBCST = double(p.vProd) * 1.4;
    t.ICMS.pICMSST = 18;
    // ST on the marked-up base less the item's own ICMS: 1.4 * 0.18 - 0.18 = 0.072. Changing
    // either rate or the 40% margin means recomputing this factor and the 1.4 above.
    t.ICMS.vICMSST = double(p.vProd) * 0.072;
    t.IPI.cEnq = QStringLiteral("999");
    t.IPI.CST = ipi50;
    t.IPI.vBC = p.vProd;
    t.IPI.pIPI = 5;
    t.IPI.vIPI = double(p.vProd) * 0.05;
    t.PIS.CST = pis01;
    t.PIS.vBC = p.vProd;
    t.PIS.pPIS = 1.65;
    t.PIS.vPIS = double(p.vProd) * 0.0165;
    t.COFINS.CST = cof01;
    t.COFINS.vBC = p.vProd;
    t.COFINS.pCOFINS = 7.6;
    t.COFINS.vCOFINS = double(p.vProd) * 0.076;
    det.infAdProd = QStringLiteral("Lote 2024/03 - validade 12 meses");
}

inline void PreencherNFe(TNFe& nfe, int itens)
{
    nfe.infNFe.versao = 4.00;
    TIde& ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = 55;
    ide.serie = 1;
    ide.nNF = 4471;
    ide.dEmi = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    ide.dSaiEnt = ide.dEmi;
    ide.tpNF = tnSaida;
    ide.cMunFG = 3550308;
    ide.tpImp = tiRetrato;
    ide.tpAmb = taHomologacao;
    ide.indFinal = cfConsumidorFinal;
    ide.indPres = pcPresencial;
    ide.verProc = QStringLiteral("Tavoren 1.0");
    TEmit& e = nfe.Emit;
    e.CNPJCPF = QStringLiteral("11222333000181");
    e.xNome = QStringLiteral("DISTRIBUIDORA ORVANE LTDA");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    e.EnderEmit.CEP = 1001000;
    e.IE = QStringLiteral("110042490114");
    e.CRT = crtRegimeNormal;
    TDest& d = nfe.Dest;
    d.CNPJCPF = QStringLiteral("52998224725");
    d.xNome = QStringLiteral("CLIENTE FINAL");
    // Reuses the issuer's address, so it has to come after the EnderEmit assignments.
    d.EnderDest = e.EnderEmit;
    d.indIEDest = inNaoContribuinte;
    // Counts from 1 because the index becomes nItem; with itens at 0 no item is added.
    for (int i = 1; i <= itens; ++i)
        PreencherItem(*nfe.Det.Add(), i);
    nfe.Transp.modFrete = mfSemFrete;
    TpagCollectionItem* pag = nfe.pag.New();
    pag->tPag = fpDinheiro;
    pag->vPag = 1000;
}

// The document as the writer leaves it, ready to be signed.
inline QString DocumentoNFe(int itens)
{
    // Declared before the writer, so it outlives it.
    TNFe nfe;
    PreencherNFe(nfe, itens);
    TNFeW w(nfe);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

} // namespace tavoren::bench
