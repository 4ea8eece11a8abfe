// The print bases: settings and number formats shared by every print, the DANFE texts and entry points, the link
// to the NF-e component, and the texts the DANFE composes from several fields of the note.

#include "DANFeTeste.h"
#include "dfe/Configuracoes.h"
#include "dfe/DFeUtil.h"
#include "nfe/danfe/NFeDANFEClass.h"
#include "nfe/model/NFeException.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Returns the message of the EVUVuException that f throws, or an empty text when f returns
// normally. Comparing the result with a non-empty text therefore catches both a wrong message and
// a missing exception. Derived types such as EVUVuNFeException are caught too; another exception
// type passes through and fails the test.
QString Erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVUVuException& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(DFeReportTest, DecimalPlacesAreClampedAndNumbersAreBrazilian)
{
    dfe::TVUVuDFeReport r;
    // The setters clamp instead of rejecting: 7 places for the quantity become 4, 12 for the unit
    // value become 10, and -1 becomes 0.
    r.CasasDecimais.setqCom(7);
    r.CasasDecimais.setvUnCom(12);
    r.CasasDecimais.setAliquota(-1);
    EXPECT_EQ(r.CasasDecimais.qCom(), 4);
    EXPECT_EQ(r.CasasDecimais.vUnCom(), 10);
    EXPECT_EQ(r.CasasDecimais.Aliquota(), 0);

    // Whatever the machine's locale says.
    const QLocale anterior;
    // United States English swaps the two separators compared with Brazilian numbers, so a
    // formatter that leaned on the default locale would give 1,234.50. The report is created after
    // the switch, which also covers a locale picked up in the constructor.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    dfe::TVUVuDFeReport q;
    const struct {
        double valor;
        bool forcar;
        const char* esperado;
    } casos[] = {{2, false, "2"}, {2, true, "2,00"}, {1234.5, false, "1.234,50"}, {-1.5, false, "-1,5"},
                 {1234567.891, true, "1.234.567,89"}};
    // The flag forces the decimals: 2 comes out as "2" without it and "2,00" with it. 1234567.891
    // is rounded to the two default places and grouped by dots.
    for (const auto& c : casos)
        EXPECT_EQ(q.FormatarQuantidade(c.valor, c.forcar), QString::fromUtf8(c.esperado)) << c.valor;
    EXPECT_EQ(q.FormatarValorUnitario(3), "3,00");
    EXPECT_EQ(q.FormatarAliquota(18), "18,00");
    // With zero places the value is rounded and the separator goes too: 2.6 gives "3", even with
    // the decimals forced.
    q.CasasDecimais.setqCom(0);
    EXPECT_EQ(q.FormatarQuantidade(2.6, true), "3");
    // In mask mode the unit value follows MaskvUnCom, not the vUnCom count. The dot in the mask
    // marks the decimal position and is printed as a comma, so the four zeros turn 3 into
    // "3,0000".
    q.CasasDecimais.Formato = dfe::tdetMascara;
    q.CasasDecimais.MaskvUnCom = QStringLiteral(",0.0000");
    EXPECT_EQ(q.FormatarValorUnitario(3), "3,0000");
    EXPECT_EQ(FormatarDataHoraBR(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))), "05/03/2024 14:05:09");
    // The default locale belongs to the whole process, so it has to be put back for the tests that
    // follow. The checks above are EXPECT, which do not leave the function, so a failed one still
    // gets here.
    QLocale::setDefault(anterior);
}

