#pragma once
// The base of the report filter screens: the title band, the "Filtros" group, the output "Formato" and
// "&Imprimir". A screen declares its controls (its *Tela.cpp) and the table of its report's parameters - each a
// name, the control it reads and how its value is written - and the base builds the request from that table on
// each of the three roads: the desktop viewer, the report server or the print manager.
//
//     const std::vector<TParametroRelatorio> kParametros = {
//         {"P_DTQD", "cbQualquerdata", TCodificacao::SimNao}, {"P_EMP", "EditEmp", TCodificacao::Codigos}, ...};
//     MontarRelatorio(DeclaracaoFormRelCPagAberto(), kParametros);
//
// Every date picker starts at the server's date. A code edit's value is sent only as the lookup accepts it: whole
// numbers (its own, or the chosen ones of "VÁRIOS"); anything else (a pasted text) is refused with a message and
// nothing runs. A representative without the right to see others' sales has his code in the representative edit,
// locked, and the request carries his code whatever the edit holds. A screen with the product hierarchy's four code
// edits (EditDepp, EditSecp, EditCat, EditSCat, each with its "<edit>Des" and "bb<name>" button, declared without a
// lookup) gets them cascaded (TCriadorLookUpDepartamentalizacao); its table reads them as codes.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace tavoren {

class TRelatorioJasper;

enum class TCodificacao {
    Texto,        // the text; '' becomes "0" on the viewer and server, stays '' on the print manager
    TextoOuZero,  // the text, "0" when empty on every road
    Codigo,       // a code edit: its code (whole number) or "0"
    Codigos,      // a code edit with several choices: its code, or the chosen codes "1,5,7" when it shows "VÁRIOS"
    CodigoVazio,  // Codigo, but empty stays empty on the print manager
    CodigosVazio, // Codigos, but empty stays empty on the print manager
    Inteiro,      // the text as a whole number, 0 when it is none
    Contendo,     // "%text%", "0" when empty
    SimNao,       // check box: "S" / "N"
    Crescente,    // check box "Crescente": "A" / "D"
    TipoOuZero,   // check box: the row's code when checked, "0" when not
    Marca1,       // check box: "1" when checked, no line when not
    Indice,       // combo or option group: the chosen item's index
    IndiceMais1,  // the index plus one
    TabelaCodigo, // the row's code of the chosen item ('' in the row: the item's own text)
    Data,         // date picker: yyyy-mm-dd
    DataCurta,    // date picker: dd/MM/yyyy
    Usuario,      // no control: the logged-in user's code
    Representante, // the representative code edit: the user's own code when the lock is on
    RepresentanteCodigos, // the same with several choices: the user's own code, or the chosen codes as Codigos
    Marcados,     // check boxes (Controle: their names joined by ","): the codes of the checked ones joined by ","
    ItemOuNada,   // combo: the chosen item's text; no line for the first item ("Todos")
    TextoSemBrancos, // edit or combo: the text with every blank as "_" ("GRUPO NORTE" -> GRUPO_NORTE), "0" when empty
    MarcaCodigos, // check box: Codigos[0] when checked, Codigos[1] when not
    Proprio       // the screen's own value (ValorProprio: a selection grid's list, say)
};

struct TParametroRelatorio {
    const char* Nome;
    const char* Controle;
    TCodificacao Codificacao;
    QStringList Codigos = {}; // TipoOuZero: one code; TabelaCodigo: one per item
    const char* Descricao = nullptr; // Codigos: the description edit holding the chosen codes (default <edit>Des)
};

enum class TCaminhoRelatorio { Visualizador, Servidor, Gerenciador };

// A screen's filters as its report's parameters: what the family's base does with its table, for any screen (a
// report server's screen on TFormBaseRelJasper holds one too). Prepare once the controls are built.
class TFiltrosRelatorio {
public:
    // The dates from the server, the option groups on their first item, the product hierarchy cascaded, the lookups
    // of several choices, the representative lock.
    void Preparar(QWidget* Tela, const std::vector<TParametroRelatorio>& Parametros,
                  const QStringList& EscolhaMultipla = {}, const char* EditRepresentante = nullptr);
    // Controls away from their first state when the screen opens: a combo's index, an option group's item, a check
    // box (1 checked, 0 not), a spin box's value.
    void Iniciar(std::initializer_list<std::pair<const char*, int>> Estados);
    // The lines "NAME=value" in the table's order (another table when given); nothing when a filter is refused.
    std::optional<QList<QPair<QString, QString>>> Montar(TCaminhoRelatorio Caminho,
                                                         const std::vector<TParametroRelatorio>* Outra = nullptr) const;
    bool Travado() const { return m_travado; }
    // Proprio's values: nothing refuses the request (the screen has said why).
    std::function<std::optional<QString>(const TParametroRelatorio&)> ValorProprio;

private:
    QWidget* m_tela = nullptr;
    std::vector<TParametroRelatorio> m_parametros;
    QLineEdit* m_representante = nullptr;
    bool m_travado = false;
};

class TFormBaseRelFiltros : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseRelFiltros(QWidget* parent = nullptr);

    TConstrutorTela Tela{this};

    // The lines "NAME=value" of the request, in the table's order; nothing when a filter is refused (said why).
    std::optional<QList<QPair<QString, QString>>> MontarParametros(TCaminhoRelatorio Caminho) const;
    // The print manager's text: "NAME=value&NAME=value"; nothing when refused.
    std::optional<QString> TextoGerenciador() const;
    // Fills a request of the viewer or the server; false when refused.
    bool PreencherRequisicao(TRelatorioJasper& Requisicao) const;
    // The viewer's output kind from "Formato": 0 on screen, 1 PDF, 2 XLS.
    int TipoSaida() const;
    bool RepresentanteTravado() const { return Filtros.Travado(); }

    TFiltrosRelatorio Filtros;

    // "&Imprimir": the request to the desktop viewer (or the print manager when the screen names an operation).
    void bbImprimirClick();
    // Comma decimal separators typed into a value edit: the first becomes "." (12,5 -> 12.5).
    void EditValorExit();

protected:
    // Builds the declaration, the dates from the server, the lookups of several choices, the representative lock.
    void MontarRelatorio(const TDeclaracaoTela& Declaracao, const std::vector<TParametroRelatorio>& Parametros,
                         const QString& Relatorio, const QStringList& EscolhaMultipla = {},
                         const char* EditRepresentante = nullptr, const QString& OperacaoGerenciador = {});
    // The report the viewer runs, for a screen whose choice names another one.
    void DefinirRelatorio(const QString& Relatorio) { m_relatorio = Relatorio; }
    const QString& Relatorio() const { return m_relatorio; }
    // A further print button: the viewer's report with another table, or the print manager's operation when named.
    void ImprimirCom(const std::vector<TParametroRelatorio>& Parametros, const QString& Relatorio,
                     const QString& Operacao = {});
    // The data sources the declaration's grids name, before MontarRelatorio.
    QList<TConstrutorTela::TFonte> Fontes;

private:
    QString m_relatorio, m_operacao;
};

} // namespace tavoren
