/*
 * Drives the counting screen from opening or fetching a check, through choosing its document and
 * counting rows, to saving or deleting it. m_checagem holds the current check (0 for none) and
 * m_editando says whether it may be changed; AtualizarEstado derives the enabled controls from
 * these two and from whether QCCI has rows, so it must run after any of them changes. A scan
 * passes through EditProdutoExit, which identifies the product, and then LancarItem, which stores
 * the quantity and reopens QCCI. Refusals arrive as TRecusaConfCega and are shown as warnings. The
 * last function registers this screen and the analysis screen by class name.
 */
#include "UnFormLancConfCega.h"
#include "UnFormConfCega.h"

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

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace tavoren {

namespace {

// Packaging is joined on product and packaging code together. The joins are inner, so a counted
// row without its product or packaging record would not be listed.
const char* const kItens =
    "select cci.*, prodes, uvedes, uvecodbar from cci join pro on procod = cciprocod join uve on procod = uveprocod and "
    "uvecod = cciuvecod where ccicccod = :0 order by prodes, cciuvecod";

// A null value formats as zero and not as blank, which is why MostrarCabecalho tests for an empty
// header before calling it.
QString Valor(const QVariant& v) { return FormatFloat(QStringLiteral("#,##0.00"), v.toDouble()); }

// A null or invalid date gives an empty text.
QString Data(const QVariant& v) { return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// The order matters: the queries are declared before the data sources that take their addresses,
// Modelo must exist before EditDocumento() is used, and Construir must fill the widget pointers
// before they are touched. Carregar comes last because it needs all of them.
TFormLancConfCega::TFormLancConfCega(QWidget* parent)
    : TFormBase(parent), QConfCega(QStringLiteral("select * from confcega where cccod = :0")),
      QCCI(QString::fromLatin1(kItens)), DsConfCega(&QConfCega, false), DsCCI(&QCCI, false)
{
    setObjectName(QStringLiteral("FormLancConfCega"));
    QConfCega.Name = QStringLiteral("QConfCega");
    QCCI.Name = QStringLiteral("QCCI");
    // QCCI is reopened after each change to the count, so the format is set on every opening and
    // not once here.
    QCCI.AfterOpen = [](TDataSet& d) { d[u"cciqtde"].SetDisplayFormat(QStringLiteral("#,##0.##")); };
    Modelo = std::make_unique<ModeloConfCega>(&DsConfCega);
    Componentes.Construir(AreaCliente(), DeclaracaoFormLancConfCega(), {{"cci", &DsCCI}});
    setWindowTitle(QStringLiteral("Lançamento de Conferência Cega"));
    DBGridProdutos->SetReadOnly(true);
    // Exactly one of the two groups is visible, chosen by the same test EditDocumento() uses, so
    // the field the code works on is the one on screen.
    GroupBoxCarregamento->setVisible(Modelo->PorCarregamento());
    GroupBoxPedido->setVisible(!Modelo->PorCarregamento());
    // In the accumulating mode every scan is one unit: no quantity to type.
    EditQtde->setVisible(!Modelo->AcumulaQuantidade());
    // The declaration binds the edit but not its label, so the label is looked up by object name
    // and may be absent.
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("Label_EditQtde")))
        l->setVisible(!Modelo->AcumulaQuantidade());
    EditQtde->setProperty("EnterComoTab", false);
    TEventosControle::De(EditQtde)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            // Clearing the key consumes the Enter, so it only records the item.
            Key = QChar();
            LancarItem();
        } else {
            FiltrarTeclaDecimal(Key, EditQtde->text());
        }
    };
    TEventosControle::De(EditProduto)->OnKeyPress = [](QWidget*, QChar& Key) {
        if (Key == QLatin1Char(' '))
            Key = QChar();
    };
    // textEdited fires for typing and not for setText, so filling the fields from code does not
    // trigger it. Clearing EditUveCod makes EditProdutoExit identify the product again, since that
    // method returns at once while a packaging is set.
    connect(EditProduto, &QLineEdit::textEdited, this, [this] {
        EditUveCod->clear();
        EditProDes->clear();
        EditUveDes->clear();
    });
    // The tests run left to right, so the question is asked only while editing and with a row to
    // delete.
    DBGridProdutos->OnDblClick = [this](TDBGrid&) {
        if (!m_editando || QCCI.IsEmpty() ||
            MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir este registro"), tmConfirmacao) != mrYes)
            return;
        ExcluirItemConfCega(dbkuo(), m_checagem, QCCI[u"cciprocod"].AsInteger(), QCCI[u"cciuvecod"].AsInteger());
        // Reopened before AtualizarEstado, which unlocks the document field again once the last
        // row is gone.
        QCCI.Open(QVariantList{m_checagem});
        AtualizarEstado();
    };
    Carregar(0);
}

