// The service sheet: components in screen order; the behaviour is in UnFormFichaAtendimento.cpp.

#include "UnFormFichaAtendimento.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// The description is built on the first call and then shared by every later one, so it holds no
// form and no state of one sheet. It names targets instead: Em() takes a member pointer of
// TFormFichaAtendimento, and the lambdas get the form as a QObject* which they cast back. The
// static_casts are unchecked, so the description may be used only to build a
// TFormFichaAtendimento. Handlers that return void are given directly as member pointers;
// tbGravarClick returns a bool, so a lambda wraps it and drops the result. The register buttons
// need no form at all, because sbCliClick is static.
const TDeclaracaoTela& DeclaracaoFormFichaAtendimento()
{
    using F = TFormFichaAtendimento;
    using namespace Lookups;
    // Order and nesting are the layout: Linha() starts a new row, and each Painel, Grupo, Abas and
    // Pagina stays open until its own Fim(). A Fim() too few or too many would move what follows
    // into another container; the three at the end close TabItens and PageControl1 after GroupBox2
    // has been closed further up. The edits, dates and memo carry captions but no field names, so
    // the form's code has to move their values. Only DBGrid2 is tied to data, through the source
    // name "itens", and its column names, such as faiprocod and faiprovl, must exist as fields in
    // that dataset.
    static const TDeclaracaoTela t{
        Tela("FormFichaAtendimento", "Ficha de Atendimento").Dimensoes(900, 600).Margens(4),
        Painel("ToolBar1"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbAtualizar", "&Atualizar").LarguraMinima(70),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).Em(&F::tbImprimir).AoClicar(&F::tbImprimirClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "FICHA DE ATENDIMENTO [v24.09.06.01]").Colunas(6),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(2).Em(&F::PanelCodigo),
        Edit("EditCodigo").Oculto().Lookup(FichaAtendimento, "bbFicha", {{"EditFichaDes", 1}}),
        Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabCadastro", "Cadastro"),
            Grupo("GroupBox1", "").Colunas(6),
              Edit("EditProtocolo", "Protocolo").LarguraMaxima(140).Em(&F::EditProtocolo),
              Rotulo("LabelDtLanc", "Dt. Lançamento"),
              SeletorData("DTPLancamento").Em(&F::DTPLancamento),
              Linha(),
              Edit("EditCliente", "Cliente").LarguraMaxima(80).Em(&F::EditCliente)
                  .Lookup(Cliente, "sbCliente", {{"EditClienteDes", 3}})
                  .Cadastro("sbCli", [] { TFormFichaAtendimento::sbCliClick(); }),
              Linha(),
              Edit("EditConsumidor", "Consumidor Final").LarguraMaxima(80).Em(&F::EditConsumidor)
                  .Lookup(Cliente, "sbConsumidor", {{"EditConsumidorDes", 3}})
                  .Cadastro("SpeedButton1", [] { TFormFichaAtendimento::sbCliClick(); }),
              Linha(),
              Edit("EditNota", "NFe / NFCe").LarguraMaxima(100).Em(&F::EditNota),
              Edit("EditSerie", "Serie").LarguraMaxima(50).Em(&F::EditSerie),
              Linha(),
              Edit("EditReclamante", "Reclamante").Colunas(3).Tamanho(120).Em(&F::EditReclamante),
              Linha(),
              Edit("EditCanal", "Canal de Atendimento").Colunas(3).Em(&F::EditCanal),
              Linha(),
              Edit("EditDepartamento", "Departamento Responsável").LarguraMaxima(80).Em(&F::EditDepartamento)
                  .Lookup(Departamento, "sbDepartamento", {{"EditDepartamentoDes", 3}}),
              Linha(),
              Rotulo("LabelDtEnc", "Dt. Encaminhamento"),
              SeletorData("DTPEncaminhamento").Em(&F::DTPEncaminhamento),
              Check("DBCBFinalizado", "", "Finalizado").Em(&F::DBCBFinalizado).AoClicar(&F::DBCBFinalizadoClick),
              Rotulo("LabelDtFech", "Dt. Fechamento"),
              SeletorData("DTPFechamento").Em(&F::DTPFechamento),
              Linha(),
              Edit("EditUrl", "URL dos Documentos").Colunas(5).Tamanho(254).Em(&F::EditUrl),
              Linha(),
              Opcoes("RGStatus", "", "Status").Itens({"Aberta", "Encerrada"}).ColunasItens(2).Colunas(2)
                  .Em(&F::RGStatus),
              Esticar(),
            Fim(),
          Fim(),
          Pagina("TabItens", "Itens"),
            Grupo("GroupBox2", "").Colunas(6),
              Edit("EditProduto", "Produto").LarguraMaxima(80).Em(&F::EditProduto)
                  .Lookup(ProdutoVendaEmpresa, "sbProduto", {{"EditProdutoDes", 3}}),
              Linha(),
              Edit("EditVlVenda", "Vl.Venda").LarguraMaxima(100).Dinheiro().Em(&F::EditVlVenda),
              Edit("EditDefeito", "Defeito").Colunas(3).Tamanho(254).Em(&F::EditDefeito),
              Linha(),
              Memo("MemoInfoAdicional", "", "Informações adicionais").Colunas(5).AlturaMaxima(60)
                  .Em(&F::MemoInfoAdicional),
            Fim(),
            Linha(),
            Grade("DBGrid2", "itens",
                  {{"faiprocod", "Cod", 60}, {"prodes", "Produto", 260}, {"faiprovl", "Vl.Venda", 90},
                   {"faidefeito", "Defeito", 200}, {"faiobs", "Inf.Adicionais", 200}})
                .Colunas(6).Esticada().SomenteLeitura().Em(&F::DBGrid2),
            Linha(),
            Rotulo("LabelVlTotal", "Vl. Total: 0,00").Colunas(6).Em(&F::LabelVlTotal),
          Fim(),
        Fim(),
    };
    // The reference stays valid until the program ends, so callers may keep it. Since the
    // initializer runs once, a value that differs from one form to the next can't be put in the
    // list: the first form's value would serve them all.
    return t;
}

} // namespace tavoren
