/*
 * Edits a category's commission rates per billing type, with entries gathered in a cache and
 * written together. The query belongs to the shared sales data module, not to the form, so the
 * form opens it with its own parameters and cleans it up when destroyed. Leaving EditTC looks for
 * an existing row, Enter in the last percentage posts the entry, and tbGravarClick writes the
 * cache. m_alterando guards these steps, and m_tcAnterior stops a repeated question.
 */
#include "UnFormCRTC.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "sales/datamodule/UnDMVen.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// A percentage as typed: digits, ',' and '-' kept; empty reads 0.
double percentual(const QLineEdit* e)
{
    // Dots are dropped as thousands marks before the comma becomes the decimal point: "1.250,75"
    // gives 1250.75.
    QString t;
    for (QChar c : e->text())
        if (c.isDigit() || c == u',' || c == u'-')
            t += c;
    return t.replace(u',', u'.').toDouble();
}

QString textoPercentual(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

// Changes the key in place, a null QChar discarding it. The dot counts as a comma, and one comma
// is allowed per field; backspace (8) and Enter (13) always pass.
void filtrarPercentual(QChar& k, const QString& texto)
{
    if (k == u'.')
        k = u',';
    if (k == u'-' || k.isDigit() || k == QChar(8) || k == QChar(13))
        return;
    if (k == u',' && !texto.contains(u','))
        return;
    k = QChar();
}

} // namespace

TFormCRTC::TFormCRTC(QWidget* parent) : TFormBase(parent)
{
    DefinirAjuda(this, 88);
    Componentes.Construir(AreaCliente(), DeclaracaoFormCRTC(), {{"crtc", &DMVen()->DsCRTC}});
    EditCRDes = findChild<QLineEdit*>(QStringLiteral("EditCRDes"));
    for (QLineEdit* e : {EditPercCom, EditPercDesc, EditPercDed})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) { filtrarPercentual(k, e->text()); };
    // Replaces the handler the loop has just given this field, so it must come after the loop and
    // call the filter itself. Enter here stores the entry.
    TEventosControle::De(EditPercDed)->OnKeyPress = [this](QWidget*, QChar& k) {
        filtrarPercentual(k, EditPercDed->text());
        if (k == QChar(13)) {
            k = QChar();
            GravarEntrada();
        }
    };
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    habilitarEntrada(false);
    tbAlterar->setEnabled(false);
    tbGravar->setEnabled(false);
}

// The query outlives the form, so an open edit, the pending changes and the rows must not remain
// for its next user. The test covers a data module that is already gone.
TFormCRTC::~TFormCRTC()
{
    if (DMVen()) {
        if (Query().IsEditing())
            Query().Cancel();
        Query().CancelUpdates();
        Query().Close();
    }
}

TQuery& TFormCRTC::Query() const
{
    return DMVen()->QueryCRTC;
}

void TFormCRTC::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Opened with category 0 and company 0 until a category is chosen; a query that is already
    // open is left as it is.
    if (!Query().Active())
        Query().Open(QVariantList{0, 0});
}

// Reads EditCRCod to decide on "Alterar", so the category must be set before editing is switched
// off.
void TFormCRTC::habilitarEntrada(bool Sim)
{
    for (QLineEdit* e : {EditTC, EditPercCom, EditPercDesc, EditPercDed})
        e->setEnabled(Sim);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("bbTC")))
        b->setEnabled(Sim);
    tbAlterar->setEnabled(!Sim && EditCRCod->text().toInt() > 0);
    tbBuscar->setEnabled(!Sim);
    tbSair->setEnabled(!Sim);
    tbGravar->setEnabled(Sim);
    StatusBar1->DefinirTextoPainel(1, Sim ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

// Clearing m_tcAnterior as well lets the same billing type be looked up again in the next entry.
void TFormCRTC::limparEntrada()
{
    for (QLineEdit* e : {EditTC, EditTCDes, EditPercCom, EditPercDesc, EditPercDed})
        if (e)
            e->clear();
    m_tcAnterior.clear();
}

void TFormCRTC::MostrarCategoria(int Categoria)
{
    EditCRCod->setText(QString::number(Categoria));
    EditCRDes->setText(AbrirConsultaValor(QStringLiteral("select crdes from cr where crcod=:0"), Categoria).toString());
    PanelCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(Categoria, 8, 10, QLatin1Char('0')));
    Query().Close();
    // The parameters go by position, category and then company; Desistir must pass them in the
    // same order.
    Query().Open(QVariantList{Categoria, ObterCodigoEmpresa()});
    tbAlterar->setEnabled(true);
}

void TFormCRTC::tbBuscarClick()
{
    auto* l = EditCRCod->findChild<TCriadorLookup*>();
    if (l && l->Pesquisar(tbBuscar) && EditCRCod->text().toInt() > 0)
        MostrarCategoria(EditCRCod->text().toInt());
}

