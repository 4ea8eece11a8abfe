// Layout 32: the 96-line invoice form in condensed print, the bank-slip installments from line 21 (as many lines as
// there are), the items from line 28 (elqinf - 1 a form), the continuation at line 62, the closing block from line
// 65 and the stub at line 91. Its table is built on a geometry that layout 33 gives its own form.
#include "FormularioBoleto.h"
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

// Describes an invoice form as data: CamposBoleto turns a geometry of positions into a list of
// fields, each tied to a block and a value function, while Regras supplies the printer control
// bytes, line limits and SQL. DeclaracaoLayout32 joins the two once, and ImprimirNotaLayout32
// hands the result to the shared text printer. The value functions, LinhasFaturaBoleto among them,
// run later and read the note they are given. Layouts 33 and 34 start from the rules built here
// and reuse CamposBoleto, so an edit can move their forms as well.
QStringList LinhasFaturaBoleto(const TNotaFormulario& n, const TFaturaBoleto& f)
{
    TQuery& p = n.Parcelas;
    const int total = p.RecordCount();
    // The lambda reads whichever row `p` stands on and leaves the stepping to LinhasEntradasNota.
    // With no limit set, total + 1 is a ceiling that cannot be reached with three entries to a
    // line: 7 installments need 3 lines against 8 allowed. For note 123 and three rows, a sequence
    // of 2 gives "0123 2/3".
    QStringList linhas = LinhasEntradasNota(p, 3, f.Linhas > 0 ? f.Linhas : total + 1, [&](int sequencia) {
        return AlinharTexto(FormatarCampo(n.Nota[u"nfnum"], "#0000") + u' ' + QString::number(sequencia) + u'/'
                                + QString::number(total),
                            f.Numero, u'd', true)
               + AlinharTexto(DataCampo(p[u"cprpgdvenc"]), f.Vencimento, u'd', true)
               + AlinharTexto(DinheiroNota(p[u"cprpgv"].AsFloat()), f.Valor, u'd', true);
    });
    // With no installments the list is empty and the loop below has nothing to prefix. This blank
    // line makes the form still show the text of Primeira; layout 34 turns it off.
    if (linhas.isEmpty() && f.SemParcelas)
        linhas << QString();
    // The prefix goes in after the columns have been aligned, so it pushes the whole line to the
    // right instead of using up the width of the first column.
    for (int i = 0; i < linhas.size(); ++i)
        linhas[i].prepend(i == 0 ? f.Primeira : f.Demais);
    return linhas;
}

namespace {

using namespace campos;

// CamposBoleto also sends the gross and net weights through this mask, so a change meant for money
// alters them too.
QString Dinheiro(const TField& Campo)
{
    return FormatarCampo(Campo, "#,##0.00");
}

} // namespace

