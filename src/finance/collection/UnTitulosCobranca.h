#pragma once
// What the screens that hand open titles on to someone else (the bordereau, the portfolio move) share: the list's
// columns and the filters of their "Filtro" group, every value bound; and the reading of a code typed in a filter.

#include "framework/data/ComandoSQL.h"
#include "framework/widgets/DeclaracaoTela.h"

#include <QDate>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

#include <functional>

namespace tavoren {

class TDBGrid;
class TGridCustomizado;
class TQuery;

struct TFiltroTitulosCobranca {
    bool Receber = true;       // 'CRC','CRO'; else 'CPF','CPO'
    int Empresa = 0;
    int Situacao = 0;          // "Todos os Títulos", "Aguardando Baixa", "Aguardando Compensação", "Antecipados",
                               // "Devolvidos Reapresentáveis", "Em Custódia"
    bool QualquerData = false;
    int TipoData = 1;          // "Dt. Lançamento", "Dt. Vencimento"
    QDate Inicio, Fim;
    std::optional<int> Cobranca, Cliente, Carteira;
    QString Documento, NotaFiscal, NossoNumero, Valor; // contained in the column's text
    QString Observacao, ObservacaoBoleto;              // contained, upper case
};

// The columns of the lists, up to and including "where ": a title without an account is listed, so that marking
// it says why it cannot go. `valor_pag` is the value less the settlement discount plus, with `JurosDoDia`, the
// interest the title owes today (f_calc_juros), else its settlement interest (docjurosb).
QString SQLColunasTitulosCobranca(bool JurosDoDia);
// The open titles (no settlement date) of the direction and company under the filters, after "where ", without
// the order.
TTrechoSQL SQLCondicoesTitulosCobranca(const TFiltroTitulosCobranca& Filtro);

// The filters as the screen's "Filtro" group shows them (EditDoc, EditNF, EditNN, EditValor, ComboSituacao,
// CBQData, ComboData, DTPVenc1, DTPVenc2 and, where there, EditObs and EditObsBol); direction, company and the
// codes are the caller's.
TFiltroTitulosCobranca LerFiltroTitulosCobranca(const QWidget* Tela);

// The legend of the title colours ("Legenda - Situação:"), the lines of a panel.
std::vector<TItem> LegendaSituacaoTitulos();

// The list's grid: read only, rows coloured by status, a double click or the space bar toggles the current title
// (`Alternar`), the check column's title marks all (`MarcarTodos`), another title searches its column ("Busca de
// Documentos"). Returns the search helper, owned by the grid.
TGridCustomizado* LigarGradeTitulosCobranca(TDBGrid* Grade, TQuery& Lista, std::function<void()> Alternar,
                                            std::function<void()> MarcarTodos);

// A code typed in a filter: unset when empty; false when it is no number.
bool LerCodigoFiltro(const QLineEdit* Edit, std::optional<int>& Codigo);
// The code typed in an edit; 0 when empty or no number.
int CodigoDigitado(const QLineEdit* Edit);

// The filters the lists of receivables to act on share (anticipation, card reconciliation, portfolio transfer): the
// period on a date column (none without `ColunaData`), the invoice and document numbers contained, the debtor, the
// client group (cliente_grupo joined) and the collection type by code (0: no condition).
struct TFiltroComumTitulos {
    const char* ColunaData = nullptr;
    QDate Inicio, Fim;
    QString NotaFiscal, Documento;
    int Cliente = 0, Grupo = 0, Cobranca = 0;
};
// Those conditions, each beginning " and ", every value bound.
TTrechoSQL SQLFiltroComumTitulos(const TFiltroComumTitulos& Filtro);
// The shared filters out of a screen's own filter struct, which names them alike.
template <class F> TFiltroComumTitulos FiltroComumDe(const F& f, const char* ColunaData)
{
    return {ColunaData, f.Inicio, f.Fim, f.NotaFiscal, f.Documento, f.Cliente, f.Grupo, f.Cobranca};
}

// Esc on a screen over a list of titles: it closes at once while nothing is listed, otherwise after "Deseja
// realmente desistir da operação?" (Yes). True when the key was Esc, which is then taken.
bool SairListaTitulos(QWidget* Tela, int& Key, const TQuery& Lista);

} // namespace tavoren
