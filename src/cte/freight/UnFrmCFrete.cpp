/*
 * Runs the freight bill entry: one bill at a time, with its carried invoices and installments, all
 * held in DM. Opening a bill or changing the record leads to RegistroMudou, which refreshes the
 * parts that are not data-bound and ends in HabilitarCampos, the one place that decides what can
 * be typed. Saving and deleting are handed to GravarConhecimentoFrete and
 * ExcluirConhecimentoFrete, whose refusals come back as exceptions and are shown here. Field
 * changes drive the rest: the operation decides on installments, and the CST brings the PIS rate.
 */
#include "UnFrmCFrete.h"

#include "UnFormCTEBusca.h"
#include "UnLancamentoCFrete.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Trimmed so that a padded column still compares equal to a short code such as "S".
QString Texto(const TField& f)
{
    return f.AsString().trimmed();
}

} // namespace

// DM is created first, with the form as its parent, because the controls built below are tied to
// its data sources.
TFrmCFrete::TFrmCFrete(QWidget* parent) : TFormCRUD(parent), DM(new TDMCFrete(this))
{
    DefinirAjuda(this, 68);
    setObjectName(QStringLiteral("FrmCFrete"));
    Componentes.Construir(AreaCliente(), DeclaracaoFrmCFrete(),
                          {{"cfrete", &DM->DsCFrete}, {"nf", &DM->DsNotas}, {"cfpg", &DM->DsCfpg}});
    // Each pair holds the address of a member pointer, so the loop fills the members themselves.
    // Only the first pair spells out its type; the others take theirs from it.
    for (auto [membro, nome] : {std::pair{&EditParcela, "EditParcela"}, {&EditTCParc, "EditTCParc"},
                                {&EditTCParcDes, "EditTCParcDes"}, {&EditValorParc, "EditValorParc"},
                                {&EditVencimento, "EditVencimento"}})
        *membro = Componentes.Controle<QLineEdit>(QLatin1String(nome));
    DBGridParcelas = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridParcelas"));
    for (QToolButton* b : {tbImprimir, tbCopiar, tbListagem})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFrmCFrete::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFrmCFrete::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFrmCFrete::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFrmCFrete::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFrmCFrete::tbBuscarClick);
    DBGridNotas->OnDblClick = [this](TDBGrid&) { DBGridNotasDblClick(); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { HabilitarCampos(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { RegistroMudou(); };
    // The change handlers belong to the fields of the open dataset, so they are attached at every
    // opening. This must be set before the first bill is opened, or that one would go without
    // them.
    DM->QCFrete.AfterOpen = [this](TDataSet& d) {
        d[u"cfrete_opnfcod"].OnChange = [this](TField&) { HabilitarCampos(); };
        // One change can set off a chain: the CST loads a rate into cfrete_aliq_pis, whose own
        // handler then recomputes the PIS value.
        d[u"cfrete_cstpiscofinscod"].OnChange = [this](TField&) { CarregarAliquotaCST(); };
        // What the PIS value follows: typed bases and rates, never rounded.
        d[u"cfrete_aliq_pis"].OnChange = [this](TField&) { DBEditVlPisEnter(); };
        d[u"cfrete_vl_bc_pis"].OnChange = [this](TField&) { DBEditVlPisEnter(); };
    };
    Inicializar();
    m_painel = LigarPainelParcelas(Componentes, "DBGridParcelas", DM->QCfpg, kParcelasCFrete,
                                   [this] { return DM->QCFrete.IsEditing(); });
    // An installment numbered 0, of no charge type or of no value would reach the payable as it is.
    m_painel->AoAntesAdicionar = [this] {
        TQuery& p = DM->QCfpg;
        bool ok = false;
        // toInt gives 0 for text that is no whole number, so blank, "0" and "1a" are all refused
        // by this test. The exception carries the field at fault, as the two below do.
        if (EditParcela->text().trimmed().toInt(&ok) == 0 || !ok)
            throw TExcecaoDataSet(QStringLiteral("Informe a Parcela."), &p[u"cfpgcod"], false);
        if (EditTCParc->text().trimmed().toInt(&ok) == 0 || !ok)
            throw TExcecaoDataSet(QStringLiteral("Informe o Tipo de Cobrança."), &p[u"cfpgtccod"], false);
        if (!(ConverterTextoNumero(EditValorParc->text()) > 0))
            throw TExcecaoDataSet(QStringLiteral("Informe o Valor."), &p[u"cfpgv"], false);
    };
    PageControl1->setCurrentIndex(0);
    HabilitarCampos();
}

TFrmCFrete::~TFrmCFrete() = default;

TDataSource* TFrmCFrete::GetDataSourcePrincipal()
{
    return &DM->DsCFrete;
}

int TFrmCFrete::Tipo() const
{
    // 1 is outgoing; any other value is incoming, and so is a missing property, since an empty
    // QVariant converts to 0.
    return property("Flag").toInt() == 1 ? 1 : 0;
}

void TFrmCFrete::AoInicializar()
{
    TFormCRUD::AoInicializar();
    // Opening id 0 leaves the datasets open without a bill, so the code that follows can work with
    // their fields.
    DM->Abrir(0);
    RegistroMudou();
}

void TFrmCFrete::showEvent(QShowEvent* e)
{
    TFormCRUD::showEvent(e);
    // A window can receive several show events; the titles are set on the first one only. They
    // wait until then because "Flag" can be given from outside only after the constructor has
    // finished.
    if (m_tipoAplicado)
        return;
    m_tipoAplicado = true;
    const bool saida = Tipo() == 1;
    setWindowTitle(saida ? QStringLiteral("CONHECIMENTO DE FRETE - Saída") : QStringLiteral("CONHECIMENTO DE FRETE - Entrada"));
    AcrescentarSessaoTitulo(this);
    PanelTitulo->setText(saida ? QStringLiteral("CONHECIMENTO DE FRETE - SAÍDA") : QStringLiteral("CONHECIMENTO DE FRETE - ENTRADA"));
}

void TFrmCFrete::Abrir(int Id)
{
    DM->Abrir(Id);
    RegistroMudou();
}

void TFrmCFrete::RegistroMudou()
{
    TQuery& c = DM->QCFrete;
    const bool tem = c.Active() && !c.IsEmpty();
    Componentes.PreencherDescricoes();
    const QString modelo = tem ? Texto(c[u"cfrete_modelo"]) : QString();
    // The items start with their two-character code, and that alone is matched against the stored
    // model. Gravar cuts the same two characters out again, so a new item must keep this form.
    for (int i = 0; i < ComboBoxModelo->count(); ++i)
        if (ComboBoxModelo->itemText(i).left(2) == modelo)
            ComboBoxModelo->setCurrentIndex(i);
    HabilitarCampos();
}

// Works out the rights from three facts: whether the bill is being edited, whether its titles are
// untouched in the financial records, and whether its operation generates a payable. It runs again
// after each change of state, record or operation, so it must not depend on what an earlier run
// left.
void TFrmCFrete::HabilitarCampos()
{
    TQuery& c = DM->QCFrete;
    const bool tem = c.Active() && !c.IsEmpty();
    const bool editando = c.IsEditing();
    RegistroOperacaoFiscal operacao;
    if (tem && c[u"cfrete_opnfcod"].AsInteger() > 0)
        CarregarOperacaoFiscal(c[u"cfrete_opnfcod"].AsInteger(), operacao);
    // A bill with id 0 has not been saved yet, so there are no titles to look for and it counts as
    // untouched.
    bool intocado = true;
    if (tem && c[u"cfrete_id"].AsInteger() > 0) {
        // The stored key: the titles are the ones of the bill as saved.
        TQuery g(QStringLiteral("select cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod, cfrete_empparcod from "
                                "cfrete where cfrete_id = :0"));
        g.Open(c[u"cfrete_id"].AsInteger());
        if (!g.IsEmpty())
            intocado = PodeAlterarFinanceiro(g[u"cfrete_conhecimento"].AsInteger(), Texto(g[u"cfrete_serie"]),
                                             g[u"cfrete_fornecedor_cod"].AsInteger(),
                                             g[u"cfrete_empparcod"].AsInteger());
    }
    // Three groups with growing demands. For a bill in editing whose titles have been moved,
    // "edicao" is open while "chave" and "parcela" stay closed.
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    Componentes.Habilitar(QStringLiteral("chave"), editando && intocado);
    // The hint gives the first reason that applies, in this order: titles already moved, an
    // operation without payables, no operation yet. Outside editing it is empty.
    Componentes.Habilitar(QStringLiteral("parcela"), editando && intocado && operacao.GeraCPR,
                          !editando          ? QString()
                          : !intocado        ? QStringLiteral("As parcelas deste conhecimento já foram movimentadas no "
                                                              "financeiro: não se alteram mais aqui.")
                          : operacao.Codigo > 0 ? QStringLiteral("A operação %1 não gera conta a pagar (\"Gerar Conta\" na "
                                                                 "aba \"Configurações\" da operação): o conhecimento não tem "
                                                                 "parcelas.").arg(operacao.Codigo)
                                             : QStringLiteral("Informe a operação: as parcelas se digitam quando ela gera "
                                                              "conta a pagar."));
    ComboBoxModelo->setEnabled(editando);
    // This can only turn the button off: the state the base form gave it is kept as a condition,
    // so a button disabled there is never enabled here.
    if (!editando)
        tbExcluir->setEnabled(tbExcluir->isEnabled() && tem && c[u"cfrete_id"].AsInteger() > 0);
}

void TFrmCFrete::tbNovoClick()
{
    if (Editando())
        return;
    // Opened with 0 before the new record starts, so the invoices and installments of the bill
    // last shown do not stay in the lists of the new one.
    DM->Abrir(0);
    Controle()->Novo();
    DM->QCFrete[u"cfrete_tipo"].SetAsString(Tipo() == 1 ? QStringLiteral("S") : QStringLiteral("E"));
    ComboBoxModelo->setCurrentIndex(0);
    LimparNota();
    PageControl1->setCurrentIndex(0);
    HabilitarCampos();
}

void TFrmCFrete::tbAlterarClick()
{
    if (Editando() || DM->Id() <= 0)
        return;
    Controle()->Alterar();
    HabilitarCampos();
}

void TFrmCFrete::tbBuscarClick()
{
    if (Editando())
        return;
    // The screen's own kind only: a bill loaded here keeps its kind when saved.
    TFormCTEBusca busca(Tipo() == 1 ? QStringLiteral("S") : QStringLiteral("E"));
    if (busca.ShowModal() == mrOk && busca.IdEscolhido() > 0)
        Abrir(busca.IdEscolhido());
}

void TFrmCFrete::tbGravarClick()
{
    Gravar();
}

// Returns true only when the bill was saved. On every failure editing is resumed first and then
// the message shown, so the user returns to what was typed and can correct it.
bool TFrmCFrete::Gravar()
{
    TQuery& c = DM->QCFrete;
    if (!c.IsEditing())
        return false;
    // Resumes editing only if the failed save had already ended it; a failure that came earlier
    // leaves the dataset as it is.
    const auto voltarEdicao = [&c] {
        if (!c.IsEditing())
            c.RetomarEdicao();
    };
    try {
        // Saving may start while a field still has the focus, so its code is checked here without
        // waiting for the exit. A focus outside this form is ignored.
        if (QWidget* foco = QApplication::focusWidget(); foco && isAncestorOf(foco))
            Componentes.ValidarCodigoExistente(foco);
        // The combo is not bound to the field, so its choice reaches the record only through this
        // line.
        c[u"cfrete_modelo"].SetAsString(ComboBoxModelo->currentText().left(2));
        c[u"cfrete_tipo"].SetAsString(Tipo() == 1 ? QStringLiteral("S") : QStringLiteral("E"));
        RegistroOperacaoFiscal operacao;
        CarregarOperacaoFiscal(c[u"cfrete_opnfcod"].AsInteger(), operacao);
        GravarConhecimentoFrete(*DM, operacao.CV);
    } catch (const TRecusaConhecimentoFrete& e) {
        voltarEdicao();
        // The refusal names its page by caption. If no tab has that text, the current page stays.
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->tabText(i) == e.Aba)
                PageControl1->setCurrentIndex(i);
        MostrarMensagem(e.Texto, tmAdvertencia);
        return false;
    } catch (const TExcecaoDataSet& e) {
        voltarEdicao();
        MostrarExcecaoDataSet(e, PageControl1);
        return false;
    } catch (const EAbort&) {
        // An abort ends the save without a message.
        voltarEdicao();
        return false;
    } catch (const std::exception& e) {
        voltarEdicao();
        MostrarMensagem(QStringLiteral("Erro ao gravar Conhecimento de Frete: ") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return false;
    }
    RegistroMudou();
    return true;
}

void TFrmCFrete::tbExcluirClick()
{
    Excluir();
}

bool TFrmCFrete::Excluir()
{
    if (Editando() || DM->Id() <= 0)
        return false;
    // Excluir runs only outside editing, so these fields hold the bill's key as it was loaded. The
    // check comes before the question, so the user is not asked to confirm a deletion that will be
    // refused.
    TQuery& c = DM->QCFrete;
    if (!PodeAlterarFinanceiro(c[u"cfrete_conhecimento"].AsInteger(), Texto(c[u"cfrete_serie"]),
                               c[u"cfrete_fornecedor_cod"].AsInteger(), c[u"cfrete_empparcod"].AsInteger())) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. O Financeiro desse Conhecimento de Frete já foi baixado!\r\n"
                                       "Se deseja realmente excluí-lo, estorne as baixas do mesmo e tente novamente."),
                        tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse Conhecimento de Frete?"), tmConfirmacao)
        != mrYes)
        return false;
    try {
        ExcluirConhecimentoFrete(*DM);
    } catch (const TRecusaConhecimentoFrete& e) {
        MostrarMensagem(e.Texto, tmAdvertencia);
        return false;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    RegistroMudou();
    return true;
}

void TFrmCFrete::LimparNota()
{
    // The code and the four edits are cleared together, because m_nfcod must not outlive the
    // number it was found for.
    m_nfcod = 0;
    for (QLineEdit* e : {EditNFNum, EditNFSerie, EditNFParc, EditNFParDes})
        e->clear();
}

void TFrmCFrete::EditNFNumExit()
{
    const QString numero = EditNFNum->text().trimmed();
    // What the former lookup found is dropped before anything is tested, so a number that is blank
    // or finds nothing leaves m_nfcod at 0 and IncluirNota refuses it. The number itself stays,
    // which is why LimparNota is not used here.
    m_nfcod = 0;
    for (QLineEdit* e : {EditNFSerie, EditNFParc, EditNFParDes})
        e->clear();
    if (numero.isEmpty() || !DM->QCFrete.IsEditing())
        return;
    // Only an invoice of the company, not cancelled and not carried by a bill yet.
    TQuery q(QStringLiteral("select nfcod, nfserie, nfparcod, pardes from nf join opnf on opnfcod = nfopnfcod join par "
                            "on parcod = nfparcod where nfnum = :0 and nfconhecfretecod is null and coalesce(nfsta, '') "
                            "<> 'EX' and nfempparcod = :1 order by nfcod limit 1"));
    // The company is the session's. If several invoices share the number, the one with the lowest
    // nfcod is taken.
    q.Open(QVariantList{numero.toInt(), Sessao().Empresa});
    if (q.IsEmpty())
        return;
    m_nfcod = q[u"nfcod"].AsInteger();
    EditNFSerie->setText(Texto(q[u"nfserie"]));
    EditNFParc->setText(q[u"nfparcod"].AsString());
    EditNFParDes->setText(q[u"pardes"].AsString());
}

void TFrmCFrete::IncluirNota()
{
    if (!DM->QCFrete.IsEditing())
        return;
    // The page is reached by climbing three parents from the edit, so this depends on how deeply
    // the declaration nests it; one more container in between would pass a different widget.
    PageControl1->setCurrentWidget(EditNFNum->parentWidget()->parentWidget()->parentWidget());
    if (EditNFNum->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Número da Nota."), tmAdvertencia);
        EditNFNum->setFocus();
        return;
    }
    // Only the lookup in EditNFNumExit gives m_nfcod a value, so a series without an invoice found
    // is not enough.
    if (EditNFSerie->text().trimmed().isEmpty() || m_nfcod <= 0) {
        MostrarMensagem(QStringLiteral("Informe a Série."), tmAdvertencia);
        return;
    }
    if (EditNFParc->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Parceiro."), tmAdvertencia);
        return;
    }
    TQuery& n = DM->QNotas;
    // An invoice already in the list is edited in place, so adding it twice leaves one row and its
    // code appears once in DM->Notas().
    if (n.Locate(QStringLiteral("nfcod"), m_nfcod))
        n.Edit();
    else
        n.Append();
    n[u"nfcod"].SetAsInteger(m_nfcod);
    n[u"nfnum"].SetAsInteger(EditNFNum->text().trimmed().toInt());
    n[u"nfserie"].SetAsString(EditNFSerie->text());
    n[u"nfparcod"].SetAsInteger(EditNFParc->text().toInt());
    n[u"pardes"].SetAsString(EditNFParDes->text());
    n[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    n.Post();
    LimparNota();
    EditNFNum->setFocus();
}

void TFrmCFrete::DBGridNotasDblClick()
{
    if (!DM->QCFrete.IsEditing() || DM->QNotas.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar essa nota?"), tmConfirmacao) != mrYes)
        return;
    // This takes the row out of the working list; no statement goes to nf from here.
    DM->QNotas.Delete();
}

// Exact products of what was typed: rates are percentages, nothing is rounded.
void TFrmCFrete::DBEditVICMSEnter()
{
    TQuery& c = DM->QCFrete;
    // DeDecimilesimos(100) is one hundred ten-thousandths, or 0.01, which turns the percentage
    // into a factor: 12 times 500.00 times 0.01 gives 60.00. Outside editing nothing is computed,
    // so a bill that is only viewed keeps its stored value.
    if (c.IsEditing())
        c[u"cfrete_comp_vicms"].SetAsDecimal(c[u"cfrete_comp_aliqicms"].AsDecimal() * c[u"cfrete_comp_bcicms"].AsDecimal()
                                             * TDecimal::DeDecimilesimos(100));
}

void TFrmCFrete::DBEditVlPisEnter()
{
    TQuery& c = DM->QCFrete;
    // The result keeps all its decimals: 1.65 percent of 333.33 is stored in the field as
    // 5.499945, not 5.50. No handler is attached to cfrete_vl_pis here, so setting it does not
    // start another round.
    if (c.IsEditing())
        c[u"cfrete_vl_pis"].SetAsDecimal(c[u"cfrete_aliq_pis"].AsDecimal() * c[u"cfrete_vl_bc_pis"].AsDecimal()
                                         * TDecimal::DeDecimilesimos(100));
}

void TFrmCFrete::DBEditVlCofinsEnter()
{
    TQuery& c = DM->QCFrete;
    if (c.IsEditing())
        c[u"cfrete_vl_cofins"].SetAsDecimal(c[u"cfrete_aliq_cofins"].AsDecimal()
                                            * c[u"cfrete_vl_bc_cofins"].AsDecimal() * TDecimal::DeDecimilesimos(100));
}

void TFrmCFrete::CarregarAliquotaCST()
{
    TQuery& c = DM->QCFrete;
    if (!c.IsEditing())
        return;
    // The rate depends on the company's tax regime as well as on the CST: the joins go from the
    // company to its regime and from there to that regime's CST row, so the same code can bring
    // different rates in two companies.
    TQuery q(QStringLiteral("select cstpiscofins_aliq_pis, cstpiscofins_aliq_editavel from cstpiscofins join regtrib on "
                            "regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = regtribcod and empparcod "
                            "= :0 where cstpiscofins_cod =:1"));
    q.Open(QVariantList{c[u"cfrete_empparcod"].AsInteger(), Texto(c[u"cfrete_cstpiscofinscod"])});
    // With no row for this CST the present rate is kept and the field opened, so the user can type
    // one.
    if (q.IsEmpty()) {
        DBEditAliqPis->setReadOnly(false);
        return;
    }
    c[u"cfrete_aliq_pis"].SetAsDecimal(q[u"cstpiscofins_aliq_pis"].AsDecimal());
    // Only "S" lets the loaded rate be changed; any other content, an empty one included, locks
    // the field. Both outcomes set the state, so a lock left by an earlier CST is lifted when the
    // new one allows typing.
    DBEditAliqPis->setReadOnly(Texto(q[u"cstpiscofins_aliq_editavel"]) != u"S");
}

void TFrmCFrete::FormKeyPress(QChar& Key)
{
    // Keys typed in the due date skip the base form's handling and stay unchanged for the field
    // itself; all other controls get the usual treatment.
    if (QApplication::focusWidget() == EditVencimento)
        return;
    TFormCRUD::FormKeyPress(Key);
}

} // namespace tavoren
