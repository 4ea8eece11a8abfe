// The parts both correction-letter screens declare alike: their toolbar and the page of the recipient's and the
// document's data, each current value beside the edit of its new one. How to read this: docs/screens.md.

#include "UnCartaCorrecaoBase.h"

#include <QPlainTextEdit>

namespace tavoren {

namespace {

using F = TFormCartaCorrecaoBase;

// A current value (read-only) and the edit of the new one, on one row.
std::vector<TItem> ParDeValores(const char* atual, const char* novo, const char* legenda, QLineEdit* F::*membroAtual,
                                QLineEdit* F::*membroNovo, int tamanho)
{
    // The caption goes with the current value's edit, and Tamanho is set on the new one, the only
    // one of the two that takes typing. The closing Linha() ends the row, so pairs appended one
    // after another stand below each other.
    return {Edit(atual, legenda).SomenteLeitura().Colunas(4).Em(membroAtual),
            Edit(novo).Tamanho(tamanho).Colunas(4).Em(membroNovo), Linha()};
}

} // namespace

std::vector<TItem> BarraCartaCorrecao()
{
    // Em binds a button to the member through which the form's methods enable it; without it that
    // pointer would stay null. The click handlers belong to the base class, so both screens share
    // them.
    return {
        Painel("ToolBar1").Colunas(8),
          Botao("tbNovo", "&Novo").Dica("Nova carta de correção").LarguraMinima(70).AoClicar(&F::tbNovoClick)
              .Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").Dica("Grava a carta de correção").LarguraMinima(70).AoClicar(&F::tbGravarClick)
              .Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
    };
}

std::vector<TItem> PaginaDadosCartaCorrecao(const char* Legenda)
{
    // Nine columns: one for the captions, four for the current values and four for the new ones.
    // The rows added below keep to this division.
    std::vector<TItem> t{
        Pagina("TabDados", Legenda),
          Grupo("GroupBoxDados", "").Colunas(9),
            Rotulo("LabelCampo", ""), Rotulo("LabelAtual", "Atual").Colunas(4), Rotulo("LabelNovo", "Novo").Colunas(4),
            Linha(),
    };
    // ParDeValores returns several items at once, which an initializer list cannot take in, so the
    // page is put together piece by piece in the order shown.
    for (const std::vector<TItem>& p :
         {ParDeValores("EditEnderecoAtual", "EditEnderecoNovo", "Endereço", &F::EditEnderecoAtual, &F::EditEnderecoNovo, 60),
          ParDeValores("EditBairroAtual", "EditBairroNovo", "Bairro", &F::EditBairroAtual, &F::EditBairroNovo, 60),
          ParDeValores("EditFoneAtual", "EditFoneNovo", "Fone", &F::EditFoneAtual, &F::EditFoneNovo, 15),
          ParDeValores("EditCEPAtual", "EditCEPNovo", "CEP", &F::EditCEPAtual, &F::EditCEPNovo, 10)})
        t.insert(t.end(), p.begin(), p.end());
    // The new freight list starts with a blank entry and its order must stay: LimparNovos and
    // CarregarCarta select by index, and tbGravarClick takes the first letter of the text.
    t.insert(t.end(), {
            Combo("cbTipoFreteAtual", "", "Tipo de Frete").Itens({"CIF", "FOB"}).Colunas(4).Em(&F::cbTipoFreteAtual)
                .Ajuste([](QWidget* w) { w->setEnabled(false); }),
            Combo("cbTipoFreteNovo", "").Itens({"", "CIF", "FOB"}).Colunas(4).Em(&F::cbTipoFreteNovo),
            Linha(),
    });
    for (const std::vector<TItem>& p :
         {ParDeValores("EditRazaoAtual", "EditRazaoNova", "Razão Social", &F::EditRazaoAtual, &F::EditRazaoNova, 80),
          ParDeValores("EditFantasiaAtual", "EditFantasiaNova", "Fantasia", &F::EditFantasiaAtual, &F::EditFantasiaNova,
                       80)})
        t.insert(t.end(), p.begin(), p.end());
    // The cast holds because the Memo is bound to a QPlainTextEdit member. The two Fim close the
    // group and the page opened at the top.
    t.insert(t.end(), {
            Memo("MemoObsAtual", "", "Observação").Colunas(4).AlturaMaxima(90).Em(&F::MemoObsAtual)
                .Ajuste([](QWidget* w) { static_cast<QPlainTextEdit*>(w)->setReadOnly(true); }),
            Memo("MemoObsNova", "").Colunas(4).AlturaMaxima(90).Em(&F::MemoObsNova),
            Linha(),
            Esticar(),
          Fim(),
        Fim(),
    });
    return t;
}

} // namespace tavoren
