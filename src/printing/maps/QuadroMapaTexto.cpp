/*
 * Composes the separation maps as lines of Windows-1252 text, for a printer port or for a file.
 * The items and totals are read once, then the same walk over the items runs twice: a counting
 * pass that learns the number of pages and a printing pass that fills a byte buffer. Both passes
 * have to advance the line and page counters alike, or the breaks and the page total in the
 * footers no longer match. A model with a Folha takes a parallel set of methods with its own
 * headers and breaks. Around the class, free functions turn the filters into a target, bind the
 * queries and send the result out.
 */
#include "QuadroMapaTexto.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnImpressaoMatricial.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace tavoren {

namespace {

// The highest count that caber and caberFolha accept: a block that would take m_linhas to exactly
// 62 still fits, one that would take it to 63 goes to a new page.
constexpr int kLinhasPagina = 62;
// Matrix printer control codes: SO turns double width on and DC4 turns it off. SO also ends with
// its line, so a line that stays wide to its end needs no DC4.
const QChar SO(14), DC4(20);

// The mode letter places the text in its column, as acrescentarATC below applies it: 'e' at the
// left, 'd' at the right, 'c' in the middle.
QString AT(const QString& t, int largura, char modo) { return AlinharTexto(t, largura, QLatin1Char(modo), false); }
QString ATC(const QString& t, int largura, char modo) { return AlinharTexto(t, largura, QLatin1Char(modo), true); }
QString repetir(char c, int n) { return RepetirCaractere(QLatin1Char(c), n); }
// ATC appended in place: the item lines are most of a map's text.
void acrescentarATC(QString& s, QStringView t, int largura, char modo)
{
    // Blanks to slice the padding from, so that no temporary string is built per cell. The gap to
    // fill has to stay within 256 characters, as left() gives no more than there is.
    static const QString espacos(256, QLatin1Char(' '));
    // The item lines pass differences such as W[0] - 11. A column narrower than its deduction
    // becomes empty here, where a negative length would otherwise reach left() and right().
    largura = qMax(largura, 0);
    const qsizetype d = largura - t.size();
    // Text too long for the column is cut, not allowed to push the next ones along. Right-aligned
    // text keeps its end and the other modes their start: "12345" in 3 gives "345" with 'd' and
    // "123" with 'e' or 'c'.
    if (d < 0) {
        s += modo == 'd' ? t.right(largura) : t.left(largura);
        return;
    }
    // An odd gap leaves its extra blank on the right when centring: "UN" in 5 has a gap of 3, so
    // one blank goes before it and two after.
    const qsizetype antes = modo == 'd' ? d : modo == 'c' ? d / 2 : 0;
    s += QStringView(espacos).left(antes);
    s += t;
    s += QStringView(espacos).left(d - antes);
}

// A locality of the summary.
struct TLocalidadeMapa {
    QString Codigo, Descricao, UF;
    // Peso is the attended weight (pviqtdeate), while the map's own total m_peso sums the loaded
    // quantity (pviqtdeatecar). The two need not add up to each other.
    double Pedidos, Entregas, Valor, Peso;
};

// An item of the map: one product, packaging unit and fraction state, summed over the orders.
struct TItemMapa {
    int Produto;
    QString Descricao;
    double Qtde;
    // Fracionado is the text "(FRACIONADO)" when the model's packaging expression differs from the
    // line's multiple; the query gives null there otherwise.
    QString Endereco, Referencia, Unidade, Fracionado;
    double Preco = 0, PrecoMedio = 0; // the 66-line forms' price columns
    int Pedido = 0;                   // the order, on a map by order
};

// A sale operation of the order, as every map query joins it.
const char* const kVenda = " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G') ";
// The item's packaging, whose gross weight and volume the product registers write.
const char* const kEmbalagem = " left join uve on uvecod = pviuvecod ";
// Ends inside the join's "on" clause, with no "where": the item query goes on with "and pvsta <>
// 'EX' ..." and then adds kVenda before its own "where". Text appended here has to keep that
// order.
const char* const kItens = " from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod ";

// One object makes one map, in a fixed order: Preparar, Contar, Imprimir. What Preparar reads
// stays unchanged during both passes, while the counters and the open address or order are set
// again by corpo or corpoFolha at the start of each pass. The model is held by reference, so it
// has to outlive the object.
class TMapaTexto {
public:
    TMapaTexto(const TModeloMapaTexto& modelo, const TAlvoMapa& alvo, const QString& porta)
        : M(modelo), m_alvo(alvo), m_arquivo(porta == QLatin1String(kPortaArquivo)),
          m_R(modelo.Larguras[0] + modelo.Larguras[1] + modelo.Larguras[2] + modelo.Larguras[3] + modelo.Larguras[4])
    {
        // Every query of the run names :empresa, and ConsultaMapa throws on a marker without a
        // value. The value goes into the object's own copy of the target, so the caller's is left
        // as it was.
        m_alvo.Valores.insert(QStringLiteral("empresa"), Sessao().Empresa);
    }

    void Preparar();
    // The counting pass. The footers print "Pagina : x de y", and y is known only after the whole
    // map has been walked, so this has to run before Imprimir. The output buffer gets nothing, but
    // the counters move as they will in the printing pass.
    void Contar()
    {
        m_imprimindo = false;
        corpo();
        m_totalPaginas = m_pagina;
    }
    // The pages after `Inicio` (the printer's opening, or nothing), in one buffer: a map is about a megabyte, not to
    // be copied again to put the opening in front of it.
    QByteArray Imprimir(const QByteArray& Inicio = QByteArray())
    {
        m_imprimindo = true;
        m_saida.clear();
        // An estimate of two lines per item plus room for headers and footers, to spare the buffer
        // repeated growth: 100 items at a width of 130 reserve 100 * 2 * 138 + 16384 = 43984
        // bytes, besides the opening. Longer text still fits, at the cost of a reallocation.
        m_saida.reserve(Inicio.size() + qsizetype(m_itens.size()) * 2 * (m_R + 8) + 16384);
        m_saida += Inicio;
        corpo();
        // Hands the buffer over without copying it and leaves m_saida empty.
        return std::exchange(m_saida, QByteArray());
    }
    bool CargaDisponivel()
    {
        // A map by order passes without a query. For loads, one among those selected whose state
        // is none of the three listed is enough.
        return !m_alvo.DeCarga
               || !linha(QStringLiteral("select carcod from car where carsta not in ('EX','AT','EF') and (")
                         + m_alvo.CondicaoCarga + QStringLiteral(") limit 1"))
                       .isEmpty();
    }

private:
    // A query of the run: its markers bound by name.
    std::unique_ptr<TQuery> consulta(const QString& sql) const { return ConsultaMapa(sql, m_alvo.Valores); }
    // The first row's columns; empty without a row.
    QVariantList linha(const QString& sql) const
    {
        const std::unique_ptr<TQuery> q = consulta(sql);
        QVariantList r;
        if (!q->IsEmpty())
            for (int i = 0; i < q->FieldCount(); ++i)
                r << q->Fields(i).Value();
        return r;
    }
    // The parentheses keep an "or" in the condition from escaping the company test, and the blanks
    // at both ends let the text be joined between other pieces of SQL.
    QString onde() const { return QStringLiteral(" pvempparcod = :empresa and (") + m_alvo.Condicao + QStringLiteral(") "); }

