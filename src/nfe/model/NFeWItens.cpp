// Items of the NF-e writer: det, the product with its detail groups, and the frame of the item's taxes. The ICMS
// group is in NFeWIcms.cpp, the other taxes in NFeWImpostos.cpp.

#include "NFeW.h"

#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeUtil.h"
#include "platform/Gtin.h"

#include <algorithm>
#include <charconv>

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {

const QString kConteudoInvalido = u"Conteúdo inválido"_s;
const QString kNumeroItem = u"Numero do item"_s;
// This text is both written for an empty bar code and exempted from the GTIN check, so the two
// uses must keep sharing one constant.
const QString kSemGTIN = u"SEM GTIN"_s;

// cEAN and cEANTrib: from 4.00 an empty code becomes "SEM GTIN" in the document; any other code but that one is
// checked as a GTIN.
template <TTextoFixo Tag>
void GerarCodigoBarras(TNFeW& w, QString& codigo, QAnyStringView ID, QAnyStringView descricao)
{
    // The code is judged without surrounding blanks, so one made of spaces counts as empty. The
    // view points into the caller's string, which matters as soon as that string is replaced
    // below.
    QStringView valor = QStringView(codigo).trimmed();
    if (valor.isEmpty() && w.Versao() >= 4.00) {
        // The caller's document is changed here, not just the output: after writing, the product
        // itself carries "SEM GTIN". A second run then finds a filled code and takes the same
        // path.
        codigo = kSemGTIN;
        // Assigning to the string may release the buffer the view was looking at, so the view is
        // pointed at the constant before it is read again.
        valor = kSemGTIN;
    }
    w.Gerador.GerarCampo<fcTexto, Tag, 0, 14>(ID, 1, codigo, descricao);
    // Below 4.00 an empty code reaches this point still empty and is skipped, as is the "SEM GTIN"
    // mark. The rest is checked after being written, so a refused code stays in the output and
    // only adds an alert.
    if (!valor.isEmpty() && valor != kSemGTIN) {
        // An empty result means the code was accepted; otherwise the returned text itself becomes
        // the alert's message.
        const QString erro = documento::validarGtin(valor);
        if (!erro.isEmpty())
            w.Gerador.AdicionarAlerta(ID, Tag.view(), descricao, erro);
    }
}

// The item group's tag, det nItem="n", in `buf`.
QStringView TagDet(char16_t (&buf)[32], int nItem)
{
    // The attribute is part of the tag text, so the opening tag is built by hand while the closing
    // one is plain "/det". The prefix takes 11 characters, an int at most 11 with its sign, and
    // the quote 1: 23 at most, within the 32 of the buffer. Item 7 gives det nItem="7", 13
    // characters.
    const QStringView inicio = u"det nItem=\""_v;
    char16_t* p = std::copy_n(inicio.utf16(), inicio.size(), buf);
    char numero[12];
    // to_chars adds no terminator, so the returned end pointer is the only mark of where the
    // digits stop. The copy below widens each ASCII digit to a UTF-16 unit.
    const char* fim = std::to_chars(numero, numero + sizeof numero, nItem).ptr;
    p = std::copy(static_cast<const char*>(numero), fim, p);
    *p++ = u'"';
    // The view borrows the caller's buffer and is not null-terminated: it is good only while that
    // array lives and is not reused for another tag.
    return QStringView(buf, p);
}

} // namespace

// Writes one det group per item, in list order: product, taxes, returned-goods tax, additional
// information, then the item's observations. The order of the calls is the order of the elements
// in the document, so moving one changes the XML. The count is read once, before the loop, and the
// list-wide alerts come after the last item.
void TNFeW::GerarDet()
{
    const int n = NFe.Det.Count();
    for (int i = 0; i < n; ++i) {
        const TDetCollectionItem& det = NFe.Det[i];
        // The caller numbers the items; the writer only writes the number.
        char16_t tag[32];
        // The number in the tag comes from the product, not from the loop index, so gaps or
        // repeats in the caller's numbering go straight into the document. The tag buffer belongs
        // to this pass of the loop and outlives the call that uses it.
        Gerador.GerarGrupo(TagDet(tag, det.Prod.nItem), u"H01"_v);
        GerarDetProd(i);
        GerarDetImposto(i);
        // The returned-goods tax sits beside the imposto group, not inside it, which is why it is
        // written here after GerarDetImposto has closed its group. A percentage of zero leaves it
        // out.
        if (det.pDevol.bruto() > 0)
            GerarImpostoDevol(i);
        // The groups written before this have their own IDs. Setting the level back to H01 ties
        // the additional information to the item rather than to the last sub-group.
        Gerador.IDNivel = u"H01"_s;
        Gerador.GerarCampo<fcTexto, u"infAdProd", 1, 500>(u"V01"_v, 0, det.infAdProd,
                                                          u"Informações adicionais do Produto"_v);
        GerarObsItem(i);
        Gerador.GerarGrupo<u"/det">();
    }
    // The limit does not cut the list: with 991 items, 991 groups are written and one alert is
    // added. The other list limits in this writer work the same way.
    if (n > 990)
        AlertarLimite(u"H02"_s, u"nItem"_s, kNumeroItem, 990);
    // With no items the loop writes nothing, so the missing group is reported here instead of
    // showing up as a silent gap.
    if (n == 0)
        AlertarGrupoVazio(u"H01"_s, u"det"_s, u"Detalhamento de Produtos e Serviços"_s);
}

