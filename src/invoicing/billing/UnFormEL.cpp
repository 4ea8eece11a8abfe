/*
 * Runs the editing of a number sequence as a master record (QueryEL) with its detail rows
 * (QueryEOL), both holding changes in memory. Scrolling the master reopens the detail for the same
 * company and layout, and a state change of the master decides which buttons and edits are open.
 * The entry line writes into QueryEOL while QueryEL is in edit or insert. tbGravarClick then
 * stores both, dropping the master's cached edit and reading the row back. Leaving an edit by key
 * or by closing must also discard the pending detail rows, since they are cached apart from the
 * master.
 */
#include "UnFormEL.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "platform/PgConnection.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

TFormEL::TFormEL(QWidget* parent)
    : TFormBase(parent),
      QueryEL("select * from el where ellaycod  = :0 and elempparcod = :1"),
      QueryEOL("select *\nfrom eol\nwhere eolempparcod =:0 and eollaycod =:1\norder by eolopnfcod",
               {TFieldDef("opnfdes").Calculated(TFieldType::ftString, 254).DisplayLabel(QStringLiteral("Descrição"))}),
      UsEOL(TUpdateSQL::Table(QStringLiteral("eol"), {QStringLiteral("eolempparcod"), QStringLiteral("eolopnfcod")})),
      DsEL(&QueryEL, false), DsEOL(&QueryEOL, false)
{
    // The data sets are set up before Construir, which receives their data sources, and the event
    // handlers are in place before the first Open.
    QueryEL.Name = QStringLiteral("QueryEL");
    QueryEOL.Name = QStringLiteral("QueryEOL");
    // The sequence's own row is written by the numbering function alone: it stays in memory until Gravar.
    QueryEL.SetCachedUpdates(true);
    // Rows added, changed or deleted in the grid stay in memory, so giving up the edit can undo
    // them; UsEOL turns them into statements on eol, keyed by company and operation, when
    // ApplyUpdates runs.
    QueryEOL.SetCachedUpdates(true);
    QueryEOL.SetUpdateObject(&UsEOL);
    QueryEL.OnNewRecord = [](TDataSet& d) {
        // Layout 0 stands for "not chosen yet": Layout() then gives 0 and tbGravarClick refuses
        // the record until a layout is typed.
        d[u"ellaycod"].SetAsInteger(0);
        d[u"elempparcod"].SetAsInteger(Sessao().Empresa);
        d[u"elnfnum"].SetAsInteger(0);
        d[u"elnfserie"].SetAsString(QString());
    };
    QueryEL.AfterScroll = [this](TDataSet&) { QueryELAfterScroll(); };
    // The description is not a column of eol: it is looked up with a query of its own each time
    // the calculated fields of a row are computed.
    QueryEOL.OnCalcFields = [](TDataSet& d) {
        d[u"opnfdes"].SetAsString(
            AbrirConsultaValor(QStringLiteral(" select opnfdes from opnf where opnfcod = :0"), d[u"eolopnfcod"].AsInteger())
                .toString());
    };
    QueryEL.Open(QVariantList{0, 0});
    QueryEOL.Open(QVariantList{0, 0});

    Componentes.Construir(AreaCliente(), DeclaracaoFormEL(), {{"el", &DsEL}, {"eol", &DsEOL}});
    setWindowTitle(QStringLiteral("Sequencia de notas fiscais"));
    // These controls exist once Construir has run, and they are found by the names given in
    // DeclaracaoFormEL; renaming one there without changing it here breaks the pointers used
    // below.
    bbEOL = Componentes.Controle<QToolButton>(QStringLiteral("bbEOL"));
    bbLay = Componentes.Controle<QToolButton>(QStringLiteral("bbLay"));
    EditEolDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditEolDes"));
    Panel1 = Componentes.Controle<QWidget>(QStringLiteral("Panel1"));
    DBGridCP = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP"));
    DBGridCP->SetReadOnly(true);
    tbExcluir->setEnabled(false);

    // The operation's code is digits only; leaving it with a valid code looks for it among the listed ones.
    auto* eventos = TEventosControle::De(EditCodOPNF);
    // The handler already on the edit is kept and run first, because EditCodOPNFExit reads the
    // description in EditEolDes and must see what that handler left there.
    auto saida = eventos->OnExit;
    eventos->OnExit = [this, saida](QWidget* w) {
        if (saida)
            saida(w);
        EditCodOPNFExit();
    };
    TEventosControle::De(EditVCPF)->OnKeyPress = [this](QWidget*, QChar& Key) { EditVCPFKeyPress(Key); };
    DBGridCP->OnDblClick = [this](TDBGrid&) { DBGridCPDblClick(); };
    connect(&DsEL, &TDataSource::stateChanged, this, [this] { DsELStateChange(); });
    // Moving between two edits of Panel1, as from EditCodOPNF to EditVCPF, does not count as
    // leaving; going to the grid does, and so does losing focus to no widget at all (agora null).
    VigiarFoco(this, [this](QWidget* antes, QWidget* agora) {
        if (antes && Panel1->isAncestorOf(antes) && !(agora && Panel1->isAncestorOf(agora)))
            Panel1Exit();
    });

    // Both flags start false, so the state must be applied again after the rights are read;
    // otherwise Novo and Alterar would stay disabled until the next state change.
    const TPermissoesTela direitos = ObterPermissoesTela();
    m_inserir = direitos.Inserir;
    m_alterar = direitos.Alterar;
    DsELStateChange();
}

