/*
 * Runs the import proposal screen: the header, the panel that costs one item, the expenses and the
 * totals drawn from them. The toolbar hands the proposal to Servico, while entering and leaving
 * the panel's edits drives the calculations. Each of these reads what earlier ones wrote into the
 * edits, from freight to customs value, II, IPI and finally ICMS, so the order of the edits
 * matters. GravarItem copies the panel into the item dataset, and AtualizarTotais then rebuilds
 * the labels and the header's totals. The foreign mode, the freight exchange rate and the last
 * product loaded are kept between handlers.
 */
#include "UnFormPropImportacao.h"

#include "UnCustoImportacao.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "products/wholesale/UnFormPro.h"
#include "reports/UnRelatorioJasper.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

const QString kTitulo = QStringLiteral("PROPOSTA DE IMPORTAÇÃO [v23.01.30.01]");

// The totals box: each label's caption and the item columns it adds.
struct TTotalRotulo {
    const char* rotulo;
    const char* legenda;
    // The columns are summed from the map that AtualizarTotais fills, so a column named here must
    // also be in that method's list, or it silently adds zero. The braces in the table below give
    // lists that last as long as the table; one assigned from a temporary would dangle.
    std::initializer_list<const char16_t*> colunas;
};
// A label may add several columns: with goods 1000, freight 200, supplier fee 30 and origin fee
// 20, "Valor Aduaneiro" shows 1,250 while the first four labels show the parts.
const TTotalRotulo kTotais[] = {
    {"LabelTotProdutos", "Valor Produtos: ", {u"piivl"}},
    {"LabelTotFrete", "Frete: ", {u"piivlfrete"}},
    {"LabelTotTaxaForn", "Taxa Fornecedor: ", {u"piitaxaforn"}},
    {"LabelTotTaxaOrigem", "Taxa Origem: ", {u"piitaxaorigem"}},
    {"LabelTotAduaneiro", "Valor Aduaneiro: ", {u"piivl", u"piivlfrete", u"piitaxaforn", u"piitaxaorigem"}},
    {"LabelTotDesconto", "Desconto: ", {u"piivldesc"}},
    {"LabelTotIsento", "Isento: ", {u"piivlisento"}},
    {"LabelTotOutrasDesp", "Outras Despesas: ", {u"piivloutrasdesp"}},
    {"LabelTotDespNRat", "Despesas Não Rateadas: ", {u"piivldespnrat"}},
    {"LabelTotSeguro", "Seguro: ", {u"piivlseguro"}},
    {"LabelTotIPI", "IPI: ", {u"piivlipi"}},
    {"LabelTotII", "II: ", {u"piiimpvlii"}},
    {"LabelTotPis", "Pis: ", {u"piivlpis"}},
    {"LabelTotCofins", "Cofins: ", {u"piivlcofins"}},
    {"LabelTotSiscomex", "Siscomex: ", {u"piiimpvlsiscomex"}},
    {"LabelTotBCICMS", "BC ICMS: ", {u"piibcicms"}},
    {"LabelTotVlICMS", "Valor ICMS: ", {u"piivlicms"}},
};

// The header's running totals and the item column each adds up.
const std::pair<const char16_t*, const char16_t*> kTotaisCabecalho[] = {
    {u"pibcicms", u"piibcicms"}, {u"pivlicms", u"piivlicms"}, {u"pivldesc", u"piivldesc"},
    {u"pivlisento", u"piivlisento"}, {u"pivlipi", u"piivlipi"}, {u"pivl", u"piibcicms"}};

// The item panel's value edits and the item columns they are written to and loaded from.
const std::pair<const char*, const char16_t*> kPainelItem[] = {
    {"EditVlTotal", u"piivl"},           {"EditFrete", u"piivlfrete"},         {"EditAliqMC", u"piialiqfrete"},
    {"EditMarinhaMerc", u"piivlmarinhamerc"}, {"EditTaxaForn", u"piitaxaforn"}, {"EditSiscomex", u"piiimpvlsiscomex"},
    {"EditOutrasDesp", u"piivloutrasdesp"}, {"EditDespNRat", u"piivldespnrat"}, {"EditVlOutros", u"piivloutros"},
    {"EditVlIsento", u"piivlisento"},    {"EditAliqII", u"piiimpaliqii"},      {"EditBCII", u"piiimpbcii"},
    {"EditVlII", u"piiimpvlii"},         {"EditAliqIPI", u"piialiqipi"},       {"EditBCIPI", u"piibcipi"},
    {"EditVlIPI", u"piivlipi"},          {"EditAliqPIS", u"piialiqpis"},       {"EditBCPIS", u"piibcpis"},
    {"EditVlPIS", u"piivlpis"},          {"EditAliqCOFINS", u"piialiqcofins"}, {"EditBCCOFINS", u"piibccofins"},
    {"EditVlCOFINS", u"piivlcofins"},    {"EditAliqICMS", u"piialiqicms"},     {"EditBCICMS", u"piibcicms"},
    {"EditVlICMS", u"piivlicms"},        {"EditVlArmazenagem", u"piivlarmazenagem"},
    {"EditTaxaDestBRL", u"piitaxadestbrl"}, {"EditAssTecnica", u"piiasstecnica"},
    {"EditFretePorto", u"piivlfreteporto"}, {"EditFreteCliente", u"piivlfretecliente"},
    {"EditTaxaBancaria", u"piitaxabancaria"}};

QString Dois(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

} // namespace

// Servico's initialiser dereferences DM, so the class must declare DM first: members are
// initialised in the order of declaration, not in the order written here. In the body the controls
// are built first, since everything after looks them up by name, and the handlers are set before
// Inicializar and Abrir so that changes reported while opening already reach them.
TFormPropImportacao::TFormPropImportacao(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMPropImportacao(this)),
      Servico(std::make_unique<TServicoPropImportacao>(kTitulo, *DM))
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormPropImportacao(),
                          {{"pi", &DM->DsPI}, {"pii", &DM->DsPII}, {"piod", &DM->DsPIOD}});
    MemoObs = Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoObs"));
    for (QToolButton* b : {tbListagem, tbCopiar})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFormPropImportacao::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormPropImportacao::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormPropImportacao::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormPropImportacao::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormPropImportacao::tbBuscarClick);
    connect(tbImprimir, &QToolButton::clicked, this, &TFormPropImportacao::tbImprimirClick);

    // A false report leaves the mode as it was. Besides tbNovoClick, DecidirModo also sets it,
    // when the supplier of a new proposal changes.
    DM->AoMudarProposta = [this](bool estrangeiro) {
        if (estrangeiro)
            m_estrangeiro = true; // on until "Novo"
    };
    // A change without a single field, such as a move to another record, is not a change typed in
    // the header; AoMudarDeRegistro deals with records.
    DM->DsPI.OnDataChange = [this](TDataSource&, TField* campo) {
        if (campo && Editando())
            CabecalhoMudou(campo);
    };

    // The product by the search mode, then its packaging for entry (a hidden code).
    auto* bbPro = Componentes.Controle<QToolButton>(QStringLiteral("bbPro"));
    m_modo.Ligar(bbPro);
    connect(bbPro, &QToolButton::clicked, this, [this] { ListarProdutos(); });
    connect(Componentes.Controle<QToolButton>(QStringLiteral("bbseta")), &QToolButton::clicked, this,
            [this] { m_modo.Avancar(); });
    // The result of EntrarPainelItem is not needed here: when a header value is missing, Recusar
    // has already moved the focus to it and shown the message.
    TEventosControle::De(E("EditProCod"))->OnEnter = [this](QWidget* w) {
        DestacarCorCampo(w);
        EntrarPainelItem();
    };
    TEventosControle::De(E("EditProCod"))->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        SairProduto();
    };
    // A space opens the product list and is swallowed, so it cannot be typed into the code; other
    // keys go through the filter of the current search mode.
    TEventosControle::De(E("EditProCod"))->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QLatin1Char(' ')) {
            Key = QChar();
            ListarProdutos();
            return;
        }
        m_modo.FiltrarTecla(Key);
    };
    // Another code is another product: what the panel showed of the last one goes.
    connect(E("EditProCod"), &QLineEdit::textEdited, this, [this] {
        // In Qt textEdited comes from the user's typing and not from setText, so the methods that
        // fill EditProCod do not wipe the packaging they fill with it. An empty EditUveCod is also
        // what makes SairProduto search for the product again.
        for (const char* e : {"EditUveCod", "EditProDes", "EditProRef", "EditUveDes", "EditUveUn", "EditMult"})
            E(e)->clear();
        m_produtoEntrada.clear();
    });
    // These two helpers assign the handler of an edit by its name, so an edit has one entering and
    // one leaving handler: a second call for the same name would take the place of the first.
    const auto aoEntrar = [this](const char* nome, void (TFormPropImportacao::*f)()) {
        TEventosControle::De(E(nome))->OnEnter = [this, f](QWidget*) { (this->*f)(); };
    };
    const auto aoSair = [this](const char* nome, void (TFormPropImportacao::*f)()) {
        TEventosControle::De(E(nome))->OnExit = [this, f](QWidget*) { (this->*f)(); };
    };
    // A panel left is a panel done with: the next item, or expense, starts from nothing.
    AoSairDoGrupo(Componentes.Controle(QStringLiteral("GroupBoxItem")), [this] { LimparPainelItem(); });
    AoSairDoGrupo(Componentes.Controle(QStringLiteral("GroupBoxDespesa")), [this] { LimparPainelDespesa(); });
    aoSair("EditVlUnit", &TFormPropImportacao::SairVlUnit);
    aoEntrar("EditFrete", &TFormPropImportacao::EntrarFrete);
    aoSair("EditFrete", &TFormPropImportacao::SairFrete);
    aoSair("EditAliqMC", &TFormPropImportacao::SairAliqMC);
    // Leaving either factor recomputes the product, so the rate and the base can be corrected in
    // any order. PIS, COFINS and ICMS below are wired the same way.
    aoSair("EditBCII", &TFormPropImportacao::SairBaseII);
    aoSair("EditAliqII", &TFormPropImportacao::SairBaseII);
    aoSair("EditAliqPIS", &TFormPropImportacao::SairPIS);
    aoSair("EditBCPIS", &TFormPropImportacao::SairPIS);
    aoSair("EditAliqCOFINS", &TFormPropImportacao::SairCOFINS);
    aoSair("EditBCCOFINS", &TFormPropImportacao::SairCOFINS);
    // The IPI base is proposed on entering because it includes the II value, which is known only
    // after the II edits were left.
    aoEntrar("EditBCIPI", &TFormPropImportacao::EntrarBaseIPI);
    aoSair("EditBCIPI", &TFormPropImportacao::SairBaseIPI);
    aoEntrar("EditSiscomex", &TFormPropImportacao::EntrarSiscomex);
    aoSair("EditAliqICMS", &TFormPropImportacao::SairICMS);
    aoSair("EditBCICMS", &TFormPropImportacao::SairICMS);
    aoEntrar("EditVlArmazenagem", &TFormPropImportacao::EntrarArmazenagem);
    aoEntrar("EditVlDespesa", &TFormPropImportacao::ProporValorDespesa);
    connect(Componentes.Controle<QToolButton>(QStringLiteral("bbFrete")), &QToolButton::clicked, this,
            &TFormPropImportacao::bbFreteClick);
    connect(Componentes.Controle<QToolButton>(QStringLiteral("bbSiscomex")), &QToolButton::clicked, this,
            &TFormPropImportacao::bbSiscomexClick);
    // A row without a product is completed through the dialog, and one with a product is changed
    // or deleted. F2 in FormKeyDown follows the same test, so the two must change together.
    DBGridPII->OnDblClick = [this](TDBGrid&) {
        if (DM->QPII.IsEmpty() || DM->QPII[u"piiprocod"].AsInteger() <= 0)
            IncluirItemImportado();
        else
            TratarItemExistente();
    };
    DBGridPIOD->OnDblClick = [this](TDBGrid&) { DBGridPIODDblClick(); };

    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    DM->Abrir(0);
    // Called directly so that the edits, their colours and the print button match the starting
    // state even if opening reported no change of state.
    AoMudarDeEstado(estadoAtual());
}

