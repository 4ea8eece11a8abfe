/*
 * Runs the blind check of an entry invoice on screen: the clerk finds an invoice, identifies
 * products by code or barcode, enters counted and refused quantities, then saves and approves.
 * Carregar is the centre: it sets m_checagem and m_nota, refills the header and the grid and ends
 * in AtualizarEstado, which derives the enabled buttons from m_checagem and m_editando. Counting
 * needs tbAlterarClick first. EditProdutoExit then fills the packaging code that LancarItem passes
 * on, and the service functions do the writing.
 */
#include "UnFormEntrCega.h"
#include "UnFichaEntradaCega.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/IdentificacaoCodigoBarras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "goods/services/UnEntradaCega.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace tavoren {

namespace {

// Only what was counted: the clerk never sees the invoice's item list.
const char* const kItens =
    "select entrcegai.*, prodes, uvedes, uvecodbar from entrcegai join pro on procod = entrcegaiprocod join uve on "
    "uveprocod = entrcegaiprocod and uvecod = entrcegaiuvecod where entrcegaientrcegacodigo = :0 and "
    "entrcegaiqtdeconfer > 0 order by prodes, entrcegaiuvecod";

double Numero(const QLineEdit* e) { return ConverterTextoNumero(e->text()); }

} // namespace

TFormEntrCega::TFormEntrCega(QWidget* parent)
    : TFormBase(parent), QEntrCegaI(QString::fromLatin1(kItens)), DsEntrCegaI(&QEntrCegaI, false)
{
    setObjectName(QStringLiteral("FormEntrCega"));
    QEntrCegaI.Name = QStringLiteral("QEntrCegaI");
    // Assigned before the first Carregar, so that the opening made at the end of this constructor
    // gets the format too. The mask drops trailing zeros: 12.50 shows two digits fewer than a
    // fixed mask would only when the decimals are zero.
    QEntrCegaI.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"entrcegaiqtdenf", "entrcegaiqtdedevol", "entrcegaiqtdeconfer"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.##"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormEntrCega(), {{"itens", &DsEntrCegaI}});
    setWindowTitle(QStringLiteral("Entrada Cega"));
    DBGridProdutos->SetReadOnly(true);
    // The invoice quantity stands out beside the counted ones.
    if (TColumn* nota = DBGridProdutos->ColumnByFieldName(QStringLiteral("entrcegaiqtdenf")))
        nota->SetColor(QApplication::palette().color(QPalette::ToolTipBase));
    // Enter in the counted quantity counts the item; a space never opens a list of the invoice's products.
    EditQtdeConfer->setProperty("EnterComoTab", false);
    TEventosControle::De(EditQtdeConfer)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            // The key is nulled before the item is lodged, so that this Enter is not handled a
            // second time as ordinary input.
            Key = QChar();
            LancarItem();
        } else {
            FiltrarTeclaDecimal(Key, EditQtdeConfer->text());
        }
    };
    TEventosControle::De(EditQtdeDevol)->OnKeyPress = [this](QWidget*, QChar& Key) {
        // Enter passes unfiltered here, since only the counted quantity lodges the item; other
        // keys must fit a decimal number.
        if (Key != QChar(13))
            FiltrarTeclaDecimal(Key, EditQtdeDevol->text());
    };
    TEventosControle::De(EditProduto)->OnKeyPress = [](QWidget*, QChar& Key) {
        if (Key == QLatin1Char(' '))
            Key = QChar();
    };
    // textEdited fires for typing but not for setText or clear, so filling the field from code
    // keeps the identification. Typing empties the packaging code, which makes EditProdutoExit
    // identify the product again.
    connect(EditProduto, &QLineEdit::textEdited, this, [this] {
        EditUveCod->clear();
        EditProDes->clear();
        EditUveDes->clear();
    });
    DBGridProdutos->OnDblClick = [this](TDBGrid&) {
        // Counts can only be withdrawn while editing, and an empty grid has no current row to take
        // the codes from.
        if (!m_editando || QEntrCegaI.IsEmpty())
            return;
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir este registro"), tmConfirmacao) != mrYes)
            return;
        LimparItemEntradaCega(dbkuo(), m_checagem, QEntrCegaI[u"entrcegaiprocod"].AsInteger(),
                              QEntrCegaI[u"entrcegaiuvecod"].AsInteger(), Sessao().Usuario);
        Carregar(m_checagem);
    };
    Carregar(0);
}