TFormEL::~TFormEL() = default;

int TFormEL::Layout() const
{
    return QueryEL.Active() && !QueryEL.IsEmpty() ? QueryEL[u"ellaycod"].AsInteger() : 0;
}

// Covers both inserting and changing; it follows the master alone, so a QueryEOL row in edit does
// not count.
bool TFormEL::Editando() const
{
    return QueryEL.IsEditing();
}

void TFormEL::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryEL);
    if (!QueryEL.Active())
        QueryEL.Open(QVariantList{0, 0});
    DsELStateChange();
}

void TFormEL::FormClose(TCloseAction& Action)
{
    // Taken before FecharTela, which can end the edit: afterwards the state would no longer tell
    // that there were detail rows to give up.
    const bool editando = Editando();
    // A false result keeps the screen open with the edit and its pending rows untouched.
    if (!FecharTela(this, &QueryEL)) {
        Action = TCloseAction::caNone;
        return;
    }
    // Given up (No): the operation rows typed since the last save go with it.
    if (editando && QueryEOL.UpdatesPending())
        QueryEOL.CancelUpdates();
    QueryEOL.Close();
    TFormBase::FormClose(Action);
}

void TFormEL::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The state is compared before and after the common key handling: when a key ended the edit
    // with detail rows still pending, these are dropped and the detail is reopened, so the grid
    // shows what is stored.
    const bool editando = Editando();
    TratarTeclasFormulario(&QueryEL, Key, Shift, this);
    if (editando && !Editando() && QueryEOL.UpdatesPending()) {
        QueryEOL.CancelUpdates();
        QueryELAfterScroll();
    }
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

void TFormEL::FormKeyPress(QChar& Key)
{
    // Enter moves on everywhere but in "Vende Para CPF", where it adds the row.
    if (Key == QChar(13) && focusWidget() == EditVCPF)
        return;
    TFormBase::FormKeyPress(Key);
}

// Sets each button and edit from the state of QueryEL. The layout opens on insert alone, since it
// is part of the key; changing a stored sequence reaches number, series and operations. Alterar
// also needs a record with a layout above 0.
void TFormEL::DsELStateChange()
{
    const bool editando = Editando();
    const bool inserindo = QueryEL.State() == TDataSetState::dsInsert;
    const bool temRegistro = Layout() > 0;
    tbNovo->setEnabled(!editando && m_inserir);
    tbAlterar->setEnabled(!editando && m_alterar && temRegistro);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbExcluir->setEnabled(false);
    DBEditLayout->setReadOnly(!inserindo);
    bbLay->setEnabled(inserindo);
    DBEditNumero->setReadOnly(!editando);
    DBEditSerie->setReadOnly(!editando);
    for (QWidget* w : {static_cast<QWidget*>(EditCodOPNF), static_cast<QWidget*>(EditVCPF)})
        w->setEnabled(editando);
    bbEOL->setEnabled(editando);
    MostrarEstadoStatus(*StatusBar1, QueryEL.State());
}

void TFormEL::QueryELAfterScroll()
{
    MostrarCodigoRegistro(this, QueryEL);
    // The number as it was read, kept apart from what the user types. With a sequence read at 120
    // and changed to 200, tbGravarClick passes 200 as the new number and 120 as the one to check
    // against.
    m_numeroLido = QueryEL.Active() && !QueryEL.IsEmpty() ? QueryEL[u"elnfnum"].AsInteger() : 0;
    // The detail follows the master by being reopened with its key; with no record both parameters
    // are 0. Reopening replaces the cached rows, so pending ones have to be saved or cancelled
    // before the master moves.
    QueryEOL.Close();
    QueryEOL.Open(QVariantList{QueryEL.Active() && !QueryEL.IsEmpty() ? QueryEL[u"elempparcod"].AsInteger() : 0, Layout()});
    Componentes.PreencherDescricoes(&DsEL);
}

