/*
 * Declares the CFOP screen: the code, the nature and origin options, the return CFOP with its
 * lookup, and the long description. The options store letters rather than positions, so the two
 * lists given to Itens must keep the same order: Interestadual, second in the first list, is
 * stored as I, second in the other.
 */
#include "UnFormCFOP.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// Digits and a length of four, which agrees with the display mask 0000. The cast leaves a widget
// that is not a QLineEdit without the length limit instead of failing.
void CodigoCFOP(QWidget* w)
{
    SoDigitos(w);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setMaxLength(4);
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormCFOP()
{
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormCFOP", "Manutenção de C.F.O.P.s - Códigos Fiscais de Operações").Dimensoes(640, 420),
        Dado("cfopdes").TituloCampo("Descrição"), // the description the deletion's question names; written by its memo
        Campo("DBEditCod", "cfopcod", "Código").Obrigatorio().Exibicao("0000").Ajuste(CodigoCFOP).LarguraMaxima(80),
        Espaco(),
        Linha(),
        Opcoes("DBRGNatureza", "cfopnat", "Natureza")
            .Itens({QStringLiteral("Entrada"), QStringLiteral("Saída")}, {QStringLiteral("E"), QStringLiteral("S")})
            .ColunasItens(2),
        Opcoes("DBRGOrigem", "cfoporig", "Origem")
            .Itens({QStringLiteral("Estadual"), QStringLiteral("Interestadual"), QStringLiteral("Fora do País")},
                   {QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("F")})
            .Colunas(2).ColunasItens(3),
        Linha(),
        Campo("DBEditDevolucao", "cfop_devolucao", "CFOP de Devolução").Exibicao("0000").LarguraMaxima(80)
            .Lookup(CFOPDevolucao, "sbDevolucao", {{"EditDevolucaoDes", 3}}).MarcaBotoes("edicao"),
        Linha(),
        Memo("MemoDes", "cfopdes", "Descrição").TextoLongo().Colunas(4).Esticada(),
    };
    return t;
}

} // namespace tavoren
