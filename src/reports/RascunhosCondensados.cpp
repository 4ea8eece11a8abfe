// The condensed drafts on 44-line forms: DARNUPEL (129 columns, the client by the order's nickname, no second copy)
// and SOLMIRET (an 8-column margin, the client block in wider spacing, every draft ended by a form feed and a line
// end, the goods receipt as its second copy). Each a pass of the draft frame.
#include "EventosRascunho.h"

#include "ColunasRascunho.h"
#include "EscritorLinhas.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QDateTime>
#include <QStringList>

namespace tavoren {

using namespace rascunho;

namespace {

// Holds a zero byte, so it has to stay a QByteArrayLiteral, which keeps the full length; built
// from a plain C string it would end there. The order counts as well: the form length, 0x2c = 44
// lines, is measured in the line spacing in force, and the 1/8-inch spacing set just before makes
// it 44 / 8 = 5.5 inches.
const QByteArray kCodigos44 = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x2c");

// The parameters are the invoice's number, series, partner and company, in the order of `chave` in
// both passes; kPedido and the item queries take the same list. Installments with status 'D' are
// left out.
const char* const kParcelas =
    "select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cprpgtccod from cpr join cprpg on cprtipo='CRC' and cprdocnum = :0 "
    "and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and "
    "cprpgcprcod = cprcod and cprpgsta <> 'D' order by cprpgcprcod,cprpgcod";

// The result is read by position: 0 and 1 are printed as the seller's code and name, 4 as the
// order number. A column added before these would shift the headings. The grouping folds the items
// of one order into a single row.
const char* const kPedido =
    "select pvparcod,pardes,pvcodrem,parcel,pvcod from pv join nfi on nfinfnum=:0 and nfinfserie=:1 and "
    "nfinfparcod=:2 and nfinfempparcod=:3 and pvcod = nfippcod and pvempparcod = nfinfempparcod join par on "
    "pvparcod=parcod Group by pvparcod,pardes,pvcodrem,parcel,pvcod";

QString Valor(double v)
{
    return ValorImpressao(v);
}

// The installments four to a line, 8 blanks between cells (cells not cut), closed by a line of `igual`; the payment
// line and one rule alone when there are none.
template <typename TLinha>
void Parcelas(TQuery& parcelas, const TLinha& linha, const QString& igual, int alvo)
{
    // Goes back to the first installment itself, so it can be called again for the same draft; the
    // Darnupel heading does so on each page. The payment term is looked up from that first row,
    // and terms on later installments are not consulted.
    parcelas.First();
    linha(QStringLiteral("COND. PAGAMENTO : ")
              + AbrirConsultaValor(QStringLiteral("Select tcdes from tc where tccod=:0"),
                                   parcelas[u"cprpgtccod"].AsInteger())
                    .toString(),
          alvo);
    linha(igual, 0);
    if (parcelas.IsEmpty())
        return;
    QString celulas;
    int n = 0;
    for (; !parcelas.Eof(); parcelas.Next()) {
        // The gap goes in front of a cell and not after it, so a line does not end in blanks of
        // its own making.
        if (n > 0)
            celulas += QString(8, u' ');
        celulas += E(QString::number(parcelas[u"cprpgcprcod"].AsInteger()) + u'-'
                         + QString::number(parcelas[u"cprpgcod"].AsInteger()),
                     11)
                   + E(parcelas[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")), 11)
                   + E(Valor(parcelas[u"cprpgv"].AsFloat()), 8);
        // Six installments give a line of four here and one of two after the loop. With a multiple
        // of four, the text left for the call after the loop is empty, but that call is still
        // made, so the block takes one line more than the full rows.
        if (++n == 4) {
            linha(celulas, 0);
            celulas.clear();
            n = 0;
        }
    }
    linha(celulas, 0);
    linha(igual, 0);
}

// Prints one draft for each row of Selecao and returns how many. The queries are made once and
// reopened for each draft; everything the heading shows is read before it is first printed,
// because `cabecalho` is run again on each further page. AoRascunho is called at the start of each
// row, before any output for it.
int PassagemDarnupel(TQuery& Selecao, TImpressaoTexto& Saida, const std::function<void()>& AoRascunho)
{
    TQuery cliente(SQLClienteRascunho(false));
    TQuery parcelas(QString::fromLatin1(kParcelas));
    TQuery itens(QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,nfivv,(nfivv*nfiqtde) as nfivtotal,nfivt,nfialiqicms,"
        "proref,nfippcod,nfigtcfopcod,nfinfempparcod from nfi join vw_produto on nfinfnum = :0 and nfinfserie = :1 and "
        "nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = procod and ssegcod = nfipuvessegcod and "
        "estempparcod = nfinfempparcod left join gt on nfigtcod = gtcod Order by prodes"));
    const bool abastecimento = ConfSim(QStringLiteral("conf_usa_abastecimento"));
    TEscritorLinhas w(Saida, TRegrasEscritor{.Margem = 1});
    Saida.Preparar(kCodigos44);
    // Wraps the writer so that the target line can be left out, and so that Parcelas, a template
    // over this callable, works with the writer of either pass.
    const auto linha = [&w](const QString& t, int alvo = 0) { w.Linha(t, alvo); };
    const QString igual(129, u'=');

    int rascunhos = 0;
    // The partner whose client data is loaded, -1 for none yet. Consecutive drafts for the same
    // partner reuse the open query; since just the last partner is remembered, an unsorted
    // selection still prints the right client and merely reopens more often.
    int clienteAberto = -1;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
        AoRascunho();
        // Between drafts a form feed, the file too.
        if (rascunhos > 0)
            Saida.Bytes("\x0c");
        const int parceiro = Inteiro(Selecao, {"nfparcod"});
        const int empresa = Inteiro(Selecao, {"nfempparcod"});
        const QVariantList chave{Inteiro(Selecao, {"nfnum"}), Textual(Selecao, {"nfserie"}), parceiro, empresa};
        if (clienteAberto != parceiro) {
            cliente.Open(parceiro);
            clienteAberto = parceiro;
        }
        parcelas.Open(chave);
        itens.Open(chave);
        // The query has to stand on its first row here: the nickname and the observation below are
        // looked up by the order number of the first item. The print loop later continues from
        // this row without going back.
        itens.First();
        const QVariantList pedido = AbrirConsultaValor(QString::fromLatin1(kPedido), chave).toList();
        const QVariantList localidade = AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                                                           cliente[u"cliloccod"].AsInteger())
                                            .toList();
        QString nome = AbrirConsultaValor(QStringLiteral("Select pv_apelido from pv where pvcod=:0 and pvempparcod=:1 "
                                                         "limit 1"),
                                          QVariantList{itens[u"nfippcod"].AsInteger(), empresa})
                           .toString();
        // An order with no nickname, or one made of blanks, falls back to the client's registered
        // name.
        if (nome.trimmed().isEmpty())
            nome = cliente[u"pardes"].AsString();
        // The label is part of the wrapped text, so the first line has less room for the
        // observation itself. The draft prints at most the first two lines of this list.
        const QStringList obs = QuebrarTextoLinhas(
            QStringLiteral("Observacao: ")
                + AbrirConsultaValor(QStringLiteral("select pvobs from pv where pvcod = :0 and pvempparcod = :1"),
                                     QVariantList{itens[u"nfippcod"].AsInteger(), itens[u"nfinfempparcod"].AsInteger()})
                      .toString(),
            129, true, true);
        // Asked for separately because the page break rule needs the number of items before the
        // loop has gone through them.
        const int totalItens = AbrirConsultaValor(QStringLiteral("Select count(*) from nfi where nfinfnum=:0 and "
                                                                 "nfinfserie=:1 and nfinfparcod=:2 and nfinfempparcod=:3"),
                                                  chave)
                                   .toInt();
        const QString operacao =
            AbrirConsultaValor(QStringLiteral("Select opnfdes from opnf where opnfcod=:0"), Inteiro(Selecao, {"nfopnfcod"}))
                .toString();

        // The pointer is null when the selection has neither column. The date is then invalid and
        // its text empty, so the heading still prints.
        const TField* campoEmissao = Coluna(Selecao, {"nfdemi", "nfdtemi"});
        const QDateTime emissao = campoEmissao ? campoEmissao->AsDateTime() : QDateTime();
        int naPagina = 1;
        // Starts a page, the first or a further one: resets the writer and the item count, then
        // prints the heading, the installments and the column titles. It captures by reference, so
        // it sees the current draft's values and must be called while the item query is between
        // two rows, as it prints nothing from it.
        const auto cabecalho = [&] {
            w.Reiniciar();
            naPagina = 1;
            linha(E(QStringLiteral("PEDIDO:"), 12, true) + E(Zeros(7, pedido.value(4).toInt()), 12, true)
                      + E(QStringLiteral("DATA DE EMISSAO: ") + emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm")), 35,
                          true)
                      + E(QStringLiteral("CONTROLE: ") + Zeros(6, chave[0].toInt()), 20, true)
                      + E(QStringLiteral("OPERACAO : ") + QString::number(Inteiro(Selecao, {"nfopnfcod"})) + u' ' + operacao,
                          59, true),
                  1);
            linha(E(QStringLiteral("VENDEDOR:"), 12, true)
                  + E(pedido.value(1).toString() + QStringLiteral(" - ") + QString::number(pedido.value(0).toInt()), 60,
                      true));
            linha(E(QStringLiteral("CLIENTE:"), 12, true)
                  + E(nome + QStringLiteral(" - ") + QString::number(cliente[u"cliparcod"].AsInteger()), 60, true)
                  + E(QStringLiteral("Fantasia:"), 11, true) + E(cliente[u"parfan"].AsString(), 40, true));
            linha(E(QStringLiteral("CNPJ/CPF.:"), 12, true) + E(FormatarCPFCNPJ(cliente[u"parcnpjcpf"].AsString()), 60, true)
                  + E(QStringLiteral("I.E.:"), 11, true) + E(cliente[u"parierg"].AsString(), 40, true));
            linha(E(QStringLiteral("ENDERECO:"), 12, true)
                  + E(cliente[u"cliruaent"].AsString() + u' ' + cliente[u"clibaient"].AsString(), 100, true));
            linha(E(QStringLiteral("CIDADE:"), 12, true)
                  + E(cliente[u"mundes"].AsString() + u'-' + cliente[u"munufsigla"].AsString(), 40, true)
                  + E(QStringLiteral("CEP:") + cliente[u"clicepent"].AsString() + QStringLiteral(" FONE: ")
                          + cliente[u"clifoneent"].AsString(),
                      40, true)
                  + E(QStringLiteral("LOCALIDADE:"), 12, true)
                  + E(QString::number(localidade.value(0).toInt()) + QStringLiteral(" - ") + localidade.value(1).toString(),
                      40, true));
            if (abastecimento)
                linha(LinhaAbastecimento(parceiro), 7);
            Parcelas(parcelas, linha, igual, 7);
            // The widths add up to 129, the length of the rule: 7 + 82 + 5 + 11 + 12 + 12. The
            // item rows split the first 7 into a number of 5 and two blanks, which is why this
            // title ends in two blanks. Change a width in both places together.
            linha(D(QStringLiteral("QTDE  "), 7) + E(QStringLiteral("DESCRICAO"), 82)
                  + AlinharTexto(QStringLiteral("UN"), 5, u'c', false) + E(QStringLiteral("CODIGO"), 11)
                  + D(QStringLiteral("PR.UNIT."), 12) + D(QStringLiteral("PR.TOTAL"), 12));
            linha(QStringLiteral(" "));
        };

        cabecalho();
        int impressos = 0;
        double bruto = 0, desconto = 0;
        for (; !itens.Eof(); itens.Next()) {
            // Tested before an item is printed, so a page that is exactly full does not open an
            // empty one after it. A page takes 26 items: 28 are split into 26 and 2, and 53 into
            // 26, 26 and 1. A draft of exactly 27 is the exception and stays on one page, as the
            // second would hold a single item.
            if (totalItens != 27 && naPagina > 26) {
                linha(QString(129, u'-'));
                // The page is ended before the heading resets the writer; the other way round, the
                // skip would work from the new page's count.
                w.Saltar();
                cabecalho();
            }
            const double quantidade = itens[u"nfiqtde"].AsFloat();
            const double vv = itens[u"nfivv"].AsFloat();
            const double total = itens[u"nfivtotal"].AsFloat();
            linha(D(FormatFloat(QStringLiteral("#,##0"), quantidade), 5, true) + QStringLiteral("  ")
                  + E(itens[u"prodes"].AsString(), 82, true)
                  + AlinharTexto(itens[u"nfipuveun"].AsString(), 5, u'c', true)
                  + E(Zeros(7, itens[u"nfipprocod"].AsInteger()), 11, true) + D(Valor(vv), 12, true)
                  + D(Valor(total), 12, true));
            ++impressos;
            // The subtotal adds nfivv times the quantity and the discount is what nfivt falls
            // short of that: 10 units at 5,00 with an nfivt of 45,00 add 50,00 and 5,00. The total
            // printed below comes from the selection's own column and not from these sums.
            bruto += total;
            desconto += quantidade * vv - itens[u"nfivt"].AsFloat();
            ++naPagina;
        }
        linha(igual, 36);
        // Again 129 columns: four cells of 25 and one of 29.
        linha(E(QStringLiteral("QTDE DE ITENS: ") + Zeros(4, impressos), 25, true)
              + E(QStringLiteral("PESO TOTAL: ") + Valor(Numero(Selecao, {"nfpesob", "nfpesobruto"})), 25, true)
              + D(QStringLiteral("SUB TOTAL: ") + Valor(bruto), 25) + D(QStringLiteral("DESCONTO: ") + Valor(desconto), 25)
              + D(QStringLiteral("VALOR TOTAL: ") + Valor(Numero(Selecao, {"nfvc", "nfvl"})), 29));
        for (const QString& o : obs.mid(0, 2))
            linha(o);
        ++rascunhos;
    }
    // Together with the feed before each draft but the first, this ejects the last form on a
    // printer and leaves a file without a closing one. For three drafts of one page each, the loop
    // sends two feeds to a file, and the printer gets a third here.
    if (!Saida.Arquivo())
        Saida.Bytes("\x0c");
    return rascunhos;
}

// Prints one draft for each row of Selecao and returns how many. With Copia set the same data
// becomes the goods receipt: it gains a title and loses the installments and the two price
// columns, while the total at the foot stays. Unlike the Darnupel pass it keeps no count of items
// per page.
int PassagemSolmiret(TQuery& Selecao, TImpressaoTexto& Saida, bool Copia, const QString& Hora,
                     const std::function<void()>& AoRascunho)
{
    TQuery cliente(SQLClienteRascunho(false));
    TQuery parcelas(QString::fromLatin1(kParcelas));
    // A quantity 0 (a complement invoice) prints a unit price of 0,00: a division by zero would stop the whole run.
    TQuery itens(QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,case when nfiqtde = 0 then 0 else nfivt / nfiqtde end as "
        "vun,(nfi_val_vendido*nfiqtde) as nfivt,nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda from nfi join "
        "vw_produto on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = "
        "procod and ssegcod = nfipuvessegcod and estempparcod = nfinfempparcod left join gt on nfigtcod = gtcod Order "
        "by prodes"));
    // Read once for the pass, so a change to the setting during a run does not mix two layouts.
    const bool abastecimento = ConfSim(QStringLiteral("conf_usa_abastecimento"));
    TEscritorLinhas w(Saida, TRegrasEscritor{.Margem = 8, .Limite = 83});
    Saida.Preparar(kCodigos44);
    const auto linha = [&w](const QString& t, int alvo = 0) { w.Linha(t, alvo); };
    const QString igual(127, u'=');