    void escrever(QStringView texto)
    {
        // Writes without counting. A caller that uses this instead of contada has to add the line
        // to m_linhas itself if it is to weigh on the page breaks, and has to do so in both
        // passes.
        if (m_imprimindo) {
            AcrescentarWindows1252(m_saida, texto);
            m_saida.append("\r\n");
        }
    }
    // Text already in the printer's code page.
    void contadaPronta(const QByteArray& bytes)
    {
        if (m_imprimindo)
            m_saida += bytes;
        ++m_linhas;
    }
    void contada(QStringView texto, int conta = 1)
    {
        // The write is dropped in the counting pass but the count is not, which is what keeps the
        // two passes breaking at the same lines.
        escrever(texto);
        m_linhas += conta;
    }
    // A block of `n` lines that would pass the page: a new page first; true when it broke.
    bool caber(int n, bool fimDeLinha = false)
    {
        // To be called before the block's first line is written. With 60 lines counted an item of
        // 2 stays, at 62; with 61 it breaks. The result tells the caller to repeat its column
        // headings on the new page.
        if (m_linhas + n <= kLinhasPagina)
            return false;
        quebrarPagina(fimDeLinha);
        return true;
    }
    void quebrarPagina(bool fimDeLinha = false)
    {
        // A form feed goes to a printer only; in the file the next page's header simply follows.
        // The optional line end after it is not counted.
        if (m_imprimindo && !m_arquivo) {
            m_saida.append(char(12));
            if (fimDeLinha)
                m_saida.append("\r\n");
        }
        cabecalhoPagina();
    }
    QString montarRegra() const
    {
        // Each of the first four columns gives up one character to its '+', so with the leading
        // blank the rule is m_R + 1 characters long. The '|' of the item lines follows the same
        // widths.
        const int* W = M.Larguras;
        return QStringLiteral(" ") + repetir('-', W[0] - 1) + QLatin1Char('+') + repetir('-', W[1] - 1) + QLatin1Char('+')
               + repetir('-', W[2] - 1) + QLatin1Char('+') + repetir('-', W[3] - 1) + QLatin1Char('+') + repetir('-', W[4]);
    }

    void corpo();
    void cabecalhoPagina();
    void restoCabecalhoPagina(bool largo, const QString& so);
    void cabecalhoEndereco();
    void item(const TItemMapa& i);
    void rodapeEndereco();
    void observacoes();
    void totais();
    void cabecalhoResumo();

