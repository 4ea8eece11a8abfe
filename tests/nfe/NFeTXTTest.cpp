// The NF-e's text form, written beside the XML: which versions have one, and for every sample document of the
// writer's tests each record carrying the values the XML carries in the group that record stands for.

#include "NFeTeste.h"

#include "nfe/model/NFeLayoutTXT.h"

#include <QHash>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

struct Escrito {
    QString xml;
    QString txt;
    QStringList alertas;
};

// Runs the writer once and gathers both outputs. The result of GerarXml is dropped, so a failing
// run shows only in what the strings and the alerts hold.
Escrito EscreverComTXT(TNFe& nfe)
{
    RegistrarLayoutTXTNFe(LayoutTXT);
    TNFeW w(nfe);
    w.Opcoes.GerarTXTSimultaneamente = true;
    w.GerarXml();
    return {w.Gerador.ArquivoFormatoXML, w.Gerador.ArquivoFormatoTXT, w.Gerador.ListaDeAlertas};
}

// Returns whole lines, label included, whose first field equals rotulo exactly: asking for C02
// does not bring C02a. An empty text splits into one empty line, which matches no real label, so
// the list is then empty.
QStringList Registros(const QString& txt, const QString& rotulo)
{
    QStringList r;
    for (const QString& linha : txt.split(QStringLiteral("\r\n")))
        if (linha.section(QLatin1Char('|'), 0, 0) == rotulo)
            r << linha;
    return r;
}

// ---- the XML as a tree -------------------------------------------------------------------------------------------

struct No {
    QString nome;
    // Keyed by the attribute name in capitals, as LerArvore stores it. ValorNoXML looks a field up
    // here as the template spells it, so a mixed-case field name would find no attribute.
    QHash<QString, QString> atributos;
    QString texto;
    No* pai = nullptr;
    // Owning pointers keep each node at one address while the vector grows, so pai, the entries of
    // ordem and the reader's current position stay valid as siblings are added.
    std::vector<std::unique_ptr<No>> filhos;
};

// Builds the tree in one pass: atual moves down at a start tag and back up at an end tag. ordem
// receives each element at its start tag, hence in document order, parents before children. Its
// pointers borrow from the returned root, which the caller has to keep alive while using them.
std::unique_ptr<No> LerArvore(const QString& xml, std::vector<No*>& ordem)
{
    auto raiz = std::make_unique<No>();
    No* atual = raiz.get();
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            auto no = std::make_unique<No>();
            no->nome = r.name().toString();
            no->pai = atual;
            for (const QXmlStreamAttribute& a : r.attributes())
                no->atributos.insert(a.name().toString().toUpper(), a.value().toString());
            // The raw pointer is taken before the move on the next line empties no; the node
            // itself does not change address.
            ordem.push_back(no.get());
            atual->filhos.push_back(std::move(no));
            atual = atual->filhos.back().get();
        } else if (r.isCharacters()) {
            atual->texto += r.text();
        } else if (r.isEndElement()) {
            atual = atual->pai;
        }
    }
    // Malformed XML fails the test without stopping it: the part of the tree read so far is still
    // returned. A fatal ASSERT could not be used, as it needs a function returning void.
    EXPECT_FALSE(r.hasError()) << qPrintable(r.errorString());
    return raiz;
}

// The value the XML gives the field `campo` of a record of group `g`: a child element's text or an attribute of
// the group, '' when it has neither; the text form carries a '|' as a blank.
QString ValorNoXML(const No& g, const QString& campo)
{
    // An attribute is taken first, and a child element of the same name then overrides it. A
    // missing field and an empty one both give '', so an empty field in a record agrees with an
    // absent element.
    QString valor;
    if (g.atributos.contains(campo))
        valor = g.atributos.value(campo);
    // Only leaves count: a child with elements of its own is a group, not a value. The first child
    // that matches in any letter case wins, so a repeated element is compared by its first
    // occurrence.
    for (const auto& f : g.filhos)
        if (f->nome.compare(campo, Qt::CaseInsensitive) == 0 && f->filhos.empty()) {
            valor = f->texto.trimmed();
            break;
        }
    valor.replace(QLatin1Char('|'), QLatin1Char(' '));
    return valor;
}