void TFormEntrCega::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Check 0 means nothing loaded: the invoice becomes 0 and the header fields go blank. m_editando
// is left as it is, so a caller that ends the editing must reset it before calling, because
// AtualizarEstado reads it at the end.
void TFormEntrCega::Carregar(int Checagem)
{
    m_checagem = Checagem;
    m_nota = Checagem ? AbrirConsultaValor(QStringLiteral("select entrceganfcod from entrcega where entrcegacodigo = :0"),
                                           Checagem).toInt()
                      : 0;
    const QVariantList n = AbrirConsultaValor(QStringLiteral("select nfnum, nfserie, parcod, pardes, nfcadhorario, nfvl "
                                                             "from nf join par on parcod = nfparcod where nfcod = :0"),
                                              m_nota)
                               .toList();
    const bool tem = m_nota > 0;
    EditNumero->setText(tem ? n.value(0).toString() : QString());
    EditSerie->setText(tem ? n.value(1).toString() : QString());
    EditCliente->setText(tem ? n.value(2).toString() : QString());
    EditClienteDes->setText(tem ? n.value(3).toString() : QString());
    EditData->setText(tem ? n.value(4).toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    EditValor->setText(tem ? FormatFloat(QStringLiteral("#,##0.00"), n.value(5).toDouble()) : QString());
    QEntrCegaI.Open(QVariantList{Checagem});
    LimparPainel();
    AtualizarEstado();
}

// Search, approval and printing are locked during editing, so they cannot act on a check whose
// counting is still open; saving and the item panel are the reverse.
void TFormEntrCega::AtualizarEstado()
{
    const bool tem = m_checagem > 0;
    tbBuscar->setEnabled(!m_editando);
    tbAlterar->setEnabled(tem && !m_editando);
    tbGravar->setEnabled(m_editando);
    tbAprovar->setEnabled(tem && !m_editando);
    tbImprimir->setEnabled(tem && !m_editando);
    PanelItem->setEnabled(m_editando);
}

void TFormEntrCega::LimparPainel()
{
    for (QLineEdit* e : {EditProduto, EditProDes, EditUveDes, EditUveCod, EditQtdeDevol, EditQtdeConfer})
        e->clear();
}

void TFormEntrCega::tbBuscarClick()
{
    // Emptied first so that a search closed without a choice does not pick up the previous
    // invoice: the empty text converts to 0, the method returns and the loaded check stays.
    EditNota->clear();
    if (!MostrarPesquisa(nullptr, {EditNota}, {}, BuscaEntradaCega(Sessao().Empresa), false, true, true) ||
        EditNota->text().toInt() <= 0)
        return;
    m_editando = false;
    // The search yields an invoice code, while the screen works by check code, hence the
    // conversion.
    Carregar(EntradaCegaDaNota(dbkuo(), EditNota->text().toInt()));
}

void TFormEntrCega::tbAlterarClick()
{
    if (m_checagem <= 0)
        return;
    m_editando = true;
    // Has to precede setFocus: it enables the item panel, and Qt gives no focus to a disabled
    // widget.
    AtualizarEstado();
    EditProduto->setFocus();
}

void TFormEntrCega::EditProdutoExit()
{
    // Leaving the field because a search window opened must not start an identification of
    // half-typed text.
    if (!m_editando || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    if (m_nota <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Nota de Entrada"), tmAdvertencia);
        return;
    }
    if (EditProduto->text().trimmed().isEmpty()) {
        LimparPainel();
        return;
    }
    if (!EditUveCod->text().isEmpty())
        return; // identified already
    // The lookup is limited to this check and company. If a choice of packaging is needed, the
    // values company, check and product answer to :1, :2 and :3 in the query pieces below.
    TProdutoEntradaCega p = LocalizarProdutoEntradaCega(dbkuo(), m_checagem, EditProduto->text(), Sessao().Empresa);
    // Several sale packagings with one barcode: the clerk chooses among the invoice's.
    if (!MostrarProdutoCodigoBarras(
            {EditProduto, EditProDes, EditUveCod, EditUveDes}, p, QStringLiteral("Produto não presente nessa Nota Fiscal."),
            QStringLiteral("entrcega join nfi on nfinfcod = entrceganfcod join pro on procod = nfiprocod join uve on "
                           "uveprocod = nfiprocod and uvecod = nfiuvecod and uvedispven = 'S' join est on estprocod = "
                           "uveestprocod and estempparcod = :1 and estdispven = 'S'"),
            QStringLiteral("entrcegacodigo = :2 and procod = :3"), QVariantList{Sessao().Empresa, m_checagem, p.Produto},
            [this, produto = p.Produto](int Embalagem) {
                // The product code was copied into the callback, so it stays the one located above
                // even if the result structure is overwritten by the choice.
                return LerEmbalagemEntradaCega(dbkuo(), m_checagem, produto, Embalagem);
            }))
        return;
    // The grid's query holds only items counted above zero, so a product not counted yet is not
    // found and the clerk goes straight on to the quantities.
    if (QEntrCegaI.Locate(QStringLiteral("entrcegaiprocod;entrcegaiuvecod"), QVariantList{p.Produto, p.Embalagem})) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            // Plain number text goes into the edits, without the grid's thousands separator: 1500
            // is shown as 1500.
            EditQtdeDevol->setText(FloatToStr(QEntrCegaI[u"entrcegaiqtdedevol"].AsFloat()));
            EditQtdeConfer->setText(FloatToStr(QEntrCegaI[u"entrcegaiqtdeconfer"].AsFloat()));
            EditQtdeConfer->setFocus();
        } else if (r == QLatin1String("mrExcluir")) {
            LimparItemEntradaCega(dbkuo(), m_checagem, p.Produto, p.Embalagem, Sessao().Usuario);
            Carregar(m_checagem);
        } else {
            LimparPainel();
        }
    }
}

