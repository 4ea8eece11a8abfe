/*
 * Enters a transfer of goods between two companies as an invoice, and lists or prints the
 * transfers of a period. The lines being entered live in m_itens; QueryNFI only mirrors them for
 * the grid, and the panel's edits hold the line being typed. Edit10Exit or bbProClick finds the
 * product, CarregarEmbalagem fills the panel, ConfirmarItem checks and stores the line, and
 * tbGravarClick hands everything to GravarTransferenciaEstoque. tbNovoClick opens the entry by
 * setting m_inserindo, and saving or giving up ends it. The query of past transfers uses its own
 * edits and dataset and does not depend on that state.
 */
#include "UnFormTransfEstoque.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// Serves two uses: the rows of a saved invoice and, opened with 0, the empty set MostrarItens
// appends to. A column added or renamed here has to be matched there.
const char* const kItens =
    "select i.nfiprocod, p.proref, p.prodes, i.nfiuvecod, i.nfiuvedes, i.nfiuveun, i.nfiuvemult, i.nficustoreal, "
    "i.nfiqtde from nfi i join pro p on p.procod = i.nfiprocod where i.nfinfcod = :0 order by i.nfiseq";

// The first product of the mode's condition (:0 the typed text) with a stock row of the origin (:1) that is not out
// of line: its code, description, packaging (in "C.B." the barcode's, otherwise the principal one first) and the
// number of its packagings (in "C.B." those of the barcode), %2 their condition.
const char* const kPesquisa =
    "select p.procod, p.prodes, u.uvecod, (select count(*) from uve c where c.uveprocod = p.procod%2) from pro p "
    "join uve u on u.uveprocod = p.procod join est e on e.estprocod = p.procod and e.estempparcod = :1 and "
    "coalesce(e.estforalinha, 'N') <> 'S' where %1 order by (u.uvetipo = 'P') desc, u.uvecod limit 1";

// The code edits whose list buttons the screen answers itself, with their description edits.
struct TCodigoLista {
    const char* Codigo;
    const char* Botao;
    // This order is also the order of the texts kept in m_aoEntrar after the code, which
    // escolherPorBotao relies on to put them back.
    std::initializer_list<const char*> Descricoes;
};
// The table has to stay static: copying an entry into a lambda copies only the initializer_list's
// reference to its names, not the names.
const TCodigoLista kCodigosLista[] = {{"EditEmpOrigCod", "bbEmpOrig", {"EditEmpOrigDes", "EditEmpOrigFan"}},
                                      {"DBEditEmpDestCod", "bbEmpDest", {"EditEmpDestDes", "EditEmpDestFan"}},
                                      {"DBEdit9", "bbOpNF", {"EditOpNFDes"}}};

// Quantities are summed in base units, and 'E' operations count against 'S' ones. For 10 boxes of
// 12 under 'S' and 2 under 'E', the row shows 120, 24 and a balance of 96. The lateral join takes
// at most one 'P' packaging per product, as a second one would split the product into two rows,
// and being a left join it keeps products that have none. Comparing date(nfdtemi) includes the
// whole last day.
const char* const kConsulta =
    "select po.parcod as orig_cod, po.parfan as orig_fan, pd.parcod as dest_cod, pd.parfan as dest_fan, pro.procod, "
    "pro.prodes, u.uveun, u.uvedes, coalesce(sum(i.nfiqtde * i.nfiuvemult) filter (where o.opnfnat = 'S'), 0) as "
    "qt_saida, coalesce(sum(i.nfiqtde * i.nfiuvemult) filter (where o.opnfnat = 'E'), 0) as qt_entrada, "
    "coalesce(sum(case o.opnfnat when 'S' then 1 when 'E' then -1 else 0 end * i.nfiqtde * i.nfiuvemult), 0) as "
    "qt_saldo from nf n join opnf o on o.opnfcod = n.nfopnfcod join nfi i on i.nfinfcod = n.nfcod join pro on "
    "pro.procod = i.nfiprocod left join lateral (select uveun, uvedes from uve where uveprocod = pro.procod and "
    "uvetipo = 'P' order by uvecod limit 1) u on true join par po on po.parcod = n.nfempparcod join par pd on "
    "pd.parcod = n.nfparcod where n.nfsta <> 'EX' and o.opnftopnfcod = 'TF' and n.nfempparcod = :0 and n.nfparcod = "
    ":1 and date(n.nfdtemi) between :2 and :3 group by 1, 2, 3, 4, 5, 6, 7, 8 order by pro.prodes";

// Text that cannot be read as a number gives zero, so a caller that must tell the two apart has to
// look at the text itself.
TDecimal decimal(const QLineEdit* e) { return TDecimal::DeTextoDigitado(e->text().trimmed()).value_or(TDecimal()); }
// TDecimal counts ten-thousandths: 12.5 is held as 125000. The double is meant for display only.
double real(TDecimal v) { return double(v.Decimilesimos()) / 10000.0; }

} // namespace

