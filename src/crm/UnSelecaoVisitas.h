#pragma once
// The two statements of the visit maintenance screen ("Selecionar"): the visits and the clients chosen by the
// commercial, geographic, purchase and visit criteria. The statements are assembled from fixed pieces; every value
// typed on the screen (codes, state, dates, numbers, the row limit) is a bound parameter, and the order column is
// taken from the screen's list of orders by its index, never from text.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace tavoren {

// "Maior ou igual a :", "Inferior a   :", "Entre :".
enum class TComparacaoFaixa { MaiorOuIgual, Inferior, Entre };

struct TFaixaNumero {
    TComparacaoFaixa Comparacao = TComparacaoFaixa::MaiorOuIgual;
    std::optional<double> Primeiro, Segundo; // typed (a typed text that is no number reads as 0)
};

struct TPeriodo {
    bool QualquerData = true;
    QDate De, Ate;
};

struct TFiltroManVisitas {
    // Cliente
    std::optional<int> Cliente, Vendedor, VendedorAlternativo, Grupo, Area, Localidade, Ramo, Municipio;
    QString UF;
    bool EnderecoEntrega = false; // "Endereço de Entrega"; else the registration address
    bool SemVisitaAberta = false;
    TFaixaNumero Animais;
    int OrdemClientes = 2; // index in OrdensClientes(), default "Razão"
    bool ClientesDecrescente = false;
    std::optional<int> Limite;
    // Acumulado de Compras
    TPeriodo UltimaCompra;
    TFaixaNumero ValorAcumulado;
    // Visita
    int PeriodoVisita = 0; // 0 "Dt. Lançamento", 1 "Dt. Agendamento", 2 "Dt. Realização"
    TPeriodo Visita;
    int Situacao = 2;      // 0 "Pendentes", 1 "Realizadas", 2 "Todas"
    int Tipo = 0;          // 0 "Todos", 1 "Normal", 2 "Retorno", 3 "Pós Venda"
    std::optional<int> QtdeRealizadas;
    std::optional<int> VendedorVisita;
    int OrdemVisitas = 5;  // index in OrdensVisitas(), default "Razão"
    bool VisitasDecrescente = false;
    int Empresa = 0;       // the logged-in company: the visit's order is looked for in it
};

// The items of the two "Ordenar" lists, in their order.
const QStringList& OrdensVisitas();
const QStringList& OrdensClientes();

TTrechoSQL SQLVisitasManutencao(const TFiltroManVisitas& Filtro);
// The rescheduling screen's list: the open visits only, with a mark column "check" first; the visit group's seller,
// situation and count of realised visits take no part.
TTrechoSQL SQLVisitasReagendamento(const TFiltroManVisitas& Filtro);
TTrechoSQL SQLClientesManutencao(const TFiltroManVisitas& Filtro);

} // namespace tavoren
