/*
 * Gathers order codes into one text list, queries their cut items and turns the dialog's outcome
 * into a yes or no. Confirmar drives the sequence: Consultar opens the query, and the dialog is
 * shown only if rows came back.
 */
#include "UnFormInfoPedidoCorte.h"

namespace tavoren {

TFormInfoPedidoCorte::TFormInfoPedidoCorte(QWidget* parent)
    : TFormBase(parent),
      QInfoCorte("select pvipvcod, pviprocod, prodes, uvedes, pviqtde, pviqtdeate from pvi join pro on procod = "
                 "pviprocod join uve on uvecod = pviuvecod where pvipvcod = any(cast(string_to_array(:0, ',') as "
                 "integer[])) and pviqtde <> pviqtdeate order by pvipvcod, pviprocod"),
      DsInfoCorte(&QInfoCorte, false)
{
    QInfoCorte.Name = QStringLiteral("QInfoCorte");
    Componentes.Construir(AreaCliente(), DeclaracaoFormInfoPedidoCorte(), {{"corte", &DsInfoCorte}});
}

void TFormInfoPedidoCorte::AdicionarPedido(int Pedido)
{
    // The list starts as "0", so adding 1234 and 1240 gives "0,1234,1240"; the leading "0" spares
    // a special case for the first comma.
    m_pedidos += QLatin1Char(',') + QString::number(Pedido);
}

void TFormInfoPedidoCorte::Consultar()
{
    QInfoCorte.Close();
    // Only digits and commas make the array: a list set from elsewhere never brings anything else.
    QString lista = m_pedidos;
    lista.remove(QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    QInfoCorte.Open(lista);
}

bool TFormInfoPedidoCorte::PossuiCorte() const
{
    return QInfoCorte.Active() && !QInfoCorte.IsEmpty();
}

bool TFormInfoPedidoCorte::Confirmar()
{
    Consultar();
    if (!PossuiCorte())
        return true;
    ShowModal();
    return Resposta;
}

void TFormInfoPedidoCorte::bbSimClick()
{
    // Must be set before closing, because Confirmar returns this value as soon as ShowModal ends.
    Resposta = true;
    close();
}

void TFormInfoPedidoCorte::FormClose(TCloseAction& Action)
{
    QInfoCorte.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