void TNFeW::GerarDetProd(int i)
{
    // The reference is not const because GerarCodigoBarras may put "SEM GTIN" into cEAN and
    // cEANTrib. The calls below follow the element order of prod, with the detail groups placed
    // between plain fields, so a new field has to be inserted at its own position and not at the
    // end.
    TProd& prod = NFe.Det[i].Prod;
    const double versao = Versao();
    Gerador.GerarGrupo<u"prod">(u"I01"_v);
    Gerador.GerarCampo<fcTexto, u"cProd", 1, 60>(u"I02"_v, 1, prod.cProd, u"Código do produto ou serviço"_v);
    GerarCodigoBarras<u"cEAN">(*this, prod.cEAN, u"I03"_v, u"Código de Barra do Item"_v);
    Gerador.GerarCampo<fcTexto, u"cBarra", 3, 30>(u"I03a"_v, 0, prod.cBarra,
                                                  u"Código de Barras próprio ou de terceiros"_v);

    // For a consumer invoice, model 65, in the test environment, the first item's description is
    // replaced by a fixed warning. The test uses the item's number, so item 2 keeps its own text,
    // and prod.xProd is left untouched because only the written value differs.
    if (NFe.Ide.modelo == 65 && NFe.Ide.tpAmb == taHomologacao && prod.nItem == 1)
        Gerador.GerarCampo<fcTexto, u"xProd", 1, 120>(u"I04"_v, 1,
                           u"NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s,
                                                      u"Descrição do Produto ou Serviço"_v);
    else
        Gerador.GerarCampo<fcTexto, u"xProd", 1, 120>(u"I04"_v, 1, prod.xProd, u"Descrição do Produto ou Serviço"_v);

    // The NCM is required from 2.00 on and optional before that.
    Gerador.GerarCampo<fcTexto, u"NCM", 2, 8>(u"I05"_v, versao >= 2.00 ? 1 : 0, prod.NCM, u"Código NCM"_v);
    // Only digits are counted, so punctuation does not affect this check. A chapter such as "84"
    // has 2 and passes, "8471" has 4 and is alerted, and an empty code counts 0 and is alerted
    // too.
    const qsizetype digitosNCM = SomenteDigitos(prod.NCM).size();
    if (digitosNCM != 2 && digitosNCM != 8)
        Gerador.AdicionarAlerta(u"I05"_v, u"NCM"_v, u"Código NCM"_v, kConteudoInvalido);
    // Sub-writers of empty lists and groups write nothing: the checks here spare the calls.
    if (prod.NVE.Count() > 0)
        GerarDetProdNVE(i);

    // From 4.00 on the CEST brings dependent fields with it and has its own ID; earlier versions
    // know only the optional CEST, written in the other branch.
    if (versao >= 4.00) {
        const QString cest = SomenteDigitos(prod.CEST);
        // The scale indicator and the manufacturer's CNPJ only go out along with a CEST: without
        // its digits the three are skipped together, even if the other two are filled. cBenef
        // stands outside this test and does not depend on it.
        if (!cest.isEmpty()) {
            Gerador.GerarCampo<fcTexto, u"CEST", 7, 7>(u"I05c"_v, 1, cest,
                                                       u"Código Identificador da Substitução Tributária"_v);
            Gerador.GerarCampo<fcTexto, u"indEscala", 1, 1>(u"I05d"_v, 0,
                                                            IndEscalaToStr(prod.indEscala),
                                                            u"Indicador de Escala de Produção"_v);
            Gerador.GerarCampo<fcTexto, u"CNPJFab", 14, 14>(u"I05e"_v, 0, prod.CNPJFab,
                                                            u"CNPJ do Fabricante da Mercadoria"_v);
        }
        Gerador.GerarCampo<fcTexto, u"cBenef", 8, 10>(u"I05f"_v, 0, prod.cBenef,
                                                      u"Código de Benefício Fiscal na UF aplicado ao item"_v);
        if (prod.CredPresumido.Count() > 0) {
            GerarDetProdgCred(i);
            // The presumed-credit groups carry IDs of their own, so the level returns to the
            // product before its plain fields go on.
            Gerador.IDNivel = u"I01"_s;
        }
    } else {
        Gerador.GerarCampo<fcTexto, u"CEST", 7, 7>(u"I05w"_v, 0, SomenteDigitos(prod.CEST),
                                                   u"Código Identificador da Substitução Tributária"_v);
    }

    Gerador.GerarCampo<fcTexto, u"EXTIPI", 2, 3>(u"I06"_v, 0, prod.EXTIPI, u"EX_TIPI"_v);
    // Separators are dropped before writing, so "5.102" goes out as "5102" and fits the fixed
    // length of four.
    Gerador.GerarCampo<fcDigitos, u"CFOP", 4, 4>(u"I08"_v, 1, SomenteDigitos(prod.CFOP), u"CFOP"_v);
    Gerador.GerarCampo<fcTexto, u"uCom", 1, 6>(u"I09"_v, 1, prod.uCom, u"Unidade Comercial"_v);
    Gerador.GerarCampo<fcDec4, u"qCom", 0, 15>(u"I10"_v, 1, prod.qCom, u"Quantidade Comercial"_v);
    GerarValorUnitario<u"vUnCom">(u"I10a"_v, 1, prod.vUnCom,
                                  u"Valor Unitário de Comercialização"_v);
    Gerador.GerarCampo<fcDec2, u"vProd", 0, 15>(u"I11"_v, 1, prod.vProd,
                                                u"Valor Total Bruto dos Produtos ou Serviços"_v);
    GerarCodigoBarras<u"cEANTrib">(*this, prod.cEANTrib, u"I12"_v, u"Código de Barra do Item Tributação"_v);
    Gerador.GerarCampo<fcTexto, u"cBarraTrib", 3, 30>(u"I12a"_v, 0, prod.cBarraTrib,
                                                      u"Código de Barras próprio ou de terceiros (Tributação)"_v);
    Gerador.GerarCampo<fcTexto, u"uTrib", 1, 6>(u"I13"_v, 1, prod.uTrib, u"Unidade Tributável"_v);
    Gerador.GerarCampo<fcDec4, u"qTrib", 0, 15>(u"I14"_v, 1, prod.qTrib, u"Quantidade Tributável"_v);
    GerarValorUnitario<u"vUnTrib">(u"I14a"_v, 1, prod.vUnTrib,
                                   u"Valor unitário de Tributação"_v);
    // Freight, insurance, discount and other expenses are optional, unlike the quantities, unit
    // values and total above, which are passed as required.
    Gerador.GerarCampo<fcDec2, u"vFrete", 0, 15>(u"I15"_v, 0, prod.vFrete, u"Valor Total do Frete"_v);
    Gerador.GerarCampo<fcDec2, u"vSeg", 0, 15>(u"I16"_v, 0, prod.vSeg, u"Valor Total do Seguro"_v);
    Gerador.GerarCampo<fcDec2, u"vDesc", 0, 15>(u"I17"_v, 0, prod.vDesc, u"Valor do desconto"_v);
    Gerador.GerarCampo<fcDec2, u"vOutro", 0, 15>(u"I17a"_v, 0, prod.vOutro,
                                                 u"Outras Despesas Acessórias"_v);
    // The indicator exists only from 2.00 on, where it is required; older layouts get no element
    // at all.
    if (versao >= 2.00)
        Gerador.GerarCampo<fcTexto, u"indTot", 1, 1>(u"I17b"_v, 1,
                                                     IndTotToStr(prod.indTot),
                                                     u"Indicador de soma no total da NFe"_v);

    if (prod.DI.Count() > 0)
        GerarDetProdDI(i);
    if (prod.detExport.Count() > 0)
        GerarDetProddetExport(i);
    Gerador.IDNivel = u"I01"_s; // the order and FCI go back to the product's record

    Gerador.GerarCampo<fcTexto, u"xPed", 1, 15>(u"I30"_v, 0, prod.xPed, u"Pedido"_v);
    Gerador.GerarCampo<fcTexto, u"nItemPed", 1, 6>(u"I31"_v, 0, SomenteDigitos(prod.nItemPed),
                                                   u"Item do Pedido de Compra da DI – adição"_v);
    Gerador.GerarCampo<fcTexto, u"nFCI", 36, 36>(u"I70"_v, 0, prod.nFCI, u"Número de Controle da FCI"_v);
    // Lots have a group of their own from 4.00 on. Before that the lot fields are written inside
    // med by GerarDetProdMed, and entries in this list are not written.
    if (versao >= 4.00 && prod.rastro.Count() > 0)
        GerarDetProdRastro(i);
    // The chassis number decides whether the item is a vehicle: if it is blank, the other vehicle
    // fields are ignored even when filled. GerarDetProdVeicProd repeats the test, so both must
    // change together.
    if (!QStringView(prod.veicProd.chassi).trimmed().isEmpty())
        GerarDetProdVeicProd(i);
    if (prod.med.Count() > 0)
        GerarDetProdMed(i);
    if (prod.arma.Count() > 0)
        GerarDetProdArma(i);
    // A positive ANP product code is what marks the item as fuel; GerarDetProdComb makes the same
    // test on entry.
    if (prod.comb.cProdANP > 0)
        GerarDetProdComb(i);

    Gerador.GerarCampo<fcTexto, u"nRECOPI", 20, 20>(u"L109"_v, 0, prod.nRECOPI, u"Número do RECOPI"_v);
    // The check works on the trimmed text, so a number made of blanks counts as not given and
    // raises no alert here.
    const QString recopi = prod.nRECOPI.trimmed();
    if (!recopi.isEmpty() && !ValidarRECOPI(recopi))
        Gerador.AdicionarAlerta(u"L109"_v, u"nRECOPI"_v, u"Número do RECOPI"_v, kConteudoInvalido);

    Gerador.GerarGrupo<u"/prod">();
}

