#pragma once
// What the order searches share (the order search and the counter order search): the QueryLoc they search, the
// client, load, seller and invoice filters with their code edits and "..." buttons, the status, operation and period
// filters, the seller kept to his own sales without the right to others', the search column the run remembers, and
// choosing a row re-opening the calling screen's QueryPV (:0 order, :1 company) on it. Each search keeps its own
// statement, columns, defaults and further filters.

#include "framework/search/FormL.h"
#include "framework/widgets/DeclaracaoTela.h"

#include <QCheckBox>
#include <QDateEdit>

#include <initializer_list>
#include <span>
#include <utility>

namespace tavoren {

// One column of a search's grid: result name, the expression searched and sorted, title.
struct TColunaPVBusca {
    const char* nome;
    const char* expressao;
    const char* titulo;
    unsigned busca = bcQualquerParte;
};

// The columns both searches show alike.
namespace ColunasPVBusca {
inline constexpr TColunaPVBusca Numero{"pvcod", "pvcod", "Número"};
inline constexpr TColunaPVBusca Filial{"pvempparcod", "pvempparcod", "Filial"};
inline constexpr TColunaPVBusca Lancamento{"pvcadhorario", "pvcadhorario", "Dt.Lan"};
inline constexpr TColunaPVBusca Cliente{"cliente", "par2.pardes", "Cliente"};
inline constexpr TColunaPVBusca Total{"pvvltotal", "pvvltotal", "Total"};
inline constexpr TColunaPVBusca Atendido{
    "pvvltotalate", "(select sum(pviqtdeatecar*pvivlven) from pvi where pvipvempparcod=pvempparcod and pvipvcod=pvcod)",
    "Vl.Atendido"};
inline constexpr TColunaPVBusca Cobranca{"cob", "tctdoc", "Cob"};
inline constexpr TColunaPVBusca Plano{"plpg", "plpgdes", "Pl.Pg"};
inline constexpr TColunaPVBusca Operacao{"opnf", "cast(opnftopnfcod||'-'||opnfcod||'-'||opnfesp as varchar)", "Oper"};
inline constexpr TColunaPVBusca Fantasia{"fantasia", "par2.parfan", "Fantasia"};
inline constexpr TColunaPVBusca Vendedor{"rca", "par1.pardes", "Vendedor"};
inline constexpr TColunaPVBusca Localidade{"localidade", "locdes", "Localidade"};
// A city is found from its first letters.
inline constexpr TColunaPVBusca Cidade{"cidade", "mundes", "Cidade", bcInicio};
inline constexpr TColunaPVBusca UF{"uf", "munufsigla", "UF"};
} // namespace ColunasPVBusca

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
    // The operation boxes "G", "GC" and "C" after their label; the period's label and dates; the filter group's
    // closing with "Selecionar".
    static std::vector<TItem> FiltroOperacoes();
    static std::vector<TItem> FiltroPeriodo();
    static std::vector<TItem> FimFiltros();
    // The filters built into Panel2 (then the search checks its boxes and runs PrepararFiltros).
    void ConstruirFiltros(const TDeclaracaoTela& Filtros);
    // "'00'" and the codes of the boxes checked, for an "in (...)" list of the search's own codes.
    static QString CodigosMarcados(std::initializer_list<std::pair<QCheckBox*, const char*>> Caixas);
    // " and <column> = :n" for each code edit filled, its digits bound as the next value.
    static void FiltrarCodigos(QString& Condicao, QVariantList& Valores,
                               std::initializer_list<std::pair<QLineEdit*, const char*>> Filtros);
    // A row's colour by the text of its status column (black for any other; none while nothing is found).
    QColor CorSituacao(int Linha, const char16_t* Campo,
                       std::initializer_list<std::pair<const char*, QColor>> Cores);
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
