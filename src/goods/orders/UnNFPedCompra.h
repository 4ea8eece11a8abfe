#pragma once
// Goods entry against a purchase order (TFormNFPedCompra, "Entrada de Mercadoria", routine "formnfpedcompra"): the
// supplier's invoice for goods delivered against one approved order ("AA"). The clerk types the quantity received
// of each order item, "Calcular Nota" builds the note's items, tax box and installments from the order, the header
// is completed and the checks of the save run in their order before anything is written. Every list is a cached
// query until the save. Layout: UnNFPedCompraTela.cpp; values and checks: UnNFPedCompraValores.cpp. See
// docs/entry.md.

#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "goods/UnGuardaTipoFrete.h"
#include "reports/ImpressaoNotaEntrada.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QStringList>

#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTextEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormNFPedCompra();

class TFormNFPedCompra : public TFormBase, public TImpressaoNotaEntradaTela {
    Q_OBJECT
public:
    explicit TFormNFPedCompra(QWidget* parent = nullptr);
    ~TFormNFPedCompra() override;

    TUpdateSQL UsNF, UsNFI, UsNFPg, UsNFOD;
    TQuery QueryNF, QueryNFI, QueryNFPg, QueryNFOD, QueryPC, QueryPCI;
    // The note's lot rows (filtered to the current item) and its lots; written by the save's GravarLotesNota.
    TQuery QNfiLote, QLote;
    TDataSource DsNF, DsNFI, DsNFPg, DsNFOD, DsPC, DSPCI, DsNfiLotes, DsLote;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbCalcular = nullptr, *tbCapturarXML = nullptr;
    QComboBox* cbModelo = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    TDBGrid *DBGridPCI = nullptr, *DBGridNFI = nullptr, *DBGridNFPg = nullptr;
    QLineEdit *EditPedido = nullptr, *EditCNPJ = nullptr, *EditFornecedor = nullptr, *EditOperacaoDes = nullptr;
    // Lot panel.
    QWidget* PanelLotes = nullptr;
    QLineEdit *EditLtNumero = nullptr, *EditLtQtde = nullptr;
    QDateEdit* DateValidade = nullptr;
    QAbstractButton *bbEditarLote = nullptr, *bbGravarLote = nullptr, *bbCancelarLote = nullptr;
    TDBGrid* DBGridLotes = nullptr;
    // "Arquivo XML" tab: the capture's log, its HTML shown as rich text.
    QTextEdit* RichEditXML = nullptr;
    // Payment tab.
    QLineEdit *EditParcela = nullptr, *EditTipoCobranca = nullptr, *EditValorParcela = nullptr,
              *EditVencimento = nullptr;

    // ---- toolbar
    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbCalcularClick();
    void tbCapturarXMLClick();
    // The supplier's NF-e file (UnNFPedCompraCaptura.cpp): read, checked against the company, the order's supplier
    // and the products, the order's received quantities set from it, the note calculated and then confronted with
    // the file, whose values replace the order's, every step logged as HTML. Only the screen's caches change.
    void CapturarArquivoXML(const QString& Arquivo);
    // A file was loaded into the note being typed: its log and the file are kept at the save.
    bool XMLCapturado() const;
    void tbBuscarClick();
    void tbImprimirClick();
    void tbSairClick();

    // ---- the order
    // The order (company of the session) into the header: supplier, operation, freight type; its items opened.
    void CarregarPedidoCompra(int Pedido);
    // "Calcular Nota": the items, the tax box and the installments rebuilt from the order.
    void CalcularNota();
    // The note's items rebuilt from the order items received (entry quantity above 0), each a share of its
    // order item as received over ordered.
    void GerarItensPedido();
    // The tax box from the items; nothing when there is none.
    void TotalizarNotaItens();
    // The installments from the order's, each its value times the note's total over the order's accounting total.
    void GerarParcelasPedido();

    // ---- header
    void AtualizarCamposOperacao();
    const RegistroOperacaoFiscal& Operacao() const { return m_operacao; }
    void DBEditDemiExit();
    void DBEditDsaiExit();
    void DBEditDlanExit();
    void DBEditNumeroExit();
    void DBEditDescExit();
    // Late days: entry date less issue date less the supplier's lead time (forpze), 0 when within it; only when
    // the company prolongs due dates (confprorrogauto). An empty exit date then takes the issue date.
    void CalcularDiasAtraso();
    // True when the note exists for the company, supplier, number and series; says so (information).
    bool ConferirNotaExistente();

    // ---- payment tab
    void EditParcelaExit();
    void EditVencimentoEnter(); // Enter in "Vencimento": checked, then added or put over its number
    bool ValidarParcelaNota();
    void GravarParcelaNota();
    void DBGridNFPgDblClick();

    // ---- lots (under lot control)
    void EditLtQtdeEnter(); // Enter in the lot's "Qtde": checked, then the item's lot row written
    // The lot typed found among the note's lots or in the database (remembered), or started as a new one (false:
    // its data must be completed and saved first).
    bool ConferirLoteDigitado(const QString& Numero);
    void GravarLoteItem();
    void bbEditarLoteClick();
    void bbGravarLoteClick();
    void bbCancelarLoteClick();
    void DBGridLotesDblClick();
    // Leaving "Dados do lote" with a lot being inserted or edited: said from the second time on, the cursor back on
    // its number.
    void GroupBoxDadosLoteExit();