void TNFeW::GerarDetProdNVE(int i)
{
    const TNVECollection& lista = NFe.Det[i].Prod.NVE;
    const QString descricao = u"Nomenclatura de Valor Aduaneiro e Estatística"_s;
    for (const TNVECollectionItem& nve : lista) {
        Gerador.GerarCampo<fcTexto, u"NVE", 6, 6>(u"I05a"_v, 0, nve.NVE, descricao);
        // Validation follows the writing and only adds an alert, so a refused code still appears
        // in the document. A ninth code is likewise written and then reported by the limit below.
        if (!ValidarNVE(nve.NVE))
            Gerador.AdicionarAlerta(u"I05a"_v, u"NVE"_v, descricao, kConteudoInvalido);
    }
    if (lista.Count() > 8)
        AlertarLimite(u"I05a"_s, u"NVE"_s, kNumeroItem, 8);
}

// Reached only from the 4.00 branch of GerarDetProd, which also restores the level ID afterwards.
// The three fields of each group are passed as required, so an entry in the list is expected to be
// complete.
void TNFeW::GerarDetProdgCred(int i)
{
    const TCredPresumidoCollection& lista = NFe.Det[i].Prod.CredPresumido;
    for (const TCredPresumidoCollectionItem& c : lista) {
        Gerador.GerarGrupo<u"gCred">(u"I05g"_v);
        Gerador.GerarCampo<fcTexto, u"cCredPresumido", 8, 10>(u"I05h"_v, 1, c.cCredPresumido,
                           u"Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"_v);
        GerarAliquota<u"pCredPresumido">(u"I05i"_v, 1, c.pCredPresumido,
                                         u"Percentual do Crédito Presumido"_v);
        Gerador.GerarCampo<fcDec2, u"vCredPresumido", 1, 15>(u"I05j"_v, 1, c.vCredPresumido,
                                                             u"Valor do Crédito Presumido"_v);
        Gerador.GerarGrupo<u"/gCred">();
    }
    if (lista.Count() > 4)
        AlertarLimite(u"I05g"_s, u"gCred"_s, kNumeroItem, 4);
}

