// The freight zones register's components; the behaviour is in UnFormZona.cpp (docs/screens.md).

#include "UnFormZona.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormZona()
{
    static const TDeclaracaoTela t{
        Tela("FormZona", "Manuteção de Zona de Frete").Dimensoes(560, 220),
        Campo("DBEditCodigo", "zonacod", "Sequência").Exibicao("00000000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEditDescricao", "zonades", "Descrição").Colunas(3).Tamanho(254).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
    };
    return t;
}

} // namespace tavoren
