#pragma once
// The import proposal screen "Proposta de Importação": a supplier's goods priced for a client before they are
// ordered. The header with the exchange rates and fees; each item's landed cost composed field by field on the item
// panel (UnCustoImportacao.h: customs value, II, IPI, PIS, COFINS, ICMS grossed up, freight by zone and weight,
// merchant-marine tax, Siscomex, storage, insurance) and written into the grid; the process's expenses on their
// page, proposed by type; the observation. Saved and deleted by TServicoPropImportacao over TDMPropImportacao;
// printed by the report viewer ("tv_proposta_importacao"). A supplier from abroad (country not 1058) puts the screen
// in foreign mode: the header then needs the freight rate, fuel surcharge, spread and additions, and the items get
// Siscomex and insurance. The components are declared in UnFormPropImportacaoTela.cpp.

#include "UnDMPropImportacao.h"
#include "UnFormPropImportacaoIncluiItem.h"
#include "UnServicoPropImportacao.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/ConstrutorTela.h"

#include <memory>
#include <optional>

class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;

// What the item panel shows of a product's packaging; the multiplier is the supplier's (fpemult).
struct TInfoProduto {
    int ProCod = 0;
    QString Descricao, Referencia;
    int UveCod = 0;
    QString UveDes, Unidade;
    double Multiplicador = 0;
};

// The product the text names in the search mode among those the supplier delivers to the company with a packaging
// for entry: {code, description, how many packagings qualify (in "C.B." those with the code), the first of them};
// empty when none or the text is no text of the mode. The proposal's panel and its item dialog search alike.
QVariantList ProdutoImportacaoPorModo(const TModoBuscaProduto& Modo, const QString& Texto, int Fornecedor);
// The supplier's product list, opened filtered by the typed text in the mode's column: the code, the reference or
// the bar code ("Pro." letters, which its keys do not type, by the description).
TConsultaBusca ListaProdutosImportacao(const TModoBuscaProduto& Modo, const QString& Texto, int Fornecedor);

class TFormPropImportacao : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormPropImportacao(QWidget* parent = nullptr);
    ~TFormPropImportacao() override;

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsPI; }

    enum TAba { AbaNotas = 0, AbaDespesas = 1, AbaObservacoes = 2 };

    TDMPropImportacao* DM;
    std::unique_ptr<TServicoPropImportacao> Servico;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    TDBGrid* DBGridPII = nullptr;
    TDBGrid* DBGridPIOD = nullptr;
    QPlainTextEdit* MemoObs = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    // The item dialog on an item grid without products (double click or F2): the product, tax codes and clearance
    // written on the row, the clearance remembered for the next opening.
    void IncluirItemImportado();
    TDesembaracoImportacao UltimoDesembaraco;
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    // "+" beside supplier and client: the register shown modally; the party it showed last comes into the field
    // (a supplier or client change the items forbid is put back, as typed).
    void sbFornClick();
    void sbCliClick();
    // "+" beside the product: the product register opened, or brought to the front.
    void sbaddproClick();

    bool ModoEstrangeiro() const { return m_estrangeiro; }
    // The header checks of entering the item panel; false (shown, field focused) on the first that fails.
    bool EntrarPainelItem();
    // "Pro.", "Ref." or "C.B.": what the product code edit is searched by; the arrow (bbseta) moves it on.
    QString ModoBusca() const { return m_modo.Legenda(); }
    // Leaving the product code: the product looked for by the search mode among the supplier's products for entry
    // with a stock row in the company; its only packaging for entry taken, else chosen from a list; none found
    // opens the product list, filtered by the text typed (by description; the whole list when that finds none).
    void SairProduto();
    // The list of the supplier's products, one row per packaging for entry (button "Pro.", a space in the code).
    bool ListarProdutos();
    // Product and packaging accepted on the panel: packaging details, then the existing-item question.
    void ProdutoInformado();
    std::optional<TInfoProduto> ObterInfoProduto(int ProCod, int UveCod) const;
    // The item's question on the current grid row: alter (loaded into the panel) or delete (renumbered).
    void TratarItemExistente();
    // The panel's item validated and written into the grid (Enter in "Vl. Armazenagem").
    bool GravarItem();
    void LimparPainelItem();

    // The item costing as the panel's fields are entered and left.
    void SairVlUnit();
    void EntrarFrete();
    void SairFrete();
    void SairAliqMC();
    void SairBaseII();
    void SairPIS();
    void SairCOFINS();
    void EntrarBaseIPI();
    void SairBaseIPI();
    void EntrarSiscomex();
    void SairICMS();
    void EntrarArmazenagem();
    // The freight by zone of the panel's item: zone, weights, band value, freight with the fuel surcharge and the
    // freight rate with spread (a zone of 0 or less: the freight is typed, only the weights are known).
    struct TFreteZona {
        int Zona = 0;
        double PesoBruto = 0, Cubagem = 0, Peso = 0, ValorZona = 0, Frete = 0, Cambio = 0;
    };
    TFreteZona CalcularFreteZona();
    void bbFreteClick();
    void bbSiscomexClick();
    // The freight exchange rate with spread: the zone freight's, else the header's.
    double CambioFreteAtual() const;

    // The expense page.
    void ProporValorDespesa();
    bool IncluiDespesas();
    void DBGridPIODDblClick();

    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

private:
    void AoMudarDeRegistro(TDataSet& DataSet);
    void AoMudarDeEstado(TEstadoTela Estado);
    void CabecalhoMudou(TField* Campo);
    void DecidirModo(int Fornecedor);
    void TrazerParceiro(const QString& Classe, const char16_t* Campo);
    void AtualizarTotais();
    void AtualizarTotalDespesas();
    void RenumerarItens();
    void CarregarItemPainel();
    void CarregarObservacao();
    void GravarObservacao();
    void LimparPainelDespesa();
    bool Recusar(const char* Controle, const QString& Mensagem);
    QLineEdit* E(const char* Nome) const;
    double N(const char* Nome) const;
    void V(const char* Nome, double Valor) const;
    int Fornecedor() const;

    void LimparProduto();
    void AtribuirCreditosItem(int Produto);
    TModoBuscaProduto m_modo;
    bool m_estrangeiro = false;
    double m_xf = 0; // the zone freight's exchange rate; 0 until a freight by zone set it
    int m_fornecedor = 0, m_cliente = 0;
    bool m_revertendo = false;
    QString m_obsCarregada;
    QString m_produtoEntrada; // product and packaging when the panel last took them
};

const TDeclaracaoTela& DeclaracaoFormPropImportacao();

} // namespace tavoren
