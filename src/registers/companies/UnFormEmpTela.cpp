// The company register's screen: every component, its field, caption, page and lookup, in screen order.
// The behaviour is in UnFormEmp.cpp.

#include "UnFormEmp.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

namespace tavoren {

// Builds, on the first call, the one declaration of the company register's screen and hands the
// same object to each later caller. Two rows feed it: items take the `papel` source set on the
// screen unless they name `par`, so the party's columns (pardes, parcep) and the company's
// (empsta, empmatrizempparcod) sit side by side on the first page. Handlers and widgets are given
// as pointers to members of TFormEmp, which bind to no particular form; since this is a free
// function, DBRgStatusChange, gbMatriz and PageControl2 must stay public for it to name them.
const TDeclaracaoTela& DeclaracaoFormEmp()
{
    using F = TFormEmp;
    using namespace Lookups;
    // Starts an item whose column belongs to the party row. Width, required mark and lookup are
    // chained on by the caller, so the helper settles one thing: the source. A column of the
    // company row goes through plain Campo instead, as empmatrizempparcod does; with the wrong one
    // of the two, the column would be sought in the other row.
    auto par = [](const char* nome, const char* campo, const char* legenda) {
        // Overrides the screen's default source, papel, for this item alone.
        return Campo(nome, campo, legenda).Fonte("par");
    };
    // Starts a numeric item with a thousands separator and two decimals, so 1234.5 takes the form
    // 1,234.50 before regional separators apply. Besides rates (emppercirpj, empperccsll) it
    // serves amounts such as empvlcustofixomensal and empvlnimb, so a percent sign or a limit of
    // 100 must not be added here. It names no source, which leaves these columns on the company
    // row.
    auto percentual = [](const char* nome, const char* campo, const char* legenda) {
        return Campo(nome, campo, legenda).Exibicao("#,##0.00").Ajuste(SoDecimal);
    };
    // The pieces are joined in order and form one nested tree: TabEmpresa opens in the piece after
    // the button bar and is closed by the Fim after the accountant's telephone, with the shared
    // phone and internet items in between, so those pieces must keep their order. Abas, Pagina and
    // Grupo each take their own Fim; the last two close TabPrecificacao and PageControl1. In
    // Opcoes, captions and stored values pair by position: "Outros" stores "1" in emp_sped_ramo
    // but "9" in empspedtipoativid. DBEditContCRC and DBEditContCRC2 write separate columns,
    // empcontcrc and emp_cont_crc.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormEmp", "Manutenção de Empresas").Dimensoes(900, 680).Fonte("papel"),
         Dado("empparcod").TituloCampo("Código").Exibicao("00000000")},
        BarraCadastroParceiro(),
        {Faixa("PanelTitulo", "EMPRESA").Colunas(9),
         Linha(),
         Abas("PageControl1"),
         Pagina("TabEmpresa", "Empresa"),
          par("DBEditParCNPJCPF", "parcnpjcpf", "CNPJ").Colunas(2).Obrigatorio().Ajuste(SoDigitos),
          par("DBEditParIE", "parierg", "Inscrição Estadual").Colunas(2).Obrigatorio(),
          par("DBEditParIEST", "pariest", "Inscrição Estadual ST").Colunas(2),
          Linha(),
          par("DBEditParDes", "pardes", "Razão Social").Colunas(7).Obrigatorio(),
          Linha(),
          par("DBEditParFan", "parfan", "Fantasia").Colunas(7).Obrigatorio(),
          Linha(),
          par("DBEditParRua", "parrua", "Endereço").Colunas(4),
          par("DBEditParBai", "parbai", "Bairro").Colunas(2),
          Linha(),
          par("DBEditParMunCod", "parmuncod", "Município").Obrigatorio()
              .Lookup(Municipio, "sbMun", {{"EditMunDes", 3}, {"EditMunUf"}}).MarcaBotoes("edicao"),
          par("DBEditParCEP", "parcep", "CEP"),
          Linha(),
          par("DBEditParPais", "parpaiscod", "País").Obrigatorio()
              .Lookup(Pais, "sbPais", {{"EditPaisDes", 3}}).MarcaBotoes("edicao"),
          Linha()},
        TelefonesParceiro(),
        InternetParceiro(3),
        {Opcoes("DBRgStatus", "empsta", "Status").Colunas(2).Itens({"Matriz", "Filial"}, {"M", "F"}).Tamanho(1).Fixo()
              .Obrigatorio().AoMudar(&F::DBRgStatusChange),
          Grupo("gbMatriz", "Matriz").Colunas(6).Em(&F::gbMatriz),
            Campo("DBEditMatriz", "empmatrizempparcod", "Matriz").Exibicao("00000000")
                .Lookup(EmpresaMatriz, "sbMatriz", {{"EditMatrizDes", 3}}).MarcaBotoes("edicao"),
          Fim(),
          Linha(),
          Campo("DBEditContNome", "emp_cont_nome", "Nome do Contator").Colunas(3).Tamanho(60),
          Campo("DBEditContCRC", "empcontcrc", "CRC do contador").Tamanho(20),
          Campo("DBEditContTel", "empconttel", "Telefone").Tamanho(15),
          Esticar(),
        Fim(),

        Pagina("TabContador", "Contador"),
          Campo("DBEditContDes", "empcontdes", "Contabilidade").Colunas(5).Tamanho(40),
          Linha(),
          Campo("DBEditContCNPJ", "emp_cont_cnpj", "CNPJ").Colunas(2).Tamanho(18),
          Campo("DBEditContCPF", "emp_cont_cpf", "CPF").Colunas(2).Tamanho(14),
          Linha(),
          Campo("DBEditContCRC2", "emp_cont_crc", "CRC").Colunas(2).Tamanho(20),
          Campo("DBEditContIE", "emp_cont_ie", "Inscrição Estadual").Colunas(2).Tamanho(20),
          Linha(),
          Campo("DBEditContCEP", "emp_cont_cep", "CEP").Tamanho(10).Fixo(),
          Campo("DBEditContRua", "emp_cont_rua", "Endereço").Colunas(3).Tamanho(60),
          Linha(),
          Campo("DBEditContBairro", "emp_cont_bairro", "Bairro").Colunas(2).Tamanho(40),
          Linha(),
          Campo("DBEditContMun", "emp_cont_muncod", "Município")
              .Lookup(Municipio, "sbContMun", {{"EditContMunDes", 3}, {"EditContMunUf"}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditContFone", "emp_cont_fone", "Fone").Tamanho(15),
          Campo("DBEditContFax", "emp_cont_fax", "Fax").Tamanho(15),
          Linha(),
          Campo("DBEditContEmail", "emp_cont_email", "E-mail").Colunas(4).Tamanho(50).Email(),
          Dado("emp_cont_uf").Tamanho(2).Fixo(),
          Esticar(),
        Fim(),

        Pagina("TabFiscal", "Dados Fiscais"),
          Campo("DBEditRegTrib", "empregtribcod", "Regime de Tributação").Obrigatorio()
              .Lookup(RegimeTributario, "sbRegTrib", {{"EditRegTribDes", 3}}).MarcaBotoes("edicao"),
          Linha(),
          Opcoes("DBRgDestacaIPI", "empdestacaripistdevolforn", "Destaca IPI e ST").Colunas(2)
              .Itens({"Sim", "Não"}, {"S", "N"}).Tamanho(1).Fixo(),
          Linha(),
          Abas("PageControl2").Colunas(6).Em(&F::PageControl2),
            Pagina("TabSpedFiscal", "SPED Fiscal"),
              Opcoes("DBRgSpedRamo", "emp_sped_ramo", "Indicador de Tipo de Atividade")
                  .Itens({"Industrial ou Equipamento Industrial", "Outros"}, {"0", "1"}),
              Opcoes("DBRgSpedPerfil", "emp_sped_perfil", "Perfil de Apres. Definido Pelo Fisco")
                  .Itens({"Perfil A", "Perfil B", "Perfil C"}, {"A", "B", "C"}).Tamanho(1).Fixo(),
              Linha(),
              Opcoes("DBRgBeneficio", "emp_tipobeneffiscal", "Benefício Fiscal")
                  .Itens({"Nenhum", "REA - DF", "TARE - TO"}, {"0", "1", "2"}).Tamanho(1).Fixo(),
              Opcoes("DBRgTipoAtividade", "empspedtipoativid", "Tipo de Atividade Preponderante")
                  .Itens({"Industrial ou equiparado a industrial", "Prestador de serviços", "Atividade de comércio",
                          "Pessoas jurídicas", "Atividade imobiliária", "Outros"},
                         {"0", "1", "2", "3", "4", "9"}),
              Esticar(),
            Fim(),
            Pagina("TabSpedPisCofins", "SPED Pis/Cofins"),
              Opcoes("DBRgApuracao", "emp_ind_apur_contr_cred", "Apuração da Contribuição e Créditos (C010)")
                  .Itens({"Consolidação das operações por NF-e", "Registro individual de NF-e"}, {"1", "2"}),
              Opcoes("DBRgIncidencia", "emp_cod_inc_trib", "Incidência Tributária (0110)")
                  .Itens({"Exclusivamente não-cumulativo", "Exclusivamente cumulativo", "Não-cumulativo e cumulativo"},
                         {"1", "2", "3"}),
              Linha(),
              Opcoes("DBRgTipoContribuicao", "emp_cod_tipo_cont", "Tipo de Contribuição")
                  .Itens({"Alíquota básica", "Alíquotas específicas"}, {"1", "2"}),
              Opcoes("DBRgApropriacao", "emp_ind_apro_cred", "Apropriação de Créditos")
                  .Itens({"Apropriação direta", "Rateio proporcional (receita bruta)"}, {"1", "2"}),
              Esticar(),
            Fim(),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabPrecificacao", "Precificação"),
          percentual("DBEditPercDespFixa", "emppercdespfixa", "%Despesa Fixa"),
          percentual("DBEditPercIRPJ", "emppercirpj", "% IRPJ"),
          percentual("DBEditPercCSLL", "empperccsll", "% CLSS"),
          Linha(),
          Check("DBCheckAprovCred", "empaprovcredpiscofins", "Aproveita Créd Pis/Cofins").Colunas(2).Tamanho(1).Fixo(),
          Linha(),
          percentual("DBEditCustoFixo", "empvlcustofixomensal", "Custo Fixo Mensal"),
          Linha(),
          Grupo("GroupBoxNimb", "Nimb").Colunas(6),
            percentual("DBEditNimb", "empvlnimb", "Vl.Pago"),
            percentual("DBEditFatTrimestral", "empvlfattrimestral", "Fat.Trimestral"),
            Linha(),
            percentual("DBEditNimbMax", "empvlnimbmax", "Vl.Maximo"),
            percentual("DBEditEstProxTrimestre", "empvlestproxtrimestre", "Estimativa Prox.Trimestre"),
          Fim(),
          Linha(),
          Campo("DBEditBenef", "empbenefcod", "Benefício")
              .Lookup(Beneficio, "sbBenef", {{"EditBenefDes", 3}}).MarcaBotoes("edicao"),
          Esticar(),
        Fim(),
        Fim(),
        }});
    // The reference stays valid until the program ends, since the object is a function-local
    // static; the language also guarantees that it is constructed once, even if two threads make
    // the first call together.
    return t;
}

} // namespace tavoren