TEST(DFeReportTest, PdfFolderDocumentNameAndCopies)
{
    dfe::TVUVuDFeReport r;
    // With no path set, the folder is "pdf" under the program folder. The getter returns it with a
    // closing slash.
    EXPECT_EQ(r.PathPDF(), QDir(dfe::PastaProgramaDFe()).filePath(QStringLiteral("pdf")) + QLatin1Char('/'));

    // A path that ends in a .pdf name is split in two: the folder goes to PathPDF and the name to
    // NomeDocumento.
    r.setPathPDF(QStringLiteral("/tmp/docs/danfe.pdf"));
    EXPECT_EQ(r.PathPDF(), "/tmp/docs/");
    EXPECT_EQ(r.NomeDocumento(), "danfe.pdf");
    // Without a .pdf ending the whole text is taken as a folder, and the document name set before
    // stays.
    r.setPathPDF(QStringLiteral("/tmp/outra"));
    EXPECT_EQ(r.PathPDF(), "/tmp/outra/");
    EXPECT_EQ(r.NomeDocumento(), "danfe.pdf");

    r.setNomeDocumento(QStringLiteral("nota"));
    EXPECT_EQ(r.NomeDocumento(), "nota.pdf");
    // An empty name is ignored, so "nota.pdf" survives. The extension was added by the setter call
    // before.
    r.setNomeDocumento(QString());
    EXPECT_EQ(r.NomeDocumento(), "nota.pdf");
    // A name that brings a folder moves PathPDF as well, the reverse of the split done by
    // setPathPDF.
    r.setNomeDocumento(QStringLiteral("/tmp/x/aviso"));
    EXPECT_EQ(r.NomeDocumento(), "aviso.pdf");
    EXPECT_EQ(r.PathPDF(), "/tmp/x/");

    // A negative count falls back to 1, but zero is kept as a value of its own: when printing, it
    // leaves the printer's copy count as it is.
    r.setNumCopias(-3);
    EXPECT_EQ(r.NumCopias(), 1);
    r.setNumCopias(0);
    EXPECT_EQ(r.NumCopias(), 0);
}

TEST(DANFeReportTest, ItemTextsOfTheReportBase)
{
    TVUVuDFeDANFeReport r;
    TNFe n = NotaAutorizada();
    TDetCollectionItem& item = n.Det[0];
    // The pipe stands for a line break inside the note's texts. The item description turns it into
    // " - " or into a real CR LF, depending on QuebraLinhaEmDetalhamentos, and joins the order
    // text with the same separator.
    item.infAdProd = QStringLiteral("A|B");
    item.Prod.xPed = QStringLiteral("P1");
    item.Prod.nItemPed = QStringLiteral("3");
    r.QuebraLinhaEmDetalhamentos = false;
    r.ImprimeXPedNItemPed = true;
    EXPECT_EQ(r.TextoDescricaoItem(n, 0), item.Prod.xProd + " - A - B - N.Pedido = P1  N.Item = 3");
    r.QuebraLinhaEmDetalhamentos = true;
    EXPECT_EQ(r.TextoDescricaoItem(n, 0), item.Prod.xProd + "\r\nA\r\nB\r\nN.Pedido = P1  N.Item = 3");
    // The note has one item, so 1 is just past the end. Both bad indexes give an empty text
    // instead of reaching into the list.
    EXPECT_EQ(r.TextoDescricaoItem(n, 1), "");
    EXPECT_EQ(r.TextoDescricaoItem(n, -1), "");

    EXPECT_EQ(r.TextoCodigoProduto(QStringLiteral("SEM GTIN"), QStringLiteral(" 001 ")), "001");
    // The EAN replaces the product code only when there is one: "SEM GTIN" still falls back to the
    // code. Whichever is chosen is trimmed.
    r.ImprimeCodigoEan = true;
    EXPECT_EQ(r.TextoCodigoProduto(QStringLiteral("SEM GTIN"), QStringLiteral("001")), "001");
    EXPECT_EQ(r.TextoCodigoProduto(QStringLiteral(" 7891234567895 "), QStringLiteral("001")), "7891234567895");
    EXPECT_EQ(r.TextoNomeEmitente(QStringLiteral("NOME"), QString()), "NOME");
    r.ImprimeNomeFantasia = true;
    EXPECT_EQ(r.TextoNomeEmitente(QStringLiteral("NOME"), QStringLiteral("FANTASIA")), "FANTASIA");

    // Simples Nacional prints the CSOSN, except for the single-phase CSTs; other regimes the CST.
    EXPECT_EQ(r.TextoCodigoSituacao(crtSimplesNacional, csosn102, cst61), "61");
    EXPECT_EQ(r.TextoCodigoSituacao(crtSimplesNacional, csosn102, cst00), "102");
    // MEI takes the same branch as Simples Nacional, so the CSOSN is printed although a CST is
    // passed too.
    EXPECT_EQ(r.TextoCodigoSituacao(crtMEI, csosn500, cst10), "500");
    EXPECT_EQ(r.TextoCodigoSituacao(crtRegimeNormal, csosn102, cst20), "20");

    // With the option off the text is a formatted zero, not an empty one.
    EXPECT_EQ(r.TextoTributosItem(12.34), "0,00");
    r.ExibeTotalTributosItem = true;
    EXPECT_EQ(r.TextoTributosItem(12.34), "12,34");
    EXPECT_EQ(r.TextoValorTotal(100, 10), "100,00");
    // The net total subtracts the second argument from the first: 100 - 10 gives "90,00".
    r.ImprimeTotalLiquido = true;
    EXPECT_EQ(r.TextoValorTotal(100, 10), "90,00");
    // The number of digits picks the label and the punctuation: 14 for a CNPJ, 11 for a CPF. The
    // leading space is part of the text.
    EXPECT_EQ(r.TextoRotuloDocumento(QStringLiteral("11222333000181")), " CNPJ: 11.222.333/0001-81");
    EXPECT_EQ(r.TextoRotuloDocumento(QStringLiteral("52998224725")), " CPF: 529.982.247-25");
    // A second quantity of zero drops its line and the break before it.
    EXPECT_EQ(r.TextoQuantidades(2, 0), "2,00");
    EXPECT_EQ(r.TextoQuantidades(2, 24), "2,00\r\n24,00");
    EXPECT_EQ(r.TextoDuasLinhas(QStringLiteral(" CX "), QStringLiteral(" UN ")), "CX\r\nUN");
}

