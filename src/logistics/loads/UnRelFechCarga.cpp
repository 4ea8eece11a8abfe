/*
 * Prints the delivery list of one or more loads as a landscape A4 PDF, with invoices grouped by
 * load and locality and totals for both. lerDados first reads the invoices and then everything
 * shown beside them, a query per kind of data for all invoices together, into hashes keyed by
 * invoice or code. TDesenhoFechamento then walks the sorted invoices once, keeping the vertical
 * position and running totals, and closes a group when its key changes. Since it relies on
 * neighbouring rows, the order set in SQLNotasFechamento is part of the layout.
 */
#include "UnRelFechCarga.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "reports/PdfTexto.h"
#include "reports/UnDMImpressao.h"

#include <QDate>
#include <QFontDatabase>
#include <QHash>
#include <QPageSize>

namespace tavoren {

namespace {

// An invoice's natural key within the company, for the lists read up front.
struct TChaveNota {
    int Parceiro = 0, Numero = 0;
    QString Serie;
    bool operator==(const TChaveNota&) const = default;
};
// Hashes the same three fields that the equality compares, so equal keys land together in the
// hashes below.
size_t qHash(const TChaveNota& c, size_t semente = 0) { return qHashMulti(semente, c.Parceiro, c.Numero, c.Serie); }
// The series is trimmed so that "1" and "1 " from different tables give the same key. Keys should
// be made here, or padded values would not be found.
TChaveNota chave(int parceiro, int numero, const QString& serie) { return {parceiro, numero, serie.trimmed()}; }

struct TParcela {
    QString Tipo;
    QDate Vencimento;
    double Valor = 0;
};

struct TNotaFechamento {
    int Carga = 0, Localidade = 0, Parceiro = 0, Numero = 0, RCA = 0;
    QString Serie, Nome, Fone;
};

struct TDadosCarga {
    QDate Data;
    QString Motorista, Veiculo;
};

// What the report shows beside the invoices, each read once for all of them.
struct TDadosFechamento {
    QList<TNotaFechamento> Notas;
    QHash<TChaveNota, QList<TParcela>> Parcelas;
    QHash<TChaveNota, QString> Planos;
    QHash<int, QStringList> Representantes; // trade name, cell phone
    QHash<int, QString> Localidades;
    QHash<int, TDadosCarga> Cargas;
};

// The rows of the invoices' own tables joined by the invoice, for statements over the same invoices.
const char* const kNotasDasCargas = "select nfnum, nfserie, nfparcod from nf where nfpvcarcod = any(cast(:0 as "
                                    "integer[])) and nfempparcod = :1 and nfsta <> 'EX'";

// Reads the invoices first, because their codes decide what the representative and locality
// queries ask for. A lookup that finds no row leaves no entry in its hash, and the drawing then
// prints blanks.
TDadosFechamento lerDados(const QList<int>& Cargas, int Empresa)
{
    TDadosFechamento d;
    const QVariantList p{ListaInteiros(Cargas), Empresa};
    TQuery notas(SQLNotasFechamento());
    notas.Open(p);
    QList<int> representantes, localidades;
    // The fields are looked up by name once, before the loop, and not again for each row.
    TField &carga = notas[u"nfpvcarcod"], &localidade = notas[u"cliloccod"], &parceiro = notas[u"nfparcod"],
           &numero = notas[u"nfnum"], &serie = notas[u"nfserie"], &nome = notas[u"pardes"], &fone = notas[u"parfone"],
           &rca = notas[u"nfrcaparcod"];
    for (; !notas.Eof(); notas.Next()) {
        TNotaFechamento n;
        n.Carga = carga.AsInteger();
        n.Localidade = localidade.AsInteger();
        n.Parceiro = parceiro.AsInteger();
        n.Numero = numero.AsInteger();
        n.Serie = serie.AsString();
        n.Nome = nome.AsString();
        n.Fone = fone.AsString();
        n.RCA = rca.AsInteger();
        d.Notas << n;
        representantes << n.RCA;
        localidades << n.Localidade;
        // Gives every load that has invoices an empty entry, which the last query replaces with
        // its real data.
        d.Cargas.insert(n.Carga, {});
    }
    // Without invoices there is nothing to print, so the remaining queries are skipped.
    if (d.Notas.isEmpty())
        return d;
    // Used as a subquery in the two statements below. Its columns come as number, series, partner,
    // and the tuples compared with it must list theirs in that same order.
    const QString notasDasCargas = QString::fromLatin1(kNotasDasCargas);
    // The installments of each invoice's receivable entry of the company, in their order: each invoice's gathered
    // apart below, so their number alone orders them.
    TQuery parcelas(QStringLiteral("select cprparcod, cprdocnum, cprdocserie, tctdoc, cprpgdvenc, cprpgv from cpr join "
                                   "cprpg on cprcod = cprpgcprcod and cprpgcprempparcod = cprempparcod join tc on tccod "
                                   "= cprpgtccod where cprempparcod = :1 and (cprdocnum, cprdocserie, cprparcod) in (")
                    + notasDasCargas + QStringLiteral(") order by cprpgcod"));
    // Markers take their values in the order they stand.
    const QVariantList empresaCargasEmpresa{Empresa, ListaInteiros(Cargas), Empresa};
    parcelas.Open(empresaCargasEmpresa);
    {
        TField &parceiro = parcelas[u"cprparcod"], &numero = parcelas[u"cprdocnum"], &serie = parcelas[u"cprdocserie"],
               &tipo = parcelas[u"tctdoc"], &vencimento = parcelas[u"cprpgdvenc"], &valor = parcelas[u"cprpgv"];
        // Appending keeps the query's order, so the first installment in the list is the one nota
        // prints on the invoice's own row.
        for (; !parcelas.Eof(); parcelas.Next())
            d.Parcelas[chave(parceiro.AsInteger(), numero.AsInteger(), serie.AsString())]
                << TParcela{tipo.AsString(), vencimento.AsDate(), valor.AsFloat()};
    }
    // The payment plan of the invoice's (first) order.
    TQuery planos(QStringLiteral("select distinct on (nfinfparcod, nfinfnum, nfinfserie) nfinfparcod, nfinfnum, "
                                 "nfinfserie, ppdes from nfi join pv on nfippcod = pvcod join pp on ppcod = pvppcod where nfinfempparcod = :1 and (nfinfnum, "
                                 "nfinfserie, nfinfparcod) in (")
                  + notasDasCargas + QStringLiteral(") order by nfinfparcod, nfinfnum, nfinfserie, nfippcod"));
    // "distinct on" keeps one row per invoice, and the sort makes it the one with the lowest order
    // code.
    planos.Open(empresaCargasEmpresa);
    {
        TField &parceiro = planos[u"nfinfparcod"], &numero = planos[u"nfinfnum"], &serie = planos[u"nfinfserie"],
               &descricao = planos[u"ppdes"];
        for (; !planos.Eof(); planos.Next())
            d.Planos.insert(chave(parceiro.AsInteger(), numero.AsInteger(), serie.AsString()), descricao.AsString());
    }
    TQuery rcas(QStringLiteral("select parcod, parfan, parcel from par where parcod = any(cast(:0 as integer[]))"));
    // The code list repeats a representative for each of their invoices. That does no harm, as
    // "any" tests membership and returns each matching row once.
    rcas.Open(QVariantList{ListaInteiros(representantes)});
    for (; !rcas.Eof(); rcas.Next())
        d.Representantes.insert(rcas[u"parcod"].AsInteger(), {rcas[u"parfan"].AsString(), rcas[u"parcel"].AsString()});
    TQuery locs(QStringLiteral("select loccod, locdes from loc where loccod = any(cast(:0 as integer[]))"));
    locs.Open(QVariantList{ListaInteiros(localidades)});
    for (; !locs.Eof(); locs.Next())
        d.Localidades.insert(locs[u"loccod"].AsInteger(), locs[u"locdes"].AsString());
    // Per load: the start of its history, the driver of one of its invoices and its own vehicle.
    TQuery cargas(QStringLiteral(
        "select carcod, (select min(carsdhi) from cars where carscarcod = carcod and carscarempparcod = carempparcod) as "
        "carsdhi, (select pardes from par join nf on parcod = nfmotcod and nfpvcarcod = carcod and nfempparcod = "
        "carempparcod limit 1) as motorista, veides from car left join vei on veicod = carveicod where carcod = "
        "any(cast(:0 as integer[])) and carempparcod = :1"));
    // The left join keeps loads without a vehicle, and the subqueries give null where there is no
    // history or driver. Those parts of the header then stay empty.
    cargas.Open(p);
    for (; !cargas.Eof(); cargas.Next())
        d.Cargas.insert(cargas[u"carcod"].AsInteger(), {cargas[u"carsdhi"].AsDate(), cargas[u"motorista"].AsString(),
                                                       cargas[u"veides"].AsString()});
    return d;
}

// The run of one report: the position Y in centimetres on the current page, the totals of the locality and load.
class TDesenhoFechamento {
public:
    TDesenhoFechamento(TPdfTexto& pdf, const TDadosFechamento& dados) : m_pdf(pdf), m_d(dados)
    {
        // The report's font where it is installed, else the system's sans.
        const QString familia = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                    ? QStringLiteral("Verdana")
                                    : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        // Registers each size in regular and bold under the key size * 2 + bold: 10 regular is 20
        // and 10 bold is 21, so no two collide. A size used in the drawing must be in this list.
        for (int tamanho : {8, 10, 12})
            for (bool negrito : {false, true}) {
                QFont f(familia);
                f.setPointSizeF(tamanho);
                f.setBold(negrito);
                f.setHintingPreference(QFont::PreferNoHinting);
                m_fontes.insert(tamanho * 2 + negrito, m_pdf.Fonte(f));
            }
    }

