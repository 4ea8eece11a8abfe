/*
 * Runs the promotion screen: a promotion applies either in general, with one value, or by product,
 * with a list of priced products. The record and its products are edited in the data module's two
 * queries, while the dates and the product panel are loose controls that the code copies to and
 * from them. Products pass from the panel to the list, and saving writes promotion and list in one
 * transaction, then sends a message to the representatives. A promotion already used in orders is
 * not altered but copied, and m_marca and m_origem carry from the copy to the save whether the
 * original must be made inactive.
 */
#include "UnFormPromocao.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "products/policies/UnPrecoLivro.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QTabWidget>

namespace tavoren {

namespace {

// Empty or unreadable text counts as 0, so a caller that must tell "nothing typed" from a typed
// zero has to look at the text itself, as AdicionarItem does.
double Numero(const QLineEdit* e)
{
    double v = 0;
    return TryStrToFloat(e->text().trimmed(), v) ? v : 0;
}

} // namespace

TFormPromocao::TFormPromocao(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMPromocao(this))
{
    // Must come first: the searches by name and by mark below find only components already built.
    // The pairs tie the source names used in the declaration to the data module's sources.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPromocao(),
                          {{"promocao", &DM->DsPro}, {"promocaoi", &DM->DsIPromocao}});
    for (QToolButton* b : {tbImprimir, tbListagem, tbAjuda})
        b->hide();
    tbAtivarDesativar =
        AdicionarBotao(QStringLiteral("tbAtivarDesativar"), {QStringLiteral("A&tivar"), QStringLiteral("Desativar")});
    for (QWidget* w : Componentes.Marcados(QStringLiteral("maiusculas")))
        TCompCtrl::Create(w)->FiltrarMaiuscula();
    for (QWidget* w : Componentes.Marcados(QStringLiteral("numerico")))
        TCompCtrl::Create(w)->FiltrarNumerico();
    const QDate hoje = ObterDataHoraServidor().date();
    DTPini->setDate(hoje);
    DTPfim->setDate(hoje);

    // The product and its packagings; a new product code blanks the packaging.
    auto* produto = new TCriadorLookup(EditProCod, {EditProDes}, Componentes.Controle<QToolButton>(QStringLiteral("bbPro")),
                                       Lookups::Produto);
    produto->DefinirCamposAdicionais({EditUveCod, EditUveDes});
    // The packaging's list and check need a product first; leaving it with a product already listed asks what to do.
    auto* bbUVE = Componentes.Controle<QToolButton>(QStringLiteral("bbUVE"));
    // The handler reads m_embalagem when the button is clicked, not when it is connected, so the
    // lookup can be created further down. The sender left in the button's property is passed on,
    // and the button itself stands in when there is none.
    connect(bbUVE, &QToolButton::clicked, this, [this, bbUVE] {
        if (EditProCod->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Selecione o produto"), tmAdvertencia);
            return;
        }
        auto* remetente = bbUVE->property("RemetenteLookup").value<QObject*>();
        m_embalagem->Pesquisar(remetente ? remetente : bbUVE);
    });
    // Leaving the code goes through EditUveCodExit, which requires a product before it lets the
    // lookup check the packaging.
    TEventosControle::De(EditUveCod)->OnExit = [this](QWidget*) { EditUveCodExit(); };
    m_embalagem = new TCriadorLookup(EditUveCod, {EditUveDes}, bbUVE, [this](QWidget*, quint8 tipo, QString& sql) {
                           // The product's packagings only; the code enters the text as a whole number.
                           const QString filtro = QStringLiteral(" and uveprocod = ")
                                                  + QString::number(EditProCod->text().trimmed().toInt());
                           // Type 1 finds the description of a typed code, type 2 lists packagings
                           // by description, and for other types the text is left as it came. With
                           // product 15 both end up restricted by "and uveprocod = 15"; text that
                           // is not a number gives 0.
                           if (tipo == 1)
                               sql = QStringLiteral("select uvedes from uve where uvecod = :0") + filtro;
                           else if (tipo == 2)
                               sql = QStringLiteral("select uvecod as Codigo, uvedes as Embalagem from uve where uvedes like :0") + filtro
                                     + QStringLiteral(" order by uvedes");
                       });
    TEventosControle::De(EditValor)->OnEnter = [this](QWidget*) { CarregarDadosDoItem(); };
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridProdutos")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridProdutosDblClick(); };
    // textEdited fires for typing only, not for setText, so loading an item into the panel keeps
    // its stored final value instead of working it out again.
    connect(EditValor, &QLineEdit::textEdited, this, [this] { CalcularValorFinal(); });

