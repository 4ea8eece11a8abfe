// The disaggregation screen's components in screen order; the behaviour is in UnDesagregacao.cpp.

#include "UnDesagregacao.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>

namespace tavoren {

// Describes the screen as a flat list in which Painel and Grupo open a container and Fim closes
// it, so each of them needs its own Fim. Em names the form's member that receives the built
// component, and AoClicar the method its click runs. The second argument of a Grade is a key of
// the data source map that the form's constructor hands to Construir, so the two must be changed
// together.
const TDeclaracaoTela& DeclaracaoFormDesagregacao()
{
    using F = TFormDesagregacao;
    // Built on the first call and shared by all instances of the form; it can be, since it holds
    // pointers to members and no objects. The "check" column must stay first in DBGridNF, because
    // the constructor takes column 0 for the marks and makes the others read-only. Column names
    // must match what the queries return, aliases included, such as custofuturo in the lines'
    // query.
    static const TDeclaracaoTela t{
        Tela("FormDesagregacao", "Desagregação").Dimensoes(1100, 700).Margens(4),
        Faixa("PanelTitulo", "DESAGREGAÇÃO [v18.05.21.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbLiberar", "&Liberar").LarguraMinima(70).AoClicar(&F::tbLiberarClick).Em(&F::tbLiberar),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNF", "Notas Fiscais").Esticada(),
          tavoren::Grade("DBGridNF", "nf",
                         {{"check", " ", 20}, {"nfdtemi", "Dt.Emissão", 85}, {"nfcod", "Cód.NF", 70},
                          {"nfnum", "Núm.NF", 70}, {"nfserie", "Série.NF", 60}, {"parcod", "Cód.Forn", 70},
                          {"parfan", "Fornecedor", 200}, {"vl", "Valor", 90}, {"opnf", "Operação", 90},
                          {"qtitemnf", "Qt.Itens.NF", 80}, {"qtitem", "Qt.Itens.Desag", 90}})
              .Esticada().Em(&F::DBGridNF),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Ítens da Nota").Esticada(),
          tavoren::Grade("DBGridItens", "nfi",
                         {{"proref", "Ref.", 70}, {"nfiprocod", "Produto", 60}, {"prodes", "Descrição", 200},
                          {"uvedes", "Embalagem", 80}, {"nfivl", "Vlr", 80}, {"nfiqtde", "Qtde", 60},
                          {"nfiuvemult", "Mult", 50}, {"nfivlunit", "Vl Unit", 70},
                          {"estvlnfultentr", "Vlr Ult Entr", 80}, {"estcustocompra", "Custo Compra", 80},
                          {"estvlcredicmsultentr", "Cred ICMS", 70}, {"custofuturo", "Custo Futuro", 80},
                          {"estcustoreal", "Custo Real (Atual)", 100}})
              .Esticada().Em(&F::DBGridItens),
        Fim(),
        Linha(),
        Grupo("GroupBoxCortes", "Cortes").Esticada(),
          tavoren::Grade("DBGridCortes", "procorte",
                         {{"procod", "Cód.Pro", 70}, {"prodes", "Produto", 240}, {"nfiqtde", "Qt.Entrada", 80},
                          {"procortepercdesag", "%.Desag", 70}, {"qtde", "Qt.Desag", 80},
                          {"custocompra", "Custo.Compra", 90}, {"custoreal", "Custo.Real", 90}})
              .Esticada().Em(&F::DBGridCortes),
        Fim(),
    };
    return t;
}

} // namespace tavoren
