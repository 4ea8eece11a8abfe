/*
 * Sets up the branches' sales map from the sales map's parameter table, with its own report name
 * and the same opening on "Todas".
 */
#include "UnFormRelMapaVendaFilial.h"

#include "UnFormRelMapaVenda.h"

namespace tavoren {

TFormRelMapaVendaFilial::TFormRelMapaVendaFilial(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelMapaVendaFilial(), ParametrosRelatorioMapaVenda(),
                    QStringLiteral("tv_mapa_venda_filial"), {QStringLiteral("EditEmp"), QStringLiteral("EditDepp")});
    Filtros.Iniciar({{"cbSituacao", 2}});
}

} // namespace tavoren