    const TModeloMapaTexto& M;
    TAlvoMapa m_alvo;
    bool m_arquivo; // the map file, not a printer port
    int m_R;
    QString m_regra = montarRegra(); // the item columns' rule
    QByteArray m_regraPronta = TextoWindows1252(m_regra) + "\r\n";
    QByteArray m_colunasPronta; // an address's column line, written once
    // A page header's lines after the first (the same on every page), written once, and the lines it counts.
    QByteArray m_cabecalhoPronto;
    // Negative until the first page header has been composed; from then on the stored header is
    // reused, in the printing pass too.
    int m_linhasCabecalho = -1;
    bool m_imprimindo = false;
    QByteArray m_saida;
    // m_linhas is the count on the current page and m_itensEndereco the items since the address
    // block was opened. m_totalPaginas is 0 throughout the counting pass.
    int m_linhas = 0, m_pagina = 0, m_totalPaginas = 0, m_itensEndereco = 0;
    double m_totalQtde = 0;
    QString m_endereco;
    // m_linhaCliente is set by a blocked order among the map's, the other three by the company's
    // options, and m_obs also by the model alone.
    bool m_linhaCliente = false, m_totaisResumo = false, m_obs = false, m_quebraEndereco = false;
    // The map's first load (code, company, its latest "MT" time) and its first order (code, entry, payment plan).
    QVariantList m_carga, m_pedido;
    QString m_empresaNome, m_veiculo, m_placa, m_data, m_hora;
    double m_valor = 0, m_peso = 0, m_volume = 0;
    QString m_rotas; // joined by " / "
    QList<TItemMapa> m_itens;
    QString m_linhaItem; // the item line being written, its buffer kept
    // The last quantity formatted and its text go together; a null text means that nothing has
    // been formatted yet, so a first quantity of 0 is not mistaken for a repeated one.
    double m_qtdeAnterior = 0;
    QString m_qtdeTexto;
    QStringList m_localidades; // the summary's locality lines, read once for both passes
    QList<TLocalidadeMapa> m_localidadesFolha; // the 66-line forms' locality rows
    bool m_fracao = false;
    // The order whose block is open. cabecalhoPedido reads it, so it has to be set before the
    // call.
    int m_pedidoAtual = 0;
    QString qtdeFolha(double v) const
    {
        return FormatFloat(m_fracao ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0"), v);
    }
    void corpoFolha();
    void cabecalhoFolha();
    void quebrarFolha(bool fimDeLinha = false);
    bool caberFolha(int n, bool fimDeLinha = false)
    {
        // The same test as caber, but the break behind it writes no header: the caller puts back
        // whatever headings the new page needs.
        if (m_linhas + n <= kLinhasPagina)
            return false;
        quebrarFolha(fimDeLinha);
        return true;
    }
    QString colunasFolha() const;
    QString regraFolha() const;
    void cabecalhoEnderecoFolha();
    void itemFolha(const TItemMapa& i);
    void rodapeEnderecoFolha();
    void caixasFolha();
    void cabecalhoPedido();
    void totaisFolha();
    void cabecalhoResumoFolha();
};

void TMapaTexto::Preparar()
{
    // Decimals need all three: a 66-line form, its Fracao flag and the company's option. The
    // option is not asked for when the model rules them out.
    m_fracao = M.Folha && M.Folha->Fracao && ConfSim(QStringLiteral("conf_usa_qtde_frac"));
    // The header's facts in one statement: a blocked order, the company's options, the first load of the map's
    // orders (with two "MT" rows, a load assembled again, the latest) and its vehicle (a load without one shows an
    // empty one), the first order, the routes of the orders' clients, the company's name and the server's time.
    const std::unique_ptr<TQuery> c = consulta(
        QStringLiteral("select exists (select 1 from pv where") + onde()
        + QStringLiteral("and pvca = 'BL') as bloqueado, (select string_agg(coalesce(rotades, ''), ' / ' order by "
                         "rotades) from (select rotacod, rotades from pv join cli on pvcliparcod = cliparcod")
        + QLatin1String(kVenda)
        + QStringLiteral("join loc on cliloccod = loccod join rota on locrotacod = rotacod where pvsta <> 'EX' and") + onde()
        + QStringLiteral("group by rotacod, rotades) r) as rotas, conf.*, car.*, vei.*, ped.*, (select pardes from par where "
                         "parcod = :empresa) as empresanome, now() as agora from (select 1) um left join lateral (select "
                         "confimpsummapsep, confimpobsmapsep, confquebraend, conf_ordem_map from conf where "
                         "confempparcod = :empresa limit 1) conf on true left join lateral (select carcod, carempparcod, "
                         "(select max(carsdhi) from cars where carscarcod = carcod and carscarempparcod = carempparcod "
                         "and carscarsta = 'MT') as carmt, carveicod from car where (carcod, carempparcod) = (select "
                         "pvcarcod, pvempparcod from pv where")
        + onde()
        + QStringLiteral("and pvcarcod is not null order by pvcarcod limit 1)) car on true left join lateral (select "
                         "veides, veiplaca from vei where veicod = coalesce(car.carveicod, 0) limit 1) vei on true left "
                         "join lateral (select pvcod, pvdlanc, pvplpgcod from pv where")
        + onde() + QStringLiteral("order by pvcod limit 1) ped on true"));
    // The statement starts from a single constant row, and each lateral part is joined "on true"
    // with a limit of 1. It therefore gives exactly one row even when there are no options, no
    // load or no order, which is why the fields are read without an emptiness test; what is absent
    // comes as null.
    const TQuery& cab = *c;
    const auto sim = [&cab](const char16_t* coluna) { return cab[coluna].AsString().trimmed() == QLatin1String("S"); };
    m_linhaCliente = cab[u"bloqueado"].AsBoolean();
    m_totaisResumo = sim(u"confimpsummapsep");
    m_obs = M.ObservacoesSempre || sim(u"confimpobsmapsep");
    m_quebraEndereco = sim(u"confquebraend");
    const bool porDescricao = cab[u"conf_ordem_map"].AsInteger() == 1;
    // Without a load the list stays empty. The headers read it through value(), which gives an
    // invalid variant past the end, so the code prints as zero instead of failing. The order's
    // list below works the same way.
    if (!cab[u"carcod"].IsNull())
        m_carga = {cab[u"carcod"].Value(), cab[u"carempparcod"].Value(), cab[u"carmt"].Value(), cab[u"carveicod"].Value()};
    if (!cab[u"pvcod"].IsNull())
        m_pedido = {cab[u"pvcod"].Value(), cab[u"pvdlanc"].Value(), cab[u"pvplpgcod"].Value()};
    m_rotas = cab[u"rotas"].AsString();
    m_veiculo = cab[u"veides"].AsString();
    m_placa = cab[u"veiplaca"].AsString();
    m_empresaNome = cab[u"empresanome"].AsString();
    // One reading of the server's clock serves the date and the time on every page, so a map that
    // is long to print doesn't change its hour halfway.
    const QDateTime agora = cab[u"agora"].AsDateTime();
    m_data = agora.toString(QStringLiteral("dd/MM/yyyy"));
    m_hora = agora.toString(QStringLiteral("hh:mm:ss"));

    // The summary in one statement: per locality of the orders' clients its orders and deliveries and the loaded
    // lines' value, attended weight, gross weight and volume (summed per order first, so each order is one row of
    // its locality); the map's totals are the sum of the rows, the summary's localities the rows of a locality
    // that exists.
    {
        // An order with no loaded line still counts among its locality's orders: the left join
        // finds no sum for it and coalesce adds 0 to the value and weights.
        const std::unique_ptr<TQuery> s = consulta(
            QStringLiteral("with pedidos as (select pvcod, pvcliparcod from pv") + QLatin1String(kVenda)
            + QStringLiteral("where pvsta <> 'EX' and") + onde()
            + QStringLiteral("), somas as (select pvipvcod, sum(") + QLatin1String(M.Valor)
            + QStringLiteral(" * pviqtdeatecar) as valor, sum(uvepesobruto * pviqtdeate) as pesoatendido, "
                             "sum(uvepesobruto * pviqtdeatecar) as peso, sum(uvevolume * pviqtdeatecar) as volume from "
                             "pedidos join pvi on pvipvcod = pvcod and pvipvempparcod = :empresa")
            + QLatin1String(kEmbalagem)
            + QStringLiteral("where pviqtdeatecar > 0 group by pvipvcod) select cliloccod, loccod, locdes, munufsigla as "
                             "uf, count(pvcod) as qtdepedidos, count(cliparcod) as qtdeentregas, coalesce(sum(valor), 0) "
                             "as valor, coalesce(sum(pesoatendido), 0) as pesoatendido, coalesce(sum(peso), 0) as peso, "
                             "coalesce(sum(volume), 0) as volume from pedidos left join somas on pvipvcod = pvcod left "
                             "join cli on cliparcod = pvcliparcod left join loc on loccod = cliloccod left join mun on "
                             "muncod = locmuncod group by cliloccod, loccod, locdes, munufsigla order by cliloccod"));
        TQuery& q = *s;
        TField &localidade = q[u"loccod"], &valor = q[u"valor"], &pesoAtendido = q[u"pesoatendido"], &peso = q[u"peso"],
               &volume = q[u"volume"];
        for (; !q.Eof(); q.Next()) {
            m_valor += valor.AsFloat();
            m_peso += peso.AsFloat();
            m_volume += volume.AsFloat();
            if (m_totaisResumo && !localidade.IsNull() && M.Folha)
                m_localidadesFolha << TLocalidadeMapa{localidade.AsString(), q[u"locdes"].AsString(), q[u"uf"].AsString(),
                                                      q[u"qtdepedidos"].AsFloat(), q[u"qtdeentregas"].AsFloat(),
                                                      valor.AsFloat(), pesoAtendido.AsFloat()};
            else if (m_totaisResumo && !localidade.IsNull())
                m_localidades << AT(localidade.AsString(), 13, 'e') + AT(q[u"locdes"].AsString(), 50, 'e')
                                     + AT(q[u"uf"].AsString(), 7, 'e')
                                     + AT(FormatFloat(QStringLiteral("#,##0"), q[u"qtdepedidos"].AsFloat()), 12, 'e')
                                     + AT(FormatFloat(QStringLiteral("#,##0"), q[u"qtdeentregas"].AsFloat()), 10, 'e')
                                     + AT(FormatFloat(QStringLiteral("#,##0.00"), valor.AsFloat()), 20, 'd')
                                     + AT(FormatFloat(QStringLiteral("#,##0.00"), pesoAtendido.AsFloat()), 20, 'd');
        }
    }
    // The loaded lines grouped first (product, packaging unit and multiple, and the columns the description's
    // joins read), then the product, its stock row and the description's tables joined once per group.
    const QString chaves = QStringLiteral("pviprocod, pviuveun, pviuvemult")
                           + (*M.ChavesLinha ? QStringLiteral(", ") + QLatin1String(M.ChavesLinha) : QString());
    // The same product in two orders, 3 and 5 loaded, gives one line of 8 if unit, multiple and
    // the model's extra keys agree. The order of the rows matters to both walks, which open a new
    // block whenever the value differs from the previous row's: OrdemInicio goes first so that a
    // form by order can keep an order's lines together, and the address comes next.
    const std::unique_ptr<TQuery> itens = consulta(
        QStringLiteral("with linhas as (select ") + chaves + QStringLiteral(", sum(pviqtdeatecar) as qtde")
        + QLatin1String(M.ColunasLinha)
        + QLatin1String(kItens) + QStringLiteral("and pvsta <> 'EX' and pviqtdeatecar > 0") + QLatin1String(kVenda)
        + QStringLiteral("where") + onde() + QStringLiteral("group by ") + chaves
        + QStringLiteral(") select pviprocod as procod, ") + QLatin1String(M.Descricao)
        + QStringLiteral(" as prodes, qtde") + QLatin1String(M.ColunasItem) + QStringLiteral(", ") + QLatin1String(M.Endereco)
        + QStringLiteral(" as estend, proref, pviuveun as proun, case when ") + QLatin1String(M.Embalagem)
        + QStringLiteral(" <> pviuvemult then '(FRACIONADO)' end as fr from linhas join pro on procod = pviprocod left "
                         "join est on estempparcod = :empresa and estprocod = procod ")
        + QLatin1String(M.JuncoesDescricao)
        + QStringLiteral("Order by ") + QLatin1String(M.OrdemInicio)
        + (porDescricao ? QStringLiteral("estend, prodes, procod") : QStringLiteral("estend, proref, prodes, procod")));
    {
        TField &produto = (*itens)[u"procod"], &descricao = (*itens)[u"prodes"], &qtde = (*itens)[u"qtde"],
               &endereco = (*itens)[u"estend"], &referencia = (*itens)[u"proref"], &unidade = (*itens)[u"proun"],
               &fracionado = (*itens)[u"fr"];
        // These columns exist only in the models that add them, so they are looked up with a call
        // that may give null; the fields then stay at 0.
        TField *preco = itens->FindField(u"preco"), *medio = itens->FindField(u"precomedio"),
               *pedido = itens->FindField(u"pvcod");
        m_itens.reserve(itens->RecordCount());
        for (; !itens->Eof(); itens->Next())
            m_itens << TItemMapa{produto.AsInteger(), descricao.AsString(), qtde.AsFloat(), endereco.AsString(),
                                 referencia.AsString(), unidade.AsString(), fracionado.AsString(),
                                 preco ? preco->AsFloat() : 0, medio ? medio->AsFloat() : 0,
                                 pedido ? pedido->AsInteger() : 0};
    }
}

void TMapaTexto::corpo()
{
    if (M.Folha) {
        corpoFolha();
        return;
    }
    // Both passes have to start from the same state. The page number starts at 0 because
    // cabecalhoPagina adds one before it prints. The stored header and column line are not reset,
    // as their text is the same in both.
    m_totalQtde = 0;
    m_pagina = 0;
    m_linhas = 0;
    m_itensEndereco = 0;
    // Without items the map still gets its header and one address block, with an empty address and
    // 0 items in the footer.
    m_endereco = m_itens.isEmpty() ? QString() : m_itens.first().Endereco;
    cabecalhoPagina();
    cabecalhoEndereco();
    for (const TItemMapa& i : m_itens) {
        // Without the company's option all items stay in one block under the first item's address.
        // With it the footer has to come first, since it prints the count and address of the block
        // being closed; only then are they replaced and the next heading written.
        if (m_quebraEndereco && i.Endereco != m_endereco) {
            rodapeEndereco();
            if (M.PaginaPorEndereco)
                quebrarPagina();
            m_itensEndereco = 0;
            m_endereco = i.Endereco;
            cabecalhoEndereco();
        }
        item(i);
    }
    rodapeEndereco();
    if (m_obs)
        observacoes();
    if (m_totaisResumo)
        totais();
    // Ejects the last page, which no later page break would do.
    if (m_imprimindo && !m_arquivo)
        m_saida.append(char(12));
}

void TMapaTexto::cabecalhoPagina()
{
    m_linhas = 0;
    ++m_pagina;
    const QString pagina = FormatFloat(QStringLiteral("0000"), m_pagina);
    // Double width on a printer, for a load's map only.
    const bool largo = !m_arquivo && m_alvo.DeCarga;
    const QString so = largo ? QString(SO) : QString();
    // This line carries the page number, so it is composed for each page; the lines below it are
    // the stored ones.
    escrever(so + AT(m_empresaNome, 35, 'e') + AT(QStringLiteral("Pagina: ") + pagina, 25, 'd')
             + QStringLiteral(" Emissao:") + AT(m_data, 10, 'd'));
    if (m_linhasCabecalho < 0) {
        // The rest is the same on every page: written once, in a buffer of its own.
        QByteArray saida;
        // The swaps lend m_saida to the header. After the first, saida holds the map written so
        // far and m_saida is empty; after the second, the map is back in place and saida holds the
        // header alone.
        std::swap(saida, m_saida);
        // The first header is composed during the counting pass, when escrever drops its text.
        // Writing is turned on for it, or the stored header would be empty, and the earlier state
        // is put back afterwards.
        const bool imprimindo = std::exchange(m_imprimindo, true);
        restoCabecalhoPagina(largo, so);
        m_imprimindo = imprimindo;
        std::swap(saida, m_saida);
        m_cabecalhoPronto = saida;
        m_linhasCabecalho = m_linhas;
    }
    if (m_imprimindo)
        m_saida += m_cabecalhoPronto;
    // Sets the count instead of adding to it: a page starts with the lines of its header and
    // nothing left over from the page before.
    m_linhas = m_linhasCabecalho;
}

void TMapaTexto::restoCabecalhoPagina(bool largo, const QString& so)
{
    const QString login = Sessao().Login.toUpper();
    // The item count and the payment plan are extra fields of the file's header, for the models
    // that ask for them.
    const bool detalhado = M.CabecalhoDetalhado && m_arquivo;
    escrever(so + AT(QStringLiteral("Mapa para separacao de produtos"), 45, 'e')
             + AT(QStringLiteral("Hora...:"), largo ? 22 : 27, 'd') + AT(m_hora, 10, 'd'));
    escrever(so + AT(QStringLiteral(" "), detalhado && !m_alvo.DeCarga ? 53 : 49, 'e')
             + AT(QStringLiteral("Usuario:"), largo ? 22 : 19, 'd') + AT(login, 10, 'd'));
    escrever(repetir('=', m_R));
    const QString itens = detalhado ? AT(QStringLiteral("         Qtde Itens:"), 20, 'e')
                                          + AT(FormatFloat(QStringLiteral("#,##0"), m_itens.size()), 10, 'd')
                                    : QString();
    if (m_alvo.DeCarga)
        escrever(so + QStringLiteral("Carregamento : ") + FormatFloat(QStringLiteral("00000"), m_carga.value(0).toInt())
                 + QStringLiteral("      Data : ")
                 + m_carga.value(2).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                 + (largo ? QString(DC4) : QString()) + itens);
    else
        escrever(QStringLiteral("Pedido : ") + FormatFloat(QStringLiteral("00000"), m_pedido.value(0).toInt())
                 + QStringLiteral("      Data : ") + m_pedido.value(1).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                 + itens
                 + (detalhado ? AT(QStringLiteral("         Pagamento:"), 20, 'e')
                                    + AT(FormatFloat(QStringLiteral("#,##0"), m_pedido.value(2).toInt()), 5, 'd')
                              : QString()));
    escrever(QString(SO) + QStringLiteral("Peso Bruto : ") + FormatFloat(QStringLiteral("#,##0.00"), m_peso)
             + QStringLiteral(" Kg"));
    m_linhas = 5;
    if (m_linhaCliente) {
        QVariantList c;
        // A load's invoice is found through the load code of its orders, an order's through the
        // invoice items that name it; the lowest invoice number is taken. With no invoice the list
        // stays empty, and the line shows blank names and zeros.
        if (m_imprimindo)
            c = linha(m_alvo.DeCarga
                          ? QStringLiteral("Select pardes,pvcod,nfnum,nfserie from nf join pv on nfpvcarcod=pvcarcod and "
                                           "nfempparcod=pvempparcod join par on parcod = nfparcod where")
                                + onde() + QStringLiteral("order by nfnum limit 1")
                          : QStringLiteral("Select pardes,pvcod,nfnum,nfserie from nf join nfi on nfinfcod = nfcod join pv "
                                           "on nfippcod = pvcod and nfempparcod = pvempparcod join par on parcod = nfparcod "
                                           "where")
                                + onde() + QStringLiteral("order by nfnum limit 1"));
        escrever(QStringLiteral("Cliente: ") + c.value(0).toString() + QStringLiteral("   Pedido: ")
                 + QString::number(c.value(1).toInt()) + QStringLiteral("   Nota Fiscal: ")
                 + QString::number(c.value(2).toInt()) + QLatin1Char('-') + c.value(3).toString());
        ++m_linhas;
    }
    const QStringList rotas = QuebrarTextoLinhas(m_rotas, 95, true, false);
    for (int i = 0; i < rotas.size(); ++i) {
        // The label is 15 characters long, so the following lines are indented by 15 blanks to
        // stand under the first route.
        const QString recuo = i == 0 ? QStringLiteral("Rota(s)      : ") : QString(15, QLatin1Char(' '));
        // On a printer the blank indent is sent in double width like the label, since 15 normal
        // blanks would cover only half of the label's room.
        contada((m_arquivo ? recuo : QString(SO) + recuo + DC4) + rotas[i]);
    }
    contada(QStringLiteral("Veiculo: ") + m_veiculo + QStringLiteral(" - Placa: ") + m_placa);
    contada(repetir('=', m_R));
}

void TMapaTexto::cabecalhoEndereco()
{
    const int* W = M.Larguras;
    // Keeps the address, the blank line, the column titles and the rule on one page. The 4 here,
    // the 4 of the counting branch and the four lines written below have to stay equal, or the
    // passes drift apart.
    caber(4);
    if (!m_imprimindo) {
        m_linhas += 4;
        return;
    }
    contada(QStringLiteral(" Endereco : ") + m_endereco);
    contada(QString());
    // Composed at the first address of the printing pass and kept as bytes, as the titles depend
    // on the model alone.
    if (m_colunasPronta.isEmpty())
        m_colunasPronta = TextoWindows1252(QStringLiteral(" ") + AT(QStringLiteral("Qtde Ped."), W[0] - 1, 'e') + QLatin1Char('|')
                                           + AT(QStringLiteral("Unid."), W[1] - 1, 'c') + QLatin1Char('|')
                                           + AT(QStringLiteral("Qtde Atend."), W[2] - 1, 'e') + QLatin1Char('|')
                                           + AT(QStringLiteral("Ref."), W[3] - 1, 'e') + QLatin1Char('|')
                                           + AT(QStringLiteral("Produto"), W[4], 'e'))
                          + "\r\n";
    contadaPronta(m_colunasPronta);
    contadaPronta(m_regraPronta);
}

void TMapaTexto::item(const TItemMapa& i)
{
    const int* W = M.Larguras;
    // An item and the rule under it are never parted. When they go to a new page, the address
    // heading is repeated there before them.
    if (caber(2))
        cabecalhoEndereco();
    if (m_imprimindo)
        m_totalQtde += i.Qtde;
    ++m_itensEndereco;
    if (!m_imprimindo) { // the counting pass counts the lines only
        m_linhas += 2;
        return;
    }
    QString& l = m_linhaItem;
    l.clear();
    l += QLatin1Char(' ');
    l += SO;
    // A load's quantities repeat from line to line: the last one's text is kept.
    if (m_qtdeTexto.isNull() || i.Qtde != m_qtdeAnterior) {
        m_qtdeAnterior = i.Qtde;
        m_qtdeTexto = FormatFloat(QStringLiteral("#,##0.00"), i.Qtde);
    }
    acrescentarATC(l, m_qtdeTexto, W[0] - 11, 'd');
    l += DC4;
    l += QLatin1String("  |");
    acrescentarATC(l, i.Unidade, W[1] - 1, 'c');
    l += QLatin1Char('|');
    acrescentarATC(l, u" ", W[2] - 1, 'e');
    l += QLatin1Char('|');
    l += SO;
    // The reference is sent in double width, so fewer characters are given to it than the column's
    // nominal width.
    acrescentarATC(l, i.Referencia, W[3] - 13, 'e');
    l += DC4;
    l += QLatin1Char('|');
    // The last column is shared by three fields: W[4] - 23 for the description, 13 for the
    // fraction mark and 10 for the product code, W[4] together. The mark has 12 characters, which
    // leaves one blank before the code.
    acrescentarATC(l, i.Descricao, W[4] - 23, 'e');
    acrescentarATC(l, i.Fracionado, 13, 'e');
    acrescentarATC(l, QString::number(i.Produto), 10, 'e');
    contada(l);
    contadaPronta(m_regraPronta);
}

void TMapaTexto::rodapeEndereco()
{
    const int* W = M.Larguras;
    // The rule and the footer text stay together. No heading is repeated after a break here, as
    // the block has no more items.
    caber(2);
    if (!m_imprimindo) {
        m_linhas += 2;
        return;
    }
    contada(QStringLiteral(" ") + repetir('=', m_R));
    contada(QStringLiteral(" ")
            + AT(QString::number(m_itensEndereco) + QStringLiteral(" Itens no endereco ") + m_endereco,
                 W[0] + W[1] + W[2] + W[3], 'e')
            + AT(QStringLiteral("Pagina : ") + QString::number(m_pagina) + QStringLiteral(" de ")
                     + QString::number(m_totalPaginas),
                 W[4], 'd'));
}

void TMapaTexto::observacoes()
{
    // Runs in both passes: how many lines the observations take is known only once their text has
    // been wrapped, and the page total depends on it.
    const std::unique_ptr<TQuery> q = consulta(QStringLiteral("Select pvcod, ") + QLatin1String(M.Observacao)
                                               + QStringLiteral(" as obs from pv where pvsta<>'EX' and") + onde()
                                               + QStringLiteral("order by pvcod"));
    for (; !q->Eof(); q->Next()) {
        const QStringList linhas = QuebrarTextoLinhas(QStringLiteral("OBS: Pedido - ") + (*q)[u"pvcod"].AsString()
                                                          + QStringLiteral("  ") + (*q)[u"obs"].AsString(),
                                                      128, true, false);
        // Each line is tested on its own, so a long observation may continue on the next page. The
        // two families of forms share this loop and differ in the break they use.
        for (const QString& l : linhas) {
            if (M.Folha)
                caberFolha(1, true);
            else
                caber(1, M.AvancoObservacaoComLinha);
            contada(l);
        }
    }
}

void TMapaTexto::totais()
{
    // The summary starts on a page of its own, however much room is left.
    quebrarPagina();
    contada(QString());
    contada(QString());
    contada(m_arquivo ? QStringLiteral("Resumo :") : QString(SO) + QStringLiteral("Resumo :") + DC4);
    contada(QString());
    // In the counting pass the page total and the quantity are still zero. That changes no count,
    // as each pair takes one line whatever its figure.
    const QList<QPair<QString, QString>> resumo = {
        {QStringLiteral("Paginas:"), QStringLiteral("1 a ") + FormatFloat(QStringLiteral("#,##0"), m_totalPaginas)},
        {QStringLiteral("Qtde Itens:"), FormatFloat(QStringLiteral("#,##0"), m_itens.size())},
        {QStringLiteral("Qtde Volumes:"), FormatFloat(QStringLiteral("#,##0"), m_totalQtde)},
        {QStringLiteral("Valor total:"), FormatFloat(QStringLiteral("#,##0.00"), m_valor)},
        {QStringLiteral("Peso total:"), FormatFloat(QStringLiteral("#,##0.00"), m_peso)},
        {QStringLiteral("Volume total:"), FormatFloat(QStringLiteral("#,##0.00"), m_volume)},
    };
    for (const auto& [rotulo, valor] : resumo)
        contada(AT(rotulo, 40, 'e') + AT(valor, 15, 'd'));

    cabecalhoResumo();
    for (const QString& l : m_localidades) {
        // A break repeats the summary's two heading lines before the locality goes on.
        if (caber(1))
            cabecalhoResumo();
        contada(l);
    }
}

void TMapaTexto::cabecalhoResumo()
{
    contada(repetir('=', m_R));
    contada(AT(QStringLiteral("Localidade"), 13, 'e') + AT(QStringLiteral(" "), 50, 'e') + AT(QStringLiteral("UF"), 7, 'e')
            + AT(QStringLiteral("Pedidos"), 12, 'e') + AT(QStringLiteral("Entregas"), 10, 'e')
            + AT(QStringLiteral("Valor"), 20, 'd') + AT(QStringLiteral("Peso"), 20, 'd'));
}


// The 66-line forms (layouts 1, 2, 3 and 11). A page break ejects the page and starts the next one with the block
// that broke it: the page header stands once, at the top of the map.
void TMapaTexto::corpoFolha()
{
    const TFolhaMapa& F = *M.Folha;
    m_totalQtde = 0;
    // Starts at 1, not at 0 as in corpo: cabecalhoFolha prints the number without raising it, and
    // quebrarFolha adds one at each break.
    m_pagina = 1;
    m_linhas = 0;
    m_itensEndereco = 0;
    m_endereco = m_itens.isEmpty() ? QString() : m_itens.first().Endereco;
    m_pedidoAtual = m_itens.isEmpty() ? 0 : m_itens.first().Pedido;
    cabecalhoFolha();
    if (F.PorPedido) {
        cabecalhoPedido();
        for (const TItemMapa& i : m_itens) {
            // Relies on the items coming grouped by order; an order whose lines were scattered
            // would get a new heading each time it came up. The current order is set first because
            // the heading is composed from it.
            if (i.Pedido != m_pedidoAtual) {
                m_pedidoAtual = i.Pedido;
                cabecalhoPedido();
            }
            itemFolha(i);
        }
        // The closing: the boxes and signatures, once.
        caberFolha(2);
        m_linhas += 2;
        if (m_imprimindo) {
            escrever(QStringLiteral(" ") + repetir('=', 131));
            caixasFolha();
        }
    } else {
        cabecalhoEnderecoFolha();
        for (const TItemMapa& i : m_itens) {
            // As in corpo, the footer is written before the count and address change. A page per
            // address starts here with the address heading, without the map's header.
            if (m_quebraEndereco && i.Endereco != m_endereco) {
                rodapeEnderecoFolha();
                if (M.PaginaPorEndereco)
                    quebrarFolha();
                m_itensEndereco = 0;
                m_endereco = i.Endereco;
                cabecalhoEnderecoFolha();
            }
            itemFolha(i);
        }
        rodapeEnderecoFolha();
    }
    if (m_obs)
        observacoes();
    if (m_totaisResumo) {
        totaisFolha();
        if (m_imprimindo && !m_arquivo)
            m_saida.append(char(12));
    }
}

void TMapaTexto::quebrarFolha(bool fimDeLinha)
{
    if (m_imprimindo && !m_arquivo) {
        m_saida.append(char(12));
        if (fimDeLinha)
            m_saida.append("\r\n");
    }
    // Unlike a page made by cabecalhoPagina, this one starts from 0 lines, since no page header is
    // written on it.
    ++m_pagina;
    m_linhas = 0;
}

void TMapaTexto::cabecalhoFolha()
{
    const TFolhaMapa& F = *M.Folha;
    m_linhas = 0;
    const bool titulos = F.CabecalhoNoArquivo || !m_arquivo;
    const QString pagina = FormatFloat(QStringLiteral("0000"), m_pagina);
    if (titulos) {
        escrever(SO + ATC(QStringLiteral("Pagina: ") + pagina, 40, 'e') + ATC(QStringLiteral("Emissao: ") + m_data, 25, 'd'));
        escrever(SO + ATC(QStringLiteral("Mapa para separacao de produtos"), 40, 'e')
                 + ATC(QStringLiteral("Hora...: ") + m_hora, 25, 'd'));
        escrever(SO + ATC(QStringLiteral(" "), 20, 'e') + ATC(QStringLiteral("Usuario: ") + Sessao().Login.toUpper(), 45, 'd'));
    }
    if (!F.PorPedido && !m_arquivo) {
        escrever(repetir('=', 131));
        escrever(SO + ATC(QStringLiteral("Carregamento : ") + FormatFloat(QStringLiteral("#00000"), m_carga.value(0).toInt()), 30, 'e')
                 + ATC(QStringLiteral("Data : ") + m_carga.value(2).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                       35, 'd')
                 + DC4);
    }
    escrever(SO + ATC(QStringLiteral("Peso Bruto : ") + FormatFloat(QStringLiteral("#,##0.00"), m_peso) + QStringLiteral(" Kg"),
                      65, 'e'));
    // A fixed count, whichever of the lines above were written. They depend on the form and on the
    // port, and the page breaks do not shift with them.
    m_linhas = 5;
    if (m_linhaCliente) {
        QVariantList c;
        // This header is not stored but composed in each pass, so the counting pass skips the
        // query and only counts the line.
        if (m_imprimindo)
            c = linha(QStringLiteral("Select pardes,pvcod,nfnum,nfserie from nf join pv on nfpvcarcod=pvcarcod and "
                                     "nfempparcod=pvempparcod join par on parcod = nfparcod where")
                      + onde() + QStringLiteral("order by nfnum limit 1"));
        escrever(ATC(QStringLiteral("Cliente: ") + c.value(0).toString() + QStringLiteral("   Pedido: ")
                         + QString::number(c.value(1).toInt()) + QStringLiteral("   Nota Fiscal: ")
                         + QString::number(c.value(2).toInt()) + QLatin1Char('-') + c.value(3).toString(),
                     128, 'e'));
        ++m_linhas;
    }
    const QStringList rotas = QuebrarTextoLinhas(m_rotas, 95, true, false);
    for (int i = 0; i < rotas.size(); ++i) {
        const QString recuo = i == 0 ? QStringLiteral("Rota(s)      : ") : QString(15, QLatin1Char(' '));
        contada(m_arquivo ? ATC(recuo + rotas[i], 70, 'e') : SO + ATC(recuo + DC4 + rotas[i], 70, 'e'));
    }
    contada(ATC(QStringLiteral("Veiculo: ") + m_veiculo + QStringLiteral(" - Placa: ") + m_placa, 128, 'e'));
    contada(repetir('=', 131));
}

QString TMapaTexto::colunasFolha() const
{
    const TFolhaMapa& F = *M.Folha;
    // The titles share their widths with itemFolha, where a quantity of 10 and a blank fill the 11
    // used here. "Ref." or "Cod." follows the same flag that picks the reference or the product
    // code for that column.
    QString l = QStringLiteral(" ") + ATC(QStringLiteral("Qtde Ped."), 11, 'e') + QLatin1Char('|')
                + ATC(QStringLiteral("Unid."), 6, 'c') + QLatin1Char('|') + ATC(QStringLiteral("Qtde Atend."), 11, 'e')
                + QLatin1Char('|') + ATC(F.Referencia ? QStringLiteral("Ref.") : QStringLiteral("Cod."), 9, 'e')
                + QLatin1Char('|') + ATC(QStringLiteral("Produto"), 60, 'e') + QLatin1Char('|');
    if (F.Precos)
        l += ATC(QStringLiteral("Preco 28dias"), 12, 'e') + QLatin1Char('|') + ATC(QStringLiteral("PrecoMedio"), 12, 'e')
             + QLatin1Char('|');
    return l;
}

// The column rule runs under the price columns too, in every form.
QString TMapaTexto::regraFolha() const
{
    // This makes 129 characters, as many as the titles with both price columns: 103 up to the
    // product's '|' and 13 for each price with its '|'.
    return QStringLiteral(" ") + repetir('-', 11) + QLatin1Char('+') + repetir('-', 6) + QLatin1Char('+') + repetir('-', 11)
           + QLatin1Char('+') + repetir('-', 9) + QLatin1Char('+') + repetir('-', 87);
}

void TMapaTexto::cabecalhoEnderecoFolha()
{
    // The four lines that follow stay on one page. After a break caused by an item the count is 0,
    // so this test does not break a second time.
    caberFolha(4);
    contada(QStringLiteral(" ") + ATC(QStringLiteral("Endereco : ") + m_endereco, 128, 'e'));
    contada(QString());
    contada(colunasFolha());
    contada(regraFolha());
}

void TMapaTexto::cabecalhoPedido()
{
    caberFolha(4);
    m_linhas += 4;
    // The lines are counted before this return, so the counting pass runs no query per order and
    // still keeps in step.
    if (!m_imprimindo)
        return;
    // The order's client, locality and representative, read for each header (a page that begins inside an order
    // repeats it); the logged-in company's order only.
    QVariantList p;
    {
        // Takes its own values instead of the run's, because :pedido changes from one heading to
        // the next and is not among the target's.
        const std::unique_ptr<TQuery> q = ConsultaMapa(
            QStringLiteral("select loccod, locdes, r.parcod as rcacod, r.pardes as rcades, c.parcod as clicod, c.pardes as "
                           "clides, c.parfan as clifan from pv join par r on pvparcod = r.parcod join par c on "
                           "pvcliparcod = c.parcod join cli on cliparcod = pvcliparcod join loc on loccod = cliloccod "
                           "where pvcod = :pedido and pvempparcod = :empresa"),
            {{QStringLiteral("pedido"), m_pedidoAtual}, {QStringLiteral("empresa"), Sessao().Empresa}});
        if (!q->IsEmpty())
            for (int i = 0; i < q->FieldCount(); ++i)
                p << q->Fields(i).Value();
    }
    // When the order gives no row, the labels are printed with empty names.
    const auto v = [&p](int i) { return p.isEmpty() ? QString() : p.value(i).toString(); };
    escrever(repetir('=', 131));
    escrever(SO + ATC(QStringLiteral("Carregamento : ") + FormatFloat(QStringLiteral("#00000"), m_carga.value(0).toInt()), 30, 'e')
             + ATC(QStringLiteral("Pedido : ") + QString::number(m_pedidoAtual), 50, 'e')
             + ATC(QStringLiteral("Data : ") + m_carga.value(2).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), 35,
                   'd')
             + DC4);
    escrever(ATC(QStringLiteral("Localidade:") + v(0) + QStringLiteral(" - ") + v(1), 60, 'e')
             + ATC(QStringLiteral("RCA:    ") + v(2) + QStringLiteral(" - ") + v(3), 50, 'e'));
    escrever(ATC(QStringLiteral("Cliente:   ") + v(4) + QStringLiteral(" - ") + v(5), 60, 'e')
             + ATC(QStringLiteral("Fantasia: ") + v(6), 50, 'e'));
    escrever(repetir('=', 131));
    escrever(QString());
    escrever(colunasFolha());
    escrever(regraFolha());
}

void TMapaTexto::itemFolha(const TItemMapa& i)
{
    const TFolhaMapa& F = *M.Folha;
    // An item and its rule go over together, under a repeated heading of the kind the form uses:
    // the order's or the address's.
    if (caberFolha(2)) {
        if (F.PorPedido)
            cabecalhoPedido();
        else
            cabecalhoEnderecoFolha();
    }
    if (m_imprimindo)
        m_totalQtde += i.Qtde;
    ++m_itensEndereco;
    if (!m_imprimindo) {
        m_linhas += 2;
        return;
    }
    // The quantity takes 10 characters and a blank, so the first '|' stands under the one in the
    // titles.
    QString l = QStringLiteral(" ") + ATC(qtdeFolha(i.Qtde), 10, 'c') + QStringLiteral(" |") + ATC(i.Unidade, 6, 'c')
                + QLatin1Char('|') + ATC(QStringLiteral(" "), 11, 'e') + QLatin1Char('|')
                + ATC(F.Referencia ? i.Referencia : QString::number(i.Produto), 9, 'c') + QLatin1Char('|')
                + ATC(i.Descricao, 60, 'e') + QLatin1Char('|');
    if (F.Precos)
        l += ATC(FormatFloat(QStringLiteral("#,##0.00"), i.Preco), 11, 'd') + QStringLiteral(" |")
             + ATC(FormatFloat(QStringLiteral("#,##0.00"), i.PrecoMedio), 11, 'd') + QStringLiteral(" |");
    contada(l);
    contada(regraFolha());
}

void TMapaTexto::rodapeEnderecoFolha()
{
    caberFolha(2);
    // Counted by hand because the lines below are written with escrever, and counted before the
    // return so that both passes add the same 2.
    m_linhas += 2;
    if (!m_imprimindo)
        return;
    escrever(QStringLiteral(" ") + repetir('=', 131));
    // The two cells, 41 and 90, make the 131 of the rule above, so the page number ends where the
    // rule does.
    escrever(QStringLiteral(" ")
             + ATC(QString::number(m_itensEndereco) + QStringLiteral(" Itens no endereco ") + m_endereco, 41, 'e')
             + ATC(QStringLiteral("Pagina : ") + QString::number(m_pagina) + QStringLiteral(" de ")
                       + QString::number(m_totalPaginas),
                   90, 'd'));
    if (M.Folha->Caixas)
        caixasFolha();
}

// The lines the stock keeper and the driver fill in and sign; not counted on the page.
void TMapaTexto::caixasFolha()
{
    const QString vazia = QStringLiteral("  ");
    escrever(vazia);
    escrever(QStringLiteral("Qtde. de caixas           :__________"));
    escrever(vazia);
    escrever(QStringLiteral("Qtde. de caixas devolvidas:__________"));
    for (int i = 0; i < 4; ++i)
        escrever(vazia);
    // The first signature line covers columns 20 to 64, counted from 0, and its label 30 to 53;
    // the second covers 75 to 119 and its label 86 to 108. The blanks keep each label centred
    // under its line.
    escrever(QString(20, QLatin1Char(' ')) + repetir('_', 45) + QString(10, QLatin1Char(' ')) + repetir('_', 45));
    escrever(QString(30, QLatin1Char(' ')) + QStringLiteral("Assinatura do estoquista") + QString(32, QLatin1Char(' '))
             + QStringLiteral("Assinatura do motorista "));
    escrever(vazia);
}

void TMapaTexto::totaisFolha()
{
    // On the current page, without a test: it may run past the page's counted lines.
    escrever(QString());
    escrever(QString());
    escrever(m_arquivo ? QStringLiteral("Resumo :") : SO + QStringLiteral("Resumo :") + DC4);
    escrever(QString());
    // A load without weight has no value per weight: 0,00.
    const QList<QPair<QString, QString>> resumo = {
        {QStringLiteral("Paginas:"), QStringLiteral("1 a ") + FormatFloat(QStringLiteral("#,##0"), m_totalPaginas)},
        {QStringLiteral("Qtde Itens:"), qtdeFolha(m_itens.size())},
        {QStringLiteral("Qtde Volumes:"), qtdeFolha(m_totalQtde)},
        {QStringLiteral("Valor total:"), FormatFloat(QStringLiteral("#,##0.00"), m_valor)},
        {QStringLiteral("Peso total:"), FormatFloat(QStringLiteral("#,##0.00"), m_peso)},
        {QStringLiteral("Valor/Peso :"), FormatFloat(QStringLiteral("#,##0.00"), m_peso == 0 ? 0 : m_valor / m_peso)},
        {QStringLiteral("Volume total:"), FormatFloat(QStringLiteral("#,##0.00"), m_volume)},
    };
    for (const auto& [rotulo, valor] : resumo)
        escrever(AT(rotulo, 20, 'e') + ATC(valor, 35, 'd'));
    m_linhas += 10;

    cabecalhoResumoFolha();
    // The value column appears only on forms with prices. The same flag rules
    // cabecalhoResumoFolha, so heading and rows keep the same columns.
    const bool valor = M.Folha->Precos;
    for (const TLocalidadeMapa& c : m_localidadesFolha) {
        if (caberFolha(1))
            cabecalhoResumoFolha();
        // Orders and deliveries follow the fraction setting on the forms with prices; the others
        // show whole numbers.
        const QString contagem = valor && m_fracao ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
        if (valor)
            contada(AT(c.Codigo, 13, 'e') + AT(c.Descricao, 50, 'e') + AT(c.UF, 7, 'e')
                    + AT(FormatFloat(contagem, c.Pedidos), 12, 'e') + AT(FormatFloat(contagem, c.Entregas), 10, 'e')
                    + AT(FormatFloat(QStringLiteral("#,##0.00"), c.Valor), 20, 'd')
                    + AT(FormatFloat(QStringLiteral("#,##0.00"), c.Peso), 20, 'd'));
        else
            contada(AT(c.Codigo, 13, 'e') + AT(c.Descricao, 50, 'e') + AT(c.UF, 7, 'e')
                    + AT(FormatFloat(contagem, c.Pedidos), 12, 'e') + AT(FormatFloat(contagem, c.Entregas), 10, 'e')
                    + AT(FormatFloat(QStringLiteral("#,##0.00"), c.Peso), 20, 'd'));
    }
}

void TMapaTexto::cabecalhoResumoFolha()
{
    contada(repetir('=', 131));
    // The value title is left out on forms without prices, which moves the weight into its place,
    // as in the rows.
    contada(AT(QStringLiteral("Localidade"), 13, 'e') + AT(QStringLiteral(" "), 50, 'e') + AT(QStringLiteral("UF"), 7, 'e')
            + AT(QStringLiteral("Pedidos"), 12, 'e') + AT(QStringLiteral("Entregas"), 10, 'e')
            + (M.Folha->Precos ? AT(QStringLiteral("Valor"), 20, 'd') : QString()) + AT(QStringLiteral("Peso"), 20, 'd'));
}

// The names the maps take and the columns of pv they stand for.
const QMap<QString, QString>& ColunasMapa()
{
    static const QMap<QString, QString> c{
        {QStringLiteral("P_CARCOD"), QStringLiteral("pvcarcod")},
        {QStringLiteral("P_EMP"), QStringLiteral("pvempparcod")},
        {QStringLiteral("P_PVCOD"), QStringLiteral("pvcod")},
    };
    return c;
}

} // namespace

