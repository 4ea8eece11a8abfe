/*
 * Maintains quantity discount policies: a header with product, packaging and dates, and bands that
 * run from one quantity to another with a percentage or a value. The base form reports changes of
 * record and state to AoMudarDeRegistro and AoMudarDeEstado, which refresh the date edits,
 * descriptions and buttons. Leaving the product edit settles the packaging, the panel edits become
 * bands through AdicionarIntervalo, and Gravar applies the header and then the bands in one
 * transaction. Between these steps m_produtoConferido remembers the product last checked and
 * m_emUso whether orders use the policy.
 */
#include "UnFormDescQtde.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

namespace {

// The company goes into %1 through QString::arg, while :0 stays for the search text. The first
// four columns line up with the edits bbProClick passes: product, packaging, then their two
// descriptions.
const char* const kListagemProduto =
    "select procod as Codigo, uvecod as EmbCod, prodes as Descricao, uvedes as Embalagem, proref as Referencia "
    "from pro join uve on uveprocod = procod join est on estprocod = uveprocod and estempparcod = %1 "
    "where prodes like :0 order by prodes";

// An empty edit counts as 0, which AdicionarIntervalo treats as not given. Text that is not a
// number throws with the text quoted, so a typing error does not pass as 0.
double Numero(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return 0;
    double v = 0;
    if (!TryStrToFloat(t, v))
        throw std::runtime_error(("'" + t + "' não é um valor numérico válido").toStdString());
    return v;
}

} // namespace

TFormDescQtde::TFormDescQtde(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMDescQtde(this))
{
    // DM is created in the initialiser list because its data sources are needed here already.
    Componentes.Construir(AreaCliente(), DeclaracaoFormDescQtde(),
                          {{"descqtde", &DM->DsDescQtde}, {"descqtdei", &DM->DsIDescQtde}});
    for (QToolButton* b : {tbImprimir, tbListagem, tbCopiar, tbAjuda})
        b->hide();
    tbAtivarDesativar =
        AdicionarBotao(QStringLiteral("tbAtivarDesativar"), {QStringLiteral("Ativar"), QStringLiteral("Desativar")});
    tbDuplicar = AdicionarBotao(QStringLiteral("tbDuplicar"), {QStringLiteral("&Duplicar")});
    // The edits to filter come from marks in the screen declaration, so a new field gets its
    // filter by being marked there, without a change here.
    for (QWidget* w : Componentes.Marcados(QStringLiteral("maiusculas")))
        TCompCtrl::Create(w)->FiltrarMaiuscula();
    for (QWidget* w : Componentes.Marcados(QStringLiteral("numerico")))
        TCompCtrl::Create(w)->FiltrarNumerico();
    const QDate hoje = ObterDataHoraServidor().date();
    DTPini->setDate(hoje);
    DTPfim->setDate(hoje);

    connect(tbNovo, &QToolButton::clicked, this, &TFormDescQtde::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormDescQtde::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormDescQtde::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormDescQtde::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormDescQtde::tbBuscarClick);
    connect(tbAtivarDesativar, &QToolButton::clicked, this, &TFormDescQtde::tbAtivarDesativarClick);
    connect(tbDuplicar, &QToolButton::clicked, this, &TFormDescQtde::tbDuplicarClick);
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridItens")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridItensDblClick(); };
    // Both callbacks are set before Inicializar, so that a change of record or state it causes
    // already reaches them. The call after it sets the buttons for the starting state in any case.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    AoMudarDeEstado(estadoAtual());
}

void TFormDescQtde::FormKeyPress(QChar& Key)
{
    // Enter in "R$ Valor" adds the band.
    if (Key == QChar(13) && focusWidget() == EditVl) {
        // The key is consumed even outside editing, so Enter in this edit does not reach the base
        // form's handling.
        Key = QChar();
        if (Editando())
            AdicionarIntervalo();
        return;
    }
    TFormCRUD::FormKeyPress(Key);
}

// ---- state and record ---------------------------------------------------------------------------------------------

