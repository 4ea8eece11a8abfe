/*
 * Runs the edit cycle of a product's tax groups by pair of states. EscolherProduto opens the
 * product's rows, tbAlterarClick enables the panel, and the panel posts each pair into the same
 * cached query; Gravar then applies the cache, while desistir drops it and reads the stored rows
 * again. m_alterando decides which buttons work and whether closing asks first, and m_produto
 * stays zero until a product is picked. The panel treats origin and destination as one text key,
 * "SP|RJ", which ChaveDigitada joins and Localizar splits.
 */
#include "UnFormEstGT.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/datamodule/UnDMVen.h"

#include <QAbstractButton>
#include <QTimer>
#include <QToolButton>

namespace tavoren {

using namespace Qt::Literals::StringLiterals;

// ---- the group "Tributações Especiais" ----------------------------------------------------------------------------

TPainelTributacoesEspeciais::TPainelTributacoesEspeciais(TDataSource& Fonte, std::function<int()> Produto,
                                                         QWidget* parent)
    : TPainelEntrada(u"Tributações Especiais"_s, u"GroupBox1"_s, Fonte, parent), m_produto(std::move(Produto))
{
    // Has to come first: it fills the Edit pointers and m_lookups, which the rest of the
    // constructor uses.
    Construir(DeclaracaoTributacoesEspeciais());
    EditGTDes = m_componentes.Controle<QLineEdit>(u"EditGTDes"_s);
    // The states by their letters: letters only, upper case; a space opens the list.
    for (QLineEdit* e : {EditOrigem, EditDestino}) {
        e->setMaxLength(2);
        QAbstractButton* b = m_lookups[e].botao;
        TEventosControle::De(e)->OnKeyPress = [b](QWidget* w, QChar& k) {
            // The space is swallowed, so it never lands in the field, and the list opens only
            // while the field is enabled.
            if (k == QChar(u' ')) {
                k = QChar();
                if (w->isEnabled())
                    b->click();
                return;
            }
            // A typed "s" becomes "S" and "5" (code 53) is dropped. Codes below 32, such as
            // Backspace (8) and Enter (13), pass untouched, or the field could not be corrected or
            // left by key.
            if (k.isLetter())
                k = k.toUpper();
            else if (k.unicode() >= 32)
                k = QChar();
        };
    }
    // The text at entry is kept so that OnExit can tell a real change from merely passing through
    // the field.
    TEventosControle::De(EditOrigem)->OnEnter = [this](QWidget* w) {
        DestacarCorCampo(w);
        m_origemEntrada = EditOrigem->text();
    };
    // A changed origin is checked and starts a new pair.
    TEventosControle::De(EditOrigem)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        if (TFormPesquisa::Memoria().PesquisaAberta || EditOrigem->text() == m_origemEntrada)
            return;
        // Remembered before the check, so leaving again with the same text does not clear the
        // destination a second time.
        m_origemEntrada = EditOrigem->text();
        if (!EditOrigem->text().trimmed().isEmpty())
            ValidarCodigo(EditOrigem);
        EditDestino->clear();
        if (QLineEdit* d = m_componentes.Controle<QLineEdit>(u"EditDestinoDes"_s))
            d->clear();
    };
    // The pair is complete only at the destination, so that field is the key; ChaveDigitada puts
    // the origin in front of it.
    DefinirChave(EditDestino);
    // Enter in the group, or a group taken from its list, stores the pair.
    DefinirConfirmacao(EditGT, true);
}

// Origin SP with destination RJ gives "SP|RJ". If either is blank the key is empty, so half a pair
// is never looked up.
QString TPainelTributacoesEspeciais::ChaveDigitada()
{
    const QString destino = TPainelEntrada::ChaveDigitada();
    const QString origem = EditOrigem->text().trimmed();
    if (destino.isEmpty() || origem.isEmpty())
        return {};
    return origem + u'|' + destino;
}

void TPainelTributacoesEspeciais::Validar()
{
    // A disabled origin means the group is not being edited, so the entry is turned down without a
    // message.
    if (!EditOrigem->isEnabled())
        Recusar(QString(), nullptr);
    if (EditOrigem->text().trimmed().isEmpty())
        Recusar(u"Informe o Estado de origem."_s, EditOrigem);
    if (EditDestino->text().trimmed().isEmpty())
        Recusar(u"Informe o Estado de Destino."_s, EditDestino);
    if (EditGT->text().trimmed().isEmpty())
        Recusar(u"Informe o grupo de tributação."_s, EditGT);
    // States and group typed, not only chosen, are checked again; a group not in the register opens its list.
    if (!Lookups::Estado.Existe(EditOrigem->text().trimmed()))
        Recusar(u"Informe o Estado de origem."_s, EditOrigem);
    if (!Lookups::Estado.Existe(EditDestino->text().trimmed()))
        Recusar(u"Informe o Estado de Destino."_s, EditDestino);
    // The unknown code is cleared and the search opened in its place. What the search leaves is
    // checked once more, and closing it without a choice refuses the entry.
    if (!Lookups::GrupoTributacao.Existe(EditGT->text().trimmed())) {
        EditGT->clear();
        if (!Pesquisar(EditGT) || !Lookups::GrupoTributacao.Existe(EditGT->text().trimmed()))
            Recusar(QString(), EditGT);
    }
}

