// The receivable documents listing: every component, its caption and place. The behaviour is in UnFormCReceb.cpp;
// how to read this: docs/screens.md.

#include "UnFormCReceb.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FrameEditBusca.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/FramePainelMeses.h"
#include "framework/widgets/FrameValorMinMax.h"

namespace tavoren {

// Describes the listing screen as one constant list, built on the first call and shared by later
// ones. From top to bottom it lays out the command buttons, the quick filter, the advanced search,
// the grid and a summary line, with Linha() ending a row and Fim() closing the panel or group
// opened last. Em() ties a component to a member pointer of the form and AoClicar() names the
// method a button runs. The form therefore has to keep members and methods of matching types for
// this to compile.
const TDeclaracaoTela& DeclaracaoFormCReceb()
{
    using F = TFormCReceb;
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormCReceb", "Consulta de Contas a Receber").Dimensoes(1120, 700).Margens(4).Fonte("cr"),
        Faixa("PanelTitulo", "CONTAS A RECEBER [V15.07.17.01]"), Linha(),
        Painel("PanelBotoes"),
          Comando("btnSelecionar", "Selecionar (F2)").Em(&F::btnSelecionar).AoClicar(&F::Selecionar),
          Comando("btnNovo", "Novo (F1)").Em(&F::btnNovo).AoClicar(&F::btnNovoClick),
          Comando("btnBaixar", "Baixar (F4)").Em(&F::btnBaixar).AoClicar(&F::btnBaixarClick),
          Comando("btnRenegociar", "Renegociar (F3)").Em(&F::btnRenegociar),
          Espaco(),
          Controle<TFramePainelMeses>("FramePainelMeses1").Colunas(4),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("CBData", "", "Período").Itens({QStringLiteral("Dt.Venc."), QStringLiteral("Dt.Lanc.")}).Em(&F::CBData),
          SeletorData("DTP1Ab").Em(&F::DTP1Ab), Rotulo("LabelA", "a"), SeletorData("DTP2Ab").Em(&F::DTP2Ab),
          Check("CBQData", "", "Qualquer Data").Em(&F::CBQData),
          Combo("cbStatus", "", "Situação")
              .Itens({QStringLiteral("Em aberto"), QStringLiteral("Vencidos"), QStringLiteral("A vencer"),
                      QStringLiteral("Antecipados"), QStringLiteral("Recebidos"), QStringLiteral("Todos")})
              .Em(&F::cbStatus),
          Controle<TFrameEditBusca>("FrameEditBusca1").Colunas(3),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxBusca", "Busca avançada ( Ctrl + F )"),
          Edit("EditNF", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditDoc", "Doc/Cheque").LarguraMaxima(110).Em(&F::EditDoc),
          Edit("EditNN", "N.Número").LarguraMaxima(110).Em(&F::EditNN),
          Edit("EditArqRemessa", "Arq. remessa").LarguraMaxima(120).Em(&F::EditArqRemessa),
          Edit("EditObs", "Obs").LarguraMaxima(160).Em(&F::EditObs),
          Edit("EditObsBoleto", "Obs. Boleto").LarguraMaxima(160).Em(&F::EditObsBoleto),
          Linha(),
          Rotulo("LabelVlNotaFiscal", "Valor Nota Fiscal"), Controle<TFrameValorMinMax>("FrVlNotaFiscal").Colunas(3),
          Rotulo("LabelDiasAtraso", "Dias Atraso"), Controle<TFrameValorMinMax>("frDiasAtraso").Colunas(3),
          Linha(),
          Edit("EditTC", "Cobrança").LarguraMaxima(70).Em(&F::EditTC).Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 2}}),
          Edit("EditConta", "Conta").LarguraMaxima(70).Em(&F::EditConta)
              .Lookup(ContaTituloDirecao, "sbConta", {{"EditContaDes", 2}}),
          Edit("EditParCod", "Parceiro").LarguraMaxima(70).Em(&F::EditParCod)
              .Lookup(ParceiroFantasia, "sbPar", {{"EditParDes", 2}}),
          Linha(),
          Edit("editCart", "Carteira").LarguraMaxima(70).Em(&F::editCart)
              .Lookup(CarteiraTitulo, "sbCart", {{"EditCartDes", 2}}),
          Edit("EditRca", "Vendedor").LarguraMaxima(70).Em(&F::EditRca).Lookup(Vendedor, "sbRca", {{"EditRcaDes", 2}}),
          Edit("EditRota", "Rota").LarguraMaxima(70).Em(&F::EditRota).Lookup(Rota, "sbRota", {{"EditRotaDes", 2}}),
          Linha(),
          Edit("EditMun", "Município").LarguraMaxima(70).Em(&F::EditMun).Lookup(Municipio, "sbMun", {{"EditMunDes", 2}}),
          Edit("EditGrupo", "Grupo").LarguraMaxima(70).Em(&F::EditGrupo)
              .Lookup(GrupoCliente, "sbGrupo", {{"EditGrupoDes", 2}}),
          Edit("EditLoc", "Localidade").LarguraMaxima(70).Em(&F::EditLoc)
              .Lookup(Localidade, "sbLoc", {{"EditLocDes", 2}}),
          Linha(),
          Combo("ComboBoxParceiro", "", "Tipo de Parceiros")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Fornecedores"), QStringLiteral("Clientes")})
              .Em(&F::ComboBoxParceiro),
          Combo("ComboBoxTc", "", "Tipo de Cobrança").Itens({QStringLiteral("Todos")}).Em(&F::ComboBoxTc),
          Combo("CBOrdem", "", "Ordenar por")
              .Itens({QStringLiteral("Dt.Venc"), QStringLiteral("Dt. Emi"), QStringLiteral("Dt.Lan"),
                      QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("N.Fiscal"),
                      QStringLiteral("Doc/Cheque"), QStringLiteral("RCA"), QStringLiteral("Cód Rota"),
                      QStringLiteral("Município")})
              .Em(&F::CBOrdem),
          Check("CheckCrescente", "", "Crescente").Em(&F::CheckCrescente),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridDocAb", "cr",
              {{"chk", " ", 22}, {"doccod", "Código", 70}, {"doctipo", "Tipo", 45}, {"docsta", "Status", 50},
               {"docnum", "Documento", 110}, {"tctdoc", "Tipo Cobrança", 100}, {"doctccod", "Código Cobrança", 115},
               {"docdvenc", "Dt. Venc", 85}, {"docv", "Valor", 100}, {"pardes", "Razão", 260},
               {"docdpag", "Dt. Pag.", 85}})
            .Esticada(),
        Linha(),
        Rotulo("PanelResumo", "Qt.Títulos: 00              Total: 00,00"),
    };
    // The list holds member pointers of the class, not of one form, so a single copy can serve any
    // number of open listings. Texts such as the zero totals in PanelResumo are therefore starting
    // values; the running figures belong to the form's own components.
    return t;
}

} // namespace tavoren
