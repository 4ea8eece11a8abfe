/*
 * Writes five fiscal listings as fixed-width boxed text to a TImpressaoTexto, which is either a
 * file or a printer. Each writer finishes its queries first, then gives TPaginasLivro a header
 * callback and sends it the body lines. TPaginasLivro counts the lines of the current page and
 * calls the callback again after a break, so page number, header and count move together. The
 * order is Iniciar, then Linha or Bloco, then Terminar. The CFOP, item and REA books group rows in
 * ordered maps whose key order is the print order; the other two print in query order.
 */
#include "LivrosTexto.h"

#include "framework/data/Arredondamento.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// The three helpers pad a field to n columns: centred, to the right, to the left. A printed row is
// such fields plus bars, so a width changed in one row has to change in the header and total rows
// too.
QString c(const QString& t, int n) { return AlinharTexto(t, n, u'c', false); }
QString dir(const QString& t, int n) { return AlinharTexto(t, n, u'd', false); }
QString l(const QString& t, int n) { return AlinharTexto(t, n, u'e', false); }
QString tracos(int n, QChar ch = u'-') { return QString(n, ch); }
// Amounts and rates of the CFOP book and the listing: "#,##0.00 " with its trailing blank.
QString valorB(double v) { return FormatFloat(u"#,##0.00 "_s, v); }
QString valor(double v) { return FormatFloat(u"#,##0.00"_s, v); }
QString data(const QDate& d) { return d.toString(u"dd/MM/yyyy"_s); }
// Hyphens in place of the slashes of data(), because a slash in a file name would be read as a
// folder separator.
QString dataArquivo(const QDate& d) { return d.toString(u"dd-MM-yyyy"_s); }
QString folha(int pagina) { return QString::number(pagina).rightJustified(6, u'0'); }

// A numeric column read in place from the server's text (a book reads tens of thousands of them).
double numero(const pg::Result& res, int linha, int coluna)
{
    // A null counts as zero, so the writers can add up columns that the SQL leaves without
    // coalesce, such as nfivbcicms.
    if (res.isNull(linha, coluna))
        return 0.0;
    const char* t = res.rawValue(linha, coluna);
    double v = 0;
    // from_chars works on the given length and ignores the locale, so the decimal point is read
    // the same way on a machine set to decimal commas. Text it can't parse leaves v at zero.
    std::from_chars(t, t + res.rawLength(linha, coluna), v);
    return v;
}

QVariant inicioDia(const QDate& d) { return QDateTime(d, QTime(0, 0, 0)); }
// The last second of the day, so that a between on the period still takes in a note stamped in the
// afternoon of its final day.
QVariant fimDia(const QDate& d) { return QDateTime(d, QTime(23, 59, 59)); }

// The header lines 1 to 6 the two period books share (122 wide).
void cabecalhoPeriodo(TPaginasLivro& p, const QString& titulo, const TEmpresaLivro& e, const TParametrosLivro& P)
{
    // Each of these six lines must come to 122 columns: the company line is 2 + 119 + 1, the
    // two-field lines are 2 + 51 + 68 + 1. The page number is read when the header is written, so
    // it has to be up to date by then.
    p.CabecalhoLinha(tracos(122));
    p.CabecalhoLinha(u"|"_s + c(titulo, 120) + u"|"_s);
    p.CabecalhoLinha(u"| "_s + l(e.Nome, 119) + u"|"_s);
    p.CabecalhoLinha(u"| "_s + l(u"INSCRICAO ESTADUAL : "_s + e.Inscricao, 51)
                     + l(u"C.N.P.J. "_s + FormatarCPFCNPJ(e.CNPJ), 68) + u"|"_s);
    p.CabecalhoLinha(u"| "_s + l(u"Folha : "_s + folha(p.Pagina()), 51)
                     + l(u"Mes ou periodo/Ano : "_s + data(P.Inicio) + u" a "_s + data(P.Fim), 68) + u"|"_s);
    p.CabecalhoLinha(u"|"_s + tracos(120) + u"|"_s);
}

} // namespace

TEmpresaLivro LerEmpresaLivro(int Empresa)
{
    const QVariantList v =
        AbrirConsultaValor(u"Select pardes,parierg,parcnpjcpf from par where parcod = :0"_s, Empresa).toList();
    // The fields are filled by position, so the select's column order must stay name, state
    // registration, CNPJ. value() returns an empty variant past the end of the list, so an empty
    // result gives blank header fields.
    return {v.value(0).toString(), v.value(1).toString(), v.value(2).toString()};
}

