// Items of the NF-e writer: det, the product with its detail groups, and the frame of the item's taxes. The ICMS
// group is in NFeWIcms.cpp, the other taxes in NFeWImpostos.cpp.

#include "model/NFeW.h"

#include "Gtin.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeUtil.h"

#include <algorithm>
#include <array>
#include <iterator>

// Each field inlines the generator's direct path; past a certain size of function the compiler stops inlining
// even its smallest helpers (the buffer's room checks), so the product, written for every item, is flattened.
// The writers of its optional groups stay calls: they are rare.
#if defined(__GNUC__)
#define TAVOREN_ACHATAR __attribute__((flatten))
#define TAVOREN_FORA_DE_LINHA __attribute__((noinline))
#else
#define TAVOREN_ACHATAR
#define TAVOREN_FORA_DE_LINHA
#endif

namespace tavoren::nfe {

using namespace Qt::StringLiterals;

namespace {

const QString kConteudoInvalido = u"Conteúdo inválido"_s;
const QString kNumeroItem = u"Numero do item"_s;
const QString kSemGTIN = u"SEM GTIN"_s;

// `texto` without blanks at either end; a text with plain characters at both ends is its own result (no call).
TAVOREN_EM_LINHA QStringView Aparado(QStringView texto)
{
    if (texto.isEmpty())
        return texto;
    const char16_t primeiro = texto.front().unicode();
    const char16_t ultimo = texto.back().unicode();
    if (primeiro > u' ' && primeiro < 0x80 && ultimo > u' ' && ultimo < 0x80)
        return texto;
    return texto.trimmed();
}

// Whether `texto` holds digits only (or nothing): SomenteDigitos would give it back as it is.
TAVOREN_EM_LINHA bool SoDigitos(QStringView texto)
{
    for (const QChar c : texto)
        if (char16_t(c.unicode() - u'0') > 9)
            return false;
    return true;
}

// The digits of `texto`: the text itself when it has nothing else, else SomenteDigitos' copy in `outro`.
TAVOREN_EM_LINHA const QString& Digitos(const QString& texto, QString& outro)
{
    if (SoDigitos(texto))
        return texto;
    outro = SomenteDigitos(texto);
    return outro;
}

// How many digits `texto` has.
qsizetype ContarDigitos(QStringView texto)
{
    qsizetype n = 0;
    for (const QChar c : texto)
        n += char16_t(c.unicode() - u'0') <= 9;
    return n;
}

// The text of a value of a small enumeration, converted once per value (a reference: no copy at each item).
// `N` covers the usual values; any other is converted at the call, into `outro`.
template <typename E, std::size_t N, QString (*Texto)(E)>
const QString& TextoEnumerado(E valor, QString& outro)
{
    static const std::array<QString, N> textos = [] {
        std::array<QString, N> t;
        for (std::size_t k = 0; k < N; ++k)
            t[k] = Texto(E(k));
        return t;
    }();
    if (std::size_t(valor) < N)
        return textos[std::size_t(valor)];
    outro = Texto(valor);
    return outro;
}

// cEAN and cEANTrib: from 4.00 an empty code becomes "SEM GTIN" in the document; any other code but that one is
// checked as a GTIN.
TAVOREN_EM_LINHA void GerarCodigoBarras(TNFeW& w, QString& codigo, QAnyStringView ID, QAnyStringView tag,
                                        QAnyStringView descricao)
{
    QStringView valor = Aparado(codigo);
    if (valor.isEmpty() && w.Versao() >= 4.00) {
        codigo = kSemGTIN;
        valor = kSemGTIN;
    }
    w.Gerador.GerarCampo(fcTexto, ID, tag, 0, 14, 1, codigo, descricao);
    if (!valor.isEmpty() && valor != kSemGTIN) {
        const QString erro = documento::validarGtin(valor);
        if (!erro.isEmpty())
            w.Gerador.AdicionarAlerta(ID, tag, descricao, erro);
    }
}

} // namespace

void TNFeW::GerarDet()
{
    const int n = NFe.Det.Count();
    // The item's tag is built in place: "det nItem="<n>"". The caller numbers the items; the writer only writes
    // the number (digits need no escaping).
    static constexpr char16_t kInicio[] = u"det nItem=\"";
    constexpr qsizetype kTamanhoInicio = std::size(kInicio) - 1;
    char16_t tag[kTamanhoInicio + 13];
    std::copy_n(kInicio, kTamanhoInicio, tag);
    for (int i = 0; i < n; ++i) {
        const TDetCollectionItem& det = NFe.Det[i];
        char16_t digitos[12];
        char16_t* d = std::end(digitos);
        const int numero = det.Prod.nItem;
        unsigned resto = numero < 0 ? 0u - unsigned(numero) : unsigned(numero);
        do {
            *--d = char16_t(u'0' + resto % 10);
            resto /= 10;
        } while (resto);
        if (numero < 0)
            *--d = u'-';
        char16_t* fim = std::copy(d, std::end(digitos), tag + kTamanhoInicio);
        *fim++ = u'"';
        Gerador.GerarGrupo(QStringView(tag, fim), u"H01"_s);
        GerarDetProd(i);
        GerarDetImposto(i);
        if (det.pDevol.bruto() > 0)
            GerarImpostoDevol(i);
        Gerador.IDNivel = u"H01"_s;
        Gerador.GerarCampo(fcTexto, u"V01"_s, u"infAdProd"_s, 1, 500, 0, det.infAdProd,
                           u"Informações adicionais do Produto"_s);
        GerarObsItem(i);
        Gerador.GerarGrupo(u"/det"_s);
    }
    if (n > 990)
        AlertarLimite(u"H02"_s, u"nItem"_s, kNumeroItem, 990);
}

TAVOREN_ACHATAR void TNFeW::GerarDetProd(int i)
{
    TProd& prod = NFe.Det[i].Prod;
    const double versao = Versao();
    Gerador.GerarGrupo(u"prod"_s, u"I01"_s);
    Gerador.GerarCampo(fcTexto, u"I02"_s, u"cProd"_s, 1, 60, 1, prod.cProd, u"Código do produto ou serviço"_s);
    GerarCodigoBarras(*this, prod.cEAN, u"I03"_s, u"cEAN"_s, u"Código de Barra do Item"_s);
    Gerador.GerarCampo(fcTexto, u"I03a"_s, u"cBarra"_s, 3, 30, 0, prod.cBarra,
                       u"Código de Barras próprio ou de terceiros"_s);

    if (NFe.Ide.modelo == 65 && NFe.Ide.tpAmb == taHomologacao && prod.nItem == 1)
        Gerador.GerarCampo(fcTexto, u"I04"_s, u"xProd"_s, 1, 120, 1,
                           u"NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s,
                           u"Descrição do Produto ou Serviço"_s);
    else
        Gerador.GerarCampo(fcTexto, u"I04"_s, u"xProd"_s, 1, 120, 1, prod.xProd, u"Descrição do Produto ou Serviço"_s);

    Gerador.GerarCampo(fcTexto, u"I05"_s, u"NCM"_s, 2, 8, versao >= 2.00 ? 1 : 0, prod.NCM, u"Código NCM"_s);
    const qsizetype digitosNCM = ContarDigitos(prod.NCM);
    if (digitosNCM != 2 && digitosNCM != 8)
        Gerador.AdicionarAlerta(u"I05"_s, u"NCM"_s, u"Código NCM"_s, kConteudoInvalido);
    // Sub-writers of empty lists and groups write nothing: the checks here spare the calls.
    if (prod.NVE.Count() > 0)
        GerarDetProdNVE(i);

    QString digitos; // a value's digits when it has more than digits
    QString texto;   // an enumeration's text out of the usual values
    if (versao >= 4.00) {
        const QString& cest = Digitos(prod.CEST, digitos);
        if (!cest.isEmpty()) {
            Gerador.GerarCampo(fcTexto, u"I05c"_s, u"CEST"_s, 7, 7, 1, cest,
                               u"Código Identificador da Substitução Tributária"_s);
            Gerador.GerarCampo(fcTexto, u"I05d"_s, u"indEscala"_s, 1, 1, 0,
                               TextoEnumerado<TdfeIndEscala, 3, IndEscalaToStr>(prod.indEscala, texto),
                               u"Indicador de Escala de Produção"_s);
            Gerador.GerarCampo(fcTexto, u"I05e"_s, u"CNPJFab"_s, 14, 14, 0, prod.CNPJFab,
                               u"CNPJ do Fabricante da Mercadoria"_s);
        }
        Gerador.GerarCampo(fcTexto, u"I05f"_s, u"cBenef"_s, 8, 10, 0, prod.cBenef,
                           u"Código de Benefício Fiscal na UF aplicado ao item"_s);
        if (prod.CredPresumido.Count() > 0)
            GerarDetProdgCred(i);
    } else {
        Gerador.GerarCampo(fcTexto, u"I05w"_s, u"CEST"_s, 7, 7, 0, Digitos(prod.CEST, digitos),
                           u"Código Identificador da Substitução Tributária"_s);
    }

    Gerador.GerarCampo(fcTexto, u"I06"_s, u"EXTIPI"_s, 2, 3, 0, prod.EXTIPI, u"EX_TIPI"_s);
    Gerador.GerarCampo(fcDigitos, u"I08"_s, u"CFOP"_s, 4, 4, 1, Digitos(prod.CFOP, digitos), u"CFOP"_s);
    Gerador.GerarCampo(fcTexto, u"I09"_s, u"uCom"_s, 1, 6, 1, prod.uCom, u"Unidade Comercial"_s);
    Gerador.GerarCampo(fcDec4, u"I10"_s, u"qCom"_s, 0, 15, 1, prod.qCom, u"Quantidade Comercial"_s);
    // Unit values have ten places from 2.00: a constant kind lets the direct path unroll for it.
    const bool dezCasas = FormatoValor4ou10 == fcDec10;
    if (dezCasas)
        Gerador.GerarCampo(fcDec10, u"I10a"_s, u"vUnCom"_s, 0, 21, 1, prod.vUnCom,
                           u"Valor Unitário de Comercialização"_s);
    else
        Gerador.GerarCampo(FormatoValor4ou10, u"I10a"_s, u"vUnCom"_s, 0, 21, 1, prod.vUnCom,
                           u"Valor Unitário de Comercialização"_s);
    Gerador.GerarCampo(fcDec2, u"I11"_s, u"vProd"_s, 0, 15, 1, prod.vProd,
                       u"Valor Total Bruto dos Produtos ou Serviços"_s);
    GerarCodigoBarras(*this, prod.cEANTrib, u"I12"_s, u"cEANTrib"_s, u"Código de Barra do Item Tributação"_s);
    Gerador.GerarCampo(fcTexto, u"I12a"_s, u"cBarraTrib"_s, 3, 30, 0, prod.cBarraTrib,
                       u"Código de Barras próprio ou de terceiros (Tributação)"_s);
    Gerador.GerarCampo(fcTexto, u"I13"_s, u"uTrib"_s, 1, 6, 1, prod.uTrib, u"Unidade Tributável"_s);
    Gerador.GerarCampo(fcDec4, u"I14"_s, u"qTrib"_s, 0, 15, 1, prod.qTrib, u"Quantidade Tributável"_s);
    if (dezCasas)
        Gerador.GerarCampo(fcDec10, u"I14a"_s, u"vUnTrib"_s, 0, 21, 1, prod.vUnTrib,
                           u"Valor unitário de Tributação"_s);
    else
        Gerador.GerarCampo(FormatoValor4ou10, u"I14a"_s, u"vUnTrib"_s, 0, 21, 1, prod.vUnTrib,
                           u"Valor unitário de Tributação"_s);
    Gerador.GerarCampo(fcDec2, u"I15"_s, u"vFrete"_s, 0, 15, 0, prod.vFrete, u"Valor Total do Frete"_s);
    Gerador.GerarCampo(fcDec2, u"I16"_s, u"vSeg"_s, 0, 15, 0, prod.vSeg, u"Valor Total do Seguro"_s);
    Gerador.GerarCampo(fcDec2, u"I17"_s, u"vDesc"_s, 0, 15, 0, prod.vDesc, u"Valor do desconto"_s);
    Gerador.GerarCampo(fcDec2, u"I17a"_s, u"vOutro"_s, 0, 15, 0, prod.vOutro,
                       u"Outras Despesas Acessórias"_s);
    if (versao >= 2.00)
        Gerador.GerarCampo(fcTexto, u"I17b"_s, u"indTot"_s, 1, 1, 1,
                           TextoEnumerado<TdfeIndicadorTotal, 2, IndTotToStr>(prod.indTot, texto),
                           u"Indicador de soma no total da NFe"_s);

    if (prod.DI.Count() > 0)
        GerarDetProdDI(i);
    if (prod.detExport.Count() > 0)
        GerarDetProddetExport(i);

    Gerador.GerarCampo(fcTexto, u"I30"_s, u"xPed"_s, 1, 15, 0, prod.xPed, u"Pedido"_s);
    Gerador.GerarCampo(fcTexto, u"I31"_s, u"nItemPed"_s, 1, 6, 0, Digitos(prod.nItemPed, digitos),
                       u"Item do Pedido de Compra da DI – adição"_s);
    Gerador.GerarCampo(fcTexto, u"I70"_s, u"nFCI"_s, 36, 36, 0, prod.nFCI, u"Número de Controle da FCI"_s);
    if (versao >= 4.00 && prod.rastro.Count() > 0)
        GerarDetProdRastro(i);
    if (!Aparado(prod.veicProd.chassi).isEmpty())
        GerarDetProdVeicProd(i);
    if (prod.med.Count() > 0)
        GerarDetProdMed(i);
    if (prod.arma.Count() > 0)
        GerarDetProdArma(i);
    if (prod.comb.cProdANP > 0)
        GerarDetProdComb(i);

    Gerador.GerarCampo(fcTexto, u"L109"_s, u"nRECOPI"_s, 20, 20, 0, prod.nRECOPI, u"Número do RECOPI"_s);
    const QStringView recopi = Aparado(prod.nRECOPI);
    if (!recopi.isEmpty() && !ValidarRECOPI(recopi.size() == prod.nRECOPI.size() ? prod.nRECOPI : recopi.toString()))
        Gerador.AdicionarAlerta(u"L109"_s, u"nRECOPI"_s, u"Número do RECOPI"_s, kConteudoInvalido);

    Gerador.GerarGrupo(u"/prod"_s);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdNVE(int i)
{
    const TNVECollection& lista = NFe.Det[i].Prod.NVE;
    const QString descricao = u"Nomenclatura de Valor Aduaneiro e Estatística"_s;
    for (const TNVECollectionItem& nve : lista) {
        Gerador.GerarCampo(fcTexto, u"I05a"_s, u"NVE"_s, 6, 6, 0, nve.NVE, descricao);
        if (!ValidarNVE(nve.NVE))
            Gerador.AdicionarAlerta(u"I05a"_s, u"NVE"_s, descricao, kConteudoInvalido);
    }
    if (lista.Count() > 8)
        AlertarLimite(u"I05a"_s, u"NVE"_s, kNumeroItem, 8);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdgCred(int i)
{
    const TCredPresumidoCollection& lista = NFe.Det[i].Prod.CredPresumido;
    for (const TCredPresumidoCollectionItem& c : lista) {
        Gerador.GerarGrupo(u"gCred"_s, u"I05g"_s);
        Gerador.GerarCampo(fcTexto, u"I05h"_s, u"cCredPresumido"_s, 8, 10, 1, c.cCredPresumido,
                           u"Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"_s);
        Gerador.GerarCampo(FormatoAliquota, u"I05i"_s, u"pCredPresumido"_s, 1, TamanhoAliquota, 1, c.pCredPresumido,
                           u"Percentual do Crédito Presumido"_s);
        Gerador.GerarCampo(fcDec2, u"I05j"_s, u"vCredPresumido"_s, 1, 15, 1, c.vCredPresumido,
                           u"Valor do Crédito Presumido"_s);
        Gerador.GerarGrupo(u"/gCred"_s);
    }
    if (lista.Count() > 4)
        AlertarLimite(u"I05g"_s, u"gCred"_s, kNumeroItem, 4);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdDI(int i)
{
    const TDICollection& lista = NFe.Det[i].Prod.DI;
    const double versao = Versao();
    for (int j = 0; j < lista.Count(); ++j) {
        const TDICollectionItem& di = lista[j];
        Gerador.GerarGrupo(u"DI"_s, u"I18"_s);
        Gerador.GerarCampo(fcTexto, u"I19"_s, u"nDI"_s, 1, 15, 1, di.nDI,
                           u"Numero do Documento de Importação DI/DSI/DA"_s);
        Gerador.GerarCampo(fcData, u"I20"_s, u"dDI"_s, 10, 10, 1, di.dDI, u"Data de registro da DI/DSI/DA"_s);
        Gerador.GerarCampo(fcTexto, u"I21"_s, u"xLocDesemb"_s, 1, 60, 1, di.xLocDesemb, u"Local de Desembaraço"_s);
        const QString descUF = u"Sigla da UF onde ocorreu o Desembaraço Aduaneiro"_s;
        Gerador.GerarCampo(fcTexto, u"I22"_s, u"UFDesemb"_s, 2, 2, 1, di.UFDesemb, descUF);
        if (!ValidarUF(di.UFDesemb))
            Gerador.AdicionarAlerta(u"I22"_s, u"UFDesemb"_s, descUF, kConteudoInvalido);
        Gerador.GerarCampo(fcData, u"I23"_s, u"dDesemb"_s, 10, 10, 1, di.dDesemb, u"Data do Desembaraço Aduaneiro"_s);
        if (versao >= 3.00) {
            Gerador.GerarCampo(fcTexto, u"I23a"_s, u"tpViaTransp"_s, 1, 2, 1, TipoViaTranspToStr(di.tpViaTransp),
                               u"Via de Transporte Internacional"_s);
            // AFRMM is due on maritime transport only.
            Gerador.GerarCampo(fcDec2, u"I23b"_s, u"vAFRMM"_s, 0, 15, di.tpViaTransp == tvt1 ? 1 : 0,
                               di.vAFRMM, u"Valor da AFRMM"_s);
            Gerador.GerarCampo(fcTexto, u"I23c"_s, u"tpIntermedio"_s, 1, 1, 1, TipoIntermedioToStr(di.tpIntermedio),
                               u"Forma de Importação"_s);
            Gerador.GerarCampoCNPJCPF(u"I23d"_s, u"I23d1"_s, di.CNPJ, false, true);
            Gerador.GerarCampo(fcTexto, u"I23e"_s, u"UFTerceiro"_s, 2, 2, 0, di.UFTerceiro, u"Sigla da UF"_s);
            if (!di.UFTerceiro.isEmpty() && !ValidarUF(di.UFTerceiro))
                Gerador.AdicionarAlerta(u"I23e"_s, u"UFTerceiro"_s, u"Sigla da UF"_s, kConteudoInvalido);
        }
        Gerador.GerarCampo(fcTexto, u"I24"_s, u"cExportador"_s, 1, 60, 1, di.cExportador, u"Código do exportador"_s);
        GerarDetProdDIadi(i, j);
        Gerador.GerarGrupo(u"/DI"_s);
    }
    if (lista.Count() > 100)
        AlertarLimite(u"I18"_s, u"DI"_s, kNumeroItem, 100);
}

// Drawback number: written when filled, alerted when its check refuses it.
static void GerarNDraw(TGerador& g, const QString& ID, const QString& nDraw)
{
    const QString descricao = u"Número do Drawback"_s;
    g.GerarCampo(fcTexto, ID, u"nDraw"_s, 1, 20, 0, nDraw, descricao);
    const QString valor = nDraw.trimmed();
    if (!valor.isEmpty() && !ValidarDrawback(valor))
        g.AdicionarAlerta(ID, u"nDraw"_s, descricao, kConteudoInvalido);
}

void TNFeW::GerarDetProdDIadi(int i, int j)
{
    const TAdiCollection& lista = NFe.Det[i].Prod.DI[j].adi;
    for (const TAdiCollectionItem& adi : lista) {
        Gerador.GerarGrupo(u"adi"_s, u"I25"_s);
        Gerador.GerarCampo(fcInteiro, u"I26"_s, u"nAdicao"_s, 1, 3, 0, adi.nAdicao, u"Numero da Adição"_s);
        Gerador.GerarCampo(fcInteiro, u"I27"_s, u"nSeqAdic"_s, 1, 5, 1, adi.nSeqAdic,
                           u"Numero seqüencial do item dentro da adição"_s);
        Gerador.GerarCampo(fcTexto, u"I28"_s, u"cFabricante"_s, 1, 60, 1, adi.cFabricante, u"Fabricante"_s);
        Gerador.GerarCampo(fcDec2, u"I29"_s, u"vDescDI"_s, 0, 15, 0, adi.vDescDI,
                           u"Valor do desconto do item da DI – adição"_s);
        GerarNDraw(Gerador, u"I29a"_s, adi.nDraw);
        Gerador.GerarGrupo(u"/adi"_s);
    }
    if (lista.Count() > 999)
        AlertarLimite(u"I25"_s, u"adi"_s, kNumeroItem, 999);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProddetExport(int i)
{
    const TdetExportCollection& lista = NFe.Det[i].Prod.detExport;
    for (const TdetExportCollectionItem& e : lista) {
        Gerador.GerarGrupo(u"detExport"_s, u"I50"_s);
        GerarNDraw(Gerador, u"I51"_s, e.nDraw);
        if (!e.nRE.isEmpty() || !e.chNFe.isEmpty()) {
            Gerador.GerarGrupo(u"exportInd"_s, u"I52"_s);
            const QString descRE = u"Número do Registro de Exportação"_s;
            Gerador.GerarCampo(fcTexto, u"I53"_s, u"nRE"_s, 0, 12, 1, e.nRE, descRE);
            if (!ValidarNRE(e.nRE.trimmed()))
                Gerador.AdicionarAlerta(u"I53"_s, u"nRE"_s, descRE, kConteudoInvalido);
            const QString descChave = u"Chave de acesso das NF-e referenciadas"_s;
            const QString chave = SomenteDigitos(e.chNFe);
            Gerador.GerarCampo(fcDigitos, u"I54"_s, u"chNFe"_s, 44, 44, 1, chave, descChave);
            if (!ValidarChaveAcessoDFe(chave))
                Gerador.AdicionarAlerta(u"I54"_s, u"chNFe"_s, descChave, kConteudoInvalido);
            Gerador.GerarCampo(fcDec4, u"I55"_s, u"qExport"_s, 0, 15, 1, e.qExport, u"Qtde Exportada"_s);
            Gerador.GerarGrupo(u"/exportInd"_s);
        }
        Gerador.GerarGrupo(u"/detExport"_s);
    }
    if (lista.Count() > 500)
        AlertarLimite(u"I50"_s, u"detExport"_s, kNumeroItem, 500);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdRastro(int i)
{
    const TRastroCollection& lista = NFe.Det[i].Prod.rastro;
    for (const TRastroCollectionItem& r : lista) {
        Gerador.GerarGrupo(u"rastro"_s, u"I80"_s);
        Gerador.GerarCampo(fcTexto, u"I81"_s, u"nLote"_s, 1, 20, 1, r.nLote, u"Número do Lote do medicamento"_s);
        Gerador.GerarCampo(fcDec3, u"I82"_s, u"qLote"_s, 0, 11, 1, r.qLote,
                           u"Quantidade de produto no Lote do medicamento"_s);
        Gerador.GerarCampo(fcData, u"I83"_s, u"dFab"_s, 10, 10, 1, r.dFab, u"Data de fabricação"_s);
        Gerador.GerarCampo(fcData, u"I84"_s, u"dVal"_s, 10, 10, 1, r.dVal, u"Data de validade"_s);
        Gerador.GerarCampo(fcTexto, u"I85"_s, u"cAgreg"_s, 1, 20, 0, r.cAgreg, u"Código de Agregação"_s);
        Gerador.GerarGrupo(u"/rastro"_s);
    }
    if (lista.Count() > 500)
        AlertarLimite(u"I80"_s, u"rastro"_s, kNumeroItem, 500);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdVeicProd(int i)
{
    const TveicProd& v = NFe.Det[i].Prod.veicProd;
    if (Aparado(v.chassi).isEmpty())
        return;
    const bool desde200 = Versao() >= 2.00;
    Gerador.GerarGrupo(u"veicProd"_s, u"J01"_s);
    Gerador.GerarCampo(fcTexto, u"J02"_s, u"tpOp"_s, 1, 1, 1, TpOpToStr(v.tpOp), u"Tipo da operação"_s);
    Gerador.GerarCampo(fcTexto, u"J03"_s, u"chassi"_s, 17, 17, 1, v.chassi, u"Número do chassi"_s);
    Gerador.GerarCampo(fcTexto, u"J04"_s, u"cCor"_s, 1, 4, 1, v.cCor, u"Cor do Veículo"_s);
    Gerador.GerarCampo(fcTexto, u"J05"_s, u"xCor"_s, 1, 40, 1, v.xCor, u"Descrição da Cor"_s);
    Gerador.GerarCampo(fcTexto, u"J06"_s, u"pot"_s, 1, 4, 1, v.pot, u"Potência Motor"_s);
    if (desde200)
        Gerador.GerarCampo(fcTexto, u"J07"_s, u"cilin"_s, 1, 4, 1, v.cilin, u"Cilindradas"_s);
    else
        Gerador.GerarCampo(fcTexto, u"J07"_s, u"CM3"_s, 4, 4, 1, v.cilin, u"Cilindradas"_s);
    Gerador.GerarCampo(fcTexto, u"J08"_s, u"pesoL"_s, 0, 9, 1, v.pesoL, u"Peso Líquido (em kg)"_s);
    Gerador.GerarCampo(fcTexto, u"J09"_s, u"pesoB"_s, 0, 9, 1, v.pesoB, u"Peso Bruto (em kg)"_s);
    Gerador.GerarCampo(fcTexto, u"J10"_s, u"nSerie"_s, 0, 9, 1, v.nSerie, u"Número de série"_s);
    Gerador.GerarCampo(fcTexto, u"J11"_s, u"tpComb"_s, 1, 2, 1, v.tpComb, u"Tipo de combustível"_s);
    Gerador.GerarCampo(fcTexto, u"J12"_s, u"nMotor"_s, 0, 21, 1, v.nMotor, u"Número de Motor"_s);
    if (desde200)
        Gerador.GerarCampo(fcTexto, u"J13"_s, u"CMT"_s, 1, 9, 1, v.CMT, u"Capacidade Máxima de Tração"_s);
    else
        Gerador.GerarCampo(fcTexto, u"J13"_s, u"CMKG"_s, 9, 9, 1, v.CMT, u"Capacidade Máxima de Tração"_s);
    Gerador.GerarCampo(fcTexto, u"J14"_s, u"dist"_s, 0, 4, 1, v.dist, u"Distância entre os eixos"_s);
    Gerador.GerarCampo(fcInteiro, u"J16"_s, u"anoMod"_s, 0, 4, 1, v.anoMod, u"Ano do Modelo de Fabricação"_s);
    Gerador.GerarCampo(fcInteiro, u"J17"_s, u"anoFab"_s, 0, 4, 1, v.anoFab, u"Ano de Fabricação"_s);
    Gerador.GerarCampo(fcTexto, u"J18"_s, u"tpPint"_s, 0, 1, 1, v.tpPint, u"Tipo de Pintura"_s);
    Gerador.GerarCampo(fcInteiro, u"J19"_s, u"tpVeic"_s, 0, 2, 1, v.tpVeic, u"Tipo de Veículo"_s);
    Gerador.GerarCampo(fcInteiro, u"J20"_s, u"espVeic"_s, 0, 1, 1, v.espVeic, u"Espécie de veículo"_s);
    Gerador.GerarCampo(fcTexto, u"J21"_s, u"VIN"_s, 0, 1, 1, v.VIN, u"Condição do VIN"_s);
    Gerador.GerarCampo(fcTexto, u"J22"_s, u"condVeic"_s, 0, 1, 1, CondVeicToStr(v.condVeic),
                       u"Condições do Veículo"_s);
    Gerador.GerarCampo(fcTexto, u"J23"_s, u"cMod"_s, 0, 6, 1, v.cMod, u"Modelo do Veículo"_s);
    if (desde200) {
        Gerador.GerarCampo(fcTexto, u"J24"_s, u"cCorDENATRAN"_s, 0, 2, 1, v.cCorDENATRAN,
                           u"Código da Cor DENATRAN"_s);
        Gerador.GerarCampo(fcInteiro, u"J25"_s, u"lota"_s, 1, 3, 1, v.lota, u"Indicador de lotação"_s);
        Gerador.GerarCampo(fcInteiro, u"J26"_s, u"tpRest"_s, 1, 1, 1, v.tpRest, u"Restrição"_s);
    }
    Gerador.GerarGrupo(u"/veicProd"_s);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdMed(int i)
{
    const TmedCollection& lista = NFe.Det[i].Prod.med;
    const bool desde400 = Versao() >= 4.00;
    for (const TmedCollectionItem& m : lista) {
        Gerador.GerarGrupo(u"med"_s, u"K01"_s);
        if (desde400) {
            const QString descricao = u"Código de Produto da ANVISA"_s;
            Gerador.GerarCampo(fcTexto, u"K01a"_s, u"cProdANVISA"_s, 6, 13, 1, m.cProdANVISA, descricao);
            const QString codigo = m.cProdANVISA.trimmed();
            // Six characters are allowed only for the exemption mark.
            if (codigo.size() == 6 && codigo != u"ISENTO"_s)
                Gerador.AdicionarAlerta(u"K01a"_s, u"cProdANVISA"_s, descricao, u"Valor inválido."_s);
            Gerador.GerarCampo(fcTexto, u"K01b"_s, u"xMotivoIsencao"_s, 1, 255, 0, m.xMotivoIsencao,
                               u"Motivo da isenção do registro na ANVISA"_s);
        } else {
            Gerador.GerarCampo(fcTexto, u"K02"_s, u"nLote"_s, 1, 20, 1, m.nLote, u"Número do Lote do medicamento"_s);
            Gerador.GerarCampo(fcDec3, u"K03"_s, u"qLote"_s, 0, 11, 1, m.qLote,
                               u"Quantidade de produto no Lote do medicamento"_s);
            Gerador.GerarCampo(fcData, u"K04"_s, u"dFab"_s, 10, 10, 1, m.dFab, u"Data de fabricação"_s);
            Gerador.GerarCampo(fcData, u"K05"_s, u"dVal"_s, 10, 10, 1, m.dVal, u"Data de validade"_s);
        }
        Gerador.GerarCampo(fcDec2, u"K06"_s, u"vPMC"_s, 0, 15, 1, m.vPMC,
                           u"Preço Máximo ao Consumidor"_s);
        Gerador.GerarGrupo(u"/med"_s);
    }
    const int limite = desde400 ? 1 : 500;
    if (lista.Count() > limite)
        AlertarLimite(u"K01"_s, u"med"_s, kNumeroItem, limite);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdArma(int i)
{
    const TarmaCollection& lista = NFe.Det[i].Prod.arma;
    for (const TarmaCollectionItem& a : lista) {
        Gerador.GerarGrupo(u"arma"_s, u"L01"_s);
        Gerador.GerarCampo(fcTexto, u"L02"_s, u"tpArma"_s, 1, 1, 1, TpArmaToStr(a.tpArma),
                           u"Indicador do tipo de arma de fogo"_s);
        Gerador.GerarCampo(fcTexto, u"L03"_s, u"nSerie"_s, 1, 15, 1, a.nSerie, u"Número de série"_s);
        Gerador.GerarCampo(fcTexto, u"L04"_s, u"nCano"_s, 1, 15, 1, a.nCano, u"Numero de série do cano"_s);
        Gerador.GerarCampo(fcTexto, u"L05"_s, u"descr"_s, 1, 256, 1, a.descr, u"Descrição completa"_s);
        Gerador.GerarGrupo(u"/arma"_s);
    }
    if (lista.Count() > 500)
        AlertarLimite(u"L01"_s, u"arma"_s, kNumeroItem, 500);
}

// A state abbreviation that ValidarUF refuses.
static void AlertarUF(TGerador& g, const QString& ID, const QString& tag, const QString& uf, const QString& descricao)
{
    if (!ValidarUF(uf))
        g.AdicionarAlerta(ID, tag, descricao, kConteudoInvalido);
}

TAVOREN_FORA_DE_LINHA void TNFeW::GerarDetProdComb(int i)
{
    const TComb& comb = NFe.Det[i].Prod.comb;
    if (comb.cProdANP <= 0)
        return;
    const double versao = Versao();
    Gerador.GerarGrupo(u"comb"_s, u"L01"_s);
    Gerador.GerarCampo(fcInteiro, u"L102"_s, u"cProdANP"_s, 9, 9, 1, comb.cProdANP, u"Código do produto ANP"_s);
    if (versao >= 4.00) {
        Gerador.GerarCampo(fcTexto, u"LA03"_s, u"descANP"_s, 2, 95, 1, comb.descANP,
                           u"Descrição do produto conforme ANP"_s);
        if (comb.cProdANP == 210203001) { // liquefied petroleum gas
            // A whole 100 is written with two places, optional; any other share with four, required.
            const auto percentual = [this](const QString& ID, const QString& tag, Currency valor,
                                           const QString& descricao) {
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
            Gerador.GerarCampo(fcDec2, u"LA03d"_s, u"vPart"_s, 1, 15, 1, comb.vPart, u"Valor de partida"_s);
        }
    } else {
        Gerador.GerarCampo(fcDec4, u"L102a"_s, u"pMixGN"_s, 0, 6, 0, comb.pMixGN,
                           u"Percentual de Gás Natural"_s);
    }
    if (!comb.CODIF.trimmed().isEmpty())
        Gerador.GerarCampo(fcDigitos, u"L103"_s, u"CODIF"_s, 0, 21, 1, comb.CODIF,
                           u"Código de autorização / registro do CODIF"_s);
    if (!comb.qTemp.IsZero())
        Gerador.GerarCampo(fcDec4, u"L104"_s, u"qTemp"_s, 1, 16, 1, comb.qTemp,
                           u"Quantidade de combustível faturada à temperatura ambiente."_s);

    const bool semICMSAntigo = comb.ICMSComb.vBCICMS.bruto() <= 0 && comb.ICMSComb.vICMS.bruto() <= 0 &&
                               comb.ICMSComb.vBCICMSST.bruto() <= 0 && comb.ICMSComb.vICMSST.bruto() <= 0 &&
                               comb.ICMSInter.vBCICMSSTDest.bruto() <= 0 && comb.ICMSInter.vICMSSTDest.bruto() <= 0 &&
                               comb.ICMSCons.vBCICMSSTCons.bruto() <= 0 && comb.ICMSCons.vICMSSTCons.bruto() <= 0;
    if (versao >= 2.00 || semICMSAntigo) {
        const QString descUF = u"Sigla da UF de consumo"_s;
        Gerador.GerarCampo(fcTexto, u"L120"_s, u"UFCons"_s, 2, 2, 1, comb.UFcons, descUF);
        AlertarUF(Gerador, u"L120"_s, u"UFcons"_s, comb.UFcons, descUF);
        GerarDetProdCombCIDE(i);
        if (comb.encerrante.nBico > 0)
            GerarDetProdCombEncerrante(i);
        Gerador.GerarCampo(fcDec4, u"LA17"_s, u"pBio"_s, 1, 7, 0, comb.pBio,
                           u"Percentual do índice de mistura do Biodiesel"_s);
        if (comb.origComb.Count() > 0)
            GerarDetProdCombOrigComb(i);
    } else {
        GerarDetProdCombCIDE(i);
        GerarDetProdCombICMS(i);
        GerarDetProdCombICMSInter(i);
        GerarDetProdCombICMSCons(i);
    }
    Gerador.GerarGrupo(u"/comb"_s);
}

void TNFeW::GerarDetProdCombCIDE(int i)
{
    const TCIDE& cide = NFe.Det[i].Prod.comb.CIDE;
    if (cide.qBCProd.bruto() <= 0 && cide.vAliqProd.bruto() <= 0 && cide.vCIDE.bruto() <= 0)
        return;
    Gerador.GerarGrupo(u"CIDE"_s, u"L105"_s);
    Gerador.GerarCampo(fcDec4, u"L106"_s, u"qBCProd"_s, 1, 16, 1, cide.qBCProd, u"BC da CIDE"_s);
    Gerador.GerarCampo(fcDec4, u"L107"_s, u"vAliqProd"_s, 1, 15, 1, cide.vAliqProd,
                       u"Valor da alíquota (em reais)"_s);
    Gerador.GerarCampo(fcDec2, u"L108"_s, u"vCIDE"_s, 1, 15, 1, cide.vCIDE, u"Valor da CIDE"_s);
    Gerador.GerarGrupo(u"/CIDE"_s);
}

void TNFeW::GerarDetProdCombEncerrante(int i)
{
    const Tencerrante& e = NFe.Det[i].Prod.comb.encerrante;
    Gerador.GerarGrupo(u"encerrante"_s, u"LA11"_s);
    Gerador.GerarCampo(fcInteiro, u"LA12"_s, u"nBico"_s, 1, 3, 1, e.nBico, u"Número de identificação do bico"_s);
    Gerador.GerarCampo(fcInteiro, u"LA13"_s, u"nBomba"_s, 1, 3, 0, e.nBomba, u"Número de identificação da bomba"_s);
    Gerador.GerarCampo(fcInteiro, u"LA14"_s, u"nTanque"_s, 1, 3, 1, e.nTanque, u"Número de identificação do tanque"_s);
    Gerador.GerarCampo(fcDec3, u"LA15"_s, u"vEncIni"_s, 1, 15, 1, e.vEncIni,
                       u"Valor do Encerrante no início do abastecimento"_s);
    Gerador.GerarCampo(fcDec3, u"LA16"_s, u"vEncFin"_s, 1, 15, 1, e.vEncFin,
                       u"Valor do Encerrante no final do abastecimento"_s);
    Gerador.GerarGrupo(u"/encerrante"_s);
}

void TNFeW::GerarDetProdCombOrigComb(int i)
{
    const TorigCombCollection& lista = NFe.Det[i].Prod.comb.origComb;
    for (const TorigCombCollectionItem& o : lista) {
        Gerador.GerarGrupo(u"origComb"_s, u"LA18"_s);
        Gerador.GerarCampo(fcTexto, u"LA19"_s, u"indImport"_s, 1, 1, 1, IndImportToStr(o.indImport),
                           u"indicador de importação"_s);
        Gerador.GerarCampo(fcInteiro, u"LA20"_s, u"cUFOrig"_s, 2, 2, 1, o.cUFOrig, u"Código IBGE da UF"_s);
        Gerador.GerarCampo(fcDec4, u"LA21"_s, u"pOrig"_s, 1, 7, 1, o.pOrig,
                           u"Percentual originário para a UF"_s);
        Gerador.GerarGrupo(u"/origComb"_s);
    }
    if (lista.Count() > 30)
        AlertarLimite(u"LA18"_s, u"origComb"_s, kNumeroItem, 30);
}

void TNFeW::GerarDetProdCombICMS(int i)
{
    const TICMSComb& c = NFe.Det[i].Prod.comb.ICMSComb;
    Gerador.GerarGrupo(u"ICMSComb"_s, u"L109"_s);
    Gerador.GerarCampo(fcDec2, u"L110"_s, u"vBCICMS"_s, 1, 15, 1, c.vBCICMS, u"BC do ICMS"_s);
    Gerador.GerarCampo(fcDec2, u"L111"_s, u"vICMS"_s, 1, 15, 1, c.vICMS, u"Valor do ICMS"_s);
    Gerador.GerarCampo(fcDec2, u"L112"_s, u"vBCICMSST"_s, 1, 15, 1, c.vBCICMSST, u"BC do ICMS ST retido"_s);
    Gerador.GerarCampo(fcDec2, u"L113"_s, u"vICMSST"_s, 1, 15, 1, c.vICMSST,
                       u"Valor do ICMS Substituição Tributaria"_s);
    Gerador.GerarGrupo(u"/ICMSComb"_s);
}

void TNFeW::GerarDetProdCombICMSInter(int i)
{
    const TICMSInter& c = NFe.Det[i].Prod.comb.ICMSInter;
    if (c.vBCICMSSTDest.bruto() <= 0 && c.vICMSSTDest.bruto() <= 0)
        return;
    Gerador.GerarGrupo(u"ICMSInter"_s, u"L114"_s);
    Gerador.GerarCampo(fcDec2, u"L115"_s, u"vBCICMSSTDest"_s, 1, 15, 1, c.vBCICMSSTDest,
                       u"BC do ICMS ST da UF de destino"_s);
    Gerador.GerarCampo(fcDec2, u"L116"_s, u"vICMSSTDest"_s, 1, 15, 1, c.vICMSSTDest,
                       u"Valor do ICMS Substituição Tributaria da UF de Destino"_s);
    Gerador.GerarGrupo(u"/ICMSInter"_s);
}

void TNFeW::GerarDetProdCombICMSCons(int i)
{
    const TICMSCons& c = NFe.Det[i].Prod.comb.ICMSCons;
    if (c.vBCICMSSTCons.bruto() <= 0 && c.vICMSSTCons.bruto() <= 0 && c.UFcons.isEmpty())
        return;
    Gerador.GerarGrupo(u"ICMSCons"_s, u"L117"_s);
    Gerador.GerarCampo(fcDec2, u"L118"_s, u"vBCICMSSTCons"_s, 1, 15, 1, c.vBCICMSSTCons,
                       u"Valor do ICMS ST da UF de consumo"_s);
    Gerador.GerarCampo(fcDec2, u"L119"_s, u"vICMSSTCons"_s, 1, 15, 1, c.vICMSSTCons,
                       u"Valor do ICMS Substituição Tributaria da UF de Consumo"_s);
    const QString descUF = u"Sigla da UF de consumo"_s;
    Gerador.GerarCampo(fcTexto, u"L120"_s, u"UFCons"_s, 2, 2, 1, c.UFcons, descUF);
    AlertarUF(Gerador, u"L120"_s, u"UFcons"_s, c.UFcons, descUF);
    Gerador.GerarGrupo(u"/ICMSCons"_s);
}

void TNFeW::GerarDetImposto(int i)
{
    const TImposto& imposto = NFe.Det[i].Imposto;
    Gerador.GerarGrupo(u"imposto"_s, u"M01"_s);
    Gerador.GerarCampo(fcDec2, u"M02"_s, u"vTotTrib"_s, 1, 15, 0, imposto.vTotTrib,
                       u"Valor Aproximado Total de Tributos"_s);
    const bool servico = imposto.ISSQN.cSitTrib != istVazio ||
                         (Versao() > 3.00 && !imposto.ISSQN.cListServ.isEmpty());
    if (servico) {
        if (Versao() >= 3.00)
            GerarIPI(i);
        GerarISSQN(i);
    } else {
        GerarICMS(i);
        GerarIPI(i);
        GerarII(i);
    }
    GerarPIS(i);
    GerarPISST(i);
    GerarCOFINS(i);
    GerarCOFINSST(i);
    if (imposto.ICMSUFDest.pICMSInterPart.bruto() > 0)
        GerarICMSUFDest(i);
    Gerador.GerarGrupo(u"/imposto"_s);
}

} // namespace tavoren::nfe
