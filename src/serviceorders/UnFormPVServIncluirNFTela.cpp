// The service order's invoice picker: every component and its place. Behaviour: UnFormPVServIncluirNF.cpp.

#include "UnFormPVServIncluirNF.h"

#include <QCheckBox>
#include <QDateEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPVServIncluirNF()
{
    using F = TFormPVServIncluirNF;
    static const TDeclaracaoTela t{
        Tela("FormPVServIncluirNF", "Incluir Notas").Dimensoes(960, 560).Margens(4).Fonte("nf"),
        Grupo("GroupBoxCliente", "Cliente").Colunas(6),
          Edit("EditCliCod", "").SomenteLeitura().LarguraMaxima(90).Em(&F::EditCliCod),
          Edit("EditCliDes", "").SomenteLeitura().Colunas(3).Em(&F::EditCliDes),
          Edit("EditCliFan", "").SomenteLeitura().Colunas(2).Em(&F::EditCliFan),
        Fim(), Linha(),
        Opcoes("RadioGroupData", "", "Data").Colunas(3).Itens({"Dt.Emissão", "Dt.Lançamento", "Dt.Saída"}),
        SeletorData("DTPIni").Em(&F::DTPIni), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
        Check("CheckBoxQualquerData", "", "Qualquer Data").Em(&F::CheckBoxQualquerData), Linha(),
        Edit("EditNumIni", "Nota de").LarguraMaxima(90).Em(&F::EditNumIni),
        Edit("EditNumFim", "até").LarguraMaxima(90).Em(&F::EditNumFim),
        Edit("EditCar", "Carregamento").LarguraMaxima(90).Em(&F::EditCar)
            .ComBotao("bbCar", "...", &F::bbCarClick),
        Comando("bbSelecionar", "Selecionar").AoClicar(&F::bbSelecionarClick), Linha(),
        Grade("DBGridNFIncluir", "nf",
              {{"check", " ", 24}, {"nfnum", "Número", 80}, {"nfserie", "Série", 50}, {"nfparcod", "Parceiro", 70},
               {"pardes", "Nome", 220}, {"nfdtemi", "Dt. Emissão", 90}, {"nfvl", "Valor", 90},
               {"nfe_infprot_nprot", "Protocolo", 130}, {"nfechave", "Chave", 320}})
            .Colunas(8).Esticada().Em(&F::DBGridNFIncluir),
        Linha(),
        Espaco().Colunas(6),
        Comando("bbIncluirItem", "&Incluir").AoClicar(&F::bbIncluirItemClick),
        Comando("bbCancelar", "&Cancelar").AoClicar(&F::bbCancelarClick),
    };
    return t;
}

} // namespace tavoren
