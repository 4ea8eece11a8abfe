// The load assembly by invoices' components and its search screen's, in screen order; the behaviour is in
// UnFormCarNf.cpp (docs/screens.md).

#include "UnFormCarNf.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>

namespace tavoren {

// Describes the screen as data: the first call builds the table and later calls return the same
// object. Click handlers and target members are given as pointers to members of the class, with no
// widget or instance inside, so one table can serve several TFormCarNf; for the same reason
// nothing here may depend on the state of one open screen. Each Painel or Grupo runs to its own
// Fim(), so a control moved past a Fim() leaves its container.
const TDeclaracaoTela& DeclaracaoFormCarNf()
{
    using F = TFormCarNf;
    using namespace Lookups;
    // Campo entries take their value from a data field, with "car" as the screen's default source.
    // Quantity, value, weight, volume and date are read-only Edit entries without a field, so code
    // has to fill them; mostrarTotais receives the first four. Vehicle and driver are mandatory,
    // the carrier is not, and it is bound to carparcod, while DeclaracaoFormCar binds its carrier
    // to cartranspparcod. The mark "edicao" is on the record's lookup buttons and on
    // bbOutrasNotas, but not on bbSelecionar or the filter's lookups, so a new control that
    // belongs to editing needs it too.
    static const TDeclaracaoTela t{
        Tela("FormCarNf", "Montagem de Carregamento").Dimensoes(1180, 720).Margens(4).Fonte("car"),
        Faixa("PanelTitulo", "MONTAGEM DE CARREGAMENTO POR NOTAS FISCAIS").Colunas(10),
        Linha(),
        Painel("PanelBarra").Colunas(10),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbRomaneio", "&Romaneio").LarguraMinima(70).AoClicar(&F::tbRomaneioClick).Em(&F::tbRomaneio),
          Botao("tbMapa", "&Mapa").LarguraMinima(70).AoClicar(&F::tbMapaClick).Em(&F::tbMapa),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbFaturar", "Faturar Carregamento").AoClicar(&F::tbFaturarClick).Em(&F::tbFaturar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(160),
        Fim(),
        Linha(),
        Grupo("GroupBoxCarga", "").Colunas(10),
          Dado("carcod").TituloCampo("Código"),
          Dado("carempparcod").TituloCampo("Empresa"),
          Campo("DBEditNumero", "carnum", "Número").SomenteLeitura(),
          Edit("EditData", "Data").SomenteLeitura().LarguraMinima(130),
          Edit("EditQtde", "Qtde Notas").SomenteLeitura(),
          Edit("EditValor", "Valor").Dinheiro().SomenteLeitura(),
          Edit("EditPeso", "Peso Bruto").SomenteLeitura(),
          Edit("EditVolume", "Volume").SomenteLeitura(),
          Campo("DBEditSta", "carsta", "Status").Tamanho(2).Fixo().SomenteLeitura(),
          Linha(),
          Campo("DBEditVei", "carveicod", "Veículo").TituloCampo("Veículo").Obrigatorio().LarguraMaxima(90)
              .Lookup(VeiculoCapacidade, "bbVei", {{"EditVeiDes", 3}, {"EditVeiCapacidade"}, {"EditVeiVolume"}})
              .MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditTransp", "carparcod", "Transportadora").TituloCampo("Transportadora").LarguraMaxima(90)
              .Lookup(TransportadoraAtiva, "bbTransp", {{"EditTranspDes", 3}}).MarcaBotoes("edicao"),
          Rotulo("LabelDataCar", "Data do Carregamento"),
          Controle<QDateTimeEdit>("DtIDataCar").Colunas(2).Em(&F::DtIDataCar),
          Linha(),
          Campo("DBEditMot", "carmotparcod", "Motorista").TituloCampo("Motorista").Obrigatorio().LarguraMaxima(90)
              .Lookup(Motorista, "bbMot", {{"EditMotDes", 3}}).MarcaBotoes("edicao"),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltro", "Filtro de Notas").Colunas(10),
          Edit("EditUF", "UF").Tamanho(2).LarguraMaxima(50).Em(&F::EditUF).Lookup(Estado, "bbUF", {{"EditUFDes", 2}}),
          Edit("EditMun", "Município").LarguraMaxima(90).Em(&F::EditMun)
              .Lookup(MunicipioEstado, "bbMun", {{"EditMunDes", 3}}),
          Comando("bbSelecionar", "Selecionar Notas").AoClicar(&F::bbSelecionarClick),
          Comando("bbOutrasNotas", "Outras Notas").AoClicar(&F::bbOutrasNotasClick).Marca("edicao"),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridNotas", "nf",
                       {{"check", " ", 20}, {"nf_car_ordenacao", "Ordem", 50}, {"nfnum", "Nota", 70},
                        {"nfserie", "Série", 40}, {"nfempparcod", "Emp.", 40}, {"nfparcod", "Cliente", 60},
                        {"pardes", "Razão Social", 200}, {"parfan", "Fantasia", 120}, {"nfdemi", "Emissão", 80},
                        {"opnfcod", "Op.", 40}, {"opnftopnfcod", "Tipo", 40}, {"nfvc", "Valor", 85},
                        {"nfpesob", "Peso", 70}, {"nfvol", "Volume", 60}, {"end", "Endereço", 220},
                        {"mundes", "Município", 130}, {"munufsigla", "UF", 30}})
            .Colunas(10).Esticada().Em(&F::DBGridNotas),
    };
    // The table has static storage, so the returned reference stays valid after the call and needs
    // no copy.
    return t;
}

