/*
 * Holds the record templates of the NF-e's text form for four layout versions and serves them as
 * ready-made texts. Each version is a compact table with one record a row; Montar cuts a table
 * into rows, Modelo expands a row into the "<KEY> LABEL|..." form, and LayoutTXT picks the
 * finished text by version. The tables are constant data, while the expanded texts are built
 * together on the first call and then kept for the life of the program. A change to a record is
 * made in its row and needs no change to the functions, as long as the row keeps the table's
 * syntax.
 */
#include "NFeLayoutTXT.h"

#include <QStringList>

namespace tavoren::nfe {

namespace {

// The templates, one a line: the record key (the ID of the group that opens the record), the label, and after
// each '|' a field: a tag name (a placeholder), "=" and a fixed text, or nothing (an empty field). The sugar-cane
// record opens with its group's ID, ZC01, under its own label ZC; the parties authorised to the XML open with
// theirs, G50, not with the delivery place's.
const char16_t k400[] = uR"(
B NOTA FISCAL|=1
B01 A|=4.00|=^id^
B01 B|cUF|cNF|NatOp|mod|serie|nNF|dhEmi|dhSaiEnt|tpNF|idDest|cMunFG|tpImp|tpEmis|CDV|tpAmb|finNFe|indFinal|indPres|procEmi|verProc|dhCont|xJust
BA BA02|refNFe
BA03 BA03|cUF|AAMM|CNPJ|Mod|serie|nNF
BA10 BA10|cUF|AAMM|IE|Mod|serie|nNF|refCTe
BA13 BA13|CNPJ
BA14 BA14|CPF
BA20 BA20|mod|nECF|nCOO
C01 C|XNome|XFant|IE|IEST|IM|CNAE|CRT
C01 C02|CNPJ
C01 C02a|CPF
C05 C05|XLgr|Nro|xCpl|xBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
D01 D|CNPJ|XOrgao|Matr|XAgente|Fone|UF|NDAR|DEmi|VDAR|RepEmi|DPag
E01 E|XNome|indIEDest|IE|ISUF|IM|EMAIL
E01 E02|CNPJ
E01 E03|CPF
E01 E03a|idEstrangeiro
E05 E05|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
F01 F|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone|Email|IE
F01 F02|CNPJ
F01 F02a|CPF
F01 F02b|XNome
G01 G|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone|Email|IE
G01 G02|CNPJ
G01 G02a|CPF
G01 G02b|XNome
G50 GA02|CNPJ
G50 GA03|CPF
H01 H|NItem|InfAdProd
I01 I|CProd|CEAN|XProd|NCM|EXTIPI|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc|VOutro|indTot|xPed|nItemPed|nFCI|indEscala|CNPJFab|cBenef
I05A I05a|NVE
I05c I05c|CEST
I18 I18|NDI|DDI|XLocDesemb|UFDesemb|DDesemb|tpViaTransp|vAFRMM|tpIntermedio|CNPJ|UFTerceiro|CExportador
I25 I25|NAdicao|NSeqAdic|CFabricante|VDescDI|nDraw
I50 I50|nDraw
I52 I52|nRE|chNFe|qExport
I80 I80|nLote|qLote|dFab|dVal|cAgreg
J01 JA|tpOp|chassi|cCor|xCor|pot|Cilin|pesoL|pesoB|NSerie|TpComb|NMotor|CMT|Dist|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod|cCorDENATRAN|lota|tpRest
K01 K|cProdANVISA|xMotivoIsencao|vPMC
L01 L|TpArma|NSerie|NCano|Descr
LA LA|cProdANP|descANP|pGLP|pGNn|pGNi|vPart|CODIF|qTemp|UFCons
LA07 LA07|QBCProd|VAliqProd|VCIDE
LA11 LA11|nBico|nBomba|nTanque|vEncIni|vEncFin
LB LB|nRECOPI
M01 M|VTotTrib
N01 N|
N02 N02|Orig|CST|ModBC|VBC|PICMS|VICMS|pFCP|vFCP
N03 N03|Orig|CST|ModBC|VBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST
N04 N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|VICMSDeson|MotDesICMS
N05 N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST|VICMSDeson|MotDesICMS
N06 N06|Orig|CST|vICMSDeson|MotDesICMS
N07 N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMSOp|PDif|VICMSDif|VICMS|vBCFCP|pFCP|vFCP
N08 N08|Orig|CST|VBCSTRet|pST|vICMSSubstituto|vICMSSTRet|vBCFCPSTRet|pFCPSTRet|vFCPSTRet|pRedBCEfet|vBCEfet|pICMSEfet|vICMSEfet
N09 N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST|VICMSDeson|MotDesICMS
N10 N10|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST|VICMSDeson|MotDesICMS
N10a N10a|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|pBCOp|UFST
N10b N10b|Orig|CST|vBCSTRet|pST|vICMSSubstituto|vICMSSTRet|vBCFCPSTRet|pFCPSTRet|vFCPSTRet|vBCSTDest|vICMSSTDest|pRedBCEfet|vBCEfet|pICMSEfet|vICMSEfet
N10c N10c|Orig|CSOSN|pCredSN|vCredICMSSN
N10d N10d|Orig|CSOSN
N10e N10e|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|vBCFCPST|pFCPST|vFCPST|pCredSN|vCredICMSSN
N10f N10f|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|vBCFCPST|pFCPST|vFCPST
N10g N10g|Orig|CSOSN|vBCSTRet|pST|vICMSSubstituto|vICMSSTRet|vBCFCPSTRet|pFCPSTRet|vFCPSTRet|pRedBCEfet|vBCEfet|pICMSEfet|vICMSEfet
N10h N10h|Orig|CSOSN|modBC|vBC|pRedBC|pICMS|vICMS|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|vBCFCPST|pFCPST|vFCPST|pCredSN|vCredICMSSN
NA NA|vBCUFDest|vBCFCPUFDest|pFCPUFDest|pICMSUFDest|pICMSInter|pICMSInterPart|vFCPUFDest|vICMSUFDest|vICMSUFRemet
O01 O|CNPJProd|CSelo|QSelo|CEnq
O07 O07|CST|VIPI
O07 O10|VBC|PIPI|VIPI
O07 O11|QUnid|VUnid|VIPI
O08 O08|CST
P01 P|VBC|VDespAdu|VII|VIOF
Q01 Q
Q02 Q02|CST|VBC|PPIS|VPIS
Q03 Q03|CST|QBCProd|VAliqProd|VPIS
Q04 Q04|CST
Q05 Q05|CST|VPIS
Q05 Q07|VBC|PPIS|VPIS
Q05 Q10|QBCProd|VAliqProd
R01 R|VPIS
R01 R02|VBC|PPIS|VPIS
R01 R04|QBCProd|VAliqProd|VPIS
S01 S
S02 S02|CST|VBC|PCOFINS|VCOFINS
S03 S03|CST|QBCProd|VAliqProd|VCOFINS
S04 S04|CST
S05 S05|CST|VCOFINS
S05 S07|VBC|PCOFINS
S05 S09|QBCProd|VAliqProd
T01 T|VCOFINS
T01 T02|VBC|PCOFINS
T01 T04|QBCProd|VAliqProd
U01 U|VBC|VAliq|VISSQN|CMunFG|CListServ|VDeducao|VOutro|VDescIncond|VDescCond|VISSRet|IndISS|CServico|CMun|CPais|NProcesso|IndIncentivo
U50 UA|PDevol
U60 UA3|vIPIDevol
W01 W
W02 W02|vBC|vICMS|vICMSDeson|vFCP|vBCST|vST|vFCPST|vFCPSTRet|vProd|vFrete|vSeg|vDesc|vII|vIPI|vIPIDevol|vPIS|vCOFINS|vOutro|vNF|vTotTrib
W04c W04c|vFCPUFDest
W04e W04e|vICMSUFDest
W04g W04g|vICMSUFRemet
W17 W17|VServ|VBC|VISS|VPIS|VCOFINS|dCompet|vDeducao|vOutro|vDescIncond|vDescCond|vISSRet|cRegTrib
W23 W23|VRetPIS|VRetCOFINS|VRetCSLL|VBCIRRF|VIRRF|VBCRetPrev|VRetPrev
X01 X|ModFrete
X03 X03|XNome|IE|XEnder|XMun|UF
X03 X04|CNPJ
X03 X05|CPF
X11 X11|VServ|VBCRet|PICMSRet|VICMSRet|CFOP|CMunFG
X18 X18|Placa|UF|RNTC
X22 X22|Placa|UF|RNTC
X25a X25a|Vagao
X25b X25b|Balsa
X26 X26|QVol|Esp|Marca|NVol|PesoL|PesoB
X26 X33|NLacre
Y01 Y
Y02 Y02|NFat|VOrig|VDesc|VLiq
Y07 Y07|NDup|DVenc|VDup
YA01 YA
YA01a YA01|indPag|tPag|vPag
YA04 YA04|CNPJ|tBand|cAut
YA09 YA09|vTroco
Z01 Z|InfAdFisco|InfCpl
Z04 Z04|XCampo|XTexto
Z07 Z07|XCampo|XTexto
Z10 Z10|NProc|IndProc
ZA ZA|UFSaidaPais|XLocExporta|XLocDespacho
ZB ZB|XNEmp|XPed|XCont
ZC01 ZC|Safra|Ref|QTotMes|QTotAnt|QTotGer|VFor|VTotDed|VLiqFor
ZC04 ZC04|Dia|Qtde
ZC10 ZC10|XDed|VDed
ZD01 ZD01|CNPJ|xContato|email|fone
ZD07 ZD07|idCSRT|hashCSRT
)";

// Version 3.10. Many keys are the same as in 4.00, but the rows are not interchangeable. Payment
// is one record here, YA with TPag to CAut, where 4.00 spreads it over YA01, YA01a, YA04 and YA09,
// and indPag stands in the B record instead of with the payment. Vagao and Balsa end the X22
// record instead of having X25a and X25b. NLote to DVal are in K01, where 4.00 has them in I80.
// The pFCP and vFCP fields of the N records and of W02 are absent, so N02 ends at VICMS.
const char16_t k310[] = uR"(
B NOTA FISCAL|=1
B01 A|=3.10|=^id^
B01 B|cUF|cNF|NatOp|indPag|mod|serie|nNF|dhEmi|dhSaiEnt|tpNF|idDest|cMunFG|tpImp|tpEmis|CDV|tpAmb|finNFe|indFinal|indPres|procEmi|verProc|dhCont|xJust
BA BA02|refNFe
BA03 BA03|cUF|AAMM|CNPJ|Mod|serie|nNF
BA10 BA10|cUF|AAMM|IE|Mod|serie|nNF|refCTe
BA13 BA13|CNPJ
BA14 BA14|CPF
BA20 BA20|mod|nECF|nCOO
C01 C|XNome|XFant|IE|IEST|IM|CNAE|CRT
C01 C02|CNPJ
C01 C02a|CPF
C05 C05|XLgr|Nro|xCpl|xBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
D01 D|CNPJ|XOrgao|Matr|XAgente|Fone|UF|NDAR|DEmi|VDAR|RepEmi|DPag
E01 E|XNome|indIEDest|IE|ISUF|IM|EMAIL
E01 E02|CNPJ
E01 E03|CPF
E01 E03a|idEstrangeiro
E05 E05|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
F01 F|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF
F01 F02|CNPJ
F01 F02a|CPF
G01 G|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF
G01 G02|CNPJ
G01 G02a|CPF
G50 GA02|CNPJ
G50 GA03|CPF
H01 H|NItem|InfAdProd
I01 I|CProd|CEAN|XProd|NCM|EXTIPI|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc|VOutro|indTot|xPed|nItemPed|nFCI
I05A I05a|NVE
I05c I05c|CEST
I18 I18|NDI|DDI|XLocDesemb|UFDesemb|DDesemb|tpViaTransp|vAFRMM|tpIntermedio|CNPJ|UFTerceiro|CExportador
I25 I25|NAdicao|NSeqAdic|CFabricante|VDescDI|nDraw
I50 I50|nDraw
I52 I52|nRE|chNFe|qExport
J01 JA|tpOp|chassi|cCor|xCor|pot|Cilin|pesoL|pesoB|NSerie|TpComb|NMotor|CMT|Dist|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod|cCorDENATRAN|lota|tpRest
K01 K|NLote|QLote|DFab|DVal|VPMC
L01 L|TpArma|NSerie|NCano|Descr
LA LA|CProdANP|PpMixGN|CODIF|QTemp|UFCons
LA07 LA07|QBCProd|VAliqProd|VCIDE
LB LB|nRECOPI
M01 M|VTotTrib
N01 N
N02 N02|Orig|CST|ModBC|VBC|PICMS|VICMS
N03 N03|Orig|CST|ModBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N04 N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|VICMSDeson|MotDesICMS
N05 N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|VICMSDeson|MotDesICMS
N06 N06|Orig|CST|vICMSDeson|MotDesICMS
N07 N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMSOp|PDif|VICMSDif|VICMS
N08 N08|Orig|CST|VBCSTRet|VICMSSTRet
N09 N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|VICMSDeson|MotDesICMS
N10 N10|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|VICMSDeson|MotDesICMS
N10a N10a|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|pBCOp|UFST
N10b N10b|Orig|CST|vBCSTRet|vICMSSTRet|vBCSTDest|vICMSSTDest
N10c N10c|Orig|CSOSN|pCredSN|vCredICMSSN
N10d N10d|Orig|CSOSN
N10e N10e|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|pCredSN|vCredICMSSN
N10f N10f|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST
N10g N10g|Orig|CSOSN|vBCSTRet|vICMSSTRet
N10h N10h|Orig|CSOSN|modBC|vBC|pRedBC|pICMS|vICMS|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|pCredSN|vCredICMSSN
NA NA|vBCUFDest|pFCPUFDest|pICMSUFDest|pICMSInter|pICMSInterPart|vFCPUFDest|vICMSUFDest|vICMSUFRemet
O01 O|ClEnq|CNPJProd|CSelo|QSelo|CEnq
O07 O07|CST|VIPI
O07 O10|VBC|PIPI|VIPI
O07 O11|QUnid|VUnid|VIPI
O08 O08|CST
P01 P|VBC|VDespAdu|VII|VIOF
Q01 Q
Q02 Q02|CST|VBC|PPIS|VPIS
Q03 Q03|CST|QBCProd|VAliqProd|VPIS
Q04 Q04|CST
Q05 Q05|CST|VPIS
Q05 Q07|VBC|PPIS|VPIS
Q05 Q10|QBCProd|VAliqProd
R01 R|VPIS
R01 R02|VBC|PPIS
R01 R04|QBCProd|VAliqProd
S01 S
S02 S02|CST|VBC|PCOFINS|VCOFINS
S03 S03|CST|QBCProd|VAliqProd|VCOFINS
S04 S04|CST
S05 S05|CST|VCOFINS
S05 S07|VBC|PCOFINS
S05 S09|QBCProd|VAliqProd
T01 T|VCOFINS
T01 T02|VBC|PCOFINS
T01 T04|QBCProd|VAliqProd
U01 U|VBC|VAliq|VISSQN|CMunFG|CListServ|VDeducao|VOutro|VDescIncond|VDescCond|VISSRet|IndISS|CServico|CMun|CPais|NProcesso|IndIncentivo
UA UA|ImpostoDevol|PDevol|IPI|VIPIDevol
W01 W
W02 W02|vBC|vICMS|vICMSDeson|vBCST|vST|vProd|vFrete|vSeg|vDesc|vII|vIPI|vPIS|vCOFINS|vOutro|vNF|vTotTrib
W04c W04c|vFCPUFDest
W04e W04e|vICMSUFDest
W04g W04g|vICMSUFRemet
W17 W17|VServ|VBC|VISS|VPIS|VCOFINS|dCompet|vDeducao|vOutro|vDescIncond|vDescCond|vISSRet|cRegTrib
W23 W23|VRetPIS|VRetCOFINS|VRetCSLL|VBCIRRF|VIRRF|VBCRetPrev|VRetPrev
X01 X|ModFrete
X03 X03|XNome|IE|XEnder|XMun|UF
X03 X04|CNPJ
X03 X05|CPF
X11 X11|VServ|VBCRet|PICMSRet|VICMSRet|CFOP|CMunFG
X18 X18|Placa|UF|RNTC
X22 X22|Placa|UF|RNTC|Vagao|Balsa
X26 X26|QVol|Esp|Marca|NVol|PesoL|PesoB
X26 X33|NLacre
Y01 Y
Y02 Y02|NFat|VOrig|VDesc|VLiq
Y07 Y07|NDup|DVenc|VDup
YA YA|TPag|VPag|Card|CNPJ|TBand|CAut
Z01 Z|InfAdFisco|InfCpl
Z04 Z04|XCampo|XTexto
Z07 Z07|XCampo|XTexto
Z10 Z10|NProc|IndProc
ZA ZA|UFSaidaPais|XLocExporta|XLocDespacho
ZB ZB|XNEmp|XPed|XCont
ZC01 ZC|Safra|Ref|QTotMes|QTotAnt|QTotGer|VFor|VTotDed|VLiqFor
ZC04 ZC04|Dia|Qtde
ZC10 ZC10|XDed|VDed
)";

