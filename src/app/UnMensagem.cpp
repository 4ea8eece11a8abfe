#include "UnMensagem.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnMensagemServico.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// All recipients' trade names of a message, and its five lines joined by blanks.
const char* const kTodos = "lower(array_to_string(array(select coalesce(pp.parfan, '') from mens_para mp join par pp "
                           "on pp.parcod = mp.menspara_para where mp.menspara_mens_cod = mensagem.mens_cod), '; '))";
const char* const kTexto = "coalesce(mens_texto1,'')||' '||coalesce(mens_texto2,'')||' '||coalesce(mens_texto3,'')||' '||"
                           "coalesce(mens_texto4,'')||' '||coalesce(mens_texto5,'')";

void recarregar(TQuery& q)
{
    const QVariant atual = q.Active() && !q.IsEmpty() ? q[u"mens_cod"].Value() : QVariant();
    q.Close();
    q.Open(Sessao().Usuario);
    if (atual.isValid())
        q.Locate(QStringLiteral("mens_cod"), atual);
}

const TDeclaracaoTela& declaracaoMensagem()
{
    using F = TFormMensagem;
    static const TDeclaracaoTela t = [] {
        std::vector<TItem> t{
            Tela("FormMensagem", "Mensagem").Dimensoes(760, 520).Margens(4),
            Abas("PageControl1").Em(&F::PageControl1).Esticada(),
            Pagina("TabRecebidas", "Recebidas"),
              tavoren::Grade("DBGridRecebidas", "recebida",
                             {{"de", "De", 150}, {"mens_assunto", "Assunto", 250}, {"mens_dtlan", "Dt.Envio", 130},
                              {"menspara_dtreceb", "Dt.Recebida", 130}})
                  .Colunas(4).Esticada(),
              Linha(),
              Campo("DBEditDesPara", "despara", "Para:").SomenteLeitura().Colunas(3),
              Linha(),
              Memo("DBMemoRecebida", "mens_texto", "").SomenteLeitura().Colunas(4),
              Linha(),
              Botao("bbRecebidasExcluir", "&Excluir").AoClicar(&F::bbRecebidasExcluirClick),
            Fim(),
            Pagina("TabEnviadas", "Enviadas"),
              Grupo("GroupBoxEnviadas", "Exibindo as ultimas 20 mensagens").Colunas(4).Esticada(),
                tavoren::Grade("DBGridEnviadas", "enviada",
                               {{"para", "Para:", 150}, {"mens_assunto", "Assunto", 250}, {"mens_dtlan", "Dt.Envio", 130},
                                {"menspara_dtreceb", "Dt.Recebida", 130}})
                    .Esticada(),
                Linha(),
                Memo("DBMemoEnviada", "mens_texto", "").SomenteLeitura().Fonte("enviada"),
              Fim(),
            Fim(),
            Pagina("TabNova", "Nova Mensagem"),
              Botao("bbPara", "Para:").AoClicar(&F::bbParaClick),
              Memo("MemoPara", "", "").SomenteLeitura().Colunas(3).AlturaMaxima(60),
              Memo("MemoCodigos", "", "").Oculto(),
              Linha(),
              Edit("EditAssunto", "Assunto").Tamanho(100).Colunas(3)};
        for (const char* e : {"EditTexto1", "EditTexto2", "EditTexto3", "EditTexto4", "EditTexto5"}) {
            t.push_back(Linha());
            t.push_back(Edit(e, "").Tamanho(254).Colunas(4));
        }
        for (TItem i : {Linha(), Botao("bbEnviarMens", "&Enviar").AoClicar(&F::bbEnviarMensClick), Esticar(), Fim(), Fim()})
            t.push_back(i);
        return TDeclaracaoTela(std::move(t));
    }();
    return t;
}

} // namespace

// ---- messages -------------------------------------------------------------------------------------------------

