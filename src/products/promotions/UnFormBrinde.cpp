/*
 * Runs the gift campaign screen over three datasets: the campaign row and its two product lists.
 * The toolbar handlers move the screen between consulting, inserting and altering through
 * DefinirEstado, which enables or blocks the controls. Moving QueryPromo to another row leads to
 * MostrarCampanha, which reopens both lists for the campaign shown. The lists share one set of
 * routines, told apart by a TListaProdutos holding edits, dataset and column names. Changes wait
 * in the datasets until tbGravarClick puts the campaign number on the rows and applies the three
 * together, while a deletion runs its own statements.
 */
#include "UnFormBrinde.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// The composed name of one sale packaging of the product: segment, brand and sub-segment.
const char* const kDescricaoProduto =
    "Select cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as Descrição from pro join seg on "
    "segcod=prosegcod join est on estprocod=procod join uve on estprocod=uveestprocod and "
    "estempparcod=uveestempparcod join sseg on ssegcod=uvessegcod and uvecom='S' join marcas on "
    "marcascod=promarcascod where estprocod=:0 limit 1";

// The joins are inner joins, so a product without its segment, brand or a sale packaging
// (uvecom='S') yields no row. With several sale packagings, limit 1 keeps the result to one value.
// The calculated fields of both lists call this for their records, so a long list means many small
// queries.
QString descricaoProduto(int produto)
{
    return AbrirConsultaValor(QString::fromUtf8(kDescricaoProduto), produto).toString();
}

} // namespace

