#pragma once
// "Sugestão de Preço" (key "formsugestao_preco", the main window's dashboard link): the entry invoices of a period
// and, for the chosen one, each item's price in a price book given its entry cost, the book's freight, the price
// record's commission and margin, the taxes and the company's fixed expenses, beside the current and future prices;
// the items whose entry cost moved by at least the percentage typed are drawn red. The screen only reads: nothing is
// written and no invoice changes status (the invoices' marks stay in the screen's cache).

#include "UnImpressaoSugestaoPreco.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// What an item's suggestion is computed from (percentages in percent; an empty value is 0).
struct TEntradaSugestaoPreco {
    double CustoEntrada = 0;   // nficustoreal
    double CustoAtual = 0;     // estcustoreal
    double PercFrete = 0, PercComissao = 0, AliqICMS = 0, AliqIPI = 0, AliqPis = 0, AliqCofins = 0;
    double PercDespFixa = 0, MargemIdeal = 0;
    double PrecoFuturo = 0, PrecoAtual = 0;
    double PercDestaque = 0;   // "Destacar diferença de custo maior que (%)"
};

struct TSugestaoPreco {
    double PercFederal = 0;                 // PIS + COFINS + IPI
    std::optional<double> PrecoMargemZero;  // none when the percentages reach 100
    std::optional<double> PrecoIdeal;
    double MargemFutura = 0, MargemAtual = 0;
    bool Destacar = false;
};

// The suggestion of one item. The direction of the cost's change is read on both costs rounded to cents (a tie to
// the even digit), the percentage on the costs as they are: a rise measured on the entry cost, a fall on the current
// one; equal cents never highlight.
TSugestaoPreco CalcularSugestaoPreco(const TEntradaSugestaoPreco& e);

class TFormSugestao_Preco : public TFormBase, public ITipoImpressora {
    Q_OBJECT
public:
    explicit TFormSugestao_Preco(QWidget* parent = nullptr);

    TQuery QueryNF, QueryNFI, QueryParcelas, QueryNFOD;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Tela;
    TDBGrid *DBGridNF = nullptr, *DBGridNFI = nullptr;
    QCheckBox* CheckSomente = nullptr;
    QDateEdit *Dinicio = nullptr, *Dfim = nullptr;
    QLineEdit *EditForCod = nullptr, *EditForDes = nullptr, *EditLPCod = nullptr, *EditLPDes = nullptr;
    QLineEdit* EditPerc = nullptr;
    // The printer type the printer dialog writes for the printouts ("MATRICIAL" or "JATO"; empty until chosen).
    QString TipoImpressora;
    void DefinirTipoImpressora(const QString& Tipo) override { TipoImpressora = Tipo; }
    // The period of the last selection, for the printouts.
    QDate DataInicial, DataFinal;

    void tbSelecionarClick();
    void tbImprimirClick();
    void tbSairClick() { close(); }
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    bool ValidarFiltros();
    // The marked invoices as the printouts show them, walked in the list's order (each one's items, installments
    // and other documents read as the screen shows them), and the heading of the run.
    QList<TNotaSugestaoImpressao> NotasImpressao();
    TCabecalhoSugestaoImpressao CabecalhoImpressao() const;
    TTrechoSQL SQLNotas() const;

private:
    void AbrirItens();
    TGridCustomizado* m_marcacao = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormSugestao_Preco();

} // namespace tavoren
