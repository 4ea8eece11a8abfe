/*
 * Describes the fiscal printer workbench window as one constant tree of panels, tabs, fields and
 * buttons, and does no printing or database work itself. The tree refers to TFormECFUtil through
 * member pointers: Em names the field that stands for a control, while AoClicar and AoMudar name
 * the method that answers it. No form instance is therefore needed to build it, and the same tree
 * serves each window opened. The printer types come from a helper that merges two fixed names with
 * the models the program drives. Item and page order is part of the contract, because combos and
 * tabs are addressed by position.
 */
#include "UnFormECFUtil.h"

#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTextBrowser>

namespace tavoren {

namespace {

// Both month combos, SPED and Sintegra, take their items from here, so the item index runs from 0
// for Janeiro to 11 for Dezembro and the calendar month is the index plus one: Março is item 2,
// month 3. Keep the twelve names in calendar order. The list is set up at program start, so the
// declaration below must not be requested from another source file's static initialiser, which
// could run earlier.
const QStringList kMeses = {QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                            QStringLiteral("Abril"),    QStringLiteral("Maio"),      QStringLiteral("Junho"),
                            QStringLiteral("Julho"),    QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                            QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// Daruma and Bematech first, where the stored choice has always had them, then every other model driven.
QStringList TiposECF()
{
    // The position in this list is what the stored "Tipo" means: a user who saved 1 must still get
    // Bematech. New models therefore go after these two, never before or between them.
    QStringList tipos{QStringLiteral("Daruma"), QStringLiteral("Bematech")};
    // The offered models keep their own relative order, and a name already in the list is skipped,
    // which covers both the two fixed names and a repeated one. If the offer were Bematech, X,
    // Daruma, the result would be Daruma, Bematech, X, with X at index 2 although it is at 1 in
    // the offer. A combo index is thus not an index into ModelosECFOferecidos(); match by name
    // instead. The comparison is exact, including case.
    for (const TModeloECFOferecido& m : ModelosECFOferecidos())
        if (!tipos.contains(m.Nome))
            tipos << m.Nome;
    // Holds at least the two fixed names, even when no model is offered, so the combo is not left
    // empty.
    return tipos;
}

} // namespace

// Returns a reference to a tree shared by all callers, which is const because a change made for
// one window would show in the others. Whatever differs per user or per window, such as the chosen
// port or the current dates, has to be set on the controls after they exist, not here.
const TDeclaracaoTela& DeclaracaoFormECFUtil()
{
    using F = TFormECFUtil;
    // Built once, on the first call, so TiposECF() also runs once and the model list stays as it
    // was then. Grupo, Painel, Abas and Pagina each open a level that needs its own Fim(); the
    // last Fim() closes PageControl1, and one missing or extra would shift what follows into the
    // wrong container. Linha() starts a new row. Page order gives PageControl1 the indexes 0
    // (TabImpressao) to 7 (TabCobrancas), with TabSPED at 3, so a page inserted in the middle
    // renumbers those after it for PageControl1Change. Reordering combo items likewise changes
    // what their indexes mean.
    static const TDeclaracaoTela d{
        Tela("FormECFUtil", "Utilitário ECF").Dimensoes(980, 660).Margens(4),
        Faixa("PanelTitulo", "UTILITÁRIO ECF [17.01.05.01]").Colunas(8),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbSair", "&Sair").Dica("Retorna").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxConfig", "Configurações da Impressora").Colunas(8),
          Edit("EditPorta", "Porta").Minusculas().Em(&F::EditPorta),
          Combo("cbTipo", "", "Tipo").Itens(TiposECF()).Em(&F::cbTipo),
          Edit("EditBaud", "Velocidade").Em(&F::EditBaud),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
          Pagina("TabImpressao", "Impressão de Cupom"),
            Grupo("GroupBoxFiltros", "Filtros").Colunas(8),
              Combo("cbTipoData", "", "Data")
                  .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")})
                  .Em(&F::cbTipoData),
              Controle<QDateEdit>("dtpInicio").Em(&F::dtpInicio),
              Controle<QDateEdit>("dtpFim").Em(&F::dtpFim),
              Check("cbQualquerData", "", "Qualquer Data").Em(&F::cbQualquerData),
              Linha(),
              Combo("cbValor", "", "Valor")
                  .Itens({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"),
                          QStringLiteral("Entre :")})
                  .Em(&F::cbValor),
              Edit("EditValor1", "").Em(&F::EditValor1),
              Edit("EditValor2", "").Em(&F::EditValor2),
              Linha(),
              Edit("Editnfnum", "Número").Em(&F::Editnfnum),
              Edit("Editpar", "Parceiro").Em(&F::Editpar),
              Botao("bbSelecionar", "&Selecionar").LarguraMinima(90).AoClicar(&F::bbSelecionarClick),
              Botao("bbImprimir", "Imprimir Cupom Fiscal").LarguraMinima(140).AoClicar(&F::bbImprimirClick),
            Fim(),
            Linha(),
            Abas("PageControl2").Colunas(8).Esticada().Em(&F::PageControl2),
              Pagina("TabNotas", "Notas"),
                tavoren::Grade("DBGrid2", "nf",
                               {{"check", "X", 24}, {"nfnum", "Número", 70}, {"nfserie", "Série", 40},
                                {"nfparcod", "Parceiro", 60}, {"pardes", "Nome", 220}, {"nfcadhorario", "Lançamento", 130},
                                {"nfvl", "Valor", 90}, {"tcdes", "Cobrança", 120}, {"pvecfcpf", "CPF/CNPJ", 120}})
                    .Em(&F::DBGrid2)
                    .Esticada(),
              Fim(),
              Pagina("TabSaida", "Saída"),
                Controle<QTextBrowser>("wbBobina").Em(&F::wbBobina).Esticada(),
                Memo("MemoSaidaECF", "", "").Em(&F::MemoSaidaECF).Oculto(),
              Fim(),
            Fim(),
            Linha(),
            Rotulo("StatusPanel2", "").Colunas(8).Em(&F::StatusPanel2),
          Fim(),
          Pagina("TabCancelamento", "Cancelamento de Cupom"),
            Grupo("GroupBoxCancelamento", "Último Cupom").Colunas(6),
              Edit("EditCupomCanc", "Nº Cupom").SomenteLeitura().Em(&F::EditCupomCanc),
              Edit("EditSerieCanc", "Nº Série").SomenteLeitura().Colunas(2).Em(&F::EditSerieCanc),
              Linha(),
              Edit("EditNFCodCanc", "Código").SomenteLeitura().Em(&F::EditNFCodCanc),
              Edit("EditNFNumCanc", "Nº Nota").SomenteLeitura().Em(&F::EditNFNumCanc),
              Edit("EditNFSerieCanc", "Série").SomenteLeitura().Em(&F::EditNFSerieCanc),
              Linha(),
              Edit("EditParCodCanc", "Cliente").SomenteLeitura().Em(&F::EditParCodCanc),
              Edit("EditParDesCanc", "").SomenteLeitura().Colunas(3).LarguraMinima(240).Em(&F::EditParDesCanc),
              Linha(),
              Edit("EditValorCanc", "Valor").SomenteLeitura().Dinheiro().Em(&F::EditValorCanc),
              Botao("Button6", "Cancelar Cupom").LarguraMinima(120).AoClicar(&F::Button6Click),
            Fim(),
            Linha(), Esticar(),
          Fim(),
          Pagina("TabRelatorios", "Relatórios Fiscais"),
            Painel("PanelRelatorios").Colunas(5),
              Botao("Button1", "Totalizadores Parciais").LarguraMinima(150).AoClicar(&F::Button1Click),
              Botao("bbReducaoZ", "Redução Z").LarguraMinima(100).AoClicar(&F::bbReducaoZClick),
              Botao("bbLeituraX", "Leitura X").LarguraMinima(100).AoClicar(&F::bbLeituraXClick),
              Botao("bbCat52", "CAT52").LarguraMinima(100).AoClicar(&F::bbCat52Click),
              Espaco(),
            Fim(),
            Linha(),
            Memo("Memo1", "", "").Em(&F::Memo1).SomenteLeitura().Esticada(),
          Fim(),
          Pagina("TabSPED", "SPED"),
            Grupo("GroupBoxSPED", "SPED").Colunas(6),
              Combo("cbMesSPED", "", "Mês").Itens(kMeses).Em(&F::cbMesSPED),
              Edit("EditAnoSPED", "Ano").Em(&F::EditAnoSPED),
              Combo("cbMFDSPED", "", "Modo")
                  .Itens({QStringLiteral("Gerar Arquivo SPED"), QStringLiteral("Importar Arquivo existente")})
                  .AoMudar(&F::cbMFDSPEDChange)
                  .Em(&F::cbMFDSPED),
              Linha(),
              Edit("EditArqSPED", "Arquivo").SomenteLeitura().Colunas(4).LarguraMinima(360).Em(&F::EditArqSPED),
              Botao("bbImportarSPED", "Importar SPED").LarguraMinima(110).AoClicar(&F::bbImportarSPEDClick),
            Fim(),
            Linha(), Esticar(),
          Fim(),
          Pagina("TabSintegra", "Sintegra"),
            Grupo("GroupBoxSintegra", "Sintegra").Colunas(6),
              Combo("cbMesSintegra", "", "Mês").Itens(kMeses).Em(&F::cbMesSintegra),
              Edit("EditAnoSintegra", "Ano").Em(&F::EditAnoSintegra),
              Combo("cbMFDSintegra", "", "Modo")
                  .Itens({QStringLiteral("Gerar Arquivo Sintegra"), QStringLiteral("Importar Arquivo existente")})
                  .AoMudar(&F::cbMFDSintegraChange)
                  .Em(&F::cbMFDSintegra),
              Linha(),
              Edit("EditArqSintegra", "Arquivo").SomenteLeitura().Colunas(4).LarguraMinima(360)
                  .Em(&F::EditArqSintegra),
              Botao("bbImportarSintegra", "Importar Sintegra").LarguraMinima(110)
                  .AoClicar(&F::bbImportarSintegraClick),
            Fim(),
            Linha(),
            Controle<QProgressBar>("ProgressImportacao").Em(&F::ProgressImportacao),
            Linha(), Esticar(),
          Fim(),
          Pagina("TabMFD", "Download MFD"),
            Botao("Button4", "Download MFD").LarguraMinima(120).AoClicar(&F::Button4Click),
            Espaco(), Linha(), Esticar(),
          Fim(),
          Pagina("TabAliquotas", "Alíquotas"),
            Grupo("GroupBoxAliquota", "Alíquota").Colunas(4),
              Edit("EditAliq", "Alíquota").Em(&F::EditAliq),
              Edit("EditTipoAliq", "Tipo").Em(&F::EditTipoAliq),
              Botao("Button3", "Cadastrar Aliq").LarguraMinima(110).AoClicar(&F::Button3Click),
            Fim(),
            Linha(),
            Memo("MemoAliquotas", "", "Alíquotas Existentes").Em(&F::MemoAliquotas).SomenteLeitura().Esticada(),
          Fim(),
          Pagina("TabCobrancas", "Cobranças"),
            Grupo("GroupBoxCobranca", "Cobrança").Colunas(4),
              Edit("EditCobranca", "Descrição").Colunas(2).LarguraMinima(200).Em(&F::EditCobranca),
              Botao("Button5", "Cadastrar Cobrança").LarguraMinima(130).AoClicar(&F::Button5Click),
            Fim(),
            Linha(),
            Memo("MemoCobrancas", "", "Cobranças Existentes").Em(&F::MemoCobrancas).SomenteLeitura().Esticada(),
          Fim(),
        Fim(),
    };
    // The object has static storage, so the reference stays valid after the return, and later
    // calls hand back the same tree without building it again.
    return d;
}

} // namespace tavoren
