/*
 * Builds the selection of trade bills and prints them, either as text lines for a matrix printer
 * or as drawn PDF pages. The column names of SQLSelecaoDuplicatas are the ones TDuplicata reads.
 * ImprimirDuplicatas sends the layout's set-up before each marked row and lets one of four layout
 * functions write it: Layout0 draws the whole form and takes the issuer from TEmitente, the others
 * fill the fields of a pre-printed one. ImprimirDuplicatasJatoTinta first turns the rows into text
 * and then draws a page for each. Amounts in figures go through ValorBoleto.
 */
#include "UnImpressaoDuplicata.h"

#include "UnImpressaoBoleto.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <optional>

namespace tavoren {

namespace {

QString E(const QString& t, int w, bool cortar = false) { return AlinharTexto(t, w, u'e', cortar); }
QString D(const QString& t, int w, bool cortar = false) { return AlinharTexto(t, w, u'd', cortar); }
QString C(const QString& t, int w, bool cortar = false) { return AlinharTexto(t, w, u'c', cortar); }
QString B(int n) { return QString(n, u' '); }
QString R(QChar c, int n) { return RepetirCaractere(c, n); }

// Printer codes take no column on paper but would count as characters in a field, so the layouts
// join them outside the E, D and C calls.
const QString kNegrito = QStringLiteral("\x1bG");
const QString kNormal = QStringLiteral("\x1bH");
const QString kExpandido = QStringLiteral("\x0e");

void Brancas(TImpressaoTexto& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.Linha();
}

// The issuing company: the logged one, read once a run.
struct TEmitente {
    QString pardes, parfan, parfone, parcnpjcpf, parierg, parrua, parbai, mundes, munufsigla, parcel;
    // A company that is not found gives empty texts, not an error, because c tests for an empty
    // result before touching a field. The values are returned in the order of the member
    // declaration, which the braces rely on: moving a member means moving its value.
    static TEmitente Ler()
    {
        TQuery q(QStringLiteral("select parcod,pardes,parfan,parfone,parcnpjcpf,parierg,parrua,parbai,mundes,munufsigla,"
                                "parcel from par left join mun on parmuncod = muncod where parcod = :0"));
        q.Open(QVariantList{Sessao().Empresa});
        const auto c = [&q](const char* n) { return q.IsEmpty() ? QString() : q[QString::fromLatin1(n)].AsString(); };
        return {c("pardes"), c("parfan"), c("parfone"), c("parcnpjcpf"), c("parierg"), c("parrua"), c("parbai"),
                c("mundes"), c("munufsigla"), c("parcel")};
    }
};

// The row's values the layouts print.
struct TDuplicata {
    const TDataSet& d;
    QString Col(const char* n) const { return d[QString::fromLatin1(n)].AsString(); }
    QString Data(const char* n, bool ano4 = false) const
    {
        return d[QString::fromLatin1(n)].AsDate().toString(ano4 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy"));
    }
    TDecimal ValorDecimal() const { return d[u"valor"].AsDecimal(); }
    QString Valor() const { return ValorBoleto(ValorDecimal()); }
    QString Extenso() const { return EscreverPorExtenso(true, double(ValorDecimal().Decimilesimos()) / 10000.0); }
    QString CNPJ() const { return FormatarCPFCNPJ(Col("parcnpjcpf")); }
};

// The amount in words wrapped at `largura`, `n` lines (empty when the text has fewer).
QStringList LinhasExtenso(const QString& texto, int largura, int n)
{
    // The result has exactly n lines: Layout2 indexes ext[0] and ext[1] without a check, and
    // Layout3 counts on three lines to keep the length of its form. Text past line n is left out.
    QStringList l = QuebrarTextoLinhas(texto, largura, true, false);
    while (l.size() < n)
        l << QString();
    return l.mid(0, n);
}

// Every row of the box is planned 133 columns wide, margin apart, and the pieces of a row must add
// up to that: "| " + 59 + "|" + 70 + "|" is 2 + 59 + 1 + 70 + 1 = 133. Widen one cell and another
// on the same row has to shrink, or the right border leaves its column.
void Layout0(TImpressaoTexto& s, const TDuplicata& x, const TEmitente& e)
{
    const QString m = B(3);
    const auto L = [&](const QString& t) { s.Linha(m + t); };
    const QString borda = u'|' + R(u'-', 131) + u'|';
    const QString vazia = u'|' + B(131) + u'|';
    L(R(u'-', 133));
    L(QStringLiteral("| ") + kNegrito + E(e.pardes, 59, true) + kNormal + u'|' + C(e.parrua, 70, true) + u'|');
    L(QStringLiteral("| ") + kNegrito + E(e.parfan, 59, true) + kNormal + u'|' +
      C(e.parbai + QStringLiteral(" - ") + e.mundes + QStringLiteral(" - ") + e.munufsigla, 70, true) + u'|');
    L(QStringLiteral("| ") + E(QStringLiteral("Fones: ") + e.parfone + u'/' + e.parcel, 59) + u'|' + R(u'-', 70) + u'|');
    L(QStringLiteral("| ") + B(59) + QStringLiteral("| ") + E(QStringLiteral("CNPJ: ") + FormatarCPFCNPJ(e.parcnpjcpf), 69, true) + u'|');
    L(QStringLiteral("| ") + B(59) + QStringLiteral("| ") + E(QStringLiteral("Insc. Est.:") + e.parierg, 69, true) + u'|');
    L(QStringLiteral("| ") + B(59) + u'|' + R(u'-', 70) + u'|');
    L(QStringLiteral("| ") + B(59) + QStringLiteral("| ") + C(QStringLiteral("Data de Emissao: ") + x.Data("dlan"), 69, true) + u'|');
    L(borda);
    L(QStringLiteral("| ") + C(QStringLiteral("FATURA"), 41) + u'|' + C(QStringLiteral("DUPLICATA"), 41) + u'|' + B(20) + u'|' + B(25) + u'|');
    L(u'|' + R(u'-', 42) + u'|' + R(u'-', 41) + u'|' + C(QStringLiteral("VENCIMENTO"), 20) + u'|' + B(25) + u'|');
    L(QStringLiteral("| ") + E(QStringLiteral("VALOR R$"), 20) + u'|' + E(QStringLiteral("NUMERO"), 20) + u'|' +
      E(QStringLiteral("VALOR R$"), 20) + u'|' + E(QStringLiteral("NUM. DE ORDEM"), 20) + u'|' + B(20) + u'|' + B(25) + u'|');
    L(u'|' + R(u'-', 21) + u'|' + R(u'-', 20) + u'|' + R(u'-', 20) + u'|' + R(u'-', 20) + u'|' + R(u'-', 20) + u'|' + B(25) + u'|');
    // The row is 2 + 5 x 20 + 4 separators + 1 + 25 + 1 = 133. The bold codes, four characters a
    // cell, are added after centring so that they take nothing from the 20.
    QStringList celulas;
    for (const QString& v : {ValorBoleto(x.d[u"nfvl"].AsDecimal()), x.Col("nfnum"), x.Valor(), x.Col("cod_parcela"), x.Data("dvenc")})
        celulas << kNegrito + C(v, 20, true) + kNormal;
    L(QStringLiteral("| ") + celulas.join(u'|') + u'|' + B(25) + u'|');
    L(borda);
    L(vazia);
    L(QStringLiteral("| Nome do Sacado: ") + E(x.Col("pardes"), 114, true) + u'|');
    L(QStringLiteral("| Endereco: ") + E(x.Col("cliruacob") + u' ' + x.Col("clibaicob"), 83, true) + QStringLiteral(" Fone: ") +
      E(x.Col("clifonecob"), 30, true) + u'|');
    L(QStringLiteral("| Municipio: ") + E(x.Col("mundes") + u' ' + x.Col("munufsigla"), 83, true) + QStringLiteral("CEP: ") +
      E(x.Col("clicepcob"), 31, true) + u'|');
    // The buyer's tax number as stored; the issuer's (above) formatted.
    L(QStringLiteral("| CNPJ(MF) CPF: ") + E(x.Col("parcnpjcpf"), 79, true) + QStringLiteral(" Inscr. Est.: ") +
      E(x.Col("parierg"), 23, true) + u'|');
    L(vazia);
    L(borda);
    L(QStringLiteral("| ") + E(QStringLiteral("VALOR POR EXTENSO:"), 130, true) + u'|');
    L(QStringLiteral("| ") + E(RemoverAcentos(x.Extenso()), 130, true) + u'|');
    L(borda);
    L(QStringLiteral("| ") +
      E(QStringLiteral("Reconheco(emos) a exatidao dessa FATURA DE VENDA MERCANTIL, na importancia acima que pagarei(emos) a"), 130, true) +
      u'|');
    L(QStringLiteral("| ") + E(e.pardes + QStringLiteral(", ou a sua ordem no endereco e vencimento acima indicados."), 130) + u'|');
    L(vazia);
    L(vazia);
    L(QStringLiteral("| ") + E(QStringLiteral("Em: ______/______/______") + B(58) + R(u'_', 31), 130) + u'|');
    L(QStringLiteral("| ") + E(B(7) + QStringLiteral("Data do Aceite") + B(67) + QStringLiteral("Assinatura do Sacado") + B(3), 130) + u'|');
    L(R(u'-', 133));
    s.SaltarPagina();
}

// The Brancas counts are vertical positions on the form and the B indents horizontal ones.
// Document and value are written twice on one line, in fields of 38 + 23 and then 23 + 32, before
// the due date. A form feed ends the bill, so the lines written need not fill the page.
void Layout1(TImpressaoTexto& s, const TDuplicata& x)
{
    Brancas(s, 7);
    s.Linha(D(x.Data("dlan"), 115));
    Brancas(s, 4);
    s.Linha(E(x.Col("documento"), 38) + E(x.Valor(), 23) + E(x.Col("documento"), 23) + E(x.Valor(), 32) + E(x.Data("dvenc"), 27));
    Brancas(s, 6);
    s.Linha(B(42) + E(x.Col("pardes"), 60));
    Brancas(s, 1);
    // The street and the district side by side, as the form's field takes them.
    s.Linha(B(42) + E(x.Col("cliruacob") + x.Col("clibaicob"), 94) + E(x.Col("clifonecob"), 15));
    Brancas(s, 1);
    s.Linha(B(42) + E(x.Col("mundes"), 77) + E(x.Col("munufsigla"), 27) + E(x.Col("clicepcob"), 10));
    Brancas(s, 1);
    s.Linha(B(50) + E(x.Col("locdes"), 42));
    Brancas(s, 1);
    s.Linha(B(53) + E(x.CNPJ(), 75) + E(x.Col("parierg"), 20));
    Brancas(s, 1);
    s.Linha(B(45) + E(x.Extenso().toUpper(), 100));
    Brancas(s, 9);
    s.SaltarPagina();
}

// No form feed ends this layout: its 47 lines, blank ones included, carry the paper on towards the
// next form. Adding or removing a line therefore shifts the bills that follow, so a new field must
// take the place of a blank line.
void Layout2(TImpressaoTexto& s, const TDuplicata& x)
{
    const QStringList ext = LinhasExtenso(x.Extenso(), 47, 2);
    Brancas(s, 7);
    s.Linha(kExpandido + D(x.Data("dlan", true), 61));
    Brancas(s, 5);
    s.Linha(kExpandido + C(x.Valor(), 16, true) + C(x.Col("documento"), 10, true) + C(x.Valor(), 13, true) +
            C(x.Col("cprcod"), 11, true) + C(x.Data("dvenc"), 10, true));
    Brancas(s, 8);
    s.Linha(B(45) + E(x.Col("pardes") + QStringLiteral(" - ") + x.Col("parcod"), 69, true) + B(6) + E(x.Col("clicepcob"), 15, true));
    Brancas(s, 1);
    s.Linha(B(45) + E(x.Col("cliruacob"), 90, true));
    s.Linha(B(45) + E(x.Col("clibaicob"), 90, true));
    s.Linha(B(45) + E(x.Col("mundes"), 60, true) + B(9) + D(x.Col("munufsigla"), 4, true));
    Brancas(s, 1);
    s.Linha(B(45) + E(x.Col("clifonecob"), 90, true));
    s.Linha(B(45) + E(x.CNPJ(), 44) + B(25) + E(x.Col("parierg"), 30));
    Brancas(s, 1);
    s.Linha(kExpandido + B(21) + E(ext[0], 47));
    Brancas(s, 1);
    s.Linha(kExpandido + B(21) + E(ext[1], 47));
    Brancas(s, 13);
}

// Like Layout2 it ends without a form feed and moves the paper by its lines, 45 in all. The words
// of the amount are wrapped at 30 columns into exactly three lines, so a short amount and a long
// one use the same length of paper.
void Layout3(TImpressaoTexto& s, const TDuplicata& x)
{
    const QStringList ext = LinhasExtenso(RemoverAcentos(x.Extenso()), 30, 3);
    Brancas(s, 9);
    s.Linha(kExpandido + B(39) + C(x.Data("dlan", true), 13));
    Brancas(s, 5);
    s.Linha(B(31) + C(x.Col("documento"), 11, true) + C(x.Valor(), 16, true) + C(x.Col("cprcod"), 12, true) +
            C(x.Data("dvenc"), 15, true));
    Brancas(s, 6);
    s.Linha(B(45) + E(x.Col("pardes") + QStringLiteral(" - ") + x.Col("parcod"), 59, true));
    Brancas(s, 1);
    s.Linha(B(45) + E(x.Col("cliruacob") + u' ' + x.Col("clibaicob"), 59, true));
    Brancas(s, 1);
    s.Linha(B(45) + E(x.Col("mundes"), 26, true) + B(5) + C(x.Col("munufsigla"), 6, true) + B(4) + C(x.Col("clicepcob"), 18, true));
    Brancas(s, 1);
    s.Linha(B(104));
    Brancas(s, 1);
    s.Linha(B(45) + C(x.CNPJ(), 26, true) + B(9) + C(x.Col("parierg"), 24, true));
    Brancas(s, 1);
    for (const QString& l : ext)
        s.Linha(QStringLiteral("\x15") + B(45) + E(l, 30));
    Brancas(s, 10);
}

bool Marcada(const TDataSet& d, const QString& campo)
{
    return campo.isEmpty() || d[campo].AsString() == QLatin1String("X");
}

} // namespace

// The position in this list is the layout number: 0 to 3 are the cases of SequenciaDuplicata and
// ImprimirDuplicatas, and 4 is the one drawn by ImprimirDuplicatasJatoTinta. Reordering the names
// alone would print a different form from the one chosen.
QStringList LayoutsDuplicata()
{
    return {QStringLiteral("Layout Formulario Contínuo 240x140 mm"), QStringLiteral("Layout Pré-Impresso 1"),
            QStringLiteral("Layout Pré-Impresso 2"), QStringLiteral("Layout Pré-Impresso 3"),
            QStringLiteral("Layout Jato-Tinta")};
}

// Lengths are passed because a zero byte in the strings would otherwise end them early, and the
// literals are split so that a digit or the letter C is not taken into the hex escape before it. A
// number outside 0 to 3 has no sequence and gives an empty array.
QByteArray SequenciaDuplicata(int Layout)
{
    switch (Layout) {
    case 0: return QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x2c\x1bO", 15);
    case 1: return QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x30\x1bO", 15);
    case 2: return QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "C\x30\x1bJ\x06", 18);
    case 3: return QByteArray("\x1bx\x00\x1bM\x1b\x12\x1b" "0\x1bO", 11);
    default: return {};
    }
}

void ImprimirDuplicatas(TImpressaoTexto& Saida, TDataSet& Dados, int Layout, const QString& CampoMarca)
{
    if (Layout < 0 || Layout > 3)
        return;
    // Filled at the first marked row of layout 0: the other layouts print no issuer, and a run
    // with nothing marked makes no query.
    std::optional<TEmitente> emitente;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
        if (!Marcada(Dados, CampoMarca))
            continue;
        // Sent again for every bill, ahead of its layout, so that each starts from the same
        // settings whatever the bill before it left switched on.
        Saida.Preparar(SequenciaDuplicata(Layout));
        const TDuplicata x{Dados};
        switch (Layout) {
        case 0:
            if (!emitente)
                emitente = TEmitente::Ler();
            Layout0(Saida, x, *emitente);
            break;
        case 1: Layout1(Saida, x); break;
        case 2: Layout2(Saida, x); break;
        default: Layout3(Saida, x); break;
        }
    }
}

