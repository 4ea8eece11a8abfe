// The customer return screen's components in screen order (the parts it shares with the future-sale delivery
// screen: UnBaseNotaVendaTela.cpp); the behaviour is in UnDevNF.cpp.

#include "UnDevNF.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Built once on the first call and shared afterwards; the form's constructor passes it to
// Construir. Names and order here are relied on elsewhere: the constructor looks up bbTDVNF,
// EditTDVNFDes and EditTDVNFPenalidade by name, and DBEditOPNFCodChange looks for the label of
// EditChave. The Enter key handler tests for grid column 5, which counted from zero is
// qtde_restante, so inserting a column before it would move the shortcut to another one.
const TDeclaracaoTela& DeclaracaoFormDevNF()
{
    using F = TFormDevNF;
    using namespace Lookups;
    // Juntar joins the lists in order, so a container opened in one can be closed in another.
    // BarraNotaVenda leaves the page control open: the Fim after Esticar closes TabNota, and the
    // three at the end of the item page close the batch group, TabItens and the page control. The
    // progress bar therefore lies below the tabs and is visible from both pages. Fields without a
    // source of their own use "dev", while the group from GrupoNotaVenda reads "nfv", which is how
    // nfparcod can appear in both.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormDevNF", "Devolução de Cliente").Dimensoes(1000, 700).Margens(4).Fonte("dev")},
        BarraNotaVenda("DEVOLUÇÃO DE CLIENTE [v24.03.19.01]", "&Excluir", "Cancela a devolução", true),
        {Pagina("TabNota", "Nota Fiscal")},
        GrupoNotaVenda(),
        {Grupo("GroupBoxDev", "NF de Devolução").Colunas(8),
            Campo("DBEditParCod", "nfparcod", "Cliente").SomenteLeitura(),
            Descricao("EditPardes").Colunas(3).LarguraMinima(260).Em(&F::EditPardes),
            Campo("DBEditCadHorario", "nfcadhorario", "Data Lançamento").SomenteLeitura(),
            Campo("DBEditSta", "nfsta", "Status").SomenteLeitura(),
            Linha(),
            Campo("DBEditOPNFCod", "nfopnfcod", "Operação da Nota Fiscal").Em(&F::DBEditOPNFCod)
                .Lookup(OperacaoDevolucaoCliente, "bbOpnf", {{"EditOPNFDes", 3}}),
            Linha(),
            Edit("EditChave", "Chave").Colunas(3).Tamanho(60).Em(&F::EditChave),
            Campo("DBEdit7", "nfnum", "Número").Em(&F::DBEdit7),
            Campo("DBEdit8", "nfserie", "Série").Em(&F::DBEdit8).AoSair(&F::DBEdit8Exit),
          Fim(),
          Linha(),
          Grupo("GroupBoxMotivo", "Motivo da Devolução").Colunas(8),
            Campo("DBEditTDVNFCod", "nfmotivdevolnfcod", "Motivo").Em(&F::DBEditTDVNFCod)
                .Lookup(MotivoDevolucao, "bbTDVNF", {{"EditTDVNFDes", 3}, {"EditTDVNFPenalidade", 1}}),
          Fim(),
          Linha(),
          Grupo("GroupBoxObs", "Observação").Colunas(8),
            Memo("Mobs", "").SomenteLeitura().AlturaMaxima(60).Colunas(4).Em(&F::Mobs),
            Memo("Mobs2", "").AlturaMaxima(60).Colunas(4).Em(&F::Mobs2),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens da Nota"),
          tavoren::Grade("DBGridNFIDev", "nfi",
                         {{"nfiprocod", "Código", 60}, {"proref", "Ref", 60}, {"Des", "Produto", 220},
                          {"nfiuvedes", "Embalagem", 90}, {"qtde", "Qt.Total", 70},
                          {"qtde_restante", "Qt.Disp.p/Devol", 95}, {"nfiqtde", "Qt.Devolver", 80},
                          {"nfiqtdedevolpend", "Qt.Avariada", 80}, {"nfiqtdedevolreprocesso", "Qt.Reprocesso", 90},
                          {"preco", "Vl.Devolver", 90}, {"nficfopcod", "CFOP", 50}})
              .Colunas(8).Esticada(),
          Linha(),
          Grupo("GroupBoxLotes", "Lotes usados").Colunas(8).Em(&F::GroupBoxLotes),
            tavoren::Grade("DBGridNfiLotes", "lote",
                           {{"nfilotelotecod", "Cód.Lote", 70}, {"lotedes", "Lote", 200}, {"qtde", "Qtde", 70},
                            {"qtde_restante", "Qt.Disp.p/Devol", 95}, {"nfiloteqtde", "Qt.Devolver", 80},
                            {"nfiloteqtdedevolpend", "Qt.Avariada", 80}})
                .AlturaMaxima(140),
          Fim(),
        Fim(),
        Fim(),
        Linha(),
        Controle<QProgressBar>("pBImportar").Colunas(8).Em(&F::pBImportar)},
    });
    return t;
}

} // namespace tavoren
