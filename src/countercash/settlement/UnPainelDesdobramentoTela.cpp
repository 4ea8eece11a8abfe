// The settlement page of the counter cash desk: every component in screen order. The behaviour is in
// UnPainelDesdobramento.cpp; how to read this: docs/screens.md.

#include "UnPainelDesdobramento.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

namespace {
// Makes a status bar with the given widths. It has no parent, so whoever runs the Controle lambdas
// below receives a loose widget and must place it on the page.
QWidget* BarraStatus(std::initializer_list<int> larguras)
{
    // A new bar at each call: the four bars of the page never share one, and a second panel gets
    // its own.
    return new TBarraStatus(nullptr, larguras);
}
} // namespace

// Describes the page as data and creates no widget itself. Em(&P::X) ties an entry to a member of
// the panel that the header starts at nullptr, so a handler may use such a member only after the
// page has been built from this list. "cprpg", "doc" and "nf" are the keys under which the grids
// and DBEdit1 look for their data, so the code that builds the page must supply sources under
// exactly these names.
const TDeclaracaoTela& DeclaracaoPainelDesdobramento()
{
    using P = TPainelDesdobramento;
    using namespace Lookups;
    // Built once, at the first call, and then shared. That works because it holds member pointers,
    // which belong to the class and not to one panel, and lambdas for the status bars, which run
    // later; a ready-made widget here could serve one panel only. Order is layout: Painel, Grupo,
    // Abas and Pagina each open a container that the matching Fim() closes. The two Fim() after
    // DBEdit1 close GroupBoxEfetivacao and then PanelFiltros; drop one and the tabs would land
    // inside the filter panel. Grid columns read as field, title, width: {"cprpgv", "Valor", 85}.
    static const TDeclaracaoTela t{
        Tela("PainelDesdobramento", "Desdobramento").Margens(2),
        Painel("PanelFiltros"),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(6),
          Edit("EditDev", "Cliente").LarguraMaxima(80).Ajuste(SoDigitos).Em(&P::EditDev)
              .Lookup(ParceiroFantasia, "bbDev", {{"EditDevDes", 2}, {"EditDevFan", 2}}),
          Linha(),
          Edit("EditCarCod", "Carregamento").LarguraMaxima(80).Ajuste(SoDigitos).Em(&P::EditCarCod)
              .Lookup(CarregamentoDesdobramento, "bbCar", {{"EditCarMotDes", 2}}),
          Edit("EditNota", "Nota").LarguraMaxima(90).Ajuste(SoDigitos).Em(&P::EditNota),
          Linha(),
          Edit("EditRca", "Vendedor").LarguraMaxima(80).Ajuste(SoDigitos).Em(&P::EditRca)
              .Lookup(Vendedor, "bbRCA", {{"EditRcaDes", 2}}),
          Espaco(),
        Fim(),
        Grupo("GroupBoxPeriodo", "Período").Colunas(2),
          SeletorData("DTPVenc1"),
          SeletorData("DTPVenc2"),
          Linha(),
          Check("CheckQData", "", "Qualquer Data").Colunas(2),
        Fim(),
        Grupo("GroupBoxEfetivacao", "Dados da efetivação").Colunas(3),
          Edit("EditCxCod", "Caixa").LarguraMaxima(80).Ajuste(SoDigitos).Em(&P::EditCxCod)
              .Lookup(Caixa, "bbCx", {{"EditCxDes", 2}}),
          Linha(),
          Campo("DBEdit1", "devdes", "Parceiro padrão").Fonte("cprpg").SomenteLeitura().Colunas(3),
        Fim(),
        Fim(),
        Linha(),
        Abas("PageControl2").Em(&P::PageControl2).Esticada(Qt::Vertical | Qt::Horizontal),
        Pagina("TabNotasComContas", "Notas com Contas"),
          Grupo("GroupBoxParcelas", "Parcelas a Efetivar").Esticada(Qt::Vertical | Qt::Horizontal),
            Grade("DBGridCPRPG", "cprpg",
                  {{"check", " ", 22}, {"cprpgdvenc", "Dt.Venc.", 80}, {"cprdocnum", "Numero", 70},
                   {"nfcarcod", "Carregamento", 80}, {"devdes", "Parceiro", 180}, {"devfan", "Fantasia", 130},
                   {"cprpgtccod", "Cód.Cob", 50}, {"tcdes", "Cobrança", 110}, {"cprpgdpag", "Dt.Pag", 120},
                   {"cprpgv", "Valor", 85}, {"cprpgbancod", "Cód.Banco", 60}, {"cprpgag", "Cód.Ban.", 60},
                   {"cprpgcc", "C.C.", 70}, {"cprpgnumdoc", "Doc / Cheque", 110}, {"cpr_conta_id", "Cód.Conta", 60},
                   {"contades", "Conta", 130}, {"cpr_cc_id", "Cód.CC", 50}, {"ccdes", "Centro Custo", 130},
                   {"cprpgnn", "N.Número", 90}, {"cprdemi", "Dt.Emi", 80}, {"cprdevparcod", "Cód.Parceiro", 70},
                   {"cprtipo", "Tipo", 40}, {"cprrcaparcod", "Cód.RCA", 60}})
                .Esticada(Qt::Vertical | Qt::Horizontal).Em(&P::DBGridCPRPG),
            Linha(),
            Controle("StatusBar2", [] { return BarraStatus({140, 90, 160, 110}); }),
          Fim(),
          Linha(),
          Grupo("GroupBoxDocumentos", "Documentos").Esticada(Qt::Vertical | Qt::Horizontal),
            Grade("DBGridDoc", "doc",
                  {{"docdvenc", "D.Venc", 80}, {"doctccod", "Cod.Cob", 50}, {"cobranca", "Cobrança", 110},
                   {"docv", "Valor", 85}, {"doclanccredcli", "Lanc. Crédito", 85}, {"docbaicredcli", "Bai. Crédito", 85},
                   {"doc_notafiscal", "N.Fiscal", 70}, {"doctroco", "Troco", 70}, {"docnum", "Doc/Cheque", 110},
                   {"docbancod", "Cód.Ban", 55}, {"banco", "Banco", 120}, {"docag", "Agência", 60},
                   {"doccc", "C.Corr", 70}, {"docnn", "N.Número", 90}, {"doc_cart_codigo", "Carteira", 55},
                   {"doc_conta_id", "Cód.Conta", 60}, {"conta", "Conta", 130}, {"doc_cc_id", "Cód.CC", 50},
                   {"centro_custo", "Centro Custo", 130}, {"docdemi", "Dt. Emi", 80},
                   {"doc_arq_remessa", "Arq.Remessa", 120}})
                .Esticada(Qt::Vertical | Qt::Horizontal).Em(&P::DBGridDoc),
            Linha(),
            Controle("StatusBar3", [] { return BarraStatus({140, 90, 110, 110, 70, 110}); }),
          Fim(),
          Linha(),
          Controle("StatusBar4", [] { return BarraStatus({140, 90, 160, 110}); }),
        Fim(),
        Pagina("TabNotasSemContas", "Notas sem Contas"),
          Grade("DBGridNF", "nf",
                {{"check", " ", 22}, {"nfdtemi", "Dt. Emi.", 85}, {"nfvl", "Valor", 90}, {"nfnum", "Número", 80},
                 {"nfparcod", "Cliente", 70}, {"pardes", "Nome do Cliente", 220}, {"nfrcaparcod", "Rca", 60},
                 {"nfcarcod", "Car.", 60}})
              .Esticada(Qt::Vertical | Qt::Horizontal).Em(&P::DBGridNF),
          Linha(),
          Controle("StatusBar5", [] { return BarraStatus({140, 90, 160, 110}); }),
        Fim(),
        Fim(),
    };
    // The reference stays valid until the program ends, so callers can keep it without copying the
    // list.
    return t;
}

} // namespace tavoren
