/*
 * Prints invoices in one of three form layouts and keeps the texts placed on the pages for reading
 * afterwards. ImprimirNotasRelatorio picks the layout row, loads the invoices in the order handed
 * in and passes a drawing callback to the A4 report run. Inside it, TFormularioNotas walks the
 * invoices: ler loads the current one into members, the page header is drawn from those members,
 * then tabela draws items, totals and observation. Loading must therefore come before a page is
 * opened. The layouts share all the drawing code and differ only by the values in kFormas.
 */
#include "FormulariosRelatorio.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "printing/maps/QuadroMapa.h"
#include "reports/EventosRascunho.h"
#include "reports/UnDMImpressao.h"

#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace tavoren {

namespace {

// What sets the three forms apart; the standard form (39) is the first.
struct TFormaNota {
    int Layout;
    // Report name handed to ExecutarRelatorioA4.
    const char* Relatorio;
    bool DuasVias;       // each invoice twice, one below the other
    int Fonte;
    double Limite;       // Y at which a text goes to a new page
    // Right end of the drawn rules, whose left end is 0.3 in all forms.
    double TracoAte;
    bool ContaLinhas;    // the line counter and the blank lines up to line 52
    int Descricao;       // width of the description
    // X positions shared by the column titles in cabecalho and the item cells in tabela, so both
    // move together.
    double XUnidade, XCodigo, XReferencia; // XReferencia 0: no reference column
    const char* TituloCodigo;
    // Null when the form has no reference column. The title is tested by this pointer and the
    // cells by XReferencia > 0, so a row must set both or neither.
    const char* TituloReferencia;
    const char* TituloPreco;
    int Iguais;          // "=" of the totals rule
    bool Distintos;      // identical item rows print once
};

// ImprimirNotasRelatorio finds a row by its Layout number, so each number may appear once. The
// forms keep a reference to their row, which works because the table lives as long as the program.
constexpr TFormaNota kFormas[] = {
    {39, "RvSystemNF", true, 7, 100, 8.0, true, 44, 3.5, 3.9, 4.6, "CODIGO", "REFERENCIA", "PR.UNIT", 96, true},
    {41, "RvSystemNFSelvanto", false, 10, 30, 8.2, false, 42, 4.3, 4.7, 5.2, "COD", "REF", "PR.UNITA", 70, true},
    {42, "RvSystemMarendil", false, 10, 30, 8.2, false, 50, 4.5, 5.0, 0, "CODIGO", nullptr, "PR.UNIT", 90, false},
};

QString E(const QString& t, int w, bool cortar = true)
{
    return AlinharTexto(t, w, u'e', cortar);
}
// Used for amounts and totals, so that the figures of a column end at the same place.
QString D(const QString& t, int w)
{
    return AlinharTexto(t, w, u'd', true);
}
QString Valor(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// A quantity 0 (a complement invoice) has no unit price: 0,00 rather than a division by zero.
const char* const kUnitario = "case when nfiqtde = 0 then 0 else nfivt / nfiqtde end as vun";

// Both variants return the same column names, because tabela and reler read them without knowing
// which one ran. A column added to one has to be added to the other.
QString SQLItens(const TFormaNota& f)
{
    // The parameters follow the order of the member nota: number, series, partner, company.
    // Sorting by prodes also fits the distinct variant, since SQL wants the sort column of a
    // select distinct among the selected ones.
    const QString chave = QStringLiteral(" where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and "
                                         "nfinfempparcod = :3 order by prodes");
    // Distinct compares whole rows: two items with the same product but different quantities still
    // print as two lines.
    if (f.Distintos)
        return QStringLiteral("select distinct prodes,nfiqtde,nfipuveun,procod,proref,") + QLatin1String(kUnitario)
               + QStringLiteral(",nfivt,nfigtcfopcod,nfippcod from nfi join vw_produto on procod = nfipprocod and "
                                "ssegcod = nfipuvessegcod")
               + chave;
    // Builds the description from segment, brand and unit, and adds the original unit in brackets
    // only when it is set and differs. Segment A, brand B, unit KG and original unit SC give "A B
    // KG (SC)"; original unit KG gives "A B KG". The coalesce on o.ssegdes matters because one
    // null operand of || would make the whole text null, and the left join keeps items that have
    // no original unit.
    return QStringLiteral("select cast(segdes || ' ' || marcasdes || ' ' || s.ssegdes || case when "
                          "coalesce(nfi_orig_uvessegcod, 0) > 0 and nfi_orig_uvessegcod <> nfipuvessegcod then ' (' || "
                          "coalesce(o.ssegdes, '') || ')' else '' end as varchar(254)) as prodes,nfiqtde,nfipuveun,"
                          "procod,proref,")
           + QLatin1String(kUnitario)
           + QStringLiteral(",nfivt,nfigtcfopcod,nfippcod from nfi join pro on procod = nfipprocod join seg on segcod "
                            "= prosegcod join sseg s on s.ssegcod = nfipuvessegcod join marcas on marcascod = "
                            "promarcascod left join sseg o on o.ssegcod = nfi_orig_uvessegcod")
           + chave;
}

// One run of a form over its invoices.
class TFormularioNotas {
public:
    TFormularioNotas(const TFormaNota& forma, QPdfWriter& pdf, QPainter& pintor, QList<TTextoMapa>& textos)
        : f(forma),
          q(pdf, pintor, textos,
            TMedidasQuadro{.PorPolegada = 1, .Limite = forma.Limite, .TracoDe = 0.3, .TracoAte = forma.TracoAte,
                           .Inicio = 0.5, .Fonte = "verdana"}),
          cliente(SQLClienteRascunho(false)),
          parcelas(QStringLiteral("select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cprpgtccod from cpr join cprpg on "
                                  "cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprtipo = 'CRC' and "
                                  "cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 and "
                                  "cprpgsta <> 'D' order by cprpgcprcod,cprpgcod")),
          itens(SQLItens(forma)),
          abastecimento(ConfSim(QStringLiteral("conf_usa_abastecimento")))
    {
        // The callback captures this, so the object must not be copied or moved while q can still
        // open pages.
        q.Cabecalho = [this](TQuadroMapa&) { cabecalho(); };
    }

    void Executar(TQuery& notas)
    {
        // The first invoice is loaded before Iniciar because the header drawn there reads its
        // members. With no invoices, ler fills in empty values, the header is drawn and the loop
        // body never runs.
        notas.First();
        ler(notas);
        q.Iniciar();
        for (bool primeira = true; !notas.Eof(); notas.Next(), primeira = false) {
            // The first invoice already has its page from Iniciar; later ones are loaded first and
            // then get a new page.
            if (!primeira) {
                ler(notas);
                q.NovaPagina();
            }
            // Reset after the page header is drawn, so that header is not part of the count. There
            // is no reset between the two copies: the first copy ends at 52 or more, so the second
            // adds no blank lines.
            linhas = 0;
            tabela();
            if (f.DuasVias) {
                // The second copy right below the first, its header at the current line.
                cabecalho();
                tabela();
            }
        }
    }

private:
    // With avancar false the next cell stays on the same line; the last cell of a line passes
    // true. Cells do not count themselves, so callers follow up with conta.
    void celula(const QString& texto, double x, bool avancar) { q.Celula(texto, f.Fonte, false, avancar, x); }
    void linha(const QString& texto, bool contar = true)
    {
        celula(texto, 0.3, true);
        if (contar)
            conta(1);
    }
    void traco()
    {
        q.Traco();
        conta(1);
    }
    // Leaves linhas at 0 for forms without ContaLinhas, so callers need not test the flag.
    void conta(int n)
    {
        if (f.ContaLinhas)
            linhas += n;
    }

    // The invoice of the current row and everything its form shows; read before the header and again before the
    // item table.
    void ler(TQuery& notas)
    {
        // Only the first call can get here, since Executar calls again only for a row that exists.
        // The other members thus still hold their initial zeros.
        if (notas.Eof()) {
            // No invoice: the header with its empty values.
            nota = {0, QString(), 0, 0};
            reler();
            return;
        }
        nota = {notas[u"nfnum"].AsInteger(), notas[u"nfserie"].AsString(), notas[u"nfparcod"].AsInteger(),
                notas[u"nfempparcod"].AsInteger()};
        opnf = notas[u"nfopnfcod"].AsInteger();
        emissao = notas[u"nfdemi"].AsDate();
        carga = notas[u"nfpvcarcod"].AsInteger();
        peso = notas[u"nfpesob"].AsFloat();
        prazo = notas[u"nfppcod"].AsInteger();
        total = notas[u"nfvc"].AsFloat();
        reler();
    }
    // Reopens the queries that depend on nota. The order counts: the observation needs the first
    // item's order code from itens, and the locality needs the client row.
    void reler()
    {
        // The client depends only on the partner code, so consecutive invoices of one partner, and
        // the second call from tabela, reuse the open query.
        if (clienteAberto != nota[2].toInt()) {
            cliente.Open(nota[2]);
            clienteAberto = nota[2].toInt();
        }
        parcelas.Open(nota);
        itens.Open(nota);
        itens.First();
        const QString observacao =
            AbrirConsultaValor(QStringLiteral("select pvobs from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{itens[u"nfippcod"].AsInteger(), nota[3]})
                .toString();
        obs = QuebrarTextoLinhas(observacao, 80, true, true);
        // Seller code, seller name and order code for the header. An invoice can draw on several
        // orders; the lowest order code is taken. Without a match the list is empty and value()
        // yields 0 and empty text, so the header still prints.
        pedido = AbrirConsultaValor(QStringLiteral("select pvparcod,pardes,pvcod from pv join nfi on nfinfnum = :0 and "
                                                   "nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and "
                                                   "pvcod = nfippcod and pvempparcod = nfinfempparcod join par on "
                                                   "pvparcod = parcod group by pvparcod,pardes,pvcod order by pvcod "
                                                   "limit 1"),
                                    nota)
                     .toList();
        localidade = AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                                        cliente[u"cliloccod"].AsInteger())
                         .toList();
    }

    void cabecalho()
    {
        const QVariantList operacao =
            AbrirConsultaValor(QStringLiteral("Select opnfsta,opnfdes from opnf where opnfcod=:0"), opnf).toList();
        const QString sta = operacao.value(0).toString().trimmed();
        // The status becomes one digit: GC gives 1, C gives 2, G gives 3, and anything else,
        // including an operation not found, gives 0. Trimming first lets a blank-padded "C " still
        // match.
        const QChar digito = sta == u"GC" ? u'1' : sta == u"C" ? u'2' : sta == u"G" ? u'3' : u'0';
        const QString brancos(24, u' ');
        linha(E(QStringLiteral("PEDIDO: ") + FormatFloat(QStringLiteral("0000000"), pedido.value(2).toInt()), 25)
                  + E(QStringLiteral("CONTROLE: ") + FormatFloat(QStringLiteral("000000"), nota.value(0).toInt()), 25)
                  + E(QStringLiteral("OPERACAO : ") + digito + u' ' + operacao.value(1).toString(), 45),
              false);
        linha(brancos, false);
        linha(E(QStringLiteral("DATA DE EMISSAO: ") + emissao.toString(QStringLiteral("dd/MM/yyyy")), 30)
                  + E(QStringLiteral("CARREGAMENTO: ") + FormatFloat(QStringLiteral("#0000"), carga), 30)
                  + D(QStringLiteral("PESO : ") + Valor(peso), 25),
              false);
        linha(brancos, false);
        linha(E(QStringLiteral("VENDEDOR: ") + QString::number(pedido.value(0).toInt()) + QStringLiteral(" - ")
                    + pedido.value(1).toString(),
                80),
              false);
        linha(brancos, false);
        celula(E(QStringLiteral("CLIENTE: ") + FormatFloat(QStringLiteral("#0000"), cliente[u"cliparcod"].AsInteger())
                     + QStringLiteral(" - ") + cliente[u"pardes"].AsString(),
                 50, false),
               0.3, false);
        celula(E(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(cliente[u"parcnpjcpf"].AsString()), 50), 5.0,
               true);
        celula(E(QStringLiteral("NOME FANTASIA: ") + cliente[u"parfan"].AsString(), 50), 0.3, false);
        celula(E(QStringLiteral("I.E.: ") + cliente[u"parierg"].AsString(), 30), 5.0, true);
        // The header adds fixed amounts here and below instead of counting line by line, which is
        // why its linha calls pass false. The optional guarantor line therefore does not change
        // the count.
        conta(10);
        const QVariantList avalista =
            AbrirConsultaValor(QStringLiteral("Select pvavalparcod, pardes, parcnpjcpf from nfi join pv on nfinfnum=:0 "
                                              "and nfinfserie=:1 and nfinfparcod=:2 and nfinfempparcod=:3 and "
                                              "nfippcod=pvcod and nfinfempparcod=pvempparcod join par on "
                                              "pvavalparcod=parcod limit 1"),
                               nota)
                .toList();
        // No guarantor means an empty list, whose first value reads as 0, and the line is left
        // out.
        if (avalista.value(0).toInt() != 0)
            linha(E(QStringLiteral("Avalista: ") + avalista.value(1).toString() + QStringLiteral(" - ")
                        + avalista.value(2).toString() + QStringLiteral("  codigo: ")
                        + QString::number(avalista.value(0).toInt()),
                    80),
                  false);
        linha(E(QStringLiteral("ENDERECO: ") + cliente[u"cliruaent"].AsString() + u' ' + cliente[u"clibaient"].AsString(),
                80),
              false);
        celula(E(QStringLiteral("CIDADE: ") + cliente[u"mundes"].AsString() + u'-' + cliente[u"munufsigla"].AsString(),
                 80),
               0.3, false);
        celula(E(QStringLiteral(" CEP: ") + cliente[u"clicepent"].AsString(), 30), 5.0, true);
        celula(E(QStringLiteral("FONE: ") + cliente[u"clifoneent"].AsString(), 80), 0.3, false);
        celula(E(QStringLiteral("LOCALIDADE: ") + QString::number(localidade.value(0).toInt()) + QStringLiteral(" - ")
                     + localidade.value(1).toString(),
                 80),
               5.0, true);
        linha(brancos, false);
        conta(6);
        if (abastecimento)
            linha(E(LinhaAbastecimento(nota.value(2).toInt()), 80));
        pagamento();
        // The titles use the X positions and widths of the cells in tabela; a column changed here
        // must be changed there too.
        celula(E(QStringLiteral("QTD"), 5), 0.3, false);
        celula(E(QStringLiteral("DESCRICAO"), f.Descricao), 0.7, false);
        celula(E(QStringLiteral("UN"), 4), f.XUnidade, false);
        celula(E(QString::fromLatin1(f.TituloCodigo), 12), f.XCodigo, false);
        if (f.TituloReferencia)
            celula(E(QString::fromLatin1(f.TituloReferencia), 12), f.XReferencia, false);
        celula(E(QString::fromLatin1(f.TituloPreco), 10), 5.8, false);
        celula(E(QStringLiteral("PR.TOTAL"), 10), 6.7, false);
        celula(E(QStringLiteral("CFOP"), 10), 7.6, true);
        celula(QStringLiteral(" "), 0.15, true);
        conta(2);
    }

    // The payment condition and the installments four to a line.
    void pagamento()
    {
        // The payment type is taken from the first installment only, while the condition comes
        // from the invoice itself. The rewind is needed because the loop below leaves the query at
        // its end, and the header can be drawn again for the same invoice.
        parcelas.First();
        const QString tipo =
            AbrirConsultaValor(QStringLiteral("Select tcdes from tc where tccod=:0"), parcelas[u"cprpgtccod"].AsInteger())
                .toString();
        const QString condicao =
            AbrirConsultaValor(QStringLiteral("select ppdes from pp where ppcod=:0"), prazo).toString();
        linha(E(QStringLiteral("COND. PAGAMENTO : ") + tipo + QStringLiteral(" - ") + condicao, 80));
        traco();
        // Without installments the block ends after a single rule.
        if (parcelas.IsEmpty())
            return;
        QString celulas;
        int n = 0;
        for (; !parcelas.Eof(); parcelas.Next()) {
            if (n > 0)
                celulas += u' ';
            // An amount past six characters loses the bar: the cell keeps its width.
            celulas += E(QString::number(parcelas[u"cprpgcprcod"].AsInteger()) + u'-'
                             + QString::number(parcelas[u"cprpgcod"].AsInteger()),
                         9)
                       + E(parcelas[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")), 11)
                       + E(Valor(parcelas[u"cprpgv"].AsFloat()) + QStringLiteral(" |"), 8);
            // A cell is 9 + 11 + 8 = 28 characters, so a full line of four with three separating
            // blanks has 115. Resetting n also keeps the next line from starting with a blank.
            if (++n == 4) {
                linha(celulas);
                celulas.clear();
                n = 0;
            }
        }
        // Prints the remainder: five installments give a line of four and a line of one. With
        // exactly four or eight the text is empty here, but the line is still drawn and counted.
        linha(celulas);
        traco();
    }

    void tabela()
    {
        reler();
        // naPagina restarts on each page and decides the break; daNota runs over the whole invoice
        // and feeds the item total.
        int naPagina = 0, daNota = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // Tested before drawing, so the break comes only when a 41st item exists; exactly 40
            // items stay on one page. The header drawn for the new page must leave the cursor of
            // itens alone, because this loop carries on from it.
            if (naPagina == 40) {
                traco();
                q.NovaPagina();
                naPagina = 0;
            }
            celula(E(FormatFloat(QStringLiteral("#,##0"), itens[u"nfiqtde"].AsFloat()), 5), 0.3, false);
            celula(E(itens[u"prodes"].AsString(), f.Descricao), 0.7, false);
            celula(E(itens[u"nfipuveun"].AsString(), 4), f.XUnidade, false);
            celula(E(itens[u"procod"].AsString(), 12), f.XCodigo, false);
            if (f.XReferencia > 0)
                celula(E(itens[u"proref"].AsString(), 12), f.XReferencia, false);
            celula(D(Valor(itens[u"vun"].AsFloat()), 10), 5.8, false);
            celula(D(Valor(itens[u"nfivt"].AsFloat()), 10), 6.7, false);
            celula(E(itens[u"nfigtcfopcod"].AsString(), 10), 7.6, true);
            conta(1);
            ++naPagina;
            ++daNota;
        }
        celula(QString(f.Iguais, u'='), 0.3, true);
        // Counts the printed rows, so identical items merged by the distinct query count once. The
        // value beside it is the invoice's own total from nfvc, not a sum of the rows.
        celula(E(QStringLiteral("QTDE DE ITENS: ") + FormatFloat(QStringLiteral("0000"), daNota), 20), 0.3, false);
        celula(D(QStringLiteral("VALOR TOTAL: ") + Valor(total), 34), 5.7, true);
        conta(2);
        for (const QString& l : {QStringLiteral(" "), QStringLiteral(" Observacao:"), QStringLiteral(" ")})
            linha(l);
        for (const QString& l : obs)
            linha(l);
        if (f.ContaLinhas)
            while (linhas < 52)
                linha(QString(100, u' '));
    }

    const TFormaNota& f;
    TQuadroMapa q;
    TQuery cliente, parcelas, itens;
    const bool abastecimento;
    // Starts at -1 so that the first reler opens the client even when the partner code is 0, as in
    // a run without invoices.
    int clienteAberto = -1;
    // Number, series, partner and company, bound as :0 to :3 in the queries; reordering it would
    // break each of them.
    QVariantList nota{0, QString(), 0, 0};
    int opnf = 0, carga = 0, prazo = 0;
    QDate emissao;
    double peso = 0, total = 0;
    QVariantList pedido, localidade;
    QStringList obs;
    int linhas = 0;
};

// One list for the whole program, holding the texts of the latest run. It outlives the form object
// that fills it.
QList<TTextoMapa>& Textos()
{
    static QList<TTextoMapa> t;
    return t;
}

} // namespace

// Returns false for an unknown layout. The texts are cleared before that check, so a refused call
// also leaves the list empty rather than showing the previous run.
bool ImprimirNotasRelatorio(int Layout, const QList<TChaveNota>& Notas, const QString& Impressora)
{
    Q_UNUSED(Impressora)
    const TFormaNota* forma = nullptr;
    for (const TFormaNota& f : kFormas)
        if (f.Layout == Layout)
            forma = &f;
    Textos().clear();
    if (!forma)
        return false;
    // Four parallel lists that unnest pairs up by position, so every key must add one entry to
    // each. A key handed in twice prints twice, and one without a matching invoice is dropped by
    // the join.
    QList<int> empresas, parceiros, numeros;
    QStringList series;
    for (const TChaveNota& n : Notas) {
        empresas << n.Empresa;
        parceiros << n.Parceiro;
        numeros << n.Numero;
        series << n.Serie;
    }
    // The invoices in the order they were handed.
    TQuery notas(QStringLiteral(
        "select nfnum,nfserie,nfparcod,nfempparcod,nfopnfcod,nfdemi,nfpvcarcod,nfpesob,nfppcod,nfvc,nfsta from nf join "
        "unnest(cast(:0 as integer[]), cast(:1 as integer[]), cast(:2 as integer[]), cast(:3 as text[])) with "
        "ordinality as k(empresa, parceiro, numero, serie, ordem) on nfempparcod = k.empresa and nfparcod = "
        "k.parceiro and nfnum = k.numero and nfserie = k.serie order by k.ordem"));
    notas.Open(QVariantList{ListaInteiros(empresas), ListaInteiros(parceiros), ListaInteiros(numeros),
                            ListaTextos(series)});
    return DMImpressao().ExecutarRelatorioA4(QString::fromLatin1(forma->Relatorio),
                                             [&](QPdfWriter& pdf, QPainter& pintor) {
                                                 // The form object is a temporary that lives until
                                                 // Executar returns, which keeps the this held by its
                                                 // header callback valid for the whole drawing.
                                                 TFormularioNotas(*forma, pdf, pintor, Textos()).Executar(notas);
                                             });
}

// Returns a reference to the shared list, not a copy: the next ImprimirNotasRelatorio call clears
// and refills it, so a caller that needs the texts longer must copy them.
const QList<TTextoMapa>& TextosNotasRelatorio()
{
    return Textos();
}

} // namespace tavoren
