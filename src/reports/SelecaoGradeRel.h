#pragma once
// The selection grid of a report filter screen (the consolidated separation map and production order): a query of
// the screen's rows whose first column "check" the user marks with a double click ("X", again a blank), kept in the
// query's cache only - nothing is ever written. "&Selecionar" reads it again from the screen's dates ("Qualquer
// Data" drops them) and company code, every row unmarked; the marked codes go to the report as the family's "grid
// list": "0", then "," and each marked row's code in the grid's order (12 and 15 give 0,12,15).
//
//     TSelecaoGradeRel Selecao{this, {"select cast('' as char(1)) as check, carcod, pardes, carcadhorario from car "
//                                     "join par on carmotparcod = parcod", "carcadhorario", "carempparcod",
//                                     "carcod", "Selecione ao menos um Carregamento."}};

#include "framework/data/DataSet.h"

#include <optional>

class QWidget;

namespace tavoren {

class TSelecaoGradeRel {
public:
    struct TDefinicao {
        const char* Cabeca;        // the select and its from/join, with or without its own where
        const char* ColunaData;    // the date the range applies to
        const char* ColunaEmpresa; // the company's column
        const char* Chave;         // the code sent for a marked row; the order of the grid
        const char* MensagemVazia; // said when nothing is marked
    };
    TSelecaoGradeRel(QWidget* Tela, TDefinicao Definicao);

    TQuery Query;
    TDataSource Fonte{&Query, false};

    // "&Selecionar": reads Dti, Dtf, cbQualquerData and EditEmp of the screen. A company edit that holds no whole
    // number is refused with a message and the grid kept.
    void Selecionar();
    // The grid's double click: the current row marked or unmarked.
    void Alternar();
    // The marked rows' list; nothing (and the message said) when none is marked or nothing was selected.
    std::optional<QString> Lista() const;

private:
    QWidget* m_tela;
    TDefinicao m_def;
};

} // namespace tavoren