TFormPropImportacao::~TFormPropImportacao() = default;

QLineEdit* TFormPropImportacao::E(const char* Nome) const
{
    return Componentes.Controle<QLineEdit>(QLatin1String(Nome));
}

// The typed text as a number, through TDecimal's ten-thousandths: 12.5 is held as 125000 and
// divided by 10000. Blank or unreadable text gives 0, so a caller cannot tell an empty edit from a
// zero.
double TFormPropImportacao::N(const char* Nome) const
{
    const std::optional<TDecimal> v = TDecimal::DeTextoDigitado(E(Nome)->text());
    return v ? double(v->Decimilesimos()) / 10000.0 : 0;
}

// Writes with two places, and the next handler reads that text back through N. The figures are
// thus chained already rounded: a result of 33.3333 is 33.33 for whatever is computed from it.
void TFormPropImportacao::V(const char* Nome, double Valor) const
{
    E(Nome)->setText(FormatFloat(QStringLiteral("#0.00"), Valor));
}

// The header's supplier, or 0 when there is no current proposal; callers take anything up to 0 as
// "not chosen".
int TFormPropImportacao::Fornecedor() const
{
    return DM->QPI.Active() && !DM->QPI.IsEmpty() ? DM->QPI[u"piparcod"].AsInteger() : 0;
}

// Returns false in all cases, so a check can refuse and leave in one statement. The page is shown
// before the focus is set because the control may be on a page that is hidden, and the focus is
// set before the message so that the user returns to the edit at fault.
bool TFormPropImportacao::Recusar(const char* Controle, const QString& Mensagem)
{
    PageControl1->setCurrentIndex(AbaNotas);
    if (QWidget* w = Componentes.Controle<QWidget>(QLatin1String(Controle)))
        w->setFocus();
    MostrarMensagem(Mensagem, tmAdvertencia);
    return false;
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormPropImportacao::tbNovoClick()
{
    // The mode is cleared before Servico->Novo because AoMudarProposta can only turn it on:
    // cleared afterwards, a report made during the call would be lost. m_xf goes too, or
    // CambioFreteAtual would keep using the previous proposal's rate.
    m_estrangeiro = false;
    m_xf = 0;
    UltimoDesembaraco = {};
    PageControl1->setCurrentIndex(AbaNotas);
    Servico->Novo();
    LimparPainelItem();
    LimparPainelDespesa();
}

void TFormPropImportacao::tbAlterarClick()
{
    // The page changes only when Alterar did not throw; a refusal leaves the user where they were,
    // with its message.
    try {
        Servico->Alterar();
        PageControl1->setCurrentIndex(AbaNotas);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPropImportacao::tbGravarClick()
{
    TQuery& pi = DM->QPI;
    if (!Editando())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar esta proposta?"), tmConfirmacao) != mrYes)
        return;
    try {
        // By default a QToolButton takes the focus by Tab and not by a click, so the edit in use
        // may not have been left yet when the save starts. That is why the check receives the
        // focused control.
        Componentes.ValidarCodigoExistente(focusWidget());
        // The note is not a bound field: GravarObservacao updates piobs by picod, so the service
        // has to run it at a moment when picod holds the proposal's code.
        Servico->Gravar([this] { GravarObservacao(); });
    } catch (const TExcecaoDataSet& e) {
        // The dataset exception must be caught before std::exception, which would otherwise take
        // it and lose the display that MostrarExcecaoDataSet gives over the pages.
        PageControl1->setCurrentIndex(AbaNotas);
        MostrarExcecaoDataSet(e, PageControl1);
        // A failure after the post leaves the dataset out of editing with its updates still
        // pending. Editing is resumed in that case, so the user corrects the same data instead of
        // starting over.
        if (!pi.IsEditing() && pi.UpdatesPending())
            pi.RetomarEdicao();
    } catch (const std::exception& e) {
        // What was typed stays, to be corrected and saved again.
        if (!pi.IsEditing() && pi.UpdatesPending())
            pi.RetomarEdicao();
        PageControl1->setCurrentIndex(AbaNotas);
        // An exception with an empty text ends the save without a message.
        if (const QString texto = QString::fromUtf8(e.what()); !texto.isEmpty())
            MostrarMensagem(texto, tmAdvertencia);
    }
}

void TFormPropImportacao::tbExcluirClick()
{
    // Nothing to delete while editing, without a record, or on a record whose code is not above
    // zero.
    if (Editando() || DM->QPI.IsEmpty() || DM->QPI[u"picod"].AsInteger() <= 0)
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmConfirmacao) != mrYes)
        return;
    Servico->Excluir();
}

void TFormPropImportacao::tbBuscarClick()
{
    if (Editando())
        return;
    // The session's company is joined in as a number, which leaves :0, the supplier's name, as the
    // statement's one placeholder.
    MostrarListagem(QStringLiteral("select picod ,pinum as Cotacao,pinumproc as Processo,piparcod,pardes as Razao,"
                                   "picadhorario,pivl,picadusuparcod from pi      join par on parcod = piparcod  where "
                                   "piempparcod   = ")
                        + QString::number(Sessao().Empresa)
                        + QStringLiteral(" and pardes like :0      order by picod"),
                    DM->DsPI, nullptr, true);
}

void TFormPropImportacao::tbImprimirClick()
{
    // The same condition with which AoMudarDeEstado enables the button: a proposal with a code,
    // outside editing. The report receives just the company and the code.
    if (Editando() || DM->QPI.IsEmpty() || DM->QPI[u"picod"].AsInteger() <= 0)
        return;
    TRelatorioVisualizador r(QStringLiteral("tv_proposta_importacao"));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), Sessao().Empresa);
    r.AdicionarParametroInteiro(QStringLiteral("P_PICOD"), DM->QPI[u"picod"].AsInteger());
    r.Executar(0);
}

