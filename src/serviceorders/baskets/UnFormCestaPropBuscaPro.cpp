/*
 * Lists up to 50 products with stock and price for the proposal's book, client, plan and
 * collection type, and keeps the code of the one chosen. The constructor does nearly all the work:
 * it builds the grid, ties the incremental search to it and opens the query with the pricing terms
 * received. The caller gets mrOk once a product is chosen.
 */
#include "UnFormCestaPropBuscaPro.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

namespace tavoren {

TFormCestaPropBuscaPro::TFormCestaPropBuscaPro(const TPrecoPropostaBusca& Preco, QWidget* parent)
    : TFormBase(parent), DsLoc(&QueryLoc, false)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"vlven", u"vlvenunit", u"percdesc"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCestaPropBuscaPro(), {{"loc", &DsLoc}});
    setWindowTitle(QStringLiteral("Busca Produto"));
    Busca = TBuscaIncrementalGrade::LigarEscolha(DBGridB, QueryLoc, StatusBar1, {.ManterOrdem = true},
                                                 [this] { DBGridBDblClick(); });
    // In this order, on rows with stock: a promotion, a gift campaign, a flexible discount; no stock otherwise.
    DBGridB->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int, TColumn& coluna,
                                       bool selecionada) {
        // Reads from the row being painted, which need not be the current one.
        const auto valor = [&](const char16_t* c) { return QueryLoc.RecordValue(linha, QueryLoc[c].Index()); };
        QColor cor = palette().color(QPalette::WindowText);
        if (valor(u"estdisp").toDouble() <= 0)
            cor = QColor(0x80, 0, 0);
        else if (valor(u"promocao").toInt() >= 1)
            cor = QColor(0, 0x80, 0);
        else if (valor(u"campanha").toInt() > 0)
            cor = QColor(0, 0x80, 0x80);
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, cor);
    };
    // Stock is counted in whole packages: 100 units less 10 reserved, 5 blocked, 3 pending and 2
    // divergent leave 80, and a multiple of 12 gives 6. A multiple of 0 yields null, which is
    // drawn as no stock. A product has one row for each package it is sold in, and one without a
    // price is still listed, with the price blank.
    const QString sql = QStringLiteral(
        "select procod, prodes, uvedes, uvecod, proembmaster, trunc((estqtde - estqtderes - estqtdebloq - estqtdepend "
        "- estqtdediverg) / nullif(uvemult, 0)) as estdisp, round(fprvlven, 2) as vlven, round(fprvlven, 2) / "
        "nullif(uvedivunit, 0) as vlvenunit, fprpercdesc as percdesc, coalesce(fprpromcod, 0) as promocao, "
        "coalesce((select brindeibrindecod from brinde join brindei on brindeibrindecod = brindecod where "
        "now()::date between brindedtini::date and brindedtfim::date and brindeiprocod = procod order by 1 limit 1), "
        "0) as campanha from pro join est on estprocod = procod join uve on uveprocod = procod and uvedispven = 'S' "
        "left join f_preco(:p1, :p2, :p3, :p4, :p5, null, null) on fprprocod = procod and fprembcod = uvecod where "
        "estempparcod = :p6 and estforalinha <> 'S' and cast(prodes as varchar(30)) like :0 order by prodes limit 50");
    // The values fill :p1 to :p6 in this order, so moving one changes which argument f_preco
    // receives; the :0 is left to the typed search.
    Busca->Abrir(sql, {Preco.Livro, Sessao().Usuario, Preco.Cliente, Preco.Plano, Preco.Cobranca, Sessao().Empresa});
    Busca->SelecionarColuna(1);
    // Its taskbar button flashes while it is open.
    auto* pisca = new QTimer(this);
    // Qt ignores the alert while the window is active, so it shows only when the user is
    // elsewhere. The timer belongs to the dialog and ends with it.
    connect(pisca, &QTimer::timeout, this, [this] { QApplication::alert(this); });
    pisca->start(300);
}

void TFormCestaPropBuscaPro::DBGridBDblClick()
{
    if (QueryLoc.Active() && !QueryLoc.IsEmpty())
        m_escolhido = QueryLoc[u"procod"].AsInteger();
    // With no row to choose the code is still 0, and the dialog closes as cancelled.
    SetModalResult(m_escolhido > 0 ? mrOk : mrCancel);
    close();
}

} // namespace tavoren
