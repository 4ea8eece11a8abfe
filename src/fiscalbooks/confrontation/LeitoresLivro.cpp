/*
 * Reads an accounting office's book files in three fixed layouts and turns their notes into
 * entries of the comparison list. Each reader loads the whole file as lines, finds the period,
 * collects the notes and then looks up their parties in the database for that period. Only after
 * that are the notes summed into the list, because party and company belong to the key. The period
 * is therefore needed before any party query, and a file without one leaves the parties at 0 or,
 * in the RTF layout, yields no notes.
 */
#include "LeitoresLivro.h"

#include "framework/data/Acentos.h"
#include "framework/data/Database.h"
#include "framework/data/EInOutError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QFile>
#include <QStringDecoder>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace tavoren {

// A connection set in the context takes precedence over the application's own.
TDatabase& TContextoConfronto::Conexao() const { return Banco ? *Banco : dbkuo(); }

// Throws EInOutError for a blank path or a file that cannot be opened. The lines come back without
// their endings, which the exact comparisons of the readers depend on.
QStringList LerLinhasLivro(const QString& caminho)
{
    QFile arquivo(caminho);
    if (caminho.trimmed().isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        throw EInOutError(("Não foi possível abrir o arquivo \"" + caminho + "\": " + arquivo.errorString())
                              .toStdString());
    const QByteArray bytes = arquivo.readAll();
    // The file is tried as UTF-8 first, and a single invalid sequence makes the whole of it be
    // read again as Windows-1252. The reverse order would not work, since UTF-8 text read as
    // Windows-1252 gives wrong letters without a dependable error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = TextoDeWindows1252(bytes);
    QStringList linhas = texto.split(u'\n');
    // The text after the last line break is an empty piece, not a line: "a", CR LF, "b", CR LF
    // gives two lines.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QString& l : linhas)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return linhas;
}

namespace {

// Columns a to b, 1-based; shorter or empty when the line ends earlier.
QStringView Colunas(const QString& linha, int a, int b) { return QStringView(linha).mid(a - 1, b - a + 1); }

// Blank, non-numeric or overflowing text gives 0, which the entries take as not read.
int Inteiro(QStringView texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Thousands points dropped, decimal comma.
double Valor(QStringView texto)
{
    if (!texto.contains(u'.'))
        return StrToFloatDef(texto, 0);
    // "1.234,56" becomes "1234,56" and then 1234.56. A value with a decimal point must not come
    // through here: "18.00" would turn into 1800.
    return StrToFloatDef(texto.toString().remove(u'.'), 0);
}

// The sixteen characters must stand exactly in columns 25 to 40; a shorter line does not match.
bool Total(const QString& linha) { return Colunas(linha, 25, 40) == QLatin1String("TOTAL DO PERIODO"); }

// The month and year of a period line; not numbers: the line is named.
TPeriodoConfronto Periodo(QStringView mes, const QString& ano, int linha)
{
    // Text that is not a number and a month such as 13 end in the same exception, because DoMes
    // leaves the period undefined for an invalid month.
    bool okMes = false, okAno = false;
    const int m = mes.trimmed().toInt(&okMes);
    const int a = ano.trimmed().toInt(&okAno);
    const TPeriodoConfronto p = okMes && okAno ? TPeriodoConfronto::DoMes(a, m) : TPeriodoConfronto{};
    if (!p.Definido())
        throw EConfrontoFiscal(QStringLiteral("Linha %1 do arquivo: o período \"%2/%3\" não é um mês válido.")
                                   .arg(linha)
                                   .arg(mes.toString(), ano));
    return p;
}

// The parties of the exits' documents: (number, series) -> (party, CNPJ), the period's first exit invoice of the
// company with that number and series. Every such invoice of the period is read: a book lists the month's notes,
// so that is about as many as it names, with no list of them to send.
using TPartesSaidas = std::map<std::pair<int, QString>, std::pair<int, QString>>;

// Without a period there is nothing to bind, so the map is empty and the notes keep party 0. The
// order by nfcod makes "distinct on" keep the lowest code of each number and series.
TPartesSaidas PartesSaidas(const TContextoConfronto& c, const TPeriodoConfronto& p)
{
    TPartesSaidas partes;
    if (!p.Definido())
        return partes;
    const pg::Result r = ExecutarSQL(
        c.Conexao(),
        QStringLiteral("select distinct on (nfnum, nfserie) nfnum, nfserie, nfparcod, parcnpjcpf"
                       " from nf"
                       " join par on nfparcod = parcod"
                       " join opnf on opnfnat = 'S' and opnfesp = 'NF' and opnfcod = nfopnfcod"
                       " where nfempparcod = :0 and nfdlan between :1 and :2"
                       " and nfnum is not null and nfserie is not null" // a book's never are
                       " order by nfnum, nfserie, nfcod"),
        QVariantList{c.Empresa, p.Inicio, p.Fim});
    for (int i = 0; i < r.rows(); ++i)
        partes.emplace(std::pair{r.text(i, 0).toInt(), r.text(i, 1)},
                       std::pair{r.text(i, 2).toInt(), r.text(i, 3).trimmed()});
    return partes;
}

// Call it once the parties are set, since a party changed afterwards would not move an entry to
// another key. Lines are added in file order, so the last new key of the file stands first in the
// list.
void Acumular(const TContextoConfronto& c, TListaLancamentos& lista, TChaveLancamento chave,
              std::vector<TLancamentoLivro>& linhas)
{
    for (TLancamentoLivro& l : linhas) {
        l.empresa = c.Empresa;
        AcumularLancamento(lista, chave, l);
    }
}

} // namespace

// ---- entries book ----------------------------------------------------------------------------------------------

TLeituraLivro LerArquivoEntradas(const TContextoConfronto& contexto, const QString& caminho, TListaLancamentos& lista)
{
    contexto.Informar(1, QStringLiteral("Lendo Arquivo..."));
    const QStringList linhas = LerLinhasLivro(caminho);
    TLeituraLivro leitura;
    std::vector<TLancamentoLivro> notas;
    const int n = int(linhas.size());
    for (int i = 0; i < n; ++i) {
        const QString& linha = linhas[i];
        // Only the first page header sets the period; later ones are skipped. The year has two
        // digits: month 03 and year 24 give March 2024.
        if (!leitura.Periodo.Definido() && linha.startsWith(QLatin1String("FOLHA")))
            leitura.Periodo = Periodo(Colunas(linha, 56, 57), QStringLiteral("20") + Colunas(linha, 59, 60).toString(), i + 1);
        if (Total(linha))
            break;
        // A note line is recognised by a digit in its first column; headers, blank lines and
        // rulers are passed over.
        if (linha.isEmpty() || linha[0] < u'0' || linha[0] > u'9')
            continue;

        TLancamentoLivro l;
        l.serie = Colunas(linha, 20, 23).trimmed().toString();
        l.numero = Inteiro(Colunas(linha, 24, 29));
        // Zeros are stripped first and the length then decides the padding: 13 digits left become
        // a CNPJ of 14, and 11 or fewer become 11. A CNPJ that starts with three or more zeros
        // therefore ends up with 11 digits, and the party queries compare only the end of the
        // stored number.
        const QString digitos = RemoverZerosEsquerda(ExtrairDigitos(Colunas(linha, 40, 55).toString()));
        if (digitos.isEmpty())
            throw EConfrontoFiscal(
                QStringLiteral("Linha %1 do arquivo: não há CNPJ ou CPF nas colunas 40 a 55.").arg(i + 1));
        l.cnpj = digitos.size() > 11 ? digitos.rightJustified(14, u'0') : digitos.rightJustified(11, u'0');
        l.codigoCfop = Inteiro(Colunas(linha, 78, 86));
        // A line that ends before column 72 would give a cut amount, so it counts as 0.
        l.valorContabil = linha.size() >= 72 ? Valor(Colunas(linha, 63, 72)) : 0;

        // The value block: the note line and the lines after it, up to a separator or an observation. The next
        // note line, or the period's total, printed without a separator before it ends the block too: it is read as
        // what it is, never as this note's values.
        int j = i;
        bool proxima = false;
        while (j < n) {
            QString atual = linhas[j];
            const QString inicio = atual.left(10).toUpper();
            if (inicio == QLatin1String("OBSERVACAO") || inicio == QLatin1String("----------") || Total(atual))
                break;
            // The note line itself starts with a digit too, hence j > i; without it the block
            // would end before its first line was read.
            if (j > i && !atual.isEmpty() && atual[0] >= u'0' && atual[0] <= u'9') {
                proxima = true;
                break;
            }
            // Column 93 tells what the values are: 1 for base, rate and ICMS, 2 for exempt, 3 for
            // others. A code that comes twice in one block overwrites the earlier values.
            const int codigo = atual.size() >= 93 ? Inteiro(Colunas(atual, 93, 93)) : 0;
            if (codigo >= 1 && codigo <= 3) {
                int d = 0;
                if (atual.size() <= 94) {
                    if (++j >= n)
                        break;
                    atual = linhas[j];
                } else {
                    d = 94;
                }
                if (codigo == 1) {
                    l.baseIcms = Valor(Colunas(atual, 97 + d, 111 + d));
                    // The rate is printed with a decimal point, so the point becomes a comma
                    // instead of being dropped as Valor does: "18.00" is 18.
                    l.aliquota = StrToFloatDef(Colunas(atual, 112 + d, 118 + d).trimmed().toString().replace(u'.', u','), 0);
                    l.icms = Valor(Colunas(atual, 118 + d, 131 + d));
                } else if (codigo == 2) {
                    l.isento = Valor(Colunas(atual, 97 + d, 111 + d));
                } else {
                    l.outros = Valor(Colunas(atual, 97 + d, 111 + d));
                }
            }
            ++j;
        }
        notas.push_back(l);
        // Step back one line, so that the loop's own increment lands on the note line that ended
        // this block.
        if (proxima) {
            i = j - 1;
            continue;
        }
        // The line that ended the block is passed over, unless it ends the book.
        if (j < n && Total(linhas[j]))
            break;
        i = j;
    }

    // The parties: the period's entry invoice of the company with the number, series and CNPJ, else its freight
    // bill; both in one statement each, for every document of the file.
    std::map<std::tuple<int, QString, QString>, int> partes;
    if (leitura.Periodo.Definido() && !notas.empty()) {
        // One document may have several note lines, one per CFOP for example; the set asks for its
        // party once.
        std::set<std::tuple<int, QString, QString>> docs;
        for (const TLancamentoLivro& l : notas)
            docs.insert({l.numero, l.serie, l.cnpj});
        QList<int> numeros;
        QStringList series, cnpjs;
        // The three lists are filled together because unnest pairs them by position: the n-th
        // number, series and CNPJ form one document.
        for (const auto& [numero, serie, cnpj] : docs) {
            numeros << numero;
            series << serie;
            cnpjs << cnpj;
        }
        const QVariantList valores{ListaInteiros(numeros), ListaTextos(series), ListaTextos(cnpjs), contexto.Empresa,
                                   leitura.Periodo.Inicio, leitura.Periodo.Fim};
        // insert keeps a key already present, so the first statement to find a party wins. Running
        // the invoice query before the freight one is what gives invoices precedence.
        const auto ler = [&](const QString& sql) {
            const pg::Result r = ExecutarSQL(contexto.Conexao(), sql, valores);
            for (int i = 0; i < r.rows(); ++i)
                partes.insert({{r.text(i, 0).toInt(), r.text(i, 1), r.text(i, 2)}, r.text(i, 3).toInt()});
        };
        // The CNPJ is digits only, so the pattern holds no wildcard of its own.
        ler(QStringLiteral("select distinct on (k.num, k.serie, k.cnpj) k.num, k.serie, k.cnpj, nfparcod"
                           " from unnest(cast(:0 as integer[]), cast(:1 as text[]), cast(:2 as text[]))"
                           " as k(num, serie, cnpj)"
                           " join nf on nfnum = k.num and nfserie = k.serie and nfempparcod = :3"
                           " and nfdlan between :4 and :5"
                           " join par on nfparcod = parcod and parcnpjcpf like '%' || k.cnpj"
                           " join opnf on opnfnat = 'E' and opnfesp = 'NF' and opnfcod = nfopnfcod"
                           " order by k.num, k.serie, k.cnpj, nfcod"));
        ler(QStringLiteral("select distinct on (k.num, k.serie, k.cnpj) k.num, k.serie, k.cnpj, parcod"
                           " from unnest(cast(:0 as integer[]), cast(:1 as text[]), cast(:2 as text[]))"
                           " as k(num, serie, cnpj)"
                           " join cfrete on cfrete_conhecimento = k.num and cfrete_serie = k.serie"
                           " and cfrete_empparcod = :3 and cfrete_dlan between :4 and :5"
                           " join par on cfrete_fornecedor_cod = parcod and parcnpjcpf like '%' || k.cnpj"
                           " order by k.num, k.serie, k.cnpj, cfrete_id"));
    }
    // A document found in neither query keeps party 0 and still enters the list, so it can be
    // compared and reported.
    for (TLancamentoLivro& l : notas) {
        const auto it = partes.find({l.numero, l.serie, l.cnpj});
        l.parceiro = it == partes.end() ? 0 : it->second;
    }
    Acumular(contexto, lista, TChaveLancamento::Entradas, notas);
    return leitura;
}

// ---- exits book, "PRN" -----------------------------------------------------------------------------------------

TLeituraLivro LerArquivoSaidas(const TContextoConfronto& contexto, const QString& caminho, TListaLancamentos& lista)
{
    contexto.Informar(1, QStringLiteral("Lendo Arquivo..."));
    const QStringList linhas = LerLinhasLivro(caminho);
    TLeituraLivro leitura;
    std::vector<TLancamentoLivro> notas;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        // Same header as in the entries book, with the month in columns 60 and 61 and the year in
        // 63 and 64.
        if (!leitura.Periodo.Definido() && linha.startsWith(QLatin1String("FOLHA")))
            leitura.Periodo = Periodo(Colunas(linha, 60, 61), QStringLiteral("20") + Colunas(linha, 63, 64).toString(), i + 1);
        // The three blanks are part of the test: the type fills columns 1 to 5 and the series
        // starts at 6.
        if (Colunas(linha, 1, 5) == QLatin1String("NF   ")) {
            const int t = int(linha.size());
            TLancamentoLivro l;
            // A number printed left-aligned in its columns reads as the number, not as 0.
            l.numero = Inteiro(Colunas(linha, 10, 15));
            l.serie = Colunas(linha, 6, 9).trimmed().toString();
            // Each amount is read only if the line reaches its columns, so a line cut short gives
            // 0 instead of part of a number. The last three columns may lack their final
            // characters.
            l.valorContabil = t >= 72 ? Valor(Colunas(linha, 57, 72)) : 0;
            l.codigoCfop = t >= 86 ? Inteiro(Colunas(linha, 74, 86)) : 0;
            l.aliquota = t >= 115 ? Valor(Colunas(linha, 109, 115)) : 0;
            l.baseIcms = t >= 108 ? Valor(Colunas(linha, 93, 108)) : 0;
            l.icms = t >= 129 ? Valor(Colunas(linha, 116, 130)) : 0;
            l.isento = t >= 140 ? Valor(Colunas(linha, 131, 145)) : 0;
            l.outros = t >= 160 ? Valor(Colunas(linha, 146, 161)) : 0;
            // A line too short to hold the others has them derived. With a rate of 18, a value of
            // 1000 and a base of 600 they are 400; if 400 is exempt, base and exempt already make
            // up the value and they are 0. Both sides are rounded to the cent so that binary
            // fractions do not make equal amounts differ.
            if (t < 160)
                l.outros = l.aliquota > 0 && l.baseIcms < l.valorContabil
                                   && ArredondarDuasCasas(l.baseIcms + l.isento) != ArredondarDuasCasas(l.valorContabil)
                               ? l.valorContabil - l.baseIcms
                               : 0;
            notas.push_back(l);
        }
        if (Total(linha))
            break;
    }
    // This layout prints no CNPJ, so party and CNPJ both come from the database by number and
    // series; a note not found keeps 0 and an empty text.
    const TPartesSaidas partes = notas.empty() ? TPartesSaidas{} : PartesSaidas(contexto, leitura.Periodo);
    for (TLancamentoLivro& l : notas)
        if (const auto it = partes.find({l.numero, l.serie}); it != partes.end())
            std::tie(l.parceiro, l.cnpj) = it->second;
    Acumular(contexto, lista, TChaveLancamento::Saidas, notas);
    return leitura;
}

// ---- exits book, "RTF" -----------------------------------------------------------------------------------------

namespace {

// Marks a cell no line was read into, which is different from a cell whose line was blank.
const QString kVazia = QStringLiteral(".#.");
const QString kCancelada = QStringLiteral("***CANCELADA***");

struct TRegistroRTF {
    int linha = 0;            // where the record starts, 1-based
    QString celulas[12];      // 1 to 11 used; ".#." not filled
    int contagem = 0;         // lines read after the starting one, the ending line included
};

} // namespace

TLeituraLivro LerArquivoSaidasRTF(const TContextoConfronto& contexto, const QString& caminho, TChaveLancamento chave,
                                  TListaLancamentos& lista)
{
    contexto.Informar(1, QStringLiteral("Lendo Arquivo..."));
    const QStringList linhas = LerLinhasLivro(caminho);
    TLeituraLivro leitura;
    const int n = int(linhas.size());
    const int cabecalho = std::min(36, n);
    const QString periodo = cabecalho > 0 ? linhas[cabecalho - 1] : QString();
    if (periodo.size() < 3 || periodo[2] != u'/')
        return leitura; // no period: nothing read
    leitura.Periodo = Periodo(QStringView(periodo).mid(0, 2), periodo.mid(3, 4), cabecalho);

    // The records, read whole first.
    std::vector<TRegistroRTF> registros;
    // The scan starts on the period line and advances before reading, so the first line examined
    // as a record is the one after it.
    int i = cabecalho - 1;
    while (i + 1 < n && !linhas[i].startsWith(QLatin1String("TOTAL GERAL"))) {
        const QString& inicio = linhas[++i];
        // The type must be the whole line; text that merely begins with it does not start a
        // record.
        if (inicio != QLatin1String("NF") && inicio != QLatin1String("CF"))
            continue;
        TRegistroRTF r;
        r.linha = i + 1;
        for (QString& c : r.celulas)
            c = kVazia;
        r.celulas[1] = inicio.left(2);
        int celula = 1;
        while (i + 1 < n) {
            const QString& l = linhas[++i];
            // Counts the ending line as well: cells 2 to 10 and the line that ends them give 10,
            // the count that kind A requires.
            ++r.contagem;
            // Once cell 11 is filled, the next line ends the record whatever it holds. The index
            // stays on the ending line, so the outer loop sees a "TOTAL GERAL" found here and
            // stops.
            if (l == QLatin1String("0001") || l.startsWith(QLatin1String("----------"))
                || l == QLatin1String("A transportar") || l.startsWith(QLatin1String("TOTAL GERAL")) || celula == 11)
                break;
            ++celula;
            // Points are dropped so that "5.102" reads as CFOP 5102 and "1.234,56" as an amount.
            // Cell 2, normally the series, keeps its text.
            r.celulas[celula] = celula == 2 ? RemoverAcentos(l) : RemoverAcentos(l).remove(u'.').trimmed();
        }
        registros.push_back(r);
    }

    // The CFOPs the records may name, read once.
    std::set<int> cfops;
    {
        const pg::Result r = ExecutarSQL(contexto.Conexao(), QStringLiteral("select cfopcod from cfop"));
        for (int k = 0; k < r.rows(); ++k)
            cfops.insert(r.text(k, 0).toInt());
    }
    const auto inteiroCelula = [](const QString& c) {
        bool ok = false;
        const int v = c.toInt(&ok);
        return ok ? v : 0;
    };
    // A cell counts as a CFOP only if its number exists in the table, which tells it from an
    // amount in the same position.
    const auto cfop = [&](const QString& c) {
        bool ok = false;
        const int v = c.toInt(&ok);
        return ok && cfops.count(v) > 0;
    };
    const auto valor = [](const QString& c) { return StrToFloatDef(c, 0); };

    struct TDocumento {
        TLancamentoLivro l;
        int ultimo = 0;
    };
    std::vector<TDocumento> documentos;
    for (const TRegistroRTF& r : registros) {
        const QString* c = r.celulas;
        char tipo = 0;
        // The kind follows from where the CFOP or the cancelled mark stands and from the line
        // count. The tests are not exclusive: each later match replaces an earlier one, so their
        // order is part of the rule.
        if (cfop(c[7]) && r.contagem == 10)
            tipo = 'A';
        if (cfop(c[7]) && r.contagem == 8)
            tipo = 'B';
        if (c[6] == kCancelada)
            tipo = 'C';
        if (c[7] == kCancelada)
            tipo = 'D';
        if (cfop(c[6]) && r.contagem == 11)
            tipo = 'E';
        QStringList celulas;
        // Built before the kind is checked, because a record can be refused both here and further
        // down for its range; it lists the cells up to the first unfilled one.
        for (int k = 1; k <= 11 && c[k] != kVazia; ++k)
            celulas << c[k].trimmed();
        const QString descricao = QStringLiteral("Linha %1: %2").arg(r.linha).arg(celulas.join(QLatin1String(" | ")));
        if (!tipo) {
            leitura.NaoReconhecidos << descricao;
            continue;
        }
        // Kind C has no series: its cells stand one to the left.
        const int d = tipo == 'C' ? 1 : 0;
        TDocumento doc;
        TLancamentoLivro& l = doc.l;
        l.serie = tipo == 'C' ? QString() : c[2].trimmed();
        const QString& numeros = c[3 - d];
        // The first number takes six characters, then one separator, then six for the last:
        // "000120-000125" gives 120 and 125. With nothing after the first, the last is 0.
        l.numero = inteiroCelula(numeros.mid(0, 6).trimmed());
        doc.ultimo = inteiroCelula(numeros.mid(7, 6).trimmed());
        l.diaDocumento = inteiroCelula(c[4 - d]);
        l.siglaUf = c[5 - d];
        l.situacao = tipo == 'C' || tipo == 'D' ? QStringLiteral("EX") : QString();
        switch (tipo) {
        case 'A':
            l.valorContabil = valor(c[6]);
            l.codigoCfop = inteiroCelula(c[7]);
            l.baseIcms = valor(c[8]);
            l.aliquota = valor(c[9]);
            l.icms = valor(c[10]);
            // This kind has no cell for the others, so they are what the base leaves of the value:
            // 1000 less 600 gives 400, provided there is a rate.
            l.outros = l.aliquota > 0 && l.baseIcms < l.valorContabil ? l.valorContabil - l.baseIcms : 0;
            break;
        case 'B':
            // A record without tax: base, rate and ICMS keep their zeros.
            l.valorContabil = valor(c[6]);
            l.codigoCfop = inteiroCelula(c[7]);
            l.outros = valor(c[8]);
            break;
        case 'C':
            l.codigoCfop = inteiroCelula(c[5]);
            break;
        case 'D':
            l.codigoCfop = inteiroCelula(c[6]);
            break;
        case 'E':
            // No accounting value in this kind, so the CFOP stands in cell 6 and valorContabil
            // stays 0.
            l.codigoCfop = inteiroCelula(c[6]);
            l.baseIcms = valor(c[7]);
            l.aliquota = valor(c[8]);
            l.icms = valor(c[9]);
            l.isento = valor(c[10]);
            l.outros = valor(c[11]);
            break;
        }
        // A single number (nothing after it) is that document; a range is one entry for all its numbers, which
        // the comparison sets against their sum. A range that runs backwards names no document.
        if (doc.ultimo != 0 && doc.ultimo < l.numero) {
            leitura.NaoReconhecidos << descricao;
            continue;
        }
        // A range whose two ends are equal, such as 120 to 120, is stored as a single number.
        // Otherwise its key would not match the database entry, whose numeroFinal is 0.
        l.numeroFinal = doc.ultimo > l.numero ? doc.ultimo : 0;
        documentos.push_back(doc);
    }

    const TPartesSaidas partes = documentos.empty() ? TPartesSaidas{} : PartesSaidas(contexto, leitura.Periodo);
    for (TDocumento& d : documentos) {
        // A range is looked up by its first number, and the party found stands for the whole
        // range.
        if (const auto it = partes.find({d.l.numero, d.l.serie}); it != partes.end())
            std::tie(d.l.parceiro, d.l.cnpj) = it->second;
        d.l.empresa = contexto.Empresa;
        contexto.Informar(2, d.l.TextoNumero());
        // The caller's key decides whether lines of one document at different rates stay apart
        // (exits) or are summed (entries).
        AcumularLancamento(lista, chave, d.l);
    }
    return leitura;
}

} // namespace tavoren