void TNFeW::GerarDetProdDI(int i)
{
    const TDICollection& lista = NFe.Det[i].Prod.DI;
    const double versao = Versao();
    // The loop goes by index because GerarDetProdDIadi needs the declaration's position to find
    // its additions again.
    for (int j = 0; j < lista.Count(); ++j) {
        const TDICollectionItem& di = lista[j];
        Gerador.GerarGrupo<u"DI">(u"I18"_v);
        Gerador.GerarCampo<fcTexto, u"nDI", 1, 15>(u"I19"_v, 1, di.nDI,
                                                   u"Numero do Documento de Importação DI/DSI/DA"_v);
        Gerador.GerarCampo<fcData, u"dDI", 10, 10>(u"I20"_v, 1, di.dDI, u"Data de registro da DI/DSI/DA"_v);
        Gerador.GerarCampo<fcTexto, u"xLocDesemb", 1, 60>(u"I21"_v, 1, di.xLocDesemb, u"Local de Desembaraço"_v);
        const QString descUF = u"Sigla da UF onde ocorreu o Desembaraço Aduaneiro"_s;
        Gerador.GerarCampo<fcTexto, u"UFDesemb", 2, 2>(u"I22"_v, 1, di.UFDesemb, descUF);
        // The clearance state is required, so an empty value goes to the check as well. The third
        // party's state further down is optional and is checked only when filled.
        if (!ValidarUF(di.UFDesemb))
            Gerador.AdicionarAlerta(u"I22"_v, u"UFDesemb"_v, descUF, kConteudoInvalido);
        Gerador.GerarCampo<fcData, u"dDesemb", 10, 10>(u"I23"_v, 1, di.dDesemb, u"Data do Desembaraço Aduaneiro"_v);
        // Transport route, AFRMM, form of import and the third party's data belong to the layout
        // from 3.00 on; before that the exporter follows the clearance date directly.
        if (versao >= 3.00) {
            Gerador.GerarCampo<fcTexto, u"tpViaTransp", 1, 2>(u"I23a"_v, 1, TipoViaTranspToStr(di.tpViaTransp),
                                                              u"Via de Transporte Internacional"_v);
            // AFRMM is due on maritime transport only.
            Gerador.GerarCampo<fcDec2, u"vAFRMM", 0, 15>(u"I23b"_v, di.tpViaTransp == tvt1 ? 1 : 0,
                                                         di.vAFRMM, u"Valor da AFRMM"_v);
            Gerador.GerarCampo<fcTexto, u"tpIntermedio", 1, 1>(u"I23c"_v, 1, TipoIntermedioToStr(di.tpIntermedio),
                                                               u"Forma de Importação"_v);
            Gerador.GerarCampoCNPJCPF(u"I23d"_s, u"I23d1"_s, di.CNPJ, false, true);
            Gerador.GerarCampo<fcTexto, u"UFTerceiro", 2, 2>(u"I23e"_v, 0, di.UFTerceiro, u"Sigla da UF"_v);
            if (!di.UFTerceiro.isEmpty() && !ValidarUF(di.UFTerceiro))
                Gerador.AdicionarAlerta(u"I23e"_v, u"UFTerceiro"_v, u"Sigla da UF"_v, kConteudoInvalido);
        }
        Gerador.GerarCampo<fcTexto, u"cExportador", 1, 60>(u"I24"_v, 1, di.cExportador, u"Código do exportador"_v);
        // The additions are nested in the declaration, so they must be written before its closing
        // tag.
        GerarDetProdDIadi(i, j);
        Gerador.GerarGrupo<u"/DI">();
    }
    if (lista.Count() > 100)
        AlertarLimite(u"I18"_s, u"DI"_s, kNumeroItem, 100);
}

// Drawback number: written when filled, alerted when its check refuses it.
static void GerarNDraw(TGerador& g, const QString& ID, const QString& nDraw)
{
    // Additions and export details share this writer; the ID passed in, I29a or I51, tells their
    // alerts apart.
    const QString descricao = u"Número do Drawback"_s;
    g.GerarCampo<fcTexto, u"nDraw", 1, 20>(ID, 0, nDraw, descricao);
    // The field receives the text as given, while the check sees it trimmed; blanks alone count as
    // empty and are not checked.
    const QString valor = nDraw.trimmed();
    if (!valor.isEmpty() && !ValidarDrawback(valor))
        g.AdicionarAlerta(ID, u"nDraw"_v, descricao, kConteudoInvalido);
}

void TNFeW::GerarDetProdDIadi(int i, int j)
{
    const TAdiCollection& lista = NFe.Det[i].Prod.DI[j].adi;
    // A declaration needs at least one addition. An empty list raises this alert inside the open
    // DI group, and the loop below then writes nothing.
    if (lista.Count() == 0)
        AlertarGrupoVazio(u"I25"_s, u"adi"_s, u"Adições"_s);
    for (const TAdiCollectionItem& adi : lista) {
        Gerador.GerarGrupo<u"adi">(u"I25"_v);
        Gerador.GerarCampo<fcInteiro, u"nAdicao", 1, 3>(u"I26"_v, 0, adi.nAdicao, u"Numero da Adição"_v);
        Gerador.GerarCampo<fcInteiro, u"nSeqAdic", 1, 5>(u"I27"_v, 1, adi.nSeqAdic,
                                                         u"Numero seqüencial do item dentro da adição"_v);
        Gerador.GerarCampo<fcTexto, u"cFabricante", 1, 60>(u"I28"_v, 1, adi.cFabricante, u"Fabricante"_v);
        Gerador.GerarCampo<fcDec2, u"vDescDI", 0, 15>(u"I29"_v, 0, adi.vDescDI,
                                                      u"Valor do desconto do item da DI – adição"_v);
        GerarNDraw(Gerador, u"I29a"_s, adi.nDraw);
        Gerador.GerarGrupo<u"/adi">();
    }
    if (lista.Count() > 999)
        AlertarLimite(u"I25"_s, u"adi"_s, kNumeroItem, 999);
}

void TNFeW::GerarDetProddetExport(int i)
{
    const TdetExportCollection& lista = NFe.Det[i].Prod.detExport;
    for (const TdetExportCollectionItem& e : lista) {
        Gerador.GerarGrupo<u"detExport">(u"I50"_v);
        GerarNDraw(Gerador, u"I51"_s, e.nDraw);
        // Either the export registration or the access key is enough to open exportInd, and from
        // there on registration, key and quantity are all passed as required. With neither filled,
        // the detail may still carry just its drawback number.
        if (!e.nRE.isEmpty() || !e.chNFe.isEmpty()) {
            Gerador.GerarGrupo<u"exportInd">(u"I52"_v);
            const QString descRE = u"Número do Registro de Exportação"_s;
            Gerador.GerarCampo<fcTexto, u"nRE", 0, 12>(u"I53"_v, 1, e.nRE, descRE);
            if (!ValidarNRE(e.nRE.trimmed()))
                Gerador.AdicionarAlerta(u"I53"_v, u"nRE"_v, descRE, kConteudoInvalido);
            const QString descChave = u"Chave de acesso das NF-e referenciadas"_s;
            // The key is reduced to its digits once, and the same string is written and validated,
            // so a key typed in groups with spaces ends up as the plain 44 digits in both places.
            const QString chave = SomenteDigitos(e.chNFe);
            Gerador.GerarCampo<fcDigitos, u"chNFe", 44, 44>(u"I54"_v, 1, chave, descChave);
            if (!ValidarChaveAcessoDFe(chave))
                Gerador.AdicionarAlerta(u"I54"_v, u"chNFe"_v, descChave, kConteudoInvalido);
            Gerador.GerarCampo<fcDec4, u"qExport", 0, 15>(u"I55"_v, 1, e.qExport, u"Qtde Exportada"_v);
            Gerador.GerarGrupo<u"/exportInd">();
        }
        Gerador.GerarGrupo<u"/detExport">();
    }
    if (lista.Count() > 500)
        AlertarLimite(u"I50"_s, u"detExport"_s, kNumeroItem, 500);
}

