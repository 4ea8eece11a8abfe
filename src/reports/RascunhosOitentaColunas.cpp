// The 80-column drafts on one course: QUENTARO (the priced draft with its goods receipt), MURKO (the delivery and
// separation manifest with its receipt, signatures and stamp) and TEMBRAVI (MURKO's page with prices and no receipt),
// one pass of the draft frame each, told apart by a table of their differences.
#include "EventosRascunho.h"

#include "ColunasRascunho.h"
#include "EscritorLinhas.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QStringList>

namespace tavoren {

using namespace rascunho;

namespace {

// Prints invoice drafts by running one routine, Passagem, under a constant row of settings. The
// three entry points at the end pick a row and hand it to Imprimir, which gives ImprimirRascunhos
// a callback that runs Passagem over the selection, either as a first pass or as the copy. For an
// invoice, Passagem opens the queries, writes the page header, then the item rows, the footer and
// the observation. The header, the page-break test and the item loop share the writer's line
// counter and two item counters, so a new page has to go through the header again. These two enums
// choose the first pass's item columns and the footer.
enum class TColunasItem { PrecosReferencia, Codigo, PrecosCodigo };
enum class TRodape { Totais, Recibo };

// The rows below fill this struct by position, so a field added or moved here must be moved in all
// three. Neighbouring fields of one type, such as Carga and CargaGemea or CodigosPrimeira and
// ItensProduto, would swap without a compile error.
struct TVarianteRascunho {
    bool Titulo;              // the manifest's title and spacer open the page
    const char* Numero;       // label of the invoice number
    const char* Carga;        // the selection's name of the load, then its twin
    const char* CargaGemea;
    int PorPagina;            // item lines a page ...
    // One more than PorPagina in all three rows, so that a single leftover item does not get a
    // page to itself. With 36 and 37, an invoice of 37 items stays on one page, while one of 38
    // breaks into 36 and 2.
    int UmaPagina;            // ... unless the invoice has exactly this many
    bool CodigosPrimeira;     // start codes on the first pass too
    bool ItensProduto;        // items by product and packaging (pro, uve) instead of the product view
    TColunasItem Colunas;     // first pass
    TRodape Rodape;
    int Pagina;               // lines a form, for the room of the footer and observation (0: not tested)
};

constexpr TVarianteRascunho kQuentaro{false, "CONTROLE: ", "nfpvcarcod", "nfcarcod", 39, 40, false, false,
                                      TColunasItem::PrecosReferencia, TRodape::Totais, 0};
// The receipt and stamp no longer run across the form's edge: their room is tested on the 66-line form.
constexpr TVarianteRascunho kMurko{true, "N\u00ba DA NOTA: ", "nfpvcarcod", "nfcarcod", 36, 37, true, false,
                                   TColunasItem::Codigo, TRodape::Recibo, 66};

// MURKO's page with prices and without title, receipt, signatures and stamp.
constexpr TVarianteRascunho kTembravi{false, "CONTROLE: ", "nfcarcod", "nfpvcarcod", 36, 37, true, true,
                                      TColunasItem::PrecosCodigo, TRodape::Totais, 0};

// The sequence contains a zero byte. QByteArrayLiteral takes its length from the literal and keeps
// what follows that byte, whereas a conversion from const char* would stop there. The digit and
// the letters C and B are written as hex escapes because, placed directly after \x1b, they would
// be read as part of that escape.
const QByteArray kCodigos66 = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x32\x1b\x12\x1b\x43\x42");

// A quantity 0 (a complement invoice) prints a unit price of 0,00: a division by zero would stop the whole run.
QString SQLItens(const TVarianteRascunho& v)
{
    // Both queries must deliver procod, prodes, un, nfiqtde, vun, vt, proref, nfippcod and
    // nfinfempparcod under these names, since Passagem reads the rows without knowing which query
    // ran. Here the unit price is a stored column, so no division needs guarding.
    if (v.ItensProduto)
        return QStringLiteral("select nfiprocod as procod,prodes,nfiuveun as un,nfiqtde,nfivlunit as vun,nfivl as vt,"
                              "proref,nfippcod,nfinfempparcod from nfi join pro on procod = nfiprocod join uve on "
                              "uveprocod = procod and uvecod = nfiuvecod where nfinfnum = :0 and nfinfserie = :1 and "
                              "nfinfparcod = :2 and nfinfempparcod = :3 order by prodes");
    return QStringLiteral("select nfipprocod as procod,prodes,nfigtcst,nfipuveun as un,nfiqtde,case when nfiqtde = 0 "
                          "then 0 else nfivt / nfiqtde end as vun,nfi_val_vendido * nfiqtde as vt,nfialiqicms,proref,"
                          "nfippcod,nfigtcfopcod,nfinfempparcod from nfi join vw_produto on nfinfnum = :0 and "
                          "nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = procod and "
                          "ssegcod = nfipuvessegcod and estempparcod = nfinfempparcod order by prodes");
}

QString Valor(double v)
{
    return ValorImpressao(v);
}

// A price in its 10 columns. An amount never loses its leading digits: a wider one widens the line, a blank
// keeping it apart from the field before it.
QString Preco(double v)
{
    // Ten characters or fewer keep the column's width. A 12-character amount becomes 13 with its
    // blank, which pushes the rest of that row three columns to the right.
    const QString t = Valor(v);
    return t.size() <= 10 ? D(t, 10) : u' ' + t;
}

// An observation as one paragraph per line break, wrapped at 80.
QStringList Observacao(QString texto)
{
    // The order matters: pairs are reduced first, because turning lone carriage returns into line
    // feeds before that would make two breaks of every \r\n. Once a single kind of break is left,
    // it is expanded to \r\n, so "a\r\nb\rc" ends as three paragraphs with no empty one between
    // them.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    texto.replace(u'\n', QLatin1String("\r\n"));
    return QuebrarTextoLinhas(texto, 80, true, true);
}

// One run over the whole selection, returning the number of drafts written. Copia switches to the
// goods-receipt form: an extra heading, no payment block and item rows without prices. AoRascunho
// is called before the invoice's queries are opened.
int Passagem(const TVarianteRascunho& v, TQuery& Selecao, TImpressaoTexto& Saida, bool Copia,
             const std::function<void()>& AoRascunho)
{
    TQuery cliente(SQLClienteRascunho(false));
    // Receivables of the invoice, leaving out those with status 'D'. The sort decides which
    // installment comes first, and the header takes the payment type from that one.
    TQuery parcelas(QStringLiteral(
        "Select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cprpgtccod from cpr join cprpg on cprtipo='CRC' and cprdocnum = "
        ":0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and "
        "cprpgcprcod = cprcod and cprpgsta <> 'D' order by cprpgcprcod,cprpgcod"));
    TQuery itens(SQLItens(v));
    const bool abastecimento = ConfSim(QStringLiteral("conf_usa_abastecimento"));
    const bool impressora = !Saida.Arquivo();
    TEscritorLinhas w(Saida, TRegrasEscritor{});
    if (v.CodigosPrimeira || Copia)
        Saida.Preparar(kCodigos66);
    // These layouts write their texts as they are, in the printer's code page.
    const auto linha = [&w](const QString& t, int alvo = 0) { w.Linha(TextoWindows1252(t), alvo); };
    const QString igual(80, u'=');

    int rascunhos = 0;
    // Consecutive invoices of one partner reuse the open client row. A selection in another order
    // still prints correctly and merely reopens the query more often.
    int clienteAberto = -1;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
        AoRascunho();
        // The feed goes before a draft, not after it, so three drafts have two feeds between them.
        // The one that ejects the last page is decided after the loop.
        if (rascunhos > 0)
            Saida.Bytes("\x0c");
        const int parceiro = Inteiro(Selecao, {"nfparcod"});
        // Number, series, partner, company partner: this order is bound to :0 to :3 in the
        // installment, item, count, order and guarantor queries. Reordering it would break them
        // all, as well as the invoice number that the header reads from chave[0].
        const QVariantList chave{Inteiro(Selecao, {"nfnum"}), Textual(Selecao, {"nfserie"}), parceiro,
                                 Inteiro(Selecao, {"nfempparcod"})};
        if (clienteAberto != parceiro) {
            cliente.Open(parceiro);
            clienteAberto = parceiro;
        }
        parcelas.Open(chave);
        itens.Open(chave);
        itens.First();
        // The observation belongs to the order of the item row the cursor stands on, hence the
        // First() before it. Where items come from several orders, the first by product
        // description decides.
        const QStringList obs = Observacao(
            AbrirConsultaValor(QStringLiteral("select pvobs from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{itens[u"nfippcod"].AsInteger(), itens[u"nfinfempparcod"].AsInteger()})
                .toString());
        // The exception for UmaPagina must be known before the last row is reached, so the total
        // is counted ahead instead of during the loop.
        const int totalItens = AbrirConsultaValor(QStringLiteral("Select count(*) from nfi where nfinfnum=:0 and "
                                                                 "nfinfserie=:1 and nfinfparcod=:2 and nfinfempparcod=:3"),
                                                  chave)
                                   .toInt();
        // The join yields a row per item and the grouping reduces them to one per order. Fetched
        // outside the header, as that can run several times for an invoice. If nothing is found,
        // value() on the empty list gives an invalid QVariant, and the header shows zeros and
        // blank text.
        const QVariantList pedido =
            AbrirConsultaValor(QStringLiteral("select pvparcod,pardes,pvcodrem,parcel,pvcod from pv join nfi on "
                                              "nfinfnum=:0 and nfinfserie=:1 and nfinfparcod=:2 and nfinfempparcod=:3 "
                                              "and pvcod = nfippcod and pvempparcod = nfinfempparcod join par on "
                                              "pvparcod=parcod Group by pvparcod,pardes,pvcodrem,parcel,pvcod"),
                               chave)
                .toList();
        const QVariantList localidade = AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                                                           cliente[u"cliloccod"].AsInteger())
                                            .toList();

        int naPagina = 1; // the position of the next item line on the page
        int contados = 0; // item lines since the page header
        // Starts a page. It runs for the first page, at an item break and from espaco, and resets
        // the item counters that the loop below goes on using. It may move the installment cursor
        // but must leave the item cursor alone, because it is called in the middle of that loop.
        const auto cabecalho = [&] {
            // The target lines below count from the top of the new page, so the writer has to
            // start over before the first of them.
            w.Reiniciar();
            naPagina = 1;
            contados = 0;
            if (Copia)
                linha(QStringLiteral("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), 1);
            if (v.Titulo) {
                linha(AlinharTexto(QStringLiteral("ROMANEIO DE ENTREGA E SEPARA\u00c7\u00c3O"), 80, u'c', false));
                linha(QString(20, u' '));
            }
            linha(E(QStringLiteral("PEDIDO: ") + Zeros(7, pedido.value(4).toInt()), 25, true)
                      + E(QString::fromUtf8(v.Numero) + Zeros(6, chave[0].toInt()), 25, true)
                      + E(QStringLiteral("DATA DE EMISSAO: ")
                              + Data(Selecao, {"nfdemi", "nfdtemi"}).toString(QStringLiteral("dd/MM/yyyy")),
                          30, true),
                  1);
            const QVariantList operacao = AbrirConsultaValor(QStringLiteral("Select opnfsta,opnfdes from opnf where "
                                                                            "opnfcod=:0"),
                                                             Inteiro(Selecao, {"nfopnfcod"}))
                                              .toList();
            const QString sta = operacao.value(0).toString().trimmed();
            // GC gives 1, C gives 2 and G gives 3; any other status, or an operation that is not
            // found, gives 0. Trimming comes first because a blank-padded value would match none
            // of them.
            const QString digito = sta == u"GC" ? QStringLiteral("1")
                                   : sta == u"C" ? QStringLiteral("2")
                                   : sta == u"G" ? QStringLiteral("3")
                                                 : QStringLiteral("0");
            linha(E(QStringLiteral("OPERACAO : ") + digito + u' ' + operacao.value(1).toString(), 80, true), 3);
            linha(E(QStringLiteral("CARREGAMENTO: ")
                        + FormatFloat(QStringLiteral("#0000"), Inteiro(Selecao, {v.Carga, v.CargaGemea})),
                    30, true),
                  4);
            linha(E(QStringLiteral("VENDEDOR: ") + QString::number(pedido.value(0).toInt()) + QStringLiteral(" - ")
                        + pedido.value(1).toString(),
                    80, true),
                  6);
            linha(E(QStringLiteral("CLIENTE: ") + FormatFloat(QStringLiteral("#0000"), cliente[u"cliparcod"].AsInteger())
                        + QStringLiteral(" - ") + cliente[u"pardes"].AsString(),
                    80, true),
                  8);
            linha(E(QStringLiteral("NOME FANTASIA: ") + cliente[u"parfan"].AsString(), 80, true));
            const QVariantList avalista = AbrirConsultaValor(
                QStringLiteral("Select pvavalparcod, pardes, parcnpjcpf from nfi join pv on nfinfnum=:0 and "
                               "nfinfserie=:1 and nfinfparcod =:2 and nfinfempparcod=:3 and nfippcod=pvcod and "
                               "nfinfempparcod=pvempparcod join par on pvavalparcod=parcod limit 1"),
                chave)
                                              .toList();
            // No guarantor means no row, and the empty list reads as 0, so the line is left out
            // and the address moves up. The gap is made good at the payment line's fixed target.
            if (avalista.value(0).toInt() != 0)
                linha(E(QStringLiteral("Avalista: ") + avalista.value(1).toString() + QStringLiteral(" - ")
                            + avalista.value(2).toString() + QStringLiteral("  codigo: ")
                            + QString::number(avalista.value(0).toInt()),
                        80, true));
            linha(E(QStringLiteral("ENDERECO: ") + cliente[u"cliruaent"].AsString() + u' '
                        + cliente[u"clibaient"].AsString(),
                    80, true));
            linha(E(QStringLiteral("CIDADE: ") + cliente[u"mundes"].AsString() + u'-' + cliente[u"munufsigla"].AsString()
                        + QStringLiteral("    CEP: ") + cliente[u"clicepent"].AsString() + QStringLiteral("    FONE: ")
                        + cliente[u"clifoneent"].AsString(),
                    80, true));
            linha(E(QStringLiteral("LOCALIDADE: ") + QString::number(localidade.value(0).toInt()) + QStringLiteral(" - ")
                        + localidade.value(1).toString(),
                    80, true));
            if (abastecimento)
                linha(E(LinhaAbastecimento(parceiro), 80, true));
            if (!Copia) {
                // An earlier page's header has left this cursor at the end. Without the rewind, a
                // second page would print the block with no installments in it.
                parcelas.First();
                const QString tipo = AbrirConsultaValor(QStringLiteral("Select tcdes from tc where tccod=:0"),
                                                        parcelas[u"cprpgtccod"].AsInteger())
                                         .toString();
                const QString prazo = AbrirConsultaValor(QStringLiteral("select ppdes from pp where ppcod=:0"),
                                                         Inteiro(Selecao, {"nfppcod"}))
                                          .toString();
                linha(E(QStringLiteral("COND. PAGAMENTO : ") + tipo + QStringLiteral(" - ") + prazo, 80, true), 15);
                linha(igual);
                if (!parcelas.IsEmpty()) {
                    QString celulas;
                    int n = 0;
                    for (; !parcelas.Eof(); parcelas.Next()) {
                        if (n > 0)
                            celulas += u' ';
                        celulas += E(QString::number(parcelas[u"cprpgcprcod"].AsInteger()) + u'-'
                                         + QString::number(parcelas[u"cprpgcod"].AsInteger()),
                                     9, true)
                                   + E(parcelas[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")), 11, true)
                                   + E(Valor(parcelas[u"cprpgv"].AsFloat()) + QStringLiteral(" |"), 8, true);
                        // Four installments make a line, with a blank between cells but none in
                        // front of the first.
                        if (++n == 4) {
                            linha(celulas);
                            celulas.clear();
                            n = 0;
                        }
                    }
                    // Writes what is left over. Five installments give a line of four and a line
                    // of one; with a multiple of four the remainder is empty and takes a line of
                    // its own, so eight occupy three lines.
                    linha(celulas);
                    linha(igual);
                }
            }
            // The widths 5, 4 and 44 and those of the columns added below are repeated in the item
            // rows, so a change has to be made in both places. TEMBRAVI's add up to exactly 80: 53
            // + 7 + 10 + 10.
            QString titulos = E(QStringLiteral("QTDE"), 5) + E(QStringLiteral("UN"), 4) + E(QStringLiteral("DESCRICAO"), 44);
            if (Copia)
                titulos += D(QStringLiteral("CODIGO"), 7) + E(QStringLiteral("REFERENCIA"), 10);
            else if (v.Colunas == TColunasItem::PrecosReferencia)
                titulos += D(QStringLiteral("REFERENCIA"), 12) + D(QStringLiteral("PR.UNIT"), 10)
                           + D(QStringLiteral("PR.TOTAL"), 10);
            else {
                titulos += D(QStringLiteral("CODIGO"), 7);
                if (v.Colunas == TColunasItem::PrecosCodigo)
                    titulos += D(QStringLiteral("PR.UNIT"), 10) + D(QStringLiteral("PR.TOTAL"), 10);
            }
            // Two past the counter leaves one blank line above the titles, wherever the
            // installments ended.
            linha(titulos, w.Contador() + 2);
            linha(QStringLiteral(" "));
        };
        // A block of `n` lines that would pass the form begins a new page with the header.
        const auto espaco = [&](int n, int alvo = 0) {
            // The block starts on the next line or on its target, whichever is lower on the page,
            // and its last line may be the form's last. For the 21-line receipt on a 66-line form,
            // 45 lines written give 46 + 20 = 66, which fits; 46 give 67 and start a new page.
            // Room is not tested again after the header, so a block must fit beneath one.
            if (v.Pagina == 0 || std::max(w.Contador() + 1, alvo) + n - 1 <= v.Pagina)
                return;
            w.Saltar();
            cabecalho();
        };

        cabecalho();
        for (; !itens.Eof(); itens.Next()) {
            // Tested before an item is written, so a page that the last item fills exactly is not
            // followed by an empty one. QUENTARO prints 39 or 40 items on one page and splits 41
            // into 39 and 2.
            if (totalItens != v.UmaPagina && naPagina > v.PorPagina) {
                linha(QString(80, u'-'));
                w.Saltar();
                cabecalho();
            }
            const QString quantidade = FormatFloat(QStringLiteral("#,##0"), itens[u"nfiqtde"].AsFloat());
            const QString unidade = E(itens[u"un"].AsString(), 4, true) + E(itens[u"prodes"].AsString(), 44, true);
            const QString codigo = FormatFloat(QStringLiteral("#000"), itens[u"procod"].AsInteger());
            // Copia is tested ahead of the column choice, so the goods receipt has the same
            // price-free rows in whichever variant it is printed.
            if (Copia)
                linha(D(quantidade, 5, true) + QStringLiteral("  ") + unidade + E(codigo, 7, true));
            else if (v.Colunas == TColunasItem::PrecosReferencia)
                linha(E(quantidade, 5, true) + unidade + D(itens[u"proref"].AsString(), 12, true)
                      + D(Valor(itens[u"vun"].AsFloat()), 10, true) + D(Valor(itens[u"vt"].AsFloat()), 10, true));
            else if (v.Colunas == TColunasItem::Codigo)
                linha(E(quantidade, 5, true) + unidade + D(codigo, 7, true));
            else
                linha(E(quantidade, 5, true) + unidade + D(codigo, 7, true) + Preco(itens[u"vun"].AsFloat())
                      + Preco(itens[u"vt"].AsFloat()));
            ++naPagina;
            ++contados;
        }

        const QString peso = QStringLiteral("PESO BRUTO: ") + Valor(Numero(Selecao, {"nfpesob", "nfpesobruto"}));
        const QString total = QStringLiteral("VALOR TOTAL: ") + Valor(Numero(Selecao, {"nfvc", "nfvl"}));
        // Counted since the page header: read once the footer's page is settled.
        const auto itensTexto = [&] { return QStringLiteral("QTDE DE ITENS: ") + Zeros(4, contados); };
        if (v.Rodape == TRodape::Totais) {
            linha(igual, 50);
            linha(E(itensTexto(), 20) + D(peso, 25) + D(total, 34));
        } else {
            // One rule, eleven receipt lines and nine stamp lines. The room has to be known before
            // the lists exist, because building them already reads the item count of the page the
            // footer ends up on.
            constexpr int kLinhasRodape = 21;
            // The target must be the same 40 as the rule's below, or the room would be reckoned
            // from a different starting line than the one used.
            espaco(kLinhasRodape, 40);
            const QStringList rodape{
                E(itensTexto(), 22) + E(peso, 22) + E(QStringLiteral("VOLUME:        "), 15) + E(total, 34),
                QString(20, u' '),
                E(QStringLiteral("Recebemos da Quilmora "), 100),
                E(QStringLiteral("os Produtos constantes da nota fiscal indicada a cima."), 100),
                QString(20, u' '),
                QString(20, u' '),
                E(QStringLiteral("---------------"), 20) + E(QStringLiteral("------------------------------"), 25)
                    + E(QStringLiteral("   --------------------------"), 25),
                AlinharTexto(QStringLiteral("Data"), 15, u'c', false) + AlinharTexto(QStringLiteral("Assinatura"), 40, u'c', false)
                    + AlinharTexto(QStringLiteral("R.G."), 25, u'c', false),
                QString(20, u' '),
                QString(20, u' '),
                QStringLiteral("|----------------------------------|"),
            };
            // The stamp box has its top edge in the last line of rodape; this list supplies the
            // sides and the bottom, so the two must stay adjacent.
            const QString vazio = E(QStringLiteral("|                                  |"), 100);
            QStringList carimbo{vazio, vazio, vazio, vazio,
                                E(QStringLiteral("|             Carimbo              |"), 100), vazio, vazio, vazio,
                                QStringLiteral("|----------------------------------|")};
            // Q_ASSERT disappears in builds with QT_NO_DEBUG, so a line added to either list needs
            // kLinhasRodape changed by hand too; otherwise the room test works with a wrong
            // height.
            Q_ASSERT(1 + rodape.size() + carimbo.size() == kLinhasRodape);
            linha(igual, 40);
            for (const QString& l : rodape + carimbo)
                linha(l);
        }
        espaco(3);
        linha(QStringLiteral(" "));
        linha(QStringLiteral(" Observacao:"));
        linha(QStringLiteral(" "));
        for (const QString& o : obs) {
            // Tested line by line, so a long observation may run over several forms. A
            // continuation page carries the page header but does not repeat the observation's
            // heading.
            espaco(1);
            linha(o);
        }
        ++rascunhos;
    }
    // Ejects the last sheet on a printer. File output has feeds between drafts but none at its
    // end.
    if (impressora)
        Saida.Bytes("\x0c");
    return rascunhos;
}

void Imprimir(const TVarianteRascunho& v, const QString& Selecao, const QVariant& Parametros, const QString& Porta,
              bool MostrarContagem, bool SegundaVia)
{
    // Capturing v by reference is sound because the callers pass the namespace-level constants,
    // which outlive any use of the callback.
    ImprimirRascunhos(
        [&v](TQuery& selecao, TImpressaoTexto& saida, bool copia, const std::function<void()>& aoRascunho) {
            return Passagem(v, selecao, saida, copia, aoRascunho);
        },
        Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

} // namespace

void ImprimirRascunhoQuentaro(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem, bool SegundaVia)
{
    Imprimir(kQuentaro, Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

// Of the three variants, this one alone reaches the receipt footer and the form-room test, so
// changes to those parts affect no other draft.
void ImprimirRascunhoMurko(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                           bool MostrarContagem, bool SegundaVia)
{
    Imprimir(kMurko, Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

// The one variant that reads its items through the product and packaging query and prints its
// prices through Preco.
void ImprimirRascunhoTembravi(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem, bool SegundaVia)
{
    Imprimir(kTembravi, Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

} // namespace tavoren