// The order of the steps matters. The controls must be built before handlers are attached to them,
// and the two refreshes at the end need the status bar labels created further up.
TFormTransfEstoque::TFormTransfEstoque(QWidget* parent)
    : TFormBase(parent), QueryNF(QStringLiteral("select * from nf where nfcod = :0")),
      QueryNFI(QString::fromLatin1(kItens)), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false),
      DsTransf(&QueryTransf, false)
{
    setObjectName(QStringLiteral("FormTransfEstoque"));
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    QueryTransf.Name = QStringLiteral("QueryTransf");
    // Nothing is written through them: the save hands the transfer to GravarTransferenciaEstoque.
    QueryNF.SetCachedUpdates(true);
    QueryNFI.SetCachedUpdates(true);
    QueryNF.SetFieldDefs(DeclaracaoFormTransfEstoque().Campos(QStringLiteral("nf")));
    // Set on each opening, because QueryNFI is closed and reopened for a new entry, after each
    // change of the items and after a save.
    QueryNFI.AfterOpen = [](TDataSet& d) {
        d[u"nficustoreal"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfiqtde"].SetDisplayFormat(QStringLiteral("#,##0.##"));
        d[u"nfiuvemult"].SetDisplayFormat(QStringLiteral("#,##0.##"));
    };
    // The lookups are linked by the loop further down instead, once the three buttons have their
    // own click handlers.
    Componentes.LigarLookups = false;
    Componentes.Construir(AreaCliente(), DeclaracaoFormTransfEstoque(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"transf", &DsTransf}});
    setWindowTitle(QStringLiteral("to"));
    bbEmpOrig = Componentes.Controle<QAbstractButton>(QStringLiteral("bbEmpOrig"));
    bbEmpDest = Componentes.Controle<QAbstractButton>(QStringLiteral("bbEmpDest"));
    bbOpNF = Componentes.Controle<QAbstractButton>(QStringLiteral("bbOpNF"));
    // Their own clicks first, so that the lookups leave the buttons (and the typed codes) to them.
    connect(bbEmpOrig, &QAbstractButton::clicked, this, [this] { bbEmpOrigClick(); });
    connect(bbEmpDest, &QAbstractButton::clicked, this, [this] { bbEmpDestClick(); });
    connect(bbOpNF, &QAbstractButton::clicked, this, [this] { bbOpNFClick(); });
    for (const auto& l : Componentes.Lookups())
        if (l.codigo)
            l.lookup->Ligar(l.codigo, l.descricoes, l.botao, l.registro);
    // When a typed code reaches escolherPorBotao the edit already holds the new text, so the old
    // code and descriptions are kept when the focus enters. The handler installed before is called
    // afterwards and must not be dropped.
    for (const TCodigoLista& c : kCodigosLista) {
        auto* codigo = Componentes.Controle<QLineEdit>(QLatin1String(c.Codigo));
        auto* eventos = TEventosControle::De(codigo);
        eventos->OnEnter = [this, codigo, c, entrada = eventos->OnEnter](QWidget* w) {
            QStringList textos{codigo->text()};
            for (const char* d : c.Descricoes)
                textos << Componentes.Controle<QLineEdit>(QLatin1String(d))->text();
            m_aoEntrar.insert(codigo, textos);
            if (entrada)
                entrada(w);
        };
    }
    // A space opens the product list and is swallowed, so it never gets into the code. Other keys
    // are filtered by the current search mode.
    TEventosControle::De(Edit10)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == u' ') {
            Key = QChar();
            bbProClick();
        } else {
            m_modo.FiltrarTecla(Key);
        }
    };
    // A double click on an item takes it back into the panel, as if its codes were typed.
    DBGrid2->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };
    Image3->setText(QStringLiteral("▲"));
    m_usaQtdeFrac = ValorConf(QStringLiteral("conf_usa_qtde_frac")).toString().trimmed() == QLatin1String("S");
    m_inserir = ObterPermissoesTela().Inserir;
    m_modo.Ligar(bbPro);
    // AtualizarRodape finds these labels by object name and uses them without a null check, so the
    // names must agree.
    for (const char* n : {"LabelQtdeItens", "LabelValorTotal"}) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QLatin1String(n));
        l->setMinimumWidth(160);
        StatusBar1->addPermanentWidget(l);
    }
    // Enter confirms the item in this edit, so it must not move the focus as Tab would.
    EditQtde->setProperty("EnterComoTab", false);
    TEventosControle::De(EditQtde)->OnKeyPress = [this](QWidget*, QChar& Key) {
        if (Key == QChar(13)) {
            Key = QChar();
            ConfirmarItem();
        } else {
            FiltrarTeclaDecimal(Key, EditQtde->text());
        }
    };
    TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& Key) {
        FiltrarTeclaDecimal(Key, EditValor->text());
    };
    // textEdited fires for typing only, not for setText. That lets PesquisarProduto and
    // restaurarPainel write the code without wiping the packaging, while a code changed by hand
    // loses the data of the previous product.
    connect(Edit10, &QLineEdit::textEdited, this, [this] {
        EditUveCod->clear();
        for (QLineEdit* e : {EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult})
            e->clear();
    });
    // Another company takes the chosen operation away; the record carries the origin for the operation's lookup.
    const auto trocarEmpresa = [this] {
        // Once an item exists the companies are fixed, so neither the record's origin nor the
        // operation may move.
        if (!m_inserindo || !m_itens.isEmpty())
            return;
        QueryNF[u"nfempparcod"].SetAsInteger(origem());
        if (!QueryNF[u"nfopnfcod"].IsNull()) {
            QueryNF[u"nfopnfcod"].Clear();
            if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes")))
                d->clear();
        }
    };
    // The origin is also set by code, in tbNovoClick for one, and the record must follow it each
    // time, hence textChanged. For the destination only typing is handled here; a choice from its
    // list is dealt with in escolherPorBotao.
    connect(EditEmpOrigCod, &QLineEdit::textChanged, this, trocarEmpresa);
    connect(DBEditEmpDestCod, &QLineEdit::textEdited, this, trocarEmpresa);
    connect(DBEdit9, &QLineEdit::textChanged, this, [this] { AjustarModelo(); });
    AtualizarEstado();
    AtualizarRodape();
}