void ImprimirDuplicatasJatoTinta(TDataSet& Dados, const QString& CampoMarca)
{
    const TEmitente e = TEmitente::Ler();
    struct TPagina {
        // Finished text, so drawing no longer depends on the data set or its cursor. Despite the
        // name, documento holds the issue date line; the document number is inside cabecalho.
        QString cabecalho, sacado, endereco, documento, extenso;
    };
    QList<TPagina> paginas;
    Dados.VisitarRegistros([&](bool) {
        if (!Marcada(Dados, CampoMarca))
            return;
        const TDuplicata x{Dados};
        // The braces fill the members in declaration order. Each text is completed by one arg call
        // that replaces all its markers in a single pass, so a name that happens to contain %2 is
        // printed as it is and not filled in.
        paginas << TPagina{
            QStringLiteral("Fatura %1 de %2    Duplicata %3    Valor R$ %4    Vencimento %5")
                .arg(x.Col("nfnum"), ValorBoleto(Dados[u"nfvl"].AsDecimal()), x.Col("documento"), x.Valor(), x.Data("dvenc", true)),
            QStringLiteral("Sacado: %1 - CNPJ/CPF: %2 - Inscr. Est.: %3").arg(x.Col("pardes"), x.CNPJ(), x.Col("parierg")),
            QStringLiteral("Endereço: %1 %2 - %3 %4 - CEP %5")
                .arg(x.Col("cliruacob"), x.Col("clibaicob"), x.Col("mundes"), x.Col("munufsigla"), x.Col("clicepcob")),
            QStringLiteral("Emissão: ") + x.Data("dlan", true), x.Extenso()};
    });
    // Borrows paginas and e by reference, so it may run only before this function returns. The
    // issuer's heading comes from the run's parameters, while the acceptance text takes the name
    // straight from e.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& ex) {
        bool primeira = true;
        for (const TPagina& d : paginas) {
            // The writer already starts on a first page; asking for a new one before the first
            // bill would leave a blank sheet in front.
            if (!primeira)
                pdf.newPage();
            primeira = false;
            TPaginaRelatorio pagina(pdf, p);
            pagina.Linha(ex.Parametro(QStringLiteral("EmpParDes")), true, 12);
            pagina.Linha(ex.Parametro(QStringLiteral("EmpParFan")));
            pagina.Linha(ex.Parametro(QStringLiteral("EmpParRua")) + QStringLiteral(" - ") + ex.Parametro(QStringLiteral("EmpParBai")) +
                         QStringLiteral(" - ") + ex.Parametro(QStringLiteral("EmpMunDes")) + u'/' +
                         ex.Parametro(QStringLiteral("EmpMunUfSigla")));
            pagina.Linha(QStringLiteral("CNPJ: ") + FormatarCPFCNPJ(ex.Parametro(QStringLiteral("EmpParCnpjCpf"))) +
                         QStringLiteral("    Insc. Est.: ") + ex.Parametro(QStringLiteral("EmpParIERG")));
            pagina.Traco();
            pagina.Linha(QStringLiteral("DUPLICATA"), true, 14);
            pagina.Linha(d.documento);
            pagina.Linha(d.cabecalho, true);
            pagina.Espaco(6);
            pagina.Linha(d.sacado);
            pagina.Linha(d.endereco);
            pagina.Espaco(6);
            pagina.Linha(QStringLiteral("Valor por extenso: ") + d.extenso);
            pagina.Espaco(10);
            pagina.Linha(QStringLiteral("Reconheço(emos) a exatidão desta FATURA DE VENDA MERCANTIL, na importância acima, que "
                                        "pagarei(emos) a ") + e.pardes + QStringLiteral(", ou à sua ordem, no vencimento indicado."));
            pagina.Espaco(30);
            pagina.Linha(QStringLiteral("Em ____/____/______          ______________________________ Assinatura do Sacado"));
            pagina.Traco();
        }
    };
    // Names and values are paired by position, eight of each: one added to a list needs its
    // partner in the same place of the other, or the heading shows a value under the wrong name.
    DMImpressao().ExecutarProjetoRave(QStringLiteral("Duplicata.RAV"),
                                      {QStringLiteral("EmpParDes"), QStringLiteral("EmpParFan"), QStringLiteral("EmpParRua"),
                                       QStringLiteral("EmpParBai"), QStringLiteral("EmpMunDes"), QStringLiteral("EmpMunUfSigla"),
                                       QStringLiteral("EmpParCnpjCpf"), QStringLiteral("EmpParIERG")},
                                      {e.pardes, e.parfan, e.parrua, e.parbai, e.mundes, e.munufsigla, e.parcnpjcpf, e.parierg},
                                      desenho, int(paginas.size()));
}

