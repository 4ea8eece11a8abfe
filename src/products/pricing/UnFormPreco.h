#pragma once
// The pricing screen: products selected with the filter page, one row per price book for the product under the
// cursor with its whole price formation, edited one product at a time or every listed product at once, and saved
// to preco, est and fpe row by row (TGravacaoPrecificacao). The book rows of every listed product are held at once
// and a product's rows are found through an index of them (TDataSet::SetFaixa), so moving between products scans
// nothing.

#include "UnGravacaoPrecificacao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QList>
#include <QPair>

class QLabel;
class QMenu;
class QPainter;
class QProgressBar;
class QTabWidget;

namespace tavoren {

class TColumn;
class TDBGrid;
class TFrameFormPrecoFiltros;
class TGridCustomizado;
class TFormPrecoItemBase;

class TFormPreco : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPreco(QWidget* parent = nullptr);
    ~TFormPreco() override;

    TQuery QueryPro;
    TDataSource DsPro;
    TQuery QueryPreco;
    TDataSource DsPreco;
    TQuery QuerySim;
    TDataSource DsSim;
    TConstrutorTela Tela;

    TFrameFormPrecoFiltros* Filtros = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGrid6 = nullptr, *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGridSim = nullptr;
    QWidget* gbSimulacao = nullptr;
    QLabel *lbQtdeProd = nullptr, *lbPro = nullptr;
    QWidget* PanelProgress = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The (product, book) pairs of the last selection: what the instant updates change.
    QList<QPair<int, int>> ClausulaSelecao;
    bool Processando = false;
    bool MarcarAlteracao = true;
    int UltimoProdutoGravado = 0;
    bool Consultando() const { return m_consulta; }

    // ---- tool bar
    void bbSelClick();
    void tbAlterarClick();
    void tbGravarClick();
    void bbLimparClick();
    void bbCopiarLivroClick();
    void ToolButton1Click();
    void tbImprimirClick();
    void tbSairClick();
    void bbSimClick();
    void rgPrecoBaseClick();
    // The packaging simulation of the current book row at the chosen base (current, future or ideal price).
    void AtualizarSimulacao();
    // The pop-up menu of the book grids: the detailed taxes and the last entry's columns shown or hidden.
    void Detalhado1Click();
    void ExibirDadosdaUltimaEntrada1Click();
    void DefinirEstadoConsulta(bool Consulta);

    // ---- editing (the keys; `Todos` = every listed product, as with Ctrl)
    void AbrirPrecificacaoItem(bool SempreItem);
    void MarcarLivros(bool Marcar, bool Todos);
    void AtribuirPrecoSugerido();
    void AtribuirPrecoFuturoAtual();
    void AtribuirPrecoFuturoAtualInstantaneo();
    void InformarMesmoValor();
    void InformarMesmoValorInstantaneo();
    void AjustarPercentual();
    void AjustarPercentualInstantaneo();
    // The seven values F9 and F11 may change.
    static bool CampoPrecoEditavel(const QString& Campo);
    // The field of the price grid's selected column.
    QString CampoSelecionado() const;

    // Runs `acao` on every book row of the current product (posting each), or of every listed product.
    void ExecutarPorProduto(const std::function<void()>& acao, bool Todos);
    // Rows whose future price is empty and so kept their current price at the last F8.
    int FuturosVaziosIgnorados = 0;

protected:
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void QueryProAfterScroll();
    void QueryPrecoAfterScroll();
    // The grid's read-only cells for the current price row (a linked book's, a row without taxation).
    void AjustarGradeLinha();
    void QueryPrecoBeforePost();
    void QueryPrecoCalcFields();
    void AtualizarLivrosVinculados();
    // `acao` on every row shown, each posted; `depois` (when given) after each post.
    void AplicarNasLinhas(const std::function<void()>& acao, const std::function<void()>& depois = {});
    bool PodeAlterar();
    bool ConfirmarTodos(bool todos, const QString& mensagem);
    bool CampoSomenteLeitura(const QString& campo) const;
    QString TituloCampo(const QString& campo) const;
    void RecarregarSelecao();
    void Gravar();

    bool m_consulta = true;
    bool m_podeAlterar = false;
    TGravacaoPrecificacao m_gravacao{TVariantePrecoLivro::Precificacao};
    TAlteracaoLinhaPreco m_marca;
    QVariantList m_antesEdicao;
    ::QMenu* PopupMenu2 = nullptr;
    TGridCustomizado* m_buscaLivros = nullptr;
    TGridCustomizado* m_buscaPrecos = nullptr;
};

} // namespace tavoren
