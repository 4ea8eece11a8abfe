#include "UnFormCaixaBalcao.h"

#include "CatalogoLookups.h"
#include "DBGrid.h"
#include "EventosConsulta.h"
#include "EventosMensagem.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "Sessao.h"
#include "UnCaixaBalcao.h"
#include "UnCriadorLookupGrid.h"
#include "UnFaturamentoBanco.h"
#include "UnModeloPrivAcaoUsuario.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

const char* const ExecutavelNFe = "NFe.exe";
const char* const ExecutavelNFCe = "NFCe.exe";

} // namespace

TFormCaixaBalcao::TFormCaixaBalcao(QWidget* parent)
    : TFormBase(parent),
      DsPV(&QueryPV, true),
      DsPvi(&QPvi, false)
{
    QueryPV.Name = QStringLiteral("QueryPV");
    QPvi.Name = QStringLiteral("QPvi");
    QueryPV.SetCachedUpdates(true);
    QPvi.SetCachedUpdates(true);
    QueryPV.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    QueryPV.BeforeDelete = [](TDataSet&) { throw EAbort(); };
    QPvi.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    QueryPV.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"subtotal", u"pvvlfrete", u"pvvltotal", u"pvvltotalate"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
        // Only the correction columns are typed into.
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(true);
        for (const char16_t* c : {u"pvcliparcod", u"tccod", u"plpgcod", u"opnfcod", u"cliente", u"cob", u"tcdes",
                                  u"plpg", u"opnfdes", u"opnfesp", u"opnfsta"})
            d[c].SetReadOnly(false);
    };
    QPvi.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"pvivltab", u"pvivlven", u"pvivltotal", u"pvivlfrete"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryPV.AfterScroll = [this](TDataSet&) { QueryPVAfterScroll(); };

    Componentes.Construir(AreaCliente(), DeclaracaoFormCaixaBalcao(), {{"pv", &DsPV}, {"pvi", &DsPvi}});
    setWindowTitle(QStringLiteral("Caixa Balcão"));
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridB->verticalHeader()->hide();
    DBGridB->OnDblClick = [this](TDBGrid&) { DBGridBDblClick(); };
    // Blocked orders red, promotions purple, NF-e green, NFC-e blue.
    DBGridB->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        const auto valor = [&](const char16_t* campo) {
            return QueryPV.RecordValue(linha, QueryPV[campo].Index()).toString().trimmed();
        };
        QColor cor(Qt::black);
        if (valor(u"pvbloq") == QLatin1String("S"))
            cor = QColor(Qt::red);
        else if (valor(u"tempromocao") == QLatin1String("S"))
            cor = QColor(0x80, 0x00, 0x80);
        else if (valor(u"opnfesp") == QLatin1String("NF"))
            cor = QColor(0x00, 0x80, 0x00);
        else if (valor(u"opnfesp") == QLatin1String("CF"))
            cor = QColor(Qt::blue);
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, cor);
    };
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

    // The state of the screen: company settings and the user's rights.
    const int empresa = Sessao().Empresa;
    m_contexto.UsaDesdobramento = ConfSim(QStringLiteral("confusadesdobramentocxbalcao"));
    m_alterarPromocao = ConfSim(QStringLiteral("confalterarcobplpgpedidopromocaocxbalcao"));
    m_perguntarRecalculo = ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano();
    m_verOutrasEmpresas = ModeloPrivAcaoUsuario::VisualizarVendaOutrasEmpresasCaixa();
    m_contexto.AbrirEmissor = [this](const QString& especie, int nfcod) { AbrirEmissor(especie, nfcod); };
    m_contexto.HabilitarGravar = [this](bool b) { tbGravar->setEnabled(b); };
    tbGravar->setEnabled(false);

    DtEfet->setDateTime(QDateTime::currentDateTime());
    EditEmp->setText(QString::number(empresa));
    if (auto* nome = Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpDes")))
        nome->setText(Lookups::Empresa.Descricao(empresa));
    montarPagina1();
}

TFormCaixaBalcao::~TFormCaixaBalcao() = default;

void TFormCaixaBalcao::montarPagina1()
{
    // The settlement panel of page 1 is made here:
    //   m_painel = new <panel class>(TabDesdobramento, &m_contexto);
    if (!m_painel)
        return;
    auto* grade = qobject_cast<QGridLayout*>(TabDesdobramento->layout());
    if (grade)
        grade->addWidget(m_painel->Widget(), 0, 0);
    else if (TabDesdobramento->layout())
        TabDesdobramento->layout()->addWidget(m_painel->Widget());
}

void TFormCaixaBalcao::FormShow()
{
    TFormBase::FormShow();
    m_contexto.Servidor = ObterDataHoraServidor();
    PrepararTela(this, nullptr);
    if (m_painel)
        m_painel->AoMostrar(m_contexto.Servidor);
    paginaAnterior = 0;
    PageControl1->setCurrentIndex(0);
    SelecionarPedidos();
    m_contexto.UsaDesdobramento =
        ExisteRegistro(QStringLiteral("select confusadesdobramentocxbalcao from conf where "
                                      "confusadesdobramentocxbalcao = 'S' and confempparcod = :0"),
                       Sessao().Empresa);
}

void TFormCaixaBalcao::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(m_painel ? m_painel->DadosDocumentos() : nullptr, Key, Shift, this, PageControl1);
}

void TFormCaixaBalcao::FormClose(TCloseAction& Action)
{
    if (m_painel && (!m_painel->PodeFechar() || !m_painel->FecharDados())) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryPV.Close();
    QPvi.Close();
    TFormBase::FormClose(Action);
}

void TFormCaixaBalcao::tbSairClick()
{
    close();
}

