/*
 * Drives a correction-letter screen whose typed values live in plain edits, while the edit state
 * of QueryDocumento serves as the sign that a letter is being written. Scrolling that query
 * reloads the header texts and the lines, and a change of its state goes through
 * DsDocumentoStateChange to open or lock the controls. Saving copies the pairs of current and new
 * values from the widgets into a TCartaCorrecao, hands it to GravarCartaCorrecao and then cancels
 * the query's own edit. The derived constructor has to call Montar before the screen is used,
 * since the widget pointers are null until then.
 */
#include "UnCartaCorrecaoBase.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// The freight letter as the lists show it, and back: "C" CIF, anything else FOB.
QString textoFrete(const QString& letra) { return letra == u"C"_s ? u"CIF"_s : u"FOB"_s; }

} // namespace

// Wires the two queries but builds no widget and opens nothing: the pure virtual methods cannot be
// reached from here, as the derived part of the object does not exist yet. That work waits for
// Montar.
TFormCartaCorrecaoBase::TFormCartaCorrecaoBase(TDocumentoCarta Documento, QWidget* parent, TDatabase* Banco)
    : TFormBase(parent), DsDocumento(&QueryDocumento, false), DsItens(&QueryItens, false), m_documento(Documento),
      m_banco(Banco), m_empresa(Sessao().Empresa), m_usuario(Sessao().Usuario)
{
    DefinirAjudaBotao(this, 54);
    // Changes to both queries stay in memory. This class applies none of them to the tables; the
    // corrections are written by GravarCartaCorrecao, and a cancel throws the cached changes away.
    for (TQuery* q : {&QueryDocumento, &QueryItens}) {
        q->SetCachedUpdates(true);
        q->SetDatabase(&banco());
    }
    QueryDocumento.AfterScroll = [this](TDataSet&) { QueryDocumentoAfterScroll(); };
    // A line still open is cancelled before the cached line changes are dropped, so that nothing
    // typed for the abandoned letter remains in the lines. A successful save passes here too,
    // through the Cancel in tbGravarClick.
    QueryDocumento.AfterCancel = [this](TDataSet&) {
        if (QueryItens.IsEditing())
            QueryItens.Cancel();
        QueryItens.CancelUpdates();
        DsDocumentoStateChange();
    };
    QueryItens.AfterScroll = [this](TDataSet&) { QueryItensAfterScroll(); };
    // Lines are corrected, never added nor taken away.
    QueryItens.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryItens.BeforeDelete = [](TDataSet&) { Abort(); };
}

TFormCartaCorrecaoBase::~TFormCartaCorrecaoBase() = default;

// The connection handed to the constructor wins; with a null one the screen works on dbkuo().
TDatabase& TFormCartaCorrecaoBase::banco() const
{
    return m_banco ? *m_banco : dbkuo();
}

// Construir fills the widget pointers, so it comes first; the code after it uses them unchecked.
// Opening both queries with code 0 leaves the screen without a document, and the closing call sets
// the first enabling of the controls.
void TFormCartaCorrecaoBase::Montar(const TDeclaracaoTela& Declaracao, const QString& FonteDocumento,
                                    const QString& FonteItens)
{
    // The source names are kept in local byte arrays because the list given to Construir holds
    // bare pointers into them, which must stay valid during the call.
    const QByteArray documento = FonteDocumento.toLatin1(), itens = FonteItens.toLatin1();
    Componentes.Construir(AreaCliente(), Declaracao,
                          {{documento.constData(), &DsDocumento}, {itens.constData(), &DsItens}});
    connect(&DsDocumento, &TDataSource::stateChanged, this, [this] { DsDocumentoStateChange(); });
    // The shared toolbar and page do not declare bbCFOP, so it is fetched by name from the
    // screen's own declaration. AjustarControlesEdicao uses it without a test, so a derived screen
    // has to declare a button of that name.
    bbCFOP = Componentes.Controle<QToolButton>(u"bbCFOP"_s);
    for (QLineEdit* e : {EditEnderecoNovo, EditBairroNovo, EditFoneNovo, EditCEPNovo, EditRazaoNova, EditFantasiaNova}) {
        auto* ev = TEventosControle::De(e);
        // The focus colours of the new values (EditEnderecoNovoEnter / Exit).
        ev->OnEnter = [](QWidget* w) { DestacarCorCampo(w); };
        ev->OnExit = [](QWidget* w) { RestaurarCorCampo(w); };
    }
    m_inserir = ObterPermissoesTela().Inserir;
    cbTipoFreteAtual->setCurrentIndex(-1); // no document shown yet
    PageControl1->setCurrentIndex(0);
    QueryDocumento.Open(0);
    QueryItens.Open(0);
    DsDocumentoStateChange();
}

