#pragma once
// The goods entry screen (TFormNF, "Entrada de Mercadoria"): a supplier's invoice typed into cached datasets - its
// header (operation, supplier, number, series, dates, totals, freight, account and cost centre), its items with
// their running totals and expected cost, and the NF-e row with the supplier's access key - until the save. The
// operation chosen lays the screen out (AplicarOperacao) and decides the checks. Layout: UnFormNFTela.cpp.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "goods/UnGuardaTipoFrete.h"
#include "goods/services/UnTributacaoEntrada.h"
#include "reports/ImpressaoNotaEntrada.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QPair>

#include <functional>
#include <optional>
#include <memory>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TPoliticaCusto;
class TTotalColuna;
struct TEntradaEstoqueNota;

const TDeclaracaoTela& DeclaracaoFormNF();

class TFormNF : public TFormBase, public TImpressaoNotaEntradaTela {
    Q_OBJECT
public:
    explicit TFormNF(QWidget* parent = nullptr);
    ~TFormNF() override;

    TUpdateSQL UsNF, UsNFI, USNFE, UsNFOD;
    TQuery QueryNF, QueryNFI, QueryNFE;
    // The entry's other documents, its installments (the payable is written by the save through the finance
    // services, so the cache has no update object of its own) and the supplier's last entry of the panel's product.
    TQuery QueryNFOD, QueryCPRPg, QueryNFIUE;
    TDataSource DsNF, DsNFI, DsNFE, DsNFOD, DsCPRPg, DsNFIUE;
    TConstrutorTela Componentes{this};

    // Controls the behaviour names (the declaration binds them).
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditCNPJ = nullptr, *EditForDes = nullptr, *EditForFan = nullptr, *EditOpNFDes = nullptr;
    QLineEdit *EditCentroCustoCod = nullptr, *EditCentroCustoDes = nullptr, *EditContaCod = nullptr,
              *EditContaDes = nullptr;
    QLineEdit *Edit10 = nullptr, *EditProDes = nullptr, *EditUveCod = nullptr, *EditUveDes = nullptr, *EditUN = nullptr,
              *EditQtde = nullptr, *EditQtdePend = nullptr, *EditMult = nullptr, *EditValor = nullptr,
              *EditDesc = nullptr, *EditCST = nullptr, *EditAliqICMS = nullptr, *EditBCICMS = nullptr,
              *EditVLICMS = nullptr, *EditBCST = nullptr, *EditVLICMSST = nullptr, *EditVLIPI = nullptr,
              *EditCFOP = nullptr, *EditVlIsento = nullptr, *EditVlOutros = nullptr, *EditVlOutrasDespForn = nullptr,
              *EditDespNRat = nullptr;
    QAbstractButton* bbPro = nullptr;
    QLabel* LabelFor = nullptr;
    QGroupBox* GroupNFDev = nullptr;

    // ---- toolbar
    void tbNovoClick();
    void tbAlterarClick() {} // a saved entry changes only through the stock update and deletion
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    // What "&Imprimir" prints (UnFormNFImpressao.cpp): the entry shown (nothing when none).
    std::optional<TNotaEntradaImpressao> NotaImpressao();
    void tbAtualizarClick();
    void tbEntradaFreteClick();
    void tbSairClick();

    // ---- header
    // The invoice's operation into the screen's record, and the controls laid out for it.
    void AplicarOperacao();
    const RegistroOperacaoFiscal& Operacao() const { return m_operacao; }
    void bbFornClick();
    // "+" beside the supplier: the supplier register, modally.
    void sbaddforClick();
    void EditCNPJEnter();
    void EditCNPJExit();
    void DBEdit6Exit();   // issue date
    void DBEdit7Exit();   // exit date (also volumes and gross weight)
    void DBEditNFCadHorarioExit();
    void DBEditNFNumExit();
    // Warns when the invoice exists for the company, supplier, number and series (not deleted); with `Abortar`,
    // throws after the warning. True when it exists.
    bool ValidarNotaCadastrada(bool Abortar);
    // A customer return's sale invoice (number and series of the return group): found, it gives the return its
    // invoice and representative; not found (or no operation or client), a warning, the group emptied, and false.
    bool ValidarNotaDevolucao();
    void DBEdit23Exit() { ValidarNotaDevolucao(); } // leaving the returned invoice's number or series
    // The checks of the header before it is posted, in their order; a refusal throws (a silent abort for a
    // question declined), the header as typed.
    void ValidarCabecalho();

    // ---- header totals, installments
    void DBEdit5Exit(); // nfvl recomputed from its parts
    // Enter in the due date: the installment checked, added or put over the one of its number, then renumbered
    // by due date.
    void IncluiCondicoes();
    bool ValidarCondicao();
    void GravarCondicao();
    void EditCprpgCodExit();
    void DBGridCPDblClick();
    // The save's checks: installments against the invoice's value, and the header's totals against its items'.
    void ValidarTotalParcelas();
    void ValidarTotaisCabecalho();