// The first piece needs its explicit length because it ends in a zero byte, which would otherwise
// end the string. The last literal is split in two because a hex escape takes in each hex digit
// that follows it: joined, the 0 would become part of the escape.
QByteArray PreparacaoLivroTexto() { return QByteArray("\x1bx\0", 3) + "\x1bP" + "\x1b\x0f" + "\x1b" "0"; }

int PaginaInicialLivro(const QString& Texto)
{
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    // Blank, non-numeric or overflowing text starts the book at page 1. A number is taken as
    // typed, so " 12 " gives 12 and "0" gives 0.
    return ok ? n : 1;
}

// Keeps a reference to Saida, and the callbacks passed in this file capture the writer's locals by
// reference, so the object must not outlive the writer that created it.
TPaginasLivro::TPaginasLivro(TImpressaoTexto& Saida, int PrimeiraPagina, QString FimPagina,
                             std::function<void(TPaginasLivro&)> Cabecalho)
    : m_saida(Saida), m_pagina(PrimeiraPagina), m_fimPagina(std::move(FimPagina)), m_cabecalho(std::move(Cabecalho))
{
}

void TPaginasLivro::Iniciar()
{
    // The preparation bytes go out before any text. The count is then cleared before the callback,
    // so that the header's own lines count towards the first page.
    m_saida.Preparar(PreparacaoLivroTexto());
    m_linhas = 0;
    m_cabecalho(*this);
}

// Counts the line but never checks the limit. A check here could call Quebrar, which calls the
// header callback, which would come back here.
void TPaginasLivro::CabecalhoLinha(const QString& Texto)
{
    m_saida.Linha(Texto);
    ++m_linhas;
}

void TPaginasLivro::Quebrar()
{
    // The closing rule goes on the old page and is not counted, so a full page holds one line more
    // than the limit. The form feed goes only to a printer; in a file the pages simply follow each
    // other.
    m_saida.Linha(m_fimPagina);
    if (!m_saida.Arquivo())
        m_saida.Bytes(QByteArray(1, '\x0c'));
    // Must come before the callback, which prints Pagina() in the header.
    ++m_pagina;
    m_linhas = 0;
    m_cabecalho(*this);
}

void TPaginasLivro::QuebrarSe(int Linhas)
{
    // Breaks when the page already holds at least this many lines, so QuebrarSe(0) breaks
    // unconditionally.
    if (m_linhas >= Linhas)
        Quebrar();
}

void TPaginasLivro::Linha(const QString& Texto)
{
    // The check comes before the line and not after it, so a page that fills exactly starts a new
    // one only if another line follows.
    if (m_linhas >= m_limite)
        Quebrar();
    m_saida.Linha(Texto);
    ++m_linhas;
}

void TPaginasLivro::Bloco(const QStringList& Linhas)
{
    // Keeps the lines together: with three lines and two places left, the whole block moves to the
    // next page. A block that fits exactly stays. One longer than a page is not split and runs
    // past the limit.
    if (m_linhas + Linhas.size() > m_limite)
        Quebrar();
    for (const QString& t : Linhas) {
        m_saida.Linha(t);
        ++m_linhas;
    }
}

void TPaginasLivro::Terminar()
{
    // Ejects the last page on a printer. No closing rule is added here, so the writer has to print
    // its own before calling this.
    if (!m_saida.Arquivo())
        m_saida.Bytes(QByteArray(1, '\x0c'));
}

QString ArquivoLivroCFOP(const QDate& Inicio, const QDate& Fim)
{
    return u"LFListaCFOP"_s + dataArquivo(Inicio) + u"ate"_s + dataArquivo(Fim) + u".txt"_s;
}
QString ArquivoLivroItem(const QDate& Inicio, const QDate& Fim)
{
    return u"LFRegItem"_s + dataArquivo(Inicio) + u"ate"_s + dataArquivo(Fim) + u".txt"_s;
}
QString ArquivoREA(const QDate& Inicio, const QDate& Fim)
{
    return u"LF_REA_"_s + dataArquivo(Inicio) + u"ate"_s + dataArquivo(Fim) + u".txt"_s;
}
QString ArquivoInventarioCredito(const QDate& Data) { return u"LFInventario"_s + dataArquivo(Data) + u".txt"_s; }
// The name carries no date, unlike the others, so each listing gets the same file name.
QString ArquivoListagemRessarcimento() { return u"ValoresDeRessarcimento.txt"_s; }

// ---- the book by CFOP and rate ----------------------------------------------------------------------------------

