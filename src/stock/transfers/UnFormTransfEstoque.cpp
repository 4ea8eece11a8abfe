#include "UnFormTransfEstoque.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "reports/UnRelatorioJasper.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace tavoren {

namespace {

const char* const kItens =
    "select i.nfiprocod, p.proref, p.prodes, i.nfiuvecod, i.nfiuvedes, i.nfiuveun, i.nfiuvemult, i.nficustoreal, "
    "i.nfiqtde from nfi i join pro p on p.procod = i.nfiprocod where i.nfinfcod = :0 order by i.nfiseq";

// The first product of the mode's condition (:0 the typed text) with a stock row of the origin (:1) that is not out
// of line: its code, description and packaging (in "C.B." the barcode's, otherwise the principal one first).
const char* const kPesquisa =
    "select p.procod, p.prodes, u.uvecod from pro p join uve u on u.uveprocod = p.procod join est e on "
    "e.estprocod = p.procod and e.estempparcod = :1 and coalesce(e.estforalinha, 'N') <> 'S' where %1 "
    "order by (u.uvetipo = 'P') desc, u.uvecod limit 1";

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

// The search mode kept between sessions.
const char* const kRegistroModoBusca = "nf_bbpro_Caption";

TDecimal decimal(const QLineEdit* e) { return TDecimal::DeTextoDigitado(e->text().trimmed()).value_or(TDecimal()); }
double real(TDecimal v) { return double(v.Decimilesimos()) / 10000.0; }

} // namespace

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
    QueryNFI.AfterOpen = [](TDataSet& d) {
        d[u"nficustoreal"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfiqtde"].SetDisplayFormat(QStringLiteral("#,##0.##"));
        d[u"nfiuvemult"].SetDisplayFormat(QStringLiteral("#,##0.##"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormTransfEstoque(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"transf", &DsTransf}});
    setWindowTitle(QStringLiteral("to"));
    bbEmpOrig = Componentes.Controle<QAbstractButton>(QStringLiteral("bbEmpOrig"));
    bbEmpDest = Componentes.Controle<QAbstractButton>(QStringLiteral("bbEmpDest"));
    bbOpNF = Componentes.Controle<QAbstractButton>(QStringLiteral("bbOpNF"));
    m_usaQtdeFrac = ValorConf(QStringLiteral("conf_usa_qtde_frac")).toString().trimmed() == QLatin1String("S");
    m_inserir = ObterPermissoesTela().Inserir;
    const QString modo = LerValorRegistro(QString::fromLatin1(kRegistroModoBusca));
    m_modo = modo == QLatin1String("Ref.") ? 1 : modo == QLatin1String("C.B.") ? 2 : 0;
    bbPro->setText(ModoBusca());
    for (const char* n : {"LabelQtdeItens", "LabelValorTotal"}) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QLatin1String(n));
        l->setMinimumWidth(160);
        StatusBar1->addPermanentWidget(l);
    }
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
    connect(Edit10, &QLineEdit::textEdited, this, [this] {
        EditUveCod->clear();
        for (QLineEdit* e : {EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult})
            e->clear();
    });
    // Another company takes the chosen operation away; the record carries the origin for the operation's lookup.
    const auto trocarEmpresa = [this] {
        if (!m_inserindo)
            return;
        QueryNF[u"nfempparcod"].SetAsInteger(origem());
        if (!QueryNF[u"nfopnfcod"].IsNull()) {
            QueryNF[u"nfopnfcod"].Clear();
            if (auto* d = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes")))
                d->clear();
        }
    };
    connect(EditEmpOrigCod, &QLineEdit::textChanged, this, trocarEmpresa);
    connect(DBEditEmpDestCod, &QLineEdit::textEdited, this, trocarEmpresa);
    connect(DBEdit9, &QLineEdit::textChanged, this, [this] { AjustarModelo(); });
    AtualizarEstado();
    AtualizarRodape();
}

TFormTransfEstoque::~TFormTransfEstoque()
{
    GravarValorRegistro(QString::fromLatin1(kRegistroModoBusca), ModoBusca());
}

bool TFormTransfEstoque::Tentar(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const TRecusaTransferencia& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        if (QWidget* w = Componentes.Controle(e.Campo))
            w->setFocus();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    return false;
}

int TFormTransfEstoque::origem() const { return EditEmpOrigCod->text().trimmed().toInt(); }

void TFormTransfEstoque::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    if (!QueryNF.Active()) {
        QueryNF.Open(QVariantList{0});
        QueryNFI.Open(QVariantList{0});
    }
    PageControl1->setCurrentIndex(0);
    const QDate hoje = ObterDataHoraServidor().date();
    DateTimePicker1->setDate(hoje);
    DateTimePicker2->setDate(hoje);
}