TFormTransfEstoque::~TFormTransfEstoque() = default;

// Runs an action and turns its exceptions into messages; true means it ran to the end. Callers
// must stop on false, since whatever the action was to assign may be unset. A TRecusaTransferencia
// also names the control at fault, which gets the focus after the message.
bool TFormTransfEstoque::Tentar(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const EAbort&) {
        // a question answered no: nothing to show
    } catch (const TRecusaTransferencia& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        if (QWidget* w = Componentes.Controle(e.Campo))
            w->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    return false;
}

// Blank or non-numeric text gives 0, which the checks treat as no company chosen.
int TFormTransfEstoque::origem() const { return EditEmpOrigCod->text().trimmed().toInt(); }

void TFormTransfEstoque::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Opened only the first time, so showing the form again does not discard an entry in progress.
    if (!QueryNF.Active()) {
        QueryNF.Open(QVariantList{0});
        QueryNFI.Open(QVariantList{0});
    }
    PageControl1->setCurrentIndex(0);
    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // period.
    const QDate hoje = ObterDataHoraServidor().date();
    DateTimePicker1->setDate(hoje);
    DateTimePicker2->setDate(hoje);
}

// Derives what is enabled from m_inserindo, m_inserir and m_itens. It has to be called after a
// change to any of them, as nothing else refreshes the controls.
void TFormTransfEstoque::AtualizarEstado()
{
    const bool semItens = m_itens.isEmpty();
    tbNovo->setEnabled(!m_inserindo && m_inserir);
    tbGravar->setEnabled(m_inserindo);
    PanelProduto->setEnabled(m_inserindo);
    MemoObs->setEnabled(m_inserindo);
    HabilitarCamposCor({Edit10, EditQtde, EditValor}, m_inserindo, Qt::white);
    HabilitarCamposCor({EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult}, m_inserindo,
                       QApplication::palette().color(QPalette::ToolTipBase));
    // Companies and operation are those of the items once one is written: their buttons say so (escolherPorBotao).
    for (QWidget* w : std::initializer_list<QWidget*>{EditEmpOrigCod, bbEmpOrig, DBEditEmpDestCod, bbEmpDest, DBEdit9,
                                                      bbOpNF})
        w->setEnabled(m_inserindo);
    // The model may be changed only until the first item is written.
    cbModelo->setEnabled(m_inserindo && semItens);
    for (const char* n : {"DBEditTranspCod", "bbTransp", "DBEditVeiCod", "bbVei", "cbTipoFrete"})
        if (QWidget* w = Componentes.Controle(QLatin1String(n)))
            w->setEnabled(m_inserindo);
}

// The sum runs over m_itens in exact decimals and becomes a double only for formatting, so cents
// do not drift with many items.
void TFormTransfEstoque::AtualizarRodape()
{
    TDecimal total;
    for (const TItemTransferencia& i : m_itens)
        total = total + i.CustoTotal();
    findChild<QLabel*>(QStringLiteral("LabelQtdeItens"))
        ->setText(QStringLiteral("Qtde. Itens: ") + QString::number(m_itens.size()));
    findChild<QLabel*>(QStringLiteral("LabelValorTotal"))
        ->setText(QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("#,##0.00"), real(total)));
}