// Version 2.00. Three rows open with B01, because the NOTA FISCAL record uses that key too, where
// 3.10 and 4.00 give it B. A key has no meaning without its version: L01 opens the CProdANP record
// here, with TpArma under L00, while in 3.10 and 4.00 L01 is the TpArma record and CProdANP is
// under LA. The dates are dEmi, dSaiEnt and hSaiEnt, the same fields TNFeR::LerIde reads below
// 3.00. Field order differs as well: X03 has UF before XMun, the 3.10 and 4.00 tables have XMun
// first.
const char16_t k200[] = uR"(
B01 NOTA FISCAL|=1
B01 A|=2.00|=^id^
B01 B|cUF|cNF|NatOp|indPag|mod|serie|nNF|dEmi|dSaiEnt|hSaiEnt|tpNF|cMunFG|TpImp|TpEmis|CDV|TpAmb|FinNFe|ProcEmi|VerProc|dhCont|xJust
B12a B13|refNFe
B14 B14|cUF|AAMM|CNPJ|Mod|serie|nNF
B20a B20a|cUF|AAMM|IE|Mod|serie|nNF
B20d B20d|CNPJ
B20e B20e|CPF
B20i B20i|refCTe
B20j B20j|mod|nECF|nCOO
C01 C|XNome|XFant|IE|IEST|IM|CNAE|CRT
C01 C02|CNPJ
C01 C02a|CPF
C05 C05|XLgr|Nro|xCpl|xBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
D01 D|CNPJ|XOrgao|Matr|XAgente|Fone|UF|NDAR|DEmi|VDAR|RepEmi|DPag
E01 E|XNome|IE|ISUF|EMAIL
E01 E02|CNPJ
E01 E03|CPF
E05 E05|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
F01 F|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF
F01 F02|CNPJ
F01 F02a|CPF
G01 G|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF
G01 G02|CNPJ
G01 G02a|CPF
H01 H|NItem|InfAdProd
I01 I|CProd|CEAN|XProd|NCM|EXTIPI|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc|VOutro|indTot|xPed|nItemPed|nFCI
I18 I18|NDI|DDI|XLocDesemb|UFDesemb|DDesemb|CExportador
I25 I25|NAdicao|NSeqAdic|CFabricante|VDescDI
J01 J|tpOp|chassi|cCor|xCor|pot|Cilin|pesoL|pesoB|NSerie|TpComb|NMotor|CMT|Dist|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod|cCorDENATRAN|lota|tpRest
K01 K|NLote|QLote|DFab|DVal|VPMC
L00 L|TpArma|NSerie|NCano|Descr
L01 L01|CProdANP|CODIF|QTemp|UFCons
L105 L105|QBCProd|VAliqProd|VCIDE
L109 L109|VBCICMS|VICMS|VBCICMSST|VICMSST
L114 L114|VBCICMSSTDest|VICMSSTDest
L117 L117|VBCICMSSTCons|VICMSSTCons|UFCons
M01 M|VTotTrib
N01 N
N02 N02|Orig|CST|ModBC|VBC|PICMS|VICMS
N03 N03|Orig|CST|ModBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N04 N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS
N05 N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N06 N06|Orig|CST
N07 N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS
N08 N08|Orig|CST|VBCSTRet|VICMSSTRet
N09 N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N10 N10|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N10a N10a|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|pBCOp|UFST
N10b N10b|Orig|CST|vBCSTRet|vICMSSTRet|vBCSTDest|vICMSSTDest
N10c N10c|Orig|CSOSN|pCredSN|vCredICMSSN
N10d N10d|Orig|CSOSN
N10e N10e|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|pCredSN|vCredICMSSN
N10f N10f|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST
N10g N10g|Orig|CSOSN|modBCST|vBCSTRet|vICMSSTRet
N10h N10h|Orig|CSOSN|modBC|vBC|pRedBC|pICMS|vICMS|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|pCredSN|vCredICMSSN
O01 O|ClEnq|CNPJProd|CSelo|QSelo|CEnq
O07 O07|CST|VIPI
O07 O10|VBC|PIPI
O07 O11|QUnid|VUnid
O08 O08|CST
P01 P|VBC|VDespAdu|VII|VIOF
Q01 Q
Q02 Q02|CST|VBC|PPIS|VPIS
Q03 Q03|CST|QBCProd|VAliqProd|VPIS
Q04 Q04|CST
Q05 Q05|CST|VPIS
Q05 Q07|VBC|PPIS
Q05 Q10|QBCProd|VAliqProd
R01 R|VPIS
R01 R02|VBC|PPIS
R01 R04|QBCProd|VAliqProd
S01 S
S02 S02|CST|VBC|PCOFINS|VCOFINS
S03 S03|CST|QBCProd|VAliqProd|VCOFINS
S04 S04|CST
S05 S05|CST|VCOFINS
S05 S07|VBC|PCOFINS
S05 S09|QBCProd|VAliqProd
T01 T|VCOFINS
T01 T02|VBC|PCOFINS
T01 T04|QBCProd|VAliqProd
U01 U|VBC|VAliq|VISSQN|CMunFG|CListServ|CSitTrib
W01 W
W02 W02|VBC|VICMS|VBCST|VST|VProd|VFrete|VSeg|VDesc|VII|VIPI|VPIS|VCOFINS|VOutro|VNF|VTotTrib
W17 W17|VServ|VBC|VISS|VPIS|VCOFINS
W23 W23|VRetPIS|VRetCOFINS|VRetCSLL|VBCIRRF|VIRRF|VBCRetPrev|VRetPrev
X01 X|ModFrete
X03 X03|XNome|IE|XEnder|UF|XMun
X03 X04|CNPJ
X03 X05|CPF
X11 X11|VServ|VBCRet|PICMSRet|VICMSRet|CFOP|CMunFG
X18 X18|Placa|UF|RNTC
X22 X22|Placa|UF|RNTC
X26 X26|QVol|Esp|Marca|NVol|PesoL|PesoB
X33 X33|NLacre
Y01 Y
Y02 Y02|NFat|VOrig|VDesc|VLiq
Y07 Y07|NDup|DVenc|VDup
Z01 Z|InfAdFisco|InfCpl
Z04 Z04|XCampo|XTexto
Z07 Z07|XCampo|XTexto
Z10 Z10|NProc|IndProc
ZA01 ZA|UFEmbarq|XLocEmbarq
ZB01 ZB|XNEmp|XPed|XCont
)";

