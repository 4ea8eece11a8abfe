// The transfer of titles between portfolios: every component, its caption and place. The behaviour is in
// UnFormTransfCart.cpp; how to read this: docs/screens.md.

#include "UnFormTransfCart.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormTransfCart()
{
    using F = TFormTransfCart;
    using namespace Lookups;
    // Several positions are relied on by UnFormTransfCart.cpp. The entries of cbTipoDataAntecip
    // follow kColunasData, so choosing "Dt. Vencimento", position 1, filters by docdvenc. The
    // check column must be column 0, where the marks are attached. The status bar has three
    // panels, written by mostrarTotais as 0, 1 and 2. Grid column names must exist in the select
    // of SQLTitulosTransfCart. The last two Fim close the page and then the tab set.
    static const TDeclaracaoTela t{
        Tela("FormTransfCart", "Transferência de Carteira de Títulos").Dimensoes(1160, 700).Margens(4),
        Faixa("PanelTitulo", "TRANSFERÊNCIA DE CARTEIRA DE TÍTULOS [v20.04.15.01]"), Linha(),
        Abas("PageControl1").Esticada(),
        Pagina("TabTransferir", "Títulos a Transferir"),
          Grupo("GroupBoxCarteira", "Dados da Carteira"),
            Edit("EditCartCod", "Carteira").LarguraMaxima(80).Em(&F::EditCartCod)
                .Lookup(CarteiraTitulo, "bbCart", {{"EditCartDes", 3}}),
            Comando("btnTransferir", "Transferir").Em(&F::btnTransferir).AoClicar(&F::btnTransferirClick),
            Espaco(),
          Fim(), Linha(),
          Grupo("GroupBoxFiltro", "Filtro"),
            Combo("cbTipoDataAntecip", "", "Data")
                .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")})
                .Em(&F::cbTipoDataAntecip),
            SeletorData("DtiAntecip").Em(&F::DtiAntecip), Rotulo("LabelA", "a"),
            SeletorData("DtfAntecip").Em(&F::DtfAntecip),
            Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
            Edit("EditDocAntecip", "Doc/Cheque").LarguraMinima(100).LarguraMaxima(110).Em(&F::EditDocAntecip),
            Edit("EditNFAntecip", "N.Fiscal").LarguraMinima(90).LarguraMaxima(100).Em(&F::EditNFAntecip),
            Espaco(),
            Linha(),
            Edit("EditDevCod", "Cliente").LarguraMaxima(80).Em(&F::EditDevCod)
                .Lookup(Cliente, "bbDev", {{"EditDevDes", 3}}),
            Edit("EditGrupoCliCod", "Grupo de Cliente").LarguraMaxima(80).Em(&F::EditGrupoCliCod)
                .Lookup(GrupoCliente, "bbGrupoCli", {{"EditGrupoCliDes", 3}}),
            Espaco(),
            Linha(),
            Edit("EditTCCod", "Tipo de Cobrança").LarguraMaxima(80).Em(&F::EditTCCod)
                .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 3}}),
            Edit("EditCarBCod", "Carteira").LarguraMaxima(80).Em(&F::EditCarBCod)
                .Lookup(CarteiraTitulo, "bbCarB", {{"EditCarBDes", 3}}),
            Comando("btnSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
            Espaco(),
          Fim(), Linha(),
          tavoren::Grade("gridDocumentos", "doc",
                         {{"check", " ", 22}, {"docempparcod", "Filial", 45}, {"docdlan", "Dt.Emissão", 80},
                          {"cart_descricao", "Carteira", 120}, {"doc_notafiscal", "Nota Fiscal", 85},
                          {"docdvenc", "Dt.Venc", 80}, {"docv", "Valor", 85, ColunaDinheiro},
                          {"tcdes", "Cobrança", 120}, {"docnum", "Nº.Documento", 95}, {"docbancod", "Cód.Banco", 65},
                          {"docdevparcod", "Cód.Cli", 60}, {"pardes", "Cliente", 200}, {"doccod", "Cód.Doc", 65},
                          {"docobs", "Observação", 200}})
              .Esticada().Em(&F::gridDocumentos),
          Linha(),
          Controle("StatusBarBoleto", [] { return new TBarraStatus(nullptr, {220, 280, 200}); })
              .Em(&F::StatusBarBoleto),
        Fim(),
        Fim(),
    };
    // One table serves each form built, so it holds member pointers and not controls; the controls
    // belong to the form that builds them.
    return t;
}

} // namespace tavoren
