/*
 * Reads an import declaration from XML into additions and their goods, and shares each addition's
 * taxes and costs among the goods. CarregarXML checks and reads the file, and CarregarTexto parses
 * it, fills the additions and sums the value of the goods in reais. Figures the XML has no element
 * for, such as the Siscomex fee and the ICMS, are cut out of the broker's free text between fixed
 * markers. That step also closes each addition it finds, through FecharAdicao and Ratear, so the
 * additions and the declaration's total must be complete before it runs.
 */
#include "UnNotaImportacao.h"

#include "dfe/DFeException.h"
#include "dfe/DFeLimites.h"
#include "dfe/DFeXml.h"
#include "framework/data/Arredondamento.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSettings>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

using dfe::TDocumentoXML;
using dfe::TNoXML;

// Being noreturn, it lets functions such as Filho end in a call to it without a return value. The
// message is carried as UTF-8.
[[noreturn]] void Falhar(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// The child element of that name, which must exist.
int Filho(const TDocumentoXML& doc, int pai, const char* nome)
{
    // Only direct children are compared and the first match wins, so an element of the same name
    // deeper down is not taken by mistake.
    for (TNoXML n = doc.No(pai).PrimeiroFilho(); n; n = n.Proximo())
        if (doc.Local(n.Indice()) == QByteArrayView(nome))
            return n.Indice();
    Falhar(QStringLiteral("Nó: ") + QString::fromLatin1(nome) + QStringLiteral(" não encontrado no nó: ")
           + QString::fromUtf8(doc.Local(pai)));
}

// A missing element ends the reading with an error that names both nodes; it is not treated as
// empty.
QString Texto(const TDocumentoXML& doc, int pai, const char* nome)
{
    return doc.Conteudo(Filho(doc, pai, nome));
}

// The element's digits with their implied decimals, divided as the element says.
double Numero(const TDocumentoXML& doc, int pai, const char* nome, double divisor = 1)
{
    // The XML writes numbers without a decimal point, so the divisor restores it: "00165" with 100
    // is 1.65, and "123450000" with 10000000 is 12.345. An empty element is refused like any other
    // text that is not a number, so a missing amount can't pass as 0.
    const QString t = Texto(doc, pai, nome);
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Both texts go into one arg call, so a "%2" inside the value read would not be taken for a
    // place to fill.
    if (!ok)
        Falhar(QStringLiteral("'%1' não é um valor numérico válido (%2).").arg(t, QString::fromLatin1(nome)));
    return v / divisor;
}

// The letters A-Z in upper case, nothing else changed: the free text's markers are matched so.
QString Maiusculas(const QString& t)
{
    // Accented letters are left alone, so a marker such as "IMPORTAçãO" matches only a text with
    // the same small ç and ã. Changing one character for one also keeps the length, which
    // TTextoLivre needs: a position found in the upper-case twin must be the same position in the
    // text itself. A full Unicode conversion can lengthen a text (ß becomes SS).
    QString r = t;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return r;
}

// A working copy of the broker's text (one block of it) read marker by marker: a place in the text and in its
// upper-case twin, made once.
class TTextoLivre {
public:
    explicit TTextoLivre(const QString& texto) : m_texto(texto), m_maiusculo(Maiusculas(texto)) {}

    // The text between the start and the end marker: what stands before the start is dropped and the copy moves
    // on to the end. Either marker missing: nothing, and the copy stays (a block without its marker reads as 0,
    // never as whatever stands at some offset of the text).
    QString Extrair(const QString& inicio, const QString& fim)
    {
        // The search starts at the current place and never goes back, so values must be asked for
        // in the order they stand in the text. A value that stands earlier needs a new
        // TTextoLivre.
        const qsizetype p = m_maiusculo.indexOf(Maiusculas(inicio), m_pos);
        if (p < 0)
            return QString();
        const qsizetype de = p + inicio.size();
        const qsizetype e = m_maiusculo.indexOf(Maiusculas(fim), de);
        if (e < 0)
            return QString();
        // The place moves to the beginning of the end marker, not past it, so that marker can open
        // the next value. "ICMS...............:" closes the ICMS base this way and then opens the
        // ICMS rate.
        m_pos = e;
        return m_texto.mid(de, e - de);
    }
    double ExtrairNumero(const QString& inicio, const QString& fim)
    {
        QString n;
        for (QChar c : Extrair(inicio, fim))
            if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-'))
                n += c;
        if (n.isEmpty())
            return 0;
        return n.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }

private:
    QString m_texto, m_maiusculo;
    qsizetype m_pos = 0;
};

} // namespace