// Version 1.10. F01 and G01 carry CNPJ as their first field and have no separate CNPJ and CPF
// records as in 2.00. I01 has Genero between EXTIPI and CFOP, which moves the fields after it by
// one place. J01 has CM3 and CMKG where 2.00 has Cilin and CMT, and adds RENAVAM. The B record
// ends at VerProc, without dhCont and xJust; C01 has no CRT, and there are no N10a to N10h rows.
// N10 puts VBC before PRedBC, where 2.00 puts PRedBC first, so a row copied from another table has
// to be compared field by field.
const char16_t k110[] = uR"(
B01 NOTA FISCAL|=1
B01 A|=1.10|=^id^
B01 B|cUF|cNF|NatOp|indPag|mod|serie|nNF|dEmi|dSaiEnt|tpNF|cMunFG|TpImp|TpEmis|CDV|TpAmb|FinNFe|ProcEmi|VerProc
B12a B13|refNFe
B14 B14|cUF|AAMM|CNPJ|Mod|serie|nNF
C01 C|XNome|XFant|IE|IEST|IM|CNAE
C01 C02|CNPJ
C01 C02a|CPF
C05 C05|XLgr|Nro|xCpl|xBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
D01 D|CNPJ|XOrgao|Matr|XAgente|Fone|UF|NDAR|DEmi|VDAR|RepEmi|DPag
E01 E|XNome|IE|ISUF
E01 E02|CNPJ
E01 E03|CPF
E05 E05|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone
F01 F|CNPJ|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF
G01 G|CNPJ|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF
H01 H|NItem|InfAdProd
I01 I|CProd|CEAN|XProd|NCM|EXTIPI|Genero|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc
I18 I18|NDI|DDI|XLocDesemb|UFDesemb|DDesemb|CExportador
I25 I25|NAdicao|NSeqAdic|CFabricante|VDescDI
J01 J|TpOp|Chassi|CCor|XCor|Pot|CM3|PesoL|PesoB|NSerie|TpComb|NMotor|CMKG|Dist|RENAVAM|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod
K01 K|NLote|QLote|DFab|DVal|VPMC
L00 L|TpArma|NSerie|NCano|Descr
L01 L01|CProdANP|CODIF|QTemp
L105 L105|QBCProd|VAliqProd|VCIDE
L109 L109|VBCICMS|VICMS|VBCICMSST|VICMSST
L114 L114|VBCICMSSTDest|VICMSSTDest
L117 L117|VBCICMSSTCons|VICMSSTCons|UFCons
M01 M|VTotTrib
N01 N
N02 N02|Orig|CST|ModBC|VBC|PICMS|VICMS
N03 N03|Orig|CST|ModBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N04 N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS
N05 N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N06 N06|Orig|CST
N07 N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS
N08 N08|Orig|CST|VBCST|VICMSST
N09 N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
N10 N10|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST
O01 O|ClEnq|CNPJProd|CSelo|QSelo|CEnq
O07 O07|CST|VIPI
O07 O10|VBC|PIPI
O07 O11|QUnid|VUnid
O08 O08|CST
P01 P|VBC|VDespAdu|VII|VIOF
Q01 Q
Q02 Q02|CST|VBC|PPIS|VPIS
Q03 Q03|CST|QBCProd|VAliqProd|VPIS
Q04 Q04|CST
Q05 Q05|CST|VPIS
Q05 Q07|VBC|PPIS
Q05 Q10|QBCProd|VAliqProd
R01 R|VPIS
R01 R02|VBC|PPIS
R01 R04|QBCProd|VAliqProd
S01 S
S02 S02|CST|VBC|PCOFINS|VCOFINS
S03 S03|CST|QBCProd|VAliqProd|VCOFINS
S04 S04|CST
S05 S05|CST|VCOFINS
S05 S07|VBC|PCOFINS
S05 S09|QBCProd|VAliqProd
T01 T|VCOFINS
T01 T02|VBC|PCOFINS
T01 T04|QBCProd|VAliqProd
U01 U|VBC|VAliq|VISSQN|CMunFG|CListServ
W01 W
W02 W02|VBC|VICMS|VBCST|VST|VProd|VFrete|VSeg|VDesc|VII|VIPI|VPIS|VCOFINS|VOutro|VNF|VTotTrib
W17 W17|VServ|VBC|VISS|VPIS|VCOFINS
W23 W23|VRetPIS|VRetCOFINS|VRetCSLL|VBCIRRF|VIRRF|VBCRetPrev|VRetPrev
X01 X|ModFrete
X03 X03|XNome|IE|XEnder|UF|XMun
X03 X04|CNPJ
X03 X05|CPF
X11 X11|VServ|VBCRet|PICMSRet|VICMSRet|CFOP|CMunFG
X18 X18|Placa|UF|RNTC
X22 X22|Placa|UF|RNTC
X26 X26|QVol|Esp|Marca|NVol|PesoL|PesoB
X33 X33|NLacre
Y01 Y
Y02 Y02|NFat|VOrig|VDesc|VLiq
Y07 Y07|NDup|DVenc|VDup
Z01 Z|InfAdFisco|InfCpl
Z04 Z04|XCampo|XTexto
Z10 Z10|NProc|IndProc
ZA01 ZA|UFEmbarq|XLocEmbarq
ZB01 ZB|XNEmp|XPed|XCont
)";