// ---- header -------------------------------------------------------------------------------------------------------

void TFormPropImportacao::TrazerParceiro(const QString& Classe, const char16_t* Campo)
{
    // Editing is tested before the register opens and again when it returns, since nothing may be
    // written if the proposal left editing meanwhile. Setting the field goes through
    // CabecalhoMudou, which may put the old partner back, so the descriptions are filled from
    // whatever the field holds in the end.
    if (!Editando())
        return;
    const QVariant codigo = AbrirCadastroDialogo(Classe);
    if (!codigo.isValid() || !DM->QPI.IsEditing())
        return;
    DM->QPI[Campo].SetValue(codigo);
    Componentes.PreencherDescricoes(&DM->DsPI);
}

void TFormPropImportacao::sbFornClick() { TrazerParceiro(QStringLiteral("TFormForn"), u"piparcod"); }

void TFormPropImportacao::sbCliClick() { TrazerParceiro(QStringLiteral("TFormCli"), u"picliparcod"); }

void TFormPropImportacao::sbaddproClick()
{
    // The product register reads the rights of its own menu entry.
    DefinirMenuAtual(QStringLiteral("copropro"));
    TFormPro::Abrir();
}

// The mode is foreign when the supplier's country code is not 1058. A supplier without a country
// converts to 0 and so counts as foreign. With no supplier the mode stays as it is.
void TFormPropImportacao::DecidirModo(int Fornecedor)
{
    if (Fornecedor <= 0)
        return;
    const QVariant pais = AbrirConsultaValor(QStringLiteral("select parpaiscod from par where parcod=:0"), Fornecedor);
    m_estrangeiro = pais.toInt() != 1058;
}

// Accepts or undoes a change of supplier or client. While a new proposal has items the old code is
// written back; otherwise it becomes the remembered one. With supplier 10 and one item, typing 20
// brings 10 back and shows the message.
void TFormPropImportacao::CabecalhoMudou(TField* Campo)
{
    // Writing the old code back raises this same event again; the flag makes that nested call
    // return at once.
    if (m_revertendo)
        return;
    TQuery& pi = DM->QPI;
    const QString nome = Campo->FieldName();
    const bool fornecedor = nome == QLatin1String("piparcod"), cliente = nome == QLatin1String("picliparcod");
    if (!fornecedor && !cliente)
        return;
    // A reference to the remembered code of whichever partner changed, so the assignment further
    // down updates the right member.
    int& anterior = fornecedor ? m_fornecedor : m_cliente;
    if (Campo->AsInteger() == anterior)
        return;
    // A new proposal's items were costed for this supplier and client.
    if (pi.State() == TDataSetState::dsInsert && !DM->QPII.IsEmpty()) {
        m_revertendo = true;
        // Without a previous partner the field is cleared, because a 0 written there would be a
        // code and not an empty field.
        if (anterior > 0)
            Campo->SetAsInteger(anterior);
        else
            Campo->Clear();
        m_revertendo = false;
        Componentes.PreencherDescricoes(&DM->DsPI);
        MostrarMensagem(fornecedor ? QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!")
                                   : QStringLiteral("O Cliente não pode ser alterado quando se tem item lançado!"),
                        tmAdvertencia);
        return;
    }
    anterior = Campo->AsInteger();
    // An existing proposal keeps the mode it was loaded with; only a new one takes the mode from
    // the supplier just chosen.
    if (fornecedor && pi.State() == TDataSetState::dsInsert) {
        m_estrangeiro = false;
        DecidirModo(anterior);
    }
}

// Reads the note apart from the header's dataset and keeps the loaded text, against which
// GravarObservacao decides whether there is anything to write. Without a stored proposal both are
// empty.
void TFormPropImportacao::CarregarObservacao()
{
    const int proposta = DM->QPI.Active() && !DM->QPI.IsEmpty() ? DM->QPI[u"picod"].AsInteger() : 0;
    m_obsCarregada = proposta > 0
                         ? AbrirConsultaValor(QStringLiteral("select piobs from pi where picod = :0 "), proposta).toString()
                         : QString();
    MemoObs->setPlainText(m_obsCarregada);
}

// Text equal to what was loaded costs no update. After writing, the new text becomes the
// reference, so another save without changes writes nothing.
void TFormPropImportacao::GravarObservacao()
{
    const QString texto = MemoObs->toPlainText();
    if (texto == m_obsCarregada)
        return;
    ExecutarComando(QStringLiteral("update pi set piobs = :0 where picod = :1 "),
                    QVariantList{texto, DM->QPI[u"picod"].AsInteger()});
    m_obsCarregada = texto;
}

// The remembered supplier and client follow the record, which is what CabecalhoMudou compares
// with: without this, the first edit on another proposal would be measured against the previous
// one's partners. Totals are recomputed from the new record's rows.
void TFormPropImportacao::AoMudarDeRegistro(TDataSet&)
{
    const TQuery& pi = DM->QPI;
    const bool atual = pi.Active() && !pi.IsEmpty();
    m_fornecedor = atual ? pi[u"piparcod"].AsInteger() : 0;
    m_cliente = atual ? pi[u"picliparcod"].AsInteger() : 0;
    CarregarObservacao();
    Componentes.PreencherDescricoes(&DM->DsPI);
    E("EditCliFan")->setText(m_cliente > 0 ? AbrirConsultaValor(QStringLiteral("select parfan from par where parcod = :0"),
                                                                m_cliente)
                                                 .toString()
                                           : QString());
    AtualizarTotais();
    AtualizarTotalDespesas();
}

void TFormPropImportacao::AoMudarDeEstado(TEstadoTela Estado)
{
    const bool editando = Estado != TEstadoTela::tetConsulta;
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    // Value edits white while they may be typed in, button face while not (descriptions keep the info colour).
    for (const char* marca : {"item", "despesa"})
        HabilitarCamposCor(Componentes.Marcados(QLatin1String(marca)), editando, Qt::white);
    // The labels of both panels are reached by their type, so a label added to either follows the
    // state without a tag.
    for (const char* grupo : {"GroupBoxItem", "GroupBoxDespesa"})
        for (QLabel* l : Componentes.Controle(QLatin1String(grupo))->findChildren<QLabel*>())
            l->setEnabled(editando);
    // Read-only instead of disabled, so a long note can still be scrolled and copied while
    // consulting.
    MemoObs->setReadOnly(!editando);
    const bool proposta = DM->QPI.Active() && !DM->QPI.IsEmpty() && DM->QPI[u"picod"].AsInteger() > 0;
    tbImprimir->setEnabled(!editando && proposta);
}

// Sums from zero in a single pass over the items, so it can be called after any insertion, change,
// deletion or move to another record. The labels follow whether or not the proposal is being
// edited; the header's fields do not.
void TFormPropImportacao::AtualizarTotais()
{
    TQuery& itens = DM->QPII;
    QHash<QString, TDecimal> somas;
    TDecimal custo;
    if (itens.Active()) {
        // Keeps the bound controls detached while the rows are visited, so the grid does not
        // follow each step. The guard ends with this block, before the labels are written.
        TControlesDesligados guarda(itens);
        itens.VisitarRegistros([&](bool) {
            for (const char16_t* c : {u"piivl", u"piivlfrete", u"piitaxaforn", u"piitaxaorigem", u"piivldesc",
                                      u"piivlisento", u"piivloutrasdesp", u"piivldespnrat", u"piivlseguro", u"piivlipi",
                                      u"piiimpvlii", u"piivlpis", u"piivlcofins", u"piiimpvlsiscomex", u"piibcicms",
                                      u"piivlicms"})
                somas[QString::fromUtf16(c)] = somas.value(QString::fromUtf16(c)) + itens[c].AsDecimal();
            custo = custo + CustoTotalItemProposta(itens);
        });
    }
    const auto valor = [](TDecimal d) { return double(d.Decimilesimos()) / 10000.0; };
    // A column with no sum in the map counts as zero, so an empty or closed item dataset shows
    // 0.00 in each label.
    for (const TTotalRotulo& t : kTotais) {
        TDecimal s;
        for (const char16_t* c : t.colunas)
            s = s + somas.value(QString::fromUtf16(c));
        Componentes.Controle<QLabel>(QLatin1String(t.rotulo))->setText(QString::fromUtf8(t.legenda) + Dois(valor(s)));
    }
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotCusto"))->setText(QStringLiteral("Custo Total: ")
                                                                           + Dois(valor(custo)));
    TQuery& pi = DM->QPI;
    // Outside editing the header is left alone. A total is assigned only when it differs, which
    // avoids needless change events and fields marked as changed. Both pibcicms and pivl receive
    // the sum of the ICMS base.
    if (pi.IsEditing())
        for (const auto& [total, coluna] : kTotaisCabecalho)
            if (pi[total].AsDecimal() != somas.value(QString::fromUtf16(coluna)))
                pi[total].SetAsDecimal(somas.value(QString::fromUtf16(coluna)));
}