void TFormTransfEstoque::tbNovoClick()
{
    QueryNF.Close();
    QueryNF.Open(QVariantList{0});
    QueryNF.Insert();
    QueryNF[u"nfcod"].SetAsInteger(0);
    // Server time at which the entry began; it travels to the save as Inicio.
    m_inicio = ObterDataHoraServidor();
    // The items must be emptied before the origin is written below, because trocarEmpresa ignores
    // a company change while any remain.
    m_itens.clear();
    m_gravada = {};
    m_operacao = {};
    m_inserindo = true;
    QueryNFI.Close();
    QueryNFI.Open(QVariantList{0});
    for (const char* n : {"EditEmpDestDes", "EditEmpDestFan", "EditOpNFDes", "EditTranspDes", "EditVeiDes",
                          "EditVeiPlaca"})
        if (auto* e = Componentes.Controle<QLineEdit>(QLatin1String(n)))
            e->clear();
    MemoObs->clear();
    cbTipoFrete->setCurrentIndex(0);
    cbModelo->setCurrentIndex(0);
    // The logged company is the usual origin; another may be typed before the first item.
    EditEmpOrigCod->setText(QString::number(Sessao().Empresa));
    const QStringList empresa = Lookups::EmpresaFantasia.Descricoes(Sessao().Empresa);
    Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpOrigDes"))->setText(empresa.value(0));
    Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpOrigFan"))->setText(empresa.value(1));
    // Set explicitly as well: if the edit already showed this company, setText changes nothing,
    // textChanged does not fire, and the fresh record would stay without its origin.
    QueryNF[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    LimparPainel();
    AtualizarEstado();
    AtualizarRodape();
    EditEmpOrigCod->setFocus();
}

// Reads the operation for the present pair of companies and selects the matching invoice model:
// status "G" takes the second entry, any other the first. Without an operation m_operacao becomes
// blank and the model is left alone. CarregarEmbalagem and ConfirmarItem call this again because a
// company may have changed since the operation was typed.
void TFormTransfEstoque::AjustarModelo()
{
    const int operacao = DBEdit9->text().trimmed().toInt();
    const int destino = DBEditEmpDestCod->text().trimmed().toInt();
    m_operacao = operacao > 0 ? LerOperacaoTransferencia(dbkuo(), operacao, origem(), destino) : TOperacaoTransferencia{};
    if (m_operacao.Codigo > 0)
        cbModelo->setCurrentIndex(m_operacao.Status == QLatin1String("G") ? 1 : 0);
}

void TFormTransfEstoque::bbsetaClick() { m_modo.Avancar(); }

void TFormTransfEstoque::bbProClick()
{
    // Opening a list takes the focus off the edits, which can call these handlers again; the flag
    // keeps a second search from starting over the first.
    if (!m_inserindo || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    // Clearing the packaging and opening the list may disturb the panel, so its texts are kept and
    // put back when nothing is chosen.
    const QStringList antes = textosPainel();
    EditUveCod->clear();
    if (!ListarProdutos(QString())) {
        restaurarPainel(antes);
        return;
    }
    if (!VerificarItemExistente())
        CarregarEmbalagem();
}

QStringList TFormTransfEstoque::textosPainel() const
{
    QStringList t;
    for (const QLineEdit* e : {Edit10, EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult, EditValor,
                               EditQtde})
        t << e->text();
    return t;
}

// Must go through the edits in the same order as textosPainel. Missing entries come back as empty
// text, so an empty list clears the panel.
void TFormTransfEstoque::restaurarPainel(const QStringList& Textos)
{
    int i = 0;
    for (QLineEdit* e : {Edit10, EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult, EditValor, EditQtde})
        e->setText(Textos.value(i++));
}

// Searches for the text anywhere in the list's search column, within the origin's stock; an empty
// text becomes "%%", which matches everything.
bool TFormTransfEstoque::ListarProdutos(const QString& Texto)
{
    const TConsultaBusca lista = Lookups::ProdutoEmbalagemEstoqueOrigem.Listagem(
        QVariantList{origem(), QLatin1Char('%') + Texto + QLatin1Char('%')});
    return MostrarPesquisa(nullptr, {Edit10, EditUveCod}, {EditProDes, EditUveDes}, lista, false, true, true);
}

void TFormTransfEstoque::Edit10Enter()
{
    // Leading zeros do not make another code: "007" is kept as "7", while a lone "0" stays because
    // the pattern needs a character after the zeros. Edit10Exit strips in the same way, or its
    // comparison would fail.
    m_codigoAoEntrar = Edit10->text().trimmed().remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    m_painelAoEntrar = textosPainel();
}

void TFormTransfEstoque::LimparPainel()
{
    for (QLineEdit* e : {Edit10, EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult, EditValor, EditQtde})
        e->clear();
    // The remembered code goes too; otherwise typing the same product again would count as
    // unchanged and not be searched.
    m_codigoAoEntrar.clear();
    m_painelAoEntrar.clear();
}

void TFormTransfEstoque::Edit10Exit()
{
    if (!m_inserindo || TFormPesquisa::Memoria().PesquisaAberta)
        return;
    const QString codigo = Edit10->text().trimmed().remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    // Typing 12, then 123, then 12 again has wiped the descriptions on the way. The code ends as
    // it began, so the panel is put back without a new search.
    if (codigo == m_codigoAoEntrar) {
        if (!m_painelAoEntrar.isEmpty())
            restaurarPainel(m_painelAoEntrar);
        return;
    }
    if (!codigo.isEmpty() && DBEditEmpDestCod->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Empresa Destino."), tmAdvertencia);
        Edit10->clear();
        DBEditEmpDestCod->setFocus();
        return;
    }
    if (PesquisarProduto() && !VerificarItemExistente())
        CarregarEmbalagem();
    // The search may have replaced a reference or barcode by the product code. Remembering the
    // result keeps a second exit without editing from searching for that code again.
    m_codigoAoEntrar = Edit10->text().trimmed();
    m_painelAoEntrar = textosPainel();
}

void TFormTransfEstoque::DBGrid2DblClick()
{
    if (!m_inserindo || QueryNFI.IsEmpty())
        return;
    Edit10->setText(QueryNFI[u"nfiprocod"].AsString());
    // With the packaging filled in, PesquisarProduto accepts the pair without searching, and
    // VerificarItemExistente then finds the line and asks what to do with it.
    EditUveCod->setText(QueryNFI[u"nfiuvecod"].AsString());
    // Without this, a row whose code equals the remembered one would be taken as unchanged.
    m_codigoAoEntrar.clear();
    Edit10Exit();
}

// Looked for in the origin's stock, the company the goods leave.
bool TFormTransfEstoque::PesquisarProduto()
{
    QString texto = Edit10->text().trimmed();
    const TModoBuscaProduto::TModo modo = m_modo.Modo();
    // Zeros are dropped only from product codes; in a reference or barcode they are part of the
    // value.
    if (modo == TModoBuscaProduto::Produto)
        texto.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    if (texto.isEmpty()) {
        for (QLineEdit* e : {EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult})
            e->clear();
        return false;
    }
    // The packaging is already known, from a double click or an earlier choice, and typing a new
    // code would have cleared it. Only the description is read again.
    if (!EditUveCod->text().trimmed().isEmpty()) {
        EditProDes->setText(DescricaoProdutoEmbalagem(texto.toInt(), EditUveCod->text().toInt()));
        return true;
    }
    // Indexed by the search mode, so the order here must follow the values of TModo.
    static const char* const condicoes[] = {"p.procod = cast(:0 as integer)", "p.proref = cast(:0 as varchar(254))",
                                            "u.uvecodbar = cast(:0 as varchar(254))"};
    // In product mode a text such as "parafuso" skips the query, where the cast to integer would
    // fail, and goes straight to the list. The other modes accept any text.
    const bool numero = modo != TModoBuscaProduto::Produto || texto.toInt() > 0;
    const QVariantList r =
        numero ? AbrirConsultaValorPorNumero(
                     dbkuo(),
                     QString::fromLatin1(kPesquisa)
                         .arg(QLatin1String(condicoes[modo]),
                              modo == TModoBuscaProduto::CodigoBarras ? QStringLiteral(" and c.uvecodbar = cast(:0 as varchar(254))") : QString()),
                     QVariantList{texto, origem()})
                     .toList()
               : QVariantList();
    const int produto = r.value(0).toInt();
    // Nothing found: the typed text becomes the filter of the product list, and the user's choice
    // there decides the result.
    if (produto <= 0)
        return ListarProdutos(texto);
    Edit10->setText(QString::number(produto));
    EditProDes->setText(r.value(1).toString());
    // The query also counts the packagings. With just one there is nothing to ask, and the row's
    // own packaging is taken.
    if (r.value(3).toInt() <= 1) {
        EditUveCod->setText(r.value(2).toString());
        return true;
    }
    // Several packagings (of the barcode, in "C.B."): the user picks one.
    const TConsultaBusca embalagens = Lookups::EmbalagemProdutoCodigoBarras.Listagem(
        QVariantList{produto, modo == TModoBuscaProduto::CodigoBarras ? texto : QStringLiteral("%")});
    // If no packaging is picked, the false result keeps the callers from loading the panel for an
    // incomplete pair.
    return MostrarPesquisa(nullptr, {Edit10, EditUveCod}, {EditProDes, EditUveDes}, embalagens, false, true, true);
}

void TFormTransfEstoque::bbEmpOrigClick() { escolherPorBotao(bbEmpOrig, EditEmpOrigCod); }
void TFormTransfEstoque::bbEmpDestClick() { escolherPorBotao(bbEmpDest, DBEditEmpDestCod); }
void TFormTransfEstoque::bbOpNFClick() { escolherPorBotao(bbOpNF, DBEdit9); }

// The button's list, or the code typed into its edit (the lookup clicks the button then, naming the edit): refused
// once an item is written, and for the operation before both companies; a refused typed code is put back.
void TFormTransfEstoque::escolherPorBotao(QAbstractButton* Botao, QLineEdit* Codigo)
{
    auto* lookup = Codigo->findChild<TCriadorLookup*>();
    if (!m_inserindo || !lookup)
        return;
    // Tells a real click from one made by the lookup after typing. It equals the code edit only in
    // the second case, where the edit already holds the new code.
    QObject* remetente = Botao->property("RemetenteLookup").value<QObject*>();
    const bool digitado = remetente == Codigo;
    const QStringList antes = m_aoEntrar.value(Codigo);
    // Leaving the edit without changing the code is not an attempt to alter it, so no refusal is
    // shown even when items exist.
    if (digitado && Codigo->text().trimmed() == antes.value(0).trimmed())
        return;
    const bool operacao = Codigo == DBEdit9;
    QString recusa;
    QLineEdit* focar = Codigo;
    // The items are tested first: while any exist, neither companies nor operation may change,
    // whichever is missing. The focus then goes to the field that has to be filled, not always to
    // the one clicked.
    if (!m_itens.isEmpty()) {
        recusa = operacao ? QStringLiteral("A Operação não pode ser alterada quando se tem item lançado.")
                          : QStringLiteral("A Filial não pode ser alterada quando se tem item lançado!");
    } else if (operacao && origem() <= 0) {
        recusa = QStringLiteral("Selecione a Empresa Origem.");
        focar = EditEmpOrigCod;
    } else if (operacao && DBEditEmpDestCod->text().trimmed().toInt() <= 0) {
        recusa = QStringLiteral("Selecione a Empresa Destino.");
        focar = DBEditEmpDestCod;
    }
    if (recusa.isEmpty()) {
        const QString anterior = Codigo->text().trimmed();
        // A company chosen from its list (no typing) takes the operation away as a typed one does.
        if (lookup->Pesquisar(remetente ? remetente : Botao) && !operacao && !digitado &&
            Codigo->text().trimmed() != anterior) {
            QueryNF[u"nfopnfcod"].Clear();
            DBEdit9->clear();
            if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes")))
                d->clear();
        }
        return;
    }
    // Only a typed code needs putting back; a click on the button has changed nothing yet.
    if (digitado && !antes.isEmpty()) {
        DefinirTextoControle(Codigo, antes.value(0));
        for (const TCodigoLista& c : kCodigosLista)
            if (QLatin1String(c.Codigo) == Codigo->objectName()) {
                // Position 0 holds the code, so the descriptions start at 1.
                int i = 1;
                for (const char* d : c.Descricoes)
                    Componentes.Controle<QLineEdit>(QLatin1String(d))->setText(antes.value(i++));
            }
    }
    MostrarMensagem(recusa, tmAdvertencia);
    focar->setFocus();
}

void TFormTransfEstoque::Image3Click()
{
    // isHidden tells whether the box itself was hidden; isVisible would also be false while its
    // tab or window is not shown.
    GroupBoxFiltro->setHidden(!GroupBoxFiltro->isHidden());
    Image3->setText(GroupBoxFiltro->isHidden() ? QStringLiteral("▼") : QStringLiteral("▲"));
}

void TFormTransfEstoque::CarregarEmbalagem()
{
    // Has to come first: the free quantity below is shown according to m_operacao.EstoquePendente.
    AjustarModelo();
    const QVariantList u =
        AbrirConsultaValor(QStringLiteral("select u.uvedes, u.uveun, u.uvemult, coalesce(e.estcustoreal, 0) from uve u "
                                          "left join est e on e.estprocod = u.uveprocod and e.estempparcod = :0 "
                                          "where u.uvecod = :1 and u.uveprocod = :2"),
                           QVariantList{origem(), EditUveCod->text().toInt(), Edit10->text().toInt()})
            .toList();
    EditUveDes->setText(u.value(0).toString());
    EditUN->setText(u.value(1).toString());
    // A missing or zero multiplier counts as one, which also keeps the division below defined.
    const double mult = u.value(2).toDouble() > 0 ? u.value(2).toDouble() : 1;
    EditMult->setText(FloatToStr(mult));
    // Under an operation that keeps pending stock the free quantity is shown in base units, else in packages.
    const double livre = DisponivelTransferencia(dbkuo(), origem(), Edit10->text().toInt(), m_operacao.EstoquePendente);
    // With 50 free and packages of 12, this shows 4 whole packages, or 50 under an operation that
    // keeps pending stock.
    EditQtdeDisp->setText(FloatToStr(std::trunc(m_operacao.EstoquePendente ? livre : livre / mult)));
    EditValor->setText(FormatFloat(QStringLiteral("#,##0.00##"), u.value(3).toDouble()));
    // The panel starts without a quantity; when an existing line is altered,
    // VerificarItemExistente overwrites this and the cost afterwards.
    EditQtde->setText(QStringLiteral("0"));
}

// A copy of the header fields and items as they stand now; later changes on the screen do not
// reach it. Confirmar is not set here: tbGravarClick adds it, as only the save asks questions.
TTransferenciaEstoque TFormTransfEstoque::Transferencia() const
{
    TTransferenciaEstoque t;
    t.Origem = origem();
    t.Destino = DBEditEmpDestCod->text().trimmed().toInt();
    t.Operacao = DBEdit9->text().trimmed().toInt();
    t.Usuario = Sessao().Usuario;
    // The model code is the first two characters of the entry's text, so entries of this box must
    // begin with it.
    t.Modelo = cbModelo->currentText().left(2);
    // currentIndex is -1 when nothing is selected, which is sent as 0.
    t.TipoFrete = QString::number(qMax(cbTipoFrete->currentIndex(), 0));
    t.Transportadora = DBEditTranspCod->text().trimmed().toInt();
    t.Veiculo = DBEditVeiCod->text().trimmed().toInt();
    t.Observacao = MemoObs->toPlainText();
    t.Inicio = m_inicio;
    t.Itens = m_itens;
    return t;
}

void TFormTransfEstoque::ConfirmarItem()
{
    if (!m_inserindo)
        return;
    if (DBEdit9->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal."), tmAdvertencia);
        return;
    }
    // The operation is read again so that the check below uses the present companies.
    AjustarModelo();
    const int produto = Edit10->text().trimmed().toInt();
    if (produto <= 0 || EditUveCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        Edit10->setFocus();
        return;
    }
    const TTransferenciaEstoque t = Transferencia();
    TItemTransferencia item;
    // Both calls can throw, and m_itens is touched only after they succeed, so a refused item
    // leaves the list and the panel as they were. The quantity is passed to the check as typed,
    // because decimal would already have turned unreadable text into zero.
    if (!Tentar([&] {
            ConferirItemTransferencia(dbkuo(), t, m_operacao, produto, EditQtde->text().trimmed(), decimal(EditMult),
                                      m_usaQtdeFrac);
            item = MontarItemTransferencia(dbkuo(), t, produto, EditUveCod->text().toInt(), decimal(EditQtde),
                                           decimal(EditValor));
        }))
        return;
    // One line per product: the same product in another packaging replaces its line.
    auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const auto& i) { return i.Produto == produto; });
    if (it != m_itens.end())
        *it = item;
    else
        m_itens << item;
    MostrarItens();
    AtualizarRodape();
    LimparPainel();
    // Needed after the first item in particular, since that is what locks the invoice model.
    AtualizarEstado();
    Edit10->setFocus();
}

