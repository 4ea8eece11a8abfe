// The drivers register's screen: every component, its field, caption, page and lookup, in screen order.
// The behaviour is in UnFormMot.cpp.

#include "UnFormMot.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "registers/LinhasParceiro.h"

namespace tavoren {

// The pieces are joined in screen order, so their sequence is part of the layout: the tab page is
// opened before the party's lines and the driver's own fields that go into it, and the listing
// page comes last.
const TDeclaracaoTela& DeclaracaoFormMot()
{
    using namespace Lookups;
    // The options given to LinhasParceiro make document, name, trade name and city obligatory and
    // turn off its site and situation lines. The name "DBCheckBloqueio" is looked up as text by
    // the constructor of TFormMot, so a rename must be made in both places or the box loses its
    // rights check. The seven listing columns must likewise be present in the selection that
    // constructor passes to the base.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormMot", "Manutenção de Motoristas").Dimensoes(780, 620).Fonte("papel"),
          Dado("motparcod").TituloCampo("Código").Exibicao("00000000")},
         BarraCadastroParceiro(),
         {Faixa("PanelTitulo", "MANUTENÇÃO DE MOTORISTAS").Colunas(9), Linha(), Abas("PageControl1"),
          Pagina("TabMotoristas", "Motoristas")},
         LinhasParceiro({.Obrigatorios = {"parcnpjcpf", "pardes", "parfan", "parmuncod"},
                         .Site = false,
                         .Situacao = false}),
         {Campo("DBEditCR", "motcrcod", "Categoria").Lookup(CategoriaComissao, "sbCR", {{"EditCRDes", 3}})
              .MarcaBotoes("edicao"),
          Linha(),
          Grupo("GroupBoxCNH", "CNH").Colunas(9),
            Campo("DBEditCNHCat", "motcnhcat", "Categoria CNH").Tamanho(2)
                .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
            Campo("DBEditCNHReg", "motcnhreg", "Registro").Tamanho(20).Colunas(2),
            Linha(),
            Campo("DBEditCNHEmissao", "motcnhemissao", "Emissão").Mascara("!99/99/0000;1;_").Exibicao("dd/mm/yyyy"),
            Campo("DBEditCNHValidade", "motcnhvalidade", "Validade").Mascara("!99/99/0000;1;_").Exibicao("dd/mm/yyyy"),
          Fim(),
          Linha(),
          Check("DBCheckBloqueio", "motbloqauto", "Bloqueio Automático").Colunas(2),
          Linha()},
         PaginaRelacaoParceiros({{"motparcod", "Código", 70}, {"pardes", "Nome", 220}, {"parcnpjcpf", "CNPJ/CPF", 120},
                                 {"parcel", "Celular", 100}, {"motcrcod", "Cód.", 50}, {"crdes", "Categoria", 150},
                                 {"motcnhcat", "CNH", 50}})});
    // The same static object is returned on later calls, so its address can be kept by the form's
    // configuration.
    return t;
}

} // namespace tavoren