// ---- items --------------------------------------------------------------------------------------------------------

bool TFormPropImportacao::EntrarPainelItem()
{
    // Checks what the item calculations take from the header and stops at the first gap, with the
    // focus on it. Called on entering the product edit and again by GravarItem, since the header
    // can be changed between the two.
    const TQuery& pi = DM->QPI;
    if (!pi.IsEditing())
        return false;
    // Null and zero are both refused for the supplier, the FOB rate and the value of the products.
    const auto positivo = [&](const char16_t* c) { return !pi[c].IsNull() && pi[c].AsFloat() > 0; };
    if (!positivo(u"piparcod"))
        return Recusar("DBEditForn", QStringLiteral("Selecione o Fornecedor"));
    if (!positivo(u"pivldolar"))
        return Recusar("DBEditCambioFOB", QStringLiteral("Informe o Cambio FOB."));
    if (!positivo(u"pivlpro"))
        return Recusar("DBEditVlPro", QStringLiteral("Informe o valor dos produtos."));
    // A foreign supplier needs four more values, but these are tested only for null: a fuel rate
    // of 0 typed on purpose passes, while an empty one does not.
    if (m_estrangeiro) {
        const struct {
            const char16_t* campo;
            const char* controle;
            const char* mensagem;
        } estrangeiro[] = {{u"pivldolarfrete", "DBEditCambioFrete", "Informe o Cambio Frete."},
                           {u"pitaxafuel", "DBEditTaxaFuel", "Informe o valor da taxa Fuel."},
                           {u"piptax", "DBEditPTAX", "Informe o PTAX."},
                           {u"piadicao", "DBEditAdicoes", "Informe a quantidade de adições da proposta."}};
        for (const auto& c : estrangeiro)
            if (pi[c.campo].IsNull())
                return Recusar(c.controle, QString::fromUtf8(c.mensagem));
    }
    return true;
}

// Reads one packaging of a product with its descriptions. No value comes back when the product
// code is not positive or the pair does not exist, so callers must test the result.
std::optional<TInfoProduto> TFormPropImportacao::ObterInfoProduto(int ProCod, int UveCod) const
{
    if (ProCod <= 0)
        return std::nullopt;
    const QVariantList l =
        AbrirConsultaValor(QStringLiteral("Select uvecod,uvedes,uveun,uvemult,fpemult,prodes,proref  from pro join uve "
                                          "on uveprocod = procod left join fpe on fpeprocod = uveprocod and "
                                          "fpeempparcod = :0 and fpeforparcod = :1 where procod = :2 and uvecod =:3 "),
                           QVariantList{Sessao().Empresa, Fornecedor(), ProCod, UveCod})
            .toList();
    // A row found gives the seven selected columns. The indexes below follow the order of the
    // select, so a column inserted in it shifts them.
    if (l.size() < 7)
        return std::nullopt;
    TInfoProduto p;
    p.ProCod = ProCod;
    p.UveCod = l[0].toInt();
    p.UveDes = l[1].toString();
    p.Unidade = l[2].toString();
    // The supplier's own multiplier wins over the packaging's: with uvemult 12 and fpemult 24 the
    // item gets 24, and with no supplier row, where the left join gives null, it gets 12.
    p.Multiplicador = l[4].isNull() ? l[3].toDouble() : l[4].toDouble();
    p.Descricao = l[5].toString();
    p.Referencia = l[6].toString();
    return p;
}

// Removes only the product's identification and multiplier; the quantity and values already typed
// stay, unlike in LimparPainelItem.
void TFormPropImportacao::LimparProduto()
{
    for (const char* e : {"EditProCod", "EditUveCod", "EditProDes", "EditProRef", "EditUveDes", "EditUveUn", "EditMult"})
        E(e)->clear();
    m_produtoEntrada.clear();
}

// Finds the product typed under the current mode and returns its code, description, number of
// packagings for entry and the lowest packaging code, or an empty list. The inner joins demand an
// entry packaging, a stock row in the company and a link to the supplier; when several products
// match, the lowest code wins.
QVariantList ProdutoImportacaoPorModo(const TModoBuscaProduto& Modo, const QString& Texto, int Fornecedor)
{
    const QString texto = Texto.trimmed();
    // Text that the mode does not accept ends here without a query, and SairProduto then offers
    // the list.
    if (texto.isEmpty() || !Modo.TextoValido(texto))
        return {};
    // The mode's column is one of three fixed names, the text is bound.
    const QString sql =
        QStringLiteral("select p.procod, p.prodes, count(distinct u.uvecod), min(u.uvecod) from pro p join uve u "
                       "on u.uveprocod = p.procod and u.uvedispentr = 'S' join est e on e.estprocod = p.procod and "
                       "e.estempparcod = :1 join fpe f on f.fpeprocod = p.procod and f.fpeforparcod = :2 and "
                       "f.fpeempparcod = :1 where %1 group by p.procod, p.prodes order by p.procod limit 1")
            .arg(Modo.Condicao(QStringLiteral(":0"), QStringLiteral("p."), QStringLiteral("u.")));
    // The statement uses :1 twice and mentions :0 last, so the values are bound by number and not
    // by their position in the text.
    const QVariantList linha =
        AbrirConsultaValorPorNumero(dbkuo(), sql, QVariantList{texto, Sessao().Empresa, Fornecedor}).toList();
    // value(0) of an empty list converts to 0, so "no row" and "no code" end the same way.
    return linha.value(0).toInt() > 0 ? linha : QVariantList{};
}

// Prepares the product list with the typed text already searched in the fitting column: reference
// or barcode when the mode says so, code when the text is valid for the mode, and description for
// anything else.
TConsultaBusca ListaProdutosImportacao(const TModoBuscaProduto& Modo, const QString& Texto, int Fornecedor)
{
    TConsultaBusca lista = Lookups::ProdutoImportacaoFornecedor.Listagem({Sessao().Empresa, Fornecedor, Sessao().Empresa})
                               .ComTextoInicial(Texto);
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return lista;
    QString coluna = QStringLiteral("Descrição");
    if (Modo.Modo() == TModoBuscaProduto::Referencia)
        coluna = QStringLiteral("Ref.");
    else if (Modo.Modo() == TModoBuscaProduto::CodigoBarras)
        coluna = QStringLiteral("Cod_Barras");
    else if (Modo.TextoValido(texto))
        coluna = QStringLiteral("Código");
    // A column that the listing does not have gives a negative index, and the list then opens with
    // its own search column.
    if (const int i = lista.IndiceColuna(coluna); i >= 0)
        lista.BuscarPor(i, TOrdemBusca::obAscendente);
    return lista;
}