// The group each record stands for: its element's name, "parent/name" where the name is not enough.
const QHash<QString, QString>& Grupos()
{
    // Built on the first call and shared afterwards. Several labels may stand for one element, as
    // C, C02 and C02a do for emit. A label missing from this map makes ConferirComXML fail on the
    // record, so a new kind of record needs its entry here.
    static const QHash<QString, QString> g = [] {
        QHash<QString, QString> m;
        const auto por = [&m](const QString& grupo, std::initializer_list<const char*> rotulos) {
            for (const char* r : rotulos)
                m.insert(QString::fromLatin1(r), grupo);
        };
        por(QStringLiteral("ide"), {"B"});
        por(QStringLiteral("NFref"), {"B13"});
        por(QStringLiteral("refNF"), {"B14"});
        por(QStringLiteral("refNFP"), {"B20a"});
        por(QStringLiteral("refECF"), {"B20j"});
        por(QStringLiteral("emit"), {"C", "C02", "C02a"});
        por(QStringLiteral("enderEmit"), {"C05"});
        por(QStringLiteral("avulsa"), {"D"});
        por(QStringLiteral("dest"), {"E", "E02", "E03", "E03a"});
        por(QStringLiteral("enderDest"), {"E05"});
        por(QStringLiteral("retirada"), {"F", "F02", "F02a", "F02b"});
        por(QStringLiteral("entrega"), {"G", "G02", "G02a", "G02b"});
        por(QStringLiteral("autXML"), {"GA02", "GA03"});
        por(QStringLiteral("det"), {"H"});
        por(QStringLiteral("prod"), {"I"});
        por(QStringLiteral("DI"), {"I18"});
        por(QStringLiteral("adi"), {"I25"});
        por(QStringLiteral("detExport"), {"I50"});
        por(QStringLiteral("exportInd"), {"I52"});
        por(QStringLiteral("rastro"), {"I80"});
        por(QStringLiteral("veicProd"), {"JA", "J"});
        por(QStringLiteral("med"), {"K"});
        por(QStringLiteral("arma"), {"L"});
        por(QStringLiteral("comb"), {"LA", "L01"});
        por(QStringLiteral("encerrante"), {"LA11"});
        por(QStringLiteral("imposto"), {"M"});
        por(QStringLiteral("ICMS"), {"N"});
        const char* icms[][2] = {{"N02", "ICMS00"},     {"N03", "ICMS10"},     {"N04", "ICMS20"},
                                 {"N05", "ICMS30"},     {"N06", "ICMS40"},     {"N07", "ICMS51"},
                                 {"N08", "ICMS60"},     {"N09", "ICMS70"},     {"N10", "ICMS90"},
                                 {"N10a", "ICMSPart"},  {"N10b", "ICMSST"},    {"N10c", "ICMSSN101"},
                                 {"N10d", "ICMSSN102"}, {"N10e", "ICMSSN201"}, {"N10f", "ICMSSN202"},
                                 {"N10g", "ICMSSN500"}, {"N10h", "ICMSSN900"}};
        for (const auto& par : icms)
            m.insert(QString::fromLatin1(par[0]), QString::fromLatin1(par[1]));
        // The parent is named because impostoDevol has an IPI child too, which record UA3 stands
        // for; the bare name would match both.
        por(QStringLiteral("imposto/IPI"), {"O"});
        por(QStringLiteral("IPITrib"), {"O07", "O10", "O11"});
        por(QStringLiteral("IPINT"), {"O08"});
        por(QStringLiteral("II"), {"P"});
        por(QStringLiteral("PIS"), {"Q"});
        por(QStringLiteral("PISAliq"), {"Q02"});
        por(QStringLiteral("PISQtde"), {"Q03"});
        por(QStringLiteral("PISNT"), {"Q04"});
        por(QStringLiteral("PISOutr"), {"Q05", "Q07", "Q10"});
        por(QStringLiteral("PISST"), {"R", "R02", "R04"});
        por(QStringLiteral("COFINS"), {"S"});
        por(QStringLiteral("COFINSAliq"), {"S02"});
        por(QStringLiteral("COFINSQtde"), {"S03"});
        por(QStringLiteral("COFINSNT"), {"S04"});
        por(QStringLiteral("COFINSOutr"), {"S05", "S07", "S09"});
        por(QStringLiteral("COFINSST"), {"T", "T02", "T04"});
        por(QStringLiteral("ISSQN"), {"U"});
        por(QStringLiteral("impostoDevol"), {"UA"});
        por(QStringLiteral("impostoDevol/IPI"), {"UA3"});
        por(QStringLiteral("total"), {"W"});
        por(QStringLiteral("ICMSTot"), {"W02"});
        por(QStringLiteral("ISSQNtot"), {"W17"});
        por(QStringLiteral("retTrib"), {"W23"});
        por(QStringLiteral("transp"), {"X"});
        por(QStringLiteral("transporta"), {"X03", "X04", "X05"});
        por(QStringLiteral("retTransp"), {"X11"});
        por(QStringLiteral("veicTransp"), {"X18"});
        por(QStringLiteral("reboque"), {"X22"});
        por(QStringLiteral("vol"), {"X26"});
        por(QStringLiteral("lacres"), {"X33"});
        por(QStringLiteral("cobr"), {"Y"});
        por(QStringLiteral("fat"), {"Y02"});
        por(QStringLiteral("dup"), {"Y07"});
        por(QStringLiteral("pag"), {"YA"});
        por(QStringLiteral("detPag"), {"YA01"});
        por(QStringLiteral("card"), {"YA04"});
        por(QStringLiteral("infAdic"), {"Z"});
        por(QStringLiteral("obsCont"), {"Z04"});
        por(QStringLiteral("obsFisco"), {"Z07"});
        por(QStringLiteral("procRef"), {"Z10"});
        por(QStringLiteral("exporta"), {"ZA"});
        por(QStringLiteral("compra"), {"ZB"});
        por(QStringLiteral("cana"), {"ZC"});
        por(QStringLiteral("forDia"), {"ZC04"});
        por(QStringLiteral("deduc"), {"ZC10"});
        return m;
    }();
    return g;
}

