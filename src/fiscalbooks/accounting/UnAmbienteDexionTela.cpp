// The Dexion accounting screen's components in screen order; the behaviour is in UnAmbienteDexion.cpp
// (docs/screens.md). The parts it shares with the electronic fiscal book screen: UnBaseLivroFiscalTela.cpp.

#include "UnAmbienteDexion.h"

#include "fiscalbooks/electronicbook/UnBaseLivroFiscal.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

// Builds the declaration on the first call and hands out the same object afterwards, so it must
// hold nothing that belongs to one open form. That is why Em takes pointers to members and the
// Gerar handler receives the screen as an argument and captures nothing.
const TDeclaracaoTela& DeclaracaoFormAmbienteDexion()
{
    using F = TFormAmbienteDexion;
    // Juntar joins the lists in the order given, so moving a list moves its controls on the
    // screen. Containers may cross lists: in the last one TabSheet3, TabSheet4 and GroupBoxConta
    // each have their own Fim, and the Fim left over closes a container that one of the shared
    // parts opened. Controls without Em, such as EditCxCod, rgExporta and rgFormato, get no form
    // member here, so code that needs them has to reach them another way.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormAmbienteDexion", "Ambiente Dexion").Dimensoes(777, 520).Margens(4)},
        CabecalhoTelaLivro("AMBIENTE DEXION"),
        FinalidadeTelaLivro(),
        {Edit("EditCodModeloNF", "Modelo NF Venda").LarguraMaxima(60).Em(&F::EditCodModeloNF),
         Edit("EditEspecie", "Espécie").Tamanho(6).LarguraMaxima(80).Em(&F::EditEspecie),
         Linha(),
         Combo("cbOpnfNat", "", "Entrada/Saída").Itens({"Todas", "Entradas", "Saídas"}).LarguraMaxima(120)
             .Em(&F::cbOpnfNat),
         Linha(),
         Check("CheckVendas", "", "Vendas").Em(&F::CheckVendas),
         Check("CheckCompras", "", "Compras").Em(&F::CheckCompras),
         Check("CheckEntradas", "", "Outras Entradas").Em(&F::CheckEntradas),
         Check("CheckSaidas", "", "Outras Saídas").Em(&F::CheckSaidas),
         Linha()},
        LocalTelaLivro(),
        {Edit("EditCodModeloNFDev", "Modelo NF Devolução").LarguraMaxima(60).Em(&F::EditCodModeloNFDev),
         Linha()},
        ProcessamentoEApuracaoTelaLivro(),
        {Pagina("TabSheet3", "Exportação"),
           Opcoes("rgExporta", "", "").Itens({"Centro de custo"}).Colunas(4),
           Linha(),
           Rotulo("LabelExpDe", "De"), SeletorData("dtExpDe").LarguraMaxima(120).Em(&F::dtExpDe),
           Rotulo("LabelExpAte", "Até"), SeletorData("dtExpAte").LarguraMaxima(120).Em(&F::dtExpAte),
           Linha(),
           Edit("EditEmp", "Empresa").LarguraMaxima(90).Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 2}})
               .Em(&F::EditEmp),
           Linha(),
           Edit("EditCxCod", "Caixa").LarguraMaxima(90).Lookup(Lookups::Caixa, "bbCx", {{"EditCxDes", 2}}),
           Linha(),
           Botao("bbGerar", "&Gerar").AoClicar([](QObject* tela, QWidget*) {
               // The handler gets a plain QObject, so the cast finds the form again; with a screen
               // of another class the click does nothing. bbImprimir needs no such step because
               // its member function is passed directly.
               if (auto* f = dynamic_cast<F*>(tela))
                   f->bbGerarClick();
           }).Em(&F::bbGerar),
           Espaco(),
           Linha(),
           Memo("Memo2", "", "").Colunas(4).Esticada().Em(&F::Memo2),
         Fim(),
         Pagina("TabSheet4", "Relatórios"),
           Grupo("GroupBoxConta", "Conta").Colunas(4),
             Rotulo("LabelDti", "De"), SeletorData("Dti").LarguraMaxima(120).Em(&F::Dti),
             Rotulo("LabelDtf", "Até"), SeletorData("Dtf").LarguraMaxima(120).Em(&F::Dtf),
             Linha(),
             Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).Colunas(3),
             Botao("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick).Em(&F::bbImprimir),
           Fim(),
           Linha(),
           Esticar(),
         Fim(),
         Fim()},
    });
    return t;
}

} // namespace tavoren