void TPainelTributacoesEspeciais::Escrever()
{
    TDataSet& q = *m_fonte.DataSet();
    const QString origem = EditOrigem->text().trimmed(), destino = EditDestino->text().trimmed();
    // A found pair leaves the cursor on its row, which Edit then changes; otherwise a row is
    // added. Storing SP|RJ with group 5 and then with group 7 leaves one row, with 7.
    if (Localizar(origem + u'|' + destino))
        q.Edit();
    else
        q.Append();
    q[u"estgtestempparcod"].SetAsInteger(Sessao().Empresa);
    q[u"estgtestprocod"].SetAsInteger(m_produto());
    q[u"estgtufsiglaorig"].SetAsString(origem);
    q[u"estgtufsigladest"].SetAsString(destino);
    q[u"estgtgtcod"].SetAsInteger(EditGT->text().trimmed().toInt());
    // Goes to the query's cache only; the database sees it when Gravar applies the updates.
    q.Post();
    m_origemEntrada.clear();
    // The next pair starts at the origin, once the panel has cleared and focused its key.
    QTimer::singleShot(0, EditOrigem, [e = EditOrigem] { e->setFocus(); });
}

// On success the dataset also stands on the row found, which Escrever relies on. An empty key
// splits into one part, not two, and gives false before the dataset is asked.
bool TPainelTributacoesEspeciais::Localizar(const QString& chave)
{
    const QStringList par = chave.split(u'|');
    if (par.size() != 2)
        return false;
    return m_fonte.DataSet()->Locate(u"estgtufsiglaorig;estgtufsigladest"_s, QVariantList{par[0], par[1]});
}

// Reads the current row, so the dataset must already stand on the pair. The states are left alone
// and the focus goes to the group, the value left to change.
void TPainelTributacoesEspeciais::Carregar()
{
    const TDataSet& q = *m_fonte.DataSet();
    EditGT->setText(q[u"estgtgtcod"].AsString());
    EditGTDes->setText(q[u"GTDes"].AsString());
    EditGT->setFocus();
}

QString TPainelTributacoesEspeciais::ChaveDaLinha()
{
    // The row's origin goes with its destination.
    EditOrigem->setText(m_fonte.DataSet()->FieldByName(u"estgtufsiglaorig").AsString().trimmed());
    // Recorded as if typed, so leaving the origin later does not count as a change and clear the
    // destination.
    m_origemEntrada = EditOrigem->text();
    ValidarCodigo(EditOrigem);
    return m_fonte.DataSet()->FieldByName(u"estgtufsigladest").AsString().trimmed();
}

// ---- the screen ---------------------------------------------------------------------------------------------------

TFormEstGT::TFormEstGT(QWidget* parent) : TFormBase(parent)
{
    DefinirAjuda(this, 71);
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstGT(), {});
    GroupBoxProduto = Componentes.Controle(u"GroupBoxProduto"_s);
    // The panel gets a function, not a number: no product is chosen yet, and Escrever must see the
    // one current when it stores.
    GroupBox1 = new TPainelTributacoesEspeciais(DMVen()->DsEstGT, [this] { return m_produto; });
    ColocarPainel(AreaCliente(), GroupBox1);
    // The shared Escape and closing helpers receive m_dados and reach this form's state through
    // these three functions.
    m_dados.edicaoPendente = [this] { return m_alterando; };
    m_dados.cancelarEdicao = [this] { desistir(); };
    m_dados.fechar = [this] {
        QueryEstGT().CancelUpdates();
        QueryEstGT().Close();
    };
    // Last, because it uses the toolbar buttons and GroupBox1 created above.
    irParaConsulta();
}

TFormEstGT::~TFormEstGT()
{
    // The module's rows stay for the run: nothing this screen left pending goes on to another.
    if (DMVen() && QueryEstGT().Active()) {
        QueryEstGT().CancelUpdates();
        QueryEstGT().Close();
    }
}

TQuery& TFormEstGT::QueryEstGT() const { return DMVen()->QueryEstGT; }

void TFormEstGT::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

void TFormEstGT::atualizarBarra()
{
    // IsEmpty is asked only of an open query. A product without rows leaves "&Alterar" enabled and
    // "&Excluir" disabled.
    const bool temLinhas = m_produto > 0 && QueryEstGT().Active() && !QueryEstGT().IsEmpty();
    tbAlterar->setEnabled(!m_alterando && m_produto > 0);
    tbExcluir->setEnabled(!m_alterando && temLinhas);
    tbGravar->setEnabled(m_alterando);
    tbBuscar->setEnabled(!m_alterando);
    tbSair->setEnabled(!m_alterando);
    StatusBar1->DefinirTextoPainel(1, m_alterando ? u"Alterando"_s : u"Consultando"_s);
}

