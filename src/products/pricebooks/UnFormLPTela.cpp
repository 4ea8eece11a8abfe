// The price books register's screen: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnFormLP.cpp; how to read this: docs/screens.md.

#include "UnFormLP.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

namespace {

// The note describes the percentage kept in lplpperc. The form itself computes no price: the
// rebuild happens in f_copiar_livro when the book is saved.
const char* const kNota = "%MAJORAÇÃO: aplica o % de majoração em relação ao livro base para os campos preço futuro e "
                          "preço atual.";

} // namespace

// Serves two purposes in TFormLP's constructor: it builds the controls and, through Campos,
// supplies the field definitions of QueryLP, so a change to a field here affects both. lpcod is
// declared as data without an edit, since the code is assigned on posting; its format shows book 7
// as 0007. The company edit stops at 9 digits, so the largest entry, 999999999, still fits a
// 32-bit integer. The tags are looked up by their text in UnFormLP.cpp: renaming one here alone
// would leave its controls without the key filter or the enabling rule.
const TDeclaracaoTela& DeclaracaoFormLP()
{
    using F = TFormLP;
    using namespace Lookups;
    // Tags: "percentual" the percentage edits, "pesquisa" the search buttons (enabled while editing).
    static const TDeclaracaoTela t{
        Tela("FormLP", "Manutenção do Livro de Preço").Dimensoes(640, 360).Margens(6).Fonte("lp"),
        Dado("lpcod").TituloCampo("Código").Exibicao("0000"),
        Faixa("PanelTitulo", "LIVRO DE PREÇO [V25.02.03.4]").Colunas(6),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(6).Em(&F::PanelCodigo),
        Linha(),
        Campo("DBEdit1", "lpdes", "Descrição").Colunas(5).Tamanho(80).Obrigatorio().TituloCampo("Livro")
            .Em(&F::DBEdit1),
        Linha(),
        Campo("DBEditEmpCod", "lpempparcod", "Empresa").TituloCampo("Empresa").LarguraMaxima(90).Em(&F::DBEditEmpCod)
            .Ajuste([](QWidget* w) { static_cast<QLineEdit*>(w)->setMaxLength(9); })
            .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}).MarcaBotoes("pesquisa"),
        Linha(),
        Campo("DBEdit6", "lpuf", "UF").Tamanho(2).Fixo().Obrigatorio().LarguraMaxima(90).Em(&F::DBEdit6)
            .Lookup(Estado, "bbUF", {{"editUFDes", 3}}).MarcaBotoes("pesquisa"),
        Linha(),
        Campo("DBEdit2", "lppercfrete", "% Frete").Obrigatorio().TituloCampo("%Frete").Exibicao("#,##0.00")
            .LarguraMaxima(90)
            .Em(&F::DBEdit2).Marca("percentual"),
        Linha(),
        Grupo("GroupBoxLivroBase", "Livro Base").Colunas(6),
          Campo("DBEdit3", "lplpcod", "Livro Base").TituloCampo("Livro Base").LarguraMaxima(90).Em(&F::DBEdit3)
              .Lookup(LivroPrecoBase, "bbLPLPCod", {{"EditLPLPDes", 3}}).MarcaBotoes("pesquisa"),
          Linha(),
          Rotulo("LabelAplicar", "Aplicar a partir do livro base:").Colunas(6),
          Linha(),
          Campo("DBEdit4", "lplpperc", "%Majoração").Exibicao("#,##0.00").LarguraMaxima(90).Em(&F::DBEdit4)
              .Marca("percentual"),
          Check("DBCheckBoxMgIdeal", "lpaplicmgideallpbase", "Marg.Ideal").Tamanho(1).Fixo(),
          Check("DBCheckBoxDesconto", "lpaplicdesclpbase", "%Desconto").Tamanho(1).Fixo().Oculto(),
          Check("DBCheckBoxAumento", "lpaplicaumlpbase", "%Aumento").Tamanho(1).Fixo().Oculto(),
          Espaco(),
        Fim(),
        Linha(),
        Rotulo("LabelNota", kNota).Colunas(6).Ajuste([](QWidget* w) { static_cast<QLabel*>(w)->setWordWrap(true); }),
        Esticar(),
    };
    // The reference stays valid for the whole run, as the declaration is a static built on the
    // first call.
    return t;
}

} // namespace tavoren