    // ---- other documents (expenses)
    void Edit6Exit();
    void TratarDespesaExistente();
    void IncluiDespesa();   // Enter in the expense's due date
    bool ValidarDespesa();
    void GravarDespesa();
    void DBGrid1DblClick();
    bool ExisteDespesaConhecimento();
    // An expense whose operation is a freight of type "CF".
    // The header's freight, insurance and other expenses with the generally apportioned documents, spread over
    // the items by value; each share rounded on its own.
    void RatearDespesasItens();
    // Partly apportioned documents against the items' non-apportioned expenses; throws on a difference.
    void ValidarDespesasNaoRateadas();

    // ---- purchase order
    void bbPedClick();
    void DBEditPedExit();
    void ValidarEntregaAntecipada();
    void ValidarItemPedido();
    void ValidarQuantidadeBonificada(double Quantidade);
    // The entry against its order, every difference a line of the "Validar entrada" report; true when it matches.
    bool ValidarEntradaPedido();
    void bbValidarClick() { ValidarEntradaPedido(); }
    // The report's lines.
    QStringList Relatorio() const;

    // ---- item taxes
    void EditAliqICMSExit();
    void EditVLICMSExit();
    void EditAliqCredSNExit();
    void EditAliqICMSSTExit();
    void EditAliqIPIExit();
    void EditAliqPisExit();
    void EditAliqCofinsExit();
    void AbrirUltimaEntrada();
    void PreencherTributosUltimaEntrada();
    void CopiarTributacaoUltimaEntrada();
    // The entry PIS/COFINS of products under the entry's operation and company, one read for all of them: from the
    // operation's own settings or from the entry CST of the product's (piscst, pisaliq, cofinsaliq by product).
    QHash<int, QVariantList> LerPisCofinsEntrada(const QList<int>& Produtos) const;
    // The item row's PIS/COFINS from its product's reading.
    void CalcularPisCofinsItem(TDataSet& Item, const QVariantList& PisCofins);
    // Throws when the product's reading gives it no PIS/COFINS CST.
    void ValidarCSTPisCofins(const QVariantList& PisCofins, int Produto);
    // The item row against its entry tax rule: differences reported and brought into line with the rule.
    void VerificarTributacaoEntrada(TDataSet& Item);
    // The rules the entry's items lack, created inside the save's transaction; each reported.
    void CadastrarTributacaoItens();

    // ---- items
    void bbProClick();
    // "+" of the item panel: the product register under its menu key, not waited for.
    void sbaddproClick();
    void bbsetaClick();
    void Edit10Enter();
    void Edit10Exit();
    void EditValorExit();
    // Enter in the last edit of the item panel (the quantity for adjustments): the item checked and posted.
    void IncluirItem();
    void DBGrid2DblClick();
    // The product search mode: "Pro.", "Ref." or "C.B.".
    QString ModoBusca() const;

    // ---- the supplier's NF-e file (UnFormNFImportacao.cpp)
    void bbCapturarXMLClick();
    // The operation checked, the file chosen in the dialog imported; every refusal a message.
    void ImportarXML();
    // A file already chosen: read, checked into the log and, without critiques, laid into the entry being typed.
    void ImportarArquivoXML(const QString& Arquivo);
    // The entry was filled from a file (kept at the save), and that file's protocol authorises its key.
    bool XMLImportado() const;
    bool XMLImportadoAutorizado() const;
    // The supplier's other expenses of an item: its fpepercoutrasdespforn percent of the value.
    double CalcularOutrasDespesasFornecedor(int Fornecedor, int Produto, double Valor) const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    // ---- the save (UnFormNFGravacao.cpp), in its transaction
    void Gravar();
    void FecharPedido();
    void GravarNFe();
    void GravarDespesas();
    void GravarItens(const QDateTime& Momento);
    bool MovimentaEstoque() const;
    QList<int> ProdutosNota();
    void LerLeiturasItens(const QList<int>& Produtos);
    TEntradaEstoqueNota MovimentoEstoqueItem(const QString& Direcao, const QString& Historico,
                                             const QString& TipoOrigem) const;
    // The current item's stock movement and last-entry row, gathered for the whole invoice.
    struct TUltimaEntradaItem {
        int Produto = 0;
        double Quantidade = 0, ValorNota = 0, Desconto = 0, Frete = 0, IPI = 0, ST = 0, Outras = 0, OutrasFornecedor = 0,
               PercCreditoICMS = 0, CreditoICMS = 0, PercCreditoICMSEfetivo = 0, CreditoICMSEfetivo = 0,
               PercCreditoPisCofins = 0, CreditoPisCofins = 0;
    };
    void LancarEstoqueItem(QList<TEntradaEstoqueNota>& Movimentos, QList<TUltimaEntradaItem>& UltimasEntradas);
    void GravarUltimasEntradas(const QDateTime& Momento, const QList<TUltimaEntradaItem>& Itens);
    void LancarSugestoesPreco();
    int GerarParcelasPagar();
    void AtualizarCreditoDevolucao();
    void GravarObservacao();
    void AtualizarEstoqueEntrada();
    // ---- the import (UnFormNFImportacao.cpp)
    struct TImportacaoXML;
    bool ValidarXML(const QString& Arquivo);
    void AdicionarLog(const QString& Texto, int Tipo);
    void Critica(const QString& Texto);
    void AvancarProgresso();
    bool ValidarFornecedorNota();
    bool ValidarDestinatario();
    bool ListarFornecedor();
    void ValidarItemXML(int Indice);
    void CadastrarProdutosXML();
    void InserirNota();
    void PreencherCabecalho();
    void PreencherItens();
    void PreencherParcelas();
    // Inside the save's transaction: the imported file written whole under a temporary name; after the commit it is
    // kept under the entries folder (GuardarXMLEntrada), a rolled-back save removes it.
    void PrepararXMLEntrada();
    void GuardarXMLEntrada();
    std::unique_ptr<TXMLEntradaGuardado> m_xmlGuardado;
    void DescartarXMLImportado();
    // ---- the deletion (UnFormNFExclusao.cpp), in its transaction
    void ExcluirNota(int Nota, const QString& StatusLido);
    void ValidarEstoqueExclusao();
    void ValidarConhecimentoFrete();
    void EstornarEstoqueItens(const QString& Status, const QList<int>& Produtos);
    void RecomporUltimaEntrada(int Produto, int Empresa);
    void EstornarLotesNota();