void EscreverLivroCFOP(TImpressaoTexto& Saida, const TParametrosLivro& P)
{
    const TEmpresaLivro empresa = LerEmpresaLivro(P.Empresa);
    // The notes of the period with their items in one statement; the nature and the species bound.
    const pg::Result res = ExecutarSQL(
        dbkuo(),
        u"Select nfigtcfopcod, nfialiqicms, "
        "coalesce(nfivt,0)+coalesce(nfivdesprat,0)+coalesce(nfivipi,0)+coalesce(nfivret,0)+coalesce(nfi_frete,0)"
        "+coalesce(nfi_seguro,0)-coalesce(nfivdescrat,0)-coalesce(nfivdescnrat,0) as contabil, "
        "nfivbcicms, nfivisento, "
        "coalesce(nfivoutros,0)+coalesce(nfivdesprat,0)+coalesce(nfivipi,0)+coalesce(nfivret,0)+coalesce(nfi_frete,0)"
        "+coalesce(nfi_seguro,0) as outras "
        "From nf join opnf on nfempparcod = :0 and (nfdlan between :1 and :2) and nfsta<>'EX' and nfsta<>'XX' "
        "and opnfesp = :3 and opnfnat = :4 and opnftopnfcod <> 'AJ' and opnfcod = nfopnfcod "
        "join nfi on nfinfcod = nfcod"_s,
        {P.Empresa, inicioDia(P.Inicio), fimDia(P.Fim), P.Especie, P.Saida ? u"S"_s : u"E"_s});

    // The sums of one CFOP and rate; the same type also holds the grand total.
    struct TGrupo {
        double contabil = 0, base = 0, imposto = 0, isento = 0, outras = 0;
    };
    // Ascending CFOP, then rate; equal rates are one group.
    std::map<std::pair<qint64, double>, TGrupo> grupos;
    for (int i = 0; i < res.rows(); ++i) {
        const double aliquota = numero(res, i, 1), base = numero(res, i, 3);
        // A new key starts at zero. The rate is compared as an exact double, which works because
        // it is parsed straight from the server's text: 18 and 18.00 give the same number and
        // share a group.
        TGrupo& g = grupos[{qint64(numero(res, i, 0)), aliquota}];
        // The SQL wraps each part of this sum in coalesce because a single null would make the
        // whole expression null, and numero would then read the item as zero.
        g.contabil += numero(res, i, 2);
        g.base += base;
        // Each item's tax to the cent, as its invoice line carries it: the book's total is the invoices' ICMS.
        g.imposto += ArredondarValor(base * aliquota / 100, 2);
        g.isento += numero(res, i, 4);
        g.outras += numero(res, i, 5);
    }

    const QString titulo = P.Saida ? u"REGISTRO  DE  SAIDAS  POR  CFOP"_s : u"REGISTRO  DE  ENTRADAS  POR  CFOP"_s;
    // Inside the callback pg is the page object and hides the database namespace of that name. It
    // runs again for each page, so the title and company are read once, outside it.
    TPaginasLivro p(Saida, P.PaginaInicial, tracos(135), [&](TPaginasLivro& pg) {
        cabecalhoPeriodo(pg, titulo, empresa, P);
        // The widths must match the rows below: 10 + 9 + 5 × 19 plus 8 bars is 122, the width of
        // the header's top rule.
        pg.CabecalhoLinha(u"|"_s + c(u"CFOP"_s, 10) + u"|"_s + c(u"ALIQ"_s, 9) + u"|"_s + c(u"Valor Contabil"_s, 19)
                          + u"|"_s + c(u"BASE CALC."_s, 19) + u"|"_s + c(u"IMP.DEBITADO"_s, 19) + u"|"_s
                          + c(u"ISENTAS"_s, 19) + u"|"_s + c(u"OUTRAS"_s, 19) + u"|"_s);
        pg.CabecalhoLinha(u"|"_s + tracos(120) + u"|"_s);
    });
    p.Iniciar();
    TGrupo total;
    for (const auto& [chave, g] : grupos) {
        p.Linha(u"|"_s + c(QString::number(chave.first), 10) + u"|"_s + dir(valorB(chave.second), 9) + u"|"_s
                + dir(valorB(g.contabil), 19) + u"|"_s + dir(valorB(g.base), 19) + u"|"_s + dir(valorB(g.imposto), 19)
                + u"|"_s + dir(valorB(g.isento), 19) + u"|"_s + dir(valorB(g.outras), 19) + u"|"_s);
        total.contabil += g.contabil;
        total.base += g.base;
        total.imposto += g.imposto;
        total.isento += g.isento;
        total.outras += g.outras;
    }
    // The label's 20 columns cover CFOP, bar and rate (10 + 1 + 9), so the totals stand under
    // their columns. The amounts in the loop must keep the column order. With no notes in the
    // period the book still prints its header and a zero total.
    QString linhaTotal = u"|"_s + c(u"TOTAL :"_s, 20) + u"|"_s;
    for (double v : {total.contabil, total.base, total.imposto, total.isento, total.outras})
        linhaTotal += dir(valorB(v), 19) + u"|"_s;
    p.Bloco({u"|"_s + tracos(120) + u"|"_s, linhaTotal, tracos(122, u'=')});
    p.Terminar();
}

