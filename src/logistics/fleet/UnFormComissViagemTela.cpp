// The trip commissions' screen: every component and its place. Behaviour: UnFormComissViagem.cpp.

#include "UnFormComissViagem.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <QStatusBar>

namespace tavoren {

// The reference returned points at a function-local static, so it stays valid for the rest of the
// program and callers need not copy it.
const TDeclaracaoTela& DeclaracaoFormComissViagem()
{
    using F = TFormComissViagem;
    using namespace Lookups;
    // Built once, on the first call, and shared by later ones. The category edit, its lookup
    // buttons and the two value edits share the mark "edicao"; the region edits carry no mark
    // because they are read only and are filled by the search. Em ties a control to a pointer of
    // the form, which is null until the declaration has been built. The grid reads the source
    // named "comiss", and its column names must match the fields of the query behind it.
    static const TDeclaracaoTela t{
        Tela("FormComissViagem", "Manutenção de Comissões de Frota").Dimensoes(720, 480).Margens(4).Fonte("comiss"),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").AoClicar(&F::tbGravarClick),
          Botao("tbBuscar", "&Buscar").AoClicar(&F::tbBuscarClick),
          Botao("tbSair", "&Sair").AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", "").Em(&F::PanelCodigo),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "MANUTENÇÃO DE COMISSÕES DE FROTA").Colunas(6),
        Linha(),
        Edit("EditRegiao", "Região").SomenteLeitura().Em(&F::EditRegiao),
        Edit("EditRegiaoDes", "").SomenteLeitura().Colunas(3).Em(&F::EditRegiaoDes),
        Linha(),
        Edit("EditCateg", "Categoria").Em(&F::EditCateg).Marca("edicao")
            .Lookup(CategoriaFrota, "sbCateg", {{"EditCategDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Edit("EditVlFixo", "Vl. Fixo").Em(&F::EditVlFixo).Marca("edicao")
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }),
        Edit("EditValor", "Valor").Em(&F::EditValor).Marca("edicao"),
        Linha(),
        tavoren::Grade("DBGrid1", "comiss",
                       {{"comissviagcategfrotacod", "Categoria", 70}, {"categfrotades", "Descrição", 260},
                        {"comissviagvlptab", "Vl. Fixo", 90}, {"comissviagvlpton", "Valor", 90}})
            .Colunas(6).Esticada().Em(&F::DBGrid1),
        Linha(),
        Controle<QStatusBar>("StatusBar1").Colunas(6),
    };
    return t;
}

} // namespace tavoren