    int Desenhar();

private:
    // Positions are kept in centimetres and the PDF works in points, 72 to the inch: 2.54 cm gives
    // 72.
    static double cm(double v) { return v * 72 / 2.54; }
    void fonte(int tamanho, bool negrito) { m_fonte = m_fontes.value(tamanho * 2 + negrito); }
    double alturaLinha() const { return m_pdf.Altura(m_fonte) * 2.54 / 72; }
    // m_y is the top of the line, so the font's ascent is added to reach the baseline. The limit
    // is tested at each piece of text, so even a long run of installments breaks onto a new page.
    void texto(double x, const QString& t)
    {
        if (m_y >= kLimite)
            novaPagina();
        m_pdf.Texto(m_fonte, cm(x), cm(m_y) + m_pdf.Ascendente(m_fonte), t);
    }
    // A due date as the report writes it, formatted once per day.
    const QString& data(const QDate& d)
    {
        // Cached by Julian day, as many installments share a due date. The reference is meant for
        // immediate use, since a later insertion may move the stored strings.
        auto it = m_datas.constFind(d.toJulianDay());
        if (it == m_datas.cend())
            it = m_datas.insert(d.toJulianDay(), d.toString(QStringLiteral("dd/MM/yyyy")));
        return *it;
    }
    void texto(double x, const QString& t, int tamanho, bool negrito)
    {
        fonte(tamanho, negrito);
        texto(x, t);
    }
    void novaLinha() { m_y += alturaLinha() + 0.1; }
    void separador()
    {
        // Drawn without testing the page limit. novaPagina calls this when the page is already
        // full, and a test here would make it call itself.
        m_pdf.Linha(cm(0.3), cm(31), cm(m_y), 0.1);
        novaLinha();
    }
    // The page closed and the load's header repeated; the text goes on in the font it was in.
    void novaPagina()
    {
        // The load header switches to 10 bold, so the font in use is saved and restored; otherwise
        // the rest of an interrupted row would print as heading text.
        const int atual = m_fonte;
        separador();
        m_pdf.NovaPagina();
        ++m_paginas;
        cabecalhoCarga();
        m_fonte = atual;
    }
    // A block that needs the position above `limite` starts on a new page otherwise.
    void garantir(double limite)
    {
        // Called before a block to keep it together: nota asks for a position above 18 and the
        // totals above 17, leaving some room before the limit of 20.
        if (!(m_y < limite))
            novaPagina();
    }
    void cabecalhoCarga();
    void cabecalhoLocalidade(int Localidade);
    void nota(const TNotaFechamento& n);
    void totalLocalidade();
    void totalCarga();

