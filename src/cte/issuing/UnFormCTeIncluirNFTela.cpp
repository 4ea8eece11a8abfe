// The CT-e's invoice picker: every component and its place. Behaviour: UnFormCTeIncluirNF.cpp.

#include "UnFormCTeIncluirNF.h"

#include <QCheckBox>
#include <QDateEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCTeIncluirNF()
{
    using F = TFormCTeIncluirNF;
    static const TDeclaracaoTela t{
        Tela("FormCTeIncluirNF", "Incluir Notas no Conhecimento de Frete").Dimensoes(900, 560).Margens(4).Fonte("nf"),
        Edit("EditCliCod", "Cliente").SomenteLeitura().LarguraMaxima(90).Em(&F::EditCliCod),
        Edit("EditCliDes", "").SomenteLeitura().Colunas(3).Em(&F::EditCliDes),
        Edit("EditCliFan", "").SomenteLeitura().Colunas(2).Em(&F::EditCliFan), Linha(),
        Opcoes("RadioGroupData", "", "Data").Colunas(3).Itens({"Dt.Emissão", "Dt.Lançamento", "Dt.Saída"}),
        SeletorData("DTPIni").Em(&F::DTPIni), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
        Check("CheckBoxQualquerData", "", "Qualquer Data").Em(&F::CheckBoxQualquerData), Linha(),
        Edit("EditNumIni", "Nota de").LarguraMaxima(90).Em(&F::EditNumIni),
        Edit("EditNumFim", "até").LarguraMaxima(90).Em(&F::EditNumFim),
        Edit("EditCar", "Carregamento").LarguraMaxima(90).Em(&F::EditCar)
            .ComBotao("bbCar", "...", &F::bbCarClick),
        Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick), Linha(),
        tavoren::Grade("DBGridNFIncluir", "nf",
                       {{"check", " ", 24}, {"nfnum", "Número", 80}, {"nfserie", "Série", 50},
                        {"nfdtemi", "Emissão", 90}, {"pardes", "Cliente", 220}, {"nfvl", "Valor", 90},
                        {"nfechave", "Chave NF-e", 320}})
            .Colunas(8).Esticada().Em(&F::DBGridNFIncluir),
        Linha(),
        Espaco().Colunas(6),
        Comando("bbIncluirItem", "Incluir").AoClicar(&F::bbIncluirItemClick),
        Comando("bbCancelar", "Cancelar").AoClicar(&F::bbCancelarClick),
    };
    return t;
}

} // namespace tavoren
