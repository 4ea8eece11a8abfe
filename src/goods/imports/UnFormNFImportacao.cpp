/*
 * Screen for typing, importing and saving an import invoice; TDMImportacao holds the rows and
 * Servico does the storing. Items, expense documents and installments follow one path: validate
 * the panel, look for a row with the same key, then edit or append it. Leaving the item value
 * proposes taxes from the last entry and recomputes amounts, unless XMLImportado is set. Changes
 * of record and state go through AoMudarDeRegistro and AoMudarEstado, which refresh texts and
 * enable controls. Operacao has to be loaded first, as payables, order checks and tax proposals
 * read it.
 */
#include "UnFormNFImportacao.h"

#include "UnFormNFImportacaoIncluiItem.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "goods/services/UnConferenciaNotaEntrada.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "products/wholesale/UnFormPro.h"
#include "purchasing/UnNotaImportacao.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <stdexcept>

namespace tavoren {

namespace {

// Returned by reference so the constructor and destructor can assign it. A QPointer turns null
// when its object is destroyed, so TelaImportacaoAberta gives null and not a dangling pointer once
// the screen is gone.
QPointer<TFormNFImportacao>& Aberta()
{
    static QPointer<TFormNFImportacao> tela;
    return tela;
}

// Rounds before formatting and uses no thousands grouping, since these texts go into edits that
// Num later converts back to numbers.
QString DuasCasas(double v)
{
    return FormatFloat(QStringLiteral("#0.00"), ArredondarValor(v, 2));
}

// Text that is no real date, such as 31/02/2024 or an empty edit, gives an invalid QDateTime.
// IncluiItem tests isValid for this; the expense and installment paths run ValidarData on the text
// before using the result.
QDateTime DataDigitada(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QDateTime(d, QTime()) : QDateTime();
}

// One digit anywhere is enough: "A1" passes, while "ABC" and an empty text do not. IncluiItem uses
// it for the addition number, which is stored as text and so is not converted.
bool TemDigitos(const QString& t)
{
    for (QChar c : t)
        if (c.isDigit())
            return true;
    return false;
}

// The panel's edits the item row takes, with their columns: amounts and rates.
const std::pair<const char*, const char16_t*> kValoresItem[] = {
    {"EditDespNRat", u"nfivldespnrat"}, {"EditOutrasDesp", u"nfivloutrasdesp"}, {"EditVlIsento", u"nfivlisento"},
    {"EditVlOutros", u"nfivloutros"},   {"EditAliqICMS", u"nfialiqicms"},       {"EditBCICMS", u"nfibcicms"},
    {"EditVLICMS", u"nfivlicms"},       {"EditAliqIPI", u"nfialiqipi"},         {"EditBCIPI", u"nfibcipi"},
    {"EditVLIPI", u"nfivlipi"},         {"EditAliqPis", u"nfialiqpis"},         {"EditBCPis", u"nfibcpis"},
    {"EditVlPis", u"nfivlpis"},         {"EditAliqCofins", u"nfialiqcofins"},   {"EditBCCofins", u"nfibccofins"},
    {"EditVlCofins", u"nfivlcofins"},   {"EditAliqII", u"nfiimpaliqii"},        {"EditBCII", u"nfiimpbcii"},
    {"EditVlII", u"nfiimpvlii"},        {"EditDIVlSiscomex", u"nfiimpvlsiscomex"}};

} // namespace

// Positions in this list are used directly as indexes of cbDIUF, so the combo has to offer the
// states in this same order. Reordering one without the other would select a different state.
const QStringList& TFormNFImportacao::UFs()
{
    static const QStringList ufs{"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PR",
                                 "PB", "PA", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO"};
    return ufs;
}

// Spaces and case do not matter: " sp " gives 25. An unknown or empty state gives -1, which leaves
// cbDIUF without a selection, and IncluiItem refuses the item until one is chosen.
int TFormNFImportacao::IndiceUFDesembaraco(const QString& UF)
{
    return int(UFs().indexOf(UF.trimmed().toUpper()));
}

TFormNFImportacao* TFormNFImportacao::TelaImportacaoAberta()
{
    return Aberta().data();
}

TFormNFImportacao::TFormNFImportacao(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMImportacao(this)), QueryNFIUE(SQLUltimaEntradaItem())
{
    // The controls are built before anything else because the rest of the constructor finds them
    // by name. The names paired with the data sources are those the form's declaration refers to.
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFImportacao(),
                          {{"nf", &DM->DsNF}, {"nfi", &DM->DsNFI}, {"nfod", &DM->DsNFOD}, {"cprpg", &DM->DsCPRPg}});
    // The totals beside the items, the expenses and the installments follow their rows; what the installments miss of
    // the invoice's value with them.
    const std::pair<const char*, const char*> itens[] = {
        {"lbTotalBC", "nfibcicms"},       {"lbTotalICMS", "nfivlicms"},         {"lbTotalFrete", "nfivlfrete"},
        {"lbTotalDesc", "nfivldesc"},     {"lbTotalIsento", "nfivlisento"},     {"lbTotalIPI", "nfivlipi"},
        {"lbTotalProdutos", "nfivl"},     {"lbTotalDespNRat", "nfivldespnrat"}};
    const auto total = [this](const char* rotulo, TDataSet& linhas, const char* campo) {
        return new TTotalColuna(Componentes.Controle<QLabel>(QString::fromLatin1(rotulo)), linhas,
                                QString::fromLatin1(campo));
    };
    for (const auto& [rotulo, campo] : itens)
        total(rotulo, DM->QNFI, campo);
    total("lbTotalNFOD", DM->QNFOD, "nfodvc");
    // Kept in a member because MostrarDiferencaParcelas asks it for the total. It has to exist
    // before that method first runs, which is why it is set well ahead of the record callbacks and
    // Inicializar.
    m_totalParcelas = total("lbTotalParcelas", DM->QCPRPg, "cprpgv");
    m_totalParcelas->AoMudar = [this](double) { MostrarDiferencaParcelas(); };
    setToolTip(QStringLiteral("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, "
                              "despesas rateadas manualmente, distribuídas entre os itens necessários"));
    LigarBarraCadastro(this);
    tbListagem->hide();
    tbImportarXML = AdicionarBotao(QStringLiteral("tbImportarXML"), {QStringLiteral("&Importar XML")});
    connect(tbImportarXML, &QToolButton::clicked, this, &TFormNFImportacao::tbImportarXMLClick);
    Servico = std::make_unique<TServicoNFImportacao>(QStringLiteral("ENTRADA DE IMPORTAÇÃO [v24.12.17.01]"), DM);
    // The handler outlives the loop, so it captures the edit's pointer by value; a reference to
    // the loop's variables would dangle by the first key press. The edit's current text goes to
    // the filter along with the key.
    for (const auto& [nome, coluna] : kValoresItem)
        TEventosControle::De(Ed(nome))->OnKeyPress = [e = Ed(nome)](QWidget*, QChar& k) {
            FiltrarTeclaDecimal(k, e->text());
        };
    for (const char* nome : {"EditQtde", "EditValor", "EditMult"})
        TEventosControle::De(Ed(nome))->OnKeyPress = [e = Ed(nome)](QWidget*, QChar& k) {
            FiltrarTeclaDecimal(k, e->text());
        };
    // Enter in EditDIVlSiscomex closes the entry of an item: it validates the whole panel and
    // writes the row through IncluiItem.
    LigarEnterDecimal(Ed("EditDIVlSiscomex"), [this] { IncluiItem(); });
    m_modoBusca.Ligar(Componentes.Controle<QAbstractButton>(QStringLiteral("bbPro")));
    connect(Componentes.Controle<QAbstractButton>(QStringLiteral("bbPro")), &QAbstractButton::clicked, this,
            [this] { bbProClick(); });
    connect(Componentes.Controle<QAbstractButton>(QStringLiteral("bbseta")), &QAbstractButton::clicked, this,
            [this] { m_modoBusca.Avancar(); });
    // A space opens the product list instead of being typed; resetting k swallows the key. Other
    // keys are filtered by the current search mode, since a code, a reference and a barcode do not
    // accept the same text.
    TEventosControle::De(Edit10)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QLatin1Char(' ')) {
            k = QChar();
            bbProClick();
            return;
        }
        m_modoBusca.FiltrarTecla(k);
    };
    LigarEnter(Ed("MkVenc"), [this] { IncluiParcela(); }, [](QChar&) {});
    LigarEnter(Ed("MKVencDesp"), [this] { IncluiDespesa(); }, [](QChar&) {});
    // Numbers take digits and ',' only, the series folds to upper case, amounts take decimal input.
    for (const char* nome : {"Edit1", "Edit5"})
        TEventosControle::De(Ed(nome))->OnKeyPress = [](QWidget*, QChar& k) {
            // Only printable characters are refused, so Backspace and other control keys still
            // work in these edits.
            if (k.isPrint() && !k.isDigit() && k != QLatin1Char(','))
                k = QChar();
        };
    TEventosControle::De(Ed("Edit6"))->OnKeyPress = [](QWidget*, QChar& k) { k = k.toUpper(); };
    for (const char* nome : {"Edit2", "Edit7", "Edit8", "Edit9"})
        TEventosControle::De(Ed(nome))->OnKeyPress = [e = Ed(nome)](QWidget*, QChar& k) {
            FiltrarTeclaDecimal(k, e->text());
        };
    // The declaration's texts are kept in upper case without accents.
    for (const char* nome : {"EditDInum", "EditDICodExport", "EditDIAdicao", "EditDILocal"})
        TEventosControle::De(Ed(nome))->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    m_guardaFrete.Ligar(DM->QNF, QStringLiteral("nftipofrete"), DM->QNFOD, QStringLiteral("nfodopnfcod"));
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("PanelDespesa")), [this] { LimparPainelDespesa(); });
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("GroupParcelas")), [this] { LimparPainelParcela(); });
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridOD")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridODDblClick(); };
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridCPDblClick(); };
    AoSairDoGrupo(Componentes.Controle<QWidget>(QStringLiteral("PanelProduto")), [this] { LimparPainelItem(); });
    if (auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridItens")))
        grade->OnDblClick = [this](TDBGrid&) { DBGridItensDblClick(); };
    // AoMudarDeRegistro also ends in AoMudarEstado, so a change of record refreshes the enabled
    // controls without waiting for a change of state.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { AoMudarDeRegistro(); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { AoMudarEstado(); };
    PageControl1->setCurrentIndex(0);
    Aberta() = this;
    Inicializar();
}

