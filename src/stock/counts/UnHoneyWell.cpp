/*
 * Collects a stock count by barcode, one collection per session user and company at a time on
 * screen. Leaving the barcode edit looks the product up and fills the other edits, and Enter in
 * the quantity writes the line and clears them for the next read. The edits, two of them hidden,
 * carry the product between those two steps. m_status decides what is allowed: empty for no
 * collection, "AB" for an open one and "FE" for a finished one.
 */
#include "UnHoneyWell.h"

#include "UnServicoColetor.h"

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

TFormHoneyWell::TFormHoneyWell(QWidget* parent) : TFormBase(parent)
{
    setObjectName(QStringLiteral("FormHoneyWell"));
    Componentes.Construir(AreaCliente(), DeclaracaoFormHoneyWell(), {});
    setWindowTitle(QStringLiteral("HoneyWell - [v15.01.19.01]"));
    EditProCod->hide();
    EditUveCod->hide();
    // Enter in the quantity writes the line.
    LigarEnterNumerico(EditQt, [this] { GravarItem(); });
    bbIniciar->setVisible(true);
    bbFinalizar->setVisible(false);
}

void TFormHoneyWell::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    CarregarColeta();
}

void TFormHoneyWell::CarregarColeta()
{
    // Resumes the collection this user left open in this company, with its item count. A code of 0
    // leaves the status empty, so bbIniciar is offered.
    const TColetaAberta c = ColetaAberta(dbkuo(), Sessao().Empresa, Sessao().Usuario);
    m_coleta = c.Codigo;
    m_itens = c.Itens;
    m_status = m_coleta > 0 ? QStringLiteral("AB") : QString();
    AtualizarRotulos();
}

void TFormHoneyWell::AtualizarRotulos()
{
    LabelNum->setText(QStringLiteral("Nº: ") + (m_coleta > 0 ? QString::number(m_coleta) : QString()));
    LabelItens->setText(QStringLiteral("Nº Itens: ") + QString::number(m_itens));
    const bool aberta = m_status == QLatin1String("AB");
    bbIniciar->setVisible(!aberta);
    bbFinalizar->setVisible(aberta);
}

void TFormHoneyWell::LimparLeitura()
{
    for (QLineEdit* e : {EditCodBar, EditQt, EditProDes, EditProDes2, EditEmbDes, EditUn, EditMult, EditProCod,
                         EditUveCod})
        e->clear();
    CorDescricao(false);
}

void TFormHoneyWell::CorDescricao(bool NaoLocalizado)
{
    for (QLineEdit* e : {EditProDes, EditProDes2}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, NaoLocalizado ? QColor(128, 0, 0) : QApplication::palette().color(QPalette::Base));
        p.setColor(QPalette::Text, NaoLocalizado ? QColor(Qt::white) : QApplication::palette().color(QPalette::Text));
        e->setPalette(p);
    }
}

