/*
 * Edits the bank-slip settings together with the return occurrences of their bank, which are kept
 * in a cached list until the setting is saved. GravarOcorrencia and CarteiraExit change only that
 * list. On a save, ModeloBoleto marks the form as saving and applies the list inside the setting's
 * transaction, and the scroll that follows confirms it and reopens it for the current bank. Two
 * flags on the form carry this between the model and the scroll handler, and returning to edit
 * clears them.
 */
#include "UnFormBoleto.h"

#include "framework/data/CampoSegredo.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QGroupBox>
#include <QLineEdit>

namespace tavoren {

namespace {

// The wallet's description comes from a subselect, so an occurrence whose wallet has no row in
// carteiras is still listed, with a null description, where an inner join would drop it.
const char* const kSQLOcorrencias =
    "select o.*, (select cart_descricao from carteiras where cart_codigo = o.bo_cartvardel) as cart_descricao "
    "from boleto_ocorrencia o where bo_ban_codigo = :0 order by bo_ocorrencia, bo_carteira";

} // namespace

ModeloBoleto::ModeloBoleto(TDataSource* Fonte, TFormBoleto& Tela)
    : ModeloBase(Fonte, {.Tabela = "boleto", .ChaveUnica = {"bolcod"}, .Sequencia = "seq_boleto",
                         .CampoChave = "bolcod", .CampoDescricao = "boldes", .Substantivo = "o Boleto",
                         .SQLListagem = "select bolcod,boldes from boleto order by boldes",
                         .SQLBusca = "select bolcod, boldes from boleto where boldes like :0 order by boldes"}),
      m_tela(Tela)
{
}

// The flag lets QueryCadastroAfterScroll tell the scroll after a save from plain movement between
// settings, which only reopens the list.
void ModeloBoleto::AntesGravar(TDataSet&) { m_tela.DefinirGravando(true); }

// Returns early when nothing is pending, leaving the applied flag unset. Otherwise the rows are
// written here, but they are confirmed only later, in QueryCadastroAfterScroll, since the
// transaction can still fail after this point.
void ModeloBoleto::AntesAplicar(TDataSet& DataSet)
{
    TQuery& o = m_tela.QOcorrencia;
    if (!o.UpdatesPending())
        return;
    // Occurrences typed before the bank code follow the bank the new setting is saved with.
    if (DataSet.UpdateStatus() == TUpdateStatus::usInserted) {
        // For example, rows typed while the setting had bank 5 are changed to 7 when it is saved
        // with 7. Rows that already carry the right code are not edited. The code is part of the
        // key of boleto_ocorrencia, so this has to happen before ApplyUpdates.
        const int banco = DataSet[u"bolcodban"].AsInteger();
        o.DisableControls();
        for (o.First(); !o.Eof(); o.Next())
            if (o[u"bo_ban_codigo"].AsInteger() != banco) {
                o.Edit();
                o[u"bo_ban_codigo"].SetAsInteger(banco);
                o.Post();
            }
        o.EnableControls();
    }
    o.ApplyUpdates();
    m_tela.OcorrenciasAplicadas();
}

// QOcorrencia is given the address of UsOcorrencia, and DsOcorrencia that of QOcorrencia. Members
// are built in the order the class declares them, so that order must stay. cart_descricao is
// marked NoUpdate because it comes from the subselect and is no column of the table.
TFormBoleto::TFormBoleto(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormBoleto(), QStringLiteral("CONFIGURAÇÕES DE BOLETOS"), parent),
      UsOcorrencia(TUpdateSQL::Table(QStringLiteral("boleto_ocorrencia"),
                                     {QStringLiteral("bo_ban_codigo"), QStringLiteral("bo_ocorrencia"),
                                      QStringLiteral("bo_carteira")})),
      QOcorrencia(QString::fromLatin1(kSQLOcorrencias),
                  {TFieldDef("bo_ban_codigo"), TFieldDef("bo_ocorrencia").FixedChar(), TFieldDef("bo_carteira").FixedChar(),
                   TFieldDef("bo_descricao"), TFieldDef("bo_baixa").FixedChar(), TFieldDef("bo_sta").FixedChar(),
                   TFieldDef("bo_lanc_caixa").FixedChar(), TFieldDef("bo_cartvardel"),
                   TFieldDef("cart_descricao").NoUpdate()},
                  &UsOcorrencia),
      DsOcorrencia(&QOcorrencia, false)
{
    const auto edit = [this](const char* nome) { return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)); };
    EditOcorrencia = edit("EditOcorrencia");
    EditDescricao = edit("EditDescricao");
    EditLancaCaixa = edit("EditLancaCaixa");
    EditBaixaDoc = edit("EditBaixaDoc");
    EditSta = edit("EditSta");
    EditCarteira = edit("EditCarteira");
    EditCarteiraBanco = edit("EditCarteiraBanco");
    GroupBoxOcorrencia = Componentes.Controle<QGroupBox>(QStringLiteral("GroupBoxOcorrencia"));
    QOcorrencia.Name = QStringLiteral("QOcorrencia");
    // Set before the first open at the end of the constructor, so that edits to the list stay in
    // memory until ApplyUpdates.
    QOcorrencia.SetCachedUpdates(true);
    DefinirModelo(std::make_unique<ModeloBoleto>(&DsCadastro, *this));
    DefinirAjudaBotao(this, 38);
    // The secrets: never shown, kept unless retyped, written exactly as typed.
    QueryCadastro.AfterOpen = [](TDataSet& d) {
        for (const char* nome : {"bolclientsecret", "bol_email_senha"})
            if (TField* f = d.FindField(QString::fromLatin1(nome))) {
                ProtegerCampoSegredo(*f);
                f->SetTag(1);
            }
        d.DisableControls();
        d.EnableControls();
    };
    for (QWidget* w : Componentes.Marcados(QStringLiteral("maiuscula")))
        TCompCtrl::Create(w)->FiltrarMaiuscula();
    TEventosControle::De(EditOcorrencia)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // Enter is consumed here and records the occurrence, as this is the last field of the entry.
    // Of the other keys only letters and backspace (8) pass; whether the letter is S or N is
    // checked in GravarOcorrencia.
    TEventosControle::De(EditLancaCaixa)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            GravarOcorrencia();
            return;
        }
        if (!k.isLetter() && k != QChar(8))
            k = QChar();
    };
    EditLancaCaixa->setProperty("EnterComoTab", false);
    // Leaving the group discards an entry that was not recorded with Enter.
    AoSairDoGrupo(GroupBoxOcorrencia, [this] { LimparOcorrencia(); });
    if (auto* g = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridOcorrencia"))) {
        g->SetDataSource(&DsOcorrencia);
        g->OnDblClick = [this](TDBGrid&) { DBGridOcorrenciaDblClick(); };
        // The grid only shows the rows; they are changed through the edits, so the checks of
        // GravarOcorrencia apply to each of them.
        g->SetReadOnly(true);
    }
    abrirOcorrencias();
    // Called by hand so that the occurrence group and the e-mail controls start out matching the
    // dataset's state, now that GroupBoxOcorrencia is set.
    DsCadastroStateChange(DsCadastro);
}