// The value functions outlive this call, because they end up in a static declaration, while
// layouts 33 and 34 pass a temporary geometry. Whatever a lambda needs from `g` must therefore be
// captured by value; a captured reference would dangle by the time the form is printed.
std::vector<TCampoFormulario> CamposBoleto(const TGeometriaBoleto& g)
{
    std::vector<TCampoFormulario> c;
    const auto campo = [&c](B bloco, const TPosicaoBoleto& p, QChar alinhamento,
                            std::function<QString(const TNotaFormulario&)> valor,
                            std::function<bool(const TNotaFormulario&)> quando = {}) {
        // A position with width 0 drops its field, so a geometry can leave one out without a
        // change here. The mark and the installment lines are pushed directly and skip this test.
        if (p.Largura > 0)
            c.push_back({bloco, p.Linha, p.Coluna, p.Largura, alinhamento, true, std::move(valor), std::move(quando)});
    };
    const auto texto = [](const char* coluna) {
        // Only the pointer is captured, so the argument must be a string literal or something else
        // that lasts as long as the program. The same holds for the two helpers below.
        return [coluna](N n) { return n.Cliente[QString::fromLatin1(coluna)].AsString(); };
    };
    const auto transportadora = [](const char* coluna) {
        return [coluna](N n) { return n.Transportadora[QString::fromLatin1(coluna)].AsString(); };
    };
    const auto nota = [](const char* coluna) { return [coluna](N n) { return Dinheiro(n.Nota[QString::fromLatin1(coluna)]); }; };

    // Header, on every form: the "X" at the end of its field for an entry, at its start otherwise (not cut).
    c.push_back({B::Cabecalho, g.Marca.Linha, g.Marca.Coluna, g.Marca.Largura, u'd', false,
                 Fixo(QStringLiteral("X")), EntradaNota});
    // Both marks share one field and differ in alignment. In layout 32 it starts at column 86 and
    // is 19 wide, so an entry's mark lands in column 104 and this one in column 86.
    c.push_back({B::Cabecalho, g.Marca.Linha, g.Marca.Coluna, g.Marca.Largura, u'e', false,
                 Fixo(QStringLiteral("X")), SaidaNota});
    campo(B::Cabecalho, g.Numero, u'd', MascaraDaNota("nfnum", "000000"));
    campo(B::Cabecalho, g.Operacao, u'e', DaNota("opnfdes"));
    campo(B::Cabecalho, g.CFOP, u'c', DosValores("cfop"));
    campo(B::Cabecalho, g.Cliente, u'e', [](N n) {
        return n.Cliente[u"pardes"].AsString() + QStringLiteral(" - ") + n.Cliente[u"cliparcod"].AsString();
    });
    campo(B::Cabecalho, g.Documento, u'c', [](N n) { return DocumentoNota(n.Cliente[u"parcnpjcpf"]); });
    campo(B::Cabecalho, g.Emissao, u'd', DataDaNota("nfdemi"));
    campo(B::Cabecalho, g.Rua, u'e', texto("cliruaent"));
    campo(B::Cabecalho, g.Bairro, u'c', texto("clibaient"));
    campo(B::Cabecalho, g.CEP, u'c', texto("clicepent"));
    campo(B::Cabecalho, g.Saida, u'd', DataDaNota("nfdsai"));
    campo(B::Cabecalho, g.Municipio, u'e', texto("mundes"));
    campo(B::Cabecalho, g.Fone, u'c', texto("clifoneent"));
    campo(B::Cabecalho, g.UF, u'c', texto("munufsigla"));
    campo(B::Cabecalho, g.Inscricao, u'c', texto("parierg"));
    campo(B::Cabecalho, g.Hora, u'd', HoraNota);
    const TFaturaBoleto fatura = g.Fatura;
    // Pushed without `campo`, which would drop it for its width of 0. It has no value function;
    // the last member returns whole lines, already aligned by LinhasFaturaBoleto.
    c.push_back({B::Cabecalho, g.LinhaFatura, g.ColunaFatura, 0, u'e', false, {}, {},
                 [fatura](N n) { return LinhasFaturaBoleto(n, fatura); }});

    // An item line.
    const auto item = [&](const TPosicaoBoleto& p, QChar alinhamento, std::function<QString(const TNotaFormulario&)> v) {
        // The line stored in an item position is ignored and replaced by LinhaItem, which is why
        // the geometries write 0 there. The LinhaItens of the rules repeats the number (28 in both
        // for layout 32), so the two have to move together.
        campo(B::Item, {g.LinhaItem, p.Coluna, p.Largura}, alinhamento, std::move(v));
    };
    item(g.Codigo, u'e', DoItem("nfipprocod"));
    item(g.Descricao, u'e', DoItem("prodes"));
    item(g.CFOPItem, u'd', DoItem("nfigtcfopcod"));
    const bool semOrigem = g.CSTSemOrigem;
    item(g.CST, u'd', [semOrigem](N n) {
        const QString cst = n.Itens[u"nfigtcst"].AsString();
        // Skips the first character and keeps the next two: "060" becomes "60". A code of one
        // character comes out blank.
        return semOrigem ? cst.mid(1, 2) : cst;
    });
    item(g.Unidade, u'd', DoItem("nfipuveun"));
    item(g.Quantidade, u'd', MascaraDoItem("nfiqtde", "#000"));
    item(g.Unitario, u'd', [](N n) { return Dinheiro(n.Itens[u"vun"]); });
    item(g.TotalItem, u'd', [](N n) { return Dinheiro(n.Itens[u"nfivt"]); });
    item(g.Aliquota, u'd', MascaraDoItem("nfialiqicms", "#00"));

    // The closing block of the invoice's last form.
    const char* impostos[] = {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp"};
    const char* valores[] = {"nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc"};
    // Values and boxes are paired by index alone, so the order of the column names must match the
    // order of the boxes in every geometry, left to right.
    for (int i = 0; i < 5; ++i)
        campo(B::Final, g.Impostos[i], u'd', nota(impostos[i]));
    for (int i = 0; i < 5; ++i)
        campo(B::Final, g.Valores[i], u'd', nota(valores[i]));
    campo(B::Final, g.Transportadora, u'e', transportadora("pardes"));
    campo(B::Final, g.Frete, u'd', DosValores("frete"));
    campo(B::Final, g.DocumentoTransportadora, u'c', DocumentoTransportadoraNota);
    campo(B::Final, g.Endereco, u'e', [](N n) {
        return n.Transportadora[u"parrua"].AsString() + u' ' + n.Transportadora[u"parbai"].AsString();
    });
    campo(B::Final, g.MunicipioTransportadora, u'c', transportadora("mundes"));
    campo(B::Final, g.UFTransportadora, u'c', transportadora("munufsigla"));
    campo(B::Final, g.InscricaoTransportadora, u'c', transportadora("parierg"));
    campo(B::Final, g.Soma, u'c', QuantidadeNota);
    campo(B::Final, g.Especie, u'c', Fixo(QStringLiteral("Diversas")));
    campo(B::Final, g.Marcas, u'c', Fixo(QStringLiteral("Diversas")));
    campo(B::Final, g.PesoBruto, u'c', nota("nfpesob"));
    campo(B::Final, g.PesoLiquido, u'c', nota("nfpesol"));
    campo(B::Final, g.Folha, u'e', FolhaNota);
    // The reference fields share this one position and have no line number of their own, so only
    // their order in the list tells them apart. Keep them right after the sheet field; moving a
    // push moves the text on paper.
    TPosicaoBoleto referencia{kLinhaSeguinte, g.Referencias.Coluna, g.Referencias.Largura};
    campo(B::Final, referencia, u'e',
          Rotulado(QStringLiteral("Car.: "), MascaraDaNota("nfpvcarcod", "#0000")));
    campo(B::Final, referencia, u'e', Rotulado(QStringLiteral("Fantasia: "), DoCliente("parfan")));
    campo(B::Final, referencia, u'e', [](N n) { return QStringLiteral("Ped.Cli.: ") + n.Valor("pvpedcli").toString(); });
    campo(B::Final, referencia, u'e', Rotulado(QStringLiteral("Contato: "), DoCliente("clicontato")));
    campo(
        B::Final, referencia, u'e',
        DevolvidaNota(QStringLiteral("Dev.NF:")),
        ComDevolucaoNota);

    // A continued form: stars in place of the totals and references.
    const QString estrelas = EstrelasNota(g.Estrelas.Largura);
    for (int linha : g.LinhasEstrelas)
        campo(B::Continuacao, {linha, g.Estrelas.Coluna, g.Estrelas.Largura}, u'e', [estrelas](N) { return estrelas; });
    campo(B::Continuacao, g.FolhaContinua, u'e', FolhaNota);
    const QString referencias = EstrelasNota(g.EstrelasReferencias.Largura);
    for (int i = 0; i < 6; ++i)
        campo(B::Continuacao, {kLinhaSeguinte, g.EstrelasReferencias.Coluna, g.EstrelasReferencias.Largura}, u'e',
              [referencias](N) { return referencias; });

    // The stub closes both kinds of form; the party's document as stored.
    for (B bloco : {B::Final, B::Continuacao}) {
        campo(bloco, g.Rodape, u'e', [](N n) {
            return QStringLiteral("CNPJ: ") + n.Cliente[u"parcnpjcpf"].AsString() + QStringLiteral("  ") + FantasiaNota(n);
        });
        campo(bloco, g.NumeroRodape, u'd', MascaraDaNota("nfnum", "000000"));
    }
    return c;
}

// Built on the first call and shared afterwards; layout 34 takes a copy before changing it. Each
// triple is line, column and width, and neighbours meet exactly: the mark at column 86 with width
// 19 ends at 104 and the number starts at 105. Widening a field means moving those to its right.
// Fatura and CSTSemOrigem keep their defaults here.
const TGeometriaBoleto& GeometriaLayout32()
{
    static const TGeometriaBoleto g = [] {
        TGeometriaBoleto x;
        x.Marca = {2, 86, 19};
        x.Numero = {2, 105, 32};
        x.Operacao = {8, 1, 39};
        x.CFOP = {8, 40, 9};
        x.Cliente = {12, 1, 82};
        x.Documento = {12, 83, 34};
        x.Emissao = {12, 117, 20};
        x.Rua = {15, 1, 67};
        x.Bairro = {15, 68, 32};
        x.CEP = {15, 100, 16};
        x.Saida = {15, 116, 20};
        x.Municipio = {18, 1, 49};
        x.Fone = {18, 50, 27};
        x.UF = {18, 77, 6};
        x.Inscricao = {18, 83, 33};
        x.Hora = {18, 116, 20};
        x.LinhaFatura = 21;
        x.LinhaItem = 28;
        x.Codigo = {0, 1, 7};
        x.Descricao = {0, 8, 80};
        x.CFOPItem = {0, 88, 5};
        x.CST = {0, 93, 4};
        x.Unidade = {0, 97, 3};
        x.Quantidade = {0, 100, 10};
        x.Unitario = {0, 110, 10};
        x.TotalItem = {0, 120, 14};
        x.Aliquota = {0, 134, 4};
        x.Impostos = {{{65, 1, 24}, {65, 25, 27}, {65, 52, 26}, {65, 78, 26}, {65, 104, 32}}};
        x.Valores = {{{68, 1, 24}, {68, 25, 27}, {68, 52, 26}, {68, 78, 26}, {68, 104, 32}}};
        x.Transportadora = {72, 1, 65};
        x.Frete = {72, 66, 14};
        x.DocumentoTransportadora = {72, 102, 34};
        x.Endereco = {75, 1, 65};
        x.MunicipioTransportadora = {75, 66, 32};
        x.UFTransportadora = {75, 98, 6};
        x.InscricaoTransportadora = {75, 104, 34};
        x.Soma = {77, 1, 14};
        x.Especie = {77, 15, 26};
        x.Marcas = {77, 41, 20};
        x.PesoBruto = {77, 89, 21};
        x.PesoLiquido = {77, 110, 22};
        x.Folha = {80, 1, 70};
        x.Referencias = {0, 1, 70};
        x.Rodape = {91, 29, 89};
        x.NumeroRodape = {91, 118, 19};
        // These are the lines of the tax, value and carrier boxes above. If a box moves, its entry
        // here must follow, or a continued form prints its stars on the wrong line.
        x.LinhasEstrelas = {65, 68, 72, 75, 77};
        x.Estrelas = {0, 1, 134};
        x.FolhaContinua = {80, 1, 53};
        x.EstrelasReferencias = {0, 1, 70};
        return x;
    }();
    return g;
}

namespace {

// The control string contains a zero byte. QByteArrayLiteral takes its length from the literal and
// keeps the bytes after it, where a conversion from a plain char pointer would stop there. Its
// last byte, 0x60, is the form length of 96 lines.
TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 32;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC P, ESC SI, ESC 0, ESC C 96.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x60");
    r.FolgaItens = 1;
    r.LinhaItens = 28;
    r.LinhaContinua = 62;
    r.ContinuaItens = MarcaContinua(119);
    r.ContinuaMensagens = r.ContinuaItens;
    r.Mensagens.TiposComObservacao = {QStringLiteral("DF"), QStringLiteral("AR")};
    r.Mensagens.Largura = 136;
    // Layout 23's client (with its contact), items and order statements; the installments of bank slips only.
    const TRegrasFormulario& irma = DeclaracaoLayout23().Regras;
    // Copied from layout 23, so a change to its statements reaches this form and those built on
    // it. CamposBoleto looks columns up by name, such as parfan and clicontato, and these
    // statements must go on returning them.
    r.SQLCliente = irma.SQLCliente;
    r.SQLItens = irma.SQLItens;
    r.SQLPedido = irma.SQLPedido;
    // The inner join on tctdoc = 'BO' removes other kinds of installment before they are counted,
    // so the "2/3" in LinhasFaturaBoleto numbers bank slips only, in the order given here. A null
    // cprpgsta fails the <> test as well, and its row is left out.
    r.SQLParcelas = QStringLiteral(
        "Select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,cast(case when tctdoc='CH' then 'CH/DH' else tctdoc end as "
        "varchar(5)) as fpgto,tcdes from cpr join cprpg on cprtipo='CRC' and cprdocnum = :0 and cprdocserie = :1 and "
        "cprparcod = :2 and cprempparcod = :3 and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and "
        "cprpgsta <> 'D' join tc on tccod = cprpgtccod and tctdoc = 'BO' order by cprpgcprcod,cprpgcod");
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout32()
{
    // Rules and fields are built once, on first use. Layouts 33 and 34 copy these rules while
    // building their own, so they inherit any rule they do not overwrite.
    static const TDeclaracaoFormulario d{Regras(), CamposBoleto(GeometriaLayout32())};
    return d;
}

void ImprimirNotaLayout32(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout32(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