void TFormEstGT::irParaConsulta()
{
    // Cleared before atualizarBarra, which reads it to enable the buttons.
    m_alterando = false;
    GroupBox1->Habilitar(false, true);
    atualizarBarra();
}

// Leaves the edit without saving: the pending rows go and the stored ones are read again. With no
// product chosen the query just stays closed.
void TFormEstGT::desistir()
{
    TQuery& q = QueryEstGT();
    q.CancelUpdates();
    q.Close();
    if (m_produto > 0)
        q.Open(QVariantList{Sessao().Empresa, m_produto});
    irParaConsulta();
}

void TFormEstGT::EscolherProduto(int Produto, const QString& Descricao)
{
    m_produto = Produto;
    EditProCod->setText(QString::number(Produto));
    EditProDes->setText(Descricao);
    TQuery& q = QueryEstGT();
    // Pending rows belong to the product shown before and must not be applied along with the new
    // one's.
    q.CancelUpdates();
    q.Close();
    // Set while the query is closed, so the rows open in cached mode and Post does not write
    // straight to the table.
    q.SetCachedUpdates(true);
    q.Open(QVariantList{Sessao().Empresa, Produto});
    irParaConsulta();
}

void TFormEstGT::tbBuscarClick()
{
    if (m_alterando)
        return;
    if (!MostrarPesquisa(nullptr, {EditProCod, EditProDes}, {},
                         TConsultaBusca("select procod,cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254)) as "
                                        "Descrição,ssegdes as SubSegmento,proref from pro join seg on segcod=prosegcod "
                                        "join marcas on marcascod=promarcascod join sseg on ssegcod=prossegcod where "
                                        "(segdes||' '||marcasdes||' '||ssegdes) like :0 order by Descrição"),
                         false, true, true))
        return;
    // Blank or non-numeric text converts to 0 and leaves the present product in place.
    const int produto = EditProCod->text().trimmed().toInt();
    if (produto > 0)
        EscolherProduto(produto, EditProDes->text());
}

void TFormEstGT::tbAlterarClick()
{
    if (m_alterando || m_produto <= 0)
        return;
    // No transaction: the rows wait in the module's cache until "&Gravar".
    m_alterando = true;
    atualizarBarra();
    GroupBox1->Habilitar(true, true);
    // After Habilitar, since Qt gives no focus to a disabled widget.
    GroupBox1->EditOrigem->setFocus();
}

bool TFormEstGT::Gravar()
{
    if (!m_alterando)
        return true;
    TQuery& q = QueryEstGT();
    // An empty grid is refused and editing goes on; taking away all groups of a product is the job
    // of tbExcluirClick.
    if (q.IsEmpty()) {
        MostrarMensagem(u"Informe ao menos uma Tributação Especial para o Produto: "_s + EditProDes->text(),
                        tmAdvertencia);
        return false;
    }
    try {
        TControleTransacao::Executar(this, [&] { q.ApplyUpdates(); });
    } catch (const std::exception& e) {
        // Nothing was written: the rows stay pending, to be saved again.
        MostrarMensagem(u"Não foi possível gravar as tributações especiais: "_s + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return false;
    }
    // Only after the transaction has ended well: clearing the pending state earlier would lose the
    // rows if the write failed.
    q.CommitUpdates();
    irParaConsulta();
    return true;
}

void TFormEstGT::tbExcluirClick()
{
    if (m_alterando || m_produto <= 0)
        return;
    // Every special group of the product in the company, whatever row is selected.
    ExcluirRegistroSQL(DMVen()->DsEstGT, u"delete from estgt where estgtestempparcod=:0 and estgtestprocod=:1"_s,
                       QVariantList{Sessao().Empresa, m_produto});
    // The rows may be gone now, and "&Excluir" depends on there being some.
    atualizarBarra();
}

void TFormEstGT::tbSairClick() { close(); }

void TFormEstGT::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Escape goes to the shared handler with this form's hooks, and zeroing the key ends its
    // handling here; other keys take the base class's path.
    if (Key == Qt::Key_Escape) {
        TratarTeclasFormulario(&m_dados, Key, Shift, this, nullptr);
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormEstGT::FormClose(TCloseAction& Action)
{
    if (m_alterando) {
        // A save refused or failed keeps the screen open with its rows: nothing typed is lost by closing.
        const int r = MostrarMensagem(u"Deseja salvar alterações antes de sair?"_s, tmConfirmaGravacao);
        // The form stays open on cancel, and also on yes when Gravar returns false, as with an
        // empty grid or a failed write.
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            Action = TCloseAction::caNone;
            return;
        }
        // Besides dropping the rows this clears m_alterando, so FecharTela below finds no edit
        // pending.
        if (r == mrNo)
            desistir();
    }
    if (!FecharTela(this, &m_dados)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