bool EhGrupo(const No& no, const QString& grupo)
{
    // Only one parent level is understood. For imposto/IPI the slash is at 7, so the node must be
    // named IPI and its parent imposto.
    const qsizetype barra = grupo.indexOf(QLatin1Char('/'));
    if (barra < 0)
        return no.nome == grupo;
    return no.nome == grupo.mid(barra + 1) && no.pai && no.pai->nome == grupo.left(barra);
}

// The fields of the record that template `modelo` ("<KEY> LABEL|F1¨|...") makes, by position; '' for a literal.
QStringList CamposDoModelo(const QString& modelo)
{
    QStringList campos;
    // Cuts the key off at the first '>', then splits on '|'. The first piece is the label, which
    // is why the loop starts at 1. Only pieces ending in the mark U+00A8 are field names: <KEY>
    // X|AB¨|1 gives AB and ''. The literal keeps its place, so that later positions still line up
    // with the record.
    const QStringList partes = modelo.section(QLatin1Char('>'), 1).split(QLatin1Char('|'));
    for (qsizetype i = 1; i < partes.size(); ++i)
        campos << (partes[i].endsWith(QChar(0x00A8)) ? partes[i].chopped(1) : QString());
    return campos;
}

// Every record of the text form against the XML: each stands for the next group of its kind (in document order,
// after the group the record of that kind before it stood for) whose values are the record's, field by field.
// A record of a kind with no group, or with no group left whose values are its own, is reported.
void ConferirComXML(const Escrito& e, const QString& versao, const QString& caso)
{
    std::vector<No*> ordem;
    // raiz is not read again but owns the nodes ordem points to, so it has to live until the end
    // of the function.
    const auto raiz = LerArvore(e.xml, ordem);
    // The templates by label (the text form writes the label's last letter in lower case).
    QHash<QString, QList<QStringList>> modelos;
    for (const QString& linha : LayoutTXT(versao).split(QStringLiteral("\n\r"), Qt::SkipEmptyParts)) {
        QString rotulo = linha.section(QLatin1Char('>'), 1).trimmed().section(QLatin1Char('|'), 0, 0);
        // C02A becomes C02a. GA02 ends in a digit and stays as it is, and JA is left alone by the
        // length test, since two-letter labels keep their capitals. Without this step the lookup
        // by the record's label would miss.
        if (rotulo.size() > 2 && rotulo != QLatin1String("NOTA FISCAL") && !rotulo.back().isDigit())
            rotulo.back() = rotulo.back().toLower();
        modelos[rotulo] << CamposDoModelo(linha);
    }
    QHash<QString, qsizetype> proximo; // per label: where in `ordem` the next record's group is looked for
    for (const QString& linha : e.txt.split(QStringLiteral("\r\n"))) {
        const QStringList valores = linha.split(QLatin1Char('|'));
        const QString rotulo = valores.front();
        SCOPED_TRACE(qPrintable(caso + QStringLiteral(": ") + linha));
        if (rotulo == QLatin1String("NOTA FISCAL")) {
            EXPECT_EQ(linha, QStringLiteral("NOTA FISCAL|1"));
            continue;
        }
        if (rotulo == QLatin1String("A")) {
            const No* inf = nullptr;
            for (const No* n : ordem)
                if (n->nome == QLatin1String("infNFe"))
                    inf = n;
            // Fatal, because the next line dereferences inf. ASSERT leaves the whole function, so
            // the records after this one go unchecked.
            ASSERT_TRUE(inf);
            EXPECT_EQ(linha, QStringLiteral("A|") + inf->atributos.value(QStringLiteral("VERSAO")) +
                                 QLatin1Char('|') + inf->atributos.value(QStringLiteral("ID")));
            continue;
        }
        // An empty line has the label '' and stops the check here, so the text may neither be
        // empty nor end in a line break.
        ASSERT_TRUE(Grupos().contains(rotulo)) << "no group for the record";
        ASSERT_TRUE(modelos.contains(rotulo));
        // The template whose fields this record has (a label has one template per layout).
        const QStringList campos = modelos.value(rotulo).front();
        // The record has its label in front, hence the + 1. This must be fatal: the comparison
        // below reads valores[c + 1] for the fields of the template and would run past the end of
        // a shorter record.
        ASSERT_EQ(valores.size(), campos.size() + 1) << "the record's fields shifted";
        const QString grupo = Grupos().value(rotulo);
        bool achado = false;
        // The search only goes forward. Groups passed over are not tried again for this label and
        // are not reported either, so a group without a record goes unnoticed here; the item
        // counts in the sample test cover that for H and I.
        for (qsizetype i = proximo.value(rotulo); i < qsizetype(ordem.size()) && !achado; ++i) {
            if (!EhGrupo(*ordem[std::size_t(i)], grupo))
                continue;
            bool iguais = true;
            // Literals are skipped and the rest is compared as text, so 21.0 and 21.00 differ.
            for (qsizetype c = 0; c < campos.size() && iguais; ++c)
                iguais = campos[c].isEmpty() || ValorNoXML(*ordem[std::size_t(i)], campos[c]) == valores[c + 1];
            if (iguais) {
                achado = true;
                // Starting past the matched group means that two equal records need two equal
                // groups.
                proximo[rotulo] = i + 1;
            }
        }
        EXPECT_TRUE(achado) << "no " << qPrintable(grupo) << " group of the XML has this record's values";
    }
}

} // namespace

