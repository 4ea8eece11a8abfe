#pragma once
// What the screens that make an invoice from a sale invoice's items share: the customer return (TFormDevNF) and
// the future sale's delivery (TFormVendFut). The document's rows stay in memory until its save writes them
// (QueryDev, its items QueryNFIDev and their lots QueryNfiLoteDev) beside the sale's (QueryNFV, QueryNFIV,
// QueryNFILoteV). The quantity grid: each item and lot shows what of the sale remains (qtde_restante, each screen
// counting it its own way), only the quantities the screen names are typed, no row is added or deleted by the
// user, and the lots shown are the highlighted item's; the items' total follows their rows in the status bar.
// Novo builds the document from the sale ("Total": what remains of each item and lot; "Parcial": nothing, the
// user types the quantities); the buttons follow the state and the user's rights. Each screen keeps its chooser,
// its checks, its save and what it shows of a stored document. Layout parts: UnBaseNotaVendaTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <utility>
#include <vector>

namespace tavoren {

class TFormBaseNotaVenda : public TFormBase {
    Q_OBJECT
public:
    ~TFormBaseNotaVenda() override;

    TQuery QueryDev, QueryNFIDev, QueryNfiLoteDev, QueryNFV, QueryNFIV, QueryNFILoteV;
    TDataSource DsDev, DSNFIDev, DsNfiLotesDev, DSNFV;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbImprimir = nullptr, *tbSair = nullptr, *bbOpnf = nullptr;
    QLabel* PanelTitulo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditPardes = nullptr, *EditOPNFDes = nullptr, *DBEditOPNFCod = nullptr;
    QPlainTextEdit* Mobs = nullptr;
    QGroupBox* GroupBoxLotes = nullptr;
    TDBGrid *DBGridNFIDev = nullptr, *DBGridNfiLotes = nullptr;

    // Set while the screen itself fills rows; clear while the user works.
    bool Preenchendo = false;
    QString StatusOperacaoVenda;
    QString ObservacaoCarregada;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // Novo and Buscar: the chooser in mode 'N' (a new document) or 'L' (a stored one).
    void tbNovoClick();
    void tbBuscarClick();
    virtual void tbGravarClick() = 0;
    virtual void tbExcluirClick() = 0;
    virtual void tbImprimirClick() = 0;
    void tbSairClick();
    // The buttons and what may be typed, by the state of the document.
    virtual void DsDevStateChange();
    virtual void QueryDevAfterScroll() = 0;
    void QueryNFIDevAfterScroll();
    // Leaving the first tab asks for the operation first.
    virtual void PageControl1Change(int Pagina) = 0;

protected:
    // The quantities' display format; whether the sale invoice is read with its party only (a join, not a left join).
    TFormBaseNotaVenda(QWidget* parent, const char* FormatoQuantidade, bool ParceiroObrigatorio);
    // Once the components are built: the controls found, the lots hidden, only the columns named typed.
    void PrepararGrades(const QStringList& ColunasItem, const QStringList& ColunasLote);
    // The last of the construction: the tab and state handlers, the user's rights, the first tab.
    void Concluir();

    virtual void AbrirSelecaoNota(QChar Modo) = 0;
    virtual void QueryNFIDevBeforePost(TDataSet& d) = 0;
    virtual void QueryNfiLoteDevBeforePost(TDataSet& d) = 0;
    // A quantity typed: the item's CFOP for the document's operation (a refusal aborts).
    virtual void QueryNFIDevnfiqtdeValidate(TField& Campo) = 0;
    // What of the sale's item (product and packaging), or lot, remains for a document of this kind.
    virtual double RestanteItem(int Produto, int Embalagem) const = 0;
    virtual double RestanteLote(int Produto, int Embalagem, int Lote) const = 0;

    // How a document takes its header and rows from the sale.
    struct TCopiaVenda {
        std::vector<std::pair<const char*, const char*>> Cabecalho; // a sale column, the document's
        const char* Referencia;                                     // the observation's opening words
        std::vector<const char*> ColunasItem;                       // the item columns copied as they are
    };
    // A stored document shown, with the sale it was made from (its code in the document's `ColunaVenda`).
    void MostrarNota(int Nota, const char* ColunaVenda);
    // The new document from the sale at QueryNFV (the sale's party, a coupon's the company; the dates now; the
    // user), the observation's line naming the sale, its items and lots; `Escolha` 0 ("Total") fills what remains.
    // A refusal of an item's CFOP stops at that item, the rows so far kept.
    void MontarDaVenda(int Escolha, const TCopiaVenda& Copia);
    // The message of an item whose operation and sale give it no return CFOP.
    static QString MensagemCFOP();
    // A quantity refused: the grid's `Campo` column selected, the message shown, the post aborted.
    [[noreturn]] static void RecusarQuantidade(TDBGrid* Grade, const char* Campo, const QString& Mensagem);

    // An item's and a lot's description, the sale's quantity, what of it remains and the item's value.
    void QueryNFIDevCalcFields(TDataSet& d);
    void QueryNfiLoteDevCalcFields(TDataSet& d);
    // The sale shown (0 none) and the stored document shown (0 while a new one is built or none is shown).
    int venda() const;
    int nota() const;
    bool m_inserir = false, m_excluir = false;
};

// The layout's parts both screens show alike: the title band and the bar of buttons (`Excluir` and its hint,
// Buscar before or after Imprimir), and the sale's group "NF de Venda".
std::vector<TItem> BarraNotaVenda(const char* Titulo, const char* Excluir, const char* DicaExcluir,
                                  bool BuscarAntesDeImprimir);
std::vector<TItem> GrupoNotaVenda();

} // namespace tavoren
