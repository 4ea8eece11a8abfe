// The finance type registers' screens: every component, its field and caption, in screen order. The behaviour is in
// UnTiposFinanceiros.cpp; how to read this: docs/screens.md.

#include "UnTiposFinanceiros.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// Adjustment passed to Ajuste in the declarations below. It gets the finished widget and puts an
// upper-case filter on it, so descriptions and acronyms are entered in one letter case.
void Maiusculas(QWidget* w)
{
    TCompCtrl::Create(w)->FiltrarMaiuscula();
}

} // namespace

// Returns a reference to a declaration built on the first call and kept until the program ends, so
// callers may hold on to it. The other three functions work in the same way.
const TDeclaracaoTela& DeclaracaoFormTB()
{
    // The code is read-only because a new key comes from the table's sequence and is not typed.
    // The order of the entries is the order on the screen.
    static const TDeclaracaoTela t{
        Tela("FormTB", "Manutenção de Tipos de Baixa").Dimensoes(560, 260),
        Campo("DBEditCod", "tbcod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "tbdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(Maiusculas),
        Esticar(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormTCxMV()
{
    // The acronym is required and upper-cased because TFormTCxMV compares it with "EL" to decide
    // whether a row may be altered.
    static const TDeclaracaoTela t{
        Tela("FormTCxMV", "Manutenção de Tipos de Movimentação do Caixa").Dimensoes(560, 280),
        Campo("DBEditCod", "tcxmvcod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "tcxmvdes", "Descrição").Colunas(3).Tamanho(60).Obrigatorio().Ajuste(Maiusculas),
        Linha(),
        Campo("DBEdit2", "tcxmvsigla", "Sigla").Tamanho(5).Obrigatorio().Ajuste(Maiusculas),
        Espaco(),
        Esticar(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormTBon()
{
    // The account field uses the lookup of active accounts: bbConta is its button and EditContaDes
    // shows the description found. That description belongs to the screen and is not a column of
    // tbon.
    static const TDeclaracaoTela t{
        Tela("FormTBon", "Manutenção de Tipos de Bônus").Dimensoes(600, 300),
        Campo("DBEditCod", "tboncod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "tbondes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(Maiusculas),
        Linha(),
        Check("DBCheckBox1", "tbonpp", "Precificação"),
        Linha(),
        Campo("DBEdit2", "tbon_conta_id", "Conta").Tamanho(9)
            .Lookup(Lookups::ContaAtiva, "bbConta", {{"EditContaDes", 2}}).MarcaBotoes("edicao"),
        Esticar(),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormTDvCh()
{
    // Only the description is required here. The acronym and the reason may stay empty, but both
    // go through the upper-case filter when typed.
    static const TDeclaracaoTela t{
        Tela("FormTDvCh", "Manutenção de Tipos de Devolução de Cheques").Dimensoes(600, 320),
        Campo("DBEditCod", "tdvchcod", "Código").Exibicao("00000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "tdvchdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(Maiusculas),
        Linha(),
        Campo("DBEdit2", "tdvchalinea", "Alíneas"),
        Campo("DBEdit3", "tdvchsigla", "Sigla").Tamanho(2).Fixo().Ajuste(Maiusculas),
        Linha(),
        Campo("DBEdit4", "tdvchmotivo", "Motivo").Colunas(3).Tamanho(60).Ajuste(Maiusculas),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
