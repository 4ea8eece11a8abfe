#pragma once
// "Transferência de Estoque entre Filiais" (TFormTransfEstoque, routine "formtransfestoque", menu "Transferência
// entre Filiais", held back while the company's full stock count is open): one outgoing transfer invoice of a
// company of the group (the origin) to another (the destination). Each item is a product of the origin's stock in
// one of its packagings, checked (the availability in base units) and taxed when Enter is pressed in its quantity,
// one line per product; the companies and the operation are fixed once an item is written. "&Gravar" hands the
// transfer to GravarTransferenciaEstoque (both invoices and their stock in one transaction). The tab "Consulta" sums,
// per product, what one company sent another in a period. Layout: UnFormTransfEstoqueTela.cpp. See docs/stock.md.

#include "UnGravacaoTransfEstoque.h"

#include "framework/data/DataSet.h"
#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormTransfEstoque();

class TFormTransfEstoque : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTransfEstoque(QWidget* parent = nullptr);
    ~TFormTransfEstoque() override;

    TQuery QueryNF, QueryNFI, QueryTransf;
    TDataSource DsNF, DsNFI, DsTransf;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbSair = nullptr, *bbPro = nullptr, *bbEmpOrig = nullptr,
                    *bbEmpDest = nullptr, *bbOpNF = nullptr, *bbSelAb = nullptr, *bbImprExtPro = nullptr,
                    *Image3 = nullptr;
    QWidget* GroupBoxFiltro = nullptr;
    QLineEdit *EditEmpOrigCod = nullptr, *DBEditEmpDestCod = nullptr, *DBEdit9 = nullptr, *DBEditTranspCod = nullptr,
              *DBEditVeiCod = nullptr, *Edit10 = nullptr, *EditUveCod = nullptr, *EditProDes = nullptr,
              *EditUveDes = nullptr, *EditQtdeDisp = nullptr, *EditUN = nullptr, *EditMult = nullptr,
              *EditValor = nullptr, *EditQtde = nullptr, *EditConsOrig = nullptr, *EditConsDest = nullptr;
    QComboBox *cbModelo = nullptr, *cbTipoFrete = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    QWidget* PanelProduto = nullptr;
    TDBGrid *DBGrid2 = nullptr, *DBGridTransf = nullptr;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void tbNovoClick();
    void tbGravarClick();
    void tbSairClick();
    void bbsetaClick();
    // The product listing of the origin's stock; a cancelled list puts the panel back.
    void bbProClick();
    void Edit10Enter();
    void Edit10Exit();
    void DBGrid2DblClick();
    // The list buttons (and the codes typed into their edits): refused once an item is written; the operation's
    // also without both companies.
    void bbEmpOrigClick();
    void bbEmpDestClick();
    void bbOpNFClick();
    // Shows or hides the consultation's filter box.
    void Image3Click();
    // Enter in "Qtde.": ValidarItem, then IncluirItem.
    void ConfirmarItem();
    void bbSelAbClick();
    void bbImprExtProClick();

    // "Pro.", "Ref." or "C.B.".
    QString ModoBusca() const { return m_modo.Legenda(); }
    bool Inserindo() const { return m_inserindo; }
    const QList<TItemTransferencia>& Itens() const { return m_itens; }
    // The transfer as typed: companies, operation, header and items.
    TTransferenciaEstoque Transferencia() const;
    const TTransferenciaGravada& Gravada() const { return m_gravada; }

private:
    // The typed code looked up in the origin's stock by the search mode: one packaging taken, several chosen from
    // their list, none found the product listing. True when a product and packaging were taken.
    bool PesquisarProduto();
    // The product listing with its description like `Texto`; true when a row was chosen.
    bool ListarProdutos(const QString& Texto);
    void escolherPorBotao(QAbstractButton* Botao, QLineEdit* Codigo);
    QStringList textosPainel() const;
    void restaurarPainel(const QStringList& Textos);
    bool VerificarItemExistente();
    void MostrarItens();
    void CarregarEmbalagem();
    void AjustarModelo();
    void AtualizarRodape();
    void AtualizarEstado();
    void LimparPainel();
    int origem() const;
    // Runs the step; a refusal or error is shown as a warning (focusing the control a refusal names): false then.
    bool Tentar(const std::function<void()>& Acao);
    TOperacaoTransferencia m_operacao;
    QList<TItemTransferencia> m_itens;
    TTransferenciaGravada m_gravada;
    QDateTime m_inicio;
    bool m_inserindo = false;
    bool m_usaQtdeFrac = false;
    bool m_inserir = false; // the screen's insert right
    TModoBuscaProduto m_modo;
    QStringList m_painelAoEntrar; // the panel's texts when the code edit was entered
    QString m_codigoAoEntrar;
    QHash<QLineEdit*, QStringList> m_aoEntrar; // a list edit's code and descriptions when it was entered
};

void InstalarTelasTransferenciaEstoque();

} // namespace tavoren