TEST(DANFeReportTest, NoteBlocksOfTheReportBase)
{
    TVUVuDFeDANFeReport r;
    TNFe n = NotaAutorizada();
    // Three entries cover a first, a middle and a last one. The processes are parted by a bare
    // pipe, and the last is closed by a pipe and a space.
    for (const char* proc : {"111", "222", "333"}) {
        TprocRefCollectionItem& p = *n.InfAdic.procRef.New();
        p.nProc = QString::fromLatin1(proc);
        p.indProc = iprJusticaFederal;
    }
    EXPECT_EQ(r.TextoProcessosReferenciados(n),
              "PROCESSO OU ATO CONCESSÓRIO Nº: 111 - ORIGEM: JUSTIÇA FEDERAL|"
              "PROCESSO OU ATO CONCESSÓRIO Nº: 222 - ORIGEM: JUSTIÇA FEDERAL|"
              "PROCESSO OU ATO CONCESSÓRIO Nº: 333 - ORIGEM: JUSTIÇA FEDERAL| ");
    // The line break that closes the tax office's text is stripped. A pipe is added after it while
    // referenced processes follow, and disappears once the list is cleared.
    n.InfAdic.infAdFisco = QStringLiteral("FISCO\r\n");
    EXPECT_EQ(r.TextoInfFisco(n), "FISCO|");
    n.InfAdic.procRef.Clear();
    EXPECT_EQ(r.TextoInfFisco(n), "FISCO");
    TobsContCollectionItem& o = *n.InfAdic.obsCont.Add();
    o.xCampo = QStringLiteral("Pedido");
    o.xTexto = QStringLiteral("778");
    EXPECT_EQ(r.TextoObsContribuinte(n), "Pedido: 778| ");
    // The option suppresses the whole block, even with an observation filled in.
    r.ImprimeInfContr = false;
    EXPECT_EQ(r.TextoObsContribuinte(n), "");
}

