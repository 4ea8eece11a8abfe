/*
 * Takes a customer return from the choice of a sale invoice to the saving, showing, printing or
 * cancelling of the return. AbrirSelecaoNota either loads the sale into QueryNFV and has
 * MontarDevolucao propose a return, or shows a stored one. QueryDev holds the return's header,
 * QueryNFIDev its items and QueryNfiLoteDev its batches, and QueryDevAfterScroll reloads whatever
 * depends on the current header. OperacaoDevolucao keeps the chosen fiscal operation and decides
 * whether the key, number and series can be typed. Saving runs ValidarDevolucao first, then copies
 * the rows into one TDevolucaoCliente, and both saving and cancelling end by showing the return
 * again as stored.
 */
#include "UnDevNF.h"

#include "UnDevolucaoCliente.h"
#include "UnGravacaoDevolucao.h"
#include "UnLNF.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace tavoren {

namespace {

// The sale item columns a proposed return item starts from.
const char* const kColunasItemVenda[] = {
    "nfinfempparcod", "nfinfparcod", "nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult", "nfipuvecod",
    "nfipuvedes", "nfipuveun", "nfipuvemult", "nfipvltabunit", "nfipvlunit", "nfialiqpis", "nfivlpautapis", "nfivlpis",
    "nfibcpis", "nfialiqcofins", "nfivlpautacofins", "nfivlcofins", "nfibccofins", "nficustoreal", "nficustocompra",
    "nfivltabunit", "nfivlunit", "nfibasedebcred", "nfivlfrete", "nfivldesc", "nfivldesprat", "nfivldespnrat",
    "nfivlvensug", "nficsosncod", "nfivlpautaicms", "nfivlpautaicmsst", "nfivlpautaipi", "nfialiqcredsn",
    "nfialiqicms", "nfialiqicmsefet", "nfialiqiva", "nfialiqipi", "nfipercredbcicms", "nfipercredbcicmsst",
    "nfibcfcp", "nfifcpaliqicms", "nfifcpvlqicms"};
// Ties the background to the read-only flag so the user sees which fields take typing: a locked
// one gets the palette's button colour, an open one plain white.
void somenteLeitura(QLineEdit* e, bool somente)
{
    e->setReadOnly(somente);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, somente ? e->palette().color(QPalette::Button) : QColor(Qt::white));
    e->setPalette(p);
}

} // namespace

