/*
 * Builds a report's filter controls from its definition's text and sends their values to the
 * viewer. MontarFiltros must come before tbGerarClick, which takes the report file from the loaded
 * definition; AbrirRelatorio calls it with the stored text.
 */
#include "UnFormFiltroJasperArquivo.h"

#include "UnDMRelatorio.h"
#include "UnRelatorioJasper.h"

#include <QGroupBox>

namespace tavoren {

TFormFiltroJasperArquivo::TFormFiltroJasperArquivo(QWidget* parent) : TFormBase(parent)
{
    Tela.Construir(AreaCliente(), DeclaracaoFormFiltroJasperArquivo());
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("rgFormato_1")))
        b->setChecked(true);
}

TFormFiltroJasperArquivo::~TFormFiltroJasperArquivo() = default;

void TFormFiltroJasperArquivo::MontarFiltros(const QString& Definicao)
{
    // The old controls go before Carregar replaces the items they read. If it throws, m_criador
    // stays null, which tbGerarClick allows for.
    m_criador.reset();
    m_dados.Carregar(Definicao);
    m_criador = std::make_unique<TCriadorFiltrosJasper>(this, Panel2);
    m_criador->CriarFiltros(m_dados);
    m_criador->Montar();
    adjustSize();
}

void TFormFiltroJasperArquivo::AbrirRelatorio(int Codigo, const QString& Descricao)
{
    setWindowTitle(Descricao);
    if (PanelTitulo)
        PanelTitulo->setText(Descricao);
    MontarFiltros(TDMXMLRelatorio::CarregarXMLRelatorio(dbkuo(), Codigo));
}

void TFormFiltroJasperArquivo::tbGerarClick()
{
    TRelatorioVisualizador r(m_dados.Jasper);
    if (m_criador)
        for (const TFJParamValor& p : m_criador->ObterValores())
            r.AdicionarParametro(p.Nome, p.Valor);
    const auto* g = findChild<QGroupBox*>(QStringLiteral("rgFormato"));
    // A missing group or a negative index counts as 0, the first option, "Visualizar".
    r.Executar(g ? qMax(0, g->property("ItemIndex").toInt()) : 0);
}

void TFormFiltroJasperArquivo::tbSairClick()
{
    close();
}

} // namespace tavoren
