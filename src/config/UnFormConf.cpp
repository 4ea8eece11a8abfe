/*
 * Connects the configuration screen's controls to the data module's datasets and runs its buttons,
 * key filters and collection rule editor. FormShow opens QueryConf, whose events call back into
 * AposRolar to fill the controls that are not bound to a field: memos, map order and times.
 * Altering the row unlocks the controls through EstadoMudou, and tbGravarClick copies the map
 * order and times back into the row before the module's Gravar saves everything. The module has
 * one set of callbacks, so it serves one such screen at a time; the destructor clears them.
 */
#include "UnFormConf.h"

#include "UnDMConf.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "platform/ClienteSMTP.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tavoren {

// Hooks that other code may fill. The callers below test each one first: with no hook, the
// altering right comes from the menu entry, the start logo is not refreshed and the test e-mail is
// sent directly.
TGanchosFormConf& GanchosFormConf()
{
    static TGanchosFormConf g;
    return g;
}

TFormConf::TFormConf(TDMConf* dm, QWidget* parent) : TFormBase(parent), m_dm(dm ? dm : DMConf())
{
    // Without an explicit module the program's own is used. If there is none either, construction
    // stops here, since the rest of the class uses m_dm without testing it.
    if (!m_dm)
        throw std::logic_error("TFormConf: the configuration data module does not exist");
    TDMConf& d = *m_dm;
    Componentes.Construir(AreaCliente(), DeclaracaoFormConf(),
                          {{"conf", &d.DsConf}, {"clipadrao", &d.DsConfCliPadrao}, {"clipadraolp", &d.DsConfCliPadraoLP},
                           {"clipadraotc", &d.DsConfCliPadraoTC}, {"pdv", &d.DsPDV}, {"pdvi", &d.DsPDVi},
                           {"impressora", &d.DsImpressora}, {"esi", &d.DsEsi}, {"regua", &d.DsConfReguaCob},
                           {"confcb", &d.DsConfCB}});
    // Key filters of the edits.
    for (QWidget* w : Componentes.Marcados(QStringLiteral("texto")))
        TCompCtrl::Create(w);
    for (QWidget* w : Componentes.Marcados(QStringLiteral("decimal")))
        TCompCtrl::Create(w)->FiltrarDecimal();
    for (QWidget* w : Componentes.Marcados(QStringLiteral("inteiro")))
        TCompCtrl::Create(w)->FiltrarNumerico();
    for (QWidget* w : Componentes.Marcados(QStringLiteral("maiuscula")))
        TCompCtrl::Create(w)->FiltrarMaiuscula();
    Componentes.Controle<QLineEdit>(QStringLiteral("conf_regua_email_senha"))
        ->setPlaceholderText(QStringLiteral("(não alterada)"));
    // The two memos are not bound to QueryConf: this object loads them by company in AposRolar and
    // saves them in tbGravarClick, each in its own column of conf.
    m_textos.emplace(QStringLiteral("conf"), QStringLiteral("confempparcod"),
                     QList<QPair<QPlainTextEdit*, QString>>{{MemoMensNF, QStringLiteral("confmensnf")},
                                                            {MemoObsRomaneio, QStringLiteral("conf_obs_romaneio")}});
    SbDir = Componentes.Controle<QToolButton>(QStringLiteral("SbDir"));
    SbDir1 = Componentes.Controle<QToolButton>(QStringLiteral("SbDir1"));
    for (QComboBox* c : {cbHoraIniFV, cbMinIniFV, cbSegIniFV, cbHoraFimFV, cbMinFimFV, cbSegFimFV})
        c->setCurrentIndex(-1);
    // tcdes comes from the joined tc table and is marked NoUpdate in the module, so text typed
    // here could not be saved.
    DBGridCliPadraoTC->ColumnByFieldName(QStringLiteral("tcdes"))->SetReadOnly(true);
    // The printers the system offers and the automatic prints are typed in their grids while the configuration is
    // altered: Insert (or Down on the last row) adds one, Ctrl+Delete removes it; both saved with the configuration.
    LinhasPeloTeclado(DBGridImpressora, d.QImpressora, this);
    LinhasPeloTeclado(DBGridEsi, d.QEsi, this);

    // The collection rule editor.
    DBGridRegua->SetReadOnly(true);
    DBGridRegua->OnDblClick = [this](TDBGrid&) { DBGridReguaDblClick(); };
    TEventosControle::De(EditSMS)->OnKeyPress = [this](QWidget*, QChar& k) { EditSMSKeyPress(k); };
    // Both ends of the focus change are looked at. Moving between two controls inside the group
    // does nothing; moving to a control outside it, or to none, counts as leaving and clears the
    // editor.
    VigiarFoco(this, [this](QWidget* antes, QWidget* depois) {
        if (antes && GroupBox45->isAncestorOf(antes) && !(depois && GroupBox45->isAncestorOf(depois)))
            GroupBox45Exit();
    });

    // Entry panels over the default client's collection types and the point-of-sale terminals.
    EditDesTC = Componentes.Controle<QLineEdit>(QStringLiteral("EditDesTC"));
    PainelTC = new TPainelGRID(DBGridCliPadraoTC);
    PainelTC->DefinirLookup(EditCodTC->findChild<TCriadorLookup*>());
    // Adding the fields has to wait until the query is open, which is not yet so while the
    // constructor runs. AposRolar therefore calls this after each scroll, and the flag lets the
    // fields be added just once.
    m_preparaPainelTC = [this] {
        TQuery& q = m_dm->QConfCliPadraoTC;
        if (!q.Active() || m_painelTCPronto)
            return;
        // The last argument is the field's role, as for the terminals below: 0 for the key, 2 for
        // the edit that confirms the row, 1 for those between.
        PainelTC->AdicionarCampo(&q[QStringLiteral("ccptctccod")], EditCodTC, 0);
        PainelTC->AdicionarCampo(&q[QStringLiteral("tcdes")], EditDesTC, 1);
        PainelTC->AdicionarCampo(&q[QStringLiteral("ccptcseq")], EditSeqTC, 2);
        m_painelTCPronto = true;
    };
    PainelPDV = new TPainelGRID(DBGridPDVi);
    m_preparaPainelPDV = [this] {
        TQuery& q = m_dm->QueryPDVi;
        if (!q.Active() || m_painelPDVPronto)
            return;
        // Each edit is the terminal column after its name; the first is the key, the last confirms the row.
        const QList<QWidget*> campos = Componentes.Marcados(QStringLiteral("terminal"));
        // The field name is the edit's name without its prefix, so EditPDV_pdvcod gives pdvcod.
        // With four edits the roles are 0, 1, 1, 2. An edit marked "terminal" must be named after
        // an existing column of the query.
        for (int i = 0; i < campos.size(); ++i)
            PainelPDV->AdicionarCampo(&q[campos[i]->objectName().remove(QStringLiteral("EditPDV_"))], campos[i],
                                      i == 0 ? 0 : (i == campos.size() - 1 ? 2 : 1));
        m_painelPDVPronto = true;
    };
    DBCheckBox6Click();

    // Rights: inserting and deleting configuration rows are never offered; altering follows the menu entry.
    m_podeAlterar = GanchosFormConf().PodeAlterar ? GanchosFormConf().PodeAlterar(this)
                                                  : ObterPermissoesTela(QStringLiteral("ie")).Alterar;

    // Registered after the controls and panels have been created, because these callbacks use them
    // as soon as the module fires an event.
    m_dm->TelaAposRolar = [this] { AposRolar(); };
    m_dm->TelaEstadoMudou = [this] { EstadoMudou(); };
    m_dm->TelaNovoRegistro = [this] {
        if (auto* e = findChild<QWidget*>(QStringLiteral("DBEdit1")))
            e->setFocus();
    };
    m_dm->TelaAntesGravar = [this] { ValidarAntesGravar(); };
    // No state change has been reported to this screen yet, so the controls are put in their
    // locked state by hand.
    EstadoMudou();
}