// Resolves what was typed into a product and a packaging. A known packaging goes straight to
// ProdutoInformado; otherwise the text is searched, and the list opens if nothing matches. Any way
// out without a product and a packaging clears the product, so a half-chosen one does not remain
// in the panel.
void TFormPropImportacao::SairProduto()
{
    // Opening the search window also takes the focus from the edit; without this test that exit
    // would start a second search beneath it.
    if (!DM->QPI.IsEditing() || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    const QString texto = E("EditProCod")->text().trimmed();
    if (texto.isEmpty()) {
        LimparProduto();
        return;
    }
    // Code and packaging known (unchanged, or chosen from a list): only the descriptions are read again.
    if (!E("EditUveCod")->text().trimmed().isEmpty()) {
        ProdutoInformado();
        return;
    }
    if (Fornecedor() <= 0) {
        LimparProduto();
        Recusar("DBEditForn", QStringLiteral("Selecione o Fornecedor"));
        return;
    }
    const QVariantList linha = ProdutoImportacaoPorModo(m_modo, texto, Fornecedor());
    const int produto = linha.value(0).toInt();
    if (produto <= 0) {
        if (!ListarProdutos())
            LimparProduto();
        return;
    }
    E("EditProCod")->setText(QString::number(produto));
    E("EditProDes")->setText(linha.value(1).toString());
    // With one packaging for entry, the lowest code returned is that packaging. With two or more
    // the user chooses, and giving up the choice gives up the product.
    if (linha.value(2).toInt() == 1) {
        E("EditUveCod")->setText(linha.value(3).toString());
    } else if (!MostrarPesquisa(nullptr, {E("EditUveCod")}, {E("EditUveDes"), E("EditUveUn")},
                                Lookups::EmbalagemEntradaProduto.Listagem({produto}), false, true, true)) {
        LimparProduto();
        return;
    }
    ProdutoInformado();
}

bool TFormPropImportacao::ListarProdutos()
{
    if (!DM->QPI.IsEditing())
        return false;
    if (Fornecedor() <= 0)
        return Recusar("DBEditForn", QStringLiteral("Selecione o Fornecedor"));
    // The packaging belongs to the former product, so it goes before the choice; if the list is
    // cancelled it stays empty, and leaving the edit searches again.
    E("EditUveCod")->clear();
    if (!MostrarPesquisa(nullptr, {E("EditProCod"), E("EditUveCod")}, {E("EditProDes")},
                         ListaProdutosImportacao(m_modo, E("EditProCod")->text(), Fornecedor()),
                         false, true, true))
        return false;
    // Forgetting the last key makes ProdutoInformado read the data again even when the same
    // product was chosen.
    m_produtoEntrada.clear();
    ProdutoInformado();
    return true;
}

// Completes the panel for a product and packaging and detects a pair already in the proposal. It
// does its work once per pair, though it is reached on each exit from the product edit.
void TFormPropImportacao::ProdutoInformado()
{
    if (!DM->QPI.IsEditing())
        return;
    const int produto = E("EditProCod")->text().trimmed().toInt();
    if (produto <= 0) {
        m_produtoEntrada.clear();
        return;
    }
    // The only packaging for entry of a product is taken at once.
    if (E("EditUveCod")->text().trimmed().toInt() <= 0) {
        const QVariantList u = AbrirConsultaValor(QStringLiteral("select count(*), min(uvecod) from uve where "
                                                                 "uveprocod = :0 and uvedispentr = 'S'"),
                                                  produto)
                                   .toList();
        // With several packagings, or none, there is nothing to take automatically and the panel
        // waits for a choice.
        if (u.size() < 2 || u[0].toInt() != 1)
            return;
        E("EditUveCod")->setText(u[1].toString());
    }
    const int embalagem = E("EditUveCod")->text().trimmed().toInt();
    // The key of the pair, such as "150/2". When it is the one already loaded nothing happens;
    // otherwise, passing through the edit again would overwrite a multiplier typed by hand and
    // repeat the question about the existing item.
    const QString chave = QString::number(produto) + u'/' + QString::number(embalagem);
    if (chave == m_produtoEntrada)
        return;
    const std::optional<TInfoProduto> info = ObterInfoProduto(produto, embalagem);
    if (!info)
        return;
    // Remembered only after the pair was found, so a failed lookup is tried again at the next
    // exit.
    m_produtoEntrada = chave;
    E("EditProDes")->setText(info->Descricao);
    E("EditProRef")->setText(info->Referencia);
    E("EditUveDes")->setText(info->UveDes);
    E("EditUveUn")->setText(info->Unidade);
    E("EditMult")->setText(FormatFloat(QStringLiteral("#0.####"), info->Multiplicador));
    // Locate also makes the item found the current row, which is the one TratarItemExistente works
    // on.
    if (DM->QPII.Locate(QStringLiteral("piiprocod;piiuvecod"), QVariantList{produto, embalagem}))
        TratarItemExistente();
    E("EditQtde")->setFocus();
}

// Asks what to do with the current row of the items, so the caller must have positioned it. Any
// answer other than change or delete clears the panel and leaves the row as it was.
void TFormPropImportacao::TratarItemExistente()
{
    TQuery& itens = DM->QPII;
    if (!DM->QPI.IsEditing() || itens.IsEmpty())
        return;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        CarregarItemPainel();
    } else if (escolha == QLatin1String("mrExcluir")) {
        itens.Delete();
        // Deleting leaves a gap in the sequence; it is closed before the totals are rebuilt from
        // the remaining rows.
        RenumerarItens();
        AtualizarTotais();
        LimparPainelItem();
    } else {
        LimparPainelItem();
    }
    E("EditQtde")->setFocus();
}

void TFormPropImportacao::CarregarItemPainel()
{
    TQuery& i = DM->QPII;
    E("EditProCod")->setText(i[u"piiprocod"].AsString());
    E("EditProDes")->setText(i[u"prodes"].AsString());
    E("EditProRef")->setText(i[u"proref"].AsString());
    E("EditUveCod")->setText(i[u"piiuvecod"].AsString());
    E("EditUveDes")->setText(i[u"piiuvedes"].AsString());
    E("EditUveUn")->setText(i[u"piiuveun"].AsString());
    // The same key that ProdutoInformado builds. With it set, leaving the product edit does not
    // ask again about the item that is being changed.
    m_produtoEntrada = i[u"piiprocod"].AsString() + u'/' + i[u"piiuvecod"].AsString();
    E("EditQtde")->setText(FormatFloat(QStringLiteral("#0.####"), i[u"piiqtde"].AsFloat()));
    E("EditMult")->setText(FormatFloat(QStringLiteral("#0.####"), i[u"piiuvemult"].AsFloat()));
    // The unit value keeps four places, as GravarItem stores it; the values of the table below go
    // through V and show two.
    E("EditVlUnit")->setText(FormatFloat(QStringLiteral("#0.0000"), i[u"piivlunit"].AsFloat()));
    for (const auto& [edit, coluna] : kPainelItem)
        V(edit, i[coluna].AsFloat());
    E("EditPeriodo")->setText(i[u"pii_periodo_armazenagem"].AsString());
}

void TFormPropImportacao::LimparPainelItem()
{
    for (const char* e : {"EditProCod", "EditProDes", "EditProRef", "EditUveCod", "EditUveDes", "EditUveUn", "EditQtde",
                          "EditMult", "EditVlUnit", "EditPeriodo"})
        E(e)->clear();
    for (const auto& [edit, coluna] : kPainelItem)
        E(edit)->clear();
    m_produtoEntrada.clear();
}

// Makes piiseq run from 1 without gaps in the order of the rows: after the second of three is
// deleted, 1 and 3 become 1 and 2. GravarItem counts on this, since it numbers a new item by the
// record count plus one. Rows already in place are not edited.
void TFormPropImportacao::RenumerarItens()
{
    TQuery& itens = DM->QPII;
    TControlesDesligados guarda(itens);
    int posicao = 0;
    itens.VisitarRegistros([&](bool) {
        if (itens[u"piiseq"].AsInteger() == ++posicao)
            return;
        itens.Edit();
        itens[u"piiseq"].SetAsInteger(posicao);
        itens.Post();
    });
}

// Validates the panel and writes it into the item dataset, as a new row or over the row with the
// same product and packaging. Returns false with nothing written when a check refuses, leaving the
// panel as typed for correction.
bool TFormPropImportacao::GravarItem()
{
    TQuery& pi = DM->QPI;
    TQuery& itens = DM->QPII;
    if (!pi.IsEditing() || !EntrarPainelItem())
        return false;
    const int produto = E("EditProCod")->text().trimmed().toInt();
    const int embalagem = E("EditUveCod")->text().trimmed().toInt();
    if (produto <= 0 || embalagem <= 0)
        return Recusar("EditProCod", QStringLiteral("Informe o produto deste item."));
    const double quantidade = N("EditQtde"), mult = N("EditMult");
    if (quantidade <= 0)
        return Recusar("EditQtde", QStringLiteral("A quantidade do item deve ser maior que zero!"));
    if (mult <= 0)
        return Recusar("EditMult", QStringLiteral("O multiplicador do item deve ser maior que zero!"));
    // Passes each value through the two-place format: a blank becomes zero and extra places are
    // rounded, so the calculations below use the figures that the user sees.
    for (const char* e : {"EditVlTotal", "EditAliqICMS", "EditBCICMS", "EditVlIsento", "EditVlOutros", "EditVlIPI",
                          "EditDespNRat", "EditOutrasDesp"})
        V(e, N(e));
    const double valor = N("EditVlTotal");
    if (valor <= 0)
        return Recusar("EditVlTotal", QStringLiteral("O valor total do item deve ser maior que zero!"));
    const double taxaOrigem = TaxaOrigemItem(valor, pi[u"pivlpro"].AsFloat(), pi[u"pitaxaorigem"].AsFloat());

    const QDateTime agora = ObterDataHoraServidor();
    if (itens.Locate(QStringLiteral("piiprocod;piiuvecod"), QVariantList{produto, embalagem})) {
        itens.Edit();
    } else {
        // The position is taken before Append, while the count still holds the existing rows only.
        const int posicao = itens.RecordCount() + 1;
        itens.Last();
        itens.Append();
        itens[u"piiseq"].SetAsInteger(posicao);
        itens[u"piicadusuparcod"].SetValue(Sessao().Usuario);
        itens[u"piicadhorario"].SetAsDateTime(agora);
    }
    // The descriptions are read again for this exact pair; the panel's text serves only when the
    // lookup finds nothing.
    const std::optional<TInfoProduto> info = ObterInfoProduto(produto, embalagem);
    itens[u"piialtusuparcod"].SetValue(Sessao().Usuario);
    itens[u"piialthorario"].SetAsDateTime(agora);
    itens[u"piiprocod"].SetAsInteger(produto);
    itens[u"piiuvecod"].SetAsInteger(embalagem);
    itens[u"prodes"].SetAsString(info ? info->Descricao : E("EditProDes")->text());
    itens[u"proref"].SetAsString(info ? info->Referencia : E("EditProRef")->text());
    itens[u"piiuvedes"].SetAsString(info ? info->UveDes : E("EditUveDes")->text());
    itens[u"piiuveun"].SetAsString(info ? info->Unidade : E("EditUveUn")->text());
    itens[u"piiqtde"].SetAsFloat(quantidade);
    itens[u"piiuvemult"].SetAsFloat(mult);
    // Derived from the total and not from the unit edit, so the two agree even when the total was
    // typed directly: 100 for 3 pieces gives 33.3333.
    itens[u"piivlunit"].SetAsFloat(ArredondarValor(valor / quantidade, 4));
    itens[u"piivltabunit"].SetAsFloat(ArredondarValor(valor / quantidade, 4));
    itens[u"piiforparcod"].SetAsInteger(Fornecedor());
    // The comparison through a string view looks at the characters; comparing the two pointers
    // would compare addresses and might let the excluded column through.
    for (const auto& [edit, coluna] : kPainelItem)
        if (coluna != std::u16string_view(u"piivloutrasdesp")) // the save's share of the expenses
            itens[coluna].SetAsFloat(N(edit));
    itens[u"piitaxaorigem"].SetAsFloat(taxaOrigem);
    // The taxes enter the insurance calculation, so their edits must be settled before the item is
    // written. SeguroItemImportacao also receives the foreign mode.
    const double tributos = N("EditVlICMS") + N("EditVlII") + N("EditVlIPI") + N("EditVlPIS") + N("EditVlCOFINS");
    itens[u"piivlseguro"].SetAsFloat(
        ArredondarValor(SeguroItemImportacao(m_estrangeiro, valor, N("EditTaxaForn"), N("EditFrete"), tributos), 4));
    itens[u"piivloutrasdespforn"].SetAsDecimal(TDecimal());
    AtribuirCreditosItem(produto);
    itens[u"pii_periodo_armazenagem"].SetAsInteger(E("EditPeriodo")->text().trimmed().toInt());
    itens.Post();
    // The totals read the posted row, and the panel is cleared only after that, once its edits are
    // no longer needed.
    AtualizarTotais();
    LimparPainelItem();
    E("EditProCod")->setFocus();
    return true;
}

