/*
 * Runs a three-level drill-down of sales orders, from routes to localities to orders, and prints
 * the same selection as a listing. Filtro turns the controls into a filter; ToolButton3Click keeps
 * it in m_filtro and opens the routes, and from there each scroll handler shows the totals of its
 * row and opens the level below. Control thus flows from QueryRota to QueryLoc to QueryPV with
 * m_filtro as the shared state, so an edit on the screen changes nothing until the next selection.
 * The listing rereads the three levels from m_filtro with queries of its own, while the export
 * takes the open QueryPV.
 */
#include "UnConsultaPVCar.h"

#include "framework/routines/FaixaValorTela.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

// Common mask of the money and weight figures, on the screen and on the listing: thousands grouped
// and two fixed decimals, so 0.5 keeps its leading zero and gains a second decimal.
QString numero(const TField& f)
{
    return FormatFloat(QStringLiteral("#,##0.00"), f.AsFloat());
}

// Lines written in inches from the top of a landscape page: a new page before a line at 8 inches or below.
class TListagemRotas {
public:
    TListagemRotas(QPdfWriter& pdf, QPainter& p) : m_pdf(pdf), m_p(p)
    {
        // Columns are padded by character count, which lines up only in a fixed-pitch font; the
        // style hint asks for another one where Courier New is not installed.
        QFont fonte(QStringLiteral("Courier New"));
        fonte.setStyleHint(QFont::Monospace);
        fonte.setPointSize(8);
        m_p.setFont(fonte);
    }
    // The text padded or cut to `largura` characters, left-aligned at `x` inches on the current line.
    void Texto(const QString& texto, int largura, double x)
    {
        // The page is broken just before drawing and not in Avancar, so advancing after the last
        // line leaves no empty page behind. The point given is the left end of the baseline: x 8.2
        // on the first line lands at 590.4 by 36.
        quebrar();
        m_p.drawText(QPointF(x * kPolegada, m_y * kPolegada), AlinharTexto(texto, largura, u'e', true));
    }
    // May run past the limit, which quebrar settles at the next drawing. Lines fall at 0.50, 0.67
    // and so on; the 45th, at 7.98, still fits, and one at 8.15 goes to the top of a new page.
    void Avancar() { m_y += kLinha; }
    void Traco(double de, double ate)
    {
        quebrar();
        m_p.setPen(QPen(Qt::black, 2));
        // Half a line above the current baseline, so text written next on the same line is not
        // struck through. The thin pen is put back afterwards because drawText uses the pen too.
        m_p.drawLine(QPointF(de * kPolegada, (m_y - kLinha / 2) * kPolegada),
                     QPointF(ate * kPolegada, (m_y - kLinha / 2) * kPolegada));
        m_p.setPen(QPen(Qt::black, 1));
    }

private:
    static constexpr double kPolegada = 72, kLinha = 0.17, kTopo = 0.5, kFim = 8;
    void quebrar()
    {
        if (m_y < kFim)
            return;
        m_pdf.newPage();
        m_y = kTopo;
    }
    QPdfWriter& m_pdf;
    QPainter& m_p;
    double m_y = kTopo;
};

} // namespace

