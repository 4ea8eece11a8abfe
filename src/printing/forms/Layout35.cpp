// Layout 35 (also code 36): the 88-line invoice form in condensed pica, every form opened by ESC J 5 (in the file
// too), one blank before every text; two installment lines of three, the items from line 27 at their sold values,
// the continuation at line 54; the carrier the invoice's transporter, or its driver, with or without a load. The
// model of 37, 31 and 40.
#include "FamiliaCondensada.h"
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

// Declares an invoice form as a fixed list of fields, each with its line, column, width and value
// function, together with the rules for the printer and the SQL. DeclaracaoLayout35 builds both
// once and ImprimirNotaLayout35 passes them to the shared text printer, which fills the fields
// from the note. The helpers ahead of the unnamed namespace format single pieces of text and can
// be called from other forms, so a change in their output may show outside this one. Campos and
// Regras both hold line numbers, and these must agree.
QString MarcaFolhasCondensada(const TNotaFormulario& n)
{
    // The mask sets a minimum of two digits: sheet 1 of 3 gives "01/03", while sheet 100 keeps its
    // three digits.
    return FormatFloat(QStringLiteral("00"), n.Folha) + u'/' + FormatFloat(QStringLiteral("00"), n.Folhas);
}

// Formats the row the query stands on and does not move it. The parts are joined first and only
// then fitted to 30 characters, so a longer code or value shifts the others, unlike
// LinhasParcelas, where each part has its own width. The kind is trimmed so that padding from the
// database does not use up that space.
QString ParcelaCondensada(TQuery& p)
{
    const QString t = QStringLiteral(" |") + FormatFloat(QStringLiteral("#0000"), p[u"cprpgcprcod"].AsFloat()) + u'-'
                      + p[u"cprpgcod"].AsString() + u' ' + p[u"fpgto"].AsString().trimmed() + u' '
                      + DataCampo(p[u"cprpgdvenc"]) + u' ' + FormatFloat(QStringLiteral("#,##0.00"), p[u"cprpgv"].AsFloat());
    return AlinharTexto(t, 30, u'd', true);
}

// Asks for a single line of at most Maximo installments, so later ones are not shown. With Maximo
// 4 the line is up to 120 characters long. A note without installments gives an empty string,
// because value(0) accepts an empty list.
QString ParcelasCondensadas(const TNotaFormulario& n, int Maximo)
{
    const QStringList l = LinhasEntradasNota(n.Parcelas, Maximo, 1, [&n](int) { return ParcelaCondensada(n.Parcelas); });
    return l.value(0);
}

// Hands over the field itself, not its number, so FormatarCampo decides what an empty field looks
// like.
QString CampoNotaCondensada(const TNotaFormulario& n, const char* Coluna, const char* Mascara)
{
    return FormatarCampo(n.Nota[QString::fromLatin1(Coluna)], Mascara);
}

// The code is trimmed before the comparison, since a fixed-width column may come back padded. Only
// a capital "S" matches; an empty or unknown code does not.
bool SaidaCondensada(const TNotaFormulario& n)
{
    return n.Nota[u"opnfnat"].AsString().trimmed() == QLatin1String("S");
}

// Defined as the exact opposite of SaidaCondensada, so one of the two holds for every note and a
// pair of marks using them can neither both print nor both stay blank.
bool SemSaidaCondensada(const TNotaFormulario& n)
{
    return !SaidaCondensada(n);
}

// The document is formatted here, whereas the stub of CamposBoleto prints it as stored. The
// separators are fixed, so an empty parfan leaves two of them side by side.
QString StubClienteCondensada(const TNotaFormulario& n)
{
    return FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString()) + QStringLiteral(" - ") + n.Cliente[u"parfan"].AsString()
           + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