// The order matters: the widget pointers are filled by Construir, so everything that touches a
// control comes after it, while the dataset handlers can be set before.
TFormDevNF::TFormDevNF(QWidget* parent) : TFormBaseNotaVenda(parent, "#,##0", true)
{
    // The return's rows stay in memory: the save writes them itself (UnDevolucaoCliente.h).
    QueryDev.OnNewRecord = [this](TDataSet& d) {
        // Amounts, weights and volume start at zero instead of null on a new header.
        for (const char* c : {"nfvl", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlpro", "nfvlfrete",
                              "nfvlseguro", "nfvloutrasdesp", "nfvldesc", "nfvlipi", "nfvlisento", "nfvloutros",
                              "nfpesobruto", "nfpesoliq", "nfvol"})
            d[c].SetAsFloat(0);
        d[u"nfmodelo"].SetAsString(QStringLiteral("55"));
        // TipoEmissao 1 means the client issued the return's invoice, and its number and series
        // are typed. For the company's own issue they start as 0 and empty. MontarDevolucao resets
        // OperacaoDevolucao beforehand, so this test does not see the operation of the previous
        // return.
        if (OperacaoDevolucao.TipoEmissao != 1) {
            d[u"nfcod"].SetAsInteger(0);
            d[u"nfnum"].SetAsInteger(0);
            d[u"nfempparcod"].SetAsInteger(0);
            d[u"nfserie"].SetAsString(QString());
        }
    };
    QueryNFV.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfvl"].SetEditFormat(QStringLiteral("#,##0.00"));
    };

    // The keys are the source names used in the declaration: "dev" for the header, "nfv" for the
    // sale, "nfi" and "lote" for the two grids. A name changed on one side must change on the
    // other.
    Componentes.Construir(AreaCliente(), DeclaracaoFormDevNF(),
                          {{"dev", &DsDev}, {"nfv", &DSNFV}, {"nfi", &DSNFIDev}, {"lote", &DsNfiLotesDev}});
    setWindowTitle(QStringLiteral("Devolução de Cliente"));
    PrepararGrades({QStringLiteral("nfiqtde"), QStringLiteral("nfiqtdedevolpend"),
                    QStringLiteral("nfiqtdedevolreprocesso")},
                   {QStringLiteral("nfiloteqtde"), QStringLiteral("nfiloteqtdedevolpend")});
    // These three are created by the reason field's lookup and have no member bound in the
    // declaration, so they are fetched by name.
    bbTDVNF = Componentes.Controle<QToolButton>(QStringLiteral("bbTDVNF"));
    EditTDVNFDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTDVNFDes"));
    EditTDVNFPenalidade = Componentes.Controle<QLineEdit>(QStringLiteral("EditTDVNFPenalidade"));
    // The bar is visible only while tbGravarClick runs.
    pBImportar->setVisible(false);
    // Enter on "Qt.Disp.p/Devol" posts the item.
    TEventosControle::De(DBGridNFIDev)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13) && DBGridNFIDev->SelectedIndex() == 5 && QueryNFIDev.IsEditing())
            QueryNFIDev.Post();
    };

    // The return operations that fit the sale invoice's operation.
    if (auto* lookup = DBEditOPNFCod->findChild<TCriadorLookup*>())
        lookup->ValoresTela = [this] {
            // Without a loaded sale both values are empty. Active is tested before IsEmpty and the
            // field reads, because the lookup can be opened before a sale is chosen.
            return QVariantList{QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"opnfsta"].AsString() : QString(),
                                QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"opnftopnfcod"].AsString()
                                                                         : QString()};
        };
    // textChanged also fires when code sets the text, so the key, number and series fields follow
    // the operation however it gets there.
    connect(DBEditOPNFCod, &QLineEdit::textChanged, this, [this] { DBEditOPNFCodChange(false); });
    auto* eventos = TEventosControle::De(DBEditOPNFCod);
    // The exit handler already attached is copied and called first, so replacing OnExit does not
    // lose it. The operation is evaluated afterwards, on whatever text that handler left.
    auto saida = eventos->OnExit;
    eventos->OnExit = [this, saida](QWidget* w) {
        if (saida)
            saida(w);
        DBEditOPNFCodChange(true);
    };
    Concluir();
}

TFormDevNF::~TFormDevNF() = default;

