// The goods entry screen: every component, its caption and place. The behaviour is in UnFormNF.cpp; how to read
// this: docs/screens.md.

#include "UnFormNF.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/TaxaEdit.h"

#include <QProgressBar>
#include <QTextEdit>

namespace tavoren {

namespace {

using F = TFormNF;

// Builds an edit bound to a money column and returns the item, so a caller can keep chaining
// settings onto it. The header's own total, DBEdit2, uses it directly and therefore gets no exit
// handler, while the amounts that take part in the invoice's arithmetic go through the
// four-argument Total, which adds one. A new money column that must trigger the recalculation
// belongs there, not here.
TItem Valor(const char* nome, const char* campo, const char* legenda)
{
    // Two formats are needed because the text differs by state: 1234.5 is displayed with a
    // thousands separator and two decimals, but edited without the grouping, so the user never has
    // to type around separators.
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").Edicao("#0.00").LarguraMaxima(110);
}

// Builds an edit of the item panel that the form also holds as a typed member. Em receives a
// pointer to that member, so code can write EditQtde or EditBCICMS directly, without a search by
// name. Use it when the form class declares the member; an edit without one is built by
// EditTributo and reached through Ed. The pointer and the name are given separately, and the
// compiler can't tell when they disagree, so check both when copying a line.
TItem EditItem(const char* nome, const char* legenda, QLineEdit* TFormNF::*membro)
{
    // The mark "item" is the same one EditTributo sets, so both kinds of edit form one group,
    // whichever helper built them. An item edit declared without the mark stays outside that
    // group.
    return Edit(nome, legenda).Em(membro).Marca("item").LarguraMaxima(90);
}

// A header total: leaving it recomputes the invoice's value; the save compares it with its items by its title.
TItem Total(const char* nome, const char* campo, const char* legenda, const char* titulo)
{
    // Caption and title are separate texts on purpose: DBEdit14 shows "Frete" beside the edit but
    // carries the title "Vl. Frete". Because the title is what the comparison goes by, a caption
    // may be reworded freely, while a changed title has to be changed wherever it is looked up.
    // Each amount built here shares DBEdit5Exit, whose name mentions just the first of them. The
    // overload with a single argument is unrelated: it makes a label, and the number of arguments
    // decides which one is called.
    return Valor(nome, campo, legenda).TituloCampo(titulo).AoSair(&F::DBEdit5Exit);
}

// Builds an item edit that has no member in the form class. UnFormNFTributos.cpp finds such edits
// by name through Ed, so a renamed edit still compiles and fails only when a handler asks for the
// old name. Edits that feed the same result share one handler: EditAliqPis and EditPautaPis both
// pass EditAliqPisExit, which fills EditVlPis. The result edit itself passes no handler, since
// leaving it has nothing further to compute.
TItem EditTributo(const char* nome, const char* legenda, void (F::*aoSair)() = nullptr)
{
    // The item is kept in a local variable, unlike in the other helpers, because the handler is
    // added conditionally and can't be part of the chain.
    TItem i = Edit(nome, legenda).Marca("item").LarguraMaxima(90);
    // Without this test a null member pointer would be registered as the exit handler for edits
    // such as EditCSOSN or EditVlCredSN, which leave the parameter at its default.
    if (aoSair)
        i.AoSair(aoSair);
    return i;
}

// Builds an edit of the expense panel. The mark "despesa" keeps these edits apart from the item
// and instalment panels, whose edits carry "item" and "parcela". The width is a parameter because
// the contents vary widely: 70 for codes with a lookup, 90 for amounts, 400 for the remark.
// Edit6Exit is not set here since several edits do without it, among them the lookups, the due
// date and the remark; the ones that need it add it in the declaration.
TItem EditDespesa(const char* nome, const char* legenda, int largura = 90)
{
    return Edit(nome, legenda).Marca("despesa").LarguraMaxima(largura);
}

// A running total of the items: the sum of the column, "#,##0.00".
TItem Total(const char* rotulo)
{
    // Makes a plain label, not a field bound to a column, so its text changes only when code sets
    // it; "0,00" is what it shows until then. The minimum width stops the neighbouring captions
    // from moving when a sum grows from "0,00" to several digits, and the right alignment keeps
    // the last digit in place. Callers put a separate Rotulo with the caption before it, and code
    // finds the sum by the name given here, such as lbTotalIPI.
    return Rotulo(rotulo, "0,00").LarguraMinima(80).Alinhamento(Qt::AlignRight | Qt::AlignVCenter);
}

// The import's critique log: read-only, Courier New bold, both scroll bars, no wrapping.
QWidget* LogImportacao()
{
    // The declaration passes this function itself to Controle, not its result, so the widget is
    // created when the screen is built and not when the declaration is. It is created without a
    // parent, so whoever calls the function has to place it in a parent or delete it.
    auto* t = new QTextEdit;
    // Read-only blocks typing but not code: messages can still be added by the program, and the
    // user can still select and copy them.
    t->setReadOnly(true);
    // One message stays on one line, however long, so text lined up in columns by the fixed-pitch
    // font remains aligned. It also makes the horizontal bar necessary, as the end of a long line
    // is otherwise out of reach.
    t->setLineWrapMode(QTextEdit::NoWrap);
    // Bars that are always visible keep the text area at a constant size; with the default policy
    // it would shrink as soon as the first long line or the first overflow appeared.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fonte(QStringLiteral("Courier New"));
    // The hint matters only where Courier New is not installed: Qt then looks for another
    // fixed-pitch font instead of falling back to a proportional one, which would break the
    // alignment.
    fonte.setStyleHint(QFont::Monospace);
    fonte.setBold(true);
    // A size in pixels replaces any size in points, so the text doesn't follow the screen's point
    // scaling. Code that later reads pointSize from this font gets -1.
    fonte.setPixelSize(13);
    // The widget takes a copy of the font, so this call has to come after the settings above; a
    // change to the local variable afterwards would not reach the log.
    t->setFont(fonte);
    return t;
}

} // namespace

// Describes the screen as data, which the form's code then addresses by component name. Some names
// are therefore fixed: AdicionarLinhaRelatorio writes to "RichEdit1" and MostrarRelatorio looks
// for "TabSheet5". The same goes for hidden edits. EditUveCod must exist because
// AbrirUltimaEntrada reads the package from it, and the hidden PIS/COFINS edits are written by
// PreencherTributosUltimaEntrada, where Ed throws if one is missing. Removing a component because
// the user never sees it breaks those methods at run time.
const TDeclaracaoTela& DeclaracaoFormNF()
{
    using namespace Lookups;
    // The list is flat: Painel, Grupo, Abas and Pagina open a level and Fim closes the latest one,
    // so the indentation is only for the reader. The last two Fim close TabSheet5 and then
    // PageControl1; a missing or extra one moves whatever follows into another container. Handler
    // names don't tell which fields use them: DBEdit7Exit also serves DBEditNFVol and
    // DBEditNFPesoBruto, and Edit6Exit serves Edit5 to Edit9 and two dates. Look up the users here
    // before changing a handler.
    static const TDeclaracaoTela t{
        Tela("FormNF", "Entrada de Mercadoria").Dimensoes(1200, 760).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "ENTRADA DE MERCADORIA [v25.02.19.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(64).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(64).AoClicar(&F::tbBuscarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).AoClicar(&F::tbImprimirClick),
          Botao("tbAtualizar", "A&tualizar NF").LarguraMinima(90).AoClicar(&F::tbAtualizarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(64),
          Botao("tbEntradaFrete", "Frete - Entrada").LarguraMinima(100).AoClicar(&F::tbEntradaFreteClick),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        // Columns the header keeps without a control of their own.
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfsta"), Dado("nfespecie"), Dado("nftipoemissao"),
        Dado("nfmodelo"), Dado("nfcadusuparcod").TituloCampo("Usuário"), Dado("nfsupparcod"), Dado("nfdevolnfcod"), Dado("nfconhecfretecod"),
        Dado("nfvlcreddevol"), Dado("nfvloutros"),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabNF", "Notas Fiscais"),
          Campo("DBEditOPNFCod", "nfopnfcod", "Operação").LarguraMaxima(70)
              .Lookup(OperacaoEntrada, "bbOpNF", {{"EditOpNFDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Rotulo("LabelFor", "Fornecedor").Em(&F::LabelFor),
          Edit("EditCNPJ").Em(&F::EditCNPJ).LarguraMaxima(140).AoEntrar(&F::EditCNPJEnter).AoSair(&F::EditCNPJExit),
          Botao("bbForn", "...").AoClicar(&F::bbFornClick).Marca("edicao"),
          Botao("sbaddfor", "+").AoClicar(&F::sbaddforClick),
          Descricao("EditForDes").Em(&F::EditForDes).Colunas(2),
          Descricao("EditForFan").Em(&F::EditForFan).Colunas(2),
          Campo("DBEdit1", "nfparcod", "Código").Oculto(),
          Linha(),
          Campo("DBEditNFNum", "nfnum", "Número").Tamanho(8).LarguraMaxima(90).AoSair(&F::DBEditNFNumExit),
          Campo("DBEditNFSerie", "nfserie", "Série").Tamanho(4).LarguraMaxima(50).AoSair(&F::DBEditNFNumExit),
          Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}),
          Rotulo("LabelPed", "Pedido"),
          Campo("DBEditPed", "nfpccod").LarguraMaxima(80).SomenteLeitura().AoSair(&F::DBEditPedExit),
          Botao("bbPed", "...").AoClicar(&F::bbPedClick).Marca("edicao"),
          Linha(),
          Campo("DBEdit6", "nfdtemi", "Emissão").Exibicao("dd/mm/yyyy").LarguraMaxima(100).AoSair(&F::DBEdit6Exit),
          Campo("DBEdit7", "nfdtsai", "Saída").Exibicao("dd/mm/yyyy").LarguraMaxima(100).AoSair(&F::DBEdit7Exit),
          Campo("DBEditNFCadHorario", "nfcadhorario", "Lançamento").Exibicao("dd/mm/yyyy hh:nn:ss").LarguraMaxima(150)
              .AoSair(&F::DBEditNFCadHorarioExit),
          Linha(),
          Valor("DBEdit2", "nfvl", "Valor Total").TituloCampo("Valor da Nota"),
          Total("DBEdit5", "nfvlpro", "Valor Produtos", "Vl Produtos"),
          Total("DBEdit10", "nfbcicms", "BC ICMS", "BC. ICMS"), Total("DBEdit11", "nfvlicms", "Valor ICMS", "Vl. ICMS"),
          Linha(),
          Total("DBEdit12", "nfbcicmsst", "BC ICMS ST", "BC ICMS ST"),
          Total("DBEdit13", "nfvlicmsst", "Valor ICMS ST", "Vl. ICMS ST"),
          Total("DBEdit14", "nfvlfrete", "Frete", "Vl. Frete"), Total("DBEdit15", "nfvlseguro", "Seguro", "Vl. Seguro"),
          Linha(),
          Total("DBEdit16", "nfvldesc", "Desconto", "Vl. Desconto"), Total("DBEdit17", "nfvlisento", "Isento", "Vl. Isento"),
          Total("DBEdit18", "nfvlipi", "IPI", "Vl. IPI"),
          Total("DBEdit19", "nfvloutrasdesp", "Outras Despesas", "Vl. Outras Desp."),
          Linha(),
          Edit("EditCentroCustoCod", "Centro de Custo").Em(&F::EditCentroCustoCod).LarguraMaxima(70)
              .Lookup(CentroCustoNivelMaximo, "bbCentroCusto", {{"EditCentroCustoDes", 2}}).MarcaBotoes("edicao"),
          Edit("EditContaCod", "Conta Gerencial").Em(&F::EditContaCod).LarguraMaxima(70)
              .Lookup(ContaAtiva, "bbConta", {{"EditContaDes", 2}}).MarcaBotoes("edicao"),
          Linha(),
          Opcoes("DBRadioGroupTf", "nftipofrete", "Tipo de Frete").Itens({"CIF", "FOB"}, {"C", "F"}),
          Campo("DBEditNFVol", "nfvol", "Volumes").LarguraMaxima(80).AoSair(&F::DBEdit7Exit),
          Campo("DBEditNFPesoBruto", "nfpesobruto", "Peso Bruto").LarguraMaxima(100).AoSair(&F::DBEdit7Exit),
          Linha(),
          Grupo("GroupNFDev", "Devolução Referente a Nota Fiscal ").Em(&F::GroupNFDev).Colunas(8),
            Campo("DBEdit23", "nfdevolnum", "Número").LarguraMaxima(90).AoSair(&F::DBEdit23Exit),
            Campo("DBEdit24", "nfdevolserie", "Série").Tamanho(4).LarguraMaxima(50).AoSair(&F::DBEdit23Exit),
            Campo("DBEdit25", "nfmotivdevolnfcod", "Motivo").LarguraMaxima(60)
                .Lookup(MotivoDevolucao, "bbTDVNF", {{"EditTDVNFDes", 2}, {"EditTDVNFPenalidade", 1}})
                .MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditRca", "nfrcaparcod", "RCA").LarguraMaxima(70)
                .Lookup(VendedorNaoInativo, "bbrca", {{"EditRcaDes", 3}}).MarcaBotoes("edicao"),
          Fim(),
          Linha(),
          Memo("Mnfobs", "", "Observação").Colunas(8).AlturaMaxima(60),
          Esticar(),
        Fim(),
        Pagina("TabDespesas", "Despesas").Fonte("nfod"),
          Grupo("Panel5", "Despesa").Colunas(12),
            EditDespesa("Edit3", "Operação", 70).Lookup(OperacaoDespesaEntrada, "bbOpNF2", {{"EditOpNFDes2", 3}}),
            EditDespesa("Edit4", "Fornecedor", 70).Lookup(Fornecedor, "bbForn2", {{"EditForDes2", 3}, {"EditForFan2", 2}}),
            Linha(),
            EditDespesa("Edit5", "Nota Fiscal").AoSair(&F::Edit6Exit),
            EditDespesa("Edit6", "Serie", 50).AoSair(&F::Edit6Exit),
            EditDespesa("MKDEmi", "Dt. Emissão", 100).Mascara("!99/99/9999;1;_").AoSair(&F::Edit6Exit),
            EditDespesa("MKDSaid", "Dt. Saída", 100).Mascara("!99/99/9999;1;_").AoSair(&F::Edit6Exit),
            EditDespesa("Edit7", "B. Cálc. ICMS").Dinheiro().AoSair(&F::Edit6Exit),
            EditDespesa("Edit8", "Valor ICMS").Dinheiro().AoSair(&F::Edit6Exit),
            Linha(),
            EditDespesa("EditTCODCod", "Tipo de Cobrança", 70).Lookup(TipoCobranca, "bbTCOD", {{"EditTCODDes", 2}}),
            EditDespesa("Edit9", "Valor Total").Dinheiro().AoSair(&F::Edit6Exit),
            EditDespesa("MKVencDesp", "Vencimento", 100).Mascara("!99/99/9999;1;_"),
            EditDespesa("EditNFODObs", "Observação", 400).Colunas(4),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGrid1", "nfod",
                         {{"OpNFDes", "Operação", 140}, {"FornDes", "Fornecedor", 180}, {"nfodnum", "Nota", 70},
                          {"nfodserie", "Série", 40}, {"nfoddemi", "Dt. Emissão", 80}, {"nfoddsai", "Dt. Saída", 80},
                          {"nfodbcicms", "Bs. Cálc. ICMS", 90}, {"nfodvicms", "Valor ICMS", 80},
                          {"nfodtccod", "Cobr.", 40}, {"TCDes", "Descrição", 120}, {"nfodvc", "Valor Total", 90},
                          {"nfoddvenc", "Vencimento", 80}, {"nfodobs_1", "Observação", 200}})
              .SomenteLeitura().Colunas(12).Esticada(),
          Linha(),
          Rotulo("LabelTotalNFOD", "Total Despesas: "), Total("lbTotalNFOD"),
          Espaco(),
        Fim(),
        Pagina("TabItens", "Itens").Fonte("nfi"),
          Grupo("PanelProduto", "Item").Colunas(12),
            Botao("bbPro", "Pro.").Em(&F::bbPro).AoClicar(&F::bbProClick).Marca("edicao"),
            Botao("sbaddpro", "+").AoClicar(&F::sbaddproClick),
            Botao("bbseta", "»").AoClicar(&F::bbsetaClick),
            Edit("Edit10", "Produto").Em(&F::Edit10).Marca("item").LarguraMaxima(120)
                .AoEntrar(&F::Edit10Enter).AoSair(&F::Edit10Exit),
            Edit("EditUveCod").Em(&F::EditUveCod).Oculto(),
            Descricao("EditProDes").Em(&F::EditProDes).Colunas(3),
            Descricao("EditUveDes").Em(&F::EditUveDes).Colunas(2),
            Descricao("EditUN").Em(&F::EditUN).LarguraMaxima(50),
            Linha(),
            EditItem("EditQtde", "Qtde.", &F::EditQtde),
            EditItem("EditQtdePend", "Qtde. Pend.", &F::EditQtdePend).Oculto(),
            EditItem("EditMult", "Mult.", &F::EditMult),
            EditItem("EditValor", "Vl. Total", &F::EditValor).Dinheiro().AoSair(&F::EditValorExit),
            EditItem("EditDesc", "Desc.", &F::EditDesc).Dinheiro(),
            Linha(),
            // The item's codes with their lists, in a row of their own: their buttons would shift the value
            // columns below. The CFOP lookup takes the supplier's origin from the invoice and refuses an entry
            // without one.
            Painel("PanelCodigos").Colunas(12),
              EditItem("EditCFOP", "CFOP", &F::EditCFOP).Fonte("nf").Lookup(CFOPEntradaFornecedor, "bbCFOP", {})
                  .MarcaBotoes("edicao"),
              EditItem("EditCST", "CST", &F::EditCST).Lookup(CSTICMS, "bbCST", {}).MarcaBotoes("edicao"),
              EditTributo("EditCSOSN", "CSOSN").Lookup(CSOSN, "bbCSOSN", {}).MarcaBotoes("edicao"),
              EditTributo("EditCSTIPI", "CST IPI").Lookup(CSTIPIEntrada, "bbCSTIPI", {}).MarcaBotoes("edicao"),
              // PIS/COFINS of the panel: the posted ones come from the operation or the product's CST.
              EditTributo("EditCSTPisCofins", "CST PIS/COFINS").Oculto()
                  .Lookup(CSTPisCofinsEntrada, "bbCSTPISCOFINS", {}).MarcaBotoes("edicao"),
              Espaco(),
            Fim(),
            Linha(),
            EditItem("EditAliqICMS", "Alíq. ICMS", &F::EditAliqICMS)
                .Ajuste(&MostrarComoTaxa).AoSair(&F::EditAliqICMSExit),
            EditItem("EditBCICMS", "BC ICMS", &F::EditBCICMS).Dinheiro().AoSair(&F::EditAliqICMSExit),
            EditItem("EditVLICMS", "Vl. ICMS", &F::EditVLICMS).Dinheiro().AoSair(&F::EditVLICMSExit),
            EditTributo("EditPautaICMS", "Pauta", &F::EditAliqICMSExit),
            EditTributo("EditPercRedBCicms", "% Red Base", &F::EditVLICMSExit).Ajuste(&MostrarComoTaxa),
            EditTributo("EditAliqCredSN", "% Cred", &F::EditAliqCredSNExit).Ajuste(&MostrarComoTaxa),
            Linha(),
            EditTributo("EditVlCredSN", "Valor Cred").Dinheiro(),
            EditTributo("EditAliqICMSST", "Alíq. ST", &F::EditAliqICMSSTExit).Ajuste(&MostrarComoTaxa),
            EditItem("EditBCST", "BC ST", &F::EditBCST).Dinheiro().AoSair(&F::EditAliqICMSSTExit),
            EditItem("EditVLICMSST", "Vl. ICMS ST", &F::EditVLICMSST).Dinheiro(),
            EditTributo("EditPautaICMSST", "Pauta ST", &F::EditAliqICMSSTExit),
            EditTributo("EditPercRedBCST", "% Red. Base ST").Ajuste(&MostrarComoTaxa),
            Linha(),
            EditTributo("EditAliqIPI", "Alíq IPI", &F::EditAliqIPIExit).Ajuste(&MostrarComoTaxa),
            EditTributo("EditPautaIPI", "Pauta IPI", &F::EditAliqIPIExit),
            EditItem("EditVLIPI", "Vl. IPI", &F::EditVLIPI).Dinheiro(),
            EditItem("EditVlIsento", "Vl. Isento", &F::EditVlIsento).Dinheiro(),
            EditItem("EditVlOutros", "Vl. Outros", &F::EditVlOutros).Dinheiro(),
            Edit("EditVlOutrasDespForn", "Vl. Desp. Forn.").Dinheiro().Em(&F::EditVlOutrasDespForn).SomenteLeitura()
                .LarguraMaxima(90),
            Linha(),
            EditItem("EditDespNRat", "Desp. N Rateadas", &F::EditDespNRat).Dinheiro(),
            EditTributo("EditAliqPis", "Alíq. PIS", &F::EditAliqPisExit).Oculto(),
            EditTributo("EditPautaPis", "Pauta PIS", &F::EditAliqPisExit).Oculto(),
            EditTributo("EditVlPis", "Vl. PIS").Dinheiro().Oculto(),
            EditTributo("EditAliqCofins", "Alíq. COFINS", &F::EditAliqCofinsExit).Oculto(),
            EditTributo("EditPautaCofins", "Pauta COFINS", &F::EditAliqCofinsExit).Oculto(),
            EditTributo("EditVlCofins", "Vl. COFINS").Dinheiro().Oculto(),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGrid2", "nfi",
                         {{"nfiprocod", "Produto", 60}, {"prodes", "Descrição", 240}, {"uvedes", "Embalagem", 120},
                          {"nfiqtde", "Qtde", 60}, {"nfiqtdedevolpend", "Qtde Pend", 60}, {"nfiuvemult", "Mult.", 50},
                          {"nfivl", "Vl. Total", 90}, {"nfivldesc", "Desc.", 70}, {"nficstcod", "CST", 40},
                          {"nficfopcod", "CFOP", 50}, {"nfibcicms", "BC ICMS", 80}, {"nfivlicms", "Vl. ICMS", 80},
                          {"nfivlicmsst", "Vl. ST", 70}, {"nfivlipi", "Vl. IPI", 70}, {"vlCusto", "Custo Previsto", 90}})
              .SomenteLeitura().Colunas(12).Esticada(),
          Linha(),
          Rotulo("LabelUltEnt", "Última entrada deste produto do fornecedor (duplo clique copia CFOP, CST e alíquota)")
              .Colunas(12),
          Linha(),
          tavoren::Grade("DBGridUltEnt", "nfiue",
                         {{"nfdtemi", "Emissão", 80}, {"nfnum", "Nota", 70}, {"nfserie", "Série", 40},
                          {"nficfopcod", "CFOP", 50}, {"nficstcod", "CST", 40}, {"nfialiqicms", "Alíq. ICMS", 70},
                          {"nfivlpautaicms", "Pauta", 60}, {"nfialiqicmsst", "Alíq. ST", 60},
                          {"nficstipicod", "CST IPI", 50}, {"nfialiqipi", "Alíq. IPI", 60},
                          {"nficstpiscofinscod", "CST PIS/COFINS", 90}, {"nfivl", "Vl. Total", 90},
                          {"nfiqtde", "Qtde", 60}})
              .SomenteLeitura().Colunas(12).AlturaMaxima(60),
          Linha(),
          Painel("PanelTotais").Colunas(12),
            Rotulo("LabelTotalBCICMS", "BC ICMS:"), Total("lbTotalBCICMS"),
            Rotulo("LabelTotalVLICMS", "Valor ICMS:"), Total("lbTotalVLICMS"),
            Rotulo("LabelTotalBCICMSST", "BC ICMS ST:"), Total("lbTotalBCICMSST"),
            Rotulo("LabelTotalVLICMSST", "Valor ICMS ST:"), Total("lbTotalVLICMSST"),
            Rotulo("LabelTotalFrete", "Frete:"), Total("lbTotalFrete"),
            Rotulo("LabelTotalSeguro", "Seguro:"), Total("lbTotalSeguro"),
            Linha(),
            Rotulo("LabelTotalDesconto", "Desconto:"), Total("lbTotalDesconto"),
            Rotulo("LabelTotalIsento", "Isento:"), Total("lbTotalIsento"),
            Rotulo("LabelTotalIPI", "IPI:"), Total("lbTotalIPI"),
            Rotulo("LabelTotalVlProdutos", "Valor Produtos:"), Total("lbTotalVlProdutos"),
            Rotulo("LabelTotalDespNaoRateadas", "Despesas Não Rateadas"), Total("lbTotalDespNaoRateadas"),
            Espaco(),
          Fim(),
        Fim(),
        Pagina("TabCondicoes", "Condições de Pagamento").Fonte("cprpg"),
          Grupo("Panel4", "Parcela").Colunas(10),
            Edit("EditCprpgCod", "Parcela").Marca("parcela").LarguraMaxima(60),
            Edit("EditTCCod", "Tipo de Cobrança").Marca("parcela").LarguraMaxima(70)
                .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 3}}),
            Edit("EditCprpgValor", "Valor").Dinheiro().Marca("parcela").LarguraMaxima(110),
            Edit("MkVenc", "Vencimento").Mascara("!99/99/9999;1;_").Marca("parcela").LarguraMaxima(100),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridCP", "cprpg",
                         {{"cprpgcod", "Parc.", 50}, {"cprpgtccod", "Cobr.", 50}, {"tcdes", "Descrição", 200},
                          {"cprpgv", "Valor", 100}, {"cprpgdvenc", "Vencimento", 90}})
              .SomenteLeitura().Colunas(10).Esticada(),
          Linha(),
          Rotulo("LabelTotalParcelas", "Total Parcelas: "), Total("lbTotalParcelas"),
          Rotulo("LabelDifTotalNF", "Diferença Valor Total:"), Total("lbDifTotalNF"),
          Espaco(),
        Fim(),
        Pagina("TabXML", "Import.XML").Fonte("nfe"),
          Botao("bbCapturarXML", "Capturar XML").AoClicar(&F::bbCapturarXMLClick).Marca("edicao"),
          Controle<QProgressBar>("pBImportar").Colunas(3).Oculto(),
          Linha(),
          Campo("DBEdit28", "nfechave", "Chave").Tamanho(60).Colunas(4),
          Linha(),
          Campo("DBEditProt", "nfe_infprot_nprot", "Protocolo").SomenteLeitura().Colunas(2),
          Campo("DBEditProtData", "nfe_infprot_dhrecbto", "Recebimento").SomenteLeitura(),
          Linha(),
          Controle("RichEditXML", LogImportacao).SomenteLeitura().Colunas(5).Esticada(Qt::Horizontal | Qt::Vertical),
        Fim(),
        Pagina("TabSheet5", "Validar entrada"),
          Botao("bbValidar", "Validar").AoClicar(&F::bbValidarClick),
          Espaco(),
          Linha(),
          Memo("RichEdit1", "").SomenteLeitura().Colunas(2).Esticada(),
        Fim(),
        Fim(),
    };
    // Every call returns a reference to the same object, built at the first call and kept until
    // the program ends, so a caller may hold the reference without copying. Being const and
    // shared, it can't carry anything that belongs to one open window; what varies, such as
    // visibility or texts, has to be changed on the created components.
    return t;
}

} // namespace tavoren