// Rebuilds the grid from m_itens instead of patching rows, so the two cannot drift apart after a
// replacement or deletion. The rows are appended to an empty set, which cached updates keep in
// memory.
void TFormTransfEstoque::MostrarItens()
{
    QueryNFI.Close();
    QueryNFI.Open(QVariantList{0});
    for (const TItemTransferencia& i : m_itens) {
        QueryNFI.Append();
        QueryNFI[u"nfiprocod"].SetAsInteger(i.Produto);
        // The item carries no reference or description of the product, so they are read for
        // display.
        const QVariantList p = AbrirConsultaValor(QStringLiteral("select proref, prodes from pro where procod = :0"),
                                                  i.Produto)
                                   .toList();
        QueryNFI[u"proref"].SetAsString(p.value(0).toString());
        QueryNFI[u"prodes"].SetAsString(p.value(1).toString());
        QueryNFI[u"nfiuvecod"].SetAsInteger(i.Embalagem);
        QueryNFI[u"nfiuvedes"].SetAsString(i.DescricaoEmbalagem);
        QueryNFI[u"nfiuveun"].SetAsString(i.Unidade);
        QueryNFI[u"nfiuvemult"].SetAsDecimal(i.Multiplicador);
        // The column receives the line's total cost, the same amount AtualizarRodape adds up.
        QueryNFI[u"nficustoreal"].SetAsDecimal(i.CustoTotal());
        QueryNFI[u"nfiqtde"].SetAsDecimal(i.Quantidade);
        QueryNFI.Post();
    }
}