// ---- the exits book by month, CFOP and ordinance item ----------------------------------------------------------

void EscreverLivroItem(TImpressaoTexto& Saida, const TParametrosLivro& P)
{
    const TEmpresaLivro empresa = LerEmpresaLivro(P.Empresa);
    // A note counts when its party has a destination municipality: a client's delivery one, any other party's own.
    const pg::Result res = ExecutarSQL(
        dbkuo(),
        u"Select extract(year from nfdemi), extract(month from nfdemi), nfigtcfopcod, coalesce(nfiitem,''), "
        "nfivbcicms, nfialiqtare "
        "From nf join opnf on nfempparcod = :0 and (nfdlan between :1 and :2) and nfsta<>'EX' and nfsta<>'XX' "
        "and opnfesp = :3 and opnfnat='S' and opnftopnfcod <> 'AJ' and opnfcod = nfopnfcod "
        "join ( select cliparcod,mundes,munufsigla from cli join mun on climuncodent=muncod union "
        "(select p.parcod,mundes,munufsigla from par as p join mun on p.parmuncod=muncod "
        "join (select parcod from par except select cliparcod from cli) as p2 on p.parcod=p2.parcod)) as m "
        "on m.cliparcod=nfparcod "
        "join nfi on nfinfcod = nfcod and (nfigtcfopcod not in (5202,5201,6201,6202))"_s,
        {P.Empresa, inicioDia(P.Inicio), fimDia(P.Fim), P.Especie});

    struct TGrupo {
        double base = 0, icms = 0;
    };
    // Ascending year, month, CFOP, then the item's text in code order.
    std::map<std::tuple<int, int, qint64, QString>, TGrupo> grupos;
    for (int i = 0; i < res.rows(); ++i) {
        const double base = numero(res, i, 4);
        // The tuple compares year first, then month, so December comes before the next year's
        // January. The SQL turns a null item into an empty text, so items without a code share one
        // group. A client whose delivery municipality is missing has no row here: the party's own
        // one is used only for parties outside cli.
        TGrupo& g = grupos[{int(numero(res, i, 0)), int(numero(res, i, 1)), qint64(numero(res, i, 2)), res.text(i, 3)}];
        g.base += base;
        // Adds each item's tax unrounded, unlike the CFOP book; the cents appear only when the
        // amount is formatted.
        g.icms += base * numero(res, i, 5) / 100;
    }

    TPaginasLivro p(Saida, P.PaginaInicial, tracos(135), [&](TPaginasLivro& pg) {
        cabecalhoPeriodo(pg, u"REGISTRO  DE  SAIDAS  POR  ITEM  E  POR  CFOP"_s, empresa, P);
        pg.CabecalhoLinha(u"|"_s + c(u"Mes/Ano"_s, 22) + u"|"_s + c(u"CFOP"_s, 19) + u"|"_s + c(u"Item"_s, 15) + u"|"_s
                          + c(u"Base de Cálculo"_s, 30) + u"|"_s + c(u"ICMS (Tare)"_s, 30) + u"|"_s);
        pg.CabecalhoLinha(u"|"_s + tracos(120) + u"|"_s);
    });
    p.Iniciar();
    double totalBase = 0, totalIcms = 0;
    for (const auto& [chave, g] : grupos) {
        const auto& [ano, mes, cfop, item] = chave;
        // The columns are 22 + 19 + 15 + 30 + 30 plus 6 bars, 122 in all. Amounts take 27 columns
        // and three blanks to fill their 30.
        p.Linha(u"|"_s + c(FormatFloat(u"#00"_s, mes) + u"/"_s + FormatFloat(u"#0000"_s, ano), 22) + u"|"_s
                + c(QString::number(cfop), 19) + u"|"_s + c(item, 15) + u"|"_s + dir(valor(g.base), 27) + u"   |"_s
                + dir(valor(g.icms), 27) + u"   |"_s);
        totalBase += g.base;
        totalIcms += g.icms;
    }
    // Rule, total and closing line go out as one block, so the total never parts from its rule.
    // The label's 58 columns span the first three columns and their two bars (22 + 1 + 19 + 1 +
    // 15).
    p.Bloco({u"|"_s + tracos(120) + u"|"_s,
             u"|"_s + c(u"TOTAL :"_s, 58) + u"|"_s + dir(valor(totalBase), 27) + u"   |"_s + dir(valor(totalIcms), 27)
                 + u"   |"_s,
             tracos(122, u'=')});
    p.Terminar();
}