void TFormLancConfCega::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Zero is the state without a check. m_checagem is set first because MostrarCabecalho and
// AtualizarEstado read it. m_editando is left alone, so callers set it beforehand.
void TFormLancConfCega::Carregar(int Checagem)
{
    m_checagem = Checagem;
    QConfCega.Open(QVariantList{Checagem});
    QCCI.Open(QVariantList{Checagem});
    const TConfCega c = LerConfCega(dbkuo(), Checagem);
    EditDocumento()->setText(c.Documento() > 0 ? QString::number(c.Documento()) : QString());
    MostrarCabecalho();
    LimparPainel();
    AtualizarEstado();
}

// The check is read again from the database, so a document just stored by EditDocumentoExit shows
// at once. Without a header the map is empty and every field ends up blank.
void TFormLancConfCega::MostrarCabecalho()
{
    const QVariantMap h = ModeloConfCega::ObterCabecalho(dbkuo(), LerConfCega(dbkuo(), m_checagem));
    if (Modelo->PorCarregamento()) {
        EditCarData->setText(h.isEmpty() ? QString() : Data(h.value("carcadhorario")));
        EditCarPedidos->setText(h.value("qtdepv").toString());
        EditCarValor->setText(h.isEmpty() ? QString() : Valor(h.value("valorate")));
        EditCarPeso->setText(h.isEmpty() ? QString() : Valor(h.value("pesob")));
        EditCarSta->setText(h.value("carsta").toString());
        EditCarEntregas->setText(h.value("QtdeEntrega").toString());
    } else {
        EditPvCli->setText(h.value("pvcliparcod").toString());
        EditPvCliDes->setText(h.value("pardes").toString());
        EditPvData->setText(h.isEmpty() ? QString() : Data(h.value("pvcadhorario")));
        EditPvValor->setText(h.isEmpty() ? QString() : Valor(h.value("pvvltotalate")));
        EditPvSta->setText(h.value("pvsta").toString());
    }
}

// With check 7 loaded and not being edited, Novo, Buscar, Alterar and Excluir are enabled while
// Gravar and the item panel are off; editing reverses all of these.
void TFormLancConfCega::AtualizarEstado()
{
    const bool tem = m_checagem > 0;
    tbNovo->setEnabled(!m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbAlterar->setEnabled(tem && !m_editando);
    tbExcluir->setEnabled(tem && !m_editando);
    tbGravar->setEnabled(m_editando);
    PanelItem->setEnabled(m_editando);
    // The load or order is fixed by the first counted row.
    EditDocumento()->setEnabled(m_editando && QCCI.IsEmpty());
}

void TFormLancConfCega::LimparPainel()
{
    // The hidden packaging code is cleared too; left filled, it would make EditProdutoExit ignore
    // the next scan.
    for (QLineEdit* e : {EditProduto, EditProDes, EditUveDes, EditUveCod, EditQtde})
        e->clear();
}

void TFormLancConfCega::tbNovoClick()
{
    // Set before Carregar, whose AtualizarEstado would otherwise leave the document field disabled
    // and unable to take the focus.
    m_editando = true;
    Carregar(AbrirConfCega(dbkuo(), Sessao().Empresa, Sessao().Usuario));
    EditDocumento()->setFocus();
}

void TFormLancConfCega::tbAlterarClick()
{
    if (m_checagem <= 0)
        return;
    m_editando = true;
    AtualizarEstado();
    EditProduto->setFocus();
}

void TFormLancConfCega::tbBuscarClick()
{
    // The search writes into a temporary edit, so a cancelled search leaves the current check on
    // screen.
    QLineEdit codigo;
    if (!MostrarPesquisa(nullptr, {&codigo}, {}, BuscaConfCega(Modelo->PorCarregamento(), Sessao().Empresa), false,
                         true, true) ||
        codigo.text().toInt() <= 0)
        return;
    m_editando = false;
    Carregar(codigo.text().toInt());
}

void TFormLancConfCega::EditDocumentoExit()
{
    // The search window takes the focus away from the field, so the open-search test stops this
    // handler from starting again inside its own search.
    if (!m_editando || m_checagem <= 0 || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    QLineEdit* e = EditDocumento();
    if (e->text().trimmed().isEmpty()) {
        QLineEdit codigo;
        if (!MostrarPesquisa(nullptr, {&codigo}, {}, PesquisaDocumentoConfCega(Modelo->PorCarregamento(),
                                                                                Sessao().Empresa),
                             false, true, true))
            return;
        e->setText(codigo.text());
    }
    try {
        // Text that is not a number is passed on as 0.
        DefinirDocumentoConfCega(dbkuo(), m_checagem, e->text().toInt(), Sessao().Usuario);
    } catch (const TRecusaConfCega& r) {
        MostrarMensagem(QString::fromUtf8(r.what()), tmAdvertencia);
        e->clear();
        return;
    }
    MostrarCabecalho();
}

// A filled EditUveCod means the product is already identified, so passing through the field again
// does nothing. Otherwise the scan ends either in LancarItem or with the focus left for the
// quantity.
void TFormLancConfCega::EditProdutoExit()
{
    if (!m_editando || TFormPesquisa::Memoria().PesquisaAberta || !EditUveCod->text().isEmpty())
        return;
    if (EditProduto->text().trimmed().isEmpty()) {
        LimparPainel();
        return;
    }
    TProdutoConfCega p;
    try {
        p = LocalizarProdutoRomaneio(dbkuo(), m_checagem, EditProduto->text());
    } catch (const TRecusaConfCega& r) {
        MostrarMensagem(QString::fromUtf8(r.what()), tmAdvertencia);
        return;
    }
    const TConfCega c = LerConfCega(dbkuo(), m_checagem);
    // The filter text counts its markers from :1, the product, which is the first value in the
    // list. The document kind that does not apply gets -1: a check of load 12 passes 12 and -1, so
    // only pvcarcod can match. A false result ends the scan with nothing recorded.
    if (!MostrarProdutoCodigoBarras(
            {EditProduto, EditProDes, EditUveCod, EditUveDes}, p, QStringLiteral("Produto não presente nesse romaneio."),
            QStringLiteral("pro join uve on uveprocod = procod and uvedispven = 'S'"),
            QStringLiteral("procod = :1 and exists (select 1 from pvi join pv on pvcod = pvipvcod and pvempparcod = "
                           "pvipvempparcod where pvempparcod = :2 and (pvcarcod = :3 or pvcod = :4) and pviprocod = "
                           "procod and pviuvecod = uvecod)"),
            QVariantList{p.Produto, c.Empresa, c.PorCarregamento ? c.Carga : -1, c.PorCarregamento ? -1 : c.Pedido},
            [this, produto = p.Produto](int Embalagem) {
                return LerEmbalagemRomaneio(dbkuo(), m_checagem, produto, Embalagem);
            }))
        return;
    // The quantity field is hidden in this mode, but LancarItem still reads its text, so the 1 is
    // written there.
    if (Modelo->AcumulaQuantidade()) {
        EditQtde->setText(QStringLiteral("1"));
        LancarItem();
        return;
    }
    // A pair already counted needs a decision: change puts the stored quantity in the field and
    // waits for Enter, delete removes the row, and any other answer empties the panel. A new pair
    // falls through and waits for its quantity.
    if (QCCI.Locate(QStringLiteral("cciprocod;cciuvecod"), QVariantList{p.Produto, p.Embalagem})) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            EditQtde->setText(FloatToStr(QCCI[u"cciqtde"].AsFloat()));
            EditQtde->setFocus();
        } else if (r == QLatin1String("mrExcluir")) {
            ExcluirItemConfCega(dbkuo(), m_checagem, p.Produto, p.Embalagem);
            QCCI.Open(QVariantList{m_checagem});
            LimparPainel();
            AtualizarEstado();
        } else {
            LimparPainel();
        }
    }
}

