// Layout 7: the order slip in condensed elite on plain continuous paper of 33-line pages, whole lines of 127
// columns. It keeps a line counter of its own (the header sets it to 8, or 9 with the supply line, whatever it
// wrote): an item line that finds it at 27 or more goes to a new page after a line of "-" (the header and the item
// heading again, the payment conditions not). Every slip and every page break end with a form feed and a line end,
// also in the file.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "PedidoFormulario.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// A header field: its line leaves the counter alone.
TCampoFormulario Cabecalho(int Linha, int Coluna, int Largura, bool Cortar,
                           std::function<QString(const TNotaFormulario&)> Valor, int Conta = 0, int Fixa = -1)
{
    TCampoFormulario c{B::Cabecalho, Linha, Coluna, Largura, u'e', Cortar, std::move(Valor)};
    c.Conta = Conta;
    c.Fixa = Fixa;
    return c;
}
TCampoFormulario Conta(TCampoFormulario c, int Conta)
{
    c.Conta = Conta;
    return c;
}
bool PrimeiraPagina(N n)
{
    return n.Folha == 1;
}

std::vector<TCampoFormulario> Campos()
{
    const auto texto = [](const char* t) { return [t](N) { return QString::fromLatin1(t); }; };
    return JuntarCampos({
        {
            // H1 to H3.
            Cabecalho(0, 1, 67, false, [](N n) { return QStringLiteral("PEDIDO: ") + NumeroPedido(n, "pedido", "0000000"); }),
            Cabecalho(M, 68, 45, false, [](N n) { return QStringLiteral("DATA DE EMISSAO: ") + DataCampo(n.Nota[u"nfdemi"]); }),
            Cabecalho(M, 113, 0, false, [](N n) { return QStringLiteral("HORA: ") + n.Hora; }),
            Cabecalho(0, 1, 67, true, [](N n) { return QStringLiteral("Op: ") + OperacaoPedido(n); }),
            Cabecalho(M, 68, 45, false,
                      Rotulado(QStringLiteral("CARREGAMENTO: "), MascaraDaNota("nfpvcarcod", "0000000"))),
            Cabecalho(M, 113, 0, false, Rotulado(QStringLiteral("PESO: "), MascaraDaNota("nfpesob", "#,##0.00"))),
            Cabecalho(0, 1, 67, true, VendedorPedido),
            Cabecalho(M, 68, 48, false, Rotulado(QStringLiteral("CONTROLE: "), MascaraDaNota("nfnum", "000000"))),
            // H4 to H7, the counter at 8 after them.
            Cabecalho(0, 1, 0, false, texto(" ")),
            Cabecalho(0, 1, 20, true,
                      [](N n) { return QStringLiteral("CLIENTE: ") + FormatarCampo(n.Cliente[u"cliparcod"], "000000000"); }),
            Cabecalho(M, 21, 47, true, Rotulado(QStringLiteral(" - "), DoCliente("pardes"))),
            Cabecalho(M, 68, 30, true, Rotulado(QStringLiteral("ENDERECO: "), DoCliente("cliruaent"))),
            Cabecalho(M, 98, 0, false, [](N n) { return u' ' + n.Cliente[u"clibaient"].AsString(); }),
            Cabecalho(0, 1, 67, false, Rotulado(QStringLiteral("NOME FANTASIA: "), DoCliente("parfan"))),
            Cabecalho(M, 68, 15, true, Rotulado(QStringLiteral("CIDADE: "), DoCliente("mundes"))),
            Cabecalho(M, 83, 10, false, [](N n) { return u'-' + n.Cliente[u"munufsigla"].AsString(); }),
            Cabecalho(M, 93, 15, false, Rotulado(QStringLiteral("CEP: "), DoCliente("clicepent"))),
            Cabecalho(M, 108, 23, false, Rotulado(QStringLiteral("FONE: "), DoCliente("clifoneent"))),
            Cabecalho(0, 1, 37, false, [](N n) {
                return QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.Cliente[u"parcnpjcpf"].AsString());
            }, 0, 8),
            Cabecalho(M, 38, 30, false, Rotulado(QStringLiteral("I.E.: "), DoCliente("parierg"))),
            Cabecalho(M, 68, 0, false, LocalidadePedido),
            // H8, then ESC 0 (1/8 inch from there on).
            {B::Cabecalho, 0, 1, 0, u'e', false,
             [](N n) { return n.Valor("abastecimento").toString() + QStringLiteral("\x1b" "0"); },
             [](N n) { return !n.Valor("abastecimento").toString().isEmpty(); }},

            // The payment conditions, on the first page only: P1 to P3 count 2, each installment line 1.
            {B::Cabecalho, 0, 1, 0, u'e', false, texto(" "), PrimeiraPagina, {}, 0},
            {B::Cabecalho, 0, 1, 0, u'e', false, texto("COND. PAGAMENTO"), PrimeiraPagina, {}, 0},
            {B::Cabecalho, 0, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }, PrimeiraPagina, {}, 2},
            {B::Cabecalho, 0, 1, 0, u'e', false, {}, PrimeiraPagina, [](N n) { return LinhasParcelasPedido(n.Parcelas, 3); }},

            // The item heading, I1 to I3 counting 3.
            Cabecalho(0, 1, 0, false, [](N) { return SeparadorPedido(); }),
            Cabecalho(0, 1, 12, false, texto("QUANTIDADE")),
            Cabecalho(M, 13, 51, false, texto("DESCRICAO")),
            Cabecalho(M, 64, 9, false, texto("UNIDADE")),
            Cabecalho(M, 73, 11, false, texto("CODIGO")),
            Cabecalho(M, 84, 11, false, texto("REFERENCIA")),
            {B::Cabecalho, M, 95, 13, u'd', false, texto("PR.UNIT.")},
            {B::Cabecalho, M, 108, 13, u'd', false, texto("PR.TOTAL")},
            {B::Cabecalho, M, 121, 6, u'c', false, texto("CFOP")},
            Cabecalho(0, 1, 0, false, texto(" "), 3),
        },
        // An item line, no field cut.
        CamposItemPedido("#,##0.00"),
        {
            // T1, T2: the items since the last header.
            Conta({B::Final, 0, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }}, 0),
            Conta({B::Final, 0, 1, 47, u'e', false,
                   [](N n) { return QStringLiteral("QTDE DE ITENS: ") + FormatFloat(QStringLiteral("0000"), n.LinhasItensFormulario); }},
                  2),
            {B::Final, M, 48, 79, u'd', false,
             Rotulado(QStringLiteral("VALOR TOTAL: "), MascaraDaNota("nfvc", "#,##0.00"))},
            // O1 to O3.
            Conta({B::Final, 0, 1, 0, u'e', false, texto(" ")}, 0),
            Conta({B::Final, 0, 1, 0, u'e', false, texto(" Observacao:")}, 2),
            {B::Final, 0, 1, 0, u'e', false, {}, {}, [](N n) { return LinhasObservacaoPedido(n); }},
        },
    });
}

TRegrasFormulario Regras()
{
    TRegrasFormulario r;
    r.Layout = 7;
    r.Arquivo = QStringLiteral("Nota.txt");
    // ESC x 0, ESC M, ESC SI, ESC 2, ESC O, ESC C 33.
    r.Controle = QByteArrayLiteral("\x1bx\x00\x1bM\x1b\x0f\x1b\x32\x1bO\x1b\x43\x21");
    r.MarcarNoArquivo = true;
    r.Quebra = TQuebraFormulario::Contador;
    r.LimiteQuebra = 26;
    r.ContinuaItens = SeparadorPedido(u'-');
    r.LinhaContinua = 0;
    r.Salto = QByteArrayLiteral("\x0c\r\n");
    r.SaltoAposNotaNoArquivo = true;
    r.SaltoContinuacaoNoArquivo = true;
    RegrasPedido(r, QStringLiteral("nfippcod,nfigtcfopcod"), false);
    return r;
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout7()
{
    static const TDeclaracaoFormulario d{Regras(), Campos(), PrepararAbastecimentoExecucao, PrepararNotaPedido,
                                         [](TNotaFormulario& n) { PrepararPedidoFormulario(n, false); }};
    return d;
}

void ImprimirNotaLayout7(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout7(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
