#pragma once
// "Ficha de Atendimento" (dispatcher key "formfa"): one service sheet at a time with its products, saved together
// through GravarFichaAtendimento (UnFichaAtendimento.h) and printed through the report viewer
// ("tv_ficha_atendimento", P_FACOD). Components in UnFormFichaAtendimentoTela.cpp.

#include "UnFichaAtendimento.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TRelatorioVisualizador;

const TDeclaracaoTela& DeclaracaoFormFichaAtendimento();

class TFormFichaAtendimento : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFichaAtendimento(QWidget* parent = nullptr);
    ~TFormFichaAtendimento() override;

    TDataSet QItens;
    TDataSource DsItens;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QLabel *PanelCodigo = nullptr, *LabelVlTotal = nullptr;
    QLineEdit *EditProtocolo = nullptr, *EditCliente = nullptr, *EditConsumidor = nullptr, *EditNota = nullptr,
              *EditSerie = nullptr, *EditCanal = nullptr, *EditDepartamento = nullptr, *EditReclamante = nullptr,
              *EditUrl = nullptr, *EditProduto = nullptr, *EditVlVenda = nullptr, *EditDefeito = nullptr;
    QPlainTextEdit* MemoInfoAdicional = nullptr;
    QDateEdit *DTPLancamento = nullptr, *DTPFechamento = nullptr, *DTPEncaminhamento = nullptr;
    QCheckBox* DBCBFinalizado = nullptr;
    QWidget* RGStatus = nullptr; // read-only: "Aberta" (AA), "Encerrada" (FA)
    TDBGrid* DBGrid2 = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbImprimir = nullptr;

    int Codigo() const { return m_codigo; }
    bool Editando() const { return m_editando; }
    void Carregar(int Codigo);
    void tbNovoClick();
    void tbAlterarClick();
    bool tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();
    // Enter in "Informações adicionais": the item into the list (the same product changes its row).
    bool IncluirItem();
    void DBCBFinalizadoClick();
    // A double click on an item while the sheet is edited: "Alterar" puts it back into the edits, "Excluir" takes it
    // out of the list and the total, "Cancelar" clears the edits.
    void DBGrid2DblClick();
    // The "+" beside "Cliente" and "Consumidor Final": the client register, brought to the front when open.
    static void sbCliClick();
    // What "Imprimir" asks of the report viewer.
    TRelatorioVisualizador Requisicao() const;
    // The print's starter (tests put their own).
    std::function<void(const TRelatorioVisualizador&)> Imprimir;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void atualizarEstado();
    void mostrarTotal();
    void limparItem();
    bool m_editando = false;
    int m_codigo = 0;
};

} // namespace tavoren
