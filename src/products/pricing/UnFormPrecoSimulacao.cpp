/*
 * Prices a product's packagings in eight payment columns with one built SQL statement and shows
 * the rows in a grid, in this dialog or in a box inside a pricing screen. Both ways end in
 * AbrirSimulacaoEmbalagens, which opens the query and then titles the price columns from its first
 * row. The dialog takes the base from an edit, the box from a price field of the screen's current
 * row. The names preco1..8 and coldes1..8 tie SQL, money declaration and grids together, so they
 * must change together.
 */
#include "UnFormPrecoSimulacao.h"

#include "framework/data/EventosTexto.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace tavoren {

namespace {

// Column N's title and factor: the first payment plan of kind 'P' standing in that column.
QString ColunasPagamento()
{
    QStringList colunas;
    for (int n = 1; n <= 8; ++n) {
        // Ordering by plpgcod with limit 1 keeps this a scalar subquery: two plans in one column
        // would otherwise make the statement fail. The lowest code wins.
        const QString plano = QStringLiteral("from plpg where plpgtipo = 'P' and plpgcol = %1 order by plpgcod limit 1").arg(n);
        // With no plan the subquery gives null, so the column's price becomes null too; a plan
        // whose factor is 0 or null gives 1 and leaves the price as it is. A factor of 1.05 turns
        // 100 into 105.
        colunas << QStringLiteral("(select 'C%1 - ' || lpad(coalesce(plpgpzmedio, 0)::text, 2, '0') %2) as coldes%1, "
                                  "(select case when plpgpercfin > 0 then plpgpercfin else 1 end %2) as percfincol%1")
                       .arg(n)
                       .arg(plano);
    }
    return colunas.join(QStringLiteral(", "));
}

QString Precos()
{
    QStringList precos;
    for (int n = 1; n <= 8; ++n)
        precos << QStringLiteral("coldes%1, preco * percfincol%1 as preco%1").arg(n);
    return precos.join(QStringLiteral(", "));
}

const TDeclaracaoTela& DeclaracaoFormPrecoSimulacao()
{
    static const TDeclaracaoTela d = [] {
        static const char* const campos[] = {"preco1", "preco2", "preco3", "preco4",
                                             "preco5", "preco6", "preco7", "preco8"};
        static const char* const titulos[] = {"Preço 1", "Preço 2", "Preço 3", "Preço 4",
                                              "Preço 5", "Preço 6", "Preço 7", "Preço 8"};
        std::vector<TItem> t{Tela("FormPrecoSimulacao", "Simulação de Preço [v15.03.10.01]").Dimensoes(900, 360),
                             Grupo("GroupBoxProduto", "Dados do Produto"),
                             Edit("EditLPCod", "Livro").SomenteLeitura(), Edit("EditLPDes").SomenteLeitura().Colunas(3),
                             Linha(),
                             Edit("EditProCod", "Produto").SomenteLeitura(),
                             Edit("EditProDes", "Descrição").SomenteLeitura().Colunas(3), Linha(),
                             Edit("EditPrecoBase", "Preço Base").Em(&TFormPrecoSimulacao::EditPrecoBase), Fim(),
                             Linha(), Grupo("GroupBoxSimulacao", "Simulação").Esticada()};
        t.push_back(Grade("DBGridSim", "sim",
                          {{"uvedes", "Embalagem", 140}, {"uvemult", "Mult", 50}, {campos[0], titulos[0], 80},
                           {campos[1], titulos[1], 80}, {campos[2], titulos[2], 80}, {campos[3], titulos[3], 80},
                           {campos[4], titulos[4], 80}, {campos[5], titulos[5], 80}, {campos[6], titulos[6], 80},
                           {campos[7], titulos[7], 80}})
                        .Em(&TFormPrecoSimulacao::DBGridSim));
        t.push_back(Fim());
        return TDeclaracaoTela(std::move(t));
    }();
    return d;
}

} // namespace

// Three nested selects, because an alias can't be used at the level that defines it: the inner one
// names preco, the middle one derives precounit, markup and the plan columns, the outer one
// multiplies. A price of 100 over a cost of 80 gives a markup of 25.00; a zero or null uvedivunit
// counts as 1. The four-argument arg() fills the markers in one pass, so a percent sign inside
// Preco or Origem is left alone.
QString SQLPrecosColunasPagamento(const QString& Preco, const QString& Origem)
{
    return QStringLiteral("select lpcod, lpdes, procod, prodes, uvecod, uvedes, uvemult, preco, precounit, markup, %1 "
                          "from (select lpcod, lpdes, procod, prodes, uvecod, uvedes, uvemult, preco, "
                          "preco / coalesce(nullif(uvedivunit, 0), 1) as precounit, "
                          "case when estcustocompra > 0 then round((preco - estcustocompra) / estcustocompra * 100, 2) "
                          "else 0 end as markup, %2 "
                          "from (select lpcod, lpdes, procod, prodes, uvecod, uvedes, uvemult, uvedivunit, estcustocompra, "
                          "%3 as preco from %4) e) s order by procod, uvemult")
        .arg(Precos(), ColunasPagamento(), Preco, Origem);
}

// With base 10, a multiplier of 12 and a difference of -5, the price is 120 * 0.95 = 114. The
// joins are inner, so without a matching stock row for the book the result is empty.
QString SQLSimulacaoEmbalagens()
{
    return SQLPrecosColunasPagamento(QStringLiteral("f_arredondar((:0 * uvemult) * (1 + uvepercdifpreco / 100), 4)"),
                                     QStringLiteral("pro join uve on uveprocod = procod and uvedispven = 'S' "
                                                    "join lp on lpcod = :1 join est on procod = estprocod and "
                                                    "lpempparcod = estempparcod where procod = :2"));
}