// With no setting to show, the list is opened for bank 0 instead of being left closed, so the grid
// keeps an open dataset.
void TFormBoleto::abrirOcorrencias()
{
    QOcorrencia.Close();
    QOcorrencia.Open(QueryCadastro.Active() && !QueryCadastro.IsEmpty() ? QueryCadastro[u"bolcodban"].AsInteger() : 0);
}

void TFormBoleto::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    // A save: occurrences its transaction wrote are confirmed; those of a setting with nothing else changed are
    // written now, in a transaction of their own.
    if (std::exchange(m_gravando, false)) {
        // Both flags are cleared as they are read, so the next scroll counts as plain movement. If
        // AntesAplicar already wrote the rows, the exchange gives true and the second write is
        // skipped; if only occurrences changed, it gives false and they are written here.
        if (!std::exchange(m_ocorrenciasAplicadas, false) && QOcorrencia.UpdatesPending())
            TControleTransacao::Executar(this, [&] { QOcorrencia.ApplyUpdates(); });
        // Must come before abrirOcorrencias, which closes this same dataset and loads it again.
        QOcorrencia.CommitUpdates();
    }
    abrirOcorrencias();
}

void TFormBoleto::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    // The handler can be reached before the constructor has looked up its controls; the pointer is
    // null until then.
    if (!GroupBoxOcorrencia)
        return;
    const bool editando = QueryCadastro.IsEditing();
    if (editando)
        m_gravando = m_ocorrenciasAplicadas = false; // a save that failed is back in edit
    // Occurrences can be typed only while the setting is being edited, because it is the setting's
    // save that writes them.
    GroupBoxOcorrencia->setEnabled(editando);
    Componentes.Habilitar(QStringLiteral("email"), editando);
}

