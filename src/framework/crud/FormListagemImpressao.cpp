/*
 * Builds the listing window, a read-only heading box over a read-only grid, takes over the query
 * whose rows the grid shows, and keeps the replaceable factory that creates such windows.
 */
#include "FormListagemImpressao.h"

#include "framework/widgets/DBGrid.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// A local static is built on the first call, so a factory may be registered even before main
// starts.
TFabricaListagemImpressao& Fabrica()
{
    static TFabricaListagemImpressao f;
    return f;
}

} // namespace

TFormListagemImpressao::TFormListagemImpressao(QWidget* parent) : TFormBase(parent), DataSource1(nullptr, false)
{
    setObjectName(QStringLiteral("FormImpr"));
    setWindowTitle(QStringLiteral("Visualizar Impressão"));
    Layout = new QVBoxLayout(AreaCliente());
    RichEdit1 = new QTextEdit(AreaCliente());
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setMaximumHeight(60);
    DBGrid1 = new TDBGrid(AreaCliente());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetReadOnly(true);
    Layout->addWidget(RichEdit1);
    Layout->addWidget(DBGrid1, 1);
    resize(800, 600);
}

TFormListagemImpressao::~TFormListagemImpressao()
{
    // The grid outlives the members: it lets go of them first.
    DBGrid1->SetDataSource(nullptr);
    // m_query is declared after DataSource1 and so is destroyed first; cleared here, the source is
    // not left pointing at a query that is gone.
    DataSource1.SetDataSet(nullptr);
}

void TFormListagemImpressao::DefinirConsulta(std::unique_ptr<TQuery> Consulta)
{
    m_query = std::move(Consulta);
    DataSource1.SetDataSet(m_query.get());
    DBGrid1->SetDataSource(&DataSource1);
}

void DefinirFabricaListagemImpressao(TFabricaListagemImpressao f) { Fabrica() = std::move(f); }

std::unique_ptr<TFormListagemImpressao> CriarListagemImpressao()
{
    return Fabrica() ? Fabrica()() : std::make_unique<TFormListagemImpressao>();
}

} // namespace tavoren
