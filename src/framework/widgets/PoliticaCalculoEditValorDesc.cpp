/*
 * Tells whether the user changed the sale value or the percent by comparing the number in the edit
 * now with the one it held on entry. The constructor chains an entry handler onto both edits, and
 * each handler stores its edit's number. The two queries only read these stored numbers, so they
 * mean something once the edit has been entered; until then they compare against 0.
 */
#include "PoliticaCalculoEditValorDesc.h"

#include "EventosControle.h"
#include "framework/data/EventosTexto.h"

#include <QLineEdit>
#include <QPointer>

namespace tavoren {

TPoliticaCalculoEditValorDesc::TPoliticaCalculoEditValorDesc(QLineEdit* ValorProduto, QLineEdit* ValorVenda,
                                                             QLineEdit* PercentualDesconto, QObject* parent)
    : QObject(parent ? parent : ValorVenda)
    , m_valorProduto(ValorProduto)
    , m_valorVenda(ValorVenda)
    , m_percentual(PercentualDesconto)
{
    // The edits may outlive this object (another parent): their former handlers then run alone.
    QPointer<TPoliticaCalculoEditValorDesc> eu(this);
    // The former handler is kept twice: the member copy serves while this object lives, the copy
    // inside the lambda after it is gone.
    TEventosControle* venda = TEventosControle::De(m_valorVenda);
    m_entrarValorVendaAnterior = venda->OnEnter;
    venda->OnEnter = [eu, anterior = venda->OnEnter](QWidget* sender) {
        if (eu)
            eu->EntrarValorVenda(sender);
        else if (anterior)
            anterior(sender);
    };
    TEventosControle* percentual = TEventosControle::De(m_percentual);
    m_entrarPercentualAnterior = percentual->OnEnter;
    percentual->OnEnter = [eu, anterior = percentual->OnEnter](QWidget* sender) {
        if (eu)
            eu->EntrarPercentual(sender);
        else if (anterior)
            anterior(sender);
    };
}

void TPoliticaCalculoEditValorDesc::EntrarValorVenda(QWidget* Sender)
{
    if (m_entrarValorVendaAnterior)
        m_entrarValorVendaAnterior(Sender);
    // Read after the former handler, so a text which that handler rewrites counts as the starting
    // value, not as a change.
    m_valorVendaEntrada = ConverterTextoNumero(m_valorVenda->text());
}

void TPoliticaCalculoEditValorDesc::EntrarPercentual(QWidget* Sender)
{
    if (m_entrarPercentualAnterior)
        m_entrarPercentualAnterior(Sender);
    m_percentualEntrada = ConverterTextoNumero(m_percentual->text());
}

void TPoliticaCalculoEditValorDesc::PreencherVazios()
{
    if (m_valorVenda->text().isEmpty())
        m_valorVenda->setText(QStringLiteral("0"));
    if (m_percentual->text().isEmpty())
        m_percentual->setText(QStringLiteral("0"));
}

bool TPoliticaCalculoEditValorDesc::ValorVendaAlterado()
{
    // Clearing the edit counts as a change to zero: entered at 10 and emptied, it becomes "0", and
    // 0 differs from 10.
    PreencherVazios();
    return ConverterTextoNumero(m_valorProduto->text()) > 0
        && ConverterTextoNumero(m_valorVenda->text()) != m_valorVendaEntrada;
}

bool TPoliticaCalculoEditValorDesc::PercentualAlterado()
{
    PreencherVazios();
    // With a product value of 0 the answer is false whatever the percent. The stored number is not
    // moved here, so asking again gives the same answer until the edit is entered again.
    return ConverterTextoNumero(m_valorProduto->text()) > 0
        && ConverterTextoNumero(m_percentual->text()) != m_percentualEntrada;
}

} // namespace tavoren