// The rate is derived from the two sale totals: 52345.00 reais for 10000.00 in the currency give
// 5.2345. Without a currency value the rate is 0, and the goods then have no value in reais and
// take no share of the costs.
double TCotacao::Taxa() const
{
    return ValorMoeda > 0 ? ArredondarValor(ValorReais / ValorMoeda, 4) : 0;
}

// Ten decimals are kept because the result is multiplied by the quantity later; rounding to cents
// here would distort the totals of cheap goods in large numbers.
double TProduto::ValorUnitarioReais() const
{
    return ArredondarValor(Cotacao.Taxa() * ValorUnitario, 10);
}

// Needs the goods, TotalMercadoriaReais and the addition's bases, rates and fees filled in
// beforehand. Take two goods worth 600 and 400 reais and a PIS/COFINS base of 1100: the first has
// a share of 0.6 and a base of 660. With II at 10% it pays 66, with IPI at 5% it pays 5% of 726 =
// 36.30, and with a quantity of 10 its unit cost is 726 / 10 = 72.60.
void TAdicao::Ratear(double TotalDeclaracao)
{
    // Starting from 0 keeps a second run from adding the goods' costs to those of the first.
    TotalCusto = 0;
    for (TProduto& p : Produtos) {
        const double u = p.ValorUnitarioReais();
        const double q = p.Quantidade;
        // The share is the good's value within its addition, from 0 to 1. Both conditions avoid a
        // division by zero, and a good without quantity or value gets a share of 0, hence no base
        // and no tax.
        const double parte = u * q > 0 && TotalMercadoriaReais > 0 ? u * q / TotalMercadoriaReais : 0;
        p.PisCofins.AliquotaPis = AliquotaPis;
        p.PisCofins.AliquotaCofins = AliquotaCofins;
        p.PisCofins.Base = ArredondarValor(BaseCalculoPisCofins * parte, 2);
        p.PisCofins.ValorPis = ArredondarValor(p.PisCofins.Base * AliquotaPis / 100, 2);
        p.PisCofins.ValorCofins = ArredondarValor(p.PisCofins.Base * AliquotaCofins / 100, 2);
        p.ImpostoImportacao.Aliquota = AliquotaII;
        // The II is charged on the same base as PIS and COFINS, already shared and rounded above,
        // so this line must stay after that one.
        p.ImpostoImportacao.Base = ArredondarValor(p.PisCofins.Base, 2);
        p.ImpostoImportacao.Valor = ArredondarValor(p.ImpostoImportacao.Base * AliquotaII / 100, 2);
        p.IPI.Aliquota = AliquotaIPI;
        // IPI is charged on the base with the II included, so the II of the good has to be known
        // first.
        p.IPI.Valor = ArredondarValor((p.PisCofins.Base + p.ImpostoImportacao.Valor) * AliquotaIPI / 100, 2);
        p.ICMS.Aliquota = AliquotaICMS;
        // The ICMS amount is shared out as the broker's text gives it; it is not worked out from
        // the rate, which is only copied to the good.
        p.ICMS.Valor = ArredondarValor(ValorICMS * parte, 2);
        p.ValorSiscomex = ArredondarValor(TaxaSiscomex * parte, 2);
        // PIS, COFINS and the Siscomex share are kept apart from the unit cost, which holds only
        // the base and the II.
        p.OutrasDespesas = p.PisCofins.ValorPis + p.PisCofins.ValorCofins + p.ValorSiscomex;
        const double naDeclaracao = u * q > 0 && TotalDeclaracao > 0 ? u * q / TotalDeclaracao : 0;
        // A good of no quantity costs nothing per unit (it takes no share either).
        p.CustoUnitario = q > 0 ? ArredondarValor((p.PisCofins.Base + p.ImpostoImportacao.Valor) / q, 8) : 0;
        p.ICMS.Base = BaseCalculoICMS > 0 ? ArredondarValor(BaseCalculoICMS * naDeclaracao, 2)
                                          : p.CustoUnitario * q + p.IPI.Valor + p.OutrasDespesas + p.ICMS.Valor;
        // Summed from the rounded unit cost, so the total agrees with what the goods show: 72.60
        // for 10 units adds 726.
        TotalCusto += p.CustoUnitario * q;
    }
}

