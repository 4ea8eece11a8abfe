// The future-sale delivery screen's components in screen order; the behaviour is in UnVendFut.cpp.

#include "UnVendFut.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormVendFut()
{
    using F = TFormVendFut;
    static const TDeclaracaoTela t{
        Tela("FormVendFut", "Venda Futura").Dimensoes(1000, 680).Margens(4).Fonte("dev"),
        Faixa("PanelTitulo", "ENTREGA DE VENDA FUTURA [v21.01.04.01]").Colunas(8).Em(&F::PanelTitulo),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "Excluir").Dica("Envia a entrega ao cancelamento de nota fiscal").LarguraMinima(70)
              .AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabNota", "Nota Fiscal"),
          Grupo("GroupBoxVenda", "NF de Venda").Fonte("nfv").Colunas(8),
            Campo("DBEditNFVNum", "nfnum", "Número").SomenteLeitura(),
            Campo("DBEditNFVSerie", "nfserie", "Série").SomenteLeitura(),
            Campo("DBEditNFVCli", "nfparcod", "Cliente").SomenteLeitura(),
            Campo("DBEditNFVCliDes", "pardes", "").SomenteLeitura().Colunas(3).LarguraMinima(260),
            Linha(),
            Campo("DBEditNFVValor", "nfvl", "Valor").SomenteLeitura(),
            Campo("DBEditNFVTipo", "opnftopnfcod", "Tipo da Operação").SomenteLeitura(),
            Campo("DBEditNFVStatus", "opnfsta", "Status da Operação").SomenteLeitura(),
          Fim(),
          Linha(),
          Grupo("GroupBoxDev", "NF de Devolução").Colunas(8),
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
        Fim(),
    };
    return t;
}

} // namespace tavoren