// No criterion on this screen is bound to a record: the Tela entry names no Fonte, and client,
// number, value, load and dates are plain controls reached through the members given in Em. The
// grid alone has a source, under the key "busca", which must be among the sources passed when the
// screen is built.
const TDeclaracaoTela& DeclaracaoFormBuscaNotasCar()
{
    using F = TFormBuscaNotasCar;
    using namespace Lookups;
    // The columns use the field names of DBGridNotas, less the delivery order, municipality and
    // state, plus nfpvcarcod for the load an invoice is already on. A chosen row reaches
    // IncluirNota as a map, so a field renamed in one grid has to be checked against the other.
    // The "check" column comes first in both, with a blank title and a width of 20.
    static const TDeclaracaoTela t{
        Tela("FormBuscaNotasCar", "Busca de Documentos").Dimensoes(1000, 560).Margens(4),
        Grupo("GroupBoxFiltro", "").Colunas(10),
          Combo("ComboTipoData", "", "Data").Itens({"D.Lanc", "D.Venc"}, {}).Em(&F::ComboTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio),
          Rotulo("LabelA", "a"),
          SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
          Espaco(),
          Linha(),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).Em(&F::EditCliente)
              .Lookup(ClienteFantasia, "bbCliente", {{"EditClienteDes", 3}, {"EditClienteFan", 2}}),
          Linha(),
          Edit("EditNota", "Nota").LarguraMaxima(90).Em(&F::EditNota),
          Edit("EditValor", "Valor").LarguraMaxima(90).Em(&F::EditValor),
          Edit("EditCarga", "Carregamento").LarguraMaxima(90).Em(&F::EditCarga),
          Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick),
          Comando("bbIncluir", "Incluir").AoClicar(&F::bbIncluirClick),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridBusca", "busca",
                       {{"check", " ", 20}, {"nfnum", "Nota", 70}, {"nfserie", "Série", 40}, {"nfempparcod", "Emp.", 40},
                        {"nfparcod", "Cliente", 60}, {"pardes", "Razão Social", 200}, {"parfan", "Fantasia", 120},
                        {"nfdemi", "Emissão", 80}, {"opnfcod", "Op.", 40}, {"opnftopnfcod", "Tipo", 40},
                        {"nfvc", "Valor", 85}, {"nfpesob", "Peso", 70}, {"nfvol", "Volume", 60},
                        {"nfpvcarcod", "Carregamento", 80}, {"end", "Endereço", 220}})
            .Colunas(10).Esticada().Em(&F::DBGridBusca),
        Linha(),
        Rotulo("LabelMarcadas", "").Colunas(10).Em(&F::LabelMarcadas),
    };
    return t;
}

} // namespace tavoren