// The order of the steps matters. The datasets get their update objects and calculated fields
// before the components are built on their data sources, the two TListaProdutos are filled after
// Construir has created the edits they point to, and DefinirEstado comes last because it looks up
// controls and reads m_direitos.
TFormBrinde::TFormBrinde(QWidget* parent)
    : TFormBase(parent), QueryPromo(QStringLiteral("select * from promo where promo_id=:0")),
      QueryPromoi(QStringLiteral("select * from promoi where promoi_promo_id=:0"),
                  {TFieldDef("Descri").Calculated(TFieldType::ftString, 254)}),
      QueryPromob(QStringLiteral("select * from promob where promob_promo_id=:0"),
                  {TFieldDef("Des").Calculated(TFieldType::ftString, 254)}),
      Dspromo(&QueryPromo, false), DsPromoi(&QueryPromoi, false), DsPromob(&QueryPromob, false)
{
    DefinirAjuda(this, 63);
    setObjectName(QStringLiteral("FormBrinde"));
    QueryPromo.Name = QStringLiteral("QueryPromo");
    QueryPromoi.Name = QStringLiteral("QueryPromoi");
    QueryPromob.Name = QStringLiteral("QueryPromob");
    // With cached updates, a Post on these datasets stays in memory: tbGravarClick sends the
    // changes to the database and Escape drops them.
    for (TQuery* q : {&QueryPromo, &QueryPromoi, &QueryPromob})
        q->SetCachedUpdates(true);
    // The campaign writes the columns that changed, by its old key; a list's row is one product of one campaign.
    m_gravacaoPromo = TUpdateSQL::Table(QStringLiteral("promo"), {QStringLiteral("promo_id")}, true);
    // The dataset is given the address of the update object, which is why the three are members
    // living as long as the form and not locals of this constructor.
    QueryPromo.SetUpdateObject(&m_gravacaoPromo);
    m_gravacaoPromoi = TUpdateSQL::Table(QStringLiteral("promoi"),
                                         {QStringLiteral("promoi_promo_id"), QStringLiteral("promoi_procod")});
    m_gravacaoPromob = TUpdateSQL::Table(QStringLiteral("promob"),
                                         {QStringLiteral("promob_promo_id"), QStringLiteral("promob_procod")});
    QueryPromoi.SetUpdateObject(&m_gravacaoPromoi);
    QueryPromob.SetUpdateObject(&m_gravacaoPromob);
    // promoi holds the product's code but no text, so the grid's description is worked out from
    // promoi_procod when the dataset calculates its fields. The field's 254 characters match the
    // cast in kDescricaoProduto.
    QueryPromoi.OnCalcFields = [](TDataSet& d) { d[u"Descri"].SetAsString(descricaoProduto(d[u"promoi_procod"].AsInteger())); };
    QueryPromob.OnCalcFields = [](TDataSet& d) { d[u"Des"].SetAsString(descricaoProduto(d[u"promob_procod"].AsInteger())); };

    // The names promo, promoi and promob are the ones the screen declaration uses for its fields
    // and grids. A name changed here has to change there too.
    Componentes.Construir(AreaCliente(), DeclaracaoFormBrinde(),
                          {{"promo", &Dspromo}, {"promoi", &DsPromoi}, {"promob", &DsPromob}});
    for (QDateEdit* d : {Dti, Dtf}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    // The values follow the member order of TListaProdutos, and the last {} leaves CodigoEntrada
    // empty. Edit3, hidden on the screen, takes the packaging; Edit6 does the same for the other
    // list.
    Devidos = {EditProReqCod, Edit3, EditProReqDes, Componentes.Controle<QToolButton>(QStringLiteral("bbProreq")),
               &QueryPromoi, QStringLiteral("promoi_promo_id"), QStringLiteral("promoi_procod"), {}};
    Bonificados = {EditProOfeCod, Edit6, EditProOfeDes, Componentes.Controle<QToolButton>(QStringLiteral("bbProOfe")),
                   &QueryPromob, QStringLiteral("promob_promo_id"), QStringLiteral("promob_procod"), {}};
    LigarLista(Devidos, DBGridProReq);
    LigarLista(Bonificados, DBGridProOfe);
    for (const char* nome : {"DBEdit1", "DBEdit2", "DBEdit3"}) {
        QWidget* w = Componentes.Controle<QWidget>(QLatin1String(nome));
        TEventosControle::De(w)->OnEnter = [](QWidget* s) { DestacarCorCampo(s); };
        TEventosControle::De(w)->OnExit = [](QWidget* s) { RestaurarCorCampo(s); };
    }
    QueryPromo.OnNewRecord = [](TDataSet& d) { d[u"promo_des"].SetAsString(QString()); };
    // The lists, the dates and the code label are not tied to the campaign row by themselves, so
    // each scroll of QueryPromo has to bring them in line.
    QueryPromo.AfterScroll = [this](TDataSet&) { MostrarCampanha(); };
    m_direitos = ObterPermissoesTela();
    DefinirEstado(TEstado::Consulta);
}

// Wires one list's code edit, search button and grid. The handlers keep the address of l, so it
// has to be one of the form's own members, Devidos or Bonificados; a local object would be gone by
// the time an event runs. Call it once per list, since a second call would connect the signals
// twice.
void TFormBrinde::LigarLista(TListaProdutos& l, TDBGrid* grade)
{
    grade->SetReadOnly(true);
    TListaProdutos* lista = &l;
    auto* eventos = TEventosControle::De(l.Codigo);
    eventos->OnEnter = [lista](QWidget* s) {
        DestacarCorCampo(s);
        // The code found on entering is kept so that OnExit can tell whether it changed: entering
        // with 120 and leaving with 120 runs no check, leaving with 121 does.
        lista->CodigoEntrada = RemoverZerosEsquerda(lista->Codigo->text().trimmed());
    };
    eventos->OnExit = [this, lista](QWidget* s) {
        RestaurarCorCampo(s);
        // The result of the check is not used here, so a code that was not found does not hold the
        // focus. AdicionarProduto asks again while the packaging is empty.
        if (RemoverZerosEsquerda(lista->Codigo->text().trimmed()) != lista->CodigoEntrada)
            ConferirProduto(*lista);
    };
    // A code typed anew leaves no description or packaging of the one before.
    connect(l.Codigo, &QLineEdit::textEdited, this, [lista] {
        // textEdited is sent when the user types, not on setText or clear, so a code put in by the
        // program keeps its description. The emptied packaging is also what makes AdicionarProduto
        // run the check for the new code.
        lista->Embalagem->clear();
        lista->Descricao->clear();
    });
    eventos->OnKeyPress = [this, lista](QWidget* s, QChar& Key) {
        if (Key == QLatin1Char(' ')) {
            // A space calls up the product search instead of being typed. The key is cleared
            // afterwards so that no blank gets into the code.
            AcionarPesquisaEspaco(s, Key, nullptr, lista->Botao);
            Key = QChar();
            return;
        }
        // Enter (13) has to be handled before the filter below, which lets through digits, the
        // comma and backspace (8) and would discard it.
        if (Key == QChar(13)) {
            Key = QChar();
            AdicionarProduto(*lista);
            return;
        }
        if (!(Key.isDigit() || Key == QLatin1Char(',') || Key == QChar(8)))
            Key = QChar();
    };
    connect(l.Botao, &QToolButton::clicked, this, [lista] {
        MostrarPesquisaControles({lista->Codigo, lista->Embalagem, lista->Descricao}, {},
                                 Lookups::EmbalagemVendaEmpresa.Listagem(), false, true, true);
    });
    grade->OnDblClick = [this, lista](TDBGrid&) { TratarRegistroExistente(*lista); };
}

bool TFormBrinde::ConferirProduto(TListaProdutos& l)
{
    // The search button has no caption: the typed code is a bar code of a sale packaging.
    return ValidarProdutoEmbalagem(l.Codigo, l.Embalagem, QString(), Lookups::EmbalagemVendaEmpresa.Listagem(),
                                   {l.Descricao});
}

// Puts the product of l's code edit into l's list. The tests run in order: an empty code, a code
// whose packaging is still empty and so needs the check, then the state. In Consulta the product
// may thus be checked, but nothing is written.
void TFormBrinde::AdicionarProduto(TListaProdutos& l)
{
    if (l.Codigo->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        l.Codigo->setFocus();
        return;
    }
    // Only a product the check found goes into a list.
    if (l.Embalagem->text().trimmed().isEmpty() && !ConferirProduto(l))
        return;
    if (m_estado == TEstado::Consulta)
        return;
    // Read after the check and not before, because ConferirProduto is handed this edit and may
    // change its text.
    const int produto = l.Codigo->text().trimmed().toInt();
    TQuery& q = *l.Lista;
    // A row is identified by campaign and product together, so a product already listed is edited
    // in place. Adding 120 twice leaves one row for 120.
    if (q.Locate(l.Produto, produto))
        q.Edit();
    else
        q.Append();
    q[l.Produto].SetAsInteger(produto);
    // While a campaign is being inserted it may have no number yet. tbGravarClick later replaces
    // what is written here with the number given at saving.
    q[l.Campanha].SetAsInteger(QueryPromo[u"promo_id"].AsInteger());
    q.Post();
    l.Codigo->setFocus();
    // The edits of both lists are emptied, whichever one received the product. CodigoEntrada goes
    // with them: an edit that kept the focus would otherwise compare its empty text with the old
    // code on leaving and start a check.
    for (TListaProdutos* lista : {&Devidos, &Bonificados}) {
        lista->Codigo->clear();
        lista->Embalagem->clear();
        lista->Descricao->clear();
        lista->CodigoEntrada.clear();
    }
}

// Works on the row the list is positioned on. A deletion is made in the cached dataset, so it
// reaches the table when the campaign is saved and is dropped if the operation is cancelled.
void TFormBrinde::TratarRegistroExistente(TListaProdutos& l)
{
    TQuery& q = *l.Lista;
    if (m_estado == TEstado::Consulta || !q.Active() || q.IsEmpty())
        return;
    const QString resposta = PerguntarRegistroExistente();
    const QString codigo = q[l.Produto].AsString();
    if (resposta == QLatin1String("mrAlterar")) {
        l.Codigo->setText(codigo);
        // The two lists name their calculated description differently, Descri and Des, and the
        // campaign column tells which list this is.
        l.Descricao->setText(q[l.Campanha == QLatin1String("promoi_promo_id") ? u"Descri" : u"Des"].AsString());
        l.Codigo->setFocus();
    } else if (resposta == QLatin1String("mrExcluir")) {
        q.Delete();
    } else {
        l.Codigo->setText(codigo);
        l.Embalagem->clear();
        l.Codigo->setFocus();
    }
}

// Campaign 0 stands for one not saved yet. Saving replaces a number of 0 or less with one from the
// sequence, so opening with 0 is the way to get lists without rows.
void TFormBrinde::AbrirListas(int campanha)
{
    QueryPromoi.Open(QVariantList{campanha});
    QueryPromob.Open(QVariantList{campanha});
}

// Brings the lists, the dates and the code label in line with QueryPromo's current row. It runs
// from AfterScroll and is also called after a search, a save and a clearing, so it has to accept
// repeated calls and a closed dataset, for which the label is blank.
void TFormBrinde::MostrarCampanha()
{
    const bool mostrada = QueryPromo.Active() && !QueryPromo.IsEmpty();
    const int campanha = mostrada ? QueryPromo[u"promo_id"].AsInteger() : 0;
    // A row being inserted is left out: it has no dates of its own yet, and tbNovoClick opens the
    // lists for it. The date edits keep what they show.
    if (mostrada && QueryPromo.State() != TDataSetState::dsInsert) {
        AbrirListas(campanha);
        Dti->setDate(QueryPromo[u"promo_dini"].AsDate());
        Dtf->setDate(QueryPromo[u"promo_dfim"].AsDate());
    }
    PanelCodigo->setText(campanha > 0 ? QStringLiteral(" Código => ") + QString::number(campanha) : QString());
}

// Sets the state and the controls that depend on it. It reads QueryPromo at the moment of the
// call, so the dataset has to be in place first. With campaign 12 shown in Consulta, tbAlterar and
// tbExcluir follow the user's rights and tbGravar is off; in Alteracao tbGravar is on and the
// other four buttons set here are off.
void TFormBrinde::DefinirEstado(TEstado e)
{
    m_estado = e;
    const bool editando = e != TEstado::Consulta;
    const bool mostrada = QueryPromo.Active() && !QueryPromo.IsEmpty() && QueryPromo[u"promo_id"].AsInteger() > 0;
    for (TListaProdutos* l : {&Devidos, &Bonificados}) {
        l->Codigo->setEnabled(editando);
        l->Botao->setEnabled(editando);
    }
    Componentes.Controle<QWidget>(QStringLiteral("tbNovo"))->setEnabled(!editando && m_direitos.Inserir);
    Componentes.Controle<QWidget>(QStringLiteral("tbAlterar"))->setEnabled(!editando && mostrada && m_direitos.Alterar);
    Componentes.Controle<QWidget>(QStringLiteral("tbGravar"))->setEnabled(editando);
    Componentes.Controle<QWidget>(QStringLiteral("tbExcluir"))->setEnabled(!editando && mostrada && m_direitos.Excluir);
    Componentes.Controle<QWidget>(QStringLiteral("tbBuscar"))->setEnabled(!editando);
    for (const char* nome : {"DBEdit1", "DBEdit2", "DBEdit3"})
        if (auto* edit = Componentes.Controle<QLineEdit>(QLatin1String(nome)))
            edit->setReadOnly(!editando);
    Dti->setEnabled(editando);
    Dtf->setEnabled(editando);
}

// The datasets are closed first, so that MostrarCampanha and DefinirEstado find no campaign: the
// label goes blank and altering and deleting are disabled. The date edits keep their last values.
void TFormBrinde::LimparTela()
{
    QueryPromo.Close();
    QueryPromoi.Close();
    QueryPromob.Close();
    for (TListaProdutos* l : {&Devidos, &Bonificados}) {
        l->Codigo->clear();
        l->Embalagem->clear();
        l->Descricao->clear();
    }
    MostrarCampanha();
    DefinirEstado(TEstado::Consulta);
}

void TFormBrinde::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // The date comes from the server, so the workstation's clock has no say in the dates proposed.
    const QDate hoje = ObterDataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
}