void TFormEL::tbNovoClick()
{
    // Rows pending from an earlier edit must not be carried into the new sequence; both queries
    // are then reopened with zero keys before Append, so the new record starts with an empty grid.
    if (QueryEOL.UpdatesPending())
        QueryEOL.CancelUpdates();
    QueryEL.Close();
    QueryEL.Open(QVariantList{0, 0});
    QueryEOL.Close();
    QueryEOL.Open(QVariantList{0, 0});
    QueryEL.Append();
    DBEditLayout->setFocus();
}

void TFormEL::tbAlterarClick()
{
    if (Layout() <= 0)
        return;
    QueryEL.Edit();
    DBEditNumero->setFocus();
}

void TFormEL::tbBuscarClick()
{
    // The search text takes :0, so the company is joined to the SQL as a number. The sequence is
    // compared as text: a pattern such as 12% matches 12 and 120.
    MostrarPesquisaDataSource(
        TConsultaBusca(QStringLiteral("select ellaycod as cod,elempparcod, laydes as descrição,elnfnum as sequência from "
                                      "el join lay on ellaycod = laycod where cast(elnfnum as varchar) like :0 and "
                                      "elempparcod = ")
                       + QString::number(Sessao().Empresa) + QStringLiteral(" order by elnfnum")),
        &DsEL, nullptr, true);
}

void TFormEL::tbSairClick()
{
    close();
}

// With operation 510 stored under layout 2 while layout 1 is shown, the result is 2; stored under
// layout 1 itself, it is 0. It reads the database, so rows still pending in QueryEOL are not seen.
int TFormEL::LayoutDaOperacao(int Operacao) const
{
    return AbrirConsultaValor(QStringLiteral("select eollaycod from eol where eolempparcod = :0 and eolopnfcod = :1 "
                                             "and eollaycod <> :2"),
                              QVariantList{Sessao().Empresa, Operacao, Layout()})
        .toInt();
}

// Gives a text such as "A operação 510 - VENDA já pertence ao layout 2 - NOTA desta empresa."; the
// entry line and tbGravarClick share it.
QString TFormEL::MensagemOutroLayout(int Operacao, int Outro) const
{
    return QStringLiteral("A operação ") + QString::number(Operacao) + QStringLiteral(" - ")
           + AbrirConsultaValor(QStringLiteral("select opnfdes from opnf where opnfcod = :0"), Operacao).toString().trimmed()
           + QStringLiteral(" já pertence ao layout ") + QString::number(Outro) + QStringLiteral(" - ")
           + AbrirConsultaValor(QStringLiteral("select laydes from lay where laycod = :0"), Outro).toString().trimmed()
           + QStringLiteral(" desta empresa.");
}

void TFormEL::LimparEntrada()
{
    EditCodOPNF->clear();
    EditEolDes->clear();
    EditVCPF->clear();
}

void TFormEL::EditCodOPNFExit()
{
    const int operacao = EditCodOPNF->text().trimmed().toInt();
    // An empty description means the code was not resolved, and text that is not a number converts
    // to 0: neither goes on to the list.
    if (!Editando() || operacao <= 0 || EditEolDes->text().trimmed().isEmpty())
        return;
    CopiaEOL(operacao);
}

void TFormEL::CopiaEOL(int Operacao)
{
    // An operation not listed yet leaves the entry line as typed, to be added by Enter in
    // EditVCPF. Locate also moves QueryEOL to the row that the answers below read or delete.
    if (!QueryEOL.Locate(QStringLiteral("eolopnfcod"), Operacao))
        return;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        // The code stays in EditCodOPNF, so the next Enter in EditVCPF finds this same row and
        // edits it.
        EditVCPF->setText(QueryEOL[u"eol_vende_cpf"].AsString().trimmed());
        EditVCPF->setFocus();
        return;
    }
    if (escolha == QLatin1String("mrExcluir"))
        QueryEOL.Delete();
    LimparEntrada();
}

