// Layout 3: layout 2's order slip on 44-line forms, every item on a line of its own: the header, the payment
// conditions and the item heading on every form, a form full after line 36; the slip ends with the item count and
// the total value.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "PedidoFormulario.h"

#include "framework/data/FormatoNumero.h"

namespace tavoren {

const TDeclaracaoFormulario& DeclaracaoLayout3()
{
    static const TDeclaracaoFormulario d = [] {
        using namespace campos;
        TDeclaracaoFormulario l = DeclaracaoLayout2();
        TRegrasFormulario& r = l.Regras;
        r.Layout = 3;
        // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC C 44.
        r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x2c");
        r.Quebra = TQuebraFormulario::Linha;
        r.LimiteQuebra = 35;
        r.AgruparItens = false;
        r.SQLItens = SQLItensPedido(QStringLiteral("nfippcod,nfigtcfopcod"), false);

        const auto texto = [](const char* t) { return [t](N) { return QString::fromLatin1(t); }; };
        SubstituirCampos(l, "titulo-itens",
                         {{B::Cabecalho, kLinhaAposUma, 1, 12, u'e', false, texto("QUANTIDADE")},
                          {B::Cabecalho, M, 13, 50, u'e', false, texto("DESCRICAO")},
                          {B::Cabecalho, M, 63, 9, u'e', false, texto("UNIDADE")},
                          {B::Cabecalho, M, 72, 11, u'e', false, texto("CODIGO")},
                          {B::Cabecalho, M, 83, 11, u'e', false, texto("REFERENCIA")},
                          {B::Cabecalho, M, 94, 13, u'd', false, texto("PR.UNIT.")},
                          {B::Cabecalho, M, 107, 13, u'd', false, texto("PR.TOTAL")},
                          {B::Cabecalho, M, 120, 6, u'c', false, texto("CFOP")}});
        std::erase_if(l.Campos, [](const TCampoFormulario& c) { return c.Bloco != B::Cabecalho; });
        std::vector<TCampoFormulario> resto = {
            {B::Item, 0, 1, 12, u'e', false, DinheiroDoItem("nfiqtde")},
            {B::Item, M, 13, 50, u'e', true, DoItem("prodes")},
            {B::Item, M, 63, 9, u'e', false, DoItem("nfipuveun")},
            {B::Item, M, 72, 11, u'e', false, MascaraDoItem("nfipprocod", "0000000")},
            {B::Item, M, 83, 11, u'e', false, DoItem("proref")},
            {B::Item, M, 94, 13, u'd', false, DinheiroDoItem("vun")},
            {B::Item, M, 107, 13, u'd', false, DinheiroDoItem("nfivt")},
            {B::Item, M, 120, 6, u'c', false, DoItem("nfigtcfopcod")},

            {B::Final, 27, 1, 0, u'e', false, [](N) { return SeparadorPedido(); }},
            {B::Final, 0, 1, 47, u'e', false,
             [](N n) { return QStringLiteral("QTDE DE ITENS: ") + FormatFloat(QStringLiteral("0000"), n.LinhasItens); }},
            {B::Final, M, 48, 79, u'd', false,
             Rotulado(QStringLiteral("VALOR TOTAL: "), MascaraDaNota("nfvc", "#,##0.00"))},
        };
        for (TCampoFormulario& f : CamposObservacaoPedido())
            resto.push_back(std::move(f));
        for (TCampoFormulario& f : resto)
            l.Campos.push_back(std::move(f));
        // The nickname of the order of the item that opens each form; no discount.
        l.PrepararNota = PrepararNotaPedido;
        return l;
    }();
    return d;
}

void ImprimirNotaLayout3(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout3(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
