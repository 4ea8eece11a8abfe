/*
 * Carries the behaviour the book screens have in common: it stores their inputs when they are
 * destroyed and runs a generation with its progress on screen. A derived screen builds the
 * widgets, calls Preparar and hands GerarNaTela the function that writes its book. That function
 * reports back through three callbacks, and the path it returns becomes m_ultimo.
 */
#include "UnBaseLivroFiscal.h"

#include "fiscalbooks/ResumoArquivoFiscal.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"

#include <QApplication>

namespace tavoren {

TSoftwareHouseLivro LerSoftwareHouseLivro()
{
    return {LerValorRegistro(QStringLiteral("LivroEletronico/SoftwareHouseNome")),
            LerValorRegistro(QStringLiteral("LivroEletronico/SoftwareHouseCNPJ")),
            LerValorRegistro(QStringLiteral("LivroEletronico/SoftwareHouseCPFTecnico")),
            LerValorRegistro(QStringLiteral("LivroEletronico/SoftwareHouseFone")),
            LerValorRegistro(QStringLiteral("LivroEletronico/SoftwareHouseEmail"))};
}

TFormBaseLivroFiscal::~TFormBaseLivroFiscal()
{
    // The derived screen must have bound the widgets by now, since each pointer read here starts
    // null. Both dates are stored as reals, at the start of their day.
    TRegistroWindows r;
    r.GravarReal(QStringLiteral("DtiSintegra"), TRegistroWindows::DataParaReal(Dtinicio->date().startOfDay()));
    r.GravarReal(QStringLiteral("DtfSintegra"), TRegistroWindows::DataParaReal(Dtfim->date().startOfDay()));
    r.GravarTexto(QStringLiteral("EspSintegra"), EditEspecie->text());
    r.GravarInteiro(QStringLiteral("FinSintegra"), ComboFinalidade->currentIndex());
    r.GravarTexto(QStringLiteral("ModNFSintegra"), EditCodModeloNF->text());
    r.GravarTexto(QStringLiteral("ModNFdevSintegra"), EditCodModeloNFDev->text());
    r.GravarTexto(QStringLiteral("DirSintegra"), EditLocal->text());
    r.Fechar();
}

void TFormBaseLivroFiscal::Preparar()
{
    Memo1->setReadOnly(true);
    MarcarSomenteExibicao(Memo1);
    EditEspecie->setMaxLength(6);
    EditLocal->setFocusPolicy(Qt::NoFocus);
    cbOpnfNat->setCurrentIndex(0);
}

void TFormBaseLivroFiscal::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormBaseLivroFiscal::bbLocalClick() { EscolherDiretorio(EditLocal); }

void TFormBaseLivroFiscal::tbSairClick() { close(); }

void TFormBaseLivroFiscal::GerarNaTela(const std::function<QString(const TEventosLivroEletronico&)>& Gerar)
{
    TEventosLivroEletronico ev;
    ev.Aviso = [this](const QString& linha) {
        Memo1->appendPlainText(linha);
        // The generation runs inside this call, so events are let through for the memo to repaint;
        // user input is held back, or a click on the button could start a second run within this
        // one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    ev.Limpar = [this] { Memo1->clear(); };
    ev.Confirmar = [](const QString& pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    try {
        // An exception leaves m_ultimo as it was, while a refused question comes back as an empty
        // path and replaces it.
        m_ultimo = Gerar(ev);
        Memo1->appendPlainText(TextoResumoArquivoFiscal(ResumirArquivoDelimitado(m_ultimo))
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