void TFormBoleto::LimparOcorrencia()
{
    for (QLineEdit* e : {EditOcorrencia, EditDescricao, EditLancaCaixa, EditBaixaDoc, EditSta, EditCarteira,
                         EditCarteiraBanco})
        e->clear();
    // This edit has no member of its own, so it is found by name and skipped when absent.
    if (auto* d = findChild<QLineEdit*>(QStringLiteral("EditCarteiraDes")))
        d->clear();
}

// Looks for the typed occurrence and wallet in the list and, when they are there, asks what to do
// with the row. Nothing happens while either part is blank, so a new entry simply goes on.
void TFormBoleto::CarteiraExit()
{
    const QString ocorrencia = EditOcorrencia->text().trimmed(), carteira = EditCarteira->text().trimmed();
    if (ocorrencia.isEmpty() || carteira.isEmpty() || !QOcorrencia.Active())
        return;
    // A successful Locate also leaves the list on the row found, and both the copying into the
    // edits and the Delete below work on that current row.
    if (!QOcorrencia.Locate(QStringLiteral("bo_ocorrencia;bo_carteira"), QVariantList{ocorrencia, carteira}))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditDescricao->setText(QOcorrencia[u"bo_descricao"].AsString());
        EditBaixaDoc->setText(QOcorrencia[u"bo_baixa"].AsString());
        EditSta->setText(QOcorrencia[u"bo_sta"].AsString().trimmed());
        EditLancaCaixa->setText(QOcorrencia[u"bo_lanc_caixa"].AsString());
        EditCarteiraBanco->setText(QOcorrencia[u"bo_cartvardel"].AsString());
        if (auto* d = findChild<QLineEdit*>(QStringLiteral("EditCarteiraDes")))
            d->setText(Lookups::CarteiraTitulo.Descricao(QOcorrencia[u"bo_cartvardel"].AsInteger()));
        EditOcorrencia->setFocus();
        return;
    }
    // The row leaves only the list in memory until the setting is saved. Every answer other than
    // mrAlterar ends by clearing the edits.
    if (r == QLatin1String("mrExcluir"))
        QOcorrencia.Delete();
    LimparOcorrencia();
}

void TFormBoleto::DBGridOcorrenciaDblClick()
{
    if (!QueryCadastro.IsEditing() || !QOcorrencia.Active() || QOcorrencia.IsEmpty())
        return;
    // Both parts of the key are filled first, because CarteiraExit reads them from the edits and
    // finds the row again by them. They are trimmed since fixed-length columns can carry trailing
    // blanks.
    EditCarteira->setText(QOcorrencia[u"bo_carteira"].AsString().trimmed());
    EditOcorrencia->setText(QOcorrencia[u"bo_ocorrencia"].AsString().trimmed());
    CarteiraExit();
}