void TFormCRTC::tbAlterarClick()
{
    if (EditCRCod->text().toInt() <= 0)
        return;
    m_alterando = true;
    limparEntrada();
    habilitarEntrada(true);
    EditTC->setFocus();
}

// Acts once per typed value: the text is remembered before the search, so leaving the field again
// unchanged asks nothing. A type that is not loaded returns quietly and is treated as a new entry.
void TFormCRTC::EditTCExit()
{
    if (!m_alterando || EditTC->text().trimmed() == m_tcAnterior)
        return;
    m_tcAnterior = EditTC->text().trimmed();
    const int tipo = m_tcAnterior.toInt();
    if (tipo <= 0 || !Query().Locate(QStringLiteral("crtctccod"), tipo))
        return;
    const QString r = PerguntarRegistroExistente();
    // The type stays in its field and in m_tcAnterior, so the user can correct the percentages
    // without being asked again.
    if (r == QLatin1String("mrAlterar")) {
        EditPercCom->setText(textoPercentual(Query()[u"crtcperccom"].AsFloat()));
        EditPercDesc->setText(textoPercentual(Query()[u"crtcpercdesc"].AsFloat()));
        EditPercDed->setText(textoPercentual(Query()[u"crtcpercded"].AsFloat()));
        EditPercCom->setFocus();
        return;
    }
    if (r == QLatin1String("mrExcluir"))
        Query().Delete();
    // Reached after a deletion and after any answer other than "mrAlterar"; the entry starts over.
    limparEntrada();
    EditTC->setFocus();
}

void TFormCRTC::GravarEntrada()
{
    if (!m_alterando)
        return;
    const int tipo = EditTC->text().trimmed().toInt();
    // Text that is no number reads 0 and is refused along with an empty field. The percentages
    // have no such check: a blank one is stored as 0.
    if (tipo <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Cobrança."), tmAdvertencia);
        EditTC->setFocus();
        return;
    }
    TQuery& q = Query();
    // Storing type 3 at 2,00 and then at 2,50 edits the same cached row, so one row remains.
    if (q.Locate(QStringLiteral("crtctccod"), tipo))
        q.Edit();
    else
        q.Append();
    q[u"crtcempparcod"].SetValue(ObterCodigoEmpresa());
    q[u"crtccrcod"].SetValue(EditCRCod->text().toInt());
    q[u"crtctccod"].SetValue(tipo);
    q[u"crtcperccom"].SetValue(percentual(EditPercCom));
    q[u"crtcpercdesc"].SetValue(percentual(EditPercDesc));
    q[u"crtcpercded"].SetValue(percentual(EditPercDed));
    q.Post();
    limparEntrada();
    EditTC->setFocus();
}

// False means the user must stay: the list is empty or the write failed. With no editing under way
// it returns true, and FormClose can go on.
bool TFormCRTC::tbGravarClick()
{
    if (!m_alterando)
        return true;
    TQuery& q = Query();
    if (q.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos uma Tipo de Cobrança para o R.C.A.: ") + EditCRDes->text(),
                        tmAdvertencia);
        return false;
    }
    try {
        // The one transaction of this screen: only as long as the cache is written.
        if (q.UpdatesPending())
            TControleTransacao::Executar(this, [&] { q.ApplyUpdates(); });
        // Reached once the transaction is through, so the cache lets go of its changes after they
        // are stored, not before.
        q.CommitUpdates();
    } catch (const std::exception& e) {
        // Nothing was written; the cache stays for another "Gravar".
        MostrarMensagem(QStringLiteral("Não foi possível gravar as comissões.\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return false;
    }
    // Lowered before the fields are disabled, so that an exit event from EditTC at that moment
    // returns at once.
    m_alterando = false;
    limparEntrada();
    habilitarEntrada(false);
    return true;
}

void TFormCRTC::Desistir()
{
    // The cache is emptied before the query is closed and reopened, which brings back the stored
    // rows.
    Query().CancelUpdates();
    Query().Close();
    Query().Open(QVariantList{EditCRCod->text().toInt(), ObterCodigoEmpresa()});
    m_alterando = false;
    limparEntrada();
    habilitarEntrada(false);
}

void TFormCRTC::DBGrid1DblClick()
{
    if (!m_alterando || Query().IsEmpty())
        return;
    EditTC->setText(Query()[u"crtctccod"].AsString());
    // Makes EditTCExit treat the type as newly typed, so the double-click asks even about the type
    // validated last.
    m_tcAnterior.clear();
    EditTCExit();
}

void TFormCRTC::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Escape during editing never reaches the base form; the changes are abandoned on answer 6
    // alone.
    if (Key == Qt::Key_Escape && m_alterando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6)
            Desistir();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormCRTC::FormClose(TCloseAction& Action)
{
    if (m_alterando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        // Answer 2 keeps the form open, as does answer 6 when the save returns false. Answer 7
        // discards the cache below before the form closes.
        if (r == 2 || (r == 6 && !tbGravarClick())) {
            Action = TCloseAction::caNone;
            return;
        }
        if (r == 7)
            Desistir();
    }
    Query().Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
