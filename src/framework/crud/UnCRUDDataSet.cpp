/*
 * Makes a CRUD screen follow its main data source by putting its own handlers on the dataset's
 * scroll and the source's state change. Creating the controller fixes the source; initialising
 * opens the dataset, then hooks both events. Scrolls and state changes then meet in one function
 * that picks the screen state, until the destructor unhooks them.
 */
#include "UnCRUDDataSet.h"

#include "framework/data/FormatoNumero.h"

#include <QLabel>

namespace tavoren {

TFormCRUDDataSet::TFormCRUDDataSet(QWidget* parent)
    : TFormBaseCRUD(parent)
{
}

TFormCRUDDataSet::~TFormCRUDDataSet()
{
    // The hooked lambdas capture this object, so the earlier handlers must be back before its
    // members go.
    Desligar();
}

std::unique_ptr<TControleCRUD> TFormCRUDDataSet::CriarControleCRUD()
{
    m_fonte = GetDataSourcePrincipal();
    return std::make_unique<TControleCRUD>(m_fonte);
}

void TFormCRUDDataSet::AoInicializar()
{
    if (Controle())
        Controle()->Abrir();
    if (!m_fonte || !m_fonte->DataSet())
        return;
    m_dataSet = m_fonte->DataSet();
    m_aposRolarAnterior = m_dataSet->AfterScroll;
    // Hooked after the opening above, whose own scroll therefore does not reach AposRolar.
    m_dataSet->AfterScroll = [this](TDataSet& ds) { AposRolar(ds); };
    m_estadoAnterior = m_fonte->OnStateChange;
    m_fonte->OnStateChange = [this](TDataSource& fonte) { EstadoMudou(fonte); };
    m_ligado = true;
}

void TFormCRUDDataSet::Desligar()
{
    if (!m_ligado)
        return;
    m_ligado = false;
    if (m_fonte) {
        m_fonte->OnStateChange = m_estadoAnterior;
        // The raw pointer is touched only while the source still holds that dataset.
        if (m_fonte->DataSet() == m_dataSet && m_dataSet)
            m_dataSet->AfterScroll = m_aposRolarAnterior;
    }
}

void TFormCRUDDataSet::FormShow()
{
    const bool primeira = Controle() == nullptr;
    TFormBaseCRUD::FormShow();
    // The first show opened the dataset while initialising; later shows open it again.
    if (!primeira && Controle())
        Controle()->Abrir();
}

void TFormCRUDDataSet::AposRolar(TDataSet& ds)
{
    if (m_aposRolarAnterior)
        m_aposRolarAnterior(ds);
    if (EstadoCRUD1->aoMudarDeRegistro)
        EstadoCRUD1->aoMudarDeRegistro(ds);
    if (auto* painel = findChild<QLabel*>(QStringLiteral("PanelCodigo")); painel && ds.FieldCount() > 0) {
        const TField& f = ds.Fields(0);
        const QString formato = f.DisplayFormat().isEmpty() ? QStringLiteral("0") : f.DisplayFormat();
        painel->setText(QStringLiteral(" Código => ") + FormatFloat(formato, f.AsInteger()));
    }
    // The state is applied again on a scroll, so the source's earlier OnStateChange runs then as
    // well.
    if (m_fonte)
        EstadoMudou(*m_fonte);
}

void TFormCRUDDataSet::EstadoMudou(TDataSource& fonte)
{
    if (&fonte == m_fonte.data() && m_estadoAnterior)
        m_estadoAnterior(fonte);
    // Repeated notices in insert or edit change nothing once the screen is in that state; browse
    // calls IrParaConsulta each time, and a state not listed leaves the screen as it was.
    switch (fonte.State()) {
    case TDataSetState::dsInsert:
        // A refused new record taken up again keeps what the clerk typed beside its fields too.
        if (estadoAtual() != TEstadoTela::tetInsercao)
            fonte.DataSet() && fonte.DataSet()->InsercaoRetomada() ? MudarEstado(TEstadoTela::tetInsercao)
                                                                  : IrParaInsercao();
        break;
    case TDataSetState::dsEdit:
        if (estadoAtual() != TEstadoTela::tetAlteracao)
            IrParaAlteracao();
        break;
    case TDataSetState::dsBrowse:
        IrParaConsulta();
        break;
    default:
        break;
    }
}

} // namespace tavoren
