// The production entry screen's components in screen order; the behaviour is in UnNFEP.cpp.

#include "UnNFEP.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

// The same text, version included, is written again in PanelTitulo below; the two literals are
// separate and have to be changed together.
QString RotinaEntradaProducao() { return QStringLiteral("ENTRADA DE PRODUÇÃO [v20.05.04.01]"); }

// The reference points to a static local, so it stays valid for the whole run and callers need
// neither copy nor free it. The table is built on the first call and holds pointers to members of
// TFormNFEP, not to a particular form.
const TDeclaracaoTela& DeclaracaoFormNFEP()
{
    using F = TFormNFEP;
    // Entries are laid out in the order written, and a Painel or Grupo takes what follows until
    // its Fim(), so moving an entry across a Fim() changes its container. Each grid names its data
    // source by a key, "opi" or "lote", and its columns by field name; these strings are not
    // checked by the compiler, unlike the member pointers in Em and AoClicar. tbSair has only Em,
    // so this table gives it no click action.
    static const TDeclaracaoTela t{
        Tela("FormNFEP", "Entrada de Produção").Dimensoes(1100, 680).Margens(4),
        Faixa("PanelTitulo", "ENTRADA DE PRODUÇÃO [v20.05.04.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxOrdem", "Ordem de Produção"),
          Rotulo("LabelOrdem", "Ordem: ").Em(&F::LabelOrdem),
          Edit("EditData", "Dt. Lanc.").LarguraMaxima(150).SomenteLeitura().Em(&F::EditData),
          Edit("EditFunParDes", "Funcionário").Colunas(2).SomenteLeitura().Em(&F::EditFunParDes),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxProdutos", "Produtos").Esticada().Em(&F::GroupBoxProdutos),
          tavoren::Grade("DBGrid3", "opi",
                         {{"opiprocod", "Codigo", 70}, {"prodes", "Produto", 240}, {"uvedes", "Embalagem", 90},
                          {"proref", "Referência", 80}, {"custo", "Custo Cont.", 80, ColunaDinheiro},
                          {"opiqtde", "Qtde. Solicitada", 100}, {"opiqtdeate", "Qtde Já Prod.", 90},
                          {"qtderestante", "Qtde. Restante", 90}, {"qtde", "Qtde", 70},
                          {"opiqtdeperda", "Qtde. Perda", 80}})
              .Esticada().Em(&F::DBGrid3),
        Fim(),
        Linha(),
        Grupo("GroupBoxLotes", "Lotes").Em(&F::GroupBoxLotes),
          Edit("EditLoteCod", "Lote").LarguraMaxima(90).AoSair(&F::EditLoteCodExit).Em(&F::EditLoteCod),
          Descricao("EditLoteDes").Colunas(2).Em(&F::EditLoteDes),
          Edit("EditQtde", "Qtde.").LarguraMaxima(90).Em(&F::EditQtde),
          Espaco(),
          Linha(),
          tavoren::Grade("DBGridLote", "lote",
                         {{"opiloteprocod", "Produto", 70}, {"opilotelotecod", "Código", 70}, {"lotedes", "Lote", 200},
                          {"lotepartida", "Partida", 100}, {"opiloteqtde", "Qtde. já Prod.", 100}, {"qtde", "Qtde.", 80}})
              .Colunas(6).AlturaMaxima(140).Em(&F::DBGridLote),
        Fim(),
        Linha(),
        Memo("Mobs", "", "Observação").Colunas(6).AlturaMaxima(70).Em(&F::Mobs),
    };
    return t;
}

} // namespace tavoren