void TFormDescQtde::AoMudarDeRegistro(TDataSet& DataSet)
{
    // An empty dataset and a policy not yet saved both give 0. The dates are then left as they
    // are, which lets a new policy keep the ones tbNovoClick puts in.
    const int codigo = DataSet.IsEmpty() ? 0 : DataSet[u"dqcod"].AsInteger();
    if (codigo > 0) {
        DTPini->setDate(DataSet[u"dqdtini"].AsDateTime().date());
        DTPfim->setDate(DataSet[u"dqdtfim"].AsDateTime().date());
        // This is the answer at the time the policy is shown. tbAlterarClick uses it to decide
        // whether to ask again.
        m_emUso = DM->ConsultarUtilizacao(codigo).Pedido > 0;
    } else {
        m_emUso = false;
    }
    // The caption names what a click will do, not the present status: A shows Desativar, while
    // another status or an empty dataset shows Ativar.
    tbAtivarDesativar->setText(!DataSet.IsEmpty() && DataSet[u"dqsta"].AsString() == QLatin1String("A")
                                   ? QStringLiteral("Desativar")
                                   : QStringLiteral("Ativar"));
    Componentes.PreencherDescricoes();
    // The left joins bring the policy's row back even when its product or packaging is not found.
    PreencherCamposConsulta(QStringLiteral("select prodes, uvedes from descqtde left join pro on procod = dqprocod "
                                           "left join uve on uvecod = dquvecod where dqcod = :0"),
                            codigo, {EditProDes, EditUveDes});
    // The product just shown counts as checked, so passing through the edit without a change
    // starts no lookup in DBEditProcodExit.
    m_produtoConferido = DBEditProcod->text();
}

