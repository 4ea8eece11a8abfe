#pragma once
// The statements of the freight bill searches: the entry screen's search (TFormCTEBusca, one kind of bill) and the
// stand-alone consultation (TFormConsultaCFrete, every company and kind). Every typed value is bound
// (FiltrosConsulta.h); a period takes whole days.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>

namespace tavoren {

struct TFiltroBuscaCFrete {
    QString Tipo = QStringLiteral("E"); // the entry screen's own kind: "E" incoming, "S" outgoing
    bool QualquerData = false;
    bool PorEmissao = false;           // the period on the issue date, else on the launch date
    QDate De, Ate;
    QString Parceiro, Conhecimento, Nota, Valor, Empresa; // as typed; Valor an amount ("1.234,56")
};

// The search's list, newest bill first. Throws std::runtime_error with the message for the user when a code or the
// value is not a number.
TTrechoSQL SQLBuscaCFrete(const TFiltroBuscaCFrete& Filtro);

struct TFiltroConsultaCFrete {
    bool QualquerData = false;
    bool PorEmissao = false;
    QDate De, Ate;
    QString Operacao, Fornecedor, Remetente, CFOP, Numero, Serie, SubSerie; // as typed
    int ModoValor = 0;                 // the value range of the invoices' value (CondicaoFaixaValor)
    QString Valor1, Valor2;
    int Ordem = 0;                     // "Dt. Lançamento", "Dt. Emissão", "Número", "Valor"
    bool Crescente = true;
};

// The consultation's list. A bill without a sender is listed too (the sender is joined left). Throws
// std::runtime_error as SQLBuscaCFrete.
TTrechoSQL SQLConsultaCFrete(const TFiltroConsultaCFrete& Filtro);

} // namespace tavoren