// ---- the REA by month, CFOP and REA item ----------------------------------------------------------------------

void EscreverREA(TImpressaoTexto& Saida, const TParametrosLivro& P)
{
    const TEmpresaLivro empresa = LerEmpresaLivro(P.Empresa);
    // Debits and credits with their items in one statement, so both sections read the same notes; the server
    // sums each month's CFOP and item, so a year of items comes back as its groups.
    const pg::Result res = ExecutarSQL(
        dbkuo(),
        u"Select opnfnat='S', extract(year from nfdemi), extract(month from nfdemi), nfigtcfopcod, "
        "coalesce(nfiitem,''), sum(nfivt), sum(nfivt * nfialiqtare / 100) "
        "From nf join opnf on nfempparcod = :0 and (nfdlan between :1 and :2) and nfsta<>'EX' and nfsta<>'XX' "
        "and opnfesp = :3 and ((opnfnat='S' and (opnftopnfcod not in ('AJ','DF'))) or "
        "(opnfnat='E' and (opnftopnfcod = 'DC'))) and opnfcod = nfopnfcod "
        "join ( select cliparcod,mundes,munufsigla from cli join mun on climuncodent=muncod union "
        "(select p.parcod,mundes,munufsigla from par as p join mun on p.parmuncod=muncod "
        "join (select parcod from par except select cliparcod from cli) as p2 on p.parcod=p2.parcod)) as m "
        "on m.cliparcod=nfparcod "
        "join nfi on nfinfcod = nfcod and (nfigtcfopcod not in (5202,5201,6201,6202)) "
        "join est on nfipprocod=estprocod and nfinfempparcod=estempparcod "
        "group by 1, 2, 3, 4, 5"_s,
        {P.Empresa, inicioDia(P.Inicio), fimDia(P.Fim), P.Especie});

    struct TGrupo {
        double base = 0, icms = 0;
    };
    // Ascending year, month, CFOP, then the item's text in code order.
    using TGrupos = std::map<std::tuple<int, int, qint64, QString>, TGrupo>;
    TGrupos debitos, creditos;
    for (int i = 0; i < res.rows(); ++i) {
        const double base = numero(res, i, 5);
        // PostgreSQL sends a boolean as t or f, so column 0 is t for exits. The SQL lets in
        // entries only of type DC, and those are the credits.
        TGrupos& lista = res.text(i, 0) == u"t"_s ? debitos : creditos;
        TGrupo& g =
            lista[{int(numero(res, i, 1)), int(numero(res, i, 2)), qint64(numero(res, i, 3)), res.text(i, 4)}];
        g.base += base;
        g.icms += numero(res, i, 6);
    }

    const QString separador = u"|"_s + tracos(120) + u"|"_s;
    // secao reads this by reference each time it runs, so one header callback serves both
    // sections. It must turn true only after the debit summary, or a break before that would put
    // the credit title over debit lines.
    bool credito = false;
    const auto secao = [&] {
        return QStringList{separador, u"|"_s + c(credito ? u"C R E D I T O"_s : u"D E B I T O"_s, 120) + u"|"_s,
                           separador,
                           u"|"_s + c(u"Mes/Ano"_s, 22) + u"|"_s + c(u"CFOP"_s, 19) + u"|"_s + c(u"Item"_s, 15)
                               + u"|"_s + c(u"Base de Cálculo"_s, 30) + u"|"_s + c(u"ICMS (REA)"_s, 30) + u"|"_s,
                           separador};
    };
    // The six common lines and the five from secao make an 11-line header, which leaves 70 of the
    // 81 lines set below for the body.
    TPaginasLivro p(Saida, P.PaginaInicial, tracos(135), [&](TPaginasLivro& pg) {
        cabecalhoPeriodo(pg, u"REA - POR  ITEM  E  POR  CFOP"_s, empresa, P);
        for (const QString& l : secao())
            pg.CabecalhoLinha(l);
    });
    p.DefinirLimite(81);
    const auto colunas = [](const QString& rotulo, double base, double icms) {
        return rotulo + u"|"_s + dir(valor(base), 27) + u"   |"_s + dir(valor(icms), 27) + u"   |"_s;
    };
    const auto resumo = [&](const QString& rotulo, double base, double icms) {
        // Keeps the rule and its total on one page. Starting from 77 lines they end at 79, and the
        // closing rule after the last total makes 80, still within the limit of 81.
        p.QuebrarSe(78);
        p.Linha(separador);
        // 0.0 added: a net of exactly nothing never reads "-0,00".
        p.Linha(colunas(u"|"_s + dir(rotulo, 58), base + 0.0, icms + 0.0));
    };
    // The groups' lines; the totals add each group rounded to the cent, as its line shows it.
    const auto grupos = [&](const TGrupos& lista, double& base, double& icms) {
        for (const auto& [chave, g] : lista) {
            const auto& [ano, mes, cfop, item] = chave;
            // Hides only the detail lines; the sums below still run, so both forms of the report
            // end in the same totals.
            if (!P.SomenteTotal)
                p.Linha(colunas(u"|"_s + c(FormatFloat(u"#00"_s, mes) + u"/"_s + FormatFloat(u"#0000"_s, ano), 22)
                                    + u"|"_s + c(QString::number(cfop), 19) + u"|"_s + c(item, 15),
                                g.base, g.icms));
            // Two groups of 10.004 print as 10.00 each and add up to 20.00; adding them unrounded
            // would print 20.01 under those lines.
            base += ArredondarDuasCasas(g.base);
            icms += ArredondarDuasCasas(g.icms);
        }
    };

    p.Iniciar();
    double debitoBase = 0, debitoIcms = 0, creditoBase = 0, creditoIcms = 0;
    grupos(debitos, debitoBase, debitoIcms);
    resumo(u"Debito : "_s, debitoBase, debitoIcms);
    credito = true;
    // The credit title takes five lines, so from 76 lines on no group line would fit below it. The
    // forced break prints the title through the header, since credito is already true; the other
    // branch prints it in the body. Doing both would print it twice.
    if (p.LinhasNaPagina() >= 76)
        p.QuebrarSe(0);
    else
        for (const QString& l : secao())
            p.Linha(l);
    grupos(creditos, creditoBase, creditoIcms);
    resumo(u"Credito : "_s, creditoBase, creditoIcms);
    // Sums of cents held as doubles can differ by a tiny binary remainder, so the difference is
    // rounded again before printing. A small negative remainder can round to minus zero, which the
    // 0.0 added in resumo clears.
    resumo(u"TOTAL : "_s, ArredondarDuasCasas(debitoBase - creditoBase), ArredondarDuasCasas(debitoIcms - creditoIcms));
    p.Linha(tracos(122, u'='));
    p.Terminar();
}

