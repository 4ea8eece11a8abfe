// The electronic fiscal book screen's components in screen order; the behaviour is in UnLivro_Eletronico.cpp
// (docs/screens.md). The parts it shares with the accounting system's book screen: UnBaseLivroFiscalTela.cpp.

#include "UnLivro_Eletronico.h"

#include "UnBaseLivroFiscal.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLivro_Eletronico()
{
    using F = TFormLivro_Eletronico;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormLivro_Eletronico", "Livro Eletrônico").Dimensoes(777, 471).Margens(4)},
        CabecalhoTelaLivro("LIVRO ELETRÔNICO[v15.03.09.02]"),
        {Combo("cbOpnfNat", "", "Entrada/Saída").Itens({"Todas", "Entradas", "Saídas"}).LarguraMaxima(120)
             .Em(&F::cbOpnfNat),
         Edit("EditEspecie", "Espécie").Tamanho(6).LarguraMaxima(80).Em(&F::EditEspecie),
         Linha()},
        FinalidadeTelaLivro(),
        {Check("CBTare", "", "Gerar considerando benefício TARE").Colunas(3).Em(&F::CBTare),
         Linha(),
         Edit("EditCodModeloNF", "Código do Modelo da Nota Fiscal").LarguraMaxima(60).Em(&F::EditCodModeloNF),
         Linha(),
         Edit("EditCodModeloNFDev", "Código do Modelo da Nota Fiscal de Devolução").LarguraMaxima(60)
             .Em(&F::EditCodModeloNFDev),
         Linha()},
        LocalTelaLivro(),
        ProcessamentoEApuracaoTelaLivro(),
        {Fim()},
    });
    return t;
}

} // namespace tavoren