TFormMensagem::TFormMensagem(QWidget* parent)
    : TFormBase(parent),
      QueryRecebida(QStringLiteral("select mensagem.mens_cod, mens_de, p.parfan as de, mens_assunto, mens_dtlan, ")
                    + QLatin1String(kTodos) + QStringLiteral(" as despara, ") + QLatin1String(kTexto)
                    + QStringLiteral(" as mens_texto, menspara_dtreceb, menspara_dtexc "
                                     "from mens_para join mensagem on mens_cod = menspara_mens_cod"
                                     " left join par p on p.parcod = mens_de "
                                     "where menspara_dtexc is null and menspara_para = :0")),
      QueryEnviada(QStringLiteral("select mensagem.mens_cod, p.parfan as para, ") + QLatin1String(kTodos)
                   + QStringLiteral(" as parades, mens_assunto, mens_dtlan, ") + QLatin1String(kTexto)
                   + QStringLiteral(" as mens_texto, menspara_dtreceb, menspara_dtexc "
                                    "from mensagem join mens_para on menspara_mens_cod = mens_cod"
                                    " left join par p on p.parcod = menspara_para "
                                    "where mens_de = :0 order by mens_dtlan desc, mens_cod desc limit 20")),
      DsRecebida(&QueryRecebida, false), DsEnviada(&QueryEnviada, false)
{
    QueryRecebida.Name = QStringLiteral("QueryRecebida");
    QueryEnviada.Name = QStringLiteral("QueryEnviada");
    Componentes.Construir(AreaCliente(), declaracaoMensagem(), {{"recebida", &DsRecebida}, {"enviada", &DsEnviada}});
    EditAssunto = Componentes.Controle<QLineEdit>(QStringLiteral("EditAssunto"));
    MemoPara = Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoPara"));
    MemoCodigos = Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoCodigos"));
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormMensagem::PageControl1Change);
    QueryRecebida.AfterScroll = [this](TDataSet&) { QueryRecebidaAfterScroll(); };
    // Unread messages in bold.
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGridRecebidas"))->OnDrawColumnCell =
        [this](TDBGrid& g, QPainter& c, const QRect& r, int linha, int, TColumn& coluna, bool sel) {
            const QVariant lida = QueryRecebida.RecordValue(linha, QueryRecebida[u"menspara_dtreceb"].Index());
            g.DefaultDrawColumnCell(c, r, linha, coluna, sel, QColor(Qt::black), !lida.isValid() || lida.isNull());
        };
    RegistrarTelaGlobal(QStringLiteral("TFormMensagem"), this);
}

void TFormMensagem::FormShow()
{
    PrepararTela(this, nullptr);
    TFormBase::FormShow();
    PageControl1->setCurrentIndex(0);
    CarregarRecebidas();
}

void TFormMensagem::FormClose(TCloseAction& Action)
{
    // The main window counts the unread messages again.
    AcionarServico(ServicosJanelaPrincipal().ContarMensagens);
    TFormBase::FormClose(Action);
}

void TFormMensagem::PageControl1Change()
{
    switch (PageControl1->currentIndex()) {
    case 0: CarregarRecebidas(); break;
    case 1: CarregarEnviadas(); break;
    case 2: EditAssunto->setFocus(); break;
    }
}

void TFormMensagem::CarregarRecebidas() { recarregar(QueryRecebida); }
void TFormMensagem::CarregarEnviadas() { recarregar(QueryEnviada); }

void TFormMensagem::QueryRecebidaAfterScroll()
{
    if (m_marcando || QueryRecebida.IsEmpty() || !QueryRecebida[u"menspara_dtreceb"].IsNull())
        return;
    m_marcando = true;
    const auto fim = qScopeGuard([this] { m_marcando = false; });
    TControleTransacao::Executar(this, [this] {
        ExecutarComando(QStringLiteral("update mens_para set menspara_dtreceb=now() where menspara_mens_cod=:0 and "
                                       "menspara_para=:1"),
                        QVariantList{QueryRecebida[u"mens_cod"].Value(), Sessao().Usuario});
    });
    CarregarRecebidas();
}

void TFormMensagem::bbRecebidasExcluirClick()
{
    if (QueryRecebida.IsEmpty()
        || MostrarMensagem(QStringLiteral("Deseja realmente excluir esta mensagem?"), tmConfirmacao) != mrYes)
        return;
    TControleTransacao::Executar(this, [this] {
        ExecutarComando(QStringLiteral("update mens_para set menspara_dtexc=now() where menspara_mens_cod=:0 and "
                                       "menspara_para=:1"),
                        QVariantList{QueryRecebida[u"mens_cod"].Value(), Sessao().Usuario});
    });
    CarregarRecebidas();
}

void TFormMensagem::bbParaClick()
{
    MemoPara->clear();
    MemoCodigos->clear();
    TFormMensagemPara picker(*this);
    picker.ShowModal();
}

void TFormMensagem::AdicionarDestinatario(const QString& Nome, int Codigo)
{
    MemoPara->setPlainText(MemoPara->toPlainText().isEmpty() ? Nome : MemoPara->toPlainText() + u';' + Nome);
    MemoCodigos->appendPlainText(QString::number(Codigo));
}