TEST(DANFeReportTest, EntryPointsTheBaseDoesNotPrint)
{
    // Records the cancelled state as seen from inside the print, then throws.
    // ImprimirComoCancelada has to set the state before calling ImprimirDANFE and reset it even
    // when the print fails, or the next print would come out as cancelled too. The exception must
    // still reach the caller.
    struct Impressao : TVUVuDFeDANFeReport {
        bool canceladaDurante = false;
        void ImprimirDANFE(TNFe*) override
        {
            canceladaDurante = Cancelada();
            throw EVUVuNFeException(QStringLiteral("falhou"));
        }
    } r;
    TNFe n = NotaAutorizada();
    EXPECT_EQ(Erro([&] { r.ImprimirComoCancelada(&n); }), "falhou");
    EXPECT_TRUE(r.canceladaDurante);
    EXPECT_FALSE(r.Cancelada());

    TVUVuDFeDANFeReport base;
    // The base reports the entry points it does not implement by an exception naming the method
    // and the class, so a missing override is not mistaken for a print without output.
    EXPECT_EQ(Erro([&] { base.ImprimirEVENTO(&n); }), "ImprimirEVENTO não implementado em: TVUVuDFeDANFeReport");
    EXPECT_EQ(Erro([&] { base.ImprimirDANFEPDF(nullptr, &n); }),
              "ImprimirDANFEPDF não implementado em: TVUVuDFeDANFeReport");
    EXPECT_EQ(Erro([&] { base.ImprimirINUTILIZACAOPDF(&n); }),
              "ImprimirINUTILIZACAOPDF não implementado em: TVUVuDFeDANFeReport");
}

TEST(DANFeReportTest, LinkToTheNFeComponent)
{
    TVUVuNFe a;
    a.Configuracoes().WebServices().QuebradeLinha = QStringLiteral(";");
    // Allocated on the heap because the test deletes the report while the component is still
    // alive.
    auto* r = new TVUVuDFeDANFeReport;
    EXPECT_EQ(r->QuebraLinhaConfigurada(), "|");
    // Setting one side links both: the component gets the report, and the report takes its line
    // break setting from the component. Until then the break is the pipe.
    r->setVUVuNFe(&a);
    EXPECT_EQ(a.DANFE(), r);
    EXPECT_EQ(r->QuebraLinhaConfigurada(), ";");

    QObject outro;
    // An object of another type is refused before anything changes, so the link to the first
    // component stays.
    EXPECT_EQ(Erro([&] { r->setVUVuNFe(&outro); }), "VUVuDANFE.NFE deve ser do tipo TVUVuNFe");
    EXPECT_EQ(r->VUVuNFe(), &a);

    auto* b = new TVUVuNFe;
    // Moving to another component must release the former one, which would otherwise go on
    // pointing at a report it no longer owns the link to.
    r->setVUVuNFe(b);
    EXPECT_EQ(a.DANFE(), nullptr);
    EXPECT_EQ(b->DANFE(), r);
    // Deleting the component clears the report's pointer, so no dangling pointer is left behind.
    delete b;
    EXPECT_EQ(r->VUVuNFe(), nullptr);

    // The link can be made from the component's side too, with the same result. Deleting the
    // report then has to clear the component's pointer, which outlives it here.
    a.setDANFE(r);
    EXPECT_EQ(r->VUVuNFe(), &a);
    delete r;
    EXPECT_EQ(a.DANFE(), nullptr);
}

