/*
 * Prints invoice drafts as plain text for a matrix printer or a file. ImprimirRascunhoNota turns
 * invoice keys into a selection and picks a layout routine by configuration; the routines defined
 * here hand a pass function to ImprimirRascunhos. That driver opens the selection once and runs
 * the pass for the original and, when a second printer is set up, again for the copy. A pass walks
 * the selection, opens the client, installments and items of an invoice and writes heading, items
 * and foot through a TEscritorLinhas, whose line counter restarts with each heading.
 */
#include "EventosRascunho.h"

#include "ColunasRascunho.h"
#include "EscritorLinhas.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QCoreApplication>
#include <QLabel>

#include <QDateTime>
#include <initializer_list>

#include <optional>

namespace tavoren {

using namespace rascunho;

namespace {

// The port name that stands for a file instead of a printer. It is compared as a whole string in
// ImprimirRascunhos, so callers have to pass exactly this text.
const QString kArquivo = QStringLiteral("<Arquivo>");

QByteArray Texto(const QString& t)
{
    return TextoMatricial(t);
}

// A total of the draft's foot: its label and the selection's two names of its column. Plain names, not a braced
// list kept in the table: a list's storage lasts only to the end of the expression that made it.
struct TColunaTotal {
    const char* Rotulo;
    const char* Nome;
    const char* Gemeo;
};
// Numero tries `Nome` first and `Gemeo` second, and gives 0 when the selection has neither, so a
// total then prints as zero instead of vanishing. The labels are padded to 16 characters each,
// which keeps the colons under one another in the foot.
constexpr TColunaTotal kTotais[] = {{"VALOR ICMS-ST : ", "nfvlicmsst", "nfvicmssub"},
                                    {"VALOR IPI     : ", "nfvlipi", "nfvipi"},
                                    {"VALOR FRETE   : ", "nfvlfrete", "nfvf"},
                                    {"VALOR TOTAL   : ", "nfvl", "nfvc"}};

// The literal contains a zero byte, which QByteArrayLiteral keeps because it takes the length from
// the array; a conversion from a plain `const char*` would end the sequence there. The last byte,
// 0x2c, is 44, the page length that LinhaSalto repeats in PassagemLay0001, so the two change
// together.
const QByteArray kCodigosInicio = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x2c");
const QString kIgual = QString(129, u'=');

} // namespace

// Gives one shape of row for two kinds of party. A party with a `cli` row yields its delivery
// address; one without yields its own address from `par`, with fixed values for the columns only a
// client has. The `not exists` keeps a client from appearing in both halves. `union all` matches
// columns by position and takes the names from the first half, so the optional number has to stand
// at the same place in both, between district and postal code.
QString SQLClienteRascunho(bool ComNumero)
{
    const QString numeroCliente = ComNumero ? QStringLiteral("clinroent,") : QString();
    const QString numeroParceiro = ComNumero ? QStringLiteral("p.parnro,") : QString();
    return QStringLiteral("select cliparcod,pardes,parcnpjcpf,parierg,parfan,cliruaent,clibaient,clicepent,")
           + numeroCliente
           + QStringLiteral("mundes,clifoneent,munufsigla,clicontricms,cliloccod,clihoraent,sabado from par join "
                            "(select cliparcod,cliruaent,clibaient,")
           + numeroCliente
           + QStringLiteral("clicepent,mundes,clifoneent,munufsigla,clicontricms,cliloccod,clihoraent,case when "
                            "clientsab = 'S' then 'SIM' else 'NAO' end as sabado from cli join mun on climuncodent = "
                            "muncod union all select p.parcod,p.parrua,p.parbai,")
           + numeroParceiro
           + QStringLiteral("p.parcep,mundes,p.parfone,munufsigla,'S',0,cast('' as varchar(40)),'NAO' from par as p "
                            "join mun on p.parmuncod = muncod where not exists (select 1 from cli where cliparcod = "
                            "p.parcod)) as m on m.cliparcod = parcod where parcod = :0");
}

QString LinhaAbastecimento(int Parceiro)
{
    // The code chooses the text: 0 names the client, 1 the deliverer, and other values mean that
    // an employee is registered, whose code and name are fetched by a second statement.
    const int resp =
        AbrirConsultaValor(QStringLiteral("select clirespabas from cli where cliparcod = :0"), Parceiro).toInt();
    QString linha = QStringLiteral("RESP. ABAST.: ");
    if (resp == 0)
        return linha + QStringLiteral("CLIENTE ");
    if (resp == 1)
        return linha + QStringLiteral("ENTREGADOR ");
    const QVariantList r = AbrirConsultaValor(QStringLiteral("select clirespabasfunparcod,pardes from cli join par on "
                                                             "parcod = clirespabasfunparcod and cliparcod =:0"),
                                              Parceiro)
                               .toList();
    // QList::value gives an empty QVariant for a position the list does not have, so a result
    // without columns prints "0 - " instead of reading out of range.
    return linha + QString::number(r.value(0).toInt()) + QStringLiteral(" - ") + r.value(1).toString();
}

namespace {

// The observation of an invoice's order as the drafts print it: line breaks as blanks, words wrapped at `Largura`.
QStringList LinhasObservacao(const QString& Observacao, int Largura)
{
    // An empty observation gives no lines at all, so the foot prints its title and nothing below
    // it.
    if (Observacao.isEmpty())
        return {};
    QString plano = Observacao;
    // The pair CR LF is replaced before the single characters. "a\r\nb" thus becomes "a b"; with
    // the single replacements first it would hold two blanks.
    plano.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    return QuebrarTextoLinhas(plano, Largura, true, true);
}

// One pass of layout 1 (or of layout 2, its variant: a consumer named on the order in place of the client's
// identification, a discount column, no address number) over the selection into `Saida`; the drafts it wrote.
int PassagemLay0001(TQuery& Selecao, TImpressaoTexto& Saida, bool Copia, const QString& Hora, bool Lay0002,
                    const std::function<void()>& AoRascunho)
{
    // Layout 2 leaves the address number out of the statement, so `clinroent` does not exist in
    // its result. The address line in the heading tests the same flag before it reads that column;
    // the two conditions have to stay alike.
    TQuery cliente(SQLClienteRascunho(!Lay0002));
    TQuery parcelas(QStringLiteral(
        "select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cprpgtccod from cpr join cprpg on cprtipo = 'CRC' and "
        "cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = "
        "cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' order by cprpgcprcod,cprpgcod"));
    // The goods entry keeps an item's unit in nfipuveun.
    TQuery itens(QStringLiteral(
        "select nfiprocod,prodes,nficstcod,coalesce(nullif(nfiuveun,''),nfipuveun) as nfiuveun,nfiqtde,nfivlunit as vun,nfivl,"
        "nfivldesc,nfialiqicms,proref,nficfopcod,nfinfempparcod,uvedes from nfi join pro on procod = nfiprocod join uve on uveprocod = procod and uvecod = "
        "nfiuvecod where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by "
        "prodes"));
    // Read once for the whole pass. It decides whether LinhaAbastecimento is asked for each
    // invoice and whether the heading has the extra line.
    const bool abastecimento = ConfSim(QStringLiteral("conf_usa_abastecimento"));

    const bool Impressora = !Saida.Arquivo();
    // A margin of 8 blanks on a 44-line page: a target of 44 or more starts after a form feed.
    TEscritorLinhas w(Saida, TRegrasEscritor{.Margem = 8, .LinhaSalto = 44});
    // The set-up bytes go out ahead of the first line and outside the line writer, so they do not
    // count as a line.
    Saida.Preparar(kCodigosInicio);
    int rascunhos = 0;
    int clienteAberto = -1;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
        AoRascunho();
        // The form feed stands between drafts, not after each, and goes to a file as well. Three
        // drafts get two of these; the one that ejects the last page is sent after the loop, on a
        // printer only.
        if (rascunhos > 0)
            Saida.Bytes("\x0c");
        const int numero = Inteiro(Selecao, {"nfnum"});
        const QString serie = Textual(Selecao, {"nfserie"});
        const int parceiro = Inteiro(Selecao, {"nfparcod"});
        const int empresaNota = Inteiro(Selecao, {"nfempparcod"});
        // The order is number, series, party, company, because the installment, item and seller
        // statements all bind :0 to :3 that way. Changing it here means changing the three
        // statements.
        const QVariantList chave{numero, serie, parceiro, empresaNota};
        // The client is opened again only when the party changes. SelecaoRascunhoNotas sorts by
        // load and then by party, so the invoices of one client within a load share a single
        // opening. The start value -1 makes the first invoice open it.
        if (clienteAberto != parceiro) {
            cliente.Open(parceiro);
            clienteAberto = parceiro;
        }
        parcelas.Open(chave);
        itens.Open(chave);

        // The columns are read by position further down: 0 and 1 are the seller's code and name, 4
        // is the order number. An invoice without an order leaves the list short, and the heading
        // then prints 0000000 as the order number.
        const QVariantList vendedor =
            AbrirConsultaValor(QStringLiteral("select pvrcaparcod,pardes,pvfvcodrem,parcel,pvcod from pv join nf on "
                                              "nfpvcod = pvcod and nfempparcod = pvempparcod and nfnum = :0 and "
                                              "nfserie = :1 and nfparcod = :2 and nfempparcod = :3 join par on "
                                              "pvrcaparcod = parcod group by pvrcaparcod,pardes,pvfvcodrem,parcel,"
                                              "pvcod"),
                               chave)
                .toList();
        const QVariantList localidade =
            AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                               cliente[u"cliloccod"].AsInteger())
                .toList();
        // The company for the observation is taken from the first item row, so the item query has
        // to be open and standing on its first row before the order is looked up.
        itens.First();
        const QString observacao =
            AbrirConsultaValor(QStringLiteral("select pvobsnf from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{Inteiro(Selecao, {"nfpvcod"}), itens[u"nfinfempparcod"].AsInteger()})
                .toString();
        const int quantidadeItens = itens.RecordCount();
        const QStringList linhasObs = LinhasObservacao(observacao, 129);

        // What every page's heading repeats, read once a note.
        const QVariantList operacao =
            AbrirConsultaValor(QStringLiteral("Select opnfsta,opnfdes from opnf where opnfcod=:0"),
                               Inteiro(Selecao, {"nfopnfcod"}))
                .toList();
        const QString sta = operacao.value(0).toString().trimmed();
        // The status becomes a digit in the operation line: GC gives 1, C gives 2, G gives 3, and
        // other values leave a blank so that the description keeps its column. Status C with the
        // description VENDA prints "OPERACAO : 2 VENDA".
        const QString digito = sta == QLatin1String("GC")  ? QStringLiteral("1")
                               : sta == QLatin1String("C") ? QStringLiteral("2")
                               : sta == QLatin1String("G") ? QStringLiteral("3")
                                                           : QStringLiteral(" ");
        const QString linhaOperacao =
            QStringLiteral("OPERACAO : ") + digito + QStringLiteral(" ") + operacao.value(1).toString();
        const QString responsavelAbastecimento = abastecimento ? LinhaAbastecimento(parceiro) : QString();
        parcelas.First();
        // The billing type comes from the first installment and is resolved here, before the
        // heading walks the installments to their end. An invoice without installments asks for
        // type 0.
        const QString tipoCobranca =
            DescricaoTipoCobranca(parcelas.IsEmpty() ? 0 : parcelas[u"cprpgtccod"].AsInteger());

        // Layout 2 names a consumer typed on the order; layout 1 always the client.
        const QString consumidor = Lay0002 ? Textual(Selecao, {"pvnomecliente"}) : QString();

        int posicao = 1;
        int naPagina = 0;
        // Writes the heading of the first page and of each continuation page of the same invoice.
        // It restarts the writer's line counter and `posicao`, since targets and the item limit
        // are counted per page. The lambda works on the locals by reference, so it has to be
        // called while the invoice's queries are open.
        const auto cabecalho = [&] {
            w.Reiniciar();
            posicao = 1;
            naPagina = 0;
            int alvo = 1;
            if (Copia)
                w.Linha(QStringLiteral("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), alvo++);
            w.Linha(E(QStringLiteral("PEDIDO: ") + Zeros(7, vendedor.value(4).toInt()), 30) +
                        E(QStringLiteral("CONTROLE: ") + Zeros(6, numero), 25) +
                        E(QStringLiteral("DATA DE EMISSAO: ") +
                              Data(Selecao, {"nfdtemi", "nfdemi"}).toString(QStringLiteral("dd/MM/yyyy")),
                          30) +
                        QStringLiteral(" ") + Hora,
                    alvo);
            w.Linha(linhaOperacao, 3);
            w.Linha(E(QStringLiteral("CARREGAMENTO: ") + Zeros(7, Inteiro(Selecao, {"nfcarcod", "nfpvcarcod"})), 30) +
                        QStringLiteral("PESO: ") + ValorImpressao(Numero(Selecao, {"nfpesobruto", "nfpesob"})),
                    4);
            w.Linha(QStringLiteral("VENDEDOR: ") + QString::number(vendedor.value(0).toInt()) + QStringLiteral(" - ") +
                        vendedor.value(1).toString(),
                    6);
            if (consumidor.isEmpty()) {
                // Control bytes are joined to text that Texto has already converted, which selects
                // the byte overload of Linha and passes them unchanged. The locality line further
                // down ends with a sequence that is also part of kCodigosInicio, putting the
                // printer back to its starting state after the client block.
                w.Linha(QByteArrayLiteral("\x1b\x32") +
                            Texto(QStringLiteral("CLIENTE: ") + Zeros(9, cliente[u"cliparcod"].AsInteger()) +
                                  QStringLiteral(" - ") + cliente[u"pardes"].AsString()),
                        8);
                w.Linha(QStringLiteral("NOME FANTASIA: ") + cliente[u"parfan"].AsString());
                w.Linha(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(cliente[u"parcnpjcpf"].AsString()) +
                        QStringLiteral("       I.E.: ") + cliente[u"parierg"].AsString());
            } else {
                // A consumer typed on the order: its name and document, the registered client's address.
                w.Linha(QByteArrayLiteral("\x1b\x32") + Texto(QStringLiteral("CLIENTE: ") + consumidor), 8);
                w.Linha(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(Textual(Selecao, {"pvecfcpf"})));
            }
            w.Linha(QStringLiteral("ENDERECO: ") + cliente[u"cliruaent"].AsString() + QStringLiteral(" ") +
                    cliente[u"clibaient"].AsString() +
                    (Lay0002 ? QString() : QStringLiteral(" ") + cliente[u"clinroent"].AsString()));
            w.Linha(QStringLiteral("CIDADE: ") + cliente[u"mundes"].AsString() + QStringLiteral("-") +
                    cliente[u"munufsigla"].AsString() + QStringLiteral("    CEP: ") + cliente[u"clicepent"].AsString() +
                    QStringLiteral("    FONE: ") + cliente[u"clifoneent"].AsString());
            w.Linha(Texto(QStringLiteral("LOCALIDADE: ") + QString::number(localidade.value(0).toInt()) +
                          QStringLiteral(" - ") + localidade.value(1).toString()) +
                    QByteArrayLiteral("\x1b\x30"));
            if (abastecimento)
                w.Linha(Texto(responsavelAbastecimento) + QByteArrayLiteral("\x1b\x30"));
            if (!Copia) {
                // The heading is repeated on each page and the loop below leaves the installments
                // at their end, so they are rewound here; otherwise a second page would list none.
                parcelas.First();
                // For a registered client the heading lines from 8 on end at 13, or at 14 with the
                // supply line. The target of 15 thus puts the payment terms on the same line in
                // both cases, with one blank line filling the gap in the first.
                w.Linha(QStringLiteral("COND. PAGAMENTO : ") + tipoCobranca, 15);
                w.Linha(kIgual);
                QString buffer;
                int celulas = 0;
                bool escrita = false;
                for (; !parcelas.Eof(); parcelas.Next()) {
                    if (celulas > 0)
                        buffer += QString(8, u' ');
                    buffer += E(QString::number(parcelas[u"cprpgcprcod"].AsInteger()) + QStringLiteral("-") +
                                    QString::number(parcelas[u"cprpgcod"].AsInteger()),
                                11) +
                              E(parcelas[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")), 11) +
                              E(ValorImpressao(parcelas[u"cprpgv"].AsFloat()), 8);
                    escrita = false;
                    // Four installments go on a line. With 5, the first four are written here and
                    // the fifth stays in `buffer` for the write after the loop; with exactly 4,
                    // that later write gives a blank line before the rule.
                    if (++celulas == 4) {
                        w.Linha(buffer);
                        buffer.clear();
                        celulas = 0;
                        escrita = true;
                    }
                }
                if (!parcelas.IsEmpty()) {
                    w.Linha(escrita ? QString() : buffer);
                    w.Linha(kIgual);
                }
            }
            // Layout 2's first pass: a narrower description and the discount before the total.
            const bool desconto = Lay0002 && !Copia;
            QString titulos = E(QStringLiteral("QUANTIDADE"), 12) + E(QStringLiteral("DESCRICAO"), desconto ? 30 : 35) +
                              E(QStringLiteral("EMBALAGEM"), 17) + E(QStringLiteral("UNIDADE"), 9) +
                              E(QStringLiteral("CODIGO"), 11) + E(QStringLiteral("REFERENCIA"), 11);
            if (!Copia)
                titulos += D(QStringLiteral("PR.UNIT."), 15) +
                           (desconto ? D(QStringLiteral("DESC."), 10) : QString()) + D(QStringLiteral("PR.TOTAL"), 15);
            w.Linha(titulos, w.Contador() + 2);
            w.Linha(QStringLiteral(" "));
        };

        cabecalho();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // A page takes nine items, except that an invoice of exactly ten stays on one page.
            // Ten items print together, while eleven print as nine and two. The test runs before
            // an item is written, so no heading is started without an item to follow it.
            if (!(quantidadeItens == 10 || posicao <= 9)) {
                w.Linha(QString(129, u'-'));
                w.Saltar();
                cabecalho();
            }
            const QString quantidade = ValorImpressao(itens[u"nfiqtde"].AsFloat());
            // Ten places aligned right plus two blanks make the same 12 columns as the original's
            // quantity, so the description starts at the same column in both.
            QString l = Copia ? D(quantidade, 10, true) + QStringLiteral("  ") : E(quantidade, 12, true);
            const bool desconto = Lay0002 && !Copia;
            l += E(itens[u"prodes"].AsString(), desconto ? 30 : 35, true) + E(itens[u"uvedes"].AsString(), 17, true) +
                 E(itens[u"nfiuveun"].AsString(), 9, true) + E(Zeros(7, itens[u"nfiprocod"].AsInteger()), 11, true) +
                 E(itens[u"proref"].AsString(), 11, true);
            if (!Copia)
                l += D(ValorImpressao(itens[u"vun"].AsFloat()), 15, true) +
                     (desconto ? D(ValorImpressao(itens[u"nfivldesc"].AsFloat()), 10, true) : QString()) +
                     D(ValorImpressao(itens[u"nfivl"].AsFloat()), 15, true);
            w.Linha(l);
            ++naPagina;
            ++posicao;
        }

        w.Linha(kIgual, 30);
        // The parts add up to the 129 characters of the rule above: 20 + 80 + 16 + 13. The totals
        // that follow use 100 + 16 + 13, so the amounts end in the same column.
        w.Linha(E(QStringLiteral("QTDE DE ITENS: ") + Zeros(4, naPagina), 20) + QString(80, u' ') +
                E(QStringLiteral("VALOR PRODUTOS: "), 16)
                    + D(ValorImpressao(Numero(Selecao, {"nfvlpro", "nfvp"})), 13));
        for (const TColunaTotal& t : kTotais)
            w.Linha(QString(100, u' ') + D(QString::fromLatin1(t.Rotulo), 16)
                    + D(ValorImpressao(Numero(Selecao, {t.Nome, t.Gemeo})), 13));
        w.Linha(QStringLiteral(" "));
        w.Linha(QStringLiteral(" Observacao:"));
        w.Linha(QStringLiteral(" "));
        for (const QString& o : linhasObs)
            w.Linha(o);
        ++rascunhos;
    }
    if (Impressora)
        Saida.Bytes("\x0c");
    return rascunhos;
}

// The last byte, 0x42, is 66, the number of lines on this layout's form.
const QByteArray kCodigosInicioLay0003 = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x32\x1b\x12\x1b\x43\x42");

// One pass of layout 3 over the selection into `Saida`: 10 cpi on 66-line forms, 37 items on one page or 36 a page;
// the copy is the goods receipt, without installments and prices. The drafts it wrote.
int PassagemLay0003(TQuery& Selecao, TImpressaoTexto& Saida, bool Copia, const std::function<void()>& AoRascunho)
{
    // This layout prints no address number in either version, so the statement is built without
    // it.
    TQuery cliente(SQLClienteRascunho(false));
    // Billing type and payment plan are joined in, so the heading can take both descriptions from
    // the installment row without further lookups. Invoices are found by `nfcod` here, not by the
    // four-part key of the other pass.
    TQuery parcelas(QStringLiteral(
        "select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cprpgtccod,nfplpgcod,plpgdes,tctdoc,tcdes from cpr join nf on "
        "nfcod = cprnfcod join cprpg on cprtipo = 'CRC' and cprnfcod = :0 and cprempparcod = :1 and "
        "cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' join plpg on plpgcod = "
        "nfplpgcod join tc on tccod = cprpgtccod order by cprpgcprcod,cprpgcod"));
    TQuery itens(QStringLiteral(
        "select nfiprocod,prodes,nficstcod,coalesce(nullif(nfiuveun,''),nfipuveun) as nfiuveun,nfiqtde,nfivlunit,"
        "nfivl,nfialiqicms,proref,nficfopcod,nfinfempparcod,nfiuvedes from nfi join pro on procod = nfiprocod where "
        "nfinfcod = :0 Order by prodes"));
    const bool abastecimento = ConfSim(QStringLiteral("conf_usa_abastecimento"));
    const int empresa = Sessao().Empresa;

    const bool Impressora = !Saida.Arquivo();
    // Default rules: no margin, no double-width targets and no page break made by the writer. The
    // pages of this layout are divided by the item loop alone.
    TEscritorLinhas w(Saida, TRegrasEscritor{});
    Saida.Preparar(kCodigosInicioLay0003);
    const QString igual(90, u'=');
    int rascunhos = 0;
    int clienteAberto = -1;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
        AoRascunho();
        if (rascunhos > 0)
            Saida.Bytes("\x0c");
        const int nota = Inteiro(Selecao, {"nfcod"});
        const int parceiro = Inteiro(Selecao, {"nfparcod"});
        if (clienteAberto != parceiro) {
            cliente.Open(parceiro);
            clienteAberto = parceiro;
        }
        // The company is that of the session, not a column of the selected invoice as in the other
        // pass.
        parcelas.Open(QVariantList{nota, empresa});
        itens.Open(nota);

        // The join with `nfi` repeats the order once for each item; the `group by` folds these
        // rows back into one.
        const QVariantList vendedor =
            AbrirConsultaValor(QStringLiteral("select pvrcaparcod,pardes,pvfvcodrem,parcel,pvcod from pv join nf on "
                                              "pvcod = nfpvcod join nfi on nfinfcod = nfcod and nfinfcod = :0 and "
                                              "pvempparcod = nfinfempparcod join par on pvrcaparcod = parcod group by "
                                              "pvrcaparcod,pardes,pvfvcodrem,parcel,pvcod"),
                               nota)
                .toList();
        const QVariantList localidade =
            AbrirConsultaValor(QStringLiteral("Select loccod,locdes from loc where loccod = :0"),
                               cliente[u"cliloccod"].AsInteger())
                .toList();
        const QVariantList operacao =
            AbrirConsultaValor(QStringLiteral("Select opnfsta,opnfdes from opnf where opnfcod=:0"),
                               Inteiro(Selecao, {"nfopnfcod"}))
                .toList();
        const QStringList linhasObs = LinhasObservacao(
            AbrirConsultaValor(QStringLiteral("select pvobsnf from pv where pvcod = :0 and pvempparcod = :1"),
                               QVariantList{Inteiro(Selecao, {"nfpvcod"}), Inteiro(Selecao, {"nfempparcod"})})
                .toString(),
            80);
        // Counted ahead of the loop because the paging rule needs the total before the first item
        // is written.
        const int quantidadeItens =
            AbrirConsultaValor(QStringLiteral("Select count(*) from nfi where nfinfcod = :0 "), nota).toInt();
        const QString responsavelAbastecimento = abastecimento ? LinhaAbastecimento(parceiro) : QString();
        const QString consumidor = Textual(Selecao, {"pvnomecliente"});

        int naPagina = 1;
        int contados = 0;
        const auto cabecalho = [&] {
            w.Reiniciar();
            naPagina = 1;
            contados = 0;
            // The double-width byte is placed by hand, since the rules above name no such targets,
            // and so it reaches a file too. The text is centred in 40 characters, which take 80
            // columns at double width.
            w.Linha(QByteArrayLiteral("\x0e") + Texto(AlinharTexto(QStringLiteral("RASCUNHO"), 40, u'c', true)), 1);
            if (Copia)
                w.Linha(QStringLiteral("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), 1);
            // The target 1 is already passed, so this goes on the next free line: 2 on the
            // original and 3 on the copy. On the copy the operation line slips to 4 and the load
            // line to 5; the seller's target of 6 brings both versions level again.
            w.Linha(E(QStringLiteral("PEDIDO: ") + Zeros(7, vendedor.value(4).toInt()), 25, true) +
                        E(QStringLiteral("CONTROLE: ") + Zeros(6, Inteiro(Selecao, {"nfnum"})), 25, true) +
                        E(QStringLiteral("DATA DE EMISSAO: ") +
                              Data(Selecao, {"nfdtemi", "nfdemi"}).toString(QStringLiteral("dd/MM/yyyy")),
                          30, true),
                    1);
            w.Linha(E(QStringLiteral("OPERACAO : ") + operacao.value(1).toString() + QStringLiteral(" ") +
                          operacao.value(0).toString(),
                      80, true),
                    3);
            w.Linha(E(QStringLiteral("CARREGAMENTO: ") +
                          FormatFloat(QStringLiteral("#0000"), Inteiro(Selecao, {"nfcarcod", "nfpvcarcod"})),
                      30, true),
                    4);
            w.Linha(E(QStringLiteral("VENDEDOR: ") + QString::number(vendedor.value(0).toInt()) + QStringLiteral(" - ") +
                          vendedor.value(1).toString(),
                      80, true),
                    6);
            if (consumidor.isEmpty()) {
                w.Linha(E(QStringLiteral("CLIENTE: ") +
                              FormatFloat(QStringLiteral("#0000"), cliente[u"cliparcod"].AsInteger()) +
                              QStringLiteral(" - ") + cliente[u"pardes"].AsString(),
                          80, true),
                        8);
                w.Linha(E(QStringLiteral("NOME FANTASIA: ") + cliente[u"parfan"].AsString(), 80, true));
            } else {
                // A consumer named on the order replaces the client's code, name and trade name;
                // the address lines below still come from the client row.
                w.Linha(QByteArrayLiteral("\x1b\x32") + Texto(QStringLiteral("CLIENTE: ") + consumidor), 8);
            }
            w.Linha(E(QStringLiteral("ENDERECO: ") + cliente[u"cliruaent"].AsString() + QStringLiteral(" ") +
                          cliente[u"clibaient"].AsString(),
                      80, true));
            w.Linha(E(QStringLiteral("CIDADE: ") + cliente[u"mundes"].AsString() + QStringLiteral("-") +
                          cliente[u"munufsigla"].AsString() + QStringLiteral("    CEP: ") +
                          cliente[u"clicepent"].AsString() + QStringLiteral("    FONE: ") +
                          cliente[u"clifoneent"].AsString(),
                      80, true));
            w.Linha(E(QStringLiteral("LOCALIDADE: ") + QString::number(localidade.value(0).toInt()) +
                          QStringLiteral(" - ") + localidade.value(1).toString(),
                      80, true));
            if (abastecimento)
                w.Linha(E(responsavelAbastecimento, 80, true));
            if (!Copia) {
                parcelas.First();
                w.Linha(E(QStringLiteral("COND. PAGAMENTO : ") + parcelas[u"tcdes"].AsString() + QStringLiteral(" - ") +
                              parcelas[u"plpgdes"].AsString(),
                          80, true),
                        15);
                w.Linha(igual);
                QString linha;
                int celulas = 0;
                for (; !parcelas.Eof(); parcelas.Next()) {
                    if (celulas > 0)
                        linha += u' ';
                    linha += E(QString::number(parcelas[u"cprpgcprcod"].AsInteger()) + QStringLiteral("-") +
                                   QString::number(parcelas[u"cprpgcod"].AsInteger()),
                               9, true) +
                             E(parcelas[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")), 11, true) +
                             E(ValorImpressao(parcelas[u"cprpgv"].AsFloat()) + QStringLiteral(" |"), 8, true);
                    if (++celulas == 4) {
                        w.Linha(linha);
                        linha.clear();
                        celulas = 0;
                    }
                }
                // The remaining cells and the closing rule are written only when there are
                // installments. Without them the block ends after the payment terms and one rule.
                if (!parcelas.IsEmpty()) {
                    w.Linha(linha);
                    w.Linha(igual);
                }
            }
            const QString titulos =
                E(QStringLiteral("QTDE"), 5) + E(QStringLiteral("UN"), 4) + E(QStringLiteral("DESCRICAO"), 40) +
                E(QStringLiteral("EMBALAGEM"), 14) +
                (Copia ? D(QStringLiteral("CODIGO"), 7) + E(QStringLiteral("REFERENCIA"), 10)
                       : D(QStringLiteral("REF"), 7) + D(QStringLiteral("PR.UNIT"), 10) + D(QStringLiteral("PR.TOTAL"), 10));
            w.Linha(titulos, w.Contador() + 2);
            w.Linha(QStringLiteral(" "));
        };

        cabecalho();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // `naPagina` starts at 1 and is raised after each item, so it is the place of the item
            // about to be written. The 37th finds 37 and starts a new page, unless the invoice has
            // exactly 37 items: those stay together, while 38 print as 36 and 2.
            if (quantidadeItens != 37 && naPagina > 36) {
                w.Linha(QString(80, u'-'));
                w.Saltar();
                cabecalho();
            }
            const QString quantidade = FormatFloat(QStringLiteral("#,##0"), itens[u"nfiqtde"].AsFloat());
            const QString descricao = E(itens[u"nfiuveun"].AsString(), 4, true) +
                                      E(itens[u"prodes"].AsString(), 40, true) +
                                      E(itens[u"nfiuvedes"].AsString(), 14, true);
            if (Copia)
                w.Linha(D(quantidade, 5, true) + QStringLiteral("  ") + descricao +
                        E(FormatFloat(QStringLiteral("#000"), itens[u"nfiprocod"].AsInteger()), 7, true));
            else
                w.Linha(E(quantidade, 5, true) + descricao + D(itens[u"proref"].AsString(), 7, true) +
                        D(ValorImpressao(itens[u"nfivlunit"].AsFloat()), 10, true) +
                        D(ValorImpressao(itens[u"nfivl"].AsFloat()), 10, true));
            ++naPagina;
            ++contados;
        }

        w.Linha(igual, 50);
        w.Linha(E(QStringLiteral("QTDE DE ITENS: ") + Zeros(4, contados), 20) +
                D(QStringLiteral("PESO BRUTO: ") + ValorImpressao(Numero(Selecao, {"nfpesobruto", "nfpesob"})), 25) +
                D(QStringLiteral("VALOR TOTAL: ") + ValorImpressao(Numero(Selecao, {"nfvl", "nfvc"})), 34));
        w.Linha(QStringLiteral(" "));
        w.Linha(QStringLiteral(" Observacao:"));
        w.Linha(QStringLiteral(" "));
        for (const QString& o : linhasObs)
            w.Linha(o);
        ++rascunhos;
    }
    // Ejects the last draft from the printer; the feeds inside the loop come only ahead of a
    // following draft. It is sent for an empty selection as well.
    if (Impressora)
        Saida.Bytes("\x0c");
    return rascunhos;
}

} // namespace

QString ValorImpressao(double Valor)
{
    // The 0 places force digits and the '#' does not: 1234.5 gets a thousands separator and two
    // decimals, and zero prints with a leading 0 and two decimals.
    return FormatFloat(QStringLiteral("#,##0.00"), Valor);
}

// `Condicao` goes into the statement as text, so values belong in parameters and not in it. A
// condition with an `or` at its top level needs its own brackets, because `and` binds tighter and
// the test on `nfsta` would cover only its first part. The left join keeps invoices without an
// order. The outer select lets a caller append an `order by` with plain column names.
QString SQLSelecaoRascunho(const QString& Condicao)
{
    return QStringLiteral(
               "select * from (\n"
               "Select distinct opnfnat, opnfdes, nf.*, nfcarcod as p_carcod, nfcod as p_nfcod, nfpvcod as p_pvcod,\n"
               "case when opnfsta in ('GC','C') then 2 else 1 end as p_sta, pvnomecliente, pvecfcpf\n"
               "from nf join opnf on opnfcod = nfopnfcod\n"
               "left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod\n"
               "where nfsta <> 'EX' and ")
           + Condicao + QStringLiteral(") as t\n");
}

QString SelecaoRascunhoNotas(const QList<TChaveNota>& Notas, QVariantList& Valores)
{
    // The four lists are filled in step and `unnest` pairs them again by position. The keys (1,
    // 50, 900, "A") and (1, 51, 901, "B") travel as {1,1}, {50,51}, {900,901} and {A,B}, and come
    // back as two rows. The statement text therefore stays the same for one invoice or for
    // hundreds. What `Valores` held before is replaced.
    QList<int> empresas, parceiros, numeros;
    QStringList series;
    for (const TChaveNota& n : Notas) {
        empresas << n.Empresa;
        parceiros << n.Parceiro;
        numeros << n.Numero;
        series << n.Serie;
    }
    Valores = {ListaInteiros(empresas), ListaInteiros(parceiros), ListaInteiros(numeros), ListaTextos(series)};
    return SQLSelecaoRascunho(QStringLiteral(
               "(nfempparcod, nfparcod, nfnum, nfserie) in (select * from unnest(cast(:0 as integer[]), cast(:1 as "
               "integer[]), cast(:2 as integer[]), cast(:3 as text[])))"))
           + QStringLiteral(" Order by nfcarcod,nfparcod,nfnum");
}

void ImprimirRascunhoNota(const QList<TChaveNota>& Notas, const QString& Porta, bool MostrarContagem,
                          bool SegundaVia, bool Quinto)
{
    Q_UNUSED(Quinto)
    if (Notas.isEmpty())
        return;
    const int layout = ValorConf(QStringLiteral("conflayrascunho")).toInt();
    using TRotina = void (*)(const QString&, const QVariant&, const QString&, bool, bool);
    TRotina rotina = nullptr;
    // The configured number is not the number in the routine's name: 5 selects
    // ImprimirRascunhoLay0003. An unknown value returns before a statement is built, without
    // printing or showing a message.
    switch (layout) {
    case 1: rotina = &ImprimirRascunhoLay0001; break;
    case 2: rotina = &ImprimirRascunhoTembravi; break;
    case 3: rotina = &ImprimirRascunhoMurko; break;
    case 4: rotina = &ImprimirRascunhoQuentaro; break;
    case 5: rotina = &ImprimirRascunhoLay0003; break;
    case 6: rotina = &ImprimirRascunhoSolmiret; break;
    case 7:
        // This routine takes no second-copy argument, so a lambda brings it to the common
        // signature and drops the flag. It has to stay free of captures, or it would not convert
        // to the function pointer type.
        rotina = [](const QString& s, const QVariant& v, const QString& p, bool contar, bool) {
            ImprimirRascunhoDarnupel(s, v, p, contar);
        };
        break;
    default: return;
    }
    QVariantList valores;
    const QString selecao = SelecaoRascunhoNotas(Notas, valores);
    rotina(selecao, valores, Porta, MostrarContagem, SegundaVia);
}

// Drives a layout's pass function over one opened selection. `Passagem` must rewind the selection
// itself, since the second pass receives it standing at the end, and must call the progress
// function once for each draft, or the counter shown will not reach its total.
void ImprimirRascunhos(const TPassagemRascunho& Passagem, const QString& Selecao, const QVariant& Parametros,
                       const QString& Porta, bool MostrarContagem, bool SegundaVia)
{
    TQuery selecao(Selecao);
    selecao.Open(Parametros);
    // The copy's destination comes from the session company's `AU` entry and is looked up only
    // when a second copy is wanted. An empty result, also after trimming blanks, means that no
    // copy is printed.
    const QString au = SegundaVia ? AbrirConsultaValor(QStringLiteral("select esiimp from esi where esiserv = 'AU' and "
                                                                      "esiempparcod = :0"),
                                                       Sessao().Empresa)
                                        .toString()
                                        .trimmed()
                                  : QString();
    // The wait window counts the drafts of both passes; a caller's window is used as it is.
    std::optional<TAguarde> aguarde;
    if (!FormAguarde())
        aguarde.emplace(1);
    // Three invoices with a copy count up to "Rascunho 6 de 6"; the counter below runs on through
    // both passes.
    const int total = selecao.RecordCount() * (au.isEmpty() ? 1 : 2);
    int rascunho = 0;
    const std::function<void()> aoRascunho = [&] {
        if (TFormAguarde* a = FormAguarde()) {
            a->Label2->setText(QStringLiteral("Rascunho %1 de %2").arg(++rascunho).arg(total));
            // Repaints the window during the loop. User input is held back so that a click cannot
            // start another action while the selection is being walked.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };

    // Both passes that go to the desktop write one file, opened once.
    std::optional<TImpressaoTexto> arquivo;
    const auto passagem = [&](const QString& porta, bool copia) {
        // The file is created by the first pass that needs it and kept open, so a copy that also
        // goes to a file is added after the original instead of starting the file anew.
        if (porta == kArquivo) {
            if (!arquivo)
                arquivo.emplace(kArquivo, QStringLiteral("Rascunho.txt"));
            return Passagem(selecao, *arquivo, copia, aoRascunho);
        }
        // A printer pass is a job of its own, closed before the next begins. The original has
        // therefore left completely when the copy starts.
        TImpressaoTexto saida(porta, QString());
        const int n = Passagem(selecao, saida, copia, aoRascunho);
        saida.Fechar();
        return n;
    };
    int rascunhos = passagem(Porta, false);
    if (!au.isEmpty())
        rascunhos += passagem(au, true);
    if (arquivo)
        arquivo->Fechar();
    // The number covers both passes: three invoices with their copies are reported as six drafts.
    if (MostrarContagem)
        MostrarMensagem(rascunhos == 1 ? QStringLiteral("Foi impresso um rascunho.")
                                       : QStringLiteral("Foram impressos ") + QString::number(rascunhos) +
                                             QStringLiteral(" rascunhos."),
                        tmInformacao);
}

void ImprimirRascunhoLay0001(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia)
{
    // The server's time is read once, before the passes, so all the drafts and their copies carry
    // the same hour. Capturing it by reference works because ImprimirRascunhos runs both passes
    // before it returns.
    const QString hora = ObterDataHoraServidor().time().toString(QStringLiteral("hh:mm:ss"));
    ImprimirRascunhos(
        [&hora](TQuery& selecao, TImpressaoTexto& saida, bool copia, const std::function<void()>& aoRascunho) {
            return PassagemLay0001(selecao, saida, copia, hora, false, aoRascunho);
        },
        Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

void ImprimirRascunhoLay0002(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia)
{
    const QString hora = ObterDataHoraServidor().time().toString(QStringLiteral("hh:mm:ss"));
    ImprimirRascunhos(
        [&hora](TQuery& selecao, TImpressaoTexto& saida, bool copia, const std::function<void()>& aoRascunho) {
            // Same pass as layout 1; the `true` switches on the consumer's name, the discount
            // column and the address without a number.
            return PassagemLay0001(selecao, saida, copia, hora, true, aoRascunho);
        },
        Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

void ImprimirRascunhoLay0003(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia)
{
    // This layout prints no hour, so its pass already has the signature the driver expects and
    // needs no lambda around it.
    ImprimirRascunhos(&PassagemLay0003, Selecao, Parametros, Porta, MostrarContagem, SegundaVia);
}

} // namespace tavoren