void TFormMensagem::bbEnviarMensClick()
{
    const QStringList codigos = MemoCodigos->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    if (codigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o destinário!"), tmInformacao);
        return;
    }
    if (EditAssunto->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o assunto!"), tmInformacao);
        EditAssunto->setFocus();
        return;
    }
    QString linhas[5];
    bool vazio = true;
    for (int i = 0; i < 5; ++i) {
        linhas[i] = Componentes.Controle<QLineEdit>(QStringLiteral("EditTexto%1").arg(i + 1))->text();
        vazio = vazio && linhas[i].trimmed().isEmpty();
    }
    if (vazio) {
        MostrarMensagem(QStringLiteral("Informe o texto da mensagem!"), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente Enviar esta mensagem?"), tmConfirmacao) != mrYes)
        return;
    QList<int> para;
    for (const QString& c : codigos)
        para << c.trimmed().toInt();
    TControleTransacao::Executar(this, [&] { GravarMensagem(EditAssunto->text(), linhas, para); });
    MemoPara->clear();
    MemoCodigos->clear();
    EditAssunto->clear();
    for (int i = 1; i <= 5; ++i)
        Componentes.Controle<QLineEdit>(QStringLiteral("EditTexto%1").arg(i))->clear();
}

// ---- recipient picker -----------------------------------------------------------------------------------------

TFormMensagemPara::TFormMensagemPara(TFormMensagem& Mensagem, QWidget* parent)
    : TFormBase(parent), DsDest(&QueryDest, false), m_mensagem(Mensagem)
{
    QueryDest.Name = QStringLiteral("QueryDest");
    static const TDeclaracaoTela t{
        Tela("FormMensagemPara", "Destinatários").Dimensoes(460, 480).Margens(4),
        Grupo("GroupBoxFiltro", "Filtro"),
          Check("CheckSupervisor", "", "Supervisor"), Check("CheckVendedor", "", "Vendedor"),
          Check("CheckOutros", "", "Outros"),
          Botao("BitBtn2", "&Selecionar").AoClicar(&TFormMensagemPara::BitBtn2Click),
        Fim(),
        Linha(),
        tavoren::Grade("DBGrid1", "dest", {{"chk", " ", 20}, {"tipo", "Tipo", 40}, {"nome", "Para", 300}}).Esticada(),
        Linha(),
        Botao("BitBtn1", "&Incluir").AoClicar(&TFormMensagemPara::BitBtn1Click),
    };
    Componentes.Construir(AreaCliente(), t, {{"dest", &DsDest}});
    auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"));
    grade->SetReadOnly(true);
    auto* marcas = new TGridCustomizado(grade);
    marcas->DefinirColunaMarcacao(grade->Columns(0));
}

void TFormMensagemPara::BitBtn2Click()
{
    QString s = QStringLiteral(
        "select cast(' ' as varchar(1)) as chk, tipo, destcod, cast(coalesce(parfan, pardes) as varchar(254)) as nome "
        "from (select cast('SUP' as varchar(3)) as tipo, supparcod as destcod from supervisor join par on "
        "supparcod=parcod and parsit='A' "
        "union select cast('RCA' as varchar(3)), rcaparcod from rca join par on rcaparcod=parcod and parsit='A' "
        "union select cast('USU' as varchar(3)), usufunparcod from usu join par on usufunparcod=parcod and parsit='A') d "
        "join par on parcod = destcod where 1=1 ");
    QStringList tipos;
    bool algum = false;
    for (const auto& [caixa, tipo] : {std::pair{"CheckSupervisor", "SUP"}, {"CheckVendedor", "RCA"}, {"CheckOutros", "USU"}}) {
        const bool marcado = Componentes.Controle<QCheckBox>(QLatin1String(caixa))->isChecked();
        algum = algum || marcado;
        tipos << (marcado ? QLatin1String(tipo) : QLatin1String(""));
    }
    if (algum)
        s += QStringLiteral("and tipo in ('") + tipos.join(QStringLiteral("','")) + QStringLiteral("') ");
    s += QStringLiteral("group by tipo, destcod, parfan, pardes order by tipo, nome");
    QueryDest.SetSQL(s);
    QueryDest.Open();
}

void TFormMensagemPara::BitBtn1Click()
{
    if (QueryDest.Active())
        for (QueryDest.First(); !QueryDest.Eof(); QueryDest.Next())
            if (QueryDest[u"chk"].AsString() == u"X")
                m_mensagem.AdicionarDestinatario(QueryDest[u"nome"].AsString(), QueryDest[u"destcod"].AsInteger());
    close();
}

// ---- news -----------------------------------------------------------------------------------------------------

namespace {

class TRotuloClicavel : public QLabel {
public:
    TRotuloClicavel(const QString& texto, std::function<void()> clique, QWidget* parent)
        : QLabel(texto, parent), m_clique(std::move(clique))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && m_clique)
            QMetaObject::invokeMethod(this, m_clique, Qt::QueuedConnection);
    }

private:
    std::function<void()> m_clique;
};

} // namespace

