#pragma once
// "Manutenção de estoque pendente" (TFormManEstPend, routine "formmanestpend"): the company's products holding
// pending stock, filtered and listed by "&Nova"; the user types per product the quantity to take out of pending and
// "&Gravar" sends it by the destination box: released for sale (every line in one transaction, each quantity checked
// again under its product's stock lock, LiberarEstoquePendente), the other outgoing invoices' screen opened for a
// damage or return invoice, or released and the stock conversion opened. Layout: UnManEstPendTela.cpp. See
// docs/stock-maintenance.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;

namespace tavoren {

class TDBGrid;

inline constexpr const char* kTituloManEstPend = "MANUTENÇÃO DE ESTOQUE PENDENTE [V21.08.12.01]";

const TDeclaracaoTela& DeclaracaoFormManEstPend();

// The listing of "&Nova": the company's (:0) products with pending stock and their main packaging, narrowed by the
// filters given (their values appended from marker :1 on), by description.
struct TFiltroContagem;
QString SQLEstoquePendente(const TFiltroContagem& Filtro, QVariantList& Valores);

class TFormManEstPend : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManEstPend(QWidget* parent = nullptr);

    TQuery QueryEst;
    TDataSource DsEst;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGrid1 = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr;
    QCheckBox *cbDispVen = nullptr, *cbCrescente = nullptr;
    QComboBox *cbOrdem = nullptr, *cbEstFim = nullptr;

    void tbNovoClick();
    void tbGravarClick();
    void tbImprimirClick();
    void tbSairClick();
    // 1 filters, 0 entering quantities.
    int Modo() const { return m_modo; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void AlternarModo(int Modo);
    void SelecionarProdutos();
    bool Gravar();
    // The typed quantities released in one transaction; false (the message shown, nothing released) on a refusal.
    bool LiberarParaVenda();
    void AbrirOutrasNotas();
    void LiberarEConverter();
    int m_modo = 1;
};

void InstalarTelasManutencaoEstoque();

} // namespace tavoren
