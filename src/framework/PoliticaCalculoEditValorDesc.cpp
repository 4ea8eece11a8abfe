/*
 * Tells whether the sale value or the discount percentage was changed since the user entered its
 * edit. Entering an edit stores its number. ValorVendaAlterado and PercentualAlterado then compare
 * the present number with the stored one.
 */
#include "PoliticaCalculoEditValorDesc.h"

#include "EventosControle.h"
#include "EventosTexto.h"

#include <QLineEdit>
#include <QPointer>

namespace tavoren {

namespace {

// Replaces the edit's OnEnter by one that runs the former handler, then `depois`.
void EncadearEntrada(QLineEdit* edit, std::function<void()> depois)
{
    TEventosControle* ev = TEventosControle::De(edit);
    TNotifyEvent anterior = ev->OnEnter;
    // The former handler runs first, so a text it changes is what gets stored.
    ev->OnEnter = [anterior, depois = std::move(depois)](QWidget* sender) {
        if (anterior)
            anterior(sender);
        depois();
    };
}

} // namespace

TPoliticaCalculoEditValorDesc::TPoliticaCalculoEditValorDesc(QLineEdit* ValorProduto, QLineEdit* ValorVenda,
                                                             QLineEdit* PercentualDesconto, QObject* parent)
    : QObject(parent ? parent : ValorVenda)
    , m_valorProduto(ValorProduto)
    , m_valorVenda(ValorVenda)
    , m_percentual(PercentualDesconto)
{
    // The handlers belong to the edits, which may outlive this object; the QPointer is null by
    // then and nothing is stored.
    QPointer<TPoliticaCalculoEditValorDesc> eu(this);
    EncadearEntrada(m_valorVenda, [eu] {
        if (eu)
            eu->m_valorVendaEntrada = ConverterTextoNumero(eu->m_valorVenda->text());
    });
    EncadearEntrada(m_percentual, [eu] {
        if (eu)
            eu->m_percentualEntrada = ConverterTextoNumero(eu->m_percentual->text());
    });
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
    PreencherVazios();
    // A product value of 0 or less gives false whatever was typed. Above that, 10 on entry and 12
    // now gives true, 10 again gives false.
    return ConverterTextoNumero(m_valorProduto->text()) > 0
        && ConverterTextoNumero(m_valorVenda->text()) != m_valorVendaEntrada;
}

bool TPoliticaCalculoEditValorDesc::PercentualAlterado()
{
    PreencherVazios();
    return ConverterTextoNumero(m_valorProduto->text()) > 0
        && ConverterTextoNumero(m_percentual->text()) != m_percentualEntrada;
}

} // namespace tavoren