// Gives back the query already open and on its first row, owned by the caller. Values are matched
// to markers by name, so the map may hold more than the statement uses.
std::unique_ptr<TQuery> ConsultaMapa(const QString& Sql, const QMap<QString, QVariant>& Valores)
{
    auto q = std::make_unique<TQuery>(Sql);
    for (int i = 0; i < q->ParamCount(); ++i) {
        const auto v = Valores.constFind(q->Params(i).Name);
        // A marker without a value stops the run before the query is opened, with the marker's
        // name in the message.
        if (v == Valores.cend())
            throw std::logic_error("map query: no value for :" + q->Params(i).Name.toStdString());
        q->Params(i).Value = *v;
    }
    q->Open();
    return q;
}

std::optional<TAlvoMapa> AlvoFiltrosMapa(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    TAlvoMapa a;
    // The load filter wins as soon as it names a load, and the order filter is then not read at
    // all. The two are not combined.
    a.DeCarga = !ValoresFiltro(Cargas, QStringLiteral("P_CARCOD")).isEmpty();
    const TFiltroImpressao& filtro = a.DeCarga ? Cargas : Pedidos;
    // Starting with a test that is true leaves a valid condition even when the filter adds nothing
    // to it.
    a.Condicao = QStringLiteral("1 = 1") + CondicaoFiltro(filtro, ColunasMapa(), a.Valores);
    // The loads of the map's orders.
    a.CondicaoCarga = QStringLiteral("exists (select 1 from pv where pvcarcod = carcod and pvempparcod = carempparcod "
                                     "and pvempparcod = :empresa and (")
                      + a.Condicao + QStringLiteral("))");
    // With neither a load nor an order named there is no map. Otherwise the bare "1 = 1" would
    // select every order of the company.
    if (!a.DeCarga && ValoresFiltro(Pedidos, QStringLiteral("P_PVCOD")).isEmpty())
        return std::nullopt;
    return a;
}

