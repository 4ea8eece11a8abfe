/*
 * Declares the layout of the entry tax group screen as data: the fields, their captions, limits
 * and lookups, in the order they are laid out. The form's constructor hands this declaration to
 * its base class and then finds the two modality lists by the names given here, so those names
 * must match on both sides. Both lists are declared with an empty field name, and the form and its
 * model carry their values.
 */
#include "UnGtEntr.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// Rates, percentages and price values share this one format: two decimals, grouped thousands and a
// narrow box. A change here reaches all the fields built through it in both group boxes.
TItem Taxa(const char* nome, const char* campo, const char* legenda)
{
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").LarguraMaxima(90);
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormGtEntr()
{
    using namespace Lookups;
    // The lambda captures nothing and is static, so it stays valid for as long as the declaration
    // that refers to it.
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every form opened later. The items of the two combos must stay in the order of
    // their leading numbers, because the position is what gets stored: "3 - Valor da Operação
    // (Valor)" is the fourth item and is saved as 3. Inserting an item in the middle would change
    // the meaning of the rows already saved.
    static const TDeclaracaoTela t{
        Tela("FormGtEntr", "Manutenção de Grupos de Tributações de Entrada").Dimensoes(900, 600),
        // The key in the code panel; the modalities come from the lists; the columns kept unseen.
        Dado("gtentrcod").TituloCampo("Código").Exibicao("0000"), Dado("gtentr_modbcicms"), Dado("gtentr_modbcicmsret"),
        Dado("gtentr_escrita"), Dado("gtentr_aliqipi"),
        Campo("DBEdit10", "gtentr_des", "Descrição").Colunas(6).Tamanho(254).Ajuste(maiusculas),
        Linha(),
        Grupo("GroupBoxICMS", "ICMS").Colunas(3),
          Combo("ComboModBC", "", "Modalidade B.Calc.ICMS")
              .Itens({QStringLiteral("0 - Margem Valor Agregado (%)"), QStringLiteral("1 - Pauta (Valor)"),
                      QStringLiteral("2 - Preço Tabelado Máx. (Valor)"), QStringLiteral("3 - Valor da Operação (Valor)")})
              .Colunas(3),
          Linha(),
          Taxa("DBEdit2", "gtentr_pauta", "Pauta"),
          Taxa("DBEdit3", "gtentr_aliqicms", "Alíquota"),
          Taxa("DBEdit4", "gtentr_percrbcicms", "% Redução")
              .Dica("Coloque o percentual que a base de cálculo corresponderá do total"),
          Linha(),
          Check("DBCheckBox1", "gtentr_isento", "Isento"),
          Taxa("DBEdit18", "gtentr_perc_desconto_isencao", "%Desc. Isenção Condicional"),
          Campo("DBEdit16", "gtentr_legenda", "Legenda").Tamanho(10).LarguraMaxima(100),
        Fim(),
        Grupo("GroupBoxST", "Substituição Tributária").Colunas(3),
          Combo("ComboModBCST", "", "Modalidade B.Calc.ICMS")
              .Itens({QStringLiteral("0 - Preço tabelado ou máximo sugerido;"), QStringLiteral("1 - Lista Negativa (valor);"),
                      QStringLiteral("2 - Lista Positiva (valor);"), QStringLiteral("3 - Lista Neutra (valor);"),
                      QStringLiteral("4 - Margem Valor Agregado (%);"), QStringLiteral("5 - Pauta (valor);")})
              .Colunas(3),
          Linha(),
          Taxa("DBEdit9", "gtentr_aliqicmsret", "Alíquota"),
          Taxa("DBEdit7", "gtentr_aliqiva", "I.V.A."),
          Taxa("DBEdit8", "gtentr_percrbcicmsret", "% Redução"),
          Linha(),
          Taxa("DBEdit6", "gtentr_pautaret", "Pauta"),
          Espaco(),
          Espaco(),
        Fim(),
        Linha(),
        Campo("DBEdit1", "gtentr_cfopcod", "C.F.O.P.").LarguraMaxima(70)
            .Lookup(CFOPEntrada, "bbCFOP", {{"EditCFOPDes", 2}}).MarcaBotoes("edicao"),
        Campo("DBEdit11", "gtentr_cst", "Sit.Tributária(CST)").Tamanho(4).LarguraMaxima(70).Obrigatorio()
            .Lookup(CSTICMS, "bbCST1", {}).MarcaBotoes("edicao"),
        Espaco(),
        Linha(),
        Memo("MemoMens", "gtentr_mens", "Mensagem").Tamanho(250).Colunas(6).Esticada(),
    };
    return t;
}

} // namespace tavoren