void TFormBrinde::tbNovoClick()
{
    // The dataset has to be open before Insert; the 0 opens it without bringing a numbered
    // campaign along.
    QueryPromo.Open(QVariantList{0});
    QueryPromo.Insert();
    // MostrarCampanha skips a row being inserted, so without this call the lists would still hold
    // the products of the campaign shown before.
    AbrirListas(0);
    DefinirEstado(TEstado::Insercao);
    Componentes.Controle<QWidget>(QStringLiteral("DBEdit1"))->setFocus();
}

void TFormBrinde::tbAlterarClick()
{
    if (!QueryPromo.Active() || QueryPromo.IsEmpty())
        return;
    QueryPromo.Edit();
    DefinirEstado(TEstado::Alteracao);
    Componentes.Controle<QWidget>(QStringLiteral("DBEdit1"))->setFocus();
}

// Saves in a fixed order: the checks, the campaign's fields, the campaign number on the rows of
// both lists, then one apply for the three datasets. The rows can be numbered only once a new
// campaign has drawn its number.
void TFormBrinde::tbGravarClick()
{
    if (m_estado == TEstado::Consulta || !QueryPromo.IsEditing())
        return;
    Componentes.Controle<QWidget>(QStringLiteral("tbGravar"))->setFocus(); // a pending edit reaches its field
    const bool nova = m_estado == TEstado::Insercao;
    // The answer counts for a new campaign alone. An altered one may keep a name that camp also
    // holds.
    const bool nomeDeVenda = ExisteRegistro(QStringLiteral("select * from camp where campdes=:0 "),
                                            QueryPromo[u"promo_des"].AsString().trimmed());
    if (QueryPromoi.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Insira os produtos Requeridos"), tmInformacao);
        EditProReqCod->setFocus();
    }
    if (QueryPromob.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Insira os produtos Bonificados"), tmInformacao);
        EditProOfeCod->setFocus();
        return;
    }
    if (nova && nomeDeVenda) {
        MostrarMensagem(QStringLiteral("Ja existe uma Promoção com esse nome por favor insira outo nome"), tmInformacao);
        return;
    }
    // An EAbort raised in these steps ends the save without a message, and the screen stays in its
    // editing state.
    try {
        if (nova) {
            // A save that failed keeps its number for the next try.
            if (QueryPromo[u"promo_id"].AsInteger() <= 0)
                QueryPromo[u"promo_id"].SetAsInteger(int(ObterProximoValorSequencia(QStringLiteral("seq_promo"))));
            QueryPromo[u"promo_dcad"].SetAsDate(ObterDataHoraServidor().date());
        }
        QueryPromo[u"promo_funparcod"].SetAsInteger(Sessao().Usuario);
        QueryPromo[u"promo_dini"].SetAsDate(Dti->date());
        QueryPromo[u"promo_dfim"].SetAsDate(Dtf->date());
        QueryPromo.Post();
    } catch (const EAbort&) {
        return;
    }
    const int campanha = QueryPromo[u"promo_id"].AsInteger();
    for (TListaProdutos* l : {&Devidos, &Bonificados}) {
        TQuery& q = *l->Lista;
        const QString campo = l->Campanha;
        // Holds the list's filter off while the object lives, so rows a filter would hide get the
        // number too.
        TFiltroDesligado todos(q);
        q.VisitarRegistros([&](bool) {
            // Rows that already carry the number are not edited, so altering campaign 12 adds no
            // pending update for its unchanged products.
            if (q[campo].AsInteger() != campanha) {
                q.Edit();
                q[campo].SetAsInteger(campanha);
                q.Post();
            }
        });
    }
    try {
        // The campaign and both lists, or nothing.
        TControleTransacao::AplicarAtualizacoes(this, {&QueryPromo, &QueryPromoi, &QueryPromob});
    } catch (const std::exception& e) {
        // Post has already ended the edit, and tbGravarClick returns at once unless QueryPromo is
        // editing. Opening the edit again lets the user correct the data and save once more.
        QueryPromo.Edit();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarCampanha();
    DefinirEstado(TEstado::Consulta);
}

void TFormBrinde::tbExcluirClick()
{
    const int campanha = QueryPromo.Active() && !QueryPromo.IsEmpty() ? QueryPromo[u"promo_id"].AsInteger() : 0;
    if (campanha > 0
        && MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse Promoção?"), tmConfirmacao) == mrYes) {
        try {
            TControleTransacao::Executar(this, [&] {
                // The rows of both lists go before the campaign, so at no step does one refer to a
                // campaign already removed. These statements bypass the open datasets, which
                // LimparTela closes afterwards.
                ExecutarComando(QStringLiteral("delete from promoi where promoi_promo_id=:0 "), campanha);
                ExecutarComando(QStringLiteral("delete from promob where promob_promo_id=:0 "), campanha);
                ExecutarComando(QStringLiteral("delete from promo where promo_id=:0"), campanha);
            });
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    LimparTela();
}

void TFormBrinde::tbBuscarClick()
{
    if (!MostrarPesquisaDataSource(
            TConsultaBusca("select promo_id,promo_des from promo where promo_des like :0 order by promo_des"),
            &Dspromo, nullptr, true))
        return;
    MostrarCampanha();
    DefinirEstado(TEstado::Consulta);
    Componentes.Controle<QWidget>(QStringLiteral("DBEdit1"))->setFocus();
}

void TFormBrinde::tbListagemClick()
{
    MostrarListagemImpressao(&Dspromo, QStringLiteral("Promocao"),
                             QStringLiteral("select promo_id,promo_des from promo order by promo_des"));
}

void TFormBrinde::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_estado != TEstado::Consulta) {
        // Cleared before the question, so that Escape goes no further even when the user chooses
        // to continue. In Consulta, Escape is left to the base form.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        const bool nova = m_estado == TEstado::Insercao;
        // Cancel ends the edit open on the campaign row, and CancelUpdates then discards what was
        // already posted to memory. After a cancelled insertion there is no campaign left to show,
        // so the screen is cleared; after a cancelled change it stays on its campaign.
        QueryPromo.Cancel();
        QueryPromo.CancelUpdates();
        QueryPromoi.CancelUpdates();
        QueryPromob.CancelUpdates();
        if (nova)
            LimparTela();
        else
            DefinirEstado(TEstado::Consulta);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormBrinde::FormKeyPress(QChar& Key)
{
    // Enter in a code edit adds its product (its own handler); in the descriptions it stays.
    QWidget* foco = focusWidget();
    if (Key == QChar(13) && (foco == EditProReqCod || foco == EditProOfeCod || foco == EditProReqDes
                             || foco == EditProOfeDes))
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormBrinde::FormClose(TCloseAction& Action)
{
    // The question is put through FecharTela only while inserting or altering. If it answers
    // false, caNone keeps the form open and the lists stay open with their pending rows.
    if (m_estado != TEstado::Consulta && !FecharTela(this, &QueryPromo)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryPromoi.Close();
    QueryPromob.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