TEST(NFeTXT, OnlyTheFourLayoutsHaveATextForm)
{
    for (const char* versao : {"4.00", "3.10", "2.00", "1.10"})
        EXPECT_TRUE(LayoutTXT(QString::fromLatin1(versao)).startsWith(QLatin1Char('<'))) << versao;
    // Versions are matched as exact text: 4 is not 4.00. Comparing with QString() accepts an empty
    // string as well as a null one.
    EXPECT_EQ(LayoutTXT(QStringLiteral("3.00")), QString());
    EXPECT_EQ(LayoutTXT(QStringLiteral("4")), QString());

    TNFe nfe = NFeCompleta(55);
    nfe.infNFe.versao = 3.00;
    EXPECT_EQ(EscreverComTXT(nfe).txt, QString());

    // The templates are taken as a string list takes a text: each its own entry, the one CNPJ record kept.
    nfe = NFeCompleta(55);
    const Escrito e = EscreverComTXT(nfe);
    EXPECT_TRUE(e.alertas.isEmpty()) << qPrintable(e.alertas.join(u'\n'));
    EXPECT_TRUE(e.txt.startsWith(QStringLiteral("A|4.00|NFe"))) << qPrintable(e.txt);
    EXPECT_EQ(Registros(e.txt, QStringLiteral("C02")), QStringList{QStringLiteral("C02|11222333000181")});
    EXPECT_TRUE(Registros(e.txt, QStringLiteral("C02a")).isEmpty());
    // A field mark or a template key left in the text would mean that a template was copied
    // without being filled in. The sample has neither character in its own values.
    EXPECT_FALSE(e.txt.contains(QChar(0x00A8)));
    EXPECT_FALSE(e.txt.contains(QLatin1Char('<')));
}