// The item row's three credit flags: the product's ICMS and IPI ones in the company, the company's PIS/COFINS one.
void TFormPropImportacao::AtribuirCreditosItem(int Produto)
{
    TQuery& itens = DM->QPII;
    // Runs between Edit or Append and Post, because it assigns to the open row. With no stock row
    // for the product, value() gives invalid variants for both flags.
    const QVariantList est =
        AbrirConsultaValor(QStringLiteral("select estaprovcredicms, estaprovcredipi from est where estprocod =:0 and "
                                          "estempparcod =:1"),
                           QVariantList{Produto, Sessao().Empresa})
            .toList();
    itens[u"piiaprovcredicms"].SetValue(est.value(0));
    itens[u"piiaprovcredipi"].SetValue(est.value(1));
    itens[u"piiaprovcredpiscofins"].SetValue(
        AbrirConsultaValor(QStringLiteral("select empaprovcredpiscofins from emp where empparcod=:0"), Sessao().Empresa));
}

// Fills an item through the dialog with its fiscal and customs clearance data. Both callers come
// here only when there are no items or the current one has no product, so the Edit further down
// completes that row and does not overwrite another product.
void TFormPropImportacao::IncluirItemImportado()
{
    if (!DM->QPI.IsEditing())
        return;
    if (Fornecedor() <= 0) {
        Recusar("DBEditForn", QStringLiteral("Selecione o Fornecedor"));
        return;
    }
    // The dialog receives the clearance data of the last item confirmed; tbNovoClick empties it,
    // so it does not pass from one proposal to the next.
    TFormPropImportacaoIncluiItem d(*this, Fornecedor(), UltimoDesembaraco, this);
    d.ShowModal();
    if (!d.Confirmado)
        return;
    const int produto = d.EditProCod->text().trimmed().toInt();
    const int embalagem = d.EditUveCod->text().trimmed().toInt();
    const std::optional<TInfoProduto> info = ObterInfoProduto(produto, embalagem);
    TQuery& itens = DM->QPII;
    const QDateTime agora = ObterDataHoraServidor();
    if (itens.IsEmpty()) {
        itens.Append();
        itens[u"piiseq"].SetAsInteger(1);
        itens[u"piicadusuparcod"].SetValue(Sessao().Usuario);
        itens[u"piicadhorario"].SetAsDateTime(agora);
    } else {
        itens.Edit();
    }
    const TDesembaracoImportacao de = d.Desembaraco();
    itens[u"piiprocod"].SetAsInteger(produto);
    itens[u"piiuvecod"].SetAsInteger(embalagem);
    itens[u"prodes"].SetAsString(info ? info->Descricao : d.EditProDes->text());
    itens[u"proref"].SetAsString(info ? info->Referencia : d.EditProRef->text());
    itens[u"piiuvedes"].SetAsString(info ? info->UveDes : d.EditUveDes->text());
    itens[u"piiuveun"].SetAsString(info ? info->Unidade : d.EditUveUn->text());
    itens[u"piiuvemult"].SetAsFloat(QString(d.EditMult->text()).replace(u',', u'.').toDouble());
    itens[u"piicstcod"].SetAsString(d.EditCST->text().trimmed());
    itens[u"piicfopcod"].SetAsInteger(d.EditCFOP->text().trimmed().toInt());
    itens[u"piicstipicod"].SetAsString(d.EditCSTIPI->text().trimmed());
    itens[u"piicstpiscofinscod"].SetAsString(d.EditCSTPisCofins->text().trimmed());
    itens[u"piiimpcodexportador"].SetAsString(de.Exportador);
    itens[u"piiimpufdesembaraco"].SetAsString(de.UF);
    itens[u"piiimplocaldesembaraco"].SetAsString(de.Local);
    // Text that does not follow dd/MM/yyyy yields an invalid QDate, not an exception.
    itens[u"piiimpdtdesembaraco"].SetAsDateTime(QDate::fromString(de.Data, QStringLiteral("dd/MM/yyyy")).startOfDay());
    AtribuirCreditosItem(produto);
    itens.Post();
    // Kept only after the post, so a cancelled dialog does not change what the next one starts
    // with.
    UltimoDesembaraco = de;
}

// ---- item costing -------------------------------------------------------------------------------------------------

double TFormPropImportacao::CambioFreteAtual() const
{
    // The rate fixed on entering the freight edit comes first, so storage and Siscomex use the
    // same one as the freight. Before that it is computed from the header's freight rate and PTAX.
    if (m_xf > 0)
        return m_xf;
    return CambioFreteComSpread(DM->QPI[u"pivldolarfrete"].AsFloat(), DM->QPI[u"piptax"].AsFloat());
}

// A blank unit value leaves the total alone, so the user may type the total directly.
void TFormPropImportacao::SairVlUnit()
{
    if (!E("EditVlUnit")->text().trimmed().isEmpty())
        V("EditVlTotal", ValorTotalItemImportacao(N("EditQtde"), N("EditVlUnit")));
}

// Computes the freight by the supplier's zone without touching the edits, so that EntrarFrete and
// bbFreteClick can share it. The result may be partial: empty without a product or supplier, and
// with weights but no price when the supplier has no zone.
TFormPropImportacao::TFreteZona TFormPropImportacao::CalcularFreteZona()
{
    TFreteZona r;
    const int produto = E("EditProCod")->text().trimmed().toInt(), embalagem = E("EditUveCod")->text().trimmed().toInt();
    if (produto <= 0 || Fornecedor() <= 0)
        return r;
    r.Zona = AbrirConsultaValor(QStringLiteral("select fornzonacod from forn where forparcod = :0"), Fornecedor()).toInt();
    // Each dimension is multiplied by 100 before the product: 0.5 by 0.4 by 0.3 becomes 50 * 40 *
    // 30 = 60000.
    const QVariantList uve = AbrirConsultaValor(QStringLiteral("select round(uvepesobruto,4), "
                                                               "round(((uvelargura*100)*(uvealtura*100)*(uveprofundidade*"
                                                               "100)),4) from uve where uveprocod = :0 and uvecod = :1"),
                                                QVariantList{produto, embalagem})
                                 .toList();
    const double quantidade = N("EditQtde");
    r.PesoBruto = quantidade * uve.value(0).toDouble();
    // For a quantity of 2 and a volume of 60000 per packaging, this gives 120000 / 5000 = 24.
    // PesoTaxado below receives the figures of a single packaging along with the quantity, not
    // these products.
    r.Cubagem = quantidade * uve.value(1).toDouble() / 5000;
    r.Peso = PesoTaxado(quantidade, uve.value(0).toDouble(), uve.value(1).toDouble());
    if (r.Zona <= 0)
        return r; // typed
    const QString colunas = QStringLiteral("zona_fretezonacod,zona_fretecod,zona_fretepesoini,zona_fretepesofim,"
                                           "zona_fretevalor ");
    // Picks the band that contains the charged weight, both limits included. The case gives null
    // outside the band, which the having rejects together with bands priced at zero; if several
    // remain, the highest zona_fretecod wins. With no band the value is 0.
    r.ValorZona =
        AbrirConsultaValor(QStringLiteral("select zona_fretevalor from (select ") + colunas
                               + QStringLiteral("from zona_frete group by ") + colunas
                               + QStringLiteral("having (case when :0 between zona_fretepesoini and zona_fretepesofim "
                                                "then coalesce(zona_fretevalor,0) end) > 0 ) a where "
                                                "zona_fretezonacod = :1 order by  zona_fretecod desc limit 1"),
                           QVariantList{r.Peso, r.Zona})
            .toDouble();
    const TQuery& pi = DM->QPI;
    r.Frete = FreteZona(r.ValorZona, pi[u"pitaxafuel"].AsFloat());
    r.Cambio = CambioFreteComSpread(pi[u"pivldolarfrete"].AsFloat(), pi[u"piptax"].AsFloat());
    return r;
}

