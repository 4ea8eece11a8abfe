#pragma once
// The price book pricing screen: the products of one price book for retail, one row per product with its last
// entry, costs, the book's percentages and its ideal, future and current price (the retail policy: IRPJ and CSLL in
// the STP, the ideal margin from the ideal markup), edited in the grid, with the function keys over every row or in
// the book's item dialog, and saved row by row (TGravacaoPrecificacao). Prints the price changes through the
// desktop report viewer.

#include "UnGravacaoPrecificacao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLabel;
class QProgressBar;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TFrameFormPrecoFiltros;
class TGridCustomizado;
class TRelatorioVisualizador;

class TFormPrecificacaoLivro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPrecificacaoLivro(QWidget* parent = nullptr);
    ~TFormPrecificacaoLivro() override;

    TQuery QueryPreco;
    TDataSource DsPreco;
    TQuery QuerySim;
    TDataSource DsSim;
    TConstrutorTela Tela;

    TFrameFormPrecoFiltros* Filtros = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGridSim = nullptr;
    QWidget* gbSimulacao = nullptr;
    QWidget* PanelProgress = nullptr;
    QLabel* lbPro = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // True except while a save marks a row saved: posting a row that changed marks it unsaved.
    bool MarcarAlteracao = true;
    // A pass over every row or a save: the simulation is not refreshed on scroll.
    bool Processando = false;
    bool Consultando() const { return m_consulta; }

    // ---- tool bar and boxes
    void bbSelClick();
    void tbAlterarClick();
    void tbGravarClick();
    void bbLimparClick();
    void tbImprimirClick();
    void tbSairClick();
    void bbSimClick();
    void rgPrecoBaseClick();
    void bbImprListaClick();
    void bbImprimirAlteracaoPrecoClick();
    void DefinirEstadoConsulta(bool Consulta);
    // The packaging simulation of the current row over the chosen base (current, future or ideal price).
    void AtualizarSimulacao();

    // ---- editing (every row of the book)
    void AbrirSimulacaoPreco();
    void AbrirPrecificacaoItem();
    void MarcarLivros(bool Marcar);
    void AtribuirPrecoSugerido();
    void AtribuirPrecoFuturoAtual();
    void InformarMesmoValor();
    void AjustarPercentual();
    // The eight values F9 and F11 may change.
    static bool CampoPrecoEditavel(const QString& Campo);
    // The field of the price grid's selected column.
    QString CampoSelecionado() const;
    // Rows whose future price is empty and so kept their current price at the last F8.
    int FuturosVaziosIgnorados = 0;

protected:
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void QueryPrecoAfterScroll();
    void QueryPrecoCalcFields();
    void AplicarNasLinhas(const std::function<void()>& acao);
    bool PodeAlterar() const;
    void AlternarMarca();
    // The report "tv_atualizacao_preco_produto" with the filters in the order it takes them; `Alteracao`: the price
    // changes ("&Impr.Alteração") rather than the list.
    TRelatorioVisualizador RelatorioPrecos(bool Alteracao) const;
    void Imprimir(bool alteracao);
    bool Gravar();

    bool m_consulta = true;
    bool m_podeAlterar = false;
    TGravacaoPrecificacao m_gravacao{TVariantePrecoLivro::Livro};
    TAlteracaoLinhaPreco m_alteracao;
    TGridCustomizado* m_buscaProdutos = nullptr;
    TGridCustomizado* m_buscaPrecos = nullptr;
};

} // namespace tavoren