void TFormCaixaBalcao::tbSelecionarClick()
{
    switch (PageControl1->currentIndex()) {
    case 0:
        SelecionarPedidos();
        break;
    case 1:
        if (m_painel)
            m_painel->Selecionar();
        break;
    default:
        break;
    }
}

void TFormCaixaBalcao::tbGravarClick()
{
    if (m_painel)
        m_painel->Gravar();
}

// ---- the list --------------------------------------------------------------------------------------------------

void TFormCaixaBalcao::SelecionarPedidos()
{
    const bool fv = UsaFVNoCaixaBalcao(Sessao().Empresa);
    const int empresa = Sessao().Empresa;
    QPvi.Close();
    QueryPV.Close();
    QPvi.SetSQL(SQLItensCaixaBalcao(fv, m_verOutrasEmpresas));
    QueryPV.SetSQL(SQLPedidosCaixaBalcao(fv, m_verOutrasEmpresas));
    // The company bound once per SELECT of the list.
    QPvi.SetParams(m_verOutrasEmpresas ? QVariantList{} : QVariantList{empresa});
    QueryPV.SetParams(m_verOutrasEmpresas ? QVariantList{} : QVariantList{empresa, empresa});
    AbrirDataSet(QPvi);
    AbrirDataSet(QueryPV);
    QueryPVAfterScroll();
    if (PageControl1->currentIndex() == 0 && isVisible())
        DBGridB->setFocus();
}

void TFormCaixaBalcao::QueryPVAfterScroll()
{
    if (!QPvi.Active())
        return;
    const int pedido = QueryPV.Active() && !QueryPV.IsEmpty() ? QueryPV[u"pvcod"].AsInteger() : 0;
    const int empresa = pedido > 0 ? QueryPV[u"pvempparcod"].AsInteger() : 0;
    QPvi.SetFilter(QStringLiteral("pvipvcod = %1 and pvipvempparcod = %2").arg(pedido).arg(empresa));
    QPvi.SetFiltered(true);
    if (pedido > 0) {
        const QVariantList obs =
            AbrirConsultaValor(QStringLiteral("select pvobsped,pvobsmapa,pvobsNF, pvobscx from pv where pvcod = :0 "
                                              "and pvempparcod = :1"),
                               QVariantList{pedido, empresa})
                .toList();
        MemoObsCX->setPlainText(RemoverAcentos(obs.value(3).toString()));
    } else {
        MemoObsCX->clear();
    }
}

// ---- handing back, pages, printing -----------------------------------------------------------------------------

void TFormCaixaBalcao::ToolButton4Click()
{
    if (!QueryPV.Active() || QueryPV.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o pedido!"), tmInformacao);
        return;
    }
    if (QueryPV[u"pvsta"].AsString().trimmed() == QLatin1String("FT")) {
        MostrarMensagem(QStringLiteral("Não é possível devolver pedido já faturado!"), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja devolver o pedido do cliente \"")
                            + QueryPV[u"cliente"].AsString() + QStringLiteral("\" para o vendedor?"),
                        tmConfirmacao)
        != mrYes)
        return;
    const TDevolucao r = DevolverPedidoVendedor(dbkuo(), QueryPV[u"pvempparcod"].AsInteger(),
                                                QueryPV[u"pvcod"].AsInteger(), Sessao().Usuario);
    if (r == TDevolucao::Devolvida)
        MostrarMensagem(QStringLiteral("Pedido devolvido com sucesso."), tmInformacao);
    else if (r == TDevolucao::Faturado)
        MostrarMensagem(QStringLiteral("Não é possível devolver pedido já faturado!"), tmInformacao);
    else
        MostrarMensagem(QStringLiteral("O pedido não está mais aguardando no caixa."), tmInformacao);
    SelecionarPedidos();
}

void TFormCaixaBalcao::PageControl1Change(int Pagina)
{
    if ((Pagina == 0 || Pagina == 2) && paginaAnterior == 1 && m_painel && m_painel->HaParcelasListadas()
        && m_contexto.UsaDesdobramento) {
        MostrarMensagem(QStringLiteral("Realize o desdobramento atual."), tmAdvertencia);
        const QSignalBlocker bloqueio(PageControl1);
        PageControl1->setCurrentIndex(1);
        return;
    }
    paginaAnterior = Pagina;
}

void TFormCaixaBalcao::bbImprimirClick()
{
    MostrarGerenciadorImpressao(QStringLiteral("CAIXA_BALCAO"),
                                QStringLiteral("P_DT=") + DtEfet->date().toString(QStringLiteral("dd/MM/yyyy"))
                                    + QStringLiteral("&P_EMP=") + EditEmp->text());
}

// ---- issuers ---------------------------------------------------------------------------------------------------

void TFormCaixaBalcao::AbrirEmissor(const QString& Especie, int NfCod)
{
    if (Especie == QLatin1String("NF"))
        abrirNFE();
    else if (Especie == QLatin1String("CF"))
        abrirECF();
    else if (Especie == QLatin1String("G"))
        MostrarGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=") + QString::number(NfCod)
                                                                       + QStringLiteral("&P_CARCOD=0&P_PVCOD=0&P_STA=0"));
}

void TFormCaixaBalcao::abrirNFE()
{
    if (const QString erro = IniciarEmissor(QString::fromLatin1(ExecutavelNFe)); !erro.isEmpty())
        throw std::runtime_error(erro.toStdString());
}

void TFormCaixaBalcao::abrirECF()
{
    if (const QString erro = IniciarEmissor(QString::fromLatin1(ExecutavelNFCe)); !erro.isEmpty())
        throw std::runtime_error(erro.toStdString());
}

// ---- invoicing -------------------------------------------------------------------------------------------------

void TFormCaixaBalcao::DBGridBDblClick()
{
}

} // namespace tavoren