void TNFeW::GerarDetProdRastro(int i)
{
    // Called only from 4.00 on, after the product's order and FCI fields. There is no version test
    // here, so a new caller would have to make it.
    const TRastroCollection& lista = NFe.Det[i].Prod.rastro;
    for (const TRastroCollectionItem& r : lista) {
        Gerador.GerarGrupo<u"rastro">(u"I80"_v);
        Gerador.GerarCampo<fcTexto, u"nLote", 1, 20>(u"I81"_v, 1, r.nLote, u"Número do Lote do medicamento"_v);
        Gerador.GerarCampo<fcDec3, u"qLote", 0, 11>(u"I82"_v, 1, r.qLote,
                                                    u"Quantidade de produto no Lote do medicamento"_v);
        Gerador.GerarCampo<fcData, u"dFab", 10, 10>(u"I83"_v, 1, r.dFab, u"Data de fabricação"_v);
        Gerador.GerarCampo<fcData, u"dVal", 10, 10>(u"I84"_v, 1, r.dVal, u"Data de validade"_v);
        Gerador.GerarCampo<fcTexto, u"cAgreg", 1, 20>(u"I85"_v, 0, r.cAgreg, u"Código de Agregação"_v);
        Gerador.GerarGrupo<u"/rastro">();
    }
    if (lista.Count() > 500)
        AlertarLimite(u"I80"_s, u"rastro"_s, kNumeroItem, 500);
}

void TNFeW::GerarDetProdVeicProd(int i)
{
    const TveicProd& v = NFe.Det[i].Prod.veicProd;
    if (QStringView(v.chassi).trimmed().isEmpty())
        return;
    // Version 2.00 renamed two fields and added three at the end of the group. The flag picks
    // between the two layouts in the places below where they differ.
    const bool desde200 = Versao() >= 2.00;
    Gerador.GerarGrupo<u"veicProd">(u"J01"_v);
    Gerador.GerarCampo<fcTexto, u"tpOp", 1, 1>(u"J02"_v, 1, TpOpToStr(v.tpOp), u"Tipo da operação"_v);
    Gerador.GerarCampo<fcTexto, u"chassi", 17, 17>(u"J03"_v, 1, v.chassi, u"Número do chassi"_v);
    Gerador.GerarCampo<fcTexto, u"cCor", 1, 4>(u"J04"_v, 1, v.cCor, u"Cor do Veículo"_v);
    Gerador.GerarCampo<fcTexto, u"xCor", 1, 40>(u"J05"_v, 1, v.xCor, u"Descrição da Cor"_v);
    Gerador.GerarCampo<fcTexto, u"pot", 1, 4>(u"J06"_v, 1, v.pot, u"Potência Motor"_v);
    // The same value goes out under the same ID in both cases, but the older tag CM3 demands
    // exactly four characters, while cilin takes one to four.
    if (desde200)
        Gerador.GerarCampo<fcTexto, u"cilin", 1, 4>(u"J07"_v, 1, v.cilin, u"Cilindradas"_v);
    else
        Gerador.GerarCampo<fcTexto, u"CM3", 4, 4>(u"J07"_v, 1, v.cilin, u"Cilindradas"_v);
    Gerador.GerarCampo<fcTexto, u"pesoL", 0, 9>(u"J08"_v, 1, v.pesoL, u"Peso Líquido (em kg)"_v);
    Gerador.GerarCampo<fcTexto, u"pesoB", 0, 9>(u"J09"_v, 1, v.pesoB, u"Peso Bruto (em kg)"_v);
    Gerador.GerarCampo<fcTexto, u"nSerie", 0, 9>(u"J10"_v, 1, v.nSerie, u"Número de série"_v);
    Gerador.GerarCampo<fcTexto, u"tpComb", 1, 2>(u"J11"_v, 1, v.tpComb, u"Tipo de combustível"_v);
    Gerador.GerarCampo<fcTexto, u"nMotor", 0, 21>(u"J12"_v, 1, v.nMotor, u"Número de Motor"_v);
    // As with the displacement, one value has two tags: CMT allows one to nine characters, the
    // older CMKG exactly nine.
    if (desde200)
        Gerador.GerarCampo<fcTexto, u"CMT", 1, 9>(u"J13"_v, 1, v.CMT, u"Capacidade Máxima de Tração"_v);
    else
        Gerador.GerarCampo<fcTexto, u"CMKG", 9, 9>(u"J13"_v, 1, v.CMT, u"Capacidade Máxima de Tração"_v);
    Gerador.GerarCampo<fcTexto, u"dist", 0, 4>(u"J14"_v, 1, v.dist, u"Distância entre os eixos"_v);
    Gerador.GerarCampo<fcInteiro, u"anoMod", 0, 4>(u"J16"_v, 1, v.anoMod, u"Ano do Modelo de Fabricação"_v);
    Gerador.GerarCampo<fcInteiro, u"anoFab", 0, 4>(u"J17"_v, 1, v.anoFab, u"Ano de Fabricação"_v);
    Gerador.GerarCampo<fcTexto, u"tpPint", 0, 1>(u"J18"_v, 1, v.tpPint, u"Tipo de Pintura"_v);
    Gerador.GerarCampo<fcInteiro, u"tpVeic", 0, 2>(u"J19"_v, 1, v.tpVeic, u"Tipo de Veículo"_v);
    Gerador.GerarCampo<fcInteiro, u"espVeic", 0, 1>(u"J20"_v, 1, v.espVeic, u"Espécie de veículo"_v);
    Gerador.GerarCampo<fcTexto, u"VIN", 0, 1>(u"J21"_v, 1, v.VIN, u"Condição do VIN"_v);
    Gerador.GerarCampo<fcTexto, u"condVeic", 0, 1>(u"J22"_v, 1, CondVeicToStr(v.condVeic),
                                                   u"Condições do Veículo"_v);
    Gerador.GerarCampo<fcTexto, u"cMod", 0, 6>(u"J23"_v, 1, v.cMod, u"Modelo do Veículo"_v);
    if (desde200) {
        Gerador.GerarCampo<fcTexto, u"cCorDENATRAN", 0, 2>(u"J24"_v, 1, v.cCorDENATRAN,
                                                           u"Código da Cor DENATRAN"_v);
        Gerador.GerarCampo<fcInteiro, u"lota", 1, 3>(u"J25"_v, 1, v.lota, u"Indicador de lotação"_v);
        Gerador.GerarCampo<fcInteiro, u"tpRest", 1, 1>(u"J26"_v, 1, v.tpRest, u"Restrição"_v);
    }
    Gerador.GerarGrupo<u"/veicProd">();
}