    connect(tbNovo, &QToolButton::clicked, this, &TFormPromocao::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormPromocao::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormPromocao::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormPromocao::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormPromocao::tbBuscarClick);
    connect(tbCopiar, &QToolButton::clicked, this, &TFormPromocao::tbCopiarClick);
    connect(tbAtivarDesativar, &QToolButton::clicked, this, &TFormPromocao::tbAtivarDesativarClick);
    // The field can be null when the change is not about one field, hence the test before its name
    // is read.
    DM->DsPro.OnDataChange = [this](TDataSource&, TField* campo) {
        if (campo && campo->FieldName() == QLatin1String("promtipo"))
            AjustarTipo();
    };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    // Called once by hand so that buttons and fields start in line with the current state, without
    // waiting for the first change.
    AoMudarDeEstado(estadoAtual());
}

void TFormPromocao::FormKeyPress(QChar& Key)
{
    // Enter in "Valor" adds the product.
    if (Key == QChar(13) && focusWidget() == EditValor) {
        // Key is a reference: blanking it leaves the caller no Enter to act on, and returning here
        // keeps the base class from handling it as well.
        Key = QChar();
        AdicionarItem();
        return;
    }
    TFormCRUD::FormKeyPress(Key);
}

void TFormPromocao::AjustarTipo()
{
    // The order of the tests matters: the field is read only when the query is open and has a
    // record. Without one the screen takes the by-product form, and only "G" hides the products
    // tab and shows the single value.
    const bool porProduto = !DM->QPro.Active() || DM->QPro.IsEmpty()
                            || DM->QPro[u"promtipo"].AsString() != QLatin1String("G");
    auto* abas = Componentes.Controle<QTabWidget>(QStringLiteral("PageControl1"));
    if (abas)
        abas->setTabVisible(1, porProduto);
    for (const char* nome : {"DBEditValor", "Label_DBEditValor"})
        if (QWidget* w = Componentes.Controle<QWidget>(QLatin1String(nome)))
            w->setVisible(!porProduto);
}

void TFormPromocao::AoMudarDeRegistro(TDataSet& DataSet)
{
    // The date pickers are not bound to fields, so they are filled here. A record with no code yet
    // leaves them alone, which is how a copy can start with the dates of its original on screen.
    if (DM->Codigo() > 0) {
        DTPini->setDate(DataSet[u"promdtini"].AsDateTime().date());
        DTPfim->setDate(DataSet[u"promdtfim"].AsDateTime().date());
    }
    tbAtivarDesativar->setText(!DataSet.IsEmpty() && DataSet[u"promsta"].AsString() == QLatin1String("A")
                                   ? QStringLiteral("Desativar")
                                   : QStringLiteral("Ativar"));
    Componentes.PreencherDescricoes();
    AjustarTipo();
}

