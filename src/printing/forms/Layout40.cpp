// Layout 40: layout 37's preparation on layout 35's run, on a 90-line form without margin; the outgoing "X" before
// the number, the incoming one on the line below; the plate's and the carrier's state letter by letter in their
// boxes; three reference lines and the number on the stub without zeros.
#include "FamiliaCondensada.h"
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// Pads a code to at least four digits: 57 gives "0057", 0 gives "0000", and 12345 keeps all five.
QString Quatro(double v)
{
    return FormatFloat(QStringLiteral("#0000"), v);
}
// The letter `i` (0 or 1) of a state, for its box (none when the state is shorter).
QString Letra(const QString& Estado, int i)
{
    // Outer blanks are dropped first, so a padded state still yields its own letters: "SP " gives
    // "S" for 0 and "P" for 1.
    const QString e = Estado.trimmed();
    // Only the upper bound is tested, so `i` must not be negative. A one-letter or empty state
    // leaves the remaining box blank.
    return i < e.size() ? QString(e.at(i)) : QString();
}

std::vector<TCampoFormulario> Campos()
{
    std::vector<TCampoFormulario> c = {
        {B::Cabecalho, 7, 94, 3, u'd', false, Fixo(QStringLiteral("X")), SaidaCondensada},
        {B::Cabecalho, 7, 97, 53, u'd', true, MascaraDaNota("nfnum", "000000")},
        {B::Cabecalho, 9, 94, 3, u'd', false, Fixo(QStringLiteral("X")), SemSaidaCondensada},
        {B::Cabecalho, 14, 1, 28, u'e', true, DaNota("opnfdes")},
        {B::Cabecalho, 14, 30, 11, u'c', true, DosValores("cfop")},
        {B::Cabecalho, 17, 19, 100, u'e', true, ClienteNota},
        {B::Cabecalho, 17, 121, 30, u'c', true, DataDaNota("nfdemi")},
        {B::Cabecalho, 19, 10, 109, u'e', true, DoCliente("cliruaent")},
        {B::Cabecalho, 21, 9, 26, u'e', true, DoCliente("mundes")},
        {B::Cabecalho, 21, 36, 30, u'c', true, DoCliente("clifoneent")},
        {B::Cabecalho, 21, 67, 40, u'c', true, DoCliente("clibaient")},
        {B::Cabecalho, 21, 109, 11, u'c', true, DoCliente("munufsigla")},
        {B::Cabecalho, 22, 1, 45, u'c', true, DocumentoClienteNota},
        {B::Cabecalho, 22, 47, 45, u'c', true, DoCliente("parierg")},
        {B::Cabecalho, 22, 93, 26, u'c', true, DoCliente("clicepent")},
        {B::Cabecalho, 25, 1, 0, u'e', false, [](N n) { return QStringLiteral("    ") + ParcelasCondensadas(n, 4); }},

        {B::Item, 31, 1, 7, u'e', true, MascaraDoItem("nfipprocod", "#0000")},
        {B::Item, 31, 10, 6, u'd', true, MascaraDoItem("nfiqtde", "#000")},
        {B::Item, 31, 19, 8, u'c', true, DoItem("nfipuveun")},
        {B::Item, 31, 28, 63, u'e', true, DoItem("prodes")},
        {B::Item, 31, 92, 6, u'd', true, DoItem("nfigtcfopcod")},
        {B::Item, 31, 99, 7, u'd', true, DoItem("nfigtcst")},
        {B::Item, 31, 107, 14, u'd', true, DinheiroDoItem("vun")},
        {B::Item, 31, 123, 17, u'd', true, DinheiroDoItem("nfivt")},
        {B::Item, 31, 142, 5, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

        {B::Final, 66, 1, 23, u'd', true, DinheiroDaNota("nfbcicms")},
        {B::Final, 66, 25, 22, u'd', true, DinheiroDaNota("nfvicms")},
        {B::Final, 66, 48, 37, u'd', true, DinheiroDaNota("nfbcicmssub")},
        {B::Final, 66, 86, 29, u'd', true, DinheiroDaNota("nfvicmssub")},
        {B::Final, 66, 116, 33, u'd', true, DinheiroDaNota("nfvp")},
        {B::Final, 68, 1, 23, u'd', true, DinheiroDaNota("nfvf")},
        {B::Final, 68, 25, 22, u'd', true, DinheiroDaNota("nfvs")},
        {B::Final, 68, 48, 37, u'd', true, DinheiroDaNota("nfvodesp")},
        {B::Final, 68, 86, 29, u'd', true, DinheiroDaNota("nfvipi")},
        {B::Final, 68, 116, 33, u'd', true, DinheiroDaNota("nfvc")},
        {B::Final, 72, 1, 54, u'e', true, DaTransportadora("pardes")},
        {B::Final, 72, 56, 4, u'd', true, DosValores("frete")},
        {B::Final, 72, 77, 21, u'd', true, DosValores("veiplaca")},
        {B::Final, 72, 105, 5, u'c', true, [](N n) { return Letra(n.Valor("veiufplaca").toString(), 0); }},
        {B::Final, 72, 110, 5, u'c', true, [](N n) { return Letra(n.Valor("veiufplaca").toString(), 1); }},
        {B::Final, 72, 116, 36, u'c', true, DocumentoTransportadoraNota},
        {B::Final, 74, 1, 54, u'e', true, RuaEBairroTransportadoraNota},
        {B::Final, 74, 56, 42, u'c', true, DaTransportadora("mundes")},
        {B::Final, 74, 105, 5, u'c', true, [](N n) { return Letra(n.Transportadora[u"munufsigla"].AsString(), 0); }},
        {B::Final, 74, 110, 5, u'c', true, [](N n) { return Letra(n.Transportadora[u"munufsigla"].AsString(), 1); }},
        {B::Final, 74, 116, 36, u'c', true, DaTransportadora("parierg")},
        {B::Final, 76, 1, 11, u'c', true, QuantidadeNota},
        {B::Final, 76, 13, 23, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 76, 37, 18, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 76, 77, 39, u'c', true, DinheiroDaNota("nfpesob")},
        {B::Final, 76, 117, 36, u'c', true, DinheiroDaNota("nfpesol")},
        {B::Final, 79, 1, 89, u'e', true, [](N n) {
             // First of three lines, 79 to 81, each 89 wide, that carry what layout 37 puts on a
             // single line.
             return QStringLiteral("FOLHA:") + MarcaFolhasCondensada(n) + QStringLiteral(" Fant:") + n.Cliente[u"parfan"].AsString();
         }},
        {B::Final, 80, 1, 89, u'e', true, [](N n) {
             // Load, seller and driver are padded to four digits but the order is not: with 57 in
             // both, the line reads "Car:0057" and "Ped.:57". A seller or order value that is
             // empty reads as zero and prints "0000" or "0".
             return QStringLiteral("Car:") + Quatro(n.Nota[u"nfpvcarcod"].AsFloat()) + QStringLiteral(" RCA:")
                    + Quatro(n.Valor("pvparcod").toDouble()) + QStringLiteral(" MOT:") + Quatro(n.Nota[u"nfmotcod"].AsFloat())
                    + QStringLiteral(" Ped.:") + QString::number(n.Valor("nfippcodultimo").toInt());
         }},
        {B::Final, 81, 1, 89, u'e', true, [](N n) {
             // A returned invoice takes the place of the client's order on this line, so the two
             // never show together. Number 4321 of series 1 gives "Dev.NF:004321-1".
             if (n.Nota[u"nfdevnum"].AsInteger() > 0)
                 return QStringLiteral("Dev.NF:") + CampoNotaCondensada(n, "nfdevnum", "#000000") + u'-' + n.Nota[u"nfdevserie"].AsString();
             // Both labels print even when the order or the contact is empty.
             return QStringLiteral("Ped.Cli.:") + n.Valor("pvpedcli").toString() + QStringLiteral(" Contato: ")
                    + n.Cliente[u"clicontato"].AsString();
         }},
    };
    // Stars cover the lines where the closing block has totals, carrier and volumes, so a
    // continued form shows none of them. The line numbers repeat those of the closing entries and
    // must change with them.
    for (int linha : {66, 68, 72, 74, 76})
        c.push_back({B::Continuacao, linha, 1, 150, u'e', true, [](N) { return QString(150, u'*'); }});
    c.push_back({B::Continuacao, 79, 1, 89, u'e', true,
                 [](N n) { return QStringLiteral("FOLHA ") + MarcaFolhasCondensada(n); }});
    for (B bloco : {B::Final, B::Continuacao}) {
        c.push_back({bloco, 85, 1, 0, u'e', false, [](N n) { return QString::number(n.Nota[u"nfnum"].AsInteger()); }});
        c.push_back({bloco, 89, 36, 85, u'e', true, StubClienteCondensada});
    }
    return c;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout40()
{
    // Built on the first call and shared by reference from then on; the changes inside the lambda
    // are made before it becomes const.
    static const TDeclaracaoFormulario d = [] {
        // The 90 becomes the last byte of the control string, 0x5A, and has to match the form the
        // entries in Campos are laid out for.
        TDeclaracaoFormulario l{RegrasCondensadaElite(40, 90), Campos()};
        TRegrasFormulario& r = l.Regras;
        // Replaces the margin copied from layout 35; with zero, the columns in Campos are the
        // page's own.
        r.Escritor.Margem = 0;
        // Has to equal the form line of the item entries above.
        r.LinhaItens = 31;
        // Leaves the continuation mark below the items and three lines above the closing block at
        // 66.
        r.LinhaContinua = 63;
        // 136 stars and the nine characters of " Continua" make 145, for items and messages alike.
        r.ContinuaItens = r.ContinuaMensagens = QString(136, u'*') + QStringLiteral(" Continua");
        l.PrepararNota = PrepararVeiculoCondensada;
        return l;
    }();
    return d;
}

void ImprimirNotaLayout40(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    // Everything that sets this layout apart is in the declaration; the selection, observation,
    // printer and count flag are passed on unchanged.
    ImprimirFormularioTexto(DeclaracaoLayout40(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