void TFormCartaCorrecaoBase::FormShow()
{
    TFormBase::FormShow();
    static const char marca[] = "CartaCorrecaoPreparada";
    // The dynamic property makes the preparation run on the first show alone; later shows stop
    // here.
    if (property(marca).toBool())
        return;
    setProperty(marca, true);
    PrepararTela(this, &QueryDocumento);
    DsDocumentoStateChange();
}

void TFormCartaCorrecaoBase::FormClose(TCloseAction& Action)
{
    // A false result means the close was refused: caNone keeps the form open, and the lines stay
    // open too because they are closed only past this point.
    if (!FecharTela(this, &QueryDocumento)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryItens.Close();
    TFormBase::FormClose(Action);
}

void TFormCartaCorrecaoBase::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryDocumento, Key, Shift, this, PageControl1);
    // A key the shared handler has dealt with comes back as 0 and must not be handled a second
    // time by the base form.
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

int TFormCartaCorrecaoBase::CodigoDocumento() const
{
    // 0 covers a closed query and an empty one alike, so callers test the code instead of the
    // query's state.
    return QueryDocumento.Active() && !QueryDocumento.IsEmpty() ? QueryDocumento[CampoCodigo()].AsInteger() : 0;
}

// ---- state --------------------------------------------------------------------------------------------------------

void TFormCartaCorrecaoBase::DsDocumentoStateChange()
{
    // Query events can arrive before Construir has created the buttons; a null tbNovo tells that
    // case.
    if (!tbNovo)
        return;
    const bool editando = QueryDocumento.Active() && QueryDocumento.IsEditing();
    // The lines take new codes only while a letter is being written.
    DsItens.AutoEdit = editando;
    AjustarControlesEdicao(editando);
    MostrarEstadoStatus(*StatusBar1, QueryDocumento.State());
}

void TFormCartaCorrecaoBase::AjustarControlesEdicao(bool Editando)
{
    tbNovo->setEnabled(!Editando && m_inserir);
    tbBuscar->setEnabled(!Editando);
    tbSair->setEnabled(!Editando);
    tbGravar->setEnabled(Editando);
    // Printing follows the document shown, not the edit state.
    tbImprimir->setEnabled(CodigoDocumento() > 0);
    bbCFOP->setEnabled(Editando);
    cbTipoFreteNovo->setEnabled(Editando);
    for (QLineEdit* e : {EditEnderecoNovo, EditBairroNovo, EditFoneNovo, EditCEPNovo, EditRazaoNova, EditFantasiaNova})
        e->setReadOnly(!Editando);
    MemoObsNova->setReadOnly(!Editando);
    // Looked up by name at each call; a screen may leave DBEditCFOP out of its declaration, hence
    // the test.
    if (auto* cfop = Componentes.Controle<QLineEdit>(u"DBEditCFOP"_s))
        cfop->setReadOnly(!Editando);
}

// ---- showing a document ---------------------------------------------------------------------------------------------

void TFormCartaCorrecaoBase::QueryDocumentoAfterScroll()
{
    if (!EditCNPJ)
        return;
    const int codigo = CodigoDocumento();
    // The header query gives its three columns as a list. With no document the list is empty, and
    // value(n) past its end yields an invalid QVariant that reads as an empty string, so the edits
    // are cleared instead of keeping the previous document's texts.
    const QVariantList r = codigo > 0 ? AbrirConsultaValor(banco(), SQLCabecalho(), codigo).toList() : QVariantList();
    EditCNPJ->setText(TextoDocumento(r.value(0).toString().trimmed()));
    EditForDes->setText(r.value(1).toString().trimmed());
    EditOpNFDes->setText(r.value(2).toString().trimmed());
    QueryItens.Close();
    QueryItens.Open(codigo);
    DsDocumentoStateChange();
}