void TNFeW::GerarDetProdMed(int i)
{
    const TmedCollection& lista = NFe.Det[i].Prod.med;
    const bool desde400 = Versao() >= 4.00;
    for (const TmedCollectionItem& m : lista) {
        Gerador.GerarGrupo<u"med">(u"K01"_v);
        // The group changed its meaning with 4.00: it then identifies the product by its ANVISA
        // code, since the lots moved to rastro. Before that, each med entry was one lot with its
        // quantity and dates. Only the maximum price below is common to both.
        if (desde400) {
            const QString descricao = u"Código de Produto da ANVISA"_s;
            Gerador.GerarCampo<fcTexto, u"cProdANVISA", 6, 13>(u"K01a"_v, 1, m.cProdANVISA, descricao);
            const QString codigo = m.cProdANVISA.trimmed();
            // Six characters are allowed only for the exemption mark.
            if (codigo.size() == 6 && codigo != u"ISENTO"_v)
                Gerador.AdicionarAlerta(u"K01a"_s, u"cProdANVISA"_s, descricao, u"Valor inválido."_s);
            Gerador.GerarCampo<fcTexto, u"xMotivoIsencao", 1, 255>(u"K01b"_v, 0, m.xMotivoIsencao,
                                                                   u"Motivo da isenção do registro na ANVISA"_v);
        } else {
            Gerador.GerarCampo<fcTexto, u"nLote", 1, 20>(u"K02"_v, 1, m.nLote, u"Número do Lote do medicamento"_v);
            Gerador.GerarCampo<fcDec3, u"qLote", 0, 11>(u"K03"_v, 1, m.qLote,
                                                        u"Quantidade de produto no Lote do medicamento"_v);
            Gerador.GerarCampo<fcData, u"dFab", 10, 10>(u"K04"_v, 1, m.dFab, u"Data de fabricação"_v);
            Gerador.GerarCampo<fcData, u"dVal", 10, 10>(u"K05"_v, 1, m.dVal, u"Data de validade"_v);
        }
        Gerador.GerarCampo<fcDec2, u"vPMC", 0, 15>(u"K06"_v, 1, m.vPMC,
                                                   u"Preço Máximo ao Consumidor"_v);
        Gerador.GerarGrupo<u"/med">();
    }
    // An entry stood for a lot before 4.00, so up to 500 were allowed. From 4.00 on it describes
    // the product itself, so a second entry already raises the alert.
    const int limite = desde400 ? 1 : 500;
    if (lista.Count() > limite)
        AlertarLimite(u"K01"_s, u"med"_s, kNumeroItem, limite);
}

void TNFeW::GerarDetProdArma(int i)
{
    const TarmaCollection& lista = NFe.Det[i].Prod.arma;
    // No version test applies here: the same four fields go out in each layout. Entry 501 would
    // still be written, with the alert added after the loop.
    for (const TarmaCollectionItem& a : lista) {
        Gerador.GerarGrupo<u"arma">(u"L01"_v);
        Gerador.GerarCampo<fcTexto, u"tpArma", 1, 1>(u"L02"_v, 1, TpArmaToStr(a.tpArma),
                                                     u"Indicador do tipo de arma de fogo"_v);
        Gerador.GerarCampo<fcTexto, u"nSerie", 1, 15>(u"L03"_v, 1, a.nSerie, u"Número de série"_v);
        Gerador.GerarCampo<fcTexto, u"nCano", 1, 15>(u"L04"_v, 1, a.nCano, u"Numero de série do cano"_v);
        Gerador.GerarCampo<fcTexto, u"descr", 1, 256>(u"L05"_v, 1, a.descr, u"Descrição completa"_v);
        Gerador.GerarGrupo<u"/arma">();
    }
    if (lista.Count() > 500)
        AlertarLimite(u"L01"_s, u"arma"_s, kNumeroItem, 500);
}

// A state abbreviation that ValidarUF refuses.
static void AlertarUF(TGerador& g, const QString& ID, const QString& tag, const QString& uf, const QString& descricao)
{
    // Called after the field has been written, so it adds an alert and never holds the value back.
    // An empty abbreviation is passed to the check like any other.
    if (!ValidarUF(uf))
        g.AdicionarAlerta(ID, tag, descricao, kConteudoInvalido);
}

