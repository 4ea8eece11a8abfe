// The closing report screen's components; the behaviour is in UnFormRelFechCarga.cpp (docs/screens.md).

#include "UnFormRelFechCarga.h"

#include <QPushButton>

namespace tavoren {

// Declares a small dialog with one field for the load list, a button that opens the listing, and
// the print, help and exit commands. Em fills the form's pointers to EditCargas and bbImprimir,
// which the form uses directly.
const TDeclaracaoTela& DeclaracaoFormRelFechCarga()
{
    using F = TFormRelFechCarga;
    // Created on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const TDeclaracaoTela t{
        Tela("FormRelFechCarga", "Imprimir Relatório de Fechamento de Carga").Dimensoes(600, 170).Margens(6),
        Faixa("PanelTitulo", "FECHAMENTO DE CARGA").Colunas(4),
        Linha(),
        Edit("EditCargas", "Carregamentos:").Colunas(3).Em(&F::EditCargas).TextoIndicativo("?-4; 6; 12-20; 25-?")
            .Dica("Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; 12-20; 25-?\n"
                  "Assim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que 25."),
        Comando("bbListagem", "Listagem de Carregamentos").AoClicar(&F::bbListagemClick),
        Linha(),
        Espaco(),
        Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick).Em(&F::bbImprimir),
        Comando("bbAjuda", "A&juda"),
        Comando("bbSair", "&Sair").AoClicar(&F::bbSairClick),
    };
    return t;
}

} // namespace tavoren