TEST(DANFeReportTest, PdfSubFolderOfTheCurrentDocument)
{
    QTemporaryDir pasta;
    TVUVuNFe c;
    Adicionar(c, {NotaAutorizada(1), NotaAutorizada(2)});
    // The second note gets its own CNPJ and model 65, so the resulting folder tells which note it
    // was built from.
    TNFe& segunda = c.NotaFiscalNFe(1);
    segunda.Emit.CNPJCPF = QStringLiteral("11444777000161");
    segunda.Emit.IE = QStringLiteral("244123457116");
    segunda.Ide.modelo = 65;
    dfe::TArquivosConf& arquivos = c.Configuracoes().Arquivos();
    arquivos.SepararPorCNPJ = true;
    arquivos.AdicionarLiteral = true;
    TVUVuDFeDANFeReport r;
    // Without a component there are no settings and no note to read, and the path comes back
    // unchanged.
    EXPECT_EQ(r.ComplementarPathPDF(pasta.path()), pasta.path());
    r.setVUVuNFe(&c);
    // The index selects the note: 1 gives the second note's CNPJ and the NFCe folder of model 65.
    // cleanPath removes differences in the closing slash.
    r.IndiceDocumentoAtual = 1;
    EXPECT_EQ(QDir::cleanPath(r.ComplementarPathPDF(pasta.path())),
              pasta.filePath(QStringLiteral("11444777000161/NFCe")));
    r.IndiceDocumentoAtual = 0;
    // With this option PathPDF() adds the sub-folder by itself, here from note 0. The folder must
    // also exist on disk afterwards, although the test made only the root.
    r.UsaSeparadorPathPDF = true;
    r.setPathPDF(pasta.path());
    EXPECT_EQ(r.PathPDF(), pasta.filePath(QStringLiteral("11222333000181/NFe")) + QLatin1Char('/'));
    EXPECT_TRUE(QDir(r.PathPDF()).exists());
}

