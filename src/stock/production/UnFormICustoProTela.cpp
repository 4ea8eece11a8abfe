// The cost-item register's components; the behaviour is the register base's (UnFormICustoPro.cpp).

#include "UnFormICustoPro.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormICustoPro()
{
    static const TDeclaracaoTela t{
        Tela("FormICustoPro", "Manutenção de Ítens de Custo").Dimensoes(560, 260),
        Campo("DBEditCodigo", "icpcod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "icpdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