// The checks run one by one, and the first that fails shows its message, puts the focus on its
// edit and leaves the list untouched. The row is written only after all have passed, so a refused
// entry can be corrected and sent again with Enter.
void TFormBoleto::GravarOcorrencia()
{
    // The messages hold accented letters, so they are decoded as UTF-8; read as Latin-1, each such
    // letter would show as two characters.
    const auto recusar = [](QLineEdit* e, const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        e->setFocus();
    };
    const auto texto = [](QLineEdit* e) { return e->text().trimmed(); };
    if (texto(EditOcorrencia).isEmpty())
        return recusar(EditOcorrencia, "Informe a Ocorrencia.");
    if (texto(EditCarteira).isEmpty())
        return recusar(EditCarteira, "Informe a Carteira da Ocorrência.");
    if (texto(EditDescricao).isEmpty())
        return recusar(EditDescricao, "Informe a Descrição da Ocorrência.");
    if (texto(EditCarteiraBanco).isEmpty())
        return recusar(EditCarteiraBanco,
                       "Informe a Carteira interna do sistema Tavoren que será aplicada ao documento.");
    const QString baixa = texto(EditBaixaDoc).toUpper();
    if (baixa != QLatin1String("S") && baixa != QLatin1String("N"))
        return recusar(EditBaixaDoc, "Informe se essa Ocorrência Baixa o documento S/N.");
    // An occurrence that settles the title has the status "BA" whatever was typed. This comes
    // before the check for an empty status, so the user must fill it in only when the answer is N.
    if (baixa == QLatin1String("S"))
        EditSta->setText(QStringLiteral("BA"));
    if (texto(EditSta).isEmpty())
        return recusar(EditSta, "Informe o Status futuro do documento quando atingido por essa Ocorrência.");
    const QString caixa = texto(EditLancaCaixa).toUpper();
    if (caixa != QLatin1String("S") && caixa != QLatin1String("N"))
        return recusar(EditLancaCaixa, "Informe se essa Ocorrência Lança no caixa S/N.");
    // Text that is not a number becomes 0, and the lookup then decides whether such a wallet
    // exists.
    const int portfolio = texto(EditCarteiraBanco).toInt();
    if (!Lookups::CarteiraTitulo.Existe(portfolio))
        return recusar(EditCarteiraBanco, "Código \"Carteira Banco\" inexistente!");

    // Occurrence and wallet identify a row within the bank's list: typing a pair already listed
    // changes that row, and any other pair adds one. This keeps the pair from being listed twice.
    if (QOcorrencia.Locate(QStringLiteral("bo_ocorrencia;bo_carteira"),
                           QVariantList{texto(EditOcorrencia), texto(EditCarteira)}))
        QOcorrencia.Edit();
    else
        QOcorrencia.Append();
    // In a new setting the bank may still change after this; AntesAplicar then moves the row to
    // the bank finally saved.
    QOcorrencia[u"bo_ban_codigo"].SetAsInteger(QueryCadastro[u"bolcodban"].AsInteger());
    QOcorrencia[u"bo_ocorrencia"].SetAsString(texto(EditOcorrencia));
    QOcorrencia[u"bo_carteira"].SetAsString(texto(EditCarteira));
    QOcorrencia[u"bo_descricao"].SetAsString(texto(EditDescricao));
    QOcorrencia[u"bo_baixa"].SetAsString(baixa);
    QOcorrencia[u"bo_sta"].SetAsString(texto(EditSta).toUpper());
    QOcorrencia[u"bo_lanc_caixa"].SetAsString(caixa);
    QOcorrencia[u"bo_cartvardel"].SetAsInteger(portfolio);
    // Filled in by hand because the subselect does not run again for a row held in memory; it
    // serves the grid and is not written to the table.
    QOcorrencia[u"cart_descricao"].SetAsString(Lookups::CarteiraTitulo.Descricao(portfolio));
    QOcorrencia.Post();
    LimparOcorrencia();
    EditOcorrencia->setFocus();
}

void TFormBoleto::bbLogoClick()
{
    EscolherArquivo(Componentes.Controle<QWidget>(QStringLiteral("bol_arq_logo")),
                    QStringLiteral("Arquivos BMP (*.bmp)|*.bmp|Todos os Arquivos (*.*)|*.*"),
                    QStringLiteral("Selecione o Logo"));
}

} // namespace tavoren