TFormConf::~TFormConf()
{
    // The data module's handlers skip the screen from now on.
    m_dm->TelaAposRolar = nullptr;
    m_dm->TelaEstadoMudou = nullptr;
    m_dm->TelaNovoRegistro = nullptr;
    m_dm->TelaAntesGravar = nullptr;
}

// ---- handlers --------------------------------------------------------------------------------------------------

void TFormConf::FormShow()
{
    TFormBase::FormShow();
    try {
        // Opening the query already runs AposRolar, through the scroll event or, when there is no
        // row, through the module's AfterOpen handler. If opening fails, the error is reported and
        // the screen still appears, with its controls locked by EstadoMudou below.
        m_dm->QueryConf.Open(Sessao().Empresa);
        PrepararTela(this, nullptr);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    PageControl1->setCurrentIndex(0);
    EstadoMudou();
}

void TFormConf::FormKeyPress(QChar& Key)
{
    // Paths, database names, passwords and the SMS text: their keys reach them unchanged; so does a printer's port
    // (a device or file path, whose letters matter).
    QWidget* foco = QApplication::focusWidget();
    if (Componentes.Marcados(QStringLiteral("livres")).contains(foco))
        return;
    // While a cell is edited, the focus is on a widget inside the grid, hence the ancestor test.
    // SelectedIndex is checked before it is used to fetch the column, as it can be negative.
    if (foco && DBGridImpressora->isAncestorOf(foco) && DBGridImpressora->SelectedIndex() >= 0 &&
        DBGridImpressora->Columns(DBGridImpressora->SelectedIndex())->FieldName == QLatin1String("impr_porta"))
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormConf::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&m_dm->QueryConf, Key, Shift, this, nullptr);
}

