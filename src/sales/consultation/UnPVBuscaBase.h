#pragma once
// What the order searches share (the order search and the counter order search): the QueryLoc they search, the
// client, load, seller and invoice filters with their code edits and "..." buttons, the status, operation and period
// filters, the seller kept to his own sales without the right to others', the search column the run remembers, and
// choosing a row re-opening the calling screen's QueryPV (:0 order, :1 company) on it. Each search keeps its own
// statement, columns, defaults and further filters.

#include "DeclaracaoTela.h"
#include "FormL.h"

#include <QCheckBox>
#include <QDateEdit>

#include <span>

namespace tavoren {

// One column of a search's grid: result name, the expression searched and sorted, title.
struct TColunaPVBusca {
    const char* nome;
    const char* expressao;
    const char* titulo;
    unsigned busca = bcQualquerParte;
};

// What a run remembers from one search to the next.
struct TMemoriaPVBusca {
    int coluna = 0;
    TTipoBusca tipo = TTipoBusca::tbNumero;
};

class TFormPVBuscaBase : public TFormPesquisa {
    Q_OBJECT
public:
    ~TFormPVBuscaBase() override;

    TQuery QueryLoc;
    TQuery& Consulta() override { return QueryLoc; }

    QLineEdit *EditDev = nullptr, *EditDevDes = nullptr, *EditDevFan = nullptr, *EditCarCod = nullptr,
              *EditCarMotDes = nullptr, *EditRca = nullptr, *EditRcaDes = nullptr, *EditNota = nullptr;
    QAbstractButton *bbDev = nullptr, *bbCar = nullptr, *bbRCA = nullptr;
    QCheckBox *cbAP = nullptr, *cbAA = nullptr, *cbMP = nullptr, *cbMT = nullptr, *cbFT = nullptr, *CBG = nullptr,
              *CBGC = nullptr, *CBC = nullptr, *cbBloq = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;

    int ColunaBusca() const override;

    // Rebuilds the statement under the filters and opens it on the search column.
    virtual void Selecionar() = 0;
    void DBGridBDblClick() override;
    void EditDevExit();
    void EditCarCodExit();
    void EditRcaExit();
    void bbDevClick();
    void bbCarClick();
    void bbRCAClick();
    void EditNotaExit();

    void FormShow() override;

protected:
    // The client and seller lists of the "..." buttons differ between the searches.
    TFormPVBuscaBase(const QString& titulo, TQuery& QueryPV, TMemoriaPVBusca& memoria, const char* clienteLista,
                     const char* vendedorLista);

    void GuardarColunaBusca(int coluna) override;
    // The grid's columns, and the same columns as the search statement takes them.
    void AdicionarColunas(std::span<const TColunaPVBusca> colunas);
    static QList<TColunaBusca> ColunasBusca(std::span<const TColunaPVBusca> colunas);
    // The filter group's opening and its client, load, seller and invoice lines; each search goes on after "Nota".
    static std::vector<TItem> FiltrosComuns();
    // Once the filters are built: the code edits take digits only, the remembered search kind, the seller restriction
    // and the last seven days.
    void PrepararFiltros();
    // Opens the search on the column (its result name given), newest first, and makes it the search column.
    void AbrirBusca(TConsultaBusca& busca, int coluna, const QString& nome);

private:
    void validar(QLineEdit* codigo, const QList<QWidget*>& descricoes, const char* sqlCodigo, const char* sqlLista,
                 bool pesquisar);

    TQuery& m_queryPV;
    TMemoriaPVBusca& m_memoria;
    const char* m_clienteLista;
    const char* m_vendedorLista;
    QString m_codigos[3]; // client, load, seller as last validated
};

} // namespace tavoren
