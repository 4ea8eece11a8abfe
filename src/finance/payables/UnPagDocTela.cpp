// The payment with received documents: every component, its caption and place. The behaviour is in UnPagDoc.cpp;
// how to read this: docs/screens.md.

#include "UnPagDoc.h"
#include "framework/search/CatalogoLookups.h"

#include <string>

namespace tavoren {

namespace {

using F = TFormPagDoc;

// The columns of both lists: the party titled by the list's kind.
std::vector<TColunaGrade> Colunas(const char* parceiro)
{
    // Both lists share these columns, so both queries have to supply the same field names. Only
    // the title of pardes changes, to Fornecedor or Cliente. An entry gives the field, its title
    // and its width, and ColunaDinheiro marks the money columns. The check column has a blank
    // title, yet that title is clickable and marks every row. Two discount and interest pairs
    // stand apart: docdescb and docjurosb beside the amount paid, docdesc and docjuros further
    // right with Doc in their titles.
    return {{"check", " ", 22}, {"doctipo", "Tipo", 40}, {"docdlan", "Dt.Lanc", 80}, {"docdvenc", "Dt.Venc", 80},
            {"pardes", parceiro, 200}, {"cob", "Cob", 35}, {"doc_notafiscal", "N.Fiscal", 75},
            {"docnum", "Doc/Cheque", 85}, {"docv", "Valor", 85, ColunaDinheiro},
            {"docdescb", "Desconto", 75, ColunaDinheiro}, {"docjurosb", "Juros", 75, ColunaDinheiro},
            {"valor_pag", "Valor Pago", 85, ColunaDinheiro}, {"docdpag", "Dt.Pag", 80},
            {"dias_atraso", "Dias Atraso", 70}, {"docbancod", "Cod.Banco", 65}, {"banco", "Banco", 120},
            {"docag", "Agência", 60}, {"doccc", "C.Corr", 75}, {"doc_conta_id", "Cod.Conta", 65},
            {"conta", "Conta", 140}, {"doctccod", "Cod.Cob", 55}, {"cobranca", "Cobrança", 110},
            {"doccod", "Cod.Doc", 65}, {"docempparcod", "Empresa", 55}, {"docsta", "Sit", 35},
            {"docdsta", "Dt.Sit", 120}, {"docdesc", "Desc.Doc", 75, ColunaDinheiro},
            {"docjuros", "Juros Doc", 75, ColunaDinheiro}, {"docdbai", "Dt.Baixa", 80},
            {"docdevparcod", "Cod.Parc", 65}, {"docfunparcod", "Usuário", 60}};
}

// One list: its grid, the "Filtros" button, its two totals and its "Dados da Baixa".
std::vector<TItem> Lista(bool pagar)
{
    // Picks the first text for the payables and the second for the cheques: with pagar true,
    // n("DBGrid1", "DBGrid2") gives DBGrid1. Both lists end up in one form, so a component name
    // needs two different texts here.
    const auto n = [pagar](const char* p, const char* r) { return pagar ? p : r; };
    // The items are a flat sequence in which Grupo opens a box and Fim closes it, the indentation
    // only mirroring that. The first Fim ends the inner box and the second the list's own, so
    // dropping one would pull the following items into the wrong box. Component names are plain
    // strings that the compiler does not check against the form's members.
    return {
        Grupo(n("GroupBoxPagar", "GroupBoxReceber"), n("Documentos a Pagar", "Documentos a Receber")).Esticada(),
          tavoren::Grade(n("DBGrid1", "DBGrid2"), n("pag", "rec"), Colunas(n("Fornecedor", "Cliente")))
              .Colunas(7).Esticada(),
          Linha(),
          Comando(n("bbSelPag", "bbSelRec"), "Filtros").AoClicar(pagar ? &F::bbSelPagClick : &F::bbSelRecClick),
          Rotulo(n("LabelValorTotalPag", "LabelValorTotalRec"), "Valor Total: 0,00").Colunas(2),
          Rotulo(n("LabelValorPagoPag", "LabelValorPagoRec"), "Valor Total a ser Pago: 0,00").Colunas(2),
          Espaco(),
          Grupo(n("GroupBoxBaixaPag", "GroupBoxBaixaRec"), "Dados da Baixa"),
            Edit(n("EditPagCxCod", "EditRecCxCod"), "Caixa").LarguraMaxima(70)
                .Lookup(Lookups::Caixa, n("sbPagCx", "sbRecCx"), {{n("EditPagCxDes", "EditRecCxDes"), 2}}),
            Check(n("CheckPagAgrupLanc", "CheckRecAgrupLanc"), "", "Agrupa Lançamento"),
          Fim(),
        Fim(), Linha(),
    };
}

} // namespace

// The declaration is built on the first call and reused by later ones, so nothing that belongs to
// a single open form may go into it.
const TDeclaracaoTela& DeclaracaoFormPagDoc()
{
    using namespace Lookups;
    // Juntar receives four parts in screen order: title and button bar, payables, cheques,
    // difference panel. Em names the form member for a component and AoClicar the method its click
    // runs. Editvalor is read-only because the difference is calculated from the marked rows,
    // while the fields around it are typed.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormPagDoc", "Pagamento com Cheque").Dimensoes(1300, 730).Margens(4),
         Faixa("PanelTitulo", "PAGAMENTO COM CHEQUE DE TERCEIROS"), Linha(),
         Painel("PanelBarra"),
           Botao("tbNovo", "Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
           Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar).AoClicar(&F::tbGravarClick),
           Botao("tbAjuda", "A&juda").LarguraMinima(70),
           Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
           Espaco(),
         Fim(), Linha()},
        Lista(true),
        Lista(false),
        {Grupo("GroupBoxDiferenca", "Diferença").Em(&F::GroupBoxDiferenca),
           Edit("Editvalor", "Valor").Dinheiro().SomenteLeitura().LarguraMaxima(110).Em(&F::Editvalor),
           Edit("EditTCCod", "Tipo de cobrança").LarguraMaxima(70).Em(&F::EditTCCod)
               .Lookup(TipoCobrancaBaixa, "sbTCCod", {{"EditTCDes", 2}}),
           Edit("EditConta", "Conta").LarguraMaxima(70).Em(&F::EditConta)
               .Lookup(ContaDirecao, "sbConta", {{"EditContaDes", 2}}),
           Linha(),
           Edit("MEditVenc", "Dt.Vencimento").Mascara("!99/99/9999;1;_").LarguraMaxima(110).Em(&F::MEditVenc),
           Edit("EditDifCxCod", "Caixa").LarguraMaxima(70).Em(&F::EditDifCxCod)
               .Lookup(Caixa, "sbDifCx", {{"EditDifCxDes", 2}}),
           Edit("EditCC_id", "Centro de Custo").LarguraMaxima(70).Em(&F::EditCC_id)
               .Lookup(CentroCustoNivelMaximo, "sbCC", {{"EditCCDes", 2}}),
           Linha(),
           Edit("EditBanco", "Banco").LarguraMaxima(70).Em(&F::EditBanco),
           Edit("EditAgencia", "Agência").Tamanho(10).LarguraMaxima(90).Em(&F::EditAgencia),
           Edit("EditContaCorrente", "C.Corr.").Tamanho(15).LarguraMaxima(110).Em(&F::EditContaCorrente),
           Edit("EditDocCheque", "Doc/Cheque").Tamanho(20).LarguraMaxima(130).Em(&F::EditDocCheque),
           Espaco(),
         Fim()},
    });
    // The reference stays valid after the return because t is static.
    return t;
}

} // namespace tavoren
