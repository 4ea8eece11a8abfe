/*
 * Lists the layouts of one print operation and sends the chosen one either to the report viewer or
 * to a native printing routine. Abrir loads the list and places the cursor on the default row;
 * that row's type then decides whether the format box shows and which path bbImprClick takes.
 * Reports receive the parameter text as separate arguments, while native layouts receive it parsed
 * into a filter. A refused filter leaves the dialog open, and either path closes it with mrOk once
 * its call returns.
 */
#include "UnGerImpr.h"

#include "EventosLayoutsNativos.h"
#include "FiltroImpressao.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "printing/maps/EventosMapeamento.h"
#include "reports/UnRelatorioJasper.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace tavoren {

// Defined in UnGerImprTela.cpp; UnGerImpr.h does not declare it, so the two signatures must change
// together.
const TDeclaracaoTela& DeclaracaoFormGerImpr();

namespace {
QMap<QString, TImpressaoNativa>& impressoesNativas()
{
    // Local to the function so that it exists by the first registration, even one made while other
    // static objects are being built.
    static QMap<QString, TImpressaoNativa> m;
    return m;
}
} // namespace

void RegistrarImpressaoNativa(const QString& Operacao, TImpressaoNativa Impressao)
{
    // A second registration for the same operation replaces the first.
    impressoesNativas().insert(Operacao, std::move(Impressao));
}

const QStringList& CodigosFormatoSaida()
{
    // The position is the link to the screen: each code must stand where its option stands in
    // RGFormatoSaida, so the third option, index 2, gives "PDF".
    static const QStringList c{"VIS", "XLS", "PDF", "TXT", "CSV", "HTML", "DOCX", "IMPR"};
    return c;
}

QStringList MontarParametrosRelatorio(const QString& Parametros, int Usuario)
{
    // Blanks separate pairs only when "P_" follows, so a value may contain blanks: "P_OBS=A B
    // P_EMP=1" gives "P_OBS=A B" and "P_EMP=1".
    static const QRegularExpression kSeparador(QStringLiteral("&|\\s+(?=P_)"));
    QStringList argumentos;
    for (const QString& par : Parametros.split(kSeparador))
        if (!par.trimmed().isEmpty())
            argumentos << par.trimmed();
    // The code is read back from par instead of used directly, so a user without a row there adds
    // no P_USU.
    const QString usuario =
        AbrirConsultaValor(QStringLiteral("select parcod from par where parcod = :0"), Usuario).toString();
    if (!usuario.isEmpty() && usuario != QLatin1String("0"))
        argumentos << QStringLiteral("P_USU=") + usuario;
    return argumentos;
}

TFormGerImpr::TFormGerImpr(const QString& SiglaOperacao, const QString& Parametros, QWidget* parent)
    : TFormBase(parent), SiglaOperacao(SiglaOperacao), Parametros(Parametros),
      QueryLay("select gerimpr.*,opgerimprsigla from gerimpr join operacaogerimpr on "
               "gerimpropgerimprcodigo=opgerimprcodigo where opgerimprsigla=:0 order by gerimprcodigo"),
      DsLay(&QueryLay, false)
{
    QueryLay.Name = QStringLiteral("QueryLay");
    // This must come before the lines below, which use the widget pointers that the declaration
    // ties to this form's fields.
    TConstrutorTela(this).Construir(AreaCliente(), DeclaracaoFormGerImpr(), {{"lay", &DsLay}});
    RGFormatoSaida->findChild<QRadioButton*>(QStringLiteral("RGFormatoSaida_0"))->setChecked(true);
    QFont negrito = DBGrid1->font();
    negrito.setBold(true);
    DBGrid1->setFont(negrito);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->installEventFilter(this);
    // Hooked up last because the handler uses RGFormatoSaida.
    QueryLay.AfterScroll = [this](TDataSet&) { QueryLayAfterScroll(); };
}

void TFormGerImpr::Abrir()
{
    // Set before the query runs, so FormShow does not load the list a second time.
    m_aberto = true;
    GroupBox1->setTitle(QStringLiteral("Opções de Layout -> \"") + SiglaOperacao + QLatin1Char('"'));
    QueryLay.DisableControls();
    QueryLay.Open(SiglaOperacao);
    if (QueryLay.IsEmpty()) {
        // Controls are enabled again before Abort, which leaves the method by exception and would
        // skip the call further down.
        QueryLay.EnableControls();
        // The caller stops; the clerk still learns why nothing came out.
        AvisarSaida(QStringLiteral("Nada foi impresso: a operação de impressão \"%1\" não tem layout cadastrado.")
                        .arg(SiglaOperacao));
        Abort();
    }
    QueryLay.First();
    // The query is ordered by gerimprcodigo, so if several layouts are marked "S" the lowest code
    // wins. The Eof test ends the walk when none is marked.
    while (QueryLay[u"gerimprpadrao"].AsString() != QLatin1String("S") && !QueryLay.Eof())
        QueryLay.Next();
    QueryLay.EnableControls();
    // Called directly so that the format box matches the chosen row without depending on scroll
    // events while controls were disabled.
    QueryLayAfterScroll();
}

