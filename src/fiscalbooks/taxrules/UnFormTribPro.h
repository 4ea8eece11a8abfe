#pragma once
// Taxation per product "Tributação por Produto" (key "formtribpro"): the tax group (tribpro) each product takes
// under a tax regime from a state to another, maintained in bulk. "&Selecionar" lists the products the filters
// find and, per product, every combination it can meet - the regime and state of each company that stocks it, to
// the states of that company's price books - with the group of its rule; rows without one are red. "&Alterar"
// makes the group column writable (F7/F8 repeat it, TGradeRegras); "&Gravar" writes the changed combinations in one
// transaction: each row with a group above 0 written over its key (one upsert, so two clerks saving one key both
// succeed, the later group kept), the others deleted by their key. A product without a rule takes the NCM rule's
// group (f_grupo_tributacao_produto).
//
// The taxation by NCM "Tributação" (key "formtrib", TFormTrib) is the same screen over the NCMs the filtered
// products carry and table trib: its variant (TVarianteTrib) names the key, the table and the statements.

#include "UnGradeRegras.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QLineEdit>

#include <optional>

class QAbstractButton;
class QLabel;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TCriadorLookupGrid;

// A selection: the filters as typed (codes, '' for none) and the situation (0 not taxed, 1 taxed, 2 all).
struct TFiltroTribPro {
    int Situacao = 2;
    QString Fornecedor, NCM, Familia, CategoriaComissao, Aplicacao, Departamento, Secao, Categoria, SubCategoria,
        Produto, Regime, UFOrigem, UFDestino, Grupo;
};

// The statements of a selection, the filters bound: the combinations (regras) and the keys listed (produtos: the
// products, or the NCMs), the second bound with ValoresProdutos when it takes fewer filters.
struct TConsultaTribPro {
    QString Regras, Produtos;
    QVariantList Valores;
    std::optional<QVariantList> ValoresProdutos = std::nullopt;
};
TConsultaTribPro MontarConsultaTribPro(const TFiltroTribPro& Filtro);
// By NCM: the rules of the NCMs of the filtered products; regime and states narrow the rules, not the NCM list.
TConsultaTribPro MontarConsultaTrib(const TFiltroTribPro& Filtro);
// Why a selection can list nothing whatever its filters: no company stocks a product, or none has its regime, its
// municipality or a price book; what is missing and the register where it is kept. '' when nothing is missing.
QString MotivoSemCombinacoes();

// What tells the screens by product and by NCM apart.
struct TVarianteTrib {
    const TDeclaracaoTela& (*Declaracao)();
    QString CampoChave;     // the key of the listed rows and of their combinations ("procod", "proncm")
    QString TipoChave;      // its SQL type ("integer", "varchar")
    QString Tabela;         // the rules' table ("tribpro")
    QStringList Colunas;    // its regime, origin, destination, key and group columns
    QString PerguntaTodas;  // Ctrl+F7/F8's question
    QString AvisoTodas;     // the status bar's second panel
    QString PerguntaDesistir; // Esc's question while editing
    TConsultaTribPro (*Consulta)(const TFiltroTribPro&);
};

// Writes the changed combinations into the variant's table, inside the caller's transaction: a group above 0 over
// its key, 0 or less deleting the key's rule.
void GravarRegrasTributacao(const TVarianteTrib& Variante, const QList<int>& Regimes, const QStringList& Origens,
                            const QStringList& Destinos, const QStringList& Chaves, const QList<int>& Grupos);

class TFormTribPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribPro(QWidget* parent = nullptr);
    ~TFormTribPro() override;

    // QueryProdutos: the keys listed (the products, or the NCMs); QueryRegras: their combinations.
    TQuery QueryProdutos, QueryRegras;
    TDataSource DsProdutos, DsRegras;
    TConstrutorTela Componentes{this};
    QAbstractButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGridProdutos = nullptr, *DBGridRegras = nullptr;
    QLabel* LabelRegistros = nullptr;
    QLineEdit* EditGrupo = nullptr;

    TGradeRegras* Grade() const { return m_grade; }
    // The situation's option group (its "ItemIndex": 0 not taxed, 1 taxed, 2 all) and a choice of it.
    QWidget* RGSituacao() const;
    void EscolherSituacao(int Indice);
    TFiltroTribPro Filtro() const;

    void tbSelecionarClick();
    void tbAlterarClick();
    // Asks, then writes the changed combinations; true when they were written.
    bool tbGravarClick();
    void tbSairClick();
    void SituacaoClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

protected:
    TFormTribPro(const TVarianteTrib& Variante, QWidget* parent);

private:
    void Selecionar();
    void MudarEstado(bool Editando);
    QString TextoEdit(const char* Nome) const;

    const TVarianteTrib& m_variante;
    TGradeRegras* m_grade = nullptr;
    TCriadorLookupGrid* m_lookupGrupo = nullptr;
    bool m_lookupColunaLigada = false;
};

const TDeclaracaoTela& DeclaracaoFormTribPro();

class TFormTrib : public TFormTribPro {
    Q_OBJECT
public:
    explicit TFormTrib(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormTrib();

} // namespace tavoren
