/*
 * Supplies the readers and ready-made rows that the layouts' position tables are built from. A
 * factory such as DaNota runs when a table is built and returns a function that looks at the
 * invoice only when called, so the same row serves whichever invoice and item is current. Plain
 * functions such as NumeroNota have the reader's signature and can stand in a row directly, as the
 * yes/no functions can as its condition. The shapes combine readers, positions and conditions into
 * rows, and JuntarCampos chains them into one table.
 */
#include "CamposFormulario.h"

#include "NotaFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/FormatoNumero.h"

#include <stdexcept>

namespace tavoren {

using N = const TNotaFormulario&;

TLeitorFormulario DaNota(const char* Coluna)
{
    // The lambda keeps the pointer, not a copy of the name, so the name must outlive the table; a
    // string literal does. The same holds for the column, value and mask names of the other
    // factories.
    return [Coluna](N n) { return n.Nota[Coluna].AsString(); };
}

TLeitorFormulario DoCliente(const char* Coluna)
{
    return [Coluna](N n) { return n.Cliente[Coluna].AsString(); };
}

TLeitorFormulario DoItem(const char* Coluna)
{
    return [Coluna](N n) { return n.Itens[Coluna].AsString(); };
}

TLeitorFormulario DaTransportadora(const char* Coluna)
{
    return [Coluna](N n) { return n.Transportadora[Coluna].AsString(); };
}

TLeitorFormulario DosValores(const char* Nome)
{
    return [Nome](N n) { return n.Valor(Nome).toString(); };
}

QString TextoValorNota(N n, const char* Nome)
{
    return n.Valor(Nome).toString();
}

QString MascaraValorNota(N n, const char* Nome, const char* Mascara)
{
    return FormatFloat(QString::fromLatin1(Mascara), n.Valor(Nome).toDouble());
}

TLeitorFormulario MascaraDosValores(const char* Nome, const char* Mascara)
{
    return [Nome, Mascara](N n) { return MascaraValorNota(n, Nome, Mascara); };
}

QString DinheiroNota(N n, const char* Coluna)
{
    return FormatarCampo(n.Nota[Coluna], "#,##0.00");
}

TLeitorFormulario DinheiroDaNota(const char* Coluna)
{
    return MascaraDaNota(Coluna, "#,##0.00");
}

TLeitorFormulario DinheiroDoItem(const char* Coluna)
{
    return MascaraDoItem(Coluna, "#,##0.00");
}

TLeitorFormulario MascaraDaNota(const char* Coluna, const char* Mascara)
{
    return [Coluna, Mascara](N n) { return FormatarCampo(n.Nota[Coluna], Mascara); };
}

TLeitorFormulario MascaraDoItem(const char* Coluna, const char* Mascara)
{
    return [Coluna, Mascara](N n) { return FormatarCampo(n.Itens[Coluna], Mascara); };
}

TLeitorFormulario DataDaNota(const char* Coluna)
{
    return [Coluna](N n) { return DataCampo(n.Nota[Coluna]); };
}

TLeitorFormulario Fixo(const QString& Texto)
{
    return [Texto](N) { return Texto; };
}

TLeitorFormulario Estrelas(int Quantidade)
{
    // The stars are made once, when the table is built, and then returned unchanged for any
    // invoice.
    return Fixo(EstrelasNota(Quantidade));
}

TLeitorFormulario Rotulado(const QString& Rotulo, TLeitorFormulario Leitor)
{
    // The label is printed even when the reader gives an empty text, so a row that should vanish
    // without its data needs a condition.
    return [Rotulo, Leitor = std::move(Leitor)](N n) { return Rotulo + Leitor(n); };
}

QString NumeroNota(N n)
{
    return FormatarCampo(n.Nota[u"nfnum"], "000000");
}

QString NumeroSerieNota(N n)
{
    return NumeroNota(n) + u'-' + n.Nota[u"nfserie"].AsString();
}

QString ClienteNota(N n)
{
    return n.Cliente[u"pardes"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

QString FantasiaNota(N n)
{
    return n.Cliente[u"parfan"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
}

QString DocumentoClienteNota(N n)
{
    return FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString());
}

QString DocumentoTransportadoraNota(N n)
{
    return DocumentoNota(n.Transportadora[u"parcnpjcpf"]);
}

QString EnderecoTransportadoraNota(N n)
{
    // The comma is written even when both columns are empty; ComTransportadoraNota is the
    // condition that tells whether there is a carrier.
    return n.Transportadora[u"parrua"].AsString() + QStringLiteral(", ") + n.Transportadora[u"parbai"].AsString();
}

QString RuaEBairroTransportadoraNota(N n)
{
    return n.Transportadora[u"parrua"].AsString() + u' ' + n.Transportadora[u"parbai"].AsString();
}

TLeitorFormulario DevolvidaNota(const QString& Rotulo)
{
    return [Rotulo](N n) {
        return Rotulo + FormatarCampo(n.Nota[u"nfdevnum"], "#000000") + u'-' + n.Nota[u"nfdevserie"].AsString();
    };
}

TLeitorFormulario VendedorNota(const QString& Rotulo)
{
    return [Rotulo](N n) {
        // "pardes" here is the seller's name among the invoice's values, not the client's column
        // of the same name that ClienteNota reads.
        return Rotulo + TextoValorNota(n, "pardes") + QStringLiteral(" - Cel.: ") + TextoValorNota(n, "parcel");
    };
}

QString MarcaContinua(int Antes, int Depois)
{
    // The mark takes Antes + 10 + Depois characters: MarcaContinua(10) gives 26 with the default
    // six stars at the end.
    return QString(Antes, u'*') + QStringLiteral(" Continua ") + QString(Depois, u'*');
}

QString HoraNota(N n)
{
    return n.Hora;
}

QString QuantidadeNota(N n)
{
    // Calls the DinheiroNota overload that takes the number itself, not the one above that takes
    // an invoice and a column.
    return DinheiroNota(n.SomaQuantidade);
}

bool EntradaNota(N n)
{
    // Trimmed so that a padded "E " still counts as an entry; an empty or other value makes
    // SaidaNota true.
    return n.Nota[u"opnfnat"].AsString().trimmed() == QLatin1String("E");
}

bool SaidaNota(N n)
{
    return !EntradaNota(n);
}

bool ComCargaNota(N n)
{
    return n.Nota[u"nfpvcarcod"].AsInteger() > 0;
}

bool SemCargaNota(N n)
{
    return !ComCargaNota(n);
}

bool ComDevolucaoNota(N n)
{
    return n.Nota[u"nfdevnum"].AsInteger() > 0;
}

bool ComTransportadoraNota(N n)
{
    return n.Transportadora[u"parcod"].AsInteger() > 0;
}

bool ComParcelasNota(N n)
{
    return !n.Parcelas.IsEmpty();
}

std::vector<TCampoFormulario> MarcaEntradaSaida(int Linha, int Coluna, int Largura, bool Cortar)
{
    const TLeitorFormulario x = Fixo(QStringLiteral("X"));
    // Both rows share one place and their conditions exclude each other, so one X prints per
    // invoice: in a width of 3 it stands third for an entry and first for an exit.
    return {{TBlocoFormulario::Cabecalho, Linha, Coluna, Largura, u'd', Cortar, x, EntradaNota},
            {TBlocoFormulario::Cabecalho, Linha, Coluna, Largura, u'e', Cortar, x, SaidaNota}};
}

namespace {

std::vector<TCampoFormulario> LinhaDinheiro(TBlocoFormulario Bloco, int Linha, const std::array<const char*, 5>& Colunas,
                                            std::initializer_list<TPosicaoCampo> Posicoes)
{
    // The loop below walks the positions by a bare pointer in step with the columns: with fewer
    // than five it would read past the list, and with more the extra ones would be dropped
    // silently.
    if (Posicoes.size() != Colunas.size())
        throw std::logic_error("a line of the invoice's money takes the five positions of its columns");
    std::vector<TCampoFormulario> c;
    const TPosicaoCampo* p = Posicoes.begin();
    for (const char* coluna : Colunas) {
        c.push_back({Bloco, Linha, p->Coluna, p->Largura, u'd', true, DinheiroDaNota(coluna)});
        ++p;
    }
    return c;
}

} // namespace

std::vector<TCampoFormulario> ImpostosNota(TBlocoFormulario Bloco, int Linha, std::initializer_list<TPosicaoCampo> Posicoes)
{
    // The order is the contract: the first position given receives nfbcicms, the last nfvp.
    return LinhaDinheiro(Bloco, Linha, {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp"}, Posicoes);
}

std::vector<TCampoFormulario> TotaisNota(TBlocoFormulario Bloco, int Linha, std::initializer_list<TPosicaoCampo> Posicoes)
{
    return LinhaDinheiro(Bloco, Linha, {"nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc"}, Posicoes);
}

std::vector<TCampoFormulario> EstrelasNasLinhas(TBlocoFormulario Bloco, std::initializer_list<int> Linhas, int Coluna,
                                                int Largura)
{
    std::vector<TCampoFormulario> c;
    for (int linha : Linhas)
        c.push_back({Bloco, linha, Coluna, Largura, u'e', true, Estrelas(Largura)});
    return c;
}

QString SQLClienteContatoNota()
{
    // The first half of the union takes clients with their delivery address; the second takes
    // parties found in par but not in cli, with their own address and fixed values for what only a
    // client has. Column names come from the first half, so both must keep the same order and
    // matching types, hence the casts. The municipality joins are inner ones: a party needs its
    // row in mun to be returned.
    return QStringLiteral(
        "Select cliparcod,pardes,parcnpjcpf,parierg,parfan,cliruaent,clibaient,clicepent,mundes,clifoneent,munufsigla,"
        "clicontricms,cliloccod,clicontato,clihoraent,sabado From par join (select cliparcod,cliruaent,clibaient,"
        "clicepent,mundes,clifoneent,munufsigla,clicontricms,cliloccod,clicontato,clihoraent,cast(case when "
        "clientsab='S' then 'SIM' else 'NAO' end as char(3)) as sabado  from cli join mun on climuncodent=muncod union "
        "(select p.parcod,p.parrua,p.parbai,p.parcep,mundes,p.parfone,munufsigla,'S' as c,0 as l,cast(' ' as "
        "varchar(40)) as contato,cast(' ' as varchar(40)) as h,cast('NAO' as char(3)) as s from par as p join mun on "
        "p.parmuncod=muncod join (select parcod from par except select cliparcod from cli) as p2 on "
        "p.parcod=p2.parcod)) as m on m.cliparcod=parcod where parcod = :0");
}

QString SQLItensVendidosNota()
{
    // Inside the expressions nfivt is the stored column, not the result of the same name: with
    // nfiqtde 4, nfivt 100 and nfi_val_vendido 30, vun is 25 and the returned nfivt 120. The case
    // avoids dividing by a zero quantity. "is not distinct from" also matches null with null, so
    // an item without a segment code still finds its product, and the left join keeps items
    // without a gt row. nfiseq settles the order of equal descriptions.
    return QStringLiteral(
        "select nfipprocod,prodes,nfigtcst,nfipuveun,nfiqtde,"
        "(case when nfiqtde = 0 then 0 else nfivt/nfiqtde end) as vun,(nfi_val_vendido*nfiqtde) as nfivt,"
        "nfialiqicms,proref,nfippcod,nfigtcfopcod,gtlegenda from nfi join vw_produto on nfinfnum = :0 and "
        "nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = procod and "
        "uvessegcod is not distinct from nfipuvessegcod and estempparcod = nfinfempparcod "
        "left join gt on nfigtcod=gtcod Order by prodes, nfiseq");
}

std::vector<TCampoFormulario> JuntarCampos(std::initializer_list<std::vector<TCampoFormulario>> Partes)
{
    std::vector<TCampoFormulario> c;
    for (const auto& p : Partes)
        c.insert(c.end(), p.begin(), p.end());
    return c;
}

} // namespace tavoren