TFormNovidades::TFormNovidades(QWidget* parent) : TFormBase(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    static const TDeclaracaoTela t{
        Tela("FormNovidades", "Novidades no Sistema").Dimensoes(480, 320).Margens(4),
        Memo("Memo1", "", "").SomenteLeitura().Colunas(2).Esticada(),
        Linha(),
        Check("CheckNaoMostrar", "", "Não mostrar novamente"),
        Botao("Label1", "X - Fechar").AoClicar(&TFormNovidades::Label1Click),
    };
    Componentes.Construir(AreaCliente(), t);
}

void TFormNovidades::Carregar(int Novidade)
{
    Codigo = Novidade;
    Componentes.Controle<QPlainTextEdit>(QStringLiteral("Memo1"))
        ->setPlainText(QStringLiteral("Olá ") + Sessao().Login + QStringLiteral("!\n\n")
                       + AbrirConsultaValor(QStringLiteral("select novdes from novidades where novcod =:0"), Codigo)
                             .toString());
}

void TFormNovidades::Label1Click()
{
    if (Componentes.Controle<QCheckBox>(QStringLiteral("CheckNaoMostrar"))->isChecked())
        ExecutarComando(QStringLiteral("delete from novusu where novusunovcod =:0 and novusuusuparcod =:1"),
                        QVariantList{Codigo, Sessao().Usuario});
    close();
}

void MontarNovidades(QGroupBox* Grupo, QScrollArea* Lista, const std::function<void(int)>& Abrir)
{
    TQuery q(QStringLiteral("select novcod,cast(cast(novdes as varchar(30))||' ... ' as varchar(35)) as novdes "
                            "from novidades join novusu on novusunovcod = novcod and novusuusuparcod = :0 "
                            "order by novcod desc"));
    q.Open(Sessao().Usuario);
    const int n = q.RecordCount();
    if (n == 0) {
        Grupo->hide();
        return;
    }
    Grupo->show();
    QWidget* area = Lista->widget();
    if (!area) {
        area = new QWidget;
        Lista->setWidget(area);
        Lista->setWidgetResizable(true);
    }
    auto* layout = qobject_cast<QVBoxLayout*>(area->layout());
    if (!layout) {
        delete area->layout();
        layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(5);
        layout->addStretch();
    }
    for (q.First(); !q.Eof(); q.Next()) {
        const int cod = q[u"novcod"].AsInteger();
        const QString nome = QStringLiteral("panel_nov_") + QString::number(cod);
        if (area->findChild<QWidget*>(nome))
            continue;
        auto* painel = new QWidget(area);
        painel->setObjectName(nome);
        painel->setToolTip(QString::number(cod));
        painel->setFixedHeight(25);
        painel->setStyleSheet(QStringLiteral("background: white;"));
        auto* h = new QHBoxLayout(painel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* imagem = new QLabel(painel);
        imagem->setObjectName(QStringLiteral("image_nov_") + QString::number(cod));
        imagem->setFixedWidth(40);
        h->addWidget(imagem);
        auto* rotulo = new TRotuloClicavel(RemoverAcentos(q[u"novdes"].AsString()), [Abrir, cod] { Abrir(cod); }, painel);
        rotulo->setObjectName(QStringLiteral("label_nov_") + QString::number(cod));
        rotulo->setToolTip(QString::number(cod));
        h->addWidget(rotulo, 1);
        layout->insertWidget(layout->count() - 1, painel);
    }
    const int altura = 30 * n;
    area->setMinimumHeight(altura);
    Grupo->setFixedHeight(altura <= 60 ? altura + 20 : 80);
}

void AbrirNovidade(QScrollArea* Lista, int Codigo)
{
    try {
        TFormNovidades janela;
        janela.Carregar(Codigo);
        janela.ShowModal();
    } catch (const std::exception&) {
    }
    if (!ExisteRegistro(QStringLiteral("select novusunovcod from novusu where novusunovcod =:0 and novusuusuparcod =:1"),
                        QVariantList{Codigo, Sessao().Usuario}))
        delete Lista->findChild<QWidget*>(QStringLiteral("panel_nov_") + QString::number(Codigo));
}

} // namespace tavoren