    // In centimetres from the top. Landscape A4 is 21 high, so text starts no lower than 1 cm from
    // the bottom edge.
    static constexpr double kLimite = 20;
    TPdfTexto& m_pdf;
    const TDadosFechamento& m_d;
    QHash<int, int> m_fontes; // by size and weight
    int m_fonte = 0;
    QHash<qint64, QString> m_datas;
    double m_y = 1;
    int m_paginas = 1;
    int m_carga = 0;
    int m_notasLocalidade = 0, m_notasCarga = 0;
    double m_valorLocalidade = 0, m_valorCarga = 0;
};

// Prints the header of the load in m_carga, which must be set beforehand. The position goes back
// to the top first, so the texts here do not meet the page limit and start another page.
void TDesenhoFechamento::cabecalhoCarga()
{
    m_y = 1;
    const TDadosCarga c = m_d.Cargas.value(m_carga);
    texto(1, QStringLiteral("Romaneio de entrega"), 10, true);
    novaLinha();
    // Padded with zeros to seven digits: load 123 prints as 0000123.
    texto(1, QStringLiteral("Carregamento: ") + FormatFloat(QStringLiteral("0000000"), m_carga));
    texto(10, QStringLiteral("Data:   ") + (c.Data.isValid() ? c.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
    novaLinha();
    texto(1, QStringLiteral("Motorista: ") + c.Motorista);
    texto(10, QStringLiteral("Veículo: ") + c.Veiculo);
    novaLinha();
    separador();
}

// Prints the locality's code and name and then the column titles. The x positions are the ones
// nota and the totals use for their values, so a column has to be moved in all of them.
void TDesenhoFechamento::cabecalhoLocalidade(int Localidade)
{
    texto(1, QString::number(Localidade) + QStringLiteral(" - ") + m_d.Localidades.value(Localidade), 12, true);
    novaLinha();
    fonte(8, true);
    for (const auto& [x, t] : {std::pair{1.0, "CLIENTE"}, {13.0, "NF"}, {15.0, "COB."}, {16.0, "Dt. Venc."},
                               {19.0, "Valor"}, {21.0, "Plano pagto."}, {24.0, "R.C.A."}})
        texto(x, QString::fromLatin1(t));
    novaLinha();
}

// The first installment shares the invoice's row and later ones get rows of their own.
// Installments of 100 and 50 take two rows and add 150 to the locality. An invoice without
// installments still prints and counts as one, but adds no value.
void TDesenhoFechamento::nota(const TNotaFechamento& n)
{
    garantir(18);
    fonte(8, false);
    texto(1, QString::number(n.Parceiro));
    texto(2, n.Nome);
    texto(10, n.Fone);
    texto(13, QString::number(n.Numero));
    const TChaveNota k = chave(n.Parceiro, n.Numero, n.Serie);
    // A named empty list lets the reference below bind to either case without copying the stored
    // installments.
    const auto semParcelas = QList<TParcela>();
    const auto pa = m_d.Parcelas.constFind(k);
    const QList<TParcela>& parcelas = pa == m_d.Parcelas.cend() ? semParcelas : *pa;
    // The totals are summed here, so they are the sum of the installments printed and not of
    // invoice amounts.
    const auto parcela = [&](const TParcela& p) {
        texto(15, p.Tipo);
        texto(16, data(p.Vencimento));
        texto(19, FormatFloat(QStringLiteral("#,##0.00"), p.Valor));
        m_valorLocalidade += p.Valor;
    };
    if (!parcelas.isEmpty())
        parcela(parcelas.first());
    // On the constant hash this returns a copy, which the reference keeps alive. For an unknown
    // code it is an empty list, and value() then gives empty text.
    const QStringList& rca = m_d.Representantes[n.RCA];
    texto(21, m_d.Planos.value(k));
    texto(24, QString::number(n.RCA));
    texto(25, rca.value(0));
    texto(27, rca.value(1));
    novaLinha();
    for (int i = 1; i < parcelas.size(); ++i) {
        parcela(parcelas[i]);
        novaLinha();
    }
    ++m_notasLocalidade;
}

// Prints the locality's totals, then adds them to the load's and resets them. It has to run before
// totalCarga, or the last locality would be missing from the load's figures.
void TDesenhoFechamento::totalLocalidade()
{
    garantir(17);
    m_y += 0.4;
    texto(1, QStringLiteral("Total da Localidade :"), 8, true);
    texto(13, QString::number(m_notasLocalidade) + QStringLiteral(" nota(s)"));
    texto(19, FormatFloat(QStringLiteral("#,##0.00"), m_valorLocalidade));
    novaLinha();
    m_y += 0.2;
    separador();
    m_y += 0.4;
    m_notasCarga += m_notasLocalidade;
    m_valorCarga += m_valorLocalidade;
    m_notasLocalidade = 0;
    m_valorLocalidade = 0;
}

// Prints what the closed localities added up to and starts the next load from zero.
void TDesenhoFechamento::totalCarga()
{
    garantir(17);
    texto(1, QStringLiteral("Total do Carregamento"), 10, true);
    texto(13, QString::number(m_notasCarga));
    texto(19, FormatFloat(QStringLiteral("#,##0.00"), m_valorCarga));
    m_y += alturaLinha() - 0.2;
    m_notasCarga = 0;
    m_valorCarga = 0;
}

// Needs at least one invoice, because the closing totals are printed without a test; the caller
// returns earlier when there are none. Within a load the rows are sorted by nf_car_ordenacao
// before locality, so localities may alternate: 5, 7, 5 prints three blocks with three totals.
int TDesenhoFechamento::Desenhar()
{
    // A change of load closes the locality and the load before the next one starts on its own page; a change of
    // locality within a load closes the locality.
    int localidade = 0;
    for (int i = 0; i < m_d.Notas.size(); ++i) {
        const TNotaFechamento& n = m_d.Notas[i];
        if (i == 0) {
            m_carga = n.Carga;
            cabecalhoCarga();
            cabecalhoLocalidade(localidade = n.Localidade);
        } else if (n.Carga != m_carga) {
            totalLocalidade();
            totalCarga();
            separador();
            m_pdf.NovaPagina();
            ++m_paginas;
            // Changed after the totals are out, so a page break while they print still repeats the
            // header of the load they belong to.
            m_carga = n.Carga;
            cabecalhoCarga();
            cabecalhoLocalidade(localidade = n.Localidade);
        } else if (n.Localidade != localidade) {
            totalLocalidade();
            cabecalhoLocalidade(localidade = n.Localidade);
        }
        nota(n);
    }
    // The loop closes a group when the next one begins, so the last locality and load are closed
    // here.
    totalLocalidade();
    totalCarga();
    return m_paginas;
}

} // namespace

// Takes the load list as :0 and the company as :1. The inner joins leave out an invoice without a
// matching operation, customer or partner row. With "distinct", a column used for sorting must
// also be selected.
QString SQLNotasFechamento()
{
    // The order's columns first: the rows are sorted on them, and a sort reaches a column past texts and nulls by
    // walking every column before it.
    return QStringLiteral(
        "select distinct nfpvcarcod, nf_car_ordenacao, cliloccod, nfparcod, nfnum, nfserie, nfempparcod, nfopnfcod, "
        "nfvc, nfpesob, nfpesol, opnfdes, pardes, parfan, clicontato, clicontent, clicontcob, cliruacob, clibaicob, "
        "nfrcaparcod, parfone from nf join opnf on nfpvcarcod = any(cast(:0 as integer[])) and "
        "nfempparcod = :1 and nfsta <> 'EX' and nfopnfcod = opnfcod join cli on nfparcod = cliparcod join par on "
        "nfparcod = parcod order by nfpvcarcod, nf_car_ordenacao, cliloccod, nfparcod, nfnum, nfserie");
}

TResultadoFechamento ImprimirFechamentoCarga(const QList<int>& Cargas, int Empresa)
{
    TResultadoFechamento r;
    const TDadosFechamento dados = lerDados(Cargas, Empresa);
    r.Notas = int(dados.Notas.size());
    // No invoices means no report run: the result goes back with a count of 0 and its PDF not set.
    if (r.Notas == 0)
        return r;
    // The page size is transposed to make A4 landscape. The drawing function fills r.Paginas by
    // reference while the report runs, and the PDF is then taken from that last run, so no other
    // report should run in between.
    DMImpressao().ExecutarRelatorioTexto(QStringLiteral("RelFechCarga"),
                                         QPageSize(QPageSize::A4).size(QPageSize::Point).transposed(),
                                         [&](TPdfTexto& pdf) { r.Paginas = TDesenhoFechamento(pdf, dados).Desenhar(); });
    r.Pdf = DMImpressao().UltimaExecucao().Pdf;
    return r;
}

} // namespace tavoren