void TFormConf::FormClose(TCloseAction& Action)
{
    // A false answer refuses the closing: caNone keeps the window open, and the printers' dataset
    // is not closed.
    if (!FecharTela(this, &m_dm->QueryConf)) {
        Action = TCloseAction::caNone;
        return;
    }
    m_dm->QImpressora.Close();
    TFormBase::FormClose(Action);
}

void TFormConf::tbAlterarClick()
{
    // The right is tested here as well as in the toolbar's state, so that calling the handler by
    // another route cannot start an alteration.
    if (!m_podeAlterar)
        return;
    try {
        // This also opens the side rows, through the module's QueryConfAfterEdit, and the state
        // change that follows unlocks the controls.
        m_dm->QueryConf.Edit();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormConf::tbSairClick()
{
    close();
}

void TFormConf::ValidarAntesGravar()
{
    // The module calls this check before it begins the transaction. 0 and 100 are both accepted,
    // while -0.01 and 100.01 are refused. The exception carries the field, so that tbGravarClick
    // can put the focus on it.
    TField& perc = m_dm->QueryConf[QStringLiteral("conf_perc_fat_cpf")];
    const QString rotulo = QStringLiteral("percentual de limite de faturamento para CPF");
    const double v = perc.AsFloat();
    if (v < 0)
        throw TExcecaoDataSet(QStringLiteral("O valor de: ") + rotulo + QStringLiteral(" deve ser maior que ")
                                  + FormatFloat(QStringLiteral("#,##0.00"), 0),
                              &perc);
    if (v > 100)
        throw TExcecaoDataSet(QStringLiteral("O valor de: ") + rotulo + QStringLiteral(" deve ser menor que ")
                                  + FormatFloat(QStringLiteral("#,##0.00"), 100),
                              &perc);
}

void TFormConf::tbGravarClick()
{
    TDataSet& q = m_dm->QueryConf;
    try {
        // Saving is also possible when only side rows have changed; the row's fields are then left
        // as they are.
        if (q.IsEditing()) {
            // The column counts from 1 and the list from 0: the third item, index 2, is stored as
            // 3. With nothing selected, -1 becomes 0, which AposRolar turns back into no
            // selection.
            q[QStringLiteral("conf_ordem_map")].SetAsInteger(ComboOrdemMapa->currentIndex() + 1);
            // With 08, 30 and 00 chosen the result is "08:30:00", the form that AposRolar takes
            // apart. If one of the three lists has no selection, the whole time is stored as empty
            // text.
            auto hora = [](QComboBox* h, QComboBox* m, QComboBox* s) {
                if (h->currentIndex() < 0 || m->currentIndex() < 0 || s->currentIndex() < 0)
                    return QString();
                return h->currentText() + u':' + m->currentText() + u':' + s->currentText();
            };
            q[QStringLiteral("confhorarioinireceberfv")].SetAsString(hora(cbHoraIniFV, cbMinIniFV, cbSegIniFV));
            q[QStringLiteral("confhorariofimreceberfv")].SetAsString(hora(cbHoraFimFV, cbMinFimFV, cbSegFimFV));
        }
        // The lambda is run by the module inside its transaction, so the memos are saved or rolled
        // back together with the row and the side datasets.
        m_dm->Gravar(this, [this, &q] { m_textos->Gravar(q[QStringLiteral("confempparcod")].AsInteger()); });
        // Reached only when Gravar returned without an exception, that is, after the transaction
        // was confirmed.
        m_textos->Confirmar();
        AvisarGravacao(this, QStringLiteral("Configurações gravadas."));

        const QString logo = ValorConf(QStringLiteral("confdirlogoinicial"))
                                 .toString();
        // An empty path, or one that does not lead to a file, is passed on as empty text, so the
        // hook never receives a path that was not found.
        if (GanchosFormConf().MostrarLogoInicial)
            GanchosFormConf().MostrarLogoInicial(!logo.isEmpty() && QFileInfo(logo).isFile() ? logo : QString());
    } catch (const EAbort&) {
    } catch (const TExcecaoDataSet& e) {
        // An aborted save ends silently in the handler above. A refused value comes here, and the
        // focus moves to its field before the message is shown.
        if (e.Campo())
            e.Campo()->FocusControl();
        MostrarMensagem(e.message(), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Runs after success and failure alike, because the post may already have taken the row out of
    // edit state.
    EstadoMudou();
}

void TFormConf::AposRolar()
{
    TDataSet& q = m_dm->QueryConf;
    // With the query closed or empty, the company is 0 and the lists are cleared, so nothing from
    // an earlier row stays on the screen.
    const bool temLinha = q.Active() && !q.IsEmpty();
    const int empresa = temLinha ? q[QStringLiteral("confempparcod")].AsInteger() : 0;
    m_textos->Carregar(empresa);
    // The reverse of the saving step: a stored 3 selects index 2, and a stored 0 selects nothing.
    ComboOrdemMapa->setCurrentIndex(temLinha ? q[QStringLiteral("conf_ordem_map")].AsInteger() - 1 : -1);

    // "HH:MM:SS" into three lists; another form leaves the lists empty.
    auto hora = [](const QString& t, QComboBox* h, QComboBox* m, QComboBox* s) {
        // "08:30:00" gives 08, 30 and 00. "8:30:00" has seven characters and clears all three
        // lists. A part that is not in its list gives -1 from findText, and so clears that list
        // alone.
        const bool ok = t.size() == 8 && t[2] == u':' && t[5] == u':';
        h->setCurrentIndex(ok ? h->findText(t.mid(0, 2)) : -1);
        m->setCurrentIndex(ok ? m->findText(t.mid(3, 2)) : -1);
        s->setCurrentIndex(ok ? s->findText(t.mid(6, 2)) : -1);
    };
    hora(temLinha ? q[QStringLiteral("confhorarioinireceberfv")].AsString() : QString(), cbHoraIniFV, cbMinIniFV,
         cbSegIniFV);
    hora(temLinha ? q[QStringLiteral("confhorariofimreceberfv")].AsString() : QString(), cbHoraFimFV, cbMinFimFV,
         cbSegFimFV);

    try {
        Componentes.PreencherDescricoes();
    } catch (const std::exception&) {
        // a register not installed yet: no description
    }
    if (m_preparaPainelTC)
        m_preparaPainelTC();
    if (m_preparaPainelPDV)
        m_preparaPainelPDV();

    // The stored password is never shown; the edit only says whether one is stored.
    if (auto* senha = findChild<QLineEdit*>(QStringLiteral("conf_regua_email_senha")))
        senha->setPlaceholderText(temLinha && !q[QStringLiteral("conf_regua_email_senha")].IsNull()
                                          && !q[QStringLiteral("conf_regua_email_senha")].AsString().isEmpty()
                                      ? QStringLiteral("(senha gravada)")
                                      : QString());
}

void TFormConf::EstadoMudou()
{
    TDataSet& q = m_dm->QueryConf;
    const bool editando = q.Active() && q.IsEditing();
    // Narrower than `editando`, which also holds while a new row is being inserted. The times, the
    // default client's collection types and the marked entry controls open only when an existing
    // row is altered.
    const bool alterando = q.Active() && q.State() == TDataSetState::dsEdit;
    AtualizarBarraFerramentas(&m_dm->DsConf, this, false, m_podeAlterar, false);
    SbDir->setEnabled(editando);
    SbDir1->setEnabled(editando);
    ComboOrdemMapa->setEnabled(editando);
    MemoMensNF->setReadOnly(!editando);
    MemoObsRomaneio->setReadOnly(!editando);
    const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
    for (TDBGrid* g : {DBGridImpressora, DBGridEsi}) {
        g->SetReadOnly(!editando);
        // The tooltip background marks the columns as locked; an invalid QColor() takes that shade
        // away again.
        for (int i = 0; i < g->ColumnCount(); ++i)
            g->Columns(i)->SetColor(editando ? QColor() : info);
    }
    for (QComboBox* c : {cbHoraIniFV, cbMinIniFV, cbSegIniFV, cbHoraFimFV, cbMinFimFV, cbSegFimFV})
        c->setEnabled(alterando);
    DBGridCliPadraoTC->SetReadOnly(!alterando);
    for (const char* marca : {"lookup", "painel", "terminal"})
        for (QWidget* w : Componentes.Marcados(QLatin1String(marca)))
            w->setEnabled(alterando);
}

void TFormConf::SbDirClick()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione o Diretório"),
                                                            m_dm->QueryConf[QStringLiteral("confdirinst")].AsString());
    // Closing the dialog without a choice returns empty text, which must not overwrite the stored
    // folder. The edit state is checked because a field can be set only while the row is being
    // edited.
    if (!pasta.isEmpty() && m_dm->QueryConf.IsEditing())
        m_dm->QueryConf[QStringLiteral("confdirinst")].SetAsString(pasta);
}

void TFormConf::SbDir1Click()
{
    QFileDialog dlg(this, QStringLiteral("Selecione o Logo"), PastaPrograma(),
                    QStringLiteral("Arquivos JPG (*.jpg);;Todos os Arquivos (*.*)"));
    dlg.setDefaultSuffix(QStringLiteral("jpg"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    // 1 is QDialog::Accepted; another result leaves the stored logo path untouched.
    if (ProvedorRespostas().ExecutarModal(dlg) != 1 || dlg.selectedFiles().isEmpty())
        return;
    if (m_dm->QueryConf.IsEditing())
        m_dm->QueryConf[QStringLiteral("confdirlogoinicial")].SetAsString(dlg.selectedFiles().first());
}

void TFormConf::bbTestarClick()
{
    TDataSet& q = m_dm->QueryConf;
    if (!q.Active() || q.IsEmpty())
        return;
    try {
        // The text is read from the database, so it comes from a saved rule. The server settings
        // below come from the current row and therefore include values typed but not saved yet.
        const QString corpo = AbrirConsultaValor(
            QStringLiteral("select confreguacob_mensagem from confreguacob where confreguacob_empparcod = :0 limit 1"),
            Sessao().Empresa).toString();
        auto texto = [&q](const char* c) { return q[QString::fromLatin1(c)].AsString(); };
        const bool ssl = texto("conf_regua_ssl") == QLatin1String("S");
        const bool tls = texto("conf_regua_tsl") == QLatin1String("S");
        if (GanchosFormConf().EnviarEmailTeste) {
            GanchosFormConf().EnviarEmailTeste(texto("conf_regua_host"), texto("conf_regua_porta"),
                                               texto("conf_regua_email"), texto("conf_regua_email_senha"),
                                               texto("conf_regua_from"), texto("conf_regua_assunto"), ssl, tls, corpo);
        } else {
            TMensagemEmail m;
            m.Host = texto("conf_regua_host");
            bool ok = false;
            m.Porta = texto("conf_regua_porta").trimmed().toInt(&ok);
            // A port such as "587" is used as typed. Empty text, letters, 0 or a negative number
            // fall back to 465 with SSL and to 25 without it.
            if (!ok || m.Porta <= 0)
                m.Porta = ssl ? 465 : 25;
            m.Usuario = texto("conf_regua_email");
            m.Senha = texto("conf_regua_email_senha");
            m.De = texto("conf_regua_from");
            m.NomeRemetente = texto("conf_regua_assunto");
            m.Assunto = texto("conf_regua_assunto");
            m.Para = {m.Usuario}; // the configured user's own address
            m.Corpo = corpo;
            m.SSL = ssl;
            m.TLS = tls;
            m.ConfirmacaoLeitura = true;
            EnviarEmail(m);
        }
        MostrarMensagem(QStringLiteral("E-mail de teste enviado."), tmInformacao);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConf::DBCheckBox6Click()
{
    // A missing checkbox counts as unchecked, which hides both the layout edit and its label. The
    // constructor calls this too, to set their first state.
    auto* c = findChild<QCheckBox*>(QStringLiteral("DBCheckBox6"));
    const bool visivel = c && c->isChecked();
    if (auto* e = findChild<QWidget*>(QStringLiteral("confmappvlay")))
        e->setVisible(visivel);
    if (auto* l = findChild<QWidget*>(QStringLiteral("Label_confmappvlay")))
        l->setVisible(visivel);
}

void TFormConf::DBCheckBox4Click()
{
    // Unchecking "Agrupa Lançamento na Baixa de Doc." or "Permite Alterar Caixa do Funcionário" unchecks
    // "Permite Agrupar com Cobranças Distintas".
    TDataSet& q = m_dm->QueryConf;
    // Outside an alteration the checkbox merely shows stored data, and that must not change the
    // row.
    if (!q.IsEditing())
        return;
    // Both options are needed: with conf_agrup_doc_baixa "S" and conf_alt_cx_func "N", a
    // conf_permite_agrup_cob_dist of "S" becomes "N". The field is written only if it was "S", so
    // other values stay as they are.
    if (q[QStringLiteral("conf_agrup_doc_baixa")].AsString() != QLatin1String("S")
        || q[QStringLiteral("conf_alt_cx_func")].AsString() != QLatin1String("S"))
        if (q[QStringLiteral("conf_permite_agrup_cob_dist")].AsString() == QLatin1String("S"))
            q[QStringLiteral("conf_permite_agrup_cob_dist")].SetAsString(QStringLiteral("N"));
}

void TFormConf::DBCheckBox23Click()
{
    // Checking "Permite Agrupar com Cobranças Distintas" checks "Agrupa Lançamento na Baixa de Doc.".
    TDataSet& q = m_dm->QueryConf;
    if (q.IsEditing() && q[QStringLiteral("conf_permite_agrup_cob_dist")].AsString() == QLatin1String("S"))
        q[QStringLiteral("conf_agrup_doc_baixa")].SetAsString(QStringLiteral("S"));
}

// ---- collection rule editor ------------------------------------------------------------------------------------

void TFormConf::EditDiasExit()
{
    const QString dias = ExtrairDigitos(EditDias->text());
    if (dias.isEmpty())
        return;
    TDataSet& r = m_dm->QueryConfReguaCob;
    // A day that is not found belongs to a new rule: nothing is asked, and the row is created
    // later by Enter in the SMS edit.
    if (!r.Active() || !r.Locate(QStringLiteral("confreguacob_dias"), dias.toInt()))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        MemoRegua->setPlainText(r[QStringLiteral("confreguacob_mensagem")].AsString());
        EditSMS->setText(r[QStringLiteral("confreguacob_sms")].AsString());
    } else if (resposta == QLatin1String("mrExcluir")) {
        // The deletion stays in the dataset's cache until the configuration is saved, and
        // cancelling the alteration brings the rule back.
        r.Delete();
        EditDias->clear();
    }
}

void TFormConf::EditSMSKeyPress(QChar& Key)
{
    if (Key != QChar(13))
        return;
    // Clears the key, so that the Enter which stores the rule is not handled as a keystroke as
    // well.
    Key = QChar();
    const QString dias = ExtrairDigitos(EditDias->text());
    if (dias.isEmpty())
        return;
    TDataSet& r = m_dm->QueryConfReguaCob;
    try {
        if (!r.Active())
            r.Open();
        // The number of days identifies the rule. If day 10 is already in the list, its row is
        // edited; if not, a row is appended and the module's OnNewRecord fills in the company.
        if (r.Locate(QStringLiteral("confreguacob_dias"), dias.toInt()))
            r.Edit();
        else
            r.Append();
        r[QStringLiteral("confreguacob_dias")].SetAsInteger(dias.toInt());
        r[QStringLiteral("confreguacob_mensagem")].SetAsString(MemoRegua->toPlainText());
        r[QStringLiteral("confreguacob_sms")].SetAsString(EditSMS->text());
        // Goes only into the cache; Gravar writes it to the database with the rest of the
        // configuration.
        r.Post();
    } catch (const std::exception& e) {
        // Drops the half-filled row. The return below leaves the three edits as typed, so the user
        // can correct them and press Enter again.
        if (r.IsEditing())
            r.Cancel();
        TratarExcecaoAplicacao(this, e);
        return;
    }
    EditDias->clear();
    MemoRegua->clear();
    EditSMS->clear();
}

void TFormConf::DBGridReguaDblClick()
{
    TDataSet& r = m_dm->QueryConfReguaCob;
    if (!r.Active() || r.IsEmpty())
        return;
    EditDias->setText(r[QStringLiteral("confreguacob_dias")].AsString());
    EditDias->setFocus();
    // Called directly so that the question about the existing rule comes at once, without waiting
    // for the focus to leave the edit.
    EditDiasExit();
}

void TFormConf::GroupBox45Exit()
{
    // A rule that was typed but not confirmed with Enter in the SMS edit is discarded here; the
    // dataset itself is not touched.
    EditDias->clear();
    MemoRegua->clear();
    EditSMS->clear();
}

} // namespace tavoren
