#pragma once
// The mailing: the clients chosen by the screen's criteria (SQLMalaDireta) and their address labels drawn on a
// sheet of labels (confgetiq). The statement is assembled from fixed pieces; every value typed on the screen is a
// bound parameter and the order column comes from a fixed list by its index. Clients are common to every company,
// so no company condition applies.
//
// Labels: five lines per client (name, trade name, street, district, "city-UF postcode"), each cut or padded to the
// sheet's characters per line, in the sheet's font at 10 points, at the label's corner inside its margins, one line
// height below the other. Printing starts at the label the position names and leaves it on the next free label.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace tavoren {

struct TFiltroMalaDireta {
    std::optional<int> Localidade, Area, Vendedor, VendedorAlternativo, Municipio, Ramo, Grupo, Cliente;
    QString UF;
    bool EnderecoEntrega = false;    // "Endereço de Entrega"; else the registration address
    std::optional<int> Dia, Mes;     // birthday: day 1..31 as typed, month 1..12
    bool QualquerData = true;        // the last purchase in any period
    QDate De, Ate;
    int Ordem = 0;                   // index in OrdensMalaDireta()
    bool Decrescente = false;
};

// "Código", "Razão", "Data Ult. Compra", "Município", "UF".
const QStringList& OrdensMalaDireta();

TTrechoSQL SQLMalaDireta(const TFiltroMalaDireta& Filtro);

// "Dia" as typed: empty is no day; a whole number is the day; anything else is refused (nullopt in Valido).
struct TDiaTexto {
    bool Valido = true;
    std::optional<int> Dia;
};
TDiaTexto LerDiaAniversario(const QString& Texto);

// A sheet of labels as the mailing prints it (confgetiq; lengths in centimetres).
struct TFolhaMalaDireta {
    QString Papel, Fonte;
    double MargemSuperior = 0, MargemEsquerda = 0, Largura = 0, Altura = 0, MargemSuperiorEtiqueta = 0,
           MargemEsquerdaEtiqueta = 0;
    int Caracteres = 0, Linhas = 0, Colunas = 0; // characters per line; labels per column and per row of a sheet
};
TFolhaMalaDireta LerFolhaMalaDireta(int Layout);

// The label of the next print, counted from 0.
struct TPosicaoEtiqueta {
    int Linha = 0, Coluna = 0;
};

struct TEtiquetaCliente {
    QString Razao, Fantasia, Rua, Bairro, Municipio, UF, CEP;
};

// The five lines of a label, each in a field of `Caracteres` characters.
QStringList LinhasEtiqueta(const TEtiquetaCliente& Cliente, int Caracteres);

// Draws the labels from `Posicao` on (which ends on the next free label) on a device of `PorCm` units a centimetre;
// `NovaPagina` is called when a sheet is full and more labels follow. A sheet of 0 rows or columns draws nothing.
void DesenharEtiquetas(QPainter& Pintor, double PorCm, const TFolhaMalaDireta& Folha,
                       const std::vector<TEtiquetaCliente>& Clientes, TPosicaoEtiqueta& Posicao,
                       const std::function<void()>& NovaPagina);

} // namespace tavoren
