// The supplier return screen's components in screen order; the behaviour is in UnNFDev.cpp.

#include "UnNFDev.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Describes the return screen as data: a chain of component calls that TFormNFDev shares through
// one constant object. Order is layout, since components sit in the sequence written and Linha
// starts a new row. Painel, Grupo, Abas and Pagina open a container and Fim closes the innermost
// one still open, so the three closing calls at the end finish the batch group, the items page and
// the tab set in that order. A Fim added or dropped moves the components after it into another
// container. Em names the form member that receives the widget, and AoClicar the method a button
// runs.
const TDeclaracaoTela& DeclaracaoFormNFDev()
{
    using F = TFormNFDev;
    using namespace Lookups;
    // Campo takes a name, a column and a caption, while Edit takes no column: the four installment
    // edits are not tied to a field, so the form has to move their text itself. The item grids
    // both read "nfi" and the batch grids both read "lote"; they differ only in columns, one with
    // the quantities still available and being returned, the other with those of the generated
    // invoice. In Opcoes the labels and stored values pair by position: choosing FOB, the second
    // label, stores F, the second value, so both lists must be reordered together.
    static const TDeclaracaoTela t{
        Tela("FormNFDev", "Devolução de Notas Fiscais p/ Fornecedor").Dimensoes(1000, 680).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "DEVOLUÇÃO PARA FORNECEDOR [v24.09.16.1]").Colunas(8),
        Linha(),
        Painel("ToolBar1").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbImprimir", "&Imprimir Mapa").LarguraMinima(100).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabDevolucao", "Devolução"),
          Grupo("GroupNFDev", "").Colunas(8),
            Campo("DBEdit2", "nfparcod", "Fornecedor").TituloCampo("Fornecedor").Em(&F::DBEdit2)
                .Lookup(Fornecedor, "bbForn", {{"EditFornDes", 4}}),
            Linha(),
            Campo("DBEdit1", "nfopnfcod", "Operação").TituloCampo("Operação").Em(&F::DBEdit1)
                .Lookup(OperacaoDevolucaoFornecedor, "bbOpNF", {{"EditOpNFDes", 4}}),
            Linha(),
            Campo("DBEdit22", "nfdevolnum", "NF.A.Devolver").Tamanho(6).Em(&F::DBEdit22)
                .ComBotao("bbLnf", "...", &F::bbLnfClick),
            Campo("DBEdit23", "nfdevolserie", "Série").SomenteLeitura().LarguraMaxima(60),
            Campo("DBEdit3", "nfnum", "NF.Gerada").SomenteLeitura(),
            Campo("DBEdit8", "nfdtsai", "Dt.Saída").SomenteLeitura().Em(&F::DBEdit8),
            Linha(),
            Campo("DBEdit4", "nfvl", "Valor").SomenteLeitura(),
            Opcoes("DBRadioGroupTf", "nftipofrete", "Tipo de Frete")
                .Itens({QStringLiteral("CIF"), QStringLiteral("FOB")}, {QStringLiteral("C"), QStringLiteral("F")})
                .Dica("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa")
                .Colunas(3),
            Linha(),
            Campo("DBEdit24", "nfmotivdevolnfcod", "Motivo da Devolução").TituloCampo("Motivo da Devolução")
                .Em(&F::DBEdit24)
                .Lookup(MotivoDevolucao, "bbTDVNF", {{"EditTDVNFDes", 4}, {"EditTDVNFPenalidade", 1}}),
            Linha(),
            Memo("Mnfobs", "", "Observação").Colunas(8).AlturaMaxima(90).Em(&F::Mnfobs),
          Fim(),
          Linha(),
          Grupo("PanelCPRPG", "Condições de Pagamento").Colunas(8).Em(&F::PanelCPRPG),
            Edit("Edit16", "Parcela").Tamanho(3).LarguraMaxima(50).Em(&F::Edit16),
            Edit("EditTCCod", "Tipo de Cobrança").LarguraMaxima(60).Em(&F::EditTCCod)
                .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 2}}),
            Edit("Edit17", "Valor").LarguraMaxima(90).Em(&F::Edit17),
            Edit("MkVenc", "Vencimento").Mascara("!99/99/9999;1;_").LarguraMaxima(90).TextoIndicativo("dd/mm/aaaa").Em(&F::MkVenc),
            Linha(),
            tavoren::Grade("DBGridCP", "cprpg",
                           {{"cprpgcod", "Parc.", 45}, {"cprpgtccod", "Cobr.", 50}, {"tcdes", "Descrição", 220},
                            {"cprpgv", "Valor", 90}, {"cprpgdvenc", "Vencimento", 90}})
                .Colunas(8).AlturaMaxima(130),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens da Devolução"),
          tavoren::Grade("DBGridNFEntr", "nfi",
                         {{"nfiprocod", "Cód.Prod", 60}, {"proref", "Ref", 60}, {"fpecodproforn", "Cód.Forn", 70},
                          {"prodes", "Produto", 200}, {"nfiuvedes", "Embalagem", 80}, {"nfivl", "Valor", 75},
                          {"nficstcod", "CST", 40}, {"nficfopcod", "CFOP", 45}, {"estqtdedisp", "Est. Disponível", 90},
                          {"nfiqtde", "Qt.Entr", 60}, {"qtde_disp_devol", "Qt.Disp.Devolv", 90},
                          {"qtde_devol", "Qt.Devolv", 70}, {"qtdepend_disp_devol", "Qtde. Pend. Disp. Devol.", 130},
                          {"qtdepend_devol", "Qtde. Pend. Devol.", 110}, {"preco_devol", "Valor Dev.", 80},
                          {"vltotalitem", "Valor Total Dev.", 100}})
              .Colunas(8).Esticada(),
          Linha(),
          tavoren::Grade("DBGridNFGerada", "nfi",
                         {{"nfiprocod", "Cód.Prod", 60}, {"proref", "Ref", 60}, {"fpecodproforn", "Cód.Forn", 70},
                          {"prodes", "Produto", 220}, {"nfiuvedes", "Embalagem", 90}, {"nfivl", "Valor", 80},
                          {"nficstcod", "CST", 40}, {"nficfopcod", "CFOP", 45}, {"nfiqtde", "Qtde. Devol.", 80},
                          {"nfiqtdedevolpend", "Qtde. Pend. Devol.", 110}})
              .Colunas(8).Esticada(),
          Linha(),
          Grupo("GroupBoxNFILotes", "Lotes").Colunas(8).Em(&F::GroupBoxNFILotes),
            tavoren::Grade("DBGridNFILotesEntr", "lote",
                           {{"nfilotelotecod", "Código", 60}, {"lotedes", "Lote", 200}, {"nfiloteqtde", "Qt. Entr", 70},
                            {"qtde_disp_devol", "Qt. Disp. Devol.", 100}, {"qtde_devol", "Qt. Devolv", 80},
                            {"qtdepend_devol", "Qt. Pend. Devolv.", 100}})
                .Colunas(8).AlturaMaxima(130),
            Linha(),
            tavoren::Grade("DBGridNFILotesGerado", "lote",
                           {{"nfilotelotecod", "Código", 60}, {"lotedes", "Lote", 200}, {"nfiloteqtde", "Qtde.", 70},
                            {"nfiloteqtdedevolpend", "Qt. Pend. Devolv.", 100}})
                .Colunas(8).AlturaMaxima(130),
          Fim(),
        Fim(),
        Fim(),
    };
    // The object is a function-local static, built on the first call and then kept until the
    // program ends, so the returned reference stays valid and later calls build nothing. Nothing
    // that belongs to one open window may be put in it, because two forms would see the same
    // value. That is why handlers and widgets are given as pointers to members: they name a member
    // of the class, and an actual TFormNFDev is needed to use them. A new widget therefore needs a
    // member in the form before Em can refer to it.
    return t;
}

} // namespace tavoren
