/*
 * Declares the tax group screen as one static tree: the code and description on top, then tabs for
 * ICMS, ISSQN and the message. The ICMS tab holds the contributor's groups, the non-contributor's
 * and the ECF's, each with its own columns, so a rate typed in one does not reach another. The
 * modality lists are declared without a column; UnFormGT.cpp finds them by the names given here
 * and moves their positions to and from the columns declared as Dado.
 */
#include "UnFormGT.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// The position in this list is the code that is stored, and the digit in front of each text
// repeats it for the user. Choosing "3 - Valor da Operação (Valor)" gives index 3 and stores 3. An
// entry inserted in the middle or a changed order would give another meaning to groups already
// saved. The contributor's and the non-contributor's lists both use it.
const QStringList& ModalidadesICMS()
{
    static const QStringList m{QStringLiteral("0 - Margem Valor Agregado (%)"), QStringLiteral("1 - Pauta (Valor)"),
                               QStringLiteral("2 - Preço Tabelado Máx. (Valor)"),
                               QStringLiteral("3 - Valor da Operação (Valor)")};
    return m;
}

// Kept apart from the ICMS list because the same idea has another code here: Margem Valor Agregado
// is 4 in this list and 0 in the other, and Pauta is 5 here and 1 there. As above, the order of
// the entries is the stored code, so new ones can go only at the end.
const QStringList& ModalidadesST()
{
    static const QStringList m{QStringLiteral("0 - Preço tabelado ou máximo sugerido;"),
                               QStringLiteral("1 - Lista Negativa (valor);"), QStringLiteral("2 - Lista Positiva (valor);"),
                               QStringLiteral("3 - Lista Neutra (valor);"),
                               QStringLiteral("4 - Margem Valor Agregado (%);"), QStringLiteral("5 - Pauta (valor);")};
    return m;
}

// An extra typing filter, attached on this screen to the two Simples Nacional credit rates, the
// contributor's and the non-contributor's. The other rates have the display format of Taxa and no
// filter from here.
void Decimal(QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }

// A rate of the group, in percent.
TItem Taxa(const char* nome, const char* campo, const char* legenda)
{
    // Gives the rates one width and one two-decimal format, so 7.5 is shown with two decimals, in
    // percent and not as the fraction 0.075. The item is returned by value, which lets a caller go
    // on chaining a hint or a filter to it.
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").LarguraMaxima(90);
}

} // namespace