TFormNFImportacao::~TFormNFImportacao()
{
    // Only the registered screen clears the registration. If a second screen was opened and took
    // it over, closing the first one must leave the second registered.
    if (Aberta() == this)
        Aberta() = nullptr;
}

// The name is checked only at run time, and callers use the result without testing it. A name
// passed here therefore has to exist in the form's declaration as a QLineEdit; renaming it there
// means changing it here and in kValoresItem.
QLineEdit* TFormNFImportacao::Ed(const char* Nome) const
{
    return Componentes.Controle<QLineEdit>(QString::fromLatin1(Nome));
}

double TFormNFImportacao::Num(const char* Nome) const
{
    return ConverterTextoNumero(Ed(Nome)->text());
}

// Rates pass through here as well as amounts, so both are shown with two decimals, and what Num
// reads back afterwards is the rounded value.
void TFormNFImportacao::Por(const char* Nome, double Valor)
{
    Ed(Nome)->setText(DuasCasas(Valor));
}

// Decides first which invoice to open, then opens it with its details, and refreshes the controls
// last. NotaPendente is 0 when nothing is pending or the user declined, and the screen then starts
// without an invoice.
void TFormNFImportacao::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
    // An unnumbered own-issue entry left by an earlier session is taken up or given up whole; one a live session
    // still types (its edit mark holds) is neither offered nor given up.
    NotaPendente = TServicoNFImportacao::NotaPendente(Sessao().Empresa);
    if (NotaPendente > 0 &&
        MostrarMensagem(QStringLiteral("Você possui nota de importação pendente. Deseja continuar digitação?"),
                        tmConfirmacao) != mrYes) {
        // A failure to discard is reported but does not stop the screen from opening; it goes on
        // as if nothing were pending.
        try {
            TServicoNFImportacao::DescartarNota(NotaPendente);
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
        NotaPendente = 0;
    }
    DM->QNF.Close();
    DM->QNF.Open(NotaPendente);
    // Called directly so the detail queries are open even when QNF came back empty.
    // AoMudarDeRegistro and AoMudarEstado below look at the details as well as at the header.
    DM->QNFAfterScroll(DM->QNF);
    if (NotaPendente > 0) {
        // The mark is set as soon as the invoice is taken up, before editing starts, so another
        // session finds it in use. tbNovoClick and a successful save release it.
        m_marcaPendente.Marcar(NotaPendente);
        CarregarContaCentroCusto();
        try {
            Servico->Alterar();
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    AoMudarDeRegistro();
    AoMudarEstado();
}

// F2 does what a double click on the current item does. Setting Key to 0 and returning keeps the
// base form from handling the same key; without items F2 goes on to the base form.
void TFormNFImportacao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F2 && DM->QNFI.Active() && !DM->QNFI.IsEmpty()) {
        Key = 0;
        DBGridItensDblClick();
        return;
    }
    TFormCRUD::FormKeyDown(Key, Shift);
}

// Brings the controls in line with the dataset's state. It looks at the item list as well as the
// header, so code that adds, imports or deletes items calls it again even though the state did not
// change.
void TFormNFImportacao::AoMudarEstado()
{
    const bool editando = DM->QNF.IsEditing();
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    cbModelo->setEnabled(editando);
    Mnfobs->setReadOnly(!editando);
    // Import is offered only for a new invoice with no items, the same condition
    // ImportarArquivoXML tests. Adding the first item turns the button off; deleting the last one
    // turns it on again.
    tbImportarXML->setEnabled(DM->QNF.State() == TDataSetState::dsInsert && DM->QNFI.Active() && DM->QNFI.IsEmpty());
}

// Refreshes what is not bound to the dataset: the observation, descriptions, number and series,
// and the installments' difference. An invoice being read goes through AplicarOperacao, which then
// loads the operation and enables the installments group but leaves account and cost centre alone.
void TFormNFImportacao::AoMudarDeRegistro()
{
    CarregarObservacao();
    Componentes.PreencherDescricoes(&DM->DsNF);
    const bool registro = DM->QNF.Active() && !DM->QNF.IsEmpty();
    Ed("EditNFNum")->setText(registro ? DM->QNF[u"nfnum"].AsString() : QString());
    Ed("EditNFSerie")->setText(registro ? DM->QNF[u"nfserie"].AsString() : QString());
    MostrarDiferencaParcelas();
    m_guardaFrete.Lembrar();
    if (registro && !DM->QNF.IsEditing())
        AplicarOperacao();
    AoMudarEstado();
}

// nfobs is not among the columns declared for QNF, so the observation is read and written on its
// own. m_observacao keeps the stored text for GravarObservacao to compare with.
void TFormNFImportacao::CarregarObservacao()
{
    const int nota = DM->Nota();
    m_observacao = nota > 0 ? ObservacaoNota(nota) : QString();
    Mnfobs->setPlainText(m_observacao);
}

// Writes straight to the database, outside the cached updates, so it needs the invoice row to
// exist. tbGravarClick therefore calls it after Servico->Gravar, when DM->Nota() gives the stored
// code. An unchanged text costs no update.
void TFormNFImportacao::GravarObservacao()
{
    if (Mnfobs->toPlainText() == m_observacao)
        return;
    ExecutarComando(QStringLiteral("update nf set nfobs = :0 where nfcod = :1 "),
                    QVariantList{Mnfobs->toPlainText(), DM->Nota()});
    m_observacao = Mnfobs->toPlainText();
}

// Used both when an invoice is shown and when its operation changes. Loading the operation and
// enabling the installments happens in both cases; the default account and cost centre are
// proposed only while editing with an operation chosen.
void TFormNFImportacao::AplicarOperacao()
{
    if (!DM->QNF.Active() || DM->QNF.IsEmpty())
        return;
    DM->CarregarOperacao();
    Componentes.Controle<QWidget>(QStringLiteral("GroupParcelas"))->setEnabled(DM->Operacao.GeraCPR);
    const int operacao = DM->QNF[u"nfopnfcod"].AsInteger();
    if (operacao <= 0 || !DM->QNF.IsEditing())
        return;
    // The operation's account and cost centre are the invoice's unless typed over.
    const QVariantList padrao = AbrirConsultaValor(QStringLiteral("select opnf_cc_id, opnf_conta_id from opnf where "
                                                                  "opnfcod = :0"),
                                                   operacao)
                                    .toList();
    // The select returns the cost centre first and the account second, and the pairs follow that
    // order. CarregarContaCentroCusto selects them the other way round, so its positions cannot be
    // copied here. Only empty edits are filled.
    for (const auto& [edit, valor] : {std::pair{EditCentroCustoCod, padrao.value(0)}, std::pair{EditContaCod, padrao.value(1)}})
        if (edit->text().trimmed().isEmpty() && valor.toInt() > 0) {
            edit->setText(valor.toString());
            Componentes.PreencherDescricoes();
        }
}

// A positive ICMS base is taken as the invoice's value: base 1500 gives 1500. Without one the
// value is the sum of products, other expenses, IPI and ICMS, so 1000 + 50 + 100 + 180 gives 1330.
void TFormNFImportacao::DBEdit5Exit()
{
    TQuery& nf = DM->QNF;
    if (!nf.IsEditing())
        return;
    const double base = nf[u"nfbcicms"].AsFloat();
    nf[u"nfvl"].SetAsFloat(base > 0 ? base
                                    : nf[u"nfvlpro"].AsFloat() + nf[u"nfvloutrasdesp"].AsFloat() +
                                          nf[u"nfvlipi"].AsFloat() + nf[u"nfvlicms"].AsFloat());
}

// Remembers the supplier for DBEdit1Exit, which puts it back if items forbid the change. Without
// an invoice the remembered value is an invalid QVariant.
void TFormNFImportacao::DBEdit1Enter()
{
    m_fornecedorAoEntrar = DM->QNF.Active() && !DM->QNF.IsEmpty() ? DM->QNF[u"nfparcod"].Value() : QVariant();
}

// The operation has to come before the supplier: a supplier typed without one is cleared. Once
// items exist, a different supplier is replaced by the one remembered on entry.
void TFormNFImportacao::DBEdit1Exit()
{
    TQuery& nf = DM->QNF;
    if (!nf.IsEditing())
        return;
    if (nf[u"nfopnfcod"].AsInteger() <= 0 && !nf[u"nfparcod"].IsNull()) {
        nf[u"nfparcod"].Clear();
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        return;
    }
    // The items were typed for this supplier's products: it stays while they do.
    if (nf[u"nfparcod"].Value() != m_fornecedorAoEntrar && DM->QNFI.Active() && !DM->QNFI.IsEmpty()) {
        nf[u"nfparcod"].SetValue(m_fornecedorAoEntrar);
        Componentes.PreencherDescricoes(&DM->DsNF);
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmAdvertencia);
    }
}

