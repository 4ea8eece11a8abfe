/*
 * Declares the layouts of the CST, NCM and tax regime screens as data that the matching forms pass
 * to their base class. Each declaration is built on first use and kept for the life of the
 * program, so the references returned remain valid.
 */
#include "UnRegistrosTributarios.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

void Maiusculas(QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }

} // namespace

// The key cstid is declared as data apart from the code the user types, which is required and
// limited to 3 characters.
const TDeclaracaoTela& DeclaracaoFormCadCst()
{
    static const TDeclaracaoTela t{
        Tela("FormCadCst", "Manutenção de C.S.T - Código de Substituição Tributária").Dimensoes(620, 340),
        Dado("cstid").TituloCampo("Código"),
        Dado("cstorigem"),
        Campo("DBEdit7", "cstcod", "Código").Tamanho(3).Obrigatorio().Ajuste(SoDigitos).LarguraMaxima(60),
        Espaco(),
        Linha(),
        Memo("MemoDes", "csttributacao", "Descrição").TextoLongo().Colunas(4).Esticada(),
    };
    return t;
}

// The number's box accepts up to 10 characters, but the model saves only numbers of 8.
const TDeclaracaoTela& DeclaracaoFormNCM()
{
    static const TDeclaracaoTela t{
        Tela("FormNCM", "Manutenção de NCM").Dimensoes(620, 260),
        Dado("ncmcod").TituloCampo("Código"),
        Campo("DBEdit2", "ncmnum", "Número").Tamanho(10).Obrigatorio().Ajuste(SoDigitos).LarguraMaxima(110),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "ncmdes", "Descrição").Colunas(4).Tamanho(150).Obrigatorio().Ajuste(Maiusculas),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormRegTrib()
{
    using namespace Lookups;
    // The captions and stored values of the Tipo options are paired by position, so both lists
    // must keep the same length and order: choosing "Lucro Presumido", the second caption, stores
    // LP, the second value.
    static const TDeclaracaoTela t{
        Tela("FormRegTrib", "Regime de Tributação").Dimensoes(620, 320),
        Dado("regtribcod").TituloCampo("Código"),
        Campo("DBEdit1", "regtribdes", "Descrição").Colunas(4).Tamanho(80).Obrigatorio().Ajuste(Maiusculas),
        Linha(),
        Opcoes("DBRadioGroup1", "regtribtipo", "Tipo")
            .Itens({QStringLiteral("Simples Nacional"), QStringLiteral("Lucro Presumido"), QStringLiteral("Lucro Real")},
                   {QStringLiteral("SN"), QStringLiteral("LP"), QStringLiteral("LR")})
            .Colunas(3).ColunasItens(3),
        Check("DBCheckBox1", "regtribaprovcredicms", "Sim (Aproveitamento de Crédito)"),
        Linha(),
        Campo("DBEditCCSACod", "regtribccsacod", "CCSA").Tamanho(2).LarguraMaxima(60)
            .Lookup(CCSA, "bbCCSA", {{"EditCCSADes", 3}}).MarcaBotoes("edicao"),
    };
    return t;
}

} // namespace tavoren