// The order of the items is the layout. Abas, Pagina and Grupo each open a container and Fim
// closes the innermost one still open, so a missing or extra Fim moves what follows into another
// group or tab; the last two close the message's page and then the tabs themselves. Linha starts a
// new row and Espaco leaves a cell empty. Control names have to stay unique across the groups,
// which is why the repeated CFOP, CST and CSOSN fields carry the prefixes NC and ECF.
const TDeclaracaoTela& DeclaracaoFormGT()
{
    using namespace Lookups;
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid. A modality column removed from the Dado items would leave UnFormGT.cpp reading
    // and writing a column this declaration no longer lists.
    static const TDeclaracaoTela t{
        Tela("FormGT", "Manutenção de Grupos de Tributações").Dimensoes(1100, 720),
        // The key in the code panel; the message's column and those kept unseen, copied by "Duplicar".
        Dado("gtcod").TituloCampo("Código").Exibicao("0000"), Dado("gtmensagem"), Dado("gtlegenda"), Dado("gtpercdescisencaocond"), Dado("gtmodalidbcicms"),
        Dado("gtstmodalidbcicms"), Dado("gtncontribmodalidbcicms"),
        Campo("DBEditDes", "gtdes", "Descrição").Colunas(6).Tamanho(100).Ajuste(maiusculas),
        Linha(),
        Abas("PageControl1").Colunas(6).Esticada(),
        Pagina("TabSheetICMS", "ICMS"),
          Grupo("GroupBoxContribuinte", "CONTRIBUINTE").Colunas(6),
            Grupo("GroupBoxICMSNormal", "ICMS Normal").Colunas(3),
              Combo("ComboModalidade", "", "Modalidade B.Calc.ICMS").Itens(ModalidadesICMS()).Colunas(3),
              Linha(),
              Taxa("DBEditAliq", "gtaliqicms", "Alíquota"),
              Taxa("DBEditRed", "gtpercredbc", "% Redução")
                  .Dica("Coloque o percentual que a base de cálculo corresponderá do total"),
              Taxa("DBEditAliqEfet", "gtaliqefet", "Alíq.Efet (CMV)"),
              Linha(),
              Taxa("DBEditFCP", "gtfcpaliqicms", "Aliq. FCP"),
              Taxa("DBEditBenefCred", "gtperccredicmsbenef", "%Benef.Créd.ICMS"),
              Check("DBCheckIsento", "gtisento", "Isento"),
              Linha(),
              Taxa("DBEditRedEntrada", "gtbenefredaliqentrada", "%Redução.Créd.ICMS"),
              Taxa("DBEditRedSaida", "gtbenefredaliqsaida", "%Redução.Déb.ICMS"),
              Espaco(),
            Fim(),
            Grupo("GroupBoxST", "Substituição Tributária").Colunas(3),
              Combo("ComboModalidadeST", "", "Modalidade B.Calc.ICMS").Itens(ModalidadesST()).Colunas(3),
              Linha(),
              Taxa("DBEditSTAliq", "gtstaliqicms", "Alíquota"),
              Taxa("DBEditSTRed", "gtstpercredbc", "% Redução"),
              Taxa("DBEditSTIVA", "gtstiva", "IVA"),
              Linha(),
              Taxa("DBEditSTFCP", "gtfcpaliqicmsst", "Aliq. FCP"),
              Espaco(),
              Espaco(),
            Fim(),
            Linha(),
            Grupo("GroupBoxSN", "Simples Nacional").Colunas(3),
              Campo("DBEditCSOSN", "gtcsosncod", "CSOSN").LarguraMaxima(70)
                  .Lookup(CSOSN, "sbCSOSN", {{"EditCSOSNDes", 2}}).MarcaBotoes("edicao"),
              Linha(),
              Taxa("DBEditCredSN", "gtperccredicmssn", "% Cred ICMS SN")
                  .Dica("Coloque o percentual que a base de cálculo corresponderá do total").Ajuste(Decimal),
              Espaco(),
              Espaco(),
            Fim(),
            Grupo("GroupBoxCodigos", "Códigos").Colunas(3),
              Campo("DBEditCFOP", "gtcfopcod", "CFOP").LarguraMaxima(70)
                  .Lookup(CFOPSaida, "sbCFOP", {{"EditCFOPDes", 2}}).MarcaBotoes("edicao"),
              Linha(),
              Campo("DBEditCST", "gtcstcod", "CST").Tamanho(4).LarguraMaxima(70)
                  .Lookup(CSTICMS, "sbCST", {}).MarcaBotoes("edicao"),
              Espaco(),
              Espaco(),
              Linha(),
              Campo("DBEditBenef", "gt_ben_id", "Beneficio").LarguraMaxima(70)
                  .Lookup(BeneficioFiscal, "sbBenef", {{"EditBenefDes", 2}}).MarcaBotoes("edicao"),
            Fim(),
          Fim(),
          Linha(),
          Grupo("GroupBoxNaoContribuinte", "NÃO CONTRIBUINTE").Colunas(6),
            Combo("ComboModalidadeNC", "", "Modalidade B.Calc.ICMS").Itens(ModalidadesICMS()).Colunas(2),
            Taxa("DBEditNCAliq", "gtncontribaliqicms", "Alíquota"),
            Taxa("DBEditNCRed", "gtncontribpercredbc", "% Redução"),
            Taxa("DBEditNCAliqEfet", "gtncontribaliqefet", "Alíq.Efet (CMV)"),
            Taxa("DBEditNCCredSN", "gtncontribperccredicmssn", "% Cred ICMS SN").Ajuste(Decimal),
            Linha(),
            Campo("DBEditNCCFOP", "gtncontribcfopcod", "CFOP").LarguraMaxima(70)
                .Lookup(CFOPSaida, "sbNCCFOP", {{"EditNCCFOPDes", 2}}).MarcaBotoes("edicao"),
            Campo("DBEditNCCST", "gtncontribcstcod", "CST").Tamanho(4).LarguraMaxima(70)
                .Lookup(CSTICMS, "sbNCCST", {}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditNCCSOSN", "gtncontribcsosncod", "CSOSN").LarguraMaxima(70)
                .Lookup(CSOSN, "sbNCCSOSN", {{"EditNCCSOSNDes", 2}}).MarcaBotoes("edicao"),
            Campo("DBEditNCBenef", "gt_ben_id_nao_contr", "Beneficio").LarguraMaxima(70)
                .Lookup(BeneficioFiscal, "sbNCBenef", {{"EditNCBenefDes", 2}}).MarcaBotoes("edicao"),
          Fim(),
          Linha(),
          Grupo("GroupBoxECF", "ECF").Colunas(6),
            Campo("DBEditECFCFOP", "gtecfcfopcod", "CFOP").LarguraMaxima(70)
                .Lookup(CFOPSaida, "sbECFCFOP", {{"EditECFCFOPDes", 2}}).MarcaBotoes("edicao"),
            Campo("DBEditECFCST", "gtecfcstcod", "CST").Tamanho(4).LarguraMaxima(70)
                .Lookup(CSTICMS, "sbECFCST", {}).MarcaBotoes("edicao"),
            Taxa("DBEditECFAliq", "gtecfaliqicms", "Alíquota"),
            Campo("DBEditECFLetra", "gtecfletraaliqpdv", "Letra Alíq PDV").Tamanho(4).LarguraMaxima(70),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheetISSQN", "ISSQN"),
          Taxa("DBEditAliqISSQN", "gtaliqissqn", "Alíquota"),
          Espaco(),
          Esticar(),
        Fim(),
        Pagina("TabSheetObs", "Observação"),
          Memo("MemoMensagem", "gtmensagem", "").TextoLongo().Colunas(6).Esticada(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