void TFormGerImpr::FormShow()
{
    TFormBase::FormShow();
    if (!m_aberto)
        Abrir();
}

void TFormGerImpr::QueryLayAfterScroll()
{
    // Native layouts take no output format, so the choice is shown for reports only.
    RGFormatoSaida->setVisible(QueryLay.Active() && QueryLay[u"gerimprtipo"].AsString() == QLatin1String("J"));
}

bool TFormGerImpr::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bbImprClick();
            // Reports the key as handled, so the grid does not also act on Enter.
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormGerImpr::bbImprClick()
{
    if (!QueryLay.Active() || QueryLay.IsEmpty() || QueryLay[u"gerimprcodigo"].AsInteger() < 1) {
        MostrarMensagem(QStringLiteral("Selecione um layout de impressão"), tmAdvertencia);
        return;
    }
    if (QueryLay[u"gerimprtipo"].AsString() != QLatin1String("J")) {
        imprimirNativo();
        return;
    }
    const int escolha = RGFormatoSaida->property("ItemIndex").toInt();
    // An index outside the list, such as -1 for no choice, falls back to the first code, "VIS".
    const QString formato = CodigosFormatoSaida().value(escolha, CodigosFormatoSaida().first());
    const QStringList argumentos = MontarParametrosRelatorio(Parametros, Sessao().Usuario);
    if (cbExibSQL->isChecked())
        MostrarMensagem(argumentos.join(u' ') + u' ', tmInformacao);
    AbrirRelatorioJasper(QueryLay[u"gerimprarquivo"].AsString(), argumentos, formato, QStringLiteral("N"));
    SetModalResult(mrOk);
    close();
}

void TFormGerImpr::imprimirNativo()
{
    TFiltroImpressao filtro;
    try {
        filtro = MontarFiltroSQL(Parametros);
    } catch (const EFiltroImpressao& e) {
        // Only whole numbers reach a layout: anything else prints nothing.
        MostrarMensagem(MensagemFiltroInvalido(e), tmAdvertencia);
        return;
    }
    const QString sigla = QueryLay[u"opgerimprsigla"].AsString();
    const QString arquivo = QueryLay[u"gerimprarquivo"].AsString();
    try {
        // An operation missing from the map yields an empty function, which tests false and lets
        // the built-in names below be tried. A registered routine therefore takes precedence over
        // a built-in one of the same name.
        if (const TImpressaoNativa impressao = impressoesNativas().value(sigla))
            impressao(filtro);
        else if (sigla == QLatin1String("MAPA_SEP_PED"))
            ImprimirMapaSeparacaoPedido(arquivo, {}, filtro);
        else if (sigla == QLatin1String("MAPA_SEP_CAR"))
            ImprimirMapaSeparacaoCarregamento(filtro, {});
        else if (sigla == QLatin1String("RASCUNHO_NF"))
            ImprimirRascunhoNF(arquivo, filtro);
        else if (sigla == QLatin1String("ROMANEIO"))
            ImprimirRomaneioCarregamento(filtro);
        else if (sigla == QLatin1String("PEDIDO_VENDA"))
            ImprimirPedidoVenda(arquivo, filtro);
        else
            AvisarSaida(QStringLiteral("Nada foi impresso: o layout \"%1\" da operação \"%2\" não tem impressão no "
                                       "programa.")
                            .arg(QueryLay[u"gerimprrelatorio"].AsString().trimmed(), sigla));
    } catch (const EFiltroImpressao& e) {
        // Reached when the pairs are well formed but the layout does not take one of the names;
        // returning here keeps the dialog open for another choice.
        MostrarMensagem(MensagemFiltroInvalido(e), tmAdvertencia);
        return;
    }
    SetModalResult(mrOk);
    close();
}

void InstalarGerenciadorImpressao()
{
    DefinirFabricaGerenciadorImpressao([](const QString& operacao, const QString& parametros) {
        auto f = std::make_unique<TFormGerImpr>(operacao, parametros);
        // Run before the form is handed over: if there is no layout, the abort passes through to
        // the caller and the unique_ptr destroys the form.
        f->Abrir();
        return std::unique_ptr<QWidget>(std::move(f));
    });
}

} // namespace tavoren