void TNFeW::GerarDetProdComb(int i)
{
    // Writes the fuel group in one of two layouts. The ANP code comes first, then
    // version-dependent percentages, then CODIF and temperature, and last either the short form
    // with the consumption state or the old form with its ICMS groups. The closing tag comes after
    // the sub-writers because their groups are nested in this one.
    const TComb& comb = NFe.Det[i].Prod.comb;
    if (comb.cProdANP <= 0)
        return;
    const double versao = Versao();
    Gerador.GerarGrupo<u"comb">(u"L01"_v);
    Gerador.GerarCampo<fcInteiro, u"cProdANP", 9, 9>(u"L102"_v, 1, comb.cProdANP, u"Código do produto ANP"_v);
    if (versao >= 4.00) {
        Gerador.GerarCampo<fcTexto, u"descANP", 2, 95>(u"LA03"_v, 1, comb.descANP,
                                                       u"Descrição do produto conforme ANP"_v);
        if (comb.cProdANP == 210203001) { // liquefied petroleum gas
            // A whole 100 is written with two places, optional; any other share with four, required.
            const auto percentual = [this](const QString& ID, const QString& tag, Currency valor,
                                           const QString& descricao) {
                // The raw amount counts ten-thousandths, so 1000000 is 100.0000. A share of
                // 33.3333 is 333333 and takes the other call, and so does a zero share, which is
                // therefore passed as required with four places. The tag is a run-time argument of
                // the lambda, hence the call without template parameters.
                if (valor.bruto() == 1000000)
                    Gerador.GerarCampo(fcDec2, ID, tag, 1, 7, 0, valor, descricao);
                else
                    Gerador.GerarCampo(fcDec4, ID, tag, 1, 7, 1, valor, descricao);
            };
            percentual(u"LA03a"_s, u"pGLP"_s, comb.pGLP, u"Percentual do GLP derivado do petróleo no produto GLP"_s);
            percentual(u"LA03b"_s, u"pGNn"_s, comb.pGNn,
                       u"Percentual de Gás Natural Nacional – GLGNn para o produto GLP"_s);
            percentual(u"LA03c"_s, u"pGNi"_s, comb.pGNi,
                       u"Percentual de Gás Natural Importado – GLGNi para o produto GLP"_s);
            Gerador.GerarCampo<fcDec2, u"vPart", 1, 15>(u"LA03d"_v, 1, comb.vPart, u"Valor de partida"_v);
        }
    } else {
        Gerador.GerarCampo<fcDec4, u"pMixGN", 0, 6>(u"L102a"_v, 0, comb.pMixGN,
                                                    u"Percentual de Gás Natural"_v);
    }
    // A CODIF is handed over as required, but only once it holds more than blanks; the test
    // outside is what makes it optional. The temperature quantity below works the same way.
    if (!comb.CODIF.trimmed().isEmpty())
        Gerador.GerarCampo<fcDigitos, u"CODIF", 0, 21>(u"L103"_v, 1, comb.CODIF,
                                                       u"Código de autorização / registro do CODIF"_v);
    if (!comb.qTemp.IsZero())
        Gerador.GerarCampo<fcDec4, u"qTemp", 1, 16>(u"L104"_v, 1, comb.qTemp,
                                                    u"Quantidade de combustível faturada à temperatura ambiente."_v);

    // True when none of the eight old ICMS amounts is positive. The consumption state inside
    // ICMSCons is not part of the test, so filling it alone does not select the old layout.
    const bool semICMSAntigo = comb.ICMSComb.vBCICMS.bruto() <= 0 && comb.ICMSComb.vICMS.bruto() <= 0 &&
                               comb.ICMSComb.vBCICMSST.bruto() <= 0 && comb.ICMSComb.vICMSST.bruto() <= 0 &&
                               comb.ICMSInter.vBCICMSSTDest.bruto() <= 0 && comb.ICMSInter.vICMSSTDest.bruto() <= 0 &&
                               comb.ICMSCons.vBCICMSSTCons.bruto() <= 0 && comb.ICMSCons.vICMSSTCons.bruto() <= 0;
    // From 2.00 on the short form is always used, whatever the amounts. Below 2.00 a single
    // positive amount switches to the old form: vICMSSTDest of 12.00 is 120000 raw, so the flag is
    // false and the ICMS groups are written. The short form takes the state from comb.UFcons, the
    // old one from ICMSCons.UFcons, which are separate fields.
    if (versao >= 2.00 || semICMSAntigo) {
        const QString descUF = u"Sigla da UF de consumo"_s;
        Gerador.GerarCampo<fcTexto, u"UFCons", 2, 2>(u"L120"_v, 1, comb.UFcons, descUF);
        AlertarUF(Gerador, u"L120"_s, u"UFcons"_s, comb.UFcons, descUF);
        GerarDetProdCombCIDE(i);
        // A nozzle number above zero is what shows that pump readings were given.
        // GerarDetProdCombEncerrante has no test of its own and would write the group even for an
        // empty record.
        if (comb.encerrante.nBico > 0)
            GerarDetProdCombEncerrante(i);
        Gerador.GerarCampo<fcDec4, u"pBio", 1, 7>(u"LA17"_v, 0, comb.pBio,
                                                  u"Percentual do índice de mistura do Biodiesel"_v);
        if (comb.origComb.Count() > 0)
            GerarDetProdCombOrigComb(i);
    } else {
        GerarDetProdCombCIDE(i);
        GerarDetProdCombICMS(i);
        GerarDetProdCombICMSInter(i);
        GerarDetProdCombICMSCons(i);
    }
    Gerador.GerarGrupo<u"/comb">();
}

void TNFeW::GerarDetProdCombCIDE(int i)
{
    const TCIDE& cide = NFe.Det[i].Prod.comb.CIDE;
    // One positive value among the three is enough to write the group, and then all three go out
    // as required, zeros included. Both fuel layouts call this writer and rely on this test to
    // leave an unused CIDE out.
    if (cide.qBCProd.bruto() <= 0 && cide.vAliqProd.bruto() <= 0 && cide.vCIDE.bruto() <= 0)
        return;
    Gerador.GerarGrupo<u"CIDE">(u"L105"_v);
    Gerador.GerarCampo<fcDec4, u"qBCProd", 1, 16>(u"L106"_v, 1, cide.qBCProd, u"BC da CIDE"_v);
    Gerador.GerarCampo<fcDec4, u"vAliqProd", 1, 15>(u"L107"_v, 1, cide.vAliqProd,
                                                    u"Valor da alíquota (em reais)"_v);
    Gerador.GerarCampo<fcDec2, u"vCIDE", 1, 15>(u"L108"_v, 1, cide.vCIDE, u"Valor da CIDE"_v);
    Gerador.GerarGrupo<u"/CIDE">();
}

void TNFeW::GerarDetProdCombEncerrante(int i)
{
    const Tencerrante& e = NFe.Det[i].Prod.comb.encerrante;
    Gerador.GerarGrupo<u"encerrante">(u"LA11"_v);
    Gerador.GerarCampo<fcInteiro, u"nBico", 1, 3>(u"LA12"_v, 1, e.nBico, u"Número de identificação do bico"_v);
    Gerador.GerarCampo<fcInteiro, u"nBomba", 1, 3>(u"LA13"_v, 0, e.nBomba, u"Número de identificação da bomba"_v);
    Gerador.GerarCampo<fcInteiro, u"nTanque", 1, 3>(u"LA14"_v, 1, e.nTanque, u"Número de identificação do tanque"_v);
    Gerador.GerarCampo<fcDec3, u"vEncIni", 1, 15>(u"LA15"_v, 1, e.vEncIni,
                                                  u"Valor do Encerrante no início do abastecimento"_v);
    Gerador.GerarCampo<fcDec3, u"vEncFin", 1, 15>(u"LA16"_v, 1, e.vEncFin,
                                                  u"Valor do Encerrante no final do abastecimento"_v);
    Gerador.GerarGrupo<u"/encerrante">();
}

