#pragma once
// The print data module: report projects of the folder "RAV" beside the program, run with the company's standard
// header parameters (Data, EmpDes, EmpEndereco, EmpFone, EmpCNPJ, EmpIE) and then the caller's, in order - a
// caller's parameter of the same name takes the standard one's place. No project layouts come with the program, so
// a project prints as an A4 listing PDF: its title, the company's logo, the parameters and, when the caller hands
// them, the rows of a dataset; the PDF is shown by the desktop's viewer. One module lives for the run (DMImpressao).

#include "framework/data/DataSet.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QPageSize;
class QPainter;
class QPdfWriter;
class QSizeF;

namespace tavoren {

class TPdfTexto;

class TDMImpressao : public QObject {
    Q_OBJECT
public:
    using TParametros = QList<QPair<QString, QString>>;

    // What a run did: the project, its file under RAV, every parameter it set (standard ones first) and the PDF.
    struct TExecucao {
        QString Projeto;
        QString ArquivoProjeto;
        TParametros Parametros;
        int QuantidadePadrao = 0; // the standard ones at the start of Parametros
        QString Pdf;
        int Linhas = 0;        // rows of the dataset printed
        int LinhasDetalhe = 0; // rows of the detail dataset printed, under all of them
        QStringList Conexoes;  // the names of the datasets the project read, the main one first
        QString Parametro(const QString& Nome) const;
    };

    // Runs the project `Arquivo` ("RelMotSintetico.RAV") with the pairs Nomes[i] = Valores[i] (walked over the
    // length of Nomes; a missing value is ''). `Dados`: the rows the project lists (none: the parameters only).
    // `Detalhe`: a second dataset that follows the current row of `Dados` (its after-scroll reopens it, as a grid of
    // the items of the current note): its rows are listed under each row of `Dados`.
    void ExecutarProjetoRave(const QString& Arquivo, const QStringList& Nomes, const QStringList& Valores,
                             TDataSet* Dados = nullptr, TDataSet* Detalhe = nullptr);
    // A project whose page the program draws itself: `Desenho` paints the PDF (A4, 72 points an inch) from the
    // run's parameters (standard ones first); `Linhas` is what the run reports as rows printed.
    using TDesenhoProjeto = std::function<void(QPdfWriter& Pdf, QPainter& Pintor, const TExecucao& Execucao)>;
    void ExecutarProjetoRave(const QString& Arquivo, const QStringList& Nomes, const QStringList& Valores,
                             const TDesenhoProjeto& Desenho, int Linhas);

    // A report the program draws on A4 pages itself (portrait unless `Paisagem`, no margins, positions measured from
    // the paper's top-left corner), shown by the viewer like the projects; `Relatorio` names the PDF. No header
    // parameters are read. False, and nothing shown, when the PDF could not be written (its output not produced).
    using TDesenhoRelatorio = std::function<void(QPdfWriter& Pdf, QPainter& Pintor)>;
    bool ExecutarRelatorioA4(const QString& Relatorio, const TDesenhoRelatorio& Desenho, bool Paisagem = false);
    // The same on the paper given, portrait, at `Resolucao` dots an inch (254: 100 a centimetre).
    bool ExecutarRelatorioPapel(const QString& Relatorio, const QPageSize& Papel, int Resolucao,
                                const TDesenhoRelatorio& Desenho);

    // A report of texts and rules alone on pages of `Pagina` points, written by TPdfTexto (reports/PdfTexto.h) as
    // `Desenho` draws it and shown like the others.
    bool ExecutarRelatorioTexto(const QString& Relatorio, const QSizeF& Pagina,
                                const std::function<void(TPdfTexto& Pdf)>& Desenho);

    const TExecucao& UltimaExecucao() const { return m_ultima; }

    // Shows the PDF of a run; by default the desktop's viewer. Tests put their own.
    std::function<void(const QString& Pdf)> Visualizador;

private:
    bool executarPagina(const QString& Relatorio, const QPageSize& Papel, bool Paisagem, int Resolucao,
                        const TDesenhoRelatorio& Desenho);
    TExecucao novaExecucao(const QString& Relatorio) const;
    void mostrar(const TExecucao& Execucao);
    TParametros ParametrosPadrao() const;
    void Executar(const QString& Arquivo, const QStringList& Nomes, const QStringList& Valores,
                  const std::function<void(const TExecucao&, const QString& Logo)>& Pintar,
                  const std::function<int()>& Linhas, const std::function<void(TExecucao&)>& Completar = {});
    // Draws the run's PDF; returns the detail rows printed.
    int Desenhar(const TExecucao& Execucao, TDataSet* Dados, TDataSet* Detalhe, const QString& Logo);

    TExecucao m_ultima;
};

TDMImpressao& DMImpressao();

// Where and when a page is printed: the logged-in company's city, ", " and the server's clock in words by `Formato`
// ("dd 'de' MMMM 'de' yyyy").
QString LocalEDataImpressao(const QString& Formato);
// The company header the projects take as "Vorizira1" to "Vorizira4": the logged-in company's name; "CNPJ:" and its
// masked number with "  Inscr.Est.:" and its state registration; street, district, city-state; postal code, phone
// and fax. A company whose city is not registered yet still gets its name and numbers.
QStringList CabecalhoVorizira();

} // namespace tavoren
