#pragma once
// The reconciliation of card receivables ("Conciliação de Documentos", key "formconccartao"): the company's open
// titles paid by card - or, under "Factory", handed to a factoring company - listed under the filter (every value
// bound), marked, their operator fee adjusted by percent, fee or net value and their payment date set (F5 for all
// marked), then reconciled into a bank desk by the title service (ConciliarCartoes, UnConciliacaoCartao.h), which
// locks them and writes everything in one transaction. A second tab lists the titles already reconciled, of every
// company. Both lists print through the report viewer.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

#include <exception>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// What the two lists select by. Codes 0 and empty texts add no condition.
struct TFiltrosConcCartao {
    int Empresa = 0;             // the pending list's; the reconciled list takes every company
    bool Factory = false;        // "Tipo": "Cartão" (card document kinds) or "Factory" (tctipo)
    bool QualquerData = false;
    int TipoData = 1;            // "Dt. Emissão", "Dt. Vencimento", "Dt.Conciliação" (the reconciled list)
    QDate Inicio, Fim;
    QString NotaFiscal, Documento;
    int Cliente = 0, Grupo = 0, Cobranca = 0;
    int CaixaBaixa = 0, FuncionarioBaixa = 0; // the reconciled list
    int Ordem = 0;               // "Dt.Vencimento", "Dt.Emissão", "Nota Fiscal", "Nº Documento", "Cliente"
};

// The open titles to reconcile, with each one's fee and net value at its type's card rate.
TTrechoSQL SQLTitulosConciliar(const TFiltrosConcCartao& Filtros);
// The reconciled titles with the fee of the percent stored.
TTrechoSQL SQLTitulosConciliados(const TFiltrosConcCartao& Filtros);

class TFormConcCartao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConcCartao(QWidget* parent = nullptr);
    ~TFormConcCartao() override;

    TQuery QueryDoc, QueryDocConc;
    TDataSource DsDoc, DsDocConc;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QComboBox *ComboData = nullptr, *ComboData2 = nullptr, *cbOrdem = nullptr, *cbOrdemConc = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr, *DTConc1 = nullptr, *DTConc2 = nullptr;
    QCheckBox *CheckQData = nullptr, *CheckQData2 = nullptr;
    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditDev = nullptr, *EditGrupo = nullptr, *EditTCCod = nullptr;
    QLineEdit *EditDocConc = nullptr, *EditNFConc = nullptr, *EditDevConc = nullptr, *EditGrupoConc = nullptr,
              *EditTCConc = nullptr, *EditCxBaixa = nullptr, *EditFuncB = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr;
    QGroupBox* rgTipo = nullptr;
    QAbstractButton* btnConciliar = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    TBarraStatus* StatusLanc = nullptr;

    TFiltrosConcCartao Filtros() const;
    TFiltrosConcCartao FiltrosConciliados() const;

    void Selecionar();            // "&Selecionar" of the first tab
    void SelecionarConciliados(); // "&Selecionar" of the second tab
    void btnConciliarClick();
    void Imprimir();              // "&Imprimir" of the first tab
    void ImprimirConciliados();   // "&Imprimir" of the second tab
    // F5: the reconciliation and settlement dates asked and given to every marked row.
    void AplicarDatas();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarTotais(double Quantidade, double Valor, double Liquido);
    void recalcularTaxa(TField& Campo);

    TGridCustomizado *m_marcas = nullptr, *m_busca = nullptr;
    bool m_mostrada = false;
    bool m_recalculando = false;
    QDate m_hoje; // the server's date at the selection: a marked row's payment and settlement
    std::function<void(QObject*, const std::exception&)> m_manipuladorAnterior; // given back on closing
};

const TDeclaracaoTela& DeclaracaoFormConcCartao();

} // namespace tavoren
