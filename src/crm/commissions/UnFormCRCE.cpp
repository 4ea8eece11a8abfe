/*
 * Drives the screen that edits one category's commission rates through a cached query.
 * MostrarCategoria loads the rows, tbAlterarClick opens the entry fields, and GravarEntrada posts
 * each entry to the cache. tbGravarClick then writes the cache in a transaction, while Desistir
 * drops it. m_alterando marks the editing state and guards the handlers; m_validado keeps the
 * question about an existing row from being repeated.
 */
#include "UnFormCRCE.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// Reads a percentage in the comma notation: "1.234,50" loses its dot and becomes 1234.50. An empty
// text, or one that is no number such as "1-2", reads 0.
double percentual(const QLineEdit* e)
{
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

// Edits the key in place; a null QChar swallows it. A dot is turned into a comma before the test,
// so with "2,5" in the field a typed dot is refused as a second comma. Codes 8 (backspace) and 13
// (Enter) must pass, or deleting and the Enter handling of the last field would stop working.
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

QString faixaComissao(const char* titulo, const char* rotulo, double limite, double informado)
{
    return QString::fromUtf8(titulo) + QStringLiteral("\n") + QString::fromUtf8(rotulo)
           + FormatFloat(QStringLiteral("#,##0.00"), limite) + QStringLiteral("\nPerc. Informado :")
           + FormatFloat(QStringLiteral("#,##0.00"), informado);
}

} // namespace

// Construir comes first because it creates the components and fills the member pointers used by
// all the lines after it.
TFormCRCE::TFormCRCE(QWidget* parent) : TFormBase(parent)
{
    DefinirAjudaF1(this, 88);
    // The key "comissao" is the name by which the grid's declaration finds this data source.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCRCE(), {{"comissao", &DMComissao.DsComissao}});
    // This edit is created by the lookup of EditCRCod and has no member binding in the
    // declaration, so it is found by name.
    EditCRDes = findChild<QLineEdit*>(QStringLiteral("EditCRDes"));
    for (QLineEdit* e : {EditPercCom, EditPercInter, EditPercMin, EditPercDesc, EditPercDed})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) { filtrarPercentual(k, e->text()); };
    // Enter in this field ends an entry. The filter lets code 13 through, and the key is cleared
    // before storing so that it is not processed again.
    TEventosControle::De(EditPercMax)->OnKeyPress = [this](QWidget*, QChar& k) {
        filtrarPercentual(k, EditPercMax->text());
        if (k == QChar(13)) {
            k = QChar();
            GravarEntrada();
        }
    };
    TEventosControle::De(EditGrupoSigla)->OnKeyPress = [](QWidget*, QChar& k) { k = k.toUpper(); };
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    habilitarEntrada(false);
    tbAlterar->setEnabled(false);
}

TFormCRCE::~TFormCRCE() = default;