// Lodges the identified item. A refusal beeps, shows its message and leaves the typed values in
// place, with the focus on the counted quantity or, for any other field named, on the product;
// other exceptions pass on.
void TFormEntrCega::LancarItem()
{
    if (!m_editando)
        return;
    try {
        // The product field is read as a product code here. Text that is no int converts to 0: the
        // barcode 7891234567895 exceeds the int range, so it cannot stand in for the code.
        LancarItemEntradaCega(dbkuo(), m_checagem, EditProduto->text().toInt(), EditUveCod->text().toInt(),
                              Numero(EditQtdeConfer), Numero(EditQtdeDevol), Sessao().Usuario);
    } catch (const TRecusaEntradaCega& e) {
        QApplication::beep();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        (e.Campo == QLatin1String("conferida") ? EditQtdeConfer : EditProduto)->setFocus();
        return;
    }
    // The header has not changed, so reopening the items is enough to show the new count.
    QEntrCegaI.Open(QVariantList{m_checagem});
    LimparPainel();
    EditProduto->setFocus();
}

void TFormEntrCega::tbGravarClick()
{
    try {
        GravarEntradaCega(dbkuo(), m_checagem, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reached only after a successful save; a failure leaves the editing on, so the clerk can
    // correct and save again.
    m_editando = false;
    Carregar(m_checagem);
}

// Without a loaded check no question is asked. A failed approval keeps the check on screen, while
// a successful one clears it before the closing message.
void TFormEntrCega::tbAprovarClick()
{
    if (m_checagem <= 0 ||
        MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar essa Entrada Cega ?"), tmConfirmacao) != mrYes)
        return;
    try {
        AprovarEntradaCega(dbkuo(), m_checagem, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    Carregar(0);
    MostrarMensagem(QStringLiteral("Entrada Cega aprovada com sucesso"), tmInformacao);
}

void TFormEntrCega::tbImprimirClick()
{
    // The sheet is requested by invoice code, not by check code.
    if (m_nota > 0)
        ImprimirFichaEntradaCega(m_nota);
}

void TFormEntrCega::tbSairClick() { close(); }

void InstalarTelasEntradaCega()
{
    RegistrarClasseTela(QStringLiteral("TFormEntrCega"), [] { return new TFormEntrCega; });
}

} // namespace tavoren