// A product and packaging already on the invoice: its line altered in the panel, or deleted, as the user answers.
bool TFormTransfEstoque::VerificarItemExistente()
{
    // Both codes must match here. The same product in another packaging returns false and goes on
    // as a new entry, which replaces the old line when confirmed. True means the panel has been
    // dealt with and the caller must not load it again.
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    const auto it = std::find_if(m_itens.cbegin(), m_itens.cend(),
                                 [&](const auto& i) { return i.Produto == produto && i.Embalagem == embalagem; });
    if (it == m_itens.cend())
        return false;
    EditValor->setFocus();
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        const TItemTransferencia item = *it;
        // Loads the current stock and cost first, then the line's own value and quantity go over
        // them; the other way round they would be lost. The line stays in m_itens until
        // ConfirmarItem replaces it.
        CarregarEmbalagem();
        EditValor->setText(FormatFloat(QStringLiteral("#,##0.00"), real(item.Valor)));
        EditQtde->setText(FloatToStr(real(item.Quantidade)));
        return true;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        m_itens.removeAt(it - m_itens.cbegin());
        MostrarItens();
        AtualizarRodape();
        AtualizarEstado();
    }
    // Reached after a deletion and for an answer that chose neither: in the second case the line
    // is kept and only the panel is emptied.
    LimparPainel();
    Edit10->setFocus();
    return true;
}

