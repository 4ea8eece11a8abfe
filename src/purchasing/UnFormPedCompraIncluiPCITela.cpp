// The purchase order item dialog's components. The behaviour is in UnFormPedCompraIncluiPCI.cpp.

#include "UnFormPedCompraIncluiPCI.h"
#include "framework/widgets/TaxaEdit.h"

#include <vector>

namespace tavoren {

// Linhas walks this table in order, so the order of the rows here is the order of the component
// rows on the dialog. The edit names become the controls' names: a name changed here must also
// change wherever code looks that control up by its text.
const std::array<TComponentePCI, 8>& ComponentesPCI()
{
    // The array's size is part of the type that the header declares, along with the eight slots of
    // m_componentes. With a row left out the code would still compile, but the last entry would
    // hold null pointers, and Figuras reads the first character of each name.
    static const std::array<TComponentePCI, 8> c{{
        {"+Frete", "EditPercFrete", "EditVlUnFrete", "EditVlFrete", u"pcipercfrete", u"pcivlunfrete", u"pcivlfrete"},
        {"+IPI", "EditPercIPI", "EditVlUnIPI", "EditVlIPI", u"pcipercipi", u"pcivlunipi", u"pcivlipi"},
        {"+Substituição", "EditPercST", "EditVlUnST", "EditVlST", u"pcipercst", u"pcivlunst", u"pcivlst"},
        {"+Outras Desp.", "EditPercOutrasDesp", "EditVlUnOutrasDesp", "EditVlOutrasDesp", u"pcipercoutrasdesp",
         u"pcivlunoutrasdesp", u"pcivloutrasdesp"},
        {"+Desp. Forn.", "EditPercDespForn", "EditVlUnDespForn", "EditVlDespForn", u"pcipercoutrasdespforn",
         u"pcivlunoutrasdespforn", u"pcivloutrasdespforn"},
        {"-Desconto", "EditPercDesc", "EditVlUnDesc", "EditVlDesc", u"pcipercdesc", u"pcivlundesc", u"pcivldesc"},
        {"-Cred ICMS", "EditPercCredICMS", "EditVlUnCredICMS", "EditVlCredICMS", u"pciperccredicms",
         u"pcivluncredicms", u"pcivlcredicms"},
        {"-Cred Pis/Cofins", "EditPercCredPisCofins", "EditVlUnCredPisCofins", "EditVlCredPisCofins",
         u"pciperccredpiscofins", u"pcivluncredpiscofins", u"pcivlcredpiscofins"},
    }};
    // A reference to the function's static table, built at the first call, so callers may keep it
    // or pointers into it for the whole run.
    return c;
}

namespace {

// A figure; money with its places (0: a rate or a quantity).
constexpr int kTaxa = -1; // in place of money's places: a rate, shown with its comma

// Builds one right-aligned figure. dinheiro chooses its display: kTaxa applies MostrarComoTaxa, 0
// applies nothing, and any other number is the count of money places, so Numero("EditMult") is
// typed and shown plain while a 4 gives a unit value.
TItem Numero(const char* nome, bool digitavel = true, int dinheiro = 0)
{
    TItem e = Edit(nome).LarguraMinima(90).Alinhamento(Qt::AlignRight);
    if (!digitavel)
        e.SomenteLeitura();
    // The rate is tested first because kTaxa is -1, which also counts as true: in the other order
    // a rate would reach Dinheiro(-1).
    if (dinheiro == kTaxa)
        e.Ajuste(&MostrarComoTaxa);
    else if (dinheiro)
        e.Dinheiro(dinheiro);
    return e;
}

// One cell of a row of figures. An empty nome stands for a blank cell; it must not be null, since
// Figuras dereferences it.
struct TFigura {
    const char* nome;
    bool digitavel;
    int dinheiro = 0; // money's places: unit values and the composition's values carry four
};

TItem Leitura(const char* nome, const char* legenda = "") { return Edit(nome, legenda).SomenteLeitura(); }

// Caption, then the edits of one row of figures.
void Figuras(std::vector<TItem>& t, const char* legenda, std::initializer_list<TFigura> edits)
{
    t.push_back(Rotulo("", legenda));
    // The blank label keeps the columns aligned. The purchase price has no percentage, so its row
    // starts with an empty cell and EditVlUnCompra falls under "R$ (Embal.)" instead of under "%".
    for (const TFigura& f : edits)
        t.push_back(*f.nome ? Numero(f.nome, f.digitavel, f.dinheiro) : Rotulo("", ""));
    t.push_back(Linha());
}

// The dialog as one flat list: a Grupo or Painel stays open until its Fim, and Linha ends a row,
// so the order of the pushes below gives both the places on screen and the nesting.
std::vector<TItem> Linhas()
{
    std::vector<TItem> t{
        Tela("FormPedCompraIncluiPCI", "Incluir Item no Pedido [v24.09.02.01]"),
        Grupo("GroupBoxProduto", "Produto"),
          Leitura("EditProcod", "Código"), Leitura("EditProDes", "Descrição").Colunas(3), Edit("EditEmb").Oculto(),
          Leitura("EditUveDes", "Embalagem"), Leitura("EditUN", "Un."), Linha(),
          Leitura("EditFPECodProForn", "Código do Fornecedor"), Leitura("EditNCM", "NCM"),
          Leitura("EditGTCod", "Tributação"), Leitura("EditGTDes"),
          Leitura("EditAliq", "Alíq.").Ajuste(&MostrarComoTaxa),
          Linha(),
          Leitura("EditCST", "CST"), Leitura("EditPercRed", "(%) Redução").Ajuste(&MostrarComoTaxa),
        Fim(), Linha(),
        Grupo("GroupBoxCompra", "Compra").Colunas(1),
          Rotulo("", "Multiplicador"), Numero("EditMult"), Rotulo("", "Qt.Compra"), Numero("EditQtde"), Linha(),
          Rotulo("", ""), Rotulo("", "Qtde. Unit."), Numero("EditQtdeUnit", false), Linha(),
          Rotulo("", ""), Rotulo("", "%"), Rotulo("", "R$ (Embal.)"), Rotulo("", "R$ (Fornec)"), Linha(),
    };
    // The packaging's price keeps what the clerk types (the item's four places); the dialog writes it with cents.
    Figuras(t, "Pr.Compra", {{"", false}, {"EditVlUnCompra", true, 4}, {"EditVlCompra", true}});
    // The percentage goes without money places, while both values carry four.
    for (const TComponentePCI& c : ComponentesPCI())
        Figuras(t, c.Legenda, {{c.EditPerc, true}, {c.EditVlUn, true, 4}, {c.EditVl, true, 4}});
    Figuras(t, "=Custo Compra", {{"", false}, {"EditCustoCompra", false, 4}, {"EditTotCustoCompra", false, 2}});
    Figuras(t, "=Custo Contábil", {{"", false}, {"EditCustoContabil", false, 4}, {"EditTotCustoContabil", false, 2}});
    // This Fim closes GroupBoxCompra, opened in the first list.
    t.insert(t.end(), {Check("cbAproveitaCred", "", "Aproveita Crédito ICMS").Colunas(3), Fim()});
    // Beside the composition: the last entry and the stock, then the comparison and the simulation.
    t.push_back(Painel("PanelInformacoes").Colunas(1));
    t.insert(t.end(), {
        Grupo("GroupBoxUltEntr", "Última Entrada").Colunas(1),
          Leitura("EditUEData", "Data"), Leitura("EditUEQtde", "Quantidade"), Linha(),
          Leitura("EditUEValor", "Valor").Dinheiro(), Leitura("EditUECusto", "Custo de Compra").Dinheiro(),
        Fim(),
        Grupo("GroupBoxEstoque", "Estoque").Colunas(1),
          Leitura("EditEstFisico", "Físico"), Leitura("EditEstDias", "Dias"), Linha(),
          Leitura("EditEstIdeal", "Ideal"), Leitura("EditEstSugestao", "Sugestao"),
        Fim(), Linha(),
    });

    // The four headings set the columns for the rows below: caption, new figure, current figure,
    // difference. A row added here must give its edits in that order.
    t.insert(t.end(), {Grupo("GroupBoxComparativo", "Comparativo").Colunas(2),
                       Rotulo("", ""), Rotulo("", "Compra"), Rotulo("", "Atual"), Rotulo("", "Dif. (%)"), Linha()});
    Figuras(t, "Custo Compra",
            {{"EditcpCustoCompra", false, 4}, {"EditcpCustoCompraAtual", false, 4}, {"EditcpCustoCompraDifer", false}});
    Figuras(t, "Custo Contábil",
            {{"EditcpCustoContabil", false, 4}, {"EditcpCustoContabilAtual", false, 4},
             {"EditcpCustoContabilDifer", false}});
    t.insert(t.end(), {Esticar(), Fim(), Linha()});

    // This box has one more column than the comparison, for the ideal figure. PMZ gives three
    // edits and its row simply ends early.
    t.insert(t.end(), {Grupo("GroupBoxSimulacao", "Simulação").Colunas(2),
                       Rotulo("", ""), Rotulo("", "Compra"), Rotulo("", "Atual"), Rotulo("", "Dif. (%)"),
                       Rotulo("", "Ideal"), Linha()});
    Figuras(t, "PMZ", {{"EditPMZ", false, 2}, {"EditPMZAtual", false, 2}, {"EditPMZDifer", false}});
    Figuras(t, "Marg.", {{"EditMarg", false, kTaxa}, {"EditMargAtual", false, kTaxa}, {"EditMargDifer", false, kTaxa},
                         {"EditMargIdeal", false, kTaxa}});
    Figuras(t, "Preço", {{"EditPreco", false, 2}, {"EditPrecoAtual", false, 2}, {"EditPrecoDifer", false},
                         {"EditPrecoIdeal", false, 2}});
    // The first two Fim close GroupBoxSimulacao and then PanelInformacoes, which was opened before
    // the last entry and stock boxes; without the second, PanelBotoes would nest beside the
    // simulation.
    t.insert(t.end(), {Rotulo("", "STP"), Numero("EditSTP", false), Linha(),
                       Rotulo("", "Livro"), Leitura("EditLPCod"), Leitura("EditLPDes").Colunas(3), Linha(),
                       Esticar(), Fim(), Fim(), Linha(),
                       Painel("PanelBotoes"), Espaco(), Comando("bbIncluirItem", "&Incluir"),
                       Comando("bbCancelar", "&Cancelar"), Fim()});
    return t;
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormPedCompraIncluiPCI()
{
    // Linhas runs once, at the first call, and later dialogs share the result, so nothing in it
    // may depend on the order, the product or the user.
    static const TDeclaracaoTela d(Linhas());
    return d;
}

} // namespace tavoren
