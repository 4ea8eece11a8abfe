// The sales representative register's screen: every component, its field, caption, place and lookup, in screen
// order. The behaviour is in UnFormRCA.cpp; how to read this: docs/screens.md.

#include "UnFormRCA.h"
#include "framework/widgets/AjustesCadastro.h"

#include "framework/crud/BotoesCadastro.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/TaxaEdit.h"

#include <QDateEdit>

#include <string>
#include <vector>

namespace tavoren {

namespace {

const char* const kDicaLimite = "Limite Especial|É valor inicial concedido ao RCA para que ele possa trabalhar seu "
                                "débito e crédito.";


// The debit/credit figures: one row per group (table value, sold value, debit/credit, percent), the summary line
// with each group's debit/credit again, and the balance with its parts.
void FigurasDebitoCredito(std::vector<TItem>& t)
{
    // First the part that goes into the component names, then the caption. The name parts have to
    // equal kGrupos in UnFormRCA.cpp: ExibirDebitoCredito composes the same names, such as EditDC
    // + Fat + Vl = EditDCFatVl, and passes over an edit it does not find, so a mismatch leaves a
    // figure blank without an error.
    static const char* const grupos[][2] = {
        {"PV", "Pedido"}, {"Fat", "Faturado"}, {"Devol", "Devolvido"}, {"Bonif", "Bonificação"}, {"Troca", "Troca"}};
    // The empty label fills the corner above the group captions, so that the four headings stand
    // over the figures and not one column too far to the left.
    t.push_back(Rotulo("", ""));
    // The headings have to keep the order in which the loop below adds the figures: table value,
    // sold value, debit/credit, percent.
    for (const char* titulo : {"Vl. Tabela", "Vl. Vendido", "Déb/Créd", "%"})
        t.push_back(Rotulo("", titulo));
    // Each pass adds six items: the line break, the caption, three money figures and the
    // percentage. The composed names are temporaries that last only until the end of their
    // statement.
    for (const auto& g : grupos) {
        t.push_back(Linha());
        t.push_back(Rotulo("", g[1]));
        for (const char* parte : {"VlTab", "Vl", "VlDebCred"})
            t.push_back(Descricao((std::string("EditDC") + g[0] + parte).c_str()).Dinheiro().Marca("debcred"));
        // The percentage stays out of the loop above because it is not money: it gets
        // MostrarComoTaxa in place of Dinheiro. Its text still comes from ExibirDebitoCredito,
        // which writes it with two decimals like the others.
        t.push_back(Descricao((std::string("EditDC") + g[0] + "Perc").c_str()).Marca("debcred")
            .Ajuste(&MostrarComoTaxa));
    }
    t.push_back(Espaco());
    t.push_back(Linha());
    // Opens a panel inside the one the caller has left open, so that the summary has its own
    // column grid, independent of the table above.
    t.push_back(Painel("PanelResumoDebCred").Colunas(6));
    // The prefix EditDCRes keeps these names apart from the table's: EditDCResPV repeats the value
    // of EditDCPVVlDebCred. They are read-only because the figures are calculated and have no
    // field to be written to.
    for (const auto& g : grupos)
        t.push_back(Edit((std::string("EditDCRes") + g[0]).c_str(), g[1]).Dinheiro().SomenteLeitura().Marca("debcred"));
    t.push_back(Linha());
    // The values are written by component name, so the order here decides only the place on the
    // screen. The names themselves have to agree with kTotais.
    for (const auto& [nome, legenda] : {std::pair{"EditDCSaldo", "Saldo"}, std::pair{"EditDCVlExtra", "Déb/Créd C.Corrente"},
                                        std::pair{"EditDCBonusPV", "Déb/Créd Bonus PV"},
                                        std::pair{"EditDCBonusNF", "Déb/Créd Bonus NF"}})
        t.push_back(Edit(nome, legenda).Dinheiro().SomenteLeitura().Marca("debcred"));
    // Closes PanelResumoDebCred only. The panel the table stands in is still open when the
    // function returns, and the caller closes it.
    t.push_back(Fim());
}

} // namespace

// Builds the flat item list in three steps: the joined fixed parts, the generated debit/credit
// figures, and the items that close what is still open. Fields read from the source named on Tela,
// "papel", unless a page or field says otherwise. TabRCA switches to "par", which is why the
// representative's own fields on that page, such as rcabancod, name "papel" again, while those on
// the second page need not.
const TDeclaracaoTela& DeclaracaoFormRCA()
{
    using F = TFormRCA;
    using namespace Lookups;
    // The lambda runs once, on the first call, and the static result lives until the program ends.
    // It has to, because the form's constructor passes on the address of this declaration. The
    // inner t is a separate, modifiable list.
    static const TDeclaracaoTela t = [] {
        // Juntar accepts braced item lists and ready-made blocks side by side; Itens then gives
        // the plain vector, to which items can still be added. The last item opens PanelDebCred
        // and leaves it open on purpose, for the figures that follow.
        std::vector<TItem> t = TDeclaracaoTela::Juntar({{
            Tela("FormRCA", "Manutenção de Vendedores / RCAs").Dimensoes(1000, 700).Margens(4).Fonte("papel"),
            Dado("rcaparcod").TituloCampo("Código").Exibicao("00000000"),
            Dado("rca_tipo_comissao").Tamanho(1).Fixo().Obrigatorio().TituloCampo("Tipo de Comissão").Padrao("P"),
            Dado("rca_d_debcred").TituloCampo("Data Definição")},
            BarraCadastroParceiro(BotaoCadastro("tbBuscar").AoClicar(&F::tbBuscarClick),
                                  {BotaoCadastro("tbListagem").AoClicar(&F::tbListagemClick),
                                   BotaoCadastro("tbAjuda")}),
            {Faixa("PanelTitulo", "VENDEDOR/RCA [v25.01.13.01]"),
            Linha(),
            Abas("PageControl1"),

            Pagina("TabRCA", "RCA").Fonte("par"),
              Campo("DBEditParCNPJCPF", "parcnpjcpf", "C.P.F./C.N.P.J.").Colunas(2).Obrigatorio()
                  .TituloCampo("C.N.P.J./C.P.F."),
              Campo("DBEditParIERG", "parierg", "Inscr. Est.").Colunas(2),
              Campo("DBEditInscrProdutor", "par_inscr_produtor", "Inscr. Produtor").LarguraMinima(110),
              Linha(),
              Campo("DBEditParDes", "pardes", "Descrição").Colunas(6).Obrigatorio().TituloCampo("Razão / Nome"),
              Linha(),
              Campo("DBEditParFan", "parfan", "Apelido").Colunas(6).Obrigatorio().TituloCampo("Nome Fantasia"),
              Linha(),
              Campo("DBEditParRua", "parrua", "Endereço").Colunas(4),
              Campo("DBEditParBai", "parbai", "Bairro").Colunas(2),
              Linha(),
              Campo("DBEditMunCod", "parmuncod", "Cidade").LarguraMaxima(90).Obrigatorio().TituloCampo("Município")
                  .Lookup(Municipio, "bbMun", {{"EditMunDes", 3}, {"EditMunUf"}})
                  .MarcaBotoes("edicao"),
              Campo("DBEditParCEP", "parcep", "CEP").LarguraMinima(100),
              Linha()},
            TelefonesParceiro(),
            InternetParceiro(3),
            {Campo("DBEditParIM", "parim", "Inscr.Mun").Colunas(2),
              Campo("DBEditDtCad", "pardcad", "Data de Cadastro").SomenteLeitura(),
              Opcoes("DBRGSituacao", "parsit", "Situação").Colunas(2).Itens({"Ativo", "Inativo"}, {"A", "I"}),
              Linha()},
            Exigindo(GrupoRGParceiro(6), {{"parrg", "R.G."}}),
            {Campo("DBEditBanCod", "rcabancod", "Banco").Fonte("papel").LarguraMaxima(90).Lookup(Banco, "bbBan", {{"EditBanDes", 2}})
                  .MarcaBotoes("edicao"),
              Campo("DBEditAg", "rcaag", "Agência").Fonte("papel").Tamanho(10),
              Campo("DBEditAgDV", "rca_agdv", "DV").Fonte("papel").Tamanho(1).Fixo().LarguraMaxima(40),
              Campo("DBEditCC", "rcacc", "Conta Corrente").Fonte("papel").Tamanho(10).LarguraMinima(100),
              Campo("DBEditCCDV", "rca_ccdv", "DV").Fonte("papel").Tamanho(1).Fixo().LarguraMaxima(40),
              Linha(),
              Campo("DBEditPix", "rcapix", "PIX").Fonte("papel").Colunas(3).Tamanho(60).Minusculas(),
              Campo("DBEditPIS", "rcapis", "PIS").Fonte("papel").Tamanho(20),
              Campo("DBEditDtNasc", "rcadnasc", "Dt.Nasc").Fonte("papel").LarguraMinima(100),
              Linha(),
              Campo("DBEditFili", "rcafili", "Filiação").Fonte("papel").Colunas(6).Tamanho(80),
              Linha()},
            GrupoDexionParceiro("rcacodcont", "rcacodhistcont", "rcaseqcont", 6),
            {Grupo("GroupBoxObs", "Observação").Colunas(6).Fonte("papel"),
                Campo("DBEditObs1", "rcaobs1", "").Colunas(6).Tamanho(254),
                Linha(),
                Campo("DBEditObs2", "rcaobs2", "").Colunas(6).Tamanho(254),
                Linha(),
                Campo("DBEditObs3", "rcaobs3", "").Colunas(6).Tamanho(254),
              Fim(),
              Esticar(),
            Fim(),

            Pagina("TabDadosGerenciais", "Dados Gerenciais"),
              Campo("DBEditSupCod", "rcasupparcod", "Supervisor").Obrigatorio().LarguraMaxima(90)
                  .Lookup(Supervisor, "bbSup", {{"EditSupDes", 3}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditMargem", "rcamargempedido", "Margem do Pedido (%)").Exibicao("#,##0.00").LarguraMaxima(90)
                  .Ajuste([](QWidget* w) {
                      // A sign may be typed: the range check names what is wrong.
                      TEventosControle::De(w)->OnKeyPress = [](QWidget* e, QChar& k) {
                          // The filter receives the key by reference, so it can change it, and the
                          // text already in the edit, so it can judge the key in its context. The
                          // cast holds as long as the field's widget is a QLineEdit. With the sign
                          // let through, an entry such as -5 gets as far as the check in
                          // AntesGravarPapel.
                          FiltrarTeclaDecimal(k, static_cast<QLineEdit*>(e)->text(), true);
                      };
                  }),
              Linha(),
              Campo("DBEditCRCod", "rcacrcod", "Categoria de comissão").Obrigatorio().TituloCampo("Categoria")
                  .LarguraMaxima(90)
                  .Lookup(CategoriaComissao, "bbCR", {{"EditCRDes", 3}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditLPCod", "rcalpcod", "Livro").LarguraMaxima(90).Lookup(LivroPreco, "bbLP", {{"EditLpDes", 3}})
                  .MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditEmpCod", "rca_fv_empparcod", "Empresa").Obrigatorio().LarguraMaxima(90)
                  .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}).MarcaBotoes("edicao"),
              Linha(),
              Grupo("GroupBoxFV", "Força de Vendas").Colunas(6),
                Check("DBCheckFV", "rcaav", "Usa Força de Vendas").Tamanho(1).Fixo(),
                Check("DBCheckRoteirizacao", "rca_usa_roterizacao", "Usa Roterização").Tamanho(1),
                Opcoes("DBRGPlataforma", "rcaplat", "Plataforma Utilizada").Colunas(3)
                    .Itens({"Palm OS", "Win Mobile", "Android"}, {"1", "2", "3"}),
              Fim(),
              Linha(),
              Grupo("GroupBoxDebCred", "Débito/Crédito").Colunas(6),
                Check("DBCheckUsaDebCred", "rcausadebcred", "Usa Débito/Crédito").Tamanho(1).Fixo(),
                Check("DBCheckBonifTroca", "rca_usa_bonif_troca_dc", "Usa Bonificação / Troca").Tamanho(1).Fixo(),
                Espaco(),
                Linha(),
                Campo("DBEdit8", "rcadclimite", "Limite Especial").Exibicao("#,##0.00").Dica(kDicaLimite).Ajuste(SoDecimal)
                    .LarguraMaxima(120),
                Rotulo("LabelDtDefinicao", "Dt.Definição"),
                Controle<QDateEdit>("DTPrca_d_debcred").Em(&F::DTPrca_d_debcred).Marca("edicao"),
                Campo("DBEditPercBonus", "rca_debcred_perc_bonus", "Bonus para PV/NF positivados (%)")
                    .Exibicao("#,##0.00").Ajuste(SoDecimal).LarguraMaxima(90),
                Espaco(),
                Linha(),
                Painel("PanelDebCred").Colunas(7)}}).Itens();
        // This has to come while PanelDebCred is the innermost open container, or the figures
        // would land in another one.
        FigurasDebitoCredito(t);
        // Four containers are open here, and the closing items work from the inside out:
        // PanelDebCred, GroupBoxDebCred, then, after the stretch that belongs to the page,
        // TabDadosGerenciais and PageControl1. A container added above needs its own Fim, or these
        // would close the wrong ones.
        for (TItem i : {Fim(), Fim(), Esticar(), Fim(), Fim()})
            t.push_back(i);
        // The list is not needed any more, so it is moved into the declaration.
        return TDeclaracaoTela(std::move(t));
    }();
    return t;
}

} // namespace tavoren