// Refuses a path that is missing or is not a regular file, then leaves parsing to CarregarTexto,
// with the path as the origin quoted in messages.
void TNotaFiscal::CarregarXML(const QString& Arquivo)
{
    const QFileInfo info(Arquivo);
    if (!info.isFile())
        Falhar(QStringLiteral("Arquivo não encontrado: ") + Arquivo);
    // Its size is known before a byte is read: a file beyond what a declaration can be is not read at all.
    dfe::VerificarTamanhoXML(info.size(), dfe::TTipoXML::DeclaracaoImportacao, Arquivo);
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        Falhar(QStringLiteral("Não foi possível abrir o arquivo ") + Arquivo + QStringLiteral(": ") + f.errorString());
    // One byte more than the limit is asked for, so a file that grew after the size check arrives
    // over the limit, not cut to a length that looks complete.
    CarregarTexto(f.read(dfe::LimiteXML(dfe::TTipoXML::DeclaracaoImportacao) + 1), Arquivo);
}

void TNotaFiscal::CarregarTexto(const QByteArray& Texto_, const QString& Origem)
{
    // The setting is read only when the caller has not given a name. If both are empty,
    // LerInformacaoComplementar uses the "ADICAO" layout.
    if (ComissariaDemonstrativo.isEmpty())
        ComissariaDemonstrativo = QSettings().value(QStringLiteral("Importacao/ComissariaDemonstrativo")).toString();
    TotalCusto = 0;
    TotalMercadoriaReais = 0;
    // Both checks look at the raw bytes and must come before the parser is given them.
    dfe::VerificarXMLRecebido(Texto_, dfe::TTipoXML::DeclaracaoImportacao, Origem);
    dfe::VerificarAtributosXML(Texto_);
    // Held by pointer because the document is built inside the try but used after it; a local
    // object would end with the block.
    std::unique_ptr<TDocumentoXML> lido;
    try {
        lido = std::make_unique<TDocumentoXML>(Texto_);
    } catch (const dfe::EVUVuDFeException& e) {
        // The parser's own exception becomes the error type that Falhar throws, with the origin
        // added when there is one. Errors of the two checks above are outside the try and reach
        // the caller unchanged.
        Falhar(QStringLiteral("O arquivo da declaração de importação não pôde ser lido")
               + (Origem.isEmpty() ? QString() : QStringLiteral(" (") + Origem + QLatin1Char(')')) + QStringLiteral(": ")
               + QString::fromUtf8(e.what()));
    }
    const TDocumentoXML& doc = *lido;
    // The emptiness test comes first because element 0 may be asked for only when there is one.
    if (doc.Elementos().empty() || doc.Local(0) != QByteArrayView("ListaDeclaracoes"))
        Falhar(QStringLiteral("Nó: \"ListaDeclaracoes\" não encontrado"));
    // Filho returns the first match, so one declaration is read even when the list holds several.
    const int declaracao = Filho(doc, 0, "declaracaoImportacao");
    const QString data = Texto(doc, declaracao, "dataRegistro");
    // The text is cut as four digits of year, two of month and two of day, without separators.
    // Anything else leaves an invalid QDate and raises no error.
    DataRegistro = QDate(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
    // Children are taken in document order, and this matters: the complementary text shares costs
    // among the additions read so far, using the total of goods summed so far.
    for (TNoXML n = doc.No(declaracao).PrimeiroFilho(); n; n = n.Proximo()) {
        const int i = n.Indice();
        if (doc.Local(i) == QByteArrayView("adicao")) {
            TAdicao& a = Adicoes.Add();
            a.NumeroDI = Texto(doc, i, "numeroDI");
            a.NumeroAdicao = Texto(doc, i, "numeroAdicao");
            // Amounts and percentages both carry two implied decimals, so the same divisor serves
            // them: "00165" is a rate of 1.65 percent.
            a.BaseCalculoPisCofins = Numero(doc, i, "pisCofinsBaseCalculoValor", 100);
            a.AliquotaPis = Numero(doc, i, "pisPasepAliquotaAdValorem", 100);
            a.ValorPis = Numero(doc, i, "pisPasepAliquotaValorRecolher", 100);
            a.AliquotaCofins = Numero(doc, i, "cofinsAliquotaAdValorem", 100);
            a.ValorCofins = Numero(doc, i, "cofinsAliquotaValorRecolher", 100);
            a.BaseCalculoII = Numero(doc, i, "iiBaseCalculo", 100);
            a.AliquotaII = Numero(doc, i, "iiAliquotaAdValorem", 100);
            a.ValorII = Numero(doc, i, "iiAliquotaValorRecolher", 100);
            a.AliquotaIPI = Numero(doc, i, "ipiAliquotaAdValorem", 100);
            a.ValorIPI = Numero(doc, i, "ipiAliquotaValorRecolher", 100);
            a.TotalMercadoriaReais = 0;
            for (TNoXML m = n.PrimeiroFilho(); m; m = m.Proximo()) {
                const int j = m.Indice();
                // Goods stand among the addition's own fields, so children with other names are
                // passed over here; those fields are read by name above.
                if (doc.Local(j) != QByteArrayView("mercadoria"))
                    continue;
                TProduto& p = a.Produtos.Add();
                // The sale values belong to the addition (i), not to the good (j). They are copied
                // to each good because ValorUnitarioReais converts with the good's own Cotacao.
                p.Cotacao.ValorMoeda = Numero(doc, i, "condicaoVendaValorMoeda", 100);
                p.Cotacao.ValorReais = Numero(doc, i, "condicaoVendaValorReais", 100);
                p.Descricao = Texto(doc, j, "descricaoMercadoria");
                p.NumeroSequencial = int(Numero(doc, j, "numeroSequencialItem"));
                // Quantities have five implied decimals: "500000" is 5.
                p.Quantidade = Numero(doc, j, "quantidade", 100000);
                p.Unidade = Texto(doc, j, "unidadeMedida");
                // Unit values have seven implied decimals, hence the divisor of 10000000.
                p.ValorUnitario = Numero(doc, j, "valorUnitario", 100.0 * 100000);
                // Can run only after the good's rate, quantity and unit value are set. Both sums
                // serve as divisors in Ratear, one within the addition and the other across the
                // declaration.
                a.TotalMercadoriaReais += p.ValorUnitarioReais() * p.Quantidade;
                TotalMercadoriaReais += p.ValorUnitarioReais() * p.Quantidade;
            }
        } else if (doc.Local(i) == QByteArrayView("informacaoComplementar")) {
            LerInformacaoComplementar(doc.Conteudo(i));
        }
    }
}

// Ratear goes first because it sets the addition's TotalCusto, which is added here. The
// declaration's totals grow with each call, so an addition must be closed once only.
void TNotaFiscal::FecharAdicao(TAdicao& Adicao)
{
    Adicao.Ratear(TotalMercadoriaReais);
    TotalBaseICMS += Adicao.BaseCalculoICMS;
    TotalCusto += Adicao.TotalCusto;
}

// Reads the declaration's own totals first, then cuts the text into blocks, one per addition, and
// closes the additions each block names. Two block layouts are known, and the customs broker named
// in the text decides which one applies. Markers are written exactly as the text has them, dots
// and mixed case included, since the search compares them character by character apart from the
// case of A to Z.
void TNotaFiscal::LerInformacaoComplementar(const QString& Texto)
{
    {
        TTextoLivre t(Texto);
        PesoLiquido = t.ExtrairNumero(QStringLiteral("PESO LIQUIDO:"), QStringLiteral("Kgs"));
        PesoBruto = t.ExtrairNumero(QStringLiteral("PESO BRUTO..:"), QStringLiteral("Kgs"));
        ValorPisCofins =
            t.ExtrairNumero(QStringLiteral("PIS/COFINS.......................: R$ "), QStringLiteral("PIS IMPORTAçãO "));
    }
    {
        // A second reader starts again from the top, because the first only moves forward and the
        // IPI and ICMS lines may stand before what it has already passed.
        TTextoLivre t(Texto);
        ValorIPI = t.ExtrairNumero(QStringLiteral("I.P.I. IMPORTAçãO RECOLHIDO.................: R$ "),
                                   QStringLiteral("VALOR BASE PIS"));
        ValorICMS = t.ExtrairNumero(QStringLiteral("ICMS.....:"), QStringLiteral("Frete Internacional"));
    }
    TTextoLivre comissaria(Texto);
    // Only outer blanks are removed; case and accents must equal the configured name for the
    // demonstrativo layout to be chosen.
    const QString nome = comissaria.Extrair(QStringLiteral("DADOS COMISSARIA: "), QStringLiteral("ENDERECO:")).trimmed();
    // Each block's addition by its number, looked up once (several additions may share a number).
    QHash<QString, QList<int>> porTexto;
    // Numbers are compared as integers here, so "1" in a block finds addition "001". The table by
    // text above needs the same characters.
    QHash<int, QList<int>> porNumero;
    // Used for demonstrativo blocks that carry no addition number.
    QList<int> todas;
    for (int i = 0; i < Adicoes.Count(); ++i) {
        porTexto[Adicoes.GetItem(i).NumeroAdicao].append(i);
        porNumero[Adicoes.GetItem(i).NumeroAdicao.toInt()].append(i);
        todas.append(i);
    }
    // Each block is read on its own text, from its marker to the next block's: a value missing in one block is 0
    // there, never the next block's.
    const auto blocos = [&Texto](qsizetype de, const QString& marca, const std::function<void(TTextoLivre&)>& ler) {
        // The search for the next marker begins after the current one, otherwise it would find the
        // same place for ever. Without a next marker q is -1: the block then runs to the end of
        // the text, and the loop stops. Unlike the markers inside a block, this one is matched
        // with its exact case.
        for (qsizetype p = Texto.indexOf(marca, de); p >= 0;) {
            const qsizetype q = Texto.indexOf(marca, p + marca.size());
            TTextoLivre bloco(Texto.mid(p, q < 0 ? -1 : q - p));
            ler(bloco);
            p = q;
        }
    };
    if (!ComissariaDemonstrativo.isEmpty() && nome == ComissariaDemonstrativo) {
        // Starts the search at the calculation heading, so an "ADIÇÃO:" earlier in the text is no
        // block. Without the heading indexOf gives -1, which Qt would take as the last character;
        // qMax makes it 0, the top of the text.
        const qsizetype demonstrativo = Texto.indexOf(QStringLiteral("DEMONSTRATIVO DE CALCULOS:"));
        blocos(qMax<qsizetype>(demonstrativo, 0), QStringLiteral("ADIÇÃO:"), [&](TTextoLivre& t) {
            const QString numero = t.Extrair(QStringLiteral("ADIÇÃO: "), QStringLiteral(" - NCM:")).trimmed();
            const double aduaneiras = t.ExtrairNumero(QStringLiteral("VALOR ADUANEIRO .......R$ "), QStringLiteral("I.I."));
            // The fee is the last value on its line, so the line break closes it.
            const double siscomex = t.ExtrairNumero(QStringLiteral("TX.SISCOMEX............R$ "), QStringLiteral("\n"));
            // A block without a number applies its figures to all additions. A number that matches
            // none gives an empty list and the block changes nothing.
            for (int indice : numero.isEmpty() ? todas : porNumero.value(numero.toInt())) {
                TAdicao& a = Adicoes.GetItem(indice);
                a.DespesasAduaneiras = aduaneiras;
                a.TaxaSiscomex = siscomex;
                // This layout supplies no ICMS. The zero base makes Ratear build each good's ICMS
                // base from its cost, IPI, other expenses and ICMS value.
                a.BaseCalculoICMS = a.AliquotaICMS = a.ValorICMS = 0;
                FecharAdicao(a);
            }
        });
        // Leaving here keeps the "ADICAO" layout below from closing the same additions again and
        // doubling the totals.
        return;
    }
    // A block starts wherever the word stands, even in running text. Without the number's markers
    // it looks up an empty number, which can match only an addition whose own number is empty.
    blocos(0, QStringLiteral("ADICAO"), [&](TTextoLivre& t) {
        const QString numero = t.Extrair(QStringLiteral("ADICAO.............:"), QStringLiteral("NCM")).trimmed();
        // The following values are read in the order of the text, and each end marker begins at
        // the point where the next value's search resumes. Changing the order of these lines would
        // make a value come out as 0.
        const double aduaneiras = t.ExtrairNumero(QStringLiteral("Despesas Aduaneiras:"), QStringLiteral("Taxa Siscomex"));
        const double siscomex = t.ExtrairNumero(QStringLiteral("Taxa Siscomex......:"), QStringLiteral("Base CAlculo PIS"));
        const double base = t.ExtrairNumero(QStringLiteral("Base CAlculo ICMS..:"), QStringLiteral("ICMS...............:"));
        const double aliquota = t.ExtrairNumero(QStringLiteral("ICMS...............:"), QStringLiteral("Red:"));
        // "R$" alone could match several amounts. It finds the ICMS amount because the previous
        // reading has moved the place to "Red:".
        const double valor = t.ExtrairNumero(QStringLiteral("R$"), QStringLiteral("CAmbio"));
        // The number must equal numeroAdicao as text: "001" finds "001" but not "1". Additions
        // that share the number all receive the block's figures.
        for (int indice : porTexto.value(numero)) {
            TAdicao& a = Adicoes.GetItem(indice);
            a.DespesasAduaneiras = aduaneiras;
            a.TaxaSiscomex = siscomex;
            a.BaseCalculoICMS = base;
            a.AliquotaICMS = aliquota;
            a.ValorICMS = valor;
            // Comes after the assignments because Ratear reads the fee, the ICMS base, the rate
            // and the amount from the addition.
            FecharAdicao(a);
        }
    });
}

} // namespace tavoren