// Proposes the freight each time the edit is entered, replacing what it held. Without a zone the
// typed value stays, and so does the exchange rate remembered before.
void TFormPropImportacao::EntrarFrete()
{
    const TFreteZona f = CalcularFreteZona();
    if (f.Zona <= 0)
        return;
    m_xf = f.Cambio;
    V("EditFrete", f.Frete);
}

// Recomputes the customs value and makes it the base of II, PIS and COFINS, replacing bases typed
// earlier. A correction to one of those bases must therefore come after the freight.
void TFormPropImportacao::SairFrete()
{
    const double taxaOrigem = TaxaOrigemItem(N("EditVlTotal"), DM->QPI[u"pivlpro"].AsFloat(),
                                             DM->QPI[u"pitaxaorigem"].AsFloat());
    const double aduaneiro = ValorAduaneiro(N("EditFrete"), N("EditVlTotal"), N("EditTaxaForn"), taxaOrigem);
    for (const char* e : {"EditBCII", "EditBCPIS", "EditBCCOFINS"})
        V(e, aduaneiro);
}

void TFormPropImportacao::SairAliqMC()
{
    V("EditMarinhaMerc", ValorAliquota(N("EditFrete"), N("EditAliqMC")));
}

void TFormPropImportacao::SairBaseII()
{
    V("EditVlII", ValorAliquota(N("EditBCII"), N("EditAliqII")));
}

// The PIS base also becomes the II base, so one corrected by hand is what SairBaseII will use the
// next time it runs.
void TFormPropImportacao::SairPIS()
{
    V("EditVlPIS", ValorAliquota(N("EditBCPIS"), N("EditAliqPIS")));
    V("EditBCII", N("EditBCPIS"));
}

void TFormPropImportacao::SairCOFINS()
{
    V("EditVlCOFINS", ValorAliquota(N("EditBCCOFINS"), N("EditAliqCOFINS")));
}

// Overwrites the base on each entry with one built from the goods, the supplier fee, the freight
// and the II; a typed correction holds until the edit is entered again.
void TFormPropImportacao::EntrarBaseIPI()
{
    V("EditBCIPI", BaseIPIImportacao(N("EditVlTotal"), N("EditTaxaForn"), N("EditFrete"), N("EditVlII")));
}

void TFormPropImportacao::SairBaseIPI()
{
    V("EditVlIPI", ValorAliquota(N("EditBCIPI"), N("EditAliqIPI")));
}