void TFormCartaCorrecaoBase::QueryItensAfterScroll()
{
    Componentes.PreencherDescricoes(&DsItens);
}

void TFormCartaCorrecaoBase::MostrarDadosAtuais()
{
    const TDadosAtuaisCarta d = LerDadosAtuaisCarta(banco(), m_documento, CodigoDocumento());
    EditEnderecoAtual->setText(d.Endereco);
    EditBairroAtual->setText(d.Bairro);
    EditCEPAtual->setText(d.CEP);
    EditFoneAtual->setText(d.Fone);
    // "C" selects CIF; any other letter, an empty one included, selects FOB.
    cbTipoFreteAtual->setCurrentIndex(cbTipoFreteAtual->findText(textoFrete(d.Frete)));
    EditRazaoAtual->setText(d.Razao);
    EditFantasiaAtual->setText(d.Fantasia);
    MemoObsAtual->setPlainText(d.Observacao);
}

void TFormCartaCorrecaoBase::LimparNovos()
{
    for (QLineEdit* e : {EditEnderecoNovo, EditBairroNovo, EditFoneNovo, EditCEPNovo, EditRazaoNova, EditFantasiaNova})
        e->clear();
    MemoObsNova->clear();
    // Index 0 is the blank entry, which tbGravarClick turns into an empty FreteNovo: no
    // correction.
    cbTipoFreteNovo->setCurrentIndex(0);
}