void TNFeW::GerarDetProdCombOrigComb(int i)
{
    const TorigCombCollection& lista = NFe.Det[i].Prod.comb.origComb;
    // Each entry gives one origin of the fuel: whether it is imported, the state's numeric code
    // and that state's percentage. The shares are written as they are, with no check here that
    // they add up to 100.
    for (const TorigCombCollectionItem& o : lista) {
        Gerador.GerarGrupo<u"origComb">(u"LA18"_v);
        Gerador.GerarCampo<fcTexto, u"indImport", 1, 1>(u"LA19"_v, 1, IndImportToStr(o.indImport),
                                                        u"indicador de importação"_v);
        Gerador.GerarCampo<fcInteiro, u"cUFOrig", 2, 2>(u"LA20"_v, 1, o.cUFOrig, u"Código IBGE da UF"_v);
        Gerador.GerarCampo<fcDec4, u"pOrig", 1, 7>(u"LA21"_v, 1, o.pOrig,
                                                   u"Percentual originário para a UF"_v);
        Gerador.GerarGrupo<u"/origComb">();
    }
    if (lista.Count() > 30)
        AlertarLimite(u"LA18"_s, u"origComb"_s, kNumeroItem, 30);
}

void TNFeW::GerarDetProdCombICMS(int i)
{
    // Unlike the two ICMS groups after it, this one has no test for empty amounts. Once the old
    // layout is chosen it is written even if only the destination's amounts are filled, with its
    // own four values as zeros.
    const TICMSComb& c = NFe.Det[i].Prod.comb.ICMSComb;
    Gerador.GerarGrupo<u"ICMSComb">(u"L109"_v);
    Gerador.GerarCampo<fcDec2, u"vBCICMS", 1, 15>(u"L110"_v, 1, c.vBCICMS, u"BC do ICMS"_v);
    Gerador.GerarCampo<fcDec2, u"vICMS", 1, 15>(u"L111"_v, 1, c.vICMS, u"Valor do ICMS"_v);
    Gerador.GerarCampo<fcDec2, u"vBCICMSST", 1, 15>(u"L112"_v, 1, c.vBCICMSST, u"BC do ICMS ST retido"_v);
    Gerador.GerarCampo<fcDec2, u"vICMSST", 1, 15>(u"L113"_v, 1, c.vICMSST,
                                                  u"Valor do ICMS Substituição Tributaria"_v);
    Gerador.GerarGrupo<u"/ICMSComb">();
}

void TNFeW::GerarDetProdCombICMSInter(int i)
{
    const TICMSInter& c = NFe.Det[i].Prod.comb.ICMSInter;
    // The group is left out only when both amounts are zero or negative; with one of them
    // positive, both fields are passed as required.
    if (c.vBCICMSSTDest.bruto() <= 0 && c.vICMSSTDest.bruto() <= 0)
        return;
    Gerador.GerarGrupo<u"ICMSInter">(u"L114"_v);
    Gerador.GerarCampo<fcDec2, u"vBCICMSSTDest", 1, 15>(u"L115"_v, 1, c.vBCICMSSTDest,
                                                        u"BC do ICMS ST da UF de destino"_v);
    Gerador.GerarCampo<fcDec2, u"vICMSSTDest", 1, 15>(u"L116"_v, 1, c.vICMSSTDest,
                                                      u"Valor do ICMS Substituição Tributaria da UF de Destino"_v);
    Gerador.GerarGrupo<u"/ICMSInter">();
}

void TNFeW::GerarDetProdCombICMSCons(int i)
{
    const TICMSCons& c = NFe.Det[i].Prod.comb.ICMSCons;
    // A filled consumption state keeps the group even when both amounts are zero, because in the
    // old layout this is where the state is written.
    if (c.vBCICMSSTCons.bruto() <= 0 && c.vICMSSTCons.bruto() <= 0 && c.UFcons.isEmpty())
        return;
    Gerador.GerarGrupo<u"ICMSCons">(u"L117"_v);
    Gerador.GerarCampo<fcDec2, u"vBCICMSSTCons", 1, 15>(u"L118"_v, 1, c.vBCICMSSTCons,
                                                        u"Valor do ICMS ST da UF de consumo"_v);
    Gerador.GerarCampo<fcDec2, u"vICMSSTCons", 1, 15>(u"L119"_v, 1, c.vICMSSTCons,
                                                      u"Valor do ICMS Substituição Tributaria da UF de Consumo"_v);
    const QString descUF = u"Sigla da UF de consumo"_s;
    Gerador.GerarCampo<fcTexto, u"UFCons", 2, 2>(u"L120"_v, 1, c.UFcons, descUF);
    AlertarUF(Gerador, u"L120"_s, u"UFcons"_s, c.UFcons, descUF);
    Gerador.GerarGrupo<u"/ICMSCons">();
}

void TNFeW::GerarDetImposto(int i)
{
    // Writes the frame of the item's taxes and chooses between the service and the goods path. The
    // amounts themselves come from the sub-writers, whose order here is the order of their groups
    // in the document.
    const TImposto& imposto = NFe.Det[i].Imposto;
    Gerador.GerarGrupo<u"imposto">(u"M01"_v);
    Gerador.GerarCampo<fcDec2, u"vTotTrib", 1, 15>(u"M02"_v, 0, imposto.vTotTrib,
                                                   u"Valor Aproximado Total de Tributos"_v);
    // An item is a service when its ISSQN situation is set or, in versions above 3.00, when it
    // carries a service list code. At 3.00 itself the list code alone is not enough and the item
    // is taxed as goods.
    const bool servico = imposto.ISSQN.cSitTrib != istVazio ||
                         (Versao() > 3.00 && !imposto.ISSQN.cListServ.isEmpty());
    if (servico) {
        // A service gets ISSQN in place of ICMS and import tax, never both sets. From 3.00 on IPI
        // may accompany it and comes before ISSQN; older versions leave IPI out for services.
        if (Versao() >= 3.00)
            GerarIPI(i);
        GerarISSQN(i);
    } else {
        GerarICMS(i);
        GerarIPI(i);
        GerarII(i);
    }
    // PIS and COFINS, with their substitution groups, apply to goods and services alike, so they
    // stand after the choice above.
    GerarPIS(i);
    GerarPISST(i);
    GerarCOFINS(i);
    GerarCOFINSST(i);
    // The share for the destination state goes out only when its interstate sharing percentage is
    // positive; other filled amounts in that record do not trigger it. It has to come before the
    // closing tag because it is part of imposto.
    if (imposto.ICMSUFDest.pICMSInterPart.bruto() > 0)
        GerarICMSUFDest(i);
    Gerador.GerarGrupo<u"/imposto">();
}

} // namespace tavoren::nfe
