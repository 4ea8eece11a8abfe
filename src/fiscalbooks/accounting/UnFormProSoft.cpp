/*
 * Runs the Prosoft export screen: the constructor builds the controls, FormShow fills in the
 * period, and the button handler checks it, has the file written and opens the result. The handler
 * reports failures itself and returns an empty path, so callers need no handling of their own for
 * them.
 */
#include "UnFormProSoft.h"

#include "TerceirosProsoft.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QUrl>

namespace tavoren {

TFormProSoft::TFormProSoft(QWidget* parent) : TFormBase(parent)
{
    // "Ajuda" opens a page of its own.
    DefinirPaginaAjudaBotao(this, QStringLiteral("/help/FormProSoft.php"));
    setObjectName(QStringLiteral("FormProSoft"));
    // Fills dtpi, dtpf and bbSelQui through the declaration; they are null before this, and
    // FormShow and the button handler use the dates unchecked.
    Componentes.Construir(AreaCliente(), DeclaracaoFormProSoft(), {});
    setWindowTitle(QStringLiteral("Ambiente Prosoft"));
}

void TFormProSoft::FormShow()
{
    TFormBase::FormShow();
    const QDate hoje = ObterDataHoraServidor().date();
    dtpi->setDate(hoje);
    dtpf->setDate(hoje);
}

QString TFormProSoft::bbSelQuiClick()
{
    if (dtpi->date() > dtpf->date()) {
        MostrarMensagem(QStringLiteral("A data inicial é maior que a data final."), tmAdvertencia);
        return QString();
    }
    QString caminho;
    try {
        // Lives only inside the try block, so it is already destroyed when either message appears,
        // even after an exception.
        TAguarde aguarde(2);
        const QString pasta = ObterPastaDesktop();
        if (pasta.isEmpty())
            throw std::runtime_error("Não foi possível encontrar a pasta da área de trabalho.");
        caminho = pasta + QStringLiteral("/Terceiros.txt");
        GerarTerceirosProsoft(dtpi->date(), dtpf->date(), caminho);
    } catch (const std::exception& e) {
        MostrarMensagem(QStringLiteral("Ocorreu erro na geração do arquivo.\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return QString();
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    MostrarMensagem(QStringLiteral("Arquivo gerado com sucesso em ") + caminho, tmInformacao);
    return caminho;
}

void TFormProSoft::tbSairClick() { close(); }

// The screen's help page, under the installation's help address.
} // namespace tavoren
