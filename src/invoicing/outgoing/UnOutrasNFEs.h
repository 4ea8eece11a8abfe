#pragma once
// "Saída de Outras NFs": outgoing invoices that are not sales. The company sends goods from its stock to a client
// under an outgoing operation of its number sequences (not a return, transfer, freight or service one); each item
// is a product and packaging with a unit value (the stock's real cost), a quantity and its taxes, proposed from the
// tax rules when the quantity is left (UnImpostosOutrasNFEs.h) and typed over at will. Enter in the additional
// information adds the item.
//
// The invoice being typed waits in the database under the clerk's own pending code (a negative nfcod of his company
// and user, drawn once), its header and items written as each item is added, so it survives a closed screen; the
// next opening offers it back, and declining deletes that clerk's slot only. Gravar numbers it in one transaction:
// its number from the operation's layout (f_seqnf) and its code from nf_nfcod_seq, the header, items, NF-e row and
// batches applied under that code with nothing left under the pending one, the stock (and the batches, for products
// kept by batch) moved out once through the stock functions. A failure leaves nothing, the number included.
// Duplicar starts a new invoice as a copy of the one shown, its items valued as typed ones; Buscar shows one of the
// company's invoices; Imprimir prints its separation map. See docs/other-outgoing-invoices.md.

#include "UnImpostosOutrasNFEs.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QHash>
#include <QPair>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TCriadorLookup;
class TDatabase;
class TDBGrid;

// The screen's title: its title band and the routine of its stock movements.
inline constexpr const char* kTituloOutrasNFEs = "SAÍDA DE OUTRAS NF's [v25.02.03.01]";

class TFormOutrasNFEs : public TFormBase {
    Q_OBJECT
public:
    // `Banco`: the connection the invoice is read and written on (a second workstation's in the tests); none: dbkuo.
    // The company and the user are the session's when the screen is made.
    explicit TFormOutrasNFEs(QWidget* parent = nullptr, TDatabase* Banco = nullptr);
    ~TFormOutrasNFEs() override;

    TUpdateSQL UsNF, UsNFI, USNFE, UsNFILote;
    TQuery QueryNF, QueryNFI, QueryNFE, QueryNFILote;
    TDataSource DsNF, DsNFI, DsNFE, DsNFILote;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbSelecionar = nullptr, *tbDuplicar = nullptr,
                *tbEditar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr, *bbPar = nullptr, *bbOpNF = nullptr,
                *bbPro = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *DBEditParCod = nullptr, *DBEditOpnfCod = nullptr, *EditCentroCustoCod = nullptr, *EditContaCod = nullptr,
              *EditUF = nullptr, *EditMun = nullptr;
    QComboBox *cbModelo = nullptr, *cbTipoFrete = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QGroupBox *GroupBox1 = nullptr, *ScrollBoxItens = nullptr, *PanelProduto = nullptr;
    TDBGrid* DBGrid2 = nullptr;
    QLineEdit *Edit10 = nullptr, *EditUveCod = nullptr, *EditProDes = nullptr, *EditUveDes = nullptr,
              *EditUN = nullptr, *EditMult = nullptr, *EditQtdeDisp = nullptr, *EditValor = nullptr,
              *EditQtde = nullptr, *EditCFOP = nullptr, *EditCST = nullptr, *EditAliqICMS = nullptr,
              *EditPautaICMS = nullptr, *EditBCICMS = nullptr, *EditVLICMS = nullptr, *EditCSOSN = nullptr,
              *EditAliqCredSN = nullptr, *EditVlCredSN = nullptr, *EditAliqFCP = nullptr, *EditVlFCP = nullptr,
              *EditAliqICMSST = nullptr, *EditPautaICMSST = nullptr, *EditBCST = nullptr, *EditVLICMSST = nullptr,
              *EditAliqFCPST = nullptr, *EditVlFCPST = nullptr, *EditCSTIPI = nullptr, *EditAliqIPI = nullptr,
              *EditPautaIPI = nullptr, *EditVLIPI = nullptr, *EditInfAdc = nullptr;
    QLabel *LabelQtdeItens = nullptr, *LabelValorTotal = nullptr; // the status bar's item count and total cost

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;