void TFormLancConfCega::LancarItem()
{
    if (!m_editando)
        return;
    try {
        // EditProduto is read as a product code, so it must hold the identified product by now: a
        // 13-digit bar code does not fit an int and would become 0.
        LancarItemConfCega(dbkuo(), m_checagem, EditProduto->text().toInt(), EditUveCod->text().toInt(),
                           ConverterTextoNumero(EditQtde->text()), Sessao().Usuario);
    } catch (const TRecusaConfCega& e) {
        // The refusal names the field at fault, which gets the focus; any other name leads to
        // EditProduto. The panel keeps its contents for correction.
        QApplication::beep();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        (e.Campo == QLatin1String("quantidade") ? EditQtde
         : e.Campo == QLatin1String("documento") ? EditDocumento() : EditProduto)->setFocus();
        return;
    }
    // Reopening comes before AtualizarEstado, so the first counted row locks the document field.
    QCCI.Open(QVariantList{m_checagem});
    LimparPainel();
    AtualizarEstado();
    EditProduto->setFocus();
}

void TFormLancConfCega::tbGravarClick()
{
    // Catches every standard exception, not just refusals. After a failure m_editando stays true
    // and the count can go on.
    try {
        GravarConfCega(dbkuo(), m_checagem, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    m_editando = false;
    Carregar(m_checagem);
}

void TFormLancConfCega::tbExcluirClick()
{
    if (m_checagem <= 0 ||
        MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa conferência?"), tmConfirmacao) != mrYes)
        return;
    ExcluirConfCega(dbkuo(), m_checagem, Sessao().Empresa);
    m_editando = false;
    Carregar(0);
    MostrarMensagem(QStringLiteral("Conferência excluída com sucesso!"), tmInformacao);
}

void TFormLancConfCega::tbSairClick() { close(); }

// Must run before either screen is requested by its class name. Each request calls the factory and
// gets a new form without a parent.
void InstalarTelasConferenciaCega()
{
    RegistrarClasseTela(QStringLiteral("TFormLancConfCega"), [] { return new TFormLancConfCega; });
    RegistrarClasseTela(QStringLiteral("TFormConfCega"), [] { return new TFormConfCega; });
}

} // namespace tavoren
