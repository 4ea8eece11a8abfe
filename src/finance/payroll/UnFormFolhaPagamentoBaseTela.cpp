// What the payroll screens' declarations share: the title band, the payroll panel and the totals panel. Each
// screen's own declaration (UnFormFolhaPagamentoTela.cpp, UnFormFolhaPagamentoCompletaTela.cpp) joins them around
// its grid.

#include "EventosFolha.h"
#include "UnFormFolhaPagamentoBase.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

// Returns the items in screen order, with the group opened and closed inside the list, so a screen
// can join its grid right after it. Em ties a control to the member the shared code uses; dropping
// one leaves that pointer null.
std::vector<TItem> PainelFolhaPagamento(bool Cobranca)
{
    using F = TFormFolhaPagamentoBase;
    std::vector<TItem> t{
        Faixa("PanelTitulo", "FOLHA DE PAGAMENTO").Colunas(2), Linha(),
        Grupo("PanelFolha", "Folha de Pagamento").Colunas(2),
          Rotulo("PanelCodigo", "").Colunas(8).Em(&F::PanelCodigo), Linha(),
          Campo("DBEditAno", "folhaano", "Ano").SomenteLeitura().Largura(60),
          Edit("EditMes", "Mês").SomenteLeitura().Largura(120).Em(&F::EditMes),
          Campo("DBEditStatus", "folhasta", "Status").SomenteLeitura().Largura(40),
          Espaco(), Linha(),
          Campo("DBEditDescricao", "folhades", "Descrição").Colunas(3).LarguraMinima(300)
              .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
          Rotulo("LabelVencimento", "Dt. Venc."), SeletorData("DTPVencimento").Em(&F::DTPVencimento),
          Espaco(),
    };
    // Added before the hidden controls and Fim(), so the payment type falls inside the payroll
    // group, on a line of its own.
    if (Cobranca) {
        t.push_back(Linha());
        t.push_back(Campo("DBEditCobranca", "folhatccod", "Cobrança").Largura(60)
                        .Lookup(Lookups::TipoCobranca, "sbCobranca", {{"EditCobrancaDes", 3}}).MarcaBotoes("edicao"));
    }
    // Hidden, yet needed: tbGravarClick saves this combo's index as the month, while the user
    // reads its text in EditMes.
    t.push_back(Combo("cbMes", "", "").Itens(ItensMesesFolha()).Oculto().Em(&F::cbMes));
    t.push_back(Edit("EditMesDisponivel", "").Oculto().Em(&F::EditMesDisponivel));
    t.push_back(Fim());
    t.push_back(Linha());
    return t;
}

// Names the labels by position, from "LabelTotal1" on, which is how Montar finds them. Two
// captions give LabelTotal1 and LabelTotal2; the caption is replaced once the total is shown.
std::vector<TItem> TotaisFolhaPagamento(std::initializer_list<const char*> Rotulos)
{
    std::vector<TItem> t{Linha(), Painel("PanelTotais").Colunas(2).Moldura()};
    int i = 0;
    for (const char* rotulo : Rotulos) {
        const QByteArray nome = QByteArrayLiteral("LabelTotal") + QByteArray::number(++i);
        t.push_back(Rotulo(nome.constData(), rotulo)); // its text is a total of the marked rows (TTotalColuna)
    }
    t.push_back(Espaco());
    t.push_back(Fim());
    return t;
}

} // namespace tavoren
