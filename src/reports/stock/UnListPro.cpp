/*
 * Prints the product listing as fixed-width text with printer control codes. The print button asks
 * for a destination, opens a text run and lets EscreverListagem write one copy into it. The
 * listing reads the company's stock rows in address order and starts a new page when the aisle or
 * the supplier changes or the page is full.
 */
#include "UnListPro.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QDir>

namespace tavoren {

TFormListPro::TFormListPro(QWidget* parent) : TFormBase(parent)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormListPro(), {});
}

void TFormListPro::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

namespace {

// Pads to n characters but cuts longer text only when cortar is true; without it, a long value
// pushes the later columns to the right.
QString esquerda(const QString& t, int n, bool cortar = false) { return (cortar ? t.left(n) : t).leftJustified(n, u' '); }
QString direita(const QString& t, int n) { return t.rightJustified(n, u' '); }

constexpr int kLinhasPagina = 66;

} // namespace

// The lambdas below share linhas, pagina and the current group by reference, so they must run in
// the order heading, aisle, supplier. The printer set-up bytes contain a zero, which is why their
// length of 9 is given explicitly.
void TFormListPro::EscreverListagem(TImpressaoTexto& saida)
{
    const QDateTime agora = ObterDataHoraServidor();
    const QString empresa = ObterNomeEmpresa();
    // The joins are inner: a product without a supplier link, brand or segment is not listed, and
    // one with two suppliers gives two rows.
    TQuery q(QStringLiteral(
        "select estend, parcod, pardes, procod, cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as des, "
        "prounem from est join pro on estempparcod = :0 and estprocod = procod join seg on segcod = prosegcod join "
        "marcas on marcascod = promarcascod join sseg on ssegcod = prossegcod join fpe on fpeprocod = procod and "
        "fpeempparcod = estempparcod join par on parcod = fpeforparcod order by estend, parcod, des"));
    q.Open(Sessao().Empresa);
    int pagina = 1, linhas = 0;
    QString rua, fornecedor, fornecedorDes;
    // Takes the group from the first row, because the first headings are written before the loop.
    // With no rows the headings still print, with aisle and supplier blank.
    if (!q.IsEmpty()) {
        q.First();
        rua = q[u"estend"].AsString().left(1);
        fornecedor = q[u"parcod"].AsString();
        fornecedorDes = q[u"pardes"].AsString();
    }
    const QString regra(80, u'=');
    const auto linha = [&](const QString& t) {
        saida.Linha(t);
        ++linhas;
    };
    // Writes four lines straight to the output and then sets the count to 4. The columns add up to
    // 80, the width of the rule: 45 + 15 + 9 + 11 in the first line.
    const auto cabecalho = [&] {
        saida.Linha(QStringLiteral("\x1bP") + esquerda(empresa, 45) + direita(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(pagina, 4, 10, QLatin1Char('0')), 15)
                    + QStringLiteral(" Emissao:") + direita(agora.toString(QStringLiteral("dd/MM/yyyy")), 11));
        saida.Linha(esquerda(QStringLiteral("Listagem de produtos"), 60) + direita(QStringLiteral("Hora...:"), 9)
                    + direita(agora.toString(QStringLiteral("hh:mm:ss")), 11));
        saida.Linha(esquerda(QStringLiteral(" "), 60) + direita(QStringLiteral("Usuario:"), 9)
                    + direita(Sessao().Login.toUpper(), 11));
        saida.Linha(regra);
        linhas = 4;
    };
    // Declared empty first because the two blocks call it and it calls them; it is assigned before
    // the first block runs.
    std::function<void()> novaPagina;
    const auto blocoRua = [&] {
        if (linhas + 3 > kLinhasPagina)
            return novaPagina();
        linha(QString());
        linha(QStringLiteral("Rua : ") + rua);
        linha(regra);
    };
    const auto blocoFornecedor = [&] {
        if (linhas + 3 > kLinhasPagina)
            return novaPagina();
        linha(QString());
        linha(fornecedor.isEmpty() ? QStringLiteral("Fornecedor : ") : QStringLiteral("Fornecedor : ") + fornecedor + u' ' + fornecedorDes);
        linha(regra);
        linha(QString());
        linha(esquerda(QStringLiteral("Endereco"), 10) + esquerda(QStringLiteral("Descricao"), 50)
              + esquerda(QStringLiteral("Codigo"), 10) + esquerda(QStringLiteral("UN"), 3) + esquerda(QStringLiteral("Qtde"), 7));
    };
    // A fresh page uses 12 lines (4 of heading, 3 for the aisle, 5 for the supplier), which leaves
    // 54 of the 66 for products.
    novaPagina = [&] {
        saida.Bytes(QByteArray(1, '\x0c'));
        ++pagina;
        cabecalho();
        blocoRua();
        blocoFornecedor();
    };
    // The printer's set-up: letter quality off, 10 characters an inch, condensed off, lines of 1/6 inch.
    saida.Preparar(QByteArray("\x1bx\x00\x1bP\x1b\x12\x1b" "2", 9));
    cabecalho();
    blocoRua();
    blocoFornecedor();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString r = q[u"estend"].AsString().left(1), p = q[u"parcod"].AsString();
        // Compares with the row before. The group variables must change before novaPagina, which
        // prints them in its headings.
        if (r != rua || p != fornecedor) {
            rua = r;
            fornecedor = p;
            fornecedorDes = q[u"pardes"].AsString();
            novaPagina();
        }
        if (linhas + 1 > kLinhasPagina)
            novaPagina();
        // Cells are cut to 10, 50, 10 and 3 characters to stay under their headings; code 123
        // prints as 000000123 plus a space.
        linha(esquerda(q[u"estend"].AsString(), 10, true) + esquerda(q[u"des"].AsString(), 50, true)
              + esquerda(FormatFloat(QStringLiteral("000000000"), q[u"procod"].AsInteger()), 10, true)
              + esquerda(q[u"prounem"].AsString(), 3, true) + QString(7, u'_'));
    }
    saida.Linha(QString(143, u'='));
}

void TFormListPro::tbGerarClick()
{
    // An empty list means no printer was chosen, and nothing is printed. Item 3 is the number of
    // copies; a missing or zero value becomes 1.
    const QVariantList escolha = MostrarEscolhaImpressora(QString()).toList();
    if (escolha.isEmpty())
        return;
    MostrarAguarde(1);
    // The destructor closes the wait window on the way out, even if the listing throws.
    struct TVolta {
        ~TVolta() { FecharAguarde(); }
    } volta;
    // The page numbers restart in each copy, so every copy is the same text.
    TImpressaoTexto saida(escolha.value(0).toString(), QStringLiteral("Listagem de produtos.txt"),
                          qMax(1, escolha.value(3).toInt()));
    EscreverListagem(saida);
    saida.Fechar();
}

} // namespace tavoren
