// The vehicles register's screen: the record's components and the query page's, in screen order. The behaviour is
// in UnFormVeiculos.cpp.

#include "UnFormVeiculos.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// Used by the record's description and plate and by the plate filter of the query page, so that
// what is searched is typed in the same case as what is stored.
void maiusculas(QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }
// Kept for capacity and volume, the two fields shown with decimals; the limits of deliveries and
// pallets do without it.
void decimal(QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }

} // namespace

// Description, plate, plate state and company are marked as required. Plate and state belong
// together, because ModeloVeiculo looks for duplicates by the pair.
const TDeclaracaoTela& DeclaracaoFormVeiculos()
{
    using namespace Lookups;
    // The plate accepts ten characters, more than are stored, which leaves room for separators:
    // "ABC-1234" takes eight and is saved as the seven of "ABC1234". The two lists of
    // DBComboTipoFrota are paired by position, so "Própria" is recorded as "P" and "Terceirizado"
    // as "T"; a new item needs its entry at the same place in both lists. The search button and
    // description box of each lookup are named after their field, and those names must stay unique
    // within the form.
    static const TDeclaracaoTela t{
        Tela("FormVeiculos", "Manutenção de Veículos").Dimensoes(760, 520),
        Campo("DBEditCodigo", "veicod", "Código").Exibicao("00000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "veides", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEditPlaca", "veiplaca", "Placa").Tamanho(10).Obrigatorio().Ajuste(maiusculas),
        Campo("DBEditUF", "veiufplaca", "UF Placa").Obrigatorio().Lookup(Estado, "sbUF", {{"EditUFDes", 1}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditMot", "veimotcod", "Motorista").Lookup(MotoristaVeiculo, "sbMot", {{"EditMotDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditCapacidade", "vei_capacidade", "Capacidade").Exibicao("#,##0.00").Ajuste(decimal),
        Campo("DBEditVolume", "vei_volume", "Volume").Exibicao("#,##0.00").Ajuste(decimal),
        Linha(),
        Campo("DBEditRNTC", "vei_rntc", "RNTC").Tamanho(50).Colunas(2),
        Linha(),
        Campo("DBEditCateg", "veicategfrotacod", "Categoria Frota")
            .Lookup(CategoriaFrota, "sbCateg", {{"EditCategDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Combo("DBComboTipoFrota", "veitipofrota", "Tipo Frota").Itens({"Própria", "Terceirizado"}, {"P", "T"}),
        Linha(),
        Campo("DBEditEmp", "veiempparcod", "Empresa").Obrigatorio().Lookup(Empresa, "sbEmp", {{"EditEmpDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditModelo", "veimodelo", "Modelo").Tamanho(80).Colunas(3),
        Linha(),
        Campo("DBEditRenavam", "veirenavam", "Renavam").Tamanho(80),
        Campo("DBEditChassi", "veichassi", "Chassi").Tamanho(80),
        Linha(),
        Campo("DBEditMaxEntrega", "veimaxqtdeentrega", "Máx. Entregas"),
        Campo("DBEditMaxPalet", "veimaxqtdepalet", "Máx. Paletes"),
        Linha(),
        Campo("DBEditCombustivel", "veicombustivel", "Combustível")
            .Lookup(Combustivel, "sbCombustivel", {{"EditCombustivelDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEditAditivo", "veiaditivo", "Aditivo").Tamanho(80).Colunas(3),
    };
    return t;
}

// The page is built separately from the record's screen but into the same form. Its components
// therefore have the prefix EditFiltro, as EditFiltroMot next to DBEditMot, while Em ties them to
// the shorter members that bbSelecionarClick reads, such as EditMot. An unbound filter would leave
// its member null.
const TDeclaracaoTela& DeclaracaoConsultaVeiculos()
{
    using F = TFormVeiculos;
    using namespace Lookups;
    // Fonte and the grid both refer to "consulta", the name under which the form's constructor
    // passes DsConsulta. The grid's first value in each column is a column name from the select in
    // bbSelecionarClick, so a column added, renamed or dropped there has to be changed here as
    // well. The filters have no database field: they are plain boxes whose text is read at the
    // click, and leaving all of them empty lists every vehicle.
    static const TDeclaracaoTela t{
        Tela("FormVeiculosConsulta", "Consulta").Fonte("consulta"),
        Edit("EditFiltroMot", "Motorista").Em(&F::EditMot).Lookup(MotoristaVeiculo, "sbFiltroMot", {{"EditFiltroMotDes", 2}}),
        Edit("EditFiltroCateg", "Categoria").Em(&F::EditCateg)
            .Lookup(CategoriaFrota, "sbFiltroCateg", {{"EditFiltroCategDes", 2}}),
        Linha(),
        Edit("EditFiltroUF", "UF Placa").Em(&F::EditUF).Lookup(Estado, "sbFiltroUF", {{"EditFiltroUFDes", 1}}),
        Edit("EditFiltroPlaca", "Placa").Em(&F::EditPlaca).Ajuste(maiusculas),
        Linha(),
        Edit("EditFiltroEmp", "Empresa").Em(&F::EditEmp).Lookup(Empresa, "sbFiltroEmp", {{"EditFiltroEmpDes", 2}}),
        Botao("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
        Linha(),
        tavoren::Grade("DBGridConsulta", "consulta",
                       {{"veicod", "Código", 60}, {"veides", "Descrição", 160}, {"veiplaca", "Placa", 70},
                        {"parcod", "Cód.Mot.", 60}, {"pardes", "Motorista", 150}, {"vei_capacidade", "Capacidade", 80},
                        {"vei_volume", "Volume", 70}, {"veiufplaca", "UF", 30}, {"vei_rntc", "RNTC", 90},
                        {"categfrotacod", "Cód.Cat.", 60}, {"categfrotades", "Categoria", 120},
                        {"veiempparcod", "Empresa", 60}})
            .Colunas(6).Esticada().Em(&F::DBGridConsulta),
    };
    return t;
}

} // namespace tavoren
