/*
 * Asks for a folder and passes the caller's list, with a file name built from the server's time,
 * to the framework's export dialog.
 */
#include "UnFormAdmProdutoExporta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosFormulario.h"

#include <QLineEdit>

namespace tavoren {

// Keeps a reference to Lista, not a copy, so the caller's data set has to outlive the dialog.
TFormAdmProdutoExporta::TFormAdmProdutoExporta(TDataSet& Lista, QWidget* parent) : TFormBase(parent), m_lista(Lista)
{
    using F = TFormAdmProdutoExporta;
    static const TDeclaracaoTela tela{
        Tela("FormAdmProdutoExporta", "Exportar").Dimensoes(520, 120).Margens(6),
        Edit("EditLocal", "Local do Arquivo").Em(&F::EditLocal).SomenteLeitura().Colunas(4),
        Botao("bbLocal", "...").Dica("Procurar Diretório").AoClicar(&F::bbLocalClick), Linha(),
        Espaco(), Comando("bbExportar", "&Exportar").AoClicar(&F::bbExportarClick),
    };
    Componentes.Construir(AreaCliente(), tela);
    StatusBar1->hide();
    EditLocal->setText(ObterPastaDesktop());
}

void TFormAdmProdutoExporta::bbLocalClick()
{
    // The edit is read-only for typing, so this choice is how the clerk changes the folder.
    EscolherDiretorio(EditLocal);
}

void TFormAdmProdutoExporta::bbExportarClick()
{
    const QString pasta = EditLocal->text().trimmed();
    // Without a folder the click does nothing and the dialog stays open.
    if (pasta.isEmpty())
        return;
    // The time is written without colons, which Windows doesn't allow in file names.
    MostrarExportacaoArquivo(m_lista, pasta + QStringLiteral("\\Adm_Produtos_")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

} // namespace tavoren