void TFormDescQtde::AoMudarDeEstado(TEstadoTela Estado)
{
    const bool editando = Estado != TEstadoTela::tetConsulta;
    for (QWidget* b : Componentes.Marcados(QStringLiteral("pesquisa")))
        b->setEnabled(editando);
    // Activating and duplicating work on a saved policy, so both need a code above 0 as well as a
    // screen that is not editing.
    const bool comCodigo = DM->Codigo() > 0;
    tbAtivarDesativar->setEnabled(!editando && comCodigo);
    tbDuplicar->setEnabled(!editando && comCodigo);
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormDescQtde::tbNovoClick()
{
    // The dates are set after Novo and not before. AoMudarDeRegistro does not touch them for a
    // record without a code, so the previous policy's dates would otherwise remain.
    Controle()->Novo();
    const QDate hoje = ObterDataHoraServidor().date();
    DTPini->setDate(hoje);
    DTPfim->setDate(hoje);
    LimparPainel();
    m_produtoConferido.clear();
}

void TFormDescQtde::tbAlterarClick()
{
    // VerificarUtilizacao returns nothing that is looked at: it refuses by throwing, and then
    // Alterar is not reached and the message is shown.
    try {
        if (m_emUso)
            DM->VerificarUtilizacao(DM->Codigo());
        Controle()->Alterar();
        DBEdit1->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Writes the header and its bands together, or neither. A failure cancels the transaction and is
// thrown on to tbGravarClick, which picks the message. Post comes before the transaction starts,
// so an error raised there leaves nothing to cancel.
void TFormDescQtde::Gravar()
{
    TQuery& q = DM->QDescQtde;
    // Read before Post, which ends the edit state it tests.
    const bool alterando = q.State() == TDataSetState::dsEdit;
    q.Post();
    TControleTransacao::Iniciar(this);
    try {
        // An order may have taken the policy since it was shown.
        if (alterando)
            DM->VerificarUtilizacao(q[u"dqcod"].AsInteger());
        // The header goes first because the bands refer to it by dqidqcod. Those of a new policy
        // were entered with 0, and the next call is given the header's dqcod to link them.
        q.ApplyUpdates();
        AplicarDetalheChaveMestre(DM->QIDescQtde, q[u"dqcod"], DM->QIDescQtde[u"dqidqcod"]);
        TControleTransacao::Confirmar(this);
    } catch (...) {
        TControleTransacao::Cancelar(this);
        throw;
    }
    // The pending changes are marked as done only after the transaction is confirmed. After a
    // failure they are still pending, which is what tbGravarClick relies on to resume the edit.
    q.CommitUpdates();
    DM->QIDescQtde.CommitUpdates();
    // Saving does not move to another row, so the after-scroll work is run by hand to refresh what
    // depends on the record.
    q.ExecutarAposRolagem();
}

void TFormDescQtde::tbGravarClick()
{
    TQuery& q = DM->QDescQtde;
    if (!q.IsEditing())
        return;
    // The handlers go from the particular to the general, as the first that matches is taken:
    // dataset exceptions have their own display, an EAbort ends quietly, and other errors reopen
    // the edit and show a message.
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        // The date edits are filled by hand in AoMudarDeRegistro and have to be carried back by
        // hand too. Both dates are stored with the time 00:00.
        q[u"dqdtini"].SetAsDateTime(QDateTime(DTPini->date(), QTime(0, 0)));
        q[u"dqdtfim"].SetAsDateTime(QDateTime(DTPfim->date(), QTime(0, 0)));
        Gravar();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Nothing reached the database: the policy and its bands stay as typed, to be saved again.
        if (!q.IsEditing() && q.UpdatesPending())
            q.RetomarEdicao();
        // A uniqueness violation is reported with the code of the policy already registered for
        // the product. That lookup can run because Gravar has cancelled the failed transaction by
        // now.
        QString mensagem = QString::fromUtf8(e.what());
        if (ViolacaoUnicidade(e))
            mensagem = QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: ")
                       + QString::number(DM->PoliticaConflitante());
        MostrarMensagem(mensagem, tmAdvertencia);
    }
}

void TFormDescQtde::tbExcluirClick()
{
    const int codigo = DM->Codigo();
    if (codigo <= 0)
        return;
    try {
        ConfirmarExcluirRegistro(DM->DsDescQtde, DM->QDescQtde[u"dqprocod"].AsString(),
                                 QStringLiteral("Política de Desconto por Quantidade"));
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // If the deletion fails while still pending in memory, the change is dropped and the
        // policy is opened again by the code read at the start.
        if (DM->QDescQtde.UpdatesPending()) {
            DM->QDescQtde.CancelUpdates();
            DM->QDescQtde.Open(codigo);
        }
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormDescQtde::tbAtivarDesativarClick()
{
    TQuery& q = DM->QDescQtde;
    if (DM->Codigo() <= 0)
        return;
    try {
        q.Edit();
        // A status other than A, an empty one included, counts as inactive and becomes A; A
        // becomes I.
        const bool ativar = q[u"dqsta"].AsString() != QLatin1String("A");
        q[u"dqsta"].SetAsString(ativar ? QStringLiteral("A") : QStringLiteral("I"));
        q.Post();
        MostrarMensagem(ativar ? QStringLiteral("Política ativada.") : QStringLiteral("Política desativada."),
                        tmInformacao);
        // The header alone is applied here, in its own transaction; the bands are not part of it.
        TControleTransacao::Executar(this, [&] { q.ApplyUpdates(); });
        q.CommitUpdates();
        q.ExecutarAposRolagem();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // The status stays changed in the edit until it is saved or cancelled.
        if (!q.IsEditing() && q.UpdatesPending())
            q.RetomarEdicao();
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormDescQtde::tbDuplicarClick()
{
    const int origem = DM->Codigo();
    if (origem <= 0 || Editando())
        return;
    // The source's bands are read into a query of their own first, because QIDescQtde is opened
    // again below for the copy and no longer holds them.
    auto bandas = CriarQueryAberta(QStringLiteral("select * from descqtdei where dqidqcod = :0 order by dqiqtde"),
                                   origem);
    CopiarRegistro(DM->DsDescQtde, {EditProDes, EditUveDes}, DM->QDescQtde.SQL(), origem);
    TQuery& q = DM->QDescQtde;
    const QDateTime agora = ObterDataHoraServidor();
    const int usuario = ObterCodigoUsuario().toInt();
    // Code 0 marks the copy as a new policy. The user and the times are those of the duplication,
    // and the copy starts active even when its source is inactive.
    q[u"dqcod"].SetAsInteger(0);
    q[u"dqcadhorario"].SetAsDateTime(agora);
    q[u"dqalthorario"].SetAsDateTime(agora);
    q[u"dqcadusuparcod"].SetAsInteger(usuario);
    q[u"dqaltusuparcod"].SetAsInteger(usuario);
    q[u"dqsta"].SetAsString(QStringLiteral("A"));
    // Opening with code 0 gives a band list without the source's rows, ready to receive the
    // copies.
    DM->QIDescQtde.Open(0);
    // The limits, the percentage and the value are copied, and the link to the policy is not. A
    // band from 10 to 20 at 5 percent becomes a new row with the same figures and dqidqcod 0,
    // still to be linked at saving.
    for (bandas->First(); !bandas->Eof(); bandas->Next()) {
        DM->QIDescQtde.Append();
        DM->QIDescQtde[u"dqidqcod"].SetAsInteger(0);
        for (const char* campo : {"dqiqtde", "dqiqtate", "dqitaxa", "dqivl"})
            DM->QIDescQtde[QString::fromLatin1(campo)].SetValue((*bandas)[QString::fromLatin1(campo)].Value());
        DM->QIDescQtde.Post();
    }
    DBEdit1->setFocus();
}

void TFormDescQtde::tbBuscarClick()
{
    // The product code is cast to text because the search compares it with like. The left joins
    // keep a policy in the result even when its product or packaging is not found.
    if (MostrarPesquisaDataSource(
            TConsultaBusca("select dqcod, dqdescricao, dqprocod as Produto, prodes || ' - ' || uvedes as Descricao, "
                           "dqdtini, dqdtfim from descqtde left join pro on procod = dqprocod left join uve on uvecod "
                           "= dquvecod where cast(dqprocod as varchar(254)) like :0 order by dqcod desc,dqprocod"),
            &DM->DsDescQtde, nullptr, true))
        DBEditProcod->setFocus();
}

// ---- product and packaging ----------------------------------------------------------------------------------------

void TFormDescQtde::bbProClick()
{
    if (!Editando())
        return;
    if (MostrarPesquisa(&DM->DsDescQtde, {DBEditProcod, DBEditEmb}, {EditProDes, EditUveDes},
                        TConsultaBusca(QString::fromLatin1(kListagemProduto).arg(Sessao().Empresa)), true, true, true))
        m_produtoConferido = DBEditProcod->text();
}

void TFormDescQtde::DBEditProcodExit()
{
    RestaurarCorCampo(DBEditProcod);
    // Leaving the edit unchanged starts no check. Both codes go through RemoverZerosEsquerda
    // first, so they are compared in the same form.
    if (!Editando() || RemoverZerosEsquerda(DBEditProcod->text()) == RemoverZerosEsquerda(m_produtoConferido))
        return;
    try {
        ConferirProdutoEmbalagem();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// Settles the packaging by how many the product has. An unknown product or one without packagings
// opens the product search, a single packaging is taken directly, and several open a list of that
// product's own. With a count of 1 and min(uvecod) 35, dquvecod becomes 35 without a question.
void TFormDescQtde::ConferirProdutoEmbalagem()
{
    TQuery& q = DM->QDescQtde;
    const QString texto = DBEditProcod->text().trimmed();
    // Recorded before the lookup, so that a code whose search was dismissed is not checked again
    // each time the edit is left. A product chosen in the search replaces it in bbProClick.
    m_produtoConferido = texto;
    if (texto.isEmpty()) {
        q[u"dquvecod"].Clear();
        EditProDes->clear();
        EditUveDes->clear();
        return;
    }
    // With a count of 1 both min values come from the same row, the single packaging. For a larger
    // count they could belong to different rows, and the code below does not use them.
    const QVariantList linha =
        AbrirConsultaValor(QStringLiteral("select prodes, count(uvecod), min(uvecod), min(uvedes) from pro join uve on "
                                          "uveprocod = procod where procod = :0 group by prodes"),
                           texto.toInt())
            .toList();
    if (linha.size() < 4 || linha[1].toInt() == 0) {
        bbProClick();
        return;
    }
    EditProDes->setText(linha[0].toString());
    if (linha[1].toInt() == 1) {
        q[u"dquvecod"].SetAsInteger(linha[2].toInt());
        EditUveDes->setText(linha[3].toString());
        return;
    }
    // The code is converted to a number before going into the SQL text, while :0 stays for what
    // the user types in the search.
    MostrarPesquisa(&DM->DsDescQtde, {DBEditEmb}, {EditUveDes},
                    TConsultaBusca(QStringLiteral("select uvecod as Codigo, uvedes as Embalagem, uveun as UN, uvemult as "
                                                  "Mult, uvecodbar as Codigo_Barras from uve where uveprocod = %1 and "
                                                  "uvedes like :0 order by uvedes")
                                       .arg(texto.toInt())),
                    false, true, true);
}

// ---- bands --------------------------------------------------------------------------------------------------------

void TFormDescQtde::LimparPainel()
{
    for (QLineEdit* e : {EditQtDE, EditQtAte, EditTaxa, EditVl})
        e->clear();
}

// Turns the four panel edits into a band. It returns false with nothing written when a check
// fails. On success the band is posted to the dataset, to be saved with the policy, and the panel
// is emptied for the next one.
bool TFormDescQtde::AdicionarIntervalo()
{
    const auto recusar = [](QLineEdit* foco, const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        foco->setFocus();
        return false;
    };
    if (EditQtDE->text().trimmed().isEmpty())
        return recusar(EditQtDE, "Informe a Quantidade Inicial do Intervalo.");
    if (EditQtAte->text().trimmed().isEmpty())
        return recusar(EditQtAte, "Informe a Quantidade Final do Intervalo.");
    const int de = EditQtDE->text().trimmed().toInt();
    const int ate = EditQtAte->text().trimmed().toInt();
    // Equal limits are accepted: 10 to 10 is a band for that one quantity, while 10 to 9 is
    // refused.
    if (ate < de)
        return recusar(EditQtDE, "A quantidade final do intervalo deve ser maior ou igual à quantidade inicial.");
    double taxa = 0, valor = 0;
    try {
        taxa = Numero(EditTaxa);
        valor = Numero(EditVl);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // A band takes a percentage or a value, not both. With an empty edit counting as 0, 5 percent
    // and no value passes, while 5 percent and a value of 2 is refused.
    if (taxa > 0 && valor > 0)
        return recusar(EditTaxa, "Informar o '% Desconto' ou 'R$ Valor' para o calculo do desconto.");
    TQuery& i = DM->QIDescQtde;
    // A band is recognised by its two limits together. Entering 10 to 20 again overwrites that
    // band's percentage and value, while 10 to 30 is added as another band.
    if (i.Locate(QStringLiteral("dqiqtde;dqiqtate"), QVariantList{de, ate}))
        i.Edit();
    else
        i.Append();
    i[u"dqidqcod"].SetAsInteger(DM->QDescQtde[u"dqcod"].AsInteger());
    i[u"dqiqtde"].SetAsInteger(de);
    i[u"dqiqtate"].SetAsInteger(ate);
    i[u"dqitaxa"].SetAsFloat(taxa);
    i[u"dqivl"].SetAsFloat(valor);
    i.Post();
    LimparPainel();
    EditQtDE->setFocus();
    return true;
}

// Runs on leaving the final quantity, when both limits can be known, and asks what to do if a band
// with exactly these limits exists. Unless the answer is mrAlterar, the panel is emptied, so the
// limits typed are dropped as well.
void TFormDescQtde::TratarIntervaloExistente()
{
    if (EditQtDE->text().trimmed().isEmpty() || EditQtAte->text().trimmed().isEmpty())
        return;
    TQuery& i = DM->QIDescQtde;
    if (!i.Locate(QStringLiteral("dqiqtde;dqiqtate"),
                  QVariantList{EditQtDE->text().trimmed().toInt(), EditQtAte->text().trimmed().toInt()}))
        return;
    const QString escolha = PerguntarRegistroExistente();
    // The band's figures go into the panel and the return skips the clearing below. If the limits
    // are kept, AdicionarIntervalo finds the same band again and writes over it.
    if (escolha == QLatin1String("mrAlterar")) {
        EditQtDE->setText(i[u"dqiqtde"].AsString());
        EditQtAte->setText(i[u"dqiqtate"].AsString());
        EditTaxa->setText(FormatFloat(QStringLiteral("0.##"), i[u"dqitaxa"].AsFloat()));
        EditVl->setText(FormatFloat(QStringLiteral("0.##"), i[u"dqivl"].AsFloat()));
        EditQtDE->setFocus();
        return;
    }
    if (escolha == QLatin1String("mrExcluir"))
        i.Delete();
    LimparPainel();
}

void TFormDescQtde::EditQtAteExit()
{
    RestaurarCorCampo(EditQtAte);
    if (Editando())
        TratarIntervaloExistente();
}

// Puts just the limits into the panel and moves to the final quantity. The question about the band
// comes when that edit is left: EditQtAteExit calls TratarIntervaloExistente, provided the screen
// is editing.
void TFormDescQtde::DBGridItensDblClick()
{
    if (DM->QIDescQtde.IsEmpty())
        return;
    EditQtDE->setText(DM->QIDescQtde[u"dqiqtde"].AsString());
    EditQtAte->setText(DM->QIDescQtde[u"dqiqtate"].AsString());
    EditQtAte->setFocus();
}

} // namespace tavoren