void TFormPromocao::AoMudarDeEstado(TEstadoTela Estado)
{
    // Conditions, searches and products open only while inserting. Altering an existing promotion
    // leaves them locked but still opens the end date, so its validity can be extended or
    // shortened. Line edits become read-only rather than disabled; other widgets have no such mode
    // and are disabled.
    const bool inserindo = Estado == TEstadoTela::tetInsercao;
    for (const char* marca : {"condicao", "pesquisa", "produto"})
        for (QWidget* w : Componentes.Marcados(QLatin1String(marca)))
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setReadOnly(!inserindo);
            else
                w->setEnabled(inserindo);
    DTPini->setEnabled(inserindo);
    DTPfim->setEnabled(Estado != TEstadoTela::tetConsulta);
    const bool livre = Estado == TEstadoTela::tetConsulta && DM->Codigo() > 0;
    tbCopiar->setEnabled(livre);
    tbAtivarDesativar->setEnabled(livre);
    if (Estado == TEstadoTela::tetConsulta)
        m_marca = mcNenhuma; // a copy cancelled leaves no mark behind
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormPromocao::tbNovoClick()
{
    // Cleared before the insertion starts, or saving this new promotion could make the original of
    // an earlier copy inactive.
    m_marca = mcNenhuma;
    Controle()->Novo();
    const QDate hoje = ObterDataHoraServidor().date();
    DTPini->setDate(hoje);
    DTPfim->setDate(hoje);
}

void TFormPromocao::tbAlterarClick()
{
    // Only a promotion that no order has used is edited in place. For a used one, a yes opens a
    // copy marked mcSubstituicao, and the original stays active until that copy is saved.
    if (!DM->PromocaoUtilizada(DM->Codigo())) {
        Controle()->Alterar();
        DBEdit1->setFocus();
        return;
    }
    if (MostrarMensagem(QStringLiteral("Essa promoção já foi utilizada em pedidos de venda e não pode ser alterada.\r\n"
                                       "Deseja criar uma cópia da promoção?"),
                        tmConfirmacao)
        == mrYes)
        CopiarPromocao(mcSubstituicao);
}

void TFormPromocao::tbGravarClick()
{
    TQuery& q = DM->QPro;
    if (!q.IsEditing())
        return;
    TQuery& itens = DM->QIPromocao;
    try {
        // The field that still has the focus is checked here, since clicking a toolbar button need
        // not move the focus and run its exit check.
        Componentes.ValidarCodigoExistente(focusWidget());
        // The pickers' dates enter the record at midnight, and before Post, because after it the
        // record is no longer being edited.
        q[u"promdtini"].SetAsDateTime(QDateTime(DTPini->date(), QTime(0, 0)));
        q[u"promdtfim"].SetAsDateTime(QDateTime(DTPfim->date(), QTime(0, 0)));
        // Worked out before Post, which ends the insert state this test relies on. The mark too is
        // lost as soon as the screen returns to consultation.
        const bool substitui = q.State() == TDataSetState::dsInsert && m_marca == mcSubstituicao;
        q.Post();
        TControleTransacao::Iniciar(this);
        try {
            // The promotion is written ahead of its products because they need its key, which a
            // new promotion does not have before this.
            q.ApplyUpdates();
            // A general promotion keeps no products.
            if (q[u"promtipo"].AsString() == QLatin1String("G"))
                while (!itens.IsEmpty())
                    itens.Delete();
            // Done inside the same transaction, so there is no moment when both promotions are
            // active or neither is: if a later write fails, the original is active again.
            if (substitui)
                ExecutarComando(QStringLiteral("update promocao set promsta = 'I' where promcod = :0 "), m_origem);
            // New products take the promotion's key, then they are written.
            AplicarDetalheChaveMestre(itens, q[u"promcod"], itens[u"promipromcod"]);
            TControleTransacao::Confirmar(this);
        } catch (...) {
            // Undoes the database work and passes the error on to the handlers below, which tell
            // the user.
            TControleTransacao::Cancelar(this);
            throw;
        }
        // The pending changes are dropped only after the commit. Doing it earlier would leave
        // nothing to save again if the transaction failed.
        q.CommitUpdates();
        itens.CommitUpdates();
        q.ExecutarAposRolagem();
        m_marca = mcNenhuma;
        try {
            EnviarMensagemPromocao();
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia); // the promotion stays saved
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Post may have succeeded before the write failed; the record is then out of edit mode
        // with its change still pending. Editing is resumed so that the user can correct it and
        // save again.
        if (!q.IsEditing() && q.UpdatesPending())
            q.RetomarEdicao();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPromocao::tbExcluirClick()
{
    const int codigo = DM->Codigo();
    if (codigo <= 0)
        return;
    if (!ExcluirComConfirmacao(DM->DsPro, DM->QPro[u"promdes"].AsString(), QStringLiteral("a Política de Promoção"))
        && DM->QPro.UpdatesPending()) {
        // A deletion that did not go through can leave the record marked as deleted in memory.
        // Cancelling and reopening by the code taken at the start shows it again.
        DM->QPro.CancelUpdates();
        DM->QPro.Open(codigo);
    }
}

void TFormPromocao::tbAtivarDesativarClick()
{
    const int codigo = DM->Codigo();
    if (codigo <= 0)
        return;
    // Written straight to the table, outside the edit cycle. The new status is the opposite of the
    // shown one: "A" writes "I", and any other value writes "A".
    ExecutarComando(QStringLiteral("update promocao set promsta = :0 where promcod = :1 "),
                    QVariantList{DM->QPro[u"promsta"].AsString() == QLatin1String("A") ? QStringLiteral("I")
                                                                                         : QStringLiteral("A"),
                                 codigo});
    // Reopened before the message is built, because the message reads the status just stored: a
    // promotion that was "A" is now "I" and gives "Desativada".
    DM->QPro.Open(codigo);
    MostrarMensagem(QStringLiteral("Promoção ")
                        + (DM->QPro[u"promsta"].AsString() == QLatin1String("A") ? QStringLiteral("Ativada")
                                                                                  : QStringLiteral("Desativada"))
                        + QStringLiteral(" com sucesso"),
                    tmInformacao);
}

void TFormPromocao::tbCopiarClick()
{
    CopiarPromocao(mcCopia);
}

void TFormPromocao::tbBuscarClick()
{
    if (MostrarPesquisaDataSource(
            TConsultaBusca("select promcod,promdes,promsta from promocao where promdes like :0 order by promdes"),
            &DM->DsPro, nullptr, true))
        DBEdit1->setFocus();
}

void TFormPromocao::CopiarPromocao(TMarcaCopiaPromocao Marca)
{
    const int origem = DM->Codigo();
    if (origem <= 0)
        return;
    const QString descricao = DM->QPro[u"promdes"].AsString();
    // Description and products are read before CopiarRegistro turns the current record into the
    // new one. The products need a query of their own, as the screen's list is emptied further
    // down before it is refilled from this one.
    auto itens = CriarQueryAberta(QStringLiteral("select * from promocaoi where promipromcod = :0"), origem);
    TMarcaCopia semMarca;
    semMarca.MarcarDescricao = false;
    CopiarRegistro(DM->DsPro, {}, DM->QPro.SQL(), origem, semMarca);
    // Set after the copy has started, because AoMudarDeEstado clears the mark whenever the screen
    // is in consultation.
    m_origem = origem;
    m_marca = Marca;
    TQuery& q = DM->QPro;
    // Code 0 stands for "not saved yet". The products copied below carry the same 0 and receive
    // the real key in tbGravarClick.
    q[u"promcod"].SetAsInteger(0);
    q[u"promsta"].SetAsString(QStringLiteral("A"));
    // Only a plain copy is renamed: "Verão" becomes "Verão - CÓPIA", while a replacement keeps
    // "Verão" because it takes the place of the original. That is also why CopiarRegistro was told
    // not to mark the description.
    q[u"promdes"].SetAsString(Marca == mcCopia ? descricao + QStringLiteral(" - CÓPIA") : descricao);
    DM->QIPromocao.Open(0);
    for (itens->First(); !itens->Eof(); itens->Next()) {
        DM->QIPromocao.Append();
        DM->QIPromocao[u"promipromcod"].SetAsInteger(0);
        for (const char* campo : {"promiprocod", "promivalor", "promiuvecod"})
            DM->QIPromocao[QString::fromLatin1(campo)].SetValue((*itens)[QString::fromLatin1(campo)].Value());
        DM->QIPromocao.Post();
    }
    DBEdit1->setFocus();
}

// ---- products -----------------------------------------------------------------------------------------------------

int TFormPromocao::LivroDaPromocao() const
{
    // Without a client (0) the function gives the company's default book.
    const TQuery& q = DM->QPro;
    // The promotion's own company comes first; with none filled in, the session's company decides
    // the price book.
    const int empresa = q[u"promempparcod"].AsInteger() > 0 ? q[u"promempparcod"].AsInteger() : Sessao().Empresa;
    return LivroDoCliente(qMax(q[u"promcliparcod"].AsInteger(), 0), empresa);
}

void TFormPromocao::CarregarDadosDoItem()
{
    DestacarCorCampo(EditValor);
    // Outside editing, or without a product, entering the field only highlights it and no price is
    // looked up.
    if (!Editando() || EditProCod->text().trimmed().isEmpty())
        return;
    const TQuery& q = DM->QPro;
    const QVariantList precos =
        AbrirConsultaValor(QStringLiteral("select round(fprvltab,2),round(fprvlven,2) from f_preco(:0,:1,:2,:3,:4,:5,null) "
                                          "where fprprocod  = :6 and       fprembcod  = :7"),
                           QVariantList{LivroDaPromocao(), q[u"promrcaparcod"].AsInteger(),
                                        q[u"promcliparcod"].AsInteger(), q[u"promplpgcod"].AsInteger(),
                                        q[u"promtccod"].AsInteger(), EditProCod->text().trimmed(),
                                        EditProCod->text().trimmed().toInt(), EditUveCod->text().trimmed().toInt()})
            .toList();
    // A query without a row does not give two columns, so the price falls to 0 and is handled like
    // a product that has no sale price.
    const double venda = precos.size() == 2 ? precos[1].toDouble() : 0;
    if (venda != 0) {
        EditValorTabela->setText(FormatFloat(QStringLiteral("#0.00"), venda));
        EditValor->setFocus();
    } else {
        MostrarMensagem(MensagemProdutoSemValorVenda(), tmInformacao);
    }
}

void TFormPromocao::CalcularValorFinal()
{
    const double valor = Numero(EditValor);
    // While the value is empty, zero or unreadable the last final value stays on screen.
    if (valor <= 0)
        return;
    const double tabela = Numero(EditValorTabela);
    const bool fixo = DM->QPro[u"promtipovalor"].AsString() == QLatin1String("F");
    // A fixed value is itself the final price; otherwise it is a percentage off the table price.
    // With 10 typed and a table price of 50.00, "F" gives 10.00 and any other type gives (1 -
    // 10/100) * 50 = 45.00.
    EditValorFinal->setText(FormatFloat(QStringLiteral("#0.00"), fixo ? valor : (1 - valor / 100) * tabela));
}

// Returns true only when the product has entered the list. A missing product or value is reported
// and takes the focus; outside editing it returns false without a message.
bool TFormPromocao::AdicionarItem()
{
    if (EditProCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        EditProCod->setFocus();
        return false;
    }
    if (EditValor->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe Valor da promoção do produto."), tmAdvertencia);
        EditValor->setFocus();
        return false;
    }
    if (!Editando())
        return false;
    TQuery& i = DM->QIPromocao;
    const int produto = EditProCod->text().trimmed().toInt();
    // The search is by product alone, so a product appears once in the list: adding it again with
    // another packaging rewrites the existing line.
    if (i.Locate(QStringLiteral("promiprocod"), produto))
        i.Edit();
    else
        i.Append();
    i[u"promipromcod"].SetAsInteger(DM->QPro[u"promcod"].AsInteger());
    i[u"promiprocod"].SetAsInteger(produto);
    i[u"promiuvecod"].SetAsInteger(EditUveCod->text().trimmed().toInt());
    i[u"promivalor"].SetAsFloat(Numero(EditValor));
    i[u"promivalortab"].SetAsFloat(Numero(EditValorTabela));
    i[u"promivalorfinal"].SetAsFloat(Numero(EditValorFinal));
    // The descriptions go into the line together with the codes, so that the list can show them
    // and CarregarItem can bring them back without another query.
    i[u"prodes"].SetAsString(EditProDes->text());
    i[u"uvedes"].SetAsString(EditUveDes->text());
    i.Post();
    LimparPainelProduto();
    EditProCod->setFocus();
    return true;
}

void TFormPromocao::EditUveCodExit()
{
    RestaurarCorCampo(EditUveCod);
    if (EditUveCod->text().trimmed().isEmpty())
        return;
    if (EditProCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o produto"), tmAdvertencia);
        return;
    }
    // The lookup settles the packaging first; only then is the product searched in the list, since
    // the answer to that question may replace or clear the whole panel.
    m_embalagem->SairCodigo();
    TratarItemExistente();
}

void TFormPromocao::TratarItemExistente()
{
    TQuery& i = DM->QIPromocao;
    // Active is tested before Locate, which needs an open query. Outside editing no question is
    // asked, as its answers would change the list.
    if (!Editando() || !i.Active() || !i.Locate(QStringLiteral("promiprocod"), EditProCod->text().trimmed().toInt()))
        return;
    const QString escolha = PerguntarRegistroExistente();
    // Altering loads the line into the panel, and AdicionarItem later finds the same product and
    // rewrites it. Deleting removes the line, and any other answer leaves it untouched; in both
    // cases the panel is cleared.
    if (escolha == QLatin1String("mrAlterar")) {
        CarregarItem();
        return;
    }
    if (escolha == QLatin1String("mrExcluir"))
        i.Delete();
    LimparPainelProduto();
}

void TFormPromocao::CarregarItem()
{
    const TQuery& i = DM->QIPromocao;
    EditProCod->setText(i[u"promiprocod"].AsString());
    EditProDes->setText(i[u"prodes"].AsString());
    EditUveCod->setText(i[u"promiuvecod"].AsString());
    EditUveDes->setText(i[u"uvedes"].AsString());
    // The value may be a percentage, so needless zeros are dropped: 10 shows as "10", while the
    // two prices below show "10.00".
    EditValor->setText(FormatFloat(QStringLiteral("0.##"), i[u"promivalor"].AsFloat()));
    EditValorTabela->setText(FormatFloat(QStringLiteral("#0.00"), i[u"promivalortab"].AsFloat()));
    EditValorFinal->setText(FormatFloat(QStringLiteral("#0.00"), i[u"promivalorfinal"].AsFloat()));
}

void TFormPromocao::LimparPainelProduto()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditUveCod, EditUveDes, EditValor, EditValorTabela, EditValorFinal})
        e->clear();
}