void TFormTransfEstoque::AtualizarEstado()
{
    const bool semItens = m_itens.isEmpty();
    tbNovo->setEnabled(!m_inserindo && m_inserir);
    tbGravar->setEnabled(m_inserindo);
    PanelProduto->setEnabled(m_inserindo);
    MemoObs->setEnabled(m_inserindo);
    // Companies and operation are those of the items once one is written.
    for (QWidget* w : std::initializer_list<QWidget*>{EditEmpOrigCod, bbEmpOrig, DBEditEmpDestCod, bbEmpDest, DBEdit9,
                                                      bbOpNF, cbModelo})
        w->setEnabled(m_inserindo && semItens);
    for (const char* n : {"DBEditTranspCod", "bbTransp", "DBEditVeiCod", "bbVei", "cbTipoFrete"})
        if (QWidget* w = Componentes.Controle(QLatin1String(n)))
            w->setEnabled(m_inserindo);
}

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
    m_inicio = ObterDataHoraServidor();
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
    QueryNF[u"nfempparcod"].SetAsInteger(Sessao().Empresa);
    LimparPainel();
    AtualizarEstado();
    AtualizarRodape();
    EditEmpOrigCod->setFocus();
}

void TFormTransfEstoque::AjustarModelo()
{
    const int operacao = DBEdit9->text().trimmed().toInt();
    const int destino = DBEditEmpDestCod->text().trimmed().toInt();
    m_operacao = operacao > 0 ? LerOperacaoTransferencia(dbkuo(), operacao, origem(), destino) : TOperacaoTransferencia{};
    if (m_operacao.Codigo > 0)
        cbModelo->setCurrentIndex(m_operacao.Status == QLatin1String("G") ? 1 : 0);
}

QString TFormTransfEstoque::ModoBusca() const
{
    static const QString modos[] = {QStringLiteral("Pro."), QStringLiteral("Ref."), QStringLiteral("C.B.")};
    return modos[m_modo];
}

void TFormTransfEstoque::bbsetaClick()
{
    m_modo = (m_modo + 1) % 3;
    bbPro->setText(ModoBusca());
}

void TFormTransfEstoque::bbProClick()
{
    if (m_inserindo && !PesquisarProduto())
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmInformacao);
}

void TFormTransfEstoque::LimparPainel()
{
    for (QLineEdit* e : {Edit10, EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult, EditValor, EditQtde})
        e->clear();
}

void TFormTransfEstoque::Edit10Exit()
{
    if (!m_inserindo || Edit10->text().trimmed().isEmpty() || !EditUveCod->text().isEmpty())
        return;
    if (DBEditEmpDestCod->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Empresa Destino."), tmAdvertencia);
        Edit10->clear();
        DBEditEmpDestCod->setFocus();
        return;
    }
    if (!PesquisarProduto())
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmInformacao);
}

// Looked for in the origin's stock, the company the goods leave.
bool TFormTransfEstoque::PesquisarProduto()
{
    QString texto = Edit10->text().trimmed();
    if (m_modo == 0)
        texto.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    if (texto.isEmpty() || (m_modo == 0 && texto.toInt() <= 0))
        return false;
    static const char* const condicoes[] = {"p.procod = cast(:0 as integer)", "p.proref = cast(:0 as varchar(254))",
                                            "u.uvecodbar = cast(:0 as varchar(254))"};
    const QVariantList r = AbrirConsultaValorPorNumero(
                               dbkuo(), QString::fromLatin1(kPesquisa).arg(QLatin1String(condicoes[m_modo])),
                               QVariantList{texto, origem()})
                               .toList();
    if (r.value(0).toInt() <= 0)
        return false;
    Edit10->setText(r.value(0).toString());
    EditProDes->setText(r.value(1).toString());
    EditUveCod->setText(r.value(2).toString());
    if (!VerificarItemExistente())
        CarregarEmbalagem();
    return true;
}

void TFormTransfEstoque::CarregarEmbalagem()
{
    AjustarModelo();
    const QVariantList u =
        AbrirConsultaValor(QStringLiteral("select u.uvedes, u.uveun, u.uvemult, coalesce(e.estcustoreal, 0) from uve u "
                                          "left join est e on e.estprocod = u.uveprocod and e.estempparcod = :0 "
                                          "where u.uvecod = :1 and u.uveprocod = :2"),
                           QVariantList{origem(), EditUveCod->text().toInt(), Edit10->text().toInt()})
            .toList();
    EditUveDes->setText(u.value(0).toString());
    EditUN->setText(u.value(1).toString());
    const double mult = u.value(2).toDouble() > 0 ? u.value(2).toDouble() : 1;
    EditMult->setText(FloatToStr(mult));
    // Under an operation that keeps pending stock the free quantity is shown in base units, else in packages.
    const double livre = DisponivelTransferencia(dbkuo(), origem(), Edit10->text().toInt(), m_operacao.EstoquePendente);
    EditQtdeDisp->setText(FloatToStr(std::trunc(m_operacao.EstoquePendente ? livre : livre / mult)));
    EditValor->setText(FormatFloat(QStringLiteral("#,##0.00##"), u.value(3).toDouble()));
    EditQtde->setText(QStringLiteral("0"));
}