void TFormCRCE::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// Switches between consulting and editing: the entry fields and "Gravar" are enabled exactly when
// search and exit are not. "Alterar" also needs a category code above 0, so EditCRCod must be set
// before this is called with false.
void TFormCRCE::habilitarEntrada(bool Sim)
{
    for (QLineEdit* e : {EditCE, EditGrupo, EditGrupoSigla, EditPlano, EditEmpresa, EditPercCom, EditPercInter,
                         EditPercMin, EditPercMax, EditPercDesc, EditPercDed})
        e->setEnabled(Sim);
    for (const char* b : {"bbCE", "bbGrupo", "bbPlano", "bbEmpresa"})
        if (auto* w = findChild<QToolButton*>(QString::fromLatin1(b)))
            w->setEnabled(Sim);
    tbAlterar->setEnabled(!Sim && EditCRCod->text().toInt() > 0);
    tbBuscar->setEnabled(!Sim);
    tbSair->setEnabled(!Sim);
    tbGravar->setEnabled(Sim);
    StatusBar1->DefinirTextoPainel(1, Sim ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

// Forgetting m_validado lets the same category and company raise the question again in the next
// entry. The chosen representative category is left alone.
void TFormCRCE::limparEntrada()
{
    m_validado.clear();
    for (QLineEdit* e : {EditCE, EditGrupo, EditGrupoSigla, EditPlano, EditEmpresa, EditPercCom, EditPercInter,
                         EditPercMin, EditPercMax, EditPercDesc, EditPercDed})
        e->clear();
    for (const char* d : {"EditCEDes", "EditGrupoDes", "EditPlanoDes", "EditEmpresaDes"})
        if (auto* w = findChild<QLineEdit*>(QString::fromLatin1(d)))
            w->clear();
}

// Reopens the query with the category as its parameter, so the rows are read from the database
// again. The panel pads the code to eight digits: 42 shows as 00000042.
void TFormCRCE::MostrarCategoria(int Categoria)
{
    EditCRCod->setText(QString::number(Categoria));
    EditCRDes->setText(AbrirConsultaValor(QStringLiteral("select crdes from cr where crcod=:0"), Categoria).toString());
    PanelCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(Categoria, 8, 10, QLatin1Char('0')));
    Query().Close();
    Query().Open(Categoria);
    tbAlterar->setEnabled(true);
}

void TFormCRCE::tbBuscarClick()
{
    // The search belongs to the hidden EditCRCod and leaves the chosen code there, from where it
    // is read back.
    auto* l = EditCRCod->findChild<TCriadorLookup*>();
    if (l && l->Pesquisar(tbBuscar) && EditCRCod->text().toInt() > 0)
        MostrarCategoria(EditCRCod->text().toInt());
}

void TFormCRCE::tbAlterarClick()
{
    if (EditCRCod->text().toInt() <= 0)
        return;
    // Set before the focus moves, since EditEmpresaExit and GravarEntrada do nothing while it is
    // false.
    m_alterando = true;
    limparEntrada();
    habilitarEntrada(true);
    EditCE->setFocus();
}

void TFormCRCE::EditEmpresaExit()
{
    const int categoria = EditCE->text().trimmed().toInt();
    if (!m_alterando || categoria <= 0 || EditEmpresa->text().trimmed().isEmpty())
        return;
    // Asked once for what was typed; leaving the edit again asks nothing more.
    const QString validado = EditCE->text().trimmed() + QLatin1Char('/') + EditEmpresa->text().trimmed();
    if (validado == m_validado)
        return;
    m_validado = validado;
    // The first loaded row of that product category, whatever its company.
    if (!Query().Locate(QStringLiteral("comisscecod"), categoria))
        return;
    // "mrAlterar" loads the row into the fields and returns, and "mrExcluir" tries to delete it.
    // Every other answer falls to the end, which clears the entry.
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        TQuery& q = Query();
        // A null code becomes an empty field, which GravarEntrada turns back into null.
        EditPlano->setText(q[u"comissplpgcod"].IsNull() ? QString() : q[u"comissplpgcod"].AsString());
        EditEmpresa->setText(q[u"comissempparcod"].AsString());
        EditGrupo->setText(q[u"comissgrupoclicod"].IsNull() ? QString() : q[u"comissgrupoclicod"].AsString());
        EditGrupoSigla->setText(q[u"comissgrupoclisigla"].AsString());
        EditPercCom->setText(textoPercentual(q[u"comissperccom"].AsFloat()));
        EditPercInter->setText(textoPercentual(q[u"comisspercinter"].AsFloat()));
        EditPercMin->setText(textoPercentual(q[u"comisspercmin"].AsFloat()));
        EditPercMax->setText(textoPercentual(q[u"comisspercmax"].AsFloat()));
        EditPercDesc->setText(textoPercentual(q[u"comisspercdesc"].AsFloat()));
        EditPercDed->setText(textoPercentual(q[u"comisspercded"].AsFloat()));
        // The row's company may have replaced the typed one, so the key is rebuilt. With 12/3
        // typed and a row of company 1 loaded, it becomes "12/1" and leaving the field does not
        // ask again.
        m_validado = EditCE->text().trimmed() + QLatin1Char('/') + EditEmpresa->text().trimmed();
        EditPercCom->setFocus();
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        // One matching product in est is enough to refuse the deletion. Otherwise the row is
        // deleted in the cache and stays in the database until "Gravar".
        if (ExisteRegistro(QStringLiteral("select estprocod from est where estcecod= :0 and estempparcod = :1 limit 1"),
                           QVariantList{Query()[u"comisscecod"].AsInteger(), ObterCodigoEmpresa()}))
            MostrarMensagem(QStringLiteral("Esta comissão não pode ser excluída enquanto existir produto que a "
                                           "utilize."),
                            tmAdvertencia);
        else
            Query().Delete();
    }
    limparEntrada();
    EditCE->setFocus();
}