TEST(NFeTXT, EverySampleNoteCarriesTheValuesOfItsXml)
{
    struct Amostra {
        QString nome;
        TNFe nfe;
    };
    std::vector<Amostra> amostras;
    for (int modelo : {55, 65})
        amostras.push_back({QStringLiteral("NFeCompleta(%1)").arg(modelo), NFeCompleta(modelo)});
    for (const double versao : {3.10, 2.00}) {
        TNFe n = NFeCompleta(55);
        n.infNFe.versao = versao;
        amostras.push_back({QStringLiteral("NFeCompleta(55) at %1").arg(versao, 0, 'f', 2), n});
    }
    // Each case alters a fresh note of its own model, so no change leaks from one sample into the
    // next. Some cases have no function and stand for the plain note; calling an empty
    // std::function would throw.
    for (const CasoDocumento& c : CasosDocumento()) {
        TNFe n = NFeCompleta(c.modelo);
        if (c.preencher)
            c.preencher(n);
        amostras.push_back({QString::fromLatin1(c.nome), n});
    }
    for (const auto& casos : {CasosIcms(), CasosOutrosImpostos(), CasosDetalhesProduto()})
        for (const CasoItem& c : casos) {
            TNFe n = NFeCompleta(55);
            c.preencher(n, n.Det[0]);
            amostras.push_back({QString::fromLatin1(c.nome), n});
        }
    for (Amostra& a : amostras) {
        const Escrito e = EscreverComTXT(a.nfe);
        // A missing text ends the whole test, whereas a fatal failure inside ConferirComXML ends
        // only that call and the next sample still runs.
        ASSERT_FALSE(e.txt.isEmpty()) << qPrintable(a.nome);
        ConferirComXML(e, FormatarDecimalXML(a.nfe.infNFe.versao, 2), a.nome);
        // Every item has its records.
        EXPECT_EQ(Registros(e.txt, QStringLiteral("H")).size(), a.nfe.Det.Count()) << qPrintable(a.nome);
        EXPECT_EQ(Registros(e.txt, QStringLiteral("I")).size(), a.nfe.Det.Count()) << qPrintable(a.nome);
    }
}