void TFormEL::EditVCPFKeyPress(QChar& Key)
{
    if (Key != QChar(13))
        return;
    // Enter is consumed here whether or not the row is accepted.
    Key = QChar();
    if (!Editando())
        return;
    const int operacao = EditCodOPNF->text().trimmed().toInt();
    if (operacao <= 0) {
        MostrarMensagem(QStringLiteral("Informe o código da operação."), tmAdvertencia);
        EditCodOPNF->setFocus();
        return;
    }
    const QString cpf = EditVCPF->text().trimmed().toUpper();
    if (cpf.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe se o cliente é CPF."), tmAdvertencia);
        EditVCPF->setFocus();
        return;
    }
    // An early refusal while typing; tbGravarClick repeats the check inside the transaction,
    // because another workstation may store the operation in between.
    if (const int outro = LayoutDaOperacao(operacao); outro > 0) {
        MostrarMensagem(MensagemOutroLayout(operacao, outro), tmAdvertencia);
        EditCodOPNF->setFocus();
        return;
    }
    // Looking for the operation first keeps one row for each operation in the list: typing a
    // listed code again changes its row instead of adding a duplicate.
    if (QueryEOL.Locate(QStringLiteral("eolopnfcod"), operacao)) {
        QueryEOL.Edit();
    } else {
        QueryEOL.Append();
        QueryEOL[u"eollaycod"].SetAsInteger(Layout());
        QueryEOL[u"eolempparcod"].SetAsInteger(Sessao().Empresa);
        QueryEOL[u"eolopnfcod"].SetAsInteger(operacao);
    }
    QueryEOL[u"eol_vende_cpf"].SetAsString(cpf);
    QueryEOL.Post();
    // While the flag is down Panel1Exit clears nothing; it goes up again once the focus is back on
    // the code, ready for the next operation.
    m_sairEntrada = false;
    LimparEntrada();
    EditCodOPNF->setFocus();
    m_sairEntrada = true;
}

void TFormEL::DBGridCPDblClick()
{
    if (!Editando() || !QueryEOL.Active() || QueryEOL.IsEmpty())
        return;
    const int operacao = QueryEOL[u"eolopnfcod"].AsInteger();
    EditCodOPNF->setText(QString::number(operacao));
    // The texts are filled from the row and CopiaEOL is called directly, without waiting for the
    // exit of EditCodOPNF.
    EditEolDes->setText(QueryEOL[u"opnfdes"].AsString());
    CopiaEOL(operacao);
}

void TFormEL::Panel1Exit()
{
    if (m_sairEntrada)
        LimparEntrada();
}

void TFormEL::tbGravarClick()
{
    if (!Editando())
        return;
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        // Brings what is still only in the controls into the record, so the layout, number and
        // series read below are the ones on screen.
        QueryEL.UpdateRecord();
        const bool novo = QueryEL.State() == TDataSetState::dsInsert;
        const int layout = QueryEL[u"ellaycod"].AsInteger();
        if (novo && layout <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o layout da sequência."), &QueryEL[u"ellaycod"], true);
        ValidarCamposObrigatorios(DsEL);
        const int empresa = Sessao().Empresa;
        const int numero = QueryEL[u"elnfnum"].AsInteger();
        const QString serie = QueryEL[u"elnfserie"].AsString().trimmed();
        // A new sequence's operation rows take its layout.
        if (novo) {
            // Rows typed before the layout was chosen carry 0 or an earlier choice; the guard
            // keeps the grid still while they are visited.
            TControlesDesligados guarda(QueryEOL);
            QueryEOL.VisitarRegistros([&](bool) {
                if (QueryEOL[u"eollaycod"].AsInteger() != layout) {
                    QueryEOL.Edit();
                    QueryEOL[u"eollaycod"].SetAsInteger(layout);
                    QueryEOL.Post();
                }
            });
        }
        // Sequence and operations are stored together: an exception inside the block keeps either
        // from being stored without the other.
        TControleTransacao::Executar(this, [&] {
            TDatabase& banco = TControleTransacao::ObterDatabase();
            GravarSequenciaLayoutNota(banco, empresa, layout, numero, serie, novo, m_numeroLido);
            // Under the numbering's lock: an operation another workstation put under another layout meanwhile.
            QString recusa;
            // The visit cannot be cut short, so once a refusal is set the remaining rows return at
            // once and the first conflict is the one reported.
            QueryEOL.VisitarRegistros([&](bool) {
                if (!recusa.isEmpty())
                    return;
                const int operacao = QueryEOL[u"eolopnfcod"].AsInteger();
                const int outro =
                    AbrirConsultaValor(banco,
                                       QStringLiteral("select eollaycod from eol where eolempparcod = :0 and eolopnfcod "
                                                      "= :1 and eollaycod <> :2 for update"),
                                       QVariantList{empresa, operacao, layout})
                        .toInt();
                if (outro > 0)
                    recusa = MensagemOutroLayout(operacao, outro);
            });
            if (!recusa.isEmpty())
                throw std::runtime_error(recusa.toStdString());
            if (QueryEOL.UpdatesPending())
                QueryEOL.ApplyUpdates();
        });
        // The cached rows are marked as stored after the transaction has ended, so a failure
        // leaves them pending for another try. The master's edit is cancelled because the
        // numbering function has already written it, and reopening shows the stored row.
        QueryEOL.CommitUpdates();
        QueryEL.Cancel();
        QueryEL.Close();
        QueryEL.Open(QVariantList{layout, empresa});
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const std::exception& e) {
        MostrarMensagem(pg::ServerSentences(QString::fromUtf8(e.what())), tmAdvertencia);
    }
    DsELStateChange();
}

} // namespace tavoren
