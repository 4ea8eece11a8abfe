// The goal grids: their components in screen order; the behaviour is in UnFormMetaGrade.cpp.

#include "UnFormMetaGrade.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

using F = TFormMetaGrade;

// Needs no member of the form: the click is handed the screen as a plain QObject and closes it as
// a QWidget, so any widget screen can reuse this item.
TItem botaoSair()
{
    return Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) {
        static_cast<QWidget*>(t)->close();
    });
}
// One item serves the three goal screens because both the pointer that receives the button and the
// click handler are members of their common base. Each screen prints its own listing through the
// virtual title, heading and SQL.
TItem botaoImprimir()
{
    return Botao("tbImprimir", "&Imprimir").LarguraMinima(70).Em(&F::tbImprimir).AoClicar(&F::tbImprimirClick);
}
TItem botaoAjuda()
{
    return Botao("tbAjuda", "A&juda").LarguraMinima(70);
}

} // namespace

// Use this only to build a TFrmMetaCLI: the filter edits are bound through pointers to members of
// that class, and the select button casts the target to it. The field names in the grid have to
// match the columns returned by its SQLLista.
const TDeclaracaoTela& DeclaracaoFrmMetaCLI()
{
    using C = TFrmMetaCLI;
    // Built on the first call and shared by every later window. That works because Em takes
    // pointers to members, not addresses of one form's fields, so nothing here belongs to a
    // particular instance.
    static const TDeclaracaoTela t{
        Tela("FrmMetaCLI", "Manutenção de Meta Cliente").Dimensoes(900, 600).Margens(4),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "S&elecionar").LarguraMinima(70).Em(&F::tbSelecionar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<C*>(t)->Selecionar(); }),
          botaoImprimir(), botaoAjuda(), botaoSair(), Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "DEFINIÇÃO DE META CLIENTE").Colunas(6),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(6),
          Edit("EditRCA", "RCA").LarguraMaxima(80).Em(&C::EditRCA)
              .Lookup(Lookups::Vendedor, "sbRCA", {{"EditRCADes", 3}}),
          Linha(),
          Edit("EditLoc", "Localidade").LarguraMaxima(80).Em(&C::EditLoc)
              .Lookup(Lookups::Localidade, "sbLoc", {{"EditLocDes", 3}}),
          Linha(),
          Edit("EditProm", "Promotor").LarguraMaxima(80).Em(&C::EditProm)
              .Lookup(Lookups::Promotor, "sbProm", {{"EditPromDes", 3}}),
        Fim(),
        Linha(),
        Grade("DBGrid1", "metas",
              {{"cliparcod", "Cliente", 70}, {"pardes", "Nome", 260}, {"mc_valor", "Mt.Venda", 100},
               {"mc_mix", "Mt.Mix", 70}, {"mc_bonus_valor", "Bonus.Mt.Valor", 110}, {"mc_bonus_mix", "Bonus.Mt.Mix", 100}})
            .Colunas(6).Esticada().Em(&F::DBGrid1),
    };
    return t;
}

// Has neither filters nor a select button, so this declaration leaves tbSelecionar null; base code
// that touches that button must allow for it.
const TDeclaracaoTela& DeclaracaoFrmMetaRCA()
{
    static const TDeclaracaoTela t{
        Tela("FrmMetaRCA", "Manutenção de Meta Vendedor").Dimensoes(860, 560).Margens(4),
        Painel("ToolBar1"), botaoImprimir(), botaoAjuda(), botaoSair(), Espaco(), Fim(), Linha(),
        Faixa("PanelTitulo", "DEFINIÇÃO DE META VENDEDOR").Colunas(6),
        Linha(),
        Grade("DBGrid1", "metas",
              {{"rcaparcod", "Código", 70}, {"pardes", "Nome", 260}, {"mr_valor", "Mt.Valor", 100},
               {"mr_mix", "Mt.Mix", 70}, {"mr_bonus_valor", "Bonus.Mt.Valor", 110}, {"mr_bonus_mix", "Bonus.Mt.Mix", 100}})
            .Colunas(6).Esticada().Em(&F::DBGrid1),
    };
    return t;
}

// Value, mix and their two bonuses are each split into ativo and passivo, which makes eight goal
// columns instead of four. The column widths add up to 1120, hence the 1200 wide window, where the
// four-goal grids need only 710.
const TDeclaracaoTela& DeclaracaoFormMetaVendedorApoio()
{
    static const TDeclaracaoTela t{
        Tela("FormMetaVendedorApoio", "Manutenção de Meta Vendedor Apoio").Dimensoes(1200, 560).Margens(4),
        Painel("ToolBar1"), botaoImprimir(), botaoAjuda(), botaoSair(), Espaco(), Fim(), Linha(),
        Faixa("PanelTitulo", "DEFINIÇÃO DE META VENDEDOR APOIO").Colunas(6),
        Linha(),
        Grade("DBGrid1", "metas",
              {{"rcaparcod", "Código", 60}, {"pardes", "Nome", 220},
               {"mva_valor_ativo", "Mt.Valor.Ativo", 100}, {"mva_valor_passivo", "Mt.Valor.Passivo", 110},
               {"mva_mix_ativo", "Mt.Mix.Ativo", 90}, {"mva_mix_passivo", "Mt.Mix.Passivo", 100},
               {"mva_bonus_valor_ativo", "Bonus.Valor.Ativo", 110}, {"mva_bonus_valor_passivo", "Bonus.Valor.Passivo", 120},
               {"mva_bonus_mix_ativo", "Bonus.Mix.Ativo", 100}, {"mva_bonus_mix_passivo", "Bonus.Mix.Passivo", 110}})
            .Colunas(6).Esticada().Em(&F::DBGrid1),
    };
    return t;
}

} // namespace tavoren