// Checks the entry in order, stopping at the first failure with the focus on the field to correct;
// the typed values are kept. Nothing here writes to the database.
void TFormCRCE::GravarEntrada()
{
    if (!m_alterando)
        return;
    if (EditCE->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Categoria."), tmAdvertencia);
        EditCE->setFocus();
        return;
    }
    if (EditEmpresa->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Empresa."), tmAdvertencia);
        EditEmpresa->setFocus();
        return;
    }
    const double com = percentual(EditPercCom), minimo = percentual(EditPercMin), maximo = percentual(EditPercMax);
    // The limits are inclusive: with 3 to 5, both 3 and 5 pass, while 6 stops here and 2 at the
    // next test. A blank maximum reads 0, so a commission of 2 is refused.
    if (com > maximo) {
        MostrarMensagem(faixaComissao("Perc. comissão informado é maior que o Perc. Máximo.", "Perc. Máximo    :",
                                      maximo, com),
                        tmAdvertencia);
        EditPercCom->setFocus();
        return;
    }
    if (com < minimo) {
        MostrarMensagem(faixaComissao("Perc. comissão informado é menor que o Perc. Mínimo.", "Perc. Mínimo    :",
                                      minimo, com),
                        tmAdvertencia);
        EditPercCom->setFocus();
        return;
    }
    const int categoria = EditCE->text().trimmed().toInt(), empresa = EditEmpresa->text().trimmed().toInt();
    TQuery& q = Query();
    // Category and company decide between edit and append. Storing 12/1 again with another plan or
    // group changes the loaded row instead of adding one.
    if (q.Locate(QStringLiteral("comisscecod;comissempparcod"), QVariantList{categoria, empresa}))
        q.Edit();
    else
        q.Append();
    // Empty, non-numeric or non-positive text is stored as null, not as code 0.
    const auto codigoOuNulo = [](const QLineEdit* e) {
        const int v = e->text().trimmed().toInt();
        return v > 0 ? QVariant(v) : QVariant();
    };
    q[u"comisscadusuparcod"].SetValue(Sessao().Usuario);
    q[u"comisscadhorario"].SetValue(ObterDataHoraServidor());
    // QComissao selects status 'A', so the row is still listed after the query is reopened.
    q[u"comisssta"].SetValue(QStringLiteral("A"));
    q[u"comisstipo"].SetValue(QStringLiteral("RCA"));
    q[u"comissempparcod"].SetValue(empresa);
    q[u"comissplpgcod"].SetValue(codigoOuNulo(EditPlano));
    q[u"comissgrupoclicod"].SetValue(codigoOuNulo(EditGrupo));
    q[u"comissgrupoclisigla"].SetValue(EditGrupoSigla->text().trimmed().toUpper());
    // Ties the row to the category on screen, the value the query filters by.
    q[u"comisscatcomcod"].SetValue(EditCRCod->text().toInt());
    q[u"comisscecod"].SetValue(categoria);
    q[u"comissperccom"].SetValue(com);
    q[u"comisspercinter"].SetValue(percentual(EditPercInter));
    q[u"comisspercmin"].SetValue(minimo);
    q[u"comisspercmax"].SetValue(maximo);
    q[u"comisspercdesc"].SetValue(percentual(EditPercDesc));
    q[u"comisspercded"].SetValue(percentual(EditPercDed));
    q.Post();
    limparEntrada();
    EditCE->setFocus();
}

// Returns true when there is nothing to save or the save succeeded, false when the user must stay
// on the screen. FormClose relies on this to decide whether to close.
bool TFormCRCE::tbGravarClick()
{
    if (!m_alterando)
        return true;
    TQuery& q = Query();
    // An empty list is refused, so a category cannot be saved with every row removed.
    if (q.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos uma Categoria de Comissão para o R.C.A.: ") + EditCRDes->text(),
                        tmAdvertencia);
        return false;
    }
    try {
        if (q.UpdatesPending())
            TControleTransacao::Executar(this, [&] { q.ApplyUpdates(); });
        // Runs after the transaction has succeeded. An exception jumps over it, leaving the
        // changes pending for another attempt.
        q.CommitUpdates();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    m_alterando = false;
    limparEntrada();
    habilitarEntrada(false);
    // Reading the rows again brings the keys the database gave to inserted rows, which later
    // updates and deletes need in their where clause.
    MostrarCategoria(EditCRCod->text().toInt());
    return true;
}

// The pending changes are dropped before the query is reopened, so the grid shows the stored rows
// again.
void TFormCRCE::Desistir()
{
    Query().CancelUpdates();
    MostrarCategoria(EditCRCod->text().toInt());
    m_alterando = false;
    limparEntrada();
    habilitarEntrada(false);
}

void TFormCRCE::DBGrid1DblClick()
{
    if (!m_alterando || Query().IsEmpty())
        return;
    TQuery& q = Query();
    EditCE->setText(q[u"comisscecod"].AsString());
    EditGrupo->setText(q[u"comissgrupoclicod"].IsNull() ? QString() : q[u"comissgrupoclicod"].AsString());
    EditGrupoSigla->setText(q[u"comissgrupoclisigla"].AsString());
    EditPlano->setText(q[u"comissplpgcod"].IsNull() ? QString() : q[u"comissplpgcod"].AsString());
    EditEmpresa->setText(q[u"comissempparcod"].AsString());
    // Without this, double-clicking the pair validated last would return from EditEmpresaExit
    // without asking.
    m_validado.clear();
    EditEmpresaExit();
}

// While editing, Escape is consumed here whatever the answer, and the base form does not see it.
// Answer 6 abandons the changes; any other continues the editing.
void TFormCRCE::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_alterando) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6)
            Desistir();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormCRCE::FormClose(TCloseAction& Action)
{
    if (m_alterando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        // Answer 2, or answer 6 with a save that fails, cancels the closing and keeps the entries
        // on screen.
        if (r == 2 || (r == 6 && !tbGravarClick())) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    Query().Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
