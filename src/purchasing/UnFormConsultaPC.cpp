/*
 * Searches purchase orders and shows the chosen one with its items, payments and note. Filtro
 * gathers the screen's boxes into one structure, which feeds both the SQL of the list and the
 * parameters of the printed report. Opening the list or moving in it runs QPCAfterScroll, which
 * reopens the two detail queries on the current order's key. Export and copy work on the list
 * already open and refuse when it is closed or empty.
 */
#include "UnFormConsultaPC.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FaixaValorTela.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "reports/UnRelatorioJasper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// The status boxes with their codes.
const std::pair<const char*, const char*> kStatus[] = {{"chkAA", "AA"}, {"chkFT", "FT"}, {"chkEX", "EX"}};

} // namespace

// The initial text of QPC returns no rows and is replaced at each selection. QPCI and QPCpg keep
// theirs and are reopened with new keys, the order code as :0 and the company as :1.
TFormConsultaPC::TFormConsultaPC(QWidget* parent)
    : TFormBase(parent),
      QPC(QStringLiteral("select * from pc limit 0")),
      QPCI(QStringLiteral("select pci.*, prodes, uvedes, proref, uvecodbar, uveun from pci join pro on procod = "
                          "pciprocod join uve on uvecod = pciuvecod where pcipccod = :0 and pcipcempparcod = :1 "
                          "order by prodes, pciprocod")),
      QPCpg(QStringLiteral("select pcpg.*, tcdes, tctdoc from pcpg left join tc on tccod = pcpgtccod where "
                           "pcpgpccod = :0 and pcpgpcempparcod = :1 order by pcpgcod")),
      DsPC(&QPC, false), DsPCI(&QPCI, false), DsPCpg(&QPCpg, false)
{
    QPC.Name = QStringLiteral("QPC");
    QPCI.Name = QStringLiteral("QPCI");
    QPCpg.Name = QStringLiteral("QPCpg");
    QPC.DeclararDinheiro({"pcvltotal", "pcvlfrete", "pcvlst", "pcvlipi", "pcvloutrasdesp", "pcvldespforn", "pcvldesc",
                          "pcvlicms", "pcvlpiscofins"});
    QPCI.DeclararDinheiro({"pcivl", "pcivldesc", "pcivlipi", "pcivlcredicms", "pcivlst", "pcivlfrete",
                           "pcivloutrasdesp"});
    QPCpg.DeclararDinheiro({"pcpgvl"});
    QPC.AfterScroll = [this](TDataSet&) { QPCAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormConsultaPC(),
                          {{"pc", &DsPC}, {"pci", &DsPCI}, {"pcpg", &DsPCpg}});
    setWindowTitle(QStringLiteral("Consulta Pedido de Compra"));

    for (const char* e : {"Editpccod", "Editforn", "EditRepCod", "EditOpnfCod", "EditProCod"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    // All statuses start ticked, since a selection with none ticked is refused.
    for (const auto& [caixa, codigo] : kStatus)
        Componentes.Controle<QCheckBox>(QLatin1String(caixa))->setChecked(true);
    MostrarSegundoValor(Componentes);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);

    auto* grade = new TGridCustomizado(Componentes.Controle<TDBGrid>(QStringLiteral("DBGridPC")));
    grade->TituloBusca = QStringLiteral("Busca de NF");
    grade->MensagemNaoEncontrado = QStringLiteral("NF não encontrada.");
}

TFormConsultaPC::~TFormConsultaPC() = default;

void TFormConsultaPC::FormShow()
{
    TFormBase::FormShow();
    // Today comes from the server, so a wrong workstation clock does not shift the default period.
    // Both dates go back to today whenever the form is shown.
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
}

void TFormConsultaPC::FormClose(TCloseAction& Action)
{
    for (TQuery* q : {&QPCI, &QPCpg, &QPC})
        q->Close();
    TFormBase::FormClose(Action);
}

void TFormConsultaPC::tbSairClick()
{
    close();
}

QString TFormConsultaPC::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

bool TFormConsultaPC::marcado(const char* controle) const
{
    return Componentes.Controle<QCheckBox>(QLatin1String(controle))->isChecked();
}

// Reads the boxes as they stand at the moment of the call. The report therefore follows what is
// filled in when it is printed, which can differ from the list on screen if a box was changed
// after the selection.
TFiltroConsultaPC TFormConsultaPC::Filtro() const
{
    TFiltroConsultaPC f;
    f.QualquerData = marcado("CheckQData");
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    f.Pedido = texto("Editpccod");
    f.Fornecedor = texto("Editforn");
    f.Representante = texto("EditRepCod");
    f.Operacao = texto("EditOpnfCod");
    f.Produto = texto("EditProCod");
    f.ModoValor = Componentes.Controle<QComboBox>(QStringLiteral("ComboFlagV"))->currentIndex();
    f.Valor1 = texto("Edit1");
    f.Valor2 = texto("Edit3");
    // Adds the codes of the ticked boxes in the order of kStatus: with chkAA and chkEX ticked,
    // Status holds AA and EX.
    for (const auto& [caixa, codigo] : kStatus)
        if (marcado(caixa))
            f.Status << QLatin1String(codigo);
    f.Ordem = Componentes.Controle<QComboBox>(QStringLiteral("cbOrdem"))->currentIndex();
    return f;
}

void TFormConsultaPC::tbSelecionarClick()
{
    const TFiltroConsultaPC f = Filtro();
    if (f.Status.isEmpty()) {
        // An empty status list would find nothing: say so rather than show an empty list.
        QPC.Close();
        // With QPC closed, this reopens the details on the key 0, 0 and blanks the note, so
        // nothing of the previous order stays on screen.
        QPCAfterScroll();
        MostrarMensagem(QStringLiteral("Marque ao menos um status do pedido."), tmAdvertencia);
        return;
    }
    TTrechoSQL sql;
    // The SQL is built before QPC is closed, so a filter that raises an error shows its message
    // and leaves the previous list in place.
    try {
        sql = SQLConsultaPC(f);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    QPC.Close();
    QPC.SetSQL(sql.Texto);
    // The values answer the placeholders of the text just set, so text and parameters must be
    // replaced together and before the query opens.
    QPC.SetParams(sql.Valores);
    AbrirDataSet(QPC);
    QPC.First();
    // Called directly so that the details and the note are also brought up to date when the
    // selection finds no order.
    QPCAfterScroll();
    MostrarMensagem(sql.Texto, tmInformacao);
    PageControl1->setCurrentIndex(1);
}

// Brings items, payments and note in line with the current order. It can be called with QPC closed
// or empty, because the fields of QPC are read only after that test.
void TFormConsultaPC::QPCAfterScroll()
{
    const bool pedido = QPC.Active() && !QPC.IsEmpty();
    // The order of the two values is that of :0 and :1 in both detail queries. Without an order, 0
    // and 0 are passed so that the queries are still opened.
    const QVariantList chave =
        pedido ? QVariantList{QPC[u"pccod"].Value(), QPC[u"pcempparcod"].Value()} : QVariantList{0, 0};
    for (TQuery* q : {&QPCI, &QPCpg}) {
        // A query still open must be closed first, or it would keep the rows of the previous
        // order.
        q->Close();
        q->Open(chave);
    }
    MemoObs->setPlainText(pedido ? QPC[u"pcobs"].AsString() : QString());
}

void TFormConsultaPC::ToolButton5Click()
{
    if (!QPC.Active() || QPC.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The time has no colons, which Windows does not accept in file names: 14:25:30 becomes
    // 142530. Having the seconds in the name keeps successive exports apart.
    MostrarExportacaoArquivo(QPC, ObterPastaDesktop() + QStringLiteral("\\Consulta de Pedidos ")
                                      + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFormConsultaPC::PreencherRelatorio(TRelatorioJasper& r) const
{
    const TFiltroConsultaPC f = Filtro();
    // An empty value goes to the report as 0.00, and text that is not a number counts as 0 through
    // the default of StrToFloatDef.
    auto valor = [](const QString& v) {
        return v.isEmpty() ? QStringLiteral("0.00") : FormatarFloatSQL(StrToFloatDef(v, 0));
    };
    QStringList status;
    // Each code is quoted and the codes are joined by commas, so AA and EX arrive in P_STA as
    // 'AA','EX'.
    for (const QString& s : f.Status)
        status << QLatin1Char('\'') + s + QLatin1Char('\'');
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.QualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    // With a null QTime, QDateTime takes midnight, so both limits carry the day without a time.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(f.De, QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(f.Ate, QTime()));
    r.AdicionarParametro(QStringLiteral("P_EMP"), QString::number(Sessao().Empresa));
    r.AdicionarParametro(QStringLiteral("P_PCCOD"), f.Pedido);
    r.AdicionarParametro(QStringLiteral("P_FORN"), f.Fornecedor);
    r.AdicionarParametro(QStringLiteral("P_REPR"), f.Representante);
    r.AdicionarParametro(QStringLiteral("P_PRO"), f.Produto);
    // The combo counts from 0 and this parameter from 1, so the first mode is sent as 1. P_ORDEM
    // below is sent as the plain index.
    r.AdicionarParametro(QStringLiteral("P_TIPOVL"), QString::number(f.ModoValor + 1));
    r.AdicionarParametro(QStringLiteral("P_VLINI"), valor(f.Valor1));
    r.AdicionarParametro(QStringLiteral("P_VLFIN"), valor(f.Valor2));
    r.AdicionarParametro(QStringLiteral("P_STA"), status.join(u','));
    r.AdicionarParametro(QStringLiteral("P_ORDEM"), QString::number(f.Ordem));
}

void TFormConsultaPC::tbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_relacao_pedido_compra"));
    PreencherRelatorio(r);
    r.Executar(0);
}

// Copies the current order through a database function after the user confirms. The list is not
// reloaded afterwards, so the copy can appear there only after a new selection.
void TFormConsultaPC::tbSalvarClick()
{
    if (!QPC.Active() || QPC.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos um pedido de compra"), tmAdvertencia);
        return;
    }
    const QString codigo = QPC[u"pccod"].AsString();
    // An answer other than Yes ends here, before anything is written.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja copiar o pedido: ") + codigo + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        // The function's result is the number of the new order, shown in the message. An error
        // raised by the call skips that message and is shown as a warning instead.
        const QVariant novo = AbrirConsultaValor(QStringLiteral("select f_pedido_compra_salvar_como(:0, :1)"),
                                                 QVariantList{QPC[u"pccod"].AsInteger(), Sessao().Usuario});
        MostrarMensagem(QStringLiteral("O pedido ") + codigo + QStringLiteral(" foi copiado com sucesso.")
                            + QStringLiteral("\r\nPedido Novo:") + novo.toString(),
                        tmInformacao);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