void TFormDevNF::FormClose(TCloseAction& Action)
{
    // When FecharTela returns false the window stays open, and the base class must not go on with
    // its own closing.
    if (!FecharTela(this, &QueryDev)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormDevNF::DsDevStateChange()
{
    // The base class sets the buttons first; the code below then only narrows that result,
    // switching tbExcluir off but never on.
    TFormBaseNotaVenda::DsDevStateChange();
    const bool editando = QueryDev.IsEditing();
    // A cancelled return is not cancelled again.
    if (tbExcluir->isEnabled() && QueryDev[u"nfsta"].AsString().trimmed() == QLatin1String("EX"))
        tbExcluir->setEnabled(false);
    bbTDVNF->setEnabled(editando);
    DBEditTDVNFCod->setReadOnly(!editando);
    Mobs2->setReadOnly(!editando);
    // The lock on the key, number and series depends on IsEditing, so it is worked out again at
    // each state change.
    DBEditOPNFCodChange(false);
}

void TFormDevNF::AbrirSelecaoNota(QChar Modo)
{
    // QPointer turns null if the dialog is destroyed while its modal loop runs. That is why l is
    // tested again after ShowModal, and why the delete at the end is harmless in that case.
    QPointer<TFormLNF> l = new TFormLNF;
    l->Modo = Modo;
    // Only when choosing a sale to return (mode 'N') is the list narrowed by the extra join;
    // stored returns are listed without it.
    if (Modo == u'N')
        l->JuncaoExtra = JuncaoNFeVigentes();
    const int resultado = l->ShowModal();
    if (resultado == mrOk && l && l->QueryNF.Active() && !l->QueryNF.IsEmpty()) {
        // The choices are copied out of the dialog before any dataset of this screen changes.
        const int escolhida = l->QueryNF[u"nfcod"].AsInteger();
        const int devolvida = l->QueryNF[u"nfdevolnfcod"].AsInteger();
        const int escolha = l->TipoDevolucao();
        // An unfinished return is dropped only once another invoice has been confirmed; leaving
        // the list without a choice keeps what was typed.
        if (QueryDev.IsEditing())
            QueryDev.Cancel();
        QueryNFV.Close();
        if (Modo == u'L') {
            EditPardes->clear();
            EditOPNFDes->clear();
            EditTDVNFDes->clear();
            MostrarDevolucao(escolhida);
        } else {
            // QueryNFV must be open before its nfopnfcod is read for StatusOperacaoVenda, which
            // ValidarDevolucao later compares with the return's own status.
            QueryNFV.Open(escolhida);
            QueryDev.Close();
            QueryDev.Open(devolvida);
            StatusOperacaoVenda = StatusOperacaoNota(dbkuo(), QueryNFV[u"nfopnfcod"].AsInteger());
            MontarDevolucao(escolha);
        }
    }
    delete l.data();
}

// Shows a stored return together with its sale, found through nfdevolnfcod. Mobs2 is cleared here
// because QueryDevAfterScroll reloads only Mobs, and text typed for one return would otherwise
// remain under the next.
void TFormDevNF::MostrarDevolucao(int Nota)
{
    MostrarNota(Nota, "nfdevolnfcod");
    Mobs2->clear();
}

void TFormDevNF::MontarDevolucao(int Escolha)
{
    // Each pair goes from the sale's column to the return's: a sale with nfcod 120 gives a return
    // whose nfdevolnfcod is 120. That link is what later leads from the return to the sale, for
    // instance when cancelling checks the credit.
    static const TCopiaVenda copia{{{"nftipofrete", "nftipofrete"}, {"nfnum", "nfdevolnum"},
                                    {"nfserie", "nfdevolserie"}, {"nfcod", "nfdevolnfcod"},
                                    {"nfrcaparcod", "nfrcaparcod"}, {"nfrcaauxparcod", "nfrcaauxparcod"},
                                    {"nfsupparcod", "nfsupparcod"}, {"nfpvcod", "nfpvcod"},
                                    {"nfmotparcod", "nfmotparcod"}},
                                   "Nota de Devolução",
                                   {std::begin(kColunasItemVenda), std::end(kColunasItemVenda)}};
    // Must come before MontarDaVenda, because QueryDev.OnNewRecord reads TipoEmissao from it.
    OperacaoDevolucao = RegistroOperacaoFiscal();
    MontarDaVenda(Escolha, copia);
}

// What can still be returned of one product in one packaging. The company comes from the sale
// invoice and not from the session, so QueryNFV must be open on that sale.
double TFormDevNF::RestanteItem(int Produto, int Embalagem) const
{
    return QuantidadeRestanteItem(TControleTransacao::ObterDatabase(), venda(), QueryNFV[u"nfempparcod"].AsInteger(),
                                  Produto, Embalagem);
}

// The same question for a single batch; the limits for the item and for its batches are therefore
// separate figures.
double TFormDevNF::RestanteLote(int Produto, int Embalagem, int Lote) const
{
    return QuantidadeRestanteLote(TControleTransacao::ObterDatabase(), venda(), QueryNFV[u"nfempparcod"].AsInteger(),
                                  Produto, Embalagem, Lote);
}

// Refreshes all that hangs on the current header but is not bound to it: descriptions, notes,
// items, batches and access key. With no row, or a header not yet stored, the code is 0 and the
// texts looked up by it stay blank.
void TFormDevNF::QueryDevAfterScroll()
{
    Componentes.PreencherDescricoes(&DsDev);
    const bool vazia = !QueryDev.Active() || QueryDev.IsEmpty();
    const int codigo = vazia ? 0 : QueryDev[u"nfcod"].AsInteger();
    const QVariantList chave = vazia ? QVariantList{0, QString(), 0, 0}
                                     : QVariantList{QueryDev[u"nfnum"].Value(), QueryDev[u"nfserie"].Value(),
                                                    QueryDev[u"nfparcod"].Value(), QueryDev[u"nfempparcod"].Value()};
    EditTDVNFDes->clear();
    EditTDVNFPenalidade->clear();
    Mobs->clear();
    if (codigo > 0) {
        // Subselects keep the invoice's row even if it has no reason or operation; the missing
        // text is then null. Should no row come back, value() on the empty list gives empty values
        // instead of failing.
        const QVariantList d =
            AbrirConsultaValor(QStringLiteral("select (select tdvnf_descricao from tdvnf where tdvnf_id = "
                                              "nfmotivdevolnfcod ) as tdvnf_descricao , (select tdvnf_penalidade from "
                                              "tdvnf where tdvnf_id = nfmotivdevolnfcod ) as tdvnf_penalidade, (select "
                                              "opnfdes from opnf where opnfcod = nfopnfcod ) as opnfdes from nf where "
                                              "nfcod = :0"),
                               codigo)
                .toList();
        EditTDVNFDes->setText(d.value(0).toString());
        // A null penalty is shown as blank, to keep it apart from a penalty of zero.
        EditTDVNFPenalidade->setText(d.value(1).isNull() ? QString()
                                                         : FormatFloat(QStringLiteral("#,##0.00"), d.value(1).toDouble()));
        EditOPNFDes->setText(d.value(2).toString());
        Mobs->setPlainText(ObservacaoNota(codigo));
    }
    EditPardes->setText(vazia ? QString()
                              : NomeParceiro(QueryDev[u"nfparcod"].AsInteger()));
    // Taken after Mobs is loaded, since tbGravarClick compares the two to learn whether the notes
    // have changed.
    ObservacaoCarregada = Mobs->toPlainText();
    // Items and batches are reopened under the same code, so the rows of the previous header never
    // stay beside the new one.
    QueryNFIDev.Close();
    QueryNFIDev.Open(codigo);
    QueryNfiLoteDev.Close();
    QueryNfiLoteDev.Open(codigo);
    EditChave->setText(codigo > 0 ? AbrirConsultaValor(QStringLiteral("select nfechave from nfe where nfenfcod=:0"),
                                                       codigo)
                                        .toString()
                                  : QString());
    // Called last, when items and batches both belong to the current header.
    QueryNFIDevAfterScroll();
}

// The operation's CFOP, when it gives the items theirs, by where the client is: the state one inside the company's
// state, else the one for a non-contributor or the interstate one (a non-contributor inside the state took the
// interstate code, which the return's NF-e would have refused); otherwise the sale item's CFOP's return code.
void TFormDevNF::QueryNFIDevnfiqtdeValidate(TField& Campo)
{
    (void)Campo;
    TDataSet& d = QueryNFIDev;
    const int empresa = QueryNFV.Active() && !QueryNFV.IsEmpty() ? QueryNFV[u"nfempparcod"].AsInteger() : 0;
    // With no operation chosen, :0 is 0, the left join gives nulls and the sale item's own return
    // code is used. An unknown municipality on either side makes the state comparison null, so the
    // client counts as being in another state, and a null parcontricms counts as a contributor.
    // The limit covers a sale that lists the same product and packaging twice.
    const QVariantList v = AbrirConsultaValor(
                               QStringLiteral(
                                   "select v.nfivlunit, case when coalesce(o.opnfcfop, 'N') = 'S' then case when "
                                   "me.munufsigla = mc.munufsigla then o.opnfcfopcode when coalesce(pc.parcontricms, "
                                   "'S') <> 'S' then o.opnfcfopcodincontricms else o.opnfcfopcodi end else "
                                   "(select cfop_devolucao from cfop where cfopcod = v.nficfopcod) end from nfi v join "
                                   "nf n on n.nfcod = v.nfinfcod left join opnf o on o.opnfcod = :0 left join par pc on "
                                   "pc.parcod = n.nfparcod left join mun mc on mc.muncod = pc.parmuncod left join par pe "
                                   "on pe.parcod = :1 left join mun me on me.muncod = pe.parmuncod where v.nfinfcod = :2 "
                                   "and v.nfiprocod = :3 and v.nfiuvecod = :4 limit 1"),
                               QVariantList{QueryDev.Active() ? QueryDev[u"nfopnfcod"].AsInteger() : 0, empresa, venda(),
                                            d[u"nfiprocod"].AsInteger(), d[u"nfiuvecod"].AsInteger()})
                               .toList();
    // Column 1 is the CFOP. A missing row, a null and a zero all become 0 here. The field is
    // cleared before the abort so that the item does not keep a code found for another operation.
    if (v.value(1).toInt() <= 0) {
        MostrarMensagem(MensagemCFOP() + QStringLiteral("\r\n"), tmInformacao);
        d[u"nficfopcod"].Clear();
        Abort();
    }
    d[u"nficfopcod"].SetAsInteger(v.value(1).toInt());
}

// Guards each item the user posts; rows the screen fills in itself, while Preenchendo is set, are
// let through. With 10 left, returning 4 of which 5 are damaged passes the first check and is
// refused by the second. The part for reprocessing is held to the returned quantity in the same
// way.
void TFormDevNF::QueryNFIDevBeforePost(TDataSet& d)
{
    if (Preenchendo)
        return;
    const auto recusar = [&](const char* campo, const QString& mensagem) {
        RecusarQuantidade(DBGridNFIDev, campo, mensagem);
    };
    const double qtde = d[u"nfiqtde"].AsFloat();
    if (d[u"qtde_restante"].AsFloat() < qtde)
        recusar("nfiqtde", QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida."));
    if (qtde < d[u"nfiqtdedevolpend"].AsFloat())
        recusar("nfiqtdedevolpend",
                QStringLiteral("A Quantidade devolvida pendente não pode ser maior que a quantidade devolvida."));
    if (qtde < d[u"nfiqtdedevolreprocesso"].AsFloat())
        recusar("nfiqtdedevolreprocesso",
                QStringLiteral("A Quantidade devolvida para Reprocesso não pode ser maior que a quantidade devolvida."));
}

// Applies the same limits to one batch row. Whether the batches add up to their item is left to
// ValidarDevolucao, because the rows are typed one at a time and the sums disagree until the last
// is in.
void TFormDevNF::QueryNfiLoteDevBeforePost(TDataSet& d)
{
    if (Preenchendo)
        return;
    const auto recusar = [&](const char* campo, const QString& mensagem) {
        RecusarQuantidade(DBGridNfiLotes, campo, mensagem);
    };
    if (d[u"qtde_restante"].AsFloat() < d[u"nfiloteqtde"].AsFloat())
        recusar("nfiloteqtde", QStringLiteral("Não se pode devolver mais do que a quantidade restante."));
    if (d[u"nfiloteqtde"].AsFloat() < d[u"nfiloteqtdedevolpend"].AsFloat())
        recusar("nfiloteqtdedevolpend",
                QStringLiteral("A quantidade devolvida pendente não se pode ser maior que a quantidade devolvida."));
}

void TFormDevNF::DBEditOPNFCodChange(bool Saida)
{
    // Reads the text box instead of the field, since this also runs while the user types. Empty or
    // non-numeric text becomes operation 0.
    CarregarOperacaoFiscal(DBEditOPNFCod->text().trimmed().toInt(), OperacaoDevolucao);
    // The key, number and series open only for a return issued by the client, and only during
    // editing. Status "G" matters on leaving the field alone: while such a code is typed the three
    // fields open, and on exit they lock.
    const bool chave = OperacaoDevolucao.TipoEmissao == 1 && QueryDev.IsEditing()
                       && (!Saida || OperacaoDevolucao.Status != QLatin1String("G"));
    if (auto* rotulo = findChild<QLabel*>(QStringLiteral("Label_EditChave")))
        rotulo->setEnabled(chave);
    for (QLineEdit* e : {EditChave, DBEdit7, DBEdit8})
        somenteLeitura(e, !chave);
}

// Returns true when no invoice has the same company, number, series and client. It shows the
// message itself, so callers only need to act on the result.
bool TFormDevNF::ValidarNF()
{
    if (!NotaFiscalCadastrada(dbkuo(), Sessao().Empresa, QueryDev[u"nfnum"].AsInteger(), QueryDev[u"nfserie"].AsString(),
                              QueryDev[u"nfparcod"].AsInteger()))
        return true;
    MostrarMensagem(QStringLiteral("Nota fiscal já cadastrada."), tmInformacao);
    return false;
}

// The series is the last of the identifying fields, so a duplicate is reported on leaving it.
// UpdateRecord comes first because ValidarNF reads the fields, not the boxes. The result only
// warns here; the save checks again and stops.
void TFormDevNF::DBEdit8Exit()
{
    if (QueryDev.IsEditing() && OperacaoDevolucao.TipoEmissao == 1) {
        QueryDev.UpdateRecord();
        ValidarNF();
    }
}

void TFormDevNF::PageControl1Change(int Pagina)
{
    // The other page needs an operation because an item's CFOP is derived from it when its
    // quantity is validated. Going back to page 0 ends at the first test, so the message is not
    // repeated.
    if (Pagina == 0 || !QueryDev.IsEditing() || QueryDev[u"nfopnfcod"].AsInteger() > 0)
        return;
    PageControl1->setCurrentIndex(0);
    MostrarMensagem(QStringLiteral("Informe a Operação para prosseguir."), tmInformacao);
}

bool TFormDevNF::ValidarDevolucao()
{
    // Text still in the controls and rows still being edited must reach the datasets first, or the
    // checks and sums below would work on old values.
    QueryDev.UpdateRecord();
    QueryNFIDev.CheckBrowseMode();
    QueryNfiLoteDev.CheckBrowseMode();
    const int operacao = QueryDev[u"nfopnfcod"].AsInteger();
    CarregarOperacaoFiscalAtual(operacao);
    CarregarOperacaoFiscal(operacao, OperacaoDevolucao);
    // The operation and the reason are both on page 0, so it is brought forward before an
    // exception points at either field.
    PageControl1->setCurrentIndex(0);
    if (operacao <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe a operação da nota fiscal de devolução."), &QueryDev[u"nfopnfcod"],
                              true);
    if (QueryDev[u"nfmotivdevolnfcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(QStringLiteral("Informe o Motivo da Devolução"), &QueryDev[u"nfmotivdevolnfcod"], true);
    // Total only when every item goes back whole (decided before the rows without a quantity are left out).
    TipoDevolucao = u't';
    bool algum = false;
    // Compares with the quantity sold, not with what is left. Sold 10 and 5, returned 10 and 5
    // gives 't'; returned 10 and 0 gives 'p'. The visit also notes whether anything is returned at
    // all.
    QueryNFIDev.VisitarRegistros([&](bool) {
        const double q = QueryNFIDev[u"nfiqtde"].AsFloat();
        if (q != QueryNFIDev[u"qtde"].AsFloat())
            TipoDevolucao = u'p';
        if (q > 0)
            algum = true;
    });
    if (!algum)
        throw std::runtime_error("Informe a qtde devolvida do(s) produto(s).");
    const QVariantList op = AbrirConsultaValor(QStringLiteral("Select opnfsta,opnfesp,opnfestpend from opnf where "
                                                              "opnfcod = :0"),
                                               operacao)
                                .toList();
    StatusOperacaoDevolucao = op.value(0).toString().trimmed();
    // The header's species is taken from the operation, so it is set here, before tbGravarClick
    // copies the header.
    QueryDev[u"nfespecie"].SetValue(op.value(1));
    // A sale with status "G" accepts only a return operation that is also "G". For other sales a
    // differing status is only questioned, and the user may go on.
    if (StatusOperacaoVenda == QLatin1String("G") && StatusOperacaoDevolucao != QLatin1String("G"))
        throw std::runtime_error("Esta operação não é compatível com a devolução parcial.");
    if (StatusOperacaoVenda != StatusOperacaoDevolucao
        && MostrarMensagem(QStringLiteral("Esta operação não é correspondente com a operação da nota de venda.\r\nDeseja "
                                          "continuar mesmo assim?"),
                           tmConfirmacao)
               != mrYes)
        return false;
    if (op.value(2).toString().trimmed() == QLatin1String("S"))
        MostrarMensagem(QStringLiteral("Foi selecionado uma operação que trata avaria.\r\nTodos os produtos serão laçados "
                                       "com o estoque \"Pendente\"."),
                        tmInformacao);
    const bool terceiros = OperacaoDevolucao.TipoEmissao == 1;
    // The key is examined only when the sale's status is not "G". The client's own invoice must
    // have one, and the company's issue must not.
    if (StatusOperacaoVenda != QLatin1String("G")) {
        if (terceiros && EditChave->text().trimmed().isEmpty())
            throw std::runtime_error("Operação com emissão de terceiros deve ter uma chave informada.");
        if (!terceiros && !EditChave->text().trimmed().isEmpty())
            throw std::runtime_error("Operação com emissão própria não deve ter uma chave informada.");
        if (terceiros) {
            // Spaces and punctuation from a pasted key are dropped. The cleaned text goes back
            // into the box because tbGravarClick reads the key from there.
            const QString chave = ExtrairDigitos(EditChave->text()).trimmed();
            EditChave->setText(chave);
            if (!ConferirDigitoChaveAcesso(chave))
                throw std::runtime_error("Chave da nota fiscal de devolução inválida.");
            // In the access key the invoice number takes nine digits from position 25, counting
            // from zero: "000001234" becomes 1234 and is compared as a number.
            const int numero = chave.mid(25, 9).toInt();
            if (numero != QueryDev[u"nfnum"].AsInteger())
                throw std::runtime_error(
                    (QStringLiteral("Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na "
                                    "chave  :")
                     + QString::number(numero) + QStringLiteral("\r\n") + QStringLiteral("Número da Nota informado :")
                     + QueryDev[u"nfnum"].AsString())
                        .toStdString());
            // The series is the three digits from position 22. Passing through int removes the
            // leading zeros, so "001" becomes "1", and the series is compared as text in that
            // form.
            const QString serie = QString::number(chave.mid(22, 3).toInt());
            if (serie != QueryDev[u"nfserie"].AsString().trimmed())
                throw std::runtime_error((QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie "
                                                         "na chave  :")
                                          + serie + QStringLiteral("\r\n") + QStringLiteral("Série informada :")
                                          + QueryDev[u"nfserie"].AsString())
                                             .toStdString());
        }
    }
    // The batches of each item add up to its quantity, and to its damaged quantity.
    QString erro;
    // Only the first mismatch is kept; later rows return at once, and the exception is thrown
    // after the visit has ended.
    QueryNFIDev.VisitarRegistros([&](bool) {
        if (!erro.isEmpty())
            return;
        const int produto = QueryNFIDev[u"nfiprocod"].AsInteger(), embalagem = QueryNFIDev[u"nfiuvecod"].AsInteger();
        double soma = 0, somaPend = 0;
        int lotes = 0;
        QueryNfiLoteDev.VisitarRegistros([&](bool) {
            if (QueryNfiLoteDev[u"nfiloteprocod"].AsInteger() != produto
                || QueryNfiLoteDev[u"nfiloteuvecod"].AsInteger() != embalagem)
                return;
            ++lotes;
            soma += QueryNfiLoteDev[u"nfiloteqtde"].AsFloat();
            somaPend += QueryNfiLoteDev[u"nfiloteqtdedevolpend"].AsFloat();
        });
        // An item without batch rows has nothing to add up and is accepted as it is.
        if (lotes == 0)
            return;
        const double qtde = QueryNFIDev[u"nfiqtde"].AsFloat(), pend = QueryNFIDev[u"nfiqtdedevolpend"].AsFloat();
        // The tolerance absorbs binary rounding: batches of 0.1 and 0.2 add up to slightly more
        // than 0.3 in a double. Differences either way are refused, and the damaged sum is looked
        // at only once the returned one agrees.
        if (std::abs(soma - qtde) > 1e-9)
            erro = QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas "
                                  "nos lotes. \r\n Produto : ")
                   + QString::number(produto) + QStringLiteral("\r\n")
                   + QStringLiteral(" Quantidade devolvida calculada nos lotes  : ") + FormatFloat(QStringLiteral("0.####"), soma)
                   + QStringLiteral("\r\n") + QStringLiteral(" Quantidade devolvida no item : ")
                   + FormatFloat(QStringLiteral("0.####"), qtde);
        else if (std::abs(somaPend - pend) > 1e-9)
            erro = QStringLiteral(" A quantitdade devolvida pendente do produto está inferior às somas das quantidades "
                                  "devolvidas pendentes nos lotes. \r\n Produto : ")
                   + QString::number(produto) + QStringLiteral("\r\n")
                   + QStringLiteral(" Quantidade devolvida pendente calculada nos lotes  : ")
                   + FormatFloat(QStringLiteral("0.####"), somaPend) + QStringLiteral("\r\n")
                   + QStringLiteral(" Quantidade devolvida pendente no item : ") + FormatFloat(QStringLiteral("0.####"), pend);
    });
    if (!erro.isEmpty())
        throw std::runtime_error(erro.toStdString());
    // Only the client's number can clash at this point; for the company's own issue the header
    // starts with number 0.
    if (terceiros && !ValidarNF())
        return false;
    return true;
}

void TFormDevNF::tbGravarClick()
{
    // Only a return being inserted is saved, so pressing Gravar on a stored one does nothing.
    if (QueryDev.State() != TDataSetState::dsInsert)
        return;
    pBImportar->setVisible(true);
    try {
        // Declared inside the try so that it is destroyed before a handler below shows its
        // message.
        const TAguarde aguarde(1);
        // False means that the user declined or has already seen the reason, so EAbort ends the
        // save without a further message.
        if (!ValidarDevolucao())
            throw EAbort();
        Componentes.ValidarCodigoExistente(focusWidget());
        TDevolucaoCliente d;
        d.Cabecalho = RegistroDevolucao(QueryDev);
        // Replaces the 0 set on a new record with the session's company.
        d.Cabecalho[QStringLiteral("nfempparcod")] = Sessao().Empresa;
        d.EmissaoPropria = OperacaoDevolucao.TipoEmissao != 1;
        // For the company's own issue no key is passed on, whatever the box holds.
        d.Chave = d.EmissaoPropria ? QString() : EditChave->text().trimmed();
        d.Usuario = Sessao().Usuario;
        if (Mobs->toPlainText() != ObservacaoCarregada)
            d.Observacao = Mobs->toPlainText() + QStringLiteral(" ") + Mobs2->toPlainText();
        // Rows are copied without testing their quantity, so those with zero are handed over too.
        QueryNFIDev.VisitarRegistros([&](bool) { d.Itens << RegistroDevolucao(QueryNFIDev); });
        QueryNfiLoteDev.VisitarRegistros([&](bool) { d.Lotes << RegistroDevolucao(QueryNfiLoteDev); });
        pBImportar->setRange(0, int(d.Itens.size()));
        const int nota = GravarDevolucaoCliente(d);
        pBImportar->setValue(int(d.Itens.size()));
        // Reads the stored return back, which takes the screen out of insert and keeps a second
        // click from saving it twice.
        MostrarDevolucao(nota);
    } catch (const TExcecaoDataSet& e) {
        // A refusal tied to a field is shown at that field. In this and the other refusals
        // QueryDev is still in insert, so the user can correct the return and save again.
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    pBImportar->setVisible(false);
}

void TFormDevNF::tbExcluirClick()
{
    const int n = nota();
    if (n <= 0)
        return;
    try {
        // Status and amounts are read from the database, not the screen, because another
        // workstation may have changed them since the return was loaded.
        const QVariantList nf =
            AbrirConsultaValor(QStringLiteral("select nfsta, nfvl, (select coalesce(nfvlcreddevol, 0) from nf v where "
                                              "v.nfcod = d.nfdevolnfcod) from nf d where nfcod = :0 "),
                               n)
                .toList();
        if (nf.value(0).toString().trimmed() == QLatin1String("EX")) {
            MostrarMensagem(QStringLiteral("Esta nota fical já está cancelada"), tmInformacao);
            return;
        }
        // The credit recorded on the sale must cover the whole return: with 80 left, a return of
        // 100 cannot be cancelled, while 100 against 100 passes. A sale that is not found counts
        // as credit 0. The small term keeps rounding from refusing equal amounts.
        if (nf.value(2).toDouble() + 1e-9 < nf.value(1).toDouble()) {
            MostrarMensagem(MensagemCreditoDevolucao(nf.value(2).toDouble(), nf.value(1).toDouble()), tmAdvertencia);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes)
            return;
        {
            // The inner block ends the wait before the confirmation message appears.
            const TAguarde aguarde(1);
            CancelarDevolucaoCliente(n, Sessao().Empresa, Sessao().Usuario);
        }
        MostrarMensagem(QStringLiteral("Nota Fiscal cancelada."), tmInformacao);
        MostrarDevolucao(n);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
        MostrarDevolucao(n); // as stored now (another workstation may have cancelled it)
    }
}

void TFormDevNF::tbImprimirClick()
{
    // The print manager receives just the code, as in "P_NFCOD=120", so a return without a stored
    // code has nothing to print and is refused.
    const int n = QueryDev.Active() && !QueryDev.IsEmpty() ? QueryDev[u"nfcod"].AsInteger() : 0;
    if (n < 1) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota!"), tmAdvertencia);
        return;
    }
    MostrarGerenciadorImpressao(QStringLiteral("NF_DEVOLUCAO_CLI"), QStringLiteral("P_NFCOD=") + QString::number(n));
}

} // namespace tavoren
