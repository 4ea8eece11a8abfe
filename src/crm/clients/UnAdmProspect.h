#pragma once
// The prospects: clients of sales area 1 that no invoice, order, purchase order, receivable or payable entry, or
// title names. Their selection is assembled from fixed pieces with every typed value bound and the order column
// taken from a fixed list by its index. Their removal runs in one transaction on the caller's connection: each
// marked prospect's client row is locked (in code order) and the test that it is still a prospect run again under
// that lock, so an order saved meanwhile keeps its client; a prospect with a valid CPF or CNPJ is only inactivated,
// any other loses its visit comments, visits, client and party rows. A failure leaves everything as it was and is
// raised naming the prospect.

#include "framework/data/ComandoSQL.h"
#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace tavoren {

class EProspect : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TFiltroProspect {
    std::optional<int> Cliente, Vendedor, VendedorAlternativo, Municipio, Grupo, Localidade, Ramo;
    QString UF;
    bool EnderecoEntrega = false;
    bool QualquerData = true;
    QDate CadastroDe, CadastroAte;
    int ComparacaoAnimais = 0; // 0 "Maior ou igual a :", 1 "Inferior a   :", 2 "Entre :"
    std::optional<double> Animais1, Animais2;
    int Documento = 0;         // 0 either, 1 "CPF", 2 "CNPJ"
    int Ordem = 1;             // index in OrdensProspects(), default "Razão"
    bool Decrescente = false;
    std::optional<int> Limite;
};

const QStringList& OrdensProspects();
TTrechoSQL SQLProspects(const TFiltroProspect& Filtro);

struct TProspect {
    int Cliente = 0;
    QString Nome, Documento;
};
// The marked prospects removed (or inactivated); how many.
int ExcluirProspects(TDatabase& Banco, QList<TProspect> Prospects);

} // namespace tavoren