TTransferenciaEstoque TFormTransfEstoque::Transferencia() const
{
    TTransferenciaEstoque t;
    t.Origem = origem();
    t.Destino = DBEditEmpDestCod->text().trimmed().toInt();
    t.Operacao = DBEdit9->text().trimmed().toInt();
    t.Usuario = Sessao().Usuario;
    t.Modelo = cbModelo->currentText().left(2);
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
    AjustarModelo();
    const int produto = Edit10->text().trimmed().toInt();
    if (produto <= 0 || EditUveCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        Edit10->setFocus();
        return;
    }
    const TTransferenciaEstoque t = Transferencia();
    TItemTransferencia item;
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
    AtualizarEstado();
    Edit10->setFocus();
}

void TFormTransfEstoque::MostrarItens()
{
    QueryNFI.Close();
    QueryNFI.Open(QVariantList{0});
    for (const TItemTransferencia& i : m_itens) {
        QueryNFI.Append();
        QueryNFI[u"nfiprocod"].SetAsInteger(i.Produto);
        const QVariantList p = AbrirConsultaValor(QStringLiteral("select proref, prodes from pro where procod = :0"),
                                                  i.Produto)
                                   .toList();
        QueryNFI[u"proref"].SetAsString(p.value(0).toString());
        QueryNFI[u"prodes"].SetAsString(p.value(1).toString());
        QueryNFI[u"nfiuvecod"].SetAsInteger(i.Embalagem);
        QueryNFI[u"nfiuvedes"].SetAsString(i.DescricaoEmbalagem);
        QueryNFI[u"nfiuveun"].SetAsString(i.Unidade);
        QueryNFI[u"nfiuvemult"].SetAsDecimal(i.Multiplicador);
        QueryNFI[u"nficustoreal"].SetAsDecimal(i.CustoTotal());
        QueryNFI[u"nfiqtde"].SetAsDecimal(i.Quantidade);
        QueryNFI.Post();
    }
}

// A product and packaging already on the invoice: its line altered in the panel, or deleted, as the user answers.
bool TFormTransfEstoque::VerificarItemExistente()
{
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    const auto it = std::find_if(m_itens.cbegin(), m_itens.cend(),
                                 [&](const auto& i) { return i.Produto == produto && i.Embalagem == embalagem; });
    if (it == m_itens.cend())
        return false;
    EditValor->setFocus();
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        const TItemTransferencia item = *it;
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
    LimparPainel();
    Edit10->setFocus();
    return true;
}

void TFormTransfEstoque::FormClose(TCloseAction& Action)
{
    if (!FecharTela(this, &QueryNF)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

void TFormTransfEstoque::tbGravarClick()
{
    if (!m_inserindo)
        return;
    // A code left in the focused edit names a row, or the save stops before anything.
    if (!Tentar([&] {
            Componentes.ValidarCodigoExistente(focusWidget());
            m_gravada = GravarTransferenciaEstoque(dbkuo(), Transferencia());
        }))
        return;
    // The saved invoice is shown; "&Novo" starts the next one.
    m_inserindo = false;
    QueryNF.Cancel();
    QueryNF.Close();
    QueryNF.Open(QVariantList{m_gravada.Nota});
    QueryNFI.Close();
    QueryNFI.Open(QVariantList{m_gravada.Nota});
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Nota Fiscal: %1 - Série: %2").arg(m_gravada.Numero).arg(m_gravada.Serie));
    AtualizarEstado();
}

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
    QueryTransf.Close();
    QueryTransf.SetSQL(QString::fromLatin1(kConsulta));
    QueryTransf.Open(QVariantList{o, d, DateTimePicker1->date(), DateTimePicker2->date()});
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Número de registros: ") + QString::number(QueryTransf.RecordCount()));
}

void TFormTransfEstoque::bbImprExtProClick()
{
    const int o = EditConsOrig->text().trimmed().toInt(), d = EditConsDest->text().trimmed().toInt();
    if (o <= 0 || d <= 0 || o == d) {
        bbSelAbClick(); // the same checks, with their messages
        return;
    }
    TRelatorioVisualizador r(QStringLiteral("tv_consulta_transf_mercadoria"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, DateTimePicker1->date().startOfDay());
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, DateTimePicker2->date().startOfDay());
    r.AdicionarParametro(QStringLiteral("P_EMPTRANSF1"), QString::number(o));
    r.AdicionarParametro(QStringLiteral("P_EMPTRANSF2"), QString::number(d));
    r.Executar(0);
}

void InstalarTelasTransferenciaEstoque()
{
    RegistrarClasseTela(QStringLiteral("TFormTransfEstoque"), [] { return new TFormTransfEstoque; });
}

} // namespace tavoren