QStringList DinheiroSimulacaoEmbalagens()
{
    QStringList precos{QStringLiteral("preco"), QStringLiteral("precounit")};
    for (int n = 1; n <= 8; ++n)
        precos << QStringLiteral("preco%1").arg(n);
    return precos;
}

TFormPrecoSimulacao::TFormPrecoSimulacao(QWidget* parent)
    : QDialog(parent),
      QuerySim(SQLSimulacaoEmbalagens()),
      DsSim(&QuerySim, false), Tela(this)
{
    setObjectName("FormPrecoSimulacao");
    QuerySim.DeclararDinheiro(DinheiroSimulacaoEmbalagens());
    setWindowTitle(QStringLiteral("Simulação de Preço [v15.03.10.01]"));
    auto* area = new QWidget(this);
    Tela.Construir(area, DeclaracaoFormPrecoSimulacao(), {{"sim", &DsSim}});
    (new QVBoxLayout(this))->addWidget(area);
    resize(900, 360);
    TCompCtrl::Create(EditPrecoBase)->FiltrarNumerico();
}

void TFormPrecoSimulacao::AtualizarSimulacao()
{
    AbrirSimulacaoEmbalagens(QuerySim, *DBGridSim, ConverterTextoNumero(EditPrecoBase->text()), Livro, Produto);
    // Runs after the opening because the read-only edits are filled from the result's first row;
    // with no row they are cleared, so the last product's data doesn't stay.
    const auto texto = [this](const char* nome, const char* campo) {
        if (auto* e = findChild<QLineEdit*>(QLatin1String(nome)))
            e->setText(QuerySim.IsEmpty() ? QString() : QuerySim[QString::fromLatin1(campo)].AsString());
    };
    texto("EditLPCod", "lpcod");
    texto("EditLPDes", "lpdes");
    texto("EditProCod", "procod");
    texto("EditProDes", "prodes");
}

void AlternarSimulacaoEmbalagens(QWidget* Grupo, QAbstractButton* Botao)
{
    // isHidden asks for the box's own flag; isVisible would also be false while a parent, such as
    // an unselected tab page, is hidden.
    const bool abrir = Grupo->isHidden();
    Grupo->setVisible(abrir);
    Botao->setText(QString::fromLatin1(abrir ? "Fechar" : "Abrir") + QStringLiteral(" Simulação (F1)"));
}

void AtualizarSimulacaoEmbalagens(QWidget* Grupo, const TDataSet& Linha, TQuery& Sim, TDBGrid& Grade)
{
    // A hidden box costs no query, so after showing it this has to be called again to fill the
    // grid.
    if (!Grupo || Grupo->isHidden() || !Linha.Active() || Linha.IsEmpty())
        return;
    // In the order of the rgPrecoBase options; a new option needs its field here and a wider clamp
    // below.
    static const char* const kBases[] = {"precovlvendaatual", "precovlvendafuturo", "vlvendaideal"};
    const auto* base = Grupo->findChild<QWidget*>(QStringLiteral("rgPrecoBase"));
    const int escolha = std::clamp(base ? base->property("ItemIndex").toInt() : 0, 0, 2);
    AbrirSimulacaoEmbalagens(Sim, Grade, Linha[kBases[escolha]].AsFloat(), Linha["lpcod"].AsInteger(),
                             Linha["procod"].AsInteger());
}

void MostrarSimulacaoPreco(QWidget* Pai, const TDataSet& Linha)
{
    if (Linha["procod"].AsInteger() <= 0)
        return;
    TFormPrecoSimulacao s(Pai);
    // The base passes through text with two places and is parsed back in AtualizarSimulacao, so
    // 12.3456 is simulated as 12.35.
    s.EditPrecoBase->setText(FormatFloat(QStringLiteral("#,##0.00"), Linha["precovlvendaatual"].AsFloat()));
    s.Livro = Linha["lpcod"].AsInteger();
    s.Produto = Linha["procod"].AsInteger();
    s.AtualizarSimulacao();
    ProvedorRespostas().ExecutarModal(s);
}

void AbrirSimulacaoEmbalagens(TQuery& Sim, TDBGrid& Grade, double Base, int Livro, int Produto)
{
    Sim.Close();
    Sim.SetParams(QVariantList{Base, Livro, Produto});
    Sim.Open();
    // The markup with two places beside the prices (declared money, DinheiroSimulacaoEmbalagens); the multiplier as
    // it is.
    Sim["markup"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    // Needs the open query. The plan subqueries don't depend on the packaging, so the first row's
    // titles hold for the whole result.
    TitularColunasPagamento(Sim, Grade);
}

void TitularColunasPagamento(const TDataSet& Precos, TDBGrid& Grade)
{
    if (!Precos.Active() || Precos.IsEmpty())
        return; // the columns keep their titles
    for (int n = 1; n <= 8; ++n)
        if (TColumn* c = Grade.ColumnByFieldName(QStringLiteral("preco%1").arg(n)))
            c->SetTitleCaption(Precos[QStringLiteral("coldes%1").arg(n)].AsString());
}

void TFormPrecoSimulacao::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        AbrirAjudaF1(this, 0);
        return;
    }
    // Enter is consumed here, since QDialog would press its default button with it. In the base
    // price it recalculates and selects the text, so the next number typed replaces it; elsewhere
    // it moves the focus on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (EditPrecoBase->hasFocus()) {
            AtualizarSimulacao();
            EditPrecoBase->selectAll();
        } else {
            focusNextChild();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavoren
