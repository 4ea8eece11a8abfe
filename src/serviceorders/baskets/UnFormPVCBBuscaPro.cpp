/*
 * Offers the products an order may take and hands the chosen row back through Escolhido. The
 * caller fills Empresa, Representante, Cliente, Plano and Cobranca before showing the dialog,
 * because FormShow runs Selecionar with them at once. Selecionar either opens QueryPro through
 * Busca or answers with the reason it did not. The grid then paints its rows from QueryPro, and
 * DBGridProDblClick copies the current record into m_escolhido and sets the modal result.
 */
#include "UnFormPVCBBuscaPro.h"

#include "UnCabecalhoPedidoCesta.h"
#include "UnRegistroPedidoCesta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QColor>

namespace tavoren {

TFormPVCBBuscaPro::TFormPVCBBuscaPro(QWidget* parent) : TFormBase(parent), DsPro(&QueryPro, false)
{
    QueryPro.Name = QStringLiteral("QueryPro");
    // Runs after each opening, so the formats are set again whenever Selecionar reads a new list.
    QueryPro.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"vlven", u"vlvenunit", u"percdesc"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    // Has to come before the lines below: the declaration's Em fills DBGridPro, and the legend
    // finds its labels by name. The key "pro" is the one the grid's declaration names as its
    // source.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVCBBuscaPro(), {{"pro", &DsPro}});
    setWindowTitle(QStringLiteral("Busca Produto"));
    // The legend in the colours of the rows.
    const std::pair<const char*, const char*> legenda[] = {{"LabelBrinde", "blue"}, {"LabelSemEstoque", "maroon"},
                                                          {"LabelFlex", "palette(window-text)"},
                                                          {"LabelPromocao", "green"}, {"LabelCampanha", "teal"}};
    for (const auto& [nome, cor] : legenda)
        if (auto* l = Componentes.Controle<QWidget>(QLatin1String(nome)))
            l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(cor)));
    // A choice made through the search ends in DBGridProDblClick, the one place that fills
    // m_escolhido.
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridPro, QueryPro, StatusBar1, {}, [this] { DBGridProDblClick(); });
    DBGridPro->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int, TColumn& coluna,
                                         bool selecionada) {
        // Reads by the number of the painted row, not from the current record, so each row gets
        // its own colour whatever row is selected.
        const auto campo = [&](const char16_t* nome) { return QueryPro.RecordValue(linha, QueryPro[nome].Index()); };
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada,
                                CorLinha(campo(u"estdisp").toDouble(), campo(u"promocao").toInt(),
                                         campo(u"campanha").toInt()));
    };
}

QColor TFormPVCBBuscaPro::CorLinha(double Estoque, int Promocao, int Campanha)
{
    // The order of the tests is the priority: stock 0 with promotion 5 is maroon, stock 3 with
    // promotion 5 and campaign 9 is green, stock 3 with campaign 9 alone is teal. A null estdisp,
    // which a zero uvemult gives, reads as 0 and so is maroon too.
    if (Estoque <= 0)
        return QColor(128, 0, 0);
    if (Promocao > 0)
        return QColor(0, 128, 0);
    if (Campanha > 0)
        return QColor(0, 128, 128);
    return QColor(Qt::black);
}

// Returns the refusal instead of showing it, so the caller decides how to present it. The plan is
// checked before the collection type, so with both absent only the plan is asked for.
QString TFormPVCBBuscaPro::Selecionar()
{
    // Without them the price function has nothing to price by: refused here, not by the server.
    if (Plano <= 0)
        return QStringLiteral("Informe o plano de pagamento do pedido.");
    if (Cobranca <= 0)
        return QStringLiteral("Informe o tipo de cobrança do pedido.");
    // Looked up at each call from the client and company, so the prices follow the values the
    // order has now.
    const int livro = LivroClienteCesta(dbkuo(), Cliente, Empresa);
    // A rep with a product restriction finds only his products, as he does by code.
    const QString restricao = FiltroProdutosRCA(dbkuo(), Representante, QStringLiteral(":p7"));
    // The values are bound by position, :p1 to :p6, and a seventh goes in only when the
    // restriction text that uses :p7 is present. The typed text takes :0. Stock is counted in
    // whole packagings: 100 in stock less 10 reserved and 5 pending leaves 85, and with a uvemult
    // of 12 trunc gives 7. The nullif calls turn a zero divisor into a null result instead of a
    // division error.
    Busca->Abrir(
        QStringLiteral(
            "select procod, cast(prodes as varchar(100)) as prodes, uvedes, uveun, uvecod, proembmaster, "
            "trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult,0)) as estdisp, "
            "round(fprvlven,2) as vlven, round(fprvlven,2)/cast(nullif(uvedivunit,0) as numeric) as vlvenunit, "
            "fprpercdesc as percdesc, fprpromcod as promocao, (select brindeibrindecod from brinde join brindei on "
            "brindecod=brindeibrindecod where date(now()) between date(brindedtini) and date(brindedtfim) and "
            "brindeiprocod=procod limit 1) as campanha, 0 as brinde from pro join est on estprocod = procod "
            "join uve on uveprocod = procod and uvedispven='S' left join app on appcod = estappcod "
            "join f_preco(:p1, :p2, :p3, :p4, :p5) as preco on procod=fprprocod and uvecod=fprembcod "
            "where estempparcod = :p6 and cast(prodes as varchar(60)) like :0%1 order by prodes limit 100")
            .arg(restricao),
        restricao.isEmpty() ? QVariantList{livro, Representante, Cliente, Plano, Cobranca, Empresa}
                            : QVariantList{livro, Representante, Cliente, Plano, Cobranca, Empresa, Representante});
    return {};
}

void TFormPVCBBuscaPro::FormShow()
{
    // The base class shows first, so a refusal message appears over a dialog that is already set
    // up.
    TFormBase::FormShow();
    const QString recusa = Selecionar();
    if (!recusa.isEmpty())
        MostrarMensagem(recusa, tmAdvertencia);
}

void TFormPVCBBuscaPro::DBGridProDblClick()
{
    // On a closed or empty query nothing is copied, and Produto keeps the value it had.
    if (QueryPro.Active() && !QueryPro.IsEmpty()) {
        m_escolhido.Produto = QueryPro[u"procod"].AsInteger();
        m_escolhido.Embalagem = QueryPro[u"uvecod"].AsInteger();
        m_escolhido.Descricao = QueryPro[u"prodes"].AsString().trimmed();
        m_escolhido.DescricaoEmbalagem = QueryPro[u"uvedes"].AsString().trimmed();
        m_escolhido.Unidade = QueryPro[u"uveun"].AsString().trimmed();
        m_escolhido.Master = QueryPro[u"proembmaster"].AsString().trimmed();
    }
    // The product code decides the result: with none chosen it is still 0, and the caller gets
    // mrCancel.
    SetModalResult(m_escolhido.Produto > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