void TFormPromocao::DBGridProdutosDblClick()
{
    // Limited to insertion, the only state in which AoMudarDeEstado opens the product fields.
    if (estadoAtual() != TEstadoTela::tetInsercao || DM->QIPromocao.IsEmpty())
        return;
    CarregarItem();
    // Moving the focus here also runs CarregarDadosDoItem, so the table price just loaded from the
    // line is replaced by the current one when there is one.
    EditValor->setFocus();
}

void TFormPromocao::EnviarMensagemPromocao()
{
    const TQuery& q = DM->QPro;
    // The key is taken beforehand because the message and its recipients both need it. A sequence
    // does not go back on a rollback, so a failure below only leaves a gap in the numbers.
    const int mensagem = AbrirConsultaValor(QStringLiteral("select nextval('mensagem_mens_cod_seq')")).toInt();
    const QString texto = QStringLiteral("Promoção valida de ")
                          + q[u"promdtini"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))
                          + QStringLiteral(" até ")
                          + q[u"promdtfim"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    // Message and recipients are written together or not at all. This is a transaction of its own,
    // begun after the promotion's was confirmed, so an error here cannot undo the saved promotion.
    TControleTransacao::Executar(this, [&] {
        ExecutarComando(QStringLiteral("insert into mensagem (mens_cod,mens_dtlan,mens_de,mens_assunto,mens_texto1) "
                                       "values (:0,:1,:2,:3,:4)"),
                        QVariantList{mensagem, QDateTime::currentDateTime(), ObterCodigoUsuario().toInt(),
                                     q[u"promdes"].AsString(), texto});
        // Every active representative that uses the sales force, of the promotion's company or of none.
        ExecutarComando(QStringLiteral("insert into mens_para (menspara_mens_cod, menspara_para) "
                                       "select :0, rcaparcod from rca join par on parcod = rcaparcod and parsit = 'A' "
                                       "where rcaav = 'S' and (rca_fv_empparcod = :1 or rca_fv_empparcod is null)"),
                        QVariantList{mensagem, q[u"promempparcod"].AsInteger()});
    });
}

} // namespace tavoren
