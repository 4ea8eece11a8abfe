#pragma once
// What the invoice layouts read and print alike, beside the engine (FormularioTexto.h): the readers of a position
// table's rows (a column of the invoice, the client, the item or the carrier as text, as money "#,##0.00", by a
// number mask or as a date; the run's and the layout's values; the number as "000000"; the marks and the
// conditions the layouts ask) and the shapes of the blocks they print alike (the entry/exit mark, the lines of the
// taxes and of the totals, the stars of a continued form). A layout file holds its own table of positions - each
// row's line, column, width and alignment, or the positions a shape takes - and what is truly its own.

#include "FormularioTexto.h"

#include <array>
#include <initializer_list>

namespace tavoren {

using TLeitorFormulario = std::function<QString(const TNotaFormulario&)>;

// The short names the layouts' position tables are written with.
namespace campos {
using B = TBlocoFormulario;
using N = const TNotaFormulario&;
inline constexpr int M = kMesmaLinha;
} // namespace campos

// ---- a column of the invoice being printed ----------------------------------------------------------------------

// As text: of the invoice list, the client, the item, the carrier; a value of the run or the layout by its name
// (TNotaFormulario::Valores).
TLeitorFormulario DaNota(const char* Coluna);
TLeitorFormulario DoCliente(const char* Coluna);
TLeitorFormulario DoItem(const char* Coluna);
TLeitorFormulario DaTransportadora(const char* Coluna);
TLeitorFormulario DosValores(const char* Nome);
// Money "#,##0.00" (an empty column prints nothing), a number mask ("000000", "#000"), a date "dd/MM/yyyy".
TLeitorFormulario DinheiroDaNota(const char* Coluna);
TLeitorFormulario DinheiroDoItem(const char* Coluna);
TLeitorFormulario MascaraDaNota(const char* Coluna, const char* Mascara);
TLeitorFormulario MascaraDoItem(const char* Coluna, const char* Mascara);
TLeitorFormulario DataDaNota(const char* Coluna);
// A value by a number mask (FormatFloat of its number).
TLeitorFormulario MascaraDosValores(const char* Nome, const char* Mascara);
// The same read inside a row's own expression.
QString TextoValorNota(const TNotaFormulario& Nota, const char* Nome);
QString MascaraValorNota(const TNotaFormulario& Nota, const char* Nome, const char* Mascara);
QString DinheiroNota(const TNotaFormulario& Nota, const char* Coluna);
// A text of its own; `Quantidade` stars.
TLeitorFormulario Fixo(const QString& Texto);
TLeitorFormulario Estrelas(int Quantidade);
// `Rotulo` before what `Leitor` reads ("Car.: " + the load).
TLeitorFormulario Rotulado(const QString& Rotulo, TLeitorFormulario Leitor);

// ---- what the layouts print alike ------------------------------------------------------------------------------

QString NumeroNota(const TNotaFormulario& Nota);      // nfnum as "000000"
QString NumeroSerieNota(const TNotaFormulario& Nota); // "000123-1"
QString ClienteNota(const TNotaFormulario& Nota);     // "name - code" (pardes, cliparcod)
QString FantasiaNota(const TNotaFormulario& Nota);    // "trade name - code" (parfan, cliparcod)
QString DocumentoClienteNota(const TNotaFormulario& Nota);       // the client's CPF or CNPJ masked
QString DocumentoTransportadoraNota(const TNotaFormulario& Nota); // the carrier's, none without one
QString EnderecoTransportadoraNota(const TNotaFormulario& Nota);  // "street, district"
QString RuaEBairroTransportadoraNota(const TNotaFormulario& Nota); // "street district"
QString HoraNota(const TNotaFormulario& Nota);        // the run's print time
QString QuantidadeNota(const TNotaFormulario& Nota);  // the quantity of the item lines printed, "#,##0.00"

// `Rotulo` and the invoice the invoice returns ("Dev.NF:000123-1"); the order's seller and mobile ("Vendedor: " +
// "name - Cel.: phone", the values pardes and parcel).
TLeitorFormulario DevolvidaNota(const QString& Rotulo);
TLeitorFormulario VendedorNota(const QString& Rotulo);
// The continuation mark: `Antes` stars, " Continua ", `Depois` stars.
QString MarcaContinua(int Antes, int Depois = 6);

bool EntradaNota(const TNotaFormulario& Nota);        // an entry operation (opnfnat 'E')
bool SaidaNota(const TNotaFormulario& Nota);          // any other
bool ComCargaNota(const TNotaFormulario& Nota);       // on a load (nfpvcarcod)
bool SemCargaNota(const TNotaFormulario& Nota);
bool ComDevolucaoNota(const TNotaFormulario& Nota);   // returning an invoice (nfdevnum)
bool ComTransportadoraNota(const TNotaFormulario& Nota); // a carrier row (parcod)
bool ComParcelasNota(const TNotaFormulario& Nota);

// ---- the shapes of the blocks ----------------------------------------------------------------------------------

// Where a field of a shape stands: its column and width.
struct TPosicaoCampo {
    int Coluna;
    int Largura;
};

// The "X" of the entry/exit mark in the header: right-aligned for an entry, left for an exit.
std::vector<TCampoFormulario> MarcaEntradaSaida(int Linha, int Coluna, int Largura, bool Cortar = true);
// The taxes' line (ICMS base and value, ST base and value, products total) and the totals' line (freight,
// insurance, other expenses, IPI, invoice total), each money right-aligned and cut at its position (five).
std::vector<TCampoFormulario> ImpostosNota(TBlocoFormulario Bloco, int Linha, std::initializer_list<TPosicaoCampo> Posicoes);
std::vector<TCampoFormulario> TotaisNota(TBlocoFormulario Bloco, int Linha, std::initializer_list<TPosicaoCampo> Posicoes);
// A line of `Largura` stars at each of `Linhas` (kLinhaSeguinte: one under the line before), where a continued
// form's totals would be.
std::vector<TCampoFormulario> EstrelasNasLinhas(TBlocoFormulario Bloco, std::initializer_list<int> Linhas, int Coluna,
                                                int Largura);

// ---- the statements several layouts read ----------------------------------------------------------------------

// The client (a party that is not a client: its own address) with its contact, delivery hours and Saturday
// delivery ("sabado" 'SIM'/'NAO'); :0 nfparcod.
QString SQLClienteContatoNota();
// The items at their sold value (nfivt the sold value times the quantity, vun the stored unit value), ordered by
// description; :0..:3 nfnum, nfserie, nfparcod, nfempparcod.
QString SQLItensVendidosNota();

// The rows of several parts in order.
std::vector<TCampoFormulario> JuntarCampos(std::initializer_list<std::vector<TCampoFormulario>> Partes);

} // namespace tavoren