void TFormHoneyWell::bbIniciarClick()
{
    try {
        // If this throws, the number, item count and status on screen stay as they were.
        m_coleta = IniciarColeta(dbkuo(), Sessao().Empresa, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    m_itens = 0;
    m_status = QStringLiteral("AB");
    LimparLeitura();
    AtualizarRotulos();
    EditCodBar->setFocus();
}

// An unknown code empties the product edits, so that data of the previous read cannot be written
// under it, and selects the barcode for the next read to replace it.
void TFormHoneyWell::EditCodBarExit()
{
    const QString codigo = EditCodBar->text().trimmed();
    if (codigo.isEmpty())
        return;
    const TProdutoColetado p = IdentificarCodigoBarras(dbkuo(), codigo);
    if (p.Produto > 0) {
        CorDescricao(false);
        EditProCod->setText(QString::number(p.Produto));
        EditProDes->setText(p.Descricao);
        EditProDes2->setText(p.RestoDescricao);
        EditUveCod->setText(QString::number(p.Embalagem));
        EditEmbDes->setText(p.DescricaoEmbalagem);
        EditUn->setText(p.Unidade);
        EditMult->setText(QString::number(p.Multiplicador));
        return;
    }
    for (QLineEdit* e : {EditProCod, EditUveCod, EditEmbDes, EditUn, EditMult})
        e->clear();
    CorDescricao(true);
    EditProDes->setText(QStringLiteral("PRODUTO NAO LOCALIZADO"));
    EditProDes2->setText(QStringLiteral("CONTAGEM NAO PERMITIDA"));
    EditCodBar->selectAll();
}

void TFormHoneyWell::EditCodBarChange()
{
    if (EditCodBar->text().isEmpty())
        CorDescricao(false);
}

void TFormHoneyWell::EditQtEnter()
{
    // A plain read counts as one unit; selecting the text lets typing replace it.
    if (EditQt->text().trimmed().isEmpty())
        EditQt->setText(QStringLiteral("1"));
    EditQt->selectAll();
}

void TFormHoneyWell::EditQtExit()
{
    RestaurarCorCampo(EditQt);
}

// Does nothing without a barcode, without an open collection or after a failed lookup. The failed
// lookup is recognised by its text, so that literal must stay equal to the one set in
// EditCodBarExit.
void TFormHoneyWell::GravarItem()
{
    const QString codigo = EditCodBar->text().trimmed();
    if (codigo.isEmpty() || EditProDes->text() == QLatin1String("PRODUTO NAO LOCALIZADO")
        || m_status != QLatin1String("AB"))
        return;
    TProdutoColetado p;
    p.Produto = EditProCod->text().toInt();
    p.Embalagem = EditUveCod->text().toInt();
    p.DescricaoEmbalagem = EditEmbDes->text();
    p.Unidade = EditUn->text();
    p.Multiplicador = EditMult->text().toDouble();
    try {
        const int qtde = QuantidadeColetada(EditQt->text());
        // Takes the new item count from the service. On a refusal the read stays in the edits and
        // only the quantity is selected again.
        m_itens = GravarItemColeta(dbkuo(), m_coleta, codigo, p, qtde);
    } catch (const TRecusaColeta& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        EditQt->setFocus();
        EditQt->selectAll();
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    AtualizarRotulos();
    LimparLeitura();
    EditCodBar->setFocus();
}

// Finishes a collection that has items, and offers to cancel one that has none. It returns false
// only when the user declines that cancelling, which FormClose uses to keep the form open.
bool TFormHoneyWell::Finalizar()
{
    try {
        if (ColetaTemItens(dbkuo(), m_coleta)) {
            FinalizarColeta(dbkuo(), m_coleta);
            m_status = QStringLiteral("FE");
            AtualizarRotulos();
            MostrarMensagem(QStringLiteral("Contagem finalizada com sucesso."), tmInformacao);
        } else {
            if (MostrarMensagem(QStringLiteral("Contagem não pode ser finalizada sem itens. Deseja CANCELAR contagem?"),
                                tmConfirmacao)
                != mrYes) {
                EditCodBar->setFocus();
                return false;
            }
            CancelarColeta(dbkuo(), m_coleta);
            m_coleta = 0;
            m_itens = 0;
            m_status.clear();
            AtualizarRotulos();
            MostrarMensagem(QStringLiteral("Contagem cancelada com sucesso."), tmInformacao);
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // After a failure the state is read again from the database, so the buttons match what is
        // stored there.
        CarregarColeta();
    }
    EditCodBar->setFocus();
    return true;
}

void TFormHoneyWell::bbFinalizarClick()
{
    if (m_status != QLatin1String("AB"))
        return;
    if (MostrarMensagem(QStringLiteral("Deseja finalizar contagem?"), tmConfirmacao) == mrYes)
        Finalizar();
}

void TFormHoneyWell::FormKeyPress(QChar& Key)
{
    // Enter in the quantity is handled by GravarItem, wired in the constructor, so the base form's
    // key handling is skipped there.
    if (EditQt->hasFocus())
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormHoneyWell::FormClose(TCloseAction& Action)
{
    // The conditions run in order, so Finalizar() is called only for an open collection and after
    // a yes. Answering no closes the form with the collection still open, and CarregarColeta looks
    // it up at the next show.
    if (m_status == QLatin1String("AB")
        && MostrarMensagem(QStringLiteral("Deseja finalizar contagem antes de sair?"), tmConfirmacao) == mrYes
        && !Finalizar()) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
