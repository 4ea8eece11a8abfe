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
    Representante // the representative code edit: the user's own code when the lock is on
};

struct TParametroRelatorio {
    const char* Nome;
    const char* Controle;
    TCodificacao Codificacao;
    QStringList Codigos = {}; // TipoOuZero: one code; TabelaCodigo: one per item
    const char* Descricao = nullptr; // Codigos: the description edit holding the chosen codes (default <edit>Des)
};

enum class TCaminhoRelatorio { Visualizador, Servidor, Gerenciador };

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
    bool RepresentanteTravado() const { return m_travado; }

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

private:
    std::vector<TParametroRelatorio> m_parametros;
    QString m_relatorio, m_operacao;
    QLineEdit* m_representante = nullptr;
    bool m_travado = false;
};

} // namespace tavoren