// ---- the inventory book net of the ICMS credit ------------------------------------------------------------------

void EscreverInventarioCredito(TImpressaoTexto& Saida, const TParametrosLivro& P)
{
    // This book is for a single day and takes it from Inicio; Fim is not read.
    const QDate D = P.Inicio;
    const QVariant limite = inicioDia(D);
    const pg::Result estoque = ExecutarSQL(
        dbkuo(),
        u"select procod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as des,qtdeentrada,qtdesaida,"
        "proqem,estcre,estempparcod,prounem as un from est join pro on estempparcod=:0 and estprocod=procod "
        "join seg on prosegcod=segcod join marcas on promarcascod=marcascod join sseg on prossegcod=ssegcod "
        "left join (select nfipprocod,sum(nfiqtde*coalesce(nfipuvemult,nfiuvemult)) as qtdeentrada,nfinfempparcod from nfi "
        "join nf on nfinfcod=nfcod join opnf on "
        "nfopnfcod=opnfcod and opnfnat='E' and opnftopnfcod <> 'AJ' and opnfsta in ('C','GC') where nfdlan <=:1 and "
        "nfsta<>'EX' and nfempparcod = :2 group by nfipprocod,nfinfempparcod) as compras on estprocod=compras.nfipprocod and "
        "estempparcod=compras.nfinfempparcod "
        "left join (select nfipprocod,sum(nfiqtde*coalesce(nfipuvemult,nfiuvemult)) as qtdesaida,nfinfempparcod from nfi "
        "join nf on nfinfcod=nfcod join opnf on "
        "nfopnfcod=opnfcod and opnfnat='S' and opnftopnfcod <> 'AJ' and opnfsta in ('C','GC') where nfdlan <=:3 and "
        "nfsta<>'EX' and nfempparcod = :4 group by nfipprocod,nfinfempparcod) as vendas on estprocod=vendas.nfipprocod and "
        "estempparcod=vendas.nfinfempparcod "
        "group by procod,des,qtdeentrada,qtdesaida,proqem,estcre,estempparcod,un order by des"_s,
        {P.Empresa, limite, P.Empresa, limite, P.Empresa});
    // The entry ICMS rate of each product: its latest purchase ("CO") entered in the company, read once for all.
    const pg::Result aliquotas = ExecutarSQL(
        dbkuo(),
        u"select distinct on (nfipprocod) nfipprocod, nfialiqicms from opnf join nf on opnfnat='E' and "
        "opnftopnfcod='CO' and opnfsta in ('GC','C') and opnfesp='NF' and opnfcod = nfopnfcod and nfempparcod = :0 "
        "join nfi on nfinfcod = nfcod "
        "order by nfipprocod, nfdlan desc nulls last, nfnum desc"_s,
        {P.Empresa});
    QHash<qint64, double> aliquota;
    aliquota.reserve(aliquotas.rows());
    // The query's distinct on returns one row per product, the first in its sort order, so no
    // insert replaces another. A null rate is stored as zero.
    for (int i = 0; i < aliquotas.rows(); ++i)
        aliquota.insert(qint64(numero(aliquotas, i, 0)), numero(aliquotas, i, 1));

    const TEmpresaLivro empresa = LerEmpresaLivro(P.Empresa);
    // Puts a blank before each line, making the 131-column table 132 wide. The closing rule passed
    // to TPaginasLivro needs it as well.
    const auto m = [](const QString& t) { return u" "_s + t; };
    TPaginasLivro p(Saida, P.PaginaInicial, m(tracos(131)), [&](TPaginasLivro& pg) {
        pg.CabecalhoLinha(m(tracos(131)));
        pg.CabecalhoLinha(m(u"|"_s + c(u"R E G I S T R O    D E    I N V E N T A R I O"_s, 129) + u"|"_s));
        pg.CabecalhoLinha(m(u"| FIRMA : "_s + l(empresa.Nome, 120) + u"|"_s));
        pg.CabecalhoLinha(m(u"| INSCRICAO ESTADUAL : "_s + l(empresa.Inscricao, 30) + u"C.N.P.J. "_s
                            + l(FormatarCPFCNPJ(empresa.CNPJ), 68) + u"|"_s));
        pg.CabecalhoLinha(m(u"| Folha : "_s + l(folha(pg.Pagina()), 43) + u"Estoques Existentes em : "_s
                            + l(data(D), 52) + u"|"_s));
        pg.CabecalhoLinha(m(u"|"_s + tracos(129) + u"|"_s));
        pg.CabecalhoLinha(m(u"|"_s + QString(11, u' ') + u"|"_s + QString(58, u' ') + u"|"_s + QString(4, u' ') + u"|"_s
                            + QString(17, u' ') + u"|"_s + c(u"VALORES"_s, 35) + u"|"_s));
        pg.CabecalhoLinha(m(u"|"_s + l(u" CLASSIF."_s, 11) + u"|"_s + l(u" DICRIMINACAO"_s, 58) + u"|"_s
                            + c(u"UN"_s, 4) + u"|"_s + dir(u"QUANTIDADE "_s, 17) + u"|"_s + tracos(35) + u"|"_s));
        pg.CabecalhoLinha(m(u"|"_s + l(u" FISCAL"_s, 11) + u"|"_s + QString(58, u' ') + u"|"_s + QString(4, u' ')
                            + u"|"_s + QString(17, u' ') + u"|"_s + dir(u"UNITARIO "_s, 15) + u"|"_s
                            + dir(u"TOTAL "_s, 19) + u"|"_s));
        pg.CabecalhoLinha(m(u"|"_s + tracos(129) + u"|"_s));
    });
    p.Iniciar();
    double total = 0;
    for (int i = 0; i < estoque.rows(); ++i) {
        // Whole units, halves to the even number, each sum apart.
        const double quantidade = std::nearbyint(numero(estoque, i, 2)) - std::nearbyint(numero(estoque, i, 3));
        // Products with nothing left, or with more out than in, are neither listed nor added to
        // the total.
        if (quantidade <= 0)
            continue;
        const qint64 produto = qint64(numero(estoque, i, 0));
        // Takes the ICMS share out of estcre: 50.00 at a rate of 18 becomes 41.00. A product with
        // no purchase in the hash gets rate zero and keeps the full value.
        const double unitario = numero(estoque, i, 5) * (100 - aliquota.value(produto, 0.0)) / 100;
        const double valorTotal = quantidade * unitario;
        // The description is one column narrower than its heading (57 against 58) because the
        // blank after the bar belongs to it; likewise each amount gives up one column for its
        // trailing blank.
        if (!P.SomenteTotal)
            p.Linha(m(u"|"_s + dir(QString::number(produto), 10) + u" | "_s + l(estoque.text(i, 1), 57) + u"|"_s
                      + c(estoque.text(i, 7), 4) + u"|"_s + dir(valor(quantidade), 16) + u" |"_s
                      + dir(valor(unitario), 14) + u" |"_s + dir(valor(valorTotal), 18) + u" |"_s));
        total += valorTotal;
    }
    p.Bloco({m(u"|"_s + tracos(129) + u"|"_s),
             m(u"|"_s + dir(u"TOTAL GERAL "_s, 67) + QString(24, u'.') + dir(valor(total), 37) + u" |"_s),
             m(tracos(131, u'='))});
    p.Terminar();
}

