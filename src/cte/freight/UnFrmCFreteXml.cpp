/*
 * Lets the user pick a carrier, a launch date and a workbook, and runs the import of the freight
 * bills in it. The constructor builds the components from a declaration, which fills the member
 * pointers the methods read. Importar checks the inputs in turn, asks for confirmation, opens the
 * workbook and hands it to ImportarConhecimentosFrete with a callback that moves the progress bar.
 * Errors arrive as exceptions and end as a message, with false returned.
 */
#include "UnFrmCFreteXml.h"

#include "UnImportacaoCFrete.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "platform/LeitorPlanilha.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>

namespace tavoren {

// The member edits are null until Construir has run, so their initial values are set after it.
TFrmCFreteXml::TFrmCFreteXml(QWidget* parent) : TFormBase(parent)
{
    DefinirAjuda(this, 38);
    using F = TFrmCFreteXml;
    // Static, thus built once and shared by later instances: the Ajuste lambdas capture nothing
    // and work on the widget they are given.
    static const TDeclaracaoTela t{
        Tela("FrmCFreteXml", "Importar Conhecimento de Frete").Dimensoes(640, 300).Margens(4),
        Faixa("PanelTitulo", "IMPORTAR CONHECIMENTO DE FRETE").Colunas(6), Linha(),
        Painel("PanelBarra").Colunas(6),
          Botao("tbImportar", "&Importar").AoClicar(&F::tbImportarClick),
          Botao("tbAjuda", "A&juda"),
          Botao("tbSair", "&Sair").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Edit("EditForn", "Fornecedor").LarguraMaxima(90).Em(&F::EditForn)
            .Lookup(Lookups::FornecedorServico, "bbForn", {{"EditFornDes", 4}}),
        Linha(),
        Edit("EditSerie", "Série").SomenteLeitura().LarguraMaxima(50).Ajuste([](QWidget* w) {
            // Display only: Importar never reads this edit, and the series saved is the default of
            // TImportacaoCFrete, also "U". Changing one means changing the other.
            static_cast<QLineEdit*>(w)->setText(QStringLiteral("U"));
        }),
        Edit("EditSubSerie", "Sub-série").SomenteLeitura().LarguraMaxima(50),
        Edit("EditModelo", "Modelo NF").SomenteLeitura().LarguraMaxima(50).Ajuste([](QWidget* w) {
            // Shown for information like the series; the model saved comes from the default in
            // TImportacaoCFrete.
            static_cast<QLineEdit*>(w)->setText(QStringLiteral("08"));
        }),
        Linha(),
        Edit("EditLancamento", "Data de Lançamento").Mascara("!99/99/9999;1;_").LarguraMaxima(100).Em(&F::EditLancamento), Linha(),
        Edit("EditArquivo", "Local do Arquivo").SomenteLeitura().Colunas(4).Em(&F::EditArquivo)
            .ComBotao("bbArquivo", "...", &F::bbArquivoClick),
        Linha(),
        Controle<QProgressBar>("ProgressBar1").Colunas(6).Em(&F::ProgressBar1),
        Esticar(),
    };
    Componentes.Construir(AreaCliente(), t);
    setWindowTitle(QStringLiteral("Importar Conhecimento de Frete"));
    // Same format as the one Importar parses; the two must change together.
    EditLancamento->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ProgressBar1->setValue(0);
}

void TFrmCFreteXml::bbArquivoClick()
{
    const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Planilha de Conhecimentos"),
                                                         QDir::homePath(),
                                                         QStringLiteral("Planilhas (*.xlsx *.xls)"));
    // A cancelled dialog returns an empty name, and the file chosen before is then kept.
    if (!arquivo.isEmpty())
        EditArquivo->setText(arquivo);
}

bool TFrmCFreteXml::Importar()
{
    // toInt gives 0 for empty or non-numeric text, so one test covers a missing and a malformed
    // code.
    const int fornecedor = EditForn->text().trimmed().toInt();
    if (fornecedor <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um Fornecedor."), tmAdvertencia);
        return false;
    }
    if (EditArquivo->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo a ser importado."), tmAdvertencia);
        return false;
    }
    // An incomplete or impossible date, such as 31/02/2024, gives an invalid QDate and is refused
    // below.
    const QDate lancamento = QDate::fromString(EditLancamento->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!lancamento.isValid()) {
        MostrarMensagem(QStringLiteral("Informe a Data de Lançamento."), tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja importar conhecimentos da data de ")
                            + lancamento.toString(QStringLiteral("dd/MM/yyyy")),
                        tmConfirmacao)
        != mrYes)
        return false;
    try {
        // Opened inside the try so that an exception from an unreadable workbook is shown like one
        // from a bad line.
        const TPlanilha planilha = TPlanilha::Abrir(EditArquivo->text().trimmed());
        TImportacaoCFrete imp;
        imp.Empresa = Sessao().Empresa;
        imp.Fornecedor = fornecedor;
        imp.Lancamento = lancamento;
        ProgressBar1->setValue(0);
        // The total is known only once the import has counted the lines, so the maximum is set
        // again on each call.
        ImportarConhecimentosFrete(planilha, imp, [this](int feitas, int total) {
            ProgressBar1->setMaximum(total);
            ProgressBar1->setValue(feitas);
        });
    } catch (const std::exception& e) {
        // Lines already counted by the bar were rolled back, so it returns to zero.
        ProgressBar1->setValue(0);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    MostrarMensagem(QStringLiteral("Importação realizada com sucesso"), tmInformacao);
    return true;
}

} // namespace tavoren
