// The load administration's components, in screen order; the behaviour is in UnFormAdmCarreg.cpp (docs/screens.md).

#include "UnFormAdmCarreg.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace tavoren {

// Describes the screen as data, a flat list read from top to bottom: Painel and Grupo open a
// container, Linha starts a new row inside it, and Fim closes it, so a Painel or Grupo added here
// needs its own Fim or the entries after it land inside it. Em ties a component to the
// TFormAdmCarreg member it points to. A component without Em, such as EditNota, EditPedido or
// EditRCA, has no member in the class and can be reached just by the name given here; renaming
// that string compiles and then fails when the name is looked up.
const TDeclaracaoTela& DeclaracaoFormAdmCarreg()
{
    using F = TFormAdmCarreg;
    using namespace Lookups;
    // Built once, at the first call, and shared by later ones; it holds member pointers of the
    // class and no widget, so it belongs to no particular window. The items of a Combo stand in
    // the order of the codes in TFiltroAdmCarreg: "Entrada", "Saída", "Todas" are Natureza 0, 1,
    // 2, and "Série" is Ordenacao 3. An item put in the middle shifts the codes after it, so
    // items, struct and SQLNotasAdmCarreg change together. Colunas counts twelfths of the row: the
    // four total labels take 3 each, 4 x 3 = 12, and a fifth would need narrower ones.
    static const TDeclaracaoTela t{
        Tela("FormAdmCarreg", "Administração de Carregamentos").Dimensoes(1240, 760).Margens(4),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE CARREGAMENTOS").Colunas(12),
        Linha(),
        Painel("PanelBarra").Colunas(12),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(12),
          Combo("ComboTipoData", "", "Data das Notas").Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída"})
              .Em(&F::ComboTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio),
          Rotulo("LabelA", "a"),
          SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
          Rotulo("LabelDataCarga", "Data do Carregamento"),
          SeletorData("DTPDataCarga").Em(&F::DTPDataCarga),
          Check("CheckQualquerDataCarga", "", "Qualquer Data").Em(&F::CheckQualquerDataCarga),
          Espaco(),
          Linha(),
          Edit("EditNota", "Nota").LarguraMaxima(90),
          Edit("EditPedido", "Pedido").LarguraMaxima(90),
          Edit("EditCarga", "Carregamento").LarguraMaxima(90).Em(&F::EditCarga)
              .Lookup(CarregamentoComNota, "bbCarga", {{"EditCargaDes", 2}}),
          Check("CheckSemCarga", "", "Sem Carregamento").AoClicar(&F::CheckSemCargaClick).Em(&F::CheckSemCarga),
          Espaco(),
          Linha(),
          Edit("EditRCA", "R.C.A.").LarguraMaxima(90).Lookup(RepresentanteAvalista, "bbRCA", {{"EditRCADes", 3}}),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).Lookup(Cliente, "bbCliente", {{"EditClienteDes", 3}}),
          Linha(),
          Edit("EditOperacao", "Operação de NF").LarguraMaxima(90)
              .Lookup(OperacaoNotaEmpresa, "bbOperacao", {{"EditOperacaoDes", 3}}),
          Edit("EditVeiculo", "Veículo").LarguraMaxima(90)
              .Lookup(VeiculoCapacidade, "bbVeiculo", {{"EditVeiculoDes", 2}, {"EditVeiculoCapacidade"}, {"EditVeiculoVolume"}}),
          Linha(),
          Edit("EditTransp", "Transportadora").LarguraMaxima(90)
              .Lookup(TransportadoraAtiva, "bbTransp", {{"EditTranspDes", 3}}),
          Edit("EditMotorista", "Motorista").LarguraMaxima(90)
              .Lookup(MotoristaAtivo, "bbMotorista", {{"EditMotoristaDes", 3}}),
          Linha(),
          Combo("ComboNatureza", "", "Natureza").Itens({"Entrada", "Saída", "Todas"}).Em(&F::ComboNatureza),
          Combo("ComboOrdenacao", "", "Ordenação").Itens({"Carregamento", "Parceiro", "Número", "Série"})
              .Em(&F::ComboOrdenacao),
          Check("CheckDecrescente", "", "Decrescente").Em(&F::CheckDecrescente),
          Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridNotas", "nf",
                       {{"check", " ", 20}, {"nfnum", "Nota", 70}, {"nfserie", "Série", 40}, {"nfempparcod", "Emp.", 40},
                        {"nfparcod", "Parceiro", 60}, {"pardes", "Razão", 200}, {"parfan", "Fantasia", 120},
                        {"end", "Endereço", 200}, {"nfdtemi", "Emissão", 80}, {"opnfcod", "Op.", 40},
                        {"opnftopnfcod", "Tipo", 40}, {"nfvl", "Valor", 85}, {"nfpesobruto", "Peso", 70},
                        {"nfvol", "Volume", 60}, {"mundes", "Município", 130}, {"munufsigla", "UF", 30},
                        {"nfcarcod", "Carreg.", 70}, {"nfpvcod", "Pedido", 70}})
            .Colunas(12).Esticada().Em(&F::DBGridNotas),
        Linha(),
        Rotulo("LabelQtde", "Qtde Notas : 0").Colunas(3).Em(&F::LabelQtde),
        Rotulo("LabelValor", "Valor : 0,00").Colunas(3).Em(&F::LabelValor),
        Rotulo("LabelPeso", "Peso : 0,00").Colunas(3).Em(&F::LabelPeso),
        Rotulo("LabelVolume", "Volume : 0,00").Colunas(3).Em(&F::LabelVolume),
        Linha(),
        Grupo("GroupBoxAplicar", "Aplicar").Colunas(12),
          Edit("EditTranspAlvo", "Transportadora").LarguraMaxima(90).Em(&F::EditTranspAlvo)
              .Lookup(TransportadoraAtiva, "bbTranspAlvo", {{"EditTranspAlvoDes", 3}}),
          Edit("EditMotoristaAlvo", "Motorista").LarguraMaxima(90).Em(&F::EditMotoristaAlvo)
              .Lookup(MotoristaAtivo, "bbMotoristaAlvo", {{"EditMotoristaAlvoDes", 3}}),
          Linha(),
          Edit("EditVeiculoAlvo", "Veículo").LarguraMaxima(90).Em(&F::EditVeiculoAlvo)
              .Lookup(Veiculo, "bbVeiculoAlvo", {{"EditVeiculoAlvoDes", 3}}),
          Edit("EditCargaAlvo", "Carregamento").LarguraMaxima(90).Em(&F::EditCargaAlvo)
              .Lookup(CarregamentoComNota, "bbCargaAlvo", {{"EditCargaAlvoDes", 3}}),
          Linha(),
          Check("CheckSemCargaAlvo", "", "Sem Carregamento").AoClicar(&F::CheckSemCargaAlvoClick)
              .Em(&F::CheckSemCargaAlvo),
          Check("CheckNovaCarga", "", "Criar Novo Carregamento").AoClicar(&F::CheckNovaCargaClick)
              .Em(&F::CheckNovaCarga),
          Comando("bbAplicar", "Aplicar").AoClicar(&F::bbAplicarClick),
          Espaco(),
        Fim(),
    };
    // The reference stays valid until the program ends because the declaration is a static local;
    // returning a plain local here would leave the caller with a dangling one. It is const, so
    // what varies while the screen runs, such as enabled targets or the texts of the totals, has
    // to be changed on the widgets and not in this list.
    return t;
}

} // namespace tavoren