    QLineEdit* Ed(const char* Nome) const;
    void AdicionarLinhaRelatorio(const QString& Linha);
    void LimparRelatorio();
    void MostrarRelatorio();
    // The page of the screen's tabs that holds the control, brought to the front.
    void MostrarAbaDe(QWidget* Controle);
    void LimparPainelDespesa();
    void LimparPainelCondicao();
    void PreencherCamposDespesa();
    void AtualizarDiferencaParcelas();
    void AbrirDespesasParcelas();
    double SomaDespesas(const char* Rateio);
    void QueryNFNewRecord(TDataSet& d);
    void QueryNFAfterScroll();
    void QueryNFICalcFields(TDataSet& d);
    void QueryNFIBeforePost(TDataSet& d);
    void DsNFStateChange();
    void AbrirDetalhes(int Nota);
    // The saved entry's observation in the memo, remembered so that the save writes it only when changed.
    void CarregarObservacao(int Nota);
    // A customer return's item in the product's main packaging: its quantity and unit value there, and whether the
    // item came in it ("P") or in another ("V").
    void PreencherEmbalagemPrincipal(TDataSet& Item);
    void AplicarFornecedor(int Parceiro, const QString& Descricao, const QString& Fantasia);
    void SeguirEscolhaFornecedor();
    bool FornecedorDefinido();
    // The item's product needs the invoice's party: otherwise a warning and the focus on the CNPJ.
    bool FornecedorDoItem();
    bool ValidarCodigoProduto();
    void LocalizarItemExistente();
    void PreencherDadosEmbalagem();
    void ValidarItem();
    void GravarItem();
    // The item of that product and packaging (a new one when the entry has none) filled, stamped and posted (the
    // running totals follow the rows); a refusal leaves the row as it was. Stamped with `Agora`, the
    // server's time when not given.
    void LancarItem(int Produto, int Embalagem, const std::function<void(TDataSet&)>& Preencher,
                    const QDateTime& Agora = {});
    void LimparPainelItem();
    TPoliticaCusto& PoliticaCusto(int Produto, int Fornecedor);
    QString SQLRestricaoFornecedor() const;

    RegistroOperacaoFiscal m_operacao;
    TPermissoesTela m_permissoes;
    bool m_creditaPisCofins = false;
    double m_margemMinima = 0, m_margemMaxima = 0;
    bool m_vencimentoAnteriorAceito = false;
    TTotalColuna* m_totalParcelas = nullptr; // owned by its label
    QString m_observacao;
    TGuardaTipoFrete m_guardaFrete; // the freight type kept while a freight expense is lodged
    int m_contaGravada = 0; // the payable of the entry just saved
    QString m_cnpjAoEntrar, m_produtoAoEntrar, m_descricaoProdutoAoEntrar;
    // The expected cost's policy of each product and supplier: the next supplier's item gets its own rule.
    QMap<QPair<int, int>, std::shared_ptr<TPoliticaCusto>> m_politicas;
    // While the import fills or the save checks and writes the items: their entry taxation rules, ICMS credit
    // switches and products' labels for the taxation report, read once for all of them (none changes meanwhile: the
    // rules are created after the items are written).
    struct TLeiturasItens {
        QHash<int, TRegraTributacaoEntrada> Regras;
        QHash<int, QVariant> CreditoICMS;
        QHash<QPair<int, int>, QVariantList> Descricoes; // (product, packaging): prodes, uvedes, proref
        QHash<int, QString> Rotulos;                     // product: its label in the taxation report
    };
    std::optional<TLeiturasItens> m_leiturasItens;
    // The file being imported or imported into the entry, until the save keeps it or a new entry drops it.
    std::shared_ptr<TImportacaoXML> m_importacao;
};

} // namespace tavoren