TEST(DANFeClassTest, ComposedTexts)
{
    const QString chaveNFe1 = ChaveTeste(55, 10);
    const QString chaveNFe2 = ChaveTeste(55, 11);
    const QString chaveCTe = ChaveTeste(57, 12);
    // One row of the table: preparar changes a fresh note and print class, and texto calls the
    // method whose result is compared with esperado.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TVUVuNFeDANFEClass&)> preparar;
        std::function<QString(const TVUVuNFeDANFEClass&, const TNFe&)> texto;
        QString esperado;
    };
    // These two turn a pointer to a const member function into the callable a row needs. The first
    // fixes the item index at 0; the second is for methods that take the note alone.
    const auto item = [](auto f) { return [f](const TVUVuNFeDANFEClass& d, const TNFe& n) { return (d.*f)(n, 0); }; };
    const auto nota = [](auto f) { return [f](const TVUVuNFeDANFEClass& d, const TNFe& n) { return (d.*f)(n); }; };
    const Caso casos[] = {
        {"vehicle without chassis prints nothing",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             // The colour is filled and asked for, but the chassis decides whether the block is
             // printed at all.
             n.Det[0].Prod.veicProd.xCor = QStringLiteral("AZUL");
             d.DetVeiculos = {dv_xCor, dv_tpOp};
         },
         item(&TVUVuNFeDANFEClass::TextoVeiculo), ""},
        {"vehicle in the set's order",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             TveicProd& v = n.Det[0].Prod.veicProd;
             v.chassi = QStringLiteral("9BWZZZ377VT004251");
             v.xCor = QStringLiteral("AZUL");
             v.anoMod = 2024;
             // The fields are listed as year, colour, chassis and printed as chassis, colour,
             // year: the order in which they are written here has no effect.
             d.DetVeiculos = {dv_anoMod, dv_xCor, dv_chassi};
         },
         item(&TVUVuNFeDANFEClass::TextoVeiculo),
         " - CHASSI: 9BWZZZ377VT004251 - NOME DA COR: AZUL - ANO DO MODELO: 2024 - "},
        {"medicine from layout 4.00: registration and PMC only",
         [](TNFe& n, TVUVuNFeDANFEClass&) {
             TmedCollectionItem& m = *n.Det[0].Prod.med.New();
             m.cProdANVISA = QStringLiteral("1234567890123");
             // The batch is filled yet absent from the expected text, since this layout prints
             // just the registration and the maximum price.
             m.nLote = QStringLiteral("L1");
             m.vPMC = 12.5;
         },
         item(&TVUVuNFeDANFEClass::TextoMedicamentos), " - Registro ANVISA 1234567890123 - PMC: R$12,50 - "},
        {"medicine before 4.00: batch, quantity and dates",
         [](TNFe& n, TVUVuNFeDANFEClass&) {
             // The layout version selects the older field list. The quantity takes three decimals
             // there, 2.5 giving "2,500", and the dates are printed without a time.
             n.infNFe.versao = 3.10;
             TmedCollectionItem& m = *n.Det[0].Prod.med.New();
             m.nLote = QStringLiteral("L1");
             m.qLote = 2.5;
             m.dFab = QDateTime(QDate(2024, 1, 2), QTime());
             m.dVal = QDateTime(QDate(2026, 1, 2), QTime());
         },
         item(&TVUVuNFeDANFEClass::TextoMedicamentos),
         " - LOTE: L1 - QTD: 2,500 - FAB: 02/01/2024 - VAL: 02/01/2026 - "},
        {"weapon",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             TarmaCollectionItem& a = *n.Det[0].Prod.arma.New();
             a.nSerie = QStringLiteral("S1");
             a.descr = QStringLiteral("PISTOLA");
             d.DetArmamentos = {da_nSerie, da_descr};
         },
         item(&TVUVuNFeDANFEClass::TextoArmamentos), " - No. SÉRIE ARMA: S1 - DESCRIÇÃO ARMA: PISTOLA - "},
        {"fuel without ANP code prints nothing",
         [](TNFe& n, TVUVuNFeDANFEClass&) { n.Det[0].Prod.comb.encerrante.nBico = 3; },
         item(&TVUVuNFeDANFEClass::TextoCombustivel), ""},
        {"fuel meter block whatever the set; no pump number, no pump line",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             TComb& c = n.Det[0].Prod.comb;
             // The ANP code is what lets the fuel block print. With the set cleared below, the
             // meter readings still come out, and the pump line is left out because its number was
             // not filled.
             c.cProdANP = 320102001;
             c.encerrante.nBico = 3;
             c.encerrante.nTanque = 2;
             c.encerrante.vEncIni = 1;
             c.encerrante.vEncFin = 2.5;
             d.DetCombustiveis.clear();
         },
         item(&TVUVuNFeDANFEClass::TextoCombustivel),
         " - ENCERRANTE - BICO: 3 - TANQUE: 2 - NO INÍCIO: 1,000 - NO FINAL: 2,500 - "},
        {"fuel with CIDE",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             TComb& c = n.Det[0].Prod.comb;
             c.cProdANP = 320102001;
             c.UFcons = QStringLiteral("SP");
             // The base and the rate are filled but not in the set, so of the CIDE fields just the
             // value appears.
             c.CIDE.qBCProd = 100;
             c.CIDE.vAliqProd = 0.1;
             c.CIDE.vCIDE = 10;
             d.DetCombustiveis = {dc_cProdANP, dc_UFCons, dc_vCIDE};
         },
         item(&TVUVuNFeDANFEClass::TextoCombustivel),
         " - CÓD. PRODUTO ANP: 320102001 - UF DE CONSUMO: SP - VALOR CIDE: 10,00 - "},
        {"traceability with aggregation code only when filled",
         [](TNFe& n, TVUVuNFeDANFEClass&) {
             TRastroCollectionItem& l = *n.Det[0].Prod.rastro.New();
             l.nLote = QStringLiteral("R9");
             l.qLote = 3;
             l.dFab = QDateTime(QDate(2024, 2, 1), QTime());
             l.dVal = QDateTime(QDate(2025, 2, 1), QTime());
         },
         item(&TVUVuNFeDANFEClass::TextoRastros), " - LOTE: R9 - QTD: 3,00 - FAB: 01/02/2024 - VAL: 01/02/2025 - "},
        {"approximate taxes of the item with their share of its value",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             n.Det[0].Imposto.vTotTrib = 2.1;
             d.ExibeTotalTributosItem = true;
             // The custom percentage of 12.5 does not reach this text. The item shows the share of
             // its own value, 2.10 of 21.00, which is 10,00%.
             d.setTributosPercentual(ptPersonalizado);
             d.setTributosPercentualPersonalizado(12.5);
         },
         item(&TVUVuNFeDANFEClass::TextoValAproxTributosItem), " - Val Aprox Tributos: 2,10 (10,00%)"},
        {"item index outside the list",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             // The tax is filled in so that item 0 would have something to print; the empty result
             // then comes from index 1. The row has its own lambda because the helper above fixes
             // the index at 0.
             n.Det[0].Imposto.vTotTrib = 2.1;
             d.ExibeTotalTributosItem = true;
         },
         [](const TVUVuNFeDANFEClass& d, const TNFe& n) { return d.TextoInfAdicionalItem(n, 1); }, ""},
        {"referenced documents: one label per kind",
         [&](TNFe& n, TVUVuNFeDANFEClass&) {
             // Two references of the same kind in a row share one label, and a change of kind
             // starts another.
             n.Ide.NFref.Add()->refNFe = chaveNFe1;
             n.Ide.NFref.Add()->refNFe = chaveNFe2;
             n.Ide.NFref.Add()->refCTe = chaveCTe;
         },
         nota(&TVUVuNFeDANFEClass::TextoDocReferenciados),
         "NFe Ref.:(" + FormatarChaveAcesso(chaveNFe1) + "), (" + FormatarChaveAcesso(chaveNFe2) + "), CTe Ref.:(" +
             FormatarChaveAcesso(chaveCTe) + ") - "},
        {"DPEC contingency without date and reason", [](TNFe& n, TVUVuNFeDANFEClass&) { n.Ide.tpEmis = teDPEC; },
         nota(&TVUVuNFeDANFEClass::TextoContingencia),
         "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL|"
         "DATA/HORA INÍCIO:  |MOTIVO CONTINGÊNCIA:  |"},
        {"authorised normal note has no protocol line", [](TNFe&, TVUVuNFeDANFEClass&) {},
         nota(&TVUVuNFeDANFEClass::TextoProtocoloAutorizacao), ""},
        {"authorised FS-DA note has its protocol line", [](TNFe& n, TVUVuNFeDANFEClass&) { n.Ide.tpEmis = teFSDA; },
         nota(&TVUVuNFeDANFEClass::TextoProtocoloAutorizacao),
         "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135240000012345 05/03/2024 10:25:07|"},
        {"payments in the additional information",
         [](TNFe& n, TVUVuNFeDANFEClass& d) {
             n.pag[0].vPag = 10;
             TpagCollectionItem& p = *n.pag.New();
             p.tPag = fpCartaoCredito;
             p.vPag = 25.5;
             // The payments go into the additional information text with this setting; eipQuadro,
             // used in the layout tests, gives them a box of their own.
             d.ExibeCampoDePagamento = eipAdicionais;
         },
         nota(&TVUVuNFeDANFEClass::TextoPagamentos), "Pagamento(s): (Dinheiro R$10,00, Cartão de Crédito R$25,50) - "},
        {"the additional information block, line breaks made real",
         [](TNFe& n, TVUVuNFeDANFEClass&) {
             // Fills one source for each part of the block, which come out in a fixed order:
             // SUFRAMA, tax office, complementary text, contingency. The pipes become CR LF pairs.
             n.Dest.ISUF = QStringLiteral("123456789");
             n.InfAdic.infAdFisco = QStringLiteral("FISCO");
             n.InfAdic.infCpl = QStringLiteral("LINHA 1|LINHA 2");
             n.Ide.tpEmis = teSVCAN;
         },
         nota(&TVUVuNFeDANFEClass::MontarInformacoesComplementares),
         "INSCRIÇÃO SUFRAMA: 123456789\r\nFISCO\r\nLINHA 1\r\nLINHA 2"
         "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new note and a new print class for each row keep one row's changes out of the next.
        TNFe n = NotaAutorizada();
        TVUVuNFeDANFEClass d;
        // Set before preparar, so the details are joined by " - " unless a row changes it.
        d.QuebraLinhaEmDetalhamentos = false;
        c.preparar(n, d);
        EXPECT_EQ(c.texto(d, n), c.esperado);
    }
}

