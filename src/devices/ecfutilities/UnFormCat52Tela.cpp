/*
 * Declares the layout of the CAT-52 dialog: a destination folder that is read-only and changed
 * through the "..." button, the two dates of the period, and the buttons that generate or close.
 */
#include "UnFormCat52.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCat52()
{
    using F = TFormCat52;
    // One static declaration is shared by all instances; Em and AoClicar name members of
    // TFormCat52, and no particular form is stored here.
    static const TDeclaracaoTela d{
        Tela("FormCat52", "Salvar Arquivo CAT-52").Dimensoes(460, 220).Margens(4),
        Grupo("GroupBoxArquivos", "Geração de CAT52").Colunas(4),
          Edit("EditArquivos", "Pasta Destino dos Arquivos").Colunas(3).LarguraMinima(300).SomenteLeitura()
              .Em(&F::EditArquivos),
          Botao("bbRCA", "...").Largura(30).AoClicar(&F::bbRCAClick),
        Fim(),
        Linha(),
        Grupo("GroupBoxPeriodo", "Período").Colunas(4),
          Controle<QDateEdit>("dtpDataIni").Em(&F::dtpDataIni),
          Rotulo("LabelA", "a"),
          Controle<QDateEdit>("dtpDataFim").Em(&F::dtpDataFim),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelBotoes").Colunas(4),
          Espaco(),
          Botao("BitBtn7", "Gerar Arquivos").LarguraMinima(110).AoClicar(&F::BitBtn7Click),
          Botao("bbCancel", "&Cancelar").LarguraMinima(80).AoClicar(&F::bbCancelClick),
        Fim(),
    };
    return d;
}

} // namespace tavoren
