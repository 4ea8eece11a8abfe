#pragma once
// The receivable entry register: one entry 'CRO' typed by hand with its installments (split from the total or typed
// one by one), its apportionment over cost centres and one title per installment, on the CRUD chain over its own
// TDMCprCprpg (checks, defaults and numbering of the entry and its installments). The save hands the whole entry to
// GravarContaComTitulos (finance services), which locks an altered entry and its titles, reads them again and brings
// the titles in line with the installments (kept, renegotiated, retired or laid down) in one transaction; "Excluir"
// is CancelarConta. The components are declared in UnFormCRecebCadTela.cpp.

#include "finance/services/UnDMCprCprpg.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

class TCriadorLookupGrid;
class TDBGrid;

class TFormCRecebCad : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormCRecebCad(QWidget* parent = nullptr);

    // The screen's own data module, created the first time it is asked for.
    TDataSource* GetDataSourcePrincipal() override;

    TDMCprCprpg* DM = nullptr;
    TUpdateSQL USRateio;
    TQuery QueryRateio;
    TDataSource DSRateio;
    TConstrutorTela Componentes{this};

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *EditQtdePar = nullptr, *Edit1 = nullptr, *Edit2 = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr,
              *MEditVenc = nullptr, *MkEditComp = nullptr;
    TDBGrid *DBGridCP = nullptr, *DBGridRateio = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    // Enter in the quantity of a new entry: the total split into that many installments.
    void EditQtdeParKeyDown();
    void EditQtdeParExit();
    // Leaving the installment number: an installment of that number is offered to alter or delete.
    void Edit1Exit();
    void DBGridCPDblClick();
    // Enter in the competence date: the row editor's installment written.
    void ConfirmarParcela();
    // The entry of that code of the logged-in company.
    void AbrirConta(int Codigo);

    void FormShow() override;

private:
    void GerarParcelas(int Quantidade, int TipoCobranca, const QString& DescricaoCobranca, QDate Primeiro,
                       int Intervalo, bool MesmoDia);
    void GravarRateio();
    void TotalizarRateio();
    void LimparEditor();
    void ExcluirParcelas();
    void aoMudarEstado(TEstadoTela Estado);
    void aoMudarRegistro();
    void verificarDatas();
    void renumerar();

    TCriadorLookupGrid* m_celulasRateio = nullptr;
    QString m_qtdeAoEntrar, m_parcelaAoEntrar;
    bool m_silenciarRateio = false;
    bool m_novaPendente = false; // inserted and posted, not yet written
};

const TDeclaracaoTela& DeclaracaoFormCRecebCad();

} // namespace tavoren