    // ---- the save's checks (each true when the save may go on)
    // The header's freight, insurance and other expenses, with the automatically apportioned other documents,
    // shared by product value over the items (shares not rounded).
    void RatearDespesasItens();
    bool SomarItensEntrada();
    bool ConferirTotaisCabecalho();
    bool ConferirQuadroImposto();
    bool ConferirDespesasNaoRateadas();
    bool ConferirParcelasPedido();
    bool ConferirValorParcelasPedido();
    bool ConferirParcelasValorNota();
    // Under lot control: each item with lots holds as many packages as its lots.
    bool ConferirLotesItens();
    // The checks before the note is posted, in their order; false leaves the note in edit as typed.
    bool ConferirNota();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

    // The save, after the checks: everything in one transaction; false (with the reason shown) writes nothing and
    // leaves the note in edit as typed.
    bool GravarNota();
    // The deletion of the shown saved note, read in `StatusLido` ("&Excluir" decides and asks first): everything its
    // save wrote undone in one transaction and the order open again; false (with the reason shown) changes nothing.
    bool ExcluirNota(const QString& StatusLido);

    // "&Imprimir" (UnNFPedCompraImpressao.cpp): the note shown as the entry print takes it (nothing when no note is
    // shown).
    std::optional<TNotaEntradaImpressao> NotaImpressao();

private:
    void QueryNFNewRecord(TDataSet& d);
    void QueryNFAfterScroll();
    void QueryPCIBeforePost(TDataSet& d);
    void AtualizarEstado();
    void AbrirListasNota();
    // Sum of the other documents' values whose operation is apportioned `Tratamento` ("G" or "P").
    double SomaDespesas(const QString& Tratamento);
    // A header value against its items: a warning (refused) or, with the override flag, a question.
    bool ConferirValor(double Cabecalho, double Itens, const QString& Recusa, const QString& Pergunta);
    QDateTime Agora() const;
    // A new note being typed (a failed save puts it back in edit, still not in the database).
    bool NotaNova() const;
    QVariantList ChavesNota() const;
    // The lots' rows and their stock movements, under the save's routine and history text.
    void GravarLotesNota(int Nota, const QString& Rotina, const QString& Historico);
    // A row of the note's children keyed by the note: <prefix>nfempparcod, nfparcod, nfnum and nfserie.
    static void CarimbarChavesNota(TDataSet& Registro, const QString& Prefixo, const QVariant& Empresa,
                                   const QVariant& Parceiro, const QVariant& Numero, const QVariant& Serie);
    // The price and margin (estpp, estmarg) of the items' products in the company, by product: one read.
    QHash<int, QPair<double, double>> PrecosMargensEstoque(int Empresa);
    // The type and treatment (trimmed) of the other documents' operations, by code: one read for all of them.
    QHash<int, QPair<QString, QString>> OperacoesDocumentos();

    RegistroOperacaoFiscal m_operacao;
    TGuardaTipoFrete m_guardaFrete; // the freight type kept while a freight expense is lodged
    bool m_controleLote = false;
    bool m_permiteValor = false; // conf_nf_permite_lancar_valor_in, read at each save
    bool m_calculada = false;    // "Calcular Nota" ran since the last entry quantity changed
    QString m_observacao;        // the observation as loaded
    // Description and reference of the items' products, by code: from the order's items as they load, a product
    // of a saved note outside them read once; emptied whenever the note or the order's items are read again.
    QHash<int, QPair<QString, QString>> m_produtos;
    void SeguirItemLotes();
    void HabilitarDadosLote(bool Editando);

    // ---- the supplier's XML (UnNFPedCompraCaptura.cpp)
    struct TCapturaXML;
    bool ConferirXMLNota();
    void PreencherQuantidadesPedidoXML();
    void InserirNotaXML();
    void InserirCabecalhoXML();
    void InserirItensXML();
    void TotalizarNotaXML();
    void GerarParcelasXML();
    void ConfrontarNotaPedido();
    void ConfrontarCampo(TDataSet& Nota, const QString& Campo, const QVariant& Arquivo);
    void RegistrarDivergencia(const QString& Rotulo, const QString& Pedido, const QString& Arquivo, bool Erro);
    // The log; a refused file's lines first when the note keeps an earlier capture.
    void MostrarLogXML(const QStringList& Recusa = {});
    void AdicionarLogXML(const QString& Texto, bool Div = false);
    void LimparLogXML();
    // After the commit: the captured file, written by the save under a temporary name, kept in the entries folder; the
    // capture done with.
    void GravarXMLCapturado(TXMLEntradaGuardado* Arquivo);
    // Inside the save's transaction: the captured file written whole under a temporary name (none without a capture).
    std::unique_ptr<TXMLEntradaGuardado> PrepararXMLCapturado();
    std::shared_ptr<TCapturaXML> m_captura;
    QStringList m_logXML; // the log's HTML, a fragment a line
    struct TLoteLembrado {
        int Id = 0;
        QString Numero, Classificacao;
        QDate Validade;
    } m_lote;
    QString m_numeroLoteEditado;
    bool m_loteAvisado = false; // the lot being edited was left once already
};

void InstalarTelasEntradaPedido();

} // namespace tavoren
