// The future-sale delivery screen's components in screen order (the parts it shares with the return screen:
// returns/UnBaseNotaVendaTela.cpp); the behaviour is in UnVendFut.cpp.

#include "UnVendFut.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Builds the screen's declaration on the first call and hands out that same object afterwards. The
// entries are read as a nested sequence: Pagina and Grupo open a container, Fim ends the innermost
// open one and Linha breaks the row, so moving an entry changes where it lands. The parts given
// Em(&F::...) are tied to members of the form, which its behaviour code then reaches by name.
const TDeclaracaoTela& DeclaracaoFormVendFut()
{
    using F = TFormVendFut;
    // The function's static is initialised once, even with concurrent first calls. Closers written
    // here outnumber the Pagina and Grupo openers six to five: the last Fim ends a container that
    // another entry opens, so it must stay although nothing in this list seems to match it.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormVendFut", "Venda Futura").Dimensoes(1000, 680).Margens(4).Fonte("dev")},
        BarraNotaVenda("ENTREGA DE VENDA FUTURA [v21.01.04.01]", "Excluir",
                       "Envia a entrega ao cancelamento de nota fiscal", false),
        {Pagina("TabNota", "Nota Fiscal")},
        GrupoNotaVenda(),
        {Grupo("GroupBoxDev", "NF de Devolução").Colunas(8),
            Campo("DBEditNum", "nfnum", "Número").SomenteLeitura(),
            Campo("DBEditSerie", "nfserie", "Série").SomenteLeitura(),
            Campo("DBEditParCod", "nfparcod", "Cliente").SomenteLeitura(),
            Descricao("EditPardes").Colunas(3).LarguraMinima(260).Em(&F::EditPardes),
            Linha(),
            Campo("DBEditSta", "nfsta", "Status").SomenteLeitura(),
            Campo("DBEditCadHorario", "nfcadhorario", "Data Lançamento").SomenteLeitura(),
            Linha(),
            Campo("DBEditOPNFCod", "nfopnfcod", "Operação da Nota Fiscal").Em(&F::DBEditOPNFCod)
                .Lookup(Lookups::OperacaoEntregaFutura, "bbOpnf", {{"EditOPNFDes", 3}}),
          Fim(),
          Linha(),
          Grupo("GroupBoxObs", "Observação").Colunas(8),
            Memo("Mobs", "").AlturaMaxima(80).Colunas(8).Em(&F::Mobs),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens da Nota"),
          tavoren::Grade("DBGridNFIDev", "nfi",
                         {{"nfiprocod", "Código", 60}, {"proref", "Ref", 60}, {"Des", "Produto", 240},
                          {"nfiuvedes", "Embalagem", 90}, {"qtde", "Qt.Total", 70},
                          {"qtde_restante", "Qt.Disp.p/Entrega", 120}, {"nfiqtde", "Qt.Entrega", 80},
                          {"preco", "Vl.Entrega", 90}, {"nficfopcod", "CFOP", 50}})
              .Colunas(8).Esticada(),
          Linha(),
          Grupo("GroupBoxLotes", "Lotes usados").Colunas(8).Em(&F::GroupBoxLotes),
            tavoren::Grade("DBGridNfiLotes", "lote",
                           {{"nfilotelotecod", "Cód.Lote", 70}, {"lotedes", "Lote", 220}, {"qtde", "Qtde", 70},
                            {"qtde_restante", "Qt.Disp.p/Entrega", 120}, {"nfiloteqtde", "Qt.Entrega", 80}})
                .AlturaMaxima(140),
          Fim(),
        Fim(),
        Fim()},
    });
    // The reference stays valid until the program ends, so a caller can keep it without copying
    // the declaration.
    return t;
}

} // namespace tavoren
