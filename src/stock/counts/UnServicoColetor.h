#pragma once
// The collector count by barcode: a user's collection (contagem) of a company and its scanned lines (contagemi),
// each written at once in a transaction of its own. Nothing else reads them and they move no stock. A user works on
// one open collection ("AB") per company at a time; finishing ("FE") stamps its end and keeps its start.

#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

// Refused with the text the user reads.
class TRecusaColeta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The user's open collection in the company (0 when none) and its number of lines.
struct TColetaAberta {
    int Codigo = 0;
    int Itens = 0;
};
TColetaAberta ColetaAberta(TDatabase& Banco, int Empresa, int Usuario);
// A new open collection of the user in the company, started now (server time): its code.
int IniciarColeta(TDatabase& Banco, int Empresa, int Usuario);
// The collection's status ("AB", "FE"; empty when there is none).
QString StatusColeta(TDatabase& Banco, int Coleta);

// The product a barcode identifies: only the barcode of a product's main packaging does (Produto 0 otherwise).
struct TProdutoColetado {
    int Produto = 0;
    QString Descricao, RestoDescricao; // the description, and its part from character 35 on
    int Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 0;
};
TProdutoColetado IdentificarCodigoBarras(TDatabase& Banco, const QString& CodigoBarras);

// The whole quantity a typed text holds: an empty text is 1 (the screen offers it); anything but a whole number
// above zero is refused ("A quantidade deve ser um número inteiro maior que zero.").
int QuantidadeColetada(const QString& Texto);

// One scanned line of an open collection (refused when it is not open any more), written at once. The number of
// lines of the collection after it.
int GravarItemColeta(TDatabase& Banco, int Coleta, const QString& CodigoBarras, const TProdutoColetado& Produto,
                     int Quantidade);

// Whether the collection has lines.
bool ColetaTemItens(TDatabase& Banco, int Coleta);
// An open collection with lines finished ("FE", its end stamped now, its start kept), under its row's lock.
void FinalizarColeta(TDatabase& Banco, int Coleta);
// An open collection without lines deleted, under its row's lock.
void CancelarColeta(TDatabase& Banco, int Coleta);

} // namespace tavoren
