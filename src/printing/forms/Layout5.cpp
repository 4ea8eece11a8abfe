// Layout 5: layout 2's order slip without the nickname, the supply line and the discount block; the unit value is
// the statement's and the volumes are the quantities printed.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "PedidoFormulario.h"

#include "framework/data/FormatoNumero.h"

namespace tavoren {

const TDeclaracaoFormulario& DeclaracaoLayout5()
{
    static const TDeclaracaoFormulario d = [] {
        using namespace campos;
        TDeclaracaoFormulario l = DeclaracaoLayout2();
        l.Regras.Layout = 5;
        SubstituirCampos(l, "apelido");
        SubstituirCampos(l, "abastecimento");
        SubstituirCampos(l, "desconto");
        SubstituirCampos(l, "unitario", {{B::Item, kMesmaLinha, 95, 13, u'd', false,
                                          DinheiroDoItem("vun")}});
        // The quantities of the lines printed, a group line's summed quantity among them.
        SubstituirCampos(l, "volumes", {{B::Final, 0, 1, 30, u'e', false, [](N n) {
                                             return QStringLiteral("QTDE DE VOLUMES: ")
                                                    + FormatFloat(QStringLiteral("#0000"), n.SomaQuantidade);
                                         }}});
        l.PrepararExecucao = {};
        l.PrepararNota = PrepararNotaPedido;
        l.PrepararFormulario = [](TNotaFormulario& n) { PrepararPedidoFormulario(n, false); };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout5(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                         bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout5(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