// The data sources take pointers to the queries, so the queries have to stay declared before them
// in the class. The three statements return no rows and merely stand in until the first selection.
TFormConsultaPVCar::TFormConsultaPVCar(QWidget* parent)
    : TFormBase(parent),
      QueryRota(QStringLiteral("select * from rota limit 0")), QueryLoc(QStringLiteral("select * from loc limit 0")),
      QueryPV(QStringLiteral("select * from pv limit 0")), DsRota(&QueryRota, false), DsLoc(&QueryLoc, false),
      DsPV(&QueryPV, false)
{
    QueryRota.Name = QStringLiteral("QueryRota");
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryRota.DeclararDinheiro({"valor"});
    QueryLoc.DeclararDinheiro({"valor"});
    QueryPV.DeclararDinheiro({"pvvt", "pvvtate", "pvvtatecar", "valor"});
    // Moving the cursor of a level refills the one below. QueryPV is the last level and has no
    // handler.
    QueryRota.AfterScroll = [this](TDataSet&) { QueryRotaAfterScroll(); };
    QueryLoc.AfterScroll = [this](TDataSet&) { QueryLocAfterScroll(); };
    // The controls exist from here on, so the lookups by name below must follow it. The keys
    // "rota", "loc" and "pv" are the ones the grids of the screen declaration refer to.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConsultaPVCar(),
                          {{"rota", &DsRota}, {"loc", &DsLoc}, {"pv", &DsPV}});
    setWindowTitle(QStringLiteral("Consulta Pedido de Venda Carregamento"));

    for (const char* e : {"Editcli", "EditRcaCod", "EditRcaAltCod", "EditRotaCod", "EditCarCod", "EditProCod"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    TCompCtrl::Create(Componentes.Controle<QLineEdit>(QStringLiteral("EditApelido")))->FiltrarMaiuscula();
    Componentes.Controle<QWidget>(QStringLiteral("Edit2"))->setVisible(false);
    // A product typed anew forgets the packaging and description of the last one.
    connect(Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod")), &QLineEdit::textEdited, this, [this] {
        // Qt emits textEdited for typing but not for setText, so a code filled in by the program
        // does not erase the packaging that came with it.
        Componentes.Controle<QLineEdit>(QStringLiteral("Edit2"))->clear();
        Componentes.Controle<QLineEdit>(QStringLiteral("EditProDes"))->clear();
    });
    Componentes.Controle<QWidget>(QStringLiteral("PanelMaisFiltros"))->setVisible(false);
    Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->setChecked(true);
    Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(true);
    // Takes effect although the extra filters start hidden: until the clerk changes it, a
    // selection carries the status "AA".
    Componentes.Controle<QComboBox>(QStringLiteral("ComboStaPed"))->setCurrentIndex(1); // "AA Aceito/Aprovado"
    MostrarSegundoValor(Componentes);

    auto* rotas = new TGridCustomizado(Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2")));
    rotas->TituloBusca = QStringLiteral("Busca de NF");
    rotas->MensagemNaoEncontrado = QStringLiteral("NF não encontrada.");
}

TFormConsultaPVCar::~TFormConsultaPVCar() = default;

// Runs on leaving the product edit. The modified flag is set by typing and cleared before the
// validation, so leaving the edit again without typing does not repeat it.
void TFormConsultaPVCar::ConferirProduto()
{
    auto* codigo = Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"));
    if (!codigo->isModified())
        return;
    codigo->setModified(false);
    ValidarProdutoEmbalagem(codigo, Componentes.Controle<QLineEdit>(QStringLiteral("Edit2")), QStringLiteral("Pro."),
                            Lookups::EmbalagemVendaEmpresa.Listagem(),
                            {Componentes.Controle<QLineEdit>(QStringLiteral("EditProDes"))});
}

// Hands over the same three controls as ConferirProduto, in the order code, packaging,
// description, so both ways of choosing a product feed the same fields that Filtro reads.
void TFormConsultaPVCar::bbProClick()
{
    MostrarPesquisaControles({Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod")),
                              Componentes.Controle<QLineEdit>(QStringLiteral("Edit2")),
                              Componentes.Controle<QLineEdit>(QStringLiteral("EditProDes"))},
                             {}, Lookups::EmbalagemVendaEmpresa.Listagem(), false, true, true);
}

void TFormConsultaPVCar::FormShow()
{
    TFormBase::FormShow();
    // The day comes from the server, not from the clock of the workstation, and fills both ends of
    // the range.
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
}

void TFormConsultaPVCar::FormClose(TCloseAction& Action)
{
    for (TQuery* q : {&QueryPV, &QueryLoc, &QueryRota})
        q->Close();
    TFormBase::FormClose(Action);
}

void TFormConsultaPVCar::tbSairClick()
{
    close();
}

QString TFormConsultaPVCar::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

int TFormConsultaPVCar::indice(const char* controle) const
{
    return Componentes.Controle<QComboBox>(QLatin1String(controle))->currentIndex();
}

// Hiding the panel does not switch its filters off: Filtro reads the controls whether they are
// visible or not.
void TFormConsultaPVCar::BitBtn3Click()
{
    QWidget* mais = Componentes.Controle<QWidget>(QStringLiteral("PanelMaisFiltros"));
    mais->setVisible(!mais->isVisible());
}


// Several fields carry the bare index of a combo, so they depend on the order of the items in the
// screen declaration.
TFiltroConsultaPVCar TFormConsultaPVCar::Filtro() const
{
    TFiltroConsultaPVCar f;
    f.Empresa = Sessao().Empresa;
    f.StatusOperacao = indice("ComboSta");
    f.Cliente = texto("Editcli");
    f.StatusPedido = indice("ComboStaPed") > 0 ? texto("ComboStaPed").left(2) : QString();
    f.QualquerData = Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->isChecked();
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    f.Carregamento = texto("EditCarCod");
    f.Operacao = texto("EditOpnfCod");
    f.ModoValor = indice("ComboFlagV");
    f.Valor1 = texto("Edit1");
    f.Valor2 = texto("Edit3");
    f.Representante = texto("EditRcaCod");
    f.RepresentanteAlternativo = texto("EditRcaAltCod");
    f.Apelido = texto("EditApelido");
    f.StatusEmbalagem = indice("ComboBoxStaEmb");
    f.Rota = texto("EditRotaCod");
    f.Produto = texto("EditProCod");
    // The packaging counts only together with a product, so a leftover in the hidden edit cannot
    // filter by itself.
    f.Embalagem = f.Produto.isEmpty() ? QString() : texto("Edit2");
    f.Ordem = indice("ComboBox1");
    f.Crescente = Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked();
    return f;
}

// Both statements are built before anything is closed. A filter refused with an exception
// therefore leaves the grids and m_filtro as they were, still matching each other.
void TFormConsultaPVCar::ToolButton3Click()
{
    try {
        const TFiltroConsultaPVCar f = Filtro();
        const TTrechoSQL rotas = SQLRotasPVCar(f);
        SQLPedidosPVCar(f, 0); // its own filters checked before anything runs
        m_filtro = f;
        for (TQuery* q : {&QueryPV, &QueryLoc, &QueryRota})
            q->Close();
        QueryRota.SetSQL(rotas.Texto);
        QueryRota.SetParams(rotas.Valores);
        AbrirDataSet(QueryRota);
        // Called directly so the totals and the lower levels are renewed even when the selection
        // finds no route.
        QueryRotaAfterScroll();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Shows the totals carried by the route's row, then reopens the localities. Without a current
// route the edits are blanked and the code 0 is used, so the rows of the previous route do not
// stay on the screen.
void TFormConsultaPVCar::QueryRotaAfterScroll()
{
    const bool rota = QueryRota.Active() && !QueryRota.IsEmpty();
    auto mostrar = [&](const char* edit, const QString& valor) {
        Componentes.Controle<QLineEdit>(QLatin1String(edit))->setText(rota ? valor : QString());
    };
    // The condition is repeated in the argument because it is evaluated before mostrar runs;
    // without it a field would be read from an empty data set.
    mostrar("EditRotaPedidos", rota ? QueryRota[u"qtde_pedidos"].AsString() : QString());
    mostrar("EditRotaValor", rota ? numero(QueryRota[u"valor"]) : QString());
    mostrar("EditRotaPeso", rota ? numero(QueryRota[u"peso"]) : QString());
    mostrar("EditRotaClientes", rota ? QueryRota[u"qtde_clientes"].AsString() : QString());
    mostrar("EditRotaItens", rota ? QueryRota[u"qtde_itens"].AsString() : QString());
    const TTrechoSQL locais = SQLLocalidadesPVCar(m_filtro, rota ? QueryRota[u"rotacod"].AsInteger() : 0);
    QueryLoc.Close();
    QueryLoc.SetSQL(locais.Texto);
    QueryLoc.SetParams(locais.Valores);
    AbrirDataSet(QueryLoc);
    QueryLocAfterScroll();
}

// Same pattern one level down. The orders are asked for by m_filtro and the locality code; the
// route under the cursor is not passed on.
void TFormConsultaPVCar::QueryLocAfterScroll()
{
    const bool local = QueryLoc.Active() && !QueryLoc.IsEmpty();
    auto mostrar = [&](const char* edit, const QString& valor) {
        Componentes.Controle<QLineEdit>(QLatin1String(edit))->setText(local ? valor : QString());
    };
    mostrar("EditLocPedidos", local ? QueryLoc[u"qtde_pedidos"].AsString() : QString());
    mostrar("EditLocValor", local ? numero(QueryLoc[u"valor"]) : QString());
    mostrar("EditLocPeso", local ? numero(QueryLoc[u"peso"]) : QString());
    mostrar("EditLocClientes", local ? QueryLoc[u"qtde_clientes"].AsString() : QString());
    mostrar("EditLocItens", local ? QueryLoc[u"qtde_itens"].AsString() : QString());
    const TTrechoSQL pedidos = SQLPedidosPVCar(m_filtro, local ? QueryLoc[u"loccod"].AsInteger() : 0);
    QueryPV.Close();
    QueryPV.SetSQL(pedidos.Texto);
    QueryPV.SetParams(pedidos.Valores);
    AbrirDataSet(QueryPV);
}

void TFormConsultaPVCar::ToolButton5Click()
{
    if (!QueryPV.Active() || QueryPV.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // Exports the orders of the locality under the cursor, not the whole selection. The time is
    // written without colons, which Windows forbids in file names: 14:07:09 becomes 140709.
    MostrarExportacaoArquivo(QueryPV, ObterPastaDesktop() + QStringLiteral("\\Consulta de Pedidos ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFormConsultaPVCar::ToolButton4Click()
{
    if (!QueryRota.Active() || QueryRota.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    try {
        // RvConsRotaPrint queries the database while it draws, so a failure there also ends in the
        // message below.
        DMImpressao().ExecutarRelatorioA4(
            QStringLiteral("RvConsRota"), [this](QPdfWriter& pdf, QPainter& p) { RvConsRotaPrint(pdf, p); }, true);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConsultaPVCar::RvConsRotaPrint(QPdfWriter& Pdf, QPainter& Pintor)
{
    // Read apart from the screen's data sets, so the grids stay where the clerk left them.
    TListagemRotas l(Pdf, Pintor);
    // Uses the filter of the last selection, not what the controls hold now, so the listing agrees
    // with the grids.
    const TTrechoSQL rotas = SQLRotasPVCar(m_filtro);
    TQuery rota(rotas.Texto);
    rota.Open(rotas.Valores);
    for (rota.First(); !rota.Eof(); rota.Next()) {
        l.Texto(QStringLiteral("ROTA: ") + rota[u"rotades"].AsString() + u'-' + rota[u"rotacod"].AsString(), 50, 0.3);
        l.Avancar();
        const TTrechoSQL locais = SQLLocalidadesPVCar(m_filtro, rota[u"rotacod"].AsInteger());
        TQuery local(locais.Texto);
        local.Open(locais.Valores);
        for (local.First(); !local.Eof(); local.Next()) {
            // A blank text instead of a bare Avancar makes the empty line take part in the page
            // break: at 8.15 it opens the page and the locality follows on the second line.
            l.Texto(QString(24, u' '), 24, 0.3);
            l.Avancar();
            l.Texto(QStringLiteral("LOCALIDADE: ") + local[u"locdes"].AsString() + u'-' + local[u"loccod"].AsString(),
                    50, 1);
            l.Avancar();
            l.Texto(QString(24, u' '), 24, 0.3);
            l.Avancar();
            // The first entry spells out std::tuple so the type of the list can be deduced; the
            // others convert to it. The x positions must match those of the order lines below.
            for (auto [titulo, largura, x] : {std::tuple{"Pedido", 10, 1.5}, {"Data", 10, 2.0}, {"Cod.Cli", 10, 3.0},
                                              {"Razão Social", 35, 3.5}, {"Fantasia", 20, 6.5}, {"Valor", 15, 8.2},
                                              {"Peso", 10, 9.0}, {"Qtde.Itens", 10, 9.6}, {"Tip.Cob", 10, 10.5}})
                l.Texto(QString::fromUtf8(titulo), largura, x);
            l.Avancar();
            l.Texto(QStringLiteral(" "), 1, 0.15);
            l.Avancar();
            const TTrechoSQL pedidos = SQLPedidosPVCar(m_filtro, local[u"loccod"].AsInteger());
            TQuery pv(pedidos.Texto);
            pv.Open(pedidos.Valores);
            for (pv.First(); !pv.Eof(); pv.Next()) {
                l.Texto(pv[u"pvcod"].AsString(), 10, 1.5);
                l.Texto(pv[u"pvdlanc"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")), 10, 2);
                l.Texto(pv[u"parcod"].AsString(), 10, 3);
                // At 8 points some 15 characters fit in an inch, so 40 from 3.5 end near 6.17,
                // short of the next column at 6.5.
                l.Texto(pv[u"pardes"].AsString(), 40, 3.5);
                l.Texto(pv[u"parfan"].AsString(), 20, 6.5);
                l.Texto(numero(pv[u"valor"]), 15, 8.2);
                l.Texto(numero(pv[u"peso"]), 10, 9);
                l.Texto(pv[u"qtde_itens"].AsString(), 10, 9.6);
                l.Texto(pv[u"tcdes"].AsString(), 2, 10.5);
                l.Avancar();
            }
            // Leaves room for the rule: with the last order at 3.00, the subtotal stands at 3.34
            // and the rule at 3.255. If the page ends here, Traco breaks it and the subtotal goes
            // along to the new page.
            l.Avancar();
            l.Traco(1.5, 11);
            l.Texto(QStringLiteral("Subtotal Localidade:"), 23, 6.7);
            // Totals are read from the locality's row, and below from the route's row, not added
            // up from the printed lines; a change to one statement's conditions has to be made in
            // the others or the figures part.
            l.Texto(numero(local[u"valor"]), 35, 8.2);
            l.Texto(numero(local[u"peso"]), 20, 9);
            l.Avancar();
        }
        l.Texto(QStringLiteral("Total Rota:  "), 14, 7.3);
        l.Texto(numero(rota[u"valor"]), 15, 8.2);
        l.Texto(numero(rota[u"peso"]), 20, 9);
        l.Avancar();
        l.Texto(QString(24, u' '), 24, 0.3);
        l.Avancar();
    }
}

} // namespace tavoren