    int rascunhos = 0;
    int clienteAberto = -1;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
        AoRascunho();
        const int parceiro = Inteiro(Selecao, {"nfparcod"});
        // The shared key in the order the queries expect. The observation query below numbers its
        // parameters differently, partner first, so it builds its own list from these elements;
        // passing `chave` there would bind the wrong values.
        const QVariantList chave{Inteiro(Selecao, {"nfnum"}), Textual(Selecao, {"nfserie"}), parceiro,
                                 Inteiro(Selecao, {"nfempparcod"})};
        if (clienteAberto != parceiro) {
            cliente.Open(parceiro);
            clienteAberto = parceiro;
        }
        parcelas.Open(chave);
        itens.Open(chave);
        itens.First();
        const QVariantList pedido = AbrirConsultaValor(QString::fromLatin1(kPedido), chave).toList();
        const QVariantList localidade = AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                                                           cliente[u"cliloccod"].AsInteger())
                                            .toList();
        // The guarantor of the invoice's order. The joins drop an order that has none, and an
        // empty result reads as code 0, which suppresses the guarantor line further down.
        const QVariantList avalista =
            AbrirConsultaValor(QStringLiteral("Select pvavalparcod, pardes, parcnpjcpf from nfi join pv on nfinfnum=:0 "
                                              "and nfinfserie=:1 and nfinfparcod =:2 and nfinfempparcod=:3 and "
                                              "nfippcod=pvcod and nfinfempparcod=pvempparcod join par on "
                                              "pvavalparcod=parcod limit 1"),
                               chave)
                .toList();
        // The whole observation: no cut at 255 characters.
        const QStringList obs = QuebrarTextoLinhas(
            AbrirConsultaValor(QStringLiteral("select distinct pvobs from pv join nfi on pvcod=nfippcod and "
                                              "nfinfparcod=:0 and nfinfnum=:1 and nfinfserie=:2 and nfinfempparcod=:3 "
                                              "and pvempparcod=nfinfempparcod"),
                               QVariantList{parceiro, chave[0], chave[1], chave[3]})
                .toString(),
            131, true, true);
        const QString operacao =
            AbrirConsultaValor(QStringLiteral("Select opnfdes from opnf where opnfcod=:0"), Inteiro(Selecao, {"nfopnfcod"}))
                .toString();

        w.Reiniciar();
        if (Copia)
            linha(QStringLiteral("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), 1);
        linha(E(QStringLiteral("PEDIDO: ") + Zeros(7, pedido.value(4).toInt()), 30)
                  + E(QStringLiteral("CONTROLE: ") + Zeros(6, chave[0].toInt()), 25)
                  + E(QStringLiteral("DATA DE EMISSAO: ")
                          + Data(Selecao, {"nfdemi", "nfdtemi"}).toString(QStringLiteral("dd/MM/yyyy")),
                      30)
                  + u' ' + Hora,
              1);
        linha(QStringLiteral("OPERACAO : ") + operacao, 3);
        linha(E(QStringLiteral("CARREGAMENTO: ") + Zeros(7, Inteiro(Selecao, {"nfpvcarcod", "nfcarcod"})), 30)
                  + QStringLiteral("PESO: ") + Valor(Numero(Selecao, {"nfpesob", "nfpesobruto"})),
              4);
        linha(QStringLiteral("VENDEDOR: ") + QString::number(pedido.value(0).toInt()) + QStringLiteral(" - ")
                  + pedido.value(1).toString(),
              6);
        // The client block in 1/6-inch lines, back to 1/8 after it (the codes reach the file too).
        w.Linha(QByteArrayLiteral("\x1b\x32")
                    + TextoMatricial(QStringLiteral("CLIENTE: ") + Zeros(9, cliente[u"cliparcod"].AsInteger())
                                     + QStringLiteral(" - ") + cliente[u"pardes"].AsString()),
                8);
        linha(QStringLiteral("NOME FANTASIA: ") + cliente[u"parfan"].AsString());
        linha(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(cliente[u"parcnpjcpf"].AsString())
              + QStringLiteral("       I.E.: ") + cliente[u"parierg"].AsString());
        if (avalista.value(0).toInt() != 0)
            linha(QStringLiteral("Avalista: ") + avalista.value(1).toString() + QStringLiteral(" - ")
                  + avalista.value(2).toString() + QStringLiteral("  codigo: ") + QString::number(avalista.value(0).toInt()));
        linha(QStringLiteral("ENDERECO: ") + cliente[u"cliruaent"].AsString() + u' ' + cliente[u"clibaient"].AsString());
        linha(QStringLiteral("CIDADE: ") + cliente[u"mundes"].AsString() + u'-' + cliente[u"munufsigla"].AsString()
              + QStringLiteral("    CEP: ") + cliente[u"clicepent"].AsString() + QStringLiteral("    FONE: ")
              + cliente[u"clifoneent"].AsString());
        // This line and the one that opens the block use the writer's byte form, because printer
        // codes have to be joined to text that TextoMatricial has already converted. The lines
        // between them go through `linha` as usual. Removing this one would leave the wider
        // spacing on for the rest of the form.
        w.Linha(TextoMatricial(QStringLiteral("LOCALIDADE: ") + QString::number(localidade.value(0).toInt())
                               + QStringLiteral(" - ") + localidade.value(1).toString())
                + QByteArrayLiteral("\x1b\x30"));
        if (abastecimento)
            w.Linha(TextoMatricial(LinhaAbastecimento(parceiro)) + QByteArrayLiteral("\x1b\x30"));
        // The target line is fixed, whereas the client block above varies by up to two lines, for
        // the guarantor and for the supply line.
        if (!Copia)
            Parcelas(parcelas, linha, igual, 15);
        // 95 columns in the receipt (12 + 52 + 9 + 11 + 11) and 125 with the two prices of 15. The
        // item rows below must keep the same widths.
        QString titulos = E(QStringLiteral("QUANTIDADE"), 12) + E(QStringLiteral("DESCRICAO"), 52)
                          + E(QStringLiteral("UNIDADE"), 9) + E(QStringLiteral("CODIGO"), 11)
                          + E(QStringLiteral("REFERENCIA"), 11);
        if (!Copia)
            titulos += D(QStringLiteral("PR.UNIT."), 15) + D(QStringLiteral("PR.TOTAL"), 15);
        // Placed relative to the current line and not at a fixed one, since the number of lines
        // above depends on the guarantor, the supply line and the installments, which the receipt
        // does not have.
        linha(titulos, w.Contador() + 2);
        linha(QStringLiteral(" "));

        int contados = 0;
        for (; !itens.Eof(); itens.Next()) {
            const QString quantidade = Valor(itens[u"nfiqtde"].AsFloat());
            const QString resto = E(itens[u"prodes"].AsString(), 52, true) + E(itens[u"nfipuveun"].AsString(), 9, true)
                                  + E(Zeros(7, itens[u"nfipprocod"].AsInteger()), 11, true)
                                  + E(itens[u"proref"].AsString(), 11, true);
            // The quantity fills the same 12 columns in both forms: right-aligned in 10 plus two
            // blanks on the receipt, left-aligned in 12 on the draft. The query's nfivt is an
            // alias for nfi_val_vendido times the quantity, while vun is worked out from the
            // table's own nfivt, so the two prices have different sources.
            if (Copia)
                linha(D(quantidade, 10, true) + QStringLiteral("  ") + resto);
            else
                linha(E(quantidade, 12, true) + resto + D(Valor(itens[u"vun"].AsFloat()), 15, true)
                      + D(Valor(itens[u"nfivt"].AsFloat()), 15, true));
            ++contados;
        }
        linha(igual, 27);
        linha(E(QStringLiteral("QTDE DE ITENS: ") + Zeros(4, contados), 47)
              + E(QStringLiteral("QTDE DE VOL: ") + Zeros(4, Inteiro(Selecao, {"nfvol"})), 30)
              + D(QStringLiteral("VALOR TOTAL: ") + Valor(Numero(Selecao, {"nfvc", "nfvl"})), 49));
        linha(QStringLiteral(" "));
        linha(QStringLiteral(" "));
        linha(QStringLiteral(" Observacao:"));
        linha(QStringLiteral(" "));
        // The whole list is printed, not two lines as in the Darnupel draft, so the length of the
        // foot depends on the text.
        for (const QString& o : obs)
            linha(o);
        // Every draft ends with a form feed and a line end, the file too.
        Saida.Bytes("\x0c\r\n");
        // The form feed went straight to Saida, past the writer, so the writer has to be told that
        // a new form begins.
        w.Reiniciar();
        ++rascunhos;
    }
    return rascunhos;
}

} // namespace

void ImprimirRascunhoDarnupel(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem)
{
    // The unnamed flag tells the pass that it is printing the second copy. This draft has none, so
    // it is ignored here and the closing `false` does not ask for one.
    ImprimirRascunhos([](TQuery& selecao, TImpressaoTexto& saida, bool,
                         const std::function<void()>& aoRascunho) { return PassagemDarnupel(selecao, saida, aoRascunho); },
                      Selecao, Parametros, Porta, MostrarContagem, false);
}

void ImprimirRascunhoSolmiret(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem, bool SegundaVia)
{
    // Taken from the server once, before printing, so the drafts and their receipts all carry the
    // same time however long the run takes. The lambda holds it by reference and must not be kept
    // after this function returns.
    const QString hora = ObterDataHoraServidor().time().toString(QStringLiteral("hh:mm:ss"));
    ImprimirRascunhos(
        [&hora](TQuery& selecao, TImpressaoTexto& saida, bool copia, const std::function<void()>& aoRascunho) {
            return PassagemSolmiret(selecao, saida, copia, hora, aoRascunho);
        },
        Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

} // namespace tavoren