namespace {

using namespace campos;


// The installment `i` of the statement's order, three to a line: " | ", code-number, kind, due date, value.
QStringList LinhasParcelas(N n)
{
    // Each installment takes 3 + 10 + 6 + 11 + 12 = 42 characters, so three fill 126 columns and
    // the parts line up from one line to the next. Two lines hold six installments; a seventh is
    // not printed.
    return LinhasEntradasNota(n.Parcelas, 3, 2, [&n](int) {
        TQuery& p = n.Parcelas;
        return QStringLiteral(" | ")
               + AlinharTexto(FormatFloat(QStringLiteral("#0000"), p[u"cprpgcprcod"].AsFloat()) + u'-'
                                  + p[u"cprpgcod"].AsString(),
                              10, u'e', true)
               + AlinharTexto(p[u"fpgto"].AsString(), 6, u'e', true) + AlinharTexto(DataCampo(p[u"cprpgdvenc"]), 11, u'd', true)
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00"), p[u"cprpgv"].AsFloat()), 12, u'd', true);
    });
}

// Columns of the text: the form's column 2 is its first (the writer's one blank before it).
std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = JuntarCampos({
        MarcaEntradaSaida(2, 87, 14, false),
        {
            {B::Cabecalho, 2, 101, 35, u'd', true, MascaraDaNota("nfnum", "000000")},
            {B::Cabecalho, 9, 1, 45, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 9, 46, 10, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 13, 1, 77, u'e', true, ClienteNota},
            {B::Cabecalho, 13, 78, 37, u'c', true, DocumentoClienteNota},
            {B::Cabecalho, 13, 115, 21, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 16, 1, 72, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 16, 73, 24, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 16, 97, 18, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 16, 115, 21, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 19, 1, 51, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 19, 52, 20, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 19, 72, 6, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 19, 78, 37, u'c', true, DoCliente("parierg")},
            Nomeado("parcelas", {B::Cabecalho, 22, 1, 0, u'e', false, {}, {}, LinhasParcelas}),
            {B::Cabecalho, 25, 1, 78, u'd', true, Fixo(QStringLiteral("CFOP"))},

            {B::Item, 27, 1, 13, u'e', true, MascaraDoItem("nfipprocod", "#0000")},
            {B::Item, 27, 14, 61, u'e', true, DoItem("prodes")},
            {B::Item, 27, 75, 4, u'd', true, DoItem("nfigtcfopcod")},
            {B::Item, 27, 79, 7, u'c', true, DoItem("nfigtcst")},
            {B::Item, 27, 86, 6, u'c', true, DoItem("nfipuveun")},
            {B::Item, 27, 92, 10, u'd', true, MascaraDoItem("nfiqtde", "#000")},
            {B::Item, 27, 102, 15, u'd', true, DinheiroDoItem("vun")},
            {B::Item, 27, 117, 16, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 27, 133, 4, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

            {B::Final, 57, 1, 23, u'd', true, DinheiroDaNota("nfbcicms")},
            {B::Final, 57, 24, 27, u'd', true, DinheiroDaNota("nfvicms")},
            {B::Final, 57, 51, 29, u'd', true, DinheiroDaNota("nfbcicmssub")},
            {B::Final, 57, 80, 27, u'd', true, DinheiroDaNota("nfvicmssub")},
            {B::Final, 57, 107, 29, u'd', true, DinheiroDaNota("nfvp")},
            {B::Final, 60, 1, 23, u'd', true, DinheiroDaNota("nfvf")},
            {B::Final, 60, 24, 27, u'd', true, DinheiroDaNota("nfvs")},
            {B::Final, 60, 51, 29, u'd', true, DinheiroDaNota("nfvodesp")},
            {B::Final, 60, 80, 27, u'd', true, DinheiroDaNota("nfvipi")},
            {B::Final, 60, 107, 29, u'd', true, DinheiroDaNota("nfvc")},
            {B::Final, 64, 1, 60, u'e', true, DaTransportadora("pardes")},
            {B::Final, 64, 61, 16, u'd', true, DosValores("frete")},
            {B::Final, 64, 100, 36, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 67, 1, 68, u'e', true, RuaEBairroTransportadoraNota},
            {B::Final, 67, 69, 26, u'c', true, DaTransportadora("mundes")},
            {B::Final, 67, 95, 6, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 67, 101, 35, u'c', true, DaTransportadora("parierg")},
            {B::Final, 70, 1, 14, u'c', true, QuantidadeNota},
            {B::Final, 70, 15, 33, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 70, 48, 21, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 70, 88, 25, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 70, 113, 23, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 73, 1, 17, u'e', true, [](N n) { return QStringLiteral("FOLHA ") + MarcaFolhasCondensada(n); }},
            {B::Final, 73, 18, 17, u'e', true, Rotulado(QStringLiteral("Car: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 73, 35, 17, u'e', true, Rotulado(QStringLiteral("RCA: "), MascaraDosValores("pvparcod", "#0000"))},
            {B::Final, 73, 52, 17, u'e', true, Rotulado(QStringLiteral("MOT: "), MascaraDaNota("nfmotcod", "#0000"))},
            {B::Final, 74, 1, 20, u'e', true,
             [](N n) { return QStringLiteral("Ped.Vardel: ") + QString::number(n.Valor("nfippcodultimo").toInt()); }},
            {B::Final, 74, 21, 50, u'e', true, Rotulado(QStringLiteral("Fantasia: "), DoCliente("parfan"))},
            {B::Final, 75, 1, 20, u'e', true, [](N n) { return QStringLiteral("Ped.Cli.: ") + n.Valor("pvpedcli").toString(); }},
            {B::Final, 75, 21, 50, u'e', true, Rotulado(QStringLiteral("Contato: "), DoCliente("clicontato"))},
            {B::Final, 76, 1, 70, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
        },
    });
    // The same lines as the tax, value and carrier boxes of the closing block, so a form that is
    // continued shows stars where the last one shows amounts. A box that moves there must move
    // here too.
    for (int linha : {57, 60, 64, 67, 70})
        c.push_back({B::Continuacao, linha, 1, 134, u'e', true, Estrelas(134)});
    c.push_back({B::Continuacao, 73, 1, 53, u'e', true,
                 [](N n) { return QStringLiteral("FOLHA ") + MarcaFolhasCondensada(n); }});
    for (int linha : {74, 75, 76})
        c.push_back({B::Continuacao, linha, 1, 70, u'e', true, Estrelas(70)});
    // The stub is needed on every form, and each form closes with one of these two blocks, so it
    // is added to both. The client text fills columns 21 to 112 and the number starts at 113, with
    // no gap between them.
    for (B bloco : {B::Final, B::Continuacao}) {
        c.push_back({bloco, 83, 21, 92, u'e', true, StubClienteCondensada});
        c.push_back({bloco, 83, 113, 22, u'd', true, MascaraDaNota("nfnum", "000000")});
    }
    return c;
}

// The control string ends in 0x58, a form length of 88 lines, and every line used in Campos has to
// stay within it; the stub at 83 is the lowest. As it contains a zero byte, it must remain a
// QByteArrayLiteral, which keeps the bytes that follow.
TRegrasFormulario Regras()
{
    // Layout 23's statements: its client (a party without a client row its own address and a blank contact),
    // installments, items at their sold values and order.
    const TRegrasFormulario& irma = DeclaracaoLayout23().Regras;
    TRegrasFormulario r;
    r.Layout = 35;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC C 88.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x58");
    r.Escritor.Margem = 1;
    // ESC J 5 opens every form, in the file too.
    r.InicioFormulario = QByteArrayLiteral("\x1bJ\x05");
    r.InicioFormularioNoArquivo = true;
    r.FolgaItens = 1;
    r.LinhaItens = 27;
    // Leaves 27 lines for the items, 27 to 53, and puts the continuation mark three lines above
    // the boxes at 57.
    r.LinhaContinua = 54;
    r.ContinuaItens = r.ContinuaMensagens = MarcaContinua(119);
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    // With the one blank of the margin, a full message line ends at form column 136.
    r.Mensagens.Largura = 135;
    // All four statements are copied from layout 23, the installments included, so nothing here
    // limits them to bank slips as layout 32 does. The fields and helpers above read columns by
    // name, for example fpgto and cprpgdvenc, and a renamed column there has to be renamed here.
    r.SQLCliente = irma.SQLCliente;
    r.SQLParcelas = irma.SQLParcelas;
    r.SQLItens = irma.SQLItens;
    r.SQLPedido = irma.SQLPedido;
    r.Transportadora = TTransportadoraFormulario::TransportadorOuMotoristaDaNota;
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout35()
{
    // Built on the first call and kept for the life of the program. The fields must therefore hold
    // nothing that belongs to one note; the note arrives as an argument on each printing.
    static const TDeclaracaoFormulario d{Regras(), Campos()};
    return d;
}

void ImprimirNotaLayout35(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout35(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