// ---- the ICMS reimbursement listing -----------------------------------------------------------------------------

void EscreverListagemRessarcimento(TImpressaoTexto& Saida, const TParametrosLivro& P)
{
    const QVariantList e = AbrirConsultaValor(u"Select pardes,parierg,parcnpjcpf,munufsigla from par join mun on "
                                              "parcod = :0 and parmuncod=muncod"_s,
                                              P.Empresa)
                               .toList();
    // Read once before printing, so each page carries the same date even if the run passes
    // midnight.
    const QString hoje = data(ObterDataHoraServidor().date());
    const pg::Result res = ExecutarSQL(
        dbkuo(),
        u"Select procod,cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as des, estvressarc From pro "
        "join est on procod=estprocod and estempparcod=:0 "_s
            + (P.Todos ? QString() : u"and (estvressarc is not null) and (estvressarc>0) "_s)
            + u"join seg on segcod=prosegcod join marcas on marcascod=promarcascod join sseg on ssegcod=prossegcod "
              "order by procod"_s,
        {P.Empresa});

    const QString separador =
        u"|"_s + tracos(10) + u"|"_s + tracos(69) + u"|"_s + tracos(22) + u"|"_s + tracos(29) + u"|"_s;
    // Starts at page 1 whatever PaginaInicial says, unlike the four books above.
    TPaginasLivro p(Saida, 1, tracos(135), [&](TPaginasLivro& pg) {
        pg.CabecalhoLinha(tracos(135));
        pg.CabecalhoLinha(u"|"_s + c(u"Listagem dos valores para ressarcimento"_s, 133) + u"|"_s);
        pg.CabecalhoLinha(u"| "_s + l(e.value(0).toString(), 132) + u"|"_s);
        pg.CabecalhoLinha(u"| "_s + l(u"INSCRICAO ESTADUAL : "_s + e.value(1).toString(), 51)
                          + l(u"C.N.P.J. "_s + FormatarCPFCNPJ(e.value(2).toString()), 81) + u"|"_s);
        pg.CabecalhoLinha(u"| "_s + l(u"Folha : "_s + folha(pg.Pagina()), 51) + l(u"Data : "_s + hoje, 81) + u"|"_s);
        pg.CabecalhoLinha(u"|"_s + tracos(133) + u"|"_s);
        // The heading spans the code and description columns: 10 + 1 + 69 = 80.
        pg.CabecalhoLinha(u"|"_s + c(u"Produto"_s, 80) + u"|"_s + c(u"Valor de Ressarcimento"_s, 22) + u"|"_s
                          + QString(29, u' ') + u"|"_s);
        pg.CabecalhoLinha(separador);
    });
    p.Iniciar();
    for (int i = 0; i < res.rows(); ++i) {
        // The header already ends in this rule, so it is skipped before the first product and only
        // stands between products.
        if (i > 0)
            p.Linha(separador);
        p.Linha(u"|"_s + l(FormatFloat(u"000000"_s, numero(res, i, 0)), 10) + u"|"_s
                + AlinharTexto(res.text(i, 1), 69, u'e', true) + u"|"_s + dir(valorB(numero(res, i, 2)), 22) + u"|"_s
                + QString(29, u' ') + u"|"_s);
    }
    // The end mark stays together with its rules, and it is printed even when no product
    // qualifies.
    p.Bloco({u"|"_s + tracos(133) + u"|"_s, u"|"_s + c(u"-    Fim    -"_s, 133) + u"|"_s, tracos(135, u'=')});
    p.Terminar();
}

} // namespace tavoren
