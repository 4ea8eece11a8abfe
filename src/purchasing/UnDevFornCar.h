#pragma once
// "Devolução para Fornecedor por Carregamento" (purchasing menu, closed while a stock count is open): goods sent back
// to a supplier by load. Novo, then the return operation, the supplier and the reason; the load comes from the
// supplier's map file ("Capturar XML", checked product by product against the supplier's codes, the report on the
// tab "Importar Dados") or is typed in the manual dialog (UnDevFornCarInserir.h). Each product's quantity is spread
// over the supplier's entry invoices still returnable, oldest first; Gravar writes one return invoice per entry
// invoice drawn on ("Nota a nota") or one for all of them ("Consolidado", each line naming its entry), in one
// transaction (UnServicoDevFornCar.h). While lines exist, operation, supplier and reason
// stay. See docs/returns.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"
#include "purchasing/UnServicoDevFornCar.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;

class TFormDevFornCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDevFornCar(QWidget* parent = nullptr);
    ~TFormDevFornCar() override;

    TQuery QueryItensCar, QueryCab, QueryNFI;
    TDataSource DsItensCar, DsCab, DsNFI;
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr,
                *bbCarregarXML = nullptr, *bbInserirManual = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditOpnfCod = nullptr, *EditOpnfDes = nullptr, *EditFornCod = nullptr, *EditFornDes = nullptr,
              *EdittdvnfCod = nullptr, *EditCarCod = nullptr, *EditDataSaida = nullptr, *EditTranspCod = nullptr,
              *EditVeiCod = nullptr;
    QComboBox *cbModelo = nullptr, *cbTipoFrete = nullptr;
    QWidget* rgTDev = nullptr; // "Nota a nota", "Consolidado"
    QPlainTextEdit *memoObs = nullptr, *RichEditXML = nullptr;
    TDBGrid *DBGridItensCar = nullptr, *DBGridCab = nullptr, *DBGridNFI = nullptr;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void tbNovoClick();
    void tbGravarClick();
    // The return lines drawn so far, source invoice by source invoice, to the printer chosen (a picking list of
    // what goes back; the return invoices themselves are issued as NF-e).
    void tbImprimirClick();
    void tbSairClick();
    void bbCarregarXMLClick();
    void bbInserirManualClick();
    void QueryCabAfterScroll();

    // The map file read into the load items (no critique) and the allocation run; the report in RichEditXML.
    void ImportarMapa(const QString& Arquivo);
    // The load items replaced or updated by these and the allocation run again.
    void IncluirItens(const QList<TItemCarga>& Itens, bool Substituir);
    // The return lines drawn from the supplier's entries (all source invoices).
    const QList<QVariantMap>& Linhas() const { return m_linhas; }
    bool Editando() const { return m_editando; }
    // What "&Imprimir" prints: supplier, load and the lines of each source invoice.
    QString TextoImpressao() const;

private:
    void Alocar();
    void MostrarConjuntos();
    void Estado(bool Editando);
    void Limpar();
    bool CabecalhoInformado();
    int Codigo(QLineEdit* Edit) const;
    void GuardarCabecalho(QLineEdit* Edit, QLineEdit* Descricao, QString& Codigo, QString& Texto);
    void ConferirCabecalho(QLineEdit* Edit, QLineEdit* Descricao, const QString& Codigo, const QString& Texto,
                           const char* Mensagem);

    QList<TItemCarga> m_itens;
    QList<QVariantMap> m_linhas;
    bool m_editando = false;
    QString m_operacao, m_operacaoDes, m_fornecedor, m_fornecedorDes, m_motivo, m_motivoDes;
};

const TDeclaracaoTela& DeclaracaoFormDevFornCar();

} // namespace tavoren