TEST(NFeTXT, AFieldFillsTheRecordOfItsOwnItem)
{
    // Two CST 00 items, FCP on the second only: the first item's record keeps its FCP fields empty.
    TNFe nfe = NFeCompleta(55);
    // The item has a base of 10.00, so 2 % gives 0.20. The FCP fields are the last two of N02: the
    // second item's line ends in |2.0000|0.20, the first one's in two bare pipes.
    TDetCollectionItem& segundo = AdicionarItem(nfe, QStringLiteral("P2"), 1, 10);
    segundo.Imposto.ICMS.pFCP = 2;
    segundo.Imposto.ICMS.vFCP = 0.2;
    const Escrito e = EscreverComTXT(nfe);
    const QStringList n02 = Registros(e.txt, QStringLiteral("N02"));
    ASSERT_EQ(n02.size(), 2) << qPrintable(e.txt);
    EXPECT_TRUE(n02[0].endsWith(QStringLiteral("||"))) << qPrintable(n02[0]);
    EXPECT_TRUE(n02[1].endsWith(QStringLiteral("|2.0000|0.20"))) << qPrintable(n02[1]);
}

TEST(NFeTXT, SugarCaneRecordsAndPipesInValues)
{
    TNFe nfe = NFeCompleta(55);
    TCana& c = nfe.cana;
    c.safra = QStringLiteral("2023/2024");
    c.ref = QStringLiteral("03/2024");
    // The amounts agree: 100.5 + 201 = 301.5 for the month, 1301.5 with the earlier 1000, and 5000
    // - 12.34 = 4987.66.
    for (int dia : {1, 2}) {
        TForDiaCollectionItem& f = *c.forDia.New();
        f.dia = dia;
        f.qtde = 100.5 * dia;
    }
    c.qTotMes = 301.5;
    c.qTotAnt = 1000;
    c.qTotGer = 1301.5;
    TDeducCollectionItem& d = *c.deduc.New();
    d.xDed = QStringLiteral("TAXA | FUNDO");
    d.vDed = 12.34;
    c.vFor = 5000;
    c.vTotDed = 12.34;
    c.vLiqFor = 4987.66;
    // A '|' in a value (here a line break written as one) becomes a blank: no record gains a field.
    nfe.InfAdic.infCpl = QStringLiteral("PEDIDO 123|ENTREGAR NA PORTARIA");
    nfe.Det[0].Prod.xProd = QStringLiteral("CAIXA 10|20 CM");
    const Escrito e = EscreverComTXT(nfe);
    EXPECT_TRUE(e.alertas.isEmpty()) << qPrintable(e.alertas.join(u'\n'));

    EXPECT_EQ(Registros(e.txt, QStringLiteral("ZC")),
              QStringList{QStringLiteral("ZC|2023/2024|03/2024|301.5000000000|1000.0000000000|1301.5000000000|"
                                         "5000.00|12.34|4987.66")});
    EXPECT_EQ(Registros(e.txt, QStringLiteral("ZC04")),
              (QStringList{QStringLiteral("ZC04|1|100.5000000000"), QStringLiteral("ZC04|2|201.0000000000")}));
    EXPECT_EQ(Registros(e.txt, QStringLiteral("ZC10")), QStringList{QStringLiteral("ZC10|TAXA   FUNDO|12.34")});
    EXPECT_TRUE(Registros(e.txt, QStringLiteral("ZB")).isEmpty());
    const QStringList z = Registros(e.txt, QStringLiteral("Z"));
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0], QStringLiteral("Z||PEDIDO 123 ENTREGAR NA PORTARIA"));
    const QStringList i = Registros(e.txt, QStringLiteral("I"));
    ASSERT_EQ(i.size(), 1);
    // The count would be 26 if the pipe in xProd had gone through.
    EXPECT_EQ(i[0].count(QLatin1Char('|')), 25) << qPrintable(i[0]);
    EXPECT_TRUE(i[0].contains(QStringLiteral("|CAIXA 10 20 CM|")));
    ConferirComXML(e, QStringLiteral("4.00"), QStringLiteral("sugar cane"));
}