// One template as the generator reads it.
QString Modelo(const QString& linha)
{
    // The first blank parts the key from the rest, so a label may itself hold blanks: "B NOTA
    // FISCAL|=1" gives the key "B" and the label "NOTA FISCAL". A row must have that blank.
    // Without one indexOf gives -1, left(-1) returns the whole row, and the row would come out
    // once as the key and again as label and fields.
    const qsizetype branco = linha.indexOf(QLatin1Char(' '));
    // Empty pieces are kept, because an empty piece is a field of its own: "N01 N|" gives "N" and
    // "" and ends as "<N01> N|", while "N01 N" gives the label alone and no bar. The list has at
    // least one piece, so front() below is valid.
    const QStringList partes = linha.mid(branco + 1).split(QLatin1Char('|'));
    // The label follows the bracketed key after one blank and gets no mark. A row without fields
    // is complete at this point: "Q01 Q" becomes "<Q01> Q".
    QString r = QLatin1Char('<') + linha.left(branco) + QStringLiteral("> ") + partes.front();
    // Piece 0 is the label, so the fields start at 1. Before the upper-casing, "B01 A|=4.00|=^id^"
    // becomes "<B01> A|4.00|^id^" and "E01 E02|CNPJ" becomes "<E01> E02|CNPJ¨".
    for (qsizetype i = 1; i < partes.size(); ++i) {
        // The bar is written before the piece is looked at, so an empty field still takes its
        // place and the fields after it keep their positions.
        r += QLatin1Char('|');
        // A leading "=" is dropped and the rest copied without the ¨, which is what tells a
        // placeholder from a fixed text in the result. The "^id^" of the A record goes this way
        // too and so stands there without a ¨. sliced(1) needs at least one character, which
        // startsWith has just shown; a bare "=" would add nothing after the bar.
        if (partes[i].startsWith(QLatin1Char('=')))
            r += QStringView(partes[i]).sliced(1);
        else if (!partes[i].isEmpty())
            r += partes[i] + QChar(0x00A8);
    }
    // Upper-casing takes in the key, the label, the tag names and the fixed texts. The mixed
    // spellings of the tables, such as vProd and VProd, thus come out alike, "^id^" becomes "^ID^"
    // and the key N10a becomes "<N10A>", so a search in the finished text has to use capitals. Two
    // names that differ in case alone cannot be told apart afterwards. The ¨ has no capital form
    // and stays as it is.
    return r.toUpper();
}