TTrechoSQL SQLSelecaoDuplicatas(const TFiltrosDuplicata& f)
{
    // Efetivados selects titles, reached from the installment through cde, instead of the
    // installments themselves. Both selects must offer the same column names, as the layouts read
    // them by name; for titles cprcod is a constant 0.
    const bool t = f.Efetivados;
    // One row per installment, or per title of an installment: no row repeats, so nothing is made distinct. The
    // default order's columns come first: the sort then finds them at fixed places in each row, ahead of the texts,
    // and its ties (many rows a day) cost no walk over the row.
    TTrechoSQL s(t ? QStringLiteral("select docdlan as dlan, 0 as cprcod, cdecprpgcod as cod_parcela, coalesce(tot.total, 0) "
                                    "as total, docdvenc as dvenc, cast(cprdocnum || '-' || cprdocserie || '/' || cprpgcod as "
                                    "varchar(40)) as documento, docv as valor, ")
                   : QStringLiteral("select cprdlan as dlan, cprcod, cprpgcod as cod_parcela, coalesce(tot.total, 0) as total, "
                                    "cprpgdvenc as dvenc, cast(cprdocnum || '-' || cprdocserie || '/' || cprpgcod as "
                                    "varchar(40)) as documento, cprpgv as valor, "));
    s += QStringLiteral(
        "parcod, pardes, parcnpjcpf, parierg, cliruacob, clibaicob, clifonecob, clicepcob, mundes, munufsigla, tcban, "
        "nfvl, nfnum, locdes, cast('X' as char(1)) as chk ");
    // Entry, installment, payer and collection type are inner joins, so a row needs them all; cli,
    // loc, mun and nf are left joins and only leave their columns empty when missing. The status
    // test on nf sits in its join and not in the where, so an installment whose invoice is 'EX'
    // keeps its row, with total 0 through the coalesce.
    s += TTrechoSQL(QStringLiteral(
        "from cpr join cprpg on cprpgsta not in ('D','X') and cprtipo in ('CRC','CRO') and cprpgcprcod = cprcod "
        "and cprempparcod = cprpgcprempparcod and cprempparcod = :0 join par on cprparcod = parcod "), {f.Empresa});
    s += t ? QStringLiteral("join cde on cdecprpgcprcod = cprpgcprcod and cdecprpgcprempparcod = cprpgcprempparcod and "
                            "cdecprpgcod = cprpgcod join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod and "
                            "docsta not in ('RN','EX','BA') join tc on doctccod = tccod and tctdoc <> 'CH' ")
           : QStringLiteral("join tc on cprpgtccod = tccod and tctdoc <> 'CH' ");
    s += QStringLiteral(
        "left join cli on parcod = cliparcod left join loc on cliloccod = loccod left join mun on muncod = climuncodcob ");
    // The installments of the company's entries of each invoice number, counted once for the whole selection: per
    // entry from the installments alone, summed per invoice number over the entries, and joined to the invoices
    // before the invoices meet the selection's rows, so that each installment finds its count by the invoice's code.
    s += TTrechoSQL(QStringLiteral(
        "left join (nf left join (select c2.cprdocnum as tnum, c2.cprdocserie as tserie, c2.cprparcod as tpar, "
        "c2.cprempparcod as temp, sum(p2.n) as total from cpr c2 join (select cprpgcprempparcod, cprpgcprcod, "
        "count(*) as n from cprpg where cprpgcprempparcod = :0 and cprpgsta not in ('D','X') group by 1, 2) p2 "
        "on p2.cprpgcprcod = c2.cprcod and p2.cprpgcprempparcod = c2.cprempparcod group by 1, 2, 3, 4) tot "
        "on tot.tnum = nfnum and tot.tserie = nfserie and tot.tpar = nfparcod and tot.temp = nfempparcod) "
        "on cprnfcod = nfcod and cprempparcod = nfempparcod and nfsta <> 'EX' "
        "left join opnf on opnfcod = nfopnfcod where 1 = 1"), {f.Empresa});
    // The statement so far closes with "where 1 = 1", so this and each later filter can begin with
    // " and " whichever of them comes first.
    if (!f.Numero.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cast(cprdocnum as varchar(20)) = :0"), {f.Numero.trimmed()});
    if (!f.Serie.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and cprdocserie = :0"), {f.Serie.trimmed()});
    if (f.Cliente > 0)
        s += TTrechoSQL(QStringLiteral(" and cprparcod = :0"), {f.Cliente});
    // nfcarcod comes from a left join, so with this filter on an installment without an invoice
    // drops out, as null equals nothing; the nfdtsai dates and the operation filter below behave
    // alike.
    if (f.Carga > 0)
        s += TTrechoSQL(QStringLiteral(" and nfcarcod = :0"), {f.Carga});
    if (!f.QualquerData) {
        // Any value of Data but 1 and 2 falls back to the entry's cprdlan. With titles too, the
        // date tested is the entry's or the invoice's, not one of doc.
        const char* coluna = f.Data == 1 ? "cprdemi" : f.Data == 2 ? "nfdtsai" : "cprdlan";
        s += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1").arg(QLatin1String(coluna)), {f.Inicio, f.Fim});
    }
    if (f.Operacao > 0)
        s += TTrechoSQL(QStringLiteral(" and opnfcod = :0"), {f.Operacao});
    if (f.ApenasDuplicata)
        s += QStringLiteral(" and tctdoc = 'DP'");
    const QStringList ordens = t ? QStringList{QStringLiteral("docdlan"), QStringLiteral("docdvenc"), QStringLiteral("parcod"),
                                               QStringLiteral("docv"), QStringLiteral("cdecprpgcod")}
                                 : QStringList{QStringLiteral("cprdlan"), QStringLiteral("cprpgdvenc"), QStringLiteral("parcod"),
                                               QStringLiteral("cprpgv"), QStringLiteral("cprpgcod")};
    const QString sentido = f.Crescente ? QString() : QStringLiteral(" desc");
    // The clamp keeps Ordem inside the five entries: -1 becomes 0 and 9 becomes 4. The further
    // keys settle ties, and sentido goes on each of them because desc applies to one key only;
    // left off, a descending list would still have its ties ascending.
    s += QStringLiteral(" order by ") + ordens[std::clamp(f.Ordem, 0, 4)] + sentido + QStringLiteral(", cprcod") + sentido +
         QStringLiteral(", cprpgcod") + sentido;
    if (t)
        s += QStringLiteral(", doccod") + sentido;
    return s;
}

} // namespace tavoren
