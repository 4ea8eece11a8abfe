// The CT-e settings screen: every component and its place. Behaviour: UnFormCTeConfig.cpp.

#include "UnFormCTeConfig.h"

namespace tavoren {

// The list is flat and Fim() closes the innermost open container, so the indentation only mirrors
// the nesting. The two Fim() calls before the button panel close the certificate page and then
// PageControl1, which keeps the buttons visible on both pages.
const TDeclaracaoTela& DeclaracaoFormCTeConfig()
{
    using F = TFormCTeConfig;
    // ComboBoxAmbiente has an empty field name because the form converts its index itself:
    // "Producão" at index 0 is stored as 1 and "Homologação" at index 1 as 2. Reordering the items
    // would change the meaning of rows already saved. LabelAjudaCertificado starts empty and the
    // form's constructor finds it by that name to set its text.
    static const TDeclaracaoTela t{
        Tela("FormCTeConfig", "Configurações de CTe").Dimensoes(560, 380).Margens(4).Fonte("confcte"),
        Abas("PageControl1").Em(&F::PageControl1),
        Pagina("TabArquivos", "Diretórios/Arquivos"),
            Campo("DBEditDirXml", "confcte_dir_arq_xml", "Arquivos Xml").Tamanho(100).Colunas(4).Em(&F::DBEditDirXml)
                .ComBotao("SpeedButton2", "...", &F::SpeedButton2Click),
            Linha(), Esticar(),
        Fim(),
        Pagina("TabCertificados", "Certificados"),
            Grupo("GroupBoxCertificado", "Certificado"),
                Campo("DBEditNumSerie", "confcte_cert_num_serie", "Número de Série").Tamanho(50).Colunas(4)
                    .Minusculas().Em(&F::DBEditNumSerie),
                Linha(),
                Rotulo("LabelAjudaCertificado", "").Colunas(5),
            Fim(),
            Linha(),
            Grupo("GroupBoxWebService", "WebService"),
                Combo("ComboBoxAmbiente", "", "Selecione o Ambiente de Destino:").Itens({"Producão", "Homologação"})
                    .Em(&F::ComboBoxAmbiente),
                Linha(),
                Combo("DBComboBoxUF", "confcte_nfe_uf", "Selecione UF de Destino:").Tamanho(2)
                    .Itens({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"}),
            Fim(),
            Linha(), Esticar(),
        Fim(),
        Fim(),
        Linha(),
        Painel("PanelBotoes"),
            Espaco(),
            Comando("bbSalvar", "&Salvar").Em(&F::bbSalvar).AoClicar(&F::bbSalvarClick),
            Comando("bbFechar", "&Cancelar").Em(&F::bbFechar).AoClicar(&F::bbFecharClick),
        Fim(),
    };
    // Built on the first call and then shared; it holds member pointers, not widgets, so one
    // declaration serves every instance.
    return t;
}

} // namespace tavoren
