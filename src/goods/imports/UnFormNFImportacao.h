#pragma once
// The import invoice screen "Entrada de Importação" (dispatcher key "formnfimport"): an entry invoice of the
// company's own issue for goods bought abroad, its items typed in the item panel or read from the import declaration
// (DI) XML, each item then completed with its product in the item dialog (TFormNFImportacaoIncluiItem). The rows
// live in the screen's data module (TDMImportacao); starting, altering, saving and deleting go through the service
// (TServicoNFImportacao). The components are declared in UnFormNFImportacaoTela.cpp.

#include "UnDMImportacao.h"
#include "UnServicoNFImportacao.h"

#include "goods/UnGuardaTipoFrete.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/ConstrutorTela.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TTotalColuna;

// The declaration data of the last item written or completed, proposed for the next.
struct TUltimaDeclaracao {
    QString Numero, DataRegistro, Exportador, UF, Local, DataDesembaraco;
};

class TFormNFImportacao : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormNFImportacao(QWidget* parent = nullptr);
    ~TFormNFImportacao() override;

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsNF; }

    // The 27 states of the clearance lists, and a state's place among them (-1: none).
    static const QStringList& UFs();
    static int IndiceUFDesembaraco(const QString& UF);
    // The open screen, for the item dialog.
    static TFormNFImportacao* TelaImportacaoAberta();

    TDMImportacao* DM;
    TQuery QueryNFIUE; // the supplier's last entry of the panel's product
    std::unique_ptr<TServicoNFImportacao> Servico;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QComboBox *cbModelo = nullptr, *cbDIUF = nullptr;
    QPlainTextEdit* Mnfobs = nullptr;
    QToolButton* tbImportarXML = nullptr;
    QLineEdit *EditCentroCustoCod = nullptr, *EditContaCod = nullptr;
    QLineEdit *Edit10 = nullptr, *EditProDes = nullptr, *EditUveCod = nullptr, *EditUveDes = nullptr, *EditUN = nullptr,
              *EditQtde = nullptr, *EditMult = nullptr, *EditValor = nullptr;

    int NotaPendente = 0;
    bool XMLImportado = false;
    // Outlives the screen: reopened, it proposes the declaration typed last until the next Novo.
    inline static TUltimaDeclaracao UltimaDeclaracao;

    // ---- toolbar
    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbListagemClick() {}
    // "&Importar XML": the checks, the file chosen, then ImportarArquivoXML.
    void tbImportarXMLClick();
    void ImportarArquivoXML(const QString& Arquivo);
    void sbaddforClick();
    // Leaving a header amount: the invoice's value is its ICMS base, or its parts without one.
    void DBEdit5Exit();
    void DBEdit1Enter();
    void DBEdit1Exit();
    // Leaving a date: emission after the launch, exit before emission or after the launch are refused; an empty exit
    // date takes the emission's.
    void DatasExit();
    // The account and cost centre of the invoice shown (its payable's, else its operation's).
    void CarregarContaCentroCusto();
    void AplicarOperacao();
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // ---- item panel
    void Edit10Exit();
    // The supplier's products listed (with `Condicao` over :4 = `Valor`, one product's packagings); a choice fills the
    // code, packaging and description. True when one was taken.
    bool ListarProdutos(const QString& Condicao = {}, const QVariant& Valor = {});
    // "Pro.": the listing of the supplier's products, then the product chosen taken into the panel.
    void bbProClick();
    // "+" beside the product: the product register.
    void sbaddproClick();
    // Leaving the value of a typed item: codes and taxes proposed from the supplier's last entry of the product and
    // packaging, then the PIS/COFINS of operation and product.
    void EditValorExit();
    // A product and packaging already among the items: altered in the panel, removed, or the panel cleared.
    void LocalizarItemExistente();
    void EditAliqICMSExit();
    void EditAliqPisExit();
    void EditAliqCofinsExit();
    void EditAliqIIExit();
    void EditBCIPIExit();
    void IncluiItem();
    void DBGridItensDblClick();
    // The current item of the declaration completed through the item dialog.
    void CompletarItemImportado();
    // Packaging description, unit, multiplier (the supplier's, 0 without its link), description and reference.
    QVariantList ObterInfoProduto(int Produto, int Embalagem) const;
    // Code, description and first packaging for entry of a product the invoice's supplier sells, by the typed text
    // in the panel's search mode ("Pro.", "Ref.", "C.B."), or by its code (`PorCodigo`); empty: none.
    QVariantList ProdutoFornecedor(const QString& Texto, bool PorCodigo = false) const;
    QVariantList ProdutoFornecedor(const QString& Texto, TModoBuscaProduto::TModo Modo) const;
    // The supplier's products for entry (with `Condicao` over :4 = `Valor`), as "Pro." lists them.
    TConsultaBusca ListaProdutosFornecedor(const QString& Condicao = {}, const QVariant& Valor = {}) const;
    // The panel's search mode, starting in "Pro.".
    TModoBuscaProduto& ModoBusca() { return m_modoBusca; }

    // ---- installments
    void IncluiParcela();
    // The expense panel: a supplier's document already stored for the company refused on leaving its key, dates or
    // amounts, a listed one asked about; Enter in its due date checks it and writes it over the listed one of that
    // key or adds it.
    void DespesaExit();
    void IncluiDespesa();
    bool ValidarDespesa();
    // A listed document of the panel's supplier, number and series: alter (its values into the panel), delete or
    // cancel; the last two clear the panel.
    void TratarDespesaExistente();
    // The panel's supplier, number and series stored with any invoice of the company: refused, the series cleared.
    bool DespesaJaLancada();
    // The grids' double-clicks: the expense's key, the installment's number, into their panels as if typed.
    void DBGridODDblClick();
    void DBGridCPDblClick();
    // What the installments miss of the invoice's value.
    void MostrarDiferencaParcelas();
    // The installment panel's checks, the order's term included; false, with its field focused, refuses it.
    bool ValidarCondicao();
    // Leaving "Parcela" with another number that is listed: alter (its values into the panel), delete (the rest
    // renumbered by due date) or cancel.
    void Edit1Enter();
    void Edit1Exit();

private:
    void AoMudarDeRegistro();
    void AoMudarEstado();
    void LimparPainelItem();
    void LimparPainelDespesa();
    void LimparPainelParcela();
    // The chosen product and packaging into the panel: packaging data, the previous declaration data, the existing
    // item's question.
    void AplicarProduto();
    void CarregarObservacao();
    void GravarObservacao();
    QLineEdit* Ed(const char* Nome) const;
    double Num(const char* Nome) const;
    void Por(const char* Nome, double Valor);
    QString m_observacao;
    QString m_parcelaLembrada; // "Parcela" as it was on entering
    TTotalColuna* m_totalParcelas = nullptr; // owned by its label
    QString m_despesaAlterada; // key of the listed expense loaded into the panel
    bool m_tratandoProduto = false;
    TModoBuscaProduto m_modoBusca;
    QVariant m_fornecedorAoEntrar;
    TGuardaTipoFrete m_guardaFrete; // the freight type kept while a freight expense is listed
    // The entry left in typing taken up, held under this login session's edit mark until it is saved, another one
    // started or the screen closes.
    TMarcaAlteracao m_marcaPendente{QStringLiteral("nf")};
};

const TDeclaracaoTela& DeclaracaoFormNFImportacao();

} // namespace tavoren