    // Toolbar.
    void tbNovoClick();
    void tbGravarClick();
    void tbSelecionarClick();
    void tbDuplicarClick();
    void tbEditarClick();
    void tbImprimirClick();
    void tbSairClick();
    // Header.
    void bbParClick();
    void bbOpNFClick();
    void DsNFStateChange();
    void QueryNFAfterScroll();
    void CarregarOperacao();
    void ReabrirPorNota(TDataSet& DataSet);
    // The header's checks, at every post of it.
    void QueryNFBeforePost(TDataSet& d);
    // Items.
    void Edit10Enter();
    void Edit10Exit();
    void bbProClick();
    void bbsetaClick();
    void bbPro2Click();
    void DBGrid2DblClick();
    void EditQtdeEnter();
    void EditQtdeExit();
    void EditInfAdcEnter();
    void EditInfAdcExit();
    void PanelProdutoExit();
    bool PesquisarProduto();
    void VerificarItemExistente();
    void CarregarEmbalagem();
    // Enter in the additional information: checks the item, writes it into the grid and the pending slot.
    void IncluirItem();
    void ValidarItem();
    bool QuantidadeFracionada() const;
    void GravarItem();
    void GravarPendente();
    void CopiarCamposParaEdits();
    void MostrarTotaisItens();
    // Taxes.
    void EditAliqICMSExit();
    void EditVLICMSExit();
    void EditAliqCredSNExit();
    void EditAliqICMSSTExit();
    void EditAliqIPIExit();

    // The clerk's pending code in his company (0 when no slot is stored): his slot that no other live login session
    // is typing (its edit mark gone, or this session's own).
    int CodigoPendente() const;
    bool Duplicando() const { return m_duplicando; }

private:
    TDatabase& banco() const;
    void LigarLookups();
    void LigarEventos();
    bool podeTrocarParceiroOperacao() const;
    void trocarPorBotao(QToolButton* botao, TCriadorLookup* lookup, const QString& mensagem, bool operacao);
    void atualizarEstadoParceiro();
    void habilitarLocalSaida();
    void carregarPendente(int Codigo);
    void excluirPendente(int Codigo);
    // The slot on the screen held under this login session's edit mark ("nf"), and let go.
    void marcarPendente(int Codigo);
    void largarPendente();
    // Before a new invoice replaces the one on the screen: a pending one stored for the clerk is offered back
    // (true: it was, and the new one does not start) or deleted.
    bool oferecerPendente();
    int gerarCodigoPendente();
    int codigoEscrito();
    void tirarDosTotais(TDataSet& item, int sinal);
    void limparPainel();
    void valorarItem(TDecimal Valor);
    void aplicarPendente();
    void gravarNota();
    void moverEstoque(int Nota);
    void restaurarChavePendente(int Codigo);
    TImpostosItemOutraNF lerImpostos() const;
    void mostrarImpostos(const TImpostosItemOutraNF& Impostos);
    TDecimal quantidade() const;
    TDecimal valorItemPainel() const;
    bool alterouAoSair(QLineEdit* Edit) const;
    QString descricaoProduto(int Produto, int Coluna);
    void QueryNFICalcFields(TDataSet& d);

    TDatabase* m_banco;
    int m_empresa = 0, m_usuario = 0;
    RegistroOperacaoFiscal m_operacao;
    QString m_estadoParceiro;      // the party's state; "EX" abroad
    bool m_duplicando = false;     // the invoice on the screen is a duplicate
    bool m_gravando = false;       // the save posts the header again: its checks already ran
    bool m_usaQtdeFrac = false;    // conf_usa_qtde_frac
    bool m_inserir = false;
    bool m_alterando = false;      // an item of the grid chosen to be altered is in the panel
    int m_codigoEscrito = 0;       // the code the invoice being written takes: the clerk's pending one
    int m_codigoMarcado = 0;       // the slot this screen holds the edit mark of, and in which session
    qint64 m_sessaoMarca = 0;
    int m_qtdeItens = 0;
    TDecimal m_totalCusto;
    TDecimal m_aliqIVA;            // the ST margin of the item in the panel
    QString m_valorProposto;       // the unit value the panel's taxes were proposed for
    QString m_produtoAoEntrar;
    QHash<const QLineEdit*, QString> m_textoAoEntrar; // a tax edit's text when it took the focus
    QHash<int, QStringList> m_descricoes;             // product -> description, reference
    QString m_parceiroAoEntrar, m_parceiroDesAoEntrar, m_operacaoAoEntrar, m_operacaoDesAoEntrar;
    TCriadorLookup *m_lookupParceiro = nullptr, *m_lookupOperacao = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormOutrasNFEs();
std::vector<TFieldDef> CamposItensOutrasNFEs();
std::vector<TFieldDef> CamposNFeOutrasNFEs();
std::vector<TFieldDef> CamposLotesOutrasNFEs();

} // namespace tavoren