// Only for foreign suppliers. The fee is looked up by the exact number of additions in the header,
// and a number without a fee gives 0. If the conversion throws, the edit keeps its former value.
void TFormPropImportacao::EntrarSiscomex()
{
    if (!m_estrangeiro)
        return;
    const QVariant fee = AbrirConsultaValor(QStringLiteral("select sisvalor from siscomex where sisadicao = :0"),
                                            DM->QPI[u"piadicao"].AsInteger());
    try {
        V("EditSiscomex", fee.isNull() ? 0.0 : SiscomexMoeda(fee.toDouble(), CambioFreteAtual()));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPropImportacao::SairICMS()
{
    const double taxaOrigem = TaxaOrigemItem(N("EditVlTotal"), DM->QPI[u"pivlpro"].AsFloat(),
                                             DM->QPI[u"pitaxaorigem"].AsFloat());
    const double aduaneiro = ValorAduaneiro(N("EditFrete"), N("EditVlTotal"), N("EditTaxaForn"), taxaOrigem);
    // For example, Siscomex 10, customs value 1000, II 100, IPI 50, PIS 20, COFINS 90 and merchant
    // marine 5 give a sum of 1275. The taxes come from the edits as they stand, so ICMS has to be
    // the last one computed.
    const double soma = N("EditSiscomex") + aduaneiro + N("EditVlII") + N("EditVlIPI") + N("EditVlPIS")
                        + N("EditVlCOFINS") + N("EditMarinhaMerc");
    try {
        const TICMSImportacao icms = CalcularICMSImportacao(soma, N("EditAliqICMS"), N("EditVlTotal"));
        V("EditBCICMS", icms.Base);
        V("EditVlICMS", icms.Valor);
        V("EditVlOutros", icms.Outros);
    } catch (const std::exception& e) {
        // On failure none of the three results is written and the focus returns to the rate.
        Recusar("EditAliqICMS", QString::fromUtf8(e.what()));
    }
}

// Proposes the storage charge from the tariff of the typed period. A blank period is looked up as
// 0, and a period without a tariff gives 0.00. The edit matters beyond its value: Enter on it
// makes FormKeyPress write the item.
void TFormPropImportacao::EntrarArmazenagem()
{
    const QVariantList tipo = AbrirConsultaValor(QStringLiteral("select pitopperc, pitoppercpeso, pitopvlmin from pitop "
                                                                "where pitoptipo = :0 and pitop_periodo_armazenagem = "
                                                                ":1"),
                                                 QVariantList{QStringLiteral("ARMAZENAGEM"),
                                                              E("EditPeriodo")->text().trimmed().toInt()})
                                  .toList();
    if (tipo.size() < 3) {
        V("EditVlArmazenagem", 0);
        return;
    }
    TArmazenagemItem a;
    a.Perc = tipo[0].toDouble();
    a.PercPeso = tipo[1].toDouble();
    a.ValorMinimo = tipo[2].toDouble();
    a.Valor = N("EditVlTotal");
    a.Frete = N("EditFrete");
    a.TaxaFornecedor = N("EditTaxaForn");
    a.TaxaOrigem = TaxaOrigemItem(a.Valor, DM->QPI[u"pivlpro"].AsFloat(), DM->QPI[u"pitaxaorigem"].AsFloat());
    // Read again for the packaging in the panel; the coalesce covers a packaging without weight,
    // and a missing row converts to 0 as well.
    a.PesoBruto = AbrirConsultaValor(QStringLiteral("select coalesce(uvepesobruto,0) from uve where uveprocod = :0 and "
                                                    "uvecod = :1"),
                                     QVariantList{E("EditProCod")->text().trimmed().toInt(),
                                                  E("EditUveCod")->text().trimmed().toInt()})
                      .toDouble();
    a.Quantidade = N("EditQtde");
    a.CambioFOB = DM->QPI[u"pivldolar"].AsFloat();
    a.CambioFrete = CambioFreteAtual();
    try {
        E("EditVlArmazenagem")->setText(Dois(ArmazenagemItem(a)));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormPropImportacao::bbFreteClick()
{
    // The edit and the remembered rate are filled first, then the calculation is run again for its
    // intermediate figures, which the message lists one by one.
    EntrarFrete();
    const TFreteZona f = CalcularFreteZona();
    const auto linha = [](const char* rotulo, const QString& valor) {
        return QString::fromUtf8(rotulo) + valor + QStringLiteral("\r\n");
    };
    MostrarMensagem(linha("Zona: ", QString::number(f.Zona)) + linha("peso Bruto: ", Dois(f.PesoBruto))
                        + linha("Cubagem / fator: ", Dois(f.Cubagem)) + linha("peso final: ", Dois(f.Peso))
                        + linha("valor da zona: ", Dois(f.ValorZona)) + linha("Valor + taxa fuel: ", Dois(f.Frete))
                        + linha("valor cambio ptax: ", FormatFloat(QStringLiteral("#,##0.0000"), f.Cambio))
                        + linha("valor do frete: ", Dois(f.Cambio > 0 ? f.Frete / f.Cambio : 0)),
                    tmInformacao);
}

void TFormPropImportacao::bbSiscomexClick()
{
    TQuery q;
    q.SetSQL(QStringLiteral("SELECT sisadicao,sisvalor FROM siscomex where sisadicao <= 10 order by sisadicao"));
    q.Open();
    // Converted at the same rate as the item's fee, with a guard so that a rate of zero shows 0
    // instead of dividing by it.
    const double xf = CambioFreteAtual();
    QString texto;
    q.VisitarRegistros([&](bool) {
        const double v = q[u"sisvalor"].AsFloat();
        texto += QStringLiteral(" Adição: ") + q[u"sisadicao"].AsString() + QStringLiteral("  Valor R$: ") + Dois(v)
                 + QStringLiteral("  Valor $: ") + Dois(xf > 0 ? v / xf : 0) + QStringLiteral("\r\n");
    });
    MostrarMensagem(texto, tmInformacao);
}

// ---- expenses -----------------------------------------------------------------------------------------------------

void TFormPropImportacao::AtualizarTotalDespesas()
{
    // Added up in TDecimal, so the cents do not drift with the number of rows; the conversion to
    // double is for the display alone.
    TQuery& d = DM->QPIOD;
    TDecimal soma;
    if (d.Active()) {
        TControlesDesligados guarda(d);
        d.VisitarRegistros([&](bool) { soma = soma + d[u"piodvc"].AsDecimal(); });
    }
    Componentes.Controle<QLabel>(QStringLiteral("LabelTotalDespesas"))
        ->setText(QStringLiteral("Total Despesas: ") + Dois(double(soma.Decimilesimos()) / 10000.0));
}

void TFormPropImportacao::LimparPainelDespesa()
{
    for (const char* e : {"EditTopCod", "EditTopDes", "EditCambioDesp", "EditVlDespesa"})
        E(e)->clear();
}

// Proposes the amount of an expense on entering its edit, from the type's tariff, the header and
// the items. When the calculation has no value for the type, or throws, the edit keeps what it
// held.
void TFormPropImportacao::ProporValorDespesa()
{
    const int tipo = E("EditTopCod")->text().trimmed().toInt();
    if (tipo <= 0 || !DM->QPI.IsEditing())
        return;
    const QVariantList t = AbrirConsultaValor(QStringLiteral("select pitoptipo, pitopperc, pitoppercpeso, pitopvlmin "
                                                             "from pitop where pitopcod = :0"),
                                              tipo)
                               .toList();
    if (t.size() < 4)
        return;
    const TQuery& pi = DM->QPI;
    TDadosDespesaImportacao d;
    d.Tipo = t[0].toString().trimmed();
    d.Perc = t[1].toDouble();
    d.PercPeso = t[2].toDouble();
    d.ValorMinimo = t[3].toDouble();
    d.CambioFOB = pi[u"pivldolar"].AsFloat();
    d.CambioFrete = pi[u"pivldolarfrete"].AsFloat();
    d.PTax = pi[u"piptax"].AsFloat();
    d.PesoBruto = pi[u"pipesobruto"].AsFloat();
    d.ValorProdutos = pi[u"pivlpro"].AsFloat();
    d.ValorProposta = pi[u"pivl"].AsFloat();
    {
        // The customs value of the whole proposal, from the same four columns as the "Valor
        // Aduaneiro" label. The block ends the guard here, so the grid is attached again before
        // the queries and messages that follow.
        TQuery& itens = DM->QPII;
        TControlesDesligados guarda(itens);
        itens.VisitarRegistros([&](bool) {
            d.ValorAduaneiro += itens[u"piivl"].AsFloat() + itens[u"piivlfrete"].AsFloat()
                                + itens[u"piitaxaforn"].AsFloat() + itens[u"piitaxaorigem"].AsFloat();
        });
    }
    // The company's figures are read for just these two types; for the others the fields keep the
    // structure's initial values.
    if (d.Tipo == QLatin1String("TAXA_NIMB_TRI") || d.Tipo == QLatin1String("CUSTO_FIXO")) {
        const QVariantList emp = AbrirConsultaValor(QStringLiteral("select empvlnimb, empvlnimbmax, "
                                                                   "empvlestproxtrimestre, empvlcustofixomensal from emp "
                                                                   "where empparcod = :0"),
                                                    Sessao().Empresa)
                                     .toList();
        d.Nimb = emp.value(0).toDouble();
        d.NimbMax = emp.value(1).toDouble();
        d.EstimativaTrimestre = emp.value(2).toDouble();
        d.CustoFixoMensal = emp.value(3).toDouble();
    }
    if (d.Tipo == QLatin1String("CUSTO_FIXO"))
        d.FaturamentoMesAnterior =
            AbrirConsultaValor(QStringLiteral("select sum(fat_vl) from sd.vw_fat where fat_nf_dtemi between CURRENT_DATE "
                                              "- INTERVAL '1 months' and CURRENT_DATE and fat_emp_cod = :0 "),
                               Sessao().Empresa)
                .toDouble();
    try {
        if (const std::optional<double> v = ValorDespesaImportacao(d))
            E("EditVlDespesa")->setText(Dois(*v));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

bool TFormPropImportacao::IncluiDespesas()
{
    TQuery& d = DM->QPIOD;
    if (!DM->QPI.IsEditing())
        return false;
    const int tipo = E("EditTopCod")->text().trimmed().toInt();
    if (tipo <= 0 || E("EditTopDes")->text().trimmed().isEmpty()) {
        E("EditTopCod")->setFocus();
        MostrarMensagem(QStringLiteral("Informe o tipo da despesa."), tmAdvertencia);
        return false;
    }
    // A blank amount is read as "0" and so falls into the same refusal as a typed zero or a
    // negative; unreadable text gives no value and is refused too.
    const std::optional<TDecimal> valor =
        TDecimal::DeTextoDigitado(E("EditVlDespesa")->text().trimmed().isEmpty() ? QStringLiteral("0")
                                                                                  : E("EditVlDespesa")->text());
    if (!valor || *valor <= TDecimal()) {
        E("EditVlDespesa")->setFocus();
        MostrarMensagem(QStringLiteral("O valor desta despesa deve ser maior que zero!"), tmInformacao);
        return false;
    }
    // One row per expense type: entering a type again replaces its amount and does not add to it.
    if (d.Locate(QStringLiteral("piodtopcod"), tipo)) {
        d.Edit();
    } else {
        d.Last();
        d.Append();
        d[u"piodcod"].SetAsInteger(0);
    }
    d[u"piodtopcod"].SetAsInteger(tipo);
    d[u"TopDes"].SetAsString(E("EditTopDes")->text());
    d[u"pioddlan"].SetAsDateTime(ObterDataHoraServidor());
    // The exchange rate is optional: blank or unreadable text is stored as zero.
    d[u"piodvldolar"].SetAsDecimal(TDecimal::DeTextoDigitado(E("EditCambioDesp")->text()).value_or(TDecimal()));
    d[u"piodvc"].SetAsDecimal(*valor);
    d.Post();
    AtualizarTotalDespesas();
    LimparPainelDespesa();
    E("EditTopCod")->setFocus();
    return true;
}

// Changing only loads the panel; the row itself is replaced when IncluiDespesas finds it again by
// its type. That is why this path returns before the panel is cleared.
void TFormPropImportacao::DBGridPIODDblClick()
{
    TQuery& d = DM->QPIOD;
    if (!DM->QPI.IsEditing() || d.IsEmpty())
        return;
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        E("EditTopCod")->setText(d[u"piodtopcod"].AsString());
        E("EditTopDes")->setText(d[u"TopDes"].AsString());
        E("EditCambioDesp")->setText(FormatFloat(QStringLiteral("#0.0000"), d[u"piodvldolar"].AsFloat()));
        E("EditVlDespesa")->setText(Dois(d[u"piodvc"].AsFloat()));
        return;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        d.Delete();
        AtualizarTotalDespesas();
    }
    LimparPainelDespesa();
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormPropImportacao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F2 && Editando()) {
        // The key is consumed before the dialog or the question opens, and the base form does not
        // see it.
        Key = 0;
        if (DM->QPII.IsEmpty() || DM->QPII[u"piiprocod"].AsInteger() <= 0)
            IncluirItemImportado();
        else
            TratarItemExistente();
        return;
    }
    TFormCRUD::FormKeyDown(Key, Shift);
}

void TFormPropImportacao::FormKeyPress(QChar& Key)
{
    // Enter on the last edit of a panel records it. The key is swallowed and the base form's
    // handling is skipped, since GravarItem and IncluiDespesas place the focus themselves, on the
    // first edit or on the one refused.
    if (Key == QChar(13) && focusWidget() == E("EditVlArmazenagem")) {
        Key = QChar();
        GravarItem();
        return;
    }
    if (Key == QChar(13) && focusWidget() == E("EditVlDespesa")) {
        Key = QChar();
        IncluiDespesas();
        return;
    }
    TFormCRUD::FormKeyPress(Key);
}

} // namespace tavoren
