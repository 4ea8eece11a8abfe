/*
 * Drives one confrontation run from the form and keeps its outcome. Both book buttons lead to
 * Executar, which hands ExecutarConfrontoFiscal a context whose progress callback comes back
 * through Progresso and Repintar, so the window is redrawn from inside the run. m_executando ties
 * Executar to FormClose. The chosen file and layout are loaded in the constructor and stored at
 * the end of each run that starts.
 */
#include "UnFrmConfrontoFiscal.h"

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnRegistroWindows.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

namespace {
const QString kArquivo = QStringLiteral("ArqConfronto");
const QString kLayout = QStringLiteral("LayConfronto");
} // namespace

TFrmConfrontoFiscal::TFrmConfrontoFiscal(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FrmConfrontoFiscal"));
    // Goes before the lines below, which use EditArq, StatusBar1 and ComboLay: the pointers are
    // null until the declaration is built.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmConfrontoFiscal(), {});
    setWindowTitle(QStringLiteral("Confronto Fiscal"));
    EditArq->setFocusPolicy(Qt::NoFocus);
    StatusBar1->DefinirLarguraPainel(0, 140);
    StatusBar1->DefinirLarguraPainel(1, 190);
    StatusBar1->DefinirLarguraPainel(2, 50);
    ComboLay->setCurrentIndex(int(TLayoutConfronto::RtfItens));
    TRegistroWindows r;
    if (!r.LerTexto(kArquivo).isEmpty())
        EditArq->setText(r.LerTexto(kArquivo));
    // The text is tested first to tell "nothing stored" from a stored 0, which is the PRN layout.
    // An index outside the combo is dropped and the default above stays.
    if (!r.LerTexto(kLayout).isEmpty()) {
        const int indice = r.LerInteiro(kLayout);
        if (indice >= 0 && indice < ComboLay->count())
            ComboLay->setCurrentIndex(indice);
    }
}

void TFrmConfrontoFiscal::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFrmConfrontoFiscal::FormClose(TCloseAction& Action)
{
    // A run is going on: the screen stays, so the run's lists and its report are never cut off.
    if (m_executando) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFrmConfrontoFiscal::tbEntradasClick() { Executar(TLadoConfronto::Entradas); }
void TFrmConfrontoFiscal::tbSaidasClick() { Executar(TLadoConfronto::Saidas); }
void TFrmConfrontoFiscal::tbSairClick() { close(); }

void TFrmConfrontoFiscal::SbArqClick()
{
    EscolherArquivo(EditArq,
                    ComboLay->currentIndex() == int(TLayoutConfronto::Prn)
                        ? QStringLiteral("Arquivos de movimento|*.PRN;*.prn")
                        : QStringLiteral("Arquivos de movimento|*.TXT;*.txt"),
                    QStringLiteral("Escolha o Arquivo"));
}

void TFrmConfrontoFiscal::Repintar()
{
    // Clicks and keys wait in the queue until the run is over, so a repaint can't start a second
    // run inside the first.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_repintura.restart();
}

void TFrmConfrontoFiscal::Progresso(int painel, const QString& texto)
{
    // The text is set even when the repaint is skipped, so the next repaint shows the latest
    // document.
    StatusBar1->DefinirTextoPainel(painel, texto);
    // The document at hand changes thousands of times a run: the screen is repainted a few times a second.
    if (painel != 2 || !m_repintura.isValid() || m_repintura.elapsed() >= 100)
        Repintar();
}

void TFrmConfrontoFiscal::GravarEscolhas()
{
    TRegistroWindows r;
    r.GravarTexto(kArquivo, EditArq->text());
    r.GravarInteiro(kLayout, ComboLay->currentIndex());
    r.Fechar();
}

void TFrmConfrontoFiscal::Executar(TLadoConfronto lado)
{
    // The index is cast to TLayoutConfronto further down; -1 (no selection) must not get there.
    const int indice = ComboLay->currentIndex();
    if (indice < 0 || indice > int(TLayoutConfronto::RtfItens))
        return;
    // Set before the first Repintar, which already lets events through.
    m_executando = true;
    for (QAbstractButton* b : {tbEntradas, tbSaidas, tbSair})
        b->setEnabled(false);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Aguarde..."));
    Repintar();
    // Emptied first, so a run that fails doesn't leave the previous report in UltimoRelatorio.
    m_resultado = {};
    try {
        TContextoConfronto contexto;
        contexto.Empresa = Sessao().Empresa;
        contexto.Progresso = [this](int painel, const QString& texto) { Progresso(painel, texto); };
        m_resultado = ExecutarConfrontoFiscal(contexto, lado, TLayoutConfronto(indice), EditArq->text());
    } catch (const EConfrontoFiscal& e) {
        MostrarMensagem(e.Mensagem(), tmAdvertencia);
    } catch (const std::exception& e) {
        if (!ExcecaoJaAvisada(e))
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Outside the try: the choices are kept after a failed run too.
    GravarEscolhas();
    for (QAbstractButton* b : {tbEntradas, tbSaidas, tbSair})
        b->setEnabled(true);
    for (int p = 0; p < 3; ++p)
        StatusBar1->DefinirTextoPainel(p, QString());
    m_executando = false;
    Repintar();
}

void InstalarTelaConfrontoFiscal()
{
    RegistrarClasseTela(QStringLiteral("TFrmConfrontoFiscal"), [] { return new TFrmConfrontoFiscal; });
}

} // namespace tavoren