// Both dates are held against the registration time, not the clock, so an invoice edited later is
// judged by the day it was entered. For one registered on 10/05 at 14:30, an emission on 10/05
// (midnight) passes and one on 11/05 is reported. These checks only warn; the typed dates stay as
// they are.
void TFormNFImportacao::DatasExit()
{
    TQuery& nf = DM->QNF;
    if (!nf.IsEditing() || nf[u"nfdtemi"].IsNull())
        return;
    const QDateTime lancamento = nf[u"nfcadhorario"].AsDateTime();
    if (nf[u"nfdtemi"].AsDateTime() > lancamento) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        return;
    }
    // An empty exit date takes the emission date. The remaining checks are skipped, because equal
    // dates cannot be out of order and the emission has already been compared with the
    // registration.
    if (nf[u"nfdtsai"].IsNull()) {
        nf[u"nfdtsai"].SetValue(nf[u"nfdtemi"].Value());
        return;
    }
    // An exit after the registration is accepted for operations of type EF. One before the
    // emission is reported for every type, since that test comes first.
    if (nf[u"nfdtsai"].AsDateTime() < nf[u"nfdtemi"].AsDateTime())
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
    else if (nf[u"nfdtsai"].AsDateTime() > lancamento && DM->Operacao.Tipo != QLatin1String("EF"))
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data atual."), tmAdvertencia);
}

void TFormNFImportacao::CarregarContaCentroCusto()
{
    // The account and cost centre its payable took; the operation's otherwise.
    const QVariantList conta = AbrirConsultaValor(QStringLiteral("select cpr_conta_id, cpr_cc_id from cpr where "
                                                                 "cprnfcod = :0 and cprmodg = 'NF' limit 1"),
                                                  DM->Nota())
                                   .toList();
    // The edits are emptied first so nothing of the previously shown invoice stays when neither
    // the payable nor the operation has values. Unlike AplicarOperacao, this replaces what is in
    // them.
    EditCentroCustoCod->clear();
    EditContaCod->clear();
    // The account decides the source of both values: with an account in the payable, the cost
    // centre comes from the payable too. Otherwise each one is taken from the operation, and only
    // when it is above 0.
    if (conta.value(0).toInt() > 0) {
        EditContaCod->setText(conta.value(0).toString());
        EditCentroCustoCod->setText(conta.value(1).toString());
    } else {
        const QVariantList padrao = AbrirConsultaValor(QStringLiteral("select opnf_conta_id, opnf_cc_id from opnf where "
                                                                      "opnfcod = :0"),
                                                       DM->QNF[u"nfopnfcod"].AsInteger())
                                        .toList();
        if (padrao.value(0).toInt() > 0)
            EditContaCod->setText(padrao.value(0).toString());
        if (padrao.value(1).toInt() > 0)
            EditCentroCustoCod->setText(padrao.value(1).toString());
    }
    Componentes.PreencherDescricoes();
}

void TFormNFImportacao::sbaddforClick()
{
    // The supplier saved or chosen in the register comes back into the invoice.
    const QVariant fornecedor = AbrirCadastroDialogo(QStringLiteral("TFormForn"));
    // The supplier is taken only while there are no items, the same rule DBEdit1Exit keeps for a
    // typed one.
    if (fornecedor.isValid() && DM->QNF.IsEditing() && (DM->QNFI.IsEmpty())) {
        DM->QNF[u"nfparcod"].SetValue(fornecedor);
        Componentes.PreencherDescricoes(&DM->DsNF);
    }
}

void TFormNFImportacao::tbNovoClick()
{
    PageControl1->setCurrentIndex(0);
    // The mark on a pending invoice is released before the new one starts, as this screen no
    // longer works on the old one.
    m_marcaPendente.Liberar();
    Servico->Novo();
    // The last declaration belongs to the previous invoice and must not be proposed for the new
    // one's items. Resetting XMLImportado makes the tax edits compute again after an invoice that
    // came from a file.
    UltimaDeclaracao = {};
    XMLImportado = false;
    EditCentroCustoCod->clear();
    EditContaCod->clear();
    cbModelo->setCurrentIndex(0);
    Mnfobs->clear();
    m_observacao.clear();
    LimparPainelItem();
    AoMudarDeRegistro();
}