TEST(DANFeClassTest, DiscountTaxShareAndContingencyKey)
{
    TVUVuNFeDANFEClass d;
    EXPECT_DOUBLE_EQ(d.ValorDescontoItem(2, 50, 10), 10);
    // The percentage is the discount over quantity times unit value. 10 over 2 x 50 is 10%, the
    // same figure as the amount, so the 4 x 50 line is the one that tells the modes apart: 10 over
    // 200 is 5%. Quantity zero gives 0 instead of a division by zero.
    d.ImprimeDescPorPercentual = true;
    EXPECT_DOUBLE_EQ(d.ValorDescontoItem(2, 50, 10), 10);
    EXPECT_DOUBLE_EQ(d.ValorDescontoItem(4, 50, 10), 5);
    EXPECT_DOUBLE_EQ(d.ValorDescontoItem(0, 50, 10), 0);

    // The default base is the value of the products, 10 over 100. ptValorNF divides by the note's
    // total instead, 10 over 200.
    EXPECT_DOUBLE_EQ(d.PercentualTributos(200, 100, 10), 10);
    d.setTributosPercentual(ptValorNF);
    EXPECT_DOUBLE_EQ(d.PercentualTributos(200, 100, 10), 5);
    // The custom percentage is accepted only while the mode is ptPersonalizado, so the mode must
    // be set first. Leaving that mode sets it back to zero.
    d.setTributosPercentualPersonalizado(12.5);
    EXPECT_DOUBLE_EQ(d.TributosPercentualPersonalizado(), 0);
    d.setTributosPercentual(ptPersonalizado);
    d.setTributosPercentualPersonalizado(12.5);
    EXPECT_DOUBLE_EQ(d.PercentualTributos(200, 100, 10), 12.5);
    d.setTributosPercentual(ptValorProdutos);
    EXPECT_DOUBLE_EQ(d.TributosPercentualPersonalizado(), 0);

    // In this mode the amount decides: zero hides the line and one cent shows it. idaiNunca hides
    // it whatever the amount.
    d.ImprimeDescAcrescItem = idaiComValor;
    EXPECT_FALSE(d.ImprimirDescAcrescNoItem(0));
    EXPECT_TRUE(d.ImprimirDescAcrescNoItem(0.01));
    d.ImprimeDescAcrescItem = idaiNunca;
    EXPECT_FALSE(d.ImprimirDescAcrescNoItem(5));

    // Nine digits in groups of three, filled with zeros on the left; with formatting off, the bare
    // number.
    EXPECT_EQ(d.NumeroDocumento(1234), "000.001.234");
    d.FormatarNumeroDocumento = false;
    EXPECT_EQ(d.NumeroDocumento(1234), "1234");

    // State of the recipient (an exit), form 5, recipient, 21,00 in cents, ICMS yes, ST no, day 05, check digit.
    TNFe n = NotaAutorizada();
    n.Ide.tpEmis = teFSDA;
    // The 36 digits split into 35, 5, the recipient's 14-digit CNPJ, 00000000002100, 1, 2, 05 and
    // 8. The value has 14 digits, so the 21,00 appears as 2100 after ten zeros.
    EXPECT_EQ(GerarChaveContingencia(n), "355114447770001610000000000210012058");
    // A recipient abroad gives state 99 and fourteen zeros where the CNPJ would stand. The form
    // digit 5 stays between them.
    n.Dest.EnderDest.UF = QStringLiteral("EX");
    EXPECT_TRUE(GerarChaveContingencia(n).startsWith("99500000000000000"));
}
