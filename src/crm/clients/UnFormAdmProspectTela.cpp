// The prospect administration: components in screen order; the behaviour is in UnFormAdmProspect.cpp.

#include "UnFormAdmProspect.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// Describes the screen that the TFormAdmProspect constructor builds. Each Em() ties a control to a
// member pointer of the form, while the other controls can be reached only by name, as
// ComboFlagQtdeChange does with LabelAnimaisE; renaming that label would leave it visible with no
// compile error. The grid sources "cli" and "visitas" must match the keys the constructor passes
// along with DsCli and DsVisitas. EditMunicipio's lookup also depends on the form, which supplies
// the typed UF as its screen value.
const TDeclaracaoTela& DeclaracaoFormAdmProspect()
{
    using F = TFormAdmProspect;
    using namespace Lookups;
    // Positions matter here, because the form works with indexes. Filtro reads item 1 of
    // ComboEndereco as the delivery address, item 2 of ComboFlagQtde as a range and item 1 of
    // ComboDirecao as descending, so inserting or swapping items changes the filter. ComboOrdem is
    // empty on purpose: the constructor fills it from OrdensProspects. Page 0 is the filter and
    // page 1 the clients, the page tbSelecionarClick opens. In DBGrid1 check must stay first,
    // since the marking is bound to Columns(0). Each Painel, Abas, Pagina and Grupo is closed by
    // its own Fim(), so moving a block means moving its Fim() too.
    static const TDeclaracaoTela t{
        Tela("FormAdmProspect", "Administração de Prospects").Dimensoes(1100, 640).Margens(4),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("ToolButton1", "Excluir").LarguraMinima(70)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->ToolButton1Click(); }),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE PROSPECTS").Colunas(8),
        Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabFiltro", "Filtro"),
            Grupo("GroupBoxFiltro", "").Colunas(8),
              Edit("EditCliente", "Cliente").LarguraMaxima(80).Em(&F::EditCliente)
                  .Lookup(ClienteAtivo, "bbCliente", {{"EditClienteDes", 2}}),
              Edit("EditLocalidade", "Localidade").LarguraMaxima(80).Em(&F::EditLocalidade)
                  .Lookup(Localidade, "bbLocalidade", {{"EditLocalidadeDes", 2}}),
              Linha(),
              Edit("EditVendedor", "Vendedor").LarguraMaxima(80).Em(&F::EditVendedor)
                  .Lookup(Vendedor, "bbVendedor", {{"EditVendedorDes", 2}}),
              Edit("EditVendedorAlt", "Vendedor (Alternativo)").LarguraMaxima(80).Em(&F::EditVendedorAlt)
                  .Lookup(Vendedor, "bbVendedorAlt", {{"EditVendedorAltDes", 2}}),
              Linha(),
              Edit("EditUF", "UF").Tamanho(2).LarguraMaxima(40).Em(&F::EditUF),
              Edit("EditMunicipio", "Município").LarguraMaxima(80).Em(&F::EditMunicipio)
                  .Lookup(MunicipioEstado, "bbMunicipio", {{"EditMunicipioDes", 2}}),
              Combo("ComboEndereco", "", "").Itens({"Endereço de Cadastro", "Endereço de Entrega"}).Colunas(2)
                  .Em(&F::ComboEndereco),
              Linha(),
              Edit("EditRamo", "Ramo de Atividade").LarguraMaxima(80).Em(&F::EditRamo)
                  .Lookup(RamoAtividade, "bbRamo", {{"EditRamoDes", 2}}),
              Edit("EditGrupo", "Grupo").LarguraMaxima(80).Em(&F::EditGrupo)
                  .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 2}}),
              Linha(),
              Rotulo("LabelCadastro", "Data de Cadastro"),
              Controle<QDateEdit>("DataIni").Em(&F::DataIni),
              Rotulo("LabelCadastroAte", "até"),
              Controle<QDateEdit>("DataFim").Em(&F::DataFim),
              Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
              Linha(),
              Combo("ComboFlagQtde", "", "Qtde de Animais").Itens({"Maior ou igual a :", "Inferior a   :", "Entre :"})
                  .Em(&F::ComboFlagQtde).AoMudar(&F::ComboFlagQtdeChange),
              Edit("EditAnimais1").LarguraMaxima(80).Em(&F::EditAnimais1),
              Rotulo("LabelAnimaisE", "e"),
              Edit("EditAnimais2").LarguraMaxima(80).Em(&F::EditAnimais2),
              Linha(),
              Combo("ComboDocumento", "", "CNPJ/CPF").Itens({"", "CPF", "CNPJ"}).Em(&F::ComboDocumento),
              Combo("ComboOrdem", "", "Ordenar por").Em(&F::ComboOrdem),
              Combo("ComboDirecao", "", "").Itens({"Cresc.", "Decre."}).Em(&F::ComboDirecao),
              Linha(),
              Edit("EditLimite", "Limitar Número de Registros").LarguraMaxima(80).Em(&F::EditLimite),
              Esticar(),
            Fim(),
          Fim(),
          Pagina("TabClientes", "Clientes"),
            Grade("DBGrid1", "cli",
                  {{"check", "", 25}, {"cliparcod", "Cliente", 70}, {"pardes", "Razão", 240}, {"vendedor", "Vendedor", 160},
                   {"locdes", "Localidade", 120}, {"mundes", "Município", 120}, {"munufsigla", "UF", 40},
                   {"ramo", "Ramo", 120}, {"cli_cabecas_gado", "Qtde. Animais", 90}})
                .Colunas(5).Esticada().SomenteLeitura().Em(&F::DBGrid1),
            Grupo("GroupBoxVisitas", "Visitas").Colunas(3),
              Memo("MemoVisita", "").Colunas(3).Em(&F::MemoVisita),
              Linha(),
              Grade("DBGridVisitas", "visitas",
                    {{"visitas_cod", "Visita", 60}, {"visitas_data_realizacao", "Realização", 120},
                     {"vend_realizou", "Vendedor", 140}})
                  .Colunas(3).Esticada().SomenteLeitura().Em(&F::DBGridVisitas),
            Fim(),
          Fim(),
        Fim(),
    };
    // The static local is built on the first call and lives until the program ends, so the
    // returned reference stays valid and every form instance shares one declaration. It holds
    // member pointers rather than widgets, which is what makes sharing possible.
    return t;
}

} // namespace tavoren