void TFormNFImportacao::tbAlterarClick()
{
    try {
        Servico->Alterar();
        PageControl1->setCurrentIndex(0);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Runs after success and after failure, so the controls follow the state the dataset really
    // ended in.
    AoMudarEstado();
}

// Checks what the header edits still need, asks about doubtful dates, then lets the service save.
// Any refusal or declined question leaves through a catch that returns to the first tab, before
// the screen is refreshed or success reported.
void TFormNFImportacao::tbGravarClick()
{
    TQuery& nf = DM->QNF;
    if (!nf.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        if (ConverterTextoNumero(EditCentroCustoCod->text()) < 1)
            throw std::runtime_error("Informe o Centro de Custo.");
        if (ConverterTextoNumero(EditContaCod->text()) < 1)
            throw std::runtime_error("Informe a Conta Gerencial.");
        // Only the first two characters of the chosen text are stored, so each entry of cbModelo
        // has to begin with its two-character code.
        nf[u"nfmodelo"].SetAsString(cbModelo->currentText().left(2));
        // Counts whole calendar days. Emission 01/03 with exit 08/03 is 7 and passes unasked;
        // 09/03 is 8 and asks the second question; 12/03 is 11 and asks the first. The ranges do
        // not overlap, so at most one question appears.
        const qint64 dias = nf[u"nfdtemi"].AsDateTime().date().daysTo(nf[u"nfdtsai"].AsDateTime().date());
        if (dias >= 11 &&
            MostrarMensagem(QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! "
                                           "Deseja lançar mesmo assim?"),
                            tmConfirmacao) != mrYes)
            throw EAbort();
        if (dias > 7 && dias < 11 &&
            MostrarMensagem(QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias a data de "
                                           "emissão. Deseja continuar?"),
                            tmConfirmacao) != mrYes)
            throw EAbort();
        // The order matters: the save fixes the invoice's code, then the pending mark can go, and
        // only then can the observation be written by that code. If Gravar throws, the mark stays
        // and the invoice is still held by this session.
        Servico->Gravar(int(ConverterTextoNumero(EditContaCod->text())),
                        int(ConverterTextoNumero(EditCentroCustoCod->text())));
        m_marcaPendente.Liberar();
        GravarObservacao();
    } catch (const TExcecaoDataSet& e) {
        PageControl1->setCurrentIndex(0);
        MostrarExcecaoDataSet(e, PageControl1);
        return;
    } catch (const EAbort&) {
        PageControl1->setCurrentIndex(0);
        MostrarMensagem(QStringLiteral("Operation aborted"), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        PageControl1->setCurrentIndex(0);
        // An exception without text is taken as already explained or not worth a message, so no
        // empty box is shown.
        if (*e.what())
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    AoMudarDeRegistro();
    MostrarMensagem(QStringLiteral("Nota fiscal gravada com sucesso!"), tmInformacao);
}

// Works only on a stored invoice that is not being edited; an insert has code 0 and is turned away
// by the same test.
void TFormNFImportacao::tbExcluirClick()
{
    const int nota = DM->Nota();
    if (nota <= 0 || DM->QNF.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    try {
        // The status is asked for by the invoice's code at this moment instead of being read from
        // QNF, whose copy dates from when the invoice was opened.
        const QString status = StatusNota(nota);
        if (status == QLatin1String("EX"))
            throw std::runtime_error("Esta Nota Fiscal já foi excluída!");
        // Own issue (P) passes whatever its status, apart from EX refused above. For other kinds a
        // status beyond NA needs a user whose function is 1 or 16.
        if (status != QLatin1String("NA") && DM->QNF[u"nftipoemissao"].AsString().trimmed() != QLatin1String("P")) {
            const int funcao =
                AbrirConsultaValor(QStringLiteral("select funfunccod from fun where funparcod=:0"), Sessao().Usuario).toInt();
            if (funcao != 1 && funcao != 16)
                throw std::runtime_error("Esta Nota Fiscal já foi atualizada!");
        }
        Servico->Excluir();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    AoMudarDeRegistro();
}

void TFormNFImportacao::tbBuscarClick()
{
    // The list holds this company's own-issue entry invoices of IM operations that are not
    // excluded. The number is cast to text so the typed part can be matched with like, which makes
    // partial numbers work.
    MostrarListagem(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes as Razao, nfcadhorario, nfvl, "
                                   "nfcadusuparcod from nf join par on parcod = nfparcod and cast(nfnum as varchar(20)) "
                                   "like :0 and nftipoemissao = 'P' and nfempparcod = ")
                        + QString::number(Sessao().Empresa)
                        + QStringLiteral(" join opnf on opnfcod=nfopnfcod and opnfnat='E' and nfsta <> 'EX' and "
                                         "opnftopnfcod = 'IM' order by nfnum"),
                    DM->DsNF, &DM->QNF[u"nfopnfcod"], true);
    AoMudarDeRegistro();
    // Account and cost centre are not columns of the invoice, so they are fetched separately once
    // there is a code to look them up by.
    if (DM->Nota() > 0)
        CarregarContaCentroCusto();
}

// ---- the declaration ------------------------------------------------------------------------------------------------

void TFormNFImportacao::tbImportarXMLClick()
{
    TQuery& nf = DM->QNF;
    try {
        // The operation is tested before it is loaded, and loaded before its status is read. The
        // file dialog opens only when operation, status and supplier are all in order, so the user
        // does not choose a file in vain.
        if (nf[u"nfopnfcod"].AsInteger() <= 0)
            throw std::runtime_error("Informe a operação de nota fiscal antes de importar o arquivo XML.");
        DM->CarregarOperacao();
        if (DM->Operacao.Status == QLatin1String("G"))
            throw std::runtime_error("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou "
                                     "\"Gerencial Contábil\".");
        if (nf[u"nfparcod"].AsInteger() <= 0)
            throw std::runtime_error("Informe o Fornecedor da nota fiscal antes de importar o arquivo XML.");
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    const QString arquivo = EscolherArquivoAbrir(this, QStringLiteral("XML|*.XML;*.xml"),
                                                 QStringLiteral("Selecione o arquivo a importar"));
    if (!arquivo.isEmpty())
        ImportarArquivoXML(arquivo);
}

void TFormNFImportacao::ImportarArquivoXML(const QString& Arquivo)
{
    TQuery& nf = DM->QNF;
    // Repeats the condition that enables the button, so a call from elsewhere cannot add a file's
    // items to an invoice that already has some or is already stored.
    if (nf.State() != TDataSetState::dsInsert || !DM->QNFI.IsEmpty())
        return;
    // The whole file is read and checked before a row changes: a refused file leaves the invoice as it was.
    TNotaFiscal declaracao;
    try {
        Servico->ValidarArquivoXML(Arquivo);
        XMLImportado = true;
        declaracao.CarregarXML(Arquivo);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The PIS/COFINS CST typed in the item panel goes along with the items read. They may arrive
    // without a product code; a double click on such a row opens CompletarItemImportado.
    Servico->CarregarItensDeclaracao(declaracao, Ed("EditCSTPisCofins")->text().trimmed());
    PageControl1->setCurrentIndex(2);
    AoMudarEstado();
}

// ---- the item panel -------------------------------------------------------------------------------------------------

void TFormNFImportacao::LimparPainelItem()
{
    // The edits are found by type within the panel, so one added there later is cleared without
    // changing this code. The state combo is not a QLineEdit and is reset on its own; -1 means no
    // state chosen.
    for (QLineEdit* e : Componentes.Controle<QWidget>(QStringLiteral("PanelProduto"))->findChildren<QLineEdit*>())
        e->clear();
    cbDIUF->setCurrentIndex(-1);
}

// Callers read the result by position: 0 to 3 the packaging's code, description, unit and
// multiplier, 4 the supplier's multiplier, 5 and 6 the product's description and reference. New
// columns belong at the end. The supplier's row is left joined, so a product without one still
// returns its texts but an empty multiplier. An unknown pair gives an empty list, whose value(n)
// is an invalid QVariant.
QVariantList TFormNFImportacao::ObterInfoProduto(int Produto, int Embalagem) const
{
    return AbrirConsultaValor(QStringLiteral("Select uvecod,uvedes,uveun,uvemult,fpemult,prodes,proref from pro join uve "
                                             "on uveprocod = procod left join fpe on fpeprocod = uveprocod and "
                                             "fpeempparcod = :0 and fpeforparcod = :1 where procod = :2 and uvecod =:3"),
                              QVariantList{Sessao().Empresa, DM->QNF[u"nfparcod"].AsInteger(), Produto, Embalagem})
        .toList();
}

QVariantList TFormNFImportacao::ProdutoFornecedor(const QString& Texto, bool PorCodigo) const
{
    // PorCodigo forces a search by product code whatever mode the user has selected; otherwise the
    // current mode decides.
    return ProdutoFornecedor(Texto, PorCodigo ? TModoBuscaProduto::Produto : m_modoBusca.Modo());
}

QVariantList TFormNFImportacao::ProdutoFornecedor(const QString& Texto, TModoBuscaProduto::TModo modo) const
{
    bool numero = false;
    // In product mode the text is cast to integer by the database. Text such as "12A" would make
    // that cast fail, so it is answered here as not found.
    Texto.trimmed().toInt(&numero);
    if (modo == TModoBuscaProduto::Produto && !numero)
        return {};
    // The typed text is bound, never pasted; in barcode mode the packaging carrying it is the one taken.
    const QString condicao = modo == TModoBuscaProduto::Referencia    ? QStringLiteral("proref = cast(:0 as varchar(254))")
                             : modo == TModoBuscaProduto::CodigoBarras ? QStringLiteral("uvecodbar = cast(:0 as varchar(254))")
                                                                       : QStringLiteral("procod = cast(:0 as integer)");
    // All joins are inner: the product needs a brand, a packaging released for entry, a stock row
    // in this company and a link to this supplier, or it is not found. When several packagings
    // qualify, the lowest uvecod is returned. The condition holds :0 and has to stay the only part
    // that varies, as the later numbers are fixed.
    return AbrirConsultaValor(QStringLiteral("select procod, prodes, uvecod from pro join marcas on marcascod = "
                                             "promarcascod join uve on uveprocod = procod and uvedispentr = 'S' join est "
                                             "on estprocod = procod join fpe on fpeprocod = procod where ") +
                                  condicao +
                                  QStringLiteral(" and estempparcod = :1 and fpeempparcod = :2 and fpeforparcod = :3 "
                                                 "order by uvecod limit 1"),
                              QVariantList{Texto.trimmed(), Sessao().Empresa, Sessao().Empresa,
                                           DM->QNF[u"nfparcod"].AsInteger()})
        .toList();
}

void TFormNFImportacao::Edit10Exit()
{
    // Moving the focus leaves the code edit again: the product is handled once.
    if (m_tratandoProduto || !DM->QNF.IsEditing() || Edit10->text().trimmed().isEmpty())
        return;
    // The rollback puts the flag back on whichever return is taken. Without the flag, the message
    // boxes and the setFocus in AplicarProduto would leave the edit again and start a second
    // search.
    const QScopedValueRollback guarda(m_tratandoProduto, true);
    if (DM->QNF[u"nfparcod"].AsInteger() <= 0) {
        Edit10->clear();
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
        return;
    }
    const QVariantList p = ProdutoFornecedor(Edit10->text());
    if (p.isEmpty()) {
        Edit10->clear();
        MostrarMensagem(QStringLiteral("Produto não encontrado para o fornecedor."), tmAdvertencia);
        return;
    }
    // The typed reference or barcode is replaced by the product's code. AplicarProduto,
    // LocalizarItemExistente and IncluiItem all read this edit as an integer and depend on it.
    Edit10->setText(p.value(0).toString());
    EditProDes->setText(p.value(1).toString());
    EditUveCod->setText(p.value(2).toString());
    // A product with several packagings for entry: the clerk picks one.
    const int embalagens = AbrirConsultaValor(QStringLiteral("select count(*) from uve where uveprocod = :0 and "
                                                             "uvedispentr = 'S'"),
                                              p.value(0).toInt())
                               .toInt();
    // With a single packaging the one found above is used without asking. With more, the list is
    // opened for this product only, and closing it without a choice empties the product edits so
    // no packaging is assumed.
    if (embalagens > 1 && !ListarProdutos(QStringLiteral("procod = :4"), p.value(0).toInt())) {
        for (QLineEdit* e : {Edit10, EditProDes, EditUveCod})
            e->clear();
        return;
    }
    AplicarProduto();
}

TConsultaBusca TFormNFImportacao::ListaProdutosFornecedor(const QString& Condicao, const QVariant& Valor) const
{
    const int empresa = Sessao().Empresa;
    QVariantList valores{empresa, DM->QNF[u"nfparcod"].AsInteger(), empresa};
    // The extra value is bound only together with a condition, so the number of values keeps
    // matching the placeholders in the SQL.
    if (!Condicao.isEmpty())
        valores << Valor;
    return ListaProdutosEntrada(DM->Operacao.Tipo, valores, Condicao);
}

bool TFormNFImportacao::ListarProdutos(const QString& Condicao, const QVariant& Valor)
{
    return MostrarPesquisa(&DM->DsNFI, {Edit10, EditUveCod}, {EditProDes}, ListaProdutosFornecedor(Condicao, Valor),
                           false, true, true);
}

void TFormNFImportacao::sbaddproClick()
{
    // The product register reads the rights of its own menu entry.
    DefinirMenuAtual(QStringLiteral("copropro"));
    TFormPro::Abrir();
}

void TFormNFImportacao::bbProClick()
{
    if (!DM->QNF.IsEditing())
        return;
    if (DM->QNF[u"nfparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
        return;
    }
    // Opening the list takes the focus from the code edit. The flag keeps Edit10Exit from handling
    // the product at the same time as this method.
    const QScopedValueRollback guarda(m_tratandoProduto, true);
    // A cancelled list leaves the panel unchanged, as AplicarProduto runs only after a choice.
    if (ListarProdutos())
        AplicarProduto();
}

// Completes the panel for the product and packaging codes already in their edits, then looks for
// the same item in the invoice. That search comes last because it may refill the panel with the
// stored item or empty it.
void TFormNFImportacao::AplicarProduto()
{
    const QVariantList info = ObterInfoProduto(Edit10->text().trimmed().toInt(), EditUveCod->text().trimmed().toInt());
    EditUveDes->setText(info.value(1).toString());
    EditUN->setText(info.value(2).toString());
    // Position 4 is the supplier's multiplier. If the product has no supplier row, it converts to
    // 0, and IncluiItem then asks for a multiplier above zero.
    EditMult->setText(FormatFloat(QStringLiteral("0.####"), info.value(4).toDouble()));
    // The declaration data of the previous item proposed.
    if (Ed("EditDInum")->text().isEmpty()) {
        Ed("EditDInum")->setText(UltimaDeclaracao.Numero);
        Ed("EditDIdtReg")->setText(UltimaDeclaracao.DataRegistro);
        Ed("EditDICodExport")->setText(UltimaDeclaracao.Exportador);
        cbDIUF->setCurrentIndex(IndiceUFDesembaraco(UltimaDeclaracao.UF));
        Ed("EditDILocal")->setText(UltimaDeclaracao.Local);
        Ed("EditDIDtDesemb")->setText(UltimaDeclaracao.DataDesembaraco);
    }
    EditQtde->setFocus();
    LocalizarItemExistente();
}

// Gives three ways out when the product and packaging are already in the invoice: load the row
// into the panel, delete it, or drop the entry. Locate also moves the cursor to that row, so the
// reads and the Delete below act on it.
void TFormNFImportacao::LocalizarItemExistente()
{
    TQuery& i = DM->QNFI;
    const int produto = Edit10->text().trimmed().toInt(), embalagem = EditUveCod->text().trimmed().toInt();
    if (!i.Active() || !i.Locate(QStringLiteral("nfiprocod;nfiuvecod"), QVariantList{produto, embalagem}))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // The item into the panel; writing it again replaces it.
        EditQtde->setText(FormatFloat(QStringLiteral("0.####"), i[u"nfiqtde"].AsFloat()));
        EditMult->setText(FormatFloat(QStringLiteral("0.####"), i[u"nfiuvemult"].AsFloat()));
        Por("EditValor", i[u"nfivl"].AsFloat());
        // The same table drives the way back in IncluiItem, so an amount or rate added to it is
        // both loaded and stored. Edits that hold codes, texts or dates are handled one by one.
        for (const auto& [nome, coluna] : kValoresItem)
            Por(nome, i[coluna].AsFloat());
        Ed("EditCFOP")->setText(i[u"nficfopcod"].AsString());
        Ed("EditCST")->setText(i[u"nficstcod"].AsString());
        Ed("EditCSTIPI")->setText(i[u"nficstipicod"].AsString());
        Ed("EditCSTPisCofins")->setText(i[u"nficstpiscofinscod"].AsString());
        Ed("EditDInum")->setText(i[u"nfiimpdecimportnum"].AsString());
        Ed("EditDIdtReg")->setText(i[u"nfiimpdecimportdt"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        Ed("EditDICodExport")->setText(i[u"nfiimpcodexportador"].AsString());
        Ed("EditDIAdicao")->setText(i[u"nfiimpnumadicao"].AsString());
        cbDIUF->setCurrentIndex(IndiceUFDesembaraco(i[u"nfiimpufdesembaraco"].AsString()));
        Ed("EditDILocal")->setText(i[u"nfiimplocaldesembaraco"].AsString());
        Ed("EditDIDtDesemb")->setText(i[u"nfiimpdtdesembaraco"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        i.Delete();
        // The items numbered 1..n again in grid order.
        int sequencia = 0;
        for (i.First(); !i.Eof(); i.Next()) {
            i.Edit();
            i[u"nfiseq"].SetAsInteger(++sequencia);
            i.Post();
        }
        // Deleting may have emptied the list, in which case the XML import becomes available
        // again.
        AoMudarEstado();
    }
    // Reached after a deletion and after any answer other than altering; the panel then starts
    // afresh.
    LimparPainelItem();
}

// Proposes the item's taxes from its value in two passes: first the last entry of the same
// product, packaging and supplier under this kind of operation, then the operation's or the
// product's PIS/COFINS, which takes precedence. It does nothing for an imported declaration, whose
// amounts come from the file, nor before the product is known.
void TFormNFImportacao::EditValorExit()
{
    const int produto = Edit10->text().trimmed().toInt(), embalagem = EditUveCod->text().trimmed().toInt();
    if (XMLImportado || !DM->QNF.IsEditing() || EditValor->text().trimmed().isEmpty() || produto <= 0 || embalagem <= 0)
        return;
    const double valor = Num("EditValor");
    const RegistroOperacaoFiscal& op = DM->Operacao;
    QueryNFIUE.Close();
    QueryNFIUE.Open(QVariantList{op.Status, op.Tipo, produto, embalagem, DM->QNF[u"nfparcod"].AsInteger(),
                                 Sessao().Empresa});
    const bool ultima = !QueryNFIUE.IsEmpty();
    // Without a last entry each column counts as 0, so the fallbacks further down can use the same
    // helpers without testing again.
    const auto n = [&](const char16_t* c) { return ultima ? QueryNFIUE[c].AsFloat() : 0.0; };
    // The last entry's percentages are applied to the new value: 1000 with perc_bc 80 gives a base
    // of 800.00.
    const auto parte = [&](const char16_t* c) { return ArredondarValor(valor * n(c) / 100, 2); };
    if (ultima) {
        Ed("EditCFOP")->setText(n(u"nficfopcod") > 0 ? QueryNFIUE[u"nficfopcod"].AsString() : QString());
        Ed("EditCST")->setText(QueryNFIUE[u"nficstcod"].AsString().trimmed());
        Por("EditAliqICMS", n(u"nfialiqicms"));
        Por("EditBCICMS", parte(u"perc_bc"));
        // Called after rate and base are in their edits, because it reads both from there. With
        // value 1000, base 800 and rate 18 it fills ICMS 144.00 and other values 200.00.
        EditAliqICMSExit();
        Ed("EditCSTIPI")->setText(QueryNFIUE[u"nficstipicod"].AsString().trimmed());
        Por("EditAliqIPI", n(u"nfialiqipi"));
        Ed("EditCSTPisCofins")->setText(QueryNFIUE[u"nficstpiscofinscod"].AsString().trimmed());
        Por("EditAliqPis", n(u"nfialiqpis"));
        Por("EditBCPis", valor);
        EditAliqPisExit();
        Por("EditAliqCofins", n(u"nfialiqcofins"));
        Por("EditBCCofins", valor);
        EditAliqCofinsExit();
        Por("EditVlIsento", parte(u"perc_isento"));
        Por("EditOutrasDesp", parte(u"perc_outrasdesp"));
    }
    // The operation's own PIS/COFINS when it sets them, otherwise the purchase CST and rates of the product's.
    const QVariantList pc = AbrirConsultaValor(
        QStringLiteral("select case when opnfpiscofins='S' then opnfpis_cst else cstpiscofins_cstcompra end, case when "
                       "opnfpiscofins='S' then opnfpis else cstpiscofins_aliq_pis end, case when opnfpiscofins='S' then "
                       "opnfcofins else cstpiscofins_aliq_cofins end from cstpiscofins join opnf on opnfcod = :0 join "
                       "regtrib on cstpiscofins_regtribcod = regtribcod join emp on empparcod = :1 and empregtribcod = "
                       "regtribcod join est on estempparcod = empparcod and estprocod = :2 and estcstpiscofinscod = "
                       "cstpiscofins_cod limit 1"),
        QVariantList{DM->QNF[u"nfopnfcod"].AsInteger(), Sessao().Empresa, produto})
                                .toList();
    // An empty CST means no configuration was found for this operation, company and product; what
    // the last entry proposed then stays. Otherwise CST and rates are replaced, while a base
    // already above zero is kept.
    if (!pc.value(0).toString().trimmed().isEmpty()) {
        Ed("EditCSTPisCofins")->setText(pc.value(0).toString().trimmed());
        Por("EditAliqPis", pc.value(1).toDouble());
        if (Num("EditBCPis") <= 0)
            Por("EditBCPis", parte(u"perc_bc_pis"));
        EditAliqPisExit();
        Por("EditAliqCofins", pc.value(2).toDouble());
        if (Num("EditBCCofins") <= 0)
            Por("EditBCCofins", parte(u"perc_bc_cofins"));
        EditAliqCofinsExit();
    }
    // The import tax takes the PIS base when it has none of its own. This follows the PIS step,
    // which is where that base is settled, and the amount is computed last.
    if (Num("EditBCII") <= 0)
        Por("EditBCII", Num("EditBCPis"));
    EditAliqIIExit();
}

// The rates and bases of the declaration's items stay as read; only IPI is recomputed from its base.
void TFormNFImportacao::EditAliqICMSExit()
{
    if (XMLImportado)
        return;
    // The part of the value outside the ICMS base goes to other values: 1000 with base 800 leaves
    // 200. A base above the value gives 0, not a negative amount.
    Por("EditVLICMS", ArredondarValor(Num("EditAliqICMS") * Num("EditBCICMS") / 100, 2));
    Por("EditVlOutros", std::max(0.0, Num("EditValor") - Num("EditBCICMS")));
}

void TFormNFImportacao::EditAliqPisExit()
{
    if (XMLImportado)
        return;
    Por("EditVlPis", ArredondarValor(Num("EditAliqPis") * Num("EditBCPis") / 100, 2));
    // The import tax base follows the PIS base, replacing what was typed there. The tax amount
    // itself is not refreshed here; EditAliqIIExit does that, and EditValorExit calls it at its
    // end.
    Por("EditBCII", Num("EditBCPis"));
}

void TFormNFImportacao::EditAliqCofinsExit()
{
    if (XMLImportado)
        return;
    // Rate times base over 100, rounded to cents: 7.6 on a base of 1000 gives 76.00.
    Por("EditVlCofins", ArredondarValor(Num("EditAliqCofins") * Num("EditBCCofins") / 100, 2));
}

void TFormNFImportacao::EditAliqIIExit()
{
    if (XMLImportado)
        return;
    Por("EditVlII", ArredondarValor(Num("EditAliqII") * Num("EditBCII") / 100, 2));
}

void TFormNFImportacao::EditBCIPIExit()
{
    // Has no XMLImportado test, so it also works on an item whose other taxes are left as read:
    // rate 10 on a base of 500 gives 50.00.
    Por("EditVLIPI", ArredondarValor(Num("EditAliqIPI") * Num("EditBCIPI") / 100, 2));
}

// Validates the panel, then writes the item over the row of the same product and packaging or
// appends a new one. The checks throw, and the single catch shows the message and leaves the panel
// as typed. They all run before Edit or Append, so a refused entry has touched no row.
void TFormNFImportacao::IncluiItem()
{
    TQuery& nf = DM->QNF;
    TQuery& i = DM->QNFI;
    try {
        if (!nf.IsEditing())
            return;
        if (Ed("EditDInum")->text().trimmed().isEmpty())
            throw std::runtime_error("Preencha o campo: Número da declaração de importação");
        if (nf[u"nfopnfcod"].AsInteger() <= 0)
            throw std::runtime_error("Informe a operação da nota fiscal.");
        const int produto = Edit10->text().trimmed().toInt(), embalagem = EditUveCod->text().trimmed().toInt();
        if (produto <= 0 || embalagem <= 0)
            throw std::runtime_error("Informe o produto deste item.");
        if (Num("EditQtde") <= 0)
            throw std::runtime_error("A quantidade do item deve ser maior que zero!");
        if (Num("EditMult") <= 0)
            throw std::runtime_error("O multiplicador do item deve ser maior que zero!");
        // Rounded before the test, so 0.004 counts as zero. The same rounded value is what gets
        // stored below.
        if (ArredondarValor(Num("EditValor"), 2) <= 0)
            throw std::runtime_error("O valor total do item deve ser maior que zero!");
        if (Ed("EditCST")->text().trimmed().toInt() == 0)
            throw std::runtime_error("Informe a CST do ICMS!");
        if (Ed("EditCFOP")->text().trimmed().toInt() == 0)
            throw std::runtime_error("Informe o CFOP!");
        if (Ed("EditCSTPisCofins")->text().trimmed().isEmpty())
            throw std::runtime_error("Não foi encontrado um CST de PIS/COFINS configurado para esse produto.");
        if (!DataDigitada(Ed("EditDIdtReg")->text()).isValid())
            throw std::runtime_error("Informe a Data de Registro da Declaração de Importação corretamente.");
        if (cbDIUF->currentIndex() < 0)
            throw std::runtime_error("Informe a UF do Desembaraço Aduaneiro.");
        if (!DataDigitada(Ed("EditDIDtDesemb")->text()).isValid())
            throw std::runtime_error("Informe a Data do Desembaraço Aduaneiro corretamente.");
        if (!TemDigitos(Ed("EditDIAdicao")->text()))
            throw std::runtime_error("Informe o número de adição.");
        if (DM->Operacao.CPed && DM->Operacao.Status != QLatin1String("G") && DM->Operacao.Status != QLatin1String("GC"))
            return;
        // Product and packaging identify an item within the invoice, as they do in the key of
        // UsNFI. A second row with the same pair would break that key, so the existing one is
        // edited.
        if (i.Locate(QStringLiteral("nfiprocod;nfiuvecod"), QVariantList{produto, embalagem}))
            i.Edit();
        else {
            i.Append();
            i[u"nfiseq"].SetAsInteger(int(i.RecordCount()) + 1);
        }
        // Read once from the server so both time columns of the row are equal and do not depend on
        // the workstation's clock.
        const QDateTime agora = ObterDataHoraServidor();
        i[u"nfiprocod"].SetAsInteger(produto);
        i[u"nfiuvecod"].SetAsInteger(embalagem);
        i[u"prodes"].SetAsString(EditProDes->text());
        i[u"nfiuvedes"].SetAsString(EditUveDes->text());
        i[u"nfiuveun"].SetAsString(EditUN->text());
        i[u"nfiuvemult"].SetAsFloat(Num("EditMult"));
        i[u"nfiqtde"].SetAsFloat(Num("EditQtde"));
        const double valor = ArredondarValor(Num("EditValor"), 2);
        i[u"nfivl"].SetAsFloat(valor);
        // The quantity was checked to be above zero, so the division is defined. The unit value is
        // not rounded here: 100 for 3 units is kept as 33.333... and only the total is held to
        // cents.
        i[u"nfivlunit"].SetAsFloat(valor / Num("EditQtde"));
        i[u"nfivltabunit"].SetAsFloat(valor / Num("EditQtde"));
        for (const auto& [nome, coluna] : kValoresItem)
            i[coluna].SetAsFloat(Num(nome));
        i[u"nficfopcod"].SetAsInteger(Ed("EditCFOP")->text().trimmed().toInt());
        i[u"nficstcod"].SetAsString(Ed("EditCST")->text().trimmed());
        i[u"nficstipicod"].SetAsString(Ed("EditCSTIPI")->text().trimmed());
        i[u"nficstpiscofinscod"].SetAsString(Ed("EditCSTPisCofins")->text().trimmed());
        i[u"nfiimpdecimportnum"].SetAsString(Ed("EditDInum")->text().trimmed());
        i[u"nfiimpdecimportdt"].SetAsDateTime(DataDigitada(Ed("EditDIdtReg")->text()));
        i[u"nfiimpcodexportador"].SetAsString(Ed("EditDICodExport")->text().trimmed());
        i[u"nfiimpnumadicao"].SetAsString(Ed("EditDIAdicao")->text().trimmed());
        i[u"nfiimpufdesembaraco"].SetAsString(cbDIUF->currentText());
        i[u"nfiimplocaldesembaraco"].SetAsString(Ed("EditDILocal")->text().trimmed());
        i[u"nfiimpdtdesembaraco"].SetAsDateTime(DataDigitada(Ed("EditDIDtDesemb")->text()));
        i[u"nfiforparcod"].SetValue(nf[u"nfparcod"].Value());
        for (const char16_t* c : {u"nficadusuparcod", u"nfialtusuparcod"})
            i[c].SetAsInteger(Sessao().Usuario);
        for (const char16_t* c : {u"nficadhorario", u"nfialthorario"})
            i[c].SetAsDateTime(agora);
        // Shares by value, here unrounded: insurance 50 on an item of 200 out of 1000 gives 10.
        // They are provisional, as RatearDespesasItens recomputes them when the header is posted.
        // Without a products total they are 0.
        const double produtos = nf[u"nfvlpro"].AsFloat();
        i[u"nfivlseguro"].SetAsFloat(produtos > 0 ? nf[u"nfvlseguro"].AsFloat() * valor / produtos : 0);
        i[u"nfivlfrete"].SetAsFloat(produtos > 0 ? nf[u"nfvlfrete"].AsFloat() * valor / produtos : 0);
        // What the ICMS base holds beyond value, IPI and other expenses: base 1500 with 1000, 100
        // and 50 leaves 350. It reads the row's columns, so it has to follow the loop over
        // kValoresItem that sets them.
        i[u"nfivloutrasdespforn"].SetAsFloat(i[u"nfibcicms"].AsFloat() -
                                             (valor + i[u"nfivlipi"].AsFloat() + i[u"nfivloutrasdesp"].AsFloat()));
        // The credit flags are copied into the item, two from the product's stock row and one from
        // the company, so the item keeps what applied when it was entered.
        i[u"nfiaprovcredicms"].SetValue(AbrirConsultaValor(
            QStringLiteral("select estaprovcredicms from est where estprocod =:0 and estempparcod =:1"),
            QVariantList{produto, Sessao().Empresa}));
        i[u"nfiaprovcredipi"].SetValue(AbrirConsultaValor(
            QStringLiteral("select estaprovcredipi from est where estprocod =:0 and estempparcod =:1"),
            QVariantList{produto, Sessao().Empresa}));
        i[u"nfiaprovcredpiscofins"].SetValue(AbrirConsultaValor(
            QStringLiteral("select empaprovcredpiscofins from emp where empparcod=:0"), Sessao().Empresa));
        i.Post();
        // Set only after the post, so a refused item does not become the proposal for the next
        // one.
        UltimaDeclaracao = {Ed("EditDInum")->text().trimmed(), Ed("EditDIdtReg")->text(),
                            Ed("EditDICodExport")->text().trimmed(), cbDIUF->currentText(),
                            Ed("EditDILocal")->text().trimmed(), Ed("EditDIDtDesemb")->text()};
    } catch (const std::exception& e) {
        // Without the Cancel, a failure between Edit or Append and Post would leave a half-written
        // item open.
        if (i.IsEditing())
            i.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The panel is emptied and the focus returns to the product code, ready for the next item.
    LimparPainelItem();
    AoMudarEstado();
    Edit10->setFocus();
}

void TFormNFImportacao::DBGridItensDblClick()
{
    TQuery& i = DM->QNFI;
    if (!i.Active() || i.IsEmpty())
        return;
    // A row without a product code is one that came from the XML, and it is completed in a dialog.
    // Other items take the same path as a typed product code, which ends in the question about the
    // existing item.
    if (i[u"nfiprocod"].AsInteger() < 1) {
        CompletarItemImportado();
        return;
    }
    if (!DM->QNF.IsEditing())
        return;
    Edit10->setText(i[u"nfiprocod"].AsString());
    Edit10Exit();
}

// Ties an imported row to a product of this company and adds the codes the dialog asks for.
// Quantity, values and tax amounts are not touched, so they stay as imported.
void TFormNFImportacao::CompletarItemImportado()
{
    TQuery& nf = DM->QNF;
    TQuery& i = DM->QNFI;
    if (!nf.IsEditing())
        return;
    if (nf[u"nfparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor"), tmAdvertencia);
        return;
    }
    TFormNFImportacaoIncluiItem dialogo(this);
    dialogo.Propor(UltimaDeclaracao);
    // Both the modal result and Resultado have to confirm; closing the dialog in any other way
    // leaves the row unchanged.
    if (dialogo.ShowModal() != mrOk || !dialogo.Resultado)
        return;
    const TItemImportadoCompleto r = dialogo.Respostas();
    const QVariantList info = ObterInfoProduto(r.Produto, r.Embalagem);
    i.Edit();
    i[u"nfiprocod"].SetAsInteger(r.Produto);
    // prodes, proref and uvedes belong to the joined tables and are set only so the grid shows
    // them at once. nfiuvedes and nfiuveun are the item's own columns.
    i[u"prodes"].SetValue(info.value(5));
    i[u"proref"].SetValue(info.value(6));
    i[u"nfiuvecod"].SetAsInteger(r.Embalagem);
    i[u"uvedes"].SetValue(info.value(1));
    i[u"nfiuvedes"].SetValue(info.value(1));
    i[u"nfiuveun"].SetValue(info.value(2));
    i[u"nfiuvemult"].SetAsFloat(r.Multiplicador);
    i[u"nficstcod"].SetAsString(r.CST);
    i[u"nficfopcod"].SetAsInteger(r.CFOP.toInt());
    i[u"nficstipicod"].SetAsString(r.CSTIPI);
    i[u"nficstpiscofinscod"].SetAsString(r.CSTPisCofins);
    i[u"nfiimpcodexportador"].SetAsString(r.Exportador);
    i[u"nfiimpufdesembaraco"].SetAsString(r.UF);
    i[u"nfiimplocaldesembaraco"].SetAsString(r.Local);
    i[u"nfiimpdtdesembaraco"].SetAsDateTime(DataDigitada(r.DataDesembaraco));
    i[u"nfiaprovcredicms"].SetValue(AbrirConsultaValor(
        QStringLiteral("select estaprovcredicms from est where estprocod =:0 and estempparcod =:1"),
        QVariantList{r.Produto, Sessao().Empresa}));
    i[u"nfiaprovcredipi"].SetValue(AbrirConsultaValor(
        QStringLiteral("select estaprovcredipi from est where estprocod =:0 and estempparcod =:1"),
        QVariantList{r.Produto, Sessao().Empresa}));
    i[u"nfiaprovcredpiscofins"].SetValue(
        AbrirConsultaValor(QStringLiteral("select empaprovcredpiscofins from emp where empparcod=:0"), Sessao().Empresa));
    i.Post();
    // Only these four are remembered for the next proposal. The declaration's number and
    // registration date are not part of this assignment and keep their earlier values.
    UltimaDeclaracao.Exportador = r.Exportador;
    UltimaDeclaracao.UF = r.UF;
    UltimaDeclaracao.Local = r.Local;
    UltimaDeclaracao.DataDesembaraco = r.DataDesembaraco;
}

// ---- installments ---------------------------------------------------------------------------------------------------

// Enter in the due date: checked, written over its number or added, then every installment numbered 1..n by due date.
void TFormNFImportacao::IncluiParcela()
{
    // Returns without a message when the operation creates no payable; AplicarOperacao disables
    // the group in that case.
    if (!DM->QNF.IsEditing() || !DM->Operacao.GeraCPR)
        return;
    if (DM->QNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    if (DM->QNF[u"nfdtemi"].IsNull()) {
        MostrarMensagem(QStringLiteral("Informe a data de emissão da nota."), tmAdvertencia);
        return;
    }
    // This also fills an empty value with 0 and completes a shortened date in the edits, so the
    // number and due date are read only afterwards.
    if (!ValidarCondicao())
        return;
    TQuery& pg = DM->QCPRPg;
    const int numero = Ed("Edit1")->text().trimmed().toInt();
    const QDateTime vencimento = DataDigitada(Ed("MkVenc")->text());
    if (pg.Locate(QStringLiteral("cprpgcod"), numero))
        pg.Edit();
    else {
        pg.Append();
        pg[u"cprpgcod"].SetAsInteger(numero);
    }
    pg[u"cprpgtccod"].SetAsInteger(Ed("EditTCCod")->text().trimmed().toInt());
    pg[u"cprpgv"].SetAsFloat(Num("Edit2"));
    pg[u"cprpgdvenc"].SetAsDateTime(vencimento);
    pg[u"cprpgdvenco"].SetAsDateTime(vencimento);
    pg.Post();
    LimparPainelParcela();
    // The typed number only tells whether a row is replaced or added. With 1 due 10/06 and 2 due
    // 10/07, adding 3 due 20/06 makes the new one 2 and turns the July one into 3.
    RenumerarItensDataSet(&DM->DsCPRPg, QStringLiteral("cprpgcod"), QStringLiteral("cprpgdvenc"));
    Ed("Edit1")->setFocus();
}

// Remembers the number on entry so that leaving the edit unchanged does not ask about the
// installment again.
void TFormNFImportacao::Edit1Enter() { m_parcelaLembrada = Ed("Edit1")->text().trimmed(); }

void TFormNFImportacao::Edit1Exit()
{
    const QString numero = Ed("Edit1")->text().trimmed();
    TQuery& pg = DM->QCPRPg;
    if (numero.isEmpty() || numero == m_parcelaLembrada || !pg.Active()
        || !pg.Locate(QStringLiteral("cprpgcod"), numero.toInt()))
        return;
    // Stored before the question, so passing through this edit again while altering the
    // installment does not repeat it. LimparPainelParcela forgets the number, and the next use of
    // it asks again.
    m_parcelaLembrada = numero;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        Ed("EditTCCod")->setText(pg[u"cprpgtccod"].AsString());
        Ed("Edit2")->setText(DuasCasas(pg[u"cprpgv"].AsFloat()));
        Ed("MkVenc")->setText(pg[u"cprpgdvenc"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    // The installments left are renumbered at once, so no gap remains where the deleted one stood.
    if (r == QLatin1String("mrExcluir")) {
        pg.Delete();
        RenumerarItensDataSet(&DM->DsCPRPg, QStringLiteral("cprpgcod"), QStringLiteral("cprpgdvenc"));
    }
    LimparPainelParcela();
}

void TFormNFImportacao::LimparPainelParcela()
{
    for (const char* e : {"Edit1", "EditTCCod", "EditTCDes", "Edit2", "MkVenc"})
        Ed(e)->clear();
    m_parcelaLembrada.clear();
}

void TFormNFImportacao::DBGridCPDblClick()
{
    if (!Ed("Edit1")->isEnabled() || !DM->QCPRPg.Active() || DM->QCPRPg.IsEmpty())
        return;
    // Puts the row's number in the edit and runs its exit by hand, so the grid and the keyboard
    // lead to the same question.
    Ed("Edit1")->setText(DM->QCPRPg[u"cprpgcod"].AsString());
    Edit1Exit();
}

void TFormNFImportacao::MostrarDiferencaParcelas()
{
    // The invoice's value less the installments: 1500 with 1400 listed shows 100.00, and
    // installments above the value show a negative amount. Rounding removes the residue of adding
    // floating-point amounts.
    const double valor = DM->QNF.Active() && !DM->QNF.IsEmpty() ? DM->QNF[u"nfvl"].AsFloat() : 0;
    Componentes.Controle<QLabel>(QStringLiteral("lbDifTotalNF"))
        ->setText(FormatFloat(QStringLiteral("#,##0.00"), ArredondarValor(valor - m_totalParcelas->Total(), 2)));
}

// Returns true only when the installment may be written. Hard errors show a message and focus the
// edit at fault; doubtful due dates ask, and a refusal goes back to the date.
bool TFormNFImportacao::ValidarCondicao()
{
    const auto recusar = [this](const char* campo, const char* texto) {
        MostrarMensagem(QString::fromUtf8(texto), tmAdvertencia);
        Ed(campo)->setFocus();
        return false;
    };
    if (Ed("Edit1")->text().trimmed().isEmpty())
        return recusar("Edit1", "Informe o Número da Parcela.");
    if (Ed("EditTCCod")->text().trimmed().isEmpty())
        return recusar("EditTCCod", "Informe o Tipo de Cobrança.");
    if (Ed("Edit2")->text().trimmed().isEmpty())
        Ed("Edit2")->setText(QStringLiteral("0"));
    Ed("MkVenc")->setText(CompletarData(Ed("MkVenc")->text()));
    if (!ValidarData(Ed("MkVenc")->text())) {
        Ed("MkVenc")->setFocus();
        return false;
    }
    const QDate vencimento = DataDigitada(Ed("MkVenc")->text()).date();
    // Today comes from the server, so a wrong workstation date does not decide whether the due
    // date is in the past.
    const QDate hoje = ObterDataHoraServidor().date();
    const auto confirmar = [this](const QString& texto) {
        if (MostrarMensagem(texto, tmConfirmacao) == mrYes)
            return true;
        Ed("MkVenc")->setFocus();
        return false;
    };
    if (vencimento < hoje
        && !confirmar(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?")))
        return false;
    if (Num("Edit2") <= 0)
        return recusar("Edit2", "O valor deve ser maior que zero.");
    const QString sta = DM->Operacao.Status;
    // Comparison with the order applies to status G or GC when the operation works with orders;
    // other installments are accepted here.
    if ((sta != QLatin1String("G") && sta != QLatin1String("GC")) || !DM->Operacao.CPed)
        return true;
    const int pedido = DM->QNF[u"nfpccod"].AsInteger();
    if (pedido <= 0)
        return recusar("DBEditPed", "Informe o pedido da nota.");
    // The order's term of this installment, at most the one after those listed; order and number bound.
    const int n = std::min(Ed("Edit1")->text().trimmed().toInt(), int(DM->QCPRPg.RecordCount()) + 1);
    const QVariantList prazo = AbrirConsultaValor(QStringLiteral("Select 1, pcpgpz from pcpg where pcpgpccod = :0 "
                                                                 "and pcpgcod = :1 and pcpgpcempparcod = :2"),
                                                  QVariantList{pedido, n, Sessao().Empresa})
                                   .toList();
    // Two columns are selected so the answer is a list. An empty list means the order has no such
    // term, which is different from a term of 0 days.
    const bool comPrazo = !prazo.isEmpty();
    const int dias = comPrazo ? prazo.value(1).toInt() : 0;
    // Emission 01/03 with a term of 30 days expects 31/03, and that date passes without a
    // question. When the order has no such term, the user is asked whatever the date, with 0 days
    // and today shown as the expectation.
    const QDate previsto = comPrazo ? DM->QNF[u"nfdtemi"].AsDateTime().date().addDays(dias) : hoje;
    if (comPrazo && previsto == vencimento)
        return true;
    return confirmar(QStringLiteral("Prazo informado no pedido: ") + QString::number(dias) +
                     QStringLiteral(" dia(s).\r\nVencimento previsto de acordo com a data de emissão da NF: ") +
                     previsto.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral("\r\nVencimento informado nas condições de pagamento da NF: ") +
                     Ed("MkVenc")->text() +
                     QStringLiteral("\r\nData de vencimento não confere com a negociação do pedido.\r\nDeseja "
                                    "continuar com a entrada mesmo assim?"));
}

// Looks in the stored documents of the company, whichever invoice they belong to, by the four
// columns that form the key of UsNFOD. An incomplete key is not searched. When one is found, the
// series is cleared, so the key in the panel is no longer complete.
bool TFormNFImportacao::DespesaJaLancada()
{
    const QString numero = Ed("Edit5")->text().trimmed(), serie = Ed("Edit6")->text().trimmed();
    const int fornecedor = Ed("EditForCod2")->text().trimmed().toInt();
    if (numero.isEmpty() || serie.isEmpty() || fornecedor <= 0
        || !ExisteRegistro(QStringLiteral("Select nfodnum from nfod where nfodnum=:0 and nfodserie=:1 and "
                                          "nfodforparcod=:2 and nfodnfempparcod=:3"),
                           QVariantList{numero.toInt(), serie, fornecedor, Sessao().Empresa}))
        return false;
    MostrarMensagem(QStringLiteral("Despesa já lançada no Sistema."), tmAdvertencia);
    Ed("Edit6")->clear();
    return true;
}

void TFormNFImportacao::DespesaExit()
{
    // The database is asked first; only a document not stored yet is looked for among the rows of
    // this invoice. Without an operation in the panel that second step waits.
    if (!DespesaJaLancada() && !Ed("EditOPNFCod2")->text().trimmed().isEmpty())
        TratarDespesaExistente();
}

// Looks in the cached documents of this invoice, not in the database, and offers to alter or
// delete the one found. The supplier, number and series come from the panel.
void TFormNFImportacao::TratarDespesaExistente()
{
    TQuery& od = DM->QNFOD;
    if (!od.Active()
        || !od.Locate(QStringLiteral("nfodforparcod;nfodnum;nfodserie"),
                      QVariantList{Ed("EditForCod2")->text().trimmed().toInt(), Ed("Edit5")->text().trimmed().toInt(),
                                   Ed("Edit6")->text().trimmed()}))
        return;
    // The key being altered is not asked about again on leaving its other edits.
    const QString chave = Ed("EditForCod2")->text().trimmed() + u'|' + Ed("Edit5")->text().trimmed() + u'|'
                          + Ed("Edit6")->text().trimmed();
    // Altering means moving through the panel's edits, and each exit could come back here. The
    // remembered key stops the question; a different supplier, number or series makes a new key
    // and asks again.
    if (chave == m_despesaAlterada)
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        m_despesaAlterada = chave;
        // The typed operation stays: one other than the stored one rewrites the row on Enter.
        const auto data = [&](const char16_t* c) {
            return od[c].IsNull() ? QString() : od[c].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        };
        Ed("MKDEmi")->setText(data(u"nfoddemi"));
        Ed("MKDSaid")->setText(data(u"nfoddsai"));
        Ed("MKVencDesp")->setText(data(u"nfoddvenc"));
        Ed("Edit7")->setText(DuasCasas(od[u"nfodbcicms"].AsFloat()));
        Ed("Edit8")->setText(DuasCasas(od[u"nfodvicms"].AsFloat()));
        Ed("Edit9")->setText(DuasCasas(od[u"nfodvc"].AsFloat()));
        Ed("EditTCODCod")->setText(od[u"nfodtccod"].AsString());
        Ed("EditNFODObs")->setText(od[u"nfodobs_1"].AsString());
        Componentes.PreencherDescricoes();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        od.Delete();
    }
    // After a deletion or any other answer the panel is emptied, which also forgets the remembered
    // key.
    LimparPainelDespesa();
}

void TFormNFImportacao::LimparPainelDespesa()
{
    for (const char* e : {"EditOPNFCod2", "EditOpNFDes2", "EditForCod2", "EditForDes2", "Edit5", "Edit6", "MKDEmi",
                          "MKDSaid", "Edit7", "Edit8", "EditTCODCod", "EditTCODDes", "Edit9", "MKVencDesp",
                          "EditNFODObs"})
        Ed(e)->clear();
    m_despesaAlterada.clear();
}

void TFormNFImportacao::DBGridODDblClick()
{
    // The operation edit being disabled means the panel cannot be used at present, so the double
    // click does nothing.
    if (!Ed("EditOPNFCod2")->isEnabled() || !DM->QNFOD.Active() || DM->QNFOD.IsEmpty())
        return;
    // Only the operation and the three key edits are filled; the rest comes from
    // TratarDespesaExistente if the user chooses to alter. The edits and columns are matched by
    // position.
    PreencherValidarControlesDataSet(&DM->DsNFOD, {Ed("EditOPNFCod2"), Ed("EditForCod2"), Ed("Edit5"), Ed("Edit6")},
                                     false,
                                     {QStringLiteral("nfodopnfcod"), QStringLiteral("nfodforparcod"),
                                      QStringLiteral("nfodnum"), QStringLiteral("nfodserie")});
    Ed("Edit6")->setFocus();
}

void TFormNFImportacao::IncluiDespesa()
{
    if (!DM->QNF.IsEditing())
        return;
    if (DM->QNF[u"nfopnfcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return;
    }
    // A document stored meanwhile is refused here too, not only on leaving its number.
    DespesaJaLancada();
    // The result of the call above is not needed: when the document is already stored it clears
    // the series, and this validation then refuses the empty series.
    if (!ValidarDespesa())
        return;
    TQuery& od = DM->QNFOD;
    const int numero = Ed("Edit5")->text().trimmed().toInt(), fornecedor = Ed("EditForCod2")->text().trimmed().toInt();
    const QString serie = Ed("Edit6")->text().trimmed();
    // The same key as in TratarDespesaExistente, without the company, which the new-record handler
    // fills in. An existing row is rewritten, so Enter on an altered document does not duplicate
    // it.
    if (od.Locate(QStringLiteral("nfodnum;nfodserie;nfodforparcod"), QVariantList{numero, serie, fornecedor}))
        od.Edit();
    else
        od.Append();
    od[u"nfodopnfcod"].SetAsInteger(Ed("EditOPNFCod2")->text().trimmed().toInt());
    od[u"nfodforparcod"].SetAsInteger(fornecedor);
    od[u"nfodnum"].SetAsInteger(numero);
    od[u"nfodserie"].SetAsString(serie);
    od[u"nfoddemi"].SetAsDateTime(DataDigitada(Ed("MKDEmi")->text()));
    od[u"nfoddsai"].SetAsDateTime(DataDigitada(Ed("MKDSaid")->text()));
    od[u"nfoddvenc"].SetAsDateTime(DataDigitada(Ed("MKVencDesp")->text()));
    od[u"nfodbcicms"].SetAsFloat(Num("Edit7"));
    od[u"nfodvicms"].SetAsFloat(Num("Edit8"));
    od[u"nfodtccod"].SetAsInteger(Ed("EditTCODCod")->text().trimmed().toInt());
    od[u"nfodvc"].SetAsFloat(Num("Edit9"));
    od[u"nfodobs_1"].SetAsString(Ed("EditNFODObs")->text());
    od[u"nfoddlan"].SetAsDateTime(ObterDataHoraServidor());
    od.Post();
    LimparPainelDespesa();
    Ed("EditOPNFCod2")->setFocus();
}

// Besides checking, this fills in defaults: zero for an empty ICMS base, ICMS amount and document
// value, a standard observation, and completed dates. IncluiDespesa reads the edits after it for
// that reason.
bool TFormNFImportacao::ValidarDespesa()
{
    const auto recusar = [this](const char* campo, const char* texto, TTipoMensagem tipo = tmAdvertencia) {
        MostrarMensagem(QString::fromUtf8(texto), tipo);
        Ed(campo)->setFocus();
        return false;
    };
    const auto vazio = [this](const char* campo) { return Ed(campo)->text().trimmed().isEmpty(); };
    if (vazio("EditOPNFCod2"))
        return recusar("EditOPNFCod2", "Informe a operação da nota fiscal.");
    if (vazio("EditForCod2"))
        return recusar("EditForCod2", "Informe o fornecedor.");
    if (vazio("Edit5"))
        return recusar("Edit5", "Informe o número da nota.");
    if (vazio("Edit6"))
        return recusar("Edit6", "Informe a série da nota fiscal.");
    for (const char* c : {"Edit7", "Edit8"})
        if (vazio(c))
            Ed(c)->setText(QStringLiteral("0"));
    if (vazio("EditNFODObs"))
        Ed("EditNFODObs")->setText(QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    if (vazio("EditTCODCod"))
        return recusar("EditTCODCod", "Informe o Tipo de Cobrança.");
    if (vazio("Edit9"))
        Ed("Edit9")->setText(QStringLiteral("0"));
    // Each date is completed before it is checked, and the first invalid one takes the focus. The
    // comparisons below can then rely on three valid dates.
    for (const char* c : {"MKDEmi", "MKDSaid", "MKVencDesp"}) {
        Ed(c)->setText(CompletarData(Ed(c)->text()));
        if (!ValidarData(Ed(c)->text())) {
            Ed(c)->setFocus();
            return false;
        }
    }
    const QDate emissao = DataDigitada(Ed("MKDEmi")->text()).date(), saida = DataDigitada(Ed("MKDSaid")->text()).date(),
                vencimento = DataDigitada(Ed("MKVencDesp")->text()).date();
    // The emission may not be later than the exit or the server's date; equal dates pass. A due
    // date before the exit is only asked about, as the user may accept it.
    if (emissao > saida)
        return recusar("MKDEmi", "A data de emissão não pode ser posterior à data de saída.");
    if (emissao > ObterDataHoraServidor().date())
        return recusar("MKDEmi", "A data de emissão não pode ser posterior à data atual.");
    if (vencimento < saida
        && MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data de saída.\r\nDeseja lançar mesmo "
                                          "assim?"),
                           tmConfirmacao)
               != mrYes) {
        Ed("MKVencDesp")->setFocus();
        return false;
    }
    // An empty value was set to 0 above, so it ends here with the same message as a typed zero.
    if (Num("Edit9") <= 0)
        return recusar("Edit9", "O valor desta nota de despesas deve ser maior que zero!", tmInformacao);
    // ICMS of 180 on a base of 150 is refused. Equal amounts pass, which lets a document without
    // ICMS through with both at 0.
    if (Num("Edit8") > Num("Edit7"))
        return recusar("Edit7", "O valor da base de cálculo deve ser maior que o valor do ICMS!", tmInformacao);
    return true;
}

} // namespace tavoren