// The document's latest letter back on the screen: its old values as current and its corrections as new ones, so
// that the new letter repeats them (the name and trade name excepted, as they stand corrected in the register).
void TFormCartaCorrecaoBase::CarregarCarta()
{
    // Fields the latest letter does not name keep what they show, so MostrarDadosAtuais has to run
    // before this. A line ENDERECO_DESTINATARIO with Anterior "Rua A" and Atual "Rua B" puts Rua A
    // in the current edit and Rua B in the new one, even if the register already holds Rua B.
    for (const TLinhaCarta& l : LinhasUltimaCarta(banco(), m_documento, CodigoDocumento())) {
        const auto par = [&](QLineEdit* atual, QLineEdit* novo) {
            atual->setText(l.Anterior);
            novo->setText(l.Atual);
        };
        if (l.Item == u"TIPO_FRETE"_s) {
            cbTipoFreteAtual->setCurrentIndex(cbTipoFreteAtual->findText(textoFrete(l.Anterior)));
            // The indexes follow the order of the entries of cbTipoFreteNovo: blank 0, CIF 1, FOB
            // 2.
            cbTipoFreteNovo->setCurrentIndex(l.Atual == u"C"_s ? 1 : l.Atual == u"F"_s ? 2 : 0);
        } else if (l.Item == u"FONE_DESTINATARIO"_s) {
            par(EditFoneAtual, EditFoneNovo);
        } else if (l.Item == u"CEP_DESTINATARIO"_s) {
            par(EditCEPAtual, EditCEPNovo);
        } else if (l.Item == u"BAIRRO_DESTINATARIO"_s) {
            par(EditBairroAtual, EditBairroNovo);
        } else if (l.Item == u"ENDERECO_DESTINATARIO"_s) {
            par(EditEnderecoAtual, EditEnderecoNovo);
        } else if (l.Item == u"OBS"_s) {
            MemoObsAtual->setPlainText(l.Anterior);
            MemoObsNova->setPlainText(l.Atual);
        } else if (l.Item == u"CFOP"_s || l.Item == u"CST_ICMS"_s) {
            CarregarLinhaItem(l);
        }
    }
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormCartaCorrecaoBase::tbNovoClick()
{
    if (QueryDocumento.IsEditing())
        return;
    try {
        if (!MostrarPesquisaDataSource(BuscaNovo(), &DsDocumento, nullptr, true) || CodigoDocumento() <= 0)
            return;
        // The order matters: the new values are emptied, the current data read, and the latest
        // letter laid over both. Edit comes after these reads, so that one that throws leaves the
        // screen out of edit.
        LimparNovos();
        MostrarDadosAtuais();
        CarregarCarta();
        QueryDocumento.Edit();
        PageControl1->setCurrentIndex(0);
        EditEnderecoNovo->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCartaCorrecaoBase::tbBuscarClick()
{
    if (QueryDocumento.IsEditing())
        return;
    try {
        if (!MostrarPesquisaDataSource(BuscaBuscar(), &DsDocumento, nullptr, true))
            return;
        LimparNovos();
        if (CodigoDocumento() > 0)
            MostrarDadosAtuais();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

bool TFormCartaCorrecaoBase::ConferirAntesGravar()
{
    const QString operacao = m_documento == TDocumentoCarta::Nota ? u"nfopnfcod"_s : u"servopnfcod"_s;
    if (QueryDocumento[operacao].AsInteger() <= 0) {
        MostrarMensagem(u"Informe a operação da nota fiscal."_s, tmAdvertencia);
        return false;
    }
    return true;
}

void TFormCartaCorrecaoBase::tbGravarClick()
{
    if (!QueryDocumento.Active() || !QueryDocumento.IsEditing())
        return;
    if (MostrarMensagem(u"Tem certeza que deseja salvar essa carta de correção?"_s, tmConfirmacao) != mrYes)
        return;
    try {
        // A line still being edited is posted first, so that its last change is in the lines
        // before ItensCarta gathers them.
        if (QueryItens.IsEditing())
            QueryItens.Post();
        if (!ConferirAntesGravar())
            return;
        TCartaCorrecao c;
        c.Documento = m_documento;
        c.Codigo = CodigoDocumento();
        c.Usuario = m_usuario;
        c.Endereco = {EditEnderecoAtual->text(), EditEnderecoNovo->text()};
        c.Bairro = {EditBairroAtual->text(), EditBairroNovo->text()};
        c.CEP = {EditCEPAtual->text(), EditCEPNovo->text()};
        c.Fone = {EditFoneAtual->text(), EditFoneNovo->text()};
        c.Razao = {EditRazaoAtual->text(), EditRazaoNova->text()};
        c.Fantasia = {EditFantasiaAtual->text(), EditFantasiaNova->text()};
        c.Observacao = {MemoObsAtual->toPlainText(), MemoObsNova->toPlainText()};
        // The first letter of the entry is the code: "CIF" gives "C", "FOB" gives "F" and the
        // blank entry gives ''.
        c.FreteAtual = cbTipoFreteAtual->currentText().left(1);
        c.FreteNovo = cbTipoFreteNovo->currentText().left(1);
        c.Itens = ItensCarta();
        m_ultima = GravarCartaCorrecao(banco(), c);
    } catch (const EAbort&) {
        // An abort ends the save without a message; the letter stays in edit, as it does after the
        // failures below.
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Shown as it now stands: the corrections are the current values.
    const int codigo = CodigoDocumento();
    // The edit is cancelled, not posted: the corrections are already in the tables and the query
    // is read again to show them. The code was taken beforehand because CodigoDocumento gives 0
    // once the query is closed.
    QueryDocumento.Cancel();
    QueryDocumento.Close();
    QueryDocumento.Open(codigo);
    LimparNovos();
    MostrarDadosAtuais();
    MostrarMensagem(u"Carta de Correção salva com sucesso."_s, tmInformacao);
}

void TFormCartaCorrecaoBase::tbImprimirClick()
{
    const int codigo = CodigoDocumento();
    if (codigo <= 0)
        return;
    // Each parameter one argument of the viewer: a trade name with blanks stays one value.
    AbrirRelatorioJasper(Relatorio(),
                         {u"P_EMP="_s + QString::number(m_empresa),
                          u"P_USU="_s + NomeFantasiaParceiro(m_usuario).trimmed(),
                          u"P_NFCOD="_s + QString::number(codigo)},
                         u"VIS"_s, u"N"_s);
}

void TFormCartaCorrecaoBase::tbSairClick()
{
    close();
}

} // namespace tavoren