// Expands a whole table by passing its rows to Modelo and joining the results, so the order of the
// rows in a table is the order of the records in the text. The table must end in a zero character,
// as a string literal does, because fromUtf16 is given no length.
QString Montar(const char16_t* tabela)
{
    // Stays empty for a table without rows, which a caller of LayoutTXT could not tell from an
    // unknown version.
    QString texto;
    // The raw literals have a line break right after their opening parenthesis and another before
    // the closing one, which would give an empty row at either end; SkipEmptyParts drops both. A
    // row of blanks alone is not empty and would reach Modelo. The list owns its strings, so the
    // rows stay valid even when the text they were cut from is gone before the first pass; views
    // in their place would dangle.
    for (const QString& linha : QString::fromUtf16(tabela).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        texto += Modelo(linha) + QStringLiteral("\n\r");
    // The last record has its LF and CR like the others, so splitting the text at that pair leaves
    // one empty piece at the end. As each record begins with "<", the opposite pair, CR then LF,
    // does not occur in it.
    return texto;
}

} // namespace

// Adding a layout version takes three things: a table, a static text built from it and a branch
// here. The text is returned by value and shares its data with the kept one until it is changed,
// so filling the placeholders in the returned string leaves the template intact for the next
// document.
QString LayoutTXT(const QString& versao)
{
    // Static locals are initialised once, on the first call, and a second thread arriving
    // meanwhile waits for the first to finish. The four texts are built together whichever version
    // is asked for, even an unknown one; later calls just compare and return. The tables have
    // constant initialisers, so a call made while the program is still starting finds them filled.
    static const QString k400Texto = Montar(k400), k310Texto = Montar(k310), k200Texto = Montar(k200),
                         k110Texto = Montar(k110);
    // The text is compared, not the number: "4", "4.0" and "4,00" match nothing and fall through
    // to the empty result.
    if (versao == QLatin1String("4.00"))
        return k400Texto;
    // The versions exclude one another, so the order of these tests has no effect on the result.
    if (versao == QLatin1String("3.10"))
        return k310Texto;
    // This text begins with "<B01> NOTA FISCAL|1", while the 3.10 and 4.00 texts begin with "<B>
    // NOTA FISCAL|1".
    if (versao == QLatin1String("2.00"))
        return k200Texto;
    if (versao == QLatin1String("1.10"))
        return k110Texto;
    // A null QString, for which isEmpty() is true. A known version gives at least its NOTA FISCAL
    // record, so testing for an empty text is enough to recognise an unknown one.
    return {};
}

} // namespace tavoren::nfe