// Gives the map's bytes without sending them anywhere and without asking whether the load is still
// available. The printer's opening is put in front for a port and left out for the file. Failures
// reach the caller.
QByteArray TextoMapaTexto(const TModeloMapaTexto& Modelo, const TAlvoMapa& Alvo, const QString& Porta)
{
    TMapaTexto mapa(Modelo, Alvo, Porta);
    mapa.Preparar();
    mapa.Contar();
    return mapa.Imprimir(Porta == QLatin1String(kPortaArquivo) ? QByteArray() : Modelo.Abertura);
}

// True means that the output was finished. A failure while the data is read or counted passes to
// the caller, as it happens before the try; from the opening of the output on, a failure gives
// false, with a message if asked for.
bool ImprimirMapaTexto(const TModeloMapaTexto& Modelo, const TAlvoMapa& Alvo, const QString& Porta,
                       const QString& Arquivo, bool MostrarMensagens)
{
    TMapaTexto mapa(Modelo, Alvo, Porta);
    mapa.Preparar();
    mapa.Contar();
    // Asked before the output is created, so a load that is no longer available leaves nothing
    // half printed.
    if (!mapa.CargaDisponivel()) {
        if (MostrarMensagens)
            MostrarMensagem(QStringLiteral("Este carregamento não mais está disponível para mapeamento."), tmAdvertencia);
        return false;
    }
    try {
        TImpressaoMatricial saida(Porta, Arquivo);
        saida.Iniciar(Modelo.Abertura);
        // The opening has already been given to Iniciar, so the map is composed without it;
        // passing it here too would send it twice.
        saida.Escrever(mapa.Imprimir());
        saida.Finalizar();
        return true;
    } catch (const std::exception&) {
        // The output object has been destroyed by the time this runs, so it is not held while the
        // message is on the screen.
        if (MostrarMensagens)
            MostrarMensagem(QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - "
                                           "Utilize o ambiente de ReImpressão do Mapa de separação."),
                            tmInformacao);
        return false;
    }
}

} // namespace tavoren
