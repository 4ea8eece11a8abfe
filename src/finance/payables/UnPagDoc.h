#pragma once
// The payment of a supplier's payables with received cheques (menu "Financeiro" > "Contas a Pagar" > "Pagamento com
// Documentos de Terceiros"): the upper list takes the supplier's open payables, the lower one the received cheques,
// each filled by the document search (TFormBuscaDoc) and worked on in its cells - the marks, the amount to pay and
// its discount or interest, payment date, number, bank data, account and collection type; each list has its desk and
// grouping. The totals are the marked rows' sums in exact decimals; their difference, when there is one, is laid
// down as a new document whose collection type, account, cost centre and due date are typed in the panel.
// "&Gravar" checks (ValidarPagamentoDocumentos) and pays (PagarComDocumentos, UnPagamentoDocumentos.h): the screen
// writes no table itself.
//
// States: idle (after creation, a save, or Esc answered Yes: only "Novo") and an operation (after "Novo").

#include "finance/services/UnPagamentoDocumentos.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

class TColumn;
class TCriadorLookupGrid;
class TDBGrid;

class TFormPagDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPagDoc(QWidget* parent = nullptr);

    TQuery QDocPag, QDocRec;
    TDataSource DsDocPag, DsDocRec;
    TConstrutorTela Componentes{this};

    TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QLineEdit *EditPagCxCod = nullptr, *EditRecCxCod = nullptr, *Editvalor = nullptr, *EditTCCod = nullptr,
              *EditConta = nullptr, *EditDifCxCod = nullptr, *EditCC_id = nullptr, *MEditVenc = nullptr,
              *EditBanco = nullptr, *EditAgencia = nullptr, *EditContaCorrente = nullptr, *EditDocCheque = nullptr;
    QCheckBox *CheckPagAgrupLanc = nullptr, *CheckRecAgrupLanc = nullptr;
    QGroupBox* GroupBoxDiferenca = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr;

    // The marked rows' sums: docv ("Valor Total") and valor_pag ("Valor Total a ser Pago") of each list.
    TDecimal TotalPagar() const { return m_totais[0].Valor; }
    TDecimal TotalPagoPagar() const { return m_totais[0].Pago; }
    TDecimal TotalReceber() const { return m_totais[1].Valor; }
    TDecimal TotalPagoReceber() const { return m_totais[1].Pago; }
    // The difference of the two amounts to pay, as it stands.
    const TDiferencaPagamento& Diferenca() const { return m_diferenca; }
    // The marked rows of a list (0 the payables, 1 the cheques), in list order.
    QList<TDocumentoPagamento> Marcados(int Lista);

    void tbNovoClick();
    void tbGravarClick();
    void tbSairClick() { close(); }
    void bbSelPagClick();
    void bbSelRecClick();
    // Marks or unmarks the current row of the list (double click, space).
    void MarcarDocumento(int Lista);
    // The title of the check column marks every row, or unmarks them; another title finds a row by its column.
    void MarcarTodosOuLocalizar(int Lista, TColumn& Coluna);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    struct TTotais {
        TDecimal Valor, Pago;
    };
    TQuery& lista(int Lista) { return Lista == 0 ? QDocPag : QDocRec; }
    TDBGrid* grade(int Lista) const { return Lista == 0 ? DBGrid1 : DBGrid2; }
    void ligarLista(int Lista);
    void marcar(int Lista, bool Marca);
    void limparTela();
    void habilitarOperacao(bool Ativa);
    void configurarGrade(int Lista);
    void totalizar();
    void calcularDiferenca();
    void recalcularValorPagar(int Lista, const QString& Campo);
    void buscarDocumentos(int Lista);
    TPagamentoDocumentos pagamento();
    void mostrarRecusa(const TRecusaPagamento& Recusa);

    TTotais m_totais[2];
    TDiferencaPagamento m_diferenca;
    TCriadorLookupGrid* m_celulas[2] = {};
    bool m_celulasLigadas[2] = {};
    bool m_recalculando = false;
    bool m_sugVencimento = false;
    bool m_operacao = false;
    bool m_mostrada = false;
    QDate m_hoje; // the server's, when the operation started: a marked row's payment date
};

const TDeclaracaoTela& DeclaracaoFormPagDoc();

} // namespace tavoren
