// "Administração de RCA": every component, its caption and place. Behaviour: UnFormAdmRCA.cpp.

#include "UnFormAdmRCA.h"
#include "framework/widgets/AjustesCadastro.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <QDateEdit>
#include <QProgressBar>

namespace tavoren {

namespace {
} // namespace

// Builds the screen's component list on the first call and hands out that same list afterwards.
// The list is flat and its order is the layout: a panel, tab control, page or group stays open
// until its matching Fim(), and Linha() ends a row. TabFiltro, TabRCAs and TabAplicar each close
// with their own Fim(), and the last Fim() of all closes PageControl1. A Fim() dropped or added in
// the middle moves what follows into another container.
const TDeclaracaoTela& DeclaracaoFormAdmRCA()
{
    using F = TFormAdmRCA;
    using namespace Lookups;
    static const QStringList todosSimNao{"Todos", "Sim", "Não"}, simNaoNA{"Sim", "Não", "N/A"};
    // Em() ties a component to a form member that is null until the screen is built, here
    // PageControl1, dtADebCred and ProgressBar1. The small Ajuste lambdas set starting values
    // through Qt properties, so they need no concrete widget class: the record limit starts at
    // "1000" and "Qualquer Data" starts ticked. The grid takes its rows from the source called
    // "rca".
    static const TDeclaracaoTela t{
        Tela("FormAdmRCA", "Administração de RCA").Dimensoes(900, 600).Margens(4),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE RCAS [v23.07.31.1]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "Selecionar").AoClicar(&F::tbSelecionarClick),
          Botao("tbExportar", "Exportar"),
          Botao("tbImprimir", "&Imprimir").Oculto(),
          Botao("tbAjuda", "A&juda"),
          Botao("tbSair", "&Sair").AoClicar(&F::tbSairClick),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabFiltro", "Filtro"),
          Edit("EditFSUPCod", "Supervisor").Ajuste(SoDigitos).Lookup(SupervisorAtivo, "bbFSup", {{"EditFSUPDes", 3}}),
          Linha(),
          Edit("EditFRCACod", "Vendedor").Ajuste(SoDigitos).Lookup(Vendedor, "bbFRCA", {{"EditFRCADes", 3}}),
          Linha(),
          Edit("EditFUF", "UF").Tamanho(2),
          Linha(),
          Edit("EditFMunCod", "Município").Ajuste(SoDigitos).Lookup(Municipio, "bbFMun", {{"EditFMunDes", 3}}),
          Linha(),
          Edit("EditFEmp", "Empresa").Ajuste(SoDigitos).Lookup(Empresa, "bbFEmp", {{"EditFEmpDes", 3}}),
          Linha(),
          Edit("EditNumRegistros", "Limitar Número de Registros").Ajuste(SoDigitos)
              .Ajuste([](QWidget* w) { w->setProperty("text", QStringLiteral("1000")); }),
          Linha(),
          Opcoes("RGFDebCred", "", "Usa Deb/Cred").Itens(todosSimNao),
          Opcoes("RGFForcaVendas", "", "Usa força de vendas").Itens(todosSimNao),
          Linha(),
          Opcoes("RGFRoteirizacao", "", "Usa roteirização").Itens(todosSimNao),
          Opcoes("RGFBonifTroca", "", "Usa Bonif/Troca no Deb/Cred devolução").Itens(todosSimNao),
          Linha(),
          Grupo("GroupBoxFData", "Data de inicio do calculo do Deb/Cred").Colunas(4),
            Check("CBQualquerData", "", "Qualquer Data").Ajuste([](QWidget* w) { w->setProperty("checked", true); }),
            Controle<QDateEdit>("DateFIni"), Controle<QDateEdit>("DateFFim"),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabRCAs", "RCAs"),
          tavoren::Grade("DBGridRCA", "rca",
                         {{"chk", "", 20}, {"parcod", "Cod", 50}, {"parcnpjcpf", "CNPJ/CPF", 110},
                          {"pardes", "Razão social", 200}, {"parfan", "Fantasia", 120}, {"parsit", "Sit", 30},
                          {"rcadclimite", "Limite de créd.", 90}, {"rcausadebcred", "Deb/Cred", 60},
                          {"rca_d_debcred", "Dt.Deb/Cred", 90}, {"rcasupparcod", "Supervisor", 70},
                          {"rca_fv_empparcod", "Empresa", 60}})
              .Esticada(),
        Fim(),
        Pagina("TabAplicar", "Aplicar"),
          Edit("EditASupCod", "Supervisor").Ajuste(SoDigitos).Lookup(SupervisorAtivo, "bbASup", {{"EditASupDes", 3}}),
          Linha(),
          Edit("EditAEmpCod", "Empresa").Ajuste(SoDigitos).Lookup(Empresa, "bbAEmp", {{"EditAEmpDes", 3}}),
          Linha(),
          Opcoes("RGAForcaVendas", "", "Usa força de vendas").Itens(simNaoNA),
          Opcoes("RGARoteirizacao", "", "Usa roteirização").Itens(simNaoNA),
          Linha(),
          Opcoes("RGABonifTroca", "", "Usa Bonif/Troca no Deb/Cred devolução").Itens(simNaoNA),
          Linha(),
          Grupo("GroupBoxADebCred", "Deb/Cred").Colunas(4),
            Opcoes("RGADebCred", "", "Usa Deb/Cred").Itens(simNaoNA),
            Linha(),
            Controle<QDateTimeEdit>("dtADebCred").Em(&F::dtADebCred),
            Rotulo("", "Dt.Definição"),
            Linha(),
            Edit("EditALimite", "Limite Especial").Ajuste(SoDecimal),
          Fim(),
          Linha(),
          Botao("bbAplicar", "&Aplicar").AoClicar(&F::bbAplicarClick),
          Controle<QProgressBar>("ProgressBar1").Em(&F::ProgressBar1).Colunas(3),
          Esticar(),
        Fim(),
        Fim(),
    };
    // The declaration is a function-local static, so the reference stays valid until the program
    // ends.
    return t;
}

} // namespace tavoren
