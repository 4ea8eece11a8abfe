// The two removal screens' components in screen order: the load's header, the list of its orders or invoices; the
// behaviour is in UnFormRetCar.cpp (docs/screens.md).

#include "UnFormRetCar.h"

#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {

// Builds the part that both removal screens share: the toolbar and the read-only load header,
// under the caller's form name and title. Handlers and the bound button are members of
// TFormRetiradaCarga, so either declaration needs a form of that class or one derived from it.
std::vector<TItem> cabecalho(const char* nome, const char* titulo)
{
    using F = TFormRetiradaCarga;
    // Order matters, since a panel or group stays open until its Fim. The list ends outside any
    // group, so the grid a caller joins on stands beside the header, not inside it.
    return {
        Tela(nome, titulo).Dimensoes(820, 560).Margens(4).Fonte("car"),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbRetirar", "&Retirar").LarguraMinima(70).AoClicar(&F::tbRetirarClick).Em(&F::tbRetirar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxCarga", "Carregamento").Colunas(6),
          Campo("DBEditCarga", "carcod", "Carregamento").Exibicao("000000").SomenteLeitura(),
          Campo("DBEditEmpresa", "carempparcod", "Empresa").SomenteLeitura(),
          Campo("DBEditSta", "carsta", "Status").SomenteLeitura(),
          Linha(),
          Campo("DBEditTransp", "transcod", "Transportadora").SomenteLeitura(),
          Campo("DBEditTranspDes", "transdes", "").SomenteLeitura().Colunas(3),
          Linha(),
          Campo("DBEditMot", "mcod", "Motorista").SomenteLeitura(),
          Campo("DBEditMotDes", "mdes", "").SomenteLeitura().Colunas(3),
          Linha(),
          Campo("DBEditVei", "veides", "Veículo").SomenteLeitura().Colunas(3),
        Fim(),
        Linha(),
    };
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormRetPedCar()
{
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // program. The column names must be fields of the "lista" source, here those of orders.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {cabecalho("FormRetPedCar", "EXCLUSÃO DE PEDIDO DE CARREGAMENTO"),
         {tavoren::Grade("DBGridLista", "lista",
                         {{"check", " ", 20}, {"pvempparcod", "Empresa", 60}, {"pvcod", "Pedido", 80},
                          {"pvcliparcod", "Cliente", 70}, {"pardes", "Razão Social", 260},
                          {"pvcadhorario", "Cadastro", 130}})
              .Esticada()
              .Em(&TFormRetiradaCarga::DBGridLista)}});
    return t;
}

const TDeclaracaoTela& DeclaracaoFormRetNFCar()
{
    // Grid name, source key and bound member are the same as for orders, so shared form code can
    // work on either list. What differs is the invoice columns, series included.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {cabecalho("FormRetNFCar", "Retirar Nota Fiscal de Carregamento"),
         {tavoren::Grade("DBGridLista", "lista",
                         {{"check", " ", 20}, {"nfempparcod", "Empresa", 60}, {"nfnum", "Nota", 80},
                          {"nfserie", "Série", 50}, {"nfparcod", "Cliente", 70}, {"pardes", "Razão Social", 260},
                          {"nfdemi", "Emissão", 90}})
              .Esticada()
              .Em(&TFormRetiradaCarga::DBGridLista)}});
    return t;
}

} // namespace tavoren