void TFormTransfEstoque::FormClose(TCloseAction& Action)
{
    // FecharTela may refuse the closing; the form then stays open with its data, so nothing is
    // closed before the answer.
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

// Any refusal or a question answered no leaves m_inserindo and m_itens as they were, so the user
// can correct the entry and save again. Only after the call returns is the entry ended.
void TFormTransfEstoque::tbGravarClick()
{
    if (!m_inserindo)
        return;
    // A code left in the focused edit names a row, or the save stops before anything.
    if (!Tentar([&] {
            Componentes.ValidarCodigoExistente(focusWidget());
            TTransferenciaEstoque t = Transferencia();
            t.Confirmar = [](const QString& pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
            m_gravada = GravarTransferenciaEstoque(dbkuo(), t);
        }))
        return;
    // The saved invoice is shown; "&Novo" starts the next one.
    m_inserindo = false;
    QueryNF.Cancel();
    QueryNF.Close();
    // The invoice is read back by the code the save returned, so the screen shows what was stored
    // and no longer the edited copy.
    QueryNF.Open(QVariantList{m_gravada.Nota});
    QueryNFI.Close();
    QueryNFI.Open(QVariantList{m_gravada.Nota});
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Nota Fiscal: %1 - Série: %2").arg(m_gravada.Numero).arg(m_gravada.Serie));
    AtualizarEstado();
}

// During an entry Escape asks before discarding it. The key is consumed whichever way the user
// answers, so the base form does not act on it as well.
void TFormTransfEstoque::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && m_inserindo) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            QueryNF.Cancel();
            m_inserindo = false;
            m_itens.clear();
            QueryNFI.Close();
            QueryNFI.Open(QVariantList{0});
            LimparPainel();
            AtualizarEstado();
            AtualizarRodape();
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormTransfEstoque::tbSairClick() { close(); }

void TFormTransfEstoque::bbSelAbClick()
{
    const int o = EditConsOrig->text().trimmed().toInt(), d = EditConsDest->text().trimmed().toInt();
    if (o <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Empresa Origem."), tmAdvertencia);
        EditConsOrig->setFocus();
        return;
    }
    if (d <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Empresa Destino."), tmAdvertencia);
        EditConsDest->setFocus();
        return;
    }
    if (o == d) {
        MostrarMensagem(QStringLiteral("Você deve selecionar empresas diferentes."), tmAdvertencia);
        return;
    }
    // The query is closed before its text is replaced. The values follow kConsulta's order:
    // origin, destination, first day, last day.
    QueryTransf.Close();
    QueryTransf.SetSQL(QString::fromLatin1(kConsulta));
    QueryTransf.Open(QVariantList{o, d, DateTimePicker1->date(), DateTimePicker2->date()});
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Número de registros: ") + QString::number(QueryTransf.RecordCount()));
}

void TFormTransfEstoque::bbImprExtProClick()
{
    const int o = EditConsOrig->text().trimmed().toInt(), d = EditConsDest->text().trimmed().toInt();
    // One of these conditions makes bbSelAbClick return with a message before it touches the
    // query, so calling it here does not refresh the list.
    if (o <= 0 || d <= 0 || o == d) {
        bbSelAbClick(); // the same checks, with their messages
        return;
    }
    // The report gets the same companies and days as the list but runs its own query, so it does
    // not need the list to be opened first.
    TRelatorioVisualizador r(QStringLiteral("tv_consulta_transf_mercadoria"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, DateTimePicker1->date().startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, DateTimePicker2->date().startOfDay());
    r.AdicionarParametro(QStringLiteral("P_EMPTRANSF1"), QString::number(o));
    r.AdicionarParametro(QStringLiteral("P_EMPTRANSF2"), QString::number(d));
    r.AdicionarParametro(QStringLiteral("P_USU"), QString::number(Sessao().Usuario));
    r.Executar(0);
}

void InstalarTelasTransferenciaEstoque()
{
    // Lets the screen be opened by its class name; each call of the factory makes a new instance,
    // which then belongs to whoever asked for it.
    RegistrarClasseTela(QStringLiteral("TFormTransfEstoque"), [] { return new TFormTransfEstoque; });
}

} // namespace tavoren
