#pragma once
// The clients' special payment plans "Manutenção dos Planos de Pagamentos do Cliente" (dispatcher key
// "formclipp", menu "Planos de Pagamento Especiais do Cliente"). Page "Planos": one client at a time; "&Alterar"
// lets the user enter rows (a plan whose price column the book of the client's locality prices, the column to sell
// at, the instalment days, average term, percentages and extension days), which stay in the sales data module's
// cached QueryCliPP; "&Gravar" writes them all in one transaction, Esc or closing without saving drops them. No
// transaction is open while the user types, so the rest of the workstation and every other station go on as
// usual; a save that fails says why, writes nothing and keeps the rows pending to be saved again. "&Excluir"
// removes every special plan of the client. Page "Clientes / PP Especiais": the clients that have special plans,
// under the filters, with the plans of the client under the cursor and their printed report ("CliXCliPP.RAV").
// The components are declared in UnFormCliPPTela.cpp.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/data/DadosTela.h"
#include "framework/widgets/UnBase.h"
#include "registers/PainelEntrada.h"

#include <functional>

namespace tavoren {

// The group "Colunas Especiais": the row being entered over the client's rows. Leaving the plan validates it
// against the client's locality book and proposes its column; a plan the client already has asks Alterar /
// Excluir / Cancelar; Enter in "Qtde. Dias Prorr." stores the row.
class TPainelColunasEspeciais : public TPainelEntrada {
    Q_OBJECT
public:
    TPainelColunasEspeciais(TDataSource& Fonte, std::function<int()> Cliente, QWidget* parent = nullptr);

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QLineEdit *EditPPDes = nullptr, *EditCLPDes = nullptr, *EditQtdeDias = nullptr;

    // Leaving the column: its description and days.
    void Edit2Exit();
    // Leaving the conditions: sorted, blanks and empty entries dropped; an empty average term becomes their average.
    void Edit4Exit();

protected:
    QVariantList ValoresLookup() const override;
    QString ChaveDigitada() override;
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;

private:
    void preencherColuna();
    std::function<int()> m_cliente;
};

class TFormCliPP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCliPP(QWidget* parent = nullptr);
    ~TFormCliPP() override;

    TQuery QRelCli, QPP, QRelCliPP;
    TDataSource DsRelCli, DsPP, DsRelCliPP;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabPlanos = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr,
                *tbSair = nullptr;
    QLabel* PanelCodigo = nullptr;
    QLineEdit *EditAux = nullptr, *EditCliDes = nullptr;
    QLineEdit *EditVen2 = nullptr, *EditLocCod = nullptr, *EditRotaCod = nullptr, *EditTcCod = nullptr,
              *EditRaCod = nullptr, *EditRelAv = nullptr;
    TPainelColunasEspeciais* GroupBox1 = nullptr;

    // The client chosen (0: none) and whether its rows are being altered.
    int Cliente() const { return m_cliente; }
    bool Alterando() const { return m_alterando; }
    TQuery& QueryCliPP() const;

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbSairClick();
    void bbSelecionarClick();
    void QRelCliAfterScroll(TDataSet& DataSet);
    void bbImprCobClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    // Back to consultation: the pending rows dropped and the client's rows read again.
    void desistir();
    void irParaConsulta();
    void atualizarBarra();
    // The clients that have special plans, under the filters typed: the condition and its values.
    TTrechoSQL filtroClientes() const;

    int m_cliente = 0;
    bool m_alterando = false;
    TTrechoSQL m_filtroListado; // the condition of the clients listed (the report's)
    TDadosTelaFuncoes m_dados;  // what Esc and closing ask of the screen's rows
};

const TDeclaracaoTela& DeclaracaoFormCliPP();
const TDeclaracaoTela& DeclaracaoColunasEspeciais();

} // namespace tavoren
